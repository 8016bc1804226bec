/*
 * Registers the toolbar elements with the element registry and says which XRC objects they are
 * read from. The plain toolbar, its button and separator and the AUI toolbar are registered as
 * element kinds; the four AUI items are registered as classes, and each then gets its XRC reading
 * separately through the helper in this unit.
 */
#include "elements/elementgroups.h"

#include "elements/menus/auitoolbarproxy.h"
#include "elements/menus/auitoolproxies.h"
#include "elements/menus/toolbarbuttonproxy.h"
#include "elements/menus/toolbarproxy.h"
#include "model/elementregistry.h"
#include "model/proxy.h"

namespace
{
// Inside an AUI tool bar the file's tools, separators, labels and spaces are
// the AUI tool bar's own items, as the palette puts them there.
void RegisterAuiItemReading(const wxString& className, const char* xrcClass, wbXRCReader reader)
{
    wbXRCReading reading;
    reading.m_classes = xrcClass;
    reading.m_reader = reader;
    // Ties the reading to an AUI toolbar as parent, since class names such as "tool" and
    // "separator" also occur under a plain toolbar.
    reading.m_parentTraits = wbTRAIT_AUI_TOOL_BAR;
    wbRegisterXRCReading(className, reading);
}
}  // namespace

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
    // An AUI button takes the same tags as a plain tool, so the plain button's reader serves both.
    RegisterAuiItemReading(wxT("wbAuiToolBarButtonProxy"), "tool", &wbToolBarButtonProxy::ReadXRCTags);
    RegisterAuiItemReading(wxT("wbAuiToolBarSeparatorProxy"), "separator", nullptr);
    RegisterAuiItemReading(wxT("wbAuiToolBarLabelProxy"), "label", &wbAuiToolBarLabelProxy::ReadXRCTags);
    RegisterAuiItemReading(wxT("wbAuiToolBarSpacerProxy"), "space", &wbAuiToolBarSpacerProxy::ReadXRCTags);
}
