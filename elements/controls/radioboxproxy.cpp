/*
 * Carries a radio box through the designer: its properties, the live window, generated C++, and
 * XRC in both directions. The properties are the source for all of these; the items are split
 * afresh from one string whenever they are needed. Item attributes without a property of their
 * own, such as the hidden and enabled states, are kept as markup when ReadXRCTags imports them,
 * then matched to the items again by text for the generated code and for the export. An initial
 * selection is generated or exported only when it names an existing item.
 */
#include "elements/controls/radioboxproxy.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/radiobox.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "base/text/stringlists.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbRadioBoxProxy, wbControlProxy);

namespace
{
// These names are the keys of the stored properties. ReadXRCTags and the catalogue template spell
// the same names out, so a change here has to be made there too.
const wxChar* const kMajorDimension = wxT("Major dimension count");
const wxChar* const kItems = wxT("Items");

// The text of a kept "item" tag, as the import read it into the items.
wxString KeptRadioItemText(const wxXmlNode* node)
{
    return wbXRCReadingContext::GetNodeContent(node);
}
}  // namespace

wbRadioBoxProxy::wbRadioBoxProxy()
{
    m_name = wxT("wxRadioBox");
}

void wbRadioBoxProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxRA_SPECIFY_ROWS"), wxRA_SPECIFY_ROWS, true, wxT("radiobox-style"),
         "Specifies that the major dimension is rows."},
        {wxT("wxRA_SPECIFY_COLS"), wxRA_SPECIFY_COLS, false, wxT("radiobox-style"),
         "Specifies that the major dimension is columns."},
    };
    // A new box starts with two items, one row and selection 0, which is a valid index from the
    // outset. The two direction styles above share one group, with rows switched on.
    DefineControlProperties(
        this, parent, {wxT("ID_RADIOBOX"), -1, wxT("wxRadioBox")},
        {{_("The radiobox label."), wxVariant(_("Radiobox"), wbPROP_LABEL), wxT("multiline")},
         {_("The number of rows or columns, depending on whether the style is wxRA_SPECIFY_ROWS or "
            "wxRA_SPECIFY_COLS."),
          wxVariant(1L, kMajorDimension)},
         {_("A list of labels, separated by the pipe (|) character."), wxVariant(wxT("&One|&Two"), kItems),
          wxT("stringlist")},
         {_("Zero-based index for the initial selection."), wxVariant(0L, wbPROP_INITIAL_VALUE)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x50000);
}

wxArrayString wbRadioBoxProxy::GetItems() const
{
    return SplitStringListItems(GetPropertyString(kItems));
}

bool wbRadioBoxProxy::HasSelectableInitialValue() const
{
    // With two items 0 and 1 pass, while -1 and 2 do not; with no items nothing passes. The sign
    // is tested before the cast, which would turn a negative index into a huge one. Creation code
    // and XRC export both ask here, so they leave the selection out in the same cases.
    const long selection = GetPropertyLong(wbPROP_INITIAL_VALUE);
    return selection >= 0 && size_t(selection) < GetItems().size();
}

wxWindow* wbRadioBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The window gets the items in their display form, while the property keeps the text as
    // stored. No selection is made here; OnPropertyChanged makes it when the properties are
    // applied to the new window.
    const wxArrayString items = GetDisplayItems(this, GetItems());
    return new wxRadioBox(parent, GetIdValue(designHandlers), label, GetPositionValue(true), GetSizeValue(true),
                          items, int(GetPropertyLong(kMajorDimension)), style, wxDefaultValidator,
                          wxT("radioBox"));
}

