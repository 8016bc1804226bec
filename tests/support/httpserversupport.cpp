/*
 * Runs a Python script as a child process and deals with it through a pipe and two files in a
 * temporary folder. The constructor blocks until the script's first output line gives the port; if
 * that fails, the port stays 0 and IsRunning is false. RequestedPaths reads the log file, and
 * OpenGate creates the gate file.
 */
#include "httpserversupport.h"

#include <wx/tokenzr.h>

#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fwtest
{

LocalHttpServer::LocalHttpServer(const wxString& folder, int timeLimitSeconds)
{
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string script = (SourceDir() + "/tests/support/httpserver.py").ToStdString();
    const std::string root = folder.ToStdString();
    const std::string log = m_work.File("requests.log").ToStdString();
    const std::string gate = m_work.File("gate").ToStdString();
    const std::string seconds = std::to_string(timeLimitSeconds);
    const char* argv[] = {"python3", script.c_str(), root.c_str(), log.c_str(), gate.c_str(),
                          seconds.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "python3", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy closed, fscanf meets the end of the pipe if the script ends without printing
    // a port, instead of waiting for ever.
    close(fds[1]);
    if (spawned != 0)
    {
        close(fds[0]);
        return;
    }
    m_pid = pid;
    // The first line is the port, written once the server listens.
    FILE* out = fdopen(fds[0], "r");
    int port = 0;
    if (out && fscanf(out, "%d", &port) == 1)
        m_port = port;
    if (out)
        fclose(out);
}

LocalHttpServer::~LocalHttpServer()
{
    if (m_pid > 0)
    {
        // The process is reaped before m_work is destroyed, since members go after this body, so
        // the server has ended before its working folder's object does.
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

wxString LocalHttpServer::Url() const
{
    return wxString::Format("http://127.0.0.1:%d", m_port);
}

std::vector<std::string> LocalHttpServer::RequestedPaths() const
{
    std::vector<std::string> paths;
    wxStringTokenizer lines(wxString::FromUTF8(ReadBytes(m_work.File("requests.log"))), "\n");
    while (lines.HasMoreTokens())
        paths.push_back(lines.GetNextToken().ToStdString());
    return paths;
}

void LocalHttpServer::OpenGate()
{
    WriteBytes(m_work.File("gate"), "open");
}

}  // namespace fwtest
