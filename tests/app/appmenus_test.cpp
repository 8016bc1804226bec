// The designer's menu bar, its application-level commands, the window
// title and the project tree's menu, as a user meets them in the main frame
// and in an undocked frame.
#include "designmodulefixture.h"

#include <wx/aui/auibook.h>
#include <wx/filehistory.h>
#include <wx/menu.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include "app/appmenuids.h"
#include "app/appmenus.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "app/dialogmodule.h"
#include "custom/customcommands.h"
#include "framework/commandids.h"
#include "framework/rootdocuments.h"
#include "framework/settingsdialog.h"
#include "framework/panes/tabctrl.h"
#include "model/elementregistry.h"
#include "model/propertynames.h"
#include "support/commandhost.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "support/xinput.h"
#include "toolkit/elementdescription.h"

namespace
{
// Stands for a separator in the expected lists, both as the id that Sep() carries and as the bare
// number in the id lists of the tree menu test.
const int kSeparator = wxID_SEPARATOR;
#ifdef __WXGTK__
// GTK binds no menu item to Ctrl+Tab, which moves the keyboard focus.
const char* const kSwitchWindowLabel = "S&witch Window...";
#else
// The text after the tab is the accelerator, which GetItemLabel returns with the label, so the
// View table needs a different string on each platform.
const char* const kSwitchWindowLabel = "S&witch Window...\tCtrl+Tab";
#endif

// One menu item as the user reads it: id, label with accelerator, help, and
// whether it is a check item.
struct Item
{
    // The command id that the item sends. Expected rows write it as a plain number, so renumbering
    // a constant in the program makes the menu tests fail.
    int id;
    // The raw label: "&" marks the underlined letter and a tab precedes the accelerator, as in
    // "&Undo\tCtrl+Z". A changed shortcut therefore counts as a changed item.
    std::string label;
    std::string help;
    // True for an item made as a check item, whether or not it is ticked at the moment. The tick
    // itself is not compared.
    bool check;
    // Lets EXPECT_EQ compare whole vectors of items, so order, length and all four fields must
    // agree at once.
    bool operator==(const Item& other) const
    {
        return id == other.id && label == other.label && help == other.help && check == other.check;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Item.
// Without it a failed comparison would print the rows as raw bytes. A check item ends in " check",
// as in: 1804 "&Show Status Bar" "Shows or hides the status bar." check.
void PrintTo(const Item& item, std::ostream* os)
{
    *os << item.id << " \"" << item.label << "\" \"" << item.help << "\"" << (item.check ? " check" : "");
}

Item Sep()
{
    return {kSeparator, "", "", false};
}

// Reads one level of the menu in display order. An item with a submenu gives a single row and its
// submenu is not entered. Separators are replaced by Sep(), so whatever label or help the toolkit
// gives them cannot upset a comparison.
std::vector<Item> ItemsOf(wxMenu* menu)
{
    std::vector<Item> items;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            items.push_back(Sep());
        else
            items.push_back({item->GetId(), item->GetItemLabel().ToStdString(),
                             item->GetHelp().ToStdString(), item->IsCheck()});
    }
    return items;
}

// GetMenuLabel keeps the "&" of a title, which the tests need because they check the underlined
// letter as well as the word.
std::vector<std::string> TitlesOf(wxMenuBar* bar)
{
    std::vector<std::string> titles;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        titles.push_back(bar->GetMenuLabel(i).ToStdString());
    return titles;
}

// The File menu's rows of both frames, Edit, View's shared tail and Help,
// as the designer's documentation lists them.
const std::vector<Item> kMainFile = {
    {5002, "&New Project...\tCtrl+N", "Creates a new project.", false},
    {5000, "&Open Project...\tCtrl+O", "Opens an existing project.", false},
    Sep(),
    {5001, "&Close Project", "Closes the selected project.", false},
    {708, "Close A&ll", "Closes all loaded projects.", false},
    Sep(),
    {5003, "&Save Project\tCtrl+S", "Saves the selected project.", false},
    {5004, "Save Project &As...", "Saves the project in a new location.", false},
    Sep(),
    {1253, "&Import Dialog from XRC...", "Imports dialogs from an XRC file.", false},
    {1258, "Im&port Dialog from RC...", "Imports dialogs from a Windows RC file.", false},
    Sep(),
    {1252, "Export X&RC...", "Exports the project to an XRC file.", false},
    Sep(),
    {1256, "Import Ima&ges...", "Imports images.", false},
    Sep(),
    {1255, "Document Proper&ties...\tAlt+Enter", "Shows properties for the selected document.", false},
    Sep(),
    {5006, "E&xit\tAlt+F4", "Exits the program.", false},
};

// The undocked frame's File menu shares only the properties command with the main frame's. Its
// last item closes the window where the main frame's exits the program.
const std::vector<Item> kUndockedFile = {
    {1255, "Document Proper&ties...\tAlt+Enter", "Shows properties for the selected document.", false},
    Sep(),
    {755, "&Close\tAlt+X", "Closes the window", false},
};

// Both kinds of frame are compared with this one list, so a change to the Edit menu has to hold in
// the main frame and in an undocked one.
const std::vector<Item> kEdit = {
    {5007, "&Undo\tCtrl+Z", "Undoes the last command.", false},
    {5008, "&Redo\tCtrl+Y", "Redoes the last command.", false},
    Sep(),
    {703, "&Delete Document\tAlt+Del", "Deletes the selected document.", false},
    {704, "Edit &Title", "Edits the selected document's title.", false},
    Sep(),
    {5031, "Cu&t\tCtrl+X", "Cuts selected data.", false},
    {5032, "&Copy\tCtrl+C", "Copies selected data to the clipboard.", false},
    {5033, "&Paste\tCtrl+V", "Pastes data from the clipboard.", false},
    {1388, "Paste Preserving &Identifiers", "Pastes elements without changing identifiers.", false},
    Sep(),
    {1257, "Paste &New Image\tShift+Ctrl+V", "Pastes a new image document.", false},
    Sep(),
    {811, "&Find...\tCtrl+F", "Finds a string in a source file.", false},
    {812, "&Replace...\tCtrl+R", "Replaces one string with another in a source file.", false},
    {810, "&Go To Line...\tCtrl+G", "Goes to a particular line in the source file.", false},
};

// Expected in the main frame only. The undocked frame has no Build menu, which moves each later
// menu one index down there.
const std::vector<Item> kBuild = {
    {1850, "Generate &Makefile", "Regenerates the project makefile.", false},
    {1851, "&Build Project\tF8", "Builds the project using the selected configuration.", false},
    {1852, "&Rebuild Project\tCtrl+F8", "Cleans and then builds the project.", false},
    {1853, "&Clean Project", "Cleans the project.", false},
    {1859, "&Go To Source Line\tShift+Ctrl+G", "Shows the source line for the error at the cursor.", false},
    Sep(),
    {1855, "&Run Project\tF9", "Runs the project.", false},
    {1860, "Build and R&un Project\tCtrl+F9", "Builds and then runs the project.", false},
    {1861, "&Debug Project", "Debugs the project using GDB.", false},
    Sep(),
    {1856, "Build &wxWidgets", "Builds wxWidgets library for the selected configuration.", false},
    {1857, "Clean w&xWidgets", "Cleans wxWidgets for the selected configuration.", false},
    Sep(),
    {1858, "Stop Current &Task\tF12", "Stops the current build task.", false},
    Sep(),
    {1854, "C&onfigurations...", "Shows the configuration editor.", false},
};

// Starts with a separator so that Joined can put it straight behind either frame's own first View
// items. A row added here is expected in both frames.
const std::vector<Item> kViewTail = {
    Sep(),
    {1510, "&Dialog Editor\tAlt+1", "Shows the dialog editor window.", false},
    {1511, "&Header Source\tAlt+2", "Shows the header source window.", false},
    {1512, "&Implementation Source\tAlt+3", "Shows the implementation source window.", false},
    {1513, "&XRC Source\tAlt+4", "Shows the XRC source window.", false},
    Sep(),
    {1804, "&Show Status Bar", "Shows or hides the status bar.", true},
    {1805, "Show &Toolbar", "Shows or hides the main toolbar.", true},
    {1514, "Show Description &Window", "Toggles the description window.", true},
    {1515, "Show Project &Outline Window", "Toggles the outline window.", true},
    {1516, "Show Out&put Window\tShift+Ctrl+O", "Toggles the output window.", true},
    {1517, "Show Si&zers\tShift+Ctrl+Z", "Shows or hides sizer boundaries.", true},
    {1803, "Show &Full Screen\tF11", "Show the application full screen.", true},
    Sep(),
    {1399, kSwitchWindowLabel, "Switch quickly between panes.", false},
    Sep(),
    {751, "&Settings...\tCtrl+T", "Shows the application and project settings.", false},
    {1806, "C&ustomise Toolbars...", "Shows the toolbar settings.", false},
};

// Shared by both frames but found at a different place: index 6 in the main frame's bar, index 5
// in the undocked one's.
const std::vector<Item> kHelp = {
    {5009, "&Help Contents", "Shows the online help contents", false},
    {5112, "&What's This?", "Clicks on a window to get a brief description", false},
    {1450, "&Support", "Shows the Formwrighter support page.", false},
    Sep(),
    {1640, "Help On &Class\tF3", "Shows the wxWidgets class reference for the currently edited element", false},
    Sep(),
    {1501, "&Go to the Formwrighter Web Site", "Shows the Formwrighter web site for more information and updates.", false},
    {1449, "Check for &Updates...", "Checks for a more recent version of Formwrighter.", false},
    Sep(),
    {5014, "&About...", "Gives Formwrighter version information.", false},
};

// Takes the head by value and extends that copy, so the shared constant lists stay as they are and
// calls can be nested, as the tree menu's table does.
std::vector<Item> Joined(std::vector<Item> head, const std::vector<Item>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Builds a command for the menus named in events, a comma-separated list such as
// "tools-menu,file-context-menu", which wxSplit turns into an array. The help text that the tests
// expect, "Lint description", comes from the name given here.
wbCustomCommandDefinition* Command(const wxString& name, const wxString& events)
{
    auto* definition = new wbCustomCommandDefinition(name);
    definition->m_description = name + wxT(" description");
    definition->m_events = wxSplit(events, ',');
    definition->m_command = wxT("true");
    return definition;
}

// Gives each test the designer's own manager, one dialog design and three custom commands. Menus
// are built by the application module straight into bars that belong to no frame, while commands
// are sent through the frame.
class AppMenus : public fwtest::DesignModuleTest
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }

