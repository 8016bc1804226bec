/*
 * Covers the HTML message page and several small user-interface helpers. The page tests first
 * compare the generated markup exactly, then load it into a real HTML window and walk its cells to
 * find the links. The remaining tests deal with wildcards, menu bar fonts, stepping through a
 * list, timer events and a bitmap button. Events are delivered by running the event loop until a
 * condition holds or a time limit passes.
 */
#include <gtest/gtest.h>

#include "base/graphics/colours.h"
#include "base/graphics/htmlmessage.h"
#include "base/ui/htmlwindow.h"
#include "support/uisupport.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/timer.h>

namespace
{
// The start of a page with default colours and font size; a message with its own m_fontSize needs
// a different opening, as the titled case shows.
const wxString kHead =
    "<html><body bgcolor=\"#FFFFE1\" text=\"#000000\"><font size=+0>\n";
const wxString kTail = "</font></body></html>";
}  // namespace

TEST(HtmlMessage, PagesAreWrittenPieceByPiece)
{
    wxHtmlMessage plain;
    // The message is taken as markup, so its tags pass through unchanged. Without a title, no
    // heading or paragraph break is written.
    plain.m_message = "Nothing <i>more</i>.";
    EXPECT_EQ(plain.GetHtml(), kHead + "Nothing <i>more</i>.\n" + kTail);

    wxHtmlMessage titled;
    // Unlike the message, the title is plain text and gets escaped: < becomes &lt; and & becomes
    // &amp;.
    titled.m_title = "A < B & C";
    titled.m_message = "Body";
    titled.m_fontSize = 2;
    EXPECT_EQ(titled.GetHtml(),
              "<html><body bgcolor=\"#FFFFE1\" text=\"#000000\"><font size=2>\n"
              "<b>A &lt; B &amp; C</b><p>Body\n" + kTail);

    wxHtmlMessage closable;
    closable.m_title = "Tip";
    closable.m_message = "Body";
    closable.m_flags = wxHtmlMessage::wxHTML_MESSAGE_CLOSE_LINK;
    // Labels and targets are parallel arrays matched by index, so they must be filled in step. A
    // <br> separates two links and none follows the last.
    closable.m_linkLabels.Add("Sizers");
    closable.m_linkTargets.Add("help:sizers");
    closable.m_linkLabels.Add("Events");
    closable.m_linkTargets.Add("help:events");
    EXPECT_EQ(closable.GetHtml(),
              kHead +
                  "<table border=0 cellpadding=0 cellspacing=0 width=100%><tr><td><b>Tip</b></td>"
                  "<td align=right><a href=\"cancel\"><b>X</b></a></td></tr></table><p>\n"
                  "Body\n"
                  "<p><b>See also:</b><p>"
                  "<a href=\"help:sizers\">Sizers</a><br>\n"
                  "<a href=\"help:events\">Events</a>\n" +
                  kTail);
}

TEST(HtmlMessage, PageLoadsInAnHtmlWindowAndItsCloseLinkSaysCancel)
{
    fwtest::TestFrame f;
    wbHtmlWindow* pane = new wbHtmlWindow(f.frame);
    f.frame->Show();

    wxHtmlMessage message;
    message.m_title = "Welcome";
    message.m_message = "Drag an element onto the dialog.";
    message.m_flags = wxHtmlMessage::wxHTML_MESSAGE_CLOSE_LINK;
    message.m_linkLabels.Add("Sizers");
    message.m_linkTargets.Add("help:sizers");
    ASSERT_TRUE(pane->SetPage(message.GetHtml()));
    const wxString text = pane->ToText();
    EXPECT_NE(text.Find("Welcome"), wxNOT_FOUND);
    EXPECT_NE(text.Find("Drag an element onto the dialog."), wxNOT_FOUND);
    EXPECT_NE(text.Find("See also:"), wxNOT_FOUND);
    // The page's #FFFFE1 in decimal: 255, 255, 225.
    EXPECT_EQ(pane->GetBackgroundColour(), wxColour(255, 255, 225));

    // The links of the page, in order: the close link first.
    wxArrayString targets;
    // A std::function, because the lambda calls itself. It visits siblings in a loop and children
    // by recursion. The text of one link can span several cells, so an address equal to the last
    // one recorded is skipped.
    std::function<void(wxHtmlCell*)> collect = [&](wxHtmlCell* cell) {
        for (; cell; cell = cell->GetNext())
        {
            if (wxHtmlLinkInfo* link = cell->GetLink())
                if (targets.empty() || targets.Last() != link->GetHref())
                    targets.Add(link->GetHref());
            collect(cell->GetFirstChild());
        }
    };
    collect(pane->GetInternalRepresentation());
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0], "cancel");
    EXPECT_EQ(targets[1], "help:sizers");
}

