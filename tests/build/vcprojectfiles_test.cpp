// The Visual C++ 2010 and later project and solution files, read back by
// xmllint and Python's XML parser.
#include "buildfixture.h"

#include <wx/filename.h>

#include "model/dialogdocument.h"
#include "model/integrityfindings.h"
#include "model/property.h"
#include "model/proxy.h"
#include "model/propertystore.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/pythonsupport.h"

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
using fwtest::Utf8;

class VCProjectTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        m_project = new pmProject(pmGetProjectManager(), true);
        m_project->SetFilename(m_dir.File(wxT("hello.fwp")));
        m_kind = wbConfigDataTemplate::FindTemplate(wxT("VC++ Project"));
    }
    wbConfigDataDocument* AddConfiguration(const wxString& title, const wxString& version, bool debug = true)
    {
        wbConfigDataDocument* configuration = NewConfiguration(wxT("VC++ Project"), title);
        configuration->SetPropertyValue(wxT("Compiler version"), version);
        configuration->SetPropertyValue(wxT("Build mode"), debug ? wxT("Debug") : wxT("Release"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_configurations.push_back(configuration);
        return configuration;
    }
    void AddSource(const wxString& name)
    {
        ASSERT_TRUE(WriteBytes(m_dir.File(name), "int x;\n"));
        auto* document = new pmDocument(name);
        document->SetTypeName(wxT("source-editor-document"));
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
    }
    bool Generate() { return m_kind->GenerateMakefile(m_project, m_configurations, m_dir.File(wxT("hello.vcxproj"))); }

    pmProject* m_project = nullptr;
    wbConfigDataTemplate* m_kind = nullptr;
    wbConfigDataDocuments m_configurations;
};

// An application element stand-in: the application kind's own element
// class lives above this library.
class AppElement : public wbProxy
{
public:
    AppElement() { GetProperties().AddProperty(new wbProperty(wxString(wxT("Implementation filename")), wxString())); }
    wbProxy* Clone() const override { return new AppElement; }
    std::uint64_t GetKindTraits() const override { return wbTRAIT_APP; }
    void Detach(bool) override {}
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
};

const char kCheckProject[] = R"(
import sys, xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.microsoft.com/developer/msbuild/2003'}
root = ET.parse(sys.argv[1]).getroot()
ids = [e.get('Include') for e in root.findall('m:ItemGroup/m:ProjectConfiguration', ns)]
print('ids', ids)
print('version', root.find('m:PropertyGroup/m:VCProjectVersion', ns).text)
print('toolsets', [e.text for e in root.iter('{%s}PlatformToolset' % ns['m'])])
print('sources', [e.get('Include') for e in root.iter('{%s}ClCompile' % ns['m']) if e.get('Include')])
print('scripts', [e.get('Include') for e in root.iter('{%s}ResourceCompile' % ns['m']) if e.get('Include')])
print('link', [e.find('m:AdditionalOptions', ns).text for e in root.iter('{%s}Link' % ns['m'])])
print('compile', [e.find('m:AdditionalOptions', ns).text for e in root.iter('{%s}ClCompile' % ns['m']) if e.find('m:AdditionalOptions', ns) is not None])
)";
}  // namespace

