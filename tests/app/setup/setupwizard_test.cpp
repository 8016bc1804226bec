// The setup wizard: what a run leaves in the settings, its pages in order,
// the help of each page, the author page's fields, the notes page and its
// picture; then the designer itself, started on a display of its own,
// showing the wizard on a first start and opening it, under real input,
// from the Tasks menu and from the welcome dialog.
#include "app/designmodulefixture.h"
#include "dialogs/newprojectwizard.h"

#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "app/appmenus.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/settings/pathvariablevalidator.h"
#include "app/programrun.h"
#include "app/setup/setupwizard.h"
#include "app/setup/setupwizardcompilerpage.h"
#include "app/setup/setupwizardframeworkpages.h"
#include "base/resources/appresources.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/messages.h"
#include "model/propertystore.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// This must match the wizard's question letter for letter: the answerer recognises the question by
// it and the count below is taken with it.
const char* const kNextTimeQuestion = "Do you want to run the Setup Wizard next time Formwrighter starts?";

// Answers the questions: the wizard's own "next time" question with the
// answer given, any other (a page's) with Yes; each is kept.
class Answers : public wbMessageAnswerer
{
public:
    // Every message is recorded as "caption: text" before it is answered. Messages that are no
    // yes-or-no question get wxOK, so a plain notice does not hold up a run.
    int Answer(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        asked.push_back((caption + wxT(": ") + message).ToStdString());
        if (message == kNextTimeQuestion)
        {
            // The style is kept so that a test can check the buttons and the icon. It stays 0 as
            // long as the question has not come.
            nextTimeStyle = style;
            return nextTime;
        }
        return (style & wxYES_NO) ? wxYES : wxOK;
    }
    // Caption and text are compared together, so the question under another caption would still be
    // answered but would not count here.
    int NextTimeAsked() const
    {
        int count = 0;
        for (const std::string& each : asked)
            count += each == std::string("Formwrighter Setup Wizard: ") + kNextTimeQuestion ? 1 : 0;
        return count;
    }

    // Folder requests go into the same list as the questions, written as "message from folder", so
    // asked shows them in the order they came.
    wxString ChooseFolder(const wxString& message, const wxString& folder) override
    {
        asked.push_back((message + wxT(" from ") + folder).ToStdString());
        return chosenFolder;
    }

    int nextTime = wxNO;
    long nextTimeStyle = 0;
    // Empty until a test sets it, which is what a chooser closed with Cancel returns.
    wxString chosenFolder;
    std::vector<std::string> asked;
};

class SetupWizardTest : public fwtest::DesignModuleTest
{
protected:
    // The fixture is given the application's own project manager, so settings and commands go
    // through the class the designer uses.
    pmProjectManager* MakeManager() override { return new wbProjectManager; }

    // Several things set here outlive a single test: the wizard's resources and the message
    // answerer are global, and TearDown undoes both. The base set-up must run first because it
    // provides m_manager.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_manager->SetAppName(wxT("Formwrighter"));
        // The real archive next to the built program is opened, so pictures and notes are those
        // the designer shows. A test for a missing archive swaps in another object.
        m_resources.Init(fwtest::BinaryDir(), wbRESOURCE_ARCHIVE_NAME);
        wbGettingStartedWizard::SetResources(&m_resources);
        // The answerer that was active is remembered and put back in TearDown, so tests after this
        // one find what they expect.
        m_previousAnswerer = SetMessageAnswerer(&m_answers);
        ASSERT_NE(wbAppModule::Find(), nullptr);
    }
    // The globals point at members of this fixture and, for the help shower, at a test's local
    // variables. They are released while the fixture still exists, before the base takes down the
    // manager and the window.
    void TearDown() override
    {
        SetMessageAnswerer(m_previousAnswerer);
        wbGettingStartedWizard::SetResources(nullptr);
        wbSetHelpShower(nullptr);
        DesignModuleTest::TearDown();
    }

    wxConfigBase& Config() { return *m_manager->GetConfig(); }
    wbPaths& Paths() { return wbGetApplicationPaths(); }

    // Presses Next on each page until the wizard ends (Finish on the last).
    static std::vector<std::function<void()>> FinishSteps(wxDialog* dialog)
    {
        std::vector<std::function<void()>> steps;
        // The wizard has five pages, so six presses are one more than needed. The IsModal check
        // turns a press after the end into nothing.
        for (int page = 0; page < 6; ++page)
            steps.push_back([dialog] {
                if (dialog->IsModal())
                    fwtest::PostButtonClick(dialog, wxID_FORWARD);
            });
        return steps;
    }
    static std::vector<std::function<void()>> CancelSteps(wxDialog* dialog)
    {
        return {[dialog] { fwtest::PostButtonClick(dialog, wxID_CANCEL); }};
    }

    wxAppResources m_resources;
    Answers m_answers;
    wbMessageAnswerer* m_previousAnswerer = nullptr;
};

