/*
 * Turns a command into a text key, the key into a file name in the user's cache, and compares the
 * file states stored there with the present ones. An empty string means failure all the way from
 * key to path, and then nothing is checked, recorded or written. The check works out its own key
 * and only reads. wbStartGenerationStamp leaves key and path in a shared static for
 * wbEndGenerationStamp, so the start must come first, in the same process.
 */
#include "app/generationstamp.h"

#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files/fileops.h"
#include "base/system/fileaccess.h"

extern char** environ;

namespace
{
// Compared byte for byte, so changing it invalidates every stamp already written; do that whenever
// the line format changes.
const char kStampHeading[] = "FW-STAMP 1\n";

// Variables that differ from one invocation or login to the next without
// telling anything about the run: the shell's bookkeeping, make's job
// server, and the session's own names.
bool IsVolatileVariable(const std::string& entry)
{
    static const char* const kNames[] = {"_",           "OLDPWD",          "SHLVL",          "MAKEFLAGS",
                                         "MFLAGS",      "MAKELEVEL",       "MAKE_TERMOUT",   "MAKE_TERMERR",
                                         "SSH_CLIENT",  "SSH_CONNECTION",  "SSH_TTY",        "WINDOWID",
                                         "TMUX_PANE",   "TERM_SESSION_ID", "XDG_SESSION_ID", "GPG_TTY",
                                         "INVOCATION_ID", "JOURNAL_STREAM"};
    // Whole names are compared: "SHLVL=2" is dropped, "SHLVL2=x" stays in the key.
    const std::string name = entry.substr(0, entry.find('='));
    return std::find_if(std::begin(kNames), std::end(kNames),
                        [&](const char* known) { return name == known; }) != std::end(kNames);
}

// The command as the stamp names it: working folder, arguments and
// environment, a line each; empty when one of them cannot be told apart in
// that form.
std::string CommandKey(int argc, char** argv)
{
    char folder[4096];
    if (!getcwd(folder, sizeof(folder)))
        return std::string();
    std::vector<std::string> lines;
    lines.push_back(std::string("cwd\t") + folder);
    // Starts at 1, so the way the program's own path was spelled does not change the key.
    for (int i = 1; i < argc; ++i)
        lines.push_back(std::string("arg\t") + argv[i]);
    std::vector<std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry)
        if (!IsVolatileVariable(*entry))
            variables.push_back(std::string("env\t") + *entry);
    // Sorted because the order of the environment carries no meaning; arguments keep theirs.
    std::sort(variables.begin(), variables.end());
    lines.insert(lines.end(), variables.begin(), variables.end());
    std::string key;
    for (const std::string& line : lines)
    {
        // A line break inside a value would make two commands look alike: the one argument
        // "a\narg\tb" would read as the two arguments "a" and "b".
        if (line.find('\n') != std::string::npos)
            return std::string();
        key += line + "\n";
    }
    return key;
}

// Relative values are passed over, as they would move the cache with the working folder.
std::string CacheFolder()
{
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache && cache[0] == '/')
        return std::string(cache) + "/formwrighter/stamps";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.cache/formwrighter/stamps";
    return std::string();
}

std::string StampPath(const std::string& key)
{
    const std::string folder = CacheFolder();
    if (key.empty() || folder.empty())
        return std::string();
    // The hash only picks the file name. Two keys with the same hash share a file, but the full
    // key stored in it tells them apart.
    uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : key)
    {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    char name[32];
    std::snprintf(name, sizeof(name), "/%016llx.stamp", static_cast<unsigned long long>(hash));
    return folder + name;
}

// Stamps of commands not run for a month are dropped: the variables of a
// session name a command anew in each.
void DropOldStamps(const std::string& folder)
{
    DIR* entries = opendir(folder.c_str());
    if (!entries)
        return;
    const time_t oldest = time(nullptr) - 30 * 24 * 60 * 60;
    while (dirent* entry = readdir(entries))
    {
        const std::string name = entry->d_name;
        // The length test comes first, since size() - 6 would wrap around for a shorter name.
        // Temporary files end in ".tmp" and are left alone.
        if (name.size() < 6 || name.compare(name.size() - 6, 6, ".stamp") != 0)
            continue;
        const std::string path = folder + "/" + name;
        struct stat status;
        if (stat(path.c_str(), &status) == 0 && status.st_mtime < oldest)
            std::remove(path.c_str());
    }
    closedir(entries);
}

// A stamp's first lines: the format, then the command it belongs to.
std::string Heading(const std::string& key)
{
    // No key line is empty, so the blank line marks the key's end and a key that merely begins
    // another cannot match it.
    return std::string(kStampHeading) + key + "\n";
}

struct StampRun
{
    std::string key;
    std::string path;
};

StampRun& TheRun()
{
    static StampRun run;
    return run;
}
}  // namespace

bool wbGenerationStampHolds(int argc, char** argv)
{
    const std::string key = CommandKey(argc, argv);
    const std::string path = StampPath(key);
    if (path.empty())
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string heading = Heading(key);
    // A file shorter than the heading also compares unequal, so the substr below stays in range.
    if (bytes.compare(0, heading.size(), heading) != 0)
        return false;
    std::istringstream entries(bytes.substr(heading.size()));
    std::string line;
    size_t count = 0;
    while (std::getline(entries, line))
    {
        const size_t tab = line.find('\t');
        // "L s1\t/a" has its tab at 4, giving state "s1" and file "/a". The first tab splits the
        // line, so a path may contain tabs but a state may not.
        if (line.size() < 3 || (line[0] != 'L' && line[0] != 'N') || line[1] != ' ' || tab == std::string::npos)
            return false;
        const std::string state = line.substr(2, tab - 2);
        const std::string file = line.substr(tab + 1);
        if (wbFileStateNow(file, line[0] == 'L') != state)
            return false;
        ++count;
    }
    // A heading without entries proves nothing, so it does not hold.
    return count > 0 && entries.eof();
}

void wbStartGenerationStamp(int argc, char** argv)
{
    StampRun& run = TheRun();
    run.key = CommandKey(argc, argv);
    run.path = StampPath(run.key);
    if (run.path.empty())
        return;
    wbClearFileAccessRecord();
    wbStartFileAccessRecording();
}

void wbEndGenerationStamp(bool vouch)
{
    StampRun& run = TheRun();
    if (run.path.empty() || !wbIsRecordingFileAccess())
        return;
    wbRecordMappedFiles();
    wbStopFileAccessRecording();
    std::vector<wbFileAccessEntry> entries;
    // The old stamp goes too, or it could still vouch for a command whose latest run did not
    // succeed.
    if (!vouch || !wbFinishFileAccessRecord(entries) || entries.empty())
    {
        std::remove(run.path.c_str());
        return;
    }
    std::string bytes = Heading(run.key);
    for (const wbFileAccessEntry& entry : entries)
        bytes += std::string(entry.listed ? "L " : "N ") + entry.state + "\t" + entry.path + "\n";
    const std::string folder = run.path.substr(0, run.path.rfind('/'));
    {
        // A cache that cannot be made only costs the next run its shortcut.
        wxLogNull quiet;
        if (!MakeDirectories(wxString::FromUTF8(folder)))
            return;
    }
    DropOldStamps(folder);
    // Written aside and renamed, so that another run reads a whole stamp
    // or none.
    const std::string temporary = run.path + "." + std::to_string(getpid()) + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file)
        return;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed in every case and late write errors are seen.
    // After a failure the earlier stamp stays as it was.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), run.path.c_str()) != 0)
        std::remove(temporary.c_str());
}
