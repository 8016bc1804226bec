// The Element menu as the user reads it, the main tool bar's popup of
// top-level elements, and the insertion commands that put bars, menus,
// tools and custom controls into a design shown in its editor.
#include "app/designmodulefixture.h"

#include <wx/cmdproc.h>
#include <wx/menu.h>

#include "app/appmenuids.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/commands/elementcommands.h"
#include "custom/customcontrols.h"
#include "editor/dialogview.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/gaugeproxy.h"
#include "elements/window/gridbagsizerproxy.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "support/uisupport.h"
#include "toolkit/elementdescription.h"

// A kind no part of the program knows, declared by a class of the test's
// own as any element class declares its kinds.
class wbTestDialProxy : public wbGaugeProxy
{
public:
    // No MenuLabel is given, so the row's label comes from the name: "wxTestDial" becomes "Add
    // wxTestDial". With the accelerator after a tab, the row reads "Add wxTestDial\tCtrl+Alt+8",
    // which is what the palette test below expects. That test also wants the kind last in its
    // category and its row last in its submenu, so the places declared here matter to it.
    static std::vector<wbElementKind> GetCatalogueKinds()
    {
        return {
            wbElementKind(kId, "Static", 80, "wxTestDial")
                .MenuPlace(wbELEMENT_SUBMENU_STATIC, 80)
                .MenuHelp("Adds a dial.")
                .Accelerator("Ctrl+Alt+8")
                .Description("A dial of the test's own."),
        };
    }
    // Kinds are looked up by id, so this one must clash with no other command. It lies above the
    // ids in the expected menus, which end at 1718, and below 2000, where the custom controls'
    // commands begin.
    static constexpr int kId = 1890;

private:
    // Gives the class its own wxClassInfo, and with it the name under which
    // NewElementKind::TearDown unregisters it. Without the macro pair an instance would report its
    // base class.
    wxDECLARE_DYNAMIC_CLASS(wbTestDialProxy);
};
wxIMPLEMENT_DYNAMIC_CLASS(wbTestDialProxy, wbGaugeProxy);

// A top-level kind of the test's own: a design of its own, with its row
// among the Element menu's top rows.
class wbTestSheetProxy : public wbDialogProxy
{
public:
    // The place 85 puts the row between "Add &Menubar" and "Add &Image", and the test on the top
    // rows checks exactly these neighbours. Only one label is declared, so the menu and the tool
    // bar's popup both show "Add &Sheet".
    static std::vector<wbElementKind> GetCatalogueKinds()
    {
        return {
            wbElementKind(kId)
                .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 85)
                .MenuLabel("Add &Sheet")
                .MenuHelp("Adds a sheet.")
                .Parent(wbPARENT_NEW_DOCUMENT)
                .MakesNewDesign(),
        };
    }
    // Must differ from wbTestDialProxy::kId, since both kinds are registered at the same time.
    static constexpr int kId = 1891;

private:
    wxDECLARE_DYNAMIC_CLASS(wbTestSheetProxy);
};
wxIMPLEMENT_DYNAMIC_CLASS(wbTestSheetProxy, wbDialogProxy);

