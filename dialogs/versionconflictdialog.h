// Settles a difference between the wxWidgets version a project's settings
// name and the version of the tree found: the global default changes, or
// the current configuration's version only; Cancel stops the build.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wxRadioButton;
class wxStaticText;

class wbVersionConflictDialog : public wxDialog
{
public:
    enum
    {
        ID_VERSION_CONFLICT_DIALOG = 13700,
        ID_CHANGE_GLOBAL = 13701,
        ID_CHANGE_CURRENT = 13702,
        ID_MESSAGE = 13703
    };

    wbVersionConflictDialog() = default;
    wbVersionConflictDialog(const wxString& message, wxWindow* parent, wxWindowID id = ID_VERSION_CONFLICT_DIALOG,
                            const wxString& caption = _("wxWidgets Version Conflict"),
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                            long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                         wxTAB_TRAVERSAL);
    bool Create(const wxString& message, wxWindow* parent, wxWindowID id = ID_VERSION_CONFLICT_DIALOG,
                const wxString& caption = _("wxWidgets Version Conflict"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~wbVersionConflictDialog() override = default;

    bool GetCurrentConfigurationOnly() const;
    bool GetChangeGlobal() const;
    wxStaticText* GetMessageText() const { return m_messageText; }

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);

    wxString m_message;
    wxStaticText* m_messageText = nullptr;
    wxRadioButton* m_global = nullptr;
    wxRadioButton* m_current = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbVersionConflictDialog);
    wxDECLARE_EVENT_TABLE();
};

// Shows the dialog modally over the parent: wxID_OK with the choice in
// currentConfigurationOnly, or wxID_CANCEL (the close box too).
int ShowVersionConflict(wxWindow* parent, const wxString& message, bool& currentConfigurationOnly);
