/*
 * Makes and removes the real dialog behind a test run's copy of a design, and counts the living
 * copies. Creation turns the design's styles, title, size and position into a wbTestingDialog,
 * fits its client area, then applies the remaining properties; a second call keeps the existing
 * dialog.
 */
#include "elements/containers/standalonedialogproxy.h"

#include "codegen/stringliteral.h"
#include "elements/containers/testrundialog.h"
#include "elements/window/testruncopy.h"
#include "elements/window/xrctagwriter.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneDialogProxy, wbDialogProxy);

namespace
{
int g_instances = 0;

}  // namespace

wbStandaloneDialogProxy::wbStandaloneDialogProxy()
{
    m_name = wxT("wxDialog");
    ++g_instances;
}

// Clone() comes through here, so a copy must be counted too, or its destructor would take the
// count too low.
wbStandaloneDialogProxy::wbStandaloneDialogProxy(const wbStandaloneDialogProxy& other) : wbDialogProxy(other)
{
    ++g_instances;
}

wbStandaloneDialogProxy::~wbStandaloneDialogProxy()
{
    --g_instances;
}

int wbStandaloneDialogProxy::GetInstanceCount()
{
    return g_instances;
}

bool wbStandaloneDialogProxy::CreateLiveWindow(bool)
{
    if (m_liveWindow)
        return true;
    wbProperties& properties = GetProperties();
    // A test dialog always has a caption, a system menu, a close box and a
    // border, whatever the design says.
    long style = properties.GetStyleValue(wbSTYLES_WINDOW_STYLE);
    style |= wxSYSTEM_MENU;
    // Adding wxCAPTION does not remove wxNO_BORDER, so that bit is cleared separately.
    style &= ~long(wxNO_BORDER);
    style |= wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX;
    long extraStyle = properties.GetStyleValue(wbSTYLES_WINDOW_STYLE_EX);
    wxString title = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE));
    wxSize size = GetSizeValue(true);
    wxPoint position = GetPositionValue(true);
    auto* dialog = new wbTestingDialog(wbTestWindowParent(this), wxID_ANY, title, position, size, style, extraStyle);
    // Width and Height describe the client area, as on the design surface.
    wxSize client = dialog->GetClientSize();
    // A -1 keeps what the new dialog got: a size of 300 by -1 sets the client width to 300 and
    // leaves its height.
    if (size.x != -1)
        client.x = size.x;
    if (size.y != -1)
        client.y = size.y;
    dialog->SetClientSize(client);
    m_liveWindow = dialog;
    ApplyAllProperties(false);
    return true;
}

bool wbStandaloneDialogProxy::DestroyLiveWindow()
{
    // Calls the window base directly, passing over wbDialogProxy, and reports success whatever
    // that returns.
    wbWindowProxy::DestroyLiveWindow();
    return true;
}

wbPropertyChange wbStandaloneDialogProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool)
{
    return wbDialogProxy::OnPropertyChanged(property, previous, false);
}

void wbStandaloneDialogProxy::WriteXRCTitleTags(wbXRCExporter& exporter, int level)
{
    WriteXRCPlaceAndTitle(exporter, this, level, false);
}
