// A text input stream for the output of a running child process.
//
// Like the toolkit's wxTextInputStream, but before it takes each byte it
// asks the stream whether one can be read now, so reading the pipe of a
// running build or program never waits for output that has not come yet.
// A character whose bytes arrive in two reads of the pipe is kept whole.
#pragma once

#include <wx/txtstrm.h>
#include <wx/convauto.h>

class wxTextInputStreamEx : public wxTextInputStream
{
public:
    wxTextInputStreamEx(wxInputStream& stream, const wxString& separators = wxT(" \t"),
                        const wxMBConv& conv = wxConvAuto());
    ~wxTextInputStreamEx();

    // The next character, or code 4 (end of transmission) when no complete
    // character can be read now. Bytes of a character not yet complete are
    // kept for the next call.
    wxChar NextChar();

    // The next line without its line end (LF, CR LF or CR), or what has
    // arrived of it so far.
    wxString ReadLine();
    // The same, answering whether anything was taken from the stream (a
    // character or a line end): an empty line read differs from nothing.
    bool ReadLine(wxString& line);

    // Returned by NextChar when nothing more can be read now.
    static constexpr wxChar NothingToRead = wxT('\4');

private:
    // Bytes read that do not yet form a character.
    char m_pending[10];
    size_t m_pendingCount = 0;
    // A CR ended the last line before its LF had arrived: drop that LF.
    bool m_skipNextLF = false;
    // A character read after a CR that belongs to the next line.
    wxChar m_pushedBack = 0;
    bool m_hasPushedBack = false;

    wxDECLARE_NO_COPY_CLASS(wxTextInputStreamEx);
};
