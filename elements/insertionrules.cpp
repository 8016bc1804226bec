/*
 * Builds the insertion rules: each pairs a test for running the command with a test for offering
 * it, plus a flag for placing the element in the tool bar. The tests are plain functions of the
 * anchor, which may be null, and keep no state. Where the two tests differ, the offering test is
 * the narrower one.
 */
#include "elements/insertionrules.h"

#include "elements/window/frameemulator.h"
#include "model/elementregistry.h"
#include "model/proxy.h"

namespace
{
const std::uint64_t kMenuKinds = wbTRAIT_MENU_BAR | wbTRAIT_MENU | wbTRAIT_MENU_ITEM;

// Null means no anchor, an anchor that is not a frame, or a frame whose live window is missing or
// of another class; each caller decides what that means for it.
wbFrameEmulator* FrameEmulatorOf(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(wbTRAIT_FRAME) ? wxDynamicCast(anchor->GetLiveWindow(), wbFrameEmulator)
                                                     : nullptr;
}

bool FrameWithoutMenuBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    // A missing emulator refuses the command here, unlike in the tool bar and status bar tests
    // below.
    return emulator && !emulator->GetMenuBar();
}

bool AnyMenuKind(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(kMenuKinds);
}

bool MenuOrItem(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(wbTRAIT_MENU | wbTRAIT_MENU_ITEM);
}

// Always, but for a frame whose live frame already shows such a bar.
bool RunsUnlessFrameHasToolBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    return !emulator || !emulator->GetToolBar();
}

// With no anchor the running test gives true and this one false, so the command is not offered
// though it could act.
bool EnabledUnlessFrameHasToolBar(wbProxy* anchor)
{
    return anchor && RunsUnlessFrameHasToolBar(anchor);
}

bool RunsUnlessFrameHasStatusBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    return !emulator || !emulator->GetStatusBar();
}

bool EnabledUnlessFrameHasStatusBar(wbProxy* anchor)
{
    return anchor && RunsUnlessFrameHasStatusBar(anchor);
}

bool Always(wbProxy*)
{
    return true;
}

bool HasAnchor(wbProxy* anchor)
{
    return anchor != nullptr;
}

// The anchor is a tool bar or lies directly in one.
bool InToolBar(wbProxy* anchor)
{
    if (!anchor)
        return false;
    if (anchor->HasTrait(wbTRAIT_TOOL_BAR))
        return true;
    wbProxy* parent = anchor->GetParent();
    return parent && parent->HasTrait(wbTRAIT_TOOL_BAR);
}

bool HoldsChildren(wbProxy* anchor)
{
    // An element that is no container still passes if its parent is one; without a parent it
    // fails.
    return anchor && (anchor->IsContainer() || (anchor->GetParent() && anchor->GetParent()->IsContainer()));
}

wbKindInsertion Rule(bool intoToolBar, wbKindAnchorTest runsWhen, wbKindAnchorTest enabledWhen)
{
    wbKindInsertion rule;
    rule.intoToolBar = intoToolBar;
    rule.runsWhen = runsWhen;
    rule.enabledWhen = enabledWhen;
    return rule;
}
}  // namespace

wbKindInsertion wbMenuBarInsertion()
{
    return Rule(false, FrameWithoutMenuBar, FrameWithoutMenuBar);
}

wbKindInsertion wbMenuInsertion()
{
    return Rule(false, AnyMenuKind, AnyMenuKind);
}

wbKindInsertion wbMenuEntryInsertion()
{
    return Rule(false, AnyMenuKind, MenuOrItem);
}

wbKindInsertion wbToolBarInsertion()
{
    return Rule(false, RunsUnlessFrameHasToolBar, EnabledUnlessFrameHasToolBar);
}

wbKindInsertion wbAuiToolBarInsertion()
{
    return Rule(false, Always, HasAnchor);
}

wbKindInsertion wbStatusBarInsertion()
{
    return Rule(false, RunsUnlessFrameHasStatusBar, EnabledUnlessFrameHasStatusBar);
}

wbKindInsertion wbToolInsertion()
{
    return Rule(false, InToolBar, InToolBar);
}

wbKindInsertion wbToolBarToolInsertion()
{
    // Same tests as in wbToolInsertion; only the flag differs.
    return Rule(true, InToolBar, InToolBar);
}

wbKindInsertion wbChildInsertion()
{
    return Rule(false, Always, HoldsChildren);
}
