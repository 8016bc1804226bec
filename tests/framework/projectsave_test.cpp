// Saving and loading a project: the temporary file, the backup, the
// questions, the module hooks and Save As.
#include "fwfixture.h"

#include "base/files/filereplace.h"
#include "base/files/fileops.h"
#include "framework/rootdocuments.h"
#include "support/filesupport.h"
#include "support/linkswapper.h"
#include "support/logcapture.h"

#include <wx/dir.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <set>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fwtest;

namespace
{
// Records the hooks in the order they are called; refuses the ones named.
class RecordingModule : public pmModule
{
public:
    // The log is borrowed, not copied, so the vector must outlive the module. With an empty name
    // the hooks are logged bare, which suits a test with one module.
    RecordingModule(std::vector<std::string>* log, const std::string& name, int priority = 50)
        : m_log(log), m_name(name)
    {
        SetPriority(priority);
    }

    // Every hook goes through Note, so a refused hook still leaves its entry in the log, and its
    // false result is the veto the framework sees.
    bool OnInit() override { return Note("OnInit"); }
    bool OnPostInit() override { return Note("OnPostInit"); }
    bool OnExit() override { return Note("OnExit"); }
    bool CreateProjectData(pmProject*) override { return Note("CreateProjectData"); }
    bool OnProjectCreated(pmProject*, const wxString&) override { return Note("OnProjectCreated"); }
    bool AfterProjectCreated(pmProject*, const wxString&) override { return Note("AfterProjectCreated"); }
    bool BeforeProjectLoad(pmProject*, const wxString&) override { return Note("BeforeProjectLoad"); }
    bool AfterProjectLoad(pmProject*, const wxString&) override { return Note("AfterProjectLoad"); }
    bool CreateDefaultDocuments(pmProject*, const wxString&) override { return Note("CreateDefaultDocuments"); }
    bool BeforeProjectSave(pmProject*, const wxString&) override { return Note("BeforeProjectSave"); }
    bool WriteProjectData(pmProject*, pmVariantArray&) override { return Note("WriteProjectData"); }
    bool AfterProjectSave(pmProject*, const wxString&) override { return Note("AfterProjectSave"); }
    bool OnProjectClosing(pmProject*) override { return Note("OnProjectClosing"); }
    bool OnProjectClosed(pmProject*) override { return Note("OnProjectClosed"); }
    bool OnProjectDestroyed(pmProject*) override { return Note("OnProjectDestroyed"); }

    // Holds bare hook names without the module's name. It is public so that a test can add or
    // clear a veto between two steps on the same module.
    std::set<std::string> m_refuse;

private:
    // Logs first and decides afterwards, so the log shows the call that was vetoed. For a module
    // named "a", OnInit is logged as "a.OnInit", but the refusal is still looked up as "OnInit".
    bool Note(const std::string& hook)
    {
        m_log->push_back(m_name.empty() ? hook : m_name + "." + hook);
        return m_refuse.count(hook) == 0;
    }
    // Not owned; it points at a vector in the test body.
    std::vector<std::string>* m_log;
    std::string m_name;
};

}  // namespace

// Fixture whose manager reads its settings from a file inside the test's own temporary folder, so
// a test can switch backups or the temporary folder without touching the user's settings.
class ProjectSave : public FrameworkTest
{
protected:
    // The base set-up has to run first, because the manager and the folder it leaves behind are
    // used straight after it.
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Settings in a file of their own, as the application keeps them.
        m_config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("settings.cnf")),
                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        m_manager->SetConfig(m_config, true);
    }

    // The same object the manager was given. Tests write settings through it between saves, and
    // the next save is expected to follow them.
    wxFileConfig* m_config = nullptr;
};

