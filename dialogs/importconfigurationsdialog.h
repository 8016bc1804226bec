// The configurations another project holds, to tick those to import, and
// whether configurations of the same title are replaced without asking.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include <vector>

class wbConfigDataDocument;
class wxCheckBox;
class wxCheckListBox;

class wbImportConfigurationsDialog : public wxDialog
{
public:
    enum
    {
        ID_IMPORT_CONFIGURATIONS_DIALOG = 12000,
        ID_CONFIGURATIONS = 12001,
        ID_CHECK_ALL = 12002,
        ID_CLEAR_ALL = 12003,
        ID_REPLACE_EXISTING = 12004
    };

    wbImportConfigurationsDialog() = default;
    // The list is the caller's; on OK it is shortened to the ticked
    // configurations, in their order.
    wbImportConfigurationsDialog(std::vector<wbConfigDataDocument*>* configurations, wxWindow* parent,
                                 wxWindowID id = ID_IMPORT_CONFIGURATIONS_DIALOG,
                                 const wxString& caption = _("Import Configurations"),
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                 long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                              wxTAB_TRAVERSAL);
    ~wbImportConfigurationsDialog() override = default;

    bool GetReplaceExisting() const;
    wxCheckListBox* GetConfigurationList() const { return m_list; }

private:
    void CreateControls();
    void FillConfigurationList();
    void OnCheckAll(wxCommandEvent& event);
    void OnClearAll(wxCommandEvent& event);
    void OnOkClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

    std::vector<wbConfigDataDocument*>* m_configurations = nullptr;
    wxCheckListBox* m_list = nullptr;
    wxCheckBox* m_replace = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbImportConfigurationsDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the dialog modally; true on OK, the list then holding the ticked
// configurations. Its arguments are those of the configurations page's
// settable function.
bool ShowImportConfigurations(wxWindow* parent, std::vector<wbConfigDataDocument*>& configurations,
                              bool& replaceExisting);
