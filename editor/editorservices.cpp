#include "editor/editorservices.h"

#include "framework/projectmanager.h"

namespace
{
wbEditorServices g_defaults;
wbEditorServices* g_services = nullptr;
}  // namespace

wbEditorWindowSettings* wbEditorServices::GetWindowSettings() { return nullptr; }
bool wbEditorServices::AddElement(int, wbAddElementMode) { return false; }

bool wbEditorServices::IsElementKindEnabled(int, bool& handled)
{
    handled = false;
    return false;
}

wxString wbEditorServices::GetElementKindDescription(int) { return wxString(); }
void wbEditorServices::DescribeElementKind(int, wxWindow*) {}

bool wbGetEditorConfigBool(const wxString& key, bool defaultValue)
{
    pmProjectManager* manager = pmGetProjectManager();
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
