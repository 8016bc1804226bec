// The design element of a list of strings with a text field.
#pragma once

#include "elements/controls/choiceproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbComboBoxProxy : public wbChoiceProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbComboBoxProxy();
    wbComboBoxProxy(const wbComboBoxProxy& other) : wbChoiceProxy(other) {}

    wbProxy* Clone() const override { return new wbComboBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxComboBox"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_COMBOBOX"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_STRINGS; }
    wxString GetIconName() override { return wxT("combobox"); }
    wxArrayString GetCustomConstructorTemplate() override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;

    // The items and selection of a choice, and the text, which need not be an item.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

private:
    wxDECLARE_DYNAMIC_CLASS(wbComboBoxProxy);
};
