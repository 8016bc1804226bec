#include "base/files/bigstream.h"

#include <vector>

const int BigStreamBufferSize = 10000000;

namespace
{
// Index of the newest live stream's buffer; -1 when none lives.
int g_bigStreamDepth = -1;

std::vector<wxBigStreamBuffer*>& Pool()
{
    static std::vector<wxBigStreamBuffer*> pool;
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
    std::vector<wxBigStreamBuffer*>& pool = Pool();
    if (index >= 0 && index < static_cast<int>(pool.size()))
    {
        pool[index]->AttachToStream(stream);
        return pool[index];
    }
    wxBigStreamBuffer* buffer = new wxBigStreamBuffer(*stream, wxStreamBuffer::write);
    buffer->SetBufferIO(static_cast<size_t>(BigStreamBufferSize));
    pool.push_back(buffer);
    return buffer;
}

void FreePooledStreamBuffers()
{
    if (g_bigStreamDepth != -1)
        return;
    std::vector<wxBigStreamBuffer*>& pool = Pool();
    for (wxBigStreamBuffer*& buffer : pool)
    {
        delete buffer;
        buffer = nullptr;
    }
    pool.clear();
}

int GetPooledStreamBufferCount()
{
    return static_cast<int>(Pool().size());
}

int GetBigStreamDepth()
{
    return g_bigStreamDepth;
}

// The buffer's stream is this filter itself: the buffer flushes through the
// filter's OnSysWrite into the parent stream. Only the address is stored
// while the object is being built.
wxBigBufferedOutputStream::wxBigBufferedOutputStream(wxOutputStream& stream)
    : wxBufferedOutputStream(stream, GetPooledStreamBuffer(this, g_bigStreamDepth + 1))
{
    ++g_bigStreamDepth;
}

wxBigBufferedOutputStream::~wxBigBufferedOutputStream()
{
    if (m_o_streambuf)
        Sync();
    // The buffer goes back to the pool. The base class flushes and deletes
    // whatever buffer it holds, so it gets an empty stand-in of its own.
    m_o_streambuf = new wxStreamBuffer(*this, wxStreamBuffer::write);
    --g_bigStreamDepth;
}

void wxBigBufferedOutputStream::Sync()
{
    if (m_o_streambuf)
        wxBufferedOutputStream::Sync();
}
