// Small helpers over the toolkit's AUI notebook and list control, and the
// operating system's version read once per process.
#pragma once

class wxAuiNotebook;
class wxListCtrl;
class wxWindow;

// The index of the page that is this very window, or -1.
int GetAuiNotebookPageIndex(wxAuiNotebook* notebook, wxWindow* page);

// Selects the item, first clearing every other selected item when asked.
// Only the selected state changes: focus, scrolling and other states stay.
void SelectListCtrlItem(wxListCtrl* list, long item, bool deselectOthers);

// The lowest selected item, or -1.
long GetListCtrlSelection(wxListCtrl* list);

// The column of the first columnCount columns under x (measured from the
// left edge of the first column, scrolling not counted); 0 beyond the last.
int GetListCtrlColumnAtPosition(wxListCtrl* list, int columnCount, int x);

// The operating system's family code as the toolkit reports it (0 for
// anything but Windows), with the major and minor version when the
// pointers are given. The system is asked once per process, again only
// while it gives no version (which then reads -1).
int GetOsVersionCached(int* major, int* minor);

// The query GetOsVersionCached asks (the toolkit's wxGetOsVersion by
// default); setting one empties the cache. Returns the previous query.
using wbOsVersionQuery = int (*)(int* major, int* minor, int* micro);
wbOsVersionQuery SetOsVersionQuery(wbOsVersionQuery query);
