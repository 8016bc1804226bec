#include <gtest/gtest.h>

#include <wx/process.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <string>

#include "base/ui/processstream.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

namespace
{
using fwtest::Utf8;

// A pipe as the reader sees it: bytes arrive in chunks, and what has not
// arrived yet cannot be read.
class TrickleStream : public wxInputStream
{
public:
    void Arrive(const std::string& bytes) { m_data += bytes; }
    bool CanRead() const override { return m_pos < m_data.size(); }
    bool Eof() const override { return false; }   // the writer is still running

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        size_t n = std::min(size, m_data.size() - m_pos);
        memcpy(buffer, m_data.data() + m_pos, n);
        m_pos += n;
        return n;
    }

private:
    std::string m_data;
    size_t m_pos = 0;
};
}  // namespace

TEST(ProcessStream, ReadsWhatAChildPrintedWithoutWaitingForMore)
{
    wxProcess* process = new wxProcess;
    process->Redirect();
    // The rest comes long after: a reader that waited for more would read
    // it into the first line, or the second.
    long pid = wxExecute("sh -c 'printf abc; sleep 30; printf def'", wxEXEC_ASYNC, process);
    ASSERT_NE(pid, 0);

    wxStopWatch wait;
    while (!process->IsInputAvailable() && wait.Time() < 5000)
        wxMilliSleep(10);
    // "abc" is one write of the child's, so it is all there.
    ASSERT_TRUE(process->IsInputAvailable());

    wxTextInputStreamEx first(*process->GetInputStream(), "\t", wxConvUTF8);
    wxString line = first.ReadLine();
    wxTextInputStreamEx second(*process->GetInputStream(), "\t", wxConvUTF8);
    wxString empty = second.ReadLine();   // nothing more yet

    EXPECT_EQ(Utf8(line), "abc");
    EXPECT_EQ(Utf8(empty), "");

    process->Detach();
    wxProcess::Kill(pid, wxSIGKILL);
}

TEST(ProcessStream, LinesAndCharactersSplitAcrossReads)
{
    TrickleStream pipe;
    wxTextInputStreamEx text(pipe, "\t", wxConvUTF8);

    EXPECT_EQ(Utf8(text.ReadLine()), "");   // nothing has come yet
    EXPECT_EQ(text.NextChar(), wxTextInputStreamEx::NothingToRead);

    // "é" arrives in two pieces: the first byte is kept, not lost.
    pipe.Arrive("caf\xc3");
    EXPECT_EQ(Utf8(text.ReadLine()), "caf");
    pipe.Arrive("\xa9 ok\nnext");
    EXPECT_EQ(Utf8(text.ReadLine()), "\xc3\xa9 ok");
    EXPECT_EQ(Utf8(text.ReadLine()), "next");

    // CR LF, lone CR and a CR LF split between two reads: one line end each.
    pipe.Arrive("\nwin\r\nmac\rthen\r");
    EXPECT_EQ(Utf8(text.ReadLine()), "");
    EXPECT_EQ(Utf8(text.ReadLine()), "win");
    EXPECT_EQ(Utf8(text.ReadLine()), "mac");
    EXPECT_EQ(Utf8(text.ReadLine()), "then");
    pipe.Arrive("\nafter\n");
    EXPECT_EQ(Utf8(text.ReadLine()), "after");

    // A byte that starts no character does not hold up the rest.
    pipe.Arrive("x\xff" "abcdefghij\n");
    EXPECT_EQ(Utf8(text.ReadLine()), "x\xef\xbf\xbd" "abcdefghij");
}
