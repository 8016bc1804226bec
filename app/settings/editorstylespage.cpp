/*
 * Edits the fonts and colours of the code editor's styles on a private copy, with a preview of the
 * selected one. Selecting a style stores the controls' values in the style left behind, then loads
 * the new one through SelectStyle. Colour edits go into the selected style at once, while font
 * edits wait in the preview until StoreSelected fetches them. A flag silences the colour handlers
 * while the page itself fills the boxes. Acceptance stores the last selected style and, if
 * anything differs, replaces the application's styles and updates the open editors.
 */
#include "app/settings/editorstylespage.h"

#include "app/settings/settingspagesupport.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/codeeditorctrl.h"
#include "widgets/fontselector.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbEditorStylesSettingsPage, pmSettingsPage);

using StylesPage = wbEditorStylesSettingsPage;

// Both colour boxes are editable, so picking an entry and typing text lead to the same handler. If
// one choice raises both events, the second merely stores the same text again.
wxBEGIN_EVENT_TABLE(wbEditorStylesSettingsPage, pmSettingsPage)
    EVT_LISTBOX(StylesPage::ID_STYLES, StylesPage::OnStyleSelected)
    EVT_COMBOBOX(StylesPage::ID_FOREGROUND, StylesPage::OnForegroundChanged)
    EVT_TEXT(StylesPage::ID_FOREGROUND, StylesPage::OnForegroundChanged)
    EVT_COMBOBOX(StylesPage::ID_BACKGROUND, StylesPage::OnBackgroundChanged)
    EVT_TEXT(StylesPage::ID_BACKGROUND, StylesPage::OnBackgroundChanged)
    EVT_BUTTON(StylesPage::ID_MORE_FOREGROUND, StylesPage::OnChooseForeground)
    EVT_BUTTON(StylesPage::ID_MORE_BACKGROUND, StylesPage::OnChooseBackground)
    EVT_BUTTON(StylesPage::ID_RESTORE_ALL, StylesPage::OnRestoreAllStyles)
    EVT_BUTTON(StylesPage::ID_RESTORE_SELECTED, StylesPage::OnRestoreSelectedStyle)
    EVT_BUTTON(StylesPage::ID_APPLY_DEFAULT_BACKGROUND, StylesPage::OnApplyDefaultBackground)
wxEND_EVENT_TABLE()