TEST(HtmlMessage, BodyColoursWildcardsAndMenuBarFonts)
{
    EXPECT_EQ(HtmlBodyColourAttributes(),
              "bgcolor=\"" + GetWindowColourHtml() + "\" text=\"" + GetWindowTextColourHtml() + "\"");

    wxArrayString extensions;
    // With no extensions both the brackets and the pattern after the bar stay empty.
    EXPECT_EQ(MakeWildcard("Images", extensions), "Images ()|");
    extensions.Add("png");
    extensions.Add("jpg");
    EXPECT_EQ(MakeWildcard("Images", extensions), "Images (*.png;*.jpg)|*.png;*.jpg");

    // Menus on GTK draw in the theme's font; the call must leave them intact.
    wxMenuBar bar;
    wxMenu* file = new wxMenu;
    file->Append(wxID_OPEN, "&Open");
    // The bar takes ownership of the menu and deletes it when it goes out of scope.
    bar.Append(file, "&File");
    SetMenuBarFont(&bar, wxFont(wxFontInfo(13)));
    SetMenuBarFont(nullptr, *wxNORMAL_FONT);
    EXPECT_EQ(bar.GetMenu(0)->GetMenuItemCount(), 1u);
}

namespace
{
class RecordingStepper : public SequenceStepper
{
public:
    wxArrayString shown;

protected:
    // Records the entry instead of displaying it, so the order of steps can be compared as one
    // string.
    void ShowEntry(wxObject*, const wxString& entry) override { shown.Add(entry); }
};
}  // namespace

TEST(HtmlMessage, SteppingThroughAList)
{
    RecordingStepper stepper;
    wxArrayString entries;
    entries.Add("one");
    entries.Add("two");
    stepper.SetEntries(entries);
    // Without a target a step neither shows an entry nor moves the index from its start of -1.
    stepper.Next();   // no target: nothing
    stepper.NextWrapping();
    EXPECT_TRUE(stepper.shown.empty());
    EXPECT_EQ(stepper.GetIndex(), -1);

    wxObject target;
    stepper.SetTarget(&target);
    stepper.Next();
    stepper.Next();
    stepper.Next();   // stays at the last
    EXPECT_EQ(stepper.GetIndex(), 1);
    stepper.NextWrapping();
    EXPECT_EQ(stepper.GetIndex(), 0);
    wxCommandEvent unused;
    stepper.NextWrapping(unused);
    // The first two steps show one and two, the third shows nothing, and the two wrapping steps
    // show one and two again.
    EXPECT_EQ(wxJoin(stepper.shown, ','), "one,two,one,two");

    RecordingStepper empty;
    empty.SetTarget(&target);
    // Wrapping in an empty list has no first entry to return to and must do nothing.
    empty.NextWrapping();
    EXPECT_TRUE(empty.shown.empty());
}

TEST(HtmlMessage, TimerOwnerReceivesItsTimersEvents)
{
    TimerOwner owner;
    owner.Init();
    ASSERT_TRUE(owner.GetTimer());
    EXPECT_EQ(owner.GetTimer()->GetOwner(), &owner);
    int ticks = 0;
    // The timer names the TimerOwner as its owner, so its events arrive at handlers bound there.
    owner.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    owner.GetTimer()->StartOnce(10);
    // The timer fires once after 10 ms; the limit of 2000 keeps a lost event from hanging the
    // test.
    EXPECT_TRUE(fwtest::RunEventsUntil([&] { return ticks > 0; }, 2000));
}

TEST(HtmlMessage, BitmapButtonOfTheDialogs)
{
    fwtest::TestFrame f;
    wxBitmap bitmap(16, 16);
    wxBitmapButtonEx* button = new wxBitmapButtonEx(f.frame, wxID_ANY, bitmap);
    EXPECT_EQ(button->GetName(), "wxBitmapButtonEx");
    EXPECT_TRUE(button->GetBitmapLabel().IsOk());
}
