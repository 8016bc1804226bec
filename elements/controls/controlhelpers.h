// Small pieces the dialog and control elements share.
#pragma once

#include <wx/string.h>

class wbProxy;
class wbWindowProxy;

// Replaces the element's live window by a new one made in design mode and
// tells the parent, so that what depends on the window is refreshed.
void RecreateWindow(wbWindowProxy* element);
// The "window-style" expression for the project's target, "0" when empty.
wxString GenerateStyleCode(wbProxy* element);
// Whether lengths in the element's code are written in dialog units: the
// root window element's document uses them and sizer pixel compatibility
// is off.
bool WritesDialogUnits(wbProxy* element);
