// The identifier pass of an element tree: unique identifier names, values
// and class names after an insertion, a paste or a renumbering, the name
// derived from a member variable, and the renames that follow a new
// identifier into the handler records and the user's code.
#include "model/proxy.h"

#include <algorithm>
#include <functional>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "model/eventhandlers.h"
#include "model/identifiercounts.h"
#include "model/identifiernaming.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

namespace
{

void CountTree(wbProxy* element, wbIdentifierCounts& counts)
{
    if (element->HasProperty(wbPROP_ID_NAME))
    {
        wxString name = element->GetPropertyString(wbPROP_ID_NAME);
        if (!name.empty())
            counts.CountName(name);
    }
    if (element->HasProperty(wbPROP_ID_VALUE))
        counts.CountValue(element->GetPropertyLong(wbPROP_ID_VALUE));
    for (wbProxy* child : element->GetChildren())
        CountTree(child, counts);
}

// The values of another design: taken for this one too, since the
// analyser finds a number shared by two names anywhere in the project.
void CountValuesElsewhere(wbProxy* element, wbIdentifierCounts& counts)
{
    if (element->HasProperty(wbPROP_ID_VALUE))
    {
        const wxString name = element->HasProperty(wbPROP_ID_NAME) ? element->GetPropertyString(wbPROP_ID_NAME)
                                                                   : wxString();
        counts.CountValueElsewhere(element->GetPropertyLong(wbPROP_ID_VALUE), name);
    }
    for (wbProxy* child : element->GetChildren())
        CountValuesElsewhere(child, counts);
}

// Whether another counted element carries the element's value under
// another name.
bool SharesValueWithAnotherName(wbProxy* element, const wbIdentifierCounts& counts)
{
    const long value = element->GetPropertyLong(wbPROP_ID_VALUE);
    return value != -1 && counts.IsValueTaken(value, value) &&
           counts.GetValueElsewhere(element->GetPropertyString(wbPROP_ID_NAME), value) != value;
}

// The identifier settings of the document of the tree's root.
wbDocumentIdSettings RootIdSettings(wbProxy* root)
{
    wbDocumentIdSettings settings;
    if (root && root->GetDocument())
        wbGetModelServices().GetDocumentIdSettings(root->GetDocument(), settings);
    return settings;
}

wbIdentifierAffixes Affixes(const wbDocumentIdSettings& settings)
{
    wbIdentifierAffixes affixes;
    affixes.m_usePrefix = settings.m_usePrefix;
    affixes.m_prefix = settings.m_prefix;
    affixes.m_useSuffix = settings.m_useSuffix;
    affixes.m_suffix = settings.m_suffix;
    return affixes;
}

// Whether an element of the tree other than the one left out declares the
// member variable (as its own or as its sizer's).
bool DeclaresMember(wbProxy* element, const wxString& member, wbProxy* leftOut)
{
    if (element != leftOut)
        for (const wxChar* name : {wbPROP_MEMBER_VARIABLE_NAME, wbPROP_SIZER_MEMBER_VARIABLE_NAME})
            if (element->HasProperty(name) && element->GetPropertyString(name) == member)
                return true;
    for (wbProxy* child : element->GetChildren())
        if (DeclaresMember(child, member, leftOut))
            return true;
    return false;
}

// A pasted or inserted copy keeps its member variables only where no other
// element of the design declares them: a class that declares one member
// twice does not compile. The copy's name gets the first free number
// ("m_auto" becomes "m_auto1", "m_auto1" becomes "m_auto2").
bool MakeMemberNamesUnique(wbProxy* element, wbProxy* root)
{
    bool renamed = false;
    for (const wxChar* name : {wbPROP_MEMBER_VARIABLE_NAME, wbPROP_SIZER_MEMBER_VARIABLE_NAME})
    {
        const wxString member = element->HasProperty(name) ? element->GetPropertyString(name) : wxString();
        if (member.empty() || !DeclaresMember(root, member, element))
            continue;
        wxString stem = member;
        while (!stem.empty() && stem.Last() >= wxT('0') && stem.Last() <= wxT('9'))
            stem.RemoveLast();
        long number = 0;
        member.Mid(stem.length()).ToLong(&number);
        wxString candidate;
        do
            candidate = stem + wxString::Format(wxT("%ld"), ++number);
        while (DeclaresMember(root, candidate, nullptr));
        element->GetProperties().SetPropertyString(name, candidate);
        renamed = true;
    }
    return renamed;
}

wbProxy* FindByClass(wbProxy* element, const wxString& className)
{
    if (element->GetPropertyString(wbPROP_CLASS) == className)
        return element;
    for (wbProxy* child : element->GetChildren())
        if (wbProxy* found = FindByClass(child, className))
            return found;
    return nullptr;
}

// Adds a pending change of the user's code, or merges it with one that
// renames the same name of the same class.
void RecordChange(wbProxy* element, const wxChar* kind, const wxString& className, const wxString& oldName,
                  const wxString& newName)
{
    wbProxy* owner = element->HasOwnClass() ? element : element->GetParentContainer(true);
    if (!owner)
        owner = element;
    wxString cls = className;
    wbProxy* target = owner;
    if (cls.empty())
        cls = owner->GetPropertyString(wbPROP_CLASS);
    else if (wbProxy* found = element->GetRootProxy(false)->FindProxyByClass(cls))
        target = found;
    wbProxy* root = element->GetRootProxy(false);
    pmDocument* document = root ? root->GetDocument() : nullptr;
    std::vector<wbCodeChange*>* changes =
        document ? wbGetModelServices().GetPendingCodeChanges(document) : nullptr;
    if (!changes)
        return;
    for (wbCodeChange* change : *changes)
    {
        if (change->m_property.GetName() == kind && VariantToString(change->m_previousValue) == oldName &&
            change->m_className == cls)
        {
            change->m_property.SetValue(newName);
            return;
        }
    }
    wbProperty property(wxString(kind), newName);
    changes->push_back(new wbCodeChange(target, property, wxVariant(oldName), cls));
}
}  // namespace

