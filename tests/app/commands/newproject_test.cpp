// A new project made as a user makes it: the new-project wizard filled in
// through its controls and buttons, the project it describes created, a
// dialog added through the new-window dialog, and the generated code
// compiled and run.
#include <gtest/gtest.h>

#include <wx/dir.h>

#include <map>
#include <vector>

#include "app/project/projecthooks.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "app/settings/globaldefaults.h"
#include "app/modelwiring.h"
#include "app/commands/newprojectcommand.h"
#include "app/project/projectfolders.h"
#include "build/configpermutations.h"
#include "build/configtemplate.h"
#include "dialogs/newprojectwizard.h"
#include "dialogs/newwindowdialog.h"
#include "model/designdata.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/uisupport.h"
#include "toolkit/elementdescriptions.h"

#include "app/appframefixture.h"

namespace
{
// The generated header is included here, so the program compiles only if the generator wrote a
// class MyDialog that can be built from a parent alone. The title goes to standard output, where
// the first test looks for "title My Dialog". The dialog has no parent to delete it, hence the
// explicit Destroy().
const char* const kMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    std::printf("title %s\n", (const char*)dialog->GetTitle().utf8_str());
    dialog->Destroy();
    return false;
}
)";

// Drives the real wizard against folders inside the test's own directory. SetUp() registers hooks
// that live outside the fixture and refer to its members, so TearDown() has to take back each of
// them before those members are destroyed.
class NewProjectTest : public fwtest::AppFrameProjects
{
protected:
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        // The settings file lies in the test's directory, so the author name and recent templates
        // the tests read back come from this run and not from the user's own settings.
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbRegisterModelWiring(&m_catalogue);
        m_projects = m_dir.File(wxT("projects"));
        // The lambda keeps only the fixture's address and reads m_projects when it is called. It
        // must not stay registered longer than the fixture lives.
        wbNewProjectWizard::SetProjectsFolderSource([this] { return m_projects; });
    }
    void TearDown() override
    {
        // The hooks are cleared here and not at the end of the tests, because a failed ASSERT
        // leaves a test early while TearDown() still runs.
        wbNewProjectWizard::SetProjectsFolderSource(nullptr);
        wbSetNewElementAsker(nullptr);
        AppFrameProjects::TearDown();
        // The wiring was given the address of m_catalogue. It goes after the base class has taken
        // down what it made, but still before the member itself is destroyed.
        wbUnregisterModelWiring();
    }
    template <class T>
    static T* Control(wxWizard* wizard, int id)
    {
        // Only the page now shown is searched, so a step must run while its page is up.
        // wxDynamicCast gives null for a missing id or another control type, and the callers use
        // the result unchecked: id and T have to match the page.
        return wxDynamicCast(wizard->GetCurrentPage()->FindWindow(id), T);
    }
    // Runs the wizard through its pages with the buttons, filling the
    // first page and choosing the generation mode on the second.
    bool RunWizard(wbNewProjectWizard& wizard, const wxString& name, const wxString& folder, int mode,
                   const wxString& templateFile = wxEmptyString)
    {
        // wxWizard uses wxID_FORWARD for Finish as well as for Next, so the same step turns the
        // pages and ends the wizard.
        auto next = [&wizard] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); };
        // The steps are handed over before Run() starts the modal loop in which they play. They
        // hold the parameters by reference, which works because Run() returns before this method
        // does. One click leaves the first page and four follow the mode choice, five in all; the
        // last must finish the wizard for Run() to give true.
        fwtest::PlayInModalLoop(&wizard, {
            [&] {
                Control<wxTextCtrl>(&wizard, wbID_NEW_PROJECT_NAME)->SetValue(name);
                Control<wxComboBox>(&wizard, wbID_NEW_PROJECT_FOLDER)->SetValue(folder);
                Control<wxTextCtrl>(&wizard, wbID_NEW_PROJECT_AUTHOR)->SetValue(wxT("Ann Author"));
                // An empty templateFile means no template: the box is then unticked and the field
                // below gets the empty text.
                Control<wxCheckBox>(&wizard, wbID_NEW_PROJECT_USE_TEMPLATE)->SetValue(!templateFile.empty());
                Control<wxComboBox>(&wizard, wbID_NEW_PROJECT_TEMPLATE)->SetValue(templateFile);
            },
            next,
            [&] { Control<wxChoice>(&wizard, wbID_NEW_PROJECT_MODE)->SetSelection(mode); },
            next, next, next, next,
        });
        return wizard.Run();
    }

    wbElementDescriptions m_catalogue;
    wxString m_projects;
};

