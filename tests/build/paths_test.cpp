// The path variables through a real settings file, their defaults, and the
// detection of installed tools.
#include "buildfixture.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include "build/detection.h"
#include "model/propertystore.h"
#include "support/scopedenv.h"

using namespace buildtest;

namespace
{
// Writes the entries as "name=value;" in their stored order, so that one comparison checks names,
// values and positions together. Two entries A and B give "A=/a;B=/b;".
wxString Joined(const wbPaths& paths)
{
    wxString text;
    for (size_t i = 0; i < paths.GetCount(); ++i)
        text += paths.GetName(i) + wxT("=") + paths.GetValue(i) + wxT(";");
    return text;
}

// The group "Paths" of a settings file, read or written as the
// application does.
class PathsGroup
{
public:
    // Only the given local file is opened, so no system-wide settings can mix into the test. The
    // current path is set to the group because Read and Write are handed just the config object
    // and work at its current path.
    explicit PathsGroup(const wxString& file)
        : m_config(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE)
    {
        m_config.SetPath(wxT("/Paths"));
    }
    // The flush puts the changes on disk when the object goes out of scope. The tests keep each
    // PathsGroup in a block of its own so that the file is complete before it is read again.
    ~PathsGroup()
    {
        m_config.SetPath(wxT("/"));
        m_config.Flush();
    }
    wxFileConfig& Config() { return m_config; }

private:
    wxFileConfig m_config;
};
}  // namespace

TEST_F(ConfigTest, PathVariablesGoThroughTheSettingsFile)
{
    const wxString file = m_dir.File(wxT("settings.ini"));
    ASSERT_TRUE(fwtest::WriteBytes(file, "[Paths]\nMSVC90EXPRESSDIR=/old\nMSVC90DIR=/vs9\nWXWIN=/stored\n"
                                         "Gone=/x\n[Other]\nkeep=1\n"));
    wbPaths paths;
    // This entry is set before the reading and is not in the file: it shows that Read keeps what
    // is already there.
    paths.SetPath(wxT("KEPT"), wxT("/mine"));
    {
        PathsGroup group(file);
        // The file names MSVC90DIR, WXWIN and then Gone, but wxFileConfig enumerates entries
        // sorted by name, so they arrive as Gone, MSVC90DIR, WXWIN.
        ASSERT_TRUE(paths.Read(group.Config()));
    }
    // Reading merges, in the order the settings file lists its entries;
    // the obsolete Express root is skipped.
    EXPECT_EQ(Joined(paths), wxT("KEPT=/mine;Gone=/x;MSVC90DIR=/vs9;WXWIN=/stored;"));

    // An unknown name is not added by a look-up, but by a reference.
    EXPECT_EQ(paths.GetPath(wxT("wxwin")), wxT(""));
    // Names are case-sensitive: WXWIN is stored, yet "wxwin" is unknown and its look-up gives an
    // empty string.
    EXPECT_FALSE(paths.HasPath(wxT("wxwin")));
    // GetPathRef creates the missing entry at the end of the list, and the assignment writes
    // through the returned reference.
    paths.GetPathRef(wxT("NEW")) = wxT("/new");
    paths.SetPath(wxT("KEPT"), wxT("/changed"));   // keeps its place
    EXPECT_TRUE(paths.RemovePath(wxT("Gone")));
    EXPECT_EQ(Joined(paths), wxT("KEPT=/changed;MSVC90DIR=/vs9;WXWIN=/stored;NEW=/new;"));

    {
        PathsGroup group(file);
        ASSERT_TRUE(paths.Write(group.Config()));
    }
    // Writing must also remove entries the object no longer has, here Gone and the skipped Express
    // root, while the group Other stays as it was.
    const std::string written = fwtest::ReadBytes(file);
    EXPECT_EQ(written.find("EXPRESS"), std::string::npos) << written;
    EXPECT_EQ(written.find("Gone"), std::string::npos) << written;
    EXPECT_NE(written.find("keep=1"), std::string::npos) << written;
    wbPaths again;
    {
        PathsGroup group(file);
        again.Read(group.Config());
    }
    // Both sides are sorted first because IsEqual also compares the order: NEW stands last in
    // paths, but was read back in the order of the file's enumeration.
    again.Sort();
    paths.Sort();
    EXPECT_TRUE(again.IsEqual(paths));

    // Stored values win over the environment and the defaults, even empty.
    fwtest::ScopedEnv wxwin(wxT("WXWIN"), wxT("/from-environment"));
    fwtest::ScopedEnv msys(wxT("MSYSDIR"), wxT("/msys"));
    again.SetPath(wxT("MSVC100DIR"), wxT(""));
    // AddDefaults fills in only names that are missing. WXWIN therefore keeps /stored although the
    // environment offers another value, whereas MSYSDIR has no entry yet and takes /msys.
    again.AddDefaults();
    EXPECT_EQ(again.GetPath(wxT("WXWIN")), wxT("/stored"));
    EXPECT_EQ(again.GetPath(wxT("MSYSDIR")), wxT("/msys"));
    EXPECT_TRUE(again.HasPath(wxT("FWPROJECTS")));
    // Only the end is compared, as the folder in front of it depends on the machine.
    EXPECT_TRUE(again.GetPath(wxT("FWPROJECTS")).EndsWith(wxT("/Formwrighter Projects")));
    EXPECT_EQ(again.GetPath(wxT("MSVC100DIR")), wxT(""));
}

