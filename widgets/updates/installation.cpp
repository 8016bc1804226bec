/*
 * Unpacks archives, looks up version files in them and writes the small text files of a portable
 * installation. The plain unpacking methods forward to free functions, while ExtractVersionFiles
 * combines the zip helpers itself and FindVersionFiles supplies its candidate names. The writers
 * share one path: each builds an array of lines, passes the caller's text through a helper that
 * suits the format, and hands the array to WriteLines. No state is kept between calls.
 */
#include "widgets/updates/installation.h"

#include "base/files/appfolders.h"
#include "base/files/archives.h"
#include "base/files/fileops.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/txtstrm.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <stdlib.h>
#include <sys/stat.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxInstallation, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(fwInstallation, wxInstallation);

// The result is true even when a file was missing or could not be removed, so it says nothing
// about the disk.
bool wxInstallation::RemoveFiles(const wxArrayString& files)
{
    wxLogNull quiet;
    for (const wxString& file : files)
        wxRemoveFile(file);
    return true;
}

wxZipEntry* wxInstallation::FindZipEntry(wxZipInputStream& zip, const wxString& name)
{
    // The leading :: picks the free function; without it the name would find this method again and
    // recurse without end. The same holds for CountZipEntries and CopyFilesToFolder below.
    return ::FindZipEntry(zip, name);
}

bool wxInstallation::ExtractZipEntry(wxZipInputStream& zip, const wxString& destination, wxZipEntry& entry)
{
    return SaveZipEntryToFile(zip, destination, entry);
}

bool wxInstallation::UnzipArchive(const wxString& archive, const wxString& folder, wxProgressDialog* progress)
{
    return ExtractZipArchive(archive, folder, progress);
}

int wxInstallation::CountZipEntries(const wxString& archive)
{
    return ::CountZipEntries(archive);
}

bool wxInstallation::GunzipFile(const wxString& source, const wxString& destination)
{
    return DecompressFile(source, destination);
}

bool wxInstallation::UntarArchive(const wxString& archive, const wxString& folder, wxProgressDialog* progress)
{
    return ExtractTarArchive(archive, folder, progress);
}

bool wxInstallation::CopyFilesToFolder(const wxString& baseFolder, const wxArrayString& files,
                                       const wxString& folder, wxProgressDialog* progress)
{
    return ::CopyFilesToFolder(baseFolder, files, folder, progress);
}

wxString MakePrivateTempFolder(const wxString& prefix)
{
    // mkdtemp replaces the six X characters in place, so it needs this writable copy in the file
    // system's encoding. The finished name is read back from the same buffer.
    wxCharBuffer pattern = JoinPath(GetLongTempFolder(), prefix + wxT("XXXXXX")).fn_str();
    if (!mkdtemp(pattern.data()))
        return wxString();
    return wxString(pattern.data(), *wxConvFileName);
}

// The two arrays grow in pairs, so equal indexes belong together if they came in equally long. An
// archive without a usable version file adds nothing but still uses up its number: if only the
// first and third of three have one, the files are version_1.inf and version_3.inf.
bool wxInstallation::ExtractVersionFiles(const wxString& folder, const wxString& pattern,
                                         wxArrayString& archives, wxArrayString& versionFiles,
                                         const wxArrayString& candidates, const wxString& targetFolder)
{
    wxArrayString found;
    {
        wxLogNull quiet;
        if (!wxDir::Exists(folder))
            return false;
        // Without wxDIR_DIRS among the flags the search stays out of subfolders.
        wxDir::GetAllFiles(folder, &found, pattern, wxDIR_FILES);
    }
    if (found.empty())
        return false;
    // A folder lists its files in no fixed order; sorting makes the numbering repeatable.
    found.Sort();
    // The private folder is made only once archives were found, so an empty search leaves nothing
    // behind.
    wxString target = targetFolder;
    if (target.empty())
        target = MakePrivateTempFolder(wxT("fwversions"));
    if (target.empty())
        return false;

    bool any = false;
    for (size_t n = 0; n < found.size(); ++n)
    {
        const wxString& archive = found[n];
        const wxString versionFile = JoinPath(target, wxString::Format(wxT("version_%d.inf"), int(n + 1)));
        wxLogNull quiet;
        if (wxFileName::FileExists(archive + wxT(".inf")))
        {
            if (wxCopyFile(archive + wxT(".inf"), versionFile, true))
            {
                archives.Add(archive);
                versionFiles.Add(versionFile);
                any = true;
            }
            // A ".inf" file beside the archive settles the matter: even when copying it fails, the
            // archive itself is not opened.
            continue;
        }
        for (const wxString& candidate : candidates)
        {
            // Opened afresh for each candidate, because a search that found nothing has read the
            // zip stream to its end.
            wxFileInputStream file(archive);
            if (!file.IsOk())
                break;
            wxZipInputStream zip(file);
            std::unique_ptr<wxZipEntry> entry(::FindZipEntry(zip, candidate));
            if (!entry)
                continue;
            if (SaveZipEntryToFile(zip, versionFile, *entry))
            {
                archives.Add(archive);
                versionFiles.Add(versionFile);
                any = true;
            }
            // The first candidate found ends the search, whether or not saving it worked.
            break;
        }
    }
    return any;
}

