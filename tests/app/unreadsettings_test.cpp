// The designer started on a settings file it does not read: it starts from
// the default settings, says so once, and leaves the file as it was.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

// A settings file of lines ended by CR alone with a group header 100,000
// levels deep (the designer used to die at start on it, with no window and
// no message): the error is shown once, the setup wizard of a first start
// comes up, and the file is left as it was, with no file made beside it.
TEST(UnreadSettings, TheDesignerStartsFromTheDefaultsAndSaysSoOnce)
{
    fwtest::TempDir home;
    const wxString path = fwtest::DesignerSettingsFile(home);
    std::string text = "[General]\rSetupWizardRunLastVersion=521\rShowWelcomeDialog=0\r[";
    for (int i = 0; i < 100000; ++i)
        text += "a/";
    text += "a]\rk=v\r";
    ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(path, text));
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home,
        "find() { timeout 60 xdotool search --sync --onlyvisible --name \"$1\" 2>/dev/null | head -1; }\n"
        "\"$DESIGNER\" >designer.log 2>&1 & pid=$!\n"
        "e=$(find '^Formwrighter Error$')\n"
        "[ -n \"$e\" ] && echo 'error shown'\n"
        "w=$(find '^Formwrighter Setup Wizard$')\n"
        "[ -n \"$w\" ] && echo 'wizard shown'\n"
        "sleep 1\n"
        "echo \"errors: $(xdotool search --onlyvisible --name '^Formwrighter Error$' | wc -l)\"\n"
        "kill -0 $pid && echo 'running'\n"
        "kill $pid; wait $pid\n");
    for (const char* step : {"error shown", "wizard shown", "errors: 1\n", "running"})
        EXPECT_NE(output.find(step), std::string::npos) << step << "\n" << output;
    EXPECT_EQ(text, fwtest::ReadBytes(path));
    wxArrayString beside;
    wxDir::GetAllFiles(wxPathOnly(path), &beside, wxT("registry.cnf*"), wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(1u, beside.size()) << wxJoin(beside, ' ');
}
