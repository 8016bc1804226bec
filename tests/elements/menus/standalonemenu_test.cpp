// Stand-alone menu bars and menus: new ones named by the element command,
// refused names, and the project's resource class that a program compiles,
// runs and loads its menus with, in C++ and in XRC mode.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/menu.h>

#include <string>

#include "codegen/resourcefunctions.h"
#include "codegen/xrcexporter.h"
#include "elements/menus/standalonemenubarproxy.h"
#include "elements/menus/standalonemenuproxy.h"
#include "elements/window/frameemulator.h"
#include "base/text/identifiers.h"
#include "model/newelement.h"
#include "model/elementregistry.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

namespace
{
// Puts a stand-alone menu bar and popup menu into a project, generates the resource class from
// them and checks it as text and as a running program. The usual path is BuildMenus, then
// Generate, which writes the two app_resources files; Header and Implementation read them back,
// Sources joins them with a main program, and ExpectMenus judges what that program prints.
// Generate needs the m_bar that BuildMenus sets, and Sources needs files already generated. The
// remaining tests look at naming, refused names and the live windows.
class StandaloneMenuTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        // The project's designer settings come from m_settings.m_data.
        wbSetModelServices(&m_settings);
    }

    // A top-level document of a stand-alone element, made as the element
    // command makes it; renamed afterwards unless named before.
    wbDialogDocument* AddStandalone(pmProject* project, const wxString& elementClass, const wxString& idName,
                                    bool renamed)
    {
        wbProxy* element = wbCreateElement(elementClass);
        // A fatal assertion needs a function without a return value, so the failure is recorded
        // here and the null returned by hand.
        EXPECT_NE(element, nullptr) << elementClass;
        if (!element)
            return nullptr;
        auto* document = new wbDialogDocument(idName);
        document->SetProject(project);
        element->InitialiseElement(nullptr);
        document->SetElement(element);
        document->InitialiseDocument();
        project->GetRootDocument()->AddChild(document);
        // The moment of naming decides the name of the resource function, which is taken from the
        // identifier when the document is attached. ID_POPUP is set before that and gives
        // CreateMenuPopup. With renamed true the element is attached under its default name, so
        // the bar keeps CreateMenuMenubar although it ends up as ID_MAINMENU.
        if (!renamed)
            element->SetPropertyString(wxT("Id name"), idName);
        element->OnDocumentAttached();
        // Done in both cases, so the element ends with idName however it was attached.
        element->SetPropertyString(wxT("Id name"), idName);
        return document;
    }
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
    wbProxy* Item(wbProxy* menu, const char* idName, std::initializer_list<wxVariant> more = {})
    {
        // Values count up from 10001, so no two entries share one. The C++ program looks its
        // entries up by these numbers, and a shared one would find the wrong entry.
        wbProxy* item = AddWith(menu, wxT("wbMenuItemProxy"),
                                {wxVariant(wxString(idName), wxT("Id name")), wxVariant(++m_idValue, wxT("Id value"))});
        for (const wxVariant& value : more)
            item->GetProperties().SetPropertyValue(value.GetName(), value);
        return item;
    }

    // The bar of the program: File (with a member variable) holding Open
    // with its accelerator, a checked check item, a separator and a
    // submenu; a menu without a label; a disabled Edit. And a popup menu of
    // two items.
    void BuildMenus(pmProject* project)
    {
        // The two documents are made in the two ways AddStandalone offers, so the tests meet both
        // a function that matches its identifier and one that does not.
        m_popupDocument = AddStandalone(project, wxT("wbStandaloneMenuProxy"), wxT("ID_POPUP"), false);
        m_barDocument = AddStandalone(project, wxT("wbStandaloneMenuBarProxy"), wxT("ID_MAINMENU"), true);
        m_bar = m_barDocument->GetElement();
        wbProxy* file = AddWith(m_bar, wxT("wbMenuProxy"),
                                {wxVariant(wxT("&File"), wxT("Label")),
                                 wxVariant(wxT("m_fileMenu"), wxT("Member variable name"))});
        Item(file, "ID_OPEN", {wxVariant(wxT("&Open\\tCtrl+O"), wxT("Label"))});
        Item(file, "ID_CHECK", {wxVariant(wxT("Check"), wxT("Kind")), wxVariant(true, wxT("Checked"))});
        AddWith(file, wxT("wbMenuSeparatorProxy"), {});
        wbProxy* more = AddWith(file, wxT("wbSubmenuProxy"),
                                {wxVariant(wxT("ID_MORE"), wxT("Id name")), wxVariant(wxT("More"), wxT("Label")),
                                 wxVariant(++m_idValue, wxT("Id value"))});
        Item(more, "ID_INNER");
        // ID_LOST is there to be missed: the menu has no label, so neither it nor its item may be
        // found in the built bar.
        wbProxy* unlabelled = AddWith(m_bar, wxT("wbMenuProxy"), {wxVariant(wxString(), wxT("Label"))});
        Item(unlabelled, "ID_LOST");
        // Edit is the third menu of the design but has index 1 on the built bar, since the one
        // without a label is left out.
        wbProxy* edit = AddWith(m_bar, wxT("wbMenuProxy"),
                                {wxVariant(wxT("Edit"), wxT("Label")), wxVariant(false, wxT("Enabled"))});
        Item(edit, "ID_UNDO");
        m_popup = m_popupDocument->GetElement();
        Item(m_popup, "ID_CUT");
        Item(m_popup, "ID_PASTE");
    }

    // Writes both resource files through the bar's generation.
    bool Generate()
    {
        wxString header, implementation;
        // Both calls are made before the results are joined, so a failure of the first does not
        // keep the header from being written. The strings passed in are dropped; the tests read
        // the files instead. Generating from the bar covers the popup too, as its function appears
        // in the same class.
        const bool wroteSource = m_bar->GenerateSourceFile(implementation, 0);
        const bool wroteHeader = m_bar->GenerateHeaderFile(header, 0);
        return wroteSource && wroteHeader;
    }
    // The file is read again at each call, so a test that wants to compare with an earlier state
    // must keep a copy.
    std::string Header() { return fwtest::ReadBytes(m_dir.File(wxT("app_resources.h"))); }
    std::string Implementation() { return fwtest::ReadBytes(m_dir.File(wxT("app_resources.cpp"))); }

    // A program that makes the menus through the resource class and prints
    // what it finds.
    static std::string Program(bool xrc)
    {
        // The same program text serves both modes, with just the identifiers differing:
        // ident("ID_OPEN") gives ID_OPEN for the C++ mode and XRCID("ID_OPEN") for the XRC mode.
        const std::string id = xrc ? "XRCID(\"%s\")" : "%s";
        auto ident = [&](const char* name) {
            std::string text = id;
            return text.replace(text.find("%s"), 2, name);
        };
        // The assert handler prints a line starting with "assert" and ends the program with code
        // 3. The default handler may show a dialog, which would hold up a run that nobody watches.
        std::string program =
            "#include <wx/wx.h>\n#include <wx/xrc/xmlres.h>\n#include <cstdio>\n#include \"app_resources.h\"\n\n"
            "static void Fail(const wxString& file, int line, const wxString& func, const wxString& cond, "
            "const wxString& msg)\n{\n\tstd::printf(\"assert %s\\n\", (const char*)(cond + msg).utf8_str());\n"
            "\tstd::exit(3);\n}\n\n"
            "bool StartTestProgram(wxApp&)\n{\n"
            "\t\twxSetAssertHandler(Fail);\n";
        // The loader needs its handlers and both files before the first Create function is called.
        // The names bar.xrc and popup.xrc must be the ones under which the XRC test adds the
        // exported texts to the sources.
        if (xrc)
            program += "\t\twxXmlResource::Get()->InitAllHandlers();\n"
                       "\t\tif (!wxXmlResource::Get()->Load(\"bar.xrc\") || !wxXmlResource::Get()->Load(\"popup.xrc\"))"
                       " return false;\n";
        // The "made" line adds 1 to the menu count if ID_MORE has a submenu, so two menus and the
        // submenu print 3. A popup that was not created prints -1 instead of crashing. The
        // accelerator, the popup and the bar are deleted by the program because no window owns
        // them, and the leak test relies on that.
        program +=
            "\t\twxMenuBar* bar = AppResources::CreateMenuMenubar();\n"
            "\t\tstd::printf(\"menus %d\\n\", int(bar->GetMenuCount()));\n"
            "\t\tstd::printf(\"checked %d\\n\", bar->IsChecked(" + ident("ID_CHECK") + ") ? 1 : 0);\n"
            "\t\tstd::printf(\"top %d %d\\n\", bar->IsEnabledTop(0) ? 1 : 0, bar->IsEnabledTop(1) ? 1 : 0);\n"
            "\t\twxAcceleratorEntry* accel = bar->FindItem(" + ident("ID_OPEN") + ")->GetAccel();\n"
            "\t\tstd::printf(\"accel %s\\n\", accel ? (const char*)accel->ToString().utf8_str() : \"none\");\n"
            "\t\tdelete accel;\n"
            "\t\twxMenuItem* more = bar->FindItem(" + ident("ID_MORE") + ");\n"
            "\t\tstd::printf(\"made %d\\n\", int(bar->GetMenuCount()) + (more && more->GetSubMenu() ? 1 : 0));\n"
            "\t\tstd::printf(\"lost %d\\n\", bar->FindItem(" + ident("ID_LOST") + ") ? 1 : 0);\n"
            "\t\twxMenu* popup = AppResources::CreateMenuPopup();\n"
            "\t\tstd::printf(\"popup %d\\n\", popup ? int(popup->GetMenuItemCount()) : -1);\n"
            "\t\tdelete popup;\n\t\tdelete bar;\n"
            "\t\treturn false;\n}\n";
        return program;
    }

    // The 3.2 resource loader does not disable a menu of the bar itself.
    static void ExpectMenus(const std::string& out, bool xrc = false)
    {
        // The two menus are File and Edit, and the popup holds Cut and Paste. Just the "top" line
        // depends on the mode: File is enabled in both, while Edit is 0 from generated code and 1
        // from the loader.
        for (const char* line : {"menus 2\n", "checked 1\n", xrc ? "top 1 1\n" : "top 1 0\n", "accel Ctrl+O\n",
                                 "made 3\n", "lost 0\n", "popup 2\n"})
            EXPECT_NE(out.find(line), std::string::npos) << line << "in:\n" << out;
        // Any wxWidgets assertion in the program leaves this word in the output through its
        // handler.
        EXPECT_EQ(out.find("assert"), std::string::npos) << out;
    }
    static void ExpectMenus(const fwtest::CompileRunResult& result, bool xrc = false)
    {
        // A program that did not compile has no output worth checking, so the test reports the
        // compiler's messages and stops here.
        ASSERT_TRUE(result.Compiled()) << result.compile.output;
        ExpectMenus(result.run.output, xrc);
    }

    std::vector<fwtest::SourceFile> Sources(bool xrc)
    {
        // The generated files are read at this point, so a later Generate does not change a list
        // already made.
        return {{"app_resources.h", Header()}, {"app_resources.cpp", Implementation()}, {"main.cpp", Program(xrc)},
                fwtest::TestProgramMain()};
    }

    fwtest::ProjectSettingsServices m_settings;
    long m_idValue = 10000;
    wbDialogDocument* m_barDocument = nullptr;
    wbDialogDocument* m_popupDocument = nullptr;
    wbProxy* m_bar = nullptr;
    wbProxy* m_popup = nullptr;
};

