// The code that adds a report list's column ("listcol") or a list's item
// ("listitem") as the toolkit's XRC loader adds them to a list control or a
// list view, from the objects an import kept as foreign windows of those
// pseudo-classes: their texts, alignments, widths, data, states, colours,
// fonts and images.
#pragma once

#include <wx/string.h>

class wbForeignCtrlProxy;
class wbProxy;

// The statements that add the item to the list; empty for another class,
// for a column of a list that is no report and an item of a virtual list
// (the loader refuses those, and the toolkit asserts on them).
wxString wbGenerateListItemCode(wbProxy* list, wbForeignCtrlProxy& item, const wxString& itemClass, int flags);
