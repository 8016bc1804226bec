/*
 * Works out which files each element would write, compares them as absolute paths, and reports
 * every clash as a line of text. TargetsOf is the one source of an element's files: the clash
 * check reads it directly, IndexFiles turns it into a map from path to writers, and the leftover
 * removal takes folders from it. The check uses the index behind g_index while a wbFileTargetScope
 * lives and otherwise builds one for the single call. Scopes chain through the pointer they
 * replaced, so nested ones must end in reverse order.
 */
#include "model/filetargets.h"

#include <wx/filename.h>
#include <wx/hashmap.h>
#include <wx/intl.h>

#include <sys/stat.h>

#include <set>
#include <unordered_map>
#include <vector>

#include "base/files/filereplace.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

namespace
{
enum Kind
{
    kHeader,
    kSource,
    kXRC
};

// One file an element writes.
struct Target
{
    wxString path;
    Kind kind;
};

wxString Describe(Kind kind)
{
    switch (kind)
    {
    case kHeader: return _("the header file");
    case kSource: return _("the source file");
    case kXRC: break;
    }
    return _("the XRC file");
}

std::vector<Target> TargetsOf(wbProxy* element, bool code, bool xrc)
{
    std::vector<Target> targets;
    auto add = [&targets](const wxString& path, Kind kind) {
        // An empty name means the element writes no such file, so a clash is never looked for on
        // an empty path.
        if (!path.empty())
            targets.push_back({path, kind});
    };
    if (code)
    {
        add(element->GetHeaderFilename(false), kHeader);
        add(element->GetImplementationFilename(false), kSource);
    }
    if (xrc && element->UsesXRC())
        add(element->GetXRCFilename(false), kXRC);
    return targets;
}

// Inode numbers are unique only within one device, so both numbers must match. stat follows
// symbolic links, so a link and its target compare equal; if either file does not exist the answer
// is false.
bool SameInode(const wxString& first, const wxString& second)
{
    struct stat a, b;
    return stat(first.fn_str(), &a) == 0 && stat(second.fn_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Works on the text alone: "/p/a/../b.h" becomes "/p/b.h", links are not resolved and the file
// need not exist. Relative paths are taken from the current directory, so keys made before and
// after a change of directory may differ.
wxString Normalized(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

wxString Title(wbProxy* element)
{
    pmDocument* document = element->GetDocument();
    if (document && !document->GetTitle().empty())
        return document->GetTitle();
    return element->GetLabel();
}

// The elements of the project that write files of their own.
void CollectFileElements(pmDocument* document, std::vector<wbProxy*>& elements)
{
    // Compares the exact class, so a document of a derived class is walked as a container instead.
    // The children of a dialog document are not visited; its element adds whatever writes separate
    // files.
    if (document->GetClassInfo() == wxCLASSINFO(wbDialogDocument))
    {
        if (wbProxy* element = static_cast<wbDialogDocument*>(document)->GetElement())
            element->CollectSeparateFileElements(elements);
        return;
    }
    for (pmDocument* child : document->GetChildren())
        CollectFileElements(child, elements);
}

// Every file the project's elements write, by its plain absolute path.
struct Writer
{
    // A plain pointer: the elements must outlive any index that holds them.
    wbProxy* element;
    Kind kind;
};
using FileIndex = std::unordered_map<wxString, std::vector<Writer>, wxStringHash, wxStringEqual>;

// Code and XRC files are both indexed, whatever the current generation writes, so a clash with a
// file written only in another run is still found. Two elements naming /p/a.h give one entry with
// two writers.
FileIndex IndexFiles(pmProject* project)
{
    FileIndex index;
    std::vector<wbProxy*> elements;
    if (project && project->GetRootDocument())
        CollectFileElements(project->GetRootDocument(), elements);
    for (wbProxy* element : elements)
        for (const Target& target : TargetsOf(element, true, true))
            index[Normalized(target.path)].push_back({element, target.kind});
    return index;
}

// The index of the scope that lives, if any.
const FileIndex* g_index = nullptr;
}  // namespace

bool wbIsProjectFile(pmProject* project, const wxString& path)
{
    const wxString projectFile = project ? project->GetFilename() : wxString();
    // The path comparison also works before either file exists; the inode comparison catches a
    // link whose path differs.
    return !projectFile.empty() && !path.empty() &&
           (Normalized(path) == Normalized(projectFile) || SameInode(path, projectFile));
}

int wbRemoveProjectLeftovers(pmProject* project)
{
    if (!project || project->GetFilename().empty())
        return 0;
    // A set, so a folder shared by many designs is scanned once.
    std::set<wxString> folders = {wxFileName(project->GetFilename()).GetPath(), project->GetDataFolder()};
    std::vector<wbProxy*> elements;
    if (project->GetRootDocument())
        CollectFileElements(project->GetRootDocument(), elements);
    for (wbProxy* element : elements)
        for (const Target& target : TargetsOf(element, true, true))
            folders.insert(wxFileName(Normalized(target.path)).GetPath());
    int removed = 0;
    for (const wxString& folder : folders)
        removed += RemoveStaleTemporariesIn(folder);
    return removed;
}

struct wbFileTargetScope::Index
{
    FileIndex files;
    const FileIndex* previous;
};

// The new index is complete, and the old pointer saved beside it, before g_index is changed.
wbFileTargetScope::wbFileTargetScope(pmProject* project) : m_index(new Index{IndexFiles(project), g_index})
{
    g_index = &m_index->files;
}

// The body runs before m_index is destroyed, so g_index has left this index by the time it is
// freed.
wbFileTargetScope::~wbFileTargetScope()
{
    g_index = m_index->previous;
}

bool wbCheckGeneratedFileTargets(wbProxy* element, bool code, bool xrc, wxArrayString& problems)
{
    // The list may already hold lines from other elements; only growth during this call counts as
    // failure.
    const size_t before = problems.size();
    const std::vector<Target> targets = TargetsOf(element, code, xrc);
    if (targets.empty())
        return true;
    const wxString title = Title(element);
    pmProject* project = element->GetProject();
    const wxString projectFile = project ? project->GetFilename() : wxString();
    std::vector<wxString> paths;
    for (const Target& target : targets)
        paths.push_back(Normalized(target.path));
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const Target& target = targets[i];
        if (wbIsProjectFile(project, target.path))
        {
            problems.Add(wxString::Format(_("\"%s\" would write %s %s over the project file %s: nothing of \"%s\" is written."),
                                          title, Describe(target.kind), target.path, projectFile, title));
            continue;
        }
        // Looking only at earlier targets reports each pair once: a header and source with the
        // same path give one line, at i = 1.
        for (size_t j = 0; j < i; ++j)
            if (paths[i] == paths[j])
                problems.Add(wxString::Format(_("\"%s\" names %s as both %s and %s: nothing of \"%s\" is written."),
                                              title, target.path, Describe(targets[j].kind), Describe(target.kind),
                                              title));
    }

    // A generation of every design looks the files up in one index; a
    // design saved alone makes its own.
    FileIndex own;
    if (!g_index)
        own = IndexFiles(project);
    // The scope's index is taken without comparing projects, so a living scope must belong to the
    // project of the element checked.
    const FileIndex& index = g_index ? *g_index : own;
    for (size_t i = 0; i < targets.size(); ++i)
    {
        const auto found = index.find(paths[i]);
        if (found == index.end())
            continue;
        for (const Writer& other : found->second)
        {
            // Stand-alone menus share the project's resource class and its
            // files; several designs may share one XRC file.
            if (other.element == element || (other.element->IsStandalone() && element->IsStandalone()) ||
                (other.kind == kXRC && targets[i].kind == kXRC))
                continue;
            problems.Add(wxString::Format(
                _("\"%s\" would write %s %s over %s of \"%s\": nothing of \"%s\" is written."), title,
                Describe(targets[i].kind), targets[i].path, Describe(other.kind), Title(other.element), title));
        }
    }
    return problems.size() == before;
}
