#include "base/files/bigstream.h"

#include <memory>
#include <vector>

const int BigStreamBufferSize = 10000000;

namespace
{
// Index of the newest live stream's buffer; -1 when none lives.
int BigStreamDepth = -1;

// The pool owns its buffers, so that they go when the program ends.
std::vector<std::unique_ptr<wxBigStreamBuffer>>& Pool()
{
    static std::vector<std::unique_ptr<wxBigStreamBuffer>> pool;
    return pool;
}
}  // namespace

wxBigStreamBuffer::wxBigStreamBuffer(wxStreamBase& stream, BufMode mode)
    : wxStreamBuffer(stream, mode)
{
}

wxBigStreamBuffer::~wxBigStreamBuffer() = default;

void wxBigStreamBuffer::AttachToStream(wxStreamBase* stream)
{
    m_stream = stream;
    m_buffer_end = m_buffer_start + GetBufferSize();
    ResetBuffer();
}

wxStreamBuffer* GetPooledStreamBuffer(wxStreamBase* stream, int index)
{
    std::vector<std::unique_ptr<wxBigStreamBuffer>>& pool = Pool();
    if (index >= 0 && index < static_cast<int>(pool.size()))
    {
        pool[index]->AttachToStream(stream);
        return pool[index].get();
    }
    pool.push_back(std::make_unique<wxBigStreamBuffer>(*stream, wxStreamBuffer::write));
    pool.back()->SetBufferIO(static_cast<size_t>(BigStreamBufferSize));
    return pool.back().get();
}

void FreePooledStreamBuffers()
{
    if (BigStreamDepth != -1)
        return;
    Pool().clear();
}

int GetPooledStreamBufferCount()
{
    return static_cast<int>(Pool().size());
}

int GetBigStreamDepth()
{
    return BigStreamDepth;
}

// The buffer's stream is this filter itself: the buffer flushes through the
// filter's OnSysWrite into the parent stream. Only the address is stored
// while the object is being built.
wxBigBufferedOutputStream::wxBigBufferedOutputStream(wxOutputStream& stream)
    : wxBufferedOutputStream(stream, GetPooledStreamBuffer(this, BigStreamDepth + 1))
{
    ++BigStreamDepth;
}

wxBigBufferedOutputStream::~wxBigBufferedOutputStream()
{
    if (m_o_streambuf)
        Sync();
    // The buffer goes back to the pool. The base class flushes and deletes
    // whatever buffer it holds, so it gets an empty stand-in of its own.
    m_o_streambuf = new wxStreamBuffer(*this, wxStreamBuffer::write);
    --BigStreamDepth;
}

void wxBigBufferedOutputStream::Sync()
{
    if (m_o_streambuf)
        wxBufferedOutputStream::Sync();
}
