// The record of what a process reads, lists and writes: every way the
// toolkit and the C library name a file is seen, what the process changed
// itself is taken as it ends, and anything else that changed meanwhile
// voids the record.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/system/fileaccess.h"
#include "support/testsupport.h"

namespace
{
std::string Std(const wxString& text)
{
    return text.ToStdString();
}

// Records what the action does, from a clean record.
void Record(const std::function<void()>& action)
{
    wbClearFileAccessRecord();
    wbStartFileAccessRecording();
    action();
    wbStopFileAccessRecording();
}

std::map<std::string, wbFileAccessEntry> Finish(bool* vouches = nullptr)
{
    std::vector<wbFileAccessEntry> entries;
    const bool ok = wbFinishFileAccessRecord(entries);
    if (vouches)
        *vouches = ok;
    std::map<std::string, wbFileAccessEntry> byPath;
    for (const wbFileAccessEntry& entry : entries)
        byPath[entry.path] = entry;
    return byPath;
}

bool Vouches()
{
    bool ok = false;
    Finish(&ok);
    return ok;
}

// Waits until the file system's clock moved on, so that a change shows in
// the times (a file changed just before it is read is not vouched for).
void Later()
{
    usleep(30000);
}
}  // namespace

TEST(FileAccessRecord, EveryWayOfNamingAFileIsSeen)
{
    fwtest::TempDir dir;
    fwtest::WriteBytes(dir.File("read.txt"), "read");
    fwtest::WriteBytes(dir.File("looked.txt"), "looked");
    fwtest::WriteBytes(dir.File("old.txt"), "old");
    fwtest::WriteBytes(dir.File("gone.txt"), "gone");
    wxFileName::Mkdir(dir.File("listed"));
    wxFileName::Mkdir(dir.File("seen"));
    fwtest::WriteBytes(dir.File("listed/inside.txt"), "inside");
    Later();

    Record([&] {
        std::ifstream(Std(dir.File("read.txt"))).get();           // the C++ library
        EXPECT_TRUE(wxFileExists(dir.File("looked.txt")));         // the toolkit's look
        EXPECT_FALSE(wxFileExists(dir.File("missing.txt")));
        EXPECT_TRUE(wxDirExists(dir.File("seen")));
        wxArrayString names;
        wxDir::GetAllFiles(dir.File("listed"), &names);            // a listing
        wxFile written(dir.File("new.txt"), wxFile::write);        // open to write
        written.Write("new");
        written.Close();
        EXPECT_EQ(0, std::rename(Std(dir.File("old.txt")).c_str(), Std(dir.File("renamed.txt")).c_str()));
        EXPECT_EQ(0, unlink(Std(dir.File("gone.txt")).c_str()));
        EXPECT_EQ(0, mkdir(Std(dir.File("made")).c_str(), 0700));
    });

    bool vouches = false;
    const std::map<std::string, wbFileAccessEntry> entries = Finish(&vouches);
    EXPECT_TRUE(vouches);
    struct Row
    {
        const char* name;
        bool listed;
        const char* kind;  // the state's first word
    };
    const Row rows[] = {
        {"read.txt", false, "f"},  {"looked.txt", false, "f"}, {"missing.txt", false, "-"},
        {"seen", false, "d"},      {"listed", true, "f"},      {"new.txt", false, "f"},
        {"old.txt", false, "-"},   {"renamed.txt", false, "f"}, {"gone.txt", false, "-"},
        {"made", false, "d"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string path = Std(dir.File(row.name));
        ASSERT_TRUE(entries.count(path));
        const wbFileAccessEntry& entry = entries.at(path);
        EXPECT_EQ(row.listed, entry.listed);
        EXPECT_EQ(row.kind, entry.state.substr(0, entry.state.find(' ')));
        EXPECT_EQ(wbFileStateNow(path, row.listed), entry.state);
    }
    // The folder whose entries changed counts by its kind only.
    ASSERT_TRUE(entries.count(Std(dir.Path())));
    EXPECT_EQ("d", entries.at(Std(dir.Path())).state);
}

TEST(FileAccessRecord, WhatChangedBehindTheProcessVoidsTheRecord)
{
    fwtest::TempDir dir;
    fwtest::WriteBytes(dir.File("input.txt"), "one");
    fwtest::WriteBytes(dir.File("output.txt"), "one");
    wxFileName::Mkdir(dir.File("listed"));
    wxFileName::Mkdir(dir.File("seen"));
    auto readAll = [&] {
        wxFFile(dir.File("input.txt"), "r").Close();
        wxArrayString names;
        wxDir::GetAllFiles(dir.File("listed"), &names);
        EXPECT_TRUE(wxDirExists(dir.File("seen")));
        fwtest::WriteBytes(dir.File("output.txt"), "two");
    };
    Later();

    Record(readAll);
    EXPECT_TRUE(Vouches());

    // Another process changes a file read, or a folder listed: the run's
    // results may not follow from what it read.
    Record(readAll);
    Later();
    fwtest::WriteBytes(dir.File("input.txt"), "changed");
    EXPECT_FALSE(Vouches());

    Later();
    Record(readAll);
    Later();
    fwtest::WriteBytes(dir.File("listed/new.txt"), "new");
    EXPECT_FALSE(Vouches());

    // A folder only looked at may change, before the run as during it:
    // only its kind counts.
    Later();
    fwtest::WriteBytes(dir.File("seen/before.txt"), "new");
    Record(readAll);
    fwtest::WriteBytes(dir.File("seen/new.txt"), "new");
    EXPECT_TRUE(Vouches());

    // A file changed just before it was read could change again unseen,
    // within one step of the file system's clock.
    fwtest::WriteBytes(dir.File("input.txt"), "fresh");
    Record(readAll);
    EXPECT_FALSE(Vouches());

    // A file the process wrote is taken as it ends.
    Later();
    Record(readAll);
    fwtest::WriteBytes(dir.File("output.txt"), "three");
    const std::map<std::string, wbFileAccessEntry> entries = Finish();
    EXPECT_EQ(wbFileStateNow(Std(dir.File("output.txt")), false), entries.at(Std(dir.File("output.txt"))).state);
}

TEST(FileAccessRecord, AWorkersRecordJoinsItsParents)
{
    fwtest::TempDir dir;
    fwtest::WriteBytes(dir.File("parent.txt"), "p");
    fwtest::WriteBytes(dir.File("worker.txt"), "w");
    fwtest::WriteBytes(dir.File("both.txt"), "b");
    Later();

    // The worker's record, made apart and sent as bytes.
    Record([&] {
        wxFFile(dir.File("worker.txt"), "r").Close();
        wxFFile(dir.File("both.txt"), "r").Close();
    });
    const std::string worker = wbEncodeFileAccessRecord();

    Record([&] {
        wxFFile(dir.File("parent.txt"), "r").Close();
        wxFFile(dir.File("both.txt"), "r").Close();
    });
    EXPECT_TRUE(wbMergeFileAccessRecord(worker));
    bool vouches = false;
    const std::map<std::string, wbFileAccessEntry> entries = Finish(&vouches);
    EXPECT_TRUE(vouches);
    for (const char* name : {"parent.txt", "worker.txt", "both.txt"})
        EXPECT_TRUE(entries.count(Std(dir.File(name)))) << name;

    // The two met one file in different states: someone changed it.
    Record([&] { wxFFile(dir.File("both.txt"), "r").Close(); });
    Later();
    fwtest::WriteBytes(dir.File("both.txt"), "changed");
    const std::string changed = wbEncodeFileAccessRecord();
    Later();
    Record([&] { wxFFile(dir.File("both.txt"), "r").Close(); });
    EXPECT_TRUE(wbMergeFileAccessRecord(changed));
    EXPECT_FALSE(Vouches());

    // Bytes that are not a record void the parent's.
    for (const std::string& broken : {std::string(), std::string("complete\n33\tnot numbers\t/x\n"),
                                      std::string("complete\nno tabs\n"), std::string("other\n")})
    {
        Record([&] { wxFFile(dir.File("parent.txt"), "r").Close(); });
        EXPECT_FALSE(wbMergeFileAccessRecord(broken)) << broken;
        EXPECT_FALSE(Vouches()) << broken;
    }
}

TEST(FileAccessRecord, AFileThatCannotBeNamedVoidsTheRecord)
{
    int pipeEnds[2];
    ASSERT_EQ(0, pipe(pipeEnds));
    Record([&] {
        // A path relative to something that is not a folder.
        const int fd = openat(pipeEnds[0], "name", O_RDONLY);
        EXPECT_EQ(-1, fd);
    });
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_FALSE(Vouches());

    // A record that is not kept sees nothing.
    fwtest::TempDir dir;
    wbClearFileAccessRecord();
    fwtest::WriteBytes(dir.File("quiet.txt"), "q");
    EXPECT_TRUE(Finish().empty());
}

TEST(FileAccessRecord, StartingAnotherProgramVoidsTheRecord)
{
    const std::function<void()> starts[] = {
        [] { EXPECT_EQ(0, system("true")); },
        [] {
            FILE* pipe = popen("true", "r");
            ASSERT_TRUE(pipe);
            pclose(pipe);
        },
        [] {
            const pid_t child = fork();
            if (child == 0)
                _exit(0);
            int status = 0;
            waitpid(child, &status, 0);
        },
    };
    for (const auto& start : starts)
    {
        Record(start);
        EXPECT_FALSE(Vouches());
    }
    // A copy of this program that hands its record back does not.
    Record([] {
        const pid_t child = wbForkRecordingWorker();
        if (child == 0)
            _exit(0);
        int status = 0;
        waitpid(child, &status, 0);
    });
    EXPECT_TRUE(Vouches());
}
