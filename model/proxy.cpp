/*
 * Implements what the elements of a design have in common: a tree of parents and children, a
 * property list for each element, and default versions of the operations that particular kinds
 * override. Properties are defined by DefineProperties or copied from a set defined earlier for a
 * like element, and are then read by name. The root of the tree decides on dialog units, so an
 * element not yet added passes its future parent or a root hint. Document and project work goes
 * through wbGetModelServices. Live windows are made from the parent down and destroyed from the
 * children up.
 */
#include "model/proxy.h"

#include <wx/app.h>
#include <wx/window.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/codevalues.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/readvalues.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbProxy, wxObject);

namespace
{
bool ContainsName(const wxArrayString& names, const wxString& name)
{
    return names.Index(name, true) != wxNOT_FOUND;
}

// The root reached by walking up from an element.
wbProxy* WalkToRoot(wbProxy* element)
{
    wbProxy* p = element;
    while (p && p->GetParent())
        p = p->GetParent();
    return p;
}
}  // namespace

// --- construction ----------------------------------------------------------

wbProxy::wbProxy() = default;

wbProxy::wbProxy(const wbProxy& other) : wxObject()
{
    CopyFrom(other);
}

void wbProxy::CopyFrom(const wbProxy& other)
{
    // Children, parent and m_codeVariable are not taken over, so a copy begins outside any tree;
    // CloneTree adds the children. The document pointer is shared with the source, which
    // UpdateDocumentName has to allow for.
    m_properties.Clear();
    m_properties.Copy(other.GetConstProperties());
    m_name = other.m_name;
    m_savedGridX = other.m_savedGridX;
    m_savedGridY = other.m_savedGridY;
    m_savedSpanX = other.m_savedSpanX;
    m_savedSpanY = other.m_savedSpanY;
    m_document = other.m_document;
}

wbProxy::~wbProxy()
{
    // Both calls drop what is noted elsewhere about this element, as a later element could be
    // given the same address. Children are not deleted here; DeleteRecursively does that.
    wbForgetReadValueNotes(this);
    wbGetModelServices().ForgetIntegrityFindings(this);
}

// --- tree ------------------------------------------------------------------

bool wbProxy::IsKindOfClass(const wxString& className) const
{
    // Looks the name up among the classes registered with the toolkit, so base classes count and
    // an unknown name gives false. IsExactlyClass compares the names alone and accepts no derived
    // class.
    wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && GetClassInfo()->IsKindOf(info);
}

bool wbProxy::IsExactlyClass(const wxString& className) const
{
    return wxString(GetClassInfo()->GetClassName()) == className;
}

bool wbProxy::IsWindowElement() const
{
    return HasTrait(wbTRAIT_WINDOW);
}

bool wbProxy::IsSizerElement() const
{
    return HasTrait(wbTRAIT_SIZER);
}

std::uint64_t wbProxy::GetKindTraits() const
{
    return 0;
}

int wbProxy::GetChildIndex(const wbProxy* child) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i] == child)
            return int(i);
    return -1;
}

bool wbProxy::AddChild(wbProxy* child, wbProxy* insertBefore)
{
    if (!child)
        return false;
    // The parent is set before the list and the hook see the child. A child that still hangs under
    // another element must be removed there first, as nothing here takes it out of the old list.
    child->m_parent = this;
    if (insertBefore)
    {
        auto it = std::find(m_children.begin(), m_children.end(), insertBefore);
        // An anchor that is no child of ours puts the new child first.
        if (it == m_children.end())
            it = m_children.begin();
        m_children.insert(it, child);
    }
    else
    {
        m_children.push_back(child);
    }
    // A custom control can stand for another element, its target. That one gets the same parent,
    // so that walking up from it reaches the same root; RemoveChild undoes this.
    wbProxy* inner = child->GetTargetProxy();
    if (inner && inner != child && child->HasTrait(wbTRAIT_CUSTOM_CONTROL))
        inner->m_parent = this;
    return OnChildAdded(child);
}

void wbProxy::RemoveChild(wbProxy* child)
{
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it == m_children.end())
        return;
    m_children.erase(it);
    // The link is cut before OnChildRemoved is called, so the hook gets a child that no longer
    // knows its parent. The child is not deleted here and is the caller's to add elsewhere or
    // delete.
    child->m_parent = nullptr;
    wbProxy* inner = child->GetTargetProxy();
    if (inner && inner != child && child->HasTrait(wbTRAIT_CUSTOM_CONTROL))
        inner->m_parent = nullptr;
    OnChildRemoved(child, false);
}

void wbProxy::DeleteRecursively(bool destroyLive)
{
    // The list is emptied into a local copy and each child put back alone while it is deleted, so
    // whatever changes m_children meanwhile cannot upset the loop. With children A and B the list
    // holds A, then nothing, then B, then nothing. The element must come from new, and no pointer
    // to it may be used afterwards.
    Children children;
    children.swap(m_children);
    for (wbProxy* child : children)
    {
        // The child must still find its parent while it detaches.
        m_children.push_back(child);
        child->DeleteRecursively(destroyLive);
        auto it = std::find(m_children.begin(), m_children.end(), child);
        if (it != m_children.end())
            m_children.erase(it);
    }
    m_children.clear();
    Detach(destroyLive);
    delete this;
}

void wbProxy::ClearDocumentRecursive()
{
    m_document = nullptr;
    for (wbProxy* child : m_children)
        child->ClearDocumentRecursive();
}

wbProxy* wbProxy::CloneTree() const
{
    wbProxy* copy = Clone();
    if (!copy)
        return nullptr;
    for (wbProxy* child : m_children)
    {
        wbProxy* childCopy = child->CloneTree();
        if (!childCopy)
        {
            // One child that cannot be copied makes the whole copy fail; the part built so far is
            // deleted, so the caller gets a full tree or null.
            copy->DeleteRecursively(false);
            return nullptr;
        }
        copy->AddChild(childCopy);
    }
    return copy;
}

// --- defaults of the virtual operations ------------------------------------

bool wbProxy::InitialiseElement(wbProxy* parent)
{
    DefineProperties(parent);
    return true;
}

namespace
{
// What the definitions of an element's properties can depend on besides
// its class: the classes of its parents, its own class name, whether its
// tree measures in dialog units and with which font, and the default
// spacings of the settings.
struct DefinitionKey
{
    const wxClassInfo* element = nullptr;
    // This is the parent passed to InitialiseProperties, while treeParent is the one the element
    // already hangs under; for an element not yet added the second is null.
    const wxClassInfo* parent = nullptr;
    const wxClassInfo* treeParent = nullptr;
    wxString name;
    bool dialogUnits = false;
    wxSize toDialog;
    wxSize toPixels;
    int borderSpacing = 0;
    int spacerSpacing = 0;

