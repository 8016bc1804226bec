/*
 * Writes and reads shell-link files as plain byte strings. Writing builds the whole file in
 * memory, with offsets worked out beforehand, and saves it in one go. Reading loads the file,
 * checks its header and then walks the sections in their fixed order with one running position, so
 * a section has to be stepped over even when its content is not wanted. The target comes from the
 * link-info block or, failing that, from the relative path, and is then joined with the arguments
 * for the caller.
 */
#include "base/files/shortcuts.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{
// What a shortcut says.
struct ShortcutInfo
{
    // Taken from the link-info block, or built from the relative path when that block yields
    // nothing.
    wxString m_target;
    wxString m_arguments;
    wxString m_description;
    wxString m_workingFolder;
    wxString m_iconLocation;
};

// The shell-link format's fixed values.
const uint32_t kHeaderSize = 0x4C;
const unsigned char kLinkClassId[16] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                        0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
// These bits, up to kForceNoLinkInfo, belong to the flags in the file header and tell which
// optional sections follow it.
const uint32_t kHasTargetIdList = 0x1;
const uint32_t kHasLinkInfo = 0x2;
const uint32_t kHasName = 0x4;
const uint32_t kHasRelativePath = 0x8;
const uint32_t kHasWorkingDir = 0x10;
const uint32_t kHasArguments = 0x20;
const uint32_t kHasIconLocation = 0x40;
const uint32_t kIsUnicode = 0x80;
const uint32_t kForceNoLinkInfo = 0x100;
// This bit and the next belong to the flags inside the link-info block. They have the same values
// as the first two header bits, so the two sets must not be mixed.
const uint32_t kVolumeIdAndLocalBasePath = 0x1;
const uint32_t kCommonNetworkRelativeLink = 0x2;
const uint32_t kFileAttributeDirectory = 0x10;
const uint32_t kFileAttributeArchive = 0x20;
const uint32_t kDriveFixed = 3;
const uint32_t kShowNormal = 1;
// Shortcuts are a few kilobytes; anything far larger is not one.
const wxFileOffset kMaxShortcutSize = 16 * 1024 * 1024;

