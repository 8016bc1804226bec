// Custom commands run as the application runs them: real child processes
// with their output in the output window, the wait and its time-out, the
// variables of project and document triggers, and the trigger of writes to
// read-only files.
#include "app/custom/customcommandhost.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "base/files/fileops.h"
#include "base/services.h"
#include "framework/notes/notedocuments.h"
#include "model/sourcefile.h"
#include "support/commandhost.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/uisupport.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace fwtest
{
namespace
{
// The library's read-only trigger reaches the definitions, as in the
// application.
class CommandServices : public wbLibraryServices
{
public:
    // Registering in the constructor and clearing in the destructor ties the trigger to this
    // object's scope. The destructor sets null rather than the previous services, so two of these
    // must not overlap.
    explicit CommandServices(wbCustomCommandDefinitions& definitions) : m_definitions(definitions)
    {
        wbSetLibraryServices(this);
    }
    ~CommandServices() override { wbSetLibraryServices(nullptr); }
    void RunCustomCommands(const wbCustomCommandContext& context) override
    {
        // The outcome of RunCommands is dropped because this override returns nothing. A test
        // learns whether the trigger helped from the state of the file afterwards.
        m_definitions.RunCommands(context);
    }

private:
    // Held by reference, so the definitions must outlive this object. The test passes the
    // fixture's member to a local object, which meets that.
    wbCustomCommandDefinitions& m_definitions;
};

// Permissions do not bind the super-user the tests may run as: a file
// counts as read-only when its owner may not write it.
bool OwnerMayNotWrite(const wxString& file)
{
    // A file that stat cannot examine, such as a missing one, yields false and so does not count
    // as read-only.
    struct stat status;
    // Mode 0400 lacks the owner's write bit and gives true; after chmod u+w it is 0600 and gives
    // false. Group and other bits play no part.
    return stat(file.fn_str(), &status) == 0 && !(status.st_mode & S_IWUSR);
}

// Joins the pieces a real run needs: the definitions choose the commands, the static host passes
// them to the runner, and the runner prints into the output window. Tests call Define, trigger a
// run and then read Output or the files the child processes left.
class CustomCommandRun : public DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        m_frame = std::make_unique<TestFrame>(wxSize(600, 400));
        // The frame is the parent and deletes this window with itself, which is why m_output is a
        // plain pointer that nothing here frees.
        m_output = new wbOutputWindow(m_frame->frame);
        m_frame->frame->Show();
        m_runner.SetOutputWindow(m_output);
        // The host is static and shared by all definition lists, while m_host lives just as long
        // as this test. TearDown must therefore unset it.
        wbCustomCommandDefinitions::SetHost(&m_host);
    }
    void TearDown() override
    {
        wbCustomCommandDefinitions::SetHost(nullptr);
        if (m_runner.GetCurrentProcess())
        {
            // Asking for the stop is not the end of it: the runner keeps its current process until
            // polling notices the exit. Events and polls therefore go on for up to 5000 ms, so
            // that no child is still attached when the runner is destroyed.
            m_runner.StopProcess(false);
            RunEventsUntil([this] {
                m_runner.PollRunningProcesses();
                return !m_runner.GetCurrentProcess();
            }, 5000);
        }
        DesignProjectTest::TearDown();
    }

    // Binds one command to one event. The list keeps the same object that is returned, so a test
    // can still set m_workingDir, m_timeOut or m_isGUI after the definition was added.
    wbCustomCommandDefinition* Define(const wxString& name, const wxString& event, const wxString& command,
                                      const wxString& arguments)
    {
        auto* definition = new wbCustomCommandDefinition(name);
        definition->m_events.Add(event);
        definition->m_command = command;
        definition->m_arguments = arguments;
        m_definitions.AddDefinition(definition);
        return definition;
    }

    // Joins the window's lines with a newline after each, so tests can search the text and compare
    // positions. It is rebuilt on each call; positions taken from two calls match only if nothing
    // was printed between them.
    wxString Output() const
    {
        wxString text;
        for (int i = 0; i < m_output->GetLineCount(); ++i)
            text += m_output->GetLineText(i) + wxT("\n");
        return text;
    }

    std::unique_ptr<TestFrame> m_frame;
    wbOutputWindow* m_output = nullptr;
    wbProcessRunner m_runner;
    // Must stay below m_runner: members are built in the order of declaration, and the host is
    // given the runner when it is constructed.
    wbAppCustomCommandHost m_host{m_runner};
    wbCustomCommandDefinitions m_definitions;
};

