// The designer's project manager: the framework's, with the designer's own
// windows.
#pragma once

#include "framework/projectmanager.h"

class wbProjectManager : public pmProjectManager
{
public:
    // The Output pane is the designer's output window.
    wxWindow* CreateOutputWindow(wxFrame* frame, wxWindow* parent) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbProjectManager);
};
