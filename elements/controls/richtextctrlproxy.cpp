/*
 * Supplies the designer's side of a wxRichTextCtrl, built on the plain text element but replacing
 * parts of its behaviour with those of a general control. DefineProperties sets up the initial
 * text, the styles and a starting size; MakeLiveWindow then creates an empty control, and the text
 * reaches it through OnPropertyChanged. That method and GenerateCreationCode hand over to two free
 * functions, ApplyTextEntryChange and GenerateTextEntryCode, which take a wbControlProxy so that
 * they can serve another kind of text entry too.
 */
#include "elements/controls/richtextctrlproxy.h"

#include <wx/intl.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/pickerctrlproxy.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "widgets/richtexttablepropertiesdialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbRichTextCtrlProxy, wbTextCtrlProxy);

wbRichTextCtrlProxy::wbRichTextCtrlProxy()
{
    m_name = wxT("wxRichTextCtrl");
}

// The text element's own DefineProperties is not called, so what that one would define is not set
// up here.
void wbRichTextCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The borders, wxWANTS_CHARS, the repaint flags and wxALWAYS_SHOW_SB.
    DefineControlProperties(
        this, parent, {wxT("ID_RICHTEXTCTRL"), -1, wxT("wxRichTextCtrl")},
        {{_("The initial text for the control."), wxVariant(wxString(), wbPROP_INITIAL_VALUE), wxT("multiline")}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator},
        {{wxT("wxTE_READONLY"), wxTE_READONLY, false, wxT(""), "The text will not be user-editable."}},
        0x1fa50000);
    AddEventSourcesProperty();
    // An editor wants its keys; an empty one at its best size is a sliver.
    wbProperties& properties = GetProperties();
    // These are set by name and so have to come after the definitions above. The style flag is
    // reached as a bool property under its own name.
    properties.SetPropertyBool(wxT("wxWANTS_CHARS"), true);
    // Horizontal and vertical dialog units differ in size, so each side has its own conversion,
    // made against the parent that was handed in.
    properties.SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, parent));
    properties.SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, parent));
}

// The control starts with empty text and a default validator; only its id, place, size and style
// come from the element here. The parent window owns the result, as wxWidgets destroys children
// with their parent.
wxWindow* wbRichTextCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The text arrives with the properties.
    auto* ctrl = new wxRichTextCtrl(parent, GetIdValue(designHandlers), wxEmptyString, GetPositionValue(true),
                                    GetSizeValue(true), GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                                    wxDefaultValidator, wxT("text"));
    // A table in the control is edited in the program's own table dialog.
    wxRichTextBindTableProperties(ctrl);
    return ctrl;
}

wbPropertyChange wbRichTextCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return ApplyTextEntryChange(this, property, previous, interactive);
}

// Names wbControlProxy outright to step over wbTextCtrlProxy, the direct base. Going through the
// direct base would bring back the text element's treatment of kept tags.
wxString wbRichTextCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // A rich text control's hint stays with the resource alone: no test
    // holds the code's against what its loader makes of one.
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}

wxString wbRichTextCtrlProxy::GenerateCreationCode(int flags)
{
    return GenerateTextEntryCode(this, flags);
}

