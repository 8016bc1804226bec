/*
 * Keeps the window children of a book element as the pages of its live control on the design
 * surface, and writes the C++ that builds the same book in the generated program. A change among
 * the children leads to RebuildLivePages, which empties the book, adds the pages in child order
 * and then refreshes the image list and each tab's picture, in that order. Generated code follows
 * a like path: the book is created, its image list is filled and assigned, and then the pages are
 * made and added. Both paths take their pages from PageChildren and their icons from
 * CollectTabIcons, so a picture's number depends on the order of the children.
 */
#include "elements/books/bookctrlproxy.h"

#include <wx/bookctrl.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/toolbook.h>
#include <wx/treectrl.h>

#include "base/files/textfile.h"
#include "base/graphics/pictureclaims.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/imagecode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "model/codevalues.h"
#include "model/genflags.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbBookCtrlProxy, wbControlProxy);

namespace
{
// These texts are the keys under which a page holds its tab's values, not just captions; a page
// read from a file is looked up by them too, so changing one cuts the link to values already
// saved.
const wxChar kTabLabel[] = wxT("Tab label");
const wxChar kTabIcon[] = wxT("Tab icon");

// The integrity checks a book reports on.
const int kBadChildCountCheck = 4;
const int kMisplacedSizerCheck = 11;

// Whether the property is missing or holds only a value read from a file.
bool NeedsDefinition(wbProxy* child, const wxString& name)
{
    wbProperty* property = child->GetProperties().FindProperty(name);
    return !property || !property->IsDefinedByClass();
}

// An icon of the list's size: the toolkit's generic list takes only
// pictures of its own size.
wxBitmap FitToList(const wxBitmap& bitmap, const wxSize& size)
{
    // An invalid bitmap comes back as it is, so the caller has to test IsOk before it adds the
    // result to a list.
    if (!bitmap.IsOk() || bitmap.GetSize() == size)
        return bitmap;
    wxImage image = bitmap.ConvertToImage();
    image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}
}  // namespace

// The toolkit sizes a book from its pages and leaves its tabs, list or tool
// bar out of the sum, so a book of pages without room would be too small
// for them (and the toolkit says so). A page read from a resource keeps
// what its file gave it.
bool wbKeepsEmptyPageRoom(wbProxy* page)
{
    // Both dimensions must be unset: a page with a width of 200 and a height of -1 gets no room,
    // since the user has already sized it in part.
    return page->IsWindowElement() && page->IsContainer() && !HoldsWindows(page) &&
           page->GetPropertyLong(wbPROP_WIDTH) == -1 && page->GetPropertyLong(wbPROP_HEIGHT) == -1 &&
           page->GetPropertyString(wbPROP_PAGE_SIZED_BY_RESOURCE).empty();
}

bool wbApplyEmptyPageRoom(const std::vector<wbWindowProxy*>& pages)
{
    const wxSize room(wbEMPTY_DESIGN_WIDTH, wbEMPTY_DESIGN_HEIGHT);
    bool changed = false;
    for (wbWindowProxy* child : pages)
    {
        // There are three cases. A page that needs room gets the fixed size; a page that no longer
        // needs it but still has exactly that minimum goes back to the size in its properties; a
        // page with another minimum keeps it. The current minimum is thus the only record that the
        // room was given here.
        wxWindow* page = child->GetLiveWindow();
        if (!page)
            continue;
        // A page that got its first window gives the room back.
        const wxSize minimum = wbKeepsEmptyPageRoom(child) ? room : page->GetMinSize() == room ? child->GetSizeValue(true)
                                                                                                : page->GetMinSize();
        // Only a real difference counts as a change, so a second call with nothing altered returns
        // false and the caller need not drop the book's cached best size.
        if (minimum != page->GetMinSize())
        {
            page->SetMinSize(minimum);
            changed = true;
        }
    }
    return changed;
}

wxString wbEmptyPageRoomCode(wbWindowProxy* page)
{
    // An empty result means that the page has a size or content of its own, so callers can append
    // it without a test.
    if (!wbKeepsEmptyPageRoom(page))
        return wxString();
    return wxString::Format(wxT("\t%s->SetInitialSize(wxSize(%d, %d));\n"), page->GetVariableName(),
                            wbEMPTY_DESIGN_WIDTH, wbEMPTY_DESIGN_HEIGHT);
}

