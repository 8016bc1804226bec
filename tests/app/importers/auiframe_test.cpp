// An imported frame that an AUI manager lays out, shown by the program
// built from its generated C++ beside the frame the toolkit's loader makes
// of the same file: every pane's window lies where the loader puts it.
#include <gtest/gtest.h>

#include <string>

#include "codegen/projectgeneration.h"
#include "codegen/xrcimport.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Shows the loader's frame of the file given as the argument and the frame
// of the generated class, one after the other at the same place, and prints
// where each pane's window lies in its frame.
const char* const kPanesMain = R"(#include <wx/wx.h>
#include <wx/aui/framemanager.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "managedframe.h"

static void Panes(const char* who, wxFrame* frame)
{
    frame->SetPosition(wxPoint(20, 20));
    frame->Show();
    for (int i = 0; i < 20; ++i)
    {
        wxTheApp->Yield();
        wxMilliSleep(20);
    }
    wxAuiManager* manager = wxAuiManager::GetManager(frame);
    const wxAuiPaneInfoArray& panes = manager->GetAllPanes();
    std::printf("%s client %dx%d\n", who, frame->GetClientSize().x, frame->GetClientSize().y);
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        const wxRect rect = panes[i].window->GetRect();
        std::printf("%s pane %s at %d,%d %dx%d\n", who, (const char*) panes[i].name.utf8_str(), rect.x, rect.y,
                    rect.width, rect.height);
    }
    std::fflush(stdout);
}

bool StartTestProgram(wxApp& app)
{
    wxXmlResource::Get()->InitAllHandlers();
    wxXmlResource::Get()->AddHandler(new wxAuiXmlHandler);
    if (!wxXmlResource::Get()->Load(app.argv[1]))
        return false;
    wxFrame* loaded = wxXmlResource::Get()->LoadFrame(nullptr, "ID_MANAGED_FRAME");
    Panes("loader", loaded);
    wxAuiManager::GetManager(loaded)->UnInit();
    loaded->Destroy();
    ManagedFrame* made = new ManagedFrame(nullptr);
    Panes("code", made);
    made->Destroy();
    return false;
}
)";

class AuiFrameTest : public DesignProjectTest
{
};
}  // namespace

TEST_F(AuiFrameTest, ThePanesOfTheGeneratedFrameLieWhereTheLoaderPutsThem)
{
    const wxString path = SourceDir() + wxT("/tests/app/importers/data/handwritten/auimanaged.xrc");
    pmProject* project = MakeProject(wxT("managed.fwp"));
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_CPP;
    wbAttachProjectDesignData(project, data);
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
    wbDialogDocument* design = FirstTopLevel(project);
    ASSERT_NE(design, nullptr);
    wbProxy* frame = design->GetElement();
    frame->SetPropertyString(wbPROP_CLASS, wxT("ManagedFrame"));
    frame->SetPropertyString(wxT("Header filename"), wxT("managedframe.h"));
    frame->SetPropertyString(wxT("Implementation filename"), wxT("managedframe.cpp"));
    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
    std::vector<SourceFile> files = {TestProgramMain(), {"main.cpp", kPanesMain}};
    for (const char* name : {"managedframe.h", "managedframe.cpp"})
        files.push_back({name, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(name)))});
    // Without a window manager and under one, which frames the windows.
    const std::string underOpenbox =
        OnOwnDisplay("1024x768x24") + " sh -c " +
        ShellQuote("openbox & i=0; until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; "
                   "do [ $i -lt 300 ] || exit 125; sleep 0.1; i=$((i+1)); done; exec \"$@\"") +
        " sh";
    for (const std::string& launcher : {std::string(), underOpenbox})
    {
        SCOPED_TRACE(launcher.empty() ? "no window manager" : "openbox");
        const CompileRunResult program =
            CompileAndRun(files, ShellQuote(std::string(path.utf8_str())), std::string(), launcher);
        ASSERT_TRUE(program.Compiled()) << program.compile.output << files.back().contents;
        const std::string& out = program.run.output;
        std::printf("%s", out.c_str());
        for (const char* pane : {"ID_EDITOR_PANE", "ID_TOOLS_PANE", "ID_STATUS_PANE"})
        {
            const std::string line = std::string(" pane ") + pane + " at ";
            const size_t loader = out.find("loader" + line);
            const size_t code = out.find("code" + line);
            ASSERT_NE(loader, std::string::npos) << out;
            ASSERT_NE(code, std::string::npos) << out;
            EXPECT_EQ(out.substr(loader + 6, out.find('\n', loader) - loader - 6),
                      out.substr(code + 4, out.find('\n', code) - code - 4))
                << out << files.back().contents;
        }
    }
}
