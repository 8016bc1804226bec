// XRC files written by hand from the format's rules (tests/app/importers/
// data/handwritten), one for each construct people write: each is loaded by
// the toolkit's loader, imported, written back and loaded again, and the two
// window trees must agree (classes, names, labels, styles, extra styles,
// sizes, items, pages, pictures, tools, fields, sizer items); then the C++
// generated from the imported designs, all in one program, must compile
// without a warning and build the trees the loader built.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/propdlg.h>
#include <wx/propgrid/manager.h>
#include <wx/wizard.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "codegen/projectgeneration.h"
#include "codegen/resourcefunctions.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/books/appproxy.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/loadermadefixture.h"
#include "support/logcapture.h"
#include "support/programs/windowtree.h"
#include "support/testsupport.h"
#include "support/xrctree.h"

using namespace fwtest;

// A class of the program's own that a file names as a window's subclass,
// which the loader makes through its run-time information.
class HandWrittenSubclassPanel : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(HandWrittenSubclassPanel);
};
wxIMPLEMENT_DYNAMIC_CLASS(HandWrittenSubclassPanel, wxPanel);

// The handler a program adds for a property grid manager, which the
// toolkit's loader has none for.
class HandWrittenManagerHandler : public wxXmlResourceHandler
{
public:
    wxObject* DoCreateResource() override
    {
        XRC_MAKE_INSTANCE(manager, wxPropertyGridManager)
        manager->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), GetName());
        SetupWindow(manager);
        return manager;
    }
    bool CanHandle(wxXmlNode* node) override { return IsOfClass(node, wxT("wxPropertyGridManager")); }
};

