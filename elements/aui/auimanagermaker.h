// The AUI manager the toolkit's XRC loader makes (its AUI handler) that the
// designer holds as foreign windows read from a file: a "wxAuiManager"
// object inside the window it manages, made for that window as the loader
// makes it, and its panes ("wxAuiPaneInfo", each around its window), which
// add their windows once made; the manager lays them out after the last.
// Neither is a window: the managed window parents the panes' windows.
#pragma once

#include "elements/loadermaker.h"

#include <vector>

class wbAuiManagerMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    bool Makes(wbForeignCtrlProxy& element) const override;
    // The manager of the managed window, which goes with that window as
    // the loader's handler removes its managers with their windows.
    wxString GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int flags) const override;
    // Its perspective, when the file gives one, and the layout.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    bool IsWindowless(wbForeignCtrlProxy& element) const override;
};

class wbAuiPaneMaker : public wbLoaderMaker
{
public:
    static std::vector<const wxChar*> GetRows();
    // A pane of a manager the code makes adds its window once made.
    bool Makes(wbForeignCtrlProxy& element) const override;
    wxString GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int flags) const override;
    // Its window added to the manager with the pane's settings, in the
    // loader's order.
    wxString GeneratePostCreationCode(wbForeignCtrlProxy& element, int flags) const override;
    bool IsWindowless(wbForeignCtrlProxy& element) const override;
};
