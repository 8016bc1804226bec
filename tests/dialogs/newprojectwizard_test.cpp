// The new-project wizard: what it proposes, the checks of its first page,
// the application page's class name, which pages it visits, the encodings
// it offers and the configurations it hands to the new project.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "base/encoding/encodingnames.h"
#include "base/resources/appresources.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "dialogs/newprojectwizard.h"
#include "framework/project.h"
#include "support/filesupport.h"
#include "support/uisupport.h"

#include "dialogsfixture.h"

namespace
{
// Drives the wizard's pages without showing it, except in the tests that post button clicks while
// Run is active. FillBasics writes the first page's controls, Leave takes a page through
// validation, data transfer and the page-changing event, and the tests then read the wizard's
// members and page links. MakeWizard must come before either, and since it deletes the previous
// wizard, page and control pointers taken earlier are dead after it. Questions a page asks go to a
// ScriptedAnswerer in scope. The projects folder comes from a static source, set before and
// cleared after each test.
class NewProjectWizardTest : public fwtest::DialogsTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it creates the frame and the manager that MakeWizard hands to the
        // wizard.
        DialogsTest::SetUp();
        m_projects = m_dir.File(wxT("projects"));
        ASSERT_TRUE(wxFileName::Mkdir(m_projects));
        SetProjectsFolder(m_projects);
    }
    void TearDown() override
    {
        // The wizard goes before the base tears down, because the base destroys its parent frame
        // and the manager it was built with. The pointer is null if a test failed before
        // MakeWizard, and deleting null does nothing.
        delete m_wizard;
        // The source is static and would otherwise hand this test's folder to wizards made by
        // later tests.
        wbNewProjectWizard::SetProjectsFolderSource(nullptr);
        DialogsTest::TearDown();
    }
    void SetProjectsFolder(const wxString& folder)
    {
        // Captured by value: the lambda is called when a wizard is built, long after the parameter
        // is gone.
        wbNewProjectWizard::SetProjectsFolderSource([folder] { return folder; });
    }
    wbNewProjectWizard* MakeWizard()
    {
        // Tests call this again whenever the disk, the settings or the folder source changed,
        // since the proposals are worked out while the wizard is constructed.
        delete m_wizard;
        m_wizard = new wbNewProjectWizard(m_frame, m_manager);
        return m_wizard;
    }
    template <class T>
    T* Control(wxWindow* page, int id)
    {
        // Gives null both for an id the page does not hold and for a control of another class than
        // T, so T has to match the real control.
        return wxDynamicCast(page->FindWindow(id), T);
    }
    // The user leaves the page forward (or back); false when it vetoed.
    static bool Leave(wxWizardPage* page, bool forward = true)
    {
        // The transfer runs before the event is sent, so a handler that checks the page can work
        // with data already taken out of the controls.
        if (!page->Validate() || !page->TransferDataFromWindow())
            return false;
        // Only the event is sent; the wizard does not turn to another page. That is why a loop can
        // leave the same page again and again.
        wxWizardEvent event(wxEVT_WIZARD_PAGE_CHANGING, page->GetParent()->GetId(), forward, page);
        event.SetEventObject(page);
        page->GetEventHandler()->ProcessEvent(event);
        // A notify event starts out allowed, so a page that does not veto it, or does not handle
        // it, counts as left.
        return event.IsAllowed();
    }
    // Fills the first page's controls as the user would.
    void FillBasics(const wxString& name, const wxString& folder, bool useTemplate = false,
                    const wxString& templateFile = wxEmptyString)
    {
        wxWizardPage* page = m_wizard->m_initialDetailsPage;
        // This fills the controls from the wizard's members, so it must come before the values
        // below or it would overwrite them.
        page->TransferDataToWindow();
        Control<wxTextCtrl>(page, wbID_NEW_PROJECT_NAME)->SetValue(name);
        // The folder is set after the name because a changed name moves the proposed folder along;
        // in the other order a folder equal to the proposal could still be changed by the name.
        Control<wxComboBox>(page, wbID_NEW_PROJECT_FOLDER)->SetValue(folder);
        Control<wxCheckBox>(page, wbID_NEW_PROJECT_USE_TEMPLATE)->SetValue(useTemplate);
        Control<wxComboBox>(page, wbID_NEW_PROJECT_TEMPLATE)->SetValue(templateFile);
    }

    wxString m_projects;
    wbNewProjectWizard* m_wizard = nullptr;
};

