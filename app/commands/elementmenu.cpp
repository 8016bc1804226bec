// The Element menu of the main menu bar and the main tool bar's popup of
// top-level elements: what they hold, where the menu goes, and the states
// of the commands they carry.
#include "app/dialogmodule.h"
#include "app/commands/elementcommandmodule.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include "app/appmenuids.h"
#include "app/commands/elementcommands.h"
#include "base/ui/menuaccelerators.h"
#include "framework/commandids.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "model/proxy.h"
#include "toolkit/toolkit.h"

namespace
{
// One row of a menu: a separator when the id is wxID_SEPARATOR. Label and
// help are translated when the menu is made; the accelerator is not.
struct ElementMenuRow
{
    int id;
    const char* label;
    const char* accelerator;
    const char* help;
};

#define wbELEMENT_SEPARATOR {wxID_SEPARATOR, "", "", ""}

// The Element menu's own items, before its submenus.
const ElementMenuRow kElementMenu[] = {
    {wbKIND_DIALOG, wxTRANSLATE("Add &Dialog"), "", wxTRANSLATE("Adds a top-level wxDialog.")},
    {wbKIND_PANEL, wxTRANSLATE("Add Top-Level &Panel"), "", wxTRANSLATE("Adds a top-level wxPanel.")},
    {wbKIND_WIZARD, wxTRANSLATE("Add &Wizard"), "", wxTRANSLATE("Adds a wxWizard.")},
    {wbKIND_FRAME, wxTRANSLATE("Add &Frame"), "", wxTRANSLATE("Adds a wxFrame.")},
    {wbKIND_PROPERTY_SHEET, wxTRANSLATE("Add P&roperty Sheet Dialog"), "", wxTRANSLATE("Adds a wxPropertySheetDialog.")},
    {wbKIND_TOP_LEVEL_CLASS, wxTRANSLATE("Add W&indow at Top Level"), "", wxTRANSLATE("Adds an arbitrary window class as a top-level element.")},
    {wbKIND_MENU, wxTRANSLATE("Add &Menu"), "", wxTRANSLATE("Adds a standalone wxMenu.")},
    {wbKIND_MENU_BAR, wxTRANSLATE("Add &Menubar"), "", wxTRANSLATE("Adds a standalone wxMenuBar.")},
    {wbID_ADD_IMAGE, wxTRANSLATE("Add &Image"), "", wxTRANSLATE("Adds an image.")},
    {wbID_ADD_TEXT_DOCUMENT, wxTRANSLATE("Add &Text Document"), "", wxTRANSLATE("Adds a text document.")},
    {wbID_ADD_FOLDER, wxTRANSLATE("Add &Folder"), "", wxTRANSLATE("Adds a folder.")},
    wbELEMENT_SEPARATOR,
    {wbKIND_APPLICATION, wxTRANSLATE("Add &Application Class"), "", wxTRANSLATE("Adds an application class.")},
    wbELEMENT_SEPARATOR,
    {wbID_ADD_SOURCE_FILES, wxTRANSLATE("Add &Source Files"), "", wxTRANSLATE("Adds a source file.")},
    wbELEMENT_SEPARATOR,
    {wbID_TEST_WINDOW, wxTRANSLATE("&Test Window"), "F5", wxTRANSLATE("Tests the window.")},
    {wbID_TEST_WITH_XRC, wxTRANSLATE("Test &XRC Window"), "F6", wxTRANSLATE("Tests the window using XRC.")},
    {wbID_REFRESH_WINDOW, wxTRANSLATE("&Refresh Window"), "F7", wxTRANSLATE("Refreshes the selected window.")},
    {wbID_REGENERATE_ALL, wxTRANSLATE("Re&generate All"), "", wxTRANSLATE("Regenerates code for whole project.")},
};

#undef wbELEMENT_SEPARATOR

// The submenus in their order; the kinds that declare a place in one
// make its rows.
struct ElementSubmenu
{
    wbElementSubmenu id;
    const char* label;
};

const ElementSubmenu kCategories[] = {
    {wbELEMENT_SUBMENU_STATIC, wxTRANSLATE("Static Controls")},
    {wbELEMENT_SUBMENU_BUTTONS, wxTRANSLATE("Buttons")},
    {wbELEMENT_SUBMENU_LISTS, wxTRANSLATE("Lists")},
    {wbELEMENT_SUBMENU_TEXT, wxTRANSLATE("Text")},
    {wbELEMENT_SUBMENU_RANGE, wxTRANSLATE("Range")},
    {wbELEMENT_SUBMENU_PICKERS, wxTRANSLATE("Pickers")},
    {wbELEMENT_SUBMENU_BOOKS, wxTRANSLATE("Books")},
    {wbELEMENT_SUBMENU_CONTAINERS, wxTRANSLATE("Containers")},
    {wbELEMENT_SUBMENU_ADVANCED, wxTRANSLATE("Advanced")},
    {wbELEMENT_SUBMENU_SIZERS, wxTRANSLATE("Sizers")},
};
const ElementSubmenu kBars[] = {
    {wbELEMENT_SUBMENU_MENUBAR, wxTRANSLATE("Menubar")},
    {wbELEMENT_SUBMENU_TOOLBAR, wxTRANSLATE("Toolbar")},
};

void AppendRows(wxMenu* menu, const ElementMenuRow* rows, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const ElementMenuRow& row = rows[i];
        if (row.id == wxID_SEPARATOR)
            menu->AppendSeparator();
        else
            menu->Append(row.id, MakeMenuLabel(wxGetTranslation(row.label), row.accelerator),
                         *row.help ? wxGetTranslation(row.help) : wxString());
    }
}

