/*
 * Gathers the documents behind a project's C++ files and forms file names for them. Both public
 * collectors share one recursive walk, with a flag choosing headers or implementations; it appends
 * to the caller's list, which also serves as the record of what is already held. The name helpers
 * work on strings and do not need the walk.
 */
#include "codegen/projectfiles.h"

#include <wx/filename.h>

#include <algorithm>

#include "base/files/fileops.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

namespace
{
// The user's own source files: documents of this kind name them.
const wxChar kSourceDocumentType[] = wxT("source-editor-document");

bool HasExtensionIn(const wxString& file, const wxChar* list)
{
    // The bars on both sides make the match whole: "h" is not found inside "hpp", and a file
    // without an extension gives "||", which neither list holds.
    const wxString extension = wxT("|") + wxFileName(file).GetExt().Lower() + wxT("|");
    return wxString(list).Contains(extension);
}

bool Holds(const std::vector<pmDocument*>& documents, pmDocument* document)
{
    return std::find(documents.begin(), documents.end(), document) != documents.end();
}

wbProxy* ElementOf(pmDocument* document)
{
    // Null covers both another kind of document and an element document that has no element.
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    return elementDocument ? elementDocument->GetElement() : nullptr;
}

// Whether an element document already in the list writes this file.
bool StandsForFile(const std::vector<pmDocument*>& documents, const wxString& file)
{
    // The comparison is of exact text, so two spellings of one path count as different files.
    for (pmDocument* each : documents)
        if (wbProxy* element = ElementOf(each))
            if (element->GetPropertyString(wxT("Header filename")) == file ||
                element->GetPropertyString(wxT("Implementation filename")) == file)
                return true;
    return false;
}

void Collect(pmDocument* document, std::vector<pmDocument*>& documents, bool headers)
{
    if (wbProxy* element = ElementOf(document))
    {
        const wxString file =
            element->GetPropertyString(headers ? wxT("Header filename") : wxT("Implementation filename"));
        // An element that names no file adds nothing itself, but its children are still walked
        // below.
        if (!file.empty() && (headers || !Holds(documents, document)))
            documents.push_back(document);
    }
    else if (document->GetTypeName() == kSourceDocumentType)
    {
        const wxString file = document->GetFilename();
        if (headers ? HasExtensionIn(file, wxT("|h|hxx|hpp|"))
                    : HasExtensionIn(file, wxT("|cpp|cxx|c|")) && !Holds(documents, document) &&
                          !StandsForFile(documents, file))
            documents.push_back(document);
    }
    for (pmDocument* child : document->GetChildren())
        Collect(child, documents, headers);
}

bool CollectDocuments(pmProject* project, std::vector<pmDocument*>& documents, pmDocument* start,
                      bool headers)
{
    // With neither a start nor a project the list is left as it was, and the result is still true.
    if (!start)
        start = project ? project->GetRootDocument() : nullptr;
    if (start)
        Collect(start, documents, headers);
    return true;
}
}  // namespace

bool CollectImplementationDocuments(pmProject* project, std::vector<pmDocument*>& documents,
                                    pmDocument* start)
{
    return CollectDocuments(project, documents, start, false);
}

bool CollectHeaderDocuments(pmProject* project, std::vector<pmDocument*>& documents, pmDocument* start)
{
    return CollectDocuments(project, documents, start, true);
}

wxString MakeClassFilename(const wxString& className, const wxString& extension, bool preserveCase)
{
    if (className.empty())
        return wxString();
    wxString name = MakeSafeFilename(className, false);
    // Only the name is lowered; the extension keeps the case the caller gave.
    if (!preserveCase)
        name.MakeLower();
    return name + wxT(".") + extension;
}

wxString MakeRelativeToProject(const wxString& path, pmProject* project)
{
    wxFileName name(path);
    if (!name.IsAbsolute() || !project)
        return path;
    // This can fail, for instance when the two paths lie on different Windows drives; the path is
    // then returned as it came.
    if (!name.MakeRelativeTo(project->GetDataFolder()))
        return path;
    return name.GetFullPath();
}
