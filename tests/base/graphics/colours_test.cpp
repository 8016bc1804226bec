/*
 * Checks the colour helpers against values the toolkit reports at run time and against fixed RGB
 * values. Window colours are compared with wxSystemSettings through Hex, so the expectations hold
 * under whichever theme is active. The named-colour table is compared with the toolkit's colour
 * database, except for two entries pinned to literal values. The colour dialog is driven by
 * scripted answerers, which close it from code so that no user is needed.
 */
#include <gtest/gtest.h>

#include "base/graphics/colours.h"
#include "base/ui/colourdialogex.h"
#include "base/ui/menuaccelerators.h"
#include "support/uisupport.h"

#include <wx/colordlg.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>

namespace
{
// Two upper-case digits per channel with alpha left out, so (255, 0, 10) gives #FF000A. The case
// matters, because the HTML helpers are compared with this string exactly.
wxString Hex(const wxColour& c)
{
    return wxString::Format("#%02X%02X%02X", c.Red(), c.Green(), c.Blue());
}
}  // namespace

TEST(Colours, DarkMeansAMeanBelowEighty)
{
    struct Case
    {
        wxColour colour;
        bool dark;
    };
    const Case cases[] = {
        {wxColour(80, 80, 79), true},   // sum 239, mean 79
        {wxColour(80, 80, 80), false},
        {wxColour(0, 0, 0), true},
        {wxColour(255, 0, 0), false},   // mean 85
        {wxColour(230, 5, 5), false},   // sum 240, mean 80
        {wxColour(230, 5, 4), true},    // sum 239, mean 79 (rounded down)
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDarkColour(c.colour), c.dark) << Hex(c.colour);
    EXPECT_EQ(IsDarkWindowColour(), IsDarkColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
}

TEST(Colours, WindowColoursAsHtml)
{
    EXPECT_EQ(GetWindowColourHtml(), Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    EXPECT_EQ(GetWindowTextColourHtml(), Hex(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
}

TEST(Colours, NamedColoursFollowTheToolkitsDatabase)
{
    // Fatal on purpose: the fixed indexes below, up to 69, mean nothing if the table has another
    // length.
    ASSERT_EQ(GetNamedColourCount(), 70);
    const wxNamedColourEntry& pink = GetNamedColourEntry(50);
    EXPECT_STREQ(pink.name, wxT("PINK"));
    EXPECT_EQ(wxColour(pink.red, pink.green, pink.blue), wxColour(188, 143, 234));
    EXPECT_STREQ(GetNamedColourEntry(0).name, wxT("AQUAMARINE"));
    EXPECT_STREQ(GetNamedColourEntry(69).name, wxT("YELLOW GREEN"));
    const wxNamedColourEntry& lightMagenta = GetNamedColourEntry(30);
    EXPECT_STREQ(lightMagenta.name, wxT("LIGHT MAGENTA"));
    EXPECT_EQ(wxColour(lightMagenta.red, lightMagenta.green, lightMagenta.blue),
              wxColour(255, 0, 255));

    for (int i = 0; i < GetNamedColourCount(); ++i)
    {
        const wxNamedColourEntry& entry = GetNamedColourEntry(i);
        // These two entries were held to literal values above, so they are not required to agree
        // with the database.
        if (i == 50 || i == 30)
            continue;
        const wxColour known = wxTheColourDatabase->Find(entry.name);
        ASSERT_TRUE(known.IsOk()) << entry.name;
        EXPECT_EQ(wxColour(entry.red, entry.green, entry.blue), known) << entry.name;
    }
    // One step past either end gives an entry with an empty name, so a caller can detect a bad
    // index by its name.
    EXPECT_STREQ(GetNamedColourEntry(70).name, wxT(""));
    EXPECT_STREQ(GetNamedColourEntry(-1).name, wxT(""));
}

TEST(Colours, FixedColours)
{
    struct Case
    {
        wxColour colour;
        wxColour expected;
    };
    const Case cases[] = {
        {GetGreyColour96(), wxColour(96, 96, 96)},
        {GetGreyColour160(), wxColour(160, 160, 160)},
        {GetGreyColour230(), wxColour(230, 230, 230)},
        {GetGreyColour40(), wxColour(40, 40, 40)},
        {GetGreyColour200(), wxColour(200, 200, 200)},
        {GetDarkRedColour(), wxColour(192, 0, 0)},
        {GetDarkRedColour2(), wxColour(192, 0, 0)},
        {GetBlueOrWindowTextColour(),
         IsThemeEngineAvailable() ? wxColour(49, 106, 197)
                                  : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.colour, c.expected) << Hex(c.expected);
        EXPECT_EQ(c.colour.Alpha(), wxALPHA_OPAQUE);
    }
}

TEST(Colours, ColourFromTheUserAnsweredWithoutAUser)
{
    const wxColour initial(30, 60, 90);
    {
        // The inner scope ends this answerer before the accepting one is created, so the two do
        // not overlap.
        fwtest::ModalDialogAnswerer cancel([](wxDialog*) { return wxID_CANCEL; });
        EXPECT_FALSE(GetColourFromUserEx(nullptr, initial, "Colour").IsOk());
        EXPECT_EQ(cancel.Count(), 1);
    }
    wxString title;
    bool full = false;
    // Captures by reference, because the title and the data can only be inspected while the dialog
    // is running; the values are checked after it has closed.
    fwtest::ModalDialogAnswerer accept([&](wxDialog* dialog) {
        title = dialog->GetTitle();
        // The cast gives null for another kind of dialog; full then stays false and the check
        // below fails.
        if (wxColourDialog* colours = wxDynamicCast(dialog, wxColourDialog))
            full = colours->GetColourData().GetChooseFull();
        return wxID_OK;
    });
    EXPECT_EQ(GetColourFromUserEx(nullptr, initial, "Background colour"), initial);
    EXPECT_EQ(title, "Background colour");
    EXPECT_TRUE(full);
    // With OK as the answer, even an invalid starting colour must lead to a valid result.
    EXPECT_TRUE(GetColourFromUserEx(nullptr, wxColour(), "").IsOk());
}
