// Menus in a project: written as an XRC resource and loaded by the
// toolkit's resource loader, which builds the same menus as the generated
// code; and the handlers of menu items in the class their menus belong to.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include <memory>

#include "codegen/generationstate.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// Builds menu designs in a project document and checks the text that the generators make of them.
// The first test takes the whole way: the element tree is exported as XRC text, the text is
// written to a file, and wxXmlResource builds a wxMenuBar from that file, so a fault in the export
// shows up in the loaded menus. The second puts handler strings on the documents of single items
// and runs the collectors from the root, each appending to a string of its own.
class MenuProjectTest : public fwtest::DesignProjectTest
{
protected:
    // The name of a variant picks the property and its value is what is set: wxVariant(true,
    // wxT("Checked")) sets Checked to true. HasProperty is checked first so that a mistyped name
    // fails under that name.
    wbProxy* AddWith(wbProxy* parent, const wxString& className, std::initializer_list<wxVariant> values)
    {
        wbProxy* element = AddElement(parent, className);
        if (element)
            for (const wxVariant& value : values)
            {
                EXPECT_TRUE(element->HasProperty(value.GetName())) << value.GetName();
                element->GetProperties().SetPropertyValue(value.GetName(), value);
            }
        return element;
    }
};

TEST_F(MenuProjectTest, TheLoaderBuildsTheDesignedMenus)
{
    pmProject* project = MakeProject();
    ASSERT_NE(AddTopLevel(project, wxT("Menus"), wxT("wbMenuBarProxy")), nullptr);
    wbProxy* bar = Root();
    wbProxy* file = AddWith(bar, wxT("wbMenuProxy"), {wxVariant(wxT("&File"), wxT("Label"))});
    // In the source "\\t" is a backslash and a t, two characters and not a tab. The accelerator
    // check below holds only if the export turns them into what the loader reads as a tab. The
    // angle brackets of the help text have to be escaped in the export, or the file would not be
    // well-formed XML.
    AddWith(file, wxT("wbMenuItemProxy"),
            {wxVariant(wxT("ID_OPEN"), wxT("Id name")), wxVariant(wxT("&Open\\tCtrl+O"), wxT("Label")),
             wxVariant(wxT("Opens a <file>"), wxT("Help text"))});
    AddWith(file, wxT("wbMenuItemProxy"),
            {wxVariant(wxT("ID_CHECK"), wxT("Id name")), wxVariant(wxT("Check"), wxT("Kind")),
             wxVariant(true, wxT("Checked"))});
    AddWith(file, wxT("wbMenuItemProxy"), {wxVariant(wxT("ID_OFF"), wxT("Id name")), wxVariant(false, wxT("Enabled"))});
    AddWith(file, wxT("wbMenuSeparatorProxy"), {});
    wbProxy* more = AddWith(file, wxT("wbSubmenuProxy"),
                            {wxVariant(wxT("ID_MORE"), wxT("Id name")), wxVariant(wxT("More"), wxT("Label"))});
    AddWith(more, wxT("wbMenuItemProxy"), {wxVariant(wxT("ID_INNER"), wxT("Id name"))});
    wbProxy* last = AddWith(bar, wxT("wbMenuProxy"),
                            {wxVariant(wxT("Disabled"), wxT("Label")), wxVariant(false, wxT("Enabled"))});
    AddWith(last, wxT("wbMenuItemProxy"), {wxVariant(wxT("ID_LAST"), wxT("Id name"))});

    wxString text;
    wbXRCExporter exporter;
    ASSERT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), text));
    EXPECT_TRUE(text.Contains(wxT("<object class=\"wxMenuBar\" name=\"ID_MENUBAR\">"))) << text;
    EXPECT_TRUE(text.Contains(wxT("<object class=\"separator\""))) << text;
    EXPECT_FALSE(text.Contains(wxT("<size>"))) << text;
    const wxString path = m_dir.File(wxT("menus.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(path, std::string(text.utf8_str())));
    // With --noout xmllint prints just its complaints, so the captured output gives the reason of
    // a failure. The command has to be installed where the tests run.
    const fwtest::RunResult lint =
        fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(std::string(path.utf8_str())));
    EXPECT_EQ(lint.exitCode, 0) << lint.output << text;

    // The capture starts before the file is loaded, so errors from parsing and from building the
    // menus both count in the last check.
    fwtest::LogCapture log;
    // Flags of 0 leave out wxXRC_USE_LOCALE, so labels are not translated. The handlers must be
    // there before LoadMenuBar, which finds the builder of each object class among them.
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(path)) << text;
    // No frame takes the bar over, so the test owns it and frees its menus with it.
    std::unique_ptr<wxMenuBar> loaded(resource.LoadMenuBar(nullptr, wxT("ID_MENUBAR")));
    ASSERT_NE(loaded, nullptr) << text;
    EXPECT_EQ(loaded->GetMenuCount(), 2u);
    EXPECT_EQ(loaded->GetMenuLabelText(0), wxT("File"));
    // The 3.2 loader does not disable a menu of the bar itself; the tag is
    // there for the loaders that do.
    const wxString disabledMenu = text.Mid(text.Find(wxT("<label>Disabled</label>")));
    EXPECT_NE(disabledMenu.Find(wxT("<enabled>0</enabled>")), wxNOT_FOUND) << text;
    // The tag must come before the first nested object, the item ID_LAST, to belong to the menu
    // itself. A tag that is not found gives -1, which would pass this comparison, hence the check
    // before it.
    EXPECT_LT(disabledMenu.Find(wxT("<enabled>0</enabled>")), disabledMenu.Find(wxT("<object"))) << text;
    EXPECT_TRUE(loaded->IsChecked(XRCID("ID_CHECK")));
    EXPECT_FALSE(loaded->IsEnabled(XRCID("ID_OFF")));
    wxMenuItem* open = loaded->FindItem(XRCID("ID_OPEN"));
    ASSERT_NE(open, nullptr);
    // GetItemLabelText drops the mnemonic and the accelerator: "&Open" with its tab and "Ctrl+O"
    // reads "Open".
    EXPECT_EQ(open->GetItemLabelText(), wxT("Open"));
    EXPECT_EQ(open->GetHelp(), wxT("Opens a <file>"));
    std::unique_ptr<wxAcceleratorEntry> accel(open->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->ToString(), wxT("Ctrl+O"));
    wxMenu* inner = nullptr;
    // FindItem also reports the menu that holds the item, which shows that ID_INNER sits in the
    // submenu and not beside it.
    ASSERT_NE(loaded->FindItem(XRCID("ID_INNER"), &inner), nullptr);
    EXPECT_EQ(inner, loaded->FindItem(XRCID("ID_MORE"))->GetSubMenu());
    EXPECT_NE(loaded->FindItem(XRCID("ID_LAST")), nullptr);
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty());
}

