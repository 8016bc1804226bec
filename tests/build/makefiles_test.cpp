// Configuration values expanded, the GNU makefile of the GCC kinds run
// through real make and g++, and the commands that build, clean and run.
#include "buildfixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "model/designdata.h"
#include "model/propertystore.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/filesupport.h"

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
using fwtest::Utf8;

// make run in the folder; its output and exit code.
fwtest::RunResult Make(const wxString& folder, const std::string& arguments)
{
    // Standard error is folded into the output, so what make complains about shows up in the text
    // a failing test prints. The folder is quoted because it may hold blanks; the arguments are
    // pasted in bare, so one string can carry several, such as "-pn CONFIG=debug help".
    return fwtest::RunCommand("cd " + fwtest::ShellQuote(Utf8(folder)) + " && make -f Makefile " +
                              arguments + " 2>&1");
}

// The value make gives a variable in `make -pn` output; empty when unset.
std::string MadeValue(const std::string& output, const std::string& name)
{
    // The first matching line wins. Make prints a deferred variable as "NAME = value" and an
    // immediate one as "NAME := value", so both spellings are tried, and the name must start the
    // line. The text of a deferred variable comes back unexpanded. A variable set to nothing and
    // one never set both give an empty string.
    for (const wxString& line : wxStringTokenize(wxString::FromUTF8(output), wxT("\n")))
        for (const char* op : {" = ", " := "})
            if (line.StartsWith(wxString::FromUTF8(name + op)))
                return Utf8(line.Mid(name.size() + strlen(op)));
    return std::string();
}

// The shared setting of these tests: a project named hello.fwp in a temporary folder, the GCC
// kind, and a table of path variables the kinds read while expanding. Tests add sources and
// configurations through the helpers below and then either question the kind directly or call
// Generate and read the Makefile it wrote.
class MakefileTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so its temporary folder exists
        // for as long as the project and the path variables are in use.
        ConfigTest::SetUp();
        m_project = new pmProject(pmGetProjectManager(), true);
        // With no title set, the project's name comes from this file name: %PROJECT% gives
        // "hello". The path also fixes the data folder that relative names and %PROJECTDIR% refer
        // to.
        m_project->SetFilename(m_dir.Path() + wxT("/hello.fwp"));
        m_gcc = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
        // The table is registered by address and not copied: paths a test adds later are seen by
        // the next expansion.
        wbSetBuildPathVariables(&m_paths);
    }
    void TearDown() override
    {
        // The table is a member of this fixture, so the global pointer to it must be dropped
        // before the fixture is destroyed.
        wbSetBuildPathVariables(nullptr);
        ConfigTest::TearDown();
    }

    // A configuration of the project on the installed toolkit.
    wbConfigDataDocument* AddConfiguration(const wxString& title, bool debug = true,
                                           const wxString& kind = wxT("GCC"))
    {
        wbConfigDataDocument* configuration = NewConfiguration(kind, title);
        // These three values are the starting point of each test. Everything else keeps what
        // NewConfiguration gives it until a test overrides it, so a test that depends on another
        // setting has to set it itself.
        configuration->SetPropertyValue(wxT("Build mode"), debug ? wxT("Debug") : wxT("Release"));
        configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
        configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
        // The configuration is hung into the project's tree as well as into m_configurations. The
        // two are separate: clearing the list leaves the tree as it was.
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_configurations.push_back(configuration);
        return configuration;
    }
    // A user's source file listed by the project.
    void AddSource(const wxString& name, const std::string& text)
    {
        // A failed ASSERT in a helper leaves only the helper, so the test would carry on without
        // the document. The name may contain a subfolder, as in "src/main.cpp", but that folder
        // has to exist beforehand.
        ASSERT_TRUE(WriteBytes(m_dir.Path() + wxT("/") + name, text));
        // The project's tree owns it.
        auto* document = new pmDocument(name);
        document->SetTypeName(wxT("source-editor-document"));
        // The name stays relative to the project's folder, and that is how the generated rules
        // spell it, for example "other/main.cpp".
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
    }
    wxString Makefile() const { return m_dir.Path() + wxT("/Makefile"); }
    // Each call writes to the same path, so a second call in a test meets the file left by the
    // first one. That is what the tests of unchanged, edited and damaged files rely on.
    bool Generate() { return m_gcc->GenerateMakefile(m_project, m_configurations, Makefile()); }

    pmProject* m_project = nullptr;
    wbConfigDataTemplate* m_gcc = nullptr;
    wbPaths m_paths;
    // The order matters to the makefile: the first entry becomes the default of CONFIG, and with
    // two or more entries the last one is written as the closing "else" block.
    wbConfigDataDocuments m_configurations;
};

// The program compiles only if greeting.h is found through the include path, and links only if
// greeting.cpp is built too. The colour passes through wxColour, so the "#102030" it prints also
// proves that the toolkit's libraries were linked and loaded.
const char kMain[] =
    "#include <wx/colour.h>\n#include <wx/init.h>\n#include \"greeting.h\"\n#include <cstdio>\n"
    "int main(int argc, char** argv)\n{\n    wxInitializer init(argc, argv);\n"
    "    std::printf(\"%s %s\\n\", Greeting(), (const char*)wxColour(\"#102030\").GetAsString(wxC2S_HTML_SYNTAX).utf8_str());\n"
    "    return 0;\n}\n";
}  // namespace

