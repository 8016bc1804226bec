// The platforms, texts and numbers of an XRC file's nodes, as the toolkit's
// loader reads them.
#include "codegen/xrcnodes.h"

#include <wx/colour.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <cerrno>
#include <cwchar>
#include <string>

#include "base/text/colourtext.h"
#include "base/ui/windowhelpers.h"

namespace
{
// The loader splits a platform attribute at blanks as well as bars.
const wxChar* const kLoaderPlatformSeparators = wxT(" |");
}  // namespace

// A null node, or one without the attribute, counts as meant for this platform. An attribute that
// is there but empty, or holds separators alone, yields no token, so the node is for no platform
// and the answer is false.
bool wbIsXRCNodeForThisPlatform(const wxXmlNode* node)
{
    wxString platforms;
    if (!node || !node->GetAttribute(wxT("platform"), &platforms))
        return true;
    // The names the toolkit's loader takes for the platform it runs on.
#if defined(__WINDOWS__)
    const wxChar* const names[] = {wxT("msw"), wxT("win")};
#elif defined(__APPLE__)
    const wxChar* const names[] = {wxT("mac")};
#else
    const wxChar* const names[] = {wxT("unix")};
#endif
    // wxTOKEN_STRTOK drops empty tokens, so "unix | mac" gives just "unix" and "mac". One match
    // among them is enough.
    wxStringTokenizer tokens(platforms, kLoaderPlatformSeparators, wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        // As the loader compares it: a line end or tab in it stays.
        const wxString token = tokens.GetNextToken();
        for (const wxChar* name : names)
            if (token == name)
                return true;
    }
    return false;
}

// The node passed in is not tested itself, only what lies below it. A child that stays is searched
// in turn; a child that goes takes its whole subtree with it, so there is no need to descend into
// it.
void wbRemoveXRCOtherPlatformNodes(wxXmlNode* node)
{
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child;)
    {
        // The next sibling is read first, because the child may be deleted before the loop moves
        // on.
        wxXmlNode* next = child->GetNext();
        if (wbIsXRCNodeForThisPlatform(child))
            wbRemoveXRCOtherPlatformNodes(child);
        else
        {
            // RemoveChild only unlinks the child and leaves it to the caller to free. Deleting it
            // while still linked would leave a dangling pointer in the parent's list.
            node->RemoveChild(child);
            delete child;
        }
        child = next;
    }
}

// Looks at direct children only, and passes over child objects since those are no values. It must
// run before wbRemoveXRCOtherPlatformNodes takes the same nodes out, or there is nothing left to
// warn of. An empty kept function means that no tag is carried over.
void wbNoteXRCOtherPlatformValues(wxXmlNode* object, const std::function<bool(const wxString& tag)>& kept)
{
    // A design holds one value of a property for every platform: the
    // values for other platforms alone are named, not kept.
    for (wxXmlNode* child = object ? object->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() != wxT("object") &&
            child->GetName() != wxT("object_ref") && !wbIsXRCNodeForThisPlatform(child) &&
            !(kept && kept(child->GetName())))
            wxLogWarning(_("The %s of the object %s (class %s) for the platform %s was not imported: a design "
                           "holds the value of this platform only."),
                         child->GetName(), object->GetAttribute(wxT("name"), wxEmptyString),
                         object->GetAttribute(wxT("class"), wxEmptyString),
                         child->GetAttribute(wxT("platform"), wxEmptyString));
}

