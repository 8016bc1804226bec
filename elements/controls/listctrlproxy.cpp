/*
 * Lets a wxListCtrl be edited in a design, from its properties and live control to its events and
 * C++ code. The style flags defined as properties are the central state: the live window, the
 * check on property changes and the code for imported items all read them. The view modes share
 * one exclusive group, and much of the code here deals with designs that have no mode or several.
 * Interactive edits cannot remove the last mode, while a design that arrives without one is shown
 * in report view. Columns and items kept from an XRC import appear only in generated code, not in
 * the live control.
 */
#include "elements/controls/listctrlproxy.h"

#include <wx/intl.h>
#include <wx/listctrl.h>

#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/controls/itemviewcontrols.h"
#include "elements/controls/listitemcode.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbListCtrlProxy, wbControlProxy);

namespace
{
// This name ties the four view mode flags together. GetLiveStyle and OnPropertyChanged find the
// modes by comparing it with each property's group, so a new view mode must be given this group
// too, or both would overlook it.
constexpr const wxChar* kViewModeGroup = wxT("view-mode");
}  // namespace

wbListCtrlProxy::wbListCtrlProxy()
{
    m_name = wxT("wxListCtrl");
}

void wbListCtrlProxy::DefineProperties(wbProxy* parent)
{
    // "wxLC_LIST " ends in a blank: stored files name it so, and both C++
    // and the resource loader read the blank as a separator.
    // wxLC_USER_TEXT is the toolkit's wxLC_VIRTUAL under another name.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxLC_LIST "), wxLC_LIST, false, kViewModeGroup,
         "Multicolumn list view, with optional small icons. Columns are computed automatically, i.e. you don't set "
         "columns as in wxLC_REPORT. In other words, the list wraps, unlike a wxListBox."},
        {wxT("wxLC_REPORT"), wxLC_REPORT, true, kViewModeGroup,
         "Single or multicolumn report view, with optional header."},
        {wxT("wxLC_ICON"), wxLC_ICON, false, kViewModeGroup, "Large icon view, with optional labels."},
        {wxT("wxLC_SMALL_ICON"), wxLC_SMALL_ICON, false, kViewModeGroup, "Small icon view, with optional labels."},
        {wxT("wxLC_VIRTUAL"), wxLC_VIRTUAL, false, wxT(""), "Virtual control, may only be used with wxLC_REPORT."},
        {wxT("wxLC_ALIGN_TOP"), wxLC_ALIGN_TOP, false, wxT("view-alignment"),
         "Icons align to the top. Win32 default, Win32 only."},
        {wxT("wxLC_ALIGN_LEFT"), wxLC_ALIGN_LEFT, false, wxT("view-alignment"), "Icons align to the left."},
        {wxT("wxLC_AUTOARRANGE"), wxLC_AUTOARRANGE, false, wxT(""), "Icons arrange themselves. Win32 only."},
        {wxT("wxLC_USER_TEXT"), wxLC_USER_TEXT, false, wxT(""),
         "The application provides label text on demand, except for column headers. Win32 only."},
        {wxT("wxLC_EDIT_LABELS"), wxLC_EDIT_LABELS, false, wxT(""),
         "Labels are editable: the application will be notified when editing starts."},
        {wxT("wxLC_NO_HEADER"), wxLC_NO_HEADER, false, wxT(""), "No header in report mode."},
        {wxT("wxLC_NO_SORT_HEADER"), wxLC_NO_SORT_HEADER, false, wxT(""),
         "Creates a header in report mode that can't be clicked."},
        {wxT("wxLC_SINGLE_SEL"), wxLC_SINGLE_SEL, false, wxT(""), "Single selection."},
        {wxT("wxLC_SORT_ASCENDING"), wxLC_SORT_ASCENDING, false, wxT("sort-mode"),
         "Sort in ascending order (must still supply a comparison callback in SortItems)."},
        {wxT("wxLC_SORT_DESCENDING"), wxLC_SORT_DESCENDING, false, wxT("sort-mode"),
         "Sort in descending order (must still supply a comparison callback in SortItems)."},
        {wxT("wxLC_HRULES"), wxLC_HRULES, false, wxT(""), "Draws light horizontal rules between rows in report mode."},
        {wxT("wxLC_VRULES"), wxLC_VRULES, false, wxT(""), "Draws light vertical rules between columns in report mode."},
    };
    // The shared function adds the event sources and the starting size to these flags, so nothing
    // more needs defining here.
    DefineItemViewProperties(this, parent, {wxT("ID_LISTCTRL"), -1, wxT("wxListCtrl")}, flags);
}

