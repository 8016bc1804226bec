// The design element of a static box: a labelled frame drawn around controls
// that stay its siblings. Grouping is better done with a static box sizer;
// this element is the plain control.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbStaticBoxProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStaticBoxProxy();
    wbStaticBoxProxy(const wbStaticBoxProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbStaticBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    wxString GetWxClassName() override { return wxT("wxStaticBox"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_LABEL; }
    wxString GetIconName() override { return wxT("staticbox"); }
    wxArrayString GetCustomConstructorTemplate() override;

    // The integrity check every static box earns: a suggestion to group
    // with a static box sizer instead.
    enum
    {
        UseStaticBoxSizerCheck = 20
    };

private:
    wxDECLARE_DYNAMIC_CLASS(wbStaticBoxProxy);
};