wbPropertyChange wbRadioBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees each change first, and only what it lets go on is handled below.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    // Null when there is no live window or it is of another class. The branches below then leave
    // the window alone but still report the change as applied, since the property already holds
    // the new value.
    auto* radios = wxDynamicCast(m_liveWindow, wxRadioBox);
    if (name == wbPROP_LABEL)
    {
        if (radios)
        {
            radios->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
            radios->Refresh();
        }
        return wbCHANGE_APPLIED;
    }
    // The toolkit takes the choices and the dimension when the box is constructed, so a change to
    // either is shown by making the live windows again, not by altering the present one.
    if (name == kMajorDimension || name == kItems)
    {
        // Applying every property to a new control must not make it again.
        if (interactive && IsShownInTree())
            GetContextProxy()->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_INITIAL_VALUE)
    {
        // An index past the last item leaves the selection alone, as the
        // generated program does.
        const long selection = property->GetValueAsLong();
        // A negative value counts as 0. In a box of two items, -1 selects the first, 1 the second,
        // and 2 changes nothing; in an empty box even 0 fails the test.
        if (radios && size_t(std::max(selection, 0L)) < radios->GetCount())
            radios->SetSelection(int(std::max(selection, 0L)));
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbRadioBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // Follows the toolkit's constructor: the label stands between identifier and position, and the
    // dimension between the choices and the style.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") +
                               GenerateStringLiteral(this, GetPropertyString(wbPROP_LABEL)) + wxT(", ") +
                               a.position + wxT(", ") + a.size + wxT(", ") + a.array + wxT(", ") +
                               wxString::Format(wxT("%ld"), GetPropertyLong(kMajorDimension)) + wxT(", ") + a.style;
    // Only an index among the items: the toolkit asserts on any other.
    wxString selection;
    if (HasSelectableInitialValue())
        selection = wxString::Format(wxT("\t%s->SetSelection(%ld);\n"), GetVariableName(),
                                     GetPropertyLong(wbPROP_INITIAL_VALUE));
    // The selection goes before the item states, so the initial item is chosen while every item is
    // still shown and enabled. Passing kItems names the property that holds this element's list.
    return GenerateStringListControlCode(this, arguments, selection + GenerateItemStatesCode(), flags, kItems);
}

wxString wbRadioBoxProxy::GenerateItemStatesCode()
{
    // As the loader sets them once the box holds its items. The toolkit's
    // 3.2 loader leaves an item's "tooltip" and "helptext" unset, which the
    // code does too: they are written back to the resource only.
    const wbKeptXRCItems kept = MatchKeptXRCItems(this, GetItems(), KeptRadioItemText);
    // The position in byItem is the item's index in the box, so it can be written straight into
    // the generated calls. An entry is null when nothing was kept for that item, which then gets
    // no code.
    const wxString variable = GetVariableName();
    wxString code;
    for (size_t i = 0; i < kept.byItem.size(); ++i)
    {
        const wxXmlNode* item = kept.byItem[i];
        // Only "1" says yes to the loader.
        if (item && item->GetAttribute(wxT("hidden"), wxT("0")) == wxT("1"))
            code += wxString::Format(wxT("\t%s->Show(%zu, false);\n"), variable, i);
        // A missing attribute means shown and enabled. The test is for the exact text "1", so
        // hidden="true" leaves an item shown but enabled="true" disables it. For the second item
        // of a box, hidden="1" with enabled="0" gives Show(1, false) and then Enable(1, false).
        if (item && item->GetAttribute(wxT("enabled"), wxT("1")) != wxT("1"))
            code += wxString::Format(wxT("\t%s->Enable(%zu, false);\n"), variable, i);
    }
    return code;
}

void wbRadioBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The box's own event is added before the update and common window events. The text with
    // %IDNAME% is a pattern for the handler's name, filled in from the element's identifier.
    infos.AddHandlerInfo(wxEVT_RADIOBOX, wxT("wxEVT_COMMAND_RADIOBOX_SELECTED"), wxT("EVT_RADIOBOX( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the radiobox."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbRadioBoxProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbControlProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    // The finding depends on nothing in the element itself: while the check is enabled, each radio
    // box examined is reported, after whatever the base has found.
    if (services.IsIntegrityCheckEnabled(UseRadioButtonsCheck))
        services.AddIntegrityFinding(findings, UseRadioButtonsCheck, this, nullptr);
}

void wbRadioBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // Adds to the base's names instead of replacing them. The items are listed as one property,
    // the whole string of labels separated by pipes.
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_LABEL);
    names.Add(kItems);
}

wxString wbRadioBoxProxy::GetDescription()
{
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    // A box without a label is called by its class, so the description never opens with empty
    // quotes.
    wxString text = label.empty() ? wxString(wxT("This wxRadioBox")) : wxT("'") + label + wxT("'");
    AppendIdAndSizeDescription(this, text, wxT("."));
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    const long dimension = GetPropertyLong(kMajorDimension);
    // Rows are tested first and so win if both styles are set; with neither, no dimension is
    // mentioned. A box with the row style and a dimension of 1 reads "Number of rows: 1. ".
    if (style & wxRA_SPECIFY_ROWS)
        text += wxString::Format(wxT("Number of rows: %ld"), dimension);
    else if (style & wxRA_SPECIFY_COLS)
        text += wxString::Format(wxT("Number of columns: %ld"), dimension);
    text += wxT(". ");
    // Comes after all the text is joined, since the label may hold characters that mean something
    // in markup.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbRadioBoxProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, const wxArrayString& choices = wxArrayString(), "
            "int majorDimension = 0, long style = wxRA_SPECIFY_COLS, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, label, pos, size, choices, majorDimension, style, "
            "validator)"));
}

int wbRadioBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Label(true);
    tags.Int(wxT("dimension"), kMajorDimension);
    // The loader selects without asking whether the item is there.
    if (HasSelectableInitialValue())
        tags.Int(wxT("selection"), wbPROP_INITIAL_VALUE);
    wxArrayString items = GetItems();
    // Loaders before 3.0 refuse a radio box without items; later ones make
    // it empty, as the generated code does.
    const wxString target = wbXRCSettings::For(this).m_targetWxVersion;
    // Applies only when the design names a target version below 3.0.0: 2.8.12 gets the extra item,
    // 3.0.0 does not. It is added to a local copy, so the design keeps its empty list, and no
    // selection is written for it because that test reads the property.
    if (items.empty() && !IsAnyVersion(target) && !IsVersionAtLeast(target, wxT("3.0.0")))
        items.Add(wxT("Dummy"));
    // Each item with what an import kept of it: its tool tip, help and state.
    const wbKeptXRCItems kept = MatchKeptXRCItems(this, items, KeptRadioItemText);
    // Holds one string for each item, in the same order. The match above is made after the extra
    // item may have been added, so both lists have the same length.
    wxArrayString attributes;
    for (const wxXmlNode* item : kept.byItem)
    {
        wxString markup;
        // Where nothing was kept the loop starts at null and the string stays empty, which still
        // takes up its place in the list. Each attribute starts with a space, as in hidden="1"
        // after the tag's name, and its value is escaped so that a quote inside cannot end it
        // early.
        for (const wxXmlAttribute* attribute = item ? item->GetAttributes() : nullptr; attribute;
             attribute = attribute->GetNext())
            markup += wxT(" ") + attribute->GetName() + wxT("=\"") + EscapeXRCValue(attribute->GetValue()) + wxT("\"");
        attributes.Add(markup);
    }
    exporter.WriteItemList(this, items, level, wxT("content"), std::vector<long>(), attributes);
    return 0;
}

std::vector<wbElementKind> wbRadioBoxProxy::GetCatalogueKinds()
{
    // ReadsXRC ties the XRC class name to ReadXRCTags, the counterpart of WriteXRCTags; a tag
    // added to one needs its place in the other.
    return {
        wbElementKind(wbKIND_RADIO_BOX, "Lists", 90, "wxRadioBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxRadioBox."))
            .ReadsXRC("wxRadioBox", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+O")
            .Template("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Items%, %Major dimension count%, %STYLE%")
            .Description(wxTRANSLATE("Groups a number of radio buttons with a static box and label.")),
    };
}

// Works on the element passed in, through its property names, and starts with what all controls
// share before reading the radio box's own tags.
void wbRadioBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    wxString items;
    // The loader's box holds the items given, and none without any.
    importer.JoinParamItems(node, items, wxT("content"), wxT("item"));
    // Set even when the resource lists no items, so the two sample labels of a new element do not
    // remain in an imported box.
    element->SetPropertyString(wxT("Items"), items);
    // An item's tool tip, help and state have no property: the items that
    // give any are kept as they came.
    wxString kept;
    // Only items with both attributes and text are kept, since the text is what later finds their
    // place again. Of "One" without attributes and "Two" with hidden="1", just the second is
    // stored. Nodes that are not elements, such as white space between the items, are passed over.
    if (wxXmlNode* content = importer.FindParamNode(node, wxT("content")))
        for (wxXmlNode* item = content->GetChildren(); item; item = item->GetNext())
            if (item->GetType() == wxXML_ELEMENT_NODE && item->GetName() == wxT("item") && item->GetAttributes() &&
                !KeptRadioItemText(item).empty())
                kept += wbXRCNodeMarkup(item);
    // Stored only when there is something to keep, so a box with plain items carries no extra
    // value.
    if (!kept.empty())
        wbSetKeptValue(element, wbPROP_KEPT_XRC_ITEMS, kept);
    // Without the tag the property stays as it was. The index is taken unchecked, since
    // HasSelectableInitialValue tests it against the items whenever code or XRC is written.
    if (importer.FindParamNode(node, wxT("selection")))
        element->SetPropertyLong(wbPROP_INITIAL_VALUE, importer.GetLong(node, wxT("selection")));
    // Read only if present, like the selection, so a resource without a dimension leaves the
    // element's own value standing.
    if (importer.FindParamNode(node, wxT("dimension")))
        element->SetPropertyLong(wxT("Major dimension count"), importer.GetLong(node, wxT("dimension")));
}
