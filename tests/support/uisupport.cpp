#include "support/uisupport.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace fwtest
{

TestFrame::TestFrame(const wxSize& size)
    : frame(new wxFrame(nullptr, wxID_ANY, "Test", wxPoint(20, 20), size))
{
}

TestFrame::~TestFrame()
{
    frame->Destroy();
}

bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch watch;
    while (!condition())
    {
        if (watch.Time() >= timeoutMs)
            return condition();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

void RunEventsFor(int milliseconds)
{
    RunEventsUntil([] { return false; }, milliseconds);
}

ModalDialogAnswerer::ModalDialogAnswerer(std::function<int(wxDialog*)> answer)
    : m_answer(std::move(answer))
{
    Register();
}

ModalDialogAnswerer::~ModalDialogAnswerer()
{
    Unregister();
}

int ModalDialogAnswerer::Enter(wxDialog* dialog)
{
    ++m_count;
    return m_answer(dialog);
}

void ModalDialogAnswerer::Exit(wxDialog*)
{
}

}  // namespace fwtest