namespace
{
// One menu row reduced to what the tests compare. The label is the raw one: it keeps the "&" of
// the mnemonic and, after a tab, the accelerator, so a change to either makes a comparison fail.
struct Item
{
    int id;
    std::string label;
    std::string help;
    // EXPECT_EQ needs this for single rows and, through the vector's own comparison, for whole
    // menus, where the order of the rows counts too.
    bool operator==(const Item& other) const
    {
        return id == other.id && label == other.label && help == other.help;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Item.
// Without it a failed comparison would not print readable rows.
void PrintTo(const Item& item, std::ostream* os)
{
    *os << item.id << " \"" << item.label << "\" \"" << item.help << "\"";
}

// Stands for a separator wherever rows are compared. ItemsOf puts this same value in for each
// separator it meets, so only the position of a separator is tested, not a label or help it may
// carry.
const Item kSep = {wxID_SEPARATOR, "", ""};

// Reads one level only: a submenu appears as a single row with its own id, label and help, and its
// contents need a second call on GetSubMenu(). An empty menu gives an empty vector.
std::vector<Item> ItemsOf(wxMenu* menu)
{
    std::vector<Item> items;
    for (wxMenuItem* item : menu->GetMenuItems())
        items.push_back(item->IsSeparator() ? kSep
                                            : Item{item->GetId(), item->GetItemLabel().ToStdString(),
                                                   item->GetHelp().ToStdString()});
    return items;
}

// The Element menu and its submenus as the documentation lists them.
const std::vector<Item> kElementMenu = {
    {1387, "Add &Dialog", "Adds a top-level wxDialog."},
    {1390, "Add Top-Level &Panel", "Adds a top-level wxPanel."},
    {1334, "Add &Wizard", "Adds a wxWizard."},
    {1336, "Add &Frame", "Adds a wxFrame."},
    {1345, "Add P&roperty Sheet Dialog", "Adds a wxPropertySheetDialog."},
    {1352, "Add W&indow at Top Level", "Adds an arbitrary window class as a top-level element."},
    {1338, "Add &Menu", "Adds a standalone wxMenu."},
    {1339, "Add &Menubar", "Adds a standalone wxMenuBar."},
    {1384, "Add &Image", "Adds an image."},
    {1383, "Add &Text Document", "Adds a text document."},
    {1386, "Add &Folder", "Adds a folder."},
    kSep,
    {1340, "Add &Application Class", "Adds an application class."},
    kSep,
    {1260, "Add &Source Files", "Adds a source file."},
    kSep,
    {1370, "&Test Window\tF5", "Tests the window."},
    {1372, "Test &XRC Window\tF6", "Tests the window using XRC."},
    {1389, "&Refresh Window\tF7", "Refreshes the selected window."},
    {1391, "Re&generate All", "Regenerates code for whole project."},
    kSep,
    {1377, "Static Controls", ""},
    {1393, "Buttons", ""},
    {1395, "Lists", ""},
    {1394, "Text", ""},
    {1396, "Range", ""},
    {1380, "Pickers", ""},
    {1381, "Books", ""},
    {1378, "Containers", ""},
    {1382, "Advanced", ""},
    {1376, "Sizers", ""},
    kSep,
    {1624, "Menubar", ""},
    {1617, "Toolbar", ""},
};

// Entry i belongs to the i-th row of kElementMenu that opens a submenu, from "Static Controls" to
// "Toolbar". A submenu moved or added there needs the same change here, because the two are
// matched by position alone.
const std::vector<std::vector<Item>> kSubmenus = {
    {{1312, "Add wxStaticText\tCtrl+Alt+A", "Adds a wxStaticText."},
     {1313, "Add wxStaticBitmap\tCtrl+Alt+Q", "Adds a wxStaticBitmap."},
     {1314, "Add wxStaticBox\tCtrl+Alt+K", "Adds a wxStaticBox."},
     {1315, "Add wxStaticLine (horizontal)\tCtrl+Alt+I", "Adds a horizontal wxStaticLine."},
     {1316, "Add wxStaticLine (vertical)\tCtrl+Alt+J", "Adds a vertical wxStaticLine."},
     {1320, "Add wxGauge\tCtrl+Alt+G", "Adds a wxGauge."},
     {1708, "Add wxAnimationCtrl", "Adds a wxAnimationCtrl."}},
    {{1300, "Add wxButton\tCtrl+Alt+B", "Adds a wxButton."},
     {1301, "Add wxBitmapButton\tCtrl+Alt+P", "Adds a wxBitmapButton."},
     {1337, "Add wxToggleButton", "Adds a wxToggleButton."},
     {1307, "Add wxSpinButton\tCtrl+Alt+N", "Adds a wxSpinButton"},
     {1317, "Add wxRadioButton\tCtrl+Alt+R", "Adds a wxRadioButton."},
     {1319, "Add wxCheckBox\tCtrl+Alt+C", "Adds a wxCheckBox."},
     {1329, "Add wxContextHelpButton", "Adds a wxContextHelpButton."},
     kSep,
     {1326, "Add Spacer\tCtrl+Alt+Space", "Adds a spacer."}},
    {{1304, "Add wxListBox\tCtrl+Alt+L", "Adds a wxListBox."},
     {1302, "Add wxComboBox\tCtrl+Alt+Y", "Adds a wxComboBox."},
     {1303, "Add wxChoice\tCtrl+Alt+U", "Adds a wxChoice."},
     {1328, "Add wxCheckListBox", "Adds a wxCheckListBox."},
     {1305, "Add wxListCtrl", "Adds a wxListCtrl."},
     {1318, "Add wxRadioBox\tCtrl+Alt+O", "Adds a wxRadioBox."},
     {1710, "Add wxComboCtrl", "Adds a wxComboCtrl."},
     {1711, "Add wxOwnerDrawnComboBox", "Adds a wxOwnerDrawnComboBox."},
     {1712, "Add wxBitmapComboBox", "Adds a wxBitmapComboBox."},
     {1706, "Add wxHtmlListBox", "Adds a wxHtmlListBox."},
     {1707, "Add wxSimpleHtmlListBox", "Adds a wxSimpleHtmlListBox."}},
    {{1310, "Add wxTextCtrl (single-line)\tCtrl+Alt+T", "Adds a single-line wxTextCtrl."},
     {1311, "Add wxTextCtrl (multiline)\tCtrl+Alt+M", "Adds a multiline wxTextCtrl."},
     {1704, "Add wxRichTextCtrl", "Adds a wxRichTextCtrl."},
     {1718, "Add wxSearchCtrl", "Adds a wxSearchCtrl."}},
    {{1331, "Add wxScrollBar", "Adds a wxScrollBar."},
     {1308, "Add wxSpinCtrl\tCtrl+Alt+S", "Adds a wxSpinCtrl."},
     {1321, "Add wxSlider\tCtrl+Alt+E", "Adds a wxSlider."}},
    {{1342, "Add wxDatePickerCtrl", "Adds a wxDatePickerCtrl."},
     {1700, "Add wxColourPickerCtrl", "Adds a wxColourPickerCtrl."},
     {1701, "Add wxFontPickerCtrl", "Adds a wxFontPickerCtrl."},
     {1702, "Add wxFilePickerCtrl", "Adds a wxFilePickerCtrl."},
     {1703, "Add wxDirPickerCtrl", "Adds a wxDirPickerCtrl."}},
    {{1309, "Add wxNotebook", "Adds a wxNotebook."},
     {1351, "Add wxAuiNotebook", "Adds a wxAuiNotebook."},
     {1343, "Add wxListbook", "Adds a wxListbook."},
     {1348, "Add wxChoicebook", "Adds a wxChoicebook."},
     {1349, "Add wxTreebook", "Adds a wxTreebook."},
     {1705, "Add wxToolbook", "Adds a wxToolbook."}},
    {{1322, "Add wxPanel\tCtrl+Alt+Z", "Adds a wxPanel."},
     {1324, "Add wxScrolledWindow", "Adds a wxScrolledWindow."},
     {1325, "Add wxSplitterWindow", "Adds a wxSplitterWindow."},
     {1341, "Add wxSashWindow", "Adds a wxSashWindow."},
     {1347, "Add wxSashLayoutWindow", "Adds a wxSashLayoutWindow."},
     {1335, "Add wxWizardPage", "Adds a wxWizardPage."},
     {1602, "Add wxStatusBar", "Adds a wxStatusBar."},
     {1709, "Add wxCollapsiblePane", "Adds a wxCollapsiblePane."}},
    {{1327, "Add Foreign Window\tCtrl+Alt+F", "Adds a foreign window."},
     {1306, "Add wxTreeCtrl", "Adds a wxTreeCtrl."},
     {1332, "Add wxDirCtrl", "Adds a wxDirCtrl."},
     {1333, "Add wxCalendarCtrl", "Adds a wxCalendarCtrl."},
     {1323, "Add wxGrid", "Adds a wxGrid."},
     {1330, "Add wxHtmlWindow", "Adds a wxHtmlWindow."},
     {1350, "Add wxGLCanvas", "Adds a wxGLCanvas."},
     {1713, "Add wxHyperlinkCtrl", "Adds a wxHyperlinkCtrl."},
     {1344, "Add wxMediaCtrl", "Adds a wxMediaCtrl"}},
    {{1359, "Add wxBoxSizer (horizontal)\tCtrl+Alt+H", "Adds a horizontal wxBoxSizer."},
     {1360, "Add wxBoxSizer (vertical)\tCtrl+Alt+V", "Adds a vertical wxBoxSizer."},
     {1361, "Add wxStaticBoxSizer (horizontal)", "Adds a horizontal wxStaticBoxSizer."},
     {1362, "Add wxStaticBoxSizer (vertical)", "Adds a vertical wxStaticBoxSizer."},
     {1363, "Add wxGridSizer", "Adds a wxGridSizer."},
     {1364, "Add wxFlexGridSizer", "Adds a wxFlexGridSizer."},
     {1366, "Add wxGridBagSizer", ""},
     {1346, "Add wxStdDialogButtonSizer", "Adds a wxStdDialogButtonSizer."}},
    {{1601, "Add wxMenuBar", ""},
     kSep,
     {1620, "Add menu", ""},
     {1621, "Add menu item", ""},
     {1622, "Add submenu", ""},
     kSep,
     {1623, "Add separator", ""}},
    {{1600, "Add wxToolBar", ""},
     {1603, "Add wxAuiToolBar", ""},
     kSep,
     {1610, "Add button tool", ""},
     {1613, "Add wxChoice tool", ""},
     {1614, "Add wxComboBox tool", ""},
     {1615, "Add wxTextCtrl tool", ""},
     {1616, "Add wxSpinCtrl tool", ""},
     kSep,
     {1612, "Add separator", ""}},
};

// GetMenuLabel keeps the mnemonic, so the Element menu appears as "E&lement" in the expected
// titles.
std::vector<std::string> TitlesOf(wxMenuBar* bar)
{
    std::vector<std::string> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i).ToStdString());
    return titles;
}

class ElementMenu : public fwtest::DesignModuleTest
{
protected:
    // Makes the fixture work with the application's own project manager instead of the base
    // fixture's choice.
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    // Tests install a popup shower whose lambda captures their local variables by reference. Those
    // are gone once the test body returns, so the hook is cleared first, before the base fixture
    // takes the rest down.
    void TearDown() override
    {
        wbSetPopupMenuShower(nullptr);
        DesignModuleTest::TearDown();
    }
    // Sends the command to the frame as a menu choice would, so a test covers the routing to the
    // handler as well as the handler. It does not look at whether the command is enabled.
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }
};

