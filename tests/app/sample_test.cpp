// The sample project that the README points at: the designer regenerates
// its dialog in a batch run, the result compiles with the user's own
// program around it and runs.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "app/programrun.h"

TEST(SampleProject, HelloIsGeneratedCompiledAndRuns)
{
    fwtest::TempDir home;
    fwtest::TempDir work;
    const wxString sample = wxString(fwtest::SourceDir()) + wxT("/samples/hello/");
    for (const char* name : {"hello.fwp", "helloapp.cpp"})
        ASSERT_TRUE(wxCopyFile(sample + name, work.File(name))) << name;

    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("?")) << "a batch run asks nothing: " << run.output;
    ASSERT_TRUE(wxFileName::FileExists(work.File("hellodialog.h")));
    ASSERT_TRUE(wxFileName::FileExists(work.File("hellodialog.cpp")));

    std::vector<fwtest::SourceFile> files;
    for (const char* name : {"helloapp.cpp", "hellodialog.h", "hellodialog.cpp"})
        files.push_back({name, fwtest::ReadBytes(work.File(name))});
    fwtest::CompileRunResult program = fwtest::CompileAndRun(files, "--selftest");
    ASSERT_TRUE(program.Compiled()) << program.compile.output;
    EXPECT_EQ(0, program.run.exitCode) << program.run.output;
    const std::string& out = program.run.output;
    EXPECT_NE(std::string::npos, out.find("wxStaticText \"Hello from Formwrighter!\"")) << out;
    EXPECT_NE(std::string::npos, out.find("wxButton \"&OK\"")) << out;
    EXPECT_NE(std::string::npos, out.find("wxButton \"&Cancel\"")) << out;
    EXPECT_NE(std::string::npos, out.find("result 5100")) << out;   // wxID_OK

    // A second batch run finds nothing to change.
    const std::string header = fwtest::ReadBytes(work.File("hellodialog.h"));
    const std::string source = fwtest::ReadBytes(work.File("hellodialog.cpp"));
    run = fwtest::RunDesigner(home, "-g " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(header, fwtest::ReadBytes(work.File("hellodialog.h")));
    EXPECT_EQ(source, fwtest::ReadBytes(work.File("hellodialog.cpp")));
}
