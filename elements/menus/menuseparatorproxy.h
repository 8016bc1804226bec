// A separator line between the entries of a menu. It derives from the menu
// item but has none of its properties or events: code that treats the two
// apart asks for the separator first.
#pragma once

#include "elements/menus/menuitemproxy.h"

#include <vector>

class wbElementKind;

class wbMenuSeparatorProxy : public wbMenuItemProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbMenuSeparatorProxy() = default;
    wbMenuSeparatorProxy(const wbMenuSeparatorProxy& other) : wbMenuItemProxy(other) {}

    wbProxy* Clone() const override { return new wbMenuSeparatorProxy(*this); }
    void OnDocumentAttached() override { UpdateDocumentName(); }
    void DefineProperties(wbProxy* parent) override { DefinePlatformProperty(); }
    bool DestroyLiveWindow() override { return true; }
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    void DefineEventHandlers(wbEventHandlerInfos&) override {}
    wxString GetLabel() override { return wxT("------------"); }
    wxString GetWxClassName() override { return wxT("separator"); }
    wxString GetDescription() override { return wxT("Menu separator."); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbMenuSeparatorProxy);
};
