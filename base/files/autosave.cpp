/*
 * Decides when an automatic save is due and keeps a list in the configuration of which document
 * has which copy. Each record is one entry holding the document's path, a separator and the copy's
 * path. The methods that add, remove or read records step into the given group, work there and
 * step up one level. The timer only compares times; the saving itself is up to the caller.
 */
#include "base/files/autosave.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
// Only AddRecord uses this pattern. Reading and searching go through all entries of the group, so
// the group should hold nothing but these records.
const wxChar kRecordKeyFormat[] = wxT("AutoSave%d");
const wxChar kRecordSeparator = wxT('|');
}  // namespace

void wxAutoSaveManager::ResetTimer()
{
    m_lastReset = wxGetLocalTime();
}

bool wxAutoSaveManager::IsSaveDue(int intervalMinutes) const
{
    // An interval of zero or less switches saving off. With 5 minutes and a reset at second 1000,
    // the save is due from second 1301, as the comparison is strict.
    return intervalMinutes > 0 && m_lastReset + intervalMinutes * 60L < wxGetLocalTime();
}

wxString wxAutoSaveManager::MakeAutoSaveFilename(const wxString& documentPath)
{
    wxString folder, name, extension;
    wxFileName::SplitPath(documentPath, &folder, &name, &extension);
    // A document named without a folder keeps its copy beside it, in the
    // same (current) folder, never at the file system's root.
    wxString result;
    if (!folder.empty())
        result = folder + wxFILE_SEP_PATH;
    // "/doc/a.html" becomes "/doc/a-autosave.html", keeping the extension so that the copy has the
    // same file type.
    return result + name + wxT("-autosave.") + extension;
}

wxString wxAutoSaveManager::RecordDocument(const wxString& value)
{
    return value.BeforeFirst(kRecordSeparator);
}

wxString wxAutoSaveManager::RecordAutoSaveFile(const wxString& value)
{
    return value.AfterLast(kRecordSeparator);
}

// Searches the configuration's current path, so the caller must have entered the group already.
wxString wxAutoSaveManager::FindRecordKey(wxConfigBase& config, const wxString& documentPath)
{
    wxString key;
    long cookie;
    for (bool more = config.GetFirstEntry(key, cookie); more;
         more = config.GetNextEntry(key, cookie))
    {
        wxString value;
        if (config.Read(key, &value) && RecordDocument(value) == documentPath)
            return key;
    }
    return wxString();
}

bool wxAutoSaveManager::AddRecord(const wxString& group, wxConfigBase& config,
                                  const wxString& documentPath, const wxString& autoSavePath)
{
    config.SetPath(group);
    // Reusing the document's key replaces its old record instead of adding a second one.
    wxString key = FindRecordKey(config, documentPath);
    if (key.empty())
    {
        for (int n = 0;; ++n)
        {
            key = wxString::Format(kRecordKeyFormat, n);
            // Takes the lowest free number: with AutoSave0 and AutoSave2 present, the new key is
            // AutoSave1.
            if (!config.HasGroup(key) && !config.HasEntry(key))
                break;
        }
    }
    wxString copy = autoSavePath.empty() ? MakeAutoSaveFilename(documentPath) : autoSavePath;
    config.Write(key, documentPath + kRecordSeparator + copy);
    // Goes up exactly one level, which restores the starting path when the group is a direct child
    // of it.
    config.SetPath(wxT(".."));
    return true;
}

bool wxAutoSaveManager::RemoveRecord(const wxString& group, wxConfigBase& config,
                                     const wxString& documentPath)
{
    config.SetPath(group);
    wxString key = FindRecordKey(config, documentPath);
    // The false argument keeps the group even when its last entry is deleted, as the current path
    // still points into it.
    if (!key.empty() && (config.HasEntry(key) || config.HasGroup(key)))
        config.DeleteEntry(key, false);
    config.SetPath(wxT(".."));
    return true;
}

bool wxAutoSaveManager::ReadRecords(const wxString& group, wxConfigBase& config,
                                    wxArrayString& documents, wxArrayString& autoSaveFiles)
{
    config.SetPath(group);
    documents.Clear();
    autoSaveFiles.Clear();
    wxString key;
    long cookie;
    for (bool more = config.GetFirstEntry(key, cookie); more;
         more = config.GetNextEntry(key, cookie))
    {
        wxString value;
        config.Read(key, &value);
        // Both lists grow in the same step, so index i in one belongs to index i in the other.
        documents.Add(RecordDocument(value));
        autoSaveFiles.Add(RecordAutoSaveFile(value));
    }
    config.SetPath(wxT(".."));
    // False means that there are no records, not that reading failed.
    return !documents.IsEmpty();
}

bool wxAutoSaveManager::DeleteRecords(const wxString& group, wxConfigBase& config)
{
    // Drops the group with everything in it, without changing the current path first.
    return config.DeleteGroup(group);
}
