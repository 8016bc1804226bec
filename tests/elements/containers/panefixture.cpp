#include "panefixture.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTestPaneProxy, wbWindowProxy);
