/*
 * Answers the element model's questions when no subsystem has registered services of its own, and
 * keeps the process-wide pointer to the registered ones. Callers reach an object through
 * wbGetModelServices and dispatch virtually, so a derived class replaces the answers it overrides
 * and inherits the rest from here. Many bodies are inert, returning null, false or an empty value.
 * Others work through GetProjectManager, so overriding that one method brings the clipboard, tree
 * and document calls to life. A few build on other virtuals, as CollectProjectIdNames does on
 * CollectDocumentRoots, and so follow an override of those too.
 */
#include "model/modelservices.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/window.h>

#include "base/ui/messages.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/projectmanager.h"
#include "model/integrityfindings.h"
#include "model/proxy.h"

namespace
{
// Stands in whenever g_services is null, which is what lets wbGetModelServices return a reference
// that callers need not test.
wbModelServices g_defaults;
wbModelServices* g_services = nullptr;
bool g_newElement = false;
}  // namespace

wbModelServices& wbGetModelServices()
{
    // Chosen afresh on each call: a reference kept across wbSetModelServices still points at the
    // earlier object.
    return g_services ? *g_services : g_defaults;
}

void wbSetModelServices(wbModelServices* services)
{
    // Only the pointer is stored, so the object must outlive its registration; pass null before
    // destroying it.
    g_services = services;
}

// A plain switch, not a counter: after two nested sets, the first ClearNewElementFlag already
// turns it off for both.
void SetNewElementFlag(bool on) { g_newElement = on; }
void ClearNewElementFlag() { g_newElement = false; }
bool GetNewElementFlag() { return g_newElement; }

