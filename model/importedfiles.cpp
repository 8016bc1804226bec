#include "model/importedfiles.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/animate.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "base/files/fileops.h"
#include "base/files/filereplace.h"
#include "base/graphics/imagehandlers.h"
#include "base/graphics/imagehelpers.h"
#include "model/modelservices.h"

namespace
{
// The path made absolute, "." and ".." taken out as written (no link
// looked at).
wxString ImportedFileLexicalPath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// The path with every link resolved; empty when it leads nowhere.
wxString ImportedFileRealPath(const wxString& path)
{
    char* real = realpath(path.fn_str(), nullptr);
    if (!real)
        return wxString();
    const wxString resolved(real, *wxConvFileName);
    free(real);
    return resolved;
}

bool ImportedFileLiesIn(const wxString& path, const wxString& folder)
{
    if (folder.empty())
        return false;
    const wxString root = folder.EndsWith(wxT("/")) ? folder : folder + wxT("/");
    return path.StartsWith(root);
}

wxString ImportedFileSystemReason(int error)
{
    return wxString::FromUTF8(std::strerror(error));
}

// Whether the text is an XPM picture and nothing else: comments, one
// array's declaration ("static const char *name[] = {") and its strings.
// Generated code includes an XPM file as it stands, so one that a
// stranger's file brings in may hold no other code.
bool IsPlainXpmText(const std::string& text)
{
    size_t at = 0;
    const size_t end = text.size();
    auto skip = [&] {
        for (;;)
        {
            while (at < end && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n' ||
                                text[at] == '\f' || text[at] == '\v'))
                ++at;
            if (at + 1 < end && text[at] == '/' && text[at + 1] == '*')
            {
                const size_t close = text.find("*/", at + 2);
                if (close == std::string::npos)
                    return false;
                at = close + 2;
                continue;
            }
            return true;
        }
    };
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    auto word = [&](std::string& taken) {
        taken.clear();
        if (!skip() || at >= end || std::isdigit(static_cast<unsigned char>(text[at])) || !isWordChar(text[at]))
            return false;
        while (at < end && isWordChar(text[at]))
            taken += text[at++];
        return true;
    };
    auto punct = [&](char c) {
        if (!skip() || at >= end || text[at] != c)
            return false;
        ++at;
        return true;
    };
    // A string of printable characters; a backslash takes the next one.
    auto string = [&] {
        if (!punct('"'))
            return false;
        while (at < end && text[at] != '"')
        {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            if (c < 0x20 || c == 0x7F)
                return false;
            if (c == '\\')
            {
                ++at;
                if (at >= end || static_cast<unsigned char>(text[at]) < 0x20)
                    return false;
            }
            ++at;
        }
        if (at >= end)
            return false;
        ++at;
        return true;
    };
    std::string taken;
    bool sawChar = false;
    for (;;)
    {
        const size_t before = at;
        if (!word(taken))
        {
            at = before;
            break;
        }
        if (taken == "char")
            sawChar = true;
        else if (taken != "static" && taken != "const")
            return false;
    }
    if (!sawChar || !punct('*'))
        return false;
    if (!word(taken))
        return false;
    if (taken == "const" && !word(taken))
        return false;
    if (taken == "const" || taken == "static" || taken == "char" || !punct('[') || !punct(']') || !punct('=') ||
        !punct('{') || !string())
        return false;
    while (punct(','))
    {
        const size_t before = at;
        if (punct('}'))
        {
            at = before;
            break;
        }
        if (!string())
            return false;
    }
    if (!punct('}') || !punct(';') || !skip())
        return false;
    return at == end;
}
}  // namespace

void wbImportedFiles::Begin(const wxString& importedFile, const wxArrayString& folders, bool keepsName)
{
    m_importedFile = importedFile;
    m_folders = folders;
    m_keepsName = keepsName;
    m_done.clear();
}

wxString wbImportedFiles::Key(const wxString& source) const
{
    return ImportedFileLexicalPath(source);
}

bool wbImportedFiles::Refused(const wxString& source) const
{
    const auto found = m_done.find(Key(source));
    return found != m_done.end() && found->second.empty();
}

void wbImportedFiles::Refuse(const wxString& key, const wxString& why, const wxString& namedBy)
{
    m_done[key] = wxString();
    const wxString file = namedBy.empty() ? key : wxString::Format(_("%s (%s)"), key, namedBy);
    const wxString text =
        m_keepsName
            ? _("The import of %s did not bring %s into the project: %s; the design keeps the name as written.")
            : _("The import of %s did not bring %s into the project: %s; the picture is left out.");
    wbGetModelServices().ReportNote(wxString::Format(text, m_importedFile, file, why));
}

