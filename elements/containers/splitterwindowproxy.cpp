/*
 * Lets the user design a wxSplitterWindow and produces its live window, C++ code and XRC. The
 * first two children are the panes, and changes among the children lead to one routine that splits
 * the live window afresh from the child list. Generated code follows the same pattern: make the
 * panes, then initialize with one or split with two. Orientation, sash position, minimum pane size
 * and gravity are stored as properties and translated separately for each output, so a change to
 * their rules has to be made in all of them.
 */
#include "elements/containers/splitterwindowproxy.h"

#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/splitter.h>

#include "base/files/textfile.h"
#include "base/text/codetext.h"
#include "base/text/identifiers.h"
#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSplitterWindowProxy, wbPanelProxy);

namespace
{
// Anything but "Horizontal" splits side by side on the design surface, and
// the generated code and the resource follow the same rule, so that what the
// user sees is what the program shows, however it builds the window.
bool IsHorizontal(const wxString& orientation)
{
    // The comparison is exact, so an empty value or another spelling counts as vertical.
    return orientation == wxT("Horizontal");
}
}  // namespace

wbSplitterWindowProxy::wbSplitterWindowProxy()
{
    m_name = wxT("wxSplitterWindow");
}

void wbSplitterWindowProxy::DefineProperties(wbProxy* parent)
{
    // Dialog units are measured against the parent; a splitter without one measures against
    // itself.
    wbProxy* start = parent ? parent : this;
    // Flags that share a group name, such as splitter-sash, are alternatives to one another. Both
    // border names carry the toolkit's single bit 0x200, so they differ by name and not in the
    // numeric style.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxSP_3DBORDER"), 0x200, true, wxT("splitter-border"), "Draws a 3D effect border."},
        {wxT("wxSP_BORDER"), 0x200, false, wxT("splitter-border"), "Draws a thin black border."},
        {wxT("wxSP_3DSASH"), 0x100, true, wxT("splitter-sash"), "Draws a 3D effect sash."},
        {wxT("wxSP_NOSASH"), 0x10, false, wxT("splitter-sash"), "Omits sash drawing."},
        {wxT("wxSP_PERMIT_UNSPLIT"), 0x40, false, wxT(""),
         "Always allow the user to unsplit, even with the minimum pane size other than zero."},
        {wxT("wxSP_LIVE_UPDATE"), 0x80, false, wxT(""),
         "Don't draw XOR line but resize the child windows immediately."},
        {wxT("wxSP_NO_XP_THEME"), 0x400, false, wxT(""),
         "Don't try to emulate the Windows XP lack of borders. If this style is checked, borders will be drawn."},
    };
    // Borders, key and repaint styles and clipping; no scrolling or tab
    // traversal.
    DefineControlProperties(
        this, parent, {wxT("ID_SPLITTERWINDOW"), -1, wxT("wxSplitterWindow")},
        {{_("Specifies splitter orientation."), wxVariant(wxT("Vertical"), wbPROP_ORIENTATION), wxT("choice"),
          {wxT("Horizontal"), wxT("Vertical")}},
         {_("The initial sash position."),
          wxVariant(long(ConvertDialogUnitsX(50, false, start)), wbPROP_SASH_POSITION)},
         {_("The minimum pane size. The default is zero."), wxVariant(0L, wxT("Minimum pane size"))},
         {_("Gravity controls position of sash while resizing wxSplitterWindow. Gravity tells wxSplitterWindow how "
            "much will left/top window grow while resizing. It should be a value between 0.0 and 1.0."),
          wxVariant(0.0, wxT("Gravity"))}},
        {wbCommonGroup::Appearance, wbCommonGroup::DataClass}, flags, 0x1F650000, 1);
    AddEventSourcesProperty();
    // Width and height are given here in pixels and stored in the design's own units, as the sash
    // position above is.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(100, false, start));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(100, false, start));
    SetPropertyBool(wxT("wxNO_BORDER"), true);
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

// The index counts all children, not just windows. If child 0 is not a window, pane 0 is null and
// child 1 remains pane 1; it does not move up.
wbProxy* wbSplitterWindowProxy::GetPane(int index) const
{
    wbProxy* child = GetChild(size_t(index));
    return child && child->IsWindowElement() ? child : nullptr;
}

bool wbSplitterWindowProxy::IsOnDesignSurface() const
{
    // Before a window exists, the splitter counts as being designed.
    if (!m_liveWindow)
        return true;
    // GetEventHandler returns the window itself unless another handler has been pushed on top of
    // it.
    wxEvtHandler* top = m_liveWindow->GetEventHandler();
    // A splitter in a test window carries the prototyping handler; anywhere
    // else it is being designed.
    return top == m_liveWindow || !wbGetModelServices().IsPrototypeEventHandler(top);
}

