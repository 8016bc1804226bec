#include "panefixture.h"

#include "model/elementregistry.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTestPaneProxy, wbWindowProxy);

// Made by class name, as the program's own element classes are.
[[maybe_unused]] static const bool paneElementRegistered = (wbRegisterElementClass<wbTestPaneProxy>(), true);
