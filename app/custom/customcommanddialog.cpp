/*
 * Edits a command definition in place. Create stores the definition and builds the variables menu,
 * then makes the window and its controls, where validators tie the fields to the definition's
 * members. Trigger events have no validator: they are ticked from the definition when the list is
 * filled and collected again by TransferDataFromWindow, with the row number serving as the index
 * into Events(). OK writes the fields into the definition first and checks the definition
 * afterwards, so the definition holds the typed values even when OK is refused.
 */
#include "app/custom/customcommanddialog.h"

#include "app/appmenus.h"
#include "app/custom/customdefinitionsaccess.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "custom/customcommands.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomCommandDialog, wxDialog);

using CmdDialog = wbCustomCommandDialog;

// A popup menu sends its choice to the window that shows it, so one range entry serves the
// variables menu whichever of the three buttons opened it.
wxBEGIN_EVENT_TABLE(wbCustomCommandDialog, wxDialog)
    EVT_MENU_RANGE(CmdDialog::ID_FIRST_VARIABLE, CmdDialog::ID_LAST_VARIABLE, CmdDialog::OnInsertVariable)
    EVT_LISTBOX(CmdDialog::ID_EVENTS, CmdDialog::OnSelectEvent)
    EVT_BUTTON(CmdDialog::ID_COMMAND_VARIABLES, CmdDialog::OnCommandVariables)
    EVT_BUTTON(CmdDialog::ID_ARGUMENTS_VARIABLES, CmdDialog::OnArgumentsVariables)
    EVT_BUTTON(CmdDialog::ID_WORKING_DIR_VARIABLES, CmdDialog::OnWorkingDirVariables)
    EVT_BUTTON(wxID_OK, CmdDialog::OnOK)
    EVT_BUTTON(wxID_HELP, CmdDialog::OnHelp)
wxEND_EVENT_TABLE()

bool wbIsCustomNameTaken(const wxArrayString& names, const wxString& name, const wxString& own)
{
    // Tested before the own name is considered, so a definition whose name already holds "/" is
    // refused even when the name is unchanged.
    if (name.Find(wxT('/')) != wxNOT_FOUND)
        return true;
    // A new definition has no entry of its own to pass over, so its name is compared with the
    // whole list.
    bool ownSkipped = own.empty();
    for (const wxString& other : names)
    {
        // The own entry is matched with its exact case and passed over once. With names "Build"
        // and "Clean" and own "Build", the name "build" is free, because "Build" is skipped and
        // "Clean" differs; "clean" is taken.
        if (!ownSkipped && other == own)
        {
            ownSkipped = true;
            continue;
        }
        if (other.CmpNoCase(name) == 0)
            return true;
    }
    return false;
}

wxSpinCtrl* wbMakeSpinCtrl(wxWindow* parent, wxWindowID id, int width, int min, int max, int initial)
{
    auto* spin = new wxSpinCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, min,
                                max, initial);
    // Only ever widens: a width at or below the best size changes nothing, and -1 leaves the
    // height to the toolkit.
    if (width > spin->GetBestSize().x)
        spin->SetInitialSize(wxSize(width, -1));
    return spin;
}

// Serves creation through the class information; Create has to follow before the dialog can be
// used.
wbCustomCommandDialog::wbCustomCommandDialog() = default;

wbCustomCommandDialog::wbCustomCommandDialog(wbCustomCommandDefinitions* definitions,
                                             wbCustomCommandDefinition* definition, bool isNew,
                                             wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(definitions, definition, isNew, parent, id, caption, pos, size, style);
}

// Defined here, where the event set is a complete type, because the header only forward declares
// it and the unique_ptr member must be able to delete it.
wbCustomCommandDialog::~wbCustomCommandDialog() = default;

