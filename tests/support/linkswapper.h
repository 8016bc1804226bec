// A hostile neighbour in a shared folder: while it lives, a second thread
// replaces every file that appears in the folder (but the names spared) by
// a symbolic link to the victim file, as another user who may write in a
// group's project folder could. A writer that follows its own temporary
// file's name after making it then writes to, or changes the permissions
// of, the victim.
#pragma once

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <set>
#include <string>
#include <thread>

namespace fwtest
{

class LinkSwapper
{
public:
    LinkSwapper(const wxString& folder, const wxString& victim, const std::set<std::string>& spared);
    ~LinkSwapper();
    LinkSwapper(const LinkSwapper&) = delete;
    LinkSwapper& operator=(const LinkSwapper&) = delete;

    // False when the folder cannot be watched.
    bool IsWatching() const { return m_watch >= 0; }
    // How many files it has swapped for links so far.
    int Swapped() const { return m_swapped; }

private:
    void Run();

    std::string m_folder;
    std::string m_victim;
    std::set<std::string> m_spared;
    int m_notify = -1;
    int m_watch = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_swapped{0};
    std::thread m_thread;
};

// A hostile neighbour of another kind: while it lives, a second thread
// exchanges two names in a folder over and over (a folder and a symbolic
// link to a folder elsewhere), each exchange one step of the kernel's, so
// that a reader that checks a path by its name and opens it by name again
// may find the link where it checked the folder.
class NameExchanger
{
public:
    NameExchanger(const wxString& first, const wxString& second);
    ~NameExchanger();
    NameExchanger(const NameExchanger&) = delete;
    NameExchanger& operator=(const NameExchanger&) = delete;

    // How many exchanges it has made so far.
    long Exchanged() const { return m_exchanged; }

private:
    std::string m_first;
    std::string m_second;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_exchanged{0};
    std::thread m_thread;
};

// What writing a target under a LinkSwapper came to.
struct SwapOutcome
{
    bool victimKept = true;        // the private file's bytes and permissions
    int swapped = 0;               // the files swapped for links over all rounds
};

// Writes the target (made afresh each round as a plain file holding the
// initial bytes, permissions 0644) a few times while a LinkSwapper in its
// folder swaps every other new file for a link to a private file (0600)
// kept elsewhere, and links to it lie in wait under the names
// "<target>.tmp" and "<target>.part".
SwapOutcome WriteUnderLinkSwaps(const wxString& target, const std::string& initial,
                                const std::function<void()>& write);

}  // namespace fwtest