TEST_F(ConfigTest, DefaultsFindTheInstalledCompilerForItsRoot)
{
    // This installs the source of defaults for the whole process, not for one wbPaths object, so
    // it has to come before AddDefaults and be taken out again at the end.
    wbRegisterPathDefaults();
    fwtest::ScopedEnv mingw(wxT("MINGWDIR"));
    fwtest::ScopedEnv cygwin(wxT("CYGWINDIR"), wxT("/cygdrive"));
    wbPaths paths;
    paths.AddDefaults();
    const wxString gxx = fwtest::RunCommand("command -v g++").output;
    // The value is the folder above "bin": a compiler at /usr/bin/g++ gives /usr. The output of
    // the command in gxx serves only to explain a failure.
    EXPECT_EQ(paths.GetPath(wxT("MINGWDIR")), wxT("/usr")) << gxx;
    EXPECT_EQ(paths.GetPath(wxT("CYGWINDIR")), wxT("/cygdrive"));
    // Every root a Visual C++ project may use is offered, empty.
    EXPECT_TRUE(paths.HasPath(wxT("MSVC170DIR")));
    EXPECT_EQ(paths.GetPath(wxT("MSVC60DIR")), wxT(""));
    EXPECT_FALSE(paths.HasPath(wxT("MSVC180DIR")));
    // The NUL escape character turns off the escaping of wxJoin, so the names are joined exactly
    // as they are.
    const wxString names = wxJoin(paths.GetNames(), wxT(','), wxT('\0'));
    EXPECT_TRUE(names.StartsWith(wxT("FWPROJECTS,WXWIN,MSYSDIR,PLATFORMSDK,MSBUILDDIR,MINGWDIR,CYGWINDIR,MSVCDIR,")))
        << names;
    // The checks above are EXPECTs, which do not leave the function, so this line is reached even
    // after a failure. An ASSERT before it could leave the source installed for later tests.
    wbPaths::SetDefaultsSource(nullptr);
}

TEST_F(ConfigTest, SortingPutsTheToolkitFirstThenCharacterOrder)
{
    wbPaths paths, reordered;
    for (const wxChar* name : {wxT("b"), wxT("WXWIN"), wxT("A"), wxT("MSVC60DIR"), wxT("MSVC100DIR")})
        paths.AddPath(name, wxString(wxT("/")) + name);
    // The test comes before the decrement, so the unsigned index runs from 4 to 0 for five entries
    // and stops without wrapping round. The result holds the same pairs in reverse.
    for (size_t i = paths.GetCount(); i-- > 0;)
        reordered.AddPath(paths.GetName(i), paths.GetValue(i));
    EXPECT_FALSE(reordered.IsEqual(paths));
    paths.Sort();
    // After WXWIN the character codes decide: capitals come before "b", and MSVC100DIR before
    // MSVC60DIR because '1' is less than '6'; the numbers are not read as numbers.
    EXPECT_EQ(Joined(paths), wxT("WXWIN=/WXWIN;A=/A;MSVC100DIR=/MSVC100DIR;MSVC60DIR=/MSVC60DIR;b=/b;"));
}