// Each row sets the stored version, plays one complete run and checks four things: the return
// value, whether the question came, what is stored afterwards and whether the next start would
// show the wizard.
TEST_F(SetupWizardTest, ARunRecordsItsOutcomeAsTheTableSays)
{
    // A marker for "no entry at all", which the table must tell apart from a stored 0.
    const long none = -1;
    // A stored 0 behaves like a missing entry: cancelling asks the question, and after Yes the 0
    // stays, so the next start shows the wizard again. With 500 stored, cancelling neither asks
    // nor raises it to 521, and being non-zero it keeps the wizard from coming back at the next
    // start.
    const struct
    {
        long before;  // none: never recorded
        bool finish;
        int answer;
        long after;  // none: still not recorded
        int asked;
    } rows[] = {
        // A first run declined: No records the version, Yes records
        // nothing, so that the next start shows the wizard again.
        {none, false, wxNO, 521, 1},
        {none, false, wxYES, none, 1},
        {0, false, wxYES, 0, 1},
        // Finished: recorded, nothing asked.
        {none, true, wxNO, 521, 0},
        {500, true, wxNO, 521, 0},
        // A later run cancelled: nothing asked, nothing written.
        {521, false, wxNO, 521, 0},
        {500, false, wxNO, 500, 0},
    };
    for (const auto& row : rows)
    {
        // The entry is removed for every row, since the previous row may have left a version
        // behind.
        Config().DeleteEntry(wbSETUP_WIZARD_RUN_KEY);
        if (row.before != none)
            Config().Write(wbSETUP_WIZARD_RUN_KEY, row.before);
        // The object is reset in place. SetUp handed its address to the message code, so it must
        // not be replaced by another one.
        m_answers = Answers();
        m_answers.nextTime = row.answer;
        // The player takes a function that builds the steps once the dialog exists, so the choice
        // here is between two functions and not two finished lists.
        fwtest::PlayNextDialog play(row.finish ? &FinishSteps : &CancelSteps);
        EXPECT_EQ(RunSetupWizard(m_module, m_frame), row.finish) << row.before;
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_EQ(m_answers.NextTimeAsked(), row.asked) << row.before << " " << row.finish;
        // The style is worth checking only when the question came; otherwise it is still 0.
        if (row.asked)
        {
            EXPECT_EQ(m_answers.nextTimeStyle, long(wxYES_NO | wxICON_QUESTION));
        }
        // A missing entry is tested with HasEntry, because reading it with -1 as fallback could
        // not tell it from a stored -1.
        if (row.after == none)
        {
            EXPECT_FALSE(Config().HasEntry(wbSETUP_WIZARD_RUN_KEY)) << row.before << " " << row.finish;
        }
        else
        {
            EXPECT_EQ(Config().ReadLong(wbSETUP_WIZARD_RUN_KEY, -1), row.after) << row.before << " " << row.finish;
        }
        // The next start runs the wizard only while nothing is recorded.
        EXPECT_EQ(wbShouldRunSetupWizard(Config()), row.after == none || row.after == 0);
        // The wizard goes with the run.
        EXPECT_TRUE(fwtest::RunEventsUntil([] { return wbGettingStartedWizard::GetWizard() == nullptr; }, 3000));
    }
}

TEST_F(SetupWizardTest, IsOneWindowOfItsOwnTitleAndIdentifierWithItsSidePicture)
{
    // The working folder is noted before the first wizard is built and compared at the very end,
    // after wizards with and without an archive.
    const wxString folder = wxGetCwd();
    {
        // GetWizard hands out the one wizard that currently exists. The inner block ends its life,
        // and the check after the block shows that the destructor clears the pointer.
        wbGettingStartedWizard wizard(m_frame);
        EXPECT_EQ(wbGettingStartedWizard::GetWizard(), &wizard);
        EXPECT_EQ(wizard.GetTitle(), wxT("Formwrighter Setup Wizard"));
        EXPECT_EQ(wizard.GetId(), 13800);
        EXPECT_TRUE(wizard.HasExtraStyle(wxWIZARD_EX_HELPBUTTON));
        EXPECT_EQ(wizard.GetParent(), m_frame);
        ASSERT_TRUE(wizard.GetBitmap().IsOk());
        EXPECT_EQ(wizard.GetBitmapPlacement(), int(wxScrollingWizard::PlaceCentreVertical));
        EXPECT_FALSE(wizard.GetBitmapResource(wxT("gettingstartedwizard.png")).IsOk());
    }
    EXPECT_EQ(wbGettingStartedWizard::GetWizard(), nullptr);
    // Without the archive there is no picture, and nothing else is missed.
    wxAppResources none;
    // The temporary folder holds no such archive, so every lookup through this object fails.
    none.Init(m_dir.Path(), wxT("none.bin"));
    wbGettingStartedWizard::SetResources(&none);
    {
        // Failed lookups may write to the log, which in a program with windows can end in a
        // message box. This silences logging until the block ends.
        wxLogNull quiet;
        wbGettingStartedWizard wizard(m_frame);
        EXPECT_FALSE(wizard.GetBitmap().IsOk());
        // Building must go through to the last page even when no resource can be read.
        EXPECT_NE(wizard.GetFinalPage(), nullptr);
    }
    // The notes are read by their full path: the working folder stays.
    EXPECT_EQ(wxGetCwd(), folder);
}

