/*
 * These tests run the folder helpers on real files in a temporary directory made afresh for each
 * test. CopyFolderTree is checked by comparing shell listings and file bytes of source and copy,
 * then by its error texts. ListSubfolders and MakeRelativePathTo are checked by the values they
 * leave in the caller's variables.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <unistd.h>

#include "base/files/foldertree.h"
#include "support/testsupport.h"

namespace
{
// Running find from inside the folder makes the paths relative, so listings of two different
// folders can be compared. The pattern '.*' also matches the starting point ".", so it is let back
// in by name: an empty folder gives ".\n". The C locale fixes the sort order.
std::string Listing(const wxString& folder)
{
    auto result = fwtest::RunCommand("cd " + fwtest::ShellQuote(folder.ToStdString()) +
                                     " && find . -not -name '.*' -o -name . | LC_ALL=C sort");
    return result.output;
}
}  // namespace

TEST(FolderTree, CopiesEveryVisibleFileAndFolderBelow)
{
    fwtest::TempDir dir;
    const wxString src = dir.File("src");
    ASSERT_TRUE(wxFileName::Mkdir(src + "/a/b", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxMkdir(src + "/.hidden"));
    ASSERT_TRUE(wxMkdir(src + "/empty"));
    ASSERT_TRUE(fwtest::WriteBytes(src + "/top.txt", "top"));
    ASSERT_TRUE(fwtest::WriteBytes(src + "/.secret", "hidden"));
    // The length is passed because the first byte is NUL, which would otherwise end the string at
    // once.
    ASSERT_TRUE(fwtest::WriteBytes(src + "/a/b/deep.bin", std::string("\0\1\2", 3)));

    wxString message = "untouched";
    ASSERT_TRUE(CopyFolderTree(src, dir.File("copy"), &message));
    EXPECT_EQ(message, "untouched");
    // Listing leaves out hidden names on both sides, so equality cannot show that .secret stayed
    // behind; the next check looks for it directly.
    EXPECT_EQ(Listing(dir.File("copy")), Listing(src));
    EXPECT_FALSE(wxFileExists(dir.File("copy/.secret")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("copy/a/b/deep.bin")), std::string("\0\1\2", 3));
    // Copying again overwrites.
    ASSERT_TRUE(fwtest::WriteBytes(src + "/top.txt", "new top"));
    ASSERT_TRUE(CopyFolderTree(src, dir.File("copy")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("copy/top.txt")), "new top");

    // Only hidden files: the target is made, nothing copied.
    const wxString hiddenOnly = dir.File("hidden-only");
    ASSERT_TRUE(wxMkdir(hiddenOnly));
    ASSERT_TRUE(fwtest::WriteBytes(hiddenOnly + "/.x", "x"));
    ASSERT_TRUE(CopyFolderTree(hiddenOnly, dir.File("hidden-copy")));
    EXPECT_EQ(Listing(dir.File("hidden-copy")), ".\n");
}

TEST(FolderTree, FailuresSayWhatWentWrong)
{
    fwtest::TempDir dir;
    wxString message;
    EXPECT_FALSE(CopyFolderTree(dir.File("missing"), dir.File("target"), &message));
    EXPECT_EQ(message, "Could not open folder " + dir.File("missing"));
    EXPECT_TRUE(wxDirExists(dir.File("target")));   // made before the listing failed

    {
        wxLogNull quiet;
        // The source exists here, so the failure comes from the target: its missing parents are
        // not created.
        EXPECT_FALSE(CopyFolderTree(dir.Path(), dir.File("no/such/parent"), &message));
    }
    EXPECT_EQ(message, "Could not create folder " + dir.File("no/such/parent"));

    // A target file that cannot be written (ordinary users only: the
    // superuser writes anything).
    if (geteuid() != 0)
    {
        const wxString src = dir.File("src");
        ASSERT_TRUE(wxMkdir(src) && wxMkdir(dir.File("dst")));
        ASSERT_TRUE(fwtest::WriteBytes(src + "/f.txt", "new"));
        ASSERT_TRUE(fwtest::WriteBytes(dir.File("dst/f.txt"), "old"));
        wxFileName(dir.File("dst/f.txt")).SetPermissions(0444);
        wxLogNull quiet;
        EXPECT_FALSE(CopyFolderTree(src, dir.File("dst"), &message));
        EXPECT_EQ(message, "Could not copy " + src + "/f.txt");
    }
}

TEST(FolderTree, SubfoldersAndRelativePaths)
{
    fwtest::TempDir dir;
    wxArrayString names;
    EXPECT_TRUE(ListSubfolders(dir.Path(), names, "*"));
    EXPECT_TRUE(names.IsEmpty());
    for (const char* name : {"vc10", "vc9", ".git", "mingw"})
        ASSERT_TRUE(wxMkdir(dir.File(name)));
    // Matches "vc*" by name but is a file, so it must not be listed.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("vc-file"), ""));
    // An entry already in the array must survive: results are appended.
    names.Add("kept");
    EXPECT_TRUE(ListSubfolders(dir.Path(), names, "vc*"));
    // Sorting removes any dependence on directory order; "vc10" precedes "vc9" because '1' sorts
    // before '9'.
    names.Sort();
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
              (std::vector<wxString>{"kept", "vc10", "vc9"}));
    EXPECT_FALSE(ListSubfolders(dir.File("missing"), names, "*"));

    struct Case
    {
        wxString path, base, expected;
    };
    // In the last case "projects" merely begins with the text "proj". The shared folder is
    // /home/u, so one step up gives "../projects/x.h".
    const Case cases[] = {
        {"C:/a/b/c.txt", "C:/a", "b/c.txt"},
        {"/home/u/proj/src/main.cpp", "/home/u/proj", "src/main.cpp"},
        {"/home/u/other/x.h", "/home/u/proj", "../other/x.h"},
        {"/home/u/projects/x.h", "/home/u/proj", "../projects/x.h"},
    };
    for (const Case& c : cases)
    {
        wxString result = "unchanged";
        EXPECT_TRUE(MakeRelativePathTo(c.path, c.base, result)) << c.path;
        EXPECT_EQ(result, c.expected) << c.path;
    }
}
