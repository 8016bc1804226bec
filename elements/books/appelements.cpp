/*
 * Enters the application element's kinds in the registry of elements.
 */
#include "elements/elementgroups.h"

#include "elements/books/appproxy.h"
#include "model/elementregistry.h"

void wbRegisterApplicationElements()
{
    wbRegisterElementKind<wbAppProxy>();
}
