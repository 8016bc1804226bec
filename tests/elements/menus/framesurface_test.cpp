// A frame on the design surface (a frame emulator) and in its test run (a
// real frame showing a copy of the design).
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/panel.h>

#include "elements/menus/framefixture.h"
#include "elements/menus/standaloneframeproxy.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"

namespace
{
class FrameSurfaceTest : public fwtest::FrameDesignTest
{
protected:
    // Runs idle time and answers the test-run frames still alive.
    static std::vector<wbPreviewFrame*> IdleFrames()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        std::vector<wbPreviewFrame*> frames;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = wxDynamicCast(window, wbPreviewFrame))
                frames.push_back(frame);
        return frames;
    }
    wbPreviewFrame* Preview() const { return wxDynamicCast(m_frame->GetPreviewFrame(), wbPreviewFrame); }
};
}  // namespace

TEST_F(FrameSurfaceTest, FrameShowsAsAnEmulatorWithItsSizerInTheClientWindow)
{
    // Without a document there is nothing to show it on.
    wbFrameProxy orphan;
    orphan.InitialiseElement(nullptr);
    EXPECT_FALSE(orphan.CreateLiveWindow(true));

    m_services.m_designHandlers = true;
    wbProxy* sizer = fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame);
    fwtest::MakeElement(wxT("wbButtonProxy"), sizer);
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* emulator = wxDynamicCast(m_frame->GetLiveWindow(), wbFrameEmulator);
    ASSERT_NE(emulator, nullptr);
    EXPECT_EQ(m_services.m_content, emulator);
    EXPECT_EQ(emulator->GetParent(), m_services.m_canvas);
    EXPECT_EQ(emulator->GetElement(), m_frame);
    wbFrameClientWindow* client = emulator->GetClientWindow();
    EXPECT_EQ(client->GetElement(), m_frame);
    EXPECT_EQ(m_frame->GetLiveClientWindow(), client);
    EXPECT_EQ(client->GetSizer(), sizer->GetLiveSizer());
    EXPECT_EQ(emulator->GetSize(), wxSize(400, 300));

    // Clicks on the empty client area reach the frame: one design handler,
    // however often it is pushed, and none once popped.
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(client), 1);
    m_frame->PushDesignHandler(true);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(client), 1);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(emulator), 1);
    m_frame->PopDesignHandler();
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(client), 0);
    EXPECT_EQ(fwtest::CountHandlers<fwtest::DesignHandler>(emulator), 0);

    // Fitted to its content, the emulator's client area takes the sizer's
    // size; an icon changes nothing on the surface.
    m_frame->SetPropertyBool(wxT("Fit to content"), true);
    m_frame->RelayoutLiveWindow();
    int width = 0, height = 0;
    emulator->GetFrameClientSize(&width, &height);
    EXPECT_LT(width, 400);
    EXPECT_LT(height, 300);
    EXPECT_EQ(m_services.ChangeProperty(m_frame, wxT("Icon"), wxVariant(wxT("missing.png"))), 0);

    EXPECT_TRUE(m_frame->DestroyLiveWindows());
    EXPECT_EQ(m_frame->GetLiveWindow(), nullptr);
    EXPECT_EQ(m_services.m_content, nullptr);
}

