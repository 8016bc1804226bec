/*
 * Supplies the version tables for Visual C++ and wxWidgets and searches the disk and the
 * environment for installed toolchains. The fixed tables feed the lookups that turn a list index
 * into a number, a number into text, or a number into a variable name. The folder searches build a
 * path below a given root, list the version-named folders there, sort them numerically and take
 * the last. A search that finds nothing returns an empty string. Apart from the constant tables no
 * state is kept, so the functions can be called in any order.
 */
#include "build/detection.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>

#include "base/files/foldertree.h"
#include "base/text/identifiers.h"
#include "base/ui/platformqueries.h"
#include "build/configtemplate.h"

namespace
{
struct VCVersion
{
    int number;
    // Only marked for translation here; the lookup functions translate it when they are called, so
    // the table itself holds the untranslated text.
    const char* description;
};

// Row order matters: the position of a text in GetVCVersionDescriptions is the index that
// GetVCVersionNumber expects, so both must keep reading this one table.
const VCVersion kVCVersions[] = {
    {60, wxTRANSLATE("Version 6")},           {70, wxTRANSLATE("Version 7 (2003)")},
    {71, wxTRANSLATE("Version 7.1 (2003)")},  {80, wxTRANSLATE("Version 8 (2005)")},
    {90, wxTRANSLATE("Version 9 (2008)")},    {100, wxTRANSLATE("Version 10 (2010)")},
    {110, wxTRANSLATE("Version 11 (2012)")},  {120, wxTRANSLATE("Version 12 (2013)")},
    {140, wxTRANSLATE("Version 14 (2015)")},  {150, wxTRANSLATE("Version 15 (2017)")},
    {160, wxTRANSLATE("Version 16 (2019)")},  {170, wxTRANSLATE("Version 17 (2022)")},
    {180, wxTRANSLATE("Version 18 (2026)")},
};

// Several names may share one number, so "8" and "8 (Express)" both lead to MSVC80DIR.
const struct
{
    const wxChar* name;
    int number;
} kVCVersionNames[] = {
    {wxT("6"), 60},   {wxT("7"), 70},   {wxT("7.1"), 71}, {wxT("8"), 80},
    {wxT("8 (Express)"), 80}, {wxT("9"), 90}, {wxT("9 (Express)"), 90}, {wxT("10"), 100},
    {wxT("11"), 110}, {wxT("12"), 120}, {wxT("14"), 140}, {wxT("15"), 150},
    {wxT("16"), 160}, {wxT("17"), 170}, {wxT("18"), 180},
};

wxString RootVariable(int number) { return wxString::Format(wxT("MSVC%dDIR"), number); }

// Compares version names part by part as numbers; a missing or
// non-numeric part counts as 0, equal numbers fall back to the text.
int CompareVersionNames(const wxString& a, const wxString& b)
{
    // The null escape character switches off escaping in wxSplit, which would otherwise treat a
    // backslash specially.
    wxArrayString left = wxSplit(a, wxT('.'), wxT('\0')), right = wxSplit(b, wxT('.'), wxT('\0'));
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i)
    {
        // Numeric comparison puts "14.9" before "14.10", since 9 is less than 10; plain text order
        // would reverse them.
        long x = i < left.size() ? wxAtol(left[i]) : 0, y = i < right.size() ? wxAtol(right[i]) : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    // "1.0" and "1.0.0" tie on numbers, so the text decides and "1.0" comes first. Only identical
    // names compare as equal, which keeps the sort order definite.
    return a.Cmp(b);
}

// The sub-folders whose names begin with a digit, oldest version first.
wxArrayString VersionFolders(const wxString& folder, const wxString& pattern)
{
    wxArrayString names;
    ListSubfolders(folder, names, pattern);
    wxArrayString versions;
    for (const wxString& name : names)
        if (!name.empty() && wxIsdigit(name[0]))
            versions.Add(name);
    SortVersionNames(versions);
    return versions;
}

// The list is optional and is replaced only once the folder is known to exist; on the early
// returns it keeps its previous contents.
wxString NewestVersionFolder(const wxString& root, const wxString& sub, const wxString& pattern,
                             wxArrayString* list)
{
    if (root.empty() || !wxFileName::DirExists(root))
        return wxString();
    const wxString folder = wbJoinPath(root, sub);
    if (!wxFileName::DirExists(folder))
        return wxString();
    wxArrayString versions = VersionFolders(folder, pattern);
    if (list)
        *list = versions;
    return versions.empty() ? wxString() : versions.Last();
}

// The folder above the one that holds the program, found on the PATH.
wxString RootOfProgramOnPath(const wxString& program)
{
    wxString path;
    wxGetEnv(wxT("PATH"), &path);
    // This token mode skips empty entries, so "::" in the PATH does not yield an empty folder
    // name.
    for (const wxString& folder : wxStringTokenize(path, wxT(":"), wxTOKEN_STRTOK))
    {
        wxFileName file(folder, program);
        if (file.FileExists() && file.IsFileExecutable())
        {
            // DirName treats the whole path as folders; otherwise a final "bin" would be taken for
            // a file name and the test below would miss it.
            wxFileName bin = wxFileName::DirName(folder);
            // Dots must be resolved before the last folder is examined: "/opt/gcc/lib/../bin"
            // becomes "/opt/gcc/bin", which gives the root "/opt/gcc".
            bin.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
            // A program found outside a "bin" folder gives no usable root, so the search goes on
            // with later PATH entries.
            if (bin.GetDirCount() == 0 || bin.GetDirs().Last() != wxT("bin"))
                continue;
            bin.RemoveLastDir();
            return StripTrailingSeparator(bin.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR));
        }
    }
    return wxString();
}
}  // namespace

