// What a project generates as a whole: the files of every design (its C++
// and XRC), the resource class the stand-alone menus share, the project's
// single XRC file, the resource archive that packs XRC and image files into
// one zip file, and the C++ file compiled from the project's XRC files. The
// caller passes the project's generation settings, so that a batch run goes
// down from the application once and nothing here reaches back up; a file
// that cannot be written is offered again through the program's question
// seam, which a batch run answers.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class pmDocument;
class pmProject;
class wbDialogDocument;
struct wbProjectGenerationSettings;

// What one generation run of a project writes.
struct wbProjectGenerationRun
{
    bool m_code = false;         // each design's C++ files
    bool m_elementXRC = false;   // each design's XRC file
    bool m_projectXRC = false;   // the project's single XRC file
    bool m_overwrite = false;    // C++ written afresh instead of merged into
    // A part asked for that finds nothing to write (no design with files,
    // no XRC file named) is a failure, not a run that did nothing.
    bool m_nothingIsFailure = false;
};

// Writes what the run asks for, and then the resource archive and the XRC
// compiled into C++ when the settings ask for them. Every design is tried
// even after a failure; false, with the reasons in error (one a line), when
// anything could not be written. settings may be null (a project without
// the designer's data): the designs are written with the defaults, and
// nothing of the project's own.
bool wbGenerateProjectFiles(pmProject* project, const wbProjectGenerationSettings* settings,
                            const wbProjectGenerationRun& run, wxString& error);

// The element documents below the document (the project's whole tree when
// none) whose element was not recognised when read, outermost first; what
// lies below one is not listed.
std::vector<wbDialogDocument*> wbFindUnresolvedElementDocuments(pmProject* project, pmDocument* document);
// False when there is such a document; each adds a sentence naming it to
// problems when given.
bool wbAllElementDocumentsResolved(pmProject* project, pmDocument* document, wxArrayString* problems = nullptr);

// --- the resource archive ---------------------------------------------------
// Packs the project's XRC files (in XRC working modes) and image files into
// its resource archive, as the settings ask. Unless forced, an archive newer
// than every file it holds is left alone. False when the settings ask for no
// archive or nothing is to be packed, or the archive could not be written.
// The archive is written beside itself first and moved into place, so a
// failed write never leaves a broken archive.
bool BuildResourceArchive(pmProject* project, const wbProjectGenerationSettings* settings, bool force);
// The files to pack and their names inside the archive ("/" separated,
// each name once: a name met again gets a number before its extension),
// from the start document (the project's root when none) down.
bool CollectArchiveFiles(pmProject* project, const wbProjectGenerationSettings* settings, wxArrayString& files,
                         wxArrayString& names, pmDocument* start = nullptr);
// The project's image documents, from the start document down.
bool CollectImageDocuments(pmProject* project, wxArrayString& files, wxArrayString& names,
                           const wbProjectGenerationSettings* settings, pmDocument* start = nullptr);
// The name of a file inside the archive: as written when relative paths are
// kept and it is relative, else its bare file name; "/" separated. Empty
// for a name that would climb out of the archive ("..").
wxString MakeArchiveEntryName(const wxString& written, bool retainRelativePaths);

// --- XRC compiled into C++ ----------------------------------------------------
// Compiles the project's XRC files into its generated C++ file, leaving an
// unchanged file (and its time) alone; false when the settings ask for no
// such file or it could not be written.
bool CompileXRCToSource(pmProject* project, const wbProjectGenerationSettings* settings);
// The XRC files of the project that exist, full paths, in tree order; the
// project's single XRC file first.
bool CollectXRCFiles(pmProject* project, const wbProjectGenerationSettings* settings, wxArrayString& files,
                     pmDocument* start = nullptr);

// The resource class's implementation (when it exists) and the C++ file
// compiled from the project's XRC files (when there are any), as the
// settings name them: what the makefiles build besides the documents.
void wbAddGeneratedSourceFiles(pmProject* project, const wbProjectGenerationSettings* settings,
                               wxArrayString& files);
