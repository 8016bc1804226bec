// The service for other processes: the real designer started in the
// background with a private runtime folder, talked to by this test as a
// client, and a second designer started with a project that hands it on.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <wx/filename.h>
#include <wx/ipc.h>
#include <wx/utils.h>

#include <memory>
#include <string>

#include "app/ipcservice.h"
#include "app/programrun.h"
#include "designmodulefixture.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"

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
        if (!m_pid.empty())
            RunCommand("kill " + m_pid + " 2>/dev/null; while kill -0 " + m_pid + " 2>/dev/null; do sleep 0.05; done");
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
    // names it.
    const wxString className = m_windows->GetChildren().front()->GetTitle();
    const std::string title = "^p - Formwrighter - \\[" + std::string(className.utf8_str()) + "\\]$";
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
    const size_t projects = m_manager->GetProjects().size();
    wxFileName xrc(m_project->GetFilename());
    xrc.SetExt("xrc");
    EXPECT_TRUE(wbRunIpcCommand("open " + xrc.GetFullPath())) << "the project of that name is open";
    EXPECT_FALSE(wbRunIpcCommand("open p/p.fwp"));
    EXPECT_TRUE(wbRunIpcCommand("   ")) << "blanks only: no command";
    EXPECT_TRUE(wbRunIpcCommand("frobnicate now"));
    EXPECT_EQ(projects, m_manager->GetProjects().size());
}
}  // namespace