// Walks one project through four saves, each with a new title, so the title found in a file tells
// which save wrote it.
TEST_F(ProjectSave, SavesGoThroughATemporaryFileAndKeepOneBackup)
{
    pmProject* project = MakeProject();
    wxString path = project->GetFilename();
    EXPECT_EQ(wxFileName(path).GetFullName(), wxT("demo.fwp"));
    project->SetTitle(wxT("first"));
    ASSERT_TRUE(project->SaveWithRetry(path));
    EXPECT_FALSE(project->IsModified());
    // Kept byte for byte, to be compared with the backup that the second save makes.
    std::string first = ReadBytes(path);
    EXPECT_NE(first.find("\"first\""), std::string::npos);

    // A temporary file of a process that was killed while it saved goes;
    // one of a process still running, the user's files of like names and a
    // file of the fixed name earlier versions wrote through stay.
    const long child = EndedProcessNumber();
    // The number becomes part of a leftover file's name, so without a real ended process the check
    // below would prove nothing.
    ASSERT_GT(child, 0);
    const wxString killed = WriteLeftoverTemporary(path, child, wxT("v8SuMg"), "stale");
    // The parent process is certain to have a number other than this one's and stands for a
    // process that is still running, so its file must survive. Only the process number differs
    // from the leftover above.
    const wxString running = WriteLeftoverTemporary(path, long(getppid()), wxT("v8SuMg"), "stale");
    const wxString mine = path + wxT(".fwtmp-notes");
    WriteBytes(mine, "stale");
    WriteBytes(path + wxT(".tmp"), "stale");
    project->SetTitle(wxT("second"));
    project->SetModified(true);
    ASSERT_TRUE(project->SaveWithRetry(path));
    // The backup is the whole previous file: after saving "second", the ".bak" holds exactly the
    // bytes that were saved as "first".
    EXPECT_EQ(ReadBytes(path + wxT(".bak")), first);
    EXPECT_NE(ReadBytes(path).find("\"second\""), std::string::npos);
    EXPECT_EQ(ReadBytes(path + wxT(".tmp")), "stale");
    EXPECT_FALSE(wxFileName::FileExists(killed));
    EXPECT_EQ(ReadBytes(running), "stale");
    EXPECT_EQ(ReadBytes(mine), "stale");
    // Entry 0 is the newest one in the history, so saving alone is enough to put the project at
    // the head of the list.
    EXPECT_EQ(m_manager->GetFileHistory().GetHistoryFile(0), path);

    // Without backups no ".bak" is made, and an older one goes.
    m_config->Write(wxT("General/LeaveProjectBackups"), false);
    project->SetTitle(wxT("third"));
    ASSERT_TRUE(project->SaveWithRetry(path));
    // The ".bak" from the second save was still there, so this checks its removal and not just
    // that no new one was made.
    EXPECT_FALSE(wxFileName::FileExists(path + wxT(".bak")));
    EXPECT_NE(ReadBytes(path).find("\"third\""), std::string::npos);

    // The system's temporary folder serves as well.
    m_config->Write(wxT("General/UseSystemTempDir"), true);
    project->SetTitle(wxT("fourth"));
    ASSERT_TRUE(project->SaveWithRetry(path));
    EXPECT_NE(ReadBytes(path).find("\"fourth\""), std::string::npos);
    wxArrayString left;
    // The pattern carries this process's own number, for example "demo.fwp.fwtmp-4242-*" for
    // process 4242, so the leftover kept above under the parent's number does not count.
    // Subfolders are not entered, because wxDIR_DIRS is not given.
    wxDir::GetAllFiles(m_dir.Path(), &left, wxString::Format(wxT("demo.fwp.fwtmp-%d-*"), int(getpid())), wxDIR_FILES);
    // The message is built only when the check fails, so left[0] is not read from an empty array.
    EXPECT_TRUE(left.empty()) << left[0];
}

