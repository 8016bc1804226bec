/*
 * Lets the designer hold, show and generate code for a wxTreebook, whose pages can nest. Each page
 * element carries a level number, and a wbPageLevelPath turns the run of levels into parent
 * indices. RebuildLivePages does this for the design surface and GenerateAddPageCode for the C++
 * source, so both must visit the pages in the same order to show the same tree. A change of level
 * leads to a rebuild of the whole live book.
 */
#include "elements/books/treebookproxy.h"

#include <wx/intl.h>
#include <wx/treebook.h>

#include "base/text/markup.h"
#include "codegen/pagelevels.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTreebookProxy, wbBookCtrlProxy);

namespace
{
const wxChar kTabLevel[] = wxT("Tab level");
const wxChar kTabIcon[] = wxT("Tab icon");
}  // namespace

wbTreebookProxy::wbTreebookProxy()
{
    m_name = wxT("wxTreebook");
}

void wbTreebookProxy::DefineProperties(wbProxy* parent)
{
    const wxChar* const group = wxT("treebook-tab-placement");
    wbDefineBookProperties(this, parent, {wxT("ID_TREEBOOK"), -1, wxT("wxTreebook")},
                           {{wxT("wxBK_DEFAULT"), 0x0, true, group, "Use the tree book's default tree placement."},
                            {wxT("wxBK_TOP"), 0x10, false, group, "Place the tree along the top of the tree book."},
                            {wxT("wxBK_BOTTOM"), 0x20, false, group,
                             "Place the tree along the bottom of the tree book."},
                            {wxT("wxBK_LEFT"), 0x40, false, group, "Place the tree along the left of the tree book."},
                            {wxT("wxBK_RIGHT"), 0x80, false, group,
                             "Place the tree along the right of the tree book."}});
}

wxWindow* wbTreebookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    return new wxTreebook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                          GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE));
}

void wbTreebookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddBookPageEvents(this, infos, wxT("wxTreebookEvent"), wxT("TREEBOOK"), wxEVT_TREEBOOK_PAGE_CHANGED,
                        wxEVT_TREEBOOK_PAGE_CHANGING);
}

// Adds the level to what the base book defines for a page. A level already defined by the class is
// left alone, so its value survives repeated calls, such as the one RebuildLivePages makes for
// each page.
void wbTreebookProxy::DefinePageProperties(wbProxy* child)
{
    wbBookCtrlProxy::DefinePageProperties(child);
    wbProperty* level = child->GetProperties().FindProperty(kTabLevel);
    if (!level || !level->IsDefinedByClass())
        child->GetProperties().AddProperty(
            new wbProperty(_("The sub-page level of the tree book control page."), wxVariant(0L, kTabLevel)),
            kTabIcon);
}

void wbTreebookProxy::RemovePageProperties(wbProxy* child)
{
    wbBookCtrlProxy::RemovePageProperties(child);
    child->GetProperties().DeleteProperty(kTabLevel);
}

bool wbTreebookProxy::ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property)
{
    if (property->GetName() != kTabLevel)
        return wbBookCtrlProxy::ApplyPagePropertyChange(page, property);
    // A page that is not on show has no live tree to correct. The change still counts as applied,
    // and the next rebuild reads the new level.
    if (!page->IsShownInTree())
        return true;
    // This has to be read before the rebuild, which destroys the window it is read from. A page
    // without a window is treated as being designed.
    wxWindow* window = page->GetLiveWindow();
    const bool designHandlers =
        !window || wbGetModelServices().IsDesignEventHandler(window->GetEventHandler());
    // One level can change the parent of the pages after it, so moving the single page would not
    // be enough.
    RebuildLivePages(designHandlers, true);
    return true;
}

