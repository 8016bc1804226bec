// The setup wizard's wxWidgets and compiler pages, driven in the wizard with
// its buttons: what they read, store and ask as the user moves through them,
// and a makefile of a new configuration that builds with what they stored.
#include <gtest/gtest.h>

#include "app/appframefixture.h"

#include "model/propertystore.h"
// After the store, whose declarations share a name with its macros.
#include "app/settings/globaldefaults.h"
#include "app/settings/globaldefaultspage.h"
#include "app/setup/setupwizard.h"
#include "app/setup/setupwizardcompilerpage.h"
#include "app/setup/setupwizardframeworkpages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/detection.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/scrollingwizard.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace fwtest
{
namespace
{
// The buffer that utf8_str() returns is a temporary, so its bytes are copied into a std::string
// that can be compared, printed and put into shell commands.
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

// Answers (while it lives) questions from a script, the folder chooser with one folder and
// the file chooser with one file; records what the choosers were asked.
class ChooserAnswerer : public ScriptedAnswerer
{
public:
    explicit ChooserAnswerer(std::vector<int> answers = {}) : ScriptedAnswerer(std::move(answers), wxNO) {}
    // Both choosers answer at once with a prepared member and ignore the other arguments, so a
    // Browse button works without a dialog the test would have to close.
    wxString ChooseFolder(const wxString& message, const wxString&) override
    {
        m_titles.push_back(message);
        return m_folder;
    }
    wxString ChooseFile(const wxString& message, const wxString&, const wxString&, const wxString&) override
    {
        m_titles.push_back(message);
        return m_file;
    }
    // Empty until a test fills them, which has to happen before the step that clicks a Browse
    // button.
    wxString m_folder, m_file;
    // Folder and file requests share this list in the order they came, so its size counts both
    // kinds together.
    std::vector<wxString> m_titles;
};

// The installed toolkit's header folder: the include folder of
// `wx-config --cxxflags` that holds wx/version.h.
wxString InstalledHeaderFolder()
{
    // The flags hold several -I entries, since the generated setup header lives in a folder of its
    // own. The search below therefore tests each for wx/version.h instead of taking the first.
    const RunResult flags = RunCommand("wx-config --cxxflags");
    // The default delimiters include the newline, so the last flag carries none. For example
    // "-I/usr/include/wx-3.2" loses its first two characters and gives "/usr/include/wx-3.2/wx".
    for (const wxString& flag : wxStringTokenize(wxString::FromUTF8(flags.output)))
        if (flag.StartsWith(wxT("-I")) && wxFileExists(flag.Mid(2) + wxT("/wx/version.h")))
            return flag.Mid(2) + wxT("/wx");
    // An empty result means that no include folder held the header, and the caller asserts against
    // it.
    return wxString();
}

// Works on its own copy and takes newlines and spaces off the end only, so a command's "3.2.4\n"
// becomes "3.2.4".
std::string Trimmed(std::string text)
{
    // The empty test has to come first, as back() on an empty string is undefined; text made of
    // blanks alone ends as an empty string.
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

class SetupWizardPagesTest : public AppFrameProjects
{
protected:
    // Gives each test known settings, path variables and defaults. The base goes first, because
    // m_manager and m_dir, used right after it, are not set up here.
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        // A value the tests can tell from the installed toolkit's version: finding it again later
        // shows that the version page stored nothing.
        m_manager->WriteConfigString(wxT("General/DefaultFrameworkVersion"), wxT("2.8.10"));
        // Marks the wizard as run before. Tests that want the behaviour of a first run write 0
        // here instead.
        m_manager->WriteConfigLong(wxT("General/SetupWizardRunLastVersion"), 521);
        // The global now points at a member of this fixture, so TearDown has to clear it before
        // the fixture goes.
        wbSetBuildPathVariables(&m_paths);
        m_defaults.Define();
        wbGlobalDefaultsSettingsPage::SetDefaults(&m_defaults);
    }
    // Undoes SetUp in reverse. The wizard goes first, while the path table and the defaults its
    // pages work with are still set and before the base takes down the frame it was made with.
    void TearDown() override
    {
        m_wizard.reset();
        wbGlobalDefaultsSettingsPage::SetDefaults(nullptr);
        wbSetBuildPathVariables(nullptr);
        AppFrameProjects::TearDown();
    }

    // The setup wizard: author, location, version, compiler and final page.
    void MakeWizard()
    {
        // The typed pointer is kept for the page getters below, as m_wizard holds the wizard as
        // its base class.
        auto* wizard = new wbGettingStartedWizard(m_frame);
        // The wizard is owned here, and the page pointers taken from it below are stale once
        // m_wizard is reset. A test with several cases resets it at the end of each and calls
        // MakeWizard again.
        m_wizard.reset(wizard);
        m_first = wizard->GetAuthorPage();
        m_location = wizard->GetLocationPage();
        m_version = wizard->GetVersionPage();
        m_compiler = wizard->GetCompilerPage();
        m_last = wizard->GetFinalPage();
        ASSERT_TRUE(m_first && m_location && m_version && m_compiler && m_last);
    }
    // Runs the wizard from the page with the steps; true for Finish.
    bool Run(wxWizardPage* start, std::vector<std::function<void()>> steps)
    {
        // The steps are handed over first, because RunWizard does not return until the wizard is
        // closed; they play inside its modal loop.
        PlayInModalLoop(m_wizard.get(), std::move(steps));
        // The tests end their steps with Cancel and so expect false. What they then find stored
        // was written when a page was left, not by finishing the wizard.
        return m_wizard->RunWizard(start);
    }
    std::function<void()> Next() { return [this] { PostButtonClick(m_wizard.get(), wxID_FORWARD); }; }
    std::function<void()> Back() { return [this] { PostButtonClick(m_wizard.get(), wxID_BACKWARD); }; }
    // Has to be the last step of a run, as it closes the wizard and lets RunWizard return.
    std::function<void()> Cancel() { return [this] { PostButtonClick(m_wizard.get(), wxID_CANCEL); }; }
    std::function<void()> Click(int id)
    {
        // The current page is looked up when the step runs. When the list of steps is built, the
        // wizard has not been started and has no current page.
        return [this, id] { PostButtonClick(m_wizard->GetCurrentPage(), id); };
    }
    std::function<void()> Record(wxWizardPage*& page)
    {
        // Writes to the caller's variable by reference. A local of the test will do, since the
        // steps are played before Run returns.
        return [this, &page] { page = m_wizard->GetCurrentPage(); };
    }

    // The fallback text tells a key that was never stored from one stored as an empty string.
    wxString Setting(const wxString& key) { return m_manager->GetConfigString(key, wxT("(none)")); }
    long Number(const wxString& key) { return m_manager->GetConfigLong(key, -1); }

    wbPaths m_paths;
    wbGlobalDefaults m_defaults;
    // Lives as long as the fixture and has no script, so it serves the tests that expect no
    // question or just a note. Tests that must answer Yes or No make a local one and read its
    // record.
    ChooserAnswerer m_answerer;
    std::unique_ptr<wxScrollingWizard> m_wizard;
    // The pages belong to the wizard: these pointers are for looking and setting, never for
    // deleting.
    wxWizardPage* m_first = nullptr;
    wbGettingStartedWizardFrameworkLocationDetailsPage* m_location = nullptr;
    wbGettingStartedWizardFrameworkVersionPage* m_version = nullptr;
    wbGettingStartedWizardCompilerPage* m_compiler = nullptr;
    wxWizardPage* m_last = nullptr;
};

TEST_F(SetupWizardPagesTest, TheLocationPageAsksAboutARootWithoutTheHeaderAndTheVersionPageReadsIt)
{
    const wxString headers = InstalledHeaderFolder();
    ASSERT_FALSE(headers.empty());
    const std::string installedVersion = Trimmed(RunCommand("wx-config --version").output);
    ASSERT_FALSE(installedVersion.empty());

    // Three roots follow: one whose include/wx links to the installed headers, one folder that
    // exists but is empty, and one that is never created.
    const wxString tree = m_dir.File(wxT("tree"));
    ASSERT_TRUE(wxFileName::Mkdir(tree + wxT("/include"), 0755, wxPATH_MKDIR_FULL));
    ASSERT_EQ(symlink(headers.fn_str(), (tree + wxT("/include/wx")).fn_str()), 0);
    const wxString bare = m_dir.File(wxT("bare"));
    ASSERT_TRUE(wxFileName::Mkdir(bare, 0755));
    const wxString missing = m_dir.File(wxT("missing"));
    // The path a question about a missing header has to show, built from the root the user typed.
    const wxString bareHeader = bare + wxT("/include/wx/version.h");
    const wxString missingHeader = missing + wxT("/include/wx/version.h");

    // The answers are used up in the order of the questions, so both lists of a case have the same
    // length.
    struct Case
    {
        const char* name;
        wxString root;
        std::vector<int> answers;
        std::vector<wxString> questions;   // texts each question holds, in order
        bool movesOn;
        std::string version;               // "General/DefaultFrameworkVersion" after
    };
    // A missing folder brings a first question, and Yes leads on to the one about the header; No
    // at either point keeps the user on the page. An empty root asks nothing. Only the linked tree
    // has a header to read, so only its case changes the version.
    const Case cases[] = {
        {"the installed headers", tree, {}, {}, true, installedVersion},
        {"no header, No", bare, {wxNO}, {bareHeader}, false, "2.8.10"},
        {"no header, Yes", bare, {wxYES}, {bareHeader}, true, "2.8.10"},
        {"no folder, Yes twice", missing, {wxYES, wxYES}, {wxT("does not exist"), missingHeader}, true, "2.8.10"},
        {"no folder, No", missing, {wxNO}, {wxT("does not exist")}, false, "2.8.10"},
        {"an empty root", wxString(), {}, {}, true, "2.8.10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Written anew for each case, as the first one replaces it with the installed version.
        m_manager->WriteConfigString(wxT("General/DefaultFrameworkVersion"), wxT("2.8.10"));
        m_manager->WriteConfigLong(wxT("General/FrameworkLocationMethod"), 0);
        // Differs from each root in the table, so finding the case's root afterwards proves that
        // the page wrote it.
        m_paths.SetPath(wxT("WXWIN"), wxT("/elsewhere"));
        // Made inside the loop, so each case starts with its own answers and an empty record.
        ChooserAnswerer answerer(c.answers);
        MakeWizard();
        wxWizardPage* after = nullptr;
        wxWizardPage* next = nullptr;
        // After a No, Next leaves the wizard where it is and Record sees the location page. The
        // version page's successor is asked for while the wizard still runs, whether or not that
        // page was reached.
        EXPECT_FALSE(Run(m_location, {[&] { m_location->m_rootText->SetValue(c.root); }, Next(), Record(after),
                                      [&] { next = m_version->GetNext(); }, Cancel()}));
        // The cast gives both branches the common base type; pointers to two sibling page classes
        // have no common type of their own.
        EXPECT_EQ(after, c.movesOn ? static_cast<wxWizardPage*>(m_version) : m_location);
        // The root is stored whatever the answer.
        EXPECT_EQ(m_paths.GetPath(wxT("WXWIN")), c.root);
        EXPECT_EQ(Utf8(Setting(wxT("General/DefaultFrameworkVersion"))), c.version);
        EXPECT_EQ(Number(wxT("General/FrameworkLocationMethod")), 0);
        EXPECT_EQ(next, m_compiler);
        // Fatal, because the loop below indexes the record by the number of expected questions.
        ASSERT_EQ(answerer.Asked().size(), c.questions.size());
        for (size_t i = 0; i < c.questions.size(); ++i)
        {
            EXPECT_TRUE(answerer.Asked()[i].message.Contains(c.questions[i])) << Utf8(answerer.Asked()[i].message);
            EXPECT_EQ(answerer.Asked()[i].caption, wxT("Formwrighter Setup"));
            // The mask leaves out other style bits, so the check asks only that the Yes and No
            // buttons and the question icon are there.
            EXPECT_EQ(answerer.Asked()[i].style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);
        }
        if (!c.questions.empty()) {
            // Guarded because back() needs at least one question.
            EXPECT_FALSE(answerer.Asked().back().message.Contains(wxT("\\"))) << "the header's path keeps its /";
        }
        m_wizard.reset();
    }

    // Going back asks nothing but stores the page's values.
    ChooserAnswerer answerer({wxNO, wxNO});
    MakeWizard();
    wxWizardPage* after = nullptr;
    // The run starts a page earlier so that there is a page to go back to. The same root would
    // bring the "does not exist" question on Next, as the table above shows, so an empty record
    // here is down to the direction.
    EXPECT_FALSE(Run(m_first, {Next(), [&] { m_location->m_rootText->SetValue(missing); }, Back(), Record(after),
                               Cancel()}));
    EXPECT_EQ(after, m_first);
    EXPECT_TRUE(answerer.Asked().empty());
    EXPECT_EQ(m_paths.GetPath(wxT("WXWIN")), missing);
}

TEST_F(SetupWizardPagesTest, TheMethodPicksTheRadioButtonAndIsStoredBackWhenThePageIsLeft)
{
    // Must differ from the stored values in the table, -1 included, since that is tested as a
    // value of its own.
    const long kNothing = -1000;   // no method stored
    struct Case
    {
        long stored;
        int radio;   // the radio button switched on, -1 for none
        long storedBack;
        bool rootEnabled, checkEnabled;
    };
    // The method is the index of its radio button. Values such as 7 or -1 match none, so no button
    // is on, and leaving the page then stores 2, the method of the third button.
    const Case cases[] = {
        {0, 0, 0, true, false},
        {1, 1, 1, false, true},
        {2, 2, 2, false, false},
        {7, -1, 2, false, false},
        {-1, -1, 2, false, false},
        // Here the toolkit is reached through wx-config.
        {kNothing, 1, 1, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // The absent entry has to be made by deleting it, since the case before has stored a
        // method.
        if (c.stored == kNothing)
            m_manager->GetConfig()->DeleteEntry(wxT("General/FrameworkLocationMethod"));
        else
            m_manager->WriteConfigLong(wxT("General/FrameworkLocationMethod"), c.stored);
        // Stored as ticked and with a path in all cases: the page has to show both even where the
        // method leaves these controls disabled.
        m_manager->WriteConfigBool(wxT("General/UseWxConfigLocation"), true);
        m_manager->WriteConfigString(wxT("General/WxConfigLocation"), wxT("/opt/wx/bin/wx-config"));
        // A first run keeps a stored root when no install folder is found.
        m_manager->WriteConfigLong(wxT("General/SetupWizardRunLastVersion"), 0);
        m_paths.SetPath(wxT("WXWIN"), wxT("/src/wx"));
        MakeWizard();
        std::vector<bool> on;
        bool rootEnabled = false, checkEnabled = false, pathEnabled = false;
        wxString root, path;
        bool checked = false;
        EXPECT_FALSE(Run(m_location, {[&] {
                                          // The enabled states follow from update events that
                                          // normally come in idle time. Forcing them here keeps
                                          // the reads below from seeing an earlier state.
                                          m_location->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                                          // The order matters: position 0, 1 or 2 is compared with
                                          // the case's radio number below.
                                          on = {m_location->m_specificRadio->GetValue(),
                                                m_location->m_wxConfigRadio->GetValue(),
                                                m_location->m_laterRadio->GetValue()};
                                          rootEnabled = m_location->m_rootText->IsEnabled();
                                          checkEnabled = m_location->m_useWxConfigPathCheck->IsEnabled();
                                          pathEnabled = m_location->m_wxConfigPathText->IsEnabled();
                                          root = m_location->m_rootText->GetValue();
                                          checked = m_location->m_useWxConfigPathCheck->GetValue();
                                          path = m_location->m_wxConfigPathText->GetValue();
                                      },
                                      Back(), Cancel()}));
        // Stays empty if the step never ran, and the loop below would then index past the end.
        ASSERT_EQ(on.size(), 3u);
        // With radio at -1 no index matches, so all three buttons have to be off.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(on[i], i == c.radio) << i;
        EXPECT_EQ(rootEnabled, c.rootEnabled);
        EXPECT_EQ(checkEnabled, c.checkEnabled);
        // The path field needs the wx-config method and a ticked box. As the box is ticked in all
        // cases, it follows the same flag as the box.
        EXPECT_EQ(pathEnabled, c.checkEnabled);
        EXPECT_EQ(root, wxT("/src/wx"));
        EXPECT_TRUE(checked);
        EXPECT_EQ(path, wxT("/opt/wx/bin/wx-config"));
        EXPECT_EQ(Number(wxT("General/FrameworkLocationMethod")), c.storedBack);
        EXPECT_EQ(m_paths.GetPath(wxT("WXWIN")), wxT("/src/wx"));
        m_wizard.reset();
    }
}

// The pages add the variables they lack when they are made, so the table
// grows while the pages live; what the user typed still reaches it.
TEST_F(SetupWizardPagesTest, VariablesAddedWhileThePagesLiveKeepWhatTheUserTyped)
{
    // With WXWIN added, the table holds 1, 6, 17 or 32 variables before the pages are made, so it
    // grows from a different size each time.
    for (int count : {0, 5, 16, 31})
    {
        SCOPED_TRACE(count);
        wbPaths paths;
        for (int j = 0; j < count; ++j)
            paths.SetPath(wxString::Format(wxT("VAR%d"), j), wxT("/x"));
        paths.SetPath(wxT("WXWIN"), wxT("/old"));
        // Assigning replaces the variables of the round before, while m_paths keeps the address
        // that SetUp registered.
        m_paths = paths;
        // With method 2 the typed root must not hold the user on the location page, though the
        // test makes no such folder, and it still has to be stored.
        m_manager->WriteConfigLong(wxT("General/FrameworkLocationMethod"), 2);
        MakeWizard();
        // Two clicks lead from the location page past the version page to the compiler page. The
        // third leaves the compiler page, which is what stores its folders.
        EXPECT_FALSE(Run(m_location, {[&] { m_location->m_rootText->SetValue(wxT("/src/mine")); }, Next(), Next(),
                                      [&] {
                                          m_compiler->m_vcFolderText->SetValue(wxT("/vs"));
                                          m_compiler->m_bccFolderText->SetValue(wxT("/bcc"));
                                          m_compiler->m_cygwinFolderText->SetValue(wxT("/cygwin"));
                                      },
                                      Next(), Cancel()}));
        EXPECT_EQ(m_paths.GetPath(wxT("WXWIN")), wxT("/src/mine"));
        EXPECT_EQ(m_paths.GetPath(wxT("MSVCDIR")), wxT("/vs"));
        EXPECT_EQ(m_paths.GetPath(wxT("BCCDIR")), wxT("/bcc"));
        EXPECT_EQ(m_paths.GetPath(wxT("CYGWINDIR")), wxT("/cygwin"));
        m_wizard.reset();
    }
}

TEST_F(SetupWizardPagesTest, TheWxConfigMethodWithAChosenPathReachesTheMakefileOfANewGccConfiguration)
{
    // A wx-config of the user's own that leaves a trace when make runs it.
    const wxString script = m_dir.File(wxT("bin/my-wx-config"));
    const wxString trace = m_dir.File(wxT("called"));
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("bin")), 0755));
    // The script appends its arguments to the trace file and then becomes the real wx-config with
    // the same arguments, so make gets true flags while the calls stay on record. The trace path
    // is quoted for the shell.
    ASSERT_TRUE(WriteBytes(script, "#!/bin/sh\necho \"$@\" >> " + ShellQuote(Utf8(trace)) +
                                       "\nexec wx-config \"$@\"\n"));
    // Without the execute bit make could not run the script.
    ASSERT_EQ(chmod(script.fn_str(), 0755), 0);
    // Has to be set before the Browse step, which takes whatever the answerer holds at that
    // moment.
    m_answerer.m_file = script;
    // Starts from the other method and an unticked box, so the values checked after the run can
    // only come from the page.
    m_manager->WriteConfigLong(wxT("General/FrameworkLocationMethod"), 0);
    m_manager->WriteConfigBool(wxT("General/UseWxConfigLocation"), false);

    MakeWizard();
    wxWizardPage* after = nullptr;
    EXPECT_FALSE(Run(m_location, {[&] {
                                      // Setting values in code sends no click events, so the page
                                      // has to read the state of the controls itself when it is
                                      // left.
                                      m_location->m_wxConfigRadio->SetValue(true);
                                      m_location->m_useWxConfigPathCheck->SetValue(true);
                                  },
                                  Click(ID_SETUPWIZARD_LOCATION_BROWSE_WXCONFIG), Next(), Record(after), Cancel()}));
    EXPECT_EQ(after, m_version);
    ASSERT_EQ(m_answerer.m_titles.size(), 1u);
    EXPECT_EQ(m_answerer.m_titles[0], wxT("Specify a full path for wx-config"));
    // The note, once, never vetoing.
    ASSERT_EQ(m_answerer.Asked().size(), 1u);
    EXPECT_EQ(m_answerer.Asked()[0].caption, wxT("A note about wx-config"));
    EXPECT_TRUE(m_answerer.Asked()[0].message.Contains(wxT("wx-config --version")));
    EXPECT_EQ(Number(wxT("General/FrameworkLocationMethod")), 1);
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/UseWxConfigLocation"), false));
    EXPECT_EQ(Setting(wxT("General/WxConfigLocation")), script);
    // The wizard is gone before the configuration is made, so the stored settings are what links
    // the two.
    m_wizard.reset();

    // A new GCC configuration takes the settings; its makefile builds.
    wbConfigDataTemplate* gcc = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    ASSERT_NE(gcc, nullptr);
    auto* configuration = wxDynamicCast(gcc->CreateDocument(), wbConfigDataDocument);
    ASSERT_NE(configuration, nullptr);
    configuration->SetTitle(wxT("Debug"));
    // Nothing has set these two properties on the new document, so their values come from the
    // settings the wizard left.
    EXPECT_EQ(configuration->GetPropertyValue(wxT("Use wx-config")), wxT("Yes"));
    EXPECT_EQ(configuration->GetPropertyValue(wxT("Command for wx-config")), script);

    const wxString folder = m_dir.File(wxT("project"));
    ASSERT_TRUE(wxFileName::Mkdir(folder, 0755));
    std::unique_ptr<pmProject> project(new pmProject(pmGetProjectManager(), true));
    project->SetFilename(folder + wxT("/hello.fwp"));
    configuration->SetPropertyValue(wxT("Build mode"), wxT("Debug"));
    configuration->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    // The configuration is hung into the project's tree and then told its project; the test does
    // not delete it itself.
    EnsureConfigurationsRoot(project.get())->AddChild(configuration);
    configuration->SetProject(project.get());
    // The program turns a colour into text and back, so it needs wxWidgets headers to compile and
    // its libraries to link. Its one line of output shows that the flags served both.
    ASSERT_TRUE(WriteBytes(folder + wxT("/main.cpp"),
                           "#include <wx/init.h>\n#include <wx/colour.h>\n#include <cstdio>\n"
                           "int main(int argc, char** argv)\n{\n    wxInitializer init(argc, argv);\n"
                           "    std::printf(\"%s\\n\", (const char*)wxColour(\"#102030\")"
                           ".GetAsString(wxC2S_HTML_SYNTAX).utf8_str());\n    return 0;\n}\n"));
    auto* source = new pmDocument(wxT("main.cpp"));
    source->SetTypeName(wxT("source-editor-document"));
    // A name relative to the project's folder, where main.cpp was just written and where make is
    // run below.
    source->SetFilename(wxT("main.cpp"));
    project->GetRootDocument()->AddChild(source);
    ASSERT_TRUE(gcc->GenerateMakefile(project.get(), wbConfigDataDocuments{configuration}, folder + wxT("/Makefile")));
    // Error output is joined to the normal output, so a failed build shows the compiler's messages
    // in the assertion.
    const RunResult build = RunCommand("cd " + ShellQuote(Utf8(folder)) + " && make -f Makefile 2>&1");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_EQ(RunCommand(ShellQuote(Utf8(folder + wxT("/Debug/hello")))).output, "#102030\n");
    // The two options show that make ran the user's script for compiling and for linking, and not
    // the wx-config on the PATH, which would leave no trace.
    EXPECT_NE(ReadBytes(trace).find("--cxxflags"), std::string::npos) << ReadBytes(trace);
    EXPECT_NE(ReadBytes(trace).find("--libs"), std::string::npos) << ReadBytes(trace);
}

// Real input through the X server: the user clicks the second method, ticks
// the path's check box, gives the path and clicks Next.
TEST_F(SetupWizardPagesTest, AUserChoosesWxConfigWithTheMouseAndGivesItsPath)
{
    ASSERT_EQ(RunCommand("command -v xdotool").exitCode, 0) << "xdotool is needed";
    // Starts from the third method, with the box unticked and no path, so each later state has to
    // come from the input below.
    m_manager->WriteConfigLong(wxT("General/FrameworkLocationMethod"), 2);
    m_manager->WriteConfigBool(wxT("General/UseWxConfigLocation"), false);
    m_manager->WriteConfigString(wxT("General/WxConfigLocation"), wxEmptyString);
    const std::string typed = "/opt/wx/bin/wx-config";
    MakeWizard();

    // A click near the left end of a control (where a radio button or a
    // check box has its box), then the events until the condition holds.
    auto click = [](wxWindow* window) {
        // xdotool works in screen coordinates. The point lies 8 pixels from the left edge, or in
        // the middle of a narrower control: a width of 100 gives 8, a width of 10 gives 5.
        const wxRect rect = window->GetScreenRect();
        const wxPoint at(rect.x + std::min(8, rect.width / 2), rect.y + rect.height / 2);
        // The --sync option waits for the pointer to arrive before the click. Success here means
        // that the input was sent, not that the control has handled it, so callers wait for the
        // effect with until.
        return RunCommand("xdotool mousemove --sync " + std::to_string(at.x) + " " + std::to_string(at.y) +
                          " click 1").exitCode == 0;
    };
    auto until = [this](const std::function<bool()>& condition) {
        return RunEventsUntil(
            [&] {
                // Repeated on each check, because some conditions wait for a control to become
                // enabled and that state changes through update events.
                m_location->UpdateWindowUI(wxUPDATE_UI_RECURSE);
                return condition();
            },
            20000);
    };
    bool radio = false, enabled = false, checked = false, typedIn = false, movedOn = false;
    wxWizardPage* after = nullptr;
    EXPECT_FALSE(Run(m_location,
                     {[&] {
                          // A click before the page is on screen would aim at a position that is
                          // not final. A failed assertion here ends this step alone; the flags it
                          // has not set stay false and fail the checks after the run.
                          ASSERT_TRUE(until([&] { return m_location->m_wxConfigRadio->IsShownOnScreen(); }));
                          // Disabled until the check box is ticked.
                          enabled = m_location->m_wxConfigPathText->IsEnabled();
                          ASSERT_TRUE(click(m_location->m_wxConfigRadio));
                          radio = until([&] { return m_location->m_wxConfigRadio->GetValue(); });
                          // The box takes no click while it is disabled, and it is enabled only
                          // once the second method is chosen. The path field waits for the box in
                          // the same way below.
                          ASSERT_TRUE(until([&] { return m_location->m_useWxConfigPathCheck->IsEnabled(); }));
                          ASSERT_TRUE(click(m_location->m_useWxConfigPathCheck));
                          checked = until([&] { return m_location->m_useWxConfigPathCheck->GetValue(); });
                          ASSERT_TRUE(until([&] { return m_location->m_wxConfigPathText->IsEnabled(); }));
                          // Without a window manager the keyboard does not reach
                          // the window: the path is put in as a paste would.
                          m_location->m_wxConfigPathText->SetValue(wxString::FromUTF8(typed));
                          typedIn = Utf8(m_location->m_wxConfigPathText->GetValue()) == typed;
                          ASSERT_TRUE(click(m_wizard->FindWindow(wxID_FORWARD)));
                          // The step waits for the page change, so that Record, the next step,
                          // sees the page the click led to.
                          movedOn = until([&] { return m_wizard->GetCurrentPage() == m_version; });
                      },
                      Record(after), Cancel()}));
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(radio);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(typedIn);
    EXPECT_TRUE(movedOn);
    EXPECT_EQ(after, m_version);
    ASSERT_EQ(m_answerer.Asked().size(), 1u);
    EXPECT_EQ(m_answerer.Asked()[0].caption, wxT("A note about wx-config"));
    EXPECT_EQ(Number(wxT("General/FrameworkLocationMethod")), 1);
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/UseWxConfigLocation"), false));
    EXPECT_EQ(Utf8(Setting(wxT("General/WxConfigLocation"))), typed);
}

TEST_F(SetupWizardPagesTest, TheCompilerPageKeepsStoredFoldersAndFindsGccOnThePath)
{
    const RunResult gxx = RunCommand("command -v g++");
    ASSERT_EQ(gxx.exitCode, 0);
    // The folder above the bin of the g++ on the PATH: "/usr" here.
    const wxString found = wxFileName(wxString::FromUTF8(Trimmed(gxx.output))).GetPath().BeforeLast(wxT('/'));
    ASSERT_EQ(found, wxT("/usr"));

    struct Case
    {
        long lastRun;
        wxString storedMinGW;
        wxString minGW;
    };
    // On a first run the folder found on the PATH replaces a stored one. Later a stored folder
    // stays, and the found one fills in only when nothing is stored.
    const Case cases[] = {
        {0, wxT("/opt/mingw"), found},
        {0, wxString(), found},
        {521, wxT("/opt/mingw"), wxT("/opt/mingw")},
        {521, wxString(), found},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.lastRun);
        SCOPED_TRACE(Utf8(c.storedMinGW));
        m_manager->WriteConfigLong(wxT("General/SetupWizardRunLastVersion"), c.lastRun);
        // These three folders are expected back unchanged in all cases, the first runs included;
        // only MINGWDIR varies.
        m_paths.SetPath(wxT("MSVCDIR"), wxT("/vs/2019"));
        m_paths.SetPath(wxT("PLATFORMSDK"), wxT("/kits/10"));
        m_paths.SetPath(wxT("MSBUILDDIR"), wxT("/vs/2019/MSBuild/Current/Bin"));
        m_paths.SetPath(wxT("MINGWDIR"), c.storedMinGW);
        MakeWizard();
        wxString shownMinGW, shownVC;
        bool gccShown = false;
        wxWizardPage* after = nullptr;
        EXPECT_FALSE(Run(m_compiler, {[&] {
                                          shownMinGW = m_compiler->m_mingwFolderText->GetValue();
                                          shownVC = m_compiler->m_vcFolderText->GetValue();
                                          // The label is found by its text among the page's direct
                                          // children. The flag stays false when there is no such
                                          // label, so a missing label fails like a hidden one.
                                          for (wxWindow* child : m_compiler->GetChildren())
                                              if (auto* text = wxDynamicCast(child, wxStaticText))
                                                  if (text->GetLabel() == wxT("GCC"))
                                                      gccShown = text->IsShown();
                                      },
                                      Next(), Record(after), Back(), Next(), Cancel()}));
        EXPECT_EQ(after, m_last);
        EXPECT_TRUE(gccShown);
        EXPECT_EQ(shownMinGW, c.minGW);
        EXPECT_EQ(shownVC, wxT("/vs/2019"));
        EXPECT_EQ(m_paths.GetPath(wxT("MINGWDIR")), c.minGW);
        EXPECT_EQ(m_paths.GetPath(wxT("MSVCDIR")), wxT("/vs/2019"));
        EXPECT_EQ(m_paths.GetPath(wxT("PLATFORMSDK")), wxT("/kits/10"));
        EXPECT_EQ(m_paths.GetPath(wxT("MSBUILDDIR")), wxT("/vs/2019/MSBuild/Current/Bin"));
        // The fixture's answerer is shared by the cases, so an empty record also covers the rounds
        // before.
        EXPECT_TRUE(m_answerer.Asked().empty());
        m_wizard.reset();
    }
}

