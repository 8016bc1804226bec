/*
 * Stretches one child over the panel's client area, both when the child is set and at each later
 * size event.
 */
#include "base/ui/wrapperpanel.h"

wxBEGIN_EVENT_TABLE(ixWrapperPanel, wxPanel)
    EVT_SIZE(ixWrapperPanel::OnSize)
wxEND_EVENT_TABLE()

ixWrapperPanel::ixWrapperPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel"))
{
}

void ixWrapperPanel::SetChild(wxWindow* child)
{
    // An earlier child is neither hidden nor destroyed here; null just ends the resizing.
    m_child = child;
    if (m_child)
    {
        const wxSize client = GetClientSize();
        m_child->SetSize(0, 0, client.x, client.y);
    }
}

void ixWrapperPanel::OnSize(wxSizeEvent& event)
{
    if (m_child)
    {
        const wxSize client = GetClientSize();
        m_child->SetSize(0, 0, client.x, client.y);
    }
    // Lets other handlers see the event too.
    event.Skip();
}
