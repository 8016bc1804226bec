/*
 * Walks the live window tree in two directions: up through GetParent for ancestry and enclosing
 * notebooks, down through GetChildren for shown windows and labels. The page searches share one
 * loop, FindFirstPage, and differ only in the test they hand it. The rectangle functions pick a
 * display by the top-left corner and then work with that display alone. Nothing is kept between
 * calls, so an answer holds only for the moment of asking.
 */
#include "base/ui/windowtree.h"

#include <wx/window.h>
#include <wx/bookctrl.h>
#include <wx/notebook.h>
#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

bool IsInWindowTree(wxWindow* ancestor, wxWindow* window)
{
    // The walk does not stop at a top-level window, so a control in a dialog also counts as below
    // the frame that is the dialog's parent. A null window or a null ancestor gives false.
    for (wxWindow* up = window; up; up = up->GetParent())
        if (up == ancestor)
            return true;
    return false;
}

namespace
{
// The index of the first page of the book that the test accepts, or -1 (also
// without a book). AUI notebooks are books too.
template <typename PageTest>
int FindFirstPage(wxBookCtrlBase* book, PageTest accepts)
{
    if (!book)
        return -1;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        if (accepts(*book, i))
            return static_cast<int>(i);
    return -1;
}
}  // namespace

int FindBookPageByText(wxBookCtrlBase* book, const wxString& text)
{
    return FindFirstPage(book, [&](const wxBookCtrlBase& b, size_t i) {
        return b.GetPageText(i) == text;
    });
}

int FindBookPageById(wxBookCtrlBase* book, int id)
{
    return FindFirstPage(book, [&](const wxBookCtrlBase& b, size_t i) {
        const wxWindow* page = b.GetPage(i);
        // Some books, wxTreebook for one, may hold a page without a window, so the pointer is
        // tested before its id is read.
        return page && page->GetId() == id;
    });
}

int FindBookPage(wxBookCtrlBase* book, wxWindow* page)
{
    return FindFirstPage(book,
                         [&](const wxBookCtrlBase& b, size_t i) { return b.GetPage(i) == page; });
}

int FindAuiNotebookPageByText(wxAuiNotebook* notebook, const wxString& text)
{
    return FindBookPageByText(notebook, text);
}

wxNotebook* FindParentNotebook(wxWindow* window)
{
    for (wxWindow* up = window; up; up = up->GetParent())
        if (wxNotebook* notebook = wxDynamicCast(up, wxNotebook))
            return notebook;
    return nullptr;
}

wxAuiNotebook* FindParentAuiNotebook(wxWindow* window)
{
    for (wxWindow* up = window; up; up = up->GetParent())
        if (wxAuiNotebook* notebook = wxDynamicCast(up, wxAuiNotebook))
            return notebook;
    return nullptr;
}

void ShowWindowInAuiNotebooks(wxWindow* window)
{
    // Goes from the innermost notebook outwards. A top-level window ends the walk before its own
    // parent is looked at, so notebooks in an owner window keep their selection.
    for (wxWindow* current = window; current && !current->IsTopLevel();
         current = current->GetParent())
    {
        // Only a direct child of the notebook can be its page, so current is compared as the page
        // itself, not as something inside it.
        wxAuiNotebook* notebook = wxDynamicCast(current->GetParent(), wxAuiNotebook);
        if (!notebook)
            continue;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        {
            if (notebook->GetPage(i) != current)
                continue;
            // SetSelection sends page-change events, so a page already selected is left alone.
            if (notebook->GetSelection() != static_cast<int>(i))
                notebook->SetSelection(i);
            break;
        }
    }
}

wxWindow* FindShownWindowOfClass(wxWindow* window, wxClassInfo* classInfo)
{
    if (!window || !classInfo)
        return nullptr;
    // IsShownOnScreen also needs the parents up to the top-level window to be shown. The search
    // still goes below a window that fails, since a dialog owned by a hidden frame can be on
    // screen itself.
    if (window->IsShownOnScreen() && window->IsKindOf(classInfo))
        return window;
    for (wxWindow* child : window->GetChildren())
        if (wxWindow* found = FindShownWindowOfClass(child, classInfo))
            return found;
    return nullptr;
}

bool IsModalDialogShown()
{
    for (wxWindow* top : wxTopLevelWindows)
    {
        wxDialog* dialog = wxDynamicCast(top, wxDialog);
        if (dialog && dialog->IsModal())
            return true;
    }
    return false;
}

void UseGuiFontForBoldLabels(wxWindow* window, bool recurse)
{
    if (!window)
        return;
    // Only children are changed; the window passed in keeps its font even when it is a bold label
    // itself.
    for (wxWindow* child : window->GetChildren())
    {
        if (wxStaticText* label = wxDynamicCast(child, wxStaticText))
        {
            const wxFont font = label->GetFont();
            if (font.IsOk() && font.GetWeight() == wxFONTWEIGHT_BOLD)
            {
                wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
                // Size, face and slant come from the system font; the weight is set again because
                // that font need not be bold.
                gui.SetWeight(wxFONTWEIGHT_BOLD);
                label->SetFont(gui);
            }
        }
        if (recurse && !child->GetChildren().empty())
            UseGuiFontForBoldLabels(child, true);
    }
}

