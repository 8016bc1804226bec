/*
 * Provides the windows around a document's view: slots that host views, panels that stack tool
 * bar, header and content, and the header with its title editor and drag outline. A click on a
 * header can start the editor, whose text goes to the view's RenameDocument. A longer drag asks
 * the manager to undock the document, or moves its undocked frame and perhaps docks it again.
 * Slots register in a shared list so that a dying view can be taken out of them. Sizes are handed
 * down by size events, from slot to panel to header to editor.
 */
#include "framework/viewcontainer.h"

#include "base/graphics/displayscale.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "widgets/uitheme.h"

#include <wx/dcbuffer.h>
#include <wx/frame.h>
#include <wx/region.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <cstdlib>

namespace
{
const wxWindowID pmID_HEADER = 605;
// The editor's event table matches the Enter key by this id, so the header has to create the
// editor with it.
const wxWindowID pmID_TITLE_EDITOR = 608;

// Movement of the mouse, in pixels along either axis, that a press may
// make and still count as a click.
const int clickTolerance = 2;

// Title mode bit: a click on the header does not edit the title.
const int titleModeNoClickEdit = 0x01;

wxFont HeaderFont()
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

// The height of a line of text in the header font. GTK measures an empty
// text as nothing at all, while an empty title still takes a line.
int TextHeight(const wxWindow* window, const wxString& text)
{
    wxFont font = HeaderFont();
    int width = 0, height = 0;
    window->GetTextExtent(text.empty() ? wxString(wxT(" ")) : text, &width, &height, nullptr,
                          nullptr, &font);
    return height;
}

// Slots enter this list in the constructor that creates their window and leave it in the
// destructor. ForgetView relies on it to hold no deleted slot.
std::vector<pmContainerWindow*>& LiveContainers()
{
    static std::vector<pmContainerWindow*> containers;
    return containers;
}

// Each axis is tested by itself. Where scaling leaves the tolerance at 2, an offset of (2, -2) is
// still a click and (3, 0) is a movement.
bool MovedBeyondClick(const wxPoint& offset)
{
    int tolerance = ScaleByDisplay(clickTolerance);
    return std::abs(offset.x) > tolerance || std::abs(offset.y) > tolerance;
}
}  // namespace

// The walk starts at the window itself, so a frame gives itself and null gives null. It does not
// stop at a dialog but goes on to the frame that owns it, if there is one.
wxFrame* pmGetParentFrame(wxWindow* window)
{
    for (; window; window = window->GetParent())
        if (wxFrame* frame = wxDynamicCast(window, wxFrame))
            return frame;
    return nullptr;
}

// pmContainerWindow

wxIMPLEMENT_DYNAMIC_CLASS(pmContainerWindow, wxWindow);

wxBEGIN_EVENT_TABLE(pmContainerWindow, wxWindow)
    EVT_SIZE(pmContainerWindow::OnSize)
    EVT_ERASE_BACKGROUND(pmContainerWindow::OnEraseBackground)
wxEND_EVENT_TABLE()

pmContainerWindow::pmContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                     const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel")), m_manager(pmManagerOfWindow(parent))
{
    LiveContainers().push_back(this);
}

pmContainerWindow::~pmContainerWindow()
{
    // The slot leaves the shared list before it deletes views: their destructors call ForgetView,
    // which would otherwise come back to this half-destroyed slot.
    auto& containers = LiveContainers();
    containers.erase(std::remove(containers.begin(), containers.end(), this), containers.end());

    // Views still registered as open belong to the manager, which closes
    // them; the others live only here.
    std::vector<pmView*> views;
    // The loop below runs over a list of its own, so nothing that happens while a view is deleted
    // can change it underfoot.
    views.swap(m_views);
    // The manager may be gone before the window, so the pointer is checked before it is used.
    // Without a manager no view counts as open and those left are deleted here; a view deleted
    // earlier has already left the list through ForgetView.
    pmProjectManager* manager = pmIsProjectManagerAlive(m_manager) ? m_manager : nullptr;
    for (pmView* view : views)
    {
        bool open = false;
        if (manager)
        {
            const auto& openViews = manager->GetViews().GetOpenViews();
            open = std::find(openViews.begin(), openViews.end(), view) != openViews.end();
        }
        if (!open)
            delete view;
    }
}

