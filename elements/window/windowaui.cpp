// AUI docking for window elements: the "AUI manager" flag of a managing
// window, the pane properties its window children carry, the live panes on
// the design surface and in test windows, and the pane code of the
// generated class.
#include "elements/window/windowproxy.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/intl.h>

#include "base/text/namecompare.h"
#include "base/ui/messages.h"
#include "codegen/elementcode.h"
#include "elements/containers/testrundialog.h"
#include "elements/window/designpanels.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
// The names are the keys the values are stored and looked up under, and the prefix has a job:
// ReadPropertyValue defines the pane set on "AUI", and OnPaneOrPagePropertyChanged takes a
// property for a pane value on "AUI " with the space. A new pane property has to start the same
// way.
const wxChar kAuiName[] = wxT("AUI name");
const wxChar kAuiManaged[] = wxT("AUI managed");
const wxChar kAuiCaption[] = wxT("AUI caption");
const wxChar kAuiToolbar[] = wxT("AUI toolbar");
const wxChar kAuiDirection[] = wxT("AUI direction");
const wxChar kAuiLayer[] = wxT("AUI layer");
const wxChar kAuiRow[] = wxT("AUI row");
const wxChar kAuiPosition[] = wxT("AUI position");
const wxChar kAuiCaptionVisible[] = wxT("AUI caption visible");
const wxChar kAuiLeftDockable[] = wxT("AUI left dockable");
const wxChar kAuiRightDockable[] = wxT("AUI right dockable");
const wxChar kAuiTopDockable[] = wxT("AUI top dockable");
const wxChar kAuiBottomDockable[] = wxT("AUI bottom dockable");
const wxChar kAuiCloseButton[] = wxT("AUI close button");
const wxChar kAuiDestroyOnClose[] = wxT("AUI destroy on close");
const wxChar kAuiResizable[] = wxT("AUI resizable");
const wxChar kAuiFloatable[] = wxT("AUI floatable");
const wxChar kAuiHidden[] = wxT("AUI hidden");
const wxChar kAuiMovable[] = wxT("AUI movable");
const wxChar kAuiPaneBorder[] = wxT("AUI pane border");
const wxChar kAuiMaximizeButton[] = wxT("AUI maximize button");
const wxChar kAuiMinimizeButton[] = wxT("AUI minimize button");
const wxChar kAuiPinButton[] = wxT("AUI pin button");
const wxChar kAuiGripper[] = wxT("AUI gripper");
const wxChar kAuiGripperTop[] = wxT("AUI gripper top");
// In the size and floating properties -1 stands for "not set", as wxDefaultCoord does in
// wxWidgets, while 0 is a real value. Row, layer and position use 0 as their default instead.
const wxChar kAuiMinWidth[] = wxT("AUI min width");
const wxChar kAuiMinHeight[] = wxT("AUI min height");
const wxChar kAuiMaxWidth[] = wxT("AUI max width");
const wxChar kAuiMaxHeight[] = wxT("AUI max height");
const wxChar kAuiBestWidth[] = wxT("AUI best width");
const wxChar kAuiBestHeight[] = wxT("AUI best height");
const wxChar kAuiFloatingX[] = wxT("AUI floating x");
const wxChar kAuiFloatingY[] = wxT("AUI floating y");
const wxChar kAuiFloatingWidth[] = wxT("AUI floating width");
const wxChar kAuiFloatingHeight[] = wxT("AUI floating height");

// One property of the pane set: its default is the bool, the long or the
// text, by kind.
struct PaneProperty
{
    enum Kind
    {
        Bool,
        Long,
        // Has no default field below: DefineAuiPaneProperties picks the text, the "Id name" for
        // kAuiName, "Left" for kAuiDirection and an empty string for the caption.
        Text
    };
    const wxChar* name;
    Kind kind;
    // Read only for the Bool kind; entries of the other kinds carry a filler here.
    bool on;
    // Read only for the Long kind.
    long number;
    // Kept untranslated, since the table is a constant filled once; DefineAuiPaneProperties looks
    // up the translation when it makes the property.
    const char* help;
};

