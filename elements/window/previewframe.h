// The real frame a frame element's test run shows: it holds a stand-alone
// copy of the element, whose live windows fill it.
#pragma once

#include <wx/frame.h>

class wxMenuBar;

#include "elements/window/designpanels.h"

class wbPreviewFrame : public wxFrame
{
public:
    // element: the copy shown, owned from here on; origin: the element that
    // was tested, when it is still in its document.
    wbPreviewFrame(wbProxy* element, wbProxy* origin, wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_FRAME_STYLE, long extraStyle = 0);
    ~wbPreviewFrame() override;

    // The frame manages its AUI panes as a design panel does.
    bool CreateAuiManager() { return m_aui.CreateAuiManager(); }
    bool DestroyAuiManager() { return m_aui.DestroyAuiManager(); }
    wxAuiManager* GetAuiManager() const { return m_aui.GetAuiManager(); }

    // A real menu bar with the real menus of the menu bar element's menus,
    // their entries carrying their own identifiers so that the test run
    // sends the commands the program will; a menu without a label is left
    // out, as the generated code leaves it out. The caller owns the bar.
    wxMenuBar* CreateMenuBar(wbProxy* menuBarElement);

    wbProxy* GetElement() const { return m_element; }
    wbProxy* GetOriginElement() const { return m_originElement; }
    // The tested element once the frame shows its copy; null when that
    // element goes first.
    void SetOriginElement(wbProxy* origin) { m_originElement = origin; }

private:
    void OnClose(wxCloseEvent& event);
    void OnSize(wxSizeEvent& event);

    wbProxy* m_originElement = nullptr;
    wbProxy* m_element = nullptr;
    wbEditorPanelHelper m_aui;

    wxDECLARE_CLASS(wbPreviewFrame);
    wxDECLARE_EVENT_TABLE();
};