wbEditorStylesSettingsPage::wbEditorStylesSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// m_selected points into m_styles, so it starts as null: the first SelectStyle then has no earlier
// style to store.
bool wbEditorStylesSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                        long style)
{
    m_styles.Copy(wbGetEditorSettings().m_styleSettings);
    m_selected = nullptr;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

// These names are suggestions only, as the boxes also accept typed text.
void wbEditorStylesSettingsPage::AppendColourNames(wxComboBox* box)
{
    static const char* const names[] = {
        "AQUAMARINE", "BLACK", "BLUE", "BLUE VIOLET", "BROWN", "CADET BLUE", "CORAL", "CORNFLOWER BLUE", "CYAN",
        "DARK GREY", "DARK GREEN", "DARK OLIVE GREEN", "DARK ORCHID", "DARK SLATE BLUE", "DARK SLATE GREY",
        "DARK TURQUOISE", "DIM GREY", "FIREBRICK", "FOREST GREEN", "GOLD", "GOLDENROD", "GREY", "GREEN",
        "GREEN YELLOW", "INDIAN RED", "KHAKI", "LIGHT BLUE", "LIGHT GREY", "LIGHT STEEL BLUE", "LIME GREEN",
        "LIGHT MAGENTA", "MAGENTA", "MAROON", "MEDIUM AQUAMARINE", "MEDIUM GREY", "MEDIUM BLUE",
        "MEDIUM FOREST GREEN", "MEDIUM GOLDENROD", "MEDIUM ORCHID", "MEDIUM SEA GREEN", "MEDIUM SLATE BLUE",
        "MEDIUM SPRING GREEN", "MEDIUM TURQUOISE", "MEDIUM VIOLET RED", "MIDNIGHT BLUE", "NAVY", "ORANGE",
        "ORANGE RED", "ORCHID", "PALE GREEN", "PINK", "PLUM", "PURPLE", "RED", "SALMON", "SEA GREEN", "SIENNA",
        "SKY BLUE", "SLATE BLUE", "SPRING GREEN", "STEEL BLUE", "TAN", "THISTLE", "TURQUOISE", "VIOLET",
        "VIOLET RED", "WHEAT", "WHITE", "YELLOW", "YELLOW GREEN", "MEDIUM GOLDENROD", "MEDIUM FOREST GREEN",
        "LIGHT MAGENTA", "MEDIUM GREY"};
    for (const char* name : names)
        box->Append(wxString(name));
}

void wbEditorStylesSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Editor style settings")), wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("Set the visual properties for a particular style.")), 0, wxALL,
             5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("&Style:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    m_list = new wxListBox(this, ID_STYLES, wxDefaultPosition, wxSize(-1, 60), 0, nullptr, wxLB_SINGLE);
    box->Add(m_list, 1, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(this, ID_LABEL, _("&Preview (click to change size, face and style):")), 0,
             wxLEFT | wxRIGHT | wxTOP, 5);
    m_preview = new wxFontSelectorCtrl(this, ID_PREVIEW, wxDefaultPosition, wxSize(100, 35));
    box->Add(m_preview, 0, wxEXPAND | wxALL, 5);

    auto* colours = new wxBoxSizer(wxHORIZONTAL);
    box->Add(colours, 0, wxEXPAND);
    // Builds one half of the colour row and returns its box, which the handlers need later; the
    // button is reached only through its identifier, so its help is set here.
    auto colourHalf = [&](const wxString& label, int boxId, int moreId) {
        auto* half = new wxBoxSizer(wxVERTICAL);
        colours->Add(half, 1, wxEXPAND);
        half->Add(new wxStaticText(this, ID_LABEL, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        half->Add(row, 0, wxEXPAND);
        auto* combo = new wxComboBox(this, boxId, wxEmptyString, wxDefaultPosition, wxSize(130, -1),
                                     wxArrayString(), wxCB_DROPDOWN);
        row->Add(combo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* more = new wxButton(this, moreId, _("More..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        row->Add(more, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        wbSetSettingsHelp(more, _("Click to choose an arbitrary colour."), tips);
        return combo;
    };
    m_foreground = colourHalf(_("&Foreground colour:"), ID_FOREGROUND, ID_MORE_FOREGROUND);
    m_background = colourHalf(_("&Background colour:"), ID_BACKGROUND, ID_MORE_BACKGROUND);
    auto* restoreRow = new wxBoxSizer(wxHORIZONTAL);
    box->Add(restoreRow, 0, wxEXPAND);
    auto* restoreAll = new wxButton(this, ID_RESTORE_ALL, _("Restore style &defaults"));
    restoreRow->Add(restoreAll, 0, wxALL, 5);
    restoreRow->AddStretchSpacer();
    auto* restoreSelected = new wxButton(this, ID_RESTORE_SELECTED, _("Restore &selected style defaults"));
    restoreRow->Add(restoreSelected, 0, wxALL, 5);
    auto* applyDefault = new wxButton(this, ID_APPLY_DEFAULT_BACKGROUND, _("Apply Default background to &all"));
    box->Add(applyDefault, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    wbSetSettingsHelp(m_list, _("Select a style to preview or edit."), tips);
    wbSetSettingsHelp(m_preview, _("Click to change the font face and size."), tips);
    wbSetSettingsHelp(m_foreground, _("Choose or type a text foreground colour."), tips);
    wbSetSettingsHelp(m_background, _("Choose or type a background colour."), tips);
    wbSetSettingsHelp(restoreAll, _("Click to restore all styles to their defaults."), tips);
    wbSetSettingsHelp(restoreSelected, _("Click to restore just the selected style to its defaults."), tips);
    wbSetSettingsHelp(applyDefault, _("Click to use Default's background for all styles."), tips);

    // Bound once for the life of the page: SelectStyle refills m_font for each style instead of
    // changing the validator.
    m_preview->SetValidator(wxFontSelectorValidator(&m_font, nullptr));
    // Any events raised while the lists are filled are ignored by the colour handlers.
    m_updating = true;
    AppendColourNames(m_foreground);
    AppendColourNames(m_background);
    m_updating = false;
    SetSizer(top);
    // Selects the first style, which needs the preview and both colour boxes to exist.
    FillStyleList();
}

// On entry m_selected must be null or point to a living style, because SelectStyle stores the
// controls' values through it. SetSelection sends no event, hence the direct call to SelectStyle.
void wbEditorStylesSettingsPage::FillStyleList()
{
    m_list->Clear();
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
        m_list->Append(m_styles.Item(i)->m_name);
    if (!m_list->IsEmpty())
    {
        m_list->SetSelection(0);
        SelectStyle(m_styles.FindStyle(m_list->GetString(0)));
    }
}

// The text is kept exactly as typed, even when it is half a name and not yet a colour;
// UpdatePreview then falls back to a standard colour.
void wbEditorStylesSettingsPage::StoreForeground()
{
    if (m_selected)
        m_selected->m_foregroundColour = m_foreground->GetValue();
}

void wbEditorStylesSettingsPage::StoreBackground()
{
    if (m_selected)
        m_selected->m_backgroundColour = m_background->GetValue();
}

// The base version is called by name because this class's own TransferDataFromWindow calls
// StoreSelected, and the two would call each other without end. The transfer fills m_font from the
// preview through its validator.
void wbEditorStylesSettingsPage::StoreSelected()
{
    if (!m_selected)
        return;
    pmSettingsPage::TransferDataFromWindow();
    StoreBackground();
    StoreForeground();
    // Without a valid font the style keeps the font attributes it had.
    if (m_font.IsOk())
        m_selected->UpdateFromFont(m_font, wbGetEditorSettings().m_globalSettings);
}

// Shows a colour without changing the style. For "blue" the search ignores case and stops at row
// 2, "BLUE"; selecting that row puts the list's spelling into the box, so ChangeValue then puts
// "blue" back. Text that is not in the list is shown as it stands.
void wbEditorStylesSettingsPage::ShowColour(wxComboBox* box, const wxString& colour)
{
    m_updating = true;
    int found = wxNOT_FOUND;
    for (unsigned i = 0; i < box->GetCount() && found == wxNOT_FOUND; ++i)
        if (box->GetString(i).CmpNoCase(colour) == 0)
            found = int(i);
    if (found != wxNOT_FOUND)
        box->SetSelection(found);
    box->ChangeValue(colour);
    m_updating = false;
}

// Storing happens only when the style changes. Passing the selected style again just reloads the
// controls from it, which the restore and background handlers rely on: storing first would
// overwrite their new values with the old ones on display. A null style stores the previous one
// and leaves none selected.
void wbEditorStylesSettingsPage::SelectStyle(wbEditorStyle* style)
{
    if (style != m_selected)
    {
        StoreSelected();
        m_selected = style;
    }
    if (!style)
        return;
    // m_font must be set before the base transfer below, which copies it into the preview.
    m_font = style->MakeFont(wbGetEditorSettings().m_globalSettings);
    ShowColour(m_background, style->m_backgroundColour);
    ShowColour(m_foreground, style->m_foregroundColour);
    pmSettingsPage::TransferDataToWindow();
    UpdatePreview(true);
}

// Reads the colours from the style and not from the boxes, so callers store an edit first. Text
// that does not parse as a colour gives white for the background and black for the foreground, in
// the preview only.
void wbEditorStylesSettingsPage::UpdatePreview(bool refresh)
{
    if (!m_selected)
        return;
    wxColour background = ParseEditorColour(m_selected->m_backgroundColour);
    if (!background.IsOk())
        background = *wxWHITE;
    wxColour foreground = ParseEditorColour(m_selected->m_foregroundColour);
    if (!foreground.IsOk())
        foreground = *wxBLACK;
    m_preview->SetBackgroundColour(background);
    m_preview->SetForegroundColour(foreground);
    m_preview->GetFontData().SetColour(foreground);
    if (refresh)
        m_preview->Refresh();
}

bool wbEditorStylesSettingsPage::TransferDataToWindow()
{
    pmSettingsPage::TransferDataToWindow();
    return true;
}

// StoreSelected must run before the comparison, or an edit to the font of the style on display
// would be missed. Equal styles end the method early, which spares the open editors an update.
bool wbEditorStylesSettingsPage::TransferDataFromWindow()
{
    pmSettingsPage::TransferDataFromWindow();
    StoreSelected();
    m_selected = nullptr;
    wbEditorSettings& settings = wbGetEditorSettings();
    if (m_styles.IsEqual(settings.m_styleSettings))
        return true;
    settings.m_styleSettings.Copy(m_styles);
    wbCodeEditorCtrl::ApplySettingsToAll(settings);
    return true;
}

void wbEditorStylesSettingsPage::OnStyleSelected(wxCommandEvent& event)
{
    if (wbEditorStyle* style = m_styles.FindStyle(event.GetString()))
        SelectStyle(style);
}

// The flag matters while ShowColour runs: selecting a list row could otherwise store the list's
// spelling, such as "BLUE" for "blue", in the style and make it count as changed.
void wbEditorStylesSettingsPage::OnForegroundChanged(wxCommandEvent&)
{
    if (m_updating)
        return;
    StoreForeground();
    UpdatePreview(true);
}

void wbEditorStylesSettingsPage::OnBackgroundChanged(wxCommandEvent&)
{
    if (m_updating)
        return;
    StoreBackground();
    UpdatePreview(true);
}

// The chooser starts from the style's present colour, and a result that is not a valid colour
// leaves the style alone.
void wbEditorStylesSettingsPage::OnChooseForeground(wxCommandEvent&)
{
    if (!m_selected)
        return;
    const wxColour colour = ChooseColour(this, ParseEditorColour(m_selected->m_foregroundColour),
                                         _("Please choose a foreground colour"));
    if (!colour.IsOk())
        return;
    m_selected->m_foregroundColour = wbEditorStyle::ColourToString(colour);
    // The colour handler stays silent during ShowColour, so the preview has to be updated here
    // explicitly.
    ShowColour(m_foreground, m_selected->m_foregroundColour);
    StoreForeground();
    UpdatePreview(true);
}

// Works like OnChooseForeground, on the background colour and its box.
void wbEditorStylesSettingsPage::OnChooseBackground(wxCommandEvent&)
{
    if (!m_selected)
        return;
    const wxColour colour = ChooseColour(this, ParseEditorColour(m_selected->m_backgroundColour),
                                         _("Please choose a background colour"));
    if (!colour.IsOk())
        return;
    m_selected->m_backgroundColour = wbEditorStyle::ColourToString(colour);
    ShowColour(m_background, m_selected->m_backgroundColour);
    StoreBackground();
    UpdatePreview(true);
}

// The defaults are built afresh and assigned into the existing object, so m_selected and the entry
// in m_styles stay the same one. A style without a default of its name is left unchanged.
void wbEditorStylesSettingsPage::OnRestoreSelectedStyle(wxCommandEvent&)
{
    if (!m_selected)
        return;
    wbEditorStyleSettings defaults;
    defaults.SetDefaults();
    if (wbEditorStyle* style = defaults.FindStyle(m_selected->m_name))
    {
        *m_selected = *style;
        // As the pointer is unchanged, SelectStyle loads the restored values without first storing
        // the old ones from the controls.
        SelectStyle(m_selected);
    }
}

// Copies only the background, so the other styles keep their fonts and foregrounds. A background
// just typed for Default is already included, since OnBackgroundChanged stores it at each change.
void wbEditorStylesSettingsPage::OnApplyDefaultBackground(wxCommandEvent&)
{
    if (!m_selected)
        return;
    wbEditorStyle* standard = m_styles.FindStyle(wxT("Default"));
    if (!standard)
        return;
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
        if (m_styles.Item(i) != standard)
            m_styles.Item(i)->m_backgroundColour = standard->m_backgroundColour;
    SelectStyle(m_selected);
}

// Resets the page's copy only; the application's styles change when the page is accepted. Any
// answer other than Yes leaves everything as it was.
void wbEditorStylesSettingsPage::OnRestoreAllStyles(wxCommandEvent&)
{
    if (AskUser(_("Restore all styles to default settings?"), _("Restore default styles"),
                wxYES_NO | wxICON_QUESTION, FindTopLevelParent(this)) != wxYES)
        return;
    StoreSelected();
    // Has to be cleared before the copy replaces the styles: otherwise the SelectStyle call inside
    // FillStyleList would write the old control values through a pointer to a former entry.
    m_selected = nullptr;
    wbEditorStyleSettings defaults;
    defaults.SetDefaults();
    m_styles.Copy(defaults);
    FillStyleList();
}