bool fwInstallation::FindVersionFiles(const wxString& folder, wxArrayString& archives,
                                      wxArrayString& versionFiles, const wxString& targetFolder)
{
    // The order is one of preference: a version.inf at the archive's root wins over one in a
    // subfolder or bundle.
    wxArrayString candidates;
    candidates.Add(wxT("version.inf"));
    candidates.Add(wxT("Formwrighter/version.inf"));
    candidates.Add(wxT("Formwrighter.app/Contents/MacOS/version.inf"));
    candidates.Add(wxT("Contents/MacOS/version.inf"));
    return ExtractVersionFiles(folder, wxT("*.zip"), archives, versionFiles, candidates, targetFolder);
}

namespace
{

// Writes the lines, each ended as the platform ends lines; false when the
// file cannot be opened or written.
bool WriteLines(const wxString& path, const wxArrayString& lines, bool makeFolder)
{
    wxLogNull quiet;
    if (makeFolder)
    {
        const wxString folder = wxFileName(path).GetPath();
        if (!folder.empty() && !wxFileName::DirExists(folder))
            MakeDirectories(folder);
    }
    wxFileOutputStream file(path);
    if (!file.IsOk())
        return false;
    wxTextOutputStream text(file, wxEOL_NATIVE, wxConvUTF8);
    for (const wxString& line : lines)
        text << line << wxT('\n');
    text.Flush();
    // Closing is part of the result, since a write error such as a full disk may show only then.
    return file.Close() && file.GetLastError() == wxSTREAM_NO_ERROR;
}

// A value as the settings reader takes it back unchanged: backslashes and
// quotes escaped, and quotes around a value whose ends are blank.
wxString ConfigValue(const wxString& value)
{
    wxString escaped;
    for (wxUniChar c : value)
    {
        if (c == wxT('\\') || c == wxT('"'))
            escaped += wxT('\\');
        escaped += c;
    }
    // Escaping is done by now, so the outer quotes added here stay bare. A blank followed by x"y
    // is written as " x\"y".
    if (!value.empty() && (wxIsspace(value[0]) || wxIsspace(value.Last()) || value[0] == wxT('"')))
        escaped = wxT('"') + escaped + wxT('"');
    return escaped;
}

// One line of text, for a comment or a desktop entry value.
wxString OneLine(const wxString& text)
{
    wxString line = text;
    line.Replace(wxT("\r"), wxT(" "));
    line.Replace(wxT("\n"), wxT(" "));
    return line;
}

// Single-quoted for the shell: nothing inside is expanded.
wxString ShellQuoted(const wxString& text)
{
    wxString quoted = text;
    // A quote inside closes the string, adds an escaped quote and opens a new string: it's becomes
    // 'it'\''s'.
    quoted.Replace(wxT("'"), wxT("'\\''"));
    return wxT("'") + quoted + wxT("'");
}

// The ranges are spelled out so that only ASCII letters pass, whatever the locale: X2 is accepted,
// 2X is not.
bool IsShellVariableName(const wxString& name)
{
    if (name.empty() || wxIsdigit(name[0]))
        return false;
    for (wxUniChar c : name)
        if (!(c == wxT('_') || (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('A') && c <= wxT('Z')) ||
              (c >= wxT('0') && c <= wxT('9'))))
            return false;
    return true;
}

// A desktop entry's string value: backslashes and line ends escaped.
wxString DesktopValue(const wxString& value)
{
    wxString escaped = value;
    // Backslashes come first; later, the ones added for line ends and tabs would be doubled as
    // well.
    escaped.Replace(wxT("\\"), wxT("\\\\"));
    escaped.Replace(wxT("\n"), wxT("\\n"));
    escaped.Replace(wxT("\r"), wxT("\\r"));
    escaped.Replace(wxT("\t"), wxT("\\t"));
    return escaped;
}

}  // namespace

