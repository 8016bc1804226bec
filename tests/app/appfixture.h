// The application's project manager, kinds and modules, for tests that
// open and save real projects in-process.
#pragma once

#include <gtest/gtest.h>

#include <wx/variant.h>
#include <vector>

#include "app/dialogmodule.h"
#include "app/doctemplates.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/managersupport.h"
#include "support/testsupport.h"

namespace fwtest
{
// A project manager set up as the application sets it up: its icons,
// document kinds and modules.
class AppProjects : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = MakeManager();
        wbRegisterIcons(*m_manager);
        wbRegisterDocumentTemplates(*m_manager);
        ASSERT_TRUE(m_manager->Initialize(m_dir.Path()));
    }
    void TearDown() override
    {
        DeleteProjectManager(m_manager);
    }

    // The project manager of the test: the framework's own unless a test
    // needs the designer's.
    virtual pmProjectManager* MakeManager() { return new pmProjectManager; }

    std::vector<wxVariant> DesignValues(pmProject* project)
    {
        std::vector<wxVariant> values;
        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        EXPECT_NE(nullptr, data);
        if (data)
            data->AppendValues(values);
        return values;
    }

    pmProject* Reopen(pmProject* project)
    {
        wxString path = project->GetFilename();
        project->SetModified(false);
        delete project;
        return m_manager->OpenProject(path, false);
    }

    TempDir m_dir;
    pmProjectManager* m_manager = nullptr;
};
}  // namespace fwtest
