/*
 * Gives an AUI notebook its own full set of manager flags and tells whether its pages are spread
 * over several tab areas. IsSplit compares the tab control of each page with the first one found.
 */
#include "base/ui/auinotebookenh.h"

wxIMPLEMENT_CLASS(wxAuiNotebookEnh, wxAuiNotebook);

wxAuiNotebookEnh::wxAuiNotebookEnh(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                   const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style)
{
    // The toolkit's default flags, plus live resizing of split areas.
    m_mgr.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE |
                   wxAUI_MGR_NO_VENETIAN_BLINDS_FADE | wxAUI_MGR_LIVE_RESIZE);
}

bool wxAuiNotebookEnh::IsSplit()
{
    wxAuiTabCtrl* first = nullptr;
    for (size_t i = 0; i < GetPageCount(); ++i)
    {
        wxAuiTabCtrl* tabs = nullptr;
        int index = 0;
        // Pages without a tab control are passed over.
        if (!FindTab(GetPage(i), &tabs, &index) || !tabs)
            continue;
        if (!first)
            first = tabs;
        else if (tabs != first)
            return true;
    }
    return false;
}
