/*
 * Shows a copy of a frame element in a real top-level window for a test run and sees to that
 * copy's end. Closing hides the frame and destroys the copy's live windows, while the destructor
 * deletes the copy itself, after the origin's document has dropped it.
 */
#include "elements/window/previewframe.h"

#include <wx/menu.h>

#include "elements/menus/menubarproxy.h"
#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_CLASS(wbPreviewFrame, wxFrame);

wxBEGIN_EVENT_TABLE(wbPreviewFrame, wxFrame)
    EVT_CLOSE(wbPreviewFrame::OnClose)
    EVT_SIZE(wbPreviewFrame::OnSize)
wxEND_EVENT_TABLE()

wbPreviewFrame::wbPreviewFrame(wbProxy* element, wbProxy* origin, wxWindow* parent, wxWindowID id,
                               const wxString& title, const wxPoint& pos, const wxSize& size, long style,
                               long extraStyle)
    : m_originElement(origin), m_element(element), m_aui(this)
{
    Create(parent, id, title, pos, size, style, wxT("frame"));
    SetExtraStyle(extraStyle);
}

wbPreviewFrame::~wbPreviewFrame()
{
    if (m_originElement && m_element)
    {
        if (auto* document = wxDynamicCast(m_originElement->GetDocument(), wbDialogDocument))
            document->RemoveTemporaryProxy(m_element);
    }
    if (m_element)
    {
        // The copy's windows are this frame and its children, going now.
        m_element->ClearDocumentRecursive();
        m_element->ClearLiveWindows();
        m_element->DeleteRecursively(false);
    }
    m_aui.DestroyAuiManager();
}

wxMenuBar* wbPreviewFrame::CreateMenuBar(wbProxy* menuBarElement)
{
    auto* bar = new wxMenuBar;
    auto* element = dynamic_cast<wbMenuBarProxy*>(menuBarElement);
    if (!element)
        return bar;
    for (wbProxy* child : element->GetChildren())
    {
        if (!child->HasTrait(wbTRAIT_MENU))
            continue;
        const wxString label = child->GetPropertyString(wbPROP_LABEL);
        if (label.empty())
            continue;
        long counter = 0;
        wxMenu* menu = element->CreatePreviewMenu(child, counter, false);
        bar->Append(menu, label);
        // Menus without a label were skipped, so the bar's index can differ from the child's: with
        // File, an unlabelled menu and Help, Help is at 1. The menu just appended is the last one.
        if (child->HasProperty(wbPROP_ENABLED) && !child->GetPropertyBool(wbPROP_ENABLED))
            bar->EnableTop(bar->GetMenuCount() - 1, false);
    }
    return bar;
}

// Closing only hides the frame: the test run may show it again, and the
// origin element destroys it.
void wbPreviewFrame::OnClose(wxCloseEvent&)
{
    Hide();
    if (!m_element)
        return;
    // The pushed handler has to come off while the window still exists, since a wxWindow must not
    // be destroyed with one still pushed.
    if (auto* window = wxDynamicCast(m_element, wbWindowProxy))
        window->PopDesignHandler();
    m_element->ClearDocumentRecursive();
    m_element->DestroyLiveWindows();
}

// Without an AUI manager the event goes on to wxFrame's own layout; with one it stops in this
// handler.
void wbPreviewFrame::OnSize(wxSizeEvent& event)
{
    if (!m_aui.GetAuiManager())
        event.Skip();
}
