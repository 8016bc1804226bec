// The live collapsible pane of the design surface: a working pane whose
// button opens and closes it while designing, whose inner pane paints the
// sizer outlines, and whose opening and closing lays the surface out again.
// It is the toolkit's own pane: Debian's GTK build has no generic one.
#pragma once

#include <wx/collpane.h>

#include "elements/window/designpanels.h"

class wbProxy;

class wbCollapsiblePane : public wxCollapsiblePane, public wbEditorPanelHelper
{
public:
    // `owner` is the element on the design surface, null in a test window.
    wbCollapsiblePane(wbProxy* owner, wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                      const wxSize& size, long style);
    ~wbCollapsiblePane() override;

    void SetFocus() override { wxWindow::SetFocus(); }

private:
    void OnChanged(wxCollapsiblePaneEvent& event);
    void OnSize(wxSizeEvent& event) { event.Skip(); }
    void OnChildFocus(wxChildFocusEvent&) {}

    wxDECLARE_CLASS(wbCollapsiblePane);
    wxDECLARE_EVENT_TABLE();
};

// Paints the design background of the pane's inner window.
class wbCollapsiblePaneEventHandler : public wxEvtHandler, public wbEditorPanelHelper
{
public:
    wbCollapsiblePaneEventHandler(wbProxy* owner, wxWindow* pane);

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_CLASS(wbCollapsiblePaneEventHandler);
    wxDECLARE_EVENT_TABLE();
};