TEST_F(NewProjectWizardTest, ProposesTheFirstFreeProjectNameAndTheDefaultEncodings)
{
    fwtest::WriteBytes(m_projects + wxT("/Project1.fwp"), "x");
    // A folder of that name is taken as well: no project file can go there.
    ASSERT_TRUE(wxFileName::Mkdir(m_projects + wxT("/Project2.fwp")));
    // Number 1 is taken by a file and number 2 by a folder, so the first free name is Project3.
    MakeWizard();
    // Each new project in a folder of its own, named after it, made only
    // when the wizard's first page is passed.
    EXPECT_EQ(m_wizard->m_projectFolder, m_projects + wxT("/Project3"));
    EXPECT_EQ(m_wizard->m_projectFilename, wxT("Project3.fwp"));
    EXPECT_FALSE(wxFileName::Exists(m_projects + wxT("/Project3")));
    EXPECT_EQ(m_wizard->m_sourceEncoding, wxT("utf-8"));
    EXPECT_EQ(m_wizard->m_xrcEncoding, wxT("utf-8"));
    EXPECT_EQ(m_wizard->m_projectEncoding, wxT("utf-8"));
    EXPECT_EQ(m_wizard->m_appClassName, wxT("Application"));
    EXPECT_EQ(m_wizard->m_appImplementationFilename, wxT("app.cpp"));
    EXPECT_EQ(m_wizard->m_appHeaderFilename, wxT("app.h"));
    EXPECT_EQ(m_wizard->m_appKind, wxT("Standard"));
    EXPECT_EQ(m_wizard->m_workingMode, 0);
    EXPECT_TRUE(m_wizard->m_generateAppClass);
    EXPECT_FALSE(m_wizard->m_useTemplate);

    // The defaults for new projects and the remembered author win.
    m_services.m_defaults[wxT("Source encoding")] = wxT("utf-8");
    // This value differs from the utf-8 proposed above, so finding it in the wizard shows that the
    // table was asked.
    m_services.m_defaults[wxT("XRC encoding")] = wxT("iso-8859-15");
    m_services.m_defaults[wxT("Project copyright")] = wxT("(c) Us");
    m_manager->WriteConfigString(wxT("General/ProjectUserName"), wxT("Ann"));
    MakeWizard();
    EXPECT_EQ(m_wizard->m_sourceEncoding, wxT("utf-8"));
    EXPECT_EQ(m_wizard->m_xrcEncoding, wxT("iso-8859-15"));
    EXPECT_EQ(m_wizard->m_userName, wxT("Ann"));
    EXPECT_EQ(m_wizard->m_copyright, wxT("(c) Us"));

    // A projects folder that is missing is made; none proposes nothing.
    const wxString missing = m_dir.File(wxT("new/projects"));
    SetProjectsFolder(missing);
    // The folder made here is empty, so the numbering starts again at Project1 although the
    // earlier folder had its first two names taken.
    MakeWizard();
    EXPECT_TRUE(wxDirExists(missing));
    EXPECT_EQ(m_wizard->m_projectFilename, wxT("Project1.fwp"));
    SetProjectsFolder(wxEmptyString);
    MakeWizard();
    // With no projects folder both parts stay empty, rather than a bare file name that would point
    // into the working directory.
    EXPECT_TRUE(m_wizard->m_projectFolder.empty());
    EXPECT_TRUE(m_wizard->m_projectFilename.empty());
}