wbIdentifierCounts& wbGetIdentifierPassCounts()
{
    static wbIdentifierCounts counts;
    return counts;
}

void wbCollectIdentifiers(wbProxy* element, bool wholeProject, bool valuesOfWholeProject)
{
    wbIdentifierCounts& counts = wbGetIdentifierPassCounts();
    counts.Clear();
    std::vector<wbProxy*> roots;
    wbGetModelServices().CollectDocumentRoots(element, wholeProject, roots);
    for (wbProxy* root : roots)
        if (root)
            CountTree(root, counts);
    if (wholeProject || !valuesOfWholeProject)
        return;
    std::vector<wbProxy*> all;
    wbGetModelServices().CollectDocumentRoots(element, true, all);
    for (wbProxy* root : all)
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
            CountValuesElsewhere(root, counts);
}

wbProxy* wbProxy::FindProxyByClass(const wxString& className)
{
    return FindByClass(this, className);
}

wbProxy* wbProxy::FindProxyByIdValue(long value, wbProxy* exclude)
{
    if (this != exclude && HasProperty(wbPROP_ID_VALUE) && GetPropertyLong(wbPROP_ID_VALUE) == value)
        return this;
    for (wbProxy* child : m_children)
        if (wbProxy* found = child->FindProxyByIdValue(value, exclude))
            return found;
    return nullptr;
}

void wbProxy::AllocateIdValues(int flags)
{
    wbProxy* root = GetRootProxy(true);
    if (!root)
        return;
    if (flags & wbID_RESET_VALUES)
        root->ResetIdValues();
    // Names are unique within the design (or the project, when asked),
    // values always within the project: that is what the analyser checks.
    wbCollectIdentifiers(this, (flags & wbID_WHOLE_PROJECT) != 0, (flags & wbID_ASSIGN_VALUES) != 0);
    AssignIdentifiers(root, flags);
    wbGetIdentifierPassCounts().Clear();
}

