/*
 * Runs the editor view of a dialog design: one book with the design surface, three code pages, a
 * variables page and an event handlers page. CreateWindows builds the book, Activate loads the
 * document and fills the pages, Close stores positions and typed text and empties the pages, and
 * DestroyWindows drops the pointers. The code pages belong to m_currentCodeDocument, which
 * SelectDocument may switch to a document other than the view's own. RefreshCodeTabs moves text
 * between pages, files and the code generator, and its wbREFRESH_ flags decide what is saved,
 * loaded or generated.
 */
#include "editor/dialogview.h"

#include <algorithm>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/filefn.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/combobox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stc/stc.h>
#include <wx/treectrl.h>

#include "base/ui/messages.h"
#include "editor/codetabs.h"
#include "editor/designcanvas.h"
#include "editor/elementbrowser.h"
#include "editor/editorservices.h"
#include "editor/editorwindow.h"
#include "editor/elementpropertyeditor.h"
#include "editor/elementtoolids.h"
#include "editor/paletteswitcher.h"
#include "editor/eventhandlereditor.h"
#include "editor/variableeditor.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"
#include "model/dialogdocument.h"
#include "model/designdata.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogView, pmView);

wxBEGIN_EVENT_TABLE(wbDialogView, pmView)
    EVT_MENU(wxID_UNDO, wbDialogView::OnUndo)
    EVT_MENU(wxID_REDO, wbDialogView::OnRedo)
    EVT_UPDATE_UI(wxID_UNDO, wbDialogView::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, wbDialogView::OnUpdateRedo)
    EVT_STC_MODIFIED(wxID_ANY, wbDialogView::OnCodeModified)
wxEND_EVENT_TABLE()

