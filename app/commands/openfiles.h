// Opening projects and XRC files: what the Open Project command, the
// recent-file entries, other processes and the command line ask for.
#pragma once

#include <wx/string.h>

class pmProject;
class pmProjectManager;
class wxWindow;

// The open dialog's file types: projects, XRC files (the extension in
// either case) and all files.
wxString wbOpenFileWildcard(const wxString& projectExtension);

// The project file that belongs to a chosen file: the same folder and name
// with the project extension.
wxString wbProjectPathForFile(const wxString& path, const wxString& projectExtension);

// Opens a project, or makes a new project of an XRC file beside it (see
// app/importers/xrcopen.h). The other projects are closed first unless
// "General/ViewMultipleProjects" lets them stay. An unattended run asks
// nothing and writes the project made of an XRC file at once. False with
// the reason in error when nothing was opened; error is empty when the
// user chose to do nothing or the loader has told the user already.
bool wbOpenProjectFile(pmProjectManager* manager, const wxString& path, bool unattended, wxString& error,
                       pmProject** opened = nullptr);

// The same for the user: what went wrong is shown over the parent.
bool wbOpenProjectFileTellingUser(pmProjectManager* manager, const wxString& path, wxWindow* parent);

// Tells the user over the parent that the project asked for is open
// already, and so is not opened again.
void wbTellProjectInUse(wxWindow* parent);

// Asks for a project or XRC file, starting in the folder, and opens it
// unless it or the project that belongs to it is open already; true when
// a project was opened or made.
bool wbChooseAndOpenProjectFile(pmProjectManager* manager, const wxString& folder, wxWindow* parent);
