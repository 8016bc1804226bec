// The small dialog in which the user chooses how the selected element's
// identifiers are reassigned: values only, or names and values, and whether
// they must be unique across the project. It only asks.
#pragma once

#include <wx/dialog.h>

#include <functional>

class wxCheckBox;
class wxRadioButton;

class wbReassignDialog : public wxDialog
{
public:
    enum
    {
        ID_REASSIGN_DIALOG = 3900,
        ID_VALUES = 3901,
        ID_NAMES_AND_VALUES = 3902,
        ID_GLOBALLY_UNIQUE = 3903
    };

    wbReassignDialog() = default;
    wbReassignDialog(wxWindow* parent, wxWindowID id = ID_REASSIGN_DIALOG,
                     const wxString& caption = _("Regenerate Code"), const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxSize(400, 300),
                     long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = ID_REASSIGN_DIALOG,
                const wxString& caption = _("Regenerate Code"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300), long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
    void CreateControls();

    bool GetNamesAndValues() const;
    bool GetGloballyUnique() const;
    static bool ShowToolTips();

    // Who shows the dialog: ShowModal unless a test answers for the user
    // (it may set the choices and returns wxID_OK or wxID_CANCEL).
    using Shower = std::function<int(wbReassignDialog&)>;
    static void SetShower(const Shower& shower);
    int Run();

private:
    void OnHelp(wxCommandEvent& event);

    wxCheckBox* m_globallyUnique = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbReassignDialog);
    wxDECLARE_EVENT_TABLE();
};