bool wbSplitterWindowProxy::OnChildAdded(wbProxy*)
{
    // Which child was added is of no interest here or in the two notifications below:
    // UpdateLiveSplit works out both panes again from the child list.
    UpdateLiveSplit(IsOnDesignSurface());
    return true;
}

void wbSplitterWindowProxy::OnChildRemoved(wbProxy*, bool)
{
    UpdateLiveSplit(IsOnDesignSurface());
}

bool wbSplitterWindowProxy::RemoveLiveChild(wbProxy* child)
{
    // The toolkit's splitter keeps pointers to its panes: let go of a pane
    // before its window is destroyed, so that nothing lays out a dead window.
    auto* splitter = wxDynamicCast(m_liveWindow, wxSplitterWindow);
    wxWindow* window = child ? child->GetLiveWindow() : nullptr;
    if (splitter && window)
    {
        // Initialize makes its argument the sole pane and forgets the other. With panes A and B,
        // removing B leaves A, and removing A leaves B. When A is the sole pane, GetWindow2 is
        // null and the splitter ends up empty.
        if (splitter->GetWindow2() == window)
            splitter->Initialize(splitter->GetWindow1());
        else if (splitter->GetWindow1() == window)
            splitter->Initialize(splitter->GetWindow2());
    }
    // The answer is the same whether or not a pane was let go.
    return false;
}

bool wbSplitterWindowProxy::OnChildRecreated(wbProxy*)
{
    UpdateLiveSplit(IsOnDesignSurface());
    return true;
}

wxWindow* wbSplitterWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* splitter = new wxSplitterWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style,
                                          wxT("splitter"));
    // An empty splitter shows as a face area on the design surface.
    splitter->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE));
    // This background style makes the window paint itself with the colour set above.
    splitter->SetBackgroundStyle(wxBG_STYLE_COLOUR);
    return splitter;
}

void wbSplitterWindowProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    // The panes are the splitter's own business: they are made and split in
    // before the properties, not made as a panel makes its children.
    UpdateLiveSplit(designHandlers);
    ApplyAllProperties(false);
}

// Brings the live splitter in line with the child list. No first pane leaves it empty, a first
// pane alone fills it, and two panes are split at the stored position. The panes' windows are made
// here when needed, so the caller has to say whether they are for design or for a test window.
void wbSplitterWindowProxy::UpdateLiveSplit(bool designHandlers)
{
    auto* splitter = wxDynamicCast(m_liveWindow, wxSplitterWindow);
    if (!splitter)
        return;
    // The toolkit takes the position in pixels, while a design in dialog units stores it in those.
    const int sashPosition = ConvertDialogUnitsX(int(GetPropertyLong(wbPROP_SASH_POSITION)), true);
    wxString orientation = GetPropertyString(wbPROP_ORIENTATION);
    if (orientation.empty())
        orientation = wxT("Vertical");
    wxWindow* windows[2] = {nullptr, nullptr};
    for (int i = 0; i < 2; ++i)
    {
        if (wbProxy* pane = GetPane(i))
        {
            // A pane needs its window before the split, because the splitter is handed window
            // pointers and not elements.
            pane->CreateLiveWindows(designHandlers);
            windows[i] = pane->GetLiveWindow();
        }
    }
    // The first pane decides: without it the splitter is emptied even if a second pane has a
    // window.
    if (!windows[0])
    {
        splitter->Initialize(nullptr);
        return;
    }
    if (!windows[1])
    {
        splitter->Initialize(windows[0]);
    }
    else
    {
        // The toolkit refuses to split a splitter that is split already.
        if (splitter->IsSplit())
            splitter->Initialize(windows[0]);
        // A positive position is the size of the left or top pane, a negative one is counted from
        // the right or bottom edge, and 0 splits in the middle. In a splitter 300 pixels wide, 100
        // gives the left pane 100 pixels and -100 gives the right pane 100.
        if (IsHorizontal(orientation))
            splitter->SplitHorizontally(windows[0], windows[1], sashPosition);
        else
            splitter->SplitVertically(windows[0], windows[1], sashPosition);
    }
    // A size event with the unchanged size makes the splitter place its panes now rather than at
    // the next real resize. It goes through the event handler, so a pushed handler sees it as
    // well.
    wxSizeEvent event(splitter->GetSize(), splitter->GetId());
    event.SetEventObject(splitter);
    splitter->GetEventHandler()->ProcessEvent(event);
    // The first window cannot be null here because that case returned above, but the second still
    // can. Layout comes after the size event so that the sizers work with the panes' new sizes.
    if (windows[0]->GetSizer())
        windows[0]->Layout();
    if (windows[1] && windows[1]->GetSizer())
        windows[1]->Layout();
}