void Put16(std::string& out, uint32_t value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Low half first, so 0x4C becomes the bytes 4C 00 00 00 whatever the byte order of the machine.
void Put32(std::string& out, uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Gives the bytes without relying on a terminator: UTF-16 text is full of zero bytes ("A" is 41
// 00), so the length has to be passed along.
std::string ToUtf16(const wxString& text)
{
    wxMBConvUTF16LE conv;
    wxCharBuffer buffer = text.mb_str(conv);
    return std::string(buffer.data(), buffer.length());
}

// The ANSI form of a path: Latin-1 where it can be, "?" where it cannot; the
// Unicode form beside it is the one readers use.
std::string ToAnsi(const wxString& text)
{
    // One byte for each character, so the size of the result can be used directly for the offsets
    // in the link-info block.
    std::string out;
    for (wxUniChar c : text)
        out += c.GetValue() < 256 ? static_cast<char>(c.GetValue()) : '?';
    return out;
}

// Reads little-endian values from the file's bytes; every read is checked
// against the end, so a damaged file gives a failure, never a stray read.
class ByteReader
{
public:
    // Keeps a reference, not a copy: the string must outlive the reader.
    ByteReader(const std::string& bytes) : m_bytes(bytes) {}

    bool Has(size_t at, size_t count) const
    {
        // Subtracts instead of adding, so a huge count cannot wrap around. With 10 bytes, 2 at
        // position 8 pass and 3 do not; position 12 fails the first test before the subtraction
        // could go below zero.
        return at <= m_bytes.size() && count <= m_bytes.size() - at;
    }
    bool Get16(size_t at, uint32_t& value) const
    {
        if (!Has(at, 2))
            return false;
        value = Byte(at) | (Byte(at + 1) << 8);
        return true;
    }
    bool Get32(size_t at, uint32_t& value) const
    {
        uint32_t low, high;
        if (!Get16(at, low) || !Get16(at + 2, high))
            return false;
        value = low | (high << 16);
        return true;
    }
    // A zero-terminated 8-bit string that ends before the limit.
    bool GetAnsi(size_t at, size_t limit, wxString& text) const
    {
        // The limit is a position in the file, not a length. Text is left untouched when no zero
        // byte turns up before it.
        std::string bytes;
        for (size_t i = at; i < limit && i < m_bytes.size(); ++i)
        {
            if (m_bytes[i] == '\0')
            {
                text = wxString(bytes.data(), wxCSConv(wxFONTENCODING_CP1252), bytes.size());
                // An empty result from bytes that were there means the conversion failed; Latin-1
                // has a character for every byte, so the name is still readable.
                if (text.empty() && !bytes.empty())
                    text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
                return true;
            }
            bytes += m_bytes[i];
        }
        return false;
    }
    // A zero-terminated UTF-16 string that ends before the limit.
    bool GetUnicode(size_t at, size_t limit, wxString& text) const
    {
        // Steps by whole units, so only an aligned pair of zeros ends the string. In 41 00 00 01
        // the two middle zeros belong to different characters and are passed over.
        for (size_t i = at; i + 1 < limit && i + 1 < m_bytes.size(); i += 2)
            if (m_bytes[i] == '\0' && m_bytes[i + 1] == '\0')
                return Utf16(at, (i - at) / 2, text);
        return false;
    }
    bool Utf16(size_t at, size_t units, wxString& text) const
    {
        if (!Has(at, units * 2))
            return false;
        text = units == 0 ? wxString() : wxString(m_bytes.data() + at, wxMBConvUTF16LE(), units * 2);
        return true;
    }
    std::string Bytes(size_t at, size_t count) const
    {
        return Has(at, count) ? m_bytes.substr(at, count) : std::string();
    }
    bool Equal(size_t at, const unsigned char* data, size_t count) const
    {
        return Has(at, count) && m_bytes.compare(at, count, reinterpret_cast<const char*>(data),
                                                 count) == 0;
    }

private:
    // Through unsigned char, because a plain char may be signed: 0xE9 would then widen to
    // 0xFFFFFFE9 and spoil the values put together from it.
    uint32_t Byte(size_t at) const { return static_cast<unsigned char>(m_bytes[at]); }
    const std::string& m_bytes;
};

// Finds the target in the link-info block that begins at start. Offsets in the block count from
// its start, those in the network part from the start of that part. Whenever this returns false
// the target is still empty if it was so on entry, which lets the caller fall back on the relative
// path.
bool ReadLinkInfo(const ByteReader& in, size_t start, size_t size, wxString& target)
{
    const size_t end = start + size;
    uint32_t headerSize, flags, volumeOffset, baseOffset, networkOffset, suffixOffset;
    if (!in.Get32(start + 4, headerSize) || !in.Get32(start + 8, flags) ||
        !in.Get32(start + 12, volumeOffset) || !in.Get32(start + 16, baseOffset) ||
        !in.Get32(start + 20, networkOffset) || !in.Get32(start + 24, suffixOffset))
        return false;
    // 0x1C is seven 32-bit fields, the smallest header. One of 0x24 or more has two further
    // fields, the offsets of the Unicode forms; without them both stay 0 and the 8-bit strings are
    // used.
    if (headerSize < 0x1C || headerSize > size)
        return false;
    uint32_t baseOffsetUnicode = 0, suffixOffsetUnicode = 0;
    if (headerSize >= 0x24 && (!in.Get32(start + 28, baseOffsetUnicode) ||
                               !in.Get32(start + 32, suffixOffsetUnicode)))
        return false;

    // The part of the path that follows the base. One that cannot be read counts as empty and does
    // not make the block fail.
    wxString suffix;
    if (suffixOffsetUnicode != 0)
        in.GetUnicode(start + suffixOffsetUnicode, end, suffix);
    else if (suffixOffset != 0)
        in.GetAnsi(start + suffixOffset, end, suffix);

    if (flags & kVolumeIdAndLocalBasePath)
    {
        wxString base;
        bool ok = baseOffsetUnicode != 0 ? in.GetUnicode(start + baseOffsetUnicode, end, base)
                                         : in.GetAnsi(start + baseOffset, end, base);
        if (!ok)
            return false;
        // Joined without a separator, unlike the network form below: the base has to bring its
        // own.
        target = base + suffix;
        return !target.empty();
    }
    if (flags & kCommonNetworkRelativeLink)
    {
        const size_t link = start + networkOffset;
        uint32_t linkSize, netNameOffset, netNameOffsetUnicode = 0;
        if (!in.Get32(link, linkSize) || !in.Get32(link + 8, netNameOffset))
            return false;
        // Strings of the network part may run neither past that part nor past the whole block.
        const size_t linkEnd = std::min(end, link + linkSize);
        wxString netName;
        // The fixed fields of this part take 0x14 bytes. Only when the name starts later is there
        // room for the Unicode offset at byte 20; otherwise those bytes are already the name.
        if (netNameOffset > 0x14 && in.Get32(link + 20, netNameOffsetUnicode) &&
            netNameOffsetUnicode != 0)
        {
            if (!in.GetUnicode(link + netNameOffsetUnicode, linkEnd, netName))
                return false;
        }
        else if (!in.GetAnsi(link + netNameOffset, linkEnd, netName))
            return false;
        // "\\server\share" and "docs\a.txt" give "\\server\share\docs\a.txt".
        target = suffix.empty() ? netName : netName + wxT("\\") + suffix;
        return !target.empty();
    }
    return false;
}

// Reads one counted string and moves the position past it. The count is in characters, not bytes,
// and no terminator follows: a count of 3 moves on by 2 + 6 bytes in Unicode and by 2 + 3
// otherwise.
bool ReadStringData(const ByteReader& in, size_t& at, bool unicode, wxString& text)
{
    uint32_t count;
    if (!in.Get16(at, count))
        return false;
    at += 2;
    if (unicode)
    {
        if (!in.Utf16(at, count, text))
            return false;
        at += 2 * count;
    }
    else
    {
        if (!in.Has(at, count))
            return false;
        std::string bytes = in.Bytes(at, count);
        text = wxString(bytes.data(), wxCSConv(wxFONTENCODING_CP1252), bytes.size());
        at += count;
    }
    return true;
}
// Everything the shortcut says; false when it is missing or not a shortcut.
bool ReadShortcut(const wxString& shortcutFile, ShortcutInfo& info)
{
    info = ShortcutInfo();
    std::string bytes;
    {
        wxLogNull noLog;
        wxFFile file(shortcutFile, wxT("rb"));
        if (!file.IsOpened())
            return false;
        wxFileOffset length = file.Length();
        // The lower bound also turns away the negative length of a failed query, and guarantees
        // that the buffer below is not empty.
        if (length < static_cast<wxFileOffset>(kHeaderSize) || length > kMaxShortcutSize)
            return false;
        bytes.resize(static_cast<size_t>(length));
        if (file.Read(&bytes[0], bytes.size()) != bytes.size())
            return false;
    }
    ByteReader in(bytes);
    uint32_t headerSize, flags;
    if (!in.Get32(0, headerSize) || headerSize != kHeaderSize || !in.Equal(4, kLinkClassId, 16) ||
        !in.Get32(20, flags))
        return false;

    size_t at = kHeaderSize;
    if (flags & kHasTargetIdList)
    {
        uint32_t listSize;
        if (!in.Get16(at, listSize))
            return false;
        // The size does not include its own two bytes: a list of 0x20 bytes moves the position
        // from 76 to 110. A size that leads past the end is caught by the next checked read.
        at += 2 + listSize;
    }
    wxString target;
    if ((flags & kHasLinkInfo) && !(flags & kForceNoLinkInfo))
    {
        uint32_t infoSize;
        if (!in.Get32(at, infoSize) || !in.Has(at, infoSize))
            return false;
        // The result is not needed, since an empty target already tells of a failure. The position
        // moves on by the stated size whatever was found; that size includes its own four bytes.
        ReadLinkInfo(in, at, infoSize, target);
        at += infoSize;
    }
    else if (flags & kHasLinkInfo)
    {
        // The block is marked as not to be used, but it still takes up room and has to be skipped
        // for the strings to be found.
        uint32_t infoSize;
        if (!in.Get32(at, infoSize) || !in.Has(at, infoSize))
            return false;
        at += infoSize;
    }

    const bool unicode = (flags & kIsUnicode) != 0;
    wxString relativePath;
    // The order of this table is the order of the strings in the file. They carry no offsets, so
    // each one present must be read to reach the next; changing the order would put texts into the
    // wrong fields.
    const struct
    {
        uint32_t flag;
        wxString* text;
    } strings[] = {
        {kHasName, &info.m_description},       {kHasRelativePath, &relativePath},
        {kHasWorkingDir, &info.m_workingFolder}, {kHasArguments, &info.m_arguments},
        {kHasIconLocation, &info.m_iconLocation},
    };
    for (const auto& s : strings)
        if ((flags & s.flag) && !ReadStringData(in, at, unicode, *s.text))
            return false;

    if (target.empty() && !relativePath.empty())
    {
        // Relative to the shortcut's own folder; shortcuts made elsewhere
        // write "\" between the parts.
        relativePath.Replace(wxT("\\"), wxT("/"));
        // A shortcut "/home/links/a.lnk" that says "..\docs\x.txt" leads to "/home/docs/x.txt".
        wxFileName name(relativePath);
        name.MakeAbsolute(wxFileName(shortcutFile).GetPath());
        name.Normalize(wxPATH_NORM_DOTS);
        target = name.GetFullPath();
    }
    info.m_target = target;
    return !target.empty();
}
}  // namespace

bool CreateShortcut(const wxString& target, const wxString& shortcutFile,
                    const wxString& description)
{
    if (target.empty() || shortcutFile.empty())
        return false;
    // The strings are written as UTF-16, which the Unicode bit tells readers. The name bit must be
    // set exactly when the description is written below, or readers would take other bytes for it.
    uint32_t flags = kHasLinkInfo | kIsUnicode;
    if (!description.empty())
        flags |= kHasName;

    std::string out;
    Put32(out, kHeaderSize);
    out.append(reinterpret_cast<const char*>(kLinkClassId), sizeof(kLinkClassId));
    Put32(out, flags);
    // The target need not exist: a missing one is written as an ordinary file of size 0.
    Put32(out, wxDirExists(target) ? kFileAttributeDirectory : kFileAttributeArchive);
    out.append(24, '\0');   // creation, access and write times: unknown
    wxULongLong size = wxFileExists(target) ? wxFileName::GetSize(target) : wxULongLong(0);
    Put32(out, size.GetHi() == 0 ? size.GetLo() : 0xFFFFFFFFu);
    Put32(out, 0);            // icon index
    Put32(out, kShowNormal);
    Put16(out, 0);            // hot key
    out.append(10, '\0');     // reserved

    // Link info: header, volume id, local base path (ANSI), common suffix,
    // and the Unicode forms of both.
    const std::string ansi = ToAnsi(target);
    const std::string unicode = ToUtf16(target);
    // Nine 32-bit fields, the block's size among them, make 0x24 bytes; the volume id is four more
    // and one byte for its empty label, 0x11. For the target "/a/b" the base is at 53, the suffix
    // at 58, the Unicode base at 59 and the Unicode suffix at 69, and the block has 71 bytes.
    // Whatever is added to the writes below has to be added here too.
    const uint32_t infoHeader = 0x24;
    const uint32_t volumeSize = 0x11;
    const uint32_t baseOffset = infoHeader + volumeSize;
    const uint32_t suffixOffset = baseOffset + static_cast<uint32_t>(ansi.size()) + 1;
    const uint32_t baseOffsetUnicode = suffixOffset + 1;
    const uint32_t suffixOffsetUnicode =
        baseOffsetUnicode + static_cast<uint32_t>(unicode.size()) + 2;
    const uint32_t infoSize = suffixOffsetUnicode + 2;
    Put32(out, infoSize);
    Put32(out, infoHeader);
    Put32(out, kVolumeIdAndLocalBasePath);
    Put32(out, infoHeader);   // volume id follows the header
    Put32(out, baseOffset);
    Put32(out, 0);            // no network link
    Put32(out, suffixOffset);
    Put32(out, baseOffsetUnicode);
    Put32(out, suffixOffsetUnicode);
    Put32(out, volumeSize);
    Put32(out, kDriveFixed);
    Put32(out, 0);            // serial number
    Put32(out, 0x10);         // label offset: the empty label below
    out += '\0';
    out += ansi;
    out += '\0';
    out += '\0';              // empty common suffix
    out += unicode;
    out.append(2, '\0');
    out.append(2, '\0');      // empty common suffix, Unicode

    if (!description.empty())
    {
        const std::string name = ToUtf16(description);
        // Counted in 16-bit units, as ReadStringData expects: "My" gives 2, followed by four
        // bytes.
        Put16(out, static_cast<uint32_t>(name.size() / 2));
        out += name;
    }
    Put32(out, 0);            // terminal block of the extra data

    wxLogNull noLog;
    wxFFile file(shortcutFile, wxT("wb"));
    if (!file.IsOpened())
        return false;
    bool written = file.Write(out.data(), out.size()) == out.size();
    // Closes first, so the file is closed even after a short write, and a failure to flush the
    // last bytes counts as well.
    return file.Close() && written;
}

wxString ResolveShortcut(const wxString& shortcutFile)
{
    wxString file = shortcutFile;
    // Compared in lower case, so "Notes.LNK" stays as it is while "Notes" becomes "Notes.lnk".
    if (file.Lower().Find(wxT(".lnk")) == wxNOT_FOUND)
        file += wxT(".lnk");
    ShortcutInfo info;
    if (!ReadShortcut(file, info))
        return wxString();
    if (info.m_arguments.empty())
        return info.m_target;
    return info.m_target + wxT(" ") + info.m_arguments;
}
