// What a start loads. The libraries that only some windows need (the web
// engine of the web-browser pane, the sound and video framework of the
// media control, the HTTP library of update downloads) are loaded when one
// of those windows first needs them: the executable does not name them, a
// batch run and "--version" map none of them, nor does the designer at its
// welcome dialog (nor the system's OpenGL driver), and the web-browser pane
// loads its engine when it makes its browser.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/webview.h>

#include <fstream>
#include <string>

#include "app/programrun.h"
#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/uisupport.h"
#include "widgets/web/webbrowserwindow.h"

namespace
{
// The file names (or their starts) of those libraries and of what they
// bring with them.
const char* const kLoadedWhenNeeded[] = {"libwx_gtk3u_webview", "libwebkit2gtk",     "libjavascriptcoregtk",
                                         "libwx_gtk3u_media",   "libgstreamer-1.0", "libcurl"};

// The shared objects this process has mapped.
std::string OwnMaps()
{
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>());
}

// What the dynamic loader said of the files it loaded, in every process of
// a run made with LD_DEBUG=files and LD_DEBUG_OUTPUT in that folder.
std::string LoaderTrace(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES);
    std::string trace;
    for (const wxString& file : files)
        trace += fwtest::ReadBytes(file);
    return trace;
}
}  // namespace

TEST(LeanStart, TheExecutableNamesNoLibraryThatOnlySomeWindowsNeed)
{
    const fwtest::RunResult dynamic =
        fwtest::RunCommand("readelf -d " + fwtest::ShellQuote(fwtest::DesignerPath()) + " 2>&1");
    ASSERT_EQ(0, dynamic.exitCode) << dynamic.output;
    // What it does name: the toolkit's core.
    ASSERT_NE(std::string::npos, dynamic.output.find("(NEEDED)"));
    ASSERT_NE(std::string::npos, dynamic.output.find("libwx_gtk3u_core")) << dynamic.output;
    for (const char* library : kLoadedWhenNeeded)
        EXPECT_EQ(std::string::npos, dynamic.output.find(library)) << library << " in\n" << dynamic.output;
}

// The real program, as a user starts it: each process of the run, traced
// by the dynamic loader, loads none of them (the trace does show the
// toolkit it loaded).
TEST(LeanStart, VersionAndBatchRunLoadNoLibraryThatOnlySomeWindowsNeed)
{
    const std::string hello = (fwtest::SourceDir() + "/samples/hello/").ToStdString();
    const struct
    {
        const char* what;
        std::string arguments;
        const char* writes;
    } runs[] = {{"version", "--version", nullptr}, {"batch run", "-g hello.fwp", "hellodialog.cpp"}};
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.what);
        fwtest::TempDir home;
        for (const char* name : {"hello.fwp", "helloapp.cpp"})
            ASSERT_TRUE(wxCopyFile(hello + name, home.File(name)));
        ASSERT_TRUE(wxFileName::Mkdir(home.File("trace")));
        const fwtest::ProgramRun result = fwtest::RunDesigner(
            home, run.arguments,
            "LD_DEBUG=files LD_DEBUG_OUTPUT=" + fwtest::ShellQuote(home.File("trace/ld").ToStdString()));
        ASSERT_EQ(0, result.exitCode) << result.output;
        if (run.writes)
        {
            EXPECT_TRUE(wxFileName::FileExists(home.File(run.writes)));
        }
        const std::string trace = LoaderTrace(home.File("trace"));
        ASSERT_NE(std::string::npos, trace.find("libwx_gtk3u_core")) << trace.substr(0, 2000);
        for (const char* library : kLoadedWhenNeeded)
            EXPECT_EQ(std::string::npos, trace.find(library)) << library;
    }
}

// The designer at its welcome dialog, started as a user starts it (with
// no setting of the drawing library's OpenGL in the environment, which the
// tests set for themselves): it maps none of them, nor the system's GL
// driver, which nothing in the designer draws with.
TEST(LeanStart, TheDesignerAtItsWelcomeDialogLoadsNoneOfThemNorTheGlDriver)
{
    fwtest::TempDir home;
    ASSERT_TRUE(fwtest::MarkSetupWizardRun(home));
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home, "unset GDK_GL\n"
              "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
              "welcome=$(timeout 60 xdotool search --sync --onlyvisible --name '^Welcome to Formwrighter$' | head -1)\n"
              "[ -n \"$welcome\" ] && echo 'welcome shown'\n"
              "cat /proc/$pid/maps >maps.txt\n"
              "kill $pid; wait $pid\n");
    ASSERT_NE(std::string::npos, output.find("welcome shown")) << output;
    const std::string maps = fwtest::ReadBytes(home.File("maps.txt"));
    ASSERT_NE(std::string::npos, maps.find("libgtk-3")) << maps.substr(0, 2000);
    for (const char* library : kLoadedWhenNeeded)
        EXPECT_EQ(std::string::npos, maps.find(library)) << library;
    for (const char* library : {"libGLX_mesa", "_dri.so", "libLLVM"})
        EXPECT_EQ(std::string::npos, maps.find(library)) << library;
}

// This test program, like the designer, links no web engine: a pane loads
// it when it makes its browser, and the browser then shows pages.
TEST(LeanStart, TheWebBrowserPaneLoadsItsEngineWhenItMakesItsBrowser)
{
    ASSERT_EQ(std::string::npos, OwnMaps().find("libwx_gtk3u_webview"));
    fwtest::TempDir pages;
    ASSERT_TRUE(fwtest::WriteBytes(pages.File("page.html"), "<html><body>A page</body></html>"));
    fwtest::TestFrame frame(wxSize(640, 480));
    auto* pane = new wbWebBrowserWindow(frame.frame, wxID_ANY, wxDefaultPosition, wxSize(600, 400));
    frame.frame->Show();
    ASSERT_EQ(std::string::npos, OwnMaps().find("libwx_gtk3u_webview"));

    const bool made = pane->CreateControls();
    const std::string maps = OwnMaps();
    EXPECT_NE(std::string::npos, maps.find("formwrighter_webview.so"));
    EXPECT_NE(std::string::npos, maps.find("libwx_gtk3u_webview"));
    if (!made)
        GTEST_SKIP() << "no web view back end";
    pane->NavigateTo("file://" + pages.File("page.html"));
    EXPECT_TRUE(fwtest::RunEventsUntil(
        [&] { return pane->GetBrowser()->GetCurrentURL().EndsWith("page.html") && !pane->GetBrowser()->IsBusy(); },
        30000));
}
