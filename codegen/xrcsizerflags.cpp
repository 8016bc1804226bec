/*
 * Turns a sizer item's flag text into the bits of the toolkit's sizer item, with a complaint for
 * each name dropped as unknown or conflicting. wbReadXRCSizerFlags looks each name up in
 * kSizerFlagNames, adds its value and notes which name aligns which direction. What depends on the
 * whole text, a centre in a grid and the fate of wxEXPAND, is settled from those notes after the
 * last name.
 */
#include "codegen/xrcsizerflags.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>
#include <wx/wrapsizer.h>

namespace
{
// The names the loader's sizer handler knows, with their values.
struct SizerFlagName
{
    const wxChar* name;
    long value;
};

// Several names share a value: wxGROW equals wxEXPAND, and wxALIGN_LEFT and wxALIGN_TOP are 0 like
// wxSTRETCH_NOT. The reader therefore tells left and top by name and the other alignments by
// value, which covers both spellings of centre.
const SizerFlagName kSizerFlagNames[] = {
    {wxT("wxLEFT"), wxLEFT},
    {wxT("wxRIGHT"), wxRIGHT},
    {wxT("wxTOP"), wxTOP},
    {wxT("wxBOTTOM"), wxBOTTOM},
    {wxT("wxNORTH"), wxNORTH},
    {wxT("wxSOUTH"), wxSOUTH},
    {wxT("wxEAST"), wxEAST},
    {wxT("wxWEST"), wxWEST},
    {wxT("wxALL"), wxALL},
    {wxT("wxGROW"), wxGROW},
    {wxT("wxEXPAND"), wxEXPAND},
    {wxT("wxSHAPED"), wxSHAPED},
    {wxT("wxSTRETCH_NOT"), wxSTRETCH_NOT},
    {wxT("wxALIGN_CENTER"), wxALIGN_CENTER},
    {wxT("wxALIGN_CENTRE"), wxALIGN_CENTRE},
    {wxT("wxALIGN_LEFT"), wxALIGN_LEFT},
    {wxT("wxALIGN_TOP"), wxALIGN_TOP},
    {wxT("wxALIGN_RIGHT"), wxALIGN_RIGHT},
    {wxT("wxALIGN_BOTTOM"), wxALIGN_BOTTOM},
    {wxT("wxALIGN_CENTER_HORIZONTAL"), wxALIGN_CENTER_HORIZONTAL},
    {wxT("wxALIGN_CENTRE_HORIZONTAL"), wxALIGN_CENTRE_HORIZONTAL},
    {wxT("wxALIGN_CENTER_VERTICAL"), wxALIGN_CENTER_VERTICAL},
    {wxT("wxALIGN_CENTRE_VERTICAL"), wxALIGN_CENTRE_VERTICAL},
    {wxT("wxFIXED_MINSIZE"), wxFIXED_MINSIZE},
    {wxT("wxRESERVE_SPACE_EVEN_IF_HIDDEN"), wxRESERVE_SPACE_EVEN_IF_HIDDEN},
    // Of the toolkit's first versions: the loader takes it as nothing.
    {wxT("wxADJUST_MINSIZE"), 0},
    {wxT("wxEXTEND_LAST_ON_EACH_LINE"), wxEXTEND_LAST_ON_EACH_LINE},
    {wxT("wxREMOVE_LEADING_SPACES"), wxREMOVE_LEADING_SPACES},
};

// The values index the reader's per-direction arrays and kDirections is their length, so it has to
// stay last.
enum Direction
{
    kHorizontal,
    kVertical,
    kDirections
};

wxString DirectionWord(int direction)
{
    return direction == kHorizontal ? _("horizontal") : _("vertical");
}
}  // namespace

