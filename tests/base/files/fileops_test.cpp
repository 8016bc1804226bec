/*
 * Checks path helpers, which work on text, and file operations, which are tried on real files in a
 * temporary folder. The path tests are tables of inputs and expected results; the file tests build
 * a small tree, call one operation and look at what is on disk. Failures are checked for what they
 * leave untouched as well as for their result. The last tests open files relative to a folder
 * descriptor, also while another process exchanges names beneath it.
 */
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>
#include <wx/fileconf.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "base/files/fileops.h"
#include "support/filesupport.h"
#include "support/linkswapper.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

namespace
{
using fwtest::Utf8;

// Bytes of every value, so that a stray text conversion shows.
std::string AllByteValues(size_t count)
{
    std::string bytes;
    for (size_t i = 0; i < count; ++i)
        bytes += char((i * 7 + 3) & 0xFF);
    return bytes;
}
}  // namespace

TEST(PathHelpers, JoinPathAddsOneSeparator)
{
    // A separator already at the end of the folder or the start of the name is used and not
    // doubled. If either part is empty, the other comes back alone, without a separator.
    struct Case
    {
        const char* folder;
        const char* name;
        const char* expected;
    } cases[] = {
        {"/a/", "b", "/a/b"},   {"/a", "/b", "/a/b"}, {"/a", "b", "/a/b"},
        {"", "b", "b"},         {"/a", "", "/a"},     {"C:\\a\\", "b", "C:\\a\\b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(JoinPath(c.folder, c.name)), c.expected) << c.folder << " + " << c.name;
    // The third argument is the separator to insert when neither side brings one.
    EXPECT_EQ(Utf8(JoinPath("C:\\a", "b", "\\")), "C:\\a\\b");
}

TEST(PathHelpers, RelativePathsCompareWholeComponents)
{
    // Separators of both kinds compare as equal and come out as forward slashes. A path outside
    // the base is returned whole, and so is the base itself, which would otherwise become an empty
    // path.
    struct Case
    {
        const char* path;
        const char* base;
        const char* expected;
    } cases[] = {
        {"/proj/src/x.cpp", "/proj", "src/x.cpp"},
        {"/proj/src/x.cpp", "/proj/", "src/x.cpp"},
        {"c:\\Proj\\src\\x.cpp", "c:/Proj", "src/x.cpp"},   // an old project's path
        {"/ab/c", "/a", "/ab/c"},                          // "/a" is not a folder of "/ab/c"
        {"/proj/src/x.cpp", "/Proj", "/proj/src/x.cpp"},   // names differ in case
        {"/proj", "/proj", "/proj"},
        {"rel\\x.cpp", "/proj", "rel/x.cpp"},
        {"", "/proj", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8(MakePathRelative(c.path, c.base)), c.expected) << c.path << " in " << c.base;

    // An absolute path is kept as it is, and an empty one stays empty and does not turn into the
    // base.
    EXPECT_EQ(Utf8(MakePathAbsolute("src\\x.cpp", "/proj")), "/proj/src/x.cpp");
    EXPECT_EQ(Utf8(MakePathAbsolute("/abs/x.cpp", "/proj")), "/abs/x.cpp");
    EXPECT_EQ(Utf8(MakePathAbsolute("", "/proj")), "");
}

TEST(PathHelpers, VolumesAreTheToolkitsOnes)
{
    // This platform's paths have no volume; a drive letter is part of the
    // name, so both pass the path on whole.
    const char* paths[] = {"/home/u/x.cpp", "C:\\proj\\x.cpp", "rel/x", ""};
    for (const char* path : paths)
    {
        // The old text shows that the volume is cleared and not just left alone.
        wxString volume = "stale", rest;
        EXPECT_TRUE(SplitPathVolume(path, volume, rest)) << path;
        EXPECT_EQ(Utf8(volume), "") << path;
        EXPECT_EQ(Utf8(rest), path);
        // SplitPathVolume succeeds without a volume, whereas GetPathVolume returns false for the
        // same path.
        EXPECT_FALSE(GetPathVolume(path, volume)) << path;
    }
}

TEST(PathHelpers, ExtensionsAndNames)
{
    // An empty list accepts any extension. A dot in a folder name does not start one, whichever
    // separator follows it.
    struct StripCase
    {
        const char* path;
        const char* list;
        bool removed;
        const char* after;
    } strips[] = {
        {"x.html", "htm|html", true, "x"},
        {"x.htm", "html", true, "x"},   // the list is searched as text
        {"x.html", "png", false, "x.html"},
        {"README", "", false, "README"},
        {"dir.d/file", "", false, "dir.d/file"},
        {"dir.d\\file", "", false, "dir.d\\file"},
        {"/p/dlg.cpp", "", true, "/p/dlg"},
    };
    for (const StripCase& c : strips)
    {
        wxString path = c.path;
        EXPECT_EQ(StripFileExtension(path, c.list), c.removed) << c.path;
        EXPECT_EQ(Utf8(path), c.after) << c.path;
    }

    // An extension that matches without regard to case is kept as written, a different one is
    // replaced, and an empty path does not become a bare extension.
    struct EnsureCase
    {
        const char* path;
        const char* after;
    } ensures[] = {{"dlg.CPP", "dlg.CPP"}, {"dlg.h", "dlg.cpp"}, {"dlg", "dlg.cpp"}, {"", ""}};
    for (const EnsureCase& c : ensures)
    {
        wxString path = c.path;
        EnsureFileExtension(path, "cpp");
        EXPECT_EQ(Utf8(path), c.after) << c.path;
    }

    wxString folder, name, ext;
    SplitFilePath("/p/notes.v-2", &folder, &name, &ext);
    EXPECT_EQ(Utf8(folder), "/p");
    EXPECT_EQ(Utf8(name), "notes");
    EXPECT_EQ(Utf8(ext), "");

    EXPECT_TRUE(HasFileExtension("a/b.PNG", "png"));
    EXPECT_FALSE(HasFileExtension("a/b.png", "jpg"));
    // The dot belongs to the folder b.c, so the file has no extension.
    EXPECT_EQ(Utf8(GetFileExtension("a\\b.c\\name")), "");

    // Characters that are not allowed are dropped, not replaced. The second argument keeps spaces;
    // accented letters, dots, dashes and underscores stay in any case.
    EXPECT_EQ(Utf8(MakeSafeFilename("a b(1).txt")), "ab1.txt");
    EXPECT_EQ(Utf8(MakeSafeFilename("a b(1).txt", true)), "a b1.txt");
    EXPECT_EQ(Utf8(MakeSafeFilename(wxString::FromUTF8("d\xc3\xa9j\xc3\xa0_vu-2.x*?|"))),
              "d\xc3\xa9j\xc3\xa0_vu-2.x");

    // A leading slash of either kind or a drive letter makes a path absolute here.
    struct AbsCase
    {
        const char* path;
        bool absolute;
    } abs[] = {{"/x", true}, {"\\x", true}, {"C:x", true}, {"x/y", false}, {"", false}};
    for (const AbsCase& c : abs)
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;

    wxString trailing = "/a/b/";
    RemoveTrailingSeparator(trailing);
    EXPECT_EQ(Utf8(trailing), "/a/b");

    wxArrayString list;
    for (const char* s : {"b", "a", "b", "c", "a"})
        list.Add(s);
    // Works in place. The result tells whether there was something to change, so the second call
    // on the sorted list returns false.
    EXPECT_TRUE(SortUnique(list));
    EXPECT_EQ(Utf8(wxJoin(list, ',')), "a,b,c");
    EXPECT_FALSE(SortUnique(list));
}

TEST(FileOps, MakeDirectoriesCreatesEveryMissingLevel)
{
    fwtest::TempDir dir;
    wxString deep = dir.File("a/b/c");
    EXPECT_TRUE(MakeDirectories(deep));
    EXPECT_TRUE(wxDirExists(deep));
    EXPECT_TRUE(MakeDirectories(deep));   // already there
    // Backslashes separate folders too, so this makes x and y below the existing a.
    EXPECT_TRUE(MakeDirectories(dir.File("a\\x\\y")));
    EXPECT_TRUE(wxDirExists(dir.File("a/x/y")));

    // A relative path whose first folder is missing too.
    wxString cwd = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(dir.Path()));
    EXPECT_TRUE(MakeDirectories("r/s"));
    // The working directory belongs to the whole process, so it is put back before the next check.
    wxSetWorkingDirectory(cwd);
    EXPECT_TRUE(wxDirExists(dir.File("r/s")));

    fwtest::WriteBytes(dir.File("file"), "x");
    wxLogNull noLog;
    // A file stands where a folder is needed, so no folder can be made below it.
    EXPECT_FALSE(MakeDirectories(dir.File("file/sub")));
}

TEST(FileOps, FilesAreIdenticalComparesEveryByte)
{
    fwtest::TempDir dir;
    std::string big = AllByteValues(3000);   // three blocks
    std::string lastByteDiffers = big;
    // Index 2047 is the last byte of the second block of 1024, where a comparison that is one byte
    // short would miss it.
    lastByteDiffers[2047] ^= 1;
    // The length keeps the zero at index 2 in the string: five bytes and ten x make 15.
    std::string afterZero("ab\0cdxxxxxxxxxx", 15);
    std::string afterZero2 = afterZero;
    afterZero2[3] = 'X';   // differs only after a zero byte

    struct Case
    {
        std::string first, second;
        bool identical;
    } cases[] = {
        {big, big, true},
        {big, lastByteDiffers, false},
        {afterZero, afterZero2, false},
        {"abc", "abcd", false},
        {"", "", true},
    };
    for (const Case& c : cases)
    {
        fwtest::WriteBytes(dir.File("1"), c.first);
        fwtest::WriteBytes(dir.File("2"), c.second);
        EXPECT_EQ(FilesAreIdentical(dir.File("1"), dir.File("2")), c.identical)
            << c.first.size() << " / " << c.second.size();
    }
    fwtest::LogCapture log;
    // File 1 is empty after the last case, so a missing file is not taken for an empty one. The
    // missing file is not logged either.
    EXPECT_FALSE(FilesAreIdentical(dir.File("1"), dir.File("missing")));
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();
}

TEST(FileOps, MoveFileKeepsTheTargetUntilTheMoveWorked)
{
    fwtest::TempDir dir;
    wxString source = dir.File("new.txt"), target = dir.File("old.txt");
    fwtest::WriteBytes(source, "new");
    fwtest::WriteBytes(target, "old");
    EXPECT_TRUE(MoveFile(source, target));
    EXPECT_EQ(fwtest::ReadBytes(target), "new");
    EXPECT_FALSE(wxFileExists(source));

    // A move that cannot happen leaves the target as it was.
    fwtest::LogCapture log;
    EXPECT_FALSE(MoveFile(dir.File("missing.txt"), target));
    EXPECT_EQ(fwtest::ReadBytes(target), "new");
    EXPECT_TRUE(log.Contains("Could not rename " + dir.File("missing.txt") + " to " + target + "."))
        << log.Dump();

    // Copying refuses an existing target unless told to overwrite.
    fwtest::WriteBytes(source, "copy");
    EXPECT_FALSE(CopyFileTo(source, target, false));
    EXPECT_TRUE(log.Contains("Failed to copy the file")) << log.Dump();
    EXPECT_TRUE(CopyFileTo(source, target, true));
    EXPECT_EQ(fwtest::ReadBytes(target), "copy");
}

TEST(FileOps, IsFileReadOnlyAsksTheProbeOnlyForFiles)
{
    // The test object answers for the paths marked in it, which avoids relying on real permissions
    // that a privileged user would bypass.
    fwtest::TempDir dir;
    wxString file = dir.File("f.txt");
    fwtest::WriteBytes(file, "x");
    EXPECT_FALSE(IsFileReadOnly(file));

    fwtest::ReadOnlyFiles readOnly;
    readOnly.MarkReadOnly(file);
    readOnly.MarkReadOnly(dir.Path());
    readOnly.MarkReadOnly(dir.File("missing"));
    EXPECT_TRUE(IsFileReadOnly(file));
    EXPECT_FALSE(IsFileReadOnly(dir.Path()));           // a folder
    EXPECT_FALSE(IsFileReadOnly(dir.File("missing")));  // no file at all
}

TEST(FileOps, FilePermissionsCarryOver)
{
    fwtest::TempDir dir;
    wxString a = dir.File("a"), b = dir.File("b");
    fwtest::WriteBytes(a, "a");
    fwtest::WriteBytes(b, "b");
    ASSERT_EQ(chmod(a.fn_str(), 0640), 0);
    EXPECT_TRUE(CopyFilePermissions(a, b));
    struct stat st;
    ASSERT_EQ(stat(b.fn_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions.
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // Without a source file the target gets the default for new files, 0666 less the umask: with
    // 022 that is 0644. The umask is fixed for the call and then put back, as it belongs to the
    // whole process.
    mode_t old = umask(022);
    EXPECT_TRUE(CopyFilePermissions(dir.File("none"), b));
    umask(old);
    ASSERT_EQ(stat(b.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(FileOps, StreamsCarryFilesWhole)
{
    fwtest::TempDir dir;
    std::string bytes = AllByteValues(2500);

    wxMemoryInputStream in(bytes.data(), bytes.size());
    EXPECT_TRUE(SaveStreamToFile(in, dir.File("saved.bin"), bytes.size()));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("saved.bin")), bytes);

    wxMemoryOutputStream out;
    // The file is read back in binary, so the 2500 bytes, zeros included, have to agree.
    EXPECT_TRUE(WriteFileToStream(out, dir.File("saved.bin")));
    std::string back(out.GetLength(), '\0');
    out.CopyTo(&back[0], back.size());
    EXPECT_EQ(back, bytes);

    wxMemoryOutputStream buffer;
    EXPECT_TRUE(LoadFileIntoBuffer(buffer, dir.File("saved.bin")));
    EXPECT_EQ((size_t)buffer.GetLength(), bytes.size());
    {
        wxLogNull noLog;
        EXPECT_FALSE(LoadFileIntoBuffer(buffer, dir.File("missing.bin")));
        // The target folder does not exist and is not made.
        EXPECT_FALSE(SaveStreamToFile(in, dir.File("no/such/folder/x"), 1));
    }

    wxMemoryInputStream whole(bytes.data(), bytes.size());
    wxMemoryOutputStream copy;
    EXPECT_TRUE(CopyStream(whole, copy));
    EXPECT_EQ((size_t)copy.GetLength(), bytes.size());

    // Fewer bytes than asked for: what is there is copied.
    wxMemoryInputStream shortIn(bytes.data(), 100);
    wxMemoryOutputStream shortOut;
    // The end of the input is not an error: 100 of the 1000 bytes are copied and the result is
    // true.
    EXPECT_TRUE(CopyStreamBytes(shortIn, shortOut, 1000));
    EXPECT_EQ(shortOut.GetLength(), 100);
}

TEST(FileOps, FolderTrees)
{
    fwtest::TempDir dir;
    wxString src = dir.File("src");
    ASSERT_TRUE(MakeDirectories(src + "/sub/deeper"));
    fwtest::WriteBytes(src + "/a.txt", "a");
    fwtest::WriteBytes(src + "/b.cpp", "b");
    fwtest::WriteBytes(src + "/.hidden", "h");
    fwtest::WriteBytes(src + "/sub/c.txt", "c");
    fwtest::WriteBytes(src + "/sub/deeper/d.txt", "d");

    // Files only, by pattern.
    EXPECT_TRUE(CopyFolder(src, dir.File("t1"), false, "*.txt", wxDIR_FILES));
    EXPECT_TRUE(wxFileExists(dir.File("t1/a.txt")));
    EXPECT_FALSE(wxFileExists(dir.File("t1/b.cpp")));
    EXPECT_FALSE(wxDirExists(dir.File("t1/sub")));

    // The whole tree; only missing files leave existing ones alone.
    ASSERT_TRUE(MakeDirectories(dir.File("t2")));
    fwtest::WriteBytes(dir.File("t2/a.txt"), "mine");
    EXPECT_TRUE(CopyFolder(src, dir.File("t2"), true, "*", wxDIR_FILES | wxDIR_DIRS));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("t2/a.txt")), "mine");
    EXPECT_EQ(fwtest::ReadBytes(dir.File("t2/sub/deeper/d.txt")), "d");
    // The flags do not ask for hidden files, so the copy leaves them out.
    EXPECT_FALSE(wxFileExists(dir.File("t2/.hidden")));
    // With the third argument false, the existing a.txt is overwritten.
    EXPECT_TRUE(CopyFolder(src, dir.File("t2"), false, "*", wxDIR_FILES | wxDIR_DIRS));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("t2/a.txt")), "a");

    // A missing source gives an empty target.
    EXPECT_TRUE(CopyFolder(dir.File("nothing"), dir.File("t3"), false));
    EXPECT_TRUE(wxDirExists(dir.File("t3")));

    // The search goes down through the subfolders, includes hidden files and compares names with
    // case.
    EXPECT_TRUE(FileExistsInFolderTree(src, "d.txt"));
    EXPECT_TRUE(FileExistsInFolderTree(src, ".hidden"));
    EXPECT_FALSE(FileExistsInFolderTree(src, "D.txt"));
    EXPECT_FALSE(FileExistsInFolderTree(dir.File("nothing"), "d.txt"));

    // Hidden entries keep their folder; everything else goes.
    EXPECT_TRUE(RemoveFolderTree(src));
    EXPECT_TRUE(wxFileExists(src + "/.hidden"));
    EXPECT_FALSE(wxDirExists(src + "/sub"));
    EXPECT_FALSE(wxFileExists(src + "/a.txt"));
    // No hidden file was copied into t2, so the folder goes as well.
    EXPECT_TRUE(RemoveFolderTree(dir.File("t2")));
    EXPECT_FALSE(wxDirExists(dir.File("t2")));
    EXPECT_FALSE(RemoveFolderTree(dir.File("nothing")));
}

TEST(FileOps, RelocatePathFollowsAMovedRoot)
{
    fwtest::TempDir dir;
    wxString newRoot = dir.File("moved");
    ASSERT_TRUE(MakeDirectories(newRoot + "/src"));
    fwtest::WriteBytes(newRoot + "/src/a.cpp", "a");

    wxString result;
    EXPECT_TRUE(RelocatePath("/old/proj/src/a.cpp", result, newRoot, "/old/proj", true));
    EXPECT_EQ(Utf8(result), Utf8(newRoot + "/src/a.cpp"));
    // Backslashes and a trailing separator on the old root make no difference.
    EXPECT_TRUE(RelocatePath("\\old\\proj\\src", result, newRoot, "\\old\\proj\\", false));
    EXPECT_EQ(Utf8(result), Utf8(newRoot + "/src"));

    // Four reasons to refuse: projX merely begins like the old root, b.cpp does not exist below
    // the new root, the paths are relative, and a root of "/" would match every absolute path.
    EXPECT_FALSE(RelocatePath("/old/projX/src/a.cpp", result, newRoot, "/old/proj", true));
    EXPECT_FALSE(RelocatePath("/old/proj/src/b.cpp", result, newRoot, "/old/proj", true));
    EXPECT_FALSE(RelocatePath("old/proj/src/a.cpp", result, newRoot, "old/proj", true));
    EXPECT_FALSE(RelocatePath("/old/proj/src/a.cpp", result, newRoot, "/", true));
}

TEST(FileOps, LoadFileHistoryKeepsAndRelocatesFiles)
{
    fwtest::TempDir dir;
    wxString newRoot = dir.File("new");
    ASSERT_TRUE(MakeDirectories(newRoot));
    fwtest::WriteBytes(dir.File("here.fwp"), "");
    fwtest::WriteBytes(newRoot + "/moved.fwp", "");

    wxFileConfig config(wxEmptyString, wxEmptyString, dir.File("history.ini"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    // Covers an existing file, a moved one, one that is gone, duplicates and an empty entry.
    config.Write("file1", dir.File("here.fwp"));
    config.Write("file2", "/old/moved.fwp");
    config.Write("file3", "/gone/away.fwp");
    config.Write("file4", dir.File("here.fwp"));
    config.Write("file5", "");
    config.Write("file6", dir.File("here.fwp"));

    wxFileHistory history(9);
    LoadFileHistory(history, config, newRoot, "/old");
    ASSERT_EQ(history.GetCount(), 2u);   // the duplicate is merged by the history
    EXPECT_EQ(Utf8(history.GetHistoryFile(0)), Utf8(dir.File("here.fwp")));
    EXPECT_EQ(Utf8(history.GetHistoryFile(1)), Utf8(newRoot + "/moved.fwp"));
    // The moved file's new place is also written back to the configuration. The file that is gone
    // is left out of the history, but its entry stays.
    EXPECT_EQ(Utf8(config.Read("file2")), Utf8(newRoot + "/moved.fwp"));
    EXPECT_EQ(Utf8(config.Read("file3")), "/gone/away.fwp");

    // A history with room for no files stays empty, although the configuration has entries.
    wxFileHistory none(0);
    LoadFileHistory(none, config, newRoot, "/old");
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST(FileOps, HtmlCharset)
{
    fwtest::TempDir dir;
    // The value ends at a quote or a semicolon, and is found outside a meta tag too.
    struct Case
    {
        const char* html;
        const char* charset;
    } cases[] = {
        {"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">",
         "iso-8859-1"},
        {"<head><meta charset=\"utf-8\"></head>", "utf-8"},
        {"<p>charset=windows-1252;x</p>", "windows-1252"},
        {"<p>no declaration</p>", ""},
    };
    for (const Case& c : cases)
    {
        fwtest::WriteBytes(dir.File("page.htm"), c.html);
        EXPECT_EQ(Utf8(GetHtmlCharset(dir.File("page.htm"))), c.charset) << c.html;
    }
    // Beyond the first 400 bytes it is not looked for.
    fwtest::WriteBytes(dir.File("page.htm"), std::string(400, ' ') + "charset=utf-8");
    EXPECT_EQ(Utf8(GetHtmlCharset(dir.File("page.htm"))), "");
}

TEST(FileOps, DriveListOffersTheRoot)
{
    wxArrayString paths, names;
    EXPECT_TRUE(GetDriveList(paths, names, false));
    // The lists are parallel: a name for each path.
    ASSERT_EQ(paths.size(), names.size());
    EXPECT_NE(paths.Index("/"), wxNOT_FOUND);
    EXPECT_TRUE(FolderExists("/tmp"));
    EXPECT_TRUE(DirExists("/tmp"));
    EXPECT_FALSE(FolderExists("/no/such/folder"));
}

namespace
{
// What is at the end of the descriptor: its bytes, or why it was not opened.
std::string ReadOpened(int fd)
{
    if (fd < 0)
        return std::string("error ") + std::strerror(errno);
    std::string bytes;
    char buffer[256];
    ssize_t count;
    // A zero at the end of the file and a negative value on an error both end the loop.
    while ((count = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, size_t(count));
    close(fd);
    return bytes;
}
}  // namespace

// A file is opened beneath a folder through no symbolic link at any of its
// components, the last or one on the way, and never from outside the
// folder, both where the kernel resolves the path and where the components
// are opened one by one.
TEST(FileOps, OpeningBeneathAFolderFollowsNoLinkAndNeverLeavesIt)
{
    fwtest::TempDir root;
    ASSERT_TRUE(wxFileName::Mkdir(root.File("given/sub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/a.txt"), "a"));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/sub/b.txt"), "b"));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("outside.txt"), "outside"));
    // This link points to a file within the folder and still has to be refused: the rule is
    // against links as such, not just those that lead out.
    ASSERT_EQ(0, symlink("a.txt", root.File("given/link.txt").fn_str()));
    ASSERT_EQ(0, symlink("sub", root.File("given/linkdir").fn_str()));
    // This one leads out of the folder from a level below it.
    ASSERT_EQ(0, symlink(root.File("outside.txt").fn_str(), root.File("given/sub/out.txt").fn_str()));
    // The expected text carries the error code: ELOOP for a link at any component, EXDEV for a
    // path that leaves the folder, ENOENT for a missing file. A doubled slash counts as one.
    const struct
    {
        const char* path;
        std::string found;
    } rows[] = {
        {"a.txt", "a"},
        {"sub/b.txt", "b"},
        {"sub//b.txt", "b"},
        {"link.txt", std::string("error ") + std::strerror(ELOOP)},
        {"linkdir/b.txt", std::string("error ") + std::strerror(ELOOP)},
        {"sub/out.txt", std::string("error ") + std::strerror(ELOOP)},
        {"../outside.txt", std::string("error ") + std::strerror(EXDEV)},
        {"missing.txt", std::string("error ") + std::strerror(ENOENT)},
    };
    // Paths are resolved from this descriptor, so it has to stay open through both rounds.
    const int folder = open(root.File("given").fn_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    for (bool byComponents : {false, true})
        for (const auto& row : rows)
        {
            SCOPED_TRACE(std::string(row.path) + (byComponents ? " by components" : " by the kernel"));
            EXPECT_EQ(row.found, ReadOpened(OpenFileBeneath(folder, row.path, O_RDONLY, byComponents)));
        }
    // An absolute path is refused with EXDEV in both ways of opening, even when it names a file
    // inside the folder, as the second check does.
    EXPECT_EQ(std::string("error ") + std::strerror(EXDEV),
              ReadOpened(OpenFileBeneath(folder, root.File("outside.txt"), O_RDONLY, true)));
    EXPECT_EQ(std::string("error ") + std::strerror(EXDEV),
              ReadOpened(OpenFileBeneath(folder, root.File("given/a.txt"), O_RDONLY)));
    close(folder);
}

// While another process exchanges a folder on the way for a link to a
// folder elsewhere, over and over, what is opened beneath the given folder
// is only ever the file beneath it, in both ways of opening.
TEST(FileOps, AFolderExchangedForALinkMeanwhileNeverLeadsOut)
{
    fwtest::TempDir root;
    ASSERT_TRUE(wxFileName::Mkdir(root.File("given/sub"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(root.File("private"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/sub/pic"), "inside"));
    ASSERT_TRUE(fwtest::WriteBytes(root.File("private/pic"), "private"));
    // The link swap leads to the private folder. Once the two names are exchanged, sub is that
    // link, and sub/pic would lead to private/pic if links were followed.
    ASSERT_EQ(0, symlink(root.File("private").fn_str(), root.File("given/swap").fn_str()));
    const int folder = open(root.File("given").fn_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    for (bool byComponents : {false, true})
    {
        SCOPED_TRACE(byComponents ? "by components" : "by the kernel");
        std::map<std::string, int> found;
        {
            // The exchanges run while this object lives, so the inner block limits them to the
            // loop.
            fwtest::NameExchanger exchanger(root.File("given/sub"), root.File("given/swap"));
            for (int i = 0; i < 3000; ++i)
            {
                const std::string bytes = ReadOpened(OpenFileBeneath(folder, "sub/pic", O_RDONLY, byComponents));
                // The rfind at position 0 tests how the text starts. Opens that failed for
                // whatever reason count together, and successful ones count under the bytes they
                // read.
                ++found[bytes.rfind("error", 0) == 0 ? "refused" : bytes];
            }
            // Without enough exchanges during the loop, the counts below would prove nothing.
            EXPECT_GT(exchanger.Exchanged(), 100);
        }
        // The index operator adds a missing key with 0, so this passes when the private text was
        // not read once.
        EXPECT_EQ(0, found["private"]);
        // Some opens must succeed, or refusing each of them would pass the test as well.
        EXPECT_GT(found["inside"], 0);
    }
    close(folder);
}
