// Checking and applying a changed property of any element: the properties
// that every element shares. Element classes handle their own first and pass
// the rest here.
#include "model/proxy.h"

#include <wx/app.h>
#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stockitem.h>
#include <wx/window.h>

#include "base/ui/messages.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

// The value -1 stands for no index; FindGridBagItem turns a negative answer into no item before it
// converts the index to size_t.
int wbProxy::GetLiveSizerIndex() { return -1; }

// Only a window or a sizer counts here; an element known just by its index in a sizer holds
// nothing by this test.
bool wbProxy::HoldsLiveItem() const
{
    return GetLiveWindow() != nullptr || GetLiveSizer() != nullptr;
}

namespace
{
// These are matched by name ahead of the style group test in OnPropertyChanged, so a change of one
// of them ends in ApplySizerFlags whatever group it belongs to.
const wxChar* const kSizerFlagNames[] = {wxT("AlignH"),  wxT("AlignV"),   wxT("wxLEFT"),
                                         wxT("wxRIGHT"), wxT("wxTOP"),    wxT("wxBOTTOM"),
                                         wxT("wxSHAPED"), wxT("wxADJUST_MINSIZE")};

bool IsOneOf(const wxString& name, std::initializer_list<const wxChar*> names)
{
    for (const wxChar* n : names)
        if (name == n)
            return true;
    return false;
}

// A property has no link to its element, so writing the old value back does not start another
// round of OnPropertyChanged. Only this one value is restored, which is why the refusing branches
// call it before they touch live items or saved positions.
void PutBack(wbProperty* property, const wxVariant& previous)
{
    property->SetValue(previous);
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// The live grid bag sizer of the element's parent, when the parent is a grid
// bag sizer element that has one.
wxGridBagSizer* ParentGridBag(wbProxy* element)
{
    wbProxy* parent = element->GetParent();
    if (!parent || !parent->HasTrait(wbTRAIT_GRID_BAG_SIZER))
        return nullptr;
    // The cast gives null both for a missing live sizer and for one of another class; callers take
    // null as nothing live to move.
    return wxDynamicCast(parent->GetLiveSizer(), wxGridBagSizer);
}

// The element's item in a live grid bag sizer: a window by its live window,
// a sizer by its live sizer, a spacer by its index.
wxGBSizerItem* FindGridBagItem(wbProxy* element, wxGridBagSizer* sizer)
{
    if (element->HasTrait(wbTRAIT_SPACER))
    {
        int index = element->GetLiveSizerIndex();
        // The index is checked against the present item count, so one left over from a longer item
        // list gives no item instead of reading past the end.
        if (index < 0 || size_t(index) >= sizer->GetItemCount())
            return nullptr;
        // The static cast relies on a wxGridBagSizer holding its items as wxGBSizerItem objects.
        return static_cast<wxGBSizerItem*>(sizer->GetItem(size_t(index)));
    }
    // A sizer element without a live sizer ends here with null and is not looked up by window.
    if (element->IsSizerElement())
        return element->GetLiveSizer() ? sizer->FindItem(element->GetLiveSizer()) : nullptr;
    if (element->GetLiveWindow())
        return sizer->FindItem(element->GetLiveWindow());
    return nullptr;
}

// Another element of the tree whose "Id name" is the given one.
wbProxy* FindOtherWithIdName(wbProxy* node, wbProxy* except, const wxString& idName)
{
    // The search is depth first and the first match in tree order wins. The excepted node is only
    // skipped itself; its children are still searched.
    if (node != except && node->GetPropertyString(wbPROP_ID_NAME) == idName)
        return node;
    for (wbProxy* child : node->GetChildren())
        if (wbProxy* found = FindOtherWithIdName(child, except, idName))
            return found;
    return nullptr;
}

// Shows or takes away the live objects after "Platform" or "Hidden" changed.
void ShowOrHideLive(wbProxy* element)
{
    if (element->IsShownInTree())
    {
        element->GetContextProxy()->RecreateLiveWindows();
    }
    else
    {
        // The element's own live objects go first, and only then does the parent hear of the
        // removal.
        element->DestroyLiveWindows();
        if (element->GetParent())
            element->GetParent()->OnChildRemoved(element, true);
    }
    wbProxy* root = element->GetRootProxy(true);
    if (root)
        root->RefreshDesignSurface();
}
}  // namespace

wbPropertyChange wbProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The branches below run in order and the first match returns, so tests by name take
    // precedence over the tests by style group that follow them.
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();