// Expansion knows two kinds of names: %NAME% for facts, properties and variables, and $(NAME) for
// path variables, which are replaced only when all levels are asked for and otherwise left for
// make to resolve.
TEST_F(MakefileTest, ValuesExpandTheirPlaceholdersAndKindDefaults)
{
    m_paths.AddPath(wxT("WXWIN"), wxT("/opt/wx"));
    m_paths.AddPath(wxT("USERINC"), wxT("/home/u/inc"));
    // LOOP contains its own name. Expanding it could never finish, so the reference is expected to
    // stay as written.
    m_paths.AddPath(wxT("LOOP"), wxT("a$(LOOP)"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("GCC Debug"));
    debug->SetPropertyValue(wxT("CFG"), wxT("x64"));
    const wxString folder = m_project->GetDataFolder();
    // In the row with %CFG%, "x64" comes from the property set above, and the default output path
    // is the title without its blank followed by the same value: "GCC Debug" and "x64" give
    // "GCCDebugx64". A name that nothing defines stays in the text with its percent signs.
    const struct
    {
        const char* text;
        bool allLevels;
        wxString expected;
    } cases[] = {
        {"%PROJECT%-%EXECUTABLE%", false, wxT("hello-hello.exe")},
        {"%PROJECTDIR%/src", false, folder + wxT("/src")},
        {"%project%", false, wxT("%project%")},              // case counts
        {"$(WXWIN)/include", false, wxT("$(WXWIN)/include")},
        {"$(WXWIN)/include", true, wxT("/opt/wx/include")},
        {"%USERINC%,$(USERINC)/x", true, wxT("/home/u/inc,/home/u/inc/x")},
        {"$(CC) $(LOOP)", true, wxT("$(CC) $(LOOP)")},      // no variable; names itself
        {"%CFG%/%Output path%", false, wxT("x64/GCCDebugx64")},
        {"%nothing%", false, wxT("%nothing%")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_gcc->ExpandVariables(debug, wxString::FromUTF8(c.text), c.allLevels), c.expected)
            << c.text;

    // %AUTO% stands for the kind's own default of the property being read and is replaced in
    // place, so text around it is kept: "%AUTO% -j2" becomes "make -j2". A property without such a
    // default yields an empty string.
    const struct
    {
        const char* name;
        const char* raw;
        const char* expected;
    } settings[] = {
        {"Make command", "%AUTO% -j2", "make -j2"},
        {"Program arguments", "%AUTO%", ""},   // no kind knows it
        {"Output path", "%AUTO%", "GCCDebugx64"},
        {"Include path", "%AUTO%", "$(shell wx-config --cxxflags)"},
        {"Optimizations", "%AUTO%", "-O0"},
        {"Debug flags", "%AUTO%", "-ggdb"},
        {"C command", "%AUTO%", "gcc"},
        {"Project makefile", "%AUTO%", "Makefile"},
    };
    for (const auto& s : settings)
    {
        // The raw values stay on the configuration after their row, so later rows run with the
        // earlier ones still set.
        debug->SetPropertyValue(s.name, s.raw);
        EXPECT_EQ(m_gcc->GetExpandedProperty(debug, s.name, false), s.expected) << s.name;
    }
    // A user path variable inside "Include path".
    debug->SetPropertyValue(wxT("Include path"), wxT("%USERINC%;$(USERINC)/more"));
    // With all levels on, both spellings of the variable are resolved, and the semicolon between
    // the two folders is left alone.
    EXPECT_EQ(m_gcc->GetExpandedProperty(debug, wxT("Include path"), true), wxT("/home/u/inc;/home/u/inc/more"));

    // A value that names itself ends, and says so once.
    fwtest::LogCapture log;
    // Each pass turns "%Include path%" into "x%Include path%" again, which puts one more x in
    // front. At least four of them show that several passes ran, and getting a result at all shows
    // that their number is bounded.
    debug->SetPropertyValue(wxT("Include path"), wxT("x%Include path%"));
    EXPECT_TRUE(m_gcc->GetExpandedProperty(debug, wxT("Include path")).StartsWith(wxT("xxxx")));
    m_gcc->GetExpandedProperty(debug, wxT("Include path"));
    // The second expansion hits the same loop, so a message per expansion would make two here. The
    // capture starts just before the loop is set up and therefore counts nothing from the checks
    // above.
    EXPECT_LE(log.Messages().size(), 1u) << log.Dump();

    // An unset version is the running toolkit's on an installed toolkit.
    EXPECT_TRUE(m_gcc->IsWxReleaseAtLeast(debug, wxMAJOR_VERSION, wxMINOR_VERSION, 0));
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    // With a toolkit that is not the installed one and no version given, there is nothing to
    // compare, and the answer is no even for an old release.
    EXPECT_FALSE(m_gcc->IsWxReleaseAtLeast(debug, 2, 9, 1));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("3.0.0"));
    EXPECT_TRUE(m_gcc->IsWxReleaseAtLeast(debug, 2, 9, 1));
    // A missing third number counts as zero: "2.9" is 2.9.0 and so falls below 2.9.1.
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("2.9"));
    EXPECT_FALSE(m_gcc->IsWxReleaseAtLeast(debug, 2, 9, 1));
}

