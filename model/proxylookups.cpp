// Small questions about an element tree that code generation, the element
// editor and the property editor ask: where the project is, which element
// has an identifier or class, what the handler and variable names are, and
// which image files the tree uses.
#include "model/proxy.h"

#include <wx/filename.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/keptcodeservice.h"
#include "model/propertynames.h"

pmProject* wbProxy::GetProject()
{
    wbProxy* root = this;
    while (root->GetParent())
        root = root->GetParent();
    if (!root->IsWindowElement())
        return nullptr;
    wbDialogDocument* document = GetElementDocument(root);
    return document ? document->GetProject() : nullptr;
}

const wbDialogModuleClientData* wbProxy::GetModuleClientData()
{
    wbProjectDesignSettings settings;
    return GetProjectSettings(settings) ? settings.m_data : nullptr;
}

// --- the element in the designer's editor ----------------------------------------

bool wbProxy::ShowInEditor()
{
    wbProxy* root = GetRootProxy(true);
    pmDocument* own = GetDocument();
    pmDocument* top = root ? root->GetDocument() : nullptr;
    if (!top && own)
        top = own->GetTopLevelDocument() ? own->GetTopLevelDocument() : own;
    if (!top)
        return false;
    return wbGetModelServices().OpenDocument(top, own && own != top ? own : nullptr);
}

void wbProxy::ReopenEditor()
{
    pmDocument* document = GetDocument();
    pmProject* project = document ? document->GetProject() : nullptr;
    pmProjectManager* manager = project ? project->GetProjectManager() : nullptr;
    if (!project || !project->GetRootDocument() || !manager)
        return;
    pmDocument* top = document->GetTopLevelDocument();
    if (!top)
        top = document;
    // The project's own view holds the place while the design's view is
    // closed and made again from the element tree.
    manager->OpenDocument(project->GetRootDocument());
    manager->CloseView(top, nullptr);
    manager->ShowDocumentAndSelect(top, true, top == document ? nullptr : document);
}

void wbProxy::SelectInEditor(int mode)
{
    ShowInEditor();
    // Mode 5: the class's files changed on disk, and the code tabs show
    // them as written.
    if (mode == 5 && GetDocument())
        wbGetModelServices().ShowWrittenCode(GetDocument());
}

wxString wbProxy::GetWhitespaceAfterReturnType()
{
    wbProjectDesignSettings settings;
    if (!GetProjectSettings(settings))
        return wxT(" ");
    wxString text = settings.m_whitespaceAfterReturnType;
    text.Replace(wxT("\\t"), wxT("\t"));
    text.Replace(wxT("\\n"), wxT("\n"));
    return text;
}

wbProxy* wbProxy::FindProxyByIdName(const wxString& name, wbProxy* start)
{
    wbProxy* from = start ? start : this;
    if (from->GetPropertyString(wbPROP_ID_NAME) == name)
        return from;
    for (wbProxy* child : from->GetChildren())
        if (wbProxy* found = FindProxyByIdName(name, child))
            return found;
    return nullptr;
}

bool wbProxy::FindEventHandlerEntry(const wxString& eventTypeName, wxString& function, wxString& action,
                                    wxString& parameter, wxString& rest)
{
    action = wxT("NONE");
    parameter.clear();
    wbDialogDocument* document = GetElementDocument(this);
    if (!document)
        return false;
    for (const wxString& entry : document->m_declarations.m_eventHandlers)
    {
        wxString type, handler, entryAction = wxT("NONE"), entryParameter, entryRest;
        if (!SplitEventHandlerSpec(entry, type, handler, entryAction, entryParameter, entryRest))
            continue;
        if (type != eventTypeName)
            continue;
        function = handler;
        action = entryAction;
        parameter = entryParameter;
        rest = entryRest;
        return true;
    }
    return false;
}

bool wbProxy::AssignMissingCodeVariables(int& counter, bool force)
{
    wxArrayString names;
    CollectCodeVariables(names);
    return AssignCodeVariableNames(counter, force, names) > 0;
}

wxString wbProxy::MakeHandlerName(const wxString& identifier, const wxString& prefix)
{
    if (identifier.empty())
        return wxT("OnXXX");
    return prefix + IdentifierToNamePart(identifier);
}

