#include "app/importers/xrcopen.h"

#include <wx/app.h>
#include <wx/apptrait.h>
#include <wx/dialog.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/progdlg.h>

#include <algorithm>
#include <memory>

#include "app/commands/elementcommands.h"
#include "app/dialogmodule.h"
#include "base/ui/messages.h"
#include "codegen/xrcimport.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "widgets/multiplechoicedialog.h"

namespace
{
bool WindowSystemAvailable()
{
    wxAppTraits* traits = wxTheApp ? wxTheApp->GetTraits() : nullptr;
    int major = 0, minor = 0, micro = 0;
    return traits && traits->GetToolkitVersion(&major, &minor, &micro) != wxPORT_BASE;
}

// The designs need no code of their own written when the project file is:
// the run writes what its switches ask for.
void MarkUnchanged(pmDocument* document)
{
    document->SetModified(false);
    for (pmDocument* child : document->GetChildren())
        MarkUnchanged(child);
}

// A project given up half made goes without a trace: its designs are not
// saved on the way out (a standalone menu would write the resource class
// beside the file), so nothing is left to ask about either.
void CloseWithoutQuestions(pmProject* project)
{
    if (pmDocument* root = project->GetRootDocument())
        MarkUnchanged(root);
    project->SetModified(false);
    if (!project->Close())
        delete project;
}
}  // namespace

bool wbIsXRCPath(const wxString& path)
{
    return wxFileName(path).GetExt().Lower() == wxT("xrc");
}

wxString wbProjectPathForXRC(const wxString& xrcPath)
{
    wxFileName name(xrcPath);
    pmProjectManager* manager = pmGetProjectManager();
    name.SetExt(manager ? manager->GetProjectFileExtension() : wxString(wxT("fwp")));
    return name.GetFullPath();
}

wxString wbNextOldCopyPath(const wxString& projectPath)
{
    wxString candidate = projectPath + wxT(".old");
    for (int number = 2; wxFileName::Exists(candidate); ++number)
        candidate = projectPath + wxString::Format(wxT(".old%d"), number);
    return candidate;
}

pmProject* wbOpenXRCAsProject(pmProjectManager* manager, const wxString& xrcPath,
                              const wbXRCOpenOptions& options, wxString& error, wxArrayString* problems)
{
    error.clear();
    if (!manager)
    {
        error = _("There is no project manager to open the XRC file with.");
        return nullptr;
    }
    if (!wxFileName::FileExists(xrcPath))
    {
        error = wxString::Format(_("Could not open %s"), xrcPath);
        return nullptr;
    }
    const wxString projectPath = wbProjectPathForXRC(xrcPath);
    if (wxFileName::FileExists(projectPath) && options.askBeforeReplacing &&
        AskUser(wxString::Format(_("Formwrighter would like to overwrite %s to create a project file for "
                                   "%s.\nPress Yes to overwrite the existing project file, or No to do "
                                   "nothing."),
                                 projectPath, xrcPath),
                _("Open XRC"), wxYES_NO | wxICON_QUESTION) != wxYES)
    {
        // The user chose to leave things as they are: nothing to report.
        return nullptr;
    }

    pmProject* project = manager->NewProject(projectPath, options.closeOthers);
    if (!project)
    {
        error = wxString::Format(_("Could not create the project %s."), projectPath);
        return nullptr;
    }
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (data)
    {
        data->m_generateCppForXrc = true;
        data->m_workingMode = wbWORKING_MODE_XRC;
        // The file lies beside the project: its name is its path from there.
        data->m_xrcFilename = wxFileName(xrcPath).GetFullName();
    }

    // A hidden dialog measures dialog units; an unattended run has no
    // window system, and then sizes stay in the unit the file gives.
    std::unique_ptr<wxDialog> measure;
    if (WindowSystemAvailable())
        measure.reset(new wxDialog(nullptr, wxID_ANY, wxT("Dummy"), wxDefaultPosition, wxDefaultSize,
                                   wxDEFAULT_DIALOG_STYLE, wxT("dialog")));
    wbXRCImporter importer(measure.get(), options.dialogUnits);
    importer.SetImageFolder(wxPathOnly(projectPath));
    pmDocument* target = data && data->m_windowsFolder ? data->m_windowsFolder : project->GetRootDocument();
    const bool imported = wbImportXRCResources(importer, target, xrcPath);
    if (problems)
        *problems = importer.GetProblems();
    if (!imported || (options.strict && !importer.GetProblems().empty()))
    {
        error = wxString::Format(_("The XRC file %s could not be imported."), xrcPath);
        CloseWithoutQuestions(project);
        return nullptr;
    }
    const wxString encoding = importer.GetFileEncoding();
    if (data && !encoding.empty())
    {
        data->m_sourceEncoding = encoding;
        data->m_xrcEncoding = encoding;
        data->m_projectEncoding = encoding;
    }

    // The XRC file is written anew from the imported designs (by a batch
    // run at once, by the designer when the project is saved): what the
    // user had is kept beside it, as the project file is.
    const wxString xrcCopy = wbNextOldCopyPath(xrcPath);
    if (!wxCopyFile(xrcPath, xrcCopy, false))
    {
        error = wxString::Format(_("Could not keep the XRC file %s as %s."), xrcPath, xrcCopy);
        CloseWithoutQuestions(project);
        return nullptr;
    }
    // The project file that was there is kept beside, never replaced.
    wxString oldProject;
    if (wxFileName::FileExists(projectPath))
    {
        oldProject = wbNextOldCopyPath(projectPath);
        if (!wxRenameFile(projectPath, oldProject, false))
        {
            error = wxString::Format(_("Could not keep the project file %s as %s."), projectPath, oldProject);
            CloseWithoutQuestions(project);
            return nullptr;
        }
    }
    project->SetModified(false);
    if (options.saveProject)
    {
        for (pmDocument* document : importer.GetImportedDocuments())
            MarkUnchanged(document);
        project->SetModified(true);
        // A save the run goes on without (its question answered "continue")
        // leaves the project changed and no file: that is no project either.
        if (!project->SaveWithRetry(projectPath) || project->IsModified())
        {
            error = wxString::Format(_("Could not write the project file %s."), projectPath);
            CloseWithoutQuestions(project);
            // What was there before comes back as it was: the copy of the
            // XRC file goes, the project file put aside takes its name again.
            wxRemoveFile(xrcCopy);
            if (!oldProject.empty() && !wxFileName::FileExists(projectPath))
                wxRenameFile(oldProject, projectPath, false);
            return nullptr;
        }
        project->SetModified(false);
    }
    return project;
}