namespace
{
// Both coordinates must be -1: (-1, 40) is a real position one pixel left of the origin.
bool PositionUnset(const wxRect& rect)
{
    return rect.x == -1 && rect.y == -1;
}

bool SizeUnset(const wxRect& rect)
{
    return rect.width == -1 && rect.height == -1;
}

// The first display whose area holds the point, or -1.
int DisplayHolding(const wxPoint& point)
{
    const unsigned count = wxDisplay::GetCount();
    for (unsigned i = 0; i < count; ++i)
        if (wxDisplay(i).GetGeometry().Contains(point))
            return static_cast<int>(i);
    return -1;
}

// The all-zero rectangle stands for having no display; callers test for it with IsEmptyRect.
wxRect FirstDisplayRect()
{
    if (wxDisplay::GetCount() == 0)
        return wxRect(0, 0, 0, 0);
    return wxDisplay(0u).GetGeometry();
}

bool IsEmptyRect(const wxRect& rect)
{
    return rect.x == 0 && rect.y == 0 && rect.width == 0 && rect.height == 0;
}

// Brings a span along one axis (its start and length) that runs past the
// far end of the display's span back onto it: moved to end where the display
// ends, or, when longer than the display, cut to the display's span.
void FitSpanOnDisplay(int& start, int& length, int displayStart, int displayLength)
{
    // Both sums are one past the last pixel, so a span ending exactly at the edge stays. On a
    // display from 0 to 1920, start 1800 with length 300 reaches 2100 and moves to 1620; length
    // 2500 becomes start 0, length 1920. A start before the display is not corrected here;
    // FitRectOnDisplay passes only rectangles whose corner is on it.
    if (start + length <= displayStart + displayLength)
        return;
    if (displayLength < length)
    {
        start = displayStart;
        length = displayLength;
    }
    else
    {
        start = displayStart + displayLength - length;
    }
}
}  // namespace

bool FitRectOnDisplay(wxRect& rect)
{
    // One unset half is enough to leave the whole rectangle as it is, even a position far outside
    // with a default size.
    if (PositionUnset(rect) || SizeUnset(rect))
        return true;

    const int index = DisplayHolding(rect.GetTopLeft());
    if (index >= 0)
    {
        const wxRect display = wxDisplay(static_cast<unsigned>(index)).GetGeometry();
        FitSpanOnDisplay(rect.x, rect.width, display.x, display.width);
        FitSpanOnDisplay(rect.y, rect.height, display.y, display.height);
        return true;
    }

    // The corner is on no display: the rectangle goes to the first display's corner and is cut to
    // its size, so 2200 by 500 becomes 1920 by 500 on a display of 1920 by 1080. Without a display
    // it stays unchanged.
    const wxRect first = FirstDisplayRect();
    if (IsEmptyRect(first))
        return true;
    rect.x = first.x;
    rect.y = first.y;
    rect.width = std::min(rect.width, first.width);
    rect.height = std::min(rect.height, first.height);
    return true;
}

bool FitPointOnDisplay(wxPoint& point)
{
    if ((point.x == -1 && point.y == -1) || DisplayHolding(point) >= 0)
        return true;
    const wxRect first = FirstDisplayRect();
    if (!IsEmptyRect(first))
        point = first.GetTopLeft();
    return true;
}

bool IsRectOnDisplay(const wxRect& rect)
{
    if (PositionUnset(rect) || SizeUnset(rect))
        return true;
    const int index = DisplayHolding(rect.GetTopLeft());
    if (index < 0)
        return false;
    const wxRect display = wxDisplay(static_cast<unsigned>(index)).GetGeometry();
    // GetRight and GetBottom give the last pixel inside, so a rectangle as wide as its display
    // still fits. Left and top need no test, because the corner was found on this display.
    return !(display.GetRight() < rect.GetRight() || display.GetBottom() < rect.GetBottom());
}

wxString GetListItemText(wxListCtrl* list, long item, int column)
{
    // Reading outside the list would trip the toolkit's own checks.
    if (!list || item < 0 || item >= list->GetItemCount() || column < 0 ||
        (list->InReportView() && column >= list->GetColumnCount()))
        return wxString();
    wxListItem info;
    // GetItem reads the mask, row and column from the same object it fills, so all three must be
    // set before the call.
    info.SetMask(wxLIST_MASK_TEXT);
    info.SetId(item);
    info.SetColumn(column);
    if (!list->GetItem(info))
        return wxString();
    return info.GetText();
}
