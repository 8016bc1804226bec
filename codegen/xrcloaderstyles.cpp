// The window style the toolkit's XRC loader gives an object that has no
// "style" tag: each of its handlers passes a default of its own class to
// the window it makes, and an import that read "no style" as "no flags"
// would build another window than the loader (a spin control without
// arrow keys, an HTML window without scroll bars).
#include "codegen/xrcimport.h"

#include <wx/arrstr.h>

#include "model/proxy.h"
#include "model/toolkitclasses.h"

namespace
{
const wxChar* const kFrameStyle = wxT("wxDEFAULT_FRAME_STYLE");
const wxChar* const kFrameStyleExpansion =
    wxT("wxSYSTEM_MENU|wxRESIZE_BORDER|wxMINIMIZE_BOX|wxMAXIMIZE_BOX|wxCLOSE_BOX|wxCAPTION|wxCLIP_CHILDREN");

// The style as the element's flags name it.
wxString AsTheElementNamesIt(wbProxy* element, const wxChar* style, const wxChar* expansion)
{
    return expansion && element && !element->HasProperty(style) ? wxString(expansion) : wxString(style);
}
}  // namespace

bool wbXRCLoaderDefaultStyle(wbProxy* element, const wxString& xrcClass, wxString& style)
{
    // The style is written as the element's flags name it (see
    // wbToolkitClass::m_defaultStyle); a class whose handler gives no style
    // has none.
    const wbToolkitClass* record = wbFindToolkitClass(xrcClass);
    if (record && record->m_defaultStyle)
    {
        style = AsTheElementNamesIt(element, record->m_defaultStyle, record->m_defaultExpansion);
        return true;
    }
    if (IsFrameClassName(xrcClass))
    {
        style = AsTheElementNamesIt(element, kFrameStyle, kFrameStyleExpansion);
        // A parent frame of a multiple-document interface scrolls its
        // client area.
        if (xrcClass == wxT("wxMDIParentFrame"))
            style += wxT("|wxVSCROLL|wxHSCROLL");
        return true;
    }
    style.clear();
    return false;
}

bool wbIsXRCLoaderDefaultStyleName(const wxString& xrcClass, const wxString& name)
{
    wxString style;
    if (name.empty() || !wbXRCLoaderDefaultStyle(nullptr, xrcClass, style))
        return false;
    return wxSplit(style, wxT('|'), wxT('\0')).Index(name, true) != wxNOT_FOUND;
}
