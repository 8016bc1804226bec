#include "app/custom/customdefinitionsaccess.h"

#include "app/app.h"

namespace
{
const wbCustomDefinitionsAccess* g_access = nullptr;
}

wbCustomDefinitionsAccess wbGetCustomDefinitionsAccess()
{
    if (g_access)
        return *g_access;
    wbCustomDefinitionsAccess access;
    if (wbApp* app = wbFindApp())
    {
        access.commands = &app->GetCustomCommandDefinitions();
        access.events = &app->GetCustomCommandEvents();
        access.commandFile = &app->CustomCommandFileSetting();
        access.controls = &app->GetCustomControlDefinitions();
        access.controlFile = &app->CustomControlFileSetting();
    }
    return access;
}

void wbSetCustomDefinitionsAccess(const wbCustomDefinitionsAccess* access)
{
    g_access = access;
}
