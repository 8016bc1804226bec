// The makefiles of the Windows compiler kinds: the MinGW one run by GNU
// make with Debian's cross compilers, and the texts of every kind checked
// against files derived by hand from the makefile rules.
#include "buildfixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "base/ui/messages.h"
#include "model/designdata.h"
#include "model/propertystore.h"
#include "support/logcapture.h"
#include "support/textsupport.h"

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
using fwtest::Utf8;

// A project built in memory whose file name lies in the test's own folder. AddSource and
// AddConfiguration fill it. A test then either runs GenerateAllMakefiles, which works from the
// project, or hands m_configurations to one kind's GenerateMakefile, and reads the written files
// back from m_dir.
class WindowsMakefileTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        m_project = new pmProject(pmGetProjectManager(), true);
        m_project->SetFilename(m_dir.Path() + wxT("/hello.fwp"));
        // The path variables are lent by address, not copied: tests change m_paths after this call
        // and expect the next search or expansion to see the change.
        wbSetBuildPathVariables(&m_paths);
    }
    void TearDown() override
    {
        // The lent pointer has to be withdrawn here, because m_paths is destroyed with the fixture
        // and the global setting would outlive it.
        wbSetBuildPathVariables(nullptr);
        ConfigTest::TearDown();
    }

    // Enters the configuration twice: in the project's tree, where GenerateAllMakefiles looks, and
    // in m_configurations, which tests pass to GenerateMakefile. Clearing the list therefore
    // starts a new set for GenerateMakefile but leaves the older documents in the project. The
    // build mode follows the debug argument and not the title.
    wbConfigDataDocument* AddConfiguration(const wxString& kind, const wxString& title, bool debug = true)
    {
        wbConfigDataDocument* configuration = NewConfiguration(kind, title);
        configuration->SetPropertyValue(wxT("Build mode"), debug ? wxT("Debug") : wxT("Release"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_configurations.push_back(configuration);
        return configuration;
    }
    // Writes the source to disk and registers it in the project under its relative name, so
    // generated rules can speak of "sub/main.cpp" rather than a full path. A failed ASSERT in here
    // leaves this helper, not the test that called it.
    void AddSource(const wxString& name, const std::string& text)
    {
        const wxString path = m_dir.Path() + wxT("/") + name;
        // Makes the parent folder for names such as "sub/main.cpp". With wxPATH_MKDIR_FULL a
        // folder that already exists is no error; a real failure shows up in the write that
        // follows.
        wxFileName::Mkdir(wxPathOnly(path), 0755, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteBytes(path, text));
        auto* document = new pmDocument(name);
        document->SetTypeName(wxT("source-editor-document"));
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
    }
    // Runs from the project's folder because the makefile's paths, such as Debug/twice.o, are
    // relative to it. The folder is quoted, but the arguments go to the shell as they are, so one
    // string can carry several options. Error output is merged into the result for the failure
    // messages.
    fwtest::RunResult Make(const std::string& makefile, const std::string& arguments)
    {
        return fwtest::RunCommand("cd " + fwtest::ShellQuote(Utf8(m_dir.Path())) + " && make -f " + makefile + " " +
                                  arguments + " 2>&1");
    }

    pmProject* m_project = nullptr;
    wbPaths m_paths;
    wbConfigDataDocuments m_configurations;
};
}  // namespace

