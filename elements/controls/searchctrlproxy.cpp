/*
 * Models a search field as a variation of the text element: it brings its own style flags, two
 * button events and the handling of the hint, and leaves the rest to wbTextCtrlProxy and to the
 * text entry helpers declared with the rich text element. Creation code comes from
 * GenerateTextEntryCode, and property changes go to ApplyTextEntryChange. The live control is
 * created empty and gets its text as a property change, while generated code passes the text as a
 * constructor argument. Of the tags kept from an XRC import, the hint is turned into code here and
 * the others by the base class.
 */
#include "elements/controls/searchctrlproxy.h"

#include <wx/intl.h>
#include <wx/srchctrl.h>
#include <wx/xml/xml.h>

#include "codegen/stringliteral.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/richtextctrlproxy.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "codegen/xrcnodes.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSearchCtrlProxy, wbTextCtrlProxy);

wbSearchCtrlProxy::wbSearchCtrlProxy()
{
    m_name = wxT("wxSearchCtrl");
}

void wbSearchCtrlProxy::DefineProperties(wbProxy* parent)
{
    // Left, centre and right share the group textctrl-alignment, while the other flags have an
    // empty group name. None is set at the start, which amounts to left alignment, since wxTE_LEFT
    // is 0 in the toolkit and adds no bit to the style.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxTE_PROCESS_ENTER"), wxTE_PROCESS_ENTER, false, wxT(""),
         "The control will generate the message wxEVENT_TYPE_TEXT_ENTER_COMMAND (otherwise pressing <Enter> is "
         "either processed internally by the control or used for navigation between dialog controls)."},
        {wxT("wxTE_PROCESS_TAB"), wxTE_PROCESS_TAB, false, wxT(""),
         "The control will receive EVT_CHAR messages for TAB pressed - normally, TAB is used for passing to the "
         "next control in a dialog instead. For the control created with this style, you can still use Ctrl-Enter "
         "to pass to the next control from the keyboard."},
        {wxT("wxTE_NOHIDESEL"), wxTE_NOHIDESEL, false, wxT(""),
         "By default, the Windows text control doesn't show the selection when it doesn't have focus - use this "
         "style to force it to always show it. It doesn't do anything under other platforms."},
        {wxT("wxTE_LEFT"), wxTE_LEFT, false, wxT("textctrl-alignment"),
         "The text control will be left-justified (the default)."},
        {wxT("wxTE_CENTRE"), wxTE_CENTRE, false, wxT("textctrl-alignment"),
         "The text control will be centre-justified."},
        {wxT("wxTE_RIGHT"), wxTE_RIGHT, false, wxT("textctrl-alignment"),
         "The text control will be right-justified."},
        {wxT("wxTE_CAPITALIZE"), wxTE_CAPITALIZE, false, wxT(""),
         "On PocketPC and Smartphone, causes the first letter to be capitalized."},
    };
    DefineControlProperties(
        this, parent, {wxT("ID_SEARCHCTRL"), -1, wxT("wxSearchCtrl")},
        {{_("The initial text for the control."), wxVariant(wxString(), wbPROP_INITIAL_VALUE), wxT("multiline")}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f250000);
    AddEventSourcesProperty();
}

wxWindow* wbSearchCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The text arrives with the properties.
    return new wxSearchCtrl(parent, GetIdValue(designHandlers), wxEmptyString, GetPositionValue(true),
                            GetSizeValue(true), GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                            wxDefaultValidator, wxT("searchCtrl"));
}

wbPropertyChange wbSearchCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Takes the place of the text element's handling instead of extending it. The helper consults
    // the window base itself, so a call to PassPropertyChangeToWindowBase here, as the scroll bar
    // makes it, would offer the change twice.
    return ApplyTextEntryChange(this, property, previous, interactive);
}

wxString wbSearchCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The loader gives the search control's hint as its descriptive text;
    // without one the control keeps its own.
    const wxString hint = wbStringLiteral::PlainText(wbUnescapeXRCText(wbKeptXRCText(tag)));
    // A hint tag is settled here either way: an empty one yields no code and does not fall through
    // to the base class. The text has been unescaped from its XRC form before
    // GenerateStringLiteral turns it into a C++ literal; in the other order XRC escapes could end
    // up in the program's text. A hint of Find becomes one indented statement that passes that
    // literal to SetDescriptiveText on the variable.
    if (tag->GetName() == wxT("hint"))
        return hint.empty() ? wxString()
                            : wxT("\t") + variable + wxT("->SetDescriptiveText(") + GenerateStringLiteral(this, hint) +
                                  wxT(");\n");
    return wbTextCtrlProxy::GenerateKeptXRCTagCode(tag, variable);
}

wxString wbSearchCtrlProxy::GenerateCreationCode(int flags)
{
    // The helper writes parent, identifier, value, position, size and style, the order that the
    // catalogue template below repeats.
    return GenerateTextEntryCode(this, flags);
}

void wbSearchCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Both button handlers get this body. Skip lets the event go on, so a handler left as
    // generated does not swallow the click.
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_SEARCHCTRL_SEARCH_BTN, wxT("wxEVT_COMMAND_SEARCHCTRL_SEARCH_BTN"),
                         wxT("EVT_SEARCHCTRL_SEARCH_BTN( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%SearchButtonClick"),
                         _("This handler is called when the user clicks on the search button."), 0);
    // Its own name, so that the two buttons do not share a handler.
    infos.AddHandlerInfo(wxEVT_SEARCHCTRL_CANCEL_BTN, wxT("wxEVT_COMMAND_SEARCHCTRL_CANCEL_BTN"),
                         wxT("EVT_SEARCHCTRL_CANCEL_BTN( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%CancelButtonClick"),
                         _("This handler is called when the user clicks on the cancel button."), 0);
    // Adds the events of the text element after those of the two buttons; without this call the
    // field would lose them.
    wbTextCtrlProxy::DefineEventHandlers(infos);
}

wxString wbSearchCtrlProxy::GetDescription()
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxString text = wxT("This wxSearchCtrl");
    // The helpers append to the text in place, so the order of the calls is the order of the
    // sentences. Escaping comes last in order to cover them all.
    AppendIdAndSizeDescription(this, text, wxT("."));
    AppendJustificationDescription(style, text);
    EscapeMarkup(text, true);
    return text;
}

std::vector<wbElementKind> wbSearchCtrlProxy::GetCatalogueKinds()
{
    // The search element declares no ReadXRCTags of its own, so the reader named here is inherited
    // from its base classes. The names between percent signs in the template are placeholders, and
    // their order has to follow the constructor's parameters.
    return {
        wbElementKind(wbKIND_SEARCH_CTRL, "Text", 40, "wxSearchCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_TEXT, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxSearchCtrl."))
            .ReadsXRC("wxSearchCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A composite control, derived from wxTextCtrl, with a search button, a text control, and a cancel button.")),
    };
}
