#include "base/files/textfile.h"

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/encoding/encodingnames.h"
#include "base/files/fileops.h"
#include "base/files/filereplace.h"
#include "base/files/saveretry.h"
#include "base/services.h"
#include "base/ui/messages.h"

const wxChar* const wbSystemEncodingName = wxT("<System>");
const wxChar* const wbLocalEncodingName = wxT("<local>");

namespace
{
bool g_overwriteReadOnly = false;

const wxChar* const kReadOnlyEvent = wxT("write-to-readonly-file");
const char kUtf8Bom[] = "\xEF\xBB\xBF";
// A second name of the old file while the new one takes its place.
const wxChar* const kBackupSuffix = wxT(".bak");

void LogVerbatim(const wxString& message)
{
    wxLogError(wxT("%s"), message);
}

// Why the last save of each path failed, for the reports that sum up a
// run after the messages of its single saves have gone by.
std::map<wxString, wxString>& SaveFailures()
{
    static std::map<wxString, wxString> failures;
    return failures;
}

void NoteSaveFailure(const wxString& path, const wxString& reason)
{
    SaveFailures()[path] = reason;
}

// Logs that the save of the target failed, and why.
void LogSaveFailure(const wxString& target, const wxString& message)
{
    NoteSaveFailure(target, message);
    LogVerbatim(message);
}

bool IsSystemEncoding(const wxString& encoding)
{
    return encoding.empty() || encoding == wbSystemEncodingName;
}

// The converter for an encoding name; null when the platform knows no such
// character set.
std::unique_ptr<wxMBConv> MakeConverter(const wxString& encoding)
{
    if (IsSystemEncoding(encoding))
        return std::unique_ptr<wxMBConv>(new wxMBConvStrictUTF8);
    if (encoding == wbLocalEncodingName)
    {
        wxString name = wxLocale::GetSystemEncodingName();
        if (name.empty())
            return std::unique_ptr<wxMBConv>(wxConvLibc.Clone());
        std::unique_ptr<wxMBConv> conv(new wxCSConv(name));
        if (!static_cast<wxCSConv*>(conv.get())->IsOk())
            return std::unique_ptr<wxMBConv>(wxConvLibc.Clone());
        return conv;
    }
    std::unique_ptr<wxCSConv> conv(new wxCSConv(encoding));
    if (!conv->IsOk())
        return nullptr;
    return std::unique_ptr<wxMBConv>(conv.release());
}

// Decodes all count bytes; false when they are not valid in the encoding.
bool DecodeBytes(const char* bytes, size_t count, const wxMBConv& conv, wxString& text)
{
    text.clear();
    if (count == 0)
        return true;
    // No byte sequence gives more characters than it has bytes. One call
    // with room enough: the toolkit's size query can disagree with the
    // conversion itself for encodings that start with a byte-order mark.
    std::vector<wchar_t> buffer(count + 1);
    size_t length = conv.ToWChar(buffer.data(), buffer.size(), bytes, count);
    if (length == wxCONV_FAILED || length > buffer.size())
        return false;
    text.assign(buffer.data(), length);
    return true;
}

// Encodes the whole text; false when some character has no form in it.
bool EncodeText(const wxString& text, const wxMBConv& conv, std::string& bytes)
{
    bytes.clear();
    if (text.empty())
        return true;
    // Every character, a NUL among them: a buffer made from the C string
    // would end at the first one and cut the file there.
    const std::wstring wide = text.ToStdWstring();
    const size_t wideLength = wide.length();
    size_t length = conv.FromWChar(nullptr, 0, wide.data(), wideLength);
    if (length == wxCONV_FAILED)
        return false;
    bytes.resize(length);
    if (length == 0)
        return true;
    // The size asked first may count a terminator that the conversion
    // itself does not write (UTF-16 and UTF-32 without a byte order named):
    // the bytes are those written, or the file would end in a zero character.
    const size_t written = conv.FromWChar(&bytes[0], length, wide.data(), wideLength);
    if (written == wxCONV_FAILED)
        return false;
    bytes.resize(written);
    return true;
}

// --- Files in UTF-16 or UTF-32 ---------------------------------------------
//
// Such files hold zero bytes, so read as a byte string they would end at
// the first one and come back as a few stray characters that a later save
// writes over the file. They are recognised by a byte-order mark, or by zero
// bytes standing regularly in one column of each code unit.

enum class WideKind
{
    None,
    Utf16LE,
    Utf16BE,
    Utf32LE,
    Utf32BE
};

WideKind DetectWideEncoding(const unsigned char* b, size_t n)
{
    if (n >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0)
        return WideKind::Utf32LE;
    if (n >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF)
        return WideKind::Utf32BE;
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE)
        return WideKind::Utf16LE;
    if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF)
        return WideKind::Utf16BE;

    if (n >= 8 && n % 4 == 0)
    {
        // Every code unit below 0x110000: its top byte is zero and the next
        // one at most 0x10.
        bool le = true, be = true;
        for (size_t i = 0; i < n && (le || be); i += 4)
        {
            le = le && b[i + 3] == 0 && b[i + 2] <= 0x10 && (b[i] | b[i + 1]) != 0;
            be = be && b[i] == 0 && b[i + 1] <= 0x10 && (b[i + 2] | b[i + 3]) != 0;
        }
        if (le)
            return WideKind::Utf32LE;
        if (be)
            return WideKind::Utf32BE;
    }

    if (n >= 4)
    {
        // Text in a Latin or similar script has a zero high byte in most
        // code units, and 8-bit text has hardly any zero byte at all.
        size_t pairs = n / 2, zeroEven = 0, zeroOdd = 0;
        for (size_t i = 0; i + 1 < n; i += 2)
        {
            zeroEven += b[i] == 0;
            zeroOdd += b[i + 1] == 0;
        }
        if (zeroOdd >= 2 && zeroOdd * 10 >= pairs * 4 && zeroEven * 10 <= pairs)
            return WideKind::Utf16LE;
        if (zeroEven >= 2 && zeroEven * 10 >= pairs * 4 && zeroOdd * 10 <= pairs)
            return WideKind::Utf16BE;
    }
    return WideKind::None;
}

