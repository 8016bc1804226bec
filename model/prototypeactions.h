// The actions that an event-handler entry runs in a test window: show
// another window of the project, close one, or show a message.
#pragma once

#include <wx/string.h>

class wbProxy;

// Runs the action (its keyword, as the handler entry stores it) for an event
// of the element; true when the event is consumed.
bool RunPrototypeAction(wbProxy* element, const wxString& action, const wxString& parameter);