TEST_F(WindowsMakefileTest, MinGWCrossBuildsAConsoleProgramFromCAndCppSourcesAndAResourceScript)
{
    // Twice is declared extern "C", so the link succeeds only if twice.c is compiled as C. Had the
    // C++ command been used for it, g++ would have given the function a mangled name that main.cpp
    // does not ask for.
    AddSource(wxT("main.cpp"), "#include <cstdio>\nextern \"C\" int Twice(int);\n"
                               "int main() { std::printf(\"%d\\n\", Twice(21)); return 0; }\n");
    AddSource(wxT("twice.c"), "int Twice(int n) { return 2 * n; }\n");
    AddSource(wxT("hello.rc"), "#include <windows.h>\nSTRINGTABLE\nBEGIN\n  1 \"hello\"\nEND\n");
    for (bool debug : {true, false})
    {
        wbConfigDataDocument* configuration =
            AddConfiguration(wxT("MinGW"), debug ? wxT("Debug") : wxT("Release"), debug);
        configuration->SetPropertyValue(wxT("C++ command"), wxT("x86_64-w64-mingw32-g++"));
        configuration->SetPropertyValue(wxT("Linker command"), wxT("x86_64-w64-mingw32-g++"));
        configuration->SetPropertyValue(wxT("C command"), wxT("x86_64-w64-mingw32-gcc"));
        configuration->SetPropertyValue(wxT("Resource compiler"), wxT("x86_64-w64-mingw32-windres"));
        // The program uses no wxWidgets. The kind's own list would name wxWidgets libraries that
        // the cross linker would then have to find, so it is replaced by an empty one.
        configuration->SetPropertyValue(wxT("Libraries"), wxT(""));
        configuration->SetPropertyValue(wxT("GUI mode"), wxT("Console"));
        configuration->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    }
    wxArrayString problems;
    ASSERT_TRUE(GenerateAllMakefiles(m_project, problems)) << Utf8(wxJoin(problems, '\n'));
    const std::string text = ReadBytes(m_dir.File(wxT("makefile.gcc")));
    // An empty text would pass the line-end loop below without testing anything.
    ASSERT_FALSE(text.empty());
    // Every line ends CR LF, the marker lines too.
    size_t lineFeeds = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
        {
            ++lineFeeds;
            // The i > 0 test keeps the index in range when the first byte is a line feed; such a
            // file fails the check. The counter serves to name the faulty line.
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "line " << lineFeeds;
        }
    // rfind from position 0 can match at offset 0 alone, which makes this a "starts with" check.
    EXPECT_EQ(text.rfind("### Begin Formwrighter generated body\r\n#####", 0), 0u);
    // cmd.exe makes the folders and cleans; sh only ignores those lines.
    for (const char* rule : {"$(OBJECTPATH):\r\n\t-if not exist $(OBJECTPATH) mkdir $(OBJECTPATH)\r\n",
                             "clean:\r\n\t-if exist $(OBJECTPATH)\\*.o del $(OBJECTPATH)\\*.o\r\n"
                             "\t-if exist $(OBJECTPATH)\\*.res del $(OBJECTPATH)\\*.res\r\n"
                             "\t-if exist $(OUTPUTPATH)\\$(PROGRAM) del $(OUTPUTPATH)\\$(PROGRAM)\r\n"})
        EXPECT_NE(text.find(rule), std::string::npos) << rule;

    // The makefile's own folder rule is written for cmd.exe and does nothing under sh, so without
    // this step the compilers would have no Debug folder to write their objects to.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("Debug")), 0755));
    // No CONFIG is given, so this builds the default configuration, the first one added: its
    // outputs are the Debug/ paths checked below.
    const fwtest::RunResult build = Make("makefile.gcc", "");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_NE(build.output.find("x86_64-w64-mingw32-gcc -c -o Debug/twice.o"), std::string::npos) << build.output;
    EXPECT_NE(build.output.find("x86_64-w64-mingw32-windres --use-temp-file -ihello.rc -oDebug/hello_rc.o"),
              std::string::npos)
        << build.output;
    // The program is not run, as it is a Windows binary; its headers are read instead. They show a
    // 64-bit PE file, and the console subsystem comes from the "GUI mode" setting "Console".
    const std::string headers =
        fwtest::RunCommand("x86_64-w64-mingw32-objdump -p " + fwtest::ShellQuote(Utf8(m_dir.File(wxT("Debug/hello.exe")))))
            .output;
    EXPECT_NE(headers.find("pei-x86-64"), std::string::npos) << headers;
    EXPECT_NE(headers.find("Magic\t\t\t020b\t(PE32+)"), std::string::npos) << headers;
    EXPECT_NE(headers.find("(Windows CUI)"), std::string::npos) << headers;

    // With -n make prints the commands without running them, so no Release folder is needed, and
    // -B treats all targets as out of date, so none is left out of the output. The configuration
    // is chosen by its lower-case name, while the output folder keeps the capital of the title.
    const std::string release = Make("makefile.gcc", "-n -B CONFIG=release").output;
    EXPECT_NE(release.find("-O2"), std::string::npos) << release;
    EXPECT_EQ(release.find("-ggdb"), std::string::npos) << release;
    EXPECT_NE(release.find("-o Release/hello.exe"), std::string::npos) << release;

    // A second run changes nothing.
    ASSERT_TRUE(GenerateAllMakefiles(m_project, problems));
    // The makefile already exists this time, so the generated part has to replace its earlier
    // self. If it were appended, or its markers doubled, the bytes would differ.
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("makefile.gcc"))), text);
}

// The failure has to come out in two ways: as a false result, and as one entry in the problem list
// that names the makefile.
TEST_F(WindowsMakefileTest, AMakefileThatCannotBeWrittenFailsTheRun)
{
    AddConfiguration(wxT("MinGW"), wxT("Debug"));
    // The makefile's place is taken by a folder.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("makefile.gcc")), 0755));
    // As a batch run: the failure is told, no one is asked to try again.
    wbBatchAnswerer batch;
    wbMessageAnswerer* previous = SetMessageAnswerer(&batch);
    fwtest::LogCapture log;
    wxArrayString problems;
    EXPECT_FALSE(GenerateAllMakefiles(m_project, problems));
    // The former answerer is put back before the assertions, because a failed ASSERT returns at
    // once and would leave the global pointer on the local batch object.
    SetMessageAnswerer(previous);
    // The count is asserted, not just expected, since the next line reads the first entry.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].Contains(wxT("makefile.gcc"))) << problems[0];
    EXPECT_FALSE(log.Contains(wxT("Try again"))) << log.Dump();
}

