#include "elements/window/previewframe.h"

#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"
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

// Closing only hides the frame: the test run may show it again, and the
// origin element destroys it.
void wbPreviewFrame::OnClose(wxCloseEvent&)
{
    Hide();
    if (!m_element)
        return;
    if (auto* window = wxDynamicCast(m_element, wbWindowProxy))
        window->PopDesignHandler();
    m_element->ClearDocumentRecursive();
    m_element->DestroyLiveWindows();
}

void wbPreviewFrame::OnSize(wxSizeEvent& event)
{
    if (!m_aui.GetAuiManager())
        event.Skip();
}