bool wbImportXRCResources(wbXRCImporter& importer, pmDocument* targetFolder, const wxString& path)
{
    wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
    auto choose = [parent](const wxArrayString& names, wxArrayString& chosen) {
        wxArrayInt selections;
        if (!wbAskMultipleChoice(parent, _("Please select dialog resources to import."), _("XRC Import"), names,
                                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL,
                                 selections))
            return false;
        std::sort(selections.begin(), selections.end());
        for (int index : selections)
            if (index >= 0 && size_t(index) < names.size())
                chosen.Add(names[size_t(index)]);
        return true;
    };
    // A large file shows how far its reading is, in a window that lets the
    // user stop it and keeps the designer's windows painted meanwhile; the
    // window comes once the first block of the file is read, so that a
    // small file shows none.
    std::unique_ptr<wxProgressDialog> progress;
    if (parent && WindowSystemAvailable())
        importer.SetProgress([&progress, parent, path](size_t done, size_t total) {
            const int permille = total ? int(1000.0 * double(done) / double(total)) : 1000;
            if (!progress)
                progress.reset(new wxProgressDialog(_("XRC Import"),
                                                    wxString::Format(_("Reading %s..."),
                                                                     wxFileName(path).GetFullName()),
                                                    1000, parent,
                                                    wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME));
            return progress->Update(std::min(permille, 999));
        });
    const bool imported = importer.Import(targetFolder, path, choose);
    importer.SetProgress(wbXmlProgress());
    progress.reset();
    for (pmDocument* document : importer.GetImportedDocuments())
        NumberDesignApart(document);
    if (imported && importer.GetResourceNames().empty())
        AskUser(_("There were no resources in this file."), _("XRC Import"), wxOK | wxICON_INFORMATION, parent);
    // The view is the designer's: an unattended run has no main frame, and
    // the documents are complete without it.
    pmProjectManager* manager = pmGetProjectManager();
    if (manager && manager->GetOpenProjects().GetProjectTree())
        for (pmDocument* document : importer.GetImportedDocuments())
        {
            manager->AddDocumentToTree(document, targetFolder);
            if (manager->GetMainFrame())
            {
                auto* design = wxDynamicCast(document, wbDialogDocument);
                wbProxy* rootSizer = design ? design->GetRootSizer() : nullptr;
                manager->OpenDocumentView(document, true, rootSizer ? rootSizer->GetDocument() : nullptr);
            }
        }
    return imported;
}
