// The bookkeeping of automatic saving: when the next automatic save is due,
// the name of a document's auto-save copy, and the records in the
// configuration that pair each document with its copy, so that the copies
// are found again after the program stopped without a proper exit. No
// document is saved here.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

class wxConfigBase;

// The group under which the application keeps its records.
#define wbAUTOSAVE_GROUP wxT("AutoSaveFiles")

class wxAutoSaveManager
{
public:
    // Remembers the current time as the last save.
    void ResetTimer();
    // True when the interval is above 0 and more than that many minutes
    // passed since the last reset (or there was none).
    bool IsSaveDue(int intervalMinutes) const;
    // The time of the last reset in seconds (local time); 0 before any.
    long GetLastResetTime() const { return m_lastReset; }
    void SetLastResetTime(long seconds) { m_lastReset = seconds; }

    // "<folder>/<name>-autosave.<ext>": the copy sits beside the document.
    static wxString MakeAutoSaveFilename(const wxString& documentPath);

    // Adds or updates the document's record (the auto-save path defaults to
    // MakeAutoSaveFilename of the document). True.
    bool AddRecord(const wxString& group, wxConfigBase& config, const wxString& documentPath,
                   const wxString& autoSavePath = wxEmptyString);
    // Deletes the document's record when there is one. True.
    bool RemoveRecord(const wxString& group, wxConfigBase& config, const wxString& documentPath);
    // Both arrays cleared and filled in entry order; true when any record was read.
    bool ReadRecords(const wxString& group, wxConfigBase& config, wxArrayString& documents,
                     wxArrayString& autoSaveFiles);
    // The key of the first entry of the configuration's current group whose
    // document is exactly the path; empty when none.
    wxString FindRecordKey(wxConfigBase& config, const wxString& documentPath);
    // Deletes the whole group.
    bool DeleteRecords(const wxString& group, wxConfigBase& config);

    // The two parts of a record's value: the text before the first "|" and
    // the text after the last (each the whole value when there is none).
    static wxString RecordDocument(const wxString& value);
    static wxString RecordAutoSaveFile(const wxString& value);

private:
    long m_lastReset = 0;
};
