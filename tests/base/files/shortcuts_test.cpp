/*
 * Checks the writing and reading of Windows .lnk shortcuts. One test writes shortcuts with
 * CreateShortcut, then reads them with ResolveShortcut and the lnkinfo command, which has to be
 * installed. The others build a shortcut byte by byte in ForeignShortcut, save it in a temporary
 * folder and resolve it whole, cut short or with wild offsets. The offsets used for the damage
 * depend on the exact layout that ForeignShortcut produces.
 */
#include <gtest/gtest.h>

#include <wx/log.h>

#include <cstdint>
#include <string>

#include "base/files/shortcuts.h"
#include "support/testsupport.h"

namespace
{
// Appends the low 16 bits, low byte first, whatever the machine's own byte order; higher bits are
// dropped.
void Put16(std::string& out, uint32_t v)
{
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
// Low half first, so 0x20000 becomes the bytes 00 00 02 00.
void Put32(std::string& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A shortcut as another system writes it: ANSI strings, an item list before
// the link info, and the link info in its short (no Unicode) form.
std::string ForeignShortcut(bool network)
{
    // Each bit announces a block that must follow the header in this order. Bit 0x80 stays clear,
    // so the counted strings take one byte per character.
    const uint32_t flags = 0x1 | 0x2 | 0x4 | 0x20;   // id list, link info, name, arguments
    std::string out;
    Put32(out, 0x4C);
    const unsigned char clsid[16] = {0x01, 0x14, 0x02, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
    // The length is given because the identifier holds zero bytes, at which a plain string append
    // would stop.
    out.append(reinterpret_cast<const char*>(clsid), 16);
    Put32(out, flags);
    Put32(out, 0x20);
    out.append(24, '\0');
    Put32(out, 1234);
    Put32(out, 0);
    Put32(out, 1);
    Put16(out, 0);
    // Ends the header at 76 bytes, the 0x4C stated in its first field.
    out.append(10, '\0');
    // An item list of one opaque item and the terminating zero.
    Put16(out, 8);
    // An item's size counts its own two bytes: 2 + 4 = 6. With the two-byte terminator that makes
    // the 8 given above, so the link info starts at 0x4C + 10.
    Put16(out, 6);
    out += "\x1f\x50\x10\x20";
    Put16(out, 0);

    std::string info;
    if (!network)
    {
        const std::string base = "C:\\Program Files\\Caf\xe9\\";
        const std::string suffix = "tool.exe";
        // Offsets count from the start of the link info: a 0x1C-byte header, then a 0x11-byte
        // volume block. The base is thus at 45, and its 22 characters and NUL put the suffix at
        // 68, for a total size of 77.
        const uint32_t volume = 0x1C, baseAt = volume + 0x11;
        const uint32_t suffixAt = baseAt + uint32_t(base.size()) + 1;
        Put32(info, suffixAt + uint32_t(suffix.size()) + 1);
        Put32(info, 0x1C);
        Put32(info, 1);
        Put32(info, volume);
        Put32(info, baseAt);
        Put32(info, 0);
        Put32(info, suffixAt);
        Put32(info, 0x11);
        Put32(info, 3);
        Put32(info, 0xABCD);
        Put32(info, 0x10);
        // An empty volume label, at offset 0x10 of the volume block, completes its 0x11 bytes.
        info += '\0';
        info += base + '\0' + suffix + '\0';
    }
    else
    {
        const std::string net = "\\\\server\\share";
        const uint32_t link = 0x1C;
        // Five 4-byte fields, then the 14-character share name and its NUL: 20 + 15 = 35, so the
        // suffix is at 28 + 35 = 63.
        const uint32_t linkSize = 0x14 + uint32_t(net.size()) + 1;
        const uint32_t suffixAt = link + linkSize;
        // The 6 is "a.doc" with its NUL; change both together.
        Put32(info, suffixAt + 6);
        Put32(info, 0x1C);
        Put32(info, 2);
        Put32(info, 0);
        Put32(info, 0);
        Put32(info, link);
        Put32(info, suffixAt);
        Put32(info, linkSize);
        Put32(info, 2);
        Put32(info, 0x14);
        Put32(info, 0);
        Put32(info, 0x20000);
        info += net + '\0';
        info += std::string("a.doc") + '\0';
    }
    out += info;
    const std::string name = "Run the tool", args = "--fast \"x y\"";
    // These strings have a character count and no NUL.
    Put16(out, uint32_t(name.size()));
    out += name;
    Put16(out, uint32_t(args.size()));
    out += args;
    // The closing block, four zero bytes; the test of cut files relies on this size.
    Put32(out, 0);
    return out;
}
}  // namespace

TEST(Shortcuts, WrittenShortcutsReadBackAndAnOutsideReaderAgrees)
{
    fwtest::TempDir dir;
    const wxString target = dir.File(wxString::FromUTF8("Caf\xc3\xa9 notes.txt"));
    ASSERT_TRUE(fwtest::WriteBytes(target, "hello"));
    const wxString link = dir.File("notes.lnk");
    ASSERT_TRUE(CreateShortcut(target, link, wxString::FromUTF8("My caf\xc3\xa9 notes")));

    EXPECT_EQ(ResolveShortcut(link), target);
    EXPECT_EQ(ResolveShortcut(dir.File("notes")), target);   // ".lnk" is added
    // The shell-link reader of the libraries' tools reads the same values.
    auto outside = fwtest::RunCommand("lnkinfo " + fwtest::ShellQuote(link.ToStdString()));
    ASSERT_EQ(outside.exitCode, 0) << outside.output;
    EXPECT_NE(outside.output.find("Local path"), std::string::npos) << outside.output;
    EXPECT_NE(outside.output.find(target.ToStdString(wxConvUTF8)), std::string::npos)
        << outside.output;
    EXPECT_NE(outside.output.find("My caf\xc3\xa9 notes"), std::string::npos) << outside.output;

    // No description: no name string.
    ASSERT_TRUE(CreateShortcut(dir.Path(), dir.File("folder.lnk"), ""));
    EXPECT_EQ(ResolveShortcut(dir.File("folder.lnk")), dir.Path());
    outside = fwtest::RunCommand("lnkinfo " + fwtest::ShellQuote(dir.File("folder.lnk").ToStdString()));
    ASSERT_EQ(outside.exitCode, 0) << outside.output;
    EXPECT_EQ(outside.output.find("Description"), std::string::npos) << outside.output;

    // A missing parent folder makes the call fail.
    EXPECT_FALSE(CreateShortcut(target, dir.File("no/such/folder/x.lnk"), ""));
}

TEST(Shortcuts, ForeignShortcutsGiveTheirTargetAndArguments)
{
    fwtest::TempDir dir;
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("local.lnk"), ForeignShortcut(false)));
    EXPECT_EQ(ResolveShortcut(dir.File("local.lnk")),
              wxString::FromUTF8("C:\\Program Files\\Caf\xc3\xa9\\tool.exe --fast \"x y\""));

    // The capitals matter: where file names are case-sensitive, adding ".lnk" to this name would
    // miss the file.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("net.LNK"), ForeignShortcut(true)));
    EXPECT_EQ(ResolveShortcut(dir.File("net.LNK")), "\\\\server\\share\\a.doc --fast \"x y\"");
}

TEST(Shortcuts, DamagedOrMissingFilesGiveNothing)
{
    fwtest::TempDir dir;
    EXPECT_EQ(ResolveShortcut(dir.File("missing.lnk")), "");
    const std::string whole = ForeignShortcut(false);
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("whole.lnk"), whole));
    const wxString complete = ResolveShortcut(dir.File("whole.lnk"));
    // Every cut of a good shortcut is refused, or read in full when only
    // the closing block is missing; nothing is read from beyond its end.
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        ASSERT_TRUE(fwtest::WriteBytes(dir.File("cut.lnk"), whole.substr(0, cut)));
        const wxString got = ResolveShortcut(dir.File("cut.lnk"));
        // A cut at size - 4 loses just the closing block, so the full result is allowed from there
        // on; any shorter file must give nothing.
        EXPECT_TRUE(got.empty() || (got == complete && cut >= whole.size() - 4)) << cut;
    }
    // Offsets pointing far outside the file.
    std::string wild = whole;
    // Skips the link info's own 4-byte size and overwrites the other six fields of its 28-byte
    // header, so the size stays believable while the offsets do not.
    for (size_t at = 0x4C + 10 + 4; at < 0x4C + 10 + 28; ++at)
        wild[at] = '\xff';
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("wild.lnk"), wild));
    EXPECT_EQ(ResolveShortcut(dir.File("wild.lnk")), "");
    // Longer than the 76-byte header, so its content rather than its length must get it refused.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("text.lnk"), std::string(200, 'x')));
    EXPECT_EQ(ResolveShortcut(dir.File("text.lnk")), "");
}
