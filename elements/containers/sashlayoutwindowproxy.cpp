/*
 * Gives the designer a window that wxLayoutAlgorithm can place, and writes the C++ that recreates
 * it. Defining the properties stores the toolkit's constant names as text. Those names become enum
 * values when a property change reaches the live window, while generated code copies them out
 * unchanged. The live window is made with just position, size and style, so alignment, orientation
 * and default size depend on a later pass of the properties through the change handler. Sashes and
 * the creation statement are left to the shared sash base class.
 */
#include "elements/containers/sashlayoutwindowproxy.h"

#include <wx/intl.h>
#include <wx/laywin.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

// Registered under the panel: a kind test for the plain sash window does not
// take in the layout window.
wxIMPLEMENT_DYNAMIC_CLASS(wbSashLayoutWindowProxy, wbPanelProxy);

wbSashLayoutWindowProxy::wbSashLayoutWindowProxy()
{
    m_name = wxT("wxSashLayoutWindow");
}

int wbSashLayoutWindowProxy::AlignmentFromString(const wxString& text)
{
    if (text == wxT("wxLAYOUT_LEFT"))
        return wxLAYOUT_LEFT;
    if (text == wxT("wxLAYOUT_RIGHT"))
        return wxLAYOUT_RIGHT;
    if (text == wxT("wxLAYOUT_BOTTOM"))
        return wxLAYOUT_BOTTOM;
    // The name wxLAYOUT_TOP has no test of its own and arrives here together with empty and
    // unknown text.
    return wxLAYOUT_TOP;
}

int wbSashLayoutWindowProxy::OrientationFromString(const wxString& text)
{
    return text == wxT("wxLAYOUT_VERTICAL") ? wxLAYOUT_VERTICAL : wxLAYOUT_HORIZONTAL;
}

void wbSashLayoutWindowProxy::DefineProperties(wbProxy* parent)
{
    // Alignment and orientation are passed as the kind's own properties. Their choices have to be
    // spelled exactly as the toolkit's constants, because the text is compared in the conversions
    // above and pasted into generated code below.
    DefineSashProperties(
        parent, {wxT("ID_SASHLAYOUTWINDOW"), -1, wxT("wxSashLayoutWindow")},
        {{_("Sets the edge of the available parent client area that the window is attached to."),
          wxVariant(wxT("wxLAYOUT_TOP"), wxT("Alignment")), wxT("choice"),
          {wxT("wxLAYOUT_TOP"), wxT("wxLAYOUT_BOTTOM"), wxT("wxLAYOUT_LEFT"), wxT("wxLAYOUT_RIGHT")}},
         {_("Sets the direction the window will stretch in, to fill the available parent client area."),
          wxVariant(wxT("wxLAYOUT_HORIZONTAL"), wbPROP_ORIENTATION), wxT("choice"),
          {wxT("wxLAYOUT_HORIZONTAL"), wxT("wxLAYOUT_VERTICAL")}}});
}

wxWindow* wbSashLayoutWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The sashes, alignment, orientation and default size reach the window
    // through the property handling.
    return new wxSashLayoutWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style,
                                  wxT("layoutWindow"));
}

// SetDefaultSize replaces both dimensions at once, so a change of one has to bring the other
// along. A missing live window, or one of another class, leaves nothing to do.
void wbSashLayoutWindowProxy::ApplyDefaultSize(long width, long height)
{
    auto* layout = wxDynamicCast(m_liveWindow, wxSashLayoutWindow);
    if (!layout)
        return;
    // The layout algorithm measures in pixels; a design in dialog units
    // stores dialog units.
    layout->SetDefaultSize(ConvertDialogUnitsSize(wxSize(int(width), int(height)), true));
}

wbPropertyChange wbSashLayoutWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    // The changed dimension comes from the property passed in and its partner from the stored
    // properties. With a height of 100, setting the width to 250 applies 250 by 100. It runs
    // before the base class is asked, since the base may answer for the size and end the function
    // at the test below.
    if (m_liveWindow && name == wbPROP_WIDTH)
        ApplyDefaultSize(property->GetValueAsLong(), GetPropertyLong(wbPROP_HEIGHT));
    else if (m_liveWindow && name == wbPROP_HEIGHT)
        ApplyDefaultSize(GetPropertyLong(wbPROP_WIDTH), property->GetValueAsLong());

    const wbPropertyChange answer = wbSashBaseProxy::OnPropertyChanged(property, previous, interactive);
    if (answer != wbCHANGE_NOT_HANDLED)
        return answer;
    auto* layout = wxDynamicCast(m_liveWindow, wxSashLayoutWindow);
    if (name == wxT("Alignment"))
    {
        // Without a live window the value is still accepted; it stays in the property until a
        // window is made.
        if (layout)
            layout->SetAlignment(wxLayoutAlignment(AlignmentFromString(property->GetValueAsString())));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_ORIENTATION)
    {
        // As with the alignment, a missing window does not turn the change into an unhandled one.
        if (layout)
            layout->SetOrientation(wxLayoutOrientation(OrientationFromString(property->GetValueAsString())));
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbSashLayoutWindowProxy::GenerateIdentifierCode(int flags)
{
    // With the XRC flag the identifier is looked up by the element's resource name; otherwise its
    // own identifier name is written.
    return (flags & wbGEN_XRC) ? GetXRCIdExpression(wbXRCObjectName(this))
                               : GetIdNameCode(this, wxEmptyString, flags);
}

wxString wbSashLayoutWindowProxy::GenerateSashSettingsCode(const wxString& variable, const wxString& size)
{
    // The names are the toolkit's constants, the choices of the properties;
    // another name leaves the window the toolkit's own setting.
    wxString code;
    // For a variable named sash, the starting values give
    // sash->SetOrientation(wxLAYOUT_HORIZONTAL) and then sash->SetAlignment(wxLAYOUT_TOP).
    const wxString orientation = wbCodeName(this, wbPROP_ORIENTATION);
    if (!orientation.empty())
        code += wxT("\t") + variable + wxT("->SetOrientation(") + orientation + wxT(");\n");
    const wxString alignment = wbCodeName(this, wxT("Alignment"));
    if (!alignment.empty())
        code += wxT("\t") + variable + wxT("->SetAlignment(") + alignment + wxT(");\n");
    // The default size is written whatever the names above gave, using the same size text as the
    // creation statement.
    return code + wxT("\t") + variable + wxT("->SetDefaultSize(") + size + wxT(");\n");
}

std::vector<wbElementKind> wbSashLayoutWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_SASH_LAYOUT_WINDOW, "Containers", 50, "wxSashLayoutWindow")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxSashLayoutWindow."))
            .ReadsXRC("wxSashLayoutWindow", &wbWindowProxy::ReadXRCTags)
            .Description(wxTRANSLATE("Responds to OnCalculateLayout events generated by wxLayoutAlgorithm. It allows the application to use simple accessors to specify how the window should be laid out, rather than having to respond to events.")),
    };
}
