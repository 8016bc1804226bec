/*
 * Models a stand-alone scroll bar in the designer: its properties, the live control on the design
 * surface, the C++ that creates it and its XRC form. Four numbers carry the work: position, thumb
 * size, range and page size. DefineProperties creates them, and the live window, the generated
 * code and the XRC tags are built from them. The toolkit's constructor takes none of the four, so
 * the live window and the generated code both create the bar first and set the numbers in a second
 * call. ReadXRCTags and WriteXRCTags share their tag names and have to change together.
 */
#include "elements/controls/scrollbarproxy.h"

#include <wx/intl.h>
#include <wx/scrolbar.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/rangecontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

// The base named here must be the real one, since wxDynamicCast relies on this class information.
// Objects made by class name go through the default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(wbScrollBarProxy, wbControlProxy);

namespace
{
// ReadXRCTags spells both names out as literals, so a renamed constant needs the same change
// there, or an imported size would miss its property.
const wxChar* const kThumbSize = wxT("Thumb size");
const wxChar* const kPageSize = wxT("Page size");
}  // namespace

wbScrollBarProxy::wbScrollBarProxy()
{
    m_name = wxT("wxScrollBar");
}

void wbScrollBarProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxSB_HORIZONTAL"), wxSB_HORIZONTAL, true, wxT("slider-orientation"), "Creates a horizontal scrollbar."},
        {wxT("wxSB_VERTICAL"), wxSB_VERTICAL, false, wxT("slider-orientation"), "Creates a vertical scrollbar."},
    };
    // A new element starts at position 0 with range 100, thumb size 1 and page size 1. The
    // defaults are stored as long, which is why they are read with GetPropertyLong and cast to int
    // for the toolkit.
    DefineControlProperties(
        this, parent, {wxT("ID_SCROLLBAR"), -1, wxT("wxScrollBar")},
        {{_("The scrollbar initial value."), wxVariant(0L, wbPROP_INITIAL_VALUE)},
         {_("The range is the total number of units associated with the view represented by the scrollbar. For a "
            "table with 15 columns, the range would be 15."),
          wxVariant(100L, wbPROP_RANGE)},
         {_("The thumb size is the number of units that are currently visible. For the table example, the window "
            "might be sized so that only 5 columns are currently visible, in which case the application would set "
            "the thumb size to 5. When the thumb size becomes the same as or greater than the range, the scrollbar "
            "will be automatically hidden on most platforms."),
          wxVariant(1L, kThumbSize)},
         {_("The page size is the number of units that the scrollbar should scroll by, when 'paging' through the "
            "data. This value is normally the same as the thumb size length, because it is natural to assume that "
            "the visible window size defines a page."),
          wxVariant(1L, kPageSize)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, kRangeControlStyleMask);
}

void wbScrollBarProxy::SetScrollbarOf(wxWindow* window)
{
    // A null window or one of another class fails the cast and nothing happens, so callers need no
    // check of their own. The toolkit wants position, thumb size, range, page size, which is not
    // the order the properties are defined in: the defaults give SetScrollbar(0, 1, 100, 1, true),
    // where the last argument asks for a repaint.
    if (auto* bar = wxDynamicCast(window, wxScrollBar))
        bar->SetScrollbar(int(GetPropertyLong(wbPROP_INITIAL_VALUE)), int(GetPropertyLong(kThumbSize)),
                          int(GetPropertyLong(wbPROP_RANGE)), int(GetPropertyLong(kPageSize)), true);
}

wxWindow* wbScrollBarProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* bar = new wxScrollBar(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style,
                                wxDefaultValidator, wxT("scrollBar"));
    // Without this call a new bar would not show the four numbers until one of them was edited.
    SetScrollbarOf(bar);
    return bar;
}

wbPropertyChange wbScrollBarProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees the change first, and only wbCHANGE_GOES_ON leaves anything to do here;
    // its other answers are passed back as they are.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    // One changed number sends all four again, because SetScrollbar takes them together: a new
    // element whose range becomes 50 gets SetScrollbar(0, 1, 50, 1, true). The change counts as
    // applied even when there is no live window.
    for (const wxChar* number : {wbPROP_RANGE, wbPROP_INITIAL_VALUE, kThumbSize, kPageSize})
        if (name == number)
        {
            // The changed property holds its new value already.
            SetScrollbarOf(m_liveWindow);
            return wbCHANGE_APPLIED;
        }
    return wbCHANGE_NOT_HANDLED;
}