TEST_F(CustomCommandRun, ProjectEventRunsInTheProjectFolderWithoutMovingTheProgram)
{
    pmProject* project = MakeProject(wxT("app.fwp"));
    // The variable is replaced before the shell starts, so sh sees "echo app.fwp > out.txt". The
    // relative file name then shows which folder the child really ran in.
    Define(wxT("Stamp"), wbCUSTOM_EVENT_BEFORE_PROJECT_SAVE, wxT("sh"),
           wxT("-c \"echo %PROJECTNAME% > out.txt\""))
        ->m_workingDir = wxT("%PROJECTDIR%");
    // Bound to the other save event, so a missing other.txt proves that commands are chosen by
    // event.
    Define(wxT("Other"), wbCUSTOM_EVENT_AFTER_PROJECT_SAVE, wxT("sh"), wxT("-c \"echo no > other.txt\""))
        ->m_workingDir = wxT("%PROJECTDIR%");
    // The child gets its own folder; the program's current folder must be the same before and
    // after the run.
    const wxString before = wxGetCwd();

    EXPECT_TRUE(m_definitions.RunCommandsForProject(project, wxEmptyString, wbCUSTOM_EVENT_BEFORE_PROJECT_SAVE));
    EXPECT_EQ("app.fwp\n", ReadBytes(wxPathOnly(project->GetFilename()) + wxT("/out.txt")));
    EXPECT_FALSE(wxFileExists(wxPathOnly(project->GetFilename()) + wxT("/other.txt")));
    EXPECT_EQ(before, wxGetCwd());
    EXPECT_TRUE(Output().Contains(wxT("----------------------- Executing Stamp -----------------------")))
        << Output();
    EXPECT_TRUE(Output().Contains(wxT("In directory: ") + wxPathOnly(project->GetFilename())));
    EXPECT_TRUE(Output().Contains(wxT("Done.")));
    // The command's line is shown once.
    const wxString line = wxT("echo app.fwp > out.txt");
    const int first = Output().Find(line);
    ASSERT_NE(wxNOT_FOUND, first) << Output();
    // The search goes on behind the first hit. With the hit at 40 and a 22-character line it
    // starts at 62; searching the whole text would find the same line again.
    EXPECT_EQ(wxNOT_FOUND, Output().Mid(first + line.length()).Find(line)) << Output();
}

// A command that names no folder runs in its project's folder; one that
// names another runs there.
TEST_F(CustomCommandRun, ACommandRunsInItsProjectsFolderUnlessItNamesAnother)
{
    pmProject* project = MakeProject(wxT("app.fwp"));
    TempDir elsewhere;
    const wxString record = elsewhere.File(wxT("where.txt"));
    // Both commands append to one file by its full path, so the record does not depend on the
    // folder under test and also keeps the order of the runs.
    Define(wxT("Where"), wxT("go"), wxT("sh"), wxT("-c \"pwd >> ") + record + wxT("\""));
    Define(wxT("There"), wxT("go"), wxT("sh"), wxT("-c \"pwd >> ") + record + wxT("\""))->m_workingDir =
        elsewhere.Path();
    const wxString before = wxGetCwd();
    EXPECT_TRUE(m_definitions.RunCommandsForProject(project, wxEmptyString, wxT("go")));
    // pwd ends its line with a newline, so the file holds the project folder first and the named
    // folder second, in the order of definition.
    EXPECT_EQ(Utf8(wxPathOnly(project->GetFilename()) + wxT("\n") + elsewhere.Path() + wxT("\n")), ReadBytes(record))
        << Output();
    EXPECT_TRUE(Output().Contains(wxT("In directory: ") + wxPathOnly(project->GetFilename()))) << Output();
    EXPECT_EQ(before, wxGetCwd());
}

TEST_F(CustomCommandRun, TimeOutStopsTheCommandAndTheNextOneRunsAfterIt)
{
    Define(wxT("Sleepy"), wxT("go"), wxT("sleep"), wxT("30"))->m_timeOut = 1;
    TempDir dir;
    const wxString stamp = dir.File("second.txt");
    Define(wxT("Second"), wxT("go"), wxT("sh"), wxT("-c \"date > ") + stamp + wxT("\""));
    wbCustomCommandContext context;
    context.m_eventName = wxT("go");
    // A time-out that did not stop it would keep the run for half a minute
    // and print no "Aborted".
    EXPECT_TRUE(m_definitions.RunCommands(context));
    // The run reports success although Sleepy was aborted. The text is fetched once so that both
    // positions below refer to the same string.
    const wxString output = Output();
    const int aborted = output.Find(wxT("*** Aborted."));
    const int second = output.Find(wxT("Executing Second"));
    ASSERT_NE(wxNOT_FOUND, aborted) << output;
    ASSERT_NE(wxNOT_FOUND, second) << output;
    // "Aborted" standing before the second heading shows that Second waited for the first command
    // to end and was not started beside it.
    EXPECT_LT(aborted, second);
    EXPECT_TRUE(wxFileExists(stamp));
    EXPECT_FALSE(m_runner.GetCurrentProcess());
}

