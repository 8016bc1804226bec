/*
 * Holds the code editor settings in memory, fills them with defaults and moves them to and from a
 * wxConfigBase. Init appends the default styles and languages; Load then overlays saved values on
 * those entries, and Save writes them through the same VisitSettings walk. wbGetEditorSettings
 * hands out the registered object, or else a fallback built once. The style and language lists own
 * their entries, and lookups return plain pointers that last until the list is copied over or
 * destroyed.
 */
#include "codeeditor/editorsettings.h"

#include <wx/confbase.h>
#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/gdicmn.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

// ---------------------------------------------------------------------------
// wbGlobalEditorSettings

bool wbGlobalEditorSettings::IsEqual(const wbGlobalEditorSettings& other) const
{
    // Covers every field of the class. A new field must be added here and, to be saved, in
    // VisitSettings; Copy picks it up through assignment.
    return m_enableSyntaxHighlighting == other.m_enableSyntaxHighlighting &&
           m_enableFolding == other.m_enableFolding && m_enableIndent == other.m_enableIndent &&
           m_initialReadOnly == other.m_initialReadOnly &&
           m_initialOverType == other.m_initialOverType &&
           m_initialWrapMode == other.m_initialWrapMode && m_displayEOL == other.m_displayEOL &&
           m_enableIndentGuide == other.m_enableIndentGuide &&
           m_showLineNumbers == other.m_showLineNumbers &&
           m_enableLongLineMarkers == other.m_enableLongLineMarkers &&
           m_showWhiteSpace == other.m_showWhiteSpace &&
           m_matchWholeWords == other.m_matchWholeWords && m_matchCase == other.m_matchCase &&
           m_matchRegex == other.m_matchRegex && m_pointSize == other.m_pointSize &&
           m_faceName == other.m_faceName && m_marginWidth == other.m_marginWidth;
}

// ---------------------------------------------------------------------------
// wbEditorStyle

wbEditorStyle::wbEditorStyle(const wxString& name, const wxString& foreground,
                             const wxString& background, int fontStyle, const wxString& faceName,
                             int fontSize)
    : m_name(name), m_backgroundColour(background), m_foregroundColour(foreground),
      m_faceName(faceName), m_fontSize(fontSize), m_fontStyle(fontStyle)
{
}

// Takes the global face when the style's is empty and the global size when its own is 0 or less.
// With m_fontSize -1, the bold bit, no face on either side and a global size of 10, the result is
// a 10-point bold teletype font. Bits other than bold and italic have no effect here.
wxFont wbEditorStyle::MakeFont(const wbGlobalEditorSettings& global) const
{
    const wxString face = m_faceName.empty() ? global.m_faceName : m_faceName;
    const int size = m_fontSize > 0 ? m_fontSize : global.m_pointSize;
    return wxFont(size, face.empty() ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_DEFAULT,
                  (m_fontStyle & wbEDITOR_STYLE_ITALIC) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL,
                  (m_fontStyle & wbEDITOR_STYLE_BOLD) ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL,
                  false, face);
}

// Compares with the resolved font, not the stored fields, so values equal to the global ones stay
// unset and keep following them. With m_fontSize -1 and a global size of 10, a 10-point font
// leaves -1 in place, while a 12-point font stores 12.
bool wbEditorStyle::UpdateFromFont(const wxFont& font, const wbGlobalEditorSettings& global)
{
    const wxFont current = MakeFont(global);
    bool changed = false;
    if (font.GetPointSize() != current.GetPointSize())
    {
        m_fontSize = font.GetPointSize();
        changed = true;
    }
    if (font.GetStyle() != current.GetStyle())
    {
        // Clearing just this bit keeps the other style bits; a slanted font that is not
        // wxFONTSTYLE_ITALIC ends up without it.
        m_fontStyle &= ~wbEDITOR_STYLE_ITALIC;
        if (font.GetStyle() == wxFONTSTYLE_ITALIC)
            m_fontStyle |= wbEDITOR_STYLE_ITALIC;
        changed = true;
    }
    if (font.GetWeight() != current.GetWeight())
    {
        m_fontStyle &= ~wbEDITOR_STYLE_BOLD;
        if (font.GetWeight() == wxFONTWEIGHT_BOLD)
            m_fontStyle |= wbEDITOR_STYLE_BOLD;
        changed = true;
    }
    if (font.GetFaceName() != current.GetFaceName())
    {
        m_faceName = font.GetFaceName();
        changed = true;
    }
    return changed;
}

