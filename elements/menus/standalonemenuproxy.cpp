#include "elements/menus/standalonemenuproxy.h"

#include <wx/intl.h>

#include "model/elementregistry.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneMenuProxy, wbMenuProxy);

wbStandaloneMenuProxy::wbStandaloneMenuProxy() : wbStandaloneMenuElement(wbSTANDALONE_MENU)
{
    m_name = wxT("wxMenu");
}

void wbStandaloneMenuProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menu identifier name, used for XRC only."), wxVariant(wxT("ID_MENU"), wbPROP_ID_NAME));
    AddProperty(_("The resource function name. Call this static function to create the menu."),
                wxVariant(wxT("CreateMenu"), wxT("Resource function")), wxT("multiline"));
    DefinePlatformProperty();
}

int wbStandaloneMenuProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const int refused = wbCheckResourceFunctionChange(this, property, previous, interactive);
    if (refused != -1)
        return refused;
    const wxString name = property ? property->GetName() : wxString();
    if (name == wbPROP_ID_NAME)
    {
        if (wbWindowProxy::OnPropertyChanged(property, previous, interactive) == 2)
            return 2;
        UpdateDocumentName();
        return 0;
    }
    if (name == wxT("Resource function"))
        return 1;
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

wxString wbStandaloneMenuProxy::GenerateMenuFunctionBody()
{
    wxString code;
    GenerateMenuCode(code, true);
    return code + wxT("\treturn ") + GetCodeVariable() + wxT(";\n");
}

std::vector<wbElementKind> wbStandaloneMenuProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(1338),
    };
}
