#include "testelements.h"

wxWindow* wbTestRootProxy::s_host = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(wbTestRootProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbTestButtonProxy, wbWindowProxy);
