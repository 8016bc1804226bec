/*
 * Edits the event handlers of one element as a check list with fields for the selected row.
 * RefreshHandlerList fills four parallel arrays (function, action, parameter, class), indexed by
 * list row, from the element's event infos and the document's entries. SelectHandler and ShowRow
 * copy a row into the fields, the change handlers copy a field back into its array, and
 * StoreEntries submits the checked rows. m_row is negative while no row is shown, and m_filling
 * silences the change handlers while code sets the controls. Toggling or renaming a handler also
 * records a code change for its function.
 */
#include "editor/eventhandlereditor.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/htmlwindow.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/memberentries.h"
#include "editor/classentries.h"
#include "editor/codetabs.h"
#include "editor/dialogview.h"
#include "elements/window/windowproxy.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbEventHandlerFunctionNameEditorCtrl, wxTextCtrl);

wxBEGIN_EVENT_TABLE(wbEventHandlerFunctionNameEditorCtrl, wxTextCtrl)
    EVT_LEFT_DCLICK(wbEventHandlerFunctionNameEditorCtrl::OnLeftDClick)
wxEND_EVENT_TABLE()

wxIMPLEMENT_DYNAMIC_CLASS(wbEventHandlerEditor, wxScrolledWindow);

// Several static texts share ID_LABEL, so the one update handler greys them together with the list
// when no document is shown.
wxBEGIN_EVENT_TABLE(wbEventHandlerEditor, wxScrolledWindow)
    EVT_CHECKLISTBOX(ID_HANDLER_LIST, wbEventHandlerEditor::OnHandlerToggled)
    EVT_LISTBOX(ID_HANDLER_LIST, wbEventHandlerEditor::OnHandlerSelected)
    EVT_LISTBOX_DCLICK(ID_HANDLER_LIST, wbEventHandlerEditor::OnShowSource)
    EVT_BUTTON(ID_VIEW, wbEventHandlerEditor::OnShowSource)
    EVT_BUTTON(ID_EDIT, wbEventHandlerEditor::OnEdit)
    EVT_COMBOBOX(ID_CLASS, wbEventHandlerEditor::OnClassSelected)
    EVT_TEXT(ID_FUNCTION_NAME, wbEventHandlerEditor::OnFunctionNameText)
    EVT_CHOICE(ID_ACTION, wbEventHandlerEditor::OnActionSelected)
    EVT_COMBOBOX(ID_PARAMETER, wbEventHandlerEditor::OnParameterSelected)
    EVT_TEXT(ID_PARAMETER, wbEventHandlerEditor::OnParameterText)
    EVT_UPDATE_UI(ID_LABEL, wbEventHandlerEditor::OnUpdateDocumentShown)
    EVT_UPDATE_UI(ID_HANDLER_LIST, wbEventHandlerEditor::OnUpdateDocumentShown)
    EVT_UPDATE_UI(ID_DESCRIPTION, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_CLASS, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_FUNCTION_NAME, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_EDIT, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_VIEW, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_ACTION, wbEventHandlerEditor::OnUpdateRowSelected)
    EVT_UPDATE_UI(ID_PARAMETER, wbEventHandlerEditor::OnUpdateRowSelected)
wxEND_EVENT_TABLE()

