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
    wbRegisterElementKind<wbToolbookProxy>();
    wbRegisterElementKind<wbAuiNotebookProxy>();
    wbRegisterElementClass<wbCustomBookProxy>();
}
