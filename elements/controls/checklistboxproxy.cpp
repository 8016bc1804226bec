/*
 * Models a list box with a check box beside each item in the designer. The items are held in one
 * string property that SplitStringListItems takes apart, and the items checked at the start are
 * kept separately as indices. ReadXRCTags collects both from the content tag, CheckedItemsOf
 * decodes the indices, and GenerateCreationCode and WriteXRCTags combine them with the items
 * again. An index means a position in the item list, so reading and writing must count the items
 * in the same way.
 */
#include "elements/controls/checklistboxproxy.h"

#include <wx/checklst.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "base/text/stringlists.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbCheckListBoxProxy, wbControlProxy);

namespace
{
// The items an XRC file checks ("<item checked="1">"), by their indices
// joined with "|": kept with an imported element, checked by the generated
// code and written back.
constexpr const wxChar* kCheckedItems = wxT("Checked items");

// Turns a kept text such as 0|2 into the numbers 0 and 2, in the order written. An empty property
// gives an empty list. No upper limit is applied here, as this function does not look at the
// items; GenerateCreationCode compares the indices with the item count itself.
std::vector<long> CheckedItemsOf(wbProxy* element)
{
    std::vector<long> checked;
    // The zero as last argument turns off the escape character of wxSplit, to match the wxJoin
    // call in ReadXRCTags.
    for (const wxString& piece : wxSplit(element->GetPropertyString(kCheckedItems), wxT('|'), wxT('\0')))
    {
        long index = 0;
        // ToLong succeeds only if the whole piece is a number, so empty pieces and ones like 2x
        // are dropped, and so are negative numbers.
        if (piece.ToLong(&index) && index >= 0)
            checked.push_back(index);
    }
    return checked;
}
}  // namespace

wbCheckListBoxProxy::wbCheckListBoxProxy()
{
    m_name = wxT("wxCheckListBox");
}

void wbCheckListBoxProxy::DefineProperties(wbProxy* parent)
{
    DefineControlProperties(this, parent, {wxT("ID_CHECKLISTBOX"), -1, wxT("wxCheckListBox")},
                            {StringsProperty(true)}, {wbCommonGroup::Appearance, wbCommonGroup::Validator},
                            ListBoxStyleFlags(true), wbLIST_BOX_WINDOW_STYLES);
}

wxWindow* wbCheckListBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The list is created without items; they reach it through ApplyStringListProperty, which
    // OnPropertyChanged calls.
    return new wxCheckListBox(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                              wxArrayString(), style, wxDefaultValidator, wxT("listBox"));
}

wbPropertyChange wbCheckListBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // The items are shown exactly as written, symbol names and all.
    return ApplyStringListProperty(this, property, false, false);
}

wxString wbCheckListBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // The order is that of the wxCheckListBox constructor: parent, identifier, position, size,
    // choices, style. The style comes after the choices, so the array cannot be left out.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") + a.position + wxT(", ") + a.size +
                               wxT(", ") + a.array + wxT(", ") + a.style;
    const wxString variable = GetVariableName();
    wxString checks;
    const size_t count = SplitStringListItems(GetPropertyString(wbPROP_STRINGS)).size();
    // Check needs an existing item, so indices past the end are skipped. With three items and the
    // kept text 1|5 only Check(1) is written. The cast to size_t is harmless because
    // CheckedItemsOf returns no negative index.
    for (long index : CheckedItemsOf(this))
        if (size_t(index) < count)
            checks += wxString::Format(wxT("\t%s->Check(%ld);\n"), variable, index);
    // The Check calls are passed apart from the constructor arguments, since they are statements
    // that need the created control.
    return GenerateStringListControlCode(this, arguments, checks, flags);
}

void wbCheckListBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // All three list events start with this body; event.Skip() lets the event travel on to other
    // handlers.
    const wxString body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_LISTBOX_DCLICK, wxT("wxEVT_COMMAND_LISTBOX_DOUBLECLICKED"),
                         wxT("EVT_LISTBOX_DCLICK( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%DoubleClicked"),
                         _("This handler is called when the user double-clicks an item in the checklistbox."), 0);
    infos.AddHandlerInfo(wxEVT_LISTBOX, wxT("wxEVT_COMMAND_LISTBOX_SELECTED"), wxT("EVT_LISTBOX( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the checklistbox."), 0);
    infos.AddHandlerInfo(wxEVT_CHECKLISTBOX, wxT("wxEVT_COMMAND_CHECKLISTBOX_TOGGLED"),
                         wxT("EVT_CHECKLISTBOX( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%Toggled"),
                         _("This handler is called when the user toggles the checkbox next to an item in the "
                           "checklistbox."),
                         0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbCheckListBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_STRINGS);
}

wxString wbCheckListBoxProxy::GetDescription()
{
    wxString text = wxT("This wxCheckedListBox");
    AppendIdAndSizeDescription(this, text, wxT("."));
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbCheckListBoxProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(wbLIST_BOX_CONSTRUCTOR);
}

int wbCheckListBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // Items and checked indices go to the exporter together, because in XRC the mark is an
    // attribute of the single item and not a tag of its own.
    exporter.WriteItemList(this, SplitStringListItems(GetPropertyString(wbPROP_STRINGS)), level, wxT("content"),
                           CheckedItemsOf(this));
    return 0;
}

std::vector<wbElementKind> wbCheckListBoxProxy::GetCatalogueKinds()
{
    // Both class names in the XRC entry, parted by a bar, lead to the same ReadXRCTags.
    return {
        wbElementKind(wbKIND_CHECK_LIST_BOX, "Lists", 30, "wxCheckListBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 40)
            .MenuHelp(wxTRANSLATE("Adds a wxCheckListBox."))
            .ReadsXRC("wxCheckListBox|wxCheckList", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("Displays a list of strings, either single or multiple selectable, and also displays a checkbox by each item.")),
    };
}

void wbCheckListBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    wxString items;
    // The loader's list holds the items given, empty ones too, and none
    // without any.
    importer.JoinParamItems(node, items, wxT("content"), wxT("item"));
    element->SetPropertyString(wbPROP_STRINGS, items);
    // The loader checks the items marked so, counting every item.
    wxArrayString checked;
    // The index counts item elements only. With three items of which the second is marked, the
    // kept text is 1.
    long index = 0;
    // A node without a content tag has nothing to check, and the loop is skipped.
    if (wxXmlNode* content = importer.FindParamNode(node, wxT("content")))
        for (wxXmlNode* item = content->GetChildren(); item; item = item->GetNext())
        {
            // Text and comment nodes between the items must not be counted, or the later indices
            // would no longer match the positions in the string property.
            if (item->GetType() != wxXML_ELEMENT_NODE || item->GetName() != wxT("item"))
                continue;
            // A missing attribute reads as 0, and only the exact text 1 counts as checked.
            if (item->GetAttribute(wxT("checked"), wxT("0")) == wxT("1"))
                checked.Add(wxString::Format(wxT("%ld"), index));
            // Unchecked items move the index on too, as it stands for the position among all
            // items.
            ++index;
        }
    // An element with no checked items gets no kept value at all, which CheckedItemsOf reads as an
    // empty list.
    if (!checked.empty())
        wbSetKeptValue(element, kCheckedItems, wxJoin(checked, wxT('|'), 0));
}
