/*
 * Escapes text for markup and packs lists of fields into single strings that can be split again.
 * JoinPackedFields and SplitPackedFields are the core of the event handler and member variable
 * entries: joining escapes a whole entry or none of it, and splitting tells which from the entry
 * itself. Splitting drops empty fields at the end, so the readers above it must cope with fewer
 * fields than were written. Art and image descriptions have their own unescaped formats, and a few
 * string array helpers complete the set.
 */
#include "base/text/markup.h"

#include "base/text/charhelpers.h"

#include <wx/tokenzr.h>

#include <cwchar>

namespace
{
const wxUniChar kFieldSeparator = '|';
const wxUniChar kEscapeChar = '\\';
// Present in every entry that was written with escapes, and in no entry
// without them except one whose field ends in a backslash.
const char kEscapedSeparator[] = "\\|";

const char* const kActionNames[] = {"NONE",          "SHOWWINDOW",  "SHOWUNIQUEWINDOW",
                                    "DESTROYWINDOW", "SHOWMESSAGE", "SHOWHELP"};
// The index in the table is the action's number, so the order of the names matters and this count
// must grow with them.
const int kActionCount = 6;

// The suffixes of embedded image arrays that a symbol may already carry.
const char kImageArraySuffixes[] = "_xpm,_png,_tif,_gif,_ico";
const char kDefaultImageArraySuffix[] = "_xpm";

// Every text between delimiters, trailing empty ones included. With unescape
// set, "\|" and "\\" stand for "|" and "\" and an escaped "|" is no delimiter.
wxArrayString SplitSegments(const wxString& text, wxUniChar delimiter, bool unescape)
{
    wxArrayString segments;
    wxString current;
    const size_t len = text.length();
    for (size_t i = 0; i < len; ++i)
    {
        const wxUniChar ch = text[i];
        // With unescape set, "a\|b|c" gives "a|b" and "c". A backslash before any other character
        // is kept as it is.
        if (unescape && ch == kEscapeChar && i + 1 < len &&
            (text[i + 1] == kEscapeChar || text[i + 1] == delimiter))
        {
            current += text[++i];
        }
        else if (ch == delimiter)
        {
            segments.Add(current);
            current.clear();
        }
        else
        {
            current += ch;
        }
    }
    // The text after the last delimiter is added even when empty, so there is always one segment
    // more than there are delimiters.
    segments.Add(current);
    return segments;
}

// Applies the reading rule of a string tokenizer with a non-blank delimiter:
// empty segments count only while something other than delimiters follows, and
// a text that is not empty gives at least one field.
wxArrayString FieldsFromSegments(const wxString& text, wxArrayString segments)
{
    if (text.empty())
        return wxArrayString();
    // "a||b||" keeps its middle gap and gives "a", "" and "b"; "||" shrinks to a single empty
    // field.
    while (segments.size() > 1 && segments.Last().empty())
        segments.RemoveAt(segments.size() - 1);
    return segments;
}

bool IsEscapedEntry(const wxString& entry)
{
    return entry.find(kEscapedSeparator) != wxString::npos;
}

wxArrayString PackedSegments(const wxString& entry)
{
    return SplitSegments(entry, kFieldSeparator, IsEscapedEntry(entry));
}

using wbTextDetail::LeadingInt;
}  // namespace

void EscapeMarkup(wxString& text, bool doubleUnderscores)
{
    // "&" must go first, or the "&" of "&lt;" would be escaped in turn and give "&amp;lt;".
    text.Replace("&", "&amp;");
    text.Replace("<", "&lt;");
    text.Replace(">", "&gt;");
    if (doubleUnderscores)
        text.Replace("_", "__");
}

wxString EscapeMarkupCopy(const wxString& text)
{
    wxString copy(text);
    EscapeMarkup(copy, true);
    return copy;
}

