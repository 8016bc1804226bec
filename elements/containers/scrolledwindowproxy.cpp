/*
 * Models a wxScrolledWindow in the designer, from its properties through the live window to
 * generated C++ and XRC. Four numbers, the pixels per unit and the unit count for each direction,
 * are shared by all of these paths and are always handed to the toolkit together. One routine
 * writes the scroll rate, the children and the fitting lines, either into the parent's code or
 * into the window's own class, so the two forms stay alike. Reading XRC replaces the design's
 * starting scroll rate, because the resource loader starts from a different one.
 */
#include "elements/containers/scrolledwindowproxy.h"

#include <wx/intl.h>
#include <wx/scrolwin.h>

#include "base/text/markup.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/designpanels.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbScrolledWindowProxy, wbPanelProxy);

namespace
{

// The four names are tested as a group because a change to one of them leads to the same
// SetScrollbars call with all four values.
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
    // One pixel per unit with zero units turns on scrolling without fixing an extent, so the
    // scrolled area can follow the sizer.
    AddLeadingProperties(
        this, {wxT("ID_SCROLLEDWINDOW"), -1, wxT("wxScrolledWindow")},
        {{_("Pixels per scroll unit in the x direction. Needs to be a positive value for automatic sizer/scrollbar "
            "management to work in this direction."),
          wxVariant(1L, wxT("PPU X"))},
         {_("Pixels per scroll unit in the y direction. Needs to be a positive value for automatic sizer/scrollbar "
            "management to work in this direction."),
          wxVariant(1L, wxT("PPU Y"))},
         {_("Number of scroll units in the x direction. Leave as zero for automatic scrolling behaviour when the "
            "window contains controls."),
          wxVariant(0L, wxT("Units X"))},
         {_("Number of scroll units in the y direction. Leave as zero for automatic scrolling behaviour when the "
            "window contains controls."),
          wxVariant(0L, wxT("Units Y"))}},
        {wbCommonGroup::Appearance, wbCommonGroup::DataClass});
    wbProperties& properties = GetProperties();
    {
        wbPropertyCategoryScope sizer(wbCATEGORY_SIZER);
        properties.AddProperty(new wbProperty(_("If true, and the window has a sizer, it will fit to its contents, "
                                                "otherwise it will use the specified size."),
                                              wxVariant(true, wbPROP_FIT_TO_CONTENT)));
    }
    AddStyleProperties(this, {}, 0xdfed0000, 1);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    DefineAuiManagerProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    properties.SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, parent));
    // The starting values are set last, after the property groups above have been added. Width and
    // height are each converted for their own direction, as dialog units differ between x and y.
    properties.SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, parent));
    properties.SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
    // Another "Class" alone gives no class of its own until the user asks.
    properties.SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

// The window is a parameter because MakeLiveWindow calls this on a window that it has not returned
// yet. A null pointer or a window of another class is passed over.
void wbScrolledWindowProxy::ApplyScrollbars(wxWindow* window)
{
    auto* scrolled = wxDynamicCast(window, wxScrolledWindow);
    if (!scrolled)
        return;
    // The scrolled extent is pixels per unit times units: 10 pixels and 50 units make an area 500
    // pixels wide. The two zeros after the units are the start position, and the final false lets
    // the window refresh.
    scrolled->SetScrollbars(int(GetPropertyLong(wxT("PPU X"))), int(GetPropertyLong(wxT("PPU Y"))),
                            int(GetPropertyLong(wxT("Units X"))), int(GetPropertyLong(wxT("Units Y"))), 0, 0, false);
}

wxWindow* wbScrolledWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxSize size = GetSizeValue(true);
    auto* window = new wbDialogPanel(parent, wxID_ANY, GetPositionValue(true), size, style, wxT("wxScrolledWindow"));
    window->SetElement(this);
    // The designed size becomes a minimum just when nothing else determines the size: fitting is
    // off and there is no sizer. A surrounding sizer then cannot squeeze the window below it.
    if (!GetPropertyBool(wbPROP_FIT_TO_CONTENT) && !HasSizer())
        window->SetMinSize(size);
    // The rate is set at creation, so the non-interactive pass over the properties does not have
    // to set it again.
    ApplyScrollbars(window);
    return window;
}

void wbScrolledWindowProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    // A test window keeps the position and size it was made with.
    wxArrayString except;
    // On the design surface the list stays empty and all properties are applied, position and size
    // included.
    if (!designHandlers)
    {
        except.Add(wbPROP_WIDTH);
        except.Add(wbPROP_HEIGHT);
        except.Add(wbPROP_X);
        except.Add(wbPROP_Y);
    }
    ApplyPropertiesExcept(false, except);
}

wbPropertyChange wbScrolledWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The panel is asked first. An applied or refused change ends here, and any other answer leads
    // on to the test for the four scroll properties.
    wbPropertyChange answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    if (!IsScrollRateProperty(property->GetName()))
        return wbCHANGE_NOT_HANDLED;
    // All four values are read again from the stored properties, not just the one that changed. A
    // change that is not interactive is accepted without touching the window.
    if (interactive && m_liveWindow)
        ApplyScrollbars(m_liveWindow);
    return wbCHANGE_APPLIED;
}

// The order of the output matters: scroll rate first, then the children, then the minimum size.
// The caller passes either the window's variable name or the word this, and both are followed by
// an arrow in the statements.
wxString wbScrolledWindowProxy::GenerateContentCode(const wxString& variable, int flags)
{
    const long ppuX = GetPropertyLong(wxT("PPU X"));
    const long ppuY = GetPropertyLong(wxT("PPU Y"));
    const long unitsX = GetPropertyLong(wxT("Units X"));
    const long unitsY = GetPropertyLong(wxT("Units Y"));
    wxString code;
    // One value other than zero is enough to write the call, and all four then go into it. The
    // starting values give SetScrollbars(1, 1, 0, 0).
    if (ppuX != 0 || ppuY != 0 || unitsX != 0 || unitsY != 0)
        code += wxString::Format(wxT("\t%s->SetScrollbars(%ld, %ld, %ld, %ld);\n"), variable, ppuX, ppuY, unitsX,
                                 unitsY);
    const bool fit = GetPropertyBool(wbPROP_FIT_TO_CONTENT);
    bool fitted = false;
    for (wbProxy* child : m_children)
    {
        code += child->GenerateCreationCodeTree(flags);
        // FitInside measures the content through the sizer, so it has to follow the complete code
        // of the sizer's tree. The flag keeps it to the first sizer among the children.
        if (fit && !fitted && child->IsSizerElement())
        {
            code += wxT("\t") + variable + wxT("->FitInside();\n");
            fitted = true;
        }
    }
    // With fitting off, the designed size is written as the minimum instead, once, after the
    // children. A window without children gets neither of the two lines.
    if (!fit && !m_children.empty())
        code += wxT("\t") + variable + wxT("->SetMinSize(") + wbGenerateSizeCode(this, GetParentWindowCode()) + wxT(");\n");
    return code;
}

wxString wbScrolledWindowProxy::GenerateCreationCode(int flags)
{
    // The base supplies the creation statement, and the content has to come after it because the
    // children are made inside the window.
    wxString code = wbPanelProxy::GenerateCreationCode(flags);
    // A class of its own writes the rest in its own CreateControls.
    if (HasOwnClass())
        return code;
    return code + GenerateContentCode(GetVariableName(), flags);
}

wxString wbScrolledWindowProxy::GenerateXRCLoadingCode(int flags)
{
    // A class loaded from XRC gets its scroll rate and children from the resource, so the content
    // code is not written for it.
    if (flags & wbGEN_XRC)
        return wbPanelProxy::GenerateXRCLoadingCode(flags);
    // The class body begins by naming this through the element's code variable, so that child code
    // which refers to its parent by that name compiles. Help text, font, colours and state come
    // before the content.
    wxString code = wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    code += GenerateHiddenEnabledCode(wxT("this"));
    code += GenerateContentCode(wxT("this"), flags);
    return code;
}

void wbScrolledWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The help text is kept untranslated in the table and translated when the entry is added. The
    // table is static and filled once, while the translation is looked up on each call.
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
        infos.AddHandlerInfo(int(e.type), e.name, e.macro, wxT("wxScrollWinEvent"), wbDEFAULT_HANDLER_BODY, e.handler,
                             wxGetTranslation(e.help), 2);
        // The names are joined with a bar between them and none in front:
        // wxEVT_SCROLLWIN_TOP|wxEVT_SCROLLWIN_BOTTOM and so on. A row added to the table therefore
        // joins the catch-all entry too.
        allTypes += (allTypes.empty() ? wxT("") : wxT("|")) + wxString(e.name);
    }
    // The catch-all entry stands for the eight events above; the connection
    // code connects its handler to each of them.
    infos.AddHandlerInfo(0, wxT("All scroll events"), wxT("EVT_SCROLLWIN( %FUNCTION% )"), wxT("wxScrollWinEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("OnScroll"), _("This handler is called for any scroll event."), 2,
                         allTypes);
    // The panel's own events follow after the scroll events.
    wbPanelProxy::DefineEventHandlers(infos);
}

wxString wbScrolledWindowProxy::GetDescription()
{
    wxString text = wxT("This wxScrolledWindow");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    // A stored size of -1 stands for the toolkit's default and is put in words. A width of 100
    // with a height of -1 reads: has width=100, default height.
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    text += wxString::Format(wxT(" Pixels per unit are (%ld, %ld); number of scroll units are (%ld, %ld)."),
                             GetPropertyLong(wxT("PPU X")), GetPropertyLong(wxT("PPU Y")),
                             GetPropertyLong(wxT("Units X")), GetPropertyLong(wxT("Units Y")));
    // Escaping comes last and covers the whole text, since the identifier name inside it is free
    // text that could contain markup characters.
    EscapeMarkup(text, true);
    return text;
}

int wbScrolledWindowProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    // The two rates share one tag and the unit counts have a tag each, which is the layout that
    // ReadXRCTags expects.
    exporter.WritePairTag(wxT("scrollrate"), GetPropertyLong(wxT("PPU X")), GetPropertyLong(wxT("PPU Y")), level);
    tags.Int(wxT("unitsx"), wxT("Units X"));
    tags.Int(wxT("unitsy"), wxT("Units Y"));
    return 0;
}

std::vector<wbElementKind> wbScrolledWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_SCROLLED_WINDOW, "Containers", 20, "wxScrolledWindow")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxScrolledWindow."))
            .ReadsXRC("wxScrolledWindow", &ReadXRCTags, wbXRC_FIT_TO_CONTENT)
            .Description(wxTRANSLATE("A window that implements scrolling behaviour.")),
    };
}

// The function is static because the catalogue entry holds its address and calls it with the
// element to fill. The common window tags are read first, then the scroll settings.
void wbScrolledWindowProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // Scroll steps are pixels: a rate in dialog units is converted, as the
    // loader converts it. Without a rate the loader's window does not
    // scroll, whatever rate a new window of the design starts with.
    wxSize rate = importer.Units().GetPixelPair(node, wxT("scrollrate"));
    // A pair of -1 means that no rate was given. It becomes 0 by 0, which overwrites the starting
    // rate of 1 by 1 when stored below.
    if (rate == wxSize(-1, -1))
        rate = wxSize(0, 0);
    element->SetPropertyLong(wxT("PPU X"), rate.x);
    element->SetPropertyLong(wxT("PPU Y"), rate.y);
    // The loader passes over the scroll units; they are the design's own.
    if (importer.FindParamNode(node, wxT("unitsx")))
        element->SetPropertyLong(wxT("Units X"), importer.GetLong(node, wxT("unitsx")));
    // A missing tag leaves the element's present count alone, which is zero for an element that
    // still has its starting properties.
    if (importer.FindParamNode(node, wxT("unitsy")))
        element->SetPropertyLong(wxT("Units Y"), importer.GetLong(node, wxT("unitsy")));
}
