// The Build menu's commands on the current configuration: the tool's words,
// folder and search path, one process at a time, real make and g++ with the
// run that follows a clean build, and the makefiles of the configurations.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/cmdline.h"
#include "app/buildandrun/configeditordata.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "codegen/projectgeneration.h"
#include "build/configdocument.h"
#include "dialogs/versionconflictdialog.h"
#include "model/propertynames.h"
#include "model/propertystore.h"
#include "support/logcapture.h"
#include "support/scopedenv.h"
#include "support/filesupport.h"
#include "support/textsupport.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

// The batch regeneration (app/app.h, which these tests need no more of).
bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error);

namespace fwtest
{
namespace
{
class BuildDriverTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_output = new wbOutputWindow(m_frame);
        m_runner.SetOutputWindow(m_output);
        m_paths.SetPath(wxT("MINGWDIR"), wxT("/usr"));
        wbSetBuildPathVariables(&m_paths);
        m_folder = m_project->GetDataFolder();
    }
    void TearDown() override
    {
        if (m_runner.GetCurrentProcess())
        {
            m_runner.StopProcess(false);
            WaitForEnd();
        }
        m_runner.GetTasks().Clear();
        wbSetBuildPathVariables(nullptr);
        DesignModuleTest::TearDown();
    }

    // A GCC configuration on the installed toolkit, made current.
    wbConfigDataDocument* AddConfiguration(const wxString& title, const wxString& kind = wxT("GCC"))
    {
        auto* configuration =
            wxDynamicCast(wbConfigDataTemplate::FindTemplate(kind)->CreateDocument(), wbConfigDataDocument);
        configuration->SetTitle(title);
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
        configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_data->m_configuration = title;
        return configuration;
    }
    // A user's source file listed by the project.
    void AddSource(const wxString& name, const std::string& text)
    {
        ASSERT_TRUE(WriteBytes(m_folder + wxT("/") + name, text));
        auto* document = new pmDocument(name);
        document->SetTypeName(wxT("source-editor-document"));
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
    }
    bool WaitForEnd(int timeoutMs = 120000)
    {
        return RunEventsUntil([this] {
            m_runner.PollRunningProcesses();
            return !m_runner.GetCurrentProcess();
        }, timeoutMs);
    }
    // A tool of the test's own (make by default), running the script's
    // lines, in a folder of the test's: the folder.
    wxString WriteTool(const std::string& lines, const wxString& name = wxT("make"))
    {
        const wxString bin = m_dir.Path() + wxT("/bin");
        EXPECT_TRUE(wxDirExists(bin) || wxFileName::Mkdir(bin, 0755));
        EXPECT_TRUE(WriteBytes(bin + wxT("/") + name, "#!/bin/sh\n" + lines));
        EXPECT_EQ(RunCommand("chmod +x " + ShellQuote(Utf8(bin + wxT("/") + name))).exitCode, 0);
        return bin;
    }
    wxString OutputText()
    {
        wxString text;
        for (int i = 0; i < m_output->GetLineCount(); ++i)
            text += m_output->GetLineText(i);
        return text;
    }

    wbOutputWindow* m_output = nullptr;
    wbProcessRunner m_runner;
    wbPaths m_paths;
    wxString m_folder;
};

TEST_F(BuildDriverTest, ToolsRunWithTheirWordsFolderAndSearchPathLeavingTheDesignersOwn)
{
    // A make that records what it was given.
    const wxString log = m_dir.Path() + wxT("/make.log");
    const wxString bin =
        WriteTool("{ printf '%s\\n' \"$@\"; echo \"dir=$(pwd)\"; echo \"path=$PATH\"; } > '" + Utf8(log) + "'\n");
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("PATH variable"), bin + wxT(":$(PATH)"));

    wxString designerPath;
    wxGetEnv(wxT("PATH"), &designerPath);
    const wxString designerFolder = wxGetCwd();
    struct Case
    {
        std::function<bool()> command;
        const char* words;
    } cases[] = {
        {[this] { return m_build->BuildProject(false); }, "-f\nMakefile\nCONFIG=debug\nall\n"},
        {[this] { return m_build->BuildProject(true); }, "-f\nMakefile\nCONFIG=debug\nclean\nall\n"},
        {[this] { return m_build->CleanProject(); }, "-f\nMakefile\nCONFIG=debug\nclean\n"},
    };
    for (const Case& each : cases)
    {
        if (wxFileExists(log))
            wxRemoveFile(log);
        ASSERT_TRUE(each.command());
        ASSERT_TRUE(WaitForEnd());
        const std::string recorded = ReadBytes(log);
        EXPECT_EQ(recorded.rfind(each.words, 0), 0u) << recorded;
        EXPECT_NE(recorded.find("dir=" + Utf8(m_folder) + "\n"), std::string::npos) << recorded;
        EXPECT_NE(recorded.find("path=" + Utf8(bin) + ":" + Utf8(designerPath) + "\n"), std::string::npos)
            << recorded;
        EXPECT_TRUE(OutputText().Contains(wxT("----------------------- Configuration: Debug")));
        wxString nowPath;
        wxGetEnv(wxT("PATH"), &nowPath);
        EXPECT_EQ(nowPath, designerPath);
        EXPECT_EQ(wxGetCwd(), designerFolder);
    }
    // The makefile was written before the first build, and only then.
    EXPECT_TRUE(wxFileExists(m_folder + wxT("/Makefile")));
    EXPECT_FALSE(debug->IsDirty());

    // While another process runs, a build is refused and the output stays.
    ASSERT_TRUE(m_runner.StartProcess(wxT("sleep 20"), 0, wxEmptyString));
    m_output->AppendOutput(wxT("still here"), true);
    ScriptedAnswerer answers({wxOK});
    EXPECT_FALSE(m_build->BuildProject(false));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Build Project"));
    EXPECT_TRUE(OutputText().Contains(wxT("still here")));
}