// A slot hosts one view per class. When it already has one of that class, that one is returned and
// the given view is not taken in, so the caller has to compare the result with what it passed and
// still has its own view to deal with.
pmView* pmContainerWindow::FindOrAddView(pmView* view)
{
    for (pmView* hosted : m_views)
        if (hosted->GetClassInfo() == view->GetClassInfo())
            return hosted;
    // The views open here are their manager's (the frame's, else their
    // documents'): the slot leaves them to it when it goes.
    if (!m_manager)
        m_manager = pmManagerOf(view->GetDocument());
    m_views.push_back(view);
    return view;
}

// Takes the view off the slot without deleting it. The current view is cleared too, because OnSize
// and the headers reach the view through it.
void pmContainerWindow::RemoveView(pmView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
    if (m_currentView == view)
        m_currentView = nullptr;
}

void pmContainerWindow::ForgetView(pmView* view)
{
    // The view is looked for in each live slot; where it is not listed, RemoveView changes
    // nothing.
    for (pmContainerWindow* container : LiveContainers())
        container->RemoveView(view);
}

void pmContainerWindow::OnSize(wxSizeEvent& event)
{
    // Only the current view's window follows the slot. Other hosted views keep their old size
    // until they are current and the slot is sized again, or until someone else sizes them.
    if (m_currentView && m_currentView->GetViewWindow())
        m_currentView->GetViewWindow()->SetSize(wxRect(wxPoint(0, 0), GetClientSize()));
}

// pmViewContainerWindow

wxIMPLEMENT_DYNAMIC_CLASS(pmViewContainerWindow, wxPanel);

wxBEGIN_EVENT_TABLE(pmViewContainerWindow, wxPanel)
    EVT_SIZE(pmViewContainerWindow::OnSize)
wxEND_EVENT_TABLE()

pmViewContainerWindow::pmViewContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    if (wxUITheme* theme = pmGetEnabledUITheme(pmManagerOfWindow(parent)))
        SetBackgroundColour(theme->GetColour(wxSYS_COLOUR_BTNFACE));
}

// The header is made on the first call and used again after HideHeader. It starts with a token
// size and gets its real place only from the next LayoutWindows, which this method does not call.
void pmViewContainerWindow::ShowHeader(const wxString& title)
{
    if (!m_header)
        m_header = new pmHeaderWindow(this, pmID_HEADER, wxDefaultPosition,
                                      ScaleSizeByDisplay(wxSize(10, 10)),
                                      wxNO_BORDER | wxFULL_REPAINT_ON_RESIZE);
    if (!m_header->IsShown())
        m_header->Show();
    m_header->SetTitle(title);
    m_header->Refresh();
}

void pmViewContainerWindow::HideHeader()
{
    if (m_header)
        m_header->Hide();
}

bool pmViewContainerWindow::IsHeaderShown() const
{
    return m_header && m_header->IsShown();
}

// Needs an existing header, so LayoutWindows checks IsHeaderShown before calling it. The header is
// two lines of text high: a line of 16 pixels gives 32.
int pmViewContainerWindow::GetHeaderHeight() const
{
    return 2 * TextHeight(m_header, m_header->GetTitle());
}

wxWindow* pmViewContainerWindow::GetShownToolBar() const
{
    wxWindow* toolBar = m_view ? m_view->GetToolBarWindow() : nullptr;
    return toolBar && toolBar->IsShown() ? toolBar : nullptr;
}

