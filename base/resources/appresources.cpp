/*
 * Loads bitmaps, icons, images and text by name from a zip archive, with loose files in the
 * application folder as a second source. Init sets the folder, the archive name and the file
 * system that the loaders share, so it has to come before them. A loader turns the name into a
 * location inside the archive, opens it through OpenForReading and decodes the stream;
 * ExtractToFile and LoadLines stop there, while the others go on to FindFallbackFile when the
 * archive gives nothing usable. With memoryCopy set, the result is also stored in the memory file
 * system under its resource name.
 */
#include "base/resources/appresources.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/fs_mem.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>

#include <memory>

#include "base/files/fileops.h"
#include "base/graphics/displayscale.h"

wxIMPLEMENT_CLASS(wxAppResources, wxObject);

namespace
{
// The archive handler is registered with the toolkit once per process and
// stays for its life, shared by every instance.
bool g_archiveHandlerAdded = false;

// Reads a stream to its end; the archive's streams do not always know their
// length in advance.
wxMemoryBuffer ReadWholeStream(wxInputStream& stream)
{
    wxMemoryBuffer buffer;
    char chunk[8192];
    while (true)
    {
        // A read may deliver less than a full chunk, so the count decides how much is appended.
        // Zero stands for the end and for an error alike; after an error the caller gets the bytes
        // read up to then.
        stream.Read(chunk, sizeof(chunk));
        size_t got = stream.LastRead();
        if (got == 0)
            break;
        buffer.AppendData(chunk, got);
    }
    return buffer;
}

// Stores a copy in the memory file system under the name. The memory file
// system refuses a second file of one name; the newest copy is the one
// callers expect to find, so an older one goes first.
template <typename... Contents>
void StoreMemoryFile(const wxString& name, const Contents&... contents)
{
    {
        // Removing a name that is not stored logs an error, which is the normal case for a first
        // copy. The inner block ends the silence before AddFile, whose own errors are still
        // logged.
        wxLogNull noLog;
        wxMemoryFSHandler::RemoveFile(name);
    }
    wxMemoryFSHandler::AddFile(name, contents...);
}

// Opens a location of the file system; null when there is no file system,
// or nothing to read there.
std::unique_ptr<wxFSFile> OpenForReading(wxFileSystem* fileSystem, const wxString& location)
{
    if (!fileSystem)
        return nullptr;
    // The returned file owns its stream, so callers must keep it alive for as long as they read.
    std::unique_ptr<wxFSFile> file(fileSystem->OpenFile(location, wxFS_READ));
    if (!file || !file->GetStream())
        return nullptr;
    return file;
}
}  // namespace

wxString PathToFileURL(const wxString& path)
{
    return wxFileSystem::FileNameToURL(wxFileName(path));
}

wxAppResources::wxAppResources() = default;

wxAppResources::~wxAppResources()
{
    delete m_fileSystem;
}

// May be called again to switch to another folder or archive. The archive itself is not opened
// here, so the result says nothing about whether it exists; that shows when a resource is loaded.
bool wxAppResources::Init(const wxString& appFolder, const wxString& archiveName)
{
    m_appFolder = appFolder;
    m_archiveName = archiveName;
    delete m_fileSystem;
    m_fileSystem = new wxFileSystem;
    if (!g_archiveHandlerAdded)
    {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        g_archiveHandlerAdded = true;
    }
    return true;
}

wxString wxAppResources::GetFolderFilePath(const wxString& name) const
{
    wxString path = m_appFolder;
    // The emptiness tests come first because an empty string has no last or first character to
    // look at.
    bool folderEnds = !path.empty() && IsPathSeparator(path.Last());
    bool nameBegins = !name.empty() && IsPathSeparator(name[0]);
    if (!folderEnds && !nameBegins)
        path += wxFILE_SEP_PATH;
    return path + name;
}

wxString wxAppResources::GetArchivePath() const
{
    // An absolute archive name stands by itself; a relative one is taken from the application
    // folder, not from the current directory.
    if (wxFileName(m_archiveName).IsAbsolute())
        return m_archiveName;
    return GetFolderFilePath(m_archiveName);
}

