/*
 * Represents empty space in a sizer, both as a live spacer item on the design surface and as an
 * Add statement in generated code. A spacer has no window or object of its own, so m_placed
 * records whether its item is in the parent's live sizer, and the item is found again by counting
 * the live siblings before it. CreateLiveWindow places the item and then applies the properties; a
 * change of width or height resizes the item in place. Extents pass through SpacerExtent, for the
 * live item and the code alike, so that both read -1 the same way.
 */
#include "elements/window/spacerproxy.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/gbsizer.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "codegen/xrcimport.h"
#include "elements/window/sizerhelpers.h"
#include "elements/window/sizerproxy.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"
#include "model/sizerflags.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSpacerProxy, wbControlProxy);

namespace
{
// Whether the spacer's "Default" extents are the loader's -1: one read
// from a file, which the loader made so.
bool LoaderExtents(wbProxy* element)
{
    return element->GetPropertyString(wbPROP_LOADER_SPACER_EXTENTS) == wxT("1");
}

// "Default" (-1) is no space at all, as in the generated code; the
// loader's -1 for a spacer read from a file.
long SpacerExtent(wbProxy* element, const wxChar* name)
{
    long value = element->GetPropertyLong(name);
    return value == -1 && !LoaderExtents(element) ? 0 : value;
}

// The extent on the design surface, in pixels: converted as the spacing
// or (dialogUnits) the sizes of the design are; the loader's -1 as it is.
int LiveExtent(wbProxy* element, bool across, bool dialogUnits)
{
    const int value = int(SpacerExtent(element, across ? wbPROP_WIDTH : wbPROP_HEIGHT));
    // The loader's -1 leaves before the conversion, which would turn it into some other length.
    if (value == -1)
        return value;
    if (dialogUnits)
        return across ? element->ConvertDialogUnitsX(value, true) : element->ConvertDialogUnitsY(value, true);
    return across ? element->ConvertSpacingX(value, true) : element->ConvertSpacingY(value, true);
}

bool IsGridBag(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_GRID_BAG_SIZER);
}
}  // namespace

void wbSpacerProxy::DefineProperties(wbProxy* parent)
{
    DefineLayoutProperties(parent);
    // The climb starts from the parent passed in rather than from m_parent. The default spacing is
    // asked for with the root found there, or with the spacer itself when there is no parent.
    wbProxy* root = parent;
    while (root && root->GetParent())
        root = root->GetParent();
    GetProperties().SetPropertyLong(wbPROP_WIDTH, GetDefaultSpacingX(wbSPACING_SPACER, root ? root : this));
    GetProperties().SetPropertyLong(wbPROP_HEIGHT, GetDefaultSpacingY(wbSPACING_SPACER, root ? root : this));
    DefinePlatformProperty();
}

int wbSpacerProxy::GetLiveSizerIndex()
{
    return LiveSizerIndexOf(this);
}

// Puts the spacer's item into the parent's live sizer and sets m_placed only on success. Any early
// return leaves the flag as it was, so CreateLiveWindow can try again later.
void wbSpacerProxy::AddToLiveSizer()
{
    if (!m_parent || !m_parent->IsSizerElement())
        return;
    wxSizer* sizer = m_parent->GetLiveSizer();
    if (!sizer)
        return;
    int flags = GetSizerFlags();
    int border = int(GetBorder(true));
    int index = GetLiveSizerIndex();
    if (IsGridBag(m_parent))
    {
        auto* gridBag = wxDynamicCast(sizer, wxGridBagSizer);
        if (!gridBag)
            return;
        int width = LiveExtent(this, true, true);
        int height = LiveExtent(this, false, true);
        wxGBPosition position(int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_Y))),
                              int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_X))));
        wxGBSpan span(int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_Y))), int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_X))));
        // Live items of later siblings are already there when the index lies within the count, so
        // the spacer goes in before them; otherwise it is appended.
        if (index >= 0 && size_t(index) < gridBag->GetItemCount())
        {
            auto* item = new wxGBSizerItem(width, height, position, span, flags, border, nullptr);
            if (!InsertGridBagItem(size_t(index), gridBag, item))
            {
                // A refused item belongs to no sizer, so it is deleted here, and the spacer stays
                // unplaced.
                delete item;
                return;
            }
        }
        else if (!gridBag->Add(width, height, position, span, flags, border))
            return;
        m_placed = true;
        return;
    }
    // A second call would otherwise add another item for the same spacer and shift the items of
    // the siblings after it.
    if (m_placed)
        return;
    int proportion = int(GetStretchFactor());
    int width = LiveExtent(this, true, false);
    int height = LiveExtent(this, false, false);
    if (index >= 0 && size_t(index) < sizer->GetItemCount())
        sizer->Insert(size_t(index), width, height, proportion, flags, border);
    else
        sizer->Add(width, height, proportion, flags, border);
    m_placed = true;
}

