#include "elements/menus/standalonemenubarproxy.h"

#include <wx/intl.h>

#include "codegen/resourcefunctions.h"
#include "elements/menus/menusupport.h"
#include "elements/menus/standalonemenusupport.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneMenuBarProxy, wbMenuBarProxy);

wbStandaloneMenuBarProxy::wbStandaloneMenuBarProxy()
{
    m_name = wxT("wxMenuBar");
}

void wbStandaloneMenuBarProxy::OnDocumentAttached()
{
    wbAttachStandaloneMenuDocument(this);
}

void wbStandaloneMenuBarProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menubar identifier name, only used for XRC generation."),
                wxVariant(wxT("ID_MENUBAR"), wbPROP_ID_NAME), wxT("identifier"));
    AddProperty(_("The resource function name. Call this static function to create the menubar."),
                wxVariant(wxT("CreateMenuBar"), wxT("Resource function")), wxT("multiline"));
    DefinePlatformProperty();
}

void wbStandaloneMenuBarProxy::Detach(bool destroyLive)
{
    // The surface's menu bar window would otherwise go on drawing an
    // element that is gone.
    if (destroyLive)
        DestroyLiveWindow();
    DetachMenuEntry(this);
}

bool wbStandaloneMenuBarProxy::CreateLiveWindow(bool)
{
    return wbCreateStandaloneMenuWindow(this, wbSTANDALONE_MENU_BAR);
}

bool wbStandaloneMenuBarProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    return wxDynamicCast(GetDocument(), wbDialogDocument) != nullptr;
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

bool wbStandaloneMenuBarProxy::GenerateSourceFile(wxString& text, int)
{
    bool written = false;
    text = wbGenerateResourceImplementation(this, &written);
    return written;
}

bool wbStandaloneMenuBarProxy::GenerateHeaderFile(wxString& text, int)
{
    bool written = false;
    text = wbGenerateResourceHeader(this, &written);
    return written;
}

wxString wbStandaloneMenuBarProxy::GenerateResourceFunctionDeclaration(int)
{
    return wbStandaloneFunctionDeclaration(this, wbSTANDALONE_MENU_BAR);
}

wxString wbStandaloneMenuBarProxy::GenerateResourceFunctionDefinition(int flags)
{
    wxString code;
    if (!(flags & 1))
    {
        // A static function has no members: every menu is a local.
        GenerateMenuBarCode(code, true);
        code += wxT("\treturn menuBar;\n");
    }
    return wbStandaloneFunctionDefinition(this, wbSTANDALONE_MENU_BAR, flags, code);
}

wxString wbStandaloneMenuBarProxy::GetHeaderFilename(bool relative)
{
    return wbGetResourceHeaderFilename(this, !relative);
}

wxString wbStandaloneMenuBarProxy::GetImplementationFilename(bool relative)
{
    return wbGetResourceImplementationFilename(this, !relative);
}

wxString wbStandaloneMenuBarProxy::GetResourceHeaderFilename()
{
    return wbGetResourceHeaderFilename(this, true);
}

wxString wbStandaloneMenuBarProxy::GetResourceImplementationFilename()
{
    return wbGetResourceImplementationFilename(this, true);
}

wxString wbStandaloneMenuBarProxy::GetResourceFunctionName()
{
    return wbStandaloneResourceFunctionName(this);
}
