// Where the custom command and custom control pages and dialogs find the
// application's definitions, the commands' trigger events and the
// definitions files' paths. The running application supplies them; a test
// registers its own.
#pragma once

#include <wx/string.h>
#include <memory>

class wbAppCustomCommandHost;
class wbCustomCommandDefinitions;
class wbCustomCommandEvents;
class wbCustomControlDefinitions;

struct wbCustomDefinitionsAccess
{
    wbCustomCommandDefinitions* commands = nullptr;
    wbCustomCommandEvents* events = nullptr;
    wxString* commandFile = nullptr;
    wbCustomControlDefinitions* controls = nullptr;
    wxString* controlFile = nullptr;
};

// The registered access, else the application's; members are null where
// neither has them.
wbCustomDefinitionsAccess wbGetCustomDefinitionsAccess();
// Registers the access tests use instead of the application's; null goes
// back to the application's. Not owned.
void wbSetCustomDefinitionsAccess(const wbCustomDefinitionsAccess* access);

// The definitions the application owns: the user's custom controls and
// custom commands, the commands' trigger events and, once the main window
// is built, the host that runs the commands.
struct wbCustomDefinitionStores
{
    wbCustomDefinitionStores();
    wbCustomDefinitionStores(const wbCustomDefinitionStores&) = delete;
    wbCustomDefinitionStores& operator=(const wbCustomDefinitionStores&) = delete;
    ~wbCustomDefinitionStores();

    // Takes back what was registered of these stores (the host, the
    // custom controls and the menus' commands), while they still exist.
    void Withdraw();

    std::unique_ptr<wbCustomControlDefinitions> controls;
    std::unique_ptr<wbCustomCommandDefinitions> commands;
    std::unique_ptr<wbCustomCommandEvents> events;
    std::unique_ptr<wbAppCustomCommandHost> host;
};
