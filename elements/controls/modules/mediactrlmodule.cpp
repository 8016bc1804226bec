// The media control module (see mediactrlmodule.h). It links the toolkit
// and its media library only, never the program's own libraries.
#include "elements/controls/modules/mediactrlmodule.h"

#include <type_traits>

#include <wx/mediactrl.h>

extern "C" {

// Builds the control in two steps, default construction and then Create, because only Create
// reports whether the control came up. No file is named here; wbLoadMediaFile opens one in the
// finished window.
__attribute__((visibility("default"))) wxWindow* wbMakeMediaControl(wxWindow* parent, int id, const wxPoint& pos,
                                                                     const wxSize& size, long style,
                                                                     const wxString& name)
{
    auto* media = new wxMediaCtrl;
    if (media->Create(parent, id, wxEmptyString, pos, size, style, wxEmptyString, wxDefaultValidator, name))
        return media;
    // After a failed Create no caller receives the pointer, so the half-made object must be freed
    // here before null is returned.
    delete media;
    return nullptr;
}

__attribute__((visibility("default"))) bool wbLoadMediaFile(wxWindow* window, const wxString& file)
{
    // The cast gives null for a null window and for one of another class, and the test below then
    // answers false without calling Load.
    auto* media = wxDynamicCast(window, wxMediaCtrl);
    return media && media->Load(file);
}

__attribute__((visibility("default"))) int wbMediaEventType(wbMediaEvent event)
{
    // The toolkit numbers these event types at run time, so the program has to ask for them here
    // instead of compiling them in. A value outside the enumeration falls through to -1.
    switch (event)
    {
    case wbMediaEvent::Loaded: return wxEVT_MEDIA_LOADED;
    case wbMediaEvent::Stop: return wxEVT_MEDIA_STOP;
    case wbMediaEvent::Finished: return wxEVT_MEDIA_FINISHED;
    case wbMediaEvent::StateChanged: return wxEVT_MEDIA_STATECHANGED;
    case wbMediaEvent::Play: return wxEVT_MEDIA_PLAY;
    case wbMediaEvent::Pause: return wxEVT_MEDIA_PAUSE;
    }
    return -1;
}
}

// The program calls these through the pointer types of the header.
static_assert(std::is_same<decltype(&wbMakeMediaControl), wbMakeMediaControlFunction>::value, "");
static_assert(std::is_same<decltype(&wbLoadMediaFile), wbLoadMediaFileFunction>::value, "");
static_assert(std::is_same<decltype(&wbMediaEventType), wbMediaEventTypeFunction>::value, "");
