/*
 * Describes a plain wxSashWindow to the designer: its catalogue entry, its starting properties and
 * the live window shown on the design surface. Property handling and code generation are inherited
 * from the shared sash base class, which this class supplies with its names and header.
 */
#include "elements/containers/sashwindowproxy.h"

#include <wx/intl.h>
#include <wx/sashwin.h>

#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

// Registered under the panel, as the sash layout window is: a kind test for
// the one does not take in the other.
wxIMPLEMENT_DYNAMIC_CLASS(wbSashWindowProxy, wbPanelProxy);

wbSashWindowProxy::wbSashWindowProxy()
{
    m_name = wxT("wxSashWindow");
}

void wbSashWindowProxy::DefineProperties(wbProxy* parent)
{
    // The empty list means that the plain sash window adds nothing to the shared sash properties.
    DefineSashProperties(parent, {wxT("ID_SASHWINDOW"), -1, wxT("wxSashWindow")}, {});
}

wxWindow* wbSashWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Sash visibility is not a constructor argument; the window starts with position, size and
    // style alone.
    return new wxSashWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style, wxT("sashWindow"));
}

std::vector<wbElementKind> wbSashWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_SASH_WINDOW, "Containers", 40, "wxSashWindow")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxSashWindow."))
            .ReadsXRC("wxSashWindow", &wbWindowProxy::ReadXRCTags)
            .Description(wxTRANSLATE("Allows any of the window's edges to have a sash that can be dragged to resize the window.")),
    };
}