// The automatic PATH variable is this system's PATH: the compiler's bin
// folder, then the designer's own search path whole, its first folder
// included.
TEST_F(BuildDriverTest, TheAutomaticSearchPathPutsTheCompilersBinFolderBeforeTheDesignersPath)
{
    const wxString log = m_dir.Path() + wxT("/make.log");
    const wxString bin = WriteTool("echo \"path=$PATH\" > '" + Utf8(log) + "'\n");
    m_paths.SetPath(wxT("MINGWDIR"), m_dir.Path());
    AddConfiguration(wxT("Debug"));
    wxString designerPath;
    wxGetEnv(wxT("PATH"), &designerPath);
    const wxString path = m_dir.Path() + wxT("/first:") + designerPath;
    ScopedEnv first(wxT("PATH"), path);
    ASSERT_TRUE(m_build->BuildProject(false));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(ReadBytes(log), "path=" + Utf8(bin + wxT(":") + path) + "\n");

    // A search path the user gives without "$(PATH)" goes in front of the
    // designer's too: make and the shell are found where the system keeps
    // them.
    AddConfiguration(wxT("Own"))->SetPropertyValue(wxT("PATH variable"), bin);
    ASSERT_TRUE(m_build->BuildProject(false));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(ReadBytes(log), "path=" + Utf8(bin + wxT(":") + path) + "\n");
}

TEST_F(BuildDriverTest, ABuildFirstComparesTheVersionTheConfigurationNamesWithTheToolkits)
{
    const wxString log = m_dir.Path() + wxT("/make.log");
    const wxString bin = WriteTool("echo made > '" + Utf8(log) + "'\n");
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("PATH variable"), bin + wxT(":$(PATH)"));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
    m_data->m_targetWxVersion = wxT("<Any>");
    {
        // Cancel stops the build before anything runs.
        ScriptedAnswerer answers({wxCANCEL});
        EXPECT_FALSE(m_build->BuildProject(false));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("wxWidgets Version Conflict"));
        EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("Project: 2.8.10      wxWidgets: 3.2.2")))
            << answers.Asked()[0].message;
        EXPECT_FALSE(m_runner.GetCurrentProcess());
        EXPECT_FALSE(wxFileExists(log));
    }
    // Yes changes the global version; the build goes on.
    ScriptedAnswerer answers({wxYES});
    ASSERT_TRUE(m_build->BuildProject(false));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(m_data->m_targetWxVersion, wxT("3.2.2"));
    EXPECT_EQ(debug->GetPropertyValue(wxT("wxWidgets version")), wxT("2.8.10"));
    EXPECT_EQ(ReadBytes(log), "made\n");
}

TEST_F(BuildDriverTest, WithAUserThereTheVersionConflictDialogSettlesTheConflict)
{
    const wxString log = m_dir.Path() + wxT("/make.log");
    const wxString bin = WriteTool("echo made > '" + Utf8(log) + "'\n");
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("PATH variable"), bin + wxT(":$(PATH)"));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
    m_data->m_targetWxVersion = wxT("<Any>");
    // No answerer stands in: the program's dialog is the user's.
    struct NoAnswerer
    {
        wbMessageAnswerer* previous = SetMessageAnswerer(nullptr);
        ~NoAnswerer() { SetMessageAnswerer(previous); }
    } noAnswerer;
    for (bool closeBox : {true, false})
    {
        SCOPED_TRACE(closeBox ? "the close box" : "OK on the current configuration");
        wxString message;
        bool globalAtFirst = false;
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            auto* conflict = wxDynamicCast(dialog, wbVersionConflictDialog);
            if (!conflict)
                return {[dialog] { dialog->EndModal(wxID_CANCEL); }};
            return {[&, conflict] {
                        message = conflict->GetMessageText()->GetLabelText();
                        globalAtFirst = conflict->GetChangeGlobal();
                        wxStaticCast(conflict->FindWindow(wbVersionConflictDialog::ID_CHANGE_CURRENT), wxRadioButton)
                            ->SetValue(true);
                    },
                    [&, conflict] {
                        if (closeBox)
                            conflict->Close();
                        else
                            PostButtonClick(conflict, wxID_OK);
                    }};
        });
        debug->SetDirty(false);
        m_project->SetModified(false);
        EXPECT_EQ(m_build->BuildProject(false), !closeBox);
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_TRUE(message.Contains(wxT("Project: 2.8.10"))) << message;
        EXPECT_TRUE(message.Contains(wxT("wxWidgets: 3.2.2"))) << message;
        EXPECT_TRUE(globalAtFirst);
        EXPECT_EQ(m_data->m_targetWxVersion, wxT("<Any>"));
        if (closeBox)
        {
            EXPECT_FALSE(m_runner.GetCurrentProcess());
            EXPECT_EQ(debug->GetPropertyValue(wxT("wxWidgets version")), wxT("2.8.10"));
            EXPECT_FALSE(m_project->IsModified());
            continue;
        }
        ASSERT_TRUE(WaitForEnd());
        EXPECT_EQ(debug->GetPropertyValue(wxT("wxWidgets version")), wxT("3.2.2"));
        EXPECT_TRUE(m_project->IsModified());
        EXPECT_EQ(ReadBytes(log), "made\n");
    }
}

