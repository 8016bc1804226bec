/*
 * Checks that questions put through AskUser go to the answerer installed at the time, that the
 * library services give defaults with no program behind them, and that a small toolkit program can
 * be compiled and run from a test.
 */
#include <gtest/gtest.h>

#include "base/services.h"
#include "base/ui/messages.h"
#include "support/testsupport.h"

TEST(Messages, ScriptedAnswersAreUsedInOrderThenTheFallback)
{
    // Two answers serve three questions, so the third finds the list used up and gets wxNO.
    fwtest::ScriptedAnswerer answers({wxYES, wxYES});
    EXPECT_EQ(AskUser("Try again?", "Problem", wxYES_NO), wxYES);
    EXPECT_EQ(AskUser("Try again?", "Problem", wxYES_NO), wxYES);
    EXPECT_EQ(AskUser("Try again?", "Problem", wxYES_NO), wxNO);
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_EQ(answers.Asked()[0].caption, "Problem");
}

TEST(Messages, BatchRunsDeclineQuestions)
{
    wbBatchAnswerer batch;
    wbMessageAnswerer* previous = SetMessageAnswerer(&batch);
    // The refusal follows the buttons on offer: wxNO, then wxCANCEL, and wxOK where there is
    // nothing to refuse.
    EXPECT_EQ(AskUser("Overwrite?", "Formwrighter", wxYES_NO | wxICON_QUESTION), wxNO);
    EXPECT_EQ(AskUser("Go on?", "Formwrighter", wxOK | wxCANCEL), wxCANCEL);
    EXPECT_EQ(AskUser("Done.", "Formwrighter", wxOK), wxOK);
    // The batch answerer lives on this stack, so the previous one must go back before the test
    // returns.
    SetMessageAnswerer(previous);
}

TEST(Services, DefaultsAnswerWithoutAProgram)
{
    wbLibraryServices& services = wbGetLibraryServices();
    EXPECT_TRUE(services.GetConfigBool("General/UseToolTips", true));
    wbTextFileSettings settings;
    EXPECT_FALSE(services.GetTextFileSettings(nullptr, settings));
    EXPECT_FALSE(services.GetAppDir().empty());
}

TEST(TestSupport, CompilesAndRunsAToolkitProgram)
{
    fwtest::CompileRunResult r = fwtest::CompileAndRun(
        {{"main.cpp",
          "#include <wx/string.h>\n#include <cstdio>\n"
          "int main(){ wxString s = wxString::FromUTF8(\"caf\\xc3\\xa9\"); printf(\"%s\\n\", (const char*)s.utf8_str());"
          " return 3; }\n"}});
    ASSERT_TRUE(r.Compiled()) << r.compile.output;
    EXPECT_EQ(r.run.exitCode, 3);
    EXPECT_EQ(r.run.output, "caf\xc3\xa9\n");
}
