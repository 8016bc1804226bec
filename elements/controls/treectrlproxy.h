// The design element of a tree control. The surface shows an empty tree:
// items are the program's own business.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wxXmlNode;

class wbTreeCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbTreeCtrlProxy();
    wbTreeCtrlProxy(const wbTreeCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbTreeCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString TranslateStyle(const wxString& targetVersion, const wxString& styleGroup) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // A resource's image list, as the loader gives it to the tree.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxTreeEvent"); }
    wxString GetWxClassName() override { return wxT("wxTreeCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_TREE_SEL_CHANGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    wxString GetIconName() override { return wxT("treectrl"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbTreeCtrlProxy);
};