TEST_F(BuildDriverTest, AVisualCppToolSeesTheStudioVersionTheDesignerDoesNot)
{
    // An IDE tool that records its environment and its words.
    const wxString log = m_dir.Path() + wxT("/tool.log");
    const wxString bin = WriteTool("{ echo \"VisualStudioVersion=$VisualStudioVersion\"; printf '%s\\n' \"$@\"; } > '" +
                                       Utf8(log) + "'\n",
                                   wxT("msbuild"));
    // A compiler root the kind accepts.
    const wxString root = m_dir.Path() + wxT("/vs");
    ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/vc/bin"), 0755, wxPATH_MKDIR_FULL));
    m_paths.SetPath(wxT("MSVC100DIR"), root);
    m_paths.SetPath(wxT("WXWIN"), m_dir.Path());
    ScopedEnv unset(wxT("VisualStudioVersion"));

    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("VC++ Project"));
    debug->SetPropertyValue(wxT("Compiler version"), wxT("10"));
    debug->SetPropertyValue(wxT("Project make command"), bin + wxT("/msbuild"));
    ScriptedAnswerer answers({}, wxNO);
    fwtest::LogCapture messages;
    const bool started = m_build->BuildProject(false);
    wxString asked;
    for (const auto& question : answers.Asked())
        asked += question.caption + wxT(": ") + question.message + wxT("\n");
    ASSERT_TRUE(started) << Utf8(asked) << Utf8(messages.Dump());
    ASSERT_TRUE(WaitForEnd());
    const std::string recorded = ReadBytes(log);
    EXPECT_EQ(recorded.rfind("VisualStudioVersion=10.0\n", 0), 0u) << recorded;
    EXPECT_NE(recorded.find("/t:Build\n/p:Configuration=Debug;Platform=Win32;VisualStudioVersion=10.0\n"),
              std::string::npos)
        << recorded;
    wxString designers;
    EXPECT_FALSE(wxGetEnv(wxT("VisualStudioVersion"), &designers)) << Utf8(designers);
    EXPECT_TRUE(wxFileExists(m_folder + wxT("/") + m_project->GetName() + wxT(".vcxproj")));
}

TEST_F(BuildDriverTest, WithoutAUsableConfigurationNothingStarts)
{
    ScriptedAnswerer answers({wxOK, wxOK, wxOK});
    EXPECT_FALSE(m_build->BuildProject(false));
    AddConfiguration(wxT("Odd"), wxT("GCC"))->SetTemplateName(wxT("Nonesuch"));
    EXPECT_FALSE(m_build->CleanProject());
    m_data->m_configuration = wxT("Missing");
    EXPECT_FALSE(m_build->RunProject());
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_TRUE(answers.Asked()[0].message.StartsWith(wxT("Sorry, a suitable configuration was not selected.")));
    EXPECT_EQ(answers.Asked()[1].message, wxT("Sorry, could not find template for Nonesuch."));
    // A name that names no configuration falls back on the project's
    // first, here the one of an unknown kind.
    EXPECT_EQ(answers.Asked()[2].message, wxT("Sorry, could not find template for Nonesuch."));
    EXPECT_EQ(answers.Asked()[2].caption, wxT("Run Project"));
    EXPECT_FALSE(m_runner.GetCurrentProcess());
}