// The project's facts, the version it targets, the application's folder
// and the global defaults are filled in wherever a value names them; values
// that name each other stop after a bounded number of passes.
TEST_F(MakefileTest, ProjectFactsTheTargetVersionAndGlobalDefaultsExpand)
{
    // The manager gets a settings file in the temporary folder, because this test later writes a
    // default version into the configuration.
    m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
    // The two arrays are parallel: the name and the value at the same index belong together. The
    // callback is registered globally, which is why the test hands back nullptr at its end.
    wbSetBuildGlobalDefaults([](wxArrayString& names, wxArrayString& values) {
        names.Add(wxT("VC++ version"));
        values.Add(wxT("17"));
        names.Add(wxT("Copy images"));
        values.Add(wxT("1"));
    });
    // A title takes precedence over the file name, so %PROJECT% is now "Greeter" rather than
    // "hello", and the default program name follows it.
    m_project->SetTitle(wxT("Greeter"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("GCC Debug"));

    // Without the designer's data the version stays for the kinds to settle.
    EXPECT_EQ(m_gcc->ExpandVariables(debug, wxT("%WXVERSION%"), false), wxT("%WXVERSION%"));
    auto* data = new wbDialogModuleClientData;
    data->m_targetWxVersion = wxT("3.2.0");
    // The project refers to this very object from here on: changing the version through the
    // pointer further down shows in the next expansion without attaching it again.
    wbAttachProjectDesignData(m_project, data);

    // A name from the global defaults may contain blanks and plus signs, since everything between
    // the percent signs counts as the name. Its case counts as well, so "%VC++ VERSION%" finds
    // nothing and is left standing.
    const struct
    {
        const char* text;
        wxString expected;
    } cases[] = {
        {"%PROJECT%.%EXECUTABLE%", wxT("Greeter.Greeter.exe")},
        {"wx%WXVERSION%", wxT("wx3.2.0")},
        {"%FORMWRIGHTERDIR%/bin", m_manager->GetAppDirectory() + wxT("/bin")},
        {"vc%VC++ version% %Copy images%", wxT("vc17 1")},
        {"%VC++ VERSION%", wxT("%VC++ VERSION%")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_gcc->ExpandVariables(debug, wxString::FromUTF8(c.text), false), c.expected) << c.text;

    // "<Any>" takes the designer's default version when one is set.
    data->m_targetWxVersion = wxT("<Any>");
    EXPECT_EQ(m_gcc->ExpandVariables(debug, wxT("%WXVERSION%"), false), wxT("<Any>"));
    ASSERT_TRUE(m_manager->WriteConfigString(wxT("General/DefaultFrameworkVersion"), wxT("3.0.5")));
    EXPECT_EQ(m_gcc->ExpandVariables(debug, wxT("%WXVERSION%"), false), wxT("3.0.5"));
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    // The number is built from major and minor only: 3.0.5 gives 30. The configuration has no
    // version set by the test, so it arrives here through "<Any>" and the default just written.
    EXPECT_EQ(m_gcc->GetWxVersionNumber(debug), 30);

    // Two variables naming each other: the expansion ends with what it has.
    m_paths.AddPath(wxT("PING"), wxT("%PONG%"));
    m_paths.AddPath(wxT("PONG"), wxT("%PING%"));
    fwtest::LogCapture log;
    const wxString looped = m_gcc->ExpandVariables(debug, wxT("<%PING%>"), true);
    // Each pass swaps one name for the other, so the text left at the end depends on whether the
    // number of passes is odd or even. Both are accepted, which keeps the test independent of the
    // exact limit.
    EXPECT_TRUE(looped == wxT("<%PING%>") || looped == wxT("<%PONG%>")) << looped;
    wbSetBuildGlobalDefaults(nullptr);
}

// The helpers the build file writers share: the resource script and the
// headers of the project, the default script made when none is there, one
// library's switch and the system libraries of the components.
TEST_F(MakefileTest, TheWritersHelpersFindTheScriptHeadersAndLibraries)
{
    AddSource(wxT("main.cpp"), "int main() { return 0; }\n");
    AddSource(wxT("greeting.h"), "const char* Greeting();\n");
    // A project without a resource script gives a null pointer, which callers must be ready for.
    // The same call finds the script once app.rc is listed.
    EXPECT_EQ(m_gcc->FindRCDocument(m_project, nullptr), nullptr);
    AddSource(wxT("app.rc"), "#include \"wx/msw/wx.rc\"\r\n");
    pmDocument* script = m_gcc->FindRCDocument(m_project, nullptr);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetFilename(), wxT("app.rc"));
    wxArrayString headers;
    ASSERT_TRUE(m_gcc->GetHeaderFileList(m_project, headers));
    // Of the three listed files, main.cpp, greeting.h and app.rc, only the header may come back.
    EXPECT_EQ(wxJoin(headers, wxT(' ')), wxT("greeting.h"));

    // The default script is made once, with the toolkit's include line.
    const wxString made = m_gcc->GetDefaultRCFilename(m_project, m_project->GetFilename(), wxString());
    EXPECT_EQ(made, m_dir.Path() + wxT("/hello.rc"));
    EXPECT_EQ(ReadBytes(made), "#include \"wx/msw/wx.rc\"\r\n");
    // Replacing the content with a mark makes an overwrite visible: if the second call wrote the
    // file again, the user's line would be gone.
    ASSERT_TRUE(WriteBytes(made, "// mine\n"));
    EXPECT_EQ(m_gcc->GetDefaultRCFilename(m_project, m_project->GetFilename(), made), made);
    EXPECT_EQ(ReadBytes(made), "// mine\n");
    EXPECT_EQ(m_gcc->GetExtraText(), wxString());

    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"));
    EXPECT_TRUE(m_gcc->InitialiseConfiguration(debug, 1));
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    debug->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+2"));
    debug->SetPropertyValue(wxT("Unicode mode"), wxT("Unicode"));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("2.9.4"));
    auto* gcc = wxDynamicCast(m_gcc, wbConfigDataTemplateGCC);
    ASSERT_TRUE(gcc);
    // The switch is put together from toolkit, build letters, library and version: "gtk2", "u" for
    // Unicode, "stc" and "2.9". This is a debug configuration, yet 2.9.4 has no "d" on GTK, while
    // 2.8.12 below gives "gtk2ud". The trailing blank lets switches be strung together.
    EXPECT_EQ(gcc->GetWxLibrarySwitch(wxT("stc"), debug), wxT("-lwx_gtk2u_stc-2.9 "));
    debug->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.12"));
    EXPECT_EQ(gcc->GetWxLibrarySwitch(wxT("aui"), debug), wxT("-lwx_gtk2ud_aui-2.8 "));

    // The flag selects the linker's spelling, "opengl32.lib" or "-lopengl32". ODBC is switched on
    // for all three rows but drops out for 3.0.0; "<Any>" does not count as a version that lacks
    // it.
    const struct
    {
        const char* version;
        bool gnu;
        const char* expected;
    } systems[] = {{"<Any>", false, "x odbc32.lib opengl32.lib"},
                   {"3.0.0", false, "x opengl32.lib"},
                   {"2.8.12", true, "x -lodbc32 -lopengl32"}};
    debug->SetPropertyValue(wxT("Use ODBC"), wxT("Yes"));
    debug->SetPropertyValue(wxT("Use OpenGL"), wxT("Yes"));
    for (const auto& each : systems)
    {
        debug->SetPropertyValue(wxT("wxWidgets version"), wxString::FromUTF8(each.version));
        // The libraries are appended to what the string already holds, each with a blank in front,
        // so the leading x must survive.
        wxString libraries = wxT("x");
        m_gcc->GetComponentLibraries(debug, libraries, each.gnu);
        EXPECT_EQ(libraries, wxString::FromUTF8(each.expected)) << each.version;
    }
    // Semicolon and comma both separate entries, and the empty entry between the two semicolons is
    // dropped. The suffix goes inside the quotes of each entry.
    EXPECT_EQ(wbConfigDataTemplate::FormatPathListWithSuffix(wxT("a;;b,c"), wxT("\\")),
              wxT("\"a\\\" \"b\\\" \"c\\\""));
    EXPECT_EQ(m_gcc->ExpandValue(debug, wxT("%PROJECT%"), false), wxT("hello"));
}

// The component list has the writer's fixed order, not the order in which the properties are set:
// wxSTC is switched on before wxHTML here but comes after it in the result. OpenGL is no entry of
// that list and gets a wx-config switch of its own.
TEST_F(MakefileTest, LibrariesNameTheSelectedComponents)
{
    wbConfigDataDocument* configuration = AddConfiguration(wxT("Debug"));
    for (const char* name : {"Use XRC", "Use wxAUI", "Use wxSTC", "Use wxPropertyGrid", "Use wxRibbonControl",
                             "Use wxRichTextCtrl", "Use wxHTML", "Use OpenGL"})
        configuration->SetPropertyValue(name, wxT("Yes"));
    configuration->SetPropertyValue(wxT("Use wxMediaCtrl"), wxT("yes"));   // lower case is off
    EXPECT_EQ(m_gcc->GetExpandedProperty(configuration, wxT("Libraries"), false),
              wxT("$(shell wx-config --libs std,xrc,richtext,aui,html,stc,propgrid,ribbon --gl_libs --cxxflags)"));
    // The properties still say Yes, but a component that the chosen version does not offer is
    // filtered out. For 2.6.0 only XRC and HTML are left of the seven.
    configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("2.6.0"));
    EXPECT_EQ(wxJoin(m_gcc->GetComponentLibraryNames(configuration), wxT(',')), wxT("xrc,html"));
}