TEST_F(SetupWizardTest, PagesRunAuthorLocationVersionCompilerFinalAndBackFromTheEndGoesToTheCompilers)
{
    wbGettingStartedWizard wizard(m_frame);
    // The expected order is taken from the accessors, not from the links between the pages, so the
    // walk below is compared with something independent of it.
    const std::vector<wxWizardPage*> order = {wizard.GetAuthorPage(), wizard.GetLocationPage(),
                                              wizard.GetVersionPage(), wizard.GetCompilerPage(),
                                              wizard.GetFinalPage()};
    for (wxWizardPage* page : order)
        ASSERT_NE(page, nullptr);
    std::vector<wxWizardPage*> seen;
    wxWizardPage* afterBack = nullptr;
    // Adds the page showing at that moment. It is used as a step of its own, so the press before
    // it has been handled by then.
    auto note = [&] { seen.push_back(wizard.GetCurrentPage()); };
    // Five notes with four presses of Next between them, then one Back, a look at where it led,
    // and Cancel to leave the loop.
    fwtest::PlayInModalLoop(&wizard, {note, [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); }, note,
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); }, note,
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); }, note,
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); }, note,
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_BACKWARD); },
                                      [&] { afterBack = wizard.GetCurrentPage(); },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); }});
    // The steps above are carried out during this call. It returns false because the last one
    // cancels.
    EXPECT_FALSE(wizard.Run());
    EXPECT_EQ(seen, order);
    EXPECT_EQ(afterBack, order[3]);
    // Whatever the chain says, the final page's previous page is the
    // compiler page, and so is the page after the version page.
    EXPECT_EQ(wizard.GetFinalPage()->GetPrev(), order[3]);
    // Index 3 is the compiler page. Going forward from the version page and back from the final
    // page must both lead there, so a page put in between would fail here.
    EXPECT_EQ(wizard.GetVersionPage()->GetNext(), order[3]);
    EXPECT_EQ(wizard.GetAuthorPage()->GetPrev(), nullptr);
    EXPECT_EQ(wizard.GetFinalPage()->GetNext(), nullptr);
}

TEST_F(SetupWizardTest, HelpOnEachPageAsksForThatPagesTopicOverTheWizard)
{
    std::vector<std::string> topics;
    std::vector<wxWindow*> windows;
    // The shower records the topic and the window instead of opening help. It refers to the two
    // local vectors, which is why TearDown removes it.
    wbSetHelpShower([&](const wxString& topic, wxWindow* window) {
        topics.push_back(topic.ToStdString());
        windows.push_back(window);
        return true;
    });
    wbGettingStartedWizard wizard(m_frame);
    std::vector<std::function<void()>> steps;
    // Help is pressed on five pages and Next on the first four, since Next on the last page would
    // finish the wizard. With the closing Cancel that makes ten steps.
    for (int page = 0; page < 5; ++page)
    {
        steps.push_back([&] { fwtest::PostButtonClick(&wizard, wxID_HELP); });
        if (page < 4)
            steps.push_back([&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); });
    }
    steps.push_back([&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); });
    fwtest::PlayInModalLoop(&wizard, steps);
    wizard.Run();
    // The order of the topics also proves the order of the pages, as each topic belongs to the
    // page that was showing.
    EXPECT_EQ(topics, (std::vector<std::string>{"Setup wizard initial details page",
                                                "Setup wizard location details page",
                                                "Setup wizard wxWidgets version page",
                                                "Setup wizard compiler locations page", "Setup wizard final page"}));
    // The window passed along is the wizard itself, not the page, so that help can open over it.
    for (wxWindow* window : windows)
        EXPECT_EQ(window, &wizard);
    // A page of no known class has no topic.
    wxWizardPageSimple other(&wizard);
    // The topic comes from the page's class. An unknown page and a null pointer both give an empty
    // text, which a caller can test for without looking at the page first.
    EXPECT_EQ(wbGettingStartedWizard::GetHelpTopic(&other), wxString());
    EXPECT_EQ(wbGettingStartedWizard::GetHelpTopic(nullptr), wxString());
}

