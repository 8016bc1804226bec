// The design module and the modules that took over its tasks: each binds its
// own commands, and no command's state is answered by two of them, so what
// a menu item shows never depends on the order the modules were registered
// in.
#include "app/designmodulefixture.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/filename.h>

#include "app/appmenuids.h"
#include "app/appmodule.h"
#include "codegen/projectsymbols.h"
#include "app/commands/elementcommands.h"
#include "editor/elementtoolids.h"
#include "framework/module.h"
#include "model/newelement.h"

namespace
{
using fwtest::DesignModuleTest;

// The registered modules other than the application module whose handler
// answered the state of the command.
std::vector<pmModule*> ModulesAnswering(int id)
{
    std::vector<pmModule*> answering;
    for (pmModule* module : pmModule::GetModules())
    {
        if (module == wbAppModule::Find())
            continue;
        wxUpdateUIEvent update(id);
        if (module->ProcessEvent(update))
            answering.push_back(module);
    }
    return answering;
}

TEST_F(DesignModuleTest, EachModuleAnswersItsOwnCommandsAndNoCommandHasTwo)
{
    AddDialogDesign();
    // The modules are registered beside the design module, at its priority.
    for (pmModule* module : std::initializer_list<pmModule*>{m_documents, m_elements, m_panes, m_transfer, m_code, m_tools})
        EXPECT_EQ(module->GetPriority(), m_module->GetPriority());

    const struct
    {
        int id;
        pmModule* module;
        const char* what;
    } owners[] = {
        {wbID_CONFIGURATIONS, m_module, "Configurations..."},
        {wbID_REFRESH_WINDOW, m_documents, "Refresh"},
        {wbID_SORT_CHILDREN, m_documents, "Sort Children"},
        {wbID_ADD_ELEMENT, m_elements, "Add Element..."},
        {wbKIND_APPLICATION, m_elements, "the application element"},
        {wbID_ALIGN_LEFT, m_elements, "align left"},
        {wbID_TOGGLE_OUTPUT_WINDOW, m_panes, "the Output pane"},
        {wbID_IMPORT_XRC, m_transfer, "Import Dialog from XRC"},
        {wbID_ADD_FUNCTION, m_code, "Add Function"},
        {wbID_GO_TO_SOURCE_LINE, m_code, "go to the source line"},
        {wbID_STOP_CURRENT_TASK, m_tools, "Stop"},
    };
    for (const auto& owner : owners)
        EXPECT_EQ(ModulesAnswering(owner.id), std::vector<pmModule*>{owner.module}) << owner.what;

    for (int id = 1; id < 3000; ++id)
        EXPECT_LE(ModulesAnswering(id).size(), 1u) << "command " << id;
}

// The project-wide file names: of the project given, else of the current one;
// with no project there is none.
TEST_F(DesignModuleTest, ProjectWideFileNamesAreTheCurrentProjectsWhenNoneIsGiven)
{
    m_data->m_xrcFilename = wxT("forms.xrc");
    m_data->m_resourceArchive = wxT("forms.zip");
    m_data->m_resourceXrcCpp = wxT("forms_xrc.cpp");
    ASSERT_EQ(m_manager->GetCurrentProject(), m_project);
    EXPECT_EQ(wbDialogModule::GetGlobalXRCFilename(nullptr, false), wxT("forms.xrc"));
    EXPECT_EQ(wbDialogModule::GetResourceArchiveFilename(nullptr, false), wxT("forms.zip"));
    EXPECT_EQ(wbDialogModule::GetXRCSourceFilename(m_project, true),
              wxFileName(m_project->GetDataFolder(), wxT("forms_xrc.cpp")).GetFullPath());
    EXPECT_TRUE(GetGlobalXRCFilename(nullptr, false).empty());
}
}  // namespace