// Without wx-config the kind names the library's configuration headers,
// include folders and link switches itself, from the configuration's
// toolkit, version and build options.
TEST_F(MakefileTest, WithoutWxConfigTheFoldersAndLibrariesFollowTheBuild)
{
    auto* gcc = wxDynamicCast(m_gcc, wbConfigDataTemplateGCC);
    ASSERT_NE(gcc, nullptr);
    const wxString msw = wxT("$(WXWIN)/GCCBuildReleaseMSWUnicode");
    // All wxMSW rows end with these system libraries, and the GTK and Mac rows have none of them.
    const wxString system = wxT("-lkernel32 -luser32 -lgdi32 -lcomdlg32 -lwinspool -lwinmm -lshell32 -lcomctl32 "
                                "-lole32 -loleaut32 -luuid -lrpcrt4 -ladvapi32 -lwsock32");
    // The last row shows how a folder name is assembled: "osx_cocoa", "-univ" for a universal
    // build, "-ansi", "-static" and "-3.0". The 2.4.2 row uses an older pattern, with the letters
    // attached directly as in "mswud-2.4" and the full version inside the library name,
    // "wxmsw242ud".
    const struct
    {
        const char* toolkit;
        const char* version;
        const char* build;      // "Build mode"
        const char* unicode;    // "Unicode mode"
        const char* shared;     // "Shared mode"
        const char* modularity;
        const char* universal;  // "Universal mode"
        wxString includeFolder;  // after the build folder
        wxString libraries;
    } cases[] = {
        {"wxMSW", "2.8.12", "Release", "Unicode", "Static", "Monolithic", "Normal",
         wxT("/lib/wx/include/msw-unicode-release-static-2.8"),
         wxT("-lwx_mswu-2.8 -lwxtiff-2.8 -lwxjpeg-2.8 -lwxpng-2.8 -lwxzlib-2.8 -lwxregexu-2.8 -lwxexpat-2.8 ") + system},
        {"wxMSW", "2.8.12", "Debug", "Unicode", "Static", "Monolithic", "Normal",
         wxT("/lib/wx/include/msw-unicode-debug-static-2.8"),
         wxT("-lwx_mswud-2.8 -lwxtiffd-2.8 -lwxjpegd-2.8 -lwxpngd-2.8 -lwxzlibd-2.8 -lwxregexud-2.8 -lwxexpatd-2.8 ") +
             system},
        // From 2.9.1 the folder has no debug part; the Windows libraries
        // still carry "d".
        {"wxMSW", "2.9.4", "Debug", "Unicode", "Shared", "Modular", "Normal", wxT("/lib/wx/include/msw-unicode-2.9"),
         wxT(" -lwx_mswud_xrc-2.9.dll -lwx_mswud_adv-2.9.dll -lwx_mswud_core-2.9.dll -lwx_baseud-2.9.dll "
             "-lwx_baseud_net-2.9.dll -lwx_baseud_xml-2.9.dll -lwxtiffd-2.9 -lwxjpegd-2.9 -lwxpngd-2.9 -lwxzlibd-2.9 "
             "-lwxregexud-2.9 -lwxexpatd-2.9 ") + system},
        {"wxMSW", "2.4.2", "Debug", "Unicode", "Static", "Monolithic", "Normal", wxT("/lib/wx/include/mswud-2.4"),
         wxT("-lwxmsw242ud ") + system},
        // A configure build elsewhere: no Windows libraries, no "d" from
        // 2.9.1, the bundled libraries only when static.
        {"wxGTK+3", "3.2.0", "Debug", "Unicode", "Shared", "Modular", "Normal", wxT("/lib/wx/include/gtk3-unicode-3.2"),
         wxT(" -lwx_gtk3u_xrc-3.2 -lwx_gtk3u_adv-3.2 -lwx_gtk3u_core-3.2 -lwx_baseu-3.2 -lwx_baseu_net-3.2 "
             "-lwx_baseu_xml-3.2")},
        {"wxOSX/Cocoa", "3.0.2", "Release", "ANSI", "Static", "Monolithic", "Universal",
         wxT("/lib/wx/include/osx_cocoa-univ-ansi-static-3.0"),
         wxT("-lwx_osx_cocoa-3.0 -lwxtiff-3.0 -lwxjpeg-3.0 -lwxpng-3.0 -lwxzlib-3.0 -lwxregex-3.0 -lwxexpat-3.0")},
    };
    // The variable has a value, but the expansions below ask for one level only, so the expected
    // texts keep $(WXWIN) for make to resolve.
    m_paths.AddPath(wxT("WXWIN"), wxT("/opt/wx"));
    wbConfigDataDocument* configuration = AddConfiguration(wxT("C"));
    // Both must be off to reach the code under test. The installed toolkit would supply its own
    // folders, and wx-config would supply the switches.
    configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    configuration->SetPropertyValue(wxT("Use wx-config"), wxT("No"));
    // Everything is switched off first so that XRC is the only component. It shows as a library of
    // its own only in the modular rows; the monolithic ones name the single combined library
    // instead.
    for (const char* component : {"Use XRC", "Use wxAUI", "Use wxHTML", "Use wxSTC", "Use wxRichTextCtrl",
                                  "Use wxPropertyGrid", "Use wxRibbonControl", "Use wxMediaCtrl", "Use OpenGL"})
        configuration->SetPropertyValue(component, wxT("No"));
    configuration->SetPropertyValue(wxT("Use XRC"), wxT("Yes"));
    // One configuration serves every row. Each pass sets all seven options, so nothing of the
    // previous row can leak into the next; a new option in the table has to be set here too.
    for (const auto& c : cases)
    {
        configuration->SetPropertyValue(wxT("Toolkit"), c.toolkit);
        configuration->SetPropertyValue(wxT("wxWidgets version"), c.version);
        configuration->SetPropertyValue(wxT("Build mode"), c.build);
        configuration->SetPropertyValue(wxT("Unicode mode"), c.unicode);
        configuration->SetPropertyValue(wxT("Shared mode"), c.shared);
        configuration->SetPropertyValue(wxT("Modularity"), c.modularity);
        configuration->SetPropertyValue(wxT("Universal mode"), c.universal);
        // The build folder is taken from the kind itself and used as the prefix of the expected
        // values, so the loop checks what is added to it. Its own spelling is checked once after
        // the loop.
        const wxString build = gcc->GetExpandedProperty(configuration, wxT("wxWidgets build path"), false);
        EXPECT_EQ(gcc->GetBuildIncludeFolder(configuration), build + c.includeFolder) << c.toolkit << c.version;
        EXPECT_EQ(gcc->GetExpandedProperty(configuration, wxT("Include path"), false),
                  wxT("$(WXWIN)/include,$(WXWIN)/contrib/include,") + build + c.includeFolder);
        EXPECT_EQ(gcc->GetExpandedProperty(configuration, wxT("Library path"), false), build + wxT("/lib"));
        EXPECT_EQ(gcc->GetExpandedProperty(configuration, wxT("Libraries"), false), c.libraries)
            << c.toolkit << c.version << c.build;
    }
    // The configuration still holds the last row, a universal release build for wxOSX/Cocoa, which
    // is where "Release", "OSXCocoa" and "Univ" in the name come from.
    EXPECT_TRUE(gcc->GetBuildIncludeFolder(configuration).StartsWith(wxT("$(WXWIN)/GCCBuildReleaseOSXCocoaUniv")));

    // The installed toolkit: its own folders, which hold its configuration
    // headers, whatever "Shared mode" says.
    configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
    configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
    // No designer data is attached in this test, so the placeholder ends up as the version of the
    // toolkit the test runs on. That is why the expected texts below are formatted from
    // wxMAJOR_VERSION and wxMINOR_VERSION.
    configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("%WXVERSION%"));
    configuration->SetPropertyValue(wxT("Build mode"), wxT("Debug"));
    configuration->SetPropertyValue(wxT("Unicode mode"), wxT("Unicode"));
    configuration->SetPropertyValue(wxT("Shared mode"), wxT("Static"));
    configuration->SetPropertyValue(wxT("Modularity"), wxT("Modular"));
    configuration->SetPropertyValue(wxT("Universal mode"), wxT("Normal"));
    const wxString setup = gcc->GetBuildIncludeFolder(configuration);
    // "Static" was just set, yet the name has no "-static" part. The file checks that follow make
    // sure the folders are real ones on this machine and not merely well spelled.
    EXPECT_TRUE(setup.EndsWith(wxString::Format(wxT("/wx/include/gtk3-unicode-%d.%d"), wxMAJOR_VERSION,
                                                wxMINOR_VERSION)))
        << setup;
    EXPECT_TRUE(wxFileExists(setup + wxT("/wx/setup.h"))) << setup;
    const wxString includes = gcc->GetExpandedProperty(configuration, wxT("Include path"), false);
    EXPECT_TRUE(wxFileExists(includes.BeforeFirst(wxT(',')) + wxT("/wx/defs.h"))) << includes;
    // The include path has exactly two entries here: the folder with the toolkit's general headers
    // and then the one with its setup.h.
    EXPECT_EQ(includes.AfterFirst(wxT(',')), setup);
    // WXUSINGDLL appears although "Shared mode" says Static, in line with the folder above.
    EXPECT_EQ(gcc->GetToolkitDefines(configuration), wxT(" -D__WXGTK__ -DWXUSINGDLL"));
    // Six libraries, each taking one major and minor pair, hence the twelve arguments. A library
    // added to the text needs another pair.
    EXPECT_EQ(gcc->GetExpandedProperty(configuration, wxT("Libraries"), false),
              wxString::Format(wxT(" -lwx_gtk3u_xrc-%d.%d -lwx_gtk3u_adv-%d.%d -lwx_gtk3u_core-%d.%d -lwx_baseu-%d.%d "
                                   "-lwx_baseu_net-%d.%d -lwx_baseu_xml-%d.%d"),
                               wxMAJOR_VERSION, wxMINOR_VERSION, wxMAJOR_VERSION, wxMINOR_VERSION, wxMAJOR_VERSION,
                               wxMINOR_VERSION, wxMAJOR_VERSION, wxMINOR_VERSION, wxMAJOR_VERSION, wxMINOR_VERSION,
                               wxMAJOR_VERSION, wxMINOR_VERSION));
    // A value of the user's own is kept.
    configuration->SetPropertyValue(wxT("Libraries"), wxT("-lmine"));
    EXPECT_EQ(gcc->GetExpandedProperty(configuration, wxT("Libraries"), false), wxT("-lmine"));
}