bool wbSpacerProxy::CreateLiveWindow(bool)
{
    if (!m_placed)
    {
        // The item has to be in the sizer before the properties are applied, because
        // OnSizePropertyChanged can only resize an item it finds there.
        AddToLiveSizer();
        ApplyAllProperties(false);
    }
    return true;
}

bool wbSpacerProxy::DestroyLiveWindow()
{
    // The item is removed by index, as there is no window or sizer pointer to remove it by. The
    // index counts only siblings before the spacer, so it still points at the item while that item
    // is in place.
    if (m_placed && m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
    {
        int index = GetLiveSizerIndex();
        if (index != -1 && size_t(index) < m_parent->GetLiveSizer()->GetItemCount())
            m_parent->GetLiveSizer()->Remove(index);
    }
    // The flag is cleared even when nothing could be removed, so that a later CreateLiveWindow
    // places the spacer afresh.
    m_placed = false;
    return true;
}

// Only forgets the item and leaves the parent's sizer alone, since a sizer deletes its items when
// it is itself deleted. DestroyLiveWindow is the one that takes the item out of a sizer that lives
// on.
bool wbSpacerProxy::ClearLiveWindow()
{
    m_placed = false;
    return true;
}

// The item is looked up on each call instead of being kept as a pointer, so siblings that come or
// go cannot leave a stale one behind. The null result covers an unplaced spacer, a parent without
// a live sizer and an index past the items.
wxSizerItem* wbSpacerProxy::GetLiveSizerItem()
{
    if (!m_placed || !m_parent || !m_parent->IsSizerElement() || !m_parent->GetLiveSizer())
        return nullptr;
    wxSizer* sizer = m_parent->GetLiveSizer();
    int index = GetLiveSizerIndex();
    if (index < 0 || size_t(index) >= sizer->GetItemCount())
        return nullptr;
    return sizer->GetItem(size_t(index));
}

void wbSpacerProxy::GetLiveRect(wxRect& rect)
{
    wxSizerItem* item = GetLiveSizerItem();
    // The spacer test keeps the rectangle of a neighbouring window or sizer from being reported if
    // the index should point at one.
    if (item && item->IsSpacer())
        rect = wxRect(item->GetPosition(), item->GetSize());
    else
        rect = wxRect(-1, -1, -1, -1);
}

bool wbSpacerProxy::DrawOutline(wxDC& dc, wxWindow*)
{
    if (!m_placed)
        return true;
    wxRect rect;
    GetLiveRect(rect);
    // This catches both the -1 rectangle of a missing item and a spacer with no extent on one
    // side, such as 0 by 10.
    if (rect.width <= 0 || rect.height <= 0)
        return true;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    // The rectangle is filled with the window colour, unlike a sizer's outline, which is
    // transparent because it has items inside.
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(rect);
    return true;
}

// The base class gets the change first, and the size properties are tried only when it did not
// apply it. Any answer of the size step other than applied is reported as not handled.
wbPropertyChange wbSpacerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange result = wbControlProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    return OnSizePropertyChanged(property, previous, interactive) != wbCHANGE_APPLIED ? wbCHANGE_NOT_HANDLED : wbCHANGE_APPLIED;
}