// Stacks the windows from the top down, with y as the first free row; hidden windows take no room.
// In a client area 400 high, a tool bar of 28 and a header of 32 put the content at row 60 with a
// height of 340. With an inset of 5, a text control instead starts at row 65 and is 330 high.
void pmViewContainerWindow::LayoutWindows()
{
    wxSize client = GetClientSize();
    int y = 0;
    if (wxWindow* toolBar = GetShownToolBar())
    {
        int height = toolBar->GetSize().y;
        toolBar->SetSize(0, y, client.x, height);
        y += height;
    }
    if (IsHeaderShown())
    {
        int height = GetHeaderHeight();
        m_header->SetSize(0, y, client.x, height);
        y += height;
    }
    if (m_contentWindow && m_contentWindow->IsShown())
    {
        // Text sits a little away from the edges, as on a page.
        if (wxDynamicCast(m_contentWindow, wxTextCtrl))
        {
            int inset = ScaleByDisplay(5);
            m_contentWindow->SetSize(inset, y + inset, wxMax(0, client.x - 2 * inset),
                                     wxMax(0, client.y - y - 2 * inset));
        }
        else
            // A container not yet laid out may be lower than its header:
            // the content then gets no room rather than a negative size.
            m_contentWindow->SetSize(0, y, client.x, wxMax(0, client.y - y));
    }
}

void pmViewContainerWindow::OnSize(wxSizeEvent& event)
{
    LayoutWindows();
}

// pmImageViewContainerWindow

wxIMPLEMENT_DYNAMIC_CLASS(pmImageViewContainerWindow, pmViewContainerWindow);

pmImageViewContainerWindow::pmImageViewContainerWindow(wxWindow* parent, wxWindowID id,
                                                       const wxPoint& pos, const wxSize& size,
                                                       long style)
    : pmViewContainerWindow(parent, id, pos, size, style)
{
    // Made after the base class is complete. Until then LayoutWindows finds no status bar and
    // returns at once.
    m_statusBar = new wxStatusBar(this, wxID_ANY, wxST_SIZEGRIP, wxT("statusBar"));
    m_statusBar->SetFieldsCount(1);
}

pmImageViewContainerWindow::~pmImageViewContainerWindow()
{
    // Deleting a child window also takes it off its parent's list of children, so the base class
    // does not delete it a second time.
    delete m_statusBar;
}

// Unlike the base class, this puts the header above the tool bar and keeps the status bar at the
// bottom. In a client area 400 high, with a header of 32, a tool bar of 28 and a status bar of 22,
// the content starts at row 60 and is 318 high, and the status bar starts at row 378.
void pmImageViewContainerWindow::LayoutWindows()
{
    if (!m_statusBar)
        return;  // sized while the base is still being built
    wxSize client = GetClientSize();
    int y = 0;
    if (IsHeaderShown())
    {
        int height = GetHeaderHeight();
        GetHeader()->SetSize(0, y, client.x, height);
        y += height;
    }
    if (wxWindow* toolBar = GetShownToolBar())
    {
        int height = toolBar->GetSize().y;
        toolBar->SetSize(0, y, client.x, height);
        y += height;
    }
    int statusHeight = m_statusBar->GetSize().y;
    wxWindow* content = GetContentWindow();
    if (content && content->IsShown())
        content->SetSize(0, y, client.x, wxMax(0, client.y - y - statusHeight));
    m_statusBar->SetSize(0, client.y - statusHeight, client.x, statusHeight);
}

// pmTitleTextCtrl

wxIMPLEMENT_DYNAMIC_CLASS(pmTitleTextCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(pmTitleTextCtrl, wxTextCtrl)
    EVT_KILL_FOCUS(pmTitleTextCtrl::OnKillFocus)
    EVT_TEXT_ENTER(pmID_TITLE_EDITOR, pmTitleTextCtrl::OnEnter)
wxEND_EVENT_TABLE()

pmTitleTextCtrl::pmTitleTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                 const wxPoint& pos, const wxSize& size, long style)
    : wxTextCtrl(parent, id, value, pos, size, style, wxDefaultValidator, wxT("text"))
{
    SetFont(HeaderFont());
}

// Leaving the field accepts the text just as Enter does. The event is skipped because the native
// text control needs to see the loss of focus itself.
void pmTitleTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    if (pmHeaderWindow* header = wxDynamicCast(GetParent(), pmHeaderWindow))
        header->EndEdit();
    event.Skip();
}

