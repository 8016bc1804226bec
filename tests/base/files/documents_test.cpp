/*
 * Checks where the application looks for its document and temporary folders, and the small helpers
 * that copy files, buffers and paired lists. The folder functions take their answers from the
 * services object and from environment variables, so those tests set up a fake or a scoped
 * variable before each call. The copy tests compare bytes, with zeros and high values among them,
 * and check that a failed copy leaves its destination as it was.
 */
#include <gtest/gtest.h>

#include <wx/fs_arc.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

#include "base/files/appfolders.h"
#include "base/files/documents.h"
#include "base/files/specialfolders.h"
#include "base/services.h"
#include "support/fakeservices.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"

TEST(Documents, PortableInstallationsKeepDocumentsWithTheApplication)
{
    // The functions are not handed this object, yet its fields decide their results, so it has to
    // exist before the first call.
    fwtest::FakeLibraryServices services;
    services.m_portable = true;
    services.m_appDir = "/media/stick/formwrighter";
    services.m_settingsFilePath = "/media/stick/formwrighter/settings/settings.cnf";

    EXPECT_EQ(GetAppDocumentsFolder(), "/media/stick/formwrighter/Documents");
    // With an external drive known, Documents moves from the application folder to the root of the
    // drive. The trailing slash is not doubled.
    services.m_externalDrive = "/media/stick/";
    EXPECT_EQ(GetAppDocumentsFolder(), "/media/stick/Documents");
    // In a portable installation the argument has no effect: the result is the folder of the
    // settings file.
    EXPECT_EQ(GetDefaultDocumentsFolder("ignored"), "/media/stick/formwrighter/settings");

    services.m_portable = false;
    EXPECT_EQ(GetAppDocumentsFolder(), GetMyDocumentsFolder());
    fwtest::TempDir home;
    // Points the home folder at a temporary one, so that the folder made below does not end up in
    // the real home.
    fwtest::ScopedEnv homeVariable("HOME", home.Path());
    fwtest::ScopedEnv xdgData("XDG_DATA_HOME");
    const wxString folder = GetDefaultDocumentsFolder("");
    EXPECT_EQ(folder, GetUserDataFolder());
    EXPECT_TRUE(wxDirExists(folder));   // made on the way
}

TEST(Documents, TemporaryFolderFromTheEnvironment)
{
    {
        // TMP is asked before TEMP, and /tmp is the answer when neither gives one.
        fwtest::ScopedEnv tmp("TMP", "/var/tmp/a"), temp("TEMP", "/var/tmp/b");
        EXPECT_EQ(GetTempFolderFromEnvironment(), "/var/tmp/a");
    }
    {
        fwtest::ScopedEnv tmp("TMP"), temp("TEMP", "/var/tmp/b");
        EXPECT_EQ(GetTempFolderFromEnvironment(), "/var/tmp/b");
    }
    fwtest::ScopedEnv tmp("TMP"), temp("TEMP");
    EXPECT_EQ(GetTempFolderFromEnvironment(), "/tmp");
}

TEST(Documents, FileSystemLocationsCopyToFilesByteForByte)
{
    // The handler list is shared by the process, so a handler is added only if none answers for
    // zip locations yet.
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    fwtest::TempDir dir;
    // 70000 bytes running through all 256 values, since 7 is odd.
    std::string binary;
    for (int i = 0; i < 70000; ++i)
        binary += char(i * 7 % 256);
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("big.bin"), binary));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("empty.bin"), ""));
    auto zip = fwtest::RunCommand("cd " + fwtest::ShellQuote(dir.Path().ToStdString()) +
                                  " && zip -q pack.zip big.bin empty.bin");
    ASSERT_EQ(zip.exitCode, 0) << zip.output;

    const wxString archive = wxFileSystem::FileNameToURL(wxFileName(dir.File("pack.zip")));
    ASSERT_TRUE(CopyFileSystemFileToFile(archive + "#zip:big.bin", dir.File("from-zip.bin")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("from-zip.bin")), binary);
    // A plain path works as well as a file system location.
    ASSERT_TRUE(CopyFileSystemFileToFile(dir.File("big.bin"), dir.File("from-file.bin")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("from-file.bin")), binary);
    ASSERT_TRUE(CopyFileSystemFileToFile(archive + "#zip:empty.bin", dir.File("empty.out")));
    // An empty source still has to produce a file.
    EXPECT_TRUE(wxFileExists(dir.File("empty.out")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("empty.out")), "");

    // A source that cannot be read leaves the destination alone.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("keep.txt"), "keep me"));
    EXPECT_FALSE(CopyFileSystemFileToFile(archive + "#zip:missing.bin", dir.File("keep.txt")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("keep.txt")), "keep me");
}

TEST(Documents, BuffersAndStreams)
{
    fwtest::TempDir dir;
    const char bytes[] = "abc\0def";
    // The length of 7 leaves out the closing zero of the literal but keeps the zero in the middle,
    // which a text copy would stop at.
    ASSERT_TRUE(WriteBufferToFile(dir.File("b.bin"), bytes, 7));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("b.bin")), std::string(bytes, 7));
    EXPECT_FALSE(WriteBufferToFile(dir.File("no/such/b.bin"), bytes, 7));

    wxMemoryInputStream in(bytes, 7);
    // The buffer comes from new[] and belongs to the caller, so the array form of unique_ptr is
    // needed to release it.
    std::unique_ptr<unsigned char[]> buffer(ReadNewBuffer(in, 7));
    ASSERT_TRUE(buffer);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer.get()), 7), std::string(bytes, 7));

    wxMemoryOutputStream out;
    EXPECT_TRUE(WriteToStream(out, bytes, 3));
    EXPECT_EQ(out.GetLength(), 3);
}

TEST(Documents, PairedListsLookUpByPosition)
{
    // Their addresses serve as keys and values; the variables themselves are not read.
    int k1, k2, v1, v2, v3;
    wbPointerList keys, values;
    PairedListAppend(keys, values, &k1, &v1);
    PairedListAppend(keys, values, &k2, &v2);
    PairedListAppend(keys, values, &k1, &v3);   // a repeated key: the first pair counts
    EXPECT_EQ(PairedListLookup(keys, values, &k1), &v1);
    EXPECT_EQ(PairedListLookup(keys, values, &k2), &v2);
    EXPECT_EQ(PairedListLookup(keys, values, &v1), nullptr);
    // A reverse lookup searches values and returns the key at the same position: v3 is at position
    // 2, where k1 was added again.
    EXPECT_EQ(PairedListReverseLookup(keys, values, &v3), &k1);
    EXPECT_EQ(PairedListReverseLookup(keys, values, &k1), nullptr);

    wbPointerList copy;
    copy.Add(&v2);
    // Items are appended, so the list becomes v2, k1, k2, k1.
    CopyListItems(keys, copy);
    ASSERT_EQ(copy.GetCount(), 4u);
    EXPECT_EQ(copy[0], &v2);
    EXPECT_EQ(copy[3], &k1);
}
