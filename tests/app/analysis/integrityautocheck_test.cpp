// The analyser looking by itself: after an edit, its undo, a cut or a
// deletion, a new design and a project load when the user has it check while
// editing, and never while a project closes; the compiler kinds' checks of a
// project's configurations.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/filefn.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>

#include <functional>

#include "app/commands/elementcommands.h"
#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckerpanel.h"
#include "build/configtemplate.h"
#include "app/designmodulefixture.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogcommand.h"
#include "model/integrityfindings.h"
#include "model/propertynames.h"
#include "support/testsupport.h"

namespace
{
const int kBadChildCount = 4;

wxString FixturePath()
{
    return fwtest::SourceDir() + wxT("/tests/app/fixtures/analysis/clashingconfigurations.fwp");
}

// A document that, going away, notes whether an analysis could start then.
class ClosingProbe : public pmDocument
{
public:
    explicit ClosingProbe(std::vector<int>& seen) : pmDocument(wxT("Probe")), m_seen(seen) {}
    ~ClosingProbe() override
    {
        wbIntegrityChecker& checker = wbGetIntegrityChecker();
        m_seen.push_back(checker.GetOptions());
        m_seen.push_back(checker.AutoAnalyze() ? 1 : 0);
    }

private:
    std::vector<int>& m_seen;
};

// A project whose first design holds a splitter with three panels (a "Bad
// child count"), analysed into a panel on the frame.
class IntegrityAutoCheck : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_panel = new wbIntegrityCheckerPanel(m_frame);
        m_first = AddDialogDesign(wxT("First"));
        m_splitter = AddElement(m_sizer, wxT("wbSplitterWindowProxy"));
        for (int i = 0; i < 3; ++i)
            m_pane = AddElement(m_splitter, wxT("wbPanelProxy"));
        ASSERT_NE(m_pane, nullptr);
    }
    void TearDown() override
    {
        wbSetNewElementAsker(nullptr);
        m_checker.ClearErrors();
        m_checker.SetPanel(nullptr);
        DesignModuleTest::TearDown();
        // The checker is the program's one: the next test finds the defaults.
        m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS);
    }

    // The findings as an analysis leaves them, replaced by one marker.
    void Mark()
    {
        m_checker.ClearErrors();
        wbIntegrityErrorInstance marker(7);
        marker.m_message = wxT("marker");
        m_checker.AddFinding(marker);
    }
    bool HasMarker()
    {
        for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
            if (m_checker.GetFindings().Item(i)->m_message == wxT("marker"))
                return true;
        return false;
    }
    // An analysis ran: the marker went and the splitter's finding is
    // listed.
    bool Analysed()
    {
        wxListCtrl* list = m_panel->GetList();
        bool listed = false;
        for (long row = 0; row < list->GetItemCount(); ++row)
            listed = listed || list->GetItemText(row).StartsWith(wxT("Bad child count: wxSplitterWindow"));
        return !HasMarker() && listed;
    }

    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
    wbIntegrityCheckerPanel* m_panel = nullptr;
    wbDialogDocument* m_first = nullptr;
    wbProxy* m_splitter = nullptr;
    wbProxy* m_pane = nullptr;
    int m_round = 0;
};

