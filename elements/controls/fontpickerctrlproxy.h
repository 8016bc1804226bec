// The design element of a font picker with a default font.
#pragma once

#include "elements/controls/pickerctrlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbFontPickerCtrlProxy : public wbPickerCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbFontPickerCtrlProxy();
    wbFontPickerCtrlProxy(const wbFontPickerCtrlProxy& other) : wbPickerCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbFontPickerCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxFontPickerEvent"); }
    wxString GetWxClassName() override { return wxT("wxFontPickerCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_FONTPICKER_CHANGED"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbFontPickerCtrlProxy);
};