TEST_F(SetupWizardTest, TheAuthorPageStoresItsFieldsOnNextAndShowsThemAgainOnBack)
{
    const struct
    {
        const char* author;
        const char* copyright;
        const char* folder;
    } rows[] = {
        {"Ada Writer", "(c) 2026 Ada Writer", "/home/ada/projects"},
        // Empty texts are stored as empty.
        {"", "", ""},
        {"Zoë Ångström", "© Zoë", "/srv/prosjekter med rom"},
    };
    // Known values are stored first so that the first row cannot pass on leftovers.
    Config().Write(wxT("General/ProjectUserName"), wxT("before"));
    Paths().SetPath(wxT("FWPROJECTS"), wxT("/before"));
    for (const auto& row : rows)
    {
        // A new wizard for each row, so its page is filled from what the row before stored.
        wbGettingStartedWizard wizard(m_frame);
        wbGettingStartedWizardAuthorPage* page = wizard.GetAuthorPage();
        auto* author = wxDynamicCast(page->FindWindow(wbID_SETUP_AUTHOR), wxTextCtrl);
        auto* copyright = wxDynamicCast(page->FindWindow(wbID_SETUP_COPYRIGHT), wxTextCtrl);
        auto* folder = wxDynamicCast(page->FindWindow(wbID_SETUP_PROJECTS_FOLDER), wxTextCtrl);
        // The controls are found by identifier and type. A missing one would otherwise be used as
        // a null pointer inside the steps, in the middle of the modal loop.
        ASSERT_TRUE(author && copyright && folder);
        wxString shownAuthor, shownFolder, storedAuthor, storedCopyright, storedFolder;
        wxString backAuthor, backCopyright, backFolder;
        fwtest::PlayInModalLoop(
            &wizard,
            {[&] {
                 // What the settings held when the page was first shown.
                 shownAuthor = author->GetValue();
                 shownFolder = folder->GetValue();
                 // The literals are UTF-8 bytes. Converting them explicitly keeps names such as
                 // the third row's intact whatever the locale of the test run.
                 author->SetValue(wxString::FromUTF8(row.author));
                 copyright->SetValue(wxString::FromUTF8(row.copyright));
                 folder->SetValue(wxString::FromUTF8(row.folder));
             },
             [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); },
             [&] {
                 // The fallback "?" matters for the second row: an empty text must be stored as
                 // such, and a missing entry would show up as "?".
                 storedAuthor = Config().Read(wxT("General/ProjectUserName"), wxT("?"));
                 storedCopyright = Config().Read(wxT("General/ProjectCopyright"), wxT("?"));
                 storedFolder = Paths().GetPath(wxT("FWPROJECTS"));
                 // The controls are refilled from the settings on Back.
                 author->ChangeValue(wxT("x"));
                 copyright->ChangeValue(wxT("x"));
                 folder->ChangeValue(wxT("x"));
             },
             [&] { fwtest::PostButtonClick(&wizard, wxID_BACKWARD); },
             [&] {
                 backAuthor = author->GetValue();
                 backCopyright = copyright->GetValue();
                 backFolder = folder->GetValue();
             },
             [&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); }});
        wizard.Run();
        const wxString expectedAuthor = wxString::FromUTF8(row.author);
        const wxString expectedCopyright = wxString::FromUTF8(row.copyright);
        const wxString expectedFolder = wxString::FromUTF8(row.folder);
        EXPECT_EQ(storedAuthor, expectedAuthor);
        EXPECT_EQ(storedCopyright, expectedCopyright);
        EXPECT_EQ(storedFolder, expectedFolder);
        EXPECT_EQ(backAuthor, expectedAuthor);
        EXPECT_EQ(backCopyright, expectedCopyright);
        EXPECT_EQ(backFolder, expectedFolder);
        // Looks for the x planted in the controls: it must not have found its way into the
        // settings and from there into the next row's wizard.
        EXPECT_FALSE(shownAuthor == wxT("x") || shownFolder == wxT("x"));
    }
    // The first showing read what was stored before.
    Config().Write(wxT("General/ProjectUserName"), wxT("stored"));
    Paths().SetPath(wxT("FWPROJECTS"), wxT("/stored"));
    wbGettingStartedWizard wizard(m_frame);
    wxString shownAuthor, shownFolder;
    fwtest::PlayInModalLoop(&wizard, {[&] {
                                          // The values are read in the first step, before any
                                          // button is pressed, so they show what filling the page
                                          // produced.
                                          shownAuthor = wxDynamicCast(wizard.FindWindow(wbID_SETUP_AUTHOR),
                                                                      wxTextCtrl)->GetValue();
                                          shownFolder = wxDynamicCast(wizard.FindWindow(wbID_SETUP_PROJECTS_FOLDER),
                                                                      wxTextCtrl)->GetValue();
                                      },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); }});
    wizard.Run();
    EXPECT_EQ(shownAuthor, wxT("stored"));
    EXPECT_EQ(shownFolder, wxT("/stored"));
    // Cancel transferred nothing from the page.
    EXPECT_EQ(Config().Read(wxT("General/ProjectUserName"), wxT("?")), wxT("stored"));
}

