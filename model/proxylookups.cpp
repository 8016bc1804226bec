// Small questions about an element tree that code generation, the element
// editor and the property editor ask: where the project is, which element
// has an identifier or class, what the handler and variable names are, and
// which image files the tree uses.
#include "model/proxy.h"

#include <wx/filename.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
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
    for (const wxString& entry : document->GetEventHandlers())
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
    return prefix + IdentifierToClassName(identifier);
}

void wbProxy::CollectImageFiles(wxArrayString& files, int flags, bool xpmOnly, int depth)
{
    if (depth > 0 && HasOwnClass())
        return;
    wxArrayString values;
    GetImagePropertyNames(values, flags);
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
        if (IsAbsolutePathText(value))
            continue;
        wbDialogDocument* document = GetElementDocument(GetContextProxy());
        pmProject* project = document ? document->GetProject() : nullptr;
        if (!project)
            continue;
        wxString path = project->GetDataFolder() + wxT("/") + value;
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