    // The base class goes first, since the manager, project and frame used here come from it. A
    // failed ASSERT ends this method and skips the test body, but TearDown still runs, so TearDown
    // has to cope with a half-finished setup.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_manager->SetAppName(wxT("Formwrighter"));
        m_design = AddDialogDesign(wxT("Dlg"));
        ASSERT_NE(m_design, nullptr);
        m_appModule = wbAppModule::Find();
        ASSERT_NE(m_appModule, nullptr);
        // The three commands cover the cases for numbering: Lint is for Tools and file menus, Tidy
        // for element menus only, and A&B for Tools and element menus. Tools therefore lists Lint
        // as 1951 and A&B as 1952, while an element's menu lists Tidy as 1901 and A&B as 1902. The
        // order of these calls decides the numbers.
        m_commands.AddDefinition(Command(wxT("Lint"), wxT("tools-menu,file-context-menu")));
        m_commands.AddDefinition(Command(wxT("Tidy"), wxT("element-context-menu")));
        m_commands.AddDefinition(Command(wxT("A&B"), wxT("tools-menu,element-context-menu")));
        // This setting and the host below are shared by the whole program and point into the
        // fixture, so TearDown must clear them before the members are destroyed.
        wbSetMenuCustomCommands(&m_commands);
        wbCustomCommandDefinitions::SetHost(&m_host);
    }
    // Undoes SetUp in reverse: the program-wide pointers first, then the bars, and the base class
    // last because the loop still needs the manager.
    void TearDown() override
    {
        wbCustomCommandDefinitions::SetHost(nullptr);
        wbSetMenuCustomCommands(nullptr);
        for (wxMenuBar* bar : m_bars)
        {
            // The file history keeps pointers to the menus in which it lists recent files. Each
            // menu is taken off before its bar is deleted, or the history would later update a
            // menu that is gone. Doing it for the whole bar saves knowing which menu was
            // registered.
            for (size_t i = 0; i < bar->GetMenuCount(); ++i)
                m_manager->GetFileHistory().RemoveMenu(bar->GetMenu(i));
            // Bar() attaches no bar to a frame, so no window deletes it. Deleting the bar deletes
            // its menus too.
            delete bar;
        }
        DesignModuleTest::TearDown();
    }