wxString JoinPackedFields(const wxArrayString& fields)
{
    // One field in need of escapes switches them on for the whole entry, because the reader
    // decides per entry. The last field may end in a backslash, as no separator follows it.
    bool escape = false;
    for (size_t i = 0; i < fields.size() && !escape; ++i)
    {
        // A backslash ending a field would look like an escaped separator.
        escape = fields[i].Find(kFieldSeparator) != wxNOT_FOUND ||
                 (i + 1 < fields.size() && fields[i].EndsWith(wxString(kEscapeChar)));
    }
    wxString entry;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            entry += kFieldSeparator;
        // Plain entries keep single backslashes: "C:\dir" and "x" give "C:\dir|x".
        if (!escape)
        {
            entry += fields[i];
            continue;
        }
        for (wxUniChar ch : fields[i])
        {
            // The fields "C:\" and "x" give "C:\\|x". That contains "\|", so the reader unescapes
            // it, turns the two backslashes into one and still splits at the "|".
            if (ch == kEscapeChar || ch == kFieldSeparator)
                entry += kEscapeChar;
            entry += ch;
        }
    }
    return entry;
}

wxArrayString SplitPackedFields(const wxString& entry)
{
    return FieldsFromSegments(entry, PackedSegments(entry));
}

wxString JoinEventHandlerSpec(const wxString& eventType, const wxString& handler,
                              const wxString& action, const wxString& parameter,
                              const wxString& identifier)
{
    wxArrayString fields;
    fields.Add(eventType);
    fields.Add(handler);
    fields.Add(action);
    fields.Add(parameter);
    fields.Add(identifier);
    return JoinPackedFields(fields);
}

bool SplitEventHandlerSpec(const wxString& entry, wxString& eventType, wxString& handler,
                           wxString& action, wxString& parameter, wxString& identifier)
{
    const wxArrayString fields = SplitPackedFields(entry);
    wxString* outputs[] = {&eventType, &handler, &action, &parameter, &identifier};
    // Outputs without a field keep the caller's values, so they should be set beforehand. Fields
    // after the fifth are ignored, and what was found is stored even when the result is false.
    for (size_t i = 0; i < fields.size() && i < 5; ++i)
        *outputs[i] = fields[i];
    return fields.size() >= 2;
}

wxString GetEventActionName(unsigned int action)
{
    // Numbers outside the table fall back to the name "NONE".
    if (action >= 1 && action < static_cast<unsigned int>(kActionCount))
        return kActionNames[action];
    return kActionNames[wbEVENT_ACTION_NONE];
}

int GetEventActionFromName(const wxString& name)
{
    // The comparison is exact, including case; a name that is not found gives the same value as
    // "NONE".
    for (int i = 1; i < kActionCount; ++i)
        if (name == kActionNames[i])
            return i;
    return wbEVENT_ACTION_NONE;
}

wxString JoinMemberVariableSpec(const wxString& name, const wxString& type,
                                const wxString& rootAccessorName, const wxString& defaultValue,
                                int access, bool dataClass, const wxString& comment)
{
    wxArrayString fields;
    fields.Add(name);
    fields.Add(type);
    fields.Add(rootAccessorName);
    fields.Add(defaultValue);
    fields.Add(wxString::Format("%d", access));
    fields.Add(dataClass ? "1" : "0");
    fields.Add(comment);
    return JoinPackedFields(fields);
}

// The parameters are not in the order of the fields: the entry holds name, type, root accessor and
// default value, as JoinMemberVariableSpec writes them. The segments are kept beside the fields
// because only they still show a trailing empty field.
bool ParseMemberVariableSpec(const wxString& entry, wxString& name, wxString& defaultValue,
                             wxString& type, wxString& rootAccessorName, int& access,
                             bool& dataClass, wxString& comment)
{
    access = wbMEMBER_ACCESS_UNSPECIFIED;
    dataClass = false;
    const wxArrayString segments = PackedSegments(entry);
    wxArrayString fields = FieldsFromSegments(entry, segments);
    // A new variable is written as "name|type|root|" with an empty default
    // value; that last field is there even though the separator ends the text.
    if (fields.size() == 3 && segments.size() >= 4)
        fields.Add(wxString());

    wxString* required[] = {&name, &type, &rootAccessorName, &defaultValue};
    for (size_t i = 0; i < 4; ++i)
    {
        // Outputs before the missing field have been set by now, although the result is false.
        if (i >= fields.size())
            return false;
        *required[i] = fields[i];
    }
    if (fields.size() > 4)
        access = LeadingInt(fields[4]);
    if (fields.size() > 5)
        dataClass = LeadingInt(fields[5]) != 0;
    // An empty comment is a trailing empty field and thus dropped in reading, so the caller's text
    // then stays in place.
    if (fields.size() > 6)
        comment = fields[6];
    return true;
}

