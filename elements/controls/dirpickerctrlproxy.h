// The design element of a folder picker with a default folder and the text of
// its folder selector.
#pragma once

#include "elements/controls/pickerctrlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbDirPickerCtrlProxy : public wbPickerCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbDirPickerCtrlProxy();
    wbDirPickerCtrlProxy(const wbDirPickerCtrlProxy& other) : wbPickerCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbDirPickerCtrlProxy(*this); }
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
    wxString GetWxClassName() override { return wxT("wxDirPickerCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_DIRPICKER_CHANGED"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDirPickerCtrlProxy);
};