void pmTitleTextCtrl::OnEnter(wxCommandEvent& event)
{
    // Ending the edit hides the editor and moves the focus, which can bring OnKillFocus here as
    // well; EndEdit ignores that second call.
    if (pmHeaderWindow* header = wxDynamicCast(GetParent(), pmHeaderWindow))
        header->EndEdit();
}

// pmHeaderWindow

// The outline that follows the mouse while a header is dragged: a
// borderless window shaped to a two-pixel frame, as screens that cannot be
// drawn on directly still show top-level windows.
class pmHeaderWindow::DragFrame : public wxFrame
{
public:
    // wxFRAME_SHAPED is what allows SetShape later. The other styles keep the outline off the task
    // bar, without borders, and above the window being dragged.
    explicit DragFrame(wxWindow* parent)
        : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(10, 10),
                  wxFRAME_SHAPED | wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW |
                      wxFRAME_FLOAT_ON_PARENT)
    {
        SetBackgroundColour(*wxWHITE);
        Bind(wxEVT_PAINT, &DragFrame::OnPaint, this);
    }

    void ShowAt(const wxRect& rect)
    {
        // The rectangle is kept as requested, so GetFrameRect does not depend on where the window
        // system really puts the frame.
        m_rect = rect;
        SetSize(rect);
        int width = ScaleByDisplay(2);
        wxRegion outline(0, 0, rect.width, rect.height);
        // The inside is cut out only when something is left of it. With a width of 2, a rectangle
        // of 100 by 60 gets a hole of 96 by 56 at (2, 2); one of 4 by 4 stays solid.
        if (rect.width > 2 * width && rect.height > 2 * width)
            outline.Subtract(wxRect(width, width, rect.width - 2 * width,
                                    rect.height - 2 * width));
        SetShape(outline);
        if (!IsShown())
            Show();
        Refresh();
    }

    const wxRect& GetFrameRect() const { return m_rect; }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        int width = ScaleByDisplay(2);
        dc.SetPen(wxPen(*wxBLACK, width, wxPENSTYLE_LONG_DASH));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        wxSize size = GetClientSize();
        // A pen is centred on its path, so the rectangle starts half a pen width in, to keep the
        // line inside the frame at the top and left.
        dc.DrawRectangle(width / 2, width / 2, size.x - width / 2, size.y - width / 2);
    }

    wxRect m_rect;
};

wxIMPLEMENT_DYNAMIC_CLASS(pmHeaderWindow, wxPanel);

wxBEGIN_EVENT_TABLE(pmHeaderWindow, wxPanel)
    EVT_PAINT(pmHeaderWindow::OnPaint)
    EVT_LEFT_DOWN(pmHeaderWindow::OnLeftDown)
    EVT_LEFT_UP(pmHeaderWindow::OnLeftUp)
    EVT_MOTION(pmHeaderWindow::OnMotion)
    EVT_SIZE(pmHeaderWindow::OnSize)
    EVT_MOUSE_CAPTURE_LOST(pmHeaderWindow::OnCaptureLost)
wxEND_EVENT_TABLE()

pmHeaderWindow::pmHeaderWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    pmProjectManager* manager = pmManagerOfWindow(parent);
    int headerStyle = manager ? manager->GetHeaderStyle() : 0;
    if (!(headerStyle & pmHEADER_NO_BACKGROUND))
    {
        wxUITheme* theme = pmGetEnabledUITheme(manager);
        if (theme)
            theme->ApplyBackgroundColour(this);
        else
        {
            SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
            // Keeps the toolkit from erasing the background before each paint, which would
            // flicker; PaintHeader fills the whole area itself.
            SetBackgroundStyle(wxBG_STYLE_CUSTOM);
        }
    }
    // One editor serves the header for its whole life. Whether it is shown is the only mark of an
    // edit in progress, and EndEdit and PlaceEditor both go by it.
    m_editor = new pmTitleTextCtrl(this, pmID_TITLE_EDITOR);
    m_editor->Hide();
    SetHelpText(_("Click to edit this title."));
}

pmHeaderWindow::~pmHeaderWindow()
{
    // The outline's parent is the top-level window, not this header, so it would outlive the
    // header if it were not destroyed here.
    if (m_dragFrame)
        m_dragFrame->Destroy();
}

