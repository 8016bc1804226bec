// The design element of a sash window: a container any of whose four edges
// can carry a sash that the user drags to resize it.
#pragma once

#include "elements/containers/panelfamily.h"

#include <vector>

class wbElementKind;

class wbSashWindowProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSashWindowProxy();
    wbSashWindowProxy(const wbSashWindowProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbSashWindowProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL; }
    void DefineProperties(wbProxy* parent) override;
    // Children take no part in the sashes.
    bool OnChildAdded(wbProxy*) override { return true; }
    void OnChildRemoved(wbProxy*, bool) override {}
    bool OnChildRecreated(wbProxy*) override { return true; }
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    int OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // The resource loader knows no sash window: the program makes it.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxSashEvent"); }
    wxString GetWindowKind() override { return wxT("wxSashWindow"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SASH_DRAGGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    bool UsesDynamicClass() override { return true; }
    wxString GetIconName() override { return wxT("splitter"); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbSashWindowProxy);
};
