#include "elements/containers/scrolledwindowproxy.h"

#include <wx/intl.h>
#include <wx/scrolwin.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbScrolledWindowProxy, wbPanelProxy);

namespace
{
const wxChar kDefaultHandlerBody[] =
    wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");

// The scrolled window on the design surface. A resize is left to the
// toolkit's own scrolled-window handling; the content is laid out as seen
// from the top-left corner, and the view goes back to where it was.
class ScrolledDesignSurface : public wxScrolledWindow
{
public:
    ScrolledDesignSurface(wxWindow* parent, const wxPoint& position, const wxSize& size, long style,
                          wbProxy* element)
        : wxScrolledWindow(parent, wxID_ANY, position, size, style, wxT("wxScrolledWindow")), m_element(element)
    {
    }
    bool Layout() override
    {
        int x = 0, y = 0;
        GetViewStart(&x, &y);
        if (x != 0 || y != 0)
            Scroll(0, 0);
        bool done = wxScrolledWindow::Layout();
        if (x != 0 || y != 0)
            Scroll(x, y);
        return done;
    }
    wbProxy* m_element;
};

bool IsScrollRateProperty(const wxString& name)
{
    return name == wxT("PPU X") || name == wxT("PPU Y") || name == wxT("Units X") || name == wxT("Units Y");
}
}  // namespace

wbScrolledWindowProxy::wbScrolledWindowProxy()
{
    m_name = wxT("wxScrolledWindow");
}

void wbScrolledWindowProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_SCROLLEDWINDOW"), -1, wxT("wxScrolledWindow"), wxEmptyString, 0xfff);
    wbProperties& properties = GetProperties();
    properties.AddProperty(new wbProperty(_("Pixels per scroll unit in the x direction. Needs to be a positive value "
                                            "for automatic sizer/scrollbar management to work in this direction."),
                                          wxVariant(1L, wxT("PPU X"))));
    properties.AddProperty(new wbProperty(_("Pixels per scroll unit in the y direction. Needs to be a positive value "
                                            "for automatic sizer/scrollbar management to work in this direction."),
                                          wxVariant(1L, wxT("PPU Y"))));
    properties.AddProperty(new wbProperty(_("Number of scroll units in the x direction. Leave as zero for "
                                            "automatic scrolling behaviour when the window contains controls."),
                                          wxVariant(0L, wxT("Units X"))));
    properties.AddProperty(new wbProperty(_("Number of scroll units in the y direction. Leave as zero for "
                                            "automatic scrolling behaviour when the window contains controls."),
                                          wxVariant(0L, wxT("Units Y"))));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddDataClassProperties();
    {
        wbPropertyCategoryScope sizer(wxT("Sizer"));
        properties.AddProperty(new wbProperty(_("If true, and the window has a sizer, it will fit to its contents, "
                                                "otherwise it will use the specified size."),
                                              wxVariant(true, wxT("Fit to content"))));
    }
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        AddWindowStyleProperties(0xdfed0000, 1);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    DefineAuiManagerProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    properties.SetPropertyLong(wxT("Width"), ConvertDialogUnitsX(100, false, parent));
    properties.SetPropertyLong(wxT("Height"), ConvertDialogUnitsY(100, false, parent));
    properties.SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
    // Another "Class" alone gives no class of its own until the user asks.
    properties.SetPropertyBool(wxT("External implementation"), true);
}

void wbScrolledWindowProxy::ApplyScrollbars()
{
    auto* scrolled = wxDynamicCast(m_liveWindow, wxScrolledWindow);
    if (!scrolled)
        return;
    scrolled->SetScrollbars(int(GetPropertyLong(wxT("PPU X"))), int(GetPropertyLong(wxT("PPU Y"))),
                            int(GetPropertyLong(wxT("Units X"))), int(GetPropertyLong(wxT("Units Y"))), 0, 0, false);
}

bool wbScrolledWindowProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    long style = GetProperties().GetStyleValue(wxT("window-style"));
    wxSize size = GetSizeValue(true);
    wxPoint position = GetPositionValue(true);
    auto* window = new ScrolledDesignSurface(parent, position, size, style, this);
    m_liveWindow = window;
    if (!GetPropertyBool(wxT("Fit to content")) && !HasSizer())
        window->SetMinSize(size);
    ApplyHiddenEnabled(designHandlers, window);
    ApplyScrollbars();
    AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    // A test window keeps the position and size it was made with.
    wxArrayString except;
    if (!designHandlers)
    {
        except.Add(wxT("Width"));
        except.Add(wxT("Height"));
        except.Add(wxT("X"));
        except.Add(wxT("Y"));
    }
    ApplyPropertiesExcept(false, except);
    return m_liveWindow != nullptr;
}

int wbScrolledWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    if (!IsScrollRateProperty(property->GetName()))
        return 1;
    if (interactive && m_liveWindow)
        ApplyScrollbars();
    return 0;
}

wxString wbScrolledWindowProxy::GenerateContentCode(const wxString& variable, int flags)
{
    const long ppuX = GetPropertyLong(wxT("PPU X"));
    const long ppuY = GetPropertyLong(wxT("PPU Y"));
    const long unitsX = GetPropertyLong(wxT("Units X"));
    const long unitsY = GetPropertyLong(wxT("Units Y"));
    wxString code;
    if (ppuX != 0 || ppuY != 0 || unitsX != 0 || unitsY != 0)
        code += wxString::Format(wxT("\t%s->SetScrollbars(%ld, %ld, %ld, %ld);\n"), variable, ppuX, ppuY, unitsX,
                                 unitsY);
    const bool fit = GetPropertyBool(wxT("Fit to content"));
    bool fitted = false;
    for (wbProxy* child : m_children)
    {
        code += child->GenerateCreationCodeTree(flags);
        if (fit && !fitted && child->IsSizerElement())
        {
            code += wxT("\t") + variable + wxT("->FitInside();\n");
            fitted = true;
        }
    }
    if (!fit && !m_children.empty())
        code += wxT("\t") + variable + wxT("->SetMinSize(") + wbGenerateSizeCode(this, GetParentWindowCode()) + wxT(");\n");
    return code;
}