wxString WideKindName(WideKind kind)
{
    switch (kind)
    {
    case WideKind::Utf16LE: return wxT("utf-16le");
    case WideKind::Utf16BE: return wxT("utf-16be");
    case WideKind::Utf32LE: return wxT("utf-32le");
    case WideKind::Utf32BE: return wxT("utf-32be");
    case WideKind::None: break;
    }
    return wxString();
}

bool DecodeWide(const char* bytes, size_t count, WideKind kind, wxString& text)
{
    switch (kind)
    {
    case WideKind::Utf16LE: return DecodeBytes(bytes, count & ~size_t(1), wxMBConvUTF16LE(), text);
    case WideKind::Utf16BE: return DecodeBytes(bytes, count & ~size_t(1), wxMBConvUTF16BE(), text);
    case WideKind::Utf32LE: return DecodeBytes(bytes, count & ~size_t(3), wxMBConvUTF32LE(), text);
    case WideKind::Utf32BE: return DecodeBytes(bytes, count & ~size_t(3), wxMBConvUTF32BE(), text);
    case WideKind::None: break;
    }
    return false;
}

// True for names of encodings whose code units are wider than a byte.
bool NamesWideEncoding(const wxString& encoding)
{
    wxString name = encoding.Lower();
    name.Replace(wxT("-"), wxEmptyString);
    name.Replace(wxT("_"), wxEmptyString);
    return name.StartsWith(wxT("utf16")) || name.StartsWith(wxT("utf32")) ||
           name.StartsWith(wxT("ucs2")) || name.StartsWith(wxT("ucs4")) ||
           name == wxT("unicode");
}

void ReportFallback(const wxString& path, const wxString& specified, const wxString& used)
{
    LogVerbatim(wxString::Format(_("%s could not be loaded using the specified encoding, "
                                   "%s.\nFormwrighter used %s instead. Please check your "
                                   "project encoding settings."),
                                 path, specified, used));
}

// --- Saving ------------------------------------------------------------------

// Runs the custom commands bound to writing a read-only file, and waits for
// them.
void RunReadOnlyTrigger(const wxString& path, const pmProject* project)
{
    wbLibraryServices& services = wbGetLibraryServices();
    wbCustomCommandContext context;
    context.m_eventName = kReadOnlyEvent;
    context.m_file = path;
    if (project)
    {
        context.m_projectPath = services.GetProjectFilename(project);
        context.m_projectDataFolder = services.GetProjectDataFolder(project);
        context.m_projectName = wxFileName(context.m_projectPath).GetFullName();
    }
    services.RunCustomCommands(context);
}

