// The Element menu of the main menu bar and the main tool bar's popup of
// top-level elements: what they hold, where the menu goes, and the states
// of the commands they carry.
#include "app/dialogmodule.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <utility>

#include "app/appmenuids.h"
#include "app/commands/elementcommands.h"
#include "base/ui/menuaccelerators.h"
#include "framework/commandids.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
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

const ElementMenuRow kStaticControls[] = {
    {1312, wxTRANSLATE("Add wxStaticText"), "Ctrl+Alt+A", wxTRANSLATE("Adds a wxStaticText.")},
    {1313, wxTRANSLATE("Add wxStaticBitmap"), "Ctrl+Alt+Q", wxTRANSLATE("Adds a wxStaticBitmap.")},
    {1314, wxTRANSLATE("Add wxStaticBox"), "Ctrl+Alt+K", wxTRANSLATE("Adds a wxStaticBox.")},
    {1315, wxTRANSLATE("Add wxStaticLine (horizontal)"), "Ctrl+Alt+I", wxTRANSLATE("Adds a horizontal wxStaticLine.")},
    {1316, wxTRANSLATE("Add wxStaticLine (vertical)"), "Ctrl+Alt+J", wxTRANSLATE("Adds a vertical wxStaticLine.")},
    {1320, wxTRANSLATE("Add wxGauge"), "Ctrl+Alt+G", wxTRANSLATE("Adds a wxGauge.")},
    {1708, wxTRANSLATE("Add wxAnimationCtrl"), "", wxTRANSLATE("Adds a wxAnimationCtrl.")},
};

const ElementMenuRow kButtons[] = {
    {1300, wxTRANSLATE("Add wxButton"), "Ctrl+Alt+B", wxTRANSLATE("Adds a wxButton.")},
    {1301, wxTRANSLATE("Add wxBitmapButton"), "Ctrl+Alt+P", wxTRANSLATE("Adds a wxBitmapButton.")},
    {1337, wxTRANSLATE("Add wxToggleButton"), "", wxTRANSLATE("Adds a wxToggleButton.")},
    {1307, wxTRANSLATE("Add wxSpinButton"), "Ctrl+Alt+N", wxTRANSLATE("Adds a wxSpinButton")},
    {1317, wxTRANSLATE("Add wxRadioButton"), "Ctrl+Alt+R", wxTRANSLATE("Adds a wxRadioButton.")},
    {1319, wxTRANSLATE("Add wxCheckBox"), "Ctrl+Alt+C", wxTRANSLATE("Adds a wxCheckBox.")},
    {1329, wxTRANSLATE("Add wxContextHelpButton"), "", wxTRANSLATE("Adds a wxContextHelpButton.")},
    wbELEMENT_SEPARATOR,
    {1326, wxTRANSLATE("Add Spacer"), "Ctrl+Alt+Space", wxTRANSLATE("Adds a spacer.")},
};

const ElementMenuRow kLists[] = {
    {1304, wxTRANSLATE("Add wxListBox"), "Ctrl+Alt+L", wxTRANSLATE("Adds a wxListBox.")},
    {1302, wxTRANSLATE("Add wxComboBox"), "Ctrl+Alt+Y", wxTRANSLATE("Adds a wxComboBox.")},
    {1303, wxTRANSLATE("Add wxChoice"), "Ctrl+Alt+U", wxTRANSLATE("Adds a wxChoice.")},
    {1328, wxTRANSLATE("Add wxCheckListBox"), "", wxTRANSLATE("Adds a wxCheckListBox.")},
    {1305, wxTRANSLATE("Add wxListCtrl"), "", wxTRANSLATE("Adds a wxListCtrl.")},
    {1318, wxTRANSLATE("Add wxRadioBox"), "Ctrl+Alt+O", wxTRANSLATE("Adds a wxRadioBox.")},
    {1710, wxTRANSLATE("Add wxComboCtrl"), "", wxTRANSLATE("Adds a wxComboCtrl.")},
    {1711, wxTRANSLATE("Add wxOwnerDrawnComboBox"), "", wxTRANSLATE("Adds a wxOwnerDrawnComboBox.")},
    {1712, wxTRANSLATE("Add wxBitmapComboBox"), "", wxTRANSLATE("Adds a wxBitmapComboBox.")},
    {1706, wxTRANSLATE("Add wxHtmlListBox"), "", wxTRANSLATE("Adds a wxHtmlListBox.")},
    {1707, wxTRANSLATE("Add wxSimpleHtmlListBox"), "", wxTRANSLATE("Adds a wxSimpleHtmlListBox.")},
};

