/*
 * Ties a design element to its live toolkit sizer and writes the code that puts the sizer into its
 * parent. AddToLiveParent places the live sizer in the parent's grid bag, other sizer or window,
 * and m_liveSizerAttached records whether that worked. The flag settles ownership:
 * DestroyLiveWindow, ClearLiveWindow and Detach delete a live sizer directly while it is
 * unattached, and otherwise respect its live owner. Positions in a live sizer are not stored but
 * counted from the siblings before the element. The rest turns names and settings kept from an XRC
 * file into member names and code.
 */
#include "elements/window/sizerproxy.h"

#include <wx/dc.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/pen.h>
#include <wx/brush.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/window.h>
#include <wx/xml/xml.h>

#include <functional>

#include "base/text/identifiers.h"
#include "codegen/elementcode.h"
#include "codegen/xrcimport.h"
#include "elements/window/windowproxy.h"
#include "codegen/keptxrccode.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/sizerflags.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbSizerProxy, wbProxy);

namespace
{
// One dotted pen for every sizer outline, made on first use.
const wxPen& OutlinePen()
{
    // A default pen is not OK, so the colour is looked up on the first call only; a later change
    // of the system colours does not reach the pen.
    static wxPen pen;
    if (!pen.IsOk())
        pen = wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT);
    return pen;
}
}  // namespace

// Siblings without a live item are skipped, so the index can be lower than the place in the tree:
// after one sibling with a live item and one without, the element gets index 1, not 2.
int LiveSizerIndexOf(wbProxy* element)
{
    wbProxy* parent = element ? element->GetParent() : nullptr;
    if (!parent || !parent->IsSizerElement() || !parent->GetLiveSizer())
        return -1;
    int count = 0;
    for (wbProxy* child : parent->GetChildren())
    {
        if (child == element)
            break;
        if (child->HoldsLiveItem())
            ++count;
    }
    return count;
}

// On false the caller still owns the item and must delete it; on true the sizer owns it.
bool InsertGridBagItem(size_t index, wxGridBagSizer* sizer, wxGBSizerItem* item)
{
    if (!sizer || !item || sizer->CheckForIntersection(item))
        return false;
    if (index >= sizer->GetItemCount())
        sizer->Add(item);
    else
    {
        sizer->Insert(index, item);
        // The indexed Insert treats the item as a plain sizer item, so the link back to the grid
        // bag is set by hand here. The item needs that link to check for overlaps when its
        // position or span changes later.
        item->SetGBSizer(sizer);
        if (item->GetWindow())
            item->GetWindow()->SetContainingSizer(sizer);
    }
    return true;
}

wbSizerProxy::wbSizerProxy() = default;

// The live sizer is not copied: two elements holding the same one could both delete it.
wbSizerProxy::wbSizerProxy(const wbSizerProxy& other) : wbProxy(other), m_liveSizer(nullptr), m_liveSizerAttached(false)
{
}

wbSizerProxy::~wbSizerProxy() = default;

int wbSizerProxy::GetLiveSizerIndex()
{
    return LiveSizerIndexOf(this);
}

bool wbSizerProxy::ParentIsTopLevelWindow(wbProxy* parent)
{
    return parent && parent->HasTrait(wbTRAIT_DIALOG);
}

bool wbSizerProxy::IsLiveSizerAttached() const
{
    return m_liveSizer && m_liveSizerAttached;
}

// The flag is cleared first, so each early return leaves the live sizer unattached and therefore
// still this element's to delete. This also undoes the attached state that SetLiveSizer sets
// before any parent holds the sizer.
void wbSizerProxy::AddToLiveParent()
{
    m_liveSizerAttached = false;
    if (!m_liveSizer || !m_parent)
        return;
    if (m_parent->HasTrait(wbTRAIT_GRID_BAG_SIZER) && m_parent->GetLiveSizer())
    {
        auto* gridBag = wxDynamicCast(m_parent->GetLiveSizer(), wxGridBagSizer);
        if (!gridBag)
            return;
        int flags = GetSizerFlags();
        int border = int(GetBorder(true));
        int column = int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_X)));
        int row = int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_Y)));
        // Grid positions and spans take the row before the column, so the Y properties come first;
        // the error message below gives the column first.
        wxGBPosition position(row, column);
        wxGBSpan span(int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_Y))), int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_X))));
        int index = GetLiveSizerIndex();
        // The cells are tested before anything is added, because the grid bag asserts on an
        // overlapping item. After the message the sizer stays unattached.
        if (gridBag->CheckForIntersection(position, span))
        {
            wxLogError(_("An item is already at that position (%d, %d)."), column, row);
            return;
        }
        // An index within the items means that live items of later siblings are already there, so
        // the sizer goes in before them: index 1 of 3 inserts, index 3 of 3 appends.
        if (index >= 0 && size_t(index) < gridBag->GetItemCount())
        {
            auto* item = new wxGBSizerItem(m_liveSizer, position, span, flags, border, nullptr);
            if (!InsertGridBagItem(size_t(index), gridBag, item))
            {
                // The item must not take the sizer with it: the element
                // still owns its unattached live sizer.
                item->DetachSizer();
                delete item;
                return;
            }
            m_liveSizerAttached = true;
            return;
        }
        m_liveSizerAttached = gridBag->Add(m_liveSizer, position, span, flags, border) != nullptr;
        return;
    }
    if (m_parent->IsSizerElement())
    {
        wxSizer* parentSizer = m_parent->GetLiveSizer();
        if (!parentSizer)
            return;
        int proportion = int(GetStretchFactor());
        int flags = GetSizerFlags();
        int border = int(GetBorder(true));
        int index = GetLiveSizerIndex();
        if (index >= 0 && size_t(index) < parentSizer->GetItemCount())
            parentSizer->Insert(size_t(index), m_liveSizer, proportion, flags, border);
        else
            parentSizer->Add(m_liveSizer, proportion, flags, border);
        m_liveSizerAttached = true;
        return;
    }
    if (m_parent->IsWindowElement())
    {
        wxWindow* window = m_parent->GetLiveClientWindow();
        if (window)
        {
            // The false keeps the window from deleting the sizer it had before.
            window->SetSizer(m_liveSizer, false);
            window->SetAutoLayout(true);
            m_liveSizerAttached = true;
        }
    }
}