void wbWriteEmptyPageRoomTag(wbProxy* page, wbXRCExporter& exporter, int level)
{
    // The loader reads no minimum size of a window; one made at a size
    // takes that size as its minimum, as SetMinSize gives it in the code.
    if (wbKeepsEmptyPageRoom(page))
        exporter.WritePairTag(wxT("size"), wbEMPTY_DESIGN_WIDTH, wbEMPTY_DESIGN_HEIGHT, level);
}

wxBitmap wbMissingTabImage(const wxSize& size)
{
    // Three small framed squares, teal, red and yellow, each with a white
    // highlight, on a transparent ground.
    wxImage image(size.x, size.y, true);
    image.SetAlpha();
    // Every pixel starts fully transparent; the drawing below turns on only the pixels of the
    // squares by setting their alpha to 255.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            image.SetAlpha(x, y, 0);
    const unsigned char colours[3][3] = {{0, 128, 128}, {255, 0, 0}, {255, 255, 0}};
    // The side never falls below 3, the least that leaves a pixel inside the frame. In a narrow
    // image the squares may then reach past the right edge, which is why the loops also test
    // against the image's width and height.
    const int side = wxMax(3, wxMin(size.y - 2, (size.x - 4) / 3));
    const int top = (size.y - side) / 2;
    for (int i = 0; i < 3; ++i)
    {
        const int left = 1 + i * (side + 1);
        for (int y = top; y < top + side && y < size.y; ++y)
            for (int x = left; x < left + side && x < size.x; ++x)
            {
                const bool edge = y == top || y == top + side - 1 || x == left || x == left + side - 1;
                // The highlight is the first pixel inside the frame. With a side of 4 the inside
                // is 2 by 2 pixels, so one is white and three show the colour.
                const bool highlight = !edge && y == top + 1 && x == left + 1;
                if (edge)
                    image.SetRGB(x, y, 0, 0, 0);
                else if (highlight)
                    image.SetRGB(x, y, 255, 255, 255);
                else
                    image.SetRGB(x, y, colours[i][0], colours[i][1], colours[i][2]);
                image.SetAlpha(x, y, 255);
            }
    }
    return wxBitmap(image);
}

void wbDefineBookProperties(wbWindowProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                            const std::vector<wbStyleFlag>& flags)
{
    DefineControlProperties(element, parent, identity, {}, {wbCommonGroup::Appearance, wbCommonGroup::Validator},
                            flags, wbBOOK_STYLE_MASK, 1);
}

// The kind is the upper-case middle part of the event names: NOTEBOOK gives
// wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED and EVT_NOTEBOOK_PAGE_CHANGED, and the same pair for
// PAGE_CHANGING. The percent-marked parts stay in the macro text as placeholders.
void wbAddBookPageEvents(wbControlProxy* element, wbEventHandlerInfos& infos, const wxString& eventClass,
                         const wxString& kind, int changedType, int changingType)
{
    const wxString changedName = wxT("wxEVT_COMMAND_") + kind + wxT("_PAGE_CHANGED");
    const wxString changedMacro = wxT("EVT_") + kind + wxT("_PAGE_CHANGED( %ID%, %FUNCTION% )");
    const wxString changingName = wxT("wxEVT_COMMAND_") + kind + wxT("_PAGE_CHANGING");
    const wxString changingMacro = wxT("EVT_") + kind + wxT("_PAGE_CHANGING( %ID%, %FUNCTION% )");
    // The four strings are named locals so that the text behind each wc_str pointer lasts until
    // the call is over.
    AddItemViewEventHandlers(
        element, infos, eventClass,
        {{changedType, changedName.wc_str(), changedMacro.wc_str(), wxT("On%IDNAME%PageChanged"),
          wxTRANSLATE("This handler is called when the page changes.")},
         {changingType, changingName.wc_str(), changingMacro.wc_str(), wxT("On%IDNAME%PageChanging"),
          wxTRANSLATE("This handler is called when the page is about to change. You can veto the page change by "
                      "calling Veto().")}});
}

wbBookCtrlProxy::wbBookCtrlProxy()
{
    m_name = wxT("wxNotebook");
}

