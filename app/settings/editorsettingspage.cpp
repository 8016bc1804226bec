/*
 * Lets the user edit the options of one editor language at a time, together with search options
 * shared by all languages. Create copies both sets from the application, and validators tie the
 * controls directly to fields of those copies. Choosing a language first stores what the controls
 * hold for the one shown before, then points the validators at the new one. On acceptance the
 * copies are compared with the application's settings, and only the parts that differ are written
 * back.
 */
#include "app/settings/editorsettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/codeeditorctrl.h"
#include "widgets/fontselector.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// The macro lets wxWidgets create the page from its class name with the default constructor; such
// a page has no window until Create is called.
wxIMPLEMENT_DYNAMIC_CLASS(wbEditorSettingsPage, pmSettingsPage);

// Only the language choice needs a handler, since the other controls hand over their values
// through validators.
wxBEGIN_EVENT_TABLE(wbEditorSettingsPage, pmSettingsPage)
    EVT_CHOICE(wbEditorSettingsPage::ID_LANGUAGE, wbEditorSettingsPage::OnLanguageSelected)
wxEND_EVENT_TABLE()

wbEditorSettingsPage::wbEditorSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                           const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// The copies are filled before any control exists, because CreateControls and ShowLanguage give
// validators the addresses of fields inside them. Copying into these members again later could
// leave those addresses dangling.
bool wbEditorSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                  long style)
{
    const wbEditorSettings& settings = wbGetEditorSettings();
    m_global.Copy(settings.m_globalSettings);
    m_languages.Copy(settings.m_languageSettings);
    m_fontCtrl = nullptr;
    m_shown = nullptr;
    // Keeps command events of the page's controls from travelling on to the parent windows.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

void wbEditorSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* languageBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Language settings")), wxVERTICAL);
    top->Add(languageBox, 0, wxEXPAND | wxALL, 5);
    languageBox->Add(new wxStaticText(this, wxID_STATIC, _("&Language:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* language = new wxChoice(this, ID_LANGUAGE);
    languageBox->Add(language, 0, wxEXPAND | wxALL, 5);
    languageBox->Add(new wxStaticText(this, wxID_STATIC, _("&Font (click to change):")), 0, wxLEFT | wxRIGHT | wxTOP,
                     5);
    m_fontCtrl = new wxFontSelectorCtrl(this, ID_FONT, wxDefaultPosition, wxSize(100, 40));
    languageBox->Add(m_fontCtrl, 0, wxEXPAND | wxALL, 5);
    auto* switches = new wxFlexGridSizer(0, 2, 0, 0);
    languageBox->Add(switches, 0, wxEXPAND);
    // Each identifier here needs a partner in the bindings of ShowLanguage; a box missing there
    // would be shown but never loaded or stored.
    struct Switch
    {
        int id;
        wxString label;
        wxString help;
    } const switchList[] = {
        {ID_SYNTAX_HIGHLIGHTING, _("Enable &syntax highlighting"), _("Check to enable highlighting.")},
        {ID_AUTO_INDENT, _("Enable auto-&indent"), _("Check to indent automatically.")},
        {ID_WORD_WRAP, _("&Word wrap"), _("Check to switch on word wrapping.")},
        {ID_LINE_ENDINGS, _("Show &line endings"), _("Check to show line endings using special symbols.")},
        {ID_SHOW_WHITE_SPACE, _("Show &white space"), _("Check to show white space using special symbols.")},
        {ID_LINE_NUMBERS, _("Show line &numbers"), _("Check to show line numbers in the margin.")},
        {ID_USE_TABS, _("Use &tabs"), _("Check to insert real tabs instead of spaces.")},
    };
    for (const Switch& entry : switchList)
    {
        auto* box = new wxCheckBox(this, entry.id, entry.label);
        switches->Add(box, 0, wxALL, 5);
        wbSetSettingsHelp(box, entry.help, tips);
    }
    auto* sizes = new wxFlexGridSizer(0, 4, 0, 0);
    languageBox->Add(sizes, 0, wxEXPAND);
    sizes->Add(new wxStaticText(this, wxID_STATIC, _("&Tab size:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The starting value of 1 is only a placeholder until ShowLanguage loads the language's own
    // size; the control accepts 1 to 100.
    auto* tabSize = new wxSpinCtrl(this, ID_TAB_SIZE, wxT("1"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                   1, 100, 1);
    sizes->Add(tabSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizes->Add(new wxStaticText(this, wxID_STATIC, _("&Indent size:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* indentSize = new wxSpinCtrl(this, ID_INDENT_SIZE, wxT("1"), wxDefaultPosition, wxDefaultSize,
                                      wxSP_ARROW_KEYS, 1, 100, 1);
    sizes->Add(indentSize, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* findBox = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Find settings")), wxVERTICAL);
    top->Add(findBox, 0, wxEXPAND | wxALL, 5);
    auto* findGrid = new wxFlexGridSizer(0, 2, 0, 0);
    findBox->Add(findGrid, 0, wxEXPAND);
    auto* matchCase = new wxCheckBox(this, ID_MATCH_CASE, _("&Match case"));
    findGrid->Add(matchCase, 0, wxALL, 5);
    auto* wholeWords = new wxCheckBox(this, ID_WHOLE_WORDS, _("Match &whole words"));
    findGrid->Add(wholeWords, 0, wxALL, 5);
    auto* regex = new wxCheckBox(this, ID_REGEX, _("&Regular expressions"));
    findGrid->Add(regex, 0, wxALL, 5);

    wbSetSettingsHelp(language, _("Select a language."), tips);
    wbSetSettingsHelp(m_fontCtrl, _("Click to change the language font face and size."), tips);
    wbSetSettingsHelp(tabSize, _("Choose the number of spaces inserted when tab is pressed."), tips);
    wbSetSettingsHelp(indentSize, _("Choose the number of spaces for an indent."), tips);
    wbSetSettingsHelp(matchCase, _("Check to do case-sensitive searching."), tips);
    wbSetSettingsHelp(wholeWords, _("Check to match only whole words."), tips);
    wbSetSettingsHelp(regex, _("Check to allow regular expressions in the search pattern."), tips);
    // The search options do not depend on the language, so they are bound once here, while the
    // language controls get new validators at each ShowLanguage.
    matchCase->SetValidator(wbBoolValidator(&m_global.m_matchCase));
    wholeWords->SetValidator(wbBoolValidator(&m_global.m_matchWholeWords));
    regex->SetValidator(wbBoolValidator(&m_global.m_matchRegex));
    SetSizer(top);
    // Must come last: it leads to ShowLanguage, which looks the controls up by identifier and uses
    // them without a null check.
    InitLanguages();
}

void wbEditorSettingsPage::InitLanguages()
{
    auto* choice = wxDynamicCast(FindWindow(ID_LANGUAGE), wxChoice);
    for (size_t i = 0; i < m_languages.GetCount(); ++i)
        choice->Append(m_languages.Item(i)->m_name);
    // SetSelection sends no event, so the first language is shown by a direct call. With no
    // languages the controls keep their initial values and get no validators.
    if (choice->GetCount() > 0)
    {
        choice->SetSelection(0);
        ShowLanguage(choice->GetString(0));
    }
}

// An unknown name changes nothing. Choosing the language already shown is harmless: its values are
// stored and then loaded again from the same fields.
void wbEditorSettingsPage::ShowLanguage(const wxString& name)
{
    wbEditorLanguage* language = m_languages.FindLanguage(name);
    if (!language)
        return;
    struct Binding
    {
        int id;
        bool* field;
    };
    const Binding switches[] = {
        {ID_SYNTAX_HIGHLIGHTING, &language->m_syntaxHighlighting}, {ID_AUTO_INDENT, &language->m_autoIndent},
        {ID_WORD_WRAP, &language->m_wordWrap},       {ID_LINE_ENDINGS, &language->m_showLineEndings},
        {ID_SHOW_WHITE_SPACE, &language->m_showWhiteSpace}, {ID_LINE_NUMBERS, &language->m_showLineNumbers},
        {ID_USE_TABS, &language->m_useTabs}};
    // The order matters: if the user changes a tab size from 4 to 8 and picks another language,
    // the old validator writes 8 to the first language before the new one loads its own size. On
    // the first call there is no old validator and that step is skipped. SetValidator keeps a
    // clone, so the clone is fetched again to fill the control.
    auto rebind = [](wxWindow* control, const wxValidator& validator) {
        // What the control holds belongs to the language shown so far.
        if (wxValidator* old = control->GetValidator())
            old->TransferFromWindow();
        control->SetValidator(validator);
        control->GetValidator()->TransferToWindow();
    };
    rebind(FindWindow(ID_TAB_SIZE), wbLongValidator(&language->m_tabSize));
    rebind(FindWindow(ID_INDENT_SIZE), wbLongValidator(&language->m_indentSize));
    // The old validator also writes the four shared font members, so it has to run before they are
    // reset below.
    if (wxValidator* old = m_fontCtrl->GetValidator())
        old->TransferFromWindow();
    // A language keeps only the font's size and face name. Family, weight, style and underline go
    // back to these values at each change of language, so a bold choice is not stored.
    m_fontFamily = wxFONTFAMILY_TELETYPE;
    m_fontWeight = wxFONTWEIGHT_NORMAL;
    m_fontStyle = wxFONTSTYLE_NORMAL;
    m_fontUnderlined = false;
    m_fontCtrl->SetValidator(wxFontSelectorValidator(&language->m_fontSize, &m_fontFamily, &m_fontWeight,
                                                     &m_fontStyle, &m_fontUnderlined, &language->m_fontName));
    m_fontCtrl->GetValidator()->TransferToWindow();
    for (const Binding& binding : switches)
        rebind(FindWindow(binding.id), wbBoolValidator(binding.field));
    m_shown = language;
}

void wbEditorSettingsPage::OnLanguageSelected(wxCommandEvent& event)
{
    ShowLanguage(event.GetString());
}

// The base call comes first because it brings the values of the language still on display into the
// copy; the others were stored when the user left them.
bool wbEditorSettingsPage::TransferDataFromWindow()
{
    pmSettingsPage::TransferDataFromWindow();
    wbEditorSettings& settings = wbGetEditorSettings();
    if (!m_global.IsEqual(settings.m_globalSettings))
        settings.m_globalSettings.Copy(m_global);
    if (!m_languages.IsEqual(settings.m_languageSettings))
    {
        // The page edits the languages' options only: each language keeps
        // the styles its lexer colours, which a copy of the page's would not
        // hold (every open code page would lose its colours).
        for (size_t i = 0; i < m_languages.GetCount(); ++i)
        {
            const wbEditorLanguage* edited = m_languages.Item(i);
            // Languages are matched by name, not by position, and one the application does not
            // have is skipped.
            if (wbEditorLanguage* language = settings.m_languageSettings.FindLanguage(edited->m_name))
                language->CopyOptions(*edited);
        }
        // Runs once after all languages are updated; a change to the search options alone does not
        // reach this call.
        wbCodeEditorCtrl::ApplySettingsToAll(settings);
    }
    return true;
}
