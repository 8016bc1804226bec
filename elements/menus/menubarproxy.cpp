#include "elements/menus/menubarproxy.h"

#include <wx/intl.h>
#include <wx/menu.h>

#include "base/text/markup.h"
#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuBarProxy, wbWindowProxy);

wbMenuBarProxy::wbMenuBarProxy()
{
    m_name = wxT("wxMenuBar");
}

void wbMenuBarProxy::DefineProperties(wbProxy*)
{
    AddProperty(_("The menubar identifier name, only used for XRC generation."),
                wxVariant(wxT("ID_MENUBAR"), wbPROP_ID_NAME), wxT("identifier"));
    DefinePlatformProperty();
}

void wbMenuBarProxy::Detach(bool destroyLive)
{
    // The emulator holds the bar it made: it must let go of it, not find it
    // destroyed behind its back.
    if (destroyLive)
        DestroyLiveWindow();
    wbWindowProxy::Detach(false);
}

bool wbMenuBarProxy::CreateLiveWindow(bool)
{
    if (m_liveWindow)
        return true;
    // The frame's emulator shows the bar; a test run's real frame gets its
    // menus from the preview menus, which it builds itself.
    wxWindow* parent = GetParentWindow(false);
    if (auto* frame = wxDynamicCast(parent, wbPreviewFrame))
    {
        // The frame lets go of a bar it is given a new one for.
        wxMenuBar* previous = frame->GetMenuBar();
        frame->SetMenuBar(frame->CreateMenuBar(this));
        delete previous;
        ApplyAllProperties(false);
        return true;
    }
    if (auto* emulator = wxDynamicCast(parent, wbFrameEmulator))
    {
        wbMenuBar* bar = emulator->CreateMenuBar(this);
        if (bar && bar->GetMenuBarElement() == this)
        {
            SetLiveWindow(bar);
            ApplyAllProperties(false);
            return true;
        }
    }
    ApplyAllProperties(false);
    return true;
}

bool wbMenuBarProxy::DestroyLiveWindow()
{
    auto* emulator = wxDynamicCast(GetParentWindow(false), wbFrameEmulator);
    if (emulator && emulator->GetMenuBar() && emulator->GetMenuBar() == m_liveWindow)
        emulator->DeleteMenuBar();
    m_liveWindow = nullptr;
    return true;
}

wxString wbMenuBarProxy::GetDescription()
{
    wxString text = wxT("wxMenuBar");
    EscapeMarkup(text, true);
    return text;
}

std::vector<wbElementKind> wbMenuBarProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_FRAME_MENU_BAR, "Menubar", 10, "wxMenuBar")
            .MenuPlace(wbELEMENT_SUBMENU_MENUBAR, 10)
            .Insertion(wbMenuBarInsertion())
            .ReadsXRC("wxMenuBar", &ReadXRCTags)
            .Description(wxTRANSLATE("A menubar for a frame.")),
    };
}

void wbMenuBarProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadMenuBar(element, node);
}
