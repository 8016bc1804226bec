// The element tree and the selector dialog: which categories and kinds the
// tree lists for a use and an app kind, which identifier a name stands for
// after the custom controls change, and how the dialog ends.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/cshelp.h>

#include <map>

#include "editor/cataloguefixture.h"
#include "editor/elementtree.h"
#include "toolkit/elementdescription.h"

namespace
{

// The tree's categories in order, each with its kinds in order.
typedef std::vector<std::pair<wxString, std::vector<wxString>>> TreeShape;

// Reads just two levels, categories and their kinds, so anything nested deeper does not show in
// the shape. The root's own text is left out too, which makes the result the same whether the root
// is hidden or not.
TreeShape ShapeOf(const wbElementCtrl& tree)
{
    TreeShape shape;
    wxTreeItemIdValue cookie;
    const wxTreeItemId root = tree.GetRootItem();
    for (wxTreeItemId category = tree.GetFirstChild(root, cookie); category.IsOk();
         category = tree.GetNextChild(root, cookie))
    {
        shape.push_back({tree.GetItemText(category), {}});
        // The inner walk needs a cookie of its own: sharing the outer one would overwrite the
        // position among the categories and break the outer loop.
        wxTreeItemIdValue kindCookie;
        for (wxTreeItemId kind = tree.GetFirstChild(category, kindCookie); kind.IsOk();
             kind = tree.GetNextChild(category, kindCookie))
            shape.back().second.push_back(tree.GetItemText(kind));
    }
    return shape;
}

// Keeps order and duplicates, so comparing the result with an expected list also catches a
// category that is misplaced or made twice.
std::vector<wxString> CategoriesOf(const TreeShape& shape)
{
    std::vector<wxString> names;
    for (const auto& category : shape)
        names.push_back(category.first);
    return names;
}

// Gives null for a category the tree does not have, which differs from an empty list for one
// without kinds. The pointer refers into the shape passed in, so that shape must outlive it;
// callers keep it in a local variable.
const std::vector<wxString>* KindsOf(const TreeShape& shape, const wxString& category)
{
    for (const auto& entry : shape)
        if (entry.first == category)
            return &entry.second;
    return nullptr;
}

class ElementTreeTest : public fwtest::CatalogueWindowTest
{
protected:
    // The tree comes without items, not even a root: a test fills it with UpdateTree, or with
    // AddRoot and AddElement. The frame is its parent and owns it, so tests need not delete it.
    wbElementCtrl* MakeTree(int flags = wbELEMENT_TREE_ALL, long style = wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT)
    {
        return new wbElementCtrl(m_frame->frame, wxID_ANY, flags, wxDefaultPosition, wxSize(300, 400), style);
    }

