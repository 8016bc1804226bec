/*
 * Saves modified projects to separate copies at intervals and offers those copies back after a run
 * that ended badly. Idle events of the main frame drive the saving: when the interval has passed,
 * a pass writes a copy of each modified project and records the pair of file names in the
 * configuration. At recovery the records are read back, and for each one the user decides whether
 * the copy replaces the project file. A record should exist only while its copy is worth offering,
 * so both halves remove records as well as use them.
 */
#include "app/autosavepass.h"

#include "app/dialogmodule.h"
#include "app/buildandrun/processes.h"
#include "base/files/autosave.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/statusbr.h>

namespace
{
// Set while a pass runs: a pass that lets the message loop run (to repaint
// the status bar, or to report a problem) must not start another.
bool g_autoSaving = false;

wxString Caption()
{
    return _("Formwrighter File Recovery");
}

// A framework frame answers for itself. Any other frame counts as the main one only when it is the
// application's top window.
bool IsMainFrame(wxFrame* frame)
{
    if (auto* pm = wxDynamicCast(frame, pmFrame))
        return pm->IsMainWindow();
    return wxTheApp && wxTheApp->GetTopWindow() == frame;
}

wxString ModificationTime(const wxString& path)
{
    // The project file may have been deleted since the copy was made, and the question to the user
    // still needs some text in its place.
    if (!wxFileName::FileExists(path))
        return _("unknown modification time");
    return wxFileName(path).GetModificationTime().Format(wxT("%c"));
}

// The status text of the main frame while a copy is written.
class StatusNote
{
public:
    // The bar is looked up once and kept, so the destructor pops from the same bar that was pushed
    // to. Without a top frame or a status bar both ends do nothing. Update paints the text at
    // once, since the save that follows holds up normal repainting.
    StatusNote()
    {
        auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
        m_bar = frame ? frame->GetStatusBar() : nullptr;
        if (m_bar)
        {
            m_bar->PushStatusText(_("Auto-saving, please wait..."), 0);
            m_bar->Update();
        }
    }
    ~StatusNote()
    {
        if (m_bar)
            m_bar->PopStatusText(0);
    }

private:
    wxStatusBar* m_bar = nullptr;
};
}  // namespace

void wbAutoSaveProjects(pmProjectManager& manager, wxConfigBase& config,
                        wxAutoSaveManager& autoSave)
{
    // A nested call returns without resetting the timer or touching records, and leaves both to
    // the pass already running.
    if (g_autoSaving)
        return;
    g_autoSaving = true;
    pmProjectList projects = manager.GetOpenProjects().GetProjects();
    for (pmProject* project : projects)
    {
        wxString filename = project->GetFilename();
        if (!project->IsModified())
        {
            // The file on disk is current.
            autoSave.RemoveRecord(wbAUTOSAVE_GROUP, config, filename);
            continue;
        }
        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        // Raised before the save and lowered after it on success and failure alike. An early exit
        // added between the two would leave the project marked as auto-saving.
        if (data)
            data->m_autoSaving = true;
        wxString copy = wxAutoSaveManager::MakeAutoSaveFilename(filename);
        bool written;
        {
            // The block ends the busy cursor and the status note as soon as this project is
            // written, so each modified project shows its own.
            wbBusyCursor busy;
            StatusNote note;
            written = project->SaveFile(copy, true, true);
        }
        // After a failed write the copy may be incomplete, so its record goes and recovery will
        // not offer it.
        if (written)
            autoSave.AddRecord(wbAUTOSAVE_GROUP, config, filename, copy);
        else
            autoSave.RemoveRecord(wbAUTOSAVE_GROUP, config, filename);
        if (data)
            data->m_autoSaving = false;
    }
    // Restarted after the work, so the next interval counts from the end of this pass however long
    // it took. The flush puts the records on disk, where they must be if the program is to find
    // them after a crash.
    autoSave.ResetTimer();
    config.Flush();
    g_autoSaving = false;
}

void wbMainFrameIdle(wxFrame* frame, wxIdleEvent& event, wxAutoSaveManager& autoSave)
{
    bool mainFrame = IsMainFrame(frame);
    // Polling is limited to the main frame, so several open frames do not each poll. While the
    // runner reports activity another idle event is requested, because idle events would otherwise
    // stop until the user does something.
    if (mainFrame)
        if (wbProcessRunner* runner = wbGetProcessRunner())
            if (runner->PollRunningProcesses())
                event.RequestMore();
    pmProjectManager* manager = pmGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    // A non-null config implies a non-null manager, which is why the manager is not tested again.
    if (mainFrame && config && !g_autoSaving &&
        manager->GetConfigBool(wxT("General/AutoSave"), false))
    {
        // Zero, a negative value or a missing key turns auto-saving off, even with the option
        // itself on.
        int interval = manager->GetConfigInt(wxT("General/AutoSaveInterval"), 0);
        if (interval > 0 && autoSave.IsSaveDue(interval))
            wbAutoSaveProjects(*manager, *config, autoSave);
    }
    // Lets the remaining idle handlers run; without it they would be cut off here.
    event.Skip();
}

