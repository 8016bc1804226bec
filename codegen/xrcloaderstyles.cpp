// The window style the toolkit's XRC loader gives an object that has no
// "style" tag: each of its handlers passes a default of its own class to
// the window it makes, and an import that read "no style" as "no flags"
// would build another window than the loader (a spin control without
// arrow keys, an HTML window without scroll bars).
#include "codegen/xrcimport.h"

#include <wx/arrstr.h>

#include "model/proxy.h"

namespace
{
// The classes whose handlers give a style other than none. The style is
// written as the element's flags name it; the expansion, where given, is
// what the named style stands for, for an element that has no flag of the
// style's own name. A class whose handler gives no style is not listed.
const struct
{
    const wxChar* xrcClass;
    const wxChar* style;
    const wxChar* expansion;
} kLoaderDefaultStyles[] = {
    {wxT("wxDialog"), wxT("wxDEFAULT_DIALOG_STYLE"), wxT("wxCAPTION|wxSYSTEM_MENU|wxCLOSE_BOX")},
    {wxT("wxWizard"), wxT("wxDEFAULT_DIALOG_STYLE"), wxT("wxCAPTION|wxSYSTEM_MENU|wxCLOSE_BOX")},
    {wxT("wxPanel"), wxT("wxTAB_TRAVERSAL"), nullptr},
    {wxT("wxScrolledWindow"), wxT("wxHSCROLL|wxVSCROLL"), nullptr},
    {wxT("wxSplitterWindow"), wxT("wxSP_3D"), wxT("wxSP_3DBORDER|wxSP_3DSASH")},
    {wxT("wxHtmlWindow"), wxT("wxHW_SCROLLBAR_AUTO"), nullptr},
    {wxT("wxSimpleHtmlListBox"), wxT("wxHLB_DEFAULT_STYLE"), nullptr},
    {wxT("wxSpinCtrl"), wxT("wxSP_ARROW_KEYS"), nullptr},
    {wxT("wxSpinButton"), wxT("wxSP_ARROW_KEYS"), nullptr},
    {wxT("wxStaticLine"), wxT("wxLI_HORIZONTAL"), nullptr},
    {wxT("wxTreeCtrl"), wxT("wxTR_DEFAULT_STYLE"), nullptr},
    {wxT("wxDatePickerCtrl"), wxT("wxDP_DEFAULT|wxDP_SHOWCENTURY"), nullptr},
    {wxT("wxColourPickerCtrl"), wxT("wxCLRP_DEFAULT_STYLE"), nullptr},
    {wxT("wxDirPickerCtrl"), wxT("wxDIRP_DEFAULT_STYLE"), nullptr},
    {wxT("wxFilePickerCtrl"), wxT("wxFLP_DEFAULT_STYLE"), nullptr},
    {wxT("wxFontPickerCtrl"), wxT("wxFNTP_DEFAULT_STYLE"), nullptr},
    {wxT("wxHyperlinkCtrl"), wxT("wxHL_DEFAULT_STYLE"), nullptr},
    {wxT("wxAnimationCtrl"), wxT("wxAC_DEFAULT_STYLE"), nullptr},
    {wxT("wxSpinCtrlDouble"), wxT("wxSP_ARROW_KEYS"), nullptr},
    {wxT("wxFileCtrl"), wxT("wxFC_DEFAULT_STYLE"), nullptr},
    {wxT("wxCollapsiblePane"), wxT("wxCP_DEFAULT_STYLE"), nullptr},
    {wxT("wxToolBar"), wxT("wxTB_HORIZONTAL|wxNO_BORDER"), nullptr},
    {wxT("wxRibbonBar"), wxT("wxRIBBON_BAR_DEFAULT_STYLE"), nullptr},
    {wxT("wxAuiToolBar"), wxT("wxAUI_TB_NO_AUTORESIZE"), nullptr},
};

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
    for (const auto& row : kLoaderDefaultStyles)
        if (xrcClass == row.xrcClass)
        {
            style = AsTheElementNamesIt(element, row.style, row.expansion);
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
