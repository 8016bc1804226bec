/*
 * Edits the code templates of the current project through copies held by the page. Create fills
 * the copies and builds the controls, and BindTemplate ties the one text box to the copy that
 * m_kind selects. Picking another template stores the box in the old copy, moves m_kind and loads
 * the new one. TransferDataFromWindow then writes the copies that differ back to the project and
 * marks it modified. Without project data the page is still built, but the box is bound to nothing
 * and the controls are disabled.
 */
#include "app/settings/templatesettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/windowhelpers.h"
#include "framework/project.h"
#include "model/designdata.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbTemplateSettingsPage, pmSettingsPage);

using TplPage = wbTemplateSettingsPage;

// Both static texts share ID_LABEL, so a single entry greys the two of them along with the
// controls they name.
wxBEGIN_EVENT_TABLE(wbTemplateSettingsPage, pmSettingsPage)
    EVT_CHOICE(TplPage::ID_TEMPLATES, TplPage::OnTemplateSelected)
    EVT_BUTTON(TplPage::ID_INSERT, TplPage::OnInsertKeyword)
    EVT_UPDATE_UI(TplPage::ID_LABEL, TplPage::OnUpdateNeedsSettings)
    EVT_UPDATE_UI(TplPage::ID_TEMPLATES, TplPage::OnUpdateNeedsSettings)
    EVT_UPDATE_UI(TplPage::ID_TEXT, TplPage::OnUpdateNeedsSettings)
    EVT_UPDATE_UI(TplPage::ID_KEYWORDS, TplPage::OnUpdateNeedsSettings)
    EVT_UPDATE_UI(TplPage::ID_INSERT, TplPage::OnUpdateNeedsSettings)
wxEND_EVENT_TABLE()

wbTemplateSettingsPage::wbTemplateSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// The copies are taken before the controls exist, because CreateControls ends by binding the text
// box to one of them. m_kind starts at 0 to match the entry the list selects first.
bool wbTemplateSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                    long style)
{
    m_kind = 0;
    if (wbDialogModuleClientData* data = wbGetSettingsProjectData())
        for (int kind = 0; kind < TEMPLATE_COUNT; ++kind)
            m_templates[kind] = *GetTemplate(data, kind);
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    SetHelpText(_("This dialog allows you to edit boiler-plate templates."));
    return true;
}

// Maps a kind to the address of the project's own string, so writing through the result changes
// the project. The order must match the names in CreateControls, as the list's index is used as
// the kind: 3 gives m_cppHeaderPreamble, listed as "C++ header file preamble". A kind of -1 or 7
// gives null.
wxString* wbTemplateSettingsPage::GetTemplate(wbDialogModuleClientData* data, int kind)
{
    if (!data)
        return nullptr;
    wxString* templates[TEMPLATE_COUNT] = {
        &data->m_cppHeaderComment,          &data->m_cppImplementationComment,
        &data->m_cppSymbolsFileComment,     &data->m_cppHeaderPreamble,
        &data->m_cppImplementationPreamble, &data->m_cppFunctionDeclarationComment,
        &data->m_cppFunctionImplementationComment};
    return kind >= 0 && kind < TEMPLATE_COUNT ? templates[kind] : nullptr;
}

void wbTemplateSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Templates")), wxVERTICAL);
    inner->Add(box, 1, wxEXPAND | wxALL, 5);

    box->Add(new wxStaticText(this, ID_LABEL, _("&Template:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    const wxString kinds[TEMPLATE_COUNT] = {
        _("C++ header file comment"),         _("C++ implementation file comment"),
        _("C++ symbols file comment"),        _("C++ header file preamble"),
        _("C++ implementation file preamble"), _("C++ function declaration comment"),
        _("C++ function implementation comment")};
    auto* list = new wxChoice(this, ID_TEMPLATES, wxDefaultPosition, wxDefaultSize, TEMPLATE_COUNT, kinds);
    list->SetSelection(0);
    box->Add(list, 0, wxEXPAND | wxALL, 5);
    // wxTE_PROCESS_TAB lets a tab be typed into the template instead of moving the focus.
    auto* text = new wxTextCtrl(this, ID_TEXT, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_PROCESS_TAB);
    box->Add(text, 1, wxEXPAND | wxALL, 5);
    box->Add(new wxStaticText(this, ID_LABEL, _("&Keywords:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, wxEXPAND);
    const wxString keywords[] = {wxT("%DATE%"),   wxT("%HEADER-FILENAME%"), wxT("%SOURCE-FILENAME%"),
                                 wxT("%SYMBOLS-FILENAME%"), wxT("%AUTHOR%"), wxT("%COPYRIGHT%"),
                                 wxT("%BODY%")};
    auto* keywordList = new wxChoice(this, ID_KEYWORDS, wxDefaultPosition, wxDefaultSize, 7, keywords);
    keywordList->SetSelection(0);
    row->Add(keywordList, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* insert = new wxButton(this, ID_INSERT, _("&Insert"));
    row->Add(insert, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    wbSetSettingsHelp(list, _("Select a template to edit."), tips);
    wbSetSettingsHelp(text, _("Edit the current template here."), tips);
    wbSetSettingsHelp(keywordList, _("Choose a keyword to insert."), tips);
    wbSetSettingsHelp(insert, _("Click to insert the selected keyword at the current insertion point."), tips);
    SetSizer(top);
    // Comes last because BindTemplate looks the text box up by its id, so the box must exist by
    // now.
    BindTemplate();
}

// SetValidator keeps a clone and deletes the validator set before, so each call redirects the box
// to the copy m_kind names. No text moves here; the transfers are separate steps.
void wbTemplateSettingsPage::BindTemplate()
{
    if (!wbGetSettingsProjectData())
        return;
    if (wxWindow* text = FindWindow(ID_TEXT))
        text->SetValidator(wbStringValidator(&m_templates[m_kind]));
}

bool wbTemplateSettingsPage::TransferDataFromWindow()
{
    // Must come first: it brings the text still in the box into its copy, without which the last
    // edit of the template shown would be missed below.
    pmSettingsPage::TransferDataFromWindow();
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    pmProject* project = wbGetSettingsProject();
    if (!data || !project)
        return true;
    // Only a real difference is stored, so accepting the dialog without an edit does not make this
    // page mark the project as modified.
    bool changed = false;
    for (int kind = 0; kind < TEMPLATE_COUNT; ++kind)
    {
        wxString* stored = GetTemplate(data, kind);
        if (*stored != m_templates[kind])
        {
            *stored = m_templates[kind];
            changed = true;
        }
    }
    if (changed)
        project->SetModified(true);
    return true;
}

// Typing in template 0 and picking 3 puts the text in m_templates[0], sets m_kind to 3 and shows
// m_templates[3]. The store has to precede BindTemplate, which drops the link to the old copy.
void wbTemplateSettingsPage::OnTemplateSelected(wxCommandEvent& event)
{
    // The text goes into the page's copy only; the project takes the
    // copies when the dialog is accepted.
    if (wxWindow* text = FindWindow(ID_TEXT))
        if (wxValidator* validator = text->GetValidator())
            validator->TransferFromWindow();
    if (event.GetSelection() < 0 || event.GetSelection() >= TEMPLATE_COUNT)
        return;
    m_kind = event.GetSelection();
    BindTemplate();
    // The validator is fetched anew, because the one used above was deleted when BindTemplate
    // replaced it.
    if (wxWindow* text = FindWindow(ID_TEXT))
        if (wxValidator* validator = text->GetValidator())
            validator->TransferToWindow();
}

// The keyword goes in as plain text and reaches the template's copy with the next transfer from
// the box.
void wbTemplateSettingsPage::OnInsertKeyword(wxCommandEvent&)
{
    auto* keywords = wxDynamicCast(FindWindow(ID_KEYWORDS), wxChoice);
    auto* text = wxDynamicCast(FindWindow(ID_TEXT), wxTextCtrl);
    if (keywords && text && keywords->GetSelection() != wxNOT_FOUND)
        text->WriteText(keywords->GetStringSelection());
}

void wbTemplateSettingsPage::OnUpdateNeedsSettings(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProjectData() != nullptr);
}
