/*
 * Checks how a distribution record is read from an information file and put into words, and how
 * the installation helpers find version files, unpack archives and write small text files. The
 * archives are made by Python, zip and tar and unpacked by the code under test, so that both sides
 * cannot share one mistake. Results are compared with the sources byte for byte or by running the
 * written files. The tests work in temporary folders of their own and need those tools, a shell
 * and desktop-file-validate on the machine.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <memory>

#include "support/pythonsupport.h"
#include "support/testsupport.h"
#include "widgets/updates/distribution.h"
#include "widgets/updates/installation.h"

using fwtest::ReadBytes;
using fwtest::RunIn;
using fwtest::RunResult;
using fwtest::ShellQuote;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{

// Writes the text to the same file name at each call, so a second call in one folder replaces the
// first file; the records returned earlier keep their values. A caller that wants to know whether
// reading succeeded passes read, as the record comes back either way.
wxDistribution ReadInfo(const TempDir& dir, const std::string& text, bool* read = nullptr)
{
    const wxString path = dir.File("package.zip.inf");
    WriteBytes(path, text);
    wxDistribution distribution;
    const bool ok = distribution.ReadFromFile(path, "Info");
    if (read)
        *read = ok;
    return distribution;
}

}  // namespace

TEST(DistributionRecord, InformationFilesWrittenByHand)
{
    TempDir dir;
    bool read = false;
    wxDistribution full = ReadInfo(dir,
                                   "[Info]\nName=Formwrighter\nProduct=Formwrighter\nVersion=5.22\n"
                                   "Platform=Linux\nVariant=GTK 3\nDescription=The designer\n"
                                   "BuildDate=16 Dec 2026\nReleaseNotesUrl=http://example.org/notes\n"
                                   "Location=fw.tar.gz\nUnicode=1\nBits=64\n",
                                   &read);
    ASSERT_TRUE(read);
    EXPECT_EQ("Formwrighter", full.m_name);
    EXPECT_EQ("5.22", full.m_version);
    EXPECT_EQ("Linux", full.m_platform);
    EXPECT_EQ("GTK 3", full.m_variant);
    EXPECT_EQ("The designer", full.m_description);
    EXPECT_EQ("16 Dec 2026", full.m_buildDate);
    EXPECT_EQ("http://example.org/notes", full.m_releaseNotesUrl);
    EXPECT_EQ("fw.tar.gz", full.m_location);
    EXPECT_TRUE(full.m_unicode);
    // The value differs from the 32 that a record has without "Bits", so it can only have come
    // from the file.
    EXPECT_EQ(64, full.m_bits);

    // Without "Unicode" an ANSI build is meant; without "Bits" 32 stays.
    wxDistribution bare = ReadInfo(dir, "[Info]\nName=Bare\n", &read);
    ASSERT_TRUE(read);
    EXPECT_FALSE(bare.m_unicode);
    EXPECT_EQ(32, bare.m_bits);

    // Without "Name" there is no record, whatever else the file holds.
    ReadInfo(dir, "[Info]\nVersion=5.22\nPlatform=Linux\n", &read);
    EXPECT_FALSE(read);
    wxDistribution missing;
    // A file that does not exist is reported by the return value, like a file without a name.
    EXPECT_FALSE(missing.ReadFromFile(dir.File("absent.inf"), "Info"));

    // Copies are whole and independent.
    wxDistributionArray list;
    list.Add(full);
    list.Add(bare);
    wxDistributionArray copy(list);
    list[0].m_name = "Changed";
    ASSERT_EQ(2u, copy.GetCount());
    EXPECT_EQ("Formwrighter", copy[0].m_name);
    EXPECT_EQ(64, copy[0].m_bits);
    EXPECT_FALSE(copy[1].m_unicode);
}

TEST(DistributionRecord, DescriptionPieces)
{
    // One record and the text expected for it. The flags choose the pieces: 0x100 alone gives just
    // the package kind, 0x110 the name as well, and 0x136 also the platform, bits and variant.
    struct Case
    {
        const char* location;
        int bits;
        const char* variant;
        const char* buildDate;
        int flags;
        const char* expected;
    };
    // The kind is taken from the ending of the location, whatever its case: "FW-SETUP.EXE" gives
    // "Setup", while ".txt" or no ending gives no kind. Of the bits, 32 and 64 are written but 16
    // is not. With 0x7E the kind is not asked for, so "fw.zip" adds no "Zip". Pieces that are
    // empty leave no double blanks.
    const Case cases[] = {
        {"http://site/fw-5.22.tar.gz", 64, "GTK 3", "", 0x136, "Formwrighter Tarball for Linux 64-bit GTK 3"},
        {"http://site/FW-SETUP.EXE", 32, "", "", 0x136, "Formwrighter Setup for Linux 32-bit"},
        {"fw.zip", 16, "", "", 0x136, "Formwrighter Zip for Linux"},
        {"fw.deb", 64, "", "", 0x136, "Formwrighter Debian Package for Linux 64-bit"},
        {"fw.rpm", 64, "", "", 0x110, "Formwrighter RPM Package"},
        {"fw.dmg", 64, "", "", 0x100, "Disk Image"},
        {"fw.txt", 32, "", "", 0x136, "Formwrighter for Linux 32-bit"},
        {"fw", 32, "", "", 0x110, "Formwrighter"},
        {"fw.zip", 32, "Lite", "1 Jan 2027", 0x7E, "Formwrighter for Linux 32-bit Unicode Lite built 1 Jan 2027"},
        {"fw.zip", 32, "", "", 0x08, ""},
    };
    for (const Case& c : cases)
    {
        // A fresh record for each case, so nothing is left from the one before. The unicode member
        // is not set here; the "Unicode" in the 0x7E case comes from its initial value.
        wxDistribution distribution;
        distribution.m_name = "Formwrighter";
        distribution.m_platform = "Linux";
        distribution.m_location = c.location;
        distribution.m_bits = c.bits;
        distribution.m_variant = c.variant;
        distribution.m_buildDate = c.buildDate;
        EXPECT_EQ(c.expected, distribution.GetDescription(c.flags)) << c.location << " " << c.flags;
    }
}

TEST(Installation, VersionFilesKeepTheArchivesNumbers)
{
    TempDir dir;
    // a.zip has its version file beside it, b.zip none at all, c.zip one
    // inside under the product's folder.
    ASSERT_EQ(0, fwtest::RunPython(
                     "import zipfile,sys\n"
                     "d=sys.argv[1]\n"
                     "zipfile.ZipFile(d+'/a.zip','w').writestr('readme.txt','a')\n"
                     "open(d+'/a.zip.inf','w').write('[Info]\\nName=A\\n')\n"
                     "zipfile.ZipFile(d+'/b.zip','w').writestr('readme.txt','b')\n"
                     "z=zipfile.ZipFile(d+'/c.zip','w')\n"
                     "z.writestr('other.txt','x')\n"
                     "z.writestr('Formwrighter/version.inf','[Info]\\nName=C\\n')\n"
                     "z.close()\n",
                     ShellQuote(dir.Path().ToStdString()))
                     .exitCode);
    // A folder apart from the searched one, so that the files written can be checked without the
    // archives among them.
    TempDir target;
    wxArrayString archives, versions;
    // The two arrays run in parallel: versions[i] belongs to archives[i]. An archive without a
    // version file is in neither, which is why three archives give two entries.
    ASSERT_TRUE(fwInstallation::FindVersionFiles(dir.Path(), archives, versions, target.Path()));
    ASSERT_EQ(2u, archives.size());
    EXPECT_EQ(dir.File("a.zip"), archives[0]);
    EXPECT_EQ(dir.File("c.zip"), archives[1]);
    // The number is the archive's place in the folder, not in the result: a.zip is 1, b.zip 2 and
    // c.zip 3, so leaving b.zip out makes a gap and c.zip keeps 3.
    EXPECT_EQ(target.File("version_1.inf"), versions[0]);
    EXPECT_EQ(target.File("version_3.inf"), versions[1]);
    // The text comes from inside c.zip, where the version file is the second entry and lies in a
    // folder, so the search must go past "other.txt".
    EXPECT_EQ("[Info]\nName=C\n", ReadBytes(versions[1]));
    EXPECT_FALSE(wxFileName::FileExists(target.File("version_2.inf")));

    // Without a target the files go to a folder of their own, not to fixed
    // names in the shared temporary folder.
    wxArrayString archives2, versions2;
    ASSERT_TRUE(fwInstallation::FindVersionFiles(dir.Path(), archives2, versions2));
    ASSERT_EQ(2u, versions2.size());
    // The folder is known only through the paths returned, so it is taken from the first of them.
    const wxString privateFolder = wxFileName(versions2[0]).GetPath();
    EXPECT_NE(wxFileName::GetTempDir(), privateFolder);
    EXPECT_EQ("[Info]\nName=A\n", ReadBytes(versions2[0]));
    // The folder is still there after the call; removing it is left to the caller.
    EXPECT_TRUE(wxFileName::Rmdir(privateFolder, wxPATH_RMDIR_RECURSIVE));

    TempDir empty;
    // With no archive that has a version file, the answer is false.
    EXPECT_FALSE(fwInstallation::FindVersionFiles(empty.Path(), archives, versions));
}

TEST(Installation, ArchivesUnpackWholeAndNothingOutside)
{
    TempDir dir;
    const std::string root = ShellQuote(dir.Path().ToStdString());
    // The 70000 random bytes make a lost or repeated block show up in the comparison. The archives
    // are written beside the tree, not in it, so that none of them packs itself or another.
    ASSERT_EQ(0, RunIn(dir.Path(), "mkdir -p tree/sub && printf 'one' > tree/a.txt && "
                                   "head -c 70000 /dev/urandom > tree/sub/b.bin && "
                                   "(cd tree && zip -qr ../t.zip . && tar czf ../t.tar.gz . && tar cf ../t.tar .)")
                     .exitCode);
    ASSERT_TRUE(wxInstallation::UnzipArchive(dir.File("t.zip"), dir.File("fromzip")));
    EXPECT_EQ(0, RunIn(dir.Path(), "diff -r tree fromzip").exitCode);
    ASSERT_TRUE(wxInstallation::GunzipFile(dir.File("t.tar.gz"), dir.File("copy.tar")));
    // Both tar files were made from the same unchanged tree, so unpacking the gzip file must give
    // exactly the bytes of the plain one.
    EXPECT_EQ(ReadBytes(dir.File("t.tar")), ReadBytes(dir.File("copy.tar")));
    ASSERT_TRUE(wxInstallation::UntarArchive(dir.File("copy.tar"), dir.File("fromtar")));
    EXPECT_EQ(0, RunIn(dir.Path(), "diff -r tree fromtar").exitCode);
    // The folder counts as an entry: "a.txt", "sub/" and "sub/b.bin" make 3.
    EXPECT_EQ(3, wxInstallation::CountZipEntries(dir.File("t.zip")));
    // One entry, found by its name, written where the caller says.
    {
        wxFFileInputStream file(dir.File("t.zip"));
        wxZipInputStream zip(file);
        // The entry belongs to the caller, hence the unique_ptr. It has to be found before it is
        // extracted, since both calls work on the same zip stream.
        std::unique_ptr<wxZipEntry> entry(wxInstallation::FindZipEntry(zip, "sub/b.bin"));
        ASSERT_TRUE(entry);
        ASSERT_TRUE(wxInstallation::ExtractZipEntry(zip, dir.File("b.copy"), *entry));
        // The folder "missing" does not exist, and the call is expected to fail and not to report
        // a file it could not write.
        EXPECT_FALSE(wxInstallation::ExtractZipEntry(zip, dir.File("missing/b.copy"), *entry));
    }
    EXPECT_EQ(ReadBytes(dir.File("tree/sub/b.bin")), ReadBytes(dir.File("b.copy")));

    // Both archives hold one entry named "../escape.txt". Unpacked into "inside", that name would
    // lead to "escape.txt" beside the folder, which is the path checked at the end.
    ASSERT_EQ(0, fwtest::RunPython("import zipfile,tarfile,io,sys\n"
                                   "d=sys.argv[1]\n"
                                   "zipfile.ZipFile(d+'/evil.zip','w').writestr('../escape.txt','x')\n"
                                   "t=tarfile.open(d+'/evil.tar','w')\n"
                                   "i=tarfile.TarInfo('../escape.txt'); i.size=1\n"
                                   "t.addfile(i, io.BytesIO(b'x')); t.close()\n",
                                   root)
                     .exitCode);
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("inside")));
    EXPECT_FALSE(wxInstallation::UnzipArchive(dir.File("evil.zip"), dir.File("inside")));
    EXPECT_FALSE(wxInstallation::UntarArchive(dir.File("evil.tar"), dir.File("inside")));
    EXPECT_FALSE(wxFileName::FileExists(dir.File("escape.txt")));
}

TEST(Installation, SmallFileWriters)
{
    TempDir dir;
    // A desktop entry the desktop tools accept.
    const wxString desktop = dir.File("menu/formwrighter.desktop");
    // The folder "menu" has not been made before, so the writer has to create it, as it has to
    // create "bin" for the launcher script below.
    ASSERT_TRUE(wxInstallation::WriteDesktopEntry(desktop, "formwrighter %F", "/opt/fw/fw.png", "Formwrighter"));
    RunResult validated = fwtest::RunCommand("desktop-file-validate " + ShellQuote(desktop.ToStdString()));
    EXPECT_EQ(0, validated.exitCode) << validated.output;
    EXPECT_EQ(std::string::npos, validated.output.find("error")) << validated.output;

    // A launcher script for a program in a folder with a blank in its name.
    ASSERT_TRUE(wxFileName::Mkdir(dir.File("my programs")));
    const wxString program = dir.File("my programs/show args");
    // The program prints the variable and then each argument in brackets on a line of its own,
    // which shows whether an argument with a blank arrived in one piece.
    ASSERT_TRUE(WriteBytes(program, "#!/bin/sh\necho \"dir=$FWDIR\"\nfor a in \"$@\"; do echo \"[$a]\"; done\n"));
    ASSERT_EQ(0, RunIn(dir.Path(), "chmod +x " + ShellQuote(program.ToStdString())).exitCode);
    const wxString script = dir.File("bin/run fw.sh");
    // The comment text holds a quote, a dollar sign, backquotes and a line break. None of it may
    // end up as a command, so "second" has to stay within the comment as well.
    ASSERT_TRUE(wxInstallation::WriteLauncherScript(script, program, "Formwrighter's $HOME `x`\nsecond", "FWDIR"));
    // With -n the shell only parses the script and runs nothing.
    EXPECT_EQ(0, RunIn(dir.Path(), "sh -n " + ShellQuote(script.ToStdString())).exitCode);
    // The script is started by its path and not through sh, so the writer must also have made it
    // executable. "a b" must come out as one argument: [a b] and then [c].
    RunResult run = RunIn(dir.Path(), ShellQuote(script.ToStdString()) + " 'a b' c");
    EXPECT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ("dir=" + dir.File("my programs").ToStdString() + "\n[a b]\n[c]\n", run.output);
    // "A;rm" cannot be the name of a shell variable, so no script is written for it.
    EXPECT_FALSE(wxInstallation::WriteLauncherScript(dir.File("bad.sh"), program, "x", "A;rm"));

    // The autorun file.
    ASSERT_TRUE(wxInstallation::WriteAutorunFile(dir.File("autorun.inf"), "fw.exe", "", "Formwrighter"));
    // The empty third argument leaves no line behind, not even an empty one.
    EXPECT_EQ("[autorun]\nopen=fw.exe\nlabel=Formwrighter\n", ReadBytes(dir.File("autorun.inf")));

    // Unlike the desktop entry, the autorun file gets no folders made for it, so a path into a
    // missing folder fails.
    EXPECT_FALSE(wxInstallation::WriteAutorunFile(dir.File("no/such/folder/autorun.inf"), "a", "b", "c"));
}