// The File menu's recent projects name each file by its whole path, the
// same way whatever folder it lies in and however it was named when opened.
TEST_F(ProjectSave, RecentProjectsAreListedByTheirFullPaths)
{
    // None of these files is ever written, and the folder "two" is not even made. The history is
    // expected to work from the names alone.
    const wxString first = m_dir.File(wxT("one/first.fwp"));
    const wxString second = m_dir.File(wxT("one/second.fwp"));
    const wxString third = m_dir.File(wxT("two/third.fwp"));
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("one")), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The working folder belongs to the whole process, so it is remembered here and put back
    // before anything else depends on it.
    const wxString before = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(m_dir.File(wxT("one"))));
    // A bare name, which means "one/first.fwp" only while the working folder is "one". It has to
    // be made absolute during this call, since the folder changes back right after it.
    m_manager->AddToFileHistory(wxT("first.fwp"));
    wxSetWorkingDirectory(before);
    m_manager->AddToFileHistory(second);
    m_manager->AddToFileHistory(third);
    wxFileHistory& history = m_manager->GetFileHistory();
    ASSERT_EQ(history.GetCount(), 3u);
    // The newest entry comes first, so the one added first of three sits at index 2.
    EXPECT_EQ(history.GetHistoryFile(2), first);
    wxMenu menu;
    history.UseMenu(&menu);
    history.AddFilesToMenu(&menu);
    // The menu is a local object. Taking it out of the history keeps the history from holding a
    // pointer to it after the test ends, while the items already added stay in the menu.
    history.RemoveMenu(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 3u);
    // Only the presence of each path is checked. Contains is used instead of equality because
    // wxFileHistory puts a number in front of each name.
    for (const wxString& path : {third, second, first})
    {
        bool listed = false;
        for (wxMenuItem* item : menu.GetMenuItems())
            listed = listed || item->GetItemLabelText().Contains(path);
        EXPECT_TRUE(listed) << path;
    }
}

// Creating a project over an existing file must not touch that file; it is replaced at the first
// save, and its old content is then kept.
TEST_F(ProjectSave, ANewProjectLeavesAnExistingFileUntilItsFirstSave)
{
    wxString path = m_dir.File(wxT("taken.fwp"));
    WriteBytes(path, "precious work");
    m_config->Write(wxT("General/LeaveProjectBackups"), false);
    pmProject* project = m_manager->NewProject(path, false);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(ReadBytes(path), "precious work");
    ASSERT_TRUE(project->SaveWithRetry(path));
    // Backups are switched off, yet the ".bak" is expected: the replaced bytes were not a save of
    // this project, so the setting does not apply to them.
    EXPECT_EQ(ReadBytes(path + wxT(".bak")), "precious work");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // file begins with the XML declaration.
    EXPECT_EQ(ReadBytes(path).rfind("<?xml", 0), 0u);
}

// A round trip through the file: both trees, the title and the format must come back, and a file
// that is already open must not be opened a second time.
TEST_F(ProjectSave, SavedProjectsOpenWithTheirDocuments)
{
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Round"));
    // The inner call returns the new note, which becomes the parent of the next one: root, then
    // "outer", then "inner". The depth shows that nesting survives the file.
    AddNote(AddNote(project->GetRootDocument(), wxT("outer")), wxT("inner"));
    project->GetDataRoot()->AddChild(new pmDataDocument(wxT("settings")));
    project->GetDataRoot()->GetChildren()[0]->SetProject(project);
    wxString path = project->GetFilename();
    m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(pmDataDocument), nullptr, wxT("Data"),
                                                  wxT("data-document"), wxEmptyString, false));
    ASSERT_TRUE(project->SaveWithRetry(path));
    // The project was saved just before, so closing has no changes to ask about and no scripted
    // answer is needed.
    ASSERT_TRUE(project->Close());
    EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());

    pmProject* opened = m_manager->OpenProject(path, true);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->IsModified());
    EXPECT_TRUE(opened->HasFile());
    // The name comes from the saved title: the file is demo.fwp, but the project is called
    // "Round".
    EXPECT_EQ(opened->GetName(), wxT("Round"));
    EXPECT_EQ(opened->GetFileFormat(), pmPROJECT_FORMAT_XML);
    ASSERT_EQ(opened->GetRootDocument()->GetChildren().size(), 1u);
    EXPECT_EQ(opened->GetRootDocument()->GetChildren()[0]->GetChildren()[0]->GetTitle(), wxT("inner"));
    ASSERT_EQ(opened->GetDataRoot()->GetChildren().size(), 1u);
    EXPECT_EQ(opened->GetDataRoot()->GetChildren()[0]->GetTitle(), wxT("settings"));
    EXPECT_EQ(m_manager->GetCurrentProject(), opened);

    // The same file again is refused while it is open, also by another
    // spelling of its path.
    ScriptedAnswerer answers;
    // The folder "sub" is never created here. The path still reduces to demo.fwp in the test
    // folder, so the comparison must see through both "." and "..".
    wxString other = m_dir.Path() + wxT("/./sub/../demo.fwp");
    EXPECT_EQ(m_manager->OpenProject(other, false), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Sorry, this project is already in use.\nPlease choose another project."));
    // The refused attempt must not leave a second, half-opened project in the list.
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), 1u);
}