TEST_F(ElementMenu, TheElementMenuFollowsEditAndListsEveryCommandOfTheDocumentation)
{
    // The bar belongs to no frame, so the test has to own it. Deleting it deletes the menus
    // appended to it.
    std::unique_ptr<wxMenuBar> bar(new wxMenuBar);
    // The application's menus go in first, because the module places the Element menu by looking
    // for an Edit menu already in the bar.
    ASSERT_TRUE(wbAppModule::Find()->AddMenus(bar.get(), 0));
    ASSERT_TRUE(m_module->AddMenus(bar.get(), 0));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "E&lement", "&Build", "&View", "&Tools", "T&asks",
                                        "&Help"}),
              TitlesOf(bar.get()));
    // The file history keeps plain pointers to the menus it fills, while these menus die with the
    // bar at the end of the test. Each menu is offered for removal, so the test need not know
    // which one was registered.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        m_manager->GetFileHistory().RemoveMenu(bar->GetMenu(i));

    // Index 2 is the place right after "&File" and "&Edit", as the titles just compared show.
    wxMenu* menu = bar->GetMenu(2);
    EXPECT_EQ(kElementMenu, ItemsOf(menu));
    // Ten categories, then the bars' two submenus: thirteen menus in all.
    std::vector<wxMenu*> submenus;
    // Collected in the order of the rows, which is the order kSubmenus relies on.
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->GetSubMenu())
            submenus.push_back(item->GetSubMenu());
    // Fatal on purpose: the loop below indexes kSubmenus with the positions of this vector, so the
    // sizes must agree before it runs.
    ASSERT_EQ(kSubmenus.size(), submenus.size());
    for (size_t i = 0; i < submenus.size(); ++i)
        EXPECT_EQ(kSubmenus[i], ItemsOf(submenus[i])) << "submenu " << i;

    // Without an Edit menu the Element menu comes last.
    std::unique_ptr<wxMenuBar> plain(new wxMenuBar);
    // This bar has a File and a Help menu but no Edit. The new menu is then appended after Help,
    // not put in front of it.
    plain->Append(new wxMenu, wxT("&File"));
    plain->Append(new wxMenu, wxT("&Help"));
    ASSERT_TRUE(m_module->AddMenus(plain.get(), 0));
    EXPECT_EQ((std::vector<std::string>{"&File", "&Help", "E&lement"}), TitlesOf(plain.get()));
}

