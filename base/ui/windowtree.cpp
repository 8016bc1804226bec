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
    for (wxWindow* current = window; current && !current->IsTopLevel();
         current = current->GetParent())
    {
        wxAuiNotebook* notebook = wxDynamicCast(current->GetParent(), wxAuiNotebook);
        if (!notebook)
            continue;
        for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        {
            if (notebook->GetPage(i) != current)
                continue;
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
    for (wxWindow* child : window->GetChildren())
    {
        if (wxStaticText* label = wxDynamicCast(child, wxStaticText))
        {
            const wxFont font = label->GetFont();
            if (font.IsOk() && font.GetWeight() == wxFONTWEIGHT_BOLD)
            {
                wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
                gui.SetWeight(wxFONTWEIGHT_BOLD);
                label->SetFont(gui);
            }
        }
        if (recurse && !child->GetChildren().empty())
            UseGuiFontForBoldLabels(child, true);
    }
}