wbPropertyChange wbSplitterWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    // A refused value is back already; the refusal goes to the caller.
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    auto* splitter = wxDynamicCast(m_liveWindow, wxSplitterWindow);
    const wxString name = property->GetName();
    if (name == wbPROP_SASH_POSITION)
    {
        // The final true asks for an immediate redraw. Without a live window the change is still
        // accepted, as it is for the other properties here.
        if (splitter)
            splitter->SetSashPosition(ConvertDialogUnitsX(int(property->GetValueAsLong()), true), true);
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Minimum pane size"))
    {
        // The length is converted to pixels like the sash position.
        if (splitter)
            splitter->SetMinimumPaneSize(ConvertDialogUnitsX(int(property->GetValueAsLong()), true));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_ORIENTATION)
    {
        // A splitter cannot be turned in place here, so an interactive change rebuilds the live
        // windows. While windows are being made no rebuild is needed: ApplyNewLiveWindowProperties
        // splits with the stored orientation before it applies the properties.
        if (interactive && IsShownInTree())
            GetContextProxy()->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Gravity"))
    {
        // Both ends of the range are accepted, so 0 resets the gravity of a live splitter. A value
        // such as 1.5 stays in the property but does not reach the window, where the toolkit would
        // assert.
        if (splitter && property->GetValueAsDouble() >= 0.0 && property->GetValueAsDouble() <= 1.0)
            splitter->SetSashGravity(property->GetValueAsDouble());
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

// Appends the panes and the statement that places them. The sash position arrives as finished code
// text because the caller knows which window to measure dialog units on. Without a first pane
// nothing is written, matching the empty splitter in UpdateLiveSplit.
void wbSplitterWindowProxy::GeneratePaneCode(wxString& code, const wxString& variable,
                                             const wxString& sashPosition, int flags)
{
    wbProxy* first = GetPane(0);
    if (!first)
        return;
    EnsureTrailingBlankLine(code);
    // Each pane's whole tree is written before the split statement, which names the panes'
    // variables and so needs them to be declared and assigned.
    code += first->GenerateCreationCodeTree(flags);
    wbProxy* second = GetPane(1);
    if (!second)
    {
        // One pane gives, for variables named splitter and left, splitter->Initialize(left).
        code += wxT("\t") + variable + wxT("->Initialize(") + first->GetVariableName() + wxT(");\n");
        return;
    }
    code += second->GenerateCreationCodeTree(flags);
    const bool horizontal = IsHorizontal(GetPropertyString(wbPROP_ORIENTATION));
    // Two panes at position 50 give splitter->SplitVertically(left, right, 50), with
    // SplitHorizontally in its place for a horizontal design.
    code += wxT("\t") + variable + (horizontal ? wxT("->SplitHorizontally(") : wxT("->SplitVertically(")) +
            first->GetVariableName() + wxT(", ") + second->GetVariableName() + wxT(", ") + sashPosition + wxT(");\n");
}

wxString wbSplitterWindowProxy::GenerateCreationCode(int flags)
{
    const bool dialogUnits = UsesDialogUnitSpacing();
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // The arguments keep the order of the toolkit's constructor: parent, identifier, position,
    // size, style.
    const wxString arguments = parent + wxT(", ") + ContainerIdCode(this, flags) + wxT(", ") +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
                               GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments);
    // A splitter with its own class makes its panes and settings in its own body, from
    // GenerateXRCLoadingCode. Writing them here as well would create the panes twice.
    if (!HasOwnClass())
    {
        const long minimum = GetPropertyLong(wxT("Minimum pane size"));
        // A stored -1 leaves the call out, whereas the starting value 0 is written as
        // SetMinimumPaneSize(0).
        if (minimum != -1)
            code += wxT("\t") + variable + wxT("->SetMinimumPaneSize(") +
                    DialogUnitLengthX(parent, minimum, dialogUnits) + wxT(");\n");
        // The toolkit takes a gravity within 0 and 1 alone (and asserts on
        // another, which leaves the splitter's own 0).
        const double gravity = GetPropertyDouble(wxT("Gravity"));
        // Zero is left out because it is the toolkit's own starting gravity. A value of 0.5 is
        // written, and 1.5 is not.
        if (gravity > 0.0 && gravity <= 1.0)
            code += wxT("\t") + variable + wxT("->SetSashGravity(") + DoubleToString(gravity) + wxT(");\n");
        code += GenerateWindowSettingsCode(variable);
        GeneratePaneCode(code, variable,
                         DialogUnitLengthX(parent, GetPropertyLong(wbPROP_SASH_POSITION), dialogUnits), flags);
    }
    // Adding to the parent's sizer concerns the splitter as a whole, so it is written with or
    // without a class of its own.
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

wxString wbSplitterWindowProxy::GenerateXRCLoadingCode(int flags)
{
    // The resource supplies the panes, the sash and the gravity, so the code for that case has no
    // statements for them.
    if (flags & wbGEN_XRC)
    {
        wxString code = GenerateHelpTextCode(false, true);
        // A splitter that is the root of its design loads itself from the resource and logs an
        // error in the running program if that fails. One that has a parent gets just the help
        // text here.
        if (!m_parent)
            code += wxT("\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), ") +
                    CppWideLiteral(wbXRCObjectName(this)) +
                    wxT(", wxT(\"wxSplitterWindow\")))\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in "
                        "OnInit()?\"));\n");
        return code;
    }
    // From here on the statements stand inside the splitter's own class, with this in place of a
    // variable. The same limits apply to minimum size and gravity as in GenerateCreationCode, and
    // the two have to be kept in step.
    wxString code = wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    code += GenerateHiddenEnabledCode(wxT("this"));
    // Lengths in dialog units are measured on the parent, as the parent's
    // code measures them for a splitter of the toolkit's class.
    const bool dialogUnits = UsesDialogUnitSpacing();
    const long minimum = GetPropertyLong(wxT("Minimum pane size"));
    // The parent is reached through GetParent() because the parent's variable is not in scope
    // inside the class.
    if (minimum != -1)
        code += wxT("\tSetMinimumPaneSize(") + DialogUnitLengthX(wxT("GetParent()"), minimum, dialogUnits) + wxT(");\n");
    const double gravity = GetPropertyDouble(wxT("Gravity"));
    if (gravity > 0.0 && gravity <= 1.0)
        code += wxT("\tSetSashGravity(") + DoubleToString(gravity) + wxT(");\n");
    // A single pane is made the splitter's only pane here as well, as on the
    // design surface and in the parent's code.
    GeneratePaneCode(code, wxT("this"),
                     DialogUnitLengthX(wxT("GetParent()"), GetPropertyLong(wbPROP_SASH_POSITION), dialogUnits), flags);
    return code;
}

void wbSplitterWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The macros of these four events take an identifier as well as a function, and the suggested
    // handler names contain the identifier name, so that two splitters in one window can have
    // separate handlers.
    infos.AddHandlerInfo(wxEVT_SPLITTER_SASH_POS_CHANGED, wxT("wxEVT_COMMAND_SPLITTER_SASH_POS_CHANGED"),
                         wxT("EVT_SPLITTER_SASH_POS_CHANGED( %ID%, %FUNCTION% )"), wxT("wxSplitterEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashPosChanged"),
                         _("This handler is called when the splitter's sash position changes. May be used to modify "
                           "the sash position before it is set, or to prevent the change from taking place."),
                         0);
    infos.AddHandlerInfo(wxEVT_SPLITTER_SASH_POS_CHANGING, wxT("wxEVT_COMMAND_SPLITTER_SASH_POS_CHANGING"),
                         wxT("EVT_SPLITTER_SASH_POS_CHANGING( %ID%, %FUNCTION% )"), wxT("wxSplitterEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashPosChanging"),
                         _("This handler is called when the splitter's sash position is in the process of being "
                           "changed. You may prevent this change from happening by calling Veto or you may also "
                           "modify the position of the tracking bar to properly reflect the position that would be "
                           "set if the drag were to be completed at this point."),
                         0);
    infos.AddHandlerInfo(wxEVT_SPLITTER_DOUBLECLICKED, wxT("wxEVT_COMMAND_SPLITTER_DOUBLECLICKED"),
                         wxT("EVT_SPLITTER_DCLICK( %ID%, %FUNCTION% )"), wxT("wxSplitterEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashDClick"),
                         _("This handler is called when the splitter's sash is double-clicked. The default behaviour "
                           "is to unsplit the window when this happens (unless the minimum pane size has been set to "
                           "a value greater than zero). This won't happen if you veto this event."),
                         0);
    infos.AddHandlerInfo(wxEVT_SPLITTER_UNSPLIT, wxT("wxEVT_COMMAND_SPLITTER_UNSPLIT"),
                         wxT("EVT_SPLITTER_UNSPLIT( %ID%, %FUNCTION% )"), wxT("wxSplitterEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%SashUnsplit"),
                         _("This handler is called when the splitter was unsplit. This event cannot be vetoed."), 0);
    // The panel's events are added after the splitter's own.
    wbPanelProxy::DefineEventHandlers(infos);
}

void wbSplitterWindowProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    // The panel's checks run first and do not depend on whether the child count check below is
    // enabled.
    wbPanelProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    if (!services.IsIntegrityCheckEnabled(BadChildCountCheck))
        return;
    // All children are counted, whether or not GetPane would accept them as panes. None or three
    // give a finding; one or two give none.
    if (m_children.empty())
        services.AddIntegrityFindingMessage(findings, BadChildCountCheck, this, nullptr,
                                            _("There should be at least one child in a wxSplitterWindow."));
    else if (m_children.size() > 2)
        services.AddIntegrityFindingMessage(findings, BadChildCountCheck, this, nullptr,
                                            _("There should not be more than two children in a wxSplitterWindow."));
}

void wbSplitterWindowProxy::LayoutLiveWindow()
{
    // UpdateSize carries out sizing that the splitter would otherwise put off until idle time,
    // such as a sash position set before the window had its final size.
    if (auto* splitter = wxDynamicCast(m_liveWindow, wxSplitterWindow))
        splitter->UpdateSize();
}

void wbSplitterWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbPanelProxy::GetHeaderIncludes(includes);
}

