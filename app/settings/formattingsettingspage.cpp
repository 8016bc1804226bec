/*
 * Builds the settings page for the layout of the current project's generated C++ and writes the
 * choices straight into that project's data. CreateControls ties three controls to fields of that
 * data through validators, so the base class can move the values both ways. TransferDataFromWindow
 * wraps the move back in a change object, and an update handler disables controls while there is
 * no project.
 */
#include "app/settings/formattingsettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/windowhelpers.h"
#include "framework/project.h"
#include "model/designdata.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbFormattingSettingsPage, pmSettingsPage);

// Both captions use ID_LABEL, so its one entry here enables or disables them together.
wxBEGIN_EVENT_TABLE(wbFormattingSettingsPage, pmSettingsPage)
    EVT_UPDATE_UI(wbFormattingSettingsPage::ID_LABEL, wbFormattingSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbFormattingSettingsPage::ID_INDENT_SIZE, wbFormattingSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbFormattingSettingsPage::ID_USE_TABS, wbFormattingSettingsPage::OnUpdateNeedsProject)
wxEND_EVENT_TABLE()

wbFormattingSettingsPage::wbFormattingSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                   const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool wbFormattingSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                      long style)
{
    // The flag stops command events of the controls from travelling on to the parent windows. It
    // is added to the bits already set, before the window is made.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

void wbFormattingSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Code formatting settings")), wxVERTICAL);
    top->Add(box, 0, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, wxEXPAND);
    auto* indentColumn = new wxBoxSizer(wxVERTICAL);
    row->Add(indentColumn, 0);
    indentColumn->Add(new wxStaticText(this, ID_LABEL, _("&Indent size:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* indent = new wxSpinCtrl(this, ID_INDENT_SIZE, wxT("0"), wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, 100, 0);
    indentColumn->Add(indent, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    row->Add(5, 5, 1);
    auto* tabs = new wxCheckBox(this, ID_USE_TABS, _("&Use tabs for indents"));
    row->Add(tabs, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* whitespaceColumn = new wxBoxSizer(wxVERTICAL);
    box->Add(whitespaceColumn, 0);
    whitespaceColumn->Add(new wxStaticText(this, ID_LABEL, _("&Whitespace after function return type:")), 0,
                          wxLEFT | wxRIGHT | wxTOP, 5);
    auto* whitespace = new wxTextCtrl(this, ID_WHITESPACE);
    whitespaceColumn->Add(whitespace, 0, wxEXPAND | wxALL, 5);

    wbSetSettingsHelp(indent, _("Specifies the number of spaces for an indent."), tips);
    wbSetSettingsHelp(tabs, _("Check to use tabs instead of spaces in generated code."), tips);
    wbSetSettingsHelp(
        whitespace,
        _("The text (usually a space) following the return type in a C++ function definition. Use \\t for tabs."),
        tips);
    if (tips)
        SetToolTip(_("This dialog controls aspects of generated code formatting."));
    SetHelpText(_("This dialog controls aspects of generated code formatting."));

    // The validators get the addresses of the project's own fields, not of copies in the page.
    // With no project data the controls are still made, but nothing is bound to them.
    if (wbDialogModuleClientData* data = wbGetSettingsProjectData())
    {
        indent->SetValidator(wbLongValidator(&data->m_indentSize));
        tabs->SetValidator(wbBoolValidator(&data->m_useTabs));
        whitespace->SetValidator(wbStringValidator(&data->m_whitespaceAfterReturnType));
    }
    SetSizer(top);
}

bool wbFormattingSettingsPage::TransferDataFromWindow()
{
    // Made before the base class runs the validators, so that it exists while they write to the
    // project data. If the transfer fails, the method returns false and Finish is not called.
    wbProjectSettingsChange change;
    if (!pmSettingsPage::TransferDataFromWindow())
        return false;
    change.Finish();
    return true;
}

void wbFormattingSettingsPage::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProject() != nullptr);
}