    // Makes a fresh bar and has the application module fill it: 0 asks for the main frame's menus,
    // 1 for an undocked frame's. The result depends on the custom commands set at the time of the
    // call, so a test that changes them must do so first.
    wxMenuBar* Bar(int frameKind)
    {
        auto* bar = new wxMenuBar;
        // Stored before the menus are added, so that TearDown frees the bar even when AddMenus
        // fails. Callers must not delete it.
        m_bars.push_back(bar);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return the bar.
        EXPECT_TRUE(m_appModule->AddMenus(bar, frameKind));
        return bar;
    }

    // The state the frame's routing gives an item: "enabled", "disabled"
    // or "untouched".
    std::string StateOf(int id) { return fwtest::CommandState(m_frame, id); }
    // Sends the command to the frame by id alone, with no menu involved, so a test can also send
    // ids that no menu lists.
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }

    wbAppModule* m_appModule = nullptr;
    wbDialogDocument* m_design = nullptr;
    wbCustomCommandDefinitions m_commands;
    // Takes the place of whatever would start a command's process. The tests read the commands it
    // was given from m_runs.
    fwtest::RecordingHost m_host;
    std::vector<wxMenuBar*> m_bars;
};

TEST_F(AppMenus, TheMainFramesMenusAreThoseOfTheDocumentation)
{
    wxMenuBar* bar = Bar(0);
    // The indices used below rest on this order: File 0, Edit 1, Build 2, View 3, Tools 4, Tasks 5
    // and Help 6.
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&Build", "&View", "&Tools", "T&asks", "&Help"}),
              TitlesOf(bar));
    const std::vector<Item> mainView = Joined(
        {{701, "&Previous Document\tAlt+Up", "Goes to the previous document.", false},
         {702, "&Next Document\tAlt+Down", "Goes to the next document.", false},
         {706, "&Undock Window", "Shows the document in a new window.", false},
         {1392, "&Restore Default Layout", "Restores initial window layout.", false},
         Sep(),
         {754, "&Multi-Document Mode", "Toggles tabbed document display.", true},
         {753, "&Close Document\tCtrl+W", "Closes the document window.", false}},
        kViewTail);
    EXPECT_EQ(kMainFile, ItemsOf(bar->GetMenu(0)));
    EXPECT_EQ(kEdit, ItemsOf(bar->GetMenu(1)));
    EXPECT_EQ(kBuild, ItemsOf(bar->GetMenu(2)));
    EXPECT_EQ(mainView, ItemsOf(bar->GetMenu(3)));
    EXPECT_EQ(kHelp, ItemsOf(bar->GetMenu(6)));

    // The Tasks menu holds the catalogue's tasks, by their command ids.
    std::vector<Item> tasks = ItemsOf(bar->GetMenu(5));
    // An empty menu would let the loop below pass without checking anything.
    ASSERT_FALSE(tasks.empty());
    for (const Item& task : tasks)
    {
        // The menu's command id doubles as the key into the catalogue. This fails for a task that
        // the menu offers but the catalogue does not know.
        wbElementDescription* description = m_catalogue.FindById(task.id);
        ASSERT_NE(description, nullptr) << task.label;
        EXPECT_EQ(wbCATEGORY_TASKS, description->GetCategory());
    }
}