// Each kind of bad file must give exactly one message, open no project and leave the file as it
// was.
TEST_F(ProjectSave, FilesThatAreNotProjectsAreRefusedWithAMessage)
{
    struct Case
    {
        // Also makes the file's name, so "two bytes" is written to "two bytes.fwp" and the cases
        // do not share a file.
        const char* name;
        std::string bytes;
        const char* message;
    };
    // The first three fail before any format is recognised. The broken one starts like a project
    // and stops in the middle, so it gets as far as loading and gives the other message.
    const Case cases[] = {
        {"empty", "", "Sorry, cannot open this project file."},
        {"two bytes", "<?", "Sorry, cannot open this project file."},
        {"plain text", "just some notes\n", "Sorry, cannot open this project file."},
        {"broken xml", "<?xml version=\"1.0\"?>\n<brackwell-project><header>", "An error occurred loading the project file."},
        // Another XML file is read as a configuration store, which names no
        // application.
        {"other xml", "<?xml version=\"1.0\"?>\n<settings/>", "Sorry, this is not a valid project file."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString path = m_dir.File(wxString::FromUTF8(c.name) + wxT(".fwp"));
        WriteBytes(path, c.bytes);
        // A new answerer for each case, so the count of questions starts from zero every time.
        ScriptedAnswerer answers;
        LogCapture log;
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxString::FromUTF8(c.message));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Formwrighter"));
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        // Opening must not repair, replace or empty a file it refuses.
        EXPECT_EQ(ReadBytes(path), c.bytes);
    }
    ScriptedAnswerer answers;
    // A file that does not exist gives the same message as one whose content is not recognised.
    EXPECT_EQ(m_manager->OpenProject(m_dir.File(wxT("missing.fwp")), false), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, cannot open this project file."));
}

namespace
{
// The probe is a plain function and cannot carry the test's path with it, so the path is passed
// through this variable. It must be set before the probe is installed.
wxString g_readOnlyFile;
bool ProbeReadOnly(const wxString& file)
{
    return file == g_readOnlyFile;
}
}  // namespace

// Tries the same read-only file twice, with No and then with Yes, so the answer alone decides the
// result.
TEST_F(ProjectSave, AReadOnlyFileIsOpenedOnlyWhenTheUserAgrees)
{
    pmProject* project = MakeProject();
    wxString path = project->GetFilename();
    ASSERT_TRUE(project->SaveWithRetry(path));
    ASSERT_TRUE(project->Close());
    // The platform lets the superuser write anywhere; the test says which
    // file counts as read-only.
    g_readOnlyFile = path;
    // The probe is shared by the whole process, so the one that was there is kept and put back at
    // the end.
    wbReadOnlyProbe previous = SetFileReadOnlyProbe(ProbeReadOnly);
    {
        // The answerer lives only in this block, so the Yes below comes from its own script.
        ScriptedAnswerer answers({wxNO});
        EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message,
                  wxT("This project file is read-only. Do you still want to open it?"));
    }
    {
        ScriptedAnswerer answers({wxYES});
        EXPECT_NE(m_manager->OpenProject(path, false), nullptr);
    }
    SetFileReadOnlyProbe(previous);
}

