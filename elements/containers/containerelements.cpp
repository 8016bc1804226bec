/*
 * Registers the window elements that hold other content, such as dialogs, panels, splitters and
 * grids, so that the designer can create them.
 */
#include "elements/elementgroups.h"

#include "elements/containers/dialogproxy.h"
#include "elements/containers/glcanvasproxy.h"
#include "elements/containers/gridproxy.h"
#include "elements/containers/htmlwindowproxy.h"
#include "elements/containers/panelproxy.h"
#include "elements/containers/sashlayoutwindowproxy.h"
#include "elements/containers/sashwindowproxy.h"
#include "elements/containers/scrolledwindowproxy.h"
#include "elements/containers/splitterwindowproxy.h"
#include "elements/containers/standalonedialogproxy.h"
#include "model/elementregistry.h"

void wbRegisterContainerElements()
{
    wbRegisterElementKind<wbDialogProxy>();
    // This class is registered as a class and not as a kind. Dialog test runs make it directly, as
    // the throwaway copy that RunPreview fills and shows.
    wbRegisterElementClass<wbStandaloneDialogProxy>();
    wbRegisterElementKind<wbPanelProxy>();
    wbRegisterElementKind<wbScrolledWindowProxy>();
    wbRegisterElementKind<wbSplitterWindowProxy>();
    wbRegisterElementKind<wbSashWindowProxy>();
    wbRegisterElementKind<wbSashLayoutWindowProxy>();
    wbRegisterElementKind<wbGridProxy>();
    wbRegisterElementKind<wbHtmlWindowProxy>();
    wbRegisterElementKind<wbGLCanvasProxy>();
}
