// An optional colour scheme for the application's own panes: a table that
// replaces chosen system colours, and a switch that turns it on.
#pragma once

#include <wx/colour.h>
#include <wx/dynarray.h>

#include <vector>

class wxAuiDockArt;
class wxAuiTabArt;
class wxWindow;

// Colour numbers beyond the toolkit's system colours (0 to 32).
enum
{
    wxUI_THEME_COLOUR_BASE = 36  // base colour of the docking and tab art
};

class wxUITheme
{
public:
    wxUITheme() = default;

    // Adds the index with a copy of the colour, or replaces its colour.
    void SetColour(int index, const wxColour& colour);
    // The stored colour when the theme is on and holds the index; else the
    // system colour for indices up to 32; else an invalid colour.
    wxColour LookupColour(int index) const;
    wxColour GetColour(int index) const { return LookupColour(index); }
    // Sets the theme's button face colour as the window's background when
    // the theme is on and holds it.
    bool ApplyBackgroundColour(wxWindow* window) const;

    bool IsEnabled() const { return m_enabled; }
    void Enable(bool enable = true) { m_enabled = enable; }

    // Docking and notebook art in the theme's base colour when the theme is
    // on, else the toolkit's own; the caller owns the result.
    wxAuiDockArt* CreateDockArt() const;
    wxAuiTabArt* CreateTabArt() const;

private:
    std::vector<int> m_indices;
    std::vector<wxColour> m_colours;  // index for index with m_indices
    bool m_enabled = false;
};
