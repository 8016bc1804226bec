/*
 * Represents a file picker in the designer as a set of named properties and turns them into a live
 * wxFilePickerCtrl, C++ creation code or XRC tags. The default file, message and wildcard keep
 * that order wherever constructor arguments are built. Open and save styles conflict, so the live
 * window filters its style bits and GetStyleRules states the same precedence as rules. A changed
 * default file is pushed into the existing control, while the other two values wait until it is
 * made again. ReadXRCTags fills the properties from the tags WriteXRCTags produces.
 */
#include "elements/controls/filepickerctrlproxy.h"

#include <wx/filepicker.h>
#include <wx/intl.h>

#include "codegen/stringliteral.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbFilePickerCtrlProxy, wbPickerCtrlProxy);

namespace
{
// The catalogue template and ReadXRCTags spell these keys out again, so a changed name has to be
// changed there too.
const wxChar* const kDefaultFilename = wxT("Default filename");
const wxChar* const kMessage = wxT("Message");
const wxChar* const kWildcard = wxT("Wildcard");
}  // namespace

wbFilePickerCtrlProxy::wbFilePickerCtrlProxy()
{
    m_name = wxT("wxFilePickerCtrl");
}

// Defines the three values and the style flags that the other methods read by name. The default
// row lists its bits instead of using wxFLP_DEFAULT_STYLE, which includes the text control on
// Windows only and would give the row a different value on each platform.
void wbFilePickerCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The default style stands for open, must-exist and (on Windows) the
    // text field, which stay clear.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxFLP_DEFAULT_STYLE"), wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL, true, wxT(""),
         "The default style: includes wxFLP_OPEN, wxFLP_FILE_MUST_EXIST and, under wxMSW only, "
         "wxFLP_USE_TEXTCTRL."},
        {wxT("wxFLP_USE_TEXTCTRL"), wxFLP_USE_TEXTCTRL, false, wxT(""),
         "Creates a text control to the left of the picker button which is completely managed by the "
         "wxFilePickerCtrl and which can be used by the user to specify a path. The text control is automatically "
         "synchronized with button's value."},
        {wxT("wxFLP_OPEN"), wxFLP_OPEN, false, wxT(""),
         "Creates a picker which allows the user to select a file to open."},
        {wxT("wxFLP_SAVE"), wxFLP_SAVE, false, wxT(""),
         "Creates a picker which allows the user to select a file to save."},
        {wxT("wxFLP_OVERWRITE_PROMPT"), wxFLP_OVERWRITE_PROMPT, false, wxT(""),
         "Can be combined with wxFLP_SAVE only: ask confirmation to the user before selecting a file."},
        {wxT("wxFLP_FILE_MUST_EXIST"), wxFLP_FILE_MUST_EXIST, false, wxT(""),
         "Can be combined with wxFLP_OPEN only: the selected file must be an existing file."},
        {wxT("wxFLP_CHANGE_DIR"), wxFLP_CHANGE_DIR, false, wxT(""),
         "Change current working directory on each user file selection change."},
    };
    // Each value starts as an empty string, so a new element has no path, message or wildcard of
    // its own.
    DefinePickerProperties(
        parent, {wxT("ID_FILECTRL"), -1, wxT("wxFilePickerCtrl")},
        {{_("Specifies the default filename."), wxVariant(wxString(), kDefaultFilename), wxT("filename")},
         {_("Specifies the message to show on the file selector."), wxVariant(wxString(), kMessage)},
         {_("Specifies the wildcard for the selector."), wxVariant(wxString(), kWildcard)}},
        flags);
}

wxWindow* wbFilePickerCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The filtering below works on this local copy, so the flags stored in the properties stay as
    // the user set them. For example, the default row plus wxFLP_SAVE gives open, must-exist, text
    // control and save; after the mask only text control and save remain.
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The default style means open and must-exist, which the toolkit
    // refuses beside save: a save picker on the surface drops them.
    if (style & wxFLP_SAVE)
        style &= ~long(wxFLP_OPEN | wxFLP_FILE_MUST_EXIST);
    // The wildcard sits between the message and the position, an argument the folder picker does
    // not have. Path and wildcard go through GetDisplayString, the message does not.
    return new wxFilePickerCtrl(parent, GetIdValue(designHandlers), wbStringLiteral::GetDisplayString(GetPropertyString(kDefaultFilename)),
                                GetPropertyString(kMessage), wbStringLiteral::GetDisplayString(GetPropertyString(kWildcard)), GetPositionValue(true),
                                GetSizeValue(true), style, wxDefaultValidator, wxT("filepicker"));
}

wbPropertyChange wbFilePickerCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Changes the window base settles never reach the path test below; only wbCHANGE_GOES_ON lets
    // them through.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The message and wildcard reach the control when it is made again.
    if (property->GetName() != kDefaultFilename)
        return wbCHANGE_NOT_HANDLED;
    // The cast gives null when there is no live window or it is of another class, and then nothing
    // is pushed. The answer is still wbCHANGE_APPLIED, as the property already holds the new path.
    if (auto* picker = wxDynamicCast(m_liveWindow, wxFilePickerCtrl))
        picker->SetPath(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
    return wbCHANGE_APPLIED;
}

