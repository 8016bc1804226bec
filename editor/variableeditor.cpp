/*
 * Shows one class's member variables as a list with edit fields and writes each accepted edit back
 * to the document at once. The variables live in the document as text entries with fields parted
 * by "|"; the page keeps no copy of them, but finds an entry by the name in the selected list row,
 * parses it into the fields and joins the fields into an entry again. Changes take a copy of the
 * whole entry array, alter it and hand it to SubmitClassEntries. While the page fills its own
 * controls, m_updating is set so that the resulting events are not taken for user edits.
 * m_selected must be set before TransferDataToWindow, which reads it to choose what to show.
 */
#include "editor/variableeditor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/memberentries.h"
#include "editor/classentries.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbVariableEditorPanel, wxScrolledWindow);

// The name field has no text event here because it is read-only: a name changes through the Rename
// button, which can also check it and update the elements that use it. The type and access boxes
// have two entries each, so that typed text and a choice from the list both reach OnFieldChanged.
wxBEGIN_EVENT_TABLE(wbVariableEditorPanel, wxScrolledWindow)
    EVT_LISTBOX(ID_LIST, wbVariableEditorPanel::OnVariableSelected)
    EVT_BUTTON(ID_ADD, wbVariableEditorPanel::OnAddVariable)
    EVT_BUTTON(ID_RENAME, wbVariableEditorPanel::OnRenameVariable)
    EVT_BUTTON(ID_DELETE, wbVariableEditorPanel::OnDeleteVariable)
    EVT_BUTTON(wxID_PASTE, wbVariableEditorPanel::OnPasteVariables)
    EVT_TEXT(ID_ROOT_ACCESSOR, wbVariableEditorPanel::OnFieldChanged)
    EVT_TEXT(ID_DEFAULT_VALUE, wbVariableEditorPanel::OnFieldChanged)
    EVT_TEXT(ID_COMMENT, wbVariableEditorPanel::OnFieldChanged)
    EVT_TEXT(ID_TYPE, wbVariableEditorPanel::OnFieldChanged)
    EVT_COMBOBOX(ID_TYPE, wbVariableEditorPanel::OnFieldChanged)
    EVT_TEXT(ID_ACCESS, wbVariableEditorPanel::OnFieldChanged)
    EVT_COMBOBOX(ID_ACCESS, wbVariableEditorPanel::OnFieldChanged)
    EVT_CHECKBOX(ID_DATA_CLASS, wbVariableEditorPanel::OnFieldChanged)
    EVT_UPDATE_UI(ID_LABEL, wbVariableEditorPanel::OnUpdateDocumentShown)
    EVT_UPDATE_UI(ID_LIST, wbVariableEditorPanel::OnUpdateDocumentShown)
    EVT_UPDATE_UI(ID_ADD, wbVariableEditorPanel::OnUpdateDocumentShown)
    EVT_UPDATE_UI(ID_RENAME, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_DELETE, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(wxID_PASTE, wbVariableEditorPanel::OnUpdatePaste)
    EVT_UPDATE_UI(ID_NAME, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_ROOT_ACCESSOR, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_TYPE, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_ACCESS, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_DEFAULT_VALUE, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_COMMENT, wbVariableEditorPanel::OnUpdateVariableSelected)
    EVT_UPDATE_UI(ID_DATA_CLASS, wbVariableEditorPanel::OnUpdateVariableSelected)
wxEND_EVENT_TABLE()

namespace
{
// The element property that holds the name of the variable its data goes through. It is a lookup
// key, so it is not translated.
const wxChar* const kDataVariable = wxT("Data variable");

// Sets the flag for the length of a scope and puts back the value it had, not simply false. The
// guards nest: RefreshVariableList holds one while it calls TransferDataToWindow, which makes its
// own. If the inner one cleared the flag on leaving, the rest of the outer scope would react to
// its own changes.
class UpdatingGuard
{
public:
    explicit UpdatingGuard(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~UpdatingGuard() { m_flag = m_previous; }

private:
    bool& m_flag;
    bool m_previous;
};

// Reads a field by its id whichever kind of control it is. The combo box is tried first because
// wxComboBox is not a wxTextCtrl, so one cast cannot cover both. A control of another kind, such
// as the check box, gives an empty string.
wxString Text(const wxWindow* page, int id)
{
    if (auto* combo = wxDynamicCast(page->FindWindow(id), wxComboBox))
        return combo->GetValue();
    auto* text = wxDynamicCast(page->FindWindow(id), wxTextCtrl);
    return text ? text->GetValue() : wxString();
}

// Setting a text control's value this way sends a text event, just as typing does, so callers hold
// an UpdatingGuard around it.
void SetText(wxWindow* page, int id, const wxString& value)
{
    if (auto* combo = wxDynamicCast(page->FindWindow(id), wxComboBox))
        combo->SetValue(value);
    else if (auto* text = wxDynamicCast(page->FindWindow(id), wxTextCtrl))
        text->SetValue(value);
}

wxComboBox* Combo(wxWindow* page, int id)
{
    return wxDynamicCast(page->FindWindow(id), wxComboBox);
}

// Parses the whole entry and drops everything but the name, so the layout of an entry stays the
// parser's business.
wxString NameOf(const wxString& entry)
{
    wxString name, defaultValue, type, root, comment;
    int access = 0;
    bool dataClass = false;
    ParseMemberVariableSpec(entry, name, defaultValue, type, root, access, dataClass, comment);
    return name;
}

// Tells the user when it refuses, so callers just return on false. They test for an empty name
// before calling, which lets a cancelled prompt end without a message.
bool CheckName(const wxString& name, const wxString& caption)
{
    if (IsCppIdentifier(name))
        return true;
    AskUser(wxString::Format(_("\"%s\" is not a valid variable name: use letters, digits and underscores, "
                               "not starting with a digit."),
                             name),
            caption, wxOK | wxICON_EXCLAMATION);
    return false;
}
}  // namespace

// Makes no window and no controls; it is there for creation through the class information.
// m_updating keeps its initial true.
wbVariableEditorPanel::wbVariableEditorPanel() = default;

wbVariableEditorPanel::wbVariableEditorPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    wxScrolledWindow::Create(parent, id, pos, size, style, wxT("panel"));
    CreateControls();
    // The flag starts as true and is cleared last, so an event sent while the controls are being
    // made cannot reach code that needs controls not yet there, such as m_dataClass.
    m_updating = false;
}

bool wbVariableEditorPanel::ShowToolTips()
{
    return GetUseToolTips();
}

void wbVariableEditorPanel::CreateControls()
{
    SetHelpText(_("Edit custom variables here."));
    if (ShowToolTips())
        SetToolTip(_("Edit custom variables for your class."));
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND | wxALL, 5);
    // Labels get no bottom border: the control beneath has a border of its own on all sides, which
    // already gives the gap of 5 between them.
    const int label = wxLEFT | wxRIGHT | wxTOP;

    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(listRow, 1, wxEXPAND);
    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    listRow->Add(listColumn, 1, wxEXPAND);
    m_title = new wxStaticText(this, ID_LABEL, _("&Variables:"));
    listColumn->Add(m_title, 0, wxALIGN_LEFT | label, 5);
    // The list is made without wxLB_SORT, so an appended name lands in the last row. AddVariable
    // relies on this when it selects the row at count minus one.
    auto* list = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(-1, 100), 0, nullptr, wxLB_SINGLE);
    listColumn->Add(list, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    listRow->Add(buttons, 0, wxALIGN_BOTTOM);
    // The texts are kept as plain strings and go through wxGetTranslation where they are used, in
    // the loop below.
    struct Button
    {
        int id;
        const char* label;
        const char* help;
    } buttonTable[] = {
        {ID_ADD, "&Add", "Add a new variable"},
        {ID_RENAME, "&Rename", "Rename the selected variable"},
        {ID_DELETE, "&Delete", "Delete the selected variable"},
        {wxID_PASTE, "&Paste", "Paste variables from copied element."},
    };
    for (const Button& b : buttonTable)
    {
        auto* button = new wxButton(this, b.id, wxGetTranslation(b.label));
        buttons->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
        SetControlHelp(this, b.id, wxGetTranslation(b.help), wxEmptyString);
    }

    // A label above its control, in a column of a row.
    auto addField = [&](wxSizer* row, const wxString& text, int labelId, wxWindow* control) {
        auto* fieldColumn = new wxBoxSizer(wxVERTICAL);
        row->Add(fieldColumn, 1, wxEXPAND);
        fieldColumn->Add(new wxStaticText(this, labelId, text), 0, wxALIGN_LEFT | label, 5);
        fieldColumn->Add(control, 0, wxEXPAND | wxALL, 5);
    };
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row1, 0, wxEXPAND);
    // Read-only, since the name is the key by which the entry is found; typing over it would lose
    // the link between row and entry.
    auto* name = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    // The small minimum width lets the sizer shrink the field below its natural size, so the row
    // fits a narrow page.
    name->SetMinSize(wxSize(20, -1));
    addField(row1, _("&Name:"), ID_LABEL, name);
    auto* root = new wxTextCtrl(this, ID_ROOT_ACCESSOR);
    root->SetMinSize(wxSize(20, -1));
    addField(row1, _("&Root accessor name:"), ID_LABEL, root);
    wxArrayString types;
    for (const wxChar* type : {wxT("wxString"), wxT("int"), wxT("long"), wxT("float"), wxT("double"), wxT("bool")})
        types.Add(type);
    // The listed types are suggestions: without wxCB_READONLY the box also takes typed text, which
    // CheckField examines.
    addField(row1, _("&Type:"), ID_LABEL,
             new wxComboBox(this, ID_TYPE, wxEmptyString, wxDefaultPosition, wxSize(80, -1), types, wxCB_DROPDOWN));
    wxArrayString access;
    // The position in this list is the access number stored in an entry: "Unspecified" is 0,
    // "Public" 1, "Private" 2 and "Protected" 3. Reordering the items would change the meaning of
    // stored entries.
    for (const char* item : {"Unspecified", "Public", "Private", "Protected"})
        access.Add(wxGetTranslation(item));
    addField(row1, _("&Access:"), ID_LABEL,
             new wxComboBox(this, ID_ACCESS, wxEmptyString, wxDefaultPosition, wxSize(80, -1), access,
                            wxCB_READONLY));
    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row2, 0, wxEXPAND);
    addField(row2, _("&Default value:"), ID_LABEL, new wxTextCtrl(this, ID_DEFAULT_VALUE));
    addField(row2, _("C&omment:"), wxID_STATIC, new wxTextCtrl(this, ID_COMMENT));
    m_dataClass = new wxCheckBox(this, ID_DATA_CLASS, _("Add to data &class"));
    column->Add(m_dataClass, 0, wxALIGN_LEFT | wxALL, 5);

    SetControlHelps(this, {
        {ID_LIST, "The list of variables for this class."},
        {ID_NAME, "The selected variable name."},
        {ID_ROOT_ACCESSOR, "The name to which Get and Set will be prepended to generate accessors for this variable."},
        {ID_TYPE, "The type of this variable. Select from the list or enter your own type."},
        {ID_ACCESS, "The access rights of this variable."},
        {ID_DEFAULT_VALUE,
         "The default value for this variable. If a string, you should wrap it in _ or _T and quotation marks."},
        {ID_COMMENT, "An optional comment."},
        {ID_DATA_CLASS, "Check to add to data class instead of window class."},
    });
    SetSizer(outer);
    SetScrollRate(10, 10);
    // The page scrolls over its controls at their own size from the
    // start, however small the book makes it.
    FitInside();
}

