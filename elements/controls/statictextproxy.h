// The design element of a static text: read-only lines of text that can be
// wrapped at a given width.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbStaticTextProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStaticTextProxy();
    wbStaticTextProxy(const wbStaticTextProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbStaticTextProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxStaticText"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_LABEL; }
    wxString GetIconName() override { return wxT("statictext"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    // Wraps a live text at "Wrapping width", converted from dialog units.
    void WrapLiveText(wxWindow* window);

    wxDECLARE_DYNAMIC_CLASS(wbStaticTextProxy);
};
