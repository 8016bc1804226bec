// The framework's last word on its commands: the table of
// pmFrameEventHandler, consulted after the focused window, the current view
// and the modules.
#include "framework/fwutils.h"
#include "framework/frame.h"

#include "base/ui/messages.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/panes/tabctrl.h"
#include "framework/view.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/filehistory.h>

namespace
{
// Holds the framework commands as rows of id, action and tests, and answers menu and update events
// from them. The event table sends an event to OnSimpleCommand or OnUpdateSimpleCommand, which
// finds the row by id and calls its functions with the frame's manager and the handler. Commands
// that need a confirmation, a place to paste or a list index have handlers of their own, though
// cut and delete still take their update from a row. A new simple command needs both a row and an
// event table entry: without the entry the row is not reached, and without the row the item is
// disabled and does nothing.
typedef void (*CommandAction)(pmProjectManager& manager, pmFrameEventHandler& handler);
// Tests run on update events, which wxWidgets sends again and again, so a test should only look at
// state and never change it or ask the user. The manager comes as a reference because the callers
// have already ruled out null.
typedef bool (*CommandTest)(pmProjectManager& manager, pmFrameEventHandler& handler);

// A command with its action and its update: enabled when the test answers
// true (no test: always enabled), ticked when the tick answers true.
struct SimpleCommand
{
    // Has to be unique in the table, since the lookup stops at the first match.
    int id;
    // May be null: the menu command is then consumed without doing anything, unless the event
    // table sends it to another handler, as it does for cut and delete.
    CommandAction run;
    CommandTest enabled;
    CommandTest ticked;
};

// The unnamed handler parameter is there only to fit CommandTest, so that rows can name this
// function directly.
bool ProjectsOpen(pmProjectManager& manager, pmFrameEventHandler&)
{
    return !manager.GetOpenProjects().GetProjects().empty();
}

// Answers false for null as well as for an ordinary document, so a caller that uses !IsRoot must
// check for null itself, as CanCloseDocument and CanEditTitle do. Classes derived from
// pmRootDocument count as roots too.
bool IsRoot(const pmDocument* document)
{
    return document && document->IsKindOf(wxCLASSINFO(pmRootDocument));
}

// The selection's open view when it shows properties, else null.
pmView* PropertiesView(pmProjectManager& manager)
{
    // Works on the manager's selected object, not on the handler's current document; the two can
    // differ. No selection, no open view and a view without properties all end in null.
    pmDocument* selection = manager.GetSelectedObject();
    pmView* view = selection ? selection->GetView() : nullptr;
    return view && view->HasProperties() ? view : nullptr;
}

// Chooses the project by the kind of frame: the main frame, or a handler without a frame, closes
// the manager's current project, while any other frame closes the project of the document it
// shows.
void CloseProject(pmProjectManager& manager, pmFrameEventHandler& handler)
{
    // An undocked frame shows one document: its project is the one meant.
    if (handler.GetFrame() && !handler.GetFrame()->IsMainFrame())
    {
        pmDocument* document = handler.GetCurrentDocument();
        if (document && document->GetProject())
            document->GetProject()->Close();
        // Returns even when the frame has no document or the document has no project, so that an
        // undocked frame does not close the manager's current project instead.
        return;
    }
    manager.CloseCurrentProject();
}

void DockOrUndock(pmProjectManager& manager, pmFrameEventHandler& handler)
{
    pmView* view = handler.GetCurrentView();
    // The view may be null here, and this test is what stands between that and the calls on it
    // below, so CanUndock has to answer false for null. It gates both directions, docking as well
    // as undocking.
    if (!manager.CanUndock(view))
        return;
    if (view->IsDocked())
        manager.UndockDocument(view->GetDocument(), nullptr);
    else
        manager.DockDocument(view->GetDocument());
}

bool CanCloseDocument(pmProjectManager&, pmFrameEventHandler& handler)
{
    // Closing a single document needs multi-document mode and a document that is not a root. The
    // client area can be null, for instance while the frame is being destroyed, so it is tested
    // before its mode is read.
    pmMultiDocumentContainerWindow* area = handler.GetMultiDocumentClientArea();
    pmDocument* document = handler.GetCurrentDocument();
    return area && area->GetMultiDocumentMode() && document && !IsRoot(document);
}

// A document with unsaved changes closes after the question a project's
// close asks: Yes saves its project first, No closes the tab and leaves the
// changes with the open project, Cancel keeps the tab.
bool AgreeToCloseDocument(pmProjectManager& manager, pmDocument* document)
{
    // An unmodified document closes without a question.
    if (!document->IsModified())
        return true;
    const int answer = AskUser(wxString::Format(_("Do you want to save changes to %s?"), document->GetDisplayTitle()),
                               manager.GetAppName(), wxYES_NO | wxCANCEL | wxICON_QUESTION, wxTheApp->GetTopWindow());
    // The result of the save is the answer, so a save that returns false keeps the tab open just
    // as Cancel does. A document without a project saves itself.
    if (answer == wxYES)
        return document->GetProject() ? document->GetProject()->Save() : document->Save();
    return answer == wxNO;
}

bool CanEditTitle(pmProjectManager&, pmFrameEventHandler& handler)
{
    // The title can be edited only on an unlocked document that is not a root and whose title mode
    // has its lowest bit clear. For example mode 2 passes, because 2 & 1 is 0, while mode 3 is
    // refused, because 3 & 1 is 1.
    pmDocument* document = handler.GetCurrentDocument();
    return document && !IsRoot(document) && !document->IsLocked() &&
           (document->GetTitleMode() & 1) == 0;
}

// The lambdas must stay without captures, because only such lambdas convert to the plain function
// pointers of the rows. Whatever an action needs has to come through its manager and handler
// arguments.
const SimpleCommand kSimpleCommands[] = {
    // Projects and files.
    {wxID_NEW, [](pmProjectManager& m, pmFrameEventHandler&) { m.ChooseAndCreateProject(); },
     nullptr, nullptr},
    {wxID_OPEN, [](pmProjectManager& m, pmFrameEventHandler&) { m.ChooseAndOpenProject(true); },
     nullptr, nullptr},
    {pmID_OPEN_PROJECT_KEEP_OTHERS,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.ChooseAndOpenProject(false); }, nullptr,
     nullptr},
    {wxID_CLOSE, CloseProject, ProjectsOpen, nullptr},
    {pmID_CLOSE_ALL_PROJECTS,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.CloseAllProjects(true); }, ProjectsOpen,
     nullptr},
    {wxID_SAVE, [](pmProjectManager& m, pmFrameEventHandler&) { m.SaveAllProjects(true); },
     ProjectsOpen, nullptr},
    {wxID_SAVEAS, [](pmProjectManager& m, pmFrameEventHandler&) { m.SaveCurrentProjectAs(); },
     ProjectsOpen, nullptr},
    {pmID_EXPLORE_PROJECT_FOLDER,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.ExploreProjectFolder(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanExploreProjectFolder(); },
     nullptr},
    {pmID_PROJECT_PROPERTIES,
     [](pmProjectManager& m, pmFrameEventHandler& h) { m.ShowProjectProperties(h.GetFrame()); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanShowProjectProperties(); },
     nullptr},
    {pmID_CHECK_ORPHAN_FILES,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // The project is fetched again when the command runs; the update test that enabled the
         // item ran earlier and kept nothing.
         if (pmProject* project = m.GetCurrentProject())
             project->CheckOrphanFiles(h.GetFrame());
     },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.GetCurrentProject() != nullptr; }, nullptr},
    {wxID_PRINT, [](pmProjectManager& m, pmFrameEventHandler&) { m.Print(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPrint(); }, nullptr},
    {wxID_PREVIEW, [](pmProjectManager& m, pmFrameEventHandler&) { m.PrintPreview(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPrint(); }, nullptr},
    {wxID_PRINT_SETUP, [](pmProjectManager& m, pmFrameEventHandler&) { m.PageSetup(); }, nullptr,
     nullptr},
    {wxID_EXIT,
     [](pmProjectManager&, pmFrameEventHandler&) {
         // The true makes the close event one that cannot be vetoed, so the top window's close
         // handler can act on it but not refuse it. pmID_CLOSE_WINDOW closes its own frame in the
         // same way.
         if (wxWindow* top = pmAppTopWindow())
             top->Close(true);
     },
     nullptr, nullptr},
    {pmID_CLOSE_WINDOW,
     [](pmProjectManager&, pmFrameEventHandler& h) {
         if (h.GetFrame())
             h.GetFrame()->Close(true);
     },
     nullptr, nullptr},

    // The current document.
    {pmID_NEW_DOCUMENT,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         m.ChooseNewDocumentKind(h.GetFrame(), wxEmptyString);
     },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanCreateDocument(); }, nullptr},
    {pmID_PREVIOUS_DOCUMENT,
     [](pmProjectManager& m, pmFrameEventHandler& h) { m.ShowPreviousDocument(h.GetClientArea()); },
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // The current document is tested first so that the manager is not asked for the neighbour
         // of a null document. The next-document row follows the same order.
         return h.GetCurrentDocument() && m.GetPreviousDocument(h.GetCurrentDocument());
     },
     nullptr},
    {pmID_NEXT_DOCUMENT,
     [](pmProjectManager& m, pmFrameEventHandler& h) { m.ShowNextDocument(h.GetClientArea()); },
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         return h.GetCurrentDocument() && m.GetNextDocument(h.GetCurrentDocument());
     },
     nullptr},
    {pmID_DELETE_DOCUMENT, nullptr,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // This row serves the update alone. Its null action is not reached, because the event
         // table sends the menu command to OnDeleteOrCutDocument.
         return h.GetCurrentDocument() && m.CanCutDocument(h.GetCurrentDocument());
     },
     nullptr},
    {pmID_EDIT_TITLE,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         m.EditTitleInClientArea(h.GetClientArea());
     },
     CanEditTitle, nullptr},
    {pmID_PASTE_NEW_DOCUMENT,
     [](pmProjectManager& m, pmFrameEventHandler& h) { m.PasteNewDocument(h.GetClientArea()); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPasteNewDocument(); }, nullptr},
    {pmID_DOCK_WINDOW, DockOrUndock,
     [](pmProjectManager& m, pmFrameEventHandler& h) { return m.CanUndock(h.GetCurrentView()); },
     nullptr},
    {pmID_IMPORT,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // Asked again here because OnSimpleCommand runs an action without consulting the row's
         // test.
         if (m.CanImportIntoSelection())
             m.ImportIntoSelection(h.GetFrame());
     },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanImportIntoSelection(); },
     nullptr},
    {pmID_CLOSE_DOCUMENT,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // The question comes before the view is closed, so a Cancel or a failed save leaves the
         // view untouched.
         if (pmDocument* document = h.GetCurrentDocument())
             if (AgreeToCloseDocument(m, document))
                 m.CloseView(document, h.GetClientArea(), false, true, true);
     },
     CanCloseDocument, nullptr},
    {pmID_MULTI_DOCUMENT_MODE,
     [](pmProjectManager& m, pmFrameEventHandler&) {
         // Sets the opposite of the current mode. The row's tick reads the same value, so the menu
         // item follows the mode even when something else changes it.
         m.SetMultiDocumentMode(!m.GetViews().GetMultiDocumentMode());
     },
     nullptr,
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.GetViews().GetMultiDocumentMode(); }},
    {pmID_DOCUMENT_PROPERTIES,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // Looks the view up afresh and takes the same path as the row's test, so the command does
         // nothing once the selection has lost its open view.
         if (pmView* view = PropertiesView(m))
             view->ShowProperties(h.GetFrame());
     },
     [](pmProjectManager& m, pmFrameEventHandler&) { return PropertiesView(m) != nullptr; },
     nullptr},

    // The clipboard: cut and copy take the current document, their updates
    // look at the selection.
    {wxID_CUT, nullptr,
     [](pmProjectManager& m, pmFrameEventHandler&) {
         // The selected object is null when nothing is selected, which disables the item. As with
         // delete, the menu command itself goes to OnDeleteOrCutDocument.
         return m.GetSelectedObject() && m.GetSelectedObject()->CanCut();
     },
     nullptr},
    {wxID_COPY,
     [](pmProjectManager& m, pmFrameEventHandler& h) {
         // This check is not a repeat of the row's test: the test asks the selection, while the
         // action copies the current document, which may be another one and may refuse.
         if (m.CanCopyDocument(h.GetCurrentDocument()))
             m.CopyDocument(h.GetCurrentDocument());
     },
     [](pmProjectManager& m, pmFrameEventHandler&) {
         return m.GetSelectedObject() && m.GetSelectedObject()->CanCopy();
     },
     nullptr},

    // The project tree's document menu, on the selection.
    {pmID_PASTE_BEFORE, [](pmProjectManager& m, pmFrameEventHandler&) { m.PasteBeforeSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPasteBeforeSelection(); },
     nullptr},
    {pmID_PASTE_AFTER, [](pmProjectManager& m, pmFrameEventHandler&) { m.PasteAfterSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPasteAfterSelection(); },
     nullptr},
    {pmID_PASTE_AS_CHILD,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.PasteAsChildOfSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanPasteAsChildOfSelection(); },
     nullptr},
    {pmID_RESERVED_SELECTION_COMMAND1,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.ReservedSelectionCommand1(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanReservedSelectionCommand1(); },
     nullptr},
    {pmID_RESERVED_SELECTION_COMMAND2,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.ReservedSelectionCommand2(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanReservedSelectionCommand2(); },
     nullptr},
    {pmID_CUT_SELECTION, [](pmProjectManager& m, pmFrameEventHandler&) { m.CutSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanCutSelection(); }, nullptr},
    {pmID_COPY_SELECTION, [](pmProjectManager& m, pmFrameEventHandler&) { m.CopySelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanCopySelection(); }, nullptr},
    {pmID_DELETE_SELECTION, [](pmProjectManager& m, pmFrameEventHandler&) { m.DeleteSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanDeleteSelection(); }, nullptr},
    {pmID_RENAME_SELECTION, [](pmProjectManager& m, pmFrameEventHandler&) { m.RenameSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanRenameSelection(); }, nullptr},
    {pmID_SORT_SELECTION, [](pmProjectManager& m, pmFrameEventHandler&) { m.SortSelection(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanSortSelection(); }, nullptr},

    // Search results. The search itself belongs to the search pane: here the
    // command is only consumed.
    {pmID_SEARCH, nullptr,
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.HasCurrentProject(); }, nullptr},
    {pmID_FIRST_SEARCH_RESULT,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.GoToFirstSearchResult(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.HasSearchResults(); }, nullptr},
    {pmID_LAST_SEARCH_RESULT,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.GoToLastSearchResult(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.CanGoToLastSearchResult(); },
     nullptr},
    {pmID_PREVIOUS_SEARCH_RESULT,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.GoToPreviousSearchResult(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.HasPreviousSearchResult(); },
     nullptr},
    {pmID_NEXT_SEARCH_RESULT,
     [](pmProjectManager& m, pmFrameEventHandler&) { m.GoToNextSearchResult(); },
     [](pmProjectManager& m, pmFrameEventHandler&) { return m.HasNextSearchResult(); }, nullptr},
};