// The copy starts without an image list. Each proxy deletes its own list, so a shared pointer
// would be deleted twice; the copy gets a list when its own live book is filled.
wbBookCtrlProxy::wbBookCtrlProxy(const wbBookCtrlProxy& other) : wbControlProxy(other), m_imageList(nullptr)
{
}

wbBookCtrlProxy::~wbBookCtrlProxy()
{
    delete m_imageList;
}

// The window test is also what makes the cast valid, and it leaves out sizers and other children
// that cannot be pages. Page numbers and image numbers are counted along this order, so a change
// to it moves them all.
std::vector<wbWindowProxy*> wbBookCtrlProxy::PageChildren() const
{
    std::vector<wbWindowProxy*> pages;
    for (wbProxy* child : m_children)
        if (child->IsWindowElement())
            pages.push_back(static_cast<wbWindowProxy*>(child));
    return pages;
}

// The word put in for an empty label is for the design surface alone; generated code writes the
// property's own text, even when it is empty.
wxString wbBookCtrlProxy::LivePageLabel(wbProxy* child)
{
    const wxString label = wbStringLiteral::GetDisplayString(child->GetPropertyString(kTabLabel));
    return label.empty() ? wxString(wxT("Tab")) : label;
}

void wbBookCtrlProxy::RelayoutLiveWindow()
{
    // A window caches its best size, so a changed page minimum has no effect on the layout until
    // that cache is dropped. This has to come before the base class does the layout.
    if (wbApplyEmptyPageRoom(PageChildren()) && m_liveWindow)
        m_liveWindow->InvalidateBestSize();
    wbControlProxy::RelayoutLiveWindow();
}

void wbBookCtrlProxy::WriteXRCPageTags(wbProxy* page, wbXRCExporter& exporter, int level)
{
    // Only a direct child of the book is a page; a window deeper in the tree gets no size from
    // here.
    if (page->GetParent() == this)
        wbWriteEmptyPageRoomTag(page, exporter, level);
}

// Finds out whether the live book is running with design handlers, so that pages rebuilt later are
// made in the same mode. Without a live book the answer is true.
bool wbBookCtrlProxy::PushesDesignHandlers()
{
    if (!m_liveWindow)
        return true;
    return wbGetModelServices().IsDesignEventHandler(m_liveWindow->GetEventHandler());
}

// The live book is given the list with SetImageList, which leaves ownership here. While a book
// still uses the list, it must be told to let go with SetImageList(nullptr) before this call, or
// it keeps a dangling pointer.
void wbBookCtrlProxy::DeleteImageList()
{
    delete m_imageList;
    m_imageList = nullptr;
}

// A book kind whose pages each need a picture overrides this to return true. Image numbers then
// equal page positions instead of counting only the pages with icons, and UpdateLiveImageList and
// UpdateLivePageImages must both follow the same answer.
bool wbBookCtrlProxy::WantsImagePerPage()
{
    return false;
}

bool wbBookCtrlProxy::OnChildAdded(wbProxy* child)
{
    wbControlProxy::OnChildAdded(child);
    // All pages are added anew instead of just the new one, so that a child put between others
    // gets its right place and the image numbers after it are counted again.
    RebuildLivePages(PushesDesignHandlers(), true);
    return true;
}

void wbBookCtrlProxy::OnChildRemoved(wbProxy* child, bool liveOnly)
{
    wbControlProxy::OnChildRemoved(child, liveOnly);
    RebuildLivePages(PushesDesignHandlers(), true);
}

bool wbBookCtrlProxy::OnChildRecreated(wbProxy* child)
{
    // The book may still lack the child's new window; the rebuild adds whatever live window each
    // child has now.
    RebuildLivePages(PushesDesignHandlers(), true);
    return true;
}

bool wbBookCtrlProxy::RemoveLiveChild(wbProxy* child)
{
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    wxWindow* window = child && child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
    if (book && window)
    {
        const int page = book->FindPage(window);
        // RemovePage only detaches the window and does not destroy it, so the child's live window
        // still exists afterwards.
        if (page != wxNOT_FOUND)
            book->RemovePage(size_t(page));
    }
    return false;
}

