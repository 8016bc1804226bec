/*
 * Describes a text entry field to the designer: which properties and style flags it has, how the
 * live control on the design surface is made, and how it is written to and read back from C++ and
 * XRC. The property set is the shared state. DefineProperties fills it, and the live window, the
 * code and XRC writers and the description look values up in it by name, so a name has to be
 * spelled alike everywhere. Two rules recur: multi-line and password exclude each other, and a
 * length limit on a multi-line field needs a platform condition.
 */
#include "elements/controls/textctrlproxy.h"

#include <wx/arrstr.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/insertionrules.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "codegen/xrcnodes.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTextCtrlProxy, wbControlProxy);

namespace
{
// ReadXRCTags spells this property name out instead of using the constant, so a change here has to
// be made there too or an imported limit would miss its property.
const wxChar* const kMaxLength = wxT("Max length");
// Serves both as the flag's text in generated styles and as the name of its boolean property.
// GetStyleRules, PresetLines and ReadXRCTags repeat the literal.
const wxChar* const kMultiline = wxT("wxTE_MULTILINE");
const wxChar* const kPassword = wxT("wxTE_PASSWORD");
// A flag of no bit that the resource loader does not know: it would log an
// error for the name.
const wxChar* const kCapitalize = wxT("wxTE_CAPITALIZE");
// GTK has no length limit and no hidden echo for a multi-line control and
// asserts on either; other toolkits keep both.
const wxChar* const kNotOnGtk = wxT("__WXGTK__");

// The design surface's text control. GTK measures a single-line text
// control from the room it has been given as well as from its font: once
// laid out, measured again, it asks for about half its present height more
// than when it was made, and the surface measures its windows again at each
// relayout, so that the control would grow with every element added after
// it. It keeps the measure it had when it was made, as the user's program
// does, until its font changes.
class wbSurfaceTextCtrl : public wxTextCtrl
{
public:
    // While the base constructor runs, a request for the best size reaches wxTextCtrl's own method
    // and not the override below. Nothing is therefore kept until the control is fully made.
    wbSurfaceTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
        : wxTextCtrl(parent, id, wxEmptyString, position, size, style, wxDefaultValidator, wxT("text"))
    {
    }

protected:
    // Measures once and then answers from the kept copy until the font differs. New text alone
    // does not cause another measure, so what OnPropertyChanged puts into the control leaves its
    // best size as it was.
    wxSize DoGetBestSize() const override
    {
        // wxDefaultSize has -1 in both components and so is not fully specified, which makes the
        // first call measure whatever the font is. Later, a control first measured 34 pixels high
        // still answers 34 on a relayout, even if the toolkit would by then ask for 51.
        if (!m_measured.IsFullySpecified() || m_measuredFont != GetFont())
        {
            // The qualified name is needed: an unqualified call would come back to this override
            // and recurse without end.
            m_measured = wxTextCtrl::DoGetBestSize();
            m_measuredFont = GetFont();
        }
        return m_measured;
    }

private:
    // Mutable because the toolkit declares DoGetBestSize const, while the override has to remember
    // its result.
    mutable wxSize m_measured = wxDefaultSize;
    // The font that m_measured was taken with. The two are replaced together; a new font stored
    // without a new measure would make a stale size pass the check.
    mutable wxFont m_measuredFont;
};
}  // namespace

wbTextCtrlProxy::wbTextCtrlProxy()
{
    m_name = wxT("wxTextCtrl");
}

