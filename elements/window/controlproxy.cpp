/*
 * Registers the control element class with wxWidgets for creation by name.
 */
#include "elements/window/controlproxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbControlProxy, wbWindowProxy);