wxString wbSplitterWindowProxy::GetDescription()
{
    return DescribeContainerSize(this, wxT("This wxSplitterWindow"));
}

int wbSplitterWindowProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const bool horizontal = IsHorizontal(GetPropertyString(wbPROP_ORIENTATION));
    // An orientation is always written, since the reader takes a missing one as horizontal while a
    // new design starts as vertical.
    exporter.WriteStringTag(wxT("orientation"), horizontal ? wxT("horizontal") : wxT("vertical"), level);
    const bool dialogUnits = UsesDialogUnitSpacing();
    // Position and minimum size are written even when they are 0, unlike the gravity below, whose
    // absence means 0 to the loader too.
    exporter.WriteLengthTag(wxT("sashpos"), GetPropertyLong(wbPROP_SASH_POSITION), dialogUnits, level);
    exporter.WriteLengthTag(wxT("minsize"), GetPropertyLong(wxT("Minimum pane size")), dialogUnits, level);
    const double gravity = ReadXRCDouble(this, wxT("Gravity"));
    // The loader reads the number with a decimal point whatever the locale.
    if (gravity != 0.0)
        exporter.WriteStringTag(wxT("gravity"), FormatXRCNumber(gravity, 2), level);
    return 0;
}

std::vector<wbElementKind> wbSplitterWindowProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_SPLITTER_WINDOW, "Containers", 30, "wxSplitterWindow")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxSplitterWindow."))
            .ReadsXRC("wxSplitterWindow", &ReadXRCTags)
            .Description(wxTRANSLATE("A window that can contain one or two windows, with a sash for resizing the windows.")),
    };
}