// The row a kind's declaration makes: its label with its accelerator, its
// help.
Item RowOfKind(const wbElementKind& kind)
{
    // wbGetElementMenuLabel gives the label without the accelerator, which is added here after a
    // tab as wxWidgets writes it. Button 1300 becomes "Add wxButton\tCtrl+Alt+B", while toggle
    // button 1337 declares no accelerator and stays "Add wxToggleButton".
    std::string label = wbGetElementMenuLabel(kind).ToStdString();
    // An absent accelerator is an empty string, not a null pointer: the test reads its first
    // character.
    if (*kind.GetAccelerator())
        label += std::string("\t") + kind.GetAccelerator();
    return {kind.GetId(), label, kind.GetMenuEntry().help};
}

// The submenus hold one row for each kind that declares a place there, in
// the kinds' order, with the kind's accelerator and help, and nothing else
// but separators. The menu's own rows are the kinds that declare a place
// in the top rows, in their order, and the document and test commands
// that are no kind's.
TEST_F(ElementMenu, EveryKindWithAMenuPlaceHasItsRowAndNothingElseAddsRows)
{
    std::unique_ptr<wxMenuBar> bar(new wxMenuBar);
    ASSERT_TRUE(m_module->AddMenus(bar.get(), 0));
    // FindMenu compares titles without their mnemonics, so "Element" finds "E&lement". The menu is
    // looked up by title because this bar holds only what the module adds, not the application's
    // menus.
    wxMenu* menu = bar->GetMenu(bar->FindMenu(wxT("Element")));
    ASSERT_NE(menu, nullptr);
    // Counts the rows that belong to a kind, in the menu itself and in its submenus, for the
    // comparison with the declared places at the end.
    size_t rows = 0;
    // The commands of the menu that stand for no element kind. A new command of this sort has to
    // be listed here too, or the lookup of its kind below fails and ends the test.
    const std::vector<int> ownRows = {wbID_ADD_IMAGE,   wbID_ADD_TEXT_DOCUMENT, wbID_ADD_FOLDER,
                                      wbID_ADD_SOURCE_FILES, wbID_TEST_WINDOW, wbID_TEST_WITH_XRC,
                                      wbID_REFRESH_WINDOW,   wbID_REGENERATE_ALL};
    std::vector<Item> topKindRows;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        // Separators have no kind, and submenus get their own loop further down.
        if (item->IsSeparator() || item->GetSubMenu())
            continue;
        const int id = item->GetId();
        if (std::find(ownRows.begin(), ownRows.end(), id) != ownRows.end())
            continue;
        const wbElementKind* kind = wbFindElementKind(id);
        ASSERT_NE(kind, nullptr) << id;
        EXPECT_EQ(wbELEMENT_MENU_TOP_ROWS, kind->GetMenuEntry().submenu) << id;
        topKindRows.push_back({id, item->GetItemLabel().ToStdString(), item->GetHelp().ToStdString()});
        ++rows;
    }
    std::vector<Item> declared;
    // Built from the declarations alone and then compared with the rows read from the menu. A kind
    // left out, a row too many, a changed order or a differing text all show up as a difference
    // between the two vectors.
    for (const wbElementKind* kind : wbGetSubmenuKinds(wbELEMENT_MENU_TOP_ROWS))
        declared.push_back(RowOfKind(*kind));
    EXPECT_EQ(declared, topKindRows);

    for (wxMenuItem* item : menu->GetMenuItems())
    {
        wxMenu* submenu = item->GetSubMenu();
        if (!submenu)
            continue;
        SCOPED_TRACE(item->GetItemLabel().ToStdString());
        std::vector<Item> expected;
        // The id of a submenu's row is also the value of its wbElementSubmenu enumerator, so the
        // cast leads from the row straight to the kinds declared for it.
        for (const wbElementKind* kind : wbGetSubmenuKinds(wbElementSubmenu(item->GetId())))
        {
            // A separator asked for by the first kind is dropped, so no submenu starts with one.
            // In the Menubar submenu "Add menu" follows "Add wxMenuBar" and gets its separator.
            if (kind->GetMenuEntry().separatorBefore && !expected.empty())
                expected.push_back(kSep);
            expected.push_back(RowOfKind(*kind));
        }
        EXPECT_EQ(expected, ItemsOf(submenu));
        // The way back: each row's id must lead to a kind that names this very submenu. This also
        // catches an id shared by two kinds, where the lookup may return one declared for another
        // place.
        for (const Item& row : ItemsOf(submenu))
            if (row.id != wxID_SEPARATOR)
            {
                const wbElementKind* kind = wbFindElementKind(row.id);
                ASSERT_NE(kind, nullptr) << row.id;
                EXPECT_EQ(item->GetId(), int(kind->GetMenuEntry().submenu)) << row.id;
                ++rows;
            }
    }
    // The loops above start from the rows and cannot notice a kind whose declared submenu never
    // made it into the menu. Counting over all kinds closes that gap: such a kind raises placed
    // but not rows.
    size_t placed = 0;
    for (const wbElementKind& kind : wbGetElementKinds())
        if (kind.GetMenuEntry().submenu != wbELEMENT_SUBMENU_NONE)
            ++placed;
    EXPECT_EQ(placed, rows);
}