void wbVariableEditorPanel::RefreshVariableList()
{
    // Covers the clearing and refilling of the list as well as the field updates made at the end.
    UpdatingGuard guard(m_updating);
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    list->Clear();
    // The old row number means nothing once the list is cleared. With -1, the TransferDataToWindow
    // call below empties the fields, so a refresh leaves no variable selected.
    m_selected = -1;
    wbProxy* element = m_document ? m_document->GetElement() : nullptr;
    if (!element)
    {
        m_title->SetLabel(_("Variables:"));
        TransferDataToWindow();
        return;
    }
    m_title->SetLabel(wxString::Format(_("Variables for %s"), element->GetLabel()) + wxT(":"));
    list->Enable();
    // Sorts the entries in the document itself, before they are listed, so the rows start out in
    // the same order as the entries.
    m_document->SortVariables();
    for (const wxString& entry : m_document->m_declarations.m_variables)
        list->Append(NameOf(entry));
    TransferDataToWindow();
}

// Compares parsed names exactly and returns the first match. The index is written only when there
// is a match, so callers that use it first check that the returned entry is not empty.
wxString wbVariableEditorPanel::FindVariableEntry(const wxString& name, int& index) const
{
    if (!m_document)
        return wxString();
    const wxArrayString& entries = m_document->m_declarations.m_variables;
    for (size_t i = 0; i < entries.size(); ++i)
    {
        if (NameOf(entries[i]) == name)
        {
            index = static_cast<int>(i);
            return entries[i];
        }
    }
    return wxString();
}

