#include "testelements.h"

#include "model/elementregistry.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTestRootProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbTestButtonProxy, wbWindowProxy);

// Made by class name, as the program's own element classes are.
[[maybe_unused]] static const bool testElementsRegistered =
    (wbRegisterElementClass<wbTestRootProxy>(), wbRegisterElementClass<wbTestButtonProxy>(), true);
