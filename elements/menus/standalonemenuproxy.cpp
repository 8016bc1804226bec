/*
 * Gives a menu that belongs to no bar its own properties, its catalogue entry and the body of the
 * function that builds it. It runs on the same template as the stand-alone menu bar, with
 * wbSTANDALONE_MENU as its kind. Property changes are sorted by name: the function name and "Id
 * name" are settled here, and the rest goes to ChangeMenuEntryProperty.
 */
#include "elements/menus/standalonemenuproxy.h"

#include <wx/intl.h>

#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneMenuProxy, wbMenuProxy);

wbStandaloneMenuProxy::wbStandaloneMenuProxy() : wbStandaloneMenuElement(wbSTANDALONE_MENU)
{
    m_name = wxT("wxMenu");
}

void wbStandaloneMenuProxy::DefineProperties(wbProxy*)
{
    wbDeclareCode(AddProperty(_("The menu identifier name, used for XRC only."), wxVariant(wxT("ID_MENU"), wbPROP_ID_NAME)),
                  wbCodeKind::CppName, wbCPP_NAME_IDENTIFIER);
    wbDeclareCode(AddProperty(_("The resource function name. Call this static function to create the menu."),
                              wxVariant(wxT("CreateMenu"), wxT("Resource function")), wxT("multiline")),
                  wbCodeKind::CppName);
    DefinePlatformProperty();
}

wbPropertyChange wbStandaloneMenuProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange refused = wbCheckResourceFunctionChange(this, property, previous, interactive);
    if (refused != wbCHANGE_GOES_ON)
        return refused;
    const wxString name = property ? property->GetName() : wxString();
    if (name == wbPROP_ID_NAME)
    {
        // The document takes its new name only after the window handling has accepted the change.
        if (wbWindowProxy::OnPropertyChanged(property, previous, interactive) == wbCHANGE_REFUSED)
            return wbCHANGE_REFUSED;
        UpdateDocumentName();
        return wbCHANGE_APPLIED;
    }
    // An invalid or duplicate name was refused above, so an acceptable one ends here and never
    // reaches the menu entry handling.
    if (name == wxT("Resource function"))
        return wbCHANGE_NOT_HANDLED;
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

wxString wbStandaloneMenuProxy::GenerateMenuFunctionBody()
{
    wxString code;
    GenerateMenuCode(code, true);
    // The variable returned must be the one GenerateMenuCode declared for this menu.
    return code + wxT("\treturn ") + GetCodeVariable() + wxT(";\n");
}

std::vector<wbElementKind> wbStandaloneMenuProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_MENU)
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 70)
            .MenuLabel(wxTRANSLATE("Add &Menu"))
            .MenuHelp(wxTRANSLATE("Adds a standalone wxMenu."))
            .MakesNewDesign().NewDesignCaption(wxTRANSLATE("Add New Menu"))
            .ReadsXRC("wxMenu", &ReadStandaloneXRCTags, wbXRC_TOP_LEVEL),
    };
}
