// The standard folders of a design project ("Windows", "Sources",
// "Images"), and the documents that go into them.
#pragma once

#include <wx/string.h>
#include <vector>

class wbImportedFiles;
class pmDocument;
class pmProject;
class pmProjectManager;
class wbDialogModuleClientData;

// Makes the three folders of a new project, in the order Windows, Sources,
// Images, as pages held in memory; false without designer data.
bool CreateProjectFolders(pmProject* project);
// Finds the folders of a loaded or new project among its root's children
// ("Dialogs" is an older name of "Windows", "Bitmaps" of "Images"), gives
// them their pages and makes a missing "Sources"; false without designer
// data.
bool FindProjectFolders(pmProject* project);
// Gives the recorded folders their pages again and makes a missing
// "Sources" folder; false without designer data.
bool RefreshProjectFolders(pmProject* project);
// The page of a standard folder: "Windows", "Sources" or "Images".
wxString MakeProjectFolderPage(const wxString& folder);

// Depth-first from the document (the project's root when none is given):
// the first document with exactly that title, or null.
pmDocument* FindDocumentByTitle(pmProject* project, const wxString& title,
                                pmDocument* document = nullptr);
// Pre-order from the document: the first whose file name is exactly the
// name (case matters), or null.
pmDocument* FindDocumentByFilename(pmProject* project, const wxString& filename,
                                   pmDocument* document = nullptr);

class wbProxy;

// Searches of a project's element documents, depth-first from the document
// (the project's root when none is given); null when nothing matches.
// The element whose "Class" is the class name and, when an identifier name
// is given, the element below it with that "Id name"; its own document.
pmDocument* FindElementDocument(pmProject* project, const wxString& className,
                                const wxString& idName, pmDocument* start = nullptr);
wbProxy* FindProxyByIdValueInDocuments(pmProject* project, long value, wbProxy* excluded,
                                       pmDocument* start = nullptr);
wbProxy* FindProxyByIdNameInDocuments(pmProject* project, const wxString& name,
                                      pmDocument* start = nullptr);
wbProxy* FindProxyByClassInDocuments(pmProject* project, const wxString& className,
                                     pmDocument* start = nullptr);
// Adds, in tree order and each once, the root element of every design below
// the document: the whole project's designs from the root.
void CollectDesignRoots(pmProject* project, std::vector<wbProxy*>& roots, pmDocument* start = nullptr);
// Adds, without duplicates and depth-first, the element documents whose
// element has a class of its own.
void CollectOwnClassElementDocuments(pmProject* project, std::vector<pmDocument*>& documents,
                                     pmDocument* start = nullptr);

// The project's resource script beside its file, and a first one written
// when there is none yet.
wxString GetProjectRcFilename(pmProject* project, const wxString& projectFile);
bool CreateDefaultRcFile(pmProject* project, const wxString& path);

// Whether a file is a build project file: named "makefile" (any case, any
// extension), or a ".vcproj" or ".dsp" file. Adding one to the project
// leaves the build configurations as they are.
bool IsBuildFileName(const wxString& path);
inline bool IsBuildProjectFile(const wxString& path) { return IsBuildFileName(path); }

// Adds a source file to the project tree under the folder (the selected
// document when none is given), sorted among the other source files, with
// a project-relative name. False when nothing was added: no project or
// folder, the skip flag and a document of that title already below the
// folder, or no source-file document kind registered.
bool AddSourceFileDocument(pmProject* project, const wxString& path, pmDocument* folder,
                           bool open, bool skipIfPresent);
// Where AddSourceFileDocument puts a new title among the folder's source
// files: the index of the first whose title sorts after it (case-sensitive),
// or the end.
size_t FindSourceFileInsertIndex(pmDocument* folder, const wxString& title);
// The file name a source document records for a path: relative to the
// project's folder where possible, with forward slashes.
wxString MakeProjectRelativeName(pmProject* project, const wxString& path);

// Adds an image file to the project under its Images folder (or the
// selected folder inside it): linked, or copied into the project's folder
// (a sub-folder when named) under a free name. Null when it was not added:
// no designer data, a failed copy, or no image document kind registered.
// A picture that an imported file names (imported given) is copied, or
// taken where it lies in the project's folder, only when the import's
// check lets it in (see wbImportedFiles), which says each copy and each
// refusal.
pmDocument* AddImageToProject(const wxString& path, pmProject* project, bool copy,
                              const wxString& subFolder = wxEmptyString, wbImportedFiles* imported = nullptr);

// Records the configuration as the project's (the current project's when
// none is given) and selects it in the main tool bar's configuration choice
// when the choice lists it.
void SetCurrentConfiguration(pmProject* project, const wxString& configuration);
// Tells the user that a command needs a configuration; the caption names
// the command.
void ShowNoConfigurationMessage(const wxString& caption);

// The application class and its file names for a project name, the
// file names' case kept when the manager's settings say so.
void MakeAppClassNames(const wxString& projectName, wxString& className,
                       wxString& implementationFile, wxString& headerFile,
                       pmProjectManager* manager);
