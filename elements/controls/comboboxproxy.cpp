/*
 * Designs a combo box, a drop-down list joined with a text field. It derives from the choice and
 * shares the string list helpers, but one property, the initial value, serves here both as the
 * text in the field and as the selected item. The generated code therefore passes it to the
 * constructor and adds selection code, and XRC gets both a selection and a value. Reading a
 * resource has to bring these two back into the one property, which is where most of the care
 * lies.
 */
#include "elements/controls/comboboxproxy.h"

#include <wx/combobox.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "base/text/stringlists.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/insertionrules.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbComboBoxProxy, wbChoiceProxy);

wbComboBoxProxy::wbComboBoxProxy()
{
    m_name = wxT("wxComboBox");
}

void wbComboBoxProxy::DefineProperties(wbProxy* parent)
{
    // The simple, drop-down and read-only styles share the group combo-style, as they are
    // alternative forms of the control; sorting and Enter handling stand outside it and combine
    // with each form. Drop-down is the one set at the start.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxCB_SIMPLE"), wxCB_SIMPLE, false, wxT("combo-style"),
         "Creates a combobox with a permanently displayed list. Windows only."},
        {wxT("wxCB_DROPDOWN"), wxCB_DROPDOWN, true, wxT("combo-style"), "Creates a combobox with a drop-down list."},
        {wxT("wxCB_READONLY"), wxCB_READONLY, false, wxT("combo-style"),
         "Same as wxCB_DROPDOWN but only the strings specified as the combobox choices can be selected, it is "
         "impossible to select (even from a program) a string which is not in the choices list."},
        {wxT("wxCB_SORT"), wxCB_SORT, false, wxT(""), "Sorts the entries in the list alphabetically."},
        {wxT("wxTE_PROCESS_ENTER"), wxTE_PROCESS_ENTER, false, wxT(""),
         "The control will generate the event wxEVT_COMMAND_TEXT_ENTER (otherwise pressing Enter key is either "
         "processed internally by the control or used for navigation between dialog controls). Windows only."},
    };
    DefineControlProperties(this, parent, {wxT("ID_COMBOBOX"), -1, wxT("wxComboBox")},
                            {StringsProperty(false), InitialSelectionProperty()},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x50000);
}

wxWindow* wbComboBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Both the text and the list start empty. In this class the strings and the initial value
    // reach a live control through ApplyStringListProperty.
    return new wxComboBox(parent, GetIdValue(designHandlers), wxEmptyString, GetPositionValue(true),
                          GetSizeValue(true), wxArrayString(), style, wxDefaultValidator, wxT("comboBox"));
}

wbPropertyChange wbComboBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The combo box's handling stands beside the choice's, not on it.
    wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    // An answer other than wbCHANGE_GOES_ON ends the matter, so the string list step never sees a
    // change the shared window code has settled.
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ApplyStringListProperty(this, property, true, true);
}

wxString wbComboBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    const wxString initial = GetPropertyString(wbPROP_INITIAL_VALUE);
    // The order is that of the wxComboBox constructor, which differs from the choice: the text
    // comes third, before position and size. With the initial value Red, a literal for Red follows
    // the identifier. The array is passed by name for every target version.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") + GenerateStringLiteral(this, initial) +
                               wxT(", ") + a.position + wxT(", ") + a.size + wxT(", ") + a.array + wxT(", ") +
                               a.style;
    // The text field starts with the value as written.
    return GenerateStringListControlCode(this, arguments, GenerateShownSelectionCode(this), flags);
}

void wbComboBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // One body serves the three handlers below. Its event.Skip() lets the event go on to other
    // handlers until the user puts in code of their own.
    const wxString body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_COMBOBOX, wxT("wxEVT_COMMAND_COMBOBOX_SELECTED"),
                         wxT("EVT_COMBOBOX( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the combobox."), 0);
    infos.AddHandlerInfo(wxEVT_TEXT, wxT("wxEVT_COMMAND_TEXT_UPDATED"), wxT("EVT_TEXT( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%Updated"),
                         _("This handler is called when the user types text into the text field of the control."),
                         0);
    // The toolkit sends this event only to a control made with wxTE_PROCESS_ENTER, which is off at
    // the start, so a handler stays silent until that style is set.
    infos.AddHandlerInfo(wxEVT_TEXT_ENTER, wxT("wxEVT_COMMAND_TEXT_ENTER"),
                         wxT("EVT_TEXT_ENTER( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%Enter"),
                         _("This handler is called when the user presses enter in the text field of the control."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbComboBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // The call goes to wbControlProxy, past the direct base wbChoiceProxy. The choice adds the
    // same two names, so going through it would list them twice.
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_STRINGS);
    names.Add(wbPROP_INITIAL_VALUE);
}

