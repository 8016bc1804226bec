/*
 * Holds the steps that menus and their entries share because they have no window themselves.
 * Property changes and detaching work on the element, while repainting goes up the parent chain to
 * the bar that does have a window.
 */
#include "elements/menus/menusupport.h"

#include "elements/window/frameemulator.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wbProxy* FindAncestorMenuBar(wbProxy* element)
{
    for (wbProxy* p = element ? element->GetParent() : nullptr; p; p = p->GetParent())
        if (p->HasTrait(wbTRAIT_MENU_BAR))
            return p;
    return nullptr;
}

void RefreshMenuBarLiveWindow(wbProxy* element, bool refit)
{
    wbProxy* menuBar = FindAncestorMenuBar(element);
    wxWindow* window = menuBar ? menuBar->GetLiveWindow() : nullptr;
    if (!window)
        return;
    if (refit && menuBar->IsStandalone())
        if (auto* bar = wxDynamicCast(window, wbMenuBar))
            bar->LayoutMenus();
    window->Refresh(true);
}

// The link between document and element is cleared from both sides before the element leaves its
// parent. An element without its own document is still removed. Nothing is deleted here.
void DetachMenuEntry(wbProxy* element)
{
    if (pmDocument* document = element->GetOwnDocument())
    {
        wbGetModelServices().SetDocumentElement(document, nullptr);
        element->SetDocument(nullptr);
    }
    if (wbProxy* parent = element->GetParent())
        parent->RemoveChild(element);
}

wbPropertyChange ChangeMenuEntryProperty(wbProxy* element, wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The qualified call bypasses virtual dispatch. The overrides call this function, so a virtual
    // call would recurse without end.
    const wbPropertyChange answer = element->wbProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_REFUSED)
        return wbCHANGE_REFUSED;
    if (property && property->GetName() == wbPROP_ID_NAME)
    {
        element->UpdateDocumentName();
        return wbCHANGE_APPLIED;
    }
    return answer != wbCHANGE_APPLIED ? wbCHANGE_NOT_HANDLED : wbCHANGE_APPLIED;
}
