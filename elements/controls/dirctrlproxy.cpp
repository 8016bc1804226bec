/*
 * Represents a wxGenericDirCtrl in the designer, from its property set through the live tree and
 * the generated C++ to reading and writing XRC. The folder, the filter and the filter index live
 * in named properties, which DefineProperties creates and the other methods read. MakeLiveWindow
 * builds the control from them, and OnPropertyChanged either adjusts that control or has it made
 * again. The element also goes by a stored name that is not a toolkit class, so the code and XRC
 * methods treat a class property holding that name specially.
 */
#include "elements/controls/dirctrlproxy.h"

#include <wx/choice.h>
#include <wx/dirctrl.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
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

wxIMPLEMENT_DYNAMIC_CLASS(wbDirCtrlProxy, wbControlProxy);

namespace
{
// Property keys, repeated as literals in the creation template of GetCatalogueKinds and in
// ReadXRCTags. Renaming one means changing it in those places as well, or the value is no longer
// found.
const wxChar* const kDefaultFolder = wxT("Default folder");
const wxChar* const kFilter = wxT("Filter");
const wxChar* const kDefaultFilter = wxT("Default filter");
// The element's stored type name, which names no toolkit class.
const wxChar* const kStoredName = wxT("wxDirCtrl");
const int kDefaultSide = 100;

// The filter index the control is made with: the toolkit reads the filter
// of a negative index outside its list (the loader fails on it) and takes
// any index past the list's end as no filter; a negative one is the first.
long FilterIndexToMake(long index)
{
    // The live window and the generated code both go through this, so they start on the same
    // filter. An index of -1 becomes 0, while 5 stays 5 even when the list has a single entry.
    return index < 0 ? 0 : index;
}
}  // namespace

wbDirCtrlProxy::wbDirCtrlProxy()
{
    m_name = kStoredName;
}

void wbDirCtrlProxy::DefineProperties(wbProxy* parent)
{
    // The flags combine freely.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxDIRCTRL_DIR_ONLY"), wxDIRCTRL_DIR_ONLY, false, wxT(""), "Only show directories, and not files."},
        {wxT("wxDIRCTRL_3D_INTERNAL"), wxDIRCTRL_3D_INTERNAL, false, wxT(""),
         "Use 3D borders for internal controls."},
        {wxT("wxDIRCTRL_SELECT_FIRST"), wxDIRCTRL_SELECT_FIRST, false, wxT(""),
         "When setting the default path, select the first file in the directory."},
        {wxT("wxDIRCTRL_SHOW_FILTERS"), wxDIRCTRL_SHOW_FILTERS, false, wxT(""), "Show the drop-down filter list."},
        {wxT("wxDIRCTRL_EDIT_LABELS"), wxDIRCTRL_EDIT_LABELS, false, wxT(""),
         "Allow the folder and file labels to be editable."},
    };
    DefineControlProperties(
        this, parent, {wxT("ID_DIRCTRL"), -1, wxT("wxGenericDirCtrl")},
        {{_("The default folder."), wxVariant(wxString(), kDefaultFolder)},
         {_("The filename filter, for example 'All files (*.*)|*.*|JPEG files (*.jpg)|*.jpg.'"),
          wxVariant(wxString(wxT("All files (*.*)|*.*")), kFilter)},
         {_("The zero-based default filter setting."), wxVariant(0L, kDefaultFilter)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f650000);
    // The events reach the program from a tree inside the control and not from the control itself,
    // as DefineEventHandlers shows.
    AddEventSourcesProperty();
    // A tree needs room to show anything; the design may measure in dialog
    // units.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(kDefaultSide, false, parent));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(kDefaultSide, false, parent));
}

wxWindow* wbDirCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Folder and filter pass through GetDisplayString because the properties hold them as they are
    // typed for a string literal, whereas the control needs the plain text. GenerateCreationCode
    // starts from the unconverted property texts instead.
    return new wxGenericDirCtrl(parent, GetIdValue(designHandlers),
                                wbStringLiteral::GetDisplayString(GetPropertyString(kDefaultFolder)),
                                GetPositionValue(true), GetSizeValue(true), style,
                                wbStringLiteral::GetDisplayString(GetPropertyString(kFilter)),
                                int(FilterIndexToMake(GetPropertyLong(kDefaultFilter))), wxT("treeCtrl"));
}

