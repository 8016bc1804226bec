#include "base/ui/processstream.h"

#include <wx/stream.h>

namespace
{
// The longest byte sequence tried as one character.
const size_t kMaxCharBytes = 9;
}

wxTextInputStreamEx::wxTextInputStreamEx(wxInputStream& stream, const wxString& separators,
                                         const wxMBConv& conv)
    : wxTextInputStream(stream, separators, conv)
{
    memset(m_pending, 0, sizeof(m_pending));
}

wxTextInputStreamEx::~wxTextInputStreamEx()
{
    // The base class deletes its copy of the converter.
}

wxChar wxTextInputStreamEx::NextChar()
{
    if (m_hasPushedBack)
    {
        m_hasPushedBack = false;
        return m_pushedBack;
    }

    for (;;)
    {
        // The shortest run of pending bytes that makes a character.
        bool skipped = false;
        for (size_t n = 1; n <= m_pendingCount; ++n)
        {
            wchar_t wide[2];
            size_t got = m_conv->ToWChar(wide, 2, m_pending, n);
            if (got == wxCONV_FAILED || got == 0)
                continue;
            memmove(m_pending, m_pending + n, m_pendingCount - n);
            m_pendingCount -= n;
            if (m_skipNextLF)
            {
                m_skipNextLF = false;
                skipped = wide[0] == wxT('\n');   // the LF of a CR LF split between two reads
                if (skipped)
                    break;
            }
            return wide[0];
        }
        if (skipped)
            continue;

        if (m_pendingCount >= kMaxCharBytes)
        {
            // The first byte begins no character in this encoding: give it
            // up as a replacement character and go on with the others.
            memmove(m_pending, m_pending + 1, m_pendingCount - 1);
            --m_pendingCount;
            m_skipNextLF = false;
            return wxChar(0xFFFD);
        }

        if (!m_input.CanRead())
            return NothingToRead;
        char byte;
        m_input.Read(&byte, 1);
        if (m_input.LastRead() == 0)
            return NothingToRead;
        m_pending[m_pendingCount++] = byte;
    }
}

wxString wxTextInputStreamEx::ReadLine()
{
    wxString line;
    ReadLine(line);
    return line;
}

bool wxTextInputStreamEx::ReadLine(wxString& line)
{
    line.clear();
    if (m_input.Eof() && !m_hasPushedBack)
        return false;
    bool consumed = false;
    for (;;)
    {
        wxChar c = NextChar();
        if (c == NothingToRead)
            break;
        consumed = true;
        if (c == wxT('\n'))
            break;
        if (c == wxT('\r'))
        {
            wxChar next = NextChar();
            if (next == NothingToRead)
                m_skipNextLF = true;
            else if (next != wxT('\n'))
            {
                m_pushedBack = next;
                m_hasPushedBack = true;
            }
            break;
        }
        line << c;
        if (m_input.Eof())
            break;
    }
    return consumed;
}
