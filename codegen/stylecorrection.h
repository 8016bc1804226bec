// The one place the window styles of generated code and resources pass
// through: the kind's style rules (wbProxy::GetStyleRules) correct what the
// toolkit would assert on in the user's program, and each correction is said
// once for each element, in the Output pane (a batch run: on standard error).
#pragma once

#include <wx/string.h>

class wbProxy;

// The element's window style text ("wxTE_MULTILINE|wxTE_READONLY") as it is
// to be written, corrected by the kind's rules; the text as it stands when
// nothing needs correcting.
wxString wbCorrectWindowStyle(wbProxy* element, const wxString& style);

// The element's window style text for its target version, corrected.
wxString wbGenerateWindowStyle(wbProxy* element);