// Only the GCC family builds here: the compiler page offers no Windows
// compiler, and its texts speak of what this system has.
TEST_F(SetupWizardPagesTest, TheCompilerPageOffersOnlyTheCompilersOfThisSystem)
{
    MakeWizard();
    std::vector<wxString> shown;
    EXPECT_FALSE(Run(m_compiler, {[&] {
                                      // Hidden children are skipped: the page still has controls
                                      // for other compilers, and only what the user can see counts
                                      // here.
                                      for (wxWindow* child : m_compiler->GetChildren())
                                          if (child->IsShown())
                                              if (auto* text = wxDynamicCast(child, wxStaticText))
                                                  shown.push_back(text->GetLabel());
                                  },
                                  Cancel()}));
    wxString all;
    // The newline keeps the end of one label and the start of the next from forming a word that
    // the search would find.
    for (const wxString& text : shown)
        all += text + wxT("\n");
    for (const char* windowsOnly : {"Visual", "Borland", "Cygwin", "MinGW", "MSYS", "SDK", "MSBuild"})
        EXPECT_EQ(all.Find(windowsOnly), wxNOT_FOUND) << windowsOnly << "\n" << all;
    EXPECT_NE(all.Find(wxT("GCC folder")), wxNOT_FOUND) << all;
    // The field behind the "GCC folder" label is the one named for MinGW. The Visual C++ field
    // exists but is hidden, which is why other tests can still set it.
    EXPECT_TRUE(m_compiler->m_mingwFolderText->IsShown());
    EXPECT_FALSE(m_compiler->m_vcFolderText->IsShown());
}

