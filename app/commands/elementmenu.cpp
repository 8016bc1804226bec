// The Element menu of the main menu bar and the main tool bar's popup of
// top-level elements: what they hold, where the menu goes, and the states
// of the commands they carry.
#include "app/dialogmodule.h"
#include "app/currentmanager.h"
#include "app/commands/elementcommandmodule.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/utils.h>

#include <algorithm>
#include <vector>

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
// One of the Element menu's own rows that no element kind makes: the
// document and test commands. Its rank places it among the rows of the
// kinds that take a place in the top rows; label and help are translated
// when the menu is made, the accelerator is not. The popup of top-level
// elements shows the rows marked for it.
struct ElementMenuRow
{
    int rank;
    bool separatorBefore;
    int id;
    const char* label;
    const char* accelerator;
    const char* help;
    bool inPopup;
};

const ElementMenuRow kOwnRows[] = {
    {90, false, wbID_ADD_IMAGE, wxTRANSLATE("Add &Image"), "", wxTRANSLATE("Adds an image."), true},
    {100, false, wbID_ADD_TEXT_DOCUMENT, wxTRANSLATE("Add &Text Document"), "", wxTRANSLATE("Adds a text document."), true},
    {110, false, wbID_ADD_FOLDER, wxTRANSLATE("Add &Folder"), "", wxTRANSLATE("Adds a folder."), true},
    {140, true, wbID_ADD_SOURCE_FILES, wxTRANSLATE("Add &Source Files"), "", wxTRANSLATE("Adds a source file."), true},
    {160, true, wbID_TEST_WINDOW, wxTRANSLATE("&Test Window"), "F5", wxTRANSLATE("Tests the window."), false},
    {170, false, wbID_TEST_WITH_XRC, wxTRANSLATE("Test &XRC Window"), "F6", wxTRANSLATE("Tests the window using XRC."), false},
    {180, false, wbID_REFRESH_WINDOW, wxTRANSLATE("&Refresh Window"), "F7", wxTRANSLATE("Refreshes the selected window."), false},
    {190, false, wbID_REGENERATE_ALL, wxTRANSLATE("Re&generate All"), "", wxTRANSLATE("Regenerates code for whole project."), false},
};

// A top row as the menu or the popup shows it, translated.
struct TopRow
{
    int rank;
    bool separatorBefore;
    int id;
    wxString menuLabel;
    wxString popupLabel;
    wxString help;
    bool inPopup;
};

// The kinds' top rows and the menu's own, in rank order (a kind before a
// row of its own rank).
std::vector<TopRow> TopRows()
{
    std::vector<TopRow> rows;
    for (const wbElementKind* kind : wbGetSubmenuKinds(wbELEMENT_MENU_TOP_ROWS))
    {
        const wxString label = wbGetElementMenuLabel(*kind);
        const wbKindMenuEntry& entry = kind->GetMenuEntry();
        rows.push_back({entry.rank, entry.separatorBefore, kind->GetId(), MakeMenuLabel(label, kind->GetAccelerator()),
                        *entry.popupLabel ? wxGetTranslation(entry.popupLabel) : label,
                        *entry.help ? wxGetTranslation(entry.help) : wxString(), true});
    }
    for (const ElementMenuRow& row : kOwnRows)
        rows.push_back({row.rank, row.separatorBefore, row.id,
                        MakeMenuLabel(wxGetTranslation(row.label), row.accelerator), wxGetTranslation(row.label),
                        wxGetTranslation(row.help), row.inPopup});
    std::stable_sort(rows.begin(), rows.end(), [](const TopRow& a, const TopRow& b) { return a.rank < b.rank; });
    return rows;
}

// The top rows into the Element menu, or (popup) those of the popup of
// top-level elements, without help.
void AppendTopRows(wxMenu* menu, bool popup)
{
    for (const TopRow& row : TopRows())
    {
        if (popup && !row.inPopup)
            continue;
        if (row.separatorBefore && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        if (popup)
            menu->Append(row.id, row.popupLabel);
        else
            menu->Append(row.id, row.menuLabel, row.help);
    }
}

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

void AppendKindRows(wxMenu* menu, wbElementSubmenu submenu)
{
    for (const wbElementKind* kind : wbGetSubmenuKinds(submenu))
    {
        if (kind->GetMenuEntry().separatorBefore && menu->GetMenuItemCount() > 0)
            menu->AppendSeparator();
        menu->Append(kind->GetId(), MakeMenuLabel(wbGetElementMenuLabel(*kind), kind->GetAccelerator()),
                     *kind->GetMenuEntry().help ? wxGetTranslation(kind->GetMenuEntry().help) : wxString());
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

}  // namespace

wxString wbGetElementMenuLabel(const wbElementKind& kind)
{
    if (*kind.GetMenuEntry().label)
        return wxGetTranslation(kind.GetMenuEntry().label);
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
    AppendTopRows(menu, false);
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
        AppendTopRows(m_addTopLevelMenu.get(), true);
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
    auto* document = wxDynamicCast(pmGetManagerSelection(2), wbDialogDocument);
    wbProxy* element = document ? document->GetElement() : nullptr;
    event.Enable(element && (element->IsContainer() ||
                             (element->GetParent() && element->GetParent()->IsContainer())));
}

void wbElementCommandModule::BindElementMenuCommands()
{
    // New top-level documents go beside the tree's selection; the
    // application class goes into the project's windows folder and needs
    // the project only. The element kinds' own commands are bound with the
    // other element commands.
    auto needsProject = [](wxUpdateUIEvent& event) {
        pmProjectManager* manager = pmGetProjectManager();
        event.Enable(manager && manager->GetCurrentProject());
    };
    for (const wbElementKind* kind : wbGetSubmenuKinds(wbELEMENT_MENU_TOP_ROWS))
    {
        if (kind->GetId() == wbKIND_APPLICATION)
            Bind(wxEVT_UPDATE_UI, needsProject, kind->GetId());
        else
            Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateCanCreateDocument, this, kind->GetId());
    }
    for (int id : {wbID_ADD_IMAGE, wbID_ADD_TEXT_DOCUMENT, wbID_ADD_FOLDER, wbID_SHOW_ADD_TOP_LEVEL_MENU})
        Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateCanCreateDocument, this, id);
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
         wbCUSTOM_CONTROL_LAST_ID);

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