TEST_F(NewProjectTest, TheWizardMakesAProjectWhoseDialogCompilesAndRuns)
{
    const wxString folder = m_dir.File(wxT("work"));
    // The folder is made when the user agrees.
    fwtest::ScriptedAnswerer answerer({wxYES}, wxNO);
    // Declared outside the block because the wizard is destroyed at its end, while the project and
    // the two file names are needed for the checks after it.
    pmProject* project = nullptr;
    wxString appSource, appHeader;
    {
        wbNewProjectWizard wizard(m_frame, m_manager);
        ASSERT_TRUE(RunWizard(wizard, wxT("Demo"), folder, 0));
        // Nobody typed this name: the wizard derives it from the project name, "Demo" giving
        // "DemoApp".
        EXPECT_EQ(wizard.m_appClassName, wxT("DemoApp"));
        appSource = wizard.m_appImplementationFilename;
        appHeader = wizard.m_appHeaderFilename;
        project = CreateProjectFromWizard(wizard, m_frame);
    }
    ASSERT_NE(project, nullptr);
    const wxString path = folder + wxT("/Demo.fwp");
    EXPECT_TRUE(wxFileExists(path));
    // The bytes are compared as they are, so the CRLF line end is part of what is checked. The
    // script exists before any save is asked for.
    EXPECT_EQ(fwtest::ReadBytes(folder + wxT("/Demo.rc")), "#include \"wx/msw/wx.rc\"\r\n");
    // The application class the makefiles list is written at the first
    // save, as the user's Save All does it.
    ASSERT_TRUE(m_manager->SaveAllProjects(true));
    // With an empty name the path below would be the folder itself, and the failure would say
    // little.
    ASSERT_FALSE(appSource.empty());
    EXPECT_NE(fwtest::ReadBytes(folder + wxT("/") + appSource).find("IMPLEMENT_APP"), std::string::npos) << appSource;
    EXPECT_TRUE(wxFileExists(folder + wxT("/") + appHeader)) << appHeader;
    for (const wxChar* name : {wxT("Windows"), wxT("Sources"), wxT("Images")})
        EXPECT_NE(FolderOf(project, name), nullptr) << name;
    // The author is also stored in the settings, apart from the project's own data checked further
    // down.
    EXPECT_EQ(m_manager->GetConfigString(wxT("General/ProjectUserName"), wxEmptyString), wxT("Ann Author"));

    // The project opens again with what the wizard was told.
    project = Reopen(project);
    // The old pointer is replaced, so what follows is read from the saved file and not from the
    // objects the wizard filled.
    ASSERT_NE(project, nullptr);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    // The stored mode is one more than the index chosen in the wizard: choice 0 gives 1 here, and
    // choice 2 gives 3 in the XRC-only test.
    EXPECT_EQ(data->m_workingMode, 1);
    EXPECT_EQ(data->m_userName, wxT("Ann Author"));
    // RunWizard() sets no encoding, so these three are the wizard's own proposals.
    EXPECT_EQ(data->m_sourceEncoding, wxT("utf-8"));
    EXPECT_EQ(data->m_xrcEncoding, wxT("utf-8"));
    EXPECT_EQ(data->m_projectEncoding, wxT("utf-8"));
    // The application element, named as the wizard was told.
    wbProxy* app = FindAppProxy(project);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetPropertyString(wbPROP_CLASS), wxT("DemoApp"));
    // The file names are the class name in lower case: "DemoApp" gives demoapp.cpp and demoapp.h.
    EXPECT_EQ(app->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME), wxT("demoapp.cpp"));
    EXPECT_EQ(app->GetPropertyString(wbPROP_HEADER_FILENAME), wxT("demoapp.h"));

    // A dialog named through the new-window dialog, as the user types it.
    wbSetNewElementAsker(&wbRunNewElementDialog);
    // Has to be in place before AddElement(), which does not return until its dialog is closed. As
    // in wxModalDialogHook, wxID_NONE gives no answer of its own and lets the dialog run, so the
    // queued steps can type the title and press OK. They copy the dialog pointer because they play
    // after this callback has returned.
    fwtest::ModalDialogAnswerer typist([](wxDialog* dialog) {
        fwtest::PlayInModalLoop(dialog, {
            [dialog] {
                wxDynamicCast(dialog->FindWindow(wbNewDialog::ID_TITLE), wxTextCtrl)->SetValue(wxT("My Dialog"));
            },
            [dialog] { fwtest::PostButtonClick(dialog, wxID_OK); },
        });
        return int(wxID_NONE);
    });
    wbProxy* made = wbDialogModule::Find()->AddElement(wbKIND_DIALOG, 0, true);
    ASSERT_NE(made, nullptr);
    // Exactly one dialog came up, so no second one, such as an error message, was met on the way.
    EXPECT_EQ(typist.Count(), 1);
    // Only the title was typed. "My Dialog" loses its space for the class name, and the file name
    // is that class name in lower case.
    EXPECT_EQ(made->GetPropertyString(wbPROP_CLASS), wxT("MyDialog"));
    EXPECT_EQ(made->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME), wxT("mydialog.cpp"));
    // The designer below is given just the path, so the new dialog has to be in the file before it
    // starts.
    ASSERT_TRUE(project->Save());

    fwtest::TempDir home;
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(path.ToStdString()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The generated header and source stay at indices 0 and 1, since the failure message below
    // prints them from there.
    std::vector<fwtest::SourceFile> files = {
        {"mydialog.h", fwtest::ReadBytes(folder + wxT("/mydialog.h"))},
        {"mydialog.cpp", fwtest::ReadBytes(folder + wxT("/mydialog.cpp"))},
        {"main.cpp", kMain},
        fwtest::TestProgramMain(),
    };
    fwtest::CompileRunResult program = fwtest::CompileAndRun(files);
    ASSERT_TRUE(program.Compiled()) << program.compile.output << files[0].contents << files[1].contents;
    EXPECT_NE(program.run.output.find("title My Dialog"), std::string::npos) << program.run.output;
}

