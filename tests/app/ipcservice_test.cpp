// The service for other processes: the real designer started in the
// background with a private runtime folder, talked to by this test as a
// client, and a second designer started with a project that hands it on.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <poll.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/utils.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ipclistener.h"
#include "app/ipcservice.h"
#include "app/commands/openfiles.h"
#include "app/dialogmodule.h"
#include "app/programrun.h"
#include "codegen/projectgeneration.h"
#include "model/designdata.h"
#include "designmodulefixture.h"
#include "support/cpptokens.h"
#include "support/designerrun.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"
#include "support/timelimit.h"
#include "support/uisupport.h"

using namespace fwtest;

namespace
{
// Waits (a bounded number of rounds) for the condition.
template <typename Condition>
bool Await(Condition condition)
{
    for (int round = 0; round < 600; ++round)
    {
        if (condition())
            return true;
        wxMilliSleep(50);
    }
    return false;
}

// The designer running in the background as long as the object lives.
class BackgroundDesigner
{
public:
    BackgroundDesigner(const TempDir& home, const wxString& runtime, const std::string& arguments)
    {
        MarkSetupWizardRun(home);
        const std::string homePath = home.Path().ToStdString();
        const std::string command =
            "cd " + ShellQuote(homePath) + " && (env -u FORMWRIGHTERDIR HOME=" + ShellQuote(homePath) +
            " XDG_CONFIG_HOME=" + ShellQuote(homePath + "/config") + " XDG_CACHE_HOME=" +
            ShellQuote(homePath + "/cache") + " XDG_RUNTIME_DIR=" + ShellQuote(runtime.ToStdString()) +
            " timeout 120 " + ShellQuote(DesignerPath()) + " " + arguments +
            " >designer.log 2>&1 </dev/null & echo $!)";
        m_pid = RunCommand(command).output;
        while (!m_pid.empty() && (m_pid.back() == '\n' || m_pid.back() == ' '))
            m_pid.pop_back();
    }
    ~BackgroundDesigner()
    {
        Signal("CONT");
        if (!m_pid.empty())
            RunCommand("kill " + m_pid + " 2>/dev/null; while kill -0 " + m_pid + " 2>/dev/null; do sleep 0.05; done");
    }
    // Sends the signal to the designer (the child of the time limit whose
    // process this object knows).
    void Signal(const std::string& signal)
    {
        if (!m_pid.empty())
            RunCommand("for child in $(pgrep -P " + m_pid + "); do kill -" + signal + " $child; done");
    }

private:
    std::string m_pid;
};

class IpcService : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_runtime = m_home.File("run");
        ASSERT_TRUE(wxFileName::Mkdir(m_runtime, 0700));
        m_socket = m_runtime + "/formwrighter/ipc";
    }
    // This test's project with a dialog, saved into the folder with an XRC
    // file name, so that "export-xrc" shows which project is open.
    wxString SaveProjectInto(const wxString& folder)
    {
        if (m_windows->GetChildren().empty())
            AddDialogDesign(wxT("Hello"));
        m_data->m_xrcFilename = wxT("res/app.xrc");
        wxFileName::Mkdir(m_home.File(folder), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const wxString path = m_home.File(folder + "/p.fwp");
        return m_project->SaveFile(path, true, true) ? path : wxString();
    }
    // A conversation on the topic, made as any client makes it.
    std::unique_ptr<wxConnectionBase> Connect(const wxString& topic)
    {
        wxClient client;
        return std::unique_ptr<wxConnectionBase>(client.MakeConnection("localhost", m_socket, topic));
    }
    bool AwaitService()
    {
        return Await([&] { return wxFileName::Exists(m_socket) && Connect("Formwrighter") != nullptr; });
    }
    std::string Log() { return ReadBytes(m_home.File("designer.log")); }
    wxString DialogClass()
    {
        auto* design = wxDynamicCast(m_windows->GetChildren().front(), wbDialogDocument);
        return design && design->GetElement() ? design->GetElement()->GetProperties().GetPropertyString("Class")
                                              : wxString();
    }
    wxString TextIdName() { return m_text ? m_text->GetProperties().GetPropertyString("Id name") : wxString(); }

    TempDir m_home;
    wxString m_runtime;
    wxString m_socket;
};

