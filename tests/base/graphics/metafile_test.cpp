/*
 * Checks metafile and clipboard helpers from the outside, through files, output text and return
 * values. Two small builders assemble header bytes by hand, so the expected sizes can be worked
 * out from the numbers passed in. The header tests write such files into a temporary folder and
 * compare the measured bounds and the bytes left over. The clipboard tests count tries and log
 * messages, then send text to the real clipboard and read it back. The remaining tests run python3
 * as an external converter and check how its output, failures and odd file names are handled.
 */
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <chrono>

#include "base/graphics/metafileheader.h"
#include "base/graphics/metafilepicture.h"
#include "support/logcapture.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::ReadBytes;
using fwtest::ShellQuote;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{
using fwtest::Le16;
using fwtest::Le32;

// Builds 22 bytes: the key, a zero handle, four corners, the units per inch, a reserved zero and a
// checksum. The checksum is the same constant for any arguments, so a reader that verified it
// would reject these files.
std::string PlaceableHeader(int left, int top, int right, int bottom, int unitsPerInch)
{
    return Le32(0x9AC6CDD7) + Le16(0) + Le16(left) + Le16(top) + Le16(right) + Le16(bottom) +
           Le16(unitsPerInch) + Le32(0) + Le16(0x1234);
}

// An enhanced metafile header record with the given frame (hundredths of a
// millimetre), as the platform writes it.
std::string EnhancedHeader(int frameRight, int frameBottom)
{
    // Eleven 32-bit fields make 44 bytes. The right and bottom edges of the frame land at offsets
    // 32 and 36, and the signature follows at 40.
    std::string header = Le32(1) + Le32(108) + Le32(0) + Le32(0) + Le32(99) + Le32(99) +
                         Le32(0) + Le32(0) + Le32(frameRight) + Le32(frameBottom) +
                         Le32(0x464D4520);
    // Pads the record to the 108 bytes that its own second field announces.
    header.resize(108, '\0');
    return header;
}
}  // namespace

TEST(MetafileHeaders, LittleEndianReadersAndUnits)
{
    const std::string bytes = Le16(0xFFFE) + Le16(0x1234) + Le32(0x89ABCDEF);
    wxMemoryInputStream a(bytes.data(), bytes.size());
    EXPECT_EQ(ReadLittleEndian16(a), 0xFFFEu);
    // A fresh stream rereads the same first two bytes, FE FF, as a signed value: 65534 becomes -2.
    // The reads that follow depend on their order, since each starts where the last one stopped.
    wxMemoryInputStream b(bytes.data(), bytes.size());
    EXPECT_EQ(ReadLittleEndian16Signed(b), -2);
    EXPECT_EQ(ReadLittleEndian16Signed(b), 0x1234);
    EXPECT_EQ(ReadLittleEndian32(b), 0x89ABCDEFu);

    // 2540 hundredths of a millimetre are one inch, which is 96 pixels; 1270 is half of that.
    int width = 2540, height = 1270;
    HimetricToPixels(width, height);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 48);
    // 25399 * 96 / 2540 is about 959.96, so rounding would give 960.
    width = 25399;   // truncated, not rounded
    height = 0;
    HimetricToPixels(width, height);
    EXPECT_EQ(width, 959);
}