// Follows one module through creating, saving, closing and opening. The log is cleared before each
// step, so every comparison covers the hooks of that step alone.
TEST_F(ProjectSave, ModuleHooksRunInTheirOrderAndAVetoedSaveWritesNothing)
{
    std::vector<std::string> log;
    RecordingModule* module = new RecordingModule(&log, "");
    pmModule::RegisterModule(module);

    pmProject* project = MakeProject();
    // The log starts with CreateProjectData, so registering a module does not by itself call
    // OnInit or OnPostInit.
    EXPECT_EQ(log, (std::vector<std::string>{"CreateProjectData", "OnProjectCreated",
                                             "AfterProjectCreated"}));
    wxString path = project->GetFilename();
    log.clear();
    ASSERT_TRUE(project->SaveWithRetry(path));
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeProjectSave", "WriteProjectData", "AfterProjectSave"}));
    std::string saved = ReadBytes(path);

    module->m_refuse.insert("BeforeProjectSave");
    project->SetTitle(wxT("changed"));
    project->SetModified(true);
    log.clear();
    {
        // No answers are listed, and wxCANCEL serves for any question that comes, so the vetoed
        // save ends instead of being tried again.
        ScriptedAnswerer answers({}, wxCANCEL);
        EXPECT_FALSE(project->SaveWithRetry(path));
    }
    // WriteProjectData is missing here: the veto takes effect before the modules are asked for
    // their data, and AfterProjectSave does not run for a save that did not happen.
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeProjectSave"}));
    EXPECT_EQ(ReadBytes(path), saved);
    EXPECT_FALSE(wxFileName::FileExists(path + wxT(".tmp")));
    EXPECT_TRUE(project->IsModified());
    // Lifted before the next step, so that the later hooks run without a veto.
    module->m_refuse.clear();

    log.clear();
    {
        ScriptedAnswerer answers({wxNO});   // discard the change
        ASSERT_TRUE(project->Close());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"OnProjectClosing", "OnProjectClosed",
                                             "OnProjectDestroyed"}));
    log.clear();
    ASSERT_NE(m_manager->OpenProject(path, false), nullptr);
    // Opening shares CreateProjectData with creating a new project, but then runs the load hooks
    // in place of OnProjectCreated and AfterProjectCreated.
    EXPECT_EQ(log, (std::vector<std::string>{"CreateProjectData", "BeforeProjectLoad",
                                             "AfterProjectLoad", "CreateDefaultDocuments"}));

    // A module that refuses to let the project close keeps it open.
    module->m_refuse.insert("OnProjectClosing");
    EXPECT_FALSE(m_manager->CloseAllProjects());
    // The refusal is not lifted afterwards, so the module would go on blocking every close for as
    // long as it stayed registered.
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), 1u);
    // The log goes with this test; so does the module.
    pmModule::UnregisterModule(module);
    // Unregistering has to come first; otherwise the framework would keep a pointer to a deleted
    // module.
    delete module;
}

// Makes a save fail for certain and checks that choosing to continue loses nothing: not the
// changes, not the old project file, not the files waiting to be deleted.
TEST_F(ProjectSave, ContinuingAfterAFailedSaveKeepsTheChangesAndEveryFile)
{
    pmProject* project = MakeProject();
    wxString path = project->GetFilename();
    ASSERT_TRUE(project->SaveWithRetry(path));
    std::string saved = ReadBytes(path);
    wxString removed = m_dir.File(wxT("removed.txt"));
    WriteBytes(removed, "content of a removed document");
    // A successful save would delete this file, so it shows whether a failed one is wrongly
    // treated as done.
    project->AddDiscardedFile(removed);
    project->SetEncoding(wxT("iso-8859-1"));
    // The bytes are the UTF-8 form of the euro sign, U+20AC. ISO-8859-1 ends at U+00FF, so the
    // title cannot be written in the chosen encoding and every try fails.
    project->SetTitle(wxString::FromUTF8("\xE2\x82\xAC"));   // not in Latin-1
    project->SetModified(true);

    ScriptedAnswerer answers({wxYES, wxNO});   // try again, then continue anyway
    LogCapture log;
    // True here means that the caller may go on, not that the file was written. Yes brings a
    // second try, which fails and asks again; No then ends the loop, which makes two questions.
    EXPECT_TRUE(project->SaveWithRetry(path));
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Saving Problem"));
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Could not save ") + path +
                  wxT(".\nReturn (Yes), continue anyway (No), or cancel this operation (Cancel)?"));
    EXPECT_TRUE(project->IsModified());
    EXPECT_TRUE(wxFileName::FileExists(removed));
    EXPECT_EQ(project->GetDiscardedFiles().size(), 1u);
    EXPECT_EQ(ReadBytes(path), saved);

    // Cancel is the answer that makes the call return false and so stops whatever wanted the save.
    ScriptedAnswerer cancel({wxCANCEL});
    EXPECT_FALSE(project->SaveWithRetry(path));
}

