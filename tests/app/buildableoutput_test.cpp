// What a batch run writes for the project holding every kind, edited the way
// users edit designs, must build and run: C++ that compiles and routes its
// events, an XRC file whose named files are all there, and a word on
// standard error for every class the toolkit's resource loader cannot make.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/bmpbuttn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <regex>

#include "app/programrun.h"

namespace
{
const char* const kProjectFile = "/tests/app/expected/allkinds/allkinds.fwp";

std::string AllKindsProject()
{
    return fwtest::ReadBytes(wxString(fwtest::SourceDir()) + kProjectFile);
}

// Sets a property of the one element document whose property "key" has
// the value "keyValue" (both as the project file writes them).
bool SetElementProperty(std::string& project, const std::string& key, const std::string& keyValue,
                        const std::string& property)
{
    const size_t at = project.find(key + keyValue);
    if (at == std::string::npos)
        return false;
    const size_t start = project.rfind("<document>", at);
    const size_t end = project.find("<document>", at);
    const std::string name = property.substr(0, property.find('>') + 1);
    const size_t old = project.find(name, start);
    if (old == std::string::npos || old > end)
        return false;
    const size_t lineEnd = project.find('\n', old);
    project.replace(old, lineEnd - old, property);
    return true;
}


// Puts a line at the start of the body of a generated handler.
bool InstrumentHandler(std::string& source, const std::string& function, const std::string& line)
{
    const std::string head = "::" + function + "( wxCommandEvent& event )\n{\n";
    const size_t at = source.find(head);
    if (at == std::string::npos)
        return false;
    source.insert(at + head.size(), line + "\n");
    return true;
}

// Creates the dialog, clicks the button labelled "Press" and the check box
// labelled "Check me", and tells which handlers ran.
const char* const kClickMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "allkindsdialog.h"
int g_pressed = 0;
int g_checked = 0;
wxWindow* Find(wxWindow* window, const wxString& label)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (child->GetLabel() == label && wxDynamicCast(child, wxControl))
            return child;
        if (wxWindow* found = Find(child, label))
            return found;
    }
    return nullptr;
}
void Send(wxWindow* window, wxEventType type)
{
    wxCommandEvent event(type, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}
bool StartTestProgram(wxApp&)
{
    AllKindsDialog* dialog = new AllKindsDialog(nullptr);
    wxWindow* press = Find(dialog, "Press");
    wxWindow* check = Find(dialog, "Check me");
    std::printf("found %d %d\n", press ? 1 : 0, check ? 1 : 0);
    if (press && check)
    {
        Send(press, wxEVT_BUTTON);
        std::printf("after press %d %d\n", g_pressed, g_checked);
        Send(check, wxEVT_CHECKBOX);
        std::printf("after check %d %d\n", g_pressed, g_checked);
    }
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Creates the dialog and tells whether it was made.
const char* const kCreateMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "allkindsdialog.h"
bool StartTestProgram(wxApp&)
{
    AllKindsDialog* dialog = new AllKindsDialog(nullptr);
    std::printf("children %d\n", int(dialog->GetChildren().GetCount()));
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

std::vector<fwtest::SourceFile> GeneratedFiles(const fwtest::TempDir& work, std::vector<const char*> names)
{
    std::vector<fwtest::SourceFile> files;
    for (const char* name : names)
        files.push_back({name, fwtest::ReadBytes(work.File(name))});
    return files;
}
}  // namespace

// Elements without an "Id name" get an identifier of the toolkit's choosing,
// and their handlers are connected to the window itself: each fires for its
// own control only.
TEST(BuildableOutput, ElementsWithoutIdNamesCompileAndTheirHandlersRun)
{
    std::string project = AllKindsProject();
    ASSERT_FALSE(project.empty());
    // The dialog keeps its own: its class is made and loaded by it.
    project = std::regex_replace(project,
                                 std::regex("<string name=\"proxy-Id name\">\"(?!ID_ALLKINDSDIALOG\")[^\"]*\"</string>"),
                                 "<string name=\"proxy-Id name\">\"\"</string>");
    fwtest::TempDir home;
    fwtest::TempDir work;
    fwtest::WriteBytes(work.File("project.fwp"), project);
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(work.File("project.fwp")));
    ASSERT_EQ(0, run.exitCode) << run.output;

    std::vector<fwtest::SourceFile> files = GeneratedFiles(work, {"allkindsdialog.h", "allkindsdialog.cpp"});
    std::string& source = files[1].contents;
    EXPECT_EQ(std::string::npos, source.find("ID_UNIDENTIFIED")) << source;
    ASSERT_TRUE(InstrumentHandler(source, "OnButtonClick", "\t++g_pressed;")) << source;
    ASSERT_TRUE(InstrumentHandler(source, "OnCheckClick", "\t++g_checked;")) << source;
    source = "extern int g_pressed, g_checked;\n" + source;
    files.push_back({"main.cpp", kClickMain});
    files.push_back(fwtest::TestProgramMain());
    fwtest::CompileRunResult program = fwtest::CompileAndRun(files);
    ASSERT_TRUE(program.Compiled()) << program.compile.output << files[0].contents << source;
    EXPECT_NE(std::string::npos, program.run.output.find("found 1 1")) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("after press 1 0")) << program.run.output;
    EXPECT_NE(std::string::npos, program.run.output.find("after check 1 1")) << program.run.output;
}

