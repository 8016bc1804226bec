// The Configurations page of the settings dialog and its two dialogs: adding
// by compiler or from a base, the standard set, edits shared by checked
// configurations, the current configuration taken on OK, and imports.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/buildandrun/addconfigurationdialog.h"
#include "app/buildandrun/configchoice.h"
#include "app/buildandrun/configeditordata.h"
#include "app/buildandrun/configurationseams.h"
#include "app/settings/configurationsettingspage.h"
#include "app/buildandrun/standardconfigurationsdialog.h"
#include "build/configdocument.h"
#include "dialogs/configinfodialog.h"
#include "dialogs/expandvariablesdialog.h"
#include "dialogs/importconfigurationsdialog.h"
#include "dialogs/newprojectwizard.h"
#include "build/configtemplate.h"
#include "editor/propertyeditorctrl.h"
#include "support/testsupport.h"
#include "support/textsupport.h"
#include "support/uisupport.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/propgrid/propgrid.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace fwtest
{
namespace
{
// Adds helpers that build configurations, drive the page through events and read back the
// project's titles. Any configuration a test needs, it adds itself.
class ConfigurationsPageTest : public DesignModuleTest
{
protected:
    void TearDown() override
    {
        // A test may have installed a function that refers to its local variables, so both hooks
        // are emptied before the rest is torn down.
        wbSetImportConfigurationsShower(nullptr);
        wbSetExpandVariablesShower(nullptr);
        DesignModuleTest::TearDown();
    }
    // A null project stands for m_project, since a default argument cannot name a member.
    // Configurations are appended, so the order of the calls is the order that Titles reports.
    wbConfigDataDocument* Add(const wxString& title, const wxString& kind = wxT("GCC"), pmProject* project = nullptr)
    {
        project = project ? project : m_project;
        auto* configuration =
            wxDynamicCast(wbConfigDataTemplate::FindTemplate(kind)->CreateDocument(), wbConfigDataDocument);
        configuration->SetTitle(title);
        EnsureConfigurationsRoot(project)->AddChild(configuration);
        configuration->SetProject(project);
        return configuration;
    }
    // Passes no project, which leaves the page to work on the current one. Tests that open a
    // second project therefore check that m_project is current again before they call this.
    wbConfigurationSettingsPage* MakePage(int mode = wbConfigurationSettingsPage::MODE_FULL)
    {
        return new wbConfigurationSettingsPage(mode, nullptr, m_frame);
    }
    // Setting the selection from code sends no event in wxWidgets, so the page would not notice
    // it. The event is sent by hand through the list's handler and travels up to the page.
    void Select(wbConfigurationSettingsPage* page, const wxString& title)
    {
        page->GetList()->SetStringSelection(title);
        wxCommandEvent event(wxEVT_LISTBOX, wbConfigurationSettingsPage::ID_LIST);
        event.SetEventObject(page->GetList());
        page->GetList()->GetEventHandler()->ProcessEvent(event);
    }
    // Returns when the handler is done. If the handler opens a modal dialog, that is after the
    // dialog has closed, so whatever answers the dialog must be in place before the call.
    void Click(wxWindow* window, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(window->FindWindow(id));
        window->GetEventHandler()->ProcessEvent(click);
    }
    // Reads the project's documents, not the page's list, and keeps their order. A replaced
    // configuration can therefore show up at a different place in the result.
    wxString Titles()
    {
        std::vector<wbConfigDataDocument*> list;
        GetConfigDataDocuments(m_project, list);
        wxArrayString titles;
        for (wbConfigDataDocument* each : list)
            titles.Add(each->GetTitle());
        return wxJoin(titles, wxT(','));
    }
};

// Drives the dialog without showing it: controls are set directly and OK is a click event. A
// refusal shows as a recorded message together with a null GetConfiguration.
TEST_F(ConfigurationsPageTest, TheAddDialogSuggestsNamesAndRefusesTakenOnes)
{
    {
        // Without configurations there is no base.
        wbAddConfigurationDialog dialog(m_project, m_frame);
        wxStaticCast(dialog.FindWindow(wbAddConfigurationDialog::ID_BASED_ON), wxRadioButton)->SetValue(true);
        ScriptedAnswerer answers;
        Click(&dialog, wxID_OK);
        // Stops the test if nothing was asked, because the next lines index the first question.
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Please choose a base configuration."));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Add configuration"));
        EXPECT_EQ(dialog.GetConfiguration(), nullptr);
    }
    Add(wxT("GCC Debug"));
    wbAddConfigurationDialog dialog(m_project, m_frame);
    auto* name = wxStaticCast(dialog.FindWindow(wbAddConfigurationDialog::ID_NAME), wxTextCtrl);
    EXPECT_EQ(wxStaticCast(dialog.FindWindow(wbAddConfigurationDialog::ID_COMPILER), wxChoice)->GetStringSelection(),
              wxT("GCC"));
    // The debug box starts unticked, so the suggestion is the release name, which is free here.
    EXPECT_EQ(name->GetValue(), wxT("GCC Release"));
    auto* debug = wxStaticCast(dialog.FindWindow(wbAddConfigurationDialog::ID_DEBUG), wxCheckBox);
    debug->SetValue(true);
    // SetValue on a check box sends no event, and the suggested name changes in the handler of
    // this one.
    wxCommandEvent checked(wxEVT_CHECKBOX, wbAddConfigurationDialog::ID_DEBUG);
    checked.SetEventObject(debug);
    debug->GetEventHandler()->ProcessEvent(checked);
    // The suggestion follows the box even to a name that is taken; it is OK that refuses it, as
    // the next click shows.
    EXPECT_EQ(name->GetValue(), wxT("GCC Debug"));
    ScriptedAnswerer answers;
    // Two refusals in a row with one answerer: first the suggested "GCC Debug", which exists, then
    // an empty name. The messages are checked in that order.
    Click(&dialog, wxID_OK);
    name->SetValue(wxEmptyString);
    Click(&dialog, wxID_OK);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, this name is already taken. Please choose another."));
    EXPECT_EQ(answers.Asked()[1].message, wxT("Please enter a configuration name"));
    EXPECT_EQ(dialog.GetConfiguration(), nullptr);
    // About shows the compiler information of the chosen kind.
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(dialog.FindWindow(wbAddConfigurationDialog::ID_ABOUT)->IsEnabled());
    wxString heading;
    // Reads the heading while the information dialog still exists and closes it with Cancel. If
    // another dialog came up, the heading would stay empty and the StartsWith check would fail.
    ModalDialogAnswerer info([&heading](wxDialog* shown) {
        if (auto* text = wxDynamicCast(shown->FindWindow(wbConfigInfoDialog::ID_CONFIG_INFO_HEADING), wxStaticText))
            heading = text->GetLabel();
        return wxID_CANCEL;
    });
    Click(&dialog, wbAddConfigurationDialog::ID_ABOUT);
    EXPECT_EQ(info.Count(), 1);
    EXPECT_TRUE(heading.StartsWith(wxT("Information about "))) << heading;
}

