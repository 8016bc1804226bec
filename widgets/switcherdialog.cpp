/*
 * Keeps a list of items with one selection, places it in columns, paints it, and turns keys and
 * clicks into a modal result. The dialog copies the caller's items into its list control, and
 * layout, hit testing, painting and key handling all work on that copy. CalculateLayout has to run
 * before painting or hit testing, because it writes the item rectangles both read. Key moves send
 * wxEVT_LISTBOX, from which the dialog rebuilds its HTML description. Return, Escape, a click on
 * an item or the release of the modifier key sends a close event, whose handler reads the
 * selection and ends the modal run.
 */
#include "widgets/switcherdialog.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "base/graphics/colours.h"
#include "base/graphics/displayscale.h"
#include "base/text/texthelpers.h"

wxIMPLEMENT_CLASS(wxSwitcherItem, wxObject);
wxIMPLEMENT_CLASS(wxSwitcherItems, wxObject);
wxIMPLEMENT_CLASS(wxMultiColumnListCtrl, wxControl);

// ---------------------------------------------------------------------------
// wxSwitcherItem

bool wxSwitcherItem::operator==(const wxSwitcherItem& other) const
{
    // Bitmaps are left out of the comparison. Layout results such as the rectangle, row and column
    // do count, so an item can differ from its own earlier copy once it has been laid out.
    return m_title == other.m_title && m_name == other.m_name && m_description == other.m_description &&
           m_id == other.m_id && m_isGroup == other.m_isGroup && m_breakColumn == other.m_breakColumn &&
           m_scrollingGroup == other.m_scrollingGroup && m_scrollOffset == other.m_scrollOffset &&
           m_shown == other.m_shown && m_rect == other.m_rect && m_textColour == other.m_textColour &&
           m_font == other.m_font && m_rowPos == other.m_rowPos && m_colPos == other.m_colPos &&
           m_window == other.m_window;
}

// ---------------------------------------------------------------------------
// wxSwitcherItems

wxSwitcherItems& wxSwitcherItems::operator=(const wxSwitcherItems& other)
{
    // Without this check, clearing m_items would destroy the very items about to be copied.
    if (this == &other)
        return *this;
    m_items.clear();
    // Each item is cloned, so the two lists share no item objects and laying out or scrolling one
    // leaves the other as it was. The window pointers inside the items still name the same
    // windows.
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<wxSwitcherItem>(*item));
    m_selection = other.m_selection;
    m_rowCount = other.m_rowCount;
    m_columnCount = other.m_columnCount;
    m_backgroundColour = other.m_backgroundColour;
    m_textColour = other.m_textColour;
    m_selectionColour = other.m_selectionColour;
    m_selectionOutlineColour = other.m_selectionOutlineColour;
    m_itemFont = other.m_itemFont;
    return *this;
}

bool wxSwitcherItems::operator==(const wxSwitcherItems& other) const
{
    // Equal sizes are settled first, because the loop uses one index for both lists.
    if (m_items.size() != other.m_items.size())
        return false;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!(*m_items[i] == *other.m_items[i]))
            return false;
    return m_selection == other.m_selection && m_rowCount == other.m_rowCount &&
           m_columnCount == other.m_columnCount && m_backgroundColour == other.m_backgroundColour &&
           m_textColour == other.m_textColour && m_selectionColour == other.m_selectionColour &&
           m_selectionOutlineColour == other.m_selectionOutlineColour && m_itemFont == other.m_itemFont;
}

wxSwitcherItem& wxSwitcherItems::AddItem(const wxString& title, const wxString& name, int id, const wxBitmap& bitmap)
{
    wxSwitcherItem item;
    item.SetTitle(title).SetName(name).SetId(id).SetBitmap(bitmap);
    return AddItem(item);
}

wxSwitcherItem& wxSwitcherItems::AddItem(const wxSwitcherItem& item)
{
    // Every item has its own allocation, so the reference returned stays valid while the vector
    // grows. Clear or an assignment to the list ends it.
    m_items.push_back(std::make_unique<wxSwitcherItem>(item));
    return *m_items.back();
}

wxSwitcherItem& wxSwitcherItems::AddGroup(const wxString& title, const wxString& name, int id,
                                          const wxBitmap& bitmap)
{
    // A heading is an ordinary item with a flag. It takes an index like the others, so code that
    // moves the selection has to step over it.
    return AddItem(title, name, id, bitmap).SetIsGroup(true);
}

