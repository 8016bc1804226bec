/*
 * Turns a document or an element into a call on the open view of its design. FindView goes through
 * the top-level document, so a child document reaches the same view as its parent. The other
 * functions look the view up again on each call and keep no state; without a view they change
 * nothing. The code page functions also require the given document to be the one whose code the
 * view currently shows. On saving, SaveCodeTabEdits runs before the files are regenerated and
 * ShowWrittenCode after.
 */
#include "editor/elementviews.h"

#include <wx/filefn.h>
#include <wx/variant.h>

#include "editor/codetabs.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "editor/eventhandlereditor.h"
#include "editor/variableeditor.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{

wbPropertyEditor* PropertyEditorOf(wbProxy* element)
{
    wbDialogView* view = element ? wbElementViews::FindView(element->GetDocument()) : nullptr;
    return view ? view->GetPropertyEditor() : nullptr;
}
}  // namespace

// The cast gives null for a missing view and for a view of another class alike, so callers have
// one null case to test.
wbDialogView* wbElementViews::FindView(pmDocument* document)
{
    pmDocument* top = document ? document->GetTopLevelDocument() : nullptr;
    return top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
}

bool wbElementViews::IsShowingElementCode(pmDocument* document)
{
    wbDialogView* view = FindView(document);
    // The pointers are compared, so another document of the same design gives false while the
    // pages show this one's code.
    return view && document && view->GetCurrentCodeDocument() == document;
}

void wbElementViews::ReloadCodeTab(pmDocument* document, bool header, const wxString& filename)
{
    if (!IsShowingElementCode(document))
        return;
    wbDialogView* view = FindView(document);
    wbDialogEditorCodeWindow* page = header ? view->GetHeaderTab() : view->GetImplementationTab();
    if (!page)
        return;
    // Loading replaces the page's text, so the first visible line is read before it and set again
    // after it; otherwise the user would lose their place.
    const int firstLine = page->GetEditor()->GetFirstVisibleLine();
    page->LoadFile(filename, false);
    page->GetEditor()->SetFirstVisibleLine(firstLine);
}

bool wbElementViews::RefreshCodeTabs(pmDocument* document, int flags)
{
    auto* shown = wxDynamicCast(document, wbDialogDocument);
    // A document of another class casts to null and gives false. Past this test the view exists,
    // so the call below needs no check of its own.
    if (!shown || !IsShowingElementCode(document))
        return false;
    return FindView(document)->RefreshCodeTabs(shown, flags);
}

void wbElementViews::SaveCodeTabEdits(pmDocument* document)
{
    if (!IsShowingElementCode(document))
        return;
    // The document stays modified: its files are regenerated next.
    FindView(document)->RefreshCodeTabs(wxDynamicCast(document, wbDialogDocument),
                                        wbREFRESH_SOURCE_TABS | wbREFRESH_SAVE_EDITS | wbREFRESH_NO_POSITIONS |
                                            wbREFRESH_KEEP_MODIFIED);
}

void wbElementViews::ShowWrittenCode(pmDocument* document)
{
    if (!IsShowingElementCode(document))
        return;
    wbDialogView* view = FindView(document);
    for (wbDialogEditorCodeWindow* page : {view->GetHeaderTab(), view->GetImplementationTab()})
    {
        // Edits that could not be written stay where the user sees them.
        const wxString path = page ? page->GetFilename() : wxString();
        // A missing page leaves the path empty, and that is tested first, so a null page is not
        // used further along the condition.
        if (path.empty() || page->GetEditor()->IsModified() || !wxFileExists(path))
            continue;
        ReloadCodeTab(document, page == view->GetHeaderTab(), path);
    }
}

bool wbElementViews::NotifyFilenameChanged(wbProxy* element, const wxString& propertyName,
                                           const wxString& previous, const wxString& current)
{
    auto* document = wxDynamicCast(element ? element->GetDocument() : nullptr, wbDialogDocument);
    wbDialogView* view = FindView(document);
    // Without a view no page has to follow the new name, and that counts as success, as does a
    // property other than the three below.
    if (!view)
        return true;
    if (propertyName == wbPROP_IMPLEMENTATION_FILENAME)
        return view->OnImplementationFileRenamed(previous, current, document);
    if (propertyName == wbPROP_HEADER_FILENAME)
        return view->OnHeaderFileRenamed(previous, current, document);
    if (propertyName == wbPROP_XRC_FILENAME)
        return view->OnXRCFileRenamed(previous, current, document);
    return true;
}

bool wbElementViews::ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value)
{
    wbPropertyEditor* editor = PropertyEditorOf(element);
    return editor && editor->ApplySetterChange(element, property, value);
}

void wbElementViews::RefreshPropertyEditor(wbProxy* element)
{
    wbPropertyEditor* editor = PropertyEditorOf(element);
    // An editor that shows another element keeps its rows; showing this one there would switch
    // what the user is editing.
    if (editor && editor->GetElement() == element)
        editor->ShowProperties(element);
}

void wbElementViews::RefreshClassPages(pmDocument* document)
{
    wbDialogView* view = FindView(document);
    if (!view)
        return;
    wbEventHandlerEditor* handlers = view->GetEventHandlersPage();
    if (handlers && handlers->GetDocument() == document)
        handlers->RefreshHandlerList();
    wbVariableEditorPanel* variables = view->GetVariablesPage();
    if (variables && variables->GetDocument() == document)
        variables->RefreshVariableList();
}
