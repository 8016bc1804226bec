// Header dependencies of source files and paths relative to the makefile,
// for the build file writers of every kind.
#include <wx/filename.h>
#include <wx/textfile.h>
#include <wx/tokenzr.h>

#include "base/files/fileops.h"
#include "build/configtemplate.h"
#include "framework/project.h"

namespace
{
// A bare name gives an empty folder, but a drive-relative one keeps its drive: C:a.c becomes
// "C:.", since an empty result would lose the C:.
wxString FolderOf(const wxString& path)
{
    const size_t at = path.find_last_of(wxT("/\\"));
    if (at == wxString::npos)
        return path.length() > 1 && wxIsalpha(path[0]) && path[1] == wxT(':') ? path.Left(2) + wxT(".")
                                                                                : wxString();
    // A separator at index 0 is the root itself, so /a.c gives "/" rather than an empty string.
    return at == 0 ? path.Left(1) : path.Left(at);
}

// Every step but case folding: this file system tells cases apart.
wxString Normalised(const wxString& path)
{
    // Besides resolving dots, this makes a relative path absolute against the current directory.
    // ScanIncludes relies on one spelling per file to recognise duplicates.
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_ALL & ~wxPATH_NORM_CASE);
    return name.GetFullPath();
}

bool IsFileAt(const wxString& path) { return wxFileName::FileExists(path); }

wxString ProjectFolder(pmProject* project) { return project ? project->GetDataFolder() : wxString(); }
}  // namespace

// Tries the including file's folder, then the project folder, then the include folders in list
// order; the first existing file wins, so reordering these steps can change which of two equally
// named headers is chosen.
wxString wbConfigDataTemplate::ResolveIncludeFile(const wxString& projectFolder,
                                                  const wxString& baseFolder,
                                                  const wxString& includingFile, const wxString& name,
                                                  const wxArrayString& includeFolders)
{
    const wxString beside = wbJoinPath(FolderOf(includingFile), name);
    if (IsFileAt(beside))
        return beside;
    const wxString inProject = wbJoinPath(projectFolder, name);
    if (IsFileAt(inProject))
        return inProject;
    // The loop variable is a copy, so making a relative folder absolute leaves the caller's list
    // unchanged.
    for (wxString folder : includeFolders)
    {
        if (!IsAbsolutePath(folder))
            folder = wbJoinPath(baseFolder, folder);
        const wxString candidate = Normalised(wbJoinPath(folder, name));
        if (IsFileAt(candidate))
            return candidate;
    }
    // Nothing matched, so this path names no existing file; ScanIncludes drops it at its existence
    // check.
    return inProject;
}

// Adds the file and then, depth first, everything it includes to found. The result is true even
// for a missing or unreadable file, so callers must look at found instead.
bool wbConfigDataTemplate::ScanIncludes(pmProject* project, wxArrayString& found, const wxString& file,
                                        const wxString& baseFolder, const wxArrayString& includeFolders)
{
    wxString path = file;
    if (!IsAbsolutePath(path))
        path = wbJoinPath(ProjectFolder(project), path);
    path = Normalised(path);
    if (found.Index(path, true) != wxNOT_FOUND || !IsFileAt(path))
        return true;
    // Must happen before the recursion: if a.h and b.h include each other, the second visit to a.h
    // finds it listed and stops.
    found.Add(path);

    wxArrayString included;
    wxTextFile text;
    if (text.Open(path))
    {
        for (size_t i = 0; i < text.GetLineCount(); ++i)
        {
            wxString line = text[i];
            if (!line.Contains(wxT("#include")))
                continue;
            line.Trim(false);
            // The quotes and brackets are delimiters too, so a blank before
            // the opening one leaves an empty token in front of the name.
            wxArrayString tokens = wxStringTokenize(line, wxT(" <>\""), wxTOKEN_DEFAULT);
            // For #include "a.h" the tokens are #include, an empty one and a.h, so the name is
            // third; without the blank it is second.
            wxString name = tokens.size() > 1 ? tokens[1] : wxString();
            if (name.empty() && tokens.size() > 2)
                name = tokens[2];
            if (!name.empty())
                included.Add(ResolveIncludeFile(ProjectFolder(project), baseFolder, path, name,
                                                includeFolders));
        }
        text.Close();
    }
    for (const wxString& each : included)
        ScanIncludes(project, found, each, baseFolder, includeFolders);
    return true;
}

// Returns a space-separated list that starts with the source file itself, or an empty string if
// that file does not exist. Without a configuration, only the including file's folder and the
// project folder are searched.
wxString wbConfigDataTemplate::GetSourceDependencies(pmProject* project,
                                                     wbConfigDataDocument* configuration,
                                                     const wxString& sourceFile, bool forwardSlashes,
                                                     const wxString& makefilePath)
{
    wxArrayString folders;
    if (configuration)
    {
        // Empty entries are kept in both lists so that equal indexes mean the same folder: "a;;b"
        // yields three tokens. The unexpanded text decides whether an entry is skipped, the
        // expanded text supplies the folder.
        const wxArrayString expanded =
            wxStringTokenize(GetExpandedProperty(configuration, wxT("Include path"), true), wxT(",;"),
                             wxTOKEN_RET_EMPTY_ALL);
        const wxArrayString raw =
            wxStringTokenize(GetExpandedProperty(configuration, wxT("Include path"), false), wxT(",;"),
                             wxTOKEN_RET_EMPTY_ALL);
        // Folders a shell command names, and the toolkit's own tree, hold
        // no headers of the project.
        for (size_t i = 0; i < raw.size() && i < expanded.size(); ++i)
            if (!raw[i].Contains(wxT("$(shell")) && !raw[i].Contains(wxT("$(WXWIN)")) && !expanded[i].empty())
                folders.Add(expanded[i]);
    }
    wxArrayString found;
    // Relative include folders are resolved against the makefile's folder, not the project's.
    ScanIncludes(project, found, sourceFile, FolderOf(makefilePath), folders);
    wxString result;
    for (const wxString& file : found)
    {
        wxString relative = MakeRelativePath(project, file, makefilePath);
        if (forwardSlashes)
            relative.Replace(wxT("\\"), wxT("/"));
        // Spaces separate the entries of the result, so a path containing one has to be quoted to
        // remain a single entry.
        if (relative.Contains(wxT(" ")))
            relative = wxT("\"") + relative + wxT("\"");
        if (!result.empty())
            result += wxT(" ");
        result += relative;
    }
    return result;
}

// Only the extension of path is used: main with src/app.cpp gives main.cpp.
wxString wbConfigDataTemplate::CombineNameAndExtension(const wxString& name, const wxString& path)
{
    wxString folder, base, extension;
    wxFileName::SplitPath(path, &folder, &base, &extension);
    return name + wxT(".") + extension;
}

wxString wbConfigDataTemplate::MakeRelativePath(pmProject* project, const wxString& path,
                                                const wxString& referenceFile)
{
    wxString full = path;
    if (!IsAbsolutePath(full))
        full = ProjectFolder(project) + wxT("/") + full;
    wxFileName name(full);
    // This fails when no relative path exists, for instance across Windows drives; the caller then
    // gets its path back exactly as passed in.
    if (!name.MakeRelativeTo(FolderOf(referenceFile)))
        return path;
    return name.GetFullPath();
}
