/*
 * Checks the text file helpers: URL decoding, anchor and file URL splitting, line reading,
 * re-encoding in place, appending and length-prefixed strings. Expected values are mostly
 * literals, but URL decoding is compared with Python's urllib and one re-encoded file is read back
 * through iconv, so both commands must be on the path. Tests that touch the disk each work in
 * their own temporary folder and compare raw bytes, because a comparison of decoded text could
 * hide a wrong encoding or line ending.
 */
#include <gtest/gtest.h>

#include <wx/datstrm.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "base/files/textfileutils.h"
#include "support/testsupport.h"

namespace
{
// Two lower-case digits a byte, the form that Python's hex() prints, so the two sides compare as
// plain strings. The loop variable is unsigned because a byte such as 0xC3 in a signed char would
// be negative and c >> 4 would index before the table.
std::string ToHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes)
    {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}
}  // namespace

TEST(TextFileUtils, UrlsDecodeAsPythonDoes)
{
    const std::vector<std::string> inputs = {
        "a%20b", "%C3%A9", "plain", "100%25", "%2Fpath%2Fto%2Ffile", "a+b", "%e2%82%ac%20euro",
        "%F0%9F%98%80", "caf%C3%A9%3Fq%3D1%26r%3D2", "%41%42%43", "", "C:%5CMy%20Dir",
        "\xc3\xa9%20x", "\xe6\x97\xa5\xe6\x9c\xac%E8%AA%9E", "%25%32%30", "~user/%7Euser",
    };
    fwtest::TempDir dir;
    std::string listing;
    // Hex keeps each input on one line whatever bytes it holds. The empty input becomes a blank
    // line, which the script decodes to an empty text and answers with another blank line, so
    // inputs and answers stay in step.
    for (const std::string& input : inputs)
        listing += ToHex(input) + "\n";
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("inputs.txt"), listing));
    // unquote, unlike unquote_plus, leaves a plus sign alone, so "a+b" must come back unchanged.
    const std::string script =
        "import sys, urllib.parse\n"
        "for line in open(sys.argv[1]):\n"
        "    text = bytes.fromhex(line.strip()).decode('utf-8')\n"
        "    print(urllib.parse.unquote(text).encode('utf-8').hex())\n";
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("unquote.py"), script));
    auto python = fwtest::RunCommand("python3 " + fwtest::ShellQuote(dir.File("unquote.py").ToStdString()) +
                                     " " + fwtest::ShellQuote(dir.File("inputs.txt").ToStdString()));
    ASSERT_EQ(python.exitCode, 0) << python.output;

    std::istringstream expected(python.output);
    for (const std::string& input : inputs)
    {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line)) << input;
        const wxString decoded = DecodeUrl(wxString::FromUTF8(input.c_str()));
        EXPECT_EQ(ToHex(decoded.utf8_string()), line) << input;
    }

    // Where this decoder is stricter or falls back: Latin-1 bytes that are
    // not UTF-8 are read as Latin-1, and a malformed escape gives nothing at
    // all rather than a half-decoded text.
    EXPECT_EQ(DecodeUrl("%E9"), wxString::FromUTF8("\xc3\xa9"));
    for (const char* malformed : {"a%2", "%G1", "%", "x%4", "%%41"})
        EXPECT_EQ(DecodeUrl(malformed), "") << malformed;
}

