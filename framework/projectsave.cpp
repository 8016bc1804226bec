// Saving and loading a project: through a temporary file, with a backup,
// questions on failure and the modules told before and after.
#include "framework/project.h"

#include "base/files/filereplace.h"
#include "base/files/textfile.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/legacyproject.h"
#include "framework/module.h"
#include "framework/projectfile.h"
#include "framework/projectmanager.h"
#include "framework/projectreader.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
// Keys read through ConfigBool in SaveFile. The defaults given there apply when no value is stored
// or there is no manager: temporary files go beside the project, and backups are kept.
const wxChar* const kUseSystemTempDir = wxT("General/UseSystemTempDir");
const wxChar* const kLeaveProjectBackups = wxT("General/LeaveProjectBackups");

// Usable without a manager: the translated word "project" then stands in, so a message never has a
// gap where the noun belongs.
wxString Noun(const pmProjectManager* manager)
{
    return manager ? manager->GetNoun(pmNOUN_PROJECT) : wxString(_("project"));
}

wxString AppName(const pmProjectManager* manager)
{
    return manager ? manager->GetAppName() : wxString();
}

bool ConfigBool(pmProjectManager* manager, const wxString& key, bool defaultValue)
{
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

// A message about the project file, with the noun in place of "%s".
void Tell(const pmProjectManager* manager, const wxString& format)
{
    // Filled in by text replacement and not by printf-style formatting, so every "%s" in the
    // translated text gets the noun, however many there are.
    wxString text = format;
    text.Replace(wxT("%s"), Noun(manager));
    AskUser(text, AppName(manager), wxOK | wxICON_EXCLAMATION, pmAppTopWindow());
}
}  // namespace

