/*
 * Shows an AUI tool bar on the design surface and writes its code and resource. The properties are
 * read through wbToolBarSettings, which feeds the live window, the generated C++ and the XRC tags
 * alike. CreateLiveWindow makes the window, applies the settings, then fills in the tools; a click
 * on a tool comes back through OnToolClicked and FindToolProxy to the child element. Reading a
 * resource sets properties, except for values left as kept tags, which GenerateKeptSettingsCode
 * turns into calls.
 */
#include "elements/menus/auitoolbarproxy.h"

#include <wx/aui/framemanager.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <utility>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/keptxrccode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"
#include "elements/controls/controlhelpers.h"
#include "elements/insertionrules.h"
#include "elements/menus/auitoolproxies.h"
#include "elements/menus/toolbarsettings.h"
#include "elements/window/frameemulator.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAuiToolBarProxy, wbToolBarProxy);
wxIMPLEMENT_CLASS(wbAuiToolBar, wxAuiToolBar);

namespace
{
// The margins of an AUI toolbar that its code does not set.
const long kDefaultMargin = 5;

// Incremented before use, so the first number given out is 10001. One counter serves the whole
// program, so two bars do not get the same number from it.
int g_designAuiToolId = 10000;
}  // namespace

int wbNextDesignAuiToolId()
{
    return ++g_designAuiToolId;
}

// --- the design-surface toolbar ------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbAuiToolBar, wxAuiToolBar)
    EVT_MENU(wxID_ANY, wbAuiToolBar::OnToolClicked)
wxEND_EVENT_TABLE()

wbAuiToolBar::wbAuiToolBar(wbAuiToolBarProxy* element, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxAuiToolBar(parent, id, pos, size, style), m_element(element)
{
}

wxSize wbAuiToolBar::DoGetBestSize() const
{
    // The current size stands as the best size, so a layout keeps the size the design gives rather
    // than one measured from the tools. A size of (-1, -1) becomes 20 by 20.
    const wxSize size = GetSize();
    return size == wxDefaultSize ? wxSize(20, 20) : size;
}

void wbAuiToolBar::OnToolClicked(wxCommandEvent& event)
{
    // The event is not skipped, so the click is not passed on to the parent windows. FindToolProxy
    // maps the live tool's id to a child element, or to null if none has it.
    if (m_element)
        wbSelectClickedTool(m_element, m_element->FindToolProxy(event.GetId()));
}

// --- the element ----------------------------------------------------------------------------

wbAuiToolBarProxy::wbAuiToolBarProxy()
{
    m_name = wxT("wxAuiToolBar");
}

void wbAuiToolBarProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxAUI_TB_HORZ_LAYOUT"), wxAUI_TB_HORZ_LAYOUT, false, wxT("orientation"),
         "Specifies horizontal text layout, where text is shown to the right of the icon."},
        {wxT("wxAUI_TB_VERTICAL"), wxAUI_TB_VERTICAL, false, wxT("orientation"), "Specifies vertical layout."},
        {wxT("wxAUI_TB_TEXT"), wxAUI_TB_TEXT, false, wxT(""),
         "Shows the text in the toolbar buttons; by default only icons are shown."},
        {wxT("wxAUI_TB_NO_TOOLTIPS"), wxAUI_TB_NO_TOOLTIPS, false, wxT(""), "Specifies no tooltips."},
        {wxT("wxAUI_TB_NO_AUTORESIZE"), wxAUI_TB_NO_AUTORESIZE, false, wxT(""), "Specifies no automatic resize."},
        {wxT("wxAUI_TB_GRIPPER"), wxAUI_TB_GRIPPER, false, wxT(""), "Shows a gripper."},
        {wxT("wxAUI_TB_OVERFLOW"), wxAUI_TB_OVERFLOW, false, wxT(""), "Shows an overflow control."},
    };
    // GenerateAuiToolsCode takes the same kDefaultMargin as unchanged and writes no call for it,
    // so the property default and the generated code must go on sharing the constant.
    DefineToolBarProperties(parent, wxT("wxAuiToolBar"), kDefaultMargin,
                            _("Note that due to a bug in wxAuiToolBar, this is only available in wxWidgets 2.8.11 "
                              "and above."),
                            flags);
}