// In the order the property editor shows them; "AUI name" takes the "Id
// name" when defined.
const PaneProperty kPaneProperties[] = {
    {kAuiManaged, PaneProperty::Bool, true, 0, "Check this to have the window managed by AUI."},
    {kAuiName, PaneProperty::Text, false, 0, "Type a unique name for this AUI child window."},
    {kAuiCaption, PaneProperty::Text, false, 0, "Type a caption for this AUI child window."},
    {kAuiToolbar, PaneProperty::Bool, false, 0,
     "Whether this window should take on the default properties for a toolbar."},
    {kAuiDirection, PaneProperty::Text, false, 0, "The docking direction for this AUI child window."},
    {kAuiLayer, PaneProperty::Long, false, 0, "The layer number for this AUI child window."},
    {kAuiRow, PaneProperty::Long, false, 0, "The row for this AUI child window."},
    {kAuiPosition, PaneProperty::Long, false, 0, "The position for this AUI child window."},
    {kAuiCaptionVisible, PaneProperty::Bool, false, 0, "Indicates that a pane caption should be visible."},
    {kAuiLeftDockable, PaneProperty::Bool, true, 0,
     "Indicates whether a pane can be docked on the left of the frame."},
    {kAuiRightDockable, PaneProperty::Bool, true, 0,
     "Indicates whether a pane can be docked on the right of the frame."},
    {kAuiTopDockable, PaneProperty::Bool, true, 0, "Indicates whether a pane can be docked at the top of the frame."},
    {kAuiBottomDockable, PaneProperty::Bool, true, 0,
     "Whether the AUI pane can be docked at the bottom of the managed window."},
    {kAuiCloseButton, PaneProperty::Bool, false, 0, "Indicates that a close button should be drawn for the pane."},
    {kAuiDestroyOnClose, PaneProperty::Bool, false, 0,
     "Indicates whether a pane should be detroyed when it is closed. Normally a pane is simply hidden when the "
     "close button is clicked. Setting this to true will cause the window to be destroyed when the user clicks "
     "the pane's close button."},
    {kAuiResizable, PaneProperty::Bool, true, 0, "Indicates whether the pane is resizable (it is fixed if false)."},
    {kAuiFloatable, PaneProperty::Bool, false, 0,
     "Specifies whether the user will be able to undock a pane and turn it into a floating window."},
    {kAuiHidden, PaneProperty::Bool, false, 0, "Indicates that a pane should be hidden."},
    {kAuiMovable, PaneProperty::Bool, true, 0, "Indicates whether a frame can be moved."},
    {kAuiPaneBorder, PaneProperty::Bool, true, 0, "Indicates that a border should be drawn for the pane."},
    {kAuiMaximizeButton, PaneProperty::Bool, false, 0,
     "Indicates that a maximize button should be drawn for the pane."},
    {kAuiPinButton, PaneProperty::Bool, false, 0, "Indicates that a pin button should be drawn for the pane."},
    {kAuiGripper, PaneProperty::Bool, false, 0, "Indicates that a gripper should be drawn for the pane."},
    {kAuiGripperTop, PaneProperty::Bool, false, 0,
     "Indicates that a gripper should be drawn at the top of the pane."},
    {kAuiMinWidth, PaneProperty::Long, false, -1, "The minimum allowed width for this AUI child window."},
    {kAuiMinHeight, PaneProperty::Long, false, -1, "The minimum allowed height for this AUI child window."},
    {kAuiMaxWidth, PaneProperty::Long, false, -1, "The maximum allowed width for this AUI child window."},
    {kAuiMaxHeight, PaneProperty::Long, false, -1, "The maximum allowed height for this AUI child window."},
    {kAuiBestWidth, PaneProperty::Long, false, -1, "The best width for this AUI child window."},
    {kAuiBestHeight, PaneProperty::Long, false, -1, "The best height for this AUI child window."},
    {kAuiFloatingX, PaneProperty::Long, false, -1, "Sets the x position of the floating pane."},
    {kAuiFloatingY, PaneProperty::Long, false, -1, "Sets the y position of the floating pane."},
    {kAuiFloatingWidth, PaneProperty::Long, false, -1, "Sets the width position of the floating pane."},
    {kAuiFloatingHeight, PaneProperty::Long, false, -1, "Sets the height position of the floating pane."},
};

// Each word does three jobs: it is the choice shown in the editor, the text ApplyAuiPaneProperties
// compares with, and the method name GenerateAuiPaneCode writes, so that "Top" becomes ".Top()". A
// word that is changed here has to be changed there and has to remain a wxAuiPaneInfo method.
const wxChar* const kDirections[] = {wxT("Left"), wxT("Right"), wxT("Top"), wxT("Bottom"), wxT("Centre")};

// The result goes into generated C++ source, so it has to be the C++ literal and must not be
// translated.
const wxChar* BoolWord(bool value) { return value ? wxT("true") : wxT("false"); }

// The manager a host window of the design surface, a preview frame or a
// test dialog keeps; made first when asked.
wxAuiManager* HostManager(wxWindow* window, bool create)
{
    if (!window)
        return nullptr;
    // The three kinds of host share no interface for the manager, so each is tried in turn. A
    // window of another kind has no manager, and the result is null even with create set: callers
    // have to test it.
    if (auto* helper = dynamic_cast<wbEditorPanelHelper*>(window))
    {
        // An existing manager is kept, as a second one would not know the panes already added to
        // the first.
        if (create && !helper->GetAuiManager())
            helper->CreateAuiManager();
        return helper->GetAuiManager();
    }
    if (auto* frame = wxDynamicCast(window, wbPreviewFrame))
    {
        if (create && !frame->GetAuiManager())
            frame->CreateAuiManager();
        return frame->GetAuiManager();
    }
    if (auto* dialog = wxDynamicCast(window, wbTestingDialog))
    {
        if (create && !dialog->GetAuiManager())
            dialog->CreateAuiManager();
        return dialog->GetAuiManager();
    }
    return nullptr;
}