// Scans the rows in order and returns a pointer into the constant table, which stays valid for the
// whole run and must not be deleted.
const SimpleCommand* FindSimpleCommand(int id)
{
    for (const SimpleCommand& command : kSimpleCommands)
        if (command.id == id)
            return &command;
    // An id without a row gives null; both callers handle it, one by doing nothing and the other
    // by disabling the item.
    return nullptr;
}

}  // namespace

// Every command of the simple table has a menu and an update entry; the
// table decides what a missing action or test means.
#define pmSIMPLE_COMMAND(id)                                                                    \
    EVT_MENU(id, pmFrameEventHandler::OnSimpleCommand)                                         \
    EVT_UPDATE_UI(id, pmFrameEventHandler::OnUpdateSimpleCommand)

// An event handled here goes no further, as none of these handlers calls Skip. Undo, redo and find
// have only update entries, so their menu commands pass through this table unhandled. The recent
// files have only a menu range, so their items are not enabled or disabled from here.
wxBEGIN_EVENT_TABLE(pmFrameEventHandler, wxEvtHandler)
    // Projects and files.
    pmSIMPLE_COMMAND(wxID_NEW)
    pmSIMPLE_COMMAND(wxID_OPEN)
    pmSIMPLE_COMMAND(pmID_OPEN_PROJECT_KEEP_OTHERS)
    pmSIMPLE_COMMAND(wxID_CLOSE)
    pmSIMPLE_COMMAND(pmID_CLOSE_ALL_PROJECTS)
    pmSIMPLE_COMMAND(wxID_SAVE)
    pmSIMPLE_COMMAND(wxID_SAVEAS)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, pmFrameEventHandler::OnRecentProject)
    pmSIMPLE_COMMAND(pmID_EXPLORE_PROJECT_FOLDER)
    pmSIMPLE_COMMAND(pmID_PROJECT_PROPERTIES)
    pmSIMPLE_COMMAND(pmID_CHECK_ORPHAN_FILES)
    pmSIMPLE_COMMAND(wxID_PRINT)
    pmSIMPLE_COMMAND(wxID_PREVIEW)
    pmSIMPLE_COMMAND(wxID_PRINT_SETUP)
    pmSIMPLE_COMMAND(wxID_EXIT)
    pmSIMPLE_COMMAND(pmID_CLOSE_WINDOW)

    // The current document.
    pmSIMPLE_COMMAND(pmID_NEW_DOCUMENT)
    pmSIMPLE_COMMAND(pmID_PREVIOUS_DOCUMENT)
    pmSIMPLE_COMMAND(pmID_NEXT_DOCUMENT)
    EVT_MENU(pmID_DELETE_DOCUMENT, pmFrameEventHandler::OnDeleteOrCutDocument)
    EVT_UPDATE_UI(pmID_DELETE_DOCUMENT, pmFrameEventHandler::OnUpdateSimpleCommand)
    pmSIMPLE_COMMAND(pmID_EDIT_TITLE)
    pmSIMPLE_COMMAND(pmID_PASTE_NEW_DOCUMENT)
    pmSIMPLE_COMMAND(pmID_DOCK_WINDOW)
    pmSIMPLE_COMMAND(pmID_IMPORT)
    pmSIMPLE_COMMAND(pmID_CLOSE_DOCUMENT)
    pmSIMPLE_COMMAND(pmID_MULTI_DOCUMENT_MODE)
    pmSIMPLE_COMMAND(pmID_DOCUMENT_PROPERTIES)

    // The clipboard.
    EVT_MENU(wxID_CUT, pmFrameEventHandler::OnDeleteOrCutDocument)
    EVT_UPDATE_UI(wxID_CUT, pmFrameEventHandler::OnUpdateSimpleCommand)
    pmSIMPLE_COMMAND(wxID_COPY)
    EVT_MENU(wxID_PASTE, pmFrameEventHandler::OnPaste)
    EVT_UPDATE_UI(wxID_PASTE, pmFrameEventHandler::OnUpdatePaste)

    // The project tree's document menu.
    pmSIMPLE_COMMAND(pmID_PASTE_BEFORE)
    pmSIMPLE_COMMAND(pmID_PASTE_AFTER)
    pmSIMPLE_COMMAND(pmID_PASTE_AS_CHILD)
    pmSIMPLE_COMMAND(pmID_RESERVED_SELECTION_COMMAND1)
    pmSIMPLE_COMMAND(pmID_RESERVED_SELECTION_COMMAND2)
    pmSIMPLE_COMMAND(pmID_CUT_SELECTION)
    pmSIMPLE_COMMAND(pmID_COPY_SELECTION)
    pmSIMPLE_COMMAND(pmID_DELETE_SELECTION)
    pmSIMPLE_COMMAND(pmID_RENAME_SELECTION)
    pmSIMPLE_COMMAND(pmID_SORT_SELECTION)

    // Search results.
    pmSIMPLE_COMMAND(pmID_SEARCH)
    pmSIMPLE_COMMAND(pmID_FIRST_SEARCH_RESULT)
    pmSIMPLE_COMMAND(pmID_LAST_SEARCH_RESULT)
    pmSIMPLE_COMMAND(pmID_PREVIOUS_SEARCH_RESULT)
    pmSIMPLE_COMMAND(pmID_NEXT_SEARCH_RESULT)

    // Commands only a view or a module can carry out.
    EVT_UPDATE_UI(wxID_UNDO, pmFrameEventHandler::OnUpdateDisabled)
    EVT_UPDATE_UI(wxID_REDO, pmFrameEventHandler::OnUpdateDisabled)
    EVT_UPDATE_UI(wxID_FIND, pmFrameEventHandler::OnUpdateDisabled)
    EVT_UPDATE_UI(pmID_DISABLED_COMMAND, pmFrameEventHandler::OnUpdateDisabled)

    EVT_AUINOTEBOOK_ALLOW_DND(wxID_ANY, pmFrameEventHandler::OnNotebookAllowDnd)
    EVT_AUINOTEBOOK_PAGE_CLOSE(wxID_ANY, pmFrameEventHandler::OnNotebookPageClose)
