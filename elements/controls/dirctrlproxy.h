// The design element of a folder and file tree with an optional filter
// list; stored as "wxDirCtrl", generated as the toolkit's generic control.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbDirCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbDirCtrlProxy();
    wbDirCtrlProxy(const wbDirCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbDirCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxEmptyString; }
    wxString GetWxClassName() override { return wxT("wxGenericDirCtrl"); }
    wxString GetDefaultEventMacro() override { return wxEmptyString; }
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetIconName() override { return wxT("treectrl"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDirCtrlProxy);
};