void wbTreebookProxy::RebuildLivePages(bool designHandlers, bool createMissing)
{
    auto* book = wxDynamicCast(m_liveWindow, wxTreebook);
    const std::vector<wbWindowProxy*> pages = PageChildren();
    if (book)
    {
        // Taking a parent page takes its sub-pages along: the windows are
        // made anew below, so they go now, each through its own element
        // (the designer's handlers come off first), the deepest first.
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            (*it)->DestroyLiveWindows();
        book->DeleteAllPages();
    }
    // The path remembers the latest page at each level while the loop runs. Levels 0, 1, 1, 0, 1
    // give the parents -1, 0, 0, -1, 3, where -1 stands for a page at the top of the tree.
    wbPageLevelPath path;
    for (wbWindowProxy* child : pages)
    {
        const long level = child->GetPropertyLong(kTabLevel);
        DefinePageProperties(child);
        if (book && !child->GetLiveWindow() && createMissing)
            child->CreateLiveWindows(designHandlers);
        // A page without a window is left out before it reaches the path, so the path holds only
        // indices of pages that are really in the book.
        if (!book || !child->GetLiveWindow())
            continue;
        // The current page count is the index the new page will get, because pages go in at the
        // end.
        const int parent = path.Place(level, int(book->GetPageCount()));
        if (parent == -1)
            book->AddPage(child->GetLiveWindow(), LivePageLabel(child), false, -1);
        else
        {
            book->InsertSubPage(size_t(parent), child->GetLiveWindow(), LivePageLabel(child), false, -1);
            // The parent is opened after its sub-page is in, so that nested pages can be seen and
            // picked on the design surface.
            book->ExpandNode(size_t(parent));
        }
    }
    // Best sizes are cached, and the tree's width may have changed. The cache is dropped for the
    // book and its ancestors, up to and including the first top-level window.
    if (book)
        for (wxWindow* w = book; w; w = w->IsTopLevel() ? nullptr : w->GetParent())
            w->InvalidateBestSize();
    // The pictures come last here: they are set on pages that are already in the book.
    UpdateLiveImageList();
    UpdateLivePageImages();
}

wxString wbTreebookProxy::GenerateAddPageCode(const wxString& book, int flags)
{
    // The callback below keeps its state in these variables between calls. n numbers the pages,
    // while image moves on only for pages with an icon. With icons on the first and third of three
    // pages, the image numbers are 0 and 1.
    wbPageLevelPath path;
    int n = 0;
    int image = 0;
    // The pages an XRC file expands, once all are in.
    wxString expanded;
    wxString code = GeneratePagesCode(flags, [&](wbWindowProxy* child, const wxString& label, const wxString& variable) {
        const int index = n;
        const int parent = path.Place(child->GetPropertyLong(kTabLevel), n++);
        // Both forms leave the call open after the label, so that the selection flag and the image
        // number can be added before the closing bracket. A page without an icon gets neither.
        wxString line = parent == -1
                            ? wxT("\t") + book + wxT("->AddPage(") + variable + wxT(", ") + label
                            : wxString::Format(wxT("\t%s->InsertSubPage(%d, %s, %s"), book, parent, variable, label);
        if (!child->GetPropertyString(kTabIcon).empty())
            line += wxString::Format(wxT(", false, %d"), image++);
        if (wbKeptXRCFlag(child, wxT("expanded"), wbPROP_KEPT_XRC_ITEM_TAGS))
            expanded += wxString::Format(wxT("\t%s->ExpandNode(%d);\n"), book, index);
        // What an XRC import kept of the page (its picture in the book's
        // kept image list, its selection) follows it.
        return line + wxT(");\n") + wbKeptXRCPageCode(child, book, index);
    });
    // The expand calls follow the page code, so the sub-pages they reveal have been added by then.
    return code + expanded;
}

std::vector<wbElementKind> wbTreebookProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TREEBOOK, "Books", 40, "wxTreebook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxTreebook."))
            .ReadsXRC("wxTreebook", &ReadXRCTags)
            .Description(wxTRANSLATE("A book containing pages accessed by clicking on a wxTreeCtrl. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.")),
    };
}