wxEND_EVENT_TABLE()

#undef pmSIMPLE_COMMAND

// Where the clipboard document goes when pasted on the selection: under it
// as its last child, else under its parent before it. False when neither
// may take it.
bool pmFindPastePlace(pmProjectManager& manager, pmDocument*& parent, pmDocument*& before)
{
    // The two output arguments are written only on success, so callers set them to null beforehand
    // and must look at the result before using them.
    pmDocument* selection = manager.GetSelectedObject();
    pmDocument* clipboard = manager.GetDocumentOperations().GetClipboardDocument();
    if (!selection || !clipboard)
        return false;
    // A null second argument means the end of the child list. Going under the selection is tried
    // first: with B selected inside A, a clipboard document that B accepts gives parent B and
    // before null.
    if (clipboard->CanMoveTo(selection, nullptr))
    {
        parent = selection;
        before = nullptr;
        return true;
    }
    // When B refuses but its parent A accepts, the result is parent A and before B, so the
    // document lands just ahead of the selection. A selection without a parent has no such second
    // place.
    if (selection->GetParent() && clipboard->CanMoveTo(selection->GetParent(), selection))
    {
        parent = selection->GetParent();
        before = selection;
        return true;
    }
    return false;
}

// Does not ask the row's enabled test, so an action that depends on a condition has to check it
// itself, as import and copy do. The command counts as handled even when no row, action or manager
// is found.
void pmFrameEventHandler::OnSimpleCommand(wxCommandEvent& event)
{
    const SimpleCommand* command = FindSimpleCommand(event.GetId());
    pmProjectManager* manager = GetProjectManager();
    if (command && command->run && manager)
        command->run(*manager, *this);
}

