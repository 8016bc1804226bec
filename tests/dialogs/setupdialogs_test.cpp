// The dialogs the build settings and a build open: the expanded setting
// handed back as edited, the import list shortened to the ticked
// configurations, and the version conflict's choice; each Help asks for its
// own topic.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "build/configdocument.h"
#include "dialogs/expandvariablesdialog.h"
#include "dialogs/importconfigurationsdialog.h"
#include "dialogs/versionconflictdialog.h"
#include "support/uisupport.h"

#include "dialogsfixture.h"

namespace
{
using namespace fwtest;

// Runs dialogs with prepared steps and owns the configurations the import tests work on. The lists
// handed to the dialogs hold plain pointers, so a dialog may drop entries without deciding their
// lifetime.
class SetupDialogsTest : public DialogsTest
{
protected:
    // Plays the steps in the dialog's modal loop and returns how it ended.
    int Play(wxDialog& dialog, std::vector<std::function<void()>> steps)
    {
        // The steps are queued first, as ShowModal returns no sooner than the dialog ends. No
        // Cancel is added here, so the last step must itself end the dialog.
        PlayInModalLoop(&dialog, std::move(steps));
        return dialog.ShowModal();
    }
    // The returned pointers are in the order of the titles and borrowed: m_owned keeps the objects
    // until the fixture goes, also those a dialog removes from the list. A further call makes new
    // objects and leaves earlier ones valid.
    std::vector<wbConfigDataDocument*> MakeConfigurations(std::initializer_list<const wxChar*> titles)
    {
        std::vector<wbConfigDataDocument*> list;
        for (const wxChar* title : titles)
        {
            auto* configuration = new wbConfigDataDocument(title);
            m_owned.emplace_back(configuration);
            list.push_back(configuration);
        }
        return list;
    }
    // Joins the titles in list order, so one string comparison covers both which entries are left
    // and their order. An empty list gives an empty string.
    static wxString Titles(const std::vector<wbConfigDataDocument*>& list)
    {
        wxArrayString titles;
        for (wbConfigDataDocument* each : list)
            titles.Add(each->GetTitle());
        return wxJoin(titles, wxT(','));
    }
    // Owns what MakeConfigurations returns. As a member it outlives the lists and dialogs that are
    // local to a test.
    std::vector<std::unique_ptr<wbConfigDataDocument>> m_owned;
};

// The controls are read inside the modal loop and compared after it, so the captured variables
// have to be declared before Play is called.
TEST_F(SetupDialogsTest, ExpandVariablesShowsBothTextsAndHandsBackTheEditedOne)
{
    wbExpandVariablesDialog dialog(wxT("Linker flags"), wxT("-lm"), wxT("-lm"), m_frame);
    EXPECT_EQ(dialog.GetName(), wxT("dialog"));
    EXPECT_EQ(dialog.GetId(), 4800);
    EXPECT_EQ(dialog.GetTitle(), wxT("Expand Variables"));
    wxString name, current, expanded;
    const int result = Play(dialog, {[&] {
                                         name = wxStaticCast(dialog.FindWindow(wbExpandVariablesDialog::ID_SETTING_NAME),
                                                             wxStaticText)
                                                    ->GetLabel();
                                         auto* currentText = wxStaticCast(
                                             dialog.FindWindow(wbExpandVariablesDialog::ID_CURRENT_SETTING), wxTextCtrl);
                                         current = currentText->GetValue();
                                         // The current setting is there for comparison and cannot
                                         // be edited; the expanded one below is the text the user
                                         // may change.
                                         EXPECT_FALSE(currentText->IsEditable());
                                         auto* expandedText = wxStaticCast(
                                             dialog.FindWindow(wbExpandVariablesDialog::ID_EXPANDED_SETTING), wxTextCtrl);
                                         expanded = expandedText->GetValue();
                                         // Emptying the field is a real edit: the dialog has to
                                         // hand back the empty text and not fall back to the "-lm"
                                         // it was opened with.
                                         expandedText->SetValue(wxEmptyString);
                                         // Help must leave the dialog open, as the next step still
                                         // has to press OK for the result to be wxID_OK.
                                         PostButtonClick(&dialog, wxID_HELP);
                                     },
                                     [&] { PostButtonClick(&dialog, wxID_OK); }});
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(name, wxT("Linker flags"));
    EXPECT_EQ(current, wxT("-lm"));
    EXPECT_EQ(expanded, wxT("-lm"));
    EXPECT_EQ(dialog.GetExpandedSetting(), wxEmptyString);
    // Joining the topics checks their number too: a second request would appear after a '|'.
    EXPECT_EQ(wxJoin(m_manager->m_topics, wxT('|')), wxT("Expand variables dialog"));
}

// The dialog shortens the caller's list in place on OK. With item 1 unticked, A,B,C,D becomes
// A,C,D; after Cancel the list is untouched whatever was unticked.
TEST_F(SetupDialogsTest, ImportKeepsTheTickedConfigurationsInOrderOnlyOnOk)
{
    struct Case
    {
        const char* what;
        // Positions count from zero and are unticked first; then the buttons in presses are
        // pressed, and last the one in button, which ends the dialog.
        std::vector<int> untick;
        std::vector<int> presses;
        int button;
        const char* kept;
    } const cases[] = {
        {"one unticked", {1}, {}, wxID_OK, "A,C,D"},
        {"Clear All", {}, {wbImportConfigurationsDialog::ID_CLEAR_ALL}, wxID_OK, ""},
        {"Check All after unticking", {0, 3},
         {wbImportConfigurationsDialog::ID_CHECK_ALL}, wxID_OK, "A,B,C,D"},
        {"Cancel leaves the list whole", {0, 2}, {}, wxID_CANCEL, "A,B,C,D"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        std::vector<wbConfigDataDocument*> list = MakeConfigurations({wxT("A"), wxT("B"), wxT("C"), wxT("D")});
        // Takes the address of the list and writes to it when OK ends the dialog, so the list has
        // to outlive the dialog.
        wbImportConfigurationsDialog dialog(&list, m_frame);
        EXPECT_EQ(dialog.GetId(), 12000);
        wxCheckListBox* box = dialog.GetConfigurationList();
        ASSERT_EQ(box->GetCount(), 4u);
        // Everything starts ticked, so pressing OK without a change imports the whole list.
        for (unsigned item = 0; item < 4; ++item)
            EXPECT_TRUE(box->IsChecked(item));
        EXPECT_FALSE(dialog.GetReplaceExisting());
        std::vector<std::function<void()>> steps;
        steps.push_back([&] {
            // Check() called from code sends no event, so the dialog has to read the ticks from
            // the box itself when OK is pressed.
            for (int item : each.untick)
                box->Check(item, false);
        });
        // press is captured by value, because the step runs after this loop variable is gone.
        for (int press : each.presses)
            steps.push_back([&dialog, press] { PostButtonClick(&dialog, press); });
        steps.push_back([&] { PostButtonClick(&dialog, each.button); });
        EXPECT_EQ(Play(dialog, steps), each.button);
        EXPECT_EQ(Titles(list), each.kept);
    }
}

// ShowImportConfigurations creates its dialog itself, so the steps are supplied through a callback
// that receives the dialog once it exists.
TEST_F(SetupDialogsTest, ImportOfNoConfigurationsAndItsReplaceChoiceAndHelp)
{
    std::vector<wbConfigDataDocument*> list;
    // Starts as false, so the true expected at the end can come from nowhere but the ticked box.
    bool replace = false;
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        // The steps copy the pointer, since they run after the callback and its parameter are
        // gone.
        return {[dialog] {
                    EXPECT_EQ(wxStaticCast(dialog, wbImportConfigurationsDialog)->GetConfigurationList()->GetCount(),
                              0u);
                    wxStaticCast(dialog->FindWindow(wbImportConfigurationsDialog::ID_REPLACE_EXISTING), wxCheckBox)
                        ->SetValue(true);
                    PostButtonClick(dialog, wxID_HELP);
                },
                [dialog] { PostButtonClick(dialog, wxID_OK); }};
    });
    // OK counts as success even with nothing to import.
    EXPECT_TRUE(ShowImportConfigurations(m_frame, list, replace));
    EXPECT_EQ(play.Shown(), 1);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(replace);
    EXPECT_EQ(wxJoin(m_manager->m_topics, wxT('|')), wxT("Import configurations dialog"));
}

