/*
 * Implements the toolbar element: its properties, its live window on the design surface or in a
 * preview, its C++ code and its XRC tags. The live bar is filled from the element's children, and
 * a change among the children clears the bar and fills it again in child order. A click on the
 * design bar goes back from the tool's identifier to the child element and selects it. A bar whose
 * parent is a frame, and which AUI does not manage, also occupies the frame's toolbar slot, which
 * has to be released before the window goes.
 */
#include "elements/menus/toolbarproxy.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/insertionrules.h"
#include "elements/menus/toolbarsettings.h"
#include "elements/window/designpanels.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbToolBarProxy, wbControlProxy);
wxIMPLEMENT_CLASS(wbToolBar, wxBestToolBar);

namespace
{
// The check of the integrity checker that reports a toolbar without tools.
const int kEmptyToolBarCheck = 14;

// A red question mark, 16 by 15 pixels.
const char* const kDefaultToolXpm[] = {
    "16 15 2 1",
    "  c None",
    ". c #FF0000",
    "                ",
    "                ",
    "     .....      ",
    "    .......     ",
    "   ....  ....   ",
    "   ....  ....   ",
    "       .....    ",
    "      .....     ",
    "     .....      ",
    "     ....       ",
    "                ",
    "     ....       ",
    "     ....       ",
    "                ",
    "                ",
};

// Shared by all design toolbars and only counted upwards, so a tool that is refilled does not get
// back an identifier handed out earlier. The first one handed out is 10001, because the counter is
// raised before it is returned.
int g_designToolId = 10000;
}  // namespace

wxBitmap wbDefaultToolBitmap()
{
    return wxBitmap(kDefaultToolXpm);
}

namespace
{
// The picture's rows as quoted C strings, each line begun by the indent.
wxString DefaultToolPictureRows(const wxString& indent)
{
    wxString text;
    const size_t rows = sizeof(kDefaultToolXpm) / sizeof(kDefaultToolXpm[0]);
    // The picture has 18 strings: three of header and 15 rows of pixels. Strings 0 to 16 end in a
    // comma and string 17 ends in the closing brace and semicolon, so callers write only the head
    // of the declaration. No string holds a quote or a backslash, so none needs escaping.
    for (size_t i = 0; i < rows; ++i)
        text += indent + wxT("\"") + wxString(kDefaultToolXpm[i]) + (i + 1 < rows ? wxT("\",\n") : wxT("\"};\n"));
    return text;
}
}  // namespace

// Gives the picture in the form of an XPM file, with the leading XPM mark and no indent.
wxString wbDefaultToolPictureText()
{
    return wxT("/* XPM */\nstatic const char * blanktool_xpm[] = {\n") + DefaultToolPictureRows(wxEmptyString);
}

// Gives the same picture as a declaration inside a generated function, hence the tabs. The name is
// written as it comes and must be a valid C++ identifier.
wxString wbDefaultToolPictureCode(const wxString& name)
{
    return wxT("\tstatic const char* const ") + name + wxT("[] = {\n") + DefaultToolPictureRows(wxT("\t\t"));
}

int wbNextDesignToolId()
{
    return ++g_designToolId;
}

// Falls back to the toolbar when there is no tool or the tool has no document to show, so a click
// still selects something.
void wbSelectClickedTool(wbProxy* toolbar, wbProxy* tool)
{
    wbShowElementDocument(tool && tool->GetDocument() ? tool : toolbar);
}

// --- the design-surface toolbar ------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbToolBar, wxBestToolBar)
    EVT_MENU(wxID_ANY, wbToolBar::OnToolClicked)
wxEND_EVENT_TABLE()

wbToolBar::wbToolBar(wbToolBarProxy* element, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                     const wxSize& size, long style)
    : wxBestToolBar(parent, id, pos, size, style), m_element(element)
{
}

