/*
 * Checks a buffered output stream that takes its large buffer from a pool shared by the process.
 * Writes gather in the buffer and reach the target when the stream is destroyed; nested streams
 * use separate buffers, chosen by depth. Depth is -1 with no stream alive, 0 for one and 1 for a
 * second inside it. Tests begin by freeing the pool, so that buffers from earlier tests do not
 * count.
 */
#include <gtest/gtest.h>

#include <wx/mstream.h>

#include "base/files/bigstream.h"

namespace
{
// Counts the blocks that reach the underlying stream.
class CountingOutputStream : public wxMemoryOutputStream
{
public:
    int writes = 0;

protected:
    // The base stream calls this once for each block it receives.
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        ++writes;
        return wxMemoryOutputStream::OnSysWrite(buffer, size);
    }
};

std::string Contents(wxMemoryOutputStream& stream)
{
    std::string bytes(stream.GetLength(), '\0');
    stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}
}  // namespace

TEST(BigBufferedStream, SmallWritesArriveInOneBlockWhenTheStreamGoes)
{
    FreePooledStreamBuffers();
    CountingOutputStream target;
    std::string expected;
    {
        wxBigBufferedOutputStream stream(target);
        for (int i = 0; i < 10000; ++i)
        {
            const std::string chunk = std::to_string(i) + ",";
            stream.Write(chunk.data(), chunk.size());
            expected += chunk;
        }
        // The 10000 chunks make 48890 bytes, 38890 digits and 10000 commas, which fit in one
        // buffer.
        EXPECT_EQ(target.writes, 0);   // still all in the buffer
    }
    EXPECT_EQ(target.writes, 1);
    EXPECT_EQ(Contents(target), expected);
    EXPECT_EQ(GetBigStreamDepth(), -1);
}

TEST(BigBufferedStream, BuffersArePooledByNestingDepth)
{
    FreePooledStreamBuffers();
    wxMemoryOutputStream a, b;
    for (int round = 0; round < 3; ++round)
    {
        wxBigBufferedOutputStream stream(a);
        stream.Write("x", 1);
    }
    // The streams of the three rounds lived one after another at depth 0 and used the same buffer,
    // which stays in the pool.
    EXPECT_EQ(GetPooledStreamBufferCount(), 1);
    EXPECT_EQ(Contents(a), "xxx");

    {
        wxBigBufferedOutputStream outer(a);
        outer.Write("outer", 5);
        {
            wxBigBufferedOutputStream inner(b);
            inner.Write("inner", 5);
            EXPECT_EQ(GetBigStreamDepth(), 1);
            EXPECT_EQ(GetPooledStreamBufferCount(), 2);
            EXPECT_NE(outer.GetOutputStreamBuffer(), inner.GetOutputStreamBuffer());
            // Not freed while streams live.
            FreePooledStreamBuffers();
            EXPECT_EQ(GetPooledStreamBufferCount(), 2);
        }
        // Goes on in the outer buffer, which still holds "outer" after the inner stream has been
        // flushed.
        outer.Write("!", 1);
    }
    EXPECT_EQ(Contents(a), "xxxouter!");
    EXPECT_EQ(Contents(b), "inner");
    EXPECT_EQ(GetBigStreamDepth(), -1);
    // With no stream alive, the same call now does free the buffers.
    FreePooledStreamBuffers();
    EXPECT_EQ(GetPooledStreamBufferCount(), 0);
}
