/*
 * Lets the designer hold, show and edit a wxListbook. The catalogue row at the end offers the
 * element in the menus and names the XRC class it is read from. DefineProperties sets up the
 * placement styles, and MakeLiveWindow turns the stored values into a real wxListbook on the
 * design surface. Page handling and the writing of creation code are left to wbBookCtrlProxy.
 */
#include "elements/books/listbookproxy.h"

#include <wx/listbook.h>

#include "base/text/markup.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbListbookProxy, wbBookCtrlProxy);

wbListbookProxy::wbListbookProxy()
{
    m_name = wxT("wxListbook");
}

void wbListbookProxy::DefineProperties(wbProxy* parent)
{
    // The placement flags share one group name. wxLB_DEFAULT, the one marked true, has the value
    // 0, so it adds no bit to the window style.
    wbDefineBookProperties(this, parent, {wxT("ID_LISTBOOK"), -1, wxT("wxListbook")}, {
        {wxT("wxLB_DEFAULT"), 0x0, true, wxT("listbook-tab-placement"),
         "Use default controller placement (top on Mac, left on other platforms)."},
        {wxT("wxLB_TOP"), 0x10, false, wxT("listbook-tab-placement"), "Place tabs along the top of the listbook."},
        {wxT("wxLB_BOTTOM"), 0x20, false, wxT("listbook-tab-placement"),
         "Place tabs along the bottom of the listbook."},
        {wxT("wxLB_LEFT"), 0x40, false, wxT("listbook-tab-placement"), "Place tabs along the left of the listbook."},
        {wxT("wxLB_RIGHT"), 0x80, false, wxT("listbook-tab-placement"),
         "Place tabs along the right of the listbook."},
    });
}

wxWindow* wbListbookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // Tab traversal is joined to the live window's style alone. The stored property is only read
    // here, so the bit does not turn up among the user's own choices.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) | wxTAB_TRAVERSAL;
    return new wxListbook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style);
}

void wbListbookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddBookPageEvents(this, infos, wxT("wxListbookEvent"), wxT("LISTBOOK"), wxEVT_LISTBOOK_PAGE_CHANGED,
                        wxEVT_LISTBOOK_PAGE_CHANGING);
}

std::vector<wbElementKind> wbListbookProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_LISTBOOK, "Books", 20, "wxListbook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxListbook."))
            .ReadsXRC("wxListbook", &ReadXRCTags)
            .Description(wxTRANSLATE("A book containing pages accessed by clicking on items in a wxListCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.")),
    };
}