// Mirrors the kinds HostManager knows, so a new kind of host has to be added to both. A null
// window fails the casts and gives false, as does a window of another kind.
bool DestroyHostManager(wxWindow* window)
{
    if (auto* helper = dynamic_cast<wbEditorPanelHelper*>(window))
        return helper->DestroyAuiManager();
    if (auto* frame = wxDynamicCast(window, wbPreviewFrame))
        return frame->DestroyAuiManager();
    if (auto* dialog = wxDynamicCast(window, wbTestingDialog))
        return dialog->DestroyAuiManager();
    return false;
}

// Writes one chained size call, or nothing when neither side is set. One set side is enough for a
// call: 200 and -1 for "MinSize" give ".MinSize(wxSize(200, -1))", where wxWidgets reads the -1 as
// its default.
wxString SizeCall(const wxChar* call, long width, long height)
{
    if (width == -1 && height == -1)
        return wxString();
    return wxString::Format(wxT(".%s(wxSize(%d, %d))"), call, int(width), int(height));
}
}  // namespace

void wbWindowProxy::DefineAuiManagerProperty()
{
    wbPropertyCategoryScope scope(wxT("AUI"));
    AddProperty(_("Check to make this window an AUI manager window."), wxVariant(false, wbPROP_AUI_MANAGER));
}

void wbWindowProxy::DefineAuiPaneProperties()
{
    // kAuiName stands for the whole set: where it exists the rest is taken to exist too. This
    // makes repeated calls harmless to values already read or edited, and it is the same test
    // IsAuiManaged makes.
    if (HasProperty(kAuiName))
        return;
    wbPropertyCategoryScope scope(wxT("AUI"));
    for (const PaneProperty& p : kPaneProperties)
    {
        wxVariant value;
        // The names are compared as wxString, by their text; comparing the bare pointers would
        // test addresses.
        if (p.kind == PaneProperty::Bool)
            value = wxVariant(p.on, p.name);
        else if (p.kind == PaneProperty::Long)
            value = wxVariant(p.number, p.name);
        else if (p.name == wxString(kAuiName))
            value = wxVariant(GetPropertyString(wbPROP_ID_NAME), p.name);
        else if (p.name == wxString(kAuiDirection))
            value = wxVariant(wxString(wxT("Left")), p.name);
        else
            value = wxVariant(wxString(), p.name);
        // Only the direction is edited as a choice; the other properties pass an empty editor
        // type.
        auto* property = new wbProperty(wxGetTranslation(p.help), value,
                                        p.name == wxString(kAuiDirection) ? wxT("choice") : wxT(""));
        GetProperties().AddProperty(property);
        if (p.name == wxString(kAuiDirection))
            for (const wxChar* direction : kDirections)
                property->AddChoice(direction);
    }
    // Tool bars start out as tool bar panes. This has to follow the loop, since the properties it
    // sets are made there.
    if (HasTrait(wbTRAIT_TOOL_BAR | wbTRAIT_AUI_TOOL_BAR))
    {
        SetPropertyBool(kAuiToolbar, true, false);
        SetAuiToolbarPaneDefaults(true);
    }
}

void wbWindowProxy::SetAuiToolbarPaneDefaults(bool toolbar)
{
    // The values match what wxAuiPaneInfo::ToolbarPane() itself sets up: a gripper, a fixed size,
    // no caption and layer 10. Keeping them in the properties matters because
    // ApplyAuiPaneProperties writes each of these over the pane after calling ToolbarPane().
    if (toolbar)
    {
        SetPropertyString(kAuiDirection, wxT("Top"), false);
        SetPropertyBool(kAuiGripper, true, false);
        SetPropertyBool(kAuiResizable, false, false);
        SetPropertyBool(kAuiCaptionVisible, false, false);
        SetPropertyLong(kAuiLayer, 10, false);
        SetPropertyBool(wxT("wxTB_NODIVIDER"), true, false);
        return;
    }
    // Back to the values of kPaneProperties for the gripper, resizing, the caption and the layer.
    // The direction is left alone, so a pane docked at "Top" stays there.
    SetPropertyBool(kAuiGripper, false, false);
    SetPropertyBool(kAuiResizable, true, false);
    SetPropertyBool(kAuiCaptionVisible, false, false);
    SetPropertyLong(kAuiLayer, 0, false);
}

