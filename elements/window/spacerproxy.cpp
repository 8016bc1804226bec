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

wxIMPLEMENT_DYNAMIC_CLASS(wbSpacerProxy, wbControlProxy);

namespace
{
// "Default" (-1) is no space at all, as in the generated code.
long SpacerExtent(wbProxy* element, const wxChar* name)
{
    long value = element->GetPropertyLong(name);
    return value == -1 ? 0 : value;
}

bool IsGridBag(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_GRID_BAG_SIZER);
}
}  // namespace

void wbSpacerProxy::DefineProperties(wbProxy* parent)
{
    DefineLayoutProperties(parent);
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
        int width = ConvertDialogUnitsX(int(SpacerExtent(this, wbPROP_WIDTH)), true);
        int height = ConvertDialogUnitsY(int(SpacerExtent(this, wbPROP_HEIGHT)), true);
        wxGBPosition position(int(GetPropertyLong(wbPROP_GRID_Y)), int(GetPropertyLong(wbPROP_GRID_X)));
        wxGBSpan span(wxMax(1, int(GetPropertyLong(wbPROP_SPAN_Y))), wxMax(1, int(GetPropertyLong(wbPROP_SPAN_X))));
        if (index >= 0 && size_t(index) < gridBag->GetItemCount())
        {
            auto* item = new wxGBSizerItem(width, height, position, span, flags, border, nullptr);
            if (!InsertGridBagItem(size_t(index), gridBag, item))
            {
                delete item;
                return;
            }
        }
        else if (!gridBag->Add(width, height, position, span, flags, border))
            return;
        m_placed = true;
        return;
    }
    if (m_placed)
        return;
    int proportion = int(GetStretchFactor());
    int width = ConvertSpacingX(int(SpacerExtent(this, wbPROP_WIDTH)), true);
    int height = ConvertSpacingY(int(SpacerExtent(this, wbPROP_HEIGHT)), true);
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
        AddToLiveSizer();
        ApplyAllProperties(false);
    }
    return true;
}

bool wbSpacerProxy::DestroyLiveWindow()
{
    if (m_placed && m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
    {
        int index = GetLiveSizerIndex();
        if (index != -1 && size_t(index) < m_parent->GetLiveSizer()->GetItemCount())
            m_parent->GetLiveSizer()->Remove(index);
    }
    m_placed = false;
    return true;
}

bool wbSpacerProxy::ClearLiveWindow()
{
    m_placed = false;
    return true;
}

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
    if (rect.width <= 0 || rect.height <= 0)
        return true;
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.DrawRectangle(rect);
    return true;
}

wbPropertyChange wbSpacerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange result = wbControlProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    return OnSizePropertyChanged(property, previous, interactive) != wbCHANGE_APPLIED ? wbCHANGE_NOT_HANDLED : wbCHANGE_APPLIED;
}

wbPropertyChange wbSpacerProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant&, bool)
{
    const wxString name = property ? property->GetName() : wxString();
    if (name != wbPROP_WIDTH && name != wbPROP_HEIGHT)
        return wbCHANGE_NOT_HANDLED;
    int width = ConvertDialogUnitsX(int(SpacerExtent(this, wbPROP_WIDTH)), true);
    int height = ConvertDialogUnitsY(int(SpacerExtent(this, wbPROP_HEIGHT)), true);
    if (m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
    {
        wxSizer* sizer = m_parent->GetLiveSizer();
        int index = GetLiveSizerIndex();
        if (index != -1 && size_t(index) < sizer->GetItemCount())
            sizer->SetItemMinSize(size_t(index), width, height);
    }
    return wbCHANGE_APPLIED;
}

wxString wbSpacerProxy::GenerateAddToSizerCode(const wxString&, bool placeholders)
{
    if (!m_parent || !m_parent->IsSizerElement())
        return wxString();
    long stretch = GetStretchFactor();
    wxString flags = GetSizerFlagsCode();
    long border = GetBorder(false);
    long width = GetPropertyLong(wbPROP_WIDTH);
    long height = GetPropertyLong(wbPROP_HEIGHT);
    if (width == -1)
        width = 0;
    if (height == -1)
        height = 0;
    wxString sizer = placeholders ? wxString(wxT("parentSizer")) : m_parent->GetVariableName();
    wbProxy* root = GetRootProxy(true);
    bool dialogUnits = root && UsesDialogUnits();
    wxString window = GetParentWindowCode();
    wxString code = wxT("\t") + sizer + wxT("->Add(");
    if (dialogUnits)
        code += wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x, wxDLG_UNIT(%s, wxSize(-1, %ld)).y, "),
                                 window, width, window, height);
    else
        code += wxString::Format(wxT("%ld, %ld, "), width, height);
    if (IsGridBag(m_parent))
        code += wxString::Format(wxT("wxGBPosition(%ld, %ld), wxGBSpan(%ld, %ld), "),
                                 GetPropertyLong(wbPROP_GRID_Y), GetPropertyLong(wbPROP_GRID_X),
                                 GetPropertyLong(wbPROP_SPAN_Y), GetPropertyLong(wbPROP_SPAN_X));
    else
        code += wxString::Format(wxT("%ld, "), stretch);
    code += flags + wxT(", ");
    if (border != 0 && UsesDialogUnitSpacing())
        code += wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), window, border);
    else
        code += wxString::Format(wxT("%ld"), border);
    code += wxT(");\n");
    return code;
}

wxString wbSpacerProxy::GenerateCreationCode(int)
{
    return GenerateAddToSizerCode(wxEmptyString, false);
}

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

void wbSpacerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // A spacer, or a sizer item that holds no object, is its own wrapper.
    importer.ReadObjectLayout(element, node, node);
}
