/*
 * Checks extraction, zip writing, entry lookup, stream copies, decompression and folder copies
 * against archives made by outside tools, and has such tools read back what the library wrote. A
 * test fills its own TempDir with WriteBytes, runs zip, tar, gzip or Python there, calls the
 * library and compares the resulting bytes. RecordingProgress takes the place of a progress
 * dialog: the library calls Update for a file it is about to write, and the recorded indexes and
 * messages are compared afterwards. Several tests hold a wxLogNull while they provoke failures, so
 * the expected error messages stay out of the output.
 */
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fs_arc.h>
#include <wx/filesys.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/progdlg.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>
#include <vector>

#include "base/files/archives.h"
#include "base/files/zipwriter.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::ReadBytes;
using fwtest::RunIn;
using fwtest::RunResult;
using fwtest::ShellQuote;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{
// Records what the extraction reports and answers Cancel at a chosen call.
class RecordingProgress : public wxProgressDialog
{
public:
    // The default of -1 cannot match a call count, which starts at 1, so such an object records
    // and does not cancel.
    explicit RecordingProgress(int cancelAtCall = -1)
        : wxProgressDialog("Extracting", "Starting", 100, nullptr, wxPD_CAN_ABORT),
          m_cancelAtCall(cancelAtCall)
    {
    }

    // The base class is not called, so nothing is redrawn. The vectors grow before the comparison,
    // so calls count from 1: with m_cancelAtCall at 2 the first call returns true, the second
    // false, and both are recorded. A false result is what the extraction takes as Cancel.
    bool Update(int value, const wxString& message, bool* skip) override
    {
        indexes.push_back(value);
        messages.push_back(message);
        return static_cast<int>(indexes.size()) != m_cancelAtCall;
    }

    // Parallel to messages: the same position in both belongs to the same call.
    std::vector<int> indexes;
    std::vector<wxString> messages;

private:
    // Number of the call, counted from 1, at which Update answers false.
    int m_cancelAtCall;
};

// Builds the one-element lists that WriteZipArchive takes as its parallel files and names.
wxArrayString One(const wxString& text)
{
    wxArrayString list;
    list.Add(text);
    return list;
}

// Quotes a path so that it reaches a script as a single argument.
std::string Q(const wxString& path)
{
    return ShellQuote(path.ToStdString());
}

// A folder "pics" with two files, zipped by the zip tool (folder entry first).
wxString MakeZipWithFolder(const TempDir& dir)
{
    // wxMkdir makes one level at a time, so the parent comes first.
    wxMkdir(dir.File("src"));
    wxMkdir(dir.File("src/pics"));
    WriteBytes(dir.File("src/pics/a.txt"), "alpha\n");
    // The length is given because the text begins with a zero byte; without it the string would be
    // empty. The ten bytes are 0x00, 0x01, 0xff, a space and the six letters of "binary".
    WriteBytes(dir.File("src/pics/b.bin"), std::string("\0\x01\xff binary", 10));
    // Run from inside src, so that the stored names start with pics/; the archive goes one level
    // up, outside the folder being zipped.
    RunResult made = RunIn(dir.File("src"), "zip -q -r ../pics.zip pics");
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and would not
    // compile in a function that returns a string.
    EXPECT_EQ(made.exitCode, 0) << made.output;
    return dir.File("pics.zip");
}
}  // namespace

TEST(ArchiveExtraction, ZipFromTheZipToolIsUnpackedWithProgress)
{
    TempDir dir;
    const wxString archive = MakeZipWithFolder(dir);
    // The folder entry counts too: pics/, pics/a.txt and pics/b.bin make 3.
    EXPECT_EQ(CountZipEntries(archive), 3);

    RecordingProgress progress;
    // The target folder does not exist yet; the extraction makes it, and pics below it.
    ASSERT_TRUE(ExtractZipArchive(archive, dir.File("out"), &progress));
    EXPECT_EQ(ReadBytes(dir.File("out/pics/a.txt")), "alpha\n");
    EXPECT_EQ(ReadBytes(dir.File("out/pics/b.bin")), ReadBytes(dir.File("src/pics/b.bin")));
    // The folder entry counts in the index but is not reported.
    EXPECT_EQ(progress.indexes, (std::vector<int>{1, 2}));
    ASSERT_EQ(progress.messages.size(), 2u);
    // The order in which the zip tool stores the two files is not fixed, so a.txt may be in either
    // message.
    EXPECT_TRUE(progress.messages[0] == "Writing pics/a.txt" ||
                progress.messages[1] == "Writing pics/a.txt");
}