TEST_F(NewProjectWizardTest, HelpShowsTheTopicOfThePageShown)
{
    MakeWizard();
    const std::pair<wxWizardPage*, const char*> pages[] = {
        {m_wizard->m_initialDetailsPage, "Project basics page"}, {m_wizard->m_xrcPage, "XRC page"},
        {m_wizard->m_appPage, "Application page"},             {m_wizard->m_configsPage, "Configuration page"},
        {m_wizard->m_detailsPage, "Encodings page"},
    };
    for (const auto& [page, topic] : pages)
    {
        // The Help button sends the event to the page, whence it reaches
        // the wizard.
        wxWizardEvent help(wxEVT_WIZARD_HELP, m_wizard->GetId(), true, page);
        help.SetEventObject(m_wizard);
        page->GetEventHandler()->ProcessEvent(help);
        ASSERT_FALSE(m_manager->m_topics.empty());
        EXPECT_EQ(m_manager->m_topics.Last(), wxString(topic));
    }
    // One topic for each of the five pages: an event handled both by the page and by the wizard
    // would push the count above five.
    EXPECT_EQ(m_manager->m_topics.size(), 5u);
}

TEST_F(NewProjectWizardTest, TheSidePictureComesFromTheResourceArchive)
{
    MakeWizard();
    // No archive has been set yet, so the lookup has to give an invalid bitmap instead of failing.
    EXPECT_FALSE(m_wizard->GetBitmapResource(wxT("../resources/newprojectwizard.png")).IsOk());
    wxAppResources resources;
    resources.Init(fwtest::BinaryDir(), wxT("formwrighter.bin"));
    wbNewProjectWizard::SetResources(&resources);
    EXPECT_TRUE(m_wizard->GetBitmapResource(wxT("../resources/newprojectwizard.png")).IsOk());
    // The picture is found under the path given above, not by its bare file name.
    EXPECT_FALSE(m_wizard->GetBitmapResource(wxT("newprojectwizard.png")).IsOk());
    // The archive is a local object while the wizard class is given its address, so the address is
    // withdrawn before the object goes. The checks above are EXPECT, not ASSERT, so this line is
    // reached even when one fails.
    wbNewProjectWizard::SetResources(nullptr);
}

