#include "app/window/appframelayout.h"

#include "app/app.h"
#include "app/appmenus.h"
#include "app/window/appframe.h"
#include "app/buildandrun/outputwindow.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/projectmanager.h"

#include <wx/app.h>
#include <wx/display.h>
#include <wx/html/htmprint.h>
#include <wx/icon.h>
#include <wx/toolbar.h>

wxFrame* wbFrameLayout::CreateFrame(wxWindowID id, const wxString& title, const wxIcon& icon,
                                    long style)
{
    const wxRect rect = GetMainWindowRect();
    auto* frame = new wbFrame(nullptr, id, title, rect.GetPosition(), rect.GetSize(), style);
    frame->SetProjectManager(&GetManager());
    if (icon.IsOk())
        frame->SetIcon(icon);
    if (GetMainWindowStatus() == 1)
        frame->Maximize();
    else if (GetMainWindowStatus() == 2)
        frame->Iconize();
    // The documents print through the main frame's HTML printer.
    GetManager().SetHtmlPrinter(new wxHtmlEasyPrinting(GetManager().GetAppName(), frame));
    return frame;
}

bool wbFrameLayout::CreateToolBar(wxFrame* frame, int)
{
    wbApp* app = wbFindApp();
    return app && app->CreateMainToolBar(frame);
}

wxWindow* wbFrameLayout::CreateOutputWindow(wxFrame* frame, wxWindow* parent)
{
    return new wbOutputWindow(parent, pmID_OUTPUT_WINDOW);
}

wxFrame* wbFrameLayout::CreateUndockedFrame(const wxRect* rect)
{
    const wxPoint pos = rect ? rect->GetPosition() : wxDefaultPosition;
    const wxSize size = rect ? rect->GetSize() : wxDefaultSize;
    auto* frame = new wbFrame(nullptr, wxID_ANY, _("Undocked Frame"), pos, size,
                              wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN);
    frame->SetProjectManager(&GetManager());
    auto* clientArea = new pmMultiDocumentContainerWindow(false, frame, wxID_ANY, wxDefaultPosition,
                                                          wxDefaultSize, wxCLIP_CHILDREN);
    frame->SetClientArea(clientArea);
    if (auto* top = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxTopLevelWindow))
        frame->SetIcons(top->GetIcons());
    CreateMenuBar(frame, 1);
    wbSetBuildKeys(frame);
    CreateToolBar(frame, 1);
    // The rectangle is the document's room in the main window: its menu and
    // tool bars come on top of that, as far as the display allows, or the
    // editor's panes would be squeezed below what they can draw.
    // The tool bar cannot wrap: the frame is as wide as the bar asks, as
    // far as the display allows, or the tools at its end (the configuration
    // chooser) would be cut to a sliver.
    if (rect)
    {
        const wxSize bars = frame->GetSize() - frame->GetClientSize();
        const wxRect area = wxDisplay(frame).GetClientArea();
        int width = size.GetWidth();
        if (wxToolBar* toolBar = frame->GetToolBar())
            width = wxMax(width, wxMin(toolBar->GetBestSize().GetWidth(), area.GetWidth() - bars.GetWidth()));
        frame->SetClientSize(width, wxMin(size.GetHeight(), area.GetHeight() - bars.GetHeight()));
    }
    return frame;
}