namespace
{
// A document without a manager gets the default, so callers need not test for one.
bool GetSetting(pmProjectManager* manager, const wxString& key, bool defaultValue)
{
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

// Every page starts at the size of the book: the toolkit allocates the
// pages it does not show as well, and a page laid out smaller than its
// controls need squeezes them below what they can draw.
// (Sized after it is made: a size given to the constructor would become the
// page's smallest size as well. A scrolled page takes any size set on it
// as its smallest, so it is left to the book.)
template <class Page>
Page* SizedLikeBook(Page* page, wxWindow* book)
{
    page->SetSize(book->GetSize());
    return page;
}

wbDialogEditorCodeWindow* MakeCodePage(wxWindow* book, const wxString& language)
{
    return SizedLikeBook(new wbDialogEditorCodeWindow(language, book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                      wxBORDER_NONE),
                         book);
}


// The working mode that leaves out the class code: the XRC page alone.
const long kXRCOnlyMode = 3;

// The source pages come with every design that has class code.
int SourcePagesFor(long workingMode)
{
    // Callers OR the result into a flag set. Mode 3 adds nothing, so RefreshCodeTabs leaves the
    // source pages unfilled and clears their file names; every other mode adds
    // wbREFRESH_SOURCE_TABS.
    return workingMode == kXRCOnlyMode ? 0 : wbREFRESH_SOURCE_TABS;
}

// An empty path or a missing file gives an invalid wxDateTime, which is stored as it is and means
// that no file time is known.
wxDateTime ModificationTime(const wxString& path)
{
    if (path.empty() || !wxFileExists(path))
        return wxDateTime();
    return wxFileName(path).GetModificationTime();
}

// Empties the code pages; the XRC page stays read-only.
void EmptyCodeTabs(wbDialogEditorCodeWindow* header, wbDialogEditorCodeWindow* implementation,
                   wbDialogEditorCodeWindow* xrc)
{
    for (wbDialogEditorCodeWindow* page : {header, implementation, xrc})
    {
        // Close passes the view's page pointers unchecked, and they are null once DestroyWindows
        // has run.
        if (!page)
            continue;
        page->SetDocument(nullptr);
        wbDialogCodeEditorCtrl* editor = page->GetEditor();
        // The control ignores changes while it is read-only, so ClearAll would leave the old text
        // standing on the XRC page without this.
        editor->SetReadOnly(false);
        editor->ClearAll();
        // Otherwise an undo on the empty page would bring back the text of the document just
        // closed. The save point then makes the empty page count as unmodified, so nothing asks to
        // save it.
        editor->EmptyUndoBuffer();
        editor->SetSavePoint();
        editor->SetReadOnly(page == xrc);
    }
}
}  // namespace

wxBookCtrlBase* wbBookCtrlHolder::GetBookCtrl() const
{
    // CreateWindows sets just one of the two pointers, depending on the compact setting. The
    // result is null before that and after DestroyWindows.
    if (m_notebook)
        return m_notebook;
    return m_auiNotebook;
}

wbDialogView::wbDialogView() : pmView(wxT("Dialog")) {}

wbDialogDocument* wbDialogView::GetElementDocument() const
{
    // Null when the view has no document or one of another class; callers have to test for it.
    return wxDynamicCast(GetDocument(), wbDialogDocument);
}

wxCommandProcessor* wbDialogView::GetHistory() const
{
    wbDialogDocument* document = GetElementDocument();
    return document ? document->GetHistory() : nullptr;
}

wxWindow* wbDialogView::GetContentWindow() const
{
    return m_designSurface ? m_designSurface->GetContentWindow() : nullptr;
}

bool wbDialogView::CreateWindows(wxWindow* parent)
{
    auto* container = new pmViewContainerWindow(parent, wxID_ANY, wxPoint(-100, -100), wxSize(100, 100),
                                                wxBORDER_NONE | wxCLIP_CHILDREN);
    container->SetView(this);
    SetViewWindow(container);
    // The setting picks the book class here, and Activate reads it again to decide whether the
    // header is shown.
    const bool compact = GetSetting(pmManagerOf(GetDocument()), wxT("General/UseCompactPalette"), false);
    if (compact)
        container->HideHeader();

    // The book and its pages are made on a top-level window that is never
    // shown, so that nothing in them is realized before it is shown in its
    // place. The toolkit's notebook takes a page out of its window tree as
    // the page is added: a scrolled window realized before that keeps the
    // toolkit's overlay scroll bar listening to it while it is unrealized,
    // and a scroll there (a code page's place restored while the page is not
    // shown) shows and later fades a scroll bar that is gone, each step a
    // burst of criticals.
    auto* bench = new wxFrame(nullptr, wxID_ANY, wxEmptyString);
    // The code below works through the common base class; the typed pointer in m_book is what the
    // event handlers compare senders with.
    wxBookCtrlBase* book;
    if (compact)
        book = m_book.m_auiNotebook = new wxAuiNotebook(bench, wxID_ANY, wxDefaultPosition, wxSize(1500, 300),
                                                        wxAUI_NB_TAB_SPLIT | wxBORDER_NONE);
    else
        book = m_book.m_notebook = new wxNotebook(bench, wxID_ANY, wxDefaultPosition, wxSize(1500, 300), wxNB_TOP,
                                                  wxT("notebook"));
    // Lets a layout shrink the book well below the 1500 by 300 it is created with.
    book->SetMinSize(wxSize(10, 10));
    // Page changes go to the window's parents, not to the view.
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &wbDialogView::OnNotebookPageChanged, this);
    // Both event types are bound whichever book was made, as each handler checks that the event
    // comes from its own book.
    book->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, &wbDialogView::OnAuiNotebookPageChanged, this);

    m_editorWindow = new wbDialogEditorContainerWindow(book, wxID_ANY, wxDefaultPosition, wxSize(1500, 300),
                                                       wxBORDER_NONE);
    // Belongs to the editor window, so DestroyWindows resets this pointer without destroying
    // anything through it.
    m_designSurface = m_editorWindow->GetDesignSurface();

    m_headerTab = MakeCodePage(book, wxT("C++"));
    m_implementationTab = MakeCodePage(book, wxT("C++"));
    m_xrcTab = MakeCodePage(book, wxT("XRC"));
    // RefreshCodeTabs saves typed text from the header and implementation pages only, so an edit
    // made on this page would be lost at the next fill.
    m_xrcTab->GetEditor()->SetReadOnly(true);
    // The scrolled pages keep their toolkit size: one set on them becomes
    // the smallest the book may be, and a book made smaller later (the
    // multi-document tabs, an undocked frame) complains at every layout.
    // Their controls scroll rather than squeeze.
    m_variablesPage = new wbVariableEditorPanel(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                wxTAB_TRAVERSAL | wxNO_BORDER);
    m_eventHandlersPage = new wbEventHandlerEditor(book, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                   wxTAB_TRAVERSAL | wxNO_BORDER);

    // The order of these calls has to match the PAGE_ constants: SetFocus and GoToSourceLine
    // address pages by index, and OnPageChanged counts every index above PAGE_EDITOR as a page
    // that needs current code.
    book->AddPage(m_editorWindow, wxT("Editor"), true);
    book->AddPage(m_headerTab, wxT("h"), false);
    book->AddPage(m_implementationTab, wxT("cpp"), false);
    book->AddPage(m_xrcTab, wxT("xrc"), false);
    book->AddPage(m_variablesPage, wxT("Variables"), false);
    book->AddPage(m_eventHandlersPage, wxT("Event handlers"), false);
    // Moved into a hidden container the book is shown at once, not at the
    // next idle time.
    container->Hide();
    book->Reparent(container);
    container->Show();
    // The book took its fonts and colours from the bench when it was made; this takes them from
    // the container instead.
    book->InheritAttributes();
    // Must come after the Reparent, since a window takes its children with it when it is
    // destroyed.
    bench->Destroy();
    container->SetContentWindow(book);
    return true;
}