TEST_F(BuildDriverTest, RealMakeBuildsAndTheQueuedRunFollowsOnlyACleanBuild)
{
    if (RunCommand("command -v make && command -v g++").exitCode != 0)
        GTEST_SKIP() << "make and g++ are needed";
    const wxString marker = m_dir.Path() + wxT("/ran");
    const std::string good = "#include <cstdio>\n#include <wx/string.h>\nint main()\n{\n"
                             "    std::FILE* f = std::fopen(\"" + Utf8(marker) + "\", \"w\");\n"
                             "    std::fputs(wxString(\"ok\").utf8_str(), f);\n    std::fclose(f);\n"
                             "    return 0;\n}\n";
    AddSource(wxT("main.cpp"), good);
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("Executable name"), wxT("hello"));

    ASSERT_TRUE(m_build->BuildAndRunProject());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(OutputText().Contains(wxT("0 errors, 0 warnings"))) << OutputText();
    EXPECT_TRUE(RunEventsUntil([&] { return wxFileExists(marker); }, 20000)) << OutputText();
    EXPECT_FALSE(m_runner.GetTasks().HasTasks());

    // A syntax error: the error is found at g++'s file and line, and the
    // run queued behind the build is dropped.
    wxRemoveFile(marker);
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/main.cpp"), "int main()\n{\n    return 0\n}\n"));
    ASSERT_TRUE(m_build->BuildAndRunProject());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(m_runner.GetTasks().HasTasks());
    wxListCtrl* errors = m_output->GetErrorList();
    int located = 0;
    for (int row = 0; row < errors->GetItemCount(); ++row)
        for (int column = 0; column < errors->GetColumnCount(); ++column)
            if (errors->GetItemText(row, column).Contains(wxT("main.cpp")))
            {
                ++located;
                break;
            }
    EXPECT_EQ(located, 1) << OutputText();
    // Nothing is left queued that could still start the program.
    EXPECT_FALSE(wxFileExists(marker));
}

// A library built from source: the driver makes the build folder, the shell
// runs configure there once and make every time, and a blank or a double
// quote in the source folder's name stays inside its argument. Clean asks
// first and empties the build folder.
TEST_F(BuildDriverTest, TheLibraryIsConfiguredOnceAndMadeByTheShellInItsBuildFolder)
{
    const wxString source = m_dir.Path() + wxT("/wx \"src\" 3.2");
    ASSERT_TRUE(wxFileName::Mkdir(source, 0755));
    ASSERT_TRUE(WriteBytes(source + wxT("/configure"),
                           "#!/bin/sh\nprintf '%s\\n' \"$@\" > configure.args\n"
                           "printf 'all:\\n\\techo \"$$WXWIN\" > built.txt\\n\\techo \"$$PATH\" > path.txt\\n'"
                           " > Makefile\n"));
    ASSERT_EQ(RunCommand("chmod +x " + ShellQuote(Utf8(source + wxT("/configure")))).exitCode, 0);
    m_paths.SetPath(wxT("WXWIN"), source);
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    debug->SetPropertyValue(wxT("Build mode"), wxT("Debug"));
    // A compiler of its own folder, which holds neither make nor the shell.
    const wxString compiler = m_dir.Path() + wxT("/compiler/bin");
    ASSERT_TRUE(wxFileName::Mkdir(compiler, 0755, wxPATH_MKDIR_FULL));
    debug->SetPropertyValue(wxT("Compiler bin path"), compiler);
    // The library's build goes by the compiler's folders, not by the
    // search path the project's builds take.
    debug->SetPropertyValue(wxT("PATH variable"), wxT("/nowhere:$(PATH)"));
    wxString designerPath;
    wxGetEnv(wxT("PATH"), &designerPath);
    wbConfigDataTemplate* gcc = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    const wxString folder = gcc->GetExpandedProperty(debug, wxT("wxWidgets build path"));
    EXPECT_EQ(folder, source + wxT("/GCCBuildDebugGTK3Unicode"));
    EXPECT_TRUE(gcc->GetWxBuildCommand(m_project, debug, true, false)
                    .StartsWith(wxT("sh -c \"if test ! -f '") + folder + wxT("/Makefile' ; then '") + source +
                                wxT("/configure'  --with-gtk=3 --enable-debug --enable-unicode")))
        << gcc->GetWxBuildCommand(m_project, debug, true, false);
    EXPECT_TRUE(gcc->GetWxBuildCommand(m_project, debug, true, false).EndsWith(wxT(" ; fi ; make\"")));

    ASSERT_TRUE(m_build->BuildWxWidgets(true, false));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(ReadBytes(folder + wxT("/built.txt")), Utf8(source) + "\n") << OutputText();
    EXPECT_EQ(ReadBytes(folder + wxT("/path.txt")), Utf8(compiler + wxT(":") + designerPath) + "\n");
    const std::string arguments = ReadBytes(folder + wxT("/configure.args"));
    for (const char* option : {"--with-gtk=3\n", "--enable-debug\n", "--disable-shared\n", "--enable-aui\n"})
        EXPECT_NE(arguments.find(option), std::string::npos) << option << arguments;
    EXPECT_TRUE(OutputText().Contains(wxT("In directory: ") + folder)) << OutputText();

    // Configured already: make alone runs.
    ASSERT_TRUE(wxRemoveFile(folder + wxT("/configure.args")));
    ASSERT_TRUE(m_build->BuildWxWidgets(true, false));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(wxFileExists(folder + wxT("/configure.args")));
    EXPECT_TRUE(wxFileExists(folder + wxT("/built.txt")));

    {
        ScriptedAnswerer answers({wxCANCEL});
        EXPECT_FALSE(m_build->BuildWxWidgets(false, true));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message,
                  wxT("Are you sure you want to clean wxWidgets for configuration Debug?"));
        EXPECT_TRUE(wxFileExists(folder + wxT("/built.txt")));
    }
    ScriptedAnswerer answers({wxOK});
    ASSERT_TRUE(m_build->BuildWxWidgets(false, true));
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(wxFileExists(folder + wxT("/built.txt"))) << OutputText();
    EXPECT_FALSE(wxFileExists(folder + wxT("/Makefile")));
    EXPECT_TRUE(wxDirExists(source));
}

