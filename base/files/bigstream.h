// An output stream filter with a very large write buffer, for long series of
// small writes. The buffers are pooled process-wide, one per nesting depth,
// and lent to each stream for its lifetime, so the big allocation happens
// once per depth rather than once per stream.
//
// Stream lifetimes must nest: the stream created last is destroyed first.
#pragma once

#include <wx/stream.h>

// Size of every pooled buffer: ten million bytes.
extern const int BigStreamBufferSize;

// A buffer of the pool; a type of its own so that pooled buffers are known.
class wxBigStreamBuffer : public wxStreamBuffer
{
public:
    wxBigStreamBuffer(wxStreamBase& stream, BufMode mode);
    ~wxBigStreamBuffer() override;

    // Lends the buffer to another stream: the whole buffer is usable again
    // and nothing is pending.
    void AttachToStream(wxStreamBase* stream);
};

class wxBigBufferedOutputStream : public wxBufferedOutputStream
{
public:
    explicit wxBigBufferedOutputStream(wxOutputStream& stream);
    ~wxBigBufferedOutputStream() override;

    void Sync() override;

private:
    wxDECLARE_NO_COPY_CLASS(wxBigBufferedOutputStream);
};

// The pooled buffer for the given nesting depth, created on first need and
// attached to the stream.
wxStreamBuffer* GetPooledStreamBuffer(wxStreamBase* stream, int index);

// Frees the pool when no big stream lives; otherwise does nothing.
void FreePooledStreamBuffers();

// Introspection of the pool: how many buffers it holds and the depth of the
// newest live stream (-1 when none lives).
int GetPooledStreamBufferCount();
int GetBigStreamDepth();