TEST_F(CustomCommandRun, FailedStartsAreReportedWithoutDone)
{
    // One definition is an ordinary command and the other has m_isGUI set, so a failed start is
    // checked for both kinds. Neither may print "Done."
    Define(wxT("Missing"), wxT("go"), wxT("no-such-program-here"), wxEmptyString);
    Define(wxT("Detached"), wxT("go"), wxT("no-such-program-either"), wxEmptyString)->m_isGUI = true;
    wbCustomCommandContext context;
    context.m_eventName = wxT("go");
    LogCapture log;
    EXPECT_FALSE(m_definitions.RunCommands(context));
    EXPECT_FALSE(Output().Contains(wxT("Done."))) << Output();
    // The reported line is the command, a space and the arguments. With no arguments the space
    // remains, hence the blank before the closing quote.
    EXPECT_TRUE(log.Contains(wxT("Execution of 'no-such-program-here ' failed."))) << log.Dump();
    EXPECT_TRUE(log.Contains(wxT("Execution of 'no-such-program-either ' failed."))) << log.Dump();

    // A menu pick carries no event: a definition bound to an empty name
    // does not run for it.
    m_definitions.Clear();
    // From here the runs are recorded instead of started, so they can be counted.
    RecordingHost recording;
    wbCustomCommandDefinitions::SetHost(&recording);
    Define(wxT("Empty"), wxEmptyString, wxT("true"), wxEmptyString);
    Define(wxT("A & B"), wxT("tools-menu"), wxT("true"), wxEmptyString);
    wbCustomCommandContext pick;
    // The pick's event name is empty and equals the event of "Empty"; matching on it as well would
    // give two runs instead of one. The ampersand is part of the name and must match as written.
    pick.m_definitionName = wxT("A & B");
    EXPECT_TRUE(m_definitions.RunCommands(pick));
    EXPECT_EQ(1u, recording.m_runs.size());
}

TEST_F(CustomCommandRun, DocumentsFillTheirFileVariables)
{
    RecordingHost recording;
    wbCustomCommandDefinitions::SetHost(&recording);
    // The bars keep empty values visible: a document without an implementation file gives two bars
    // in a row.
    Define(wxT("Show"), wxT("tools-menu"), wxT("show"), wxT("%FILE%|%CPPFILE%|%PROJECTNAME%"));
    pmProject* project = MakeProject(wxT("app.fwp"));
    wbDialogDocument* element = AddTopLevel(project, wxT("MyDialog"));
    // The property holds a relative path, and the variables are expected to give it resolved
    // against the project's folder.
    element->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("src/dlg.cpp"));
    const wxString folder = wxPathOnly(project->GetFilename());

    m_definitions.RunCommandsForDocument(project, element, wxT("Show"), wxEmptyString);
    pmTextNoteDocument note(wxT("Notes"));
    note.SetProject(project);
    note.SetFilename(wxT("notes.txt"));
    m_definitions.RunCommandsForDocument(project, &note, wxT("Show"), wxEmptyString);

    ASSERT_EQ(2u, recording.m_runs.size());
    const wxString cpp = folder + wxT("/src/dlg.cpp");
    // Index 1 of a recorded run is its expanded argument text. For the dialog, %FILE% and
    // %CPPFILE% are both the implementation file.
    EXPECT_EQ(cpp + wxT("|") + cpp + wxT("|app.fwp"), recording.m_runs[0][1]);
    EXPECT_EQ(note.GetFullPath() + wxT("||app.fwp"), recording.m_runs[1][1]);
}

TEST_F(CustomCommandRun, ReadOnlyTriggerLetsTheWriteGoOnOrLeavesTheFileAlone)
{
    // The probe is shared by the whole program, so the earlier one is kept and put back at the
    // end.
    wbReadOnlyProbe previous = SetFileReadOnlyProbe(&OwnerMayNotWrite);
    CommandServices services(m_definitions);
    TempDir dir;
    const wxString path = dir.File("dlg.cpp");
    // The first pass has no definition for the trigger, so Save must refuse. The second has the
    // chmod command, which sets the very bit the probe looks at.
    for (bool unlock : {false, true})
    {
        ASSERT_TRUE(WriteBytes(path, "old\n"));
        ASSERT_TRUE(wxFileName(path).SetPermissions(wxPOSIX_USER_READ));
        m_definitions.Clear();
        if (unlock)
            Define(wxT("Checkout"), wbCUSTOM_EVENT_WRITE_TO_READONLY, wxT("chmod"), wxT("u+w %FILE%"));
        // A checksum taken before Save lets the refused pass show that the contents stayed as they
        // were.
        const std::string before = RunCommand("sha256sum " + ShellQuote(path.ToStdString())).output;

        wbSourceFile file(nullptr, path, wxEmptyString);
        file.SetText("new\n");
        LogCapture log;
        EXPECT_EQ(unlock, file.Save(nullptr)) << unlock;
        if (unlock)
        {
            EXPECT_EQ("new\n", ReadBytes(path));
        }
        else
        {
            EXPECT_TRUE(log.Contains(path + wxT(" is not writeable; not writing to this file."))) << log.Dump();
            EXPECT_EQ(before, RunCommand("sha256sum " + ShellQuote(path.ToStdString())).output);
        }
    }
    SetFileReadOnlyProbe(previous);
}
}  // namespace
}  // namespace fwtest
