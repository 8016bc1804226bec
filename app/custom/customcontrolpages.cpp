/*
 * Builds pages of the custom control dialog from small tables of rows and handles the controls of
 * two of them. The helpers in wbCustomRows turn a row into a control with its label and help and
 * place it in a sizer; the page constructors call them in the order the controls appear. The
 * Basics page replaces the constructor arguments whenever the base class choice changes. The XRC
 * Handler page asks the dialog to generate code into two editors and saves either editor to a
 * chosen file. Events of the child controls travel up to the page, which is why each page can bind
 * its handlers on itself.
 */
#include "app/custom/customcontrolpages.h"

#include "app/custom/customcommanddialog.h"
#include "app/custom/customcontroldialog.h"
#include "app/settings/settingspagesupport.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/codeeditorctrl.h"
#include "custom/customcontrols.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "widgets/colourswatch.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using Ids = wbCustomControlDialog;

namespace
{
// Adds the page to the book and gives it a box sizer of the orientation.
void StartPage(wxPanel* page, wxNotebook* book, const wxString& title, int orientation)
{
    // The last argument keeps the notebook from switching to the page as it is added. The page
    // must already be a child of the book.
    book->AddPage(page, title, false);
    page->SetSizer(new wxBoxSizer(orientation));
}

// Returns an empty string when the user cancels, which callers take as "do nothing". A registered
// answerer replies in place of the file dialog, so no window opens and no overwrite prompt
// appears.
wxString ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& wildcard)
{
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(message, wxEmptyString, wxEmptyString, wildcard);
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}
}  // namespace

