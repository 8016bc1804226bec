/*
 * Shows a folder of the project tree as a generated web page and follows the clicks on its links.
 * The view's Activate loads the document, then has ShowFolderPage put the generated HTML into an
 * HTML window that the container centres on its background. That first page leaves the previews
 * out; the container's idle handler sees GetPreviewsShown() false and asks for the page again with
 * them. Colour, picture, margin and size limits come from the document's folder template, looked
 * up afresh each time, since one view may show different folders in turn.
 */
#include "framework/folderview.h"

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlcell.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

#include "base/ui/launch.h"
#include "base/ui/windowhelpers.h"
#include "framework/folderdocument.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/viewcontainer.h"

// The template gets run-time type information but no factory, so it has to be constructed in code.
// The three window and view classes below can also be created through their wxClassInfo, which is
// why they have default constructors.
wxIMPLEMENT_CLASS(pmHTMLFolderTemplate, pmDocumentTemplate);
wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLFolderHTMLWindow, wxHtmlWindow);
wxIMPLEMENT_DYNAMIC_CLASS(pmHtmlContainerWindow, wxWindow);
wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLFolderView, pmView);

namespace
{
// Room below the laid-out page, so that its last line never touches the
// window's edge.
const int kContentSlack = 18;
}  // namespace

// ChangePathTo is told that the location is a directory, so a relative "a.png" is looked up inside
// the folder and not beside it. An empty folder gives an empty location, which clears the path
// left by an earlier page.
void pmSetHtmlBaseFolder(wxHtmlWindow* window, const wxString& folder)
{
    if (!window || !window->GetParser() || !window->GetParser()->GetFS())
        return;
    wxString location;
    if (!folder.empty())
        location = wxFileSystem::FileNameToURL(wxFileName::DirName(folder));
    window->GetParser()->GetFS()->ChangePathTo(location, true);
}

// ---------------------------------------------------------------------------
// pmHTMLFolderTemplate

pmHTMLFolderTemplate::pmHTMLFolderTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                           const wxString& description, const wxString& typeName,
                                           const wxString& defaultExtension, bool userCreatable)
    : pmDocumentTemplate(documentClass, viewClass, description, typeName, defaultExtension,
                         userCreatable)
{
    // A batch run registers the folder kinds without a display to ask; it
    // shows no pages, and the container falls back to the system colour.
    if (HasWindowSystem())
        m_pageColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

// ---------------------------------------------------------------------------
// pmHTMLFolderHTMLWindow

pmHTMLFolderView* pmHTMLFolderHTMLWindow::GetFolderView() const
{
    // The view is reached through the direct parent, so this gives null when the window sits in
    // anything but a pmHtmlContainerWindow.
    auto* container = wxDynamicCast(GetParent(), pmHtmlContainerWindow);
    return container ? container->GetView() : nullptr;
}

void pmHTMLFolderHTMLWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    FollowLink(link.GetHref());
}

// The project manager is asked first, even for an empty target, and a true answer ends the matter.
// What it declines is either a "$n" child link or something for the system to open. With no view
// or document, the manager is found through the window's frame instead.
void pmHTMLFolderHTMLWindow::FollowLink(const wxString& target)
{
    pmHTMLFolderView* view = GetFolderView();
    pmProjectManager* manager = pmManagerOfDocumentIn(view ? view->GetDocument() : nullptr, this);
    if (manager && manager->OnHTMLLinkClicked(target))
        return;
    if (target.empty())
        return;
    // The number is a zero-based index into the children, so "$2" goes to the third child. The
    // page may be older than the list of children, hence the range check; an index outside it does
    // nothing. The return keeps such a target from reaching ShellOpenFile.
    if (target.StartsWith(wxT("$")))
    {
        // The rest is read as atol reads it: what is not a number is 0.
        long index = wxAtol(target.Mid(1));
        pmHTMLFolderView* view = GetFolderView();
        pmDocument* folder = view ? view->GetDocument() : nullptr;
        if (folder && manager && index >= 0 && size_t(index) < folder->GetChildren().size())
            manager->GoToDocument(folder->GetChildren()[size_t(index)]);
        return;
    }
    // The anchor is cut off before opening: "notes.html#part" is opened as "notes.html".
    ShellOpenFile(target.BeforeFirst(wxT('#')));
}

// ---------------------------------------------------------------------------
// pmHtmlContainerWindow

wxBEGIN_EVENT_TABLE(pmHtmlContainerWindow, wxWindow)
    EVT_SIZE(pmHtmlContainerWindow::OnSize)
    EVT_IDLE(pmHtmlContainerWindow::OnIdle)
    EVT_PAINT(pmHtmlContainerWindow::OnPaint)
    EVT_ERASE_BACKGROUND(pmHtmlContainerWindow::OnEraseBackground)
    EVT_SYS_COLOUR_CHANGED(pmHtmlContainerWindow::OnSysColourChanged)
