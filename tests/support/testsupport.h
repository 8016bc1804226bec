// Helpers for the recurring moves of the tests: temporary folders, files as
// bytes, scripted answers to the program's questions, and compiling and
// running C++ that the program generated against the installed toolkit.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <map>
#include <string>
#include <vector>

#include "base/ui/messages.h"

class wxFileConfig;

namespace fwtest
{

// A fresh folder under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const wxString& Path() const { return m_path; }
    // Path() + "/" + name.
    wxString File(const wxString& name) const;
    // A settings file of that name in the folder, written on flush: what a
    // test gives the project manager in place of the user's settings.
    wxFileConfig* SettingsFile(const wxString& name) const;

private:
    wxString m_path;
};

// Whole files as raw bytes.
std::string ReadBytes(const wxString& path);
bool WriteBytes(const wxString& path, const std::string& bytes);

// Every file under the folder, hidden ones too, with its bytes: to see
// that nothing in it changed.
std::map<std::string, std::string> FolderContents(const wxString& folder);

// Numbers as the little-endian bytes of binary file formats.
std::string Le16(unsigned v);
std::string Le32(unsigned long v);
// A chunk of a PNG file: its big-endian length, type, data and check sum.
std::string PngChunk(const std::string& type, const std::string& data);

// The folder of the source tree and of the build tree.
wxString SourceDir();
wxString BinaryDir();

// Answers the program's questions from a script and records what was asked.
// Installed for the lifetime of the object; an unscripted question gets the
// fallback answer (No by default, so a retry loop ends).
class ScriptedAnswerer : public wbMessageAnswerer
{
public:
    explicit ScriptedAnswerer(std::vector<int> answers = {}, int fallback = wxNO);
    ~ScriptedAnswerer() override;

    int Answer(const wxString& message, const wxString& caption, long style,
               wxWindow* parent) override;
    // Requests for a line of text are answered in turn with these texts
    // (then cancelled); TextsAsked records them.
    void SetTexts(std::vector<wxString> texts) { m_texts = std::move(texts); }
    wxString EnterText(const wxString& message, const wxString& caption,
                       const wxString& defaultValue) override;

    struct Question
    {
        wxString message;
        wxString caption;
        long style;
    };
    const std::vector<Question>& Asked() const { return m_asked; }
    const std::vector<Question>& TextsAsked() const { return m_textsAsked; }

private:
    std::vector<int> m_answers;
    size_t m_next = 0;
    std::vector<wxString> m_texts;
    size_t m_nextText = 0;
    std::vector<Question> m_textsAsked;
    int m_fallback;
    std::vector<Question> m_asked;
    wbMessageAnswerer* m_previous;
};

// Result of running an outside command.
struct RunResult
{
    int exitCode = -1;
    std::string output;   // standard output and error, interleaved
};

// Runs a shell command line, capturing its output.
RunResult RunCommand(const std::string& commandLine);

// One file of a program to compile.
struct SourceFile
{
    std::string name;      // relative file name, e.g. "main.cpp" or "mydialog.h"
    std::string contents;
};

// Compiles the given files (every ".cpp" among them) with g++ -std=c++17 and
// the installed toolkit's flags into a program in a fresh folder, then runs
// it (under the test's display) with the given arguments; a launcher, when
// given, is put before the program (e.g. an X server of another size).
// Warnings are off unless extraFlags asks for some ("-Wall -Wextra
// -Werror"): then the toolkit's headers are taken as system headers, whose
// own warnings are not the program's. compile.exitCode != 0 means the code did not compile; compile.output holds
// the compiler's messages. The program's own result is in run.
struct CompileRunResult
{
    RunResult compile;
    RunResult run;
    bool Compiled() const { return compile.exitCode == 0; }
};
CompileRunResult CompileAndRun(const std::vector<SourceFile>& files,
                               const std::string& arguments = std::string(),
                               const std::string& extraFlags = std::string(),
                               const std::string& launcher = std::string());
// A program's output without its empty lines and the complaints GTK makes
// on standard error while an AUI manager lays out a frame that does not
// show yet (the loader's windows as the code's).
std::string WithoutHiddenLayoutComplaints(const std::string& output);

// The main of a test program (tests/support/programs/testprogrammain.cpp),
// to put among its files: the toolkit's application, whose OnInit answers
// what the program's own start answers:
//   bool StartTestProgram(wxApp& app) { ...; return false; }
// It compiles once for all programs.
const SourceFile& TestProgramMain();

// Only compiles (g++ -c) the given ".cpp" files; no link, no run.
RunResult CompileOnly(const std::vector<SourceFile>& files,
                      const std::string& extraFlags = std::string());

// Checks the given ".cpp" files one after another (g++ -fsyntax-only) under
// the language standard named ("c++11", "c++14", "c++17"), with -Wall and
// -Wextra and the toolkit's headers as system headers: the output holds
// every warning of the code itself. CompileOnly and CompileAndRun silence
// warnings.
RunResult CompileWithWarnings(const std::vector<SourceFile>& files, const std::string& standard);
// The warnings of a compiler's output, but for the variables and parameters
// generated code leaves unused (a creation statement's variable no later
// statement names, a platform condition leaving out what uses one, an
// argument the toolkit's base class takes none of).
std::string CodeWarnings(const std::string& output);
// The names among the given ones that a C++ source including the toolkit's
// main header and the given headers ("wx/notebook.h") does not declare, as
// the compiler reports them; the compiler's messages when anything else
// went wrong (empty when nothing did).
struct UndeclaredNames
{
    std::vector<std::string> names;
    std::string otherErrors;
};
UndeclaredNames FindUndeclaredNames(const std::vector<std::string>& names, const std::vector<std::string>& headers);
// The same for names each said with where it comes from: a line for each
// name the headers do not declare, and one of the compiler's other errors;
// none when every name is declared.
std::vector<std::string> UndeclaredNameFailures(const std::map<std::string, std::string>& whereFrom,
                                                const std::vector<std::string>& headers);

// Quotes a text for a POSIX shell.
std::string ShellQuote(const std::string& text);

// Quotes a text, most often a path, for a POSIX shell, in UTF-8.
std::string Quote(const wxString& text);

// The start of a shell command that runs the rest of it on a virtual X
// server of its own, of the given screen size (tests/support/owndisplay.sh).
std::string OnOwnDisplay(const std::string& screen = "1280x1024x24");

}  // namespace fwtest
