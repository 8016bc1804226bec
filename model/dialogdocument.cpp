#include "model/dialogdocument.h"

#include "model/codevalues.h"

#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <cstring>

#include "base/text/namecompare.h"
#include "base/ui/windowhelpers.h"
#include "framework/folderdocument.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"
#include "framework/variantarray.h"
#include "model/designdata.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/filetargets.h"
#include "model/genflags.h"
#include "model/modelservices.h"
#include "model/namecheck.h"
#include "model/propertynames.h"
#include "model/proxy.h"

const wxChar wbVALUE_PROXY_TYPE[] = wxT("proxy-type");
const wxChar wbVALUE_PROXY_PREFIX[] = wxT("proxy-");
const wxChar wbVALUE_VARIABLE_PREFIX[] = wxT("variable-");
const wxChar wbVALUE_HANDLER_PREFIX[] = wxT("event-handler-");
const wxChar wbVALUE_IDENTIFIER[] = wxT("identifier");

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogDocument, pmDocument);
wxIMPLEMENT_DYNAMIC_CLASS(wbDialogControlDocument, wbDialogDocument);
wxIMPLEMENT_DYNAMIC_CLASS(wbDialogTemplate, pmDocumentTemplate);
wxIMPLEMENT_DYNAMIC_CLASS(wbDialogControlTemplate, pmDocumentTemplate);

wbDialogDocument* wbAsElementDocument(pmDocument* document)
{
    return wxDynamicCast(document, wbDialogDocument);
}

bool wbIsTopLevelElementDocument(const pmDocument* document)
{
    return document && document->GetClassInfo() == wxCLASSINFO(wbDialogDocument);
}

namespace
{
// The class name written as "proxy-type": custom controls and books add
// the name of their definition.
wxString StoredClassName(wbProxy* element)
{
    wxString name = element->GetClassInfo()->GetClassName();
    if (element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK))
        name += wxT(":") + element->GetCustomClassName();
    return name;
}

// Moves a file out of the way while its replacement is written, so that a
// failed write never costs the user the previous file.
class SetAside
{
public:
    explicit SetAside(const wxString& path) : m_path(path)
    {
        if (m_path.empty() || !wxFileExists(m_path))
            return;
        m_aside = m_path + wxT(".previous");
        for (int i = 1; wxFileExists(m_aside); ++i)
            m_aside = wxString::Format(wxT("%s.previous%d"), m_path, i);
        if (!wxRenameFile(m_path, m_aside, false))
            m_aside.clear();
    }
    // Keeps the new file (success) or brings the previous one back.
    void Finish(bool success)
    {
        if (m_aside.empty())
            return;
        if (success && wxFileExists(m_path))
            wxRemoveFile(m_aside);
        else
        {
            if (wxFileExists(m_path))
                wxRemoveFile(m_path);
            wxRenameFile(m_aside, m_path, true);
        }
        m_aside.clear();
    }
    ~SetAside() { Finish(false); }

private:
    wxString m_path;
    wxString m_aside;
};
}  // namespace

wbDialogDocument* GetElementDocument(wbProxy* element)
{
    return element ? wbAsElementDocument(element->GetDocument()) : nullptr;
}

// --- construction ------------------------------------------------------------

wbDialogDocument::wbDialogDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(wxT("dialog-document"));
    SetIconName(wxT("dialog"));
    SetLoaded(true);
}

wbDialogDocument::~wbDialogDocument()
{
    RemoveCodeChanges(nullptr);
    DestroyTemporaryProxies();
    if (m_element)
    {
        wbProxy* element = m_element;
        m_element = nullptr;
        // The documents of the elements below were destroyed before this
        // one; what is left of the tree goes with its document.
        element->ClearDocumentRecursive();
        element->DeleteRecursively(false);
    }
    delete m_history;
}

