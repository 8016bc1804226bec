#include "app/appprojectmanager.h"

#include "app/outputwindow.h"
#include "framework/commandids.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbProjectManager, pmProjectManager);

wxWindow* wbProjectManager::CreateOutputWindow(wxFrame* frame, wxWindow* parent)
{
    return new wbOutputWindow(parent, pmID_OUTPUT_WINDOW);
}
