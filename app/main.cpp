// Program entry: hands control to the application object.
#include <wx/app.h>
#include <wx/frame.h>

namespace
{
class wbApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (!wxApp::OnInit())
            return false;
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Formwrighter", wxDefaultPosition,
                                  wxSize(1000, 700));
        frame->Show();
        return true;
    }
};
}  // namespace

wxIMPLEMENT_APP(wbApp);