wxString wbComboBoxProxy::GetDescription()
{
    wxString text = wxT("This wxComboBox");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // The style is taken as it stands for the target version, so the text describes the control
    // the generated program gets there. Each bit is tested by itself: drop-down with sorting gives
    // two sentences, one after the other.
    long style = GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    if (style & wxCB_SIMPLE)
        text += wxT(" Displays a list permanently.");
    if (style & wxCB_DROPDOWN)
        text += wxT(" Displays a drop-down list.");
    if (style & wxCB_READONLY)
        text += wxT(" ") + wxString(_("The combobox is read-only."));
    if (style & wxCB_SORT)
        text += wxT(" Strings will be sorted alphabetically.");
    // This has to follow the last addition, because only text already present is escaped.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbComboBoxProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, const wxArrayString& choices = wxArrayString(), "
            "long style = 0, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, value, pos, "
            "size, choices, style, validator)"));
}

// The items and the selected one as the choice writes them, and the text
// field's value, which may be a text the list does not hold: the generated
// code passes it to the constructor, so the resource gives it too.
int wbComboBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter tags(exporter, this, level);
    // The items and selection use the same writer call as the choice, which keeps them readable by
    // ReadChoice.
    tags.ContentAndSelection(true);
    // An empty initial value writes no tag. That matters on reading, where a missing value and a
    // given one are told apart.
    tags.TextWhenSet(wxT("value"), tags.Display(wbPROP_INITIAL_VALUE));
    return 0;
}

void wbComboBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // This fills the strings and the selection first; the steps below rely on both being in the
    // element.
    importer.ReadChoice(element, node);
    // The loader gives the text field the value, then selects the item the
    // selection names, which shows that item's text.
    const wxString selected = element->GetPropertyString(wbPROP_INITIAL_VALUE);
    // The node is looked for rather than its text, so a tag that is present but empty still counts
    // as given.
    const bool valued = importer.FindParamNode(node, wxT("value")) != nullptr;
    // A selection wins over the value. With the items Red and Green, a selection of Green and a
    // value of Blue, the property stays Green. With neither selection nor value there is nothing
    // to add.
    if (!selected.empty() || !valued)
        return;
    const wxString value = importer.GetText(node, wxT("value"));
    // The value becomes the initial value even when the list does not hold it, since the field may
    // show free text.
    element->SetPropertyString(wbPROP_INITIAL_VALUE, value);
    // With the items Red and Green, no selection and a value of Green, the property alone would
    // look like a selected Green. The extra kept value records that the file selected nothing.
    // Blue needs no such record, as it matches no item. The comparison heeds case, so green is not
    // taken for Green.
    if (SplitStringListItems(element->GetPropertyString(wbPROP_STRINGS)).Index(value, true) != wxNOT_FOUND)
        wbSetKeptValue(element, wbPROP_XRC_UNSELECTED_VALUE, value);
}

std::vector<wbElementKind> wbComboBoxProxy::GetCatalogueKinds()
{
    // Only the first kind names an XRC reader and a code template. The toolbar kind makes the same
    // class but asks for a toolbar as its parent.
    return {
        wbElementKind(wbKIND_COMBO_BOX, "Lists", 50, "wxComboBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxComboBox."))
            .ReadsXRC("wxComboBox", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+Y")
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("Lets the user choose from a drop-down list of strings, but also has a text field for typing a value not in the list (except in read-only mode).")),
        wbElementKind(wbKIND_COMBO_BOX_TOOL, "Toolbar", 60, "wxComboBox tool")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 50)
            .Insertion(wbToolBarToolInsertion())
            .Description(wxTRANSLATE("A wxComboBox tool."))
            .Parent(wbPARENT_TOOLBAR)
            .Image("wxComboBox"),
    };
}
