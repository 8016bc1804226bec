// Saving and copying with retry: when a file cannot be written (locked by
// another program, a full or read-only medium, a missing folder) the user is
// asked whether to try again instead of the save simply failing.
//
// The questions go through AskUser (base/ui/messages.h). The question text is
// a format holding one "%s" for the path; empty texts take the defaults, a
// null parent the application's top window.
#pragma once

#include <wx/string.h>

class wxOutputStream;
class wxFFile;
class wxFile;
class wxWindow;

// The default question and captions (translated before use).
extern const char* const wbSaveRetryQuestion;        // "Sorry, could not write to %s.\nTry again?"
extern const char* const wbSaveRetryCaption;         // "File Saving Problem"
extern const char* const wbCommitTempFileCaption;    // "File Saving"

// Asks, with Yes and No, whether to try writing the path again. True only
// for Yes: No and Cancel (the question closed) give up.
bool AskSaveRetry(const wxString& path, wxWindow* parent = nullptr,
                  const wxString& question = wxEmptyString,
                  const wxString& caption = wxEmptyString);

// Opens a wxFileOutputStream on the path, asking again until it opens or the
// user answers No or Cancel. On true *stream holds the open stream (the
// caller deletes it); on false it is null. Failed opens are not logged.
bool OpenOutputStreamWithRetry(wxOutputStream** stream, const wxString& path,
                               wxWindow* parent = nullptr,
                               const wxString& question = wxEmptyString,
                               const wxString& caption = wxEmptyString);
// The same, path first.
bool OpenOutputStreamWithRetry(const wxString& path, wxOutputStream** stream,
                               wxWindow* parent = nullptr,
                               const wxString& question = wxEmptyString,
                               const wxString& caption = wxEmptyString);

// The same with a wxFFile opened in mode "w"; each failed attempt also logs
// the file class's own error.
bool OpenFFileWithRetry(wxFFile** file, const wxString& path, wxWindow* parent = nullptr,
                        const wxString& question = wxEmptyString,
                        const wxString& caption = wxEmptyString);

// The same with a wxFile opened for writing (created or truncated).
bool OpenFileWithRetry(wxFile** file, const wxString& path, wxWindow* parent = nullptr,
                       const wxString& question = wxEmptyString,
                       const wxString& caption = wxEmptyString);

// Puts a finished temporary file in place of the target. With keepBackup the
// old target is kept under the backup name. The target is never removed
// before the new content has taken its place; when it cannot be, the user is
// asked whether to try again, and on No or Cancel the temporary file stays
// and false comes back.
bool CommitTempFile(const wxString& tempFile, const wxString& target,
                    const wxString& backup, bool keepBackup, wxWindow* parent = nullptr);

// As CommitTempFile, but a failure to make the backup is not logged.
bool CommitTempFileQuietBackup(const wxString& tempFile, const wxString& target,
                               const wxString& backup, bool keepBackup,
                               wxWindow* parent = nullptr);
