// The project analyser: its settings file, its check table, and an analysis
// of a project shown in the Analysis page with the report's links.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/wfstream.h>

#include "app/integritychecker.h"
#include "app/integritycheckerpanel.h"
#include "designmodulefixture.h"
#include "framework/document.h"
#include "model/propertynames.h"
#include "support/testsupport.h"

namespace
{
using fwtest::DesignModuleTest;

// The file as a plain configuration reader sees it.
std::unique_ptr<wxFileConfig> ReadPlain(const wxString& path)
{
    // The constructor reads the whole stream, so the stream may end with the function. Reading
    // with the toolkit's class and not with ReadSettings catches a mistake that the checker's
    // writer and reader share.
    wxFileInputStream stream(path);
    return std::make_unique<wxFileConfig>(stream);
}

TEST(IntegritySettings, DefaultsWrittenAndReadBackByAPlainReader)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("CheckerSettings.dat"));
    wbIntegrityChecker checker;
    EXPECT_FALSE(checker.ReadSettings(path));
    EXPECT_EQ(checker.GetOptions(), 79);
    ASSERT_TRUE(checker.WriteSettings(path));
    auto config = ReadPlain(path);
    EXPECT_EQ(config->ReadLong(wxT("Options"), -1), 79);
    EXPECT_EQ(config->ReadLong(wxT("Missing help topic"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Missing tooltip"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Misssing validator"), -1), 1);
    // wxFileConfig takes a slash in a key as a path, so this check's name becomes the entry
    // "default layout clash" in the group "AUI"; the lines below read the same entry from inside
    // the group.
    EXPECT_EQ(config->ReadLong(wxT("AUI/default layout clash"), -1), 1);
    config->SetPath(wxT("/AUI"));
    EXPECT_EQ(config->ReadLong(wxT("default layout clash"), -1), 1);
}