void AppendKindRows(wxMenu* menu, wbElementSubmenu submenu)
{
    for (const wbElementKind* kind : wbGetSubmenuKinds(submenu))
    {
        if (kind->HasMenuSeparatorBefore() && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        menu->Append(kind->GetId(), MakeMenuLabel(wbGetElementMenuLabel(*kind), kind->GetAccelerator()),
                     *kind->GetMenuHelp() ? wxGetTranslation(kind->GetMenuHelp()) : wxString());
    }
}

template <size_t N>
void AppendSubmenus(wxMenu* menu, const ElementSubmenu (&submenus)[N])
{
    for (const ElementSubmenu& submenu : submenus)
    {
        auto* items = new wxMenu;
        AppendKindRows(items, submenu.id);
        menu->Append(submenu.id, wxGetTranslation(submenu.label), items);
    }
}

wbPopupMenuShower& PopupShowerSlot()
{
    static wbPopupMenuShower shower;
    return shower;
}

pmDocument* Selection(int kind)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetSelectedObject(kind) : nullptr;
}
}  // namespace

wxString wbGetElementMenuLabel(const wbElementKind& kind)
{
    if (*kind.GetMenuLabel())
        return wxGetTranslation(kind.GetMenuLabel());
    return wxString::Format(_("Add %s"), wxString::FromUTF8(kind.GetName()));
}

void wbSetPopupMenuShower(const wbPopupMenuShower& shower)
{
    PopupShowerSlot() = shower;
}

void wbShowPopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position)
{
    if (PopupShowerSlot())
        PopupShowerSlot()(window, menu, position);
    else if (window && menu)
        window->PopupMenu(menu, position);
}

bool wbDialogModule::AddMenus(wxMenuBar* menuBar, int)
{
    auto* menu = new wxMenu;
    AppendRows(menu, kElementMenu, WXSIZEOF(kElementMenu));
    menu->AppendSeparator();
    AppendSubmenus(menu, kCategories);
    menu->AppendSeparator();
    AppendSubmenus(menu, kBars);

    // FindMenu compares titles without their mnemonics.
    const int edit = menuBar->FindMenu(_("&Edit"));
    if (edit == wxNOT_FOUND)
        menuBar->Append(menu, _("E&lement"));
    else
        menuBar->Insert(size_t(edit) + 1, menu, _("E&lement"));
    return true;
}