wbPropertyChange wbDirCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Properties shared by all windows are dealt with in the base, and the code below runs only
    // when the answer is wbCHANGE_GOES_ON. After that, the three properties of this element count
    // as applied even when there is no live control, since the next one is made from the stored
    // values.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    auto* live = wxDynamicCast(m_liveWindow, wxGenericDirCtrl);
    if (name == kDefaultFolder)
    {
        // The stored path changes; the tree stays where it is.
        if (live)
            live->SetDefaultPath(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    if (name == kDefaultFilter)
    {
        if (live)
        {
            // The index gets the same correction as at creation, so typing -1 into the property
            // shows the first filter here too.
            const int index = int(FilterIndexToMake(property->GetValueAsLong()));
            live->SetFilterIndex(index);
            // The shown list follows, where it has such an entry.
            wxChoice* list = live->GetFilterListCtrl();
            // The drop-down exists only with wxDIRCTRL_SHOW_FILTERS, so the pointer can be null.
            // An index past the end must not reach SetSelection: with the entries "All files" and
            // "JPEG files", index 1 selects the second, while 2 leaves the shown selection alone.
            if (list && index >= 0 && index < int(list->GetCount()))
                list->SetSelection(index);
        }
        return wbCHANGE_APPLIED;
    }
    // A new filter text needs a new control. That happens only for an interactive edit of an
    // element shown in the tree; in other cases the text just waits in the property for the next
    // creation.
    if (name == kFilter)
    {
        // The filter list is built once, with the control.
        if (live && interactive && IsShownInTree())
            RecreateWindow(this);
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbDirCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // An element whose class is still the stored name wxDirCtrl would produce code that does not
    // compile, so the toolkit's class name takes its place. A class name the user has entered is
    // kept.
    wxString className = GetPropertyString(wbPROP_CLASS);
    if (className == kStoredName)
        className = GetWxClassName();
    // Paths and filters are not translated.
    const wxString arguments =
        parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
        GenerateStringLiteral(this, GetPropertyString(kDefaultFolder), true) + wxT(", ") +
        wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
        GenerateStyleCode(this) + wxT(", ") + GenerateStringLiteral(this, GetPropertyString(kFilter), true) +
        wxString::Format(wxT(", %ld"), FilterIndexToMake(GetPropertyLong(kDefaultFilter)));
    // The argument order above follows the wxGenericDirCtrl constructor, with the style before the
    // filter and the filter index last. The common settings come after the creation statement
    // because they work on the variable it assigns.
    wxString code = GenerateCreationStatement(variable, className, arguments, nullptr, true);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbDirCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The events come from the control's inner tree, under its fixed
    // identifier.
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    // The event table entry names wxID_TREECTRL directly where other controls put %ID%, since an
    // entry for the control's own identifier would not match events sent by the inner tree. The
    // handler's name is still built from the element's identifier name.
    infos.AddHandlerInfo(wxEVT_TREE_SEL_CHANGED, wxT("wxEVT_COMMAND_TREE_SEL_CHANGED"),
                         wxT("EVT_TREE_SEL_CHANGED( wxID_TREECTRL, %FUNCTION% )"), wxT("wxTreeEvent"), body,
                         wxT("On%IDNAME%SelChanged"), _("This handler is called when the tree selection changes."),
                         0);
    infos.AddHandlerInfo(wxEVT_TREE_ITEM_ACTIVATED, wxT("wxEVT_COMMAND_TREE_ITEM_ACTIVATED"),
                         wxT("EVT_TREE_ITEM_ACTIVATED( wxID_TREECTRL, %FUNCTION% )"), wxT("wxTreeEvent"), body,
                         wxT("On%IDNAME%ItemActivated"),
                         _("This handler is called when an item has been activated, i.e. chosen by double clicking "
                           "it with mouse or from keyboard."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbDirCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbControlProxy::GetHeaderIncludes(includes);
    AddHeaderInclude(includes, wxT("wx/dirctrl.h"));
}

void wbDirCtrlProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(kFilter);
}

wxArrayString wbDirCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& defaultFolder = wxEmptyString, const wxPoint& "
            "pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = "
            "wxDIRCTRL_3D_INTERNAL|wxSUNKEN_BORDER, const wxString& filter = wxEmptyString, int defaultFilter = "
            "0):%BASECLASS%(parent, id, defaultFolder, pos, size, style, filter, defaultFilter)"));
}

wxString wbDirCtrlProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // A class named after the element is the toolkit's own, as in the code:
    // answered as it stands, the resource writer gives the loader the
    // toolkit class and no subclass.
    if (GetPropertyString(wbPROP_CLASS) == kStoredName)
    {
        // The early return skips the base class, so the output parameter has to be set here; the
        // caller would otherwise read whatever it held before.
        placeholder = false;
        return kStoredName;
    }
    return wbControlProxy::GetXRCClassName(settings, preview, placeholder);
}

int wbDirCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The level is handed to the writer when it is constructed, and the tags below are written
    // through that one object.
    const wbXRCTagWriter tags(exporter, this, level);
    // The loader reads both as texts, its escapes undone.
    tags.TextWhenSet(wxT("defaultfolder"), tags.Display(kDefaultFolder));
    tags.TextWhenSet(wxT("filter"), tags.Display(kFilter));
    tags.Int(wxT("defaultfilter"), kDefaultFilter);
    return 0;
}

std::vector<wbElementKind> wbDirCtrlProxy::GetCatalogueKinds()
{
    // The importer accepts both class names separated by the bar, so resources using either
    // wxDirCtrl or wxGenericDirCtrl lead to this element. The names between percent signs in the
    // template refer to the properties by their keys, including the spaces.
    return {
        wbElementKind(wbKIND_DIR_CTRL, "Advanced", 20, "wxGenericDirCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 30)
            .MenuLabel(wxTRANSLATE("Add wxDirCtrl"))
            .MenuHelp(wxTRANSLATE("Adds a wxDirCtrl."))
            .ReadsXRC("wxDirCtrl|wxGenericDirCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %Default folder%, %POSITION%, %SIZE%, %STYLE%, %Filter%, %Default filter%")
            .Description(wxTRANSLATE("A control for displaying directories and files.")),
    };
}

void wbDirCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The shared control settings are read first, and then the three values that only this control
    // has.
    importer.ReadControlBase(element, node);
    // A tag that is absent leaves the property untouched. Without this test, a resource with no
    // filter tag would replace the initial "All files (*.*)|*.*" with an empty text.
    if (importer.FindParamNode(node, wxT("filter")))
        element->SetPropertyString(wxT("Filter"), importer.GetText(node, wxT("filter")));
    if (importer.FindParamNode(node, wxT("defaultfolder")))
        element->SetPropertyString(wxT("Default folder"), importer.GetText(node, wxT("defaultfolder")));
    // The index is stored exactly as read, even when negative; FilterIndexToMake corrects it
    // later, when the control or its code is made.
    if (importer.FindParamNode(node, wxT("defaultfilter")))
        element->SetPropertyLong(wxT("Default filter"), importer.GetLong(node, wxT("defaultfilter")));
}