void wbTextCtrlProxy::DefineProperties(wbProxy* parent)
{
    // Multi-line is the one flag entered with true here; the single-line kinds of the catalogue
    // set it to false through PresetLines. The three justification flags carry a common group
    // name, and wxTE_LEFT among them has no bit of its own in wxWidgets.
    const std::vector<wbStyleFlag> flags = {
        {kMultiline, wxTE_MULTILINE, true, wxT(""), "Specifies a multiline text control."},
        {wxT("wxTE_PROCESS_ENTER"), wxTE_PROCESS_ENTER, false, wxT(""),
         "The control will generate the message wxEVENT_TYPE_TEXT_ENTER_COMMAND (otherwise pressing <Enter> is "
         "either processed internally by the control or used for navigation between dialog controls)."},
        {wxT("wxTE_PROCESS_TAB"), wxTE_PROCESS_TAB, false, wxT(""),
         "The control will receive EVT_CHAR messages for TAB pressed - normally, TAB is used for passing to the "
         "next control in a dialog instead. For the control created with this style, you can still use Ctrl-Enter "
         "to pass to the next control from the keyboard."},
        {kPassword, wxTE_PASSWORD, false, wxT(""), "The text will be echoed as asterisks."},
        {wxT("wxTE_READONLY"), wxTE_READONLY, false, wxT(""), "The text will not be user-editable."},
        {wxT("wxTE_RICH"), wxTE_RICH, false, wxT(""),
         "Use rich text control under Win32, this allows to have more than 64Kb of text in the control even under "
         "Win9x. This style is ignored under other platforms."},
        {wxT("wxTE_RICH2"), wxTE_RICH2, false, wxT(""),
         "Use rich text control version 2.0 or 3.0 under Win32, this style is ignored under other platforms."},
        {wxT("wxTE_AUTO_URL"), wxTE_AUTO_URL, false, wxT(""),
         "Highlight the URLs and generate the wxTextUrlEvents when mouse events occur over them. This style is "
         "supported under Win32 only and requires wxTE_RICH."},
        {wxT("wxTE_NOHIDESEL"), wxTE_NOHIDESEL, false, wxT(""),
         "By default, the Windows text control doesn't show the selection when it doesn't have focus - use this "
         "style to force it to always show it. It doesn't do anything under other platforms."},
        {wxT("wxTE_LEFT"), wxTE_LEFT, false, wxT("textctrl-alignment"),
         "The text control will be left-justified (the default)."},
        {wxT("wxTE_CENTRE"), wxTE_CENTRE, false, wxT("textctrl-alignment"),
         "The text control will be centre-justified."},
        {wxT("wxTE_RIGHT"), wxTE_RIGHT, false, wxT("textctrl-alignment"),
         "The text control will be right-justified."},
        {wxT("wxHSCROLL"), wxHSCROLL, false, wxT(""),
         "A horizontal scrollbar will be created, so that text will not be wrapped."},
        {wxT("wxTE_CHARWRAP"), wxTE_CHARWRAP, false, wxT(""),
         "Wrap the lines too long to be shown entirely at any position (wxUniv and wxGTK only currently)."},
        {wxT("wxTE_WORDWRAP"), wxTE_WORDWRAP, false, wxT(""),
         "Wrap the lines too long to be shown entirely at word boundaries only (wxUniv and wxGTK only currently)."},
        {kCapitalize, wxTE_CAPITALIZE, false, wxT(""),
         "On PocketPC and Smartphone, causes the first letter to be capitalized."},
    };
    // The length limit starts at 0, which the live window, the generated code and the XRC writer
    // take as no limit: each of them acts on values from 1 up.
    DefineControlProperties(
        this, parent, {wxT("ID_TEXTCTRL"), -1, wxT("wxTextCtrl")},
        {{_("The initial text for the control."), wxVariant(wxString(), wbPROP_INITIAL_VALUE), wxT("multiline")},
         {_("The maximum number of characters that can be entered in the control. Enter zero to allow as much text "
            "as the underlying control supports."),
          wxVariant(0L, kMaxLength)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f250000);
}

// Makes the surface's control from the stored style. The password bit is cleared only in the local
// copy, so the properties of a project that holds both flags stay as they were loaded. The new
// window belongs to its parent, which destroys it in the usual wxWidgets way.
wxWindow* wbTextCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    const bool multiline = (style & wxTE_MULTILINE) != 0;
    // A project may hold both from before they excluded each other.
    if (multiline)
        style &= ~long(wxTE_PASSWORD);
    // The text arrives with the properties.
    auto* text = new wbSurfaceTextCtrl(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                                       style);
    const long maxLength = GetPropertyLong(kMaxLength);
    // On the surface a multi-line control goes without the limit on every platform, whereas the
    // generated code keeps it outside GTK. The test for a positive value also keeps a negative
    // number from turning into a huge one in the unsigned cast.
    if (maxLength > 0 && !multiline)
        text->SetMaxLength(static_cast<unsigned long>(maxLength));
    return text;
}

// Works in three steps: switch off the flag that cannot stay, let the window base act on the
// change, then deal with the initial value. An answer from the base other than wbCHANGE_GOES_ON
// ends the method. For example, when the user ticks wxTE_PASSWORD on a multi-line field,
// wxTE_MULTILINE is set to false first; if the base refuses the change, it is set to true again.
wbPropertyChange wbTextCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Multi-line and hidden echo exclude each other; the partner is cleared
    // before the base makes the new control with the new style.
    const wxString name = property->GetName();
    // From the third test on, a non-null partner means that this call has switched that flag off.
    wbProperty* partner = nullptr;
    // Only a flag being turned on by the user has a partner to clear. Changes that are not
    // interactive leave the other flag alone, so both can be set at once, which MakeLiveWindow
    // allows for.
    if (interactive && (name == kMultiline || name == kPassword) && property->GetValueAsBool())
        partner = GetProperties().FindProperty(name == kMultiline ? kPassword : kMultiline);
    // A partner that was already off is forgotten here; otherwise a refused change would switch on
    // a flag that the user never had.
    if (partner && !partner->GetValueAsBool())
        partner = nullptr;
    if (partner)
        partner->SetValue(false);
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    // A refusal means that the change does not take place, so the flag cleared for its sake has to
    // come back as well.
    if (answer == wbCHANGE_REFUSED && partner)
        partner->SetValue(true);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The length limit and any other property that the base let through end here, reported as not
    // handled.
    if (name != wbPROP_INITIAL_VALUE)
        return wbCHANGE_NOT_HANDLED;
    // Replaced in place: the control stays.
    if (auto* text = wxDynamicCast(m_liveWindow, wxTextCtrl))
        text->ChangeValue(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
    // This is also the answer when there is no live text control, because the property already
    // holds the new value. ChangeValue is used since, unlike SetValue, it sends no wxEVT_TEXT.
    return wbCHANGE_APPLIED;
}

// Joins three pieces in the order in which the generated program must run them: the statement that
// creates the control, the length limit, and the common settings. The last two go through the
// variable and so need the control to exist.
wxString wbTextCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The order is that of the wxTextCtrl constructor: parent, identifier, value, position, size,
    // style. The catalogue templates below list their placeholders in the same order.
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + GenerateStringLiteral(this, GetPropertyString(wbPROP_INITIAL_VALUE)) +
                               wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    const long maxLength = GetPropertyLong(kMaxLength);
    if (maxLength > 0)
    {
        // With a variable m_note and a limit of 20 this gives the line m_note->SetMaxLength(20);
        // and for a multi-line field that line is put between #ifndef __WXGTK__ and #endif. Each
        // piece ends in a newline, as the preprocessor lines must stand alone.
        const wxString limit = wxString::Format(wxT("\t%s->SetMaxLength(%d);\n"), variable, int(maxLength));
        if (GetPropertyBool(kMultiline))
            code += wxString(wxT("#ifndef ")) + kNotOnGtk + wxT("\n") + limit + wxT("#endif\n");
        else
            code += limit;
    }
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbTextCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The starting body calls Skip so that an untouched handler does not swallow the event: other
    // handlers still get to see it.
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    // Each entry pairs the event type with its older wxEVT_COMMAND_ spelling, the event table
    // macro, the event class and a pattern for the handler's name. The words between percent signs
    // are placeholders and stay unfilled here.
    infos.AddHandlerInfo(wxEVT_TEXT, wxT("wxEVT_COMMAND_TEXT_UPDATED"), wxT("EVT_TEXT( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%TextUpdated"),
                         _("This handler is called when the user types text in the text control."), 0);
    infos.AddHandlerInfo(wxEVT_TEXT_ENTER, wxT("wxEVT_COMMAND_TEXT_ENTER"), wxT("EVT_TEXT_ENTER( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%Enter"),
                         _("This handler is called when the user presses the enter key in the text control."), 0);
    infos.AddHandlerInfo(wxEVT_TEXT_MAXLEN, wxT("wxEVT_COMMAND_TEXT_MAXLEN"),
                         wxT("EVT_TEXT_MAXLEN( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%MaxLen"),
                         _("This handler is called when the user enters more text than previously set with "
                           "SetMaxLength()."),
                         0);
    // This is the entry with an event class of its own; the EVT_TEXT_URL macro expects a handler
    // that takes a wxTextUrlEvent, so wxCommandEvent would not do.
    infos.AddHandlerInfo(wxEVT_TEXT_URL, wxT("wxEVT_COMMAND_TEXT_URL"), wxT("EVT_TEXT_URL( %ID%, %FUNCTION% )"),
                         wxT("wxTextUrlEvent"), body, wxT("On%IDNAME%ClickUrl"),
                         _("This handler is called when the user clicks on a URL in the text control (Windows "
                           "only)."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

// Adds the initial text to the names that the base already offers. The length limit is a number
// and has nothing to translate.
void wbTextCtrlProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_INITIAL_VALUE);
}

// Appends exactly one sentence, with a leading blank so that it can follow another. wxTE_LEFT is 0
// and cannot be tested for, so left is what remains when neither other bit is set. If both bits
// are set, centred wins.
void AppendJustificationDescription(long style, wxString& text)
{
    if (style & wxTE_CENTRE)
        text += wxT(" Text will be centred.");
    else if (style & wxTE_RIGHT)
        text += wxT(" Text will be right-justified.");
    else
        text += wxT(" Text will be left-justified.");
}

// Builds the text from pieces that bring their own leading blank. A read-only single-line field,
// for instance, gets " It's a", " read-only" and " single-line control." in turn. The flags are
// described as stored, without the masking that MakeLiveWindow does.
wxString wbTextCtrlProxy::GetDescription()
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxString text = wxT("This wxTextCtrl");
    AppendIdAndSizeDescription(this, text, wxT("."));
    text += wxT(" It's a");
    if (style & wxTE_READONLY)
        text += wxT(" read-only");
    text += (style & wxTE_MULTILINE) ? wxT(" multi-line control.") : wxT(" single-line control.");
    if (style & wxTE_PASSWORD)
        text += wxT(" Text will be echoed as asterisks.");
    AppendJustificationDescription(style, text);
    // Escaping comes last and covers the whole text once, since the identifier put in earlier
    // could contain markup signs and a second pass would escape the escapes.
    EscapeMarkup(text, true);
    return text;
}