wxString wxAppResources::GetArchiveURL() const
{
    return PathToFileURL(GetArchivePath());
}

wxString wxAppResources::GetResourceLocation(const wxString& name) const
{
    // The file system takes what precedes "#zip:" as the archive and what follows as the entry, so
    // "img/a.png" names the entry a.png in the folder img.
    return GetArchiveURL() + wxT("#zip:") + name;
}

wxString wxAppResources::FindFallbackFile(const wxString& name) const
{
    wxString path = GetFolderFilePath(name);
    return wxFileExists(path) ? path : wxString();
}

// True means that the entry was opened, not that it was decoded: data that cannot be decoded gives
// true and an empty bitmap. Callers therefore have to test the bitmap itself.
bool wxAppResources::LoadBitmapFromArchive(wxBitmap& bitmap, const wxString& name,
                                           wxBitmapType type, double minScale, bool scale)
{
    std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name));
    if (!file)
        return false;
    wxImage image;
    if (image.LoadFile(*file->GetStream(), type, -1) && image.IsOk())
    {
        // The threshold is exclusive: with a minScale of 1.5, a display scale of 1.5 leaves the
        // picture at its own size and 1.75 enlarges it.
        if (scale && GetBitmapDisplayScale() > minScale)
            image.Rescale(ScaleByDisplay(image.GetWidth()), ScaleByDisplay(image.GetHeight()),
                          wxIMAGE_QUALITY_HIGH);
        bitmap = wxBitmap(image);
    }
    else
        bitmap = wxBitmap();
    return true;
}

bool wxAppResources::LoadBitmapFromFolder(wxBitmap& bitmap, const wxString& name,
                                          wxBitmapType type) const
{
    wxString path = FindFallbackFile(name);
    if (path.empty())
        return false;
    return bitmap.LoadFile(path, type) && bitmap.IsOk();
}

// The return value of the archive step is ignored on purpose of the test below: a valid bitmap
// ends the search, an empty one leads to the folder. The scaling arguments affect the archive's
// picture alone.
void wxAppResources::LoadBitmapFromArchiveOrFolder(wxBitmap& bitmap, const wxString& name,
                                                   wxBitmapType type, double minScale, bool scale)
{
    LoadBitmapFromArchive(bitmap, name, type, minScale, scale);
    if (!bitmap.IsOk())
    {
        wxLogError(_("Failed to load bitmap from resources: %s"), GetResourceLocation(name));
        LoadBitmapFromFolder(bitmap, name, type);
    }
}

bool wxAppResources::LoadBitmap(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                                bool memoryCopy)
{
    LoadBitmapFromArchiveOrFolder(bitmap, name, type, 0.0, false);
    if (bitmap.IsOk() && memoryCopy)
        StoreMemoryFile(name, bitmap, type);
    return bitmap.IsOk();
}

bool wxAppResources::LoadScaledBitmap(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                                      double minScale, bool memoryCopy)
{
    // A bitmap that is already valid is kept and not loaded again, though its memory copy is still
    // renewed below.
    if (!bitmap.IsOk())
        LoadBitmapFromArchiveOrFolder(bitmap, name, type, minScale, true);
    if (bitmap.IsOk() && memoryCopy)
        StoreMemoryFile(name, bitmap, type);
    return bitmap.IsOk();
}

bool wxAppResources::LoadIcon(wxIcon& icon, const wxString& name, wxBitmapType type,
                              bool memoryCopy)
{
    if (std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name)))
    {
        wxImage image;
        // The index -1 leaves the choice among several pictures in one file to the image handler.
        if (image.LoadFile(*file->GetStream(), type, -1) && image.IsOk())
            icon.CopyFromBitmap(wxBitmap(image));
    }
    if (!icon.IsOk())
    {
        wxString path = FindFallbackFile(name);
        if (!path.empty())
            icon.LoadFile(path, type, -1, -1);
    }
    if (icon.IsOk() && memoryCopy)
    {
        // The memory file system takes bitmaps and images but no icons, so the icon is converted
        // first.
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icon);
        StoreMemoryFile(name, bitmap, type);
    }
    return icon.IsOk();
}

