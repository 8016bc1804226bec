// The designer's project manager: the framework's, with the designer's own
// frames, toolbar, output window, window title, project tree menu and help.
#pragma once

#include "framework/projectmanager.h"

class wbProjectManager : public pmProjectManager
{
public:
    // The main frame is a wbFrame at the remembered place and size.
    wxFrame* CreateFrame(wxWindowID id, const wxString& title, const wxIcon& icon,
                         long style) override;
    // The main toolbar, in the main frame and in undocked ones alike.
    bool CreateToolBar(wxFrame* frame, int kind) override;
    // The Output pane is the designer's output window.
    wxWindow* CreateOutputWindow(wxFrame* frame, wxWindow* parent) override;
    // A frame of its own for an undocked view, with the reduced menus.
    wxFrame* CreateUndockedFrame(const wxRect* rect) override;
    // "Project - Formwrighter - [Document*]".
    wxString GetFrameTitle(pmDocument* document) override;
    // The project tree's menu for the document.
    wxMenu* CreateContextMenu(pmDocument* document) override;
    // The framework's help topics, in the help books' wording.
    bool ShowHelp(const wxString& topic, wxWindow* window) override;

    // "Settings" and "/ Settings" become "Settings dialog"; every letter
    // after a blank goes to lower case.
    static wxString NormaliseHelpTopic(const wxString& topic);

private:
    wxDECLARE_DYNAMIC_CLASS(wbProjectManager);
};
