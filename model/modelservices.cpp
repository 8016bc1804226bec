#include "model/modelservices.h"

#include <wx/app.h>
#include <wx/window.h>
#include <wx/cmdproc.h>

#include "framework/project.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

#include "model/proxy.h"

namespace
{
wbModelServices g_defaults;
wbModelServices* g_services = nullptr;
bool g_newElement = false;
}  // namespace

wbModelServices& wbGetModelServices()
{
    return g_services ? *g_services : g_defaults;
}

void wbSetModelServices(wbModelServices* services)
{
    g_services = services;
}

void SetNewElementFlag(bool on) { g_newElement = on; }
void ClearNewElementFlag() { g_newElement = false; }
bool GetNewElementFlag() { return g_newElement; }

wbProxy* wbModelServices::GetDocumentElement(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    return elementDocument ? elementDocument->GetElement() : nullptr;
}
void wbModelServices::SetDocumentElement(pmDocument* document, wbProxy* element)
{
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
    {
        if (element)
            elementDocument->SetElement(element);
        else
            elementDocument->ReleaseElement();
    }
}
bool wbModelServices::DocumentUsesDialogUnits(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbDialogDocument* top = elementDocument ? elementDocument->GetTopDialogDocument() : nullptr;
    return top ? top->m_dialogUnits : (elementDocument && elementDocument->m_dialogUnits);
}
int wbModelServices::GetDocumentWorkingMode(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    return elementDocument ? int(elementDocument->m_workingMode) : 0;
}
bool wbModelServices::IsDocumentLocked(pmDocument* document) { return document && document->IsLocked(); }
wxString wbModelServices::GetDocumentTitle(pmDocument* document) { return document ? document->GetTitle() : wxString(); }
void wbModelServices::SetDocumentTitle(pmDocument* document, const wxString& title, bool onlyIfChanged)
{
    if (document && (!onlyIfChanged || document->GetTitle() != title))
        document->SetTitle(title);
}
void wbModelServices::UpdateDocumentTreeIcon(pmDocument*) {}
void wbModelServices::MarkDocumentModified(pmDocument* document)
{
    if (!document)
        return;
    document->SetModified(true);
    if (document->GetProject())
        document->GetProject()->SetModified(true);
}
void wbModelServices::RelayoutDesignSurface(pmDocument*) {}
wxWindow* wbModelServices::GetDesignPanel(pmDocument*) { return nullptr; }
bool wbModelServices::IsShowingElementCode(pmDocument*) { return false; }
void wbModelServices::ReloadCodeTab(pmDocument*, bool, const wxString&) {}
void wbModelServices::GetSelectedElementRoots(wbProxy*& selectedRoot, wbProxy*& parentRoot)
{
    selectedRoot = nullptr;
    parentRoot = nullptr;
}
bool wbModelServices::ApplyUndoablePropertyChange(wbProxy*, wbProperty*, const wxVariant&) { return false; }
bool wbModelServices::SubmitPropertyChange(wbProxy* element, const wbProperties& properties,
                                           const wxString& commandName)
{
    wbDialogDocument* document = GetElementDocument(element);
    wbDialogDocument* top = document ? document->GetTopDialogDocument() : nullptr;
    if (!top || !top->GetHistory())
        return false;
    top->GetHistory()->Submit(new wbDialogCommand(commandName, wbACTION_PROPERTY, top, document,
                                                  new wbProperties(properties), false));
    return true;
}
void wbModelServices::NotifyFilenameChanged(wbProxy*, const wxString&, const wxString&, const wxString&) {}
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
bool wbModelServices::GetProjectSettings(const wbProxy*, wbProjectDesignSettings&) { return false; }
bool wbModelServices::CheckFilenameUnique(wbProxy*, const wxString&, wxString&) { return false; }
void wbModelServices::SetConfigurationsDirty(wbProxy*) {}
void wbModelServices::MarkAppModifiedIfMainWindow(wbProxy*) {}
wbProxy* wbModelServices::FindProxyByIdNameInDocuments(wbProxy*, const wxString&) { return nullptr; }
void wbModelServices::CollectDocumentRoots(wbProxy* element, bool, std::vector<wbProxy*>& roots)
{
    if (element)
        roots.push_back(element->GetRootProxy(false));
}
bool wbModelServices::GetDocumentIdSettings(pmDocument* document, wbDocumentIdSettings& settings)
{
    settings = wbDocumentIdSettings();
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbDialogDocument* top = elementDocument ? elementDocument->GetTopDialogDocument() : nullptr;
    if (!top)
        return false;
    settings.m_baseId = top->m_baseId;
    settings.m_usePrefix = top->m_useIdPrefix;
    settings.m_prefix = top->m_idPrefix;
    settings.m_useSuffix = top->m_useIdSuffix;
    settings.m_suffix = top->m_idSuffix;
    return true;
}
bool wbModelServices::GetHandlerRecords(pmDocument* document, wxArrayString& records)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (!elementDocument)
        return false;
    records = elementDocument->GetEventHandlers();
    return true;
}
void wbModelServices::SetHandlerRecords(pmDocument* document, const wxArrayString& records)
{
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
        elementDocument->GetEventHandlers() = records;
}
std::vector<wbCodeChange*>* wbModelServices::GetPendingCodeChanges(pmDocument* document)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbDialogDocument* top = elementDocument ? elementDocument->GetTopDialogDocument() : nullptr;
    return top ? &top->GetCodeChangeList() : nullptr;
}
void wbModelServices::RefreshHandlerEditor(pmDocument*) {}
wxString wbModelServices::ExpandCodeTemplate(wbProxy*, int, const wxString&) { return wxString(); }
wxString wbModelServices::GetGlobalDefault(const wxString&) { return wxString(); }
bool wbModelServices::GetConfigBool(const wxString&, bool defaultValue) { return defaultValue; }
wxWindow* wbModelServices::GetTopLevelFrame() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }
bool wbModelServices::IsIntegrityCheckEnabled(int) { return false; }
void wbModelServices::AddIntegrityFinding(wbIntegrityErrorInstanceArray*, int, wbProxy*, wbProxy*) {}
