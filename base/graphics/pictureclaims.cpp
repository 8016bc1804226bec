#include "base/graphics/pictureclaims.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "base/graphics/imagehandlers.h"
#include "base/graphics/imagehelpers.h"
#include "base/ui/messages.h"

namespace
{
// The reads one format's walk may take (each a few bytes from a window of
// the file): about a tenth of a second, and more than any picture of the
// limits needs. A walk that would take more tells nothing.
const unsigned long kMostReads = 1UL << 24;
// The window of the file a walk reads from, and the head the toolkit's
// handlers are asked about.
const size_t kWindow = 64 * 1024;
// A walk stops counting one frame past the limit.
const unsigned long long kFrameStop = gaIMAGE_FRAME_LIMIT + 1;
// The chunks or markers a walk passes before the one it looks for.
const int kMostChunks = 100000;

unsigned Big16(const unsigned char* b)
{
    return (unsigned(b[0]) << 8) | b[1];
}

unsigned Little16(const unsigned char* b)
{
    return unsigned(b[0]) | (unsigned(b[1]) << 8);
}

unsigned long Big32(const unsigned char* b)
{
    return (unsigned long)(Big16(b)) << 16 | Big16(b + 2);
}

unsigned long Little32(const unsigned char* b)
{
    return (unsigned long)(Little16(b)) | (unsigned long)(Little16(b + 2)) << 16;
}

unsigned long long Get64(const unsigned char* b, bool little)
{
    const unsigned long long first = gaGet32(b, little), second = gaGet32(b + 4, little);
    return little ? (second << 32 | first) : (first << 32 | second);
}

const unsigned long long kMost = std::numeric_limits<unsigned long long>::max();

unsigned long long Times(unsigned long long a, unsigned long long b)
{
    return a != 0 && b > kMost / a ? kMost : a * b;
}

unsigned long long Plus(unsigned long long a, unsigned long long b)
{
    return b > kMost - a ? kMost : a + b;
}

// Bytes of the file by position, through a window read ahead, or of bytes
// in memory; every read counts towards the walk's steps.
class ClaimReader
{
public:
    explicit ClaimReader(int fd) : m_fd(fd) {}
    ClaimReader(const unsigned char* bytes, size_t count) : m_bytes(bytes), m_count(count) {}

    // Exactly count bytes (at most a window's) at the position; false past
    // the end, on a failed read, or once the walk has taken its steps.
    bool Read(unsigned long long at, void* out, size_t count)
    {
        if (++m_reads > kMostReads)
        {
            m_exhausted = true;
            return false;
        }
        if (count > kWindow)
            return false;
        if (m_bytes)
        {
            if (at > m_count || count > m_count - at)
                return false;
            std::memcpy(out, m_bytes + at, count);
            return true;
        }
        if (m_window.empty() || at < m_windowAt || at - m_windowAt + count > m_window.size())
            Fill(at);
        if (at < m_windowAt || at - m_windowAt + count > m_window.size())
            return false;
        std::memcpy(out, m_window.data() + (at - m_windowAt), count);
        return true;
    }
    // Up to count bytes from the start; how many there were.
    size_t ReadHead(unsigned char* out, size_t count)
    {
        if (m_bytes)
        {
            const size_t taken = std::min(count, m_count);
            std::memcpy(out, m_bytes, taken);
            return taken;
        }
        Fill(0);
        const size_t taken = std::min(count, m_window.size());
        std::memcpy(out, m_window.data(), taken);
        return taken;
    }
    // A new walk, of another format, over the same bytes.
    void Restart()
    {
        m_reads = 0;
        m_exhausted = false;
    }
    bool Exhausted() const { return m_exhausted; }

private:
    void Fill(unsigned long long at)
    {
        m_window.resize(kWindow);
        size_t filled = 0;
        while (filled < kWindow && at <= static_cast<unsigned long long>(std::numeric_limits<off_t>::max()) - kWindow)
        {
            const ssize_t got = pread(m_fd, m_window.data() + filled, kWindow - filled, off_t(at + filled));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            filled += size_t(got);
        }
        m_window.resize(filled);
        m_windowAt = at;
    }