namespace
{
// Three configurations (the third not enabled), two sources of one name, a
// C source with an upper-case extension including a header from a folder
// with a blank, and a backslash location: every kind's makefile compared
// byte for byte with the file derived by hand from its rules.
class GoldenMakefileTest : public WindowsMakefileTest
{
protected:
    // Fills the project with sources and settings under fixed, made-up values, so that the golden
    // files do not hang on a kind's defaults. The caller chooses the kind; the same input then has
    // to come out in each compiler's own makefile form.
    void MakeProject(const wxString& kind)
    {
        AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
        // The second source shares its base name with the first, so an object name made from the
        // base name alone would be the same for both; the golden files fix the names the writer
        // gives them.
        AddSource(wxT("sub/main.cpp"), "int other() { return 1; }\n");
        AddSource(wxT("util.C"), "#include \"util.h\"\n");
        ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("inc dir")), 0755, wxPATH_MKDIR_FULL));
        // The header lies in "inc dir" and not beside util.C, so it can be found only through the
        // "Include path" setting below, whose blank also tests how a path is quoted.
        ASSERT_TRUE(WriteBytes(m_dir.File(wxT("inc dir/util.h")), "#pragma once\n"));
        AddSource(wxT("hello.rc"), "#include \"wx/msw/wx.rc\"\r\n");
        struct Setup
        {
            const wxChar* title;
            const wxChar* output;
            const wxChar* objects;
            const wxChar* extra;
            const wxChar* executable;
            bool enabled;
        };
        // Each row tries other shapes of the same settings: Debug has output and object folders
        // that differ only in case, Release has both folders empty and a program name without an
        // extension, and Old has an extension other than .exe and is switched off.
        const Setup setups[] = {{wxT("Debug"), wxT("Debug"), wxT("debug"), wxT(""), wxT("hello.exe"), true},
                                {wxT("Release"), wxT(""), wxT(""), wxT("-DX"), wxT("hello"), true},
                                {wxT("Old"), wxT("Old"), wxT("Old"), wxT(""), wxT("app.bin"), false}};
        for (const Setup& setup : setups)
        {
            // The debug argument is left at its default, so all three are debug builds, the one
            // titled Release included. What sets them apart in the makefile comes from the table
            // above.
            wbConfigDataDocument* configuration = AddConfiguration(kind, setup.title);
            const std::pair<const wxChar*, const wxChar*> values[] = {
                {wxT("wxWidgets location"), wxT("C:\\wx\\3.2")},
                {wxT("C++ command"), wxT("cxx")},
                {wxT("Linker command"), wxT("ld")},
                {wxT("C command"), wxT("cc")},
                {wxT("Resource compiler"), wxT("rc")},
                {wxT("Preprocessor flags"), wxT("-DP")},
                {wxT("Extra compile flags"), setup.extra},
                {wxT("Warnings"), wxT("-W")},
                {wxT("Optimizations"), wxT("-O")},
                {wxT("Debug flags"), wxT("-G")},
                {wxT("Linker flags"), wxT("-LF")},
                {wxT("Libraries"), wxT("-lz")},
                {wxT("Include path"), wxT("inc dir")},
                {wxT("Library path"), wxT("lib;lib2")},
                {wxT("Resource path"), wxT("res")},
                {wxT("Compiler include path"), wxT("ci")},
                {wxT("Compiler lib path"), wxT("cl")},
                {wxT("Resource flags"), wxT("-rf")},
                {wxT("Extra dependencies"), wxT("dep")},
                {wxT("Output path"), setup.output},
                {wxT("Objects path"), setup.objects},
                {wxT("Executable name"), setup.executable},
            };
            for (const auto& value : values)
                configuration->SetPropertyValue(value.first, value.second);
            // This setting is given a bool on the property itself, whereas those in the table go
            // in as text.
            configuration->GetProperties().FindProperty(wxT("Enable makefile generation"))->SetValue(setup.enabled);
        }
    }
    // Callers assert that the result is not empty before they compare, so that a golden file
    // without content cannot match an output without content.
    std::string Golden(const char* name)
    {
        return ReadBytes(fwtest::SourceDir() + wxT("/tests/build/golden/") + wxString::FromUTF8(name));
    }
};
}  // namespace