    // Each field has to stand in both lists at the same place. One left out would make two
    // different contexts equal, and the second would receive the first one's definitions.
    bool operator<(const DefinitionKey& other) const
    {
        return std::tie(element, parent, treeParent, name, dialogUnits, toDialog.x, toDialog.y, toPixels.x,
                        toPixels.y, borderSpacing, spacerSpacing) <
               std::tie(other.element, other.parent, other.treeParent, other.name, other.dialogUnits,
                        other.toDialog.x, other.toDialog.y, other.toPixels.x, other.toPixels.y,
                        other.borderSpacing, other.spacerSpacing);
    }
};

// The first element's properties for each key. Never freed: the sets are
// few and their definitions are shared for the whole run anyway.
std::map<DefinitionKey, wbProperties>& DefinitionCache()
{
    static auto* cache = new std::map<DefinitionKey, wbProperties>;
    return *cache;
}

int DefaultSpacing(int kind);
wxWindow* DialogUnitWindow(wbProxy* root);
}  // namespace

// Defining properties is replaced by copying when an element of the same key was set up before.
// The key has to cover whatever DefineProperties reads: a new dependency that is not added to it
// would hand the first element's defaults to elements in other circumstances.
void wbProxy::InitialiseProperties(wbProxy* parent)
{
    // An element that has properties already defines them again in place.
    if (GetProperties().GetCount() != 0)
    {
        DefineProperties(parent);
        return;
    }
    DefinitionKey key;
    key.element = GetClassInfo();
    key.parent = parent ? parent->GetClassInfo() : nullptr;
    key.treeParent = m_parent ? m_parent->GetClassInfo() : nullptr;
    key.name = m_name;
    wbProxy* root = parent ? WalkToRoot(parent) : WalkToRoot(this);
    key.dialogUnits = UsesDialogUnits(root);
    if (key.dialogUnits)
    {
        // A large size tells fonts apart that small ones would not.
        const wxSize probe(100000, 100000);
        wxWindow* window = DialogUnitWindow(WalkToRoot(root));
        // Without a window the probe stands for itself, which matches ConvertDialogUnitsSize: it
        // too leaves sizes alone when there is nothing to measure with.
        key.toDialog = window ? window->ConvertPixelsToDialog(probe) : probe;
        key.toPixels = window ? window->ConvertDialogToPixels(probe) : probe;
    }
    key.borderSpacing = DefaultSpacing(wbSPACING_BORDER);
    key.spacerSpacing = DefaultSpacing(wbSPACING_SPACER);

    auto& cache = DefinitionCache();
    auto found = cache.find(key);
    if (found != cache.end())
    {
        GetProperties().Copy(found->second);
        return;
    }
    // On a miss the set is stored straight after it is defined, before any value is edited; later
    // elements therefore start from defaults and not from this element's values.
    DefineProperties(parent);
    wbProperties& first = cache[key];
    first.Copy(GetProperties());
    first.BuildIndex();
}

void wbProxy::ForgetSharedDefinitions()
{
    // From here on the next element of each key defines its properties afresh, which is needed
    // when something the key does not hold has changed what the definitions say.
    DefinitionCache().clear();
}
void wbProxy::OnDocumentAttached() {}

wbProperty* wbProxy::AddProperty(const wxString& helpText, const wxVariant& value,
                                 const wxString& editorKind, const wxString& styleGroup,
                                 const wxString& exclusiveGroup, int styleBit)
{
    // A name already present yields null and leaves the old property as it is, so a caller that
    // goes on to use the result has to test it.
    if (GetProperties().FindProperty(value.GetName()))
        return nullptr;
    auto* property = new wbProperty(helpText, value, editorKind, styleGroup, exclusiveGroup, styleBit);
    return GetProperties().AddProperty(property);
}

void wbProxy::DefineProperties(wbProxy*) {}
bool wbProxy::OnChildAdded(wbProxy*) { return true; }
void wbProxy::OnChildRemoved(wbProxy*, bool) {}
bool wbProxy::RemoveLiveChild(wbProxy*) { return false; }
void wbProxy::MakeChildVisible(wbProxy*) {}
bool wbProxy::OnChildRecreated(wbProxy*) { return true; }
bool wbProxy::CreateLiveWindow(bool) { return false; }
bool wbProxy::DestroyLiveWindow() { return false; }
bool wbProxy::ClearLiveWindow() { return false; }
bool wbProxy::DrawOutline(wxDC&, wxWindow*) { return false; }

void wbProxy::ApplyPropertiesExcept(bool interactive, const wxArrayString& names)
{
    // Handlers may delete or add properties while they run: walk a snapshot
    // of the names and look each one up again.
    wxArrayString all;
    for (size_t i = 0; i < GetProperties().GetCount(); ++i)
        all.Add(GetProperties().GetNth(i)->GetName());
    for (const wxString& name : all)
    {
        if (ContainsName(names, name))
            continue;
        wbProperty* property = GetProperties().FindProperty(name);
        if (!property)
            continue;
        // Nothing has changed here: the previous value is the present one, and the handler is
        // called to carry it over to whatever depends on it.
        wxVariant previous = property->GetVariant();
        OnPropertyChanged(property, previous, interactive);
    }
}

void wbProxy::ApplyAllProperties(bool interactive)
{
    ApplyPropertiesExcept(interactive, wxArrayString());
}

void wbProxy::SubmitPropertyChange(const wbProperties& properties, const wxString& commandName)
{
    // Without a document there is nothing to submit the change to, and it is dropped silently; a
    // refusal by the services is reported instead.
    if (!GetDocument())
        return;
    if (!wbGetModelServices().SubmitPropertyChange(this, properties, commandName))
    {
        wxLogError(_("The document for this element is in an inconsistent state.\nPlease check that "
                     "your hierarchy is valid (no nested top-level elements,\nsuch as a dialog under "
                     "an application object)."));
    }
}

void wbProxy::RefreshDesignSurface()
{
    // The whole surface is laid out again: a longer label, a border or a
    // stretch factor moves and sizes the element's neighbours too.
    pmDocument* document = GetDocument();
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
        elementDocument->RelayoutDesignSurface();
    else if (document)
        wbGetModelServices().RelayoutDesignSurface(document);
}

void wbProxy::LayoutLiveTree()
{
    // The recursion runs through RelayoutLiveWindow, whose default calls LayoutLiveTree again, so
    // a kind can override it and lay out its own subtree differently. Elements that are not
    // windows are passed through.
    if (IsWindowElement())
        LayoutLiveWindow();
    for (wbProxy* child : m_children)
        child->RelayoutLiveWindow();
}

bool wbProxy::RunPreview(bool, bool) { return false; }

namespace
{
void MarkDocumentModifiedOnce(pmDocument* document)
{
    // A document already marked is skipped, so one reached by several of the paths below is
    // reported once.
    if (document && !document->IsModified())
        wbGetModelServices().MarkDocumentModified(document);
}

// The documents whose files the element's change regenerates: the
// top-level document, that of the nearest element with files of its own,
// and the project; and the element's own document, which saves its data.
void MarkOwnDocumentsModified(wbProxy* element)
{
    pmDocument* document = element->GetDocument();
    if (!document)
        return;
    MarkDocumentModifiedOnce(document);
    MarkDocumentModifiedOnce(document->GetTopLevelDocument());
    // The walk begins at the element itself and ends at the first with files of its own; this loop
    // does not touch owners further up.
    for (wbProxy* p = element; p; p = p->GetParent())
    {
        if (p->HasSeparateFiles())
        {
            MarkDocumentModifiedOnce(p->GetDocument());
            break;
        }
    }
    if (pmProject* project = document->GetProject())
        project->SetModified(true);
}
}  // namespace

