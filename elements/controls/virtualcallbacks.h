// The functions that the user's own class of a control must override (an
// HTML list's items, an owner-drawn list's drawing and measuring), written
// as stubs with the class. The stubs stand outside the marked sections:
// written once, they belong to the user.
#pragma once

#include <vector>

#include <wx/string.h>

class wbProxy;

struct wbVirtualCallback
{
    const wxChar* description;   // the comment of the declaration and the definition
    const wxChar* declaration;   // the whole declaration line, with its blank line
    const wxChar* returnType;
    const wxChar* head;          // after the class name: "::Name(arguments) const\n"
    const wxChar* body;
};

// Each callback's declaration after its comment, in the table's order.
wxString GenerateCallbackDeclarations(wbProxy* element, const std::vector<wbVirtualCallback>& callbacks);
// Each callback's definition for the class after its comment, in the
// table's order.
wxString GenerateCallbackDefinitions(wbProxy* element, const wxString& className,
                                     const std::vector<wbVirtualCallback>& callbacks);
