// What the application gives the design-element model at start-up: the
// document-backed answers of the model's services and the hooks that make
// and preset new elements from the element catalogue.
#pragma once

#include <wx/string.h>

class wbElementDescriptions;

// Registers the model's services answered by the element documents, and
// the creation hooks that use the catalogue (not owned; it must outlive
// the registration). Call before any project opens.
void wbRegisterModelWiring(wbElementDescriptions* catalogue);
// Undoes the registration: the model's default services come back and the
// hooks are cleared.
void wbUnregisterModelWiring();
// The catalogue the creation hooks use; null when none is registered.
wbElementDescriptions* wbGetWiredElementCatalogue();

// The creation hooks themselves. The first gives a new element the
// defaults of the catalogue kind with the identifier; the second makes an
// element of the catalogue kind with the name (or alternative name), with
// the kind's defaults, or answers null.
class wbProxy;
void wbApplyCatalogueDefaults(int kindId, wbProxy* element);
wbProxy* wbMakeCatalogueElement(const wxString& kindName);
