// Generation of independent designs in worker processes during a batch run.
//
// The generators share process-wide state (scratch tables, variants whose
// reference counts are not atomic), so the work is spread over forked
// processes instead of threads. Each worker runs its share of the jobs with
// its log and its assertions captured and sends them back through a pipe;
// the parent then replays every job's log, in job order, through the log
// target and assertion handler of its own, so that what the user sees, the
// exit code and the files written are those of a run of one job after the
// other.
#pragma once

#include <wx/log.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class pmProject;

// As wbRegenerateProjectFiles, for a batch run: the designs that share no
// file are generated in worker processes when that can be done soundly.
bool wbRegenerateProjectFilesInWorkers(pmProject* project, int flags, wxString& error);

// One unit of work: a top-level design.
struct wbGenerationJob
{
    wxString title;          // names the design in a failure message
    std::vector<wxString> outputs;  // the files the job writes (full paths)
    size_t cost = 1;         // its share of the work, in elements
};

// Runs one job; its problems go to error, one a line.
using wbGenerationJobRunner = std::function<void(size_t job, wxString& error)>;

// Jobs that write one file run in one worker in their order: the jobs of a
// group, in job order; the groups in the order of their first jobs.
std::vector<std::vector<size_t>> wbGroupGenerationJobs(const std::vector<wbGenerationJob>& jobs);

// The groups given to workers (at most workers, none left empty): the
// costliest group first to the worker with the least work so far, ties to
// the lower worker. Each worker's jobs in job order.
std::vector<std::vector<size_t>> wbShareGenerationJobs(const std::vector<wbGenerationJob>& jobs,
                                                       const std::vector<std::vector<size_t>>& groups,
                                                       size_t workers);

// How many workers a run of these groups may use: FW_GENERATE_JOBS when it
// holds a positive number, else the online processors up to eight; at most
// the groups.
size_t wbGenerationWorkerCount(size_t groups);

// What one job did, as a worker reports it.
struct wbGenerationJobReport
{
    struct Entry
    {
        bool assertion = false;
        // A log record.
        wxLogLevel level = wxLOG_Message;
        long long timestampMS = 0;
        wxString text;
        // An assertion (text holds its message).
        wxString file, function, condition;
        int line = 0;
    };
    size_t job = 0;
    std::vector<Entry> entries;  // in the order they happened
    wxString error;
    int assertions = 0;
};

// The byte form of a worker's report: a heading, one record a job and a
// closing record with the count of jobs.
std::string wbEncodeReportHeading();
std::string wbEncodeJobReport(const wbGenerationJobReport& report);
std::string wbEncodeReportEnd(size_t jobs);
// The files a worker read and wrote (see base/system/fileaccess.h), sent
// after its last job when the run records them.
std::string wbEncodeFileAccessReport(const std::string& record);
// Reads a worker's report: the whole job records go to reports in order,
// the record of the files it met (when sent) to fileAccess. True only when
// the report is whole: a heading, well-formed records of the expected jobs
// in their order, at most one record of files after them, and the closing
// record with their count.
bool wbDecodeWorkerReport(const std::string& bytes, const std::vector<size_t>& expectedJobs,
                          std::vector<wbGenerationJobReport>& reports, std::string* fileAccess = nullptr);

// Runs the jobs in worker processes when that can be done soundly: with one
// thread in the process, enough jobs (minimumJobs) and more than one worker.
// The parent replays each job's log and assertions in job order and adds
// its problems to error, as the loop of one job after the other would; a
// worker that dies or sends a broken report adds a problem naming its
// designs. False, with nothing run, when the caller must run the jobs itself.
bool wbRunGenerationJobsInWorkers(const std::vector<wbGenerationJob>& jobs,
                                  const wbGenerationJobRunner& run, wxString& error,
                                  size_t minimumJobs = 8);
