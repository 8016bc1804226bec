// Small texts the sizer elements share.
#pragma once

#include <wx/string.h>

class wbProxy;

// Escapes "&", "<", ">" and "_" for the HTML description pane.
wxString EscapeDescription(const wxString& text);
// The "Member variable name" property of a sizer.
void AddSizerMemberVariableProperty(wbProxy* element);