// Covers the two lists a project keeps: files of removed documents, deleted when a save succeeds,
// and files of new documents, deleted when the changes are thrown away.
TEST_F(ProjectSave, FilesOfTheDocumentsFollowTheirSaves)
{
    pmProject* project = MakeProject();
    wxString path = project->GetFilename();
    ASSERT_TRUE(project->SaveWithRetry(path));

    // Two files whose names differ only in case are different files here.
    wxString upper = m_dir.File(wxT("Note.txt"));
    // This needs a file system that tells upper and lower case apart; otherwise both names would
    // mean one file.
    wxString lower = m_dir.File(wxT("note.txt"));
    wxString created = m_dir.File(wxT("new.txt"));
    WriteBytes(upper, "upper");
    WriteBytes(lower, "lower");
    WriteBytes(created, "new");
    project->AddDiscardedFile(upper);
    project->AddCreatedFile(created);
    project->SetModified(true);
    // The file was added by its full path and is asked for by its bare name. The case still has to
    // match exactly.
    EXPECT_TRUE(project->IsDiscardedFile(wxT("Note.txt")));
    EXPECT_FALSE(project->IsDiscardedFile(wxT("note.txt")));

    // A document that was cut and pasted back is not deleted.
    WriteBytes(m_dir.File(wxT("back.txt")), "back");
    project->AddDiscardedFile(m_dir.File(wxT("back.txt")));
    // Another spelling of the path that was added. It must find the same entry, or the save below
    // would delete the file.
    project->RemoveDiscardedFile(m_dir.Path() + wxT("/sub/../back.txt"));

    ASSERT_TRUE(project->SaveWithRetry(path));
    EXPECT_FALSE(wxFileName::FileExists(upper));
    EXPECT_TRUE(wxFileName::FileExists(lower));
    EXPECT_TRUE(wxFileName::FileExists(created));
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File(wxT("back.txt"))));
    // After a save the new files belong to the saved project, so a later discard must no longer
    // delete them.
    EXPECT_TRUE(project->GetCreatedFiles().empty());

    // Discarding the changes deletes what was created since the save and
    // keeps the files of removed documents.
    wxString later = m_dir.File(wxT("later.txt"));
    WriteBytes(later, "later");
    project->AddCreatedFile(later);
    project->AddDiscardedFile(lower);
    project->SetModified(true);
    ScriptedAnswerer answers({wxNO});
    // No gives up the changes and still returns true, so the caller may close. The project then
    // counts as unmodified.
    EXPECT_TRUE(project->QuerySave(true));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Do you want to save changes to ") + path + wxT("?"));
    EXPECT_FALSE(wxFileName::FileExists(later));
    // Its removal was never saved, so the project file on disk may still need it.
    EXPECT_TRUE(wxFileName::FileExists(lower));
    EXPECT_FALSE(project->IsModified());
}