#ifdef __WXGTK__
// The keys GTK shows beside a menu item and binds to it, read from the
// item's accelerator closures (the toolkit's own functions, looked up in
// the running program); "" for none.
std::string ShownKey(wxMenuItem* item)
{
    // Has the layout of GLib's GList: data, next, prev. The toolkit's function returns such a list
    // and this code walks it directly, so the order and types of the fields must not change.
    struct List
    {
        void* data;
        List* next;
        List* prev;
    };
    // Has the layout of GtkAccelKey. The fields are read through a pointer that GTK returns, so
    // they must stay in this order and size.
    struct AccelKey
    {
        unsigned key;
        unsigned modifiers;
        unsigned flags;
    };
    using FindFunction = int (*)(AccelKey*, void*, void*);
    using ListClosures = List* (*)(void*);
    using GroupOf = void* (*)(void*);
    using Find = AccelKey* (*)(void*, FindFunction, void*);
    using FreeList = void (*)(List*);
    // The four lookups are static, so they are done once per run. Finding the functions by name in
    // the loaded libraries spares the test from including or linking GTK itself.
    static auto listClosures = reinterpret_cast<ListClosures>(dlsym(RTLD_DEFAULT, "gtk_widget_list_accel_closures"));
    static auto groupOf = reinterpret_cast<GroupOf>(dlsym(RTLD_DEFAULT, "gtk_accel_group_from_accel_closure"));
    static auto find = reinterpret_cast<Find>(dlsym(RTLD_DEFAULT, "gtk_accel_group_find"));
    static auto freeList = reinterpret_cast<FreeList>(dlsym(RTLD_DEFAULT, "g_list_free"));
    // Answers with a text of its own and not with "", which would read as "this item shows no key"
    // and let the test pass unchecked. The test looks for this text before it trusts the result.
    // An item without a GTK widget gets it too.
    if (!listClosures || !groupOf || !find || !freeList || !item->GetMenuItem())
        return "no toolkit";
    std::string shown;
    // The caller owns the returned list but not the closures in it, hence the single freeList call
    // after the loop.
    List* closures = listClosures(item->GetMenuItem());
    for (List* entry = closures; entry; entry = entry->next)
    {
        void* group = groupOf(entry->data);
        // Asks the group for the entry whose closure is this one. The closure is passed as the
        // search data and the lambda returns nonzero on a match. The lambda captures nothing,
        // which is what lets it convert to a plain C function pointer. The key belongs to the
        // group and is not freed here.
        AccelKey* key = group ? find(group, [](AccelKey*, void* closure, void* data) { return int(closure == data); },
                                     entry->data)
                              : nullptr;
        // A key value of 0 means that nothing is bound. Otherwise the text is modifiers, "+" and
        // key as numbers: modifiers 4 and key 119 give "4+119". Several keys on one item are
        // joined by spaces.
        if (key && key->key)
            shown += (shown.empty() ? "" : " ") + std::to_string(key->modifiers) + "+" + std::to_string(key->key);
    }
    freeList(closures);
    return shown;
}

// Adds to the map the ids of the items that show each key, going down into submenus. An item that
// opens a submenu is not looked at itself.
void CollectShownKeys(wxMenu* menu, std::map<std::string, std::vector<int>>& keys)
{
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->GetSubMenu())
            CollectShownKeys(item->GetSubMenu(), keys);
        else if (!item->IsSeparator())
        {
            const std::string key = ShownKey(item);
            // Items without a key are left out, or they would all gather under "" and look like
            // one key with many commands.
            if (!key.empty())
                keys[key].push_back(item->GetId());
        }
    }
}

// Each key the menus show belongs to one command: Ctrl+W is Close
// Document's alone, though Close Project has the toolkit's standard
// identifier for closing, whose stock item carries Ctrl+W.
TEST_F(AppMenus, EachKeyShownInTheMenusBelongsToOneCommand)
{
    wxMenuBar* bar = Bar(0);
    std::map<std::string, std::vector<int>> keys;
    // One map serves the whole bar, so a key used in two different menus is found as well as one
    // used twice in the same menu.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
        CollectShownKeys(bar->GetMenu(i), keys);
    ASSERT_EQ(keys.count("no toolkit"), 0u);
    // With no keys at all the loop below would have nothing to check, so an empty result counts as
    // a failure.
    ASSERT_FALSE(keys.empty());
    for (const auto& [key, ids] : keys)
    {
        std::string list;
        for (int id : ids)
            list += " " + std::to_string(id);
        EXPECT_EQ(ids.size(), 1u) << "key " << key << " on" << list;
    }
    wxMenuItem* closeDocument = bar->FindItem(pmID_CLOSE_DOCUMENT);
    wxMenuItem* closeProject = bar->FindItem(wxID_CLOSE);
    ASSERT_TRUE(closeDocument && closeProject);
    // Checked apart from the loop, which would also be content if Ctrl+W had vanished from both
    // items.
    EXPECT_FALSE(ShownKey(closeDocument).empty());
    EXPECT_EQ(ShownKey(closeProject), "");
    // The project's own item still carries its command.
    EXPECT_EQ(closeProject->GetId(), wxID_CLOSE);
    // GetItemLabelText drops the "&" and any accelerator, so this compares the words alone.
    EXPECT_EQ(closeProject->GetItemLabelText(), wxT("Close Project"));

    // The project tree's menu on the project shows no key either.
    std::unique_ptr<wxMenu> tree(m_manager->CreateContextMenu(m_project->GetRootDocument()));
    // The menu is never shown or attached to a window, so the unique_ptr deletes it.
    ASSERT_TRUE(tree);
    wxMenuItem* inTree = tree->FindItem(wxID_CLOSE);
    ASSERT_NE(inTree, nullptr);
    EXPECT_EQ(ShownKey(inTree), "");
}
#endif

TEST_F(AppMenus, AnUndockedFrameHasNoBuildMenuAndReducedFileAndViewMenus)
{
    wxMenuBar* bar = Bar(1);
    EXPECT_EQ((std::vector<std::string>{"&File", "&Edit", "&View", "&Tools", "T&asks", "&Help"}), TitlesOf(bar));
    // Item 706 has the same id in both frames but reads "Dock Window" here, since in an undocked
    // frame the command brings the document back.
    const std::vector<Item> undockedView = Joined(
        {{701, "&Previous Document\tAlt+Up", "Goes to the previous document.", false},
         {702, "&Next Document\tAlt+Down", "Goes to the next document.", false},
         {706, "&Dock Window", "Closes the window and shows document in main window.", false}},
        kViewTail);
    EXPECT_EQ(kUndockedFile, ItemsOf(bar->GetMenu(0)));
    EXPECT_EQ(kEdit, ItemsOf(bar->GetMenu(1)));
    EXPECT_EQ(undockedView, ItemsOf(bar->GetMenu(2)));
    EXPECT_EQ(kHelp, ItemsOf(bar->GetMenu(5)));
}