bool ParseArtProviderSpec(const wxString& text, wxString& artId, wxString& artClient, wxSize* size)
{
    // Set before anything can fail, so a missing width or height reads as -1: "a,b,16" gives 16 by
    // -1. Size may be null when the caller does not need it.
    if (size)
        *size = wxSize(-1, -1);
    // Blanks are not trimmed: in "a, b" the second field is " b".
    const wxArrayString fields = FieldsFromSegments(text, SplitSegments(text, ',', false));
    if (fields.empty())
        return false;
    artId = fields[0];
    if (fields.size() < 2)
        return false;
    artClient = fields[1];
    if (size)
    {
        if (fields.size() > 2)
            size->x = LeadingInt(fields[2]);
        if (fields.size() > 3)
            size->y = LeadingInt(fields[3]);
    }
    return true;
}

// "icons.cpp#ok$x" gives the file "icons.cpp", the symbol "ok_xpm" and the option "x". Without a
// "$" the option is not touched, so the caller must set it first.
wxString ParseImageSpec(const wxString& text, wxString& symbol, wxString& option)
{
    if (text.empty())
    {
        symbol.clear();
        return wxString();
    }
    wxString file = text.BeforeFirst('#');
    if (text.Find('#') == wxNOT_FOUND)
    {
        if (file.Find('$') != wxNOT_FOUND)
        {
            option = file.AfterLast('$');
            file = file.BeforeFirst('$');
        }
        symbol.clear();
        return file;
    }
    symbol = text.AfterLast('#');
    if (symbol.Find('$') != wxNOT_FOUND)
    {
        option = symbol.AfterLast('$');
        symbol = symbol.BeforeFirst('$');
    }
    // Each listed suffix has four characters, which is why the last four of the symbol are looked
    // up: "photo_png" stays, "ok" becomes "ok_xpm".
    if (wxString(kImageArraySuffixes).Find(symbol.Right(4)) == wxNOT_FOUND)
        symbol += kDefaultImageArraySuffix;
    return file;
}

bool TokenizeToArray(const wxString& text, const wxString& delimiters, wxArrayString& array)
{
    // In the tokenizer's default mode, delimiters that are all white space act as one when
    // repeated, while "a,,b" split at "," keeps its empty middle token. Tokens are added to what
    // the array already holds.
    wxStringTokenizer tokenizer(text, delimiters);
    while (tokenizer.HasMoreTokens())
        array.Add(tokenizer.GetNextToken());
    return true;
}

wxArrayString SplitToArrayString(const wxString& text, const wxString& delimiters)
{
    wxArrayString array;
    TokenizeToArray(text, delimiters, array);
    return array;
}

bool JoinArrayStringTo(const wxArrayString& array, wxString& out, const wxString& separator)
{
    // Cleared before anything is read, so out must not be the same string as the separator.
    out.clear();
    for (size_t i = 0; i < array.size(); ++i)
    {
        if (i > 0)
            out += separator;
        out += array[i];
    }
    return true;
}

// The caller owns the array and frees it with delete[]. It carries no length, and an empty input
// gives null.
wxString* NewStringArray(const wxArrayString& array)
{
    if (array.empty())
        return nullptr;
    wxString* copy = new wxString[array.size()];
    for (size_t i = 0; i < array.size(); ++i)
        copy[i] = array[i];
    return copy;
}

void AddUniqueString(wxArrayString& array, const wxString& text)
{
    // The comparison respects case, so "Ok" and "OK" can both be in the array.
    if (!text.empty() && array.Index(text, true) == wxNOT_FOUND)
        array.Add(text);
}