// The full round with real tools: generate, build, run, clean, then regenerate over an unchanged
// file, an edited one and a damaged one. The steps build on each other through the same Makefile,
// so their order matters.
TEST_F(MakefileTest, MakeBuildsCleansAndSelectsEachConfiguration)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.Path() + wxT("/inc"), 0755));
    // The headers are written to disk but not listed in the project. The compiler and the
    // generator can reach them only through "-Iinc", and words.h only by way of greeting.h.
    ASSERT_TRUE(WriteBytes(m_dir.Path() + wxT("/inc/greeting.h"), "#pragma once\n#include \"words.h\"\n"));
    ASSERT_TRUE(WriteBytes(m_dir.Path() + wxT("/inc/words.h"), "#pragma once\nconst char* Greeting();\n"));
    AddSource(wxT("main.cpp"), kMain);
    AddSource(wxT("greeting.cpp"), "#include \"greeting.h\"\nconst char* Greeting() { return \"hello\"; }\n");
    const std::string include = "$(shell wx-config --cxxflags) -Iinc";
    AddConfiguration(wxT("Debug"))->SetPropertyValue(wxT("Include path"), wxString::FromUTF8(include));
    AddConfiguration(wxT("Release"), false)->SetPropertyValue(wxT("Include path"), wxString::FromUTF8(include));
    for (wbConfigDataDocument* configuration : m_configurations)
        configuration->SetPropertyValue(wxT("Executable name"), wxT("hello"));

    ASSERT_TRUE(Generate());
    // Without arguments make takes the first target and the default of CONFIG, which is the first
    // configuration. The program is therefore expected in the Debug folder.
    fwtest::RunResult build = Make(m_dir.Path(), "");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    const wxString program = m_dir.Path() + wxT("/Debug/hello");
    fwtest::RunResult run = fwtest::RunCommand(fwtest::ShellQuote(Utf8(program)));
    EXPECT_EQ(run.output, "hello #102030\n");
    EXPECT_NE(fwtest::RunCommand("ldd " + fwtest::ShellQuote(Utf8(program))).output.find("libwx_gtk3u_core-3.2"),
              std::string::npos);
    EXPECT_EQ(Make(m_dir.Path(), "clean").exitCode, 0);
    EXPECT_FALSE(wxFileExists(program));
    EXPECT_FALSE(wxFileExists(m_dir.Path() + wxT("/Debug/main.o")));

    // With -n make only prints the commands, so the release build is examined without being
    // compiled. CONFIG given on the command line overrides the assignment inside the makefile.
    const std::string release = Make(m_dir.Path(), "-n CONFIG=release").output;
    EXPECT_NE(release.find("-O2"), std::string::npos) << release;
    EXPECT_EQ(release.find("-O0"), std::string::npos) << release;
    EXPECT_EQ(release.find("-ggdb"), std::string::npos) << release;

    // Nothing changed: the file is not touched.
    const std::string bytes = ReadBytes(Makefile());
    const fwtest::FileTime written = fwtest::ModificationTime(Makefile());
    // File times can be coarse. Without this wait a rewrite right after the first one could carry
    // the same time, and the comparison below would pass although the file had been touched.
    fwtest::WaitPastModificationTime(Makefile());
    ASSERT_TRUE(Generate());
    EXPECT_EQ(ReadBytes(Makefile()), bytes);
    EXPECT_TRUE(fwtest::ModificationTime(Makefile()) == written);

    // The user's lines around the markers survive a changed section.
    ASSERT_TRUE(WriteBytes(Makefile(), "# mine above\n" + bytes + "extra:\n\techo mine below\n"));
    // Only the second configuration changes, which is enough to make the generated section differ
    // and force a rewrite between the markers.
    m_configurations[1]->SetPropertyValue(wxT("Optimizations"), wxT("-O3"));
    ASSERT_TRUE(Generate());
    const std::string again = ReadBytes(Makefile());
    // Searching backwards from position zero can match only at the very start, so a result of 0
    // means the file begins with the user's line followed directly by the marker.
    EXPECT_EQ(again.rfind("# mine above\n### Begin Formwrighter generated body\n", 0), 0u);
    EXPECT_NE(again.find("OPTFLAGS=-O3\n"), std::string::npos);
    EXPECT_NE(again.find("### End Formwrighter generated body\nextra:\n\techo mine below\n"), std::string::npos);

    // Without its end marker the file stays as it is, and says why.
    const std::string broken = "# mine\n### Begin Formwrighter generated body\nall:\n";
    ASSERT_TRUE(WriteBytes(Makefile(), broken));
    fwtest::LogCapture log;
    EXPECT_FALSE(Generate());
    EXPECT_EQ(ReadBytes(Makefile()), broken);
    EXPECT_TRUE(log.Contains(wxT("generated section was not found"))) << log.Dump();
}