TEST_F(NewProjectWizardTest, TheBasicsPageRefusesWhatCannotBecomeAProject)
{
    fwtest::WriteBytes(m_projects + wxT("/Old.fwp"), "x");
    // The name Taken.fwp already has an extension and so leads to exactly this directory, while
    // the name Old gets .fwp added and meets the file written above.
    ASSERT_TRUE(wxFileName::Mkdir(m_projects + wxT("/Taken.fwp")));
    const wxString missing = m_projects + wxT("/later/sub");
    // The order of the rows matters. The missing folder must stay absent until the last row
    // creates it, and folderMade is the state of the disk after each row. The empty template row
    // also uses that folder, which shows that the template is checked before anyone is asked about
    // creating it.
    struct Case
    {
        const char* what;
        wxString name, folder;
        bool useTemplate;
        // Replies in the order the questions come; where the list is empty, the wxNO given to the
        // answerer stands in.
        std::vector<int> answers;
        const char* message;   // the last thing asked
        bool allowed;
        bool folderMade;
    } cases[] = {
        {"empty name", wxT(""), m_projects, false, {}, "Please enter a project name.", false, false},
        {"empty folder", wxT("Demo"), wxT(""), false, {}, "Please enter a project folder.", false, false},
        {"relative folder", wxT("Demo"), wxT("projects"), false, {}, "Please enter an absolute filename.", false,
         false},
        {"folder as path", wxT("Taken.fwp"), m_projects, false, {},
         "Sorry, this is a directory name. Please enter a filename in an existing directory.", false, false},
        {"existing file, No", wxT("Old"), m_projects, false, {wxNO}, "This filename exists. OK to overwrite?", false,
         false},
        {"existing file, Yes", wxT("Old"), m_projects, false, {wxYES}, "This filename exists. OK to overwrite?",
         true, false},
        {"empty template", wxT("Demo"), missing, true, {}, "Please enter a template filename.", false, false},
        {"No to the folder", wxT("Demo"), missing, false, {wxNO}, "The folder does not exist. OK to create it?",
         false, false},
        {"Yes to the folder", wxT("Demo"), missing + wxT("/"), false, {wxYES},
         "The folder does not exist. OK to create it?", true, true},
    };
    MakeWizard();
    for (const Case& c : cases)
    {
        fwtest::ScriptedAnswerer answerer(c.answers, wxNO);
        // Sets all four controls, so one wizard can serve every row without values left over from
        // the row before.
        FillBasics(c.name, c.folder, c.useTemplate);
        EXPECT_EQ(Leave(m_wizard->m_initialDetailsPage), c.allowed) << c.what;
        ASSERT_FALSE(answerer.Asked().empty()) << c.what;
        EXPECT_EQ(answerer.Asked().back().message, wxString(c.message)) << c.what;
        EXPECT_EQ(answerer.Asked().back().caption, wxT("New Project Wizard")) << c.what;
        EXPECT_EQ(wxDirExists(missing), c.folderMade) << c.what;
    }
    // Passing the page names the application after the project.
    EXPECT_EQ(m_wizard->m_appClassName, wxT("DemoApp"));
    // The row that overwrites Old passed the page earlier, so these names also show that passing
    // it again as Demo replaces what was derived before. The case setting is untouched here, and
    // the file names come out in lower case.
    EXPECT_EQ(m_wizard->m_appImplementationFilename, wxT("demoapp.cpp"));
    EXPECT_EQ(m_wizard->m_appHeaderFilename, wxT("demoapp.h"));
}

// Two new projects made with what the wizard proposes never share a
// folder: each gets one of its own, named after it, which follows the name
// typed until the user chooses another folder, and is made when the user
// agrees to the question of any missing folder. A folder that holds another
// project already is refused, named.
TEST_F(NewProjectWizardTest, EachNewProjectGetsAFolderOfItsOwn)
{
    MakeWizard();
    wxWizardPage* page = m_wizard->m_initialDetailsPage;
    page->TransferDataToWindow();
    auto* name = Control<wxTextCtrl>(page, wbID_NEW_PROJECT_NAME);
    auto* folder = Control<wxComboBox>(page, wbID_NEW_PROJECT_FOLDER);
    EXPECT_EQ(folder->GetValue(), m_projects + wxT("/Project1"));
    // The extension typed with the name is left out of the folder's name: Demo.fwp gives the
    // folder Demo.
    name->SetValue(wxT("Demo.fwp"));
    EXPECT_EQ(folder->GetValue(), m_projects + wxT("/Demo"));
    {
        // No leaves the page where it is and makes nothing.
        fwtest::ScriptedAnswerer answerer({}, wxNO);
        EXPECT_FALSE(Leave(page));
        ASSERT_EQ(answerer.Asked().size(), 1u);
        EXPECT_EQ(answerer.Asked()[0].message, wxT("The folder does not exist. OK to create it?"));
        EXPECT_FALSE(wxDirExists(m_projects + wxT("/Demo")));
    }
    {
        fwtest::ScriptedAnswerer answerer({wxYES}, wxNO);
        ASSERT_TRUE(Leave(page));
        ASSERT_EQ(answerer.Asked().size(), 1u);
        EXPECT_EQ(answerer.Asked()[0].message, wxT("The folder does not exist. OK to create it?"));
    }
    EXPECT_TRUE(wxDirExists(m_projects + wxT("/Demo")));
    // Passing the page made only the folder. The project file is written here by hand so that the
    // second half finds a folder already in use.
    fwtest::WriteBytes(m_projects + wxT("/Demo/Demo.fwp"), "x");

    // The next wizard proposes a folder of its own again; one the user
    // chose no longer follows the name.
    MakeWizard();
    // MakeWizard deleted the first wizard with its pages, so the page and both control pointers
    // have to be fetched again.
    page = m_wizard->m_initialDetailsPage;
    page->TransferDataToWindow();
    name = Control<wxTextCtrl>(page, wbID_NEW_PROJECT_NAME);
    folder = Control<wxComboBox>(page, wbID_NEW_PROJECT_FOLDER);
    // The folder Demo uses up no number, so Project1 is still free.
    EXPECT_EQ(folder->GetValue(), m_projects + wxT("/Project1"));
    // Setting another folder before the name counts as the user's own choice, and from then on the
    // name no longer moves it.
    folder->SetValue(m_projects + wxT("/Demo"));
    name->SetValue(wxT("Second"));
    EXPECT_EQ(folder->GetValue(), m_projects + wxT("/Demo"));
    fwtest::ScriptedAnswerer answerer({}, wxNO);
    EXPECT_FALSE(Leave(page));
    // Second.fwp itself would be free, so the refusal comes from the other project in the folder,
    // and the wizard does not go on to any further question.
    ASSERT_EQ(answerer.Asked().size(), 1u);
    EXPECT_EQ(answerer.Asked()[0].message,
              wxT("The folder ") + m_projects + wxT("/Demo holds the project ") + m_projects +
                  wxT("/Demo/Demo.fwp already: a new project there would write its makefile and other project files "
                      "over that project's. Please choose a folder of its own for the new project."));
    // The refusal must leave the first project's file as it was.
    EXPECT_EQ(fwtest::ReadBytes(m_projects + wxT("/Demo/Demo.fwp")), "x");
}