TEST_F(MenuProjectTest, AnItemsHandlersGoIntoTheClassOfItsMenus)
{
    pmProject* project = MakeProject();
    ASSERT_NE(AddTopLevel(project, wxT("MyDialog")), nullptr);
    wbProxy* bar = AddElement(Root(), wxT("wbMenuBarProxy"));
    wbProxy* menu = AddWith(bar, wxT("wbMenuProxy"), {wxVariant(wxT("&File"), wxT("Label"))});
    wbProxy* open = AddWith(menu, wxT("wbMenuItemProxy"), {wxVariant(wxT("ID_OPEN"), wxT("Id name"))});
    wbProxy* nameless = AddWith(menu, wxT("wbMenuItemProxy"), {wxVariant(wxString(), wxT("Id name"))});
    // The text before the bar is the event type and the text after it the function. The type
    // decides both the table macro and the event class: wxEVT_UPDATE_UI gives EVT_UPDATE_UI and
    // wxUpdateUIEvent.
    GetElementDocument(open)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_MENU_SELECTED|OnOpenClick"));
    GetElementDocument(open)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_UPDATE_UI|OnOpenUpdate"));
    GetElementDocument(nameless)->m_declarations.m_eventHandlers.Add(
        wxT("wxEVT_COMMAND_MENU_SELECTED|OnNamelessClick"));

    wxString table, declarations, definitions, connections;
    CollectEventTableEntries(Root(), table);
    // Each pass writes a handler once; the class generator starts each
    // afresh.
    wbGenerationState::Get().ClearHandlerRun();
    CollectEventHandlerDeclarations(Root(), declarations);
    wbGenerationState::Get().ClearHandlerRun();
    CollectEventHandlerDefinitions(Root(), definitions, 6, false, nullptr);
    CollectConnectCode(Root(), connections, 0, 6);
    // The handler is stored with the item, but it is written as a member of the class of the
    // top-level element, MyDialog.
    EXPECT_TRUE(table.Contains(wxT("\tEVT_MENU( ID_OPEN, MyDialog::OnOpenClick )\n"))) << table;
    EXPECT_TRUE(table.Contains(wxT("\tEVT_UPDATE_UI( ID_OPEN, MyDialog::OnOpenUpdate )\n"))) << table;
    EXPECT_TRUE(declarations.Contains(wxT("void OnOpenClick( wxCommandEvent& event );"))) << declarations;
    EXPECT_TRUE(declarations.Contains(wxT("void OnOpenUpdate( wxUpdateUIEvent& event );"))) << declarations;
    EXPECT_TRUE(definitions.Contains(wxT("MyDialog::OnOpenClick( wxCommandEvent& event )\n{\n"))) << definitions;
    EXPECT_TRUE(definitions.Contains(wxT("\tevent.Skip();\n"))) << definitions;
    // An item without an identifier cannot be routed: no table line, and no
    // Connect call on a variable it does not have.
    EXPECT_FALSE(table.Contains(wxT("OnNamelessClick"))) << table;
    EXPECT_FALSE(connections.Contains(wxT("OnNamelessClick"))) << connections;
}
}  // namespace