TEST_F(NewProjectTest, XrcOnlyProjectsHaveNoResourceScript)
{
    const wxString folder = m_dir.File(wxT("xrc"));
    // The folder is made beforehand, so the wizard has no reason to ask about creating it and the
    // answerer needs no scripted yes.
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    fwtest::ScriptedAnswerer answerer({}, wxNO);
    wbNewProjectWizard wizard(m_frame, m_manager);
    ASSERT_TRUE(RunWizard(wizard, wxT("Layouts"), folder, 2));
    pmProject* project = CreateProjectFromWizard(wizard, m_frame);
    ASSERT_NE(project, nullptr);
    EXPECT_FALSE(wxFileExists(folder + wxT("/Layouts.rc")));
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_workingMode, 3);
    // Where only XRC is generated there is no application class, and so no element for one in the
    // project.
    EXPECT_EQ(FindAppProxy(project), nullptr);
    // The XRC file left blank in the wizard is named after the project.
    EXPECT_EQ(data->m_xrcFilename, wxT("Layouts.xrc"));
}

TEST_F(NewProjectTest, ATemplateIsCopiedWithItsFilesAndTakesTheWizardsAnswers)
{
    // The template: a project with a file of its own beside it, and other
    // settings than the wizard's.
    const wxString templates = m_dir.File(wxT("templates"));
    ASSERT_TRUE(wxFileName::Mkdir(templates));
    const wxString templatePath = templates + wxT("/Base.fwp");
    {
        // The block ends this answerer before the test installs its next one, and closes the
        // template before it is copied.
        fwtest::ScriptedAnswerer quiet({}, wxNO);
        pmProject* base = m_manager->NewProject(templatePath, false);
        ASSERT_NE(base, nullptr);
        wbDialogModuleClientData* data = FindDialogModuleClientData(base);
        // Each value differs from what the wizard will give: "Template Author" against "Ann
        // Author", koi8-r against utf-8, mode 2 against 1. A setting wrongly kept from the
        // template therefore shows in the checks below.
        data->m_userName = wxT("Template Author");
        data->m_sourceEncoding = wxT("koi8-r");
        data->m_workingMode = 2;
        fwtest::WriteBytes(templates + wxT("/notes.txt"), "kept");
        // The file is entered in the project and does not merely lie beside it, so the copy has a
        // listed file to bring along.
        ASSERT_TRUE(AddSourceFileDocument(base, templates + wxT("/notes.txt"), data->m_sourcesFolder, false, true));
        ASSERT_TRUE(base->Save());
        base->SetModified(false);
        base->Close();
    }
    // Twenty recent templates already; the new one goes first and the
    // oldest drops off.
    wxString recent;
    for (int i = 0; i < 20; ++i)
        recent += wxString::Format(wxT("%s/t%d.fwp;"), templates, i);
    // The loop leaves a separator after t19.fwp. Left in, it would make wxSplit() count an empty
    // entry after the twenty.
    recent.RemoveLast();
    m_manager->WriteConfigString(wxT("Templates/RecentTemplates"), recent);

    const wxString folder = m_dir.File(wxT("copy"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    fwtest::ScriptedAnswerer answerer({}, wxNO);
    wbNewProjectWizard wizard(m_frame, m_manager);
    ASSERT_TRUE(RunWizard(wizard, wxT("Copy"), folder, 0, templatePath));
    pmProject* project = CreateProjectFromWizard(wizard, m_frame);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(fwtest::ReadBytes(folder + wxT("/notes.txt")), "kept");
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_userName, wxT("Ann Author"));
    EXPECT_EQ(data->m_sourceEncoding, wxT("utf-8"));
    EXPECT_EQ(data->m_workingMode, 1);

    wxArrayString list = wxSplit(m_manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString), ';');
    // Before the run the list held t0 to t19. The new template takes place 0, t0 to t18 move to
    // places 1 to 19, and t19 is gone, so the count stays at 20 and the last entry is t18.
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0], templatePath);
    EXPECT_EQ(list[19], templates + wxT("/t18.fwp"));
    EXPECT_EQ(m_manager->GetConfigString(wxT("Templates/TemplateFilename"), wxEmptyString), templatePath);

    // A template the list knows leaves it as it is.
    const wxString before = m_manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString);
    // The entry t5 is neither moved to the front nor added twice: the whole string is compared,
    // order included.
    AddRecentTemplate(templates + wxT("/t5.fwp"));
    EXPECT_EQ(m_manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString), before);
}

