#include "base/ui/launch.h"

#include <wx/app.h>
#include <wx/cmdline.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

#include <memory>

#include "base/files/fileops.h"
#include "base/files/specialfolders.h"
#include "base/ui/childprocess.h"
#include "base/ui/messages.h"

namespace
{
wbLaunchHandler g_defaultHandler;
wbLaunchHandler* g_handler = nullptr;

// Stands for the file while the registered command is expanded, so that
// the command can be split into words before the real name goes in.
const wxChar kPathPlaceholder[] = wxT("FwLaunchTarget7f3c9a");

// The extension as the launcher judges it: one holding a double quote, a
// blank or a hyphen is no extension.
wxString LaunchExtension(const wxString& path)
{
    wxString extension;
    SplitFilePath(path, nullptr, nullptr, &extension);
    return extension;
}

// A program is a regular file marked executable whose name says program
// (no extension, or one of the program extensions); a document that merely
// carries the executable mark, or sits in a folder named like a program,
// is opened, never run.
bool IsProgramFile(const wxString& path, const wxString& extension)
{
    static const wxChar* const programExtensions[] = {wxT("exe"), wxT("com"), wxT("cmd"),
                                                      wxT("bat"), wxT("sh")};
    if (!wxFileExists(path) || !wxFileName::IsFileExecutable(path))
        return false;
    if (extension.empty())
        return true;
    for (const wxChar* known : programExtensions)
        if (extension.IsSameAs(known, false))
            return true;
    return false;
}

bool IsWebAddress(const wxString& text)
{
    return text.Find(wxT("://")) != wxNOT_FOUND || text.StartsWith(wxT("mailto:")) ||
           text.StartsWith(wxT("www."));
}
}  // namespace

bool wbLaunchHandler::OpenDocument(const wxString& path)
{
    return wxLaunchDefaultApplication(path);
}

bool wbLaunchHandler::OpenURL(const wxString& url)
{
    return wxLaunchDefaultBrowser(url);
}

long wbLaunchHandler::Execute(const wxArrayString& argv)
{
    return StartProgram(argv);
}

wbLaunchHandler* SetLaunchHandler(wbLaunchHandler* handler)
{
    wbLaunchHandler* previous = g_handler;
    g_handler = handler;
    return previous;
}

wbLaunchHandler& GetLaunchHandler()
{
    return g_handler ? *g_handler : g_defaultHandler;
}

bool ShellOpenFile(const wxString& pathOrURL)
{
    if (IsWebAddress(pathOrURL))
        GetLaunchHandler().OpenURL(pathOrURL);
    else
        GetLaunchHandler().OpenDocument(pathOrURL);
    return true;
}

bool LaunchProgram(const wxString& program, const wxArrayString& arguments)
{
    // The child would only find out after the start that there is nothing
    // to run; the caller is told here instead.
    wxString found = program;
    if (program.find_first_of(wxT("/\\")) == wxString::npos)
        found = FindFileInPath(program);
    if (found.empty() || !wxFileExists(found) || !wxFileName::IsFileExecutable(found))
        return false;
    wxArrayString argv;
    argv.Add(program);
    for (const wxString& arg : arguments)
        argv.Add(arg);
    return GetLaunchHandler().Execute(argv) != 0;
}

wxArrayString GetOpenCommandArguments(const wxString& extension, const wxString& path,
                                      bool& typeKnown)
{
    typeKnown = false;
    wxArrayString argv;
    if (extension.empty())
        return argv;
    std::unique_ptr<wxFileType> fileType(
        wxTheMimeTypesManager->GetFileTypeFromExtension(extension));
    if (!fileType)
        return argv;
    typeKnown = true;
    wxString command;
    if (!fileType->GetOpenCommand(&command,
                                  wxFileType::MessageParameters(kPathPlaceholder, wxEmptyString)) ||
        command.empty())
        return argv;
    // Split the command while the file is still the placeholder, then put
    // the real name in as a whole argument: no blank or quote in the name
    // can make extra words.
    wxArrayString words = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    for (size_t i = 0; i < words.GetCount(); ++i)
    {
        wxString word = words[i];
        // A command without a file argument gets the file as its input;
        // without a shell, the file is simply passed as the last argument.
        if (word == wxT("<") && i + 1 < words.GetCount() && words[i + 1].Contains(kPathPlaceholder))
            continue;
        word.Replace(kPathPlaceholder, path);
        argv.Add(word);
    }
    return argv;
}

bool LaunchFileByType(const wxString& path, const wxString& hint, bool quiet)
{
    const wxString extension = LaunchExtension(path);
    const wxString lower = extension.Lower();
    if (lower == wxT("html") || lower == wxT("htm") || lower == wxT("sgml") || IsWebAddress(path))
    {
        ShellOpenFile(path);
        return true;
    }
    if (IsProgramFile(path, extension))
        return LaunchProgram(path);
    // A document without an extension has no registered command to look
    // up; the platform's opener judges it by its content.
    if (extension.empty() && wxFileExists(path))
        return GetLaunchHandler().OpenDocument(path);

    const wxString secondLine = hint.empty() ? _("Please install a suitable application.") : hint;
    bool typeKnown;
    wxArrayString argv = GetOpenCommandArguments(extension, path, typeKnown);
    if (!argv.IsEmpty())
        return GetLaunchHandler().Execute(argv) != 0;
    if (typeKnown)
    {
        if (!quiet)
            AskUser(wxString::Format(wxT("Could not determine the command for running %s.\n%s"),
                                     path, secondLine),
                    wxT("Run command"), wxOK | wxICON_EXCLAMATION);
        return false;
    }
    if (!quiet)
        AskUser(wxString::Format(_("Could not determine the application for extension %s.\n%s"),
                                 extension, secondLine),
                wxT("Run command"), wxOK | wxICON_EXCLAMATION);
    return false;
}

bool LaunchPdfFile(const wxString& path)
{
    return LaunchFileByType(
        path, _("Please download and install a suitable PDF viewer, such as Adobe Acrobat Reader."),
        false);
}