// Saves projects that have document files into folders already holding files of the same names,
// once refusing and once agreeing to replace them.
TEST_F(ProjectSave, SaveAsMovesTheDocumentFilesAndAsksBeforeReplacingOthers)
{
    pmProject* project = MakeProject();
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("note"));
    note->SetFilename(wxT("note0001.txt"));
    WriteBytes(project->GetFullPath(wxT("note0001.txt")), "my note");
    NoteDocument* other = AddNote(project->GetRootDocument(), wxT("other"));
    other->SetFilename(wxT("other0002.txt"));
    WriteBytes(project->GetFullPath(wxT("other0002.txt")), "my other note");
    ASSERT_TRUE(project->SaveWithRetry(project->GetFilename()));

    wxString target = m_dir.File(wxT("elsewhere"));
    wxFileName::Mkdir(target, 0777, wxPATH_MKDIR_FULL);
    // Only this one of the two document files exists in the target, so exactly one question about
    // replacing is expected.
    WriteBytes(target + wxT("/other0002.txt"), "somebody else's file");

    // Refusing to replace the stranger's file fails the Save As and leaves it.
    {
        // One answer is listed but two boxes appear: the question about the file, then the notice
        // that the save failed.
        ScriptedAnswerer answers({wxNO});
        EXPECT_FALSE(project->SaveAsPath(target + wxT("/moved.fwp")));
        ASSERT_EQ(answers.Asked().size(), 2u);
        EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("other0002.txt")));
        EXPECT_EQ(answers.Asked()[1].message,
                  wxT("Sorry, there was a problem saving the project to this location."));
        EXPECT_EQ(answers.Asked()[1].caption, wxT("Save As"));
    }
    EXPECT_EQ(ReadBytes(target + wxT("/other0002.txt")), "somebody else's file");
    // This file had no rival and was copied. The refusal of the other one does not take it back.
    EXPECT_EQ(ReadBytes(target + wxT("/note0001.txt")), "my note");

    EXPECT_EQ(project->GetFilename(), target + wxT("/moved.fwp"));

    // Agreeing replaces it.
    wxFileName::Mkdir(m_dir.File(wxT("p2")), 0777, wxPATH_MKDIR_FULL);
    pmProject* second = MakeProject(wxT("p2/second.fwp"));
    NoteDocument* mine = AddNote(second->GetRootDocument(), wxT("mine"));
    mine->SetFilename(wxT("shared.txt"));
    WriteBytes(second->GetFullPath(wxT("shared.txt")), "mine");
    wxString third = m_dir.File(wxT("third"));
    wxFileName::Mkdir(third, 0777, wxPATH_MKDIR_FULL);
    WriteBytes(third + wxT("/shared.txt"), "theirs");
    {
        ScriptedAnswerer answers({wxYES});
        EXPECT_TRUE(second->SaveAsPath(third + wxT("/second.fwp")));
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    EXPECT_EQ(second->GetName(), wxT("second"));
    EXPECT_EQ(ReadBytes(third + wxT("/shared.txt")), "mine");
    // The file in the old folder stays as well, so Save As copies the documents' files and does
    // not take them away.
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("p2/shared.txt"))), "mine");
    EXPECT_EQ(ReadBytes(third + wxT("/second.fwp")).rfind("<?xml", 0), 0u);
    EXPECT_EQ(m_manager->GetFileHistory().GetHistoryFile(0), third + wxT("/second.fwp"));
}

// In a group's project folder another user may write in, that user can
// swap the save's temporary file for a link to a private file of the
// saving user's: in either file format the save never writes the project
// into that file nor makes it readable to others.
TEST_F(ProjectSave, ASaveInASharedFolderNeverWritesThroughALinkSwappedIn)
{
    // Each format is tried in a fresh shared folder, with a project whose own file lies elsewhere.
    for (int format : {pmPROJECT_FORMAT_XML, pmPROJECT_FORMAT_RECORDS})
    {
        pmProject* project = MakeProject();
        project->SetFileFormat(format);
        TempDir shared;
        const wxString path = shared.File(wxT("group.fwp"));
        LogCapture log;   // a save the neighbour spoiled fails, and says so
        // The result of SaveFile is ignored on purpose: a spoiled save may fail, and only what
        // happened to the victim file counts.
        const SwapOutcome outcome =
            WriteUnderLinkSwaps(path, "the group's project", [&] { project->SaveFile(path, true, false); });
        // Shows that a link really was swapped in during the save. Without a swap the check below
        // would pass and prove nothing.
        EXPECT_GT(outcome.swapped, 0) << format;
        EXPECT_TRUE(outcome.victimKept) << format;
    }
}