TEST_F(NewProjectWizardTest, TheApplicationNameFollowsTheProjectName)
{
    // For example, "My Project.fwp" loses its extension and its space and gains App, giving
    // MyProjectApp; without preserved case the file becomes myprojectapp.cpp. "notes.txt" loses
    // .txt and gets a capital N. Preserving case changes only the file names, not the class name.
    struct Case
    {
        const char* name;
        bool preserveCase;
        const char* className;
        const char* implementation;
    } cases[] = {
        {"Demo", false, "DemoApp", "demoapp.cpp"},
        {"Demo", true, "DemoApp", "DemoApp.cpp"},
        {"My Project.fwp", false, "MyProjectApp", "myprojectapp.cpp"},
        {"notes.txt", false, "NotesApp", "notesapp.cpp"},
    };
    MakeWizard();
    for (const Case& c : cases)
    {
        // The setting is written before the page is left, and it takes effect in the same wizard,
        // so no new one is needed for each row.
        m_manager->WriteConfigBool(wxT("General/PreserveFilenameCase"), c.preserveCase);
        fwtest::ScriptedAnswerer answerer({}, wxNO);
        // The projects folder exists and holds no project file, so none of the rows may raise a
        // question.
        FillBasics(wxString::FromUTF8(c.name), m_projects);
        ASSERT_TRUE(Leave(m_wizard->m_initialDetailsPage)) << c.name;
        EXPECT_TRUE(answerer.Asked().empty()) << c.name;
        EXPECT_EQ(m_wizard->m_appClassName, wxString(c.className)) << c.name;
        EXPECT_EQ(m_wizard->m_appImplementationFilename, wxString(c.implementation)) << c.name;
    }
    // A slash at the end of the folder is not doubled and an extension already there is kept; only
    // a name without one gets .fwp.
    EXPECT_EQ(wbNewProjectInitialDetailsPage::ComposeProjectPath(wxT("/a/b/"), wxT("notes.txt")),
              wxT("/a/b/notes.txt"));
    EXPECT_EQ(wbNewProjectInitialDetailsPage::ComposeProjectPath(wxT("/a/b"), wxT("Demo")), wxT("/a/b/Demo.fwp"));
}