TEST_F(VCProjectTest, Version17WritesAValidProjectAndSolution)
{
    AddSource(wxT("main.cpp"));
    AddSource(wxT("util.c"));
    AddSource(wxT("hello.rc"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("17"));
    wbConfigDataDocument* release = AddConfiguration(wxT("Release \"&<Fast>\""), wxT("17"), false);
    release->SetPropertyValue(wxT("Processor type"), wxT("64-bit"));
    for (wbConfigDataDocument* configuration : {debug, release})
    {
        configuration->SetPropertyValue(wxT("Extra compile flags"), wxT("/DNAME=\"a&b\" /DLESS=<1>"));
        configuration->SetPropertyValue(wxT("Linker flags"), wxT("/STACK:100 /X:\"q&'\""));
    }
    ASSERT_TRUE(Generate());
    const wxString project = m_dir.File(wxT("hello.vcxproj"));
    const wxString solution = m_dir.File(wxT("hello.sln"));
    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(Utf8(project)) + " 2>&1");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    const fwtest::RunResult read = fwtest::RunPython(kCheckProject, fwtest::ShellQuote(Utf8(project)));
    ASSERT_EQ(read.exitCode, 0) << read.output;
    EXPECT_NE(read.output.find("ids ['Debug|Win32', 'Release \"&<Fast>\"|x64']"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("version 17.0\n"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("toolsets ['v143', 'v143']"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("sources ['main.cpp', 'util.c']"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("scripts ['hello.rc']"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("link ['/STACK:100 /X:\"q&\\'\" %(AdditionalOptions)', "), std::string::npos)
        << read.output;
    EXPECT_NE(read.output.find("compile ['/DNAME=\"a&b\" /DLESS=<1> %(AdditionalOptions)'"), std::string::npos)
        << read.output;

    const std::string sln = ReadBytes(solution);
    EXPECT_EQ(sln.rfind("\xEF\xBB\xBF\r\nMicrosoft Visual Studio Solution File, Format Version 12.00\r\n# Visual Studio 17\r\n", 0),
              0u)
        << sln;
    const std::string guid = Utf8(wbConfigDataTemplateVCProject::MakeProjectGuid(wxT("hello")));
    EXPECT_NE(sln.find("\"hello.vcxproj\", \"{" + guid + "}\"\r\n"), std::string::npos) << sln;
    EXPECT_NE(sln.find("\t\tDebug|Win32 = Debug|Win32\r\n"), std::string::npos) << sln;
    EXPECT_NE(sln.find("|x64 = Release"), std::string::npos) << sln;
    EXPECT_NE(ReadBytes(project).find("<ProjectGuid>{" + guid + "}</ProjectGuid>"), std::string::npos);
    EXPECT_NE(guid, Utf8(wbConfigDataTemplateVCProject::MakeProjectGuid(wxT("other"))));

    // A second run writes the same bytes.
    const std::string before = ReadBytes(project);
    ASSERT_TRUE(Generate());
    EXPECT_EQ(ReadBytes(project), before);
    EXPECT_EQ(ReadBytes(solution), sln);
}

// The variant built by the configuration's own commands: a makefile
// project whose build, rebuild and clean lines are the configuration's,
// read back by xmllint.
TEST_F(VCProjectTest, TheMakefileProjectVariantRunsTheConfigurationsCommands)
{
    AddSource(wxT("main.cpp"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("17"));
    debug->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    auto* kind = wxDynamicCast(m_kind, wbConfigDataTemplateVCProject);
    ASSERT_TRUE(kind);
    ASSERT_TRUE(kind->WriteVCXProjVCBuild(m_project, m_configurations, m_dir.File(wxT("hello.vcxproj"))));
    const wxString project = m_dir.File(wxT("hello.vcxproj"));
    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(Utf8(project)) + " 2>&1");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    const std::string text = ReadBytes(project);
    EXPECT_NE(text.find("<ConfigurationType>Makefile</ConfigurationType>"), std::string::npos) << text;
    for (const wxString& command : {m_kind->GetBuildCommand(m_project, debug, false),
                                    m_kind->GetBuildCommand(m_project, debug, true),
                                    m_kind->GetCleanCommand(m_project, debug)})
    {
        wxString escaped = command;
        escaped.Replace(wxT("&"), wxT("&amp;"));
        escaped.Replace(wxT("\""), wxT("&quot;"));
        escaped.Replace(wxT("<"), wxT("&lt;"));
        escaped.Replace(wxT(">"), wxT("&gt;"));
        escaped.Replace(wxT("'"), wxT("&apos;"));
        EXPECT_NE(text.find(">" + Utf8(escaped) + "</NMake"), std::string::npos) << Utf8(command) << text;
    }
    EXPECT_NE(text.find("<None Include=\"main.cpp\" />"), std::string::npos) << text;
    EXPECT_TRUE(wxFileExists(m_dir.File(wxT("hello.sln"))));
}

TEST_F(VCProjectTest, VersionsAndFilesOfAnotherFormat)
{
    AddSource(wxT("main.cpp"));
    AddConfiguration(wxT("Debug"), wxT("13"));
    ASSERT_TRUE(Generate());
    EXPECT_NE(ReadBytes(m_dir.File(wxT("hello.sln"))).find("Format Version ??.00\r\n# Visual Studio 14\r\n"),
              std::string::npos);
    EXPECT_NE(ReadBytes(m_dir.File(wxT("hello.vcxproj"))).find("<PlatformToolset>v130</PlatformToolset>"),
              std::string::npos);

    // A file of another kind under the project's name is named and kept.
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("hello.vcxproj")), "my own notes\n"));
    fwtest::LogCapture log;
    EXPECT_FALSE(Generate());
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("hello.vcxproj"))), "my own notes\n");
    EXPECT_TRUE(log.Contains(wxT("not an MSBuild project file"))) << log.Dump();

    ASSERT_TRUE(wxRemoveFile(m_dir.File(wxT("hello.sln"))));
    for (const wxChar* version : {wxT("7.10"), wxT("9 (express)")})
    {
        m_configurations.front()->SetPropertyValue(wxT("Compiler version"), version);
        fwtest::LogCapture told;
        EXPECT_FALSE(Generate()) << version;
        EXPECT_TRUE(told.Contains(wxString::Format(wxT("Visual C++ version \"%s\""), version))) << told.Dump();
        EXPECT_FALSE(wxFileExists(m_dir.File(wxT("hello.sln")))) << version;
    }
}

