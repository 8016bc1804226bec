/*
 * Represents a media control in the designer: it describes the properties, shows a window for it,
 * and writes its C++ code, XRC tags and event handlers. The real control is reached only through
 * MediaModule, a library loaded on demand, whose functions make the control, load a file and give
 * the event types. The window is made empty at first, and the file follows when the Filename
 * property is passed to OnPropertyChanged. Code and XRC are written from the properties, without
 * the library, while the list of events asks it for their numbers.
 */
#include "elements/controls/mediactrlproxy.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/system/lazylibrary.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/modules/mediactrlmodule.h"
#include "elements/controls/pickerctrlproxy.h"
#include "elements/window/designpanels.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

// The toolkit's run-time class information creates the object without arguments, so the class
// needs its default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(wbMediaCtrlProxy, wbControlProxy);

namespace
{
// The property's key for defining, reading and exporting it. The creation template in
// GetCatalogueKinds spells it again as %Filename%, so the two must change together.
const wxChar* const kFilename = wxT("Filename");

// The media control module, loaded the first time a media control is
// described or made, and kept to the end: its controls and event types
// live in it. Without it, a media control is a placeholder; a module that
// did not load is named with the system's reason and tried again the next
// time.
class MediaModule
{
public:
    // Callers come through here rather than keep an instance, because this is where a failed load
    // is tried again. m_make alone tells whether the module is usable.
    static const MediaModule& Get()
    {
        static MediaModule module;
        if (!module.m_make)
            module.Load();
        return module;
    }

    wxWindow* MakeControl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style,
                          const wxString& name) const
    {
        // A null result covers both a module that is not there and a control that could not be
        // made; MakeLiveWindow treats the two alike.
        return m_make ? m_make(parent, id, pos, size, style, name) : nullptr;
    }
    void LoadFile(wxWindow* window, const wxString& file) const
    {
        // Tested apart from m_make, since a library may load and offer one function without the
        // other.
        if (m_load)
            m_load(window, file);
    }
    // No event of a control that could not be made is ever looked up.
    int EventType(wbMediaEvent event) const { return m_eventType ? m_eventType(event) : -1; }

private:
    MediaModule() = default;

    void Load()
    {
        const wxString path = wbProgramModulePath(wxT(wbMEDIA_CONTROL_MODULE_FILE));
        wxString reason;
        wxDllType library = wbLoadLibraryForGood(path, &reason);
        // Leaving early keeps the three pointers null, which is what makes the next Get try again.
        if (!library)
        {
            wxLogError(wbLibraryLoadProblem(path, reason));
            return;
        }
        m_make = wbLibrarySymbol<wbMakeMediaControlFunction>(library, wbMAKE_MEDIA_CONTROL_SYMBOL);
        m_load = wbLibrarySymbol<wbLoadMediaFileFunction>(library, wbLOAD_MEDIA_FILE_SYMBOL);
        m_eventType = wbLibrarySymbol<wbMediaEventTypeFunction>(library, wbMEDIA_EVENT_TYPE_SYMBOL);
        // Only this function is required, so only its absence is reported. The other two are
        // tested where they are called: without them no file is loaded, and event types read as
        // -1.
        if (!m_make)
            wxLogError(wbLibraryLoadProblem(path, _("it lacks the function that makes a media control")));
    }

    wbMakeMediaControlFunction m_make = nullptr;
    wbLoadMediaFileFunction m_load = nullptr;
    wbMediaEventTypeFunction m_eventType = nullptr;
};
}  // namespace

wbMediaCtrlProxy::wbMediaCtrlProxy()
{
    m_name = wxT("wxMediaCtrl");
}

void wbMediaCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The file name is the one property particular to this control; the rest comes from the shared
    // control set with its appearance and validator groups.
    DefineControlProperties(this, parent, {wxT("ID_MEDIACTRL"), -1, wxT("wxMediaCtrl")},
                            {{_("The media filename."), wxVariant(wxString(), kFilename), wxT("filename")}},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, {}, 0x1f650000);
    AddEventSourcesProperty();
    // Borderless, and big enough to be seen before anything plays.
    wbProperties& properties = GetProperties();
    // These values replace defaults, so they can be set only after the properties have been
    // defined above.
    properties.SetPropertyBool(wxT("wxNO_BORDER"), true);
    // The size is given in dialog units, which follow the dialog's font, so 100 by 100 keeps its
    // proportion to the other controls and need not be square in pixels.
    properties.SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, parent));
    properties.SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, parent));
}

wxWindow* wbMediaCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // Made empty: the file, resolved in the project, arrives with the
    // properties. A control whose back end cannot start leaves a
    // placeholder, never a dead control.
    if (wxWindow* media = MediaModule::Get().MakeControl(parent, GetIdValue(designHandlers), GetPositionValue(true),
                                                         GetSizeValue(true),
                                                         GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                                                         wxT("mediaCtrl")))
        return media;
    // The panel takes the position, size and style the control would have had, so the layout stays
    // the same without the library.
    auto* panel = new wbDialogPanel(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true),
                                    GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE), wxT("mediaCtrl"));
    // Ties the panel to this element, which a plain window would know nothing about.
    panel->SetElement(this);
    return panel;
}

