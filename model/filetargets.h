// The files a design's generation writes, and whether writing them would
// replace a file that is not the design's own: the project file, or a file
// another design writes. Such a design writes nothing until its file names
// are mended, in the designer as in a batch run.
#pragma once

#include <wx/arrstr.h>

#include <memory>

class pmProject;
class wbProxy;

// Adds one line for each file of the element (its header and source when
// code is written, its XRC file when xrc is and the element uses XRC) that
// is the project file, another of its own files, or a file of another
// element with files of its own in the project; each line names the file,
// the element and what the file already is. False when it found any.
bool wbCheckGeneratedFileTargets(wbProxy* element, bool code, bool xrc, wxArrayString& problems);

// Whether the path names the project's own file: the same path once made
// absolute and plain, or the same file on disk by another name (a link).
bool wbIsProjectFile(pmProject* project, const wxString& path);

// Removes what killed runs of the program left in the folders the project
// keeps files in (see RemoveStaleTemporariesIn): the project file's, its
// data folder and the folders of every design's generated files, when the
// project is opened. The number of files removed.
int wbRemoveProjectLeftovers(pmProject* project);

// While it lives, the checks look the files of the project's elements up in
// one index made when it began, instead of walking the whole project for
// each design: a generation of every design takes time in proportion to
// the designs, not to their square. Nothing may rename a file meanwhile.
class wbFileTargetScope
{
public:
    explicit wbFileTargetScope(pmProject* project);
    ~wbFileTargetScope();
    wbFileTargetScope(const wbFileTargetScope&) = delete;
    wbFileTargetScope& operator=(const wbFileTargetScope&) = delete;

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};
