// One setting of a build configuration as stored and with its variables
// (%AUTO% above all) expanded; the user may take the expanded text, edited
// or not, as the setting's fixed value.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wbExpandVariablesDialog : public wxDialog
{
public:
    enum
    {
        ID_EXPAND_VARIABLES_DIALOG = 4800,
        ID_SETTING_NAME = 4801,
        ID_CURRENT_SETTING = 4802,
        ID_EXPANDED_SETTING = 4803
    };

    wbExpandVariablesDialog() = default;
    wbExpandVariablesDialog(const wxString& name, const wxString& current, const wxString& expanded,
                            wxWindow* parent, wxWindowID id = ID_EXPAND_VARIABLES_DIALOG,
                            const wxString& caption = _("Expand Variables"), const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(400, 300),
                            long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                         wxTAB_TRAVERSAL);
    ~wbExpandVariablesDialog() override = default;

    // The expanded text as the user left it (after OK).
    const wxString& GetExpandedSetting() const { return m_expanded; }

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

    wxString m_name;
    wxString m_current;
    wxString m_expanded;

    wxDECLARE_DYNAMIC_CLASS(wbExpandVariablesDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the dialog modally; true on OK with the text to store in expanded.
// Its arguments are those of the configurations page's settable function.
bool ShowExpandVariables(wxWindow* parent, const wxString& name, const wxString& raw, const wxString& resolved,
                         wxString& expanded);