namespace
{
// The files, and what their generated code does: builds the windows the
// loader builds from the file (the toolkit's classes the designer holds as
// foreign windows among them: a time picker, a simple book, an info bar, a
// banner, a data view, a double spin, a file control, an editable list
// box); or only compiles, since it fetches windows the user's own code
// makes.
enum class CodeBuilds
{
    TheSameWindows,
    Nothing,
    // Windows of its own, without a toolkit assertion: the loader's are not
    // what a program wants (it complains of the file and leaves a part out).
    ItsOwnWindows
};
// Whether the loader complains of the file (and makes what it can): the
// file written back is then mended and loads without a complaint, or keeps
// what the file says and the loader complains again.
enum class LoaderComplains
{
    No,
    WrittenBackMended,
    WrittenBackAsItStands
};
const struct
{
    const char* name;
    CodeBuilds code;
    // The designs' classes are named after the file's objects, as a user
    // names an imported design; otherwise after the file.
    bool classesNamedAfterObjects = false;
    LoaderComplains complaint = LoaderComplains::No;
    // A class of the file only a handler of the program's own makes, which
    // the writer names as one the toolkit's loader cannot make.
    const char* madeByTheProgram = nullptr;
} kHandWritten[] = {
    {"nostyle", CodeBuilds::TheSameWindows}, {"controls", CodeBuilds::TheSameWindows},
    {"wizard", CodeBuilds::TheSameWindows},  {"sheet", CodeBuilds::TheSameWindows},
    {"bars", CodeBuilds::TheSameWindows},    {"loadermade", CodeBuilds::TheSameWindows},
    {"styledtext", CodeBuilds::TheSameWindows},
    {"wrapping", CodeBuilds::TheSameWindows},
    // What the code makes of tags the designer only keeps: a font taken
    // from the parent, a minimum size in dialog units, a drop-down tool's
    // menu, a button's and a banner's pictures from files, an image list
    // without masks holding a picture from a file.
    {"keptcode", CodeBuilds::TheSameWindows},
    // A menu bar on its own, made by the resource class's function, an item
    // showing stock art.
    {"stockmenubar", CodeBuilds::TheSameWindows},
    // The loader's placeholder for a window the program attaches.
    {"unknownplaceholder", CodeBuilds::TheSameWindows},
    // An AUI tool bar with tools, a separator, a space, a label and a
    // control.
    {"auitools", CodeBuilds::TheSameWindows},
    // A sizer's hidden items and a static box's window label (a check box,
    // a radio button).
    {"keptsizers", CodeBuilds::TheSameWindows},
    // Hints, focus, a combo's button size, a slider's tick frequency, a
    // tool disabled.
    {"keptcontrols", CodeBuilds::TheSameWindows},
    // A tree book's page images, expanded and selected pages; the selected
    // page of an AUI notebook and of a property sheet; a tool book's stock
    // pictures at its tool bar's size.
    {"keptpages", CodeBuilds::TheSameWindows},
    // What the items of lists say beyond their texts: a radio box item's
    // tool tip, help and state, a bitmap combo box item's picture.
    {"itemstates", CodeBuilds::TheSameWindows},
    // Growable columns that share the growth in proportions.
    {"growable", CodeBuilds::TheSameWindows},
    // Controls without a style, which the loader gives their class's own.
    {"loaderstyles", CodeBuilds::TheSameWindows},
    // A sorted list's selection, counted in the sorted order.
    {"sorted", CodeBuilds::TheSameWindows},
    // A variant with a font of the window's own.
    {"variant", CodeBuilds::TheSameWindows},
    // Names a C++ program cannot declare as they stand: a common word, one
    // letter (a wizard's), the name of the dialog's own class, a menu
    // item's and a tool's; one that takes the name the first would get.
    {"idnames", CodeBuilds::TheSameWindows, true},
    // Minimum sizes of sizer items holding a sizer or a spacer; list items'
    // images, by index and as pictures the loader adds to the lists.
    {"keptitems", CodeBuilds::TheSameWindows},
    // More controls without a style: pickers, a hyperlink, a collapsible
    // pane, an HTML list box, a splitter.
    {"loaderdefaults", CodeBuilds::TheSameWindows},
    // The loader's classes the designer holds as foreign windows or as an
    // element of its own, with what their tags set: a double spin's range,
    // value, step and digits; a file control's folder, file and wildcard;
    // an editable list box's label and strings; an animation control's
    // animation file and still picture.
    {"spindouble", CodeBuilds::TheSameWindows},
    {"filectrl", CodeBuilds::TheSameWindows},
    {"editlistbox", CodeBuilds::TheSameWindows},
    {"animation", CodeBuilds::TheSameWindows},
    // A ribbon bar with its art: pages, panels with an icon, a button bar
    // of a plain, a hybrid and a disabled button, a gallery, a control in a
    // panel's sizer and one in a panel.
    {"ribbon", CodeBuilds::TheSameWindows},
    // Spacers without a size, as the loader makes them; a list view with
    // image lists and its items' pictures.
    {"unsized", CodeBuilds::TheSameWindows},
    // What the loader makes of tags the designer keeps or reads: an MDI
    // frame's context help, stock tools at the bar's size, a sorted
    // choice's selection, an AUI tool bar's default style, tree and data
    // view image lists, a spin control's base and step, a shaped item's
    // ratio, a picture's place on a button, an HTML window's borders, a
    // grid without tags, a grid bag's empty cells.
    {"madeasloaded", CodeBuilds::TheSameWindows},
    // Texts of a file without a version, read by the loader's first rules.
    {"oldrules", CodeBuilds::TheSameWindows},
    // Tags left out: a splitter's orientation, a gauge's value, a scrolled
    // window's rate; a window's help, a bitmap button made the default; a
    // window of a subclass, which the code makes as its base class.
    {"loaderdefaults2", CodeBuilds::TheSameWindows},
    // A panel on its own, which the loader fits to its sizer without a
    // minimum size.
    {"toplevelpanel", CodeBuilds::TheSameWindows},
    // A window without a name of a toolkit class the program's own handler
    // makes (a property grid manager), which the code cannot fetch.
    {"unnamedforeign", CodeBuilds::TheSameWindows, false, LoaderComplains::No, "wxPropertyGridManager"},
    // wxEXPAND beside alignments it conflicts with, which the loader drops.
    {"expandconflicts", CodeBuilds::TheSameWindows, false, LoaderComplains::WrittenBackMended},
    // A flexible grid given more items than its rows and columns hold.
    {"toomanyitems", CodeBuilds::ItsOwnWindows, false, LoaderComplains::WrittenBackAsItStands},
    // A frame an AUI manager lays out, its panes' windows with their
    // captions, directions, layers and sizes.
    {"auimanaged", CodeBuilds::TheSameWindows},
    // A menu broken into a second column.
    {"menubreak", CodeBuilds::TheSameWindows},
    // Toggle buttons showing pictures, one pressed.
    {"bitmaptoggle", CodeBuilds::TheSameWindows},
    // An MDI parent frame with its menu bar and a child frame.
    {"mdi", CodeBuilds::TheSameWindows},
    // Tools' stock art, of a plain and an AUI tool bar, at the bars' sizes
    // in a frame sized in dialog units, and at the tool bar art's size.
    {"stocktools", CodeBuilds::TheSameWindows},
    // A grid bag sizer's empty cells in dialog units given only as the
    // loader does not read them.
    {"emptycells", CodeBuilds::TheSameWindows},
    // Tags left out or empty, which give the loader's defaults, never a
    // new element's: a radio box without items, a folder control without
    // a filter, combo boxes with a value and no selection (or one that
    // overrides it), empty styles, a frame without a title, a tool without
    // a picture.
    {"absent", CodeBuilds::TheSameWindows},
    // Values that come back as the file gives them: a three-state check
    // box's third state, empty items, an empty name, a sizer item's
    // minimum size around a window of a subclass, a spacer of no size.
    {"lost", CodeBuilds::TheSameWindows},
    // A variant for another platform; a face list whose first face is not
    // installed.
    {"platforms", CodeBuilds::TheSameWindows},
    // Dialogs given a size and a sizer, which the loader fits to the sizer.
    {"sizeddialog", CodeBuilds::TheSameWindows},
    // Tags the loader makes: a control's extra styles, a report column's
    // image, a status bar with fewer widths than fields, frames' stock
    // icons.
    {"moretags", CodeBuilds::TheSameWindows},
    // AUI panes without a best size, a centre pane's panel fitted to its
    // sizer among them.
    {"auicentre", CodeBuilds::TheSameWindows},
    // One object of each class the kinds read, without tags of its own.
    {"minimal", CodeBuilds::TheSameWindows},
    // Windows of classes the loader has no handler for: a toolkit class of
    // a header of its own, the user's own classes (one in a sizer item with
    // a minimum size), whose code compiles.
    {"ownclasses", CodeBuilds::Nothing, false, LoaderComplains::WrittenBackAsItStands,
     "wxGenericCalendarCtrl, MyWidget, MyOtherWidget"},
};

wxString HandWrittenFile(const char* name)
{
    return SourceDir() + wxT("/tests/app/importers/data/handwritten/") + wxString::FromUTF8(name) + wxT(".xrc");
}

// The names of the file's objects, at every level.
void CollectObjectNames(wxXmlNode* node, std::vector<wxString>& names)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != wxT("object"))
            continue;
        if (child->HasAttribute(wxT("name")))
            names.push_back(child->GetAttribute(wxT("name")));
        CollectObjectNames(child, names);
    }
}

