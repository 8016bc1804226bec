// What the splitter, sash and grid elements write alike: their identifier,
// lengths in pixels or dialog units, their description and the body of a
// new handler.
#pragma once

#include <vector>

#include <wx/arrstr.h>
#include <wx/sashwin.h>
#include <wx/string.h>

#include "elements/containers/panelproxy.h"
#include "elements/controls/controlhelpers.h"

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

// The border and sash styles of the sash windows.
std::vector<wbStyleFlag> SashStyleFlags();

// The four sashes of the sash windows: property, toolkit edge and its name
// in generated code, in the order the code shows them.
struct wbSashEdge
{
    const wxChar* property;
    wxSashEdgePosition edge;
    const wxChar* code;
    const char* help;
};
extern const wbSashEdge wbSashEdges[4];
// The sash a property switches on, or null.
const wbSashEdge* wbFindSashEdge(const wxString& property);

// The body statements of a handler the events of this family start with.
extern const wxChar wbDEFAULT_HANDLER_BODY[];
