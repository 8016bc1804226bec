#include "widgets/besttoolbar.h"

// No default constructor: the class cannot be made from its name alone.
wxIMPLEMENT_ABSTRACT_CLASS(wxBestToolBar, wxToolBar);

wxBestToolBar::wxBestToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    wxToolBar::Create(parent, id, pos, size, style, wxT("toolbar"));
}

wxBestToolBar::~wxBestToolBar() = default;

wxSize wxBestToolBar::DoGetBestSize() const
{
    return wxToolBar::DoGetBestSize();
}