TEST(MetafileHeaders, PlaceableMetafileBecomesItsPlainTail)
{
    TempDir dir;
    const std::string tail = "\x01\x00\x09\x00\x00\x03 plain metafile records \xff";
    const wxString path = dir.File("logo.wmf");
    WriteBytes(path, PlaceableHeader(0, 0, 999, 499, 1440) + tail);
    // An output file from an earlier run must be replaced, neither kept nor appended to.
    WriteBytes(path + ".mf", "stale");

    wxRect bounds;
    int units = 0;
    wxString plain;
    ASSERT_TRUE(ConvertPlaceableMetafile(path, bounds, units, plain));
    // The corners are inclusive: 0 to 999 is 1000 units wide, and 0 to 499 is 500 high.
    EXPECT_EQ(bounds, wxRect(0, 0, 1000, 500));
    EXPECT_EQ(units, 1440);
    EXPECT_EQ(plain, path + ".mf");
    EXPECT_EQ(ReadBytes(plain), tail);

    // Negative corners are read as signed values.
    WriteBytes(path, PlaceableHeader(-100, -50, 99, 49, 576));
    ASSERT_TRUE(ConvertPlaceableMetafile(path, bounds, units, plain));
    // The width is 99 - (-100) + 1 = 200 and the height is 49 - (-50) + 1 = 100.
    EXPECT_EQ(bounds, wxRect(-100, -50, 200, 100));
    // A file that ends right after its header still converts, to an empty plain file.
    EXPECT_EQ(ReadBytes(plain), "");

    // Anything else is refused without writing a plain file.
    const wxString other = dir.File("other.wmf");
    // The first three bytes match the key and the fourth is 9B instead of 9A, so a partial
    // comparison would accept this file. The 40 extra bytes make it longer than a header, which
    // rules out its length as the reason for refusal.
    WriteBytes(other, std::string("\xD7\xCD\xC6\x9B", 4) + std::string(40, 'x'));
    EXPECT_FALSE(ConvertPlaceableMetafile(other, bounds, units, plain));
    EXPECT_FALSE(wxFileExists(other + ".mf"));
    EXPECT_FALSE(ConvertPlaceableMetafile(dir.File("missing.wmf"), bounds, units, plain));
}

TEST(MetafileHeaders, EnhancedMetafileIsMeasuredFromItsFrame)
{
    TempDir dir;
    WriteBytes(dir.File("a.emf"), EnhancedHeader(2540, 1270) + "records");
    EXPECT_EQ(GetEnhMetaFileSize(dir.File("a.emf")), wxSize(96, 48));
    WriteBytes(dir.File("b.emf"), EnhancedHeader(25400, 12700));
    EXPECT_EQ(GetEnhMetaFileSize(dir.File("b.emf")), wxSize(960, 480));

    // Thirty bytes end inside the frame, before its right edge at offset 32, so there is nothing
    // to measure.
    WriteBytes(dir.File("short.emf"), EnhancedHeader(2540, 1270).substr(0, 30));
    EXPECT_EQ(GetEnhMetaFileSize(dir.File("short.emf")), wxSize(-1, -1));
    // At 122 bytes this file is long enough for an enhanced header, so it has to be refused for
    // its contents.
    WriteBytes(dir.File("p.wmf"), PlaceableHeader(0, 0, 10, 10, 1440) + std::string(100, '\0'));
    EXPECT_EQ(GetEnhMetaFileSize(dir.File("p.wmf")), wxSize(-1, -1));
    EXPECT_EQ(GetEnhMetaFileSize(dir.File("missing.emf")), wxSize(-1, -1));
}

TEST(ClipboardRetry, RetriesQuietlyAndReportsOnlyTheFinalFailure)
{
    fwtest::LogCapture log;

    int calls = 0;
    auto start = std::chrono::steady_clock::now();
    // Success on the third try leaves two waits behind it, hence the lower bound of 20 ms at 10 ms
    // each. The two failed tries must not log an error.
    EXPECT_TRUE(RetryClipboardAttempt([&] { return ++calls == 3; }));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Messages(wxLOG_Error).size(), 0u);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(20));

    calls = 0;
    start = std::chrono::steady_clock::now();
    EXPECT_FALSE(RetryClipboardAttempt([&] {
        ++calls;
        return false;
    }));
    // Ten tries have nine gaps between them, which gives the 90 ms below.
    EXPECT_EQ(calls, 10);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
    // Log targets may hold messages back, so they are flushed before the errors are counted.
    wxLog::FlushActive();
    EXPECT_EQ(log.Messages(wxLOG_Error).size(), 1u);
    // Silencing the failed tries must not leave logging switched off for whatever runs next.
    EXPECT_TRUE(wxLog::IsEnabled());
}

