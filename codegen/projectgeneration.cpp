// What a project generates as a whole: the files of its designs, the
// resource class of its stand-alone menus, its XRC file, its resource
// archive and its XRC compiled into C++.
#include "codegen/projectgeneration.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <functional>
#include <set>
#include <string>

#include "base/files/xmlload.h"
#include "base/files/fileops.h"
#include "base/files/filereplace.h"
#include "base/files/textfile.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/projectsymbols.h"
#include "codegen/resourcefunctions.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcpackager.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "model/codevalues.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/filetargets.h"
#include "model/namecheck.h"
#include "model/proxy.h"

namespace
{
// The name the user knows an element document by: its title, and the
// top-level design it belongs to when it lies inside one.
wxString ElementDocumentName(pmDocument* document)
{
    wxString name = wxString::Format(wxT("\"%s\""), document->GetTitle());
    pmDocument* top = document->GetParent() ? document->GetParent()->GetTopLevelDocument() : nullptr;
    if (wxDynamicCast(top, wbDialogDocument) && top != document)
        name += wxString::Format(_(" in \"%s\""), top->GetTitle());
    return name;
}

wxString UnresolvedProblem(wbDialogDocument* document)
{
    const wxString name = ElementDocumentName(document);
    if (!document->GetStoredValues().HasKind())
        return wxString::Format(_("The element %s names no kind: its \"%s\" is missing."), name,
                                wbVALUE_PROXY_TYPE);
    if (document->GetStoredValues().GetKind().empty())
        return wxString::Format(_("The element %s names no kind: its \"%s\" is empty."), name,
                                wbVALUE_PROXY_TYPE);
    return wxString::Format(_("The element %s is of the unknown kind \"%s\"."), name,
                            document->GetStoredValues().GetKind());
}

void CollectUnresolved(pmDocument* document, std::vector<wbDialogDocument*>& found)
{
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (elementDocument && elementDocument->IsUnresolved())
    {
        // What lies below goes with it.
        found.push_back(elementDocument);
        return;
    }
    for (pmDocument* child : document->GetChildren())
        CollectUnresolved(child, found);
}
}  // namespace

std::vector<wbDialogDocument*> wbFindUnresolvedElementDocuments(pmProject* project, pmDocument* document)
{
    std::vector<wbDialogDocument*> found;
    pmDocument* start = document ? document : project ? project->GetRootDocument() : nullptr;
    if (start)
        CollectUnresolved(start, found);
    return found;
}

bool wbAllElementDocumentsResolved(pmProject* project, pmDocument* document, wxArrayString* problems)
{
    const std::vector<wbDialogDocument*> found = wbFindUnresolvedElementDocuments(project, document);
    if (problems)
        for (wbDialogDocument* unresolved : found)
            problems->Add(UnresolvedProblem(unresolved));
    return found.empty();
}

