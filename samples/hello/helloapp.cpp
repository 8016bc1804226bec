// A small program around the dialog designed in hello.fwp: the designer
// writes hellodialog.h and hellodialog.cpp; this file is the user's own.
//
//   formwrighter --generate hello.fwp
//   g++ -std=c++17 helloapp.cpp hellodialog.cpp $(wx-config --cxxflags --libs) -o hello
//
// Started with --selftest, the program reports what the dialog holds,
// presses OK itself and prints the dialog's result.
#include <wx/wx.h>

#include <cstdio>

#include "hellodialog.h"

class HelloApp : public wxApp
{
public:
    // The only argument this program knows is its own --selftest.
    bool OnInit() override { return true; }

    // The dialog runs its own loop; the program ends when it closes.
    int OnRun() override
    {
        HelloDialog dialog(nullptr);
        if (argc > 1 && argv[1] == wxString(wxT("--selftest")))
        {
            Report(&dialog);
            dialog.CallAfter([&dialog] {
                wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
                click.SetEventObject(dialog.FindWindow(wxID_OK));
                dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(click);
            });
        }
        int result = dialog.ShowModal();
        std::printf("result %d\n", result);
        return 0;
    }

private:
    static void Report(wxWindow* window)
    {
        for (wxWindow* child : window->GetChildren())
        {
            std::printf("%s \"%s\"\n", (const char*) wxString(child->GetClassInfo()->GetClassName()).utf8_str(),
                        (const char*) child->GetLabel().utf8_str());
            Report(child);
        }
        std::fflush(stdout);
    }
};

wxIMPLEMENT_APP(HelloApp);
