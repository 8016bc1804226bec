/*
 * Changes the event handler or variable entries of an element document as a step that can be
 * undone. SubmitClassEntries wraps the new list in a command and submits it to the top dialog
 * document's history, or runs it directly when there is none. Do and Undo both go through Swap,
 * which exchanges the stored list with the document's, so the two must alternate, beginning with
 * Do. Each swap marks the documents concerned modified; from the second swap on it also refreshes
 * the class pages and, for handlers, adjusts the queued function removals.
 */
#include "editor/classentries.h"

#include <memory>
#include <vector>

#include <wx/intl.h>

#include "base/text/markup.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
const wxChar* const kDataVariable = wxT("Data variable");

// The handler functions the entries name, qualified by their class (the
// element's class owner when the entry names none).
wxArrayString QualifiedHandlers(wbDialogDocument* document, const wxArrayString& entries)
{
    // An element without a class of its own takes the class of its parent container. If that is
    // MyDialog, an entry for OnOk that names no class gives MyDialog::OnOk. Entries that cannot be
    // split or have no function are left out.
    wbProxy* element = document->GetElement();
    wbProxy* owner = element && !element->HasOwnClass() ? element->GetParentContainer(true) : element;
    const wxString ownerClass = owner ? owner->GetPropertyString(wbPROP_CLASS) : wxString();
    wxArrayString names;
    for (const wxString& entry : entries)
    {
        wxString type, function, action, parameter, className;
        if (SplitEventHandlerSpec(entry, type, function, action, parameter, className) && !function.empty())
            names.Add((className.empty() ? ownerClass : className) + wxT("::") + function);
    }
    return names;
}

// An undo or redo that takes handlers away or brings them back queues or
// cancels the removal of their functions, as unticking and ticking do: the
// next generation offers a function it took away for removal.
void FollowHandlerFunctions(wbDialogDocument* document, const wxArrayString& before, const wxArrayString& after)
{
    wbProxy* element = document->GetElement();
    wbProxy* root = element ? element->GetRootProxy(false) : nullptr;
    // The code changes belong to the root element's document, so without one there is no queue to
    // adjust.
    auto* rootDocument = root ? wxDynamicCast(root->GetDocument(), wbDialogDocument) : nullptr;
    if (!rootDocument)
        return;
    const wxArrayString had = QualifiedHandlers(document, before);
    const wxArrayString has = QualifiedHandlers(document, after);
    for (const wxString& name : has)
        wbCancelFunctionRemoval(rootDocument->GetCodeChanges(), name);
    for (const wxString& name : had)
    {
        // Functions are compared, not entries: if two events share MyDialog::OnOk and one entry
        // goes, the function is still in use and must not be queued.
        if (has.Index(name) != wxNOT_FOUND)
            continue;
        bool queued = false;
        for (const wbCodeChange* change : rootDocument->GetCodeChanges())
            queued = queued || (change->m_state == 1 && change->m_className == name);
        if (!queued)
            rootDocument->AddCodeChange(new wbCodeChange(element, 1, name));
    }
}

wxArrayString& EntriesOf(wbDialogDocument* document, wbClassEntriesCommand::Entries which)
{
    return which == wbClassEntriesCommand::HANDLERS ? document->m_declarations.m_eventHandlers
                                                    : document->m_declarations.m_variables;
}
}  // namespace

wbClassEntriesCommand::wbClassEntriesCommand(const wxString& name, wbDialogDocument* document, Entries which,
                                             const wxArrayString& entries)
    : wxCommand(true, name), m_document(document), m_which(which), m_entries(entries)
{
}

void wbClassEntriesCommand::AddDataVariableChange(wbProxy* element, const wxString& oldValue,
                                                  const wxString& newValue)
{
    // Must be added before the command is submitted, since Swap applies these values. The element
    // is held by plain pointer and has to outlive the command.
    m_dataVariables.push_back({element, oldValue, newValue});
}

void wbClassEntriesCommand::Swap(bool doIt)
{
    wxArrayString& entries = EntriesOf(m_document, m_which);
    // The copy is needed because entries refers into the document. With A in the document and B
    // stored, one swap leaves B there and A stored; the next reverses it.
    wxArrayString previous = entries;
    entries = m_entries;
    m_entries = previous;
    // The page that made the change queued what it took away itself.
    if (!m_first && m_which == HANDLERS)
        FollowHandlerFunctions(m_document, previous, entries);
    // These hold both values instead of swapping, so doIt has to give the direction.
    for (const DataVariableChange& change : m_dataVariables)
        change.element->SetPropertyString(kDataVariable, doIt ? change.newValue : change.oldValue);
    MarkClassDocumentModified(m_document);
    // The page that made the change shows it already; after that, the
    // pages follow the history.
    if (!m_first)
        wbElementViews::RefreshClassPages(m_document);
    m_first = false;
}

bool wbClassEntriesCommand::Do()
{
    Swap(true);
    return true;
}

bool wbClassEntriesCommand::Undo()
{
    Swap(false);
    return true;
}

bool SubmitClassEntries(const wxString& name, wbDialogDocument* document, wbClassEntriesCommand::Entries which,
                        const wxArrayString& entries, wbClassEntriesCommand* command)
{
    // Takes ownership at once, so a command passed in is deleted on the early return too. Such a
    // command is submitted even with an unchanged list, as it may carry data variable changes.
    std::unique_ptr<wbClassEntriesCommand> owned(command);
    if (!document || (EntriesOf(document, which) == entries && !command))
        return false;
    if (!owned)
        owned.reset(new wbClassEntriesCommand(name, document, which, entries));
    wbDialogDocument* top = document->GetTopDialogDocument();
    wxCommandProcessor* history = top ? top->GetOrCreateHistory() : nullptr;
    // Without a history the change is still made, but the command is deleted on return and cannot
    // be undone.
    if (!history)
        return owned->Do();
    // The command processor becomes the owner, hence release.
    return history->Submit(owned.release());
}

void MarkClassDocumentModified(wbDialogDocument* document)
{
    if (!document)
        return;
    if (!document->IsModified())
        document->SetModified(true);
    if (wbProxy* element = document->GetElement())
    {
        wbProxy* owner = element->GetFileOwnerProxy();
        // The file owner's document is marked only when it belongs to another element; this
        // element's own was handled above.
        auto* ownerDocument = owner && owner != element ? wxDynamicCast(owner->GetDocument(), wbDialogDocument)
                                                        : nullptr;
        if (ownerDocument && !ownerDocument->IsModified())
            ownerDocument->SetModified(true);
    }
    if (pmProject* project = document->GetProject())
        project->SetModified(true);
    wbDialogDocument* top = document->GetTopDialogDocument();
    if (top && top->GetElement())
        top->GetElement()->MarkModified();
    wbDialogView* view = top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
    wbDialogDocument* code = view ? view->GetCurrentCodeDocument() : nullptr;
    if (code && !code->IsModified())
        code->SetModified(true);
}