namespace
{
const wxChar kImageDocumentClass[] = wxT("pmImageNoteDocument");

// Pre-order walk of a document and everything below it.
void WalkDocuments(pmDocument* document, const std::function<void(pmDocument*)>& visit)
{
    if (!document)
        return;
    visit(document);
    for (pmDocument* child : document->GetChildren())
        WalkDocuments(child, visit);
}

wbProxy* ElementOf(pmDocument* document)
{
    auto* design = wxDynamicCast(document, wbDialogDocument);
    return design ? design->GetElement() : nullptr;
}

// A name written in a project, made full against the project's folder.
wxString FullPath(pmProject* project, const wxString& name)
{
    wxString path = name;
    path.Replace(wxT("\\"), wxT("/"));
    if (wxIsAbsolutePath(path))
        return path;
    return project->GetDataFolder() + wxT("/") + path;
}

// Makes an archive entry name unique among those already taken: "a.png",
// then "a-2.png", "a-3.png".
wxString UniqueEntryName(const wxString& name, const wxArrayString& taken)
{
    if (taken.Index(name) == wxNOT_FOUND)
        return name;
    wxFileName parts(name, wxPATH_UNIX);
    for (int number = 2;; ++number)
    {
        wxFileName candidate(parts);
        candidate.SetName(wxString::Format(wxT("%s-%d"), parts.GetName(), number));
        const wxString text = candidate.GetFullPath(wxPATH_UNIX);
        if (taken.Index(text) == wxNOT_FOUND)
            return text;
    }
}

void AddArchiveFile(const wxString& file, const wxString& written, bool retainRelativePaths,
                    wxArrayString& files, wxArrayString& names)
{
    const wxString name = MakeArchiveEntryName(written, retainRelativePaths);
    if (name.empty())
    {
        wxLogError(_("Could not add %s to archive."), file);
        return;
    }
    files.Add(file);
    names.Add(UniqueEntryName(name, names));
}

bool PacksXRC(const wbProjectGenerationSettings* data)
{
    return data->m_archiveXrcFiles && (data->m_workingMode == wbWORKING_MODE_CPP_LOADING_XRC ||
                                       data->m_workingMode == wbWORKING_MODE_XRC);
}
// The element documents that stand at the top of the project's tree
// (directly in a folder, not inside another element document), in tree
// order; those whose element was not recognised too.
void CollectTopElementDocuments(pmDocument* document, std::vector<wbDialogDocument*>& found)
{
    for (pmDocument* child : document->GetChildren())
    {
        if (auto* elementDocument = wxDynamicCast(child, wbDialogDocument))
        {
            found.push_back(elementDocument);
            continue;
        }
        CollectTopElementDocuments(child, found);
    }
}

void AddProblem(wxString& error, const wxString& problem)
{
    if (!error.empty())
        error += wxT("\n");
    error += problem;
}

// A sentence saying a file was not written, with the reason its save gave
// when there was one ("No space left on device.").
wxString NotWritten(const wxString& sentence, const wxString& path)
{
    const wxString reason = GetSaveFailureReason(path);
    return reason.empty() ? sentence : sentence + wxT(" ") + reason;
}

// A file as it was before it is written again, so that a written file that
// turns out unusable can make way for it.
class PreviousFile
{
public:
    explicit PreviousFile(const wxString& path) : m_path(path)
    {
        wxLogNull quiet;
        m_existed = wxFileExists(path) && pmReadFileBytes(path, m_bytes);
    }
    void PutBack() const
    {
        wxLogNull quiet;
        if (!m_existed)
        {
            wxRemoveFile(m_path);
            return;
        }
        wxFFile file(m_path, wxT("wb"));
        if (file.IsOpened())
            file.Write(m_bytes.data(), m_bytes.size());
    }

private:
    wxString m_path;
    bool m_existed = false;
    std::string m_bytes;
};

// Checks a written XRC file with the toolkit's own reader; one that it
// cannot read would fail in the user's program, so the previous file is put
// back and the problem told.
void CheckWrittenXRC(const wxString& path, const PreviousFile& previous, wxString& error)
{
    if (!wxFileExists(path))
        return;
    bool wellFormed;
    {
        wxLogNull quiet;
        wxXmlDocument document;
        wellFormed = wbLoadXmlFile(document, path);
    }
    if (wellFormed)
        return;
    previous.PutBack();
    AddProblem(error, wxString::Format(_("The XRC file %s that was written is not well-formed XML; "
                                         "the file is left as it was before."),
                                       path));
}

// Writes the files of one element with its own document; false with the
// reasons added to error. what names the files' content in the report of
// a file not written (the code of the document's element by default).
void RegenerateElementFiles(wbDialogDocument* document, bool overwrite, bool code, bool xrc,
                            wxString& error, const wxString& what = wxString())
{
    wbProxy* element = document->GetElement();
    const bool writesXRC = xrc && element->UsesXRC();
    const wxString xrcPath = writesXRC ? element->GetXRCFilename(false) : wxString();
    PreviousFile previousXRC(xrcPath);
    wxArrayString unwritten;
    wbGenerationState::Get().m_unwrittenFiles.Clear();
    wbGenerationState::Get().m_unconvertedImages.Clear();
    wbGenerationState::Get().m_problems.Clear();
    const bool written = document->RegenerateCode(overwrite, code, xrc, &unwritten);
    if (!written && unwritten.empty())
        AddProblem(error, wxString::Format(_("Could not write the code of \"%s\"."), document->GetTitle()));
    // The files written on the way (the strings symbols file) count too.
    for (const wxString& file : wbGenerationState::Get().m_unwrittenFiles)
        if (unwritten.Index(file) == wxNOT_FOUND)
            unwritten.Add(file);
    wbGenerationState::Get().m_unwrittenFiles.Clear();
    // Each file on a line of its own, with the reason it was not written.
    for (const wxString& file : unwritten)
    {
        wxString sentence;
        if (file == xrcPath)
            sentence = wxString::Format(_("Could not write the XRC file %s of \"%s\"."), file, document->GetTitle());
        else if (what.empty())
            sentence = wxString::Format(_("Could not write the code of \"%s\" to %s."), document->GetTitle(), file);
        else
            sentence = wxString::Format(_("Could not write %s to %s."), what, file);
        AddProblem(error, NotWritten(sentence, file));
    }
    for (const wxString& problem : wbGenerationState::Get().m_problems)
        AddProblem(error, problem);
    wbGenerationState::Get().m_problems.Clear();
    if (writesXRC && !xrcPath.empty())
        CheckWrittenXRC(xrcPath, previousXRC, error);
}

bool IsStandaloneDocument(wbDialogDocument* document)
{
    return document->GetElement() && document->GetElement()->IsStandalone();
}

// Writes the files of one top-level design and of the elements in it that
// have files of their own; the problems are added to error. Stand-alone
// menu bars and menus are written together, by RegenerateResourceClass.
void RegenerateTopDocument(pmProject* project, wbDialogDocument* document, bool overwrite, bool code,
                           bool xrc, wxString& error)
{
    if (IsStandaloneDocument(document))
        return;
    // A design with an element this version cannot read is left alone: its
    // files would lose that element's code.
    wxArrayString unresolved;
    if (!wbAllElementDocumentsResolved(project, document, &unresolved))
    {
        for (const wxString& problem : unresolved)
            AddProblem(error, problem);
        AddProblem(error, wxString::Format(_("The files of \"%s\" were not written."),
                                           document->GetTitle()));
        return;
    }
    // An element with separate files has its own document, which writes
    // its own files.
    std::vector<wbProxy*> elements;
    document->GetElement()->CollectSeparateFileElements(elements);
    for (wbProxy* element : elements)
    {
        auto* own = wxDynamicCast(element->GetDocument(), wbDialogDocument);
        if (!own)
            continue;
        wxArrayString problems;
        if (!wbCheckElementNames(element, problems))
        {
            for (const wxString& problem : problems)
                AddProblem(error, problem);
            continue;
        }
        RegenerateElementFiles(own, overwrite, code, xrc, error);
    }
}

// The stand-alone menu bars and menus of the project, wherever it keeps
// them, share the project's resource class: its files are written once,
// through the first one's document, for all of them; their XRC files each
// through its own.
void RegenerateResourceClass(pmProject* project, const std::vector<wbDialogDocument*>& documents,
                             bool overwrite, bool code, bool xrc, wxString& error)
{
    std::vector<wbDialogDocument*> standalone;
    for (wbDialogDocument* document : documents)
        if (IsStandaloneDocument(document))
            standalone.push_back(document);
    if (standalone.empty())
        return;
    wbProxy* first = standalone.front()->GetElement();
    const wxString className = wbGetResourceClassName(first);
    // One menu this version cannot read, or one name the code cannot hold,
    // would take a function out of the class or break its compilation.
    bool writable = true;
    for (wbDialogDocument* document : standalone)
    {
        wxArrayString problems;
        if (!wbAllElementDocumentsResolved(project, document, &problems) ||
            !wbCheckElementNames(document->GetElement(), problems))
            writable = false;
        for (const wxString& problem : problems)
            AddProblem(error, problem);
    }
    if (!writable)
    {
        AddProblem(error, wxString::Format(_("The resource class %s was not written."), className));
        return;
    }
    for (wbDialogDocument* document : standalone)
    {
        RegenerateElementFiles(document, overwrite, code, xrc, error,
                               code ? wxString::Format(_("the resource class %s"), className) : wxString());
        code = false;
    }
}

// The files a design's element writes in a run: its code, its XRC file.
bool HasFileToWrite(wbProxy* element, bool code, bool xrc)
{
    if (code && (!element->GetImplementationFilename(false).empty() || !element->GetHeaderFilename(false).empty()))
        return true;
    return xrc && element->UsesXRC() && !element->GetXRCFilename(false).empty();
}

// Whether any design of the project has a file for the run to write; a
// design whose element was not read counts, as its problem is told apart.
bool AnyFileToWrite(const std::vector<wbDialogDocument*>& documents, bool code, bool xrc)
{
    for (wbDialogDocument* document : documents)
    {
        wbProxy* top = document->GetElement();
        if (!top)
            return true;
        std::vector<wbProxy*> elements;
        if (top->IsStandalone())
            elements.push_back(top);
        else
            top->CollectSeparateFileElements(elements);
        for (wbProxy* element : elements)
            if (HasFileToWrite(element, code, xrc))
                return true;
    }
    return false;
}
}  // namespace

