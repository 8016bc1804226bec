// An AUI notebook whose split tab areas resize live, and which can tell
// whether it is split.
#pragma once

#include <wx/aui/auibook.h>

class wxAuiNotebookEnh : public wxAuiNotebook
{
public:
    wxAuiNotebookEnh(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxAUI_NB_DEFAULT_STYLE);

    // True when the pages lie in more than one tab area.
    bool IsSplit();

private:
    wxDECLARE_CLASS(wxAuiNotebookEnh);
};