void wbToolBar::OnToolClicked(wxCommandEvent& event)
{
    // FindToolProxy answers null for an identifier that belongs to no child, and then the toolbar
    // itself is selected. The event is not skipped, so the click goes no further.
    if (m_element)
        wbSelectClickedTool(m_element, m_element->FindToolProxy(event.GetId()));
}

// --- the element ----------------------------------------------------------------------------

wbToolBarProxy::wbToolBarProxy()
{
    m_name = wxT("wxToolBar");
}

void wbToolBarProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxTB_FLAT"), wxTB_FLAT, true, wxT(""), "Gives the toolbar a flat look (Windows and GTK+ only)."},
        {wxT("wxTB_DOCKABLE"), wxTB_DOCKABLE, false, wxT(""), "Makes the toolbar floatable and dockable (GTK only)."},
        {wxT("wxTB_HORIZONTAL"), wxTB_HORIZONTAL, true, wxT("orientation"), "Specifies horizontal layout (default)."},
        {wxT("wxTB_VERTICAL"), wxTB_VERTICAL, false, wxT("orientation"), "Specifies vertical layout."},
        {wxT("wxTB_TEXT"), wxTB_TEXT, false, wxT(""),
         "Shows the text in the toolbar buttons; by default only icons are shown."},
        {wxT("wxTB_NOICONS"), wxTB_NOICONS, false, wxT(""),
         "Specifies no icons in the toolbar buttons; by default they are shown."},
        {wxT("wxTB_NODIVIDER"), wxTB_NODIVIDER, false, wxT(""),
         "Specifies no divider (border) above the toolbar (Windows only)."},
        {wxT("wxTB_NOALIGN"), wxTB_NOALIGN, false, wxT(""),
         "Specifies no alignment with the parent window (Windows only)."},
        {wxT("wxTB_HORZ_LAYOUT"), wxTB_HORZ_LAYOUT, false, wxT(""),
         "Show the text and the icons alongside, not vertically stacked (Windows and GTK+ 2 only). This style must "
         "be used with wxTB_TEXT.",
         wxT("2.5.0")},
    };
    DefineToolBarProperties(parent, wxT("wxToolBar"), 0, wxString(), flags);
}

// Holds the properties that do not depend on the kind of toolbar. The class name, margin, note and
// style list come from the caller, so another toolbar element can reuse it with its own values.
void wbToolBarProxy::DefineToolBarProperties(wbProxy* parent, const wxChar* toolbarClass, long margin,
                                             const wxString& note, const std::vector<wbStyleFlag>& flags)
{
    AddIdentifierProperties(wxT("ID_TOOLBAR"), -1, toolbarClass, wxEmptyString, 0xfff);
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    wbDefineToolBarSettings(this, toolbarClass, margin, note);
    AddStyleProperties(this, flags, 0x1F650000, 0);
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
}

// Tells whether the bar takes the frame's toolbar slot. Creation of the live window, the generated
// SetToolBar call and the "dontattachtoframe" tag all depend on this answer and have to agree, so
// a new condition belongs here and not at one of those places.
bool wbToolBarProxy::IsFrameBar()
{
    return m_parent && m_parent->HasTrait(wbTRAIT_FRAME) && !IsAuiManaged();
}

// Null when the parent is not a frame, and also when its window is not an emulator, as in a
// preview. Callers have to test the result.
wbFrameEmulator* wbToolBarProxy::GetFrameEmulator()
{
    if (!m_parent || !m_parent->HasTrait(wbTRAIT_FRAME))
        return nullptr;
    return wxDynamicCast(GetParentWindow(false), wbFrameEmulator);
}

// True only if the live windows were really rebuilt. A change made by code, or to a bar not shown
// in the tree, answers false and leaves the windows alone.
bool wbToolBarProxy::RecreateForSetting(wbProperty* property, bool interactive)
{
    if (!property || !wbIsToolBarSetting(property->GetName()))
        return false;
    if (!interactive || !IsShownInTree())
        return false;
    // Rebuilds from the context element and not just this bar.
    GetContextProxy()->RecreateLiveWindows();
    return true;
}

