// The question of how generated code reaches the user's files: merged into
// the marked sections, or written afresh over them.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wbRegenerateDialog : public wxDialog
{
public:
    enum
    {
        ID_MERGE = 10001,
        ID_OVERWRITE = 10003
    };

    wbRegenerateDialog();
    wbRegenerateDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Regenerate Code"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Regenerate Code"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER);
    ~wbRegenerateDialog() override = default;

    // True while "Merge" is chosen.
    bool GetMerge() const;
    static bool ShowToolTips();

private:
    void CreateControls();
    void OnHelpClick(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wbRegenerateDialog);
    wxDECLARE_EVENT_TABLE();
};

// Asks how to regenerate: wxID_OK with the choice in merge, or wxID_CANCEL.
// Where an answerer stands in for the user (tests, batch runs), the
// question goes through the program's question seam (Yes: merge, No:
// overwrite).
int AskRegenerationMode(wxWindow* parent, bool& merge);