int wxSwitcherItems::FindItemByName(const wxString& name, wxWindow* window) const
{
    // A null window matches any item of that name; otherwise both name and window must agree, and
    // the first match wins.
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i).GetName() == name && (!window || GetItem(i).GetWindow() == window))
            return i;
    return -1;
}

int wxSwitcherItems::FindItemById(int id) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i).GetId() == id)
            return i;
    return -1;
}

int wxSwitcherItems::SetSelection(const wxString& name)
{
    const int index = FindItemByName(name);
    if (index != -1)
        m_selection = index;
    return index;
}

int wxSwitcherItems::HitTest(const wxPoint& point) const
{
    // The shown test matters: a hidden item still has a rectangle, the same place the next shown
    // item may take.
    for (int i = 0; i < GetItemCount(); ++i)
        if (GetItem(i).GetShown() && GetItem(i).GetRect().Contains(point))
            return i;
    return -1;
}

int wxSwitcherItems::GetIndexForFocus() const
{
    // Windows inside frames first, then the frames themselves.
    for (bool topLevel : {false, true})
        for (wxWindow* focus = wxWindow::FindFocus(); focus; focus = focus->GetParent())
            for (int i = 0; i < GetItemCount(); ++i)
            {
                // Each pass climbs from the focused window through its parents, so the closest
                // listed ancestor wins. A listed frame is found only after the whole climb has met
                // no listed window that is not top-level.
                wxWindow* window = GetItem(i).GetWindow();
                if (window && window->IsTopLevel() == topLevel && window == focus)
                    return i;
            }
    return -1;
}

wxSize wxSwitcherItems::CalculateItemSize(wxDC& dc, wxWindow* window)
{
    // The starting size is the minimum. At a scale of one, a title 200 wide needs 200 + 16 + 8 =
    // 224, and the margins added at the end make 232. A title 300 wide would need 324, is held to
    // 240 and ends as 248, so its text is clipped when painted.
    wxSize size = ScaleSizeByDisplay(wxSize(150, 16), window);
    const int xMargin = ScaleByDisplay(4, window);
    const int yMargin = ScaleByDisplay(2, window);
    const int maxWidth = ScaleByDisplay(240, window);
    const int maxHeight = ScaleByDisplay(40, window);

    const wxFont standard = m_itemFont.IsOk() ? m_itemFont : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont group = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    group.SetWeight(wxFONTWEIGHT_BOLD);
    for (const auto& item : m_items)
    {
        // The item's own font comes first, then bold for a heading, then the list's font.
        // PaintItems chooses in the same order.
        dc.SetFont(item->GetFont().IsOk() ? item->GetFont() : (item->GetIsGroup() ? group : standard));
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(item->GetTitle(), &w, &h);
        w += ScaleByDisplay(16, window) + 2 * xMargin;
        if (w > size.x)
            size.x = std::min(w, maxWidth);
        if (h > size.y)
            size.y = std::min(h, maxHeight);
    }
    size.x += 2 * xMargin;
    size.y += 2 * yMargin;
    return size;
}