// A kind registered by a program of its own, with nothing else touched,
// is on the palette, has its row in the Element menu and its command adds
// an element of its class to the selected design.
class NewElementKind : public ElementMenu
{
protected:
    // The kinds are registered before the base fixture is set up, so that they are already known
    // when it builds its module and catalogue.
    void SetUp() override
    {
        wbRegisterElementKind<wbTestDialProxy>();
        wbRegisterElementKind<wbTestSheetProxy>();
        ElementMenu::SetUp();
    }
    // The reverse of SetUp: the fixture goes first, while both classes are still registered. Left
    // registered, the kinds would add rows to the Element menu of later tests and break the exact
    // lists in kElementMenu and kSubmenus.
    void TearDown() override
    {
        ElementMenu::TearDown();
        wbUnregisterElementClass(wxT("wbTestSheetProxy"));
        wbUnregisterElementClass(wxT("wbTestDialProxy"));
    }
};

// A top-level kind of a program's own takes its rank among the top rows
// of the Element menu and of the tool bar's popup, and its command is
// offered where a new design may go.
TEST_F(NewElementKind, ATopLevelKindStandsInTheTopRowsAndThePopup)
{
    // The top rows count from 0, from "Add &Dialog" to "Add &Menubar" at 7. The sheet takes 8 and
    // pushes "Add &Image" from 8 to 9.
    std::unique_ptr<wxMenuBar> bar(new wxMenuBar);
    ASSERT_TRUE(m_module->AddMenus(bar.get(), 0));
    std::vector<Item> top = ItemsOf(bar->GetMenu(bar->FindMenu(wxT("Element"))));
    // Guards the fixed indexes below, the highest of which is 9.
    ASSERT_GT(top.size(), 10u);
    EXPECT_EQ((Item{1339, "Add &Menubar", "Adds a standalone wxMenuBar."}), top[7]);
    EXPECT_EQ((Item{wbTestSheetProxy::kId, "Add &Sheet", "Adds a sheet."}), top[8]);
    EXPECT_EQ((Item{1384, "Add &Image", "Adds an image."}), top[9]);

    wxMenu* shown = nullptr;
    // Receives the popup in place of a real display, which would wait for the user to close it.
    // The menu is read only after the command has returned, so it has to outlive the command.
    wbSetPopupMenuShower([&](wxWindow*, wxMenu* menu, const wxPoint&) { shown = menu; });
    // The command's state depends on the selection. m_windows is the node designs are added under,
    // so a new design may go there.
    Select(m_windows);
    Run(wbID_SHOW_ADD_TOP_LEVEL_MENU);
    ASSERT_NE(shown, nullptr);
    std::vector<Item> popup = ItemsOf(shown);
    ASSERT_GT(popup.size(), 9u);
    // The popup keeps the rank of the Element menu but carries no help text, so the declared "Adds
    // a sheet." is absent here.
    EXPECT_EQ((Item{wbTestSheetProxy::kId, "Add &Sheet", ""}), popup[8]);
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbTestSheetProxy::kId));
}

