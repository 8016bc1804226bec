// The design element of a list control. The surface shows an empty list:
// columns and items are the program's own business.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;

class wbListCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbListCtrlProxy();
    wbListCtrlProxy(const wbListCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbListCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxListEvent"); }
    wxString GetWxClassName() override { return wxT("wxListCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_LIST_ITEM_SELECTED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    wxString GetIconName() override { return wxT("listctrl"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wbStyleRules GetStyleRules() const override;
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    // The columns and items an import kept, added as the loader adds them.
    wxString GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags) override;

private:
    // The toolkit asserts unless exactly one view mode is set: a stored
    // design with none or several shows in the first it names, or in
    // report view.
    long GetLiveStyle();

    wxDECLARE_DYNAMIC_CLASS(wbListCtrlProxy);
};
