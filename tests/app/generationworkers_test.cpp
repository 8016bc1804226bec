// A batch run spreads independent designs over worker processes: what it
// writes and what it says must be exactly what a run of one design after the
// other writes and says, and a worker that goes wrong must fail the run.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/thread.h>

#include <wx/utils.h>

#include <algorithm>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <utime.h>

#include "app/generationworkers.h"
#include "app/programrun.h"
#include "support/scopedenv.h"

namespace
{
// --- the report a worker sends ----------------------------------------------------

wbGenerationJobReport::Entry LogEntry(wxLogLevel level, const wxString& text)
{
    wbGenerationJobReport::Entry entry;
    entry.level = level;
    entry.timestampMS = 1765780000123LL;
    entry.text = text;
    return entry;
}

wbGenerationJobReport::Entry AssertionEntry()
{
    wbGenerationJobReport::Entry entry;
    entry.assertion = true;
    entry.file = wxT("gen.cpp");
    entry.line = 42;
    entry.function = wxT("Write");
    entry.condition = wxT("ok");
    entry.text = wxT("lost");
    return entry;
}

std::vector<wbGenerationJobReport> TwoJobReports()
{
    wbGenerationJobReport first;
    first.job = 2;
    first.entries.push_back(LogEntry(wxLOG_Error, wxT("Could not save gr\u00fc\u00df.cpp")));
    first.entries.push_back(AssertionEntry());
    first.entries.push_back(LogEntry(wxLOG_Message, wxString()));
    first.assertions = 1;
    first.error = wxT("Element \"a b\": not a name\nsecond problem");
    wbGenerationJobReport second;
    second.job = 5;
    return {first, second};
}

std::string Encode(const std::vector<wbGenerationJobReport>& reports)
{
    std::string bytes = wbEncodeReportHeading();
    for (const wbGenerationJobReport& report : reports)
        bytes += wbEncodeJobReport(report);
    return bytes + wbEncodeReportEnd(reports.size());
}

void ExpectSame(const wbGenerationJobReport& expected, const wbGenerationJobReport& actual)
{
    EXPECT_EQ(expected.job, actual.job);
    EXPECT_EQ(expected.error, actual.error);
    EXPECT_EQ(expected.assertions, actual.assertions);
    ASSERT_EQ(expected.entries.size(), actual.entries.size());
    for (size_t i = 0; i < expected.entries.size(); ++i)
    {
        const auto& e = expected.entries[i];
        const auto& a = actual.entries[i];
        EXPECT_EQ(e.assertion, a.assertion);
        EXPECT_EQ(e.level, a.level);
        EXPECT_EQ(e.timestampMS, a.timestampMS);
        EXPECT_EQ(e.text, a.text);
        EXPECT_EQ(e.file, a.file);
        EXPECT_EQ(e.line, a.line);
        EXPECT_EQ(e.function, a.function);
        EXPECT_EQ(e.condition, a.condition);
    }
}
}  // namespace

TEST(GenerationWorkers, WholeReportDecodesAndAnyBrokenOneFails)
{
    const std::vector<wbGenerationJobReport> sent = TwoJobReports();
    const std::vector<size_t> expected = {2, 5};
    const std::string bytes = Encode(sent);

    std::vector<wbGenerationJobReport> read;
    ASSERT_TRUE(wbDecodeWorkerReport(bytes, expected, read));
    ASSERT_EQ(2u, read.size());
    ExpectSame(sent[0], read[0]);
    ExpectSame(sent[1], read[1]);

    // A worker that died part way: every cut of the report is broken, and
    // only the jobs whose records were whole are given back.
    const size_t firstRecordEnd = wbEncodeReportHeading().size() + wbEncodeJobReport(sent[0]).size();
    for (size_t length = 0; length < bytes.size(); ++length)
    {
        SCOPED_TRACE(length);
        read.clear();
        EXPECT_FALSE(wbDecodeWorkerReport(bytes.substr(0, length), expected, read));
        EXPECT_EQ(length < firstRecordEnd ? 0u : (length < bytes.size() - 9 ? 1u : 2u), read.size());
    }

    // Reports that are whole in length but not what was asked of the worker.
    wbGenerationJobReport miscounted = sent[0];
    miscounted.assertions = 0;
    const std::string broken[] = {
        bytes + "x",                                                // trailing bytes
        Encode({sent[1], sent[0]}),                                 // jobs out of order
        Encode({sent[0]}),                                          // a job missing
        Encode({miscounted, sent[1]}),                              // assertions miscounted
        "FWGEN0\n" + bytes.substr(wbEncodeReportHeading().size()),  // another heading
    };
    for (const std::string& report : broken)
    {
        read.clear();
        EXPECT_FALSE(wbDecodeWorkerReport(report, expected, read));
    }

    // The record of the files a worker met follows its last job, once.
    const std::string files = "complete\n1\t\t/a b\n";
    const std::string jobs = bytes.substr(0, bytes.size() - wbEncodeReportEnd(2).size());
    std::string got;
    read.clear();
    EXPECT_TRUE(wbDecodeWorkerReport(jobs + wbEncodeFileAccessReport(files) + wbEncodeReportEnd(2), expected,
                                     read, &got));
    EXPECT_EQ(files, got);
    EXPECT_EQ(2u, read.size());
    const std::string misplaced[] = {
        jobs + wbEncodeFileAccessReport(files) + wbEncodeFileAccessReport(files) + wbEncodeReportEnd(2),
        wbEncodeReportHeading() + wbEncodeJobReport(sent[0]) + wbEncodeFileAccessReport(files) +
            wbEncodeJobReport(sent[1]) + wbEncodeReportEnd(2),
        jobs + wbEncodeFileAccessReport(files).substr(0, 12) + wbEncodeReportEnd(2),
    };
    for (const std::string& report : misplaced)
    {
        read.clear();
        EXPECT_FALSE(wbDecodeWorkerReport(report, expected, read, &got));
    }
}

