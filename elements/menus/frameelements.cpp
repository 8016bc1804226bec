/*
 * Enters the frame element and its stand-alone test-run variant in the element registry.
 */
#include "elements/elementgroups.h"

#include "elements/menus/frameproxy.h"
#include "elements/menus/standaloneframeproxy.h"
#include "model/elementregistry.h"

void wbRegisterFrameElements()
{
    wbRegisterElementKind<wbFrameProxy>();
    wbRegisterElementClass<wbStandaloneFrameProxy>();
}