// Fills the fields from the stored entry of the selected row, or empties them when there is no
// document or m_selected is outside the list. Both paths return true. It also serves to undo a
// refused edit, since it reads the document and not the controls.
bool wbVariableEditorPanel::TransferDataToWindow()
{
    UpdatingGuard guard(m_updating);
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    wxComboBox* type = Combo(this, ID_TYPE);
    wxComboBox* access = Combo(this, ID_ACCESS);
    if (m_document && m_selected >= 0 && m_selected < static_cast<int>(list->GetCount()))
    {
        int index = -1;
        // The entry is looked up by the row's name, not by its number, so the list and the array
        // need not be in the same order.
        const wxString entry = FindVariableEntry(list->GetString(m_selected), index);
        wxString name, defaultValue, typeName, root, comment;
        int accessValue = 0;
        bool dataClass = false;
        ParseMemberVariableSpec(entry, name, defaultValue, typeName, root, accessValue, dataClass, comment);
        if (!entry.empty())
        {
            SetText(this, ID_NAME, list->GetString(m_selected));
            // A type among the suggestions is selected as a list item; any other, such as
            // std::vector<int>, is put in as free text. The search ignores case.
            const int item = type->FindString(typeName, false);
            if (item != wxNOT_FOUND)
                type->SetSelection(item);
            else
                type->SetValue(typeName);
            SetText(this, ID_ROOT_ACCESSOR, root);
            SetText(this, ID_DEFAULT_VALUE, defaultValue);
            SetText(this, ID_COMMENT, comment);
        }
        // An access number with no item in the box is shown as item 0, "Unspecified". With four
        // items, 3 selects "Protected" and 7 falls back to 0.
        access->SetSelection(accessValue >= 0 && accessValue < static_cast<int>(access->GetCount()) ? accessValue
                                                                                                   : 0);
        m_dataClass->SetValue(dataClass);
        return true;
    }
    for (int id : {ID_NAME, ID_DEFAULT_VALUE, ID_COMMENT, ID_TYPE, ID_ROOT_ACCESSOR})
        SetText(this, id, wxEmptyString);
    // Leaves the access box blank, to tell "no variable" from a variable whose access is
    // "Unspecified".
    access->SetSelection(wxNOT_FOUND);
    m_dataClass->SetValue(false);
    return true;
}

