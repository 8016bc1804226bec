#include "base/ui/platformqueries.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "base/files/specialfolders.h"
#include "base/ui/childprocess.h"

namespace
{
// Runs a program with an argument list (no shell) and gives its standard
// output as lines; false when it could not run or failed.
bool RunForLines(const wxArrayString& argv, wxArrayString& lines)
{
    lines.Clear();
    if (argv.IsEmpty() || FindFileInPath(argv[0]).empty())
        return false;
    wxArrayString errors;
    if (RunProgramAndWait(argv, lines, errors, wxConvUTF8) != 0)
    {
        lines.Clear();
        return false;
    }
    return true;
}

// The first number of a value that may be a range ("[80 200]").
long FirstNumberOfRange(const wxString& text)
{
    wxString digits = text;
    digits.Replace(wxT("["), wxEmptyString);
    long value = -1;
    digits.BeforeFirst(wxT(' ')).ToLong(&value);
    return value;
}

// The font's weight and slant as one of the four style codes, or -1 for
// faces that are none of them (light, black, condensed ...).
int StyleCode(long weight, long slant, long width)
{
    // Weights: 75 book, 80 regular, 100 medium, 200 bold. Slants: 0 roman,
    // 100 italic, 110 oblique. Width 100 is normal.
    if (width != 100)
        return -1;
    const bool regular = weight >= 75 && weight <= 100;
    const bool bold = weight == 200;
    const bool upright = slant == 0;
    const bool sloped = slant == 100 || slant == 110;
    if (regular && upright)
        return wbFONT_STYLE_REGULAR;
    if (bold && upright)
        return wbFONT_STYLE_BOLD;
    if (regular && sloped)
        return wbFONT_STYLE_ITALIC;
    if (bold && sloped)
        return wbFONT_STYLE_BOLD_ITALIC;
    return -1;
}
}  // namespace

wxString GetSpecialFolder(int csidl)
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    switch (csidl)
    {
        case wbCSIDL_DESKTOP:
        case wbCSIDL_DESKTOPDIRECTORY:
            return paths.GetUserDir(wxStandardPaths::Dir_Desktop);
        case wbCSIDL_PERSONAL:
            return paths.GetDocumentsDir();
        case wbCSIDL_MYMUSIC:
            return paths.GetUserDir(wxStandardPaths::Dir_Music);
        case wbCSIDL_MYVIDEO:
            return paths.GetUserDir(wxStandardPaths::Dir_Videos);
        case wbCSIDL_MYPICTURES:
            return paths.GetUserDir(wxStandardPaths::Dir_Pictures);
        case wbCSIDL_APPDATA:
            return paths.GetUserConfigDir();
        case wbCSIDL_LOCAL_APPDATA:
        {
            wxString data;
            if (!wxGetEnv(wxT("XDG_DATA_HOME"), &data) || data.empty())
                data = wxGetHomeDir() + wxT("/.local/share");
            return data;
        }
        case wbCSIDL_COMMON_APPDATA:
            return paths.GetConfigDir();
        case wbCSIDL_PROGRAM_FILES:
        case wbCSIDL_PROGRAM_FILESX86:
            return wxT("/opt");
        case wbCSIDL_PROFILE:
            return wxGetHomeDir();
        default:
            return wxString();
    }
}

wxString GetProgramFilesFolder()
{
    return GetSpecialFolder(wbCSIDL_PROGRAM_FILES);
}

wxString GetProcessorName()
{
    return wxGetNativeCpuArchitectureName();
}

bool IsRunningUnderWine()
{
    return false;
}

bool IsWine()
{
    return IsRunningUnderWine();
}

bool FindInstalledFontFiles(const wxString& typeface, wxArrayString& paths, wxArrayInt& styles)
{
    // The font configuration lists every face with its families, weight,
    // slant, width, format and file.
    wxArrayString argv, lines;
    argv.Add(wxT("fc-list"));
    argv.Add(wxT("--format"));
    argv.Add(wxT("%{family}\\t%{weight}\\t%{slant}\\t%{width}\\t%{fontformat}\\t%{file}\\n"));
    if (typeface.empty() || !RunForLines(argv, lines))
        return !paths.IsEmpty();
    wxString found[4];
    for (const wxString& line : lines)
    {
        wxArrayString fields = wxSplit(line, wxT('\t'), wxT('\0'));
        if (fields.GetCount() != 6 || fields[4] != wxT("TrueType"))
            continue;
        wxArrayString families = wxSplit(fields[0], wxT(','));
        if (families.Index(typeface, false) == wxNOT_FOUND)
            continue;
        int style = StyleCode(FirstNumberOfRange(fields[1]), FirstNumberOfRange(fields[2]),
                              FirstNumberOfRange(fields[3]));
        // Of several files for one style, the list's order decides; files
        // are taken by name order for a stable answer.
        if (style >= 0 && wxFileExists(fields[5]) &&
            (found[style].empty() || fields[5] < found[style]))
            found[style] = fields[5];
    }
    for (int style = wbFONT_STYLE_REGULAR; style <= wbFONT_STYLE_BOLD_ITALIC; ++style)
        if (!found[style].empty())
        {
            paths.Add(found[style]);
            styles.Add(style);
        }
    return !paths.IsEmpty();
}

wxString GetFontResourceName(const wxString& path)
{
    if (!wxFileExists(path))
        return wxString();
    wxArrayString argv, lines;
    argv.Add(wxT("fc-query"));
    argv.Add(wxT("--format"));
    argv.Add(wxT("%{fullname}\\n"));
    argv.Add(path);
    if (!RunForLines(argv, lines) || lines.IsEmpty())
        return wxString();
    return lines[0].BeforeFirst(wxT(','));
}
