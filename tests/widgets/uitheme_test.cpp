// The optional colour theme: its table, its switch, and the background it
// gives a window.
#include <gtest/gtest.h>

#include "support/uisupport.h"
#include "widgets/uitheme.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/settings.h>

using namespace fwtest;

TEST(UITheme, LooksUpOnlyWhenSwitchedOn)
{
    // Read from the system at run time, since these colours differ between desktops.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    wxUITheme theme;
    theme.SetColour(wxSYS_COLOUR_BTNFACE, wxColour(10, 20, 30));
    theme.SetColour(wxUI_THEME_COLOUR_BASE, wxColour(40, 50, 60));
    // Set twice on purpose: the later colour must replace the former one.
    theme.SetColour(wxUI_THEME_COLOUR_BASE, wxColour(70, 80, 90));

    const struct
    {
        bool enabled;
        int index;
        wxColour expected;
    } cases[] = {
        {false, wxSYS_COLOUR_BTNFACE, face},
        {false, wxUI_THEME_COLOUR_BASE, wxColour()},
        {false, wxSYS_COLOUR_WINDOW, window},
        {true, wxSYS_COLOUR_BTNFACE, wxColour(10, 20, 30)},
        {true, wxUI_THEME_COLOUR_BASE, wxColour(70, 80, 90)},  // the later colour
        {true, wxSYS_COLOUR_WINDOW, window},                    // not in the table
        {true, 32, wxSystemSettings::GetColour(wxSystemColour(32))},
        {true, 33, wxColour()},
        {true, 99, wxColour()},
    };
    // With the theme on, an index missing from the table falls back to the system colour, up to
    // 32; 33 and 99 give an invalid colour.
    for (const auto& c : cases)
    {
        // One theme serves all cases, so the fourth case also shows that the table survives being
        // switched off: it finds (10, 20, 30) again.
        theme.Enable(c.enabled);
        const wxColour found = theme.LookupColour(c.index);
        // Validity is compared first, and the colours themselves only where a valid one is
        // expected.
        EXPECT_EQ(found.IsOk(), c.expected.IsOk()) << c.enabled << " " << c.index;
        if (c.expected.IsOk())
        {
            EXPECT_EQ(found, c.expected) << c.enabled << " " << c.index;
        }
        EXPECT_EQ(theme.GetColour(c.index).IsOk(), found.IsOk());
    }

    // A copy holds the table and the switch; changing it leaves the original.
    wxUITheme copy;
    copy = theme;
    EXPECT_TRUE(copy.IsEnabled());
    EXPECT_EQ(copy.LookupColour(wxSYS_COLOUR_BTNFACE), wxColour(10, 20, 30));
    copy.SetColour(wxSYS_COLOUR_BTNFACE, *wxRED);
    EXPECT_EQ(theme.LookupColour(wxSYS_COLOUR_BTNFACE), wxColour(10, 20, 30));
}

TEST(UITheme, GivesItsBackgroundOnlyWhenOnAndHeld)
{
    TestFrame window;
    auto* panel = new wxPanel(window.frame);
    // A colour of the panel's own makes a refused theme visible: it must still be (1, 2, 3)
    // afterwards.
    panel->SetBackgroundColour(wxColour(1, 2, 3));

    wxUITheme theme;
    theme.SetColour(wxUI_THEME_COLOUR_BASE, *wxGREEN);
    theme.Enable();
    EXPECT_FALSE(theme.ApplyBackgroundColour(panel));  // no button face colour
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(1, 2, 3));

    theme.SetColour(wxSYS_COLOUR_BTNFACE, wxColour(200, 100, 50));
    // The table now holds the button face colour but the switch is off. Both are needed, and a
    // refusal returns false without touching the panel.
    theme.Enable(false);
    EXPECT_FALSE(theme.ApplyBackgroundColour(panel));
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(1, 2, 3));

    theme.Enable();
    EXPECT_TRUE(theme.ApplyBackgroundColour(panel));
    EXPECT_EQ(panel->GetBackgroundColour(), wxColour(200, 100, 50));
}
