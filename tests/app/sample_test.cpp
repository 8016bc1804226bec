// The sample project that the README points at: the designer regenerates
// its dialog in a batch run, the result compiles with the user's own
// program around it and runs.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/xrc/xmlres.h>

#include "app/programrun.h"
#include "support/filesupport.h"
#include "support/timelimit.h"

namespace
{
// The sample's project and the user's program around its dialog, copied
// into the folder.
bool CopySample(const fwtest::TempDir& work)
{
    const wxString sample = wxString(fwtest::SourceDir()) + wxT("/samples/hello/");
    for (const char* name : {"hello.fwp", "helloapp.cpp"})
        if (!wxCopyFile(sample + name, work.File(name)))
            return false;
    return true;
}
}  // namespace

TEST(SampleProject, HelloIsGeneratedCompiledAndRuns)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(CopySample(work));

    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("?")) << "a batch run asks nothing: " << run.output;
    ASSERT_TRUE(wxFileName::FileExists(work.File("hellodialog.h")));
    ASSERT_TRUE(wxFileName::FileExists(work.File("hellodialog.cpp")));

    std::vector<fwtest::SourceFile> files;
    for (const char* name : {"helloapp.cpp", "hellodialog.h", "hellodialog.cpp"})
        files.push_back({name, fwtest::ReadBytes(work.File(name))});
    fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest");
    ASSERT_TRUE(program.Compiled()) << program.compile.output;
    EXPECT_EQ(0, program.run.exitCode) << program.run.output;
    const std::string& out = program.run.output;
    EXPECT_NE(std::string::npos, out.find("wxStaticText \"Hello from Formwrighter!\"")) << out;
    EXPECT_NE(std::string::npos, out.find("wxButton \"&OK\"")) << out;
    EXPECT_NE(std::string::npos, out.find("wxButton \"&Cancel\"")) << out;
    EXPECT_NE(std::string::npos, out.find("result 5100")) << out;   // wxID_OK

    // A second batch run finds nothing to change.
    const std::string header = fwtest::ReadBytes(work.File("hellodialog.h"));
    const std::string source = fwtest::ReadBytes(work.File("hellodialog.cpp"));
    run = fwtest::RunDesigner(home, "-g " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(header, fwtest::ReadBytes(work.File("hellodialog.h")));
    EXPECT_EQ(source, fwtest::ReadBytes(work.File("hellodialog.cpp")));
}