// The blocks form one chain of conditions whose shape depends on the number of configurations.
// Each round adds one, regenerates over the previous file and asks make itself which block it
// took.
TEST_F(MakefileTest, TheConfigChainSelectsOneBlockForOneTwoAndThreeConfigurations)
{
    AddSource(wxT("main.cpp"), kMain);
    const char* const titles[] = {"Debug", "Release", "GCC Debug (Unicode)"};
    // The identifier is the title in lower case without blanks, parentheses and the kind's name:
    // "GCC Debug (Unicode)" becomes "debugunicode".
    const char* const identifiers[] = {"debug", "release", "debugunicode"};
    for (size_t count = 1; count <= 3; ++count)
    {
        wbConfigDataDocument* added = AddConfiguration(titles[count - 1], count != 2);
        // Every configuration gets a compiler name of its own, so the value of CXX tells which
        // block was chosen. The compilers need not exist: make runs with -n and only for the help
        // target.
        added->SetPropertyValue(wxT("C++ command"), wxString::Format(wxT("g++-%zu"), count));
        ASSERT_TRUE(Generate());
        for (size_t i = 0; i < count; ++i)
        {
            const std::string output = Make(m_dir.Path(), std::string("-pn CONFIG=") + identifiers[i] + " help").output;
            EXPECT_EQ(MadeValue(output, "CXX"), Utf8(wxString::Format(wxT("g++-%zu"), i + 1))) << count;
            EXPECT_EQ(MadeValue(output, "OUTPUTPATH"), Utf8(m_gcc->GetConfigTargetName(m_configurations[i])));
        }
        // A single configuration has a condition without an else, so an unknown name selects
        // nothing and the variable stays unset. From two on, the last block is the else and
        // catches every name that the earlier ones do not match.
        const std::string unknown = Make(m_dir.Path(), "-pn CONFIG=nosuch help").output;
        EXPECT_EQ(MadeValue(unknown, "OUTPUTPATH"),
                  count == 1 ? std::string() : Utf8(m_gcc->GetConfigTargetName(m_configurations.back())))
            << count;
    }
}

// The generator finds the headers of each source on its own. Here its result is held against the
// list g++ gives for the same files, and then make has to accept the finished text.
TEST_F(MakefileTest, SourceRulesNameTheHeadersGccFindsAndMakeReadsThem)
{
    const wxString folder = m_dir.Path();
    for (const char* sub : {"/inc", "/my inc", "/src", "/other"})
        ASSERT_TRUE(wxFileName::Mkdir(folder + sub, 0755));
    // Each header is told apart by its text: g++ takes equal files as one.
    const struct
    {
        const char* name;
        const char* text;
    } headers[] = {
        {"src/common.h", "#pragma once\n#include \"spaced.h\"\n// beside\n"},
        {"inc/common.h", "#pragma once\n// in the include folder\n"},
        {"my inc/spaced.h", "#pragma once\n#include \"cycle.h\"\n"},
        {"inc/cycle.h", "#pragma once\n#include \"spaced.h\"\n"},
    };
    for (const auto& header : headers)
        ASSERT_TRUE(WriteBytes(folder + wxT("/") + header.name, header.text));
    AddSource(wxT("src/main.cpp"), "#include \"common.h\"\nint main() { return 0; }\n");
    AddSource(wxT("lib.c"), "int f(void) { return 1; }\n");
    AddSource(wxT("other/main.cpp"), "int g() { return 2; }\n");   // the same object name
    wbConfigDataDocument* configuration = AddConfiguration(wxT("Debug"));
    configuration->SetPropertyValue(wxT("Use wx-config"), wxT("No"));
    // Comma and semicolon are mixed, one folder contains a blank, and two entries are make
    // expressions rather than plain folders. The headers of the first two must still be found.
    configuration->SetPropertyValue(wxT("Include path"),
                                    wxT("inc,my inc;$(WXWIN)/include,$(shell echo nothing)"));
    ASSERT_TRUE(Generate());
    const std::string text = ReadBytes(Makefile());

    // -MM prints a dependency rule without system headers. The include folders are given in the
    // same order as in the property, since the order decides which file is found first.
    fwtest::RunResult gcc = fwtest::RunCommand("cd " + fwtest::ShellQuote(Utf8(folder)) +
                                               " && g++ -MM -Iinc '-Imy inc' src/main.cpp");
    ASSERT_EQ(gcc.exitCode, 0) << gcc.output;
    // g++ escapes a blank as make wants it; its list, one blank apart, is
    // the rule's.
    wxString listed = wxString::FromUTF8(gcc.output).AfterFirst(wxT(':'));
    listed.Replace(wxT("\\\n"), wxT(" "));
    listed.Replace(wxT("\n"), wxT(" "));
    while (listed.Replace(wxT("  "), wxT(" ")))
        ;
    listed.Trim().Trim(false);
    // Checking g++'s list against fixed text first keeps the next comparison meaningful: an empty
    // or shortened list could otherwise match for the wrong reason.
    EXPECT_EQ(listed, wxT("src/main.cpp src/common.h my\\ inc/spaced.h inc/cycle.h"));
    // Both sources would compile to main.o. The one in "other" keeps the plain name and the one in
    // "src" gets the number, although it was added first, so the numbering follows the sorted
    // paths and not the order of adding.
    EXPECT_NE(text.find(Utf8(wxT("$(OBJECTPATH)/main_2.o:\t") + listed + wxT("\n"))), std::string::npos)
        << text;
    EXPECT_NE(text.find("$(OBJECTPATH)/main.o:\tother/main.cpp\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t$(CC) -c -o $@ $(CPPFLAGS) lib.c\n"), std::string::npos);
    EXPECT_NE(text.find("OBJECTS=$(OBJECTPATH)/lib.o $(OBJECTPATH)/main.o $(OBJECTPATH)/main_2.o $(RESOURCEOBJECT)\n"),
              std::string::npos)
        << text;
    // Make has to parse every rule before it can print help, so exit code 0 shows that the escaped
    // blank and the renamed objects are valid, without compiling anything.
    fwtest::RunResult make = Make(folder, "-pn help");
    EXPECT_EQ(make.exitCode, 0) << make.output;
}