// The book and its pages go with the container as its children, so their pointers are only set to
// null. Other methods test these pointers and do nothing when they are null.
bool wbDialogView::DestroyWindows(wxWindow*)
{
    if (GetToolBarWindow())
        GetToolBarWindow()->Destroy();
    SetToolBarWindow(nullptr);
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    SetViewWindow(nullptr);
    m_designSurface = nullptr;
    m_editorWindow = nullptr;
    m_book.m_notebook = nullptr;
    m_book.m_auiNotebook = nullptr;
    m_headerTab = m_implementationTab = m_xrcTab = nullptr;
    m_variablesPage = nullptr;
    m_eventHandlersPage = nullptr;
    m_currentCodeDocument = nullptr;
    return true;
}

bool wbDialogView::Activate()
{
    // Without a document of the right class or a container nothing is changed and the activation
    // fails.
    wbDialogDocument* document = GetElementDocument();
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    if (!document || !container)
        return false;
    // Brings back a container that Close hid.
    container->Show();
    if (!GetSetting(pmManagerOf(GetDocument()), wxT("General/UseCompactPalette"), false))
        container->ShowHeader(document->GetDisplayTitle());
    if (GetToolBarWindow())
        GetToolBarWindow()->Show(GetSetting(pmManagerOf(GetDocument()), wxT("ShowDocToolBar"), true));
    SelectPaletteForDocument();

    // Set before the pages are filled, so that they have their document from the start.
    // SwitchCodeDocument is not used, since there is no earlier document to save and LoadCodeTabs
    // does the filling.
    m_currentCodeDocument = document;
    bool loadedHere = false;
    // The design has to be loaded before the code pages and the live windows, which both draw on
    // its element.
    if (!document->IsLoaded())
        loadedHere = document->Load();
    LoadCodeTabs(document);
    TransferFromDocument(document);
    if (GetSetting(pmManagerOf(GetDocument()), wxT("General/ExpandElementsOnSelection"), true))
        ExpandDocumentTree(document);
    // Loading and building the live windows can mark a document as modified, but one that was read
    // just now holds no change by the user. A document loaded earlier is left alone by this step.
    if (loadedHere && document->IsModified())
        document->SetModified(false);
    // Restoring a caret far along a long line scrolls the page sideways; this brings the start of
    // the lines back into view.
    for (wbDialogEditorCodeWindow* page : {m_headerTab, m_implementationTab, m_xrcTab})
        if (page)
            page->GetEditor()->SetXOffset(0);
    ShowPlatformChoice(document);
    ShowClassPages(document, true);
    container->LayoutWindows();
    return true;
}

bool wbDialogView::TransferFromDocument(pmDocument* document)
{
    // A document without an element has nothing to show, which counts as success.
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (!elementDocument || !elementDocument->GetElement())
        return true;
    // The windows have to exist before they can be laid out. The content window is shown last
    // because Close hides it.
    elementDocument->GetElement()->CreateLiveWindows(true);
    elementDocument->RelayoutDesignSurface();
    if (wxWindow* content = GetContentWindow())
        content->Show();
    return true;
}

// The order matters: the property rows let go first, then positions and typed text are taken from
// the pages, the documents are saved, and only then are the pages emptied and the live windows
// destroyed.
bool wbDialogView::Close(bool hide)
{
    wbDialogDocument* document = GetElementDocument();
    if (wbPropertyEditor* editor = GetPropertyEditor())
    {
        // The rows let go of the element before its windows go.
        editor->ClearProperties();
        wxSplitterWindow* splitter = m_editorWindow->GetSplitter();
        // Stores the width of the pane to the right of the sash: a splitter 1000 wide with its
        // sash at 700 gives 300. An unsplit window or a split still pending keeps the earlier
        // value.
        if (wbEditorWindowSettings* settings = wbGetEditorServices().GetWindowSettings())
            if (splitter->IsSplit() && !m_editorWindow->IsSplitPending())
                settings->propertyEditorWindowSize = splitter->GetSize().x - splitter->GetSashPosition();
    }
    if (document && m_headerTab && m_implementationTab)
    {
        // Read before the pages are emptied, which puts caret and scrolling back to the start.
        // FillSourceTab restores these values when the design is opened again.
        document->m_settings.m_headerFirstLine = m_headerTab->GetEditor()->GetFirstVisibleLine();
        document->m_settings.m_headerCaret = m_headerTab->GetEditor()->GetCurrentPos();
        document->m_settings.m_implementationFirstLine = m_implementationTab->GetEditor()->GetFirstVisibleLine();
        document->m_settings.m_implementationCaret = m_implementationTab->GetEditor()->GetCurrentPos();
        // The pages are emptied below: what the user typed goes to the
        // files first.
        m_headerTab->SaveIfModified(false, false);
        m_implementationTab->SaveIfModified(false, false);
    }
    if (document && document->IsModified() && document->IsLoaded())
    {
        document->Save();
        if (document->IsModified())
            document->SetModified(false);
        if (m_currentCodeDocument && m_currentCodeDocument != document)
        {
            m_currentCodeDocument->Save();
            if (m_currentCodeDocument->IsModified())
                m_currentCodeDocument->SetModified(false);
        }
    }
    EmptyCodeTabs(m_headerTab, m_implementationTab, m_xrcTab);
    // Hidden first, so that the live windows are not seen disappearing one by one.
    if (wxWindow* content = GetContentWindow())
        content->Hide();
    if (document && document->GetElement())
        document->GetElement()->DestroyLiveWindows();
    // With no current code document, OnPageChanged has nothing to refresh and the emptied pages
    // stay empty.
    m_currentCodeDocument = nullptr;
    // Passing true makes the variables page let go of its document as well, and not only the event
    // handlers page.
    ShowClassPages(nullptr, true);
    if (hide && GetViewWindow())
        GetViewWindow()->Hide();
    return true;
}

