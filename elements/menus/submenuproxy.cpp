/*
 * Gives a menu nested in another menu its identifier, label, help, enabled and platform
 * properties, its update-UI handler and its catalogue entry, and leaves the rest to the menu class
 * it derives from.
 */
#include "elements/menus/submenuproxy.h"

#include <wx/intl.h>

#include "elements/insertionrules.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSubmenuProxy, wbMenuProxy);

void wbSubmenuProxy::OnDocumentAttached()
{
    // A unique name in the project and a free value.
    AllocateIdValues(7);
    UpdateDocumentName();
}

// The base class's version is not called, so a property added to the menu's own list does not
// reach submenus by itself.
void wbSubmenuProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menu identifier name."), wxVariant(wxT("ID_MENU"), wbPROP_ID_NAME), wxT("identifier"));
    AddProperty(_("The menu identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    AddProperty(_("The menu label."), wxVariant(wxT("Menu"), wbPROP_LABEL), wxT("multiline"));
    AddProperty(wxT("Help text for context-sensitive help."), wxVariant(wxString(), wbPROP_HELP_TEXT),
                wxT("multiline"));
    AddProperty(_("Specify whether the menu is initially enabled."), wxVariant(true, wbPROP_ENABLED));
    DefinePlatformProperty();
}

void wbSubmenuProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
}

std::vector<wbElementKind> wbSubmenuProxy::GetCatalogueKinds()
{
    // XRC uses the class name wxMenu for nested and top-level menus alike, so the traits of the
    // parent decide which objects are read as submenus.
    return {
        wbElementKind(wbKIND_SUBMENU)
            .MenuPlace(wbELEMENT_SUBMENU_MENUBAR, 40)
            .Insertion(wbMenuEntryInsertion())
            .MenuLabel(wxTRANSLATE("Add submenu"))
            .ReadsXRC("wxMenu", &ReadXRCTags)
            .ReadsXRCUnder(wbTRAIT_MENU | wbTRAIT_SUBMENU),
    };
}
