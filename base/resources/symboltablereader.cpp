/*
 * Opens a text member of a zip archive through the wxWidgets virtual file system and collects its
 * non-empty lines. The archive handler is registered before the location is opened, because a
 * "#zip:" location cannot be resolved without one.
 */
#include "base/resources/symboltablereader.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/txtstrm.h>

#include <memory>

namespace
{
void RegisterArchiveHandlerOnce()
{
    // The file system class owns the handler once added; the flag keeps later reads from adding
    // another.
    static bool registered = false;
    if (!registered)
    {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        registered = true;
    }
}

wxString ArchivePath(const wxString& appFolder, const wxString& archive)
{
    if (wxFileName(archive).IsAbsolute())
        return archive;
    // A separator brought by either side is enough: "/app/" and "x.bin" give "/app/x.bin".
    if (appFolder.EndsWith("/") || appFolder.EndsWith("\\") || archive.StartsWith("/") ||
        archive.StartsWith("\\"))
        return appFolder + archive;
    return appFolder + wxFILE_SEP_PATH + archive;
}
}  // namespace

bool ReadSymbolTableLines(const wxString& appFolder, const wxString& archive,
                          const wxString& member, wxArrayString& lines)
{
    lines.Clear();
    RegisterArchiveHandlerOnce();
    wxFileSystem fileSystem;
    const wxString location =
        wxFileSystem::FileNameToURL(wxFileName(ArchivePath(appFolder, archive))) + "#zip:" + member;
    std::unique_ptr<wxFSFile> file(fileSystem.OpenFile(location, wxFS_READ));
    if (!file || !file->GetStream())
        return false;
    wxInputStream& stream = *file->GetStream();
    wxTextInputStream text(stream, " \t", wxConvUTF8);
    while (!stream.Eof())
    {
        const wxString line = text.ReadLine();
        if (!line.empty())
            lines.Add(line);
    }
    return true;
}