void wbProxy::CollectImageFiles(wxArrayString& files, int flags, bool xpmOnly, int depth)
{
    if (depth > 0 && HasOwnClass())
        return;
    wxArrayString values;
    GetImagePropertyNames(values, flags);
    // Pictures an XRC import kept in tags the element does not model
    // (bitmaps, 0x1).
    if (flags & 0x1)
        wbKeptCode().AddPictureFiles(this, values);
    for (const wxString& value : values)
    {
        if (value.empty())
            continue;
        wxString artId, artClient;
        if (ParseArtProviderSpec(value, artId, artClient))
        {
            if ((flags & 0x10) && files.Index(value, true) == wxNOT_FOUND)
                files.Add(value);
            continue;
        }
        if (xpmOnly && GetBitmapTypeFromExtension(value) != wxBITMAP_TYPE_XPM)
            continue;
        // A path stored whole (as projects kept a linked image picked from
        // the list) names its file as it stands.
        wxString path = value;
        if (!IsAbsolutePathText(value))
        {
            wbDialogDocument* document = GetElementDocument(GetContextProxy());
            pmProject* project = document ? document->GetProject() : nullptr;
            if (!project)
                continue;
            path = project->GetDataFolder() + wxT("/") + value;
        }
        if (files.Index(path, true) == wxNOT_FOUND)
            files.Add(path);
    }
    for (wbProxy* child : m_children)
        if (!child->HasSeparateFiles())
            child->CollectImageFiles(files, flags, xpmOnly, depth == -1 ? -1 : depth + 1);
}

wxString MakeStringsVariableName(const wxString& name)
{
    wxString result = name + wbPROP_STRINGS;
    for (const wxChar* c : {wxT("["), wxT("]"), wxT("("), wxT(")"), wxT(","), wxT("."), wxT("-")})
        result.Replace(c, wxEmptyString);
    return result;
}

namespace
{
// The first element of the project's element documents, depth first, whose
// "Class" is the name.
wbProxy* FindClassInDocuments(pmDocument* document, const wxString& className)
{
    if (!document)
        return nullptr;
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
        if (wbProxy* element = elementDocument->GetElement())
            if (wbProxy* found = element->FindProxyByClass(className))
                return found;
    for (pmDocument* child : document->GetChildren())
        if (wbProxy* found = FindClassInDocuments(child, className))
            return found;
    return nullptr;
}

// The variables of a class's document; with dataOnly, only its data-class
// members. A data-class member is reached through the data source.
void AddVariables(wbDialogDocument* document, const wxString& source, bool dataOnly, wxArrayString& choices)
{
    for (const wxString& entry : document->m_declarations.m_variables)
    {
        wxString name, defaultValue, type, root, comment;
        int access = 0;
        bool dataClass = false;
        ParseMemberVariableSpec(entry, name, defaultValue, type, root, access, dataClass, comment);
        if (name.empty() || (dataOnly && !dataClass))
            continue;
        // Without a data source the member is named alone: ".name" would
        // not compile.
        choices.Add(dataClass && !source.empty() ? source + wxT(".") + name : name);
    }
}
}  // namespace

void wbProxy::CollectVariableChoices(wxArrayString& choices)
{
    wbProxy* owner = this;
    while (owner && !owner->HasOwnClass())
        owner = owner->GetParent();
    wbDialogDocument* document = owner ? GetElementDocument(owner) : nullptr;
    pmProject* project = owner ? owner->GetProject() : nullptr;
    if (!document || !project)
        return;
    const wxString source = owner->GetPropertyString(wxT("Data source"));
    AddVariables(document, source, false, choices);

    const wxString manager = owner->GetPropertyString(wxT("Data class manager window"));
    if (manager.empty() || manager == owner->GetPropertyString(wbPROP_CLASS) || manager == wxT("<None>"))
        return;
    wbProxy* keeper = FindClassInDocuments(project->GetRootDocument(), manager);
    if (wbDialogDocument* keeperDocument = keeper ? GetElementDocument(keeper) : nullptr)
        AddVariables(keeperDocument, source, true, choices);
}