// Takes the name as an argument instead of reading the name field, so a rename can join the new
// name with the values shown for the old one.
wxString wbVariableEditorPanel::EntryFromControls(const wxString& name) const
{
    // Combo takes a non-const window, hence the cast; nothing is changed through it. A blank box
    // gives -1, which is stored as 0.
    const int access = Combo(const_cast<wbVariableEditorPanel*>(this), ID_ACCESS)->GetSelection();
    return JoinMemberVariableSpec(name, Text(this, ID_TYPE), Text(this, ID_ROOT_ACCESSOR),
                                  Text(this, ID_DEFAULT_VALUE), access < 0 ? 0 : access, m_dataClass->GetValue(),
                                  Text(this, ID_COMMENT));
}

// Stores the fields as the selected variable's entry. False means nothing was stored: there is no
// selection, no matching entry, or the type is not yet complete. All fields go into one entry, so
// an incomplete type holds back the others too until it is whole.
bool wbVariableEditorPanel::TransferDataFromWindow()
{
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    if (!m_document || m_selected < 0 || m_selected >= static_cast<int>(list->GetCount()))
        return false;
    int index = -1;
    const wxString entry = FindVariableEntry(list->GetString(m_selected), index);
    if (entry.empty())
        return false;
    // A type still being typed ("std::vector<") waits until it is whole.
    if (!IsCppTypeName(Text(this, ID_TYPE)))
        return false;
    // Works on a copy. The document's own array is left alone here, and the change goes through
    // SubmitClassEntries with the complete new list.
    wxArrayString entries = m_document->m_declarations.m_variables;
    entries[index] = EntryFromControls(NameOf(entry));
    SubmitClassEntries(_("Change variable"), m_document, wbClassEntriesCommand::VARIABLES, entries);
    return true;
}

