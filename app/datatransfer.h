// The data-transfer wizard run for a window element with a class of its
// own: from the Set Up Data Transfer command, and when the user names the
// window's data class for the first time.
#pragma once

#include <wx/string.h>

class wbProxy;

// Runs the wizard prefilled from the element's data-class properties, with
// the data class name given (the element's own when empty). On Finish the
// answers are stored on the element, the data class's files are made or
// refreshed with the window's transfer functions when the window holds the
// data itself, and the element's code is shown; refresh also brings the
// property editor up to date. The data class name chosen, empty when the
// wizard was cancelled.
wxString RunDataTransferWizard(wbProxy* element, const wxString& dataClassName, bool refresh);

// Lets a window element run the wizard when its "Data class name" is
// typed for the first time.
void wbRegisterDataTransferWizard();
