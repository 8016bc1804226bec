/*
 * Lets the editor's windows call the design module through an interface. The base class doubles as
 * the fallback: g_defaults answers until wbSetEditorServices stores another object, and
 * wbGetEditorServices makes that choice on each call. Kind descriptions come from the element
 * catalogue, so they need no registered module.
 */
#include "editor/editorservices.h"

#include "editor/descriptiondialog.h"
#include "framework/projectmanager.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

namespace
{
wbEditorServices g_defaults;
// Not owned, so an object that goes away must first be unregistered with null, or later calls
// reach freed memory.
wbEditorServices* g_services = nullptr;
}  // namespace

wbEditorWindowSettings* wbEditorServices::GetWindowSettings() { return nullptr; }
bool wbEditorServices::AddElement(int, wbAddElementMode) { return false; }

bool wbEditorServices::IsElementKindEnabled(int, bool& handled)
{
    handled = false;
    return false;
}

wxString wbEditorServices::GetElementKindDescription(int kindId)
{
    wbElementDescriptions* catalogue = wbGetElementCatalogue();
    const wbElementDescription* kind = catalogue ? catalogue->FindById(kindId) : nullptr;
    return kind ? kind->GetDescription() : wxString();
}

void wbEditorServices::DescribeElementKind(int kindId, wxWindow* parent)
{
    wbElementDescriptions* catalogue = wbGetElementCatalogue();
    if (const wbElementDescription* kind = catalogue ? catalogue->FindById(kindId) : nullptr)
        wbShowElementDescription(*kind, parent);
}


bool wbGetEditorConfigBool(pmProjectManager* manager, const wxString& key, bool defaultValue)
{
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

wbEditorServices& wbGetEditorServices()
{
    return g_services ? *g_services : g_defaults;
}

void wbSetEditorServices(wbEditorServices* services)
{
    g_services = services;
}