TEST_F(IntegrityAutoCheck, EditsUndoCutsDeletionsNewDesignsAndLoadsAnalyseOnlyWhenAsked)
{
    struct Case
    {
        const char* name;
        // What comes before (and analyses nothing), then the user's action.
        std::function<void()> prepare;
        std::function<void()> act;
        // A load clears the findings whether or not it analyses.
        bool clears;
    };
    wbDialogDocument* spare = nullptr;
    const Case cases[] = {
        {"an edit", [] {},
         [&] {
             ChangeElementPropertyValue(m_pane, wbPROP_ID_NAME,
                                        wxVariant(wxString::Format(wxT("ID_PANE_%d"), ++m_round)));
         },
         false},
        {"an undo",
         [&] { ChangeElementPropertyValue(m_pane, wbPROP_ID_NAME, wxVariant(wxString(wxT("ID_UNDONE")))); },
         [&] { m_first->GetHistory()->Undo(); }, false},
        {"a redo",
         [&] {
             ChangeElementPropertyValue(m_pane, wbPROP_ID_NAME, wxVariant(wxString(wxT("ID_REDONE"))));
             m_first->GetHistory()->Undo();
         },
         [&] { m_first->GetHistory()->Redo(); }, false},
        {"a cut element", [] {},
         [&] { wxDynamicCast(m_text->GetDocument(), wbDialogDocument)->Cut(); }, false},
        {"a deleted element", [] {},
         [&] { wxDynamicCast(m_choice->GetDocument(), wbDialogDocument)->Delete(); }, false},
        {"a cut design", [&] { spare = AddDialogDesign(wxT("Spare")); }, [&] { spare->Cut(); }, false},
        {"a deleted design", [&] { spare = AddDialogDesign(wxT("Spare")); },
         [&] {
             fwtest::ScriptedAnswerer answers({wxYES});
             spare->Delete();
             EXPECT_EQ(answers.Asked().size(), 1u);
         },
         false},
        {"a new design",
         [&] {
             wbSetNewElementAsker(&wbAnswerNewElementWithDefaults);
             Select(m_first);
         },
         [&] {
             wxCommandEvent command(wxEVT_MENU, wbKIND_DIALOG);
             m_elements->ProcessEvent(command);
         },
         false},
        {"a project load", [] {},
         [&] {
             // The fixture's design holds a splitter with three panels too.
             const wxString copy = m_dir.File(wxString::Format(wxT("loaded%d.fwp"), ++m_round));
             ASSERT_TRUE(wxCopyFile(FixturePath(), copy));
             ASSERT_NE(m_manager->OpenProject(copy, false), nullptr);
         },
         true},
    };
    for (const Case& c : cases)
        for (const bool automatic : {true, false})
        {
            // Each round starts from the design this test made.
            Select(m_first);
            AddDialogDesign(wxT("Again"));
            m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS);
            c.prepare();
            m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS | (automatic ? wbINTEGRITY_AUTO_CHECK : 0));
            Mark();
            c.act();
            if (automatic)
                EXPECT_TRUE(Analysed()) << c.name;
            else
                EXPECT_EQ(m_checker.GetFindings().GetCount(), c.clears ? 0u : 1u) << c.name;
        }
}

TEST_F(IntegrityAutoCheck, NothingStartsWhileAProjectClosesAndTheMaskComesBackAfterOrWhenCancelled)
{
    std::vector<int> seen;
    auto* probe = new ClosingProbe(seen);
    m_windows->AddChild(probe);
    probe->SetProject(m_project);
    const int options = wbINTEGRITY_DEFAULT_OPTIONS | wbINTEGRITY_AUTO_CHECK;
    m_checker.SetOptions(options);
    // A close the user cancels when asked to save leaves the checking on.
    m_project->SetModified(true);
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL});
        ASSERT_FALSE(m_project->Close());
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    EXPECT_EQ(m_checker.GetOptions(), options);
    EXPECT_TRUE(seen.empty());
    m_checker.Analyze();
    ASSERT_GT(m_checker.GetFindings().GetCount(), 0u);
    m_project->SetModified(false);
    fwtest::ScriptedAnswerer answers({}, wxNO);
    ASSERT_TRUE(m_project->Close());
    m_project = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0] & wbINTEGRITY_AUTO_CHECK, 0);
    EXPECT_EQ(seen[1], 0);
    EXPECT_EQ(m_checker.GetFindings().GetCount(), 0u);
    EXPECT_EQ(m_checker.GetOptions(), options);
}

// A project opened with checking on is analysed as it stands once loaded:
// the findings are its own, whether another project was open before or
// none.
TEST_F(IntegrityAutoCheck, AProjectOpenedWithCheckingOnShowsItsOwnFindings)
{
    for (const bool alone : {false, true})
    {
        SCOPED_TRACE(alone ? "opened alone" : "opened beside another");
        if (alone)
        {
            fwtest::ScriptedAnswerer answers({}, wxNO);
            ASSERT_TRUE(m_manager->CloseAllProjects(true));
            m_project = nullptr;
        }
        m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS | wbINTEGRITY_AUTO_CHECK);
        const wxString copy = m_dir.File(alone ? wxT("alone.fwp") : wxT("beside.fwp"));
        ASSERT_TRUE(wxCopyFile(FixturePath(), copy));
        pmProject* opened = m_manager->OpenProject(copy, false);
        ASSERT_NE(opened, nullptr);
        size_t own = 0;
        for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
        {
            const wbIntegrityErrorInstance* finding = m_checker.GetFindings().Item(i);
            own += finding->m_definitionId == kBadChildCount && finding->m_element &&
                           finding->m_element->GetProject() == opened
                       ? 1
                       : 0;
        }
        EXPECT_EQ(own, 1u);
        EXPECT_TRUE(Analysed());
    }
}