// Two projects made one after the other with all the wizard proposes get
// a folder each, named after them, made when the user agrees: the second
// writes nothing over the first one's makefile or other files.
TEST_F(NewProjectTest, TwoProjectsMadeAsTheWizardProposesKeepTheirOwnFiles)
{
    // Maps each full path to its bytes, so comparing two results shows a file added, removed or
    // changed. Without wxDIR_DIRS the search stays in the folder itself and does not enter
    // subfolders.
    auto filesOf = [](const wxString& folder) {
        std::map<wxString, std::string> files;
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        for (const wxString& name : names)
            files[name] = fwtest::ReadBytes(name);
        return files;
    };
    std::vector<wxString> folders;
    std::map<wxString, std::string> first;
    fwtest::TempDir home;
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        // Yes to making the proposed folder, the only question asked.
        fwtest::ScriptedAnswerer answerer({wxYES}, wxNO);
        pmProject* project = nullptr;
        {
            // As the New Project command makes it: with the standard
            // configurations, whose makefile the first save writes.
            wbNewProjectWizard wizard(m_frame, m_manager);
            AddStandardConfigurations(wizard.GetTemporaryProject(),
                                      wbConfigDataTemplate::FindTemplate(wbPLATFORM_COMPILER_KIND));
            auto next = [&wizard] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); };
            // No step touches a control, so the project name and folder are what the wizard
            // proposes. The five clicks are those of RunWizard().
            fwtest::PlayInModalLoop(&wizard, {next, next, next, next, next});
            ASSERT_TRUE(wizard.Run());
            project = CreateProjectFromWizard(wizard, m_frame);
        }
        ASSERT_NE(project, nullptr);
        ASSERT_TRUE(m_manager->SaveAllProjects(true));
        // This has to stop the test when nothing was asked, since the next line reads entry 0.
        ASSERT_EQ(answerer.Asked().size(), 1u);
        EXPECT_EQ(answerer.Asked()[0].message, wxT("The folder does not exist. OK to create it?"));
        folders.push_back(wxPathOnly(project->GetFilename()));
        // Its makefile, as a batch run writes it.
        const fwtest::ProgramRun makefiles =
            fwtest::RunDesigner(home, "-m " + fwtest::ShellQuote(project->GetFilename().ToStdString()));
        EXPECT_EQ(0, makefiles.exitCode) << makefiles.output;
        EXPECT_TRUE(wxFileExists(folders.back() + wxT("/Makefile"))) << folders.back();
        // Taken after the batch run, so the snapshot holds the makefile as well as the files from
        // the save.
        if (round == 0)
            first = filesOf(folders.back());
    }
    // The second proposal has to step past the name the first project took: Project1, then
    // Project2.
    EXPECT_EQ(folders[0], m_projects + wxT("/Project1"));
    EXPECT_EQ(folders[1], m_projects + wxT("/Project2"));
    // The first folder is read again after the second project has been saved and its makefile
    // written, and must match the snapshot byte for byte.
    EXPECT_EQ(first, filesOf(folders[0]));
}