void wbDialogView::SelectDocument(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbProxy* element = elementDocument ? elementDocument->GetElement() : nullptr;
    if (!element)
        return;
    // Climbs from the element to the root, each parent bringing the child on the path into view.
    // For a button on a book page in a dialog the page is asked first, then the book, then the
    // dialog.
    for (wbProxy* child = element; child->GetParent(); child = child->GetParent())
        child->GetParent()->MakeChildVisible(child);
    if (wbPropertyEditor* editor = GetPropertyEditor())
        editor->ShowProperties(element);
    if (wxWindow* content = GetContentWindow())
        content->Refresh();
    // The code pages follow the document of the element's file owner, not the selected element
    // itself. Moving between elements with the same owner therefore leaves the pages and their
    // carets untouched.
    wbProxy* owner = element->GetFileOwnerProxy();
    auto* ownerDocument = owner ? wxDynamicCast(owner->GetDocument(), wbDialogDocument) : nullptr;
    if (ownerDocument && ownerDocument != m_currentCodeDocument)
        SwitchCodeDocument(m_currentCodeDocument, ownerDocument);
    ShowClassPages(elementDocument, element->HasOwnClass());
}

// Each page is given its document before its list is rebuilt. The document may be null, as when
// Close calls this.
void wbDialogView::ShowClassPages(wbDialogDocument* document, bool variables)
{
    if (m_eventHandlersPage)
    {
        m_eventHandlersPage->SetDocument(document);
        m_eventHandlersPage->RefreshHandlerList();
    }
    // An element without a class of its own keeps the variables of the
    // last class shown.
    if (m_variablesPage && variables)
    {
        m_variablesPage->SetDocument(document);
        m_variablesPage->RefreshVariableList();
    }
}

// Puts the keyboard focus into the page on top. For the variables and event handlers pages no
// branch applies and the focus stays where it is.
void wbDialogView::SetFocus()
{
    wxBookCtrlBase* book = m_book.GetBookCtrl();
    if (!book)
        return;
    const int page = book->GetSelection();
    if (page == PAGE_EDITOR && m_designSurface)
        m_designSurface->SetFocus();
    else if (page == PAGE_HEADER && m_headerTab)
        m_headerTab->GetEditor()->SetFocus();
    else if (page == PAGE_IMPLEMENTATION && m_implementationTab)
        m_implementationTab->GetEditor()->SetFocus();
    else if (page == PAGE_XRC && m_xrcTab)
        m_xrcTab->GetEditor()->SetFocus();
}

void wbDialogView::SelectPaletteForDocument()
{
    wbDialogDocument* document = GetElementDocument();
    if (!document)
        return;
    if (m_editorWindow)
        m_editorWindow->GetPaletteSwitcher()->SelectPalette(document->m_settings.m_appKind);
    // The catalogue browser lists the kinds of the active design's app kind.
    if (wbElementSelectionPanel* browser = wbElementSelectionPanel::Get())
        browser->UpdateElementTree(document->m_settings.m_appKind, false);
}

// Lines count from zero, as in the text control. A negative line just opens the page and gives it
// the focus.
void wbDialogView::GoToSourceLine(bool implementation, int line)
{
    wbDialogEditorCodeWindow* tab = implementation ? m_implementationTab : m_headerTab;
    // Done before the line is looked up: changing the page raises a page event, and OnPageChanged
    // may then refill the page with newly generated text.
    if (wxBookCtrlBase* book = m_book.GetBookCtrl())
        book->SetSelection(implementation ? PAGE_IMPLEMENTATION : PAGE_HEADER);
    if (!tab)
        return;
    wxStyledTextCtrl* editor = tab->GetEditor();
    if (line >= 0)
    {
        editor->GotoLine(line);
        // The line comes to the top of the page when it lay below it.
        if (editor->GetFirstVisibleLine() < line)
            editor->SetFirstVisibleLine(line);
        const int start = editor->PositionFromLine(line);
        // This position lies before the line break, so typing over the selection replaces the
        // line's text and keeps the next line separate.
        const int end = editor->GetLineEndPosition(line);
        editor->SetSelection(start, end);
    }
    editor->SetFocus();
}

