#include "app/batchrun.h"

#include <wx/intl.h>
#include <wx/log.h>

#include "app/app.h"
#include "app/cmdline.h"
#include "app/importers/xrcopen.h"
#include "base/ui/messages.h"
#include "framework/project.h"

namespace
{
// Toolkit assertions met during a batch run; any one fails the run.
int g_batchAssertions = 0;
}  // namespace

void wbPrintLine(FILE* stream, const wxString& text)
{
    wxString line = text;
    if (!line.EndsWith("\n"))
        line += "\n";
    fputs(line.utf8_str(), stream);
    fflush(stream);
}

void wbBatchAssertionHandler(const wxString& file, int line, const wxString& function,
                             const wxString& condition, const wxString& message)
{
    ++g_batchAssertions;
    wxString text = wxString::Format("Assertion failed in %s:%d (%s): %s", file, line, function,
                                     condition);
    if (!message.empty())
        text += ": " + message;
    wbPrintLine(stderr, text);
}

int wbBatchAssertionCount()
{
    return g_batchAssertions;
}

void wbLogFile::Open(const wxString& path)
{
    FILE* file = fopen(path.fn_str(), "w");
    if (!file)
        return;
    Close();
    m_file = file;
    delete wxLog::SetActiveTarget(new wxLogStderr(m_file));
    wxLog::SetVerbose(true);
}

void wbLogFile::Close()
{
    if (!m_file)
        return;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    fclose(m_file);
    m_file = nullptr;
}

wbBatchRun::wbBatchRun(const wbLogFile& log) : m_log(log), m_answerer(new wbBatchAnswerer)
{
    // Nobody is there to answer: questions get their safe answer, and
    // messages go to the log, which writes to the terminal.
    SetMessageAnswerer(m_answerer.get());
    m_previousAssertHandler = wxSetAssertHandler(&wbBatchAssertionHandler);
    if (!m_log.IsOpen())
        delete wxLog::SetActiveTarget(new wxLogStderr);
}

wbBatchRun::~wbBatchRun()
{
    if (GetMessageAnswerer() == m_answerer.get())
        SetMessageAnswerer(nullptr);
    wxSetAssertHandler(m_previousAssertHandler);
}

void wbBatchRun::ReportProblem(const wxString& text) const
{
    wbPrintLine(stderr, text);
    if (m_log.IsOpen())
        wxLogError("%s", text);
}

bool wbBatchRun::Run(wbApp& app, const wxString& inputFile, const wbCommandLine& commandLine,
                     const wxArrayString& startupProblems)
{
    wxString error;
    pmProject* project = nullptr;
    const bool opened = app.OpenFile(inputFile, error, &project);
    if (!opened)
    {
        ReportProblem(error);
        return false;
    }
    bool done;
    wxArrayString problems = startupProblems;
    for (const wxString& problem : project->GetLoadProblems())
        problems.Add(problem);
    if (!problems.empty())
    {
        // Part of the design, or of the custom controls its elements are
        // made from, was not read: generating the rest would take it out of
        // the user's files.
        for (const wxString& problem : problems)
            ReportProblem(problem);
        ReportProblem(_("Nothing was generated."));
        done = false;
    }
    else
    {
        int flags = commandLine.RegenerationFlags() | wbREGENERATE_NOTHING_IS_FAILURE;
        // An XRC file given in place of a project is the project's resource
        // file: it is written back whatever the switch.
        if (wbIsXRCPath(inputFile))
            flags |= wbREGENERATE_PROJECT_XRC;
        done = wbRegenerateProjectFiles(project, flags, error);
        if (!done)
            ReportProblem(error);
    }
    // A batch run writes the generated files only: what regeneration noted
    // in the project (file times, identifiers) is not saved, so closing
    // the project must not ask about it.
    project->SetModified(false);
    if (g_batchAssertions > 0)
    {
        ReportProblem(wxString::Format(
            wxPLURAL("%d assertion failed during the run.", "%d assertions failed during the run.",
                     g_batchAssertions),
            g_batchAssertions));
        done = false;
    }
    return done;
}
