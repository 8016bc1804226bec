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
    wbRegisterElementClass<wbMenuBarProxy>();
    wbRegisterElementClass<wbMenuProxy>();
    wbRegisterElementClass<wbSubmenuProxy>();
    wbRegisterElementClass<wbMenuItemProxy>();
    wbRegisterElementClass<wbMenuSeparatorProxy>();
    wbRegisterElementClass<wbStandaloneMenuBarProxy>();
    wbRegisterElementClass<wbStandaloneMenuProxy>();
    wbRegisterElementClass<wbStatusBarProxy>();
}
