#include "model/importedfiles.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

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
#include "base/graphics/pictureclaims.h"
#include "base/text/identifiers.h"
#include "framework/images/xpmwriter.h"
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

// The array a picture brought in as an XPM file declares: the copy's name
// as a C++ name.
wxString ImportedXpmArrayName(const wxString& target)
{
    wxString name = wxFileName(target).GetName() + wxT("_xpm");
    for (wxString::iterator it = name.begin(); it != name.end(); ++it)
    {
        const wxUniChar c = *it;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            *it = '_';
    }
    if (name[0] >= '0' && name[0] <= '9')
        name = wxT("image_") + name;
    return name;
}

// Whether the text is an XPM picture and nothing else: comments, one
// array's declaration ("static const char *name[] = {") and its strings,
// whose texts go into strings when given. A stranger's XPM file may hold
// no other code, and it is decoded from those strings, as a program that
// includes it holds them.
bool IsPlainXpmText(const std::string& text, std::vector<std::string>* strings = nullptr)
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
        const size_t first = at;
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
        if (strings)
            strings->push_back(text.substr(first, at - first));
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
                                  std::string* bytes, wxImage* picture, wbImportedFileOrigin origin)
{
    const bool stranger = origin == wbImportedFileOrigin::kNamedByStranger;
    if (bytes)
        bytes->clear();
    // The file is taken only from beneath a folder the user gave, named as
    // the imported file names it; the folder itself is opened as the user
    // named it (the system's own links on the way to it, a temporary
    // folder reached through one say, are no stranger's), and from there
    // no link is followed at all: a link, or a folder exchanged for one
    // meanwhile, may lead anywhere the user can read.
    const wxString lexical = ImportedFileLexicalPath(source);
    const wxString outside =
        wxString::Format(_("it lies outside the folders it may be taken from (%s)"), wxJoin(folders, wxT(';'), 0));
    wxString root;
    for (const wxString& given : folders)
    {
        wxString named = ImportedFileLexicalPath(given);
        while (named.length() > 1 && named.EndsWith(wxT("/")))
            named.RemoveLast();
        if (ImportedFileLiesIn(lexical, named) && named.length() > root.length())
            root = named;
    }
    if (root.empty())
        return outside;
    const int folder = open(root.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return ImportedFileSystemReason(errno);
    const wxString relative = lexical.Mid(root.EndsWith(wxT("/")) ? root.length() : root.length() + 1);
    // Opened without waiting (a pipe would hold the import for good) and
    // looked at through its handle: what is read is what was checked.
    const int fd = OpenFileBeneath(folder, relative, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    const int openError = errno;
    close(folder);
    if (fd < 0)
    {
        if (openError == ELOOP)
            return _("it is reached through a symbolic link, which an import does not follow");
        if (openError == EXDEV)
            return outside;
        return ImportedFileSystemReason(openError);
    }
    struct FdCloser
    {
        int fd;
        ~FdCloser() { close(fd); }
    } closer{fd};
    struct stat info;
    if (fstat(fd, &info) != 0)
        return ImportedFileSystemReason(errno);
    if (S_ISDIR(info.st_mode))
        return _("it is a folder, not a file");
    if (!S_ISREG(info.st_mode))
        return _("it is not a regular file (a device, a pipe or a socket)");
    const bool animation = kind == wbImportedFileKind::kAnimation;
    const gaDecoding decoding = animation ? gaDecoding::kAnimation : gaDecoding::kPicture;
    const wxString notOfItsKind =
        animation ? _("it is not an animation the toolkit can load") : _("it is not a picture the toolkit can read");
    // The decoders allocate what a header claims, for every frame: the
    // claim is read first, from the very file that was opened. An
    // animation is a GIF or ANI file, the kinds the toolkit's animations
    // are; what else the window system's loaders might take is not given
    // to them.
    gaPictureClaim claim;
    if ((!gaReadPictureClaimOfFile(fd, claim) && stranger) ||
        (animation && claim.type != wxBITMAP_TYPE_GIF && claim.type != wxBITMAP_TYPE_ANI))
        return notOfItsKind;
    const wxString excess = gaPictureClaimExcess(claim, decoding);
    if (!excess.empty())
        return excess;
    if (!bytes)
        return wxString();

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
            bytes->clear();
            return why;
        }
        if (count == 0)
            break;
        if (bytes->size() + size_t(count) > size_t(wbIMPORTED_FILE_LIMIT))
        {
            bytes->clear();
            return tooLarge;
        }
        bytes->append(buffer, size_t(count));
    }
    if (bytes->empty())
        return _("it is empty");
    // What was read is held to the claim again: the file may have changed
    // between the two.
    gaPictureClaim read;
    gaReadPictureClaimOfBytes(bytes->data(), bytes->size(), read);
    if (read.type != claim.type || !gaPictureClaimExcess(read, decoding).empty())
    {
        bytes->clear();
        return notOfItsKind;
    }
    // The user's own file is decoded only where its copy needs its picture.
    if (!stranger && !picture)
        return wxString();

    wxLogNull quiet;
    wxMemoryInputStream stream(bytes->data(), bytes->size());
    if (animation)
    {
        wxAnimation loaded;
        if (!loaded.Load(stream, claim.type == wxBITMAP_TYPE_GIF ? wxANIMATION_TYPE_GIF : wxANIMATION_TYPE_ANI) ||
            !loaded.IsOk())
        {
            bytes->clear();
            return notOfItsKind;
        }
        return wxString();
    }
    EnsureImageHandlers();
    wxImage image;
    if (claim.type == wxBITMAP_TYPE_XPM || wxFileName(source).GetExt().Lower() == wxT("xpm"))
    {
        // An XPM picture is decoded from its strings as a program that
        // includes it holds them, as many as its values line says it has:
        // the toolkit's reader of XPM files copies its text over itself.
        std::vector<std::string> strings;
        if (!IsPlainXpmText(*bytes, &strings))
        {
            bytes->clear();
            return _("it is an XPM file that holds more than its picture, and generated code would include it as it "
                     "stands");
        }
        unsigned long width = 0, height = 0, colours = 0, characters = 0;
        bool whole = !strings.empty() &&
                     std::sscanf(strings[0].c_str(), "%lu %lu %lu %lu", &width, &height, &colours, &characters) == 4 &&
                     characters >= 1 && characters <= 16 && colours < strings.size() &&
                     height <= strings.size() - 1 - colours;
        // Every colour and every row as long as the values line says.
        for (unsigned long i = 1; whole && i <= colours + height; ++i)
            whole = strings[i].size() >= (i <= colours ? characters : width * characters);
        if (!whole)
        {
            bytes->clear();
            return notOfItsKind;
        }
        std::vector<const char*> lines;
        for (const std::string& line : strings)
            lines.push_back(line.c_str());
        image = wxImage(lines.data());
    }
    else
        image.LoadFile(stream, wxBITMAP_TYPE_ANY);
    if (!image.IsOk())
    {
        bytes->clear();
        return notOfItsKind;
    }
    if (picture)
        *picture = image;
    return wxString();
}

