// How the utility library reaches a design element.
//
// The library includes nothing of the design-element model, yet it sets the
// tooltip of an element's live control. The model registers an
// implementation of this interface at start-up; the library only passes the
// element pointers it is given back through it. Without one registered the
// element helpers do nothing.
#pragma once

#include <wx/string.h>

class wbProxy;   // a design element of the model; opaque here
class wxWindow;

class wbDesignElementAccess
{
public:
    virtual ~wbDesignElementAccess() = default;

    // True when the element is a window element (derived kinds count).
    virtual bool IsWindowElement(const wbProxy* element) const = 0;
    // The live control that the element made on the design surface, or null.
    virtual wxWindow* GetLiveWindow(const wbProxy* element) const = 0;
    // The value of the named property as text; empty when it has none.
    virtual wxString GetPropertyString(const wbProxy* element, const wxString& name) const = 0;
};

// The registered access, or null. Not owned.
wbDesignElementAccess* wbGetDesignElementAccess();
// Registers the access (null removes it); returns the previous one.
wbDesignElementAccess* wbSetDesignElementAccess(wbDesignElementAccess* access);