wbPropertyChange wbMediaCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class goes first, and only an answer of wbCHANGE_GOES_ON leaves the property to
    // this class; another answer is final.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    if (property->GetName() != kFilename)
        return wbCHANGE_NOT_HANDLED;
    // A cleared or missing file leaves what is loaded.
    const wxString value = wbStringLiteral::GetDisplayString(property->GetValueAsString());
    // The change still counts as applied when there is no window to show it, no name, or no
    // project to resolve the name in, since the property itself already holds the new value.
    if (!m_liveWindow || value.empty() || !GetProject())
        return wbCHANGE_APPLIED;
    // The typed name may be relative, so it is resolved before the test for existence; the module
    // gets the resolved path.
    const wxString file = ResolveProjectFile(this, value);
    if (wxFileName::FileExists(file))
        MediaModule::Get().LoadFile(m_liveWindow, file);
    return wbCHANGE_APPLIED;
}

wxString wbMediaCtrlProxy::GenerateCreationCode(int flags)
{
    // The property's own text goes into the code, not the path resolved for the designer's window,
    // so a relative name stays relative in the program.
    return GenerateCreationWithValues(this, GenerateStringLiteral(this, GetPropertyString(kFilename), true), flags);
}

// The flag and the class name go together: the preview gets "unknown" with the flag set, and other
// exports take the base class's answer.
wxString wbMediaCtrlProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // The preview's loader has no handler for it: a placeholder.
    if (preview)
    {
        placeholder = true;
        return wxT("unknown");
    }
    return wbControlProxy::GetXRCClassName(settings, preview, placeholder);
}

int wbMediaCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.File(wxT("filename"), kFilename);
    // Noted on each export of such a control, so that the exporter knows of the class even though
    // its tags are written as usual.
    exporter.NoteClassWithoutHandler(GetWxClassName());
    return 0;
}

void wbMediaCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The numbers are asked for at run time because the event types live in the library, so they
    // cannot be named here as constants.
    const MediaModule& module = MediaModule::Get();
    // An entry pairs the event's number with its name, its event table macro, a pattern for the
    // handler's name and a help text. wxTRANSLATE only marks the text for the catalogues and
    // leaves it untranslated in the table.
    static const std::vector<wbItemViewEvent> events = {
        {module.EventType(wbMediaEvent::Loaded), wxT("wxEVT_MEDIA_LOADED"),
         wxT("EVT_MEDIA_LOADED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaLoaded"),
         wxTRANSLATE("This handler is called when a media control has loaded enough data that it can start "
                     "playing.")},
        {module.EventType(wbMediaEvent::Stop), wxT("wxEVT_MEDIA_STOP"),
         wxT("EVT_MEDIA_STOP( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaStop"),
         wxTRANSLATE("This handler is called when a media control has switched to the wxMEDIATSTATE_STOPPED state. "
                     "You may be able to Veto this event to prevent it from stopping, causing it to continue playing - "
                     "even if it has reached the end of the media (note that this may not have the desired effect - "
                     "if you want to loop the media, for example, catch the EVT_MEDIA_FINISHED and play there "
                     "instead).")},
        {module.EventType(wbMediaEvent::Finished), wxT("wxEVT_MEDIA_FINISHED"),
         wxT("EVT_MEDIA_FINISHED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaFinished"),
         wxTRANSLATE("This handler is called when a media control has finished playing its content.")},
        {module.EventType(wbMediaEvent::StateChanged), wxT("wxEVT_MEDIA_STATECHANGED"),
         wxT("EVT_MEDIA_STATECHANGED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaStateChanged"),
         wxTRANSLATE("This handler is called when a media control has switched its state.")},
        {module.EventType(wbMediaEvent::Play), wxT("wxEVT_MEDIA_PLAY"),
         wxT("EVT_MEDIA_PLAY( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaPlay"),
         wxTRANSLATE("This handler is called when a media control has switched to the wxMEDIASTATE_PLAYING state.")},
        {module.EventType(wbMediaEvent::Pause), wxT("wxEVT_MEDIA_PAUSE"),
         wxT("EVT_MEDIA_PAUSE( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MediaPause"),
         wxTRANSLATE("This handler is called when a media control has switched to the wxMEDIASTATE_PAUSE state.")},
    };
    AddItemViewEventHandlers(this, infos, wxT("wxMediaEvent"), events);
}

void wbMediaCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    // Added after the base class's headers, and only once however many media controls the form
    // has.
    AddUniqueString(includes, wxT("wx/mediactrl.h"));
}

wxArrayString wbMediaCtrlProxy::GetCustomConstructorTemplate()
{
    // The base call passes its arguments by position, so their order must stay that of the
    // toolkit's constructor, with the file name before the position and the back end before the
    // validator. An empty back end lets the toolkit choose one.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& filename = wxEmptyString, const wxPoint& pos "
            "= wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, const wxString& backend = "
            "wxEmptyString, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, filename, "
            "pos, size, style, backend, validator)"));
}

std::vector<wbElementKind> wbMediaCtrlProxy::GetCatalogueKinds()
{
    // The template follows the same constructor order but stops at the style, leaving the back end
    // and the validator to their defaults.
    return {
        wbElementKind(wbKIND_MEDIA_CTRL, "Advanced", 80, "wxMediaCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 90)
            .MenuHelp(wxTRANSLATE("Adds a wxMediaCtrl"))
            .Template("%PARENT%, %IDENTIFIER%, %Filename%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Presents a media file such as a video or sound file.")),
    };
}
