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
#include "build/configdocument.h"
#include "build/configtemplate.h"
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
// reasons added to error.
void RegenerateElementFiles(wbDialogDocument* document, bool overwrite, bool code, bool xrc,
                            wxString& error)
{
    wbProxy* element = document->GetElement();
    const bool writesXRC = xrc && element->UsesXRC();
    const wxString xrcPath = writesXRC ? element->GetXRCFilename(false) : wxString();
    PreviousFile previousXRC(xrcPath);
    wxArrayString unwritten;
    if (!document->RegenerateCode(overwrite, code, xrc, &unwritten))
    {
        wxString files;
        for (const wxString& file : unwritten)
            files += (files.empty() ? wxString() : wxString(wxT(", "))) + file;
        AddProblem(error, files.empty()
                              ? wxString::Format(_("Could not write the code of \"%s\"."),
                                                 document->GetTitle())
                              : wxString::Format(_("Could not write the code of \"%s\" to %s."),
                                                 document->GetTitle(), files));
    }
    if (writesXRC && !xrcPath.empty())
        CheckWrittenXRC(xrcPath, previousXRC, error);
}

// Writes the files of one top-level design and of the elements in it that
// have files of their own; the problems are added to error.
void RegenerateTopDocument(pmProject* project, wbDialogDocument* document, bool overwrite, bool code,
                           bool xrc, wxString& error)
{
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
        else if (data && !data->m_xrcFilename.empty())
        {
            const wxString path = project->GetFullPath(data->m_xrcFilename);
            PreviousFile previous(path);
            if (!wbExportXRCFile(project->GetRootDocument(), path, data, project))
                AddProblem(error, wxString::Format(_("Could not write the XRC file %s."), path));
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
            AddProblem(error, wxString::Format(_("The resource archive %s was not written."),
                                               project->GetFullPath(data->m_resourceArchive)));
        wxArrayString compiled;
        if (data && data->m_useGeneratedXrcCpp && !data->m_resourceXrcCpp.empty() &&
            CollectXRCFiles(project, compiled) && !compiled.empty() && !CompileXRCToSource(project, true))
            AddProblem(error, wxString::Format(_("The XRC resources were not compiled into %s."),
                                               project->GetFullPath(data->m_resourceXrcCpp)));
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
