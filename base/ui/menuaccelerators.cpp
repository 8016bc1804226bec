/*
 * Turns the shortcuts written in menu labels into accelerator tables, and finds the window at a
 * screen position. Both table makers collect entries through the recursive AddMenuAccelerators and
 * pass the list to TableFromEntries. The window search starts from the top-level windows and tries
 * children before their parent, so a hit is the deepest match on its branch.
 */
#include "base/ui/menuaccelerators.h"

#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/mdi.h>
#include <wx/toplevel.h>
#include <wx/intl.h>

#include <memory>

#ifdef __WXMSW__
#include <wx/msw/uxtheme.h>
#endif

wxString MakeMenuLabel(const wxString& label, const wxString& accelerator)
{
    if (accelerator.empty())
        return label;
    return label + wxT("\t") + accelerator;
}

void AddMenuAccelerators(std::vector<wxAcceleratorEntry>& entries, wxMenu* menu)
{
    if (!menu)
        return;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        if (item->GetSubMenu())
        {
            // The item that opens a submenu gets no entry of its own; only the items inside it
            // can.
            AddMenuAccelerators(entries, item->GetSubMenu());
            continue;
        }
        const wxString label = item->GetItemLabel();
        if (label.empty())
            continue;
        std::unique_ptr<wxAcceleratorEntry> entry(wxAcceleratorEntry::Create(label));
        if (!entry)
            continue;
        // The parsed entry has no command id, so it is rebuilt with the item's: "Save\tCtrl+S"
        // gives the Ctrl flag, the key S and the id of that item.
        entries.push_back(
            wxAcceleratorEntry(entry->GetFlags(), entry->GetKeyCode(), item->GetId(), nullptr));
    }
}

namespace
{
wxAcceleratorTable TableFromEntries(const std::vector<wxAcceleratorEntry>& entries)
{
    if (entries.empty())
        return wxAcceleratorTable();
    return wxAcceleratorTable(static_cast<int>(entries.size()), entries.data());
}
}  // namespace

wxAcceleratorTable MakeMenuAcceleratorTable(wxMenu* menu)
{
    std::vector<wxAcceleratorEntry> entries;
    AddMenuAccelerators(entries, menu);
    return TableFromEntries(entries);
}

wxAcceleratorTable MakeMenuBarAcceleratorTable(wxMenuBar* menuBar, const wxArrayString& titles)
{
    std::vector<wxAcceleratorEntry> entries;
    if (menuBar)
    {
        for (const wxString& title : titles)
        {
            int index = menuBar->FindMenu(title);
            // The title as written wins; its translation is tried only when no menu has it.
            if (index == wxNOT_FOUND)
                index = menuBar->FindMenu(wxGetTranslation(title));
            if (index != wxNOT_FOUND)
                AddMenuAccelerators(entries, menuBar->GetMenu(index));
        }
    }
    return TableFromEntries(entries);
}

bool IsThemeEngineAvailable()
{
#ifdef __WXMSW__
    return wxUxThemeIsActive();
#else
    // GTK draws every control with the desktop's theme; there is no engine
    // that could be missing.
    return true;
#endif
}

long GetThemedBorderStyle()
{
    return IsThemeEngineAvailable() ? wxBORDER_THEME : wxBORDER_SUNKEN;
}

namespace
{
// An MDI child that is not the active one of its parent frame is covered by
// it, whatever IsShown says.
bool CountsAsShown(wxWindow* window)
{
    if (!window->IsShown())
        return false;
    if (wxMDIChildFrame* child = wxDynamicCast(window, wxMDIChildFrame))
    {
        // The nearest MDI parent frame decides. While it has no active child, the child counts as
        // shown.
        for (wxWindow* up = child->GetParent(); up; up = up->GetParent())
        {
            if (wxMDIParentFrame* parent = wxDynamicCast(up, wxMDIParentFrame))
            {
                wxMDIChildFrame* active = parent->GetActiveChild();
                return !active || active == child;
            }
        }
    }
    return true;
}
}  // namespace

wxWindow* FindChildUnderPoint(wxWindow* window, const wxPoint& screenPoint, bool includeHidden,
                              int depth)
{
    if (!window)
        return nullptr;
    // A window that does not count as shown takes its whole subtree out of the search.
    if (!includeHidden && !CountsAsShown(window))
        return nullptr;

    if (depth != 0)
    {
        // A positive depth loses one per level, so 2 reaches grandchildren and stops there. A
        // negative depth is passed down unchanged and so never stops the descent.
        const int childDepth = depth > 0 ? depth - 1 : depth;
        wxWindow* selectedPage = nullptr;
        if (wxNotebook* notebook = wxDynamicCast(window, wxNotebook))
        {
            // Notebook pages share one area, so the selected page is searched first; otherwise,
            // with hidden windows included, another page could be found in its place. The loop
            // below skips it to avoid searching it twice.
            selectedPage = notebook->GetCurrentPage();
            if (selectedPage)
                if (wxWindow* found =
                        FindChildUnderPoint(selectedPage, screenPoint, includeHidden, childDepth))
                    return found;
        }
        for (wxWindow* child : window->GetChildren())
        {
            if (child == selectedPage)
                continue;
            if (wxWindow* found = FindChildUnderPoint(child, screenPoint, includeHidden, childDepth))
                return found;
        }
    }

    // The toolkit's own screen position: GTK places notebook pages relative
    // to the notebook's parent, so converting GetPosition through the
    // parent's client area would put them in the wrong place.
    const wxRect rect(window->IsTopLevel() ? window->GetPosition() : window->GetScreenPosition(),
                      window->GetSize());
    // Reached only when no descendant matched, so the window itself is the last candidate of its
    // branch.
    return rect.Contains(screenPoint) ? window : nullptr;
}

wxWindow* FindWindowUnderPoint(const wxPoint& screenPoint, bool includeHidden, int depth)
{
    // Where top-level windows overlap, the earlier one in the toolkit's list wins, whatever their
    // stacking on screen.
    for (wxWindow* top : wxTopLevelWindows)
        if (wxWindow* found = FindChildUnderPoint(top, screenPoint, includeHidden, depth))
            return found;
    return nullptr;
}
