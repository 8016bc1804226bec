// The real menus built from menu elements: numbered from a counter for the
// design surface's popups, with their own identifiers for a test run.
#include <gtest/gtest.h>

#include <wx/menu.h>

#include <memory>

#include "elements/menus/framefixture.h"
#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuproxy.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"

namespace
{
// Turns one menu design into real wxMenu objects and checks their numbers, labels and states.
// BuildMenu comes first in each test and leaves the bar and its first menu in m_bar and m_menu.
// Two tests call CreatePreviewMenu directly, one reaches the popups through the live window of the
// bar, and one starts a test run and reads the menu bar of its frame.
class PreviewMenuTest : public fwtest::FrameDesignTest
{
protected:
    wbProxy* Add(const wxString& className, wbProxy* parent, std::initializer_list<wxVariant> values = {})
    {
        wbProxy* element = fwtest::MakeElement(className, parent);
        if (element)
            for (const wxVariant& value : values)
            {
                EXPECT_TRUE(element->HasProperty(value.GetName())) << className << ": " << value.GetName();
                element->GetProperties().SetPropertyValue(value.GetName(), value);
            }
        return element;
    }
    // The further values are set last, so they win over the label and identifier given here.
    wbProxy* Item(wbProxy* menu, const wxString& label, long idValue, std::initializer_list<wxVariant> more = {})
    {
        wbProxy* item = Add(wxT("wbMenuItemProxy"), menu,
                            {wxVariant(label, wxT("Label")), wxVariant(idValue, wxT("Id value"))});
        for (const wxVariant& value : more)
            item->GetProperties().SetPropertyValue(value.GetName(), value);
        return item;
    }

    // A, S (B, C), a separator, D, then a check item, a disabled item and
    // a disabled submenu; the identifier values are 101 on.
    void BuildMenu()
    {
        m_bar = dynamic_cast<wbMenuBarProxy*>(Add(wxT("wbMenuBarProxy"), m_frame));
        ASSERT_NE(m_bar, nullptr);
        m_menu = Add(wxT("wbMenuProxy"), m_bar, {wxVariant(wxT("&File"), wxT("Label"))});
        Item(m_menu, wxT("A\\tCtrl+A"), 101, {wxVariant(wxT("Help of A"), wxT("Help text"))});
        // The submenu has 104 and its items 102 and 103, the same order in which counting hands
        // out numbers: the items first, then the submenu that holds them.
        wbProxy* s = Add(wxT("wbSubmenuProxy"), m_menu, {wxVariant(wxT("S"), wxT("Label")), wxVariant(104L, wxT("Id value"))});
        Item(s, wxT("B"), 102);
        Item(s, wxT("C"), 103);
        Add(wxT("wbMenuSeparatorProxy"), m_menu);
        Item(m_menu, wxT("D"), 105);
        Item(m_menu, wxT("Checked"), 106, {wxVariant(wxT("Check"), wxT("Kind")), wxVariant(true, wxT("Checked"))});
        // Checked is set without the kind Check, and the entry must come out as a plain one.
        Item(m_menu, wxT("Plain"), 107, {wxVariant(true, wxT("Checked"))});
        // Two entries of one identifier: states go to the entry appended.
        Item(m_menu, wxT("Off"), 108, {wxVariant(false, wxT("Enabled"))});
        Item(m_menu, wxT("Shared"), 108);
        wbProxy* off = Add(wxT("wbSubmenuProxy"), m_menu,
                           {wxVariant(wxT("Off menu"), wxT("Label")), wxVariant(109L, wxT("Id value")),
                            wxVariant(false, wxT("Enabled"))});
        Item(off, wxT("E"), 110);
        Add(wxT("wbMenuProxy"), m_bar, {wxVariant(wxString(), wxT("Label"))});
    }

    // Entries are fetched by position because two of them share the identifier 108, and a
    // separator has no useful one.
    static wxMenuItem* At(wxMenu* menu, size_t index) { return menu->FindItemByPosition(index); }