void wbDialogView::RebuildDesignSurface()
{
    wbDialogDocument* document = GetElementDocument();
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return;
    // The old live windows go before new ones are made from the same element. The remaining steps
    // are those of TransferFromDocument.
    element->DestroyLiveWindows();
    element->CreateLiveWindows(true);
    document->RelayoutDesignSurface();
    if (wxWindow* content = GetContentWindow())
        content->Show();
}

void wbDialogView::ExpandDocumentTree(pmDocument* document)
{
    if (!document)
        return;
    pmProjectManager* manager = pmManagerOf(document);
    wxTreeCtrl* tree = manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
    // Leaves are skipped, as there is nothing to open, and so is a document that has no valid tree
    // item.
    if (tree && !document->GetChildren().empty() && document->GetTreeItem().IsOk())
        tree->Expand(document->GetTreeItem());
    // The parent is expanded before its children. A child of another document class is passed over
    // together with everything below it.
    for (pmDocument* child : document->GetChildren())
        if (wxDynamicCast(child, wbDialogDocument))
            ExpandDocumentTree(child);
}

// Leaving the editor page for another one brings the code up to date, with typed edits saved
// before the pages are filled. The refresh also clears the modified flag, so further page changes
// do no work until the design changes again.
void wbDialogView::OnPageChanged(int page)
{
    // The code pages show the design as it is now.
    if (page > PAGE_EDITOR && m_currentCodeDocument && m_currentCodeDocument->IsModified())
        RefreshCodeTabs(m_currentCodeDocument, wbREFRESH_SAVE_EDITS | wbREFRESH_FILL | wbREFRESH_XRC_TAB |
                                                   SourcePagesFor(m_currentCodeDocument->GetWorkingMode()));
    SetFocus();
}

void wbDialogView::OnNotebookPageChanged(wxBookCtrlEvent& event)
{
    event.Skip();
    // Book events travel up the window tree, so a notebook inside the editor page could end up
    // here too; only the view's own book counts. The second test stops an event without a sender
    // from matching a null pointer.
    if (event.GetEventObject() == m_book.m_notebook && m_book.m_notebook)
        OnPageChanged(event.GetSelection());
}

void wbDialogView::OnAuiNotebookPageChanged(wxAuiNotebookEvent& event)
{
    event.Skip();
    // The same sender test as for the plain notebook, for the compact layout's book.
    if (event.GetEventObject() == m_book.m_auiNotebook && m_book.m_auiNotebook)
        OnPageChanged(event.GetSelection());
}

namespace
{
// Searches the tree depth first and compares addresses only. The element looked for is never read,
// so it need not be part of the design any more.
bool ContainsElement(const wbProxy* root, const wbProxy* element)
{
    if (root == element)
        return true;
    for (const wbProxy* child : root->GetChildren())
        if (ContainsElement(child, element))
            return true;
    return false;
}
}  // namespace

void wbDialogView::UndoOrRedo(bool undo)
{
    wbPropertyEditor* editor = GetPropertyEditor();
    // An edit still open in the property editor goes in before the history moves; committed
    // afterwards, it would land on top of the state just restored.
    if (editor)
        editor->CommitEdit();
    if (wxCommandProcessor* history = GetHistory())
    {
        if (undo)
            history->Undo();
        else
            history->Redo();
    }
    if (!editor || !editor->GetElement())
        return;
    // An undone insertion takes the shown element out of the design: its
    // rows go with it.
    wbDialogDocument* document = GetElementDocument();
    // The same applies to a redone deletion. An element still in the design gets its rows
    // refreshed, since the command may have changed their values.
    if (document && document->GetElement() && ContainsElement(document->GetElement(), editor->GetElement()))
        editor->UpdateAllProperties(true);
    else
        editor->ClearProperties();
}

void wbDialogView::OnUndo(wxCommandEvent&)
{
    UndoOrRedo(true);
}

void wbDialogView::OnRedo(wxCommandEvent&)
{
    UndoOrRedo(false);
}

void wbDialogView::OnUpdateUndo(wxUpdateUIEvent& event)
{
    // The history is that of the view's own document, whichever document the code pages show.
    wxCommandProcessor* history = GetHistory();
    if (!history)
    {
        event.Enable(false);
        return;
    }
    // The command processor's label names the command that would be undone, so the text is set
    // afresh at each update.
    event.SetText(history->GetUndoMenuLabel());
    event.Enable(history->CanUndo());
}

void wbDialogView::OnUpdateRedo(wxUpdateUIEvent& event)
{
    wxCommandProcessor* history = GetHistory();
    if (!history)
    {
        event.Enable(false);
        return;
    }
    event.SetText(history->GetRedoMenuLabel());
    event.Enable(history->CanRedo());
}

// --- the code pages -------------------------------------------------------------

