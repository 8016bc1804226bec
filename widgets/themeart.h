// Docking and notebook art in a theme's base colour, with a flat dark
// variant while the system itself uses a dark window colour.
#pragma once

// The dock art header uses the pane description without declaring it.
#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/aui/tabart.h>

// Whether the art draws its dark variant: the system's window colour is
// dark. Tests force either answer (1 dark, 0 light); -1 follows the system.
bool wxUIThemeIsDarkSystem();
void wxUIThemeForceDarkSystem(int dark);

class wxUIThemeAuiTabArt : public wxAuiDefaultTabArt
{
public:
    // An invalid colour keeps the toolkit's colours (but not on a dark
    // system, which always takes its button face colour).
    explicit wxUIThemeAuiTabArt(const wxColour& baseColour);

    wxAuiTabArt* Clone() override;
    void DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page, const wxRect& inRect,
                 int closeButtonState, wxRect* outTabRect, wxRect* outButtonRect,
                 int* xExtent) override;

    const wxColour& GetBaseColour() const { return m_baseColour; }
    const wxPen& GetBorderPen() const { return m_borderPen; }

private:
    // The toolkit's tab with flat fills of the base colour.
    void DrawDarkTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page,
                     const wxRect& inRect, int closeButtonState, wxRect* outTabRect,
                     wxRect* outButtonRect, int* xExtent);
};

class wxUIThemeAuiDockArt : public wxAuiDefaultDockArt
{
public:
    explicit wxUIThemeAuiDockArt(const wxColour& baseColour);

    void DrawPaneButton(wxDC& dc, wxWindow* window, int button, int buttonState,
                        const wxRect& rect, wxAuiPaneInfo& pane) override;
};