TEST_F(GoldenMakefileTest, EveryKindWritesTheMakefileItsRulesGive)
{
    struct Case
    {
        const wxChar* kind;
        const char* makefile;
        // The files expected on disk, which need not be the path passed in: for DMC++ the path is
        // makefile.dmc, but makefile_debug.dmc and makefile_release.dmc are written.
        std::vector<const char*> files;
    };
    const Case cases[] = {
        {wxT("MinGW"), "makefile.gcc", {"makefile.gcc"}},
        {wxT("BC++"), "makefile.bcc", {"makefile.bcc"}},
        {wxT("Watcom C++"), "makefile.wat", {"makefile.wat"}},
        // One makefile per configuration, named by its identifier; none for
        // the configuration that is not enabled.
        {wxT("DMC++"), "makefile.dmc", {"makefile_debug.dmc", "makefile_release.dmc"}},
        // nmake: "!if", "!elseif", "!else"; the libraries to ignore in one switch.
        {wxT("VC++"), "makefile.vc", {"makefile.vc"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.makefile);
        // The test framework sets the fixture up once per test, but each kind needs a new project,
        // or sources and configurations would pile up from case to case. The calls stay paired:
        // the framework's own TearDown closes the last SetUp made here.
        TearDown();
        SetUp();
        // SetUp replaces the project but does not touch this list, which would still hold the
        // configurations of the previous kind's project.
        m_configurations.clear();
        MakeProject(test.kind);
        // Two names are set, and on the first configuration alone, so the golden file shows both
        // the joined switch and configurations that have none.
        if (wxString(test.kind) == wxT("VC++"))
            m_configurations.front()->SetPropertyValue(wxT("Ignore libraries"), wxT("libc.lib libcd.lib"));
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(test.kind);
        ASSERT_TRUE(kind);
        const wxString path = m_dir.File(wxString::FromUTF8(test.makefile));
        ASSERT_TRUE(kind->GenerateMakefile(m_project, m_configurations, path));
        for (const char* file : test.files)
        {
            ASSERT_FALSE(Golden(file).empty()) << file;
            EXPECT_EQ(ReadBytes(m_dir.File(wxString::FromUTF8(file))), Golden(file)) << file;
        }
        // This check has its weight in the DMC++ case, where the disabled configuration would
        // otherwise get a file of its own.
        EXPECT_FALSE(wxFileExists(m_dir.File(wxT("makefile_old.dmc"))));
        for (const char* file : test.files)
            ASSERT_TRUE(wxRemoveFile(m_dir.File(wxString::FromUTF8(file))));
    }
}

// The batch run (--makefiles) writes the makefile of every group of
// enabled configurations: the VC++ kind's nmake makefile among them, the
// disabled configuration left out.
TEST_F(GoldenMakefileTest, TheBatchRunWritesTheNmakeMakefileOfAVisualCppConfiguration)
{
    MakeProject(wxT("VC++"));
    m_configurations.front()->SetPropertyValue(wxT("Ignore libraries"), wxT("libc.lib libcd.lib"));
    // The batch run is given no path, so each configuration has to name its makefile. All three
    // name the same one, which puts them in one group, and the disabled one must still be missing
    // from the result.
    for (wbConfigDataDocument* configuration : m_configurations)
        configuration->SetPropertyValue(wxT("Project makefile"), wxT("makefile.vc"));
    wxArrayString problems;
    EXPECT_TRUE(GenerateAllMakefiles(m_project, problems)) << Utf8(wxJoin(problems, wxT('\n')));
    EXPECT_TRUE(problems.empty()) << Utf8(wxJoin(problems, wxT('\n')));
    ASSERT_FALSE(Golden("makefile_batch.vc").empty());
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("makefile.vc"))), Golden("makefile_batch.vc"));
}