// --- Replacing the target --------------------------------------------------
//
// The new text goes to a temporary file beside the target; a ".bak" name is
// linked to the old file; one rename then puts the new file in place, and
// only then does the ".bak" go. At every instant either the old or the new
// file is at the target's name, so a save stopped at any point (a crash, a
// kill, a full disk) never leaves the user without their code.

wbSafeSaveStepHook g_stepHook = nullptr;

// Runs the test seam before a step; false, with errno set as by a failed
// system call, when the step is to fail.
bool BeginStep(const char* step)
{
    if (g_stepHook && !g_stepHook(step))
    {
        errno = EIO;
        return false;
    }
    return true;
}

// Why an operation on the path failed, as a sentence: a missing folder is
// named; anything else is the system's own text for the error.
wxString FailureReason(const wxString& path, int error)
{
    if (error == ENOENT || error == ENOTDIR)
    {
        wxFileName name(path);
        name.MakeAbsolute();
        const wxString folder = name.GetPath();
        if (wxFileExists(folder))
            return wxString::Format(_("%s is a file, not a folder."), folder);
        if (!wxDirExists(folder))
            return wxString::Format(_("The folder %s does not exist."), folder);
    }
    return wxSysErrorMsgStr(error) + wxT(".");
}

// Logs a failed step of the target's save, with the reason the system
// gave for the path the step worked on.
void LogFailure(const wxString& target, const wxString& message, const wxString& path, int error)
{
    const wxString reason = FailureReason(path, error);
    NoteSaveFailure(target, reason);
    LogVerbatim(message + wxT("\n") + reason);
}

// Creates a new, empty file beside the target (see CreateTemporaryBeside),
// so that putting it in place is a rename on one file system.
// The open descriptor, or -1 with errno set.
int CreateSiblingTemp(const wxString& path, wxString& tempName)
{
    wxFileName target(path);
    target.MakeAbsolute();
    return CreateTemporaryBeside(target.GetFullPath(), tempName);
}

