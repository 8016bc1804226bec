// The toolbar reports the best size the toolkit's toolbar computes for its
// tools, with the window name the program's windows rely on.
#include <gtest/gtest.h>

#include "support/uisupport.h"
#include "widgets/besttoolbar.h"

#include <wx/dcmemory.h>
#include <wx/frame.h>

using namespace fwtest;

namespace
{
wxBitmap ToolImage(const wxColour& colour)
{
    wxBitmap bitmap(16, 16);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    // The bitmap is released from the DC first, since one still selected into a DC must not be
    // used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void AddTools(wxToolBar* toolbar, int count)
{
    // With four tools the order is 0, 1, separator, 2 as a check tool, 3.
    for (int i = 0; i < count; ++i)
    {
        toolbar->AddTool(wxID_HIGHEST + i, wxString::Format(wxT("Tool %d"), i),
                         ToolImage(i % 2 ? *wxRED : *wxBLUE), wxT("help"),
                         i == 2 ? wxITEM_CHECK : wxITEM_NORMAL);
        if (i == 1)
            toolbar->AddSeparator();
    }
    // Realize has to follow the last tool, or the toolbar would not lay the tools out.
    toolbar->Realize();
}
}  // namespace

TEST(BestToolBar, ReportsThePlainToolbarsBestSize)
{
    TestFrame window(wxSize(600, 400));
    const struct
    {
        long style;
        int tools;
    } cases[] = {{wxTB_HORIZONTAL, 0}, {wxTB_HORIZONTAL, 4}, {wxTB_VERTICAL, 4},
                 {wxTB_HORIZONTAL | wxTB_TEXT, 3}, {wxTB_VERTICAL, 0}};
    for (const auto& c : cases)
    {
        // Both toolbars get the same parent, style and tools, so a difference in size can come
        // only from the class.
        auto* best = new wxBestToolBar(window.frame, wxID_ANY, wxDefaultPosition,
                                       wxDefaultSize, c.style);
        auto* plain = new wxToolBar(window.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    c.style);
        AddTools(best, c.tools);
        AddTools(plain, c.tools);
        const wxSize expected = plain->GetBestSize();
        EXPECT_EQ(best->GetBestSize(), expected) << c.style << " " << c.tools;
        // An empty toolbar need only match the plain one; its area may be zero.
        if (c.tools)
        {
            EXPECT_GT(expected.x * expected.y, 0) << c.style;
        }
        EXPECT_EQ(best->GetName(), wxT("toolbar"));
        best->Destroy();
        plain->Destroy();
    }

    // The toolkit's type information knows the class by name, with wxToolBar as its base, but
    // cannot create one from that name.
    const wxClassInfo* info = wxClassInfo::FindClass(wxT("wxBestToolBar"));
    ASSERT_NE(info, nullptr);
    EXPECT_STREQ(info->GetBaseClassName1(), wxT("wxToolBar"));
    EXPECT_FALSE(info->IsDynamic());
}