// Follows a new configuration from the Add dialog to the page's list, to the current configuration
// on confirmation, and at last to the saved project file.
TEST_F(ConfigurationsPageTest, AddedThroughThePageAndMadeCurrentOnOk)
{
    Add(wxT("GCC Release"));
    auto* page = MakePage();
    // Set up before the click on Add, because that click does not return until the dialog has been
    // closed by this step.
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[dialog] {
                    auto* debug = wxStaticCast(dialog->FindWindow(wbAddConfigurationDialog::ID_DEBUG), wxCheckBox);
                    debug->SetValue(true);
                    // The event makes the dialog take up the tick and suggest "GCC Debug", the
                    // name that the checks below look for.
                    wxCommandEvent checked(wxEVT_CHECKBOX, wbAddConfigurationDialog::ID_DEBUG);
                    checked.SetEventObject(debug);
                    debug->GetEventHandler()->ProcessEvent(checked);
                    PostButtonClick(dialog, wxID_OK);
                }};
    });
    Click(page, wbConfigurationSettingsPage::ID_ADD);
    EXPECT_EQ(play.Shown(), 1);
    EXPECT_EQ(Titles(), wxT("GCC Release,GCC Debug"));
    wbConfigDataDocument* added = FindConfigDataDocument(m_project, wxT("GCC Debug"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetPropertyValue(wxT("Build mode")), wxT("Debug"));
    // The page moves its selection to the configuration just added, and this selection is what the
    // confirmation makes current.
    EXPECT_EQ(page->GetSelectedConfiguration(), added);
    EXPECT_EQ(page->GetList()->GetStringSelection(), wxT("GCC Debug"));

    // Created before the confirmation, so there is a control for the page to bring into line with
    // the new current configuration.
    wxChoice* choice = AddConfigurationChoice(m_frame);
    ASSERT_TRUE(page->TransferDataFromWindow());
    EXPECT_EQ(GetCurrentConfigurationName(m_project), wxT("GCC Debug"));
    EXPECT_EQ(choice->GetStringSelection(), wxT("GCC Debug"));
    ASSERT_TRUE(m_project->Save());
    // Reads the name from the file on disk. The elements are in a namespace, hence the match by
    // local-name(). Stored strings carry their own double quotes, so these are part of the
    // expected output, and xmllint adds the line end.
    const RunResult saved = RunCommand("xmllint --xpath 'string(//*[local-name()=\"string\"][@name=\"configuration\"])' " +
                                       ShellQuote(Utf8(m_project->GetFilename())));
    EXPECT_EQ(saved.output, "\"GCC Debug\"\n");
    page->Destroy();
}

