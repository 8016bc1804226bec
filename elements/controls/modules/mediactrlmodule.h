// What the program asks of the media control module: a shared module,
// built beside the program, that alone links the toolkit's media library.
// That library brings a sound and video framework of a dozen libraries
// with it, so the program loads the module the first time it meets a
// media control instead of at every start.
#pragma once

class wxPoint;
class wxSize;
class wxString;
class wxWindow;

// The module's file, beside the program.
#define wbMEDIA_CONTROL_MODULE_FILE "formwrighter_media.so"

// The media control's events, in the order the module answers them.
enum class wbMediaEvent
{
    Loaded,
    Stop,
    Finished,
    StateChanged,
    Play,
    Pause
};

// Makes a media control, or returns null when no media back end starts.
using wbMakeMediaControlFunction = wxWindow* (*)(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                                                 long style, const wxString& name);
// Opens a file in a window that is a media control; false for any other
// window or a file that does not open.
using wbLoadMediaFileFunction = bool (*)(wxWindow* window, const wxString& file);
// The toolkit's event type of a media control event.
using wbMediaEventTypeFunction = int (*)(wbMediaEvent event);

#define wbMAKE_MEDIA_CONTROL_SYMBOL "wbMakeMediaControl"
#define wbLOAD_MEDIA_FILE_SYMBOL "wbLoadMediaFile"
#define wbMEDIA_EVENT_TYPE_SYMBOL "wbMediaEventType"