TEST(ArchiveExtraction, CancelStopsAfterTheFilesAlreadyWritten)
{
    TempDir dir;
    const wxString archive = MakeZipWithFolder(dir);
    // Two files are reported, so a cancel at the second call leaves one file written and one not.
    RecordingProgress progress(2);
    EXPECT_FALSE(ExtractZipArchive(archive, dir.File("out"), &progress));
    // Two messages show that the cancelled call was made and that no further file was tried after
    // it.
    ASSERT_EQ(progress.messages.size(), 2u);
    // The file reported first was written, the one cancelled was not.
    const wxString first = progress.messages[0].AfterFirst(' ');
    // Cutting at the first space turns "Writing pics/b.bin" into the path below the target. Taking
    // the paths from the messages keeps the test independent of the order in the zip.
    const wxString second = progress.messages[1].AfterFirst(' ');
    EXPECT_TRUE(wxFileExists(dir.File("out/") + first));
    EXPECT_FALSE(wxFileExists(dir.File("out/") + second));
}

TEST(ArchiveExtraction, TarFromTheTarToolKeepsOnlyRegularFiles)
{
    TempDir dir;
    wxMkdir(dir.File("src"));
    wxMkdir(dir.File("src/docs"));
    WriteBytes(dir.File("src/docs/readme.txt"), "read me\n");
    // 5000 bytes do not end on one of tar's 512-byte blocks: nine blocks hold 4608, and the tenth
    // holds 392 bytes and padding, which must not reach the extracted file.
    WriteBytes(dir.File("src/top.txt"), std::string(5000, 'x'));
    RunResult made = RunIn(dir.File("src"),
                           "ln -s /etc/passwd docs/link && tar -cf ../a.tar docs top.txt");
    ASSERT_EQ(made.exitCode, 0) << made.output;

    // Leaving out the link is not a failure: the call still returns true.
    ASSERT_TRUE(ExtractTarArchive(dir.File("a.tar"), dir.File("out")));
    EXPECT_EQ(ReadBytes(dir.File("out/docs/readme.txt")), "read me\n");
    EXPECT_EQ(ReadBytes(dir.File("out/top.txt")), std::string(5000, 'x'));
    // With wxFILE_EXISTS_NO_FOLLOW the path itself is examined and not what a link points to, so
    // an extracted link would be noticed whether or not its target exists.
    EXPECT_FALSE(wxFileName::Exists(dir.File("out/docs/link"), wxFILE_EXISTS_SYMLINK |
                                                                    wxFILE_EXISTS_NO_FOLLOW |
                                                                    wxFILE_EXISTS_ANY));
}