    wbMenuBarProxy* m_bar = nullptr;
    wbProxy* m_menu = nullptr;
};

TEST_F(PreviewMenuTest, CountingNumbersEntriesSubmenuItemsFirst)
{
    BuildMenu();
    // The counter is passed by reference and comes back as the next free number.
    long counter = wbMenuBar::PopupFirstId;
    std::unique_ptr<wxMenu> menu(m_bar->CreatePreviewMenu(m_menu, counter, true));
    ASSERT_NE(menu, nullptr);
    // Nine entries at the top level: A, S, the separator, D, Checked, Plain, Off, Shared and Off
    // menu. B, C and E lie in submenus.
    ASSERT_EQ(menu->GetMenuItemCount(), 9u);
    struct Expected
    {
        size_t position;
        int id;
        const char* label;
    } entries[] = {{0, 0, "A"}, {1, 3, "S"}, {3, 4, "D"}, {4, 5, "Checked"}};
    // Positions and numbers drift apart. A takes 0, B and C take 1 and 2, so S at position 1 has
    // 3; the separator at position 2 takes none, so D at position 3 has 4.
    for (const Expected& e : entries)
    {
        EXPECT_EQ(At(menu.get(), e.position)->GetId(), wbMenuBar::PopupFirstId + e.id) << e.label;
        EXPECT_EQ(At(menu.get(), e.position)->GetItemLabelText(), wxString(e.label));
    }
    wxMenu* s = At(menu.get(), 1)->GetSubMenu();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(At(s, 0)->GetId(), wbMenuBar::PopupFirstId + 1);
    EXPECT_EQ(At(s, 1)->GetId(), wbMenuBar::PopupFirstId + 2);
    EXPECT_TRUE(At(menu.get(), 2)->IsSeparator());
    // The "\t" of the label is the tab before the accelerator.
    std::unique_ptr<wxAcceleratorEntry> accel(At(menu.get(), 0)->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->ToString(), wxT("Ctrl+A"));
    EXPECT_EQ(At(menu.get(), 0)->GetHelp(), wxT("Help of A"));
    // A, B, C, S, D, Checked, Plain, Off, Shared, E and Off menu make eleven.
    EXPECT_EQ(counter, wbMenuBar::PopupFirstId + 11);   // every entry but the separator, submenu entries too
}

TEST_F(PreviewMenuTest, StatesGoToTheEntryAppended)
{
    BuildMenu();
    for (bool counting : {true, false})
    {
        long counter = 0;
        std::unique_ptr<wxMenu> menu(m_bar->CreatePreviewMenu(m_menu, counter, counting));
        EXPECT_TRUE(At(menu.get(), 4)->IsCheckable());
        EXPECT_TRUE(At(menu.get(), 4)->IsChecked());
        EXPECT_FALSE(At(menu.get(), 5)->IsCheckable());
        // Without counting, Off and Shared both carry 108, and wxMenu::Enable with that number
        // reaches the first of them. Setting the state of Shared by number would enable Off again.
        EXPECT_FALSE(At(menu.get(), 6)->IsEnabled()) << counting;
        EXPECT_TRUE(At(menu.get(), 7)->IsEnabled()) << counting;
        EXPECT_FALSE(At(menu.get(), 8)->IsEnabled()) << counting;
        if (!counting)
        {
            // Each entry carries its element's own identifier.
            EXPECT_EQ(At(menu.get(), 0)->GetId(), 101);
            EXPECT_EQ(At(menu.get(), 1)->GetId(), 104);
            EXPECT_EQ(At(At(menu.get(), 1)->GetSubMenu(), 1)->GetId(), 103);
            EXPECT_EQ(At(menu.get(), 3)->GetId(), 105);
        }
    }
}

TEST_F(PreviewMenuTest, TheSurfaceBarPopsUpTheClickedMenu)
{
    BuildMenu();
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* surface = wxDynamicCast(m_bar->GetLiveWindow(), wbMenuBar);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->HitTestMenu(surface->GetMenuRect(0).GetPosition()), m_menu);
    // The surface keeps the popup it builds, so the test does not delete it, and it leaves the
    // first pointer alone once the second popup is built.
    wxMenu* first = surface->BuildPopupMenu(m_menu);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(At(first, 0)->GetId(), wbMenuBar::PopupFirstId);
    // The next popup replaces the one before.
    wxMenu* second = surface->BuildPopupMenu(m_menu);
    EXPECT_EQ(surface->GetPopupMenu(), second);
}

TEST_F(PreviewMenuTest, ATestRunFrameHasTheRealMenus)
{
    BuildMenu();
    ASSERT_TRUE(m_frame->RunPreview(false, false));
    auto* frame = wxDynamicCast(m_frame->GetPreviewFrame(), wbPreviewFrame);
    ASSERT_NE(frame, nullptr);
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // The menu without a label is left out, as the program leaves it out.
    EXPECT_EQ(bar->GetMenuCount(), 1u);
    EXPECT_EQ(bar->GetMenuLabelText(0), wxT("File"));
    EXPECT_TRUE(bar->IsChecked(106));
    // FindItem gives the first entry with the number, which is Off and not Shared.
    EXPECT_FALSE(bar->FindItem(108)->IsEnabled());
    // B lies in the submenu S, which the search of the bar goes into.
    EXPECT_NE(bar->FindItem(102), nullptr);
    frame->Close();
}
}  // namespace
