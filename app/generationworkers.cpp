// Generation of independent designs in worker processes during a batch run.
#include "app/generationworkers.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/fileops.h"
#include "codegen/filetimes.h"

namespace
{
// --- the report's byte form ---------------------------------------------------

const char kHeading[] = "FWGEN1\n";
const char kJobRecord = 'J';
const char kEndRecord = 'E';
const char kFileRecord = 'F';
const unsigned char kLogEntry = 0;
const unsigned char kAssertionEntry = 1;

void PutNumber(std::string& out, uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void PutText(std::string& out, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    PutNumber(out, utf8.length());
    out.append(utf8.data(), utf8.length());
}

class ReportReader
{
public:
    explicit ReportReader(const std::string& bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_at == m_bytes.size(); }
    bool Literal(const char* text, size_t length)
    {
        if (m_bytes.size() - m_at < length || m_bytes.compare(m_at, length, text, length) != 0)
            return false;
        m_at += length;
        return true;
    }
    bool Byte(unsigned char& value)
    {
        if (m_at >= m_bytes.size())
            return false;
        value = static_cast<unsigned char>(m_bytes[m_at++]);
        return true;
    }
    bool Number(uint64_t& value)
    {
        if (m_bytes.size() - m_at < 8)
            return false;
        value = 0;
        for (int i = 0; i < 8; ++i)
            value |= static_cast<uint64_t>(static_cast<unsigned char>(m_bytes[m_at + i])) << (8 * i);
        m_at += 8;
        return true;
    }
    bool Bytes(std::string& bytes)
    {
        uint64_t length;
        if (!Number(length) || m_bytes.size() - m_at < length)
            return false;
        bytes.assign(m_bytes, m_at, length);
        m_at += length;
        return true;
    }
    bool Text(wxString& text)
    {
        uint64_t length;
        if (!Number(length) || m_bytes.size() - m_at < length)
            return false;
        text = wxString::FromUTF8(m_bytes.data() + m_at, length);
        m_at += length;
        // Text that was not UTF-8 did not come from a sound worker.
        return length == 0 || !text.empty();
    }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
};

bool ReadEntry(ReportReader& reader, wbGenerationJobReport::Entry& entry)
{
    unsigned char kind;
    uint64_t number;
    if (!reader.Byte(kind))
        return false;
    if (kind == kLogEntry)
    {
        entry.assertion = false;
        if (!reader.Number(number))
            return false;
        entry.level = static_cast<wxLogLevel>(number);
        if (!reader.Number(number))
            return false;
        entry.timestampMS = static_cast<long long>(number);
        return reader.Text(entry.text);
    }
    if (kind != kAssertionEntry)
        return false;
    entry.assertion = true;
    if (!reader.Text(entry.file) || !reader.Number(number))
        return false;
    entry.line = static_cast<int>(number);
    return reader.Text(entry.function) && reader.Text(entry.condition) && reader.Text(entry.text);
}

bool ReadJobRecord(ReportReader& reader, wbGenerationJobReport& report)
{
    uint64_t number, count;
    if (!reader.Number(number))
        return false;
    report.job = static_cast<size_t>(number);
    if (!reader.Number(count))
        return false;
    int assertions = 0;
    for (uint64_t i = 0; i < count; ++i)
    {
        wbGenerationJobReport::Entry entry;
        if (!ReadEntry(reader, entry))
            return false;
        if (entry.assertion)
            ++assertions;
        report.entries.push_back(entry);
    }
    if (!reader.Text(report.error) || !reader.Number(number))
        return false;
    report.assertions = static_cast<int>(number);
    // The count sent must be the count of assertions recorded.
    return report.assertions == assertions;
}

// --- capturing a job's log and assertions --------------------------------------

wbGenerationJobReport* g_capturing = nullptr;

void CaptureAssertion(const wxString& file, int line, const wxString& function,
                      const wxString& condition, const wxString& message)
{
    if (!g_capturing)
        return;
    wbGenerationJobReport::Entry entry;
    entry.assertion = true;
    entry.file = file;
    entry.line = line;
    entry.function = function;
    entry.condition = condition;
    entry.text = message;
    g_capturing->entries.push_back(entry);
    ++g_capturing->assertions;
}

class CaptureLog : public wxLog
{
public:
    explicit CaptureLog(wbGenerationJobReport& report) : m_report(report) {}

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override
    {
        wbGenerationJobReport::Entry entry;
        entry.level = level;
        entry.timestampMS = info.timestampMS;
        entry.text = text;
        m_report.entries.push_back(entry);
    }

private:
    wbGenerationJobReport& m_report;
};

// While it lives, what is logged and asserted goes to a job's report
// instead of reaching the terminal.
class Capture
{
public:
    explicit Capture(wbGenerationJobReport& report) : m_log(report)
    {
        m_previousLog = wxLog::SetActiveTarget(&m_log);
        // A thread other than the main one logs to a target of its own.
        if (!wxThread::IsMain())
            m_previousThreadLog = wxLog::SetThreadActiveTarget(&m_log);
        m_previousHandler = wxSetAssertHandler(&CaptureAssertion);
        // A process that ignores assertions goes on ignoring them.
        if (!m_previousHandler)
            wxSetAssertHandler(nullptr);
        g_capturing = &report;
    }
    ~Capture()
    {
        g_capturing = nullptr;
        wxSetAssertHandler(m_previousHandler);
        if (!wxThread::IsMain())
            wxLog::SetThreadActiveTarget(m_previousThreadLog);
        wxLog::SetActiveTarget(m_previousLog);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

private:
    CaptureLog m_log;
    wxLog* m_previousLog = nullptr;
    wxLog* m_previousThreadLog = nullptr;
    wxAssertHandler_t m_previousHandler = nullptr;
};

wbGenerationJobReport RunCaptured(size_t job, const wbGenerationJobRunner& run)
{
    wbGenerationJobReport report;
    report.job = job;
    {
        Capture capture(report);
        run(job, report.error);
    }
    return report;
}

// What a run of the jobs one after the other would have shown.
void Replay(const wbGenerationJobReport& report)
{
    wxAssertHandler_t handler = wxSetAssertHandler(nullptr);
    wxSetAssertHandler(handler);
    for (const wbGenerationJobReport::Entry& entry : report.entries)
    {
        if (entry.assertion)
        {
            if (handler)
                handler(entry.file, entry.line, entry.function, entry.condition, entry.text);
            continue;
        }
        wxLogRecordInfo info(nullptr, 0, nullptr, nullptr);
        info.timestampMS = entry.timestampMS;
#if WXWIN_COMPATIBILITY_3_0
        info.timestamp = static_cast<time_t>(entry.timestampMS / 1000);
#endif
        wxLog::OnLog(entry.level, entry.text, info);
    }
}

void AddProblem(wxString& error, const wxString& problem)
{
    if (problem.empty())
        return;
    if (!error.empty())
        error += wxT("\n");
    error += problem;
}

// --- worker processes ----------------------------------------------------------

// Only a process of one thread can be forked soundly: a lock held by
// another thread would stay locked in the child for ever.
int CountThreads()
{
    DIR* tasks = opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.')
            ++count;
    closedir(tasks);
    return count;
}

bool HasOneThread()
{
    // A thread that was just joined (the reading of the project has two)
    // can still be listed for a moment while it ends.
    for (int attempt = 0; attempt < 20; ++attempt)
    {
        const int count = CountThreads();
        if (count == 1)
            return true;
        if (count < 1)
            return false;
        usleep(1000);
    }
    return false;
}

// For the tests of a worker that dies: a worker meeting the design of this
// title ends at once, as a crash would end it.
wxString WorkerFaultTitle()
{
    const char* title = getenv("FW_GENERATE_WORKER_FAULT");
    return title ? wxString::FromUTF8(title) : wxString();
}

[[noreturn]] void RunWorker(int fd, const std::vector<size_t>& jobs,
                            const std::vector<wbGenerationJob>& all, const wbGenerationJobRunner& run)
{
    const wxString fault = WorkerFaultTitle();
    // The files' times noted in this copy of the model would end with it.
    wbKeepGeneratedFileTimes(false);
    bool ok = WriteAllBytes(fd, wbEncodeReportHeading());
    auto generate = [&] {
        for (size_t job : jobs)
        {
            if (!ok)
                break;
            if (!fault.empty() && all[job].title == fault)
                raise(SIGKILL);
            try
            {
                ok = WriteAllBytes(fd, wbEncodeJobReport(RunCaptured(job, run)));
            }
            catch (...)
            {
                // The report stays without its end: the parent names the
                // designs.
                _exit(3);
            }
        }
    };
    // The designs are generated on a thread of the worker's own, which
    // takes its memory from an allocator arena and a stack of its own: the
    // main thread's would hand out memory on pages still shared with the
    // parent, each copied at its first write. This thread is the only one
    // running; the main thread waits for it.
    try
    {
        std::thread thread(generate);
        thread.join();
    }
    catch (const std::system_error&)
    {
        generate();
    }
    ok = ok && WriteAllBytes(fd, wbEncodeReportEnd(jobs.size()));
    close(fd);
    _exit(ok ? 0 : 2);
}

struct Worker
{
    pid_t pid = -1;
    int fd = -1;
    std::vector<size_t> jobs;
    std::string bytes;
    int status = 0;
};

// Reads every worker's pipe to its end, whichever writes first, so that no
// worker waits on a full pipe.
void ReadReports(std::vector<Worker>& workers)
{
    std::vector<pollfd> open;
    std::vector<Worker*> owners;
    for (Worker& worker : workers)
    {
        open.push_back(pollfd{worker.fd, POLLIN, 0});
        owners.push_back(&worker);
    }
    std::vector<char> buffer(1 << 16);
    while (!open.empty())
    {
        int ready = poll(open.data(), open.size(), -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            break;
        for (size_t i = open.size(); i-- > 0;)
        {
            if (!open[i].revents)
                continue;
            ssize_t got = read(open[i].fd, buffer.data(), buffer.size());
            if (got < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (got > 0)
            {
                owners[i]->bytes.append(buffer.data(), static_cast<size_t>(got));
                continue;
            }
            close(open[i].fd);
            owners[i]->fd = -1;
            open.erase(open.begin() + i);
            owners.erase(owners.begin() + i);
        }
    }
    // Only when poll itself failed are pipes still open.
    for (Worker& worker : workers)
        if (worker.fd >= 0)
        {
            close(worker.fd);
            worker.fd = -1;
        }
}

void WaitFor(Worker& worker)
{
    while (waitpid(worker.pid, &worker.status, 0) < 0)
        if (errno != EINTR)
        {
            worker.status = -1;
            return;
        }
}

wxString EndOfWorker(int status, bool wholeReport)
{
    if (status == -1)
        return _("it could not be waited for");
    if (WIFSIGNALED(status))
        return wxString::Format(_("it was ended by signal %d"), WTERMSIG(status));
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return wxString::Format(_("it ended with exit code %d"), WEXITSTATUS(status));
    if (!wholeReport)
        return _("its report was incomplete");
    return wxString();
}
}  // namespace

// --- grouping and sharing -------------------------------------------------------

std::vector<std::vector<size_t>> wbGroupGenerationJobs(const std::vector<wbGenerationJob>& jobs)
{
    // Jobs joined through a common file, each set known by its lowest job.
    std::vector<size_t> parent(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i)
        parent[i] = i;
    auto find = [&](size_t job) {
        while (parent[job] != job)
            job = parent[job] = parent[parent[job]];
        return job;
    };
    std::map<wxString, size_t> writer;
    for (size_t i = 0; i < jobs.size(); ++i)
        for (const wxString& output : jobs[i].outputs)
        {
            if (output.empty())
                continue;
            wxFileName name(output);
            name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
            auto found = writer.emplace(name.GetFullPath(), i);
            if (found.second)
                continue;
            size_t a = find(found.first->second), b = find(i);
            if (a != b)
                parent[std::max(a, b)] = std::min(a, b);
        }
    std::vector<std::vector<size_t>> groups;
    std::vector<size_t> groupOf(jobs.size(), SIZE_MAX);
    for (size_t i = 0; i < jobs.size(); ++i)
    {
        size_t root = find(i);
        if (groupOf[root] == SIZE_MAX)
        {
            groupOf[root] = groups.size();
            groups.emplace_back();
        }
        groups[groupOf[root]].push_back(i);
    }
    return groups;
}

std::vector<std::vector<size_t>> wbShareGenerationJobs(const std::vector<wbGenerationJob>& jobs,
                                                       const std::vector<std::vector<size_t>>& groups,
                                                       size_t workers)
{
    workers = std::max<size_t>(1, std::min(workers, groups.size()));
    std::vector<size_t> costs(groups.size(), 0);
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t job : groups[g])
            costs[g] += std::max<size_t>(1, jobs[job].cost);
    std::vector<size_t> order(groups.size());
    for (size_t g = 0; g < order.size(); ++g)
        order[g] = g;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return costs[a] > costs[b]; });

    std::vector<std::vector<size_t>> shares(workers);
    std::vector<size_t> load(workers, 0);
    for (size_t g : order)
    {
        size_t least = std::min_element(load.begin(), load.end()) - load.begin();
        load[least] += costs[g];
        shares[least].insert(shares[least].end(), groups[g].begin(), groups[g].end());
    }
    for (std::vector<size_t>& share : shares)
        std::sort(share.begin(), share.end());
    shares.erase(std::remove_if(shares.begin(), shares.end(),
                                [](const std::vector<size_t>& share) { return share.empty(); }),
                 shares.end());
    return shares;
}

size_t wbGenerationWorkerCount(size_t groups)
{
    // Each worker pays for forking and for copying the pages of the model
    // it writes to; beyond eight workers that would cost more than the
    // share of the work the next one takes.
    const long kDefaultMost = 8;
    long count = std::min(sysconf(_SC_NPROCESSORS_ONLN), kDefaultMost);
    if (const char* asked = getenv("FW_GENERATE_JOBS"))
    {
        char* end = nullptr;
        long value = strtol(asked, &end, 10);
        if (end != asked && *end == '\0' && value > 0)
            count = value;
    }
    if (count < 1)
        count = 1;
    return std::min(static_cast<size_t>(count), groups);
}

// --- the report -----------------------------------------------------------------

std::string wbEncodeReportHeading()
{
    return std::string(kHeading, sizeof(kHeading) - 1);
}

std::string wbEncodeJobReport(const wbGenerationJobReport& report)
{
    std::string out(1, kJobRecord);
    PutNumber(out, report.job);
    PutNumber(out, report.entries.size());
    for (const wbGenerationJobReport::Entry& entry : report.entries)
    {
        if (entry.assertion)
        {
            out += static_cast<char>(kAssertionEntry);
            PutText(out, entry.file);
            PutNumber(out, static_cast<uint64_t>(entry.line));
            PutText(out, entry.function);
            PutText(out, entry.condition);
            PutText(out, entry.text);
            continue;
        }
        out += static_cast<char>(kLogEntry);
        PutNumber(out, static_cast<uint64_t>(entry.level));
        PutNumber(out, static_cast<uint64_t>(entry.timestampMS));
        PutText(out, entry.text);
    }
    PutText(out, report.error);
    PutNumber(out, static_cast<uint64_t>(report.assertions));
    return out;
}

std::string wbEncodeFileAccessReport(const std::string& record)
{
    std::string out(1, kFileRecord);
    PutNumber(out, record.size());
    out += record;
    return out;
}

std::string wbEncodeReportEnd(size_t jobs)
{
    std::string out(1, kEndRecord);
    PutNumber(out, jobs);
    return out;
}

bool wbDecodeWorkerReport(const std::string& bytes, const std::vector<size_t>& expectedJobs,
                          std::vector<wbGenerationJobReport>& reports, std::string* fileAccess)
{
    ReportReader reader(bytes);
    if (!reader.Literal(kHeading, sizeof(kHeading) - 1))
        return false;
    size_t next = 0;
    bool sawFiles = false;
    for (;;)
    {
        unsigned char kind;
        if (!reader.Byte(kind))
            return false;
        if (kind == static_cast<unsigned char>(kFileRecord))
        {
            std::string record;
            if (sawFiles || next != expectedJobs.size() || !reader.Bytes(record))
                return false;
            sawFiles = true;
            if (fileAccess)
                *fileAccess = record;
            continue;
        }
        if (kind == static_cast<unsigned char>(kEndRecord))
        {
            uint64_t count;
            return reader.Number(count) && count == expectedJobs.size() &&
                   next == expectedJobs.size() && reader.AtEnd();
        }
        wbGenerationJobReport report;
        if (kind != static_cast<unsigned char>(kJobRecord) || !ReadJobRecord(reader, report) ||
            next >= expectedJobs.size() || report.job != expectedJobs[next])
            return false;
        reports.push_back(report);
        ++next;
    }
}

// --- the run --------------------------------------------------------------------

bool wbRunGenerationJobsInWorkers(const std::vector<wbGenerationJob>& jobs,
                                  const wbGenerationJobRunner& run, wxString& error,
                                  size_t minimumJobs)
{
    if (jobs.size() < minimumJobs || jobs.size() < 2 || !HasOneThread())
        return false;
    const std::vector<std::vector<size_t>> groups = wbGroupGenerationJobs(jobs);
    const size_t count = wbGenerationWorkerCount(groups.size());
    if (count < 2)
        return false;
    const std::vector<std::vector<size_t>> shares = wbShareGenerationJobs(jobs, groups, count);

    // What is buffered now would otherwise be written again by every child.
    wxLog::FlushActive();
    fflush(nullptr);

    std::vector<Worker> workers;
    std::vector<size_t> leftOver;  // the shares of workers that could not start
    for (const std::vector<size_t>& share : shares)
    {
        int fds[2] = {-1, -1};
        pid_t pid = -1;
        if (leftOver.empty() && pipe2(fds, O_CLOEXEC) == 0)
        {
            pid = fork();
            if (pid == 0)
            {
                close(fds[0]);
                for (const Worker& started : workers)
                    close(started.fd);
                RunWorker(fds[1], share, jobs, run);
            }
            close(fds[1]);
            if (pid < 0)
                close(fds[0]);
        }
        if (pid < 0)
        {
            if (workers.empty())
                return false;  // nothing started: the caller runs the jobs itself
            leftOver.insert(leftOver.end(), share.begin(), share.end());
            continue;
        }
        Worker worker;
        worker.pid = pid;
        worker.fd = fds[0];
        worker.jobs = share;
        workers.push_back(worker);
    }
    ReadReports(workers);
    for (Worker& worker : workers)
        WaitFor(worker);

    std::vector<wbGenerationJobReport> reports;
    std::vector<const wbGenerationJobReport*> byJob(jobs.size(), nullptr);
    std::vector<wxString> failures(jobs.size());
    reports.reserve(jobs.size());
    for (const Worker& worker : workers)
    {
        const size_t first = reports.size();
        const bool whole = wbDecodeWorkerReport(worker.bytes, worker.jobs, reports);
        const wxString end = EndOfWorker(worker.status, whole);
        if (end.empty())
            continue;
        // The designs whose work is not known to be done, or all of them
        // when the worker went wrong after reporting.
        std::vector<size_t> unreported(worker.jobs.begin() + (reports.size() - first), worker.jobs.end());
        if (unreported.empty())
            unreported = worker.jobs;
        wxString names;
        for (size_t job : unreported)
            names += (names.empty() ? wxString() : wxString(wxT(", "))) + wxT("\"") + jobs[job].title +
                     wxT("\"");
        failures[unreported.front()] = wxString::Format(
            _("The generation process for %s stopped unexpectedly (%s); their files may not have been "
              "written."),
            names, end);
    }
    for (const wbGenerationJobReport& report : reports)
        byJob[report.job] = &report;

    // Shares no worker could take are done here, captured alike, so that
    // every job's messages still come out in job order.
    std::vector<wbGenerationJobReport> ownReports;
    ownReports.reserve(leftOver.size());
    for (size_t job : leftOver)
    {
        ownReports.push_back(RunCaptured(job, run));
        byJob[job] = &ownReports.back();
    }

    for (size_t job = 0; job < jobs.size(); ++job)
    {
        if (byJob[job])
        {
            Replay(*byJob[job]);
            AddProblem(error, byJob[job]->error);
        }
        AddProblem(error, failures[job]);
    }
    return true;
}
