#include <wx/wx.h>
// The application of the test programs: the toolkit starts as in any
// program, then the program's own start runs in place of OnInit and its
// answer is OnInit's (false ends the program at once, true runs the main
// loop until the last window closes). A program that takes this file
// defines StartTestProgram; the command line is the application's argc
// and argv.

bool StartTestProgram(wxApp& app);

class TestProgramApp : public wxApp
{
public:
    bool OnInit() override { return StartTestProgram(*this); }
};
wxIMPLEMENT_APP(TestProgramApp);