wbDialogControlDocument::wbDialogControlDocument(const wxString& title) : wbDialogDocument(title)
{
    SetTypeName(wxT("dialog-control-document"));
    SetIconName(wxT("dialogcontrol"));
    SetTopLevel(false);
}

void wbDialogDocument::SetElement(wbProxy* element)
{
    m_element = element;
    if (element)
        element->SetDocument(this);
}

void wbDialogDocument::InitialiseDocument()
{
    GetOrCreateHistory();
    if (m_element && m_element->HasProperty(wbPROP_DIALOG_UNITS))
        m_element->GetProperties().SetPropertyBool(wbPROP_DIALOG_UNITS, m_settings.m_dialogUnits);
}

wxCommandProcessor* wbDialogDocument::GetOrCreateHistory()
{
    if (!m_history)
        m_history = new wxCommandProcessor(-1);
    return m_history;
}

long wbDialogDocument::GetWorkingMode()
{
    if (m_settings.m_workingMode == 0 && GetProject() && m_element)
    {
        wbProjectDesignSettings settings;
        if (wbGetModelServices().GetProjectSettings(m_element, settings))
            return settings.m_workingMode;
    }
    return m_settings.m_workingMode;
}

wbDialogDocument* wbDialogDocument::GetTopDialogDocument()
{
    return wbAsElementDocument(GetTopLevelDocument());
}

wbProxy* wbDialogDocument::GetTopLevelRootProxy()
{
    wbDialogDocument* top = GetTopDialogDocument();
    return top ? top->m_element : nullptr;
}

wbProxy* wbDialogDocument::GetRootSizer()
{
    wbProxy* root = GetTopLevelRootProxy();
    return root ? root->GetRootSizer() : nullptr;
}

bool wbDialogDocument::CanModifyDocument(pmDocument* document)
{
    return document && document->GetTopLevelDocument() == this && !document->IsLocked();
}

bool wbDialogDocument::DeleteChildDocument(pmDocument* document)
{
    if (!document || document->GetTopLevelDocument() != this)
        return false;
    return document->Delete();
}

bool wbDialogDocument::CreateLiveWindows(wbProxy* element, bool designHandlers)
{
    wbProxy* e = element ? element : m_element;
    return e && e->CreateLiveWindows(designHandlers);
}

bool wbDialogDocument::DestroyLiveWindows(wbProxy* element)
{
    wbProxy* e = element ? element : m_element;
    return e && e->DestroyLiveWindows();
}

bool wbDialogDocument::ClearLiveWindows(wbProxy* element)
{
    wbProxy* e = element ? element : m_element;
    return e && e->ClearLiveWindows();
}

void wbDialogDocument::RelayoutDesignSurface()
{
    pmDocument* top = GetTopLevelDocument();
    wbDialogDocument* topDocument = wbAsElementDocument(top);
    if (!topDocument || !topDocument->m_element)
        return;
    if (wbGetModelServices().GetDesignPanel(topDocument))
    {
        topDocument->m_element->RelayoutLiveWindow();
        wbGetModelServices().RelayoutDesignSurface(topDocument);
    }
}

bool wbDialogDocument::RunPreview()
{
    wbProxy* root = GetTopLevelRootProxy();
    return root && root->RunPreview(false, false);
}

void wbDialogDocument::AddTemporaryProxy(wbProxy* element)
{
    if (std::find(m_temporaryElements.begin(), m_temporaryElements.end(), element) == m_temporaryElements.end())
        m_temporaryElements.push_back(element);
}

void wbDialogDocument::RemoveTemporaryProxy(wbProxy* element)
{
    auto it = std::find(m_temporaryElements.begin(), m_temporaryElements.end(), element);
    if (it != m_temporaryElements.end())
        m_temporaryElements.erase(it);
}

wbProxy* wbDialogDocument::GetFirstTemporaryProxy() const
{
    return m_temporaryElements.empty() ? nullptr : m_temporaryElements.front();
}