namespace
{
// A new project from a template shows its generated code, not files that
// happen to lie where its files will be.
bool g_preferExistingFiles = true;

// Puts a generated or loaded text into a code page.
void FillSourceTab(wbDialogEditorCodeWindow* page, wbDialogDocument* document, int flags, bool header,
                   bool clearUndo, bool& generated)
{
    // The text comes from the existing file or from the generator, or stays as it is, depending on
    // the flags. In each case the page ends up with the document, the file name and the recorded
    // position.
    wbProxy* element = document->GetElement();
    wbDialogCodeEditorCtrl* editor = page->GetEditor();
    const wxString path =
        element ? (header ? element->GetHeaderFilename(false) : element->GetImplementationFilename(false))
                : wxString();
    // These are references into the document's settings, so the assignments below are what keeps
    // the position for later fills.
    long& firstLine = header ? document->m_settings.m_headerFirstLine : document->m_settings.m_implementationFirstLine;
    long& caret = header ? document->m_settings.m_headerCaret : document->m_settings.m_implementationCaret;
    page->SetDocument(document);
    // Taken from the page only when it already shows this document. Callers that bring in another
    // document pass wbREFRESH_NO_POSITIONS, because the page still holds the old text and its
    // caret would overwrite the stored one.
    if ((flags & wbREFRESH_SAVE_EDITS) && !(flags & wbREFRESH_NO_POSITIONS))
    {
        firstLine = editor->GetFirstVisibleLine();
        caret = editor->GetCurrentPos();
    }
    // An existing file wins over generating. When it is missing, the next branch may generate the
    // text instead, even though loading was asked for.
    if ((flags & wbREFRESH_LOAD_EXISTING) && !path.empty() && wxFileExists(path))
    {
        wxLogNull quiet;
        page->LoadFile(path, false);
        (header ? element->m_headerFileTime : element->m_implementationFileTime) = ModificationTime(path);
    }
    else if (document->IsModified() || !(flags & wbREFRESH_ONLY_WHEN_MODIFIED))
    {
        // An unmodified document with wbREFRESH_ONLY_WHEN_MODIFIED does not get here, and its page
        // keeps its text.
        page->SetTextKeepingPosition(header ? document->GenerateHeaderFile() : document->GenerateSourceFile(),
                                     clearUndo);
        // Only the implementation page sets this; generating the header leaves the value as it
        // was.
        generated = generated || !header;
    }
    editor->SetFirstVisibleLine(static_cast<int>(firstLine));
    // The new text may be shorter than the old one: a stored caret of 5000 in a text of 3200
    // characters becomes 3200.
    editor->GotoPos(std::min(static_cast<int>(caret), editor->GetLength()));
    // Set a second time because GotoPos scrolls the caret into view and may have moved the first
    // line.
    editor->SetFirstVisibleLine(static_cast<int>(firstLine));
    page->SetFilename(path);
    // Keeps undo from going back past the text just filled in.
    if (clearUndo)
        editor->EmptyUndoBuffer();
}

// Renames the page's file with the element's file name, when the pages show
// the document.
bool RenamePageFile(wbDialogEditorCodeWindow* page, const wxString& oldName, const wxString& newName,
                    wbDialogDocument* document, const wbDialogDocument* shown)
{
    // True means that the element may take the new name, false that it has to keep the old one. A
    // document the pages do not show gives true without any file being touched.
    pmProject* project = document ? document->GetProject() : nullptr;
    // Only files that the pages show follow their names.
    if (!project || !page || document != shown)
        return true;
    const wxString oldPath = oldName.empty() ? wxString() : project->GetFullPath(oldName);
    const wxString newPath = newName.empty() ? wxString() : project->GetFullPath(newName);
    // A file is moved only when both names are given, the old file exists and the two paths really
    // differ. With an empty new name the old file stays on disk and the page just loses its file
    // name.
    const bool move = !oldPath.empty() && !newPath.empty() && wxFileExists(oldPath) &&
                      !wxFileName(oldPath).SameAs(wxFileName(newPath));
    wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
    // Renaming onto another file would lose that file.
    if (move && wxFileExists(newPath))
    {
        AskUser(wxString::Format(_("There is already a file %s. The element keeps its file %s, and neither "
                                   "file was changed."),
                                 newPath, oldPath),
                _("Change Filename"), wxOK | wxICON_EXCLAMATION, parent);
        return false;
    }
    // Typed text is written under the old name first, so that the move carries it along.
    page->SaveIfModified(false, false);
    if (move)
    {
        bool moved;
        {
            wxLogNull quiet;
            moved = wxRenameFile(oldPath, newPath, false);
            // Copying is tried when renaming fails, and the old file is removed only after the
            // copy has succeeded. Neither call may overwrite, so a file that turns up under the
            // new name in the meantime is kept.
            if (!moved && wxCopyFile(oldPath, newPath, false))
            {
                moved = true;
                wxRemoveFile(oldPath);
            }
        }
        if (!moved)
        {
            AskUser(wxString::Format(_("Could not rename %s to %s. The element keeps its file name."), oldPath,
                                     newPath),
                    _("Change Filename"), wxOK | wxICON_EXCLAMATION, parent);
            return false;
        }
    }
    // Reached only when the move succeeded or none was needed, so the page never points to a file
    // that could not be renamed.
    page->SetFilename(newPath);
    return true;
}
}  // namespace

