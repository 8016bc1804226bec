// The welcome dialog's project buttons in the whole designer, pressed with
// real key events on a display of its own: the last project of an earlier
// session, and the sample project, which the user works on as a copy of
// their own.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

// A project opened in one session is the last project of the next: the
// welcome dialog's Open Last Project (Alt+P) opens it again.
TEST(WelcomeChoicesByKeys, OpenLastProjectOpensTheProjectOfTheSessionBefore)
{
    fwtest::TempDir home;
    ASSERT_TRUE(fwtest::WriteDesignerSettings(home, "[General]\nSetupWizardRunLastVersion=521\nShowWelcomeDialog=0\n"));
    ASSERT_TRUE(wxCopyFile(fwtest::BinaryDir() + "/Samples/Elements/Elements.fwp", home.File("Elements.fwp")));
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home, std::string(fwtest::kScriptHelpers) +
                  "\"$DESIGNER\" \"$PROJECT\" >designer.log 2>&1 & pid=$!\n"
                  "w=$(find ' - Formwrighter$')\n"
                  "[ -n \"$w\" ] && echo 'first session'\n"
                  "xdotool mousemove --window \"$w\" 300 20; sleep 0.5; xdotool key alt+F4\n"
                  "gone $pid\n"
                  "sed -i 's/ShowWelcomeDialog=0/ShowWelcomeDialog=1/' \"$SETTINGS\"\n"
                  "grep -q '^file1=.*Elements.fwp' \"$SETTINGS\" && echo 'history saved'\n"
                  "\"$DESIGNER\" >>designer.log 2>&1 & pid=$!\n"
                  "welcome=$(find '^Welcome to Formwrighter$')\n"
                  "[ -n \"$welcome\" ] && echo 'welcome shown'\n"
                  // The keys go to the dialog once it has taken the pointer's
                  // window: pressed again while it is still shown.
                  "for i in 1 2 3 4 5; do xdotool mousemove --window \"$welcome\" 20 20; sleep 0.5; xdotool key alt+p;"
                  " j=0; while [ $j -lt 30 ] && xdotool search --onlyvisible --name '^Welcome to Formwrighter$'"
                  " >/dev/null 2>&1; do sleep 0.1; j=$((j+1)); done;"
                  " xdotool search --onlyvisible --name '^Welcome to Formwrighter$' >/dev/null 2>&1 || break; done\n"
                  "w=$(find ' - Formwrighter$')\n"
                  "[ -n \"$w\" ] && echo 'last project opened'\n"
                  "kill $pid; wait $pid\n",
        "PROJECT=" + fwtest::ShellQuote(home.File("Elements.fwp").ToStdString()) +
            " SETTINGS=" + fwtest::ShellQuote(fwtest::DesignerSettingsFile(home).ToStdString()));
    for (const char* step : {"first session", "history saved", "welcome shown", "last project opened"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
}

// Open Sample Project (Alt+O) copies the installed sample into the user's
// documents and opens the copy; a save there leaves the program's folder
// as it was installed.
TEST(WelcomeChoicesByKeys, OpenSampleProjectWorksOnTheUsersOwnCopy)
{
    fwtest::TempDir home;
    ASSERT_TRUE(wxFileName::Mkdir(home.File("Documents"), wxS_DIR_DEFAULT));
    ASSERT_TRUE(fwtest::WriteDesignerSettings(home, "[General]\nSetupWizardRunLastVersion=521\nShowWelcomeDialog=1\n"));
    const wxString installed = fwtest::BinaryDir() + "/Samples/Elements";
    const auto before = fwtest::FolderContents(installed);
    ASSERT_FALSE(before.empty());
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home, std::string(fwtest::kScriptHelpers) +
                  "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
                  "welcome=$(find '^Welcome to Formwrighter$')\n"
                  "[ -n \"$welcome\" ] && echo 'welcome shown'\n"
                  "xdotool mousemove --window \"$welcome\" 20 20; sleep 0.3; xdotool key alt+o\n"
                  "w=$(find ' - Formwrighter$')\n"
                  "[ -n \"$w\" ] && echo 'sample opened'\n"
                  "xdotool mousemove --window \"$w\" 300 20; sleep 0.5; xdotool key ctrl+s; sleep 1\n"
                  "xdotool key alt+F4\n"
                  "gone $pid\n"
                  "command find . -path '*Formwrighter Samples/Elements/Elements.fwp' | grep -q . && echo 'copied'\n");
    for (const char* step : {"welcome shown", "sample opened", "copied"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
    EXPECT_EQ(before, fwtest::FolderContents(installed)) << output;
}