TEST_F(ConfigTest, DetectionChoosesTheNewestVersionByNumber)
{
    const wxString root = m_dir.Path();
    // In each group the newest version would lose a comparison by text: "14.9.1" sorts after
    // "14.16.27023", and "9.0" after "15.0". The folder "notes" is no version and must be passed
    // over.
    for (const wxChar* sub : {wxT("VC/Tools/MSVC/14.9.1"), wxT("VC/Tools/MSVC/14.16.27023"),
                              wxT("VC/Tools/MSVC/notes"), wxT("Include/10.0.9.0"),
                              wxT("Include/10.0.10240.0"), wxT("MSBuild/9.0/Bin"),
                              wxT("MSBuild/15.0/Bin"), wxT("MSBuild/Current")})
        ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/") + sub, 0755, wxPATH_MKDIR_FULL));
    wxArrayString versions;
    EXPECT_EQ(FindVCToolsVersion(root, &versions), wxT("14.16.27023"));
    // The optional list receives the versions found in ascending numeric order, without "notes".
    EXPECT_EQ(wxJoin(versions, wxT(','), wxT('\0')), wxT("14.9.1,14.16.27023"));
    EXPECT_EQ(FindWindowsSDKVersion(root), wxT("10.0.10240.0"));
    // "Current" has no "Bin": the newest numbered one serves.
    EXPECT_EQ(FindMSBuildFolder(root), root + wxT("/MSBuild/15.0/Bin"));
    EXPECT_EQ(FindVCToolsVersion(root + wxT("/none")), wxT(""));

    // The compiler root is the folder above the "bin" on the PATH that holds g++.
    ASSERT_TRUE(wxFileName::Mkdir(root + wxT("/gcc/bin"), 0755, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(root + wxT("/gcc/bin/g++"), "#!/bin/sh\n"));
    wxFileName(root + wxT("/gcc/bin/g++")).SetPermissions(wxS_DEFAULT | wxPOSIX_USER_EXECUTE);
    {
        // The variable is replaced as a whole, so the machine's own g++ cannot be found. The first
        // folder does not exist, and the search has to go on to the second.
        fwtest::ScopedEnv path(wxT("PATH"), root + wxT("/nothing:") + root + wxT("/gcc/bin"));
        EXPECT_EQ(FindMinGWFolder(), root + wxT("/gcc"));
    }
    {
        fwtest::ScopedEnv path(wxT("PATH"), root + wxT("/nothing"));
        EXPECT_EQ(FindMinGWFolder(), wxT(""));
    }
    EXPECT_EQ(FindWxWidgetsInstallFolder(), wxT(""));
    EXPECT_EQ(FindVisualStudioFolder(170), wxT(""));
}

TEST_F(ConfigTest, VisualCxxVersionsAreNamedAndNumbered)
{
    // The number is ten times the version, and the fraction is dropped except for 71: 75 gives
    // "7", but 71 gives "7.1". Zero and negative numbers fall back to "14".
    const struct
    {
        int number;
        const char* text;
    } names[] = {{71, "7.1"}, {0, "14"}, {-5, "14"}, {60, "6"}, {180, "18"}, {75, "7"}};
    for (const auto& n : names)
        EXPECT_EQ(VCVersionNumberToString(n.number), n.text) << n.number;
    // The argument is an index from 0 to 12, matching the 13 descriptions counted below. Index 12
    // gives 180, and an index outside the range gives 60.
    EXPECT_EQ(GetVCVersionNumber(-1), 60);
    EXPECT_EQ(GetVCVersionNumber(13), 60);
    EXPECT_EQ(GetVCVersionNumber(12), 180);
    EXPECT_EQ(GetVCVersionDescription(71), wxT("Version 7.1 (2003)"));
    EXPECT_EQ(GetVCVersionDescription(130), wxT(""));
    EXPECT_EQ(GetVCVersionDescriptions().size(), 13u);
    EXPECT_EQ(GetWxWidgetsVersions().size(), 23u);
    wxArrayString versionNames(1, wxT("kept")), variables;
    GetVCVersions(versionNames, variables);
    // GetVCVersions appends to the array it is given: the entry "kept" and 15 names make 16.
    EXPECT_EQ(versionNames.size(), 16u);
    EXPECT_EQ(variables[4], wxT("MSVC80DIR"));   // "8 (Express)" shares the full edition's root
}