    // A missing text is recorded as a failure but does not stop the test, since a fatal assertion
    // cannot be used in a function that returns a value. The caller then goes on with an invalid
    // item.
    wxTreeItemId Item(wbElementCtrl* tree, const wxString& text)
    {
        const wxTreeItemId item = tree->FindItem(tree->GetRootItem(), text);
        EXPECT_TRUE(item.IsOk()) << text;
        return item;
    }
};

// Runs each combination of flags and app kind on a fresh tree. Flag value 1 alone keeps both
// "Managed Windows" and "Sizers", 2 alone keeps just "Sizers", and 0 drops both. An empty app kind
// filters nothing out.
TEST_F(ElementTreeTest, CategoriesFollowTheCatalogueWithCustomLast)
{
    const std::vector<wxString> standard = {
        wxT("Sizers"),     wxT("Static"),          wxT("Buttons"),  wxT("Lists"),   wxT("Text"),
        wxT("Range"),      wxT("Pickers"),         wxT("Containers"), wxT("Books"), wxT("Managed Windows"),
        wxT("Advanced"),   wxT("Toolbar"),         wxT("Menubar"),  wxT("Tasks"),   wxT("Custom")};
    // Works on a copy, so the standard list stays whole for the other cases. Each name to drop
    // must be in the list, because erasing at the end position is undefined.
    auto without = [&](std::vector<wxString> names, std::initializer_list<const wxChar*> gone) {
        for (const wxChar* name : gone)
            names.erase(std::find(names.begin(), names.end(), wxString(name)));
        return names;
    };
    const struct
    {
        int flags;
        const wxChar* appKind;
        std::vector<wxString> categories;
    } cases[] = {
        {3, wxT("Standard"), standard},
        {3, wxT(""), standard},
        {1, wxT("Standard"), standard},
        {2, wxT("Standard"), without(standard, {wxT("Managed Windows")})},
        {0, wxT("Standard"), without(standard, {wxT("Managed Windows"), wxT("Sizers")})},
        {3, wxT("Other"), {wxT("Sizers"), wxT("Tasks"), wxT("Custom")}},
        {0, wxT("Other"), {wxT("Tasks"), wxT("Custom")}},
    };
    // Set before a tree is filled, since a tree picks up the custom controls when it is built and
    // not afterwards.
    SetCustomControls({wxT("MyGauge")});
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString::Format("flags %d, app kind '%s'", c.flags, c.appKind));
        wbElementCtrl* tree = MakeTree(c.flags);
        tree->UpdateTree(c.appKind, true);
        const TreeShape shape = ShapeOf(*tree);
        EXPECT_EQ(CategoriesOf(shape), c.categories);
        // The foreign window heads "Custom" whatever the flags and the app
        // kind, although the catalogue files it under "Custom" too.
        const std::vector<wxString> custom = {wxT("Foreign Window"), wxT("MyGauge")};
        // Stops here if the category is absent, because the next line dereferences the pointer.
        ASSERT_TRUE(KindsOf(shape, wxT("Custom")));
        EXPECT_EQ(*KindsOf(shape, wxT("Custom")), custom);
        // A catalogue kind answers with its own identifier, even under "Custom", while the
        // project's controls are numbered from 2000 by their place in the list.
        EXPECT_EQ(tree->GetElementIdForName(wxT("Foreign Window")), 1327);
        EXPECT_EQ(tree->GetElementIdForName(wxT("MyGauge")), 2000);
        for (const auto& category : shape)
            EXPECT_TRUE(tree->IsBold(tree->FindItem(tree->GetRootItem(), category.first))) << category.first;
        // The first category is selected after a build.
        EXPECT_EQ(tree->GetItemText(tree->GetSelection()), c.categories.front());
        tree->Destroy();
    }
}

// One tree is refilled for each app kind, so the cases also show that a rebuild drops what the
// build before it listed.
TEST_F(ElementTreeTest, KindsAreListedInCatalogueOrderAndFilteredByAppKind)
{
    wxArrayString otherOnly;
    otherOnly.Add(wxT("Other"));
    // This kind belongs to "Other" alone. It is also what gives that app kind a "Buttons" category
    // at all.
    m_catalogue.AddDescription(otherOnly, wxT("Buttons"), wxT("wxOtherButton"), 1799);
    wbElementCtrl* tree = MakeTree();

    // The sizers are offered to every app kind, in table order.
    const std::vector<wxString> sizers = {
        wxT("wxBoxSizer (horizontal)"), wxT("wxBoxSizer (vertical)"), wxT("wxStaticBoxSizer (horizontal)"),
        wxT("wxStaticBoxSizer (vertical)"), wxT("wxGridSizer"), wxT("wxFlexGridSizer"), wxT("wxGridBagSizer"),
        wxT("wxStdDialogButtonSizer"), wxT("Spacer")};
    const struct
    {
        const wxChar* appKind;
        bool otherButton;
        bool standardButton;
    } cases[] = {
        {wxT(""), true, true},
        {wxT("Standard"), false, true},
        {wxT("Other"), true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.appKind);
        tree->UpdateTree(c.appKind, true);
        EXPECT_EQ(tree->GetAppKind(), c.appKind);
        const TreeShape shape = ShapeOf(*tree);
        const std::vector<wxString>* buttons = KindsOf(shape, wxT("Buttons"));
        // The null check comes first because a category without kinds for the app kind is not
        // listed, and then there is nothing to count in.
        const bool hasOther = buttons && std::count(buttons->begin(), buttons->end(), wxT("wxOtherButton"));
        const bool hasButton = buttons && std::count(buttons->begin(), buttons->end(), wxT("wxButton"));
        EXPECT_EQ(hasOther, c.otherButton);
        EXPECT_EQ(hasButton, c.standardButton);
        // The first case maps this name to 1799; the second, on the same tree, must give -1, so
        // the names are forgotten along with the items on a rebuild.
        EXPECT_EQ(tree->GetElementIdForName(wxT("wxOtherButton")), c.otherButton ? 1799 : -1);
        ASSERT_TRUE(KindsOf(shape, wxT("Sizers")));
        EXPECT_EQ(*KindsOf(shape, wxT("Sizers")), sizers);
        EXPECT_EQ(tree->GetElementIdForName(wxT("wxBoxSizer (horizontal)")), 1359);
    }
}