TEST_F(BuildDriverTest, ConfigurationsSharingAMakefileAreWrittenOnceAndDisabledOnesNotAtAll)
{
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    wbConfigDataDocument* release = AddConfiguration(wxT("Release"));
    wbConfigDataDocument* off = AddConfiguration(wxT("Off"));
    off->SetPropertyValue(wxT("Project makefile"), wxT("Other.mak"));
    off->GetProperties().SetPropertyBool(wxT("Enable makefile generation"), false);

    wbConfigDataDocuments written;
    ASSERT_TRUE(m_build->GenerateProjectMakefile(m_project, release, written));
    EXPECT_EQ(written, (wbConfigDataDocuments{debug, release}));
    EXPECT_FALSE(debug->IsDirty());
    EXPECT_TRUE(off->IsDirty());
    const std::string makefile = ReadBytes(m_folder + wxT("/Makefile"));
    EXPECT_NE(makefile.find("CONFIG"), std::string::npos);

    written.clear();
    EXPECT_FALSE(m_build->GenerateProjectMakefile(m_project, off, written));
    EXPECT_FALSE(wxFileExists(m_folder + wxT("/Other.mak")));
    EXPECT_TRUE(m_build->GenerateAllMakefiles(m_project));

    // A makefile that cannot be written (its folder is a file) is a failure.
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/blocker"), "a file"));
    debug->SetPropertyValue(wxT("Project makefile"), wxT("blocker/Makefile"));
    release->SetPropertyValue(wxT("Project makefile"), wxT("blocker/Makefile"));
    LogCapture log;
    EXPECT_FALSE(m_build->GenerateAllMakefiles(m_project));
}

TEST_F(BuildDriverTest, TheResourceArchiveHoldsEachFileUnderItsOwnSafeName)
{
    struct Case
    {
        const char* written;
        bool retain;
        const char* entry;
    } cases[] = {
        {"images/logo.png", true, "images/logo.png"},
        {"images\\logo.png", true, "images/logo.png"},
        {"images/logo.png", false, "logo.png"},
        {"/abs/logo.png", true, "logo.png"},
        {"../outside/logo.png", true, ""},
        {"a/../../x.png", true, ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(MakeArchiveEntryName(wxString::FromUTF8(each.written), each.retain),
                  wxString::FromUTF8(each.entry))
            << each.written;

    // Two images of one name in two folders keep two entries.
    ASSERT_TRUE(wxFileName::Mkdir(m_folder + wxT("/a"), 0755));
    ASSERT_TRUE(wxFileName::Mkdir(m_folder + wxT("/b"), 0755));
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/a/logo.png"), "first"));
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/b/logo.png"), "second"));
    wbDialogDocument* first = AddDialogDesign(wxT("First"));
    wbDialogDocument* second = AddDialogDesign(wxT("Second"));
    ASSERT_TRUE(first->GetElement() && second->GetElement());
    first->GetElement()->SetPropertyString(wxT("Icon"), wxT("a/logo.png"));
    second->GetElement()->SetPropertyString(wxT("Icon"), wxT("b/logo.png"));
    m_data->m_useResourceArchive = true;
    m_data->m_resourceArchive = wxT("res");
    m_data->m_xrcRetainRelativePaths = false;
    ASSERT_TRUE(BuildResourceArchive(m_project, m_data, true));
    const wxString archive = m_folder + wxT("/res.zip");
    EXPECT_FALSE(wxFileExists(archive + wxT(".tmp")));
    wxFFileInputStream in(archive);
    wxZipInputStream zip(in);
    std::map<wxString, std::string> entries;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        std::string bytes(entry->GetSize(), '\0');
        zip.Read(&bytes[0], bytes.size());
        entries[entry->GetName(wxPATH_UNIX)] = bytes;
    }
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[wxT("logo.png")], "first");
    EXPECT_EQ(entries[wxT("logo-2.png")], "second");

    // Newer than everything it holds: a save leaves it, a regeneration not.
    const FileTime written = ModificationTime(archive);
    WaitPastModificationTime(archive);
    EXPECT_TRUE(BuildResourceArchive(m_project, m_data, false));
    EXPECT_TRUE(ModificationTime(archive) == written);
    EXPECT_TRUE(BuildResourceArchive(m_project, m_data, true));
    EXPECT_TRUE(written < ModificationTime(archive));
}
}  // namespace
}  // namespace fwtest

