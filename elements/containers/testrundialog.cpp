#include "elements/containers/testrundialog.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/weakref.h>

#include "base/ui/windowhelpers.h"
#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"

wxIMPLEMENT_CLASS(wbTestingDialog, wxScrollingDialog);

wxBEGIN_EVENT_TABLE(wbTestingDialog, wxScrollingDialog)
    EVT_CLOSE(wbTestingDialog::OnClose)
    EVT_BUTTON(wxID_OK, wbTestingDialog::OnEndButton)
    EVT_BUTTON(wxID_CANCEL, wbTestingDialog::OnEndButton)
    EVT_CHAR_HOOK(wbTestingDialog::OnCharHook)
    EVT_SIZE(wbTestingDialog::OnSize)
    EVT_PAINT(wbTestingDialog::OnPaint)
wxEND_EVENT_TABLE()

namespace
{
std::function<void(wbTestingDialog*)>& ShownObserver()
{
    static std::function<void(wbTestingDialog*)> observer;
    return observer;
}

void PopDesignHandler(wbProxy* element)
{
    if (element && element->IsWindowElement())
        static_cast<wbWindowProxy*>(element)->PopDesignHandler();
}
}  // namespace

wbTestingDialog::wbTestingDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style, long extraStyle)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | (extraStyle & wxDIALOG_EX_CONTEXTHELP));
    Create(parent, id, title, pos, size, style);
    // An empty design's window takes the Escape that leaves it.
    TakeKeysWhenEmpty(this);
}

wbTestingDialog::~wbTestingDialog()
{
    wbProxy* element = m_surface.GetElement();
    m_surface.SetElement(nullptr);
    if (element)
    {
        // The copy shares the source's document, which must not be unlinked
        // through it; it only leaves the document's list of test copies.
        if (auto* document = wxDynamicCast(element->GetDocument(), wbDialogDocument))
            document->RemoveTemporaryProxy(element);
        // The controls go while this dialog and its sizer still stand; the
        // dialog itself is already going and is only forgotten.
        for (wbProxy* child : element->GetChildren())
            child->DestroyLiveWindows();
        PopDesignHandler(element);
        element->ClearLiveWindows();
        element->ClearDocumentRecursive();
        element->DeleteRecursively(false);
    }
    m_surface.DestroyAuiManager();
}

void wbTestingDialog::OnClose(wxCloseEvent&)
{
    PopDesignHandler(m_surface.GetElement());
    // A modeless test dialog lives until the user closes it, and then goes
    // with its copy of the design.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Destroy();
}

// OK and Cancel close a test window as its close box does, modal or not:
// there may be no window manager to draw a close box, and a modeless test
// window that only hid would keep its copy of the design.
void wbTestingDialog::OnEndButton(wxCommandEvent&)
{
    Close();
}

// Escape leaves a test window whatever buttons the design has.
void wbTestingDialog::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE)
        Close();
    else
        event.Skip();
}

void wbTestingDialog::OnSize(wxSizeEvent& event)
{
    // While the window manager frames a test window whose frame borders
    // the toolkit does not know yet (a second test window, say), the toolkit
    // gives it a moment's size below the least it was given, borders
    // taken off what was meant for the whole window. The controls are
    // not laid out into that, where the toolkit would refuse their
    // heights, but at the size that follows.
    const wxSize least = GetMinClientSize();
    const wxSize client = GetClientSize();
    if (least.x > 0 && least.y > 0 && (client.x < least.x || client.y < least.y))
        return;
    if (m_surface.IsAuiManaged() && m_surface.GetAuiManager())
        m_surface.GetAuiManager()->Update();
    else
        event.Skip();
}

void wbTestingDialog::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_surface.GetElement())
        m_surface.PaintTexture(dc);
}

int wbTestingDialog::ShowModal()
{
    NotifyShown();
    m_showingModal = true;
    AdaptToTheDisplay();
    int result = wxScrollingDialog::ShowModal();
    m_showingModal = false;
    return result;
}

// A dialog too large for the display gets its content scrolled, and with
// it a smaller size than the one it was centred with: it is centred again
// at the size it shows with, or it would keep the place a larger window
// had to take (up to the display's corner).
void wbTestingDialog::AdaptToTheDisplay()
{
    if (CanDoLayoutAdaptation())
        DoLayoutAdaptation();
    m_centring.Centre();
}

bool wbTestingDialog::Show(bool show)
{
    if (show && !IsShown())
        AdaptToTheDisplay();
    bool shown = wxScrollingDialog::Show(show);
    if (show && !m_showingModal)
        NotifyShown();
    return shown;
}

void wbTestingDialog::NotifyShown()
{
    if (!ShownObserver())
        return;
    wxWeakRef<wbTestingDialog> self(this);
    CallAfter([self]() {
        if (self && ShownObserver())
            ShownObserver()(self.get());
    });
}

void wbTestingDialog::SetShownObserver(std::function<void(wbTestingDialog*)> observer)
{
    ShownObserver() = std::move(observer);
}

namespace
{
std::function<void(wxDialog*)>& WindowShownObserver()
{
    static std::function<void(wxDialog*)> observer;
    return observer;
}
}  // namespace

void wbTestingDialog::SetWindowShownObserver(std::function<void(wxDialog*)> observer)
{
    WindowShownObserver() = std::move(observer);
}

void wbTestingDialog::NotifyWindowShown(wxDialog* window)
{
    if (!window || !WindowShownObserver())
        return;
    wxWeakRef<wxDialog> shown(window);
    window->CallAfter([shown]() {
        if (shown && WindowShownObserver())
            WindowShownObserver()(shown.get());
    });
}