// Alpha is dropped. Red 236, green 233 and blue 216 give "#ECE9D8", which ParseEditorColour reads
// back to the same three values.
wxString wbEditorStyle::ColourToString(const wxColour& colour)
{
    return wxString::Format(wxT("#%02X%02X%02X"), colour.Red(), colour.Green(), colour.Blue());
}

// Colours are compared as text, so "RED" and "#FF0000" count as different although they parse to
// the same colour.
bool wbEditorStyle::IsEqual(const wbEditorStyle& other) const
{
    return m_name == other.m_name && m_backgroundColour == other.m_backgroundColour &&
           m_foregroundColour == other.m_foregroundColour && m_fontStyle == other.m_fontStyle &&
           m_fontSize == other.m_fontSize && m_faceName == other.m_faceName;
}

wxColour ParseEditorColour(const wxString& text)
{
    if (text.StartsWith(wxT("#")))
    {
        unsigned long value = 0;
        const wxString digits = text.Mid(1);
        if (digits.empty() || !digits.ToULong(&value, 16))
            return wxColour();
        // For "#ECE9D8" the shifts take 0xEC, 0xE9 and 0xD8 out of the number as red, green and
        // blue.
        return wxColour((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    }
    // The database exists only while the wxWidgets GUI is initialised. Find returns an invalid
    // colour for an unknown name.
    if (!wxTheColourDatabase)
        return wxColour();
    return wxTheColourDatabase->Find(text);
}

// ---------------------------------------------------------------------------
// wbEditorLanguage

wbEditorLanguage::wbEditorLanguage(const wxString& name, int lexer, const wxString& filePatterns,
                                   int folds)
    : m_name(name), m_filePatterns(filePatterns), m_lexer(lexer), m_folds(folds)
{
}

void wbEditorLanguage::AddStyleInfo(const wxString& styleName, const wxString& keywords)
{
    m_styleInfos.push_back(std::make_unique<wbEditorStyleInfo>(styleName, keywords));
}

// Compares text, not wildcards: "main.cpp" matches an entry that reads exactly "main.cpp",
// "main.*" or "*.cpp", but not "*.c*". Case matters, and fileName must come without its folder.
bool wbEditorLanguage::MatchesFile(const wxString& fileName) const
{
    // The last dot splits the name, so "a.tar.gz" gives "a.tar.*" and "*.gz". Without a dot,
    // "Makefile" gives ".*" and "*.Makefile", and an entry "Makefile" matches through the exact
    // comparison.
    const int dot = fileName.Find(wxT('.'), true);
    const wxString stemPattern =
        (dot == wxNOT_FOUND ? wxString() : fileName.Left(dot)) + wxT(".*");
    const wxString extensionPattern =
        wxT("*.") + (dot == wxNOT_FOUND ? fileName : fileName.Mid(dot + 1));
    wxStringTokenizer patterns(m_filePatterns, wxT(";"), wxTOKEN_RET_EMPTY);
    while (patterns.HasMoreTokens())
    {
        const wxString pattern = patterns.GetNextToken();
        if (pattern == fileName || pattern == stemPattern || pattern == extensionPattern)
            return true;
    }
    return false;
}

// Goes field by field because the unique_ptr list makes the class non-copyable; the target's own
// style infos stay as they are. A new option belongs here and in HasEqualOptions.
void wbEditorLanguage::CopyOptions(const wbEditorLanguage& other)
{
    m_name = other.m_name;
    m_filePatterns = other.m_filePatterns;
    m_lexer = other.m_lexer;
    m_folds = other.m_folds;
    m_indentSize = other.m_indentSize;
    m_tabSize = other.m_tabSize;
    m_wordWrap = other.m_wordWrap;
    m_syntaxHighlighting = other.m_syntaxHighlighting;
    m_showLineNumbers = other.m_showLineNumbers;
    m_showLineEndings = other.m_showLineEndings;
    m_showWhiteSpace = other.m_showWhiteSpace;
    m_autoIndent = other.m_autoIndent;
    m_readOnly = other.m_readOnly;
    m_useTabs = other.m_useTabs;
    m_fontName = other.m_fontName;
    m_fontSize = other.m_fontSize;
}

// Tests the same fields that CopyOptions copies, so a copy compares equal whatever the style infos
// hold.
bool wbEditorLanguage::HasEqualOptions(const wbEditorLanguage& other) const
{
    return m_name == other.m_name && m_filePatterns == other.m_filePatterns &&
           m_lexer == other.m_lexer && m_folds == other.m_folds &&
           m_indentSize == other.m_indentSize && m_tabSize == other.m_tabSize &&
           m_wordWrap == other.m_wordWrap && m_syntaxHighlighting == other.m_syntaxHighlighting &&
           m_showLineNumbers == other.m_showLineNumbers &&
           m_showLineEndings == other.m_showLineEndings &&
           m_showWhiteSpace == other.m_showWhiteSpace && m_autoIndent == other.m_autoIndent &&
           m_readOnly == other.m_readOnly && m_useTabs == other.m_useTabs &&
           m_fontName == other.m_fontName && m_fontSize == other.m_fontSize;
}

// ---------------------------------------------------------------------------
// wbEditorStyleSettings

wbEditorStyle* wbEditorStyleSettings::AddStyle(const wxString& name, const wxString& foreground,
                                               const wxString& background, int fontStyle,
                                               const wxString& faceName, int fontSize)
{
    // The returned pointer survives later additions, because a growing vector moves only the
    // unique_ptrs. Duplicate names are accepted, and FindStyle returns the first.
    m_styles.push_back(
        std::make_unique<wbEditorStyle>(name, foreground, background, fontStyle, faceName, fontSize));
    return m_styles.back().get();
}

wbEditorStyle* wbEditorStyleSettings::FindStyle(const wxString& name) const
{
    for (const auto& style : m_styles)
        if (style->m_name == name)
            return style.get();
    return nullptr;
}

// Adds to whatever the list holds, so a second call would duplicate every style. The names are
// also configuration groups in VisitSettings: after a rename, values saved under the old name are
// no longer read. Face and size stay unset, so MakeFont uses the global ones.
void wbEditorStyleSettings::SetDefaults()
{
    static const struct
    {
        const char* name;
        const char* foreground;
        int fontStyle;
    } kStyles[] = {
        {"Default", "BLACK", 0},
        {"Keyword1", "BLUE", wbEDITOR_STYLE_BOLD},
        {"Keyword2", "NAVY", 0},
        {"Keyword3", "CORNFLOWER BLUE", 0},
        {"Keyword4", "CYAN", 0},
        {"Keyword5", "DARK GREY", 0},
        {"Keyword6", "GREY", 0},
        {"Comment", "FOREST GREEN", 0},
        {"Comment (doc)", "FOREST GREEN", 0},
        {"Comment line", "FOREST GREEN", 0},
        {"Special comment", "FOREST GREEN", wbEDITOR_STYLE_ITALIC},
        {"Character", "KHAKI", 0},
        {"Character (EOL)", "KHAKI", 0},
        {"String", "BROWN", 0},
        {"String (EOL)", "BROWN", 0},
        {"Delimiter", "ORANGE", 0},
        {"Punctuation", "ORANGE", 0},
        {"Operator", "BLACK", wbEDITOR_STYLE_BOLD},
        {"Brace", "VIOLET", 0},
        {"Command", "BLUE", 0},
        {"Identifier", "BLACK", 0},
        {"Label", "VIOLET", 0},
        {"Number", "SIENNA", 0},
        {"Parameter", "VIOLET", wbEDITOR_STYLE_ITALIC},
        {"Regular expression", "ORCHID", 0},
        {"UUID", "ORCHID", 0},
        {"Value", "ORCHID", wbEDITOR_STYLE_ITALIC},
        {"Preprocessor", "GREY", 0},
        {"Script", "DARK GREY", 0},
        {"Error", "RED", 0},
        {"Undefined", "ORANGE", 0},
    };
    for (const auto& style : kStyles)
        AddStyle(style.name, style.foreground, wxT("WHITE"), style.fontStyle);
    // The system colours are read once and stored as "#RRGGBB" text, so this style does not follow
    // a later change of the desktop colours.
    AddStyle(wxT("Selection"),
             wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT).GetAsString(wxC2S_HTML_SYNTAX),
             wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT).GetAsString(wxC2S_HTML_SYNTAX), 0);
    AddStyle(wxT("Brace highlight"), wxT("DARK GREY"), wxT("WHITE"), 0);
    AddStyle(wxT("Brace mismatch"), wxT("RED"), wxT("WHITE"), 0);
    AddStyle(wxT("Margin"), wxT("GREY"), wxT("#ECE9D8"), 0);
}