namespace
{
// Each pair of items of one menu (and of each submenu on its own) that
// underline one letter, named by the menu's path.
void CollectMnemonicClashes(wxMenu* menu, const wxString& path, std::vector<std::string>& clashes)
{
    // Maps each letter to the first label that underlines it. The map is local to the call, so a
    // submenu starts with an empty one and its letters are not held against those of its parent.
    std::map<wxString, wxString> seen;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->IsSeparator())
            continue;
        const wxString label = item->GetItemLabel().BeforeFirst('\t');
        // Labels without an underlined letter give an empty string here and are skipped, so two of
        // them do not count as a clash.
        const wxString letter = fwtest::MenuMnemonicOf(label);
        if (!letter.empty())
        {
            // emplace leaves an existing entry alone, so later labels are reported against the
            // first. Three items sharing one letter give two messages, both naming the first item.
            const auto [first, added] = seen.emplace(letter, label);
            if (!added)
                clashes.push_back(std::string((path + wxT(": \"") + first->second + wxT("\" and \"") + label +
                                               wxT("\" underline ") + letter)
                                                  .utf8_str()));
        }
        if (item->GetSubMenu())
            CollectMnemonicClashes(item->GetSubMenu(), path + wxT(" > ") + label, clashes);
    }
}
}  // namespace

// Alt and a letter open one menu: the menu bars' titles of both frames
// underline each letter once. Within a menu two items may share a letter
// (GTK moves between them on the letter and Return picks one), as the
// labels the menus are given do.
TEST_F(AppMenus, EachMenuBarTitleUnderlinesItsOwnLetter)
{
    wbDialogModule* designs = wbDialogModule::Find();
    ASSERT_NE(designs, nullptr);
    std::vector<std::string> clashes;
    for (int frameKind : {0, 1})
    {
        wxMenuBar* bar = Bar(frameKind);
        // Bar() asks only the application module. The dialog module adds to the same bar here, so
        // a letter it brings is compared with the others too.
        ASSERT_TRUE(designs->AddMenus(bar, frameKind));
        const wxString frame = frameKind == 0 ? wxT("main frame") : wxT("undocked frame");
        // The titles are put into a throwaway menu as ordinary items, so that the function written
        // for menus can compare them. The menu is attached to nothing and has to be deleted by
        // hand.
        auto* titles = new wxMenu;
        for (size_t i = 0; i < bar->GetMenuCount(); ++i)
            titles->Append(wxID_ANY, bar->GetMenuLabel(i));
        CollectMnemonicClashes(titles, frame + wxT(" menu bar"), clashes);
        delete titles;
    }
    // All clashes go into one text, so a single failure lists every pair from both frames.
    std::string all;
    for (const std::string& clash : clashes)
        all += clash + "\n";
    EXPECT_TRUE(clashes.empty()) << all;
}

TEST_F(AppMenus, TheToolsMenuListsTheToolsCommandsThenEditTools)
{
    const Item editTools = {1999, "&Edit Tools...", "Shows the custom command editor.", false};
    // Numbers run over the commands that Tools lists, not over all the definitions: Tidy stands
    // second in the definitions but is left out, so A&B gets 1952 and not 1953.
    EXPECT_EQ((std::vector<Item>{{1951, "Lint", "Lint description", false},
                                 {1952, "A&B", "A&B description", false},
                                 Sep(),
                                 editTools}),
              ItemsOf(Bar(0)->GetMenu(4)));
    // Without a "tools-menu" command only the editor item, no separator.
    wbCustomCommandDefinitions none;
    none.AddDefinition(Command(wxT("Tidy"), wxT("element-context-menu")));
    // Has to come before the next Bar() call, which builds its Tools menu from the commands set at
    // that moment. The bar built above keeps its items.
    wbSetMenuCustomCommands(&none);
    EXPECT_EQ((std::vector<Item>{editTools}), ItemsOf(Bar(1)->GetMenu(3)));
}

TEST_F(AppMenus, AToolsOrContextMenuPickRunsItsCommandByItsId)
{
    // A name holding "&" loses it in a menu label: the id finds it all the same.
    Run(1952);
    // ASSERT, because the next line reads the first run and there must be one.
    ASSERT_EQ(1u, m_host.m_runs.size());
    EXPECT_EQ(wxT("true"), wxJoin(m_host.m_runs[0], ' '));
    // The tree's menu of an element document lists the element commands.
    Select(m_design);
    // Emptied so that the count of 1 below can only come from the context menu's command.
    m_host.m_runs.clear();
    // What 1902 means depends on the selected document. With the dialog selected the list is Tidy,
    // A&B, so this is its second command.
    Run(1902);
    EXPECT_EQ(1u, m_host.m_runs.size());
    // Ids past the listed commands run nothing.
    Run(1953);
    // Both menus list two commands here, so 1953 and 1903 are the first numbers past each list.
    // The count staying at 1 shows that neither ran anything.
    Run(1903);
    EXPECT_EQ(1u, m_host.m_runs.size());
}

