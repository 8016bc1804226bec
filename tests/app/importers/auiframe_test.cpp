// Imported top-level windows shown by the program built from their generated
// C++ beside the windows the toolkit's loader makes of the same file, under
// a window manager too: an AUI-managed frame's panes lie where the loader
// puts them, and a sized dialog's client area is the size the loader gives.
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

// Shows the loader's dialog of the file given as the argument and the
// dialog of the generated class, and prints the client size of each.
const char* const kPlacedMain = R"(#include <wx/wx.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "placeddialog.h"

static void Client(const char* who, wxDialog* dialog)
{
    dialog->Show();
    for (int i = 0; i < 20; ++i)
    {
        wxTheApp->Yield();
        wxMilliSleep(20);
    }
    std::printf("%s client %dx%d\n", who, dialog->GetClientSize().x, dialog->GetClientSize().y);
    std::fflush(stdout);
    dialog->Destroy();
}

bool StartTestProgram(wxApp& app)
{
    wxXmlResource::Get()->InitAllHandlers();
    if (!wxXmlResource::Get()->Load(app.argv[1]))
        return false;
    Client("loader", wxXmlResource::Get()->LoadDialog(nullptr, "ID_PLACED"));
    Client("code", new PlacedDialog(nullptr));
    return false;
}
)";

// The launcher that runs a program under openbox, which frames its windows.
std::string UnderOpenbox()
{
    return OnOwnDisplay("1024x768x24") + " sh -c " +
           ShellQuote("openbox & i=0; until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; "
                      "do [ $i -lt 300 ] || exit 125; sleep 0.1; i=$((i+1)); done; exec \"$@\"") +
           " sh";
}

class AuiFrameTest : public DesignProjectTest
{
protected:
    // The file imported into a C++ project, its first top-level design
    // given the class and the files named, and its code generated.
    void ImportAndGenerate(const wxString& path, const wxString& className, const wxString& fileName)
    {
        pmProject* project = MakeCppProject(fileName + wxT(".fwp"));
        wbXRCImporter importer(nullptr, false);
        ASSERT_TRUE(importer.Import(project->GetRootDocument(), path));
        wbDialogDocument* design = FirstTopLevel(project);
        ASSERT_NE(design, nullptr);
        wbProxy* top = design->GetElement();
        top->SetPropertyString(wbPROP_CLASS, className);
        top->SetPropertyString(wxT("Header filename"), fileName + wxT(".h"));
        top->SetPropertyString(wxT("Implementation filename"), fileName + wxT(".cpp"));
        wbProjectGenerationRun run;
        run.m_code = true;
        wxString error;
        ASSERT_TRUE(wbGenerateProjectFiles(project, wbFindProjectDesignData(project), run, error)) << error;
    }
};
}  // namespace

TEST_F(AuiFrameTest, ThePanesOfTheGeneratedFrameLieWhereTheLoaderPutsThem)
{
    const wxString path = SourceDir() + wxT("/tests/app/importers/data/handwritten/auimanaged.xrc");
    ASSERT_NO_FATAL_FAILURE(ImportAndGenerate(path, wxT("ManagedFrame"), wxT("managedframe")));
    std::vector<SourceFile> files = {TestProgramMain(), {"main.cpp", kPanesMain}};
    for (const char* name : {"managedframe.h", "managedframe.cpp"})
        files.push_back({name, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(name)))});
    // Without a window manager and under one, which frames the windows.
    const std::string underOpenbox = UnderOpenbox();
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

TEST_F(AuiFrameTest, ASizedDialogWithoutASizerHasTheClientAreaTheLoaderGivesIt)
{
    const wxString path = SourceDir() + wxT("/tests/app/importers/data/handwritten/sizedwithoutsizer.xrc");
    ASSERT_NO_FATAL_FAILURE(ImportAndGenerate(path, wxT("PlacedDialog"), wxT("placeddialog")));
    std::vector<SourceFile> files = {TestProgramMain(), {"main.cpp", kPlacedMain}};
    for (const char* name : {"placeddialog.h", "placeddialog.cpp"})
        files.push_back({name, "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(name)))});
    const CompileRunResult program =
        CompileAndRun(files, ShellQuote(std::string(path.utf8_str())), std::string(), UnderOpenbox());
    ASSERT_TRUE(program.Compiled()) << program.compile.output << files.back().contents;
    const std::string& out = program.run.output;
    EXPECT_NE(out.find("loader client 320x180\n"), std::string::npos) << out;
    EXPECT_NE(out.find("code client 320x180\n"), std::string::npos) << out << files.back().contents;
}
