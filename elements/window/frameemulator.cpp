/*
 * Shows a frame element on the design surface with ordinary panels: an outer panel stacks menu
 * bar, tool bar, client panel and status bar, and a menu bar panel paints labels and pops up
 * menus. Resizing the outer panel runs LayoutChildren, which places the shown bars and gives the
 * rest to the client panel. A full size set on the client panel from outside goes the other way,
 * to the outer panel, which adds the bars and resizes itself. A layout flag and a guard shared by
 * all frames keep the two paths from chasing each other.
 */
#include "elements/window/frameemulator.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/toolbar.h>

#include <algorithm>

#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuproxy.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_CLASS(wbFrameEmulator, wbNonscrollingDialogPanel);
wxIMPLEMENT_CLASS(wbFrameClientWindow, wbNonscrollingDialogPanel);
wxIMPLEMENT_CLASS(wbMenuBar, wbDialogPanel);

namespace
{
// Placements the emulator makes itself.
const int AutoSize = wxSIZE_AUTO;

// Nested size requests on the client window go straight to the window:
// the emulator's answer to the first one must not ask the emulator again.
bool s_clientSizeGuard = false;
} // namespace

// --- frame emulator --------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbFrameEmulator, wbNonscrollingDialogPanel)
    EVT_SIZE(wbFrameEmulator::OnSize)
wxEND_EVENT_TABLE()

wbFrameEmulator::wbFrameEmulator(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wbNonscrollingDialogPanel(parent, id, pos, size, style & ~(wxHSCROLL | wxVSCROLL))
{
    SetName(wxT("Frame window"));
    m_clientWindow = new wbFrameClientWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    m_clientWindow->SetName(wxT("Client window"));
}

bool wbFrameEmulator::HasVerticalToolBar() const
{
    return HasShown(m_toolBar) && m_toolBar->HasFlag(wxTB_VERTICAL);
}

// Takes the shown bars off the panel's own client size. With 400 x 300 inside, a menu bar 24 high,
// a horizontal tool bar 30 high and a status bar 20 high, the content gets 400 x 226. Either
// pointer may be null.
void wbFrameEmulator::GetFrameClientSize(int* width, int* height) const
{
    int w = 0, h = 0;
    GetClientSize(&w, &h);
    if (HasShown(m_menuBar))
        h -= m_menuBar->GetSize().y;
    if (HasVerticalToolBar())
        w -= m_toolBar->GetSize().x;
    else if (HasShown(m_toolBar))
        h -= m_toolBar->GetSize().y;
    if (HasShown(m_statusBar))
        h -= m_statusBar->GetSize().y;
    if (width)
        *width = w;
    if (height)
        *height = h;
}

// Has to count the same bars as GetFrameClientSize, or a size set and then read back would differ:
// with the bars of the example there, 400 x 226 becomes 400 x 300.
void wbFrameEmulator::DoSetClientSize(int width, int height)
{
    if (HasShown(m_menuBar))
        height += m_menuBar->GetSize().y;
    if (HasVerticalToolBar())
        width += m_toolBar->GetSize().x;
    else if (HasShown(m_toolBar))
        height += m_toolBar->GetSize().y;
    if (HasShown(m_statusBar))
        height += m_statusBar->GetSize().y;
    wbNonscrollingDialogPanel::DoSetClientSize(width, height);
}

void wbFrameEmulator::LayoutChildren()
{
    int cw = 0, ch = 0;
    GetClientSize(&cw, &ch);
    int top = 0, left = 0, clientWidth = cw, remaining = ch;
    if (HasShown(m_menuBar))
    {
        const int h = m_menuBar->GetSize().y;
        m_menuBar->SetSize(0, 0, cw, h, AutoSize);
        top = h;
        remaining -= h;
    }
    // Read before the tool bar is placed, because a vertical one has to stop above the status bar,
    // which is placed after it.
    const int statusHeight = HasShown(m_statusBar) ? m_statusBar->GetSize().y : 0;
    if (HasVerticalToolBar())
    {
        // Between the menu bar and the status bar, as a real frame puts it.
        // A tool bar keeps the size it had before its tools were added
        // until a frame sizes it: the emulator gives it the room they need.
        const int w = std::max(m_toolBar->GetSize().x, m_toolBar->GetBestSize().x);
        clientWidth -= w;
        m_toolBar->SetSize(0, top, w, remaining - statusHeight, AutoSize);
        left = w;
    }
    else if (HasShown(m_toolBar))
    {
        const int h = std::max(m_toolBar->GetSize().y, m_toolBar->GetBestSize().y);
        m_toolBar->SetSize(0, top, cw, h, AutoSize);
        top += h;
        remaining -= h;
    }
    if (HasShown(m_statusBar))
    {
        remaining -= statusHeight;
        // What remains is now the client window's height, so the status bar starts right below
        // that: with 300 inside and bars of 24, 30 and 20, top is 54, remaining is 226 and the
        // status bar sits at 280.
        m_statusBar->SetSize(0, top + remaining, cw, statusHeight, AutoSize);
    }
    if (m_clientWindow)
    {
        // The first placement makes the second one a change, so the client
        // window lays its content out even when its size stayed.
        const int flags = wbFrameClientWindow::LayoutFlag | AutoSize;
        m_clientWindow->SetSize(left, top, clientWidth - 1, remaining - 1, flags);
        m_clientWindow->SetSize(left, top, clientWidth, remaining, flags);
    }
}

wbMenuBar* wbFrameEmulator::CreateMenuBar(wbProxy* menuBarElement)
{
    if (m_menuBar)
        return m_menuBar;
    m_menuBar = new wbMenuBar(this, wxID_ANY, wxDefaultPosition, wxSize(100, 25), 0);
    wxClientDC dc(m_menuBar);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    const wxSize text = dc.GetTextExtent(wxT("X"));
    // LayoutChildren stretches the bar's width but keeps its height, so the height has to be right
    // before it runs: a text height of 15 gives 22.
    m_menuBar->SetSize(0, 0, 100, (int)(1.5 * text.y));
    m_menuBar->SetMenuBarElement(menuBarElement);
    LayoutChildren();
    return m_menuBar;
}

void wbFrameEmulator::DeleteMenuBar()
{
    if (!m_menuBar)
        return;
    delete m_menuBar;
    // Cleared before the layout, which would otherwise ask the deleted window for its size.
    m_menuBar = nullptr;
    LayoutChildren();
}

void wbFrameEmulator::OnSize(wxSizeEvent&)
{
    LayoutChildren();
}

// --- client window ---------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbFrameClientWindow, wbNonscrollingDialogPanel)
    EVT_SIZE(wbFrameClientWindow::OnSize)
    EVT_LEFT_DOWN(wbFrameClientWindow::OnLeftDown)
wxEND_EVENT_TABLE()

wbFrameClientWindow::wbFrameClientWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                         const wxSize& size, long style)
    : wbNonscrollingDialogPanel(parent, id, pos, size, style & ~(wxHSCROLL | wxVSCROLL))
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_APPWORKSPACE));
}

