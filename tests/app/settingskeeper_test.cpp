// What a user changes of the settings is on disk as soon as it changes:
// the whole designer, driven by real keys on a display of its own, is
// killed with SIGKILL after the changes, and the next start has them.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

// A recent project (the project opened), the layout (the Output pane
// hidden with Shift+Ctrl+O) and an option (Clear undo history on save,
// ticked in the settings dialog by its key) survive a kill: the next start
// opens the project from File > 1.
TEST(SettingsKeeper, AKillLosesNoSettingTheUserChanged)
{
    fwtest::TempDir home;
    const wxString settings = fwtest::DesignerSettingsFile(home);
    ASSERT_TRUE(fwtest::WriteDesignerSettings(home, "[General]\nSetupWizardRunLastVersion=521\nShowWelcomeDialog=0\n"));
    ASSERT_TRUE(wxCopyFile(fwtest::BinaryDir() + "/Samples/Elements/Elements.fwp", home.File("Elements.fwp")));
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home, std::string(fwtest::kScriptHelpers) +
                  "\"$DESIGNER\" \"$PROJECT\" >designer.log 2>&1 & pid=$!\n"
                  "w=$(find ' - Formwrighter$')\n"
                  "[ -n \"$w\" ] && echo 'project opened'\n"
                  "xdotool mousemove --window \"$w\" 300 20; sleep 0.5\n"
                  "before=$(grep '^Perspective=' \"$SETTINGS\")\n"
                  "xdotool key shift+ctrl+o; sleep 0.3\n"
                  "xdotool key ctrl+t\n"
                  "s=$(find '^Settings$')\n"
                  "[ -n \"$s\" ] && echo 'settings shown'\n"
                  // The dialog opens on its first page: Down goes to General,
                  // whose "Clear undo history on save" Alt+U ticks; Alt+O
                  // takes OK, and Return presses it where the key only took it.
                  "xdotool mousemove --window \"$s\" 20 20; sleep 0.5; xdotool key Down; sleep 0.5; xdotool key alt+u;"
                  " sleep 0.3; xdotool key alt+o; sleep 0.5\n"
                  "xdotool search --onlyvisible --name '^Settings$' >/dev/null 2>&1 && xdotool key Return\n"
                  "i=0; while [ $i -lt 50 ] && xdotool search --onlyvisible --name '^Settings$' >/dev/null 2>&1;"
                  " do sleep 0.1; i=$((i+1)); done\n"
                  // The layout is looked at once a second.
                  "sleep 2\n"
                  "kill -9 $pid; wait $pid 2>/dev/null\n"
                  "grep -q '^file1=.*Elements.fwp' \"$SETTINGS\" && echo 'recent project kept'\n"
                  "grep -q '^ClearUndoOnSave=1' \"$SETTINGS\" && echo 'option kept'\n"
                  "after=$(grep '^Perspective=' \"$SETTINGS\")\n"
                  "[ -n \"$after\" ] && [ \"$after\" != \"$before\" ] && echo 'layout kept'\n"
                  "\"$DESIGNER\" >>designer.log 2>&1 & pid=$!\n"
                  "w=$(find '^Formwrighter$')\n"
                  "[ -n \"$w\" ] && echo 'started again'\n"
                  "for i in 1 2 3; do xdotool mousemove --window \"$w\" 300 20; sleep 0.5; xdotool key alt+f; sleep 0.5;"
                  " xdotool key 1;"
                  " o=$(timeout 10 xdotool search --sync --onlyvisible --name '^Elements - Formwrighter' | head -1);"
                  " [ -n \"$o\" ] && break; xdotool key Escape; done\n"
                  "[ -n \"$o\" ] && echo 'recent project opened'\n"
                  "kill $pid; gone $pid\n",
        "PROJECT=" + fwtest::ShellQuote(home.File("Elements.fwp").ToStdString()) +
            " SETTINGS=" + fwtest::ShellQuote(settings.ToStdString()));
    for (const char* step :
         {"project opened", "settings shown", "recent project kept", "option kept", "layout kept", "started again",
          "recent project opened"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output << fwtest::ReadBytes(settings);
}