// Three moments are told apart: a chooser that was cancelled, a folder chosen but not yet stored,
// and the page left with Next.
TEST_F(SetupWizardTest, BrowseFillsTheProjectsFolderWhichIsStoredOnlyWhenThePageIsLeft)
{
    Paths().SetPath(wxT("FWPROJECTS"), wxT("/start/here"));
    wbGettingStartedWizard wizard(m_frame);
    auto* folder = wxDynamicCast(wizard.FindWindow(wbID_SETUP_PROJECTS_FOLDER), wxTextCtrl);
    ASSERT_NE(folder, nullptr);
    wxString afterCancelledBrowse, afterBrowse, storedMeanwhile;
    // chosenFolder is still empty at the first press, so the chooser counts as cancelled and the
    // text must stay. The second step then sets a folder for the next press.
    fwtest::PlayInModalLoop(&wizard, {[&] { fwtest::PostButtonClick(&wizard, wbID_SETUP_BROWSE_PROJECTS_FOLDER); },
                                      [&] {
                                          afterCancelledBrowse = folder->GetValue();
                                          m_answers.chosenFolder = m_dir.Path();
                                      },
                                      [&] { fwtest::PostButtonClick(&wizard, wbID_SETUP_BROWSE_PROJECTS_FOLDER); },
                                      [&] {
                                          afterBrowse = folder->GetValue();
                                          storedMeanwhile = Paths().GetPath(wxT("FWPROJECTS"));
                                      },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); }});
    wizard.Run();
    // Guards the index below: both presses of Browse must have reached the chooser, and further
    // messages do no harm.
    ASSERT_GE(m_answers.asked.size(), 2u);
    EXPECT_EQ(m_answers.asked[0], "Choose a default project folder from /start/here");
    EXPECT_EQ(afterCancelledBrowse, wxT("/start/here"));
    EXPECT_EQ(afterBrowse, m_dir.Path());
    // Choosing a folder changes the text box alone. The path variable follows when Next leaves the
    // page, as the last check shows, so Cancel before that would keep the old folder.
    EXPECT_EQ(storedMeanwhile, wxT("/start/here"));
    EXPECT_EQ(Paths().GetPath(wxT("FWPROJECTS")), m_dir.Path());
}

TEST_F(SetupWizardTest, TheProjectsFolderSurvivesOtherPagesAddingPathVariables)
{
    // The folder is written by name when the page is left: variables that
    // other pages add meanwhile (the table grows) do not disturb it.
    wbGettingStartedWizard wizard(m_frame);
    auto* folder = wxDynamicCast(wizard.FindWindow(wbID_SETUP_PROJECTS_FOLDER), wxTextCtrl);
    ASSERT_NE(folder, nullptr);
    fwtest::PlayInModalLoop(&wizard, {[&] {
                                          // The variables are added while the author page is
                                          // showing, after it was built. A page that had kept a
                                          // reference into the table from its construction could
                                          // then be writing to a place that has moved.
                                          for (int i = 0; i < 200; ++i)
                                              Paths().GetPathRef(wxString::Format(wxT("EXTRA%d"), i));
                                          folder->SetValue(wxT("/after/growth"));
                                      },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_FORWARD); },
                                      [&] { fwtest::PostButtonClick(&wizard, wxID_CANCEL); }});
    wizard.Run();
    EXPECT_EQ(Paths().GetPath(wxT("FWPROJECTS")), wxT("/after/growth"));
}

TEST_F(SetupWizardTest, OnAnOrdinaryDisplayTheAuthorPagesLongTextsShow)
{
    // The virtual display is 1024 pixels high; the 600-pixel case is the
    // new user's small display run (newuser_test.cpp).
    wbGettingStartedWizard wizard(m_frame);
    wbGettingStartedWizardAuthorPage* page = wizard.GetAuthorPage();
    // IsShown gives a window's own state and does not need its parents to be on screen, so the
    // wizard can be checked without running it.
    for (wxStaticText* text : {page->m_wizardText, page->m_authorText, page->m_projectsText})
    {
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->IsShown()) << text->GetLabel();
    }
    // It names the menu that holds the command.
    EXPECT_TRUE(page->m_wizardText->GetLabel().StartsWith(
        wxT("You may run this wizard again from the Tasks -> Set Up Formwrighter")))
        << page->m_wizardText->GetLabel();
}

