// The designer's frames: the main frame and undocked frames are wbFrames,
// with the designer's tool bar and output window.
#pragma once

#include "framework/framelayout.h"

class wbFrameLayout : public pmFrameLayout
{
public:
    using pmFrameLayout::pmFrameLayout;

    // The main frame is a wbFrame at the remembered place and size.
    wxFrame* CreateFrame(wxWindowID id, const wxString& title, const wxIcon& icon,
                         long style) override;
    // The main toolbar, in the main frame and in undocked ones alike.
    bool CreateToolBar(wxFrame* frame, int kind) override;
    // The Output pane is the designer's output window.
    wxWindow* CreateOutputWindow(wxFrame* frame, wxWindow* parent) override;
    // A frame of its own for an undocked view, with the reduced menus.
    wxFrame* CreateUndockedFrame(const wxRect* rect) override;
};
