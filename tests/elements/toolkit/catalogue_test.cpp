// The element catalogue filled from the standard toolkit: kinds, look-ups,
// categories, base classes, the Tasks menu and the description pages.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/elementimages.h"
#include "toolkit/toolkit.h"

namespace
{

// Compares the catalogue that the standard toolkit fills with tables written out by hand: order,
// identifiers, texts, images, categories and base classes. Every test starts from a catalogue of
// its own, loaded just before it runs, so a test may add kinds or clear it without touching the
// next. The table of all kinds is the reference for the first test, and the counts and identifiers
// in the later ones agree with it. One piece of state lies outside the catalogue, the lookup for
// custom controls, and the test that sets it also takes it away.
class CatalogueTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on a filled
    // catalogue.
    void SetUp() override { ASSERT_TRUE(m_catalogue.LoadStandardToolkit()); }
    wbElementDescriptions m_catalogue;
};

// One expected kind. The position of a row counts as much as its fields, since row i is compared
// with description i.
struct KindRow
{
    // Unique in the table, and also the command identifier of the menu item when the kind is a
    // task.
    int id;
    const char* category;
    const char* name;
    // Empty when the kind has no shortcut; the description page then leaves out the brackets after
    // the name.
    const char* accelerator;
};

// Every kind the designer offers, in palette order.
const KindRow allKinds[] = {
    {1359, "Sizers", "wxBoxSizer (horizontal)", "Ctrl+Alt+H"},
    {1360, "Sizers", "wxBoxSizer (vertical)", "Ctrl+Alt+V"},
    {1361, "Sizers", "wxStaticBoxSizer (horizontal)", ""},
    {1362, "Sizers", "wxStaticBoxSizer (vertical)", ""},
    {1363, "Sizers", "wxGridSizer", ""},
    {1364, "Sizers", "wxFlexGridSizer", ""},
    {1366, "Sizers", "wxGridBagSizer", ""},
    {1346, "Sizers", "wxStdDialogButtonSizer", ""},
    {1326, "Sizers", "Spacer", "Ctrl+Alt+Space"},
    {1312, "Static", "wxStaticText", "Ctrl+Alt+A"},
    {1313, "Static", "wxStaticBitmap", "Ctrl+Alt+Q"},
    {1314, "Static", "wxStaticBox", "Ctrl+Alt+K"},
    {1315, "Static", "wxStaticLine (horizontal)", "Ctrl+Alt+I"},
    {1316, "Static", "wxStaticLine (vertical)", "Ctrl+Alt+J"},
    {1320, "Static", "wxGauge", "Ctrl+Alt+G"},
    {1708, "Static", "wxAnimationCtrl", ""},
    {1300, "Buttons", "wxButton", "Ctrl+Alt+B"},
    {1301, "Buttons", "wxBitmapButton", "Ctrl+Alt+P"},
    {1337, "Buttons", "wxToggleButton", ""},
    {1319, "Buttons", "wxCheckBox", "Ctrl+Alt+C"},
    {1317, "Buttons", "wxRadioButton", "Ctrl+Alt+R"},
    {1329, "Buttons", "wxContextHelpButton", ""},
    {1307, "Buttons", "wxSpinButton", "Ctrl+Alt+N"},
    {1304, "Lists", "wxListBox", "Ctrl+Alt+L"},
    {1305, "Lists", "wxListCtrl", ""},
    {1328, "Lists", "wxCheckListBox", ""},
    {1303, "Lists", "wxChoice", "Ctrl+Alt+U"},
    {1302, "Lists", "wxComboBox", "Ctrl+Alt+Y"},
    {1710, "Lists", "wxComboCtrl", ""},
    {1711, "Lists", "wxOwnerDrawnComboBox", ""},
    {1712, "Lists", "wxBitmapComboBox", ""},
    {1318, "Lists", "wxRadioBox", "Ctrl+Alt+O"},
    {1706, "Lists", "wxHtmlListBox", ""},
    {1707, "Lists", "wxSimpleHtmlListBox", ""},
    {1310, "Text", "wxTextCtrl (single-line)", "Ctrl+Alt+T"},
    {1311, "Text", "wxTextCtrl (multiline)", "Ctrl+Alt+M"},
    {1704, "Text", "wxRichTextCtrl", ""},
    {1718, "Text", "wxSearchCtrl", ""},
    {1331, "Range", "wxScrollBar", ""},
    {1308, "Range", "wxSpinCtrl", "Ctrl+Alt+S"},
    {1321, "Range", "wxSlider", "Ctrl+Alt+E"},
    {1342, "Pickers", "wxDatePickerCtrl", ""},
    {1700, "Pickers", "wxColourPickerCtrl", ""},
    {1701, "Pickers", "wxFontPickerCtrl", ""},
    {1702, "Pickers", "wxFilePickerCtrl", ""},
    {1703, "Pickers", "wxDirPickerCtrl", ""},
    {1327, "Custom", "Foreign Window", "Ctrl+Alt+F"},
    {1322, "Containers", "wxPanel", "Ctrl+Alt+Z"},
    {1324, "Containers", "wxScrolledWindow", ""},
    {1325, "Containers", "wxSplitterWindow", ""},
    {1341, "Containers", "wxSashWindow", ""},
    {1347, "Containers", "wxSashLayoutWindow", ""},
    {1709, "Containers", "wxCollapsiblePane", ""},
    {1335, "Containers", "wxWizardPage", ""},
    {1602, "Containers", "wxStatusBar", ""},
    {1309, "Books", "wxNotebook", ""},
    {1343, "Books", "wxListbook", ""},
    {1348, "Books", "wxChoicebook", ""},
    {1349, "Books", "wxTreebook", ""},
    {1705, "Books", "wxToolbook", ""},
    {1351, "Books", "wxAuiNotebook", ""},
    {1387, "Managed Windows", "wxDialog", ""},
    {1336, "Managed Windows", "wxFrame", ""},
    {1345, "Managed Windows", "wxPropertySheetDialog", ""},
    {1334, "Managed Windows", "wxWizard", ""},
    {1306, "Advanced", "wxTreeCtrl", ""},
    {1332, "Advanced", "wxGenericDirCtrl", ""},
    {1333, "Advanced", "wxCalendarCtrl", ""},
    {1323, "Advanced", "wxGrid", ""},
    {1350, "Advanced", "wxGLCanvas", ""},
    {1330, "Advanced", "wxHtmlWindow", ""},
    {1713, "Advanced", "wxHyperlinkCtrl", ""},
    {1344, "Advanced", "wxMediaCtrl", ""},
    {1352, "Advanced", "Top-level class", ""},
    {1600, "Toolbar", "wxToolBar", ""},
    {1603, "Toolbar", "wxAuiToolBar", ""},
    {1610, "Toolbar", "wxToolBar button", ""},
    {1612, "Toolbar", "wxToolBar separator", ""},
    {1613, "Toolbar", "wxChoice tool", ""},
    {1614, "Toolbar", "wxComboBox tool", ""},
    {1615, "Toolbar", "wxTextCtrl tool", ""},
    {1616, "Toolbar", "wxSpinCtrl tool", ""},
    {1601, "Menubar", "wxMenuBar", ""},
    {1620, "Menubar", "wxMenu", ""},
    {1621, "Menubar", "wxMenu item", ""},
    {1623, "Menubar", "wxMenu separator", ""},
    {1862, "Tasks", "Set Up Formwrighter", ""},
    {1651, "Tasks", "Analyze Project", ""},
    {1650, "Tasks", "Set Up Data Transfer", ""},
    {1652, "Tasks", "Add Function", ""},
};

