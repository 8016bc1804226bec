#include <gtest/gtest.h>

#include "base/ui/menubuilding.h"

#include <wx/menu.h>

namespace
{
enum
{
    ID_NEW = 7001,
    ID_OPEN,
    ID_CLOSE,
    ID_RECENT,
    ID_RECENT_CLEAR,
    ID_WRAP,
    ID_RADIO_A,
    ID_RADIO_B,
    ID_SUBMENU,
    ID_EXTRA
};

// "&File": New, Open (help text), a separator, a submenu "Recent" with an
// item that is excluded in the tests and one that is not, Close.
wxMenu* MakeFileMenu()
{
    wxMenu* recent = new wxMenu;
    recent->Append(ID_RECENT, "First project");
    recent->Append(ID_CLOSE, "Close from recent");
    recent->Append(ID_RECENT_CLEAR, "Clear");
    wxMenu* file = new wxMenu;
    file->Append(ID_NEW, "&New\tCtrl+N");
    file->Append(ID_OPEN, "&Open...", "Opens a project");
    file->AppendSeparator();
    file->Append(ID_SUBMENU, "Recent", recent, "Recent projects");
    file->Append(ID_CLOSE, "&Close");
    return file;
}

wxMenu* MakeViewMenu()
{
    wxMenu* view = new wxMenu;
    view->AppendCheckItem(ID_WRAP, "Wrap");
    view->AppendRadioItem(ID_RADIO_A, "A");
    view->AppendRadioItem(ID_RADIO_B, "B");
    view->Check(ID_WRAP, true);
    return view;
}
}  // namespace

TEST(MenuBuilding, CopiesLeaveOutExcludedCommandsAtEveryDepth)
{
    std::unique_ptr<wxMenu> file(MakeFileMenu());
    wxArrayInt excluded;
    excluded.Add(ID_CLOSE);
    std::unique_ptr<wxMenu> copy(CopyMenuItems(file.get(), excluded));
    ASSERT_TRUE(copy);

    const wxMenuItemList& items = copy->GetMenuItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->GetId(), ID_NEW);
    EXPECT_EQ(items[0]->GetItemLabel(), "&New\tCtrl+N");
    EXPECT_EQ(items[1]->GetHelp(), "Opens a project");
    EXPECT_TRUE(items[2]->IsSeparator());
    EXPECT_EQ(items[3]->GetId(), ID_SUBMENU);
    EXPECT_EQ(items[3]->GetHelp(), "");   // submenu items carry no help text
    wxMenu* sub = items[3]->GetSubMenu();
    ASSERT_TRUE(sub);
    EXPECT_NE(sub, file->FindItem(ID_SUBMENU)->GetSubMenu());   // a copy, not shared
    ASSERT_EQ(sub->GetMenuItemCount(), 2u);
    EXPECT_EQ(sub->FindItemByPosition(0)->GetId(), ID_RECENT);
    EXPECT_EQ(sub->FindItemByPosition(1)->GetId(), ID_RECENT_CLEAR);

    // A submenu item's own id is never excluded.
    wxArrayInt subId;
    subId.Add(ID_SUBMENU);
    std::unique_ptr<wxMenu> keepsSub(CopyMenuItems(file.get(), subId));
    EXPECT_TRUE(keepsSub->FindItem(ID_SUBMENU));

    // Kinds are copied, checked states are not.
    std::unique_ptr<wxMenu> view(MakeViewMenu());
    std::unique_ptr<wxMenu> viewCopy(CopyMenuItems(view.get(), wxArrayInt()));
    EXPECT_EQ(viewCopy->FindItem(ID_WRAP)->GetKind(), wxITEM_CHECK);
    EXPECT_FALSE(viewCopy->IsChecked(ID_WRAP));
    EXPECT_EQ(viewCopy->FindItem(ID_RADIO_B)->GetKind(), wxITEM_RADIO);

    EXPECT_EQ(CopyMenuItems(nullptr, excluded), nullptr);
}

TEST(MenuBuilding, PopupFromMenuBarTitlesAndTheExtraMenu)
{
    wxMenuBar bar;
    bar.Append(MakeFileMenu(), "&File");
    bar.Append(MakeViewMenu(), "&View");
    std::unique_ptr<wxMenu> extra(new wxMenu);
    extra->Append(ID_EXTRA, "Extra command");

    wxArrayString titles;
    for (const char* t : {"View", "Missing", "Tools", "&File"})
        titles.Add(t);
    std::unique_ptr<wxMenu> popup(BuildMenuFromMenuBar(&bar, titles, "Tools", extra.get()));
    const wxMenuItemList& items = popup->GetMenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->GetItemLabel(), "View");
    EXPECT_EQ(items[1]->GetItemLabel(), "Tools");
    EXPECT_EQ(items[2]->GetItemLabel(), "&File");
    ASSERT_TRUE(items[1]->GetSubMenu());
    EXPECT_TRUE(items[1]->GetSubMenu()->FindItem(ID_EXTRA));
    EXPECT_TRUE(items[2]->GetSubMenu()->FindItem(ID_RECENT_CLEAR));   // nested copied
    EXPECT_TRUE(items[2]->GetSubMenu()->FindItem(ID_CLOSE));         // nothing excluded

    // Without the extra menu its title is skipped.
    std::unique_ptr<wxMenu> noExtra(BuildMenuFromMenuBar(&bar, titles, "Tools", nullptr));
    EXPECT_EQ(noExtra->GetMenuItemCount(), 2u);
}

TEST(MenuBuilding, MenuFontsDoNoHarmWhereMenusTakeTheThemeFont)
{
    // GTK menus cannot be owner-drawn; giving them a font must change
    // nothing and break nothing.
    std::unique_ptr<wxMenu> file(MakeFileMenu());
    SetMenuFont(file.get(), wxFont(wxFontInfo(14)));
    SetMenuFont(nullptr, *wxNORMAL_FONT);
    EXPECT_EQ(file->GetMenuItemCount(), 5u);
    EXPECT_EQ(file->FindItem(ID_NEW)->GetItemLabel(), "&New\tCtrl+N");
}