TEST_F(SetupWizardTest, TheFinalPageShowsTheNotesWithArchiveLinksOrTheWarning)
{
    // MakePage produces the page's text without a wizard, so the markup can be checked here before
    // the window that displays it.
    const wxString page = wbGettingStartedWizardFinalPage::MakePage(&m_resources);
    EXPECT_NE(page.Find(wxT("ready to design")), wxNOT_FOUND) << page;
    // Archive members are named by the archive's full URL, and open.
    const wxString url = PathToFileURL(m_resources.GetArchivePath());
    // The opening quote is part of the search. A full URL contains the archive's name too, but not
    // directly after a quote, so this finds just the short relative form.
    EXPECT_EQ(page.Find(wxT("\"formwrighter.bin")), wxNOT_FOUND) << page;
    // In a wxWidgets file system address, "#zip:" separates the archive from the member inside it.
    const wxString picture = url + wxT("#zip:formwrighter32.png");
    EXPECT_NE(page.Find(wxT("src=\"") + picture + wxT("\"")), wxNOT_FOUND) << page;
    wxFileSystem files;
    // OpenFile hands over ownership of what it returns, so the pointer is held here. The address
    // must work as it stands, because no base folder has been set on this object.
    std::unique_ptr<wxFSFile> opened(files.OpenFile(picture));
    EXPECT_NE(opened, nullptr) << picture;

    {
        wbGettingStartedWizard wizard(m_frame);
        wxHtmlWindow* html = wizard.GetFinalPage()->m_htmlWindow;
        ASSERT_NE(html, nullptr);
        // ToText gives the text as the window parsed it, so this proves the notes were loaded into
        // the control and not merely put together.
        EXPECT_NE(html->ToText().Find(wxT("ready to design")), wxNOT_FOUND) << html->ToText();
    }

    // Without the notes: the warning page.
    wxAppResources none;
    none.Init(m_dir.Path(), wxT("none.bin"));
    wbGettingStartedWizard::SetResources(&none);
    // Silent until the end of the test, which covers the two direct calls and the wizard built
    // last.
    wxLogNull quiet;
    const wxString warning = wxT("<html><head><title>Warning</title></head><body><P>Sorry, could not find resource "
                                 "for Setup Wizard dialog<P></body></html>");
    EXPECT_EQ(wbGettingStartedWizardFinalPage::MakePage(&none), warning);
    // Having no resources set at all gives the same page as an archive without the notes, so the
    // final page needs no case of its own for it.
    EXPECT_EQ(wbGettingStartedWizardFinalPage::MakePage(nullptr), warning);
    wbGettingStartedWizard wizard(m_frame);
    EXPECT_NE(wizard.GetFinalPage()->m_htmlWindow->ToText().Find(wxT("Sorry, could not find resource for Setup "
                                                                     "Wizard dialog")),
              wxNOT_FOUND);
}

// The closing words send the author and copyright to where they are
// changed later: the new-project wizard, which offers every new project
// what the setup wizard stored.
TEST_F(SetupWizardTest, TheFinalPageSendsTheAuthorToTheWizardThatOffersIt)
{
    wxString page = wbGettingStartedWizardFinalPage::MakePage(&m_resources);
    // The notes are wrapped text, and a line break may fall inside the phrase searched for.
    // Turning breaks into blanks makes the search independent of the wrapping.
    page.Replace(wxT("\n"), wxT(" "));
    EXPECT_NE(page.Find(wxT("the author and copyright in the new-project wizard")), wxNOT_FOUND) << page;
    // The same two entries that the setup wizard's author page writes, which is the link between
    // the two wizards.
    Config().Write(wxT("General/ProjectUserName"), wxT("Ada Writer"));
    Config().Write(wxT("General/ProjectCopyright"), wxT("(c) Ada"));
    wbNewProjectWizard wizard(m_manager);
    wizard.Create(m_frame, wbID_NEW_PROJECT_WIZARD);
    // Create has already filled the fields from the settings, so they can be read without showing
    // the wizard.
    EXPECT_EQ(wizard.m_userName, wxT("Ada Writer"));
    EXPECT_EQ(wizard.m_copyright, wxT("(c) Ada"));
    wizard.Destroy();
}

TEST_F(SetupWizardTest, TheSetUpTaskOpensTheWizardOverTheMainWindow)
{
    EXPECT_NE("disabled", fwtest::CommandState(m_frame, 1862));
    wxWindow* parent = nullptr;
    wxString title;
    // The dialog is looked at from inside the player, because it is gone by the time the command
    // returns. The steps then close it.
    fwtest::PlayNextDialog play([&](wxDialog* dialog) {
        parent = dialog->GetParent();
        title = dialog->GetTitle();
        return CancelSteps(dialog);
    });
    // With a version recorded, cancelling asks nothing, which the last check confirms. Without it
    // this would be a first run and the question would come.
    Config().Write(wbSETUP_WIZARD_RUN_KEY, 521L);
    // The call comes back after the wizard has been closed, so the values noted by the player are
    // ready for the checks below.
    fwtest::SendMenuCommand(m_frame, 1862);
    EXPECT_EQ(play.Shown(), 1);
    EXPECT_EQ(title, wxT("Formwrighter Setup Wizard"));
    EXPECT_EQ(parent, m_frame);
    EXPECT_EQ(m_answers.NextTimeAsked(), 0);
}
}  // namespace