bool IsSameFile(const wxString& first, const wxString& second)
{
    struct stat a, b;
    return stat(first.fn_str(), &a) == 0 && stat(second.fn_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// Fills the temporary file: the bytes, the target's permissions (or those of
// any new file), and, when it replaces a file, on disk before it takes the
// target's name, so that a crash cannot leave the target empty. A new file
// has no earlier text to lose, and flushing each of a project's new files
// would cost more than writing them. On failure errno holds the reason.
bool FillTemporary(int fd, const wxString& tempName, const wxString& path, const std::string& bytes,
                   bool replacing)
{
    // A fresh temporary file is private to its owner; the new file keeps the
    // old one's mode, given through the handle: the name could have been
    // swapped for a link by anyone who may write in the folder.
    bool ok = BeginStep("write temporary") && WriteAllBytes(fd, bytes) && CopyFilePermissionsToHandle(path, fd) &&
              (!replacing || fsync(fd) == 0);
    // What takes the target's place must be what was written.
    if (ok && !NameLeadsToFile(tempName, fd))
    {
        ok = false;
        errno = EEXIST;
    }
    int error = errno;
    if (close(fd) != 0 && ok)
    {
        ok = false;
        error = errno;
    }
    errno = error;
    return ok;
}

// Gives the target the ".bak" name as well, before the new file takes its
// place: a hard link, or where the file system has none a copy, made under
// a temporary name first so that the ".bak" name never holds half a file.
// made tells whether the ".bak" is this save's own. A ".bak" already there
// that is not the target itself is the user's, kept from some earlier
// save: it stays, and this save makes none. False with errno on failure.
bool MakeBackup(const wxString& path, const wxString& backupName, bool& made)
{
    made = false;
    if (!wxFileExists(path))
        return true;
    if (wxFileExists(backupName))
    {
        // The target's own second name is what a save stopped before its
        // rename leaves: this save takes it as its own.
        made = IsSameFile(path, backupName);
        return true;
    }
    if (!BeginStep("make backup"))
        return false;
    made = link(path.fn_str(), backupName.fn_str()) == 0 || CopyFileByRename(path, backupName);
    return made;
}

// Writes the bytes to a temporary file and puts it in place of the target.
// Every failure leaves the target as it was and removes the temporary file.
bool WriteAndReplace(const wxString& path, const std::string& bytes, bool onlyIfChanged)
{
    SaveFailures().erase(path);
    RemoveStaleTemporaries(path);
    wxString tempName;
    const bool replacing = wxFileExists(path);
    int fd = BeginStep("create temporary") ? CreateSiblingTemp(path, tempName) : -1;
    if (fd < 0)
    {
        LogFailure(path, wxString::Format(wxT("Could not write to %s."), path), path, errno);
        return false;
    }
    if (!FillTemporary(fd, tempName, path, bytes, replacing))
    {
        const int error = errno;
        unlink(tempName.fn_str());
        LogFailure(path, wxString::Format(wxT("Could not write to %s."), path), path, error);
        return false;
    }

    if (onlyIfChanged && replacing && FilesAreIdentical(path, tempName))
    {
        unlink(tempName.fn_str());
        return true;
    }

    const wxString backupName = path + kBackupSuffix;
    bool madeBackup = false;
    if (!MakeBackup(path, backupName, madeBackup))
    {
        const int error = errno;
        unlink(tempName.fn_str());
        LogFailure(path, wxString::Format(wxT("Could not rename %s to a backup.\nNot replacing this file."), path),
                   backupName, error);
        return false;
    }

    if (!BeginStep("replace target") || rename(tempName.fn_str(), path.fn_str()) != 0)
    {
        // The rename either happened or not at all: the target is untouched.
        const int error = errno;
        unlink(tempName.fn_str());
        if (madeBackup)
            unlink(backupName.fn_str());
        LogFailure(path, wxString::Format(wxT("Could not replace %s by its new text."), path), path, error);
        return false;
    }

    if (madeBackup && BeginStep("remove backup"))
        unlink(backupName.fn_str());
    return true;
}

bool AskTryAgain(const wxString& path, wxWindow* parent)
{
    return AskSaveRetry(path, parent, _("Could not save %s.\nTry again?"), _("File Save Problem"));
}
}  // namespace

wbSafeSaveStepHook SetSafeSaveStepHook(wbSafeSaveStepHook hook)
{
    wbSafeSaveStepHook previous = g_stepHook;
    g_stepHook = hook;
    return previous;
}

wxString GetSaveFailureReason(const wxString& path)
{
    auto found = SaveFailures().find(path);
    return found == SaveFailures().end() ? wxString() : found->second;
}

bool RestoreInterruptedSave(const wxString& path)
{
    if (path.empty())
        return false;
    if (wxFileExists(path))
        return true;
    const wxString backupName = path + kBackupSuffix;
    if (!wxFileExists(backupName))
        return false;
    if (rename(backupName.fn_str(), path.fn_str()) != 0)
    {
        LogFailure(path, wxString::Format(_("%s is missing and could not be restored from %s."), path, backupName),
                   path, errno);
        return false;
    }
    wxLogWarning(wxT("%s"), wxString::Format(_("%s was missing after a save that did not finish; "
                                                "it was restored from %s."),
                                              path, backupName));
    return true;
}

bool GetOverwriteReadOnlyFiles()
{
    return g_overwriteReadOnly;
}

bool SetOverwriteReadOnlyFiles(bool overwrite)
{
    bool previous = g_overwriteReadOnly;
    g_overwriteReadOnly = overwrite;
    return previous;
}

int GetProjectTextFileType(const pmProject* project)
{
    if (!project)
        return 0;
    wbTextFileSettings settings;
    if (!wbGetLibraryServices().GetTextFileSettings(project, settings))
        return 0;
    return settings.m_lineEndKind;
}

int DefaultTextFileType(int kind)
{
    // Native line ends are LF here.
    return kind == 0 ? 1 : kind;
}

void ConvertLineEndings(wxString& text, int kind)
{
    if (text.empty())
        return;
    const bool crlf = kind == 2;
    wxString result;
    result.reserve(text.length() + text.length() / 16);
    for (wxUniChar c : text)
    {
        if (c == wxT('\r'))
            continue;
        if (c == wxT('\n') && crlf)
            result << wxT('\r');
        result << c;
    }
    text.swap(result);
}

void ExpandTabs(wxString& text, const wbTextFileSettings& settings)
{
    if (settings.m_useTabs || text.Find(wxT('\t')) == wxNOT_FOUND)
        return;
    // A size from a broken project file must not ask for gigabytes.
    const int size = std::min(std::max(settings.m_indentSize, 1), wbMaxIndentSize);
    text.Replace(wxT("\t"), wxString(wxT(' '), size));
}

void ApplyProjectIndentation(wxString& text, const pmProject* project)
{
    wbTextFileSettings settings;
    if (wbGetLibraryServices().GetTextFileSettings(project, settings))
        ExpandTabs(text, settings);
}

void EnsureTrailingBlankLine(wxString& text)
{
    size_t n = text.length();
    if (n >= 2 && text[n - 1] == wxT('\n') && text[n - 2] == wxT('\n'))
        return;
    text << wxT('\n');
}

wxString MakeTempFileName(const wxString& prefix)
{
    return wxFileName::CreateTempFileName(prefix);
}

bool EnsureFileWritable(const wxString& path, const pmProject* project)
{
    if (!wxFileExists(path) || g_overwriteReadOnly || !IsFileReadOnly(path))
        return true;
    RunReadOnlyTrigger(path, project);
    if (!g_overwriteReadOnly && IsFileReadOnly(path))
    {
        LogSaveFailure(path, wxString::Format(_("%s is not writeable; not writing to this file."), path));
        return false;
    }
    return true;
}

bool SafeSaveTextFile(const wxString& path, const wxString& text, const pmProject* project,
                      const wxString& encoding, bool onlyIfChanged)
{
    if (path.empty())
        return false;

    if (!g_overwriteReadOnly && IsFileReadOnly(path))
    {
        RunReadOnlyTrigger(path, project);
        if (!g_overwriteReadOnly && IsFileReadOnly(path))
        {
            LogSaveFailure(path, wxString::Format(wxT("%s is not writeable; not writing to this file."), path));
            return false;
        }
    }

    wxString converted = text;
    ConvertLineEndings(converted, GetProjectTextFileType(project));

    std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
    std::string bytes;
    if (!conv || !EncodeText(converted, *conv, bytes))
    {
        LogSaveFailure(path, wxString::Format(wxT("There was a problem converting to encoding %s while writing to %s."),
                                              encoding, path));
        return false;
    }
    return WriteAndReplace(path, bytes, onlyIfChanged);
}

bool SaveTextFileWithRetry(const wxString& path, const wxString& text, const pmProject* project,
                           const wxString& encoding, bool onlyIfChanged)
{
    // With no path there is nothing to try again.
    if (path.empty())
        return false;
    while (!SafeSaveTextFile(path, text, project, encoding, onlyIfChanged))
    {
        if (!AskTryAgain(path, nullptr))
            return false;
    }
    return true;
}

bool SafeSaveTextFileEx(const wxString& path, const wxString& text, const wxString& encoding,
                        int kind, bool writeBom)
{
    if (path.empty())
        return false;
    if (IsFileReadOnly(path))
    {
        LogSaveFailure(path, wxString::Format(wxT("%s is not writeable; not writing to this file."), path));
        return false;
    }

    wxString converted = text;
    // Kind 3 here is CR LF, which is text-file type 2; other kinds end lines
    // with LF alone.
    if (kind != 0)
        ConvertLineEndings(converted, kind == 3 ? 2 : 1);

    const bool namesUtf8 = IsSystemEncoding(encoding) || encoding.Lower() == wxT("utf-8");
    std::string bytes;
    std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
    if (!conv || !EncodeText(converted, *conv, bytes))
    {
        if (namesUtf8)
        {
            LogSaveFailure(path, wxString::Format(_("There was a problem converting to encoding %s while writing to %s."),
                                                  encoding, path));
            return false;
        }
        LogVerbatim(wxString::Format(_("There was a problem converting to encoding %s while "
                                       "writing to %s. Using UTF-8 instead."),
                                     encoding, path));
        if (!EncodeText(converted, wxMBConvStrictUTF8(), bytes))
        {
            LogVerbatim(wxString::Format(wxT("Could not write to %s."), path));
            return false;
        }
    }
    if (writeBom && namesUtf8)
        bytes.insert(0, kUtf8Bom);
    return WriteAndReplace(path, bytes, false);
}

bool SaveTextFileWithRetryEx(const wxString& path, const wxString& text, wxWindow* parent,
                             const wxString& encoding, int kind, bool writeBom)
{
    if (path.empty())
        return false;
    while (!SafeSaveTextFileEx(path, text, encoding, kind, writeBom))
    {
        if (!AskTryAgain(path, parent))
            return false;
    }
    return true;
}

bool LoadTextFileWithEncoding(const wxString& path, wxString& text, const wxString& encoding,
                              bool quiet)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;
    wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    std::vector<char> buffer((size_t)length + 1, 0);
    ssize_t got = length > 0 ? file.Read(buffer.data(), (size_t)length) : 0;
    if (got < 0)
        got = 0;
    buffer[got] = 0;
    DecodeTextWithFallback(buffer.data(), (size_t)got, encoding, text, path, quiet);
    return true;
}

