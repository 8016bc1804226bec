/*
 * Turns XBM source text into a wxImage without a C parser: lines are matched one at a time with
 * sscanf, and the numbers of the array are then pulled byte by byte from the same stream. LoadFile
 * calls ReadXbmData, which walks the lines with ReadXbmLine and, at a bits array, hands the stream
 * to a ValueSource until the rows are full. Both readers share the stream's position, so the text
 * after the last value is taken up as the next line. The digit table is state of the whole
 * process, filled by InitXbmHexTable before a value is read.
 */
#include "base/graphics/xbmhandler.h"

#include <wx/mstream.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(wxXBMHandler, wxImageHandler);

namespace
{
// Digit values of the bytes, -1 for the delimiters that end a value.
short g_hexTable[256];
bool g_hexTableReady = false;

// Lines this long or longer are not XBM.
const size_t kMaxLineLength = 254;

// The part of a name after its last underscore (the whole name without one).
std::string NameSuffix(const std::string& name)
{
    size_t underscore = name.rfind('_');
    return underscore == std::string::npos ? name : name.substr(underscore + 1);
}

// Values that lie on the declaration line itself, behind its "{", are read
// before the stream's following bytes.
class ValueSource
{
public:
    ValueSource(wxInputStream& stream, const std::string& pending)
        : m_stream(stream), m_pending(pending)
    {
    }

    // Gathers hexadecimal digits until a delimiter follows at least one of them; -1 means the
    // bytes ran out, even with digits pending. In "0x1F," the 0 counts as a digit, the x is passed
    // over, 1 and F make 31, and the comma ends the value.
    int Next()
    {
        InitXbmHexTable();
        unsigned value = 0;
        int digits = 0;
        while (true)
        {
            int c = NextByte();
            if (c < 0)
                return -1;
            if (c < 128 && std::isxdigit(c))
            {
                // A value too long for the unsigned loses its oldest digits. The mask on return
                // clears the top bit, so no value can be mistaken for -1.
                value = (value << 4) + static_cast<unsigned>(g_hexTable[c]);
                ++digits;
            }
            else if (g_hexTable[c] < 0 && digits > 0)
                return static_cast<int>(value & 0x7FFFFFFF);
        }
    }

private:
    int NextByte()
    {
        if (m_at < m_pending.size())
            return static_cast<unsigned char>(m_pending[m_at++]);
        int c = m_stream.GetC();
        if (c == wxEOF || m_stream.LastRead() == 0)
            return -1;
        return c;
    }

    wxInputStream& m_stream;
    std::string m_pending;
    size_t m_at = 0;
};

// Matches "static <type> <name> = {" and gives the name and what follows
// the brace.
bool MatchArrayStart(const std::string& line, const char* type, std::string& name,
                     std::string& rest)
{
    const std::string prefix = std::string("static ") + type + " ";
    if (line.compare(0, prefix.size(), prefix) != 0)
        return false;
    char nameBuffer[kMaxLineLength + 1];
    // sscanf returns 1 once the name matches, brace or not. %n is reached only past the brace, so
    // a count still at -1 shows that the brace is missing.
    int consumed = -1;
    const std::string format = prefix + "%254s = {%n";
    if (std::sscanf(line.c_str(), format.c_str(), nameBuffer, &consumed) != 1 || consumed < 0)
        return false;
    name = nameBuffer;
    rest = line.substr(static_cast<size_t>(consumed));
    return true;
}
}  // namespace

void InitXbmHexTable()
{
    if (g_hexTableReady)
        return;
    // Bytes left at zero do not end a value, and unless they are hexadecimal digits they add
    // nothing to it either.
    for (int i = 0; i < 256; ++i)
        g_hexTable[i] = 0;
    for (int i = 0; i < 10; ++i)
        g_hexTable['0' + i] = static_cast<short>(i);
    for (int i = 0; i < 6; ++i)
    {
        g_hexTable['a' + i] = static_cast<short>(10 + i);
        g_hexTable['A' + i] = static_cast<short>(10 + i);
    }
    for (unsigned char delimiter : {' ', ',', '}', '\n', '\t'})
        g_hexTable[delimiter] = -1;
    g_hexTableReady = true;
}

bool ReadXbmLine(wxInputStream& stream, std::string& line)
{
    line.clear();
    bool readAny = false;
    while (true)
    {
        int c = stream.GetC();
        if (c == wxEOF || stream.LastRead() == 0)
            return readAny;
        readAny = true;
        if (c == '\n')
            return true;
        if (c == '\r')
        {
            // The LF of a CR LF pair is taken off the stream here, or it would come back as an
            // empty line of its own.
            int next = stream.Peek();
            if (stream.LastRead() != 0 && next == '\n')
                stream.GetC();
            return true;
        }
        // Nothing longer than a limit is kept; the caller refuses it.
        if (line.size() <= kMaxLineLength)
            line += static_cast<char>(c);
    }
}

