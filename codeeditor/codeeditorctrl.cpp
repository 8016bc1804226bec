/*
 * Runs a styled text editor whose look and typing behaviour come from shared settings, looked up
 * by the editor's language name. Living editors are kept in one list, filled by the constructor
 * and emptied by the destructor, so that changed settings can be pushed to them together. Applying
 * settings lays down a base style first and then the language's own styles over it, and that order
 * matters. Loading a file remembers the encoding that read it, or the path it refused, and saving
 * relies on both. Text put in by the program goes through a short lifting of the read-only state,
 * which is restored afterwards.
 */
#include "codeeditor/codeeditorctrl.h"

#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/editorsettings.h"
#include "codeeditor/findreplace.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

#include <wx/ffile.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>

wxIMPLEMENT_CLASS(wbCodeEditorCtrl, wxStyledTextCtrl);

wxBEGIN_EVENT_TABLE(wbCodeEditorCtrl, wxStyledTextCtrl)
    EVT_STC_CHARADDED(wxID_ANY, wbCodeEditorCtrl::OnCharAdded)
    EVT_MENU(wxID_CUT, wbCodeEditorCtrl::OnCut)
    EVT_MENU(wxID_PASTE, wbCodeEditorCtrl::OnPaste)
    EVT_MENU(wxID_COPY, wbCodeEditorCtrl::OnCopy)
    EVT_MENU(wxID_UNDO, wbCodeEditorCtrl::OnUndo)
    EVT_MENU(wxID_REDO, wbCodeEditorCtrl::OnRedo)
    EVT_UPDATE_UI(wxID_CUT, wbCodeEditorCtrl::OnUpdateCutCopy)
    EVT_UPDATE_UI(wxID_COPY, wbCodeEditorCtrl::OnUpdateCutCopy)
    EVT_UPDATE_UI(wxID_PASTE, wbCodeEditorCtrl::OnUpdatePaste)
    EVT_UPDATE_UI(wxID_UNDO, wbCodeEditorCtrl::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, wbCodeEditorCtrl::OnUpdateRedo)
    EVT_MENU(wbID_FIND, wbCodeEditorCtrl::OnFind)
    EVT_MENU(wbID_FIND_NEXT, wbCodeEditorCtrl::OnIgnoreCommand)
    EVT_MENU(wbID_REPLACE, wbCodeEditorCtrl::OnReplace)
    EVT_MENU(wbID_REPLACE_NEXT, wbCodeEditorCtrl::OnIgnoreCommand)
    EVT_UPDATE_UI(wbID_FIND, wbCodeEditorCtrl::OnUpdateEnable)
    EVT_UPDATE_UI(wbID_FIND_NEXT, wbCodeEditorCtrl::OnIgnoreUpdate)
    EVT_UPDATE_UI(wbID_REPLACE, wbCodeEditorCtrl::OnUpdateEnable)
    EVT_UPDATE_UI(wbID_REPLACE_NEXT, wbCodeEditorCtrl::OnIgnoreUpdate)
    EVT_MENU(wbID_GOTO_LINE, wbCodeEditorCtrl::OnGoToLine)
    EVT_UPDATE_UI(wbID_GOTO_LINE, wbCodeEditorCtrl::OnUpdateEnable)
    EVT_STC_UPDATEUI(wxID_ANY, wbCodeEditorCtrl::OnStyledUpdateUI)
wxEND_EVENT_TABLE()

