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
// The test that keeps an item out of its grid bag sizer (named sizer in the
// code) where an earlier item of the bag takes one of its cells: the bag
// refuses such an item with an assertion, and the toolkit's loader leaves it
// out of the sizer. Empty where no earlier item takes its cells.
wxString GridBagCellTakenTest(wbProxy* element, const wxString& sizer);