    int m_fd = -1;
    const unsigned char* m_bytes = nullptr;
    size_t m_count = 0;
    std::vector<unsigned char> m_window;
    unsigned long long m_windowAt = 0;
    unsigned long m_reads = 0;
    bool m_exhausted = false;
};

// One more frame of its own size, reaching as far as the extent given.
void AddFrame(gaPictureClaim& claim, unsigned long long width, unsigned long long height,
              unsigned long long right = 0, unsigned long long bottom = 0)
{
    ++claim.frames;
    claim.pixels = Plus(claim.pixels, Times(width, height));
    claim.width = std::max({claim.width, width, right});
    claim.height = std::max({claim.height, height, bottom});
}

// The screen of a GIF and each of its frames, walked block by block
// without decoding: the toolkit's decoder allocates every frame at its own
// size, and the picture at the largest extent.
bool GifClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[13];
    if (!in.Read(0, head, sizeof head) || (std::memcmp(head, "GIF87a", 6) != 0 && std::memcmp(head, "GIF89a", 6) != 0))
        return false;
    claim.width = Little16(head + 6);
    claim.height = Little16(head + 8);
    unsigned long long at = 13;
    if (head[10] & 0x80)
        at += 3 * (1 << ((head[10] & 7) + 1));
    // Sub-blocks, each a length byte and its bytes, up to an empty one.
    auto skipBlocks = [&in, &at]() {
        for (;;)
        {
            unsigned char length;
            if (!in.Read(at, &length, 1))
                return false;
            at += 1 + length;
            if (length == 0)
                return true;
        }
    };
    while (claim.frames < kFrameStop)
    {
        unsigned char kind;
        if (!in.Read(at++, &kind, 1) || kind == 0x3B)
            break;  // the end, or a file cut short: what was seen counts
        if (kind == 0x21)
        {
            // The extension's label, then its blocks.
            if (!in.Read(at++, &kind, 1) || !skipBlocks())
                break;
        }
        else if (kind == 0x2C)
        {
            unsigned char frame[9];
            if (!in.Read(at, frame, sizeof frame))
                break;
            at += sizeof frame;
            const unsigned long long width = Little16(frame + 4), height = Little16(frame + 6);
            AddFrame(claim, width, height, Little16(frame) + width, Little16(frame + 2) + height);
            if (frame[8] & 0x80)
                at += 3 * (1 << ((frame[8] & 7) + 1));
            at += 1;  // the code size
            if (!skipBlocks())
                break;
        }
        else
            break;
    }
    return !in.Exhausted();
}

// The header chunk of a PNG, and the frame count an animated PNG gives
// before its picture data.
bool PngClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[24];
    if (!in.Read(0, head, sizeof head) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    const unsigned long long width = Big32(head + 16), height = Big32(head + 20);
    unsigned long long frames = 1;
    unsigned long long at = 8;
    for (int chunks = 0; chunks < kMostChunks; ++chunks)
    {
        unsigned char chunk[12];
        if (!in.Read(at, chunk, sizeof chunk))
            break;
        if (std::memcmp(chunk + 4, "acTL", 4) == 0)
        {
            frames = std::max(1UL, Big32(chunk + 8));
            break;
        }
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0 || std::memcmp(chunk + 4, "IEND", 4) == 0)
            break;
        at += 12 + Big32(chunk);
    }
    // Every frame of an animated PNG lies within its picture.
    claim.width = width;
    claim.height = height;
    claim.frames = std::min(frames, kFrameStop);
    claim.pixels = Times(claim.frames, Times(width, height));
    return !in.Exhausted();
}

bool BmpClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[26];
    if (!in.Read(0, head, sizeof head) || head[0] != 'B' || head[1] != 'M')
        return false;
    if (Little32(head + 14) == 12)
        AddFrame(claim, Little16(head + 18), Little16(head + 20));
    else
        AddFrame(claim, (unsigned long long)std::llabs((long long)(int32_t)Little32(head + 18)),
                 (unsigned long long)std::llabs((long long)(int32_t)Little32(head + 22)));
    return true;
}