void pmFrameEventHandler::OnUpdateSimpleCommand(wxUpdateUIEvent& event)
{
    const SimpleCommand* command = FindSimpleCommand(event.GetId());
    pmProjectManager* manager = GetProjectManager();
    // Without a row or a manager there is nothing to run the command, so the item is greyed out.
    // This also guarantees the reference that the tests below receive.
    if (!command || !manager)
    {
        event.Enable(false);
        return;
    }
    // A row without a test gives true at once. With a test, the item follows its answer:
    // wxID_SAVE, for example, is enabled only while ProjectsOpen finds a project.
    event.Enable(!command->enabled || command->enabled(*manager, *this));
    // Check is called only for rows with a tick, because calling it at all, even with false, tells
    // wxWidgets to set the item's check mark, which suits only checkable items.
    if (command->ticked)
        event.Check(command->ticked(*manager, *this));
}

void pmFrameEventHandler::OnRecentProject(wxCommandEvent& event)
{
    pmProjectManager* manager = GetProjectManager();
    if (!manager)
        return;
    wxFileHistory& history = manager->GetFileHistory();
    // Turns the menu id into a position in the history. With a base id of wxID_FILE1, wxID_FILE3
    // gives 2, the third entry counted from 0.
    const int index = event.GetId() - history.GetBaseId();
    // The event table accepts nine ids whatever the history holds. With four files, index 4 fails
    // 4 < 4 and the command is ignored. The cast keeps the comparison between signed numbers.
    if (index >= 0 && index < (int)history.GetCount())
        manager->OpenProject(history.GetHistoryFile(index), true);
}