void SortVersionNames(wxArrayString& names)
{
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return CompareVersionNames(a, b) < 0; });
}

wxArrayString GetVCVersionDescriptions()
{
    wxArrayString descriptions;
    for (const VCVersion& each : kVCVersions)
        descriptions.Add(wxGetTranslation(each.description));
    return descriptions;
}

int GetVCVersionNumber(int index)
{
    // An index outside the table, such as -1 for no selection, falls back to the first entry's
    // number.
    if (index < 0 || index >= int(WXSIZEOF(kVCVersions)))
        return 60;
    return kVCVersions[index].number;
}

wxString GetVCVersionDescription(int number)
{
    for (const VCVersion& each : kVCVersions)
        if (each.number == number)
            return wxGetTranslation(each.description);
    return wxString();
}

wxString VCVersionNumberToString(int number)
{
    // 71 needs its own case because the integer division below would shorten it to "7"; 140
    // correctly becomes "14".
    if (number == 71)
        return wxT("7.1");
    if (number <= 0)
        return wxT("14");
    return wxString::Format(wxT("%d"), number / 10);
}

// Appends to both arrays without clearing them; entries at the same position belong together if
// the arrays start out equally long.
void GetVCVersions(wxArrayString& names, wxArrayString& variables)
{
    for (const auto& each : kVCVersionNames)
    {
        names.Add(each.name);
        variables.Add(RootVariable(each.number));
    }
}

wxArrayString GetWxWidgetsVersions()
{
    wxArrayString versions;
    for (const wxChar* each :
         {wxT("2.8.0"), wxT("2.8.3"), wxT("2.8.4"), wxT("2.8.5"), wxT("2.8.6"), wxT("2.8.7"),
          wxT("2.8.8"), wxT("2.8.9"), wxT("2.9.0"), wxT("2.9.1"), wxT("2.9.2"), wxT("2.9.3"),
          wxT("2.9.4"), wxT("2.9.5"), wxT("3.0.0"), wxT("3.1.0"), wxT("3.2.0"), wxT("3.3.0"),
          wxT("3.4.0"), wxT("3.5.0"), wxT("3.6.0"), wxT("3.7.0"), wxT("3.8.0")})
        versions.Add(each);
    return versions;
}

