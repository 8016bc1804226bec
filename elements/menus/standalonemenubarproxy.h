// A stand-alone menu bar: a top-level element with a document of its own,
// owned by no frame. It becomes a static function of the project's
// resource class that builds the bar or loads it from the XRC resources.
#pragma once

#include "elements/menus/menubarproxy.h"
#include "elements/menus/standalonemenuelement.h"

#include <vector>

class wbElementKind;

class wbStandaloneMenuBarProxy : public wbStandaloneMenuElement<wbMenuBarProxy>
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStandaloneMenuBarProxy();
    wbStandaloneMenuBarProxy(const wbStandaloneMenuBarProxy& other) : wbStandaloneMenuElement(other) {}

    wbProxy* Clone() const override { return new wbStandaloneMenuBarProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;

protected:
    wxString GenerateMenuFunctionBody() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneMenuBarProxy);
};