wbPropertyChange wbToolBarProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base has the first say. Only a property it passes on is tried as a toolbar
    // setting, so a property that it handles does not also cause a rebuild here.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return RecreateForSetting(property, interactive) ? wbCHANGE_APPLIED : wbCHANGE_NOT_HANDLED;
}

// --- the live toolbar -------------------------------------------------------------------------

bool wbToolBarProxy::CreateLiveWindow(bool designHandlers)
{
    // A second call keeps the existing window, so calling this again does not make a duplicate.
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    wbFrameEmulator* emulator = GetFrameEmulator();
    auto* preview = wxDynamicCast(parent, wbPreviewFrame);
    bool frameBar = false;
    // A frame bar on the design surface becomes a child of the emulator itself, while in a preview
    // the parent already is the frame. If neither is found, frameBar stays false and the bar is
    // made like any other control.
    if (IsFrameBar())
    {
        if (emulator)
        {
            parent = emulator;
            frameBar = true;
        }
        else if (preview)
            frameBar = true;
    }
    // The style is asked for the target wxWidgets version, because a flag such as wxTB_HORZ_LAYOUT
    // carries a version of its own.
    const long style = GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    const wxSize size = GetSizeValue(true);
    const wxPoint position = GetPositionValue(true);
    wxToolBar* toolbar = nullptr;
    // Only the design bar is a wbToolBar, whose clicks select elements. Otherwise a stock
    // wxToolBar is made, so clicks do not reach wbSelectClickedTool.
    if (designHandlers)
        toolbar = new wbToolBar(this, parent, wxID_ANY, position, size, style);
    else
        toolbar = new wxToolBar(parent, wxID_ANY, position, size, style, wxT("toolbar"));
    // Has to be set before RefillLiveToolBar, which fills whatever m_liveWindow points to.
    m_liveWindow = toolbar;
    const wbToolBarSettings settings = wbToolBarSettings::Of(this);
    // Packing, separation, bitmap size and margins go in before the refill, since its Realize call
    // lays out the tools with them.
    toolbar->SetToolPacking(int(settings.packing));
    toolbar->SetToolSeparation(int(settings.separation));
    toolbar->SetToolBitmapSize(wxSize(int(settings.bitmapWidth), int(settings.bitmapHeight)));
    toolbar->SetMargins(int(settings.marginWidth), int(settings.marginHeight));
    ApplyHiddenEnabled(designHandlers, toolbar);
    if (frameBar)
    {
        if (emulator && designHandlers)
            emulator->SetToolBar(toolbar);
        if (preview)
            preview->SetToolBar(toolbar);
    }
    // The tools are added before the emulator lays out its children, as the space the bar takes
    // depends on its tools.
    RefillLiveToolBar(true, designHandlers);
    if (frameBar && emulator)
        emulator->LayoutChildren();
    PlaceLiveWindow();
    if (!designHandlers)
        PushDesignHandler(false);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

void wbToolBarProxy::DetachFromFrame()
{
    // Tests the frame trait and not IsFrameBar, so a bar that AUI manages by now is still released
    // if it sits in a slot.
    if (!m_liveWindow || !m_parent || !m_parent->HasTrait(wbTRAIT_FRAME))
        return;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return;
    // Only the slot that holds this toolbar: another bar may have taken it.
    if (auto* emulator = wxDynamicCast(GetParentWindow(false), wbFrameEmulator))
        if (emulator->GetToolBar() == m_liveWindow)
            emulator->SetToolBar(nullptr);
    if (auto* preview = wxDynamicCast(parent, wbPreviewFrame))
        if (preview->GetToolBar() == m_liveWindow)
            preview->SetToolBar(nullptr);
}

bool wbToolBarProxy::DestroyLiveWindow()
{
    // Has to come before the base call: the slots are compared with m_liveWindow, and a frame must
    // not keep a pointer to a destroyed bar.
    DetachFromFrame();
    return wbControlProxy::DestroyLiveWindow();
}

void wbToolBarProxy::RefillTools(wxWindow* toolbar, bool recreate, bool designHandlers)
{
    // Accepts a plain or an AUI toolbar, which share no toolbar base class with these calls. A
    // null or other window fails both casts and nothing happens.
    auto* plain = wxDynamicCast(toolbar, wxToolBar);
    auto* aui = wxDynamicCast(toolbar, wxAuiToolBar);
    if (!plain && !aui)
        return;
    // The controls on the toolbar leave with their tools, each through its
    // own element: a plain toolbar destroys a control with its tool, an AUI
    // toolbar leaves it to the element.
    for (wbProxy* child : m_children)
        if (child->IsWindowElement() && child->GetLiveWindow())
            child->DestroyLiveWindows();
    if (plain)
        plain->ClearTools();
    else
        aui->ClearTools();
    for (wbProxy* child : m_children)
    {
        // Stands before the test below, so children that are hidden in the tree are cleared as
        // well.
        child->ClearLiveWindows();
        if (!child->IsWindowElement() || !child->IsShownInTree())
            continue;
        // A control needs its window before it can be put on the bar, so creation comes before
        // AddToLiveToolBar.
        if (recreate)
            child->CreateLiveWindows(designHandlers);
        // The cast relies on the IsWindowElement test above.
        static_cast<wbWindowProxy*>(child)->AddToLiveToolBar(toolbar);
    }
    // wxWidgets needs Realize after tools have been added; without it the new tools may not be
    // shown or laid out.
    if (plain)
        plain->Realize();
    else
        aui->Realize();
}

void wbToolBarProxy::RefillLiveToolBar(bool recreate, bool designHandlers)
{
    RefillTools(m_liveWindow, recreate, designHandlers);
}

// Rebuilds the whole bar instead of inserting one tool, so the live order follows m_children. With
// no live window the refill does nothing. The pane size is updated last, when the new tools are in
// place.
bool wbToolBarProxy::OnChildAdded(wbProxy*)
{
    RefillLiveToolBar(true, true);
    UpdateAuiPaneBestSize();
    return true;
}

void wbToolBarProxy::OnChildRemoved(wbProxy*, bool)
{
    RefillLiveToolBar(true, true);
    UpdateAuiPaneBestSize();
}

bool wbToolBarProxy::OnChildRecreated(wbProxy*)
{
    RefillLiveToolBar(true, true);
    return true;
}

// True means that the toolbar has destroyed the child's window along with its tool. False means
// the window, if there is one, is still the element's to destroy.
bool wbToolBarProxy::RemoveLiveChild(wbProxy* child)
{
    // A bar that is being deleted takes its child windows with it, so its tools are not touched
    // any more.
    if (!child || !child->IsWindowElement() || !child->GetLiveWindow() || !m_liveWindow ||
        m_liveWindow->IsBeingDeleted())
        return false;
    // wxWidgets files a control under the control's own window identifier, so that identifier also
    // finds its tool. It is read first, because DeleteTool may destroy the window.
    const int id = child->GetLiveWindow()->GetId();
    // The plain toolbar destroys the control with its tool; the AUI toolbar
    // only forgets it, and the element destroys its window itself.
    if (auto* plain = wxDynamicCast(m_liveWindow, wxToolBar))
        return plain->DeleteTool(id);
    if (auto* aui = wxDynamicCast(m_liveWindow, wxAuiToolBar))
        aui->DeleteTool(id);
    return false;
}

wbProxy* wbToolBarProxy::FindToolProxy(int toolId)
{
    // A tool that has not been added yet reports -1. Without the last test, a search for -1 would
    // return the first such tool, although it is on no live bar. Children without the tool trait,
    // such as controls, are passed over.
    for (wbProxy* child : m_children)
        if (child->HasTrait(wbTRAIT_TOOL) && wbGetLiveToolId(child) == toolId && toolId != -1)
            return child;
    return nullptr;
}

// Moves the live bar between the frame's toolbar slot and the client window that holds AUI panes.
// Each move happens only if the bar still has the expected parent, so repeating a call does not
// move it twice; the pane itself is added or removed in either case.
bool wbToolBarProxy::AttachLiveAuiPane(bool attach)
{
    wbFrameEmulator* emulator = wxDynamicCast(GetParentWindow(false), wbFrameEmulator);
    wxWindow* client = emulator ? emulator->GetClientWindow() : nullptr;
    // Also false when there is no live window, which keeps the GetParent call below from a null
    // pointer.
    const bool isBar = wxDynamicCast(m_liveWindow, wxToolBar) || wxDynamicCast(m_liveWindow, wxAuiToolBar);
    if (attach)
    {
        if (emulator && client && isBar && m_liveWindow->GetParent() == emulator)
        {
            // The slot is emptied before the bar leaves the emulator, so the emulator does not go
            // on treating it as its toolbar.
            if (emulator->GetToolBar() == m_liveWindow)
                emulator->SetToolBar(nullptr);
            m_liveWindow->Reparent(client);
        }
        AddLiveAuiPane();
    }
    else
    {
        if (emulator && client && wxDynamicCast(m_liveWindow, wxBestToolBar) && m_liveWindow->GetParent() == client)
        {
            emulator->SetToolBar(m_liveWindow);
            m_liveWindow->Reparent(emulator);
        }
        RemoveLiveAuiPane();
    }
    return true;
}

// --- code -----------------------------------------------------------------------------------------

wxString wbToolBarProxy::GenerateToolsCode(int flags, const wxString& variable)
{
    const wbToolBarSettings settings = wbToolBarSettings::Of(this);
    wxString code;
    // Values of 5 for separation, 1 for packing and 0 for both margins produce no line. With a
    // separation of 8, a packing of 1 and no margins, only SetToolSeparation(8) is written. One
    // margin other than 0 is enough to write both.
    if (settings.separation != 5)
        code += wxString::Format(wxT("\t%s->SetToolSeparation(%ld);\n"), variable, settings.separation);
    if (settings.packing != 1)
        code += wxString::Format(wxT("\t%s->SetToolPacking(%ld);\n"), variable, settings.packing);
    if (settings.marginWidth != 0 || settings.marginHeight != 0)
        code += wxString::Format(wxT("\t%s->SetMargins(%ld, %ld);\n"), variable, settings.marginWidth,
                                 settings.marginHeight);
    code += settings.BitmapSizeCode(variable);
    code += wbGenerateToolCode(this, flags);
    // Realize closes the block, as the tools written above it take effect only then.
    code += wxT("\t") + variable + wxT("->Realize();\n");
    return code;
}

wxString wbToolBarProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString style = GenerateStyleCode(this);
    const wxString id = wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags);
    const wxString className = GetPropertyString(wbPROP_CLASS);
    const bool ownClass = HasOwnClass();
    const bool frameBar = IsFrameBar();
    wxString code;
    // A frame bar of the stock class is written by a helper of its own. A bar with its own class
    // uses the ordinary creation statement with parent, identifier, position, size and style, even
    // in a frame.
    if (frameBar && !ownClass)
        code += wbFrameToolBarCreation(this, variable, className, style, id);
    else
        code += GenerateCreationStatement(variable, className,
                                          parent + wxT(", ") + id + wxT(", ") + wbGeneratePositionCode(this, parent) +
                                              wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") + style,
                                          nullptr, true);
    // The bar takes the extra styles its resource gives it, as every window.
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode();
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    // For a bar with its own class, neither settings nor tools are written at this point.
    if (!ownClass)
        code += GenerateToolsCode(flags, variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    // Comes after the tools and Realize, so that the frame is handed a bar that is already filled.
    if (frameBar)
        code += wxT("\t") + parent + wxT("->SetToolBar(") + variable + wxT(");\n");
    return code;
}

