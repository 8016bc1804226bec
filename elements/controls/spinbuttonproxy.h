// The design element of a spin button: up and down arrows alone, with a
// whole-number position in a range.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbSpinButtonProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSpinButtonProxy();
    wbSpinButtonProxy(const wbSpinButtonProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbSpinButtonProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxSpinEvent"); }
    wxString GetWxClassName() override { return wxT("wxSpinButton"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SPIN"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("spinctrl"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbSpinButtonProxy);
};