TEST_F(StandaloneMenuTest, TheElementCommandNamesANewBarAndItsFunction)
{
    pmProject* project = MakeProject();
    wbDialogDocument* documents[2] = {};
    // The loop variable is a reference to the pointer, so each assignment fills the array.
    for (wbDialogDocument*& document : documents)
    {
        wbSetNewElementRequest(wbKIND_MENU_BAR, true);
        document = new wbDialogDocument(wxT("Menu bar"));
        document->SetProject(project);
        ASSERT_TRUE(document->OnNewDocument());
        // The first document joins the project before the second is made, which gives the second a
        // name to avoid.
        project->GetRootDocument()->AddChild(document);
    }
    wbProxy* first = documents[0]->GetElement();
    wbProxy* second = documents[1]->GetElement();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->IsStandalone());
    EXPECT_EQ(first->GetPropertyString(wxT("Id name")), wxT("ID_MENUBAR"));
    // The function is CreateMenu followed by the identifier turned into a class name: ID_MENUBAR
    // becomes Menubar.
    EXPECT_EQ(first->GetPropertyString(wxT("Resource function")), wxT("CreateMenuMenubar"));
    // Unique in the project, and the function follows the name it got.
    const wxString secondName = second->GetPropertyString(wxT("Id name"));
    EXPECT_NE(secondName, wxT("ID_MENUBAR"));
    // The second name is not fixed here, so the expected function is worked out from whatever name
    // it got.
    EXPECT_EQ(second->GetPropertyString(wxT("Resource function")),
              wxT("CreateMenu") + IdentifierToClassName(secondName));

    // A later name leaves the function the user's code calls alone.
    EXPECT_EQ(Change(first, wxT("Id name"), wxVariant(wxT("ID_MAIN"))), 0);
    EXPECT_EQ(first->GetPropertyString(wxT("Resource function")), wxT("CreateMenuMenubar"));
    // The generated comment does follow the new identifier, though the function keeps its name.
    EXPECT_TRUE(first->GenerateResourceFunctionDeclaration(2).Contains(wxT("Menubar creation function for ID_MAIN")));
}