// The wizard's answers as a test gives them, through the command's seam.
struct WizardAnswers
{
    // The tests fill this struct by position, as in {folder, name, mode, templateFile, finished,
    // appClass}, so a new or moved field changes what their lists mean. Those left out take the
    // defaults below.
    wxString folder;
    wxString name;
    // The index of the generation mode as the wizard counts it, from 0; the project stores it plus
    // one.
    int mode = 0;
    wxString templateFile;
    bool finished = true;
    bool appClass = false;
};

// Tests the whole command and not just the wizard: an answerer sets the wizard's fields directly,
// without pages or controls, and global defaults come from a store the test owns.
class NewProjectCommandTest : public NewProjectTest
{
protected:
    void SetUp() override
    {
        NewProjectTest::SetUp();
        // The store gets its definitions before it is made the global one, so it is never in use
        // without them.
        m_store.Define();
        wbSetGlobalDefaultsStore(&m_store);
    }
    void TearDown() override
    {
        // Both hooks are cleared while m_store still exists, and before the base class takes down
        // the rest.
        wbSetNewProjectWizardAnswerer(nullptr);
        wbSetGlobalDefaultsStore(nullptr);
        NewProjectTest::TearDown();
    }
    pmProject* RunCommand(const WizardAnswers& answers)
    {
        // The answers are captured by copy: the answerer stays registered after this method
        // returns, while callers often pass a temporary.
        wbSetNewProjectWizardAnswerer([answers](wbNewProjectWizard& wizard) {
            wizard.m_projectFolder = answers.folder;
            wizard.m_projectFilename = answers.name;
            wizard.m_userName = wxT("Una User");
            wizard.m_copyright = wxT("(c) Una");
            wizard.m_workingMode = answers.mode;
            // Source and project get encodings different from each other and from the XRC's, so a
            // mix-up between the three fields would show after reopening.
            wizard.m_sourceEncoding = wxT("iso-8859-15");
            wizard.m_xrcEncoding = wxT("utf-8");
            wizard.m_projectEncoding = wxT("koi8-r");
            wizard.m_xrcFilename = wxT("all.xrc");
            wizard.m_generateAppClass = answers.appClass;
            wizard.m_appClassName = wxT("MadeApp");
            wizard.m_appHeaderFilename = wxT("madeapp.h");
            wizard.m_appImplementationFilename = wxT("madeapp.cpp");
            wizard.m_useTemplate = !answers.templateFile.empty();
            wizard.m_templateFilename = answers.templateFile;
            // Stands for how the wizard ended: false is a cancelled wizard.
            return answers.finished;
        });
        fwtest::ScriptedAnswerer quiet({}, wxNO);
        return RunNewProjectCommand(m_frame);
    }
    wbGlobalDefaults m_store;
};

