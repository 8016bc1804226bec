/*
 * Adapts the menu item class to a line without label, identifier or events. Most of the difference
 * lies in the header's overrides; what remains here is the handling of changes and the catalogue
 * entry.
 */
#include "elements/menus/menuseparatorproxy.h"

#include "elements/insertionrules.h"
#include "elements/menus/menusupport.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuSeparatorProxy, wbMenuItemProxy);

// Skips the item's label and bitmap branches, which concern properties a separator does not
// define.
wbPropertyChange wbMenuSeparatorProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

std::vector<wbElementKind> wbMenuSeparatorProxy::GetCatalogueKinds()
{
    // The reader is null because a separator has no tags to fill in.
    return {
        wbElementKind(wbKIND_MENU_SEPARATOR, "Menubar", 40, "wxMenu separator")
            .MenuPlace(wbELEMENT_SUBMENU_MENUBAR, 50, true)
            .Insertion(wbMenuEntryInsertion())
            .MenuLabel(wxTRANSLATE("Add separator"))
            .ReadsXRC("separator", nullptr)
            .ReadsXRCUnder(wbTRAIT_MENU | wbTRAIT_SUBMENU)
            .Description(wxTRANSLATE("A menu separator.")),
    };
}