TEST_F(WindowsMakefileTest, SettingsThatShapeTheMakefileOfEachKind)
{
    AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
    // Watcom's debug build is the unoptimised one.
    wbConfigDataTemplate* watcom = wbConfigDataTemplate::FindTemplate(wxT("Watcom C++"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("Watcom C++"), wxT("Debug"));
    wbConfigDataDocument* release = AddConfiguration(wxT("Watcom C++"), wxT("Release"), false);
    for (wbConfigDataDocument* configuration : {debug, release})
    {
        configuration->SetPropertyValue(wxT("Runtime linking"), wxT("Static"));
        configuration->SetPropertyValue(wxT("Use exceptions"), wxT("No"));
    }
    // The run of three blanks is part of the expected value. The switches for the runtime DLL and
    // for exceptions are empty here, but the blanks around their places stay: "-od", nothing,
    // nothing, "-bm". With both set, the release value below reads "-ot -ox -br -xs -bm".
    EXPECT_EQ(watcom->GetExpandedProperty(debug, wxT("Optimizations"), false), wxT("-od   -bm"));
    EXPECT_EQ(watcom->GetExpandedProperty(release, wxT("Optimizations"), false), wxT("-ot -ox   -bm"));
    release->SetPropertyValue(wxT("Runtime linking"), wxT("Dynamic"));
    release->SetPropertyValue(wxT("Use exceptions"), wxT("Yes"));
    EXPECT_EQ(watcom->GetExpandedProperty(release, wxT("Optimizations"), false), wxT("-ot -ox -br -xs -bm"));

    // Source rules follow the default configuration in the shared
    // makefiles and each configuration's own in Digital Mars's.
    for (const wxChar* kind : {wxT("MinGW"), wxT("BC++"), wxT("Watcom C++"), wxT("DMC++"), wxT("VC++")})
    {
        SCOPED_TRACE(std::string(wxString(kind).utf8_str()));
        // Starts a new set for this kind. The configurations of earlier kinds stay in the project,
        // which does no harm because GenerateMakefile is given the list.
        m_configurations.clear();
        wbConfigDataDocument* first = AddConfiguration(kind, wxT("Debug"));
        wbConfigDataDocument* second = AddConfiguration(kind, wxT("Release"), false);
        wbConfigDataTemplate* template_ = wbConfigDataTemplate::FindTemplate(kind);
        const wxString path = m_dir.File(wxT("makefile.any"));
        const bool dmc = wxString(kind) == wxT("DMC++");
        // Reads the file anew at each call, as it is rewritten in between. For Digital Mars it is
        // the configuration's own file, such as makefile_debug.dmc; for the other kinds both
        // configurations lead to the same shared file.
        auto text = [&](wbConfigDataDocument* configuration) {
            return ReadBytes(dmc ? m_dir.File(wxT("makefile_") + template_->MakeConfigIdentifier(configuration) +
                                              wxT(".dmc"))
                                 : path);
        };
        // Suppressed in the second configuration only, so the shared makefiles, which follow the
        // first, keep their rule for main.cpp, and only Digital Mars's second file loses it. That
        // is why the expected value below is !dmc.
        second->GetProperties().FindProperty(wxT("Suppress source rules"))->SetValue(true);
        ASSERT_TRUE(template_->GenerateMakefile(m_project, m_configurations, path));
        EXPECT_NE(text(first).find("main.cpp\r\n"), std::string::npos);
        EXPECT_EQ(text(second).find("main.cpp\r\n") != std::string::npos, !dmc);
        // Now the default configuration is suppressed too, and the rule has to go from the shared
        // file as well.
        first->GetProperties().FindProperty(wxT("Suppress source rules"))->SetValue(true);
        ASSERT_TRUE(template_->GenerateMakefile(m_project, m_configurations, path));
        EXPECT_EQ(text(first).find("main.cpp\r\n"), std::string::npos);
        // Digital Mars writes per-configuration files, so this path may not exist. Where it does,
        // it is removed so that the next kind does not start from another kind's makefile.
        if (wxFileExists(path))
            wxRemoveFile(path);
    }

    // Two Digital Mars configurations naming one makefile: the second is
    // named, not written over the first.
    m_configurations.clear();
    wbConfigDataTemplate* dmc = wbConfigDataTemplate::FindTemplate(wxT("DMC++"));
    for (const wxChar* title : {wxT("One"), wxT("Two")})
        AddConfiguration(wxT("DMC++"), title)->SetPropertyValue(wxT("Project makefile"), wxT("shared.dmc"));
    fwtest::LogCapture log;
    // The result is false although a makefile is written: the first configuration keeps the shared
    // file, as its lower-case identifier "one" shows, and the log names the second by its title.
    EXPECT_FALSE(dmc->GenerateMakefile(m_project, m_configurations, m_dir.File(wxT("shared.dmc"))));
    EXPECT_NE(ReadBytes(m_dir.File(wxT("shared.dmc"))).find("# Available configuration:\r\n# one\r\n"),
              std::string::npos);
    EXPECT_TRUE(log.Contains(wxT("The configuration Two names the makefile"))) << log.Dump();
}

// Library names are put together from the settings: for 2.8.10, Unicode and debug give "wxmsw" +
// "28" + "u" + "d", so "-lwxmsw28ud" for MinGW and "wxmsw28ud.lib" for the others. Most bundled
// libraries take just the "d", as in wxtiffd, but regex takes both letters. The 2.4.2 names carry
// no version: "wxd.lib".
TEST_F(WindowsMakefileTest, TheWindowsKindsNameTheLibrariesOfTheirBuild)
{
    struct Case
    {
        const wxChar* kind;
        const wxChar* version;
        bool unicode, debug, modular, shared;
        // A leading blank counts. The modular lists begin with one, while the monolithic lists
        // begin with the main library itself.
        const wxChar* starts;
        const wxChar* contains;
    };
    const Case cases[] = {
        // An unset version counts as 2.8.10.
        {wxT("MinGW"), wxT("%WXVERSION%"), true, true, false, false, wxT("-lwxmsw28ud -lwxtiffd -lwxjpegd"),
         wxT("-lwxregexud -lwxexpatd -lkernel32")},
        {wxT("MinGW"), wxT("<Any>"), false, false, true, false, wxT(" -lwxmsw28_xrc"),
         wxT("-lwxmsw28_adv -lwxmsw28_core -lwxbase28 -lwxbase28_net")},
        {wxT("MinGW"), wxT("3.2.2"), true, false, false, false, wxT("-lwxmsw32u "), wxT("-lwxregexu ")},
        {wxT("BC++"), wxT("2.8.10"), true, true, false, false, wxT("wxmsw28ud.lib wxtiffd.lib"),
         wxT("import32.lib cw32mti.lib")},
        {wxT("Watcom C++"), wxT("2.8.10"), false, false, true, false, wxT(" wxmsw28_xrc.lib"), wxT(" wxmsw28_adv.lib")},
        {wxT("DMC++"), wxT("2.8.10"), true, true, false, false, wxT("wxmsw28ud.lib wxtiffd.lib"), wxT("wxregexud.lib")},
        {wxT("DMC++"), wxT("2.4.2"), false, true, false, false, wxT("wxd.lib tiffd.lib"), wxT("regexd.lib")},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(wxString(test.kind).utf8_str()) + " " + std::string(wxString(test.version).utf8_str()));
        wbConfigDataDocument* configuration = AddConfiguration(test.kind, wxT("C"), test.debug);
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxMSW"));
        configuration->SetPropertyValue(wxT("wxWidgets version"), test.version);
        configuration->SetPropertyValue(wxT("Unicode mode"), test.unicode ? wxT("Unicode") : wxT("ANSI"));
        configuration->SetPropertyValue(wxT("Modularity"), test.modular ? wxT("Modular") : wxT("Monolithic"));
        configuration->SetPropertyValue(wxT("Shared mode"), test.shared ? wxT("Shared") : wxT("Static"));
        configuration->SetPropertyValue(wxT("Use XRC"), wxT("Yes"));
        // "Libraries" is never set here, so this is the kind's default, worked out from the
        // settings above. No makefile is written in this test.
        const wxString libraries = wbConfigDataTemplate::FindTemplate(test.kind)->GetExpandedProperty(
            configuration, wxT("Libraries"), false);
        // Only the start and one stretch of the list are compared, so its remaining entries may
        // change without touching this table.
        EXPECT_TRUE(libraries.StartsWith(test.starts)) << libraries;
        EXPECT_TRUE(libraries.Contains(test.contains)) << libraries;
    }
}