TEST_F(IpcService, TopicsOpeningExportAndAHandedOnProjectReachTheRunningCopy)
{
    const wxString first = SaveProjectInto("one");
    const wxString second = SaveProjectInto("two");
    const wxString third = SaveProjectInto("three");
    ASSERT_FALSE(third.empty());
    BackgroundDesigner designer(m_home, m_runtime, ShellQuote(first.ToStdString()));
    ASSERT_TRUE(AwaitService()) << Log();

    struct stat info;
    ASSERT_EQ(0, stat(wxFileName(m_socket).GetPath().fn_str(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777u) << "the service's folder is the user's alone";

    EXPECT_NE(nullptr, Connect("FORMWRIGHTER")) << "the topic is compared without case";
    EXPECT_EQ(nullptr, Connect("formwrighterx"));

    {
        std::unique_ptr<wxConnectionBase> conversation = Connect("formwrighter");
        ASSERT_NE(nullptr, conversation);
        EXPECT_TRUE(conversation->Execute("export-xrc"));
        EXPECT_TRUE(conversation->Execute("OPEN   " + second + "  "));
        EXPECT_TRUE(conversation->Execute("export-xrc"));
        conversation->Disconnect();
    }
    EXPECT_TRUE(Await([&] { return wxFileExists(m_home.File("two/res/app.xrc")); })) << Log();
    EXPECT_TRUE(wxFileExists(m_home.File("one/res/app.xrc")));
    EXPECT_NE(std::string::npos, ReadBytes(m_home.File("two/res/app.xrc")).find("wxDialog"));

    // A second start with a project hands it on and ends at once.
    const ProgramRun handOn =
        RunDesigner(m_home, ShellQuote(third.ToStdString()), "XDG_RUNTIME_DIR=" + ShellQuote(m_runtime.ToStdString()));
    EXPECT_EQ(0, handOn.exitCode) << handOn.output;
    {
        std::unique_ptr<wxConnectionBase> conversation = Connect("Formwrighter");
        ASSERT_NE(nullptr, conversation) << "the running copy still serves";
        EXPECT_TRUE(conversation->Execute("export-xrc"));
        conversation->Disconnect();
    }
    EXPECT_TRUE(Await([&] { return wxFileExists(m_home.File("three/res/app.xrc")); }))
        << "the handed-on project was opened by the running copy\n" << Log();

    // The element's design comes into the main window, whose title then
    // names it. Its code pages name the elements this fixture left unnamed,
    // which marks the project changed ("p*").
    const wxString className = m_windows->GetChildren().front()->GetTitle();
    const std::string title = "^p\\*? - Formwrighter - \\[" + std::string(className.utf8_str()) + "\\]$";
    // The display is shared with other tests, whose windows closing during
    // a search make it fail now and then: a title counts once found.
    bool found = false;
    auto titled = [&] {
        found = found || RunCommand("xdotool search --name " + ShellQuote(title)).exitCode == 0;
        return found;
    };
    // A designer busy with the exports before may take its time; the
    // request is made again when the title has not come after a while.
    for (int attempt = 0; attempt < 4 && !titled(); ++attempt)
    {
        std::unique_ptr<wxConnectionBase> conversation = Connect("Formwrighter");
        ASSERT_NE(nullptr, conversation);
        EXPECT_TRUE(conversation->Execute("show-element " + DialogClass() + "/" + TextIdName()));
        conversation->Disconnect();
        for (int round = 0; round < 150 && !titled(); ++round)
            wxMilliSleep(50);
    }
    EXPECT_TRUE(found) << title << "\n" << Log();
}

TEST_F(IpcService, NoConversationWhileTheWelcomeDialogWaitsForTheUser)
{
    // A first start without a project shows the welcome dialog, modally:
    // the service only answers once its loop runs, and then refuses.
    BackgroundDesigner designer(m_home, m_runtime, "");
    ASSERT_TRUE(Await([&] { return wxFileName::Exists(m_socket); }));
    EXPECT_EQ(nullptr, Connect("Formwrighter"));
}

TEST_F(IpcService, NoServiceInAFolderOpenToOthers)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_runtime + "/formwrighter", 0777));
    ASSERT_EQ(0, chmod(wxString(m_runtime + "/formwrighter").fn_str(), 0777));
    ScopedEnv runtime("XDG_RUNTIME_DIR", m_runtime);
    EXPECT_TRUE(wbGetIpcSocketPath().empty());
    ASSERT_EQ(0, chmod(wxString(m_runtime + "/formwrighter").fn_str(), 0700));
    EXPECT_EQ(m_socket, wbGetIpcSocketPath());
}

