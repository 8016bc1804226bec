/*
 * Decides which spellings read from an XRC import may be written into generated C++, using the
 * small tables here and the record wbFindToolkitClass gives for a class. The list builders do the
 * lookups, and the yes/no functions search what they return, matching case. A record keeps its
 * names as one space-separated string, which is split anew at each call, so no state is shared
 * between calls. wbWithKeptXRCStyles works the other way and puts the held-back pieces behind an
 * element's style text again.
 */
#include "model/toolkitnames.h"

#include <algorithm>

#include "base/text/codetext.h"

#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "model/proxy.h"

namespace
{
// The styles the toolkit's XRC loader adds to those of every handler.
const wxChar* const kLoaderWindowStyleNames[] = {
    wxT("wxCLIP_CHILDREN"),   wxT("wxSIMPLE_BORDER"),    wxT("wxSUNKEN_BORDER"),
    wxT("wxDOUBLE_BORDER"),   wxT("wxBORDER_DOUBLE"),    wxT("wxRAISED_BORDER"),
    wxT("wxSTATIC_BORDER"),   wxT("wxBORDER"),           wxT("wxNO_BORDER"),
    wxT("wxBORDER_NONE"),     wxT("wxBORDER_SIMPLE"),    wxT("wxBORDER_DEFAULT"),    wxT("wxBORDER_SUNKEN"),
    wxT("wxBORDER_RAISED"),   wxT("wxBORDER_STATIC"),    wxT("wxBORDER_THEME"),
    wxT("wxTRANSPARENT_WINDOW"), wxT("wxWANTS_CHARS"),   wxT("wxTAB_TRAVERSAL"),
    wxT("wxNO_FULL_REPAINT_ON_RESIZE"), wxT("wxFULL_REPAINT_ON_RESIZE"),
    wxT("wxVSCROLL"),         wxT("wxHSCROLL"),          wxT("wxALWAYS_SHOW_SB"),
};
const wxChar* const kLoaderExtraStyleNames[] = {
    wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxT("wxWS_EX_BLOCK_EVENTS"), wxT("wxWS_EX_TRANSIENT"),
    wxT("wxWS_EX_CONTEXTHELP"),          wxT("wxWS_EX_PROCESS_IDLE"), wxT("wxWS_EX_PROCESS_UI_UPDATES"),
};
}  // namespace

wxArrayString wbLoaderStyleNames(const wxString& className, bool extended)
{
    wxArrayString names;
    // A class without a record is no error: it still gets the names common to every window.
    const wbToolkitClass* record = className.empty() ? nullptr : wbFindToolkitClass(className);
    if (extended)
    {
        // The placeholder's handler takes no extra style, nor does a
        // handler the record says so of.
        if (className != wbXRC_PLACEHOLDER_CLASS && (!record || record->m_windowExtraStyles))
            for (const wxChar* known : kLoaderExtraStyleNames)
                names.Add(known);
        // Returning here keeps the record's own m_styles, which are ordinary styles, out of the
        // extended list.
        return names;
    }
    for (const wxChar* known : kLoaderWindowStyleNames)
        names.Add(known);
    if (record && record->m_styles)
        for (const wxString& name : wxSplit(record->m_styles, wxT(' '), wxT('\0')))
            names.Add(name);
    return names;
}

bool wbIsWindowExtraStyleName(const wxString& name)
{
    // Comparing a wxString with the table entry compares the characters, not the pointers.
    return std::find_if(std::begin(kLoaderExtraStyleNames), std::end(kLoaderExtraStyleNames),
                        [&name](const wxChar* known) { return name == known; }) != std::end(kLoaderExtraStyleNames);
}

wxArrayString wbStyleNameAliases(const wxString& name)
{
    static const wxChar* const kBookPrefixes[] = {wxT("wxBK_"), wxT("wxNB_"), wxT("wxLB_"), wxT("wxCHB_")};
    static const wxChar* const kPlacements[] = {wxT("DEFAULT"), wxT("TOP"), wxT("BOTTOM"), wxT("LEFT"), wxT("RIGHT")};
    wxArrayString aliases;
    for (const wxChar* prefix : kBookPrefixes)
    {
        // StartsWith fills this with what follows the prefix, and only on a match. "wxNB_TOP"
        // leaves "TOP" and yields "wxBK_TOP", "wxLB_TOP" and "wxCHB_TOP", without the name itself.
        wxString placement;
        if (!name.StartsWith(prefix, &placement))
            continue;
        // The rest must equal a placement whole. The list box style "wxLB_SINGLE" shares a prefix
        // with the books, but "SINGLE" matches nothing here, so it gets no aliases.
        for (const wxChar* known : kPlacements)
            if (placement == known)
                for (const wxChar* other : kBookPrefixes)
                    if (wxString(other) != prefix)
                        aliases.Add(other + placement);
    }
    return aliases;
}

