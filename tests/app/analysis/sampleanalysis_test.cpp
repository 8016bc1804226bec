// The Elements sample, the project the welcome dialog opens, analysed as
// the user's Analyze Project analyses it: with the analyser's own checks and
// options it has no error and no warning to report.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "app/analysis/integritychecker.h"
#include "app/designmodulefixture.h"
#include "framework/project.h"
#include "model/integrityfindings.h"
#include "support/testsupport.h"

namespace
{
class ElementsSampleAnalysis : public fwtest::DesignModuleTest
{
protected:
    void TearDown() override
    {
        m_checker.ClearErrors();
        DesignModuleTest::TearDown();
    }
    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
};

TEST_F(ElementsSampleAnalysis, TheSampleHasNoErrorAndNoWarning)
{
    // The checks as a new user has them: a checker made afresh knows them.
    const wbIntegrityChecker defaults;
    for (const wbIntegrityErrorDefinition& definition : defaults.GetDefinitions())
        m_checker.GetDefinition(definition.m_id)->m_enabled = definition.m_enabled;
    m_checker.SetOptions(wbINTEGRITY_DEFAULT_OPTIONS);

    const wxString copy = m_dir.File(wxT("Elements.fwp"));
    ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + wxT("/samples/Elements/Elements.fwp"), copy));
    pmProject* sample = m_manager->OpenProject(copy, false);
    ASSERT_NE(sample, nullptr);
    Select(FindDialogModuleClientData(sample)->m_windowsFolder);
    ASSERT_EQ(m_manager->GetCurrentProject(), sample);
    ASSERT_TRUE(m_checker.Analyze());

    size_t errorsAndWarnings = 0;
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
    {
        const wbIntegrityErrorInstance& finding = *m_checker.GetFindings().Item(i);
        const wbIntegrityErrorDefinition* definition = m_checker.GetDefinition(finding.m_definitionId);
        ASSERT_NE(definition, nullptr);
        if (definition->m_kind == 1 || definition->m_kind == 2)
        {
            ++errorsAndWarnings;
            ADD_FAILURE() << m_checker.GetErrorTitle(finding) << " " << finding.m_message;
        }
    }
    EXPECT_EQ(errorsAndWarnings, 0u);
}
}  // namespace