void wbDialogDocument::DestroyTemporaryProxies()
{
    // A closed test dialog may go later than this document: its copy stops
    // pointing here first.
    std::vector<wbProxy*> elements;
    elements.swap(m_temporaryElements);
    for (wbProxy* element : elements)
    {
        if (element->IsWindowElement() && element->GetLiveWindow())
            element->GetLiveWindow()->Close(false);
        // After closing: closing may reach the copy's document once more.
        element->ClearDocumentRecursive();
    }
}

void wbDialogDocument::AddCodeChange(wbCodeChange* change)
{
    if (change)
        m_codeChanges.push_back(change);
}

void wbDialogDocument::RemoveCodeChanges(wbProxy* element)
{
    std::vector<wbCodeChange*> kept;
    for (wbCodeChange* change : m_codeChanges)
    {
        if (!element || change->m_element == element)
            delete change;
        else
            kept.push_back(change);
    }
    m_codeChanges.swap(kept);
}

bool wbDialogDocument::SortVariables()
{
    wxArrayString& variables = m_declarations.m_variables;
    wxArrayString sorted = variables;
    std::stable_sort(sorted.begin(), sorted.end(), [](const wxString& a, const wxString& b) {
        return a.BeforeFirst(wxT('|')).compare(b.BeforeFirst(wxT('|'))) < 0;
    });
    bool changed = sorted != variables;
    variables = sorted;
    return changed;
}

wbDialogControlDocument* wbDialogDocument::CreateElementDocument(wbProxy* element)
{
    auto* document = new wbDialogControlDocument(element->GetLabel());
    document->SetIconName(element->GetIconName());
    document->SetProject(GetProject());
    document->SetElement(element);
    return document;
}

void wbDialogDocument::CreateElementDocuments(wbProxy* element, pmDocument* parentDocument)
{
    for (wbProxy* child : element->GetChildren())
    {
        pmDocument* childDocument = child->GetOwnDocument();
        if (!childDocument)
        {
            childDocument = CreateElementDocument(child);
            // The element is in the tree already: only the documents join.
            parentDocument->pmDocument::AddChild(childDocument, nullptr);
        }
        CreateElementDocuments(child, childDocument);
    }
}

bool wbDialogDocument::CreateAllElementDocuments()
{
    if (m_element)
        CreateElementDocuments(m_element, this);
    return true;
}

// --- the element data in the project file -----------------------------------

bool wbDialogDocument::WriteProperties(pmVariantArray& values)
{
    pmDocument::WriteProperties(values);
    if (!m_element)
    {
        // Written back as it was read: a later version may know the kind.
        m_stored.Write(values);
        return true;
    }
    if (m_element)
    {
        // The design's own settings; an element kept below an unrecognised
        // one has no parent either, but is no design of its own.
        if (!m_element->GetParent() && !wbAsElementDocument(GetParent()))
            m_settings.Write(values);
        m_declarations.Write(values);
        if (!m_element->GetCodeVariable().empty())
            values.AddString(wbVALUE_IDENTIFIER, m_element->GetCodeVariable());
        m_element->WriteProperties(values);
    }
    values.SortByName();
    if (m_element)
        values.Insert(wxVariant(StoredClassName(m_element), wbVALUE_PROXY_TYPE), 0);
    return true;
}

namespace
{
// Whether a name after the "proxy-" prefix is one the design document
// reads itself rather than its element.
bool IsDocumentProxyName(const wxChar* name, size_t length)
{
    // Asked for every value a file holds: the lengths are counted once.
    static const wxString kOwn[] = {wxT("type"), wxT("Event handler"), wxT("Update event handler")};
    for (const wxString& own : kOwn)
        if (own.length() == length && wxTmemcmp(own.wx_str(), name, length) == 0)
            return true;
    return false;
}
}  // namespace