void wxSwitcherItems::PaintItems(wxDC& dc, wxWindow* window)
{
    // Unset colours and fonts are looked up at each paint and not stored, so they follow the
    // system settings of the moment.
    const wxColour background =
        m_backgroundColour.IsOk() ? m_backgroundColour : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour text = m_textColour.IsOk() ? m_textColour : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour selection =
        m_selectionColour.IsOk() ? m_selectionColour : wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour outline = m_selectionOutlineColour.IsOk() ? m_selectionOutlineColour
                                                             : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxFont standard = m_itemFont.IsOk() ? m_itemFont : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    wxFont group = standard;
    group.SetWeight(wxFONTWEIGHT_BOLD);
    const int textMargin = ScaleByDisplay(4, window);

    const wxSize client = window->GetClientSize();
    dc.SetPen(IsDarkWindowColour() ? *wxWHITE_PEN : *wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(background));
    dc.DrawRectangle(wxRect(client));
    dc.SetBackgroundMode(wxTRANSPARENT);

    const wxSize box = ScaleSizeByDisplay(wxSize(16, 16), window);
    for (int i = 0; i < GetItemCount(); ++i)
    {
        wxSwitcherItem& item = GetItem(i);
        const wxRect rect = item.GetRect();
        // An item whose last pixel row is not inside the client area is left out whole instead of
        // being cut. With a bottom of 23, a client height of 24 draws it and 23 does not.
        if (!item.GetShown() || rect.GetBottom() >= client.y)
            continue;
        if (i == m_selection)
        {
            dc.SetPen(wxPen(outline));
            dc.SetBrush(wxBrush(selection));
            dc.DrawRectangle(rect);
        }
        // One pixel is kept free on each side so that a long title cannot run over the selection
        // outline.
        wxRect clip = rect;
        clip.Deflate(1, 1);
        dc.SetClippingRegion(clip);
        dc.SetTextForeground(item.GetTextColour().IsOk() ? item.GetTextColour() : text);
        dc.SetFont(item.GetFont().IsOk() ? item.GetFont() : (item.GetIsGroup() ? group : standard));
        int x = rect.x + textMargin;
        if (!item.GetIsGroup())
        {
            wxBitmap bitmap = item.GetBitmap();
            // The scaled copy is stored back in the item, so the conversion through wxImage is not
            // repeated at every paint.
            if (bitmap.IsOk() && bitmap.GetWidth() > box.x)
            {
                // Kept at the box size from now on.
                bitmap = wxBitmap(bitmap.ConvertToImage().Scale(box.x, box.y, wxIMAGE_QUALITY_HIGH));
                item.SetBitmap(bitmap);
            }
            if (bitmap.IsOk() && bitmap.GetWidth() <= box.x && bitmap.GetHeight() <= box.y)
                dc.DrawBitmap(bitmap, x, rect.y + (rect.height - bitmap.GetHeight()) / 2, true);
            // The space is reserved even without a bitmap, which keeps the titles of a column
            // aligned. Headings skip this block and start further left.
            x += box.x + textMargin;
        }
        wxCoord w = 0, h = 0;
        dc.GetTextExtent(item.GetTitle(), &w, &h);
        dc.DrawText(item.GetTitle(), x, rect.y + (rect.height - h) / 2);
        // Clipping regions intersect with the one already set, so leaving this one in place would
        // clip the next item away.
        dc.DestroyClippingRegion();
    }
}

// ---------------------------------------------------------------------------
// wxMultiColumnListCtrl

wxBEGIN_EVENT_TABLE(wxMultiColumnListCtrl, wxControl)
    EVT_PAINT(wxMultiColumnListCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(wxMultiColumnListCtrl::OnEraseBackground)
    EVT_MOUSE_EVENTS(wxMultiColumnListCtrl::OnMouseEvent)
    EVT_CHAR(wxMultiColumnListCtrl::OnChar)
    EVT_KEY_DOWN(wxMultiColumnListCtrl::OnKey)
    EVT_KEY_UP(wxMultiColumnListCtrl::OnKey)
wxEND_EVENT_TABLE()

bool wxMultiColumnListCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style. It also stops the toolkit from erasing
    // the background first, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, wxT("control")))
        return false;
    // No layout has run yet, so default dimensions are taken from the initial m_overallSize.
    SetInitialSize(size);
    return true;
}

void wxMultiColumnListCtrl::RecalculateItems()
{
    // Titles have to be measured with a DC, and outside a paint event that is a client DC.
    wxClientDC dc(this);
    CalculateLayout(dc);
}

