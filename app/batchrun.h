// A batch run: regenerating a project's files from the command line with
// nobody there to answer, and the log file the command line may name.
#pragma once

#include <wx/arrstr.h>
#include <wx/debug.h>
#include <wx/string.h>
#include <cstdio>
#include <memory>

class wbApp;
class wbMessageAnswerer;
struct wbCommandLine;

// The log file the command line names ("--log"): while it is open the
// log writes there, verbose.
class wbLogFile
{
public:
    wbLogFile() = default;
    wbLogFile(const wbLogFile&) = delete;
    wbLogFile& operator=(const wbLogFile&) = delete;
    ~wbLogFile() { Close(); }

    // Nothing changes when the file cannot be made.
    void Open(const wxString& path);
    // The log goes back to standard error.
    void Close();
    bool IsOpen() const { return m_file != nullptr; }

private:
    FILE* m_file = nullptr;
};

// While it lives, questions get their safe answers, messages go to the log
// (standard error unless a log file is open) and the toolkit's assertions
// are counted instead of asked about.
class wbBatchRun
{
public:
    explicit wbBatchRun(const wbLogFile& log);
    wbBatchRun(const wbBatchRun&) = delete;
    wbBatchRun& operator=(const wbBatchRun&) = delete;
    ~wbBatchRun();

    // Opens the input file and makes its files again as the command line
    // asks. Nothing is generated when something on the way up (the start-up
    // problems) or in the project was not read. True only when every file
    // asked for was written and no assertion failed.
    bool Run(wbApp& app, const wxString& inputFile, const wbCommandLine& commandLine,
             const wxArrayString& startupProblems);
    // Tells the user of a batch run (and the log file) what went wrong.
    void ReportProblem(const wxString& text) const;

private:
    const wbLogFile& m_log;
    std::unique_ptr<wbMessageAnswerer> m_answerer;
    wxAssertHandler_t m_previousAssertHandler = nullptr;
};

// The assertion handler of batch runs: nobody is there to answer the
// toolkit's assertion dialog, so the assertion goes to standard error and
// the run carries on, counted, to fail at its end.
void wbBatchAssertionHandler(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message);
// The assertions that handler met so far.
int wbBatchAssertionCount();

// Writes a line to a standard stream at once.
void wbPrintLine(FILE* stream, const wxString& text);
