// The design element of a sash window: a container any of whose four edges
// can carry a sash that the user drags to resize it.
#pragma once

#include "elements/containers/sashbaseproxy.h"

#include <vector>

class wbElementKind;

class wbSashWindowProxy : public wbSashBaseProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSashWindowProxy();
    wbSashWindowProxy(const wbSashWindowProxy& other) : wbSashBaseProxy(other) {}

    wbProxy* Clone() const override { return new wbSashWindowProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wxString GetWindowKind() override { return wxT("wxSashWindow"); }

protected:
    const wxChar* GetWindowHeader() const override { return wxT("wx/sashwin.h"); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbSashWindowProxy);
};