void wxMultiColumnListCtrl::CalculateLayout(wxDC& dc)
{
    // This also happens on an empty list, leaving selection 0 with no item behind it. IsSelectable
    // therefore checks the range as well.
    if (m_items.GetSelection() == -1)
        m_items.SetSelection(0);
    int columns = 1;
    const int xMargin = ScaleByDisplay(4, this);
    const int yMargin = ScaleByDisplay(4, this);
    const int rowSpacing = ScaleByDisplay(2, this);
    const wxSize itemSize = m_items.CalculateItemSize(dc, this);
    // The size starts from this minimum on every run and only grows to take in the items, so a
    // shorter list can shrink the control again.
    m_overallSize = ScaleSizeByDisplay(wxSize(350, 200), this);
    // At least one row is needed for the loop to end: with zero, a heading would overflow each new
    // column as soon as it was placed and be retried for ever.
    const int rowCount = std::max(1, m_items.GetRowCount());
    const int heightCap = (itemSize.y + yMargin) * rowCount + yMargin;

    int row = 0, x = xMargin, y = yMargin;
    bool breaking = false;
    int scrollOffset = 0;
    bool scrolling = false;
    int inGroup = 0;
    for (int i = 0; i < m_items.GetItemCount();)
    {
        wxSwitcherItem& item = m_items.GetItem(i);
        if (item.GetIsGroup())
        {
            // The count starts at -1 on the heading itself, so the first item below it is number
            // 0. A scroll offset of 2 then hides items 0 and 1.
            scrollOffset = item.GetScrollOffset();
            scrolling = item.GetScrollingGroup();
            inGroup = -1;
        }
        // Kept so that a placement which is undone below does not leave the control larger than it
        // needs to be.
        const wxSize previousSize = m_overallSize;
        item.SetRect(wxRect(x, y, itemSize.x, itemSize.y)).SetRowPos(row).SetColPos(columns - 1);
        const int bottom = y + itemSize.y - 1;
        if (bottom > m_overallSize.y && (!scrolling || bottom + yMargin < heightCap))
            m_overallSize.y = bottom + yMargin;
        const int right = x + itemSize.x - 1;
        if (right > m_overallSize.x)
            m_overallSize.x = right + xMargin;

        // A hidden item advances neither row nor y, so the next shown item moves up into its
        // place. Its row of -1 marks it as being in no row.
        if (scrollOffset > 0 && !item.GetIsGroup() && inGroup < scrollOffset)
            item.SetShown(false).SetRowPos(-1);
        else
        {
            item.SetShown(true);
            ++row;
            y += itemSize.y + rowSpacing;
        }
        ++inGroup;

        const bool wasBreaking = breaking;
        bool again = false;
        // The row test of 1 lets a column-breaking item that is already first in its column stay
        // there, which avoids an empty column.
        if ((!scrolling && row > rowCount) || (item.GetBreakColumn() && !breaking && row != 1))
        {
            ++columns;
            x += itemSize.x + xMargin;
            row = 0;
            y = yMargin;
            // A heading never ends a column: it starts the next one, as an
            // item that breaks the column does.
            if (item.GetIsGroup() || (item.GetBreakColumn() && !breaking))
            {
                // The item was placed only on trial. Its size change is taken back, and because
                // the index does not advance, the next turn places it at the top of the new
                // column.
                m_overallSize = previousSize;
                // Tells the second placement that this item has had its break; without it the
                // break could be asked for again.
                if (item.GetBreakColumn())
                    breaking = true;
                again = true;
            }
        }
        else if (item.GetBreakColumn() && breaking)
            breaking = false;
        if (wasBreaking)
            breaking = false;
        if (!again)
            ++i;
    }
    // A count above zero also tells OnPaint that a layout exists.
    m_items.SetColumnCount(columns);
    // The toolkit caches the best size, and DoGetBestSize now returns a new m_overallSize.
    InvalidateBestSize();
}

void wxMultiColumnListCtrl::AdvanceToNextSelectableItem(int direction)
{
    const int count = m_items.GetItemCount();
    // With fewer than two items there is nowhere to move, so a lone heading stays selected.
    if (count < 2)
        return;
    if (m_items.GetSelection() == -1)
        m_items.SetSelection(0);
    const int start = m_items.GetSelection();
    // A scrolling group that cannot show the item settles within a few
    // rounds; the bound keeps a display too small for one row from
    // scrolling back and forth.
    for (int round = 0; round <= 2 * count; ++round)
    {
        int selection = m_items.GetSelection();
        while (m_items.GetItem(selection).GetIsGroup())
        {
            // Adding count keeps the remainder from going negative: with 5 items, going back from
            // 0 gives (0 - 1 + 5) % 5 = 4.
            selection = (selection + direction + count) % count;
            m_items.SetSelection(selection);
            // A full circle means that there are only headings. The selection stays on one, and
            // GetSelectedItem then reports -1.
            if (selection == start)
                return;
        }
        const wxSwitcherItem& item = m_items.GetItem(selection);
        const int clientHeight = GetClientSize().y;
        const int bottom = item.GetRect().GetBottom();
        if (item.GetShown() && bottom < clientHeight)
            return;
        int heading = selection - 1;
        while (heading >= 0 && !m_items.GetItem(heading).GetIsGroup())
            --heading;
        if (heading < 0 || !m_items.GetItem(heading).GetScrollingGroup())
            return;
        wxSwitcherItem& group = m_items.GetItem(heading);
        if (!item.GetShown())
        {
            if (group.GetScrollOffset() <= 0)
                return;
            group.SetScrollOffset(group.GetScrollOffset() - 1);
        }
        else if (bottom > clientHeight)
            group.SetScrollOffset(group.GetScrollOffset() + 1);
        else
            return;
        RecalculateItems();
    }
}

