/*
 * Tests the generic colour dialog through its real controls, and the wrapper that picks which
 * dialog to show. DialogFixture builds a wxGenericColourDialog2 on a test frame and feeds it typed
 * text, button events and mouse presses, after which the tests read back the colour, the selection
 * and the other controls. The last test changes the process-wide dialog kind under a KindScope and
 * answers modal dialogs by callback, so nobody has to click.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <memory>

#include "base/graphics/colours.h"
#include "base/ui/colourdialogex.h"
#include "base/ui/genericcolourdialog.h"
#include "support/uisupport.h"

namespace
{
// Restores the process-wide dialog kind.
struct KindScope
{
    explicit KindScope(int kind) : previous(GetColourDialogKind()) { SetColourDialogKind(kind); }
    ~KindScope() { SetColourDialogKind(previous); }
    int previous;
};

// Owns a frame and a dialog opened with a given start colour. A test that needs custom colours
// passes them in base, which is copied before the start colour is set in it.
struct DialogFixture
{
    explicit DialogFixture(const wxColour& start, const wxColourData* base = nullptr)
    {
        wxColourData data = base ? *base : wxColourData();
        data.SetColour(start);
        dialog.reset(new wxGenericColourDialog2(f.frame, &data));
    }
    wxTextCtrl* Field(int id) { return wxStaticCast(dialog->FindWindow(id), wxTextCtrl); }
    wxSlider* Slider(int id) { return wxStaticCast(dialog->FindWindow(id), wxSlider); }
    // SetValue sends a text event just as typing would, which is what makes the dialog update its
    // colour and the other controls.
    void Type(int id, const wxString& text) { Field(id)->SetValue(text); }
    void PressAdd()
    {
        // The event goes straight to the dialog's handlers, so neither a visible button nor a
        // running event loop is needed.
        wxCommandEvent press(wxEVT_BUTTON, wxGenericColourDialog2::ID_ADD_CUSTOM);
        press.SetEventObject(dialog->FindWindow(wxGenericColourDialog2::ID_ADD_CUSTOM));
        dialog->ProcessWindowEvent(press);
    }
    void LeftPress(const wxPoint& at)
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        press.SetPosition(at);
        press.SetEventObject(dialog.get());
        dialog->ProcessWindowEvent(press);
    }

    // Members are destroyed in reverse order, so the dialog goes before the frame that is its
    // parent. The other way round the frame would delete its child window first and the pointer
    // below would delete it again.
    fwtest::TestFrame f;
    std::unique_ptr<wxGenericColourDialog2> dialog;
};
}  // namespace

TEST(GenericColourDialog, StartColourPicksTheCell)
{
    DialogFixture red(wxColour(255, 0, 0));
    // Kind 1 means a cell of the basic colours and kind 2 a custom cell; the selection is the
    // index within that group.
    EXPECT_EQ(1, red.dialog->GetSelectionKind());
    EXPECT_EQ(8, red.dialog->GetSelection());
    EXPECT_EQ("FF0000", red.Field(wxGenericColourDialog2::ID_HEX_TEXT)->GetValue());
    EXPECT_EQ("Choose colour", red.dialog->GetTitle());

    // An invalid start colour falls back to black and the first cell.
    DialogFixture none(wxNullColour);
    EXPECT_EQ(0, none.dialog->GetSelection());
    EXPECT_EQ(*wxBLACK, none.dialog->GetCurrentColour());
    EXPECT_EQ("000000", none.Field(wxGenericColourDialog2::ID_HEX_TEXT)->GetValue());

    wxColourData customs;
    // The start colour equals custom colour 5, so that cell is selected at the start and the first
    // press of the add button overwrites it.
    customs.SetCustomColour(5, wxColour(1, 2, 3));
    DialogFixture custom(wxColour(1, 2, 3), &customs);
    EXPECT_EQ(2, custom.dialog->GetSelectionKind());
    EXPECT_EQ(5, custom.dialog->GetSelection());
    custom.Type(wxGenericColourDialog2::ID_HEX_TEXT, "0A0B0C");
    custom.PressAdd();
    EXPECT_EQ(wxColour(10, 11, 12), custom.dialog->GetCustomColour(5)) << "the found cell is filled first";
    EXPECT_EQ(wxColour(10, 11, 12), custom.dialog->GetColourData().GetCustomColour(5));
}

TEST(GenericColourDialog, TypedNumbersAndHexadecimal)
{
    DialogFixture d(wxColour(0, 0, 0));
    // Values above the range are limited to 255 for the colour and the slider, but the field is
    // not rewritten, as that would disturb somebody still typing.
    d.Type(wxGenericColourDialog2::ID_RED_TEXT, "300");
    EXPECT_EQ(255, d.dialog->GetCurrentColour().Red());
    EXPECT_EQ(255, d.Slider(wxGenericColourDialog2::ID_RED_SLIDER)->GetValue());
    EXPECT_EQ("300", d.Field(wxGenericColourDialog2::ID_RED_TEXT)->GetValue()) << "the field keeps what was typed";
    EXPECT_EQ("FF0000", d.Field(wxGenericColourDialog2::ID_HEX_TEXT)->GetValue());
    d.Type(wxGenericColourDialog2::ID_RED_TEXT, "abc");
    EXPECT_EQ(0, d.dialog->GetCurrentColour().Red());

    // Small letters are accepted, and the three number fields follow: ff8000 reads as 255, 128 and
    // 0.
    d.Type(wxGenericColourDialog2::ID_HEX_TEXT, "ff8000");
    EXPECT_EQ(wxColour(255, 128, 0), d.dialog->GetCurrentColour());
    EXPECT_EQ("255", d.Field(wxGenericColourDialog2::ID_RED_TEXT)->GetValue());
    EXPECT_EQ("128", d.Field(wxGenericColourDialog2::ID_GREEN_TEXT)->GetValue());
    EXPECT_EQ("0", d.Field(wxGenericColourDialog2::ID_BLUE_TEXT)->GetValue());
    EXPECT_EQ(128, d.Slider(wxGenericColourDialog2::ID_GREEN_SLIDER)->GetValue());
    // Text that is not a hexadecimal colour leaves the last good colour standing, unlike the
    // number field above, where abc counts as 0.
    d.Type(wxGenericColourDialog2::ID_HEX_TEXT, "zz");
    EXPECT_EQ(wxColour(255, 128, 0), d.dialog->GetCurrentColour());
}

TEST(GenericColourDialog, AddWrapsAndGapPressesSelectTheCellBefore)
{
    DialogFixture d(wxColour(0, 0, 255));
    // There are 16 custom cells, so the first 16 presses fill 0 to 15 and the seventeenth wraps
    // round to cell 0.
    for (int i = 0; i < 17; ++i)
        d.PressAdd();
    EXPECT_EQ(2, d.dialog->GetSelectionKind());
    EXPECT_EQ(0, d.dialog->GetSelection());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(wxColour(0, 0, 255), d.dialog->GetCustomColour(i)) << i;

    const wxRect basic = d.dialog->GetBasicArea();
    // A column is an eighth of the area wide, gap included, so one pixel less than that is the
    // last pixel belonging to column 0.
    d.LeftPress(wxPoint(basic.x + basic.width / 8 - 1, basic.y + 1));  // in the gap right of cell 0
    EXPECT_EQ(1, d.dialog->GetSelectionKind());
    EXPECT_EQ(0, d.dialog->GetSelection());
    // GetRight and GetBottom name the last pixel inside, so this point lies one beyond and must
    // still give the last cell, 47.
    d.LeftPress(wxPoint(basic.GetRight() + 1, basic.GetBottom() + 1));  // the far edge counts
    EXPECT_EQ(47, d.dialog->GetSelection());
    EXPECT_EQ(*wxWHITE, d.dialog->GetCurrentColour());
    const wxRect custom = d.dialog->GetCustomArea();
    // The bottom left corner falls in the second row of eight, whose first cell has index 8.
    d.LeftPress(wxPoint(custom.x + 1, custom.y + custom.height - 1));
    EXPECT_EQ(2, d.dialog->GetSelectionKind());
    EXPECT_EQ(8, d.dialog->GetSelection());
}

TEST(GenericColourDialog, HelpIsDisabledWithoutATopic)
{
    DialogFixture d(wxColour(0, 0, 255));
    d.dialog->Show();
    EXPECT_EQ("disabled", fwtest::CommandState(d.dialog.get(), wxID_HELP));
}

TEST(ColourDialogEx, KindChoosesTheDialog)
{
    fwtest::TestFrame f;
    {
        // Each block has its own KindScope, so the previous kind is back before the next block
        // starts.
        KindScope generic(1);
        wxString caption;
        fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
            caption = dialog->GetTitle();
            EXPECT_TRUE(wxDynamicCast(dialog, wxGenericColourDialog2));
            auto* shown = static_cast<wxGenericColourDialog2*>(dialog);
            // The callback plays the user: it writes the chosen colour into the dialog's data and
            // then closes with OK.
            shown->GetColourData().SetColour(wxColour(1, 2, 3));
            return wxID_OK;
        });
        EXPECT_EQ(wxColour(1, 2, 3), GetColourFromUserEx(f.frame, *wxRED, "Pick a colour"));
        EXPECT_EQ("Pick a colour", caption);
        EXPECT_TRUE(wxColourDialogEx::GetUseGenericDialog());
    }
    {
        KindScope none(2);
        fwtest::ModalDialogAnswerer answer([](wxDialog*) { return wxID_OK; });
        wxColourData data;
        data.SetColour(*wxRED);
        wxColourDialogEx dialog(f.frame, &data);
        EXPECT_EQ(5101, dialog.ShowModal());
        // With kind 2 no dialog appears at all, and the red passed in comes back as an invalid
        // colour, so callers must test IsOk.
        EXPECT_EQ(0, answer.Count());
        EXPECT_FALSE(dialog.GetColourData().GetColour().IsOk());
    }
    {
        KindScope native(0);
        fwtest::ModalDialogAnswerer answer([](wxDialog* dialog) {
            EXPECT_TRUE(wxDynamicCast(dialog, wxColourDialog));
            return wxID_CANCEL;
        });
        // Cancelling also gives an invalid colour and not the start colour.
        EXPECT_FALSE(GetColourFromUserEx(f.frame, *wxRED, "").IsOk());
        EXPECT_EQ(1, answer.Count());
    }
    {
        // A wrapper never shown deletes its dialog.
        KindScope generic(1);
        wxColourDialogEx unused;
        EXPECT_NE(nullptr, unused.GetGenericDialog());
    }
}
