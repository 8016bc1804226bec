#include "elements/menus/standalonemenuproxy.h"

#include <wx/intl.h>

#include "codegen/resourcefunctions.h"
#include "elements/menus/menusupport.h"
#include "elements/menus/standalonemenusupport.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneMenuProxy, wbMenuProxy);

wbStandaloneMenuProxy::wbStandaloneMenuProxy()
{
    m_name = wxT("wxMenu");
}

void wbStandaloneMenuProxy::OnDocumentAttached()
{
    wbAttachStandaloneMenuDocument(this);
}

void wbStandaloneMenuProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menu identifier name, used for XRC only."), wxVariant(wxT("ID_MENU"), wbPROP_ID_NAME));
    AddProperty(_("The resource function name. Call this static function to create the menu."),
                wxVariant(wxT("CreateMenu"), wxT("Resource function")), wxT("multiline"));
    DefinePlatformProperty();
}

void wbStandaloneMenuProxy::Detach(bool destroyLive)
{
    // The surface's menu bar window would otherwise go on drawing an
    // element that is gone.
    if (destroyLive)
        DestroyLiveWindow();
    DetachMenuEntry(this);
}

bool wbStandaloneMenuProxy::CreateLiveWindow(bool)
{
    return wbCreateStandaloneMenuWindow(this, wbSTANDALONE_MENU);
}

bool wbStandaloneMenuProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    return wxDynamicCast(GetDocument(), wbDialogDocument) != nullptr;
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

bool wbStandaloneMenuProxy::GenerateSourceFile(wxString& text, int)
{
    bool written = false;
    text = wbGenerateResourceImplementation(this, &written);
    return written;
}

bool wbStandaloneMenuProxy::GenerateHeaderFile(wxString& text, int)
{
    bool written = false;
    text = wbGenerateResourceHeader(this, &written);
    return written;
}

wxString wbStandaloneMenuProxy::GenerateResourceFunctionDeclaration(int)
{
    return wbStandaloneFunctionDeclaration(this, wbSTANDALONE_MENU);
}

wxString wbStandaloneMenuProxy::GenerateResourceFunctionDefinition(int flags)
{
    wxString code;
    if (!(flags & 1))
    {
        // A static function has no members: every menu is a local.
        GenerateMenuCode(code, true);
        code += wxT("\treturn ") + GetCodeVariable() + wxT(";\n");
    }
    return wbStandaloneFunctionDefinition(this, wbSTANDALONE_MENU, flags, code);
}

wxString wbStandaloneMenuProxy::GetHeaderFilename(bool relative)
{
    return wbGetResourceHeaderFilename(this, !relative);
}

wxString wbStandaloneMenuProxy::GetImplementationFilename(bool relative)
{
    return wbGetResourceImplementationFilename(this, !relative);
}

wxString wbStandaloneMenuProxy::GetResourceHeaderFilename()
{
    return wbGetResourceHeaderFilename(this, true);
}

wxString wbStandaloneMenuProxy::GetResourceImplementationFilename()
{
    return wbGetResourceImplementationFilename(this, true);
}

wxString wbStandaloneMenuProxy::GetResourceFunctionName()
{
    return wbStandaloneResourceFunctionName(this);
}
