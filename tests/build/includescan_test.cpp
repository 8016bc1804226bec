// Header dependencies found by scanning, compared with what g++ lists, and
// the paths the build files name.
#include "buildfixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

using namespace buildtest;
using fwtest::WriteBytes;

namespace
{
wxString Normal(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// The files `g++ -MM` names for the source, in its order, made absolute.
wxArrayString GccDependencies(const wxString& folder, const wxString& source, const std::string& flags)
{
    fwtest::RunResult run = fwtest::RunCommand("cd " + fwtest::ShellQuote(std::string(folder.utf8_str())) +
                                               " && g++ -MM " + flags + " " +
                                               fwtest::ShellQuote(std::string(source.utf8_str())));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    wxString text = wxString::FromUTF8(run.output);
    text.Replace(wxT("\\\n"), wxT(" "));
    wxArrayString files;
    for (const wxString& word : wxStringTokenize(text.AfterFirst(wxT(':')), wxT(" \n")))
        files.Add(Normal(folder + wxT("/") + word));
    return files;
}
}  // namespace

TEST_F(ConfigTest, ScanningListsTheProjectFilesGccListsDepthFirstEachOnce)
{
    const wxString folder = m_dir.Path();
    ASSERT_TRUE(wxFileName::Mkdir(folder + wxT("/sub"), 0755) && wxFileName::Mkdir(folder + wxT("/inc"), 0755));
    const struct
    {
        const char* name;
        const char* text;
    } files[] = {
        // A comment naming the directive and a name found nowhere add nothing.
        {"main.cpp", "#include \"common.h\"\n#include \"sub/a.h\"\n#include <vector>\n"
                     "// #include \"nothing.h\"\n#include \"missing.h\"\nint main() { return 0; }\n"},
        {"common.h", "#pragma once\n"},
        // Beside the includer wins over the project folder.
        {"sub/a.h", "#pragma once\n#include \"common.h\"\n#include\"d.h\"\n#include \"b.h\"\n"},
        {"sub/common.h", "#pragma once\n"},
        {"sub/d.h", "#pragma once\n  #include \"a.h\"\n"},   // back to its includer
        {"inc/b.h", "#pragma once\n#include <c.h>\n"},
        {"inc/c.h", "#pragma once\n"},
    };
    // Each file is told apart by its text too: g++ takes files of equal
    // text as one header.
    for (const auto& file : files)
        ASSERT_TRUE(WriteBytes(folder + wxT("/") + file.name,
                               std::string(file.text) + "// " + file.name + "\n"));

    auto* project = new pmProject(pmGetProjectManager(), true);
    project->SetFilename(folder + wxT("/demo.fwp"));
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    wxArrayString found;
    wxArrayString includeFolders;
    includeFolders.Add(wxT("inc"));   // below the base folder
    // The makefile's folder is the base; the source is named relative to
    // the project.
    ASSERT_TRUE(kind->ScanIncludes(project, found, wxT("main.cpp"), folder, includeFolders));

    // g++ stops at a header it cannot find: it reads a copy without it.
    WriteBytes(folder + wxT("/main2.cpp"), "#include \"common.h\"\n#include \"sub/a.h\"\n#include <vector>\n");
    wxArrayString expected = GccDependencies(folder, wxT("main2.cpp"), "-I inc");
    expected[0] = Normal(folder + wxT("/main.cpp"));
    EXPECT_EQ(wxJoin(found, wxT('\n'), wxT('\0')).ToStdString(),
              wxJoin(expected, wxT('\n'), wxT('\0')).ToStdString());
    EXPECT_EQ(found.size(), 7u);

    // Scanning a file again into the same list adds nothing.
    ASSERT_TRUE(kind->ScanIncludes(project, found, folder + wxT("/sub/a.h"), folder, includeFolders));
    EXPECT_EQ(found.size(), 7u);
    wxArrayString none;
    kind->ScanIncludes(project, none, wxT("no-such.cpp"), folder, includeFolders);
    EXPECT_TRUE(none.empty());

    // A makefile one folder down names them from there; folders given by a
    // shell command or below the toolkit's tree are not searched.
    ASSERT_TRUE(wxFileName::Mkdir(folder + wxT("/build"), 0755));
    wbConfigDataDocument* configuration = NewConfiguration(wxT("GCC"));
    EnsureConfigurationsRoot(project)->AddChild(configuration);
    configuration->SetPropertyValue(wxT("Include path"), wxT("$(shell wx-config --cflags);../inc,$(WXWIN)/include"));
    EXPECT_EQ(kind->GetSourceDependencies(project, configuration, wxT("main.cpp"), true,
                                          folder + wxT("/build/Makefile")),
              wxT("../main.cpp ../common.h ../sub/a.h ../sub/common.h ../sub/d.h ../inc/b.h ../inc/c.h"));
    configuration->SetPropertyValue(wxT("Include path"), wxT("$(WXWIN)/../inc"));
    EXPECT_EQ(kind->GetSourceDependencies(project, configuration, wxT("main.cpp"), true,
                                          folder + wxT("/build/Makefile")),
              wxT("../main.cpp ../common.h ../sub/a.h ../sub/common.h ../sub/d.h"));
}

TEST_F(ConfigTest, BuildFilesNameSourcesRelativeToTheMakefile)
{
    auto* project = new pmProject(pmGetProjectManager(), true);
    project->SetFilename(wxT("/work/p/demo.fwp"));
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    const struct
    {
        const char* path;
        const char* reference;
        const char* expected;
    } cases[] = {
        {"src/app.cpp", "/work/p/build/Makefile", "../src/app.cpp"},
        {"/work/p/app.cpp", "/work/p/Makefile", "app.cpp"},
        {"/other/x.cpp", "/work/p/gcc/Makefile", "../../../other/x.cpp"},
        // Names that differ only in case are other folders here.
        {"/work/P/x.cpp", "/work/p/Makefile", "../P/x.cpp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kind->MakeRelativePath(project, c.path, c.reference), c.expected) << c.path;
    EXPECT_EQ(kind->CombineNameAndExtension(wxT("app"), wxT("/x/dialog.cpp")), wxT("app.cpp"));
    EXPECT_EQ(kind->CombineNameAndExtension(wxT("app"), wxT("/x/dialog")), wxT("app."));
}