const ElementMenuRow kText[] = {
    {1310, wxTRANSLATE("Add wxTextCtrl (single-line)"), "Ctrl+Alt+T", wxTRANSLATE("Adds a single-line wxTextCtrl.")},
    {1311, wxTRANSLATE("Add wxTextCtrl (multiline)"), "Ctrl+Alt+M", wxTRANSLATE("Adds a multiline wxTextCtrl.")},
    {1704, wxTRANSLATE("Add wxRichTextCtrl"), "", wxTRANSLATE("Adds a wxRichTextCtrl.")},
    {1718, wxTRANSLATE("Add wxSearchCtrl"), "", wxTRANSLATE("Adds a wxSearchCtrl.")},
};

const ElementMenuRow kRange[] = {
    {1331, wxTRANSLATE("Add wxScrollBar"), "", wxTRANSLATE("Adds a wxScrollBar.")},
    {1308, wxTRANSLATE("Add wxSpinCtrl"), "Ctrl+Alt+S", wxTRANSLATE("Adds a wxSpinCtrl.")},
    {1321, wxTRANSLATE("Add wxSlider"), "Ctrl+Alt+E", wxTRANSLATE("Adds a wxSlider.")},
};

const ElementMenuRow kPickers[] = {
    {1342, wxTRANSLATE("Add wxDatePickerCtrl"), "", wxTRANSLATE("Adds a wxDatePickerCtrl.")},
    {1700, wxTRANSLATE("Add wxColourPickerCtrl"), "", wxTRANSLATE("Adds a wxColourPickerCtrl.")},
    {1701, wxTRANSLATE("Add wxFontPickerCtrl"), "", wxTRANSLATE("Adds a wxFontPickerCtrl.")},
    {1702, wxTRANSLATE("Add wxFilePickerCtrl"), "", wxTRANSLATE("Adds a wxFilePickerCtrl.")},
    {1703, wxTRANSLATE("Add wxDirPickerCtrl"), "", wxTRANSLATE("Adds a wxDirPickerCtrl.")},
};

const ElementMenuRow kBooks[] = {
    {1309, wxTRANSLATE("Add wxNotebook"), "", wxTRANSLATE("Adds a wxNotebook.")},
    {1351, wxTRANSLATE("Add wxAuiNotebook"), "", wxTRANSLATE("Adds a wxAuiNotebook.")},
    {1343, wxTRANSLATE("Add wxListbook"), "", wxTRANSLATE("Adds a wxListbook.")},
    {1348, wxTRANSLATE("Add wxChoicebook"), "", wxTRANSLATE("Adds a wxChoicebook.")},
    {1349, wxTRANSLATE("Add wxTreebook"), "", wxTRANSLATE("Adds a wxTreebook.")},
    {1705, wxTRANSLATE("Add wxToolbook"), "", wxTRANSLATE("Adds a wxToolbook.")},
};