TEST_F(MakefileTest, CommandsBuildCleanAndRunTheConfiguration)
{
    wbConfigDataDocument* debug = AddConfiguration(wxT("GCC Debug"));
    debug->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    // CONFIG takes the identifier, which drops the kind's name from "GCC Debug", while the output
    // folder in the run command below keeps it as "GCCDebug". A rebuild places clean in front of
    // all, so that make works through them in that order.
    EXPECT_EQ(m_gcc->GetBuildCommand(m_project, debug, false), wxT("make -f Makefile CONFIG=debug all"));
    EXPECT_EQ(m_gcc->GetBuildCommand(m_project, debug, true), wxT("make -f Makefile CONFIG=debug clean all"));
    EXPECT_EQ(m_gcc->GetCleanCommand(m_project, debug), wxT("make -f Makefile CONFIG=debug clean"));
    const wxString folder = m_project->GetDataFolder();
    EXPECT_EQ(m_gcc->GetRunCommand(debug), wxT("\"") + folder + wxT("/GCCDebug/hello\""));
    debug->SetPropertyValue(wxT("Toolkit"), wxT("wxMSW"));
    debug->SetPropertyValue(wxT("Program arguments"), wxT("-v x"));
    // The Windows toolkit adds ".exe" to a name given without it. The arguments stand after the
    // closing quote, so they are not taken as part of the program's path.
    EXPECT_EQ(m_gcc->GetRunCommand(debug), wxT("\"") + folder + wxT("/GCCDebug/hello.exe\" -v x"));

    fwtest::ScriptedAnswerer answers({wxOK});
    // The installed toolkit needs no WXWIN, so the check must pass without asking anything.
    EXPECT_TRUE(m_gcc->CheckBuildPaths(debug));
    EXPECT_TRUE(answers.Asked().empty());
    debug->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
    // After the message the settings open on the Paths page.
    static wxArrayString shown;
    wbConfigDataTemplate::SetSettingsShower([](const wxString& page) {
        shown.Add(page);
        return true;
    });
    // The check fails even though the settings were opened and reported success, because WXWIN
    // still has no value. It passes only when asked again after the path has been added.
    EXPECT_FALSE(m_gcc->CheckBuildPaths(debug));
    wbConfigDataTemplate::SetSettingsShower(nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("WXWIN Path"));
    EXPECT_EQ(wxJoin(shown, wxT(',')), wxT("Paths"));
    m_paths.AddPath(wxT("WXWIN"), folder);
    EXPECT_TRUE(m_gcc->CheckBuildPaths(debug));

    // The library's commands: the base kind's by the two flags, and the GCC
    // kind's through the shell, which cleans nothing without a build folder.
    wbConfigDataTemplate* base = wbConfigDataTemplate::FindTemplate(wxT(""));
    ASSERT_NE(base, nullptr);
    debug->SetPropertyValue(wxT("wxWidgets build command"), wxT("B"));
    debug->SetPropertyValue(wxT("wxWidgets clean command"), wxT("C"));
    // The two flags mean build and clean, in that order. The base kind has one command per call,
    // so both together become the clean command with "all" behind it, and neither gives the same
    // text.
    EXPECT_EQ(base->GetWxBuildCommand(m_project, debug, true, false), wxT("B"));
    EXPECT_EQ(base->GetWxBuildCommand(m_project, debug, false, true), wxT("C"));
    EXPECT_EQ(base->GetWxBuildCommand(m_project, debug, true, true), wxT("C all"));
    EXPECT_EQ(base->GetWxBuildCommand(m_project, debug, false, false), wxT("C all"));
    // The GCC kind can join two commands, cleaning first. The semicolon lets the build run even
    // when the cleaning fails.
    EXPECT_EQ(m_gcc->GetWxBuildCommand(m_project, debug, true, true), wxT("sh -c \"C; B\""));
    // A build path of "/" counts as having no build folder, so the clean command is replaced by a
    // harmless message. The build command after it stays.
    debug->SetPropertyValue(wxT("wxWidgets build path"), wxT("/"));
    EXPECT_EQ(m_gcc->GetWxBuildCommand(m_project, debug, true, true), wxT("sh -c \"echo Nothing to clean.; B\""));
    debug->SetPropertyValue(wxT("wxWidgets build command"), wxT("echo \"it's\""));
    const wxArrayString words = m_gcc->GetWxBuildWords(m_project, debug, true, false);
    // The word form hands the shell's command over as one separate argument. Its double and single
    // quotes therefore need no escaping and must arrive unchanged.
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[2], wxT("echo \"it's\""));
}