TEST_F(VCProjectTest, Versions9And71WriteTheProjectAndSolutionTheirRulesGive)
{
    AddSource(wxT("main.cpp"));
    AddSource(wxT("main.h"));
    AddSource(wxT("hello.rc"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("9"));
    wbConfigDataDocument* release = AddConfiguration(wxT("Release"), wxT("9"), false);
    for (wbConfigDataDocument* configuration : {debug, release})
    {
        const std::pair<const wxChar*, const wxChar*> values[] = {
            {wxT("Executable name"), configuration == debug ? wxT("hello.exe") : wxT("hello")},
            {wxT("Output path"), configuration == debug ? wxT("Debug") : wxT("")},
            {wxT("Objects path"), configuration == debug ? wxT("DebugObj") : wxT("")},
            {wxT("Optimizations"), configuration == debug ? wxT("/Od") : wxT("/O2")},
            {wxT("Warnings"), configuration == debug ? wxT("/W3") : wxT("/W4")},
            {wxT("Runtime linking"), configuration == debug ? wxT("Dynamic") : wxT("Static")},
            {wxT("Post-build command"), configuration == debug ? wxT("echo done > \"x\"") : wxT("")},
            {wxT("Processor type"), configuration == debug ? wxT("32-bit") : wxT("64-bit")},
            {wxT("Extra compile flags"), wxT("/DEXTRA")},
            {wxT("Use exceptions"), wxT("Yes")},
            {wxT("wxWidgets location"), wxT("C:\\wx")},
            {wxT("Include path"), wxT("$(WXWIN)\\include")},
            {wxT("Compiler include path"), wxT("ci")},
            {wxT("Preprocessor flags"), wxT("/DWIN32  /D_WINDOWS")},
            {wxT("GUI mode"), wxT("GUI")},
            {wxT("Library path"), wxT("lib")},
            {wxT("Compiler lib path"), wxT("cl")},
            {wxT("Resource path"), wxT("res")},
            {wxT("Linker flags"), wxT("/A&B")},
            {wxT("Libraries"), wxT("a.lib b.lib")},
            {wxT("Ignore libraries"), wxT("")},
            {wxT("Pre-build command"), wxT("")},
            {wxT("Pre-link command"), wxT("")},
            {wxT("Project make command"), wxT("devenv.com")},
        };
        for (const auto& value : values)
            configuration->SetPropertyValue(value.first, value.second);
        configuration->GetProperties().FindProperty(wxT("Generate manifest"))->SetValue(false);
    }
    debug->GetProperties().FindProperty(wxT("Enable .sln generation"))->SetValue(true);
    // 2008, then 2003 on the same files: one platform, the compiler's own
    // folders left to the IDE, a solution in the older form.
    const struct
    {
        const wxChar* version;
        const char* project;
        const char* solution;
    } cases[] = {{wxT("9"), "hello.vcproj", "hello.sln"}, {wxT("7.1"), "hello71.vcproj", "hello71.sln"}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.project);
        for (wbConfigDataDocument* configuration : {debug, release})
            configuration->SetPropertyValue(wxT("Compiler version"), test.version);
        ASSERT_TRUE(m_kind->GenerateMakefile(m_project, m_configurations, m_dir.File(wxT("hello.vcproj"))));

        const std::string guid = Utf8(wbConfigDataTemplateVCProject::MakeProjectGuid(wxT("hello")));
        for (const char* name : {test.project, test.solution})
        {
            std::string golden = ReadBytes(fwtest::SourceDir() + wxT("/tests/build/golden/") + wxString::FromUTF8(name));
            ASSERT_FALSE(golden.empty()) << name;
            for (size_t at = golden.find("@GUID@"); at != std::string::npos; at = golden.find("@GUID@"))
                golden.replace(at, 6, guid);
            const std::string written = name == test.project ? "hello.vcproj" : "hello.sln";
            EXPECT_EQ(ReadBytes(m_dir.File(wxString::FromUTF8(written))), golden) << name;
        }
        const fwtest::RunResult lint =
            fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(Utf8(m_dir.File(wxT("hello.vcproj")))) + " 2>&1");
        EXPECT_EQ(lint.exitCode, 0) << lint.output;
    }
}

