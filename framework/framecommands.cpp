// The framework's last word on its commands: the table of
// pmFrameEventHandler, consulted after the focused window, the current view
// and the modules.
#include "framework/frame.h"

wxBEGIN_EVENT_TABLE(pmFrameEventHandler, wxEvtHandler)
wxEND_EVENT_TABLE()
