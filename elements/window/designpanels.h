// The windows that carry a top-level or container element's live window on
// the design surface: they paint the element's texture, the sizer outlines
// and the selection frames around the live controls.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

class wxAuiManager;
class wxDC;
class wbProxy;

// What both panel kinds share: the element shown, an optional AUI manager
// for elements whose children are AUI panes, and the background texture.
class wbEditorPanelHelper
{
public:
    explicit wbEditorPanelHelper(wxWindow* owner = nullptr) : m_ownerWindow(owner) {}
    ~wbEditorPanelHelper();
    wbEditorPanelHelper(const wbEditorPanelHelper&) = delete;
    wbEditorPanelHelper& operator=(const wbEditorPanelHelper&) = delete;

    wbProxy* GetElement() const { return m_element; }
    void SetElement(wbProxy* element) { m_element = element; }
    wxWindow* GetOwnerWindow() const { return m_ownerWindow; }

    bool CreateAuiManager();
    bool DestroyAuiManager();
    wxAuiManager* GetAuiManager() const { return m_auiManager; }
    bool IsAuiManaged() const { return m_auiManaged; }

    // Texture, element outlines and selection frames.
    void PaintBackground(wxDC& dc);
    // The red frame of the selected element and the blue one of its parent,
    // on the panel whose element is the selection's container.
    void DrawSizerOutlines(wxDC& dc);
    // A frame two pixels thick inside the element's rectangle, or around a
    // window element's live window.
    static void DrawElementFrame(wxDC& dc, wbProxy* element);
    // The element's texture alone: what a test run's real dialog paints.
    void PaintTexture(wxDC& dc);

    const wxBitmap& GetTextureBitmap() const { return m_textureBitmap; }
    const wxString& GetTextureName() const { return m_textureName; }

private:
    // Loads the element's "Texture" when it changed; a value that fails to
    // load keeps the previous texture and is tried again at the next paint.
    void UpdateTexture();
    void DrawElementOutlines(wxDC& dc, wbProxy* element);

    wbProxy* m_element = nullptr;
    wxWindow* m_ownerWindow = nullptr;
    wxAuiManager* m_auiManager = nullptr;
    bool m_auiManaged = false;
    wxBitmap m_textureBitmap;
    wxString m_textureName;
};

// The live window of a scrolled-window element and the base of the panels
// drawn in place of windows that cannot live on the surface.
class wbDialogPanel : public wxScrolledWindow, public wbEditorPanelHelper
{
public:
    wbDialogPanel() : wbEditorPanelHelper(this) {}
    wbDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = 0,
                  const wxString& name = wxT("panel"));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("panel"));

    void SetFocus() override { wxWindow::SetFocus(); }
    bool Layout() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChildFocus(wxChildFocusEvent&) {}

    wxDECLARE_CLASS(wbDialogPanel);
    wxDECLARE_EVENT_TABLE();
};

// The live window of a dialog or panel element.
class wbNonscrollingDialogPanel : public wxPanel, public wbEditorPanelHelper
{
public:
    wbNonscrollingDialogPanel() : wbEditorPanelHelper(this) {}
    wbNonscrollingDialogPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = 0,
                              const wxString& name = wxT("panel"));
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxString& name = wxT("panel"));

    void SetFocus() override { wxWindow::SetFocus(); }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnChildFocus(wxChildFocusEvent&) {}

    wxDECLARE_CLASS(wbNonscrollingDialogPanel);
    wxDECLARE_EVENT_TABLE();
};

// The panel helper of a window, when it is one of the panels above.
wbEditorPanelHelper* wbGetEditorPanelHelper(wxWindow* window);

// Brings an element's document into view and selects it in the project
// tree, unless it is the tree's selection already: a click on an emulated
// part of the surface selects what it stands for.
void wbShowElementDocument(wbProxy* element);
