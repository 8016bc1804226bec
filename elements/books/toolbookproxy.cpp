/*
 * Lets the designer hold and show a wxToolbook. Properties, events and the live window follow the
 * common pattern of the books, but the pages are rebuilt here in a stricter order: pages out,
 * image list renewed, pages back in. This is because the tool bar needs a picture at the moment a
 * tool is added.
 */
#include "elements/books/toolbookproxy.h"

#include <wx/toolbook.h>
#include <wx/imaglist.h>

#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbToolbookProxy, wbBookCtrlProxy);

wbToolbookProxy::wbToolbookProxy()
{
    m_name = wxT("wxToolbook");
}

void wbToolbookProxy::DefineProperties(wbProxy* parent)
{
    wbDefineBookProperties(this, parent, {wxT("ID_TOOLBOOK"), -1, wxT("wxToolbook")}, {
        {wxT("wxBK_DEFAULT"), 0x0, true, wxT("toolbook-tab-placement"), "Use the default controller placement (top)."},
    });
}

wxWindow* wbToolbookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxToolbook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style);
}

void wbToolbookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddBookPageEvents(this, infos, wxT("wxToolbookEvent"), wxT("TOOLBOOK"), wxEVT_TOOLBOOK_PAGE_CHANGED,
                        wxEVT_TOOLBOOK_PAGE_CHANGING);
}

void wbToolbookProxy::RebuildLivePages(bool designHandlers, bool createMissing)
{
    auto* book = wxDynamicCast(m_liveWindow, wxToolbook);
    if (book)
    {
        // Page 0 is removed as often as there were pages, since the rest move down after each
        // removal. RemovePage leaves the page windows alive, so they can be added again below.
        const size_t count = book->GetPageCount();
        for (size_t i = 0; i < count; ++i)
            book->RemovePage(0);
        // The book lets go of the old list before UpdateLiveImageList changes it, and so does not
        // point to a list that is gone.
        book->SetImageList(nullptr);
    }
    UpdateLiveImageList();
    if (book && m_imageList)
        book->SetImageList(m_imageList);
    // The position is the picture index and counts children, not added pages. If the second of
    // three children has no window, the third still gets picture 2.
    int position = 0;
    for (wbWindowProxy* child : PageChildren())
    {
        DefinePageProperties(child);
        if (book && !child->GetLiveWindow() && createMissing)
            child->CreateLiveWindows(designHandlers);
        if (book && child->GetLiveWindow())
            book->AddPage(child->GetLiveWindow(), LivePageLabel(child), false, position);
        ++position;
    }
}

std::vector<wbElementKind> wbToolbookProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TOOLBOOK, "Books", 50, "wxToolbook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxToolbook."))
            .ReadsXRC("wxToolbook", &ReadXRCTags)
            .Description(wxTRANSLATE("A book containing pages accessed by clicking on a wxToolBar. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.")),
    };
}