// Works in a fixed order: regenerate or save, fill the source pages, fill the XRC page, then clear
// the change marks. A failed regeneration or a save that reports false ends it before any page is
// filled, and the document keeps its modified flag.
bool wbDialogView::RefreshCodeTabs(wbDialogDocument* document, int flags)
{
    if (!document || !m_headerTab || !m_implementationTab || !m_xrcTab)
        return false;
    wxBusyCursor busy;
    wbProxy* element = document->GetElement();
    const bool clearUndo = GetSetting(pmManagerOf(GetDocument()), wxT("General/ClearUndoOnSave"), false);
    if ((flags & wbREFRESH_OVERWRITE) && (flags & wbREFRESH_SOURCE_TABS) && element)
    {
        // Written afresh by the document, which keeps the user's files
        // until their replacements are written.
        if (!document->RegenerateCode(true, true, false))
            return false;
    }
    bool generated = false;
    if (flags & wbREFRESH_SOURCE_TABS)
    {
        // After an overwrite the files are newly written, and saving the pages would put the old
        // text back over them.
        if ((flags & wbREFRESH_SAVE_EDITS) && !(flags & wbREFRESH_OVERWRITE))
        {
            for (wbDialogEditorCodeWindow* page : {m_implementationTab, m_headerTab})
            {
                const wxString name = page->GetFilename();
                // A page without a file name has nowhere to save to.
                if (name.empty())
                    continue;
                if (!page->SaveIfModified((flags & wbREFRESH_ASK) != 0, (flags & wbREFRESH_ALLOW_CANCEL) != 0))
                    return false;
                // The recorded time moves on with the file, so it matches what is on disk after
                // the save.
                if (element)
                    (page == m_headerTab ? element->m_headerFileTime : element->m_implementationFileTime) =
                        ModificationTime(name);
            }
        }
        if (flags & wbREFRESH_FILL)
        {
            FillSourceTab(m_implementationTab, document, flags, false, clearUndo, generated);
            FillSourceTab(m_headerTab, document, flags, true, clearUndo, generated);
        }
    }
    else
    {
        // Without file names the saving loop above skips both pages in a later refresh.
        m_implementationTab->SetFilename(wxEmptyString);
        m_headerTab->SetFilename(wxEmptyString);
    }

    if ((flags & wbREFRESH_XRC_TAB) && element && element->HasProperty(wbPROP_XRC_FILENAME))
    {
        const wxString path = element->GetXRCFilename(false);
        m_xrcTab->SetFilename(path);
        m_xrcTab->SetDocument(document);
        if (flags & wbREFRESH_FILL)
        {
            if ((flags & wbREFRESH_LOAD_EXISTING) && !path.empty() && wxFileExists(path))
            {
                wxLogNull quiet;
                m_xrcTab->LoadFile(path, true);
            }
            else if (document->IsModified() || !(flags & wbREFRESH_ONLY_WHEN_MODIFIED))
            {
                wxString text;
                // A design without an XRC file name gets an empty page, unless it asks for the XRC
                // to be generated regardless.
                if (!path.empty() || wbGetDesignData(element).m_alwaysGenerateXrc)
                    text = document->GenerateXRC(false);
                m_xrcTab->SetTextKeepingPosition(text, clearUndo);
            }
            // Set after either branch, so the page ends up read-only however its text arrived.
            m_xrcTab->GetEditor()->SetReadOnly(true);
        }
    }
    else
        m_xrcTab->SetDocument(document);

    // Only a newly generated implementation gets here. A text loaded from disk leaves the recorded
    // changes with the top document.
    if (generated)
        if (wbDialogDocument* top = document->GetTopDialogDocument())
            top->RemoveCodeChanges(element);
    // Cleared last, because both the source pages and the XRC page test the flag above; cleared
    // earlier, it would make wbREFRESH_ONLY_WHEN_MODIFIED skip the pages still to come.
    if (!(flags & wbREFRESH_KEEP_MODIFIED) && document->IsModified())
        document->SetModified(false);
    return true;
}

