// What the splitter, sash and grid elements take over from the panel
// element: the panel's handling of property edits, its events, its custom
// constructor and the pieces of code and description they write alike.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "elements/window/windowproxy.h"

class wxVariant;
class wbEventHandlerInfos;
class wbProperty;

// The element class the container elements of this family derive from.
typedef wbWindowProxy wbPanelFamilyBase;

// The panel's reaction to an edit: position and size first, then colours
// (which rebuild the live windows of the document's element), then the
// window base. 0 dealt with, 1 not a panel property, 2 refused.
int PanelFamilyPropertyChanged(wbWindowProxy* element, wbProperty* property, const wxVariant& previous,
                               bool interactive);
// The panel's events for a derived element: the common window events, then
// the update-user-interface event.
void AddPanelFamilyEvents(wbWindowProxy* element, wbEventHandlerInfos& infos);
// The panel's template of a user class derived from the element's class.
wxArrayString PanelFamilyConstructorTemplate(wbWindowProxy* element);

// The identifier as the element's creation code writes it; with bit 1 of the
// flags as an XRC lookup.
wxString ContainerIdCode(wbProxy* element, int flags);
// A length in generated code: "wxDLG_UNIT(parent, wxSize(n, -1)).x" (or the
// height form with ".y") when the design writes dialog units, else the
// number itself.
wxString DialogUnitLengthX(const wxString& parent, long value, bool dialogUnits);
wxString DialogUnitLengthY(const wxString& parent, long value, bool dialogUnits);

// "<lead> (<Id name>) has width=W, height=H." escaped for the help pane.
wxString DescribeContainerSize(wbProxy* element, const wxString& lead);

// The body statements of a handler the events of this family start with.
extern const wxChar wbDEFAULT_HANDLER_BODY[];