    for (const wxChar* flagName : kSizerFlagNames)
    {
        if (name == flagName)
        {
            ApplySizerFlags();
            return wbCHANGE_APPLIED;
        }
    }
    if (name == wbPROP_BORDER)
    {
        ApplyBorder();
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_STRETCH_FACTOR)
    {
        // Zero is a valid factor; -1, for example, is refused whether or not the change is
        // interactive.
        if (property->GetValueAsLong() < 0)
        {
            PutBack(property, previous);
            return wbCHANGE_REFUSED;
        }
        ApplyStretchFactor();
        return wbCHANGE_APPLIED;
    }
    if (property->GetStyleGroup() == wxT("sizer-flag"))
    {
        ApplyStretchFactor();
        return wbCHANGE_APPLIED;
    }

    if (IsOneOf(name, {wbPROP_IMPLEMENTATION_FILENAME, wbPROP_HEADER_FILENAME, wbPROP_XRC_FILENAME}))
    {
        if (!interactive)
            return wbCHANGE_APPLIED;
        const wxString value = property->GetValueAsString();
        wxString message;
        // A true answer means the name clashes, contrary to what the method's name suggests. The
        // old value is back in place before the message box opens.
        if (wbGetModelServices().CheckFilenameUnique(this, value, message))
        {
            PutBack(property, previous);
            AskUser(message, _("Change Filename"), wxOK | wxICON_EXCLAMATION, TopWindow());
            return wbCHANGE_REFUSED;
        }
        // Empty names are exempt, since several of the three may be unset at once. Otherwise a
        // header name "a.h" is refused when the implementation name is already "a.h".
        if (!value.empty())
        {
            for (const wxChar* other : {wbPROP_IMPLEMENTATION_FILENAME, wbPROP_HEADER_FILENAME,
                                        wbPROP_XRC_FILENAME})
            {
                if (name != other && HasProperty(other) && GetPropertyString(other) == value)
                {
                    PutBack(property, previous);
                    AskUser(_("Sorry, that filename was already used in this element."),
                            _("Change Filename"), wxOK | wxICON_EXCLAMATION, TopWindow());
                    return wbCHANGE_REFUSED;
                }
            }
        }
        // This comes after both clash checks and can still refuse. The property already holds the
        // new name, so the old one has to come from the previous variant.
        if (!wbGetModelServices().NotifyFilenameChanged(this, name, VariantToString(previous), value))
        {
            PutBack(property, previous);
            return wbCHANGE_REFUSED;
        }
        if (name == wbPROP_XRC_FILENAME)
            wbGetModelServices().SetConfigurationsDirty(this);
        return wbCHANGE_APPLIED;
    }

