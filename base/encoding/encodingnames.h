// The character-encoding vocabulary: the names the user picks the encoding
// of source, XRC and project files from, the table of Windows GDI character
// sets with their display and encoding names, and look-ups over the toolkit
// font mapper's known encodings.
//
// The character-set table and the language table (languages.h) are filled
// by wxEncodingEnumeratorModule when the toolkit starts and emptied when it
// shuts down.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/module.h>

// Appends the encoding names offered to the user, in the order they are
// shown and tried, after what the array already holds. Always true.
bool GetEncodingNames(wxArrayString& names);

// The font mapper's count of known encodings.
size_t GetKnownEncodingCount();
// The position of the named encoding among the known encodings; 0 when the
// font mapper does not know it.
int FindKnownEncoding(const wxString& name);

// The character-set table: one row per Windows character set.
size_t GetCharsetCount();
wxArrayString GetCharsetDisplayNames();
wxArrayInt GetCharsetValues();
// The encoding name column: the name text in each character set converts under.
wxArrayString GetCharsetEncodingNames();
// The character-set number of a row (0 <= row < GetCharsetCount()).
int GetCharsetValue(int row);
// The row of the first exact (case-sensitive) match, or -1.
int FindCharsetDisplayName(const wxString& displayName);
int FindCharsetValue(int charset);
// The default character set: 0, the "UTF-8" row.
int GetDefaultCharset();

// Fills the character-set and language tables once; does nothing while they
// are filled.
void InitEncodingTables();
// Empties both tables.
void ClearEncodingTables();

// Fills the tables at toolkit start-up and empties them at shut-down.
class wxEncodingEnumeratorModule : public wxModule
{
public:
    bool OnInit() override;
    void OnExit() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxEncodingEnumeratorModule);
};
