// Small texts the sizer elements share.
#pragma once

#include <wx/string.h>

#include "model/elementregistry.h"

class wbProxy;

// Escapes "&", "<", ">" and "_" for the HTML description pane.
wxString EscapeDescription(const wxString& text);
// The "Member variable name" property of a sizer.
void AddSizerMemberVariableProperty(wbProxy* element);
// The preset hook of the box sizer kinds: the horizontal and vertical
// presets set the "Orientation" property.
void PresetSizerOrientation(wbProxy* element, wbProxy* parent, wbKindPreset preset);