TEST(TextFileUtils, SimpleEscapesAnchorsAndFileUrls)
{
    struct Pair
    {
        wxString in, out;
    };
    // Here an escape that cannot be decoded stays in the text as written: "%E9" alone is not
    // UTF-8, and "%2" lacks a digit. DecodeUrl differs on both, giving a Latin-1 letter for the
    // first and nothing for a cut escape.
    const Pair simple[] = {
        {"%41%42", "AB"}, {"100%", "100%"}, {"%E9", "%E9"}, {"a%20b%2F", "a b/"},
        {"%2", "%2"},     {"no escapes", "no escapes"},
    };
    for (const Pair& p : simple)
        EXPECT_EQ(DecodeUrlEscapesSimple(p.in), p.out) << p.in;

    // The slash before a drive letter goes, a server name keeps its two slashes, and localhost
    // counts as no server at all.
    const Pair urls[] = {
        {"file:///home/u/My%20Dir/a.txt", "/home/u/My Dir/a.txt"},
        {"file:///C:/My%20Dir/a.txt", "C:/My Dir/a.txt"},
        {"file://server/share/a.txt", "//server/share/a.txt"},
        {"file://localhost/etc/hosts", "/etc/hosts"},
        {"file:/tmp/x%23y", "/tmp/x#y"},
    };
    for (const Pair& p : urls)
        EXPECT_EQ(FileURLToPath(p.in), p.out) << p.in;

    struct Anchor
    {
        wxString text, before, after;
        bool split;
    };
    // The third text holds a plain # as well as one inside a character reference, and is expected
    // to stay whole.
    const Anchor anchors[] = {
        {"page.htm#intro", "page.htm", "intro", true},
        {"#top", "", "top", true},
        {"a#b&#35;c", "a#b&#35;c", "", false},
        {"plain.htm", "plain.htm", "", false},
    };
    for (const Anchor& a : anchors)
    {
        // Filled beforehand so that a call which leaves either output untouched fails, also when
        // there is no anchor to split at.
        wxString before = "x", after = "y";
        EXPECT_EQ(SplitAtAnchor(a.text, before, after), a.split) << a.text;
        EXPECT_EQ(before, a.before) << a.text;
        EXPECT_EQ(after, a.after) << a.text;
    }

    // The text is U+00C3 U+00A9; taken as the Latin-1 bytes C3 A9 and read again as UTF-8, it is
    // the single letter U+00E9. That letter by itself would be the lone byte E9, which is not
    // UTF-8, so two lines below it stays as it is.
    EXPECT_EQ(RedecodeAsUtf8(wxString::FromUTF8("\xc3\x83\xc2\xa9")), wxString::FromUTF8("\xc3\xa9"));
    EXPECT_EQ(RedecodeAsUtf8("plain"), "plain");
    EXPECT_EQ(RedecodeAsUtf8(wxString::FromUTF8("\xc3\xa9")), wxString::FromUTF8("\xc3\xa9"));
    EXPECT_EQ(TextFromUtf8("caf\xc3\xa9"), wxString::FromUTF8("caf\xc3\xa9"));
    EXPECT_EQ(TextFromUtf8("caf\xe9"), "");
    EXPECT_EQ(DigitValue('7'), 7);
    // Digits run past hexadecimal to base 36, in either case: z is 10 + 25.
    EXPECT_EQ(DigitValue('z'), 35);
    EXPECT_EQ(DigitValue('B'), 11);
    EXPECT_EQ(DigitValue('-'), -1);
    EXPECT_EQ(ResolveNativeLineEnding(0), 0);
    EXPECT_EQ(ResolveNativeLineEnding(3), 3);
    EXPECT_NE(ResolveNativeLineEnding(1), 1);
    EXPECT_NE(ResolveNativeLineEnding(1), 3);   // LF alone on this platform
}

