// The pane module: the main frame's side panes shown, hidden and
// remembered, the pane switcher, the default layout and the update check,
// bound by the module itself.
#pragma once

#include "framework/module.h"

class wxCommandEvent;
class wxString;
class wxSwitcherItems;
class wxUpdateUIEvent;
class wxWindow;

class wbPaneModule : public pmModule
{
public:
    wbPaneModule() = default;

    bool OnInit() override
    {
        BindPaneCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }

    static wbPaneModule* Find();

    // The project pane ("Workspace") shown or hidden; the choice is kept in
    // "General/ShowProjectOutline".
    void ShowProjectOutline(bool show);
    // The output pane shown (at the height kept in "Misc/OutputWindowY",
    // 150 without) or hidden (its height kept); page 1 to 4 selects the
    // output, errors, debugger or analysis page, 0 leaves the page.
    void ShowOutputWindow(bool show, int page);
    // The shown output pane made taller by up to the given pixels, so that
    // a page has room for what it lists: never above half the frame, and
    // the height the user keeps is left as it is.
    static void GrowOutputWindow(int extra);
    // At start-up: the panes whose key says the user left them hidden
    // ("General/ShowProjectOutline", "General/ShowOutputWindow" false) are
    // hidden; an absent key leaves its pane shown.
    void HidePanesAsLastLeft();
    // "General/ShowOutputWindow", for whatever shows or hides the output
    // pane (a build's start and end too), so that the next start finds it
    // as it was left.
    static void RememberOutputWindowShown(bool show);
    static bool IsOutputWindowShown();
    static bool IsProjectOutlineShown();
    // The name of the pane ("projects" ... "events") holding the focus
    // window (the keyboard focus when none is given); empty when none does.
    static wxString GetFocusedPaneName(wxWindow* focus = nullptr);
    // The switcher's groups and items, the pane of the focus window (as
    // above) preselected.
    static wxSwitcherItems MakePaneSwitcherItems(wxWindow* focus = nullptr);
    // The pane switcher; the pane chosen is shown and selected.
    void ShowPaneSwitcher();
    void ActivatePane(const wxString& name);
    void OnSwitchWindow(wxCommandEvent& event);  // wbID_SWITCH_WINDOW
    void OnToggleProjectOutline(wxCommandEvent& event);           // the Workspace pane
    void OnUpdateToggleProjectOutline(wxUpdateUIEvent& event);    // tick: tree shown
    void OnToggleOutputWindow(wxCommandEvent& event);             // the Output pane
    void OnUpdateToggleOutputWindow(wxUpdateUIEvent& event);      // tick: output shown
    // The panes' layout the designer started with, and Restore Default
    // Layout (wbID_RESTORE_DEFAULT_LAYOUT) going back to it.
    static void SetDefaultLayout(const wxString& perspective);
    void OnRestoreDefaultLayout(wxCommandEvent& event);
    // Check for Updates: a package chosen is downloaded, and the user told
    // where it lies; it is never started by the designer.
    void OnCheckForUpdates(wxCommandEvent& event);  // wbID_CHECK_FOR_UPDATES

private:
    void BindPaneCommands();

    wxDECLARE_DYNAMIC_CLASS(wbPaneModule);
};