// Runs in stages, and the first that fails ends the load with false: module hooks, checks on the
// file, one reader chosen by the file's format and kind, then the file name, the workspace and the
// default documents.
bool pmProject::Load(const wxString& path)
{
    // Every module makes its data before any BeforeProjectLoad runs, so a hook may count on the
    // data of all modules. Any hook can refuse the load.
    for (pmModule* module : pmModule::GetModules())
        module->CreateProjectData(this);
    for (pmModule* module : pmModule::GetModules())
        if (!module->BeforeProjectLoad(this, path))
            return false;

    wbBusyCursor busy;
    if (!wxFileName::FileExists(path))
    {
        Tell(GetProjectManager(), _("Sorry, cannot open this %s file."));
        return false;
    }
    // What an earlier save cut short left beside the file goes first.
    RemoveStaleTemporaries(path, true);
    pmProjectManager* manager = GetProjectManager();
    // The question is skipped when the manager says projects are opened for reading. Without a
    // manager a read-only file always leads to the question, and anything but Yes ends the load.
    if (pmIsFileReadOnly(path) &&
        !(manager && manager->GetOpenProjects().GetOpenProjectsForReading()))
    {
        wxString text = _("This %s file is read-only. Do you still want to open it?");
        text.Replace(wxT("%s"), Noun(GetProjectManager()));
        if (AskUser(text, AppName(GetProjectManager()), wxYES_NO | wxICON_QUESTION, pmAppTopWindow()) != wxYES)
            return false;
    }

    // Limits that are checked before a reader takes the whole file.
    if (!pmCheckXMLDeclaration(path))
    {
        Tell(GetProjectManager(), _("An error occurred loading the %s file."));
        return false;
    }
    // The pair picks the reader: format 2 with kind 2 goes to ReadXML, format 2 with kind 1 to the
    // config tree, format 1 to the legacy reader. Everything else, such as a file that cannot be
    // opened, ends in the last branch.
    int kind = 0;
    int format = IsXMLProjectFile(path, &kind);
    // Remembered because SaveFile picks its writer by it: a project read from the record format
    // keeps that format, while the config branch below changes it to XML once the read succeeds.
    SetFileFormat(format);
    if (format == 2 && kind == 1 && !pmCheckConfigStoreFile(path))
    {
        Tell(GetProjectManager(), _("An error occurred loading the %s file."));
        return false;
    }
    if (format == 2 && kind == 2)
    {
        if (!ReadXML(path))
        {
            Tell(GetProjectManager(), _("An error occurred loading the %s file."));
            return false;
        }
    }
    else if (format == 2 && kind == 1)
    {
        wxConfigBase* config = CreateConfig(path);
        if (!config)
        {
            Tell(GetProjectManager(), _("Sorry, don't know how to handle this %s file."));
            return false;
        }
        // wxConfig replaces references such as $HOME in the strings it reads unless told not to.
        // The project's values must come through exactly as written.
        config->SetExpandEnvVars(false);
        // A missing entry and an empty one both give an empty string here, and both mean the file
        // is refused. The config object is owned by this branch, so each way out deletes it.
        wxString appName = config->Read(wxT("/Header/AppName"), wxEmptyString);
        if (appName.empty())
        {
            Tell(GetProjectManager(), _("Sorry, this is not a valid %s file."));
            delete config;
            return false;
        }
        bool ok = ReadConfigTree(config);
        delete config;
        if (!ok)
        {
            Tell(GetProjectManager(), _("An error occurred loading the %s file."));
            return false;
        }
        // Read from the old format, written as XML from now on.
        SetFileFormat(pmPROJECT_FORMAT_XML);
    }
    else if (format == 1)
    {
        if (pmCheckLegacyTag(path) == pmLEGACY_TAG_OTHER)
        {
            Tell(GetProjectManager(), _("Sorry, this is not a valid %s file."));
            return false;
        }
        if (!ReadLegacyTree(path))
        {
            Tell(GetProjectManager(), _("An error occurred loading the %s file."));
            return false;
        }
    }
    else
    {
        // A file that began as XML says where its markup went wrong.
        wxString problem;
        // The head is read once more only to learn the reason. The problem stays empty for a file
        // that did not begin as XML, and then only the general message appears.
        if (format == 0)
            pmReadProjectFileHead(path, nullptr, &problem);
        if (!problem.empty())
            wxLogError(_("The project file %s is not read: %s."), path, problem);
        Tell(GetProjectManager(), _("Sorry, cannot open this %s file."));
        return false;
    }

    // Set only after a reader succeeded, and before the AfterProjectLoad hooks, which can
    // therefore ask the project for its file. The workspace is told once all of those hooks agree.
    SetHasFile(true);
    SetFilename(path);
    for (pmModule* module : pmModule::GetModules())
        if (!module->AfterProjectLoad(this, path))
            return false;
    AttachToWorkspace();
    for (pmModule* module : pmModule::GetModules())
        if (!module->CreateDefaultDocuments(this, path))
            return false;
    return true;
}