wbProxy* wbModelServices::GetDocumentElement(pmDocument*) { return nullptr; }
void wbModelServices::SetDocumentElement(pmDocument*, wbProxy*) {}
bool wbModelServices::DocumentUsesDialogUnits(pmDocument*) { return false; }
void wbModelServices::SetDocumentUsesDialogUnits(pmDocument*, bool) {}
int wbModelServices::GetDocumentWorkingMode(pmDocument*) { return 0; }
bool wbModelServices::IsDocumentLocked(pmDocument*) { return false; }
wxString wbModelServices::GetDocumentTitle(pmDocument*) { return wxString(); }
void wbModelServices::SetDocumentTitle(pmDocument*, const wxString&, bool) {}
void wbModelServices::UpdateDocumentTreeIcon(pmDocument*) {}
void wbModelServices::MarkDocumentModified(pmDocument*) {}
void wbModelServices::RelayoutDesignSurface(pmDocument*) {}
wxWindow* wbModelServices::GetDesignPanel(pmDocument*) { return nullptr; }
bool wbModelServices::IsShowingElementCode(pmDocument*) { return false; }
void wbModelServices::ReloadCodeTab(pmDocument*, bool, const wxString&) {}
bool wbModelServices::RefreshElementCodeTabs(pmDocument*, int) { return false; }
void wbModelServices::SaveCodeTabEdits(pmDocument*) {}
void wbModelServices::ShowWrittenCode(pmDocument*) {}
// Both outputs are overwritten, so the caller never reads stale pointers when there is no
// selection.
void wbModelServices::GetSelectedElementRoots(wbProxy*& selectedRoot, wbProxy*& parentRoot)
{
    selectedRoot = nullptr;
    parentRoot = nullptr;
}
bool wbModelServices::KeepsDocumentIdentity()
{
    pmProjectManager* manager = GetProjectManager();
    return manager && manager->GetDocumentOperations().GetKeepClipboardFiles();
}
void wbModelServices::CopyDocumentToClipboard(pmDocument* document)
{
    pmProjectManager* manager = GetProjectManager();
    if (!manager || !document)
        return;
    // Cloned before the clipboard is emptied, so the copy does not depend on what clearing does to
    // the old contents, even if the document is among them. When CloneTree returns null the
    // clipboard has still been cleared and stays empty.
    pmDocument* copy = document->CloneTree();
    manager->ClearClipboard();
    if (copy)
    {
        manager->SetClipboardDocument(copy);
        copy->SetManagerOutsideProject(manager);
    }
}
void wbModelServices::ExpandDocumentTreeItem(pmDocument* document)
{
    pmProjectManager* manager = GetProjectManager();
    if (manager && document && document->GetTreeItem().IsOk())
        manager->ExpandTreeItems(document->GetTreeItem(), 1);
}
void wbModelServices::SelectDocumentTreeItem(pmDocument* document)
{
    pmProjectManager* manager = GetProjectManager();
    // The order matters: each test guards the dereference after it, and a manager may exist
    // without a tree window.
    if (manager && manager->GetOpenProjects().GetProjectTree() && document &&
        document->GetTreeItem().IsOk())
        manager->GetOpenProjects().GetProjectTree()->SelectItem(document->GetTreeItem());
}
pmDocument* wbModelServices::GetSelectedDocument()
{
    pmProjectManager* manager = GetProjectManager();
    return manager ? manager->GetSelectedObject(2) : nullptr;
}
bool wbModelServices::OpenDocument(pmDocument* document, pmDocument* subDocument)
{
    pmProjectManager* manager = GetProjectManager();
    return manager && manager->OpenDocument(document, true, subDocument);
}
bool wbModelServices::GoToDocument(pmDocument* document, pmDocument* subDocument)
{
    pmProjectManager* manager = GetProjectManager();
    return manager && manager->GoToDocument(document, true, subDocument);
}
wxWindow* wbModelServices::GetProjectTreeWindow()
{
    pmProjectManager* manager = GetProjectManager();
    return manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
}
pmDocument* wbModelServices::CreateDocumentOfType(const wxString& typeName)
{
    pmProjectManager* manager = GetProjectManager();
    pmDocumentTemplate* found = manager ? manager->FindTemplateByTypeName(typeName) : nullptr;
    return found ? found->CreateDocument() : nullptr;
}
void wbModelServices::RefreshPropertyEditor(wbProxy*) {}
bool wbModelServices::ApplyUndoablePropertyChange(wbProxy*, wbProperty*, const wxVariant&) { return false; }
bool wbModelServices::SubmitPropertyChange(wbProxy*, const wbProperties&, const wxString&) { return false; }
bool wbModelServices::NotifyFilenameChanged(wbProxy*, const wxString&, const wxString&, const wxString&)
{
    // True means nothing stood in the way, so the property keeps its new value; false would make a
    // rename without code pages look refused.
    return true;
}
wxEvtHandler* wbModelServices::CreateDesignEventHandler(wbProxy*) { return nullptr; }
bool wbModelServices::IsDesignEventHandler(wxEvtHandler*) { return false; }
wxEvtHandler* wbModelServices::CreatePrototypeEventHandler(wbProxy*) { return nullptr; }
bool wbModelServices::IsPrototypeEventHandler(wxEvtHandler*) { return false; }
wxWindow* wbModelServices::GetDesignContentWindow(pmDocument*) { return nullptr; }
void wbModelServices::SetDesignContentWindow(pmDocument*, wxWindow*) {}
bool wbModelServices::RunDerivedClassDialog(wbProxy*, wxWindow*, const wxString&, wbDerivedClassChoice&)
{
    return false;
}
// Leaves the settings as the caller passed them, unlike GetDocumentIdSettings, which resets its
// output.
bool wbModelServices::GetProjectSettings(const wbProxy*, wbProjectDesignSettings&) { return false; }
// False is the good answer here: no clash was found, and the message is not written.
bool wbModelServices::CheckFilenameUnique(wbProxy*, const wxString&, wxString&) { return false; }
void wbModelServices::SetConfigurationsDirty(wbProxy*) {}
void wbModelServices::MarkAppModifiedIfMainWindow(wbProxy*) {}
wbProxy* wbModelServices::FindProxyByIdNameInDocuments(wbProxy*, const wxString&) { return nullptr; }
// The scope argument is ignored, since without documents both scopes come down to the one root of
// the element's tree. Roots are appended to what the vector already holds, and a null element adds
// nothing.
void wbModelServices::CollectDocumentRoots(wbProxy* element, bool, std::vector<wbProxy*>& roots)
{
    if (element)
        roots.push_back(element->GetRootProxy(false));
}
// Asks for the whole project, so an override of CollectDocumentRoots widens the search by itself.
// With the default one, a null element yields no roots and the names stay unchanged.
void wbModelServices::CollectProjectIdNames(wbProxy* element, bool topLevelOnly, wxArrayString& names)
{
    std::vector<wbProxy*> roots;
    CollectDocumentRoots(element, true, roots);
    for (wbProxy* root : roots)
        if (root)
            root->CollectIdNames(names, topLevelOnly);
}
bool wbModelServices::GetDocumentIdSettings(pmDocument*, wbDocumentIdSettings& settings)
{
    // Reset even though the result is false, so a caller that ignores the result works with base
    // 10000 and no prefix or suffix instead of leftovers.
    settings = wbDocumentIdSettings();
    return false;
}
bool wbModelServices::GetHandlerRecords(pmDocument*, wxArrayString&) { return false; }
void wbModelServices::SetHandlerRecords(pmDocument*, const wxArrayString&) {}
std::vector<wbCodeChange*>* wbModelServices::GetPendingCodeChanges(pmDocument*) { return nullptr; }
void wbModelServices::RefreshHandlerEditor(pmDocument*) {}
wxString wbModelServices::GetGlobalDefault(const wxString&) { return wxString(); }
bool wbModelServices::GetConfigBool(const wxString&, bool defaultValue) { return defaultValue; }
// wxTheApp is null while no application object exists, as in a test without one.
wxWindow* wbModelServices::GetTopLevelFrame() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }
// The text goes in as an argument, not as the format, so a note containing "100%" is logged
// literally.
void wbModelServices::ReportNote(const wxString& text) { wxLogWarning(wxT("%s"), text); }
bool wbModelServices::IsIntegrityCheckEnabled(int) { return false; }
void wbModelServices::ForgetIntegrityFindings(wbProxy*) {}
void wbModelServices::RunIntegrityAutoCheck() {}
// Does not consult IsIntegrityCheckEnabled: whether the check should run is for the caller to
// decide. A null array drops the finding.
void wbModelServices::AddIntegrityFinding(wbIntegrityErrorInstanceArray* findings, int checkId, wbProxy* element,
                                          wbProxy* secondElement)
{
    if (findings)
        findings->Add(wbIntegrityErrorInstance(checkId, element, secondElement));
}
void wbModelServices::AddIntegrityFindingMessage(wbIntegrityErrorInstanceArray* findings, int checkId,
                                                 wbProxy* element, wbProxy* secondElement, const wxString& message)
{
    // Through the plain finding, so that a service that records findings its
    // own way sees this one too; the message goes onto the finding added.
    const size_t before = findings ? findings->GetCount() : 0;
    AddIntegrityFinding(findings, checkId, element, secondElement);
    // With 3 findings before and 4 after, the message goes to index 3. If an override added
    // nothing to the array, the count is still 3 and the test keeps an older finding's message
    // from being overwritten.
    if (findings && findings->GetCount() > before)
        findings->Item(findings->GetCount() - 1)->m_message = message;
}

bool AskToRemoveFunction(const wxString& qualifiedName, const wxString& lines, wxWindow* parent)
{
    const wxString message =
        wxString::Format(_("The function %s is no longer used by an event handler. Remove it?\n\n%s"), qualifiedName,
                         lines);
    // Only wxOK counts as consent; any other answer keeps the function.
    return AskUser(message, _("Remove redundant function"), wxOK | wxCANCEL | wxICON_QUESTION, parent) == wxOK;
}

bool wbModelServices::ConfirmFunctionRemoval(const wxString& qualifiedName, const wxString& lines)
{
    // GetTopLevelFrame is virtual, so an override's frame becomes the parent of the question; it
    // may be null.
    return AskToRemoveFunction(qualifiedName, lines, GetTopLevelFrame());
}