namespace fwtest
{
namespace
{
TEST_F(BuildDriverTest, AnEditOnTheConfigurationsPageReachesTheOtherCheckedConfigurations)
{
    wbConfigDataDocument* edited = AddConfiguration(wxT("A"));
    wbConfigDataDocument* other = AddConfiguration(wxT("B"));
    wbConfigDataDocument* lacking = AddConfiguration(wxT("C"));
    wbConfigDataDocument* unchecked = AddConfiguration(wxT("D"));
    ASSERT_TRUE(lacking->GetProperties().DeleteProperty(wxT("Include path")));
    for (wbConfigDataDocument* each : {edited, other, lacking, unchecked})
        each->SetDirty(false);
    m_project->SetModified(false);

    wbConfigPropertyEditorData data;
    data.SetFromConfiguration(edited);
    data.SetEditedConfiguration(edited);
    wbProperty* property = data.FindProperty(wxT("Include path"));
    ASSERT_NE(property, nullptr);
    property->SetValue(wxString(wxT("-O3")));
    EXPECT_TRUE(data.ApplyChange(property, wxVariant(), true));
    // Nothing checked: only the copy changed.
    EXPECT_NE(other->GetPropertyValue(wxT("Include path")), wxT("-O3"));
    EXPECT_FALSE(other->IsDirty());

    data.SetCheckedConfigurationNames(wxSplit(wxT("A,B,C"), wxT(',')));
    EXPECT_TRUE(data.ApplyChange(property, wxVariant(), true));
    EXPECT_EQ(other->GetPropertyValue(wxT("Include path")), wxT("-O3"));
    EXPECT_NE(edited->GetPropertyValue(wxT("Include path")), wxT("-O3"));
    EXPECT_NE(unchecked->GetPropertyValue(wxT("Include path")), wxT("-O3"));
    for (wbConfigDataDocument* each : {edited, other, lacking, unchecked})
        EXPECT_TRUE(each->IsDirty()) << each->GetTitle();
    EXPECT_TRUE(m_project->IsModified());

    EXPECT_FALSE(data.IsPropertyEnabled(data.FindProperty(wxT("Compiler name"))));
    EXPECT_TRUE(data.IsPropertyEnabled(property));
    data.ApplyToConfiguration(edited);
    EXPECT_EQ(edited->GetPropertyValue(wxT("Include path")), wxT("-O3"));
}

// A source added to the project after a first build: the configurations
// are marked, the next build writes the makefile again and make compiles
// and links the new file with the rest.
TEST_F(BuildDriverTest, ASourceFileAddedIsCompiledByTheNextBuild)
{
    if (RunCommand("command -v make && command -v g++").exitCode != 0)
        GTEST_SKIP() << "make and g++ are needed";
    const wxString marker = m_dir.Path() + wxT("/ran");
    AddSource(wxT("main.cpp"), "int main()\n{\n    return 0;\n}\n");
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    debug->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    ASSERT_TRUE(m_build->BuildProject(false));
    ASSERT_TRUE(WaitForEnd());
    ASSERT_TRUE(OutputText().Contains(wxT("0 errors, 0 warnings"))) << OutputText();
    EXPECT_FALSE(debug->IsDirty());

    // main now calls a function of a new file, added as the Sources
    // folder's "Add Source Files..." adds it.
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/main.cpp"), "void Greet();\nint main()\n{\n    Greet();\n"
                                                         "    return 0;\n}\n"));
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/greet.cpp"),
                           "#include <cstdio>\nvoid Greet()\n{\n    std::FILE* f = std::fopen(\"" + Utf8(marker) +
                               "\", \"w\");\n    std::fputs(\"ok\", f);\n    std::fclose(f);\n}\n"));
    ASSERT_TRUE(AddSourceFileDocument(m_project, m_folder + wxT("/greet.cpp"), m_data->m_sourcesFolder, false,
                                      false));
    EXPECT_TRUE(debug->IsDirty());
    ASSERT_TRUE(m_build->BuildAndRunProject());
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(OutputText().Contains(wxT("0 errors, 0 warnings"))) << OutputText();
    EXPECT_NE(ReadBytes(m_folder + wxT("/Makefile")).find("greet.cpp"), std::string::npos);
    EXPECT_TRUE(RunEventsUntil([&] { return wxFileExists(marker); }, 20000)) << OutputText();
}