TEST_F(NewElementKind, IsOnThePaletteInTheElementMenuAndAddsItsElement)
{
    // Follows the kind through three places in turn: the palette's catalogue, the Element menu and
    // the command itself. Nothing but the registration in SetUp connects it to any of them.
    wbElementDescriptionList statics;
    ASSERT_TRUE(m_catalogue.GetCategoryElements(wxT("Static"), statics, wxT("Standard")));
    ASSERT_FALSE(statics.empty());
    EXPECT_EQ(wbTestDialProxy::kId, statics.back()->GetId());
    EXPECT_EQ(wxT("wxTestDial"), statics.back()->GetName());

    std::unique_ptr<wxMenuBar> bar(new wxMenuBar);
    ASSERT_TRUE(m_module->AddMenus(bar.get(), 0));
    // FindItem on the bar searches all its menus by id, so the test need not know where the
    // Element menu stands. The submenu's row has the enumerator as its id.
    wxMenuItem* submenu = bar->FindItem(wbELEMENT_SUBMENU_STATIC);
    ASSERT_TRUE(submenu && submenu->GetSubMenu());
    const std::vector<Item> rows = ItemsOf(submenu->GetSubMenu());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ((Item{wbTestDialProxy::kId, "Add wxTestDial\tCtrl+Alt+8", "Adds a dial."}), rows.back());

    // An insertion needs a target, so a dialog design with a sizer is made, shown in its editor,
    // and its sizer selected before the command's state is asked for.
    wbDialogDocument* design = AddDialogDesign();
    ASSERT_TRUE(design && m_sizer);
    m_manager->RebuildTree();
    ASSERT_TRUE(m_manager->ShowDocument(design, m_frame->GetClientArea()));
    Select(m_sizer->GetOwnDocument());
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbTestDialProxy::kId));
    // Taken before the command runs, so that the growth by exactly one can be checked, whatever
    // the new design already holds.
    const size_t children = m_sizer->GetChildren().size();
    Run(wbTestDialProxy::kId);
    ASSERT_EQ(children + 1, m_sizer->GetChildren().size());
    EXPECT_EQ(wxT("wbTestDialProxy"), m_sizer->GetChildren().back()->GetClassInfo()->GetClassName());
}

TEST_F(ElementMenu, TheElementToolShowsOneAndTheSamePopupOfTopLevelElements)
{
    // Both calls are recorded, because the test is about the identity of the menu: the second use
    // of the tool must show the object of the first, not a rebuilt copy.
    std::vector<wxMenu*> shown;
    wxWindow* shownOn = nullptr;
    wbSetPopupMenuShower([&](wxWindow* window, wxMenu* menu, const wxPoint&) {
        shown.push_back(menu);
        shownOn = window;
    });
    Select(m_windows);
    Run(wbID_SHOW_ADD_TOP_LEVEL_MENU);
    Run(wbID_SHOW_ADD_TOP_LEVEL_MENU);
    ASSERT_EQ(2u, shown.size());
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(m_frame->GetClientArea(), shownOn);
    // Differs from the top rows of the Element menu in three ways: the help is empty, the test
    // commands and submenus are missing, and two labels are shorter, "Add &Panel" for "Add
    // Top-Level &Panel" and "Add W&indow" for "Add W&indow at Top Level".
    EXPECT_EQ((std::vector<Item>{{1387, "Add &Dialog", ""},
                                 {1390, "Add &Panel", ""},
                                 {1334, "Add &Wizard", ""},
                                 {1336, "Add &Frame", ""},
                                 {1345, "Add P&roperty Sheet Dialog", ""},
                                 {1352, "Add W&indow", ""},
                                 {1338, "Add &Menu", ""},
                                 {1339, "Add &Menubar", ""},
                                 {1384, "Add &Image", ""},
                                 {1383, "Add &Text Document", ""},
                                 {1386, "Add &Folder", ""},
                                 kSep,
                                 {1340, "Add &Application Class", ""},
                                 kSep,
                                 {1260, "Add &Source Files", ""}}),
              ItemsOf(shown[0]));
}

// A frame design with a menu bar, a tool bar and an AUI tool bar, and a
// dialog design with a grid-bag sizer, both shown in their editors.
class InsertionCommands : public ElementMenu
{
protected:
    // The order in which the definitions are added fixes their commands: the first, wxFancyCtrl,
    // answers to 2000 and the second, wxFancyBook, to 2001. Adding one more here would make 2002 a
    // valid command and upset the test of refused commands.
    void SetUp() override
    {
        ElementMenu::SetUp();
        m_definitions.Add(new wbCustomControlDefinition(wxT("wxFancyCtrl")));
        auto* book = new wbCustomControlDefinition(wxT("wxFancyBook"));
        // This flag is what makes command 2001 insert a wbCustomBookProxy, where the plain
        // definition gives a wbCustomCtrlProxy.
        book->m_isBook = true;
        m_definitions.Add(book);
        wbSetCustomControlDefinitions(&m_definitions);

        m_frameDesign = NewDesign(wbKIND_FRAME, wxT("Frame"));
        ASSERT_NE(m_frameDesign, nullptr);
        wbProxy* frame = m_frameDesign->GetElement();
        m_menuBar = AddElement(frame, wxT("wbMenuBarProxy"));
        m_menu = AddElement(m_menuBar, wxT("wbMenuProxy"));
        m_toolBar = AddElement(frame, wxT("wbToolBarProxy"));
        m_tool = AddElement(m_toolBar, wxT("wbToolBarButtonProxy"));
        m_auiToolBar = AddElement(frame, wxT("wbAuiToolBarProxy"));
        m_auiTool = AddElement(m_auiToolBar, wxT("wbAuiToolBarButtonProxy"));
        AddElement(m_auiToolBar, wxT("wbAuiToolBarButtonProxy"));
        ASSERT_TRUE(m_auiTool && m_tool && m_menu);

        m_dialogDesign = NewDesign(wbKIND_DIALOG, wxT("Dialog"));
        ASSERT_NE(m_dialogDesign, nullptr);
        m_gridBag = AddElement(m_dialogDesign->GetElement(), wxT("wbGridBagSizerProxy"));
        ASSERT_NE(m_gridBag, nullptr);
        AddElement(m_gridBag, wxT("wbStaticTextProxy"));
        m_manager->RebuildTree();
        // Both designs get an editor, the frame's last. A test that depends on the dialog's live
        // windows shows that design again first.
        ASSERT_TRUE(m_manager->ShowDocument(m_dialogDesign, m_frame->GetClientArea()));
        ASSERT_TRUE(m_manager->ShowDocument(m_frameDesign, m_frame->GetClientArea()));
    }
    // The program was given a pointer to m_definitions, a member of this fixture, so it is
    // withdrawn before the fixture goes away.
    void TearDown() override
    {
        wbSetCustomControlDefinitions(nullptr);
        ElementMenu::TearDown();
    }

