/*
 * Holds windows made by the XRC loader against the same windows made by generated C++, by
 * comparing text descriptions of their trees. Both checks first obtain reference trees from
 * LoadedTrees, keyed by case name, one from hand-written resources and one from a project's
 * export. Both then end in ExpectCodeMakes, which generates, compiles and runs the code and cuts
 * its output back into one tree per case. Case names tie it all together: they name the resource
 * objects, the classes, the generated files and the output markers.
 */
#include "support/loadermadefixture.h"

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xh_auitoolb.h>
#include <wx/xrc/xh_ribbon.h>
#include <wx/xrc/xh_richtext.h>
#include <wx/xrc/xh_styledtextctrl.h>
#include <wx/xrc/xmlres.h>

#include <map>

#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "model/propertynames.h"
#include "support/logcapture.h"
#include "support/programs/windowtree.h"

namespace fwtest
{
void AddEveryLoaderHandler(wxXmlResource& loader)
{
    loader.InitAllHandlers();
    // The loader takes ownership of the handlers, so nothing here deletes them.
    loader.AddHandler(new wxStyledTextCtrlXmlHandler);
    loader.AddHandler(new wxAuiXmlHandler);
    loader.AddHandler(new wxAuiToolBarXmlHandler);
    loader.AddHandler(new wxRibbonXmlHandler);
    loader.AddHandler(new wxRichTextCtrlXmlHandler);
}

void ReleaseLoaderManagers(wxWindow* window)
{
    // Children go first, and a notebook's pages are still visited although its own manager is then
    // left alone.
    for (wxWindow* child : window->GetChildren())
        ReleaseLoaderManagers(child);
    if (wxDynamicCast(window, wxAuiNotebook))
        return;
    // The lookup climbs to parent windows, so a child can be answered with an ancestor's manager.
    // Without the comparison below, that manager would be deleted from the child while the
    // ancestor still used it.
    wxAuiManager* manager = wxAuiManager::GetManager(window);
    if (manager && manager->GetManagedWindow() == window)
    {
        // UnInit takes the manager off the window's chain of event handlers; deleting it first
        // would leave the window pointing at a dead handler.
        manager->UnInit();
        delete manager;
    }
}

std::string WithoutWindowNames(const std::string& description)
{
    std::string out;
    size_t start = 0;
    while (start < description.size())
    {
        // A last line without a line break is handled as a line too and gains one, so both sides
        // of a comparison end alike.
        size_t end = description.find('\n', start);
        if (end == std::string::npos)
            end = description.size();
        std::string line = description.substr(start, end - start);
        for (const char* key : {" name=", " window="})
        {
            const size_t at = line.find(key);
            if (at == std::string::npos)
                continue;
            // The key itself begins with a space, so the search for the value's end starts one
            // past it. In "wxButton name=ok size=3" the key is at 8 and the next space at 16;
            // erasing 8 characters leaves "wxButton size=3". A value at the end of the line is cut
            // to the end.
            const size_t stop = line.find(' ', at + 1);
            line.erase(at, stop == std::string::npos ? std::string::npos : stop - at);
        }
        out += line + "\n";
        start = end + 1;
    }
    return out;
}

namespace
{
// Each case's tree as the loader makes it from the file, laid out as
// showing it lays it out; "log:" lines for what the loader logged.
std::map<std::string, std::string> LoadedTrees(const wxString& path, const std::vector<LoaderMadeCase>& cases)
{
    std::map<std::string, std::string> trees;
    // Declared before the loader, so that it listens from the adding of the handlers on and
    // outlives the loader.
    LogCapture log;
    wxXmlResource loader(wxXRC_USE_LOCALE);
    AddEveryLoaderHandler(loader);
    if (!loader.Load(path))
        return {{"", "load failed"}};
    for (const LoaderMadeCase& c : cases)
    {
        auto* window = wxDynamicCast(
            loader.LoadObject(nullptr, wxString::FromUTF8(c.name), wxString::FromUTF8(c.topClass)), wxWindow);
        if (!window)
        {
            trees[c.name] = "not made";
            continue;
        }
        window->Layout();
        fwtree::LayOutChildFrames(window);
        // The tree has to be described before the managers and the window go, and the managers
        // have to go while their windows still live.
        trees[c.name] = WithoutWindowNames(fwtree::DescribeTree(window));
        ReleaseLoaderManagers(window);
        window->Destroy();
    }
    // Destroy only schedules top-level windows for deletion. Running the idle step here deletes
    // them while the capture still listens, so what they log as they go lands in the "log" entry
    // too.
    wxTheApp->ProcessIdle();
    if (!log.Dump().empty())
        trees["log"] = fwtree::Utf8(log.Dump());
    return trees;
}

// The fixed main of the compiled program; what differs between runs comes in through two headers.
// "makers.h" declares the functions, while "calls.h" is included inside the body of
// StartTestProgram, so its lines run as statements there.
const char kDescribingMain[] =
    "#include <wx/wx.h>\n#include <cstdio>\n#include \"windowtree.h\"\n#include \"makers.h\"\n"
    "static void Describe(const char* name, wxWindow* window)\n{\n\twindow->Layout();\n"
    "\tfwtree::LayOutChildFrames(window);\n"
    "\tstd::printf(\"== %s\\n%s\", name, fwtree::DescribeTree(window).c_str());\n"
    "\tstd::fflush(stdout);\n\twindow->Destroy();\n}\n"
    "static void PrintAssert(const wxString& file, int line, const wxString&,\n"
    "\tconst wxString& condition, const wxString& message)\n{\n"
    "\tstd::printf(\"Assert %s:%d %s %s\\n\", (const char*) file.utf8_str(), line,\n"
    "\t\t(const char*) condition.utf8_str(), (const char*) message.utf8_str());\n}\n"
    "bool StartTestProgram(wxApp&)\n{\n\twxSetAssertHandler(PrintAssert);\n"
    "\tdelete wxLog::SetActiveTarget(new wxLogStderr);\n\twxInitAllImageHandlers();\n"
    "#include \"calls.h\"\n\tstd::fflush(stdout);\n\treturn false;\n}\n";
}  // namespace

void LoaderMadeTest::ExpectCodeMakesWhatTheLoaderMakes(const std::string& file, const std::vector<LoaderMadeCase>& cases,
                                                       const std::function<void(wbProxy* design)>& adjust)
{
    // Builds the whole resource from the same cases in one of two forms: the plain one for the
    // importer, or the one for the loader, where a case's loaderObjects replace its objects when
    // given.
    auto text = [&cases](bool loaderForm) {
        std::string resource = "<?xml version=\"1.0\"?>\n<resource version=\"2.5.3.0\">\n";
        for (const LoaderMadeCase& c : cases)
            resource += std::string("<object class=\"") + c.topClass + "\" name=\"" + c.name + "\">\n" +
                        (loaderForm && c.loaderObjects ? c.loaderObjects : c.objects) + "\n</object>\n";
        return resource + "</resource>\n";
    };
    const std::string resource = text(false);
    const wxString path = m_dir.File(wxString::FromUTF8(file) + wxT(".xrc"));
    const wxString loaderPath = m_dir.File(wxString::FromUTF8(file) + wxT("-loader.xrc"));
    ASSERT_TRUE(WriteBytes(path, resource));
    ASSERT_TRUE(WriteBytes(loaderPath, text(true)));
    const std::map<std::string, std::string> loaded = LoadedTrees(loaderPath, cases);
    // The message after << is evaluated only when the assertion fails, which is when the "log"
    // entry exists, so at() finds it.
    ASSERT_EQ(loaded.count("log"), 0u) << loaded.at("log") << resource;
    // Without this stop, a case that neither load can make would compare equal below as "not made"
    // twice.
    for (const LoaderMadeCase& c : cases)
        ASSERT_NE(loaded.at(c.name), "not made") << c.name << "\n" << resource;

    // Imported and written back, the file makes the same windows.
    pmProject* project = MakeCppProject(wxString::FromUTF8(file) + wxT(".fwp"));
    {
        // The capture ends with this block, so the export below logs to the earlier target again.
        LogCapture log;
        wbXRCImporter importer(nullptr, false);
        ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
        EXPECT_TRUE(importer.GetProblems().empty()) << wxJoin(importer.GetProblems(), wxT('\n'));
        EXPECT_FALSE(log.Contains(wxT("cannot make"))) << log.Dump();
    }
    wxString written;
    ASSERT_TRUE(wbXRCExporter().ExportToString(project->GetRootDocument(), wxT("UTF-8"), written));
    const wxString again = m_dir.File(wxString::FromUTF8(file) + wxT("-again.xrc"));
    ASSERT_TRUE(WriteBytes(again, std::string(written.utf8_str())));
    std::vector<LoaderMadeCase> loadable;
    for (const LoaderMadeCase& c : cases)
        if (!c.loaderObjects)
            loadable.push_back(c);
    const std::map<std::string, std::string> reloaded = LoadedTrees(again, loadable);
    EXPECT_EQ(reloaded.count("log"), 0u) << reloaded.at("log") << written;
    for (const LoaderMadeCase& c : loadable)
        EXPECT_EQ(reloaded.at(c.name), loaded.at(c.name)) << c.name << "\n" << written;
    // Runs after the export has been checked, so the adjustment reaches the generated code alone.
    // The code is still held against the trees loaded before it, so an adjustment must not change
    // what the tree describes.
    if (adjust)
        for (pmDocument* child : project->GetRootDocument()->GetChildren())
            if (auto* document = wxDynamicCast(child, wbDialogDocument))
                adjust(document->GetElement());
    ExpectCodeMakes(project, cases, loaded);
}

void LoaderMadeTest::ExpectCodeMakesWhatItsResourceMakes(pmProject* project, const std::string& file,
                                                         const std::vector<LoaderMadeCase>& cases)
{
    // Here the project is the source: its export is what the loader reads, and from the cases only
    // the names are used.
    wxString written;
    ASSERT_TRUE(wbXRCExporter().ExportToString(project->GetRootDocument(), wxT("UTF-8"), written));
    const wxString path = m_dir.File(wxString::FromUTF8(file) + wxT(".xrc"));
    ASSERT_TRUE(WriteBytes(path, std::string(written.utf8_str())));
    const std::map<std::string, std::string> loaded = LoadedTrees(path, cases);
    ASSERT_EQ(loaded.count("log"), 0u) << loaded.at("log") << written;
    for (const LoaderMadeCase& c : cases)
        ASSERT_NE(loaded.at(c.name), "not made") << c.name << "\n" << written;
    ExpectCodeMakes(project, cases, loaded);
}

void LoaderMadeTest::ExpectCodeMakes(pmProject* project, const std::vector<LoaderMadeCase>& cases,
                                     const std::map<std::string, std::string>& loaded)
{
    // The C++ of each design, its class named after the case, all in one
    // program.
    std::string makers, calls;
    std::vector<SourceFile> program;
    for (pmDocument* child : project->GetRootDocument()->GetChildren())
    {
        auto* document = wxDynamicCast(child, wbDialogDocument);
        if (!document || !document->GetElement())
            continue;
        // A design named Grid becomes class LoaderMade_Grid in Grid.h and Grid.cpp, made by
        // Make_Grid() in make_Grid.cpp. The names therefore have to be usable in C++ identifiers
        // and equal to the case names, by which the files and the trees are looked up later. The
        // project itself is changed by this.
        wbProxy* root = document->GetElement();
        const std::string name(wbXRCObjectName(root).utf8_str());
        root->SetPropertyString(wbPROP_CLASS, wxString::FromUTF8("LoaderMade_" + name));
        root->SetPropertyString(wxT("Header filename"), wxString::FromUTF8(name + ".h"));
        root->SetPropertyString(wxT("Implementation filename"), wxString::FromUTF8(name + ".cpp"));
        // Each maker in a file of its own, as a program holds its classes:
        // the designs' identifiers are each one's own.
        program.push_back({"make_" + name + ".cpp", "#include <wx/wx.h>\n#include \"" + name +
                                                        ".h\"\nwxWindow* Make_" + name + "() { return new LoaderMade_" +
                                                        name + "(nullptr); }\n"});
        makers += "wxWindow* Make_" + name + "();\n";
        calls += "\tDescribe(\"" + name + "\", Make_" + name + "());\n";
    }
    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
    for (const LoaderMadeCase& c : cases)
        for (const std::string& generated : {std::string(c.name) + ".h", std::string(c.name) + ".cpp"})
        {
            // New files get the toolkit's header from the user's file
            // templates, which the test has none of.
            const std::string text = ReadBytes(m_dir.File(wxString::FromUTF8(generated)));
            ASSERT_FALSE(text.empty()) << generated;
            program.push_back({generated, "#include <wx/wx.h>\n" + text});
        }
    // The pictures the import copied or drew into the project's folder,
    // which the code loads from the folder it runs in.
    wxArrayString pictures;
    // Each call appends to the array, so both kinds are collected. Without wxDIR_DIRS the search
    // stays out of subfolders, which suits the bare file names used below.
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.png"), wxDIR_FILES);
    wxDir::GetAllFiles(m_dir.Path(), &pictures, wxT("*.xpm"), wxDIR_FILES);
    for (const wxString& picture : pictures)
        program.push_back({std::string(wxFileName(picture).GetFullName().utf8_str()), ReadBytes(picture)});
    program.push_back({"makers.h", "#pragma once\n#include <wx/wx.h>\n" + makers});
    program.push_back({"calls.h", calls});
    program.push_back({"windowtree.h", ReadBytes(SourceDir() + wxT("/tests/support/programs/windowtree.h"))});
    program.push_back({"main.cpp", kDescribingMain});
    program.push_back(TestProgramMain());
    const CompileRunResult result = CompileAndRun(program, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    // A warning does not fail the compilation, so the compiler's text is searched for it.
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    // The windows go without a fault as the program ends, as a program
    // whose start answers false ends (-1); nothing asserted or logged. An
    // AUI manager laying out a frame that does not show yet makes GTK
    // complain on standard error, the loader's as the code's.
    EXPECT_EQ(result.run.exitCode, 255) << result.run.output;
    const std::string output = WithoutHiddenLayoutComplaints(result.run.output);
    EXPECT_EQ(output.find("Assert"), std::string::npos) << output;
    for (const LoaderMadeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The line break belongs to the marker, so that "== Grid" is not found in "== GridLarge".
        const std::string marker = "== " + std::string(c.name) + "\n";
        const size_t at = output.find(marker);
        ASSERT_NE(at, std::string::npos) << output;
        const size_t start = at + marker.size();
        // A tree runs up to the next marker, or to the end of the output for the last one. With
        // "== Grid" at 0 the marker is 8 characters long, line break included, so the tree starts
        // at 8.
        const size_t end = output.find("== ", start);
        EXPECT_EQ(WithoutWindowNames(output.substr(start, end == std::string::npos ? std::string::npos : end - start)),
                  loaded.at(c.name))
            << ReadBytes(m_dir.File(wxString::FromUTF8(std::string(c.name) + ".cpp")));
    }
}
}  // namespace fwtest