const ElementMenuRow kContainers[] = {
    {1322, wxTRANSLATE("Add wxPanel"), "Ctrl+Alt+Z", wxTRANSLATE("Adds a wxPanel.")},
    {1324, wxTRANSLATE("Add wxScrolledWindow"), "", wxTRANSLATE("Adds a wxScrolledWindow.")},
    {1325, wxTRANSLATE("Add wxSplitterWindow"), "", wxTRANSLATE("Adds a wxSplitterWindow.")},
    {1341, wxTRANSLATE("Add wxSashWindow"), "", wxTRANSLATE("Adds a wxSashWindow.")},
    {1347, wxTRANSLATE("Add wxSashLayoutWindow"), "", wxTRANSLATE("Adds a wxSashLayoutWindow.")},
    {1335, wxTRANSLATE("Add wxWizardPage"), "", wxTRANSLATE("Adds a wxWizardPage.")},
    {1602, wxTRANSLATE("Add wxStatusBar"), "", wxTRANSLATE("Adds a wxStatusBar.")},
    {1709, wxTRANSLATE("Add wxCollapsiblePane"), "", wxTRANSLATE("Adds a wxCollapsiblePane.")},
};

const ElementMenuRow kAdvanced[] = {
    {1327, wxTRANSLATE("Add Foreign Window"), "Ctrl+Alt+F", wxTRANSLATE("Adds a foreign window.")},
    {1306, wxTRANSLATE("Add wxTreeCtrl"), "", wxTRANSLATE("Adds a wxTreeCtrl.")},
    {1332, wxTRANSLATE("Add wxDirCtrl"), "", wxTRANSLATE("Adds a wxDirCtrl.")},
    {1333, wxTRANSLATE("Add wxCalendarCtrl"), "", wxTRANSLATE("Adds a wxCalendarCtrl.")},
    {1323, wxTRANSLATE("Add wxGrid"), "", wxTRANSLATE("Adds a wxGrid.")},
    {1330, wxTRANSLATE("Add wxHtmlWindow"), "", wxTRANSLATE("Adds a wxHtmlWindow.")},
    {1350, wxTRANSLATE("Add wxGLCanvas"), "", wxTRANSLATE("Adds a wxGLCanvas.")},
    {1713, wxTRANSLATE("Add wxHyperlinkCtrl"), "", wxTRANSLATE("Adds a wxHyperlinkCtrl.")},
    {1344, wxTRANSLATE("Add wxMediaCtrl"), "", wxTRANSLATE("Adds a wxMediaCtrl")},
};

const ElementMenuRow kSizers[] = {
    {1359, wxTRANSLATE("Add wxBoxSizer (horizontal)"), "Ctrl+Alt+H", wxTRANSLATE("Adds a horizontal wxBoxSizer.")},
    {1360, wxTRANSLATE("Add wxBoxSizer (vertical)"), "Ctrl+Alt+V", wxTRANSLATE("Adds a vertical wxBoxSizer.")},
    {1361, wxTRANSLATE("Add wxStaticBoxSizer (horizontal)"), "", wxTRANSLATE("Adds a horizontal wxStaticBoxSizer.")},
    {1362, wxTRANSLATE("Add wxStaticBoxSizer (vertical)"), "", wxTRANSLATE("Adds a vertical wxStaticBoxSizer.")},
    {1363, wxTRANSLATE("Add wxGridSizer"), "", wxTRANSLATE("Adds a wxGridSizer.")},
    {1364, wxTRANSLATE("Add wxFlexGridSizer"), "", wxTRANSLATE("Adds a wxFlexGridSizer.")},
    {1366, wxTRANSLATE("Add wxGridBagSizer"), "", ""},
    {1346, wxTRANSLATE("Add wxStdDialogButtonSizer"), "", wxTRANSLATE("Adds a wxStdDialogButtonSizer.")},
};

const ElementMenuRow kMenubar[] = {
    {1601, wxTRANSLATE("Add wxMenuBar"), "", ""},
    wbELEMENT_SEPARATOR,
    {1620, wxTRANSLATE("Add menu"), "", ""},
    {1621, wxTRANSLATE("Add menu item"), "", ""},
    {1622, wxTRANSLATE("Add submenu"), "", ""},
    wbELEMENT_SEPARATOR,
    {1623, wxTRANSLATE("Add separator"), "", ""},
};