void wbWindowProxy::UpdateAuiPaneBestSize()
{
    // Asks without creating: a best size is no reason to give the parent a manager.
    wxAuiManager* manager = GetParentAuiManager(false);
    if (!manager || !IsAuiManaged() || !m_liveWindow)
        return;
    // Has to be a reference, because a copy would leave the manager's pane unchanged. For an
    // unknown name wxAuiManager hands out one shared null pane, so IsOk() must be tested before
    // anything is written to it.
    wxAuiPaneInfo& pane = manager->GetPane(GetPropertyString(kAuiName));
    if (pane.IsOk())
        pane.BestSize(m_liveWindow->GetBestSize());
}

void wbWindowProxy::RemoveAuiPaneProperties()
{
    // Has to name every entry of kPaneProperties: one left out would stay on the element after
    // management is switched off. Removing kAuiName is what lets DefineAuiPaneProperties build the
    // set again later.
    static const wxChar* const names[] = {
        kAuiName, kAuiManaged, kAuiCaption, kAuiToolbar, kAuiDirection, kAuiMinWidth, kAuiMinHeight,
        kAuiMaxWidth, kAuiMaxHeight, kAuiBestWidth, kAuiBestHeight, kAuiLayer, kAuiRow, kAuiPosition,
        kAuiBottomDockable, kAuiCaptionVisible, kAuiCloseButton, kAuiDestroyOnClose, kAuiResizable,
        kAuiFloatable, kAuiFloatingX, kAuiFloatingY, kAuiFloatingWidth, kAuiFloatingHeight, kAuiGripper,
        kAuiGripperTop, kAuiHidden, kAuiLeftDockable, kAuiMaximizeButton, kAuiMinimizeButton, kAuiMovable,
        kAuiPaneBorder, kAuiPinButton, kAuiRightDockable, kAuiTopDockable};
    for (const wxChar* name : names)
        GetProperties().DeleteProperty(name);
}

bool wbWindowProxy::IsAuiManager()
{
    return GetPropertyBool(wbPROP_AUI_MANAGER);
}

bool wbWindowProxy::IsAuiManaged()
{
    // The first test keeps elements without pane properties out; the second is the user's own
    // choice for this one window, which may opt out although its parent has a manager.
    return HasProperty(kAuiName) && GetPropertyBool(kAuiManaged);
}

// True means that there is nothing more to do, and covers a pane that was there already and an
// element without a live client window. False means an empty name, a window that is not managed,
// or a parent that can hold no manager.
bool wbWindowProxy::AddLiveAuiPane()
{
    const wxString name = GetPropertyString(kAuiName);
    // The manager looks panes up by name, so one without a name could not be found again by
    // UpdateLiveAuiPane.
    if (name.empty() || !IsAuiManaged())
        return false;
    wxAuiManager* manager = GetParentAuiManager(true);
    if (!manager)
        return false;
    // A pane already there is left as it is, with none of the current values applied;
    // UpdateLiveAuiPane does that. To rebuild a pane, RemoveLiveAuiPane has to come first.
    if (manager->GetPane(name).IsOk())
        return true;
    wxAuiPaneInfo info;
    ApplyAuiPaneProperties(info);
    if (wxWindow* window = GetLiveClientWindow())
        manager->AddPane(window, info);
    return true;
}

// Does not ask IsAuiManaged: when the user clears "AUI managed" the property is already false by
// the time this runs, and the pane still has to go.
bool wbWindowProxy::RemoveLiveAuiPane()
{
    wxAuiManager* manager = GetParentAuiManager(false);
    wxWindow* window = GetLiveClientWindow();
    // Detaches by window and not by name, which still works after the name property has changed.
    // DetachPane only ends the management; the window itself lives on.
    if (manager && manager->GetManagedWindow() && window)
        manager->DetachPane(window);
    return true;
}

// Switches the window children over to panes or back. Turning it on gives each child its
// properties, then a name, then a live pane, in that order, since AddLiveAuiPane refuses a child
// without them. Turning it off takes the panes out while the manager still exists and destroys it
// last.
bool wbWindowProxy::EnableAuiManagement(bool on)
{
    for (wbProxy* child : m_children)
    {
        // Status bars and menu bars are placed by the frame itself, so they do not become panes.
        // The test for a window element also has to come before the static_cast below, which
        // checks nothing at run time.
        if (!child->IsWindowElement() || child->HasTrait(wbTRAIT_STATUS_BAR | wbTRAIT_MENU_BAR))
            continue;
        auto* window = static_cast<wbWindowProxy*>(child);
        if (on)
        {
            window->DefineAuiPaneProperties();
            // Replaces the name taken from the "Id name" with a numbered one that no child of this
            // window has yet.
            window->AssignAuiName(this);
            window->AttachLiveAuiPane(true);
        }
        else
        {
            window->AttachLiveAuiPane(false);
            window->RemoveAuiPaneProperties();
        }
    }
    if (on)
    {
        // The first attached child has already made the manager; this call makes one for a window
        // with no children to attach.
        InitLiveAuiManager();
        return true;
    }
    UninitLiveAuiManager();
    // The frame stand-in keeps its children where the manager put them:
    // it is built again without one.
    if (wxDynamicCast(m_liveWindow, wbFrameEmulator))
        RecreateLiveWindows();
    return true;
}