// One of the four standard titles exists beforehand. It must be kept and not doubled, so three are
// added after it and both the project and the page's list end with four.
TEST_F(ConfigurationsPageTest, TheStandardSetForMinGWAddsTheMissingThreeWithTheirModes)
{
    Add(wxT("MinGW Debug"), wxT("MinGW"));
    auto* page = MakePage();
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[dialog] {
            wxStaticCast(dialog->FindWindow(wbStandardConfigurationsDialog::ID_COMPILER), wxChoice)
                ->SetStringSelection(wxT("MinGW"));
            PostButtonClick(dialog, wxID_OK);
        }};
    });
    Click(page, wbConfigurationSettingsPage::ID_STANDARD);
    EXPECT_EQ(Titles(), wxT("MinGW Debug,MinGW Release,MinGW Unicode Debug,MinGW Unicode Release"));
    EXPECT_EQ(page->GetList()->GetCount(), 4u);
    ASSERT_TRUE(m_project->Save());
    struct Row
    {
        const char* title;
        const char* build;
        const char* unicode;
    } const rows[] = {{"MinGW Release", "Release", "ANSI"},
                      {"MinGW Unicode Debug", "Debug", "Unicode"},
                      {"MinGW Unicode Release", "Release", "Unicode"}};
    for (const Row& row : rows)
    {
        // Finds the document element whose title is the given one and returns its named string.
        // For "MinGW Release" and "Build mode" the output is "Release" with its quotes and a line
        // end. The title in the path needs inner quotes as well, because the file stores them.
        auto value = [&](const char* name) {
            // The project file's elements are in its own namespace.
            const std::string path = "string(//*[local-name()=\"document\"][*[local-name()=\"string\"][@name="
                                     "\"title\"]='\"" + std::string(row.title) + "\"']/*[local-name()=\"string\"]"
                                     "[@name=\"" + name + "\"])";
            // The path contains spaces and both kinds of quotes, so it must be quoted as a whole
            // for the shell.
            return RunCommand("xmllint --xpath " + ShellQuote(path) + " " + ShellQuote(Utf8(m_project->GetFilename())))
                .output;
        };
        EXPECT_EQ(value("Build mode"), "\"" + std::string(row.build) + "\"\n") << row.title;
        EXPECT_EQ(value("Shared mode"), "\"Static\"\n") << row.title;
        EXPECT_EQ(value("Unicode mode"), "\"" + std::string(row.unicode) + "\"\n") << row.title;
    }
    page->Destroy();
}

