// The design element of a gauge: a bar that shows a value between zero and
// a range, as for progress.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbGaugeProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbGaugeProxy();
    wbGaugeProxy(const wbGaugeProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbGaugeProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxGauge"); }
    wxString GetDefaultEventMacro() override { return wxEmptyString; }
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("gauge"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    // The toolkit asserts on a value outside 0..range: the stored values
    // are brought into it wherever they reach a gauge.
    long GetRangeValue();
    long GetShownValue();

    wxDECLARE_DYNAMIC_CLASS(wbGaugeProxy);
};
