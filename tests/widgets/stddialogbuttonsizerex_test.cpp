// The standard button row: one fixed order at the right, one border, the
// tab order following the row, and the rows the companion function makes.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/uisupport.h"
#include "widgets/stddialogbuttonsizerex.h"

using namespace fwtest;

namespace
{
// Holds a dialog for the length of a scope. The buttons are its children and go with it, so the
// tests never delete them.
struct Dialog
{
    Dialog() : dialog(new wxDialog(nullptr, wxID_ANY, wxT("Row"))) {}
    ~Dialog() { dialog->Destroy(); }
    wxButton* Button(wxWindowID id) { return new wxButton(dialog, id); }
    // The ids of the row's buttons, left to right; -1 for a spacer.
    static std::vector<int> Row(wxSizer* sizer)
    {
        std::vector<int> ids;
        // Anything in the row that is not a window counts as -1. That cannot be mistaken for a
        // button, since the tests give each one a real id.
        for (wxSizerItem* item : sizer->GetChildren())
            ids.push_back(item->IsWindow() ? item->GetWindow()->GetId() : -1);
        return ids;
    }
    // The ids of the dialog's buttons in tab order.
    std::vector<int> TabOrder() const
    {
        // The toolkit tabs through children in list order, so this list shows whether Realize
        // reordered the windows and not just the row.
        std::vector<int> ids;
        for (wxWindow* child : dialog->GetChildren())
            if (wxDynamicCast(child, wxButton))
                ids.push_back(child->GetId());
        return ids;
    }
    wxDialog* dialog;
};
}  // namespace

TEST(StdDialogButtonSizerEx, ButtonsAddedInAnyOrderLieOkCancelApplyHelpAtTheRight)
{
    Dialog d;
    // Declared after the dialog, so the row is destroyed first and lets go of its buttons while
    // they still exist.
    wxStdDialogButtonSizerEx row;
    // Added in exactly the reverse of the expected order, so a row that kept the order of adding
    // would fail.
    for (wxWindowID id : {wxID_HELP, wxID_APPLY, wxID_CANCEL, wxID_OK})
        row.AddButton(d.Button(id));
    row.Realize();

    EXPECT_EQ(Dialog::Row(&row), std::vector<int>({-1, wxID_OK, wxID_CANCEL, wxID_APPLY, wxID_HELP}));
    EXPECT_EQ(d.TabOrder(), std::vector<int>({wxID_OK, wxID_CANCEL, wxID_APPLY, wxID_HELP}));

    wxSizerItem* stretch = row.GetItem(size_t(0));
    EXPECT_TRUE(stretch->IsSpacer());
    EXPECT_EQ(stretch->GetSize(), wxSize(0, 0));
    // As the only item with a proportion, the spacer takes all the spare width and pushes the
    // buttons to the right.
    EXPECT_EQ(stretch->GetProportion(), 1);
    EXPECT_EQ(stretch->GetFlag() & wxEXPAND, wxEXPAND);
    EXPECT_EQ(stretch->GetBorder(), 0);
    for (size_t i = 1; i < row.GetItemCount(); ++i)
    {
        wxSizerItem* item = row.GetItem(i);
        EXPECT_EQ(item->GetProportion(), 0);
        EXPECT_EQ(item->GetFlag() & (wxALL | wxALIGN_CENTRE), wxALL | wxALIGN_CENTRE);
        // The border is 3 dialog units, converted with the button's own font, so the expected
        // pixels are computed rather than written down.
        EXPECT_EQ(item->GetBorder(), item->GetWindow()->ConvertDialogToPixels(wxPoint(3, 0)).x);
        EXPECT_GT(item->GetBorder(), 0);
    }

    // A second layout changes nothing (each button is in the row once).
    row.Realize();
    // Four buttons and one spacer; a second spacer would make it 6.
    EXPECT_EQ(row.GetItemCount(), 5u);

    // The toolkit's own row keeps the platform's order: OK last on GTK.
    Dialog other;
    wxStdDialogButtonSizer native;
    for (wxWindowID id : {wxID_HELP, wxID_APPLY, wxID_CANCEL, wxID_OK})
        native.AddButton(other.Button(id));
    native.Realize();
    std::vector<int> buttons;
    // The toolkit's row may hold several spacers, so only the buttons are compared.
    for (int id : Dialog::Row(&native))
        if (id != -1)
            buttons.push_back(id);
    // back() on an empty vector is undefined, so the test must stop before it.
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.back(), wxID_OK);
}