wxEND_EVENT_TABLE()

pmHtmlContainerWindow::pmHtmlContainerWindow(pmHTMLFolderView* view, wxWindow* parent,
                                             wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : m_view(view)
{
    // wxAutoBufferedPaintDC in OnPaint needs this background style. It is set before Create, so
    // the window has it from its first paint on.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, wxT("panel"));
    wxColour colour = GetPageColour();
    if (!colour.IsOk())
        colour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_htmlWindow = new pmHTMLFolderHTMLWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                              wxHW_SCROLLBAR_AUTO | wxBORDER_NONE);
    SetBackgroundColour(colour);
    pmProjectManager* manager = pmManagerOfDocumentIn(m_view ? m_view->GetDocument() : nullptr, this);
    SetHelpText(wxString::Format(_("Welcome to %s!"),
                                 manager ? manager->GetAppName() : wxString()));
}

pmHTMLFolderTemplate* pmHtmlContainerWindow::GetFolderTemplate() const
{
    auto* folder = m_view ? wxDynamicCast(m_view->GetDocument(), pmHTMLFolderDocument) : nullptr;
    return folder ? folder->GetFolderTemplate() : nullptr;
}

wxColour pmHtmlContainerWindow::GetPageColour() const
{
    pmHTMLFolderTemplate* folderTemplate = GetFolderTemplate();
    return folderTemplate ? folderTemplate->GetPageColour() : wxColour();
}

wxBitmap pmHtmlContainerWindow::GetBackgroundBitmap() const
{
    pmHTMLFolderTemplate* folderTemplate = GetFolderTemplate();
    if (folderTemplate && folderTemplate->GetUseBackgroundBitmap() &&
        folderTemplate->GetBackgroundBitmap().IsOk())
        return folderTemplate->GetBackgroundBitmap();
    return wxBitmap();
}

// Needed whenever the view turns to another document, because the new folder's template may differ
// in margin and size limits as well as in colour. That is why the HTML window is laid out again
// before the repaint.
void pmHtmlContainerWindow::RefreshColours()
{
    wxColour colour = GetPageColour();
    SetBackgroundColour(colour.IsOk() ? colour
                                      : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    LayoutHtmlWindow();
    Refresh();
}

// Sizes the HTML window from the client area, the template's limits and the height of the parsed
// page. With a client area of 800 x 600, a margin of 20 and the default limits, the width is 760
// and the height at most 560; a page 300 high gets 318 and is placed at x = 20, y = 141. The
// default flags value 2 does not contain LAYOUT_FULL_HEIGHT (1), so pages are centred unless the
// template asks otherwise.
void pmHtmlContainerWindow::LayoutHtmlWindow()
{
    // A size event can arrive while Create is still running in the constructor, before the HTML
    // window exists.
    if (!m_htmlWindow)
        return;
    const wxSize client = GetClientSize();
    wxSize maxSize(10000, 10000);
    int margin = 0, flags = 2;
    if (pmHTMLFolderTemplate* folderTemplate = GetFolderTemplate())
    {
        maxSize = folderTemplate->GetMaxSize();
        margin = folderTemplate->GetMargin();
        flags = folderTemplate->GetLayoutFlags();
    }
    int width = std::min(maxSize.x, client.x - 2 * margin);
    int height = std::min(maxSize.y, client.y - 2 * margin);
    int y;
    if (flags & pmHTMLFolderTemplate::LAYOUT_FULL_HEIGHT)
    {
        y = 0;
        height = client.y;
    }
    else
    {
        wxHtmlContainerCell* cell = m_htmlWindow->GetInternalRepresentation();
        int content = cell ? cell->GetHeight() : 0;
        height = std::min(height, content + kContentSlack);
        y = (client.y - height) / 2;
    }
    m_htmlWindow->SetSize((client.x - width) / 2, y, width, height);
}

void pmHtmlContainerWindow::OnSize(wxSizeEvent& event)
{
    LayoutHtmlWindow();
    event.Skip();
}

// ShowFolderPage(true) sets the flag tested here, so the page is completed once and not on each
// idle event.
void pmHtmlContainerWindow::OnIdle(wxIdleEvent& event)
{
    // The first page comes without previews, for speed; they follow here.
    if (m_view && !m_view->GetPreviewsShown())
        m_view->ShowFolderPage(true);
    event.Skip();
}

// Paints the whole client area itself, since OnEraseBackground does nothing. The picture is tiled
// from the top left corner: 128 pixels wide in a client area of 300, it is drawn at x = 0, 128 and
// 256. The test for a positive width and height matters, because a step of 0 would never end the
// loops.
void pmHtmlContainerWindow::OnPaint(wxPaintEvent& event)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize client = GetClientSize();
    wxBitmap bitmap = GetBackgroundBitmap();
    if (bitmap.IsOk() && bitmap.GetWidth() > 0 && bitmap.GetHeight() > 0)
    {
        for (int y = 0; y < client.y; y += bitmap.GetHeight())
            for (int x = 0; x < client.x; x += bitmap.GetWidth())
                dc.DrawBitmap(bitmap, x, y);
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(wxPoint(0, 0), client);
}

void pmHtmlContainerWindow::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    RefreshColours();
    event.Skip();
}