// A configuration left on the project's version builds against the version
// the project targets: a MinGW makefile for a 3.2 project links the 3.2
// libraries, and its library build names the toolkit makefile's variables.
TEST_F(WindowsMakefileTest, AMinGWConfigurationForA32TargetNames32Libraries)
{
    AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
    auto* data = new wbDialogModuleClientData;
    data->m_targetWxVersion = wxT("3.2.0");
    wbAttachProjectDesignData(m_project, data);
    m_paths.AddPath(wxT("WXWIN"), wxT("C:/wx"));
    wbConfigDataDocument* configuration = AddConfiguration(wxT("MinGW"), wxT("Debug"));
    configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxMSW"));
    configuration->SetPropertyValue(wxT("Unicode mode"), wxT("Unicode"));
    configuration->SetPropertyValue(wxT("Modularity"), wxT("Monolithic"));
    // The test is about a configuration that still holds the placeholder. If new configurations
    // came with a fixed version, the checks below would say nothing about the project's target.
    ASSERT_EQ(configuration->GetPropertyValue(wxT("wxWidgets version")), wxT("%WXVERSION%"));
    wbConfigDataTemplate* mingw = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
    const wxString path = m_dir.File(wxT("makefile.gcc"));
    ASSERT_TRUE(mingw->GenerateMakefile(m_project, m_configurations, path));
    const std::string makefile = ReadBytes(path);
    // Target 3.2.0 gives "32", Unicode "u" and the default debug build "d". The closing blank
    // rules out a longer name that merely begins this way.
    EXPECT_NE(makefile.find("-lwxmsw32ud "), std::string::npos) << makefile;
    // 2.8 is what an unset version falls back to, so any such name would mean that the project's
    // target was passed over.
    EXPECT_EQ(makefile.find("wxmsw28"), std::string::npos) << makefile;

    const wxString command = mingw->GetExpandedProperty(configuration, wxT("wxWidgets build command"), false);
    // The blanks around each part make sure that a whole variable is matched and not the tail of
    // another one. For USE_STC the value is left open.
    for (const char* part : {" BUILD=debug ", " UNICODE=1 ", " MONOLITHIC=1 ", " USE_XRC=1 ", " USE_GUI=1 ",
                             " USE_STC=", " SHARED=0 "})
        EXPECT_TRUE(command.Contains(wxString::FromUTF8(part))) << part << " in " << Utf8(command);
    EXPECT_FALSE(command.Contains(wxT("USE_ODBC"))) << Utf8(command);
    EXPECT_TRUE(command.EndsWith(wxT(" all"))) << Utf8(command);
    EXPECT_TRUE(mingw->GetExpandedProperty(configuration, wxT("wxWidgets clean command"), false)
                    .EndsWith(wxT(" clean")));
}