// The emulator's placements, requests nested in a forwarded one, and sizes with a -1 in them go
// straight to this window. Other sizes go to the emulator, whose layout then places this window;
// the position asked for is dropped there, since the bars decide where the client area lies.
void wbFrameClientWindow::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    auto* emulator = wxDynamicCast(GetParent(), wbFrameEmulator);
    if ((sizeFlags & LayoutFlag) || s_clientSizeGuard || width == -1 || height == -1 || !emulator)
    {
        wbNonscrollingDialogPanel::DoSetSize(x, y, width, height, sizeFlags & ~LayoutFlag);
        return;
    }
    s_clientSizeGuard = true;
    emulator->SetClientSize(width, height);
    s_clientSizeGuard = false;
}

void wbFrameClientWindow::OnSize(wxSizeEvent& event)
{
    // Without a sizer, the first child that is no scroll bar fills the client area and the event
    // ends here. With a sizer, or with no such child, the event is skipped so that further
    // handlers still get it.
    if (!GetSizer())
    {
        for (wxWindow* child : GetChildren())
        {
            if (wxDynamicCast(child, wxScrollBar))
                continue;
            const wxSize client = GetClientSize();
            child->SetSize(0, 0, client.x, client.y);
            return;
        }
    }
    event.Skip();
}

void wbFrameClientWindow::OnLeftDown(wxMouseEvent&)
{
    if (GetParent())
        wbShowElementDocument(GetElement());
}

// --- menu bar emulator -----------------------------------------------------

wxBEGIN_EVENT_TABLE(wbMenuBar, wbDialogPanel)
    EVT_PAINT(wbMenuBar::PaintMenuBar)
    EVT_LEFT_DOWN(wbMenuBar::OnLeftDown)
wxEND_EVENT_TABLE()

wbMenuBar::wbMenuBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wbDialogPanel(parent, id, pos, size, style)
{
}

wbMenuBar::~wbMenuBar()
{
    delete m_popupMenu;
}

// Counts all children of a menu bar element, even those that are no menus, so that an index here
// is also a child index. GetMenu gives null for such children, and callers have to test for it.
size_t wbMenuBar::GetMenuCount() const
{
    if (m_menuBarElement)
        return m_menuBarElement->GetChildCount();
    return m_menuElement ? 1 : 0;
}

wbProxy* wbMenuBar::GetMenu(size_t index) const
{
    if (m_menuBarElement)
    {
        wbProxy* child = m_menuBarElement->GetChild(index);
        return wxDynamicCast(child, wbMenuProxy) ? child : nullptr;
    }
    return index == 0 ? m_menuElement : nullptr;
}