// --- the resource archive ---------------------------------------------------

wxString MakeArchiveEntryName(const wxString& written, bool retainRelativePaths)
{
    wxString name = written;
    name.Replace(wxT("\\"), wxT("/"));
    if (!retainRelativePaths || wxIsAbsolutePath(name))
        name = name.AfterLast(wxT('/'));
    // A name that climbs out of the archive's root would unpack anywhere.
    for (const wxString& part : wxSplit(name, wxT('/'), 0))
        if (part == wxT(".."))
            return wxString();
    while (name.StartsWith(wxT("./")))
        name = name.Mid(2);
    return name;
}

bool CollectArchiveFiles(pmProject* project, const wbProjectGenerationSettings* data, wxArrayString& files,
                         wxArrayString& names, pmDocument* start)
{
    if (!data)
        return false;
    const bool packXRC = PacksXRC(data);
    const bool packImages = data->m_archiveImageFiles;
    const bool retain = data->m_xrcRetainRelativePaths;
    if (!start)
    {
        start = project->GetRootDocument();
        if (packXRC && !data->m_xrcFilename.empty())
            AddArchiveFile(GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), true),
                           GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), false),
                           retain, files, names);
    }
    WalkDocuments(start, [&](pmDocument* document) {
        wbProxy* element = ElementOf(document);
        if (!element)
            return;
        if (packImages && !data->m_archiveAllImageFiles)
        {
            // The element's bitmap and icon files, as its properties name them.
            wxArrayString images;
            element->GetImagePropertyNames(images, 3);
            for (const wxString& value : images)
            {
                wxString id, client;
                if (value.empty() || ParseArtProviderSpec(value, id, client))
                    continue;
                if (!packXRC && GetBitmapTypeFromExtension(value) == wxBITMAP_TYPE_XPM)
                    continue;
                const wxString full = FullPath(project, value);
                if (files.Index(full) == wxNOT_FOUND)
                    AddArchiveFile(full, value, retain, files, names);
            }
        }
        if (packXRC)
        {
            const wxString full = element->GetXRCFilename(false);
            if (!full.empty())
                AddArchiveFile(full, element->GetXRCFilename(true), retain, files, names);
        }
    });
    return true;
}