TEST_F(StandaloneMenuTest, ResourceFunctionsThatCodeCannotUseAreRefused)
{
    pmProject* project = MakeProject();
    BuildMenus(project);
    // An answer of 2 means refused and 1 means taken. A blank, a leading digit and an empty text
    // do not make a C++ function name, and CreateMenuPopup already belongs to the popup of the
    // same class. The valid name comes last because the check after the loop needs the bar to hold
    // it.
    struct Case
    {
        const char* value;
        int answer;
    } cases[] = {{"Create Bar", 2}, {"2Bars", 2}, {"", 2}, {"CreateMenuPopup", 2}, {"MakeMainMenu", 1}};
    for (const Case& c : cases)
    {
        // A fresh answerer for each case starts its list of questions at zero, so a refusal must
        // show exactly one message.
        fwtest::ScriptedAnswerer answers({wxOK});
        const wxString before = m_bar->GetPropertyString(wxT("Resource function"));
        // The document may have no command history yet, which counts as no steps. A refused value
        // must not add one, or undo would offer a change that did not happen.
        const size_t steps = m_barDocument->GetHistory() ? m_barDocument->GetHistory()->GetCommands().GetCount() : 0;
        EXPECT_EQ(Change(m_bar, wxT("Resource function"), wxVariant(wxString(c.value))), c.answer) << c.value;
        if (c.answer == 2)
        {
            EXPECT_EQ(m_bar->GetPropertyString(wxT("Resource function")), before) << c.value;
            EXPECT_EQ(answers.Asked().size(), 1u) << c.value;
            const size_t after =
                m_barDocument->GetHistory() ? m_barDocument->GetHistory()->GetCommands().GetCount() : 0;
            EXPECT_EQ(after, steps) << c.value;
        }
        else
            EXPECT_EQ(m_bar->GetPropertyString(wxT("Resource function")), wxString(c.value));
        EXPECT_EQ(m_popup->GetPropertyString(wxT("Resource function")), wxT("CreateMenuPopup"));
    }
    fwtest::ScriptedAnswerer answers({wxOK});
    // The clash is found from the other side too: the bar took MakeMainMenu in the last case, so
    // the popup cannot have it.
    EXPECT_EQ(Change(m_popup, wxT("Resource function"), wxVariant(wxT("MakeMainMenu"))), 2);
}

