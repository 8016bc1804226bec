/*
 * Follows an image block, which is a run of encoded picture bytes plus a type, through its ways in
 * and out. Blocks are filled from files, images, data streams and hexadecimal text, then written
 * back and compared byte by byte or by decoding them. Most tests start from one PNG icon in the
 * source tree, whose raw bytes serve as the reference. Damaged sizes, huge pictures and unwritable
 * paths show that a failed call returns false. The last test covers the free functions that name
 * and detect types, with the log captured to count messages.
 */
#include <gtest/gtest.h>

#include <wx/datstrm.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>

#include "base/graphics/imageblock.h"
#include "support/hugepictures.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
const wxString kIconPng = "/resources/formwrighter32.png";

std::string IconBytes()
{
    return fwtest::ReadBytes(fwtest::SourceDir() + kIconPng);
}

// CopyTo needs a buffer that is already large enough, so the string is sized from the stream's
// length first.
std::string StreamBytes(wxMemoryOutputStream& out)
{
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// A stream that can only be read forward.
class ForwardOnlyStream : public wxInputStream
{
public:
    explicit ForwardOnlyStream(const std::string& bytes) : m_bytes(bytes) {}

protected:
    // Hands out at most what is left. m_at never passes the size, so the subtraction cannot wrap.
    // End of file is flagged on the first read that yields nothing, which is how a caller learns
    // to stop.
    size_t OnSysRead(void* buffer, size_t size) override
    {
        size_t n = std::min(size, m_bytes.size() - m_at);
        memcpy(buffer, m_bytes.data() + m_at, n);
        m_at += n;
        if (n == 0)
            m_lasterror = wxSTREAM_EOF;
        return n;
    }

private:
    std::string m_bytes;
    size_t m_at = 0;
};

// ImageMagick's identify judges the format by content and prints its name alone. A failed run
// returns its output behind "error: ", so the comparison fails with the reason visible.
std::string Identify(const wxString& path)
{
    auto result = fwtest::RunCommand("identify -format %m " + fwtest::ShellQuote(path.ToStdString()));
    return result.exitCode == 0 ? result.output : "error: " + result.output;
}
}  // namespace

TEST(ImageBlock, FilesBecomeBlocksOfTheirOwnBytesOrOfJpeg)
{
    fwtest::TempDir dir;
    const wxString png = fwtest::SourceDir() + kIconPng;
    wxImageBlock block;
    wxImage image;
    // The last argument asks for conversion to JPEG; with false the file's bytes are taken over
    // unchanged.
    ASSERT_TRUE(block.LoadFile(png, wxBITMAP_TYPE_PNG, image, false));
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(block.GetData()), block.GetDataSize()),
              IconBytes());
    EXPECT_EQ(block.GetExtension(), "png");

    wxImageBlock jpeg;
    wxImage none;
    ASSERT_TRUE(jpeg.LoadFile(png, wxBITMAP_TYPE_PNG, none, true));
    EXPECT_EQ(jpeg.GetImageType(), wxBITMAP_TYPE_JPEG);
    // The neutral extension gives identify no hint, so the answer has to come from the bytes.
    ASSERT_TRUE(jpeg.WriteToFile(dir.File("converted.bin")));
    EXPECT_EQ(Identify(dir.File("converted.bin")), "JPEG");
    wxImage decoded;
    ASSERT_TRUE(jpeg.Load(decoded));
    EXPECT_EQ(decoded.GetSize(), wxSize(32, 32));

    // A JPEG file is kept byte for byte even when conversion is asked for.
    ASSERT_TRUE(jpeg.WriteToFile(dir.File("photo.jpg")));
    wxImageBlock kept;
    ASSERT_TRUE(kept.LoadFile(dir.File("photo.jpg"), wxBITMAP_TYPE_JPEG, none, true));
    // Encoding a JPEG a second time would normally alter its bytes, so equality shows that it was
    // not encoded again.
    EXPECT_TRUE(kept == jpeg);

    wxImageBlock failed;
    EXPECT_FALSE(failed.LoadFile(png, -1, none, false));
    EXPECT_FALSE(failed.LoadFile(dir.File("missing.png"), wxBITMAP_TYPE_PNG, none, false));
    EXPECT_FALSE(failed.IsOk());
}