// Combines the stored style with exactly one view mode. All mode bits are taken out first, then a
// single one is put back: if wxLC_LIST (0x10) and wxLC_REPORT (0x20) are both set and wxLC_LIST
// comes first among the properties, the mode part becomes 0x10 instead of 0x30. Other bits, such
// as wxLC_SINGLE_SEL, pass through unchanged.
long wbListCtrlProxy::GetLiveStyle()
{
    // Zero means that no mode has been found yet. That works because every view mode has a nonzero
    // bit, and it also ends the loop at the first mode that is set.
    long view = 0;
    const wbProperties& properties = GetProperties();
    for (size_t i = 0; i < properties.GetCount() && !view; ++i)
    {
        wbProperty* property = properties.GetNth(i);
        if (property->GetExclusiveGroup() == kViewModeGroup && property->GetValueAsBool())
            view = property->GetStyleBit();
    }
    // wxLC_MASK_TYPE covers the four mode bits. Without clearing them, a second stored mode would
    // remain beside the chosen one and the toolkit would assert.
    return (properties.GetStyleValue(wbSTYLES_WINDOW_STYLE) & ~wxLC_MASK_TYPE) | (view ? view : wxLC_REPORT);
}

wxWindow* wbListCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The style comes from GetLiveStyle and not straight from the properties, because a stored
    // design may break the rule of one view mode. Columns and items are not added, so a report
    // view appears without any.
    return new wxListCtrl(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                          GetLiveStyle(), wxDefaultValidator, wxT("listCtrl"));
}

wbPropertyChange wbListCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Asked before the window base, which would already remake the control
    // without a view mode. Setting another mode clears this one first, so
    // only taking the last one away is refused.
    if (interactive && property->GetExclusiveGroup() == kViewModeGroup && !property->GetValueAsBool())
    {
        // The property already holds its new, cleared value here, so it cannot count itself.
        // Clearing wxLC_REPORT while no other mode is set leaves this false and the change is
        // refused; if wxLC_ICON is set as well, it becomes true and the change goes on.
        bool another = false;
        const wbProperties& properties = GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* other = properties.GetNth(i);
            another = another || (other->GetExclusiveGroup() == kViewModeGroup && other->GetValueAsBool());
        }
        if (!another)
        {
            // The old value goes back before the message appears, so the design has a view mode
            // again while the user reads it.
            property->SetValue(previous);
            AskUser(_("A list control needs one view mode: choose another one instead of clearing it."),
                    _("View mode"), wxOK | wxICON_EXCLAMATION, nullptr);
            // Returning here keeps the window base from seeing the change, so the live control is
            // not remade for an edit that has been undone.
            return wbCHANGE_REFUSED;
        }
    }
    // Changes that are not interactive skip the check above and come straight here, so a design
    // can still end up without a view mode; GetLiveStyle allows for that.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    // The list has no property of its own to apply to the live control, so a change the base lets
    // through is reported as not handled.
    return answer != wbCHANGE_GOES_ON ? answer : wbCHANGE_NOT_HANDLED;
}

wxString wbListCtrlProxy::GenerateCreationCode(int flags)
{
    return GenerateItemViewCreationCode(this, flags);
}

wxString wbListCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The image lists an XRC file gives the list.
    if (wbIsKeptXRCImageListTag(tag))
        return wbKeptXRCListImagesCode(this, tag, variable);
    // Any tag other than an image list is left to the base class, which gets the same tag and
    // variable.
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}

void wbListCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The table is built on the first call, not at program start, because the toolkit assigns its
    // event type numbers while static objects are being initialised. Since it is built only once,
    // the descriptions are merely marked with wxTRANSLATE and get translated when the entries are
    // used. The second field is the name stored with a design's handlers, so changing it would
    // break the link to handlers saved earlier. The handler name templates must differ from one
    // another, which is why the column events carry "Col": BeginDrag and ColBeginDrag would
    // otherwise collide.
    static const std::vector<wbItemViewEvent> events = {
        {wxEVT_LIST_ITEM_SELECTED, wxT("wxEVT_COMMAND_LIST_ITEM_SELECTED"),
         wxT("EVT_LIST_ITEM_SELECTED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%Selected"),
         wxTRANSLATE("This handler is called when an item is selected.")},
        {wxEVT_LIST_ITEM_DESELECTED, wxT("wxEVT_COMMAND_LIST_ITEM_DESELECTED"),
         wxT("EVT_LIST_ITEM_DESELECTED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%Deselected"),
         wxTRANSLATE("This handler is called when an item is deselected.")},
        {wxEVT_LIST_BEGIN_DRAG, wxT("wxEVT_COMMAND_LIST_BEGIN_DRAG"), wxT("EVT_LIST_BEGIN_DRAG( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%BeginDrag"),
         wxTRANSLATE("This handler is called when the user starts dragging a list control item with the left mouse "
                     "button.")},
        {wxEVT_LIST_BEGIN_RDRAG, wxT("wxEVT_COMMAND_LIST_BEGIN_RDRAG"),
         wxT("EVT_LIST_BEGIN_RDRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginRDrag"),
         wxTRANSLATE("This handler is called when the user starts dragging a list control item with the right "
                     "mouse button.")},
        {wxEVT_LIST_BEGIN_LABEL_EDIT, wxT("wxEVT_COMMAND_LIST_BEGIN_LABEL_EDIT"),
         wxT("EVT_LIST_BEGIN_LABEL_EDIT( %ID%, %FUNCTION% )"), wxT("On%IDNAME%BeginLabelEdit"),
         wxTRANSLATE("This handler is called when the user starts editing a list control item label.")},
        {wxEVT_LIST_END_LABEL_EDIT, wxT("wxEVT_COMMAND_LIST_END_LABEL_EDIT"),
         wxT("EVT_LIST_END_LABEL_EDIT( %ID%, %FUNCTION% )"), wxT("On%IDNAME%EndLabelEdit"),
         wxTRANSLATE("This handler is called when the user finishes editing a list control item label.")},
        {wxEVT_LIST_DELETE_ITEM, wxT("wxEVT_COMMAND_LIST_DELETE_ITEM"),
         wxT("EVT_LIST_DELETE_ITEM( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DeleteItem"),
         wxTRANSLATE("This handler is called when an item is deleted.")},
        {wxEVT_LIST_DELETE_ALL_ITEMS, wxT("wxEVT_COMMAND_LIST_DELETE_ALL_ITEMS"),
         wxT("EVT_LIST_DELETE_ALL_ITEMS( %ID%, %FUNCTION% )"), wxT("On%IDNAME%DeleteAllItems"),
         wxTRANSLATE("This handler is called when all items are deleted.")},
        {wxEVT_LIST_ITEM_ACTIVATED, wxT("wxEVT_COMMAND_LIST_ITEM_ACTIVATED"),
         wxT("EVT_LIST_ITEM_ACTIVATED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemActivated"),
         wxTRANSLATE("This handler is called when an item has been activated, i.e. chosen by double clicking it "
                     "with mouse or from keyboard.")},
        {wxEVT_LIST_ITEM_FOCUSED, wxT("wxEVT_COMMAND_LIST_ITEM_FOCUSED"),
         wxT("EVT_LIST_ITEM_FOCUSED( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ItemFocused"),
         wxTRANSLATE("This handler is called when the current focus item has changed.")},
        {wxEVT_LIST_ITEM_MIDDLE_CLICK, wxT("wxEVT_COMMAND_LIST_ITEM_MIDDLE_CLICK"),
         wxT("EVT_LIST_ITEM_MIDDLE_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%MiddleClick"),
         wxTRANSLATE("This handler is called when the user has clicked an item with the middle mouse button")},
        {wxEVT_LIST_ITEM_RIGHT_CLICK, wxT("wxEVT_COMMAND_LIST_ITEM_RIGHT_CLICK"),
         wxT("EVT_LIST_ITEM_RIGHT_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%RightClick"),
         wxTRANSLATE("This handler is called when the user has clicked an item with the right mouse button")},
        {wxEVT_LIST_KEY_DOWN, wxT("wxEVT_COMMAND_LIST_KEY_DOWN"), wxT("EVT_LIST_KEY_DOWN( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%KeyDown"), wxTRANSLATE("This handler is called when a key has been pressed.")},
        {wxEVT_LIST_INSERT_ITEM, wxT("wxEVT_COMMAND_LIST_INSERT_ITEM"),
         wxT("EVT_LIST_INSERT_ITEM( %ID%, %FUNCTION% )"), wxT("On%IDNAME%InsertItem"),
         wxTRANSLATE("This handler is called when an item has been inserted.")},
        {wxEVT_LIST_COL_CLICK, wxT("wxEVT_COMMAND_LIST_COL_CLICK"), wxT("EVT_LIST_COL_CLICK( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%ColLeftClick"),
         wxTRANSLATE("This handler is called when the user has left-clicked on a column header (m_col).")},
        {wxEVT_LIST_COL_RIGHT_CLICK, wxT("wxEVT_COMMAND_LIST_COL_RIGHT_CLICK"),
         wxT("EVT_LIST_COL_RIGHT_CLICK( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ColRightClick"),
         wxTRANSLATE("This handler is called when the user has right-clicked on a column header (m_col).")},
        {wxEVT_LIST_COL_BEGIN_DRAG, wxT("wxEVT_COMMAND_LIST_COL_BEGIN_DRAG"),
         wxT("EVT_LIST_COL_BEGIN_DRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ColBeginDrag"),
         wxTRANSLATE("This handler is called when the user starts to drag a column.")},
        {wxEVT_LIST_COL_DRAGGING, wxT("wxEVT_COMMAND_LIST_COL_DRAGGING"),
         wxT("EVT_LIST_COL_DRAGGING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ColDragging"),
         wxTRANSLATE("This handler is called when the divider between columns is being dragged.")},
        {wxEVT_LIST_COL_END_DRAG, wxT("wxEVT_COMMAND_LIST_COL_END_DRAG"),
         wxT("EVT_LIST_COL_END_DRAG( %ID%, %FUNCTION% )"), wxT("On%IDNAME%ColEndDrag"),
         wxTRANSLATE("This handler is called when the user finishes dragging a column.")},
        {wxEVT_LIST_CACHE_HINT, wxT("wxEVT_COMMAND_LIST_CACHE_HINT"), wxT("EVT_LIST_CACHE_HINT( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%CacheHint"),
         wxTRANSLATE("This handler is called to prepare the cache for a virtual list control.")},
    };
    // One event class serves the whole table, so an event that passes another class cannot simply
    // be added to it.
    AddItemViewEventHandlers(this, infos, wxT("wxListEvent"), events);
}

void wbListCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbControlProxy::GetHeaderIncludes(includes);
}

void wbListCtrlProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbControlProxy::GetImplementationIncludes(includes);
    // The code generated for an imported item with a picture may create a wxImageList with new,
    // which needs the full class definition. The header is added for every list, whether or not it
    // has such items, and only if it is not there already.
    AddUniqueString(includes, wxT("wx/imaglist.h"));
}

wxArrayString wbListCtrlProxy::GetCustomConstructorTemplate()
{
    // The default style here is wxLC_ICON, the toolkit's own constructor default, and not the
    // report view that GetLiveStyle falls back on. Code that uses the derived class without
    // passing a style therefore gets an icon view.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = "
            "wxDefaultSize, long style = wxLC_ICON, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, pos, size, style, validator)"));
}

int wbListCtrlProxy::WriteXRCTags(wbXRCExporter&, int&)
{
    // Everything a list keeps travels in its style.
    return 0;
}

wbStyleRules wbListCtrlProxy::GetStyleRules() const
{
    // Exactly one view mode, as on the design surface: the first one set,
    // else report view.
    return {wbStyleRule::OneOfFlags({wxT("wxLC_LIST"), wxT("wxLC_REPORT"), wxT("wxLC_ICON"), wxT("wxLC_SMALL_ICON")},
                                    wxT("wxLC_REPORT"))};
}

std::vector<wbElementKind> wbListCtrlProxy::GetCatalogueKinds()
{
    // The general window reader is enough for XRC import, as the list adds no tags of its own:
    // WriteXRCTags writes none either.
    return {
        wbElementKind(wbKIND_LIST_CTRL, "Lists", 20, "wxListCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxListCtrl."))
            .ReadsXRC("wxListCtrl", &wbWindowProxy::ReadXRCTags)
            .Description(wxTRANSLATE("A complex control that presents lists in a number of formats: list view, report view, icon view and small icon view.")),
    };
}

// Generates the code for one column or item that an import kept. Such children are held as
// wbForeignCtrlProxy; for anything else, or a null pointer, the cast gives null and the result is
// empty. The order of the children matters, because an item of a report list may only name a
// column that stands before it: after two "listcol" children, an item with column 1 is generated,
// while one with column 2 leaves just a comment in the code. A virtual list gets no items, but in
// report view it still gets its columns.
wxString wbListCtrlProxy::GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags)
{
    auto* kept = wxDynamicCast(item, wbForeignCtrlProxy);
    return kept ? wbGenerateListItemCode(this, *kept, itemClass, flags) : wxString();
}
