// What the compiler kinds answer about names, folders and environments.
#include "buildfixture.h"

#include "model/integrityfindings.h"

#include <wx/filename.h>

#include <memory>

#include "support/scopedenv.h"

using namespace buildtest;

TEST_F(ConfigTest, ConfigurationTitlesBecomeNamesForBuildFiles)
{
    const struct
    {
        const char* kind;
        const char* title;
        const char* identifier;
        const char* target;
    } cases[] = {
        {"VC++", "VC++ Unicode Debug", "unicodedebug", "VCUnicodeDebug"},
        {"VC++", "VC++", "vc", "VC"},
        {"MinGW", "(+)", "", ""},
        {"BC++", " Release [x64]; \"quoted\" ", "releasex64quoted", "Releasex64quoted"},
        {"GCC", "GCC Debug (Unicode)", "debugunicode", "GCCDebugUnicode"},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(c.kind, c.title));
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(c.kind);
        EXPECT_EQ(kind->MakeConfigIdentifier(configuration.get()), c.identifier) << c.title;
        EXPECT_EQ(kind->GetConfigTargetName(configuration.get()), c.target) << c.title;
    }
    // GCC builds add the "CFG" setting to the cleaned title.
    std::unique_ptr<wbConfigDataDocument> gcc(NewConfiguration(wxT("GCC"), wxT("GCC Debug")));
    gcc->SetPropertyValue(wxT("CFG"), wxT("x64"));
    EXPECT_EQ(wbConfigDataTemplate::FindTemplate(wxT("GCC"))->GetConfigTargetName(gcc.get()), wxT("GCCDebugx64"));
}

TEST_F(ConfigTest, PathListsVersionsAndLibraryFolders)
{
    EXPECT_EQ(wbConfigDataTemplate::FormatPathList(wxT("a;b"), wxT("-I"), true), wxT("-I\"a\" -I\"b\""));
    EXPECT_EQ(wbConfigDataTemplate::FormatPathList(wxT(",;only,;"), wxT("-L"), false), wxT("-Lonly"));
    EXPECT_EQ(wbConfigDataTemplate::FormatPathList(wxT(""), wxT("-I"), true), wxT(""));
    EXPECT_EQ(wbConfigDataTemplate::FormatQuotedPathList(wxT("a,b"), wxT("\\")), wxT("\"a\\\" \"b\\\""));
    const struct
    {
        const char* version;
        int form;
        const char* digits;
    } versions[] = {{"<Any>", 1, "28"}, {"<Any>", 3, "2810"}, {"", 2, "2.8"}, {"3.1.x", 3, "310"}};
    for (const auto& v : versions)
        EXPECT_EQ(wbConfigDataTemplate::GetWxVersionDigits(v.version, v.form), v.digits) << v.version;
    EXPECT_EQ(wbConfigDataTemplate::StripPortChars(wxT("wxGTK+2"), true), wxT("gtk2"));
    EXPECT_EQ(wbConfigDataTemplate::StripPortChars(wxT("wxOSX/Cocoa"), false), wxT("OSXCocoa"));

    const struct
    {
        const char* kind;
        const char* processor;
        const char* version;
        const char* shared;
        const char* prefix;
    } folders[] = {
        {"MinGW", "64-bit", "2.8.12", "Static", "gcc_amd64_lib"},
        {"MinGW", "64-bit", "3.0.0", "Shared", "gcc_x64_dll"},
        {"VC++", "Default", "3.2.0", "Static", "vc_lib"},
        {"Watcom C++", "32-bit", "3.2.0", "Shared", "wat_dll"},
        {"GCC", "64-bit", "3.2.0", "Shared", ""},
    };
    for (const auto& f : folders)
    {
        std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(f.kind));
        configuration->SetPropertyValue(wxT("Processor type"), f.processor);
        configuration->SetPropertyValue(wxT("wxWidgets version"), f.version);
        configuration->SetPropertyValue(wxT("Shared mode"), f.shared);
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(f.kind);
        EXPECT_EQ(kind->GetLibFolderPrefix(configuration.get(),
                                           wbConfigDataTemplate::IsSharedBuild(configuration.get())),
                  f.prefix)
            << f.kind << " " << f.version;
    }
}