// What follows the colon is the base class initialiser; it hands the parameters on in the order in
// which they are declared, which is that of the wxTextCtrl constructor.
wxArrayString wbTextCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, value, pos, size, style, validator)"));
}

// Takes the capitalise flag out of the base's list of names. For example,
// wxTE_MULTILINE|wxTE_CAPITALIZE|wxHSCROLL becomes wxTE_MULTILINE|wxHSCROLL, and a list that held
// nothing else becomes empty. Other style groups, and fields without the flag, return the base's
// text untouched.
wxString wbTextCtrlProxy::TranslateStyle(const wxString& targetVersion, const wxString& styleGroup)
{
    const wxString style = wbControlProxy::TranslateStyle(targetVersion, styleGroup);
    if (styleGroup != wbSTYLES_WINDOW_STYLE || !GetPropertyBool(kCapitalize))
        return style;
    // The 0 turns off the escape character, which is otherwise a backslash, in the split here and
    // in the join below, so the names come back together exactly as they were.
    wxArrayString names = wxSplit(style, wxT('|'), 0);
    // Index compares whole entries. The base may have left the name out already, and the negative
    // wxNOT_FOUND must not reach RemoveAt as an unsigned position.
    const int at = names.Index(kCapitalize);
    if (at != wxNOT_FOUND)
        names.RemoveAt(size_t(at));
    return wxJoin(names, wxT('|'), 0);
}