// Four configurations with three checked: the fourth, D, shows that an edit stays within the
// checked ones.
TEST_F(ConfigurationsPageTest, AnEditWithThreeCheckedReachesAllThreeAndMarksTheirMakefiles)
{
    std::vector<wbConfigDataDocument*> configurations = {Add(wxT("A")), Add(wxT("B")), Add(wxT("C")),
                                                         Add(wxT("D"))};
    for (wbConfigDataDocument* each : configurations)
        each->SetDirty(false);
    // Makes A the current configuration before the page is built, since the page opens with the
    // current one selected.
    m_data->m_configuration = wxT("A");
    auto* page = MakePage();
    EXPECT_EQ(page->GetSelectedConfiguration(), configurations[0]);
    auto* checks = wxStaticCast(page->GetList(), wxCheckListBox);
    for (const wxChar* title : {wxT("A"), wxT("B"), wxT("C")})
        checks->Check(checks->FindString(title));
    // Check sends no event, so the page learns of the ticks here. One event after the last tick
    // covers all three.
    wxCommandEvent toggled(wxEVT_CHECKLISTBOX, wbConfigurationSettingsPage::ID_LIST);
    toggled.SetEventObject(checks);
    checks->GetEventHandler()->ProcessEvent(toggled);
    wxPropertyGrid* grid = page->GetEditor()->GetGrid();
    wxPGProperty* row = grid->GetPropertyByName(wxT("Shared mode"));
    ASSERT_NE(row, nullptr);
    grid->ChangePropertyValue(row, wxVariant(wxT("Shared")));
    ASSERT_TRUE(page->TransferDataFromWindow());
    // Index 3 is D, which keeps "Static". The makefile check expects true for all four, D
    // included.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(configurations[i]->GetPropertyValue(wxT("Shared mode")), i < 3 ? wxT("Shared") : wxT("Static"))
            << i;
        EXPECT_TRUE(MakefileNeedsUpdate(configurations[i]));
    }
    page->Destroy();
}

// Imports three configurations into a project that already has two of the titles, so Debug and
// Release clash and Profile does not. A replacement function stands in for the import dialog, and
// the answerer supplies the file and the answers.
TEST_F(ConfigurationsPageTest, ImportsReplaceKeepBesideUnderANewTitleAndStopAtCancel)
{
    const wxString otherFile = m_dir.File(wxT("other/other.fwp"));
    pmProject* other = m_manager->NewProject(otherFile, false);
    ASSERT_NE(other, nullptr);
    // The program arguments serve as a mark: they tell an imported configuration from a local one
    // with the same title.
    for (const wxChar* title : {wxT("Debug"), wxT("Release"), wxT("Profile")})
        Add(title, wxT("GCC"), other)->SetPropertyValue(wxT("Program arguments"), wxT("imported"));
    // The import reads the file, so the other project must be saved, and it is closed so that
    // m_project becomes current again.
    ASSERT_TRUE(other->Save());
    ASSERT_TRUE(other->Close());
    ASSERT_EQ(m_manager->GetCurrentProject(), m_project);
    struct Case
    {
        const char* what;
        bool replace;
        // One answer for each clash, in the order the configurations are imported; replacing asks
        // nothing and needs none.
        std::vector<int> answers;
        // The order shows what happened. In the last case Yes removes the old Debug and the
        // imported one is appended after Release; Cancel at Release then ends the import, so
        // Profile is not reached and one imported configuration remains.
        const char* titles;
        int imported;  // configurations holding the imported value
    } const cases[] = {
        {"replace existing", true, {}, "Debug,Release,Profile", 3},
        {"No keeps the old one and the new one takes its own title", false, {wxNO, wxNO},
         "Debug,Release,Debug 2,Release 2,Profile", 3},
        {"Cancel at the second clash keeps the first", false, {wxYES, wxCANCEL}, "Release,Debug", 1},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        wbConfigDataDocument* root = EnsureConfigurationsRoot(m_project);
        // Takes the first child anew in each pass, since destroying a document removes it from the
        // list. An iterator kept across the call would be left dangling.
        while (!root->GetChildren().empty())
            root->GetChildren().front()->DestroyDocument(pmDESTROY_DOCUMENT);
        Add(wxT("Debug"));
        Add(wxT("Release"));
        // Leaves the list as it came, so all three are imported, and returns true as OK would. It
        // is installed again in each round because it refers to the current case.
        wbSetImportConfigurationsShower(
            [&](wxWindow*, std::vector<wbConfigDataDocument*>& list, bool& replace) {
                replace = each.replace;
                return true;
            });
        auto* page = MakePage();
        {
            // Answers the file prompt with the saved project; questions still go to the scripted
            // answers of the base class.
            class FileAnswer : public ScriptedAnswerer
            {
            public:
                FileAnswer(std::vector<int> answers, const wxString& file)
                    : ScriptedAnswerer(std::move(answers)), m_file(file)
                {
                }
                wxString ChooseFile(const wxString&, const wxString&, const wxString&, const wxString&) override
                {
                    return m_file;
                }
                wxString m_file;
            } chooser(each.answers, otherFile);
            Click(page, wbConfigurationSettingsPage::ID_IMPORT);
            // Equal counts mean that the scripted answers were all used and that no further
            // question came up.
            EXPECT_EQ(chooser.Asked().size(), each.answers.size());
        }
        EXPECT_EQ(Titles(), each.titles);
        std::vector<wbConfigDataDocument*> list;
        GetConfigDataDocuments(m_project, list);
        // Counts the marked configurations, because titles alone cannot tell a replaced "Debug"
        // from the old one.
        int imported = 0;
        for (wbConfigDataDocument* configuration : list)
            if (configuration->GetPropertyValue(wxT("Program arguments")) == wxT("imported"))
                ++imported;
        EXPECT_EQ(imported, each.imported);
        page->Destroy();
    }
}

