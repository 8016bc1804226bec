// The application-wide settings of the code editors: editor-wide switches,
// the named styles the user may recolour, and the fixed list of languages
// with their lexers, file patterns and per-language options.
#pragma once

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/object.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class wxConfigBase;

// Editor-wide switches and the default font; every field is a settings key
// of its own under the editor group.
class wbGlobalEditorSettings : public wxObject
{
public:
    void Copy(const wbGlobalEditorSettings& other) { *this = other; }
    bool IsEqual(const wbGlobalEditorSettings& other) const;

    bool m_enableSyntaxHighlighting = true;
    bool m_enableFolding = false;
    bool m_enableIndent = true;
    bool m_initialReadOnly = false;
    bool m_initialOverType = false;
    bool m_initialWrapMode = false;
    bool m_displayEOL = false;
    bool m_enableIndentGuide = false;
    bool m_showLineNumbers = true;
    bool m_enableLongLineMarkers = false;
    bool m_showWhiteSpace = false;
    bool m_matchWholeWords = false;
    bool m_matchCase = false;
    bool m_matchRegex = false;
    int m_pointSize = 10;
    wxString m_faceName;
    int m_marginWidth = 42;
};

// Bits of wbEditorStyle::m_fontStyle.
enum
{
    wbEDITOR_STYLE_BOLD = 1,
    wbEDITOR_STYLE_ITALIC = 2,
    wbEDITOR_STYLE_UPPER = 4,
    wbEDITOR_STYLE_LOWER = 8,
    wbEDITOR_STYLE_UNDERLINED = 16,
    wbEDITOR_STYLE_HIDDEN = 32
};

// A named look: colours (as colour names or "#RRGGBB"; empty = not set),
// font face and size (empty, below 1 = the language's) and font style bits.
class wbEditorStyle : public wxObject
{
public:
    wbEditorStyle(const wxString& name, const wxString& foreground, const wxString& background,
                  int fontStyle, const wxString& faceName, int fontSize);

    // The style's font, the global face and size standing in for unset ones.
    wxFont MakeFont(const wbGlobalEditorSettings& global) const;
    // Takes size, italic, bold and face from a font where they differ from
    // MakeFont's; true when anything changed.
    bool UpdateFromFont(const wxFont& font, const wbGlobalEditorSettings& global);
    static wxString ColourToString(const wxColour& colour);

    bool IsEqual(const wbEditorStyle& other) const;

    wxString m_name;
    wxString m_backgroundColour;
    wxString m_foregroundColour;
    wxString m_faceName;
    int m_fontSize = -1;
    int m_fontStyle = 0;
};

// A colour text: "#" and a hexadecimal number, or a colour database name;
// invalid when it is neither.
wxColour ParseEditorColour(const wxString& text);

// One lexer style of a language: the named style that gives its look, and
// the keyword set the lexer colours with it (blank-separated, may be empty).
class wbEditorStyleInfo : public wxObject
{
public:
    wbEditorStyleInfo(const wxString& styleName, const wxString& keywords)
        : m_styleName(styleName), m_keywords(keywords)
    {
    }

    wxString m_styleName;
    wxString m_keywords;
};

class wbEditorLanguage : public wxObject
{
public:
    wbEditorLanguage(const wxString& name, int lexer, const wxString& filePatterns, int folds);

    void AddStyleInfo(const wxString& styleName, const wxString& keywords = wxEmptyString);
    size_t GetStyleInfoCount() const { return m_styleInfos.size(); }
    const wbEditorStyleInfo& GetStyleInfo(size_t index) const { return *m_styleInfos[index]; }

    // True when one of the ";"-separated patterns names the file: the name
    // itself, its stem followed by ".*", or "*." and its extension.
    bool MatchesFile(const wxString& fileName) const;

    // The options, without the style infos.
    void CopyOptions(const wbEditorLanguage& other);
    bool HasEqualOptions(const wbEditorLanguage& other) const;

    wxString m_name;
    wxString m_filePatterns;
    int m_lexer = 0;
    int m_folds = 0;
    int m_indentSize = 4;
    int m_tabSize = 4;
    bool m_wordWrap = false;
    bool m_syntaxHighlighting = true;
    bool m_showLineNumbers = true;
    bool m_showLineEndings = false;
    bool m_showWhiteSpace = false;
    bool m_autoIndent = true;
    bool m_readOnly = false;
    bool m_useTabs = false;
    wxString m_fontName;
    int m_fontSize = 10;

private:
    std::vector<std::unique_ptr<wbEditorStyleInfo>> m_styleInfos;
};

class wbEditorStyleSettings : public wxObject
{
public:
    wbEditorStyle* AddStyle(const wxString& name, const wxString& foreground,
                            const wxString& background, int fontStyle,
                            const wxString& faceName = wxEmptyString, int fontSize = -1);
    wbEditorStyle* FindStyle(const wxString& name) const;
    // Appends the built-in styles.
    void SetDefaults();
    void Copy(const wbEditorStyleSettings& other);
    bool IsEqual(const wbEditorStyleSettings& other) const;

    size_t GetCount() const { return m_styles.size(); }
    wbEditorStyle* Item(size_t index) const { return m_styles[index].get(); }

private:
    std::vector<std::unique_ptr<wbEditorStyle>> m_styles;
};

class wbEditorLanguageSettings : public wxObject
{
public:
    wbEditorLanguage* AddLanguage(wbEditorLanguage* language);
    wbEditorLanguage* FindLanguage(const wxString& name) const;
    // The first language whose patterns match the file's name, or null.
    wbEditorLanguage* FindLanguageForFile(const wxString& path) const;
    // Its name, or "Default".
    wxString GetLanguageNameForFile(const wxString& path) const;
    // Appends the built-in languages, in their order.
    void SetDefaults();
    // The languages' options only, without style infos: a snapshot to
    // compare settings with, not to apply.
    void Copy(const wbEditorLanguageSettings& other);
    bool IsEqual(const wbEditorLanguageSettings& other) const;

    size_t GetCount() const { return m_languages.size(); }
    wbEditorLanguage* Item(size_t index) const { return m_languages[index].get(); }

private:
    std::vector<std::unique_ptr<wbEditorLanguage>> m_languages;
};

class wbEditorSettings : public wxObject
{
public:
    // The built-in styles and languages and a margin wide enough for five
    // digits; once, before Load.
    void Init();
    // Reads every value under the group that the lists already hold; a
    // missing key keeps its value, unknown styles and languages are
    // ignored. Always true.
    bool Load(const wxString& group, wxConfigBase& config);
    bool Save(const wxString& group, wxConfigBase& config) const;

    wxString GetLanguageNameForFile(const wxString& path) const
    {
        return m_languageSettings.GetLanguageNameForFile(path);
    }

    wbGlobalEditorSettings m_globalSettings;
    wbEditorStyleSettings m_styleSettings;
    wbEditorLanguageSettings m_languageSettings;
};

// The settings every code editor applies: the application's, once it
// registered them; until then a set made by Init on first use.
wbEditorSettings& wbGetEditorSettings();
// Registers the application's settings (not owned); null goes back to the
// fallback. Returns the previous registration.
wbEditorSettings* wbSetEditorSettings(wbEditorSettings* settings);
