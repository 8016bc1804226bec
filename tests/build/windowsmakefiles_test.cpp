// The makefiles of the Windows compiler kinds: the MinGW one run by GNU
// make with Debian's cross compilers, and the texts of every kind checked
// against files derived by hand from the makefile rules.
#include "buildfixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "model/propertystore.h"
#include "support/logcapture.h"

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
std::string Utf8(const wxString& text) { return std::string(text.utf8_str()); }

class WindowsMakefileTest : public ConfigTest
{
protected:
    void SetUp() override
    {
        ConfigTest::SetUp();
        m_project = new pmProject(true);
        m_project->SetFilename(m_dir.Path() + wxT("/hello.fwp"));
        wbSetBuildPathVariables(&m_paths);
    }
    void TearDown() override
    {
        wbSetBuildPathVariables(nullptr);
        ConfigTest::TearDown();
    }

    wbConfigDataDocument* AddConfiguration(const wxString& kind, const wxString& title, bool debug = true)
    {
        wbConfigDataDocument* configuration = NewConfiguration(kind, title);
        configuration->SetPropertyValue(wxT("Build mode"), debug ? wxT("Debug") : wxT("Release"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        m_configurations.push_back(configuration);
        return configuration;
    }
    void AddSource(const wxString& name, const std::string& text)
    {
        const wxString path = m_dir.Path() + wxT("/") + name;
        wxFileName::Mkdir(wxPathOnly(path), 0755, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(WriteBytes(path, text));
        auto* document = new pmDocument(name);
        document->SetTypeName(wxT("source-editor-document"));
        document->SetFilename(name);
        m_project->GetRootDocument()->AddChild(document);
    }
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
        configuration->SetPropertyValue(wxT("Libraries"), wxT(""));
        configuration->SetPropertyValue(wxT("GUI mode"), wxT("Console"));
        configuration->SetPropertyValue(wxT("Executable name"), wxT("hello"));
    }
    wxArrayString problems;
    ASSERT_TRUE(GenerateAllMakefiles(m_project, problems)) << Utf8(wxJoin(problems, '\n'));
    const std::string text = ReadBytes(m_dir.File(wxT("makefile.gcc")));
    ASSERT_FALSE(text.empty());
    // Every line ends CR LF, the marker lines too.
    size_t lineFeeds = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n')
        {
            ++lineFeeds;
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "line " << lineFeeds;
        }
    EXPECT_EQ(text.rfind("### Begin Formwrighter generated body\r\n#####", 0), 0u);
    // cmd.exe makes the folders and cleans; sh only ignores those lines.
    for (const char* rule : {"$(OBJECTPATH):\r\n\t-if not exist $(OBJECTPATH) mkdir $(OBJECTPATH)\r\n",
                             "clean:\r\n\t-if exist $(OBJECTPATH)\\*.o del $(OBJECTPATH)\\*.o\r\n"
                             "\t-if exist $(OBJECTPATH)\\*.res del $(OBJECTPATH)\\*.res\r\n"
                             "\t-if exist $(OUTPUTPATH)\\$(PROGRAM) del $(OUTPUTPATH)\\$(PROGRAM)\r\n"})
        EXPECT_NE(text.find(rule), std::string::npos) << rule;

    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("Debug")), 0755));
    const fwtest::RunResult build = Make("makefile.gcc", "");
    ASSERT_EQ(build.exitCode, 0) << build.output;
    EXPECT_NE(build.output.find("x86_64-w64-mingw32-gcc -c -o Debug/twice.o"), std::string::npos) << build.output;
    EXPECT_NE(build.output.find("x86_64-w64-mingw32-windres --use-temp-file -ihello.rc -oDebug/hello_rc.o"),
              std::string::npos)
        << build.output;
    const std::string headers =
        fwtest::RunCommand("x86_64-w64-mingw32-objdump -p " + fwtest::ShellQuote(Utf8(m_dir.File(wxT("Debug/hello.exe")))))
            .output;
    EXPECT_NE(headers.find("pei-x86-64"), std::string::npos) << headers;
    EXPECT_NE(headers.find("Magic\t\t\t020b\t(PE32+)"), std::string::npos) << headers;
    EXPECT_NE(headers.find("(Windows CUI)"), std::string::npos) << headers;

    const std::string release = Make("makefile.gcc", "-n -B CONFIG=release").output;
    EXPECT_NE(release.find("-O2"), std::string::npos) << release;
    EXPECT_EQ(release.find("-ggdb"), std::string::npos) << release;
    EXPECT_NE(release.find("-o Release/hello.exe"), std::string::npos) << release;

    // A second run changes nothing.
    ASSERT_TRUE(GenerateAllMakefiles(m_project, problems));
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("makefile.gcc"))), text);
}

TEST_F(WindowsMakefileTest, AMakefileThatCannotBeWrittenFailsTheRun)
{
    AddConfiguration(wxT("MinGW"), wxT("Debug"));
    // The makefile's place is taken by a folder.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File(wxT("makefile.gcc")), 0755));
    fwtest::ScriptedAnswerer answers({}, wxNO);
    fwtest::LogCapture log;
    wxArrayString problems;
    EXPECT_FALSE(GenerateAllMakefiles(m_project, problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(problems[0].Contains(wxT("makefile.gcc"))) << problems[0];
}
