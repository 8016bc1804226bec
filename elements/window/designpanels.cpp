/*
 * Paints the design surface behind and around the live controls and lays out the panels that carry
 * them. Each panel is a wx window joined with a helper that holds the element and draws for it: a
 * paint event reaches OnPaint, which hands its device context to PaintBackground for the texture,
 * the outlines and the selection frames. The element is borrowed and may be null, as it is during
 * creation, so painting and size handling test it first. Its class also decides whether a panel
 * lays itself out or leaves size events to wxWidgets.
 */
#include "elements/window/designpanels.h"

#include <wx/aui/framemanager.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/settings.h>

#include "elements/containers/scrolledwindowproxy.h"
#include "elements/menus/frameproxy.h"
#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuitemproxy.h"
#include "elements/menus/menuproxy.h"
#include "elements/menus/statusbarproxy.h"
#include "elements/menus/toolbarproxy.h"
#include "elements/wizards/propertysheetproxy.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

// Run-time class names only: these are windows, not elements that a
// project file makes by name.
wxIMPLEMENT_CLASS(wbDialogPanel, wxScrolledWindow);
wxIMPLEMENT_CLASS(wbNonscrollingDialogPanel, wxPanel);

namespace
{
// Elements whose windows are emulated and show no selection frames.
bool IsMenuElement(wbProxy* element)
{
    return wxDynamicCast(element, wbMenuBarProxy) || wxDynamicCast(element, wbMenuProxy) ||
           wxDynamicCast(element, wbMenuItemProxy);
}

bool IsFrameBarElement(wbProxy* element)
{
    return wxDynamicCast(element, wbMenuBarProxy) || wxDynamicCast(element, wbToolBarProxy) ||
           wxDynamicCast(element, wbStatusBarProxy);
}

bool IsScrolledWindowElement(wbProxy* element)
{
    return wxDynamicCast(element, wbScrolledWindowProxy) != nullptr;
}

// A panel on any parent but a notebook page paints in the button face.
void UseButtonFaceUnlessOnNotebook(wxWindow* panel, wxWindow* parent)
{
    if (wxDynamicCast(parent, wxNotebook))
        return;
    panel->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    panel->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

void FramePen(wxDC& dc, const wxString& colour)
{
    dc.SetPen(wxPen(wxColour(colour), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetBackgroundMode(wxSOLID);
}

// The null pen and brush put the device context's original ones back, so the frame's pen does not
// leak into later drawing.
void ClearFramePen(wxDC& dc)
{
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}
}  // namespace

// The helper is no wxObject, so wxDynamicCast cannot ask for it directly. The window is tried as
// each panel class in turn, and the conversion to the helper base adjusts the pointer. A null
// window gives null.
wbEditorPanelHelper* wbGetEditorPanelHelper(wxWindow* window)
{
    if (auto* panel = wxDynamicCast(window, wbDialogPanel))
        return panel;
    if (auto* panel = wxDynamicCast(window, wbNonscrollingDialogPanel))
        return panel;
    return nullptr;
}

// --- wbEditorPanelHelper -----------------------------------------------------

wbEditorPanelHelper::~wbEditorPanelHelper()
{
    // The helper is the second base of both panels, so it is destroyed while the wxWindow part
    // still exists, which UnInit needs. DestroyAuiManager leaves the pointer null, and deleting
    // null does nothing.
    DestroyAuiManager();
    delete m_auiManager;
}

// A second call while managed changes nothing. The manager is made without a window and gets the
// panel afterwards.
bool wbEditorPanelHelper::CreateAuiManager()
{
    if (m_auiManaged)
        return true;
    if (!m_auiManager)
        m_auiManager = new wxAuiManager(nullptr, wxAUI_MGR_DEFAULT);
    m_auiManager->SetManagedWindow(m_ownerWindow);
    m_auiManaged = true;
    return true;
}

bool wbEditorPanelHelper::DestroyAuiManager()
{
    if (m_auiManaged)
    {
        // UnInit comes before the delete because it takes the manager out of the window's event
        // handling. Resetting pointer and flag lets CreateAuiManager start afresh.
        m_auiManager->UnInit();
        delete m_auiManager;
        m_auiManager = nullptr;
        m_auiManaged = false;
    }
    return true;
}

void wbEditorPanelHelper::UpdateTexture()
{
    // The text of the value is the cache key: a loaded bitmap is reused until the text changes.
    // Name and bitmap change together, and both start empty, so an element without a texture
    // returns at once.
    const wxString value = m_element->GetPropertyString(wbPROP_TEXTURE);
    if (value == m_textureName)
        return;
    if (value.empty())
    {
        m_textureName.clear();
        m_textureBitmap = wxNullBitmap;
        return;
    }
    wxBitmap bitmap;
    if (m_element->LoadBitmapValue(bitmap, value, wxEmptyString) && bitmap.IsOk())
    {
        m_textureName = value;
        m_textureBitmap = bitmap;
    }
}

// Needs both the element and the owner window; PaintBackground checks them before calling, and a
// direct caller has to make sure of them itself.
void wbEditorPanelHelper::PaintTexture(wxDC& dc)
{
    UpdateTexture();
    if (!m_textureBitmap.IsOk())
        return;
    const wxString style = m_element->GetPropertyString(wxT("Texture style"));
    const wxSize client = m_ownerWindow->GetClientSize();
    if (style == wxT("Centred") || style == wxT("Centered"))
    {
        // A 100 by 100 bitmap in a 400 by 300 client area lands at (150, 100). A larger bitmap
        // gets negative offsets and is cut on both sides.
        dc.DrawBitmap(m_textureBitmap, (client.x - m_textureBitmap.GetWidth()) / 2,
                      (client.y - m_textureBitmap.GetHeight()) / 2, false);
        return;
    }
    // Every other style tiles. A client width of 250 and a 100 pixel bitmap give columns at 0, 100
    // and 200, the last one cut by the window's edge.
    const int width = m_textureBitmap.GetWidth(), height = m_textureBitmap.GetHeight();
    for (int x = 0; x < client.x; x += width)
        for (int y = 0; y < client.y; y += height)
            dc.DrawBitmap(m_textureBitmap, x, y, false);
}

void wbEditorPanelHelper::PaintBackground(wxDC& dc)
{
    if (!m_ownerWindow)
        return;
    if (!m_element)
        return;
    // The texture goes first, as it would cover the outlines and frames if it were painted after
    // them.
    PaintTexture(dc);
    wbModelServices& services = wbGetModelServices();
    // The outlines need both the setting, on unless configured otherwise, and a design handler on
    // the window. The selection frames below depend on neither.
    if (services.GetConfigBool(wxT("General/ShowSizers"), true) &&
        services.IsDesignEventHandler(m_ownerWindow->GetEventHandler()))
        DrawElementOutlines(dc, m_element);
    DrawSizerOutlines(dc);
}

// Goes depth first and draws a parent before its children, so an inner outline ends up over an
// outer one.
void wbEditorPanelHelper::DrawElementOutlines(wxDC& dc, wbProxy* element)
{
    element->DrawOutline(dc, m_ownerWindow);
    for (wbProxy* child : element->GetChildren())
    {
        // A nested panel paints its own subtree in its own window.
        wxWindow* live = child->GetLiveWindow();
        if (live && live != m_ownerWindow && wbGetEditorPanelHelper(live))
            continue;
        DrawElementOutlines(dc, child);
    }
}

void wbEditorPanelHelper::DrawSizerOutlines(wxDC& dc)
{
    if (!m_ownerWindow || !m_element || IsMenuElement(m_element))
        return;
    auto* document = wxDynamicCast(wbGetModelServices().GetSelectedDocument(), wbDialogDocument);
    wbProxy* selected = document ? document->GetElement() : nullptr;
    if (!selected)
        return;
    // Of a frame's windows only the client window shows the frames, and none is drawn while a menu
    // bar, tool bar or status bar is selected.
    if (wxDynamicCast(m_element, wbFrameProxy))
    {
        if (m_element->GetLiveClientWindow() != m_ownerWindow || IsFrameBarElement(selected))
            return;
    }
    // The selection must lie directly in this panel's element, so that one panel draws for it. An
    // element's own top sizer gets no frame, nor does anything directly in a property sheet
    // dialog.
    wbProxy* parent = selected->GetParent();
    if (!parent || selected->GetParentContainer() != m_element ||
        wxDynamicCast(m_element, wbPropertySheetDialogProxy) ||
        (selected->IsSizerElement() && parent == m_element))
        return;

    FramePen(dc, wxT("RED"));
    DrawElementFrame(dc, selected);
    ClearFramePen(dc);

    // The blue frame is left out when the parent sits in a window element other than this panel:
    // its rectangle would belong to another window.
    wbProxy* grandparent = parent->GetParent();
    if (grandparent && grandparent->IsWindowElement() && grandparent->GetLiveWindow() != m_ownerWindow)
        return;
    FramePen(dc, wxT("BLUE"));
    DrawElementFrame(dc, parent);
    ClearFramePen(dc);
}

void wbEditorPanelHelper::DrawElementFrame(wxDC& dc, wbProxy* element)
{
    wxRect rect;
    element->GetLiveRect(rect);
    int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    wxWindow* live = element->IsWindowElement() ? element->GetLiveWindow() : nullptr;
    if (live)
    {
        // Around the window rather than over its edge.
        const wxSize size = live->GetSize();
        // Each direction is widened on its own, and only where the rectangle equals the window's
        // size. A window 100 wide at x = 10 gives x = 9 and w = 102, so the outer lines fall on
        // columns 9 and 110, just outside its pixels 10 to 109.
        if (w == size.x)
        {
            x -= 1;
            w += 2;
        }
        if (h == size.y)
        {
            y -= 1;
            h += 2;
        }
    }
    const int W = w - 1, H = h - 1;
    if (W <= 0 || H <= 0)
        return;
    // DrawLine leaves out its end point. The extra pixel here fills the top right corner, which
    // the right-hand line, drawn upwards, stops short of. The doubled lines make the thickness, as
    // the pen is one pixel wide.
    dc.DrawLine(x, y, x + W + 1, y);
    dc.DrawLine(x, y + 1, x + W, y + 1);
    dc.DrawLine(x, y, x, y + H);
    dc.DrawLine(x + 1, y, x + 1, y + H);
    dc.DrawLine(x, y + H, x + W, y + H);
    dc.DrawLine(x, y + H - 1, x + W, y + H - 1);
    dc.DrawLine(x + W, y + H, x + W, y);
    dc.DrawLine(x + W - 1, y + H, x + W - 1, y);
}

// --- wbDialogPanel ------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbDialogPanel, wxScrolledWindow)
    EVT_PAINT(wbDialogPanel::OnPaint)
    EVT_SIZE(wbDialogPanel::OnSize)
    EVT_CHILD_FOCUS(wbDialogPanel::OnChildFocus)
wxEND_EVENT_TABLE()

wbDialogPanel::wbDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
    : wbEditorPanelHelper(this)
{
    // The helper already knows its window here but has no element yet, so events sent during
    // creation find a null element.
    Create(parent, id, pos, size, style, name);
}

bool wbDialogPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
{
    if (!wxScrolledWindow::Create(parent, id, pos, size, style, name))
        return false;
    UseButtonFaceUnlessOnNotebook(this, parent);
    return true;
}

bool wbDialogPanel::Layout()
{
    wbProxy* element = GetElement();
    // Other elements do not scroll, so their sizer simply fills the client area.
    if (element && !IsScrolledWindowElement(element))
        return wxWindow::Layout();
    // The sizer is placed as seen from the top-left corner; the view then
    // goes back to where it was.
    int x = 0, y = 0;
    GetViewStart(&x, &y);
    if (x > 0 || y > 0)
        Scroll(0, 0);
    const bool done = wxScrolledWindow::Layout();
    if (x != 0 || y != 0)
        Scroll(x, y);
    return done;
}

void wbDialogPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // PrepareDC shifts the origin by the scroll position and must come before the drawing.
    PrepareDC(dc);
    PaintBackground(dc);
}

void wbDialogPanel::OnSize(wxSizeEvent& event)
{
    wbProxy* element = GetElement();
    // A scrolled window, or a panel without an element, passes the event on so that wxWidgets can
    // handle the size itself.
    if (element && !IsScrolledWindowElement(element))
        Layout();
    else
        event.Skip();
}

// --- wbNonscrollingDialogPanel --------------------------------------------------

wxBEGIN_EVENT_TABLE(wbNonscrollingDialogPanel, wxPanel)
    EVT_PAINT(wbNonscrollingDialogPanel::OnPaint)
    EVT_SIZE(wbNonscrollingDialogPanel::OnSize)
    EVT_CHILD_FOCUS(wbNonscrollingDialogPanel::OnChildFocus)
wxEND_EVENT_TABLE()

wbNonscrollingDialogPanel::wbNonscrollingDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style, const wxString& name)
    : wbEditorPanelHelper(this)
{
    Create(parent, id, pos, size, style, name);
}

bool wbNonscrollingDialogPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxString& name)
{
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    UseButtonFaceUnlessOnNotebook(this, parent);
    return true;
}

void wbNonscrollingDialogPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    PrepareDC(dc);
    PaintBackground(dc);
}

void wbNonscrollingDialogPanel::OnSize(wxSizeEvent& event)
{
    wbProxy* element = GetElement();
    if (element && !IsScrolledWindowElement(element))
        Layout();
    else
        event.Skip();
}

void wbShowElementDocument(wbProxy* element)
{
    // A null element, or one without a document, is ignored.
    pmDocument* document = element ? element->GetDocument() : nullptr;
    if (document && wbGetModelServices().GetSelectedDocument() != document)
        element->ShowInEditor();
}
