/*
 * Describes a tree control to the designer. What is particular to a tree lies mostly in its style
 * flags and its table of events; shared item view helpers turn these into properties, creation
 * code and handler entries. The style is therefore also what carries a tree through XRC, and
 * TranslateStyle makes sure that it is never left unnamed. An image list found in an imported XRC
 * object takes a separate path and comes out as C++ code.
 */
#include "elements/controls/treectrlproxy.h"

#include <wx/treectrl.h>

#include "base/text/markup.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/itemviewcontrols.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbTreeCtrlProxy, wbControlProxy);

wbTreeCtrlProxy::wbTreeCtrlProxy()
{
    m_name = wxT("wxTreeCtrl");
}

// wxTR_NO_BUTTONS and wxTR_SINGLE are 0 in wxWidgets: they name a choice without adding a bit, so
// a tree with only these has a style value of 0. The flags that they are alternatives to carry the
// same group name. wxTR_EXTENDED is given as text with a literal 0, which lets this source build
// with a toolkit that no longer declares the constant.
void wbTreeCtrlProxy::DefineProperties(wbProxy* parent)
{
    // "wxTR_HAS_BUTTONS " ends in a blank: stored files name it so, and
    // both C++ and the resource loader read the blank as a separator.
    // wxTR_EXTENDED left the toolkit after 3.0: offered for older targets,
    // with no bit on the surface.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxTR_EDIT_LABELS"), wxTR_EDIT_LABELS, false, wxT(""),
         "Use this style if you wish the user to be able to edit labels in the tree control."},
        {wxT("wxTR_NO_BUTTONS"), wxTR_NO_BUTTONS, false, wxT("has-buttons"),
         "For convenience to document that no buttons are to be drawn."},
        {wxT("wxTR_HAS_BUTTONS "), wxTR_HAS_BUTTONS, false, wxT("has-buttons"),
         "Use this style to show + and - buttons to the left of parent items."},
        {wxT("wxTR_TWIST_BUTTONS"), wxTR_TWIST_BUTTONS, false, wxT(""),
         "Use this style to show Mac-style twister buttons to the left of parent items. If both wxTR_HAS_BUTTONS "
         "and wxTR_TWIST_BUTTONS are given, twister buttons are generated. Generic implementation only."},
        {wxT("wxTR_NO_LINES"), wxTR_NO_LINES, false, wxT(""), "Use this style to hide vertical level connectors."},
        {wxT("wxTR_FULL_ROW_HIGHLIGHT"), wxTR_FULL_ROW_HIGHLIGHT, false, wxT(""),
         "Use this style to have the background colour and the selection highlight extend over the entire "
         "horizontal row of the tree control window. (This flag is ignored under Windows unless you specify "
         "wxTR_NO_LINES as well.)"},
        {wxT("wxTR_LINES_AT_ROOT"), wxTR_LINES_AT_ROOT, false, wxT(""),
         "Use this style to show lines between root nodes. Only applicable if wxTR_HIDE_ROOT is set and "
         "wxTR_NO_LINES is not set."},
        {wxT("wxTR_HIDE_ROOT"), wxTR_HIDE_ROOT, false, wxT(""),
         "Use this style to suppress the display of the root node, effectively causing the first-level nodes to "
         "appear as a series of root nodes."},
        {wxT("wxTR_ROW_LINES"), wxTR_ROW_LINES, false, wxT(""),
         "Use this style to draw a contrasting border between displayed rows."},
        {wxT("wxTR_HAS_VARIABLE_ROW_HEIGHT"), wxTR_HAS_VARIABLE_ROW_HEIGHT, false, wxT(""),
         "Use this style to cause row heights to be just big enough to fit the content. If not set, all rows use "
         "the largest row height. The default is that this flag is unset. Generic only."},
        {wxT("wxTR_SINGLE"), wxTR_SINGLE, true, wxT("multiple-selection"),
         "For convenience to document that only one item may be selected at a time. Selecting another item "
         "causes the current selection, if any, to be deselected. This is the default."},
        {wxT("wxTR_MULTIPLE"), wxTR_MULTIPLE, false, wxT("multiple-selection"),
         "Use this style to allow a range of items to be selected. If a second range is selected, the current "
         "range, if any, is deselected."},
        {wxT("wxTR_EXTENDED"), 0, false, wxT("multiple-selection"),
         "Use this style to allow disjoint items to be selected. (Only partially implemented; may not work in all "
         "cases.)",
         wxT(""), wxT("3.0.5")},
    };
    // No property of the tree's own is passed along with the flags, which is why WriteXRCTags has
    // nothing to add.
    DefineItemViewProperties(this, parent, {wxT("ID_TREECTRL"), -1, wxT("wxTreeCtrl")}, flags);
}

// No items are added here, so the new control starts out empty. The window name "treeCtrl" is the
// toolkit's default for this class.
wxWindow* wbTreeCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxTreeCtrl(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), style,
                          wxDefaultValidator, wxT("treeCtrl"));
}

