// The tools module: the custom commands of the Tools menu and the project
// tree's menu, the setup wizard, support, stopping the current task and
// the test windows, bound by the module itself.
#pragma once

#include "framework/module.h"

class wxCommandEvent;
class wxUpdateUIEvent;

class wbToolsModule : public pmModule
{
public:
    wbToolsModule() = default;

    bool OnInit() override
    {
        BindToolsCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }

    static wbToolsModule* Find();

    // The custom commands of the Tools menu (wbID_CUSTOM_TOOLS_FIRST to
    // _LAST) and of the project tree's menu (wbID_CUSTOM_CONTEXT_FIRST to
    // _LAST), found by the item's id; Edit Tools (wbID_CUSTOM_EDIT_TOOLS).
    void OnToolsMenuCommand(wxCommandEvent& event);
    void OnContextMenuCommand(wxCommandEvent& event);
    void OnEditTools(wxCommandEvent& event);
    // Tasks > Set Up Formwrighter: the setup wizard over the main frame.
    void OnSetUp(wxCommandEvent& event);
    void OnSupport(wxCommandEvent& event);
    void OnStopCurrentTask(wxCommandEvent& event);
    void OnUpdateStopCurrentTask(wxUpdateUIEvent& event);
    // Test Window: the selected element's design runs as a real window.
    void OnTestWindow(wxCommandEvent& event);
    // Test XRC Window: the selected design as its XRC loads.
    void OnTestXRCWindow(wxCommandEvent& event);
    void OnUpdateNeedsTopLevelWindow(wxUpdateUIEvent& event);    // Test

private:
    void BindToolsCommands();

    wxDECLARE_DYNAMIC_CLASS(wbToolsModule);
};
