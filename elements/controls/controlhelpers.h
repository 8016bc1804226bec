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
// The constructor arguments of a control with a label: "parent, id, label,
// position, size, style". With bit 1 of `flags` the identifier is written as
// an XRC lookup.
wxString GenerateLabelledControlArguments(wbProxy* element, const wxString& parentCode, int flags);
// Appends the identifier name in brackets and the width and height to a
// description; `end` closes the height clause ("," or ".").
void AppendIdAndSizeDescription(wbProxy* element, wxString& text, const wxString& end);
// The text button's style flags (label alignment, exact fit, no border) and
// the common window styles, in the "Styles" category.
void AddTextButtonStyleProperties(wbWindowProxy* element);