// Writes the text and the limit, the two properties that DefineProperties adds to the common ones.
// A limit below 1 gets no tag, and ReadXRCTags in turn leaves the property alone when there is
// none. A multi-line limit of 40 becomes a maxlength tag with that number and a platform
// attribute.
int wbTextCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.TextWhenSet(wxT("value"), tags.Display(wbPROP_INITIAL_VALUE));
    const long maxLength = tags.Long(kMaxLength);
    if (maxLength < 1)
        return 0;
    // The loader has no toolkit condition; its platforms leave GTK out
    // only together with the other Unix toolkits.
    if (tags.Bool(kMultiline))
        exporter.WriteRaw(wxString::Format(wxT("<maxlength platform=\"win|mac\">%d</maxlength>"), int(maxLength)),
                          level);
    else
        exporter.WriteIntTag(wxT("maxlength"), int(maxLength), level);
    return 0;
}

// States the exclusion as a rule, from multi-line to password. OnPropertyChanged applies it in
// both directions to the user's own changes, so the two have to be kept in step.
wbStyleRules wbTextCtrlProxy::GetStyleRules() const
{
    // A multi-line GTK text view has no password mode: the toolkit asserts.
    return {wbStyleRule::FlagExcludes(wxT("wxTE_MULTILINE"), {wxT("wxTE_PASSWORD")})};
}

