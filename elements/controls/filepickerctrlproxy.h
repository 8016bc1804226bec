// The design element of a file picker with a default file, the text of its
// file selector and the wildcard that selector offers.
#pragma once

#include "elements/controls/pickerctrlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbFilePickerCtrlProxy : public wbPickerCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbFilePickerCtrlProxy();
    wbFilePickerCtrlProxy(const wbFilePickerCtrlProxy& other) : wbPickerCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbFilePickerCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxFileDirPickerEvent"); }
    wxString GetWxClassName() override { return wxT("wxFilePickerCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_FILEPICKER_CHANGED"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wbStyleRules GetStyleRules() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbFilePickerCtrlProxy);
};