    // Makes a design the way the program does, by leaving a request and letting the document
    // fulfil it. Returns null if no element came of it; the document then stays under m_windows
    // and is not deleted here.
    wbDialogDocument* NewDesign(int kind, const wxString& title)
    {
        // Has to come before OnNewDocument, which is given no argument that says what kind of
        // element to make.
        wbSetNewElementRequest(kind, false);
        auto* document = new wbDialogDocument(title);
        m_windows->AddChild(document);
        document->SetProject(m_project);
        if (!document->OnNewDocument() || !document->GetElement())
            return nullptr;
        return document;
    }
    // Selection works on documents, so the element's own document is selected. The fatal assertion
    // returns from this helper only; the calling test runs on.
    void SelectElement(wbProxy* element)
    {
        ASSERT_NE(element->GetOwnDocument(), nullptr);
        Select(element->GetOwnDocument());
    }
    // Answers in words: "enabled" or "disabled" as the handlers decide, and "untouched" for a
    // command whose state no handler sets.
    std::string StateOf(int id) { return fwtest::CommandState(m_frame, id); }
    // The number of commands in the design's undo history. A design without a history counts as 0,
    // so the difference before and after a command can always be taken.
    static size_t Steps(wbDialogDocument* design)
    {
        return design->GetHistory() ? design->GetHistory()->GetCommands().GetCount() : 0;
    }
    static wxString ClassOf(wbProxy* element) { return element->GetClassInfo()->GetClassName(); }

    wbCustomControlDefinitions m_definitions;
    // These pointers are not owned here: the designs hang in the project's tree under m_windows.
    // The test that deletes the menu bar's document must not use m_menuBar or m_menu after that.
    wbDialogDocument* m_frameDesign = nullptr;
    wbDialogDocument* m_dialogDesign = nullptr;
    wbProxy* m_menuBar = nullptr;
    wbProxy* m_menu = nullptr;
    wbProxy* m_toolBar = nullptr;
    wbProxy* m_tool = nullptr;
    wbProxy* m_auiToolBar = nullptr;
    wbProxy* m_auiTool = nullptr;
    wbProxy* m_gridBag = nullptr;
};