    if (name == wbPROP_ID_NAME)
    {
        // A change that is not interactive leaves the identifier's number, the label and the
        // handler names alone, and only refreshes the document name and the handler editor.
        if (interactive)
        {
            wbModelServices& services = wbGetModelServices();
            services.MarkAppModifiedIfMainWindow(this);
            const wxString newName = property->GetValueAsString();
            const wxString oldName = VariantToString(previous);
            bool known = IsGlobalId(newName) || newName == wxT("wxID_ANY");
            if (!known)
            {
                wbProxy* root = GetRootProxy(true);
                wbProxy* other = root ? FindOtherWithIdName(root, this, newName) : nullptr;
                // Elements that share an identifier share its number: if another element named
                // ID_OPEN has 10005, this one takes 10005 too.
                if (other && other->HasProperty(wbPROP_ID_VALUE))
                {
                    GetProperties().SetPropertyLong(wbPROP_ID_VALUE, other->GetPropertyLong(wbPROP_ID_VALUE));
                }
                else if (IsGlobalId(oldName) || oldName == wxT("wxID_ANY"))
                {
                    // Going from wxID_OK to ID_MINE must not keep the toolkit's number, so a new
                    // one is worked out. A rename from one own identifier to another leaves the
                    // number as it is.
                    UpdateIdValue();
                }
            }
            else
            {
                int value = newName == wxT("wxID_ANY") ? -1 : GetGlobalIdValue(newName);
                if (HasProperty(wbPROP_ID_VALUE))
                    GetProperties().SetPropertyLong(wbPROP_ID_VALUE, value);
                // wxID_ANY is no stock identifier, so a button given that name keeps its label.
                if (HasTrait(wbTRAIT_BUTTON) && HasProperty(wbPROP_LABEL) && wxIsStockID(value))
                {
                    wxString label = wxGetStockLabel(value, wxSTOCK_WITH_MNEMONIC);
                    // The stock text for these two carries a mnemonic mark, which is dropped:
                    // "&OK" becomes "OK".
                    if (value == wxID_OK || value == wxID_CANCEL)
                        label.Replace(wxT("&"), wxEmptyString);
                    // The user typed an identifier, not a label: the label
                    // they had goes, so they hear of it and of the way back.
                    const wxString ownLabel = GetPropertyString(wbPROP_LABEL);
                    if (!ownLabel.empty() && ownLabel != label)
                        services.ReportNote(wxString::Format(
                            _("The button's label \"%s\" was replaced by the stock label \"%s\" of %s; Undo "
                              "brings it back."),
                            ownLabel, label, newName));
                    GetProperties().SetPropertyString(wbPROP_LABEL, label);
                    // Setting the label through the property set does not reach the live window,
                    // so it is updated directly.
                    if (GetLiveWindow())
                        GetLiveWindow()->SetLabel(label);
                }
            }
            RenameDefaultHandlerNames(oldName, newName, true);
            wbProxy* context = GetContextProxy();
            // The rename is recorded under the class name of the context, so it needs a context
            // with its own document and its own class.
            if (context->GetOwnDocument() && context->HasOwnClass())
                RecordIdNameChange(context->GetPropertyString(wbPROP_CLASS), oldName, newName);
        }
        UpdateDocumentName();
        // The event page builds its default handler names from the
        // identifier: it shows them again, after an undo too.
        if (pmDocument* document = GetOwnDocument())
            wbGetModelServices().RefreshHandlerEditor(document);
        return wbCHANGE_APPLIED;
    }

    if (name == wbPROP_MEMBER_VARIABLE_NAME)
    {
        // Deriving the identifier from the member name is the code
        // generator's business; it reads the setting itself.
        if (!(VariantToString(previous).empty() && property->GetValueAsString().empty()))
            UpdateDocumentName();
        return wbCHANGE_APPLIED;
    }

    if (property->GetStyleGroup() == wbSTYLES_WINDOW_STYLE)
    {
        // Many window styles take effect only when a window is created, so the live windows of the
        // whole context are built again.
        if (interactive && IsShownInTree())
            GetContextProxy()->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }

    if (name == wbPROP_PLATFORM)
    {
        if (!interactive)
            return wbCHANGE_APPLIED;
        ShowOrHideLive(this);
        return wbCHANGE_APPLIED;
    }

    if (name == wbPROP_HIDDEN)
    {
        // An element without a parent only keeps the value.
        if (interactive && m_parent)
        {
            if (m_parent->HasTrait(wbTRAIT_TOOL_BAR))
            {
                // In a tool bar the parent is rebuilt as a whole, whether the element was hidden
                // or shown.
                m_parent->RecreateLiveWindows();
                wbProxy* root = GetRootProxy(true);
                if (root)
                    root->RefreshDesignSurface();
            }
            else
            {
                ShowOrHideLive(this);
            }
        }
        return wbCHANGE_APPLIED;
    }