// Declares the creation variable as another name for this, so the lines from GenerateToolsCode,
// which call through a variable, also work inside the bar's own class.
wxString wbToolBarProxy::GenerateXRCLoadingCode(int flags)
{
    const wxString variable = GetCreationVariableName();
    return wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + variable + wxT(" = this;\n") +
           GenerateToolsCode(flags, variable);
}

void wbToolBarProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbToolBarProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbControlProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    // An empty bar is reported only while this check is switched on. The findings of the base
    // class have been added before.
    if (m_children.empty() && services.IsIntegrityCheckEnabled(kEmptyToolBarCheck))
        services.AddIntegrityFindingMessage(findings, kEmptyToolBarCheck, this, nullptr,
                                            _("You need to specify children of a toolbar."));
}

int wbToolBarProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbToolBarSettings settings = wbToolBarSettings::Of(this);
    settings.WriteXRCTags(exporter, level, 0);
    // The XRC loader of wxWidgets attaches a toolbar to its parent frame unless this tag is set,
    // so a bar outside the slot has to say so.
    if (!IsFrameBar())
        exporter.WriteIntTag(wxT("dontattachtoframe"), 1, level);
    return 0;
}

// Only a "space" item yields code, a single AddStretchableSpace call on the bar; any other item
// class gives an empty string.
wxString wbToolBarProxy::GenerateLoaderItemCode(wbProxy*, const wxString& itemClass, int)
{
    return itemClass == wxT("space") ? wxT("\t") + GetCreationVariableName() + wxT("->AddStretchableSpace();\n")
                                     : wxString();
}

void wbToolBarProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    // Adds the header only if the base class or an earlier element has not listed it yet.
    AddUniqueString(includes, wxT("wx/toolbar.h"));
}

wxString wbToolBarProxy::GetDescription()
{
    wxString text = wxT("This wxToolBar");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // Escaping comes last, so it also covers the identifier and size text appended above.
    EscapeMarkup(text, true);
    return text;
}

std::vector<wbElementKind> wbToolBarProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TOOL_BAR, "Toolbar", 10, "wxToolBar")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 10)
            .Insertion(wbToolBarInsertion())
            .ReadsXRC("wxToolBar", &ReadXRCTags)
            .Description(wxTRANSLATE("A horizontal or vertical toolbar control. This can be used anywhere a normal control is used, or as part of a frame.")),
    };
}

void wbToolBarProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Without a style the loader makes a horizontal bar without a border.
    importer.ReadControlBase(element, node);
    // A tag missing from the resource sets nothing, so the element keeps the value it already has.
    // The same holds for packing, margins and bitmap size below.
    if (importer.FindParamNode(node, wxT("separation")))
        element->SetPropertyLong(wxT("Tool separation"), importer.GetLong(node, wxT("separation")));
    if (importer.FindParamNode(node, wxT("packing")))
        element->SetPropertyLong(wxT("Tool packing"), importer.GetLong(node, wxT("packing")));
    // Margins and picture sizes are pixels: margins in dialog units are
    // converted, as the loader converts them; a picture size is counted.
    if (importer.FindParamNode(node, wxT("margins")))
    {
        // One tag fills two properties: margins of "4,2" give a width of 4 and a height of 2.
        const wxSize margins = importer.Units().GetPixelPair(node, wxT("margins"));
        element->SetPropertyLong(wxT("Margin width"), margins.x);
        element->SetPropertyLong(wxT("Margin height"), margins.y);
    }
    if (importer.FindParamNode(node, wxT("bitmapsize")))
    {
        const wxSize size = importer.Units().GetPlainPair(node, wxT("bitmapsize"));
        element->SetPropertyLong(wxT("Bitmap width"), size.x);
        element->SetPropertyLong(wxT("Bitmap height"), size.y);
    }
}
