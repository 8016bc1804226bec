#include "editor/designcanvas.h"

#include <wx/settings.h>

#include <algorithm>

#include "elements/window/designpanels.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogScrolledWindow, wxScrolledWindow);

wxBEGIN_EVENT_TABLE(wbDialogScrolledWindow, wxScrolledWindow)
    EVT_SIZE(wbDialogScrolledWindow::OnSize)
    EVT_LEFT_DOWN(wbDialogScrolledWindow::OnLeftDown)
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

void wbDialogScrolledWindow::OnLeftDown(wxMouseEvent& event)
{
    // The emulated windows stand for documents of their own: a click beside
    // them opens that document.
    if (auto* panel = wxDynamicCast(m_contentWindow, wbDialogPanel))
    {
        wbProxy* element = panel->GetElement();
        auto* document = element ? wxDynamicCast(element->GetDocument(), wbDialogDocument) : nullptr;
        pmProjectManager* manager = pmGetProjectManager();
        if (document && manager)
            manager->OpenDocument(document, true, nullptr);
    }
    event.Skip();
}
