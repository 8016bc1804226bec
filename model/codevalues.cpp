/*
 * Decides which property values may be written into generated C++: names found in a closed set,
 * and code that no import read from a file. An import stores what it read through
 * wbRecordValueFromFile, as lines in one kept property of the element. wbUserCode later compares
 * the current value with that record and, on a match, keeps the names of the property's set or
 * nothing. What wbCodeName, wbCodeNames and wbUserCode drop goes to wbNoteLeftOutOfCode, which
 * warns once per property and value until an outermost wbLeftOutOfCodeRun starts.
 */
#include "model/codevalues.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <map>
#include <set>

#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/toolkitnames.h"

// The extern declarations in the header give these const arrays external linkage. Without them
// each would be local to this source file.
const wxChar wbCODE_SET_PLATFORMS[] = wxT("platforms");
const wxChar wbCODE_SET_WINDOW_STYLES[] = wxT("window styles");
const wxChar wbCODE_SET_EXTRA_STYLES[] = wxT("extra styles");

namespace
{
// The symbols the toolkit's headers define for its ports and the systems
// they run on, and those the designer's platform choices and the XRC file's
// platform names stand for. A condition on any other name tests nothing the
// toolkit knows.
const wxChar* const kPlatformSymbols[] = {
    wxT("__WXMSW__"),        wxT("__WXGTK__"),        wxT("__WXMAC__"),         wxT("__WXMAC_OSX__"),
    wxT("__WXMAC_CLASSIC__"), wxT("__WXMAC_CARBON__"), wxT("__WXCOCOA__"),       wxT("__WXWINCE__"),
    wxT("__WXMOTIF__"),      wxT("__WXX11__"),        wxT("__UNIX__"),          wxT("__WXOS2__"),
    wxT("__WXGTK20__"),      wxT("__WXGTK210__"),     wxT("__WXGTK218__"),      wxT("__WXGTK220__"),
    wxT("__WXGTK3__"),       wxT("__WXOSX__"),        wxT("__WXOSX_COCOA__"),   wxT("__WXOSX_IPHONE__"),
    wxT("__WXOSX_MAC__"),    wxT("__WXQT__"),         wxT("__WXUNIVERSAL__"),   wxT("__WXDFB__"),
    wxT("__WXANDROID__"),    wxT("__WINDOWS__"),      wxT("__WIN32__"),         wxT("__WIN64__"),
    wxT("__UNIX_LIKE__"),    wxT("__LINUX__"),        wxT("__BSD__"),           wxT("__DARWIN__"),
    wxT("__APPLE__"),        wxT("__HPUX__"),         wxT("__SUN__"),           wxT("__CYGWIN__"),
};

// Built on the first call, so a set can be registered even while other static objects are still
// being constructed. The window style set gets no entry here and holds no name until
// wbRegisterCodeNameSet supplies one.
std::map<wxString, wbCodeNameSet>& Sets()
{
    static std::map<wxString, wbCodeNameSet> sets = [] {
        std::map<wxString, wbCodeNameSet> made;
        made[wbCODE_SET_PLATFORMS] = [](const wbProxy*, const wxString& name) {
            for (const wxChar* symbol : kPlatformSymbols)
                if (name == symbol)
                    return true;
            return false;
        };
        // The element plays no part in this set: the loader check is given an empty class name.
        made[wbCODE_SET_EXTRA_STYLES] = [](const wbProxy*, const wxString& name) {
            return wbIsLoaderStyleName(wxString(), name, true);
        };
        return made;
    }();
    return sets;
}

// While this is null, wbUserCode treats every value that matches the import record as the file's.
wbOwnDefinitionValueTest g_ownDefinitionValue = nullptr;

// What a run said it left out: element, property and value.
std::set<wxString>& LeftOut()
{
    static std::set<wxString> said;
    return said;
}

// The lines of the record of values read from files: "name=value", a line
// end or backslash in a value escaped by a backslash.
wxArrayString RecordLines(const wbProxy* element)
{
    const wxString record = element ? element->GetConstProperties().GetPropertyString(wbPROP_KEPT_XRC_VALUES)
                                    : wxString();
    return record.empty() ? wxArrayString() : wxSplit(record, wxT('\n'), wxT('\\'));
}

const wbProperty* FindProperty(const wbProxy* element, const wxString& name)
{
    return element ? element->GetConstProperties().FindProperty(name) : nullptr;
}
}  // namespace

