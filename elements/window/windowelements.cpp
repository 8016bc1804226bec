/*
 * Enters the proxies for windows, controls, spacers and sizers in the element registry. The one
 * function does it all in a single call and keeps no state of its own.
 */
#include "elements/elementgroups.h"

#include "elements/window/boxsizerproxy.h"
#include "elements/window/controlproxy.h"
#include "elements/window/flexgridsizerproxy.h"
#include "elements/window/gridbagsizerproxy.h"
#include "elements/window/gridsizerproxy.h"
#include "elements/window/spacerproxy.h"
#include "elements/window/staticboxsizerproxy.h"
#include "elements/window/stddialogbuttonsizerproxy.h"
#include "elements/window/windowproxy.h"
#include "model/elementregistry.h"

void wbRegisterWindowElements()
{
    // The window and control go through wbRegisterElementClass, the spacer and sizers through
    // wbRegisterElementKind.
    wbRegisterElementClass<wbWindowProxy>();
    wbRegisterElementClass<wbControlProxy>();
    wbRegisterElementKind<wbSpacerProxy>();
    wbRegisterElementKind<wbBoxSizerProxy>();
    wbRegisterElementKind<wbStaticBoxSizerProxy>();
    wbRegisterElementKind<wbStdDialogButtonSizerProxy>();
    wbRegisterElementKind<wbGridSizerProxy>();
    wbRegisterElementKind<wbFlexGridSizerProxy>();
    wbRegisterElementKind<wbGridBagSizerProxy>();
}