bool wbWindowProxy::AttachLiveAuiPane(bool attach)
{
    return attach ? AddLiveAuiPane() : RemoveLiveAuiPane();
}

bool wbWindowProxy::UpdateLiveAuiPane()
{
    // No manager is made here, and a missing manager or an unmanaged window counts as success, so
    // callers may use this after any edit.
    wxAuiManager* manager = GetParentAuiManager(false);
    if (!manager || !IsAuiManaged())
        return true;
    // The name must already be the one the pane was added under. A rename therefore goes through
    // RemoveLiveAuiPane and AddLiveAuiPane instead.
    wxAuiPaneInfo& pane = manager->GetPane(GetPropertyString(kAuiName));
    if (pane.IsOk())
        ApplyAuiPaneProperties(pane);
    return true;
}

// Fills a new pane for AddLiveAuiPane and refreshes an existing one for UpdateLiveAuiPane, so a
// value is best set both ways, on and off, and not only when it differs from the default.
bool wbWindowProxy::ApplyAuiPaneProperties(wxAuiPaneInfo& info)
{
    // Comes first because ToolbarPane() changes several options at once, among them the gripper,
    // resizing and the caption. The single calls below then have the last word.
    if (GetPropertyBool(kAuiToolbar))
        info.ToolbarPane();
    info.Name(GetPropertyString(kAuiName));
    info.Caption(GetPropertyString(kAuiCaption));

    // The words are those of kDirections. Any other text gives direction 0, which is
    // wxAUI_DOCK_NONE.
    const wxString direction = GetPropertyString(kAuiDirection);
    if (direction == wxT("Left"))
        info.Left();
    else if (direction == wxT("Right"))
        info.Right();
    else if (direction == wxT("Top"))
        info.Top();
    else if (direction == wxT("Bottom"))
        info.Bottom();
    else if (direction == wxT("Centre"))
        info.Centre();
    else
        info.Direction(0);

    // An explicit minimum wins, even with one side set. Without one, a window that fits its
    // content takes the minimum of its first child's live sizer, so that docking does not squeeze
    // it below its layout.
    const long minWidth = GetPropertyLong(kAuiMinWidth);
    const long minHeight = GetPropertyLong(kAuiMinHeight);
    if (minWidth != -1 || minHeight != -1)
        info.MinSize(int(minWidth), int(minHeight));
    else if (GetPropertyBool(wbPROP_FIT_TO_CONTENT) && HasSizer() && !m_children.empty() &&
             m_children.front()->GetLiveSizer())
        info.MinSize(m_children.front()->GetLiveSizer()->GetMinSize());
    info.MaxSize(int(GetPropertyLong(kAuiMaxWidth)), int(GetPropertyLong(kAuiMaxHeight)));
    const long bestWidth = GetPropertyLong(kAuiBestWidth);
    const long bestHeight = GetPropertyLong(kAuiBestHeight);
    if (bestWidth != -1 || bestHeight != -1)
        info.BestSize(int(bestWidth), int(bestHeight));

    info.Row(int(GetPropertyLong(kAuiRow)));
    info.Layer(int(GetPropertyLong(kAuiLayer)));
    info.Position(int(GetPropertyLong(kAuiPosition)));

    info.BottomDockable(GetPropertyBool(kAuiBottomDockable));
    info.CaptionVisible(GetPropertyBool(kAuiCaptionVisible));
    info.CloseButton(GetPropertyBool(kAuiCloseButton));
    info.Resizable(GetPropertyBool(kAuiResizable));
    info.Floatable(GetPropertyBool(kAuiFloatable));
    info.FloatingPosition(int(GetPropertyLong(kAuiFloatingX)), int(GetPropertyLong(kAuiFloatingY)));
    info.FloatingSize(int(GetPropertyLong(kAuiFloatingWidth)), int(GetPropertyLong(kAuiFloatingHeight)));

    info.Gripper(GetPropertyBool(kAuiGripper));
    info.GripperTop(GetPropertyBool(kAuiGripperTop));
    // The property says hidden and the pane says shown, hence the negation.
    info.Show(!GetPropertyBool(kAuiHidden));
    info.LeftDockable(GetPropertyBool(kAuiLeftDockable));
    info.MaximizeButton(GetPropertyBool(kAuiMaximizeButton));
    info.MinimizeButton(GetPropertyBool(kAuiMinimizeButton));
    info.Movable(GetPropertyBool(kAuiMovable));
    info.PaneBorder(GetPropertyBool(kAuiPaneBorder));
    info.PinButton(GetPropertyBool(kAuiPinButton));
    info.RightDockable(GetPropertyBool(kAuiRightDockable));
    info.TopDockable(GetPropertyBool(kAuiTopDockable));

    // An AUI tool bar draws its own gripper.
    if (info.HasGripper() && HasTrait(wbTRAIT_AUI_TOOL_BAR))
    {
        // Runs after the gripper calls above because it reads their outcome. The pane's gripper is
        // switched off and the tool bar's own style switched on, otherwise two would be drawn.
        // Note that this changes a property of the element, not only the pane.
        info.Gripper(false);
        SetPropertyBool(wxT("wxAUI_TB_GRIPPER"), true, false);
    }
    return true;
}