// The choice is handed back however the dialog ends: in the close box case the result is
// wxID_CANCEL, yet currentOnly still becomes true.
TEST_F(SetupDialogsTest, TheVersionConflictOpensOnTheGlobalChoiceAndTheCloseBoxCancels)
{
    struct Case
    {
        const char* what;
        bool chooseCurrent;
        bool closeBox;
        int result;
        bool currentOnly;
    } const cases[] = {
        {"OK on the global choice", false, false, wxID_OK, false},
        {"OK on the current configuration", true, false, wxID_OK, true},
        {"the close box", true, true, wxID_CANCEL, true},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.what);
        // The '&' is part of the test. In a label it marks a mnemonic, and GetLabelText strips
        // such marks, so the text comes back whole provided that the dialog escaped it.
        const wxString message = wxT("Project: 2.8.10      wxWidgets: 3.2.2 & more");
        bool globalAtFirst = false;
        wxString shown;
        // Starts as the opposite of the expected value, so a call that does not write it fails the
        // case.
        bool currentOnly = !each.currentOnly;
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            auto* conflict = wxStaticCast(dialog, wbVersionConflictDialog);
            return {[&, conflict] {
                        // Both getters are asked, as they must give opposite answers for the same
                        // pair of radio buttons.
                        globalAtFirst = conflict->GetChangeGlobal() && !conflict->GetCurrentConfigurationOnly();
                        shown = conflict->GetMessageText()->GetLabelText();
                        if (each.chooseCurrent)
                            wxStaticCast(conflict->FindWindow(wbVersionConflictDialog::ID_CHANGE_CURRENT),
                                         wxRadioButton)
                                ->SetValue(true);
                    },
                    [&, conflict] {
                        if (each.closeBox)
                            conflict->Close();
                        else
                            PostButtonClick(conflict, wxID_OK);
                    }};
        });
        EXPECT_EQ(ShowVersionConflict(m_frame, message, currentOnly), each.result);
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_TRUE(globalAtFirst);
        EXPECT_EQ(shown, message);
        EXPECT_EQ(currentOnly, each.currentOnly);
    }
    // Built without being shown, for the fixed properties and an empty message. Unlike the other
    // dialogs here it has no Help button.
    wbVersionConflictDialog empty(wxEmptyString, m_frame);
    EXPECT_EQ(empty.GetMessageText()->GetLabelText(), wxEmptyString);
    EXPECT_EQ(empty.GetId(), 13700);
    EXPECT_EQ(empty.GetTitle(), wxT("wxWidgets Version Conflict"));
    EXPECT_EQ(empty.FindWindow(wxID_HELP), nullptr);
}
}  // namespace
