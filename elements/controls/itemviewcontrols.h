// What the tree and list controls share: their events come from one table
// each, they start at 100 by 100 pixels, and their creation code is the
// plain constructor of parent, identifier, position, size and style.
#pragma once

#include <vector>

#include <wx/string.h>

#include "elements/controls/controlhelpers.h"

class wbControlProxy;
class wbEventHandlerInfos;
class wbProxy;

// One event entry of an item view: the live type, the name stored with
// handlers, the table macro and the handler name template.
struct wbItemViewEvent
{
    int type;
    const wxChar* typeName;
    const wxChar* macro;
    const wxChar* handlerName;
    const char* description;
};

// Every property of an item view: the control's properties with its own
// style flags, the event sources, and the starting size of 100 by 100
// pixels (in dialog units when the design uses them).
void DefineItemViewProperties(wbControlProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                              const std::vector<wbStyleFlag>& flags);
// The view's own events, then the update event and the common window events.
void AddItemViewEventHandlers(wbControlProxy* element, wbEventHandlerInfos& infos, const wxString& eventClass,
                              const std::vector<wbItemViewEvent>& events);
// The creation statement with "parent, id, position, size, style" and the
// settings that follow every control's.
wxString GenerateItemViewCreationCode(wbControlProxy* element, int flags);
