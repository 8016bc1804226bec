// Warnings and errors in the tools' output, as each compiler kind reads
// them, checked against what g++ really writes.
#include "buildfixture.h"

#include <wx/tokenzr.h>

using namespace buildtest;

namespace
{
// How a kind classifies a line: 'w', 'e' or '-'.
char Classify(wbConfigDataTemplate* kind, const wxString& line)
{
    // The result of ClassifyOutputLine serves as an index into the literal: 0 gives '-', 1 gives
    // 'w' and 2 gives 'e'. The letters must therefore stay in the order of those values, and a
    // further value would need a letter of its own.
    return "-we"[ClassifyOutputLine(kind, line)];
}
}  // namespace

// A build by make of a file with one error and two warnings far enough down
// for g++ to quote its lines with three-digit numbers: the counts are
// g++'s, not its quoted lines' nor make's echo of the failed command.
TEST_F(ConfigTest, GccRulesFindWhatRealGccReportsAtItsFilesAndLines)
{
    fwtest::TempDir dir;
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("fixture.cpp")), std::string(119, '\n') +
                                                                   "int main(int count, char**)\n"
                                                                   "{\n"
                                                                   "    int unused = 0;\n"
                                                                   "    return undeclared;\n"
                                                                   "}\n"));
    // Both warning options are needed for the count of two: -Wall brings the warning for the
    // unused variable, and -Wextra together with it the one for the unused parameter.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("Makefile")),
                                   "all:\n\tg++ -Wall -Wextra -c fixture.cpp -o /dev/null\n"));
    // Standard error only, each line marked as the output window marks it.
    fwtest::RunResult run = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(std::string(dir.Path().utf8_str())) +
        " && LC_ALL=C make 2>&1 >/dev/null | sed 's/^/*** /'");
    // These two checks secure the premise of the test: the output must hold a quoted source line
    // with a three-digit number and make's echo of the failure. Without them the counts below
    // could be right merely because the lines that might be miscounted never came. LC_ALL=C keeps
    // the wording in English whatever the locale of the machine.
    ASSERT_NE(run.output.find(" 122 |"), std::string::npos) << run.output;
    ASSERT_NE(run.output.find("] Error 1"), std::string::npos) << run.output;
    const wxArrayString lines = wxStringTokenize(wxString::FromUTF8(run.output), wxT("\n"));

    for (const char* kindName : {"GCC", "Cygwin", "MinGW"})
    {
        SCOPED_TRACE(kindName);
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(kindName);
        const wbOutputProblems problems = CollectOutputProblems(kind, lines);
        // The sizes are asserted, not just expected, because the elements are indexed right after;
        // a shorter list must end the test here.
        ASSERT_EQ(problems.errors.size(), 1u) << run.output;
        ASSERT_EQ(problems.warnings.size(), 2u) << run.output;
        // The warnings are expected with 122 before 120, so they are not sorted by line number.
        // The struct holds references into problems, which lives until the end of the loop body.
        const struct
        {
            const wxString& line;
            int number;
        } located[] = {{problems.errors[0], 123}, {problems.warnings[0], 122}, {problems.warnings[1], 120}};
        for (const auto& each : located)
        {
            wxString file;
            int number = 0, column = 0;
            ASSERT_TRUE(kind->ParseErrorLocation(each.line, file, number, column)) << each.line;
            EXPECT_EQ(file, wxT("fixture.cpp")) << each.line;
            EXPECT_EQ(number, each.number) << each.line;
            // The column starts at 0, so -1 must have been written by ParseErrorLocation: it is
            // the answer when no column is given.
            EXPECT_EQ(column, -1);
        }
    }

    // A build's output is counted by its configuration's kind.
    auto* project = new pmProject(pmGetProjectManager(), true);
    wbConfigDataDocument* configuration = NewConfiguration(wxT("GCC"), wxT("GCC Debug"));
    EnsureConfigurationsRoot(project)->AddChild(configuration);
    // Starting at -1, a count that the call does not write cannot pass for a real one.
    int errors = -1, warnings = -1;
    ASSERT_TRUE(CountOutputProblems(project, wxT("GCC Debug"), lines, errors, warnings));
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(warnings, 2);
    // The name of a configuration is compared with its case. The failed call also resets the
    // counts: had it left the 1 and 2 of the call before, the sum would be 3.
    EXPECT_FALSE(CountOutputProblems(project, wxT("gcc debug"), lines, errors, warnings));
    EXPECT_EQ(errors + warnings, 0);

    // A command that fails without a word still fails the build: make's
    // echo is then its error.
    const wxArrayString silent = wxStringTokenize(wxT("*** make: *** [Makefile:2: all] Error 1"), wxT("\n"));
    // In the first build the same kind of line added nothing, since g++ had reported an error of
    // its own; here it is the only line and makes the count 1.
    ASSERT_TRUE(CountOutputProblems(project, wxT("GCC Debug"), silent, errors, warnings));
    EXPECT_EQ(errors, 1);
}

