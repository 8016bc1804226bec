// The design element of a spin control: a text field with up and down
// arrows that holds a whole number in a range.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbSpinCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSpinCtrlProxy();
    wbSpinCtrlProxy(const wbSpinCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbSpinCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // A resource's base (16: hexadecimal) and step, as the loader sets them.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxSpinEvent"); }
    wxString GetWxClassName() override { return wxT("wxSpinCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SPINCTRL"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("spinctrl"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    // The initial value held within the range, as the toolkit's control
    // holds a value it is given: one above the range is the maximum, one
    // below it the minimum.
    long GetStartValue();

    wxDECLARE_DYNAMIC_CLASS(wbSpinCtrlProxy);
};
