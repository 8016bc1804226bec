/*
 * Turns one settings record into three forms: a number of flag bits, an expression of flag names
 * and an English description. The functions keep no state between calls and depend only on their
 * arguments. The number and the expression are worked out separately from the same alignment
 * strings, so a new alignment value has to be added to both. The description takes its borders,
 * growth and alignment from the computed number, not from the strings, and so follows whatever the
 * number says.
 */
#include "model/sizerflags.h"


#include "base/text/markup.h"
#include "model/property.h"

namespace
{
// The flag values of the sizer items, as the toolkit defines them.
const long FLAG_LEFT = 0x10;
const long FLAG_RIGHT = 0x20;
const long FLAG_TOP = 0x40;
const long FLAG_BOTTOM = 0x80;
// The four sides together: 0x10 | 0x20 | 0x40 | 0x80 = 0xf0. Testing against it tells whether at
// least one side has a border.
const long FLAG_BORDERS = 0xf0;
const long FLAG_CENTRE_HORIZONTAL = 0x100;
const long FLAG_ALIGN_RIGHT = 0x200;
const long FLAG_ALIGN_BOTTOM = 0x400;
const long FLAG_CENTRE_VERTICAL = 0x800;
const long FLAG_EXPAND = 0x2000;
const long FLAG_SHAPED = 0x4000;
const long FLAG_FIXED_MINSIZE = 0x8000;

// Markup escaping for the help pane, "_" doubled as in labels.
wxString EscapeForPane(const wxString& text)
{
    // EscapeMarkup changes the string it is given, so it works on a copy.
    wxString escaped(text);
    EscapeMarkup(escaped, true);
    return escaped;
}

void AppendAlternative(wxString& code, const wxString& part)
{
    // Skipping empty parts keeps the expression free of stray bars: "wxGROW" with an empty part
    // stays "wxGROW", and with "wxALL" becomes "wxGROW|wxALL".
    if (part.empty())
        return;
    if (!code.empty())
        code += wxT("|");
    code += part;
}
}  // namespace

long wbSizerItemFlags::GetFlags(const wbSizerItemSettings& s)
{
    // "Left", "Top" and unknown strings add no bit; zero stands for them.
    long align = 0;
    if (s.m_hasParent && s.m_parentAlignsHorizontally)
    {
        if (s.m_alignH == wxT("Right"))
            align = FLAG_ALIGN_RIGHT;
        else if (s.m_alignH == wxT("Centre"))
            align = FLAG_CENTRE_HORIZONTAL;
        else if (s.m_alignH == wxT("Expand"))
            align = FLAG_EXPAND;
    }
    if (s.m_hasParent && s.m_parentAlignsVertically)
    {
        // Or-ed in, because the horizontal part may already be set when the parent aligns both
        // ways: "Right" with "Centre" gives 0x200 | 0x800 = 0xa00. "Expand" in both directions
        // sets the same bit once.
        if (s.m_alignV == wxT("Bottom"))
            align |= FLAG_ALIGN_BOTTOM;
        else if (s.m_alignV == wxT("Centre"))
            align |= FLAG_CENTRE_VERTICAL;
        else if (s.m_alignV == wxT("Expand"))
            align |= FLAG_EXPAND;
    }
    long flags = s.m_flagBits;
    // Before 2.5.2 the minimum-size bit meant wxADJUST_MINSIZE, which is
    // the default behaviour of later versions: no bit at all.
    if (!s.m_targetVersion.empty() && s.m_targetVersion != wxT("<Any>") &&
        IsVersionGreater(wxT("2.5.2"), s.m_targetVersion) && s.m_adjustMinSize)
        flags &= ~FLAG_FIXED_MINSIZE;
    // Borders and alignment join after the minimum-size bit may have been cleared, so the clearing
    // touches the other flags only. Horizontal "Expand" with all four borders and no other flags
    // gives 0x2000 | 0xf0 = 0x20f0.
    return flags | s.m_borderBits | align;
}

