/*
 * Supplies the list controls with their shared handling of items and initial selection, both on
 * the live control and in generated code. Items are stored as one "|"-separated property, which is
 * split for the live control and written as a string array for the program. The selection goes by
 * text, not by index, and has to follow the filling of the list on both sides. For code,
 * MakeStringListArguments prepares the default arguments and GenerateStringListControlCode
 * assembles the statements around them; both derive the array's name from the element's variable
 * name, so the names agree.
 */
#include "elements/controls/stringlistcontrols.h"

#include <wx/ctrlsub.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/xml/xml.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/controlproxy.h"
#include "model/codevalues.h"
#include "model/eventhandlers.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

wbOwnProperty StringsProperty(bool initialList)
{
    // The flag changes only the help text; the property's name, empty default and "stringlist"
    // type are the same either way.
    const wxString help = initialList ? _("An initial list of strings, separated by the pipe (|) character.")
                                      : _("A list of strings, separated by the pipe (|) character.");
    return {help, wxVariant(wxString(), wbPROP_STRINGS), wxT("stringlist")};
}

wbOwnProperty InitialSelectionProperty()
{
    return {_("The initial selection."), wxVariant(wxString(), wbPROP_INITIAL_VALUE)};
}

wxArrayString GetDisplayItems(wbProxy* element, const wxArrayString& items)
{
    // Order and count are kept, so an index into the result is also an index into the items.
    wxArrayString shown;
    for (const wxString& item : items)
        shown.Add(wbStringLiteral::GetDisplayString(item));
    return shown;
}

bool SelectLiveInitialValue(wbProxy* element)
{
    wxWindow* live = element->GetLiveWindow();
    // wxItemContainer is a mix-in that does not derive from wxObject, so wxDynamicCast cannot
    // reach it. The C++ cast crosses over from the window class and gives null when there is no
    // live window.
    auto* container = dynamic_cast<wxItemContainer*>(live);
    if (!container)
        return false;
    const wxString shown = wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_INITIAL_VALUE));
    // Tested before anything is deselected, so that a value missing from the list costs the user
    // no existing selection. FindString ignores case by default: "red" finds "Red".
    if (shown.empty() || container->FindString(shown) == wxNOT_FOUND)
        return false;
    // The program's list starts with this one item selected; a list that
    // keeps several selections drops the one chosen before.
    auto* list = wxDynamicCast(live, wxListBox);
    if (list && list->HasMultipleSelection())
        list->DeselectAll();
    return container->SetStringSelection(shown);
}

wbPropertyChange ApplyStringListProperty(wbProxy* element, wbProperty* property, bool displayForms, bool hasInitialValue)
{
    const wxString name = property->GetName();
    // Without hasInitialValue, a change of the initial value falls through to
    // wbCHANGE_NOT_HANDLED, and the caller has to deal with it.
    if (hasInitialValue && name == wbPROP_INITIAL_VALUE)
    {
        SelectLiveInitialValue(element);
        return wbCHANGE_APPLIED;
    }
    if (name != wbPROP_STRINGS)
        return wbCHANGE_NOT_HANDLED;
    auto* container = dynamic_cast<wxItemContainer*>(element->GetLiveWindow());
    // With no list to fill, the change still counts as applied, because the new value is already
    // in the property.
    if (!container)
        return wbCHANGE_APPLIED;
    wxArrayString items = SplitStringListItems(property->GetValueAsString());
    if (displayForms)
        items = GetDisplayItems(element, items);
    // Clearing also drops the selection, so the initial value is selected again once the new items
    // are in. "Red|Green" with the initial value "Green" ends as two items with the second
    // selected; selecting before Append would find nothing.
    container->Clear();
    if (!items.empty())
        container->Append(items);
    if (hasInitialValue)
        SelectLiveInitialValue(element);
    return wbCHANGE_APPLIED;
}

wbStringListArguments MakeStringListArguments(wbControlProxy* element, int flags)
{
    wbStringListArguments arguments;
    // Set first, because the position and size code below are generated from it.
    arguments.parent = element->GetParentWindowCode();
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    arguments.identifier = wbIdentifierArgument(idName, flags);
    arguments.position = wbGeneratePositionCode(element, arguments.parent);
    arguments.size = wbGenerateSizeCode(element, arguments.parent);
    // Only the name of the array is settled here. Its declaration is written by
    // GenerateStringListControlCode, which forms the name in the same way.
    arguments.array = MakeStringsVariableName(element->GetVariableName());
    arguments.style = GenerateStyleCode(element);
    return arguments;
}