TEST(GenerationWorkers, DesignsWritingOneFileStayTogether)
{
    std::vector<wbGenerationJob> jobs(7);
    jobs[0].outputs = {wxT("/p/a.cpp"), wxT("/p/a.h")};
    jobs[1].outputs = {wxT("/p/b.cpp"), wxT("/p/b.h"), wxT("/p/b.xrc")};
    jobs[2].outputs = {wxT("/p/c.cpp"), wxT("/p/c.h")};
    jobs[3].outputs = {wxT("/p/sub/../b.cpp"), wxT("/p/d.h")};  // b's implementation
    jobs[4].outputs = {wxT("/p/e.cpp"), wxT("/p/c.h")};          // c's header
    jobs[5].outputs = {wxT("/p/f.cpp"), wxT("/p/b.xrc")};        // b's resource file
    jobs[6].outputs = {wxString(), wxString()};                  // writes nothing
    jobs[1].cost = 10;

    const std::vector<std::vector<size_t>> groups = wbGroupGenerationJobs(jobs);
    const std::vector<std::vector<size_t>> expected = {{0}, {1, 3, 5}, {2, 4}, {6}};
    EXPECT_EQ(expected, groups);

    for (size_t workers : {1u, 2u, 3u, 9u})
    {
        SCOPED_TRACE(workers);
        const std::vector<std::vector<size_t>> shares = wbShareGenerationJobs(jobs, groups, workers);
        EXPECT_EQ(std::min<size_t>(workers, groups.size()), shares.size());
        std::map<size_t, size_t> workerOf;
        for (size_t w = 0; w < shares.size(); ++w)
        {
            EXPECT_TRUE(std::is_sorted(shares[w].begin(), shares[w].end()));
            for (size_t job : shares[w])
                EXPECT_TRUE(workerOf.emplace(job, w).second) << job;
        }
        EXPECT_EQ(jobs.size(), workerOf.size());
        for (const std::vector<size_t>& group : groups)
            for (size_t job : group)
                EXPECT_EQ(workerOf[group.front()], workerOf[job]);
        // The costly group has a worker of its own when there are enough.
        if (workers >= 2)
            EXPECT_EQ((std::vector<size_t>{1, 3, 5}), shares[0]);
    }
}

TEST(GenerationWorkers, WorkerCountFollowsTheEnvironment)
{
    struct Row
    {
        const char* value;
        size_t groups;
        size_t expected;  // 0: the online processors, at most eight and the groups
    };
    const Row rows[] = {
        {"3", 10, 3}, {"1", 10, 1}, {"64", 10, 10}, {"0", 10, 0}, {"two", 10, 0}, {"-4", 10, 0},
        {"5", 0, 0},
    };
    const size_t processors = std::min<size_t>(wxThread::GetCPUCount() > 0 ? wxThread::GetCPUCount() : 1, 8);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.value);
        fwtest::ScopedEnv jobs(wxT("FW_GENERATE_JOBS"), row.value);
        const size_t expected = row.expected ? row.expected : std::min(processors, row.groups);
        EXPECT_EQ(expected, wbGenerationWorkerCount(row.groups));
    }
}

// --- batch runs of the designer -----------------------------------------------------