void pmFrameEventHandler::OnUpdateDisabled(wxUpdateUIEvent& event)
{
    // An explicit false is needed: an update event that nobody answers leaves the item as it was,
    // so Undo could stay enabled after the view that supported it is gone.
    event.Enable(false);
}

// Acts on the handler's current document, not on the tree's selection, which has its own cut and
// delete commands. The checks run from permission to confirmation to the change itself, and each
// can stop the command with nothing altered.
void pmFrameEventHandler::OnDeleteOrCutDocument(wxCommandEvent& event)
{
    pmProjectManager* manager = GetProjectManager();
    pmDocument* document = GetCurrentDocument();
    if (!manager || !document)
        return;
    // Both menu entries lead here, so the event's id tells them apart; any id other than wxID_CUT
    // is treated as a delete.
    const bool cut = event.GetId() == wxID_CUT;
    // Permission is checked before the question, so the user is not asked to confirm something
    // that would then be refused.
    if (!(cut ? manager->CanCutDocument(document) : manager->CanDeleteDocument(document)))
        return;
    // Cutting asks for the same confirmation as deleting.
    if (!manager->GetDocumentOperations().ConfirmDocumentDeletion(document))
        return;
    if (cut)
        manager->CutDocument(document);
    else
        manager->DeleteDocument(document);
}

