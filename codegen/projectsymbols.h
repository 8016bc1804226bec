// Project-wide helpers of generation: the project's code templates, the
// names of the project-wide generated files, the identifiers defined
// outside the designer, and which identifier names and values the
// project's elements use.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmDocument;
class pmProject;
struct wbProjectGenerationSettings;
class wbProxy;

// The project's code template of a kind (0 header comment, 1 source
// comment, 2 symbols comment, 3 header preamble, 4 source preamble, 5 and
// 6 function declaration and definition comments) with its placeholders
// filled; empty without project settings.
wxString ExpandCodeTemplate(int kind, const wxString& headerName, const wxString& sourceName,
                            const wxString& symbolsName, const wbProjectGenerationSettings* data,
                            const wxString& body);

// The project-wide generated files by their settings: empty when unset;
// relative names below the project's folder when absolute is asked; the
// default extension added when the name has none.
enum wbProjectFileKind
{
    wbRESOURCE_HEADER_FILE,          // ".h"
    wbRESOURCE_IMPLEMENTATION_FILE,  // ".cpp"
    wbRESOURCE_ARCHIVE_FILE,         // ".zip"
    wbGLOBAL_XRC_FILE,               // ".xrc"
    wbXRC_SOURCE_FILE                // ".cpp"
};
wxString GetProjectFilename(wbProjectFileKind kind, const wbProjectGenerationSettings* data,
                            const wxString& projectFolder, bool absolute);
// The same for a project's own settings and folder (empty without one):
// its resource archive, its single XRC file and the C++ file compiled from
// its XRC files.
wxString GetResourceArchiveFilename(pmProject* project, bool absolute);
wxString GetGlobalXRCFilename(pmProject* project, bool absolute);
wxString GetXRCSourceFilename(pmProject* project, bool absolute);
// Adds the resource class implementation (full or as stored) when it exists.
bool AddResourceImplementationFile(wxArrayString& files, const wbProjectGenerationSettings* data,
                                   const wxString& projectFolder, bool absolute);

// Writes a strings symbols file: a "#define" for each string symbol of
// the generation pass, under the head of the existing file (its comment
// block and the day it was made, kept so that the file changes only when
// its definitions do) or, for a new file, under newHead. Saved in the
// encoding when the bytes change; false when it could not be saved.
bool wbSaveStringSymbolsFile(const wxString& path, const wxString& newHead, bool translate,
                             const wxString& encoding);
// The project's strings symbols file, "<resource header without its
// extension>_symbols.h", with the strings extracted by the last pass, when
// the project extracts strings; the generation options follow the
// project's settings first. True when there was nothing to write or it was
// written.
bool WriteStringsSymbolsFile(const wbProjectGenerationSettings* data, const wxString& projectFolder);
// The same beside the resource header named by its full path.
bool wbWriteStringsSymbolsFile(const wbProjectGenerationSettings* data, const wxString& resourceHeader);

// Reads the "#define" lines of the project's external symbol files into the
// global identifier table; a file that cannot be read is logged and skipped.
void LoadExternalSymbols(const wbProjectGenerationSettings* data, const wxString& projectFolder);

// The identifier names and values the project's elements use, counted
// afresh by CollectIdentifiers (from the root document when none is given).
void CollectIdentifiers(pmProject* project, pmDocument* start = nullptr);
void CollectElementIdentifiers(pmProject* project, wbProxy* element);
void ResetIdentifierUses();
void AddIdNameUse(const wxString& name);
int GetIdNameUseCount(const wxString& name);
int GetIdValueUseCount(long value);
// The value counts of an identifier pass: emptied (names too) when a pass
// starts, one more use of a value, and whether an element other than the
// one whose current value is given uses the value.
void ResetGenerationTables();
void CountIdValueUse(long value);
bool IsIdValueUsedElsewhere(long value, long currentValue);
// Whether an element other than the one named ownName uses the name.
bool IsIdNameUsedElsewhere(const wxString& name, const wxString& ownName);