void wbProxy::AssignIdentifiers(wbProxy* root, int flags)
{
    wbIdentifierCounts& counts = wbGetIdentifierPassCounts();
    const wxString oldName = GetPropertyString(wbPROP_ID_NAME);
    bool skipped = (flags & wbID_ONLY_DUPLICATES) && IsWindowElement() && counts.GetNameCount(oldName) <= 1;

    if (!skipped && (flags & wbID_UNIQUE_CLASS) && HasOwnClass() && !GetPropertyString(wbPROP_CLASS).empty())
        SetUniqueClassName(GetPropertyString(wbPROP_CLASS));

    // Pane names (wbID_AUI_NAMES) are given by the window element itself
    // when it joins a parent that manages panes.

    const wbDocumentIdSettings idSettings = RootIdSettings(root);
    wxString newName = oldName;
    if (HasProperty(wbPROP_ID_NAME) && (flags & wbID_UNIQUE_NAMES) && !IsGlobalId(oldName))
    {
        wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
        if (!member.empty() &&
            wbGetModelServices().GetConfigBool(wxT("CodeGeneration/UseMemberVariableForIdName"), false))
        {
            UpdateIdNameFromMemberName(member);
            newName = GetPropertyString(wbPROP_ID_NAME);
            counts.CountName(newName);
        }
        else if (!skipped && ((flags & wbID_ALWAYS_DERIVE) || counts.IsNameTaken(oldName, oldName)))
        {
            newName = wbIdentifierNaming::DeriveIdName(GetPropertyString(wbPROP_CLASS), GetBaseClassName(),
                                                       Affixes(idSettings), oldName, counts);
            if (newName != oldName)
            {
                GetProperties().SetPropertyString(wbPROP_ID_NAME, newName);
                // A copy of an imported object is not the file's object: it
                // takes its resource name from its new identifier.
                if (HasProperty(wbPROP_KEPT_XRC_NAME))
                    GetProperties().SetPropertyString(wbPROP_KEPT_XRC_NAME, wxString());
                counts.CountName(newName);
                UpdateDocumentName();
            }
        }
    }

    if ((flags & wbID_UNIQUE_NAMES) && (flags & wbID_ONLY_DUPLICATES) && root && root != this &&
        MakeMemberNamesUnique(this, root))
        UpdateDocumentName();

    // An element left alone for its unique name still gives up a number
    // that another name holds in the project (a new design starts from the
    // same number as the first): the analyser would report the two.
    const bool valueTaken = skipped && (flags & wbID_ASSIGN_VALUES) && HasProperty(wbPROP_ID_VALUE) &&
                            !IsGlobalId(oldName) && SharesValueWithAnotherName(this, counts);
    if ((!skipped || valueTaken) && (flags & wbID_ASSIGN_VALUES) && HasProperty(wbPROP_ID_VALUE))
    {
        const wxString name = GetPropertyString(wbPROP_ID_NAME);
        const long current = GetPropertyLong(wbPROP_ID_VALUE);
        long value = current;
        if (IsGlobalId(name))
            value = GetGlobalIdValue(name);
        else if ((value = counts.GetValueElsewhere(name, current)) == -1)
            value = wbIdentifierNaming::AllocateIdValue(idSettings.m_baseId, current, counts);
        if (value != current)
        {
            GetProperties().SetPropertyLong(wbPROP_ID_VALUE, value);
            counts.CountValue(value);
        }
    }

    if (!skipped && newName != oldName && (flags & wbID_RENAME_HANDLERS) && GetDocument())
        RenameDefaultHandlerNames(oldName, newName, !(flags & wbID_NO_PENDING_CHANGES));

    if (!skipped && (flags & wbID_CLEAR_FILENAMES) && IsWindowElement())
    {
        for (const wxChar* name :
             {wbPROP_IMPLEMENTATION_FILENAME, wbPROP_HEADER_FILENAME, wbPROP_XRC_FILENAME})
            if (HasProperty(name))
                GetProperties().SetPropertyString(name, wxEmptyString);
        if (GetPropertyBool(wbPROP_SEPARATE_FILES))
            GetProperties().SetPropertyBool(wbPROP_SEPARATE_FILES, false);
    }

    if (flags & wbID_RECURSE)
        for (wbProxy* child : m_children)
            child->AssignIdentifiers(root, flags);
}

