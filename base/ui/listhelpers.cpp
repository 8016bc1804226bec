/*
 * Answers questions about notebooks and list controls by scanning pages, rows or column widths in
 * order, and keeps the operating system's version in a static cache. GetOsVersionCached fills that
 * cache through a replaceable query. SetOsVersionQuery empties it, so a new query takes effect at
 * the next call.
 */
#include "base/ui/listhelpers.h"

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

int GetAuiNotebookPageIndex(wxAuiNotebook* notebook, wxWindow* page)
{
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
    {
        if (notebook->GetPage(i) == page)
            return static_cast<int>(i);
    }
    return -1;
}

void SelectListCtrlItem(wxListCtrl* list, long item, bool deselectOthers)
{
    const long count = list->GetItemCount();
    if (deselectOthers)
    {
        for (long i = 0; i < count; ++i)
        {
            if (list->GetItemState(i, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED)
                list->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        }
    }
    // An index outside the list, such as -1, selects nothing, but the clearing above has already
    // run by then.
    if (item >= 0 && item < count)
        list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

long GetListCtrlSelection(wxListCtrl* list)
{
    const long count = list->GetItemCount();
    for (long i = 0; i < count; ++i)
    {
        if (list->GetItemState(i, wxLIST_STATE_SELECTED) & wxLIST_STATE_SELECTED)
            return i;
    }
    return -1;
}

int GetListCtrlColumnAtPosition(wxListCtrl* list, int columnCount, int x)
{
    int right = 0;
    for (int i = 0; i < columnCount; ++i)
    {
        // The running sum is the right edge of column i, and that edge still belongs to it: with
        // widths 50 and 80, x = 50 gives column 0, x = 51 gives 1, and x = 131 falls through to 0.
        right += list->GetColumnWidth(i);
        if (x <= right)
            return i;
    }
    return 0;
}

namespace
{
// The toolkit's family bits for the two Windows families are the codes
// callers know (4 and 8); every other system answers 0.
int ToolkitOsVersion(int* major, int* minor, int* micro)
{
    const int family = wxGetOsVersion(major, minor, micro);
    if (family == wxOS_WINDOWS_9X || family == wxOS_WINDOWS_NT)
        return family;
    return 0;
}

struct OsVersionCache
{
    wbOsVersionQuery query = ToolkitOsVersion;
    int major = -1;
    int minor = -1;
    int family = 0;
};

OsVersionCache& Cache()
{
    static OsVersionCache cache;
    return cache;
}
}  // namespace

int GetOsVersionCached(int* major, int* minor)
{
    OsVersionCache& cache = Cache();
    // A major version of -1 marks the cache as unfilled.
    if (cache.major == -1)
        cache.family = cache.query(&cache.major, &cache.minor, nullptr);
    if (major)
        *major = cache.major;
    if (minor)
        *minor = cache.minor;
    return cache.family;
}

wbOsVersionQuery SetOsVersionQuery(wbOsVersionQuery query)
{
    OsVersionCache& cache = Cache();
    wbOsVersionQuery previous = cache.query;
    // The fresh cache also resets the query, so the new one must be stored after this.
    cache = OsVersionCache();
    cache.query = query ? query : ToolkitOsVersion;
    return previous;
}
