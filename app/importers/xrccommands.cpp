// The import and export module's XRC and resource script commands: export
// the project's resources to its XRC file, import dialogs from an XRC file
// or a resource script.
#include "app/importers/importexportmodule.h"
#include "app/currentmanager.h"
#include "app/dialogmodule.h"
#include "app/importers/rcimporter.h"

#include <memory>

#include <wx/app.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/appmenuids.h"
#include "app/importers/xrcopen.h"
#include "app/project/projectfolders.h"
#include "base/ui/messages.h"
#include "codegen/projectfiles.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"

namespace
{
const char* const kUseDialogUnitsKey = "General/UseDialogUnits";
const char* const kXRCWildcard = "*.xrc";

// The save dialog of the export; tests and batch runs answer through the
// program's answerer.
wxString ChooseExportFile(const wxString& path)
{
    const wxString caption = _("Export XRC Resource As");
    wxFileName name(path);
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(caption, name.GetPath(), name.GetFullName(), kXRCWildcard);
    wxFileDialog dialog(pmAppTopWindow(), caption, name.GetPath(), name.GetFullName(), kXRCWildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT, wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

bool ReadUseDialogUnits()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager && manager->GetConfigBool(kUseDialogUnitsKey, false);
}
}  // namespace

bool wbImportExportModule::ExportProjectXRC(pmProject* project, bool ask)
{
    if (!project)
        project = pmGetCurrentProjectOfManager();
    // The settings are those of the project exported; without the
    // designer's data in it there is nothing to take them from.
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!project || !data)
        return false;

    wxString filename;
    if (!data->m_xrcFilename.empty())
        filename = project->GetFullPath(data->m_xrcFilename);
    if (ask || filename.empty())
    {
        if (filename.empty())
            filename = project->GetDataFolder() + wxFILE_SEP_PATH;
        const wxString chosen = ChooseExportFile(filename);
        if (chosen.empty())
            return false;
        filename = chosen;
        // Export X&RC... writes a copy where the user chooses; only the
        // quiet export of a project that names no XRC file yet makes the
        // chosen file the project's own, which generation keeps up to date.
        if (!ask)
        {
            // Kept with "/" so that the project file reads the same everywhere.
            wxString stored = MakeRelativeToProject(filename, project);
            stored.Replace(wxT("\\"), wxT("/"));
            data->m_xrcFilename = stored;
            project->SetModified(true);
        }
    }
    // A folder named in the project but not made yet is made.
    const wxString folder = wxFileName(filename).GetPath();
    if (!folder.empty() && !wxFileName::DirExists(folder))
    {
        // When it cannot be made, the save says why.
        wxLogNull quiet;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // A file that cannot be written was already offered again by the save;
    // only an export that could not be made is reported here.
    bool exportFailed = false;
    if (wbExportXRCFile(project->GetRootDocument(), filename, data, project, &exportFailed))
        return true;
    if (exportFailed)
        AskUser(wxString::Format(_("Could not save to %s"), filename), wxT("XRC Export"),
                wxOK | wxICON_EXCLAMATION, pmAppTopWindow());
    return false;
}

bool wbImportExportModule::ImportXRC()
{
    pmProject* project = pmGetCurrentProjectOfManager();
    wbDialogModuleClientData* data = project ? GetDialogModuleClientData() : nullptr;
    if (!data)
        return false;
    const wxString path =
        ChooseFileToOpen(_("Import XRC Resource From"), wxEmptyString, wxEmptyString, kXRCWildcard, pmAppTopWindow());
    if (path.empty())
        return false;
    if (!wxFileName::FileExists(path))
    {
        AskUser(wxString::Format(_("Could not open %s"), path), _("XRC Import"), wxOK | wxICON_EXCLAMATION,
                pmAppTopWindow());
        return false;
    }
    // The hidden dialog gives the importer's live windows a parent and the
    // font of dialog units; it is never shown.
    std::unique_ptr<wxDialog> hidden(new wxDialog(nullptr, wxID_ANY, wxT("Dummy"), wxDefaultPosition,
                                                  wxDefaultSize, wxDEFAULT_DIALOG_STYLE, wxT("dialog")));
    bool imported = false;
    {
        wbXRCImporter importer(hidden.get(), ReadUseDialogUnits());
        importer.SetImageFolder(project->GetDataFolder());
        pmDocument* target = data->m_windowsFolder ? data->m_windowsFolder : project->GetRootDocument();
        imported = wbImportXRCResources(importer, target, path);
    }
    hidden->Destroy();
    hidden.release();
    return imported;
}

bool wbImportExportModule::ImportRC()
{
    pmProject* project = pmGetCurrentProjectOfManager();
    wbDialogModuleClientData* data = project ? GetDialogModuleClientData() : nullptr;
    if (!data)
        return false;
    const wxArrayString paths = ChooseFilesToOpen(_("Select RC Files"), _("Select RC Files"), wxEmptyString,
                                                  wxT("*.rc"), pmAppTopWindow());
    pmDocument* target = data->m_windowsFolder ? data->m_windowsFolder : project->GetRootDocument();
    bool imported = !paths.empty();
    for (const wxString& path : paths)
    {
        // A missing file stops the run; the scripts before it stay imported.
        if (!wxFileName::FileExists(path))
        {
            AskUser(wxString::Format(_("Could not open %s"), path), _("RC Import"), wxOK | wxICON_EXCLAMATION,
                    pmAppTopWindow());
            return false;
        }
        wbRCImporter importer;
        imported = importer.Import(target, path, data->m_sourceEncoding) && imported;
    }
    return imported;
}

void wbImportExportModule::OnImportRC(wxCommandEvent&)
{
    ImportRC();
}

void wbImportExportModule::OnExportXRC(wxCommandEvent& event)
{
    ExportProjectXRC(nullptr, event.GetId() == wbID_EXPORT_XRC);
}

void wbImportExportModule::OnImportXRC(wxCommandEvent&)
{
    ImportXRC();
}

wxIMPLEMENT_DYNAMIC_CLASS(wbImportExportModule, pmModule);

wbImportExportModule* wbImportExportModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbImportExportModule)), wbImportExportModule);
}