wxRect pmHeaderWindow::GetDragFrameRect() const
{
    return m_dragFrame && m_dragFrame->IsShown() ? m_dragFrame->GetFrameRect() : wxRect();
}

// Gives the current view of the nearest slot around the header. Dragging works with this view, as
// it is the slot's content that is undocked or docked.
pmView* pmHeaderWindow::GetSlotView() const
{
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (pmContainerWindow* container = wxDynamicCast(window, pmContainerWindow))
            return container->GetCurrentView();
    return nullptr;
}

// The view set on the panel itself comes first, so that a new title goes to the view whose header
// was edited even when the slot's current view is another one.
pmView* pmHeaderWindow::GetOwnerView() const
{
    pmViewContainerWindow* container = wxDynamicCast(GetParent(), pmViewContainerWindow);
    if (container && container->GetView())
        return container->GetView();
    return GetSlotView();
}

void pmHeaderWindow::BeginEdit()
{
    // ChangeValue, unlike SetValue, sends no text event, so filling the editor does not look like
    // typing.
    m_editor->ChangeValue(m_title);
    m_editor->Show();
    m_editor->SetFocus();
    // Selects the whole title, so that typing replaces it.
    m_editor->SetSelection(-1, -1);
    // Comes after Show because PlaceEditor does nothing while the editor is hidden.
    PlaceEditor();
}

void pmHeaderWindow::EndEdit()
{
    // Hidden first: the focus change this causes ends the edit once more.
    if (!m_editor || !m_editor->IsShown())
        return;
    m_editor->Hide();
    wxString text = m_editor->GetValue();
    if (pmView* view = GetOwnerView())
    {
        // When the rename is refused, m_title stays as it was and the repaint below shows the old
        // title again.
        if (view->RenameDocument(text))
            m_title = text;
        view->SetFocus();
    }
    Refresh();
}

void pmHeaderWindow::PlaceEditor()
{
    if (!m_editor || !m_editor->IsShown())
        return;
    wxSize client = GetClientSize();
    // The editor is 1.8 lines high and centred. A line of 16 pixels gives 28 (28.8 cut down),
    // which a header 32 high places at row 2. In a header lower than the editor it starts at row
    // 0.
    int height = int(1.8 * TextHeight(this, m_title.empty() ? wxString(wxT("X")) : m_title));
    int y = std::max(0, (client.y - height) / 2);
    m_editor->SetSize(0, y, client.x, height);
}

