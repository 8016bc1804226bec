// The files a batch run writes for the sample project, byte for byte as
// kept in tests/app/expected/ (only the time of generation may differ).
// A change in how the program holds or reads a project must not change
// what it writes; when the output is meant to change, the expected files
// change in the same commit.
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

std::string Expected(const char* name)
{
    return fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/tests/app/expected/hello/") + name);
}
}  // namespace

TEST(ExpectedFiles, TheSampleGeneratesTheKeptCodeAndResource)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    std::string project = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    fwtest::WriteBytes(work.File("hello.fwp"), project);

    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    for (const char* name : {"hellodialog.h", "hellodialog.cpp"})
        EXPECT_EQ(WithoutTimes(Expected(name)), WithoutTimes(fwtest::ReadBytes(work.File(name)))) << name;

    // The same project with an XRC file of its own.
    const std::string unnamed = "<string name=\"xrc_filename\">\"\"</string>";
    const size_t at = project.find(unnamed);
    ASSERT_NE(std::string::npos, at);
    project.replace(at, unnamed.size(), "<string name=\"xrc_filename\">\"hello.xrc\"</string>");
    fwtest::WriteBytes(work.File("hello.fwp"), project);
    run = fwtest::RunDesigner(home, "--resource " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(WithoutTimes(Expected("hello.xrc")), WithoutTimes(fwtest::ReadBytes(work.File("hello.xrc"))));
}