TEST_F(StandaloneMenuTest, TheResourceClassBuildsTheDesignedMenus)
{
    pmProject* project = MakeProject();
    BuildMenus(project);
    ASSERT_TRUE(Generate());
    const std::string header = Header();
    const std::string implementation = Implementation();
    EXPECT_NE(header.find("#ifndef _APP_RESOURCES_H_"), std::string::npos) << header;
    // The default function name appears here, not one made from ID_MAINMENU, because the bar was
    // renamed after it was attached.
    EXPECT_NE(header.find("\tstatic wxMenuBar* CreateMenuMenubar();"), std::string::npos) << header;
    EXPECT_NE(header.find("\tstatic wxMenu* CreateMenuPopup();"), std::string::npos) << header;
    // In this mode the header defines the identifiers, and the program's lookups by ID_OPEN and
    // the others depend on it.
    EXPECT_NE(header.find("#define ID_OPEN"), std::string::npos) << header;
    // Menus of a static function are locals, whatever member they name.
    EXPECT_EQ(implementation.find("m_fileMenu"), std::string::npos) << implementation;
    EXPECT_NE(implementation.find("wxMenuBar* AppResources::CreateMenuMenubar()\n{\n"), std::string::npos)
        << implementation;
    EXPECT_NE(implementation.find("\treturn menuBar;\n"), std::string::npos) << implementation;

    ExpectMenus(fwtest::CompileAndRun(Sources(false)));

    // Regenerated: the same bytes; the user's own lines stay.
    ASSERT_TRUE(Generate());
    // The second run meets the files of the first, so equal bytes show that it replaces its own
    // parts and does not add them again.
    EXPECT_EQ(Header(), header);
    EXPECT_EQ(Implementation(), implementation);
    const std::string own = "\n// The user's own helper.\nint UserHelper() { return 42; }\n";
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("app_resources.cpp")), implementation + own));
    std::string userHeader = header;
    // The note goes inside the include guard, in the midst of generated text, while the helper
    // function goes after the end of the source file. Both places must survive.
    userHeader.insert(userHeader.find("#endif"), "// The user's note.\n");
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("app_resources.h")), userHeader));
    // Renaming the function makes the next run really change the files. The user's lines must stay
    // while MakePopup replaces CreateMenuPopup; with unchanged text the check would say little.
    Change(m_popup, wxT("Resource function"), wxVariant(wxT("MakePopup")));
    ASSERT_TRUE(Generate());
    EXPECT_NE(Implementation().find(own), std::string::npos) << Implementation();
    EXPECT_NE(Header().find("// The user's note.\n"), std::string::npos) << Header();
    EXPECT_NE(Header().find("\tstatic wxMenu* MakePopup();"), std::string::npos) << Header();
    EXPECT_EQ(Header().find("CreateMenuPopup"), std::string::npos) << Header();
}