TEST(ClipboardRetry, TextReachesTheClipboard)
{
    // Both functions share one signature, so a table runs them through the same steps. The second
    // text must win over the one the first round left on the clipboard.
    const struct
    {
        bool (*put)(wxClipboard&, wxDataObject*);
        const char* text;
    } cases[] = {{SetClipboardDataWithRetry, "set by the test"}, {AddClipboardDataWithRetry, "added by the test"}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(wxTheClipboard->Open());
        // The object is not deleted here, because wxClipboard takes ownership of the data it is
        // given.
        EXPECT_TRUE(c.put(*wxTheClipboard, new wxTextDataObject(c.text))) << c.text;
        wxTheClipboard->Close();

        // Reading happens in a session of its own, which shows that the text outlives the Close
        // above.
        ASSERT_TRUE(wxTheClipboard->Open());
        wxTextDataObject read;
        EXPECT_TRUE(wxTheClipboard->GetData(read));
        wxTheClipboard->Close();
        EXPECT_EQ(read.GetText(), c.text);
    }
}

TEST(MetafilePictures, DrawingAnswersNotSupportedHere)
{
    TempDir dir;
    WriteBytes(dir.File("a.emf"), EnhancedHeader(2540, 1270));
    wxBitmap bitmap;
    wxString problem;
    EXPECT_FALSE(CanRenderMetafiles());
    EXPECT_FALSE(RenderMetafileToBitmap(dir.File("a.emf"), bitmap, 100, &problem));
    EXPECT_EQ(problem, GetMetafileRenderingUnsupportedMessage());
    EXPECT_NE(problem.Find("not supported"), wxNOT_FOUND);
    // A missing file is reported as missing even where drawing is unsupported, so its existence
    // has to be checked first.
    EXPECT_FALSE(RenderMetafileToBitmap(dir.File("missing.emf"), bitmap, 100, &problem));
    EXPECT_NE(problem.Find("does not exist"), wxNOT_FOUND);
    EXPECT_FALSE(RenderClipboardMetafileToBitmap(bitmap, 50, &problem));
    EXPECT_NE(problem.Find("not supported"), wxNOT_FOUND);

    // Nothing is left beside the picture.
    wxArrayString files;
    wxDir::GetAllFiles(dir.Path(), &files);
    // The one remaining file is a.emf itself.
    EXPECT_EQ(files.size(), 1u);
}

TEST(MetafilePictures, ConverterRunsWithArgumentsNotThroughAShell)
{
    TempDir dir;
    // A stand-in converter: prints blank-line-separated messages and writes
    // an SVG naming the file it was given.
    const wxString converter = dir.File("fake wmf2svg.py");
    WriteBytes(converter, "import sys\n"
                          "print('converting')\nprint()\nprint()\nprint('done')\n"
                          "sys.stderr.write('warning: fonts\\n\\n')\n"
                          "open(sys.argv[2], 'w').write('<svg><!-- ' + sys.argv[1] + ' --></svg>')\n");
    // A name that a shell would run commands from.
    const wxString metafile = dir.File("pic $(touch pwned) \"q\"; touch pwned2.wmf");
    WriteBytes(metafile, "wmf bytes");

    wxString svg, message = "before\n";
    // The script's name contains a space, so it is quoted to stay one word when the command is
    // split.
    const wxString command = "python3 " + ShellQuote(converter.ToStdString());
    ASSERT_TRUE(ConvertWmfToSvg(metafile, svg, command, message));
    EXPECT_TRUE(wxFileExists(svg));
    // The name is built from the picture's base name, without .wmf, between a fixed prefix and a
    // varying part.
    EXPECT_TRUE(wxFileName(svg).GetFullName().StartsWith("_tmp_pic $(touch pwned) \"q\"; touch pwned2_"))
        << svg;
    EXPECT_TRUE(svg.EndsWith(".svg"));
    EXPECT_EQ(ReadBytes(svg), "<svg><!-- " + metafile.ToStdString() + " --></svg>");
    // Output is appended to what the message already held. Standard error comes before standard
    // output, and blank lines are dropped.
    EXPECT_EQ(message, "before\nwarning: fonts\nconverting\ndone\n");
    EXPECT_FALSE(wxFileExists(dir.File("pwned")));
    EXPECT_FALSE(wxFileExists(dir.File("pwned2.wmf")));
    // A relative touch would create its file in the working directory, so that is checked as well.
    EXPECT_FALSE(wxFileExists("pwned"));

    // A second conversion of the same picture gets a name of its own.
    wxString second, ignored;
    ASSERT_TRUE(ConvertWmfToSvg(metafile, second, command, ignored));
    EXPECT_NE(second, svg);
    wxRemoveFile(svg);
    wxRemoveFile(second);
}

