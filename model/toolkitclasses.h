// What the program knows of each class of the toolkit that an XRC file
// names (a window class, or a pseudo-class the loader's handlers make inside
// the object holding it: a sizer item, a tool, a book page, ...), in one
// record a class: the header that declares it, the resource handler an
// application adds for it, how the generated code constructs it as the
// loader does when the designer holds it as a foreign window, the style
// names the loader takes for it, its default style, the names and numbers
// its kept tags take, and which of its tags are pictures. The element kinds
// and the foreign windows read the record; nothing else lists classes.
//
// A class the loader makes whenever a program links it has a record or a
// handler of its name. Of any other class (the user's own, or one the loader
// cannot make) a foreign window is made by the user's code.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

// A kept tag whose value the generated code writes as the toolkit's names:
// the names the loader reads for it and the separator between them.
struct wbKeptTagNames
{
    const wxChar* m_tag;
    wxUniChar m_separator;
    const wxChar* m_names;
};

// A kept tag whose value the generated code writes as a number: the least
// and greatest numbers the toolkit takes, whether it takes 0 (a spin
// control of decimals makes no control that steps by 0, and steps down by
// a step below 0), and whether only whole numbers are (written without a
// point or an exponent, as the loader reads them).
struct wbKeptTagNumber
{
    const wxChar* m_tag;
    double m_least;
    double m_most;
    bool m_zeroExcluded;
    bool m_whole;
};

// The tags of an object of the class that are pictures the loader makes
// for it, when the object's holder is of the class named (any holder when
// none is).
struct wbPictureTags
{
    const wxChar* m_holder;
    const wxChar* m_tags;
};

// A tag the loader's handler reads for the class, and what an object that
// leaves it out gets, as the text of the tag that gives the same window (an
// empty text: an empty tag).
struct wbAbsentTag
{
    const wxChar* m_tag;
    const wxChar* m_value;
};

// The size the loader asks a tag's stock art at.
enum class wbArtSize
{
    // The client's own size.
    Client,
    // The object's own size (a static bitmap's "size").
    Object,
    // The "bitmapsize" of the bar that holds the object (a tool's), a size
    // in pixels whatever unit the resource's sizes are in.
    BarBitmaps,
    // The "bitmap" tags inside the tag, an image list: at the list's
    // "size", else the first at the client's own and the others at the
    // first's.
    ImageList,
};

// Tags of an object of the class that the loader's handler reads as
// pictures, when the object's holder is of the class named (any holder when
// none is): the art client it asks their stock art for where a tag names no
// "stock_client", the size it asks at, and whether it asks the art as a
// bundle of icons (a top-level window's icon). A tag the loader reads on
// one platform alone names it as the loader's "platform" attribute does
// ("msw"); null for every platform.
struct wbPictureArt
{
    const wxChar* m_holder;
    const wxChar* m_tags;
    const wxChar* m_client;
    wbArtSize m_size;
    bool m_iconBundle;
    const wxChar* m_platform;
};