// --- the designer itself ------------------------------------------------------------------

namespace
{
// The text is placed under [General], so callers pass bare "name=value" lines. A failed assertion
// leaves this helper alone; the calling test goes on and fails at its own checks.
void WriteSettings(const fwtest::TempDir& home, const std::string& general)
{
    const wxString path = fwtest::DesignerSettingsFile(home);
    // On a fresh home the settings folder does not exist yet. The full flag also makes the missing
    // folders above it.
    ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(path, "[General]\n" + general));
}

// Waits for a visible window whose name matches; its id, or nothing.
const char* const kFindWindow =
    "find() { timeout 60 xdotool search --sync --onlyvisible --name \"$1\" 2>/dev/null | head -1; }\n"
    // The window a window is transient for, as the toolkit set it.
    "owner() { xprop -id \"$1\" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }\n"
    "dec() { printf '%d' \"$1\"; }\n";
}  // namespace

TEST(SetupWizardInTheDesigner, AFirstStartShowsItAndARecordedVersionDoesNot)
{
    {
        // A home of its own keeps the run away from the settings of whoever runs the tests. The
        // script waits for the designer to end, so it has stopped writing there before the folder
        // is removed.
        fwtest::TempDir home;
        // Nothing stored at all.
        const std::string output = fwtest::RunScriptOnOwnDisplay(
            home, std::string(kFindWindow) +
                      "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
                      "w=$(find '^Formwrighter Setup Wizard$')\n"
                      "[ -n \"$w\" ] && echo 'wizard shown'\n"
                      "kill $pid; wait $pid\n");
        EXPECT_NE(output.find("wizard shown"), std::string::npos) << output;
    }
    {
        fwtest::TempDir home;
        WriteSettings(home, "SetupWizardRunLastVersion=521\nShowWelcomeDialog=1\n");
        // The welcome dialog follows the place the wizard would take.
        const std::string output = fwtest::RunScriptOnOwnDisplay(
            home, std::string(kFindWindow) +
                      "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
                      "w=$(find '^Welcome to Formwrighter$')\n"
                      "[ -n \"$w\" ] && echo 'welcome shown'\n"
                      "xdotool search --name '^Formwrighter Setup Wizard$' >/dev/null || echo 'no wizard'\n"
                      "kill $pid; wait $pid\n");
        EXPECT_NE(output.find("welcome shown"), std::string::npos) << output;
        // The script looks for the wizard after the welcome dialog has appeared, and without
        // asking for visible windows, so a wizard created but still hidden would fail this too.
        EXPECT_NE(output.find("no wizard"), std::string::npos) << output;
    }
}

TEST(SetupWizardInTheDesigner, ABatchRunOnFreshSettingsNeitherShowsNorRecordsIt)
{
    fwtest::TempDir home;
    // The project lives apart from the home folder, so generated files and settings cannot be
    // mixed up in the checks.
    fwtest::TempDir work;
    // The project alone: the run writes its dialog's files.
    ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + wxT("/samples/hello/hello.fwp"), work.File("hello.fwp")));
    const std::string homePath = home.Path().ToStdString();
    // Both display variables are removed, so the run has nowhere to open a window, and the two
    // folder variables lead its settings into the temporary home. If something waited for an
    // answer, timeout would end the run after 60 seconds with a non-zero exit code.
    const fwtest::RunResult run = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(homePath) + " && env -u DISPLAY -u WAYLAND_DISPLAY -u FORMWRIGHTERDIR HOME=" +
        fwtest::ShellQuote(homePath) + " XDG_CONFIG_HOME=" + fwtest::ShellQuote(homePath + "/config") +
        " timeout 60 " + fwtest::ShellQuote(fwtest::DesignerPath()) + " --generate " +
        fwtest::Quote(work.File("hello.fwp")) + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The generated header proves that the run did its work and did not merely end without an
    // error.
    EXPECT_TRUE(wxFileExists(work.File("hellodialog.h"))) << run.output;
    const std::string settings = fwtest::ReadBytes(fwtest::DesignerSettingsFile(home));
    // A batch run must not use up the first start: had it recorded the version, the user's first
    // real start would come without the wizard.
    EXPECT_EQ(settings.find("SetupWizardRunLastVersion=521"), std::string::npos) << settings;
}

