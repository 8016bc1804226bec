/*
 * Shows a frame design as a real wbPreviewFrame during a test run. CreateLiveWindow adjusts the
 * stored style so that the frame can be closed, builds the frame from the stored title, position
 * and size, corrects its client area and then applies the properties. The other overrides change
 * what the base classes are told or answer: destroying reports success whatever the base returns,
 * and a property change is passed on as not interactive.
 */
#include "elements/menus/standaloneframeproxy.h"

#include "codegen/stringliteral.h"
#include "elements/window/previewframe.h"
#include "elements/window/testruncopy.h"
#include "elements/window/xrctagwriter.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneFrameProxy, wbFrameProxy);

wbStandaloneFrameProxy::wbStandaloneFrameProxy()
{
    m_name = wxT("wxFrame");
}

bool wbStandaloneFrameProxy::CreateLiveWindow(bool)
{
    if (m_liveWindow)
        return true;
    wbProperties& properties = GetProperties();
    wxWindow* parent = wbTestWindowParent(this);
    // A test frame can always be closed and is never shown minimised; it
    // floats on the designer's window, when there is one to float on.
    long style = properties.GetStyleValue(wbSTYLES_WINDOW_STYLE);
    style |= wxSYSTEM_MENU;
    if (parent)
        style |= wxFRAME_FLOAT_ON_PARENT;
    else
        style &= ~long(wxFRAME_FLOAT_ON_PARENT);
    style &= ~long(wxNO_BORDER);
    style &= ~long(wxMINIMIZE);
    style |= wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU;
    const long extraStyle = properties.GetStyleValue(wbSTYLES_WINDOW_STYLE_EX);
    const wxString title = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE));
    const wxSize size = GetSizeValue(true);
    auto* frame = new wbPreviewFrame(this, nullptr, parent, wxID_ANY, title, GetPositionValue(true), size, style,
                                     extraStyle);
    // Width and Height describe the client area, as on the design surface.
    wxSize client = frame->GetClientSize();
    // A dimension stored as -1 keeps the client extent the new frame came up with: a size of 400
    // by -1 sets the client width to 400 and leaves the height alone.
    if (size.x != -1)
        client.x = size.x;
    if (size.y != -1)
        client.y = size.y;
    frame->SetClientSize(client);
    m_liveWindow = frame;
    ApplyAllProperties(false);
    return true;
}

bool wbStandaloneFrameProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    return true;
}

wbPropertyChange wbStandaloneFrameProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool)
{
    return wbFrameProxy::OnPropertyChanged(property, previous, false);
}

void wbStandaloneFrameProxy::WriteXRCTitleTags(wbXRCExporter& exporter, int level)
{
    WriteXRCPlaceAndTitle(exporter, this, level, false);
}
