/*
 * Lets the user pick or write one member function, editing it as working values that validators
 * carry between the members and the controls. Picking a list entry fills the members and pushes
 * them to the window through ShowValues, while typing in a declaration field is mirrored at once
 * into the matching definition field. Two flags steer the parameters: m_showingValues silences
 * their handlers while the program fills the fields, and m_definitionFollows says whether the
 * definition still tracks the declaration. OK reads the fields back, checks them and only then
 * fills m_result, so callers read the result after wxID_OK.
 */
#include "dialogs/addfunctiondialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/text/identifiers.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/memberentries.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAddFunctionDialog, wxDialog);

// The read-only definition fields for return type, name and qualifiers need no entries here:
// CopyText writes them whenever their declaration field changes.
wxBEGIN_EVENT_TABLE(wbAddFunctionDialog, wxDialog)
    EVT_COMBOBOX(ID_FUNCTION_NAME, wbAddFunctionDialog::OnFunctionSelected)
    EVT_TEXT(ID_RETURN_TYPE, wbAddFunctionDialog::OnReturnTypeUpdated)
    EVT_TEXT(ID_FUNCTION_NAME, wbAddFunctionDialog::OnFunctionNameUpdated)
    EVT_TEXT(ID_QUALIFIERS, wbAddFunctionDialog::OnQualifiersUpdated)
    EVT_TEXT(ID_DECLARATION_ARGUMENTS, wbAddFunctionDialog::OnDeclarationArgumentsUpdated)
    EVT_TEXT(ID_DEFINITION_ARGUMENTS, wbAddFunctionDialog::OnDefinitionArgumentsUpdated)
    EVT_BUTTON(wxID_OK, wbAddFunctionDialog::OnOkClick)
    EVT_BUTTON(wxID_HELP, wbAddFunctionDialog::OnHelpClick)
wxEND_EVENT_TABLE()

wbAddFunctionDialog::wbAddFunctionDialog() = default;

wbAddFunctionDialog::wbAddFunctionDialog(wbProxy* element, const wbFunctionInfos* functions, wxWindow* parent,
                                         wxWindowID id, const wxString& caption, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    // A constructor cannot report failure, so code that needs Create's result uses the default
    // constructor and calls Create itself.
    Create(element, functions, parent, id, caption, pos, size, style);
}