// Walks the table and the catalogue side by side. A kind added, removed or moved in the toolkit
// therefore needs the same change in the table, and the fixed counts in other tests may need it
// too.
TEST_F(CatalogueTest, HoldsEveryKindInPaletteOrderWithItsIdentifierAndTexts)
{
    const size_t rows = sizeof(allKinds) / sizeof(allKinds[0]);
    // Must stop the test on a difference, because the loop uses the same index for both lists.
    ASSERT_EQ(m_catalogue.GetCount(), rows);
    for (size_t i = 0; i < rows; i++)
    {
        const KindRow& row = allKinds[i];
        SCOPED_TRACE(row.name);
        const wbElementDescription* kind = m_catalogue.GetDescriptions()[i];
        EXPECT_EQ(kind->GetId(), row.id);
        EXPECT_EQ(kind->GetCategory(), row.category);
        EXPECT_EQ(kind->GetName(), row.name);
        EXPECT_EQ(kind->GetAccelerator(), row.accelerator);
        // Comparing pointers shows more than a successful search: the look-up has to return this
        // very entry, which fails if an earlier row has the same identifier or name.
        EXPECT_EQ(m_catalogue.FindById(row.id), kind);
        EXPECT_EQ(m_catalogue.FindByName(row.name), kind);
        EXPECT_FALSE(kind->GetDescription().empty());
        EXPECT_TRUE(kind->GetBitmap().IsOk());
        EXPECT_EQ(kind->GetBitmap().GetWidth(), wbELEMENT_IMAGE_SIZE);
        EXPECT_EQ(kind->GetBitmap().GetHeight(), wbELEMENT_IMAGE_SIZE);
        EXPECT_TRUE(kind->GetShowOnPalette());
        EXPECT_FALSE(kind->GetUseDefaults());

        // Sizers, the foreign window and the tasks are offered to every app
        // kind; the rest to the standard one only.
        const wxString category = row.category;
        // The foreign window is picked by its identifier because its category, Custom, is not one
        // of the two named here. For example, 1363 is a sizer and must have an empty list, while
        // 1300 is a button and must list just "Standard".
        const bool everyKind = category == "Sizers" || category == "Tasks" || row.id == 1327;
        if (everyKind)
            EXPECT_TRUE(kind->GetAppKinds().IsEmpty());
        else
        {
            // Checked fatally so that reading the first entry below is valid.
            ASSERT_EQ(kind->GetAppKinds().GetCount(), 1u);
            EXPECT_EQ(kind->GetAppKinds()[0], "Standard");
        }
    }
}

