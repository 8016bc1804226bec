// The designer's project manager: the framework's, with the designer's own
// frame layout (app/appframelayout.h), window title, project tree menu and
// help.
#pragma once

#include "framework/projectmanager.h"

class wbProjectManager : public pmProjectManager
{
public:
    // Frames are made by the designer's own layout.
    wbProjectManager();
    // "Project - Formwrighter - [Document*]".
    wxString GetFrameTitle(pmDocument* document) override;
    // The project tree's menu for the document.
    wxMenu* CreateContextMenu(pmDocument* document) override;
    // The framework's help topics, in the help books' wording.
    bool ShowHelp(const wxString& topic, wxWindow* window) override;
    // Hands the file to the utility library's launcher: web pages open in
    // the browser, programs run, other files open with the program
    // registered for their extension, and the user is told when there is
    // none. 0 when launched, -1 when not.
    int OpenExternally(const wxString& path) override;
    // A recent project added or the list cleared is on disk at once.
    void OnFileHistoryChanged() override;

    // "Settings" and "/ Settings" become "Settings dialog"; every letter
    // after a blank goes to lower case.
    static wxString NormaliseHelpTopic(const wxString& topic);

private:
    wxDECLARE_DYNAMIC_CLASS(wbProjectManager);
};