// Runs on each change of a field, so it must let through text that is only half typed. A root
// accessor name needs no special care, as the beginning of a valid identifier is itself valid. A
// type does: "std::" is no type yet, so it is completed on trial and refused only if even that
// fails. The check box yields empty text here.
bool wbVariableEditorPanel::CheckField(int id)
{
    const wxString text = Text(this, id);
    wxString problem;
    if (!IsEntryFieldText(text))
        problem = _("A variable's fields cannot contain \"|\".");
    else if (id == ID_ROOT_ACCESSOR && !text.empty() && !IsCppIdentifier(text))
        problem = _("The root accessor name must be a C++ name: letters, digits and underscores, not starting "
                    "with a digit.");
    else if (id == ID_TYPE && !text.empty() && !IsCppTypeName(text))
    {
        // Letters, digits, scope operators, template brackets, pointers and
        // references are what a type is made of; only a complete type is
        // stored.
        wxString completed = text;
        completed.Replace(wxT("<"), wxT("<x"));
        // Counts the brackets still to be closed: 1 for "std::vector<x", 0 when they balance.
        const int open = completed.Freq(wxT('<')) - completed.Freq(wxT('>'));
        // A trailing scope operator gets a name to lead to, and a single colon its second half as
        // well: "std::" and "std:" both become "std::x". This comes before the closing brackets
        // are added, since afterwards the text would no longer end in a colon.
        if (completed.EndsWith(wxT(":")))
            completed += completed.EndsWith(wxT("::")) ? wxT("x") : wxT(":x");
        // Closes what is open, which turns "std::vector<x" into "std::vector<x>".
        if (open > 0)
            completed += wxString(wxT('>'), open);
        // Only the trial text is judged here. The text as typed is tested again in
        // TransferDataFromWindow, which stores it only when it is a type without any completion.
        if (!IsCppTypeName(completed))
            problem = _("The type must be a C++ type name, such as int, wxString, std::vector<int> or "
                        "const wxChar*.");
    }
    if (problem.empty())
        return true;
    AskUser(problem, _("Variables"), wxOK | wxICON_EXCLAMATION, FindTopLevelParent(this));
    return false;
}

// Handles every editable field. The flag test comes first, because filling the fields from an
// entry sends the same events as typing and would otherwise write half-filled fields back.
void wbVariableEditorPanel::OnFieldChanged(wxCommandEvent& event)
{
    if (m_updating)
        return;
    if (!CheckField(event.GetId()))
    {
        // The stored entry is shown again.
        TransferDataToWindow();
        return;
    }
    TransferDataFromWindow();
}