void wbProxy::MarkModified()
{
    MarkOwnDocumentsModified(this);
    // Classes that take events from this element write event tables that
    // depend on it.
    std::vector<wbProxy*> roots;
    wbGetModelServices().CollectDocumentRoots(this, true, roots);
    std::vector<wbProxy*> clients;
    // A null root must be skipped, as a null start makes CollectEventSourceClients begin at this
    // element. The list may name a client twice, which does no harm because documents already
    // marked are passed over.
    for (wbProxy* root : roots)
        if (root)
            CollectEventSourceClients(this, root, clients);
    for (wbProxy* client : clients)
        if (client != this)
            MarkOwnDocumentsModified(client);
}

bool wbProxy::CanAlignChildren(int) { return false; }

bool wbProxy::IsPropertyEditable(wbProperty* property)
{
    if (!property)
        return false;
    // The names tested below have a condition; other properties can be edited. Alignment is up to
    // the parent sizer: AlignV asks it about the vertical direction, and outside a sizer neither
    // can be changed.
    const wxString name = property->GetName();
    if (name == wxT("AlignH") || name == wxT("AlignV"))
    {
        if (!m_parent || !m_parent->IsSizerElement())
            return false;
        return m_parent->CanAlignChildren(name == wxT("AlignV") ? wbALIGN_VERTICALLY
                                                                : wbALIGN_HORIZONTALLY);
    }
    if (name == wbPROP_ID_VALUE)
    {
        // A global identifier brings its own value, which cannot be edited here; the property
        // opens up only while that value is unknown (-1).
        wxString idName = GetPropertyString(wbPROP_ID_NAME);
        return !IsGlobalId(idName) || GetGlobalIdValue(idName) == -1;
    }
    if (name == wbPROP_ID_NAME)
    {
        pmDocument* document = GetDocument();
        return !(document && wbGetModelServices().IsDocumentLocked(document));
    }
    if (name == wbPROP_DATA_CLASS_NAME || name == wxT("Data class implementation filename") ||
        name == wxT("Data class header filename") || name == wxT("Data class manager window") ||
        name == wxT("Data source"))
        return HasOwnClass();
    return true;
}

wxString wbProxy::GenerateCreationCode(int) { return wxString(); }
wxString wbProxy::GeneratePostCreationCode(int) { return wxString(); }

wxString wbProxy::GenerateXRCLoadingCode(int) { return wxString(); }
bool wbProxy::GeneratesChildCode() { return false; }
wxString wbProxy::GenerateAttachedWindowCode(const wxString&) { return wxString(); }
wxString wbProxy::GenerateMemberFunctionDefinitions(bool, wbSourceFile*) { return wxString(); }
wxString wbProxy::GenerateMemberFunctionDeclarations(int) { return wxString(); }
wxString wbProxy::GenerateConstructorDeclarations(bool, int) { return wxString(); }
wxString wbProxy::GenerateDestructor(int) { return wxString(); }
void wbProxy::GenerateCreateBody(wxString&, int) {}
void wbProxy::GenerateDestructorBody(wxString&, int) {}
bool wbProxy::HasVirtualCallbacks() { return false; }
wxString wbProxy::GenerateVirtualCallbackDeclarations(int) { return wxString(); }
wxString wbProxy::GenerateVirtualCallbackDefinitions(const wxString&, int) { return wxString(); }

void wbProxy::ApplyHiddenEnabled(bool designHandlers, wxWindow* window)
{
    // Only windows know how to hide; see the window element.
}

void wbProxy::DefineEventHandlers(wbEventHandlerInfos&) {}

void wbProxy::CreateUpdateUIHandlerInfo(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_UPDATE_UI, wxT("wxEVT_UPDATE_UI"), wxT("EVT_UPDATE_UI( %ID%, %FUNCTION% )"),
                         wxT("wxUpdateUIEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Update"),
                         _("This handler is called to allow the window to update itself."), 0);
}

void wbProxy::AddStandardFunctions(wbFunctionInfos&) {}
void wbProxy::CheckIntegrity(wbIntegrityErrorInstanceArray*) {}

void wbProxy::UpdateDocumentName()
{
    wbProxy* context = GetContextProxy();
    pmDocument* document = context->m_document;
    if (!document)
        return;
    wbModelServices& services = wbGetModelServices();
    wxString label = GetLabel();
    wbProxy* own = services.GetDocumentElement(document);
    // A test run's copy shares the document of what it copies, but stands
    // in a tree of its own: it names nothing of the design.
    if (own && own != context && own->GetRootProxy(false) != context->GetRootProxy(false))
        return;
    // An element other than the document's own sets the title on a new label and refreshes the
    // icon even when the label is unchanged. The own element, further down, does both only on a
    // new label, and dialogs, wizards, frames and elements that are no windows are left out there.
    if (own != context)
    {
        if (label != services.GetDocumentTitle(document))
            services.SetDocumentTitle(document, label, false);
        services.UpdateDocumentTreeIcon(document);
        return;
    }
    if (!IsWindowElement() || HasTrait(wbTRAIT_DIALOG | wbTRAIT_WIZARD | wbTRAIT_FRAME))
        return;
    if (label != services.GetDocumentTitle(document))
    {
        services.SetDocumentTitle(document, label, true);
        services.UpdateDocumentTreeIcon(document);
    }
}

wxWindow* wbProxy::GetLiveWindow() const { return nullptr; }

bool wbProxy::CreateLiveWindows(bool designHandlers)
{
    // A program without the window system (a batch run) makes no live
    // objects at all: the toolkit ends the process on the first one.
    if (!HasWindowSystem())
        return false;
    // Elements hidden for the current platform, and hidden children (or
    // children of hidden elements), have no live objects; the root's own
    // "Hidden" does not count.
    if (!IsShownInTree())
        return true;
    // The parent's window comes first, since the children's windows are made inside it. A child's
    // failure is not passed on, and true above means the element was left out on purpose, so the
    // result does not prove that a window exists.
    bool result = CreateLiveWindow(designHandlers);
    for (wbProxy* child : m_children)
        child->CreateLiveWindows(designHandlers);
    return result;
}

bool wbProxy::DestroyLiveWindows()
{
    // Children go first, while the window that holds them still exists.
    for (wbProxy* child : m_children)
        child->DestroyLiveWindows();
    DestroyLiveWindow();
    return true;
}

bool wbProxy::ClearLiveWindows()
{
    ClearLiveWindow();
    for (wbProxy* child : m_children)
        child->ClearLiveWindows();
    return true;
}

bool wbProxy::RecreateLiveWindows()
{
    // All three steps run over the whole subtree. Below the root the result comes from the
    // parent's OnChildRecreated, which is told of the new window; the result of the creation
    // counts only for the root.
    DestroyLiveWindows();
    ClearLiveWindows();
    bool result = CreateLiveWindows(true);
    if (m_parent)
        return m_parent->OnChildRecreated(this);
    return result;
}