// A custom control's identifier is 2000 plus its index in the current list, so it changes when the
// list is reordered and must not be kept across a rebuild.
TEST_F(ElementTreeTest, ARebuildMapsEachCustomControlToItsCurrentPlace)
{
    // A custom control named like a catalogue kind stands for the kind.
    SetCustomControls({wxT("MyGauge"), wxT("MyDial"), wxT("wxButton")});
    wbElementCtrl* tree = MakeTree();
    tree->UpdateTree(wxT("Standard"), true);
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyGauge")), 2000);
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyDial")), 2001);
    // As third in the list it would be 2002; the catalogue's 1300 wins.
    EXPECT_EQ(tree->GetElementIdForName(wxT("wxButton")), 1300);
    // Names are matched by exact case, and an unknown one gives -1.
    EXPECT_EQ(tree->GetElementIdForName(wxT("wxbutton")), -1);

    // Reordered and one renamed: each name gives its new place, the old
    // name none.
    SetCustomControls({wxT("MyDial"), wxT("MyMeter"), wxT("MyGauge")});
    // The rebuild has to be forced: the app kind is the same as before, and a changed list of
    // controls alone does not trigger one.
    tree->UpdateTree(wxT("Standard"), true);
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyDial")), 2000);
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyMeter")), 2001);
    // "MyGauge" moved from index 0 to index 2, hence from 2000 to 2002.
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyGauge")), 2002);
    EXPECT_EQ(tree->GetElementIdForName(wxT("wxButton")), 1300);
    ASSERT_TRUE(tree->SelectElement(wxT("MyGauge")));
    EXPECT_EQ(tree->GetSelectedElementId(), 2002);
}

// Covers the four states a caller can meet: no selection, a category, a kind and the visible root.
// Only a kind has an identifier and a category; a category or the root still gives its text as the
// selected name.
TEST_F(ElementTreeTest, SelectionAnswersForKindsCategoriesAndNothing)
{
    wbElementCtrl* tree = MakeTree();
    tree->UpdateTree(wxT("Standard"), true);

    // Needed because a build leaves the first category selected.
    tree->Unselect();
    EXPECT_EQ(tree->GetSelectedElementId(), -1);
    EXPECT_EQ(tree->GetSelectedName(), wxString());
    EXPECT_FALSE(tree->IsElementSelected());
    EXPECT_EQ(tree->GetSelectedCategory(), wxString());

    tree->SelectItem(Item(tree, wxT("Lists")));
    EXPECT_FALSE(tree->IsElementSelected());
    EXPECT_EQ(tree->GetSelectedElementId(), -1);
    EXPECT_EQ(tree->GetSelectedName(), wxT("Lists"));
    EXPECT_EQ(tree->GetSelectedCategory(), wxString());

    ASSERT_TRUE(tree->SelectElement(wxT("wxListBox")));
    EXPECT_TRUE(tree->IsElementSelected());
    EXPECT_EQ(tree->GetSelectedName(), wxT("wxListBox"));
    EXPECT_EQ(tree->GetSelectedCategory(), wxT("Lists"));
    EXPECT_EQ(tree->GetSelectedElementId(), m_catalogue.FindByName(wxT("wxListBox"))->GetId());

    // A failed search returns false and leaves the earlier selection in place.
    EXPECT_FALSE(tree->SelectElement(wxT("wxNoSuchThing")));
    EXPECT_EQ(tree->GetSelectedName(), wxT("wxListBox"));

    // The root is no kind either, when it shows.
    wbElementCtrl* rooted = MakeTree(wbELEMENT_TREE_ALL, wxTR_HAS_BUTTONS);
    rooted->UpdateTree(wxEmptyString, true);
    rooted->SelectItem(rooted->GetRootItem());
    EXPECT_EQ(rooted->GetSelectedName(), wxT("Elements"));
    EXPECT_FALSE(rooted->IsElementSelected());
    EXPECT_EQ(rooted->GetSelectedCategory(), wxString());
}