// Repeated calls walk the array, because Next takes the delimiter along with the value and holds
// nothing back from the stream.
int NextXbmValue(wxInputStream& stream)
{
    return ValueSource(stream, std::string()).Next();
}

// On every false return the bits are empty, but width and height may still hold what was read so
// far.
bool ReadXbmData(wxInputStream& stream, int& width, int& height, std::vector<unsigned char>& bits)
{
    InitXbmHexTable();
    width = height = 0;
    bits.clear();
    int arrayWidth = 0, arrayHeight = 0;
    bool haveBits = false;
    std::string line;
    if (!ReadXbmLine(stream, line))
        return false;
    do
    {
        // ReadXbmLine stops storing at 255 characters, which is still enough for a longer line to
        // be caught here.
        if (line.size() >= kMaxLineLength)
        {
            bits.clear();
            return false;
        }
        char name[kMaxLineLength + 1];
        long number;
        if (std::sscanf(line.c_str(), "#define %254s %ld", name, &number) == 2)
        {
            const std::string suffix = NameSuffix(name);
            // Out-of-range numbers become an invalid size, refused below.
            const int value = (number < 0 || number > wbXBM_MAX_SIDE) ? -1 : int(number);
            if (suffix == "width")
                width = value;
            else if (suffix == "height")
                height = value;
            // In a do-while loop this goes on to the condition, which reads the next line.
            continue;
        }
        std::string arrayName, rest;
        bool shorts = false;
        if (MatchArrayStart(line, "short", arrayName, rest))
            shorts = true;
        else if (!MatchArrayStart(line, "unsigned char", arrayName, rest) &&
                 !MatchArrayStart(line, "char", arrayName, rest))
            continue;
        if (NameSuffix(arrayName) != "bits[]")
            continue;
        // The row length follows from the width, so both defines must come before the array.
        if (width <= 0 || height <= 0)
        {
            bits.clear();
            return false;
        }
        // 16-bit arrays hold each row in whole shorts, low byte first.
        const size_t rowBytes =
            shorts ? static_cast<size_t>((width + 15) / 16) * 2 : static_cast<size_t>(width + 7) / 8;
        // With a width of 17 a row takes 3 bytes in a char array and 4 in a short one. The size of
        // a short array is thus even, and the pairs pushed below meet it exactly.
        const size_t size = rowBytes * static_cast<size_t>(height);
        // Sides within their limit are not enough: 32768 by 32768 pixels would take 4096 bytes a
        // row, 128 MiB in all.
        if (size > wbXBM_MAX_BYTES)
        {
            bits.clear();
            return false;
        }
        std::vector<unsigned char> buffer;
        buffer.reserve(size);
        ValueSource values(stream, rest);
        while (buffer.size() < size)
        {
            int value = values.Next();
            if (value < 0)
            {
                bits.clear();
                return false;
            }
            buffer.push_back(static_cast<unsigned char>(value & 0xFF));
            if (shorts)
                buffer.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
        }
        bits.swap(buffer);
        // The size that shaped the bits is kept apart, since a later define may change width and
        // height while the loop reads on.
        arrayWidth = width;
        arrayHeight = height;
        haveBits = true;
    } while (ReadXbmLine(stream, line));

    if (!haveBits)
        return false;
    width = arrayWidth;
    height = arrayHeight;
    return true;
}

wxXBMHandler::wxXBMHandler()
{
    // Known by type and by content only: no name, extension or MIME type.
    m_type = wxBITMAP_TYPE_XBM;
}

bool wxXBMHandler::DoCanRead(wxInputStream& stream)
{
    char start[4];
    stream.Read(start, sizeof(start));
    // A stream of fewer than four bytes fails the length test before the buffer is compared.
    return stream.LastRead() == sizeof(start) && std::memcmp(start, "#def", 4) == 0;
}

bool wxXBMHandler::LoadFile(wxImage* image, wxInputStream& stream, bool WXUNUSED(verbose),
                            int WXUNUSED(index))
{
    int width, height;
    std::vector<unsigned char> bits;
    // On success the buffer holds exactly height rows and height is above zero, so the division
    // below gives the row length for char and short arrays alike.
    if (!ReadXbmData(stream, width, height, bits))
        return false;
    // Set bits are black and clear ones white, as a one-bit bitmap made from
    // XBM data shows them.
    const size_t rowBytes = bits.size() / static_cast<size_t>(height);
    // The pixels are not cleared first, as the loops below write each of them.
    wxImage result(width, height, false);
    if (!result.IsOk())
        return false;
    unsigned char* rgb = result.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Pixel 10 of a row, for example, is bit 2 of byte 1, counted from the least
            // significant bit.
            const bool set = (bits[y * rowBytes + x / 8] >> (x % 8)) & 1;
            const unsigned char level = set ? 0 : 255;
            unsigned char* pixel = rgb + 3 * (static_cast<size_t>(y) * width + x);
            pixel[0] = pixel[1] = pixel[2] = level;
        }
    *image = result;
    return image->IsOk();
}
