/*
 * Answers the model's questions about a pmDocument by narrowing it with wbAsElementDocument and
 * then reading or writing the wbDialogDocument found. Identifier settings, pending code changes
 * and the undo history belong to the top dialog document, while the element, the working mode and
 * the handler records belong to the document passed in. Where the narrowing gives null, getters
 * return null, zero or false and setters do nothing.
 */
#include "model/documentservices.h"

#include <wx/cmdproc.h>

#include "framework/project.h"
#include "model/dialogcommand.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

namespace
{
// Null has two causes here: the document isn't an element document, or it is one without a top.
// Callers that must treat the second case differently narrow the document again themselves.
wbDialogDocument* TopOf(pmDocument* document)
{
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    return elementDocument ? elementDocument->GetTopDialogDocument() : nullptr;
}
}  // namespace

wbProxy* wbDocumentModelServices::GetDocumentElement(pmDocument* document)
{
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    return elementDocument ? elementDocument->GetElement() : nullptr;
}

void wbDocumentModelServices::SetDocumentElement(pmDocument* document, wbProxy* element)
{
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    if (!elementDocument)
        return;
    if (element)
        elementDocument->SetElement(element);
    else
        elementDocument->ReleaseElement();
}

// The top document's flag wins over the document's own. A nested document with the flag off under
// a top with it on answers true; its own flag counts only when there is no top.
bool wbDocumentModelServices::DocumentUsesDialogUnits(pmDocument* document)
{
    wbDialogDocument* top = TopOf(document);
    if (top)
        return top->m_settings.m_dialogUnits;
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    return elementDocument && elementDocument->m_settings.m_dialogUnits;
}

void wbDocumentModelServices::SetDocumentUsesDialogUnits(pmDocument* document, bool on)
{
    // Picks the target in the same order as DocumentUsesDialogUnits, so a value set here is the
    // one read back.
    wbDialogDocument* target = TopOf(document);
    if (!target)
        target = wbAsElementDocument(document);
    if (target)
        target->m_settings.m_dialogUnits = on;
}

int wbDocumentModelServices::GetDocumentWorkingMode(pmDocument* document)
{
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    return elementDocument ? int(elementDocument->m_settings.m_workingMode) : 0;
}

bool wbDocumentModelServices::IsDocumentLocked(pmDocument* document)
{
    return document && document->IsLocked();
}

wxString wbDocumentModelServices::GetDocumentTitle(pmDocument* document)
{
    return document ? document->GetTitle() : wxString();
}

void wbDocumentModelServices::SetDocumentTitle(pmDocument* document, const wxString& title, bool onlyIfChanged)
{
    // With onlyIfChanged, an equal title never reaches SetTitle.
    if (document && (!onlyIfChanged || document->GetTitle() != title))
        document->SetTitle(title);
}

void wbDocumentModelServices::UpdateDocumentTreeIcon(pmDocument* document)
{
    if (document)
        document->UpdateTreeIcon();
}

void wbDocumentModelServices::MarkDocumentModified(pmDocument* document)
{
    if (!document)
        return;
    document->SetModified(true);
    if (document->GetProject())
        document->GetProject()->SetModified(true);
}

bool wbDocumentModelServices::SubmitPropertyChange(wbProxy* element, const wbProperties& properties,
                                                   const wxString& commandName)
{
    // Both documents are needed: the history belongs to the top one, while the command also
    // receives the element's own document. Without a top, nothing is allocated or submitted.
    wbDialogDocument* document = GetElementDocument(element);
    wbDialogDocument* top = document ? document->GetTopDialogDocument() : nullptr;
    if (!top)
        return false;
    // The command gets its own heap copy of the properties, so it doesn't depend on the caller's
    // object, which may be gone when the change is undone or redone.
    top->GetOrCreateHistory()->Submit(
        new wbDialogCommand(commandName, wbACTION_PROPERTY, top, document, new wbProperties(properties), false));
    return true;
}

bool wbDocumentModelServices::GetDocumentIdSettings(pmDocument* document, wbDocumentIdSettings& settings)
{
    // Reset before the lookup, so a caller that gets false holds default settings and not
    // leftovers from an earlier call.
    settings = wbDocumentIdSettings();
    wbDialogDocument* top = TopOf(document);
    if (!top)
        return false;
    settings.m_baseId = top->m_settings.m_baseId;
    settings.m_usePrefix = top->m_settings.m_useIdPrefix;
    settings.m_prefix = top->m_settings.m_idPrefix;
    settings.m_useSuffix = top->m_settings.m_useIdSuffix;
    settings.m_suffix = top->m_settings.m_idSuffix;
    return true;
}

bool wbDocumentModelServices::GetHandlerRecords(pmDocument* document, wxArrayString& records)
{
    // On false the caller's array stays as it was; true with an empty array means the document has
    // no records.
    wbDialogDocument* elementDocument = wbAsElementDocument(document);
    if (!elementDocument)
        return false;
    records = elementDocument->m_declarations.m_eventHandlers;
    return true;
}

void wbDocumentModelServices::SetHandlerRecords(pmDocument* document, const wxArrayString& records)
{
    if (wbDialogDocument* elementDocument = wbAsElementDocument(document))
        elementDocument->m_declarations.m_eventHandlers = records;
}

std::vector<wbCodeChange*>* wbDocumentModelServices::GetPendingCodeChanges(pmDocument* document)
{
    wbDialogDocument* top = TopOf(document);
    // Hands out the address of the document's list, not a copy: edits through it change the
    // document, and it must not be used after the top document is gone.
    return top ? &top->GetCodeChanges() : nullptr;
}

bool wbDocumentModelServices::GetProjectSettings(const wbProxy* element, wbProjectDesignSettings& settings)
{
    // The const_cast only serves to call GetDocument on a const element. When the document or its
    // design data isn't found, settings is left untouched.
    pmDocument* document = element ? const_cast<wbProxy*>(element)->GetDocument() : nullptr;
    const wbDialogModuleClientData* data = document ? wbFindProjectDesignData(document->GetProject()) : nullptr;
    if (!data)
        return false;
    wbFillProjectDesignSettings(*data, settings);
    return true;
}

bool wbDocumentLibraryServices::GetTextFileSettings(const pmProject* project, wbTextFileSettings& settings) const
{
    return wbGetTextFileSettings(wbFindProjectDesignData(const_cast<pmProject*>(ProjectOrCurrent(project))), settings);
}
