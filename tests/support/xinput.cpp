#include "xinput.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstdlib>
#include <string>
#include <vector>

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

namespace
{
// The letter a label underlines, lower-cased; empty when it has none.
wxString MnemonicOf(const wxString& label)
{
    for (size_t i = 0; i + 1 < label.size(); ++i)
        if (label[i] == '&')
        {
            if (label[i + 1] != '&')
                return wxString(label[i + 1]).Lower();
            ++i;
        }
    return wxString();
}

// The items of the frame's menu that underline the letter, in menu order;
// the menu is the one whose title underlines the menu's letter.
std::vector<int> ItemsUnderlining(wxFrame* frame, const wxString& menuKey, const wxString& itemKey)
{
    std::vector<int> ids;
    wxMenuBar* bar = frame->GetMenuBar();
    if (!bar)
        return ids;
    for (size_t i = 0; i < bar->GetMenuCount(); ++i)
    {
        if (MnemonicOf(bar->GetMenuLabel(i)) != menuKey.Lower())
            continue;
        for (wxMenuItem* item : bar->GetMenu(i)->GetMenuItems())
            if (!item->IsSeparator() && MnemonicOf(item->GetItemLabel()) == itemKey.Lower())
                ids.push_back(item->GetId());
        break;
    }
    return ids;
}
}  // namespace

bool XPickMenu(wxFrame* frame, const wxString& menuKey, const wxString& itemKey)
{
    const std::vector<int> sharing = itemKey.length() == 1 ? ItemsUnderlining(frame, menuKey, itemKey)
                                                           : std::vector<int>();
    bool open = false;
    int highlighted = wxID_NONE;
    auto opened = [&open](wxMenuEvent& event) {
        open = true;
        event.Skip();
    };
    auto closed = [&open](wxMenuEvent& event) {
        open = false;
        event.Skip();
    };
    auto highlight = [&highlighted](wxMenuEvent& event) {
        highlighted = event.GetMenuId();
        event.Skip();
    };
    // The command may close the frame (Dock Window does).
    wxWeakRef<wxFrame> alive(frame);
    frame->Bind(wxEVT_MENU_OPEN, opened);
    frame->Bind(wxEVT_MENU_CLOSE, closed);
    frame->Bind(wxEVT_MENU_HIGHLIGHT, highlight);
    for (int attempt = 0; attempt < 3 && !open && alive; ++attempt)
    {
        // The pointer rests at the top of the frame, below its menu bar:
        // a window the designer runs may stand over the frame's middle.
        XMove(frame, wxPoint(frame->GetClientSize().x / 2, 5));
        XDo(wxT("key --delay 80 alt+") + menuKey);
        RunEventsUntil([&open] { return open; }, 1500);
    }
    bool picked = false;
    if (open && alive)
    {
        RunEventsFor(200);
        if (sharing.size() > 1)
        {
            // Each press moves the highlight to the next item of the
            // letter; the first of them is the one meant.
            const int wanted = sharing.front();
            for (size_t press = 0; press <= sharing.size() && highlighted != wanted && open && alive; ++press)
            {
                XDo(wxT("key ") + itemKey);
                RunEventsUntil([&] { return highlighted == wanted || !open || !alive; }, 1000);
            }
            if (open && alive && highlighted == wanted)
                XDo(wxT("key Return"));
        }
        else
            XDo(wxT("key ") + itemKey);
        picked = RunEventsUntil([&open, &alive] { return !open || !alive; }, 2000);
        // A menu left open would take the keys meant for what follows.
        if (!picked && alive)
            XDo(wxT("key Escape"));
    }
    if (alive)
    {
        frame->Unbind(wxEVT_MENU_OPEN, opened);
        frame->Unbind(wxEVT_MENU_CLOSE, closed);
        frame->Unbind(wxEVT_MENU_HIGHLIGHT, highlight);
    }
    return picked;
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
