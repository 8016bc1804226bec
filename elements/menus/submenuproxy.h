// A menu inside a menu, appended to its parent menu under an identifier of
// its own; a menu in every other respect.
#pragma once

#include "elements/menus/menuproxy.h"

#include <vector>

class wbElementKind;

class wbSubmenuProxy : public wbMenuProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSubmenuProxy() = default;
    wbSubmenuProxy(const wbSubmenuProxy& other) : wbMenuProxy(other) {}

    wbProxy* Clone() const override { return new wbSubmenuProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbMenuProxy::GetKindTraits() | wbTRAIT_SUBMENU; }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool) override { return true; }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbSubmenuProxy);
};
