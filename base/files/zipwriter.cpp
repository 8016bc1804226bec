#include "base/files/zipwriter.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

#include "base/files/archives.h"
#include "base/files/filereplace.h"

namespace
{
const int g_zipCopyBlock = 1024;

// Adds one file's bytes as the current entry; false on any read or write
// error, so that a half-written entry is reported.
bool AddFileBytes(wxZipOutputStream& zip, const wxString& file)
{
    wxFFileInputStream input(file, "rb");
    if (!input.IsOk())
        return false;
    return CopyStreamToEnd(input, zip) && zip.IsOk();
}
}  // namespace

bool WriteZipArchive(const wxString& archive, const wxArrayString& files,
                     const wxArrayString& entryNames)
{
    wbTemporaryBeside temporary(archive);
    if (!temporary.IsOk())
    {
        wxLogError(_("Could not create %s."), archive);
        return false;
    }

    bool result = true;
    bool written = false;
    {
        wxFFileOutputStream file(temporary.GetFile());
        if (file.IsOk())
        {
            wxZipOutputStream zip(file, -1, wxConvUTF8);
            for (size_t i = 0; i < files.size(); ++i)
            {
                const wxString& path = files[i];
                if (!wxFileExists(path))
                    continue;
                const wxString name =
                    i < entryNames.size() ? entryNames[i] : wxFileName(path).GetFullName();
                wxZipEntry* entry = new wxZipEntry(name, wxDateTime::Now());
#ifdef __UNIX__
                // Names are stored as UTF-8; readers take those of archives
                // made on DOS for the old DOS character set.
                entry->SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
                entry->SetMode(0644);
#endif
                if (!zip.PutNextEntry(entry) || !AddFileBytes(zip, path))
                {
                    result = false;
                    wxLogError(_("Could not add %s to archive."), path);
                }
            }
            written = zip.Close() && file.IsOk();
        }
    }
    // One rename replaces the old archive: it is never gone before the new
    // one is in its place.
    if (!written || !temporary.PutInPlace())
    {
        wxLogError(_("Could not create %s."), archive);
        return false;
    }
    return result;
}

bool ReadZipEntryToString(wxZipInputStream& zip, wxString* text, wxZipEntry& entry)
{
    wxString scratch;
    wxStringOutputStream output(text ? text : &scratch, wxConvUTF8);
    if (zip.OpenEntry(entry))
        CopyStreamToEnd(zip, output);
    return true;
}

bool LoadImageFromFileSystem(const wxString& location, wxImage& image, wxBitmapType type)
{
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location, wxFS_READ));
    if (!file || !file->GetStream())
        return false;
    return image.LoadFile(*file->GetStream(), type, -1);
}

bool CopyStreamBytesLarge(wxInputStream& input, wxOutputStream& output, wxInt64 count)
{
    char block[g_zipCopyBlock];
    while (count > 0)
    {
        const size_t size = static_cast<size_t>(count < g_zipCopyBlock ? count : g_zipCopyBlock);
        input.Read(block, size);
        // Only what was read goes out: a short input never sends stale bytes.
        const size_t got = input.LastRead();
        if (got == 0)
            break;
        output.Write(block, got);
        count -= static_cast<wxInt64>(size);
    }
    return true;
}

bool SaveStreamToFileLarge(wxInputStream& input, const wxString& file, wxInt64 count)
{
    wxFileOutputStream output(file);
    if (!output.IsOk())
        return false;
    return CopyStreamBytesLarge(input, output, count);
}
