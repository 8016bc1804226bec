#include "testelements.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTestRootProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbTestButtonProxy, wbWindowProxy);
