/*
 * Supplies what sets a wxChoicebook apart from the other books: its placement styles, its live
 * control, its two page events and its catalogue entry. Pages, image list and generated code come
 * from wbBookCtrlProxy. The style properties defined here are what the live control is later built
 * from, so DefineProperties has to come before MakeLiveWindow.
 */
#include "elements/books/choicebookproxy.h"

#include <wx/choicebk.h>

#include "base/text/markup.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbChoicebookProxy, wbBookCtrlProxy);

wbChoicebookProxy::wbChoicebookProxy()
{
    m_name = wxT("wxChoicebook");
}

void wbChoicebookProxy::DefineProperties(wbProxy* parent)
{
    // The placements share one group name. Four have a bit of their own, while wxCHB_DEFAULT is 0
    // and adds nothing: choosing wxCHB_LEFT puts 0x40 in the style, the default leaves those bits
    // clear.
    wbDefineBookProperties(this, parent, {wxT("ID_CHOICEBOOK"), -1, wxT("wxChoicebook")}, {
        {wxT("wxCHB_TOP"), 0x10, false, wxT("choicebook-tab-placement"),
         "Place the choice control along the top of the choicebook."},
        {wxT("wxCHB_BOTTOM"), 0x20, false, wxT("choicebook-tab-placement"),
         "Place the choice control along the bottom of the choicebook."},
        {wxT("wxCHB_LEFT"), 0x40, false, wxT("choicebook-tab-placement"),
         "Place the choice control along the left of the choicebook."},
        {wxT("wxCHB_RIGHT"), 0x80, false, wxT("choicebook-tab-placement"),
         "Place the choice control along the right of the choicebook."},
        {wxT("wxCHB_DEFAULT"), 0x0, true, wxT("choicebook-tab-placement"), "Use default controlle placement (top)."},
    });
}

wxWindow* wbChoicebookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // This value carries the placement bits, so the control on the surface has its choice on the
    // side that was picked.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxChoicebook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style);
}

void wbChoicebookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddBookPageEvents(this, infos, wxT("wxChoicebookEvent"), wxT("CHOICEBOOK"), wxEVT_CHOICEBOOK_PAGE_CHANGED,
                        wxEVT_CHOICEBOOK_PAGE_CHANGING);
}

std::vector<wbElementKind> wbChoicebookProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_CHOICEBOOK, "Books", 30, "wxChoicebook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxChoicebook."))
            .ReadsXRC("wxChoicebook", &ReadXRCTags)
            .Description(wxTRANSLATE("A book containing pages accessed by clicking on a wxChoice control. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.")),
    };
}
