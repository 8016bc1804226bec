// The style flags that every top-level dialog element offers: the dialog,
// the wizard and the property sheet.
#pragma once

#include <vector>

#include "elements/controls/controlhelpers.h"

// The frame flags of a dialog, wxDEFAULT_DIALOG_STYLE first (on or off by
// the kind), and wxDIALOG_MODAL when the kind offers it.
std::vector<wbStyleFlag> wbDialogStyleFlags(bool defaultStyleOn, bool withModal);
// The extended style "wxDIALOG_EX_CONTEXTHELP", in the current category.
void wbAddContextHelpStyle(wbWindowProxy* element);