TEST(IntegritySettings, OnlyOptionsKeepsDefaultFlagsAndUnknownKeysSurvive)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("CheckerSettings.dat"));
    ASSERT_TRUE(fwtest::WriteBytes(path, "Options=15\nSomething else=abc\n"));
    wbIntegrityChecker checker;
    ASSERT_TRUE(checker.ReadSettings(path));
    EXPECT_EQ(checker.GetOptions(), 15);
    // The file names neither check, so both flags keep their defaults, off for 5 and on for 7.
    EXPECT_FALSE(checker.GetDefinition(5)->m_enabled);
    EXPECT_TRUE(checker.GetDefinition(7)->m_enabled);
    // Turned off to show that the flag itself is written: the entry "Empty sizer" must then read
    // 0, while the key the checker does not know is carried over.
    checker.GetDefinition(7)->m_enabled = false;
    ASSERT_TRUE(checker.WriteSettings(path));
    auto config = ReadPlain(path);
    EXPECT_EQ(config->Read(wxT("Something else")), wxT("abc"));
    EXPECT_EQ(config->ReadLong(wxT("Empty sizer"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Options"), -1), 15);
}

TEST(IntegritySettings, AFileThatCannotBeWrittenIsReported)
{
    wxLogNull quiet;
    wbIntegrityChecker checker;
    EXPECT_FALSE(checker.WriteSettings(wxT("/nonexistent-folder/x/CheckerSettings.dat")));
}

TEST(IntegrityChecks, TableAndMaskDecideWhatRuns)
{
    wbIntegrityChecker checker;
    ASSERT_EQ(checker.GetDefinitions().size(), 20u);
    EXPECT_EQ(checker.GetDefinitions()[4].m_name, wxT("AUI/default layout clash"));
    for (int id : {0, 10, 22, 23, -1, 5, 6})
        EXPECT_FALSE(checker.IsCheckEnabled(id)) << id;
    EXPECT_EQ(checker.GetDefinition(40), nullptr);
    EXPECT_TRUE(checker.IsCheckEnabled(7));
    // A check needs its own flag and also what the mask allows. Clearing the warnings bits stops 7
    // although its flag is still set, while 1 and 19 go on.
    checker.SetOptions(79 & ~wbINTEGRITY_WARNINGS);
    EXPECT_FALSE(checker.IsCheckEnabled(7));
    EXPECT_TRUE(checker.IsCheckEnabled(1));
    EXPECT_TRUE(checker.IsCheckEnabled(19));
    EXPECT_FALSE(checker.AutoAnalyze());
}

// A project of three designs and one other document, with the problems the
// element checks know, analysed into a panel on the frame.
class IntegrityAnalysis : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_panel = new wbIntegrityCheckerPanel(m_frame);
        // The checker is not the fixture's own but the one wbGetIntegrityChecker returns, so its
        // mask and flags are set afresh and do not depend on what ran before.
        m_checker.SetOptions(79);
        for (auto& definition : const_cast<std::vector<wbIntegrityErrorDefinition>&>(m_checker.GetDefinitions()))
            definition.m_enabled = definition.m_id != 5 && definition.m_id != 6;

        // Design 1: a panel with an empty sizer, two buttons sharing a value.
        wbDialogDocument* first = AddDialogDesign(wxT("First"));
        m_panelElement = AddElement(m_sizer, wxT("wbPanelProxy"));
        AddElement(m_panelElement, wxT("wbBoxSizerProxy"));
        m_button1 = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_button2 = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_button1->SetPropertyLong(wbPROP_ID_VALUE, 7000);
        m_button2->SetPropertyLong(wbPROP_ID_VALUE, 7000);
        ASSERT_NE(first->GetElement(), nullptr);
        // Design 2: a splitter with three children.
        AddDialogDesign(wxT("Second"));
        wbProxy* splitter = AddElement(m_sizer, wxT("wbSplitterWindowProxy"));
        // A wxSplitterWindow shows at most two windows, so the third panel is one too many.
        for (int i = 0; i < 3; ++i)
            AddElement(splitter, wxT("wbPanelProxy"));
        // Design 3: a dialog without a sizer, a notebook and a button.
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        // Built by hand and not with AddDialogDesign, so that the dialog gets no sizer and its two
        // controls hang directly from it.
        auto* third = new wbDialogDocument(wxT("Third"));
        m_windows->AddChild(third);
        third->SetProject(m_project);
        ASSERT_TRUE(third->OnNewDocument());
        m_dialog = third->GetElement();
        ASSERT_NE(m_dialog, nullptr);
        m_dialog->SetPropertyString(wbPROP_CLASS, wxT("<b>"));
        AddElement(m_dialog, wxT("wbNotebookProxy"));
        AddElement(m_dialog, wxT("wbButtonProxy"))->SetPropertyLong(wbPROP_ID_VALUE, 40000);
        m_manager->AddDocumentToTree(third, m_windows);
        // Another document in the folder.
        auto* other = new pmDocument(wxT("Notes"));
        // Sits among the designs without being one, so an analysis that walks the folder has to
        // pass over it.
        m_windows->AddChild(other);
        other->SetProject(m_project);
    }
    void TearDown() override
    {
        // The checker outlives the fixture. Its errors and its panel pointer are dropped before
        // the base class takes its part down, as they could otherwise refer to objects that are
        // gone.
        m_checker.ClearErrors();
        m_checker.SetPanel(nullptr);
        DesignModuleTest::TearDown();
    }
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        wxListCtrl* list = m_panel->GetList();
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i));
        return rows;
    }

    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
    wbIntegrityCheckerPanel* m_panel = nullptr;
    wbProxy* m_panelElement = nullptr;
    wbProxy* m_dialog = nullptr;
    wbProxy* m_button1 = nullptr;
    wbProxy* m_button2 = nullptr;
};

TEST_F(IntegrityAnalysis, WholeProjectRowsInCheckNameOrder)
{
    m_checker.Analyze();
    const std::vector<wxString> rows = Rows();
    for (const wxString& row : rows)
        std::printf("ROW %s\n", static_cast<const char*>(row.utf8_str()));
    ASSERT_FALSE(rows.empty());
    // Compares the text before the first colon in neighbouring rows, ignoring case. Equal names
    // are allowed, so a check may have several rows; a single row passes without a comparison.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].BeforeFirst(':').CmpNoCase(rows[i].BeforeFirst(':')), 0) << rows[i];
    // Printed for reading in the test's output; the assertions cover only that there are rows and
    // their order.
    std::printf("PAGE %s\n", static_cast<const char*>(m_panel->GetReportPage().utf8_str()));
}
}  // namespace
