// The element classes the program can make by name: the names a project
// file stores for its elements, and the classes the catalogue's kinds
// name. Each element group registers its classes in one function (see
// elements/elementgroups.h); a name nobody registered makes nothing, and the
// callers keep such an element's stored values as they are.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

class wbProxy;

typedef wbProxy* (*wbElementFactory)();

// Registers a factory under a class name; registering a name again
// replaces its factory.
void wbRegisterElementClass(const wxString& className, wbElementFactory factory);

// Registers an element class under its own class name, the name its
// elements are stored under.
template <class T>
void wbRegisterElementClass()
{
    wbRegisterElementClass(wxCLASSINFO(T)->GetClassName(), []() -> wbProxy* { return new T; });
}

// A new element of the registered class, or null for a name that is not
// registered. The caller owns the element.
wbProxy* wbCreateElement(const wxString& className);

bool wbIsElementClassRegistered(const wxString& className);

// The registered names, sorted.
wxArrayString wbGetRegisteredElementClasses();