// A library that is not built, or whose setup.h the check changed, is
// built first when the user says Yes: cleaned first after a change, and
// the project's build queued behind it starts when the library's ends.
TEST_F(BuildDriverTest, TheLibraryFirstBuildBuildsTheProjectNext)
{
    const wxString wx = m_dir.Path() + wxT("/wx");
    ASSERT_TRUE(wxFileName::Mkdir(wx + wxT("/include/wx/msw"), 0755, wxPATH_MKDIR_FULL));
    m_paths.SetPath(wxT("WXWIN"), wx);
    AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("MinGW"));
    debug->SetPropertyValue(wxT("Toolkit"), wxT("wxMSW"));
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("3.2.0"));
    debug->SetPropertyValue(wxT("Unicode mode"), wxT("Unicode"));
    debug->SetPropertyValue(wxT("Build mode"), wxT("Debug"));
    debug->SetPropertyValue(wxT("Use XRC"), wxT("Yes"));
    wbConfigDataTemplate* mingw = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
    const wxString setup = mingw->GetExpandedProperty(debug, wxT("wxWidgets location")) +
                           wxT("/lib/gcc_lib/mswud/wx/setup.h");
    ASSERT_EQ(wxExpandEnvVars(mingw->GetSetupHeaderFile(debug, true)), setup);
    // A make that records where it ran and with what, and makes the
    // library's setup.h when it builds the library.
    const wxString log = m_dir.Path() + wxT("/make.log");
    const wxString make = m_dir.Path() + wxT("/make");
    ASSERT_TRUE(WriteBytes(make, "#!/bin/sh\necho \"$(pwd) $*\" >> '" + Utf8(log) +
                                     "'\ncase \"$*\" in *USE_XRC=1*all) mkdir -p '" + Utf8(wxPathOnly(setup)) +
                                     "' && touch '" + Utf8(setup) + "' ;; esac\n"));
    ASSERT_EQ(RunCommand("chmod +x " + ShellQuote(Utf8(make))).exitCode, 0);
    debug->SetPropertyValue(wxT("Make command"), make);
    auto lines = [&] { return wxSplit(wxString::FromUTF8(ReadBytes(log)).Trim(), wxT('\n')); };

    {
        // The library is not built: Yes builds it, and the project after it.
        ScriptedAnswerer answers({wxYES});
        ASSERT_TRUE(m_build->BuildProject(false));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_TRUE(answers.Asked()[0].message.StartsWith(
            wxT("wxWidgets does not appear to be built for this configuration.\n\nCould not find ") + setup))
            << answers.Asked()[0].message;
        ASSERT_EQ(m_runner.GetTasks().GetCount(), 1u);
        ASSERT_TRUE(WaitForEnd());
        EXPECT_FALSE(m_runner.GetTasks().HasTasks());
        const wxArrayString ran = lines();
        ASSERT_EQ(ran.size(), 2u) << OutputText();
        EXPECT_TRUE(ran[0].StartsWith(wx + wxT("/build/msw -f makefile.gcc "))) << ran[0];
        EXPECT_TRUE(ran[0].Contains(wxT(" BUILD=debug UNICODE=1 "))) << ran[0];
        EXPECT_TRUE(ran[0].EndsWith(wxT(" all"))) << ran[0];
        EXPECT_EQ(ran[1], m_folder + wxT(" -f makefile.gcc CONFIG=debug all"));
        EXPECT_TRUE(wxFileExists(setup));
    }

    // The toolkit's setup.h disagrees with the configuration: corrected,
    // the library is cleaned and built again, then the project.
    ASSERT_TRUE(wxRemoveFile(log));
    ASSERT_TRUE(WriteBytes(wx + wxT("/include/wx/msw/setup.h"), "#define wxUSE_XRC 0\n"));
    ScriptedAnswerer answers({wxYES, wxYES, wxOK});
    ASSERT_TRUE(m_build->BuildProject(false));
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("wxWidgets settings inconsistency detected"));
    EXPECT_TRUE(answers.Asked()[1].message.StartsWith(wxT("setup.h was changed."))) << answers.Asked()[1].message;
    EXPECT_EQ(answers.Asked()[2].message, wxT("Are you sure you want to clean wxWidgets for configuration Debug?"));
    EXPECT_EQ(ReadBytes(wx + wxT("/include/wx/msw/setup.h")), "#define wxUSE_XRC 1\n");
    ASSERT_TRUE(WaitForEnd());
    const wxArrayString ran = lines();
    ASSERT_EQ(ran.size(), 2u) << OutputText();
    EXPECT_TRUE(ran[0].EndsWith(wxT(" clean all"))) << ran[0];
    EXPECT_EQ(ran[1], m_folder + wxT(" -f makefile.gcc CONFIG=debug all"));

    // The library's own build checks setup.h too: Cancel there starts nothing.
    ASSERT_TRUE(WriteBytes(wx + wxT("/include/wx/msw/setup.h"), "#define wxUSE_XRC 0\n"));
    ScriptedAnswerer stop({wxCANCEL});
    EXPECT_FALSE(m_build->BuildWxWidgets(true, false));
    EXPECT_FALSE(m_runner.GetCurrentProcess());
}