bool wbProxy::HasSizer()
{
    return m_children.size() == 1 && m_children[0]->IsSizerElement();
}

bool wbProxy::HasOwnClass()
{
    // Dialogs and the application have one in any case. Another window has one when its code is
    // not external and its class differs from its kind: MyPanel on wxPanel gives true, wxPanel on
    // wxPanel false.
    if (HasTrait(wbTRAIT_DIALOG | wbTRAIT_APP))
        return true;
    if (!IsWindowElement())
        return false;
    if (!GeneratesOwnImplementation())
        return false;
    wxString className = GetPropertyString(wbPROP_CLASS);
    return !className.empty() && className != GetWindowKind();
}

bool wbProxy::GeneratesOwnImplementation()
{
    return !(HasProperty(wbPROP_EXTERNAL_IMPLEMENTATION) &&
             GetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION));
}

wxSizerItem* wbProxy::GetLiveSizerItem()
{
    if (!m_parent || !m_parent->IsSizerElement())
        return nullptr;
    wxSizer* sizer = m_parent->GetLiveSizer();
    if (!sizer)
        return nullptr;
    bool window = IsWindowElement();
    bool isSizer = IsSizerElement();
    wxWindow* liveWindow = window ? GetLiveWindow() : nullptr;
    wxSizer* liveSizer = isSizer ? GetLiveSizer() : nullptr;
    // The item is found by the live object it holds, not by child index: a hidden child has no
    // live object, so positions in the two lists can differ. Null is a normal answer: outside a
    // sizer, before the windows exist, or for an element that is neither window nor sizer.
    for (wxSizerItem* item : sizer->GetChildren())
    {
        if (window && liveWindow && item->IsWindow() && item->GetWindow() == liveWindow)
            return item;
        if (isSizer && liveSizer && item->IsSizer() && item->GetSizer() == liveSizer)
            return item;
    }
    return nullptr;
}

void wbProxy::LayoutLiveWindow() {}
void wbProxy::RelayoutLiveWindow() { LayoutLiveTree(); }

wxSizerItem* wbProxy::ApplySizerFlags()
{
    // Sets the flag on the item without laying out the sizer; null tells the caller that there was
    // no item. ApplyStretchFactor and ApplyBorder work alike.
    wxSizerItem* item = GetLiveSizerItem();
    if (item)
        item->SetFlag(GetSizerFlags());
    return item;
}

long wbProxy::GetStretchFactor()
{
    // The toolkit's box sizer divides by the sum of its items' proportions,
    // which a negative one can make 0.
    return wxMax(0L, GetPropertyLong(wbPROP_STRETCH_FACTOR));
}

wxSizerItem* wbProxy::ApplyStretchFactor()
{
    wxSizerItem* item = GetLiveSizerItem();
    if (item)
        item->SetProportion(int(GetStretchFactor()));
    return item;
}

long wbProxy::GetBorder(bool inPixels)
{
    // The stored number is in the tree's own units. With sizer pixel compatibility it is taken as
    // pixels unchanged; otherwise the horizontal conversion serves for all sides, and the -1
    // passed as the height merely goes through.
    long border = GetPropertyLong(wbPROP_BORDER);
    if (!inPixels || UsesSizerPixelCompatibility())
        return border;
    return ConvertDialogUnitsSize(wxSize(int(border), -1), true).x;
}

wxSizerItem* wbProxy::ApplyBorder()
{
    wxSizerItem* item = GetLiveSizerItem();
    if (item)
        item->SetBorder(int(GetBorder(true)));
    return item;
}

void wbProxy::DefineLayoutProperties(wbProxy* parent)
{
    if (IsWindowElement())
    {
        // This scope ends with the block, so the size properties are filed under Size and those
        // added after it under Sizer.
        wbPropertyCategoryScope size(wbCATEGORY_SIZE);
        wbProperties& properties = GetProperties();
        if (!HasTrait(wbTRAIT_SPACER))
        {
            properties.AddProperty(new wbProperty(_("The X position. -1 indicates the default position."),
                                                  wxVariant(-1L, wbPROP_X)));
            properties.AddProperty(new wbProperty(_("The Y position. -1 indicates the default position."),
                                                  wxVariant(-1L, wbPROP_Y)));
        }
        properties.AddProperty(new wbProperty(_("The item width. Set this to -1 to use the default width."),
                                              wxVariant(-1L, wbPROP_WIDTH)));
        properties.AddProperty(new wbProperty(_("The item height. Set this to -1 to use the default height."),
                                              wxVariant(-1L, wbPROP_HEIGHT)));
    }

    wbPropertyCategoryScope sizer(wbCATEGORY_SIZER);
    wbProperties& properties = GetProperties();
    wbProperty* alignH = properties.AddProperty(new wbProperty(
        _("Horizontal alignment of the item"), wxVariant(wxT("Centre"), wxT("AlignH")), wxT("choice")));
    for (const wxChar* choice : {wxT("Left"), wxT("Right"), wxT("Centre"), wxT("Expand")})
        alignH->AddChoice(choice);
    wbProperty* alignV = properties.AddProperty(new wbProperty(
        _("Vertical alignment of the item"), wxVariant(wxT("Centre"), wxT("AlignV")), wxT("choice")));
    for (const wxChar* choice : {wxT("Top"), wxT("Bottom"), wxT("Centre"), wxT("Expand")})
        alignV->AddChoice(choice);
    properties.AddProperty(new wbProperty(
        _("Amount that the item can stretch in its main orientation. Zero if it cannot stretch."),
        wxVariant(0L, wbPROP_STRETCH_FACTOR)));
    // The root is found from the parent: the new element is not in the tree yet.
    wbProxy* root = parent ? WalkToRoot(parent) : WalkToRoot(this);
    // The spacing from the settings is in pixels and is converted to the units of the root's tree,
    // which is why the root has to be right before the default is set.
    long border = GetDefaultSpacingX(wbSPACING_BORDER, root);
    properties.AddProperty(new wbProperty(_("The border size."), wxVariant(border, wbPROP_BORDER)));

    // Each flag property is named after the toolkit constant it stands for and carries its bit;
    // the group border-style keeps the four sides apart from the sizer-flag ones.
    properties.AddProperty(new wbProperty(_("Check to use a left border."), wxVariant(true, wxT("wxLEFT")),
                                          wxEmptyString, wxT("border-style"), wxEmptyString, wxLEFT));
    properties.AddProperty(new wbProperty(_("Check to use a right border."), wxVariant(true, wxT("wxRIGHT")),
                                          wxEmptyString, wxT("border-style"), wxEmptyString, wxRIGHT));
    properties.AddProperty(new wbProperty(_("Check to use a top border."), wxVariant(true, wxT("wxTOP")),
                                          wxEmptyString, wxT("border-style"), wxEmptyString, wxTOP));
    properties.AddProperty(new wbProperty(_("Check to use a bottom border."),
                                          wxVariant(true, wxT("wxBOTTOM")), wxEmptyString,
                                          wxT("border-style"), wxEmptyString, wxBOTTOM));
    properties.AddProperty(new wbProperty(_("Keeps the element's aspect ratio when resizing."),
                                          wxVariant(false, wxT("wxSHAPED")), wxEmptyString,
                                          wxT("sizer-flag"), wxEmptyString, wxSHAPED));
    // The two minimum-size flags share an exclusive group and have version ranges that do not
    // meet, up to 2.5.1 for this one and from 2.5.2 for the next. The bit given here is 0, so it
    // cannot alter a combined flag value.
    wbProperty* adjust = properties.AddProperty(new wbProperty(
        _("Makes the minimal size of the control dynamically adjust to the value returned by its "
          "GetAdjustedBestSize() method. This allows, for example, for correct layout of a static text "
          "control even if its text is changed during run-time. This is obsolete from wxWidgets 2.5.2; "
          "dynamic adjustment now always occurs, unless you use wxFIXED_MINSIZE."),
        wxVariant(false, wxT("wxADJUST_MINSIZE")), wxEmptyString, wxT("sizer-flag"), wxT("min-size"), 0));
    adjust->SetMinVersion(wxT("2.3.0"));
    adjust->SetMaxVersion(wxT("2.5.1"));
    wbProperty* fixed = properties.AddProperty(new wbProperty(
        _("Prevents the minimal size of the control from being dynamically adjusted to the value returned "
          "by its GetAdjustedBestSize(). This is only available from wxWidgets 2.5.2 and above."),
        wxVariant(false, wxT("wxFIXED_MINSIZE")), wxEmptyString, wxT("sizer-flag"), wxT("min-size"),
        wxFIXED_MINSIZE));
    fixed->SetMinVersion(wxT("2.5.2"));
    wbProperty* reserve = properties.AddProperty(new wbProperty(
        _("Normally wxSizers don't allocate space for hidden windows or other items. This flag overrides "
          "this behavior so that sufficient space is allocated for the window even if it isn't visible. "
          "This makes it possible to dynamically show and hide controls without resizing the parent "
          "dialog, for example. This was introduced in wxWidgets 2.8.8."),
        wxVariant(false, wxT("wxRESERVE_SPACE_EVEN_IF_HIDDEN")), wxEmptyString, wxT("sizer-flag"),
        wxEmptyString, wxRESERVE_SPACE_EVEN_IF_HIDDEN));
    reserve->SetMinVersion(wxT("2.8.8"));
}