// A panel of the plain panel class kept in files of its own, with file
// names and without: the dialog's code makes it, and finds its identifier
// and its children's headers either way.
TEST(BuildableOutput, SeparateFilesOfAnElementWithoutItsOwnClassCompile)
{
    for (const bool named : {false, true})
    {
        SCOPED_TRACE(named ? "with file names" : "without file names");
        std::string project = AllKindsProject();
        const std::string id = "<string name=\"proxy-Id name\">";
        ASSERT_TRUE(SetElementProperty(project, id, "\"ID_PANEL\"", "<bool name=\"proxy-Separate files\">1</bool>"));
        if (named)
        {
            ASSERT_TRUE(SetElementProperty(project, id, "\"ID_PANEL\"",
                                           "<string name=\"proxy-Implementation filename\">\"plainpanel.cpp\"</string>"));
            ASSERT_TRUE(SetElementProperty(project, id, "\"ID_PANEL\"",
                                           "<string name=\"proxy-Header filename\">\"plainpanel.h\"</string>"));
        }
        fwtest::TempDir home;
        fwtest::TempDir work;
        fwtest::WriteBytes(work.File("project.fwp"), project);
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::Quote(work.File("project.fwp")));
        ASSERT_EQ(0, run.exitCode) << run.output;

        std::vector<const char*> names = {"allkindsdialog.h", "allkindsdialog.cpp"};
        if (named)
            names.insert(names.end(), {"plainpanel.h", "plainpanel.cpp"});
        std::vector<fwtest::SourceFile> files = GeneratedFiles(work, names);
        files.push_back({"main.cpp", kCreateMain});
        files.push_back(fwtest::TestProgramMain());
        fwtest::CompileRunResult program = fwtest::CompileAndRun(files);
        std::string all;
        for (const fwtest::SourceFile& file : files)
            all += "=== " + file.name + "\n" + file.contents;
        ASSERT_TRUE(program.Compiled()) << program.compile.output << all;
        EXPECT_NE(std::string::npos, program.run.output.find("children 9")) << program.run.output;
    }
}

// The resource run writes every file the XRC names beside it (the
// context-help button's picture), and the toolkit's loader reads them all.
TEST(BuildableOutput, ResourceRunWritesEveryFileTheXrcNames)
{
    std::string project = AllKindsProject();
    const std::string named = "<string name=\"xrc_filename\">\"allkinds.xrc\"</string>";
    const size_t at = project.find(named);
    ASSERT_NE(std::string::npos, at);
    // In a folder of its own: the picture belongs beside the resource.
    project.replace(at, named.size(), "<string name=\"xrc_filename\">\"res/allkinds.xrc\"</string>");
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(wxFileName::Mkdir(work.File("res")));
    fwtest::WriteBytes(work.File("project.fwp"), project);
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--resource " + fwtest::Quote(work.File("project.fwp")));
    ASSERT_EQ(0, run.exitCode) << run.output;

    const wxString xrc = work.File("res/allkinds.xrc");
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(xrc));
    std::vector<wxXmlNode*> nodes = {document.GetRoot()};
    int files = 0;
    while (!nodes.empty())
    {
        wxXmlNode* node = nodes.back();
        nodes.pop_back();
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            nodes.push_back(child);
        const wxString tag = node->GetName();
        if (node->GetType() != wxXML_ELEMENT_NODE || (tag != wxT("bitmap") && tag != wxT("icon")) ||
            node->HasAttribute(wxT("stock_id")))
            continue;
        ++files;
        const wxString file = work.File("res/" + node->GetNodeContent());
        EXPECT_TRUE(wxFileName::FileExists(file)) << file;
        EXPECT_TRUE(wxImage(file).IsOk()) << file;
    }
    EXPECT_GT(files, 0);

    wxXmlResource resources(wxXRC_USE_LOCALE);
    resources.InitAllHandlers();
    ASSERT_TRUE(resources.Load(xrc));
    wxDialog dialog;
    {
        // The loader reports the classes it cannot make (the next test).
        wxLogNull quiet;
        ASSERT_TRUE(resources.LoadDialog(&dialog, nullptr, wxT("ID_ALLKINDSDIALOG")));
    }
    wxBitmapButton* help = wxDynamicCast(dialog.FindWindow(wxID_CONTEXT_HELP), wxBitmapButton);
    ASSERT_NE(nullptr, help);
    EXPECT_EQ(wxSize(12, 11), help->GetBitmapLabel().GetSize());
}

// Classes the loader has no handler for are named on standard error, each
// once, and the run still succeeds: it wrote what it was asked to.
TEST(BuildableOutput, ResourceRunNamesTheClassesTheLoaderCannotMake)
{
    const std::string project = AllKindsProject();
    fwtest::TempDir home;
    fwtest::TempDir work;
    fwtest::WriteBytes(work.File("project.fwp"), project);
    const wxString errors = work.File("stderr.txt");
    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--resource " + fwtest::Quote(work.File("project.fwp")) + " 2>" + fwtest::Quote(errors));
    ASSERT_EQ(0, run.exitCode) << run.output;
    ASSERT_TRUE(wxFileName::FileExists(work.File("allkinds.xrc")));
    const std::string text = fwtest::ReadBytes(errors);
    auto count = [&](const std::string& word) {
        int n = 0;
        for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
            if (at + word.size() >= text.size() || !isalnum(static_cast<unsigned char>(text[at + word.size()])))
                ++n;
        return n;
    };
    for (const char* name : {"wxSashWindow", "wxSashLayoutWindow", "wxContextHelpButton"})
        EXPECT_EQ(1, count(name)) << name << " in: " << text;
    for (const char* name : {"wxButton", "wxSplitterWindow", "wxBitmapButton"})
        EXPECT_EQ(0, count(name)) << name << " in: " << text;
    EXPECT_EQ(1, count("resource loader")) << text;
}
