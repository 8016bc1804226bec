// The toolkit's window classes that its own XRC loader makes and that the
// designer holds as foreign windows, having no element of its own for them:
// one row a class, with the header that declares it and how the generated
// code constructs it as the loader does. A foreign window of one of these
// classes is made by the generated code; of any other class (the user's
// own, or one the loader cannot make) it is made by the user's code.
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
    AuiTools
};

struct wbLoaderMadeClass
{
    const wxChar* m_className;
    // The toolkit header that declares the class.
    const wxChar* m_header;
    // The constructor's arguments, the element's values named by
    // "{parent}", "{id}", "{pos}", "{size}", "{style}", "{direction}" (the
    // "direction" tag, wxLEFT when there is none) and "{text:TAG}" (the
    // text of the tag, as a string); other text stands as it is.
    const wxChar* m_arguments;
    wbLoaderMadeExtras m_extras;
};

// The row of the class; null for a class the loader does not make.
const wbLoaderMadeClass* wbFindLoaderMadeClass(const wxString& className);

// The class of the loader's placeholder ("unknown"): a panel, named after
// the object with "_container" added, to which the program attaches a
// window of its own by the object's name.
extern const wxChar wbXRC_PLACEHOLDER_CLASS[];
// The C++ class of a window of the class: the panel for the placeholder,
// the class itself otherwise.
wxString wbCodeClassOf(const wxString& className);
