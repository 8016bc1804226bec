// Regenerating a whole project without asking: the batch run of the command
// line and the project-wide regeneration.
#include "app/app.h"

#include <wx/ffile.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <vector>

#include "app/cmdline.h"
#include "app/dialogmodule.h"
#include "app/projectgeneration.h"
#include "base/files/textfile.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/resourcefunctions.h"
#include "codegen/xrcexporter.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/namecheck.h"
#include "model/proxy.h"

namespace
{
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
        wellFormed = document.Load(path);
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
    if (!wbDialogModule::AllElementDocumentsResolved(project, document, &unresolved))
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
        if (!wbDialogModule::AllElementDocumentsResolved(project, document, &problems) ||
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

bool wbRegenerateProjectFiles(pmProject* project, int flags, wxString& error)
{
    error.clear();
    if (!project || !project->GetRootDocument())
    {
        error = _("There is no project to regenerate.");
        return false;
    }
    const bool overwrite = (flags & wbREGENERATE_OVERWRITE) != 0;
    const bool code = (flags & wbREGENERATE_CODE) != 0;
    const bool xrc = (flags & wbREGENERATE_ELEMENT_XRC) != 0;

    if (code || xrc)
    {
        std::vector<wbDialogDocument*> documents;
        CollectTopElementDocuments(project->GetRootDocument(), documents);
        for (wbDialogDocument* document : documents)
            RegenerateTopDocument(project, document, overwrite, code, xrc, error);
        RegenerateResourceClass(project, documents, overwrite, code, xrc, error);
        // Asked for the designs' files, a run that finds none has done
        // nothing it was asked for; the project's XRC file, when written,
        // is the work.
        const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        const bool writesProjectXRC = (flags & wbREGENERATE_PROJECT_XRC) && data && !data->m_xrcFilename.empty();
        if ((flags & wbREGENERATE_NOTHING_IS_FAILURE) && !writesProjectXRC && !AnyFileToWrite(documents, code, xrc))
            AddProblem(error, documents.empty()
                                  ? _("The project holds no design: no code was generated.")
                                  : _("No design of the project names a file to generate: no code was "
                                      "generated."));
    }
    if (flags & wbREGENERATE_PROJECT_XRC)
    {
        // The project's single resource file, when the project names one.
        const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        wxArrayString unresolved;
        if (data && !data->m_xrcFilename.empty() &&
            !wbDialogModule::AllElementDocumentsResolved(project, nullptr, &unresolved))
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
            if (flags & wbREGENERATE_NOTHING_IS_FAILURE)
                AddProblem(error, _("The project names no XRC file: no XRC file was written."));
        }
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
    if (flags & (wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC | wbREGENERATE_PROJECT_XRC))
    {
        // What is made from the files just written: the resource archive
        // and the XRC compiled into C++, when the project asks for them.
        const wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        wxArrayString packed, names;
        if (data && data->m_useResourceArchive && !data->m_resourceArchive.empty() &&
            CollectArchiveFiles(project, packed, names) && !packed.empty() &&
            !BuildResourceArchive(project, true))
        {
            const wxString archive = project->GetFullPath(data->m_resourceArchive);
            AddProblem(error, NotWritten(wxString::Format(_("The resource archive %s was not written."), archive),
                                         archive));
        }
        wxArrayString compiled;
        if (data && data->m_useGeneratedXrcCpp && !data->m_resourceXrcCpp.empty() &&
            CollectXRCFiles(project, compiled) && !compiled.empty() && !CompileXRCToSource(project, true))
        {
            const wxString source = project->GetFullPath(data->m_resourceXrcCpp);
            AddProblem(error, NotWritten(wxString::Format(_("The XRC resources were not compiled into %s."), source),
                                         source));
        }
    }
    if (flags & wbREGENERATE_MAKEFILES)
    {
        wxArrayString problems;
        // Asking for makefiles of a project that has none to write is not a
        // success: say so instead of exiting quietly with nothing done.
        wbConfigDataDocuments configurations;
        GetConfigDataDocuments(project, configurations);
        if (!wbConfigDataTemplate::AnyMakefileGenerationEnabled(configurations))
            problems.Add(_("No configuration of this project generates a makefile."));
        GenerateAllMakefiles(project, problems);
        for (const wxString& problem : problems)
            AddProblem(error, problem);
    }
    return error.empty();
}