wxAuiManager* wbWindowProxy::GetParentAuiManager(bool create)
{
    // Panes belong to the direct parent only. A child inside a sizer has no window element as its
    // parent and so gets no manager.
    if (!m_parent || !m_parent->IsWindowElement())
        return nullptr;
    // Looks at the parent's client window, the one its children live in, which need not be its
    // outer live window.
    return HostManager(m_parent->GetLiveClientWindow(), create);
}

wxAuiManager* wbWindowProxy::GetOwnAuiManager(bool create)
{
    return HostManager(GetLiveClientWindow(), create);
}

// Takes the first free "Pane" number among the parent's children. With "Pane1" and "Pane3" in use,
// n = 1 is taken and n = 2 is free, so the result is "Pane2". The loop ends because the children
// can only use up a finite number of names. This element is among the children checked, so its
// present name counts as taken.
void wbWindowProxy::AssignAuiName(wbProxy* parent)
{
    if (!parent)
        return;
    for (int n = 1;; ++n)
    {
        const wxString candidate = wxString::Format(wxT("Pane%d"), n);
        bool taken = false;
        for (wbProxy* child : parent->GetChildren())
            if (child->GetPropertyString(kAuiName) == candidate)
            {
                taken = true;
                break;
            }
        if (!taken)
        {
            SetPropertyString(kAuiName, candidate, false);
            return;
        }
    }
}

// Events already queued are handled before the manager is made, so they meet the window as it was
// when they were sent.
bool wbWindowProxy::InitLiveAuiManager()
{
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    return HostManager(GetLiveClientWindow(), true) != nullptr;
}

bool wbWindowProxy::UninitLiveAuiManager()
{
    // Events still queued are handled while the manager exists; afterwards there would be nothing
    // left to receive those meant for it.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
    return DestroyHostManager(GetLiveClientWindow());
}

