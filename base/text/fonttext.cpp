#include "base/text/fonttext.h"

#include "base/text/charhelpers.h"
#include "base/text/codetext.h"
#include "base/text/numbertext.h"
#include "base/ui/windowhelpers.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <charconv>
#include <cmath>
#include <cwchar>

namespace
{
const char kDefaultField[] = "default";
const char kNormalFontPrefix[] = "wxNORMAL_FONT->";
// The font the toolkit gives for the normal font and every system font when
// the desktop names none (its own default). A run without the window system
// cannot ask the desktop and takes it, made without a display, so that it
// gets the results of a display with the default settings.
const char kDefaultSystemFont[] = "Sans 10";

struct wbFontName
{
    const char* oldName;
    const char* newName;
    int value;
};

const wbFontName kFamilies[] = {
    {"wxDEFAULT", "wxFONTFAMILY_DEFAULT", wxFONTFAMILY_DEFAULT},
    {"wxDECORATIVE", "wxFONTFAMILY_DECORATIVE", wxFONTFAMILY_DECORATIVE},
    {"wxROMAN", "wxFONTFAMILY_ROMAN", wxFONTFAMILY_ROMAN},
    {"wxSCRIPT", "wxFONTFAMILY_SCRIPT", wxFONTFAMILY_SCRIPT},
    {"wxSWISS", "wxFONTFAMILY_SWISS", wxFONTFAMILY_SWISS},
    {"wxMODERN", "wxFONTFAMILY_MODERN", wxFONTFAMILY_MODERN},
    {"wxTELETYPE", "wxFONTFAMILY_TELETYPE", wxFONTFAMILY_TELETYPE},
};
const wbFontName kStyles[] = {
    {"wxNORMAL", "wxFONTSTYLE_NORMAL", wxFONTSTYLE_NORMAL},
    {"wxITALIC", "wxFONTSTYLE_ITALIC", wxFONTSTYLE_ITALIC},
    {"wxSLANT", "wxFONTSTYLE_SLANT", wxFONTSTYLE_SLANT},
};
const wbFontName kWeights[] = {
    {"wxNORMAL", "wxFONTWEIGHT_NORMAL", wbFONT_WEIGHT_NORMAL},
    {"wxLIGHT", "wxFONTWEIGHT_LIGHT", wbFONT_WEIGHT_LIGHT},
    {"wxBOLD", "wxFONTWEIGHT_BOLD", wbFONT_WEIGHT_BOLD},
};

struct wbSystemFontName
{
    const char* name;
    wxSystemFont id;
};
const wbSystemFontName kSystemFonts[] = {
    {"wxSYS_OEM_FIXED_FONT", wxSYS_OEM_FIXED_FONT},
    {"wxSYS_ANSI_FIXED_FONT", wxSYS_ANSI_FIXED_FONT},
    {"wxSYS_SYSTEM_FONT", wxSYS_SYSTEM_FONT},
    {"wxSYS_DEVICE_DEFAULT_FONT", wxSYS_DEVICE_DEFAULT_FONT},
    {"wxSYS_DEFAULT_GUI_FONT", wxSYS_DEFAULT_GUI_FONT},
};

template <size_t N>
const wbFontName* FindByName(const wbFontName (&table)[N], const wxString& name)
{
    for (const wbFontName& entry : table)
        if (name == entry.oldName || name == entry.newName)
            return &entry;
    return nullptr;
}

template <size_t N>
const wbFontName* FindByValue(const wbFontName (&table)[N], int value)
{
    for (const wbFontName& entry : table)
        if (entry.value == value)
            return &entry;
    return nullptr;
}

// The old name of a value, "wxDEFAULT" outside the table.
template <size_t N>
wxString OldNameOf(const wbFontName (&table)[N], int value)
{
    const wbFontName* entry = FindByValue(table, value);
    return entry ? wxString(entry->oldName) : wxString("wxDEFAULT");
}

using wbTextDetail::LeadingInt;

// The fields of a description after any prefix: split at commas, empty
// fields counted only while something other than commas follows.
wxArrayString CommaFields(const wxString& text)
{
    wxArrayString fields;
    wxStringTokenizer tokenizer(text, ",");
    while (tokenizer.HasMoreTokens())
        fields.Add(tokenizer.GetNextToken());
    return fields;
}

wxString Trimmed(const wxString& text)
{
    wxString copy(text);
    return copy.Trim(true).Trim(false);
}

// Three weights are all a description knows.
int DescriptionWeightOf(const wxFont& font)
{
    const int numeric = font.GetNumericWeight();
    if (numeric <= wxFONTWEIGHT_LIGHT)
        return wbFONT_WEIGHT_LIGHT;
    if (numeric <= wxFONTWEIGHT_NORMAL)
        return wbFONT_WEIGHT_NORMAL;
    return wbFONT_WEIGHT_BOLD;
}

wxFontWeight ToolkitWeightOf(int weight)
{
    return static_cast<wxFontWeight>(wxFont::ConvertFromLegacyWeightIfNecessary(weight));
}

wxFontFamily ToolkitFamilyOf(int family)
{
    return FindByValue(kFamilies, family) ? static_cast<wxFontFamily>(family)
                                          : wxFONTFAMILY_DEFAULT;
}

wxFontStyle ToolkitStyleOf(int style)
{
    return FindByValue(kStyles, style) ? static_cast<wxFontStyle>(style) : wxFONTSTYLE_NORMAL;
}

bool IsRelativeSize(const wxString& field)
{
    return !field.empty() && field[0] == '*';
}

bool IsCppIdentifier(const wxString& text)
{
    if (text.empty() || (text[0] >= '0' && text[0] <= '9'))
        return false;
    for (wxUniChar ch : text)
    {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '_';
        if (!ok)
            return false;
    }
    return true;
}

bool IsIntegerLiteral(const wxString& text)
{
    size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
    if (start >= text.length())
        return false;
    for (size_t i = start; i < text.length(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

// A family, style or weight written as a name of the table or as its
// number (weights also as the toolkit's 100-900 scale).
template <size_t N>
const wbFontName* FindNameOrNumber(const wbFontName (&table)[N], const wxString& text,
                                   bool isWeight)
{
    if (const wbFontName* entry = FindByName(table, text))
        return entry;
    if (!IsIntegerLiteral(text))
        return nullptr;
    const int value = LeadingInt(text);
    return FindByValue(table, isWeight ? FontWeightFromNumber(value) : value);
}

// The value of a family, style or weight field; the fallback when the table
// knows neither its name nor its number.
template <size_t N>
int ValueOfField(const wbFontName (&table)[N], const wxString& field, bool isWeight, int fallback)
{
    const wbFontName* entry = FindNameOrNumber(table, field, isWeight);
    return entry ? entry->value : fallback;
}

bool IsPlainDecimal(const wxString& text)
{
    bool digits = false, point = false;
    for (wxUniChar ch : text)
    {
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// A number in the shortest form that reads back to the same double, with
// "." whatever the locale.
wxString CppDouble(double value)
{
    // "inf" and "nan" are no numbers to a compiler: a factor that is none
    // leaves the size as it is.
    if (!std::isfinite(value))
        return "1.0";
    char buffer[64];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value);
    wxString text = wxString::FromAscii(buffer, r.ptr - buffer);
    if (text.find_first_of(".e") == wxString::npos)
        text += ".0";
    return text;
}

// A family, style or weight part of generated code: a known name (old, new
// or numeric) in its new spelling, any other identifier as it stands, and
// anything that is no identifier as the given fallback.
template <size_t N>
wxString CodeNameOf(const wbFontName (&table)[N], const wxString& part, const char* fallback,
                    bool isWeight)
{
    if (const wbFontName* entry = FindNameOrNumber(table, part, isWeight))
        return entry->newName;
    if (IsIntegerLiteral(part))
        return fallback;
    return IsCppIdentifier(part) ? part : wxString(fallback);
}

wxString NewStyleName(const wxString& name, const char* group, const char* prefix)
{
    if (name.Find('(') != wxNOT_FOUND || !name.StartsWith("wx") || name.Find(group) != wxNOT_FOUND)
        return name;
    return prefix + name.Mid(2);
}

// How a description without fields reads: a system font's name alone, a
// point size alone, or neither. None for a description with fields.
enum class ShortDescription
{
    None,
    SystemFont,
    Size,
    Invalid
};

ShortDescription ReadShortDescription(const wxString& text)
{
    if (text.Find(',') != wxNOT_FOUND || text.Find(':') != wxNOT_FOUND)
        return ShortDescription::None;
    if (SystemFontIdFromName(text))
        return ShortDescription::SystemFont;
    const int size = LeadingInt(text);
    return size == -1 || size > 0 ? ShortDescription::Size : ShortDescription::Invalid;
}

// The fields of a description after the "name:" of the system font it may
// start from. With such a prefix, systemFontName becomes that name when it
// names a system font and empty otherwise; without one it is left alone.
// True when the prefix names a system font.
bool SplitDescription(const wxString& text, wxString& systemFontName, wxArrayString& fields)
{
    bool named = false;
    wxString rest = text;
    if (text.Find(':') != wxNOT_FOUND)
    {
        const wxString prefix = text.BeforeFirst(':');
        rest = text.AfterFirst(':');
        named = SystemFontIdFromName(prefix);
        systemFontName = named ? prefix : wxString();
    }
    fields = CommaFields(rest);
    return named;
}
}  // namespace

wxString NewFontFamilyName(const wxString& name)
{
    return NewStyleName(name, "wxFONTFAMILY", "wxFONTFAMILY_");
}

wxString NewFontStyleName(const wxString& name)
{
    return NewStyleName(name, "wxFONTSTYLE", "wxFONTSTYLE_");
}

wxString NewFontWeightName(const wxString& name)
{
    return NewStyleName(name, "wxFONTWEIGHT", "wxFONTWEIGHT_");
}

bool SystemFontIdFromName(const wxString& name, int* id)
{
    for (const wbSystemFontName& entry : kSystemFonts)
    {
        if (name == entry.name)
        {
            if (id)
                *id = entry.id;
            return true;
        }
    }
    if (id)
        *id = -1;
    return false;
}

wxFont SystemFontFromName(const wxString& name)
{
    int id = -1;
    if (!SystemFontIdFromName(name, &id))
        return wxFont();
    return HasWindowSystem() ? wxSystemSettings::GetFont(static_cast<wxSystemFont>(id))
                             : DisplayFreeSystemFont();
}

wxFont DisplayFreeSystemFont()
{
    return wxFont(wxString(kDefaultSystemFont));
}

bool FontToString(const wxFont& font, wxString& text)
{
    text.clear();
    if (!font.IsOk())
        return false;
    text.Printf("%d, %s, %s, %s, %s, %s", font.GetPointSize(),
                NewFontFamilyName(OldNameOf(kFamilies, font.GetFamily())),
                NewFontStyleName(OldNameOf(kStyles, font.GetStyle())),
                NewFontWeightName(OldNameOf(kWeights, DescriptionWeightOf(font))),
                font.GetUnderlined() ? "true" : "false", font.GetFaceName());
    return true;
}

bool ParseFontString(const wxString& text, int& pointSize, int& family, int& style, int& weight,
                     bool& underlined, wxString& faceName, wxString& systemFontName)
{
    pointSize = 10;
    family = wxFONTFAMILY_SWISS;
    style = wxFONTSTYLE_NORMAL;
    weight = wbFONT_WEIGHT_NORMAL;
    underlined = false;
    faceName.clear();
    if (text.empty())
        return false;

    wxFont base = HasWindowSystem() ? *wxNORMAL_FONT : DisplayFreeSystemFont();
    switch (ReadShortDescription(text))
    {
    case ShortDescription::SystemFont:
        systemFontName = text;
        base = SystemFontFromName(text);
        pointSize = base.GetPointSize();
        family = base.GetFamily();
        style = base.GetStyle();
        weight = DescriptionWeightOf(base);
        underlined = base.GetUnderlined();
        faceName = base.GetFaceName();
        return true;
    case ShortDescription::Size:
        pointSize = LeadingInt(text);
        return true;
    case ShortDescription::Invalid:
        return false;
    case ShortDescription::None:
        break;
    }

    wxArrayString fields;
    if (SplitDescription(text, systemFontName, fields))
        base = SystemFontFromName(systemFontName);
    for (size_t i = 0; i < fields.size() && i < 6; ++i)
    {
        const wxString field = Trimmed(fields[i]);
        const bool useBase = field == kDefaultField;
        switch (i)
        {
        case 0:
            if (useBase)
                pointSize = base.GetPointSize();
            else if (IsRelativeSize(field))
            {
                // A factor of the base font's size: the system font's, or the
                // normal GUI font's when no system font is named. One that is
                // no finite number ("*1e999") leaves the size as it is, as
                // the generated code does (CppDouble).
                const double factor = StringToDouble(field.Mid(1));
                pointSize = static_cast<int>(base.GetPointSize() * (std::isfinite(factor) ? factor : 1.0));
            }
            else
                pointSize = LeadingInt(field);
            break;
        case 1:
            family = useBase ? base.GetFamily()
                             : ValueOfField(kFamilies, field, false, wxFONTFAMILY_DEFAULT);
            break;
        case 2:
            style = useBase ? base.GetStyle()
                            : ValueOfField(kStyles, field, false, wxFONTSTYLE_NORMAL);
            break;
        case 3:
            weight = useBase ? DescriptionWeightOf(base)
                             : ValueOfField(kWeights, field, true, wbFONT_WEIGHT_NORMAL);
            break;
        case 4:
        {
            const wxString lower = field.Lower();
            if (lower == kDefaultField)
                underlined = base.GetUnderlined();
            else
                underlined = lower == "true" || lower == "yes";
            break;
        }
        case 5:
            faceName = useBase ? base.GetFaceName() : field;
            break;
        }
    }
    return true;
}

bool StringToFont(const wxString& text, wxFont& font)
{
    if (text.empty())
        return false;
    int size, family, style, weight;
    bool underlined;
    wxString face, systemFontName;
    ParseFontString(text, size, family, style, weight, underlined, face, systemFontName);
    wxFont* found = wxTheFontList->FindOrCreateFont(
        size > 0 ? size : 10, ToolkitFamilyOf(family), ToolkitStyleOf(style),
        ToolkitWeightOf(weight), underlined, face, wxFONTENCODING_DEFAULT);
    if (!found)
        return false;
    font = *found;
    return font.IsOk();
}

bool ParseFontSpecCodeParts(const wxString& text, wxString& pointSize, wxString& family,
                            wxString& style, wxString& weight, wxString& underlined,
                            wxString& faceName, wxString& systemFontName)
{
    family = "wxFONTFAMILY_SWISS";
    style = "wxFONTSTYLE_NORMAL";
    weight = "wxFONTWEIGHT_NORMAL";
    faceName.clear();
    if (text.empty())
        return false;

    switch (ReadShortDescription(text))
    {
    case ShortDescription::SystemFont:
        systemFontName = text;
        pointSize = family = style = weight = underlined = faceName = kDefaultField;
        return true;
    case ShortDescription::Size:
        pointSize = text;
        return true;
    case ShortDescription::Invalid:
        return false;
    case ShortDescription::None:
        break;
    }

    wxArrayString fields;
    SplitDescription(text, systemFontName, fields);
    for (size_t i = 0; i < fields.size() && i < 6; ++i)
    {
        const wxString field = Trimmed(fields[i]);
        switch (i)
        {
        case 0: pointSize = fields[i]; break;
        // An empty field stands for the default, as it does when the
        // description is read into a font.
        case 1: family = field.empty() ? "wxFONTFAMILY_DEFAULT" : NewFontFamilyName(field); break;
        case 2: style = field.empty() ? "wxFONTSTYLE_NORMAL" : NewFontStyleName(field); break;
        case 3: weight = field.empty() ? "wxFONTWEIGHT_NORMAL" : NewFontWeightName(field); break;
        case 4: underlined = field.Lower(); break;
        case 5: faceName = field; break;
        }
    }
    return true;
}

wxString FontSpecToCppCode(const wxString& text)
{
    if (text.empty())
        return "wxFont()";
    wxString size, family, style, weight, underlined, face, systemFontName;
    ParseFontSpecCodeParts(text, size, family, style, weight, underlined, face, systemFontName);

    const wxString prefix = systemFontName.empty()
                                ? wxString(kNormalFontPrefix)
                                : "wxSystemSettings::GetFont(" + systemFontName + ").";

    // Every part becomes a well-formed bit of C++: names the description
    // does not know are carried only when they are identifiers.
    family = family == kDefaultField
                 ? prefix + "GetFamily()"
                 : CodeNameOf(kFamilies, family, "wxFONTFAMILY_DEFAULT", false);
    style = style == kDefaultField ? prefix + "GetStyle()"
                                   : CodeNameOf(kStyles, style, "wxFONTSTYLE_NORMAL", false);
    weight = weight == kDefaultField ? prefix + "GetWeight()"
                                     : CodeNameOf(kWeights, weight, "wxFONTWEIGHT_NORMAL", true);
    face = face == kDefaultField ? prefix + "GetFaceName()" : CppWideLiteral(face);

    size = Trimmed(size);
    if (size.empty())
    {
        size = "-1";
    }
    else if (IsRelativeSize(size))
    {
        const wxString factor = size.Mid(1);
        size = "int(" + prefix + "GetPointSize()*" +
               (IsPlainDecimal(factor) ? factor : CppDouble(StringToDouble(factor))) + ")";
    }
    else if (size != kDefaultField && !IsIntegerLiteral(size))
    {
        // Read as the font reader reads it, so that the code and the
        // design-time font agree.
        size = wxString::Format("%d", LeadingInt(size));
    }
    if (size == kDefaultField || size == "0")
        size = prefix + "GetPointSize()";

    wxString underlinedPart;
    if (underlined == kDefaultField)
        underlinedPart = prefix + "GetUnderlined(), ";
    else
    {
        const wxString lower = underlined.Lower();
        underlinedPart = (lower == "yes" || lower == "true" || lower == "1") ? "true, " : "false, ";
    }

    return "wxFont(" + size + ", " + family + ", " + style + ", " + weight + ", " + underlinedPart +
           face + ")";
}

wxString FontToNumericString(const wxFont& font)
{
    return wxString::Format("%d,%d,%d,%d,%d,%s", font.GetPointSize(),
                            static_cast<int>(font.GetFamily()), static_cast<int>(font.GetStyle()),
                            DescriptionWeightOf(font), font.GetUnderlined() ? 1 : 0,
                            font.GetFaceName());
}

wxFont FontFromNumericString(const wxString& text)
{
    int size = 12, family = wxFONTFAMILY_SWISS, style = wxFONTSTYLE_NORMAL;
    int weight = wbFONT_WEIGHT_NORMAL;
    bool underlined = false;
    wxString face;
    const wxArrayString fields = CommaFields(text);
    for (size_t i = 0; i < fields.size() && i < 6; ++i)
    {
        switch (i)
        {
        case 0: size = LeadingInt(fields[i]); break;
        case 1: family = LeadingInt(fields[i]); break;
        case 2: style = LeadingInt(fields[i]); break;
        case 3: weight = FontWeightFromNumber(LeadingInt(fields[i])); break;
        case 4: underlined = LeadingInt(fields[i]) != 0; break;
        case 5: face = fields[i]; break;
        }
    }
    // Values the toolkit cannot take fall back to the defaults of the text.
    return wxFont(size > 0 ? size : 12, ToolkitFamilyOf(family), ToolkitStyleOf(style),
                  ToolkitWeightOf(FindByValue(kWeights, weight) ? weight : wbFONT_WEIGHT_NORMAL),
                  underlined, face, wxFONTENCODING_DEFAULT);
}

int FontWeightFromNumber(int weight)
{
    if (weight == wbFONT_WEIGHT_NORMAL || (weight >= 301 && weight <= 400))
        return wbFONT_WEIGHT_NORMAL;
    if (weight == wbFONT_WEIGHT_LIGHT || (weight >= 100 && weight <= 300))
        return wbFONT_WEIGHT_LIGHT;
    if (weight == wbFONT_WEIGHT_BOLD || (weight >= 401 && weight <= 999))
        return wbFONT_WEIGHT_BOLD;
    return weight;
}