TEST_F(InsertionCommands, EachCommandInsertsItsClassWhereTheAnchorSaysAsOneStep)
{
    // The same id may give different classes depending on the selection: 1620 adds a wbMenuProxy
    // to the menu bar but a wbSubmenuProxy to a menu. So each case names the selected element, the
    // parent and the class together.
    struct Case
    {
        const char* label;
        std::function<wbProxy*()> selected;
        int id;
        std::function<wbProxy*()> parent;  // where the new element lands
        int index;                          // its place there; -1: last
        const char* className;
    };
    // The cases run one after another on the same two designs and nothing is undone in between, so
    // later ones see what earlier ones added. The AUI tool bar starts with two buttons, has three
    // after the button case, and the separator then becomes its fourth child.
    const Case cases[] = {
        {"menu into the menu bar", [&] { return m_menuBar; }, 1620, [&] { return m_menuBar; }, -1, "wbMenuProxy"},
        {"submenu into a menu", [&] { return m_menu; }, 1620, [&] { return m_menu; }, -1, "wbSubmenuProxy"},
        {"AUI button after the selected tool", [&] { return m_auiTool; }, 1610, [&] { return m_auiToolBar; }, 1,
         "wbAuiToolBarButtonProxy"},
        {"AUI separator last", [&] { return m_auiTool; }, 1612, [&] { return m_auiToolBar; }, -1,
         "wbAuiToolBarSeparatorProxy"},
        {"text tool last in the tool bar", [&] { return m_tool; }, 1615, [&] { return m_toolBar; }, -1,
         "wbTextCtrlProxy"},
        {"first custom control", [&] { return m_gridBag; }, 2000, [&] { return m_gridBag; }, -1,
         "wbCustomCtrlProxy"},
        {"a custom book", [&] { return m_gridBag; }, 2001, [&] { return m_gridBag; }, -1, "wbCustomBookProxy"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        wbProxy* selected = c.selected();
        SelectElement(selected);
        // The custom controls' tools have no state of their own.
        EXPECT_EQ(c.id >= 2000 ? "untouched" : "enabled", StateOf(c.id));
        auto* design = wxDynamicCast(selected->GetOwnDocument()->GetTopLevelDocument(), wbDialogDocument);
        // Step count and child count are both taken just before the command, as earlier cases have
        // already raised them.
        const size_t steps = Steps(design);
        wbProxy* parent = c.parent();
        const size_t children = parent->GetChildren().size();
        Run(c.id);
        EXPECT_FALSE(GetNewElementFlag());
        // Fatal, because the index computed next is only sure to be in range if the child was
        // added.
        ASSERT_EQ(children + 1, parent->GetChildren().size());
        // Worked out after the insertion: -1 with four children now present gives 3, the last
        // place.
        const size_t at = c.index < 0 ? parent->GetChildren().size() - 1 : size_t(c.index);
        wbProxy* added = parent->GetChildren()[at];
        EXPECT_EQ(wxString(c.className), ClassOf(added));
        // Exactly one more step, so that a single undo takes the whole insertion back.
        EXPECT_EQ(steps + 1, Steps(design));
        EXPECT_TRUE(fwtest::DesignModuleTest::LastStep(design).StartsWith(wxT("Insert "))) << LastStep(design);
        // The class name does not tell a single-line text control from a multiline one, so the
        // style property is read as well.
        if (c.id == 1615)
        {
            EXPECT_FALSE(added->GetPropertyBool(wxT("wxTE_MULTILINE")));
        }
    }
}

TEST_F(InsertionCommands, RefusedCommandsAddNothingAndLeaveTheFlagLow)
{
    // The frame has its menu bar: the command is off and does nothing.
    SelectElement(m_frameDesign->GetElement());
    EXPECT_EQ("disabled", StateOf(1601));
    const size_t steps = Steps(m_frameDesign);
    const size_t children = m_frameDesign->GetElement()->GetChildren().size();
    // Sent although the command is disabled: the handler itself has to refuse, not just the greyed
    // menu row.
    Run(1601);
    EXPECT_FALSE(GetNewElementFlag());
    EXPECT_EQ(steps, Steps(m_frameDesign));
    EXPECT_EQ(children, m_frameDesign->GetElement()->GetChildren().size());

    // A custom control beyond the list, a tool outside a tool bar.
    SelectElement(m_gridBag);
    const size_t dialogSteps = Steps(m_dialogDesign);
    // With two definitions the valid custom commands are 2000 and 2001, so 2002 is the first
    // beyond them and 2150 lies far outside. The other three need a tool bar or a menu, and the
    // selected grid-bag sizer is neither.
    for (int id : {2002, 2150, 1610, 1612, 1621})
    {
        Run(id);
        EXPECT_FALSE(GetNewElementFlag()) << id;
    }
    EXPECT_EQ(dialogSteps, Steps(m_dialogDesign));
    EXPECT_EQ("disabled", StateOf(1610));

    // Once the menu bar is gone, a menu bar may be added again.
    ASSERT_TRUE(m_frameDesign->DeleteChildDocument(m_menuBar->GetOwnDocument()));
    // The selection is set anew after the deletion, so the state is judged for the frame as it now
    // stands.
    SelectElement(m_frameDesign->GetElement());
    EXPECT_EQ("enabled", StateOf(1601));
    Run(1601);
    EXPECT_FALSE(GetNewElementFlag());
    // Searched by trait among the frame's children, since the new menu bar is another object than
    // the one m_menuBar pointed to.
    bool hasMenuBar = false;
    for (wbProxy* child : m_frameDesign->GetElement()->GetChildren())
        hasMenuBar = hasMenuBar || child->HasTrait(wbTRAIT_MENU_BAR);
    EXPECT_TRUE(hasMenuBar);
    EXPECT_TRUE(LastStep(m_frameDesign).StartsWith(wxT("Insert "))) << LastStep(m_frameDesign);
}

TEST_F(InsertionCommands, AGridBagChildLandsAtTheInsertPosition)
{
    // The highlighted cell is a matter of this class alone, so the base pointer kept by the
    // fixture has to be cast.
    auto* gridBag = dynamic_cast<wbGridBagSizerProxy*>(m_gridBag);
    ASSERT_NE(gridBag, nullptr);
    // The grid bag places children in its live sizer: its design is shown.
    ASSERT_TRUE(m_manager->ShowDocument(m_dialogDesign, m_frame->GetClientArea()));
    // wxGBPosition takes the row first, then the column: this is row 2, column 1.
    gridBag->SetHighlightedCell(wxGBPosition(2, 1), nullptr, false);
    SelectElement(m_gridBag);
    Run(1300);
    EXPECT_FALSE(GetNewElementFlag());
    // A grid bag's cell does not follow from the order of its children. The button is simply the
    // last child, after the static text from SetUp, and its cell is kept in its properties.
    wbProxy* added = m_gridBag->GetChildren().back();
    EXPECT_EQ(wxT("wbButtonProxy"), ClassOf(added));
    // x is the column and y the row, so position (2, 1) must come back as Grid x 1 and Grid y 2.
    // Two different numbers are used so that swapped axes would be noticed.
    EXPECT_EQ(1, added->GetPropertyLong(wxT("Grid x")));
    EXPECT_EQ(2, added->GetPropertyLong(wxT("Grid y")));
    EXPECT_TRUE(LastStep(m_dialogDesign).StartsWith(wxT("Insert "))) << LastStep(m_dialogDesign);
}
}  // namespace