// The first frame header (SOFn) of a JPEG stream.
bool JpegClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char b[9];
    if (!in.Read(0, b, 2) || b[0] != 0xFF || b[1] != 0xD8)
        return false;
    unsigned long long at = 2;
    for (int markers = 0; markers < kMostChunks; ++markers)
    {
        if (!in.Read(at, b, 4) || b[0] != 0xFF)
            return false;
        const unsigned marker = b[1];
        if (marker == 0xFF)
        {
            ++at;  // fill byte
            continue;
        }
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        {
            if (!in.Read(at + 4, b + 4, 5))
                return false;
            AddFrame(claim, Big16(b + 7), Big16(b + 5));
            return true;
        }
        if (marker == 0xD9 || marker == 0xDA)
            return false;
        at += 2 + Big16(b + 2);
    }
    return false;
}

// Every page of a TIFF file (classic or BigTIFF), its directories followed
// until one comes round again.
bool TiffClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[16];
    if (!in.Read(0, head, 8))
        return false;
    bool little;
    if (!gaTiffByteOrder(head, little))
        return false;
    const unsigned version = gaGet16(head + 2, little);
    const bool big = version == 43;
    if (!big && version != 42)
        return false;
    unsigned long long offset = gaGet32(head + 4, little);
    if (big)
    {
        if (!in.Read(0, head, 16))
            return false;
        offset = Get64(head + 8, little);
    }
    const unsigned entrySize = big ? 20 : 12;
    std::set<unsigned long long> seen;
    while (offset != 0 && claim.frames < kFrameStop && seen.insert(offset).second)
    {
        unsigned char number[8];
        if (!in.Read(offset, number, big ? 8 : 2))
            break;
        const unsigned long long count = big ? Get64(number, little) : gaGet16(number, little);
        const unsigned long long first = offset + (big ? 8 : 2);
        unsigned long long width = 0, height = 0;
        bool whole = true;
        for (unsigned long long i = 0; i < count && whole; ++i)
        {
            unsigned char entry[20];
            whole = i < kMostReads && in.Read(first + i * entrySize, entry, entrySize);
            const unsigned tag = gaGet16(entry, little), type = gaGet16(entry + 2, little);
            if (!whole || (tag != 256 && tag != 257))
                continue;
            const unsigned char* value = entry + (big ? 12 : 8);
            unsigned long long size = 0;
            if (type == 3)
                size = gaGet16(value, little);
            else if (type == 4)
                size = gaGet32(value, little);
            else if (type == 16 && big)
                size = std::min(Get64(value, little), 0xFFFFFFFFULL);
            (tag == 256 ? width : height) = size;
        }
        if (!whole)
            break;
        AddFrame(claim, width, height);
        unsigned char next[8];
        if (!in.Read(first + count * entrySize, next, big ? 8 : 4))
            break;
        offset = big ? Get64(next, little) : gaGet32(next, little);
    }
    return claim.frames > 0 && !in.Exhausted();
}

bool PcxClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[12];
    if (!in.Read(0, head, sizeof head) || head[0] != 0x0A)
        return false;
    const long width = long(Little16(head + 8)) - long(Little16(head + 4)) + 1;
    const long height = long(Little16(head + 10)) - long(Little16(head + 6)) + 1;
    AddFrame(claim, width > 0 ? width : 0, height > 0 ? height : 0);
    return true;
}

// "P1" to "P7", then the width and the height as decimal numbers between
// blanks and comments.
bool PnmClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char text[4096];
    const size_t count = in.ReadHead(text, sizeof text);
    if (count < 3 || text[0] != 'P' || text[1] < '1' || text[1] > '7')
        return false;
    size_t at = 2;
    unsigned long long numbers[2] = {0, 0};
    for (unsigned long long& number : numbers)
    {
        for (;;)
        {
            while (at < count && std::strchr(" \t\r\n\v\f", text[at]) && text[at] != 0)
                ++at;
            if (at < count && text[at] == '#')
            {
                while (at < count && text[at] != '\n')
                    ++at;
                continue;
            }
            break;
        }
        if (at >= count || text[at] < '0' || text[at] > '9')
            return false;
        while (at < count && text[at] >= '0' && text[at] <= '9')
            number = Plus(Times(number, 10), unsigned(text[at++] - '0'));
    }
    AddFrame(claim, numbers[0], numbers[1]);
    return true;
}

