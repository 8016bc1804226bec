// The statements that make a frame's menu bar and menus: their exact shape
// for the common entries, and a menu design taken into a program that the
// toolkit compiles and runs, whose menus are then looked at.
#include <gtest/gtest.h>

#include <wx/regex.h>

#include <string>
#include <vector>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuproxy.h"
#include "menufixture.h"
#include "model/elementregistry.h"
#include "support/testsupport.h"

namespace
{
// Builds small menu designs below the fixture's frame and compares the C++ text they generate. The
// text is taken at two levels: from the bar, which adds its own creation, the appending of its
// menus and the hand-over to the frame, or from one menu alone. Expected labels pass through the
// generator's own string literals, so a comparison tests the statements and not the quoting. A
// derived fixture builds one larger design, which is searched as text for ownership and then
// placed in a small application whose printed lines are compared. AddMenuBar comes before the
// other helpers, because they work on m_menuBar.
class MenuCodeTest : public MenuDesignTest
{
protected:
    // Takes the bar as the element the literal is generated for, so it can be called only once
    // AddMenuBar has set m_menuBar.
    wxString Literal(const wxString& text) { return GenerateStringLiteral(m_menuBar, text); }
    wxString BarCode() { return m_menuBar->GenerateCreationCode(6); }
    static wxString MenuCode(wbProxy* menu)
    {
        // Starts empty for each call, so the answer holds the statements of this one menu and
        // nothing of the bar.
        wxString code;
        // The cast result is used unchecked: the argument has to be a wbMenuProxy or a class
        // derived from it, since any other element would give a null pointer here.
        dynamic_cast<wbMenuProxy*>(menu)->GenerateMenuCode(code);
        return code;
    }
};

TEST_F(MenuCodeTest, ACheckedItemAndASeparatorMakeTheBarOfTheFrame)
{
    AddMenuBar();
    // The second argument is the variable name that the expected statements use; the entries below
    // get an empty one and are written without a variable.
    wbProxy* menu = AddMenu(wxT("Menu"), wxT("itemMenu3"));
    // Sets neither identifier nor label, so the defaults ID_MENUITEM and "Item" have to turn up in
    // the expected text.
    Add(wxT("wbMenuItemProxy"), menu, wxEmptyString,
        {wxVariant(wxT("Check"), wxT("Kind")), wxVariant(true, wxT("Checked"))});
    Add(wxT("wbMenuSeparatorProxy"), menu);
    // The whole text is compared because the order counts. Check looks the item up by its
    // identifier and so must follow the Append that adds it; the menu goes to the bar after its
    // entries, and the bar to the frame last.
    EXPECT_EQ(BarCode(), wxT("\twxMenuBar* menuBar = new wxMenuBar;\n"
                             "\twxMenu* itemMenu3 = new wxMenu;\n"
                             "\titemMenu3->Append(ID_MENUITEM, ") + Literal(wxT("Item")) +
                             wxT(", wxEmptyString, wxITEM_CHECK);\n"
                                 "\titemMenu3->Check(ID_MENUITEM, true);\n"
                                 "\titemMenu3->AppendSeparator();\n"
                                 "\tmenuBar->Append(itemMenu3, ") + Literal(wxT("Menu")) +
                             wxT(");\n"
                                 "\titemFrame1->SetMenuBar(menuBar);\n"));
}

TEST_F(MenuCodeTest, EntriesAreWrittenByTheirKindAndState)
{
    AddMenuBar();
    const wxString item = Literal(wxT("Item"));
    struct Case
    {
        const char* what;
        // Each variant carries a property name as its own name and the setting as its value; the
        // loop below relies on this to know what to set.
        std::vector<wxVariant> values;
        // Only the part after the line that creates the menu, which is the same in each case and
        // is added at the comparison.
        wxString expected;
    };
    // Checked counts only for the kinds Check and Radio: with Kind left at Normal, or set to the
    // unknown "Toggle", a true Checked writes no Check call. Bitmap entries stand in braces, so
    // their local names can recur in one function, and the two-bitmap call sits behind __WXMSW__
    // because only that port has it. In the last case wxID_ANY cannot be used to find the entry
    // again, so its state goes to position count - 1, which is right only directly after its own
    // Append.
    const Case cases[] = {
        {"a normal item ignores Checked",
         {wxVariant(true, wxT("Checked"))},
         wxT("\tm->Append(ID_X, ") + item + wxT(", wxEmptyString, wxITEM_NORMAL);\n")},
        {"a checked radio item",
         {wxVariant(wxT("Radio"), wxT("Kind")), wxVariant(true, wxT("Checked"))},
         wxT("\tm->Append(ID_X, ") + item + wxT(", wxEmptyString, wxITEM_RADIO);\n\tm->Check(ID_X, true);\n")},
        {"an unknown kind is normal",
         {wxVariant(wxT("Toggle"), wxT("Kind")), wxVariant(true, wxT("Checked"))},
         wxT("\tm->Append(ID_X, ") + item + wxT(", wxEmptyString, wxITEM_NORMAL);\n")},
        {"a disabled item with help",
         {wxVariant(false, wxT("Enabled")), wxVariant(wxT("Opens"), wxT("Help text"))},
         wxT("\tm->Append(ID_X, ") + item + wxT(", ") + Literal(wxT("Opens")) +
             wxT(", wxITEM_NORMAL);\n\tm->Enable(ID_X, false);\n")},
        {"only the unchecked bitmap is not used",
         {wxVariant(wxT("b.png"), wxT("Bitmap unchecked"))},
         wxT("\tm->Append(ID_X, ") + item + wxT(", wxEmptyString, wxITEM_NORMAL);\n")},
        {"one bitmap",
         {wxVariant(wxT("a.png"), wxT("Bitmap"))},
         wxT("\t{\n\t\twxMenuItem* menuItem = new wxMenuItem(m, ID_X, ") + item +
             wxT(", wxEmptyString, wxITEM_NORMAL);\n\t\twxBitmap bitmap(GetBitmapResource(wxT(\"a.png\")));\n"
                 "\t\tmenuItem->SetBitmap(bitmap);\n\t\tm->Append(menuItem);\n\t}\n")},
        {"both bitmaps",
         {wxVariant(wxT("a.png"), wxT("Bitmap")), wxVariant(wxT("b.png"), wxT("Bitmap unchecked"))},
         wxT("\t{\n\t\twxMenuItem* menuItem = new wxMenuItem(m, ID_X, ") + item +
             wxT(", wxEmptyString, wxITEM_NORMAL);\n\t\twxBitmap bitmap(GetBitmapResource(wxT(\"a.png\")));\n"
                 "#ifdef __WXMSW__\n\t\twxBitmap bitmapUnchecked(GetBitmapResource(wxT(\"b.png\")));\n"
                 "\t\tmenuItem->SetBitmaps(bitmap, bitmapUnchecked);\n#else\n\t\t\tmenuItem->SetBitmap(bitmap);\n"
                 "#endif\n\t\tm->Append(menuItem);\n\t}\n")},
        {"no identifier: a fresh one, and the entry found by its place",
         {wxVariant(wxString(), wxT("Id name")), wxVariant(wxT("Check"), wxT("Kind")), wxVariant(true, wxT("Checked")),
          wxVariant(false, wxT("Enabled"))},
         wxT("\tm->Append(wxID_ANY, ") + item +
             wxT(", wxEmptyString, wxITEM_CHECK);\n\tm->FindItemByPosition(m->GetMenuItemCount() - 1)->Check(true);\n"
                 "\tm->FindItemByPosition(m->GetMenuItemCount() - 1)->Enable(false);\n")},
    };
    for (const Case& c : cases)
    {
        // A new menu for each case, since entries left from an earlier one would appear in the
        // generated text too.
        wbProxy* menu = AddMenu(wxT("Menu"), wxT("m"));
        // ID_X is set first and the values of the case are laid over it, which is how the last
        // case can blank the identifier again.
        wbProxy* entry = Add(wxT("wbMenuItemProxy"), menu, wxEmptyString, {wxVariant(wxT("ID_X"), wxT("Id name"))});
        for (const wxVariant& value : c.values)
            entry->GetProperties().SetPropertyValue(value.GetName(), value);
        EXPECT_EQ(MenuCode(menu), wxT("\twxMenu* m = new wxMenu;\n") + c.expected) << c.what;
        // Takes the menu off the bar's hands before the next case makes another with the same
        // variable name m.
        menu->DeleteRecursively(false);
    }
}

TEST_F(MenuCodeTest, ASubmenuIsCompleteBeforeItIsAppendedAndAMemberHasNoType)
{
    AddMenuBar();
    // Both a local variable name and a member name are given. The member name has to win, and the
    // type before it has to go, or the statement would declare a local that hides the member.
    wbProxy* menu = Add(wxT("wbMenuProxy"), m_menuBar, wxT("itemMenu3"),
                        {wxVariant(wxT("m_fileMenu"), wxT("Member variable name"))});
    wbProxy* submenu = Add(wxT("wbSubmenuProxy"), menu, wxT("itemMenu4"),
                           {wxVariant(wxT("ID_RECENT"), wxT("Id name")), wxVariant(wxT("&Recent"), wxT("Label")),
                            wxVariant(false, wxT("Enabled"))});
    // The value 10001 does not appear in the menu code, which refers to the entry by its name
    // ID_ONE alone.
    AddItem(submenu, wxT("ID_ONE"), 10001, wxT("One"));
    // Two menus interleave here: m_fileMenu is created, then itemMenu4 is created and filled, and
    // only then is itemMenu4 appended to m_fileMenu. The Enable call goes to the parent, because
    // there the submenu is an entry with the identifier ID_RECENT.
    EXPECT_EQ(MenuCode(menu), wxT("\tm_fileMenu = new wxMenu;\n"
                                  "\twxMenu* itemMenu4 = new wxMenu;\n"
                                  "\titemMenu4->Append(ID_ONE, ") + Literal(wxT("One")) +
                                  wxT(", wxEmptyString, wxITEM_NORMAL);\n"
                                      "\tm_fileMenu->Append(ID_RECENT, ") + Literal(wxT("&Recent")) +
                                  wxT(", itemMenu4);\n"
                                      "\tm_fileMenu->Enable(ID_RECENT, false);\n"));
    // The bar has to use the member name as well; itemMenu3 is never declared in this code.
    EXPECT_TRUE(BarCode().Contains(wxT("\tmenuBar->Append(m_fileMenu, ")));
}

// A menu that the bar does not show is not made, and a disabled menu is
// found by the place it took when the program runs, whatever the menus
// before it left out.
TEST_F(MenuCodeTest, MenusTheBarDoesNotShowAreNotMadeAndDisabledOnesFindTheirPlaceAtRunTime)
{
    AddMenuBar();
    AddMenu(wxT("File"), wxT("itemMenu3"));
    // The empty label is what keeps this menu off the bar. Its entry has to vanish with it, as a
    // line for ID_LOST would call a variable that was never declared.
    wbProxy* unlabelled = AddMenu(wxString(), wxT("itemMenu4"));
    AddItem(unlabelled, wxT("ID_LOST"), 10001, wxT("Lost"));
    wbProxy* windows = AddMenu(wxT("Windows"), wxT("itemMenu6"));
    // Makes the number of menus on the bar depend on the platform the generated code is compiled
    // for, so no fixed position would suit the menu after it.
    windows->SetPropertyString(wxT("Platform"), wxT("__WXMSW__"));
    wbProxy* last = AddMenu(wxT("Last"), wxT("itemMenu7"));
    last->SetPropertyBool(wxT("Enabled"), false);
    const wxString code = BarCode();
    EXPECT_FALSE(code.Contains(wxT("itemMenu4"))) << code;
    EXPECT_FALSE(code.Contains(wxT("ID_LOST"))) << code;
    // One condition encloses both the creation and the Append. Were only one of them inside,
    // another platform would either leak the menu or name an undeclared variable.
    EXPECT_TRUE(code.Contains(wxT("#if defined(__WXMSW__)\n\twxMenu* itemMenu6 = new wxMenu;\n"
                                  "\tmenuBar->Append(itemMenu6, ") +
                              Literal(wxT("Windows")) + wxT(");\n#endif\n")))
        << code;
    // The design holds four menus, which would put this one at index 3. At run time the bar has
    // three with __WXMSW__ defined and two without, so count - 1 gives 2 or 1. That is correct
    // only while the call directly follows this menu's own Append.
    EXPECT_TRUE(code.Contains(wxT("\tmenuBar->Append(itemMenu7, ") + Literal(wxT("Last")) +
                              wxT(");\n\tmenuBar->EnableTop(menuBar->GetMenuCount() - 1, false);\n")))
        << code;
}

TEST(MenuBarCode, ABarOutsideAFrameIsNotSetOnAnything)
{
    // This test uses no fixture, so it makes its own services, which have to outlive the bar.
    fwtest::DesignServices services;
    wbProxy* bar = fwtest::MakeElement(wxT("wbMenuBarProxy"), nullptr);
    ASSERT_NE(bar, nullptr);
    // With no frame above the bar there is no variable to call SetMenuBar on, so the creation line
    // is all that remains.
    EXPECT_EQ(bar->GenerateCreationCode(6), wxT("\twxMenuBar* menuBar = new wxMenuBar;\n"));
    bar->DeleteRecursively(false);
}

// --- the menus in a running program ------------------------------------------

class MenuProgramTest : public MenuCodeTest
{
protected:
    // The menus of the example: File with an accelerated item, a
    // checked check item, a disabled item, a separator, a submenu and two
    // bitmaps; a menu without a label; a menu only for another platform; a
    // disabled menu.
    void BuildMenus()
    {
        AddMenuBar();
        wbProxy* file = AddMenu(wxT("&File"), wxT("itemMenu3"));
        // The doubled backslash puts a backslash and a t into the label, not a tab. The generated
        // literal has to turn them into a real tab, or the running program would find no
        // accelerator Ctrl+O.
        AddItem(file, wxT("ID_OPEN"), 10001, wxT("&Open\\tCtrl+O"));
        AddItem(file, wxT("ID_CHECK"), 10002, wxT("Check"),
                {wxVariant(wxT("Check"), wxT("Kind")), wxVariant(true, wxT("Checked"))});
        AddItem(file, wxT("ID_OFF"), 10003, wxT("Off"), {wxVariant(false, wxT("Enabled"))});
        Add(wxT("wbMenuSeparatorProxy"), file);
        wbProxy* more = Add(wxT("wbSubmenuProxy"), file, wxT("itemMenu8"),
                            {wxVariant(wxT("ID_MORE"), wxT("Id name")), wxVariant(10004L, wxT("Id value")),
                             wxVariant(wxT("More"), wxT("Label"))});
        AddItem(more, wxT("ID_INNER"), 10005, wxT("Inner"));
        AddItem(file, wxT("ID_PICTURE"), 10006, wxT("Picture"),
                {wxVariant(wxT("a.png"), wxT("Bitmap")), wxVariant(wxT("b.png"), wxT("Bitmap unchecked"))});
        // ID_LOST is used by the test program although this menu is not made, so its identifier
        // has to be declared all the same for the program to compile.
        wbProxy* unlabelled = AddMenu(wxString(), wxT("itemMenu11"));
        AddItem(unlabelled, wxT("ID_LOST"), 10007, wxT("Lost"));
        wbProxy* windows = AddMenu(wxT("Windows"), wxT("itemMenu13"));
        windows->SetPropertyString(wxT("Platform"), wxT("__WXMSW__"));
        // Fourth in the design but second on a bar without the Windows menu, which tells a
        // position taken from the design from one found at run time.
        wbProxy* last = AddMenu(wxT("Disabled"), wxT("itemMenu14"));
        last->SetPropertyBool(wxT("Enabled"), false);
        AddItem(last, wxT("ID_LAST"), 10008, wxT("Last"));
    }
};

TEST_F(MenuProgramTest, EveryMenuMadeIsOwnedByAMenuOrTheBar)
{
    BuildMenus();
    const wxString code = BarCode();
    // The type is optional, so that members match too, and group 2 is the variable. The semicolon
    // after wxMenu keeps the bar's own "new wxMenuBar;" from matching.
    wxRegEx made(wxT("\t(wxMenu\\* )?([A-Za-z0-9_]+) = new wxMenu;"));
    ASSERT_TRUE(made.IsValid());
    int menus = 0;
    for (wxString rest = code; made.Matches(rest);)
    {
        size_t start = 0, length = 0;
        made.GetMatch(&start, &length, 0);
        // Has to be read before rest is shortened, because the match is stored as positions in the
        // text that was searched.
        const wxString variable = made.GetMatch(rest, 2);
        // Cutting behind the match ends the loop in time and also demands that the Append comes
        // later in the text than the creation.
        rest = rest.Mid(start + length);
        ++menus;
        // Appended to the bar, or to its parent menu as a submenu.
        const bool owned = rest.Contains(wxT("menuBar->Append(") + variable + wxT(", ")) ||
                           rest.Contains(wxT(", ") + variable + wxT(");\n"));
        EXPECT_TRUE(owned) << variable << " is never appended:\n" << code;
    }
    // Five menus are designed and the unlabelled one is left out. Windows counts here, since the
    // text holds its block whatever the platform.
    EXPECT_EQ(menus, 4) << code;   // File, More, Windows, Disabled
    EXPECT_TRUE(code.EndsWith(wxT("\titemFrame1->SetMenuBar(menuBar);\n"))) << code;
}

TEST_F(MenuProgramTest, TheGeneratedMenusRunAsDesigned)
{
    BuildMenus();
    wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
    const wxString ids = CollectControlIdentifiers(identifiers, m_frame, false, -1);
    // One name from each level: an item, a submenu, an item inside that submenu and an item of a
    // disabled menu.
    for (const char* id : {"ID_OPEN", "ID_MORE", "ID_INNER", "ID_LAST"})
        EXPECT_TRUE(ids.Contains(wxString(id))) << id << "\n" << ids;
    // The bar is created without an identifier, so a declaration of its name would serve nothing.
    EXPECT_FALSE(ids.Contains(wxT("ID_MENUBAR"))) << ids;
    // The bar code becomes part of a frame constructor, where itemFrame1 is declared as this to
    // match the name it uses. GetBitmapResource is replaced by a blank 16 x 16 bitmap, so no image
    // file is needed, and OnRun returns 0 at once, so the program ends without an event loop.
    const wxString program =
        wxT("#include <wx/wx.h>\n#include <cstdio>\n\n") + ids +
        wxT("\nclass TestFrame : public wxFrame\n{\npublic:\n"
            "\tTestFrame() : wxFrame(NULL, wxID_ANY, wxT(\"menus\"))\n\t{\n\t\twxFrame* itemFrame1 = this;\n") +
        BarCode() +
        wxT("\t}\n\twxBitmap GetBitmapResource(const wxString&) { return wxBitmap(16, 16); }\n};\n\n"
            "class TestApp : public wxApp\n{\npublic:\n\tbool OnInit() override\n\t{\n"
            "\t\tTestFrame* frame = new TestFrame;\n\t\twxMenuBar* bar = frame->GetMenuBar();\n"
            "\t\tstd::printf(\"menus %d\\n\", int(bar->GetMenuCount()));\n"
            "\t\tstd::printf(\"labels %s|%s\\n\", (const char*)bar->GetMenuLabelText(0).utf8_str(), "
            "(const char*)bar->GetMenuLabelText(1).utf8_str());\n"
            "\t\tstd::printf(\"checked %d\\n\", bar->IsChecked(ID_CHECK) ? 1 : 0);\n"
            "\t\tstd::printf(\"off %d\\n\", bar->IsEnabled(ID_OFF) ? 1 : 0);\n"
            "\t\tstd::printf(\"top %d %d\\n\", bar->IsEnabledTop(0) ? 1 : 0, bar->IsEnabledTop(1) ? 1 : 0);\n"
            "\t\twxAcceleratorEntry* accel = bar->FindItem(ID_OPEN)->GetAccel();\n"
            "\t\tstd::printf(\"accel %s\\n\", accel ? (const char*)accel->ToString().utf8_str() : \"none\");\n"
            "\t\tdelete accel;\n"
            "\t\twxMenu* inner = NULL;\n\t\tbar->FindItem(ID_INNER, &inner);\n"
            "\t\tstd::printf(\"inner %d\\n\", inner && inner == bar->FindItem(ID_MORE)->GetSubMenu() ? 1 : 0);\n"
            "\t\tstd::printf(\"picture %d\\n\", bar->FindItem(ID_PICTURE)->GetBitmap().IsOk() ? 1 : 0);\n"
            "\t\tstd::printf(\"lost %d\\n\", bar->FindItem(ID_LOST) ? 1 : 0);\n"
            "\t\tframe->Destroy();\n\t\treturn true;\n\t}\n\tint OnRun() override { return 0; }\n};\n\n"
            "wxIMPLEMENT_APP(TestApp);\n");
    const fwtest::CompileRunResult result =
        fwtest::CompileAndRun({{"main.cpp", std::string(program.utf8_str())}});
    // Stops the test here, as without a compiled program there is no output to compare.
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << program;
    EXPECT_EQ(result.run.exitCode, 0) << result.run.output;
    const std::string& out = result.run.output;
    // The count of 2 applies where __WXMSW__ is not defined: of four designed menus the unlabelled
    // and the Windows one are missing. "top 1 0" then shows that File is enabled and that the
    // disabling reached the menu now at position 1.
    for (const char* line : {"menus 2\n", "labels File|Disabled\n", "checked 1\n", "off 0\n", "top 1 0\n",
                             "accel Ctrl+O\n", "inner 1\n", "picture 1\n", "lost 0\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
}
}  // namespace