// Paints from back to front: the background and the face within it, the title, then the sunken
// edge. The style is asked of the manager at each painting, so a change of it shows at the next
// repaint.
void pmHeaderWindow::PaintHeader(wxDC& dc, const wxSize& size)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    int style = manager ? manager->GetHeaderStyle() : 0;
    int w = size.x, h = size.y;
    int margin = ScaleByDisplay(2);

    if (!(style & pmHEADER_NO_BACKGROUND))
    {
        wxColour background = GetBackgroundColour();
        dc.SetBrush(wxBrush(background));
        dc.SetPen(wxPen(background));
        dc.DrawRectangle(0, 0, w, h);

        wxUITheme* theme = pmGetEnabledUITheme(manager);
        // The enabled theme decides the face colour, then the manager, and without either the
        // header keeps its own background colour.
        wxColour face = theme ? theme->GetColour(wxSYS_COLOUR_BTNFACE)
                              : manager ? manager->GetHeaderColour() : background;
        dc.SetBrush(wxBrush(face));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(margin, margin, w - margin, h - 2 * margin);
    }

    wxFont font = manager ? manager->GetDefaultFont() : HeaderFont();
    if (style & pmHEADER_BOLD)
        font.SetWeight(wxFONTWEIGHT_BOLD);
    dc.SetFont(font);
    // Shadowed text is drawn twice with an offset of one pixel; an opaque text background would
    // wipe out the first drawing.
    dc.SetBackgroundMode(wxTRANSPARENT);

    wxCoord textWidth = 0, textHeight = 0;
    dc.GetTextExtent(m_title, &textWidth, &textHeight);
    int minimum = ScaleByDisplay(3);
    int x = ScaleByDisplay(7);
    // Centring is limited to the minimum: a title 80 wide in a header of 200 starts at 60, while
    // one wider than the header starts at the minimum, so its beginning stays readable.
    if (style & pmHEADER_CENTRED)
        x = std::max(minimum, (w - textWidth) / 2);
    int y = std::max(minimum, (h - textHeight) / 2);

    if (style & pmHEADER_SHADOWED)
    {
        // The shadow goes first, one pixel right and down, and the title in the window colour is
        // then drawn over it.
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        dc.DrawText(m_title, x + 1, y + 1);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    }
    else
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(m_title, x, y);

    if (style & pmHEADER_SUNKEN)
    {
        auto line = [&dc](wxSystemColour colour, int x1, int y1, int x2, int y2)
        {
            dc.SetPen(wxPen(wxSystemSettings::GetColour(colour), 1));
            dc.DrawLine(x1, y1, x2, y2);
        };
        // Two nested rings, the inner one pixel further in. Dark lines on the left and top and
        // light ones on the bottom and right make the face look pressed in.
        const int o = margin, i = margin + 1;
        line(wxSYS_COLOUR_BTNSHADOW, o, o, o, h - o - 1);
        line(wxSYS_COLOUR_BTNSHADOW, o, o, w - 1, o);
        line(wxSYS_COLOUR_3DDKSHADOW, i, i, i, h - i - 1);
        line(wxSYS_COLOUR_3DDKSHADOW, i, i, w - 2, i);
        line(wxSYS_COLOUR_BTNHIGHLIGHT, o, h - o - 1, w, h - o - 1);
        line(wxSYS_COLOUR_BTNHIGHLIGHT, w - 1, o, w - 1, h - o);
        line(wxSYS_COLOUR_3DLIGHT, i, h - i - 1, w - 2, h - i - 1);
        line(wxSYS_COLOUR_3DLIGHT, w - 2, i, w - 2, h - i);
    }
}

void pmHeaderWindow::OnPaint(wxPaintEvent& event)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    if (manager && (manager->GetHeaderStyle() & pmHEADER_NO_BACKGROUND))
    {
        // Without a background of its own, the header draws straight over
        // what its parent shows.
        wxPaintDC dc(this);
        PaintHeader(dc, GetClientSize());
        return;
    }
    // The background, face and text are composed off screen and appear at once, so the fills do
    // not flash through.
    wxBufferedPaintDC dc(this);
    PaintHeader(dc, GetClientSize());
}

bool pmHeaderWindow::MayUndock(pmView* view) const
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    return manager && manager->GetAllowUndocking() && manager->CanUndock(view);
}

// The offset is the whole way since the press, applied to the rectangle taken then, so the steps
// of a drag do not add up. The outline is made on first need.
void pmHeaderWindow::ShowDragFrame(const wxPoint& offset)
{
    if (!m_dragFrame)
        m_dragFrame = new DragFrame(wxGetTopLevelParent(this));
    wxRect rect = m_dragRect;
    rect.Offset(offset);
    m_dragFrame->ShowAt(rect);
}

void pmHeaderWindow::HideDragFrame()
{
    // Destroyed rather than hidden: a frame hidden while its first showing
    // is still on its way to the window system would come back.
    if (m_dragFrame)
    {
        m_dragFrame->Hide();
        m_dragFrame->Destroy();
        m_dragFrame = nullptr;
    }
}

void pmHeaderWindow::OnLeftDown(wxMouseEvent& event)
{
    pmView* view = GetSlotView();
    if (!view)
        return;
    m_dragState = DRAG_PRESSED;
    // The press point is in the header's own coordinates and the rectangle in screen coordinates.
    // They can be combined because only differences between mouse positions are added to the
    // rectangle.
    m_pressPoint = m_lastPoint = event.GetPosition();
    if (!view->IsDocked() && view->GetUndockedFrame())
        m_dragRect = view->GetUndockedFrame()->GetRect();
    else
        m_dragRect = wxRect(GetParent()->GetScreenPosition(), GetParent()->GetSize());
    // With the capture, movement and release reach the header even when the mouse has left it. The
    // test avoids capturing twice, which the toolkit does not allow.
    if (!HasCapture())
        CaptureMouse();
}