struct wbToolkitClass
{
    const wxChar* m_className = nullptr;
    // The toolkit header that declares the class, which generated code
    // naming the class includes (for a pseudo-class the loader makes as a
    // window, that window's); null where that code includes none for it.
    const wxChar* m_header = nullptr;
    // A header that header needs before it, which it does not include
    // itself (the calendar's before the generic calendar's, the
    // animation's before the generic animation control's); null for none.
    const wxChar* m_headerBefore = nullptr;
    // The resource handler that the toolkit's InitAllHandlers leaves out,
    // which an application loading objects of the class adds, and its
    // header; null for the classes InitAllHandlers covers.
    const wxChar* m_handler = nullptr;
    const wxChar* m_handlerHeader = nullptr;
    // For a class the designer holds as a foreign window that the generated
    // code makes as the loader makes it: the constructor's arguments, the
    // element's values named by "{parent}", "{id}", "{pos}", "{size}",
    // "{style}", "{direction}" (the "direction" tag, wxLEFT when there is
    // none), "{text:TAG}" (the text of the tag, as a string),
    // "{picture:TAG}" (the kept picture's expression, wxNullBitmap without
    // one), "{wildcard}" (the "wildcard" tag's text as it stands, when the
    // toolkit takes it as a wildcard) and "{range}" (a double spin
    // control's minimum, maximum, value and step from "min", "max", "value"
    // and "inc"); other text stands as it is. Null for any other class.
    // What the loader does beyond constructing it, the generated code does
    // by the maker of the class (elements/loadermaker.h).
    const wxChar* m_arguments = nullptr;
    // Whether the generated code makes an object of the class read from a
    // file as the loader makes it (a class of the constructor above, and
    // the AUI manager and its panes, which are no windows).
    bool m_codeMakes = false;
    // The C++ class the code makes for a pseudo-class the loader makes as
    // a window (a ribbon bar's "page"); null for a class of its own name.
    const wxChar* m_codeClass = nullptr;
    // The styles the loader's handler takes for the class besides those it
    // takes for every window, separated by blanks; only the ones the
    // class's elements offer no flags for need be named.
    const wxChar* m_styles = nullptr;
    // The style the loader's handler gives an object that has no "style"
    // tag, as the element's flags name it; null for none. Where the window
    // the loader makes then is one the toolkit asserts on (a list control
    // without a view), the toolkit's own default for the class. The expansion,
    // where given, is what the named style stands for, for an element that
    // has no flag of the style's own name.
    const wxChar* m_defaultStyle = nullptr;
    const wxChar* m_defaultExpansion = nullptr;
    std::vector<wbKeptTagNames> m_keptNames;
    std::vector<wbKeptTagNumber> m_keptNumbers;
    std::vector<wbPictureTags> m_pictures;
    // Every picture tag the loader's handler reads for the class (those of
    // m_pictures among them), with the art it asks for.
    std::vector<wbPictureArt> m_art;
    // Whether its kept pictures are set with a button's setters
    // ("bitmap", "pressed", "focus", ...).
    bool m_buttonPictures = false;
    // The tag of the items of its kept list ("content") that is a picture
    // (a bitmap combo box's "bitmap"); null for none.
    const wxChar* m_itemPicture = nullptr;
    // False for a class the loader makes only where a handler named after
    // it exists (wxButtonXmlHandler), or not at all.
    bool m_loaderMakes = true;
    // False for a class whose handler takes none of the extra styles of
    // every window (wxWS_EX_PROCESS_IDLE): the spin controls' and the info
    // bar's, which complain of them and set nothing.
    bool m_windowExtraStyles = true;
    // The tags whose absence gives another window than the one a new
    // element of the designer starts with: an object read from a file
    // starts from these, and what the file left out is not written back.
    std::vector<wbAbsentTag> m_absent;
};

// The record of the class; null for a class the loader does not make under
// a handler of its own, such as the user's classes.
const wbToolkitClass* wbFindToolkitClass(const wxString& className);
// All records, in their order.
const std::vector<wbToolkitClass>& wbGetToolkitClasses();

// The record of a class the generated code makes as a foreign window as the
// loader makes it; null for any other class.
const wbToolkitClass* wbFindLoaderMadeClass(const wxString& className);

// Whether the class is one that XRC objects name inside another object
// ("listcol", "space", the pages of books of other classes, ...) and no
// C++ class has: the code makes no window of it.
bool wbIsXRCOnlyClass(const wxString& className);

// The class of the loader's placeholder ("unknown"): a panel, named after
// the object with "_container" added, to which the program attaches a
// window of its own by the object's name.
extern const wxChar wbXRC_PLACEHOLDER_CLASS[];
// The C++ class of a window of the class: the panel for the placeholder,
// the ribbon's page and panel for its "page" and "panel", the class itself
// otherwise.
wxString wbCodeClassOf(const wxString& className);
// Whether the loader makes an object of the class whenever a program links
// it: a class of the records, or one whose handler is named after it
// (wxHyperlinkCtrlXmlHandler).
bool wbLoaderMakesClass(const wxString& className);
// Whether the class is one of the records' pseudo-classes: objects the
// loader's handlers make inside the object that holds them (a sizer item, a
// list control's column, a tool, a book page, ...), which no class of C++
// is named after.
bool wbIsLoaderPseudoClass(const wxString& className);
// The tags of an object of the class, held by an object of the holder's
// class, that are pictures the loader makes for it (a banner's, a ribbon
// page's and panel's icon, a ribbon button's four pictures, a
// gallery item's), separated by blanks; empty for none.
wxString wbLoaderPictureTags(const wxString& className, const wxString& holderClass = wxString());
// Whether the tag is one of those.
bool wbIsLoaderMadePictureTag(const wxString& className, const wxString& holderClass, const wxString& tag);
// What the loader gives an object of the class that leaves the tag out
// (see wbToolkitClass::m_absent); false when the record names nothing for it.
bool wbLoaderAbsentTagValue(const wxString& className, const wxString& tag, wxString& value);
// How the loader asks the stock art of the tag of an object of the class,
// held by an object of the holder's class; null for a tag the records list
// no art for.
const wbPictureArt* wbFindLoaderArt(const wxString& className, const wxString& tag,
                                    const wxString& holderClass = wxString());
