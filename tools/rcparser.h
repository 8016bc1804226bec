// A reader for Windows resource scripts (.rc files): their dialogs with
// their controls, and the icon and bitmap lines that name image files.
// Only what importing dialogs needs is read; other lines are skipped, and
// there is no preprocessor (identifiers stay names).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>
#include <vector>

// What a script may hold, each far past any real one; a script past one is
// refused, the message naming its line.
// Positions and sizes, in dialog units: the compiled resource keeps each in
// 16 bits.
const int wbRC_COORDINATE_LIMIT = 32767;
// Controls in one dialog: the designer's view of a dialog of more takes
// seconds to build (the toolkit's windows cost more than in proportion).
const size_t wbRC_CONTROL_LIMIT = 1000;
const int wbRC_NESTING_LIMIT = 64;               // BEGIN ... END blocks inside each other
const size_t wbRC_TEXT_LIMIT = 4096;             // characters of a caption or a control's text
const size_t wbRC_STATEMENT_LIMIT = 65536;       // characters of a statement, its continuation lines joined
const long long wbRC_FILE_LIMIT = 16LL << 20;    // bytes of the script

class wbRCNode
{
public:
    wxString m_keyword;     // "DIALOG" for a dialog; a control's statement word
    wxString m_name;        // a dialog's resource name; a control's identifier
    wxString m_text;        // a dialog's caption; a control's quoted text
    wxString m_className;   // the window class of a CONTROL statement
    wxString m_imageName;   // a control's unquoted first argument (an image resource)
    wxString m_style;
    wxString m_extendedStyle;
    wxString m_font;
    wxString m_language;    // a dialog's LANGUAGE ("LANG_GERMAN, SUBLANG_GERMAN"); empty when none is given
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<std::unique_ptr<wbRCNode>> m_children;
};

class wbRCParser
{
public:
    // The root (its children the dialogs), or null when the file cannot be
    // read or passes a limit (GetError then says which, and where). An
    // empty encoding means UTF-8; a byte-order mark wins.
    std::unique_ptr<wbRCNode> Parse(const wxString& path, const wxString& encoding = wxEmptyString);
    // The same over a script's text.
    std::unique_ptr<wbRCNode> ParseText(const wxString& text);
    // Why the last parse gave no tree, with the script and the line; empty
    // when the script could not be read at all.
    const wxString& GetError() const { return m_error; }

    // Image resources, entry i of one list belonging to entry i of the other.
    const wxArrayString& GetImageFiles() const { return m_imageFiles; }
    const wxArrayString& GetImageNames() const { return m_imageNames; }
    // The LANGUAGE each image resource stands under (empty for none).
    const wxArrayString& GetImageLanguages() const { return m_imageLanguages; }

    static bool IsKeyword(const wxString& word);
    // Whether the line at the index starts a dialog ("name DIALOG" or
    // "name DIALOGEX") or names an image ("name ICON ..." or "name BITMAP ...").
    bool IsDialogStatement(size_t index) const;
    bool IsImageStatement(size_t index) const;

private:
    wxString AppendContinuationLines(wxString statement, size_t& index) const;
    // Records why the script is refused (the first reason only); false, so
    // that a step can return it.
    bool Refuse(size_t index, const wxString& why);
    // A statement's joined text, refused when longer than a statement may be.
    bool TakeStatement(size_t& index, wxString& statement);
    // Reads x, y, width and height, refused when one lies past the limit.
    bool ReadPlace(wbRCNode& node, wxString& text, size_t index);
    bool CheckText(const wxString& text, size_t index);
    void ParseDialog(wbRCNode& root, size_t& index);
    void ParseControl(wbRCNode& dialog, size_t& index);
    bool ParseImage(const wxString& line);

    wxArrayString m_lines;
    wxArrayString m_imageFiles;
    wxArrayString m_imageNames;
    wxArrayString m_imageLanguages;
    // The LANGUAGE statement in force at the top level of the script.
    wxString m_language;
    wxString m_path;
    wxString m_error;
};