wbXRCSizerFlags wbReadXRCSizerFlags(const wxString& text, wbXRCSizerShape shape)
{
    // The loader's rules as it applies them, name by name in the order the
    // file gives them, then the centre of a grid and wxEXPAND at the end.
    wbXRCSizerFlags result;
    // For a grid, along comes out as kVertical but means nothing, so its uses below are guarded by
    // box.
    const bool box = shape != wbXRCSizerShape::Grid;
    // The direction along a box, in which it aligns nothing.
    const int along = shape == wbXRCSizerShape::HorizontalBox ? kHorizontal : kVertical;
    // The name that took each direction, empty while the direction is free. The first alignment
    // wins, and names are kept as written so that complaints can quote them.
    wxString alignedBy[kDirections];
    wxString expandName, centreName;
    // wxTOKEN_STRTOK drops empty pieces, so "wxLEFT | wxTOP" gives two names, and an empty text
    // gives none and ends with flags 0 and no complaint.
    wxStringTokenizer pieces(text, wxT("| \t\n"), wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
    {
        const wxString name = pieces.GetNextToken();
        const SizerFlagName* known = nullptr;
        for (const SizerFlagName& row : kSizerFlagNames)
            if (name == row.name)
                known = &row;
        if (!known)
        {
            result.m_complaints.Add(wxString::Format(_("\"%s\" is no sizer flag"), name));
            continue;
        }
        long value = known->value;
        bool aligns[kDirections] = {false, false};
        wxString described = name;
        if (value == wxALIGN_CENTRE_HORIZONTAL || value == wxALIGN_RIGHT)
            aligns[kHorizontal] = true;
        else if (value == wxALIGN_CENTRE_VERTICAL || value == wxALIGN_BOTTOM)
            aligns[kVertical] = true;
        else if (value == wxEXPAND)
            expandName = name;
        else if (value == wxALIGN_CENTRE)
        {
            // In a box the centre is the one across it; in a grid it is
            // worked out at the end, from the alignments beside it.
            if (box)
            {
                // In a horizontal box wxALIGN_CENTER becomes wxALIGN_CENTRE_VERTICAL alone,
                // without a complaint about the half along the box.
                const int across = along == kHorizontal ? kVertical : kHorizontal;
                aligns[across] = true;
                value = across == kHorizontal ? wxALIGN_CENTRE_HORIZONTAL : wxALIGN_CENTRE_VERTICAL;
            }
            else
            {
                centreName = name;
                value = 0;
            }
        }
        else if (name == wxT("wxALIGN_LEFT"))
            aligns[kHorizontal] = true;
        else if (name == wxT("wxALIGN_TOP"))
            aligns[kVertical] = true;
        for (int direction = 0; direction < kDirections; ++direction)
        {
            if (!aligns[direction])
                continue;
            // The direction along a box is never entered in alignedBy. Clearing the whole value
            // loses nothing else, as each name that gets here aligns one direction.
            if (box && direction == along)
            {
                result.m_complaints.Add(wxString::Format(_("%s has no effect in a %s box sizer"), described,
                                                         DirectionWord(along)));
                value = 0;
            }
            else if (alignedBy[direction].empty())
                alignedBy[direction] = described;
            else
            {
                // In a vertical box "wxALIGN_LEFT|wxALIGN_RIGHT" keeps the left and drops the
                // right. The same name given twice lands here too.
                result.m_complaints.Add(wxString::Format(_("%s and %s both give the %s alignment"),
                                                         alignedBy[direction], described, DirectionWord(direction)));
                value = 0;
            }
        }
        result.m_flags |= value;
    }
    // Set for a grid only. The centre fills the directions no other name took:
    // "wxALIGN_CENTER|wxALIGN_RIGHT" gives wxALIGN_RIGHT with wxALIGN_CENTRE_VERTICAL, in
    // whichever order the two come.
    if (!centreName.empty())
    {
        if (!expandName.empty())
            result.m_complaints.Add(wxString::Format(_("%s has no effect beside %s"), centreName, expandName));
        else
        {
            long centre = 0;
            if (alignedBy[kHorizontal].empty())
                centre |= wxALIGN_CENTRE_HORIZONTAL;
            if (alignedBy[kVertical].empty())
                centre |= wxALIGN_CENTRE_VERTICAL;
            if (!centre)
                result.m_complaints.Add(wxString::Format(_("%s has no effect beside %s and %s"), centreName,
                                                         alignedBy[kHorizontal], alignedBy[kVertical]));
            result.m_flags |= centre;
        }
    }
    if (!expandName.empty())
    {
        const int across = along == kHorizontal ? kVertical : kHorizontal;
        // The loop has already set the wxEXPAND bit, since an alignment could still follow it. In
        // a horizontal box "wxEXPAND|wxALIGN_TOP" loses it again here.
        if (box && !alignedBy[across].empty())
        {
            result.m_complaints.Add(wxString::Format(_("%s does not go with %s in a %s box sizer"), expandName,
                                                     alignedBy[across], DirectionWord(along)));
            result.m_flags &= ~long(wxEXPAND);
        }
        else if (!box && !alignedBy[kHorizontal].empty() && !alignedBy[kVertical].empty())
        {
            // One alignment alone leaves wxEXPAND standing in a grid. A centre dropped above does
            // not count, as it was never entered in alignedBy.
            result.m_complaints.Add(wxString::Format(_("%s has no effect beside %s and %s"), expandName,
                                                     alignedBy[kHorizontal], alignedBy[kVertical]));
            result.m_flags &= ~long(wxEXPAND);
        }
    }
    return result;
}