void wbProxy::DefineHelpProperties(bool withTooltip)
{
    GetProperties().AddProperty(new wbProperty(_("Help text for context-sensitive help."),
                                               wxVariant(wxString(), wbPROP_HELP_TEXT), wxT("multiline")));
    if (withTooltip)
        GetProperties().AddProperty(new wbProperty(_("Tooltip text."),
                                                   wxVariant(wxString(), wbPROP_TOOLTIP_TEXT),
                                                   wxT("multiline")));
}

void wbProxy::DefinePlatformProperty()
{
    // The help is markup, so it spells the angle brackets as entities, while the value holds them
    // plainly. The default text must stay the one IsForCurrentPlatform and GetPlatform compare
    // with.
    wbProperty* platform = GetProperties().AddProperty(new wbProperty(
        _("Specify comma-separated symbols for this element and its descendants. The default is "
          "&lt;Any platform&gt;. Example: __WXGTK__,__WXMAC__.<P>Suitable tests will be inserted into "
          "generated C++ code. If you are using XRC, you can use only the symbols __WXMSW__, __UNIX__, "
          "__WXMAC__ or __WXOS2__."),
        wxVariant(wxT("<Any platform>"), wbPROP_PLATFORM), wxT("editablechoice")));
    for (const wxChar* choice :
         {wxT("<Any platform>"), wxT("__WXMSW__"), wxT("__WXGTK__"), wxT("__WXMAC__"), wxT("__WXMAC_OSX__"),
          wxT("__WXMAC_CLASSIC__"), wxT("__WXCOCOA__"), wxT("__WXWINCE__"), wxT("__WXMOTIF__"),
          wxT("__WXX11__"), wxT("__UNIX__"), wxT("__WXOS2__")})
        platform->AddChoice(choice);
    // The code tests only the toolkit's own symbols; a file's other names
    // stay for its XRC file.
    platform->DeclareCode(wbCodeKind::Name, wbCODE_SET_PLATFORMS);
}

wbPropertyChange wbProxy::OnSizePropertyChanged(wbProperty*, const wxVariant&, bool) { return wbCHANGE_NOT_HANDLED; }

wxString wbProxy::GenerateResourceFunctionDeclaration(int) { return wxString(); }
wxString wbProxy::GenerateResourceFunctionDefinition(int) { return wxString(); }

wxString wbProxy::GenerateAddToSizerCode(const wxString&, bool) { return wxString(); }


void wbProxy::CollectIdNames(wxArrayString& names, bool topLevelOnly)
{
    // With topLevelOnly the element adds at most its own name and does not go down; otherwise the
    // names of the whole subtree are added. Names already in the list are not repeated.
    if (topLevelOnly && !HasTrait(wbTRAIT_TOP_LEVEL_CLASS))
        return;
    wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty() && !ContainsName(names, idName))
        names.Add(idName);
    if (topLevelOnly)
        return;
    for (wbProxy* child : m_children)
        child->CollectIdNames(names, false);
}

wxString wbProxy::TranslateStyle(const wxString& targetVersion, const wxString& styleGroup)
{
    return GetConstProperties().GetStyleString(styleGroup, targetVersion);
}

wbStyleRules wbProxy::GetStyleRules() const
{
    return {};
}

wxString wbProxy::GetClassHelpPage()
{
    wxString kind = GetWindowKind();
    if (kind.empty())
        return wxString();
    // The kind is lowered whole and keeps its own prefix: wxButton gives wx_wxbutton.html.
    return wxT("wx_") + kind.Lower() + wxT(".html");
}

wxString wbProxy::GetLabel() { return m_name; }
wxString wbProxy::GetLabelClassName() { return wxString(); }
void wbProxy::SetName(const wxString& name) { m_name = name; }

void wbProxy::SetProperties(const wbProperties& properties)
{
    if (&properties == &GetProperties())
        return;
    GetProperties().Clear();
    GetProperties().Copy(properties);
}

const wbProperties& wbProxy::GetConstProperties() const { return m_properties; }
wbProperties& wbProxy::GetProperties() { return m_properties; }
void wbProxy::SetCodeVariable(const wxString& name) { m_codeVariable = name; }
wxString wbProxy::GetCodeVariable() const { return m_codeVariable; }

wxString wbProxy::GetVariableName()
{
    wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    return member.empty() ? GetCodeVariable() : member;
}

wxString wbProxy::GetCreationVariableName()
{
    // An element with a class of its own is created through the code variable even if it has a
    // member name; GetVariableName, by contrast, takes the member name whenever there is one.
    wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    if (member.empty() || HasOwnClass())
        return GetCodeVariable();
    return member;
}