TEST_F(NewProjectCommandTest, TheProjectTakesTheWizardsAnswersAndTheGlobalDefaults)
{
    // The rows show which setting wins for the target version. With both given, the global default
    // 3.2 beats the framework setting 2.8; with the default empty, 2.8 is taken. The names show
    // that ".fwp" is added when missing and not doubled when typed.
    const struct
    {
        const char* name;       // as typed in the wizard
        const char* file;       // the project file made
        int mode;
        const char* frameworkSetting;   // "General/DefaultFrameworkVersion"
        const char* targetDefault;      // "Target wxWidgets version"
        const char* target;             // what the project gets
        // The default is stored as text but the project keeps an index: the C data text gives 2,
        // the XPM text gives 1, and a text that is no choice gives 0.
        const char* imageMode;
        long imageIndex;
    } rows[] = {
        {"Plain", "Plain.fwp", 0, "2.8", "3.2", "3.2", "If not XPM, convert to C data", 2},
        {"Second.fwp", "Second.fwp", 1, "2.8", "", "2.8", "If not XPM, convert to XPM", 1},
        // Neither set: the project's own default stays.
        {"Xrc", "Xrc.fwp", 2, "", "", "<Any>", "not a choice", 0},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        const wxString folder = m_dir.File(wxString(wxT("made-")) + row.name);
        ASSERT_TRUE(wxFileName::Mkdir(folder));
        // The settings last from one row to the next, so each row writes all its values; the empty
        // ones in the last row clear what the row before left.
        m_manager->WriteConfigString(wxT("General/DefaultFrameworkVersion"), row.frameworkSetting);
        m_store.SetText(wxT("Target wxWidgets version"), row.targetDefault);
        m_store.SetText(wxT("Image mode"), row.imageMode);
        m_store.SetBool(wxT("Translate strings"), false);
        m_store.SetBool(wxT("Use enums for identifiers"), true);
        m_store.SetText(wxT("External symbol filenames"), wxT("symbols.h"));

        // The folder as typed, with its separator at the end.
        // The C++ projects with the application class the wizard offers.
        const bool appClass = row.mode != 2;
        pmProject* project = RunCommand({folder + wxT("/"), row.name, row.mode, wxString(), true, appClass});
        ASSERT_NE(project, nullptr);
        // Just made, it is saved whole: nothing is left to save before the
        // user's first edit.
        EXPECT_FALSE(project->IsModified());
        // The class's source is there as soon as the command returns, whereas the first test calls
        // SaveAllProjects() before looking for it.
        EXPECT_EQ(wxFileExists(folder + wxT("/madeapp.cpp")), appClass);
        const wxString path = folder + wxT("/") + row.file;
        // Compared as file names and not as text, so another spelling of the same path still
        // passes.
        EXPECT_TRUE(wxFileName(project->GetFilename()).SameAs(wxFileName(path))) << project->GetFilename();
        EXPECT_TRUE(wxFileExists(path));
        // "Save as XML" is on by default.
        EXPECT_EQ(fwtest::ReadBytes(path).rfind("<?xml", 0), 0u);
        EXPECT_EQ(m_manager->GetConfigString(wxT("General/ProjectUserName"), wxEmptyString), wxT("Una User"));
        EXPECT_EQ(m_manager->GetConfigString(wxT("General/ProjectCopyright"), wxEmptyString), wxT("(c) Una"));

        project = Reopen(project);
        ASSERT_NE(project, nullptr);
        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->m_workingMode, row.mode + 1);
        EXPECT_EQ(data->m_userName, wxT("Una User"));
        EXPECT_EQ(data->m_copyrightString, wxT("(c) Una"));
        EXPECT_EQ(data->m_xrcFilename, wxT("all.xrc"));
        EXPECT_EQ(data->m_sourceEncoding, wxT("iso-8859-15"));
        EXPECT_EQ(data->m_xrcEncoding, wxT("utf-8"));
        EXPECT_EQ(data->m_projectEncoding, wxT("koi8-r"));
        EXPECT_EQ(data->m_targetWxVersion, row.target);
        EXPECT_EQ(data->m_imageMode, row.imageIndex);
        EXPECT_FALSE(data->m_translateStrings);
        EXPECT_TRUE(data->m_useEnums);
        // Defaults left alone keep the table's values.
        EXPECT_TRUE(data->m_useHelpTextForTooltips);
        EXPECT_TRUE(data->m_makeUnicodeStrings);
        EXPECT_FALSE(data->m_useTwoStepConstruction);
        EXPECT_EQ(data->m_externalSymbolFilenames, wxT("symbols.h"));
        // Only projects that generate C++ get the resource script.
        const wxString rc = folder + wxT("/") + wxFileName(row.file).GetName() + wxT(".rc");
        EXPECT_EQ(wxFileExists(rc), row.mode != 2);
        project->SetModified(false);
        project->Close();
    }
}

