/*
 * Models a box sizer in the designer: its orientation and layout are properties, from which come
 * the live sizer on the design surface, the C++ code and the resource tags. A wrap sizer read from
 * a resource is the same element with two kept values that ReadXRCTags sets. IsWrapSizer tests the
 * first of them, and the class name, include, code and tags follow from it. The live window does
 * not: it gets a wxBoxSizer in either case.
 */
#include "elements/window/boxsizerproxy.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>

#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "elements/window/sizerhelpers.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbBoxSizerProxy, wbSizerProxy);

namespace
{
// A box read from an XRC file's wrap sizer (wxWrapSizer, a box that wraps
// its items into further rows or columns) keeps that class and its flags,
// unseen: the code and the resource make a wrap sizer again.
constexpr const wxChar* kBoxSizerClass = wxT("Sizer class");
constexpr const wxChar* kWrapSizer = wxT("wxWrapSizer");
// The flags are kept as the text the resource had. GenerateCreationCode filters them, while
// WriteXRCTags writes them back whole.
constexpr const wxChar* kWrapFlags = wxT("Wrap flags");
}  // namespace

bool wbBoxSizerProxy::IsWrapSizer() const
{
    return GetPropertyString(kBoxSizerClass) == kWrapSizer;
}

wxString wbBoxSizerProxy::GetWxClassName()
{
    return IsWrapSizer() ? wxString(kWrapSizer) : wxString(wxT("wxBoxSizer"));
}

void wbBoxSizerProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbSizerProxy::GetHeaderIncludes(includes);
    // The list may already hold the header from another wrap sizer, so it is looked up first, with
    // case respected.
    if (IsWrapSizer() && includes.Index(wxT("wx/wrapsizer.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/wrapsizer.h"));
}

// Whatever is not exactly "Vertical" counts as horizontal. OnPropertyChanged tests for
// "Horizontal" instead; the two agree because the property offers just these two choices.
bool wbBoxSizerProxy::IsVertical() const
{
    return GetPropertyString(wbPROP_ORIENTATION) == wxT("Vertical");
}

void wbBoxSizerProxy::AddOrientationProperty()
{
    // The scope object must live until the property is added, since it sets the category the
    // property falls under.
    wbPropertyCategoryScope scope(wbCATEGORY_SIZER);
    wbProperty* orientation = GetProperties().AddProperty(new wbProperty(
        _("Specifies sizer orientation."), wxVariant(wxT("Vertical"), wbPROP_ORIENTATION), wxT("choice")));
    orientation->AddChoice(wxT("Horizontal"));
    orientation->AddChoice(wxT("Vertical"));
}

// Directly under a top-level window the sizer is the window's own and no item of another sizer, so
// it gets no layout properties.
void wbBoxSizerProxy::DefineProperties(wbProxy* parent)
{
    AddOrientationProperty();
    AddSizerMemberVariableProperty(this);
    if (!ParentIsTopLevelWindow(parent))
        DefineLayoutProperties(parent);
    DefinePlatformProperty();
}