// Translates each known name to its preprocessor symbol and passes an unknown one through
// unchanged. For example "win|msw|foo" becomes "__WXMSW__|foo".
wxString wbXRCPlatformSymbols(const wxString& platforms)
{
    wxArrayString symbols;
    wxStringTokenizer tokens(platforms, kLoaderPlatformSeparators, wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
    {
        wxString token = tokens.GetNextToken();
        if (token == wxT("unix"))
            token = wxT("__UNIX__");
        else if (token == wxT("win") || token == wxT("msw"))
            token = wxT("__WXMSW__");
        else if (token == wxT("mac"))
            token = wxT("__WXMAC__");
        else if (token == wxT("os2"))
            token = wxT("__WXOS2__");
        // Duplicates are looked for after the translation, since two different names ("win" and
        // "msw") can give one symbol.
        if (!token.empty() && symbols.Index(token) == wxNOT_FOUND)
            symbols.Add(token);
    }
    // The last argument, zero, turns escaping off, so the symbols are joined exactly as they
    // stand.
    return wxJoin(symbols, wxT('|'), 0);
}

wbXRCTextRules wbXRCTextRulesOfVersion(const wxString& version)
{
    // The loader reads four numbers; anything else is version 0.
    long parts[4] = {0, 0, 0, 0};
    const wxArrayString pieces = wxSplit(version, wxT('.'), wxT('\0'));
    bool valid = pieces.size() == 4;
    for (size_t i = 0; valid && i < 4; ++i)
        valid = pieces[i].ToLong(&parts[i]) && parts[i] >= 0;
    const long number = valid ? ((parts[0] * 256 + parts[1]) * 256 + parts[2]) * 256 + parts[3] : 0;
    auto at = [](long a, long b, long c, long d) { return ((a * 256 + b) * 256 + c) * 256 + d; };
    return number < at(2, 3, 0, 1)   ? wbXRCTextRules::DollarKey
           : number < at(2, 5, 3, 0) ? wbXRCTextRules::BackslashKept
                                     : wbXRCTextRules::Current;
}

// One pass from left to right, in which a marker and the character after it are always taken
// together. With the current rules "_File" becomes "&File" and "___a" becomes "_&a": the first two
// underscores make one, the third marks the "a".
wxString wbUnescapeXRCText(const wxString& value, wbXRCTextRules rules)
{
    const wxUniChar accessKey = rules == wbXRCTextRules::DollarKey ? wxT('$') : wxT('_');
    wxString result;
    result.reserve(value.length());
    const size_t length = value.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar c = value[i];
        // A lone marker at the very end has nothing to mark: it is kept.
        if (i + 1 >= length)
        {
            result += c;
            break;
        }
        const wxUniChar next = value[i + 1];
        if (c == accessKey)
        {
            if (next == accessKey)
                result += accessKey;
            else
            {
                result += wxT('&');
                result += next;
            }
            // Steps over the second character of the pair. Without this the second underscore of
            // "__" would be read again as a marker of its own.
            ++i;
        }
        else if (c == wxT('\\'))
        {
            if (next == wxT('n'))
                result += wxT('\n');
            else if (next == wxT('r'))
                result += wxT('\r');
            else if (next == wxT('t'))
                result += wxT('\t');
            else if (next == wxT('\\') && rules == wbXRCTextRules::Current)
                result += wxT('\\');
            else
            {
                // An unknown escape keeps its backslash, and so does a doubled backslash under the
                // two older rules. The second character is copied and skipped too, so in "\_" the
                // underscore does not act as an access key marker.
                result += c;
                result += next;
            }
            ++i;
        }
        else
            result += c;
    }
    return result;
}

// The pieces between bars; an empty piece after a trailing bar does not
// count. Blanks around a bar belong to no style or flag name, so each piece
// is trimmed.
wxArrayString wbLoaderSheetButtons(const wxString& text)
{
    wxArrayString buttons;
    // The result follows the order of this list, not of the text: "wxHELP|wxOK" gives wxOK, then
    // wxHELP.
    for (const wxChar* name : {wxT("wxOK"), wxT("wxCANCEL"), wxT("wxYES"), wxT("wxNO"), wxT("wxHELP"), wxT("wxNO_DEFAULT")})
        if (text.Find(name) != wxNOT_FOUND)
            buttons.Add(name);
    return buttons;
}