// An empty argument leaves its line out. Line breaks are flattened so that a value cannot start
// another key.
bool wxInstallation::WriteAutorunFile(const wxString& path, const wxString& openCommand,
                                      const wxString& icon, const wxString& label)
{
    wxArrayString lines;
    lines.Add(wxT("[autorun]"));
    if (!openCommand.empty())
        lines.Add(wxT("open=") + OneLine(openCommand));
    if (!icon.empty())
        lines.Add(wxT("icon=") + OneLine(icon));
    if (!label.empty())
        lines.Add(wxT("label=") + OneLine(label));
    return WriteLines(path, lines, false);
}

bool wxInstallation::WriteStartupSettings(const wxString& path, const wxString& configLocation,
                                          bool runningFromExternalDrive, const wxString& externalDrive)
{
    wxArrayString lines;
    lines.Add(wxT("[Settings]"));
    // OneLine runs first, so a line break at the end has become a blank by the time ConfigValue
    // decides about quotes.
    lines.Add(wxT("ConfigLocation=") + ConfigValue(OneLine(configLocation)));
    lines.Add(wxString(wxT("RunningFromExternalDrive=")) + (runningFromExternalDrive ? wxT("1") : wxT("0")));
    if (!externalDrive.empty())
        lines.Add(wxT("ExternalDrive=") + ConfigValue(OneLine(externalDrive)));
    return WriteLines(path, lines, false);
}

bool wxInstallation::WriteLauncherScript(const wxString& path, const wxString& program,
                                         const wxString& title, const wxString& variable)
{
    // The name goes into the script unquoted, so it is checked before anything is written.
    if (!IsShellVariableName(variable))
        return false;
    const wxFileName name(program);
    wxArrayString lines;
    lines.Add(wxT("#!/bin/sh"));
    // A line break in the title would end the shell comment, and the rest would run as a command.
    lines.Add(wxT("# A script to run ") + OneLine(title));
    lines.Add(wxT("export ") + variable + wxT("=") + ShellQuoted(name.GetPath()));
    // For the program /opt/fw/run and the variable FWDIR the script holds export FWDIR='/opt/fw'
    // and exec "$FWDIR"/'run' "$@". The quoted "$@" keeps arguments with blanks whole, and exec
    // puts the program in the shell's place.
    lines.Add(wxT("exec \"$") + variable + wxT("\"/") + ShellQuoted(name.GetFullName()) + wxT(" \"$@\""));
    WriteLines(path, lines, true);
    if (!wxFileName::FileExists(path))
        return false;
    chmod(path.fn_str(), 0755);
    return true;
}

bool wxInstallation::WriteDesktopEntry(const wxString& path, const wxString& command,
                                       const wxString& icon, const wxString& name)
{
    wxArrayString lines;
    lines.Add(wxT("[Desktop Entry]"));
    lines.Add(wxT("Encoding=UTF-8"));
    lines.Add(wxT("Version=1.0"));
    lines.Add(wxT("Type=Application"));
    lines.Add(wxT("Terminal=false"));
    lines.Add(wxT("Exec=") + DesktopValue(command));
    lines.Add(wxT("Icon=") + DesktopValue(icon));
    lines.Add(wxT("Name=") + DesktopValue(name));
    WriteLines(path, lines, true);
    return wxFileName::FileExists(path);
}
