// The files a batch run writes, byte for byte as kept in tests/app/expected/
// (only the time of generation may differ): for the sample project, and for
// a project with one dialog holding an element of every kind. A change in
// how the program holds or reads a project, or in how the code is laid out,
// must not change what it writes; when the output is meant to change, the
// expected files change in the same commit.
#include <gtest/gtest.h>

#include <regex>

#include "app/programrun.h"

namespace
{
std::string WithoutTimes(const std::string& text)
{
    static const std::regex time("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(text, time, "<time>");
}

wxString ExpectedFolder(const char* project)
{
    return wxString(fwtest::SourceDir()) + wxT("/tests/app/expected/") + project + wxT("/");
}

struct KeptOutput
{
    const char* name;             // folder under tests/app/expected
    const char* projectFile;      // the project, relative to the source folder
    std::vector<const char*> code;
    const char* xrc;              // the resource a "--resource" run writes
};

void PrintTo(const KeptOutput& kept, std::ostream* out)
{
    *out << kept.name;
}

class ExpectedFiles : public testing::TestWithParam<KeptOutput>
{
};

// Gives the project an XRC file of its own, unless it names one already.
std::string WithResourceFile(std::string project, const std::string& xrc)
{
    const std::string unnamed = "<string name=\"xrc_filename\">\"\"</string>";
    const size_t at = project.find(unnamed);
    if (at != std::string::npos)
        project.replace(at, unnamed.size(), "<string name=\"xrc_filename\">\"" + xrc + "\"</string>");
    return project;
}
}  // namespace

TEST_P(ExpectedFiles, TheProjectGeneratesTheKeptCodeAndResource)
{
    const KeptOutput& kept = GetParam();
    const wxString expected = ExpectedFolder(kept.name);
    fwtest::TempDir home;
    fwtest::TempDir work;
    std::string project = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/") + kept.projectFile);
    ASSERT_FALSE(project.empty()) << kept.projectFile;
    const wxString projectPath = work.File(wxT("project.fwp"));
    fwtest::WriteBytes(projectPath, project);

    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(projectPath.ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    for (const char* name : kept.code)
        EXPECT_EQ(WithoutTimes(fwtest::ReadBytes(expected + name)), WithoutTimes(fwtest::ReadBytes(work.File(name))))
            << name;

    fwtest::WriteBytes(projectPath, WithResourceFile(project, kept.xrc));
    run = fwtest::RunDesigner(home, "--resource " + fwtest::ShellQuote(projectPath.ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(WithoutTimes(fwtest::ReadBytes(expected + kept.xrc)), WithoutTimes(fwtest::ReadBytes(work.File(kept.xrc))));
}

INSTANTIATE_TEST_SUITE_P(
    Kept, ExpectedFiles,
    testing::Values(KeptOutput{"hello", "samples/hello/hello.fwp", {"hellodialog.h", "hellodialog.cpp"}, "hello.xrc"},
                    KeptOutput{"allkinds",
                               "tests/app/expected/allkinds/allkinds.fwp",
                               {"allkindsdialog.h", "allkindsdialog.cpp"},
                               "allkinds.xrc"}),
    [](const testing::TestParamInfo<KeptOutput>& info) { return std::string(info.param.name); });