TEST_F(MakefileTest, TheTextIsTheRulesOfTheGccAndCygwinKinds)
{
    // Every setting given, so the expected text follows from the writer's
    // rules alone: a Mac debug build whose output and objects folders
    // differ only in case, and a Windows release build whose makefile
    // generation is off.
    const struct
    {
        const char* title;
        bool debug;
        const char* toolkit;
        const char* output;
        const char* objects;
        const char* program;
    } builds[] = {{"Debug", true, "wxMac", "Debug", "debug", "hello"},
                  {"Release", false, "wxMSW", "", "", "hello.exe"}};
    for (const char* kindName : {"Cygwin", "GCC"})
    {
        // Only the list given to the writer is emptied. The configurations of the previous kind
        // stay in the project's tree and must not show up in the text.
        m_configurations.clear();
        for (const auto& build : builds)
        {
            wbConfigDataDocument* c = AddConfiguration(build.title, build.debug, kindName);
            const std::pair<const char*, const char*> values[] = {
                {"Toolkit", build.toolkit}, {"Unicode mode", "Unicode"}, {"Universal mode", "Standard"},
                {"wxWidgets version", "2.8.12"}, {"Output path", build.output}, {"Objects path", build.objects},
                {"Executable name", build.program}, {"C++ command", "g++"}, {"Linker command", "g++"},
                {"C command", "gcc"}, {"Resource compiler", "windres"}, {"wxWidgets location", "\\wx"},
                {"Command for wx-config", "wx-config"}, {"Extra dependencies", ""}, {"Libraries", "-lx"},
                {"Linker flags", ""}, {"Warnings", "-Wall"}, {"Optimizations", build.debug ? "-O0" : "-O2"},
                {"Debug flags", build.debug ? "-g" : ""}, {"Library path", ""},
                {"Include path", "$(shell wx-config --cxxflags)"}, {"Extra compile flags", ""},
                {"wxWidgets build path", "/wxb"}, {"Resource path", ""}, {"Minimum OS version", "10.5"},
                {"SDK path", ""}, {"Processor type", "64-bit"}};
            for (const auto& value : values)
                c->SetPropertyValue(value.first, value.second);
        }
        // Switching generation off removes the configuration from the "Available configurations"
        // header only. Its block is still written, and the help line still offers "debug|release".
        m_configurations[1]->GetProperties().SetPropertyBool(wxT("Enable makefile generation"), false);
        // An existing file would have only its marked section replaced. Starting without one means
        // the text read back is entirely the work of this kind.
        if (wxFileExists(Makefile()))
            wxRemoveFile(Makefile());
        ASSERT_TRUE(wbConfigDataTemplate::FindTemplate(kindName)->GenerateMakefile(m_project, m_configurations,
                                                                                 Makefile()));
        const std::string text = ReadBytes(Makefile());
        // For the GCC kind only the lines that set it apart are checked: the OS version and
        // "64-bit" turn into "-mmacosx-version-min=10.5" and "-arch x86_64", and a package info
        // target joins "all". The Windows block must still define that variable, though empty.
        if (std::string(kindName) == "GCC")
        {
            for (const char* line : {"\nGCCFLAGS= -mmacosx-version-min=10.5 -arch x86_64\n",
                                     "\nLDFLAGS=$(LIBS) $(LIBPATH) $(LINKERFLAGS) -mmacosx-version-min=10.5\n",
                                     "\nMACPACKAGEINFO=$(OUTPUTPATH)/$(PROGRAM).app/Contents/PkgInfo\n",
                                     "\nRESPATH=\nMACPACKAGEINFO=\nendif\n",
                                     "\nall:\t$(BUILDPATHS) $(MACPACKAGEINFO) $(OUTPUTPATH)/$(PROGRAM)\n",
                                     "\n# Mac only\n$(OUTPUTPATH)/$(PROGRAM).app/Contents/PkgInfo: "
                                     "$(OUTPUTPATH)/$(PROGRAM) $(INFOPLISTSOURCE) $(ICNSSOURCE)\n"})
                EXPECT_NE(text.find(line), std::string::npos) << line << text;
            continue;
        }
        const std::string rule(80, '#');
        const std::string common = "RCFILEOBJ=hello_rc.o\nRCFILESRC=hello.rc\n";
        const std::string flags = "LINKERFLAGS=\nWARNINGFLAGS=-Wall\n";
        const std::string tail =
            "LIBPATH=\nCPPINC:=$(shell wx-config --cxxflags)\nGCCFLAGS=\nLDFLAGS=$(LIBS) $(LIBPATH) $(LINKERFLAGS)\n"
            "CPPFLAGS=$(CPPINC) $(GCCFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS)\nLIBDIRNAME=/wxb/lib\nRESPATH=\n";
        // WXVERSION is assigned with ":=", so make runs wx-config once while reading the file and
        // not again at each use.
        const std::string tools = "WXVERSION:=$(shell echo `wx-config --version`)\nCXX=g++\nLINKER=g++\nCC=gcc\n"
                                  "RESCOMP=windres\n";
        // Some values are derived. TOOLCHAINNAME is toolkit, "u" and, for debug, "d": "macud" and
        // "mswu". The location "\wx" becomes "/wx". Empty folders become ".", and since both are
        // then the same, BUILDPATHS names one only; "Debug" and "debug" count as different and are
        // both listed. The project has no sources, so OBJECTS holds just the resource object.
        const std::string expected =
            "### Begin Formwrighter generated body\n" + rule +
            "\n# Makefile generated by Formwrighter\n#\n# Available configurations:\n# debug\n" + rule +
            "\n\nCONFIG=debug\n\n"
            "# debug\nifeq ($(CONFIG),debug)\nWXWIN=/wx\nTOOLCHAINNAME=macud\n" + tools + common +
            "RESOURCEOBJECT=\nOUTPUTPATH=Debug\nOBJECTPATH=debug\nBUILDPATHS=$(OBJECTPATH) $(OUTPUTPATH)\n"
            "EXTRADEPENDENCIES=\nPROGRAM=hello\nLIBS=-lx\n" + flags + "OPTFLAGS=-O0\nDEBUGFLAGS=-g\n" + tail +
            "\n# release\nelse\nWXWIN=/wx\nTOOLCHAINNAME=mswu\n" + tools + common +
            "RESOURCEOBJECT= $(OBJECTPATH)/$(RCFILEOBJ)\nOUTPUTPATH=.\nOBJECTPATH=.\nBUILDPATHS=$(OBJECTPATH)\n"
            "EXTRADEPENDENCIES=\nPROGRAM=hello.exe\nLIBS=-lx\n" + flags + "OPTFLAGS=-O2\nDEBUGFLAGS=\n" + tail +
            "endif\n\n"
            "OBJECTS= $(RESOURCEOBJECT)\n\nall:\t$(BUILDPATHS) $(OUTPUTPATH)/$(PROGRAM)\n\n"
            "$(OBJECTPATH):\n\tmkdir -p $(OBJECTPATH)\n\n$(OUTPUTPATH):\n\tmkdir -p $(OUTPUTPATH)\n\n"
            "clean:\n\trm -f $(OBJECTPATH)/*.o\n\trm -f $(OBJECTPATH)/*.res\n\trm -fr .deps .pch\n"
            "\trm -fr $(PROGRAM).app\n\trm -f $(OUTPUTPATH)/$(PROGRAM)\n\n"
            "help:\n\t@echo \"Usage: make -f Makefile CONFIG=[debug|release] [all|clean|help]\"\n\n"
            "$(OUTPUTPATH)/$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES)\n\t$(LINKER) -o $@ $(OBJECTS) $(LDFLAGS)\n\n\n"
            "# Windows only\n$(OBJECTPATH)/$(RCFILEOBJ):\t$(RCFILESRC)\n"
            "\t$(RESCOMP) --use-temp-file -i$< -o$@ $(RESPATH) --include-dir . --define NOPCH\n\n"
            ".PHONY:\tall clean\n### End Formwrighter generated body\n";
        EXPECT_EQ(text, expected);
    }
}
