/*
 * Checks the back and forward history of a viewer, the forwarding of edit commands to a target,
 * and the building of help link lists. The history is driven through a subclass that records what
 * would be opened or shown, first without a target window and then with one. The forwarder is
 * tested by sending events straight to it and looking at whether ProcessEvent reports them as
 * handled.
 */
#include <gtest/gtest.h>

#include "base/ui/navigationhistory.h"
#include "support/arraysupport.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
// Replaces the two hooks the history calls to act on a window, so a test can read the order of
// calls from the arrays.
class RecordingHistory : public wxNavigationHistory
{
public:
    wxArrayString opened;
    wxArrayString shown;

protected:
    void OpenAddress(wxWindow*, const wxString& address) override { opened.Add(address); }
    void ShowEntry(wxWindow*, const wxString& entry) override { shown.Add(entry); }
};

struct Updates
{
    bool back;
    bool forward;
};

// Both events start enabled, so a false result shows that the handler disabled the button. The
// handlers are called directly, so the ids 1 and 2 play no part in routing.
Updates AskUpdates(RecordingHistory& history)
{
    wxUpdateUIEvent back(1), forward(2);
    back.Enable(true);
    forward.Enable(true);
    history.OnUpdateBack(back);
    history.OnUpdateForward(forward);
    return {back.GetEnabled(), forward.GetEnabled()};
}
}  // namespace

TEST(NavigationHistory, MovesThroughTheAddressesOfAViewer)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Viewer");
    wxTextCtrl* address = new wxTextCtrl(frame, wxID_ANY, "file:///start.html");
    RecordingHistory history;

    // Without a target nothing moves and both buttons are disabled.
    history.SetHistory(fwtest::Strings({"a", "b", "c"}), false);
    history.SetIndex(2);
    history.GoBack();
    EXPECT_EQ(history.GetIndex(), 2);
    EXPECT_FALSE(AskUpdates(history).back);
    EXPECT_FALSE(AskUpdates(history).forward);
    history.SetAddressControl(address);
    // An address control alone is not enough; without a target nothing is opened.
    history.GoToAddress();
    EXPECT_TRUE(history.opened.empty());
    // GoFirst shows the first entry even without a target.
    history.GoFirst();
    EXPECT_EQ(history.GetIndex(), 0);
    // Only GoFirst has left a trace: SetHistory with false and SetIndex showed nothing.
    EXPECT_EQ(wxJoin(history.shown, ','), "a");

    history.shown.clear();
    history.SetTarget(frame);
    // With true the first entry is shown at once, where the earlier call with false showed none.
    history.SetHistory(fwtest::Strings({"a", "b", "c"}), true);
    EXPECT_EQ(history.GetIndex(), 0);
    EXPECT_EQ(wxJoin(history.shown, ','), "a");
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_TRUE(history.CanGoForward());
    EXPECT_FALSE(history.IsAtLast());
    EXPECT_FALSE(AskUpdates(history).back);
    EXPECT_TRUE(AskUpdates(history).forward);

    history.SetIndex(2);
    EXPECT_TRUE(history.IsAtLast());
    EXPECT_FALSE(history.CanGoForward());
    history.GoBack();
    EXPECT_EQ(history.GetIndex(), 1);
    EXPECT_EQ(history.shown.Last(), "b");
    EXPECT_TRUE(AskUpdates(history).back);

    // The address comes from the text control, not from the current history entry "b".
    history.GoToAddress();
    EXPECT_EQ(wxJoin(history.opened, ','), "file:///start.html");

    // An empty list gives index -1, and asking for the first entry to be shown does no harm.
    history.SetHistory(wxArrayString(), true);
    EXPECT_EQ(history.GetIndex(), -1);
    EXPECT_FALSE(history.CanGoBack());
    EXPECT_FALSE(history.CanGoForward());
    EXPECT_FALSE(AskUpdates(history).back);
    EXPECT_FALSE(AskUpdates(history).forward);
    frame->Destroy();
}

TEST(EditCommandForwarder, PassesEditCommandsToItsTarget)
{
    wxEvtHandler target;
    int targetGot = 0;
    target.Bind(wxEVT_MENU, [&](wxCommandEvent& e) {
        if (e.GetId() != wxID_PASTE)
            ++targetGot;
        else
            e.Skip();   // the target declines paste
    });
    target.Bind(wxEVT_UPDATE_UI, [&](wxUpdateUIEvent& e) { e.Enable(false); });

    wxEditCommandForwarder forwarder;
    // With no target every edit command takes its normal course.
    wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
    EXPECT_FALSE(forwarder.ProcessEvent(copy));

    forwarder.SetTarget(&target);
    // Paste is missing here because the target skips it; it is tested separately below.
    for (int id : {wxID_CUT, wxID_COPY, wxID_CLEAR, wxID_SELECTALL, wxID_UNDO, wxID_REDO})
    {
        wxCommandEvent command(wxEVT_MENU, id);
        EXPECT_TRUE(forwarder.ProcessEvent(command)) << id;
    }
    EXPECT_EQ(targetGot, 6);

    // The target's Skip makes ProcessEvent return false, so the command can go on to other
    // handlers.
    wxCommandEvent paste(wxEVT_MENU, wxID_PASTE);
    EXPECT_FALSE(forwarder.ProcessEvent(paste));   // declined: goes on

    wxCommandEvent other(wxEVT_MENU, wxID_OPEN);
    EXPECT_FALSE(forwarder.ProcessEvent(other));   // not an edit command
    EXPECT_EQ(targetGot, 6);

    // Update events for edit commands are forwarded as well. The event starts enabled, so the
    // disabled state must come from the target.
    wxUpdateUIEvent update(wxID_UNDO);
    update.Enable(true);
    EXPECT_TRUE(forwarder.ProcessEvent(update));
    EXPECT_FALSE(update.GetEnabled());
}

TEST(HelpLinks, TopicAndHelpIdLinks)
{
    wxHelpLinks links("Sizers", 7);
    EXPECT_EQ(links.GetSelection(), -1);
    EXPECT_EQ(links.GetId(), 7);
    links.AddTopicLink("sizers");
    links.AddTopicLink("layout", "Layout basics");
    links.AddHelpIdLink(42);
    links.AddHelpIdLink(43, "Index");
    // A label that was given is used as it is. Without one, a topic link takes "More on" and its
    // topic, while a help id link takes "More on" and the title "Sizers".
    EXPECT_EQ(wxJoin(links.GetTargets(), ','), "help:sizers,help:layout,helpid:42,helpid:43");
    EXPECT_EQ(wxJoin(links.GetLabels(), ','),
              wxString(_("More on")) + " sizers,Layout basics," + _("More on") + " Sizers,Index");
}