TEST(MetafilePictures, ConverterFailures)
{
    TempDir dir;
    const wxString metafile = dir.File("a.wmf");
    WriteBytes(metafile, "wmf");
    // Starting from "old" shows that a failed conversion clears the path, so a caller cannot pick
    // up an outdated one.
    wxString svg = "old", message;
    EXPECT_FALSE(ConvertWmfToSvg(metafile, svg, "", message));
    EXPECT_EQ(svg, "");

    // Ran, but made no picture.
    message.clear();
    // The command starts and prints normally, yet the result is a failure because no picture was
    // written. Its output is still handed back.
    EXPECT_FALSE(ConvertWmfToSvg(metafile, svg, "python3 -c \"print('no svg')\"", message));
    EXPECT_EQ(svg, "");
    EXPECT_EQ(message, "no svg\n");

    // Cannot be started.
    message = "earlier";
    // The error text replaces "earlier" here, whereas a successful run adds to the message.
    EXPECT_FALSE(ConvertWmfToSvg(metafile, svg, "/no/such/wmf2svg --fast", message));
    EXPECT_TRUE(message.StartsWith("There was a problem executing /no/such/wmf2svg --fast \""))
        << message;
    EXPECT_TRUE(message.EndsWith(". Please check your WMF2SVG and Java settings.")) << message;
    EXPECT_EQ(svg, "");

    // No reserved names are left in the temporary folder.
    wxArrayString left;
    // The pattern follows from a.wmf, so it catches a name left behind by the failed conversions
    // above.
    wxDir::GetAllFiles(wxFileName::GetTempDir(), &left, "_tmp_a_*.svg", wxDIR_FILES);
    EXPECT_TRUE(left.empty());
}

TEST(MetafilePictures, RunningCommandsCollectsTheirOutput)
{
    wxString output;
    wxArrayString lines;
    // The program exits with 3 and the call still returns true: the result says that it was
    // started, not that it succeeded. chr(10) avoids a backslash escape inside the nested quotes.
    EXPECT_TRUE(RunCommandCapturingOutput(
        "python3 -c \"import sys; print('out 1'); print('out 2'); sys.stderr.write('err' + chr(10)); "
        "sys.exit(3)\"",
        "not run", output, &lines));
    EXPECT_EQ(output, "err\nout 1\nout 2\n");
    EXPECT_EQ(lines.size(), 3u);

    output.clear();
    EXPECT_FALSE(RunCommandCapturingOutput("no-such-program-here --x", "could not run", output));
    // If the program cannot start, the given text becomes the output with a newline added. With an
    // empty text, not even the newline appears.
    EXPECT_EQ(output, "could not run\n");
    output.clear();
    EXPECT_FALSE(RunCommandCapturingOutput("no-such-program-here", "", output));
    EXPECT_EQ(output, "");

    // Words are passed as they are: no shell sees them.
    wxArrayString words;
    words.Add("python3");
    words.Add("-c");
    words.Add("import sys; print(sys.argv[1])");
    words.Add("$HOME; echo `id`");
    output.clear();
    EXPECT_TRUE(RunCommandCapturingOutput(words, "", output));
    EXPECT_EQ(output, "$HOME; echo `id`\n");
}