// --- the live toolbar -------------------------------------------------------------------------

bool wbAuiToolBarProxy::CreateLiveWindow(bool designHandlers)
{
    // An existing window is kept as it is and counts as success; a missing parent window is the
    // failure case.
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    // A bar that is the direct child of a frame and no AUI pane takes the frame's emulator as its
    // parent, if the live parent is one; otherwise the parent found above stays.
    const bool managed = IsAuiManaged();
    if (!managed && m_parent && m_parent->HasTrait(wbTRAIT_FRAME))
        if (auto* emulator = wxDynamicCast(GetParentWindow(false), wbFrameEmulator))
            parent = emulator;
    long style = GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    // A pane with a gripper shows one on its toolbar; the stored style is
    // the user's and stays as it is.
    if (managed && HasProperty(wxT("AUI gripper")) && GetPropertyBool(wxT("AUI gripper")))
        style |= wxAUI_TB_GRIPPER;
    const wxSize size = GetSizeValue(true);
    const wxPoint position = GetPositionValue(true);
    wxAuiToolBar* toolbar = nullptr;
    if (designHandlers)
        toolbar = new wbAuiToolBar(this, parent, wxID_ANY, position, size, style);
    else
        toolbar = new wxAuiToolBar(parent, wxID_ANY, position, size, style);
    // SetInitialSize also makes the size the window's minimum, so a sizer will not shrink the bar
    // below it.
    toolbar->SetInitialSize(toolbar->GetSize());
    // Stored before the calls below because RefillLiveToolBar and PlaceLiveWindow are not handed
    // the window.
    m_liveWindow = toolbar;
    // These settings go in before the tools, so that the tools are laid out with them. In
    // SetMargins the element's pair is left and right, and -1 leaves the top and bottom margins as
    // they are.
    const wbToolBarSettings settings = wbToolBarSettings::Of(this);
    toolbar->SetToolPacking(int(settings.packing));
    toolbar->SetToolSeparation(int(settings.separation));
    toolbar->SetToolBitmapSize(wxSize(int(settings.bitmapWidth), int(settings.bitmapHeight)));
    toolbar->SetMargins(int(settings.marginWidth), int(settings.marginHeight), -1, -1);
    ApplyHiddenEnabled(designHandlers, toolbar);
    RefillLiveToolBar(true, designHandlers);
    PlaceLiveWindow();
    if (!designHandlers)
        PushDesignHandler(false);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

// Copies the live bar's size into its pane, found by the AUI name. An unknown name gives the
// manager's null pane, which IsOk rejects. The manager's Update is not called here, so the layout
// changes only when that next runs.
void wbAuiToolBarProxy::UpdateAuiPaneBestSize()
{
    wxAuiManager* manager = GetParentAuiManager();
    if (!manager || !IsAuiManaged() || !m_liveWindow)
        return;
    wxAuiPaneInfo& pane = manager->GetPane(GetPropertyString(wxT("AUI name")));
    if (pane.IsOk())
        pane.BestSize(m_liveWindow->GetSize());
}

bool wbAuiToolBarProxy::AttachLiveAuiPane(bool attach)
{
    if (attach)
        AddLiveAuiPane();
    else
        RemoveLiveAuiPane();
    return true;
}

// Looks at direct children only and skips those that are no wbAuiToolBarButtonProxy. The id -1
// finds nothing, even if a child holds it as its live id.
wbProxy* wbAuiToolBarProxy::FindToolProxy(int toolId)
{
    if (toolId == -1)
        return nullptr;
    for (wbProxy* child : m_children)
    {
        auto* tool = dynamic_cast<wbAuiToolBarButtonProxy*>(child);
        if (tool && tool->GetLiveToolId() == toolId)
            return child;
    }
    return nullptr;
}

// --- code -----------------------------------------------------------------------------------------

wxString wbAuiToolBarProxy::GenerateAuiToolsCode(int flags, const wxString& variable)
{
    // The order of the generated text matters: the element's settings, then the kept tags, which
    // win because they run later, then the tools, and Realize last, since it lays out the tools
    // added so far.
    const wbToolBarSettings settings = wbToolBarSettings::Of(this);
    wxString code;
    // Older AUI toolbars lack the call.
    if (settings.separation != 5)
        code += wxString::Format(wxT("#if wxCHECK_VERSION(2,8,11)\n\t%s->SetToolSeparation(%ld);\n#endif\n"),
                                 variable, settings.separation);
    if (settings.packing != 1)
        code += wxString::Format(wxT("\t%s->SetToolPacking(%ld);\n"), variable, settings.packing);
    if (settings.marginWidth != kDefaultMargin || settings.marginHeight != kDefaultMargin)
        code += wxString::Format(wxT("\t%s->SetMargins(%ld, %ld, -1, -1);\n"), variable, settings.marginWidth,
                                 settings.marginHeight);
    code += settings.BitmapSizeCode(variable);
    // Take a resource with a separation of 5: the property stays at 5, so the test above writes
    // nothing, and the kept tag adds SetToolSeparation(5); without it the bar would have the
    // toolkit's 7.
    code += GenerateKeptSettingsCode(variable);
    code += wbGenerateToolCode(this, flags);
    // The loader realises a bar with tools only: an empty one keeps no
    // minimum size of its own.
    if (!m_children.empty())
        code += wxT("\t") + variable + wxT("->Realize();\n");
    return code;
}

// The statement that makes the bar comes first, as the later ones use its variable. Placement
// comes last and only with wbGEN_PLACEMENT; without that flag the code makes and fills the bar but
// does not add it to a sizer.
wxString wbAuiToolBarProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString id = wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags);
    // A frame takes only a plain toolbar as its tool bar: an AUI toolbar
    // under a frame is made and placed as any other window.
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS),
                                              parent + wxT(", ") + id + wxT(", ") +
                                                  wbGeneratePositionCode(this, parent) + wxT(", ") +
                                                  wbGenerateSizeCode(this, parent) + wxT(", ") +
                                                  GenerateStyleCode(this),
                                              nullptr, true);
    // The bar takes the extra styles its resource gives it, as every window.
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode();
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    code += GenerateAuiToolsCode(flags, variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

wxString wbAuiToolBarProxy::GenerateXRCLoadingCode(int flags)
{
    // The resource carries the toolbar's settings as the toolkit's loader
    // reads them; the code sets them as the C++ creation does.
    const wxString variable = GetCreationVariableName();
    // GenerateAuiToolsCode writes calls on a named variable, but here the bar is the object whose
    // code runs. A pointer of that name set to this lets the same text serve both cases.
    return wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + variable + wxT(" = this;\n") +
           GenerateAuiToolsCode(flags, variable);
}

// Writes the calls in file order; for a tag given twice both are written and the later one takes
// effect. A packing or separation that is not a number, or margins that give no size code, add
// nothing.
wxString wbAuiToolBarProxy::GenerateKeptSettingsCode(const wxString& variable)
{
    wxString code;
    const auto document = wbParseKeptXRCTags(this, wbPROP_KEPT_XRC_TAGS);
    for (const wxXmlNode* tag = document ? document->GetRoot()->GetChildren() : nullptr; tag; tag = tag->GetNext())
    {
        long number = 0;
        if (tag->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (tag->GetName() == wxT("packing") && wbKeptXRCNumber(tag, number))
            code += wxString::Format(wxT("\t%s->SetToolPacking(%ld);\n"), variable, number);
        else if (tag->GetName() == wxT("separation") && wbKeptXRCNumber(tag, number))
            code += wxString::Format(wxT("\t%s->SetToolSeparation(%ld);\n"), variable, number);
        // Horizontal and vertical margins, in dialog units of the parent
        // where the file says so.
        else if (tag->GetName() == wxT("margins"))
        {
            // SetMargins with a size sets left and right from its width and top and bottom from
            // its height, unlike the four-number call in GenerateAuiToolsCode.
            const wxString size = wbKeptXRCSizeCode(tag, GetParentWindowCode());
            if (!size.empty())
                code += wxT("\t") + variable + wxT("->SetMargins(") + size + wxT(");\n");
        }
    }
    return code;
}

void wbAuiToolBarProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // The element's margins are its left and right ones, the file's the
    // horizontal and vertical ones: they stay a kept tag, written back as
    // they came and set by the code as the loader sets them. So do a
    // packing and a separation at the element's own defaults, which its
    // code and resource leave to the toolkit's (2 and 7).
    for (const auto& setting : {std::make_pair(wxT("packing"), wxT("Tool packing")),
                                std::make_pair(wxT("separation"), wxT("Tool separation"))})
    {
        // With the property still at 5, a file's separation of 5 is passed over and stays a kept
        // tag, while 8 sets Tool separation to 8. The comparison needs the default still in place,
        // so it comes before SetPropertyLong. An absent tag changes nothing.
        long value = 0;
        const wxXmlNode* given = wbXRCReadingContext::FindUnaskedParamNode(node, setting.first);
        if (given && wbParseXRCLong(wbXRCReadingContext::GetNodeContent(given), value) &&
            value == element->GetPropertyLong(setting.second))
            continue;
        if (importer.FindParamNode(node, setting.first))
            element->SetPropertyLong(setting.second, importer.GetLong(node, setting.first));
    }
    // Picture sizes are pixels: never converted.
    if (importer.FindParamNode(node, wxT("bitmapsize")))
    {
        const wxSize size = importer.Units().GetPlainPair(node, wxT("bitmapsize"));
        element->SetPropertyLong(wxT("Bitmap width"), size.x);
        element->SetPropertyLong(wxT("Bitmap height"), size.y);
    }
}

void wbAuiToolBarProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    wbAddAuiToolBarEvents(infos, {
        {wxEVT_AUITOOLBAR_OVERFLOW_CLICK, wxT("wxEVT_COMMAND_AUITOOLBAR_OVERFLOW_CLICK"),
         wxT("EVT_AUITOOLBAR_OVERFLOW_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%OverflowClick"),
         "This handler is called when the user clicks on the overflow button."},
        {wxEVT_AUITOOLBAR_RIGHT_CLICK, wxT("wxEVT_COMMAND_AUITOOLBAR_RIGHT_CLICK"),
         wxT("EVT_AUITOOLBAR_RIGHT_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%RightClick"),
         "This handler is called when the user right-clicks on the background of the toolbar."},
        {wxEVT_AUITOOLBAR_BEGIN_DRAG, wxT("wxEVT_COMMAND_AUITOOLBAR_BEGIN_DRAG"),
         wxT("EVT_AUITOOLBAR_BEGIN_DRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginDrag"),
         "This handler is called when the user begins to drag the toolbar."},
    });
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

int wbAuiToolBarProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbToolBarSettings::Of(this).WriteXRCTags(exporter, level, kDefaultMargin);
    return 0;
}

// Calls wbControlProxy directly and so steps over wbToolBarProxy, the immediate base class.
void wbAuiToolBarProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbControlProxy::GetHeaderIncludes(includes);
}

wxString wbAuiToolBarProxy::GetDescription()
{
    // Escaping runs last, over the finished text, so that an ampersand in an id name, for example,
    // is not read as markup.
    wxString text = wxT("This wxAuiToolBar");
    AppendIdAndSizeDescription(this, text, wxT("."));
    EscapeMarkup(text, true);
    return text;
}

std::vector<wbElementKind> wbAuiToolBarProxy::GetCatalogueKinds()
{
    // ReadXRCTags is tied to the resource class name here, so it is what reads an imported
    // wxAuiToolBar. The insertion rule lets the command run anywhere but offers it only when there
    // is an anchor.
    return {
        wbElementKind(wbKIND_AUI_TOOL_BAR, "Toolbar", 20, "wxAuiToolBar")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 20)
            .Insertion(wbAuiToolBarInsertion())
            .ReadsXRC("wxAuiToolBar", &ReadXRCTags)
            .Description(wxTRANSLATE("A horizontal or vertical AUI toolbar control. This can be used anywhere a normal control is used, and is particularly suited to AUI layouts.")),
    };
}
