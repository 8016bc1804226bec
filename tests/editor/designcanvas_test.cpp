// The editor's canvas keeps the top-level live window at a margin and
// scrolls exactly as far as that window and its margins reach.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <memory>

#include "editor/designcanvas.h"
#include "support/uisupport.h"

namespace
{
class DesignCanvasTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = std::make_unique<fwtest::TestFrame>(wxSize(600, 600));
        m_canvas = new wbDialogScrolledWindow(m_frame->frame, wxID_ANY, wxPoint(0, 0), wxSize(250, 400));
        m_canvas->SetClientSize(250, 400);
        m_content = new wxWindow(m_canvas, wxID_ANY, wxPoint(0, 0), wxSize(300, 200));
        m_canvas->SetContentWindow(m_content);
    }

    // The view start after asking to scroll far past the end.
    wxPoint LargestScrollPosition()
    {
        m_canvas->Scroll(10000, 10000);
        return m_canvas->GetViewStart();
    }

    std::unique_ptr<fwtest::TestFrame> m_frame;
    wbDialogScrolledWindow* m_canvas = nullptr;
    wxWindow* m_content = nullptr;
};

TEST_F(DesignCanvasTest, ScrollsOverTheContentAndItsMargins)
{
    ASSERT_EQ(m_canvas->GetClientSize(), wxSize(250, 400));
    EXPECT_EQ(m_canvas->GetName(), wxT("panel"));
    m_canvas->UpdateScrollbars();
    m_canvas->PositionContent();
    EXPECT_EQ(m_canvas->GetContentExtent(), wxSize(320, 220));
    EXPECT_EQ(m_content->GetPosition(), wxPoint(10, 10));
    EXPECT_EQ(LargestScrollPosition(), wxPoint(70, 0));

    // Scrolled, the content moves with the view.
    m_canvas->PositionContent();
    EXPECT_EQ(m_content->GetPosition(), wxPoint(10 - 70, 10));

    // A smaller content pulls the view start back within the new range.
    m_content->SetSize(280, 100);
    m_canvas->UpdateScrollbars();
    EXPECT_EQ(m_canvas->GetViewStart(), wxPoint(50, 0));
    EXPECT_EQ(LargestScrollPosition(), wxPoint(50, 0));
}

TEST_F(DesignCanvasTest, WithoutContentNothingScrolls)
{
    m_canvas->SetContentWindow(nullptr);
    m_canvas->UpdateScrollbars();
    m_canvas->PositionContent();
    EXPECT_EQ(LargestScrollPosition(), wxPoint(0, 0));
    EXPECT_EQ(m_content->GetPosition(), wxPoint(0, 0));
}
}  // namespace
