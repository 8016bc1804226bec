/*
 * Keeps the list of encoding names and a character-set table that is copied from constant rows
 * into three arrays at start-up. The arrays are parallel: a row found in one is used as the index
 * into the others. wxEncodingEnumeratorModule fills them through InitEncodingTables and empties
 * them at exit, along with the language table; outside that time the look-ups find nothing. The
 * known-encoding functions ask the font mapper instead and do not need the tables.
 */
#include "base/encoding/encodingnames.h"

#include <wx/fontmap.h>

#include "base/encoding/languages.h"

namespace
{
// The order is the order of the user's choices and of the read fallback.
const wxChar* const kEncodingNames[] = {
    wxT("utf-8"),        wxT("iso-8859-1"),   wxT("iso-8859-2"),   wxT("iso-8859-3"),
    wxT("iso-8859-4"),   wxT("iso-8859-5"),   wxT("iso-8859-6"),   wxT("iso-8859-7"),
    wxT("iso-8859-8"),   wxT("iso-8859-9"),   wxT("iso-8859-10"),  wxT("iso-8859-11"),
    wxT("iso-8859-13"),  wxT("iso-8859-14"),  wxT("iso-8859-15"),  wxT("windows-437"),
    wxT("windows-850"),  wxT("windows-852"),  wxT("windows-855"),  wxT("windows-856"),
    wxT("windows-874"),  wxT("windows-932"),  wxT("windows-936"),  wxT("windows-949"),
    wxT("windows-950"),  wxT("windows-1250"), wxT("windows-1251"), wxT("windows-1252"),
    wxT("windows-1253"), wxT("windows-1254"), wxT("windows-1255"), wxT("windows-1256"),
    wxT("windows-1257"), wxT("windows-1258"), wxT("us-ascii"),     wxT("koi8-r"),
    wxT("koi8-r-u"),     wxT("cp866"),
};

struct CharsetRow
{
    const wxChar* displayName;
    int charset;   // the Windows GDI character-set number
    const wxChar* encoding;
};

// Two rows carry 0: look-ups find "UTF-8" first.
const CharsetRow kCharsets[] = {
    {wxT("UTF-8"), 0, wxT("utf-8")},
    {wxT("Default"), 1, wxT("iso-8859-1")},
    {wxT("Symbol"), 2, wxT("iso-8859-1")},
    {wxT("OEM"), 255, wxT("iso-8859-1")},
    {wxT("ANSI"), 0, wxT("iso-8859-1")},
    {wxT("Russian"), 204, wxT("windows-1251")},
    {wxT("Latin 2 (EE)"), 238, wxT("cp1250")},
    {wxT("Greek"), 161, wxT("windows-1253")},
    {wxT("Turkish"), 162, wxT("windows-1254")},
    {wxT("Baltic"), 186, wxT("windows-1257")},
    {wxT("Hebrew"), 177, wxT("windows-1255")},
    {wxT("Arabic"), 178, wxT("windows-1256")},
    {wxT("ShiftJIS"), 128, wxT("SJIS")},
    {wxT("Hangeul"), 129, wxT("windows-949")},
    {wxT("GB2313"), 134, wxT("GB2312")},
    {wxT("Chinese Big 5"), 136, wxT("BIG5")},
};

// The three columns of the character-set table; they must always have the same length and order.
wxArrayString g_charsetDisplayNames;
wxArrayInt g_charsetValues;
wxArrayString g_charsetEncodings;
}  // namespace

bool GetEncodingNames(wxArrayString& names)
{
    for (const wxChar* name : kEncodingNames)
        names.Add(name);
    return true;
}

size_t GetKnownEncodingCount()
{
    // Called for its side effect of creating the shared font mapper when there is none yet; the
    // pointer is not needed.
    wxFontMapperBase::Get();
    return wxFontMapperBase::GetSupportedEncodingsCount();
}

int FindKnownEncoding(const wxString& name)
{
    wxFontMapperBase::Get();
    // The text "default" is matched here by hand. A name the mapper does not know becomes
    // wxFONTENCODING_MAX, which equals no listed encoding, so the loop runs through.
    wxFontEncoding wanted = name == wxT("default") ? wxFONTENCODING_DEFAULT
                                                   : wxFontMapperBase::GetEncodingFromName(name);
    size_t count = wxFontMapperBase::GetSupportedEncodingsCount();
    for (size_t i = 0; i < count; ++i)
    {
        if (wxFontMapperBase::GetEncoding(i) == wanted)
            return (int)i;
    }
    // Also the position of the first known encoding, so callers cannot tell an unknown name from
    // that one.
    return 0;
}

size_t GetCharsetCount()
{
    return g_charsetDisplayNames.size();
}

wxArrayString GetCharsetDisplayNames()
{
    return g_charsetDisplayNames;
}

wxArrayInt GetCharsetValues()
{
    return g_charsetValues;
}

wxArrayString GetCharsetEncodingNames()
{
    return g_charsetEncodings;
}

int GetCharsetValue(int row)
{
    return g_charsetValues[row];
}

int FindCharsetDisplayName(const wxString& displayName)
{
    return g_charsetDisplayNames.Index(displayName, true);
}

int FindCharsetValue(int charset)
{
    // Gives a row, not a number: 204 gives row 5, whose encoding is "windows-1251".
    return g_charsetValues.Index(charset);
}

int GetDefaultCharset()
{
    // A character-set number, which FindCharsetValue turns into a row.
    return 0;
}

void InitEncodingTables()
{
    // The display names stand for the whole set: if they are filled, the other columns and the
    // language table are taken as filled too.
    if (!g_charsetDisplayNames.empty())
        return;
    for (const CharsetRow& row : kCharsets)
    {
        g_charsetDisplayNames.Add(row.displayName);
        g_charsetValues.Add(row.charset);
        g_charsetEncodings.Add(row.encoding);
    }
    FillLanguageTable();
}

void ClearEncodingTables()
{
    // Emptying this column also lets a later InitEncodingTables fill everything again.
    g_charsetDisplayNames.Clear();
    g_charsetValues.Clear();
    g_charsetEncodings.Clear();
    ClearLanguageTable();
}

// Registers the class with the toolkit's run-time type information, through which wxWidgets finds
// and creates its modules at start-up.
wxIMPLEMENT_DYNAMIC_CLASS(wxEncodingEnumeratorModule, wxModule);

bool wxEncodingEnumeratorModule::OnInit()
{
    InitEncodingTables();
    // Returning false would make the toolkit's start-up fail.
    return true;
}

void wxEncodingEnumeratorModule::OnExit()
{
    ClearEncodingTables();
}