wxString wbImportedFiles::Examine(const wxString& source, const wxArrayString& folders, wbImportedFileKind kind,
                                  std::string& bytes)
{
    bytes.clear();
    struct stat info;
    if (lstat(source.fn_str(), &info) != 0)
        return ImportedFileSystemReason(errno);
    // A link is followed only where it stays inside a folder the user gave:
    // a link beside the resource (the file itself, or a folder on the way
    // inside the given folders) may lead anywhere the user can read. The
    // system's own links on the way to a folder named as it stands (a
    // temporary folder reached through one, say) are no stranger's.
    const wxString resolved = ImportedFileRealPath(source);
    if (resolved.empty())
        return S_ISLNK(info.st_mode) ? wxString(_("it is a symbolic link to nothing")) : ImportedFileSystemReason(errno);
    const wxString lexical = ImportedFileLexicalPath(source);
    bool namedInside = false;
    bool staysInside = false;
    for (const wxString& folder : folders)
    {
        namedInside = namedInside || ImportedFileLiesIn(lexical, ImportedFileLexicalPath(folder));
        staysInside = staysInside || ImportedFileLiesIn(resolved, ImportedFileRealPath(folder));
    }
    if ((S_ISLNK(info.st_mode) || namedInside) && !staysInside)
        return wxString::Format(_("it is reached through a symbolic link that leads out of the folders given, to %s"),
                                resolved);
    // Opened without waiting (a pipe would hold the import for good) and
    // looked at through its handle: what is read is what was checked.
    const int fd = open(resolved.fn_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return ImportedFileSystemReason(errno);
    struct FdCloser
    {
        int fd;
        ~FdCloser() { close(fd); }
    } closer{fd};
    if (fstat(fd, &info) != 0)
        return ImportedFileSystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return _("it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return _("it is not a regular file (a device, a pipe or a socket)");
    const wxString tooLarge = wxString::Format(_("it is larger than %lld bytes (32 MiB), the most an import brings in"),
                                               wbIMPORTED_FILE_LIMIT);
    if (info.st_size > wbIMPORTED_FILE_LIMIT)
        return tooLarge;
    // The system's own files may claim no size and give more.
    char buffer[65536];
    for (;;)
    {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            const wxString why = ImportedFileSystemReason(errno);
            bytes.clear();
            return why;
        }
        if (count == 0)
            break;
        if (bytes.size() + size_t(count) > size_t(wbIMPORTED_FILE_LIMIT))
        {
            bytes.clear();
            return tooLarge;
        }
        bytes.append(buffer, size_t(count));
    }
    if (bytes.empty())
        return _("it is empty");

    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    if (kind == wbImportedFileKind::kAnimation)
    {
        wxAnimation animation;
        if (!animation.Load(stream, wxANIMATION_TYPE_ANY) || !animation.IsOk())
        {
            bytes.clear();
            return _("it is not an animation the toolkit can load");
        }
        return wxString();
    }
    // The decoders allocate what a header claims: the claim is read first,
    // from the very file that was opened.
    unsigned long long width = 0, height = 0;
    if (gaReadImageFileSize(wxString::Format(wxT("/proc/self/fd/%d"), fd), width, height) &&
        width * height > gaIMAGE_PIXEL_LIMIT)
    {
        bytes.clear();
        return wxString::Format(_("its header claims %llu x %llu pixels, more than the %llu a picture may have here"),
                                width, height, gaIMAGE_PIXEL_LIMIT);
    }
    EnsureImageHandlers();
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
    {
        bytes.clear();
        return _("it is not a picture the toolkit can read");
    }
    if (wxFileName(source).GetExt().Lower() == wxT("xpm") && !IsPlainXpmText(bytes))
    {
        bytes.clear();
        return _("it is an XPM file that holds more than its picture, and generated code would include it as it "
                 "stands");
    }
    return wxString();
}

bool wbImportedFiles::Check(const wxString& source, wbImportedFileKind kind, const wxString& namedBy)
{
    const wxString key = Key(source);
    const auto found = m_done.find(key);
    if (found != m_done.end())
        return !found->second.empty();
    std::string bytes;
    const wxString why = Examine(source, m_folders, kind, bytes);
    if (!why.empty())
    {
        Refuse(key, why, namedBy);
        return false;
    }
    m_done[key] = key;
    return true;
}

bool wbImportedFiles::Copy(const wxString& source, const wxString& target, wbImportedFileKind kind)
{
    const wxString key = Key(source);
    const auto found = m_done.find(key);
    if (found != m_done.end() && found->second.empty())
        return false;
    std::string bytes;
    const wxString why = Examine(source, m_folders, kind, bytes);
    if (!why.empty())
    {
        Refuse(key, why);
        return false;
    }
    // The copy is a new file of the project's: nothing at its name is
    // written through or replaced.
    const int fd = CreateFileExclusively(target);
    if (fd < 0)
    {
        Refuse(key, wxString::Format(_("%s could not be made (%s)"), target, ImportedFileSystemReason(errno)));
        return false;
    }
    // Made private, it gets the permissions of any new file of the user's.
    const bool written = WriteAllBytes(fd, bytes) && CopyFilePermissionsToHandle(wxEmptyString, fd);
    const int writeError = errno;
    if (close(fd) != 0 || !written)
    {
        unlink(target.fn_str());
        Refuse(key, wxString::Format(_("%s could not be written (%s)"), target,
                                             ImportedFileSystemReason(written ? errno : writeError)));
        return false;
    }
    m_done[key] = target;
    wbGetModelServices().ReportNote(
        wxString::Format(_("The import of %s copied %s into the project as %s."), m_importedFile, key, target));
    return true;
}