wxString wbProxy::GetEventClassName() { return wxString(); }

wxString wbProxy::GetWxClassName()
{
    if (HasProperty(wbPROP_BASE_CLASS))
        return GetPropertyString(wbPROP_BASE_CLASS);
    return GetPropertyString(wbPROP_CLASS);
}

wxString wbProxy::GetBaseClassName()
{
    wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    return base.empty() ? GetWxClassName() : base;
}

wxString wbProxy::GetWindowKind()
{
    // The fallbacks go by whether a property exists, not by whether it is filled in: Window kind,
    // then Base class, then Class.
    if (HasProperty(wbPROP_WINDOW_KIND))
        return GetPropertyString(wbPROP_WINDOW_KIND);
    return GetWxClassName();
}

bool wbProxy::HasSeparateFiles()
{
    if (HasTrait(wbTRAIT_TOP_LEVEL_CLASS))
        return true;
    return GetPropertyBool(wbPROP_SEPARATE_FILES);
}

wxString wbProxy::GetDefaultEventMacro() { return wxString(); }
void wbProxy::GetImagePropertyNames(wxArrayString&, int) {}

void wbProxy::GetTranslatablePropertyNames(wxArrayString&) {}

void wbProxy::GetTranslatableStrings(wxArrayString& strings)
{
    wxArrayString names;
    GetTranslatablePropertyNames(names);
    for (const wxString& name : names)
    {
        wxString value = GetPropertyString(name);
        if (!value.empty() && !ContainsName(strings, value))
            strings.Add(value);
    }
}

wxString wbProxy::GenerateSymbolDefinitions(int) { return wxString(); }
wxString wbProxy::GetDescription() { return wxString(); }

wxString wbProxy::GetMainPropertyName() { return wxString(); }
bool wbProxy::IsContainer() { return false; }
bool wbProxy::UsesDynamicClass() { return false; }
bool wbProxy::IsStandalone() { return false; }
wxString wbProxy::GetIconName() { return wxT("dialogcontrol"); }
wxString wbProxy::GetPaletteCategory() { return wxString(); }
wbProxy* wbProxy::GetTargetProxy() { return this; }
wxString wbProxy::GetCustomClassName() { return wxString(); }
void wbProxy::ReloadCustomClass() {}
void wbProxy::SetCustomClassName(const wxString&) {}
wxSizer* wbProxy::GetLiveSizer() const { return nullptr; }

// --- tree queries ----------------------------------------------------------

wbProxy* wbProxy::GetRootProxy(bool windowOnly)
{
    // In a tree whose root is no window, windowOnly gives null; without it that root itself is
    // returned.
    wbProxy* root = WalkToRoot(this);
    if (root->IsWindowElement())
        return root;
    return windowOnly ? nullptr : root;
}

wbProxy* wbProxy::GetRootSizer()
{
    wbProxy* root = WalkToRoot(this);
    if (!root->IsWindowElement() || root->GetChildCount() != 1)
        return nullptr;
    wbProxy* child = root->GetChild(0);
    return child->IsSizerElement() ? child : nullptr;
}

wbProxy* wbProxy::GetParentContainer(bool ownClass)
{
    for (wbProxy* p = m_parent; p; p = p->m_parent)
    {
        // The search ends at the first ancestor that passes. With ownClass that may be an element
        // that is not a window, and the answer is then null, not an owner higher up.
        bool passes = ownClass ? p->HasOwnClass() : (p->IsWindowElement() && p->IsContainer());
        if (passes)
            return p->IsWindowElement() ? p : nullptr;
    }
    return nullptr;
}

wbProxy* wbProxy::GetFileOwnerProxy()
{
    for (wbProxy* p = this; p; p = p->m_parent)
        if (p->HasSeparateFiles())
            return p;
    return nullptr;
}

void wbProxy::CollectOwnClassElements(std::vector<wbProxy*>& list)
{
    // The element itself is examined even when it has files of its own, while children with
    // separate files are left out together with all below them: starting from a file's owner gives
    // the classes of that one file.
    if (HasOwnClass())
        list.push_back(this);
    for (wbProxy* child : m_children)
        if (!child->HasSeparateFiles())
            child->CollectOwnClassElements(list);
}

void wbProxy::CollectSeparateFileElements(std::vector<wbProxy*>& list)
{
    // Unlike CollectOwnClassElements this goes down into each child, so owners nested within
    // owners are found; the search in the list keeps a second pass from entering them twice.
    if (HasSeparateFiles() && std::find(list.begin(), list.end(), this) == list.end())
        list.push_back(this);
    for (wbProxy* child : m_children)
        child->CollectSeparateFileElements(list);
}

void wbProxy::CollectForeignControls(std::vector<wbProxy*>& list, wbProxy* start)
{
    wbProxy* from = start ? start : this;
    if (from->HasTrait(wbTRAIT_FOREIGN_CONTROL))
        list.push_back(from);
    for (wbProxy* child : from->m_children)
        child->CollectForeignControls(list, nullptr);
}

void wbProxy::CollectHeaderIncludes(wxArrayString& includes)
{
    GetHeaderIncludes(includes);
    // A child without a class of its own is made by this element's code,
    // which needs its headers even when the child keeps files of its own.
    for (wbProxy* child : m_children)
        if (!child->HasSeparateFiles() || !child->HasOwnClass())
            child->CollectHeaderIncludes(includes);
}

void wbProxy::CollectTranslatableStringsTree(wxArrayString& strings)
{
    GetTranslatableStrings(strings);
    for (wbProxy* child : m_children)
        if (!child->HasSeparateFiles())
            child->CollectTranslatableStringsTree(strings);
}

bool wbProxy::CountSplitterWindows(int& counter)
{
    if (HasTrait(wbTRAIT_SPLITTER))
        ++counter;
    // Stops at the second splitter: with three in the tree the counter ends at 2, so it tells
    // whether there is more than one and is not a full count. The caller starts it at 0.
    if (counter > 1)
        return true;
    for (wbProxy* child : m_children)
        if (child->CountSplitterWindows(counter))
            return true;
    return counter > 1;
}

bool wbProxy::HasMultipleSplitterWindows()
{
    int counter = 0;
    return CountSplitterWindows(counter);
}

void wbProxy::ApplySashPositions()
{
    if (HasTrait(wbTRAIT_SPLITTER))
    {
        wxSplitterWindow* splitter = wxDynamicCast(GetLiveWindow(), wxSplitterWindow);
        if (splitter)
        {
            // An outer splitter is set before those inside it, as its sash decides the room they
            // get. UpdateSize makes the toolkit size the panes at once, not at the next idle time.
            splitter->SetSashPosition(int(GetPropertyLong(wbPROP_SASH_POSITION)), true);
            splitter->UpdateSize();
        }
    }
    for (wbProxy* child : m_children)
        child->ApplySashPositions();
}

