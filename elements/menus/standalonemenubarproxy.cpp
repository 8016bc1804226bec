/*
 * Gives a menu bar that belongs to no frame its own properties, its catalogue entry and the body
 * of the function that builds it. The shared template and its helpers do the rest, steered by
 * wbSTANDALONE_MENU_BAR, which the constructor hands over. A property change first passes the
 * check of the function name, then the general window handling, and a new "Id name" also renames
 * the document.
 */
#include "elements/menus/standalonemenubarproxy.h"

#include <wx/intl.h>

#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneMenuBarProxy, wbMenuBarProxy);

wbStandaloneMenuBarProxy::wbStandaloneMenuBarProxy() : wbStandaloneMenuElement(wbSTANDALONE_MENU_BAR)
{
    m_name = wxT("wxMenuBar");
}

void wbStandaloneMenuBarProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menubar identifier name, only used for XRC generation."),
                wxVariant(wxT("ID_MENUBAR"), wbPROP_ID_NAME), wxT("identifier"));
    wbDeclareCode(AddProperty(_("The resource function name. Call this static function to create the menubar."),
                              wxVariant(wxT("CreateMenuBar"), wxT("Resource function")), wxT("multiline")),
                  wbCodeKind::CppName);
    DefinePlatformProperty();
}

wbPropertyChange wbStandaloneMenuBarProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // This comes first because a refused name has already been put back, so nothing after it may
    // act on the change.
    const wbPropertyChange refused = wbCheckResourceFunctionChange(this, property, previous, interactive);
    if (refused != wbCHANGE_GOES_ON)
        return refused;
    const wbPropertyChange answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (property && property->GetName() == wbPROP_ID_NAME && answer != wbCHANGE_REFUSED)
    {
        UpdateDocumentName();
        return wbCHANGE_APPLIED;
    }
    return answer;
}

wxString wbStandaloneMenuBarProxy::GenerateMenuFunctionBody()
{
    wxString code;
    GenerateMenuBarCode(code, true);
    // The return statement relies on GenerateMenuBarCode having declared a local of exactly this
    // name.
    return code + wxT("\treturn menuBar;\n");
}

std::vector<wbElementKind> wbStandaloneMenuBarProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_MENU_BAR)
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 80)
            .MenuLabel(wxTRANSLATE("Add &Menubar"))
            .MenuHelp(wxTRANSLATE("Adds a standalone wxMenuBar."))
            .MakesNewDesign()
            .ReadsXRC("wxMenuBar", &ReadStandaloneXRCTags, wbXRC_TOP_LEVEL),
    };
}