bool wbDialogDocument::ReadFileValue(const char* name, size_t length, const wxVariant& value)
{
    // The element's own properties, as ReadProperties hands them over, with
    // their names looked up where they lie: a file holds millions of them.
    static const char prefix[] = "proxy-";
    const size_t prefixLength = sizeof(prefix) - 1;
    if (!m_element || length <= prefixLength || memcmp(name, prefix, prefixLength) != 0)
        return false;
    wxChar wide[64];
    const size_t count = length - prefixLength;
    if (count > WXSIZEOF(wide))
        return false;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(name[prefixLength + i]);
        if (c >= 0x80)
            return false;  // the whole name is decoded on the common path
        wide[i] = wxChar(c);
    }
    if (IsDocumentProxyName(wide, count))
        return false;
    // The element takes every value of its own, kept as it came when it
    // does not know the name: the value is not handed on again.
    m_element->ReadPropertyValue(wide, count, value);
    return true;
}

bool wbDialogDocument::ReadProperties(const wxVariant& value)
{
    const wxString& name = value.GetName();
    // Most values of a file are the element's own properties: they go
    // straight to it, past the document's names (none of which starts so,
    // apart from the few below).
    static const size_t prefixLength = wxStrlen(wbVALUE_PROXY_PREFIX);
    if (m_element && wbNameStartsWith(name, wbVALUE_PROXY_PREFIX, prefixLength) &&
        !IsDocumentProxyName(name.wx_str() + prefixLength, name.length() - prefixLength))
        return m_element->ReadProperty(value);
    if (name == pmDocument::sm_valueIconName)
    {
        // The element gives the icon; without one the stored name is kept
        // for writing back. A custom control's picture is its definition's,
        // which may be gone: the stored one stays.
        if (!m_element || m_element->HasTrait(wbTRAIT_CUSTOM_CONTROL | wbTRAIT_CUSTOM_BOOK))
            SetIconName(VariantToString(value));
        return true;
    }
    if (pmDocument::ReadProperties(value))
        return true;
    if (name == wbVALUE_PROXY_TYPE)
    {
        wxString text = VariantToString(value);
        wxString className = text.BeforeFirst(wxT(':'));
        wbProxy* element = wbCreateElement(className);
        if (!element)
        {
            if (!m_element)
                m_stored.SetKind(value);
            return false;
        }
        if (m_element)
        {
            wbProxy* previous = m_element;
            m_element = nullptr;
            previous->ClearDocumentRecursive();
            previous->DeleteRecursively(false);
        }
        SetElement(element);
        // "wbCustomCtrlProxy:MyCtrl": the definition the element is of.
        if (text.Contains(wxT(":")))
            element->SetCustomClassName(text.AfterFirst(wxT(':')));
        element->InitialiseProperties(nullptr);
        SetIconName(element->GetIconName());
        // Values a hand-written file gave before the kind reach the element
        // now.
        const std::vector<wxVariant> pending = m_stored.TakeValues();
        for (const wxVariant& earlier : pending)
            ReadProperties(earlier);
        return true;
    }
    if (!m_element)
    {
        m_stored.Keep(value);
        return true;
    }
    if (m_settings.Read(name, value) || m_declarations.Read(name, value))
        return true;
    if (name == wxT("proxy-Event handler") || name == wxT("proxy-Update event handler"))
    {
        // Files of an older kind said only whether the element had its
        // default handler or an update handler.
        if (m_element && VariantToBool(value))
        {
            bool update = name == wxT("proxy-Update event handler");
            wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(m_element);
            wbEventHandlerInfo* info = nullptr;
            if (infos)
            {
                if (update)
                    info = infos->FindByEventName(wxT("wxEVT_UPDATE_UI"));
                else
                    info = infos->FindByMacro(m_element->GetDefaultEventMacro().BeforeFirst(wxT('(')));
            }
            if (info)
                m_declarations.m_eventHandlers.Add(info->m_eventTypeName + wxT("|") +
                                                   m_element->MakeHandlerName(
                                                       m_element->GetPropertyString(wbPROP_ID_NAME),
                                                       update ? wxT("OnUpdate") : wxT("On")));
        }
        return false;
    }
    else if (name == wbVALUE_IDENTIFIER)
    {
        if (m_element)
            m_element->SetCodeVariable(VariantToString(value));
        return false;
    }
    else
        return m_element ? m_element->ReadProperty(value) : false;
    return true;
}

