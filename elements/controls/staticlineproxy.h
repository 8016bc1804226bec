// The design element of a static line: a horizontal or vertical separator.
// It has no label and offers no events.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;

class wbStaticLineProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStaticLineProxy();
    wbStaticLineProxy(const wbStaticLineProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbStaticLineProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetWxClassName() override { return wxT("wxStaticLine"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("staticline"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbStaticLineProxy);
};