void wbProxy::CollectEventSourceClients(wbProxy* searched, wbProxy* start, std::vector<wbProxy*>& list)
{
    wbProxy* from = start ? start : this;
    if (from->HasOwnClass())
    {
        // Splitting drops empty pieces, so the comma and blank in ID_LIST, ID_TREE count as one
        // break. Each name is resolved as seen from the searched element and compared by pointer,
        // so a like-named element elsewhere does not count. Naming it twice enters the client
        // twice.
        wxStringTokenizer tokens(from->GetPropertyString(wxT("Event sources")), wxT(" ,;|"), wxTOKEN_STRTOK);
        while (tokens.HasMoreTokens())
        {
            wxString token = tokens.GetNextToken();
            if (wbGetModelServices().FindProxyByIdNameInDocuments(searched, token) == searched)
                list.push_back(from);
        }
    }
    for (wbProxy* child : from->m_children)
        CollectEventSourceClients(searched, child, list);
}

// --- typed property access -------------------------------------------------

bool wbProxy::HasProperty(const wxString& name) const
{
    return GetConstProperties().FindProperty(name) != nullptr;
}

wxString wbProxy::GetPropertyString(const wxString& name) const
{
    return GetConstProperties().GetPropertyString(name);
}

long wbProxy::GetPropertyLong(const wxString& name) const
{
    return GetConstProperties().GetPropertyLong(name);
}

bool wbProxy::GetPropertyBool(const wxString& name) const
{
    return GetConstProperties().GetPropertyBool(name);
}

double wbProxy::GetPropertyDouble(const wxString& name) const
{
    return GetConstProperties().GetPropertyDouble(name);
}

// This overload and its companions take the wbPROP_ constants, which are plain character pointers,
// and must answer as the wxString ones do.
bool wbProxy::HasProperty(const wxChar* name) const
{
    return GetConstProperties().FindProperty(name) != nullptr;
}

wxString wbProxy::GetPropertyString(const wxChar* name) const
{
    return GetConstProperties().GetPropertyString(name);
}

long wbProxy::GetPropertyLong(const wxChar* name) const
{
    return GetConstProperties().GetPropertyLong(name);
}

bool wbProxy::GetPropertyBool(const wxChar* name) const
{
    return GetConstProperties().GetPropertyBool(name);
}

double wbProxy::GetPropertyDouble(const wxChar* name) const
{
    return GetConstProperties().GetPropertyDouble(name);
}

wxColour wbProxy::GetPropertyColour(const wxString& name) const
{
    return StringToColour(GetPropertyString(name));
}

namespace
{
void SetTypedValue(wbProxy* element, const wxString& name, const wxVariant& value, bool undoable)
{
    wbProperty* property = element->GetProperties().FindProperty(name);
    if (!property)
        return;
    // The value is first set on a copy, so the stored property still has its old value when the
    // undoable change is submitted. Without a document, or when the services do not take the
    // change, the value is stored directly, with no undo step.
    wbProperty copy(*property);
    copy.SetValue(value);
    if (undoable && element->GetDocument() &&
        wbGetModelServices().ApplyUndoablePropertyChange(element, property, copy.GetVariant()))
        return;
    property->SetValue(copy.GetVariant());
}
}  // namespace

void wbProxy::SetPropertyString(const wxString& name, const wxString& value, bool undoable)
{
    SetTypedValue(this, name, wxVariant(value), undoable);
}

void wbProxy::SetPropertyLong(const wxString& name, long value, bool undoable)
{
    SetTypedValue(this, name, wxVariant(value), undoable);
}

void wbProxy::SetPropertyDouble(const wxString& name, double value, bool undoable)
{
    SetTypedValue(this, name, wxVariant(value), undoable);
}

void wbProxy::SetPropertyBool(const wxString& name, bool value, bool undoable)
{
    SetTypedValue(this, name, wxVariant(value), undoable);
}

wxColour StringToColour(const wxString& text)
{
    wxColour colour;
    if (!text.empty())
        colour.Set(text);
    if (colour.IsOk())
        return colour;
    // Six hexadecimal digits without a hash sign are no colour the toolkit reads, so they are
    // split here: FF8000 gives red 255, green 128, blue 0. Other unreadable texts, an empty one
    // included, end as an invalid colour, which the caller has to test with IsOk.
    unsigned long number = 0;
    if (text.length() == 6 && text.ToULong(&number, 16))
        return wxColour((unsigned char)((number >> 16) & 0xFF), (unsigned char)((number >> 8) & 0xFF),
                        (unsigned char)(number & 0xFF));
    return wxColour();
}

bool SplitByBar(const wxString& text, wxArrayString& parts)
{
    // Empty pieces are dropped and the rest appended to what parts already holds, so a||b adds a
    // and b. Blanks around a piece stay.
    wxStringTokenizer tokens(text, wxT("|"), wxTOKEN_STRTOK);
    while (tokens.HasMoreTokens())
        parts.Add(tokens.GetNextToken());
    return true;
}

// --- identifiers and generated names ---------------------------------------

int wbProxy::AssignCodeVariableNames(int& counter, bool force, const wxArrayString& namesInUse)
{
    int changed = 0;
    if (m_codeVariable.empty() || force)
    {
        // A name is built from the class: wxButton with the counter at 3 gives itemButton3, and
        // ui::Panel loses its scope and gives itemPanel4 next.
        wxString classPart = GetBaseClassName();
        if (classPart.StartsWith(wxT("wx")))
            classPart = classPart.Mid(2);
        if (classPart.Find(wxT(':')) != wxNOT_FOUND)
            classPart = classPart.AfterLast(wxT(':'));
        const wxString stem = wxT("item") + classPart;
        wxString name;
        do
        {
            // The counter moves on past each number tried and is shared by the whole walk, so no
            // number is used twice in one run. A name that an element keeps is avoided only if
            // namesInUse lists it; CollectCodeVariables gathers such names.
            name = stem;
            name += std::to_wstring(counter).c_str();
            ++counter;
        } while (namesInUse.Index(name, true) != wxNOT_FOUND);
        // Counts the names that really changed; a forced run that arrives at the same name adds
        // nothing.
        if (m_codeVariable != name)
            ++changed;
        SetCodeVariable(name);
    }
    for (wbProxy* child : m_children)
        changed += child->AssignCodeVariableNames(counter, force, namesInUse);
    return changed;
}

void wbProxy::CollectCodeVariables(wxArrayString& names)
{
    if (!GetCodeVariable().empty())
        names.Add(GetCodeVariable());
    for (wbProxy* child : m_children)
        child->CollectCodeVariables(names);
}

void wbProxy::ResetIdValues()
{
    wxString idName = GetPropertyString(wbPROP_ID_NAME);
    // Global identifiers keep their value; for other names it goes back to -1, directly and
    // without an undo step.
    if (!idName.empty() && !IsGlobalId(idName))
        GetProperties().SetPropertyLong(wbPROP_ID_VALUE, -1);
    for (wbProxy* child : m_children)
        child->ResetIdValues();
}

// --- environment -----------------------------------------------------------

bool wbProxy::UsesDialogUnits(wbProxy* rootHint)
{
    // The hint need not be the root itself: the walk goes up from it. It serves an element that is
    // not linked into the tree yet.
    wbProxy* root = WalkToRoot(rootHint ? rootHint : this);
    if (!root || !root->IsWindowElement())
        return false;
    pmDocument* document = root->GetDocument();
    return document && wbGetModelServices().DocumentUsesDialogUnits(document);
}

