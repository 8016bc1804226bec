// The helper that compiles and runs generated code: what it speeds up must
// not change what compiles. A source that forgets a toolkit header still
// fails, a failing source among several fails the whole with its message,
// and a program of several sources and a header runs.
#include <gtest/gtest.h>

#include "support/testsupport.h"

TEST(CompileHelper, ASourceMissingAToolkitHeaderStillFails)
{
    // Only the string header: the button is declared nowhere this source
    // reads, whatever the helper precompiled.
    fwtest::RunResult r = fwtest::CompileOnly(
        {{"main.cpp", "#include <wx/string.h>\nvoid f(wxWindow* w) { new wxButton(w, -1, wxString(\"x\")); }\n"}});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("wxButton"), std::string::npos) << r.output;
}

TEST(CompileHelper, SeveralSourcesLinkAndRunAndAFailureNamesItsFile)
{
    const std::string header = "#ifndef SUM_H\n#define SUM_H\n#include <wx/wx.h>\nint Sum(int a, int b);\n#endif\n";
    const std::string sum = "// the sum\n#include \"sum.h\"\nint Sum(int a, int b) { return a + b; }\n";
    const std::string main = "#include \"sum.h\"\n#include <cstdio>\n"
                             "int main() { std::printf(\"%d %s\\n\", Sum(2, 3), "
                             "(const char*)wxString(wxT(\"ok\")).utf8_str()); return 0; }\n";
    fwtest::CompileRunResult run =
        fwtest::CompileAndRun({{"sum.h", header}, {"sum.cpp", sum}, {"main.cpp", main}});
    ASSERT_TRUE(run.Compiled()) << run.compile.output;
    EXPECT_EQ(run.run.exitCode, 0);
    EXPECT_EQ(run.run.output, "5 ok\n");

    fwtest::CompileRunResult broken = fwtest::CompileAndRun(
        {{"sum.h", header}, {"sum.cpp", "#include \"sum.h\"\nint Sum(int a, int b) { return a + c; }\n"},
         {"main.cpp", main}});
    EXPECT_FALSE(broken.Compiled());
    EXPECT_NE(broken.compile.output.find("sum.cpp"), std::string::npos) << broken.compile.output;
    EXPECT_EQ(broken.run.exitCode, -1);
}