// Builds by hand a root holding A with x and y, and B with A and deep, plus a second deep below x.
// Texts thus repeat at different depths, which tells the search orders apart.
TEST_F(ElementTreeTest, FindItemSearchesDepthFirstForTheExactText)
{
    wbElementCtrl* tree = MakeTree(wbELEMENT_TREE_ALL, wxTR_HAS_BUTTONS);
    tree->AddRoot(wxT("Elements"));
    tree->AddElement(wxT("A"), wxT("x"), 1);
    tree->AddElement(wxT("B"), wxT("A"), 2);
    tree->AddElement(wxT("A"), wxT("y"), 3);
    // Added with the plain tree call, this item gets no identifier. That is why the name "deep"
    // later gives 4, from the entry in B, although FindItem reaches this item first.
    tree->AppendItem(Item(tree, wxT("x")), wxT("deep"));
    tree->AddElement(wxT("B"), wxT("deep"), 4);

    const wxTreeItemId root = tree->GetRootItem();
    // A category item is tested before anything below it or after it.
    EXPECT_EQ(tree->GetItemParent(tree->FindItem(root, wxT("A"))), root);
    // The first match in depth-first order: under "x", before category B.
    EXPECT_EQ(tree->GetItemText(tree->GetItemParent(tree->FindItem(root, wxT("deep")))), wxT("x"));
    EXPECT_FALSE(tree->FindItem(root, wxT("a")).IsOk());
    // The search covers what lies below the starting item and not the item itself, so a leaf never
    // finds its own text.
    EXPECT_FALSE(tree->FindItem(Item(tree, wxT("y")), wxT("y")).IsOk());
    // A name listed twice takes the first identifier; the category's items
    // were made once.
    EXPECT_EQ(tree->GetElementIdForName(wxT("deep")), 4);
    // Counts direct children only: A and B, although AddElement was called twice for each.
    EXPECT_EQ(tree->GetChildrenCount(root, false), 2u);
    EXPECT_EQ(tree->GetChildrenCount(Item(tree, wxT("A")), false), 2u);
}

// Without force, UpdateTree rebuilds only when the app kind differs from the one shown. The
// selection and a collapsed category serve as marks, since a rebuild resets both.
TEST_F(ElementTreeTest, AnUpToDateTreeIsLeftAloneUnlessForced)
{
    wbElementCtrl* tree = MakeTree();
    // Even an unforced call fills a tree that has not been built yet.
    tree->UpdateTree(wxT("Standard"), false);
    ASSERT_TRUE(tree->SelectElement(wxT("wxCheckBox")));
    const wxTreeItemId lists = Item(tree, wxT("Lists"));
    tree->Collapse(lists);
    SetCustomControls({wxT("MyGauge")});

    tree->UpdateTree(wxT("Standard"), false);
    EXPECT_EQ(tree->GetSelectedName(), wxT("wxCheckBox"));
    EXPECT_FALSE(tree->IsExpanded(lists));
    // The unforced call did not notice the new control; its name becomes known with the forced one
    // below.
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyGauge")), -1);

    tree->UpdateTree(wxT("Standard"), true);
    EXPECT_EQ(tree->GetSelectedName(), wxT("Sizers"));
    // Looked up again because the rebuild deleted the old items, so the identifier kept in "lists"
    // no longer refers to one.
    EXPECT_TRUE(tree->IsExpanded(Item(tree, wxT("Lists"))));
    EXPECT_EQ(tree->GetElementIdForName(wxT("MyGauge")), 2000);

    tree->UpdateTree(wxT("Other"), false);
    EXPECT_EQ(tree->GetAppKind(), wxT("Other"));
    EXPECT_EQ(tree->GetElementIdForName(wxT("wxCheckBox")), -1);
}

// --- the selector ---------------------------------------------------------------------

class ElementSelectorTest : public fwtest::CatalogueWindowTest
{
protected:
    // The help provider must be in place before a selector is made: windows hand their help texts
    // to the current provider, and without one GetHelpText would return nothing.
    void SetUp() override
    {
        CatalogueWindowTest::SetUp();
        m_previousHelp = wxHelpProvider::Set(new wxSimpleHelpProvider);
    }
    // The tree is filled while the dialog is constructed, so custom controls must be set before
    // this call. One selector per test: TearDown destroys only the last one made.
    wbElementSelector* MakeSelector(const wxString& appKind = wxT("Standard"))
    {
        m_selector = new wbElementSelector(appKind, m_frame->frame, wxID_ANY, wxT("Add an element"),
                                           wbELEMENT_TREE_ALL, wxDefaultPosition, wxSize(400, 300));
        return m_selector;
    }
    void TearDown() override
    {
        if (m_selector)
            m_selector->Destroy();
        // Set puts the former provider back and returns the one installed in SetUp, which is then
        // this fixture's to delete.
        delete wxHelpProvider::Set(m_previousHelp);
        CatalogueWindowTest::TearDown();
    }

    // The button's state is settled by update events that normally arrive in idle time. They are
    // sent here at once, recursively so that they reach the button, or the answer could be out of
    // date.
    bool OkEnabled()
    {
        m_selector->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_selector->FindWindow(wxID_OK)->IsEnabled();
    }