// A picture whose header claims more pixels than a picture may have is not
// decoded for a conversion; as it is, its bytes are kept.
TEST(ImageBlock, AHugePictureIsNotDecodedToBeConverted)
{
    fwtest::TempDir dir;
    for (const fwtest::HugePicture& huge : fwtest::HugePictures())
    {
        SCOPED_TRACE(huge.name);
        const wxString path = dir.File(huge.name);
        ASSERT_TRUE(fwtest::WriteBytes(path, huge.bytes));
        // The type is looked up from the extension because the list of pictures mixes formats.
        const wxImageHandler* handler = wxImage::FindHandler(wxFileName(path).GetExt(), wxBITMAP_TYPE_ANY);
        ASSERT_NE(handler, nullptr);
        const wxBitmapType type = handler->GetType();
        wxImage none;
        wxImageBlock through;
        EXPECT_FALSE(through.LoadFileThroughImage(path, none, wxBITMAP_TYPE_PNG, 80));
        EXPECT_FALSE(none.IsOk());
        // A JPEG asked to become a JPEG is kept as it is, without decoding, so the refusal only
        // applies to the other formats.
        if (type != wxBITMAP_TYPE_JPEG)
        {
            wxImageBlock converted;
            EXPECT_FALSE(converted.LoadFile(path, type, none, true));
        }
        // Without conversion the claimed size does not matter: the bytes are stored and their
        // count matches the file.
        wxImageBlock asItIs;
        ASSERT_TRUE(asItIs.LoadFile(path, type, none, false));
        EXPECT_EQ(asItIs.GetDataSize(), huge.bytes.size());
    }
}

TEST(ImageBlock, ImagesAreEncodedCopiedAndCompared)
{
    wxImage image(7, 5);
    image.SetRGB(wxRect(0, 0, 7, 5), 10, 200, 30);
    wxImageBlock block;
    ASSERT_TRUE(block.SetImage(image, wxBITMAP_TYPE_PNG, 90));
    EXPECT_FALSE(image.HasOption("quality"));   // the caller's image is left alone
    wxImage back;
    ASSERT_TRUE(block.Load(back));
    EXPECT_EQ(back.GetSize(), wxSize(7, 5));
    EXPECT_EQ(back.GetGreen(3, 3), 200);

    wxImageBlock copy(block);
    EXPECT_TRUE(copy == block);
    EXPECT_NE(copy.GetData(), block.GetData());   // its own bytes
    // Only the label changes here; the bytes stay PNG.
    copy.SetImageType(wxBITMAP_TYPE_BMP);
    EXPECT_TRUE(copy == block);                   // types do not count
    wxImageBlock empty, otherEmpty;
    EXPECT_TRUE(empty == otherEmpty);
    EXPECT_FALSE(empty == block);
    // Assigning an empty block must also drop the bytes that the target held.
    copy = empty;
    EXPECT_FALSE(copy.IsOk());
    EXPECT_FALSE(empty.Load(back));

    wxImageBlock through;
    fwtest::TempDir dir;
    ASSERT_TRUE(block.WriteToFile(dir.File("in.png")));
    wxImage loaded;
    ASSERT_TRUE(through.LoadFileThroughImage(dir.File("in.png"), loaded, wxBITMAP_TYPE_BMP, 80));
    EXPECT_EQ(through.GetImageType(), wxBITMAP_TYPE_BMP);
    // A BMP file begins with the letters BM, so the first byte shows that the PNG was really
    // encoded anew.
    EXPECT_EQ(through.GetData()[0], 'B');
    // A type of -1 is refused even though the image itself is valid.
    EXPECT_FALSE(through.EncodeImage(loaded, -1, 80));
}