TEST(SetupWizardInTheDesigner, TheTasksMenuAndTheWelcomeButtonOpenItOverTheirWindowUnderRealInput)
{
    fwtest::TempDir home;
    // The recorded version keeps the wizard from coming up by itself, so the two times it appears
    // are caused by the keys.
    WriteSettings(home, "SetupWizardRunLastVersion=521\nShowWelcomeDialog=1\n");
    // The user presses "Run Setup Wizard" (Alt+W) in the welcome dialog,
    // cancels the wizard, closes the welcome dialog (Escape), then picks
    // Tasks > Set Up Formwrighter (Alt+A, the first item) in the main
    // window. Without a window manager the keys go to the window under
    // the pointer.
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home,
        std::string(kFindWindow) +
            "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
            "welcome=$(find '^Welcome to Formwrighter$')\n"
            "[ -n \"$welcome\" ] && echo 'welcome shown'\n"
            "xdotool mousemove --window \"$welcome\" 20 20; sleep 0.3\n"
            "xdotool key alt+w\n"
            "w=$(find '^Formwrighter Setup Wizard$')\n"
            "[ -n \"$w\" ] && echo 'wizard from welcome'\n"
            "[ -n \"$w\" ] && [ \"$(dec $(owner $w))\" = \"$welcome\" ] && echo 'over the welcome dialog'\n"
            "xdotool mousemove --window \"$w\" 20 20; sleep 0.3\n"
            "xdotool key Escape\n"
            "i=0; while [ $i -lt 200 ] && xdotool search --onlyvisible --name '^Formwrighter Setup Wizard$' "
            ">/dev/null; do sleep 0.05; i=$((i+1)); done\n"
            // A search that meets the wizard's window going away fails
            // with a BadWindow error: it is asked again.
            "i=0; while [ $i -lt 20 ]; do xdotool search --onlyvisible --name '^Welcome to Formwrighter$' "
            ">/dev/null 2>&1 && { echo 'welcome stays'; break; }; sleep 0.1; i=$((i+1)); done\n"
            "xdotool mousemove --window \"$welcome\" 20 20; sleep 0.3\n"
            "xdotool key Escape\n"
            "main=$(find '^Formwrighter$')\n"
            "i=0; while [ $i -lt 200 ] && xdotool search --onlyvisible --name '^Welcome to Formwrighter$' "
            ">/dev/null; do sleep 0.05; i=$((i+1)); done\n"
            "[ -n \"$main\" ] && echo 'main window'\n"
            "xdotool mousemove --window \"$main\" 300 300; sleep 0.3\n"
            "xdotool key alt+a; sleep 0.5; xdotool key Return\n"
            "w=$(find '^Formwrighter Setup Wizard$')\n"
            "[ -n \"$w\" ] && echo 'wizard from the Tasks menu'\n"
            "[ -n \"$w\" ] && [ \"$(dec $(owner $w))\" = \"$main\" ] && echo 'over the main window'\n"
            "kill $pid; wait $pid\n");
    // The script prints one line for each stage it reaches, and a missing line names the stage
    // that failed. For the two "over" stages it compares window numbers: xprop gives the owner in
    // hexadecimal and xdotool gives decimal, so dec converts before the comparison.
    for (const char* step : {"welcome shown", "wizard from welcome", "over the welcome dialog", "welcome stays",
                             "main window", "wizard from the Tasks menu", "over the main window"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
}

// A first start under a window manager, with the main window maximised as
// the last session left it: the wizard comes up in front of the main
// window, above it in the stacking order and with the keyboard focus, so
// that the user sees it and can answer it.
TEST(SetupWizardInTheDesigner, AFirstStartUnderAWindowManagerShowsItInFrontOfTheMaximisedMainWindow)
{
    fwtest::TempDir home;
    const wxString path = fwtest::DesignerSettingsFile(home);
    ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The file has no [General] part, so no wizard run is recorded and this counts as a first
    // start. The one entry brings the main window up maximised, where it could cover the wizard.
    ASSERT_TRUE(fwtest::WriteBytes(path, "[Windows]\nMainWindowStatus=1\n"));
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home,
        std::string(kFindWindow) +
            "openbox >/dev/null 2>&1 & wm=$!\n"
            "until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done\n"
            "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
            "w=$(find '^Formwrighter Setup Wizard$')\n"
            "main=$(find '^Formwrighter$')\n"
            "[ -n \"$w\" ] && [ -n \"$main\" ] && echo 'both shown'\n"
            "sleep 2\n"
            // The client windows from the bottom of the stack to its top.
            "order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\\n' | "
            "while read id; do printf '%d\\n' \"$id\"; done)\n"
            "echo \"$order\" | grep -n . | tr '\\n' ' '; echo\n"
            "pw=$(echo \"$order\" | grep -n \"^$w$\" | cut -d: -f1)\n"
            "pm=$(echo \"$order\" | grep -n \"^$main$\" | cut -d: -f1)\n"
            "[ -n \"$pw\" ] && [ -n \"$pm\" ] && [ \"$pw\" -gt \"$pm\" ] && echo 'wizard above the main window'\n"
            "[ \"$(xdotool getactivewindow 2>/dev/null)\" = \"$w\" ] && echo 'wizard has the focus'\n"
            "kill $pid; wait $pid; kill $wm\n");
    for (const char* step : {"both shown", "wizard above the main window", "wizard has the focus"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
}