bool wbCustomCommandDialog::Create(wbCustomCommandDefinitions* definitions, wbCustomCommandDefinition* definition,
                                   bool isNew, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    m_definitions = definitions;
    m_definition = definition;
    m_isNew = isNew;
    // Copied now because the name field's validator overwrites m_name at every transfer;
    // CheckDefinition needs the earlier name to let an edited definition keep it.
    m_originalName = isNew || !definition ? wxString() : definition->m_name;
    CreateVariablesMenu();
    // Stops command events that the dialog leaves unhandled from travelling on to the parent
    // window.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Fits the dialog to its controls and makes that its least size, so the size argument does not
    // decide the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

bool wbCustomCommandDialog::ShowToolTips()
{
    return GetUseToolTips();
}

wbCustomCommandEvents& wbCustomCommandDialog::Events() const
{
    // Rows of the check list are indexes into this set, so the same set in the same order must be
    // returned from the filling of the list until OK reads it.
    if (wbCustomCommandEvents* events = wbGetCustomDefinitionsAccess().events)
        return *events;
    if (!m_ownEvents)
    {
        // The fallback set is made on first need and then kept, which holds the row numbers steady
        // over later calls; the cast allows this from a const method.
        auto* self = const_cast<wbCustomCommandDialog*>(this);
        self->m_ownEvents = std::make_unique<wbCustomCommandEvents>();
        self->m_ownEvents->DefineStandardEvents();
    }
    return *m_ownEvents;
}

void wbCustomCommandDialog::CreateControls()
{
    const bool tips = ShowToolTips();
    auto help = [tips](wxWindow* control, const wxString& text) {
        control->SetHelpText(text);
        if (tips)
            control->SetToolTip(text);
    };
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    // Cells fill row by row in the order of the Add calls: name and events, command and arguments,
    // working folder and flags. Moving an Add call moves its block. Only the first row grows in
    // height, which gives the spare room to the description and the event list.
    auto* grid = new wxFlexGridSizer(3, 2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    grid->AddGrowableRow(0);
    top->Add(grid, 1, wxEXPAND | wxALL, 5);

    // Row 1: name and description; trigger events and their description.
    auto* nameColumn = new wxBoxSizer(wxVERTICAL);
    grid->Add(nameColumn, 1, wxEXPAND);
    nameColumn->Add(new wxStaticText(this, wxID_STATIC, _("&Name:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* name = new wxTextCtrl(this, ID_NAME);
    help(name, _("The name of the command definition."));
    nameColumn->Add(name, 0, wxEXPAND | wxALL, 5);
    nameColumn->Add(new wxStaticText(this, wxID_STATIC, _("&Description:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* description = new wxTextCtrl(this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxSize(260, 80),
                                       wxTE_MULTILINE);
    help(description, _("A short description of this command."));
    nameColumn->Add(description, 1, wxEXPAND | wxALL, 5);

    auto* eventColumn = new wxBoxSizer(wxVERTICAL);
    grid->Add(eventColumn, 1, wxEXPAND);
    eventColumn->Add(new wxStaticText(this, wxID_STATIC, _("Trigger &events:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // Must stay unsorted: wxLB_SORT would reorder the rows by title and break the match between
    // row number and event index.
    m_eventList = new wxCheckListBox(this, ID_EVENTS, wxDefaultPosition, wxSize(260, 100), 0, nullptr, wxLB_SINGLE);
    help(m_eventList, _("Check one or more of the available events for this command."));
    eventColumn->Add(m_eventList, 1, wxEXPAND | wxALL, 5);
    m_eventDescription = new wxHtmlWindow(this, ID_EVENT_DESCRIPTION, wxDefaultPosition, wxSize(200, 55),
                                          wxHW_SCROLLBAR_AUTO);
    help(m_eventDescription, _("A description of the selected event."));
    eventColumn->Add(m_eventDescription, 0, wxEXPAND | wxALL, 5);

    // A text field with its ">" button under a label.
    auto fieldWithButton = [&](const wxString& label, int textId, const wxString& textHelp, int buttonId,
                               const wxString& buttonHelp) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        grid->Add(column, 1, wxEXPAND);
        column->Add(new wxStaticText(this, wxID_STATIC, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        column->Add(row, 0, wxEXPAND);
        auto* text = new wxTextCtrl(this, textId);
        help(text, textHelp);
        row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        auto* button = new wxButton(this, buttonId, wxT(">"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
        help(button, buttonHelp);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return text;
    };
    wxTextCtrl* command = fieldWithButton(_("&Command:"), ID_COMMAND, _("The external command."),
                                          ID_COMMAND_VARIABLES, _("Click to insert a keyword."));
    wxTextCtrl* arguments =
        fieldWithButton(_("&Arguments:"), ID_ARGUMENTS, _("The arguments that will be passed to the command."),
                        ID_ARGUMENTS_VARIABLES, _("Click to insert a keyword."));
    wxTextCtrl* workingDir =
        fieldWithButton(_("&Working directory:"), ID_WORKING_DIR, _("The working directory for the command."),
                        ID_WORKING_DIR_VARIABLES, _("Click to insert a keyword."));

    // Row 3, right: the run flags and the time-out.
    auto* flags = new wxFlexGridSizer(2, 2, 0, 0);
    grid->Add(flags, 1, wxEXPAND);
    auto* synchronous = new wxCheckBox(this, ID_SYNCHRONOUS, _("&Synchronous"));
    help(synchronous, _("Check to run the command synchronously, with output shown."));
    flags->Add(synchronous, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* timeOutRow = new wxBoxSizer(wxHORIZONTAL);
    flags->Add(timeOutRow, 0, wxALIGN_CENTER_VERTICAL);
    timeOutRow->Add(new wxStaticText(this, wxID_STATIC, _("&Time out after")), 0,
                    wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
    wxSpinCtrl* timeOut = wbMakeSpinCtrl(this, ID_TIME_OUT, 60, 0, 10000, 0);
    help(timeOut, _("Maximum time before Formwrighter cancels the command."));
    timeOutRow->Add(timeOut, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    timeOutRow->Add(new wxStaticText(this, wxID_STATIC, _("seconds")), 0,
                    wxALIGN_CENTER_VERTICAL | wxRIGHT | wxTOP | wxBOTTOM, 5);
    auto* gui = new wxCheckBox(this, ID_GUI, _("&GUI application"));
    help(gui, _("Check if this is a GUI application."));
    flags->Add(gui, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* showOutput = new wxCheckBox(this, ID_SHOW_OUTPUT, _("Show output &window"));
    help(showOutput, _("Check if you want the output window to be shown automatically."));
    flags->Add(showOutput, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    top->Add(new wxStaticLine(this, wxID_STATIC), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    help(ok, _("Confirm changes to the definition."));
    buttons->AddButton(ok);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    help(cancel, _("Cancel changes to this definition."));
    buttons->AddButton(cancel);
    auto* helpButton = new wxButton(this, wxID_HELP, _("&Help"));
    help(helpButton, _("Help on this dialog."));
    buttons->AddButton(helpButton);
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 5);

    // The validators keep pointers to these members, so the definition must outlive every transfer
    // of the dialog. SetValidator stores a clone, which is why temporaries will do. Without a
    // definition the controls still appear but are tied to nothing.
    if (m_definition)
    {
        name->SetValidator(wxGenericValidator(&m_definition->m_name));
        description->SetValidator(wxGenericValidator(&m_definition->m_description));
        command->SetValidator(wxGenericValidator(&m_definition->m_command));
        arguments->SetValidator(wxGenericValidator(&m_definition->m_arguments));
        workingDir->SetValidator(wxGenericValidator(&m_definition->m_workingDir));
        synchronous->SetValidator(wxGenericValidator(&m_definition->m_synchronous));
        timeOut->SetValidator(wxGenericValidator(&m_definition->m_timeOut));
        gui->SetValidator(wxGenericValidator(&m_definition->m_isGUI));
        showOutput->SetValidator(wxGenericValidator(&m_definition->m_showOutput));
    }
    m_eventDescription->SetBorders(5);
    UpdateEventList();
}

bool wbCustomCommandDialog::TransferDataToWindow()
{
    // Fills only the fields that have validators. The event ticks were set by UpdateEventList,
    // which has to be called again if the definition's events change while the dialog exists.
    return wxDialog::TransferDataToWindow();
}

bool wbCustomCommandDialog::TransferDataFromWindow()
{
    if (m_definition && m_eventList)
    {
        // The list is rebuilt from the ticks, in row order: with rows 0 and 2 ticked it ends up
        // holding the names of events 0 and 2. An event name the definition held that is not among
        // Events() is dropped here.
        m_definition->m_events.Clear();
        const wbCustomCommandEvents& events = Events();
        for (unsigned int row = 0; row < m_eventList->GetCount(); ++row)
            if (m_eventList->IsChecked(row))
                if (const wbCustomCommandEvent* event = events.GetEvent(row))
                    m_definition->m_events.Add(event->m_name);
    }
    return wxDialog::TransferDataFromWindow();
}

void wbCustomCommandDialog::UpdateEventList()
{
    if (!m_eventList)
        return;
    // Starting from an empty list keeps row n equal to event n. Ticks come from the definition, so
    // those the user has set since the last transfer are lost.
    m_eventList->Clear();
    for (const auto& event : Events())
    {
        const int row = m_eventList->Append(event->m_title);
        if (m_definition && m_definition->HasEvent(event->m_name))
            m_eventList->Check(row);
    }
}

void wbCustomCommandDialog::OnSelectEvent(wxCommandEvent&)
{
    // This is the highlighted row, not the ticked ones; ticking and showing a description are
    // separate matters.
    const int row = m_eventList->GetSelection();
    const wbCustomCommandEvent* event = row == wxNOT_FOUND ? nullptr : Events().GetEvent(size_t(row));
    if (!event)
        return;
    // The description goes in as HTML, so markup in it takes effect and a literal "<" has to be
    // written as an entity.
    m_eventDescription->SetPage(wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT) +
                                wxT("<FONT SIZE=-1>") + event->m_description + wxT("</FONT></BODY></HTML>"));
}

void wbCustomCommandDialog::CreateVariablesMenu()
{
    // The dialog owns the menu and reuses it for all three buttons; popping it up does not hand it
    // over.
    m_variablesMenu = std::make_unique<wxMenu>();
    wxArrayString names;
    wbCustomCommandDefinitions::GetVariableNames(names);
    // The identifier range holds 50 names: index 49 gets 6199, and index 50 would need 6200, so
    // names from there on are left out.
    for (size_t i = 0; i < names.size() && ID_FIRST_VARIABLE + int(i) <= ID_LAST_VARIABLE; ++i)
        m_variablesMenu->Append(ID_FIRST_VARIABLE + int(i), names[i], wxEmptyString);
}

void wbCustomCommandDialog::ShowVariablesMenu(wxWindow* button)
{
    if (!button || !m_variablesMenu)
        return;
    // Remembered before the menu opens, because the choice reaches OnInsertVariable with nothing
    // but the item's id.
    m_menuButton = button;
    // GetRect is relative to the button's parent. The buttons are direct children of the dialog,
    // so the point is already in the coordinates PopupMenu expects; a panel in between would shift
    // the menu.
    const wxRect rect = button->GetRect();
    PopupVariablesMenu(m_variablesMenu.get(), rect.GetBottomLeft());
}

void wbCustomCommandDialog::PopupVariablesMenu(wxMenu* menu, const wxPoint& position)
{
    PopupMenu(menu, position);
}

void wbCustomCommandDialog::OnCommandVariables(wxCommandEvent&)
{
    ShowVariablesMenu(FindWindow(ID_COMMAND_VARIABLES));
}

void wbCustomCommandDialog::OnArgumentsVariables(wxCommandEvent&)
{
    ShowVariablesMenu(FindWindow(ID_ARGUMENTS_VARIABLES));
}

void wbCustomCommandDialog::OnWorkingDirVariables(wxCommandEvent&)
{
    ShowVariablesMenu(FindWindow(ID_WORKING_DIR_VARIABLES));
}

void wbCustomCommandDialog::OnInsertVariable(wxCommandEvent& event)
{
    if (!m_menuButton || !m_variablesMenu)
        return;
    // Maps the remembered button to its field: after a click on 6112, item 6151 puts the second
    // variable name into field 6105. A further variables button needs its own case, since unknown
    // ones are ignored.
    int textId = 0;
    switch (m_menuButton->GetId())
    {
    case ID_COMMAND_VARIABLES: textId = ID_COMMAND; break;
    case ID_ARGUMENTS_VARIABLES: textId = ID_ARGUMENTS; break;
    case ID_WORKING_DIR_VARIABLES: textId = ID_WORKING_DIR; break;
    default: return;
    }
    auto* text = wxDynamicCast(FindWindow(textId), wxTextCtrl);
    // The item's label doubles as the text to insert, and reading it back strips mnemonic and
    // accelerator marks.
    wxMenuItem* item = m_variablesMenu->FindItem(event.GetId());
    if (!text || !item)
        return;
    // Writing at the caret replaces a selection.
    text->WriteText(item->GetItemLabelText());
}

wxString wbCustomCommandDialog::CheckDefinition() const
{
    // Reads the definition's members, not the controls, so the fields must have been transferred
    // first. The first failed test decides the message; with no definition there is nothing to
    // refuse.
    if (!m_definition)
        return wxString();
    if (m_definition->m_name.empty())
        return _("Please type a name for the definition.");
    if (m_definition->m_command.empty())
        return _("Please type a command for the definition.");
    // Names that differ only in letter case, or hold "/", would merge or
    // nest in the definitions file; Edit may keep the name it had.
    if (m_definitions && wbIsCustomNameTaken(m_definitions->Names(), m_definition->m_name, m_originalName))
        return _("This name is already in use; please type a different name.");
    if (m_definition->m_events.empty())
        return _("Please select at least one event.");
    return wxString();
}

void wbCustomCommandDialog::OnOK(wxCommandEvent&)
{
    // Has to precede CheckDefinition, which would otherwise judge the values from before the
    // user's typing.
    TransferDataFromWindow();
    const wxString problem = CheckDefinition();
    if (!problem.empty())
    {
        AskUser(problem, _("Custom Command Definition"), wxOK | wxICON_EXCLAMATION, this);
        // The event is not skipped, so the standard OK handling does not close the dialog, and the
        // user can correct the field and press OK again.
        return;
    }
    // Valid only for a dialog shown with ShowModal.
    EndModal(wxID_OK);
}

void wbCustomCommandDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(wxT("Custom command definition dialog"), this);
}