void wbBookCtrlProxy::MakeChildVisible(wbProxy* child)
{
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    wxWindow* window = child && child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
    if (!book || !window)
        return;
    const int page = book->FindPage(window);
    // A page already shown is left alone, which avoids a needless selection and the move of focus
    // that comes with it.
    if (page == wxNOT_FOUND || page == book->GetSelection())
        return;
    // Selecting a page can take the keyboard from the project tree. The focus is noted first and
    // given back only if the tree had it, so a user walking the tree with the arrow keys can go on
    // doing so.
    wxWindow* focus = wxWindow::FindFocus();
    book->SetSelection(size_t(page));
    wxWindow* tree = wbGetModelServices().GetProjectTreeWindow();
    if (focus && focus == tree)
        tree->SetFocus();
}

void wbBookCtrlProxy::DefinePageProperties(wbProxy* child)
{
    wbProperties& properties = child->GetProperties();
    // RebuildLivePages calls this for each page on every rebuild, so a property that the class has
    // already defined must be left alone, along with the value the user gave it.
    if (NeedsDefinition(child, kTabLabel))
        properties.AddProperty(new wbProperty(_("The book control tab label."),
                                              wxVariant(wxString(wxT("Tab")), kTabLabel)),
                               wbPROP_MEMBER_VARIABLE_NAME);
    if (NeedsDefinition(child, kTabIcon))
        properties.AddProperty(
            new wbProperty(_("The book control tab icon."), wxVariant(wxString(), kTabIcon), wxT("image")),
            kTabLabel);
}

void wbBookCtrlProxy::RemovePageProperties(wbProxy* child)
{
    child->GetProperties().DeleteProperty(kTabLabel);
}

// Adds one entry per page to both lists, even for a page without an icon, so the index of a name
// is also the index of its page. The result counts only the names that are not empty: icons of "",
// "a.png" and "" give three names and a result of 1.
int wbBookCtrlProxy::CollectTabIcons(wxArrayString& names, std::vector<wbProxy*>& pages)
{
    int icons = 0;
    for (wbWindowProxy* child : PageChildren())
    {
        const wxString icon = child->GetPropertyString(kTabIcon);
        names.Add(icon);
        pages.push_back(child);
        if (!icon.empty())
            ++icons;
    }
    return icons;
}

// The first page's icon alone sets the size of the whole list: if it is 32 by 32, the live list
// scales every other picture to that. If the first page has no icon, or its file is missing, too
// large or unreadable, the size is 16 by 16. The problem text is set only for a file that is too
// large, and only if the caller passed a place for it.
wxSize wbBookCtrlProxy::GetTabIconSize(const wxArrayString& names, wxString* problem)
{
    wxSize size(16, 16);
    if (names.empty() || names[0].empty() || !GetProject())
        return size;
    // Joined with the platform's separator, so that the file is found.
    const wxString path = ResolveProjectFile(this, names[0]);
    if (!wxFileName::FileExists(path))
        return size;
    // The toolkit's decoders allocate what the header claims, and assert
    // when they cannot.
    wxString tooLarge;
    if (!gaCheckImageFileSize(path, gaIMAGE_PIXEL_LIMIT, tooLarge))
    {
        if (problem)
            *problem = tooLarge;
        return size;
    }
    wxImage image;
    {
        // A file that cannot be decoded simply leads to the default size, so the loader's messages
        // are held back. The inner block ends that silence as soon as the load is done.
        wxLogNull quiet;
        image.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!image.IsOk())
        return size;
    size = image.GetSize();
    // A picture of 16 by 15 gives a list of 16 by 16; sizes of any other width, and greater
    // heights, are used as they are.
    if (size.x == 16 && size.y < 16)
        size.y = 16;
    return size;
}

