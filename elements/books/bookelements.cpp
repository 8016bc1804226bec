#include "elements/books/auinotebookproxy.h"
#include "elements/books/choicebookproxy.h"
#include "elements/books/custombookproxy.h"
#include "elements/books/listbookproxy.h"
#include "elements/books/notebookproxy.h"
#include "elements/books/toolbookproxy.h"
#include "elements/books/treebookproxy.h"
#include "elements/elementgroups.h"
#include "model/elementregistry.h"

void wbRegisterBookElements()
{
    wbRegisterElementKind<wbNotebookProxy>();
    wbRegisterElementKind<wbListbookProxy>();
    wbRegisterElementKind<wbChoicebookProxy>();
    wbRegisterElementKind<wbTreebookProxy>();
    wbRegisterElementClass<wbToolbookProxy>();
    wbRegisterElementKinds(wxT("wbToolbookProxy"),
                           {wbElementKind(1705, "Books", 50, "wxToolbook")
                                .Description(wxTRANSLATE("A book containing pages accessed by clicking on a wxToolBar. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer."))});
    wbRegisterElementKind<wbAuiNotebookProxy>();
    wbRegisterElementClass<wbCustomBookProxy>();
}