// The bitmap header chunk of an IFF picture.
bool IffClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[12];
    if (!in.Read(0, head, sizeof head) || std::memcmp(head, "FORM", 4) != 0)
        return false;
    unsigned long long at = 12;
    for (int chunks = 0; chunks < kMostChunks; ++chunks)
    {
        unsigned char chunk[12];
        if (!in.Read(at, chunk, sizeof chunk))
            return false;
        if (std::memcmp(chunk, "BMHD", 4) == 0)
        {
            AddFrame(claim, Big16(chunk + 8), Big16(chunk + 10));
            return true;
        }
        const unsigned long size = Big32(chunk + 4);
        at += 8 + size + (size & 1);
    }
    return false;
}

// The icons of an ICO or CUR file that starts at the position (an icon of
// an ANI file lies inside it): each at the largest of the size its entry
// gives and the one its own picture's header gives.
bool IconClaim(ClaimReader& in, unsigned long long start, gaPictureClaim& claim)
{
    unsigned char head[6];
    if (!in.Read(start, head, sizeof head) || Little16(head) != 0 || (Little16(head + 2) != 1 && Little16(head + 2) != 2))
        return false;
    const unsigned count = Little16(head + 4);
    for (unsigned i = 0; i < count && claim.frames < kFrameStop; ++i)
    {
        unsigned char entry[16];
        if (!in.Read(start + 6 + 16ULL * i, entry, sizeof entry))
            return false;
        unsigned long long width = entry[0] ? entry[0] : 256, height = entry[1] ? entry[1] : 256;
        const unsigned long long picture = start + Little32(entry + 12);
        unsigned char inner[24];
        if (in.Read(picture, inner, sizeof inner))
        {
            if (std::memcmp(inner, "\x89PNG\r\n\x1a\n", 8) == 0)
            {
                width = std::max(width, (unsigned long long)Big32(inner + 16));
                height = std::max(height, (unsigned long long)Big32(inner + 20));
            }
            else if (Little32(inner) == 12)
            {
                width = std::max(width, (unsigned long long)Little16(inner + 4));
                height = std::max(height, (unsigned long long)Little16(inner + 6) / 2);
            }
            else
            {
                // The height counts the picture and its mask.
                width = std::max(width, (unsigned long long)std::llabs((long long)(int32_t)Little32(inner + 4)));
                height = std::max(height, (unsigned long long)std::llabs((long long)(int32_t)Little32(inner + 8)) / 2);
            }
        }
        AddFrame(claim, width, height);
    }
    return !in.Exhausted();
}

bool IcoClaim(ClaimReader& in, gaPictureClaim& claim)
{
    return IconClaim(in, 0, claim);
}

// An ANI file: the frame and step counts its header gives, and every icon
// of its frame list.
bool AniClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[12];
    if (!in.Read(0, head, sizeof head) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "ACON", 4) != 0)
        return false;
    unsigned long long declared = 0;
    unsigned long long at = 12;
    int chunks = 0;
    for (; chunks < kMostChunks && claim.frames < kFrameStop; ++chunks)
    {
        unsigned char chunk[12];
        if (!in.Read(at, chunk, 8))
            break;
        const unsigned long size = Little32(chunk + 4);
        const unsigned long long data = at + 8;
        if (std::memcmp(chunk, "anih", 4) == 0)
        {
            unsigned char header[20];
            if (in.Read(data, header, sizeof header))
            {
                declared = std::max<unsigned long long>(Little32(header + 4), Little32(header + 8));
                claim.width = std::max<unsigned long long>(claim.width, Little32(header + 12));
                claim.height = std::max<unsigned long long>(claim.height, Little32(header + 16));
            }
        }
        else if (std::memcmp(chunk, "LIST", 4) == 0 && in.Read(data, chunk + 8, 4) &&
                 std::memcmp(chunk + 8, "fram", 4) == 0)
        {
            unsigned long long inside = data + 4;
            while (inside + 8 <= data + size && chunks < kMostChunks && claim.frames < kFrameStop)
            {
                ++chunks;
                unsigned char icon[8];
                if (!in.Read(inside, icon, sizeof icon))
                    break;
                const unsigned long iconSize = Little32(icon + 4);
                if (std::memcmp(icon, "icon", 4) == 0)
                {
                    // A frame is its icon's pictures together.
                    gaPictureClaim one;
                    IconClaim(in, inside + 8, one);
                    ++claim.frames;
                    claim.pixels = Plus(claim.pixels, one.pixels);
                    claim.width = std::max(claim.width, one.width);
                    claim.height = std::max(claim.height, one.height);
                }
                inside += 8 + iconSize + (iconSize & 1);
            }
        }
        at = data + size + (size & 1);
    }
    claim.frames = std::min(std::max(claim.frames, declared), kFrameStop);
    return !in.Exhausted();
}