bool wbBookCtrlProxy::UpdateLiveImageList()
{
    // The list belongs to the live book: without one (an element only read
    // from its file, as a batch run reads it) no picture is made at all.
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    if (!book)
    {
        DeleteImageList();
        return false;
    }
    wxArrayString names;
    std::vector<wbProxy*> pages;
    const bool onePerPage = WantsImagePerPage();
    int icons = CollectTabIcons(names, pages);
    // A tool book's tools each need a picture, icon or not.
    if (onePerPage)
        icons = int(names.size());
    if (icons == 0)
    {
        if (m_imageList)
        {
            // The book has to drop its pointer before the list behind it is deleted.
            book->SetImageList(nullptr);
            DeleteImageList();
        }
        return false;
    }
    const wxSize size = GetTabIconSize(names);
    // A list of the right size is emptied and used again, which spares the book a change of list;
    // only a new size calls for a new list.
    if (m_imageList && m_imageList->GetSize() == size)
        m_imageList->RemoveAll();
    else
    {
        book->SetImageList(nullptr);
        DeleteImageList();
        m_imageList = new wxImageList(size.x, size.y, true, icons);
    }
    for (size_t i = 0; i < names.size(); ++i)
    {
        // Without a picture for every page, a page that has no icon adds nothing, so the list
        // holds pictures only for the pages with icons. UpdateLivePageImages counts its image
        // numbers the same way.
        if (names[i].empty())
        {
            if (onePerPage)
                m_imageList->Add(wbMissingTabImage(size));
            continue;
        }
        wxBitmap bitmap;
        // The value is tried as a bitmap first and as an icon after that, since some picture files
        // can be read only as icons.
        if (!LoadBitmapValue(bitmap, names[i], wxEmptyString))
        {
            wxIcon icon;
            if (LoadIconValue(icon, names[i], wxEmptyString) && icon.IsOk())
                bitmap.CopyFromIcon(icon);
        }
        // A named icon has to add one picture even when it cannot be loaded; if it were left out,
        // each later page would show the picture of the page after it.
        m_imageList->Add(bitmap.IsOk() ? FitToList(bitmap, size) : wbMissingTabImage(size));
    }
    book->SetImageList(m_imageList);
    return true;
}

// Walks the pages with three counters: the position among all children, the number of icons so
// far, and the page number in the book. With icons on the second and third of three live pages,
// those two get images 0 and 1; when every page has a picture, the three get 0, 1 and 2.
bool wbBookCtrlProxy::UpdateLivePageImages()
{
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    wxArrayString names;
    std::vector<wbProxy*> pages;
    const bool onePerPage = WantsImagePerPage();
    if (!book || (CollectTabIcons(names, pages) == 0 && !onePerPage))
        return false;
    int page = 0;
    int image = 0;
    int position = 0;
    for (wbWindowProxy* child : PageChildren())
    {
        const bool hasIcon = !child->GetPropertyString(kTabIcon).empty();
        const int index = onePerPage ? position : image;
        ++position;
        if (hasIcon)
            ++image;
        // A child without a live window was never added to the book, so it takes no page number.
        // It still counted above, because the list holds a picture for it if it has an icon.
        if (!child->GetLiveWindow())
            continue;
        if ((hasIcon || onePerPage) && size_t(page) < book->GetPageCount())
            book->SetPageImage(size_t(page), index);
        ++page;
    }
    return true;
}

void wbBookCtrlProxy::RebuildLivePages(bool designHandlers, bool createMissing)
{
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    if (book)
    {
        const size_t count = book->GetPageCount();
        // After each removal the next page moves down to index 0, so removing the first page as
        // often as there were pages empties the book. The page windows survive and are added again
        // below.
        for (size_t i = 0; i < count; ++i)
            book->RemovePage(0);
    }
    for (wbWindowProxy* child : PageChildren())
    {
        // This comes before the test for a book, so that pages get their tab properties even when
        // the element has no live window.
        DefinePageProperties(child);
        if (book && !child->GetLiveWindow() && createMissing)
            child->CreateLiveWindows(designHandlers);
        wxWindow* page = child->GetLiveWindow();
        if (!book || !page)
            continue;
        // A book selecting a page gives that page the keyboard, and the
        // toolkit does not take it back from a page of the design surface
        // when the next book takes it: the keys stay with the surface.
        if (designHandlers)
            page->SetCanFocus(false);
        // Pages go in without a picture because the list may still be the old one;
        // UpdateLivePageImages sets the numbers after the list has been brought up to date.
        book->AddPage(page, LivePageLabel(child), false, -1);
    }
    if (!book)
        return;
    // The list comes first, as the page images are indexes into it.
    UpdateLiveImageList();
    UpdateLivePageImages();
}

void wbBookCtrlProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    RebuildLivePages(designHandlers, true);
    ApplyAllProperties(false);
}

void wbBookCtrlProxy::AddToLiveParent()
{
    AddLiveWindowToSizer();
}

