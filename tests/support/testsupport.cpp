/*
 * Gives tests temporary folders, raw file bytes, PNG chunks, scripted answers and shell commands.
 * A ScriptedAnswerer puts itself in the program's answerer slot and restores the earlier one when
 * it goes, so nested ones must end in reverse order. Command lines are put together from
 * ShellQuote's pieces and run by RunCommand, which returns output and exit code together.
 */
#include "testsupport.h"

#include <wx/dir.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fwtest
{

TempDir::TempDir()
{
    wxString base = wxFileName::GetTempDir() + "/fwtest-XXXXXX";
    std::string templ = base.ToStdString();
    // mkdtemp replaces the X's in place, so it needs a writable buffer ending in a zero. When it
    // fails the path stays empty and the destructor removes nothing.
    std::vector<char> buffer(templ.begin(), templ.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()))
        m_path = wxString::FromUTF8(buffer.data());
}

TempDir::~TempDir()
{
    if (!m_path.empty())
        wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

wxFileConfig* TempDir::SettingsFile(const wxString& name) const
{
    // The caller owns the object and should delete it before the folder goes, as it may write its
    // file on destruction.
    return new wxFileConfig(wxEmptyString, wxEmptyString, File(name), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

std::string ReadBytes(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::map<std::string, std::string> FolderContents(const wxString& folder)
{
    std::map<std::string, std::string> contents;
    wxArrayString files;
    // wxDIR_DIRS makes the search go into subfolders; the folders themselves get no entry.
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    for (const wxString& file : files)
        contents[file.ToStdString()] = ReadBytes(file);
    return contents;
}

std::string Le16(unsigned v)
{
    return std::string{char(v & 0xFF), char((v >> 8) & 0xFF)};
}

std::string Le32(unsigned long v)
{
    return Le16(unsigned(v & 0xFFFF)) + Le16(unsigned(v >> 16));
}

std::string PngChunk(const std::string& type, const std::string& data)
{
    unsigned long crc = 0xFFFFFFFFul;
    // The check sum covers type and data but not the length.
    for (unsigned char byte : type + data)
    {
        crc ^= byte;
        // The mask is all ones when the low bit is set, else zero, so the polynomial is applied
        // without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1)));
    }
    crc ^= 0xFFFFFFFFul;
    auto be32 = [](unsigned long v) {
        return std::string{char((v >> 24) & 0xFF), char((v >> 16) & 0xFF), char((v >> 8) & 0xFF), char(v & 0xFF)};
    };
    return be32(data.size()) + type + data + be32(crc);
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(path.fn_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), bytes.size());
    return bool(out);
}

wxString SourceDir() { return FW_SOURCE_DIR; }
wxString BinaryDir() { return FW_BINARY_DIR; }

ScriptedAnswerer::ScriptedAnswerer(std::vector<int> answers, int fallback)
    : m_answers(std::move(answers)), m_fallback(fallback)
{
    m_previous = SetMessageAnswerer(this);
}

ScriptedAnswerer::~ScriptedAnswerer()
{
    SetMessageAnswerer(m_previous);
}

int ScriptedAnswerer::Answer(const wxString& message, const wxString& caption, long style,
                             wxWindow*)
{
    m_asked.push_back({message, caption, style});
    // With answers {wxYES} the first question gets Yes and later ones the fallback.
    if (m_next < m_answers.size())
        return m_answers[m_next++];
    return m_fallback;
}

wxString ScriptedAnswerer::EnterText(const wxString& message, const wxString& caption, const wxString&)
{
    m_textsAsked.push_back({message, caption, 0});
    return m_nextText < m_texts.size() ? m_texts[m_nextText++] : wxString();
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
    {
        // A single quote cannot stand inside single quotes, so the text closes, adds an escaped
        // one and reopens: it's becomes 'it'\''s'.
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

std::string Quote(const wxString& text)
{
    return ShellQuote(std::string(text.utf8_str()));
}

std::string OnOwnDisplay(const std::string& screen)
{
    return "env FW_SCREEN=" + ShellQuote(screen) + " sh " +
           ShellQuote((SourceDir() + wxT("/tests/support/owndisplay.sh")).ToStdString());
}

RunResult RunCommand(const std::string& commandLine)
{
    RunResult result;
    // The parentheses make the redirection cover every command of the line, not just the last.
    std::string full = "( " + commandLine + " ) 2>&1";
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    // A shell ended by a signal has no exit code and gives -1, as does a failed popen.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace fwtest