// Writes the whole project to a temporary file and only then puts it in place of the one at the
// path. The file name and the modified mark are left to the callers; withoutHooks skips the module
// calls both before and after.
bool pmProject::SaveFile(const wxString& path, bool withoutHooks, bool withoutBackup)
{
    if (!withoutHooks)
        for (pmModule* module : pmModule::GetModules())
            if (!module->BeforeProjectSave(this, path))
                return false;

    // The suffix is added to the full name, so "plan.xyz" gets "plan.xyz.bak".
    wxString backup = path + wxT(".bak");
    // Beside the project under a fresh name that tells whose it is, made
    // anew and written through its own handle: in a folder others may write
    // in, no one can slip a link under the name. One a crash leaves is
    // removed by a later save or load of the project.
    RemoveStaleTemporaries(path, true);
    const bool inTempDir = ConfigBool(GetProjectManager(), kUseSystemTempDir, false);
    wbTemporaryBeside temporary(inTempDir ? wxFileName(wxFileName::GetTempDir(), wxT("project")).GetFullPath()
                                          : path);
    if (!temporary.IsOk())
    {
        wxLogError(_("Could not save %s: %s"), path, wxSysErrorMsgStr(errno));
        return false;
    }
    const wxString temp = temporary.GetName();
    // The setting and the caller must both want a backup, but m_keepReplacedFile overrules them:
    // with withoutBackup true and the flag set, the backup is still kept.
    bool keepBackup = ConfigBool(GetProjectManager(), kLeaveProjectBackups, true) && !withoutBackup;
    if (m_keepReplacedFile)
        keepBackup = true;

    // The writers name the project file in what they say, not the
    // temporary one the user never sees.
    bool written;
    if (GetFileFormat() == pmPROJECT_FORMAT_XML)
        written = pmWriteProjectXML(*this, temporary.GetFile(), path);
    else
        written = pmWriteLegacyProject(*this, temporary.GetFile(), path);
    // Whatever was written is incomplete when it failed; the file at the
    // path is untouched, and the temporary file goes with its handle.
    temporary.TakePermissionsOf(path);
    // Tested left to right, so a failed write is never finished. The replacement below works by
    // name, which is why it is reached only when all three tests hold.
    if (!written || !temporary.Finish(true) || !temporary.HoldsItsName())
        return false;
    if (!pmReplaceFileWithRetry(temp, path, backup, keepBackup, nullptr))
        return false;
    // Cleared only after the replacement succeeded, so a retry after a failure still keeps the old
    // file.
    m_keepReplacedFile = false;

    if (!withoutHooks)
        for (pmModule* module : pmModule::GetModules())
            if (!module->AfterProjectSave(this, path))
                return false;
    return true;
}

// Repeats SaveFile until it succeeds or the user gives up. True also covers going on without
// saving; the project then still counts as modified.
bool pmProject::SaveWithRetry(const wxString& path)
{
    pmProjectManager* manager = GetProjectManager();
    for (;;)
    {
        // The inner block ends the busy cursor before the failure is reported to the user.
        bool saved;
        {
            wbBusyCursor busy;
            saved = SaveFile(path, false, false);
        }
        if (saved)
            break;
        // With no manager there is no one to ask, so the answer is cancel and the loop cannot run
        // forever. Any answer other than cancel or continue tries again.
        int answer = manager ? manager->ReportProjectSaveFailure(this, path) : pmSAVE_FAILURE_CANCEL;
        if (answer == pmSAVE_FAILURE_CANCEL)
            return false;
        if (answer == pmSAVE_FAILURE_CONTINUE)
        {
            // The user goes on without the file: the project keeps its
            // changes marked and no file is deleted, since nothing was saved.
            return true;
        }
    }
    if (manager)
        manager->ReleaseClipboardForProject(this);
    // Discarded files may go only now: until the save succeeded, the project file on disk could
    // still refer to them. Created files now belong to the saved project, so their list is emptied
    // without deleting them.
    DeleteDiscardedFiles();
    ClearDiscardedFiles();
    ClearCreatedFiles();
    SetModified(false);
    if (manager)
        manager->AddToFileHistory(path);
    return true;
}