TEST_F(VCProjectTest, Version6WritesTheProjectItsRulesGiveAndKeepsAWorkspaceThatIsThere)
{
    AddSource(wxT("main.cpp"));
    AddSource(wxT("main.h"));
    AddSource(wxT("hello.rc"));
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("6"));
    wbConfigDataDocument* release = AddConfiguration(wxT("Release"), wxT("6"), false);
    for (wbConfigDataDocument* configuration : {debug, release})
    {
        const bool isDebug = configuration == debug;
        const std::pair<const wxChar*, const wxChar*> values[] = {
            {wxT("Executable name"), wxT("hello.exe")},
            {wxT("Output path"), isDebug ? wxT("Debug") : wxT("")},
            {wxT("Objects path"), isDebug ? wxT("DebugObj") : wxT("")},
            {wxT("Optimizations"), isDebug ? wxT("/Od") : wxT("/O2")},
            {wxT("Debug flags"), isDebug ? wxT("/Zi") : wxT("")},
            {wxT("Ignore libraries"), isDebug ? wxT("libcd.lib") : wxT("")},
            {wxT("Post-build command"), isDebug ? wxT("copy a b") : wxT("")},
            {wxT("Pre-link command"), wxT("")},
            {wxT("Warnings"), wxT("/W3")},
            {wxT("Preprocessor flags"), wxT("/D WIN32")},
            {wxT("Extra compile flags"), wxT("")},
            {wxT("Libraries"), wxT("a.lib")},
            {wxT("Linker flags"), wxT("/subsystem:windows")},
            {wxT("wxWidgets location"), wxT("C:\\wx")},
            {wxT("Include path"), wxT("$(WXWIN)/include")},
            {wxT("Compiler include path"), wxT("ci")},
            {wxT("Library path"), wxT("lib")},
            {wxT("Compiler lib path"), wxT("cl")},
            {wxT("Resource path"), wxT("res")},
        };
        for (const auto& value : values)
            configuration->SetPropertyValue(value.first, value.second);
    }
    const std::string workspace = "my workspace\r\n";
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("hello.dsw")), workspace));
    ASSERT_TRUE(m_kind->GenerateMakefile(m_project, m_configurations, m_dir.File(wxT("hello.dsp"))));
    const std::string golden = ReadBytes(fwtest::SourceDir() + wxT("/tests/build/golden/hello.dsp"));
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("hello.dsp"))), golden);
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("hello.dsw"))), workspace);
    // Without one, the workspace names the project.
    ASSERT_TRUE(wxRemoveFile(m_dir.File(wxT("hello.dsw"))));
    ASSERT_TRUE(m_kind->GenerateMakefile(m_project, m_configurations, m_dir.File(wxT("hello.dsp"))));
    EXPECT_NE(ReadBytes(m_dir.File(wxT("hello.dsw")))
                  .find("Microsoft Developer Studio Workspace File, Format Version 6.00\r\n"
                        "# WARNING: DO NOT EDIT OR DELETE THIS WORKSPACE FILE!\r\n\r\n" +
                        std::string(79, '#') + "\r\nProject: \"hello\"=hello.dsp - Package Owner=<4>\r\n"),
              std::string::npos);
}

