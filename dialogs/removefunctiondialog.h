// Shows a function of the user's code that no handler uses any more and
// asks whether to remove it from the implementation file or keep it.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wxTextCtrl;

class wbRemoveFunctionDialog : public wxDialog
{
public:
    enum
    {
        ID_FUNCTION_TEXT = 10001
    };

    wbRemoveFunctionDialog();
    wbRemoveFunctionDialog(wxWindow* parent, wxWindowID id = wxID_ANY,
                           const wxString& caption = _("Remove redundant function"),
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Remove redundant function"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER);
    ~wbRemoveFunctionDialog() override = default;

    // The caller shows the function's lines here; they are what "Remove"
    // takes away, whatever the text shows, so the text cannot be edited.
    wxTextCtrl* GetFunctionText() const { return m_functionText; }

private:
    void CreateControls();
    void OnHelpClick(wxCommandEvent& event);

    wxTextCtrl* m_functionText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbRemoveFunctionDialog);
    wxDECLARE_EVENT_TABLE();
};

// Offers the function's lines for removal: true to remove them. Where an
// answerer stands in for the user (tests, batch runs) the question goes
// through the program's question seam, whose unattended answer keeps the
// function and names it in the log.
bool ConfirmFunctionRemoval(wxWindow* parent, const wxString& qualifiedName, const wxString& lines);