// Writes one AddPane statement with a chain of wxAuiPaneInfo calls. What a fresh wxAuiPaneInfo has
// anyway is mostly left out: options that are on by default appear only when off, and those off by
// default only when on. With placeholders the code speaks of "parent" and "item" in place of the
// real variables.
wxString wbWindowProxy::GenerateAuiPaneCode(const wxString& itemExpression, bool placeholders)
{
    wbProxy* container = GetParentContainer(false);
    // Without a container the code runs in the managing class itself, hence "this".
    const wxString manager = placeholders ? wxString(wxT("parent"))
                                          : (container ? container->GetCreationVariableName() : wxString(wxT("this")));
    const wxString window = placeholders ? wxString(wxT("item"))
                                         : (itemExpression.empty() ? GetVariableName() : itemExpression);
    wxString code = wxT("\t") + manager + wxT("->GetAuiManager().AddPane(") + window + wxT(", wxAuiPaneInfo()\n\t\t");
    // First in the chain for the same reason as in ApplyAuiPaneProperties: it sets several options
    // at once, and the later calls refine them.
    if (GetPropertyBool(kAuiToolbar))
        code += wxT(".ToolbarPane()");
    code += wxT(".Name(") + GenerateStringLiteral(this, GetPropertyString(kAuiName), true) + wxT(")");
    const wxString caption = GetPropertyString(kAuiCaption);
    if (!caption.empty())
        code += wxT(".Caption(") + GenerateStringLiteral(this, caption) + wxT(")");
    const wxString direction = GetPropertyString(kAuiDirection);
    // Left is where a fresh wxAuiPaneInfo docks, so it needs no call.
    if (direction != wxT("Left"))
        code += wxT(".") + direction + wxT("()");
    code += SizeCall(wxT("MinSize"), GetPropertyLong(kAuiMinWidth), GetPropertyLong(kAuiMinHeight));
    code += SizeCall(wxT("MaxSize"), GetPropertyLong(kAuiMaxWidth), GetPropertyLong(kAuiMaxHeight));
    code += SizeCall(wxT("BestSize"), GetPropertyLong(kAuiBestWidth), GetPropertyLong(kAuiBestHeight));
    // 0 is the default of all three. Row 0, layer 10 and position 0 add just ".Layer(10)".
    for (const auto& [name, call] : {std::pair<const wxChar*, const wxChar*>{kAuiRow, wxT("Row")},
                                     {kAuiLayer, wxT("Layer")},
                                     {kAuiPosition, wxT("Position")}})
    {
        const long value = GetPropertyLong(name);
        if (value != 0)
            code += wxString::Format(wxT(".%s(%ld)"), call, value);
    }
    const bool left = GetPropertyBool(kAuiLeftDockable);
    const bool right = GetPropertyBool(kAuiRightDockable);
    const bool top = GetPropertyBool(kAuiTopDockable);
    const bool bottom = GetPropertyBool(kAuiBottomDockable);
    // Dockable(false) clears the four sides in one call. As soon as one side is allowed, the
    // forbidden ones are written singly.
    if (!left && !right && !top && !bottom)
        code += wxT(".Dockable(false)");
    else
    {
        if (!left)
            code += wxT(".LeftDockable(false)");
        if (!right)
            code += wxT(".RightDockable(false)");
        if (!top)
            code += wxT(".TopDockable(false)");
        if (!bottom)
            code += wxT(".BottomDockable(false)");
    }
    if (!GetPropertyBool(kAuiCaptionVisible))
        code += wxT(".CaptionVisible(false)");
    if (!GetPropertyBool(kAuiCloseButton))
        code += wxT(".CloseButton(false)");
    code += wxString(wxT(".DestroyOnClose(")) + BoolWord(GetPropertyBool(kAuiDestroyOnClose)) + wxT(")");
    // Written whatever the value is: after ToolbarPane(), which makes a pane fixed, a resizable
    // tool bar needs its ".Resizable(true)".
    code += wxString(wxT(".Resizable(")) + BoolWord(GetPropertyBool(kAuiResizable)) + wxT(")");
    if (!GetPropertyBool(kAuiFloatable))
        code += wxT(".Floatable(false)");
    const long floatingX = GetPropertyLong(kAuiFloatingX);
    const long floatingY = GetPropertyLong(kAuiFloatingY);
    // Unlike the sizes this takes a wxPoint, so SizeCall does not fit; the rule that one set value
    // is enough is the same.
    if (floatingX != -1 || floatingY != -1)
        code += wxString::Format(wxT(".FloatingPosition(wxPoint(%d, %d))"), int(floatingX), int(floatingY));
    code += SizeCall(wxT("FloatingSize"), GetPropertyLong(kAuiFloatingWidth), GetPropertyLong(kAuiFloatingHeight));
    if (GetPropertyBool(kAuiGripper))
        code += wxT(".Gripper(true)");
    if (GetPropertyBool(kAuiGripperTop))
        code += wxT(".GripperTop(true)");
    if (GetPropertyBool(kAuiHidden))
        code += wxT(".Hide()");
    if (GetPropertyBool(kAuiMaximizeButton))
        code += wxT(".MaximizeButton(true)");
    if (GetPropertyBool(kAuiMinimizeButton))
        code += wxT(".MinimizeButton(true)");
    if (!GetPropertyBool(kAuiMovable))
        code += wxT(".Movable(false)");
    if (!GetPropertyBool(kAuiPaneBorder))
        code += wxT(".PaneBorder(false)");
    if (GetPropertyBool(kAuiPinButton))
        code += wxT(".PinButton(true)");
    return code + wxT(");\n");
}

// The generated class must name its managed window before it adds panes, so this belongs ahead of
// the code from GenerateAuiPaneCode. The call is unqualified: the class has to have a
// GetAuiManager() of its own.
wxString wbWindowProxy::GenerateAuiManagerInitCode()
{
    return IsAuiManager() ? wxString(wxT("\tGetAuiManager().SetManagedWindow(this);\n\n")) : wxString();
}

// For the end of the generated window's life: wxWidgets wants UnInit() called before the managed
// window is gone, as the manager is hooked into its event handling.
wxString wbWindowProxy::GenerateAuiManagerUninitCode()
{
    return IsAuiManager() ? wxString(wxT("\tGetAuiManager().UnInit();\n")) : wxString();
}

// Belongs after the last AddPane: wxAuiManager lays out and shows added panes only on Update().
wxString wbWindowProxy::GenerateAuiManagerUpdateCode()
{
    return IsAuiManager() ? wxString(wxT("\tGetAuiManager().Update();\n\n")) : wxString();
}

bool wbWindowProxy::ReadPropertyValue(const wxChar* name, size_t length, const wxVariant& value)
{
    // The name comes with a length and is not taken to end in a null, so the length is tested
    // before three characters are compared, and the text is built from both.
    if (length >= 3 && wxTmemcmp(name, wxT("AUI"), 3) == 0)
    {
        // Pane values are defined when the first is read.
        const wxString paneName(name, length);
        // Reading "AUI row" into a new element defines the whole set with its defaults, then the
        // base class stores the value read. Pane values missing from the file so keep their
        // defaults, and the next ones find the set in place.
        if (!HasProperty(paneName))
        {
            DefineAuiPaneProperties();
            // A name the pane set does not define (an older "AUI minimize
            // button") is dropped rather than kept.
            if (!HasProperty(paneName))
                return true;
        }
    }
    return wbProxy::ReadPropertyValue(name, length, value);
}