TEST_F(CatalogueTest, CategoriesComeInOrderOfFirstUse)
{
    // The order is that of the first kind of each category in the table: Sizers leads because row
    // 0 is a sizer, and Tasks closes the list.
    wxArrayString categories;
    EXPECT_TRUE(m_catalogue.GetCategories(categories));
    const char* expected[] = {"Sizers", "Static", "Buttons", "Lists", "Text", "Range", "Pickers",
                              "Custom", "Containers", "Books", "Managed Windows", "Advanced",
                              "Toolbar", "Menubar", "Tasks"};
    ASSERT_EQ(categories.GetCount(), sizeof(expected) / sizeof(expected[0]));
    for (size_t i = 0; i < categories.GetCount(); i++)
        EXPECT_EQ(categories[i], expected[i]);

    // Categories already in the array stay where they are; a category that
    // differs only in case is another one.
    wxArrayString seeded;
    seeded.Add("Tasks");
    seeded.Add("sizers");
    // The array is added to, not cleared. Of the 15 categories only "Tasks" is already there, so
    // 14 are appended to the 2 seeded entries, which gives 16.
    m_catalogue.GetCategories(seeded);
    EXPECT_EQ(seeded[0], "Tasks");
    EXPECT_EQ(seeded[1], "sizers");
    EXPECT_EQ(seeded[2], "Sizers");
    EXPECT_EQ(seeded.GetCount(), 16u);
}

TEST_F(CatalogueTest, LookUpsByIdNameAndAlternativeName)
{
    EXPECT_EQ(m_catalogue.FindById(1360)->GetName(), "wxBoxSizer (vertical)");
    EXPECT_EQ(m_catalogue.FindById(1862)->GetName(), "Set Up Formwrighter");
    // The same kind answers to two names: "Foreign Window" is its own, "wxWindow" its alternative
    // one.
    EXPECT_EQ(m_catalogue.FindByName("wxWindow")->GetName(), "Foreign Window");
    EXPECT_EQ(m_catalogue.FindById(1327)->GetAlternativeName(), "wxWindow");
    // Exact, case-sensitive names; identifiers made by other commands are
    // not in the catalogue.
    for (const char* name : {"wxbutton", "wxButton ", "", "wxBoxSizer"})
        EXPECT_EQ(m_catalogue.FindByName(name), nullptr) << name;
    // -1 matters here because kinds added by hand further down are given that identifier; in a
    // freshly loaded catalogue nothing has it.
    for (int id : {1338, 1339, 1340, 1365, 1622, -1, 0})
        EXPECT_EQ(m_catalogue.FindById(id), nullptr) << id;

    // A catalogue that was never loaded must answer each of these calls with null or with nothing
    // added, so callers need not ask first whether it is filled.
    wbElementDescriptions empty;
    EXPECT_EQ(empty.FindById(1300), nullptr);
    EXPECT_EQ(empty.FindByName("wxButton"), nullptr);
    wxArrayString categories;
    empty.GetCategories(categories);
    EXPECT_TRUE(categories.IsEmpty());
    wxMenu menu;
    empty.AppendTasksMenu(&menu);
    EXPECT_EQ(menu.GetMenuItemCount(), 0u);
}

