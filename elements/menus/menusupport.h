// What the menu bar, the menus and their entries share: finding the bar
// above an element, redrawing it on the design surface, and the element-level
// handling of entries that have no live window of their own.
#pragma once

#include <wx/string.h>
#include <wx/variant.h>

class wbProperty;
class wbProxy;
enum wbPropertyChange : int;

// The nearest ancestor, parent first, that is a menu bar; null without one.
wbProxy* FindAncestorMenuBar(wbProxy* element);

// Redraws the design-surface menu bar that shows the element's menu bar, so
// that it shows the current labels; refit: a stand-alone bar first fits its
// size to them. Nothing happens outside a menu bar or without its live window.
void RefreshMenuBarLiveWindow(wbProxy* element, bool refit);

// Takes an element without a live window out of its document and its
// parent.
void DetachMenuEntry(wbProxy* element);

// The element-level handling of a changed property of a menu or an entry,
// and its answer: 0 dealt with, 1 to go on, 2 refused. A refusal is passed
// on, so that no undo step records it; a new "Id name" renames the
// element's document.
wbPropertyChange ChangeMenuEntryProperty(wbProxy* element, wbProperty* property, const wxVariant& previous, bool interactive);