bool wbAddFunctionDialog::Create(wbProxy* element, const wbFunctionInfos* functions, wxWindow* parent, wxWindowID id,
                                 const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    // Both pointers are kept, not copied, so the element and the list must outlive their use here.
    // They are set before CreateControls because it fills the name list from m_functions.
    m_element = element;
    m_functions = functions;
    // SetExtraStyle replaces the whole set, so the event blocking that dialogs have by default is
    // named again. The context help style has to be set before the window is created to take
    // effect.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

bool wbAddFunctionDialog::ShowToolTips()
{
    return GetUseToolTips();
}

// Builds the window from nested sizers and binds each editable field to a member through a
// wxGenericValidator. The handlers find the fields by id later, so the ids must stay matched to
// the control classes they cast to.
void wbAddFunctionDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 1, wxGROW | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("Select a standard function appropriate for this class, or choose a new function.")),
                0, wxALIGN_LEFT | wxALL, 5);

    auto heading = [&](const wxString& text) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        column->Add(row, 0, wxGROW | wxALL, 5);
        row->Add(new wxStaticText(this, wxID_STATIC, text), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(new wxStaticLine(this, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    };
    // A label above a field, in a column of a row, with an optional text
    // before and after the field.
    auto field = [&](wxSizer* row, int stretch, const wxString& label, wxWindow* control, const wxString& before,
                     const wxString& after) {
        auto* fieldColumn = new wxBoxSizer(wxVERTICAL);
        row->Add(fieldColumn, stretch, wxGROW);
        fieldColumn->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        fieldColumn->Add(line, 0, wxGROW);
        // An empty text adds no label, so fields without a bracket or semicolon get no extra
        // border.
        if (!before.empty())
            line->Add(new wxStaticText(this, wxID_STATIC, before), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
        line->Add(control, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        if (!after.empty())
            line->Add(new wxStaticText(this, wxID_STATIC, after), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    };

    heading(_("COMMENT"));
    auto* commentRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(commentRow, 0, wxGROW);
    commentRow->Add(new wxStaticText(this, wxID_STATIC, wxT("//")), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    commentRow->Add(new wxTextCtrl(this, ID_COMMENT, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                   wxGenericValidator(&m_comment)),
                    1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    heading(_("DECLARATION"));
    auto* declaration = new wxBoxSizer(wxHORIZONTAL);
    column->Add(declaration, 0, wxGROW);
    // The stretch factors 0, 2, 3 and 0 share the width left by the outer two columns between name
    // and parameters: 500 pixels become 200 and 300. The definition row uses the same factors so
    // that its columns resemble these.
    field(declaration, 0, _("Return type:"),
          new wxTextCtrl(this, ID_RETURN_TYPE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                         wxGenericValidator(&m_returnType)),
          wxEmptyString, wxEmptyString);
    wxArrayString names;
    // The blank first entry stands for a new function and shifts the rest by one: list item 1 is
    // function 0. OnFunctionSelected relies on this shift. With no function list the blank entry
    // is the only one.
    names.Add(wxEmptyString);
    for (size_t i = 0; m_functions && i < m_functions->GetCount(); ++i)
        names.Add(m_functions->Item(i)->m_name);
    field(declaration, 2, _("Function name:"),
          new wxComboBox(this, ID_FUNCTION_NAME, wxEmptyString, wxDefaultPosition, wxSize(160, -1), names,
                         wxCB_DROPDOWN, wxGenericValidator(&m_functionName)),
          wxEmptyString, wxEmptyString);
    field(declaration, 3, _("Parameters:"),
          new wxTextCtrl(this, ID_DECLARATION_ARGUMENTS, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0,
                         wxGenericValidator(&m_declarationArguments)),
          wxT("("), wxT(")"));
    field(declaration, 0, _("Const:"),
          new wxTextCtrl(this, ID_QUALIFIERS, wxEmptyString, wxDefaultPosition, wxSize(60, -1), 0,
                         wxGenericValidator(&m_qualifiers)),
          wxEmptyString, wxT(";"));
    column->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    heading(_("DEFINITION"));
    auto* definition = new wxBoxSizer(wxHORIZONTAL);
    column->Add(definition, 0, wxGROW);
    // This field shares m_returnType with the declaration's field, as the name and qualifiers
    // below share their members. Fields are read back in creation order, so the definition's copy
    // is stored last and wins; CopyText has to keep it equal or an edit above would be lost.
    field(definition, 0, _("Return type:"),
          new wxTextCtrl(this, ID_DEFINITION_RETURN_TYPE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                         wxTE_READONLY, wxGenericValidator(&m_returnType)),
          wxEmptyString, wxEmptyString);
    field(definition, 2, _("Function name:"),
          new wxTextCtrl(this, ID_DEFINITION_NAME, wxEmptyString, wxDefaultPosition, wxSize(160, -1), wxTE_READONLY,
                         wxGenericValidator(&m_functionName)),
          wxEmptyString, wxEmptyString);
    field(definition, 3, _("Parameters:"),
          new wxTextCtrl(this, ID_DEFINITION_ARGUMENTS, wxEmptyString, wxDefaultPosition, wxSize(200, -1), 0,
                         wxGenericValidator(&m_definitionArguments)),
          wxT("("), wxT(")"));
    field(definition, 0, _("Const:"),
          new wxTextCtrl(this, ID_DEFINITION_QUALIFIERS, wxEmptyString, wxDefaultPosition, wxSize(60, -1),
                         wxTE_READONLY, wxGenericValidator(&m_qualifiers)),
          wxEmptyString, wxT(" "));
    column->Add(new wxStaticText(this, wxID_STATIC, wxT("{")), 0, wxALIGN_LEFT | wxALL, 5);
    auto* bodyRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(bodyRow, 1, wxGROW);
    bodyRow->Add(5, 5, 0, wxALL, 5);
    // The body row is the only stretching item in the column, so extra dialog height goes to this
    // field.
    bodyRow->Add(new wxTextCtrl(this, ID_BODY, wxEmptyString, wxDefaultPosition, wxSize(-1, 80), wxTE_MULTILINE,
                                wxGenericValidator(&m_body)),
                 1, wxGROW | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC, wxT("}")), 0, wxALIGN_LEFT | wxALL, 5);
    column->Add(new wxCheckBox(this, ID_VIRTUAL, _("Is &virtual"), wxDefaultPosition, wxDefaultSize, 0,
                               wxGenericValidator(&m_virtual)),
                0, wxALIGN_LEFT | wxALL, 5);

    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
    SetControlHelp(this, wxID_OK, _("Click to insert the function."), wxEmptyString);
    SetControlHelp(this, wxID_CANCEL, _("Click to cancel this operation."), wxEmptyString);
    SetControlHelp(this, wxID_HELP, _("Click for more help."), wxEmptyString);
}

// Resets the working members only; the controls keep their old text until ShowValues runs.
void wbAddFunctionDialog::ClearValues()
{
    m_comment.clear();
    m_functionName.clear();
    m_returnType.clear();
    m_declarationArguments.clear();
    m_definitionArguments.clear();
    m_qualifiers.clear();
    m_body.clear();
    m_virtual = false;
}

void wbAddFunctionDialog::SelectFunction(size_t index)
{
    // The index counts from zero in m_functions, without the blank entry of the combo box, and
    // must be below the list's count.
    const wbFunctionInfo* function = m_functions ? m_functions->Item(index) : nullptr;
    if (!function)
        return;
    // Every working value is overwritten, so edits made before choosing another function are
    // dropped. The list's entry itself stays unchanged, because the placeholders are replaced in
    // the copy.
    m_comment = function->m_description;
    m_functionName = function->m_name;
    m_returnType = function->m_returnType;
    m_body = function->m_body;
    m_declarationArguments = function->m_declarationArguments;
    m_definitionArguments = function->m_definitionArguments;
    m_qualifiers = function->m_qualifiers;
    m_virtual = function->m_virtual;
    if (m_element)
    {
        // Only the body has its placeholders filled. With the class MyPanel, "%CLASS%::Init"
        // becomes "MyPanel::Init". An empty property leaves its placeholder standing in the body
        // for the user to see.
        const wxString className = m_element->GetPropertyString(wbPROP_CLASS);
        if (!className.empty())
            m_body.Replace(wxT("%CLASS%"), className);
        // The order of the two replacements does not matter for the templates: "%BASECLASS%" does
        // not contain "%CLASS%", since an E and not a percent sign comes before its CLASS.
        const wxString baseClass = m_element->GetPropertyString(wbPROP_BASE_CLASS);
        if (!baseClass.empty())
            m_body.Replace(wxT("%BASECLASS%"), baseClass);
    }
    ShowValues();
}

void wbAddFunctionDialog::ShowValues()
{
    // Filling the text fields sends text events. Without the flag, the parameter handlers would
    // react to a half-filled window, and could overwrite the definition or judge it against the
    // wrong declaration.
    m_showingValues = true;
    TransferDataToWindow();
    m_showingValues = false;
    // Decided afresh from the new values: a function whose definition parameters differ from its
    // stripped declaration starts out detached, so editing the declaration leaves them alone.
    m_definitionFollows = m_definitionArguments == CppParametersWithoutDefaults(m_declarationArguments);
}

void wbAddFunctionDialog::OnDeclarationArgumentsUpdated(wxCommandEvent&)
{
    auto* declaration = wxDynamicCast(FindWindow(ID_DECLARATION_ARGUMENTS), wxTextCtrl);
    auto* definition = wxDynamicCast(FindWindow(ID_DEFINITION_ARGUMENTS), wxTextCtrl);
    if (m_showingValues || !m_definitionFollows || !declaration || !definition)
        return;
    // ChangeValue sends no text event, so this update does not come back through
    // OnDefinitionArgumentsUpdated as if the user had typed it.
    definition->ChangeValue(CppParametersWithoutDefaults(declaration->GetValue()));
}

void wbAddFunctionDialog::OnDefinitionArgumentsUpdated(wxCommandEvent&)
{
    auto* declaration = wxDynamicCast(FindWindow(ID_DECLARATION_ARGUMENTS), wxTextCtrl);
    auto* definition = wxDynamicCast(FindWindow(ID_DEFINITION_ARGUMENTS), wxTextCtrl);
    if (m_showingValues || !declaration || !definition)
        return;
    // Typed back to the declaration's, it follows again.
    m_definitionFollows = definition->GetValue() == CppParametersWithoutDefaults(declaration->GetValue());
}

void wbAddFunctionDialog::OnFunctionSelected(wxCommandEvent& event)
{
    // The selection is negative when no list entry is chosen, and the fields then stay as they
    // are.
    const int item = event.GetSelection();
    if (item < 0)
        return;
    if (item == 0)
    {
        ClearValues();
        ShowValues();
        return;
    }
    // Steps over the blank entry: item 3 is function 2.
    SelectFunction(static_cast<size_t>(item - 1));
}

void wbAddFunctionDialog::CopyText(int from, int to)
{
    // The source is either the name combo box or a plain text field. The two are cast separately
    // because wxComboBox does not derive from wxTextCtrl. A control that does not exist yet makes
    // this do nothing.
    wxWindow* source = FindWindow(from);
    auto* copy = wxDynamicCast(FindWindow(to), wxTextCtrl);
    if (source && copy)
        copy->ChangeValue(source->IsKindOf(wxCLASSINFO(wxComboBox)) ? static_cast<wxComboBox*>(source)->GetValue()
                                                                    : static_cast<wxTextCtrl*>(source)->GetValue());
}

void wbAddFunctionDialog::OnOkClick(wxCommandEvent&)
{
    // Brings the typed texts into the members, which the checks below read. The event is not
    // skipped, so the dialog's standard OK handling does not close the window behind a failed
    // check.
    TransferDataFromWindow();
    const wxString caption = _("Add Function");
    wxString problem;
    // The first failing check gives the message. Emptiness comes before the syntax checks so that
    // a blank field is reported as missing. The last check compares parameter counts: "int a, int
    // b" against "int a" is 2 against 1 and is refused.
    if (m_functionName.empty())
        problem = _("Please specify a function name.");
    else if (m_returnType.empty())
        problem = _("Please specify a return type.");
    else if (!IsCppIdentifier(m_functionName))
        problem = _("The function name must be a C++ name: letters, digits and underscores, not starting with a "
                    "digit.");
    else if (!IsCppTypeName(m_returnType))
        problem = _("The return type must be a C++ type, such as void, bool, wxString or const wxChar*.");
    else if (SplitCppParameters(m_declarationArguments).size() != SplitCppParameters(m_definitionArguments).size())
        // The compiler would find no declaration for the definition.
        problem = wxString::Format(_("The definition's parameters (%s) do not match the declaration's (%s): "
                                     "please give both the same parameters."),
                                   m_definitionArguments, m_declarationArguments);
    // The dialog stays open with the user's texts, and m_result keeps what it held before.
    if (!problem.empty())
    {
        AskUser(problem, caption, wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    m_result.m_name = m_functionName;
    m_result.m_returnType = m_returnType;
    m_result.m_body = m_body;
    m_result.m_declarationArguments = m_declarationArguments;
    m_result.m_definitionArguments = m_definitionArguments;
    m_result.m_qualifiers = m_qualifiers;
    m_result.m_description = m_comment;
    m_result.m_virtual = m_virtual;
    // EndModal may only be called while a modal loop runs. Shown modelessly, the dialog is hidden
    // instead and leaves its return code for the owner to read.
    if (IsModal())
        EndModal(wxID_OK);
    else
    {
        SetReturnCode(wxID_OK);
        Hide();
    }
}

void wbAddFunctionDialog::OnHelpClick(wxCommandEvent&)
{
    // Without a project manager for this window the button does nothing. The topic name is a
    // lookup key and so is not translated.
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Add function dialog"), this);
}
