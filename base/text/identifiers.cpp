/*
 * Derives names from identifiers and image files, and checks whether a text can name something in
 * C++. File names pass through SplitPath, so both kinds of slash work alike where a name or
 * extension is read. GetXpmVariableName and RenameXpmArray look for the same kind of declaration
 * in an XPM file, so a change to how one recognises it concerns the other too. ReadCppParameters
 * does the splitting for both public parameter functions. The two writer classes append to a
 * string they only refer to, which must outlive them.
 */
#include "base/text/identifiers.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/services.h"
#include "base/text/charhelpers.h"
#include "base/text/wordhelpers.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>

#include <cctype>
#include <cwctype>
#include <string>

// The extern declaration in the header gives this constant external linkage; a const array is
// otherwise private to its source file.
const char wbPreserveFilenameCaseKey[] = "General/PreserveFilenameCase";

namespace
{
// Characters that cannot stand in an identifier.
const char kForbiddenIdentifierChars[] = "-+!\"$%^&*()=<>,./?:;@'{}[]\\|";

// The keywords and alternative tokens of C++17, which cannot name anything.
const char* const kCppKeywords[] = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char16_t", "char32_t", "class", "compl", "const", "const_cast", "constexpr",
    "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "return", "short",
    "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "template",
    "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
    "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

bool IsAsciiLetterOrUnderscore(wxUniChar ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_';
}

struct wbBitmapTypeInfo
{
    int type;
    const char* name;
    const char* extensions;   // blank-separated
};

// A row without extensions is reached only by its type, through GetBitmapTypeName. XBM is the
// reverse case: its extension is known but its name is empty.
const wbBitmapTypeInfo kBitmapTypes[] = {
    {wxBITMAP_TYPE_BMP, "wxBITMAP_TYPE_BMP", "bmp"},
    {wxBITMAP_TYPE_ICO, "wxBITMAP_TYPE_ICO", "ico"},
    {wxBITMAP_TYPE_ICO_RESOURCE, "wxBITMAP_TYPE_ICO_RESOURCE", ""},
    {wxBITMAP_TYPE_CUR, "wxBITMAP_TYPE_CUR", ""},
    {wxBITMAP_TYPE_CUR_RESOURCE, "wxBITMAP_TYPE_CUR_RESOURCE", ""},
    {wxBITMAP_TYPE_XBM, "", "xbm"},
    {wxBITMAP_TYPE_XPM, "wxBITMAP_TYPE_XPM", "xpm"},
    {wxBITMAP_TYPE_TIF, "wxBITMAP_TYPE_TIF", "tif tiff"},
    {wxBITMAP_TYPE_GIF, "wxBITMAP_TYPE_GIF", "gif"},
    {wxBITMAP_TYPE_PNG, "wxBITMAP_TYPE_PNG", "png"},
    {wxBITMAP_TYPE_JPEG, "wxBITMAP_TYPE_JPEG", "jpg jpeg"},
    {wxBITMAP_TYPE_PCX, "wxBITMAP_TYPE_PCX", "pcx"},
};

// Paths from older project files may use "\"; both separate folders here.
wxFileName SplitPath(const wxString& path)
{
    wxString unixPath(path);
    unixPath.Replace("\\", "/");
    return wxFileName(unixPath, wxPATH_UNIX);
}

wxString WithoutExtension(const wxString& path)
{
    // StripFileExtension changes its argument in place, so it works on a copy.
    wxString stripped(path);
    StripFileExtension(stripped);
    return stripped;
}

using wbTextDetail::IsLetterOrDigit;
using wbTextDetail::ToUpper;

// The array name declared in an XPM file, or empty.
wxString ReadXpmArrayName(const wxString& xpmPath)
{
    wxString text;
    if (!wxFileName::FileExists(xpmPath) || !LoadTextFileWithEncoding(xpmPath, text, "", true))
        return wxString();
    wxString rest = text;
    while (!rest.empty())
    {
        // Without a further line break BeforeFirst gives the whole rest and AfterFirst gives
        // nothing, which ends the loop after the last line.
        const wxString line = rest.BeforeFirst('\n');
        rest = rest.AfterFirst('\n');
        // "char *name[]", "char* name[]" and "char * const name[]" alike.
        const int type = line.Find("char");
        if (type == wxNOT_FOUND || line.find('*', type) == wxString::npos || line.Find('[') == wxNOT_FOUND)
            continue;
        // For "static const char * const ok_xpm[] = {" this cuts out " const ok_xpm"; trimming and
        // taking the last word leaves "ok_xpm".
        wxString name = line.AfterFirst('*').BeforeFirst('[');
        name.Trim(true).Trim(false);
        // "char * const name[]" declares the same array as "char *name[]".
        if (name.Find(' ') != wxNOT_FOUND)
            name = name.AfterLast(' ');
        return name;
    }
    return wxString();
}
}  // namespace