// The sample carries GCC configurations on the installed toolkit: its
// makefile, written by a batch run, builds the program with make, which
// runs; clean removes what the build made, and a second run leaves the
// makefile alone.
TEST(SampleProject, ItsMakefileBuildsAndCleansTheProgram)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(CopySample(work));
    const std::string project = fwtest::ShellQuote(work.File("hello.fwp").ToStdString());
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;
    run = fwtest::RunDesigner(home, "--makefiles " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;

    const std::string folder = fwtest::ShellQuote(work.Path().ToStdString());
    auto make = [&](const std::string& arguments) {
        return fwtest::RunCommand("cd " + folder + " && make -f Makefile " + arguments + " 2>&1");
    };
    fwtest::RunResult build = make("");
    ASSERT_EQ(0, build.exitCode) << build.output;
    const std::string program = fwtest::ShellQuote(work.File("Debug/hello").ToStdString());
    fwtest::RunResult ran = fwtest::RunCommand(program + " --selftest");
    EXPECT_EQ(0, ran.exitCode) << ran.output;
    EXPECT_NE(std::string::npos, ran.output.find("wxStaticText \"Hello from Formwrighter!\"")) << ran.output;
    EXPECT_NE(std::string::npos, ran.output.find("result 5100")) << ran.output;
    EXPECT_NE(std::string::npos, fwtest::RunCommand("ldd " + program).output.find("libwx_gtk3u_core-3.2"));

    const std::string release = make("-n CONFIG=release").output;
    EXPECT_NE(std::string::npos, release.find("-O2")) << release;
    EXPECT_EQ(std::string::npos, release.find("-O0")) << release;
    EXPECT_EQ(std::string::npos, release.find("-ggdb")) << release;

    ASSERT_EQ(0, make("clean").exitCode);
    EXPECT_FALSE(wxFileName::FileExists(work.File("Debug/hello")));
    EXPECT_FALSE(wxFileName::FileExists(work.File("Debug/hellodialog.o")));

    const std::string bytes = fwtest::ReadBytes(work.File("Makefile"));
    const fwtest::FileTime written = fwtest::ModificationTime(work.File("Makefile"));
    fwtest::WaitPastModificationTime(work.File("Makefile"));
    run = fwtest::RunDesigner(home, "--makefiles " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(bytes, fwtest::ReadBytes(work.File("Makefile")));
    EXPECT_TRUE(written == fwtest::ModificationTime(work.File("Makefile")));
}

// The same configurations told not to use wx-config: the makefile names
// the installed toolkit's folders, port and libraries itself, and they
// build the program for both configurations.
TEST(SampleProject, WithoutWxConfigItsMakefileNamesTheInstalledToolkitAndBuilds)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(CopySample(work));
    std::string text = fwtest::ReadBytes(work.File("hello.fwp"));
    const std::string on = "<string name=\"Use wx-config\">\"Yes\"</string>";
    int switched = 0;
    for (size_t at = text.find(on); at != std::string::npos; at = text.find(on, at), ++switched)
        text.replace(at, on.size(), "<string name=\"Use wx-config\">\"No\"</string>");
    ASSERT_EQ(switched, 2);
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), text));
    const std::string project = fwtest::ShellQuote(work.File("hello.fwp").ToStdString());
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;
    run = fwtest::RunDesigner(home, "--makefiles " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;

    const std::string makefile = fwtest::ReadBytes(work.File("Makefile"));
    EXPECT_EQ(std::string::npos, makefile.find("--cxxflags")) << makefile;
    EXPECT_EQ(std::string::npos, makefile.find("--libs")) << makefile;
    EXPECT_NE(std::string::npos, makefile.find("-D__WXGTK__")) << makefile;
    EXPECT_NE(std::string::npos, makefile.find("/wx/include/gtk3-unicode-3.2\"")) << makefile;

    // The resource script the project names by default.
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.rc"), "#include \"wx/msw/wx.rc\"\r\n"));
    const std::string folder = fwtest::ShellQuote(work.Path().ToStdString());
    for (const char* config : {"debug", "release"})
    {
        fwtest::RunResult build =
            fwtest::RunCommand("cd " + folder + " && make -f Makefile CONFIG=" + config + " 2>&1");
        ASSERT_EQ(0, build.exitCode) << build.output << makefile;
        const std::string program = fwtest::ShellQuote(
            work.File(std::string(config) == "debug" ? "Debug/hello" : "Release/hello").ToStdString());
        fwtest::RunResult ran = fwtest::RunCommand(program + " --selftest");
        EXPECT_EQ(0, ran.exitCode) << ran.output;
        EXPECT_NE(std::string::npos, ran.output.find("result 5100")) << ran.output;
        EXPECT_NE(std::string::npos, fwtest::RunCommand("ldd " + program).output.find("libwx_gtk3u_core-3.2"));
    }
}

// The sample's configurations as MinGW ones with the kind's default values
// (no wxMSW here, so nothing is built): the batch run writes makefile.gcc
// in CR LF, and make shows exactly the commands each configuration's
// values give; a makefile that cannot be written fails the run.
TEST(SampleProject, WithDefaultMinGWValuesMakeShowsEachConfigurationsCommands)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(CopySample(work));
    std::string text = fwtest::ReadBytes(work.File("hello.fwp"));
    const std::pair<std::string, std::string> swaps[] = {
        {"\"gcc-config-data-document\"", "\"mingw-config-data-document\""},
        {"<string name=\"template-name\">\"GCC\"</string>", "<string name=\"template-name\">\"MinGW\"</string>"},
        {"<string name=\"Toolkit\">\"wxGTK+3\"</string>", "<string name=\"Toolkit\">\"wxMSW\"</string>"},
    };
    // Any wxWidgets version: the libraries are named as for the installed one.
    const std::string target = "<string name=\"target_wx_version\">\"3.2.0\"</string>";
    ASSERT_NE(text.find(target), std::string::npos);
    text.replace(text.find(target), target.size(), "<string name=\"target_wx_version\">\"&lt;Any&gt;\"</string>");
    for (const auto& swap : swaps)
    {
        int swapped = 0;
        for (size_t at = text.find(swap.first); at != std::string::npos; at = text.find(swap.first, at), ++swapped)
            text.replace(at, swap.first.size(), swap.second);
        ASSERT_EQ(swapped, 2) << swap.first;
    }
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), text));
    const std::string project = fwtest::ShellQuote(work.File("hello.fwp").ToStdString());
    fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;
    run = fwtest::RunDesigner(home, "--makefiles " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;
    const std::string makefile = fwtest::ReadBytes(work.File("makefile.gcc"));
    ASSERT_FALSE(makefile.empty());
    for (size_t at = makefile.find('\n'); at != std::string::npos; at = makefile.find('\n', at + 1))
        ASSERT_TRUE(at > 0 && makefile[at - 1] == '\r') << "a line without CR at " << at;

    // The resource script the project names by default.
    ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.rc"), "#include \"wx/msw/wx.rc\"\r\n"));
    const std::string folder = fwtest::ShellQuote(work.Path().ToStdString());
    for (const char* config : {"debug", "release"})
    {
        SCOPED_TRACE(config);
        const fwtest::RunResult shown = fwtest::RunCommand("cd " + folder + " && make -n -B -f makefile.gcc CONFIG=" +
                                                           config + " 2>&1");
        EXPECT_EQ(0, shown.exitCode) << shown.output;
        const std::string golden = fwtest::ReadBytes(wxString(fwtest::SourceDir()) +
                                                     wxT("/tests/app/golden/hello_mingw_") + config + wxT(".txt"));
        ASSERT_FALSE(golden.empty());
        EXPECT_EQ(shown.output, golden);
    }

    // The makefile's place taken by a folder: the run fails and says which.
    ASSERT_TRUE(wxRemoveFile(work.File("makefile.gcc")));
    ASSERT_TRUE(wxFileName::Mkdir(work.File("makefile.gcc"), 0755));
    run = fwtest::RunDesigner(home, "--makefiles " + project);
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("makefile.gcc")) << run.output;
}