bool CollectImageDocuments(pmProject* project, wxArrayString& files, wxArrayString& names,
                           const wbProjectGenerationSettings* settings, pmDocument* start)
{
    if (!settings)
        return false;
    wxClassInfo* imageClass = wxClassInfo::FindClass(kImageDocumentClass);
    if (!imageClass)
        return true;
    WalkDocuments(start ? start : project->GetRootDocument(), [&](pmDocument* document) {
        if (!document->IsKindOf(imageClass) || document->GetFilename().empty())
            return;
        const wxString full = FullPath(project, document->GetFilename());
        if (files.Index(full) == wxNOT_FOUND)
            AddArchiveFile(full, document->GetFilename(), settings->m_xrcRetainRelativePaths, files,
                           names);
    });
    return true;
}

bool BuildResourceArchive(pmProject* project, const wbProjectGenerationSettings* data, bool force)
{
    if (!data || !data->m_useResourceArchive || data->m_resourceArchive.empty())
        return false;
    if (!PacksXRC(data) && !data->m_archiveImageFiles)
        return false;
    const wxString archive = GetProjectFilename(wbRESOURCE_ARCHIVE_FILE, data, project->GetDataFolder(), true);
    wxArrayString files, names;
    CollectArchiveFiles(project, data, files, names);
    if (data->m_archiveImageFiles && data->m_archiveAllImageFiles)
        CollectImageDocuments(project, files, names, data);
    if (files.empty())
        return false;

    if (!force && wxFileName::FileExists(archive))
    {
        const wxDateTime written = wxFileName(archive).GetModificationTime();
        bool upToDate = written.IsValid();
        for (size_t i = 0; upToDate && i < files.size(); ++i)
        {
            if (!wxFileName::FileExists(files[i]))
                continue;
            const wxDateTime changed = wxFileName(files[i]).GetModificationTime();
            upToDate = changed.IsValid() && changed <= written;
        }
        if (upToDate)
            return true;
    }

    // Written beside the archive first: a failure keeps the old archive.
    wbTemporaryBeside temporary(archive);
    if (!temporary.IsOk())
    {
        // The system's reason, on a line of its own.
        wxLogError(wxT("%s"), wxString::Format(_("Could not create %s."), archive) + wxT("\n") + wxSysErrorMsgStr(errno));
        return false;
    }
    {
        wxFFileOutputStream out(temporary.GetFile());
        wxZipOutputStream zip(out);
        for (size_t i = 0; i < files.size(); ++i)
        {
            if (!wxFileName::FileExists(files[i]))
                continue;
            wxFFileInputStream in(files[i]);
            if (!in.IsOk() || !zip.PutNextEntry(names[i], wxDateTime::Now()) || !CopyStream(in, zip))
                wxLogError(_("Could not add %s to archive."), files[i]);
        }
        if (!zip.Close() || !out.IsOk())
            return false;
    }
    return temporary.PutInPlace();
}

