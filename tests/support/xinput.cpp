#include "xinput.h"

#include <wx/window.h>

#include <cstdlib>
#include <string>

#include "support/uisupport.h"

namespace fwtest
{
bool XDo(const wxString& arguments)
{
    const std::string command = "xdotool " + std::string(arguments.utf8_str());
    return std::system(command.c_str()) == 0;
}

wxString XQuote(const wxString& text)
{
    wxString quoted = text;
    quoted.Replace(wxT("'"), wxT("'\\''"));
    return wxT("'") + quoted + wxT("'");
}

void XMove(wxWindow* window, const wxPoint& point)
{
    const wxPoint screen = window->ClientToScreen(point);
    XDo(wxString::Format(wxT("mousemove %d %d"), screen.x, screen.y));
    RunEventsFor(150);
}

void XKeys(wxWindow* window, const wxString& keys)
{
    if (window)
        XMove(window, wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2));
    XDo(wxT("key --delay 80 ") + keys);
    RunEventsFor(300);
}

void XType(const wxString& text)
{
    XDo(wxT("type --delay 40 ") + XQuote(text));
    RunEventsFor(200);
}

bool XClick(wxWindow* window, const std::function<bool()>& arrived, wxPoint point)
{
    if (point == wxDefaultPosition)
        point = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    for (int attempt = 0; attempt < 3 && !arrived(); ++attempt)
    {
        XMove(window, point);
        XDo(wxT("click 1"));
        RunEventsUntil(arrived, 2500);
    }
    return arrived();
}
}  // namespace fwtest
