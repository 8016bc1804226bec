// The HTML pane that shows element and property descriptions and the HTML
// texts of several dialogs and panes.
#pragma once

#include <wx/html/htmlwin.h>

class wbHtmlWindow : public wxHtmlWindow
{
public:
    // Without a border flag in the style the pane takes the themed border.
    wbHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxHW_DEFAULT_STYLE);
    ~wbHtmlWindow() override;
};