TEST_F(AppMenus, TheTitleNamesTheProjectAndTheModifiedDocument)
{
    const wxString p = m_project->GetName();
    // With an empty name the expected titles would no longer tell a project's title from one
    // without a project.
    ASSERT_FALSE(p.empty());
    struct Case
    {
        const char* label;
        pmDocument* document;
        bool modified;
        wxString expected;
        // Last and false by default, so that only the rows about a modified project have to give
        // it.
        bool projectModified = false;
    };
    // A star marks the part that is unsaved: behind the project's name for the project, inside the
    // brackets for the document. With only the design modified, the title ends in "[Dlg*]" and the
    // project's name stays bare. A root document gets no brackets.
    const Case cases[] = {
        {"nothing open", nullptr, false, wxT("Formwrighter")},
        {"the global root", m_manager->GetOpenProjects().GetGlobalRoot(), false, wxT("Formwrighter")},
        {"a project root", m_project->GetRootDocument(), false, p + wxT(" - Formwrighter")},
        {"an element document", m_design, false, p + wxT(" - Formwrighter - [Dlg]")},
        {"a modified element document", m_design, true, p + wxT(" - Formwrighter - [Dlg*]")},
        // A change of the project's own settings is unsaved work too.
        {"a modified project", m_project->GetRootDocument(), false, p + wxT("* - Formwrighter"), true},
        {"a document of a modified project", m_design, false, p + wxT("* - Formwrighter - [Dlg]"), true},
    };
    for (const Case& c : cases)
    {
        // Set afresh for each row, so the star of one row cannot leak into the next.
        m_project->SetModified(c.projectModified);
        // The first row has no document, which is how the manager is asked for the title when
        // nothing is open.
        if (c.document)
            c.document->SetModified(c.modified);
        EXPECT_EQ(c.expected, m_manager->GetFrameTitle(c.document)) << c.label;
    }
}

TEST_F(AppMenus, TheTreeMenuOffersWhatTheDocumentAllows)
{
    // Builds the document's menu, reads its ids in order and deletes it again. Separators come out
    // as sep, so the lists check the grouping too.
    auto ids = [&](pmDocument* document) -> std::vector<int> {
        std::unique_ptr<wxMenu> menu(m_manager->CreateContextMenu(document));
        std::vector<int> result;
        for (const Item& item : ItemsOf(menu.get()))
            result.push_back(item.id);
        return result;
    };
    const int sep = kSeparator;
    EXPECT_EQ((std::vector<int>{5002, 5000}), ids(m_manager->GetOpenProjects().GetGlobalRoot()));
    // The dialog: test items, the element commands numbered from 1901.
    EXPECT_EQ((std::vector<int>{1370, 1372, 1389, sep, 1901, 1902, sep, 1262, 700, 805, 806, 800, 801, 802,
                                807, 808, 1807, sep, 625}),
              ids(m_design));
    // A child element may be replaced; it is no window to test.
    EXPECT_EQ((std::vector<int>{1901, 1902, sep, 1262, 1263, 700, 805, 806, 800, 801, 802, 807, 808, 1807, sep,
                                625}),
              ids(m_choice->GetDocument()));
    // The project root: the file commands, and Close Project.
    EXPECT_EQ((std::vector<int>{1901, sep, 700, 5001, 805, 806, 800, 801, 802, 807, 808, 1807, sep, 625}),
              ids(m_project->GetRootDocument()));

    std::unique_ptr<wxMenu> menu(m_manager->CreateContextMenu(m_design));
    // GetLabelText strips the "&", so the command named "A&B" reads "AB" here, while the raw label
    // in the next test keeps it.
    EXPECT_EQ(wxT("Tidy"), menu->GetLabelText(1901));
    EXPECT_EQ(wxT("AB"), menu->GetLabelText(1902));
}

// The project tree's menu as the user reads it: each item's label with its
// underlined letter, no help text, in the documented order, for the global
// root, a dialog, a child element, the project root and the Sources and
// Images folders.
TEST_F(AppMenus, TheTreeMenuReadsAsDocumented)
{
    // The common end of the menu for documents inside a project. The global root's menu has none
    // of it.
    const std::vector<Item> kDocumentTail = {
        {805, "Cu&t", "", false},
        {806, "C&opy", "", false},
        {800, "Paste &Before This Document", "", false},
        {801, "Paste &After This Document", "", false},
        {802, "Paste As &Child of This Document", "", false},
        {807, "&Delete", "", false},
        {808, "&Rename Document...", "", false},
        {1807, "&Sort Children", "", false},
        Sep(),
        {625, "&Properties...", "", false},
    };
    // The label contains the manager's own word for a document, so the expectation is built from
    // that word and follows it if it changes.
    const std::string newDocument = "&New " + std::string(m_manager->GetNoun(pmNOUN_DOCUMENT, true).utf8_str()) + "...";
    // Ends with a separator so that the next group can be joined straight behind it. On an element
    // 1901 is Tidy, but on the project root and the folders 1901 is Lint, because those documents
    // list the file commands.
    const std::vector<Item> kElementCommands = {
        {1901, "Tidy", "", false}, {1902, "A&B", "", false}, Sep()};
    struct Case
    {
        const char* what;
        pmDocument* document;
        std::vector<Item> items;
    };
    const Case cases[] = {
        {"the global root",
         m_manager->GetOpenProjects().GetGlobalRoot(),
         {{5002, "&New Project...", "", false}, {5000, "&Open Project...", "", false}}},
        {"a dialog",
         m_design,
         Joined(Joined({{1370, "&Test", "", false}, {1372, "Test with &XRC", "", false},
                        {1389, "&Refresh", "", false}, Sep()},
                       kElementCommands),
                Joined({{1262, "&Add Element...", "", false}, {700, newDocument, "", false}}, kDocumentTail))},
        {"a child element",
         m_choice->GetDocument(),
         Joined(kElementCommands, Joined({{1262, "&Add Element...", "", false},
                                          {1263, "&Replace Element...", "", false},
                                          {700, newDocument, "", false}},
                                         kDocumentTail))},
        {"the project root",
         m_project->GetRootDocument(),
         Joined({{1901, "Lint", "", false}, Sep(), {700, newDocument, "", false},
                 {5001, "Close &Project", "", false}},
                kDocumentTail)},
        {"the Sources folder",
         m_data->m_sourcesFolder,
         Joined({{1260, "&Add Source Files...", "", false}, {1901, "Lint", "", false}, Sep(),
                 {700, newDocument, "", false}},
                kDocumentTail)},
        {"the Images folder",
         m_data->m_imagesFolder,
         Joined({{1261, "&Add Image Files...", "", false}, {1901, "Lint", "", false}, Sep(),
                 {700, newDocument, "", false}},
                kDocumentTail)},
    };
    for (const Case& c : cases)
    {
        // Adds the row's name to any failure inside the loop, which would otherwise show only two
        // lists of items.
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.document, nullptr);
        std::unique_ptr<wxMenu> menu(m_manager->CreateContextMenu(c.document));
        ASSERT_TRUE(menu);
        EXPECT_EQ(c.items, ItemsOf(menu.get()));
    }
}