namespace
{
// Stands in an event's handler name template for the name part of the element's identifier;
// RefreshHandlerList puts that part in.
const wxChar* const kIdNamePlaceholder = wxT("%IDNAME%");

// The prototyping actions in the order of their keywords' numbers.
wxArrayString ActionLabels()
{
    // A label's index is its action number: ShowRow selects by the number of the stored keyword,
    // and OnActionSelected turns the selection back into a keyword. A label moved here would show
    // and store another action. TransferDataToWindow relies on index 0 being "<None>".
    wxArrayString labels;
    for (const char* label :
         {"<None>", "Show window", "Show unique window", "Destroy window", "Show message", "Show help"})
        labels.Add(wxGetTranslation(label));
    return labels;
}

// The three actions that name a window take its identifier.
bool ActionNamesWindow(int action)
{
    // Numbers 1 to 3 are "Show window", "Show unique window" and "Destroy window"; 0, 4 and 5 get
    // no window names to choose from.
    return action >= 1 && action <= 3;
}

// Pending code changes are collected in the document of the root element, not in that of the
// element shown, so queueing and cancelling both start here. Null when there is no element, no
// root, or a root document of another class.
wbDialogDocument* RootDocument(wbProxy* element)
{
    wbProxy* root = element ? element->GetRootProxy(false) : nullptr;
    return root ? wxDynamicCast(root->GetDocument(), wbDialogDocument) : nullptr;
}

// Programmatic changes of the page's controls raise change events; while
// the page fills its controls, those store nothing.
class FillingGuard
{
public:
    // The previous value is put back, not false, because guards nest: RefreshHandlerList holds one
    // while SelectHandler, ShowRow and FillParameterChoices run inside it. With a plain reset the
    // innermost guard would let the outer function's remaining changes be stored as the user's.
    explicit FillingGuard(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~FillingGuard() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

}  // namespace

// --- the function name field -----------------------------------------------------

wbEventHandlerFunctionNameEditorCtrl::wbEventHandlerFunctionNameEditorCtrl(wxWindow* parent, wxWindowID id,
                                                                           const wxString& value,
                                                                           const wxPoint& pos, const wxSize& size,
                                                                           long style)
    : wxTextCtrl(parent, id, value, pos, size, style)
{
}

void wbEventHandlerFunctionNameEditorCtrl::OnLeftDClick(wxMouseEvent&)
{
    if (auto* editor = wxDynamicCast(GetParent(), wbEventHandlerEditor))
        editor->EditFunctionName();
}

// --- the page ---------------------------------------------------------------------

wbEventHandlerEditor::wbEventHandlerEditor(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    // The base class is default constructed, so the window comes into being here; CreateControls
    // needs it as the parent of its controls and must come second.
    wxScrolledWindow::Create(parent, id, pos, size, style, wxT("panel"));
    CreateControls();
}

bool wbEventHandlerEditor::ShowToolTips()
{
    return GetUseToolTips();
}

void wbEventHandlerEditor::CreateControls()
{
    // Text and selection events raised while the controls are being made must not reach handlers
    // that use members not yet set.
    FillingGuard guard(m_filling);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND | wxALL, 5);
    const int label = wxLEFT | wxRIGHT | wxTOP;

