// A small program around the designs of Elements.fwp: the designer writes
// elementsframe, elementsdialog and elementswizard (.h and .cpp); this file
// is the user's own. The designer's Build menu builds it with the project's
// makefile, and Run starts it in this folder, where the wizard finds its
// picture.
//
// Started with --selftest, the program makes each design once, reports
// what it holds and ends.
#include <wx/wx.h>

#include <cstdio>

#include "elementsdialog.h"
#include "elementsframe.h"
#include "elementswizard.h"

class ElementsApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        auto* frame = new ElementsFrame(nullptr);
        frame->Show();
        if (argc > 1 && argv[1] == wxString(wxT("--selftest")))
            frame->CallAfter([frame] { SelfTest(frame); });
        return true;
    }

private:
    static void SelfTest(ElementsFrame* frame)
    {
        std::printf("frame \"%s\" with %zu windows\n", (const char*) frame->GetTitle().utf8_str(),
                    frame->GetChildren().size());
        {
            ElementsDialog dialog(frame);
            std::printf("dialog \"%s\" with %zu windows\n", (const char*) dialog.GetTitle().utf8_str(),
                        dialog.GetChildren().size());
        }
        auto* wizard = new ElementsWizard(frame);
        std::printf("wizard picture %s\n", wizard->GetBitmap().IsOk() ? "shown" : "missing");
        wizard->Destroy();
        std::fflush(stdout);
        frame->Close(true);
    }
};

wxIMPLEMENT_APP(ElementsApp);