wxString wbScrolledWindowProxy::GenerateCreationCode(int flags)
{
    wxString code = wbPanelProxy::GenerateCreationCode(flags);
    // A class of its own writes the rest in its own CreateControls.
    if (HasOwnClass())
        return code;
    return code + GenerateContentCode(GetVariableName(), flags);
}

wxString wbScrolledWindowProxy::GenerateXRCLoadingCode(int flags)
{
    if (flags & wbGEN_XRC)
        return wbPanelProxy::GenerateXRCLoadingCode(flags);
    wxString code = wxT("\t") + GetPropertyString(wxT("Class")) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    code += GenerateHiddenEnabledCode(wxT("this"));
    code += GenerateContentCode(wxT("this"), flags);
    return code;
}

void wbScrolledWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    struct ScrollEvent
    {
        wxEventType type;
        const wxChar* name;
        const wxChar* macro;
        const wxChar* handler;
        const char* help;
    };
    static const ScrollEvent events[] = {
        {wxEVT_SCROLLWIN_TOP, wxT("wxEVT_SCROLLWIN_TOP"), wxT("EVT_SCROLLWIN_TOP( %FUNCTION% )"), wxT("OnScrollTop"),
         "This handler is called when the user scrolls to the top of the window."},
        {wxEVT_SCROLLWIN_BOTTOM, wxT("wxEVT_SCROLLWIN_BOTTOM"), wxT("EVT_SCROLLWIN_BOTTOM( %FUNCTION% )"),
         wxT("OnScrollBottom"), "This handler is called when the user scrolls to the bottom of the window."},
        {wxEVT_SCROLLWIN_LINEUP, wxT("wxEVT_SCROLLWIN_LINEUP"), wxT("EVT_SCROLLWIN_LINEUP( %FUNCTION% )"),
         wxT("OnScrollLineUp"), "This handler is called when the user scrolls up a line."},
        {wxEVT_SCROLLWIN_LINEDOWN, wxT("wxEVT_SCROLLWIN_LINEDOWN"), wxT("EVT_SCROLLWIN_LINEDOWN( %FUNCTION% )"),
         wxT("OnScrollLineDown"), "This handler is called when the user scrolls down a line."},
        {wxEVT_SCROLLWIN_PAGEUP, wxT("wxEVT_SCROLLWIN_PAGEUP"), wxT("EVT_SCROLLWIN_PAGEUP( %FUNCTION% )"),
         wxT("OnScrollPageUp"), "This handler is called when the user scrolls up a page."},
        {wxEVT_SCROLLWIN_PAGEDOWN, wxT("wxEVT_SCROLLWIN_PAGEDOWN"), wxT("EVT_SCROLLWIN_PAGEDOWN( %FUNCTION% )"),
         wxT("OnScrollPageDown"), "This handler is called when the user scrolls down a page."},
        {wxEVT_SCROLLWIN_THUMBTRACK, wxT("wxEVT_SCROLLWIN_THUMBTRACK"),
         wxT("EVT_SCROLLWIN_THUMBTRACK( %FUNCTION% )"), wxT("OnScrollThumbtrack"),
         "This handler is called as the user drags the thumbtrack."},
        {wxEVT_SCROLLWIN_THUMBRELEASE, wxT("wxEVT_SCROLLWIN_THUMBRELEASE"),
         wxT("EVT_SCROLLWIN_THUMBRELEASE( %FUNCTION% )"), wxT("OnScrollThumbRelease"),
         "This handler is called when the user releases the thumbtrack."},
    };
    wxString allTypes;
    for (const ScrollEvent& e : events)
    {
        infos.AddHandlerInfo(int(e.type), e.name, e.macro, wxT("wxScrollWinEvent"), kDefaultHandlerBody, e.handler,
                             wxGetTranslation(e.help), 2);
        allTypes += (allTypes.empty() ? wxT("") : wxT("|")) + wxString(e.name);
    }
    // The catch-all entry stands for the eight events above; the connection
    // code connects its handler to each of them.
    infos.AddHandlerInfo(0, wxT("All scroll events"), wxT("EVT_SCROLLWIN( %FUNCTION% )"), wxT("wxScrollWinEvent"),
                         kDefaultHandlerBody, wxT("OnScroll"), _("This handler is called for any scroll event."), 2,
                         allTypes);
    wbPanelProxy::DefineEventHandlers(infos);
}

wxString wbScrolledWindowProxy::GetDescription()
{
    wxString text = wxT("This wxScrolledWindow");
    const wxString idName = GetPropertyString(wxT("Id name"));
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = GetPropertyLong(wxT("Width"));
    const long height = GetPropertyLong(wxT("Height"));
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    text += wxString::Format(wxT(" Pixels per unit are (%ld, %ld); number of scroll units are (%ld, %ld)."),
                             GetPropertyLong(wxT("PPU X")), GetPropertyLong(wxT("PPU Y")),
                             GetPropertyLong(wxT("Units X")), GetPropertyLong(wxT("Units Y")));
    EscapeMarkup(text, true);
    return text;
}