// Something other than a plain file at the lock's name (a pipe, a link, a
// folder) holds no start: the look whether a designer runs there never
// waits on it, no start takes it for the lock or takes it away, and the
// designer starts without the service and says why.
TEST_F(IpcService, NoPlainFileAtTheLocksNameHoldsNoStartAndStays)
{
    ASSERT_TRUE(wxFileName::Mkdir(m_runtime + "/formwrighter", 0700));
    const wxString lock = wbIpcListener::LockPath(m_socket);
    const wxString elsewhere = m_home.File("elsewhere");
    ASSERT_TRUE(WriteBytes(elsewhere, "the user's own"));
    struct Row
    {
        const char* what;
        std::function<bool()> make;
    };
    const Row rows[] = {
        {"a link", [&] { return symlink(elsewhere.fn_str(), lock.fn_str()) == 0; }},
        {"a folder", [&] { return wxFileName::Mkdir(lock, 0700); }},
        {"a pipe", [&] { return mkfifo(lock.fn_str(), 0600) == 0; }},   // last: it stays for the start below
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(row.make());
        struct stat before;
        ASSERT_EQ(0, lstat(lock.fn_str(), &before));
        // Were the look to wait on the pipe, a writer's open lets it go.
        std::atomic<bool> done{false};
        bool held = true;
        std::thread look([&] {
            held = wbIpcListener::IsHeld(m_socket);
            done = true;
        });
        const auto started = std::chrono::steady_clock::now();
        while (!done && std::chrono::steady_clock::now() - started < std::chrono::duration<double>(TimeLimit(3)))
            wxMilliSleep(10);
        const bool answered = done;
        if (!answered)
        {
            const int writer = open(lock.fn_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                close(writer);
        }
        look.join();
        EXPECT_TRUE(answered) << "the look at the lock waited";
        EXPECT_FALSE(held);
        {
            wbServer server;
            EXPECT_FALSE(server.Create(m_socket));
            EXPECT_NE(wxNOT_FOUND, server.GetProblem().Find(lock)) << server.GetProblem();
        }
        struct stat after;
        ASSERT_EQ(0, lstat(lock.fn_str(), &after));
        EXPECT_EQ(before.st_ino, after.st_ino);
        EXPECT_EQ(before.st_mode, after.st_mode);
        EXPECT_EQ("the user's own", ReadBytes(elsewhere));
        if (S_ISDIR(after.st_mode))
            wxFileName::Rmdir(lock);
        else if (!S_ISFIFO(after.st_mode))
            unlink(lock.fn_str());
    }

    // A real start shows its welcome dialog within seconds and says why it
    // runs without the service.
    MarkSetupWizardRun(m_home);
    const std::string output = RunScriptOnOwnDisplay(
        m_home,
        "\"$DESIGNER\" >start.log 2>&1 & pid=$!\n"
        "[ -n \"$(timeout 20 xdotool search --sync --onlyvisible --name '^Welcome to Formwrighter$' 2>/dev/null | head -1)\" ]"
        " && echo 'welcome shown'\n"
        "kill $pid; wait $pid\n"
        "cat start.log\n",
        "XDG_RUNTIME_DIR=" + ShellQuote(m_runtime.ToStdString()));
    EXPECT_NE(std::string::npos, output.find("welcome shown")) << output;
    EXPECT_NE(std::string::npos, output.find("is not a plain file")) << output;
    struct stat last;
    ASSERT_EQ(0, lstat(lock.fn_str(), &last));
    EXPECT_TRUE(S_ISFIFO(last.st_mode));
}

// The commands themselves, in this process, on the design module's project.
using IpcCommands = DesignModuleTest;

TEST_F(IpcCommands, ShowElementGoesToTheElementOfTheClassAndIdName)
{
    wbDialogDocument* design = AddDialogDesign();
    ASSERT_NE(design->GetElement(), nullptr);
    const wxString className = design->GetElement()->GetProperties().GetPropertyString("Class");
    const wxString idName = m_text->GetProperties().GetPropertyString("Id name");
    ASSERT_FALSE(idName.empty());
    Select(m_windows);

    EXPECT_TRUE(wbRunIpcCommand("show-element " + className + "/ignored/" + idName));
    EXPECT_EQ(m_text->GetDocument(), m_manager->GetSelectedObject());
    EXPECT_TRUE(wbRunIpcCommand("SHOW-ELEMENT " + className));
    EXPECT_EQ(design, m_manager->GetSelectedObject());
    Select(m_windows);
    EXPECT_TRUE(wbRunIpcCommand("show-element NoSuchClass/" + idName)) << "nothing found still answers true";
    EXPECT_EQ(m_windows, m_manager->GetSelectedObject());
}

TEST_F(IpcCommands, OpenTakesOnlyAbsolutePathsAndKnowsTheOpenProjectByItsXRCFile)
{
    const size_t projects = m_manager->GetOpenProjects().GetProjects().size();
    wxFileName xrc(m_project->GetFilename());
    xrc.SetExt("xrc");
    EXPECT_TRUE(wbRunIpcCommand("open " + xrc.GetFullPath())) << "the project of that name is open";
    EXPECT_FALSE(wbRunIpcCommand("open p/p.fwp"));
    EXPECT_TRUE(wbRunIpcCommand("   ")) << "blanks only: no command";
    EXPECT_TRUE(wbRunIpcCommand("frobnicate now"));
    EXPECT_EQ(projects, m_manager->GetOpenProjects().GetProjects().size());
}

// An XRC file a second start hands to the running copy is opened as one
// the user opens (wbOpenProjectFile, which the running copy's open request
// calls): what it says is a file's, not code of the user's. Made a C++
// project and generated, the code of a platform, a text written as code
// or as a symbol and a quote in a tooltip holds none of them as code, and
// compiles.
TEST_F(IpcService, AnXRCFileHandedOnIsAStrangersFileToo)
{
    const wxString first = SaveProjectInto("one");
    ASSERT_FALSE(first.empty());
    BackgroundDesigner designer(m_home, m_runtime, ShellQuote(first.ToStdString()));
    ASSERT_TRUE(AwaitService()) << Log();
    wxFileName::Mkdir(m_home.File("hand"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxString xrc = m_home.File("hand/handed.xrc");
    const wxString witness = m_home.File("hand/P");
    const std::string touch = "system(&quot;touch " + std::string(witness.utf8_str()) + "&quot;)";
    ASSERT_TRUE(WriteBytes(
        xrc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
             "<object class=\"wxDialog\" name=\"ID_HANDED\" subclass=\"HandedDialog\"><title>H</title>\n"
             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
             "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_B\" platform=\"unix|Y9)&#10;#endif&#10;"
             "int X = " + touch + ";&#10;#if !defined(Y9\"><label>FWNAME=x</label>"
             "<tooltip>a\"); " + touch + "; (void)(\"</tooltip></object></object>\n"
             "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_T\">"
             "<label>=_(\"a\") + wxString::Format(\"%d\", " + touch + ")</label></object></object>\n"
             "</object></object>\n</resource>\n"));
    const ProgramRun handOn =
        RunDesigner(m_home, ShellQuote(xrc.ToStdString()), "XDG_RUNTIME_DIR=" + ShellQuote(m_runtime.ToStdString()));
    EXPECT_EQ(0, handOn.exitCode) << handOn.output;
    // The running copy opened it as a project of its own.
    EXPECT_TRUE(Await([&] {
        return RunCommand("xdotool search --onlyvisible --name '^handed - Formwrighter'").exitCode == 0;
    })) << Log();

    // What its open request did, here.
    ScriptedAnswerer answers({}, wxNO);
    wxString error;
    pmProject* opened = nullptr;
    ASSERT_TRUE(wbOpenProjectFile(m_manager, xrc, false, error, &opened)) << error;
    ASSERT_NE(opened, nullptr);
    wbDialogModuleClientData* data = FindDialogModuleClientData(opened);
    ASSERT_NE(data, nullptr);
    data->m_workingMode = wbWORKING_MODE_CPP;
    for (pmDocument* child : data->m_windowsFolder->GetChildren())
        if (auto* design = wxDynamicCast(child, wbDialogDocument))
        {
            design->GetElement()->SetPropertyString(wxT("Header filename"), wxT("handed.h"));
            design->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("handed.cpp"));
        }
    wbProjectGenerationRun run;
    run.m_code = true;
    ASSERT_TRUE(wbGenerateProjectFiles(opened, wbFindProjectDesignData(opened), run, error)) << error;
    std::vector<SourceFile> files;
    for (const char* name : {"handed.h", "handed.cpp"})
        files.push_back({name, "#include <wx/wx.h>\n" + ReadBytes(m_home.File(wxString("hand/") + name))});
    ASSERT_NE(files[1].contents.find("HandedDialog::CreateControls"), std::string::npos) << files[1].contents;
    for (const SourceFile& file : files)
        for (const char* name : {"system", "touch", "FWNAME", "Y9", "Format"})
            EXPECT_FALSE(CppCodeHasIdentifier(file.contents, name)) << name << " in " << file.name << ":\n"
                                                                      << file.contents;
    const RunResult compiled = CompileWithWarnings(files, "c++17");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_FALSE(wxFileExists(witness));
}

// A client that speaks the service's message format byte by byte, as a
// hostile program may.
class RawClient
{
public:
    explicit RawClient(const wxString& socket)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const std::string path(socket.fn_str());
        path.copy(address.sun_path, sizeof(address.sun_path) - 1);
        if (m_fd >= 0 && connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
        {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~RawClient()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool IsConnected() const { return m_fd >= 0; }
    // Sends all the bytes unless the service closes the conversation first.
    bool Send(const std::string& bytes)
    {
        for (size_t at = 0; at < bytes.size();)
        {
            const ssize_t sent = send(m_fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            at += size_t(sent);
        }
        return true;
    }
    // The next byte the service answers; -1 when it closed the
    // conversation, -2 when nothing came in time.
    int Answer(int milliseconds)
    {
        pollfd waiting = {m_fd, POLLIN, 0};
        if (poll(&waiting, 1, milliseconds) <= 0)
            return -2;
        unsigned char byte;
        return recv(m_fd, &byte, 1, 0) == 1 ? byte : -1;
    }

private:
    int m_fd = -1;
};

std::string Length(uint32_t length)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += char((length >> (8 * i)) & 0xff);
    return bytes;
}

std::string ConnectMessage(const std::string& topic)
{
    return "\x0a" + Length(uint32_t(topic.size())) + topic;
}

std::string ExecuteMessage(unsigned char format, const std::string& data)
{
    return std::string("\x01") + char(format) + Length(uint32_t(data.size())) + data;
}

// The most memory this process has held so far, in kilobytes.
long PeakMemoryKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, 7, "VmHWM:\t") == 0)
            return std::stol(line.substr(7));
    return 0;
}

// Hostile messages sent over the real socket to a service running in this
// process: each is refused or cut off at once (or after the stall bound),
// without the memory its sizes claim, without the toolkit's assertion for
// an unknown format, and the service answers a good conversation after.
TEST_F(IpcService, HostileMessagesAreCutOffAndTheServiceStillAnswers)
{
    ScopedEnv runtime("XDG_RUNTIME_DIR", m_runtime);
    ASSERT_EQ(m_socket, wbGetIpcSocketPath());
    wbServer server;
    ASSERT_TRUE(server.Create(m_socket));

    struct Hostile
    {
        const char* what;
        std::string bytes;
        bool cutOff;   // the service ends the conversation
    };
    const std::string topic = ConnectMessage("Formwrighter");
    const Hostile cases[] = {
        {"an execute in a format that is not text", topic + ExecuteMessage(wxIPC_PRIVATE, std::string("show\0", 5)), false},
        {"an execute in UTF-16 of an odd length", topic + ExecuteMessage(wxIPC_UTF16TEXT, std::string("s\0h\0o", 5)), false},
        {"an execute claiming 1 GB", topic + "\x01\x01" + Length(1u << 30) + "open", true},
        {"a topic claiming 4 GB", "\x0a" + Length(0xffffffffu) + "Formwrighter", true},
        {"a 4 MB path", topic + ExecuteMessage(wxIPC_TEXT, "open /" + std::string(4 << 20, 'a')), true},
        {"a message stopped halfway", topic + "\x01\x01" + Length(16) + "open", true},
        {"a topic stopped halfway", "\x0a" + Length(12) + "Formw", true},
        {"bytes that are no message", std::string("GET / HTTP/1.0\r\n\r\n"), true},
        {"a message before the topic", ExecuteMessage(wxIPC_TEXT, std::string("show\0", 5)), true},
    };
    const long memoryBefore = PeakMemoryKilobytes();
    for (const Hostile& hostile : cases)
    {
        std::atomic<bool> done{false};
        int answer = -2;
        bool answered = false;
        const auto started = std::chrono::steady_clock::now();
        std::thread client([&] {
            RawClient raw(m_socket);
            raw.Send(hostile.bytes);
            if (hostile.bytes.compare(0, topic.size(), topic) == 0)
                answered = raw.Answer(2000) == 0x0a;
            else
                answered = true;
            // A cut-off conversation ends within the stall bound and a
            // margin for a loaded machine; one that stays outlives that
            // bound.
            answer = raw.Answer(hostile.cutOff ? int(TimeLimit(5) * 1000) : wbIPC_STALL_MILLISECONDS * 3 / 2);
            done = true;
        });
        RunEventsUntil([&] { return done.load(); }, int(TimeLimit(20) * 1000));
        client.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (hostile.cutOff)
        {
            EXPECT_EQ(-1, answer) << hostile.what << ": the conversation was not ended";
            EXPECT_LT(seconds, TimeLimit(5)) << hostile.what;
        }
        else
        {
            EXPECT_TRUE(answered) << hostile.what;
            EXPECT_EQ(-2, answer) << hostile.what << ": a refused command has no answer, the conversation stays";
        }

        // A good conversation is answered after it.
        std::atomic<bool> good{false};
        int request = 0;
        std::thread next([&] {
            RawClient raw(m_socket);
            if (raw.Send(topic) && raw.Answer(int(TimeLimit(5) * 1000)) == 0x0a)
                request = raw.Send(std::string("\x02") + Length(4) + "item" + "\x01") ? raw.Answer(5000) : -3;
            good = true;
        });
        RunEventsUntil([&] { return good.load(); }, int(TimeLimit(20) * 1000));
        next.join();
        EXPECT_EQ(0x09, request) << "after " << hostile.what << ": a request is answered (with no data)";
    }
    EXPECT_LT(PeakMemoryKilobytes() - memoryBefore, 64 * 1024) << "kilobytes set aside for the claims";
}

// A running designer that answers nothing (stopped here; one busy in a
// long import is the same to a second start) holds its socket: a second
// start with a project says within seconds that it does not answer and
// opens the project itself, and one without a project comes up as if it
// were the first, never waiting for the silent copy.
TEST_F(IpcService, ASecondStartDoesNotWaitForARunningCopyThatDoesNotAnswer)
{
    const wxString first = SaveProjectInto("one");
    const wxString third = SaveProjectInto("three");
    ASSERT_FALSE(third.empty());
    BackgroundDesigner designer(m_home, m_runtime, ShellQuote(first.ToStdString()));
    ASSERT_TRUE(AwaitService()) << Log();
    designer.Signal("STOP");

    const std::string output = RunScriptOnOwnDisplay(
        m_home,
        "find() { timeout \"$2\" xdotool search --sync --onlyvisible --name \"$1\" 2>/dev/null | head -1; }\n"
        "start=$(date +%s)\n"
        "\"$DESIGNER\" >second.log 2>&1 & pid=$!\n"
        "[ -n \"$(find '^Welcome to Formwrighter$' 10)\" ] && echo \"welcome after $(( $(date +%s) - start )) s\"\n"
        "kill $pid; wait $pid\n"
        "start=$(date +%s)\n"
        "\"$DESIGNER\" " + ShellQuote(third.ToStdString()) + " >third.log 2>&1 & pid=$!\n"
        "m=$(find '^Formwrighter$' 10)\n"
        "[ -n \"$m\" ] && echo \"message after $(( $(date +%s) - start )) s\"\n"
        // The message takes the keyboard first (there is no window manager
        // to give it), and Return goes again while it is still shown.
        "for i in 1 2 3 4 5; do\n"
        "  xdotool mousemove --window \"$m\" 20 20 windowfocus --sync \"$m\" key Return 2>/dev/null\n"
        "  for j in 1 2 3 4 5 6 7 8 9 10; do\n"
        "    xwininfo -id \"$m\" 2>/dev/null | grep -q IsViewable || break 2; sleep 0.1\n"
        "  done\n"
        "done\n"
        "[ -n \"$(find ' - Formwrighter$' 60)\" ] && echo 'project opened here'\n"
        "kill $pid; wait $pid\n",
        "XDG_RUNTIME_DIR=" + ShellQuote(m_runtime.ToStdString()));
    for (const char* step : {"message after ", "project opened here", "welcome after "})
        EXPECT_NE(std::string::npos, output.find(step)) << step << "\n" << output;
    // Seconds, where the wait used to have no end; the bound is three.
    for (const char* step : {"message after ", "welcome after "})
    {
        const size_t at = output.find(step);
        if (at != std::string::npos)
        {
            EXPECT_LT(std::atoi(output.c_str() + at + strlen(step)), int(TimeLimit(10))) << output;
        }
    }
    EXPECT_EQ(std::string::npos, output.find("ssertion")) << output;
}

// Connections that never send a byte are cut within their second, so that
// they cannot hold every conversation; and while they do, neither a second
// owner of the service nor a second start of the program takes the socket
// of the designer that runs: the start hands its project on once a
// conversation is free, and the first designer still answers.
TEST_F(IpcService, SilentConnectionsAreCutAndARunningDesignerKeepsItsSocket)
{
    const wxString first = SaveProjectInto("one");
    const wxString third = SaveProjectInto("three");
    ASSERT_FALSE(third.empty());
    BackgroundDesigner designer(m_home, m_runtime, ShellQuote(first.ToStdString()));
    ASSERT_TRUE(AwaitService()) << Log();
    struct stat before;
    ASSERT_EQ(0, stat(m_socket.fn_str(), &before));

    const auto holdEveryConversation = [&] {
        std::vector<std::unique_ptr<RawClient>> silent;
        for (size_t i = 0; i < wbIPC_MAX_CONVERSATIONS + 2; ++i)
        {
            silent.push_back(std::make_unique<RawClient>(m_socket));
            EXPECT_TRUE(silent.back()->IsConnected());
        }
        return silent;
    };
    {
        const auto started = std::chrono::steady_clock::now();
        std::vector<std::unique_ptr<RawClient>> silent = holdEveryConversation();
        // All within one bound: the service cuts them side by side.
        const auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        for (const auto& client : silent)
            EXPECT_EQ(-1, client->Answer(std::max(0, int((TimeLimit(5) - seconds()) * 1000))))
                << "a silent connection stays";
        EXPECT_LT(seconds(), TimeLimit(5));
    }
    {
        std::vector<std::unique_ptr<RawClient>> silent = holdEveryConversation();
        {
            wbServer second;
            EXPECT_FALSE(second.Create(m_socket)) << "a second owner took the running designer's socket";
        }
        const auto started = std::chrono::steady_clock::now();
        const ProgramRun handOn = RunDesigner(m_home, ShellQuote(third.ToStdString()),
                                              "XDG_RUNTIME_DIR=" + ShellQuote(m_runtime.ToStdString()));
        EXPECT_EQ(0, handOn.exitCode) << "the second start did not hand its project on\n" << handOn.output;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), TimeLimit(20));
    }
    struct stat after;
    ASSERT_EQ(0, stat(m_socket.fn_str(), &after)) << "the socket is gone";
    EXPECT_EQ(before.st_ino, after.st_ino) << "the socket was taken over";
    {
        std::unique_ptr<wxConnectionBase> conversation = Connect("Formwrighter");
        ASSERT_NE(nullptr, conversation) << "the running designer no longer answers";
        EXPECT_TRUE(conversation->Execute("export-xrc"));
        conversation->Disconnect();
    }
    EXPECT_TRUE(Await([&] { return wxFileExists(m_home.File("three/res/app.xrc")); }))
        << "the handed-on project was not opened by the running designer\n" << Log();
}
}  // namespace