TEST_F(SetupWizardPagesTest, TheVersionChoiceIsStoredAsNumberAndText)
{
    struct Case
    {
        int selection;
        long number;
        const char* text;
    };
    // The number is ten times the version, and the text drops a zero fraction: 71 goes with "7.1",
    // 140 with "14". No selection is stored like the first entry, 60 and "6".
    const Case cases[] = {
        {wxNOT_FOUND, 60, "6"},
        {0, 60, "6"},
        {2, 71, "7.1"},
        {8, 140, "14"},
        {11, 170, "17"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.selection);
        // Neither "10" nor -5 belongs to a case, so a value left unstored would show.
        m_defaults.SetText(wxT("VC++ version"), wxT("10"));
        m_manager->WriteConfigLong(wxT("General/VCVersionNumber"), -5);
        MakeWizard();
        EXPECT_FALSE(Run(m_compiler,
                         {[&] { m_compiler->m_compilerVersionCombo->SetSelection(c.selection); }, Next(), Cancel()}));
        EXPECT_EQ(Number(wxT("General/VCVersionNumber")), c.number);
        EXPECT_EQ(Utf8(m_defaults.GetText(wxT("VC++ version"))), c.text);
        // Without a selection the index is -1 and there is no description to compare with.
        if (c.selection >= 0)
        {
            EXPECT_EQ(Setting(wxT("General/VCVersion")), GetVCVersionDescriptions()[c.selection]);
        }
        m_wizard.reset();
    }
}