TEST_F(NewProjectWizardTest, TheApplicationPageWantsACompilableClassName)
{
    struct Case
    {
        const char* name;
        // With the class switched off its name does not matter, which is why the last row's empty
        // name passes while the same name is refused when the class is wanted.
        bool generate;
        const char* message;   // empty: accepted
    } cases[] = {
        {"DemoApp", true, ""},
        {"_App2", true, ""},
        {"", true, "Please enter a class name."},
        {"2App", true, "Please enter a valid C++ class name."},
        {"My-App", true, "Please enter a valid C++ class name."},
        {"My App", true, "Please enter a valid C++ class name."},
        {"My#App", true, "Please enter a valid C++ class name."},
        {"class", true, "Please enter a valid C++ class name."},
        {"", false, ""},
    };
    MakeWizard();
    wxWizardPage* page = m_wizard->m_appPage;
    for (const Case& c : cases)
    {
        fwtest::ScriptedAnswerer answerer({}, wxOK);
        // Loads the page from the wizard first, since doing it later would undo the two values set
        // below.
        page->TransferDataToWindow();
        Control<wxCheckBox>(page, wbID_NEW_PROJECT_GENERATE_APP)->SetValue(c.generate);
        Control<wxTextCtrl>(page, wbID_NEW_PROJECT_APP_CLASS)->SetValue(c.name);
        // An empty message marks a row that must pass, so its first character is the terminating
        // zero.
        const bool refused = *c.message != 0;
        EXPECT_EQ(Leave(page), !refused) << c.name;
        if (refused)
        {
            ASSERT_EQ(answerer.Asked().size(), 1u) << c.name;
            EXPECT_EQ(answerer.Asked()[0].message, wxString(c.message)) << c.name;
        }
        // Going back checks nothing.
        EXPECT_TRUE(Leave(page, false)) << c.name;
    }
}

TEST_F(NewProjectWizardTest, XrcOnlySkipsTheApplicationPageBothWays)
{
    MakeWizard();
    wxWizardPage* xrcPage = m_wizard->m_xrcPage;
    // The mode that skips the page comes first and the others follow, so the links must be worked
    // out anew after each change instead of staying as they were first set.
    for (int mode : {2, 1, 0})
    {
        xrcPage->TransferDataToWindow();
        Control<wxChoice>(xrcPage, wbID_NEW_PROJECT_MODE)->SetSelection(mode);
        ASSERT_TRUE(Leave(xrcPage));
        EXPECT_EQ(m_wizard->m_workingMode, mode);
        // The pages are of different classes, and the casts give both branches one pointer type.
        wxWizardPage* expectedNext = mode == 2 ? static_cast<wxWizardPage*>(m_wizard->m_configsPage)
                                               : static_cast<wxWizardPage*>(m_wizard->m_appPage);
        // The links are read after Leave because the chosen mode reaches the wizard only when the
        // page's data is transferred.
        EXPECT_EQ(xrcPage->GetNext(), expectedNext) << mode;
        EXPECT_EQ(m_wizard->m_configsPage->GetPrev(), mode == 2 ? xrcPage : m_wizard->m_appPage) << mode;
    }
    EXPECT_EQ(m_wizard->m_initialDetailsPage->GetNext(), xrcPage);
    EXPECT_EQ(m_wizard->m_configsPage->GetNext(), m_wizard->m_detailsPage);
    // No next page makes this the last one, where the wizard's forward button finishes.
    EXPECT_EQ(m_wizard->m_detailsPage->GetNext(), nullptr);
}