namespace
{
// The list lives inside the function, so it is built at the first call and does not depend on the
// start-up order of other globals. It holds plain pointers and owns no editor.
std::vector<wbCodeEditorCtrl*>& Registry()
{
    static std::vector<wbCodeEditorCtrl*> editors;
    return editors;
}

// A border chosen by the caller stays, wxBORDER_NONE included, since that is a bit of its own; the
// platform's border is added when no border bit is set at all.
long WithDefaultBorder(long style)
{
    if ((style & wxBORDER_MASK) == 0)
        style |= GetControlBorderStyle();
    return style;
}

// Without a face name the teletype family asks for a fixed-width font. With one, the name picks
// the font and the family is left open.
wxFont MakeEditorFont(int size, const wxString& face)
{
    return wxFont(size, face.empty() ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_DEFAULT,
                  wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, face);
}

// The line end a file uses, by its first one; LF when it has none.
int DetectEolMode(const wxString& text)
{
    const size_t at = text.find_first_of(wxT("\r\n"));
    if (at == wxString::npos || text[at] == wxT('\n'))
        return wxSTC_EOL_LF;
    // For "a\r\nb" the first match is at 1 and the character at 2 is a line feed, which gives
    // CRLF. The length test keeps a carriage return at the very end of the text from reading past
    // it; such a text counts as CR. In a file with mixed line ends the first one decides.
    if (at + 1 < text.length() && text[at + 1] == wxT('\n'))
        return wxSTC_EOL_CRLF;
    return wxSTC_EOL_CR;
}

// The command of the menu item whose accelerator is the key, in the menu
// and its submenus; wxID_NONE when none has it.
int FindAcceleratorCommand(const wxMenu* menu, int flags, int key)
{
    for (const wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSubMenu())
        {
            // A submenu is searched to its full depth before the items that follow it, so the
            // first match in menu order wins. The item that opens the submenu is not compared
            // itself.
            const int found = FindAcceleratorCommand(item->GetSubMenu(), flags, key);
            if (found != wxID_NONE)
                return found;
            continue;
        }
        // GetAccel returns a new object that the caller must delete, or null when the item has no
        // accelerator.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        // The flags must be equal, not just contained: a search for Ctrl+T passes over an item
        // with Ctrl+Shift+T.
        if (accel && accel->GetFlags() == flags && accel->GetKeyCode() == key)
            return item->GetId();
    }
    return wxID_NONE;
}

// Hands a key the editor leaves alone to the frame's menu item that has it
// as accelerator; false when no item has it. The toolkit does not pass a
// key on from the editor to the frame's accelerators itself.
bool PassKeyToMenu(wxWindow* editor, int flags, int key)
{
    // The cast gives null when the editor sits in a dialog, and the key then counts as not
    // handled.
    auto* frame = wxDynamicCast(wxGetTopLevelParent(editor), wxFrame);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    if (!bar)
        return false;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        const int id = FindAcceleratorCommand(bar->GetMenu(i), flags, key);
        if (id == wxID_NONE)
            continue;
        wxMenuItem* item = bar->FindItem(id);
        // A disabled item still owns its key: the key is used up without running the command, so
        // the editor does not act on it either.
        if (item && !item->IsEnabled())
            return true;
        // The command is sent straight to the frame and handled before this returns, as if the
        // item had been chosen from its menu.
        wxCommandEvent command(wxEVT_MENU, id);
        command.SetEventObject(frame);
        frame->ProcessWindowEvent(command);
        return true;
    }
    return false;
}

bool IsBrace(int c)
{
    return c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}';
}
}  // namespace

wbCodeEditorCtrl::wbCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                                   const wxPoint& pos, const wxSize& size, long style)
    : wxStyledTextCtrl(parent, id, pos, size, WithDefaultBorder(style), wxT("stcwindow")),
      m_language(language)
{
    UsePopUp(wxSTC_POPUP_ALL);
    // Ctrl+T opens the designer's settings from every window; the editor's
    // own line swap on it would take the key first.
    CmdKeyClear('T', wxSTC_KEYMOD_CTRL);
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'T' &&
            PassKeyToMenu(this, wxACCEL_CTRL, 'T'))
            return;
        // Without Skip the control would see no key presses at all. Ctrl+T also ends up here when
        // no menu item claims it.
        event.Skip();
    });
    // From here on the editor is reached by ApplySettingsToAll; its own first settings are applied
    // just below.
    Registry().push_back(this);
    SetUseHorizontalScrollBar(true);
    ApplySettings(wbGetEditorSettings());
}

