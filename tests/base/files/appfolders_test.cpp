/*
 * Checks how the program finds its own folder, the temporary, data and documents folders and the
 * programs on the PATH, whether a folder can be written to, and how a command line splits. Many
 * answers depend on the environment, so the tests set or unset variables for the length of a scope
 * and build the folders they need under a temporary one. The order of steps matters where a folder
 * or program made halfway through is meant to change the next answer.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <unistd.h>

#include "base/files/appfolders.h"
#include "base/files/specialfolders.h"
#include "support/launchrecorder.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"

namespace
{
// Hidden files are listed so that a leftover dot file would be noticed, and the names are sorted
// because the order a folder is read in is not fixed. Without wxDIR_DIRS, subfolders are not
// entered.
wxArrayString ListFolder(const wxString& folder)
{
    wxArrayString names;
    wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    names.Sort();
    return names;
}

bool MakeProgram(const wxString& path)
{
    return fwtest::WriteBytes(path, "#!/bin/sh\n") && wxFileName(path).SetPermissions(0755);
}
}  // namespace

TEST(AppFolders, FindAppPathTakesTheVariableThenTheProgramPathThenThePath)
{
    fwtest::TempDir dir;
    const wxString bin1 = dir.File("bin1"), bin2 = dir.File("bin2"), work = dir.File("work");
    ASSERT_TRUE(wxMkdir(bin1) && wxMkdir(bin2) && wxMkdir(work));
    ASSERT_TRUE(MakeProgram(bin2 + "/formwrighter"));
    ASSERT_TRUE(MakeProgram(work + "/local-app"));
    fwtest::ScopedEnv path("PATH", bin1 + ":" + bin2);

    {
        // The variable wins as it stands, even for a folder that is not there.
        fwtest::ScopedEnv variable("FORMWRIGHTERDIR", "/no/such/folder");
        EXPECT_EQ(FindAppPath("/usr/bin/formwrighter", work, "FORMWRIGHTERDIR"),
                  "/no/such/folder");
    }
    fwtest::ScopedEnv unset("FORMWRIGHTERDIR");
    // A variable that is set but empty counts as unset: the row that names it goes on to the PATH
    // and finds bin2.
    fwtest::ScopedEnv empty("FW_EMPTY_VARIABLE", "");
    struct Case
    {
        wxString argv0, current, variable, expected;
    };
    // A folder in argv0 decides first, then the current folder if it holds the program, then the
    // PATH. The search goes by the name in argv0: nowhere-app gives nothing although bin2 holds
    // the formwrighter named in the last argument.
    const Case cases[] = {
        {"/opt/fw/bin/formwrighter", work, "FORMWRIGHTERDIR", "/opt/fw/bin"},
        {"/formwrighter", "", "", "/"},
        {"C:app.exe", "", "", "C:."},
        {"local-app", work, "FORMWRIGHTERDIR", work},
        {"local-app", work + "/", "", work},
        // Not beside the current folder: the PATH's folder holds it.
        {"formwrighter", work, "FW_EMPTY_VARIABLE", bin2},
        // No current folder: straight to the PATH.
        {"formwrighter", "", "FORMWRIGHTERDIR", bin2},
        {"nowhere-app", work, "FORMWRIGHTERDIR", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAppPath(c.argv0, c.current, c.variable, "formwrighter"), c.expected)
            << c.argv0 << " in " << c.current;
}

TEST(AppFolders, TemporaryFoldersComeFromTheEnvironmentWithoutTrailingSeparator)
{
    fwtest::TempDir dir;
    {
        fwtest::ScopedEnv tmpdir("TMPDIR", dir.Path() + "/");
        EXPECT_EQ(GetLongTempFolder(), dir.Path());
        EXPECT_EQ(GetTempFolder(), dir.Path());
    }
    {
        fwtest::ScopedEnv tmpdir("TMPDIR");
        // The folder sub is not made, so the variable's value is passed on without a check that it
        // exists.
        fwtest::ScopedEnv tmp("TMP", dir.Path() + "/sub/");
        EXPECT_EQ(GetLongTempFolder(), dir.Path() + "/sub");
    }
    {
        fwtest::ScopedEnv tmpdir("TMPDIR"), tmp("TMP"), temp("TEMP");
        EXPECT_FALSE(GetLongTempFolder().empty());
        EXPECT_FALSE(GetLongTempFolder().EndsWith("/"));
        EXPECT_TRUE(wxDirExists(GetTempFolder()));
    }
}

TEST(AppFolders, DocumentsAndDataFoldersAreFoundAndMadeWhenAsked)
{
    fwtest::TempDir dir;
    const wxString home = dir.File("home");
    ASSERT_TRUE(wxMkdir(home));
    fwtest::ScopedEnv homeVariable("HOME", home);
    // With the XDG variables unset, the data folder follows HOME, which keeps it inside the
    // temporary folder and out of the user's real home.
    fwtest::ScopedEnv xdgData("XDG_DATA_HOME");
    fwtest::ScopedEnv xdgConfig("XDG_CONFIG_HOME");

    // With false the folder is named but not made; the later call with true gives the same path
    // and makes it.
    const wxString data = GetUserDataFolder(wxEmptyString, wxEmptyString, false);
    EXPECT_TRUE(data.StartsWith(home)) << data;
    EXPECT_FALSE(wxDirExists(data));
    EXPECT_EQ(GetUserDataFolder("ignored", "ignored", true), data);
    EXPECT_TRUE(wxDirExists(data));
    EXPECT_EQ(GetCreatedUserDataFolder(), data);

    const wxString documents = GetMyDocumentsFolder();
    EXPECT_FALSE(documents.empty());
    EXPECT_EQ(GetUserDocumentsFolder(), documents);
}

TEST(AppFolders, DocumentsFolderFallsBackThroughProfileAndHome)
{
    using wbSpecialFolderDetail::ChooseDocumentsFolder;
    fwtest::TempDir dir;
    const wxString profile = dir.File("profile"), home = dir.File("home");
    ASSERT_TRUE(wxMkdir(profile) && wxMkdir(home));

    // A standard folder, when given, wins outright. After that each folder made in the profile
    // outranks the answer before it: the profile itself, then its My Documents, then its
    // Documents.
    EXPECT_EQ(ChooseDocumentsFolder("/std/docs", profile, home), "/std/docs");
    EXPECT_EQ(ChooseDocumentsFolder("", profile, home), profile);
    EXPECT_FALSE(wxDirExists(profile + "/Documents"));   // never made in the profile
    ASSERT_TRUE(wxMkdir(profile + "/My Documents"));
    EXPECT_EQ(ChooseDocumentsFolder("", profile, home), profile + "/My Documents");
    ASSERT_TRUE(wxMkdir(profile + "/Documents"));
    EXPECT_EQ(ChooseDocumentsFolder("", profile, home), profile + "/Documents");

    // Without a profile the home's "Documents" is made when missing.
    EXPECT_EQ(ChooseDocumentsFolder("", "", home), home + "/Documents");
    EXPECT_TRUE(wxDirExists(home + "/Documents"));
    // With both folders present in the home, My Documents wins, the reverse of the order in the
    // profile.
    ASSERT_TRUE(wxMkdir(home + "/My Documents"));
    EXPECT_EQ(ChooseDocumentsFolder("", "", home), home + "/My Documents");
    // A home where nothing can be made is itself the answer.
    EXPECT_EQ(ChooseDocumentsFolder("", "", dir.File("missing")), dir.File("missing"));
}

TEST(AppFolders, FolderChecksLeaveNoProbeAndTouchNoUserFile)
{
    fwtest::TempDir dir;
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("test.txt"), "the user's own notes"));
    const wxArrayString before = ListFolder(dir.Path());

    EXPECT_TRUE(CanCreateFileInFolder(dir.Path()));
    EXPECT_TRUE(CanCreateFileInFolder(dir.Path() + "/"));
    EXPECT_EQ(ListFolder(dir.Path()), before);
    EXPECT_EQ(fwtest::ReadBytes(dir.File("test.txt")), "the user's own notes");

    EXPECT_TRUE(IsFolderWritable(dir.Path()));
    EXPECT_FALSE(IsFolderReadOnly(dir.Path()));
    // A missing folder is neither writable nor read-only, so one answer cannot be had by negating
    // the other.
    const wxString missing = dir.File("missing");
    EXPECT_FALSE(IsFolderWritable(missing));
    EXPECT_FALSE(IsFolderReadOnly(missing));
    EXPECT_FALSE(CanCreateFileInFolder(missing));

    // Permissions do not bind the superuser, so only an ordinary user can
    // see a folder refused.
    if (geteuid() != 0)
    {
        const wxString locked = dir.File("locked");
        ASSERT_TRUE(wxMkdir(locked, 0555));
        EXPECT_TRUE(IsFolderReadOnly(locked));
        EXPECT_FALSE(IsFolderWritable(locked));
        EXPECT_FALSE(CanCreateFileInFolder(locked));
        wxFileName::DirName(locked).SetPermissions(0755);
    }
    EXPECT_EQ(GetVolumeLabel(dir.File("missing")), "");
    GetVolumeLabel("/");   // answers (most often empty) without failing
}

TEST(SpecialFolders, ProgramsAreFoundOnThePathInItsOrder)
{
    fwtest::TempDir dir;
    const wxString a = dir.File("a"), b = dir.File("b");
    ASSERT_TRUE(wxMkdir(a) && wxMkdir(b));
    ASSERT_TRUE(MakeProgram(b + "/tool"));
    ASSERT_TRUE(wxMkdir(a + "/tool-folder"));
    {
        // The empty entry between the two colons must not end the search, or b would not be
        // reached.
        fwtest::ScopedEnv path("PATH", a + "::" + b);
        EXPECT_EQ(FindFileInPath("tool"), b + "/tool");
        // The program is added to the earlier folder after the first search, so a remembered
        // answer would fail here.
        ASSERT_TRUE(MakeProgram(a + "/tool"));
        EXPECT_EQ(FindFileInPath("tool"), a + "/tool");
        EXPECT_EQ(FindFileInPath("tool-folder"), "");   // folders are not files
        EXPECT_EQ(FindFileInPath("missing-tool"), "");
    }
    // The real PATH of this system holds the shell.
    const wxString shell = FindFileInPath("sh");
    ASSERT_FALSE(shell.empty());
    EXPECT_TRUE(wxFileName(shell).IsAbsolute());
    fwtest::RecordingLauncher launcher;
    // An empty path reports success yet launches nothing, so the return value does not show that a
    // folder was opened.
    EXPECT_TRUE(OpenFolderInExplorer(""));
    EXPECT_TRUE(launcher.m_documents.IsEmpty());
    EXPECT_TRUE(OpenFolderInExplorer(dir.Path()));
    ASSERT_EQ(launcher.m_documents.GetCount(), 1u);
    EXPECT_EQ(launcher.m_documents[0], dir.Path());
}

TEST(SpecialFolders, CommandLinesSplitIntoArguments)
{
    struct Case
    {
        wxString line;
        std::vector<wxString> expected;
    };
    // A backslash takes the next character as it stands, so C:\dir loses its backslash and C:\\dir
    // keeps one. A closing quote ends the argument, which splits 'it''s' in two. A pair of quotes
    // with nothing inside gives an empty argument, while a lone opening quote at the end adds
    // none.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"a b \"c d\" 'e'", {"a", "b", "c d", "e"}},
        {"\"x", {"x"}},
        {"C:\\dir C:\\\\dir", {"C:dir", "C:\\dir"}},
        {"say\\ hello \\\"q\\\"", {"say hello", "\"q\""}},
        {"one 'it''s'", {"one", "it", "s"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {"keep this\\", {"keep"}},
        {"\"\" x", {"", "x"}},
        {"x \"", {"x"}},
        {"'a \"b\" c'", {"a \"b\" c"}},
    };
    for (const Case& c : cases)
    {
        wxArrayString got = SplitArguments(c.line);
        // Copied into a vector so that the whole list, its length included, is compared in one
        // step.
        std::vector<wxString> gotVector(got.begin(), got.end());
        EXPECT_EQ(gotVector, c.expected) << c.line;
    }
}