bool wbSizerProxy::DestroyLiveWindow()
{
    if (!m_liveSizer)
        return true;
    if (!IsLiveSizerAttached())
    {
        // Refused by its parent (a taken grid bag cell): no one else owns it.
        delete m_liveSizer;
        m_liveSizer = nullptr;
        return true;
    }
    if (m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
    {
        // Removing a sizer by pointer also destroys it, so there is no delete here and the pointer
        // must be dropped at once.
        m_parent->GetLiveSizer()->Remove(m_liveSizer);
        m_liveSizer = nullptr;
        m_liveSizerAttached = false;
    }
    else if (m_parent && m_parent->IsWindowElement() && m_parent->GetLiveClientWindow())
    {
        // The window that really holds the sizer is preferred; the parent's client window serves
        // when the sizer names none.
        wxWindow* window = m_liveSizer->GetContainingWindow();
        if (!window)
            window = m_parent->GetLiveClientWindow();
        // The window must let go of the sizer before the delete, or it would keep a dangling
        // pointer. The false leaves the deletion to the next line, so that it happens once.
        window->SetSizer(nullptr, false);
        delete m_liveSizer;
        m_liveSizer = nullptr;
        m_liveSizerAttached = false;
    }
    return true;
}

bool wbSizerProxy::ClearLiveWindow()
{
    // Its live owner deleted an attached sizer already; an unattached one
    // has no owner but us. Windows that went before took themselves out of
    // it, so deleting it is safe.
    if (m_liveSizer && !m_liveSizerAttached)
        delete m_liveSizer;
    m_liveSizer = nullptr;
    m_liveSizerAttached = false;
    return true;
}

// Unlinks the element from its document, its live sizer and its parent, in that order. With
// destroyLive false the live sizer and its flag stay as they are, so the caller can still use
// them.
void wbSizerProxy::Detach(bool destroyLive)
{
    if (m_document)
    {
        wbGetModelServices().SetDocumentElement(m_document, nullptr);
        m_document = nullptr;
    }
    if (destroyLive && m_liveSizer)
    {
        // Only a sizer that nothing holds may be deleted here; an attached
        // one belongs to its parent sizer or window.
        if (!IsLiveSizerAttached())
            delete m_liveSizer;
        m_liveSizer = nullptr;
        m_liveSizerAttached = false;
    }
    if (m_parent)
        m_parent->RemoveChild(this);
}

// Without a sizer item the sizer's own position and size are used. A rectangle of four -1 values
// means that there is nothing to show, and DrawOutline tests for exactly that.
void wbSizerProxy::GetLiveRect(wxRect& rect)
{
    wxSizerItem* item = GetLiveSizerItem();
    if (!item)
    {
        if (m_liveSizer)
            rect = wxRect(m_liveSizer->GetPosition(), m_liveSizer->GetSize());
        else
            rect = wxRect(-1, -1, -1, -1);
        return;
    }
    if (item->IsShown())
        rect = wxRect(item->GetPosition(), item->GetSize());
    else
        rect = wxRect(-1, -1, -1, -1);
}

bool wbSizerProxy::DrawOutline(wxDC& dc, wxWindow*)
{
    // A sizer in a hidden window gets no outline and answers false, while an element without a
    // live sizer draws nothing and answers true.
    if (m_liveSizer && m_liveSizer->GetContainingWindow() && !m_liveSizer->GetContainingWindow()->IsShown())
        return false;
    if (!m_liveSizer)
        return true;
    wxRect rect;
    GetLiveRect(rect);
    if (rect.x == -1 && rect.y == -1 && rect.width == -1 && rect.height == -1)
        return false;
    // An empty sizer can have no extent, so each side gets at least one pixel: 0 by 20 is drawn as
    // 1 by 20.
    rect.width = wxMax(rect.width, 1);
    rect.height = wxMax(rect.height, 1);
    dc.SetPen(OutlinePen());
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
    return true;
}

void wbSizerProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbModelServices& services = wbGetModelServices();
    if (!services.IsIntegrityCheckEnabled(EmptySizerCheck))
        return;
    if (m_children.empty())
        services.AddIntegrityFinding(findings, EmptySizerCheck, this, GetRootProxy(true));
}

