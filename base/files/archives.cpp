/*
 * Unpacks archives by walking their entries in stored order and sending each file through
 * WriteEntry, which works out the target path, makes its folders and copies the bytes. The zip
 * variants share one routine and differ only in the character set used for entry names.
 * CopyStreamToEnd does the copying for extraction, for single zip entries and for compressed
 * files. The first failure or a Cancel ends the work, and what was written before stays on disk.
 */
#include "base/files/archives.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/progdlg.h>
#include <wx/strconv.h>
#include <wx/tarstrm.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>
#include <wx/zstream.h>

#include <memory>

#include "base/files/fileops.h"

namespace
{
// Size of the stack buffer in CopyStreamToEnd; it limits each read, not the size of a file.
const size_t g_copyBlock = 1024;

wxString WritingMessage(const wxString& name)
{
    return wxString::Format(_("Writing %s"), name);
}

// The entry's path below the target folder, in native form; empty when the
// name is absolute or climbs out with "..", so that an archive can never
// write outside the folder it is unpacked into.
wxString SafeRelativePath(const wxString& entryName)
{
    wxString name(entryName);
    // Backslashes count as separators on every platform, so "..\a.txt" is split and refused just
    // like "../a.txt".
    name.Replace("\\", "/");
    if (name.empty() || name[0] == '/' || (name.length() >= 2 && name[1] == ':'))
        return wxString();
    wxString path;
    // This mode drops empty parts, so "img//a.png" and "img/./a.png" both come out as img and
    // a.png joined by the native separator.
    wxStringTokenizer parts(name, "/", wxTOKEN_STRTOK);
    while (parts.HasMoreTokens())
    {
        const wxString part = parts.GetNextToken();
        // Refused wherever it stands, even in "img/../a.png", which would have stayed inside the
        // folder.
        if (part == "..")
            return wxString();
        if (part == ".")
            continue;
        if (!path.empty())
            path += wxFILE_SEP_PATH;
        path += part;
    }
    return path;
}

bool EnsureFolderOf(const wxString& file)
{
    const wxString folder = wxFileName(file).GetPath();
    // A bare file name has no folder to create and counts as success.
    return folder.empty() || MakeDirectories(folder);
}

// Writes the current entry of an archive stream into a file below the folder.
bool WriteEntry(wxInputStream& archive, const wxString& entryName, const wxString& folder)
{
    const wxString relative = SafeRelativePath(entryName);
    // Returning false here makes the callers stop the whole extraction, not just skip this entry.
    if (relative.empty())
    {
        wxLogError(_("The archive entry \"%s\" would be written outside %s; it was not extracted."),
                   entryName, folder);
        return false;
    }
    const wxString target = folder + wxFILE_SEP_PATH + relative;
    if (!EnsureFolderOf(target))
        return false;
    wxFileOutputStream output(target);
    if (!output.IsOk())
        return false;
    if (!CopyStreamToEnd(archive, output))
    {
        wxLogError(_("Could not extract %s."), entryName);
        return false;
    }
    // Closing can fail too, so its result decides whether the entry counts as written.
    return output.Close();
}

bool ExtractZip(const wxString& archive, const wxString& folder, wxProgressDialog* progress,
                wxMBConv& conv)
{
    wxFFileInputStream file(archive, "rb");
    if (!file.IsOk())
        return false;
    wxZipInputStream zip(file, conv);
    if (!zip.IsOk())
        return false;
    int index = 0;
    // GetNextEntry passes ownership of each entry to the caller, and the unique_ptr frees the
    // previous one on reset. The index also advances for skipped folders, which keeps it in step
    // with a range taken from CountZipEntries.
    for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry;
         entry.reset(zip.GetNextEntry()), ++index)
    {
        if (entry->IsDir())
            continue;
        const wxString name = entry->GetName();
        if (progress && !progress->Update(index, WritingMessage(name)))
            return false;
        // The entry's data must be opened before copying. The internal name, with forward slashes,
        // builds the path, while the native name is only shown to the user.
        if (!zip.OpenEntry(*entry) || !WriteEntry(zip, entry->GetInternalName(), folder))
            return false;
    }
    // A damaged archive ends the listing early with an error.
    return zip.GetLastError() == wxSTREAM_EOF || zip.GetLastError() == wxSTREAM_NO_ERROR;
}

int CountZip(const wxString& archive, wxMBConv& conv)
{
    // An unreadable archive is reported as 0 entries, without a message to the user.
    wxLogNull noLog;
    wxFFileInputStream file(archive, "rb");
    if (!file.IsOk())
        return 0;
    wxZipInputStream zip(file, conv);
    return zip.IsOk() ? zip.GetTotalEntries() : 0;
}
}  // namespace

