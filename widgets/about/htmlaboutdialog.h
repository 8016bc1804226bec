// A dialog that shows one HTML page sized to fit it, and a Close button.
// Web, mail and file links open in the user's browser; other links are
// followed inside the dialog.
#pragma once

#include <wx/dialog.h>

class wxAboutDialogHtmlWindow;

class wxHtmlAboutDialog : public wxDialog
{
public:
    wxHtmlAboutDialog() { Init(); }
    wxHtmlAboutDialog(const wxString& page, const wxString& caption, wxWindow* parent,
                      const wxSize& pageSize = wxSize(420, 340), wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    void Init();
    bool Create(const wxString& page, const wxString& caption, wxWindow* parent,
                const wxSize& pageSize = wxSize(420, 340), wxWindowID id = wxID_ANY,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    void CreateControls();

    // Opens the address in the user's browser (mail addresses in the mail
    // program); true when it was handed on.
    virtual bool LaunchURL(const wxString& address);

    wxAboutDialogHtmlWindow* GetHtmlWindow() const { return m_htmlWindow; }

private:
    wxString m_page;
    wxSize m_pageSize;
    wxAboutDialogHtmlWindow* m_htmlWindow;
};
