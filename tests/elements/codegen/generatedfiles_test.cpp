// Saving an element document writes, or merges into, the element's header,
// implementation and XRC file; the files are built with the installed
// toolkit and the built program is run.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <limits>
#include <memory>
#include <set>
#include <sstream>

#include "base/system/clock.h"
#include "base/text/markup.h"
#include "codegen/classmanager.h"
#include "codegen/generationstate.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/bitmapbuttonproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/filesupport.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// The readable part of the handler markers is built from this name, so TakeOverClickHandler spells
// out the same text when it looks for the block.
const wxChar* const kClick = wxT("wxEVT_COMMAND_BUTTON_CLICKED");
const wxChar* const kUpdate = wxT("wxEVT_UPDATE_UI");

// The newline is dropped from each line, so a text that ends in one and a text that doesn't give
// the same lines. A blank line stays as an empty string.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of the second text that the first lacks, when every line of
// the first is still there in the same order; "!" + the first lost line
// otherwise.
std::vector<std::string> AddedLines(const std::string& before, const std::string& after)
{
    // One walk over the new lines with a single index into the old ones. Old "a, b" and new "a, x,
    // b" gives "x"; old "a, b" and new "a, x" stops with the index at 1 and gives "!b".
    const std::vector<std::string> old = Lines(before);
    const std::vector<std::string> now = Lines(after);
    std::vector<std::string> added;
    size_t i = 0;
    for (const std::string& line : now)
    {
        // The bounds test comes first because the index rests at old.size() once every old line
        // has been matched; whatever follows counts as added.
        if (i < old.size() && line == old[i])
            ++i;
        else
            added.push_back(line);
    }
    // Only the first unmatched line is reported. Lines after it may still exist in the new text,
    // but the walk could not reach them.
    if (i < old.size())
        return {"!" + old[i]};
    return added;
}

wxDateTime Modified(const wxString& path)
{
    return wxFileName(path).GetModificationTime();
}

void AgeFile(const wxString& path)
{
    // Three hours is far more than any file system's time resolution, so a later rewrite gives a
    // visibly different time even when the test runs within one second. The null third argument
    // leaves the creation time alone.
    const wxDateTime past = wxDateTime::Now() - wxTimeSpan::Hours(3);
    wxFileName(path).SetTimes(&past, &past, nullptr);
}