// The table is static and built on the first call, so its texts are only marked with wxTRANSLATE;
// _() would fix them in the language of that first call. The entries share wxRichTextEvent as
// their class, which is why the three events of other classes are added singly.
void wbRichTextCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The text element's length event does not come from a rich text
    // control.
    static const std::vector<wbItemViewEvent> rich = {
        {wxEVT_RICHTEXT_CHARACTER, wxT("wxEVT_COMMAND_RICHTEXT_CHARACTER"),
         wxT("EVT_RICHTEXT_CHARACTER( %ID%, %FUNCTION% )"), wxT("On%IDNAME%Character"),
         wxTRANSLATE("This handler is called when the user presses a character key.")},
        {wxEVT_RICHTEXT_DELETE, wxT("wxEVT_COMMAND_RICHTEXT_DELETE"), wxT("EVT_RICHTEXT_DELETE( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Delete"), wxTRANSLATE("This handler is called when the user presses the backspace or delete key.")},
        {wxEVT_RICHTEXT_RETURN, wxT("wxEVT_COMMAND_RICHTEXT_RETURN"), wxT("EVT_RICHTEXT_RETURN( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Return"), wxTRANSLATE("This handler is called when the user presses the return key.")},
        {wxEVT_RICHTEXT_STYLE_CHANGED, wxT("wxEVT_COMMAND_RICHTEXT_STYLE_CHANGED"),
         wxT("EVT_RICHTEXT_STYLE_CHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%StyleChanged"),
         wxTRANSLATE("This handler is called styling has been applied to the content in the control.")},
        {wxEVT_RICHTEXT_STYLESHEET_CHANGED, wxT("wxEVT_COMMAND_RICHTEXT_STYLESHEET_CHANGED"),
         wxT("EVT_RICHTEXT_STYLESHEET_CHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%StylesheetChanged"),
         wxTRANSLATE("This handler is called when the control's stylesheet has changed, for example the user added, "
                     "edited or deleted a style.")},
        {wxEVT_RICHTEXT_STYLESHEET_REPLACING, wxT("wxEVT_COMMAND_RICHTEXT_STYLESHEET_REPLACING"),
         wxT("EVT_RICHTEXT_STYLESHEET_REPLACING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%StylesheetReplacing"),
         wxTRANSLATE("This handler is called when the control's stylesheet is about to be replaced, for example when "
                     "a file is loaded into the control.")},
        {wxEVT_RICHTEXT_STYLESHEET_REPLACED, wxT("wxEVT_COMMAND_RICHTEXT_STYLESHEET_REPLACED"),
         wxT("EVT_RICHTEXT_STYLESHEET_REPLACED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%StylesheetReplaced"),
         wxTRANSLATE("This handler is called when the control's stylesheet has been replaced, for example when a "
                     "file is loaded into the control.")},
        {wxEVT_RICHTEXT_CONTENT_INSERTED, wxT("wxEVT_COMMAND_RICHTEXT_CONTENT_INSERTED"),
         wxT("EVT_RICHTEXT_CONTENT_INSERTED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ContentInserted"),
         wxTRANSLATE("This handler is called when content has been inserted into the control.")},
        {wxEVT_RICHTEXT_CONTENT_DELETED, wxT("wxEVT_COMMAND_RICHTEXT_CONTENT_DELETED"),
         wxT("EVT_RICHTEXT_CONTENT_DELETED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ContentDeleted"),
         wxTRANSLATE("This handler is called when content has been removed from the control.")},
    };
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_TEXT, wxT("wxEVT_COMMAND_TEXT_UPDATED"), wxT("EVT_TEXT( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%TextUpdated"),
                         _("This handler is called when the user types text in the text control."), 0);
    infos.AddHandlerInfo(wxEVT_TEXT_ENTER, wxT("wxEVT_COMMAND_TEXT_ENTER"), wxT("EVT_TEXT_ENTER( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%Enter"),
                         _("This handler is called when the user presses the enter key in the text control."), 0);
    // This one has an event class of its own, wxTextUrlEvent, unlike the two command events above.
    infos.AddHandlerInfo(wxEVT_TEXT_URL, wxT("wxEVT_COMMAND_TEXT_URL"), wxT("EVT_TEXT_URL( %ID%, %FUNCTION% )"),
                         wxT("wxTextUrlEvent"), body, wxT("On%IDNAME%ClickUrl"),
                         _("This handler is called when the user clicks on a URL in the text control."), 0);
    AddItemViewEventHandlers(this, infos, wxT("wxRichTextEvent"), rich);
}

wxString wbRichTextCtrlProxy::GetDescription()
{
    wxString text = wxT("This wxRichTextCtrl");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // The sentence is put together in pieces: with wxTE_READONLY set it reads "It's a read-only
    // multi-line control.", without it "It's a multi-line control."
    text += wxT(" It's a");
    if (GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) & wxTE_READONLY)
        text += wxT(" read-only");
    text += wxT(" multi-line control.");
    // Escaping is left to the end so that it covers the id and size text as well.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbRichTextCtrlProxy::GetCustomConstructorTemplate()
{
    // wxRE_MULTILINE is the default style in wxRichTextCtrl's own constructor, so a derived class
    // made from this signature starts with the same one.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& value = wxEmptyString, const "
            "wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxRE_MULTILINE, "
            "const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, value, pos, size, style, "
            "validator)"));
}

// The initial text is first turned into a string literal and then handed on as the value for the
// creation code, so quoting is settled before the call is put together.
wxString GenerateTextEntryCode(wbControlProxy* element, int flags)
{
    return GenerateCreationWithValues(element,
                                      GenerateStringLiteral(element, element->GetPropertyString(wbPROP_INITIAL_VALUE)),
                                      flags);
}

wbPropertyChange ApplyTextEntryChange(wbControlProxy* element, wbProperty* property, const wxVariant& previous,
                         bool interactive)
{
    // Both controls are text entries through the text control interface,
    // not wxTextEntry. The window base's handling, not the text element's: no partner
    // flags, no length limit.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(element, property, previous, interactive);
    // Only wbCHANGE_GOES_ON leaves the change open; any other answer is the window base's final
    // word, and the initial value is not looked at.
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() != wbPROP_INITIAL_VALUE)
        return wbCHANGE_NOT_HANDLED;
    // The cast gives null both for no live window and for one that is not a text entry; the text
    // then stays in the property alone, and the change still counts as applied.
    if (auto* entry = dynamic_cast<wxTextEntryBase*>(element->GetLiveWindow()))
        entry->SetValue(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
    return wbCHANGE_APPLIED;
}

std::vector<wbElementKind> wbRichTextCtrlProxy::GetCatalogueKinds()
{
    // The placeholder %Initial value% is spelled like the property, space included, and the
    // arguments stand in the order of wxRichTextCtrl's constructor.
    return {
        wbElementKind(wbKIND_RICH_TEXT_CTRL, "Text", 30, "wxRichTextCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_TEXT, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxRichTextCtrl."))
            .ReadsXRC("wxRichTextCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("An editor for content that includes text formatted with paragraph styles (such as centering, line spacing and indentation) and character styles (such as font and colour). It can also display images.")),
    };
}