void wxMultiColumnListCtrl::SendCloseEvent()
{
    wxWindow* topLevel = this;
    while (topLevel && !topLevel->IsTopLevel())
        topLevel = topLevel->GetParent();
    if (!topLevel)
        return;
    // ProcessEvent runs the close handler before it returns, and that handler reads the selection.
    // Callers must therefore set the selection before calling this.
    wxCloseEvent event(wxEVT_CLOSE_WINDOW, topLevel->GetId());
    event.SetEventObject(topLevel);
    event.SetCanVeto(true);
    topLevel->GetEventHandler()->ProcessEvent(event);
}

void wxMultiColumnListCtrl::GenerateSelectionEvent()
{
    // A command event travels up to the parent windows, which is how the dialog's OnSelectItem
    // receives it.
    wxCommandEvent event(wxEVT_LISTBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(m_items.GetSelection());
    GetEventHandler()->ProcessEvent(event);
}

void wxMultiColumnListCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Zero columns means that the items have not been laid out and their rectangles cannot be used
    // yet.
    if (m_items.GetColumnCount() == 0)
        CalculateLayout(dc);
    if (m_items.GetColumnCount() == 0)
        return;
    m_items.PaintItems(dc, this);
}

void wxMultiColumnListCtrl::OnMouseEvent(wxMouseEvent& event)
{
    if (!event.LeftDown())
        return;
    SetFocus();
    const int index = m_items.HitTest(event.GetPosition());
    // A heading counts as a hit too. The dialog does not accept it as a selected item, so that
    // click ends the run with wxID_CANCEL.
    if (index != -1)
    {
        m_items.SetSelection(index);
        SendCloseEvent();
    }
}

void wxMultiColumnListCtrl::OnKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Key presses and releases share this handler. Only the release of the modifier key acts, by
    // closing with the current selection; every release is passed on.
    if (event.GetEventType() == wxEVT_KEY_UP)
    {
        if (key == m_modifierKey)
            SendCloseEvent();
        event.Skip();
        return;
    }
    const int count = m_items.GetItemCount();
    if (key == WXK_ESCAPE)
    {
        // Without a selection GetSelectedItem returns -1, which the dialog's close handler turns
        // into wxID_CANCEL.
        m_items.SetSelection(-1);
        SendCloseEvent();
        return;
    }
    if (key == WXK_RETURN)
    {
        SendCloseEvent();
        return;
    }
    // Escape and Return are handled above so that they still close an empty list. The moves below
    // need at least one item.
    if (count == 0)
    {
        event.Skip();
        return;
    }

    bool down = key == WXK_DOWN || key == WXK_NUMPAD_DOWN;
    bool up = key == WXK_UP || key == WXK_NUMPAD_UP;
    // Zero stands for no extra key. Shift reverses the direction for Tab and the extra key alike.
    if (key == WXK_TAB || (m_extraNavigationKey && key == m_extraNavigationKey))
    {
        up = event.ShiftDown();
        down = !up;
    }
    int selection = m_items.GetSelection();
    if (down)
    {
        // Wraps at the end: with 5 items, 4 goes to 0, and a missing selection (-1) also goes to
        // 0. The call after it carries on in the same direction if this lands on a heading.
        m_items.SetSelection(selection + 1 >= count ? 0 : selection + 1);
        AdvanceToNextSelectableItem(1);
    }
    else if (up)
    {
        m_items.SetSelection(selection - 1 < 0 ? count - 1 : selection - 1);
        AdvanceToNextSelectableItem(-1);
    }
    else if (key == WXK_HOME || key == WXK_NUMPAD_HOME)
    {
        // Item 0 is often a heading, so the search goes forward from it; End searches backward
        // from the last item for the same reason.
        m_items.SetSelection(0);
        AdvanceToNextSelectableItem(1);
    }
    else if (key == WXK_END || key == WXK_NUMPAD_END)
    {
        m_items.SetSelection(count - 1);
        AdvanceToNextSelectableItem(-1);
    }
    else if (key == WXK_LEFT || key == WXK_NUMPAD_LEFT || key == WXK_RIGHT || key == WXK_NUMPAD_RIGHT)
    {
        const bool right = key == WXK_RIGHT || key == WXK_NUMPAD_RIGHT;
        if (selection < 0 || selection >= count)
            selection = 0;
        const wxSwitcherItem& current = m_items.GetItem(selection);
        int column = current.GetColPos() + (right ? 1 : -1);
        if (column < 0)
            column = m_items.GetColumnCount() - 1;
        else if (column >= m_items.GetColumnCount())
            column = 0;
        // Going backward finds the lowest item that is not below the current row. From row 5, a
        // column with rows 0 to 3 gives row 3, and one with rows 0 to 8 gives row 5.
        for (int i = count - 1; i >= 0; --i)
        {
            const wxSwitcherItem& item = m_items.GetItem(i);
            if (item.GetColPos() == column && item.GetRowPos() <= current.GetRowPos())
            {
                m_items.SetSelection(i);
                break;
            }
        }
        AdvanceToNextSelectableItem(right ? 1 : -1);
    }
    else
    {
        // Keys not used here are passed on for the toolkit's own handling.
        event.Skip();
        return;
    }
    // Sent only after headings have been skipped, so that the description follows the final
    // selection. The repaint is needed because PaintItems draws the highlight from it.
    GenerateSelectionEvent();
    Refresh(true);
}