// A program that shows the generated dialog's controls and sends a click
// to its OK button.
const char* const kCppMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool g_okClicked = false;
bool StartTestProgram(wxApp& app)
{
    MyDialog* dialog = new MyDialog(nullptr);
    wxButton* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
    wxStaticText* label = wxDynamicCast(dialog->FindWindow(ID_LABEL), wxStaticText);
    std::printf("ok %d\n", ok ? 1 : 0);
    if (label)
        std::printf("label %s\n", (const char*) label->GetLabel().utf8_str());
    if (ok)
    {
        std::printf("tooltip %s\n", (const char*) ok->GetToolTipText().utf8_str());
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        wxPostEvent(ok, click);
        app.ProcessPendingEvents();
    }
    std::printf("clicked %d\n", g_okClicked ? 1 : 0);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Loads the XRC file, creates the generated dialog from it and looks its
// controls up; anything the toolkit logs as an error is counted.
const char* const kXrcMain = R"(#include <wx/wx.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "mydialog.h"
bool g_okClicked = false;
class CountingLog : public wxLog
{
public:
    int m_errors = 0;
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override
    {
        if (level <= wxLOG_Warning)
        {
            ++m_errors;
            std::printf("logged %s\n", (const char*) text.utf8_str());
        }
    }
};
bool StartTestProgram(wxApp& app)
{
    CountingLog* log = new CountingLog;
    wxLog::SetActiveTarget(log);
    wxXmlResource::Get()->InitAllHandlers();
    std::printf("loaded %d\n", wxXmlResource::Get()->Load(app.argv[1]) ? 1 : 0);
    MyDialog* dialog = new MyDialog(nullptr);
    std::printf("ok %d\n", XRCCTRL(*dialog, "wxID_OK", wxButton) ? 1 : 0);
    wxStaticText* label = XRCCTRL(*dialog, "ID_LABEL", wxStaticText);
    std::printf("label %d\n", label ? 1 : 0);
    if (label)
        std::printf("text %s\n", (const char*) label->GetLabel().utf8_str());
    wxButton* ok = XRCCTRL(*dialog, "wxID_OK", wxButton);
    if (ok)
    {
        wxCommandEvent click(wxEVT_BUTTON, ok->GetId());
        click.SetEventObject(ok);
        wxPostEvent(ok, click);
        app.ProcessPendingEvents();
    }
    std::printf("clicked %d\n", g_okClicked ? 1 : 0);
    std::printf("errors %d\n", log->m_errors);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Each test gets its own directory, project settings and a small design in memory: a dialog
// holding a sizer with a label and an OK button that has a click handler. Nothing is on disk until
// Save() runs; the tests then read, edit and compile the files that the save produced, and change
// the design between saves to see what is merged.
class GeneratedFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The generation state is reached through a static Get() and so outlives a single test. It
        // is reset here and again in TearDown so that one test's generation doesn't carry over
        // into the next.
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        m_data.m_targetWxVersion = wxT("3.2.0");
        // The services hold a pointer to m_data, so a setting that a test changes after SetUp,
        // such as the working mode, counts from its next save.
        m_services.m_projectData = &m_data;

        m_document = new wbDialogDocument(wxT("MyDialog"));
        m_dialog = new wbDialogProxy;
        m_document->SetElement(m_dialog);
        // The dialog is the root of the design and has no parent; the controls get theirs through
        // Add.
        m_dialog->InitialiseElement(nullptr);
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        m_dialog->SetPropertyString(wxT("Title"), wxT("Generated"));
        // Both names are full paths into the test's directory. No XRC filename is set here, so the
        // tests that generate a resource set it themselves.
        m_dialog->SetPropertyString(wxT("Implementation filename"), Cpp());
        m_dialog->SetPropertyString(wxT("Header filename"), Header());

        m_sizer = Add<wbBoxSizerProxy>(m_dialog);
        m_label = Add<wbStaticTextProxy>(m_sizer);
        m_label->SetPropertyString(wxT("Id name"), wxT("ID_LABEL"));
        m_label->SetPropertyString(wxT("Member variable name"), wxT("m_label"));
        // The text is awkward on purpose: XRC reads a single underscore as the mnemonic marker,
        // and XML needs the angle brackets escaped. Both test programs must print it back
        // unchanged.
        m_label->SetPropertyString(wxT("Label"), wxT("Hello_world <1>"));
        m_ok = Add<wbButtonProxy>(m_sizer);
        m_ok->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
        m_ok->SetPropertyString(wxT("Label"), wxT("OK"));
        m_ok->SetPropertyString(wxT("Tooltip text"), wxT("Closes the dialog"));
        // Comes after the controls are in the tree and before AddHandler, which uses the button's
        // document without checking that there is one.
        m_document->CreateAllElementDocuments();
        AddHandler(m_ok, kClick, wxT("OnOkClick"));
    }
    void TearDown() override
    {
        // The document and its elements are held by raw pointers and deleted here, while m_data
        // and m_services still exist; members are destroyed after TearDown has returned.
        fwtest::DeleteDocumentTree(m_document);
        wbGenerationState::Get().Reset();
    }

    // Initialises the element against its parent and then links it in. The tree owns the result,
    // so callers keep the pointer but don't delete it.
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        return element;
    }
    static void AddHandler(wbProxy* element, const wxString& type, const wxString& function)
    {
        // The handler is stored in the element's own document, not the dialog's. It shows up in
        // the dialog's class when the dialog is saved. The three empty strings are the parts of
        // the spec that these tests don't use.
        GetElementDocument(element)->m_declarations.m_eventHandlers.Add(
            JoinEventHandlerSpec(type, function, wxString(), wxString(), wxString()));
    }

    wxString Cpp() const { return m_dir.File(wxT("mydialog.cpp")); }
    wxString Header() const { return m_dir.File(wxT("mydialog.h")); }
    wxString Xrc() const { return m_dir.File(wxT("mydialog.xrc")); }
    // Reads raw bytes with no newline or encoding conversion, so the equality checks in the tests
    // are exact.
    std::string Read(const wxString& path) const { return fwtest::ReadBytes(path); }

    bool Save()
    {
        // Setting the flag first gives IsModified() a meaning after the call: it is false when the
        // save went through and still true when a write failed.
        m_document->SetModified(true);
        return m_document->Save();
    }
    // The user's edit: the click handler's generated block replaced by a
    // body of the user's own.
    void TakeOverClickHandler()
    {
        // Works on the file as it lies on disk, so a Save() has to come first. The begin and end
        // markers go along with the text between them; without markers the body is the user's, and
        // later saves have to leave it alone.
        std::string cpp = Read(Cpp());
        const std::string begin = "////@begin wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog.";
        const size_t start = cpp.find(begin);
        ASSERT_NE(start, std::string::npos) << cpp;
        const std::string end = "////@end wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog.";
        // If the end marker is missing, the inner search gives npos, and a search that starts at
        // npos also gives npos. The one check below therefore covers both cases.
        const size_t stop = cpp.find('\n', cpp.find(end, start));
        ASSERT_NE(stop, std::string::npos);
        // The extra 1 takes the newline of the end marker's line with it. The flag is declared
        // extern inside the function, so the file compiles on its own, and the program's main file
        // supplies the definition when it is linked.
        cpp.replace(start, stop + 1 - start, "\textern bool g_okClicked;\n\tg_okClicked = true;\n");
        fwtest::WriteBytes(Cpp(), cpp);
    }
    fwtest::CompileRunResult Build(const char* main, const std::string& arguments = std::string())
    {
        // The files are read at the time of the call, so edits made after the last save are built
        // in. The text passed as main has to define g_okClicked, which the user's handler refers
        // to, and StartTestProgram.
        return fwtest::CompileAndRun(
            {{"mydialog.h", Read(Header())}, {"mydialog.cpp", Read(Cpp())}, {"main.cpp", main}, fwtest::TestProgramMain()},
            arguments);
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    // Project-wide settings; tests change them directly between SetUp and a save.
    wbDialogModuleClientData m_data;
    // These pointers all lead into one tree, which TearDown deletes through the document.
    wbDialogDocument* m_document = nullptr;
    wbDialogProxy* m_dialog = nullptr;
    wbProxy* m_sizer = nullptr;
    wbProxy* m_label = nullptr;
    wbProxy* m_ok = nullptr;
};