// ---------------------------------------------------------------------------
// pmHTMLFolderView

bool pmHTMLFolderView::CreateWindows(wxWindow* parent)
{
    // At (-20, -20) with a size of 10 x 10 the window lies wholly outside its parent until it is
    // given its real place.
    auto* container = new pmViewContainerWindow(parent, wxID_ANY, wxPoint(-20, -20),
                                                wxSize(10, 10), wxBORDER_NONE | wxCLIP_CHILDREN);
    container->SetView(this);
    m_htmlContainer = new pmHtmlContainerWindow(this, container, wxID_ANY, wxDefaultPosition,
                                                wxSize(100, 100), GetControlBorderStyle());
    container->SetContentWindow(m_htmlContainer);
    SetViewWindow(container);
    return true;
}

// Destroying the outer window takes the HTML container with it as its child. Both pointers are
// therefore cleared together, and the methods that test them do nothing until CreateWindows runs
// again.
bool pmHTMLFolderView::DestroyWindows(wxWindow* parent)
{
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    SetViewWindow(nullptr);
    m_htmlContainer = nullptr;
    return true;
}

// The document is loaded before the page is generated from it. Returns false, with nothing shown,
// when there is no document or the windows have not been created.
bool pmHTMLFolderView::Activate()
{
    pmDocument* document = GetDocument();
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    if (!document || !container)
        return false;
    container->Show();
    if (wxDynamicCast(document, pmRootDocument))
        container->HideHeader();
    else
        container->ShowHeader(document->GetDisplayTitle());
    bool loadedHere = false;
    if (!document->IsLoaded())
        loadedHere = document->Load();
    // A view kept for reuse may last have shown a folder of another look.
    if (m_htmlContainer)
        m_htmlContainer->RefreshColours();
    ShowFolderPage(false);
    // Loading and building the page are not edits by the user. A document that was already loaded
    // keeps its modified flag, as its changes may still have to be saved.
    if (loadedHere && document->IsModified())
        document->SetModified(false);
    if (m_htmlContainer)
        m_htmlContainer->Show();
    return true;
}

// Saves a modified document that is loaded. If it is still marked modified afterwards, the mark is
// removed only when the document reports no unsaved content. Setting m_previewsShown to true stops
// the idle handler from completing a page that was closed before its previews came.
bool pmHTMLFolderView::Close(bool hide)
{
    pmDocument* document = GetDocument();
    if (document && document->IsModified() && document->IsLoaded())
    {
        document->Save();
        if (document->IsModified() && !document->HasUnsavedContent())
            document->SetModified(false);
    }
    if (hide && GetViewWindow())
        GetViewWindow()->Hide();
    // Nothing is regenerated while the page is hidden.
    m_previewsShown = true;
    return true;
}

// The page is generated from the document and holds nothing to copy back, so marking the document
// as loaded is all there is to do.
bool pmHTMLFolderView::TransferToDocument(pmDocument* document)
{
    if (document)
        document->SetLoaded(true);
    return true;
}

void pmHTMLFolderView::SetFocus()
{
    if (m_htmlContainer && m_htmlContainer->GetHtmlWindow())
        m_htmlContainer->GetHtmlWindow()->SetFocus();
}

// The page shows the title, so it is built again after the base class has renamed the document.
// Asking for the previews at once saves the second pass at idle time.
bool pmHTMLFolderView::RenameDocument(const wxString& newTitle)
{
    pmView::RenameDocument(newTitle);
    ShowFolderPage(true);
    return true;
}

void pmHTMLFolderView::RefreshView()
{
    if (m_htmlContainer)
        m_htmlContainer->RefreshColours();
}

// The flag is set before the windows are checked, so a missing window does not make the idle
// handler ask again and again. The base folder must be in place before SetPage, which parses the
// page and loads its images at once.
void pmHTMLFolderView::ShowFolderPage(bool withPreviews)
{
    auto* folder = wxDynamicCast(GetDocument(), pmHTMLFolderDocument);
    if (!folder)
        return;
    m_previewsShown = withPreviews;
    if (!m_htmlContainer || !m_htmlContainer->GetHtmlWindow())
        return;
    wxHtmlWindow* window = m_htmlContainer->GetHtmlWindow();
    // A view kept for reuse must not resolve a folder's paths in the
    // previous folder's base folder.
    pmSetHtmlBaseFolder(window, folder->GetPageFolder());
    window->SetPage(folder->GenerateFolderPage(withPreviews));
    m_htmlContainer->LayoutHtmlWindow();
}
