/*
 * Shows a wxAuiNotebook in the designer and writes the C++ code that creates it in the user's
 * program. RebuildLivePages fills the live control from the page children, and later steps find a
 * page again by its window, so they do not rely on the tabs keeping the order of the children.
 * When the user changes tabs, the live notebook looks up the child behind the page and opens its
 * document. Page changes that the designer makes itself run under a guard that keeps this
 * navigation from starting.
 */
#include "elements/books/auinotebookproxy.h"

#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stylecorrection.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/loadermaker.h"
#include "framework/document.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAuiNotebookProxy, wbNotebookProxy);

// wxID_ANY also lets in the changes of notebooks nested inside a page; OnPageChanged tells them
// apart by their identifier.
wxBEGIN_EVENT_TABLE(wbAuiNotebook, wxAuiNotebook)
    EVT_AUINOTEBOOK_PAGE_CHANGED(wxID_ANY, wbAuiNotebook::OnPageChanged)
wxEND_EVENT_TABLE()

namespace
{
// This property sits on the page's element, not on the notebook, so it is read from the child
// wherever it is needed.
const wxChar kTabIcon[] = wxT("Tab icon");

// Runs a page change the designer makes without moving the selection.
class QuietPageChanges
{
public:
    // The cast gives null for a null window or one of another class, and the guard then does
    // nothing. Callers can therefore create it before they know whether a live notebook exists.
    explicit QuietPageChanges(wxWindow* window) : m_book(wxDynamicCast(window, wbAuiNotebook))
    {
        if (m_book)
            m_book->SuppressPageChanges(true);
    }
    ~QuietPageChanges()
    {
        // Ending the quiet in the destructor covers early returns too, so a notebook is not left
        // deaf to the user's tab changes.
        if (m_book)
            m_book->SuppressPageChanges(false);
    }

private:
    wbAuiNotebook* m_book;
};
}  // namespace

// Finds the child whose live window is the new page and leads the user to that child's document.
void wbAuiNotebook::OnPageChanged(wxAuiNotebookEvent& event)
{
    // A notebook inside a page sends its own changes up through this one.
    if (event.GetId() != GetId())
    {
        // Skipping passes the event on to further handlers; the changes of this notebook itself
        // end here.
        event.Skip();
        return;
    }
    // The owner is set only for a window made with design handlers, so without them a tab change
    // navigates nowhere.
    if (m_suppress || !m_owner)
        return;
    // A negative selection means that no page is selected, and must not be converted to size_t,
    // where it would become a huge index.
    wxWindow* page = event.GetSelection() >= 0 ? GetPage(size_t(event.GetSelection())) : nullptr;
    if (!page)
        return;
    wbModelServices& services = wbGetModelServices();
    for (wbProxy* child : m_owner->GetChildren())
    {
        if (!child->IsWindowElement() || child->GetLiveWindow() != page)
            continue;
        // The document is asked of the context element, which need not be the child itself.
        wbProxy* element = child->GetContextProxy();
        pmDocument* document = element->GetDocument();
        if (!document)
            continue;
        // If the page's document is selected already, there is nothing to open, and going there
        // again is avoided.
        if (document != services.GetSelectedDocument())
        {
            pmDocument* top = document->GetTopLevelDocument();
            // A document that is its own top level, or has none, is opened directly. A nested one
            // is reached through its top-level document, with the nested document given as the
            // second argument.
            if (!top || top == document)
                services.GoToDocument(document, nullptr);
            else
                services.GoToDocument(top, document);
        }
        // A page window belongs to one child, so the search ends at the first match.
        return;
    }
}

wbAuiNotebookProxy::wbAuiNotebookProxy()
{
    m_name = wxT("wxAuiNotebook");
    // Tab icons are handed over as a bitmap for each page, so the inherited image list stays
    // unused.
    m_imageList = nullptr;
}

