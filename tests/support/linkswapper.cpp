/*
 * Changes names in a folder from a second thread while other code writes there, to test that
 * writer. NameExchanger swaps two names over and over; LinkSwapper waits for new files and puts
 * links to a victim file in their place. WriteUnderLinkSwaps runs the caller's write beside a
 * LinkSwapper, round by round, and reports whether the victim kept its bytes and mode. Both
 * destructors set m_stop and join before the members the thread uses go.
 */
#include "support/linkswapper.h"

#include <wx/filename.h>

#include <chrono>

#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/testsupport.h"

namespace fwtest
{

NameExchanger::NameExchanger(const wxString& first, const wxString& second)
    : m_first(first.fn_str()), m_second(second.fn_str())
{
    // The exchange is atomic, so neither name is ever missing; it needs both to exist, and a
    // failed try is simply repeated.
    m_thread = std::thread([this] {
        while (!m_stop)
            if (renameat2(AT_FDCWD, m_first.c_str(), AT_FDCWD, m_second.c_str(), RENAME_EXCHANGE) == 0)
                ++m_exchanged;
    });
}

NameExchanger::~NameExchanger()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

LinkSwapper::LinkSwapper(const wxString& folder, const wxString& victim, const std::set<std::string>& spared)
    : m_folder(folder.fn_str()), m_victim(victim.fn_str()), m_spared(spared)
{
    m_notify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    // The watch is set before the thread starts, so files made in between wait in the queue.
    if (m_notify >= 0)
        m_watch = inotify_add_watch(m_notify, m_folder.c_str(), IN_CREATE | IN_MOVED_TO);
    if (m_watch >= 0)
        m_thread = std::thread([this] { Run(); });
}

LinkSwapper::~LinkSwapper()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_notify >= 0)
        close(m_notify);
}

void LinkSwapper::Run()
{
    alignas(inotify_event) char buffer[64 * 1024];
    while (!m_stop)
    {
        pollfd waiting = {m_notify, POLLIN, 0};
        // The 10 ms limit lets the loop notice m_stop when nothing happens in the folder.
        if (poll(&waiting, 1, 10) <= 0)
            continue;
        const ssize_t got = read(m_notify, buffer, sizeof(buffer));
        for (ssize_t at = 0; got > 0 && at < got;)
        {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            // Records vary in length: len counts the name with its padding.
            at += sizeof(inotify_event) + event->len;
            if (event->len == 0 || (event->mask & IN_ISDIR))
                continue;
            const std::string name = event->name;
            if (m_spared.count(name))
                continue;
            const std::string path = m_folder + "/" + name;
            struct stat info;
            // lstat does not follow links, so the links made below, which raise events of their
            // own, are passed over.
            if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            // If the writer makes the name again between the two calls, symlink fails and no swap
            // is counted.
            if (unlink(path.c_str()) == 0 && symlink(m_victim.c_str(), path.c_str()) == 0)
                ++m_swapped;
        }
    }
}

SwapOutcome WriteUnderLinkSwaps(const wxString& target, const std::string& initial,
                                const std::function<void()>& write)
{
    const std::string secret = "the user's private key";
    TempDir home;
    const wxString victim = home.File("private.key");
    WriteBytes(victim, secret);
    chmod(victim.fn_str(), 0600);
    const wxFileName name(target);
    const std::string file = std::string(name.GetFullName().fn_str());
    SwapOutcome outcome;
    // The race is the writer's to lose once. A quick writer may finish
    // before the neighbour wakes: rounds go on until it has swapped a few
    // files (or a generous while has passed).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // At least five rounds run while the victim is intact and time remains; with one swap after
    // five, they go on until there are three.
    for (int round = 0; outcome.victimKept && (round < 5 || outcome.swapped < 3) &&
                        std::chrono::steady_clock::now() < until;
         ++round)
    {
        // A writer may have renamed a swapped link onto the target; writing the initial bytes
        // through it would change the victim.
        unlink(target.fn_str());
        WriteBytes(target, initial);
        chmod(target.fn_str(), 0644);
        // The names a writer could be guessed to use are links already.
        for (const char* suffix : {".tmp", ".part"})
        {
            const wxString guessed = target + suffix;
            unlink(guessed.fn_str());
            symlink(victim.fn_str(), guessed.fn_str());
        }
        {
            // The target and its ".bak" are spared. The block ends the neighbour's thread before
            // the victim is examined.
            LinkSwapper neighbour(name.GetPath(), victim, {file, file + ".bak"});
            write();
            outcome.swapped += neighbour.Swapped();
        }
        struct stat info;
        outcome.victimKept = ReadBytes(victim) == secret && stat(victim.fn_str(), &info) == 0 &&
                             (info.st_mode & 07777) == 0600;
    }
    return outcome;
}

}  // namespace fwtest