// Uses the real dialog with a setting whose raw text is %AUTO%. The result is checked in the
// page's data; the page is not confirmed, so the next round finds %AUTO% again.
TEST_F(ConfigurationsPageTest, ExpandShowsTheRawAndExpandedSettingAndOkStoresTheEditedText)
{
    Add(wxT("MinGW Debug"), wxT("MinGW"));
    // The program's module sets the dialog.
    ASSERT_TRUE(bool(wbGetExpandVariablesShower()));
    struct Case
    {
        const char* what;
        int button;
        const wxChar* typed;  // null: left as shown
        const wxChar* stored;  // null: the expansion as shown
    } const cases[] = {
        {"OK takes the expansion", wxID_OK, nullptr, nullptr},
        {"OK takes an edited text", wxID_OK, wxT("-DMYNAME=1 %AUTO%"), wxT("-DMYNAME=1 %AUTO%")},
        {"OK takes an empty text", wxID_OK, wxT(""), wxT("")},
        {"Cancel changes nothing", wxID_CANCEL, wxT("-DOTHER"), wxT("%AUTO%")},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        auto* page = MakePage();
        Select(page, wxT("MinGW Debug"));
        // Expand works on the selected setting, so its button is checked after both the
        // configuration and the property are selected and the window has updated its controls.
        ASSERT_TRUE(page->GetEditor()->SelectPropertyByName(wxT("Preprocessor flags"), false));
        page->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(page->FindWindow(wbConfigurationSettingsPage::ID_EXPAND)->IsEnabled());
        // Filled while the dialog is open and compared after it has closed, when its controls can
        // no longer be read.
        wxString name, raw, shown;
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            return {[&, dialog] {
                name = wxStaticCast(dialog->FindWindow(wbExpandVariablesDialog::ID_SETTING_NAME), wxStaticText)
                           ->GetLabel();
                raw = wxStaticCast(dialog->FindWindow(wbExpandVariablesDialog::ID_CURRENT_SETTING), wxTextCtrl)
                          ->GetValue();
                auto* expanded =
                    wxStaticCast(dialog->FindWindow(wbExpandVariablesDialog::ID_EXPANDED_SETTING), wxTextCtrl);
                // Read before any typing, so it holds the expansion itself; the first case expects
                // exactly this text to be stored.
                shown = expanded->GetValue();
                // Tests the pointer and not the length: an empty text is typed like any other and
                // clears the setting, while null leaves the field alone.
                if (each.typed)
                    expanded->SetValue(each.typed);
                PostButtonClick(dialog, each.button);
            }};
        });
        Click(page, wbConfigurationSettingsPage::ID_EXPAND);
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_EQ(name, wxT("Preprocessor flags"));
        EXPECT_EQ(raw, wxT("%AUTO%"));
        EXPECT_TRUE(shown.Contains(wxT("-D__WXMSW__"))) << shown;
        EXPECT_FALSE(shown.Contains(wxT("%AUTO%"))) << shown;
        wbProperty* property = page->GetData()->FindProperty(wxT("Preprocessor flags"));
        ASSERT_NE(property, nullptr);
        // Edited text is stored as typed: "-DMYNAME=1 %AUTO%" keeps its variable and is not
        // expanded a second time.
        EXPECT_EQ(property->GetValueAsString(), each.stored ? wxString(each.stored) : shown);
        page->Destroy();
    }
}