TEST_F(BuildDriverTest, TheTaskQueueRunsInOrderAndForgetsWhatItCannotRun)
{
    wbTasks tasks;
    EXPECT_FALSE(tasks.RunNextTask());
    tasks.AddTask(new wbTask(wxT("odd"), m_project, 7));
    EXPECT_TRUE(tasks.RunNextTask());
    EXPECT_FALSE(tasks.HasTasks());
}
}  // namespace
}  // namespace fwtest

namespace fwtest
{
namespace
{
// Regenerate All says in the Output pane what it wrote, by the designs'
// file names.
TEST_F(BuildDriverTest, RegenerateAllNamesTheFilesItWroteInTheOutputPane)
{
    wbDialogDocument* design = AddDialogDesign(wxT("Dialog"));
    wbProxy* dialog = design->GetElement();
    dialog->SetPropertyString(wbPROP_HEADER_FILENAME, wxT("said.h"));
    dialog->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, wxT("said.cpp"));
    AddConfiguration(wxT("Debug"));
    Select(design);
    // Merge, as the question's Yes says.
    ScriptedAnswerer answers({wxYES}, wxYES);
    wxCommandEvent command(wxEVT_MENU, 1391);
    m_build->ProcessEvent(command);
    ASSERT_TRUE(wxFileExists(m_folder + wxT("/said.h")));
    const wxString said = OutputText();
    EXPECT_TRUE(said.Contains(wxT("Regenerated project"))) << said;
    EXPECT_TRUE(said.Contains(wxT("said.h, said.cpp"))) << said;
}

TEST_F(BuildDriverTest, ARegenerationPacksTheWrittenXRCAndAnUnchangedSaveLeavesTheArchive)
{
    AddDialogDesign(wxT("Dialog"));
    m_data->m_workingMode = wbWORKING_MODE_XRC;
    m_data->m_xrcFilename = wxT("res/all.xrc");
    ASSERT_TRUE(wxFileName::Mkdir(m_folder + wxT("/res"), 0755));
    m_data->m_useResourceArchive = true;
    m_data->m_resourceArchive = wxT("res");
    m_data->m_useGeneratedXrcCpp = true;
    m_data->m_resourceXrcCpp = wxT("xrc_resources");
    wxString error;
    ASSERT_TRUE(wbRegenerateProjectFiles(m_project, wbREGENERATE_CODE | wbREGENERATE_PROJECT_XRC, error))
        << error;
    const wxString archive = m_folder + wxT("/res.zip");
    wxFFileInputStream in(archive);
    ASSERT_TRUE(in.IsOk());
    wxZipInputStream zip(in);
    std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()};
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->GetName(wxPATH_UNIX), wxT("res/all.xrc"));
    std::string bytes(entry->GetSize(), '\0');
    zip.Read(&bytes[0], bytes.size());
    EXPECT_EQ(bytes, ReadBytes(m_folder + wxT("/res/all.xrc")));
    EXPECT_FALSE(std::unique_ptr<wxZipEntry>(zip.GetNextEntry()));

    // The XRC compiled into C++ holds its loading function.
    const wxString compiled = m_folder + wxT("/xrc_resources.cpp");
    EXPECT_NE(ReadBytes(compiled).find("InitXmlResource"), std::string::npos);

    // An unchanged save leaves both files as they were.
    const FileTime written = ModificationTime(archive);
    const FileTime compiledTime = ModificationTime(compiled);
    WaitPastModificationTime(archive);
    WaitPastModificationTime(compiled);
    EXPECT_TRUE(BuildResourceArchive(m_project, m_data, false));
    EXPECT_TRUE(CompileXRCToSource(m_project, m_data));
    EXPECT_TRUE(ModificationTime(archive) == written);
    EXPECT_TRUE(ModificationTime(compiled) == compiledTime);
    EXPECT_FALSE(wxFileExists(compiled + wxT(".tmp")));
}
}  // namespace
}  // namespace fwtest

namespace fwtest
{
namespace
{
TEST_F(BuildDriverTest, TheMakefileBuildsTheResourceClassAndTheCompiledXRC)
{
    AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
    wbConfigDataTemplate* gcc = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    wxArrayString files;
    ASSERT_TRUE(gcc->GetSourceFileList(m_project, files));
    EXPECT_EQ(files, wxSplit(wxT("main.cpp"), wxT(',')));

    // Once they exist, the resource class and the XRC compiled into C++.
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/app_resources.cpp"), "// resources\n"));
    ASSERT_TRUE(WriteBytes(m_folder + wxT("/all.xrc"), "<resource/>\n"));
    m_data->m_xrcFilename = wxT("all.xrc");
    m_data->m_useGeneratedXrcCpp = true;
    m_data->m_resourceXrcCpp = wxT("xrc_resources");
    files.clear();
    ASSERT_TRUE(gcc->GetSourceFileList(m_project, files));
    EXPECT_EQ(files, wxSplit(wxT("app_resources.cpp,main.cpp,xrc_resources.cpp"), wxT(',')));
}
}  // namespace
}  // namespace fwtest