// The top-level objects of the file, with their classes.
std::vector<std::pair<wxString, wxString>> TopLevelObjects(const wxString& path)
{
    std::vector<std::pair<wxString, wxString>> objects;
    wxXmlDocument document;
    if (!document.Load(path) || !document.GetRoot())
        return objects;
    for (wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("object"))
            objects.emplace_back(node->GetAttribute(wxT("name")), node->GetAttribute(wxT("class")));
    return objects;
}

// The loader's handlers: every one a program adds (the toolkit's own, the
// styled text control's, the AUI classes', the ribbon's) and the
// property grid manager's of the program's own.
void AddHandlers(wxXmlResource& loader)
{
    AddEveryLoaderHandler(loader);
    loader.AddHandler(new HandWrittenManagerHandler);
}

// The frame a panel is made in, which a panel cannot be made without; it
// stays for the whole run, hidden.
wxWindow* PanelHost()
{
    static wxFrame* host = new wxFrame(nullptr, wxID_ANY, wxT("host"));
    return host;
}

// The parent the loader makes the top-level object of the class in.
wxWindow* ParentFor(const wxString& className)
{
    return className == wxT("wxPanel") ? PanelHost() : nullptr;
}

// What the toolkit's loader builds from the file: each top-level object's
// tree, made without a parent (a panel in a frame) and destroyed again. Errors the loader logs
// are part of it.
std::string LoadedTrees(const wxString& path)
{
    LogCapture log;
    wxXmlResource loader(wxXRC_USE_LOCALE);
    AddHandlers(loader);
    if (!loader.Load(path))
        return "load failed";
    std::string out;
    for (const auto& object : TopLevelObjects(path))
    {
        wxObject* made = loader.LoadObject(ParentFor(object.second), object.first, object.second);
        auto* window = wxDynamicCast(made, wxWindow);
        if (!window)
        {
            out += "not made: " + fwtree::Utf8(object.first) + "\n";
            continue;
        }
        out += fwtree::DescribeTree(window);
        ReleaseLoaderManagers(window);
        window->Destroy();
    }
    wxTheApp->ProcessIdle();
    if (!log.Dump().empty())
        out += "log: " + fwtree::Utf8(log.Dump()) + "\n";
    return out;
}

// A description without what the loader logged.
std::string WithoutLog(const std::string& description)
{
    return description.substr(0, description.find("log: "));
}

