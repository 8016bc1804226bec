// The design element of a push button that stays pressed or released.
#pragma once

#include "elements/controls/checkboxproxy.h"

#include <vector>

class wbElementKind;

class wbToggleButtonProxy : public wbCheckBoxProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbToggleButtonProxy();
    wbToggleButtonProxy(const wbToggleButtonProxy& other) : wbCheckBoxProxy(other) {}

    wbProxy* Clone() const override { return new wbToggleButtonProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxToggleButton"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_TOGGLEBUTTON"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetIconName() override { return wxT("togglebutton"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbToggleButtonProxy);
};