// The result tells the caller whether the property was one of the tab's own; false leaves any
// other property to be handled elsewhere.
bool wbBookCtrlProxy::ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property)
{
    wxBookCtrlBase* book = AsBookCtrl(m_liveWindow);
    const wxString name = property->GetName();
    if (name == kTabLabel)
    {
        if (wxDynamicCast(m_liveWindow, wxToolbook))
        {
            // A tool book's tool keeps the label it was made with.
            RecreateLiveWindows();
            return true;
        }
        // A page without a live window, or one the book does not hold, has no tab to change, yet
        // the change still counts as handled: the label is read from the property at the next
        // rebuild.
        const int index = book && page->GetLiveWindow() ? book->FindPage(page->GetLiveWindow()) : wxNOT_FOUND;
        if (index != wxNOT_FOUND)
            book->SetPageText(size_t(index), LivePageLabel(page));
        return true;
    }
    if (name == kTabIcon)
    {
        if (WantsImagePerPage() && book)
        {
            // The tools take their pictures when they are added.
            RebuildLivePages(PushesDesignHandlers(), true);
            return true;
        }
        UpdateLiveImageList();
        UpdateLivePageImages();
        return true;
    }
    return false;
}

wxString wbBookCtrlProxy::TranslateStyle(const wxString& targetVersion, const wxString& styleGroup)
{
    const wxString style = wbControlProxy::TranslateStyle(targetVersion, styleGroup);
    // The shared wxBK names are used only for a known target of 2.7.0 or later; for an empty, open
    // or older target the style keeps the names of its own book kind.
    if (targetVersion.empty() || IsAnyVersion(targetVersion) || !IsVersionAtLeast(targetVersion, wxT("2.7.0")))
        return style;
    static const wxChar* const renames[][2] = {
        {wxT("wxNB_LEFT"), wxT("wxBK_LEFT")},       {wxT("wxLB_LEFT"), wxT("wxBK_LEFT")},
        {wxT("wxCHB_LEFT"), wxT("wxBK_LEFT")},      {wxT("wxNB_RIGHT"), wxT("wxBK_RIGHT")},
        {wxT("wxLB_RIGHT"), wxT("wxBK_RIGHT")},     {wxT("wxCHB_RIGHT"), wxT("wxBK_RIGHT")},
        {wxT("wxNB_TOP"), wxT("wxBK_TOP")},         {wxT("wxLB_TOP"), wxT("wxBK_TOP")},
        {wxT("wxCHB_TOP"), wxT("wxBK_TOP")},        {wxT("wxNB_BOTTOM"), wxT("wxBK_BOTTOM")},
        {wxT("wxLB_BOTTOM"), wxT("wxBK_BOTTOM")},   {wxT("wxCHB_BOTTOM"), wxT("wxBK_BOTTOM")},
        {wxT("wxNB_DEFAULT"), wxT("wxBK_DEFAULT")}, {wxT("wxLB_DEFAULT"), wxT("wxBK_DEFAULT")},
        {wxT("wxCHB_DEFAULT"), wxT("wxBK_DEFAULT")},
    };
    wxArrayString names = wxSplit(style, wxT('|'), 0);
    // Whole names are compared, so wxNB_LEFT|wxNB_MULTILINE becomes wxBK_LEFT|wxNB_MULTILINE, with
    // the second flag untouched. No new name appears among the old ones, so a name is changed once
    // at most.
    for (wxString& name : names)
        for (const auto& rename : renames)
            if (name == rename[0])
                name = rename[1];
    return wxJoin(names, wxT('|'), 0);
}

void wbBookCtrlProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    if (!(flags & wbIMAGE_ICONS))
        return;
    for (wbWindowProxy* child : PageChildren())
        AddUniqueString(values, child->GetPropertyString(kTabIcon));
}

void wbBookCtrlProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbControlProxy::GetImplementationIncludes(includes);
    AddUniqueString(includes, wxT("wx/imaglist.h"));
    // The stand-in of a tab picture that cannot be made.
    AddUniqueString(includes, wxT("wx/artprov.h"));
}

wxArrayString wbBookCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size "
            "= wxDefaultSize, long style = wxBK_DEFAULT):%BASECLASS%(parent, id, pos, size, style)"));
}

void wbBookCtrlProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbControlProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    if (services.IsIntegrityCheckEnabled(kBadChildCountCheck) && m_children.empty())
        services.AddIntegrityFindingMessage(findings, kBadChildCountCheck, this, nullptr,
                                            _("There should be at least one child in a book control."));
    if (services.IsIntegrityCheckEnabled(kMisplacedSizerCheck))
        for (wbProxy* child : m_children)
            if (child->IsSizerElement())
            {
                services.AddIntegrityFindingMessage(findings, kMisplacedSizerCheck, this, nullptr,
                                                    _("Book controls do their own child layout."));
                // One finding is enough for the book, however many sizers it holds.
                break;
            }
}

// Writes the list as a local variable named after the book and returns true if it did, which tells
// the caller that there is a list to assign. Nothing is written for a book whose pages have no
// icons.
bool wbBookCtrlProxy::GenerateImageListCode(wxString& output)
{
    wxArrayString names;
    std::vector<wbProxy*> pages;
    // Only the pages with icons have pictures: a tool book's page without
    // one is a tool of its label alone, as the loader makes it (the design
    // surface alone shows a stand-in for it). Pages of no icon of their own
    // take theirs from the image list a file gave, as the loader gives them.
    const int icons = CollectTabIcons(names, pages);
    if (icons == 0)
        return false;
    wxString problem;
    const wxSize size = GetTabIconSize(names, &problem);
    // The list cannot hold the picture: the run does not do what the design
    // asks.
    if (!problem.empty())
        wbGenerationState::Get().m_problems.Add(problem);
    const wxString var = GetVariableName();
    output += wxString::Format(wxT("\twxImageList* %sImageList = new wxImageList(%d, %d, true, %d);\n"), var,
                               size.x, size.y, icons);
    // The icons are locals in a block of their own, while the list is declared outside it, because
    // the caller's next statement still needs it.
    output += wxT("\t{\n");
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (names[i].empty())
            continue;
        const wxString expression = wbGenerateImageExpression(this, names[i], wbIMAGE_ICONS);
        // The variable's number is the page's index, not its place in the list. With icons on the
        // first and third pages the names end in Icon0 and Icon2, but the pictures stand at 0 and
        // 1, which are the numbers GenerateAddPageCode counts out.
        const wxString icon = var + wxString::Format(wxT("Icon%d"), int(i));
        output += wxT("\t\twxIcon ") + icon + wxT("(") + expression + wxT(");\n");
        output += wbGenerateImageListAdd(var + wxT("ImageList"), icon, size.x, size.y);
    }
    output += wxT("\t}\n");
    return true;
}

wxString wbBookCtrlProxy::GeneratePagesCode(
    int flags, const std::function<wxString(wbWindowProxy*, const wxString&, const wxString&)>& addLine)
{
    wxString code;
    for (wbWindowProxy* child : PageChildren())
    {
        // The page and its contents are written first, since the lines after it use the page's
        // variable. The room and add lines stand between the page's platform condition and its
        // end, so they apply just where that condition holds.
        code += child->GenerateCreationCodeTree(flags);
        code += child->GeneratePlatformIf(false);
        code += wbEmptyPageRoomCode(child);
        code += addLine(child, GenerateStringLiteral(child, child->GetPropertyString(kTabLabel)),
                        child->GetVariableName());
        code += child->GeneratePlatformEndif(false);
        EnsureTrailingBlankLine(code);
    }
    return code;
}

wxString wbBookCtrlProxy::GenerateAddPageCode(const wxString& book, int flags)
{
    // The two counters differ: index goes up for every page, image only for a page with an icon.
    // With icons on the first and third of three pages, the pages have indexes 0, 1 and 2 and the
    // icons are images 0 and 1. Both rely on the function being called once per page, in order.
    int image = 0;
    int index = 0;
    return GeneratePagesCode(flags, [&](wbWindowProxy* child, const wxString& label, const wxString& variable) {
        // What an XRC import kept of the page (its picture in the book's
        // kept image list, its selection) follows it.
        const wxString kept = wbKeptXRCPageCode(child, book, index++);
        if (!child->GetPropertyString(kTabIcon).empty())
            return wxString::Format(wxT("\t%s->AddPage(%s, %s, false, %d);\n"), book, variable, label, image++) +
                   kept;
        return wxString::Format(wxT("\t%s->AddPage(%s, %s);\n"), book, variable, label) + kept;
    });
}