// ---------------------------------------------------------------------------
// wxSwitcherDialog

wxBEGIN_EVENT_TABLE(wxSwitcherDialog, wxDialog)
    EVT_CLOSE(wxSwitcherDialog::OnCloseWindow)
    EVT_ACTIVATE(wxSwitcherDialog::OnActivate)
    EVT_LISTBOX(wxID_ANY, wxSwitcherDialog::OnSelectItem)
    EVT_PAINT(wxSwitcherDialog::OnPaint)
wxEND_EVENT_TABLE()

wxSwitcherDialog::wxSwitcherDialog(const wxSwitcherItems& items, wxWindow* parent, wxWindowID id,
                                   const wxString& title, const wxPoint& pos, const wxSize& size, long style)
{
    Create(items, parent, id, title, pos, size, style);
}

bool wxSwitcherDialog::Create(const wxSwitcherItems& items, wxWindow* parent, wxWindowID id, const wxString& title,
                              const wxPoint& pos, const wxSize& size, long style)
{
    const long borders = style & (wxBORDER_NONE | wxBORDER_STATIC | wxBORDER_SIMPLE | wxBORDER_RAISED |
                                  wxBORDER_SUNKEN | wxBORDER_THEME);
    // wxBORDER_NONE on its own is recorded as a simple border, which OnPaint draws by hand, since
    // the window itself is created without one.
    m_switcherBorderStyle = borders == wxBORDER_NONE ? long(wxBORDER_SIMPLE) : borders;
    if (!wxDialog::Create(parent, id, title, pos, size, (borders & ~long(wxBORDER_NONE)) | wxBORDER_NONE,
                          wxT("dialog")))
        return false;

    // wxWANTS_CHARS lets the list receive Tab, Return and the arrows, which dialog navigation
    // could otherwise take.
    m_listCtrl = new wxMultiColumnListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxWANTS_CHARS | wxBORDER_NONE);
    m_listCtrl->SetItems(items);
    // Has to come before the sizer's size hints, which ask the list for its best size.
    m_listCtrl->RecalculateItems();
    // -1 means that no key was set on the dialog, and the list then keeps its own default.
    if (m_extraNavigationKey != -1)
        m_listCtrl->SetExtraNavigationKey(m_extraNavigationKey);
    if (m_modifierKey != -1)
        m_listCtrl->SetModifierKey(m_modifierKey);

    m_descriptionCtrl = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 100), wxBORDER_NONE,
                                         wxT("htmlWindow"));
    m_descriptionCtrl->SetHTMLBackgroundColour(GetBackgroundColour());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    // The list takes all extra height, while the description keeps the height it was created with.
    sizer->Add(m_listCtrl, 1, wxALL | wxEXPAND, 10);
    sizer->Add(m_descriptionCtrl, 0, wxALL | wxEXPAND, 10);
    sizer->SetSizeHints(this);
    // The list handles the keys, including the release that picks an item, so it needs the focus
    // from the start.
    m_listCtrl->SetFocus();
    Centre(wxBOTH);

    wxSwitcherItems& own = m_listCtrl->GetItems();
    if (own.GetItemCount() > 0)
    {
        if (own.GetSelection() == -1)
            own.SetSelection(0);
        // Moves off a leading heading. This sends no selection event, so the first description is
        // shown directly.
        m_listCtrl->AdvanceToNextSelectableItem(1);
        ShowDescription(own.GetSelection());
    }
    return true;
}