bool wbImportExportModule::ExportXRC(pmDocument* document, const wxString& filename)
{
    pmProject* project = document ? document->GetProject() : nullptr;
    return wbExportXRCFile(document, filename, FindDialogModuleClientData(project), project);
}

void wbImportExportModule::OnImportImages(wxCommandEvent&)
{
    if (FindDialogModuleClientData(pmGetCurrentProjectOfManager()))
        ImportImages();
}

void wbImportExportModule::BindImportExportCommands()
{
    // The pictures that imported resources name become the project's images.
    wbXRCImporter::SetImageAdder(
        [](const wxString& path, pmProject* project, wbImportedFiles* imported) {
            return AddImageToProject(path, project, true, wxEmptyString, imported);
        });
    Bind(wxEVT_MENU, &wbImportExportModule::OnExportXRC, this, wbID_EXPORT_XRC);
    Bind(wxEVT_MENU, &wbImportExportModule::OnExportXRC, this, wbID_EXPORT_XRC_QUIETLY);
    Bind(wxEVT_MENU, &wbImportExportModule::OnImportXRC, this, wbID_IMPORT_XRC);
    Bind(wxEVT_MENU, &wbImportExportModule::OnImportRC, this, wbID_IMPORT_RC);
    Bind(wxEVT_MENU, &wbImportExportModule::OnImportImages, this, wbID_IMPORT_IMAGES);
    Bind(wxEVT_MENU, &wbImportExportModule::OnPasteNewImage, this, wbID_PASTE_NEW_IMAGE);
    Bind(wxEVT_UPDATE_UI, &wbImportExportModule::OnUpdatePasteNewImage, this, wbID_PASTE_NEW_IMAGE);
    Bind(wxEVT_MENU, &wbImportExportModule::OnAddImageFiles, this, wbID_ADD_IMAGE_FILES);
    Bind(wxEVT_UPDATE_UI, &wbImportExportModule::OnUpdateAddImageFiles, this, wbID_ADD_IMAGE_FILES);
    Bind(wxEVT_MENU, &wbImportExportModule::OnAddImage, this, wbID_ADD_IMAGE);
    for (int id : {wbID_EXPORT_XRC, wbID_EXPORT_XRC_QUIETLY, wbID_IMPORT_XRC, wbID_IMPORT_RC, wbID_IMPORT_IMAGES})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(pmGetCurrentProjectOfManager() != nullptr); }, id);
}
