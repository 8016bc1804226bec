// The classes the toolkit's own XRC loader makes, in one table: those its
// handlers make under handler names of their own (sizers, sizer items, tools,
// book pages, ...), and the window classes the designer holds as foreign
// windows, having no element of its own for them, each with the header that
// declares it and how the generated code constructs it as the loader does.
// A foreign window of one of those classes is made by the generated code; of
// any other class (the user's own, or one the loader cannot make) it is made
// by the user's code.
#pragma once

#include <wx/string.h>

// What the loader does with an object of the class beyond constructing it,
// which the generated code does too.
enum class wbLoaderMadeExtras
{
    None,
    // Each child window is a page, added with the label and selection of
    // the page object around it (AddPage(page, label, selected)).
    Pages,
    // The "title" and "message" tags set the banner's text; both gradient
    // colours set its gradient, and a stock "bitmap" its picture.
    BannerText,
    // "showeffect", "hideeffect" and "effectduration" set the info bar's
    // effects.
    InfoBarEffects,
    // "running" starts the indicator.
    Running,
    // "bitmapsize", "margins", "packing" and "separation" set the AUI tool
    // bar; its tools, separators and spaces are added with its own calls,
    // and it is realised after them.
    AuiTools,
    // "digits" sets the number of digits a double spin control shows.
    Digits,
    // The "item" texts of "content" are the list's strings.
    Strings,
    // "art-provider" ("default", "aui" or "msw") gives the ribbon bar its
    // art; it is realised once its pages, panels, button bars and
    // galleries are made, which add their buttons and items with their
    // own calls.
    Ribbon
};

struct wbLoaderMadeClass
{
    const wxChar* m_className;
    // The toolkit header that declares the class; null for a class the
    // designer has an element of its own for, or a pseudo-class.
    const wxChar* m_header = nullptr;
    // The constructor's arguments, the element's values named by
    // "{parent}", "{id}", "{pos}", "{size}", "{style}", "{direction}" (the
    // "direction" tag, wxLEFT when there is none), "{text:TAG}" (the
    // text of the tag, as a string), "{wildcard}" (the "wildcard" tag's
    // text as it stands, when the toolkit takes it as a wildcard) and
    // "{range}" (a double spin control's minimum, maximum, value and step
    // from "min", "max", "value" and "inc"); other text stands as it is.
    const wxChar* m_arguments = nullptr;
    wbLoaderMadeExtras m_extras = wbLoaderMadeExtras::None;
    // The C++ class the code makes for a pseudo-class the loader makes as
    // a window (a ribbon bar's "page"); null for a class of its own name.
    const wxChar* m_codeClass = nullptr;
};

// The row of a class the generated code makes as a foreign window as the
// loader makes it; null for any other class.
const wbLoaderMadeClass* wbFindLoaderMadeClass(const wxString& className);

// Whether a window of the class, made as the loader makes it, holds child
// windows: a book's pages, an AUI tool bar's controls, a ribbon's pages,
// panels and bars. False for the controls of the table (a command link, a
// data view, ...) and for classes the table does not hold.
bool wbLoaderMadeClassHoldsWindows(const wxString& className);

// The class of the loader's placeholder ("unknown"): a panel, named after
// the object with "_container" added, to which the program attaches a
// window of its own by the object's name.
extern const wxChar wbXRC_PLACEHOLDER_CLASS[];
// The C++ class of a window of the class: the panel for the placeholder,
// the ribbon's page and panel for its "page" and "panel", the class itself
// otherwise.
wxString wbCodeClassOf(const wxString& className);
// Whether the loader makes an object of the class whenever a program links
// it: a class of the table, or one whose handler is named after it
// (wxHyperlinkCtrlXmlHandler).
bool wbLoaderMakesClass(const wxString& className);
// Whether the class is one of the table's pseudo-classes: objects the
// loader's handlers make inside the object that holds them (a sizer item, a
// list control's column, a tool, a book page, ...), which no class of C++
// is named after.
bool wbIsLoaderPseudoClass(const wxString& className);
// Whether the tag of an object of the class, held by an object of the
// holder's class, is a picture the loader makes for it: a ribbon page's
// and panel's icon, a ribbon button's four pictures, a gallery item's.
bool wbIsLoaderMadePictureTag(const wxString& className, const wxString& holderClass, const wxString& tag);