wbCodeEditorCtrl::~wbCodeEditorCtrl()
{
    auto& editors = Registry();
    // The editor leaves the list before the find dialog is told, so the second argument below is
    // true exactly when this was the last one.
    editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
    wbFindReplaceDialog::ForgetEditor(this, editors.empty());
}

// This is the live list, not a copy: creating or destroying an editor while walking it invalidates
// the iterators.
const std::vector<wbCodeEditorCtrl*>& wbCodeEditorCtrl::GetEditorList()
{
    return Registry();
}

// With apply false the colours and the lexer stay as they are until settings are next applied, but
// OnCharAdded looks the name up at each character, so auto-indent follows the new language at
// once. The result is true even for a name the settings do not know.
bool wbCodeEditorCtrl::SetLanguage(const wxString& language, bool apply)
{
    m_language = language;
    if (apply)
        ApplySettings(wbGetEditorSettings());
    return true;
}

bool wbCodeEditorCtrl::ApplySettingsToAll(const wbEditorSettings& settings)
{
    for (wbCodeEditorCtrl* editor : Registry())
        editor->ApplySettings(settings);
    return true;
}

// The result tells whether the settings have an entry for this editor's language. Without one the
// global settings are still applied, and false is returned before the lexer and the language
// styles are touched.
bool wbCodeEditorCtrl::ApplySettings(const wbEditorSettings& settings)
{
    const wbGlobalEditorSettings& global = settings.m_globalSettings;
    const wbEditorStyleSettings& styles = settings.m_styleSettings;
    const wbEditorLanguage* language = settings.m_languageSettings.FindLanguage(m_language);

    SetViewEOL(global.m_displayEOL);
    SetIndentationGuides(global.m_enableIndentGuide ? wxSTC_IV_LOOKBOTH : wxSTC_IV_NONE);
    SetMarginType(0, wxSTC_MARGIN_NUMBER);
    // Applying settings also puts an editor that the user switched between insert and overtype
    // back to the configured mode.
    SetOvertype(global.m_initialOverType);
    SetEdgeMode(global.m_enableLongLineMarkers ? wxSTC_EDGE_LINE : wxSTC_EDGE_NONE);

    wxString face = global.m_faceName;
    int size = global.m_pointSize;
    // A language entry replaces the global values for white space, wrapping and font. It is also
    // the one source of the read-only state; without an entry the editor becomes writable.
    if (language)
    {
        SetViewWhiteSpace(language->m_showWhiteSpace ? wxSTC_WS_VISIBLEALWAYS
                                                     : wxSTC_WS_INVISIBLE);
        SetReadOnly(language->m_readOnly);
        SetWrapMode(language->m_wordWrap ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
        face = language->m_fontName;
        size = language->m_fontSize;
    }
    else
    {
        SetViewWhiteSpace(global.m_showWhiteSpace ? wxSTC_WS_VISIBLEALWAYS : wxSTC_WS_INVISIBLE);
        SetReadOnly(false);
        SetWrapMode(global.m_initialWrapMode ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
    }

    const wxFont defaultFont = MakeEditorFont(size, face);
    StyleSetFont(wxSTC_STYLE_DEFAULT, defaultFont);
    StyleSetForeground(wxSTC_STYLE_DEFAULT, *wxBLACK);
    StyleSetBackground(wxSTC_STYLE_DEFAULT, *wxWHITE);
    // This copies the default style's font and colours to the other styles, wiping what they had.
    // The default must be complete before it, and each special style has to be set after it.
    StyleClearAll();

    const bool lineNumbers = language ? language->m_showLineNumbers : global.m_showLineNumbers;
    // A margin is hidden by giving it no width. Margin 1 is closed the same way, and margin 2
    // remains as a narrow gap before the text.
    SetMarginWidth(0, lineNumbers ? global.m_marginWidth : 0);
    SetMarginWidth(1, 0);
    SetMarginType(2, wxSTC_MARGIN_SYMBOL);
    SetMarginWidth(2, 4);
    SetMarginSensitive(2, false);

    StyleSetForeground(wxSTC_STYLE_LINENUMBER, wxColour(wxT("GREY")));
    StyleSetForeground(wxSTC_STYLE_INDENTGUIDE, wxColour(wxT("GREY")));
    if (!lineNumbers)
        StyleSetBackground(wxSTC_STYLE_LINENUMBER, *wxWHITE);

    SetVisiblePolicy(wxSTC_VISIBLE_SLOP | wxSTC_VISIBLE_STRICT, 1);
    SetXCaretPolicy(wxSTC_CARET_SLOP | wxSTC_CARET_STRICT | wxSTC_CARET_EVEN, 1);
    SetYCaretPolicy(wxSTC_CARET_SLOP | wxSTC_CARET_STRICT | wxSTC_CARET_EVEN, 1);
    SetLayoutCache(wxSTC_CACHE_PAGE);
    SetBufferedDraw(true);
    // Changes outside this mask raise no modified event, so a handler that needs another kind must
    // have its flag added here.
    SetModEventMask(wxSTC_MOD_INSERTTEXT | wxSTC_MOD_DELETETEXT | wxSTC_MOD_CHANGESTYLE |
                    wxSTC_PERFORMED_USER | wxSTC_PERFORMED_UNDO | wxSTC_PERFORMED_REDO |
                    wxSTC_MOD_BEFOREDELETE);

    if (!language)
        return false;

    // Keyword lists belong to the current lexer, so the lexer is chosen before SetKeyWords is
    // called further down.
    SetLexer(language->m_lexer);

    // The named styles of the editor's own parts. Their colours are taken as
    // the toolkit converts them, checked or not.
    if (const wbEditorStyle* style = styles.FindStyle(wxT("Default")))
    {
        // StyleClearAll has already run, so these colours stay with the default style and do not
        // spread to the lexer's numbered styles.
        StyleSetForeground(wxSTC_STYLE_DEFAULT, wxColour(style->m_foregroundColour));
        StyleSetBackground(wxSTC_STYLE_DEFAULT, wxColour(style->m_backgroundColour));
        SetCaretForeground(wxColour(style->m_foregroundColour));
    }
    if (const wbEditorStyle* style = styles.FindStyle(wxT("Selection")))
    {
        SetSelForeground(true, wxColour(style->m_foregroundColour));
        SetSelBackground(true, wxColour(style->m_backgroundColour));
    }
    const struct
    {
        const wxChar* name;
        int number;
    } kPartStyles[] = {{wxT("Brace highlight"), wxSTC_STYLE_BRACELIGHT},
                       {wxT("Brace mismatch"), wxSTC_STYLE_BRACEBAD},
                       {wxT("Margin"), wxSTC_STYLE_LINENUMBER}};
    for (const auto& part : kPartStyles)
        if (const wbEditorStyle* style = styles.FindStyle(part.name))
        {
            StyleSetForeground(part.number, wxColour(style->m_foregroundColour));
            StyleSetBackground(part.number, wxColour(style->m_backgroundColour));
        }
    // The margin style set in the loop may have brought its own background, so the white for
    // hidden line numbers is put back.
    if (!lineNumbers)
        StyleSetBackground(wxSTC_STYLE_LINENUMBER, *wxWHITE);

    if (language->m_syntaxHighlighting)
    {
        // Counts the keyword lists handed over, not the styles. If entries 1 and 3 have keywords
        // and both styles are found, they become sets 0 and 1. The entries must therefore come in
        // the order in which the lexer expects its sets.
        int keywordSet = 0;
        for (size_t i = 0; i < language->GetStyleInfoCount(); ++i)
        {
            const wbEditorStyleInfo& info = language->GetStyleInfo(i);
            const wbEditorStyle* style = styles.FindStyle(info.m_styleName);
            if (!style)
                continue;
            // An entry's position is the lexer's style number, so inserting or moving an entry
            // changes which kind of text it colours.
            const int number = int(i);
            if (style->m_faceName.empty() && style->m_fontSize < 1)
                StyleSetFont(number, defaultFont);
            else
            {
                // A style that gives just a face or just a size takes the other from the language:
                // no face and size 12 gives the language's font at 12.
                const wxString styleFace =
                    style->m_faceName.empty() ? language->m_fontName : style->m_faceName;
                const int styleSize = style->m_fontSize < 1 ? language->m_fontSize
                                                            : style->m_fontSize;
                StyleSetFont(number, MakeEditorFont(styleSize, styleFace));
            }
            if (!style->m_backgroundColour.empty())
            {
                // Unlike the part styles above, these colours are checked: an empty or unreadable
                // one leaves what StyleClearAll copied, black on white.
                const wxColour colour = ParseEditorColour(style->m_backgroundColour);
                if (colour.IsOk())
                    StyleSetBackground(number, colour);
            }
            if (!style->m_foregroundColour.empty())
            {
                const wxColour colour = ParseEditorColour(style->m_foregroundColour);
                if (colour.IsOk())
                    StyleSetForeground(number, colour);
            }
            StyleSetBold(number, (style->m_fontStyle & wbEDITOR_STYLE_BOLD) != 0);
            StyleSetItalic(number, (style->m_fontStyle & wbEDITOR_STYLE_ITALIC) != 0);
            StyleSetUnderline(number, (style->m_fontStyle & wbEDITOR_STYLE_UNDERLINED) != 0);
            StyleSetVisible(number, (style->m_fontStyle & wbEDITOR_STYLE_HIDDEN) == 0);
            // Upper case wins when both case bits are set.
            StyleSetCase(number, (style->m_fontStyle & wbEDITOR_STYLE_UPPER)   ? wxSTC_CASE_UPPER
                                 : (style->m_fontStyle & wbEDITOR_STYLE_LOWER) ? wxSTC_CASE_LOWER
                                                                               : wxSTC_CASE_MIXED);
            if (!info.m_keywords.empty())
                SetKeyWords(keywordSet++, info.m_keywords);
        }
    }
    else if (const wbEditorStyle* style = styles.FindStyle(wxT("Default")))
    {
        const wxColour foreground(style->m_foregroundColour);
        const wxColour background(style->m_backgroundColour);
        StyleSetForeground(wxSTC_STYLE_DEFAULT, foreground);
        StyleSetBackground(wxSTC_STYLE_DEFAULT, background);
        SetCaretForeground(foreground);
        // The lexer still runs with highlighting off and still gives text its style numbers, so
        // each listed style needs the same two colours for the text to look plain.
        for (size_t i = 0; i < language->GetStyleInfoCount(); ++i)
        {
            StyleSetBackground(int(i), background);
            StyleSetForeground(int(i), foreground);
        }
    }

    SetTabWidth(language->m_tabSize);
    SetUseTabs(language->m_useTabs);
    SetTabIndents(true);
    SetBackSpaceUnIndents(true);
    // An indent of 0 makes Scintilla use the tab width as the indent size.
    SetIndent(language->m_autoIndent ? language->m_indentSize : 0);
    return true;
}

void wbCodeEditorCtrl::SetTextWithoutUndo(const wxString& text)
{
    // While this is set, OnCharAdded adds no indentation to text that the program puts in.
    m_replacingText = true;
    const bool readOnly = GetReadOnly();
    // Scintilla ignores changes to a read-only document, the program's own included, so the state
    // is lifted for the exchange and then restored.
    SetReadOnly(false);
    ClearAll();
    AddText(text);
    SetReadOnly(readOnly);
    // Without this, Undo could bring back the text that was replaced.
    EmptyUndoBuffer();
    m_replacingText = false;
}

void wbCodeEditorCtrl::GetSelectionRange(int& start, int& end) const
{
    start = GetSelectionStart();
    end = GetSelectionEnd();
}

void wbCodeEditorCtrl::OnCharAdded(wxStyledTextEvent& event)
{
    event.Skip();
    const wbEditorSettings& settings = wbGetEditorSettings();
    bool autoIndent = settings.m_globalSettings.m_enableIndent;
    bool tabs = false;
    if (const wbEditorLanguage* language = settings.m_languageSettings.FindLanguage(m_language))
    {
        autoIndent = language->m_autoIndent;
        tabs = language->m_useTabs;
    }
    // Called before the tests below, so it runs for each added character, also with auto-indent
    // off.
    OnCharTyped();
    if (m_replacingText || !autoIndent)
        return;
    const int line = GetCurrentLine();
    // With CRLF line ends the two characters are reported one after the other; waiting for the
    // line feed adds the indentation once, after the complete line end. The first line has no line
    // above to copy from.
    if (event.GetKey() != '\n' || line <= 0)
        return;
    const int indent = GetLineIndentation(line - 1);
    if (indent == 0)
        return;
    // The indent is counted in columns. With a tab width of 4, an indent of 8 written as tabs is
    // two characters, and line start plus 8 would put the caret six too far.
    SetLineIndentation(line, indent);
    // The caret goes after the indentation, which with tabs is fewer
    // characters than columns.
    GotoPos(tabs ? GetLineIndentPosition(line) : PositionFromLine(line) + indent);
}

void wbCodeEditorCtrl::OnStyledUpdateUI(wxStyledTextEvent& event)
{
    event.Skip();
    const int caret = GetCurrentPos();
    int brace = -1;
    // The character after the caret is tried before the one in front of it: with the caret between
    // "(" and ")", the closing brace is taken.
    if (IsBrace(GetCharAt(caret)))
        brace = caret;
    else if (caret > 0 && IsBrace(GetCharAt(caret - 1)))
        brace = caret - 1;
    if (brace < 0)
        return;
    // A brace without a partner is shown in the mismatch style instead.
    const int match = BraceMatch(brace);
    if (match == wxSTC_INVALID_POSITION)
        BraceBadLight(brace);
    else
        BraceHighlight(brace, match);
}

void wbCodeEditorCtrl::OnCut(wxCommandEvent&)
{
    if (HasSelection())
        Cut();
}

void wbCodeEditorCtrl::OnCopy(wxCommandEvent&)
{
    Copy();
}

void wbCodeEditorCtrl::OnPaste(wxCommandEvent&)
{
    if (CanPaste())
        Paste();
}

void wbCodeEditorCtrl::OnUndo(wxCommandEvent&)
{
    Undo();
}

void wbCodeEditorCtrl::OnRedo(wxCommandEvent&)
{
    Redo();
}

void wbCodeEditorCtrl::OnUpdateCutCopy(wxUpdateUIEvent& event)
{
    event.Enable(HasSelection());
}

void wbCodeEditorCtrl::OnUpdatePaste(wxUpdateUIEvent& event)
{
    // CanPaste is false for a read-only document, which greys the item out there.
    event.Enable(CanPaste());
}

void wbCodeEditorCtrl::OnUpdateUndo(wxUpdateUIEvent& event)
{
    event.Enable(CanUndo());
}

void wbCodeEditorCtrl::OnUpdateRedo(wxUpdateUIEvent& event)
{
    event.Enable(CanRedo());
}

void wbCodeEditorCtrl::OnUpdateEnable(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

// False has two meanings for the editor's content: a file that cannot be opened leaves the text as
// it was, while one refused for its size leaves the editor empty.
bool wbCodeEditorCtrl::LoadFromFile(const wxString& path, const wxString& encoding)
{
    wxFFile file;
    {
        // The caller tells of a file that cannot be read, where it matters.
        wxLogNull quiet;
        if (!file.Open(path, wxT("rb")))
            return false;
    }
    std::string bytes;
    wxFileOffset length = file.Length();
    if (!CheckFileSizeForReading(path, wbSOURCE_FILE_LIMIT, length))
    {
        // The empty editor now stands for a file that has content. Remembering the path lets
        // SaveToFile refuse to write that emptiness over it.
        m_refusedFile = path;
        SetTextWithoutUndo(wxEmptyString);
        SetSavePoint();
        return false;
    }
    m_refusedFile.clear();
    if (length > 0)
    {
        bytes.resize(static_cast<size_t>(length));
        // Cuts the buffer to the bytes really read, so a short read leaves no zero bytes at the
        // end of the text.
        bytes.resize(file.Read(&bytes[0], bytes.size()));
    }
    file.Close();
    wxString text;
    wxString used;
    DecodeTextWithFallback(bytes.data(), bytes.size(), encoding, text, path, false, &used);
    // SaveToFile takes an empty name to mean that no file was read here, so a decoding that
    // reports no name is stored under the system encoding's name.
    m_fileEncoding = used.empty() ? wxString(wbSystemEncodingName) : used;
    // The file keeps its own line ends; Enter adds the same kind.
    SetEOLMode(DetectEolMode(text));
    SetTextWithoutUndo(text);
    // Marks the loaded text as unmodified; putting it in would otherwise count as an edit.
    SetSavePoint();
    return true;
}

bool wbCodeEditorCtrl::SaveToFile(const wxString& path, const wxString& encoding)
{
    const wxString text = GetAllText();
    if (path.empty())
        return false;
    // The paths are compared as text, and saving under another path remains possible.
    if (!m_refusedFile.empty() && path == m_refusedFile)
    {
        wxLogError(_("%s was not opened here (it is too large), and is not written over."), path);
        return false;
    }
    pmProjectManager* manager = pmManagerOfWindow(this);
    const pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    // A file read here is written back in the encoding that read it: the
    // project's may be one that could not decode it.
    const wxString& written = m_fileEncoding.empty() ? encoding : m_fileEncoding;
    // The save point is set after a successful write, so a failed save leaves the text marked as
    // modified.
    if (!SaveTextFileAsIsWithRetry(path, text, project, written))
        return false;
    SetSavePoint();
    return true;
}

void wbCodeEditorCtrl::AppendOutputText(const wxString& text)
{
    bool readOnly = GetReadOnly();
    SetReadOnly(false);
    AppendText(text);
    SetReadOnly(readOnly);
    int lastLine = GetLineCount() - 1;
    int start = PositionFromLine(lastLine);
    // Caret and both selection ends go to the start of the last line, which leaves nothing
    // selected and keeps the view at the left edge.
    SetCurrentPos(start);
    SetSelectionStart(start);
    SetSelectionEnd(start);
    EnsureCaretVisible();
    // The pane scrolls by rows on the screen, not by lines: a wrapped line
    // (a compiler's command line) takes several, and counting lines would
    // leave the last rows out of view.
    const int lastRow = VisibleFromDocLine(lastLine) + std::max(1, WrapCount(lastLine)) - 1;
    // If the last line starts at row 50 and wraps to 3 rows, lastRow is 52; with 20 rows on screen
    // the top becomes 33, so rows 33 to 52 show. Output shorter than the pane would give a
    // negative top, hence the 0.
    ScrollToLine(std::max(0, lastRow - LinesOnScreen() + 1));
}

void wbCodeEditorCtrl::ClearOutputText()
{
    bool readOnly = GetReadOnly();
    SetReadOnly(false);
    ClearAll();
    SetReadOnly(readOnly);
}

// The text includes its line end, except on a last line that has none.
wxString wbCodeEditorCtrl::GetCurrentLineText()
{
    if (GetLength() == 0)
        return wxString();
    return GetLine(GetCurrentLine());
}
