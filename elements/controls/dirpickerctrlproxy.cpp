/*
 * Makes the folder picker usable in the designer: its properties feed a real wxDirPickerCtrl on
 * the surface, the C++ call that creates one and the XRC tags that store one. DefineProperties has
 * to run first, because the methods that build, generate and write look the values up by property
 * name. Later edits pass through OnPropertyChanged, which can update the path in place.
 * ReadXRCTags does the reverse of WriteXRCTags and is reached through the entry GetCatalogueKinds
 * returns.
 */
#include "elements/controls/dirpickerctrlproxy.h"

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

// Creation by class name at run time needs the constructor without arguments, and wxDynamicCast
// follows the base named here, so it must stay the real parent class.
wxIMPLEMENT_DYNAMIC_CLASS(wbDirPickerCtrlProxy, wbPickerCtrlProxy);

namespace
{
// These names are lookup keys. ReadXRCTags repeats them as literals and the catalogue template
// between percent signs, so renaming a property means changing all three places.
const wxChar* const kDefaultPath = wxT("Default path");
const wxChar* const kMessage = wxT("Message");
}  // namespace

wbDirPickerCtrlProxy::wbDirPickerCtrlProxy()
{
    m_name = wxT("wxDirPickerCtrl");
}

void wbDirPickerCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The first row spells out its bits because the value of wxDIRP_DEFAULT_STYLE depends on the
    // platform: the text control is part of it on Windows only. It alone is marked true; the two
    // flags it covers have rows of their own that stay false.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxDIRP_DEFAULT_STYLE"), wxDIRP_DIR_MUST_EXIST | wxDIRP_USE_TEXTCTRL, true, wxT(""),
         "The default style: includes wxDIRP_DIR_MUST_EXIST and, under wxMSW only, wxDIRP_USE_TEXTCTRL."},
        {wxT("wxDIRP_USE_TEXTCTRL"), wxDIRP_USE_TEXTCTRL, false, wxT(""),
         "Creates a text control to the left of the picker button which is completely managed by the "
         "wxDirPickerCtrl and which can be used by the user to specify a path. The text control is automatically "
         "synchronized with button's value."},
        {wxT("wxDIRP_DIR_MUST_EXIST"), wxDIRP_DIR_MUST_EXIST, false, wxT(""),
         "Creates a picker which permits the user to only select existing directories. wxGTK control always adds "
         "this flag internally as it does not support its absence."},
        {wxT("wxDIRP_CHANGE_DIR"), wxDIRP_CHANGE_DIR, false, wxT(""),
         "Change current working directory on each user directory selection change."},
    };
    DefinePickerProperties(
        parent, {wxT("ID_DIRPICKERCTRL"), -1, wxT("wxDirPickerCtrl")},
        {{_("Specifies the default path."), wxVariant(wxString(), kDefaultPath), wxT("filename")},
         {_("Specifies the message to show on the directory selector."), wxVariant(wxString(), kMessage)}},
        flags);
}

wxWindow* wbDirPickerCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The order is that of the toolkit's constructor, with the path before the message. The path
    // goes through GetDisplayString, while the message is handed over as stored.
    return new wxDirPickerCtrl(parent, GetIdValue(designHandlers), wbStringLiteral::GetDisplayString(GetPropertyString(kDefaultPath)),
                               GetPropertyString(kMessage), GetPositionValue(true), GetSizeValue(true),
                               GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE), wxDefaultValidator,
                               wxT("dirpicker"));
}

wbPropertyChange wbDirPickerCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base sees each change first; any answer but wbCHANGE_GOES_ON is final.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The message reaches the control when it is made again.
    if (property->GetName() != kDefaultPath)
        return wbCHANGE_NOT_HANDLED;
    // With no live picker the cast gives null and only the control update is skipped: the next
    // MakeLiveWindow reads the path from the property.
    if (auto* picker = wxDynamicCast(m_liveWindow, wxDirPickerCtrl))
        picker->SetPath(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
    return wbCHANGE_APPLIED;
}

wxString wbDirPickerCtrlProxy::GenerateCreationCode(int flags)
{
    // Joined in constructor order: a path literal P and a message literal M give "P, M".
    const wxString values = GenerateStringLiteral(this, GetPropertyString(kDefaultPath), true) + wxT(", ") +
                            GenerateStringLiteral(this, GetPropertyString(kMessage));
    return GenerateCreationWithValues(this, values, flags);
}

int wbDirPickerCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    // ReadXRCTags looks up these same tag names. The path goes through StringWhenSet, whereas the
    // message is passed on whatever it holds.
    tags.StringWhenSet(wxT("value"), tags.Display(kDefaultPath));
    exporter.WriteTextTag(wxT("message"), tags.Display(kMessage), level);
    return 0;
}

void wbDirPickerCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The macro and event class repeat what GetDefaultEventMacro and GetEventClassName return, so
    // they change together.
    DefinePickerEvent(infos, wxEVT_DIRPICKER_CHANGED, wxT("wxEVT_DIRPICKER_CHANGED"),
                      wxT("EVT_DIRPICKER_CHANGED( %ID%, %FUNCTION% )"), wxT("wxFileDirPickerEvent"),
                      wxT("On%IDNAME%DirPickerChanged"),
                      wxTRANSLATE("This handler is called when the directory selection has changed."));
}

wxArrayString wbDirPickerCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& path = wxEmptyString, const wxString& message "
            "= _(\"Select a folder\"), const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, "
            "long style = wxDIRP_DEFAULT_STYLE, const wxValidator& validator = wxDefaultValidator):%BASECLASS%("
            "parent, id, path, message, pos, size, style, validator)"));
}

std::vector<wbElementKind> wbDirPickerCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_DIR_PICKER, "Pickers", 50, "wxDirPickerCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_PICKERS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxDirPickerCtrl."))
            .ReadsXRC("wxDirPickerCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Default path%, %Message%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A button showing the selected folder.")),
    };
}

void wbDirPickerCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // A path read from a file is a text, never a symbol or code.
    element->SetPropertyString(wxT("Default path"), importer.GetParamValue(node, wxT("value")));
    // GetText is the counterpart of the WriteTextTag call that writes the message.
    element->SetPropertyString(wxT("Message"), importer.GetText(node, wxT("message")));
}