// Makes one zip and one tar for each name, extracts them two levels deep in a fresh folder, then
// lists that whole folder. The depth matters: sub/../../evil.txt climbs one level above the target
// and would land in deep, which is still within the listed folder and so would be seen.
TEST(ArchiveExtraction, EntriesNeverLandOutsideTheTargetFolder)
{
    TempDir dir;
    // Python writes the names exactly as given, as a hostile archive would.
    const std::string script = R"(
import io, sys, tarfile, zipfile
names = ["ok.txt", "sub/../../evil.txt", "../evil2.txt", "/tmp/fw-evil-abs.txt", "a\\..\\..\\evil3.txt"]
for name in names:
    with zipfile.ZipFile("z" + name.replace("/", "_").replace("\\", "_") + ".zip", "w") as z:
        z.writestr("ok.txt", "fine")
        z.writestr(zipfile.ZipInfo(name), "evil")
    with tarfile.open("z" + name.replace("/", "_").replace("\\", "_") + ".tar", "w") as t:
        for n, data in (("ok.txt", b"fine"), (name, b"evil")):
            info = tarfile.TarInfo(n)
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
)";
    // The script opens its archives by relative name, so it has to run in the temporary folder.
    RunResult made = fwtest::RunPython(script, "", dir.Path().ToStdString());
    wxLogNull quiet;   // the refusals are logged as errors
    ASSERT_EQ(made.exitCode, 0) << made.output;

    wxArrayString zips, tars;
    wxDir::GetAllFiles(dir.Path(), &zips, "*.zip", wxDIR_FILES);
    wxDir::GetAllFiles(dir.Path(), &tars, "*.tar", wxDIR_FILES);
    // Slashes and backslashes turn into underscores in the archive names, so the five entry names
    // give five separate files, such as z.._evil2.txt.zip for ../evil2.txt.
    ASSERT_EQ(zips.size(), 5u);
    for (const wxString& archive : zips)
    {
        // In this archive both entries have the name ok.txt, so it holds no odd name to test.
        if (archive.EndsWith("ok.txt.zip"))
            continue;
        TempDir out;
        const wxString target = out.File("deep/target");
        // wxPATH_MKDIR_FULL makes deep as well as target.
        wxFileName::Mkdir(target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The result alone is not judged: an archive may be refused, or its entry may be brought
        // below the target. What counts is where files appear.
        bool extracted = ExtractZipArchive(archive, target);
        // Whatever the name, nothing appears beside or above the target.
        wxArrayString all;
        wxDir::GetAllFiles(out.Path(), &all);
        for (const wxString& file : all)
            EXPECT_TRUE(file.StartsWith(target + "/")) << file << " from " << archive;
        // An archive here holds two entries, so a successful extraction can leave at most two
        // files.
        EXPECT_FALSE(extracted && all.size() > 2) << archive;
    }
    for (const wxString& archive : tars)
    {
        if (archive.EndsWith("ok.txt.tar"))
            continue;
        TempDir out;
        const wxString target = out.File("deep/target");
        wxFileName::Mkdir(target, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The result is not looked at here, just the places where files turn up.
        ExtractTarArchive(archive, target);
        wxArrayString all;
        wxDir::GetAllFiles(out.Path(), &all);
        for (const wxString& file : all)
            EXPECT_TRUE(file.StartsWith(target + "/")) << file << " from " << archive;
    }
    // The absolute name points outside the listed folders, so it needs a check of its own.
    EXPECT_FALSE(wxFileExists("/tmp/fw-evil-abs.txt"));
    // ".." is refused outright rather than flattened.
    EXPECT_FALSE(ExtractZipArchive(dir.File("z.._evil2.txt.zip"), dir.File("t1")));
    EXPECT_FALSE(ExtractTarArchive(dir.File("z.._evil2.txt.tar"), dir.File("t2")));
}

TEST(ArchiveExtraction, MissingOrDamagedArchivesReportFailure)
{
    TempDir dir;
    EXPECT_FALSE(ExtractZipArchive(dir.File("missing.zip"), dir.File("out")));
    EXPECT_FALSE(ExtractTarArchive(dir.File("missing.tar"), dir.File("out")));
    // An archive that cannot be opened counts as 0 entries, not as a negative error value.
    EXPECT_EQ(CountZipEntries(dir.File("missing.zip")), 0);

    // A zip whose stored data no longer matches its checksum.
    WriteBytes(dir.File("plain.txt"), std::string(3000, 'q'));
    // With -0 the data is stored uncompressed, so the run of q stands in the archive as it is and
    // can be found and altered.
    ASSERT_EQ(RunIn(dir.Path(), "zip -q -0 bad.zip plain.txt").exitCode, 0);
    std::string bytes = ReadBytes(dir.File("bad.zip"));
    const size_t at = bytes.find(std::string(100, 'q'));
    ASSERT_NE(at, std::string::npos);
    // Changes one byte well inside the data. Headers and sizes stay right, which leaves the
    // checksum as the reason to fail.
    bytes[at + 50] = 'Z';
    WriteBytes(dir.File("bad.zip"), bytes);
    wxLogNull quiet;
    EXPECT_FALSE(ExtractZipArchive(dir.File("bad.zip"), dir.File("out")));
}

TEST(ZipWriter, ArchivesAgreeWithTheZipTools)
{
    TempDir dir;
    WriteBytes(dir.File("a.txt"), "first file\n");
    std::string big;
    // Gives 108890 bytes: 88890 digits for the numbers 0 to 19999 and 20000 spaces.
    for (int i = 0; i < 20000; ++i)
        big += std::to_string(i) + " ";
    WriteBytes(dir.File("big.txt"), big);
    wxMkdir(dir.File("folder"));

    // files and names run in parallel. Position 1 is a missing file and position 3 a folder; both
    // are skipped without failing the call, and big.txt still gets the name at its own position 2,
    // images/big.txt, not the b.txt of the skipped file. The '\0' switches off the escape
    // character of wxSplit, so backslashes would stay as they are.
    const wxArrayString files = wxSplit(dir.File("a.txt") + "|" + dir.File("missing.txt") + "|" +
                                            dir.File("big.txt") + "|" + dir.File("folder"),
                                        '|', '\0');
    const wxArrayString names = wxSplit("x/a.txt|b.txt|images/big.txt|f", '|', '\0');
    const wxString archive = dir.File("out.zip");
    ASSERT_TRUE(WriteZipArchive(archive, files, names));

    // The -t option unpacks the entries in memory and compares their checksums.
    RunResult test = RunIn(dir.Path(), "unzip -t out.zip");
    EXPECT_EQ(test.exitCode, 0) << test.output;
    RunResult listing = RunIn(dir.Path(), "unzip -Z1 out.zip");
    EXPECT_EQ(listing.output, "x/a.txt\nimages/big.txt\n");
    RunResult summary = RunIn(dir.Path(), "unzip -l out.zip");
    // The listing gives uncompressed sizes, so 108890 followed by a space has to be in it.
    EXPECT_NE(summary.output.find(std::to_string(big.size()) + " "), std::string::npos)
        << summary.output;
    EXPECT_NE(summary.output.find("2 files"), std::string::npos) << summary.output;
    EXPECT_EQ(RunIn(dir.Path(), "unzip -p out.zip images/big.txt").output, big);

    // An existing archive is replaced, keeping its permissions.
    ASSERT_EQ(RunIn(dir.Path(), "chmod 640 out.zip").exitCode, 0);
    const wxArrayString one(1, &files[0]);
    const wxArrayString oneName(1, &names[0]);
    ASSERT_TRUE(WriteZipArchive(archive, one, oneName));
    EXPECT_EQ(RunIn(dir.Path(), "unzip -Z1 out.zip").output, "x/a.txt\n");
    EXPECT_EQ(RunIn(dir.Path(), "stat -c %a out.zip").output, "640\n");

    // An empty list gives an empty, valid archive.
    ASSERT_TRUE(WriteZipArchive(dir.File("empty.zip"), wxArrayString(), wxArrayString()));
    RunResult empty = fwtest::RunPython(
        "import sys, zipfile\nprint(len(zipfile.ZipFile(sys.argv[1]).namelist()))\n",
        Q(dir.File("empty.zip")));
    EXPECT_EQ(empty.output, "0\n");

    // No temporary file is left behind.
    wxArrayString left;
    // wxDIR_FILES alone does not descend, so this looks in the folder where the archives were
    // written.
    wxDir::GetAllFiles(dir.Path(), &left, "*.tmp*", wxDIR_FILES);
    EXPECT_TRUE(left.empty());
}

TEST(ZipWriter, AFailedMoveKeepsTheOldFileAndReportsIt)
{
    TempDir dir;
    WriteBytes(dir.File("a.txt"), "text");
    // The target is a folder holding a file: the finished archive cannot be
    // renamed over it, and nothing of it may be lost.
    wxMkdir(dir.File("target.zip"));
    WriteBytes(dir.File("target.zip/keep.txt"), "keep");
    wxLogNull quiet;
    EXPECT_FALSE(WriteZipArchive(dir.File("target.zip"), One(dir.File("a.txt")),
                                 One("a.txt")));
    EXPECT_EQ(ReadBytes(dir.File("target.zip/keep.txt")), "keep");
    wxArrayString all;
    // Without wxDIR_DIRS the search does not enter target.zip, so keep.txt is not counted.
    wxDir::GetAllFiles(dir.Path(), &all, wxEmptyString, wxDIR_FILES);
    EXPECT_EQ(all.size(), 1u);   // only a.txt: no temporary left

    // A missing parent folder is not created for the archive; the call fails even with nothing to
    // store.
    EXPECT_FALSE(WriteZipArchive(dir.File("no/such/folder/x.zip"), wxArrayString(),
                                 wxArrayString()));
}

TEST(ZipWriter, RoundTripsWithUtf8NamesAndEntryHelpers)
{
    TempDir dir;
    const wxString text = wxString::FromUTF8("Grüße, 世界\n");
    WriteBytes(dir.File("g.txt"), std::string(text.utf8_str()));
    const wxString name = wxString::FromUTF8("ünï/größe.txt");
    ASSERT_TRUE(WriteZipArchive(dir.File("u.zip"), One(dir.File("g.txt")),
                                One(name)));
    // The zip tool reads the name back as written.
    EXPECT_EQ(RunIn(dir.Path(), "unzip -Z1 u.zip").output, std::string(name.utf8_str()) + "\n");

    ASSERT_TRUE(ExtractZipArchiveUtf8(dir.File("u.zip"), dir.File("out")));
    EXPECT_EQ(ReadBytes(dir.File("out/") + name), std::string(text.utf8_str()));
    EXPECT_EQ(CountZipEntriesUtf8(dir.File("u.zip")), 1);

    {
        // The archive is opened afresh in each block, because a zip input stream runs forward
        // through its entries and a search uses them up. The file stream is declared first so that
        // it outlives the zip stream reading from it.
        wxFFileInputStream file(dir.File("u.zip"), "rb");
        wxZipInputStream zip(file, wxConvUTF8);
        // Names are compared with case, so the uppercase form finds nothing.
        EXPECT_EQ(FindZipEntry(zip, name.Upper()), nullptr);
    }
    {
        wxFFileInputStream file(dir.File("u.zip"), "rb");
        wxZipInputStream zip(file, wxConvUTF8);
        // The caller owns the entry that is found, hence the unique_ptr.
        std::unique_ptr<wxZipEntry> entry(FindZipEntry(zip, name));
        ASSERT_TRUE(entry);
        wxString read = "before:";
        // The entry's text is appended: what the string held before is kept.
        EXPECT_TRUE(ReadZipEntryToString(zip, &read, *entry));
        EXPECT_EQ(read, "before:" + text);
    }
    {
        wxFFileInputStream file(dir.File("u.zip"), "rb");
        wxZipInputStream zip(file, wxConvUTF8);
        std::unique_ptr<wxZipEntry> entry(FindZipEntry(zip, name));
        ASSERT_TRUE(entry);
        EXPECT_TRUE(SaveZipEntryToFile(zip, dir.File("saved.txt"), *entry));
        EXPECT_EQ(ReadBytes(dir.File("saved.txt")), std::string(text.utf8_str()));
    }
}

TEST(ZipWriter, ImagesLoadFromInsideAnArchive)
{
    // The handler list is shared by the whole process and owns what is added. The static flag
    // keeps a repeated run of this test from adding a second handler.
    static bool registered = false;
    if (!registered)
    {
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
        registered = true;
    }
    TempDir dir;
    wxImage picture(4, 3);
    // PNG is lossless, so this one pixel at column 1, row 2 can be compared exactly after the
    // round trip.
    picture.SetRGB(1, 2, 10, 20, 30);
    ASSERT_TRUE(picture.SaveFile(dir.File("p.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(WriteZipArchive(dir.File("r.zip"), One(dir.File("p.png")),
                                One("images/p.png")));
    wxImage loaded;
    // The location has two parts: the file: part leads to the archive, and the part after #zip:
    // names the entry in it.
    ASSERT_TRUE(LoadImageFromFileSystem("file:" + dir.File("r.zip") + "#zip:images/p.png", loaded,
                                        wxBITMAP_TYPE_PNG));
    EXPECT_EQ(loaded.GetSize(), wxSize(4, 3));
    EXPECT_EQ(loaded.GetGreen(1, 2), 20);
    EXPECT_FALSE(LoadImageFromFileSystem("file:" + dir.File("r.zip") + "#zip:images/none.png",
                                         loaded, wxBITMAP_TYPE_PNG));
}

TEST(StreamCopies, LargeCopiesGoInBlocksOfAKilobyte)
{
    // Notes the size of each request before passing it on, which makes the block size of the copy
    // visible.
    class CountingInput : public wxMemoryInputStream
    {
    public:
        using wxMemoryInputStream::wxMemoryInputStream;
        std::vector<size_t> reads;

    protected:
        size_t OnSysRead(void* buffer, size_t size) override
        {
            reads.push_back(size);
            return wxMemoryInputStream::OnSysRead(buffer, size);
        }
    };
    const std::string data(3000, 'd');
    CountingInput input(data.data(), data.size());
    wxMemoryOutputStream output;
    EXPECT_TRUE(CopyStreamBytesLarge(input, output, 2500));
    // 2500 is 1024 + 1024 + 452. The last request is cut to what is still wanted, so 500 bytes
    // stay unread in the input.
    EXPECT_EQ(input.reads, (std::vector<size_t>{1024, 1024, 452}));
    EXPECT_EQ(output.GetLength(), 2500);

    wxMemoryOutputStream none;
    // A count of zero succeeds and writes nothing, although the input still has bytes.
    EXPECT_TRUE(CopyStreamBytesLarge(input, none, 0));
    EXPECT_EQ(none.GetLength(), 0);

    TempDir dir;
    wxMemoryInputStream again(data.data(), data.size());
    EXPECT_TRUE(SaveStreamToFileLarge(again, dir.File("s.bin"), 3000));
    EXPECT_EQ(ReadBytes(dir.File("s.bin")), data);
    EXPECT_FALSE(SaveStreamToFileLarge(again, dir.File("no/such/s.bin"), 1));
}

TEST(ArchiveHelpers, DecompressingGzipAndZlibFiles)
{
    TempDir dir;
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "line " + std::to_string(i) + "\n";
    WriteBytes(dir.File("t.txt"), text);
    // The -k option keeps t.txt, which the zlib step and the last check below still need.
    ASSERT_EQ(RunIn(dir.Path(), "gzip -k t.txt").exitCode, 0);
    // zlib.compress writes a zlib header and not a gzip one, so the two files cover both formats;
    // DecompressFile is not told which it gets.
    ASSERT_EQ(fwtest::RunPython("import sys, zlib\n"
                                "open(sys.argv[2], 'wb').write(zlib.compress(open(sys.argv[1], "
                                "'rb').read()))\n",
                                Q(dir.File("t.txt")) + " " + Q(dir.File("t.z")))
                  .exitCode,
              0);
    EXPECT_TRUE(DecompressFile(dir.File("t.txt.gz"), dir.File("from-gz.txt")));
    EXPECT_EQ(ReadBytes(dir.File("from-gz.txt")), text);
    EXPECT_TRUE(DecompressFile(dir.File("t.z"), dir.File("from-z.txt")));
    EXPECT_EQ(ReadBytes(dir.File("from-z.txt")), text);
    wxLogNull quiet;
    EXPECT_FALSE(DecompressFile(dir.File("missing.gz"), dir.File("m.txt")));
    // Plain text has neither header, and is reported as a failure instead of being copied through.
    EXPECT_FALSE(DecompressFile(dir.File("t.txt"), dir.File("not-compressed.txt")));
}

TEST(ArchiveHelpers, CopyingFilesKeepsTheirPlaceBelowTheBase)
{
    TempDir dir;
    wxFileName::Mkdir(dir.File("proj/img/icons"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    WriteBytes(dir.File("proj/img/a.png"), "a");
    WriteBytes(dir.File("proj/img/icons/b.ico"), "b");
    WriteBytes(dir.File("proj/c.txt"), "c");
    wxArrayString files;
    files.Add(dir.File("proj/img/a.png"));
    files.Add(dir.File("proj/img/icons/b.ico"));
    files.Add(dir.File("proj/c.txt"));
    RecordingProgress progress;
    // The base folder is cut from each path and the rest is rebuilt below the target, so
    // proj/img/icons/b.ico becomes out/img/icons/b.ico. Missing folders are made on the way.
    ASSERT_TRUE(CopyFilesToFolder(dir.File("proj"), files, dir.File("out"), &progress));
    EXPECT_EQ(ReadBytes(dir.File("out/img/a.png")), "a");
    EXPECT_EQ(ReadBytes(dir.File("out/img/icons/b.ico")), "b");
    EXPECT_EQ(ReadBytes(dir.File("out/c.txt")), "c");
    // The index is the position in the list, starting at 0.
    EXPECT_EQ(progress.indexes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(progress.messages[1], "Writing img/icons/b.ico");

    // Nothing to copy counts as success, and the progress argument may be left out.
    EXPECT_TRUE(CopyFilesToFolder(dir.File("proj"), wxArrayString(), dir.File("none")));
    wxLogNull quiet;
    files.Add(dir.File("proj/missing.txt"));
    // Three of the four files exist; the missing one is enough to make the whole call fail.
    EXPECT_FALSE(CopyFilesToFolder(dir.File("proj"), files, dir.File("out2")));
}