TEST_F(NewProjectCommandTest, ACancelledWizardMakesNothing)
{
    const wxString folder = m_dir.File(wxT("none"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    // The answers are complete and the folder exists, so cancelling is the one reason for nothing
    // to be made.
    WizardAnswers answers{folder, wxT("Never"), 0, wxString()};
    answers.finished = false;
    EXPECT_EQ(RunCommand(answers), nullptr);
    EXPECT_FALSE(wxFileExists(folder + wxT("/Never.fwp")));
    // The answerer did set a user name, so an empty setting shows that cancelling also keeps the
    // answers out of the settings.
    EXPECT_EQ(m_manager->GetConfigString(wxT("General/ProjectUserName"), wxEmptyString), wxEmptyString);
}

TEST_F(NewProjectCommandTest, ATemplateCopyKeepsTheProjectFileItReplaces)
{
    const wxString templates = m_dir.File(wxT("templates"));
    ASSERT_TRUE(wxFileName::Mkdir(templates));
    const wxString templatePath = templates + wxT("/Start.fwp");
    {
        fwtest::ScriptedAnswerer quiet({}, wxNO);
        pmProject* base = m_manager->NewProject(templatePath, false);
        ASSERT_NE(base, nullptr);
        ASSERT_TRUE(base->Save());
        base->SetModified(false);
        base->Close();
    }
    const wxString folder = m_dir.File(wxT("work"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString path = folder + wxT("/Mine.fwp");
    // A file already lies where the copy will go. Its text is no project, so it is easily told
    // from what replaces it.
    ASSERT_TRUE(fwtest::WriteBytes(path, "the user's own project"));

    pmProject* project = RunCommand({folder, wxT("Mine"), 0, templatePath});
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(fwtest::ReadBytes(folder + wxT("/Mine.bak")), "the user's own project");
    EXPECT_NE(fwtest::ReadBytes(path), "the user's own project");
    // A second copy over it keeps the first backup too.
    EXPECT_EQ(GetTemplateBackupPath(path), folder + wxT("/Mine.bak2"));

    // The same template again stays once, first in the list.
    project->SetModified(false);
    project->Close();
    // A different project name in the same folder, so this run replaces no file and only the
    // template is repeated. The setting must then be the bare path, with no second entry and no
    // separator.
    ASSERT_NE(RunCommand({m_dir.File(wxT("work")), wxT("Again"), 0, templatePath}), nullptr);
    EXPECT_EQ(m_manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString), templatePath);
}
}  // namespace