void wbAuiNotebookProxy::DefineProperties(wbProxy* parent)
{
    AddLeadingProperties(this, {wxT("ID_AUINOTEBOOK"), -1, wxT("wxAuiNotebook")}, {},
                         {wbCommonGroup::Appearance, wbCommonGroup::Validator});
    // The default, top and bottom styles share this group name, which sets them apart from the
    // independent switches that have an empty one.
    const wxChar* const placement = wxT("notebook-tab-placement");
    // Splitting, moving, scroll buttons and the close button on the active tab are passed as false
    // although the default style already contains their bits, as its help text lists. Clearing one
    // of these switches alone does not take its bit out of the default style.
    AddStyleProperties(
        this,
        {{wxT("wxAUI_NB_DEFAULT_STYLE"), wxAUI_NB_DEFAULT_STYLE, true, placement,
          "Specifies the default style, defined as "
          "wxAUI_NB_TOP|wxAUI_NB_TAB_SPLIT|wxAUI_NB_TAB_MOVE|wxAUI_NB_SCROLL_BUTTONS|wxAUI_NB_CLOSE_ON_ACTIVE_TAB."},
         {wxT("wxAUI_NB_TOP"), wxAUI_NB_TOP, true, placement, "Place tabs along the top of the notebook."},
         {wxT("wxAUI_NB_BOTTOM"), wxAUI_NB_BOTTOM, false, placement, "Place tabs along the bottom of the notebook."},
         {wxT("wxAUI_NB_TAB_SPLIT"), wxAUI_NB_TAB_SPLIT, false, wxT(""),
          "Allows the tab control to be split by dragging a tab."},
         {wxT("wxAUI_NB_TAB_MOVE"), wxAUI_NB_TAB_MOVE, false, wxT(""),
          "Allows a tab to be moved horizontally by dragging."},
         {wxT("wxAUI_NB_TAB_EXTERNAL_MOVE"), wxAUI_NB_TAB_EXTERNAL_MOVE, false, wxT(""),
          "Allows a tab to be moved to another tab control."},
         {wxT("wxAUI_NB_TAB_FIXED_WIDTH"), wxAUI_NB_TAB_FIXED_WIDTH, false, wxT(""),
          "With this style, all tabs have the same width."},
         {wxT("wxAUI_NB_SCROLL_BUTTONS"), wxAUI_NB_SCROLL_BUTTONS, false, wxT(""),
          "With this style, left and right scroll buttons are displayed."},
         {wxT("wxAUI_NB_WINDOWLIST_BUTTON"), wxAUI_NB_WINDOWLIST_BUTTON, false, wxT(""),
          "With this style, a drop-down list of windows is available."},
         {wxT("wxAUI_NB_CLOSE_BUTTON"), wxAUI_NB_CLOSE_BUTTON, false, wxT(""),
          "With this style, a close button is available on the tab bar. "},
         {wxT("wxAUI_NB_CLOSE_ON_ACTIVE_TAB"), wxAUI_NB_CLOSE_ON_ACTIVE_TAB, false, wxT(""),
          "With this style, the close button is visible on the active tab."},
         {wxT("wxAUI_NB_CLOSE_ON_ALL_TABS"), wxAUI_NB_CLOSE_ON_ALL_TABS, false, wxT(""),
          "With this style, the close button is visible on all tabs."}},
        wbBOOK_STYLE_MASK, 1);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
}

wxWindow* wbAuiNotebookProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    auto* book = new wbAuiNotebook(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                                   GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE));
    // The owner is what makes the window navigate: without it OnPageChanged returns before it
    // looks for a document.
    if (designHandlers)
        book->SetOwner(this);
    return book;
}

// Passes over the direct base, wbNotebookProxy, and calls the class above it.
bool wbAuiNotebookProxy::DestroyLiveWindow()
{
    // The window base's steps: this element has no image list.
    return wbBookCtrlProxy::DestroyLiveWindow();
}

// Empties the live notebook and adds the pages anew in the order of the children, which brings the
// tabs in line after children were added, removed or moved.
void wbAuiNotebookProxy::RebuildLivePages(bool designHandlers, bool createMissing)
{
    auto* book = wxDynamicCast(m_liveWindow, wbAuiNotebook);
    // The guard stands before the first removal and lasts to the end of the method, because both
    // removing and adding pages can change the selection.
    QuietPageChanges quiet(book);
    if (book)
    {
        // The count is taken once, since GetPageCount shrinks with each removal. Read anew in the
        // loop condition, it would stop three pages after two removals and leave one behind.
        const size_t count = book->GetPageCount();
        // RemovePage takes the page out of the tabs but keeps its window, which is added again
        // below; DeletePage would destroy it. Index 0 is right each time because the remaining
        // pages move up.
        for (size_t i = 0; i < count; ++i)
            book->RemovePage(0);
    }
    for (wbWindowProxy* child : PageChildren())
    {
        // The page properties are defined even when there is no live notebook, so that a child has
        // them before anything is shown.
        DefinePageProperties(child);
        if (!book)
            continue;
        if (!child->GetLiveWindow() && createMissing)
            child->CreateLiveWindows(designHandlers);
        // Asked a second time, because the window may still be missing: creation was not wanted,
        // or it did not succeed.
        if (!child->GetLiveWindow())
            continue;
        wxBitmap bitmap;
        const wxString icon = child->GetPropertyString(kTabIcon);
        // An icon that cannot be loaded gives a page without a picture; the page itself is still
        // added.
        if (!icon.empty() && !LoadBitmapValue(bitmap, icon, wxEmptyString))
            bitmap = wxNullBitmap;
        book->AddPage(child->GetLiveWindow(), LivePageLabel(child), false, bitmap);
    }
}