// The fixture's configurations: VC++ Project ones naming "9", "9 (Express)"
// and "8" for one project file, one on a file of its own, a GCC one, a VC++
// (nmake) one and one of a compiler kind this version does not know.
TEST_F(IntegrityAutoCheck, EachCompilerKindChecksItsConfigurationsOnce)
{
    const wxString copy = m_dir.File(wxT("clash.fwp"));
    ASSERT_TRUE(wxCopyFile(FixturePath(), copy));
    pmProject* project = m_manager->OpenProject(copy, false);
    ASSERT_NE(project, nullptr);
    Select(FindDialogModuleClientData(project)->m_windowsFolder);
    ASSERT_EQ(m_manager->GetCurrentProject(), project);
    struct Case
    {
        int options;
        std::vector<wxString> rows;
    };
    const Case cases[] = {
        {wbINTEGRITY_DEFAULT_OPTIONS, {wxT("Inconsistent configuration: VC++ Project Release")}},
        {wbINTEGRITY_DEFAULT_OPTIONS & ~wbINTEGRITY_CONFIGURATIONS, {}},
        {wbINTEGRITY_DEFAULT_OPTIONS & ~wbINTEGRITY_WARNINGS, {}},
    };
    for (const Case& c : cases)
    {
        m_checker.SetOptions(c.options);
        m_checker.Analyze();
        std::vector<wxString> rows;
        wxListCtrl* list = m_panel->GetList();
        for (long row = 0; row < list->GetItemCount(); ++row)
            if (list->GetItemText(row).StartsWith(wxT("Inconsistent configuration")))
                rows.push_back(list->GetItemText(row));
        EXPECT_EQ(rows, c.rows) << c.options;
        // The gauge counted the configurations' step and the one design.
        EXPECT_EQ(m_panel->GetGauge()->GetRange(), (c.options & wbINTEGRITY_CONFIGURATIONS) ? 2 : 1);
    }
    // The report names the configuration and says what to do.
    m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS);
    m_checker.Analyze();
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
    {
        const wbIntegrityErrorInstance& finding = *m_checker.GetFindings().Item(i);
        if (finding.m_definitionId != wbINCONSISTENT_CONFIGURATION_CHECK)
            continue;
        const wxString html = m_checker.GetErrorHtml(finding);
        EXPECT_TRUE(html.StartsWith(wxT("<b>Inconsistent configuration: VC++ Project Release</b><p>"))) << html;
        EXPECT_TRUE(html.Contains(wxT("The compiler version in your configurations is not consistently set.")));
        EXPECT_FALSE(html.Contains(wxT("proxy:"))) << html;
    }
}
}  // namespace

namespace
{
using IntegrityAutoCheckEdits = IntegrityAutoCheck;

// Removing a style through the report is an edit of each design it
// touches: checking while editing must not replace the findings the removal
// is still going through.
TEST_F(IntegrityAutoCheckEdits, RemovingAStyleReachesEveryFindingThatOffersIt)
{
    wbProxy* first = AddElement(m_sizer, wxT("wbButtonProxy"));
    wbProxy* second = AddElement(m_sizer, wxT("wbButtonProxy"));
    for (wbProxy* button : {first, second})
        button->SetPropertyBool(wxT("wxBU_EXACTFIT"), true);
    m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS | wbINTEGRITY_AUTO_CHECK);
    m_checker.ClearErrors();
    for (wbProxy* button : {first, second})
    {
        wbIntegrityErrorInstance finding(8, button, nullptr);
        finding.m_message = wxT(" <a href=\"disablestyle:8,wxBU_EXACTFIT\">Remove this style</a>.");
        m_checker.AddFinding(finding);
    }
    m_checker.ShowErrors(false);
    fwtest::ScriptedAnswerer answers({wxYES});
    EXPECT_TRUE(m_checker.HandleLink(wxT("disablestyle:8,wxBU_EXACTFIT")));
    EXPECT_FALSE(first->GetPropertyBool(wxT("wxBU_EXACTFIT")));
    EXPECT_FALSE(second->GetPropertyBool(wxT("wxBU_EXACTFIT")));
    EXPECT_EQ(answers.Asked().size(), 1u);
    // Then the designs were looked at again, as after any edit.
    EXPECT_TRUE(Analysed());
}
}  // namespace
