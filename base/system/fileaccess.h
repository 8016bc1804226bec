// A record of the files a process reads, lists and writes, so that a later
// run can tell whether any of them changed since.
//
// Starting another program (which reads files of its own) makes the
// record unusable, except for a forked copy of this program that records
// its own accesses and hands them back (wbForkRecordingWorker).
// While recording is on, every way the process (the toolkit and the C
// library's callers included) opens, inspects, lists, creates, renames or
// removes a file by name is noted with the file's state when first met:
// the program's own calls are caught where they enter the C library. An
// access whose file cannot be named (a path relative to a directory handle
// that cannot be read back) makes the record unusable.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// Starts (or goes on) recording; the recorded accesses are kept.
void wbStartFileAccessRecording();
// Stops recording, keeping what was recorded.
void wbStopFileAccessRecording();
bool wbIsRecordingFileAccess();
// Forgets everything recorded (a forked worker starts its own record).
void wbClearFileAccessRecord();

// Notes the files the process has mapped: the program and its libraries.
void wbRecordMappedFiles();

// The record in a form another process reads back with
// wbMergeFileAccessRecord (a worker's record joins its parent's). False
// when the bytes are not such a record; the record is then unusable.
std::string wbEncodeFileAccessRecord();
bool wbMergeFileAccessRecord(const std::string& bytes);
// Makes the record unusable: something was read that it cannot name.
void wbMarkFileAccessRecordIncomplete();

// One file as a later run checks it: its path, whether its directory
// listing counts, and its state at the end of the recording.
struct wbFileAccessEntry
{
    std::string path;
    bool listed = false;
    std::string state;
};

// The recorded files with their states now. False when the record cannot
// vouch for the run: a file the process did not write changed while it
// ran, or an access could not be named.
bool wbFinishFileAccessRecord(std::vector<wbFileAccessEntry>& entries);

// The state of a file as wbFinishFileAccessRecord gives it: whether it is
// there, its kind, and for a file (or a listed directory) its identity,
// size and times. A directory that was only looked at counts by its kind.
std::string wbFileStateNow(const std::string& path, bool listed);

// Forks a copy of this program that records its own accesses and hands
// them back through wbEncodeFileAccessRecord; any other fork while
// recording makes the record unusable.
pid_t wbForkRecordingWorker();