TEST_F(SetupWizardPagesTest, BrowsingTheVisualCppFolderFillsTheToolsVersionsAndTheMSBuildFolder)
{
    const wxString vs = m_dir.File(wxT("Microsoft Visual Studio/2017/Community"));
    // The two versions sort differently as text and as numbers: "14.16" comes before "14.9" as
    // text, but 9 is less than 16.
    for (const wxChar* folder : {wxT("/VC/Tools/MSVC/14.16.27023"), wxT("/VC/Tools/MSVC/14.9.1"),
                                 wxT("/MSBuild/15.0/Bin")})
        ASSERT_TRUE(wxFileName::Mkdir(vs + folder, 0755, wxPATH_MKDIR_FULL));
    m_answerer.m_folder = vs;
    // A tools version no longer on disk is still offered, after the found ones.
    m_defaults.SetText(wxT("VC++ tools version"), wxT("14.0.1"));
    // Both start empty, so the folders checked at the end have to come from the browsing.
    m_paths.SetPath(wxT("MSVCDIR"), wxString());
    m_paths.SetPath(wxT("MSBUILDDIR"), wxString());

    MakeWizard();
    wxArrayString before, after;
    wxString shown, msbuild;
    // The list is read before and after the click, to show what the chosen folder adds to the
    // stored version.
    EXPECT_FALSE(Run(m_compiler, {[&] { before = m_compiler->m_toolsVersionCombo->GetStrings(); },
                                  Click(ID_SETUPWIZARD_COMPILER_BROWSE_VC),
                                  [&] {
                                      after = m_compiler->m_toolsVersionCombo->GetStrings();
                                      shown = m_compiler->m_toolsVersionCombo->GetValue();
                                      msbuild = m_compiler->m_msbuildFolderText->GetValue();
                                  },
                                  Next(), Cancel()}));
    ASSERT_EQ(m_answerer.m_titles.size(), 1u);
    EXPECT_EQ(m_answerer.m_titles[0], wxT("Choose a path"));
    EXPECT_EQ(before, wxArrayString(1, wxT("14.0.1")));
    // Found versions come first in numeric order, then the stored one that has no folder.
    const wxString expected[] = {wxT("14.9.1"), wxT("14.16.27023"), wxT("14.0.1")};
    EXPECT_EQ(after, wxArrayString(3, expected));
    // The highest version found is selected, in place of the stored 14.0.1, and leaving the page
    // makes it the stored default.
    EXPECT_EQ(shown, wxT("14.16.27023"));
    EXPECT_EQ(msbuild, vs + wxT("/MSBuild/15.0/Bin"));
    EXPECT_EQ(m_paths.GetPath(wxT("MSVCDIR")), vs);
    EXPECT_EQ(m_paths.GetPath(wxT("MSBUILDDIR")), vs + wxT("/MSBuild/15.0/Bin"));
    EXPECT_EQ(m_defaults.GetText(wxT("VC++ tools version")), wxT("14.16.27023"));
}
}  // namespace
}  // namespace fwtest