TEST_F(AppMenus, PasteReusesTheClipboardAndKeepsIdentifiersWhenAsked)
{
    // Copies the document and pastes it on the target with the command: the
    // new document, wherever the framework's paste puts it (tested there).
    auto pasteCopy = [&](pmDocument* original, pmDocument* target, int command) -> wbProxy* {
        Select(original);
        EXPECT_EQ("enabled", StateOf(wxID_COPY));
        Run(wxID_COPY);
        Select(target);
        EXPECT_EQ("enabled", StateOf(command));
        // The place is worked out from the current selection, so this must follow Select(target).
        // It must also precede the paste, because the parent's children are recorded before
        // anything is added.
        pmDocument* parent = nullptr;
        pmDocument* sibling = nullptr;
        if (!pmFindPastePlace(*m_manager, parent, sibling))
            return nullptr;
        // A copy of the child list, not a reference, since the paste changes the original. The new
        // document is then found as the child that was not there before.
        const std::vector<pmDocument*> before(parent->GetChildren().begin(), parent->GetChildren().end());
        Run(command);
        std::vector<pmDocument*> added;
        for (pmDocument* child : parent->GetChildren())
            if (std::find(before.begin(), before.end(), child) == before.end())
                added.push_back(child);
        // The clipboard keeps its document for the next paste.
        EXPECT_NE(m_manager->GetDocumentOperations().GetClipboardDocument(), nullptr);
        EXPECT_FALSE(m_manager->GetDocumentOperations().GetKeepClipboardFiles());
        // Anything but exactly one new child, or a child that is no dialog document, gives a null
        // result, which the callers catch with ASSERT_NE.
        auto* pasted = added.size() == 1 ? wxDynamicCast(added[0], wbDialogDocument) : nullptr;
        return pasted ? pasted->GetElement() : nullptr;
    };
    Select(m_windows);
    // Checked before the first copy, while the clipboard has no document. Once something was
    // copied, the lambda expects the same commands to be enabled.
    EXPECT_EQ("disabled", StateOf(wxID_PASTE));
    EXPECT_EQ("disabled", StateOf(wbID_PASTE_PRESERVING_IDS));

    wbProxy* dialog = m_design->GetElement();
    // The three file names are filled in so that keeping and clearing them can be told apart. Left
    // empty, they would be empty after either kind of paste.
    dialog->GetProperties().SetPropertyString(wbPROP_HEADER_FILENAME, wxT("dlg.h"));
    dialog->GetProperties().SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, wxT("dlg.cpp"));
    dialog->GetProperties().SetPropertyString(wxT("XRC filename"), wxT("dlg.xrc"));
    for (bool keeps : {true, false})
    {
        // The two ids belong to different enumerations, so both are turned into int before the
        // conditional picks one.
        const int command = keeps ? int(wbID_PASTE_PRESERVING_IDS) : int(wxID_PASTE);
        wbProxy* design = pasteCopy(m_design, m_windows, command);
        ASSERT_NE(design, nullptr) << command;
        // The preserving paste must leave all three names filled and the plain paste must empty
        // all three, so a copy does not claim the original's files.
        for (const wxChar* name : {wbPROP_HEADER_FILENAME, wbPROP_IMPLEMENTATION_FILENAME, wxT("XRC filename")})
            EXPECT_EQ(keeps, !design->GetPropertyString(name).empty()) << command << " " << name;
    }

    // A control copied into another design keeps its identifier.
    wbProxy* choice = m_choice;
    // The control is taken from the fixture before the second design is added, and m_sizer is read
    // after it. That order is what makes this a paste from one design into another.
    choice->GetProperties().SetPropertyString(wxT("Id name"), wxT("ID_PICK"));
    choice->GetProperties().SetPropertyLong(wxT("Id value"), 10077);
    AddDialogDesign(wxT("Other"));
    wbProxy* pasted = pasteCopy(choice->GetDocument(), m_sizer->GetDocument(), wbID_PASTE_PRESERVING_IDS);
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(wxT("ID_PICK"), pasted->GetPropertyString(wxT("Id name")));
    EXPECT_EQ(10077, pasted->GetProperties().GetPropertyLong(wxT("Id value")));
}

TEST_F(AppMenus, TabsLeaveANotebookOnlyWhenOneStaysAndNeverClose)
{
    auto* notebook = new wxAuiNotebook(m_frame, wxID_ANY);
    notebook->AddPage(new wxPanel(notebook), wxT("one"));
    // The same notebook is used twice, first with one page and then with a second one added.
    for (int pages : {1, 2})
    {
        if (pages == 2)
            notebook->AddPage(new wxPanel(notebook), wxT("two"));
        // The events are made by hand and given straight to the module, so no mouse drag or click
        // on a tab is needed and no other handler takes part.
        wxAuiNotebookEvent dnd(wxEVT_AUINOTEBOOK_ALLOW_DND, notebook->GetId());
        dnd.SetEventObject(notebook);
        m_appModule->ProcessEventLocally(dnd);
        // A new event starts out allowed, so a false answer shows that the module vetoed it.
        // Dragging must be refused with one page and accepted with two.
        EXPECT_EQ(pages > 1, dnd.IsAllowed()) << pages;
        wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, notebook->GetId());
        close.SetEventObject(notebook);
        m_appModule->ProcessEventLocally(close);
        // Closing is refused for both page counts, unlike dragging.
        EXPECT_FALSE(close.IsAllowed()) << pages;
    }
    notebook->Destroy();
}