// With --resource the project's single XRC file is written, and the
// toolkit's resource loader makes the dialog from it.
TEST(SampleProject, ResourceRunWritesTheProjectsXrcFile)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    std::string project =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    const std::string unnamed = "<string name=\"xrc_filename\">\"\"</string>";
    const size_t at = project.find(unnamed);
    ASSERT_NE(std::string::npos, at);
    project.replace(at, unnamed.size(), "<string name=\"xrc_filename\">\"hello.xrc\"</string>");
    fwtest::WriteBytes(work.File("hello.fwp"), project);

    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--resource " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_FALSE(wxFileName::FileExists(work.File("hellodialog.cpp")));   // no code asked for
    const std::string xrc = work.File("hello.xrc").ToStdString();
    fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(xrc));
    EXPECT_EQ(0, lint.exitCode) << lint.output;

    wxXmlResource resources(wxXRC_USE_LOCALE);
    resources.InitAllHandlers();
    ASSERT_TRUE(resources.Load(work.File("hello.xrc")));
    wxDialog dialog;
    ASSERT_TRUE(resources.LoadDialog(&dialog, nullptr, wxT("ID_HELLODIALOG")));
    EXPECT_NE(nullptr, dialog.FindWindow(XRCID("ID_GREETING")));
    EXPECT_NE(nullptr, dialog.FindWindow(wxID_OK));
}

namespace
{
// The user's program around the Elements sample: each design made and
// taken down again.
const char* const kElementsMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "elementsdialog.h"
#include "elementsframe.h"
#include "elementswizard.h"
static int assertions = 0;
class App : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                              const wxString&) {
            ++assertions;
            std::printf("assertion %s:%d %s\n", (const char*)file.utf8_str(), line, (const char*)condition.utf8_str());
        });
        ElementsDialog* dialog = new ElementsDialog(nullptr);
        std::printf("dialog children %zu\n", dialog->GetChildren().size());
        dialog->Destroy();
        ElementsFrame* frame = new ElementsFrame(nullptr);
        std::printf("frame menu bar %d\n", frame->GetMenuBar() != nullptr);
        frame->Destroy();
        ElementsWizard* wizard = new ElementsWizard(nullptr);
        wizard->Destroy();
        std::printf("assertions=%d\n", assertions);
        return false;
    }
};
wxIMPLEMENT_APP(App);
)";
}  // namespace