TEST_F(VCProjectTest, TheCommandsOfEachVersion)
{
    const wxString bin = m_dir.File(wxT("bin"));
    ASSERT_TRUE(wxFileName::Mkdir(bin, 0755));
    ASSERT_TRUE(WriteBytes(bin + wxT("/devenv.com"), ""));
    wbConfigDataDocument* configuration = AddConfiguration(wxT("Debug"), wxT("10"));
    configuration->SetPropertyValue(wxT("Compiler bin path"), m_dir.File(wxT("none")) + wxT(";") + bin);
    const wxString folder = m_project->GetDataFolder();
    // The worked example (C:\Work\MyApp.vcxproj), here in this project's folder.
    wxString example = wxT("MSBuild.exe \"C:\\Work\\MyApp.vcxproj\"  /t:Build ")
                       wxT("/p:Configuration=\"Debug\";Platform=\"Win32\";VisualStudioVersion=10.0");
    example.Replace(wxT("C:\\Work"), folder);
    example.Replace(wxT("MyApp"), wxT("hello"));
    EXPECT_EQ(m_kind->GetBuildCommand(m_project, configuration, false), example);
    EXPECT_EQ(m_kind->GetBuildCommand(m_project, configuration, false),
              wxT("MSBuild.exe \"") + folder +
                  wxT("\\hello.vcxproj\"  /t:Build /p:Configuration=\"Debug\";Platform=\"Win32\";VisualStudioVersion=10.0"));
    EXPECT_EQ(m_kind->GetCleanCommand(m_project, configuration),
              wxT("MSBuild.exe \"") + folder +
                  wxT("\\hello.vcxproj\"  /t:Clean /p:Configuration=\"Debug\";Platform=\"Win32\";VisualStudioVersion=10.0"));
    // The debugger is the IDE the search finds.
    EXPECT_EQ(m_kind->GetDebugCommand(m_project, configuration),
              wxT("devenv.com \"") + folder + wxT("\\hello.vcxproj\"  /projectconfig \"Debug|Win32\""));

    // From 2003 on, the debugger opens the application's source first.
    auto* app = new wbDialogDocument(wxT("App"));
    app->SetProject(m_project);
    app->SetElement(new AppElement);
    app->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("myapp.cpp"));
    auto* windows = new pmDocument(wxT("Windows"));
    m_project->GetRootDocument()->AddChild(windows);
    windows->AddChild(app);
    configuration->SetPropertyValue(wxT("Compiler version"), wxT("9"));
    EXPECT_EQ(m_kind->GetDebugCommand(m_project, configuration),
              wxT("devenv.com \"") + folder +
                  wxT("\\hello.vcproj\"  /projectconfig \"Debug|Win32\" /command File.Open myapp.cpp /command Debug.StepOver"));

    configuration->SetPropertyValue(wxT("Compiler version"), wxT("7.1"));
    configuration->SetPropertyValue(wxT("Processor type"), wxT("64-bit"));
    EXPECT_EQ(m_kind->GetBuildCommand(m_project, configuration, false),
              wxT("devenv.com \"") + folder + wxT("\\hello.vcproj\" /build \"Debug\""));
    EXPECT_EQ(m_kind->MakeConfigIdentifier(configuration), wxT("Debug|x64"));

    configuration->SetPropertyValue(wxT("Compiler version"), wxT("6"));
    configuration->SetPropertyValue(wxT("Processor type"), wxT("32-bit"));
    EXPECT_EQ(m_kind->MakeConfigIdentifier(configuration), wxT("hello - Win32 Debug"));
    EXPECT_EQ(m_kind->GetBuildCommand(m_project, configuration, true),
              wxT("devenv.com \"") + folder + wxT("\\hello.dsp\" /make \"hello - Win32 Debug\" /useenv /rebuild"));
    // Its debugger is not started: the user is told so.
    fwtest::ScriptedAnswerer answers({wxOK});
    EXPECT_EQ(m_kind->GetDebugCommand(m_project, configuration), wxT(""));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Formwrighter Debug"));
}

