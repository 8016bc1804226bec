// Project maintenance: files left in the data folder that nothing in the
// project uses, deleted or taken back as documents.
#include "framework/project.h"

#include "base/files/autosave.h"
#include "base/files/filereplace.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/module.h"
#include "framework/projectmanager.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/treectrl.h>

namespace
{
// The title serves both to find the recovery folder and to name a new one, so both uses must go
// through this function. It is translated: after a change of interface language the search looks
// for the new wording and does not match a folder titled in the old one.
wxString RecoveredFolderTitle()
{
    return _("Recovered Files");
}
}  // namespace

// Works by elimination: a name is an orphan only when no document, discard record, excluded
// extension, project file or module accounts for it. The name is a bare file name, as the folder
// scan gives it.
bool pmProject::IsOrphanFile(const wxString& name, const wxArrayString& excludedExtensions)
{
    if (FindDocumentWithFile(name) || IsDiscardedFile(name) || name.Contains(wxT(".prv.jpg")))
        return false;
    // The extension is lowered but the list is searched with case, so entries must be lower case
    // and have no dot: "Photo.JPG" gives "jpg", which matches "jpg" but not "JPG" or ".jpg".
    const wxString extension = wxFileName(name).GetExt().Lower();
    if (excludedExtensions.Index(extension, true) != wxNOT_FOUND)
        return false;
    // The project file and the copies made of it while saving belong to
    // the project, wherever its data folder is.
    const wxString projectFile = wxFileName(GetFilename()).GetFullName();
    // With an empty project file name the comparisons would reduce to bare suffixes such as
    // ".bak", hence the guard. For a project file "novel.prj", the names "novel.prj",
    // "novel.prj.bak" and "novel.prj.tmp" are kept.
    if (!projectFile.empty() &&
        (name == projectFile || name == projectFile + wxT(".bak") || name == projectFile + wxT(".tmp") ||
         IsTemporaryOf(name, projectFile) ||
         name == wxFileName(wxAutoSaveManager::MakeAutoSaveFilename(GetFilename())).GetFullName()))
        return false;
    // One module claiming the file is enough to keep it, so a module that stores files of its own
    // must report them here or they are offered for deletion.
    for (pmModule* module : pmModule::GetModules())
        if (module->UsesProjectFile(this, name))
            return false;
    return true;
}

