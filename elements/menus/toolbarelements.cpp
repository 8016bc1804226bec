#include "elements/elementgroups.h"

#include "elements/menus/auitoolbarproxy.h"
#include "elements/menus/auitoolproxies.h"
#include "elements/menus/toolbarbuttonproxy.h"
#include "elements/menus/toolbarproxy.h"
#include "model/elementregistry.h"

void wbRegisterToolBarElements()
{
    wbRegisterElementKind<wbToolBarProxy>();
    wbRegisterElementKind<wbToolBarButtonProxy>();
    wbRegisterElementKind<wbToolBarSeparatorProxy>();
    wbRegisterElementKind<wbAuiToolBarProxy>();
    wbRegisterElementClass<wbAuiToolBarButtonProxy>();
    wbRegisterElementClass<wbAuiToolBarSeparatorProxy>();
    wbRegisterElementClass<wbAuiToolBarLabelProxy>();
    wbRegisterElementClass<wbAuiToolBarSpacerProxy>();
}