namespace
{
std::string Quote(const wxString& text)
{
    return fwtest::ShellQuote(text.ToStdString());
}

const int kDesigns = 14;

// A text value of a document.
std::string Text(const std::string& name, const std::string& value)
{
    return "<string name=\"" + name + "\">\"" + value + "\"</string>";
}

// An element document, depth levels of two blanks in: the element's kind,
// its values (whole elements), the document's title and what it holds.
std::string ElementDocument(int depth, const std::string& kind, const std::vector<std::string>& values,
                            const std::string& title, const std::string& inside = std::string(),
                            const std::string& type = "dialog-control-document")
{
    const std::string pad(size_t(depth) * 2, ' ');
    std::string text = pad + "<document>\n" + pad + "  " + Text("proxy-type", kind) + "\n";
    for (const std::string& value : values)
        text += pad + "  " + value + "\n";
    text += pad + "  " + Text("title", title) + "\n" + pad + "  " + Text("type", type) + "\n";
    return text + inside + pad + "</document>\n";
}

// A vertical box sizer holding one label.
std::string SizerWithLabel(int depth, const std::vector<std::string>& label, const std::string& title,
                           const std::string& after = std::string())
{
    return ElementDocument(depth, "wbBoxSizerProxy", {}, "wxBoxSizer V",
                           ElementDocument(depth + 1, "wbStaticTextProxy", label, title) + after);
}

// A panel with a class and files of its own, holding a sizer and a label.
std::string InnerPanel()
{
    return ElementDocument(5, "wbPanelProxy",
                           {Text("proxy-Class", "InnerPanel"), Text("proxy-Id name", "ID_INNER"),
                            "<bool name=\"proxy-Separate files\">1</bool>",
                            "<bool name=\"proxy-External implementation\">0</bool>",
                            Text("proxy-Implementation filename", "inner.cpp"),
                            Text("proxy-Header filename", "inner.h")},
                           "wxPanel: ID_INNER",
                           SizerWithLabel(6, {Text("proxy-Label", "Inside")}, "wxStaticText: wxID_STATIC"));
}

// A project of many small dialogs written by hand from the file format's
// rules. "Design 3" and "Design 4" write one implementation file; "Design 6"
// has a class name the code cannot hold and a panel with files of its own,
// which is written without it; "Design 9" writes where a folder stands, so
// that its file cannot be saved. Without faults, every design is sound and
// writes files of its own. No element is named in the file: the generation
// names them.
std::string ManyDesignsProject(bool faults = true)
{
    std::string designs;
    for (int i = 0; i < kDesigns; ++i)
    {
        const std::string n = std::to_string(i);
        std::string cls = "Design" + n + "Dialog";
        std::string file = "design" + n + ".cpp";
        if (faults && (i == 3 || i == 4))
            file = "shared.cpp";
        if (faults && i == 6)
            cls = "Design Six";
        if (faults && i == 9)
            file = "blocked.cpp";
        const std::string sizer =
            SizerWithLabel(4, {Text("proxy-Id name", "ID_LABEL" + n), Text("proxy-Label", "Label " + n)},
                           "wxStaticText: ID_LABEL" + n, faults && i == 6 ? InnerPanel() : std::string());
        designs += ElementDocument(3, "wbDialogProxy",
                                   {Text("proxy-Class", cls), Text("proxy-Id name", "ID_DESIGN" + n),
                                    Text("proxy-Implementation filename", file),
                                    Text("proxy-Title", "Design " + n)},
                                   "Design " + n, sizer, "dialog-document");
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">\n"
           "  <header>\n    <long name=\"indent_size\">4</long>\n  </header>\n"
           "  <documents>\n    <document>\n"
           "      <string name=\"title\">\"Projects\"</string>\n"
           "      <string name=\"type\">\"root-document\"</string>\n" +
           designs + "    </document>\n  </documents>\n</brackwell-project>\n";
}

std::string WithoutTimes(const std::string& text)
{
    static const std::regex date("[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}");
    static const std::regex clock("[0-9]{2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(std::regex_replace(text, date, "<time>"), clock, "<time>");
}

// A run's output without its times and its folder.
std::string Comparable(const fwtest::ProgramRun& run, const fwtest::TempDir& home)
{
    std::string text = WithoutTimes(run.output);
    const std::string folder = home.Path().ToStdString();
    for (size_t at = text.find(folder); at != std::string::npos; at = text.find(folder, at))
        text.replace(at, folder.size(), "<folder>");
    return text;
}

// The project's folder made ready for a run.
void LayOut(const fwtest::TempDir& home)
{
    fwtest::WriteBytes(home.File("many.fwp"), ManyDesignsProject());
    wxFileName::Mkdir(home.File("blocked.cpp"));
}

fwtest::ProgramRun Generate(const fwtest::TempDir& home, const std::string& jobs,
                            const std::string& environment = std::string())
{
    return fwtest::RunDesigner(home, "--generate " + Quote(home.File("many.fwp")),
                               "FW_GENERATE_JOBS=" + jobs + " " + environment);
}

// The files a run wrote, by name, without their times of generation.
std::map<std::string, std::string> WrittenFiles(const wxString& folder)
{
    return fwtest::ReadCodeFiles(folder, WithoutTimes);
}
}  // namespace

TEST(GenerationWorkers, WorkersWriteAndSayWhatOneProcessDoes)
{
    fwtest::TempDir one, four;
    LayOut(one);
    LayOut(four);
    const fwtest::ProgramRun sequential = Generate(one, "1");
    const fwtest::ProgramRun parallel = Generate(four, "4");

    // The named design's problem fails the run after the others were written.
    EXPECT_EQ(1, sequential.exitCode) << sequential.output;
    EXPECT_NE(std::string::npos, sequential.output.find("Design Six")) << sequential.output;
    EXPECT_NE(std::string::npos, sequential.output.find("blocked.cpp")) << sequential.output;
    EXPECT_EQ(sequential.exitCode, parallel.exitCode);
    EXPECT_EQ(Comparable(sequential, one), Comparable(parallel, four));

    const std::map<std::string, std::string> written = WrittenFiles(one.Path());
    EXPECT_EQ(written, WrittenFiles(four.Path()));
    ASSERT_TRUE(written.count("shared.cpp"));
    // Both classes were merged into the file they share.
    EXPECT_NE(std::string::npos, written.at("shared.cpp").find("Design3Dialog"));
    EXPECT_NE(std::string::npos, written.at("shared.cpp").find("Design4Dialog"));
    EXPECT_TRUE(written.count("design13.h"));
    EXPECT_FALSE(written.count("design6.cpp"));
    // The panel's names start afresh: its design's own class was not written.
    ASSERT_TRUE(written.count("inner.cpp"));
    EXPECT_NE(std::string::npos, written.at("inner.cpp").find("itemBoxSizer1 ")) << written.at("inner.cpp");

    // A second run has nothing to change: it rewrites no design's own files,
    // and workers rewrite what one process rewrites (the header that two
    // designs share is written by each of them in turn).
    std::set<std::string> rewritten[2];
    const fwtest::TempDir* homes[2] = {&one, &four};
    for (int i = 0; i < 2; ++i)
    {
        const fwtest::TempDir& home = *homes[i];
        wxArrayString names;
        wxDir::GetAllFiles(home.Path(), &names, wxEmptyString, wxDIR_FILES);
        utimbuf past{946684800, 946684800};  // 1 January 2000
        for (const wxString& name : names)
            ASSERT_EQ(0, utime(name.fn_str(), &past)) << name;
        const fwtest::ProgramRun again = Generate(home, i == 0 ? "1" : "4");
        EXPECT_EQ(Comparable(sequential, one), Comparable(again, home));
        for (const wxString& name : names)
        {
            struct stat status;
            ASSERT_EQ(0, stat(name.fn_str(), &status)) << name;
            if (status.st_mtime != 946684800)
                rewritten[i].insert(wxFileName(name).GetFullName().ToStdString());
        }
    }
    EXPECT_EQ(rewritten[0], rewritten[1]);
    for (const std::string& name : rewritten[1])
        EXPECT_EQ(0u, name.rfind("shared.", 0)) << name;
}

TEST(GenerationWorkers, AWorkerThatDiesFailsTheRunNamingItsDesigns)
{
    fwtest::TempDir home;
    LayOut(home);
    // The test hook ends the worker that meets "Design 5" as a crash would.
    const fwtest::ProgramRun crashed = Generate(home, "4", "FW_GENERATE_WORKER_FAULT='Design 5'");
    EXPECT_EQ(1, crashed.exitCode) << crashed.output;
    EXPECT_NE(std::string::npos, crashed.output.find("\"Design 5\"")) << crashed.output;
    EXPECT_NE(std::string::npos, crashed.output.find("stopped unexpectedly")) << crashed.output;
    EXPECT_NE(std::string::npos, crashed.output.find("signal 9")) << crashed.output;

    // One process has no workers: the hook is never met and the run is as
    // it always was.
    fwtest::TempDir plain;
    LayOut(plain);
    const fwtest::ProgramRun sequential = Generate(plain, "1", "FW_GENERATE_WORKER_FAULT='Design 5'");
    EXPECT_EQ(std::string::npos, sequential.output.find("stopped unexpectedly")) << sequential.output;
    EXPECT_TRUE(wxFileExists(plain.File("design5.cpp")));
}
