#include <gtest/gtest.h>

#include <wx/filename.h>

#include <unistd.h>

#include "base/files/foldertree.h"
#include "support/testsupport.h"

TEST(FolderTree, SubfoldersAndRelativePaths)
{
    fwtest::TempDir dir;
    wxArrayString names;
    EXPECT_TRUE(ListSubfolders(dir.Path(), names, "*"));
    EXPECT_TRUE(names.IsEmpty());
    for (const char* name : {"vc10", "vc9", ".git", "mingw"})
        ASSERT_TRUE(wxMkdir(dir.File(name)));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("vc-file"), ""));
    names.Add("kept");
    EXPECT_TRUE(ListSubfolders(dir.Path(), names, "vc*"));
    names.Sort();
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()),
              (std::vector<wxString>{"kept", "vc10", "vc9"}));
    EXPECT_FALSE(ListSubfolders(dir.File("missing"), names, "*"));

    struct Case
    {
        wxString path, base, expected;
    };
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