// Orientation and sash position are set whether or not their tags exist, because the starting
// values of a new splitter differ from the loader's. Minimum size and gravity start at 0 and are
// touched only when their tags are present.
void wbSplitterWindowProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    // Without an orientation the loader splits the window horizontally,
    // whatever a new splitter of the design starts with.
    element->SetPropertyString(wbPROP_ORIENTATION, importer.GetParamValue(node, wxT("orientation")) == wxT("vertical")
                                                       ? wxT("Vertical")
                                                       : wxT("Horizontal"));
    // Without a position the loader splits the window in the middle, as a
    // position of none does, not at the position a new splitter gets.
    element->SetPropertyLong(wbPROP_SASH_POSITION, importer.FindParamNode(node, wxT("sashpos"))
                                                       ? importer.Units().GetLength(node, wxT("sashpos"))
                                                       : 0);
    // A tag that is present goes through the unit conversion, so a length in dialog units is not
    // stored as a bare number.
    if (importer.FindParamNode(node, wxT("minsize")))
        element->SetPropertyLong(wxT("Minimum pane size"), importer.Units().GetLength(node, wxT("minsize")));
    // The number is stored as read; its range is tested where it is used, on the live window and
    // in the generated code.
    if (importer.FindParamNode(node, wxT("gravity")))
        element->SetPropertyDouble(wxT("Gravity"), importer.GetFloat(node, wxT("gravity")));
}