void pmFrameEventHandler::OnPaste(wxCommandEvent&)
{
    pmProjectManager* manager = GetProjectManager();
    pmDocument* parent = nullptr;
    pmDocument* before = nullptr;
    // The place is worked out anew at the moment of pasting, since the selection or the clipboard
    // may have changed after the last update event.
    if (manager && pmFindPastePlace(*manager, parent, before))
        manager->PasteDocument(parent, before);
}

void pmFrameEventHandler::OnUpdatePaste(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = GetProjectManager();
    pmDocument* parent = nullptr;
    pmDocument* before = nullptr;
    // Runs the same search as OnPaste and drops the place it finds, so the item is enabled under
    // the very conditions in which OnPaste would paste. Keep the two on the same function.
    event.Enable(manager && pmFindPastePlace(*manager, parent, before));
}

void pmFrameEventHandler::OnNotebookAllowDnd(wxAuiNotebookEvent& event)
{
    // wxAuiNotebook refuses a tab dragged in from another notebook unless the event is explicitly
    // allowed, so without this call tabs could only move within their own notebook.
    event.Allow();
}

void pmFrameEventHandler::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    // Stops the notebook from deleting the page by itself when the user clicks a tab's close
    // button, which would bypass the question about unsaved changes that pmID_CLOSE_DOCUMENT asks.
    // Pages removed from code by DeletePage do not send this event and are not affected.
    event.Veto();
}