wxString wbSizerItemFlags::GetCode(const wbSizerItemSettings& s)
{
    wxString code;
    if (s.m_hasParent && s.m_parentAlignsHorizontally)
    {
        // Unlike in the number, "Left" and "Top" are spelled out here.
        if (s.m_alignH == wxT("Left"))
            code = wxT("wxALIGN_LEFT");
        else if (s.m_alignH == wxT("Right"))
            code = wxT("wxALIGN_RIGHT");
        else if (s.m_alignH == wxT("Centre"))
            code = wxT("wxALIGN_CENTER_HORIZONTAL");
        else if (s.m_alignH == wxT("Expand"))
            code = wxT("wxGROW");
    }
    if (s.m_hasParent && s.m_parentAlignsVertically)
    {
        // Horizontal and vertical "Expand" share one name, so wxGROW is left out here when the
        // horizontal part has already given it.
        wxString vertical;
        if (s.m_alignV == wxT("Top"))
            vertical = wxT("wxALIGN_TOP");
        else if (s.m_alignV == wxT("Bottom"))
            vertical = wxT("wxALIGN_BOTTOM");
        else if (s.m_alignV == wxT("Centre"))
            vertical = wxT("wxALIGN_CENTER_VERTICAL");
        else if (s.m_alignV == wxT("Expand") && !code.Contains(wxT("wxGROW")))
            vertical = wxT("wxGROW");
        AppendAlternative(code, vertical);
    }
    wxString borders(s.m_borderNames);
    // Shortens only the four names side by side in exactly this order; a partial set such as
    // "wxLEFT|wxTOP" stays as it is.
    borders.Replace(wxT("wxLEFT|wxRIGHT|wxTOP|wxBOTTOM"), wxT("wxALL"));
    AppendAlternative(code, borders);
    AppendAlternative(code, s.m_flagNames);
    return code.empty() ? wxString(wxT("0")) : code;
}

wxString wbSizerItemFlags::Describe(const wbSizerItemSettings& s, int stretch, int border,
                                    const wxString& addToSizerCode)
{
    if (!s.m_hasParent)
        return wxString();
    const long flags = GetFlags(s);
    const bool alignsH = s.m_parentAlignsHorizontally;
    const bool alignsV = s.m_parentAlignsVertically;

    wxString text = wxT("The element");
    if (flags & FLAG_BORDERS)
    {
        text += wxT(" has a border at the");
        const struct
        {
            long bit;
            const wxChar* word;
        } sides[] = {{FLAG_TOP, wxT(" top")},
                     {FLAG_BOTTOM, wxT(" bottom")},
                     {FLAG_LEFT, wxT(" left")},
                     {FLAG_RIGHT, wxT(" right")}};
        // Commas go before each side but the first: top and left borders of size 5 read "has a
        // border at the top, left, of size 5."
        bool first = true;
        for (const auto& side : sides)
            if (flags & side.bit)
            {
                if (!first)
                    text += wxT(",");
                text += side.word;
                first = false;
            }
        text += wxString::Format(wxT(", of size %d."), border);
    }
    else
        text += wxT(" has no borders.");

    // A sizer stretches its children along its own direction and grows
    // them across it.
    if (stretch > 0 && (alignsH || alignsV))
    {
        text += wxString::Format(
            wxT(" The stretch factor is %d so it will stretch (proportionately with its siblings) "),
            stretch);
        // The words are crossed on purpose: a parent that aligns horizontally lays its children
        // out vertically, so that is where they stretch. Growth, further down, uses the direction
        // of alignment itself.
        if (alignsH && alignsV)
            text += wxT("both horizontally and vertically.");
        else if (alignsH)
            text += wxT("vertically.");
        else
            text += wxT("horizontally.");
    }

    if (flags & FLAG_EXPAND)
    {
        text += wxT(" It will grow ");
        if (alignsH && alignsV)
            text += wxT("both horizontally and vertically.");
        else if (alignsH)
            text += wxT("horizontally.");
        else if (alignsV)
            text += wxT("vertically.");
    }
    else
    {
        // Left and top have no bit of their own, so they are what remains once the other
        // alignments are ruled out.
        if (alignsH)
        {
            if (flags & FLAG_ALIGN_RIGHT)
                text += wxT(" It will be right-aligned.");
            else if (flags & FLAG_CENTRE_HORIZONTAL)
                text += wxT(" It will be centred horizontally.");
            else
                text += wxT(" It will be left-aligned.");
        }
        if (alignsV)
        {
            if (flags & FLAG_ALIGN_BOTTOM)
                text += wxT(" It will be bottom-aligned.");
            else if (flags & FLAG_CENTRE_VERTICAL)
                text += wxT(" It will be centred vertically.");
            else
                text += wxT(" It will be top-aligned.");
        }
    }
    if (flags & FLAG_SHAPED)
        text += wxT(" It will retain its aspect ratio.");

    // The two texts are escaped separately and the heading between them is not, so its tags still
    // act as markup while characters in the code show as text.
    return EscapeForPane(text) + wxT("<P><B>Sizer Code:</B><BR>") + EscapeForPane(addToSizerCode);
}