// --- XRC compiled into C++ ------------------------------------------------

bool CollectXRCFiles(pmProject* project, const wbProjectGenerationSettings* data, wxArrayString& files,
                     pmDocument* start)
{
    if (!data)
        return false;
    if (!start)
    {
        start = project->GetRootDocument();
        const wxString global = GetProjectFilename(wbGLOBAL_XRC_FILE, data, project->GetDataFolder(), true);
        if (!global.empty() && wxFileName::FileExists(global))
            files.Add(global);
    }
    WalkDocuments(start, [&](pmDocument* document) {
        wbProxy* element = ElementOf(document);
        const wxString file = element ? element->GetXRCFilename(false) : wxString();
        if (!file.empty() && wxFileName::FileExists(file) && files.Index(file) == wxNOT_FOUND)
            files.Add(file);
    });
    return true;
}

bool CompileXRCToSource(pmProject* project, const wbProjectGenerationSettings* data)
{
    if (!data || !data->m_useGeneratedXrcCpp || data->m_resourceXrcCpp.empty())
        return false;
    wxArrayString files;
    CollectXRCFiles(project, data, files);
    if (files.empty())
        return true;
    const wxString target = GetProjectFilename(wbXRC_SOURCE_FILE, data, project->GetDataFolder(), true);
    // A read-only target may be made writable by the user's commands first.
    if (wxFileName::FileExists(target) && IsFileReadOnly(target) && !EnsureFileWritable(target, project))
        return false;
    return wbUpdateXrcPackage(files, target, wxT("InitXmlResource"), project->GetDataFolder());
}

namespace
{
// Designs generated for XRC whose resources no file holds: neither the
// design nor the project names an XRC file, so the generated code would
// load nothing. Told once a session for each project.
void WarnOfXRCWithoutFile(pmProject* project, const std::vector<wbDialogDocument*>& documents,
                          const wbProjectGenerationSettings* data)
{
    if (data && !data->m_xrcFilename.empty())
        return;
    wxString names;
    for (wbDialogDocument* document : documents)
    {
        wbProxy* element = document->GetElement();
        if (element && element->UsesXRC() && element->GetXRCFilename(false).empty())
            names += (names.empty() ? wxString() : wxString(wxT(", "))) + document->GetTitle();
    }
    static std::set<wxString> warned;
    if (names.empty() || !warned.insert(project->GetFilename() + wxT('\n') + names).second)
        return;
    wxLogWarning(_("No XRC file is named for the designs generated for XRC (%s): their resources are written "
                   "nowhere and the generated code finds nothing to load. Name the project's XRC file in the "
                   "project settings."),
                 names);
}
}  // namespace

