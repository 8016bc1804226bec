// Where the custom command and custom control pages and dialogs find the
// application's definitions, the commands' trigger events and the
// definitions files' paths. The running application supplies them; a test
// registers its own.
#pragma once

#include <wx/string.h>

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