namespace
{
// The custom pieces of a style group as they stand, and those the code may
// write: the user's custom styles as typed, a file's only as names the
// loader takes; for the extra style, what an import kept, only as the
// loader's extra style names.
void CustomStylePieces(wbProxy* element, const wxString& styleGroup, wxArrayString& given, wxArrayString& coded)
{
    // A style group other than the two tested below leaves both arrays empty, so callers then add
    // and remove nothing.
    const wbProperties& properties = element->GetConstProperties();
    wxString custom, code;
    if (styleGroup == wbSTYLES_WINDOW_STYLE)
    {
        custom = properties.GetPropertyString(wxT("Custom styles"));
        // This call can log a warning for a value it drops, while the extra style branch drops its
        // pieces silently.
        code = wbUserCode(element, wxT("Custom styles"));
    }
    else if (styleGroup == wbSTYLES_WINDOW_STYLE_EX)
    {
        custom = properties.GetPropertyString(wbPROP_CUSTOM_EXTRA_STYLES);
        wxArrayString names;
        for (const wxString& piece : wxSplit(custom, wxT('|'), wxT('\0')))
            if (Sets()[wbCODE_SET_EXTRA_STYLES](element, piece))
                names.Add(piece);
        code = wxJoin(names, wxT('|'), wxT('\0'));
    }
    given = custom.empty() ? wxArrayString() : wxSplit(custom, wxT('|'), wxT('\0'));
    coded = code.empty() ? wxArrayString() : wxSplit(code, wxT('|'), wxT('\0'));
}
}  // namespace

wxString wbCodeStyleString(wbProxy* element, const wxString& styleGroup, const wxString& targetVersion)
{
    if (!element)
        return wxString();
    wxArrayString given, coded;
    CustomStylePieces(element, styleGroup, given, coded);
    // The flags come first and the custom pieces last. Flags "A|B" with the writable piece "C"
    // give "A|B|C"; with no flags the result is "C", without a leading bar.
    wxString style = element->GetConstProperties().GetStyleFlagsString(styleGroup, targetVersion);
    const wxString custom = wxJoin(coded, wxT('|'), wxT('\0'));
    if (!custom.empty())
        style += (style.empty() ? wxT("") : wxT("|")) + custom;
    return style;
}

wxString wbCodeStyle(wbProxy* element, const wxString& styleGroup, const wxString& style)
{
    if (!element)
        return style;
    wxArrayString given, coded;
    CustomStylePieces(element, styleGroup, given, coded);
    wxArrayString pieces = style.empty() ? wxArrayString() : wxSplit(style, wxT('|'), wxT('\0'));
    // Takes out one occurrence for each custom piece that may not be written. With style
    // "A|B|A|X", custom pieces "A|X" and only "X" writable, the second "A" goes and "A|B|X"
    // remains, so the "A" that came from the flags survives.
    for (const wxString& piece : given)
    {
        const int kept = coded.Index(piece, true);
        if (kept != wxNOT_FOUND)
        {
            // Each writable piece answers for one custom piece only. If "A" was given twice but is
            // writable once, the second "A" finds no match here and is removed from the style.
            coded.RemoveAt(size_t(kept));
            continue;
        }
        // The last such piece: the custom styles follow the flags.
        const int at = pieces.Index(piece, true, true);
        if (at != wxNOT_FOUND)
            pieces.RemoveAt(size_t(at));
    }
    return wxJoin(pieces, wxT('|'), wxT('\0'));
}

void wbRegisterCodeNameSet(const wxString& set, const wbCodeNameSet& holds)
{
    // A set registered again under the same name replaces the earlier test, the built-in ones
    // included.
    Sets()[set] = holds;
}

bool wbIsNameOfCodeSet(const wbProxy* element, const wbProperty& property, const wxString& name)
{
    if (name.empty())
        return false;
    const wxString& set = property.GetCodeSet();
    if (set.empty())
        return property.GetChoices().Index(name, true) != wxNOT_FOUND;
    // A named set without an entry, or with an empty function, refuses the name; the property's
    // choices are not tried instead. Using find also keeps a mere question from adding an entry to
    // the map.
    const auto found = Sets().find(set);
    return found != Sets().end() && found->second && found->second(element, name);
}

wxString wbCodeName(wbProxy* element, const wxString& property)
{
    const wbProperty* found = FindProperty(element, property);
    if (!found)
        return wxString();
    const wxString value = found->GetValueAsString();
    // An empty value is returned without a warning, since nothing was left out.
    if (value.empty() || wbIsNameOfCodeSet(element, *found, value))
        return value;
    wbNoteLeftOutOfCode(element, property, value);
    return wxString();
}

wxArrayString wbCodeNames(wbProxy* element, const wxString& property, const wxString& value,
                          const wxString& separators)
{
    wxArrayString names;
    const wbProperty* found = FindProperty(element, property);
    if (!found)
        return names;
    wxArrayString outside;
    wxStringTokenizer pieces(value, separators, wxTOKEN_STRTOK);
    while (pieces.HasMoreTokens())
    {
        wxString piece = pieces.GetNextToken();
        // The tokenizer already skips empty pieces, but one made of blanks becomes empty only
        // after this trim. With "|" as separator and a set of A and B, "A| |B|A|C" gives the names
        // A and B, and C is reported.
        piece.Trim().Trim(false);
        if (piece.empty())
            continue;
        if (wbIsNameOfCodeSet(element, *found, piece))
        {
            if (names.Index(piece, true) == wxNOT_FOUND)
                names.Add(piece);
        }
        else
            outside.Add(piece);
    }
    if (!outside.empty())
        wbNoteLeftOutOfCode(element, property, wxJoin(outside, wxT('|'), wxT('\0')));
    return names;
}

