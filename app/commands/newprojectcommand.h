// The New Project command, and the dialogs that name new top-level
// elements, as the design module asks for them.
#pragma once

#include <wx/string.h>

#include <functional>

class pmProject;
class wxWindow;
class wbNewProjectWizard;
struct wbNewElementAnswers;

// Runs the new-project wizard over the parent and makes the project it
// describes; null when the user cancelled or the project could not be
// made (the user having been told).
pmProject* RunNewProjectCommand(wxWindow* parent);

// Who answers the new-project wizard: it fills the wizard's answers (its
// public members) and tells whether the wizard was finished. The program
// shows the wizard to the user; tests and scripted runs answer it
// themselves. An empty answerer shows the wizard again.
typedef std::function<bool(wbNewProjectWizard& wizard)> wbNewProjectWizardAnswerer;
void wbSetNewProjectWizardAnswerer(const wbNewProjectWizardAnswerer& answerer);

// Makes the project a finished wizard describes: settings remembered, the
// project created (or copied from the template), its configurations,
// designer settings, resource script and application class. The open
// projects are saved and closed first unless several may be open. Null
// when nothing was made.
pmProject* CreateProjectFromWizard(wbNewProjectWizard& wizard, wxWindow* parent = nullptr);

// Where a project file that a template copy replaces is kept: the same
// folder and name with ".bak" (then ".bak2", ".bak3"... when taken), which
// the project's own saves never reuse.
wxString GetTemplateBackupPath(const wxString& projectPath);

// Puts the template at the front of "Templates/RecentTemplates" unless the
// list already holds it, keeping at most 20 entries.
void AddRecentTemplate(const wxString& templatePath);

// The application class the wizard asked for. Until the application
// element is part of the program, the project records its class and file
// names in its designer data; false when nothing was recorded.
bool CreateNewProjectAppElement(pmProject* project, const wbNewProjectWizard& wizard);

// The program's asker for the details of a new top-level element: the
// new-window dialog, or for the application the new-application dialog.
// Where no one is there to answer (batch runs and tests), the proposed
// names are taken without a dialog.
bool wbAskNewElementWithDialogs(int kindId, const wxString& caption, const wxString& projectName,
                                wxWindow* parent, wbNewElementAnswers& answers);
// The same, always through the dialogs.
bool wbRunNewElementDialog(int kindId, const wxString& caption, const wxString& projectName, wxWindow* parent,
                           wbNewElementAnswers& answers);

class wxAppResources;
// Registers the new-element dialogs as the design module's asker, where
// the wizard finds the projects folder, and what the welcome page shows of
// the program.
void wbRegisterNewProjectDialogs(wxAppResources* resources);

// Shows the welcome dialog over the parent and returns the button that
// closed it (wbID_WELCOME_*); the start-up acts on it.
int RunWelcomeDialog(wxWindow* parent);

// The sample project the welcome dialog offers: the one in the user's
// documents folder when it is there, else the one in the application
// folder.
wxString GetWelcomeSampleProject(const wxString& documentsFolder, const wxString& appFolder);

// The sample project the welcome dialog opens. The program's own copy is
// never opened (a save, the generated files and the auto-save copy would
// change the installed sample): its folder is first copied into the
// user's documents folder, where GetWelcomeSampleProject finds it from
// then on. Empty when the copy could not be made; the program's path when
// the program holds no sample.
wxString PrepareWelcomeSampleProject(const wxString& documentsFolder, const wxString& appFolder);