// Filters one category by app kind and checks the names in palette order. A category with no
// match, known or not, is no error: the call still returns true and the list stays empty.
TEST_F(CatalogueTest, CategoryElementsFollowTheAppKind)
{
    struct Case
    {
        const char* category;
        const char* appKind;
        std::vector<const char*> names;
    };
    // An empty app kind switches the filter off. "Mobile" is listed by no kind, so only kinds
    // without a list of their own pass: all four tasks and the foreign window, but no button.
    // "standard" finds nothing in Range because the comparison is case-sensitive.
    const Case cases[] = {
        {"Buttons", "", {"wxButton", "wxBitmapButton", "wxToggleButton", "wxCheckBox",
                         "wxRadioButton", "wxContextHelpButton", "wxSpinButton"}},
        {"Buttons", "Standard", {"wxButton", "wxBitmapButton", "wxToggleButton", "wxCheckBox",
                                 "wxRadioButton", "wxContextHelpButton", "wxSpinButton"}},
        {"Buttons", "Mobile", {}},
        {"Custom", "Mobile", {"Foreign Window"}},
        {"Tasks", "Mobile", {"Set Up Formwrighter", "Analyze Project", "Set Up Data Transfer",
                             "Add Function"}},
        {"Range", "standard", {}},
        {"Nowhere", "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.category) + "/" + c.appKind);
        wbElementDescriptionList list;
        EXPECT_TRUE(m_catalogue.GetCategoryElements(c.category, list, c.appKind));
        ASSERT_EQ(list.size(), c.names.size());
        for (size_t i = 0; i < list.size(); i++)
            EXPECT_EQ(list[i]->GetName(), c.names[i]);
    }
    // All nine sizer rows, the spacer included, have an empty app kind list and so pass for an app
    // kind that no toolkit row mentions.
    wbElementDescriptionList sizers;
    m_catalogue.GetCategoryElements("Sizers", sizers, "Mobile");
    EXPECT_EQ(sizers.size(), 9u);
}

TEST_F(CatalogueTest, TopicsTemplatesAndSpecialRows)
{
    // The texts a kind carries besides its name. An empty topic means that there is no such page
    // to link to.
    struct Case
    {
        const char* name;
        const char* helpTopic;
        const char* howToTopic;
        const char* constructorTemplate;
    };
    // The template shared by the kinds that set none of their own. The words between percent signs
    // are placeholders for values of the element.
    const char* standard = "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %STYLE%";
    // The help topic is not simply the name: the two box sizer rows drop "(horizontal)", and a
    // toolbar button points to the page of its toolbar. The kinds with a template of their own
    // take further arguments, and the order of these matters, as in wxFrame, where the title comes
    // before the position.
    const Case cases[] = {
        {"wxBoxSizer (horizontal)", "wxBoxSizer", "", standard},
        {"wxStaticBoxSizer (horizontal)", "wxStaticBoxSizer", "", standard},
        {"wxToolBar button", "wxToolBar", "", standard},
        {"Spacer", "Sizer overview", "", standard},
        {"Top-level class", "How to add window elements at the top level", "", standard},
        {"Foreign Window", "", "", standard},
        {"Add Function", "", "", standard},
        {"wxWizardPage", "wxWizardPage", "How to work with wxWizard dialogs", standard},
        {"wxWizard", "wxWizard", "How to work with wxWizard dialogs",
         "%PARENT%, %IDENTIFIER%, %Title%, wxNullBitmap, %POSITION%, %SIZE%, %STYLE%"},
        {"wxNotebook", "wxNotebook", "How to work with wxNotebook controls", standard},
        {"wxFrame", "wxFrame", "How to work with wxFrame windows",
         "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%"},
        {"wxPropertySheetDialog", "wxPropertySheetDialog", "How to work with wxPropertySheetDialog",
         "%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%"},
        {"wxSpinCtrl", "wxSpinCtrl", "",
         "%PARENT%, %IDENTIFIER%, wxEmptyString, %POSITION%, %SIZE%, %STYLE%, %Minimum value%, %Maximum value%, %Initial value%"},
        {"wxRadioBox", "wxRadioBox", "",
         "%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Items%, %Major dimension count%, %STYLE%"},
        {"wxColourPickerCtrl", "wxColourPickerCtrl", "",
         "%PARENT%, %IDENTIFIER%, wxColour(%Default colour%), %POSITION%, %SIZE%, %STYLE%"},
        {"wxGenericDirCtrl", "wxGenericDirCtrl", "",
         "%PARENT%, %IDENTIFIER%, %Default folder%, %POSITION%, %SIZE%, %STYLE%, %Filter%, %Default filter%"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wbElementDescription* kind = m_catalogue.FindByName(c.name);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->GetHelpTopic(), c.helpTopic);
        EXPECT_EQ(kind->GetHowToTopic(), c.howToTopic);
        EXPECT_EQ(kind->GetConstructorTemplate(), c.constructorTemplate);
    }
    EXPECT_EQ(m_catalogue.FindById(1387)->GetDescription(),
              "A dialog is a top-level window with a title and optional system menu. Use it to get "
              "or display information. Most dialogs are modal, which means they block program "
              "execution until they are dismissed. Check the wxDIALOG_MODAL property to tell "
              "Formwrighter that the dialog is modal.");
    EXPECT_EQ(m_catalogue.FindById(1615)->GetDescription(), "A wxTextCtrl tool.");
}

TEST_F(CatalogueTest, SharedAndOwnImages)
{
    // IsSameAs compares the shared data behind two bitmaps and not their pixels. True therefore
    // means that both kinds hold one image, and two equal drawings loaded separately would count
    // as different.
    auto same = [this](int a, int b) {
        return m_catalogue.FindById(a)->GetBitmap().IsSameAs(m_catalogue.FindById(b)->GetBitmap());
    };
    // Kinds that borrow an image: the top-level class shares that of the foreign window, and each
    // control tool in the toolbar shares that of the plain control, such as 1613 with wxChoice,
    // 1303.
    EXPECT_TRUE(same(1327, 1352));
    EXPECT_TRUE(same(1613, 1303));
    EXPECT_TRUE(same(1614, 1302));
    EXPECT_TRUE(same(1615, 1310));
    EXPECT_TRUE(same(1616, 1308));
    // The counter-check: without it, a catalogue that gave one image to everything would pass the
    // lines above.
    EXPECT_FALSE(same(1300, 1301));
    EXPECT_FALSE(same(1310, 1311));
    // The generic image goes to what is added after loading.
    wbElementDescription* added = m_catalogue.AddDescription("Custom", "MyControl", -1);
    EXPECT_TRUE(added->GetBitmap().IsSameAs(m_catalogue.GetDefaultBitmap()));
    // Clearing drops the kinds and the toolkit but keeps the generic image, so a kind added
    // afterwards still gets one. The pointer to the kind added above is not used again after this.
    m_catalogue.Clear();
    EXPECT_EQ(m_catalogue.GetCount(), 0u);
    EXPECT_EQ(m_catalogue.FindToolkit("Standard"), nullptr);
    EXPECT_TRUE(m_catalogue.GetDefaultBitmap().IsOk());
    EXPECT_TRUE(m_catalogue.AddDescription("Static", "Later", 5)->GetBitmap().IsSameAs(
        m_catalogue.GetDefaultBitmap()));
}

TEST_F(CatalogueTest, BaseClassChoicesByKind)
{
    wbToolkit* toolkit = m_catalogue.FindToolkit("Standard");
    ASSERT_NE(toolkit, nullptr);
    // Toolkit names are case-sensitive, as element names are.
    EXPECT_EQ(m_catalogue.FindToolkit("standard"), nullptr);
    EXPECT_EQ(toolkit->GetDisplayName(), "Desktop Application");
    EXPECT_EQ(toolkit->GetDescription(), "Provides tools for desktop applications.");
    // This identifier is not in the catalogue itself; the look-up test expects null for it.
    EXPECT_EQ(toolkit->GetDefaultElementId(), 1340);

    struct Case
    {
        int id;
        std::vector<const char*> choices;
    };
    // The first choice is the class the kind is named after, and the order is checked too. 1390
    // has no row in the catalogue but gets the same choices as the dialog, 1387. An ordinary
    // control or a sizer has no choices at all.
    const Case cases[] = {
        {1334, {"wxWizard"}},
        {1336, {"wxFrame", "wxMDIParentFrame", "wxMDIChildFrame", "wxDocParentFrame",
                "wxDocChildFrame", "wxDocMDIParentFrame", "wxDocMDIChildFrame",
                "wxAuiMDIParentFrame", "wxAuiMDIChildFrame"}},
        {1345, {"wxPropertySheetDialog"}},
        {1387, {"wxDialog", "wxPanel"}},
        {1390, {"wxDialog", "wxPanel"}},
        {1300, {}},
        {1360, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        wxArrayString choices = toolkit->GetBaseClassChoices(m_catalogue, c.id);
        ASSERT_EQ(choices.GetCount(), c.choices.size());
        for (size_t i = 0; i < choices.GetCount(); i++)
            EXPECT_EQ(choices[i], c.choices[i]);
    }

    // A top-level class: every window kind of the standard app kind but the
    // wizard page, the two toolbars and a plain window, sorted.
    wxArrayString topLevel = toolkit->GetBaseClassChoices(m_catalogue, 1352);
    // The number agrees with the table: 37 rows from Static to Pickers, 7 containers without the
    // wizard page, 6 books, 9 advanced kinds and the 2 toolbars make 61, and wxWindow is the 62nd.
    // A new control in one of these categories changes it.
    ASSERT_EQ(topLevel.GetCount(), 62u);
    // Capitals sort before small letters, so this name comes ahead of all those that begin with
    // "wx".
    EXPECT_EQ(topLevel[0], "Top-level class");
    EXPECT_EQ(topLevel.Last(), "wxWindow");
    // Strictly less, so the check rules out duplicates as well as a wrong order.
    for (size_t i = 1; i < topLevel.GetCount(); i++)
        EXPECT_LT(topLevel[i - 1].compare(topLevel[i]), 0) << topLevel[i];
    for (const char* name : {"wxTextCtrl (multiline)", "wxToolBar", "wxAuiToolBar", "wxStatusBar",
                             "wxGrid", "wxNotebook", "wxStaticText"})
        EXPECT_NE(topLevel.Index(name, true), wxNOT_FOUND) << name;
    // Dialogs and frames have choices of their own above, and the foreign window appears in the
    // list as wxWindow, not under its display name. Sizers, menus and toolbar buttons are not
    // windows.
    for (const char* name : {"wxWizardPage", "wxDialog", "wxFrame", "Foreign Window",
                             "wxBoxSizer (vertical)", "wxMenu", "wxToolBar button"})
        EXPECT_EQ(topLevel.Index(name, true), wxNOT_FOUND) << name;
}

TEST_F(CatalogueTest, TasksMenuCarriesTheTaskCommands)
{
    wxMenu menu;
    EXPECT_TRUE(m_catalogue.AppendTasksMenu(&menu));
    // Fatal, because the loop below fetches items by position and uses them at once.
    ASSERT_EQ(menu.GetMenuItemCount(), 4u);
    // In the order of the table, not of the numbers: 1651 comes before 1650.
    const int ids[] = {1862, 1651, 1650, 1652};
    for (size_t i = 0; i < 4; i++)
    {
        wxMenuItem* item = menu.FindItemByPosition(i);
        // The item carries the kind's own identifier, so a chosen command leads straight back to
        // its kind through FindById.
        EXPECT_EQ(item->GetId(), ids[i]);
        EXPECT_EQ(item->GetItemLabelText(), m_catalogue.FindById(ids[i])->GetName());
        EXPECT_EQ(item->GetHelp(), m_catalogue.FindById(ids[i])->GetDescription());
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL);
    }
}

// Compares whole pages, so every tag and its place counts. The argument goes into the font size
// unchanged, as -1 and 3 show.
TEST_F(CatalogueTest, DescriptionPages)
{
    // This kind has a shortcut and a help topic but no how-to topic, so the page ends after the
    // first link and its line break.
    EXPECT_EQ(m_catalogue.FindById(1359)->GetDescriptionHtml(-1),
              "<html><body><font size=-1><b>wxBoxSizer (horizontal)</b> (Ctrl+Alt+H)<p>"
              "A box for laying out elements horizontally.<p>"
              "<a href=\"topic:wxBoxSizer\">Further information</a><br>"
              "</font></body></html>");
    // The other way round: no shortcut, so no brackets, and both topics, so the how-to link
    // follows last without a line break of its own.
    EXPECT_EQ(m_catalogue.FindById(1334)->GetDescriptionHtml(3),
              "<html><body><font size=3><b>wxWizard</b><p>"
              "A wizard is a sequence of pages to guide the user through a number of steps. Add "
              "one or more wxWizardPage elements as children of the wxWizard.<p>"
              "<a href=\"topic:wxWizard\">Further information</a><br>"
              "<a href=\"topic:How to work with wxWizard dialogs\">How to work with this element</a>"
              "</font></body></html>");

    // A custom kind named after a custom control definition shows the
    // definition's text and only the how-to link.
    wbElementDescription::SetCustomControlLookup([](const wxString& name, wxString& text) {
        // False tells the page that no custom control has this name, and the kind's own
        // description is then used.
        if (name != "MyGauge")
            return false;
        text = "A gauge of our own.";
        return true;
    });
    wbElementDescription* custom = m_catalogue.AddDescription("Custom", "MyGauge", -1);
    // Set only to show that the text from the lookup wins over it.
    custom->SetDescription("Not shown");
    EXPECT_EQ(custom->GetDescriptionHtml(-1),
              "<html><body><font size=-1><b>MyGauge</b><p>A gauge of our own.<p>"
              "<a href=\"topic:How to work with custom controls\">How to work with this element</a>"
              "</font></body></html>");
    // Not in the custom category: the description's own text.
    EXPECT_EQ(m_catalogue.FindById(1327)->GetDescriptionHtml(-1),
              "<html><body><font size=-1><b>Foreign Window</b> (Ctrl+Alt+F)<p>"
              "Allows insertion of a control class not directly supported by Formwrighter.<p>"
              "</font></body></html>");
    // The lookup is static and belongs to no single catalogue. Left in place, it would go on
    // answering in tests that run later in the same process.
    wbElementDescription::SetCustomControlLookup({});
}

TEST_F(CatalogueTest, CopiesCompareAndAssign)
{
    // A copy made by value is independent of the catalogue: the changes below leave the original
    // as it was loaded.
    wbElementDescription copy(*m_catalogue.FindById(1300));
    EXPECT_TRUE(copy == *m_catalogue.FindById(1300));
    copy.SetUseDefaults(true);
    EXPECT_FALSE(copy == *m_catalogue.FindById(1300));
    // Puts the use-defaults flag back to false, the state in which loaded kinds start, and the two
    // are equal again.
    copy.Reset();
    EXPECT_TRUE(copy == *m_catalogue.FindById(1300));
    // App kinds and the bitmap take no part in the comparison.
    copy.SetAppKinds(wxArrayString()).SetBitmap(wxBitmap());
    // Equality is thus no proof that two kinds suit the same app kinds: this copy now passes for
    // "Mobile" and the original does not.
    EXPECT_TRUE(copy == *m_catalogue.FindById(1300));
    EXPECT_TRUE(copy.SuitsAppKind("Mobile"));
    EXPECT_FALSE(m_catalogue.FindById(1300)->SuitsAppKind("Mobile"));
    // An empty app kind suits a kind even when it has a list, in line with the unfiltered category
    // search.
    EXPECT_TRUE(m_catalogue.FindById(1300)->SuitsAppKind(""));

    wbElementDescriptions other;
    // Makes new descriptions instead of sharing the old ones, hence equal contents under different
    // addresses. Toolkits are not taken over, and since the two catalogues still compare equal,
    // they play no part in the comparison.
    other.Assign(m_catalogue);
    EXPECT_TRUE(other == m_catalogue);
    EXPECT_EQ(other.GetCount(), 90u);
    EXPECT_NE(other.FindById(1300), m_catalogue.FindById(1300));
    EXPECT_EQ(other.FindToolkit("Standard"), nullptr);
    // One changed field in one kind is enough to make the whole catalogues differ, and it would
    // not if both held the same object.
    other.FindById(1300)->SetAccelerator("Ctrl+B");
    EXPECT_FALSE(other == m_catalogue);

    // Creation goes through a toolkit of that name only.
    wbProxy* element = reinterpret_cast<wbProxy*>(1);
    // Kind 1300 exists, so the call can only fail over the toolkit name. The address 1 is a mere
    // marker with no object behind it and must not be dereferenced.
    EXPECT_FALSE(m_catalogue.CreateElement("Mobile", 1300, nullptr, element));
}

} // namespace