wxString GetWatcomFolderFromEnvironment()
{
    wxString folder;
    wxGetEnv(wxT("WATCOM"), &folder);
    return folder;
}

wxString FindVisualStudioFolder(int number)
{
    const wxChar* year = nullptr;
    switch (number)
    {
    case 150: year = wxT("2017"); break;
    case 160: year = wxT("2019"); break;
    case 170: year = wxT("2022"); break;
    case 180: year = wxT("2026"); break;
    default: return wxString();   // the older releases are known only to the registry
    }
    wxString programFiles = GetProgramFilesFolder();
    if (!programFiles.Contains(wxT("x86")))
        programFiles += wxT(" (x86)");
    if (!wxFileName::DirExists(programFiles))
        return wxString();
    // The first existing edition wins, so Community is chosen even when Enterprise is installed
    // beside it.
    for (const wxChar* edition : {wxT("Community"), wxT("Professional"), wxT("Enterprise")})
    {
        const wxString candidate =
            wbJoinPath(programFiles, wxString::Format(wxT("Microsoft Visual Studio/%s/%s"), year, edition));
        if (wxFileName::DirExists(candidate))
            return candidate;
    }
    return wxString();
}

// Clears the arrays first, whereas FindVisualStudioFolders appends to whatever they hold.
bool GetVCPathVariableName(wxArrayInt& numbers, wxArrayString& variables, wxArrayString& folders)
{
    numbers.clear();
    variables.clear();
    folders.clear();
    return FindVisualStudioFolders(numbers, variables, folders);
}

bool FindVisualStudioFolders(wxArrayInt& numbers, wxArrayString& variables, wxArrayString& folders)
{
    for (const VCVersion& each : kVCVersions)
    {
        numbers.Add(each.number);
        variables.Add(RootVariable(each.number));
        // A release that isn't found still adds an empty string, keeping the three arrays aligned.
        // The result is true even if every folder is empty, so callers must check the entries.
        folders.Add(FindVisualStudioFolder(each.number));
    }
    return true;
}

wxString FindMSBuildFolder(const wxString& root)
{
    if (root.empty())
        return wxString();
    // The unnumbered "Current" folder takes precedence over any numbered one.
    const wxString current = wbJoinPath(root, wxT("MSBuild/Current/Bin"));
    if (wxFileName::DirExists(current))
    {
        wxLogVerbose(_("Found build tools in %s"), current);
        return current;
    }
    const wxString msbuild = wbJoinPath(root, wxT("MSBuild"));
    if (wxFileName::DirExists(msbuild))
    {
        wxArrayString versions = VersionFolders(msbuild, wxT("*.*"));
        if (!versions.empty())
        {
            // The versions are sorted oldest first, so with "4.0", "14.0" and "15.0" the last is
            // "15.0". Only that one is tried.
            const wxString bin = wbJoinPath(wbJoinPath(msbuild, versions.Last()), wxT("Bin"));
            if (wxFileName::DirExists(bin))
            {
                wxLogVerbose(_("Found build tools in %s"), bin);
                return bin;
            }
        }
    }
    return wxString();
}

wxString FindVCToolsVersion(const wxString& root, wxArrayString* versions)
{
    return NewestVersionFolder(root, wxT("VC/Tools/MSVC"), wxT("*.*.*"), versions);
}

wxString FindWindowsSDKVersion(const wxString& root, wxArrayString* versions)
{
    return NewestVersionFolder(root, wxT("Include"), wxT("*.*.*"), versions);
}

wxString FindWindowsKitsFolder(int, wxArrayString*)
{
    return wxString();   // only the registry knows the kits
}

wxString FindMinGWFolder()
{
    // g++ is looked for along the entire PATH before clang++, so it wins even if clang++ sits in
    // an earlier entry.
    wxString root = RootOfProgramOnPath(wxT("g++"));
    if (root.empty())
        root = RootOfProgramOnPath(wxT("clang++"));
    return root;
}

wxString FindWxWidgetsFolder() { return wxString(); }