const ElementMenuRow kToolbar[] = {
    {1600, wxTRANSLATE("Add wxToolBar"), "", ""},
    {1603, wxTRANSLATE("Add wxAuiToolBar"), "", ""},
    wbELEMENT_SEPARATOR,
    {1610, wxTRANSLATE("Add button tool"), "", ""},
    {1613, wxTRANSLATE("Add wxChoice tool"), "", ""},
    {1614, wxTRANSLATE("Add wxComboBox tool"), "", ""},
    {1615, wxTRANSLATE("Add wxTextCtrl tool"), "", ""},
    {1616, wxTRANSLATE("Add wxSpinCtrl tool"), "", ""},
    wbELEMENT_SEPARATOR,
    {1612, wxTRANSLATE("Add separator"), "", ""},
};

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

struct ElementSubmenu
{
    int id;
    const char* label;
    const ElementMenuRow* rows;
    size_t count;
};

#define wbSUBMENU(id, label, rows) {id, label, rows, WXSIZEOF(rows)}
const ElementSubmenu kCategories[] = {
    wbSUBMENU(1377, wxTRANSLATE("Static Controls"), kStaticControls),
    wbSUBMENU(1393, wxTRANSLATE("Buttons"), kButtons),
    wbSUBMENU(1395, wxTRANSLATE("Lists"), kLists),
    wbSUBMENU(1394, wxTRANSLATE("Text"), kText),
    wbSUBMENU(1396, wxTRANSLATE("Range"), kRange),
    wbSUBMENU(1380, wxTRANSLATE("Pickers"), kPickers),
    wbSUBMENU(1381, wxTRANSLATE("Books"), kBooks),
    wbSUBMENU(1378, wxTRANSLATE("Containers"), kContainers),
    wbSUBMENU(1382, wxTRANSLATE("Advanced"), kAdvanced),
    wbSUBMENU(1376, wxTRANSLATE("Sizers"), kSizers),
};
const ElementSubmenu kBars[] = {
    wbSUBMENU(1624, wxTRANSLATE("Menubar"), kMenubar),
    wbSUBMENU(1617, wxTRANSLATE("Toolbar"), kToolbar),
};
#undef wbSUBMENU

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