TEST_F(AppMenus, HelpTopicsReachTheHelpInSentenceCase)
{
    std::vector<std::pair<wxString, wxWindow*>> shown;
    // The lambda writes into a local vector, so it has to be taken out again before the test
    // returns. It answers true, which ShowHelp is expected to pass on.
    wbSetHelpShower([&](const wxString& topic, wxWindow* window) {
        shown.push_back({topic, window});
        return true;
    });
    EXPECT_TRUE(m_manager->ShowHelp(wxT("Settings"), m_frame));
    // The "/ " in front is dropped, so this gives the same topic as the call before it. A topic
    // such as "Code Generation Settings" keeps only its first capital.
    EXPECT_TRUE(m_manager->ShowHelp(wxT("/ Settings"), nullptr));
    EXPECT_TRUE(m_manager->ShowHelp(wxT("Code Generation Settings"), nullptr));
    EXPECT_TRUE(m_manager->ShowHelp(wxT("New Document"), nullptr));
    // The help command names no topic and no window, so it is expected to arrive as an empty
    // string and a null pointer.
    Run(wxID_HELP);
    wbSetHelpShower(nullptr);
    const std::vector<std::pair<wxString, wxWindow*>> expected = {
        {wxT("Settings dialog"), m_frame},
        {wxT("Settings dialog"), nullptr},
        {wxT("Code generation settings"), nullptr},
        {wxT("New document"), nullptr},
        {wxEmptyString, nullptr}};
    EXPECT_EQ(expected, shown);
}

TEST_F(AppMenus, TheSettingsDialogNeverShrinksToAStoredSizeAndKeepsItsSizeAfterCancel)
{
    // A stored size of 100 by 100 is too small for the dialog, so opening at exactly that size
    // would show that the stored value was taken as it is.
    m_manager->WriteConfigInt(wxT("Windows/SettingsDialogWidth"), 100);
    m_manager->WriteConfigInt(wxT("Windows/SettingsDialogHeight"), 100);
    wxSize shown;
    wxString rootText;
    // Must exist before the command is sent, because a modal dialog blocks Run until something
    // answers it. The size is read while the dialog is open, and then Cancel is returned.
    fwtest::ModalDialogAnswerer dialogs([&](wxDialog* dialog) {
        shown = dialog->GetSize();
        return wxID_CANCEL;
    });
    Run(wbID_SETTINGS);
    ASSERT_EQ(1, dialogs.Count());
    EXPECT_GT(shown.x, 100);
    EXPECT_GT(shown.y, 100);
    // The default of -1 cannot equal a real width, so a missing entry fails. Equality shows that
    // the size was stored although the dialog was cancelled.
    EXPECT_EQ(shown.x, m_manager->GetConfigInt(wxT("Windows/SettingsDialogWidth"), -1));
    EXPECT_EQ(shown.y, m_manager->GetConfigInt(wxT("Windows/SettingsDialogHeight"), -1));
}

TEST_F(AppMenus, CommandsWaitForWhatTheyActOnAndTheOthersAreOn)
{
    // No start layout taken, no element picked, no source files to add.
    for (int id : std::initializer_list<int>{wbID_RESTORE_DEFAULT_LAYOUT, wbID_HELP_ON_CLASS, wbID_ADD_SOURCE_FILES})
        EXPECT_EQ("disabled", StateOf(id)) << id;
    // Settings must be "enabled" outright. The commands in the next loop may also be "untouched",
    // which is why they are only compared with "disabled".
    EXPECT_EQ("enabled", StateOf(wbID_SETTINGS));
    // Those that exist now, with a project open.
    for (int id : std::initializer_list<int>{wbID_EXPORT_XRC, wbID_EXPORT_XRC_QUIETLY, wbID_IMPORT_XRC,
                                             wbID_IMPORT_RC, wbID_SWITCH_WINDOW, wbID_CHECK_FOR_UPDATES, wbID_SET_UP})
        EXPECT_NE("disabled", StateOf(id)) << id;
}

// The program's commands and the element kinds share one range of numbers:
// no command of the framework, the editor, the application or the custom
// commands has a kind's number, and once claimed no kind takes one.
TEST(ProgramCommandNumbers, NoCommandHasAKindsNumberAndNoKindTakesOne)
{
    // The claim has to come first, since the refusals below depend on these numbers being taken
    // already.
    EXPECT_TRUE(wbRegisterProgramCommandNumbers());
    // One id stands for each group of commands: framework, editor, application and custom. The
    // list names its type because the ids come from different enumerations, from which no common
    // type could be deduced.
    for (int id : std::initializer_list<int>{pmID_NEW_DOCUMENT, wbID_ALIGN_LEFT, wbID_EXPORT_XRC, wbID_CUSTOM_TOOLS_FIRST})
    {
        EXPECT_FALSE(wbRegisterElementKinds(wxT("wbNumberTakerProxy"), {wbElementKind(id)})) << id;
        // A refused registration must leave nothing behind. Looking the number up again shows that
        // the kind was not entered before the call answered false.
        EXPECT_EQ(wbFindElementKind(id), nullptr) << id;
    }
}
}  // namespace