TEST(TextFileUtils, LinesReadAndFilesReencodedInPlace)
{
    fwtest::TempDir dir;
    const wxString file = dir.File("notes.txt");
    ASSERT_TRUE(fwtest::WriteBytes(file, "a\r\nb"));
    // CR LF is read as one line end, and the last line gains the one it lacked.
    EXPECT_EQ(ReadTextFileLines(file, wxConvUTF8), "a\nb\n");
    EXPECT_EQ(ReadTextFileLines(dir.File("missing.txt"), wxConvUTF8), "");

    // One line ends in CR LF, one in a lone CR and the last in nothing; all three must come out
    // ending in LF.
    ASSERT_TRUE(fwtest::WriteBytes(file, "caf\xe9\r\nna\xefve\rend"));
    // The conversion must carry this mode over to the rewritten file, which is checked below.
    chmod(file.fn_str(), 0640);
    ASSERT_TRUE(ConvertTextFileEncoding(file, wxConvISO8859_1, wxConvUTF8));
    EXPECT_EQ(fwtest::ReadBytes(file), "caf\xc3\xa9\nna\xc3\xafve\nend\n");
    struct stat info;
    ASSERT_EQ(stat(file.fn_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // iconv agrees that the result is UTF-8 and says the same text.
    auto check = fwtest::RunCommand("iconv -f UTF-8 -t ISO-8859-1 " +
                                    fwtest::ShellQuote(file.ToStdString()));
    EXPECT_EQ(check.exitCode, 0);
    EXPECT_EQ(check.output, "caf\xe9\nna\xefve\nend\n");

    // Bytes that do not convert leave the file as it was, and no stray
    // file is left beside it.
    ASSERT_TRUE(fwtest::WriteBytes(file, "caf\xe9"));
    {
        wxLogNull quiet;
        // E9 opens a three-byte UTF-8 sequence that the file's end cuts short, so reading fails.
        EXPECT_FALSE(ConvertTextFileEncoding(file, wxConvUTF8, wxConvISO8859_1));
    }
    EXPECT_EQ(fwtest::ReadBytes(file), "caf\xe9");
    EXPECT_FALSE(ConvertTextFileEncoding(dir.File("missing.txt"), wxConvUTF8, wxConvUTF8));
    // The -A option shows dot files too, so a hidden temporary file would be seen, as would a
    // missing.txt made by the failed call.
    auto listing = fwtest::RunCommand("ls -A " + fwtest::ShellQuote(dir.Path().ToStdString()));
    EXPECT_EQ(listing.output, "notes.txt\n");
}

TEST(TextFileUtils, ReencodingAFileThatCannotBeReplacedKeepsIt)
{
    // The folder refuses new files, so the new text cannot be put in place:
    // the old file must survive. Permissions do not bind the superuser, so
    // as the superuser the conversion runs in a child that has given its
    // rights up and owns the file but not the right to add to its folder.
    fwtest::TempDir dir;
    const wxString folder = dir.File("locked");
    ASSERT_TRUE(wxMkdir(folder));
    const wxString file = folder + "/notes.txt";
    ASSERT_TRUE(fwtest::WriteBytes(file, "caf\xe9\n"));
    // Without write permission on the folder no entry can be added, renamed or removed, though the
    // file itself can still be opened.
    chmod(folder.fn_str(), 0555);
    if (geteuid() != 0)
        EXPECT_FALSE(ConvertTextFileEncoding(file, wxConvISO8859_1, wxConvUTF8));
    else
    {
        const uid_t nobody = 65534;
        // The child must still be able to pass through the outer folder once it is no longer the
        // superuser.
        chmod(dir.Path().fn_str(), 0755);
        ASSERT_EQ(0, chown(file.fn_str(), nobody, nobody));
        // Output still buffered at the fork would exist in both processes and could be written
        // twice.
        fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // The group goes first, since after setuid the process may no longer change it. The
            // conversion runs only if the rights were really given up.
            const bool refused = setgid(nobody) == 0 && setuid(nobody) == 0 && geteuid() == nobody &&
                                 !ConvertTextFileEncoding(file, wxConvISO8859_1, wxConvUTF8);
            // Leaves at once, without running the test framework's remaining code or exit handlers
            // in the copy of the process.
            _exit(refused ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(child, waitpid(child, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the conversion was not refused";
    }
    chmod(folder.fn_str(), 0755);
    EXPECT_EQ(fwtest::ReadBytes(file), "caf\xe9\n");
}

TEST(TextFileUtils, AppendingFiles)
{
    fwtest::TempDir dir;
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("a"), "first\n"));
    // Long enough that copying in blocks of, say, 4096 bytes takes three rounds, the last one
    // partial.
    std::string big(10000, 'x');
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("b"), big));
    EXPECT_TRUE(AppendFileToFile(dir.File("b"), dir.File("a")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("a")), "first\n" + big);
    // A missing source still makes a missing target, empty.
    EXPECT_TRUE(AppendFileToFile(dir.File("missing"), dir.File("new")));
    EXPECT_TRUE(wxFileExists(dir.File("new")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("new")), "");
}

TEST(TextFileUtils, DataStreamStringsInBothFormsAndDamagedLengths)
{
    wxMemoryOutputStream out;
    {
        wxDataOutputStream data(out);
        data.WriteString(wxString::FromUTF8("caf\xc3\xa9"));
        data.Write32(5);
        // The length counts all five bytes, but the text ends at the zero byte. The reader must
        // still consume "cd", or the next length would be read from the wrong place.
        data.Write8(reinterpret_cast<const wxUint8*>("ab\0cd"), 5);
        data.Write32(0);
        data.Write32(1073741824);   // a length far beyond the data
        data.Write8(reinterpret_cast<const wxUint8*>("xy"), 2);
    }
    wxMemoryInputStream in(out);
    wxDataInputStream data(in);
    // Reads follow the order of the writes, as each starts where the one before stopped. The last
    // finds a length of 2^30 with two bytes behind it and must give an empty text.
    EXPECT_EQ(ReadDataString(data, true), wxString::FromUTF8("caf\xc3\xa9"));
    EXPECT_EQ(ReadDataString(data, false), "ab");
    EXPECT_EQ(ReadDataString(data, false), "");
    EXPECT_EQ(ReadDataString(data, false), "");
}