// Takes the child's page out of the tabs without destroying its window. A child that is null, is
// no window element or has no page is passed over.
bool wbAuiNotebookProxy::RemoveLiveChild(wbProxy* child)
{
    auto* book = wxDynamicCast(m_liveWindow, wxAuiNotebook);
    wxWindow* window = child && child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
    if (book && window)
    {
        // Removing the selected page makes the control select another, which would otherwise open
        // that page's document.
        QuietPageChanges quiet(book);
        const int page = book->GetPageIndex(window);
        if (page != wxNOT_FOUND)
            book->RemovePage(size_t(page));
    }
    // The answer is false whether or not a page was removed, so it says nothing about what
    // happened here.
    return false;
}

void wbAuiNotebookProxy::MakeChildVisible(wbProxy* child)
{
    auto* book = wxDynamicCast(m_liveWindow, wbAuiNotebook);
    wxWindow* window = child && child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
    if (!book || !window)
        return;
    const int page = book->GetPageIndex(window);
    if (page == wxNOT_FOUND)
        return;
    // The focus is noted before the selection changes, because selecting a page can move it into
    // the notebook.
    wxWindow* focus = wxWindow::FindFocus();
    {
        // Without the guard, bringing a page to the front would count as the user's own tab change
        // and open the page's document. The inner braces end the quiet as soon as the selection is
        // made.
        QuietPageChanges quiet(book);
        book->SetSelection(size_t(page));
    }
    wxWindow* tree = wbGetModelServices().GetProjectTreeWindow();
    // Only the project tree gets the focus back, so that moving through it with the keyboard is
    // not interrupted. The first test is needed: with no focus and no tree both pointers are null
    // and would compare equal.
    if (focus && focus == tree)
        tree->SetFocus();
}

// Updates a single tab in place, without rebuilding the pages. True means that the property is one
// of the two handled here, false leaves it to the caller.
bool wbAuiNotebookProxy::ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property)
{
    auto* book = wxDynamicCast(m_liveWindow, wxAuiNotebook);
    // The index is wxNOT_FOUND when there is no notebook, no live window or no tab for that
    // window; the branches below rely on this single value.
    const int index = book && page->GetLiveWindow() ? book->GetPageIndex(page->GetLiveWindow()) : wxNOT_FOUND;
    if (property->GetName() == kTabIcon)
    {
        // There is no tab to change, yet the property is dealt with: RebuildLivePages reads the
        // icon when it adds the page.
        if (index == wxNOT_FOUND)
            return true;
        wxBitmap bitmap;
        const wxString icon = property->GetValueAsString();
        // Clearing the property and naming an image that cannot be loaded both remove the picture
        // from the tab.
        if (icon.empty() || !LoadBitmapValue(bitmap, icon, wxEmptyString))
            bitmap = wxNullBitmap;
        book->SetPageBitmap(size_t(index), bitmap);
        return true;
    }
    if (property->GetName() == wxT("Tab label"))
    {
        if (index != wxNOT_FOUND)
            book->SetPageText(size_t(index), LivePageLabel(page));
        return true;
    }
    return false;
}

void wbAuiNotebookProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // Tab icons are bitmaps, so a caller that asks only for other sorts of image gets no names
    // from here.
    if (!(flags & wbIMAGE_BITMAPS))
        return;
    for (wbWindowProxy* child : PageChildren())
        AddUniqueString(values, child->GetPropertyString(kTabIcon));
}

wxArrayString wbAuiNotebookProxy::GetCustomConstructorTemplate()
{
    // The signature hands its five arguments on to the base class unchanged, so the defaults shown
    // are those a caller of the derived class gets.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition, const "
            "wxSize& size = wxDefaultSize, long style = wxAUI_NB_DEFAULT_STYLE):%BASECLASS%(parent, id, pos, size, "
            "style)"));
}