TEST(ImageBlock, DataStreamFormAndDamagedSizes)
{
    wxImageBlock block;
    wxImage none;
    ASSERT_TRUE(block.LoadFile(fwtest::SourceDir() + kIconPng, wxBITMAP_TYPE_PNG, none, false));
    wxMemoryOutputStream out;
    ASSERT_TRUE(block.Write(out));
    const std::string bytes = StreamBytes(out);
    // The header is two 32-bit numbers, the type and the byte count, and the data follows
    // directly.
    ASSERT_EQ(bytes.size(), 8 + block.GetDataSize());
    // The explicit length of 4 is needed because the string would otherwise end at its first zero
    // byte.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x0f\0\0\0", 4));   // type 15, little-endian
    const size_t n = block.GetDataSize();
    // Only the two low bytes of the count are worked out and the upper two are expected to be
    // zero, so the icon must stay below 65536 bytes.
    EXPECT_EQ(bytes.substr(4, 4), std::string({char(n & 0xFF), char((n >> 8) & 0xFF), 0, 0}));

    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImageBlock back;
    ASSERT_TRUE(back.Read(in));
    EXPECT_EQ(back.GetImageType(), wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(back == block);

    // An empty block: an eight-byte header, and false both ways.
    wxImageBlock empty;
    wxMemoryOutputStream emptyOut;
    // Write reports false for an empty block but still produces the header, so the stream keeps
    // its layout.
    EXPECT_FALSE(empty.Write(emptyOut));
    const std::string header = StreamBytes(emptyOut);
    EXPECT_EQ(header.size(), 8u);
    wxMemoryInputStream headerIn(header.data(), header.size());
    // The block held a picture before this call; reading an empty one has to clear it, not leave
    // the old bytes.
    EXPECT_FALSE(back.Read(headerIn));
    EXPECT_FALSE(back.IsOk());

    // Sizes that the data cannot hold are refused without allocating them.
    for (wxUint32 size : {1073741824u, 0xFFFFFFFFu, 100u})
    {
        wxMemoryOutputStream lie;
        // wxDataOutputStream writes little-endian unless told otherwise, which matches the header
        // checked above.
        wxDataOutputStream data(lie);
        data.Write32(15);
        data.Write32(size);
        lie.Write("tiny", 4);
        const std::string lying = StreamBytes(lie);
        wxMemoryInputStream lyingIn(lying.data(), lying.size());
        wxImageBlock refused;
        EXPECT_FALSE(refused.Read(lyingIn)) << size;
        EXPECT_FALSE(refused.IsOk());
    }
}

TEST(ImageBlock, HexadecimalForm)
{
    wxStringInputStream hex("00ab7F");
    wxImageBlock block;
    // The length counts digits, not bytes: six digits make three bytes. Either letter case is
    // read, and upper case is written.
    ASSERT_TRUE(block.ReadHex(hex, 6, wxBITMAP_TYPE_PNG));
    ASSERT_EQ(block.GetDataSize(), 3u);
    EXPECT_EQ(block.GetImageType(), wxBITMAP_TYPE_PNG);
    wxStringOutputStream out;
    EXPECT_TRUE(block.WriteHex(out));
    EXPECT_EQ(out.GetString(), "00AB7F");

    // Seven digits make three whole bytes, and the digit left over is dropped.
    wxStringInputStream odd("00AB7F0");
    ASSERT_TRUE(block.ReadHex(odd, 7, wxBITMAP_TYPE_GIF));
    EXPECT_EQ(block.GetDataSize(), 3u);

    wxStringInputStream shortText("00AB");
    // Four digits are present where two billion are claimed. The call must fail and also clear the
    // bytes left from the previous read.
    EXPECT_FALSE(block.ReadHex(shortText, 2000000000, wxBITMAP_TYPE_PNG));
    EXPECT_FALSE(block.IsOk());
    wxStringInputStream early("00AB");
    EXPECT_FALSE(block.ReadHex(early, 8, wxBITMAP_TYPE_PNG));
}

TEST(ImageBlock, SavingAsksAgainWhileTheFileCannotBeOpened)
{
    fwtest::TempDir dir;
    wxImageBlock block;
    wxImage none;
    ASSERT_TRUE(block.LoadFile(fwtest::SourceDir() + kIconPng, wxBITMAP_TYPE_PNG, none, false));
    ASSERT_TRUE(block.SaveWithRetry(dir.File("saved.png")));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("saved.png")), IconBytes());

    // The first question is answered with yes, which leads to a second attempt. After that the
    // fallback answer of no ends the loop, so two questions are expected.
    fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
    EXPECT_FALSE(block.SaveWithRetry(dir.File("no/such/folder/saved.png")));
    EXPECT_EQ(answers.Asked().size(), 2u);
    EXPECT_FALSE(block.WriteToFile(dir.File("no/such/folder/saved.png")));
}