bool wxAppResources::LoadImage(wxImage& image, const wxString& name, wxBitmapType type,
                               bool memoryCopy)
{
    if (std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name)))
        image.LoadFile(*file->GetStream(), type, -1);
    if (!image.IsOk())
    {
        wxString path = FindFallbackFile(name);
        if (!path.empty())
            image.LoadFile(path, type, -1);
    }
    if (image.IsOk() && memoryCopy)
        StoreMemoryFile(name, image, type);
    return image.IsOk();
}

// The result tells whether a source was found, not whether it held text: an empty entry in the
// archive counts as read and does not lead to the folder.
bool wxAppResources::LoadText(wxString& text, const wxString& name, bool memoryCopy)
{
    bool read = false;
    if (std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name)))
    {
        wxMemoryBuffer bytes = ReadWholeStream(*file->GetStream());
        const char* data = static_cast<const char*>(bytes.GetData());
        // FromUTF8 gives an empty string for bytes that are not valid UTF-8. An empty result from
        // a non-empty buffer is thus the sign to decode again, and Latin-1 has a character for
        // every byte.
        text = wxString::FromUTF8(data, bytes.GetDataLen());
        // Older pages were written in Latin-1; their bytes are not UTF-8.
        if (text.empty() && bytes.GetDataLen() > 0)
            text = wxString(data, wxConvISO8859_1, bytes.GetDataLen());
        read = true;
    }
    if (!read)
    {
        wxString path = FindFallbackFile(name);
        if (!path.empty())
        {
            wxFileInputStream in(path);
            wxMemoryBuffer bytes;
            if (in.IsOk())
                bytes = ReadWholeStream(in);
            text = wxString::FromUTF8(static_cast<const char*>(bytes.GetData()),
                                      bytes.GetDataLen());
            read = true;
        }
    }
    if (read && memoryCopy)
        StoreMemoryFile(name, text);
    return read;
}

bool wxAppResources::ExtractToFile(const wxString& name, const wxString& destination)
{
    std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name));
    if (!file)
        return false;
    // The entry is read before the destination is opened, so a name missing from the archive
    // leaves an existing file there untouched.
    wxMemoryBuffer bytes = ReadWholeStream(*file->GetStream());
    wxFileOutputStream out(destination);
    if (!out.IsOk())
        return false;
    if (bytes.GetDataLen() > 0)
        out.Write(bytes.GetData(), bytes.GetDataLen());
    // A short write (a full disk) must not pass for an extracted file.
    bool written = out.IsOk();
    // Close stands first so that it runs even after a failed write; the file counts as extracted
    // only if both succeeded.
    return out.Close() && written;
}

bool wxAppResources::ReservedOperation(const wxString& WXUNUSED(first),
                                       const wxString& WXUNUSED(second))
{
    return false;
}

// The list is emptied even when the entry cannot be opened. Blank lines are dropped, so an index
// in the list need not match the line's place in the entry.
bool wxAppResources::LoadLines(const wxString& name, wxArrayString& lines)
{
    lines.Clear();
    std::unique_ptr<wxFSFile> file = OpenForReading(m_fileSystem, GetResourceLocation(name));
    if (!file)
        return false;
    wxInputStream& stream = *file->GetStream();
    // The separators matter to word and number reading; ReadLine keeps spaces and tabs within the
    // line.
    wxTextInputStream text(stream, wxT(" \t"), wxConvUTF8);
    // Ends at the end of the member, and also on a read error, which would
    // otherwise never reach the end.
    while (true)
    {
        wxString line = text.ReadLine();
        if (!line.empty())
            lines.Add(line);
        // Tested after the line is added, because a last line without a line break arrives
        // together with the end of the stream.
        if (!stream.IsOk())
            break;
    }
    return true;
}