wxString wbMenuBar::GetMenuLabel(wbProxy* menu)
{
    const wxString label =
        wxStripMenuCodes(menu->GetPropertyString(wbPROP_LABEL), wxStrip_Mnemonics | wxStrip_Accel);
    return label.empty() ? wxString(wxT("Menu")) : label;
}

void wbMenuBar::SetUpDC(wxDC& dc) const
{
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

void wbMenuBar::PaintMenuBar(wxPaintEvent&)
{
    wxPaintDC dc(this);
    SetUpDC(dc);
    const int h = dc.GetTextExtent(wxT("X")).y;
    const int y = (GetClientSize().y - h) / 2;
    if (m_menuBarElement)
    {
        // The start at 5 and the gap of 10 appear again in GetMenuRect and LayoutMenus and must
        // change together: labels 30 and 40 wide are drawn at 5 and 45, and LayoutMenus makes the
        // bar 95 wide.
        int x = 5;
        for (size_t i = 0; i < GetMenuCount(); ++i)
        {
            if (wbProxy* menu = GetMenu(i))
            {
                const wxString label = GetMenuLabel(menu);
                dc.DrawText(label, x, y);
                x += dc.GetTextExtent(label).x + 10;
            }
        }
    }
    else if (m_menuElement)
        dc.DrawText(GetMenuLabel(m_menuElement), 5, y);
}

// Adds up the labels before the index as the painting does. A child that is no menu takes no room
// and has a rectangle of width 0. The gap after a label lies outside its rectangle, so a click
// there finds no menu.
wxRect wbMenuBar::GetMenuRect(size_t index)
{
    wxClientDC dc(this);
    SetUpDC(dc);
    int x = 5, w = 0;
    for (size_t i = 0; i <= index; ++i)
    {
        wbProxy* menu = GetMenu(i);
        w = menu ? dc.GetTextExtent(GetMenuLabel(menu)).x : 0;
        if (menu && i < index)
            x += w + 10;
    }
    return wxRect(x, 0, w, GetClientSize().y);
}

wxRect wbMenuBar::FindMenuRect(wbProxy* menu)
{
    for (size_t i = 0; i < GetMenuCount(); ++i)
    {
        if (GetMenu(i) == menu)
            return GetMenuRect(i);
    }
    return wxRect();
}

wbProxy* wbMenuBar::HitTestMenu(const wxPoint& point)
{
    for (size_t i = 0; i < GetMenuCount(); ++i)
    {
        wbProxy* menu = GetMenu(i);
        if (menu && GetMenuRect(i).Contains(point))
            return menu;
    }
    return nullptr;
}

void wbMenuBar::LayoutMenus()
{
    wxClientDC dc(this);
    SetUpDC(dc);
    int width = 5;
    for (size_t i = 0; i < GetMenuCount(); ++i)
    {
        if (wbProxy* menu = GetMenu(i))
            width += dc.GetTextExtent(GetMenuLabel(menu)).x + 10;
    }
    SetSize(width, (int)(1.5 * dc.GetTextExtent(wxT("X")).y));
}

void wbMenuBar::FitToText(const wxString& text)
{
    wxClientDC dc(this);
    SetUpDC(dc);
    const wxSize extent = dc.GetTextExtent(text);
    SetSize(extent.x + 10, (int)(1.5 * extent.y));
}

wxMenu* wbMenuBar::BuildPopupMenu(wbProxy* menu)
{
    long counter = PopupFirstId;
    wxMenu* built = nullptr;
    if (auto* bar = dynamic_cast<wbMenuBarProxy*>(m_menuBarElement))
        built = bar->CreatePreviewMenu(menu, counter, true);
    else if (auto* element = dynamic_cast<wbMenuProxy*>(menu))
        built = element->CreatePreviewMenu(counter, true);
    if (!built)
        return nullptr;
    // The old menu goes only once a new one exists, so a failed build leaves the popup menu as it
    // was. The bar owns the menu until the next build or its own end.
    delete m_popupMenu;
    m_popupMenu = built;
    return m_popupMenu;
}

void wbMenuBar::OnLeftDown(wxMouseEvent& event)
{
    if (wbProxy* element = m_menuBarElement ? m_menuBarElement : m_menuElement)
        wbShowElementDocument(element);
    event.Skip(false);
    wbProxy* menu = HitTestMenu(event.GetPosition());
    if (!menu || !BuildPopupMenu(menu))
        return;
    // The menu drops from the bottom of its label, on the bar's parent.
    const wxRect rect = FindMenuRect(menu);
    wxWindow* parent = GetParent() ? GetParent() : this;
    // PopupMenu takes a point relative to the window it is called on, so the label's lower left
    // corner goes from bar to screen to parent coordinates.
    const wxPoint at = parent->ScreenToClient(ClientToScreen(wxPoint(rect.x, rect.y + rect.height - 1)));
    parent->PopupMenu(m_popupMenu, at);
}
