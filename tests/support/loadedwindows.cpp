/*
 * Readies windows made by the toolkit's loader for comparison with generated code, and assembles
 * the program in which that code builds its own. A test takes a parent from LoaderParentFor, loads
 * the object into it and lays it out with LaidOutAsShown. LoaderManagers has to walk the tree
 * before the window is destroyed, while the managers can still be asked for. DescribingProgram
 * repeats the hidden host frame and the child frame layout in its main, so both sides describe
 * their trees under like conditions.
 */
#include "support/loadedwindows.h"

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/propdlg.h>

#include "support/programs/windowtree.h"

namespace fwtest
{
namespace
{
wxWindow* PanelHost()
{
    // Made on first use, so the toolkit must be running by then; later calls share the same frame.
    static wxFrame* host = new wxFrame(nullptr, wxID_ANY, wxT("host"));
    return host;
}
}  // namespace

wxWindow* LoaderParentFor(const wxString& className)
{
    return className == wxT("wxPanel") ? PanelHost() : nullptr;
}

std::vector<wxAuiManager*> LoaderManagers(wxWindow* window)
{
    std::vector<wxAuiManager*> managers;
    for (wxWindow* child : window->GetChildren())
        for (wxAuiManager* manager : LoaderManagers(child))
            managers.push_back(manager);
    // GetManager asks by an event that climbs to the parents, so a child inside a managed frame
    // answers with the frame's manager. Comparing the managed window keeps that manager from being
    // listed once per descendant.
    wxAuiManager* manager = wxDynamicCast(window, wxAuiNotebook) ? nullptr : wxAuiManager::GetManager(window);
    if (manager && manager->GetManagedWindow() == window)
        managers.push_back(manager);
    return managers;
}

void LaidOutAsShown(wxWindow* window)
{
    if (auto* sheet = wxDynamicCast(window, wxPropertySheetDialog))
        sheet->LayoutDialog();
    window->Layout();
    fwtree::LayOutChildFrames(window);
}

std::vector<SourceFile> DescribingProgram(const std::string& declarations, const std::string& calls)
{
    // The calls are pasted into StartTestProgram after the assert handler and the log target are
    // set. ProcessIdle after Destroy lets a top-level window really go before the next design is
    // made.
    return {
        {"windowtree.h", ReadBytes(SourceDir() + wxT("/tests/support/programs/windowtree.h"))},
        {"main.cpp", "#include <wx/wx.h>\n#include <cstdio>\n#include \"windowtree.h\"\n" + declarations +
                         "wxWindow* PanelHost()\n{\n\tstatic wxFrame* host = new wxFrame(nullptr, wxID_ANY, "
                         "wxT(\"host\"));\n\treturn host;\n}\n"
                         "static void Describe(const char* name, wxWindow* window)\n{\n\twindow->Layout();\n"
                         "\tfwtree::LayOutChildFrames(window);\n"
                         "\tstd::printf(\"== %s\\n%s\", name, fwtree::DescribeTree(window).c_str());\n"
                         "\tstd::fflush(stdout);\n\twindow->Destroy();\n\twxTheApp->ProcessIdle();\n}\n"
                         "static void PrintAssert(const wxString& file, int line, const wxString&,\n"
                         "\tconst wxString& condition, const wxString& message)\n{\n"
                         "\tstd::printf(\"Assert %s:%d %s %s\\n\", (const char*) file.utf8_str(), line,\n"
                         "\t\t(const char*) condition.utf8_str(), (const char*) message.utf8_str());\n}\n"
                         "class PrintLog : public wxLog\n{\nprotected:\n"
                         "\tvoid DoLogTextAtLevel(wxLogLevel level, const wxString& message) override\n\t{\n"
                         "\t\tif (level <= wxLOG_Message)\n"
                         "\t\t\tstd::printf(\"Log %s\\n\", (const char*) message.utf8_str());\n\t}\n};\n"
                         "bool StartTestProgram(wxApp&)\n{\n\twxSetAssertHandler(PrintAssert);\n"
                         "\tdelete wxLog::SetActiveTarget(new PrintLog);\n"
                         "\twxInitAllImageHandlers();\n" +
                         calls + "\tstd::fflush(stdout);\n\treturn false;\n}\n"},
        TestProgramMain(),
    };
}
}  // namespace fwtest
