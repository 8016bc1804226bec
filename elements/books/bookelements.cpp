/*
 * Enters the book elements into the registry, in one pass through wbRegisterBookElements. The
 * wxWidgets books go in as element kinds; the user-defined book goes in as a class, together with
 * a separate entry for how it is read from XRC.
 */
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
    {
        // It reads the objects of the classes a custom book definition names.
        wbXRCReading reading;
        reading.m_flags = wbXRC_CUSTOM_BOOK;
        // The key is the wx class name, so wbCustomBookProxy has to keep its dynamic class macros.
        wbRegisterXRCReading(wxCLASSINFO(wbCustomBookProxy)->GetClassName(), reading);
    }
}
