// The data-transfer wizard that a window runs when its data class is named
// for the first time. The wizard lives with the project tools; until they
// register it the typed class name stands.
#pragma once

#include <wx/string.h>

class wbProxy;

// Runs the wizard for the element with the typed class name; returns the
// class name chosen, empty when cancelled.
using wbDataTransferWizardRunner = wxString (*)(wbProxy* element, const wxString& className);
void wbSetDataTransferWizardRunner(wbDataTransferWizardRunner runner);