wxString wbImportedFiles::MakeCopy(const wxString& target, wbImportedFileKind kind, const std::string& bytes,
                                   const wxImage& picture, const wxString& source)
{
    std::string written = bytes;
    if (kind == wbImportedFileKind::kPicture && GetBitmapTypeFromExtension(target) == wxBITMAP_TYPE_XPM)
    {
        // Generated code includes an XPM file as C++: what a stranger's
        // file holds may read otherwise to a compiler (trigraphs under an
        // older language standard end a string early) than to any check,
        // so none of its text comes in, only its picture as the program
        // writes it.
        wxString text;
        if (!picture.IsOk() || !wxXPMWriter().WriteConvertedText(picture, ImportedXpmArrayName(target), source, text))
            return _("it could not be written anew as an XPM picture");
        const wxScopedCharBuffer utf8 = text.utf8_str();
        written.assign(utf8.data(), utf8.length());
    }
    // The copy is a new file of the project's: nothing at its name is
    // written through or replaced.
    const int fd = CreateFileExclusively(target);
    if (fd < 0)
        return wxString::Format(_("%s could not be made (%s)"), target, ImportedFileSystemReason(errno));
    // Made private, it gets the permissions of any new file of the user's.
    const bool done = WriteAllBytes(fd, written) && CopyFilePermissionsToHandle(wxEmptyString, fd);
    const int writeError = errno;
    if (close(fd) != 0 || !done)
    {
        const int error = done ? errno : writeError;
        unlink(target.fn_str());
        return wxString::Format(_("%s could not be written (%s)"), target, ImportedFileSystemReason(error));
    }
    return wxString();
}

wxString wbImportedFiles::CopyChecked(const wxString& source, const wxArrayString& folders, const wxString& target,
                                      wbImportedFileKind kind, wbImportedFileOrigin origin)
{
    std::string bytes;
    wxImage picture;
    const bool xpm = kind == wbImportedFileKind::kPicture && GetBitmapTypeFromExtension(target) == wxBITMAP_TYPE_XPM;
    const wxString why = Examine(source, folders, kind, &bytes,
                                 xpm || origin == wbImportedFileOrigin::kNamedByStranger ? &picture : nullptr, origin);
    return why.empty() ? MakeCopy(target, kind, bytes, picture, source) : why;
}

bool wbImportedFiles::Check(const wxString& source, wbImportedFileKind kind, const wxString& namedBy)
{
    const wxString key = Key(source);
    const auto found = m_done.find(key);
    if (found != m_done.end())
        return !found->second.empty();
    std::string bytes;
    const wxString why = Examine(source, m_folders, kind, &bytes);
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
    const wxString why = CopyChecked(source, m_folders, target, kind);
    if (!why.empty())
    {
        Refuse(key, why);
        return false;
    }
    m_done[key] = target;
    wbGetModelServices().ReportNote(
        wxString::Format(_("The import of %s copied %s into the project as %s."), m_importedFile, key, target));
    return true;
}