// --- saving and code --------------------------------------------------------

wxString wbDialogDocument::GenerateSourceFile(bool* written, int fileFlags)
{
    wxString text;
    bool ok = m_element ? m_element->GenerateSourceFile(text, fileFlags) : false;
    if (written)
        *written = ok;
    return text;
}

wxString wbDialogDocument::GenerateHeaderFile(bool* written)
{
    wxString text;
    bool ok = m_element ? m_element->GenerateHeaderFile(text, 0) : false;
    if (written)
        *written = ok;
    return text;
}

wxString wbDialogDocument::GenerateXRC(bool preview, bool* written)
{
    if (!m_element)
    {
        if (written)
            *written = false;
        return wxString();
    }
    return m_element->GenerateXRC(preview, written);
}

bool wbDialogDocument::RegenerateCode(bool deleteExisting, bool cplusplus, bool xrc,
                                      wxArrayString* unwritten)
{
    // A name the code cannot hold would give files that do not compile
    // (and a class name with a line break in it one more class at every
    // merge): nothing is written until the names are mended.
    // Nor is anything written over the project file or another design's
    // file: the next load or generation would find C++ in its place.
    wxArrayString problems;
    const wbLeftOutOfCodeRun saying;
    const bool writes = m_element && (cplusplus || (xrc && m_element->UsesXRC()));
    const bool namesStand = !writes || wbCheckElementNames(m_element, problems);
    const bool filesFree = !writes || wbCheckGeneratedFileTargets(m_element, cplusplus, xrc, problems);
    if (!namesStand || !filesFree)
    {
        for (const wxString& problem : problems)
            wxLogError(wxT("%s"), problem);
        return false;
    }
    wbBusyCursor busy;
    bool ok = true;
    auto note = [&](bool written, const wxString& path) {
        if (!written && unwritten)
            unwritten->Add(path);
        ok = ok && written;
    };
    if (m_element && cplusplus)
    {
        // "Delete" means generating afresh instead of merging into the
        // user's file; the old file is only set aside until the new one is
        // written, so a failed write loses nothing.
        wxString implementation = m_element->GetImplementationFilename(false);
        if (!implementation.empty())
        {
            SetAside aside(deleteExisting ? implementation : wxString());
            // The file is what is wanted here, not its text.
            bool written = false;
            GenerateSourceFile(&written, wbGEN_FILE_ONLY);
            aside.Finish(written);
            note(written, implementation);
        }
        wxString header = m_element->GetHeaderFilename(false);
        if (!header.empty())
        {
            SetAside aside(deleteExisting ? header : wxString());
            bool written = false;
            GenerateHeaderFile(&written);
            aside.Finish(written);
            note(written, header);
        }
    }
    // The resource file belongs to elements generated as XRC.
    if (m_element && xrc && m_element->UsesXRC())
    {
        bool written = false;
        GenerateXRC(false, &written);
        note(written, m_element->GetXRCFilename(false));
    }
    if (!ok)
        return false;
    if (wbDialogDocument* top = GetTopDialogDocument())
        top->RemoveCodeChanges(m_element);
    if (IsModified())
        SetModified(false);
    return true;
}

