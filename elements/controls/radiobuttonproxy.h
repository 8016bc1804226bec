// The design element of a radio button: one radio item that forms a group
// of mutually exclusive choices with its sibling radio buttons.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbRadioButtonProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbRadioButtonProxy();
    wbRadioButtonProxy(const wbRadioButtonProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbRadioButtonProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbControlProxy::GetKindTraits() | wbTRAIT_ACTION_LABEL; }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxRadioButton"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_RADIOBUTTON"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_LABEL; }
    wxString GetIconName() override { return wxT("radiobutton"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbRadioButtonProxy);
};