// Copies in blocks: 2500 bytes travel as 1024, 1024 and 452. Both streams stay open, so the caller
// closes the output and checks that result itself.
bool CopyStreamToEnd(wxInputStream& input, wxOutputStream& output)
{
    char block[g_copyBlock];
    for (;;)
    {
        input.Read(block, sizeof block);
        const size_t got = input.LastRead();
        // Bytes are written before the state is examined, because the last block can arrive
        // together with the end-of-file state.
        if (got > 0)
        {
            output.Write(block, got);
            if (output.LastWrite() != got)
                return false;
        }
        const wxStreamError state = input.GetLastError();
        if (state == wxSTREAM_EOF)
            return true;
        if (state != wxSTREAM_NO_ERROR)
            return false;
        // A read that yields nothing and reports no error would otherwise repeat forever.
        if (got == 0)
            return input.Eof();
    }
}

bool ExtractZipArchive(const wxString& archive, const wxString& folder, wxProgressDialog* progress)
{
    return ExtractZip(archive, folder, progress, wxConvLocal);
}

bool ExtractZipArchiveUtf8(const wxString& archive, const wxString& folder,
                           wxProgressDialog* progress)
{
    return ExtractZip(archive, folder, progress, wxConvUTF8);
}

bool ExtractTarArchive(const wxString& archive, const wxString& folder, wxProgressDialog* progress)
{
    wxFFileInputStream file(archive, "rb");
    if (!file.IsOk())
        return false;
    wxTarInputStream tar(file, wxConvLocal);
    if (!tar.IsOk())
        return false;
    int index = 0;
    for (std::unique_ptr<wxTarEntry> entry(tar.GetNextEntry()); entry;
         entry.reset(tar.GetNextEntry()), ++index)
    {
        // Regular files only ('\0' marks them in the oldest tar format);
        // links and devices are never recreated.
        const int type = entry->GetTypeFlag();
        // Skipped entries still advance the index, as the loop's step runs on continue.
        if (type != wxTAR_REGTYPE && type != 0)
            continue;
        if (progress && !progress->Update(index, WritingMessage(entry->GetName())))
            return false;
        if (!tar.OpenEntry(*entry) || !WriteEntry(tar, entry->GetInternalName(), folder))
            return false;
    }
    // GetNextEntry returns null both at the end and on damage, so the stream's last error tells
    // the two apart.
    return tar.GetLastError() == wxSTREAM_EOF || tar.GetLastError() == wxSTREAM_NO_ERROR;
}

bool CopyFilesToFolder(const wxString& baseFolder, const wxArrayString& files,
                       const wxString& targetFolder, wxProgressDialog* progress)
{
    for (size_t i = 0; i < files.size(); ++i)
    {
        wxFileName name(files[i]);
        // Strips the base folder, so the remaining subfolders can be rebuilt under the target by
        // EnsureFolderOf.
        name.MakeRelativeTo(baseFolder);
        const wxString relative = name.GetFullPath();
        const wxString target = targetFolder + wxFILE_SEP_PATH + relative;
        if (progress && !progress->Update(static_cast<int>(i), WritingMessage(relative)))
            return false;
        if (!EnsureFolderOf(target))
            return false;
        // The last argument lets an existing target file be overwritten.
        if (!wxCopyFile(files[i], target, true))
            return false;
    }
    return true;
}

int CountZipEntries(const wxString& archive)
{
    return CountZip(archive, wxConvLocal);
}

int CountZipEntriesUtf8(const wxString& archive)
{
    return CountZip(archive, wxConvUTF8);
}

// Reads forward from the stream's present position, so entries already passed are not found again.
// On a match the stream stands at that entry.
wxZipEntry* FindZipEntry(wxZipInputStream& zip, const wxString& name)
{
    for (wxZipEntry* entry = zip.GetNextEntry(); entry; entry = zip.GetNextEntry())
    {
        if (entry->GetName() == name)
            return entry;
        // Only the matching entry is handed over; the others are freed here.
        delete entry;
    }
    return nullptr;
}

// The entry has to come from the archive that the stream reads, as FindZipEntry provides it.
bool SaveZipEntryToFile(wxZipInputStream& zip, const wxString& file, wxZipEntry& entry)
{
    if (!zip.OpenEntry(entry))
        return false;
    wxFileOutputStream output(file);
    if (!output.IsOk())
        return false;
    return CopyStreamToEnd(zip, output) && output.Close();
}

bool DecompressFile(const wxString& source, const wxString& target)
{
    wxFFileInputStream input(source, "rb");
    if (!input.IsOk())
        return false;
    // The automatic mode recognises a zlib or gzip header by itself.
    wxZlibInputStream unpacked(input, wxZLIB_AUTO);
    // Opened after the source, so a missing source leaves an existing target untouched. Once
    // opened, the old content is gone even if unpacking fails later.
    wxFFileOutputStream output(target, "w+b");
    if (!output.IsOk())
        return false;
    return CopyStreamToEnd(unpacked, output) && output.Close();
}
