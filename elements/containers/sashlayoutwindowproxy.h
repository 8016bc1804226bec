// The design element of a sash layout window: a sash window that the
// toolkit's layout algorithm places along one edge of its parent's free
// client area, stretched in one direction and given a default size in the
// other.
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;

class wbSashLayoutWindowProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSashLayoutWindowProxy();
    wbSashLayoutWindowProxy(const wbSashLayoutWindowProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbSashLayoutWindowProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL; }
    void DefineProperties(wbProxy* parent) override;
    // Children are laid out by the toolkit, not managed by the element.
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
    wxString GetWindowKind() override { return wxT("wxSashLayoutWindow"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SASH_DRAGGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("splitter"); }

    // The toolkit's values of the "Alignment" and "Orientation" names; an
    // unknown name gives top and horizontal.
    static int AlignmentFromString(const wxString& text);
    static int OrientationFromString(const wxString& text);

private:
    // Gives the live window its default size from "Width" and "Height".
    void ApplyDefaultSize(long width, long height);

    wxDECLARE_DYNAMIC_CLASS(wbSashLayoutWindowProxy);
};
