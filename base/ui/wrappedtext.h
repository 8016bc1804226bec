// Word-wrapped text drawn into a rectangle of a device context.
#pragma once

#include <wx/string.h>
#include <wx/gdicmn.h>

class wxDC;

// Alignment flags of the wrapped-text drawing (this library's own values,
// not the toolkit's alignment constants).
enum
{
    wxWRAPPED_ALIGN_RIGHT = 0x02,
    wxWRAPPED_ALIGN_CENTRE_HORIZONTAL = 0x04,
    wxWRAPPED_ALIGN_BOTTOM = 0x10,
    wxWRAPPED_ALIGN_CENTRE_VERTICAL = 0x20
};

// Draws (or, with measureOnly, only measures) the text word-wrapped into the
// rectangle. Line breaks are "\n", "\r\n", a lone "\r" and "%n"; blanks
// separate words; a word wider than the rectangle is broken between
// characters. When height is given it receives the distance from the
// rectangle's top to the bottom of the last line. Always true.
bool DrawWrappedText(wxDC& dc, const wxString& text, const wxRect& rect, int flags,
                     bool measureOnly = false, int* height = nullptr);

// A plainer wrapping: every blank counts (two blanks keep two), blank lines
// disappear and an over-long word stays whole on its own line. Always true.
bool DrawWrappedTextSimple(wxDC& dc, const wxString& text, const wxRect& rect, int flags);