// A press turns into a drag only when undocking is allowed and the mouse has left the click
// tolerance. Otherwise the state stays pressed and no outline shows.
void pmHeaderWindow::OnMotion(wxMouseEvent& event)
{
    if (m_dragState == DRAG_NONE)
        return;
    pmView* view = GetSlotView();
    if (!view || !MayUndock(view))
        return;
    wxPoint position = event.GetPosition();
    if (m_dragState == DRAG_PRESSED)
    {
        if (MovedBeyondClick(position - m_pressPoint))
        {
            SetCursor(wxCursor(wxCURSOR_SIZING));
            m_dragState = DRAG_DRAGGING;
            // The last point is still the press point here, so the outline first appears exactly
            // around the window and follows the mouse from the next movement on.
            ShowDragFrame(m_lastPoint - m_pressPoint);
        }
    }
    else
    {
        ShowDragFrame(position - m_pressPoint);
        m_lastPoint = position;
    }
}

void pmHeaderWindow::OnLeftUp(wxMouseEvent& event)
{
    if (m_dragState == DRAG_NONE)
        return;
    if (HasCapture())
        ReleaseMouse();
    // The state is reset before anything else is decided, so that each early return below leaves
    // the header ready for the next press.
    int state = m_dragState;
    m_dragState = DRAG_NONE;
    if (state == DRAG_DRAGGING)
    {
        HideDragFrame();
        SetCursor(wxCursor(wxCURSOR_ARROW));
    }
    pmView* view = GetSlotView();
    pmDocument* document = view ? view->GetDocument() : nullptr;
    if (!document)
        return;

    // Only the outline has moved during the drag, not the window, so this difference is the full
    // distance dragged.
    wxPoint offset = event.GetPosition() - m_pressPoint;
    if (MayUndock(view) && MovedBeyondClick(offset))
    {
        // The frame's manager, the one that allowed the undocking.
        pmProjectManager* manager = pmManagerOfWindow(this);
        wxFrame* undocked = view->IsDocked() ? nullptr : view->GetUndockedFrame();
        if (!undocked)
        {
            // The deferred call gets copies of the pointers and the rectangle and nothing of this
            // header, which may be destroyed while the call runs.
            wxRect rect = m_dragRect;
            rect.Offset(offset);
            // Undocking closes the view and may destroy its slot with this
            // header in it, so it waits until the mouse event is over.
            CallAfter([manager, document, rect] { manager->UndockDocument(document, &rect); });
            return;
        }
        // Taken before the frame moves, as the header moves with it.
        wxPoint release = ClientToScreen(event.GetPosition());
        undocked->Move(undocked->GetPosition() + offset);
        wxFrame* mainFrame = manager->GetCurrentFrame();
        if (mainFrame && mainFrame != undocked)
        {
            wxRect clientRect(mainFrame->ClientToScreen(wxPoint(0, 0)),
                              mainFrame->GetClientSize());
            // The release point alone decides on docking, not how far the frame overlaps the main
            // window. Both are in screen coordinates here.
            if (clientRect.Contains(release))
                manager->DockDocument(document);
        }
        return;
    }
    // Reached after a click in place, and also after a longer movement when undocking is not
    // allowed; such a drag then counts as a click.
    if (!document->IsLocked() && !(document->GetTitleMode() & titleModeNoClickEdit))
        BeginEdit();
}

// The toolkit expects this handler in a window that captures the mouse. The capture is already
// gone, so it is not released again, and the drag is dropped without undocking or moving anything.
// With the state reset, a late release of the button is ignored.
void pmHeaderWindow::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    if (m_dragState == DRAG_DRAGGING)
    {
        HideDragFrame();
        SetCursor(wxCursor(wxCURSOR_ARROW));
    }
    m_dragState = DRAG_NONE;
}

void pmHeaderWindow::OnSize(wxSizeEvent& event)
{
    PlaceEditor();
    // The title is centred in the height, and with one style in the width, so a new size moves it.
    Refresh();
}