// The sample the welcome dialog opens: beside the program, one element of
// each kind the palette places (the kinds that ask for a class of the
// user's when placed aside), generated in a batch run into code that
// compiles.
TEST(SampleProject, ElementsHoldsEveryKindAndItsCodeCompiles)
{
    const wxString sample = wxString(fwtest::SourceDir()) + wxT("/samples/Elements/Elements.fwp");
    ASSERT_TRUE(wxFileName::FileExists(fwtest::BinaryDir() + wxT("/Samples/Elements/Elements.fwp")));
    const std::string project = fwtest::ReadBytes(sample);
    for (const char* kind :
         {"wbButtonProxy", "wbBitmapButtonProxy", "wbComboBoxProxy", "wbChoiceProxy", "wbListBoxProxy",
          "wbListCtrlProxy", "wbTreeCtrlProxy", "wbSpinButtonProxy", "wbSpinCtrlProxy", "wbNotebookProxy",
          "wbTextCtrlProxy", "wbStaticTextProxy", "wbStaticBitmapProxy", "wbStaticBoxProxy", "wbStaticLineProxy",
          "wbRadioButtonProxy", "wbRadioBoxProxy", "wbCheckBoxProxy", "wbGaugeProxy", "wbSliderProxy",
          "wbPanelProxy", "wbGridProxy", "wbScrolledWindowProxy", "wbSplitterWindowProxy", "wbSpacerProxy",
          "wbForeignCtrlProxy", "wbCheckListBoxProxy", "wbContextHelpButtonProxy", "wbHtmlWindowProxy",
          "wbScrollBarProxy", "wbDirCtrlProxy", "wbCalendarCtrlProxy", "wbWizardPageProxy", "wbToggleButtonProxy",
          "wbSashWindowProxy", "wbDatePickerCtrlProxy", "wbListbookProxy", "wbMediaCtrlProxy",
          "wbStdDialogButtonSizerProxy", "wbSashLayoutWindowProxy", "wbChoicebookProxy", "wbTreebookProxy",
          "wbGLCanvasProxy", "wbAuiNotebookProxy", "wbBoxSizerProxy", "wbStaticBoxSizerProxy", "wbGridSizerProxy",
          "wbFlexGridSizerProxy", "wbGridBagSizerProxy", "wbToolBarProxy", "wbMenuBarProxy", "wbStatusBarProxy",
          "wbToolBarButtonProxy", "wbMenuProxy", "wbMenuItemProxy", "wbSubmenuProxy", "wbMenuSeparatorProxy",
          "wbColourPickerCtrlProxy", "wbFontPickerCtrlProxy", "wbFilePickerCtrlProxy", "wbDirPickerCtrlProxy",
          "wbRichTextCtrlProxy", "wbToolbookProxy", "wbSimpleHtmlListBoxProxy", "wbAnimationCtrlProxy",
          "wbCollapsiblePaneProxy", "wbComboCtrlProxy", "wbBitmapComboBoxProxy", "wbHyperlinkCtrlProxy",
          "wbSearchCtrlProxy", "wbDialogProxy", "wbFrameProxy", "wbWizardProxy"})
        EXPECT_NE(project.find(std::string("\"") + kind + "\""), std::string::npos) << kind;

    fwtest::TempDir home;
    fwtest::TempDir work;
    ASSERT_TRUE(wxCopyFile(sample, work.File("Elements.fwp")));
    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("Elements.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    std::vector<fwtest::SourceFile> files = {{"main.cpp", kElementsMain}};
    for (const char* name : {"elementsdialog", "elementsframe", "elementswizard"})
        for (const char* extension : {".h", ".cpp"})
        {
            const std::string file = std::string(name) + extension;
            ASSERT_TRUE(wxFileName::FileExists(work.File(file))) << file;
            files.push_back({file, fwtest::ReadBytes(work.File(file))});
        }
    const fwtest::RunResult compiled = fwtest::CompileOnly(files);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

// Each design of the sample has the date it was made, which the Search
// page's Created column shows.
TEST(SampleProject, EveryDesignOfTheSampleIsDated)
{
    const std::string project = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/Elements/Elements.fwp"));
    // The designs stand right in the Windows folder; each one's values end
    // with its type.
    const std::string design = "\n          <string name=\"proxy-type\">";
    const std::string type = "\n          <string name=\"type\">\"dialog-document\"";
    const std::string dated = "\n          <string name=\"created\">\"";
    size_t designs = 0;
    for (size_t at = project.find(design); at != std::string::npos; at = project.find(design, at + 1))
    {
        ++designs;
        const size_t end = project.find(type, at);
        ASSERT_NE(end, std::string::npos);
        const size_t date = project.find(dated, at);
        EXPECT_LT(date, end) << project.substr(at, 80);
    }
    EXPECT_GE(designs, 3u);
}

// The Elements sample switched from the C++ working mode to those that load
// XRC and back, each generated over the files the one before left: each
// time the code is the mode's own and compiles (back in C++ the resource
// mode's attached windows and loader calls are gone from the files).
TEST(SampleProject, ElementsCodeCompilesAfterEachWorkingModeSwitch)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    std::string project = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/Elements/Elements.fwp"));
    const std::string mode = "<long name=\"working_mode\">1</long>";
    const size_t at = project.find(mode);
    ASSERT_NE(at, std::string::npos);
    const std::string xrcFile = "<string name=\"xrc_filename\">\"\"</string>";
    const size_t xrcAt = project.find(xrcFile);
    ASSERT_NE(xrcAt, std::string::npos);
    project.replace(xrcAt, xrcFile.size(), "<string name=\"xrc_filename\">\"elements.xrc\"</string>");
    std::vector<fwtest::SourceFile> files;
    int step = 0;
    for (const char* working : {"1", "2", "1", "3", "1"})
    {
        SCOPED_TRACE(std::string("working mode ") + working + " at step " + std::to_string(step));
        std::string switched = project;
        switched.replace(switched.find(mode), mode.size(),
                         std::string("<long name=\"working_mode\">") + working + "</long>");
        ASSERT_TRUE(fwtest::WriteBytes(work.File("Elements.fwp"), switched));
        fwtest::ProgramRun run =
            fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("Elements.fwp").ToStdString()));
        ASSERT_EQ(0, run.exitCode) << run.output;
        const std::string code = fwtest::ReadBytes(work.File("elementsdialog.cpp"));
        EXPECT_EQ(code.find("wxXmlResource") != std::string::npos, std::string(working) != "1") << code;
        // The first generation is the sample's own, which compiles (see
        // above); each after a switch is compiled, all at once, each in a
        // folder of its own.
        if (step++ == 0)
            continue;
        const std::string folder = "step" + std::to_string(step) + "/";
        for (const char* name : {"elementsdialog", "elementsframe", "elementswizard"})
            for (const char* extension : {".h", ".cpp"})
            {
                const std::string file = std::string(name) + extension;
                files.push_back({folder + file, fwtest::ReadBytes(work.File(file))});
            }
    }
    const fwtest::RunResult compiled = fwtest::CompileOnly(files);
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