// A plain window has no pages, so there is nothing to apply. OnPaneOrPagePropertyChanged calls
// this on the parent of the edited page and does not look at the result.
bool wbWindowProxy::ApplyPagePropertyChange(wbWindowProxy*, wbProperty*)
{
    return false;
}

// Takes the cases from special to general: page labels, values set without the user, the manager
// flag, then the pane values that need more than a refresh. What is left ends in
// UpdateLiveAuiPane. Properties that concern neither pages nor panes give wbCHANGE_GOES_ON.
wbPropertyChange wbWindowProxy::OnPaneOrPagePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wxString name = property->GetName();
    // Only edits count: when every property is applied to a new live
    // window, the book is still placing its pages and the panes are being
    // added with all their values.
    if (name == wxT("Tab label") || name == wxT("Tab icon") || name == wxT("Tab level"))
    {
        if (interactive && m_parent && m_parent->IsWindowElement())
            static_cast<wbWindowProxy*>(m_parent)->ApplyPagePropertyChange(this, property);
        return wbCHANGE_APPLIED;
    }
    // The two tests are joined before the ?: applies: a manager flag or pane value counts as
    // applied, any other property goes on.
    if (!interactive)
        return name == wbPROP_AUI_MANAGER || name.StartsWith(wxT("AUI ")) ? wbCHANGE_APPLIED : wbCHANGE_GOES_ON;
    if (name == wbPROP_AUI_MANAGER)
    {
        const bool on = property->GetValueAsBool();
        // The generated code calls GetAuiManager() on the window's class, which only a derived
        // class can provide.
        if (!HasOwnClass())
        {
            AskUser(_("Sorry, cannot make this an AUI manager unless it has its own derived class."),
                    _("AUI Manager"), wxOK | wxICON_EXCLAMATION, nullptr);
            return wbCHANGE_REFUSED;
        }
        // A sizer and a manager would both try to place the same children, so the sizers have to
        // go first. Only direct children are looked at.
        if (on)
            for (wbProxy* child : m_children)
                if (child->IsSizerElement())
                {
                    AskUser(_("Sorry, cannot make this an AUI manager if there are still sizers present."),
                            _("AUI Manager"), wxOK | wxICON_EXCLAMATION, nullptr);
                    return wbCHANGE_REFUSED;
                }
        EnableAuiManagement(on);
        return wbCHANGE_APPLIED;
    }
    if (!name.StartsWith(wxT("AUI ")))
        return wbCHANGE_GOES_ON;
    if (name == kAuiName && m_parent)
    {
        // Two panes of one name would let the manager find only the first.
        const wxString value = property->GetValueAsString();
        // This element is left out, since it already holds the new name and would clash with
        // itself. Siblings without pane properties are passed over.
        for (wbProxy* sibling : m_parent->GetChildren())
            if (sibling != this && sibling->HasProperty(kAuiName) && sibling->GetPropertyString(kAuiName) == value)
            {
                AskUser(wxString::Format(_("Sorry, the AUI name \"%s\" is already used by another pane."), value),
                        _("AUI Name"), wxOK | wxICON_EXCLAMATION, nullptr);
                return wbCHANGE_REFUSED;
            }
        // The live pane is found by its old name: take it out and put it
        // back under the new one.
        if (IsAuiManaged())
        {
            RemoveLiveAuiPane();
            AddLiveAuiPane();
        }
        return wbCHANGE_APPLIED;
    }
    if (name == kAuiManaged)
    {
        // The property already has its new value here, so on ticking the box AddLiveAuiPane finds
        // the window managed.
        AttachLiveAuiPane(property->GetValueAsBool());
        return wbCHANGE_APPLIED;
    }
    if (name == kAuiToolbar)
    {
        // The properties change first, then the refresh carries them all to the live pane in one
        // go.
        SetAuiToolbarPaneDefaults(property->GetValueAsBool());
        UpdateLiveAuiPane();
        return wbCHANGE_APPLIED;
    }
    if ((name == kAuiCloseButton || name == kAuiPinButton || name == kAuiMaximizeButton) && IsAuiManaged())
    {
        // The buttons are not switched on the existing pane: it is taken out and added again,
        // built from a new wxAuiPaneInfo. AddLiveAuiPane alone would find the old pane and leave
        // it unchanged.
        RemoveLiveAuiPane();
        AddLiveAuiPane();
        return wbCHANGE_APPLIED;
    }
    // The other values are applied to the pane in place, the whole set at once. A window without a
    // live pane is left untouched, and the values wait in the properties until AddLiveAuiPane
    // reads them.
    UpdateLiveAuiPane();
    return wbCHANGE_APPLIED;
}
