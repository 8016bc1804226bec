// The HTML window of the about dialog: it sends web, mail and file links to
// the dialog and follows the others itself.
#pragma once

#include <wx/html/htmlwin.h>

class wxAboutDialogHtmlWindow : public wxHtmlWindow
{
public:
    wxAboutDialogHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxHW_DEFAULT_STYLE);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
};