// Leaves the whole change to the window base. An answer that settles the matter is returned as it
// is; wbCHANGE_GOES_ON, which only means that a derived class may continue, becomes
// wbCHANGE_NOT_HANDLED because the tree has no step of its own.
wbPropertyChange wbTreeCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The style flags remake the control through the window base.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    return answer != wbCHANGE_GOES_ON ? answer : wbCHANGE_NOT_HANDLED;
}

// The helper builds the complete statement from this element's properties and serves item views in
// general, so anything meant for trees alone belongs in this class and not there.
wxString wbTreeCtrlProxy::GenerateCreationCode(int flags)
{
    return GenerateItemViewCreationCode(this, flags);
}

// Replaces an empty window style with the name of a flag that has no bit: "" becomes
// "wxTR_SINGLE", whose value is still 0. A style such as wxTR_HIDE_ROOT passes through unchanged,
// and so does an empty result for any other style group.
wxString wbTreeCtrlProxy::TranslateStyle(const wxString& targetVersion, const wxString& styleGroup)
{
    // The base has to translate first, since only its result shows whether any name is left to
    // write for the target version.
    const wxString style = wbControlProxy::TranslateStyle(targetVersion, styleGroup);
    // A resource without a style gets the loader's default buttons and
    // lines; the code's "0" is the single-selection flag by name.
    if (style.empty() && styleGroup == wbSTYLES_WINDOW_STYLE)
        return wxT("wxTR_SINGLE");
    return style;
}

// Supplies the tree's events as a table and leaves it to the shared helper to turn each row into a
// handler entry. A row holds the event type, the older wxEVT_COMMAND_ name, the event table macro,
// the pattern for the handler's name and the help text.
void wbTreeCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // Built on the first call and then shared by all trees, as nothing in it depends on the
    // element. By that time the wxEVT_ values, which are variables of the toolkit and not
    // compile-time constants, have been set. The help texts are only marked with wxTRANSLATE;
    // translating them here would fix them in the language of the first call.
    static const std::vector<wbItemViewEvent> events = {
        {wxEVT_TREE_SEL_CHANGED, wxT("wxEVT_COMMAND_TREE_SEL_CHANGED"), wxT("EVT_TREE_SEL_CHANGED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%SelChanged"), wxTRANSLATE("This handler is called when the selection changes.")},
        {wxEVT_TREE_SEL_CHANGING, wxT("wxEVT_COMMAND_TREE_SEL_CHANGING"),
         wxT("EVT_TREE_SEL_CHANGING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%SelChanging"),
         wxTRANSLATE("This handler is called when the selection is changing. This can be prevented by calling "
                     "Veto().")},
        {wxEVT_TREE_BEGIN_DRAG, wxT("wxEVT_COMMAND_TREE_BEGIN_DRAG"), wxT("EVT_TREE_BEGIN_DRAG( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%BeginDrag"),
         wxTRANSLATE("This handler is called when the user starts dragging a tree item with the left mouse button.")},
        {wxEVT_TREE_END_DRAG, wxT("wxEVT_COMMAND_TREE_END_DRAG"), wxT("EVT_TREE_END_DRAG( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%EndDrag"),
         wxTRANSLATE("This handler is called when the user has released the mouse button after dragging a tree "
                     "item.")},
        {wxEVT_TREE_BEGIN_RDRAG, wxT("wxEVT_COMMAND_TREE_BEGIN_RDRAG"),
         wxT("EVT_TREE_BEGIN_RDRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginRDrag"),
         wxTRANSLATE("This handler is called when the user starts dragging a tree item with the right mouse "
                     "button.")},
        {wxEVT_TREE_BEGIN_LABEL_EDIT, wxT("wxEVT_COMMAND_TREE_BEGIN_LABEL_EDIT"),
         wxT("EVT_TREE_BEGIN_LABEL_EDIT( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginLabelEdit"),
         wxTRANSLATE("This handler is called when the user starts editing a tree item label.")},
        {wxEVT_TREE_END_LABEL_EDIT, wxT("wxEVT_COMMAND_TREE_END_LABEL_EDIT"),
         wxT("EVT_TREE_END_LABEL_EDIT( %ID%, %FUNCTION% )"), wxT("On%IDNAME%EndLabelEdit"),
         wxTRANSLATE("This handler is called when the user finishes editing a tree item label.")},
        {wxEVT_TREE_DELETE_ITEM, wxT("wxEVT_COMMAND_TREE_DELETE_ITEM"),
         wxT("EVT_TREE_DELETE_ITEM( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DeleteItem"),
         wxTRANSLATE("This handler is called when an item is deleted.")},
        {wxEVT_TREE_GET_INFO, wxT("wxEVT_COMMAND_TREE_GET_INFO"), wxT("EVT_TREE_GET_INFO( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%GetInfo"), wxTRANSLATE("This handler is called when information is being requested.")},
        {wxEVT_TREE_SET_INFO, wxT("wxEVT_COMMAND_TREE_SET_INFO"), wxT("EVT_TREE_SET_INFO( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%SetInfo"), wxTRANSLATE("This handler is called when information is being supplied.")},
        {wxEVT_TREE_ITEM_ACTIVATED, wxT("wxEVT_COMMAND_TREE_ITEM_ACTIVATED"),
         wxT("EVT_TREE_ITEM_ACTIVATED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemActivated"),
         wxTRANSLATE("This handler is called when an item has been activated, i.e. chosen by double clicking it "
                     "with mouse or from keyboard.")},
        {wxEVT_TREE_ITEM_COLLAPSED, wxT("wxEVT_COMMAND_TREE_ITEM_COLLAPSED"),
         wxT("EVT_TREE_ITEM_COLLAPSED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemCollapsed"),
         wxTRANSLATE("This handler is called when an item has been collapsed.")},
        {wxEVT_TREE_ITEM_COLLAPSING, wxT("wxEVT_COMMAND_TREE_ITEM_COLLAPSING"),
         wxT("EVT_TREE_ITEM_COLLAPSING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemCollapsing"),
         wxTRANSLATE("This handler is called when an item is collapsing. This can be prevented by calling "
                     "Veto().")},
        {wxEVT_TREE_ITEM_EXPANDED, wxT("wxEVT_COMMAND_TREE_ITEM_EXPANDED"),
         wxT("EVT_TREE_ITEM_EXPANDED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemExpanded"),
         wxTRANSLATE("This handler is called when an item has been expanded.")},
        {wxEVT_TREE_ITEM_EXPANDING, wxT("wxEVT_COMMAND_TREE_ITEM_EXPANDING"),
         wxT("EVT_TREE_ITEM_EXPANDING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemExpanding"),
         wxTRANSLATE("This handler is called when an item is expanding. This can be prevented by calling "
                     "Veto().")},
        {wxEVT_TREE_KEY_DOWN, wxT("wxEVT_COMMAND_TREE_KEY_DOWN"), wxT("EVT_TREE_KEY_DOWN( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%KeyDown"), wxTRANSLATE("This handler is called when a key has been pressed.")},
        {wxEVT_TREE_ITEM_MENU, wxT("wxEVT_COMMAND_TREE_ITEM_MENU"), wxT("EVT_TREE_ITEM_MENU( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ItemMenu"), wxTRANSLATE("This handler is called when a context menu is required.")},
        {wxEVT_TREE_ITEM_RIGHT_CLICK, wxT("wxEVT_COMMAND_TREE_ITEM_RIGHT_CLICK"),
         wxT("EVT_TREE_ITEM_RIGHT_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemRightClick"),
         wxTRANSLATE("This handler is called when the right mouse button is clicked over an item.")},
        {wxEVT_TREE_ITEM_MIDDLE_CLICK, wxT("wxEVT_COMMAND_TREE_ITEM_MIDDLE_CLICK"),
         wxT("EVT_TREE_ITEM_MIDDLE_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemMiddleClick"),
         wxTRANSLATE("This handler is called when the middle mouse button is clicked over an item.")},
    };
    // One event class serves the whole table, so it is passed once. An event that needs another
    // class could not simply be added as a further row.
    AddItemViewEventHandlers(this, infos, wxT("wxTreeEvent"), events);
}

void wbTreeCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbControlProxy::GetHeaderIncludes(includes);
}

// The image list header goes into the implementation file, where the code from
// GenerateKeptXRCTagCode needs it. It is added for every tree, with or without such a list, and
// AddUniqueString avoids a second entry.
void wbTreeCtrlProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbControlProxy::GetImplementationIncludes(includes);
    AddUniqueString(includes, wxT("wx/imaglist.h"));
}

// The base call passes five parameters and leaves the validator and the window name to
// wxTreeCtrl's own defaults. The default style is spelled without the trailing blank of the flag's
// property name, as this is plain C++ text.
wxArrayString wbTreeCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = "
            "wxDefaultSize, long style = wxTR_HAS_BUTTONS):%BASECLASS%(parent, id, pos, size, style)"));
}

int wbTreeCtrlProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // Everything a tree keeps travels in its style.
    return 0;
}

// A single entry without a preset. Its reader is the window element's general one, the counterpart
// of WriteXRCTags writing no tags: there is nothing specific to a tree to read back.
std::vector<wbElementKind> wbTreeCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TREE_CTRL, "Advanced", 10, "wxTreeCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxTreeCtrl."))
            .ReadsXRC("wxTreeCtrl", &wbWindowProxy::ReadXRCTags)
            .Description(wxTRANSLATE("A control showing a hierarchy of items, with optional icons.")),
    };
}

// Turns an imagelist tag into code and leaves every other tag to the base. For a variable m_tree
// the name passed on is m_treeKept, and the closing statement is m_tree->AssignImageList(%s); with
// the placeholder left for the helper. AssignImageList, unlike SetImageList, makes the tree the
// owner of the list, so the generated program must not delete it.
wxString wbTreeCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The tag is used without a null test, so the caller has to pass a real node. The comparison
    // is case-sensitive, as XML names are.
    if (tag->GetName() == wxT("imagelist"))
        return wbKeptXRCImageListTagCode(this, tag, variable + wxT("Kept"),
                                         wxT("\t") + variable + wxT("->AssignImageList(%s);\n"));
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}