TEST_F(StandaloneMenuTest, NoMenuLeaksThroughTheResourceClass)
{
    pmProject* project = MakeProject();
    BuildMenus(project);
    ASSERT_TRUE(Generate());
    // Compiled and linked with the address sanitizer, whose leak report
    // must not name the resource class.
    fwtest::TempDir dir;
    for (const fwtest::SourceFile& file : Sources(false))
        ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxString::FromUTF8(file.name)), file.contents));
    const std::string folder = fwtest::ShellQuote(std::string(dir.Path().utf8_str()));
    // The frame pointers are kept so that the stacks in a leak report reach the functions of the
    // resource class by name. The sanitizer writes its report to the error stream, which 2>&1
    // joins to the output searched below.
    const fwtest::RunResult build = fwtest::RunCommand(
        "cd " + folder + " && g++ -std=c++17 -g -fsanitize=address -fno-omit-frame-pointer "
        "$(wx-config --cxxflags) app_resources.cpp main.cpp " + fwtest::TestProgramMain().name +
        " -o prog $(wx-config --libs) 2>&1");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    // The slower unwinder also gets through libraries built without frame pointers. The exit code
    // is not checked, since a leak in the toolkit's own libraries would make it nonzero too; what
    // counts is whether a stack names AppResources.
    const fwtest::RunResult run = fwtest::RunCommand(
        "cd " + folder + " && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=fast_unwind_on_malloc=0 timeout 120 ./prog 2>&1");
    ExpectMenus(run.output);
    EXPECT_EQ(run.output.find("AppResources"), std::string::npos) << run.output;
}

