/*
 * Hands out pointers to the custom command and control definitions, and manages the lifetime of
 * the stores that hold them. A registered access takes precedence over the application's; without
 * either, the pointers are null.
 */
#include "app/custom/customdefinitionsaccess.h"

#include "app/app.h"
#include "app/appmenus.h"
#include "app/custom/customcommandhost.h"
#include "custom/customcommands.h"
#include "custom/customcontrols.h"

namespace
{
const wbCustomDefinitionsAccess* g_access = nullptr;
}

wbCustomDefinitionsAccess wbGetCustomDefinitionsAccess()
{
    // Returned as a copy, but its pointers still lead to the shared objects.
    if (g_access)
        return *g_access;
    wbCustomDefinitionsAccess access;
    if (wbApp* app = wbFindApp())
    {
        access.commands = &app->GetCustomCommandDefinitions();
        access.events = &app->GetCustomCommandEvents();
        access.commandFile = &app->AppState().customCommandFile;
        access.controls = &app->GetCustomControlDefinitions();
        access.controlFile = &app->AppState().customControlFile;
    }
    return access;
}

void wbSetCustomDefinitionsAccess(const wbCustomDefinitionsAccess* access)
{
    g_access = access;
}

wbCustomDefinitionStores::wbCustomDefinitionStores()
    : controls(new wbCustomControlDefinitions),
      commands(new wbCustomCommandDefinitions),
      events(new wbCustomCommandEvents)
{
}

wbCustomDefinitionStores::~wbCustomDefinitionStores()
{
    // The destructor body runs before the members are destroyed, so nothing registered is left
    // pointing at a deleted store.
    Withdraw();
}

void wbCustomDefinitionStores::Withdraw()
{
    // Each registration is cleared only if it is still this object's, so a replacement set by
    // someone else survives. Calling this twice is harmless.
    if (host && wbCustomCommandDefinitions::GetHost() == host.get())
        wbCustomCommandDefinitions::SetHost(nullptr);
    if (wbGetCustomControlDefinitions() == controls.get())
        wbSetCustomControlDefinitions(nullptr);
    if (wbGetMenuCustomCommands() == commands.get())
        wbSetMenuCustomCommands(nullptr);
}