int wxSwitcherDialog::GetSelectedItem() const
{
    const wxSwitcherItems& items = m_listCtrl->GetItems();
    return items.IsSelectable(items.GetSelection()) ? items.GetSelection() : -1;
}

void wxSwitcherDialog::SetExtraNavigationKey(int key)
{
    m_extraNavigationKey = key;
    // The list exists only once Create has made it. Until then the key waits in the member, and
    // Create hands it over.
    if (m_listCtrl)
        m_listCtrl->SetExtraNavigationKey(key);
}

void wxSwitcherDialog::SetModifierKey(int key)
{
    m_modifierKey = key;
    if (m_listCtrl)
        m_listCtrl->SetModifierKey(key);
}

wxString wxSwitcherDialog::ColourToHexString(const wxColour& colour)
{
    // Two capital hex digits per channel without a leading hash sign: red 255, green 128 and blue
    // 0 give FF8000.
    return wxString::Format(wxT("%02X%02X%02X"), colour.Red(), colour.Green(), colour.Blue());
}

void wxSwitcherDialog::ShowDescription(int index)
{
    const wxSwitcherItems& items = m_listCtrl->GetItems();
    // An index out of range leaves the previous description in place.
    if (index < 0 || index >= items.GetItemCount())
        return;
    const wxSwitcherItem& item = items.GetItem(index);
    const wxColour colour = items.GetBackgroundColour().IsOk() ? items.GetBackgroundColour() : GetBackgroundColour();
    // Titles and descriptions are text, never markup.
    wxString title = item.GetTitle();
    // Escaping changes the string in place, so it is done on a copy and the item keeps its plain
    // title.
    EscapeHtmlText(title);
    wxString page = wxT("<body bgcolor=\"#") + ColourToHexString(colour) + wxT("\"><b>") + title + wxT("</b>");
    if (!item.GetDescription().empty())
    {
        wxString description = item.GetDescription();
        EscapeHtmlText(description);
        page += wxT("<p>") + description;
    }
    page += wxT("</body>");
    m_descriptionPage = page;
    m_descriptionCtrl->SetPage(page);
}

void wxSwitcherDialog::OnSelectItem(wxCommandEvent& event)
{
    // The event table accepts list events from any child, so those from other controls are passed
    // on.
    if (event.GetEventObject() == m_listCtrl)
        ShowDescription(event.GetInt());
    else
        event.Skip();
}

void wxSwitcherDialog::OnCloseWindow(wxCloseEvent&)
{
    // EndModal is valid only during a modal run, and m_closing keeps it from being called again
    // when closing and deactivation follow each other.
    if (m_closing || !IsModal())
        return;
    // Set before EndModal, because hiding the dialog can deactivate it and bring control to
    // OnActivate.
    m_closing = true;
    EndModal(GetSelectedItem() == -1 ? wxID_CANCEL : wxID_OK);
}

void wxSwitcherDialog::OnActivate(wxActivateEvent& event)
{
    // Switching to another window counts as cancelling, whatever is selected.
    if (!event.GetActive() && !m_closing && IsModal())
    {
        m_closing = true;
        EndModal(wxID_CANCEL);
    }
}

void wxSwitcherDialog::OnPaint(wxPaintEvent&)
{
    // Created even when nothing is drawn: a paint handler must make a paint DC, or on some
    // platforms the area stays invalid and paint events keep coming.
    wxPaintDC dc(this);
    if (m_switcherBorderStyle != wxBORDER_SIMPLE)
        return;
    dc.SetPen(wxPen(m_borderColour));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(wxRect(GetClientSize()));
    wxRect around = m_descriptionCtrl->GetRect();
    // The frame lies one pixel outside the description control, because the control would cover
    // anything drawn beneath it.
    around.Inflate(1, 1);
    dc.DrawRectangle(around);
}