void wbProxy::UpdateIdValue()
{
    const wxString name = GetPropertyString(wbPROP_ID_NAME);
    if (GetGlobalIdValue(name) != -1)
        GetProperties().SetPropertyLong(wbPROP_ID_VALUE, GetGlobalIdValue(name));
    else
        AllocateIdValues(wbID_ASSIGN_VALUES | wbID_WHOLE_PROJECT);
}

void wbProxy::SetUniqueClassName(const wxString& className)
{
    GetProperties().SetPropertyString(wbPROP_CLASS, wxEmptyString);
    std::vector<wbProxy*> roots;
    wbGetModelServices().CollectDocumentRoots(this, true, roots);
    auto isTaken = [&](const wxString& candidate) {
        for (wbProxy* root : roots)
            if (root && root->FindProxyByClass(candidate))
                return true;
        return false;
    };
    GetProperties().SetPropertyString(wbPROP_CLASS, wbIdentifierNaming::MakeUniqueClassName(className, isTaken));
}

void wbProxy::UpdateIdNameFromMemberName(const wxString& memberName)
{
    const wxString current = GetPropertyString(wbPROP_ID_NAME);
    if (GetGlobalIdValue(current) != -1 && current != wxT("wxID_ANY"))
        return;
    wbProxy* root = GetRootProxy(true);
    if (!root)
        return;
    wxString member = memberName.empty() ? GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME) : memberName;
    wxString name = wbIdentifierNaming::IdNameFromMemberName(member, Affixes(RootIdSettings(root)));
    if (name == current)
        return;
    GetProperties().SetPropertyString(wbPROP_ID_NAME, name);
    RenameDefaultHandlerNames(current, name, true);
    UpdateDocumentName();
}

bool wbProxy::RenameDefaultHandlerNames(const wxString& oldIdName, const wxString& newIdName, bool record)
{
    pmDocument* document = GetDocument();
    wxArrayString records;
    if (!document || !wbGetModelServices().GetHandlerRecords(document, records))
        return false;
    wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(this);
    bool changed = false;
    for (wxString& entry : records)
    {
        wxString type, function, action, parameter, cls;
        if (!SplitEventHandlerSpec(entry, type, function, action, parameter, cls))
            continue;
        wbEventHandlerInfo* info = infos ? infos->FindByEventName(type) : nullptr;
        if (!info)
            continue;
        const wxString oldDefault = wbIdentifierNaming::DefaultHandlerName(info->m_handlerNameTemplate, oldIdName);
        if (function != oldDefault)
            continue;
        const wxString newDefault = wbIdentifierNaming::DefaultHandlerName(info->m_handlerNameTemplate, newIdName);
        entry = JoinEventHandlerSpec(type, newDefault, action, parameter, cls);
        changed = true;
        if (record)
            RecordFunctionNameChange(cls, oldDefault, newDefault);
    }
    if (changed)
    {
        wbGetModelServices().SetHandlerRecords(document, records);
        wbGetModelServices().RefreshHandlerEditor(document);
    }
    return changed;
}

void wbProxy::RecordFunctionNameChange(const wxString& className, const wxString& oldName,
                                       const wxString& newName)
{
    RecordChange(this, wxT("FunctionName"), className, oldName, newName);
}

void wbProxy::RecordIdNameChange(const wxString& className, const wxString& oldName, const wxString& newName)
{
    RecordChange(this, wxT("IdName"), className, oldName, newName);
}
