#include "editor/editorservices.h"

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

wbEditorServices& wbGetEditorServices()
{
    return g_services ? *g_services : g_defaults;
}

void wbSetEditorServices(wbEditorServices* services)
{
    g_services = services;
}