template <size_t N>
void AppendSubmenus(wxMenu* menu, const ElementSubmenu (&submenus)[N])
{
    for (const ElementSubmenu& submenu : submenus)
    {
        auto* items = new wxMenu;
        AppendRows(items, submenu.rows, submenu.count);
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

void wbDialogModule::OnShowAddTopLevelMenu(wxCommandEvent&)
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

void wbDialogModule::OnUpdateCanCreateDocument(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    event.Enable(manager && manager->CanCreateDocument());
}

void wbDialogModule::OnUpdateAddChildElement(wxUpdateUIEvent& event)
{
    auto* document = wxDynamicCast(Selection(2), wbDialogDocument);
    wbProxy* element = document ? document->GetElement() : nullptr;
    event.Enable(element && (element->IsContainer() ||
                             (element->GetParent() && element->GetParent()->IsContainer())));
}

void wbDialogModule::BindElementMenuCommands()
{
    // New top-level documents; the element kinds' own commands are bound
    // with the other element commands.
    const int newDocumentIds[] = {wbKIND_DIALOG,          wbKIND_PANEL,      wbKIND_WIZARD,
                                  wbKIND_FRAME,           wbKIND_PROPERTY_SHEET, wbKIND_TOP_LEVEL_CLASS,
                                  wbKIND_MENU,            wbKIND_MENU_BAR,   wbID_ADD_IMAGE,
                                  wbID_ADD_TEXT_DOCUMENT, wbID_ADD_FOLDER,   wbID_SHOW_ADD_TOP_LEVEL_MENU};
    for (int id : newDocumentIds)
        Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateCanCreateDocument, this, id);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateNeedsProject, this, wbKIND_APPLICATION);
    Bind(wxEVT_MENU, &wbDialogModule::OnAddImage, this, wbID_ADD_IMAGE);
    Bind(wxEVT_MENU, &wbDialogModule::OnAddTextDocument, this, wbID_ADD_TEXT_DOCUMENT);
    Bind(wxEVT_MENU, &wbDialogModule::OnAddFolder, this, wbID_ADD_FOLDER);
    Bind(wxEVT_MENU, &wbDialogModule::OnShowAddTopLevelMenu, this, wbID_SHOW_ADD_TOP_LEVEL_MENU);

    // Child elements of the palette's kinds.
    for (const auto& range : {std::make_pair(1300, 1333), std::make_pair(1335, 1335), std::make_pair(1337, 1337),
                              std::make_pair(1341, 1344), std::make_pair(1347, 1351), std::make_pair(1359, 1364),
                              std::make_pair(1366, 1366), std::make_pair(1700, 1713), std::make_pair(1718, 1718)})
        Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateAddChildElement, this, range.first, range.second);

    // Bars, menus, tools, status bars, the button sizer, custom controls.
    const std::pair<int, void (wbDialogModule::*)(wxCommandEvent&)> insertions[] = {
        {1346, &wbDialogModule::OnAddStdDialogButtonSizer}, {1600, &wbDialogModule::OnAddToolBar},
        {1601, &wbDialogModule::OnAddMenuBar},             {1602, &wbDialogModule::OnAddStatusBar},
        {1603, &wbDialogModule::OnAddAuiToolBar},          {1610, &wbDialogModule::OnAddButtonTool},
        {1612, &wbDialogModule::OnAddToolSeparator},       {1613, &wbDialogModule::OnAddChoiceTool},
        {1614, &wbDialogModule::OnAddComboBoxTool},        {1615, &wbDialogModule::OnAddTextCtrlTool},
        {1616, &wbDialogModule::OnAddSpinCtrlTool},        {1620, &wbDialogModule::OnAddMenu},
        {1621, &wbDialogModule::OnAddMenuItem},            {1622, &wbDialogModule::OnAddSubmenu},
        {1623, &wbDialogModule::OnAddMenuSeparator}};
    for (const auto& insertion : insertions)
    {
        Bind(wxEVT_MENU, insertion.second, this, insertion.first);
        Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateInsertionCommand, this, insertion.first);
    }
    Bind(wxEVT_MENU, &wbDialogModule::OnAddCustomControl, this, wbCUSTOM_CONTROL_FIRST_ID,
         wbCUSTOM_CONTROL_FIRST_ID + 200);

    // How the selected element sits in its parent sizer.
    Bind(wxEVT_MENU, &wbDialogModule::OnSetAlignment, this, wbID_ALIGN_LEFT, wbID_EXPAND_HORIZONTALLY);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateAlignment, this, wbID_ALIGN_LEFT, wbID_EXPAND_HORIZONTALLY);
    Bind(wxEVT_MENU, &wbDialogModule::OnToggleBorder, this, wbID_LEFT_BORDER, wbID_BOTTOM_BORDER);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateBorder, this, wbID_LEFT_BORDER, wbID_BOTTOM_BORDER);
    Bind(wxEVT_MENU, &wbDialogModule::OnToggleStretchFactor, this, wbID_TOGGLE_STRETCH_FACTOR);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateStretchFactor, this, wbID_TOGGLE_STRETCH_FACTOR);

    // Documents.
    Bind(wxEVT_MENU, &wbDialogModule::OnNewDocument, this, pmID_NEW_DOCUMENT);
    Bind(wxEVT_MENU, &wbDialogModule::OnDeleteDocument, this, pmID_DELETE_DOCUMENT);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateDeleteDocument, this, pmID_DELETE_DOCUMENT);
    Bind(wxEVT_MENU, &wbDialogModule::OnRefreshWindow, this, wbID_REFRESH_WINDOW);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateRefreshWindow, this, wbID_REFRESH_WINDOW);
    Bind(wxEVT_MENU, &wbDialogModule::OnChooseAndAddElement, this, wbID_ADD_ELEMENT);
    Bind(wxEVT_MENU, &wbDialogModule::OnDescribeElement, this, wbID_DESCRIBE_ELEMENT);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateDescribeElement, this, wbID_DESCRIBE_ELEMENT);
}
