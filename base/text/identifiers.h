// Identifiers and the names derived from them and from file names: class
// and file base names, C array names of embedded images, identifier checks,
// and image file extensions mapped to the toolkit's bitmap types. A few
// small number and text writers close the family.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmProject;

// The application setting that keeps identifiers' case in derived names.
extern const char wbPreserveFilenameCaseKey[];

// At least one upper-case and one lower-case letter.
bool IsMixedCase(const wxString& text);
// Some character of the set occurs in the text.
bool ContainsAnyOf(const wxString& text, const wxString& characters);
// Not empty, not starting with a digit, and free of the characters that
// cannot stand in a C++ name (blanks and "#", "~", "`" are allowed).
bool IsValidIdentifier(const wxString& text);
// A name that generated C++ can declare: ASCII letters, digits and "_", no
// digit first, and not a keyword of the language.
bool IsCppIdentifier(const wxString& text);
// One or more C++ identifiers joined by "::", such as "ns::Name".
bool IsQualifiedCppName(const wxString& text);

// A C++ parameter list ("int n = 1, const wxString& s = wxT(\"a,b\")")
// split at the commas between its parameters, each trimmed; a comma inside
// brackets, a template's angle brackets or a literal stays in its
// parameter. An empty list, or "void", gives none.
wxArrayString SplitCppParameters(const wxString& parameters);
// The list as a function's definition repeats it: each parameter without
// its default value, joined by ", " ("int n, const wxString& s").
wxString CppParametersWithoutDefaults(const wxString& parameters);

// The identifier's part in a name the program makes from it (a handler's
// "OnOkButtonClick", a menu's "CreateMenuMain"): IdentifierToClassName of
// the identifier with every character C++ cannot hold in a name as "_",
// so that the XRC names "ok-button" and "café" give "OkButton" and "Caf".
wxString IdentifierToNamePart(const wxString& identifier);

// "ID_MY_DIALOG" -> "MyDialog": drops a leading "ID_", "wxID_" or "ID",
// lower-cases unless the rest is mixed case or the application keeps case,
// then capitalises the first letter and every letter after a "_", dropping
// the underscores.
wxString IdentifierToClassName(const wxString& identifier);
// The file name with extension, every character that is no letter or digit
// (the dot included) as "_".
wxString MakeIdentifierFromFilename(const wxString& path);
// The C array name of the image's XPM form: read from the ".xpm" file when
// it exists, else the file's base name with "_xpm" appended.
wxString GetXpmVariableName(const wxString& path);
// Gives the array an ".xpm" file declares (the one GetXpmVariableName
// reads) the new name, rewriting only that name in the file. False when the
// file declares no array or cannot be rewritten.
bool RenameXpmArray(const wxString& xpmPath, const wxString& name);

// The toolkit's bitmap type for the extension (any case), or -1.
int GetBitmapTypeFromExtension(const wxString& path);
// The same without XBM.
int GetImageTypeFromExtension(const wxString& path);
// "wxBITMAP_TYPE_PNG" and the like; empty for XBM and unknown types.
wxString GetBitmapTypeName(int type);
// The extension without its dot, in lower case.
wxString GetLowerCaseExtension(const wxString& path);

// The path without one trailing "/" or "\".
wxString StripTrailingSeparator(const wxString& path);
// When the path lies inside the folder, makes it relative to the folder
// (and strips its extension when asked); true when it did.
bool StripFolderPrefix(const wxString& folder, wxString& path, bool stripExtension);

// The word occurs in the text, as a whole word when asked.
bool ContainsWord(const wxString& text, const wxString& word, bool wholeWord);
// A backslash before every blank, in place.
void EscapeBlanks(wxString& text);

wxString IntToString(int value);
// "%g" with "." as the decimal separator whatever the locale.
wxString DoubleToString(double value);
bool SplitMilliseconds(long milliseconds, long& hours, long& minutes, long& seconds);

// Appends texts to generated code, turning tabs into the project's indent
// unless the project indents with tabs.
class ProjectCodeWriter
{
public:
    ProjectCodeWriter(wxString& output, const pmProject* project);

    void Write(const wxString& text);
    ProjectCodeWriter& operator<<(const wxString& text)
    {
        Write(text);
        return *this;
    }

private:
    wxString& m_output;
    bool m_hasSettings = false;
    bool m_useTabs = false;
    int m_indentSize = 0;
};

// Appends numbers to generated code in "%ld" form.
class NumberCodeWriter
{
public:
    explicit NumberCodeWriter(wxString& output) : m_output(output) {}

    void Write(long value);
    NumberCodeWriter& operator<<(long value)
    {
        Write(value);
        return *this;
    }

private:
    wxString& m_output;
};
