/*
 * Describes an owner-drawn combo box to the designer by adding to the combo control element: its
 * identity and properties, its creation code, the stubs of its drawing and measuring functions,
 * and its catalogue entry. Creation code is put together from the shared string list helpers, with
 * a hook for derived elements to add code for the items. One table of callbacks feeds both the
 * declarations and the definitions, so the two sides of a generated class stay in step.
 */
#include "elements/controls/ownerdrawncomboboxproxy.h"

#include <wx/xml/xml.h>

#include "codegen/elementcode.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/controls/virtualcallbacks.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"

// The run-time class information creates elements through the default constructor, so that
// constructor has to stay available.
wxIMPLEMENT_DYNAMIC_CLASS(wbOwnerDrawnComboBoxProxy, wbComboCtrlProxy);

namespace
{
// The drawing stubs call the toolkit's own drawing, whatever the base class.
const std::vector<wbVirtualCallback> kCallbacks = {
    {wxT("Draws the given item"),
     wxT("\tvirtual void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const;\n\n"), wxT("void"),
     wxT("::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const\n"),
     wxT("{\n\t// TODO: implement me\n\twxOwnerDrawnComboBox::OnDrawItem(dc, rect, item, flags);\n}\n")},
    {wxT("Draws the given item's background"),
     wxT("\tvirtual void OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const;\n\n"),
     wxT("void"), wxT("::OnDrawBackground(wxDC& dc, const wxRect& rect, int item, int flags) const\n"),
     wxT("{\n\t// TODO: implement me\n\twxOwnerDrawnComboBox::OnDrawBackground(dc, rect, item, flags);\n}\n")},
    {wxT("Measures the given item's height"), wxT("\tvirtual wxCoord OnMeasureItem(size_t item) const;\n\n"),
     wxT("wxCoord"), wxT("::OnMeasureItem(size_t WXUNUSED(item)) const\n"),
     wxT("{\n\t// TODO: implement me\n\treturn -1;\n}\n")},
    {wxT("Measures the given item's width"), wxT("\tvirtual wxCoord OnMeasureItemWidth(size_t item) const;\n\n"),
     wxT("wxCoord"), wxT("::OnMeasureItemWidth(size_t WXUNUSED(item)) const\n"),
     wxT("{\n\t// TODO: implement me\n\treturn -1;\n}\n")},
};
}  // namespace

wbOwnerDrawnComboBoxProxy::wbOwnerDrawnComboBoxProxy()
{
    m_name = wxT("wxOwnerDrawnComboBox");
}

void wbOwnerDrawnComboBoxProxy::DefineProperties(wbProxy* parent)
{
    // The base does the work; the OwnerDrawn argument tells it which combo box it defines
    // properties for, and the braces give the identifier, its value and the class name.
    DefineComboProperties(parent, {wxT("ID_OWNERDRAWNCOMBOCTRL"), -1, wxT("wxOwnerDrawnComboBox")}, OwnerDrawn);
}

wxString wbOwnerDrawnComboBoxProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The drop-down button's size, in dialog units those of the parent the
    // loader converts them with.
    const wxString size = tag->GetName() == wxT("buttonsize")
                              ? wbKeptXRCSizeCode(tag, variable + wxT("->GetParent()"))
                              : wxString();
    // An empty size means another tag, or a button size that gave no code; both go on to the base.
    // Otherwise the generated lines stand in a block of their own, so that buttonSize can be
    // declared again for a second combo box in the same function.
    if (!size.empty())
        return wxT("\t{\n\t\tconst wxSize buttonSize(") + size + wxT(");\n\t\t") + variable +
               wxT("->SetButtonPosition(buttonSize.x, buttonSize.y);\n\t}\n");
    return wbComboCtrlProxy::GenerateKeptXRCTagCode(tag, variable);
}

wxString wbOwnerDrawnComboBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // The order is that of the toolkit's constructor: parent, identifier, value, position, size,
    // choices, style. The initial text comes before the position and the choices after the size,
    // so the pieces can't be regrouped.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") +
                               GenerateStringLiteral(this, GetPropertyString(wbPROP_INITIAL_VALUE)) + wxT(", ") +
                               a.position + wxT(", ") + a.size + wxT(", ") + a.array + wxT(", ") + a.style;
    // The items' code is placed before the selection's, so a derived element that overrides
    // GenerateItemsCode has its lines run first. Here that hook gives an empty string and only the
    // selection code follows.
    return GenerateStringListControlCode(this, arguments, GenerateItemsCode() + GenerateShownSelectionCode(this),
                                         flags);
}

wxString wbOwnerDrawnComboBoxProxy::GenerateVirtualCallbackDeclarations(int)
{
    return GenerateCallbackDeclarations(this, kCallbacks);
}

wxString wbOwnerDrawnComboBoxProxy::GenerateVirtualCallbackDefinitions(const wxString& className, int)
{
    // The signatures in the table begin at "::", so the class name handed in here completes them.
    // A callback added to the table reaches the declarations as well.
    return GenerateCallbackDefinitions(this, className, kCallbacks);
}

wxArrayString wbOwnerDrawnComboBoxProxy::GetCustomConstructorTemplate()
{
    // Only the style and the validator have defaults, as in the toolkit's own constructor; whoever
    // creates the derived class must give everything up to the choices.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos, const wxSize& "
            "size, const wxArrayString& choices, long style = 0, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, value, pos, size, choices, style, validator)"));
}

std::vector<wbElementKind> wbOwnerDrawnComboBoxProxy::GetCatalogueKinds()
{
    // ReadXRCTags is not declared in this class, so the name finds the reader inherited from the
    // base, and a change there affects this import too.
    return {
        wbElementKind(wbKIND_OWNER_DRAWN_COMBO_BOX, "Lists", 70, "wxOwnerDrawnComboBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 80)
            .MenuHelp(wxTRANSLATE("Adds a wxOwnerDrawnComboBox."))
            .ReadsXRC("wxOwnerDrawnComboBox", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("A combobox with owner-drawn list items, building on wxComboCtrl. To use, derive a new class and override OnDrawItem, OnMeasureItem and OnMeasureItemWidth.")),
    };
}
