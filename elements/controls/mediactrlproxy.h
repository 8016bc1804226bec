// The design element of a media control, which plays a video or sound
// file named by the design.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;

class wbMediaCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbMediaCtrlProxy();
    wbMediaCtrlProxy(const wbMediaCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbMediaCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxMediaCtrl"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetIconName() override { return wxT("window"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbMediaCtrlProxy);
};
