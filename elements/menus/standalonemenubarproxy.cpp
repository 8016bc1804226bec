#include "elements/menus/standalonemenubarproxy.h"

#include <wx/intl.h>

#include "model/elementregistry.h"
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
    AddProperty(_("The resource function name. Call this static function to create the menubar."),
                wxVariant(wxT("CreateMenuBar"), wxT("Resource function")), wxT("multiline"));
    DefinePlatformProperty();
}

int wbStandaloneMenuBarProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const int refused = wbCheckResourceFunctionChange(this, property, previous, interactive);
    if (refused != -1)
        return refused;
    const int answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (property && property->GetName() == wbPROP_ID_NAME && answer != 2)
    {
        UpdateDocumentName();
        return 0;
    }
    return answer;
}

wxString wbStandaloneMenuBarProxy::GenerateMenuFunctionBody()
{
    wxString code;
    GenerateMenuBarCode(code, true);
    return code + wxT("\treturn menuBar;\n");
}

std::vector<wbElementKind> wbStandaloneMenuBarProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(1339),
    };
}
