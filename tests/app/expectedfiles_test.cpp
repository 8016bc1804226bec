// The files a batch run writes, byte for byte as kept in tests/app/expected/
// (only the time of generation may differ): for the sample project, and for
// a project with one dialog holding an element of every kind. A change in
// how the program holds or reads a project, or in how the code is laid out,
// must not change what it writes; when the output is meant to change, the
// expected files change in the same commit.
#include <gtest/gtest.h>

#include <map>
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

namespace
{
// The all-kinds project with its dialog written copies times, each with a
// class and files of its own: enough designs for worker processes.
std::string ManyAllKindsDesigns(int copies)
{
    std::string project =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/tests/app/expected/allkinds/allkinds.fwp"));
    const size_t named = project.find("<string name=\"proxy-Class\">\"AllKindsDialog\"</string>");
    if (named == std::string::npos)
        return std::string();
    // The dialog's document, whole lines from its start tag to its end tag
    // (the file's lines end in CR LF).
    size_t start = project.rfind("\n        <document>", named);
    size_t end = project.find("\n        </document>", named);
    if (start == std::string::npos || end == std::string::npos)
        return std::string();
    ++start;
    end = project.find('\n', end + 1);
    if (end == std::string::npos)
        return std::string();
    ++end;
    const std::string design = project.substr(start, end - start);
    std::string designs;
    for (int i = 0; i < copies; ++i)
    {
        std::string copy = std::regex_replace(design, std::regex("AllKindsDialog"), "AllKindsDialog" + std::to_string(i));
        designs += std::regex_replace(copy, std::regex("allkindsdialog"), "allkindsdialog" + std::to_string(i));
    }
    return project.replace(start, end - start, designs);
}

std::map<std::string, std::string> WrittenCode(const wxString& folder)
{
    return fwtest::ReadCodeFiles(folder, WithoutTimes);
}
}  // namespace

// Worker processes write for every kind of element what one process
// writes, and say the same.
TEST(ExpectedFilesInWorkers, EveryKindIsWrittenAsOneProcessWritesIt)
{
    const int kCopies = 8;
    const std::string project = ManyAllKindsDesigns(kCopies);
    ASSERT_FALSE(project.empty());
    fwtest::TempDir home, one, four;
    std::string said[2];
    const fwtest::TempDir* folders[2] = {&one, &four};
    const char* jobs[2] = {"1", "4"};
    for (int run = 0; run < 2; ++run)
    {
        const wxString path = folders[run]->File(wxT("project.fwp"));
        fwtest::WriteBytes(path, project);
        const fwtest::ProgramRun result = fwtest::RunDesigner(
            home, "--generate " + fwtest::ShellQuote(path.ToStdString()), std::string("FW_GENERATE_JOBS=") + jobs[run]);
        ASSERT_EQ(0, result.exitCode) << result.output;
        said[run] = WithoutTimes(result.output);
    }
    EXPECT_EQ(said[0], said[1]);
    const std::map<std::string, std::string> inOne = WrittenCode(one.Path()), inFour = WrittenCode(four.Path());
    EXPECT_EQ(inOne.size(), size_t(2 * kCopies));
    EXPECT_TRUE(inOne == inFour);
    for (const auto& file : inOne)
        EXPECT_EQ(file.second, inFour.count(file.first) ? inFour.at(file.first) : std::string()) << file.first;
    // The first copy is the kept dialog under another name.
    const std::string kept = WithoutTimes(
        fwtest::ReadBytes(ExpectedFolder("allkinds") + wxT("allkindsdialog.cpp")));
    EXPECT_EQ(std::regex_replace(std::regex_replace(kept, std::regex("AllKindsDialog"), "AllKindsDialog0"),
                                 std::regex("allkindsdialog"), "allkindsdialog0"),
              inOne.count("allkindsdialog0.cpp") ? inOne.at("allkindsdialog0.cpp") : std::string());
}
