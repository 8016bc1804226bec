// The design element of a radio box: a labelled box of mutually exclusive
// items laid out in a number of rows or columns.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbRadioBoxProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbRadioBoxProxy();
    wbRadioBoxProxy(const wbRadioBoxProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbRadioBoxProxy(*this); }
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
    wxString GetWxClassName() override { return wxT("wxRadioBox"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_RADIOBOX"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_LABEL; }
    wxString GetIconName() override { return wxT("radiobox"); }
    wxArrayString GetCustomConstructorTemplate() override;

    // The integrity check that suggests radio buttons in place of a radio
    // box; its texts belong to the checker.
    enum
    {
        UseRadioButtonsCheck = 21
    };

    // The items of "Items", split as the surface, the C++ array and the
    // resource all split them.
    wxArrayString GetItems() const;
    // Whether "Initial value" names an item, so that selecting it in the
    // program is sound.
    bool HasSelectableInitialValue() const;
    // The statements that give the items what an import kept of them
    // (hidden or disabled), by the items' texts.
    wxString GenerateItemStatesCode();

private:
    wxDECLARE_DYNAMIC_CLASS(wbRadioBoxProxy);
};