wbPropertyChange wbScrollBarProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The slider hands its size changes to the same helper, so a change there reaches both
    // controls.
    return ApplyOrientedSizeChange(this, property, previous, interactive);
}

wxString wbScrollBarProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    // Has to follow the creation statement, because it calls through the variable made there. With
    // the defaults and a variable named bar the line reads bar->SetScrollbar(0, 1, 100, 1);
    code += wxString::Format(wxT("\t%s->SetScrollbar(%ld, %ld, %ld, %ld);\n"), variable,
                             GetPropertyLong(wbPROP_INITIAL_VALUE), GetPropertyLong(kThumbSize),
                             GetPropertyLong(wbPROP_RANGE), GetPropertyLong(kPageSize));
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbScrollBarProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // A single command event for a changed position, separate from the scroll events added after
    // it. The body calls Skip, so a handler left as generated lets the event go on to others.
    infos.AddHandlerInfo(wxEVT_SCROLLBAR, wxT("wxEVT_COMMAND_SCROLLBAR_UPDATED"),
                         wxT("EVT_SCROLLBAR( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Updated"), _("This handler is called when the user changes the scrollbar value."),
                         0);
    AddScrollEventHandlers(infos, _("This handler is called when the user scrolls the scrollbar."));
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbScrollBarProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    // Generated code names wxScrollBar and needs its declaration. The toolkit spells this header
    // with a single l.
    AddHeaderInclude(includes, wxT("wx/scrolbar.h"));
}

wxString wbScrollBarProxy::GetDescription()
{
    wxString text = DescribeOrientedControl(this, wxT("wxScrollBar")) +
                    wxString::Format(wxT(" The range is 0 to %ld."), GetPropertyLong(wbPROP_RANGE));
    // Works on the finished text: a sentence appended after this call would stay unescaped.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbScrollBarProxy::GetCustomConstructorTemplate()
{
    // The part after the colon forwards the parameters to the base class, so a parameter added to
    // one list belongs in the other too.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = "
            "wxDefaultSize, long style = wxSB_HORIZONTAL, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, pos, size, style, validator)"));
}

int wbScrollBarProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Int(wxT("value"), wbPROP_INITIAL_VALUE);
    tags.Int(wxT("range"), wbPROP_RANGE);
    tags.Int(wxT("thumbsize"), kThumbSize);
    tags.Int(wxT("pagesize"), kPageSize);
    return 0;
}

std::vector<wbElementKind> wbScrollBarProxy::GetCatalogueKinds()
{
    // ReadsXRC ties the XRC class name to the static reader below, which then fills the element
    // from the object's tags.
    return {
        wbElementKind(wbKIND_SCROLL_BAR, "Range", 10, "wxScrollBar")
            .MenuPlace(wbELEMENT_SUBMENU_RANGE, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxScrollBar."))
            .ReadsXRC("wxScrollBar", &ReadXRCTags)
            .Description(wxTRANSLATE("A vertical or horizontal scrollbar, for when you need more control than the built-in window scrollbars provide.")),
    };
}

void wbScrollBarProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The common control tags come first, then the four numbers. A missing tag leaves its property
    // as it stands: an object that gives only a range of 50 keeps position 0, thumb size 1 and
    // page size 1 of a newly defined element. Without the FindParamNode tests, missing tags would
    // overwrite these with whatever GetLong returns for them.
    importer.ReadControlBase(element, node);
    if (importer.FindParamNode(node, wxT("value")))
        element->SetPropertyLong(wbPROP_INITIAL_VALUE, importer.GetLong(node, wxT("value")));
    if (importer.FindParamNode(node, wxT("range")))
        element->SetPropertyLong(wxT("Range"), importer.GetLong(node, wxT("range")));
    if (importer.FindParamNode(node, wxT("thumbsize")))
        element->SetPropertyLong(wxT("Thumb size"), importer.GetLong(node, wxT("thumbsize")));
    if (importer.FindParamNode(node, wxT("pagesize")))
        element->SetPropertyLong(wxT("Page size"), importer.GetLong(node, wxT("pagesize")));
}