    m_title = new wxStaticText(this, ID_LABEL, _("&Event handlers:"));
    column->Add(m_title, 0, wxALIGN_LEFT | label, 5);
    m_list = new wxCheckListBox(this, ID_HANDLER_LIST, wxDefaultPosition, wxSize(-1, 80), 0, nullptr, wxLB_SINGLE);
    column->Add(m_list, 1, wxEXPAND | wxALL, 5);
    column->Add(new wxStaticText(this, ID_LABEL, _("&Description:")), 0, wxALIGN_LEFT | label, 5);
    m_description = new wbHtmlWindow(this, ID_DESCRIPTION, wxDefaultPosition, wxSize(200, 55), wxHW_SCROLLBAR_AUTO);
    m_description->SetBorders(4);
    m_description->SetStandardFonts(10);
    column->Add(m_description, 0, wxEXPAND | wxALL, 5);

    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(nameRow, 0, wxEXPAND);
    auto* classColumn = new wxBoxSizer(wxVERTICAL);
    nameRow->Add(classColumn, 0, wxEXPAND);
    classColumn->Add(new wxStaticText(this, ID_CLASS_LABEL, _("&Class:")), 0, wxALIGN_LEFT | label, 5);
    m_classChoice = new wxComboBox(this, ID_CLASS, wxEmptyString, wxDefaultPosition, wxSize(160, -1), 0, nullptr,
                                   wxCB_READONLY);
    classColumn->Add(m_classChoice, 0, wxALL, 5);
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    nameRow->Add(nameColumn, 1, wxEXPAND);
    nameColumn->Add(new wxStaticText(this, ID_LABEL, _("&Function name:")), 0, wxALIGN_LEFT | label, 5);
    m_functionName = new wbEventHandlerFunctionNameEditorCtrl(this, ID_FUNCTION_NAME, wxEmptyString,
                                                              wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    nameColumn->Add(m_functionName, 0, wxEXPAND | wxALL, 5);
    nameRow->Add(new wxButton(this, ID_EDIT, _("Edi&t"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                 wxALIGN_BOTTOM | wxALL, 5);
    nameRow->Add(new wxButton(this, ID_VIEW, _("&View"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                 wxALIGN_BOTTOM | wxALL, 5);

    auto* actionRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(actionRow, 0, wxEXPAND);
    auto* actionColumn = new wxBoxSizer(wxVERTICAL);
    actionRow->Add(actionColumn, 0, wxEXPAND);
    actionColumn->Add(new wxStaticText(this, ID_LABEL, _("&Action:")), 0, wxALIGN_LEFT | label, 5);
    m_action = new wxChoice(this, ID_ACTION, wxDefaultPosition, wxSize(160, -1), ActionLabels());
    actionColumn->Add(m_action, 0, wxALL, 5);
    auto* parameterColumn = new wxBoxSizer(wxVERTICAL);
    actionRow->Add(parameterColumn, 1, wxEXPAND);
    parameterColumn->Add(new wxStaticText(this, ID_LABEL, _("&Parameter:")), 0, wxALIGN_LEFT | label, 5);
    m_parameter = new wxComboBox(this, ID_PARAMETER, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                 wxCB_DROPDOWN);
    parameterColumn->Add(m_parameter, 0, wxEXPAND | wxALL, 5);

    // The two buttons have no member, so they are fetched by identifier. The table must come after
    // the controls are made, since the loop below uses its windows without testing them. The texts
    // stay untranslated in it and are translated where they are set.
    struct Help
    {
        wxWindow* window;
        const char* text;
    } helps[] = {
        {m_list, "Check the event handlers you wish to handle."},
        {m_description, "A description of the selected event handler."},
        {m_classChoice, "Choose the class containing the event handler."},
        {m_functionName, "Double-click to edit the name of the selected event handler."},
        {FindWindow(ID_EDIT), "Edit the name of the selected event handler."},
        {FindWindow(ID_VIEW), "View the function source."},
        {m_action, "Specify an action to implement simple prototyping."},
        {m_parameter, "Specify a parameter for the current action."},
    };
    for (const Help& help : helps)
    {
        help.window->SetHelpText(wxGetTranslation(help.text));
        if (ShowToolTips())
            help.window->SetToolTip(wxGetTranslation(help.text));
    }
    SetSizer(outer);
    SetScrollRate(10, 10);
    // The page scrolls over its controls at their own size from the
    // start, however small the book makes it.
    FitInside();
}

wbProxy* wbEventHandlerEditor::GetElement() const
{
    return m_document ? m_document->GetElement() : nullptr;
}

// Finds the element whose class holds the handlers: the element itself when it has a class of its
// own, else its parent container. Without such a container the element is returned after all, so
// null means that no element is shown.
wbProxy* wbEventHandlerEditor::GetClassElement() const
{
    wbProxy* element = GetElement();
    if (!element || element->HasOwnClass())
        return element;
    wbProxy* owner = element->GetParentContainer(true);
    return owner ? owner : element;
}

// The body tag takes the system's window colours, so the description matches the fields around it.
// The text is inserted as it is, and HTML in it takes effect.
wxString wbEventHandlerEditor::MakeDescriptionHtml(const wxString& text)
{
    return wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT) + text + wxT("</BODY></HTML>");
}

// The first entry of the event type wins. Without a match, action becomes "NONE" and parameter
// empty, but function and className keep what the caller put in them; RefreshHandlerList depends
// on this to keep the default name it has just built.
bool FindEventHandlerEntry(wbDialogDocument* document, const wxString& eventTypeName, wxString& function,
                           wxString& action, wxString& parameter, wxString& className)
{
    action = wxT("NONE");
    parameter.clear();
    if (!document)
        return false;
    for (const wxString& entry : document->m_declarations.m_eventHandlers)
    {
        wxString type, entryFunction, entryAction, entryParameter, entryClass;
        SplitEventHandlerSpec(entry, type, entryFunction, entryAction, entryParameter, entryClass);
        if (type != eventTypeName)
            continue;
        function = entryFunction;
        action = entryAction;
        parameter = entryParameter;
        className = entryClass;
        return true;
    }
    return false;
}

bool wbEventHandlerEditor::FindHandlerEntry(const wxString& eventTypeName, wxString& function, wxString& action,
                                            wxString& parameter, wxString& className)
{
    return FindEventHandlerEntry(m_document, eventTypeName, function, action, parameter, className);
}

// Rebuilds the page from the document: the fields and arrays are emptied, then each event info
// gets a row, and the first row is selected. Changes held in the arrays of unchecked rows are
// lost, as such rows have no entry to be read back from.
void wbEventHandlerEditor::RefreshHandlerList()
{
    FillingGuard guard(m_filling);
    m_list->Clear();
    m_functionName->SetValue(wxEmptyString);
    m_description->SetPage(MakeDescriptionHtml(wxEmptyString));
    m_functions.clear();
    m_actions.clear();
    m_parameters.clear();
    m_classes.clear();
    m_classChoice->Clear();
    // The row and the infos belong to the element shown before. They are dropped before the new
    // element is looked at, so the early return below leaves no index into the emptied arrays.
    m_row = -1;
    m_infos = nullptr;
    wbProxy* element = GetElement();
    if (!element)
    {
        m_title->SetLabel(_("Event handlers:"));
        TransferDataToWindow();
        return;
    }
    m_title->SetLabel(wxString::Format(_("Event handlers for %s"), element->GetLabel()) + wxT(":"));
    m_list->Enable();
    m_infos = GetCachedEventHandlerInfos(element);
    const wxString idPart = IdentifierToNamePart(element->GetPropertyString(wbPROP_ID_NAME));
    for (size_t i = 0; m_infos && i < m_infos->GetCount(); ++i)
    {
        const wbEventHandlerInfo* info = m_infos->Item(i);
        const int row = m_list->Append(info->m_eventTypeName);
        // The default name comes from the template: "On%IDNAME%Click" with the name part "Save"
        // would give "OnSaveClick". An entry in the document replaces it below and checks the row.
        wxString function = info->m_handlerNameTemplate;
        function.Replace(kIdNamePlaceholder, idPart);
        wxString action = wxT("NONE"), parameter, className;
        if (FindHandlerEntry(info->m_eventTypeName, function, action, parameter, className))
            m_list->Check(row);
        // Unchecked rows get their values too, so that a list row is a valid index into the four
        // arrays whether or not it is handled.
        m_functions.Add(function);
        m_actions.Add(action);
        m_parameters.Add(parameter);
        m_classes.Add(className);
    }
    // The walk goes from the element outwards, which puts the innermost class at index 0.
    // SelectHandler takes index 0 as the default class, so this order matters, and the choices
    // must be complete before it is called.
    for (wbProxy* e = element; e; e = e->GetParent())
        if (wxDynamicCast(e, wbWindowProxy) && e->HasOwnClass())
            m_classChoice->Append(e->GetPropertyString(wbPROP_CLASS));
    if (m_list->GetCount() > 0)
    {
        // Selecting a list item from code raises no event, so SelectHandler is called by hand. Its
        // result is ignored here: a class it fills in stays in the array until the next store, and
        // merely showing an element submits no change.
        m_list->SetSelection(0);
        SelectHandler(0);
    }
    else
    {
        TransferDataToWindow();
    }
}

// Copies one row from the arrays into the fields. The row must be in range, as it is not tested
// here. Without fillParameters the choices of the parameter field stay as they are.
void wbEventHandlerEditor::ShowRow(int row, bool fillParameters)
{
    FillingGuard guard(m_filling);
    m_functionName->SetValue(m_functions[row]);
    m_action->SetSelection(GetEventActionFromName(m_actions[row]));
    // The action is set before this because the choices depend on it, and the parameter's text
    // after it because filling the choices clears the text.
    if (fillParameters)
        FillParameterChoices();
    m_parameter->SetValue(m_parameters[row]);
    // A class among the choices is selected; a row that names none shows the innermost class,
    // without its array value being changed here.
    const int found = m_classChoice->FindString(m_classes[row]);
    if (found != wxNOT_FOUND)
        m_classChoice->SetSelection(found);
    else if (m_classes[row].empty() && !m_classChoice->IsListEmpty())
        m_classChoice->SetSelection(0);
    else
        m_classChoice->SetValue(m_classes[row]);
    // The info is looked up by the event name in the list. When none is found, the description
    // keeps its former page.
    const wbEventHandlerInfo* info = m_infos ? m_infos->FindByEventName(m_list->GetString(row)) : nullptr;
    if (info)
        m_description->SetPage(MakeDescriptionHtml(info->m_description));
}

// Shows a row and makes it the current one. The result does not tell whether the row could be
// selected, but whether its class was filled in or replaced, so that the caller knows a checked
// row has to be stored again.
bool wbEventHandlerEditor::SelectHandler(int index)
{
    m_row = -1;
    if (index < 0 || index >= static_cast<int>(m_functions.size()))
    {
        // An index past the end gives -1, while a negative one is kept; either way m_row is
        // negative, which is what the other methods test for.
        m_row = index < 0 ? index : -1;
        return false;
    }
    m_functionName->Enable();
    // The focus moves only while this page is the one in front, since the list is also refreshed
    // when the user is working elsewhere.
    auto* notebook = wxDynamicCast(GetParent(), wxNotebook);
    if (notebook && notebook->GetCurrentPage() == this)
        m_functionName->SetFocus();
    // A row without a class of its own, or the only class there is, takes
    // the innermost class; a checked row keeps that in its entry.
    bool classFilled = false;
    // With the choices "Panel" and "Dialog", a row without a class becomes "Panel" and gives true,
    // and a row with "Dialog" keeps it and gives false. With "Dialog" as the single choice, a row
    // that held "Old" becomes "Dialog" and gives true. With no choices the row is left alone.
    if ((m_classes[index].empty() && !m_classChoice->IsListEmpty()) || m_classChoice->GetCount() == 1)
    {
        classFilled = m_classes[index] != m_classChoice->GetString(0);
        m_classes[index] = m_classChoice->GetString(0);
    }
    ShowRow(index, true);
    // Set after the fields are filled, so until then the name and class handlers see no current
    // row to write to.
    m_row = index;
    return classFilled;
}

// Shows the current row again from the arrays, or empties the fields when there is no document or
// no row. The list and its check marks are not touched.
bool wbEventHandlerEditor::TransferDataToWindow()
{
    FillingGuard guard(m_filling);
    if (m_document && m_row >= 0 && m_row < static_cast<int>(m_functions.size()))
    {
        ShowRow(m_row, false);
        return true;
    }
    m_functionName->SetValue(wxEmptyString);
    m_action->SetSelection(0);
    m_parameter->Clear();
    m_parameter->SetValue(wxEmptyString);
    m_description->SetPage(MakeDescriptionHtml(wxEmptyString));
    return true;
}

// The result of storing is not passed on: having no document or nothing to submit does not count
// as a failed transfer.
bool wbEventHandlerEditor::TransferDataFromWindow()
{
    StoreEntries();
    return true;
}

// Joins the complete set of entries from the rows at every call, in list order: with rows 0 and 2
// checked, two entries are submitted. It reads the arrays, not the fields, so a handler must
// update its array first. An unchecked row leaves the set but keeps its values in the arrays, and
// checking it again brings them back.
bool wbEventHandlerEditor::StoreEntries()
{
    if (!m_document)
        return false;
    wxArrayString entries;
    for (unsigned int i = 0; i < m_list->GetCount(); ++i)
        if (m_list->IsChecked(i))
            entries.Add(JoinEventHandlerSpec(m_list->GetString(i), m_functions[i], m_actions[i], m_parameters[i],
                                             m_classes[i]));
    return SubmitClassEntries(_("Change event handlers"), m_document, wbClassEntriesCommand::HANDLERS, entries);
}

void wbEventHandlerEditor::OnHandlerSelected(wxCommandEvent& event)
{
    if (m_filling)
        return;
    const int row = event.GetInt();
    // Selecting a row is stored only when that gave a checked row another class; otherwise
    // browsing the list would submit changes.
    if (SelectHandler(row) && m_list->IsChecked(row))
        StoreEntries();
}

void wbEventHandlerEditor::OnHandlerToggled(wxCommandEvent& event)
{
    // The fields keep showing the selected row; the toggled row's entry is
    // written with what the row holds (a row never selected names no class).
    const int row = event.GetInt();
    if (m_filling || !m_document || row < 0 || row >= static_cast<int>(m_functions.size()))
        return;
    // The list's check marks already have their new state here, so the entries include the row
    // just checked or lack the one just unchecked.
    StoreEntries();
    MarkClassDocumentModified(m_document);
    if (m_functions[row].empty())
        return;
    // Unchecking queues the removal of the function from the code and checking again cancels it,
    // so doing both before the code is written leaves the function in place. A row without a
    // function name has nothing to remove and returned above.
    if (m_list->IsChecked(row))
        CancelHandlerRemoval(m_classes[row], m_functions[row]);
    else
        QueueHandlerRemoval(m_classes[row], m_functions[row]);
}

// Class "MainDlg" and function "OnOk" give "MainDlg::OnOk". A row that was not selected yet may
// hold no class, and then the class element's class is used. Removal, cancelling and the source
// search share this method, so they name a function alike.
wxString wbEventHandlerEditor::GetQualifiedFunctionName(const wxString& className, const wxString& function) const
{
    wxString owner = className;
    if (owner.empty())
        if (wbProxy* classElement = GetClassElement())
            owner = classElement->GetPropertyString(wbPROP_CLASS);
    return owner + wxT("::") + function;
}

void wbEventHandlerEditor::QueueHandlerRemoval(const wxString& className, const wxString& function)
{
    wbDialogDocument* root = RootDocument(GetElement());
    if (!root)
        return;
    const wxString name = GetQualifiedFunctionName(className, function);
    // A removal already queued under the same name is not queued twice. The m_className compared
    // here holds the qualified function name, not the class alone.
    for (const wbCodeChange* change : root->GetCodeChanges())
        if (change->m_state == 1 && change->m_className == name)
            return;
    root->AddCodeChange(new wbCodeChange(GetElement(), 1, name));
}

void wbEventHandlerEditor::CancelHandlerRemoval(const wxString& className, const wxString& function)
{
    wbDialogDocument* root = RootDocument(GetElement());
    if (!root)
        return;
    // The name is built as in QueueHandlerRemoval; a name put together in another way would not
    // match the queued one.
    wbCancelFunctionRemoval(root->GetCodeChanges(), GetQualifiedFunctionName(className, function));
}

// The class goes to the element as the row holds it, possibly empty, and not qualified as it is
// for removals.
void wbEventHandlerEditor::QueueFunctionRename(const wxString& className, const wxString& oldName,
                                               const wxString& newName)
{
    if (wbProxy* element = GetElement())
        element->RecordFunctionNameChange(className, oldName, newName);
}

// Asks for a name and puts a valid one into the read-only field. An empty or unchanged answer ends
// the edit silently, and an invalid one is refused with a message while the old name stays.
void wbEventHandlerEditor::EditFunctionName()
{
    if (m_list->GetSelection() < 0)
        return;
    const wxString caption = _("Change Function Name");
    const wxString current = m_functionName->GetValue();
    const wxString answer = AskUserForText(_("Function name:"), caption, current, FindTopLevelParent(this));
    if (answer.empty() || answer == current)
        return;
    if (!IsCppIdentifier(answer))
    {
        AskUser(wxString::Format(_("\"%s\" is not a valid function name: use letters, digits and underscores, "
                                   "not starting with a digit."),
                                 answer),
                caption, wxOK | wxICON_EXCLAMATION, FindTopLevelParent(this));
        return;
    }
    // SetValue raises a text event, and OnFunctionNameText does the storing in answer to it.
    // ChangeValue raises none, so with it the new name would be seen in the field but not kept.
    m_functionName->SetValue(answer);
}

void wbEventHandlerEditor::OnFunctionNameText(wxCommandEvent&)
{
    if (m_filling || m_row < 0)
        return;
    const int row = m_row;
    const wxString name = m_functionName->GetValue();
    // The old name is copied before the array is overwritten, because the rename recorded at the
    // end needs both names.
    const wxString old = m_functions[row];
    if (name == old)
        return;
    // The field is read-only; only a valid name reaches it, but whatever
    // else sets it must not break the entry.
    if (!IsCppIdentifier(name))
    {
        // Putting the old name back raises the text event again; the guard makes that nested call
        // return at once.
        FillingGuard guard(m_filling);
        m_functionName->SetValue(old);
        return;
    }
    m_functions[row] = name;
    StoreEntries();
    if (m_document)
    {
        MarkClassDocumentModified(m_document);
        QueueFunctionRename(m_classes[row], old, name);
    }
}

// Writes the chosen class into the current row and stores it; no function removal or rename is
// queued for the change.
void wbEventHandlerEditor::OnClassSelected(wxCommandEvent&)
{
    if (m_filling || m_row < 0)
        return;
    m_classes[m_row] = m_classChoice->GetValue();
    StoreEntries();
    MarkClassDocumentModified(m_document);
}

void wbEventHandlerEditor::OnActionSelected(wxCommandEvent&)
{
    if (m_filling)
        return;
    const int row = m_list->GetSelection();
    const int action = m_action->GetSelection();
    if (row < 0 || action < 0 || row >= static_cast<int>(m_actions.size()))
        return;
    m_actions[row] = GetEventActionName(action);
    {
        // Filling the choices clears the parameter's text. Without the guard OnParameterText would
        // store the empty text; the row's parameter is then written back, so changing the action
        // does not lose it.
        FillingGuard guard(m_filling);
        FillParameterChoices();
        m_parameter->SetValue(m_parameters[row]);
    }
    StoreEntries();
}

void wbEventHandlerEditor::OnParameterSelected(wxCommandEvent& event)
{
    if (m_filling)
        return;
    const int row = m_list->GetSelection();
    if (row < 0 || row >= static_cast<int>(m_parameters.size()))
        return;
    // The chosen text is in the array from here on, so a text event that follows the selection
    // finds it unchanged in OnParameterText and stores nothing a second time.
    m_parameters[row] = event.GetString();
    StoreEntries();
}

void wbEventHandlerEditor::OnParameterText(wxCommandEvent&)
{
    if (m_filling)
        return;
    const int row = m_list->GetSelection();
    if (row < 0 || row >= static_cast<int>(m_parameters.size()))
        return;
    const wxString text = m_parameter->GetValue();
    // The parameter is one field of an entry that is joined into a single string and split again
    // on reading; a "|" inside it would upset that split.
    if (!IsEntryFieldText(text))
    {
        {
            // The inner block ends the guard before the message is shown, so the page does not
            // ignore events for as long as the box is open.
            FillingGuard guard(m_filling);
            m_parameter->SetValue(m_parameters[row]);
        }
        AskUser(_("A parameter cannot contain \"|\"."), _("Event handlers"), wxOK | wxICON_EXCLAMATION,
                FindTopLevelParent(this));
        return;
    }
    if (text == m_parameters[row])
        return;
    m_parameters[row] = text;
    StoreEntries();
}

// Offers window names for the actions that take one and leaves the list empty for the others,
// where the user types freely. Clearing also empties the text, so callers set the row's parameter
// afterwards. Without a selected action nothing is cleared.
void wbEventHandlerEditor::FillParameterChoices()
{
    FillingGuard guard(m_filling);
    const int action = m_action->GetSelection();
    if (action < 0)
        return;
    m_parameter->Clear();
    if (ActionNamesWindow(action))
    {
        // The top-level windows of the whole project, in project order.
        wxArrayString names;
        wbGetModelServices().CollectProjectIdNames(GetElement(), true, names);
        for (const wxString& name : names)
            m_parameter->Append(name);
    }
}

// Finds the selected handler in the text of the implementation page and shows it there. It applies
// to checked rows with a function name. When there is no view, no page or no matching line, the
// user stays on the current page.
void wbEventHandlerEditor::ShowFunctionSource()
{
    const int row = m_list->GetSelection();
    if (!m_document || row < 0 || row >= static_cast<int>(m_functions.size()) || m_functions[row].empty() ||
        !m_list->IsChecked(row))
        return;
    // The view hangs on the top document of the design, so it is not looked for on the document
    // shown here, which may be a child.
    wbDialogDocument* top = m_document->GetTopDialogDocument();
    auto* view = top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
    wbDialogEditorCodeWindow* page = view ? view->GetImplementationTab() : nullptr;
    if (!page)
        return;
    // The blank and the parenthesis bound the match: " MainDlg::OnOk(" does not match
    // "MyMainDlg::OnOk(" or "MainDlg::OnOkUpdate(", nor a mention of the function that has no
    // parenthesis after its name.
    const wxString pattern = wxT(" ") + GetQualifiedFunctionName(m_classes[row], m_functions[row]) + wxT("(");
    wxStyledTextCtrl* editor = page->GetEditor();
    for (int line = 0; line < editor->GetLineCount(); ++line)
    {
        if (editor->GetLine(line).Find(pattern) == wxNOT_FOUND)
            continue;
        if (wxBookCtrlBase* book = view->GetBook().GetBookCtrl())
            book->SetSelection(wbDialogView::PAGE_IMPLEMENTATION);
        const int target = std::max(line - 4, 0);
        editor->GotoLine(target);
        if (editor->GetFirstVisibleLine() < target)
            editor->SetFirstVisibleLine(target);
        return;
    }
}

// The element renames the handlers in its entries, and the list is then read again. Without that
// the arrays would keep the old names and the next store would write them back. The refresh
// selects the first row.
void wbEventHandlerEditor::RenameHandlersForId(const wxString& oldIdName, const wxString& newIdName)
{
    wbProxy* element = GetElement();
    if (!element)
        return;
    element->RenameDefaultHandlerNames(oldIdName, newIdName, true);
    RefreshHandlerList();
}

void wbEventHandlerEditor::OnUpdateDocumentShown(wxUpdateUIEvent& event)
{
    event.Enable(m_document != nullptr);
}

void wbEventHandlerEditor::OnUpdateRowSelected(wxUpdateUIEvent& event)
{
    // The fields need a selected row but not a checked one, so a handler can be named or given an
    // action before it is checked.
    event.Enable(m_document != nullptr && m_list->GetSelection() >= 0);
}
