// Questions about the live window tree: ancestry, pages of book controls and
// AUI notebooks, enclosing notebooks, shown windows of a class, modal
// dialogs, rectangles kept on a display, list-control cells and bold labels.
#pragma once

#include <wx/string.h>
#include <wx/gdicmn.h>

class wxWindow;
class wxBookCtrlBase;
class wxAuiNotebook;
class wxNotebook;
class wxListCtrl;
class wxClassInfo;

// True when the window is the ancestor itself or lies below it.
bool IsInWindowTree(wxWindow* ancestor, wxWindow* window);

// Page searches; -1 when no page matches. Labels compare case-sensitively.
int FindBookPageByText(wxBookCtrlBase* book, const wxString& text);
int FindBookPageById(wxBookCtrlBase* book, int id);
int FindBookPage(wxBookCtrlBase* book, wxWindow* page);
int FindAuiNotebookPageByText(wxAuiNotebook* notebook, const wxString& text);

// The window itself or its nearest ancestor of the kind, else null.
wxNotebook* FindParentNotebook(wxWindow* window);
wxAuiNotebook* FindParentAuiNotebook(wxWindow* window);

// Selects, in every AUI notebook between the window and its top-level
// window, the page that holds it.
void ShowWindowInAuiNotebooks(wxWindow* window);

// The first window of the tree (parents before children) that is of the
// class and shown on screen, else null.
wxWindow* FindShownWindowOfClass(wxWindow* window, wxClassInfo* classInfo);

// True when some dialog is shown modally.
bool IsModalDialogShown();

// Gives bold static labels among the children the system's GUI font, bold.
void UseGuiFontForBoldLabels(wxWindow* window, bool recurse);

// Keeps a rectangle (point) on a display; unset positions and sizes
// (-1, -1) are left alone. Always true.
bool FitRectOnDisplay(wxRect& rect);
bool FitPointOnDisplay(wxPoint& point);
// True when the rectangle lies wholly on the display holding its corner.
bool IsRectOnDisplay(const wxRect& rect);

// The text of a list-control cell, empty when it cannot be read.
wxString GetListItemText(wxListCtrl* list, long item, int column);