// Clearing first destroys the old styles, which invalidates pointers taken from AddStyle,
// FindStyle or Item, and means that other must be a different object.
void wbEditorStyleSettings::Copy(const wbEditorStyleSettings& other)
{
    m_styles.clear();
    for (const auto& style : other.m_styles)
        m_styles.push_back(std::make_unique<wbEditorStyle>(*style));
}

bool wbEditorStyleSettings::IsEqual(const wbEditorStyleSettings& other) const
{
    // Equal sizes keep the index valid in both lists. Comparison is by position, so the same
    // styles in another order count as different.
    if (m_styles.size() != other.m_styles.size())
        return false;
    for (size_t i = 0; i < m_styles.size(); ++i)
        if (!m_styles[i]->IsEqual(*other.m_styles[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// wbEditorLanguageSettings

wbEditorLanguage* wbEditorLanguageSettings::AddLanguage(wbEditorLanguage* language)
{
    // Takes ownership: the language must come from new, must not be deleted by the caller and must
    // not be null, since the lookups dereference each entry.
    m_languages.emplace_back(language);
    return language;
}

wbEditorLanguage* wbEditorLanguageSettings::FindLanguage(const wxString& name) const
{
    for (const auto& language : m_languages)
        if (language->m_name == name)
            return language.get();
    return nullptr;
}

wbEditorLanguage* wbEditorLanguageSettings::FindLanguageForFile(const wxString& path) const
{
    // Patterns such as "Makefile" and "makefile.*" name whole files, so the
    // folder must not take part in the comparison.
    const wxString fileName = wxFileName(path).GetFullName();
    // List order decides: when two languages carry the same pattern, the one added first wins.
    for (const auto& language : m_languages)
        if (language->MatchesFile(fileName))
            return language.get();
    return nullptr;
}

wxString wbEditorLanguageSettings::GetLanguageNameForFile(const wxString& path) const
{
    wbEditorLanguage* language = FindLanguageForFile(path);
    return language ? language->m_name : wxString(wxT("Default"));
}

void wbEditorLanguageSettings::Copy(const wbEditorLanguageSettings& other)
{
    m_languages.clear();
    for (const auto& language : other.m_languages)
    {
        // No style infos are added, so GetStyleInfoCount is 0 for each copy; IsEqual ignores that
        // difference.
        auto copy = std::make_unique<wbEditorLanguage>(language->m_name, language->m_lexer,
                                                       language->m_filePatterns,
                                                       language->m_folds);
        copy->CopyOptions(*language);
        m_languages.push_back(std::move(copy));
    }
}

bool wbEditorLanguageSettings::IsEqual(const wbEditorLanguageSettings& other) const
{
    if (m_languages.size() != other.m_languages.size())
        return false;
    for (size_t i = 0; i < m_languages.size(); ++i)
        if (!m_languages[i]->HasEqualOptions(*other.m_languages[i]))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// wbEditorSettings

void wbEditorSettings::Init()
{
    // The line-number margin holds five digits of the usual code font.
    wxScreenDC dc;
    dc.SetFont(wxFont(10, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxT("Courier New")));
    const int width = dc.GetTextExtent(wxT("88888")).GetWidth() + 4;
    // The 42 is a floor: digits 35 pixels wide give 39, raised to 42, while 45 pixels give 49.
    m_globalSettings.m_marginWidth = std::max(width, 42);
    m_styleSettings.SetDefaults();
    m_languageSettings.SetDefaults();
}

namespace
{
// Load and Save walk the same keys in the same order: one visitor over
// every value, reading or writing.
class SettingsVisitor
{
public:
    SettingsVisitor(wxConfigBase& config, bool write) : m_config(config), m_write(write) {}

    // Read leaves value untouched when the key is missing, which lets the defaults survive a Load.
    // Each stored type has its own overload because Read writes through a typed pointer.
    void Value(const wxString& key, bool& value)
    {
        if (m_write)
            m_config.Write(key, value);
        else
            m_config.Read(key, &value);
    }
    void Value(const wxString& key, int& value)
    {
        if (m_write)
            m_config.Write(key, value);
        else
            m_config.Read(key, &value);
    }
    void Value(const wxString& key, wxString& value)
    {
        if (m_write)
            m_config.Write(key, value);
        else
            m_config.Read(key, &value);
    }

private:
    wxConfigBase& m_config;
    bool m_write;
};

// Builds keys from the group and the entry names: with the group "Editor", the global size is at
// "Editor/PointSize" and a style's at "Editor/Styles/Keyword1/FontSize". As "/" separates groups,
// a style or language name containing one would nest a level deeper.
void VisitSettings(wbEditorSettings& settings, const wxString& group, SettingsVisitor& visit)
{
    const wxString prefix = group + wxT("/");
    wbGlobalEditorSettings& g = settings.m_globalSettings;
    visit.Value(prefix + wxT("EnableSyntaxHighlighting"), g.m_enableSyntaxHighlighting);
    visit.Value(prefix + wxT("EnableFolding"), g.m_enableFolding);
    visit.Value(prefix + wxT("EnableIndent"), g.m_enableIndent);
    visit.Value(prefix + wxT("InitialReadOnly"), g.m_initialReadOnly);
    visit.Value(prefix + wxT("InitialOverType"), g.m_initialOverType);
    visit.Value(prefix + wxT("InitialWrapMode"), g.m_initialWrapMode);
    visit.Value(prefix + wxT("DisplayEOL"), g.m_displayEOL);
    visit.Value(prefix + wxT("EnableIndentGuide"), g.m_enableIndentGuide);
    visit.Value(prefix + wxT("ShowLineNumbers"), g.m_showLineNumbers);
    visit.Value(prefix + wxT("EnableLongLineMarkers"), g.m_enableLongLineMarkers);
    visit.Value(prefix + wxT("ShowWhiteSpace"), g.m_showWhiteSpace);
    visit.Value(prefix + wxT("PointSize"), g.m_pointSize);
    visit.Value(prefix + wxT("FaceName"), g.m_faceName);
    visit.Value(prefix + wxT("MarginWidth"), g.m_marginWidth);
    visit.Value(prefix + wxT("MatchWholeWords"), g.m_matchWholeWords);
    visit.Value(prefix + wxT("MatchCase"), g.m_matchCase);
    visit.Value(prefix + wxT("MatchRegex"), g.m_matchRegex);

    for (size_t i = 0; i < settings.m_styleSettings.GetCount(); ++i)
    {
        wbEditorStyle& style = *settings.m_styleSettings.Item(i);
        const wxString styleGroup = prefix + wxT("Styles/") + style.m_name + wxT("/");
        visit.Value(styleGroup + wxT("BackgroundColour"), style.m_backgroundColour);
        visit.Value(styleGroup + wxT("ForegroundColour"), style.m_foregroundColour);
        visit.Value(styleGroup + wxT("FaceName"), style.m_faceName);
        visit.Value(styleGroup + wxT("FontSize"), style.m_fontSize);
        // The bits are saved as one number, bold with italic as 3, so renumbering the
        // wbEDITOR_STYLE_ values would change the meaning of saved settings.
        visit.Value(styleGroup + wxT("FontStyle"), style.m_fontStyle);
    }

    for (size_t i = 0; i < settings.m_languageSettings.GetCount(); ++i)
    {
        wbEditorLanguage& language = *settings.m_languageSettings.Item(i);
        const wxString languageGroup = prefix + wxT("Languages/") + language.m_name + wxT("/");
        // Name, file patterns and lexer are not stored; they keep the values the list was built
        // with.
        visit.Value(languageGroup + wxT("Folds"), language.m_folds);
        visit.Value(languageGroup + wxT("IndentSize"), language.m_indentSize);
        visit.Value(languageGroup + wxT("TabSize"), language.m_tabSize);
        visit.Value(languageGroup + wxT("WordWrap"), language.m_wordWrap);
        visit.Value(languageGroup + wxT("SyntaxHighlighting"), language.m_syntaxHighlighting);
        visit.Value(languageGroup + wxT("ShowLineNumbers"), language.m_showLineNumbers);
        visit.Value(languageGroup + wxT("ShowLineEndings"), language.m_showLineEndings);
        visit.Value(languageGroup + wxT("ShowWhiteSpace"), language.m_showWhiteSpace);
        visit.Value(languageGroup + wxT("AutoIndent"), language.m_autoIndent);
        visit.Value(languageGroup + wxT("ReadOnly"), language.m_readOnly);
        visit.Value(languageGroup + wxT("FontName"), language.m_fontName);
        visit.Value(languageGroup + wxT("FontSize"), language.m_fontSize);
        visit.Value(languageGroup + wxT("UseTabs"), language.m_useTabs);
    }
}

// Borrowed: whoever registers an object must keep it alive until another one, or null, is
// registered.
wbEditorSettings* g_editorSettings = nullptr;
}  // namespace

// Overwrites the fields in place, so pointers to styles and languages taken earlier stay valid and
// see the loaded values.
bool wbEditorSettings::Load(const wxString& group, wxConfigBase& config)
{
    SettingsVisitor visit(config, false);
    VisitSettings(*this, group, visit);
    return true;
}

// Does not call Flush; with a configuration object that buffers writes, the caller decides when
// they reach storage.
bool wbEditorSettings::Save(const wxString& group, wxConfigBase& config) const
{
    // The visitor only reads the values when writing.
    SettingsVisitor visit(config, true);
    VisitSettings(const_cast<wbEditorSettings&>(*this), group, visit);
    return true;
}

wbEditorSettings& wbGetEditorSettings()
{
    if (g_editorSettings)
        return *g_editorSettings;
    // Runs at most once, on the first call that finds nothing registered. Init measures text and
    // reads system colours, so the GUI must be up by then. The object is never deleted, so
    // references to it stay valid.
    static wbEditorSettings* fallback = [] {
        auto* settings = new wbEditorSettings;
        settings->Init();
        return settings;
    }();
    return *fallback;
}

// Returning the previous pointer lets a caller swap settings for a while and then restore them,
// null included. References obtained earlier keep pointing at the former object.
wbEditorSettings* wbSetEditorSettings(wbEditorSettings* settings)
{
    wbEditorSettings* previous = g_editorSettings;
    g_editorSettings = settings;
    return previous;
}
