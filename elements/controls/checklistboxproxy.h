// The design element of a list of strings with a check box beside each.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbCheckListBoxProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbCheckListBoxProxy();
    wbCheckListBoxProxy(const wbCheckListBoxProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbCheckListBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxCheckListBox"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_CHECKLISTBOX"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_STRINGS; }
    wxString GetIconName() override { return wxT("listbox"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbCheckListBoxProxy);
};
