// The toolbar of the program's own windows: sizers and pane layouts that ask
// it for its best size get the extent the toolbar control computes for its
// tools, not the generic window rule.
#pragma once

#include <wx/toolbar.h>

class wxBestToolBar : public wxToolBar
{
public:
    // Creates the native toolbar at once, under the window name "toolbar".
    wxBestToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize,
                  long style = wxTB_DEFAULT_STYLE);
    ~wxBestToolBar() override;

protected:
    wxSize DoGetBestSize() const override;

private:
    wxDECLARE_ABSTRACT_CLASS(wxBestToolBar);
};