// The extra text goes straight after the creation statement and before the hidden and disabled
// state is set. An empty style is written as 0, so the argument list stays complete.
wxString wbBookCtrlProxy::GenerateBookCreation(const wxString& style, int flags, const wxString& afterStatement)
{
    const wxString parent = GetParentWindowCode();
    const wxString var = GetVariableName();
    const wxString id = wbIdentifierArgument(GetIdNameCode(this), flags);
    const wxString arguments = parent + wxT(", ") + id + wxT(", ") + wbGeneratePositionCode(this, parent) +
                               wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
                               (style.empty() ? wxString(wxT("0")) : style);
    wxString code = GenerateCreationStatement(var, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += afterStatement;
    code += GenerateHiddenEnabledCode(var);
    return code;
}

wxString wbBookCtrlProxy::GenerateBookCreationTail(int flags, const wxString& placement)
{
    const wxString var = GetVariableName();
    wxString code;
    // A book with a class of its own is not filled from outside; GenerateXRCLoadingCode writes the
    // page code for it, on this instead of the variable.
    if (!HasOwnClass())
    {
        code += GenerateExtraStyleCode(var);
        code += GenerateHelpTextCode(false, false);
        code += GenerateFontColourCode(var);
        EnsureTrailingBlankLine(code);
        code += GenerateAddPageCode(var, flags);
    }
    // A placement passed by the caller replaces the usual sizer code, and neither is written
    // without the placement flag.
    if (flags & wbGEN_PLACEMENT)
        code += placement.empty() ? GenerateAddToSizerCode() : placement;
    EnsureTrailingBlankLine(code);
    return code;
}

wxString wbBookCtrlProxy::GenerateCreationCode(int flags)
{
    wxString code =
        GenerateBookCreation(
            wbCorrectWindowStyle(this, wbCodeStyle(this, wbSTYLES_WINDOW_STYLE,
                                                   TranslateStyle(GetTargetWxVersion(), wbSTYLES_WINDOW_STYLE))),
            flags);
    // AssignImageList hands the list to the book, which deletes it, so the generated program needs
    // no clean-up code; the live book on the design surface is only lent its list. The assignment
    // comes before the tail because the AddPage calls there refer to pictures by number.
    if (GenerateImageListCode(code))
        code += wxT("\t") + GetVariableName() + wxT("->AssignImageList(") + GetVariableName() + wxT("ImageList);\n");
    else
        code += wbKeptXRCImageListCode(this, GetVariableName());
    return code + GenerateBookCreationTail(flags);
}

wxString wbBookCtrlProxy::GenerateXRCLoadingCode(int flags)
{
    if (flags & wbGEN_XRC)
        return wbControlProxy::GenerateXRCLoadingCode(flags);
    wxString code = GetGeneratedByComment(2);
    // Inside the class the book is this, but code written for the pages can name it by its usual
    // variable, so that variable is declared as another name for this. A book without children
    // does not need it.
    if (!m_children.empty())
        code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    code += GenerateAuiManagerInitCode();
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    code += GenerateAddPageCode(wxT("this"), flags);
    code += GenerateAuiManagerUpdateCode();
    return code;
}

wbStyleRules wbBookCtrlProxy::GetStyleRules() const
{
    // The pages' controller stands on one side; the names of every book
    // kind, and the shared ones they are translated to, count alike.
    return {wbStyleRule::OneOfFlags({wxT("wxBK_TOP"), wxT("wxBK_BOTTOM"), wxT("wxBK_LEFT"), wxT("wxBK_RIGHT"),
                                     wxT("wxNB_TOP"), wxT("wxNB_BOTTOM"), wxT("wxNB_LEFT"), wxT("wxNB_RIGHT"),
                                     wxT("wxLB_TOP"), wxT("wxLB_BOTTOM"), wxT("wxLB_LEFT"), wxT("wxLB_RIGHT"),
                                     wxT("wxCHB_TOP"), wxT("wxCHB_BOTTOM"), wxT("wxCHB_LEFT"), wxT("wxCHB_RIGHT")})};
}

void wbBookCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // The property is set only if the resource has the tag; without it, the element keeps the
    // value it had.
    if (importer.FindParamNode(node, wxT("usenotebooksizer")))
        element->SetPropertyBool(wxT("Notebook sizer"), importer.GetBool(node, wxT("usenotebooksizer")));
}
