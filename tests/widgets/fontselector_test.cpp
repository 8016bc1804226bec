/*
 * Tests a control that displays and picks a font, and the validator that carries font data between
 * a window and plain variables. The validator works through pointers to the caller's variables,
 * filling the window from them and writing them back, so they have to outlive it. It serves the
 * font control as well as a spin control, which edits the point size alone. SelectorFixture counts
 * the change events of one control.
 */
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/fontdlg.h>
#include <wx/frame.h>
#include <wx/spinctrl.h>

#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/fontselector.h"

namespace
{
struct SelectorFixture
{
    explicit SelectorFixture(const wxSize& size = wxSize(200, 40))
    {
        control = new wxFontSelectorCtrl(f.frame, 7, wxDefaultPosition, size);
        control->Bind(wxEVT_COMMAND_FONT_SELECTOR_CHANGED, [this](wxFontSelectorCtrlEvent&) { ++events; });
    }
    fwtest::TestFrame f;
    wxFontSelectorCtrl* control;
    int events = 0;
};
}  // namespace

TEST(FontSelector, SixPartsMakeTheFontAndComeBack)
{
    SelectorFixture s;
    int size = 10, family = wxFONTFAMILY_SWISS, weight = wxFONTWEIGHT_BOLD, style = wxFONTSTYLE_NORMAL;
    bool underlined = false;
    wxString face = "DejaVu Sans";
    // SetValidator keeps a clone and ties it to the control, so a temporary is enough here. The
    // clone still points at the six local variables.
    s.control->SetValidator(wxFontSelectorValidator(&size, &family, &weight, &style, &underlined, &face));
    ASSERT_TRUE(s.control->GetValidator()->TransferToWindow());
    const wxFont font = s.control->GetFontData().GetChosenFont();
    EXPECT_EQ(10, font.GetPointSize());
    EXPECT_EQ("DejaVu Sans", font.GetFaceName());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, font.GetWeight());

    // Spoiling the variables first proves that the values read below came from the control.
    size = 0;
    face.clear();
    ASSERT_TRUE(s.control->GetValidator()->TransferFromWindow());
    EXPECT_EQ(10, size);
    EXPECT_EQ("DejaVu Sans", face);
    EXPECT_EQ(wxFONTWEIGHT_BOLD, weight);

    // Only the size and face given: the other parts take their defaults.
    int onlySize = 10;
    wxString onlyFace = "DejaVu Sans";
    // A null pointer means the part is not given. The control still holds the bold font from
    // above, so a normal weight shows that missing parts are reset, not left as they were.
    wxFontSelectorValidator partial(&onlySize, nullptr, nullptr, nullptr, nullptr, &onlyFace);
    // This validator is not attached through SetValidator, so it has to be told its window by
    // hand.
    partial.SetWindow(s.control);
    ASSERT_TRUE(partial.TransferToWindow());
    const wxFont plain = s.control->GetFontData().GetChosenFont();
    EXPECT_EQ(wxFONTWEIGHT_NORMAL, plain.GetWeight());
    EXPECT_EQ(wxFONTSTYLE_NORMAL, plain.GetStyle());
    EXPECT_FALSE(plain.GetUnderlined());
}

TEST(FontSelector, SpinControlEditsThePointSize)
{
    fwtest::TestFrame f;
    auto* spin = new wxSpinCtrl(f.frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 72, 9);
    // Italic is set so that the test can see the other parts survive when only the size is written
    // back.
    wxFont font(9, wxFONTFAMILY_MODERN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL);
    wxColour colour;
    spin->SetValidator(wxFontSelectorValidator(&font, &colour));
    ASSERT_TRUE(spin->GetValidator()->TransferToWindow());
    EXPECT_EQ(9, spin->GetValue());
    spin->SetValue(14);
    ASSERT_TRUE(spin->GetValidator()->TransferFromWindow());
    EXPECT_EQ(14, font.GetPointSize());
    EXPECT_EQ(wxFONTSTYLE_ITALIC, font.GetStyle());
    // The colour was never set, yet that does not count against a spin control, which has no
    // colour to edit.
    EXPECT_TRUE(spin->GetValidator()->Validate(f.frame)) << "a spin control is valid";
}

TEST(FontSelector, InvalidValuesAreNamed)
{
    SelectorFixture s;
    wxFont font = *wxNORMAL_FONT;
    wxColour colour;  // invalid
    s.control->SetValidator(wxFontSelectorValidator(&font, &colour));
    fwtest::ScriptedAnswerer answers({wxOK});
    // The font is valid, so the message is about the colour.
    EXPECT_FALSE(s.control->GetValidator()->Validate(s.f.frame));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("The colour is invalid.", answers.Asked()[0].message);
    EXPECT_EQ("Validation conflict", answers.Asked()[0].caption);

    wxFontSelectorValidator wrongWindow(&font, &colour);
    // A frame is not a window this validator can serve: it fails without a message, and the number
    // of questions stays at one.
    wrongWindow.SetWindow(s.f.frame);
    EXPECT_FALSE(wrongWindow.Validate(s.f.frame));
    EXPECT_EQ(1u, answers.Asked().size());
}

TEST(FontSelector, ClickSendsTheEventOnCancelAndOk)
{
    SelectorFixture s;
    const wxFont before = s.control->GetFontData().GetChosenFont();
    {
        // The answerer closes the font dialog in the user's place, and its block ends before the
        // one that answers OK is made.
        fwtest::ModalDialogAnswerer cancel([](wxDialog* dialog) {
            EXPECT_TRUE(wxDynamicCast(dialog, wxFontDialog));
            EXPECT_EQ("Please choose a font", dialog->GetTitle());
            return wxID_CANCEL;
        });
        s.control->Click();
        EXPECT_EQ(1, cancel.Count());
    }
    // Cancel sends the event too, but the font stays as it was. A handler cannot take the event as
    // proof of a change.
    EXPECT_EQ(1, s.events);
    EXPECT_EQ(before, s.control->GetFontData().GetChosenFont());
    {
        fwtest::ModalDialogAnswerer ok([](wxDialog*) { return wxID_OK; });
        s.control->Click();
    }
    EXPECT_EQ(2, s.events);
}

TEST(FontSelector, NarrowControlDrawsAtTwo)
{
    // In 20 x 10 pixels there is no room to centre the text, so its position stops at 2 on both
    // axes and does not go negative.
    SelectorFixture s(wxSize(20, 10));
    wxClientDC dc(s.control);
    dc.SetFont(s.control->GetFontData().GetChosenFont());
    EXPECT_EQ(wxPoint(2, 2), s.control->GetTextPosition(dc));
}
