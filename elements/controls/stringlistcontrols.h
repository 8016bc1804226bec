// What the choice, combo box, list box and check list box elements share:
// their items kept as one "|"-separated text, the live control filled from
// it, the initial selection, and the pieces of their creation code.
#pragma once

#include "base/text/stringlists.h"
#include "elements/controls/controlhelpers.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <functional>
#include <memory>
#include <vector>

class wbProperty;
class wbControlProxy;
class wbEventHandlerInfos;
class wbProxy;
class wxXmlDocument;
class wxXmlNode;

// The "Strings" property, for a list that the program may change later
// when `initialList` is set.
wbOwnProperty StringsProperty(bool initialList);
// The "Initial value" property: the item selected at first.
wbOwnProperty InitialSelectionProperty();

// The items as the design surface shows them.
wxArrayString GetDisplayItems(wbProxy* element, const wxArrayString& items);

// A change of "Strings" or "Initial value" on the live control: the items
// (in their display forms when `displayForms` is set) replace the list and
// the initial value is selected again. Answers 0 for those properties, 1 for
// any other.
wbPropertyChange ApplyStringListProperty(wbProxy* element, wbProperty* property, bool displayForms, bool hasInitialValue);
// Selects the "Initial value" on the live control with the toolkit's own
// SetStringSelection, the call the generated code makes, so that the design
// surface shows what the program will show. An empty value or one that is
// not among the items leaves the selection as it is.
bool SelectLiveInitialValue(wbProxy* element);

// The pieces of a list control's default constructor arguments.
struct wbStringListArguments
{
    wxString parent;
    wxString identifier;
    wxString position;
    wxString size;
    wxString array;     // the string array variable
    wxString style;
};
wbStringListArguments MakeStringListArguments(wbControlProxy* element, int flags);

// A list control's creation code: the string array of the list property
// (left out when the custom arguments already made it), the creation
// statement with the given default arguments, the selection statement, the
// help, font, colour, hidden and enabled statements, the sizer statement with
// flag 4, and the tool bar statement.
wxString GenerateStringListControlCode(wbControlProxy* element, const wxString& arguments,
                                       const wxString& selectionCode, int flags,
                                       const wxChar* listProperty = wxT("Strings"));
// The literal of a text read from a file, which the program shows as it
// stands: its first "=" is marked as literal, or "x=y" would name a symbol x.
wxString GeneratePlainTextLiteral(wbProxy* element, const wxString& text);
// The items an import kept of a list (wbPROP_KEPT_XRC_ITEMS) that go with
// the element's items: for each item, the first kept one not yet taken whose
// text (as textOf reads it) is the item's, or null.
struct wbKeptXRCItems
{
    std::unique_ptr<wxXmlDocument> document;
    std::vector<const wxXmlNode*> byItem;
};
wbKeptXRCItems MatchKeptXRCItems(wbProxy* element, const wxArrayString& items,
                                 const std::function<wxString(const wxXmlNode*)>& textOf);
// "\t<variable>->SetStringSelection(<literal>);\n", or nothing for an empty
// text.
wxString GenerateStringSelectionCode(wbProxy* element, const wxString& text);
// The selection statement of the item the list shows for the "Initial
// value", for lists whose text field takes the value as stored.
wxString GenerateShownSelectionCode(wbProxy* element);

// The list box's own events: an item selected and an item double-clicked.
void AddListBoxEventHandlers(wbEventHandlerInfos& infos);

// The selection, scroll bar and sort flags of list boxes. With
// `horizontalInScrollbarGroup` wxLB_HSCROLL joins the vertical scroll bar
// flags' exclusive group.
std::vector<wbStyleFlag> ListBoxStyleFlags(bool horizontalInScrollbarGroup);
// The window styles that list boxes offer besides their own flags: the
// border styles, wxWANTS_CHARS and the repaint-on-resize style.
extern const unsigned int wbLIST_BOX_WINDOW_STYLES;
// The constructor signature of a custom list box class.
extern const wxChar* const wbLIST_BOX_CONSTRUCTOR;
// The description of a list box's flags for the project's target version,
// each sentence with its own blank.
wxString DescribeListBoxStyle(wbProxy* element);