// The Elements sample builds and runs as the designer's Build and Run
// commands make and start it: its GCC configurations on the installed
// toolkit name the libraries its kinds need (OpenGL, media, rich text,
// AUI, ...), its program is the user's file beside the designs, and the
// wizard's picture lies beside the project, where the program runs. The
// program beside the designer carries the same files. The build says
// nothing to warn of: the program includes every design's header, and the
// designs number their identifiers across the project.
TEST(SampleProject, ElementsIsBuiltByItsMakefileAndRunsWithItsPictures)
{
    const wxString sample = wxString(fwtest::SourceDir()) + wxT("/samples/Elements/");
    const wxString installed = fwtest::BinaryDir() + wxT("/Samples/Elements/");
    fwtest::TempDir home;
    fwtest::TempDir work;
    for (const char* name : {"Elements.fwp", "elementsapp.cpp", "wizard.png"})
    {
        EXPECT_EQ(fwtest::ReadBytes(sample + name), fwtest::ReadBytes(installed + name)) << name;
        ASSERT_TRUE(wxCopyFile(sample + name, work.File(name))) << name;
    }
    const std::string project = fwtest::ShellQuote(work.File("Elements.fwp").ToStdString());
    const fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate --makefiles " + project);
    ASSERT_EQ(0, run.exitCode) << run.output;

    const std::string folder = fwtest::ShellQuote(work.Path().ToStdString());
    const fwtest::RunResult build = fwtest::RunCommand("cd " + folder + " && make -j2 -f Makefile 2>&1");
    ASSERT_EQ(0, build.exitCode) << build.output;
    EXPECT_EQ(std::string::npos, build.output.find("warning")) << build.output;
    const fwtest::RunResult ran = fwtest::RunCommand(
        "cd " + folder + " && timeout " + std::to_string(static_cast<int>(fwtest::TimeLimit(60))) +
        " ./Debug/Elements --selftest 2>&1");
    EXPECT_EQ(0, ran.exitCode) << ran.output;
    EXPECT_NE(std::string::npos, ran.output.find("frame \"Elements Frame\"")) << ran.output;
    EXPECT_NE(std::string::npos, ran.output.find("dialog \"Elements Dialog\"")) << ran.output;
    EXPECT_NE(std::string::npos, ran.output.find("wizard picture shown")) << ran.output;
    EXPECT_EQ(std::string::npos, ran.output.find("Failed to load")) << ran.output;
}