TEST_F(NewProjectWizardTest, TheEncodingsListHoldsTheKnownNamesThenTheSystemOne)
{
    MakeWizard();
    wxArrayString expected;
    ASSERT_TRUE(GetEncodingNames(expected));
    // Fixes the number of known names, so adding or dropping one has to be matched here.
    ASSERT_EQ(expected.size(), 38u);
    expected.Add(wxT("<System>"));
    wxWizardPage* page = m_wizard->m_detailsPage;
    page->TransferDataToWindow();
    for (int id : {wbID_NEW_PROJECT_SOURCE_ENCODING, wbID_NEW_PROJECT_XRC_ENCODING, wbID_NEW_PROJECT_PROJECT_ENCODING})
    {
        auto* combo = Control<wxComboBox>(page, id);
        ASSERT_NE(combo, nullptr);
        // Whole lists are compared, so order and duplicates count as well as the names.
        EXPECT_EQ(combo->GetStrings(), expected) << id;
    }
    EXPECT_EQ(Control<wxComboBox>(page, wbID_NEW_PROJECT_SOURCE_ENCODING)->GetValue(), wxT("utf-8"));
    // An index from the expected list fits the combo box because the loop above found the two
    // lists equal.
    Control<wxComboBox>(page, wbID_NEW_PROJECT_PROJECT_ENCODING)->SetSelection(expected.Index(wxT("koi8-r")));
    ASSERT_TRUE(page->TransferDataFromWindow());
    EXPECT_EQ(m_wizard->m_projectEncoding, wxT("koi8-r"));
}

TEST_F(NewProjectWizardTest, RunningThroughThePagesWithTheButtonsVisitsEachOnce)
{
    MakeWizard();
    std::vector<wxWizardPage*> visited;
    // Records the page current at the moment the step runs. The vector is held by reference and
    // must outlive the Run call below.
    auto note = [this, &visited] { visited.push_back(m_wizard->GetCurrentPage()); };
    auto next = [this] { fwtest::PostButtonClick(m_wizard, wxID_FORWARD); };
    // Yes to making the proposed folder, the only question asked.
    fwtest::ScriptedAnswerer answerer({wxYES}, wxNO);
    // The steps are handed over before Run, which then plays them. Mode 2 leads from the XRC page
    // straight to the configurations; one step back returns to the XRC page and forward goes to
    // the configurations again, then to the encodings. The last click falls on the final page and
    // finishes the wizard, which makes Run return true.
    fwtest::PlayInModalLoop(m_wizard, {
        note,
        [this] {
            wxWizardPage* page = m_wizard->GetCurrentPage();
            Control<wxTextCtrl>(page, wbID_NEW_PROJECT_NAME)->SetValue(wxT("Skipper"));
        },
        next, note,
        [this] { Control<wxChoice>(m_wizard->GetCurrentPage(), wbID_NEW_PROJECT_MODE)->SetSelection(2); },
        next, note,
        [this] { fwtest::PostButtonClick(m_wizard, wxID_BACKWARD); }, note,
        next, note, next, note, next,
    });
    EXPECT_TRUE(m_wizard->Run());
    // The XRC and configurations pages appear twice because of the step back; the application page
    // must not appear in either direction.
    std::vector<wxWizardPage*> expected = {m_wizard->m_initialDetailsPage, m_wizard->m_xrcPage,
                                           m_wizard->m_configsPage,        m_wizard->m_xrcPage,
                                           m_wizard->m_configsPage,        m_wizard->m_detailsPage};
    EXPECT_EQ(visited, expected);
    // The name is kept as typed, without an extension; ComposeProjectPath is what adds .fwp when a
    // full path is needed.
    EXPECT_EQ(m_wizard->m_projectFilename, wxT("Skipper"));
    EXPECT_EQ(m_wizard->m_workingMode, 2);
    ASSERT_EQ(answerer.Asked().size(), 1u);
    EXPECT_EQ(answerer.Asked()[0].message, wxT("The folder does not exist. OK to create it?"));

    // Cancel reports false.
    MakeWizard();
    fwtest::PlayInModalLoop(m_wizard, {[this] { fwtest::PostButtonClick(m_wizard, wxID_CANCEL); }});
    EXPECT_FALSE(m_wizard->Run());
}

