// The check list box keeps the window colours on a parent of another colour.
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "support/uisupport.h"
#include "widgets/checklistboxex.h"

using namespace fwtest;

namespace
{
wxColour PixelAt(const wxImage& image, const wxPoint& p)
{
    return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
}
}  // namespace

TEST(CheckListBoxEx, OnAButtonFacePanelItKeepsTheWindowColours)
{
    TestFrame frame(wxSize(300, 300));
    auto* panel = new wxPanel(frame.frame);
    // A face colour no theme uses for lists, so the two cannot be confused.
    const wxColour face(0xC0, 0x80, 0x40);
    panel->SetBackgroundColour(face);
    panel->SetForegroundColour(*wxRED);
    auto* list = new wxCheckListBoxEx(panel, wxID_ANY, wxPoint(10, 10), wxSize(200, 150),
                                      wxSplit(wxT("one,two"), ','));
    EXPECT_EQ(list->GetName(), wxT("listBox"));
    EXPECT_EQ(list->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_EQ(list->GetForegroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // Items added later are drawn on the same colours.
    list->Append(wxT("three"));
    list->Insert(wxT("zero"), 0);

    auto* twoStep = new wxCheckListBoxEx;
    EXPECT_TRUE(twoStep->Create(panel, wxID_ANY, wxPoint(220, 10), wxSize(60, 60)));
    EXPECT_EQ(twoStep->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));

    frame.frame->Show();
    const wxImage image = RenderClientArea(panel);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(PixelAt(image, wxPoint(5, 5)), face);
    // The right end of the list's rows and the empty space below them.
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    EXPECT_EQ(PixelAt(image, wxPoint(190, 20)), window);
    EXPECT_EQ(PixelAt(image, wxPoint(190, 150)), window);
}
