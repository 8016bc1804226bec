/*
 * Supplies the style choices of a dialog design in two separate ways. Ordinary window styles come
 * back as a table of names, bits, initial states and help texts, which the caller must still
 * apply. The one extended style is instead written straight into an element's property list.
 * Neither function keeps state between calls.
 */
#include "elements/containers/dialogstyles.h"

#include <wx/dialog.h>
#include <wx/intl.h>

#include "elements/window/windowproxy.h"
#include "model/propertynames.h"

// The bits overlap: wxDEFAULT_DIALOG_STYLE already contains wxCAPTION, wxSYSTEM_MENU and
// wxCLOSE_BOX, so clearing one of these has no effect on an ORed value while the default style
// stays in it.
std::vector<wbStyleFlag> wbDialogStyleFlags(bool defaultStyleOn, bool withModal)
{
    // Flag values are the installed toolkit's; wxDIALOG_MODAL adds no bit.
    std::vector<wbStyleFlag> flags = {
        {wxT("wxDEFAULT_DIALOG_STYLE"), wxDEFAULT_DIALOG_STYLE, defaultStyleOn, wxT(""),
         "Specifies the default dialog style, which may be different on different platforms."},
        {wxT("wxCAPTION"), wxCAPTION, true, wxT(""), "Adds a caption to the dialog."},
        {wxT("wxRESIZE_BORDER"), wxRESIZE_BORDER, true, wxT(""),
         "Adds a resize border. Under Windows, the border will look the same but the dialog will be resizeable."},
        {wxT("wxSYSTEM_MENU"), wxSYSTEM_MENU, true, wxT(""), "Displays a system menu."},
        {wxT("wxSTAY_ON_TOP"), wxSTAY_ON_TOP, false, wxT(""),
         "The dialog stays on top of other windows (Windows only)."},
        {wxT("wxDIALOG_NO_PARENT"), wxDIALOG_NO_PARENT, false, wxT(""),
         "By default, a dialog created with a NULL parent window will be given the application's top level "
         "window as parent. Use this style to prevent this from happening and create an orphan dialog. This is "
         "not recommended for modal dialogs."},
        {wxT("wxCLOSE_BOX"), wxCLOSE_BOX, true, wxT(""),
         "Specifies a close box on the window. wxWidgets 2.5.0 and above.", wxT("2.5.0")},
        {wxT("wxMAXIMIZE_BOX"), wxMAXIMIZE_BOX, false, wxT(""),
         "Specifies a maximize box on the window. wxWidgets 2.5.0 and above.", wxT("2.4.0")},
        {wxT("wxMINIMIZE_BOX"), wxMINIMIZE_BOX, false, wxT(""),
         "Specifies a minimize box on the window. wxWidgets 2.5.0 and above.", wxT("2.4.0")},
    };
    // With the value 0 this entry can't be found by testing bits, as style & 0 is 0 for each
    // style; only its name tells it apart. Being appended last, it leaves the other nine at the
    // same index.
    if (withModal)
        flags.push_back({wxT("wxDIALOG_MODAL"), 0, true, wxT(""),
                         "If present, the dialog will be modal. Currently this is only used by code generated for "
                         "the application class' OnInit function.",
                         wxT("2.4.0"), wxT("2.7.0")});
    return flags;
}

// Needs a valid element, and should run once for each, since it adds a property without looking
// for an earlier one.
void wbAddContextHelpStyle(wbWindowProxy* element)
{
    // The group is the extended one because this bit belongs to SetExtraStyle and must not be
    // mixed into the ordinary style. The help text is translated during this call, so the locale
    // has to be set beforehand.
    element->GetProperties().AddProperty(new wbProperty(
        _("Under Windows, puts a query button on the caption. When pressed, Windows will go into a "
          "context-sensitive help mode and wxWidgets will send a wxEVT_HELP event if the user clicked on an "
          "application window. Note that this is an extended style and must be set by calling SetExtraStyle "
          "before Create is called (two-step construction)."),
        wxVariant(false, wxT("wxDIALOG_EX_CONTEXTHELP")), wxEmptyString, wbSTYLES_WINDOW_STYLE_EX, wxEmptyString,
        wxDIALOG_EX_CONTEXTHELP));
}
