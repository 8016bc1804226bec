// The dialog that edits one custom command definition: name, description,
// trigger events, command, arguments, working folder, run flags, time-out.
#pragma once

#include <wx/dialog.h>

#include <memory>

class wbCustomCommandDefinition;
class wbCustomCommandDefinitions;
class wbCustomCommandEvents;
class wxCheckListBox;
class wxHtmlWindow;
class wxMenu;
class wxSpinCtrl;

class wbCustomCommandDialog : public wxDialog
{
public:
    enum
    {
        ID_NAME = 6101,
        ID_DESCRIPTION = 6102,
        ID_EVENTS = 6103,
        ID_COMMAND = 6104,
        ID_ARGUMENTS = 6105,
        ID_WORKING_DIR = 6106,
        ID_GUI = 6107,
        ID_SHOW_OUTPUT = 6108,
        ID_SYNCHRONOUS = 6109,
        ID_COMMAND_VARIABLES = 6110,
        ID_TIME_OUT = 6111,
        ID_ARGUMENTS_VARIABLES = 6112,
        ID_EVENT_DESCRIPTION = 6113,
        ID_WORKING_DIR_VARIABLES = 6114,
        ID_FIRST_VARIABLE = 6150,
        ID_LAST_VARIABLE = 6199
    };

    wbCustomCommandDialog();
    wbCustomCommandDialog(wbCustomCommandDefinitions* definitions, wbCustomCommandDefinition* definition,
                          bool isNew, wxWindow* parent, wxWindowID id = 6100,
                          const wxString& caption = wxEmptyString, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxSize(400, 300),
                          long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    ~wbCustomCommandDialog() override;

    bool Create(wbCustomCommandDefinitions* definitions, wbCustomCommandDefinition* definition, bool isNew,
                wxWindow* parent, wxWindowID id = 6100, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    static bool ShowToolTips();

    void UpdateEventList();
    void CreateVariablesMenu();
    // Pops the variables menu up under the button; its choice goes into the
    // button's text field.
    void ShowVariablesMenu(wxWindow* button);
    // The refusal OK would show for the definition's present fields, or
    // empty when OK ends the dialog.
    wxString CheckDefinition() const;

protected:
    // Shows the menu at the point, returning when it is closed.
    virtual void PopupVariablesMenu(wxMenu* menu, const wxPoint& position);

private:
    void OnInsertVariable(wxCommandEvent& event);
    void OnSelectEvent(wxCommandEvent& event);
    void OnCommandVariables(wxCommandEvent& event);
    void OnArgumentsVariables(wxCommandEvent& event);
    void OnWorkingDirVariables(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    wbCustomCommandEvents& Events() const;

    wbCustomCommandDefinitions* m_definitions = nullptr;
    wbCustomCommandDefinition* m_definition = nullptr;
    bool m_isNew = false;
    // The name the definition had when the dialog opened: Edit may keep it.
    wxString m_originalName;
    std::unique_ptr<wxMenu> m_variablesMenu;
    // The button whose variables menu is open.
    wxWindow* m_menuButton = nullptr;
    wxCheckListBox* m_eventList = nullptr;
    wxHtmlWindow* m_eventDescription = nullptr;
    // The standard events, where the application supplies none.
    std::unique_ptr<wbCustomCommandEvents> m_ownEvents;

    wxDECLARE_DYNAMIC_CLASS(wbCustomCommandDialog);
    wxDECLARE_EVENT_TABLE();
};

// Whether another definition's name equals the name ignoring case, or the
// name holds "/" (the definitions file would nest it). "own" is the name
// the definition had before, which it may keep; empty for a new one.
bool wbIsCustomNameTaken(const wxArrayString& names, const wxString& name, const wxString& own);

// A spin control of the range, made at the toolkit's own size and then
// widened to the width asked: the least width the toolkit's spin button can
// draw in depends on the digits of its range, which a size given before the
// control exists cannot know.
wxSpinCtrl* wbMakeSpinCtrl(wxWindow* parent, wxWindowID id, int width, int min, int max, int initial);
