// The menu bar, menu, submenu, menu item and separator elements as the
// designer shows and stores them: their properties, their entries in the
// element tree and the help pane, the images they need, the identifiers
// they get and the integrity check of an empty menu.
#include <gtest/gtest.h>

#include <vector>

#include "elements/menus/menuproxy.h"
#include "model/property.h"
#include "menufixture.h"

namespace
{
// Makes menu elements, largely from tables of cases, and compares what they answer about
// themselves. Elements made without a parent belong to the test, which deletes them; the tests on
// images and identifiers build entries under a bar, because there the entries have to take notice
// of each other. Identifiers become unique only when OnDocumentAttached is called, so that call
// follows the adding. The integrity test swaps the usual services for a recorder and reads back,
// in order, what the elements reported.
wxArrayString PropertyNames(wbProxy* element)
{
    wxArrayString names;
    const wbProperties& properties = element->GetConstProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
        names.Add(properties.GetNth(i)->GetName());
    return names;
}

using MenuElementTest = MenuDesignTest;

// The names and order are the project file's keys; the defaults are what a
// new element starts from.
TEST_F(MenuElementTest, EachKindDefinesItsPropertiesInTheirOrder)
{
    const struct
    {
        const wxChar* className;
        wxString names;
        // Empty for the kinds that have no such property, because asking for a missing string
        // property is expected to answer an empty string.
        wxString idName;
        wxString label;
    } kinds[] = {
        {wxT("wbMenuBarProxy"), wxT("Id name|Platform"), wxT("ID_MENUBAR"), wxT("")},
        {wxT("wbMenuProxy"), wxT("Label|Enabled|Member variable name|Platform"), wxT(""), wxT("Menu")},
        {wxT("wbSubmenuProxy"), wxT("Id name|Id value|Label|Help text|Enabled|Platform"), wxT("ID_MENU"),
         wxT("Menu")},
        {wxT("wbMenuItemProxy"),
         wxT("Id name|Id value|Label|Kind|Checked|Enabled|Help text|Bitmap|Bitmap unchecked|Platform"),
         wxT("ID_MENUITEM"), wxT("Item")},
        {wxT("wbMenuSeparatorProxy"), wxT("Platform"), wxT(""), wxT("")},
    };
    for (const auto& kind : kinds)
    {
        wbProxy* element = Add(kind.className, nullptr);
        ASSERT_NE(element, nullptr) << kind.className;
        // Joined into one string, so that a missing, an additional and a misplaced property all
        // fail the same comparison; the 0 turns off escaping.
        EXPECT_EQ(wxJoin(PropertyNames(element), wxT('|'), 0), kind.names) << kind.className;
        EXPECT_EQ(element->GetPropertyString(wxT("Id name")), kind.idName) << kind.className;
        EXPECT_EQ(element->GetPropertyString(wxT("Label")), kind.label) << kind.className;
        if (element->HasProperty(wxT("Id value")))
        {
            // A new element holds -1, which stands for no value yet; attaching it to a document
            // replaces it.
            EXPECT_EQ(element->GetPropertyLong(wxT("Id value")), -1) << kind.className;
        }
        if (element->HasProperty(wxT("Enabled")))
        {
            EXPECT_TRUE(element->GetPropertyBool(wxT("Enabled"))) << kind.className;
        }
        for (const wxChar* multiline : {wxT("Label"), wxT("Help text")})
        {
            // Not each kind has both properties, so those it lacks are passed over.
            if (wbProperty* property = element->GetProperties().FindProperty(multiline))
            {
                EXPECT_EQ(property->GetEditorKind(), wxT("multiline")) << kind.className;
            }
        }
        if (wbProperty* id = element->GetProperties().FindProperty(wxT("Id name")))
        {
            EXPECT_EQ(id->GetEditorKind(), wxT("identifier")) << kind.className;
        }
        // A copy is of its own class and keeps the values.
        wbProxy* copy = element->Clone();
        EXPECT_EQ(copy->GetClassInfo(), element->GetClassInfo());
        EXPECT_EQ(wxJoin(PropertyNames(copy), wxT('|'), 0), kind.names);
        // The copy was never put under a parent, so a plain delete is enough.
        delete copy;
        element->DeleteRecursively(false);
    }
    wbProxy* item = Add(wxT("wbMenuItemProxy"), nullptr);
    wbProperty* kindProperty = item->GetProperties().FindProperty(wxT("Kind"));
    EXPECT_EQ(kindProperty->GetEditorKind(), wxT("choice"));
    // The choice reads as text, the same form in which the cases of the code generator set "Check"
    // or "Radio".
    EXPECT_EQ(kindProperty->GetValueAsString(), wxT("Normal"));
    EXPECT_EQ(item->GetProperties().FindProperty(wxT("Bitmap"))->GetEditorKind(), wxT("image"));
    item->DeleteRecursively(false);
}

// The element tree lists a menu without its mnemonics and accelerator; the
// help pane describes each kind, escaped for its markup.
TEST_F(MenuElementTest, TheTreeAndTheHelpPaneShowEachKindByItsLabel)
{
    // Menus and submenus are listed without mnemonics, items with them. Only a real tab cuts off
    // the accelerator: a typed backslash and t stay. In "Tab &\tkept" the ampersand takes the tab
    // as its mnemonic character, so nothing is cut, and a lone ampersand at the end remains. The
    // description keeps the label whole but escapes it, which also doubles underscores: my_item
    // becomes my__item.
    const struct
    {
        const wxChar* className;
        wxString label;
        wxString idName;
        wxString listed;
        wxString described;
    } cases[] = {
        {wxT("wbMenuProxy"), wxT("&File"), wxT(""), wxT("File"), wxT("wxMenu: &amp;File")},
        {wxT("wbMenuProxy"), wxT("&Open\tCtrl+O"), wxT(""), wxT("Open"), wxT("wxMenu: &amp;Open\tCtrl+O")},
        {wxT("wbMenuProxy"), wxT("&Open\\tCtrl+O"), wxT(""), wxT("Open\\tCtrl+O"), wxT("wxMenu: &amp;Open\\tCtrl+O")},
        {wxT("wbMenuProxy"), wxT("Fish && &Chips"), wxT(""), wxT("Fish & Chips"),
         wxT("wxMenu: Fish &amp;&amp; &amp;Chips")},
        {wxT("wbMenuProxy"), wxT("Tab &\tkept"), wxT(""), wxT("Tab \tkept"), wxT("wxMenu: Tab &amp;\tkept")},
        {wxT("wbMenuProxy"), wxT("Ends &"), wxT(""), wxT("Ends &"), wxT("wxMenu: Ends &amp;")},
        {wxT("wbMenuProxy"), wxT("Save_all <As>"), wxT(""), wxT("Save_all <As>"), wxT("wxMenu: Save__all &lt;As&gt;")},
        {wxT("wbMenuProxy"), wxT(""), wxT(""), wxT("wxMenu"), wxT("wxMenu: ")},
        {wxT("wbSubmenuProxy"), wxT("&Recent"), wxT("ID_RECENT"), wxT("Recent: ID_RECENT"), wxT("wxMenu: &amp;Recent")},
        {wxT("wbSubmenuProxy"), wxT(""), wxT("ID_RECENT"), wxT("wxMenu: ID_RECENT"), wxT("wxMenu: ")},
        {wxT("wbMenuItemProxy"), wxT("&Open\tCtrl+O"), wxT("ID_OPEN"), wxT("&Open\tCtrl+O: ID_OPEN"),
         wxT("Menu item: &amp;Open\tCtrl+O")},
        {wxT("wbMenuItemProxy"), wxT(""), wxT("ID_OPEN"), wxT(": ID_OPEN"), wxT("Menu item: ")},
        {wxT("wbMenuItemProxy"), wxT("my_item"), wxT(""), wxT("my_item"), wxT("Menu item: my__item")},
        {wxT("wbMenuSeparatorProxy"), wxT(""), wxT(""), wxT("------------"), wxT("Menu separator.")},
        {wxT("wbMenuBarProxy"), wxT(""), wxT("ID_MENUBAR"), wxT("wxMenuBar: ID_MENUBAR"), wxT("wxMenuBar")},
    };
    for (const auto& c : cases)
    {
        wbProxy* element = Add(c.className, nullptr);
        element->SetPropertyString(wxT("Label"), c.label);
        // Set for each kind alike; the cases for kinds without this property pass an empty string.
        element->SetPropertyString(wxT("Id name"), c.idName);
        // A submenu or item adds a colon and its identifier, and leaves both out when the
        // identifier is empty. With no label a submenu falls back to wxMenu, while an item starts
        // directly with the colon.
        EXPECT_EQ(element->GetLabel(), c.listed) << c.className << " " << c.label;
        EXPECT_EQ(element->GetDescription(), c.described) << c.className << " " << c.label;
        element->DeleteRecursively(false);
    }
}

TEST_F(MenuElementTest, AnItemNeedsEachOfItsBitmapsOnce)
{
    AddMenuBar();
    wbProxy* menu = AddMenu(wxT("File"), wxT("itemMenu3"));
    AddItem(menu, wxT("ID_A"), 10001, wxT("A"),
            {wxVariant(wxT("open.png"), wxT("Bitmap")), wxVariant(wxT("closed.png"), wxT("Bitmap unchecked"))});
    // Shares open.png with the item before it, to see that a name already collected is not added
    // again.
    AddItem(menu, wxT("ID_B"), 10002, wxT("B"), {wxVariant(wxT("open.png"), wxT("Bitmap"))});
    Add(wxT("wbMenuSeparatorProxy"), menu);
    wxArrayString values;
    // All entries add to the same array, so duplicates are avoided across items and not just
    // within one. Three bitmap settings give two names, and the separator gives none.
    for (wbProxy* entry : menu->GetChildren())
        entry->GetImagePropertyNames(values, 1);
    EXPECT_EQ(wxJoin(values, wxT('|'), 0), wxT("open.png|closed.png"));
    wxArrayString icons;
    // The same item that has two bitmaps, now asked with 2 in place of 1, must leave the array
    // empty.
    menu->GetChild(0)->GetImagePropertyNames(icons, 2);
    EXPECT_TRUE(icons.empty());
}

TEST_F(MenuElementTest, ANewEntryGetsAUniqueIdentifierUnlessItHasNoName)
{
    AddMenuBar();
    wbProxy* menu = AddMenu(wxT("File"), wxT("itemMenu3"));
    wbProxy* first = Add(wxT("wbMenuItemProxy"), menu);
    // Attached before the second item is added, so the second has to avoid a name and value that
    // are already settled.
    first->OnDocumentAttached();
    wbProxy* second = Add(wxT("wbMenuItemProxy"), menu);
    second->OnDocumentAttached();
    EXPECT_NE(first->GetPropertyString(wxT("Id name")), second->GetPropertyString(wxT("Id name")));
    // Checked apart from the comparison of the two values below, which would also pass if just one
    // of them had been given.
    EXPECT_NE(first->GetPropertyLong(wxT("Id value")), -1);
    EXPECT_NE(second->GetPropertyLong(wxT("Id value")), -1);
    EXPECT_NE(first->GetPropertyLong(wxT("Id value")), second->GetPropertyLong(wxT("Id value")));

    wbProxy* nameless = Add(wxT("wbMenuItemProxy"), menu, wxEmptyString, {wxVariant(wxString(), wxT("Id name"))});
    // Attaching must not invent a name: an empty one is kept and the value stays at -1. The menu
    // code then writes such an entry with wxID_ANY.
    nameless->OnDocumentAttached();
    EXPECT_EQ(nameless->GetPropertyString(wxT("Id name")), wxT(""));
    EXPECT_EQ(nameless->GetPropertyLong(wxT("Id value")), -1);

    wbProxy* submenu = Add(wxT("wbSubmenuProxy"), menu);
    // Unlike the items above, both submenus exist with the default name ID_MENU before either is
    // attached, and they still have to end up different.
    wbProxy* another = Add(wxT("wbSubmenuProxy"), menu);
    submenu->OnDocumentAttached();
    another->OnDocumentAttached();
    EXPECT_NE(submenu->GetPropertyString(wxT("Id name")), another->GetPropertyString(wxT("Id name")));
    EXPECT_NE(another->GetPropertyLong(wxT("Id value")), -1);
}

// Records the findings of the checks and answers which are on.
class CheckerServices : public fwtest::DesignServices
{
public:
    // Turns on the check for empty menus alone, so other checks cannot add to the findings that
    // the test counts.
    bool IsIntegrityCheckEnabled(int id) override { return id == wbMenuProxy::EmptyMenuCheck; }
    // Leaves the array alone and records the call instead, which is why the test can pass a null
    // pointer to CheckIntegrity.
    void AddIntegrityFinding(wbIntegrityErrorInstanceArray*, int id, wbProxy* element, wbProxy* second) override
    {
        m_findings.push_back({id, element, second});
    }
    struct Finding
    {
        int id;
        // Points into the design without owning it, so a finding can be followed only until the
        // bar is deleted.
        wbProxy* element;
        wbProxy* second;
    };
    std::vector<Finding> m_findings;
};

TEST(MenuIntegrity, AMenuOrSubmenuWithoutEntriesIsReportedButNotABar)
{
    // Made before the elements and destroyed after them, so the recorder is there for as long as
    // they are.
    CheckerServices services;
    wbProxy* bar = fwtest::MakeElement(wxT("wbMenuBarProxy"), nullptr);
    wbProxy* full = fwtest::MakeElement(wxT("wbMenuProxy"), bar);
    wbProxy* empty = fwtest::MakeElement(wxT("wbSubmenuProxy"), full);
    wbProxy* emptyMenu = fwtest::MakeElement(wxT("wbMenuProxy"), bar);
    // Each element is asked for itself. The bar and the full menu have entries and stay silent,
    // which leaves two findings from four calls, in the order of this list: the empty submenu
    // first, then the empty menu.
    for (wbProxy* element : {bar, full, empty, emptyMenu})
        element->CheckIntegrity(nullptr);
    ASSERT_EQ(services.m_findings.size(), 2u);
    // Compared with the plain number, so a change to the number of this check shows up here.
    EXPECT_EQ(services.m_findings[0].id, 13);
    EXPECT_EQ(services.m_findings[0].element, empty);
    EXPECT_EQ(services.m_findings[0].second, nullptr);
    EXPECT_EQ(services.m_findings[1].element, emptyMenu);
    bar->DeleteRecursively(false);
}
}  // namespace