wbPropertyChange wbSpacerProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant&, bool)
{
    // A null property gives an empty name, which matches neither extent and so ends as not
    // handled.
    const wxString name = property ? property->GetName() : wxString();
    if (name != wbPROP_WIDTH && name != wbPROP_HEIGHT)
        return wbCHANGE_NOT_HANDLED;
    // Both sides are worked out even though only one has changed, because the item's minimum size
    // is set as a pair.
    int width = LiveExtent(this, true, true);
    int height = LiveExtent(this, false, true);
    if (m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
    {
        wxSizer* sizer = m_parent->GetLiveSizer();
        int index = GetLiveSizerIndex();
        // Without a live item there is nothing to resize, but the change still counts as applied:
        // the next placing reads the new extents from the properties.
        if (index != -1 && size_t(index) < sizer->GetItemCount())
            sizer->SetItemMinSize(size_t(index), width, height);
    }
    return wbCHANGE_APPLIED;
}

// Builds one Add statement piece by piece. In a box sizer, 10 by 20 with stretch 0, border 5 and
// no dialog units gives "Add(10, 20, 0, flags, 5);", with the flags code in place of flags. In a
// grid bag a position and a span take the place of the stretch.
wxString wbSpacerProxy::GenerateAddToSizerCode(const wxString&, bool placeholders)
{
    if (!m_parent || !m_parent->IsSizerElement())
        return wxString();
    long stretch = GetStretchFactor();
    wxString flags = GetSizerFlagsCode();
    long border = GetBorder(false);
    const long width = SpacerExtent(this, wbPROP_WIDTH);
    const long height = SpacerExtent(this, wbPROP_HEIGHT);
    wxString sizer = placeholders ? wxString(wxT("parentSizer")) : m_parent->GetVariableName();
    wbProxy* root = GetRootProxy(true);
    bool dialogUnits = root && UsesDialogUnits();
    wxString window = GetParentWindowCode();
    // Placeholder code names no real sizer, so it gets no overlap test.
    const wxString test = IsGridBag(m_parent) && !placeholders ? GridBagCellTakenTest(this, sizer) : wxString();
    // The test ends in a line break after an if without braces, so the Add call becomes its body
    // and is indented by two tabs.
    wxString code = test + (test.empty() ? wxT("\t") : wxT("\t\t")) + sizer + wxT("->Add(");
    // The loader's -1 is no length to convert.
    if (dialogUnits && width != -1)
        code += wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x, "), window, width);
    else
        code += wxString::Format(wxT("%ld, "), width);
    // Horizontal and vertical dialog units differ in size, so the height is converted in the
    // second place of the wxSize and read back from y, as the width is from x.
    if (dialogUnits && height != -1)
        code += wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(-1, %ld)).y, "), window, height);
    else
        code += wxString::Format(wxT("%ld, "), height);
    if (IsGridBag(m_parent))
        code += wxString::Format(wxT("wxGBPosition(%ld, %ld), wxGBSpan(%ld, %ld), "),
                                 wbGridBagCell(GetPropertyLong(wbPROP_GRID_Y)),
                                 wbGridBagCell(GetPropertyLong(wbPROP_GRID_X)),
                                 wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_Y)),
                                 wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_X)));
    else
        code += wxString::Format(wxT("%ld, "), stretch);
    code += flags + wxT(", ");
    // A border of 0 is 0 in any unit and is written as it is.
    if (border != 0 && UsesDialogUnitSpacing())
        code += wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), window, border);
    else
        code += wxString::Format(wxT("%ld"), border);
    code += wxT(");\n");
    return code;
}

// A spacer has no variable to create, so its Add statement is all of its creation code.
wxString wbSpacerProxy::GenerateCreationCode(int)
{
    return GenerateAddToSizerCode(wxEmptyString, false);
}

// Tells the stored values, not the converted ones: a width of 10 and a height of -1 read "This
// spacer has width=10, default height."
wxString wbSpacerProxy::GetDescription()
{
    long width = GetPropertyLong(wbPROP_WIDTH);
    long height = GetPropertyLong(wbPROP_HEIGHT);
    wxString text = wxT("This spacer has");
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    return EscapeDescription(text);
}

int wbSpacerProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    return 0;
}

std::vector<wbElementKind> wbSpacerProxy::GetCatalogueKinds()
{
    // Both names given to ReadsXRC lead to ReadXRCTags. wxTRANSLATE only marks a text for the
    // catalogues and returns it unchanged, so it has to be translated where it is shown.
    return {
        wbElementKind(wbKIND_SPACER, "Sizers", 90, "Spacer")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 80, true)
            .MenuHelp(wxTRANSLATE("Adds a spacer."))
            .ReadsXRC("spacer|sizeritem", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+Space")
            .Description(wxTRANSLATE("A spacer can be added to a sizer to define space between other items. If you set a proportion (stretch value), you can align elements. For example, if you add a stretchable spacer and a button in a horizontal box sizer, the spacer will cause the button to be right-aligned."))
            .Parent(wbPARENT_AUI_ALTERNATIVE, "wbAuiToolBarSpacerProxy")
            .HelpTopic("Sizer overview")
            .EveryAppKind(),
    };
}

// The extents are tested after the layout has been read into the element. One side at -1 is enough
// to set the mark, which holds for the whole spacer: with 10 by -1 the width stays 10 and the
// height stays -1 instead of becoming 0.
void wbSpacerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // A spacer, or a sizer item that holds no object, is its own wrapper.
    importer.ReadObjectLayout(element, node, node);
    // The loader makes a spacer without a size (or with -1 for a side)
    // -1 by -1, which the code then makes too.
    if (element->GetPropertyLong(wbPROP_WIDTH) == -1 || element->GetPropertyLong(wbPROP_HEIGHT) == -1)
        wbSetKeptValue(element, wbPROP_LOADER_SPACER_EXTENTS, wxT("1"));
}