// An unset or missing data folder gives an empty list, the same result as a folder without
// orphans.
wxArrayString pmProject::FindOrphanFiles(const wxArrayString& excludedExtensions)
{
    wxArrayString orphans;
    const wxString folder = GetDataFolder();
    if (folder.empty() || !wxDirExists(folder))
        return orphans;
    wxDir dir(folder);
    wxString name;
    // Hidden files are included but subfolders are neither listed nor entered. GetFirst runs only
    // if the folder could be opened.
    for (bool more = dir.IsOpened() && dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        if (IsOrphanFile(name, excludedExtensions))
            orphans.Add(name);
    return orphans;
}

bool pmProject::CheckOrphanFiles(wxWindow* parent)
{
    return CleanUpOrphanFiles(wxArrayString(), parent);
}

// The result is true on every path, including cancelling, so it does not tell whether files were
// deleted or recovered.
bool pmProject::CleanUpOrphanFiles(const wxArrayString& excludedExtensions, wxWindow* parent)
{
    pmProjectManager* manager = GetProjectManager();
    const wxString caption = (manager ? manager->GetAppName() : wxString()) + wxT(" ") + _("Maintenance");
    const wxArrayString orphans = FindOrphanFiles(excludedExtensions);
    if (orphans.empty())
    {
        AskUser(wxString::Format(_("There were no files to clean up in %s."), GetName()), caption,
                wxOK | wxICON_INFORMATION, parent);
        return true;
    }
    wxString list;
    for (const wxString& name : orphans)
        list += name + wxT(" ");
    const wxString text =
        wxString::Format(_("Orphan files were found in project %s:"), GetName()) + wxT("\n\n") + list +
        wxT("\n\n") +
        _("Delete these files (Yes), add to project (No), or do nothing (Cancel)?\nYou will be prompted for which files to delete or add, with a chance to cancel.");
    const int answer = AskUser(text, caption, wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
    if (answer != wxYES && answer != wxNO)
        return true;
    const bool remove = answer == wxYES;
    // Recovery starts with every file selected, deletion with none, so that each file to be
    // deleted has to be picked by the user.
    wxArrayInt selections;
    if (!remove)
        for (size_t i = 0; i < orphans.size(); ++i)
            selections.Add(int(i));
    if (!ChooseItemsFromList(remove ? _("Which files do you wish to remove?") : _("Which files do you wish to recover?"),
                             _("Project Cleanup"), orphans, selections, parent) ||
        selections.empty())
        return true;
    wbBusyCursor busy;
    wxArrayString chosen;
    // Turns the chosen indices back into names. The negative test comes first because the cast
    // would turn -1 into a huge unsigned number.
    for (int index : selections)
        if (index >= 0 && size_t(index) < orphans.size())
            chosen.Add(orphans[size_t(index)]);
    if (remove)
    {
        // Silences wxWidgets' log messages until the end of this block; a file that cannot be
        // removed does not stop the loop.
        wxLogNull quiet;
        for (const wxString& name : chosen)
            wxRemoveFile(GetDataFolder() + wxT("/") + name);
    }
    else if (RecoverFiles(chosen))
        AskUser(_("See the folder 'Recovered Files' for the recovered files."), caption, wxOK | wxICON_INFORMATION,
                parent);
    return true;
}

// Puts the files under the recovery folder, reusing one from an earlier run or creating it below
// the root. Without a root document there is nothing to attach to and it returns false.
bool pmProject::RecoverFiles(const wxArrayString& names)
{
    SetModified(true);
    pmProjectManager* manager = GetProjectManager();
    pmDocument* root = GetRootDocument();
    if (!root)
        return false;
    pmDocument* folder = FindDocument(RecoveredFolderTitle(), false);
    // A root that happens to bear the recovery title does not count as the folder; a separate one
    // is then made beneath it.
    if (!folder || folder == root)
    {
        pmDocumentTemplate* t = manager ? manager->FindTemplateByTypeName(wxT("text-folder-document")) : nullptr;
        folder = t ? t->CreateDocument() : nullptr;
        if (folder)
        {
            folder->SetTitle(RecoveredFolderTitle());
            root->AddChild(folder);
            folder->SetProject(this);
            folder->OnNewDocument();
            // The folder needs its tree item before the files are added, since AddRecoveredFiles
            // shows a document only when its parent has an item.
            if (manager && root->GetTreeItem().IsOk())
                manager->AddTreeItems(folder, root->GetTreeItem());
        }
        else
            folder = root;
    }
    const bool ok = AddRecoveredFiles(folder, names);
    SetModified(true);
    if (manager && manager->GetOpenProjects().GetProjectTree() && folder->GetTreeItem().IsOk())
        manager->GetOpenProjects().GetProjectTree()->Expand(folder->GetTreeItem());
    return ok;
}

bool pmProject::AddRecoveredFiles(pmDocument* folder, const wxArrayString& names)
{
    pmProjectManager* manager = GetProjectManager();
    for (const wxString& name : names)
    {
        const wxString extension = wxFileName(name).GetExt();
        pmDocumentTemplate* t = manager ? manager->FindTemplateByExtension(extension) : nullptr;
        pmDocument* document = t ? t->CreateDocumentForExtension(extension) : nullptr;
        // A file whose extension has no template is skipped and stays in the data folder, while
        // the rest are still added.
        if (!document)
            continue;
        if (document->GetTitle().empty())
            document->SetTitle(_("Untitled"));
        if (document->GetFilename() != name)
            document->SetFilename(name);
        folder->AddChild(document);
        document->SetProject(this);
        document->SetCreated(wxDateTime::Now());
        if (manager && folder->GetTreeItem().IsOk())
            manager->AddTreeItems(document, folder->GetTreeItem());
    }
    return true;
}