namespace
{
// Returns an empty string when the user cancels. The dialog itself asks before an existing file is
// chosen, so the callers do not ask again.
wxString AskProjectPath(const pmProjectManager* manager, const wxString& title, const wxString& current)
{
    wxString ext = manager ? manager->GetProjectFileExtension() : wxString();
    wxFileName fn(current);
    wxFileDialog dialog(pmAppTopWindow(), title, fn.GetPath(), fn.GetFullName(), wxT("*.") + ext,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    return dialog.GetPath();
}
}  // namespace

bool pmProject::Save()
{
    if (HasFile())
        return SaveWithRetry(GetFilename());
    wxString noun = Noun(GetProjectManager());
    // The first letter is raised for the dialog title, "project" giving "Save Project"; an empty
    // noun has no first letter to change.
    if (!noun.empty())
        noun[0] = wxToupper(noun[0]);
    wxString path = AskProjectPath(GetProjectManager(), _("Save ") + noun, GetFilename());
    if (path.empty())
        return false;
    if (!SaveWithRetry(path))
        return false;
    // The name is taken over only after SaveWithRetry returned true, so a cancelled first save
    // leaves the project without a file.
    SetFilename(path);
    SetHasFile(true);
    return true;
}

bool pmProject::SaveAs()
{
    wxString path = AskProjectPath(GetProjectManager(), _("Save As"), GetFilename());
    if (path.empty())
        return false;
    return SaveAsPath(path);
}

bool pmProject::SaveAsPath(const wxString& path)
{
    // Fetched before SetFilename, since the folder is asked for again under the new name and the
    // documents need the old one to find what to move.
    wxString oldFolder = GetDataFolder();
    bool ok = SaveWithRetry(path);
    if (ok)
    {
        SetFilename(path);
        SetHasFile(true);
        ok = RelocateDocumentFiles(GetRootDocument(), oldFolder, GetDataFolder());
    }
    // Runs after a failure too, because the file name may already have changed when relocating a
    // document fails.
    RefreshName();
    if (ok)
    {
        if (pmProjectManager* manager = GetProjectManager())
            manager->AddToFileHistory(path);
        return true;
    }
    wxString text = _("Sorry, there was a problem saving the %s to this location.");
    text.Replace(wxT("%s"), Noun(GetProjectManager()));
    AskUser(text, _("Save As"), wxOK | wxICON_EXCLAMATION, pmAppTopWindow());
    return false;
}

// True means the caller may go on, for instance to close the project; false means the user
// cancelled or the save failed. Without ask, changes are saved with no question.
bool pmProject::QuerySave(bool ask)
{
    if (!IsModified())
        return true;
    if (!ask)
        return Save();
    wxString text = wxString::Format(_("Do you want to save changes to %s?"), GetFilename());
    int answer = AskUser(text, AppName(GetProjectManager()), wxYES_NO | wxCANCEL | wxICON_QUESTION, pmAppTopWindow());
    if (answer == wxYES)
        return Save();
    if (answer == wxNO)
    {
        // Dropping the changes takes the project back to its file on disk. Files created since the
        // last save are deleted, while those marked as discarded are only forgotten, as the file
        // on disk may still use them.
        SetModified(false);
        if (pmProjectManager* manager = GetProjectManager())
            manager->ReleaseClipboardForProject(this);
        DeleteCreatedFiles();
        ClearCreatedFiles();
        ClearDiscardedFiles();
        return true;
    }
    return false;
}

// Saves a document before its children and stops at the first failure; documents saved by then
// stay saved. A null document counts as success, so a project without a root passes.
bool pmProject::SaveDocumentTree(pmDocument* document, bool force)
{
    if (!document)
        return true;
    // Read before Save, which might change the mark. With force an unmodified document is saved
    // too, but its mark is left alone.
    bool modified = document->IsModified();
    if (modified || force)
    {
        if (!document->Save())
            return false;
        // A document that still reports unsaved content after its save stays modified, so its
        // changes are not taken for stored.
        if (modified && !document->HasUnsavedContent())
            document->SetModified(false);
    }
    for (pmDocument* child : document->GetChildren())
        if (!SaveDocumentTree(child, force))
            return false;
    return true;
}

bool pmProject::SaveAllDocuments(bool force)
{
    return SaveDocumentTree(GetRootDocument(), force);
}

// Walks the tree like SaveDocumentTree, parent first, and stops at the first document whose file
// cannot be relocated. Those already handled are not moved back.
bool pmProject::RelocateDocumentFiles(pmDocument* document, const wxString& oldFolder,
                                      const wxString& newFolder)
{
    if (!document)
        return true;
    if (!document->RelocateFile(oldFolder))
        return false;
    for (pmDocument* child : document->GetChildren())
        if (!RelocateDocumentFiles(child, oldFolder, newFolder))
            return false;
    return true;
}