TEST_F(StandaloneMenuTest, InXrcModeTheFunctionsLoadTheExportedResources)
{
    // The mode is set before the project is made and generated, since the generators read it from
    // these settings.
    m_settings.m_data.m_workingMode = wbWORKING_MODE_XRC;
    pmProject* project = MakeProject();
    BuildMenus(project);
    ASSERT_TRUE(Generate());
    const std::string implementation = Implementation();
    // The resource is asked for by the present identifier, ID_MAINMENU, under which the bar is
    // exported, while the function keeps its first name.
    EXPECT_NE(implementation.find("wxMenuBar* AppResources::CreateMenuMenubar()\n{\n"
                                  "\treturn wxXmlResource::Get()->LoadMenuBar(wxT(\"ID_MAINMENU\"));\n}\n"),
              std::string::npos)
        << implementation;
    EXPECT_NE(implementation.find("#include \"wx/xrc/xmlres.h\""), std::string::npos) << implementation;
    // Loaded resources find their identifiers by name.
    EXPECT_EQ(Header().find("#define ID_OPEN"), std::string::npos) << Header();

    std::vector<fwtest::SourceFile> sources = Sources(true);
    // Each document is exported to a file of its own, named as the program loads it.
    for (auto [document, name] : {std::make_pair(m_barDocument, "bar.xrc"), std::make_pair(m_popupDocument, "popup.xrc")})
    {
        wxString text;
        wbXRCExporter exporter;
        ASSERT_TRUE(exporter.ExportToString(document, wxT("UTF-8"), text));
        sources.push_back({name, std::string(text.utf8_str())});
    }
    // In this mode the "top" line is expected as "1 1".
    ExpectMenus(fwtest::CompileAndRun(sources), true);
}

TEST_F(StandaloneMenuTest, TheDesignSurfaceShowsTheBarAndPopsUpRealMenus)
{
    pmProject* project = MakeProject();
    BuildMenus(project);
    ASSERT_TRUE(m_bar->CreateLiveWindow(true));
    auto* surface = wxDynamicCast(m_bar->GetLiveWindow(), wbMenuBar);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->GetParent(), m_settings.m_canvas);
    EXPECT_EQ(surface->GetMenuBarElement(), m_bar);
    wxMenu* popup = surface->BuildPopupMenu(m_bar->GetChild(0));
    ASSERT_NE(popup, nullptr);
    // Open, the check item, the separator and More make four; ID_INNER is counted in the submenu
    // and not here.
    EXPECT_EQ(popup->GetMenuItemCount(), 4u);
    EXPECT_NE(popup->FindItem(wbMenuBar::PopupFirstId), nullptr);
    // Destroying the window must also clear the element's pointer to it, or the element would go
    // on using a dead window.
    EXPECT_TRUE(m_bar->DestroyLiveWindow());
    EXPECT_EQ(m_bar->GetLiveWindow(), nullptr);

    ASSERT_TRUE(m_popup->CreateLiveWindow(true));
    // A single menu is shown in a wbMenuBar as well, but the window then refers to it through
    // GetMenuElement.
    auto* single = wxDynamicCast(m_popup->GetLiveWindow(), wbMenuBar);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->GetMenuElement(), m_popup);
    ASSERT_NE(single->BuildPopupMenu(m_popup), nullptr);
    // The surface still holds the popup just built, with the two items Cut and Paste.
    EXPECT_EQ(single->GetPopupMenu()->GetMenuItemCount(), 2u);
    EXPECT_EQ(m_popup->GetLabel(), wxT("wxMenu: ID_POPUP"));
    m_popup->DestroyLiveWindow();
}
}  // namespace

