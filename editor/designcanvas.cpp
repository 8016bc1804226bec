#include "editor/designcanvas.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "elements/window/designpanels.h"
#include "framework/commandids.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogScrolledWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wbDialogScrolledWindow, wxScrolledWindow)
    EVT_SIZE(wbDialogScrolledWindow::OnSize)
    EVT_LEFT_DOWN(wbDialogScrolledWindow::OnLeftDown)
    EVT_CHAR_HOOK(wbDialogScrolledWindow::OnCharHook)
wxEND_EVENT_TABLE()

wbDialogScrolledWindow::wbDialogScrolledWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
    : wxScrolledWindow(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL, wxT("panel"))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    UpdateScrollbars();
}

wxSize wbDialogScrolledWindow::GetContentExtent() const
{
    if (!m_contentWindow)
        return wxSize(0, 0);
    return m_contentWindow->GetSize() + wxSize(2 * kMargin, 2 * kMargin);
}

void wbDialogScrolledWindow::UpdateScrollbars()
{
    if (!m_contentWindow)
        return;
    const wxSize extent = GetContentExtent();
    // A scroll bar that comes or goes changes the client area, and the
    // toolkit measured the range against the area before: measure again
    // until the area stays, so that no scroll bar is left over.
    for (int pass = 0; pass < 3; ++pass)
    {
        const wxSize client = GetClientSize();
        const int maxX = std::max(0, extent.x - client.x), maxY = std::max(0, extent.y - client.y);
        int x = 0, y = 0;
        GetViewStart(&x, &y);
        SetScrollbars(1, 1, extent.x, extent.y, std::min(x, maxX), std::min(y, maxY));
        if (GetClientSize() == client)
            break;
    }
}

void wbDialogScrolledWindow::PositionContent()
{
    if (!m_contentWindow)
        return;
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    m_contentWindow->Move(kMargin - x, kMargin - y);
}

void wbDialogScrolledWindow::OnSize(wxSizeEvent& event)
{
    PositionContent();
    event.Skip();
}

namespace
{
// The menu item whose accelerator is the key, searched through the menus
// and their submenus; null when none has it.
wxMenuItem* FindItemForKey(wxMenu* menu, const wxKeyEvent& key)
{
    const int modifiers = key.GetModifiers() & (wxMOD_ALT | wxMOD_CONTROL | wxMOD_SHIFT);
    const int code = key.GetKeyCode() < 128 ? std::toupper(key.GetKeyCode()) : key.GetKeyCode();
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (wxMenu* submenu = item->GetSubMenu())
        {
            if (wxMenuItem* found = FindItemForKey(submenu, key))
                return found;
            continue;
        }
        const std::unique_ptr<wxAcceleratorEntry> accelerator(item->GetAccel());
        if (!accelerator || !accelerator->IsOk())
            continue;
        const int flags = accelerator->GetFlags() & (wxACCEL_ALT | wxACCEL_CTRL | wxACCEL_SHIFT);
        const int itemCode =
            accelerator->GetKeyCode() < 128 ? std::toupper(accelerator->GetKeyCode()) : accelerator->GetKeyCode();
        if (flags == modifiers && itemCode == code)
            return item;
    }
    return nullptr;
}
}  // namespace

// The designer's keys stay the designer's while a live control on the
// surface holds the keyboard (the control only stands for an element, and
// a text control would take Delete and the function keys): Delete deletes
// the selected element as the project tree's Delete does, asking first,
// and a menu item's key runs that item as the menu bar would.
void wbDialogScrolledWindow::OnCharHook(wxKeyEvent& event)
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxFrame);
    wxMenuBar* bar = frame ? frame->GetMenuBar() : nullptr;
    int id = wxID_NONE;
    wxMenuItem* item = nullptr;
    // The canvas itself takes the menus' keys as any window does; Ctrl+W
    // and Ctrl+Tab are the main frame's own (see its key hook).
    const bool framesOwn = event.GetModifiers() == wxMOD_CONTROL &&
                           (event.GetKeyCode() == 'W' || event.GetKeyCode() == WXK_TAB);
    if (event.GetKeyCode() == WXK_DELETE && event.GetModifiers() == wxMOD_NONE)
        id = pmID_DELETE_SELECTION;
    else if (bar && !framesOwn && wxWindow::FindFocus() != this)
        for (size_t i = 0; i < bar->GetMenuCount() && !item; ++i)
            item = FindItemForKey(bar->GetMenu(i), event);
    if (item)
        id = item->GetId();
    if (!frame || id == wxID_NONE)
    {
        event.Skip();
        return;
    }
    wxUpdateUIEvent update(id);
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    if (update.GetSetEnabled() && !update.GetEnabled())
        return;
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(frame);
    if (item && item->IsCheckable())
        command.SetInt(item->IsChecked() ? 0 : 1);
    frame->ProcessWindowEvent(command);
}

void wbDialogScrolledWindow::OnLeftDown(wxMouseEvent& event)
{
    // The emulated windows stand for documents of their own: a click beside
    // them opens that document.
    if (auto* panel = wxDynamicCast(m_contentWindow, wbDialogPanel))
    {
        wbProxy* element = panel->GetElement();
        auto* document = element ? wxDynamicCast(element->GetDocument(), wbDialogDocument) : nullptr;
        pmProjectManager* manager = pmManagerOf(document);
        if (document && manager)
            manager->OpenDocument(document, true, nullptr);
    }
    event.Skip();
}