TEST_F(ConfigTest, EachKindClassifiesAndLocatesItsToolsLines)
{
    // Each row is one line of output with the class and location that its kind must find. The same
    // text may stand under two kinds with different results, as "ranlib: libx.a has no symbols"
    // does: nothing for MinGW, a warning for GCC.
    const struct
    {
        const char* kind;
        const char* line;
        char expected;           // 'w', 'e' or '-'
        const char* file;        // null: no location
        // A line can be located and still have no usable number. The six digits of 123456 give -1
        // for GCC, MinGW and VC++, while the file name is found. The number is compared only in
        // rows that have a file.
        int number;
    } cases[] = {
        {"MinGW", "*** ../src/app.cpp:12: error: 'x' undeclared", 'e', "../src/app.cpp", 12},
        {"MinGW", "../src/app.cpp:12: error: 'x' undeclared", '-', nullptr, 0},
        {"MinGW", "*** ../src/app.cpp:12: warning: unused variable", 'w', "../src/app.cpp", 12},
        {"MinGW", "*** ../src/app.cpp: In function 'int main()':", '-', nullptr, 0},
        {"MinGW", "*** c:/src/app.cpp:12: error: bad", 'e', "c", -1},
        {"GCC", "*** c:/src/app.cpp:12: error: bad", 'e', "c:/src/app.cpp", 12},
        {"MinGW", "*** app.cpp:123456: error: far", 'e', "app.cpp", -1},
        {"GCC", "*** app.cpp:123456: error: far", 'e', "app.cpp", -1},
        {"MinGW", "app.cpp:7: undeclared (first use this function)", 'e', "app.cpp", 7},
        {"MinGW", "*** Creating library file", '-', nullptr, 0},
        {"MinGW", "***     3 |     int x;", '-', nullptr, 0},
        {"GCC", "***   120 |     int x;", '-', nullptr, 0},
        {"GCC", "*** 123456 |     int x;", '-', nullptr, 0},
        {"GCC", "***       |         ^~", '-', nullptr, 0},
        {"GCC", "***       |", '-', nullptr, 0},
        {"GCC", "***   +++ |+#include <string>", '-', nullptr, 0},
        {"GCC", "*** 12 | not g++'s column", 'e', nullptr, 0},
        {"MinGW", "*** ranlib: libx.a has no symbols", '-', nullptr, 0},
        {"GCC", "*** ranlib: libx.a has no symbols", 'w', "ranlib", -1},
        {"GCC", "*** make: *** [Makefile:3: all] Error 1", 'e', "make", -1},
        {"VC++", "app.cpp(42) : error C2065: 'x' : undeclared identifier", 'e', "app.cpp", 42},
        {"VC++ Project", "app.cpp(42) : warning C4101: 'y' : unreferenced", 'w', "app.cpp", 42},
        {"VC++", "LINK : fatal error LNK1104: cannot open file", 'e',
         "LINK : fatal error LNK1104: cannot open file", 0},
        {"VC++", "app.cpp(123456) : error C1: far", 'e', "app.cpp", -1},
        {"BC++", "Warning W8004 app.cpp 12: 'x' is assigned a value that is never used", 'w', "app.cpp", 12},
        {"BC++", "Error E2451 c:\\src\\app.cpp 7: Undefined symbol 'x'", 'e', "c", 0},
        {"BC++", "** error 1 ** deleting app.obj", 'e', "1", 0},
        {"DMC++", "app.cpp(12) : Error: undefined identifier 'x'", 'e', "app.cpp", 12},
        {"DMC++", "app.cpp(3) : Warning: unused", 'w', "app.cpp", 3},
        {"DMC++", " Error 1 in makefile", 'e', nullptr, 0},
        {"Watcom C++", "Warning! W201: app.cpp(3): unreachable code", 'w', "", 0},
        {"Watcom C++", "app.cpp(3): Warning! W201: unreachable code", '-', nullptr, 0},
        {"Watcom C++", "*** Error(E42): make failed", 'e', "", 0},
        {"Watcom C++", "Error! E1011 app.cpp 9 Symbol 'x' has not been declared", 'e', "app.cpp", 9},
        {"", "*** app.cpp:1: error: anything", '-', nullptr, 0},
    };
    for (const auto& c : cases)
    {
        // The trace names the kind and the line, as a failure inside the loop would otherwise not
        // tell which row it belongs to.
        SCOPED_TRACE(std::string(c.kind) + ": " + c.line);
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(c.kind);
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(Classify(kind, c.line), c.expected);
        // The start values are ones that no row expects, so a result that was not written shows
        // up. The text also proves that a failed parse leaves the caller's file name alone.
        wxString file = wxT("unchanged");
        int number = -7, column = -7;
        const bool located = kind->ParseErrorLocation(c.line, file, number, column);
        EXPECT_EQ(located, c.file != nullptr);
        if (c.file)
        {
            EXPECT_EQ(file, wxString::FromUTF8(c.file));
            EXPECT_EQ(number, c.number);
            EXPECT_EQ(column, -1);
        }
        else
            EXPECT_EQ(file, wxT("unchanged"));
    }
}