TEST(ImageBlock, TypesNamedDetectedAndChecked)
{
    struct Name
    {
        int type;
        const char* extension;
    };
    // The last two rows, 7 and -1, show the fallback: a type without an extension of its own gets
    // png.
    const Name names[] = {{1, "bmp"},  {3, "ico"},  {9, "xpm"},  {11, "tif"}, {13, "gif"},
                          {15, "png"}, {17, "jpg"}, {21, "pcx"}, {7, "png"},  {-1, "png"}};
    for (const Name& n : names)
        EXPECT_EQ(GetImageExtensionFromType(n.type), n.extension) << n.type;

    fwtest::TempDir dir;
    wxImageBlock jpeg;
    wxImage none;
    ASSERT_TRUE(jpeg.LoadFile(fwtest::SourceDir() + kIconPng, wxBITMAP_TYPE_PNG, none, true));
    // JPEG bytes under a .png name, so that name and content disagree.
    ASSERT_TRUE(jpeg.WriteToFile(dir.File("photo.png")));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("a.png"), "just some text"));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("b.foo"), IconBytes()));

    fwtest::LogCapture log;
    // The content decides the returned type, and the mismatch with the name is reported as one
    // warning.
    EXPECT_EQ(CheckImageFileType(dir.File("photo.png"), wxBITMAP_TYPE_ANY), wxBITMAP_TYPE_JPEG);
    ASSERT_EQ(log.Messages(wxLOG_Warning).size(), 1u);
    EXPECT_EQ(log.Messages(wxLOG_Warning)[0],
              "For your information only: photo.png was actually of type jpg.");
    EXPECT_EQ(CheckImageFileType(fwtest::SourceDir() + kIconPng, wxBITMAP_TYPE_PNG),
              wxBITMAP_TYPE_PNG);
    // Still one: a file whose name and content agree adds no warning.
    EXPECT_EQ(log.Messages(wxLOG_Warning).size(), 1u);

    EXPECT_EQ(CheckImageFileType(dir.File("a.png"), wxBITMAP_TYPE_ANY), 0);
    EXPECT_EQ(CheckImageFileType(dir.File("b.foo"), wxBITMAP_TYPE_ANY), 0);   // not probed
    ASSERT_EQ(log.Messages(wxLOG_Error).size(), 2u);
    EXPECT_EQ(log.Messages(wxLOG_Error)[0],
              "Unfortunately the image a.png could not be read.\n"
              "It may be corrupt, or of an unrecognised type.");
    // An empty path also gives 0 but logs nothing, so the error count stays at 2.
    EXPECT_EQ(CheckImageFileType("", wxBITMAP_TYPE_ANY), 0);
    EXPECT_EQ(log.Messages(wxLOG_Error).size(), 2u);

    // Probing needs a stream that can go back; one that cannot is trusted.
    ForwardOnlyStream forward("just some text");
    EXPECT_EQ(DetectImageType(forward, wxBITMAP_TYPE_PNG), wxBITMAP_TYPE_PNG);
    std::string icon = IconBytes();
    wxMemoryInputStream pngStream(icon.data(), icon.size());
    // The content overrides the expected GIF. The same stream is probed again on the next line,
    // which works only if this probe leaves it back at its start.
    EXPECT_EQ(DetectImageType(pngStream, wxBITMAP_TYPE_GIF), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(DetectImageType(pngStream, wxBITMAP_TYPE_ANY), wxBITMAP_TYPE_PNG);
    // No handler has this number, so the result is 0 although the stream holds a valid PNG.
    EXPECT_EQ(DetectImageType(pngStream, 999), 0);
}