bool TgaClaim(ClaimReader& in, gaPictureClaim& claim)
{
    unsigned char head[18];
    if (!in.Read(0, head, sizeof head))
        return false;
    AddFrame(claim, Little16(head + 12), Little16(head + 14));
    return true;
}

// The values line of an XPM file: "width height colours characters".
bool XpmClaim(ClaimReader& in, gaPictureClaim& claim)
{
    char text[4096];
    const size_t count = in.ReadHead(reinterpret_cast<unsigned char*>(text), sizeof text - 1);
    text[count] = 0;
    if (std::strncmp(text, "/* XPM */", 9) != 0)
        return false;
    const char* brace = std::strchr(text, '{');
    const char* quote = brace ? std::strchr(brace, '"') : nullptr;
    if (!quote)
        return false;
    char* end = nullptr;
    const unsigned long long width = std::strtoull(quote + 1, &end, 10);
    if (end == quote + 1)
        return false;
    const char* next = end;
    const unsigned long long height = std::strtoull(next, &end, 10);
    if (end == next)
        return false;
    AddFrame(claim, width, height);
    return true;
}

// The walk for each of the toolkit's picture formats.
const struct
{
    int type;
    bool (*read)(ClaimReader& in, gaPictureClaim& claim);
} kClaimReaders[] = {
    {wxBITMAP_TYPE_GIF, GifClaim},   {wxBITMAP_TYPE_PNG, PngClaim},  {wxBITMAP_TYPE_BMP, BmpClaim},
    {wxBITMAP_TYPE_JPEG, JpegClaim}, {wxBITMAP_TYPE_TIFF, TiffClaim}, {wxBITMAP_TYPE_PCX, PcxClaim},
    {wxBITMAP_TYPE_PNM, PnmClaim},   {wxBITMAP_TYPE_IFF, IffClaim},  {wxBITMAP_TYPE_ICO, IcoClaim},
    {wxBITMAP_TYPE_CUR, IcoClaim},   {wxBITMAP_TYPE_ANI, AniClaim},  {wxBITMAP_TYPE_TGA, TgaClaim},
    {wxBITMAP_TYPE_XPM, XpmClaim},
};

bool ClaimOfType(int type, ClaimReader& in, gaPictureClaim& claim)
{
    for (const auto& reader : kClaimReaders)
        if (reader.type == type)
            return reader.read(in, claim);
    return false;
}

// The formats are those whose handler reads the file, asked as the
// toolkit's loader asks them; a file that two read as theirs is held to
// the larger claim, as the loader tries the next when one fails.
bool ReadClaim(ClaimReader& in, gaPictureClaim& claim, int type)
{
    claim = gaPictureClaim();
    EnsureImageHandlers();
    std::vector<unsigned char> head(kWindow);
    head.resize(in.ReadHead(head.data(), head.size()));
    wxMemoryInputStream stream(head.data(), head.size());
    bool told = false;
    wxLogNull quiet;
    for (wxList::compatibility_iterator node = wxImage::GetHandlers().GetFirst(); node; node = node->GetNext())
    {
        auto* handler = static_cast<wxImageHandler*>(node->GetData());
        const int format = handler->GetType();
        if ((type != wxBITMAP_TYPE_ANY && format != type) || stream.SeekI(0) == wxInvalidOffset ||
            !handler->CanRead(stream))
            continue;
        gaPictureClaim one;
        in.Restart();
        if (!ClaimOfType(format, in, one))
            continue;
        one.type = format;
        if (!told)
            claim = one;
        else
        {
            claim.width = std::max(claim.width, one.width);
            claim.height = std::max(claim.height, one.height);
            claim.frames = std::max(claim.frames, one.frames);
            claim.pixels = std::max(claim.pixels, one.pixels);
        }
        told = true;
    }
    return told;
}

wxString PictureWord(gaDecoding decoding)
{
    return decoding == gaDecoding::kAnimation ? _("an animation") : _("a picture");
}
}  // namespace

bool gaReadPictureClaimOfFile(int fd, gaPictureClaim& claim, int type)
{
    ClaimReader in(fd);
    return ReadClaim(in, claim, type);
}

