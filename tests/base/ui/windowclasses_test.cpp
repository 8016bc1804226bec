#include <gtest/gtest.h>

#include "base/ui/auinotebookenh.h"
#include "base/ui/filterlog.h"
#include "base/ui/modalmenu.h"
#include "base/ui/statusbarhelper.h"
#include "support/uisupport.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <dlfcn.h>

namespace
{
// A log target that keeps what reaches it.
class RecordingLog : public wxLog
{
public:
    wxArrayString messages;
    int flushes = 0;
    void Flush() override { ++flushes; }

protected:
    void DoLogRecord(wxLogLevel, const wxString& msg, const wxLogRecordInfo&) override
    {
        messages.Add(msg);
    }
};

class WatchingFilter : public wxFilterLog
{
public:
    using wxFilterLog::wxFilterLog;
    wxArrayString seen;

protected:
    void OnMessage(const wxString& message) override { seen.Add(message); }
};
}  // namespace

TEST(FilterLog, SilencesMatchingMessagesAndPassesTheOthers)
{
    RecordingLog recorder;
    wxLog* original = wxLog::SetActiveTarget(&recorder);
    {
        wxArrayString patterns;
        patterns.Add("*missing*");
        patterns.Add("Error");
        patterns.Add("File ?.txt");
        WatchingFilter filter(patterns);
        EXPECT_EQ(filter.GetPreviousTarget(), &recorder);
        EXPECT_EQ(wxLog::GetActiveTarget(), &recorder);   // not active by itself
        wxLog::SetActiveTarget(&filter);

        struct Case
        {
            const char* message;
            bool passes;
        };
        const Case cases[] = {
            {"Image missing here", false},
            {"Missing image", true},   // case-sensitive
            {"Error", false},
            {"Error: disk full", true},   // the whole text must match
            {"File a.txt", false},
            {"File ab.txt", true},
        };
        for (const Case& c : cases)
            EXPECT_EQ(filter.IsFiltered(c.message), !c.passes) << c.message;
        for (const Case& c : cases)
            wxLogMessage("%s", c.message);
        wxLog::SetActiveTarget(&recorder);

        EXPECT_EQ(wxJoin(recorder.messages, '|'), "Missing image|Error: disk full|File ab.txt");
        EXPECT_EQ(filter.seen.size(), 6u);   // dropped ones too

        const int flushesBefore = recorder.flushes;
        filter.Flush();
        EXPECT_EQ(recorder.flushes, flushesBefore + 1);
    }
    {
        // An empty pattern list passes everything.
        recorder.messages.clear();
        wxFilterLog open{wxArrayString()};
        wxLog::SetActiveTarget(&open);
        wxLogMessage("anything");
        wxLog::SetActiveTarget(&recorder);
        EXPECT_EQ(wxJoin(recorder.messages, '|'), "anything");
    }
    {
        // Without a previous target messages are dropped and Flush does nothing.
        wxLog::SetActiveTarget(nullptr);
        wxLog::DontCreateOnDemand();
        wxArrayString none;
        wxFilterLog alone(none);
        wxLog::DoCreateOnDemand();
        EXPECT_EQ(alone.GetPreviousTarget(), nullptr);
        wxLog::SetActiveTarget(&alone);
        wxLogMessage("into the void");
        alone.Flush();
        wxLog::SetActiveTarget(&recorder);
    }
    wxLog::SetActiveTarget(original);
}

TEST(StatusBarHelper, TemporaryTextGivesWayToThePermanentOne)
{
    fwtest::TestFrame f;
    f.frame->CreateStatusBar(2);
    f.frame->Show();
    wxStatusBarHelper helper(f.frame, 1, 1);
    auto field = [&] { return f.frame->GetStatusBar()->GetStatusText(1); };

    helper.SetPermanentText("Ready");
    EXPECT_EQ(field(), "Ready");

    helper.ShowTemporaryText("Saved");
    EXPECT_EQ(field(), "Saved");
    EXPECT_TRUE(helper.IsTimerRunning());
    // A new permanent text waits for the timer, not for the next events.
    helper.SetPermanentText("Ready again");
    wxTheApp->Yield(true);
    EXPECT_EQ(field(), "Saved");
    EXPECT_TRUE(helper.IsTimerRunning());
    EXPECT_TRUE(fwtest::RunEventsUntil([&] { return field() == "Ready again"; }, 4000));
    EXPECT_FALSE(helper.IsTimerRunning());

    // An empty text cancels a running message at once.
    helper.ShowTemporaryText("Building");
    helper.ShowTemporaryText("");
    EXPECT_FALSE(helper.IsTimerRunning());
    EXPECT_EQ(field(), "Ready again");

    // With a hidden status bar nothing happens.
    f.frame->GetStatusBar()->Hide();
    helper.ShowTemporaryText("Unseen");
    EXPECT_FALSE(helper.IsTimerRunning());
    EXPECT_EQ(field(), "Ready again");
    f.frame->GetStatusBar()->Show();

    // Without a permanent text the message stays and no timer runs.
    wxStatusBarHelper bare(f.frame, 0, 1);
    bare.ShowTemporaryText("Stays");
    EXPECT_FALSE(bare.IsTimerRunning());
    EXPECT_EQ(f.frame->GetStatusBar()->GetStatusText(0), "Stays");

    wxStatusBarHelper noFrame(nullptr, 0, 1);
    noFrame.ShowTemporaryText("Nowhere");
    noFrame.SetPermanentText("Nowhere");
    EXPECT_FALSE(noFrame.IsTimerRunning());
}

