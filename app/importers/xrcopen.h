// Opening an XRC file as a project of its own: a new project beside the
// file, generating XRC only, with the file as its resource file and its
// resources imported as designs.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmDocument;
class pmProject;
class pmProjectManager;
class wbXRCImporter;

struct wbXRCOpenOptions
{
    bool closeOthers = false;    // close the open projects first
    bool dialogUnits = false;    // store sizes in dialog units
    // Ask before a project file of the same name is put aside; an
    // unattended run does not ask: the file is kept in any case.
    bool askBeforeReplacing = true;
    // Write the new project file at once (an unattended run); otherwise it
    // is written when the user saves.
    bool saveProject = false;
    // Refuse the whole file when part of it could not be carried over (an
    // unattended run, which must not write half a design).
    bool strict = false;
};

// Whether the path names an XRC file (the extension in any case).
bool wbIsXRCPath(const wxString& path);

// The project file made for an XRC file: the same folder and name, the
// project extension.
wxString wbProjectPathForXRC(const wxString& xrcPath);

// The first free name for a copy of a project file that is put aside:
// path.old, then path.old2, path.old3 and so on; earlier copies are kept.
wxString wbNextOldCopyPath(const wxString& projectPath);

// Opens the XRC file as a new project; null with error (and what the import
// could not carry over in problems) when it did not. The project folder's
// project file of the same name, when there is one, is kept under a numbered
// ".old" name, and a copy of the XRC file likewise ("forms.xrc.old").
pmProject* wbOpenXRCAsProject(pmProjectManager* manager, const wxString& xrcPath,
                              const wbXRCOpenOptions& options, wxString& error,
                              wxArrayString* problems = nullptr);

// Imports the resources of the XRC file under the folder document: the user
// chooses among them when there are two or more (an unattended run takes
// every one), and is told when the file holds none. The new designs go into
// the project tree, and the designer opens them. False as the importer's
// Import answers.
bool wbImportXRCResources(wbXRCImporter& importer, pmDocument* targetFolder, const wxString& path);
