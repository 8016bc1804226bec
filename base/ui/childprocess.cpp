#include "base/ui/childprocess.h"

#include <wx/log.h>
#include <wx/process.h>
#include <wx/txtstrm.h>
#include <wx/utils.h>

#include <string>
#include <vector>

namespace
{
// The words of a list as the null-ended array the toolkit starts programs
// with; the copies live as long as the object.
class ArgumentVector
{
public:
    explicit ArgumentVector(const wxArrayString& argv)
    {
        for (const wxString& arg : argv)
            m_words.push_back(arg.ToStdWstring());
        for (const std::wstring& w : m_words)
            m_pointers.push_back(w.c_str());
        m_pointers.push_back(nullptr);
    }
    const wchar_t* const* Get() const { return m_pointers.data(); }

private:
    std::vector<std::wstring> m_words;
    std::vector<const wchar_t*> m_pointers;
};

// Reads a finished child's stream to its end, a line an entry. A last line
// without a line end counts; a read error ends the reading as the end does.
void ReadLines(wxInputStream* stream, const wxMBConv& conv, wxArrayString& lines)
{
    if (!stream)
        return;
    wxTextInputStream text(*stream, wxT(" \t"), conv);
    while (true)
    {
        const wxString line = text.ReadLine();
        const bool more = stream->IsOk();
        if (!more && line.empty())
            break;
        lines.Add(line);
        if (!more)
            break;
    }
}
}  // namespace

long StartProgram(const wxArrayString& argv, const wxString& folder)
{
    if (argv.IsEmpty())
        return 0;
    const ArgumentVector words(argv);
    wxExecuteEnv environment;
    environment.cwd = folder;
    return wxExecute(words.Get(), wxEXEC_ASYNC, nullptr, &environment);
}

long RunProgramAndWait(const wxArrayString& argv, wxArrayString& output, wxArrayString& errors,
                       const wxMBConv& conv)
{
    if (argv.IsEmpty())
        return -1;
    const ArgumentVector words(argv);
    wxProcess process;
    process.Redirect();
    long code;
    {
        // A program that cannot be started is the caller's to report.
        wxLogNull noLog;
        code = wxExecute(words.Get(), wxEXEC_SYNC | wxEXEC_NOEVENTS, &process);
    }
    if (code == -1)
        return -1;
    ReadLines(process.GetInputStream(), conv, output);
    ReadLines(process.GetErrorStream(), conv, errors);
    return code;
}