namespace
{
// The window whose font measures the dialog units of a tree.
wxWindow* DialogUnitWindow(wbProxy* root)
{
    // Before the root has a live window, the application's main window lends its font instead;
    // with neither there is null, and the callers leave sizes as they are.
    wxWindow* window = root->GetLiveWindow();
    if (!window && wxTheApp)
        window = wxTheApp->GetTopWindow();
    return window;
}
}  // namespace

wxSize wbProxy::ConvertDialogUnitsSize(const wxSize& size, bool toPixels, wbProxy* rootHint)
{
    if (!UsesDialogUnits(rootHint))
        return size;
    wbProxy* root = WalkToRoot(rootHint ? rootHint : this);
    wxWindow* window = DialogUnitWindow(root);
    if (!window)
        return size;
    // For example, with a font averaging 6 pixels a character, 40 by -1 dialog units become 60 by
    // -1 pixels: a horizontal unit is a quarter of the character width, and the default height
    // stays a default.
    wxSize result = toPixels ? window->ConvertDialogToPixels(size) : window->ConvertPixelsToDialog(size);
    // -1 keeps its meaning of "default" in the coordinate that has it.
    if (size.x == -1)
        result.x = -1;
    if (size.y == -1)
        result.y = -1;
    return result;
}

wxPoint wbProxy::ConvertDialogUnitsPoint(const wxPoint& point, bool toPixels, wbProxy* rootHint)
{
    wxSize size = ConvertDialogUnitsSize(wxSize(point.x, point.y), toPixels, rootHint);
    return wxPoint(size.x, size.y);
}

int wbProxy::ConvertDialogUnitsX(int value, bool toPixels, wbProxy* rootHint)
{
    return ConvertDialogUnitsSize(wxSize(value, 0), toPixels, rootHint).x;
}

int wbProxy::ConvertDialogUnitsY(int value, bool toPixels, wbProxy* rootHint)
{
    return ConvertDialogUnitsSize(wxSize(0, value), toPixels, rootHint).y;
}

namespace
{
int DefaultSpacing(int kind)
{
    // A setting that is empty, not a whole number or 0 gives 5, and so does any kind other than
    // border and spacer.
    if (kind != wbSPACING_BORDER && kind != wbSPACING_SPACER)
        return 5;
    wxString text = wbGetModelServices().GetGlobalDefault(kind == wbSPACING_BORDER ? wxT("Border size")
                                                                                    : wxT("Spacer size"));
    long value = 0;
    if (!text.ToLong(&value) || value == 0)
        return 5;
    return int(value);
}
}  // namespace

int wbProxy::GetDefaultSpacingX(int kind, wbProxy* rootHint)
{
    // The setting is in pixels and the result in the tree's units, which are pixels too unless the
    // tree uses dialog units.
    return ConvertDialogUnitsX(DefaultSpacing(kind), false, rootHint);
}

int wbProxy::GetDefaultSpacingY(int kind, wbProxy* rootHint)
{
    return ConvertDialogUnitsY(DefaultSpacing(kind), false, rootHint);
}

bool wbProxy::GetProjectSettings(wbProjectDesignSettings& settings)
{
    return wbGetModelServices().GetProjectSettings(GetContextProxy(), settings);
}

bool wbProxy::UsesSizerPixelCompatibility()
{
    wbProxy* root = GetRootProxy(true);
    if (!root || !root->GetDocument())
        return false;
    wbProjectDesignSettings settings;
    return root->GetProjectSettings(settings) && settings.m_sizerPixelCompatibility;
}

wxString wbProxy::GetTargetWxVersion()
{
    wbProjectDesignSettings settings;
    return GetProjectSettings(settings) ? settings.m_targetWxVersion : wxString();
}

bool wbProxy::UsesXRC()
{
    wbProjectDesignSettings settings;
    // The project's mode decides first, and the root document's own mode then overrides it: with
    // the project at 2 and the document at 1 the answer is false. A document mode other than 1, 2
    // or 3 leaves the project's answer standing.
    bool result = GetProjectSettings(settings) &&
                  (settings.m_workingMode == 2 || settings.m_workingMode == 3);
    wbProxy* root = GetRootProxy(true);
    if (root && root->GetDocument())
    {
        int own = wbGetModelServices().GetDocumentWorkingMode(root->GetDocument());
        if (own == 1)
            result = false;
        else if (own == 2 || own == 3)
            result = true;
    }
    return result;
}

bool wbProxy::IsForCurrentPlatform()
{
    wbProjectDesignSettings settings;
    if (!GetProjectSettings(settings))
        return true;
    if (settings.m_currentPlatform == wxT("<All platforms>") || settings.m_currentPlatform.empty())
        return true;
    wxString platform = GetPropertyString(wbPROP_PLATFORM);
    if (platform.empty() || platform == wxT("<Any platform>"))
        return true;
    // The symbols are searched as text: __WXGTK__,__WXMAC__ includes __WXMAC__ but not __WXMSW__.
    // The tests above let an element through when either side names no particular platform.
    return platform.Contains(settings.m_currentPlatform);
}

bool wbProxy::IsShownInTree()
{
    for (wbProxy* p = this; p; p = p->m_parent)
    {
        if (!p->IsForCurrentPlatform())
            return false;
        // A hidden ancestor hides everything below it. The test for a parent exempts the root,
        // which would otherwise vanish from its own design.
        if (p->m_parent && p->GetPropertyBool(wbPROP_HIDDEN))
            return false;
    }
    return true;
}

wxString wbProxy::GetPlatform(bool inherit)
{
    wxString value = GetPropertyString(wbPROP_PLATFORM);
    if (inherit)
    {
        // Takes the nearest ancestor that names platforms when the element itself names none; the
        // general default comes back as an empty text, so callers need one test only.
        for (wbProxy* p = m_parent; p && (value.empty() || value == wxT("<Any platform>")); p = p->m_parent)
            value = p->GetPropertyString(wbPROP_PLATFORM);
    }
    if (value == wxT("<Any platform>"))
        return wxString();
    return value;
}

wxWindow* wbProxy::GetLiveClientWindow() const { return nullptr; }

wxWindow* wbProxy::GetParentWindow(bool client)
{
    // Elements that are not windows, such as sizers, are passed over; the nearest window element
    // decides, even when its live window does not exist yet and the answer is null. A root has no
    // such ancestor and gets the design panel of its document.
    for (wbProxy* p = m_parent; p; p = p->m_parent)
        if (p->IsWindowElement())
            return client ? p->GetLiveClientWindow() : p->GetLiveWindow();
    pmDocument* document = GetDocument();
    if (!document)
    {
        // The element may have no document pointer of its own while the root of its tree has one.
        wbProxy* root = WalkToRoot(this);
        document = root ? root->GetDocument() : nullptr;
    }
    return document ? wbGetModelServices().GetDesignPanel(document) : nullptr;
}
