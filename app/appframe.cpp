/*
 * A pmFrame that adds handlers for the toolbar commands and a status bar of two fields; closing is
 * left to the base class.
 */
#include "app/appframe.h"

#include <wx/aui/auibook.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbFrame, pmFrame);

// 1805 and 1806 are the numbers of wbID_TOGGLE_TOOLBAR and wbID_CUSTOMISE_TOOLBARS in
// app/appmenuids.h, so a change there must be repeated here.
wxBEGIN_EVENT_TABLE(wbFrame, pmFrame)
    EVT_MENU(1805, wbFrame::OnToggleToolbar)
    EVT_UPDATE_UI(1805, wbFrame::OnUpdateToggleToolbar)
    EVT_MENU(1806, wbFrame::OnCustomiseToolbars)
    EVT_MENU(815, wbFrame::OnCustomiseToolbar)
wxEND_EVENT_TABLE()

wbFrame::wbFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name)
    : pmFrame(parent, id, title, pos, size, style, name)
{
}

bool wbFrame::CloseFrame()
{
    return pmFrame::CloseFrame();
}

void wbFrame::CreateDefaultStatusBar()
{
    CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, wxT("status_line"));
}

// Skipped so that activation still reaches the handlers further along.
void wbFrame::OnActivate(wxActivateEvent& event) { event.Skip(); }
void wbFrame::OnIdle(wxIdleEvent& event) { event.Skip(); }
void wbFrame::OnNotebookPageChanged(wxAuiNotebookEvent&) {}
void wbFrame::OnToggleStatusBar(wxCommandEvent&) {}
void wbFrame::OnUpdateToggleStatusBar(wxUpdateUIEvent&) {}
void wbFrame::OnToggleFullScreen(wxCommandEvent&) {}
void wbFrame::OnUpdateToggleFullScreen(wxUpdateUIEvent&) {}