namespace
{
// A menu that tells when it is deleted.
class WatchedMenu : public wxMenu
{
public:
    explicit WatchedMenu(bool& deleted) : m_deleted(deleted) {}
    ~WatchedMenu() override { m_deleted = true; }

private:
    bool& m_deleted;
};

// Closes an open popup menu as a click outside it would, without relying on
// the keyboard focus of the shared display.
void CloseOpenMenu(wxMenu* menu)
{
#ifdef __WXGTK__
    using PopDown = void (*)(void*);
    if (PopDown popDown = reinterpret_cast<PopDown>(dlsym(RTLD_DEFAULT, "gtk_menu_popdown")))
        popDown(menu->m_menu);
#else
    wxUIActionSimulator().Char(WXK_ESCAPE);
#endif
}
}  // namespace

TEST(ModalMenu, ReportsTheChosenCommandWithoutTheWindowSeeingIt)
{
    fwtest::TestFrame f;
    wxPanel* panel = new wxPanel(f.frame);
    f.frame->Show();
    fwtest::RunEventsFor(200);
    int windowSaw = 0;
    panel->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++windowSaw; });
    const int first = wxWindow::NewControlId(), second = wxWindow::NewControlId();

    struct Run
    {
        int command;
        bool wasOpen;
        bool deleted;
    };
    // Pops the menu up; while it is open, optionally dispatches a command
    // (as choosing an item does), then closes it.
    auto runMenu = [&](int dispatch) {
        Run run{-2, false, false};
        WatchedMenu* menu = new WatchedMenu(run.deleted);
        menu->Append(first, "First");
        menu->Append(second, "Second");
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            run.wasOpen = true;
            if (dispatch != 0)
            {
                wxCommandEvent command(wxEVT_MENU, dispatch);
                panel->GetEventHandler()->ProcessEvent(command);
            }
            CloseOpenMenu(menu);
        });
        timer.StartOnce(200);
        wxModalMenu modal(panel, menu);
        timer.Stop();
        run.command = modal.GetCommandId();
        return run;
    };

    const Run chosen = runMenu(second);
    ASSERT_TRUE(chosen.wasOpen) << "the popup menu returned at once";
    EXPECT_EQ(chosen.command, second);
    EXPECT_TRUE(chosen.deleted);
    EXPECT_EQ(windowSaw, 0);

    // Closed without a choice: nothing chosen, the menu deleted all the same.
    const Run closed = runMenu(0);
    EXPECT_EQ(closed.command, -1);
    EXPECT_TRUE(closed.deleted);

    // The handler is gone again: the window sees its own commands.
    wxCommandEvent after(wxEVT_MENU, first);
    panel->GetEventHandler()->ProcessEvent(after);
    EXPECT_EQ(windowSaw, 1);
    EXPECT_EQ(panel->GetEventHandler(), panel);

    // Without a window or a menu nothing is shown; the menu is still deleted.
    bool deleted = false;
    wxModalMenu none(nullptr, new WatchedMenu(deleted));
    EXPECT_EQ(none.GetCommandId(), -1);
    EXPECT_TRUE(deleted);
    wxModalMenu noMenu(panel, nullptr);
    EXPECT_EQ(noMenu.GetCommandId(), -1);
}

TEST(AuiNotebookEnh, LiveResizeAndSplitDetection)
{
    fwtest::TestFrame f;
    wxAuiNotebookEnh* book = new wxAuiNotebookEnh(f.frame);
    EXPECT_EQ(book->GetAuiManager().GetFlags(), 0x1C9u);
    EXPECT_TRUE(book->IsKindOf(wxCLASSINFO(wxAuiNotebook)));
    EXPECT_STREQ(book->GetClassInfo()->GetClassName(), wxT("wxAuiNotebookEnh"));
    EXPECT_FALSE(book->IsSplit());

    book->AddPage(new wxPanel(book), "One");
    book->AddPage(new wxPanel(book), "Two");
    book->AddPage(new wxPanel(book), "Three");
    f.frame->Show();
    fwtest::RunEventsFor(50);
    EXPECT_FALSE(book->IsSplit());
    book->Split(2, wxRIGHT);
    EXPECT_TRUE(book->IsSplit());
}