bool DecodeTextWithFallback(const char* bytes, size_t count, const wxString& encoding,
                            wxString& text, const wxString& path, bool quiet,
                            wxString* usedEncoding)
{
    text.clear();
    wxString unused;
    wxString& used = usedEncoding ? *usedEncoding : unused;
    used = encoding;
    if (count == 0 || !bytes)
        return true;

    const wxString specified = IsSystemEncoding(encoding) ? wxString(wxT("utf-8")) : encoding;

    // A wide encoding that the project names is taken at its word; one that
    // the bytes show is used whatever the project says.
    if (!IsSystemEncoding(encoding) && NamesWideEncoding(encoding))
    {
        std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
        wxString decoded;
        if (conv && DecodeBytes(bytes, count, *conv, decoded) && !decoded.empty())
        {
            text.swap(decoded);
            return true;
        }
    }
    WideKind wide = DetectWideEncoding(reinterpret_cast<const unsigned char*>(bytes), count);
    if (wide != WideKind::None)
    {
        wxString decoded;
        if (DecodeWide(bytes, count, wide, decoded) && !decoded.empty())
        {
            text.swap(decoded);
            used = WideKindName(wide);
            if (!quiet)
                ReportFallback(path, specified, WideKindName(wide));
            return true;
        }
    }

    // Byte-oriented text ends at its first zero byte.
    const size_t length = strnlen(bytes, count);

    {
        std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
        wxString decoded;
        if (conv && DecodeBytes(bytes, length, *conv, decoded) && !decoded.empty())
        {
            text.swap(decoded);
            return true;
        }
    }

    wxArrayString names;
    GetEncodingNames(names);
    names.Remove(wxT("utf-8"));
    names.Add(wxT("utf-8"));
    names.Add(wbLocalEncodingName);
    for (const wxString& name : names)
    {
        std::unique_ptr<wxMBConv> conv = MakeConverter(name);
        wxString decoded;
        if (!conv || !DecodeBytes(bytes, length, *conv, decoded) || decoded.empty())
            continue;
        text.swap(decoded);
        used = name;
        if (!quiet)
        {
            wxString used = name == wbLocalEncodingName ? wxString(_("the current character set"))
                                                        : name;
            ReportFallback(path, specified, used);
        }
        return true;
    }

    LogVerbatim(wxString::Format(_("%s could not be loaded using the specified encoding, "
                                   "%s.\nPlease check your project encoding settings."),
                                 path, specified));
    return false;
}

bool SaveTextFileAsIsWithRetry(const wxString& path, const wxString& text,
                               const pmProject* project, const wxString& encoding)
{
    if (path.empty())
        return false;
    for (;;)
    {
        // No line-end change and no other encoding: the user's file keeps
        // the form it was read in, or is not written at all.
        std::unique_ptr<wxMBConv> conv = MakeConverter(encoding);
        std::string bytes;
        bool saved = false;
        if (!conv || !EncodeText(text, *conv, bytes))
            LogVerbatim(wxString::Format(
                _("There was a problem converting to encoding %s while writing to %s."),
                encoding, path));
        else
            saved = EnsureFileWritable(path, project) && WriteAndReplace(path, bytes, false);
        if (saved)
            return true;
        if (!AskTryAgain(path, nullptr))
            return false;
    }
}
