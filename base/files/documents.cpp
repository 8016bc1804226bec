/*
 * Picks folders by asking the library services whether the program runs in portable mode, passes
 * files on to the programs that open them, and moves bytes between streams, buffers and files. The
 * folder functions ask afresh on each call and store nothing, so a change of mode takes effect at
 * the next call. The byte helpers report failure through their results. The paired-list functions
 * work on two plain arrays tied together by index alone, so a change to one needs the same change
 * to the other.
 */
#include "base/files/documents.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/stream.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include <memory>
#include <new>

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "base/files/specialfolders.h"
#include "base/services.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"

wxString GetAppDocumentsFolder()
{
    wbLibraryServices& services = wbGetLibraryServices();
    if (!services.IsPortable())
        return GetMyDocumentsFolder();
    // The external drive goes before the application folder. If both were empty, JoinPath would
    // return the bare relative name "Documents".
    wxString folder = services.GetExternalDrive();
    if (folder.empty())
        folder = services.GetAppDir();
    return JoinPath(folder, wbDOCUMENTS_SUBFOLDER);
}

wxString GetDefaultDocumentsFolder(const wxString& text)
{
    wbLibraryServices& services = wbGetLibraryServices();
    // GetPath cuts off the file name, so "/x/app/settings.ini" gives "/x/app". The text matters
    // only outside portable mode.
    if (services.IsPortable())
        return wxFileName(services.GetSettingsFilePath()).GetPath();
    return GetUserDataFolder(text, wxEmptyString, true);
}

bool ShellOpenDocument(const wxString& pathOrURL)
{
    return ShellOpenFile(pathOrURL);
}

bool LaunchFile(const wxString& path, const wxString& hint)
{
    return LaunchFileByType(path, hint, false);
}

bool LaunchFileByExtension(const wxString& path)
{
    wxString extension;
    wxFileName::SplitPath(path, nullptr, nullptr, &extension);
    bool typeKnown;
    // Two failures are kept apart below: an unknown type is told to the user, while a known type
    // without a command returns false silently.
    wxArrayString argv = GetOpenCommandArguments(extension, path, typeKnown);
    if (!typeKnown)
    {
        AskUser(wxString::Format(wxT("Sorry, could not determine what application to invoke for "
                                     "extension %s\nYou may need to edit your MIME types."),
                                 extension),
                wxT("Application Invocation"), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    if (argv.IsEmpty())
        return false;
    return GetLaunchHandler().Execute(argv) != 0;
}

wxString GetTempFolderFromEnvironment()
{
    wxString folder;
    // A variable can be set and still be empty; such a one counts as unset and the next is tried.
    if (wxGetEnv(wxT("TMP"), &folder) && !folder.empty())
        return folder;
    if (wxGetEnv(wxT("TEMP"), &folder) && !folder.empty())
        return folder;
    return wxT("/tmp");
}

bool CopyFileSystemFileToFile(const wxString& location, const wxString& destination)
{
    // The source is opened first, so that a location that cannot be read
    // leaves an existing destination as it was.
    wxFileSystem fileSystem;
    std::unique_ptr<wxFSFile> source(fileSystem.OpenFile(location, wxFS_READ));
    if (!source || !source->GetStream())
        return false;
    wxFile out;
    {
        // The toolkit's messages are held back only while the file is created; a later write error
        // is still logged.
        wxLogNull noLog;
        if (!out.Create(destination, true, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP |
                                               wxS_IROTH | wxS_IWOTH))
            return false;
    }
    wxInputStream& in = *source->GetStream();
    char buffer[8192];
    bool ok = true;
    while (ok)
    {
        // Each block is written with the length really read: a plain file of 20000 bytes comes as
        // 8192, 8192 and 3616, and a read of 0 ends the loop.
        in.Read(buffer, sizeof(buffer));
        size_t got = in.LastRead();
        if (got == 0)
            break;
        ok = out.Write(buffer, got) == got;
    }
    // Close stands first so that it also runs after a failed write, and its own failure turns the
    // result false.
    return out.Close() && ok;
}

unsigned char* ReadNewBuffer(wxInputStream& stream, size_t count)
{
    // A count of 0 still gets one byte, so a null result means only that the allocation failed.
    unsigned char* buffer = new (std::nothrow) unsigned char[count ? count : 1];
    if (buffer && count)
        stream.Read(buffer, count);
    return buffer;
}

bool WriteToStream(wxOutputStream& stream, const void* bytes, size_t count)
{
    stream.Write(bytes, count);
    return stream.IsOk();
}

bool WriteBufferToFile(const wxString& path, const void* bytes, size_t count)
{
    wxLogNull noLog;
    wxFileOutputStream out(path);
    if (!out.IsOk())
        return false;
    out.Write(bytes, count);
    bool ok = out.IsOk();
    return out.Close() && ok;
}

void* PairedListLookup(const wbPointerList& keys, const wbPointerList& values, const void* key)
{
    // The first match wins when a key occurs twice, and the shorter list sets the end. A stored
    // null value looks the same as a missing key.
    for (size_t i = 0; i < keys.GetCount() && i < values.GetCount(); ++i)
        if (keys[i] == key)
            return values[i];
    return nullptr;
}

void* PairedListReverseLookup(const wbPointerList& keys, const wbPointerList& values,
                              const void* value)
{
    for (size_t i = 0; i < values.GetCount() && i < keys.GetCount(); ++i)
        if (values[i] == value)
            return keys[i];
    return nullptr;
}

void PairedListAppend(wbPointerList& keys, wbPointerList& values, void* key, void* value)
{
    keys.Add(key);
    values.Add(value);
}

// Appends after what the destination already holds. The lists must be two different ones, because
// the count is read again on each pass.
void CopyListItems(const wbPointerList& source, wbPointerList& destination)
{
    for (size_t i = 0; i < source.GetCount(); ++i)
        destination.Add(source[i]);
}