namespace
{
// A text kind is one line or several.
void PresetLines(wbProxy* element, wbProxy*, wbKindPreset preset)
{
    // Any other preset leaves the flag as it is. The single-line preset sets false and the
    // multi-line one true, both from the one comparison.
    if (preset == wbPRESET_SINGLE_LINE || preset == wbPRESET_MULTILINE)
        element->SetPropertyBool(wxT("wxTE_MULTILINE"), preset == wbPRESET_MULTILINE, true);
}
}  // namespace

// Three catalogue entries make the same class and differ in their preset. Only the single-line
// entry registers a reader for wxTextCtrl objects; an imported multi-line field goes through it
// too and gets its lines from the style. The toolbar entry has no reader or accelerator, and its
// image is given by the single-line entry's name, so the two strings have to match.
std::vector<wbElementKind> wbTextCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_SINGLE_LINE_TEXT, "Text", 10, "wxTextCtrl (single-line)")
            .MenuPlace(wbELEMENT_SUBMENU_TEXT, 10)
            .MenuHelp(wxTRANSLATE("Adds a single-line wxTextCtrl."))
            .ReadsXRC("wxTextCtrl", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+T")
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A field for entering a single line of text."))
            .Preset(wbPRESET_SINGLE_LINE)
            .PresetHook(PresetLines),
        wbElementKind(wbKIND_MULTILINE_TEXT, "Text", 20, "wxTextCtrl (multiline)")
            .MenuPlace(wbELEMENT_SUBMENU_TEXT, 20)
            .MenuHelp(wxTRANSLATE("Adds a multiline wxTextCtrl."))
            .Accelerator("Ctrl+Alt+M")
            .Template("%PARENT%, %IDENTIFIER%, %Initial value%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A field for entering multiple lines of text. See also wxRichTextCtrl."))
            .Preset(wbPRESET_MULTILINE)
            .PresetHook(PresetLines),
        wbElementKind(wbKIND_TEXT_TOOL, "Toolbar", 70, "wxTextCtrl tool")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 60)
            .Insertion(wbToolBarToolInsertion())
            .Description(wxTRANSLATE("A wxTextCtrl tool."))
            .Parent(wbPARENT_TOOLBAR)
            .Preset(wbPRESET_SINGLE_LINE)
            .PresetHook(PresetLines)
            .Image("wxTextCtrl (single-line)"),
    };
}

// Static, so that the catalogue can hold it as a plain function pointer; it therefore works on the
// element passed in and has no element of its own.
void wbTextCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node, false, wxT("wxTE_MULTILINE"));
    const wxString value = importer.GetText(node, wxT("value"));
    // A missing or empty value tag leaves the initial text as it stands, which matches the
    // writer's habit of writing the tag only when there is text.
    if (!value.empty())
        element->SetPropertyString(wbPROP_INITIAL_VALUE, value);
    // Asks for the tag and not for its number, so a written 0 is stored like any other limit,
    // while a missing tag does not touch the property.
    if (importer.FindParamNode(node, wxT("maxlength")))
        element->SetPropertyLong(wxT("Max length"), importer.GetLong(node, wxT("maxlength")));
}
