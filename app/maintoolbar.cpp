// The main toolbar: its item list, building it on a frame, showing and
// hiding it and customising it.
#include "app/app.h"
#include "app/appframe.h"

void wbApp::RegisterMainToolbar() {}

bool wbApp::CreateMainToolBar(wxFrame*)
{
    return false;
}

void wbFrame::OnToggleToolbar(wxCommandEvent&) {}
void wbFrame::OnUpdateToggleToolbar(wxUpdateUIEvent&) {}
void wbFrame::OnCustomiseToolbars(wxCommandEvent&) {}
void wbFrame::OnCustomiseToolbar(wxCommandEvent&) {}
void wbFrame::CustomiseToolbars(const wxString&, wxWindow*) {}