bool wbDialogDocument::Save()
{
    if (GetView())
        GetView()->TransferToDocument(this);
    // Lines typed into the code tabs are merged like the user's own file,
    // never written over by the regenerated text.
    wbModelServices& services = wbGetModelServices();
    services.SaveCodeTabEdits(this);
    bool ok = true;
    wxArrayString problems;
    if (IsModified() && m_element && !wbCheckElementNames(m_element, problems))
    {
        // A name C++ cannot hold holds back the design's code, never its
        // save: the design is saved with the project, the code is written
        // once the names are mended, and what is wrong is told now.
        for (const wxString& problem : problems)
            wxLogError(wxT("%s"), problem);
        wxLogWarning(_("The code of \"%s\" was not written; the design is saved with the project."), GetTitle());
    }
    else if (IsModified())
    {
        // A design generated as XRC only has no class code: a save leaves
        // the C++ files, which are the user's, alone.
        ok = RegenerateCode(false, GetWorkingMode() != wbWORKING_MODE_XRC, true);
        services.ShowWrittenCode(this);
    }
    if (GetClassInfo() == wxCLASSINFO(wbDialogDocument) && m_history &&
        wbGetModelServices().GetConfigBool(wxT("General/ClearUndoOnSave"), false))
        m_history->ClearCommands();
    return ok;
}

bool wbDialogControlDocument::Save()
{
    if (!m_element || !m_element->HasOwnClass())
        return true;
    return wbDialogDocument::Save();
}

bool wbDialogControlDocument::OnNewDocument()
{
    if (GetProject())
        GetProject()->SetModified(true);
    SetModified(true);
    SetLoaded(true);
    return true;
}

bool wbDialogDocument::DeleteOwnedFile()
{
    if (GetProject())
        GetProject()->AddDiscardedFile(GetFullPath());
    return true;
}

bool wbDialogDocument::WriteHTMLBody(wxTextOutputStream& stream, bool)
{
    WriteHTMLTitle(stream);
    return true;
}

// --- copies -------------------------------------------------------------------

void wbDialogDocument::CopyFrom(const wbDialogDocument& source)
{
    pmDocument::CopyFrom(source);
    m_declarations.m_variables = source.m_declarations.m_variables;
    m_declarations.m_eventHandlers = source.m_declarations.m_eventHandlers;
    m_settings.m_useXrc = source.m_settings.m_useXrc;
    m_settings.m_workingMode = source.m_settings.m_workingMode;
    m_settings.m_appKind = source.m_settings.m_appKind;
    m_settings.m_dialogUnits = source.m_settings.m_dialogUnits;
    m_stored = source.m_stored;
    if (source.m_element)
    {
        if (m_element)
            m_element->CopyFrom(*source.m_element);
        else
            m_element = source.m_element->Clone();
        if (m_element)
        {
            m_element->SetCodeVariable(source.m_element->GetCodeVariable());
            m_element->SetDocument(this);
        }
    }
    if (source.m_history && !m_history)
        m_history = new wxCommandProcessor(-1);
}

pmDocument* wbDialogDocument::Clone() const
{
    auto* copy = new wbDialogDocument(GetTitle());
    copy->CopyFrom(*this);
    if (wbGetModelServices().KeepsDocumentIdentity())
        copy->SetFilename(GetFilename());
    return copy;
}

pmDocument* wbDialogControlDocument::Clone() const
{
    auto* copy = new wbDialogControlDocument(GetTitle());
    copy->CopyFrom(*this);
    return copy;
}

// --- the document tree follows the element tree -----------------------------

void wbDialogDocument::AddChild(pmDocument* child, pmDocument* sibling)
{
    pmDocument::AddChild(child, sibling);
    wbDialogDocument* childDocument = wbAsElementDocument(child);
    if (!m_element || !childDocument || !childDocument->m_element)
        return;
    wbProxy* element = childDocument->m_element;
    if (m_element->GetChildIndex(element) >= 0)
        return;
    // Before the element of the next element document, if any.
    wbProxy* before = nullptr;
    wbDialogDocument* siblingDocument = wbAsElementDocument(sibling);
    if (siblingDocument && siblingDocument->m_element &&
        m_element->GetChildIndex(siblingDocument->m_element) >= 0)
        before = siblingDocument->m_element;
    m_element->AddChild(element, before);
}