TEST_F(GeneratedFilesTest, CppModeFilesCompileAndTheHandlerIsReached)
{
    ASSERT_TRUE(Save()) << Read(Cpp()) << Read(Header());
    EXPECT_FALSE(m_document->IsModified());
    ASSERT_TRUE(wxFileExists(Cpp()));
    ASSERT_TRUE(wxFileExists(Header()));
    // The default mode writes C++ only; the XRC tests switch the mode and name the resource file.
    EXPECT_FALSE(wxFileExists(Xrc()));

    // Each file compiles on its own with the toolkit's flags.
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", Read(Cpp())}});
    // This compiles the handler exactly as generated. The build further down uses the user's body
    // instead, so both forms are covered.
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output << Read(Header()) << Read(Cpp());

    TakeOverClickHandler();
    fwtest::CompileRunResult run = Build(kCppMain);
    ASSERT_TRUE(run.Compiled()) << run.compile.output << Read(Cpp());
    EXPECT_NE(run.run.output.find("ok 1\n"), std::string::npos) << run.run.output;
    EXPECT_NE(run.run.output.find("label Hello_world <1>\n"), std::string::npos) << run.run.output;
    EXPECT_NE(run.run.output.find("tooltip Closes the dialog\n"), std::string::npos) << run.run.output;
    // The click is posted to the button and, as a command event, travels up to the dialog. The
    // flag turns 1 only if the event table entry, the declaration and the handler's body all fit
    // together.
    EXPECT_NE(run.run.output.find("clicked 1\n"), std::string::npos) << run.run.output;
}

// A stock picture from the art provider: the file includes what it calls.
TEST_F(GeneratedFilesTest, StockPicturesCompile)
{
    wbProxy* button = Add<wbBitmapButtonProxy>(m_sizer);
    button->SetPropertyString(wxT("Id name"), wxT("ID_OPEN"));
    // Art id, art client and size in one string; the generator has to turn it into a call to the
    // art provider.
    button->SetPropertyString(wxT("Bitmap"), wxT("wxART_FILE_OPEN,wxART_BUTTON,16,16"));
    ASSERT_TRUE(Save()) << Read(Cpp());
    // Checked before compiling, because a file without this call would compile whether or not it
    // includes the art provider's header.
    ASSERT_NE(Read(Cpp()).find("wxArtProvider::GetBitmap(wxART_FILE_OPEN"), std::string::npos) << Read(Cpp());
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", Read(Cpp())}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << Read(Cpp());
}

