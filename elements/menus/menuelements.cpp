/*
 * Passes the element classes for menu bars, menus, their entries and status bars to the element
 * registry, one call for each class. Details such as labels and XRC readers stay with classes like
 * wbMenuItemProxy, in their static GetCatalogueKinds.
 */
#include "elements/elementgroups.h"

#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuitemproxy.h"
#include "elements/menus/menuproxy.h"
#include "elements/menus/menuseparatorproxy.h"
#include "elements/menus/standalonemenubarproxy.h"
#include "elements/menus/standalonemenuproxy.h"
#include "elements/menus/statusbarproxy.h"
#include "elements/menus/submenuproxy.h"
#include "model/elementregistry.h"

void wbRegisterMenuElements()
{
    wbRegisterElementKind<wbMenuBarProxy>();
    wbRegisterElementKind<wbMenuProxy>();
    wbRegisterElementKind<wbSubmenuProxy>();
    wbRegisterElementKind<wbMenuItemProxy>();
    wbRegisterElementKind<wbMenuSeparatorProxy>();
    wbRegisterElementKind<wbStandaloneMenuBarProxy>();
    wbRegisterElementKind<wbStandaloneMenuProxy>();
    wbRegisterElementKind<wbStatusBarProxy>();
}