    // Selects the item and then sends the activation a double click would cause. The event is
    // handled before this returns, so the caller can check at once whether the dialog has ended.
    void Activate(const wxString& text)
    {
        wbElementCtrl* tree = m_selector->GetTree();
        const wxTreeItemId item = tree->FindItem(tree->GetRootItem(), text);
        ASSERT_TRUE(item.IsOk()) << text;
        tree->SelectItem(item);
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, tree, item);
        tree->GetEventHandler()->ProcessEvent(event);
    }

    wbElementSelector* m_selector = nullptr;
    wxHelpProvider* m_previousHelp = nullptr;
};

// A selected category has a name but is nothing to add, so OK stays disabled for it just as it
// does for no selection.
TEST_F(ElementSelectorTest, OkNeedsAKindSelected)
{
    MakeSelector();
    EXPECT_EQ(m_selector->GetName(), wxT("dialog"));
    EXPECT_TRUE(m_selector->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);
    EXPECT_TRUE(m_selector->GetExtraStyle() & wxDIALOG_EX_CONTEXTHELP);
    EXPECT_TRUE(m_selector->GetTree()->HasFlag(wxTR_HIDE_ROOT));
    EXPECT_EQ(m_selector->GetTree()->GetId(), wbID_ELEMENT_SELECTOR_TREE);

    // A fresh selector has its first category selected.
    EXPECT_EQ(m_selector->GetSelectedName(), wxT("Sizers"));
    EXPECT_FALSE(OkEnabled());
    m_selector->GetTree()->Unselect();
    EXPECT_EQ(m_selector->GetSelectedElementId(), -1);
    EXPECT_FALSE(m_selector->IsElementSelected());
    EXPECT_FALSE(OkEnabled());

    ASSERT_TRUE(m_selector->GetTree()->SelectElement(wxT("wxGauge")));
    EXPECT_TRUE(OkEnabled());
    EXPECT_EQ(m_selector->GetSelectedElementId(), m_catalogue.FindByName(wxT("wxGauge"))->GetId());
    EXPECT_EQ(m_selector->GetElementIdForName(wxT("Foreign Window")), 1327);

    wxCommandEvent help(wxEVT_BUTTON, wxID_HELP);
    m_selector->FindWindow(wxID_HELP)->GetEventHandler()->ProcessEvent(help);
    // Must hold before the first entries are read; it also shows that one press asks for help
    // exactly once.
    ASSERT_EQ(m_manager->helpTopics.size(), 1u);
    EXPECT_EQ(m_manager->helpTopics[0], wxT("Element selector dialog"));
    EXPECT_EQ(m_manager->helpParents[0], m_selector);

    // Every control says what it is for.
    for (int id : {int(wbID_ELEMENT_SELECTOR_TREE), int(wxID_OK), int(wxID_CANCEL), int(wxID_HELP)})
    {
        wxWindow* control = m_selector->FindWindow(id);
        EXPECT_FALSE(control->GetHelpText().empty()) << id;
        ASSERT_TRUE(control->GetToolTip()) << id;
        EXPECT_EQ(control->GetToolTipText(), control->GetHelpText());
    }
}

// The app kind "Other" still offers "Sizers" and the custom controls, so both names activated
// below are in the tree.
TEST_F(ElementSelectorTest, ActivatingAKindEndsTheDialogWithItsIdentifier)
{
    SetCustomControls({wxT("MyGauge"), wxT("MyDial")});
    MakeSelector(wxT("Other"));
    bool stillOpen = false;
    // Queued before ShowModal, which blocks, so this runs inside the dialog's own event loop. If
    // activating the kind failed to end the dialog, the abort code would turn an endless wait into
    // a failed comparison.
    m_selector->CallAfter([&] {
        // A category does not end the dialog.
        Activate(wxT("Sizers"));
        // Only recorded here and checked after the dialog has ended. The variable is captured by
        // reference and outlives the loop.
        stillOpen = m_selector->IsModal();
        Activate(wxT("MyDial"));
        // Whatever happened, the test goes on.
        if (m_selector->IsModal())
            m_selector->EndModal(wxID_ABORT);
    });
    EXPECT_EQ(m_selector->ShowModal(), wxID_OK);
    EXPECT_TRUE(stillOpen);
    // Ending the dialog does not destroy it, so the choice can still be read. "MyDial" is at index
    // 1, hence 2001.
    EXPECT_EQ(m_selector->GetSelectedName(), wxT("MyDial"));
    EXPECT_EQ(m_selector->GetSelectedElementId(), 2001);
}

}  // namespace