TEST_F(GeneratedFilesTest, RegenerationMergesAndKeepsTheUsersCode)
{
    // The first save creates the files. The edits that follow stand for a user's work inside a
    // handler, after the last generated line and in the header.
    ASSERT_TRUE(Save());
    TakeOverClickHandler();
    // The user's own lines outside the generated sections.
    fwtest::WriteBytes(Cpp(), Read(Cpp()) + "\n// the user's own helper\nstatic int Helper() { return 7; }\n");
    std::string header = Read(Header());
    // Goes in front of the first #endif in the header. The note is a plain comment with no
    // markers, so a merge has to carry it over as text.
    header.insert(header.find("#endif"), "// a note of the user's\n");
    fwtest::WriteBytes(Header(), header);

    // Twice: the same bytes, and neither file is written at all.
    ASSERT_TRUE(Save());
    // The baseline is taken after a save that already merged the user's edits, so any settling of
    // the layout has happened and the next save has nothing to change.
    const std::string cpp = Read(Cpp());
    header = Read(Header());
    // The times are set back before they are recorded. A save that rewrote identical bytes would
    // pass the content checks but bring the time up to now, and fail the time checks.
    AgeFile(Cpp());
    AgeFile(Header());
    const wxDateTime cppTime = Modified(Cpp());
    const wxDateTime headerTime = Modified(Header());
    ASSERT_TRUE(Save());
    EXPECT_EQ(Read(Cpp()), cpp);
    EXPECT_EQ(Read(Header()), header);
    EXPECT_EQ(Modified(Cpp()), cppTime);
    EXPECT_EQ(Modified(Header()), headerTime);
    // The user's code is looked for in the baseline texts, which the checks above have just shown
    // to equal the files after the second save.
    EXPECT_NE(cpp.find("static int Helper() { return 7; }"), std::string::npos);
    EXPECT_NE(cpp.find("\tg_okClicked = true;\n"), std::string::npos) << cpp;
    EXPECT_NE(header.find("// a note of the user's\n"), std::string::npos);

    // A second handler adds its declaration, its definition and its table
    // entry, and nothing else changes.
    AddHandler(m_ok, kUpdate, wxT("OnOkUpdate"));
    ASSERT_TRUE(Save());
    // Pairs each file's text from before the new handler with its text now. cpp and header still
    // hold the older state, since neither has been read again.
    for (const auto& file : {std::make_pair(cpp, Read(Cpp())), std::make_pair(header, Read(Header()))})
    {
        const std::vector<std::string> added = AddedLines(file.first, file.second);
        // Guards the access to added[0] below, and fails if the new handler left no trace in one
        // of the files.
        ASSERT_FALSE(added.empty());
        // An added blank line may come first. Index 0 of an empty string is the terminating zero,
        // so it isn't mistaken for the "!" of a lost line.
        EXPECT_NE(added[0][0], '!') << "lost: " << added[0];
        // One line naming the handler is enough, as the additions may also contain braces,
        // comments and blank lines that don't mention it.
        bool named = false;
        for (const std::string& line : added)
            named = named || line.find("OnOkUpdate") != std::string::npos;
        EXPECT_TRUE(named);
    }
    const std::string withUpdate = Read(Cpp());
    // The event type decides both the macro and the argument's class: an update event gives
    // EVT_UPDATE_UI and wxUpdateUIEvent, where the click gives wxCommandEvent.
    EXPECT_NE(withUpdate.find("EVT_UPDATE_UI( wxID_OK, MyDialog::OnOkUpdate )"), std::string::npos) << withUpdate;
    EXPECT_NE(withUpdate.find("void MyDialog::OnOkUpdate( wxUpdateUIEvent& event )"), std::string::npos);
    EXPECT_NE(Read(Header()).find("void OnOkUpdate( wxUpdateUIEvent& event );"), std::string::npos);

    // A handler definition the user deleted is written again.
    std::string cut = withUpdate;
    const size_t start = cut.find("void MyDialog::OnOkClick(");
    ASSERT_NE(start, std::string::npos);
    // The first closing brace at the start of a line ends the function. The 3 below is the length
    // of the matched newline, brace and newline, so the whole definition goes, user's body
    // included.
    const size_t stop = cut.find("\n}\n", start);
    cut.erase(start, stop + 3 - start);
    fwtest::WriteBytes(Cpp(), cut);
    ASSERT_TRUE(Save());
    const std::string restored = Read(Cpp());
    // What comes back is the definition, not the user's deleted body. The table entry and the
    // declaration were left in place, so without it the class would name a function that nothing
    // defines.
    EXPECT_NE(restored.find("void MyDialog::OnOkClick( wxCommandEvent& event )"), std::string::npos) << restored;

    // Still a program that builds.
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", restored}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

// A new file opens with its template's comment block (its name, the day it
// was made, the author of the settings); a later regeneration, on another
// day, leaves every byte of an unchanged design's files as they were, and a
// changed design changes only the generated sections.
TEST_F(GeneratedFilesTest, NewFilesCarryTheirTemplateCommentAndKeepItOnLaterDays)
{
    // Fixes the current time for one scope. The destructor hands over a default, invalid date to
    // end that, and it also runs when an ASSERT leaves the test early, so later tests don't
    // inherit the date.
    struct FixedClock
    {
        explicit FixedClock(const wxDateTime& day) { wbSetFixedNow(day); }
        ~FixedClock() { wbSetFixedNow(wxDateTime()); }
    };
    m_data.m_userName = wxT("Ann Author");
    m_data.m_copyrightString = wxT("(c) Ann");
    // The names between percent signs are placeholders; the expected heads below show what each
    // one becomes.
    m_data.m_cppHeaderComment = wxT("// Name:    %HEADER-FILENAME%\n// Author:  %AUTHOR%\n// Created: %DATE%\n"
                                    "// %COPYRIGHT%\n\n");
    m_data.m_cppImplementationComment = wxT("// Name:    %SOURCE-FILENAME%\n// Author:  %AUTHOR%\n"
                                            "// Created: %DATE%\n\n");
    m_data.m_cppSymbolsFileComment = wxT("// Name:    %SYMBOLS-FILENAME%\n// Created: %DATE%\n\n");
    // With this on, a third file is part of the output, and it has a template comment of its own.
    m_data.m_extractStrings = true;
    const wxString symbols = m_dialog->GetSymbolsFilename(false);
    // A generated file and the exact bytes it must begin with: the expanded template comment, then
    // the generator's own dated line.
    struct File
    {
        wxString path;
        std::string head;
    } files[] = {
        {Header(), "// Name:    mydialog.h\n// Author:  Ann Author\n// Created: 03/03/2026 09:15:00\n// (c) Ann\n\n"
                   "// Generated by Formwrighter 03/03/2026 09:15:00\n"},
        {Cpp(), "// Name:    mydialog.cpp\n// Author:  Ann Author\n// Created: 03/03/2026 09:15:00\n\n"
                "// Generated by Formwrighter 03/03/2026 09:15:00\n"},
        {symbols, "// Name:    mydialog_symbols.h\n// Created: 03/03/2026 09:15:00\n\n"
                  "// Generated by Formwrighter 03/03/2026 09:15:00\n"},
    };
    {
        // Gives "03/03/2026 09:15:00" in the heads. The two clocks sit in separate scopes, so the
        // first has ended before the second begins.
        FixedClock firstDay(wxDateTime(3, wxDateTime::Mar, 2026, 9, 15, 0));
        ASSERT_TRUE(Save());
    }
    // Filled in the same order as files, so the index in the later loop pairs each text with its
    // path.
    std::vector<std::string> made;
    for (const File& file : files)
    {
        made.push_back(Read(file.path));
        EXPECT_EQ(made.back().substr(0, file.head.size()), file.head) << made.back();
    }
    {
        // Day first, this is 04/03/2026. A generator that stamped the date again on each save
        // would put that text into the files, and the byte comparison would fail.
        FixedClock nextDay(wxDateTime(4, wxDateTime::Mar, 2026, 17, 40, 5));
        ASSERT_TRUE(Save());
        for (size_t i = 0; i < made.size(); ++i)
            EXPECT_EQ(Read(files[i].path), made[i]) << files[i].path;

        // A change of the design reaches the files, under the same heads.
        m_label->SetPropertyString(wxT("Label"), wxT("Changed"));
        // Two changes that have to be generated, so the save can't pass simply by leaving the
        // files untouched.
        m_label->SetPropertyString(wxT("Tooltip text"), wxT("A new tip"));
        ASSERT_TRUE(Save());
    }
    EXPECT_NE(Read(Cpp()).find("Changed"), std::string::npos);
    for (const File& file : files)
    {
        const std::string now = Read(file.path);
        EXPECT_EQ(now.substr(0, file.head.size()), file.head) << now;
        // Looks through the whole file and not only the head, since a date could also have been
        // renewed in a generated section further down.
        EXPECT_EQ(now.find("04/03/2026"), std::string::npos) << now;
    }
    // The symbols file is handed over under the base name by which the generated code can include
    // it.
    fwtest::RunResult compiled = fwtest::CompileOnly(
        {{"mydialog.h", Read(Header())}, {"mydialog.cpp", Read(Cpp())}, {"mydialog_symbols.h", Read(symbols)}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << Read(symbols);
}

TEST_F(GeneratedFilesTest, ChangedClassImplementationIsNotImplementedTwice)
{
    ASSERT_TRUE(Save());
    // The user rewrote the CreateControls line in a form of their own.
    std::string cpp = Read(Cpp());
    // The searched text is 31 characters long, which is the count replaced below. Splitting it
    // over two lines keeps the same C++ but defeats a search for the one-line form, and the merge
    // must still see that the class is implemented.
    const size_t at = cpp.find("void MyDialog::CreateControls()");
    ASSERT_NE(at, std::string::npos);
    cpp.replace(at, 31, "void\nMyDialog::CreateControls()");
    fwtest::WriteBytes(Cpp(), cpp);
    ASSERT_TRUE(Save());
    const std::string merged = Read(Cpp());
    size_t definitions = 0;
    // Counts the macro by restarting one character past each hit. A merge that appended the class
    // again would give 2, and the file would not compile.
    for (size_t p = merged.find("IMPLEMENT_DYNAMIC_CLASS( MyDialog"); p != std::string::npos;
         p = merged.find("IMPLEMENT_DYNAMIC_CLASS( MyDialog", p + 1))
        ++definitions;
    EXPECT_EQ(definitions, 1u) << merged;
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", merged}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(GeneratedFilesTest, FailedWriteKeepsTheDocumentModified)
{
    ASSERT_TRUE(Save());
    // Puts a line of the user's into the file, so the comparison after the failed save also covers
    // text that the generator didn't write.
    fwtest::WriteBytes(Cpp(), Read(Cpp()) + "// user line\n");
    const std::string before = Read(Cpp());
    // The design has to change here: a save that finds nothing to write leaves the file alone and
    // would not run into the read-only state.
    AddHandler(m_ok, kUpdate, wxT("OnOkUpdate"));
    fwtest::ReadOnlyFiles readOnly;
    readOnly.MarkReadOnly(Cpp());
    // The first question is answered with yes and every later one with no: the save tries again
    // once, fails again and gives up. That is why at least two questions are expected below.
    fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
    EXPECT_FALSE(Save());
    EXPECT_TRUE(m_document->IsModified());
    EXPECT_EQ(Read(Cpp()), before);
    ASSERT_GE(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Could not save ") + Cpp() + wxT(".\nTry again?"));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("File Save Problem"));

    // Once the file can be written again, the next save succeeds.
    readOnly.MarkWritable(Cpp());
    // The new handler was left unsaved by the failure and is still in the design, so this save has
    // to bring it into the file.
    EXPECT_TRUE(Save());
    EXPECT_FALSE(m_document->IsModified());
    EXPECT_NE(Read(Cpp()).find("OnOkUpdate"), std::string::npos);
}

// The program is stopped dead before each step of its safe saves in turn
// while it merges a change into the user's files, and then runs again.
TEST_F(GeneratedFilesTest, AGenerationStoppedAtAnyStepLosesNoUserCode)
{
    ASSERT_TRUE(Save());
    TakeOverClickHandler();
    fwtest::WriteBytes(Cpp(), Read(Cpp()) + "\n// the user's own helper\nstatic int Helper() { return 7; }\n");
    std::string header = Read(Header());
    header.insert(header.find("#endif"), "// a note of the user's\n");
    fwtest::WriteBytes(Header(), header);
    // The starting point for every round below: generated files with the user's edits on top, read
    // before any stop.
    const std::string usersCpp = Read(Cpp());
    const std::string usersHeader = Read(Header());
    // Reads the files under their real names, so it also fails when a stop leaves the content only
    // in a temporary or backup file.
    auto expectUsersCode = [this](const std::string& when) {
        const std::string cpp = Read(Cpp());
        EXPECT_NE(cpp.find("static int Helper() { return 7; }\n"), std::string::npos) << when << cpp;
        EXPECT_NE(cpp.find("\tg_okClicked = true;\n"), std::string::npos) << when;
        EXPECT_NE(Read(Header()).find("// a note of the user's\n"), std::string::npos) << when;
    };

    // A set, because the same kinds of step come up for each file that is saved.
    std::set<std::string> stoppedBefore;
    // Has no upper limit: it ends when the step number lies beyond the last step, so that the run
    // finishes without being stopped. A problem reported by the helper leaves the test through the
    // ASSERT.
    for (int step = 1;; ++step)
    {
        // Each round starts from the user's files, with a change to merge
        // into both.
        wxArrayString leftovers;
        // Hidden files are included so that temporaries and backups of the stopped run go too.
        // Without this a round could depend on what the one before it left behind.
        wxDir::GetAllFiles(m_dir.Path(), &leftovers, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString& file : leftovers)
            wxRemoveFile(file);
        fwtest::WriteBytes(Cpp(), usersCpp);
        fwtest::WriteBytes(Header(), usersHeader);
        // The saved files say m_label, so m_label1 in round 1, m_label2 in round 2 and so on each
        // need a new declaration in the header and a new initialisation in the implementation.
        const wxString member = wxString::Format(wxT("m_label%d"), step);
        m_label->SetPropertyString(wxT("Member variable name"), member);

        const fwtest::StoppedRun stopped = fwtest::RunStoppedAtSaveStep(step, [this] { Save(); });
        ASSERT_TRUE(stopped.problem.empty()) << stopped.problem;
        if (stopped.finished)
            break;
        const std::string when = "stopped before step " + std::to_string(step) + ", \"" + stopped.step + "\"";
        stoppedBefore.insert(stopped.step);
        expectUsersCode(when);

        // Runs on whatever the stop left behind. It has to succeed, keep the user's code and bring
        // in the change that was interrupted.
        ASSERT_TRUE(Save()) << when;
        expectUsersCode(when + ", then run again");
        // The semicolon here, and " = NULL;" below, end the name, so m_label1 is not found inside
        // m_label10.
        EXPECT_NE(Read(Header()).find(std::string(member.utf8_str()) + ";"), std::string::npos) << when;
        EXPECT_NE(Read(Cpp()).find(std::string(member.utf8_str()) + " = NULL;"), std::string::npos) << when;
    }
    // Shows that the loop really stopped at each kind of step; a save that skipped one, such as
    // the backup, would fail here even if no code was lost.
    EXPECT_EQ(stoppedBefore, (std::set<std::string>{"create temporary", "write temporary", "make backup",
                                                    "replace target", "remove backup"}));

    // An earlier version's save stopped between its two renames: the user's
    // file only under its ".bak" name. The next run merges into it.
    m_label->SetPropertyString(wxT("Member variable name"), wxT("m_label"));
    // The name has just been set back to m_label, so there is again something to merge. After the
    // renames no file exists under its own name, and a save that took this for a new design would
    // lose the user's lines.
    ASSERT_TRUE(wxRenameFile(Cpp(), Cpp() + wxT(".bak")));
    ASSERT_TRUE(wxRenameFile(Header(), Header() + wxT(".bak")));
    ASSERT_TRUE(Save());
    expectUsersCode("after a stop between two renames");
    EXPECT_FALSE(wxFileExists(Cpp() + wxT(".bak")));
    EXPECT_FALSE(wxFileExists(Header() + wxT(".bak")));
    // Not satisfied by a numbered name left from the rounds: "m_label7 = NULL;" doesn't contain
    // this text.
    EXPECT_NE(Read(Cpp()).find("m_label = NULL;"), std::string::npos);
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", Read(Cpp())}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(GeneratedFilesTest, XrcModeLoadsTheDialogFromItsResource)
{
    // Only the project's mode changes. The document's own setting stays as it is, and the class is
    // still generated in C++ next to the resource.
    m_data.m_workingMode = wbWORKING_MODE_XRC;
    m_dialog->SetPropertyString(wxT("XRC filename"), Xrc());
    ASSERT_TRUE(Save());
    ASSERT_TRUE(wxFileExists(Xrc()));
    // Checks that the file is well-formed XML, which the brackets in the label would break if they
    // were written unescaped.
    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(std::string(Xrc().utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output;

    TakeOverClickHandler();
    // The resource isn't built into the program. Its path is passed as the first argument, quoted
    // for the shell, and the program loads the file from there.
    fwtest::CompileRunResult run = Build(kXrcMain, fwtest::ShellQuote(std::string(Xrc().utf8_str())));
    ASSERT_TRUE(run.Compiled()) << run.compile.output << Read(Cpp());
    const std::string& out = run.run.output;
    EXPECT_NE(out.find("loaded 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("ok 1\n"), std::string::npos) << out << Read(Xrc());
    EXPECT_NE(out.find("label 1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("text Hello_world <1>\n"), std::string::npos) << out;
    EXPECT_NE(out.find("clicked 1\n"), std::string::npos) << out;
    // The program installs its log target before loading, so warnings and errors from reading the
    // resource and from creating the dialog are counted.
    EXPECT_NE(out.find("errors 0\n"), std::string::npos) << out;
}

// A design generated as XRC only has no class code: its save writes the
// XRC and leaves the C++ files that lie under its names as they were.
TEST_F(GeneratedFilesTest, AnXrcOnlySaveWritesTheResourceAndLeavesTheCppFilesAlone)
{
    m_data.m_workingMode = wbWORKING_MODE_XRC;
    // The document's own setting is what makes this XRC only; the test above sets just the
    // project's mode and still gets C++ files.
    m_document->m_settings.m_workingMode = wbWORKING_MODE_XRC;
    m_dialog->SetPropertyString(wxT("XRC filename"), Xrc());
    // The contents carry no generated markers, so any write or merge by the save would show up in
    // the comparison.
    ASSERT_TRUE(fwtest::WriteBytes(Cpp(), "// the user's own\n"));
    ASSERT_TRUE(fwtest::WriteBytes(Header(), "// the user's own header\n"));
    ASSERT_TRUE(Save());
    EXPECT_TRUE(wxFileExists(Xrc()));
    EXPECT_EQ(Read(Cpp()), "// the user's own\n");
    EXPECT_EQ(Read(Header()), "// the user's own header\n");
}

TEST_F(GeneratedFilesTest, NumbersTheToolkitCannotTakeNeverReachTheCode)
{
    // Values as a broken or hostile project file gives them, handed over as
    // the reader hands them over.
    fwtest::LogCapture log;
    // The entry counts as read although its value is refused: a warning is logged, and the size is
    // 16 at the end of the test.
    EXPECT_TRUE(m_data.ReadValue(wxVariant(2000000000L, wxT("indent_size"))));
    wbDialogDocument* label = GetElementDocument(m_label);
    wbDialogDocument* ok = GetElementDocument(m_ok);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One kind of bad value each: a double beyond any integer type, digits that overflow, a
    // negative border and a NaN.
    const wxVariant values[] = {
        wxVariant(1e300, wxT("proxy-Width")),
        wxVariant(wxT("99999999999999999999999999"), wxT("proxy-Height")),
        wxVariant(-5L, wxT("proxy-Border")),
        wxVariant(nan, wxT("proxy-Stretch factor")),
    };
    for (const wxVariant& value : values)
        label->ReadProperties(value);
    ok->ReadProperties(wxVariant(1e26, wxT("proxy-X")));
    // This value and the next are acceptable in an unusual form: a number as text with blanks
    // around it, and a whole number as a double. Neither may cause a warning.
    ok->ReadProperties(wxVariant(wxT(" 40 "), wxT("proxy-Width")));
    ok->ReadProperties(wxVariant(12.0, wxT("proxy-Height")));
    // The opposite case, a number for a text property. It has to arrive as the string "42" without
    // turning the property into a numeric one.
    m_dialog->ReadProperty(wxVariant(42L, wxT("proxy-Title")));

    const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
    // One for the indent size, four for the label and one for the button's X make six. The three
    // acceptable values add none.
    ASSERT_EQ(warnings.size(), 6u) << log.Dump();
    EXPECT_TRUE(warnings[0].Contains(wxT("indent_size"))) << warnings[0];
    // In the order in which the values were read, starting at warnings[1]. X is matched with its
    // quotes, because a lone letter could turn up elsewhere in a message. The first four must name
    // the label and the last the button.
    const wxChar* const named[] = {wxT("Width"), wxT("Height"), wxT("Border"), wxT("Stretch factor"), wxT("\"X\"")};
    for (size_t i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(warnings[i + 1].Contains(named[i])) << warnings[i + 1];
        EXPECT_TRUE(warnings[i + 1].Contains(i < 4 ? wxT("ID_LABEL") : wxT("wxID_OK"))) << warnings[i + 1];
    }
    // A refused value still leaves a usable number: the toolkit takes a width of -1 as its default
    // size.
    EXPECT_EQ(m_label->GetPropertyLong(wxT("Width")), -1);
    EXPECT_EQ(m_label->GetPropertyLong(wxT("Border")), 5);
    EXPECT_EQ(m_ok->GetPropertyLong(wxT("Width")), 40);
    EXPECT_EQ(m_ok->GetPropertyLong(wxT("Height")), 12);
    EXPECT_EQ(m_dialog->GetProperties().FindProperty(wxT("Title"))->GetType(), wxT("string"));

    ASSERT_TRUE(Save());
    const std::string cpp = Read(Cpp());
    // The first three are the limits of signed 64-bit and 32-bit integers, which an unchecked
    // conversion can produce from oversized values. The others are a NaN used as an argument and
    // the negative border as the last argument of a call.
    for (const char* wrong : {"9223372036854775807", "9223372036854775808", "2147483647", "nan)", "nan,", ", -5)"})
        EXPECT_EQ(cpp.find(wrong), std::string::npos) << wrong << "\n" << cpp;
    // Made from the two values accepted for the button, the text " 40 " and the double 12.0.
    EXPECT_NE(cpp.find("wxSize(40, 12)"), std::string::npos) << cpp;
    EXPECT_NE(Read(Header()).find("(\"42\")"), std::string::npos) << Read(Header());
    EXPECT_EQ(m_data.m_indentSize, 16);
    const fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())}, {"mydialog.cpp", cpp}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << cpp;
}

TEST_F(GeneratedFilesTest, DataClassAndAddedFunctionsCompile)
{
    m_dialog->SetPropertyString(wxT("Data class name"), wxT("MyDialogData"));
    m_dialog->SetPropertyString(wxT("Data class header filename"), m_dir.File(wxT("mydialog-data.h")));
    m_dialog->SetPropertyString(wxT("Data class implementation filename"), m_dir.File(wxT("mydialog-data.cpp")));
    // Fields are separated by bars: name, type, a description and the initial value come first.
    // The name is what gives the data class the GetName() that the program below calls.
    m_document->m_declarations.m_variables.Add(wxT("m_name|wxString|Name|wxT(\"x\")|1|1|"));
    ASSERT_TRUE(Save());
    ASSERT_TRUE(wxFileExists(m_dir.File(wxT("mydialog-data.h"))));

    wbFunctionInfo function;
    function.m_name = wxT("Answer");
    function.m_returnType = wxT("int");
    function.m_body = wxT("\treturn 42;\n");
    function.m_description = wxT("The answer");
    // Edits the files that the save above has written, directly and without a further save of the
    // document.
    wbElementClassManager manager(m_dialog);
    ASSERT_TRUE(manager.AddFunction(function));

    // Adding it again leaves both files and their times alone.
    AgeFile(Cpp());
    AgeFile(Header());
    const wxDateTime cppTime = Modified(Cpp());
    const wxDateTime headerTime = Modified(Header());
    // Adding a function that is already there still counts as success, so callers needn't look for
    // it first.
    ASSERT_TRUE(manager.AddFunction(function));
    EXPECT_EQ(Modified(Cpp()), cppTime);
    EXPECT_EQ(Modified(Header()), headerTime);

    // And a regeneration keeps the added function.
    ASSERT_TRUE(Save());
    EXPECT_NE(Read(Header()).find("int Answer();"), std::string::npos);
    EXPECT_NE(Read(Cpp()).find("int MyDialog::Answer()"), std::string::npos);

    // This is compiled but not run. It needs the data class to be default constructible and to
    // have a GetName() whose result compares with a string.
    const char* main = R"(#include <wx/wx.h>
#include "mydialog.h"
#include "mydialog-data.h"
bool g_okClicked = false;
int main()
{
    MyDialogData data;
    return data.GetName() == wxT("x") ? 0 : 1;
}
)";
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", Read(Header())},
                                                      {"mydialog.cpp", Read(Cpp())},
                                                      {"mydialog-data.h", Read(m_dir.File(wxT("mydialog-data.h")))},
                                                      {"mydialog-data.cpp", Read(m_dir.File(wxT("mydialog-data.cpp")))},
                                                      {"main.cpp", main}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << Read(Header());
}
}  // namespace