// The loader's window as it shows, its sizes compared with those the
// generated code gives: laid out as showing it lays it out (a frame's only
// panel, which the loader fits to its sizer and the code does not, gets the
// frame's client area). The loader never lays out a property sheet: the
// program that loads one does, as the code of a sheet loaded from a
// resource does.
void LaidOutAsShown(wxWindow* window)
{
    if (auto* sheet = wxDynamicCast(window, wxPropertySheetDialog))
        sheet->LayoutDialog();
    window->Layout();
    fwtree::LayOutChildFrames(window);
}

// The program, with the tests' application main, compiled with every
// warning asked for (it must give none) and run.
CompileRunResult CompileTestProgram(std::vector<SourceFile> program)
{
    program.push_back(TestProgramMain());
    CompileRunResult result = CompileAndRun(program, std::string(), "-Wall -Wextra");
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    return result;
}

class HandWrittenXRCTest : public DesignProjectTest
{
};
// What every maker's file starts with: the toolkit, and the frame a panel is
// made in.
const char* const kMakerPrelude = "#include <wx/wx.h>\nwxWindow* PanelHost();\n";

}  // namespace

TEST_F(HandWrittenXRCTest, EveryConstructComesBackAndItsCodeBuildsTheSameWindows)
{
    std::vector<SourceFile> program;
    std::string declarations, calls;
    std::map<std::string, std::string> loaded;
    // The designs with classes of their own in this file, and whether it
    // has a menu bar of the resource class.
    std::vector<std::string> classes;
    bool resources = false;
    int fixture = 0;
    for (const auto& file : kHandWritten)
    {
        const char* name = file.name;
        SCOPED_TRACE(name);
        ++fixture;
        const wxString path = HandWrittenFile(name);
        const std::string before = LoadedTrees(path);
        if (file.complaint == LoaderComplains::No)
        {
            ASSERT_EQ(before.find("log:"), std::string::npos) << before;
        }
        else
        {
            ASSERT_NE(before.find("log:"), std::string::npos) << before;
        }
        ASSERT_EQ(before.find("not made"), std::string::npos) << before;

        // Imported and written back, the file makes the same windows, and the
        // writer names no class the loader could not make.
        pmProject* project = MakeCppProject(wxString::Format(wxT("handwritten%d.fwp"), fixture));
        wbXRCImporter importer(nullptr, false);
        LogCapture log;
        ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
        EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
        wbXRCExporter exporter;
        wxString text;
        ASSERT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), text));
        if (file.madeByTheProgram)
        {
            EXPECT_TRUE(log.Contains(wxT("cannot make: ") + wxString::FromUTF8(file.madeByTheProgram) + wxT(".")))
                << log.Dump();
        }
        else
        {
            EXPECT_FALSE(log.Contains(wxT("cannot make"))) << log.Dump();
        }
        const wxString again = m_dir.File(wxString::FromUTF8(name) + wxT("-again.xrc"));
        ASSERT_TRUE(WriteBytes(again, std::string(text.utf8_str())));
        const std::string written = LoadedTrees(again);
        if (file.complaint == LoaderComplains::WrittenBackAsItStands)
        {
            EXPECT_NE(written.find("log:"), std::string::npos) << written;
        }
        EXPECT_EQ(file.complaint == LoaderComplains::WrittenBackAsItStands ? WithoutLog(written) : written,
                  WithoutLog(before))
            << text;
        // Every object keeps the name the file gives it, which the program's
        // look-ups rely on, whatever its identifier is called in C++.
        wxXmlDocument original;
        ASSERT_TRUE(original.Load(path));
        std::vector<wxString> names;
        CollectObjectNames(original.GetRoot(), names);
        for (const wxString& objectName : names)
            EXPECT_TRUE(text.Contains(wxT("name=\"") + objectName + wxT("\""))) << objectName << "\n" << text;

        // Saved and opened again, the project writes the same file.
        pmProject* reopened = SaveAndReopen(project);
        ASSERT_NE(reopened, nullptr);
        wxString reopenedText;
        wbXRCExporter second;
        ASSERT_TRUE(second.ExportToString(reopened->GetRootDocument(), wxT("UTF-8"), reopenedText));
        EXPECT_EQ(std::string(reopenedText.utf8_str()), std::string(text.utf8_str()));

        // The C++ of each design, its class named after the file.
        size_t design = 0;
        for (pmDocument* child : reopened->GetRootDocument()->GetChildren())
        {
            auto* document = wxDynamicCast(child, wbDialogDocument);
            if (!document || !document->GetElement())
                continue;
            wbProxy* root = document->GetElement();
            const std::string base = std::string(name) + std::to_string(++design);
            if (root->IsStandalone())
            {
                // A menu bar is made by its function of the resource class.
                program.push_back({"make_" + base + ".cpp",
                                   kMakerPrelude + std::string("#include \"app_resources.h\"\nwxWindow* Make_") +
                                       base + "() { return " +
                                       std::string(wbGetResourceClassName(root).utf8_str()) + "::" +
                                       std::string(root->GetPropertyString(wxT("Resource function")).utf8_str()) +
                                       "(); }\n"});
                resources = true;
            }
            else
            {
                const std::string className =
                    file.classesNamedAfterObjects
                        ? std::string(TopLevelObjects(path).at(design - 1).first.utf8_str())
                        : "HandWritten_" + base;
                root->SetPropertyString(wbPROP_CLASS, wxString::FromUTF8(className));
                root->SetPropertyString(wxT("Header filename"), wxString::FromUTF8(base + ".h"));
                root->SetPropertyString(wxT("Implementation filename"), wxString::FromUTF8(base + ".cpp"));
                // The standard headers after the generated one: a name it
                // declared as a macro would break them.
                // A panel is made in a frame of the program's.
                const bool panel = root->GetWindowKind() == wxT("wxPanel");
                // Each in a file of its own, as a program holds its
                // classes: the designs' identifiers are each one's own.
                program.push_back({"make_" + base + ".cpp",
                                   kMakerPrelude + std::string("#include \"") + base +
                                       ".h\"\n#include <map>\n#include <utility>\nwxWindow* Make_" + base +
                                       "() { return new " + className +
                                       (panel ? "(PanelHost()); }\n" : "(nullptr); }\n")});
                classes.push_back(base);
            }
            declarations += "wxWindow* Make_" + base + "();\n";
            if (file.code == CodeBuilds::Nothing)
                continue;
            calls += "\tDescribe(\"" + base + "\", Make_" + base + "());\n";
            if (file.code == CodeBuilds::TheSameWindows)
                loaded[base] = "";
        }
        wbProjectGenerationRun run;
        run.m_code = true;
        wxString error;
        ASSERT_TRUE(wbGenerateProjectFiles(reopened, wbFindProjectDesignData(reopened), run, error)) << error;
        for (const std::string& base : classes)
        {
            // New files get the toolkit's header from the user's file
            // templates, which this test has none of.
            for (const std::string& generated : {base + ".h", base + ".cpp"})
                program.push_back({generated, "#include <wx/wx.h>\n" +
                                                  ReadBytes(m_dir.File(wxString::FromUTF8(generated)))});
        }
        classes.clear();
        // The resource class of the file's menu bars, as this file's
        // project writes it.
        if (resources)
            for (const std::string generated : {"app_resources.h", "app_resources.cpp"})
                program.push_back(
                    {generated, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(generated)))});
        resources = false;
        // The loader's trees of the file's objects, in the designs' order.
        wxXmlResource loader(wxXRC_USE_LOCALE);
        AddHandlers(loader);
        ASSERT_TRUE(loader.Load(path));
        size_t index = 0;
        for (const auto& object : TopLevelObjects(path))
        {
            const std::string base = std::string(name) + std::to_string(++index);
            if (!loaded.count(base))
                continue;
            auto* window =
                wxDynamicCast(loader.LoadObject(ParentFor(object.second), object.first, object.second), wxWindow);
            ASSERT_NE(window, nullptr);
            LaidOutAsShown(window);
            loaded[base] = WithoutWindowNames(fwtree::DescribeTree(window));
            ReleaseLoaderManagers(window);
            window->Destroy();
        }
        wxTheApp->ProcessIdle();
    }

    // The pictures and animations the imports copied into the projects'
    // folder, which the generated code loads from the folder it runs in.
    wxArrayString pictures;
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.png"), wxDIR_FILES);
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.xpm"), wxDIR_FILES);
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.gif"), wxDIR_FILES);
    for (const wxString& picture : pictures)
        program.push_back({std::string(wxFileName(picture).GetFullName().utf8_str()), ReadBytes(picture)});

    // One program makes every design from its generated class.
    program.push_back({"makers.cpp", "#include <wx/wx.h>\n"
                                     "wxWindow* PanelHost()\n{\n\tstatic wxFrame* host = new wxFrame(nullptr, wxID_ANY, "
                                     "wxT(\"host\"));\n\treturn host;\n}\n"});
    program.push_back({"windowtree.h", ReadBytes(SourceDir() + wxT("/tests/support/programs/windowtree.h"))});
    program.push_back({"main.cpp", "#include <wx/wx.h>\n#include <cstdio>\n#include \"windowtree.h\"\n" +
                                       declarations +
                                       "static void Describe(const char* name, wxWindow* window)\n{\n\twindow->Layout();\n"
                                       "\tfwtree::LayOutChildFrames(window);\n"
                                       "\tstd::printf(\"== %s\\n%s\", name, fwtree::DescribeTree(window).c_str());\n"
                                       "\tstd::fflush(stdout);\n\twindow->Destroy();\n}\n"
                                       "static void PrintAssert(const wxString& file, int line, const wxString&,\n"
                                       "\tconst wxString& condition, const wxString& message)\n{\n"
                                       "\tstd::printf(\"Assert %s:%d %s %s\\n\", (const char*) file.utf8_str(), line,\n"
                                       "\t\t(const char*) condition.utf8_str(), (const char*) message.utf8_str());\n}\n"
                                       "bool StartTestProgram(wxApp&)\n{\n\twxSetAssertHandler(PrintAssert);\n"
                                       "\twxInitAllImageHandlers();\n" +
                                       calls + "\tstd::fflush(stdout);\n\treturn false;\n}\n"});
    const CompileRunResult result = CompileTestProgram(program);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.run.output.find("Assert"), std::string::npos) << result.run.output;
    // The windows the program made go without a fault as it ends, as a
    // program whose start answers false ends (-1).
    EXPECT_EQ(result.run.exitCode, 255) << result.run.output;
    // An AUI manager laying out a frame that does not show yet makes GTK
    // complain on standard error, the loader's as the code's: the program
    // writes each tree at once, and the complaints stand between them.
    const std::string output = WithoutHiddenLayoutComplaints(result.run.output);
    for (const auto& entry : loaded)
    {
        SCOPED_TRACE(entry.first);
        const std::string marker = "== " + entry.first + "\n";
        const size_t at = output.find(marker);
        ASSERT_NE(at, std::string::npos) << output;
        const size_t start = at + marker.size();
        const size_t end = output.find("== ", start);
        const std::string built = output.substr(start, end == std::string::npos ? std::string::npos : end - start);
        EXPECT_EQ(WithoutWindowNames(built), entry.second);
    }
}