// For example "wxA | wxB|" gives "wxA" and "wxB". An empty piece between two bars is kept, so
// "a||b" gives three pieces, and callers must expect an empty one.
wxArrayString wbSplitXRCPieces(const wxString& text)
{
    wxArrayString pieces;
    if (text.empty())
        return pieces;
    // With zero as the escape character a backslash before a bar is an ordinary character and the
    // bar still splits.
    pieces = wxSplit(text, wxT('|'), 0);
    if (!pieces.empty() && pieces.back().empty() && text.EndsWith(wxT("|")))
        pieces.pop_back();
    for (wxString& piece : pieces)
        piece.Trim(true).Trim(false);
    return pieces;
}

// The caller's value is written only on success, so it keeps what it held when the text is
// refused. " -12" is read as -12, while "12 ", "12px" and "" are refused.
bool wbParseXRCLong(const wxString& text, long& value)
{
    if (text.empty())
        return false;
    const std::wstring wide = text.ToStdWstring();
    wchar_t* end = nullptr;
    // wcstol reports overflow through errno alone and does not reset it on success, so an old
    // ERANGE would make a good number fail.
    errno = 0;
    const long result = std::wcstol(wide.c_str(), &end, 10);
    if (end == wide.c_str() || *end != L'\0' || errno == ERANGE)
        return false;
    value = result;
    return true;
}

// System colour names are tried first, by their own test, and anything else is left to wxColour.
// Blanks around the value do not matter.
bool wbIsXRCColour(const wxString& value)
{
    const wxString text = wxString(value).Trim(true).Trim(false);
    wxColour colour;
    return IsSystemColourName(text) || (!text.empty() && colour.Set(text) && colour.IsOk());
}

// The forms are tried in order: a system name is returned as it is, six digits without any
// conversion, and the rest goes through wxColour. "#ff8000" gives "ff8000", with the case of its
// letters kept.
wxString wbReadXRCColour(const wxString& value)
{
    const wxString text = wxString(value).Trim(true).Trim(false);
    if (IsSystemColourName(text))
        return text;
    const wxString digits = text.StartsWith(wxT("#")) ? text.Mid(1) : text;
    if (digits.length() == 6 && digits.find_first_not_of(wxT("0123456789abcdefABCDEF")) == wxString::npos)
        return digits;
    // Names and the other forms are read by the call the toolkit's loader
    // makes, which needs no display.
    wxColour colour;
    // wxColour gets the text with its "#", while the fallback for a value it refuses is the text
    // without it.
    return !text.empty() && colour.Set(text) && colour.IsOk() ? ColourToHex(colour) : digits;
}

namespace
{
wxString EscapedXML(const wxString& text, bool attribute)
{
    wxString escaped(text);
    // The ampersand must be replaced first. Done later, it would also hit the references made
    // below, and "<" would end up as "&amp;lt;".
    escaped.Replace(wxT("&"), wxT("&amp;"));
    escaped.Replace(wxT("<"), wxT("&lt;"));
    escaped.Replace(wxT(">"), wxT("&gt;"));
    // A parser reads a raw carriage return as a line end, and a line end or
    // tab in an attribute as a blank: as references they come back as they
    // were.
    escaped.Replace(wxT("\r"), wxT("&#13;"));
    if (attribute)
    {
        escaped.Replace(wxT("\""), wxT("&quot;"));
        escaped.Replace(wxT("\n"), wxT("&#10;"));
        escaped.Replace(wxT("\t"), wxT("&#9;"));
    }
    return escaped;
}
}  // namespace

