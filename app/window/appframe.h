// The designer's frames: the main frame and every undocked document frame.
#pragma once

#include "framework/frame.h"

class wxActivateEvent;
class wxAuiNotebookEvent;
class wxCommandEvent;
class wxIdleEvent;
class wxKeyEvent;
class wxUpdateUIEvent;

class wbFrame : public pmFrame
{
public:
    wbFrame() = default;
    wbFrame(wxWindow* parent, wxWindowID id, const wxString& title,
            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
            long style = wxDEFAULT_FRAME_STYLE, const wxString& name = wxT("frame"));

    // The main frame refuses to close while its child process or debugger
    // keeps running.
    bool CloseFrame() override;

    // A status bar of two fields named "status_line".
    void CreateDefaultStatusBar();

    // Runs the toolbar customisation dialog (first showing the named
    // toolbar; the first one when empty) and applies its changes here.
    void CustomiseToolbars(const wxString& toolBarName, wxWindow* parent = nullptr);

protected:
    void OnActivate(wxActivateEvent& event);
    // Ctrl+W belongs to Close Document; the toolkit would also give it to
    // Close Project, whose identifier is a stock one.
    void OnCharHook(wxKeyEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnToggleStatusBar(wxCommandEvent& event);
    void OnUpdateToggleStatusBar(wxUpdateUIEvent& event);
    void OnToggleToolbar(wxCommandEvent& event);
    void OnUpdateToggleToolbar(wxUpdateUIEvent& event);
    void OnCustomiseToolbars(wxCommandEvent& event);
    void OnCustomiseToolbar(wxCommandEvent& event);
    void OnToggleFullScreen(wxCommandEvent& event);
    void OnUpdateToggleFullScreen(wxUpdateUIEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(wbFrame);
    wxDECLARE_EVENT_TABLE();
};
