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
    wbRegisterElementClass<wbDialogProxy>();
    wbRegisterElementClass<wbStandaloneDialogProxy>();
    wbRegisterElementClass<wbPanelProxy>();
    wbRegisterElementClass<wbScrolledWindowProxy>();
    wbRegisterElementClass<wbSplitterWindowProxy>();
    wbRegisterElementClass<wbSashWindowProxy>();
    wbRegisterElementClass<wbSashLayoutWindowProxy>();
    wbRegisterElementClass<wbGridProxy>();
    wbRegisterElementClass<wbHtmlWindowProxy>();
    wbRegisterElementClass<wbGLCanvasProxy>();
}