// Characters that are not letters are passed over, so "ID_2" is not mixed. A letter that is not
// upper case counts as lower case.
bool IsMixedCase(const wxString& text)
{
    int upper = 0, lower = 0;
    for (wxUniChar ch : text)
    {
        const wint_t c = static_cast<wint_t>(ch.GetValue());
        if (!std::iswalpha(c))
            continue;
        if (std::iswupper(c))
            ++upper;
        else
            ++lower;
    }
    return upper > 0 && lower > 0;
}

bool ContainsAnyOf(const wxString& text, const wxString& characters)
{
    return text.find_first_of(characters) != wxString::npos;
}

bool IsValidIdentifier(const wxString& text)
{
    if (text.empty() || (text[0] >= '0' && text[0] <= '9'))
        return false;
    return !ContainsAnyOf(text, kForbiddenIdentifierChars);
}

namespace
{
// Whether the characters make an identifier that is no keyword; no string is
// made of them (every name of every design is checked before its code is
// written).
bool IsCppIdentifierAt(const wxStringCharType* text, size_t length)
{
    // The length is tested first because text[0] may lie outside the part: for "::a" the first
    // part is empty and text[0] is already a colon.
    if (length == 0 || !IsAsciiLetterOrUnderscore(text[0]))
        return false;
    for (size_t i = 0; i < length; ++i)
        if (!IsAsciiLetterOrUnderscore(text[i]) && !(text[i] >= '0' && text[i] <= '9'))
            return false;
    // The text is plain ASCII here: compare it as such.
    static const std::vector<const char*> keywords = [] {
        // Sorted on the first call, so the table itself may be in any order. The binary search
        // below must use the same comparison as this sort.
        std::vector<const char*> sorted(std::begin(kCppKeywords), std::end(kCppKeywords));
        std::sort(sorted.begin(), sorted.end(), [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
        return sorted;
    }();
    static const size_t longest = [] {
        size_t most = 0;
        for (const char* keyword : kCppKeywords)
            most = std::max(most, std::strlen(keyword));
        return most;
    }();
    // A name longer than the longest keyword ("reinterpret_cast", 16 characters) cannot be one.
    // This test also keeps the copy within the 32-byte buffer, so a keyword added to the table
    // must have at most 31 characters.
    if (length > longest)
        return true;
    char ascii[32];
    // The cast loses nothing, since the loop above has let only ASCII characters through.
    for (size_t i = 0; i < length; ++i)
        ascii[i] = static_cast<char>(text[i]);
    ascii[length] = '\0';
    return !std::binary_search(keywords.begin(), keywords.end(), static_cast<const char*>(ascii),
                               [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}
}  // namespace

bool IsCppIdentifier(const wxString& text)
{
    return IsCppIdentifierAt(text.wx_str(), text.length());
}

bool IsQualifiedCppName(const wxString& text)
{
    // Split by hand: a tokenizer would pass over the empty part of ":::" or
    // of a leading or trailing "::".
    const wxStringCharType* const chars = text.wx_str();
    size_t start = 0;
    for (;;)
    {
        // In "ns::Name" the first part is 0 to 2 and the next starts at 4. In "a:::b" the second
        // part is ":b", which the identifier check refuses.
        const size_t scope = text.find(wxT("::"), start);
        const size_t end = scope == wxString::npos ? text.length() : scope;
        if (!IsCppIdentifierAt(chars + start, end - start))
            return false;
        if (scope == wxString::npos)
            return true;
        start = scope + 2;
    }
}

wxString IdentifierToNamePart(const wxString& identifier)
{
    wxString plain;
    plain.reserve(identifier.length());
    for (wxUniChar ch : identifier)
    {
        const wxUint32 c = ch.GetValue();
        const bool stands = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        // The "_" put in is dropped again by IdentifierToClassName, which capitalises what follows
        // it: "my.item" becomes "my_item" and then "MyItem".
        plain += stands ? ch : wxUniChar('_');
    }
    return IdentifierToClassName(plain);
}

wxString IdentifierToClassName(const wxString& identifier)
{
    wxString rest = identifier;
    // "ID_" is tried before "ID", so "ID_OK" leaves "OK" and not "_OK". The loop stops at the
    // first match, so just one prefix is removed.
    for (const char* prefix : {"ID_", "wxID_", "ID"})
    {
        if (rest.StartsWith(prefix, &rest))
            break;
    }
    // Mixed case already marks the words: lowering "MyDialog" would leave "Mydialog" at the end.
    // The setting is asked for only when the text is not mixed.
    if (!IsMixedCase(rest) &&
        !wbGetLibraryServices().GetConfigBool(wbPreserveFilenameCaseKey, false))
        rest.MakeLower();
    // An identifier that was nothing but its prefix, such as "ID_", is empty here and has no first
    // character to change.
    if (!rest.empty())
        rest[0] = ToUpper(rest[0]);

    wxString name;
    bool upperNext = false;
    for (wxUniChar ch : rest)
    {
        if (ch == '_')
        {
            // The flag stays set over a run of underscores, so "my__item" gives the same name as
            // "my_item".
            upperNext = true;
            continue;
        }
        name += upperNext ? ToUpper(ch) : ch;
        upperNext = false;
    }
    return name;
}

// Characters are replaced one for one, so "img/ok-16.png" gives "ok_16_png". A leading digit
// stays, so the result alone need not be a valid C++ name.
wxString MakeIdentifierFromFilename(const wxString& path)
{
    wxString name = SplitPath(path).GetFullName();
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
        if (!IsLetterOrDigit(*it))
            *it = '_';
    return name;
}

wxString GetXpmVariableName(const wxString& path)
{
    wxString xpmPath = path;
    // An image of another type is looked up through the XPM file beside it: "img/ok.png" leads to
    // "img/ok.xpm".
    if (GetBitmapTypeFromExtension(path) != wxBITMAP_TYPE_XPM)
        xpmPath = WithoutExtension(path) + ".xpm";
    xpmPath.Replace("\\", "/");
    const wxString declared = ReadXpmArrayName(xpmPath);
    if (!declared.empty())
        return declared;

    // Reached when there is no readable XPM file or it declares no array. Only blanks and hyphens
    // are replaced: "my-icon 2.png" gives "my_icon_2_xpm".
    wxString name = SplitPath(path).GetName() + "_xpm";
    name.Replace(" ", "_");
    name.Replace("-", "_");
    return name;
}

// The file is read and written as bytes in binary mode, so its line ends and everything but the
// name stay as they were. The first block closes the file before it is opened again for writing,
// which empties it; by then the whole text is in memory.
bool RenameXpmArray(const wxString& xpmPath, const wxString& name)
{
    std::string text;
    {
        wxFFile file(xpmPath, wxT("rb"));
        if (!file.IsOpened())
            return false;
        char buffer[4096];
        size_t count;
        while ((count = file.Read(buffer, sizeof(buffer))) > 0)
            text.append(buffer, count);
        if (file.Error())
            return false;
    }
    // The declaration ReadXpmArrayName finds: the name is the last word
    // before the first "[" after the "*".
    auto isNameChar = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    // Offsets found in a line are relative to it, so start must be added before they are used on
    // the whole text.
    for (size_t start = 0; start < text.size();)
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        const size_t type = line.find("char");
        // Without "char" the star is npos too, and the condition below then fails before the star
        // is used.
        const size_t star = type == std::string::npos ? type : line.find('*');
        if (type != std::string::npos && line.find('*', type) != std::string::npos && line.find('[') != std::string::npos &&
            line.find('[', star) != std::string::npos)
        {
            // In "char * const ok_xpm[] = {" the star is at 5 and the "[" at 19, so last is 19.
            // Walking back over name characters stops at the blank, giving first = 13 and the six
            // characters of "ok_xpm".
            size_t last = line.find('[', star);
            while (last > star + 1 && std::isspace(static_cast<unsigned char>(line[last - 1])))
                --last;
            size_t first = last;
            while (first > star + 1 && isNameChar(line[first - 1]))
                --first;
            // Nothing that can be a name stands before the bracket, as in "char *[]"; the file is
            // left untouched.
            if (first == last)
                return false;
            text.replace(start + first, last - first, std::string(name.utf8_str()));
            wxFFile file(xpmPath, wxT("wb"));
            // Success needs all three: the file opened, every byte written, and the close, which
            // flushes what is still buffered, reported as done.
            return file.IsOpened() && file.Write(text.data(), text.size()) == text.size() && file.Close();
        }
        start = end + 1;
    }
    return false;
}

int GetBitmapTypeFromExtension(const wxString& path)
{
    const wxString ext = GetLowerCaseExtension(path);
    // An empty extension would be searched for as two blanks, which matches the padded empty entry
    // of wxBITMAP_TYPE_ICO_RESOURCE.
    if (ext.empty())
        return -1;
    for (const wbBitmapTypeInfo& info : kBitmapTypes)
    {
        // The blanks on both sides make only whole extensions match: " tif tiff " contains " tiff
        // " but not " ti ".
        const wxString extensions = wxString(" ") + info.extensions + " ";
        if (extensions.Find(" " + ext + " ") != wxNOT_FOUND)
            return info.type;
    }
    return -1;
}

int GetImageTypeFromExtension(const wxString& path)
{
    const int type = GetBitmapTypeFromExtension(path);
    // XBM is taken out because the table has no name for it; a type other than -1 returned here
    // has a name in GetBitmapTypeName.
    return type == wxBITMAP_TYPE_XBM ? -1 : type;
}

wxString GetBitmapTypeName(int type)
{
    for (const wbBitmapTypeInfo& info : kBitmapTypes)
        if (info.type == type)
            return info.name;
    return wxString();
}

wxString GetLowerCaseExtension(const wxString& path)
{
    // Only the last part of the path counts, so "v1.2\readme" has no extension, and "a.tar.gz"
    // gives "gz".
    return SplitPath(path).GetExt().Lower();
}

wxString StripTrailingSeparator(const wxString& path)
{
    // Just one separator goes: "a//" becomes "a/", and "/" alone becomes empty.
    if (!path.empty() && IsPathSeparator(path.Last()))
        return path.Left(path.length() - 1);
    return path;
}

bool StripFolderPrefix(const wxString& folder, wxString& path, bool stripExtension)
{
    if (path.empty())
        return false;
    // The folder must be a whole leading part of the path, compared as this
    // platform compares paths.
    const wxString base = StripTrailingSeparator(folder);
    bool stripped = false;
    if (path == base)
    {
        // The path is the folder itself: nothing remains of it, and that counts as stripped.
        path.clear();
        stripped = true;
    }
    else if (path.length() > base.length() && path.StartsWith(base) &&
             IsPathSeparator(path[base.length()]))
    {
        // With the folder "/home/p", "/home/p/src/a.cpp" becomes "src/a.cpp", while
        // "/home/pq/a.cpp" stays, because the character after the prefix is no separator.
        path = path.Mid(base.length() + 1);
        stripped = true;
    }
    // The extension goes whether or not the folder matched; the result tells only about the
    // folder.
    if (stripExtension && !path.empty())
        path = WithoutExtension(path);
    return stripped;
}

bool ContainsWord(const wxString& text, const wxString& word, bool wholeWord)
{
    return FindWholeWord(text, word, wholeWord);
}

void EscapeBlanks(wxString& text)
{
    // Not to be applied twice: the blank is still there after the first pass and would get a
    // second backslash.
    text.Replace(" ", "\\ ");
}

wxString IntToString(int value)
{
    return wxString::Format("%d", value);
}

wxString DoubleToString(double value)
{
    wxString text = wxString::Format("%g", value);
    // "%g" writes no thousands separators, so a comma can only be the locale's decimal one. It
    // keeps six significant digits: 1234567 becomes "1.23457e+06".
    text.Replace(",", ".");
    return text;
}

bool SplitMilliseconds(long milliseconds, long& hours, long& minutes, long& seconds)
{
    // 3725500 gives 1 hour, then 125500 / 60000 = 2 minutes, then 5500 / 1000 = 5 seconds; the
    // remaining 500 milliseconds are dropped. The result is true for any input.
    hours = milliseconds / 3600000;
    minutes = (milliseconds - hours * 3600000) / 60000;
    seconds = (milliseconds - hours * 3600000 - minutes * 60000) / 1000;
    return true;
}

ProjectCodeWriter::ProjectCodeWriter(wxString& output, const pmProject* project) : m_output(output)
{
    wbTextFileSettings settings;
    // When the services give no settings, m_hasSettings stays false and Write passes tabs through
    // unchanged.
    if (wbGetLibraryServices().GetTextFileSettings(project, settings))
    {
        m_hasSettings = true;
        m_useTabs = settings.m_useTabs;
        m_indentSize = settings.m_indentSize;
    }
}

void ProjectCodeWriter::Write(const wxString& text)
{
    if (!m_hasSettings || m_useTabs || text.Find('\t') == wxNOT_FOUND)
    {
        m_output += text;
        return;
    }
    wxString expanded(text);
    // Every tab is replaced, not just those at the start of a line. An indent size of zero or less
    // removes them.
    expanded.Replace("\t", wxString(' ', m_indentSize > 0 ? m_indentSize : 0));
    m_output += expanded;
}

void NumberCodeWriter::Write(long value)
{
    m_output += wxString::Format("%ld", value);
}

namespace
{
// The parameters of the list, each with the place of its top-level "="
// (npos without a default value).
struct CppParameter
{
    wxString text;
    size_t equals = wxString::npos;
};

// The text ends in a letter, a digit or "_".
bool AfterName(const wxString& text)
{
    return !text.empty() && (wbTextDetail::IsLetterOrDigit(text.Last()) || text.Last() == wxT('_'));
}

// Walks the text once, tracking brackets, angle brackets and literals, and ends a parameter at
// each comma outside them all. In "int n = 1, std::vector<int> v = {1, 2}" the comma between 1 and
// 2 has depth 1 and stays, so two parameters come out.
std::vector<CppParameter> ReadCppParameters(const wxString& parameters)
{
    std::vector<CppParameter> read;
    CppParameter current;
    int depth = 0;
    // Angle brackets count before a default value; after it, only a "<"
    // right after a name ("std::vector<int, A>()"), since "a < b" compares.
    int angles = 0;
    wxUniChar quote = 0;
    auto finish = [&] {
        wxString text = current.text;
        // The place of "=" was counted with the leading blanks, so it moves with them: in " int n
        // = 1" it goes from 7 to 6. Trimming the right end later does not shift it.
        const size_t lead = text.length() - wxString(text).Trim(false).length();
        text.Trim(false);
        if (current.equals != wxString::npos)
            current.equals = current.equals >= lead ? current.equals - lead : wxString::npos;
        text.Trim(true);
        current.text = text;
        read.push_back(current);
        current = CppParameter();
        angles = 0;
    };
    for (size_t i = 0; i < parameters.length(); ++i)
    {
        const wxUniChar c = parameters[i];
        if (quote != 0)
        {
            current.text += c;
            // A backslash takes the next character along unexamined, so an escaped quote does not
            // end the literal.
            if (c == wxT('\\') && i + 1 < parameters.length())
                current.text += parameters[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        const bool inDefault = current.equals != wxString::npos;
        if (c == wxT('"') || c == wxT('\''))
            quote = c;
        else if (c == wxT('(') || c == wxT('[') || c == wxT('{'))
            ++depth;
        else if ((c == wxT(')') || c == wxT(']') || c == wxT('}')) && depth > 0)
            --depth;
        else if (c == wxT('<') && (!inDefault || AfterName(current.text)))
            ++angles;
        else if (c == wxT('>') && angles > 0)
            --angles;
        else if (c == wxT(',') && depth == 0 && angles == 0)
        {
            finish();
            continue;
        }
        else if (c == wxT('=') && depth == 0 && angles == 0 && !inDefault)
            current.equals = current.text.length();
        // The character is added only after the branches above, so the length recorded for "=" is
        // its own index.
        current.text += c;
    }
    // No comma follows the last parameter, so it is finished here. An empty list therefore gives
    // one empty entry, which the next step removes.
    finish();
    if (read.size() == 1 && (read[0].text.empty() || read[0].text == wxT("void")))
        read.clear();
    return read;
}
}  // namespace

wxArrayString SplitCppParameters(const wxString& parameters)
{
    wxArrayString split;
    for (const CppParameter& parameter : ReadCppParameters(parameters))
        split.Add(parameter.text);
    return split;
}

wxString CppParametersWithoutDefaults(const wxString& parameters)
{
    wxString joined;
    for (const CppParameter& parameter : ReadCppParameters(parameters))
    {
        wxString text = parameter.equals == wxString::npos ? parameter.text : parameter.text.Left(parameter.equals);
        // Cutting at the "=" leaves the blank before it, as in "int n ".
        text.Trim(true);
        if (!joined.empty())
            joined += wxT(", ");
        joined += text;
    }
    return joined;
}