// Goes through the real import dialog. Just "One" clashes with the project, so a round asks at
// most one question, and the titles afterwards show which ticks were followed.
TEST_F(ConfigurationsPageTest, ImportTicksChooseTheConfigurationsAndAClashAsksUnlessReplaced)
{
    const wxString otherFile = m_dir.File(wxT("other/other.fwp"));
    pmProject* other = m_manager->NewProject(otherFile, false);
    ASSERT_NE(other, nullptr);
    for (const wxChar* title : {wxT("One"), wxT("Two"), wxT("Three")})
        Add(title, wxT("GCC"), other)->SetPropertyValue(wxT("Program arguments"), wxT("imported"));
    ASSERT_TRUE(other->Save());
    ASSERT_TRUE(other->Close());
    ASSERT_EQ(m_manager->GetCurrentProject(), m_project);
    // The program's own dialog has to be registered, since this test installs no replacement for
    // it.
    ASSERT_TRUE(bool(wbGetImportConfigurationsShower()));
    struct Case
    {
        const char* what;
        std::vector<int> presses;  // buttons pressed before the last
        int untick;                // item unticked first, or -1
        bool replace;
        int button;
        // In the first case item 1, "Two", is unticked. "One" clashes, the answer is No, and so
        // the import takes the title "One 2"; "Three" comes in unchanged.
        const char* titles;
        size_t questions;
    } const cases[] = {
        {"one unticked imports two", {}, 1, false, wxID_OK, "One,One 2,Three", 1},
        {"Clear All imports none", {wbImportConfigurationsDialog::ID_CLEAR_ALL}, -1, false, wxID_OK, "One", 0},
        {"Check All restores all",
         {wbImportConfigurationsDialog::ID_CLEAR_ALL, wbImportConfigurationsDialog::ID_CHECK_ALL}, -1, false,
         wxID_OK, "One,One 2,Two,Three", 1},
        {"Replace existing asks nothing", {}, -1, true, wxID_OK, "One,Two,Three", 0},
        {"Cancel imports nothing", {wbImportConfigurationsDialog::ID_CLEAR_ALL}, 0, false, wxID_CANCEL, "One", 0},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        wbConfigDataDocument* root = EnsureConfigurationsRoot(m_project);
        // Removes what the round before imported, as "Two" and "Three" would otherwise clash as
        // well and change the number of questions.
        while (!root->GetChildren().empty())
            root->GetChildren().front()->DestroyDocument(pmDESTROY_DOCUMENT);
        Add(wxT("One"));
        auto* page = MakePage();
        page->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_TRUE(page->FindWindow(wbConfigurationSettingsPage::ID_IMPORT)->IsEnabled());
        // Collects the titles that are ticked when the dialog opens, before the step changes
        // anything; all three are expected.
        wxArrayString listed;
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            // Builds the steps of this round: first read and set the controls, then press the
            // extra buttons, then the closing one. The ticks are set before the presses, so Clear
            // All and Check All act on them.
            std::vector<std::function<void()>> steps;
            steps.push_back([&, dialog] {
                auto* list = wxStaticCast(dialog->FindWindow(wbImportConfigurationsDialog::ID_CONFIGURATIONS),
                                          wxCheckListBox);
                for (unsigned item = 0; item < list->GetCount(); ++item)
                    if (list->IsChecked(item))
                        listed.Add(list->GetString(item));
                if (each.untick >= 0)
                    list->Check(each.untick, false);
                wxStaticCast(dialog->FindWindow(wbImportConfigurationsDialog::ID_REPLACE_EXISTING), wxCheckBox)
                    ->SetValue(each.replace);
            });
            // Copies the button id, since the loop variable is gone by the time the step runs.
            for (int press : each.presses)
                steps.push_back([dialog, press] { PostButtonClick(dialog, press); });
            steps.push_back([&, dialog] { PostButtonClick(dialog, each.button); });
            return steps;
        });
        class FileAnswer : public ScriptedAnswerer
        {
        public:
            // Has no scripted answers and falls back to No, so a clash keeps the old configuration
            // and the imported one gets a new title.
            explicit FileAnswer(const wxString& file) : ScriptedAnswerer({}, wxNO), m_file(file) {}
            wxString ChooseFile(const wxString&, const wxString&, const wxString&, const wxString&) override
            {
                return m_file;
            }
            wxString m_file;
        } chooser(otherFile);
        Click(page, wbConfigurationSettingsPage::ID_IMPORT);
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_EQ(wxJoin(listed, wxT(',')), wxT("One,Two,Three"));
        // Must hold before the message is read, because the list of questions may be empty.
        ASSERT_EQ(chooser.Asked().size(), each.questions);
        if (each.questions) {
            EXPECT_EQ(chooser.Asked()[0].message, wxT("Delete old configuration One?"));
        }
        EXPECT_EQ(Titles(), each.titles);
        page->Destroy();
    }
}