// Selects the row, then records it, then shows it. The order matters, because TransferDataToWindow
// reads m_selected and not the list's own selection. An index of -1 empties the fields.
void wbVariableEditorPanel::SelectVariable(int index)
{
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    {
        UpdatingGuard guard(m_updating);
        list->SetSelection(index);
    }
    m_selected = index;
    TransferDataToWindow();
}

void wbVariableEditorPanel::OnVariableSelected(wxCommandEvent& event)
{
    if (m_updating)
        return;
    // Every change was stored as it was made.
    SelectVariable(event.GetInt());
}

// Prompts for a name and adds a wxString variable with an accessor root derived from that name. An
// empty answer ends it silently; an invalid or taken name ends it with a message, and the document
// stays as it was.
void wbVariableEditorPanel::AddVariable()
{
    if (!m_document)
        return;
    const wxString caption = _("Add Variable");
    const wxString name = AskUserForText(_("Please enter a new variable name."), _("New Variable"));
    if (name.empty() || !CheckName(name, caption))
        return;
    int index = -1;
    if (!FindVariableEntry(name, index).empty())
    {
        AskUser(_("Sorry, this name is already taken."), caption, wxOK | wxICON_INFORMATION);
        return;
    }
    wxArrayString entries = m_document->m_declarations.m_variables;
    // The fields come in the order name, type, accessor root. For the name "count" the entry
    // starts "count|wxString|"; default value, access, data class and comment are not given.
    entries.Add(name + wxT("|wxString|") + MakeAccessorRootName(name) + wxT("|"));
    SubmitClassEntries(_("Add variable"), m_document, wbClassEntriesCommand::VARIABLES, entries);
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    {
        UpdatingGuard guard(m_updating);
        list->Append(name);
    }
    // The new name is in the last row until the next refresh sorts the list. The entry has to be
    // submitted by now, as selecting the row looks it up in the document.
    SelectVariable(static_cast<int>(list->GetCount()) - 1);
}

// Walks the element and everything below it, and notes in the command each element whose data
// variable is exactly the old name. The elements are not changed here; an element with no data
// variable is passed over, and a null element ends the walk.
void wbVariableEditorPanel::RenameDataVariable(wbProxy* element, const wxString& oldName,
                                               const wxString& newName, wbClassEntriesCommand* command)
{
    if (!element)
        return;
    const wxString value = element->GetPropertyString(kDataVariable);
    if (!value.empty() && value == oldName)
        command->AddDataVariableChange(element, oldName, newName);
    for (wbProxy* child : element->GetChildren())
        RenameDataVariable(child, oldName, newName, command);
}

// Renames the selected variable under the same name rules as AddVariable. The prompt starts with
// the old name, and the other fields are kept as the controls show them.
void wbVariableEditorPanel::RenameVariable()
{
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    const int selection = list->GetSelection();
    if (!m_document || selection < 0)
        return;
    const wxString oldName = list->GetString(selection);
    int index = -1;
    if (FindVariableEntry(oldName, index).empty())
        return;
    const wxString caption = _("Rename Variable");
    const wxString newName = AskUserForText(_("Please enter a new variable name."), caption, oldName);
    if (newName.empty() || !CheckName(newName, caption))
        return;
    int other = -1;
    // A match at the variable's own index is no clash, so confirming the unchanged name is
    // accepted.
    if (!FindVariableEntry(newName, other).empty() && other != index)
    {
        AskUser(_("Sorry, this name is already taken."), caption, wxOK | wxICON_INFORMATION);
        return;
    }
    wxArrayString entries = m_document->m_declarations.m_variables;
    entries[index] = EntryFromControls(newName);
    // The variable and the elements that transfer their data through it
    // change as one step.
    auto* command = new wbClassEntriesCommand(_("Rename variable"), m_document, wbClassEntriesCommand::VARIABLES,
                                              entries);
    // The search starts at the top dialog's element and not at this document's, so that elements
    // outside this class's own element are found too. Without a top document no element changes
    // are added. The command must be filled before it is submitted.
    wbDialogDocument* top = m_document->GetTopDialogDocument();
    RenameDataVariable(top ? top->GetElement() : nullptr, oldName, newName, command);
    SubmitClassEntries(caption, m_document, wbClassEntriesCommand::VARIABLES, entries, command);
    {
        UpdatingGuard guard(m_updating);
        // The row must carry the new name before TransferDataToWindow runs: it looks the entry up
        // by the row's text, and the old name no longer has one.
        list->SetString(selection, newName);
    }
    TransferDataToWindow();
}

