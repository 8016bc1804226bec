// The Analysis page of the Output pane used with the pointer: every click
// goes through the X server (xdotool) as a user's mouse sends it. The user
// presses "Analyze Now", sees the rows, clicks one and reads its report,
// then follows the report's "Disable this check" link.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/html/htmlcell.h>
#include <wx/listctrl.h>

#include <functional>

#include "app/appprojectmanager.h"
#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/buildandrun/outputwindow.h"
#include "app/designmodulefixture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
class AnalysisByPointer : public fwtest::DesignModuleTest
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    int LayoutFlags() const override { return 0x80; }
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Room for the report below the list's row: the pane is tall (a
        // dock takes under a third of the frame).
        m_frame->SetSize(1100, 1000);
        m_frame->Show();
        m_manager->WriteConfigInt(wxT("Misc/OutputWindowY"), 320);
        m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS);
        // A splitter with three panels and a panel holding an empty sizer.
        m_design = AddDialogDesign(wxT("Analysed"));
        wbProxy* splitter = AddElement(m_sizer, wxT("wbSplitterWindowProxy"));
        for (int i = 0; i < 3; ++i)
            AddElement(splitter, wxT("wbPanelProxy"));
        AddElement(AddElement(m_sizer, wxT("wbPanelProxy")), wxT("wbBoxSizerProxy"));
        Select(m_design);
        // Pages count from 1 here.
        m_module->ShowOutputWindow(true, wbOutputWindow::PAGE_ANALYSIS + 1);
        m_panel = wxDynamicCast(m_frame->FindWindow(13900), wbIntegrityCheckerPanel);
        ASSERT_NE(m_panel, nullptr);
        ASSERT_TRUE(fwtest::RunEventsUntil([this] { return m_panel->IsShownOnScreen(); }, 5000));
    }
    void TearDown() override
    {
        m_checker.ClearErrors();
        DesignModuleTest::TearDown();
    }

    // Clicks at the window's point with the real pointer until the
    // condition holds; the shared display may hide the frame behind another
    // test's window or drop a click, so the frame is raised and the click
    // sent again.
    bool ClickUntil(wxWindow* window, const wxPoint& point, const std::function<bool()>& arrived)
    {
        for (int attempt = 0; attempt < 5 && !arrived(); ++attempt)
        {
            m_frame->Raise();
            fwtest::RunEventsFor(150);
            const wxPoint screen = window->ClientToScreen(point);
            fwtest::RunCommand("xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
                               " click 1");
            fwtest::RunEventsUntil(arrived, 2500);
        }
        return arrived();
    }
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        for (long row = 0; row < m_panel->GetList()->GetItemCount(); ++row)
            rows.push_back(m_panel->GetList()->GetItemText(row));
        return rows;
    }
    wxString ReportOfRow(long row)
    {
        const long index = static_cast<long>(m_panel->GetList()->GetItemData(row));
        return m_checker.GetErrorHtml(*m_checker.GetFindings().Item(index));
    }
    // The middle of the report's link to that target, in the report's
    // client coordinates; (-1, -1) when the page has no such link.
    wxPoint LinkPoint(const wxString& target)
    {
        wbIntegrityCheckerHtmlWindow* report = m_panel->GetReport();
        wxHtmlContainerCell* root = report->GetInternalRepresentation();
        if (!root)
            return wxPoint(-1, -1);
        for (wxHtmlTerminalCellsInterator cell(root->GetFirstTerminal(), root->GetLastTerminal()); cell; ++cell)
        {
            wxHtmlLinkInfo* link = cell->GetLink();
            if (!link || link->GetHref() != target)
                continue;
            const wxPoint middle = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
            return report->CalcScrolledPosition(middle);
        }
        return wxPoint(-1, -1);
    }

    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
    wbDialogDocument* m_design = nullptr;
    wbIntegrityCheckerPanel* m_panel = nullptr;
};

TEST_F(AnalysisByPointer, AnalyzeNowListsRowsAClickedRowShowsItsReportAndItsLinkDisablesTheCheck)
{
    wxListCtrl* list = m_panel->GetList();
    wxWindow* analyze = m_panel->FindWindow(wbIntegrityCheckerPanel::ID_ANALYZE);
    ASSERT_NE(analyze, nullptr);
    ASSERT_TRUE(fwtest::RunEventsUntil([analyze] { return analyze->IsEnabled(); }, 5000));
    ASSERT_TRUE(ClickUntil(analyze, wxPoint(analyze->GetClientSize().x / 2, analyze->GetClientSize().y / 2),
                           [list] { return list->GetItemCount() > 0; }));

    // The rows in check-name order, the first one's report shown.
    const std::vector<wxString> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].BeforeFirst(':').CmpNoCase(rows[i].BeforeFirst(':')), 0) << rows[i];
    EXPECT_EQ(m_panel->GetReportPage(), ReportOfRow(0));

    // A click on the "Empty sizer" row shows its report.
    long emptySizer = -1;
    for (long row = 0; row < list->GetItemCount() && emptySizer == -1; ++row)
        if (rows[row].StartsWith(wxT("Empty sizer")))
            emptySizer = row;
    ASSERT_GT(emptySizer, 0) << rows.size();
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(emptySizer, rect));
    const wxString expected = ReportOfRow(emptySizer);
    ASSERT_TRUE(ClickUntil(list, wxPoint(rect.x + 40, rect.y + rect.height / 2),
                           [this, expected] { return m_panel->GetReportPage() == expected; }))
        << m_panel->GetReportPage();
    EXPECT_TRUE(list->GetItemState(emptySizer, wxLIST_STATE_SELECTED) != 0);

    // Its "Disable this check" link takes the check's rows away; the user
    // turns the wheel over the report until the link is in sight.
    wbIntegrityCheckerHtmlWindow* report = m_panel->GetReport();
    wxPoint link;
    auto inSight = [&] {
        link = LinkPoint(wxT("disable:7"));
        return link.x >= 0 && link.y >= 0 && link.y < report->GetClientSize().y - 2;
    };
    for (int turn = 0; turn < 20 && !inSight(); ++turn)
    {
        m_frame->Raise();
        const wxPoint screen = report->ClientToScreen(wxPoint(report->GetClientSize().x / 2, 10));
        fwtest::RunCommand("xdotool mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) +
                           " click 5");
        fwtest::RunEventsFor(200);
    }
    ASSERT_TRUE(inSight()) << link.y << " in " << report->GetClientSize().y;
    const size_t before = rows.size();
    ASSERT_TRUE(ClickUntil(report, link, [this] { return !m_checker.IsCheckEnabled(7); }));
    EXPECT_LT(Rows().size(), before);
    for (const wxString& row : Rows())
        EXPECT_FALSE(row.StartsWith(wxT("Empty sizer"))) << row;
    EXPECT_TRUE(m_panel->GetReportPage().empty());
    m_checker.GetDefinition(7)->m_enabled = true;
    m_checker.SetSettingsModified(false);
}
}  // namespace