TEST_F(VCProjectTest, VersionsOnOneProjectFileMustAgree)
{
    wbPaths paths;
    paths.SetPath(wxT("WXWIN"), m_dir.Path());
    wbSetBuildPathVariables(&paths);
    wbConfigDataDocument* debug = AddConfiguration(wxT("Debug"), wxT("9"));
    wbConfigDataDocument* express = AddConfiguration(wxT("Release"), wxT("9 (Express)"), false);
    wbConfigDataDocument* third = AddConfiguration(wxT("Third"), wxT("10"));
    for (wbConfigDataDocument* configuration : {debug, express, third})
        configuration->SetPropertyValue(wxT("Project makefile"), wxT("hello.vcproj"));
    auto* kind = wxDynamicCast(m_kind, wbConfigDataTemplateVCProject);
    ASSERT_TRUE(kind);
    // "9 (Express)" is another text than "9": one finding, for the first
    // configuration that differs.
    wbIntegrityErrorInstanceArray findings;
    kind->CheckConfigurations(findings, m_configurations);
    ASSERT_EQ(findings.GetCount(), 1u);
    EXPECT_EQ(findings.Item(0)->m_definitionId, 17);
    EXPECT_EQ(findings.Item(0)->m_spare, 1);
    EXPECT_EQ(findings.Item(0)->m_element, nullptr);
    {
        fwtest::ScriptedAnswerer answers({wxOK});
        EXPECT_FALSE(kind->CheckBuildPaths(debug));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Inconsistent Configurations"));
    }
    // Agreeing versions build; a configuration on its own file never conflicts.
    express->SetPropertyValue(wxT("Compiler version"), wxT("9"));
    third->SetPropertyValue(wxT("Project makefile"), wxT("other.vcxproj"));
    wbIntegrityErrorInstanceArray none;
    kind->CheckConfigurations(none, m_configurations);
    EXPECT_EQ(none.GetCount(), 0u);
    fwtest::ScriptedAnswerer silent;
    EXPECT_TRUE(kind->CheckBuildPaths(debug));
    EXPECT_TRUE(silent.Asked().empty());
    wbSetBuildPathVariables(nullptr);
}
