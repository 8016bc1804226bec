// The rules of the commands that insert bars, menus, tools and the button
// sizer into the selected design, which those kinds declare with
// Insertion(): where the element goes, when the command acts, and when it
// is offered. The anchor is the element of the target document.
#pragma once

struct wbKindInsertion;

// A menu bar into a frame that shows none.
wbKindInsertion wbMenuBarInsertion();
// A menu into a menu bar, or a submenu into a menu or item.
wbKindInsertion wbMenuInsertion();
// An item, submenu or separator beside the selected menu or item.
wbKindInsertion wbMenuEntryInsertion();
// A tool bar, unless the frame shows one already.
wbKindInsertion wbToolBarInsertion();
// An AUI tool bar, anywhere.
wbKindInsertion wbAuiToolBarInsertion();
// A status bar, unless the frame shows one already.
wbKindInsertion wbStatusBarInsertion();
// A button tool beside the selected tool, or last in the selected bar.
wbKindInsertion wbToolInsertion();
// A tool last in the tool bar the selection is in.
wbKindInsertion wbToolBarToolInsertion();
// An element into anything that holds children.
wbKindInsertion wbChildInsertion();