bool wbIsLoaderStyleName(const wxString& className, const wxString& name, bool extended)
{
    return wbLoaderStyleNames(className, extended).Index(name, true) != wxNOT_FOUND;
}

bool wbKeptXRCTagNames(const wxString& className, const wxString& tag, wxArrayString& names, wxUniChar& separator)
{
    if (const wbToolkitClass* record = wbFindToolkitClass(className))
        for (const wbKeptTagNames& row : record->m_keptNames)
            if (tag == row.m_tag)
            {
                // The '\0' turns off wxSplit's escape character, by default a backslash. Both
                // outputs are set only on a match; otherwise the caller's values stay as they
                // were.
                names = wxSplit(row.m_names, wxT(' '), wxT('\0'));
                separator = row.m_separator;
                return true;
            }
    return false;
}

bool wbIsExpressionOfNames(const wxString& value, const wxArrayString& names, wxUniChar separator)
{
    // wxSplit gives no pieces for an empty string, so without this test the loop would not run and
    // the value would pass.
    if (value.empty())
        return false;
    // The piece is a copy because Trim changes it in place. With '|' as separator, "wxA | wxB" is
    // looked up as "wxA" and "wxB".
    for (wxString piece : wxSplit(value, separator, wxT('\0')))
        if (names.Index(piece.Trim(true).Trim(false), true) == wxNOT_FOUND)
            return false;
    return true;
}

bool wbIsKeptXRCValueForCode(const wxString& className, const wxString& tag, const wxString& value)
{
    wxArrayString names;
    wxUniChar separator;
    // True here means only that no names apply to the tag, not that the value was checked.
    if (!wbKeptXRCTagNames(className, tag, names, separator))
        return true;
    return wbIsExpressionOfNames(wxString(value).Trim(true).Trim(false), names, separator);
}

namespace
{
// The result points at the row inside the class record, not at a copy; null when the class has no
// record or the record has no such tag.
const wbKeptTagNumber* FindKeptNumberTag(const wxString& className, const wxString& tag)
{
    if (const wbToolkitClass* record = wbFindToolkitClass(className))
        for (const wbKeptTagNumber& row : record->m_keptNumbers)
            if (tag == row.m_tag)
                return &row;
    return nullptr;
}
}  // namespace

bool wbIsKeptXRCNumberTag(const wxString& className, const wxString& tag)
{
    return FindKeptNumberTag(className, tag) != nullptr;
}

bool wbReadKeptXRCNumber(const wxString& className, const wxString& tag, const wxString& text, double& value)
{
    const wbKeptTagNumber* row = FindKeptNumberTag(className, tag);
    double number = 0;
    if (!row || !ReadFiniteNumber(text, number))
        return false;
    // Both limits are themselves allowed; m_zeroExcluded makes a least of 0 mean "above 0".
    // Wholeness is judged by the spelling, not the number: for a whole tag "20" passes, while
    // "20.0" and "2e1" are refused. The caller's value is written only after all tests pass.
    if (number > row->m_most || number < row->m_least || (row->m_zeroExcluded && number == 0) ||
        (row->m_whole && wxString(text).find_first_of(wxT(".eE")) != wxString::npos))
        return false;
    value = number;
    return true;
}

bool wbIsToolkitWildcard(const wxString& text)
{
    // Without a bar the text is a single pattern. "Text|*.txt" splits into 2 pieces and passes;
    // "Text|*.txt|All" gives 3, a description lacking its pattern, and fails.
    return !text.Contains(wxT("|")) || wxSplit(text, wxT('|'), wxT('\0')).size() % 2 == 0;
}

wxString wbWithKeptXRCStyles(const wbProxy* element, const wxString& style, bool extended)
{
    if (!element)
        return style;
    const wxString kept =
        element->GetPropertyString(extended ? wbPROP_KEPT_XRC_EXTRA_STYLES : wbPROP_KEPT_XRC_STYLES);
    if (kept.empty())
        return style;
    // The bar goes in only between two non-empty texts, so the result never gains a leading or
    // trailing one.
    return style.empty() ? kept : style + wxT("|") + kept;
}