// The art client ("wxART_BUTTON") the loader asks the tag's stock art for
// where the file names none: "wxART_OTHER", the loader's own, for a tag the
// records list no art for.
wxString wbLoaderArtClient(const wxString& className, const wxString& tag, const wxString& holderClass = wxString());
// The toolkit's header that declares the class; empty for a class the
// toolkit's common header declares and for the user's own classes.
wxString wbToolkitHeaderOf(const wxString& className);
// Adds the headers generated code naming the class includes, each once:
// the one the record names and any it needs before it.
void wbAddToolkitHeaders(const wxString& className, wxArrayString& includes);

// How the loader's handler reads the value of a tag.
enum class wbLoaderValue
{
    Text,       // a text, its escapes undone ("_" for "&", "\n")
    Plain,      // a text as it stands (an address, a wildcard, a path)
    Bool,       // "1" is true, any other text false, an empty one the default
    Long,       // a whole number
    Float,      // a decimal number
    Size,       // two numbers in pixels, or in dialog units with "d"
    Dimension,  // one number in pixels, or in dialog units with "d"
    Pair,       // two whole numbers, in pixels
    Colour,     // "#RRGGBB", a colour's name or a system colour's
    Bitmap,     // a picture file, or stock art by its attributes
    Animation,  // an animation file
    Font,       // a font described by tags of its own
    Direction,  // wxLEFT, wxRIGHT, wxTOP or wxBOTTOM
    Styles,     // names of the handler's styles joined by "|"
    Word,       // one of the names the tag takes
    Items,      // "item" texts (of "content")
    ImageList,  // pictures of an image list
    Objects     // objects of its own
};

// A tag the loader's handler reads for an object of a class: how it reads
// the value, the names it takes (a word's, or those of a kept tag of the
// class's record), and what the loader takes when the tag is absent, as a
// file would write it (empty where it sets nothing).
struct wbLoaderTag
{
    wxString m_tag;
    wbLoaderValue m_value = wbLoaderValue::Text;
    wxArrayString m_names;
    wxString m_default;
};

// The tags the loader's handler reads for an object of the class, inside
// an object of the holder's class where the handler reads one class in
// several holders (a standard button row's, an info bar's or a ribbon
// button bar's "button"), besides those it reads for every window it sets
// up (wbLoaderWindowTags); empty for a class the loader does not make.
const std::vector<wbLoaderTag>& wbLoaderTagsOf(const wxString& className, const wxString& holderClass = wxString());
// What the loader's handler takes for the tag of an object of the class,
// held by an object of the holder's class, that the file leaves out, gives
// empty or gives as no value of its kind, as a file would write it (its
// own tags' first, then those of every window it sets up); false where the
// record names none.
bool wbLoaderTagDefault(const wxString& className, const wxString& holderClass, const wxString& tag, wxString& value);
// Whether the loader sets an object of the class up as every window, with
// the tags of wbLoaderWindowTags (a ribbon's windows and a sizer are not).
bool wbLoaderSetsUpWindow(const wxString& className);
// Whether the loader makes a window of the class with the position, size and
// style its handler constructs it with, and sets none of the other tags of
// wbLoaderWindowTags (the choice, list, tool and tree books): those of a
// file stay for the XRC file alone.
bool wbLoaderLeavesWindowUnset(const wxString& className);
// Whether the tag is one of wbLoaderWindowTags.
bool wbIsLoaderWindowTag(const wxString& tag);
// The tags the loader reads for every window it sets up: position, size,
// style, extra style, colours, state, tool tip, fonts, help and variant.
const std::vector<wbLoaderTag>& wbLoaderWindowTags();
// The classes whose tags the record holds (with their holders, as
// "button@wxInfoBar"), in the order of the toolkit's handlers.
const wxArrayString& wbLoaderTagClasses();
