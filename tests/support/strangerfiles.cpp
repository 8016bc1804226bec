/*
 * Makes a folder of good and bad picture files, an XRC text naming them and a check of what an
 * import copied. MakeStrangerFiles writes the files and returns a table of them; StrangerXrc turns
 * that table into a dialog, and CopyDiffers compares one entry's file with its copy. The PNG and
 * GIF bytes are put together by hand, with PngChunk adding lengths and check sums, and toolkit
 * images serve only to compare XPM pixels.
 */
#include "support/strangerfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "framework/images/xpmwriter.h"
#include "support/testsupport.h"

namespace fwtest
{
namespace
{
// A 2 x 2 XPM picture as painting programs write one.
const char* const kPlainXpm = "/* XPM */\nstatic char * plain_xpm[] = {\n/* columns rows colours chars */\n"
                              "\"2 2 2 1\",\n\". c #FF0000\",\n\"# c None\",\n\".#\",\n\"#.\"};\n";

// Highest byte first, as PNG and zlib store numbers: 4 becomes 00 00 00 04.
std::string Be32Of(unsigned long v)
{
    return std::string{char((v >> 24) & 0xFF), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
}

// A zlib stream of stored (uncompressed) blocks.
std::string Stored(const std::string& data)
{
    // The Adler-32 sum that ends a zlib stream: a starts at 1, b adds up each a. The single byte
    // 01 gives a = 2 and b = 2, stored as 00 02 00 02.
    unsigned long a = 1, b = 0;
    for (unsigned char byte : data)
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // There is one block, whose length field has 16 bits, so the data must stay below 65536 bytes.
    // The length goes low byte first, then its complement: 52 bytes give 34 00 CB FF.
    const size_t n = data.size();
    std::string out = "\x78\x01";
    // Marks the block as the last one and as stored without compression.
    out += char(1);
    out += char(n & 0xFF);
    out += char((n >> 8) & 0xFF);
    out += char(~n & 0xFF);
    out += char((~n >> 8) & 0xFF);
    return out + data + Be32Of((b << 16) | a);
}
}  // namespace

std::string GoodPngBytes()
{
    // Each row is a filter byte of 0 (no filter) and four RGB pixels, 13 bytes; the four rows make
    // 52.
    std::string rows;
    for (int y = 0; y < 4; ++y)
        rows += std::string(1, '\0') + std::string("\xC0\x20\x20", 3) + std::string("\xC0\x20\x20", 3) +
                std::string("\x20\xC0\x20", 3) + std::string("\x20\xC0\x20", 3);
    // Width and height, then 8 bits a channel, RGB colour, and zero for compression, filter and
    // interlace. The length 5 is needed because the literal holds zero bytes, at the first of
    // which it would otherwise end.
    const std::string header = Be32Of(4) + Be32Of(4) + std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", Stored(rows)) +
           PngChunk("IEND", "");
}

std::string GoodGifBytes()
{
    // The 43 counts every byte up to the closing 3B; without it the string would stop at the first
    // zero, after seven bytes. It must change along with the literal.
    return std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                       "\x21\xf9\x04\x00\x00\x00\x00\x00"
                       "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00\x3b",
                       43);
}

std::string StrangerXrc(const std::vector<StrangerFile>& files)
{
    std::string xrc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
                      "  <object class=\"wxDialog\" name=\"ID_STRANGER\">\n    <title>Stranger</title>\n"
                      "    <object class=\"wxBoxSizer\">\n      <orient>wxVERTICAL</orient>\n";
    for (size_t i = 0; i < files.size(); ++i)
    {
        // The name comes from the place in the list, so files[0] is ID_FILE0; reordering the list
        // renames the controls.
        const std::string name = "ID_FILE" + std::to_string(i);
        // Goes into the XML unescaped, so a written name must hold no "&" or "<".
        const std::string written(files[i].written.utf8_str());
        xrc += "      <object class=\"sizeritem\">\n";
        if (files[i].animation)
            xrc += "        <object class=\"wxAnimationCtrl\" name=\"" + name + "\"><animation>" + written +
                   "</animation></object>\n";
        else
            xrc += "        <object class=\"wxStaticBitmap\" name=\"" + name + "\"><bitmap>" + written +
                   "</bitmap></object>\n";
        xrc += "      </object>\n";
    }
    return xrc + "    </object>\n  </object>\n</resource>\n";
}

std::vector<StrangerFile> MakeStrangerFiles(const wxString& root)
{
    const wxString given = root + "/given";
    const wxString art = given + "/art";
    const wxString outside = root + "/outside";
    // The first call also makes root and "given" on the way to "art", so the second has only one
    // level to make.
    if (!wxFileName::Mkdir(art, 0755, wxPATH_MKDIR_FULL) || !wxFileName::Mkdir(outside, 0755))
        return {};
    // The chain stops at the first failure. mkfifo and symlink refuse a name that exists, so root
    // must be a fresh folder.
    bool made = WriteBytes(art + "/good.png", GoodPngBytes()) && WriteBytes(art + "/good.gif", GoodGifBytes()) &&
                WriteBytes(outside + "/linked.png", GoodPngBytes()) && WriteBytes(outside + "/away.png", GoodPngBytes()) &&
                WriteBytes(art + "/fake.png", "These are notes, not a picture.\n") &&
                WriteBytes(art + "/plain.xpm", kPlainXpm) &&
                WriteBytes(art + "/coded.xpm", std::string(kPlainXpm) + "int stranger = system(\"true\");\n") &&
                WriteBytes(art + "/short.xpm", "/* XPM */\nstatic char * short_xpm[] = {\n\"2 5 2 1\",\n"
                                               "\". c #FF0000\",\n\"# c None\",\n\".#\",\n\"#\"};\n") &&
                mkfifo(wxString(art + "/pipe.gif").fn_str(), 0600) == 0 &&
                symlink(wxString(outside + "/linked.png").fn_str(), wxString(given + "/linked.png").fn_str()) == 0 &&
                symlink(outside.fn_str(), wxString(given + "/linkdir").fn_str()) == 0;
    // Begins with the bytes of the good GIF, and ftruncate then stretches it to 67108864 bytes
    // with a hole that reads as zeros. Its start is thus that of a real animation, and its size is
    // what sets it apart.
    const int sparse = open(wxString(art + "/big.gif").fn_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    made = made && sparse >= 0 && write(sparse, GoodGifBytes().data(), GoodGifBytes().size()) > 0 &&
           ftruncate(sparse, 64L * 1024 * 1024) == 0;
    if (sparse >= 0)
        close(sparse);
    if (!made)
        return {};
    // The written names are relative to "given", except the absolute /etc/passwd, while the paths
    // start from root. The last two values of an entry are animation and good.
    return {
        {"a good picture", "art/good.png", art + "/good.png", false, true},
        {"a good animation", "art/good.gif", art + "/good.gif", true, true},
        {"a good picture outside the folder", "../outside/away.png", outside + "/away.png", false, false},
        {"the system's password list", "/etc/passwd", "/etc/passwd", false, false},
        {"a link out of the folder", "linked.png", given + "/linked.png", false, false},
        {"a folder link out of the folder", "linkdir/linked.png", given + "/linkdir/linked.png", false, false},
        {"a pipe", "art/pipe.gif", art + "/pipe.gif", true, false},
        {"a sparse file of 64 MiB", "art/big.gif", art + "/big.gif", true, false},
        {"text named as a picture", "art/fake.png", art + "/fake.png", false, false},
        {"a plain XPM picture", "art/plain.xpm", art + "/plain.xpm", false, true},
        {"an XPM picture followed by code", "art/coded.xpm", art + "/coded.xpm", false, false},
        {"an XPM picture short of its rows", "art/short.xpm", art + "/short.xpm", false, false},
    };
}

std::string CopyDiffers(const StrangerFile& file, const wxString& copy)
{
    const std::string original = ReadBytes(file.path), made = ReadBytes(copy);
    // Any other format has to be copied byte for byte; only XPM goes on to the checks below.
    if (!file.path.EndsWith(".xpm"))
        return original == made ? std::string() : "the copy holds other bytes";
    // rfind with position 0 matches only at the very start, so a missing or empty copy fails here.
    if (made.rfind(std::string("/* XPM */\n") + wbGENERATED_IMAGE_MARK, 0) != 0)
        return "the copy is not the program's own XPM:\n" + made;
    // Both phrases come from kPlainXpm, its array name and its comment, so this check fits that
    // picture only.
    if (made.find("static char * plain_xpm") != std::string::npos || made.find("colours chars") != std::string::npos)
        return "the copy holds the stranger's text:\n" + made;
    wxImage before, after;
    {
        // Silences the loaders' messages; a failed load shows in IsOk instead.
        wxLogNull quiet;
        before.LoadFile(file.path, wxBITMAP_TYPE_XPM);
        after.LoadFile(copy, wxBITMAP_TYPE_XPM);
    }
    // Equal sizes are settled first, as the loop below reads both images at the same coordinates.
    if (!before.IsOk() || !after.IsOk() || before.GetSize() != after.GetSize())
        return "the copy is not the same picture:\n" + made;
    // Colours count only where the pixel is opaque, since "None" names no colour to keep. In
    // plain.xpm the pixel at 0,0 must stay red, while the one at 1,0 need only stay transparent.
    for (int y = 0; y < before.GetHeight(); ++y)
        for (int x = 0; x < before.GetWidth(); ++x)
            if (before.IsTransparent(x, y) != after.IsTransparent(x, y) ||
                (!before.IsTransparent(x, y) && (before.GetRed(x, y) != after.GetRed(x, y) ||
                                                 before.GetGreen(x, y) != after.GetGreen(x, y) ||
                                                 before.GetBlue(x, y) != after.GetBlue(x, y))))
                return "the copy's pixels differ:\n" + made;
    return std::string();
}

}  // namespace fwtest
