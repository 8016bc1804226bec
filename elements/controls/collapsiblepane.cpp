/*
 * Joins a working wxCollapsiblePane to the design surface. The constructor records the owning
 * element and puts a painting handler on the inner pane, which the destructor takes off again.
 * Opening or closing leads from the element through its root to the document, which lays the
 * surface out anew; a pane without an owner lets the event pass on.
 */
#include "elements/controls/collapsiblepane.h"

#include <wx/dcclient.h>

#include "model/dialogdocument.h"
#include "model/proxy.h"

wxIMPLEMENT_CLASS(wbCollapsiblePane, wxCollapsiblePane);
wxIMPLEMENT_CLASS(wbCollapsiblePaneEventHandler, wxEvtHandler);

wxBEGIN_EVENT_TABLE(wbCollapsiblePane, wxCollapsiblePane)
    EVT_COLLAPSIBLEPANE_CHANGED(wxID_ANY, wbCollapsiblePane::OnChanged)
    EVT_SIZE(wbCollapsiblePane::OnSize)
    EVT_CHILD_FOCUS(wbCollapsiblePane::OnChildFocus)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(wbCollapsiblePaneEventHandler, wxEvtHandler)
    EVT_PAINT(wbCollapsiblePaneEventHandler::OnPaint)
wxEND_EVENT_TABLE()

wbCollapsiblePane::wbCollapsiblePane(wbProxy* owner, wxWindow* parent, wxWindowID id, const wxString& label,
                                     const wxPoint& pos, const wxSize& size, long style)
    : wxCollapsiblePane(parent, id, label, pos, size, style, wxDefaultValidator, wxT("collapsiblePane")),
      wbEditorPanelHelper(this)
{
    SetElement(owner);
    // The pushed handler comes first in the pane's chain and is deleted by PopEventHandler(true)
    // in the destructor.
    GetPane()->PushEventHandler(new wbCollapsiblePaneEventHandler(owner, GetPane()));
}

wbCollapsiblePane::~wbCollapsiblePane()
{
    // Only when it is on top again: the design handlers come off first.
    wxWindow* pane = GetPane();
    // Popping removes whatever is on top, so the type is checked first; otherwise another handler
    // could be deleted here.
    if (pane && wxDynamicCast(pane->GetEventHandler(), wbCollapsiblePaneEventHandler))
        pane->PopEventHandler(true);
}

void wbCollapsiblePane::OnChanged(wxCollapsiblePaneEvent& event)
{
    // In a test window the program's own handlers get the event.
    wbProxy* owner = GetElement();
    if (!owner)
    {
        event.Skip();
        return;
    }
    wbProxy* root = owner->GetRootProxy();
    if (auto* document = dynamic_cast<wbDialogDocument*>(root ? root->GetDocument() : nullptr))
        document->RelayoutDesignSurface();
}

wbCollapsiblePaneEventHandler::wbCollapsiblePaneEventHandler(wbProxy* owner, wxWindow* pane)
    : wbEditorPanelHelper(pane)
{
    SetElement(owner);
}

void wbCollapsiblePaneEventHandler::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create a wxPaintDC even if it draws little, or some platforms keep
    // sending paint events.
    wxPaintDC dc(GetOwnerWindow());
    GetOwnerWindow()->PrepareDC(dc);
    PaintBackground(dc);
}
