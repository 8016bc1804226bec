/*
 * Runs small Unix programs through RunProgramAndWait and StartProgram and checks exit codes,
 * captured lines and argument passing. Output and errors arrive in separate arrays, one entry a
 * line, with empty lines kept.
 */
#include <gtest/gtest.h>

#include "base/ui/childprocess.h"
#include "support/arraysupport.h"

TEST(ChildProcess, RunsToTheEndAndKeepsOutputAndErrorsApart)
{
    wxArrayString output, errors;
    EXPECT_EQ(RunProgramAndWait(fwtest::Strings({"sh", "-c",
                                                 "printf 'one\\n\\ntwo'; echo oops >&2; exit 3"}),
                                output, errors),
              3);
    EXPECT_EQ(output, fwtest::Strings({"one", "", "two"}));
    EXPECT_EQ(errors, fwtest::Strings({"oops"}));

    // Each argument reaches the program as one word, untouched by any shell.
    output.Clear();
    EXPECT_EQ(RunProgramAndWait(fwtest::Strings({"printf", "[%s]\\n", "a b", "'*'", "$HOME;x"}),
                                output, errors),
              0);
    EXPECT_EQ(output, fwtest::Strings({"[a b]", "['*']", "[$HOME;x]"}));
}

TEST(ChildProcess, ProgramsThatCannotStart)
{
    wxArrayString output, errors;
    // A program that cannot start and an empty argument list both give -1 and no lines.
    // StartProgram reports failure with 0 instead, so the two results must not be tested alike.
    EXPECT_EQ(RunProgramAndWait(fwtest::Strings({"no-such-program-here"}), output, errors), -1);
    EXPECT_EQ(RunProgramAndWait(wxArrayString(), output, errors), -1);
    EXPECT_TRUE(output.IsEmpty());
    EXPECT_TRUE(errors.IsEmpty());
    EXPECT_EQ(StartProgram(wxArrayString()), 0);
    EXPECT_GT(StartProgram(fwtest::Strings({"true"})), 0);
}