// In a parent sizer the shared add statement is used; in a window the result is a SetSizer call
// such as "panel->SetSizer(item);". Without a parent, or with one of another kind, the text is
// empty.
wxString wbSizerProxy::GenerateAddToSizerCode(const wxString&, bool placeholders)
{
    if (!m_parent)
        return wxString();
    if (m_parent->IsSizerElement())
        return GenerateSizerAddStatement(this, wxEmptyString, placeholders);
    if (m_parent->IsWindowElement())
    {
        wxString window = placeholders ? wxString(wxT("parentWindow")) : m_parent->GetCreationVariableName();
        // The contents of a collapsible pane live in its inner pane window, so that window must
        // get the sizer.
        if (!placeholders && m_parent->HasTrait(wbTRAIT_COLLAPSIBLE_PANE))
            window += wxT("->GetPane()");
        wxString item = placeholders ? wxString(wxT("item")) : GetVariableName();
        return wxT("\t") + window + wxT("->SetSizer(") + item + wxT(");\n\n");
    }
    return wxString();
}

wxString wbSizerProxy::GeneratePostCreationCode(int flags)
{
    wxString code = wbProxy::GeneratePostCreationCode(flags);
    const wxString variable = GetVariableName();
    // The parsed document owns the nodes, so it is held in a local for the whole loop. Without
    // kept tags the loop does not run.
    auto document = wbParseKeptXRCTags(this, wbPROP_KEPT_XRC_TAGS);
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node;
         node = node->GetNext())
    {
        // A size in dialog units is the window's the sizer lays out.
        const wxString size = node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("minsize")
                                  ? wbKeptXRCSizeCode(node, GetParentWindowCodeFor(this))
                                  : wxString();
        if (!size.empty())
            code += wxT("\t") + variable + wxT("->SetMinSize(") + size + wxT(");\n");
    }
    // ShowItems reaches only the items the sizer holds when it runs, so this line has to follow
    // the statements that add them.
    if (wbKeptXRCFlag(this, wxT("hideitems")))
        code += wxT("\t") + variable + wxT("->ShowItems(false);\n");
    return code;
}

// With the member m_top, "wxBoxSizer" becomes "wxBoxSizer: m_top"; without one the first part
// stands alone.
wxString wbSizerProxy::LabelWithMember(const wxString& first)
{
    wxString member = GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
    return member.empty() ? first : first + wxT(": ") + member;
}

wxString wbSizerProxy::GetLabel()
{
    return LabelWithMember(GetWxClassName());
}

wxString wbSizerProxy::GenerateXRC(bool preview, bool* written)
{
    return wbGenerateXRC(this, preview, written);
}

namespace
{
// Whether an element of the tree the element stands in (other than the
// element) has the member variable.
bool MemberTaken(wbProxy* element, const wxString& member)
{
    // The search starts from the topmost ancestor, so a name used in another branch counts as
    // taken too.
    wbProxy* root = element;
    while (root->GetParent())
        root = root->GetParent();
    // The lambda calls itself for the children, which is why it is held in a named std::function
    // captured by reference.
    std::function<bool(wbProxy*)> takes = [&](wbProxy* other) {
        if (other != element && other->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME) == member)
            return true;
        for (wbProxy* child : other->GetChildren())
            if (takes(child))
                return true;
        return false;
    };
    return takes(root);
}
}  // namespace

void ReadXRCSizerName(wbProxy* element, wxXmlNode* node)
{
    // An element with an identifier name does not take its name here, and one without a member
    // variable property has nowhere to put it.
    if (element->HasProperty(wbPROP_ID_NAME) || !element->HasProperty(wbPROP_MEMBER_VARIABLE_NAME))
        return;
    const wxString name = node->GetAttribute(wxT("name"), wxEmptyString);
    if (name.empty() || IsCppIdentifier(name))
    {
        element->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, name);
        return;
    }
    // Any name the loader takes ("main-sizer"): the resource keeps it, the
    // code's member is a name made from it as a handler's is
    // ("m_MainSizer"), and one no other member of the design has.
    wbSetKeptValue(element, wbPROP_KEPT_XRC_NAME, name);
    const wxString part = IdentifierToNamePart(name);
    const wxString base = wxT("m_") + (part.empty() ? wxString(wxT("Sizer")) : part);
    wxString member = base;
    // The first candidate has no number and the next starts at 2: "main-sizer" gives m_MainSizer,
    // then m_MainSizer2 if that is taken, then m_MainSizer3. The loop ends because the tree holds
    // a finite number of names.
    for (int i = 2; MemberTaken(element, member); ++i)
        member = wxString::Format(wxT("%s%d"), base, i);
    element->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, member);
}