    if (name == wbPROP_GRID_X || name == wbPROP_GRID_Y)
    {
        long value = property->GetValueAsLong();
        // This test precedes the sizer lookup, so a negative position is refused even when no live
        // grid exists.
        if (value < 0)
        {
            wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
            AskUser(_("Cannot set grid position to this value."), _("Grid Bag Sizer Move"),
                    wxOK | wxICON_INFORMATION, parent);
            PutBack(property, previous);
            return wbCHANGE_REFUSED;
        }
        wxGridBagSizer* sizer = ParentGridBag(this);
        if (!sizer)
            return wbCHANGE_APPLIED;
        // The property already holds its new value, so both coordinates are read afresh. Moving X
        // from 2 to 3 with Y at 1 gives column 3 and row 1, passed as wxGBPosition(1, 3) because
        // the row comes first.
        int column = int(GetPropertyLong(wbPROP_GRID_X));
        int row = int(GetPropertyLong(wbPROP_GRID_Y));
        wxGBSizerItem* item = FindGridBagItem(this, sizer);
        // While properties are merely applied again, an element that its
        // sizer refused (its cell was taken, which was reported then) has no
        // item to move and nothing new to report.
        if (!item && !interactive)
            return wbCHANGE_APPLIED;
        // The item is excluded from its own check; otherwise one spanning columns 2 and 3 could
        // not move to column 3, which it occupies itself.
        if (item && !sizer->CheckForIntersection(wxGBPosition(row, column), item->GetSpan(), item))
        {
            m_savedGridX = column;
            m_savedGridY = row;
            item->SetPos(wxGBPosition(row, column));
            return wbCHANGE_APPLIED;
        }
        // Reached when the cell is taken, or when an interactive change finds no live item to
        // move.
        wxLogError(_("Cannot move to this position (%d, %d)."), column, row);
        PutBack(property, previous);
        return wbCHANGE_REFUSED;
    }

    if (name == wbPROP_SPAN_X || name == wbPROP_SPAN_Y)
    {
        wxGridBagSizer* sizer = ParentGridBag(this);
        if (!sizer)
            return wbCHANGE_APPLIED;
        long changed = property->GetValueAsLong();
        if (changed < 1)
        {
            // A span below 1 is corrected, not refused: 0 becomes 1 and is written back to the
            // property.
            changed = 1;
            property->SetValue(1L);
        }
        long spanX = name == wbPROP_SPAN_X ? changed : GetPropertyLong(wbPROP_SPAN_X);
        long spanY = name == wbPROP_SPAN_Y ? changed : GetPropertyLong(wbPROP_SPAN_Y);
        // The span that did not change may hold less than 1, and wxGBSpan needs at least one row
        // and one column.
        spanX = wxMax(spanX, 1L);
        spanY = wxMax(spanY, 1L);
        wxGBPosition cell(int(GetPropertyLong(wbPROP_GRID_Y)), int(GetPropertyLong(wbPROP_GRID_X)));
        const wxGBSpan span{int(spanY), int(spanX)};
        wxGBSizerItem* item = nullptr;
        // A spacer is looked up by the cell its grid properties name, not by its index as in a
        // move.
        if (HasTrait(wbTRAIT_SPACER))
            item = sizer->FindItemAtPosition(cell);
        else
            item = FindGridBagItem(this, sizer);
        if (item && sizer->CheckForIntersection(cell, span, item))
        {
            wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
            AskUser(_("This span would overlap another item."), _("Grid bag item span"),
                    wxOK | wxICON_INFORMATION, parent);
            PutBack(property, previous);
            return wbCHANGE_REFUSED;
        }
        if (item)
            item->SetSpan(span);
        // The spans are saved even when no live item was found, but not after a refusal.
        m_savedSpanX = int(spanX);
        m_savedSpanY = int(spanY);
        return wbCHANGE_APPLIED;
    }

    // No shared rule applied, and the answer tells the caller so.
    return wbCHANGE_NOT_HANDLED;
}