bool gaReadPictureClaimOfBytes(const void* bytes, size_t count, gaPictureClaim& claim, int type)
{
    ClaimReader in(static_cast<const unsigned char*>(bytes), count);
    return ReadClaim(in, claim, type);
}

bool gaReadPictureClaim(const wxString& path, gaPictureClaim& claim, int type)
{
    claim = gaPictureClaim();
    // Opened without waiting: a pipe would hold the caller for good, and
    // tells nothing.
    const int fd = open(path.fn_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat info;
    const bool told = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && gaReadPictureClaimOfFile(fd, claim, type);
    close(fd);
    return told;
}

wxString gaPictureClaimExcess(const gaPictureClaim& claim, gaDecoding decoding, unsigned long long limit)
{
    if (!claim.Told())
        return wxString();
    if (claim.frames > gaIMAGE_FRAME_LIMIT)
        return wxString::Format(_("its headers claim more than %llu frames, the most %s may have here"),
                                gaIMAGE_FRAME_LIMIT, PictureWord(decoding));
    const unsigned long long area = Times(claim.width, claim.height);
    if (decoding == gaDecoding::kAnimation)
    {
        // A player composes every frame at the animation's whole size.
        const unsigned long long composed = Times(area, std::max(claim.frames, 1ULL));
        if (composed <= gaANIMATION_PIXEL_LIMIT)
            return wxString();
        if (claim.frames <= 1)
            return wxString::Format(_("its header claims %llu x %llu pixels, more than the %llu pixels %s may have "
                                      "here"),
                                    claim.width, claim.height, gaANIMATION_PIXEL_LIMIT, PictureWord(decoding));
        return wxString::Format(_("its headers claim %llu frames of %llu x %llu pixels, %llu pixels in all, more "
                                  "than the %llu pixels %s may have here, all its frames together"),
                                claim.frames, claim.width, claim.height, composed, gaANIMATION_PIXEL_LIMIT,
                                PictureWord(decoding));
    }
    if (area > limit)
        return wxString::Format(_("its header claims %llu x %llu pixels, more than the %llu pixels %s may have here"),
                                claim.width, claim.height, limit, PictureWord(decoding));
    if (claim.pixels > limit)
        return wxString::Format(_("its headers claim %llu frames of %llu pixels in all, more than the %llu pixels "
                                  "%s may have here, all its frames together"),
                                claim.frames, claim.pixels, limit, PictureWord(decoding));
    return wxString();
}

bool gaReadImageFileSize(const wxString& path, unsigned long long& width, unsigned long long& height)
{
    gaPictureClaim claim;
    if (!gaReadPictureClaim(path, claim))
        return false;
    width = claim.width;
    height = claim.height;
    return true;
}

bool gaCheckImageFileSize(const wxString& path, unsigned long long limit, wxString& problem)
{
    gaPictureClaim claim;
    gaReadPictureClaim(path, claim);
    const wxString excess = gaPictureClaimExcess(claim, gaDecoding::kPicture, limit);
    if (excess.empty())
        return true;
    problem = wxString::Format(_("The image file %s is not read: %s."), path, excess);
    return false;
}

bool gaCheckPictureBeforeDecoding(const wxString& path, wxWindow* parent, bool onceARun, gaDecoding decoding)
{
    gaPictureClaim claim;
    gaReadPictureClaim(path, claim);
    const wxString excess = gaPictureClaimExcess(claim, decoding);
    if (excess.empty())
        return true;
    if (onceARun)
    {
        // Keyed by the file's time too, so that a file put in its place is
        // told of again.
        static std::set<wxString> told;
        wxString key = path;
        wxLogNull quiet;
        const wxDateTime changed = wxFileName(path).GetModificationTime();
        if (changed.IsValid())
            key << wxT('\n') << changed.GetValue().ToString();
        if (!told.insert(key).second)
            return false;
    }
    const wxString problem = decoding == gaDecoding::kAnimation
                                 ? wxString::Format(_("The animation file %s is not read: %s."), path, excess)
                                 : wxString::Format(_("The image file %s is not read: %s."), path, excess);
    AskUser(problem, _("Picture Too Large"), wxOK | wxICON_EXCLAMATION | wxCENTRE, parent);
    return false;
}
