// A frame element on the stand-in document of the design services, and
// stand-ins for the bars a frame holds (menu bar, tool bars, status bar),
// which tell what they are through their kinds only.
#pragma once

#include <gtest/gtest.h>

#include "elements/menus/frameproxy.h"
#include "elements/window/windowproxy.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/designservices.h"

namespace fwtest
{
// A bar child: it has no live window and writes one marked line of code.
class StandInBar : public wbWindowProxy
{
public:
    StandInBar(std::uint64_t traits, const wxString& marker) : m_traits(traits), m_marker(marker) {}
    wbProxy* Clone() const override { return new StandInBar(*this); }
    std::uint64_t GetKindTraits() const override { return wbWindowProxy::GetKindTraits() | m_traits; }
    wxString GenerateCreationCode(int) override { return wxT("\t// ") + m_marker + wxT("\n"); }
    bool GeneratesChildCode() override { return true; }
    bool CreateLiveWindow(bool) override { return true; }

private:
    std::uint64_t m_traits;
    wxString m_marker;
};

class FrameDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_frame = MakeElement<wbFrameProxy>(wxT("wbFrameProxy"), nullptr);
        ASSERT_NE(m_frame, nullptr);
        m_frame->SetDocument(&m_services.m_document);
        m_frame->SetPropertyString(wxT("Class"), wxT("MyFrame"));
        m_frame->SetCodeVariable(wxT("itemFrame1"));
    }
    void TearDown() override
    {
        if (!m_frame)
            return;
        m_frame->DestroyLiveWindows();
        m_frame->ClearDocumentRecursive();
        m_frame->DeleteRecursively(false);
        m_frame = nullptr;
    }

    // A bar added to the frame: 'M' menu bar, 'T' tool bar, 'A' AUI tool
    // bar, 'S' status bar.
    StandInBar* AddBar(char kind)
    {
        std::uint64_t traits = 0;
        wxString marker;
        switch (kind)
        {
        case 'M': traits = wbTRAIT_MENU_BAR; marker = wxT("menu bar"); break;
        case 'T': traits = wbTRAIT_TOOL_BAR; marker = wxT("tool bar"); break;
        case 'A': traits = wbTRAIT_TOOL_BAR | wbTRAIT_AUI_TOOL_BAR; marker = wxT("AUI tool bar"); break;
        default: traits = wbTRAIT_STATUS_BAR; marker = wxT("status bar"); break;
        }
        auto* bar = new StandInBar(traits, marker);
        m_frame->AddChild(bar);
        return bar;
    }

    DesignServices m_services;
    wbFrameProxy* m_frame = nullptr;
};
}  // namespace fwtest