TEST_F(FrameSurfaceTest, TestRunShowsACentredRealFrameOnce)
{
    wbProxy* sizer = fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame);
    fwtest::MakeElement(wxT("wbButtonProxy"), sizer);
    m_frame->SetPropertyString(wxT("Title"), wxT("Try me"));
    // Styles a test frame overrides, one it passes on, a centre it ignores.
    m_frame->SetPropertyBool(wxT("wxNO_BORDER"), true);
    m_frame->SetPropertyBool(wxT("wxMINIMIZE"), true);
    m_frame->SetPropertyBool(wxT("wxMAXIMIZE"), true);
    m_frame->SetPropertyBool(wxT("wxCAPTION"), false);
    m_frame->SetPropertyBool(wxT("wxSYSTEM_MENU"), false);
    m_frame->SetPropertyBool(wxT("wxCLOSE_BOX"), false);
    m_frame->SetPropertyBool(wxT("Centre"), false);
    m_frame->SetPropertyLong(wxT("X"), 0);
    m_frame->SetPropertyLong(wxT("Y"), 0);
    wbProperties before(m_frame->GetProperties());

    ASSERT_TRUE(m_frame->RunPreview(false, false));
    wbPreviewFrame* frame = Preview();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), wxT("Try me"));
    EXPECT_EQ(frame->GetOriginElement(), m_frame);
    EXPECT_EQ(frame->GetParent(), wxTheApp->GetTopWindow());
    const long style = frame->GetWindowStyleFlag();
    for (long flag : {long(wxCAPTION), long(wxCLOSE_BOX), long(wxSYSTEM_MENU), long(wxMAXIMIZE),
                      long(wxFRAME_FLOAT_ON_PARENT)})
        EXPECT_TRUE(style & flag) << flag;
    EXPECT_FALSE(style & wxNO_BORDER);
    EXPECT_FALSE(style & wxMINIMIZE);
    auto* copy = wxDynamicCast(frame->GetElement(), wbStandaloneFrameProxy);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->HasTrait(wbTRAIT_TOP_LEVEL_CLASS));
    EXPECT_EQ(copy->GetChildCount(), 1u);
    EXPECT_NE(frame->GetSizer(), nullptr);
    EXPECT_TRUE(m_frame->GetProperties().IsEqual(before));
    if (!frame->IsMaximized())
    {
        // Centred on the display, whatever "Centre" and the position say.
        const wxRect display = wxDisplay(frame).GetClientArea();
        const wxRect rect = frame->GetRect();
        EXPECT_NEAR(rect.x + rect.width / 2, display.x + display.width / 2, 40);
        EXPECT_NEAR(rect.y + rect.height / 2, display.y + display.height / 2, 40);
    }

    // A second run while this one is open does nothing.
    EXPECT_FALSE(m_frame->RunPreview(false, false));
    EXPECT_EQ(Preview(), frame);
    EXPECT_EQ(IdleFrames().size(), 1u);

    // Closed, the frame goes with its copy, and a new run opens.
    frame->Close();
    EXPECT_TRUE(IdleFrames().empty());
    EXPECT_EQ(m_frame->GetPreviewFrame(), nullptr);
    EXPECT_TRUE(m_frame->RunPreview(false, false));
    EXPECT_NE(Preview(), nullptr);
    EXPECT_EQ(IdleFrames().size(), 1u);
}

TEST_F(FrameSurfaceTest, TestRunSizes)
{
    // A tiny frame without a sizer client child shows at 100 x 100.
    m_frame->SetPropertyLong(wxT("Width"), 10);
    m_frame->SetPropertyLong(wxT("Height"), 10);
    ASSERT_TRUE(m_frame->RunPreview(false, false));
    ASSERT_NE(Preview(), nullptr);
    EXPECT_EQ(Preview()->GetSize(), wxSize(100, 100));
    Preview()->Close();
    EXPECT_TRUE(IdleFrames().empty());

    // A panel as client child fills the client area.
    m_frame->SetPropertyLong(wxT("Width"), 300);
    m_frame->SetPropertyLong(wxT("Height"), 200);
    fwtest::MakeElement(wxT("wbPanelProxy"), m_frame);
    AddBar('S');
    ASSERT_TRUE(m_frame->RunPreview(false, false));
    wbPreviewFrame* frame = Preview();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetClientSize(), wxSize(300, 200));
    wxPanel* panel = nullptr;
    for (wxWindow* child : frame->GetChildren())
        if (wxDynamicCast(child, wxPanel))
            panel = static_cast<wxPanel*>(child);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetSize(), frame->GetClientSize());
    frame->Close();
    EXPECT_TRUE(IdleFrames().empty());
    m_frame->GetChild(0)->DeleteRecursively(false);

    // A fitted box sizer gives the frame its minimum size (a small one is
    // then shown at 100 x 100).
    wbProxy* sizer = fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame);
    fwtest::MakeElement(wxT("wbButtonProxy"), sizer);
    m_frame->SetPropertyBool(wxT("Fit to content"), true);
    ASSERT_TRUE(m_frame->RunPreview(false, false));
    frame = Preview();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetSizer(), nullptr);
    EXPECT_EQ(frame->GetMinClientSize(), frame->GetSizer()->GetMinSize());
}

TEST_F(FrameSurfaceTest, DeletingTheFrameClosesItsTestRun)
{
    fwtest::MakeElement(wxT("wbPanelProxy"), m_frame);
    ASSERT_TRUE(m_frame->RunPreview(false, false));
    ASSERT_EQ(IdleFrames().size(), 1u);
    TearDown();
    EXPECT_TRUE(IdleFrames().empty());
}