bool wbDialogDocument::AttachTo(pmDocument* parent, pmDocument* sibling)
{
    if (!parent)
        return true;
    return pmDocument::AttachTo(parent, sibling);
}

bool wbDialogDocument::DetachFromParent()
{
    if (m_element)
    {
        // The analyser's findings stop offering an element taken out.
        wbGetModelServices().ForgetIntegrityFindings(m_element);
        m_element->DestroyLiveWindows();
        wbDialogDocument* parentDocument = wbAsElementDocument(GetParent());
        if (parentDocument && parentDocument->m_element && m_element->GetParent() == parentDocument->m_element)
            parentDocument->m_element->RemoveChild(m_element);
    }
    return pmDocument::DetachFromParent();
}

bool wbDialogDocument::InsertInto(pmDocument* parent, pmDocument* sibling, pmProject* project, int flag)
{
    if (!pmDocument::InsertInto(parent, sibling, project, 0))
        return false;
    bool keep = wbGetModelServices().KeepsDocumentIdentity();
    if ((flag & 1) && !keep && m_element)
        m_element->AllocateIdValues(0xDBB);
    pmDocument* top = GetTopLevelDocument();
    if (m_element && top && wbGetModelServices().GetDesignPanel(top))
    {
        m_element->CreateLiveWindows(true);
        RelayoutDesignSurface();
    }
    return true;
}

bool wbDialogDocument::DestroyDocument(int flags)
{
    if (m_element)
        m_element->DestroyLiveWindows();
    if (wbIsTopLevelElementDocument(this) && GetProject() && m_element)
        wbGetModelServices().SetConfigurationsDirty(m_element);
    return pmDocument::DestroyDocument(flags);
}

// A design is known by its class and its identifier as much as by the title
// the tree shows; the elements inside carry theirs in their titles.
wxArrayString wbDialogDocument::GetSearchNames() const
{
    wxArrayString names;
    if (!wbIsTopLevelElementDocument(this) || !m_element)
        return names;
    for (const wxChar* property : {wbPROP_CLASS, wbPROP_ID_NAME})
    {
        const wxString name = m_element->GetPropertyString(property);
        if (!name.empty())
            names.Add(name);
    }
    return names;
}

// --- where documents may go ---------------------------------------------------

bool wbDialogDocument::CanMoveTo(pmDocument* newParent, pmDocument* sibling) const
{
    if (!pmDocument::CanMoveTo(newParent, sibling))
        return false;
    if (wxDynamicCast(GetParent(), pmProjectRootNode) && !wxDynamicCast(newParent, pmProjectRootNode))
        return false;
    bool topLevel = wbIsTopLevelElementDocument(this);
    const wbDialogDocument* target = wxDynamicCast(newParent, wbDialogDocument);
    if (target && topLevel)
        return false;
    if (target)
        return CanContainElement(target->m_element, m_element);
    // A top-level element may go into any folder of the project.
    return topLevel && wxDynamicCast(newParent, pmFolderDocument) != nullptr;
}

int wbDialogDocument::GetPasteOptions(pmDocument* toPaste) const
{
    const wbDialogDocument* pasted = wxDynamicCast(toPaste, wbDialogDocument);
    if (pasted && pasted->m_element && m_element && m_element->IsSizerElement() &&
        !m_element->HasTrait(wbTRAIT_SPACER))
        return pmPASTE_AS_CHILD;
    return pmPASTE_AS_CHILD | pmPASTE_BEFORE_OR_AFTER;
}

