// A stand-alone menu: a top-level element with a document of its own, a
// menu the user's code can pop up. It becomes a static function of the
// project's resource class that builds the menu or loads it from the XRC
// resources.
#pragma once

#include "elements/menus/menuproxy.h"
#include "elements/menus/standalonemenuelement.h"

#include <vector>

class wbElementKind;

class wbStandaloneMenuProxy : public wbStandaloneMenuElement<wbMenuProxy>
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStandaloneMenuProxy();
    wbStandaloneMenuProxy(const wbStandaloneMenuProxy& other) : wbStandaloneMenuElement(other) {}

    wbProxy* Clone() const override { return new wbStandaloneMenuProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;

protected:
    wxString GenerateMenuFunctionBody() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneMenuProxy);
};