wxString wbUserCode(wbProxy* element, const wxString& property)
{
    const wbProperty* found = FindProperty(element, property);
    if (!found)
        return wxString();
    const wxString value = found->GetValueAsString();
    // The tests run from cheap to specific: the value passes unchanged if it is empty, differs
    // from the import record, or is one the user's own definition gives. Anything else came from a
    // file and is filtered below.
    if (value.empty() || !wbHoldsValueFromFile(element, property, value) ||
        (g_ownDefinitionValue && g_ownDefinitionValue(element, property, value)))
        return value;
    // A file's value keeps the names of the set the property names, if any.
    wxArrayString kept;
    if (!found->GetCodeSet().empty())
        kept = wbCodeNames(element, property, value, wxT("|"));
    else
        wbNoteLeftOutOfCode(element, property, value);
    return wxJoin(kept, wxT('|'), wxT('\0'));
}

bool wbFindValueFromFile(const wbProxy* element, const wxString& property, wxString& read)
{
    // The "=" belongs to the prefix so that a property whose name merely begins with this one does
    // not match. Only the prefix is cut off, so a value may itself contain "=": from "p=a=b",
    // property "p" reads "a=b".
    const wxString prefix = property + wxT("=");
    for (const wxString& line : RecordLines(element))
        if (line.StartsWith(prefix))
        {
            read = line.Mid(prefix.length());
            return true;
        }
    return false;
}

bool wbHoldsValueFromFile(const wbProxy* element, const wxString& property, const wxString& value)
{
    wxString read;
    // The record is not cleared when the user edits the property; the comparison alone tells the
    // two apart. Typing exactly the imported text again therefore makes it count as the file's
    // value once more.
    return wbFindValueFromFile(element, property, read) && read == value;
}

void wbRecordValueFromFile(wbProxy* element, const wxString& property, const wxString& value)
{
    if (!element)
        return;
    const wxString prefix = property + wxT("=");
    wxArrayString lines = RecordLines(element);
    bool replaced = false;
    // An existing line for the property is overwritten, so importing again leaves one current
    // value instead of an old one that wbFindValueFromFile would meet first.
    for (wxString& line : lines)
        if (line.StartsWith(prefix))
        {
            line = prefix + value;
            replaced = true;
        }
    if (!replaced)
        lines.Add(prefix + value);
    // Must use the same separator and escape as RecordLines, or a value of several lines would
    // come back as several entries.
    wbSetKeptProperty(element, wbPROP_KEPT_XRC_VALUES, wxJoin(lines, wxT('\n'), wxT('\\')));
}

void wbSetOwnDefinitionValueTest(wbOwnDefinitionValueTest test)
{
    g_ownDefinitionValue = test;
}

void wbNoteLeftOutOfCode(wbProxy* element, const wxString& property, const wxString& value)
{
    if (!element)
        return;
    const wxString label = element->GetLabel();
    // One value is said once, whichever elements hold or inherit it.
    if (!LeftOut().insert(property + wxT('\n') + value).second)
        return;
    wxLogWarning(_("The %s \"%s\" of %s is not written into the generated C++: it is no name the code knows, or "
                   "code that a file gave rather than the user. The design keeps it for the XRC file."),
                 property, value, label);
}

namespace
{
// Counts the runs alive at the moment, so that a run started inside another does not clear what
// the outer one has already reported.
int g_runs = 0;
}  // namespace

wbLeftOutOfCodeRun::wbLeftOutOfCodeRun()
{
    // The clearing happens at the start, not at the end: values reported between two runs are
    // remembered until the next outermost run begins.
    if (g_runs++ == 0)
        LeftOut().clear();
}

wbLeftOutOfCodeRun::~wbLeftOutOfCodeRun()
{
    --g_runs;
}

void wbSetKeptProperty(wbProxy* element, const wxString& name, const wxString& value)
{
    if (!element)
        return;
    wbProperties& properties = element->GetProperties();
    // An existing property only gets the new value; its category and its defined-by-class mark
    // stay as they are.
    if (wbProperty* property = properties.FindProperty(name))
    {
        property->SetValue(value);
        return;
    }
    // The name is passed inside the variant, and the two calls below mark the property as not
    // defined by the class and without a category.
    auto* property = new wbProperty(wxEmptyString, wxVariant(value, name));
    property->SetDefinedByClass(false);
    property->SetCategory(wxString());
    properties.AddProperty(property);
}