void wbDialogView::SwitchCodeDocument(wbDialogDocument* oldDocument, wbDialogDocument* newDocument)
{
    wbDialogDocument* viewDocument = GetElementDocument();
    // The working mode is that of the view's document, even when the pages move to the document of
    // an element inside it. The fallback of 1 stands for any mode with source pages.
    const int sourcePages = SourcePagesFor(viewDocument ? viewDocument->GetWorkingMode() : 1);
    // The old document comes first, while the pages still hold its text: its edits are saved and
    // its positions taken before the new text replaces them.
    if (oldDocument)
        RefreshCodeTabs(oldDocument, wbREFRESH_SAVE_EDITS | wbREFRESH_FILL | wbREFRESH_XRC_TAB |
                                         wbREFRESH_ONLY_WHEN_MODIFIED | sourcePages);
    if (newDocument)
    {
        // The pages show the old document at this point, so their positions must not be stored for
        // the new one.
        int flags = wbREFRESH_FILL | wbREFRESH_NO_POSITIONS | sourcePages;
        // A modified document gets all its pages generated, since its files lag behind the design.
        // An unmodified one with no document before it is loaded from disk, the XRC page included.
        if (!oldDocument || newDocument->IsModified())
            flags |= wbREFRESH_XRC_TAB |
                     (newDocument->IsModified() ? wbREFRESH_ONLY_WHEN_MODIFIED : wbREFRESH_LOAD_EXISTING);
        else
            // Neither changed: the source pages show what is on disk and
            // the XRC page keeps its text.
            flags |= wbREFRESH_LOAD_EXISTING;
        RefreshCodeTabs(newDocument, flags);
    }
    m_currentCodeDocument = newDocument;
    if (!newDocument)
        for (wbDialogEditorCodeWindow* page : {m_headerTab, m_implementationTab, m_xrcTab})
            if (page)
                page->SetDocument(nullptr);
}

void wbDialogView::LoadCodeTabs(wbDialogDocument* document)
{
    if (!document)
        return;
    // The pages hold no text of this document yet, so the positions stored in its settings are
    // used and not overwritten.
    int flags = wbREFRESH_FILL | wbREFRESH_XRC_TAB | wbREFRESH_NO_POSITIONS | SourcePagesFor(document->GetWorkingMode());
    // A modified document is generated, as its files do not contain the latest changes.
    if (g_preferExistingFiles && !document->IsModified())
        flags |= wbREFRESH_LOAD_EXISTING;
    RefreshCodeTabs(document, flags);
}

// --- renames of the element's files ---------------------------------------------

bool wbDialogView::OnImplementationFileRenamed(const wxString& oldName, const wxString& newName,
                                               wbDialogDocument* document)
{
    return RenamePageFile(m_implementationTab, oldName, newName, document, m_currentCodeDocument);
}

bool wbDialogView::OnHeaderFileRenamed(const wxString& oldName, const wxString& newName,
                                       wbDialogDocument* document)
{
    return RenamePageFile(m_headerTab, oldName, newName, document, m_currentCodeDocument);
}

bool wbDialogView::OnXRCFileRenamed(const wxString& oldName, const wxString& newName, wbDialogDocument* document)
{
    return RenamePageFile(m_xrcTab, oldName, newName, document, m_currentCodeDocument);
}

// --- the property editor ------------------------------------------------------

wbPropertyEditor* wbDialogView::GetPropertyEditor() const
{
    // Null while the view has no windows, which is why each caller tests the result.
    return m_editorWindow ? m_editorWindow->GetPropertyEditor() : nullptr;
}

void wbDialogView::CommitPropertyEdit()
{
    if (wbPropertyEditor* editor = GetPropertyEditor())
        editor->CommitEdit();
}

// --- the platform box -----------------------------------------------------

namespace
{
// The platform box (wbID_PLATFORM_COMBO) on the main frame's tool bar and
// on each undocked frame's, which may have none: the user sees the platform
// on whichever frame shows the design.
std::vector<wxComboBox*> FindPlatformChoices()
{
    std::vector<wxComboBox*> boxes;
    // The search covers each frame's whole window tree. A frame without the box, or with another
    // kind of window under that id, fails the cast and is left out.
    for (wxWindow* frame : wxTopLevelWindows)
        if (auto* box = wxDynamicCast(frame->FindWindow(wbID_PLATFORM_COMBO), wxComboBox))
            boxes.push_back(box);
    return boxes;
}
}  // namespace

void wbDialogView::ShowPlatformChoice(wbDialogDocument* document)
{
    wbProxy* element = document ? document->GetElement() : nullptr;
    wbProjectDesignSettings settings;
    // Without project settings the boxes keep what they show.
    if (!element || !element->GetProjectSettings(settings))
        return;
    const wxString platform = settings.m_currentPlatform.empty() ? wxString(wxT("<All platforms>"))
                                                                 : settings.m_currentPlatform;
    // Marks the changes below as made by the view and not chosen by the user. It must be reset
    // after the loop, or later choices would look like the view's own.
    m_platformChoiceUpdate = true;
    for (wxComboBox* choice : FindPlatformChoices())
    {
        // The match is case-sensitive. A platform missing from a box's list is still shown, as
        // plain text in the box.
        const int index = choice->FindString(platform, true);
        if (index != wxNOT_FOUND)
            choice->SetSelection(index);
        else
            choice->SetValue(platform);
    }
    m_platformChoiceUpdate = false;
}
