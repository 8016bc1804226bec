/*
 * Builds a desktop entry and a shared MIME description as text and writes each beneath the user's
 * data folder. RegisterFileAssociation drives the rest, writing the entry first and stopping if
 * that fails. Each format has its own escaping, applied before the value is joined into the text.
 */
#include "platform/fileassociation.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace
{
bool WriteWholeFile(const wxString& path, const wxString& text)
{
    // Failures are answered by the result, not by messages.
    wxLogNull quiet;
    wxString folder = wxFileName(path).GetPath();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    // Mode "w" replaces earlier content, so registering again overwrites the former file.
    wxFFile file(path, "w");
    // Close counts towards the result because buffered text may reach the disk, and fail, only
    // then.
    return file.IsOpened() && file.Write(text, wxConvUTF8) && file.Close();
}

wxString EscapeXml(const wxString& text)
{
    wxString escaped;
    // One pass over the source characters keeps the '&' of an added "&lt;" from being escaped
    // again.
    for (wxUniChar c : text)
    {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}
}  // namespace

wxString wbGetDesktopDataFolder()
{
    wxString folder;
    // The absolute-path test also turns away an empty variable, which then falls back to the home
    // folder.
    if (wxGetEnv("XDG_DATA_HOME", &folder) && wxIsAbsolutePath(folder))
        return folder;
    return wxGetHomeDir() + "/.local/share";
}

wxString wbDesktopExecLine(const wxString& programPath)
{
    // Inside a quoted argument '"', '`', '$' and '\' take a backslash; the
    // value itself then doubles every backslash.
    wxString quoted = "\"";
    for (wxUniChar c : programPath)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    // The file placeholder stands outside the quotes, as an argument of its own.
    quoted += "\" %f";
    // This must come last, so that it also doubles the backslashes added above: /a$b becomes
    // "/a\$b" and then "/a\\$b", and a backslash in the path ends up as four.
    quoted.Replace("\\", "\\\\");
    return quoted;
}

bool RegisterFileAssociation(const wxString& programFolder)
{
    wxString folder = programFolder;
    // The length test keeps a lone "/" from becoming empty.
    if (folder.EndsWith("/") && folder.length() > 1)
        folder.RemoveLast();
    wxString program = folder + "/formwrighter";
    wxString data = wbGetDesktopDataFolder();

    wxString entry = "[Desktop Entry]\n"
                     "Type=Application\n"
                     "Name=Formwrighter\n"
                     "Comment=Formwrighter Document File\n"
                     "Exec=" + wbDesktopExecLine(program) + "\n"
                     "MimeType=" + wxString(wbPROJECT_MIME_TYPE) + ";\n"
                     "Terminal=false\n"
                     "Categories=Development;GUIDesigner;\n";
    if (!WriteWholeFile(data + "/applications/formwrighter.desktop", entry))
        return false;

    // The type name comes from the same macro as the entry's MimeType; the two must agree for the
    // desktop to link files to the program.
    wxString type = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                    "  <mime-type type=\"" + EscapeXml(wbPROJECT_MIME_TYPE) + "\">\n"
                    "    <comment>Formwrighter Document File</comment>\n"
                    "    <glob pattern=\"*.fwp\"/>\n"
                    "  </mime-type>\n"
                    "</mime-info>\n";
    return WriteWholeFile(data + "/mime/packages/formwrighter.xml", type);
}