TEST_F(NewProjectWizardTest, TickedConfigurationsReachTheNewProjectOnly)
{
    MakeWizard();
    pmProject project(pmGetProjectManager(), false);
    // The number of registered kinds may be zero, so the checks below hold for both cases.
    const size_t kinds = wbConfigDataTemplate::GetTemplates().size();
    auto* list = Control<wxCheckListBox>(m_wizard->m_configsPage, wbID_NEW_PROJECT_CONFIGURATIONS);
    ASSERT_NE(list, nullptr);
    // Each kind offers two configurations, so three kinds, for instance, would give six entries.
    ASSERT_EQ(list->GetCount(), 2 * kinds);
    if (kinds > 0)
        list->Check(0);
    // Without this transfer the tick exists only in the list box and CopyConfigurationsTo would
    // have nothing to copy.
    ASSERT_TRUE(m_wizard->m_configsPage->TransferDataFromWindow());

    // Without a configurations document the project gets one, even when
    // there is nothing to copy.
    EXPECT_EQ(FindConfigurationsRoot(&project), nullptr);
    m_wizard->CopyConfigurationsTo(&project);
    wbConfigDataDocument* root = FindConfigurationsRoot(&project);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTitle(), wxT("Configurations"));
    // One entry was ticked, so exactly one child arrives; the unticked ones must stay behind.
    ASSERT_EQ(root->GetChildren().size(), kinds > 0 ? 1u : 0u);
    if (kinds > 0)
    {
        auto* copy = wxDynamicCast(root->GetChildren()[0], wbConfigDataDocument);
        ASSERT_NE(copy, nullptr);
        // The copy has to point to the new project, not to the wizard's temporary one it was made
        // from.
        EXPECT_EQ(copy->GetProject(), &project);
        EXPECT_EQ(copy->GetTitle(), list->GetString(0));
        // The wizard keeps its own.
        EXPECT_EQ(FindConfigurationsRoot(m_wizard->GetTemporaryProject())->GetChildren().size(), 1u);
    }
    // A null project must be accepted quietly; the check is simply that the test gets past this
    // call.
    m_wizard->CopyConfigurationsTo(nullptr);
}
}  // namespace

TEST_F(NewProjectWizardTest, FitsTheDisplayWithNextVisible)
{
    MakeWizard();
    // Declared outside the steps because the values are measured while the wizard runs and checked
    // after it has closed.
    wxRect workArea, wizardRect, nextRect;
    wxSize client;
    bool nextShown = false;
    fwtest::PlayInModalLoop(m_wizard, {
        [&] {
            // Measured inside the modal loop, when the wizard is on screen with its final size and
            // position.
            workArea = wxDisplay(m_wizard).GetClientArea();
            wizardRect = m_wizard->GetScreenRect();
            client = m_wizard->GetClientSize();
            wxWindow* next = m_wizard->FindWindow(wxID_FORWARD);
            nextShown = next->IsShownOnScreen();
            nextRect = next->GetRect();
        },
        [this] { fwtest::PostButtonClick(m_wizard, wxID_CANCEL); },
    });
    // The last step cancels, which ends the loop, so false is the expected result here.
    EXPECT_FALSE(m_wizard->Run());
    EXPECT_LE(wizardRect.height, workArea.height);
    EXPECT_LE(wizardRect.width, workArea.width);
    EXPECT_TRUE(nextShown);
    // GetRect is relative to the button's parent, the wizard, so its edges can be compared with
    // the client size directly; a larger value would mean a button cut off by the window's edge.
    EXPECT_LE(nextRect.GetBottom(), client.y);
    EXPECT_LE(nextRect.GetRight(), client.x);
    EXPECT_EQ(m_wizard->GetBitmapPlacement(), 0x02);
}