TEST_F(WindowsMakefileTest, VisualCppFindsTheFoldersOfItsCompilerRootAndSdkInSearchOrder)
{
    auto* vc = wxDynamicCast(wbConfigDataTemplate::FindTemplate(wxT("VC++")), wbConfigDataTemplateVC);
    ASSERT_TRUE(vc);
    const wxString root = m_dir.File(wxT("VS/root"));
    const wxString sdk = m_dir.File(wxT("SDK"));
    // The application names no tool or SDK version: those parts are empty.
    auto versionless = [](wxString folder) {
        folder.Replace(wxT("%VC++ tools version%"), wxT(""));
        folder.Replace(wxT("%Full Platform SDK version%"), wxT(""));
        return folder;
    };
    // Every folder of each list made empty, below both roots.
    auto make = [&](const wxString& base, const wxArrayString& folders) {
        for (wxString folder : folders)
        {
            folder = versionless(folder);
            folder.Replace(wxT("\\"), wxT("/"));
            ASSERT_TRUE(wxFileName::Mkdir(base + wxT("/") + folder, 0755, wxPATH_MKDIR_FULL)) << Utf8(folder);
        }
    };
    for (const wxString& base : {root, sdk})
    {
        make(base, vc->GetBinFolders());
        make(base, vc->GetIncludeFolders());
        make(base, vc->GetLibFolders());
    }
    m_paths.SetPath(wxT("MSVC100DIR"), root);
    // A decoy: this folder is never made, and the compiler location checked below has to come from
    // the variable for version 10 instead.
    m_paths.SetPath(wxT("MSVCDIR"), m_dir.File(wxT("elsewhere")));
    wbConfigDataDocument* configuration = AddConfiguration(wxT("VC++"), wxT("Debug"));
    configuration->SetPropertyValue(wxT("Compiler version"), wxT(""));
    // No version anywhere counts as 10, whose root variable is set.
    EXPECT_EQ(vc->GetExpandedProperty(configuration, wxT("Compiler location")), root);

    // Each folder once: "include\\" without an SDK version is "include".
    auto expected = [&](const wxChar* placeholder, const wxArrayString& folders, const wxChar* separator) {
        wxString list;
        for (const wxString& listed : folders)
        {
            const wxString folder = versionless(listed);
            if (!folder.EndsWith(wxT("\\")))
                list += (list.empty() ? wxT("") : separator) + wxString(placeholder) + wxT("\\") + folder;
        }
        return list;
    };
    // Pins the entry that the skipping rule in expected is there for, so a reordered folder list
    // is reported here and not as a puzzling mismatch further down.
    ASSERT_EQ(vc->GetIncludeFolders()[7], wxT("include\\%Full Platform SDK version%"));
    // Without the SDK: the compiler's folders only, each once, in order.
    EXPECT_EQ(vc->FindCompilerBinFolders(configuration),
              expected(wxT("%Compiler location%"), vc->GetBinFolders(), wxT(";")));
    EXPECT_EQ(vc->FindCompilerIncludeFolders(configuration),
              expected(wxT("%Compiler location%"), vc->GetIncludeFolders(), wxT(",")));
    EXPECT_EQ(vc->FindCompilerLibFolders(configuration),
              expected(wxT("%Compiler location%"), vc->GetLibFolders(), wxT(",")));
    // With it: the SDK's headers and libraries come first, its programs
    // after the compiler's.
    m_paths.SetPath(wxT("PLATFORMSDK"), sdk);
    EXPECT_EQ(vc->FindCompilerBinFolders(configuration),
              expected(wxT("%Compiler location%"), vc->GetBinFolders(), wxT(";")) + wxT(";") +
                  expected(wxT("%PLATFORMSDK%"), vc->GetBinFolders(), wxT(";")));
    EXPECT_EQ(vc->FindCompilerIncludeFolders(configuration),
              expected(wxT("%PLATFORMSDK%"), vc->GetIncludeFolders(), wxT(",")) + wxT(",") +
                  expected(wxT("%Compiler location%"), vc->GetIncludeFolders(), wxT(",")));
    // A 64-bit build takes the 64-bit tools beside the plain folder, and
    // "amd64" before "x86_amd64".
    ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/vc/bin/amd64"), 0755));
    // Both 64-bit folders now exist, so leaving x86_amd64 out of the result is a choice between
    // them and not the lack of a folder.
    ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/vc/bin/x86_amd64"), 0755));
    configuration->SetPropertyValue(wxT("Processor type"), wxT("x86_64 (64-bit)"));
    const wxString bin = vc->FindCompilerBinFolders(configuration);
    EXPECT_TRUE(bin.Contains(wxT(";%Compiler location%\\vc\\bin\\amd64;%Compiler location%\\vc\\bin;"))) << bin;
    EXPECT_FALSE(bin.Contains(wxT("x86_amd64"))) << bin;
    // "%AUTO%" in the setting is the search, expanded.
    m_paths.RemovePath(wxT("PLATFORMSDK"));
    // Here the placeholders are replaced by the real root. The SDK had to be removed first, since
    // its headers would otherwise lead the list.
    EXPECT_TRUE(vc->GetExpandedProperty(configuration, wxT("Compiler include path"))
                    .StartsWith(root + wxT("\\vc98\\include,") + root + wxT("\\vc7\\include,")));
}

