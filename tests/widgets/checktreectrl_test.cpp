// The tree with check boxes: clicks on the picture toggle, clicks on the
// label select, space toggles the selection; disabled items stay as they
// are; setting states sends nothing.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/image.h>

#include <vector>

#include "base/graphics/displayscale.h"
#include "support/uisupport.h"
#include "widgets/checktreectrl.h"

using namespace fwtest;

namespace
{
// Each test starts from the same shown tree: a ticked root holding a ticked parent with a ticked
// leaf, and an unticked other next to the parent. The change events are copied into a list, so a
// test can count them and read them after the handler has returned.
struct CheckTreeTest : testing::Test
{
    CheckTreeTest()
    {
        tree = new wxCheckTreeCtrl(frame.frame, 123, wxDefaultPosition, wxSize(300, 250),
                                   wxTR_HAS_BUTTONS | wxTR_SINGLE);
        root = tree->AddRoot(wxT("Root"), true);
        // The extra text is the item's name, kept apart from its label. The items added without
        // one take the label as their name, which the last test checks with "parent" and "Leaf".
        parent = tree->AppendItem(root, wxT("Parent"), wxT("parent"), true);
        leaf = tree->AppendItem(parent, wxT("Leaf"), true);
        other = tree->AppendItem(root, wxT("Other"), false);
        // The leaf has to be visible, because the click helpers work from the rectangle and hit
        // test of laid-out items.
        tree->ExpandAll();
        tree->Bind(wxEVT_COMMAND_CHECKTREE_CHANGED, [this](wxCheckTreeEvent& event) {
            events.push_back(event);
            event.Skip();
        });
        frame.frame->Show();
        RunEventsUntil([this] { return tree->IsShownOnScreen(); }, 2000);
    }

    // Turns the item's image index back into a picture name by trying the four names in turn. An
    // index that fits none of them gives "?", so a comparison fails with readable text.
    wxString Picture(const wxTreeItemId& item) const
    {
        const int index = tree->GetItemImage(item);
        for (const wxChar* name : {wxT("checked"), wxT("checked_disabled"), wxT("unchecked"),
                                   wxT("unchecked_disabled")})
            if (tree->GetNamedImageList().GetIndex(name) == index)
                return name;
        return wxT("?");
    }

    // A point on the item's picture (found by the tree's own hit test) or
    // on its label.
    wxPoint OnPicture(const wxTreeItemId& item) const
    {
        // The picture lies left of the label, so the search runs along the label's middle line
        // from x = 0 to the label's left edge. The first hit on the icon is its left border, and 2
        // pixels more land inside it.
        wxRect text;
        tree->GetBoundingRect(item, text, true);
        const int y = text.y + text.height / 2;
        for (int x = 0; x < text.x; ++x)
        {
            int flags = 0;
            if (tree->HitTest(wxPoint(x, y), flags) == item && (flags & wxTREE_HITTEST_ONITEMICON))
                return wxPoint(x + 2, y);
        }
        // This marks the test as failed but does not stop it, so a point still has to be returned.
        ADD_FAILURE() << "no picture found";
        return wxPoint();
    }
    wxPoint OnLabel(const wxTreeItemId& item) const
    {
        wxRect text;
        tree->GetBoundingRect(item, text, true);
        return text.GetPosition() + wxPoint(text.width / 2, text.height / 2);
    }

    // Hands the tree a press and then a release at the point, without a real pointer. The button
    // counts as held during the press alone, as in a real click.
    void Click(const wxPoint& point)
    {
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent event(type);
            event.SetPosition(point);
            event.m_leftDown = type == wxEVT_LEFT_DOWN;
            event.SetEventObject(tree);
            tree->ProcessWindowEvent(event);
        }
    }
    // The key goes to whichever item is selected, so a test has to select one first.
    void Space()
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = WXK_SPACE;
        event.SetEventObject(tree);
        tree->ProcessWindowEvent(event);
    }

    TestFrame frame{wxSize(320, 280)};
    wxCheckTreeCtrl* tree;
    wxTreeItemId root, parent, leaf, other;
    std::vector<wxCheckTreeEvent> events;
};
}  // namespace