bool wbGenerateProjectFiles(pmProject* project, const wbProjectGenerationSettings* data,
                            const wbProjectGenerationRun& run, wxString& error)
{
    error.clear();
    if (!project || !project->GetRootDocument())
    {
        error = _("There is no project to regenerate.");
        return false;
    }
    // A run says again what the code leaves out, each value once.
    const wbLeftOutOfCodeRun saying;
    const bool overwrite = run.m_overwrite;
    const bool code = run.m_code;
    const bool xrc = run.m_elementXRC;

    if (code || xrc)
    {
        const wbFileTargetScope targets(project);
        std::vector<wbDialogDocument*> documents;
        CollectTopElementDocuments(project->GetRootDocument(), documents);
        for (wbDialogDocument* document : documents)
            RegenerateTopDocument(project, document, overwrite, code, xrc, error);
        RegenerateResourceClass(project, documents, overwrite, code, xrc, error);
        if (xrc)
            WarnOfXRCWithoutFile(project, documents, data);
        // Asked for the designs' files, a run that finds none has done
        // nothing it was asked for; the project's XRC file, when written,
        // is the work.
        const bool writesProjectXRC = run.m_projectXRC && data && !data->m_xrcFilename.empty();
        if (run.m_nothingIsFailure && !writesProjectXRC && !AnyFileToWrite(documents, code, xrc))
            AddProblem(error, documents.empty()
                                  ? _("The project holds no design: no code was generated.")
                                  : _("No design of the project names a file to generate: no code was "
                                      "generated."));
    }
    if (run.m_projectXRC)
    {
        // The project's single resource file, when the project names one.
        wxArrayString unresolved;
        if (data && !data->m_xrcFilename.empty() && !wbAllElementDocumentsResolved(project, nullptr, &unresolved))
        {
            for (const wxString& problem : unresolved)
                if (error.Find(problem) == wxNOT_FOUND)
                    AddProblem(error, problem);
            AddProblem(error, wxString::Format(_("The XRC file %s was not written."),
                                               project->GetFullPath(data->m_xrcFilename)));
        }
        else if (!data || data->m_xrcFilename.empty())
        {
            // Asked for the project's XRC file, a run that writes none has
            // not done its work.
            if (run.m_nothingIsFailure)
                AddProblem(error, _("The project names no XRC file: no XRC file was written."));
        }
        else if (wbIsProjectFile(project, project->GetFullPath(data->m_xrcFilename)))
            AddProblem(error, wxString::Format(_("The XRC file %s is the project file: it was not written."),
                                               project->GetFullPath(data->m_xrcFilename)));
        else
        {
            const wxString path = project->GetFullPath(data->m_xrcFilename);
            PreviousFile previous(path);
            if (!wbExportXRCFile(project->GetRootDocument(), path, data, project))
                AddProblem(error, NotWritten(wxString::Format(_("Could not write the XRC file %s."), path), path));
            else
                CheckWrittenXRC(path, previous, error);
        }
    }
    if (run.m_code || run.m_elementXRC || run.m_projectXRC)
    {
        // What is made from the files just written: the resource archive
        // and the XRC compiled into C++, when the project asks for them.
        wxArrayString packed, names;
        if (data && data->m_useResourceArchive && !data->m_resourceArchive.empty() &&
            CollectArchiveFiles(project, data, packed, names) && !packed.empty() &&
            !BuildResourceArchive(project, data, true))
        {
            const wxString archive = project->GetFullPath(data->m_resourceArchive);
            AddProblem(error, NotWritten(wxString::Format(_("The resource archive %s was not written."), archive),
                                         archive));
        }
        wxArrayString compiled;
        if (data && data->m_useGeneratedXrcCpp && !data->m_resourceXrcCpp.empty() &&
            CollectXRCFiles(project, data, compiled) && !compiled.empty() && !CompileXRCToSource(project, data))
        {
            const wxString source = project->GetFullPath(data->m_resourceXrcCpp);
            AddProblem(error, NotWritten(wxString::Format(_("The XRC resources were not compiled into %s."), source),
                                         source));
        }
    }
    return error.empty();
}

void wbAddGeneratedSourceFiles(pmProject* project, const wbProjectGenerationSettings* data,
                               wxArrayString& files)
{
    if (!data)
        return;
    AddResourceImplementationFile(files, data, project->GetDataFolder(), false);
    wxArrayString xrcFiles;
    if (data->m_useGeneratedXrcCpp && !data->m_resourceXrcCpp.empty() &&
        CollectXRCFiles(project, data, xrcFiles) && !xrcFiles.empty())
        files.Add(GetProjectFilename(wbXRC_SOURCE_FILE, data, project->GetDataFolder(), false));
}
