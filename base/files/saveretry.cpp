#include "base/files/saveretry.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <cstdio>
#include <memory>

#include "base/files/fileops.h"
#include "base/files/filereplace.h"
#include "base/ui/messages.h"

const char* const wbSaveRetryQuestion = "Sorry, could not write to %s.\nTry again?";
const char* const wbSaveRetryCaption = "File Saving Problem";
const char* const wbCommitTempFileCaption = "File Saving";

namespace
{
wxWindow* QuestionParent(wxWindow* parent)
{
    if (parent)
        return parent;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void LogCopyFailure(const wxString& source, const wxString& target, int error)
{
    wxLogError(wxT("%s"), wxString::Format(_("Failed to copy the file '%s' to '%s'"), source, target) +
                              wxT(" (") + wxSysErrorMsgStr(error) + wxT(")"));
}

// The common loop of the opening functions: open() makes a new object and
// answers whether it opened.
template <typename T, typename Open>
bool OpenWithRetry(T** out, const wxString& path, wxWindow* parent, const wxString& question,
                   const wxString& caption, Open open)
{
    for (;;)
    {
        std::unique_ptr<T> object = open();
        if (object)
        {
            *out = object.release();
            return true;
        }
        *out = nullptr;
        if (!AskSaveRetry(path, parent, question, caption))
            return false;
    }
}

bool DoCommitTempFile(const wxString& tempFile, const wxString& target, const wxString& backup,
                      bool keepBackup, wxWindow* parent, bool quietBackup)
{
    // The backup is a copy, so the target keeps its name until the temporary
    // file takes it over: a failure below never leaves the user without it.
    // The older backup is replaced in one step once the copy is complete.
    if (keepBackup && !backup.empty() && wxFileExists(target))
    {
        if (!CopyFileByRename(target, backup) && !quietBackup)
            LogCopyFailure(target, backup, errno);
    }
    else if (!backup.empty() && wxFileExists(backup))
    {
        wxRemoveFile(backup);
    }

    // The new file takes the old one's permissions (a fresh temporary file is
    // private to its owner).
    CopyFilePermissions(target, tempFile);
    if (rename(tempFile.fn_str(), target.fn_str()) == 0)
        return true;

    // A temporary file on another file system: its copy beside the target
    // is renamed in place, never written over the target.
    while (!CopyFileByRename(tempFile, target))
    {
        LogCopyFailure(tempFile, target, errno);
        if (!AskSaveRetry(target, parent, wxEmptyString, wxGetTranslation(wbCommitTempFileCaption)))
            return false;
    }
    wxRemoveFile(tempFile);
    return true;
}
}  // namespace

bool AskSaveRetry(const wxString& path, wxWindow* parent, const wxString& question,
                  const wxString& caption)
{
    wxString format = question.empty() ? wxGetTranslation(wbSaveRetryQuestion) : question;
    wxString title = caption.empty() ? wxGetTranslation(wbSaveRetryCaption) : caption;
    wxString message;
    message.Printf(format, path);
    // Only Yes tries again: No, and a question closed with Escape or its
    // window's close box (Cancel), give up, so a user who backs out of the
    // question is never caught in it.
    return AskUser(message, title, wxYES_NO | wxICON_QUESTION, QuestionParent(parent)) == wxYES;
}

bool OpenOutputStreamWithRetry(wxOutputStream** stream, const wxString& path, wxWindow* parent,
                               const wxString& question, const wxString& caption)
{
    wxLogNull noLog;
    return OpenWithRetry<wxOutputStream>(stream, path, parent, question, caption, [&path]() {
        std::unique_ptr<wxOutputStream> s(new wxFileOutputStream(path));
        if (!s->IsOk())
            s.reset();
        return s;
    });
}

bool OpenOutputStreamWithRetry(const wxString& path, wxOutputStream** stream, wxWindow* parent,
                               const wxString& question, const wxString& caption)
{
    return OpenOutputStreamWithRetry(stream, path, parent, question, caption);
}

bool OpenFFileWithRetry(wxFFile** file, const wxString& path, wxWindow* parent,
                        const wxString& question, const wxString& caption)
{
    return OpenWithRetry<wxFFile>(file, path, parent, question, caption, [&path]() {
        std::unique_ptr<wxFFile> f(new wxFFile(path, wxT("w")));
        if (!f->IsOpened())
            f.reset();
        return f;
    });
}

bool OpenFileWithRetry(wxFile** file, const wxString& path, wxWindow* parent,
                       const wxString& question, const wxString& caption)
{
    return OpenWithRetry<wxFile>(file, path, parent, question, caption, [&path]() {
        std::unique_ptr<wxFile> f(new wxFile(path, wxFile::write));
        if (!f->IsOpened())
            f.reset();
        return f;
    });
}

bool CommitTempFile(const wxString& tempFile, const wxString& target, const wxString& backup,
                    bool keepBackup, wxWindow* parent)
{
    return DoCommitTempFile(tempFile, target, backup, keepBackup, parent, false);
}

bool CommitTempFileQuietBackup(const wxString& tempFile, const wxString& target,
                               const wxString& backup, bool keepBackup, wxWindow* parent)
{
    return DoCommitTempFile(tempFile, target, backup, keepBackup, parent, true);
}