TEST_F(CheckTreeTest, AClickOnThePictureTogglesAndAClickOnTheLabelOnlySelects)
{
    EXPECT_EQ(tree->GetName(), wxT("treeCtrl"));
    EXPECT_TRUE(tree->GetWindowStyleFlag() & wxBORDER_MASK);
    EXPECT_EQ(Picture(other), wxT("unchecked"));
    EXPECT_EQ(tree->GetNamedImageList().GetImageCount(), 4);
    // Without scaled art: the four 16 by 16 pictures, the box's corner
    // drawn, the surround clear.
    ASSERT_FALSE(IsScaledCheckBoxArtEnabled());
    const wxImage checked = tree->GetNamedImageList().GetBitmap(wxT("checked")).ConvertToImage();
    EXPECT_EQ(checked.GetSize(), wxSize(16, 16));
    EXPECT_EQ(wxColour(checked.GetRed(1, 2), checked.GetGreen(1, 2), checked.GetBlue(1, 2)), wxColour(0x73, 0x73, 0x73));
    EXPECT_TRUE(checked.HasAlpha() && checked.GetAlpha(0, 0) == 0);
    const wxImage greyed = tree->GetNamedImageList().GetBitmap(wxT("unchecked_disabled")).ConvertToImage();
    EXPECT_EQ(wxColour(greyed.GetRed(7, 8), greyed.GetGreen(7, 8), greyed.GetBlue(7, 8)), wxColour(0xE7, 0xE7, 0xE7));

    // The item starts unticked, so one click must give one event, and that event carries the new
    // state, not the old one.
    Click(OnPicture(other));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].GetChecked());
    EXPECT_EQ(events[0].GetTreeItemId(), other);
    EXPECT_EQ(events[0].GetId(), 123);
    EXPECT_EQ(events[0].GetEventObject(), tree);
    EXPECT_EQ(events[0].GetTreeItemData(), tree->GetCheckData(other));
    EXPECT_EQ(Picture(other), wxT("checked"));

    // The label click must leave the event count at 1 and the leaf ticked. It also makes the leaf
    // the selected item, which the space key below relies on.
    Click(OnLabel(leaf));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(tree->IsChecked(leaf));
    EXPECT_EQ(tree->GetSelection(), leaf);

    // Space toggles the selected item.
    Space();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_FALSE(events[1].GetChecked());
    EXPECT_EQ(events[1].GetTreeItemId(), leaf);
    EXPECT_EQ(Picture(leaf), wxT("unchecked"));
}

TEST_F(CheckTreeTest, ADisabledItemKeepsItsStateAndSettingStatesSendsNothing)
{
    // Both ways of toggling are tried on the disabled leaf: a click on its picture, then space
    // with the leaf selected.
    tree->SetEnabled(leaf, false);
    EXPECT_EQ(Picture(leaf), wxT("checked_disabled"));
    Click(OnPicture(leaf));
    tree->SelectItem(leaf);
    Space();
    EXPECT_TRUE(tree->IsChecked(leaf));
    EXPECT_TRUE(events.empty());

    // Disabling stops the user, not the program: the leaf still loses its tick here and moves to
    // the disabled unticked picture.
    tree->SetChecked(other, true);
    tree->SetChecked(leaf, false);
    EXPECT_EQ(Picture(leaf), wxT("unchecked_disabled"));
    EXPECT_TRUE(events.empty());
}

TEST_F(CheckTreeTest, AncestorsAndDescendantsTakeAState)
{
    // The walk goes upwards from the leaf and leaves the leaf itself ticked. The parent and the
    // root lose their ticks, while other was unticked from the start.
    tree->CheckAncestors(leaf, false);
    EXPECT_TRUE(tree->IsChecked(leaf));
    EXPECT_FALSE(tree->IsChecked(parent));
    EXPECT_FALSE(tree->IsChecked(root));
    EXPECT_FALSE(tree->IsChecked(other));
    EXPECT_EQ(Picture(root), wxT("unchecked"));

    // The reverse call also spares its starting item: the root stays unticked while the three
    // items below it are ticked.
    tree->CheckDescendants(root, true);
    EXPECT_FALSE(tree->IsChecked(root));
    for (const wxTreeItemId& item : {parent, leaf, other})
        EXPECT_TRUE(tree->IsChecked(item));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tree->GetCheckData(parent)->GetName(), wxT("parent"));
    EXPECT_EQ(tree->GetCheckData(leaf)->GetName(), wxT("Leaf"));
    EXPECT_EQ(tree->GetCheckData(leaf)->GetLabel(), wxT("Leaf"));
}