TEST_F(WindowsMakefileTest, VisualCppDefaultsFollowTheBuild)
{
    wbConfigDataTemplate* vc = wbConfigDataTemplate::FindTemplate(wxT("VC++"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("VC++"), wxT("Debug"));
    wbConfigDataDocument* release = AddConfiguration(wxT("VC++"), wxT("Release"), false);
    for (wbConfigDataDocument* configuration : {debug, release})
    {
        configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxMSW"));
        configuration->SetPropertyValue(wxT("Unicode mode"), wxT("Unicode"));
        configuration->SetPropertyValue(wxT("Modularity"), wxT("Monolithic"));
        configuration->SetPropertyValue(wxT("Shared mode"), wxT("Static"));
        configuration->SetPropertyValue(wxT("GUI mode"), wxT("Console"));
        configuration->SetPropertyValue(wxT("Runtime linking"), wxT("Static"));
        configuration->SetPropertyValue(wxT("Use exceptions"), wxT("No"));
    }
    // Shortens the checks below: a setting that no line here has assigned yields the kind's
    // default for that configuration's build.
    auto value = [vc](wbConfigDataDocument* configuration, const wxChar* name) {
        return vc->GetExpandedProperty(configuration, name, false);
    };
    // __WXDEBUG__ and _DEBUG come from the debug build and are missing from the release value
    // below; _UNICODE comes from the Unicode mode and stands in both.
    EXPECT_EQ(Utf8(value(debug, wxT("Preprocessor flags"))),
              "/DNOPCH /DWIN32 /D__WXMSW__ /D_WINDOWS /D__WXDEBUG__ /D_DEBUG /D_UNICODE");
    // Only Visual C++ 2005 is told not to warn about the C library.
    wbConfigDataTemplate* project = wbConfigDataTemplate::FindTemplate(wxT("VC++ Project"));
    wbConfigDataDocument* eight = AddConfiguration(wxT("VC++ Project"), wxT("Debug"));
    eight->SetPropertyValue(wxT("Compiler version"), wxT("8"));
    EXPECT_TRUE(project->GetExpandedProperty(eight, wxT("Preprocessor flags"), false)
                    .EndsWith(wxT(" /D_CRT_SECURE_NO_DEPRECATE")));
    EXPECT_EQ(value(release, wxT("Preprocessor flags")), wxT("/DNOPCH /DWIN32 /D__WXMSW__ /D_WINDOWS /D_UNICODE"));
    // The blank at the end is where the exceptions switch goes. It is empty while exceptions are
    // off; the release configuration, with them turned on, gets /EHsc in that place.
    EXPECT_EQ(value(debug, wxT("Optimizations")), wxT("/MTd /Od /GR "));
    release->SetPropertyValue(wxT("Use exceptions"), wxT("Yes"));
    EXPECT_EQ(value(release, wxT("Optimizations")), wxT("/MT /O2 /GR /EHsc"));
    EXPECT_EQ(value(debug, wxT("Linker flags")), wxT("/nologo /SUBSYSTEM:CONSOLE /machine:i386 /DEBUG"));
    EXPECT_EQ(value(debug, wxT("Debug flags")), wxT("/Zi"));
    EXPECT_EQ(value(release, wxT("Debug flags")), wxT(""));
    EXPECT_EQ(value(debug, wxT("Warnings")), wxT("/W4"));
    // Three values are joined and compared at once: "cl.exe", "link.exe" and "rc.exe".
    EXPECT_EQ(value(debug, wxT("C++ command")) + value(debug, wxT("Linker command")) + value(debug, wxT("Resource compiler")),
              wxT("cl.exelink.exerc.exe"));
    EXPECT_EQ(value(debug, wxT("Make command")), wxT("nmake /nologo"));
    EXPECT_EQ(value(debug, wxT("Ignore libraries")), wxT(""));
    EXPECT_TRUE(value(debug, wxT("Libraries")).StartsWith(wxT("wxmsw28ud.lib wxtiffd.lib"))) << value(debug, wxT("Libraries"));
    EXPECT_TRUE(value(debug, wxT("Libraries")).Contains(wxT("wxregexud.lib wxexpatd.lib kernel32.lib")));
}
