// The New Project and Open Project commands, and opening a file as a
// project.
#include "app/commands/openfiles.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/intl.h>

// Before the global defaults, which name their group as a macro.
#include "model/propertystore.h"
#include "app/app.h"
#include "app/appfolders.h"
#include "app/appmodule.h"
#include "app/commands/newprojectcommand.h"
#include "app/importers/xrcopen.h"
#include "base/files/documents.h"
#include "base/files/fileops.h"
#include "base/ui/messages.h"
#include "dialogs/welcomedialog.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

namespace
{
// Turns a path from the file chooser, another part of the program or a batch run into an open
// project. The opening routes end in wbOpenProjectFile, which checks the path, decides whether
// other projects close, and sends XRC files to the importer and other files to the project
// manager's loader. The routes differ in how a failure is told: that function hands back a reason,
// wbOpenProjectFileTellingUser shows it in a message box. The wbApp methods supply the manager,
// the parent window and the batch flag.
bool ViewMultipleProjects(pmProjectManager* manager)
{
    return manager->GetConfigBool(wxT("General/ViewMultipleProjects"), false);
}
}  // namespace

wxString wbOpenFileWildcard(const wxString& projectExtension)
{
    // The toolkit's file chooser matches patterns case-sensitively here, so
    // the capital forms are listed too.
    const wxString upper = projectExtension.Upper();
    // With the extension "abc" the first entry reads "Project files (*.abc)|*.abc;*.ABC". Where
    // matching is case-sensitive, a name such as x.Abc is listed only under All files.
    return wxString::Format(_("Project files (*.%s)|*.%s;*.%s|XRC files (*.xrc)|*.xrc;*.XRC|All files (*.*)|*"),
                            projectExtension, projectExtension, upper);
}

wxString wbProjectPathForFile(const wxString& path, const wxString& projectExtension)
{
    wxFileName name(path);
    // Only the last extension is replaced, so with "abc" the file a.b.xrc gives a.b.abc; a name
    // without an extension gains one.
    name.SetExt(projectExtension);
    return name.GetFullPath();
}

bool wbOpenProjectFile(pmProjectManager* manager, const wxString& path, bool unattended, wxString& error,
                       pmProject** opened)
{
    // Both results are reset before the first early return, so a caller that reuses its variables
    // cannot read a reason or a pointer left from an earlier call.
    error.clear();
    if (opened)
        *opened = nullptr;
    if (!manager)
    {
        error = _("There is no project manager to open the file with.");
        return false;
    }
    if (!wxFileExists(path))
    {
        // The log of an unattended run says plainly what is there instead:
        // nothing, a folder, a link loop, a device.
        wxString why = DescribeNotARegularFile(path);
        if (why.empty())
            why = _("does not exist");
        error = unattended ? wxString::Format(_("The project file %s %s."), path, why)
                           : wxString::Format(_("Could not open %s"), path);
        return false;
    }
    // An unattended run has only the one project.
    const bool closeOthers = !unattended && !ViewMultipleProjects(manager);
    pmProject* project = nullptr;
    if (wbIsXRCPath(path))
    {
        wbXRCOpenOptions options;
        options.closeOthers = closeOthers;
        options.dialogUnits = manager->GetConfigBool(wxT("General/UseDialogUnits"), false);
        // The last three options follow unattended together: with no one there to answer, no
        // question is asked before replacing, and the project is saved at once.
        options.askBeforeReplacing = !unattended;
        options.saveProject = unattended;
        options.strict = unattended;
        project = wbOpenXRCAsProject(manager, path, options, error);
    }
    else
    {
        // Every other extension goes to the project loader, which tells the
        // user when the file is no project.
        project = manager->OpenProject(path, closeOthers);
        // With a user present error stays empty here, because the loader has shown its own
        // message; wbOpenProjectFileTellingUser relies on that to avoid a second box.
        if (!project && unattended)
            error = wxString::Format(_("The project file %s could not be opened: it is not a valid "
                                       "project file."),
                                     path);
    }
    if (opened)
        *opened = project;
    return project != nullptr;
}

bool wbOpenProjectFileTellingUser(pmProjectManager* manager, const wxString& path, wxWindow* parent)
{
    if (!wxFileExists(path))
    {
        AskUser(wxString::Format(_("Could not open %s"), path), _("Open File"), wxOK | wxICON_WARNING, parent);
        return false;
    }
    wxString error;
    if (wbOpenProjectFile(manager, path, false, error))
        return true;
    if (!error.empty())
        AskUser(error, _("Open File"), wxOK | wxICON_WARNING, parent);
    return false;
}

void wbTellProjectInUse(wxWindow* parent)
{
    AskUser(_("Sorry, this project is already in use.\nPlease choose another project."), wbAPP_NAME,
            wxOK | wxICON_WARNING, parent);
}

bool wbChooseAndOpenProjectFile(pmProjectManager* manager, const wxString& folder, wxWindow* parent)
{
    if (!manager)
        return false;
    const wxString extension = manager->GetProjectFileExtension();
    const wxString path =
        ChooseFileToOpen(_("Open Project File"), folder, wxEmptyString, wbOpenFileWildcard(extension), parent);
    if (path.empty())
        return false;
    // The second test catches an XRC file whose project is open: the manager knows form.abc, not
    // form.xrc, so the chosen path alone would not match.
    if (manager->IsProjectOpen(path) || manager->IsProjectOpen(wbProjectPathForFile(path, extension)))
    {
        wbTellProjectInUse(parent);
        return false;
    }
    return wbOpenProjectFileTellingUser(manager, path, parent);
}

void wbApp::NewProject()
{
    if (pmProjectManager* manager = GetProjectManager())
        RunNewProjectCommand(manager->FindTopLevelFrame());
}

bool wbApp::ChooseAndOpenFile()
{
    wxString folder;
    if (wbAppModule* module = wbAppModule::Find())
        folder = module->GetPaths().GetPath(wxT("FWPROJECTS"));
    return wbChooseAndOpenProjectFile(GetProjectManager(), folder, GetTopWindow());
}

bool wbApp::OpenFile(const wxString& path)
{
    return wbOpenProjectFileTellingUser(GetProjectManager(), path, GetTopWindow());
}

bool wbApp::OpenFile(const wxString& path, wxString& error, pmProject** opened)
{
    // The batch flag serves as unattended, and the reason goes back to the caller instead of into
    // a message box.
    return wbOpenProjectFile(m_projectManager, path, m_batchRun, error, opened);
}