// Stand-alone menus and menu bars of one file, two of whose names give one
// function name as they stand ("menu" and "ID_MENU"): each gets a creation
// function of its own, named after its name, and the program that calls
// them all compiles and makes the menus the loader makes.
TEST_F(HandWrittenXRCTest, StandAloneMenusEachHaveTheirOwnFunction)
{
    const wxString path = HandWrittenFile("standalonemenus");
    wbDialogModuleClientData* data = nullptr;
    pmProject* project = MakeCppProject(wxT("menus.fwp"), &data);
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    std::map<std::string, std::string> functions;  // by the file's name
    std::string className;
    for (pmDocument* child : project->GetRootDocument()->GetChildren())
        if (auto* document = wxDynamicCast(child, wbDialogDocument))
            if (wbProxy* root = document->GetElement())
            {
                functions[fwtree::Utf8(wbXRCObjectName(root))] =
                    fwtree::Utf8(root->GetPropertyString(wxT("Resource function")));
                className = fwtree::Utf8(wbGetResourceClassName(root));
            }
    ASSERT_EQ(functions.size(), 6u);
    std::set<std::string> distinct;
    std::string named;
    for (const auto& entry : functions)
    {
        distinct.insert(entry.second);
        named += entry.first + ": " + entry.second + "\n";
    }
    EXPECT_EQ(distinct.size(), 6u) << named;
    EXPECT_EQ(functions["EditMenu"], "CreateMenuEditMenu") << named;
    EXPECT_EQ(functions["OtherBar"], "CreateMenuOtherBar") << named;

    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, data, run, error)) << error;
    std::vector<SourceFile> program;
    for (const std::string generated : {"app_resources.h", "app_resources.cpp"})
        program.push_back({generated, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(generated)))});
    std::string calls;
    for (const auto& entry : functions)
    {
        const bool bar = entry.first.find("Bar") != std::string::npos;
        calls += "\tstd::printf(\"== " + entry.first + "\\n\");\n";
        calls += bar ? "\t{\n\t\twxMenuBar* made = " + className + "::" + entry.second +
                           "();\n\t\tfor (size_t i = 0; i < made->GetMenuCount(); ++i)\n\t\t{\n\t\t\tstd::string "
                           "out;\n\t\t\tfwtree::DescribeTreeMenu(made->GetMenu(i), out);\n\t\t\tstd::printf(\"%s "
                           "%s\\n\", fwtree::Utf8(made->GetMenuLabel(i)).c_str(), out.c_str());\n\t\t}\n\t\tdelete "
                           "made;\n\t}\n"
                     : "\t{\n\t\twxMenu* made = " + className + "::" + entry.second +
                           "();\n\t\tstd::string out;\n\t\tfwtree::DescribeTreeMenu(made, out);\n\t\tstd::printf(\"%s "
                           "%s\\n\", fwtree::Utf8(made->GetTitle()).c_str(), out.c_str());\n\t\tdelete made;\n\t}\n";
    }
    program.push_back({"windowtree.h", ReadBytes(SourceDir() + wxT("/tests/support/programs/windowtree.h"))});
    program.push_back({"main.cpp", "#include <wx/wx.h>\n#include <cstdio>\n#include \"app_resources.h\"\n"
                                   "#include \"windowtree.h\"\nbool StartTestProgram(wxApp&)\n{\n" +
                                       calls + "\tstd::fflush(stdout);\n\treturn false;\n}\n"});
    const CompileRunResult result = CompileTestProgram(program);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;

    // The loader's menus of the file, described alike.
    wxXmlResource loader(wxXRC_USE_LOCALE);
    loader.InitAllHandlers();
    ASSERT_TRUE(loader.Load(path));
    std::string loaded;
    for (const auto& entry : functions)
    {
        loaded += "== " + entry.first + "\n";
        if (entry.first.find("Bar") != std::string::npos)
        {
            std::unique_ptr<wxMenuBar> made(loader.LoadMenuBar(wxString::FromUTF8(entry.first)));
            ASSERT_NE(made, nullptr);
            for (size_t i = 0; i < made->GetMenuCount(); ++i)
            {
                std::string out;
                fwtree::DescribeTreeMenu(made->GetMenu(i), out);
                loaded += fwtree::Utf8(made->GetMenuLabel(i)) + " " + out + "\n";
            }
        }
        else
        {
            std::unique_ptr<wxMenu> made(loader.LoadMenu(wxString::FromUTF8(entry.first)));
            ASSERT_NE(made, nullptr);
            std::string out;
            fwtree::DescribeTreeMenu(made.get(), out);
            loaded += fwtree::Utf8(made->GetTitle()) + " " + out + "\n";
        }
    }
    EXPECT_EQ(result.run.output, loaded);
}