wxString wbFilePickerCtrlProxy::GenerateCreationCode(int flags)
{
    // Three literals F, M and W become "F, M, W", the third to fifth constructor arguments.
    // Changing this order would compile, since all three are strings, but would swap their meaning
    // in the generated program.
    const wxString values = GenerateStringLiteral(this, GetPropertyString(kDefaultFilename), true) + wxT(", ") +
                            GenerateStringLiteral(this, GetPropertyString(kMessage)) + wxT(", ") +
                            GenerateStringLiteral(this, GetPropertyString(kWildcard), true);
    return GenerateCreationWithValues(this, values, flags);
}

int wbFilePickerCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // One tag writer serves the path and wildcard through StringWhenSet; the message goes to the
    // exporter directly and is not subject to that condition.
    const wbXRCTagWriter tags(exporter, this, level);
    tags.StringWhenSet(wxT("value"), tags.Display(kDefaultFilename));
    exporter.WriteTextTag(wxT("message"), tags.Display(kMessage), level);
    tags.StringWhenSet(wxT("wildcard"), tags.Display(kWildcard));
    return 0;
}

void wbFilePickerCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Folder and file pickers share the event class wxFileDirPickerEvent, so the event type and
    // macro are what tell them apart. wxTRANSLATE marks the description for translation without
    // translating it at this point.
    DefinePickerEvent(infos, wxEVT_FILEPICKER_CHANGED, wxT("wxEVT_FILEPICKER_CHANGED"),
                      wxT("EVT_FILEPICKER_CHANGED( %ID%, %FUNCTION% )"), wxT("wxFileDirPickerEvent"),
                      wxT("On%IDNAME%FilePickerChanged"),
                      wxTRANSLATE("This handler is called when the file selection has changed."));
}

wxArrayString wbFilePickerCtrlProxy::GetCustomConstructorTemplate()
{
    // The text after the colon forwards the parameters by name to the base class, so a parameter
    // added to the signature must also be added there in the toolkit's order. The escaped quotes
    // end up as plain quotes in the generated code.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& path = wxEmptyString, const wxString& message "
            "= _(\"Select a file\"), const wxString& wildcard = wxT(\"*.*\"), const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxFLP_DEFAULT_STYLE, const "
            "wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, path, message, wildcard, pos, size, "
            "style, validator)"));
}

// The compound names only open and must-exist, because the text control belongs to the default
// style on Windows alone. With the default style and wxFLP_SAVE both chosen, the second rule rules
// out both parts of the compound; wxFLP_OVERWRITE_PROMPT without wxFLP_SAVE fails the third.
wbStyleRules wbFilePickerCtrlProxy::GetStyleRules() const
{
    // A picker saves or opens (opening when it says neither); only an
    // opened file must exist, and only a saved one asks before overwriting.
    // Saving wins, as on the surface.
    return {wbStyleRule::CompoundOf(wxT("wxFLP_DEFAULT_STYLE"), {wxT("wxFLP_OPEN"), wxT("wxFLP_FILE_MUST_EXIST")}),
            wbStyleRule::FlagExcludes(wxT("wxFLP_SAVE"), {wxT("wxFLP_OPEN"), wxT("wxFLP_FILE_MUST_EXIST")}),
            wbStyleRule::FlagRequires(wxT("wxFLP_OVERWRITE_PROMPT"), {wxT("wxFLP_SAVE")})};
}

std::vector<wbElementKind> wbFilePickerCtrlProxy::GetCatalogueKinds()
{
    // Names between percent signs stand for element values, and the mixed-case ones are exactly
    // the property names defined above. Their order matches the constructor call in
    // GenerateCreationCode.
    return {
        wbElementKind(wbKIND_FILE_PICKER, "Pickers", 40, "wxFilePickerCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_PICKERS, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxFilePickerCtrl."))
            .ReadsXRC("wxFilePickerCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Default filename%, %Message%, %Wildcard%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A button showing the selected file.")),
    };
}

void wbFilePickerCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // What all controls share is read by the importer; only the picker's own three tags are
    // handled here. Each is looked up by name, so their order in the file does not matter.
    importer.ReadControlBase(element, node);
    // A file name and a wildcard read from a file are texts, never symbols
    // or code.
    element->SetPropertyString(wxT("Default filename"),
                               importer.GetParamValue(node, wxT("value")));
    element->SetPropertyString(wxT("Wildcard"), importer.GetParamValue(node, wxT("wildcard")));
    // The message is written as a label, its escapes as the loader reads them.
    element->SetPropertyString(wxT("Message"), importer.GetText(node, wxT("message")));
}