bool wbRecoverAutoSavedFiles(pmProjectManager& manager, wxConfigBase& config,
                             bool anotherCopyRunning, wxWindow* parent)
{
    bool suppress = false;
    config.Read(wxT("General/SuppressFileRecoveryForMultipleCopies"), &suppress, false);
    if (suppress && anotherCopyRunning)
        return false;
    wxAutoSaveManager records;
    wxArrayString projects, copies;
    if (!records.ReadRecords(wbAUTOSAVE_GROUP, config, projects, copies))
    {
        config.Flush();
        return false;
    }
    // Shown before the first question, so the dialogs have a visible window behind them.
    if (parent)
        parent->Show();
    // Cancel leaves records and copies as they are, because they may belong to the other running
    // copy.
    if (anotherCopyRunning &&
        AskUser(_("Formwrighter or the operating system didn't terminate properly last time,\n"
                  "and Formwrighter has detected one or more auto-save files you may wish to "
                  "recover.\n\nHowever, another copy of Formwrighter is running, and so the "
                  "auto-save files\nmay belong to the other copy, generating a false warning.\n"
                  "If you are sure you wish to continue with file recovery anyway, press OK,\n"
                  "otherwise press Cancel to ignore the auto-save files."),
                Caption(), wxOK | wxCANCEL | wxICON_INFORMATION, parent) != wxOK)
        return false;

    bool opened = false;
    for (size_t i = 0; i < projects.size(); ++i)
    {
        const wxString& project = projects[i];
        const wxString& copy = copies[i];
        // Without its copy a record has nothing left to offer, so it is dropped without a
        // question.
        if (!wxFileName::FileExists(copy))
        {
            records.RemoveRecord(wbAUTOSAVE_GROUP, config, project);
            continue;
        }
        wxString question = wxString::Format(
            _("Formwrighter or the operating system didn't terminate properly last time,\n"
              "and Formwrighter has detected an auto-save file you may wish to recover.\n\n"
              "The auto-saved file is\n\n%s\nlast modified %s\n\nand the file it may replace "
              "is:\n\n%s\nlast modified %s\n\nDo you wish to replace the old file with the "
              "auto-save file?\nIf you choose Yes, the old file will be available with a .bak "
              "extension."),
            copy, ModificationTime(copy), project, ModificationTime(project));
        // Answering No keeps the copy and its record, so a later start can ask again.
        if (AskUser(question, Caption(), wxYES_NO | wxICON_QUESTION, parent) != wxYES)
            continue;
        // Overwrites an existing target, including an older backup. The log is silenced only
        // inside the inner block, so the toolkit's own error does not appear beside the message
        // shown below it.
        auto copyFile = [parent](const wxString& from, const wxString& to) {
            bool copied;
            {
                wxLogNull quiet;
                copied = wxCopyFile(from, to, true);
            }
            if (!copied)
                AskUser(wxString::Format(_("Sorry, could not copy %s to %s.\n\nFile not recovered."),
                                         from, to),
                        Caption(), wxOK | wxICON_INFORMATION, parent);
            return copied;
        };
        // The old file is kept before anything replaces it; when that cannot
        // be done this project is not restored.
        if (wxFileName::FileExists(project) && !copyFile(project, project + wxT(".bak")))
            continue;
        // On failure the copy and its record survive, and recovery can be tried again.
        if (!copyFile(copy, project))
            continue;
        // Deleted only once its contents are in the project file; in the reverse order a failed
        // copy would lose the work.
        wxRemoveFile(copy);
        records.RemoveRecord(wbAUTOSAVE_GROUP, config, project);
        // The project is opened only after a Yes. The result becomes true when at least one opens,
        // so restoring files without opening them still returns false.
        if (AskUser(wxString::Format(_("Open %s now?"), project), Caption(),
                    wxYES_NO | wxICON_QUESTION, parent) == wxYES &&
            manager.OpenProject(project, false))
            opened = true;
    }
    config.Flush();
    return opened;
}