// The resource class includes the pictures of every stand-alone element in
// one file: two XPM files of the user's whose arrays have one name, one on
// an item of each menu, are each included in a namespace of their own, and
// the class's bitmap function gives each its own picture.
TEST_F(StandaloneMenuTest, PicturesOfTwoMenusWithOneArrayNameStayTwo)
{
    pmProject* project = MakeProject();
    BuildMenus(project);
    std::vector<fwtest::SourceFile> sources;
    // The paths differ in the folder alone, so file name and array name clash. The sizes, 4 by 3
    // and 5 by 2, tell the pictures apart in the output.
    const struct
    {
        const char* file;
        int width, height;
        wbProxy* menu;
    } pictures[] = {{"one/pic.xpm", 4, 3, m_bar->GetChildren().front()}, {"two/pic.xpm", 5, 2, m_popup}};
    for (const auto& p : pictures)
    {
        ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(m_dir.File(p.file)), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // The first string of an XPM gives width, height, number of colours and characters per
        // pixel, here "4 3 1 1" for the first picture. One colour line follows, then a row of dots
        // for each line of pixels.
        std::string text = "/* XPM */\nstatic const char *pic_xpm[] = {\n\"" + std::to_string(p.width) + " " +
                           std::to_string(p.height) + " 1 1\",\n\". c #203040\",\n";
        for (int y = 0; y < p.height; ++y)
            text += "\"" + std::string(p.width, '.') + "\",\n";
        text += "};\n";
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(p.file), text));
        // The picture is handed over under the same relative path as in the project, so that the
        // include in the generated source finds it.
        sources.push_back({p.file, text});
        // The first entry of each menu gets the picture: Open in File, and the item ID_CUT in the
        // popup.
        p.menu->GetChildren().front()->SetPropertyString(wxT("Bitmap"), wxString(p.file));
    }
    ASSERT_TRUE(Generate());
    std::string program = "#include <wx/wx.h>\n#include <cstdio>\n#include \"app_resources.h\"\n"
                          "bool StartTestProgram(wxApp&)\n{\n";
    // The variables are called one and two so that both bitmaps can live in one function. Each
    // prints its path and size, such as "one/pic.xpm 4x3".
    for (const auto& p : pictures)
        program += std::string("\twxBitmap ") + (p.menu == m_popup ? "two" : "one") +
                   " = AppResources::GetBitmapResource(wxT(\"" + p.file + "\"));\n"
                   "\tstd::printf(\"%s %dx%d\\n\", \"" + p.file + "\", " + (p.menu == m_popup ? "two" : "one") +
                   ".GetWidth(), " + (p.menu == m_popup ? "two" : "one") + ".GetHeight());\n";
    program += "\treturn false;\n}\n";
    sources.push_back({"app_resources.h", Header()});
    sources.push_back({"app_resources.cpp", Implementation()});
    sources.push_back({"main.cpp", program});
    sources.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(sources);
    ASSERT_TRUE(result.Compiled()) << result.compile.output << Implementation();
    for (const auto& p : pictures)
    {
        const std::string line = std::string(p.file) + " " + std::to_string(p.width) + "x" + std::to_string(p.height);
        // If both includes led to one array, the two lines would show the same size and one of
        // them would not be found.
        EXPECT_NE(result.run.output.find(line), std::string::npos) << line << "\n" << result.run.output;
    }
}