namespace wbCustomRows
{
// Lets a table row spell out its choices in place, as an expression that yields the array.
wxArrayString Strings(std::initializer_list<wxString> items)
{
    wxArrayString strings;
    for (const wxString& item : items)
        strings.Add(item);
    return strings;
}

// Makes the control that the row's kind calls for, using just the row members that kind needs. The
// caller places the control in a sizer, while the parent window owns it.
wxWindow* MakeField(wxWindow* parent, const FieldRow& row)
{
    wxWindow* control = nullptr;
    switch (row.kind)
    {
    case FIELD_TEXT:
        control = new wxTextCtrl(parent, row.id, wxEmptyString, wxDefaultPosition, row.size, row.style);
        break;
    case FIELD_COMBO:
        control = new wxComboBox(parent, row.id, wxEmptyString, wxDefaultPosition, row.size, row.choices, row.style);
        break;
    case FIELD_CHOICE:
    {
        auto* choice = new wxChoice(parent, row.id, wxDefaultPosition, row.size, row.choices);
        // The default of -1 leaves the choice with nothing selected; 0 would select its first
        // entry.
        if (row.selection >= 0)
            choice->SetSelection(row.selection);
        control = choice;
        break;
    }
    // Spin and colour rows have fixed dimensions, so the size and style given in such a row have
    // no effect.
    case FIELD_SPIN:
        control = wbMakeSpinCtrl(parent, row.id, 80, -1, 2000, 0);
        break;
    case FIELD_COLOUR:
        control = new wxColourSwatch(parent, row.id, wxDefaultPosition, wxSize(80, 25));
        break;
    // Returns before the help is set, since there is no control to attach it to.
    case FIELD_GAP:
        return nullptr;
    }
    // Rows without help text skip the call, which leaves the control with no help or tooltip from
    // here.
    if (!row.help.empty())
        wbSetSettingsHelp(control, row.help, GetUseToolTips());
    return control;
}

// The proportion goes to the control alone, so extra height in the column stretches the control
// and never the label. The control has to exist already when this is called.
void AddLabelled(wxSizer* column, wxWindow* parent, const wxString& label, wxWindow* control, int labelId,
                 int proportion)
{
    column->Add(new wxStaticText(parent, labelId, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(control, proportion, wxEXPAND | wxALL, 5);
}

// The rows must not contain FIELD_GAP: MakeField returns null for it, and the result is added to
// the column unchecked. Gaps belong in AddGridCells.
void AddFields(wxSizer* column, wxWindow* parent, const std::vector<FieldRow>& rows, int labelId)
{
    for (const FieldRow& row : rows)
        AddLabelled(column, parent, row.label, MakeField(parent, row), labelId, row.proportion);
}

// A normal row fills one grid cell, a gap fills two. With two grid columns, the rows A, gap, B
// give the cells A, empty, empty, B: A stands on the left of the first line and B on the right of
// the second. Count gaps as two when arranging a table.
void AddGridCells(wxFlexGridSizer* grid, wxWindow* parent, const std::vector<FieldRow>& rows, int labelId,
                  int controlFlag, int cellFlag)
{
    for (const FieldRow& row : rows)
    {
        wxWindow* control = MakeField(parent, row);
        if (!control)
        {
            grid->Add(5, 5);
            grid->Add(5, 5);
            continue;
        }
        // Label and control share a sizer of their own so that the pair counts as a single cell of
        // the grid.
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(parent, labelId, row.label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        column->Add(control, 0, controlFlag, 5);
        grid->Add(column, 0, cellFlag);
    }
}

// The flag is applied with a border of 5 to each button, so the caller decides through it which
// sides get space.
void AddButtons(wxSizer* column, wxWindow* parent, const std::vector<ButtonRow>& rows, int flag)
{
    for (const ButtonRow& row : rows)
    {
        auto* button = new wxButton(parent, row.id, row.label);
        if (!row.help.empty())
            wbSetSettingsHelp(button, row.help, GetUseToolTips());
        column->Add(button, 0, flag, 5);
    }
}

// For pages without a class of their own; the pages with a class call StartPage from their
// constructors instead.
wxPanel* AddPage(wxNotebook* book, int id, const wxString& title, int orientation)
{
    auto* page = new wxPanel(book, id, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    StartPage(page, book, title, orientation);
    return page;
}
}  // namespace wbCustomRows

using namespace wbCustomRows;

// --- basics ---

wbCustomBasicsPage::wbCustomBasicsPage(wxNotebook* book)
    : wxPanel(book, Ids::ID_BASICS, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL)
{
    // Has to come first: it installs the sizer that GetSizer returns two lines below.
    StartPage(this, book, _("Basics"), wxVERTICAL);
    const bool tips = GetUseToolTips();
    wxSizer* sizer = GetSizer();
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(topRow, 0, wxEXPAND | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    topRow->Add(left, 0, wxALIGN_CENTER_VERTICAL);
    AddFields(left, this, {{FIELD_TEXT, Ids::ID_CLASS_NAME, _("Class &name:"), _("The custom control class."),
                            wxSize(120, -1)}},
              wxID_STATIC);
    // Kept as a member because the handlers read whether it is checked to decide where the
    // arguments come from.
    m_useBaseClass = new wxCheckBox(this, Ids::ID_USE_BASE_CLASS, _("&Base on existing control:"));
    wbSetSettingsHelp(m_useBaseClass, _("Use and show a Formwrighter control as the base class."), tips);
    left->Add(m_useBaseClass, 0, wxALL, 5);
    // Read-only, so its value is either empty or one of the listed names. It starts empty and is
    // filled at the end of the constructor.
    m_baseClass = new wxComboBox(this, Ids::ID_BASE_CLASS, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0,
                                 nullptr, wxCB_READONLY);
    left->Add(m_baseClass, 0, wxALL, 5);
    // The spacer takes all the spare width of the row, which pushes the check boxes to the right
    // edge.
    topRow->Add(5, 5, 1);

    // The check boxes of the right column, each under its heading when it
    // starts a group.
    auto* right = new wxBoxSizer(wxVERTICAL);
    topRow->Add(right, 0, wxALIGN_CENTER_VERTICAL);
    const struct
    {
        wxString heading;
        int id;
        wxString label;
        wxString help;
    } options[] = {
        {_("Editing behaviour:"), Ids::ID_IS_CONTAINER, _("&Is container"),
         _("Check if controls of this class can contain other controls.")},
        {_("XRC generation:"), Ids::ID_ATTACH_UNKNOWN, _("&Generate AttachUnknownControl"),
         _("Clear this if you provide an XRC handler for this control.")},
        {wxString(), Ids::ID_BASE_CLASS_IN_XRC, _("Generate &class from base class"),
         _("Check this to use the existing base class as the class in generated XRC, with your main "
           "class as XRC subclass .")},
    };
    for (const auto& option : options)
    {
        // An empty heading continues the group above, so the third box stands under "XRC
        // generation:" together with the second.
        if (!option.heading.empty())
            right->Add(new wxStaticText(this, wxID_STATIC, option.heading), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        auto* check = new wxCheckBox(this, option.id, option.label);
        wbSetSettingsHelp(check, option.help, tips);
        // The row exists for its leading spacer, which indents the check box below its heading.
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(5, 5);
        row->Add(check, 0, wxALL, 5);
        right->Add(row);
    }

    // The final 1 in the row is its proportion. Nothing else in the page's main sizer has one, so
    // the description box takes all the extra height when the page grows.
    AddFields(sizer, this,
              {{FIELD_TEXT, Ids::ID_DESCRIPTION, _("&Description:"), _("The description for the class - may contain HTML."),
                wxSize(300, 40), wxTE_MULTILINE | wxTE_RICH2, wxArrayString(), -1, 1}},
              wxID_STATIC);
    // The two argument lists side by side.
    auto* argumentsRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(argumentsRow, 0, wxEXPAND);
    const FieldRow arguments[] = {
        {FIELD_TEXT, Ids::ID_ARGUMENTS, _("Ctor/Create &arguments:"),
         _("Optional custom arguments for constructor and Create function.")},
        {FIELD_TEXT, Ids::ID_CTOR_ARGUMENTS, _("Ctor &arguments (if different):"),
         _("Optional custom arguments for constructor if different from Create.")},
    };
    // Each field gets a column of proportion 1, so the two share the width equally. Passing both
    // rows to one AddFields call would stack them instead.
    for (const FieldRow& row : arguments)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        argumentsRow->Add(column, 1, wxEXPAND);
        AddFields(column, this, {row}, wxID_STATIC);
    }
    // AddFields does not return the controls it makes, so the field is looked up by id. This has
    // to follow the loop above, which creates it.
    m_arguments = wxDynamicCast(FindWindow(Ids::ID_ARGUMENTS), wxTextCtrl);
    AddFields(sizer, this,
              {{FIELD_TEXT, Ids::ID_INCLUDE_FILE, _("Include &file:"), _("The include file for the control's implementation.")}},
              wxID_STATIC);
    // The name list is a static method of the dialog, so the page can fill the box without holding
    // a pointer to the dialog.
    m_baseClass->Append(wbCustomControlDialog::GetBaseClassNames());
    Bind(wxEVT_UPDATE_UI, &wbCustomBasicsPage::OnUpdateBaseClass, this, Ids::ID_BASE_CLASS);
    Bind(wxEVT_CHECKBOX, &wbCustomBasicsPage::OnUseBaseClass, this, Ids::ID_USE_BASE_CLASS);
    Bind(wxEVT_COMBOBOX, &wbCustomBasicsPage::OnBaseClassSelected, this, Ids::ID_BASE_CLASS);
}

// Runs in idle time and lets the base class be chosen just while the check box is ticked, so no
// handler has to enable or disable the box itself.
void wbCustomBasicsPage::OnUpdateBaseClass(wxUpdateUIEvent& event)
{
    event.Enable(m_useBaseClass && m_useBaseClass->GetValue());
}

// Either way the arguments field is overwritten, including text the user typed, except when the
// chosen base class offers no arguments.
void wbCustomBasicsPage::OnUseBaseClass(wxCommandEvent& event)
{
    if (m_useBaseClass->GetValue())
    {
        // Ticking the box counts as choosing the name already shown, so both routes share one
        // lookup. The event is passed on merely to satisfy the signature.
        OnBaseClassSelected(event);
        return;
    }
    m_arguments->SetValue(wbCUSTOM_DEFAULT_ARGUMENTS);
}

void wbCustomBasicsPage::OnBaseClassSelected(wxCommandEvent&)
{
    const wxString name = m_baseClass->GetValue();
    const wbElementDescriptions* catalogue = wbGetElementCatalogue();
    // There may be no catalogue, no name chosen yet or no entry of that name; in each case the
    // description is null and the arguments stay as they are.
    const wbElementDescription* description = catalogue && !name.empty() ? catalogue->FindByName(name) : nullptr;
    // An empty template does not clear the field: the previous arguments remain.
    if (description && !description->GetConstructorTemplate().empty())
        m_arguments->SetValue(description->GetConstructorTemplate());
}

// --- XRC handler ---

wbCustomHandlerPage::wbCustomHandlerPage(wxNotebook* book, wbCustomControlDialog* dialog)
    : wxPanel(book, Ids::ID_XRC_HANDLER, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL),
      m_dialog(dialog)
{
    // Installs the sizer that the next line fetches, so it has to stay ahead of it.
    StartPage(this, book, _("XRC Handler"), wxVERTICAL);
    wxSizer* sizer = GetSizer();
    sizer->Add(new wxStaticText(this, wxID_STATIC,
                                _("Click on Generate to generate an XRC handler for the current "
                                  "properties.\nSave this code into your library or application, and "
                                  "register with XRC using wxXmlResource::Get()->AddHandler.")),
               0, wxALL, 5);
    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(codeRow, 1, wxEXPAND);
    auto* codeColumn = new wxBoxSizer(wxVERTICAL);
    codeRow->Add(codeColumn, 1, wxEXPAND);
    const struct
    {
        int id;
        wxString label;
    } views[] = {{Ids::ID_HEADER, _("&Header:")}, {Ids::ID_IMPLEMENTATION, _("Implementation:")}};
    // Both editors get proportion 1 and so divide the height of the column evenly. Their ids are
    // what SaveCode later uses to find them.
    for (const auto& view : views)
        AddLabelled(codeColumn, this, view.label,
                    new wbCodeEditorCtrl(this, view.id, wxT("C++"), wxDefaultPosition, wxSize(100, 100)),
                    wxID_STATIC, 1);
    auto* codeButtons = new wxBoxSizer(wxVERTICAL);
    codeRow->Add(codeButtons, 0, wxALIGN_CENTER_VERTICAL);
    AddButtons(codeButtons, this, {{Ids::ID_GENERATE, _("Generate"), wxString()}}, wxEXPAND | wxALL);
    // These buttons leave out the top border. The button above already has 5 below it, so the gap
    // stays 5; with a border on all sides it would be 10.
    AddButtons(codeButtons, this,
               {{Ids::ID_SAVE_HEADER, _("Save &h..."), wxString()},
                {Ids::ID_SAVE_IMPLEMENTATION, _("Save &cpp..."), wxString()}},
               wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM);
    Bind(wxEVT_BUTTON, &wbCustomHandlerPage::OnGenerate, this, Ids::ID_GENERATE);
    Bind(wxEVT_BUTTON, &wbCustomHandlerPage::OnSaveHeader, this, Ids::ID_SAVE_HEADER);
    Bind(wxEVT_BUTTON, &wbCustomHandlerPage::OnSaveImplementation, this, Ids::ID_SAVE_IMPLEMENTATION);
}

void wbCustomHandlerPage::OnGenerate(wxCommandEvent&)
{
    // The dialog does the generating and fills the two code views of this page. It is used without
    // a check, so the page must be given a valid dialog that outlives it.
    m_dialog->GenerateHandler();
}

// Shared by both save buttons: finds the editor by its id, asks for a path and writes the editor's
// present text. It does not generate first, so what is saved is what the view shows, with any
// edits made there.
void wbCustomHandlerPage::SaveCode(int viewId, const wxString& message, const wxString& wildcard)
{
    auto* view = wxDynamicCast(FindWindow(viewId), wbCodeEditorCtrl);
    if (!view)
        return;
    const wxString path = ChooseSaveFile(m_dialog, message, wildcard);
    // An empty path means the user cancelled, and nothing is written.
    if (!path.empty())
        view->SaveToFile(path, wxEmptyString);
}

void wbCustomHandlerPage::OnSaveHeader(wxCommandEvent&)
{
    // The wildcard is made of pairs of description and pattern, so this one offers two filters,
    // headers first.
    SaveCode(Ids::ID_HEADER, _("Choose a file for the header."), _("Header files (*.h)|*.h|All files (*)|*"));
}

void wbCustomHandlerPage::OnSaveImplementation(wxCommandEvent&)
{
    SaveCode(Ids::ID_IMPLEMENTATION, _("Choose a file for the implementation."),
             _("C++ files (*.cpp)|*.cpp|All files (*)|*"));
}
