// The New Project command, and the dialogs that name new top-level
// elements, as the design module asks for them.
#pragma once

#include <wx/string.h>

class pmProject;
class wxWindow;
class wbNewProjectWizard;
struct wbNewElementAnswers;

// Runs the new-project wizard over the parent and makes the project it
// describes; null when the user cancelled or the project could not be
// made (the user having been told).
pmProject* RunNewProjectCommand(wxWindow* parent);

// Makes the project a finished wizard describes: settings remembered, the
// project created (or copied from the template), its configurations,
// designer settings, resource script and application class. The open
// projects are saved and closed first unless several may be open. Null
// when nothing was made.
pmProject* CreateProjectFromWizard(wbNewProjectWizard& wizard, wxWindow* parent = nullptr);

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

// Shows the welcome dialog over the parent and does what its button asks:
// open an existing project (1801), the last one (1802), make a new one
// (1803). Returns the button's id. The sample project (1804) and the setup
// wizard (1808) are not part of the program yet: they are only reported.
int RunWelcomeDialog(wxWindow* parent);