// Works by recursion, each element placing the markup of its children between its own tags. Text
// and CDATA sections both come out as escaped text, so the content is the same but the CDATA form
// is not kept. A null node gives an empty string.
wxString wbXRCNodeMarkup(const wxXmlNode* node)
{
    if (!node)
        return wxString();
    if (node->GetType() == wxXML_TEXT_NODE || node->GetType() == wxXML_CDATA_SECTION_NODE)
        return EscapedXML(node->GetContent(), false);
    if (node->GetType() != wxXML_ELEMENT_NODE)
        return wxString();
    wxString markup = wxT("<") + node->GetName();
    for (const wxXmlAttribute* attribute = node->GetAttributes(); attribute; attribute = attribute->GetNext())
        markup += wxT(" ") + attribute->GetName() + wxT("=\"") + EscapedXML(attribute->GetValue(), true) + wxT("\"");
    wxString inside;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        inside += wbXRCNodeMarkup(child);
    // The children are gathered first because the closing form depends on them: an element with
    // nothing inside, or only a comment, is written as "<tag/>".
    if (inside.empty())
        return markup + wxT("/>");
    return markup + wxT(">") + inside + wxT("</") + node->GetName() + wxT(">");
}

wxArrayString wbXRCExtraStyleAliases(const wxString& name)
{
    // A row has room for three names and a shorter one is filled with nullptr, which is why both
    // loops below test the pointer before comparing.
    static const wxChar* const kGroups[][3] = {
        {wxT("wxWS_EX_CONTEXTHELP"), wxT("wxDIALOG_EX_CONTEXTHELP"), wxT("wxFRAME_EX_CONTEXTHELP")},
        {wxT("wxDIALOG_EX_METAL"), wxT("wxFRAME_EX_METAL"), nullptr},
    };
    wxArrayString aliases;
    for (const auto& group : kGroups)
    {
        bool member = false;
        for (const wxChar* alias : group)
            member = member || (alias && name == alias);
        if (!member)
            continue;
        // The name asked for is left out of its own aliases: "wxDIALOG_EX_METAL" gives
        // "wxFRAME_EX_METAL" alone.
        for (const wxChar* alias : group)
            if (alias && name != alias)
                aliases.Add(alias);
    }
    return aliases;
}

bool wbIsKeptXRCTag(const wxXmlNode* node, const std::set<wxString>* read)
{
    if (!node || node->GetType() != wxXML_ELEMENT_NODE)
        return false;
    const wxString& tag = node->GetName();
    if (tag == wxT("object") || tag == wxT("object_ref") || tag == wxT("XRCED"))
        return false;
    // Without a set nothing counts as read, so every other element is kept.
    return !read || !read->count(tag);
}

// Only reports, and changes neither the node nor the text. Without an object there is no name,
// class or line to give, so nothing is logged.
void wbWarnXRCNumberNotForCode(const wxXmlNode* object, const wxString& tag, const wxString& text)
{
    if (!object)
        return;
    const wxString name = object->GetAttribute(wxT("name"), wxEmptyString);
    wxLogWarning(_("The <%s> of the object %s (class %s) on line %d gives \"%s\", which is no number the toolkit "
                   "takes there: it is kept for the XRC file, and the generated C++ gives the default in its place."),
                 tag, name.empty() ? wxString(_("without a name")) : name,
                 object->GetAttribute(wxT("class"), wxEmptyString), object->GetLineNumber(), text);
}

void wbWarnXRCValueNotForCode(const wxXmlNode* object, const wxString& tag, const wxArrayString& pieces)
{
    if (!object || pieces.empty())
        return;
    wxString quoted;
    // Each piece is put in quotes and parted by commas, so the pieces foo and bar read "foo",
    // "bar" in the message.
    for (const wxString& piece : pieces)
        quoted << (quoted.empty() ? wxT("") : wxT(", ")) << wxT("\"") << piece << wxT("\"");
    const wxString name = object->GetAttribute(wxT("name"), wxEmptyString);
    wxLogWarning(_("The <%s> of the object %s (class %s) on line %d gives %s, which is no name Formwrighter knows "
                   "for the class: it is kept for the XRC file and left out of the generated C++."),
                 tag, name.empty() ? wxString(_("without a name")) : name,
                 object->GetAttribute(wxT("class"), wxEmptyString), object->GetLineNumber(), quoted);
}