wxString GenerateStringSelectionCode(wbProxy* element, const wxString& text)
{
    if (text.empty())
        return wxString();
    return wxT("\t") + element->GetVariableName() + wxT("->SetStringSelection(") +
           GenerateStringLiteral(element, text) + wxT(");\n");
}

wxString GeneratePlainTextLiteral(wbProxy* element, const wxString& text)
{
    return GenerateStringLiteral(element, wbStringLiteral::PlainText(text));
}

wbKeptXRCItems MatchKeptXRCItems(wbProxy* element, const wxArrayString& items,
                                 const std::function<wxString(const wxXmlNode*)>& textOf)
{
    wbKeptXRCItems kept;
    // Sized before the markup is parsed, so byItem has one entry for each item even when nothing
    // was kept, and callers can index it without a check.
    kept.byItem.assign(items.size(), nullptr);
    // The pointers in byItem lead into this document, so they are valid only as long as the
    // returned structure keeps it.
    kept.document = wbParseKeptXRCMarkup(element->GetPropertyString(wbPROP_KEPT_XRC_ITEMS));
    if (!kept.document)
        return kept;
    std::vector<const wxXmlNode*> unmatched;
    // Text and comment nodes between the items are passed over; only elements can match.
    for (const wxXmlNode* node = kept.document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE)
            unmatched.push_back(node);
    // An item renamed or removed since leaves its kept one unused. The
    // import stored the file's item as literal text.
    for (size_t i = 0; i < items.size(); ++i)
        for (const wxXmlNode*& node : unmatched)
            if (node && (wbStringLiteral::PlainText(textOf(node)) == items[i] || textOf(node) == items[i]))
            {
                // The loop variable is a reference into unmatched, so clearing it marks the kept
                // item as taken. With the items A, A, B and the kept items A1, B1, A2, the first A
                // gets A1, the second A2, and B gets B1; without the clearing, both would get A1.
                kept.byItem[i] = node;
                node = nullptr;
                break;
            }
    return kept;
}

wxString GenerateShownSelectionCode(wbProxy* element)
{
    // The selection is made by the text the list shows. That text is a
    // plain literal: its first "=" is marked as literal, or "x%=y" shown as
    // "x=y" would name a symbol x.
    if (wbShowsUnselectedValue(element))
        return wxString();
    // The value goes from stored form to shown text and then back to a literal of that text, so
    // the statement searches for exactly what the list displays.
    const wxString shown = wbStringLiteral::GetDisplayString(element->GetPropertyString(wbPROP_INITIAL_VALUE));
    return GenerateStringSelectionCode(element, wbStringLiteral::PlainText(shown));
}

wxString GenerateStringListControlCode(wbControlProxy* element, const wxString& arguments,
                                       const wxString& selectionCode, int flags, const wxChar* listProperty)
{
    const wxString variable = element->GetVariableName();
    wxArrayString filled;
    // Generated before the array code although it stands after it in the result: only this call
    // reports in `filled` which properties the custom arguments have used.
    const wxString statement = element->GenerateCreationStatement(
        variable, element->GetPropertyString(wbPROP_CLASS), arguments, &filled, true);
    wxString code;
    // Custom arguments that name the list have declared the array along
    // with the statement.
    if (filled.Index(listProperty, true) == wxNOT_FOUND)
        code += element->GenerateStringArrayCode(MakeStringsVariableName(variable),
                                                 element->GetPropertyString(listProperty));
    // The array declaration must precede this statement, whose arguments name it, and the
    // selection must follow, since it needs a control that exists and has its items.
    code += statement;
    code += selectionCode;
    code += element->GenerateCommonSettingsCode(variable, flags);
    return code;
}