TEST(StdDialogButtonSizerEx, RowsWithFewButtons)
{
    Dialog d;
    wxStdDialogButtonSizerEx empty;
    empty.Realize();
    EXPECT_EQ(Dialog::Row(&empty), std::vector<int>({-1}));

    wxStdDialogButtonSizerEx okCancel;
    okCancel.AddButton(d.Button(wxID_CANCEL));
    okCancel.AddButton(d.Button(wxID_OK));
    // A button of no role is not taken.
    okCancel.AddButton(d.Button(wxID_PRINT));
    okCancel.Realize();
    EXPECT_EQ(Dialog::Row(&okCancel), std::vector<int>({-1, wxID_OK, wxID_CANCEL}));
    std::vector<int> tabs = d.TabOrder();
    // Print was not taken into the row but is still a child of the dialog, so it is dropped before
    // the order is compared.
    tabs.erase(std::remove(tabs.begin(), tabs.end(), wxID_PRINT), tabs.end());
    EXPECT_EQ(tabs, std::vector<int>({wxID_OK, wxID_CANCEL}));
}

TEST(StdDialogButtonSizerEx, TheBorderFollowsTheButtonsFont)
{
    Dialog small, large;
    // Set before the button is made, because a child takes its parent's font on creation.
    large.dialog->SetFont(large.dialog->GetFont().Scaled(2.5f));
    std::vector<int> borders;
    for (Dialog* d : {&small, &large})
    {
        wxStdDialogButtonSizerEx row;
        row.AddButton(d->Button(wxID_OK));
        row.Realize();
        borders.push_back(row.GetItem(size_t(1))->GetBorder());
    }
    EXPECT_GT(borders[1], borders[0]);
}

TEST(StdDialogButtonSizerEx, TheCompanionMakesTheRowFromFlags)
{
    {
        Dialog d;
        // The row is never given to the dialog as its sizer, so nothing else would delete it.
        std::unique_ptr<wxStdDialogButtonSizerEx> row(
            wxCreateStdDialogButtonSizerEx(d.dialog, wxYES | wxNO | wxNO_DEFAULT));
        EXPECT_EQ(Dialog::Row(row.get()), std::vector<int>({-1, wxID_YES, wxID_NO}));
        wxWindow* no = d.dialog->FindWindow(wxID_NO);
        EXPECT_EQ(d.dialog->GetDefaultItem(), no);
        // The default button and the affirmative id are separate: No takes Enter, yet Yes remains
        // the affirming answer.
        EXPECT_EQ(d.dialog->GetAffirmativeId(), wxID_YES);
        EXPECT_EQ(no->GetName(), wxT("button"));
        d.dialog->Show();
        // Focus arrives through the event loop after Show, so it is waited for and not read at
        // once.
        EXPECT_TRUE(RunEventsUntil([&] { return wxWindow::FindFocus() == no; }, 3000));
    }
    {
        Dialog d;
        std::unique_ptr<wxStdDialogButtonSizerEx> row(wxCreateStdDialogButtonSizerEx(d.dialog, wxOK | wxCANCEL));
        EXPECT_EQ(Dialog::Row(row.get()), std::vector<int>({-1, wxID_OK, wxID_CANCEL}));
        EXPECT_EQ(d.dialog->GetDefaultItem(), d.dialog->FindWindow(wxID_OK));
        EXPECT_EQ(d.dialog->GetAffirmativeId(), wxID_OK);
        EXPECT_EQ(d.dialog->FindWindow(wxID_CANCEL)->GetLabel(), wxT("&Cancel"));
        // The others take the stock label of their id.
        EXPECT_EQ(static_cast<wxButton*>(d.dialog->FindWindow(wxID_OK))->GetLabelText(), wxT("OK"));
    }
    {
        Dialog d;
        // Set beforehand to show that a row with neither OK nor Yes leaves the id alone and sets
        // no default button.
        d.dialog->SetAffirmativeId(wxID_CLOSE);
        std::unique_ptr<wxStdDialogButtonSizerEx> row(wxCreateStdDialogButtonSizerEx(d.dialog, wxCANCEL | wxHELP));
        EXPECT_EQ(Dialog::Row(row.get()), std::vector<int>({-1, wxID_CANCEL, wxID_HELP}));
        EXPECT_EQ(d.dialog->GetAffirmativeId(), wxID_CLOSE);
        EXPECT_EQ(d.dialog->GetDefaultItem(), nullptr);
    }
}
