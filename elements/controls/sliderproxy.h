// The design element of a slider: a thumb the user moves to pick a whole
// number between a minimum and a maximum.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbSliderProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSliderProxy();
    wbSliderProxy(const wbSliderProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbSliderProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxSlider"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SLIDER"); }
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("slider"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbSliderProxy);
};