void AddListBoxEventHandlers(wbEventHandlerInfos& infos)
{
    // Both handlers start with the same body; event.Skip() lets the event go on to other handlers.
    const wxString body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_LISTBOX, wxT("wxEVT_COMMAND_LISTBOX_SELECTED"), wxT("EVT_LISTBOX( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), body, wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the listbox."), 0);
    infos.AddHandlerInfo(wxEVT_LISTBOX_DCLICK, wxT("wxEVT_COMMAND_LISTBOX_DOUBLECLICKED"),
                         wxT("EVT_LISTBOX_DCLICK( %ID%, %FUNCTION% )"), wxT("wxCommandEvent"), body,
                         wxT("On%IDNAME%DoubleClicked"),
                         _("This handler is called when the user double-clicks an item in the listbox."), 0);
}

// A const at namespace scope is private to its source file by default. The extern declarations in
// the header included above give this one and the constructor text external linkage, so that
// include has to stay.
const unsigned int wbLIST_BOX_WINDOW_STYLES = 0x1f250000;

const wxChar* const wbLIST_BOX_CONSTRUCTOR =
    wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = "
        "wxDefaultSize, const wxArrayString& choices = wxArrayString(), long style = 0, const wxValidator& validator "
        "= wxDefaultValidator):%BASECLASS%(parent, id, pos, size, choices, style, validator)");

std::vector<wbStyleFlag> ListBoxStyleFlags(bool horizontalInScrollbarGroup)
{
    // The flags that carry this group name exclude one another. With horizontalInScrollbarGroup
    // set, wxLB_HSCROLL therefore cannot be combined with either vertical scroll bar flag;
    // otherwise it is an independent switch.
    const wxChar* const scrollbars = wxT("vertical-scrollbar");
    return {
        {wxT("wxLB_SINGLE"), wxLB_SINGLE, true, wxT("listbox-style"), "Specifies a single-selection listbox."},
        {wxT("wxLB_MULTIPLE"), wxLB_MULTIPLE, false, wxT("listbox-style"), "Specifies a multiple-selection listbox."},
        {wxT("wxLB_EXTENDED"), wxLB_EXTENDED, false, wxT("listbox-style"),
         "Specifies an extended-selection listbox. The user can select multiple items using the SHIFT key and the "
         "mouse or special key combinations."},
        // The scroll bar flags take this toolkit's values: in older ones
        // wxLB_ALWAYS_SB was 0x400, which now means no scroll bar at all.
        {wxT("wxLB_ALWAYS_SB"), wxLB_ALWAYS_SB, false, scrollbars, "Always show a vertical scrollbar."},
        {wxT("wxLB_NEEDED_SB"), wxLB_NEEDED_SB, false, scrollbars, "Only create a vertical scrollbar if needed."},
        {wxT("wxLB_HSCROLL"), wxLB_HSCROLL, false, horizontalInScrollbarGroup ? scrollbars : wxT(""),
         "Create horizontal scrollbar if contents are too wide (Windows only)."},
        {wxT("wxLB_SORT"), wxLB_SORT, false, wxT(""), "The listbox contents are sorted in alphabetical order."},
    };
}

wxString DescribeListBoxStyle(wbProxy* element)
{
    // By name: wxLB_NEEDED_SB is no bit of its own in this toolkit.
    const wxArrayString set =
        wxSplit(wbCodeStyleString(element, wbSTYLES_WINDOW_STYLE, element->GetTargetWxVersion()), wxT('|'),
                wxT('\0'));
    // Compares whole names, so a flag is found only when its entry matches exactly.
    auto has = [&set](const wxChar* name) { return set.Index(name) != wxNOT_FOUND; };
    wxString text;
    if (has(wxT("wxLB_SINGLE")))
        text += wxT(" It's a single-selection listbox.");
    else if (has(wxT("wxLB_MULTIPLE")))
        text += wxT(" It's a multiple-selection listbox.");
    if (has(wxT("wxLB_EXTENDED")))
        text += wxT(" It's an extended-selection listbox.");
    if (has(wxT("wxLB_SORT")))
        text += wxT(" Strings will be sorted alphabetically.");
    if (has(wxT("wxLB_ALWAYS_SB")))
        text += wxT(" It will always show a vertical scrollbar.");
    if (has(wxT("wxLB_NEEDED_SB")))
        text += wxT(" It will only show a vertical scrollbar when necessary.");
    if (has(wxT("wxLB_HSCROLL")))
        text += wxT(" It will show a horizontal scrollbar.");
    return text;
}