TEST_F(ConfigTest, CompilerRootsAreCheckedWithTheKindsMessages)
{
    const wxString root = m_dir.Path();
    for (const wxChar* sub : {wxT("mingw"), wxT("watcom/binw"), wxT("VC/bin"), wxT("VC/include"), wxT("vs/vc/bin")})
        ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/") + sub, 0755, wxPATH_MKDIR_FULL));
    fwtest::ScopedEnv watcom(wxT("WATCOM"), wxT("unchanged"));
    const struct
    {
        const char* kind;
        wxString path;
        bool valid;
        wxString message;
    } cases[] = {
        {"MinGW", root + wxT("/mingw"), false, wxT("Could not find ") + root + wxT("/mingw.")},
        {"GCC", wxT(""), false, wxT("The path was empty")},
        {"VC++", wxT(""), false, wxT("The path was empty.")},
        {"VC++ Project", root + wxT("/VC"), false,
         wxT("The compiler path must be the ROOT of the installation,\nnot a subdirectory such as VC.")},
        {"VC++", root + wxT("/vs"), true, wxT("")},
        {"Watcom C++", root + wxT("/watcom"), true, wxT("")},
        {"", root + wxT("/none"), false, wxT("Could not find ") + root + wxT("/none.")},
    };
    for (const auto& c : cases)
    {
        wxString message;
        EXPECT_EQ(wbConfigDataTemplate::FindTemplate(c.kind)->ValidateCompilerPath(c.path, message), c.valid)
            << c.kind;
        EXPECT_EQ(message, c.message) << c.kind;
    }
    wxString value;
    wxGetEnv(wxT("WATCOM"), &value);
    EXPECT_EQ(value, root + wxT("/watcom"));

    wxString message;
    EXPECT_FALSE(wbConfigDataTemplate::FindTemplate(wxT("VC++"))->ValidateCompilerPath(root, message));
    EXPECT_TRUE(message.StartsWith(wxT("Could not find any of these paths:\n") + root + wxT("/vc98/bin\n")))
        << message;
}

TEST_F(ConfigTest, AVisualCxxProjectBuildSetsTheStudioVersionAndPutsItBack)
{
    fwtest::ScopedEnv unset(wxT("VisualStudioVersion"));
    std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(wxT("VC++ Project")));
    configuration->SetPropertyValue(wxT("Compiler version"), wxT("14"));
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("VC++ Project"));
    wxArrayString names, values;
    ASSERT_TRUE(kind->SetBuildEnvironment({configuration.get()}, names, values));
    wxString value;
    ASSERT_TRUE(wxGetEnv(wxT("VisualStudioVersion"), &value));
    EXPECT_EQ(value, wxT("14.0"));
    // Unset before, unset again afterwards.
    kind->SetEnvironmentVariables(names, values);
    EXPECT_FALSE(wxGetEnv(wxT("VisualStudioVersion"), &value));
    EXPECT_EQ(kind->GetDefaultMakefileName(configuration.get(), false), wxT("%PROJECT%.vcxproj"));
    EXPECT_EQ(kind->GetDefaultMakefileName(nullptr, false), wxT("%PROJECT%.dsp"));
    EXPECT_EQ(kind->GetDefaultMakefileName(configuration.get(), true), wxT("makefile.vc"));

    // Two versions writing their own project files (hello.vcxproj and
    // hello.vcproj by default) do not conflict.
    wbIntegrityErrorInstanceArray findings;
    std::unique_ptr<wbConfigDataDocument> other(NewConfiguration(wxT("VC++ Project")));
    other->SetPropertyValue(wxT("Compiler version"), wxT("9"));
    kind->CheckConfigurations(findings, {configuration.get(), other.get()});
    EXPECT_EQ(findings.GetCount(), 0u);
    // On one project file they do.
    other->SetPropertyValue(wxT("Project makefile"), wxT("app.vcxproj"));
    configuration->SetPropertyValue(wxT("Project makefile"), wxT("app.vcxproj"));
    kind->CheckConfigurations(findings, {configuration.get(), other.get()});
    EXPECT_EQ(findings.GetCount(), 1u);
    EXPECT_FALSE(wbConfigDataTemplate::FindTemplate(wxT("GCC"))->SetBuildEnvironment({}, names, values));
}