bool wbDialogDocument::CanContainElement(wbProxy* parentElement, wbProxy* childElement)
{
    if (!parentElement || !childElement)
        return false;
    wbProxy* original = parentElement;
    wbProxy* parent = parentElement->GetTargetProxy();
    wbProxy* child = childElement->GetTargetProxy();
    if (!parent || !child)
        return false;
    if (parent->HasTrait(wbTRAIT_STD_BUTTON_SIZER))
        return false;
    if (parent->HasProperty(wbPROP_AUI_MANAGER) && parent->GetPropertyBool(wbPROP_AUI_MANAGER) &&
        child->IsSizerElement())
        return false;
    if (parent->HasTrait(wbTRAIT_FRAME) && child->HasTrait(wbTRAIT_MENU_BAR))
    {
        for (wbProxy* c : parent->GetChildren())
            if (c->HasTrait(wbTRAIT_MENU_BAR))
                return false;
        return true;
    }
    if (parent->HasTrait(wbTRAIT_MENU_BAR))
        return child->HasTrait(wbTRAIT_MENU);
    if (parent->HasTrait(wbTRAIT_MENU))
    {
        if (child->HasTrait(wbTRAIT_MENU) && !child->HasTrait(wbTRAIT_SUBMENU))
            return false;
        return child->HasTrait(wbTRAIT_MENU_ITEM | wbTRAIT_SUBMENU);
    }
    if (parent->HasTrait(wbTRAIT_TOOL_BAR))
        return child->IsWindowElement() || child->HasTrait(wbTRAIT_TOOL);
    if (parent->HasTrait(wbTRAIT_SPLITTER))
        return child->IsWindowElement() && original->GetChildCount() <= 1;
    if (child->HasTrait(wbTRAIT_WIZARD_PAGE) && !parent->HasTrait(wbTRAIT_WIZARD))
        return false;
    if (parent->HasTrait(wbTRAIT_WIZARD) && !child->HasTrait(wbTRAIT_WIZARD_PAGE))
        return false;
    if (parent->HasTrait(wbTRAIT_BOOK | wbTRAIT_PROPERTY_SHEET))
        return child->IsWindowElement() && !child->HasTrait(wbTRAIT_SPACER);
    if (parent->HasTrait(wbTRAIT_SPACER))
        return false;
    // A window lays out its children through one sizer: a second sizer is
    // never put beside the first (it belongs inside it).
    if (child->IsSizerElement() && !child->HasTrait(wbTRAIT_SPACER) && !parent->IsSizerElement())
        for (wbProxy* other : parent->GetChildren())
            if (other != child && other->IsSizerElement() && !other->HasTrait(wbTRAIT_SPACER))
                return false;
    return parent->TakesNewChildren();
}

// --- templates ----------------------------------------------------------------

wbDialogTemplate::wbDialogTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                   const wxString& description, const wxString& typeName,
                                   const wxString& extension)
    : pmDocumentTemplate(documentClass, viewClass, description, typeName, extension, false)
{
}

bool wbDialogTemplate::IsValidParent(pmDocument* parent, pmDocument*, const wxString&, const wxString&,
                                     wxString& message)
{
    if (wbAsElementDocument(parent))
    {
        message = _("Sorry, a top-level element cannot be a child of another element.");
        return false;
    }
    return true;
}

wbDialogControlTemplate::wbDialogControlTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                                 const wxString& description, const wxString& typeName,
                                                 const wxString& extension)
    : pmDocumentTemplate(documentClass, viewClass, description, typeName, extension, false)
{
}

void wbRegisterDialogTemplates(pmProjectManager& manager)
{
    // The element editor's view class joins when the editor registers it.
    wxClassInfo* view = wxClassInfo::FindClass(wxT("wbDialogView"));
    manager.AddTemplate(new wbDialogTemplate(wxCLASSINFO(wbDialogDocument), view, wxT("Dialog"),
                                              wxT("dialog-document"), wxT("txt")));
    manager.AddTemplate(new wbDialogControlTemplate(wxCLASSINFO(wbDialogControlDocument), nullptr,
                                                     wxT("Control"), wxT("dialog-control-document"),
                                                     wxEmptyString));
}