TEST_F(ConfigurationsPageTest, ListOnlyModeShowsAPlainListAndNoSettings)
{
    Add(wxT("GCC Debug"));
    // Gives the project explicitly, which MakePage does not do; the wizard's page works in the
    // same way on a project of its own.
    auto* page = new wbConfigurationSettingsPage(wbConfigurationSettingsPage::MODE_LIST_ONLY, m_project, m_frame,
                                                 4000);
    // A check list box is also a list box in wxWidgets, so the next cast alone would not prove
    // that the list is plain.
    EXPECT_EQ(wxDynamicCast(page->GetList(), wxCheckListBox), nullptr);
    EXPECT_NE(wxDynamicCast(page->GetList(), wxListBox), nullptr);
    EXPECT_EQ(page->GetList()->GetCount(), 1u);
    // The editor is still created in this mode, just hidden, so GetEditor can be used without a
    // null check here.
    EXPECT_FALSE(page->GetEditor()->IsShown());
    // Import opens its dialog for the page's project; About waits for a
    // selected configuration.
    page->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(page->FindWindow(wbConfigurationSettingsPage::ID_IMPORT)->IsEnabled());
    EXPECT_FALSE(page->FindWindow(wbConfigurationSettingsPage::ID_ABOUT)->IsEnabled());
    EXPECT_TRUE(page->FindWindow(wbConfigurationSettingsPage::ID_ADD)->IsEnabled());
    page->Destroy();
}
// Fills the wizard's page through the standard set and then copies the result to a real project,
// without running the wizard as a dialog.
TEST_F(ConfigurationsPageTest, TheNewProjectWizardListsItsConfigurationsWithThePageInListOnlyMode)
{
    wbNewProjectWizard wizard(m_frame, m_manager);
    auto* page = wxDynamicCast(wizard.m_configsPage->FindWindow(wbID_NEW_PROJECT_CONFIGURATIONS),
                               wbConfigurationSettingsPage);
    ASSERT_NE(page, nullptr);
    auto* list = wxDynamicCast(page->GetList(), wxListBox);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(wxDynamicCast(list, wxCheckListBox), nullptr);
    EXPECT_EQ(page->GetMode(), wbConfigurationSettingsPage::MODE_LIST_ONLY);
    // The page edits the wizard's temporary project, so nothing reaches m_project until the
    // configurations are copied.
    EXPECT_EQ(page->GetProject(), wizard.GetTemporaryProject());
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[dialog] {
            wxStaticCast(dialog->FindWindow(wbStandardConfigurationsDialog::ID_COMPILER), wxChoice)
                ->SetStringSelection(wxT("GCC"));
            PostButtonClick(dialog, wxID_OK);
        }};
    });
    Click(page, wbConfigurationSettingsPage::ID_STANDARD);
    // Starting from no configurations, the standard set gives all four, and the list shows them at
    // once.
    EXPECT_EQ(list->GetCount(), 4u);
    ASSERT_TRUE(wizard.m_configsPage->TransferDataFromWindow());
    // m_project has no configurations of its own in this test, so the titles checked next are
    // exactly the copied ones, in the order of the set.
    wizard.CopyConfigurationsTo(m_project);
    EXPECT_EQ(Titles(), wxT("GCC Debug,GCC Release,GCC Unicode Debug,GCC Unicode Release"));
}
}  // namespace
}  // namespace fwtest
