// What a compiler kind is and what one of its configurations will run:
// the page the kind writes, shown in an HTML window.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wbConfigDataDocument;
class wbConfigDataTemplate;
class wxHtmlWindow;
class wxStaticText;

class wbConfigInfoDialog : public wxDialog
{
public:
    enum
    {
        ID_CONFIG_INFO_DIALOG = 5000,
        ID_CONFIG_INFO_HEADING = 5001,
        ID_CONFIG_INFO_HTML = 5002
    };

    wbConfigInfoDialog() = default;
    // The kind and the configuration (null: the kind alone) are the
    // caller's and must outlive the dialog.
    wbConfigInfoDialog(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration, wxWindow* parent,
                       wxWindowID id = ID_CONFIG_INFO_DIALOG, const wxString& caption = _("Compiler Information"),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                       long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);
    bool Create(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration, wxWindow* parent,
                wxWindowID id = ID_CONFIG_INFO_DIALOG, const wxString& caption = _("Compiler Information"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    wxHtmlWindow* GetHtmlWindow() const { return m_html; }
    wxStaticText* GetHeading() const { return m_heading; }

private:
    void CreateControls();

    wbConfigDataTemplate* m_kind = nullptr;
    wbConfigDataDocument* m_configuration = nullptr;
    wxStaticText* m_heading = nullptr;
    wxHtmlWindow* m_html = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbConfigInfoDialog);
};

// Shows the information of the kind, or of the configuration when one is
// given, as a modal dialog; what the configurations page's About and the
// new-configuration dialog open (its arguments are those of their
// settable information function).
void ShowConfigInfo(wxWindow* parent, wbConfigDataTemplate* kind, wbConfigDataDocument* configuration);
