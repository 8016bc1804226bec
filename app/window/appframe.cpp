#include "app/window/appframe.h"

#include "app/app.h"
#include "app/appmenuids.h"
#include "app/autosavepass.h"
#include "app/debug/debuggerwindow.h"
#include "app/settingskeeper.h"
#include "app/designlink.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "base/ui/messages.h"
#include "framework/commandids.h"
#include "framework/projectmanager.h"
#include "framework/panes/tabctrl.h"
#include "widgets/customisabletoolbar.h"

#include <wx/aui/auibook.h>
#include <wx/display.h>
#include <wx/intl.h>
#include <wx/statusbr.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbFrame, pmFrame);

wxBEGIN_EVENT_TABLE(wbFrame, pmFrame)
    EVT_ACTIVATE(wbFrame::OnActivate)
    EVT_CHAR_HOOK(wbFrame::OnCharHook)
    EVT_IDLE(wbFrame::OnIdle)
    EVT_AUINOTEBOOK_PAGE_CHANGED(pmID_DOCUMENT_NOTEBOOK, wbFrame::OnNotebookPageChanged)
    EVT_MENU(wbID_TOGGLE_STATUS_BAR, wbFrame::OnToggleStatusBar)
    EVT_UPDATE_UI(wbID_TOGGLE_STATUS_BAR, wbFrame::OnUpdateToggleStatusBar)
    EVT_MENU(wbID_TOGGLE_TOOLBAR, wbFrame::OnToggleToolbar)
    EVT_UPDATE_UI(wbID_TOGGLE_TOOLBAR, wbFrame::OnUpdateToggleToolbar)
    EVT_MENU(wbID_CUSTOMISE_TOOLBARS, wbFrame::OnCustomiseToolbars)
    EVT_MENU(wxID_CUSTOMISE_TOOLBAR, wbFrame::OnCustomiseToolbar)
    EVT_MENU(wbID_TOGGLE_FULL_SCREEN, wbFrame::OnToggleFullScreen)
    EVT_UPDATE_UI(wbID_TOGGLE_FULL_SCREEN, wbFrame::OnUpdateToggleFullScreen)
wxEND_EVENT_TABLE()

namespace
{
const char* const kShowStatusBarKey = "General/ShowStatusBar";
const char* const kAutoReloadKey = "General/AutoReloadModifiedFiles";
}  // namespace

wbFrame::wbFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style, const wxString& name)
    : pmFrame(parent, id, title, pos, size, style, name)
{
    // Without a window manager to make it full screen, the toolkit moves
    // the frame by the offset its decorations would have, which is its own
    // place on the display when nothing decorates it: the frame ends partly
    // off the display. It is put back over the whole display.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        if (!IsFullScreen())
            return;
        const wxRect display = wxDisplay(this).GetGeometry();
        const wxPoint place = GetScreenPosition();
        if (place.x < display.x || place.y < display.y)
            SetSize(display);
    });
}

bool wbFrame::CloseFrame()
{
    if (IsMainFrame())
    {
        // A running build or tool stops only when the user agrees.
        wbProcessRunner* runner = wbGetProcessRunner();
        if (runner && runner->GetCurrentProcess() && !runner->StopProcess(true))
            return false;
        // gdb does not outlive the designer: it stops before the projects
        // close, and the designer stays open while it will not stop.
        wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
        wbDebuggerWindow* debugger = output ? output->GetDebuggerWindow() : nullptr;
        if (debugger && debugger->IsRunning() && !debugger->KillDebugger())
        {
            AskUser(_("Sorry, could not stop the debugger. Please stop it manually."), wxT("Formwrighter"),
                    wxOK | wxICON_WARNING, this);
            return false;
        }
    }
    // The exit writes the settings of a main frame that closes; until then
    // nothing writes them from a frame half taken down.
    wbSettingsKeeper* keeper = IsMainFrame() && wbFindApp() ? wbFindApp()->GetSettingsKeeper() : nullptr;
    if (keeper)
        keeper->Pause(true);
    const bool closed = pmFrame::CloseFrame();
    if (keeper && !closed)
        keeper->Pause(false);
    return closed;
}

void wbFrame::CreateDefaultStatusBar()
{
    CreateStatusBar(2, wxSTB_SIZEGRIP | wxFULL_REPAINT_ON_RESIZE, 0, wxT("status_line"));
}

void wbFrame::OnCharHook(wxKeyEvent& event)
{
    // GTK keeps Ctrl+Tab from the menus (it moves the keyboard focus), so
    // the main frame takes it first for the pane switcher.
    if (IsMainFrame() && event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == WXK_TAB)
    {
        wxCommandEvent command(wxEVT_MENU, wbID_SWITCH_WINDOW);
        command.SetEventObject(this);
        ProcessWindowEvent(command);
        return;
    }
    if (!IsMainFrame() || event.GetModifiers() != wxMOD_CONTROL || event.GetKeyCode() != 'W')
    {
        event.Skip();
        return;
    }
    // GTK lists its stock accelerator for the stock identifier of Close
    // Project; the key goes to Close Document alone, when it is enabled.
    wxUpdateUIEvent update(pmID_CLOSE_DOCUMENT);
    update.SetEventObject(this);
    ProcessWindowEvent(update);
    if (update.GetSetEnabled() && !update.GetEnabled())
        return;
    wxCommandEvent command(wxEVT_MENU, pmID_CLOSE_DOCUMENT);
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void wbFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    pmProjectManager* manager = pmGetProjectManager();
    if (!event.GetActive() || !manager || !manager->GetConfigBool(kAutoReloadKey, false))
        return;
    // Files changed by other programs while the user was away.
    wbNotifyDesignFileSaved(nullptr);
}

void wbFrame::OnIdle(wxIdleEvent& event)
{
    // Polls the processes and writes the auto-save copies (main frame only).
    wbApp* app = wbFindApp();
    if (app && app->GetAutoSaveManager())
        wbMainFrameIdle(this, event, *app->GetAutoSaveManager());
    else
        event.Skip();
}

void wbFrame::OnNotebookPageChanged(wxAuiNotebookEvent&)
{
    // The notification ends here.
}

void wbFrame::OnToggleStatusBar(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    const bool show = !(manager ? manager->GetConfigBool(kShowStatusBarKey, true) : GetStatusBar() != nullptr);
    if (manager)
        manager->WriteConfigBool(kShowStatusBarKey, show);
    if (show && !GetStatusBar())
        CreateDefaultStatusBar();
    else if (!show && GetStatusBar())
    {
        wxStatusBar* bar = GetStatusBar();
        SetStatusBar(nullptr);
        delete bar;
    }
    SendSizeEvent();
}

void wbFrame::OnUpdateToggleStatusBar(wxUpdateUIEvent& event)
{
    event.Enable(true);
    event.Check(GetStatusBar() != nullptr);
}

void wbFrame::OnToggleFullScreen(wxCommandEvent&)
{
    ShowFullScreen(!IsFullScreen(), wxFULLSCREEN_ALL);
}

void wbFrame::OnUpdateToggleFullScreen(wxUpdateUIEvent& event)
{
    event.Check(IsFullScreen());
}
