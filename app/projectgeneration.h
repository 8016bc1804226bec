// What is generated for a project as a whole: the resource archive that
// packs XRC and image files into one zip file, and the C++ file compiled
// from the project's XRC files. The makefile side lives in the design
// module (app/dialogmodule.h).
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class pmDocument;
class pmProject;
class wbDialogModuleClientData;

// Packs the project's XRC files (in XRC working modes) and image files into
// its resource archive, as the project's settings ask. Unless forced, an
// archive newer than every file it holds is left alone. False when the
// project asks for no archive or nothing is to be packed, or the archive
// could not be written. The archive is written beside itself first and
// moved into place, so a failed write never leaves a broken archive.
bool BuildResourceArchive(pmProject* project, bool force);
// The files to pack and their names inside the archive ("/" separated,
// each name once: a name met again gets a number before its extension),
// from the start document (the project's root when none) down.
bool CollectArchiveFiles(pmProject* project, wxArrayString& files, wxArrayString& names,
                         pmDocument* start = nullptr);
// The project's image documents, from the start document down.
bool CollectImageDocuments(pmProject* project, wxArrayString& files, wxArrayString& names,
                           const wbDialogModuleClientData* settings, pmDocument* start = nullptr);
// The name of a file inside the archive: as written when relative paths are
// kept and it is relative, else its bare file name; "/" separated. Empty
// for a name that would climb out of the archive ("..").
wxString MakeArchiveEntryName(const wxString& written, bool retainRelativePaths);

// Compiles the project's XRC files into its generated C++ file, leaving an
// unchanged file (and its time) alone; false when the project asks for no
// such file or it could not be written. The force flag is not used.
bool CompileXRCToSource(pmProject* project, bool force);
// The XRC files of the project that exist, full paths, in tree order; the
// project's single XRC file first.
bool CollectXRCFiles(pmProject* project, wxArrayString& files, pmDocument* start = nullptr);


// The resource class's implementation (when it exists) and the C++ file
// compiled from the project's XRC files (when there are any), as the
// project names them: what the makefiles build besides the documents.
void wbAddGeneratedSourceFiles(pmProject* project, wxArrayString& files);
