#include "elements/controls/comboctrlproxy.h"

#include <wx/combo.h>
#include <wx/odcombo.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "elements/controls/pickerctrlproxy.h"
#include "elements/controls/stringlistcontrols.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbComboCtrlProxy, wbComboBoxProxy);

namespace
{
struct ComboFlag
{
    wbStyleFlag flag;
    int kinds;   // wbComboCtrlProxy::Kind bits
};
}  // namespace

wbComboCtrlProxy::wbComboCtrlProxy()
{
    m_name = wxT("wxComboCtrl");
}

void wbComboCtrlProxy::DefineComboProperties(wbProxy* parent, const wbElementIdentity& identity, Kind kind)
{
    const int all = ComboCtrl | OwnerDrawn | Bitmap;
    static const ComboFlag flags[] = {
        {{wxT("wxCB_READONLY"), wxCB_READONLY, false, wxT("combo-style"),
          "Only the strings specified as the combobox choices can be selected, it is impossible to select (even "
          "from a program) a string which is not in the choices list."},
         all},
        {{wxT("wxCB_SORT"), wxCB_SORT, false, wxT(""), "Sorts the entries in the list alphabetically."}, all},
        {{wxT("wxTE_PROCESS_ENTER"), wxTE_PROCESS_ENTER, false, wxT(""),
          "The control will generate the event wxEVT_COMMAND_TEXT_ENTER (otherwise pressing Enter key is either "
          "processed internally by the control or used for navigation between dialog controls). Windows only."},
         all},
        {{wxT("wxCC_SPECIAL_DCLICK"), wxCC_SPECIAL_DCLICK, false, wxT(""),
          "Double-clicking triggers a call to popup's OnComboDoubleClick. Actual behaviour is defined by a derived "
          "class. For instance, wxOwnerDrawnComboBox will cycle an item. This style only applies if wxCB_READONLY "
          "is used as well."},
         ComboCtrl | OwnerDrawn},
        {{wxT("wxCC_STD_BUTTON"), wxCC_STD_BUTTON, false, wxT(""),
          "The drop button will behave more like a standard push button."},
         ComboCtrl | OwnerDrawn},
        {{wxT("wxODCB_DCLICK_CYCLES"), wxODCB_DCLICK_CYCLES, false, wxT(""),
          "Double-clicking cycles item if wxCB_READONLY is also used. Synonymous with wxCC_SPECIAL_DCLICK."},
         OwnerDrawn},
        {{wxT("wxODCB_STD_CONTROL_PAINT"), wxODCB_STD_CONTROL_PAINT, false, wxT(""),
          "Control itself is not custom painted using OnDrawItem. Even if this style is not used, writable "
          "wxOwnerDrawnComboBox is never custom painted unless SetCustomPaintWidth is called."},
         OwnerDrawn},
    };
    std::vector<wbStyleFlag> own;
    for (const ComboFlag& f : flags)
        if (f.kinds & kind)
            own.push_back(f.flag);
    std::vector<wbOwnProperty> values;
    if (kind != ComboCtrl)
        values.push_back(StringsProperty(false));
    values.push_back(InitialSelectionProperty());
    DefineControlProperties(this, parent, identity, values, {wbCommonGroup::Appearance, wbCommonGroup::Validator},
                            own, 0x50000);
    AddEventSourcesProperty();
}

void wbComboCtrlProxy::DefineProperties(wbProxy* parent)
{
    DefineComboProperties(parent, {wxT("ID_COMBOCTRL"), -1, wxT("wxComboCtrl")}, ComboCtrl);
}

wxWindow* wbComboCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // A combo control has no pop-up of its own: the surface shows an
    // owner-drawn combo box, which has one.
    return new wxOwnerDrawnComboBox(parent, GetIdValue(designHandlers), wxEmptyString, GetPositionValue(true),
                                    GetSizeValue(true), 0, nullptr,
                                    GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE), wxDefaultValidator,
                                    wxT("comboBox"));
}

wbPropertyChange wbComboCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Beside the combo box's handling, not on it; the items and the
    // selection of the kinds that have them.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ApplyStringListProperty(this, property, true, true);
}

wxString wbComboCtrlProxy::GenerateCreationCode(int flags)
{
    // The value reaches the control through its constructor only.
    return GenerateCreationWithValues(this, GenerateStringLiteral(this, GetPropertyString(wbPROP_INITIAL_VALUE)),
                                      flags);
}

void wbComboCtrlProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    if (HasProperty(wbPROP_STRINGS))
        names.Add(wbPROP_STRINGS);
    names.Add(wbPROP_INITIAL_VALUE);
}

wxString wbComboCtrlProxy::GetDescription()
{
    return wbControlProxy::GetDescription();
}

wxArrayString wbComboCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString, const "
            "wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, value, pos, size, style)"));
}

void wbComboCtrlProxy::PushDesignHandler(bool designHandlers)
{
    // The generic control's text field is a window of its own: a click on
    // it selects the element too.
    PushChildDesignHandlers(designHandlers);
    wbComboBoxProxy::PushDesignHandler(designHandlers);
}

void wbComboCtrlProxy::PopDesignHandler()
{
    PopChildDesignHandlers();
    wbComboBoxProxy::PopDesignHandler();
}

std::vector<wbElementKind> wbComboCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_COMBO_CTRL, "Lists", 60, "wxComboCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 70)
            .MenuHelp(wxTRANSLATE("Adds a wxComboCtrl."))
            .ReadsXRC("wxComboCtrl", &wbComboBoxProxy::ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A generic combobox allowing custom popups. You should use this with a class derived from wxComboPopup.")),
    };
}
