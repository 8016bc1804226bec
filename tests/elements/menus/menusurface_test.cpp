// A frame's menu bar on the design surface: the frame emulator shows it
// with its menus' labels, and lets go of it when the element goes.
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "elements/window/frameemulator.h"
#include "menufixture.h"
#include "model/property.h"

namespace
{
class MenuSurfaceTest : public MenuDesignTest
{
protected:
    void SetUp() override
    {
        MenuDesignTest::SetUp();
        m_window = new wxFrame(nullptr, wxID_ANY, wxT("surface"), wxDefaultPosition, wxSize(800, 600));
        m_emulator = new wbFrameEmulator(m_window, wxID_ANY, wxT("frame"), wxPoint(0, 0), wxSize(400, 300));
        wbHostedTestRootProxy::s_host = m_emulator;
        AddMenuBar();
        AddMenu(wxT("&File"), wxT("itemMenu3"));
        AddMenu(wxT("&Edit\tAlt+E"), wxT("itemMenu4"));
        m_frame->CreateLiveWindows(true);
    }
    void TearDown() override
    {
        MenuDesignTest::TearDown();
        m_window->Destroy();
    }

    wxFrame* m_window = nullptr;
    wbFrameEmulator* m_emulator = nullptr;
};

TEST_F(MenuSurfaceTest, TheEmulatorShowsTheBarWithItsMenusFromTheLeftMargin)
{
    wbMenuBar* bar = m_emulator->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(m_menuBar->GetLiveWindow(), bar);
    EXPECT_EQ(bar->GetMenuBarElement(), m_menuBar);
    EXPECT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenu(1), m_menuBar->GetChild(1));
    EXPECT_EQ(bar->GetMenuRect(0).x, 5);
    // Menus and entries have no window of their own and cover nothing.
    wxRect rect(1, 2, 3, 4);
    m_menuBar->GetChild(0)->GetLiveRect(rect);
    EXPECT_EQ(rect, wxRect());
    // Shown again, the bar is the same one.
    EXPECT_TRUE(m_menuBar->CreateLiveWindow(true));
    EXPECT_EQ(m_emulator->GetMenuBar(), bar);
}

TEST_F(MenuSurfaceTest, ARelabelledMenuTakesItsNewPlaceOnTheBar)
{
    wbMenuBar* bar = m_emulator->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    const wxRect before = bar->GetMenuRect(1);
    wbProxy* file = m_menuBar->GetChild(0);
    wbProperty* label = file->GetProperties().FindProperty(wxT("Label"));
    const wxVariant previous = label->GetVariant();
    label->SetValue(wxString(wxT("A much longer &File label")));
    EXPECT_EQ(file->OnPropertyChanged(label, previous, true), 1);
    EXPECT_GT(bar->GetMenuRect(1).x, before.x);
}

TEST_F(MenuSurfaceTest, DeletingTheBarTakesItOffTheEmulator)
{
    for (bool destroyFirst : {true, false})
    {
        if (!m_menuBar)
        {
            AddMenuBar();
            AddMenu(wxT("&File"), wxT("itemMenu3"));
            m_frame->CreateLiveWindows(true);
        }
        ASSERT_NE(m_emulator->GetMenuBar(), nullptr);
        if (destroyFirst)
            m_menuBar->DestroyLiveWindows();
        // Deleting with its live window still shown lets the emulator
        // drop the bar too, instead of keeping a destroyed window.
        m_menuBar->DeleteRecursively(!destroyFirst);
        m_menuBar = nullptr;
        EXPECT_EQ(m_emulator->GetMenuBar(), nullptr) << destroyFirst;
        EXPECT_EQ(m_frame->GetChildCount(), 0u);
    }
}
}  // namespace
