// The dialog that asks for any number of entries of a list, and the one road
// by which the program asks for them.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checklst.h>

#include <initializer_list>
#include <vector>

#include "base/ui/messages.h"
#include "support/testsupport.h"
#include "widgets/checklistboxex.h"
#include "widgets/multiplechoicedialog.h"

using namespace fwtest;

namespace
{
// A std::vector can be compared with == and is printed by the test library when a check fails.
std::vector<int> Ints(const wxArrayInt& array)
{
    return std::vector<int>(array.begin(), array.end());
}

wxArrayInt Indices(std::initializer_list<int> indices)
{
    wxArrayInt array;
    for (int index : indices)
        array.push_back(index);
    return array;
}

// Delivers a button event directly to the dialog, so its handlers run without showing it or
// entering a modal loop.
void Click(wxMultipleChoiceDialog& dialog, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(dialog.FindWindow(id));
    dialog.ProcessWindowEvent(event);
}
}  // namespace

TEST(MultipleChoiceDialog, TheBulkButtonsTickAndClearEveryEntry)
{
    wxMultipleChoiceDialog dialog(nullptr, wxT("Pick"), wxT("Caption"), wxSplit(wxT("a,b,c"), ','));
    EXPECT_EQ(dialog.GetCheckList()->GetCount(), 3u);
    EXPECT_TRUE(dialog.GetSelections().empty());
    Click(dialog, wxMultipleChoiceDialog::ID_CHECK_ALL);
    EXPECT_EQ(Ints(dialog.GetSelections()), std::vector<int>({0, 1, 2}));
    // The selection replaces the old one, so entry 1 loses its tick. The result comes back in list
    // order, whatever order was given.
    dialog.SetSelections(Indices({2, 0}));
    EXPECT_EQ(Ints(dialog.GetSelections()), std::vector<int>({0, 2}));
    dialog.SetSelections(Indices({}));
    EXPECT_TRUE(dialog.GetSelections().empty());
    // Everything is ticked first, as clearing an empty selection would prove nothing.
    Click(dialog, wxMultipleChoiceDialog::ID_CHECK_ALL);
    Click(dialog, wxMultipleChoiceDialog::ID_CLEAR_ALL);
    EXPECT_TRUE(dialog.GetSelections().empty());
    EXPECT_NE(dialog.FindWindow(wxID_OK), nullptr);
    EXPECT_NE(dialog.FindWindow(wxID_CANCEL), nullptr);
}

TEST(MultipleChoiceDialog, AnEmptyListStillMakesTheDialog)
{
    wxMultipleChoiceDialog dialog(nullptr, wxT("Nothing"), wxT("Caption"), wxArrayString());
    // With no entries the button has nothing to tick and must simply do nothing.
    Click(dialog, wxMultipleChoiceDialog::ID_CHECK_ALL);
    EXPECT_TRUE(dialog.GetSelections().empty());
}

TEST(MultipleChoiceDialog, TheAnswererAnswersInsteadOfTheUser)
{
    // Stands in for the user by overriding the one call that picks from a list. It chooses index
    // 1, and the caller's array must then hold exactly that.
    struct Picking : ScriptedAnswerer
    {
        bool ChooseItems(const wxString&, const wxString&, const wxArrayString&, wxArrayInt& selections) override
        {
            selections = Indices({1});
            return true;
        }
    };
    wxArrayInt chosen;
    {
        Picking picking;
        EXPECT_TRUE(wbAskMultipleChoice(nullptr, wxT("m"), wxT("c"), wxSplit(wxT("x,y"), ','), 0, chosen));
        EXPECT_EQ(Ints(chosen), std::vector<int>({1}));
    }
    // An unattended run takes every entry.
    wbBatchAnswerer batch;
    // The batch answerer is a local object, so the previous one is put back before the test ends;
    // otherwise the program would keep a pointer to a dead object.
    wbMessageAnswerer* previous = SetMessageAnswerer(&batch);
    // The array still holds the 1 from above, so the result also shows that old content is
    // replaced and not added to.
    EXPECT_TRUE(wbAskMultipleChoice(nullptr, wxT("m"), wxT("c"), wxSplit(wxT("x,y,z"), ','), 0, chosen));
    SetMessageAnswerer(previous);
    EXPECT_EQ(Ints(chosen), std::vector<int>({0, 1, 2}));
}

TEST(MultipleChoiceDialog, TheListKeepsWindowColoursAndTheRowReadsOkCancel)
{
    wxMultipleChoiceDialog dialog(nullptr, wxT("Pick"), wxT("Caption"), wxSplit(wxT("a,b"), ','));
    EXPECT_TRUE(wxDynamicCast(dialog.GetCheckList(), wxCheckListBoxEx));
    wxWindow* ok = dialog.FindWindow(wxID_OK);
    wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
    ASSERT_TRUE(ok && cancel);
    // The dialog is never shown, so the sizer has to be run by hand before the button positions
    // mean anything.
    dialog.Layout();
    EXPECT_LT(ok->GetPosition().x, cancel->GetPosition().x);
    // Sibling order is also the order of the Tab key, so Cancel has to follow OK directly there as
    // well as on the screen.
    EXPECT_EQ(ok->GetNextSibling(), cancel);
}