// Removes the selected variable from the document and then from the list, and leaves nothing
// selected.
void wbVariableEditorPanel::DeleteVariable()
{
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    const int selection = list->GetSelection();
    if (!m_document || selection < 0)
        return;
    int index = -1;
    if (FindVariableEntry(list->GetString(selection), index).empty())
        return;
    // Held to the end of the method, so that a selection event caused by removing the row is
    // ignored while m_selected still holds the old number.
    UpdatingGuard guard(m_updating);
    wxArrayString entries = m_document->m_declarations.m_variables;
    entries.RemoveAt(index);
    SubmitClassEntries(_("Delete variable"), m_document, wbClassEntriesCommand::VARIABLES, entries);
    list->Delete(selection);
    // Without this the number would now point at the row that moved up, and its values would
    // appear with no row selected.
    m_selected = -1;
    TransferDataToWindow();
}

// Gives the copied element's document only if it is a dialog document with at least one variable,
// otherwise null. The Paste button's state and PasteVariables both rest on this one test.
wbDialogDocument* wbVariableEditorPanel::GetClipboardElementDocument() const
{
    pmProjectManager* manager = pmManagerOf(m_document);
    auto* clipboard =
        manager ? wxDynamicCast(manager->GetDocumentOperations().GetClipboardDocument(), wbDialogDocument)
                : nullptr;
    return clipboard && !clipboard->m_declarations.m_variables.empty() ? clipboard : nullptr;
}

// Adds the copied variables to those of the class, each entry whole, so type, access, default
// value and comment come along. The refresh afterwards sorts the list and clears the selection.
void wbVariableEditorPanel::PasteVariables()
{
    wbDialogDocument* clipboard = GetClipboardElementDocument();
    if (!m_document || !clipboard)
        return;
    // A variable of a name the class has already is not pasted: the class
    // cannot declare a member twice.
    wxArrayString entries = m_document->m_declarations.m_variables;
    // Also collects the names added during the loop, so a name repeated among the copied variables
    // goes in once. If the class has "a" and the copy holds "a", "b" and "b", a single "b" is
    // added. The comparison is case-sensitive, as C++ names are.
    wxArrayString names;
    for (const wxString& entry : entries)
        names.Add(NameOf(entry));
    for (const wxString& entry : clipboard->m_declarations.m_variables)
    {
        const wxString name = NameOf(entry);
        if (names.Index(name, true) != wxNOT_FOUND)
            continue;
        names.Add(name);
        entries.Add(entry);
    }
    SubmitClassEntries(_("Paste variables"), m_document, wbClassEntriesCommand::VARIABLES, entries);
    RefreshVariableList();
}

void wbVariableEditorPanel::OnUpdateDocumentShown(wxUpdateUIEvent& event)
{
    event.Enable(m_document != nullptr);
}

// Asks the list itself, not m_selected, as Rename and Delete also act on the list's selection.
void wbVariableEditorPanel::OnUpdateVariableSelected(wxUpdateUIEvent& event)
{
    auto* list = wxDynamicCast(FindWindow(ID_LIST), wxListBox);
    event.Enable(m_document != nullptr && list && list->GetSelection() >= 0);
}

void wbVariableEditorPanel::OnUpdatePaste(wxUpdateUIEvent& event)
{
    event.Enable(m_document != nullptr && GetClipboardElementDocument() != nullptr);
}