wxString wbAuiNotebookProxy::GenerateCreationCode(int flags)
{
    // The AUI names have no older forms to translate.
    const wxString style = wbGenerateWindowStyle(this);
    // The art a file named, as the loader gives it before the pages: the
    // simple art for "simple" in any case, the notebook's own otherwise.
    wxString art;
    // "Simple" and "SIMPLE" match as well. A missing tag compares as unequal and adds no line. The
    // generated code need not delete the art object, because the notebook takes ownership of it.
    if (wbKeptTags(this).Text(wxT("art-provider")).CmpNoCase(wxT("simple")) == 0)
        art = wxT("\t") + GetVariableName() + wxT("->SetArtProvider(new wxAuiSimpleTabArt);\n");
    // The art is passed into the creation code, while the tail comes after it; that keeps the art
    // ahead of the pages.
    return GenerateBookCreation(style, flags, art) + GenerateBookCreationTail(flags);
}

wxString wbAuiNotebookProxy::GenerateAddPageCode(const wxString& book, int flags)
{
    // Counts the pages in the order in which their code is written. The lambda holds it by
    // reference, so the count carries over from one page to the next.
    int index = 0;
    return GeneratePagesCode(flags, [&](wbWindowProxy* child, const wxString& label, const wxString& variable) {
        // What an XRC import kept of the page (its selection) follows it.
        const wxString kept = wbKeptXRCPageCode(child, book, index++);
        const wxString icon = child->GetPropertyString(kTabIcon);
        if (icon.empty())
            return wxT("\t") + book + wxT("->AddPage(") + variable + wxT(", ") + label + wxT(", false);\n") + kept;
        // The bitmap's name is built from the page's variable, so that pages in the same function
        // do not clash. For a page "panel" the code declares "panelBitmap" and passes it as the
        // last argument of AddPage.
        return wxT("\twxBitmap ") + variable + wxT("Bitmap(") +
               wbGenerateImageExpression(child, icon, wbIMAGE_BITMAPS) + wxT(");\n\t") + book + wxT("->AddPage(") +
               variable + wxT(", ") + label + wxT(", false, ") + variable + wxT("Bitmap);\n") + kept;
    });
}

void wbAuiNotebookProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Each row gives the event type, its name as text, the event table macro, the pattern for the
    // handler's name and the help text. The names as text use the longer wxEVT_COMMAND_ form,
    // which wxWidgets keeps as another name for the same event. The handler patterns must differ
    // from row to row.
    AddItemViewEventHandlers(
        this, infos, wxT("wxAuiNotebookEvent"),
        {{wxEVT_AUINOTEBOOK_PAGE_CLOSED, wxT("wxEVT_COMMAND_AUINOTEBOOK_PAGE_CLOSED"),
          wxT("EVT_AUINOTEBOOK_PAGE_CLOSED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageClosed"),
          wxTRANSLATE("This handler is called after a page has been closed.")},
         // Its own handler name: sharing the page-closed one would give a
         // class two handlers of one name.
         {wxEVT_AUINOTEBOOK_PAGE_CLOSE, wxT("wxEVT_COMMAND_AUINOTEBOOK_PAGE_CLOSE"),
          wxT("EVT_AUINOTEBOOK_PAGE_CLOSE( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageClose"),
          wxTRANSLATE("This handler is called when a page is closed. Call event.Veto() from your handler to stop "
                      "the page from being closed.")},
         {wxEVT_AUINOTEBOOK_PAGE_CHANGED, wxT("wxEVT_COMMAND_AUINOTEBOOK_PAGE_CHANGED"),
          wxT("EVT_AUINOTEBOOK_PAGE_CHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageChanged"),
          wxTRANSLATE("This handler is called when the page changes.")},
         {wxEVT_AUINOTEBOOK_PAGE_CHANGING, wxT("wxEVT_COMMAND_AUINOTEBOOK_PAGE_CHANGING"),
          wxT("EVT_AUINOTEBOOK_PAGE_CHANGING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageChanging"),
          wxTRANSLATE("This handler is called when the page is about to change. You can veto the page change by "
                      "calling Veto().")},
         {wxEVT_AUINOTEBOOK_BUTTON, wxT("wxEVT_COMMAND_AUINOTEBOOK_BUTTON"),
          wxT("EVT_AUINOTEBOOK_BUTTON( %ID%, %FUNCTION% )"), wxT("On%IDNAME%Button"),
          wxTRANSLATE("This handler is called when a button is pressed on the notebook.")},
         {wxEVT_AUINOTEBOOK_TAB_MIDDLE_DOWN, wxT("wxEVT_COMMAND_AUINOTEBOOK_TAB_MIDDLE_DOWN"),
          wxT("EVT_AUINOTEBOOK_TAB_MIDDLE_DOWN( %ID%, %FUNCTION% )"), wxT("On%IDNAME%TabMiddleDown"),
          wxTRANSLATE("This handler is called when the middle button is pressed on a tab.")},
         {wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, wxT("wxEVT_COMMAND_AUINOTEBOOK_TAB_MIDDLE_UP"),
          wxT("EVT_AUINOTEBOOK_TAB_MIDDLE_UP( %ID%, %FUNCTION% )"), wxT("On%IDNAME%TabMiddleUp"),
          wxTRANSLATE("This handler is called when the middle button is released on a tab.")},
         {wxEVT_AUINOTEBOOK_TAB_RIGHT_DOWN, wxT("wxEVT_COMMAND_AUINOTEBOOK_TAB_RIGHT_DOWN"),
          wxT("EVT_AUINOTEBOOK_TAB_RIGHT_DOWN( %ID%, %FUNCTION% )"), wxT("On%IDNAME%TabRightDown"),
          wxTRANSLATE("This handler is called when the right button is pressed on a tab.")},
         {wxEVT_AUINOTEBOOK_TAB_RIGHT_UP, wxT("wxEVT_COMMAND_AUINOTEBOOK_TAB_RIGHT_UP"),
          wxT("EVT_AUINOTEBOOK_TAB_RIGHT_UP( %ID%, %FUNCTION% )"), wxT("On%IDNAME%TabRightUp"),
          wxTRANSLATE("This handler is called when the right button is released on a tab.")},
         {wxEVT_AUINOTEBOOK_ALLOW_DND, wxT("wxEVT_COMMAND_AUINOTEBOOK_ALLOW_DND"),
          wxT("EVT_AUINOTEBOOK_ALLOW_DND( %ID%, %FUNCTION% )"), wxT("On%IDNAME%AllowDnd"),
          wxTRANSLATE("This handler is called to give the application the opportunity to veto page drag and drop. "
                      "Call event.Allow() in your handler to allow dragging.")},
         {wxEVT_AUINOTEBOOK_BEGIN_DRAG, wxT("wxEVT_COMMAND_AUINOTEBOOK_BEGIN_DRAG"),
          wxT("EVT_AUINOTEBOOK_BEGIN_DRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginDrag"),
          wxTRANSLATE("This handler is called when the user starts to drag a page.")},
         {wxEVT_AUINOTEBOOK_END_DRAG, wxT("wxEVT_COMMAND_AUINOTEBOOK_END_DRAG"),
          wxT("EVT_AUINOTEBOOK_END_DRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%EndDrag"),
          wxTRANSLATE("This handler is called when a page drag operation ends.")},
         {wxEVT_AUINOTEBOOK_DRAG_DONE, wxT("wxEVT_COMMAND_AUINOTEBOOK_DRAG_DONE"),
          wxT("EVT_AUINOTEBOOK_DRAG_DONE( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DragDone"),
          wxTRANSLATE("This handler is called when a drag operation has been completed.")},
         {wxEVT_AUINOTEBOOK_DRAG_MOTION, wxT("wxEVT_COMMAND_AUINOTEBOOK_DRAG_MOTION"),
          wxT("EVT_AUINOTEBOOK_DRAG_MOTION( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DragMotion"),
          wxTRANSLATE("This handler is called during a page drag operation.")},
         {wxEVT_AUINOTEBOOK_BG_DCLICK, wxT("wxEVT_COMMAND_AUINOTEBOOK_BG_DCLICK"),
          wxT("EVT_AUINOTEBOOK_BG_DCLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BgDClick"),
          wxTRANSLATE("This handler is called when a mouse button is double-clicked over the background of the "
                      "notebook control.")}});
}

std::vector<wbElementKind> wbAuiNotebookProxy::GetCatalogueKinds()
{
    // The class has one kind, placed in the submenu of books. The XRC class name ties it to the
    // reader function, so a wxAuiNotebook in a resource file becomes this element.
    return {
        wbElementKind(wbKIND_AUI_NOTEBOOK, "Books", 60, "wxAuiNotebook")
            .MenuPlace(wbELEMENT_SUBMENU_BOOKS, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxAuiNotebook."))
            .ReadsXRC("wxAuiNotebook", &ReadXRCTags)
            .Description(wxTRANSLATE("A tabbed book whose pages can be reordered within the control, dragged to different areas on the book control, or even dragged to other wxAuiNotebooks. Usually you will add wxPanels for pages, and each wxPanel should have a top-level sizer.")),
    };
}