bool wbBoxSizerProxy::CreateLiveWindow(bool)
{
    // A second call keeps the sizer already there; another one would replace the pointer to a
    // sizer still in use.
    if (m_liveSizer)
        return true;
    // DefineProperties leaves these out under such a parent; this removes those the element holds
    // all the same.
    if (ParentIsTopLevelWindow(m_parent))
    {
        // The window's own sizer is no item of another sizer.
        for (const wxChar* name : {wxT("AlignV"), wxT("AlignH"), wbPROP_BORDER, wbPROP_STRETCH_FACTOR,
                                   wxT("wxLEFT"), wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM")})
            GetProperties().DeleteProperty(name);
    }
    // A wrap sizer also gets a plain box here, so its items do not wrap on the design surface.
    m_liveSizer = new wxBoxSizer(IsVertical() ? wxVERTICAL : wxHORIZONTAL);
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

wbPropertyChange wbBoxSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class goes first, and its answer is final when it has applied or refused the
    // change. Of the rest only the orientation is dealt with here.
    wbPropertyChange result = wbSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    if (property->GetName() != wbPROP_ORIENTATION)
        return wbCHANGE_NOT_HANDLED;
    // The cast gives null when there is no live sizer yet. The change still counts as applied, as
    // CreateLiveWindow reads the orientation from the property.
    if (auto* box = wxDynamicCast(m_liveSizer, wxBoxSizer))
        box->SetOrientation(property->GetValueAsString() == wxT("Horizontal") ? wxHORIZONTAL : wxVERTICAL);
    // GetLabel shows the orientation as "V" or "H", so the name has to follow the change.
    UpdateDocumentName();
    return wbCHANGE_APPLIED;
}

// A box places its items one after another along its orientation, so they can be aligned only
// across it: horizontally in a vertical box, vertically in a horizontal one. Any other direction
// is refused.
bool wbBoxSizerProxy::CanAlignChildren(int direction)
{
    wxString orientation = GetPropertyString(wbPROP_ORIENTATION);
    if (direction == wbALIGN_HORIZONTALLY)
        return orientation == wxT("Vertical");
    if (direction == wbALIGN_VERTICALLY)
        return orientation == wxT("Horizontal");
    return false;
}

wxString wbBoxSizerProxy::GenerateCreationCode(int)
{
    wxString variable = GetVariableName();
    wxString code = wxT("\t");
    const wxString className = GetWxClassName();
    // Only a variable that is not the element's member gets a type in front; for a member this
    // would declare a local that hides it.
    if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += className + wxT("* ");
    // A wrap sizer without flags has none, as the loader makes it, not the
    // class's default ones (which stretch the last item of each line). Only
    // the wrap sizer's own names reach the code: the loader takes no other
    // that means anything to it, and complains of those it does not know.
    wxArrayString names;
    // Kept flags of "wxREMOVE_LEADING_SPACES|wxALIGN_LEFT" come out as "wxREMOVE_LEADING_SPACES"
    // alone.
    for (const wxString& piece : wbSplitXRCPieces(GetPropertyString(kWrapFlags)))
        if (piece == wxT("wxEXTEND_LAST_ON_EACH_LINE") || piece == wxT("wxREMOVE_LEADING_SPACES"))
            names.Add(piece);
    // The 0 turns off wxJoin's escaping, so the names are joined by a bare "|" that compiles as an
    // expression.
    const wxString flags = wxJoin(names, wxT('|'), 0);
    // A horizontal wrap sizer called "row" without flags gives "row = new
    // wxWrapSizer(wxHORIZONTAL, 0);"; a plain box gets no second argument.
    code += variable + wxT(" = new ") + className + wxT("(") +
            (IsVertical() ? wxT("wxVERTICAL") : wxT("wxHORIZONTAL")) +
            (IsWrapSizer() ? wxT(", ") + (flags.empty() ? wxString(wxT("0")) : flags) : wxString()) + wxT(");\n");
    // This has to follow the creation, because a sizer can be added only once its variable is set.
    code += GenerateAddToSizerCode();
    return code;
}

wxString wbBoxSizerProxy::GetLabel()
{
    return LabelWithMember(IsVertical() ? wxT("wxBoxSizer V") : wxT("wxBoxSizer H"));
}

wxString wbBoxSizerProxy::GetDescription()
{
    return EscapeDescription(wxString(wxT("This is a ")) + (IsVertical() ? wxT("vertical") : wxT("horizontal")) +
                             wxT(" wxBoxSizer."));
}

int wbBoxSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    WriteXRCOrientation(exporter, level);
    // Names that the generated code leaves out are still written here, so a resource read and
    // written again keeps its flags.
    const wxString flags = GetPropertyString(kWrapFlags);
    if (IsWrapSizer() && !flags.empty())
        exporter.WriteStringTag(wxT("flag"), flags, level);
    return 0;
}

void wbBoxSizerProxy::WriteXRCOrientation(wbXRCExporter& exporter, int level)
{
    const bool vertical = GetPropertyString(wbPROP_ORIENTATION) == wxT("Vertical");
    exporter.WriteStringTag(wxT("orient"), vertical ? wxT("wxVERTICAL") : wxT("wxHORIZONTAL"), level);
}

// Both kinds make the same class and differ in their preset. Only the horizontal one is registered
// for reading resources; a vertical box in a file goes through it too and gets its direction from
// ReadOrientation.
std::vector<wbElementKind> wbBoxSizerProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_HORIZONTAL_BOX_SIZER, "Sizers", 10, "wxBoxSizer (horizontal)")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 10)
            .MenuHelp(wxTRANSLATE("Adds a horizontal wxBoxSizer."))
            .ReadsXRC("wxBoxSizer|wxWrapSizer", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+H")
            .Description(wxTRANSLATE("A box for laying out elements horizontally."))
            .Preset(wbPRESET_HORIZONTAL)
            .PresetHook(PresetSizerOrientation)
            .EveryAppKind(),
        wbElementKind(wbKIND_VERTICAL_BOX_SIZER, "Sizers", 20, "wxBoxSizer (vertical)")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 20)
            .MenuHelp(wxTRANSLATE("Adds a vertical wxBoxSizer."))
            .Accelerator("Ctrl+Alt+V")
            .Description(wxTRANSLATE("A box for laying out elements vertically."))
            .Preset(wbPRESET_VERTICAL)
            .PresetHook(PresetSizerOrientation)
            .EveryAppKind(),
    };
}

void wbBoxSizerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The layout is read with the help of the parent node, because in a resource the item around a
    // sizer carries its border and proportion; name and orientation come from the sizer's own
    // node.
    importer.ReadObjectLayout(element, node, node->GetParent());
    ReadXRCSizerName(element, node);
    importer.ReadOrientation(element, node);
    if (node->GetAttribute(wxT("class"), wxEmptyString) == kWrapSizer)
    {
        wbSetKeptValue(element, kBoxSizerClass, kWrapSizer);
        // Without a "flag" tag nothing is kept, so WriteXRCTags does not invent one later.
        if (importer.FindParamNode(node, wxT("flag")))
            wbSetKeptValue(element, kWrapFlags, importer.GetParamValue(node, wxT("flag")));
    }
}