void wbElementCommandModule::OnShowAddTopLevelMenu(wxCommandEvent&)
{
    if (!m_addTopLevelMenu)
    {
        m_addTopLevelMenu.reset(new wxMenu);
        wxMenu* menu = m_addTopLevelMenu.get();
        menu->Append(wbKIND_DIALOG, wxT("Add &Dialog"));
        menu->Append(wbKIND_PANEL, wxT("Add &Panel"));
        menu->Append(wbKIND_WIZARD, wxT("Add &Wizard"));
        menu->Append(wbKIND_FRAME, wxT("Add &Frame"));
        menu->Append(wbKIND_PROPERTY_SHEET, _("Add P&roperty Sheet Dialog"));
        menu->Append(wbKIND_TOP_LEVEL_CLASS, _("Add W&indow"));
        menu->Append(wbKIND_MENU, wxT("Add &Menu"));
        menu->Append(wbKIND_MENU_BAR, wxT("Add &Menubar"));
        menu->Append(wbID_ADD_IMAGE, wxT("Add &Image"));
        menu->Append(wbID_ADD_TEXT_DOCUMENT, wxT("Add &Text Document"));
        menu->Append(wbID_ADD_FOLDER, wxT("Add &Folder"));
        menu->AppendSeparator();
        menu->Append(wbKIND_APPLICATION, wxT("Add &Application Class"));
        menu->AppendSeparator();
        menu->Append(wbID_ADD_SOURCE_FILES, wxT("Add &Source Files"));
    }
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, pmFrame);
    wxWindow* client = frame ? frame->GetClientArea() : nullptr;
    if (!client)
        client = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (!client)
        return;
    wbShowPopupMenu(client, m_addTopLevelMenu.get(), client->ScreenToClient(wxGetMousePosition()));
}

void wbElementCommandModule::OnUpdateCanCreateDocument(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    event.Enable(manager && manager->CanCreateDocument());
}

void wbElementCommandModule::OnUpdateAddChildElement(wxUpdateUIEvent& event)
{
    auto* document = wxDynamicCast(Selection(2), wbDialogDocument);
    wbProxy* element = document ? document->GetElement() : nullptr;
    event.Enable(element && (element->IsContainer() ||
                             (element->GetParent() && element->GetParent()->IsContainer())));
}

void wbElementCommandModule::BindElementMenuCommands()
{
    // New top-level documents; the element kinds' own commands are bound
    // with the other element commands.
    const int newDocumentIds[] = {wbKIND_DIALOG,          wbKIND_PANEL,      wbKIND_WIZARD,
                                  wbKIND_FRAME,           wbKIND_PROPERTY_SHEET, wbKIND_TOP_LEVEL_CLASS,
                                  wbKIND_MENU,            wbKIND_MENU_BAR,   wbID_ADD_IMAGE,
                                  wbID_ADD_TEXT_DOCUMENT, wbID_ADD_FOLDER,   wbID_SHOW_ADD_TOP_LEVEL_MENU};
    for (int id : newDocumentIds)
        Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateCanCreateDocument, this, id);
    Bind(wxEVT_UPDATE_UI,
         [](wxUpdateUIEvent& event) {
             pmProjectManager* manager = pmGetProjectManager();
             event.Enable(manager && manager->GetCurrentProject());
         },
         wbKIND_APPLICATION);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnShowAddTopLevelMenu, this, wbID_SHOW_ADD_TOP_LEVEL_MENU);

    // Child elements of the kinds in the Element menu.
    for (int id : wbGetAddElementCommandIds())
        Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateAddChildElement, this, id);

    // Bars, menus, tools, status bars, the button sizer: the kinds with an
    // insertion command of their own; custom controls.
    for (const wbElementKind& kind : wbGetElementKinds())
        if (kind.HasInsertionCommand())
        {
            Bind(wxEVT_MENU, &wbElementCommandModule::OnInsertionCommand, this, kind.GetId());
            Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateInsertionCommand, this, kind.GetId());
        }
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddCustomControl, this, wbCUSTOM_CONTROL_FIRST_ID,
         wbCUSTOM_CONTROL_FIRST_ID + 200);

    // How the selected element sits in its parent sizer.
    Bind(wxEVT_MENU, &wbElementCommandModule::OnSetAlignment, this, wbID_ALIGN_LEFT, wbID_EXPAND_HORIZONTALLY);
    Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateAlignment, this, wbID_ALIGN_LEFT,
         wbID_EXPAND_HORIZONTALLY);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnToggleBorder, this, wbID_LEFT_BORDER, wbID_BOTTOM_BORDER);
    Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateBorder, this, wbID_LEFT_BORDER, wbID_BOTTOM_BORDER);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnToggleStretchFactor, this, wbID_TOGGLE_STRETCH_FACTOR);
    Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateStretchFactor, this, wbID_TOGGLE_STRETCH_FACTOR);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnChooseAndAddElement, this, wbID_ADD_ELEMENT);
}
