/*
 * Keeps replacement colours in two parallel vectors searched by index, and falls back to the
 * system colours when the theme is off or lacks the index.
 */
#include "widgets/uitheme.h"

#include <wx/settings.h>
#include <wx/window.h>

#include <algorithm>

void wxUITheme::SetColour(int index, const wxColour& colour)
{
    auto it = std::find(m_indices.begin(), m_indices.end(), index);
    if (it == m_indices.end())
    {
        // Both vectors grow together, because a position found in m_indices is used directly in
        // m_colours.
        m_indices.push_back(index);
        m_colours.push_back(colour);
    }
    else
        m_colours[it - m_indices.begin()] = colour;
}

wxColour wxUITheme::LookupColour(int index) const
{
    if (m_enabled)
    {
        auto it = std::find(m_indices.begin(), m_indices.end(), index);
        if (it != m_indices.end())
            return m_colours[it - m_indices.begin()];
    }
    if (index >= 0 && index <= 32)
        return wxSystemSettings::GetColour(static_cast<wxSystemColour>(index));
    return wxColour();
}

bool wxUITheme::ApplyBackgroundColour(wxWindow* window) const
{
    if (!m_enabled || !window)
        return false;
    // Searches the table directly, since LookupColour would return the system colour for a missing
    // entry and hide that the theme has none.
    auto it = std::find(m_indices.begin(), m_indices.end(), int(wxSYS_COLOUR_BTNFACE));
    if (it == m_indices.end())
        return false;
    window->SetBackgroundColour(m_colours[it - m_indices.begin()]);
    return true;
}