// An application that loads the project's XRC file at run time: the
// windows the loader makes itself (a ribbon bar, an AUI tool bar, a time
// picker, a double spin, a styled text control) are written under their
// own classes and fetched by name, the loader's placeholder alone is
// attached, and the generated application adds the
// handlers that are not the toolkit's own, so that the program it builds
// loads the file without a complaint and makes the loader's windows.
TEST_F(HandWrittenXRCTest, AnApplicationLoadingItsResourcesMakesTheLoadersWindows)
{
    const wxString path = HandWrittenFile("loaderwindows");
    ProjectSettingsServices services;
    services.m_data.m_workingMode = wbWORKING_MODE_XRC;
    services.m_data.m_xrcFilename = wxT("loaded.xrc");
    wbSetModelServices(&services);
    struct Restore
    {
        DesignProjectServices& services;
        ~Restore() { wbSetModelServices(&services); }
    } restore{m_services};
    pmProject* project = MakeProject(wxT("loaded.fwp"));
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_XRC;
    data->m_xrcFilename = wxT("loaded.xrc");
    wbAttachProjectDesignData(project, data);
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    wbDialogDocument* design = FirstTopLevel(project);
    ASSERT_NE(design, nullptr);
    wbProxy* dialog = design->GetElement();
    dialog->SetPropertyString(wbPROP_CLASS, wxT("LoadedDialog"));
    dialog->SetPropertyString(wxT("Header filename"), wxT("loaded.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("loaded.cpp"));
    dialog->SetPropertyBool(wxT("wxDIALOG_MODAL"), false);
    // Members the code fetches by name, typed as the loader's classes.
    for (const auto& member : {std::make_pair(wxT("ID_LOADED_TIME"), wxT("m_time")),
                               std::make_pair(wxT("ID_LOADED_RIBBON"), wxT("m_ribbon")),
                               std::make_pair(wxT("ID_LOADED_SOURCE"), wxT("m_source"))})
    {
        wbProxy* element = dialog->FindProxyByIdName(member.first);
        ASSERT_NE(element, nullptr) << member.first;
        element->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, member.second);
    }
    wbDialogDocument* appDocument = AddTopLevel(project, wxT("LoadedApp"), wxT("wbAppProxy"));
    auto* app = dynamic_cast<wbAppProxy*>(appDocument->GetElement());
    ASSERT_NE(app, nullptr);
    app->OnDocumentAttached();
    app->SetPropertyString(wxT("Implementation filename"), wxT("loadedapp.cpp"));
    app->SetPropertyString(wxT("Header filename"), wxT("loadedapp.h"));
    app->SetPropertyString(wxT("Main window"), wxT("ID_LOADED"));

    wbProjectGenerationRun run;
    run.m_code = true;
    run.m_projectXRC = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, data, run, error)) << error;
    // Only the loader's placeholder is attached.
    const std::string code = ReadBytes(m_dir.File(wxT("loaded.cpp")));
    const size_t attached = code.find("AttachUnknownControl(");
    ASSERT_NE(attached, std::string::npos) << code;
    EXPECT_EQ(code.find("AttachUnknownControl(wxT(\"ID_LOADED_OWN\")"), attached) << code;
    EXPECT_EQ(code.find("AttachUnknownControl(", attached + 1), std::string::npos) << code;

    std::vector<SourceFile> program;
    for (const char* generated : {"loaded.h", "loaded.cpp", "loadedapp.h"})
        program.push_back({generated, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(generated)))});
    // Before the handlers are added what the program logs goes to its
    // output; once the main window shows, the program describes it and ends.
    std::string application = ReadBytes(m_dir.File(wxT("loadedapp.cpp")));
    const std::string handlers = "\twxXmlResource::Get()->InitAllHandlers();\n";
    const size_t before = application.find(handlers);
    ASSERT_NE(before, std::string::npos) << application;
    application.insert(before, "\tWatchLog();\n");
    const std::string shown = "\tmainWindow->Show(true);\n";
    const size_t at = application.find(shown);
    ASSERT_NE(at, std::string::npos) << application;
    application.insert(at + shown.size(), "\treturn DescribeAndEnd(mainWindow);\n");
    program.push_back({"loadedapp.cpp", "#include <wx/wx.h>\nvoid WatchLog();\nbool DescribeAndEnd(wxWindow* window);\n" +
                                            application});
    program.push_back({"loaded.xrc", ReadBytes(m_dir.File(wxT("loaded.xrc")))});
    // The stock art the import drew into the project's folder, which the
    // resource names beside it.
    wxArrayString pictures;
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.png"), wxDIR_FILES);
    for (const wxString& picture : pictures)
        program.push_back({std::string(wxFileName(picture).GetFullName().utf8_str()), ReadBytes(picture)});
    program.push_back({"windowtree.h", ReadBytes(SourceDir() + wxT("/tests/support/programs/windowtree.h"))});
    // What the loader logs and every toolkit assertion goes to the output.
    program.push_back({"describe.cpp",
                       "#include <wx/wx.h>\n#include <cstdio>\n#include \"windowtree.h\"\n"
                       "static void PrintAssert(const wxString& file, int line, const wxString&,\n"
                       "\tconst wxString& condition, const wxString& message)\n{\n"
                       "\tstd::printf(\"Assert %s:%d %s %s\\n\", (const char*) file.utf8_str(), line,\n"
                       "\t\t(const char*) condition.utf8_str(), (const char*) message.utf8_str());\n}\n"
                       "void WatchLog()\n{\n\twxSetAssertHandler(PrintAssert);\n"
                       "\tdelete wxLog::SetActiveTarget(new wxLogStderr);\n}\n"
                       "bool DescribeAndEnd(wxWindow* window)\n{\n\twindow->Layout();\n"
                       "\tstd::printf(\"== tree\\n%s== end\\n\", fwtree::DescribeTree(window).c_str());\n"
                       "\tstd::fflush(stdout);\n\twindow->Destroy();\n\treturn false;\n}\n"});
    const CompileRunResult result = CompileAndRun(program, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    const std::string& output = result.run.output;
    const size_t start = output.find("== tree\n");
    const size_t end = output.find("== end\n");
    ASSERT_TRUE(start != std::string::npos && end != std::string::npos) << output;
    // Nothing logged, nothing asserted: only the tree.
    EXPECT_EQ(output.substr(0, start) + output.substr(end + 7), std::string()) << output;

    // The loader's own tree of the hand-written file.
    wxXmlResource loader(wxXRC_USE_LOCALE);
    AddHandlers(loader);
    ASSERT_TRUE(loader.Load(path));
    auto* window = wxDynamicCast(loader.LoadObject(nullptr, wxT("ID_LOADED"), wxT("wxDialog")), wxWindow);
    ASSERT_NE(window, nullptr);
    // Shown, as the application shows its main window.
    window->Show();
    LaidOutAsShown(window);
    const std::string loaded = fwtree::DescribeTree(window);
    ReleaseLoaderManagers(window);
    window->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_EQ(output.substr(start + 8, end - start - 8), loaded) << ReadBytes(m_dir.File(wxT("loaded.xrc")));
}
