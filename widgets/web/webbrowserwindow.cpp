/*
 * A browser pane made of a tool bar with a location box above a web view. The constructor only
 * binds events; CreateControls then builds the tool bar, loads the web view module and lays both
 * out. Commands reach the browser through Load or NavigateTo, while OnIdle copies the browser's
 * address back into the box. m_lastLocation links the two directions: it holds the address seen
 * when a command began, so that the old page's address does not overwrite the new one. Without a
 * browser the pane keeps its tool bar, and the handlers test the pointers they use.
 */
#include "widgets/web/webbrowserwindow.h"

#include <wx/log.h>

#include "base/system/lazylibrary.h"
#include "base/ui/messages.h"
#include "widgets/web/modules/webviewmodule.h"
#include "widgets/web/urltextctrl.h"

#include <wx/artprov.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/toolbar.h>
// Only the web view's virtual functions are called here: the toolkit's web
// view library is linked by the module alone.
#include <wx/webview.h>

#include <algorithm>

wbWebBrowserWindow::wbWebBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel"))
{
    // The handler does not skip the event, so no background is erased, which avoids flicker
    // beneath the children.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, &wbWebBrowserWindow::OnSize, this);
    Bind(wxEVT_IDLE, &wbWebBrowserWindow::OnIdle, this);
    // Tools send their clicks as menu events, which travel up from the tool bar to this window;
    // the ids must match those in AddTools.
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnOpenURL, this, ID_OPEN_URL);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnGoHome, this, ID_GO_HOME);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnGoBack, this, ID_GO_BACK);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnGoForward, this, ID_GO_FORWARD);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnStop, this, ID_STOP);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnReload, this, ID_RELOAD);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnGo, this, ID_GO);
    // Enter in the location box shares its handler with the ID_GO command.
    Bind(wxEVT_TEXT_ENTER, &wbWebBrowserWindow::OnGo, this, ID_LOCATION);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnSearch, this, ID_SEARCH);
    Bind(wxEVT_MENU, &wbWebBrowserWindow::OnShowInBrowser, this, ID_SHOW_IN_BROWSER);
    Bind(wxEVT_TOOL_ENTER, &wbWebBrowserWindow::OnToolEnter, this);
}

// To be called once after construction. The result is false when the module, its function or the
// web view could not be had; the tool bar exists even then.
bool wbWebBrowserWindow::CreateControls()
{
    SetUpToolBar();
    // The web engine is loaded with the first pane that makes a browser; a
    // module that did not load is named with the system's reason and tried
    // again by the next pane.
    static wbMakeWebViewFunction makeWebView = nullptr;
    // The pointer is static, so panes made later reuse the function without loading anything.
    if (!makeWebView)
    {
        const wxString path = wbProgramModulePath(wxT(wbWEB_VIEW_MODULE_FILE));
        wxString reason;
        const wxDllType library = wbLoadLibraryForGood(path, &reason);
        makeWebView = wbLibrarySymbol<wbMakeWebViewFunction>(library, wbMAKE_WEB_VIEW_SYMBOL);
        // The missing library is tested first, because a missing function is worth its own message
        // only when the library did load.
        if (!library)
            wxLogError(wbLibraryLoadProblem(path, reason));
        else if (!makeWebView)
            wxLogError(wbLibraryLoadProblem(path, _("it lacks the function that makes a browser")));
    }
    if (makeWebView)
        m_browser = makeWebView(this, ID_BROWSER, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxT("panel"));
    // Size events that came before the browser existed were ignored by OnSize, so the layout is
    // run once by hand.
    wxSizeEvent size(GetSize());
    OnSize(size);
    return m_browser != nullptr;
}

void wbWebBrowserWindow::AddTools(wxToolBar* toolBar)
{
    toolBar->SetToolBitmapSize(wxSize(16, 16));
    auto tool = [&](int id, const wxArtID& art, const wxString& shortHelp, const wxString& longHelp) {
        toolBar->AddTool(id, wxEmptyString, wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(16, 16)),
                         wxNullBitmap, wxITEM_NORMAL, shortHelp, longHelp);
    };
    tool(ID_OPEN_URL, wxART_FILE_OPEN, _("Open URL"), _("Prompts for a web address to open"));
    toolBar->AddSeparator();
    tool(ID_GO_BACK, wxART_GO_BACK, _("Go back"), _("Goes back a page"));
    tool(ID_GO_FORWARD, wxART_GO_FORWARD, _("Go forward"), _("Goes forward a page"));
    tool(ID_STOP, wxART_CROSS_MARK, _("Stop"), _("Stops the current operation"));
    tool(ID_GO_HOME, wxART_GO_HOME, _("Go home"), _("Goes to the user's designated home page"));
    tool(ID_RELOAD, wxART_REDO, _("Reload"), _("Reloads the current page"));
    tool(ID_SHOW_IN_BROWSER, wxART_EXECUTABLE_FILE, _("Show page in browser"),
         _("Shows the current page in an external browser"));
    toolBar->AddSeparator();
    tool(ID_SEARCH, wxART_FIND, _("Search"), _("Shows the web search page"));
}

void wbWebBrowserWindow::AddLocationBox(wxToolBar* toolBar)
{
    toolBar->AddSeparator();
    // wxTE_PROCESS_ENTER is needed for the Enter event bound in the constructor. The width of 100
    // is only a start; OnSize stretches the box.
    m_locationBox = new wbURLTextCtrl(toolBar, ID_LOCATION, wxEmptyString, wxDefaultPosition, wxSize(100, -1),
                                      wxTE_PROCESS_ENTER);
    toolBar->AddControl(m_locationBox);
}

wxToolBar* wbWebBrowserWindow::CreateToolBar()
{
    return new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxSize(-1, -1),
                         wxTB_FLAT | wxTB_TEXT | wxTB_NOALIGN | wxTB_NODIVIDER | wxBORDER_NONE, wxT("toolbar"));
}

bool wbWebBrowserWindow::SetUpToolBar()
{
    m_toolBar = CreateToolBar();
    AddTools(m_toolBar);
    AddLocationBox(m_toolBar);
    // Realize comes after the last tool and control, since it lays out what has been added so far.
    m_toolBar->Realize();
    return true;
}

// Called before a new address is loaded, so that OnIdle can tell the page being left from the one
// arriving.
void wbWebBrowserWindow::RememberLocation()
{
    if (m_browser)
        m_lastLocation = m_browser->GetCurrentURL();
}

void wbWebBrowserWindow::Load(const wxString& address)
{
    if (!m_browser)
        return;
    m_browser->LoadURL(address);
    // OnIdle leaves the box alone while it has the focus, so moving the focus to the page lets the
    // box follow the browser again.
    m_browser->SetFocus();
}

// Unlike Load, this records the old location and fills the box itself, and it leaves the focus
// where it is.
bool wbWebBrowserWindow::NavigateTo(const wxString& address)
{
    RememberLocation();
    wxString url = address;
    // An é is sent as the single escaped byte E9, so café becomes caf%E9. The UTF-8 bytes are
    // spelled out to keep the source in plain ASCII.
    url.Replace(wxString::FromUTF8("\xC3\xA9"), wxT("%E9"));
    if (m_locationBox)
        m_locationBox->SetValue(url);
    if (m_browser)
        m_browser->LoadURL(url);
    return true;
}

void wbWebBrowserWindow::ShowHomeFile()
{
    wxString path = m_homeFile;
    path.Replace(wxT("\\"), wxT("/"));
    // An absolute path here starts with its own slash, the third of the URL.
    NavigateTo((path.StartsWith(wxT("/")) ? wxT("file://") : wxT("file:///")) + path);
}

// The home page goes before the home file; false means that neither is set. Load does not record
// the location, so OnGoHome does that beforehand.
bool wbWebBrowserWindow::GoHome()
{
    if (!m_homePage.empty())
    {
        Load(m_homePage);
        return true;
    }
    if (m_homeFile.empty())
        return false;
    ShowHomeFile();
    return true;
}

void wbWebBrowserWindow::ShowInExternalBrowser(const wxString&)
{
}

void wbWebBrowserWindow::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (!m_browser || !m_toolBar)
        return;
    const wxSize client = GetClientSize();
    // The tool bar is as high as its tools need: its own size is not set
    // yet when the pane is first laid out.
    const int toolBarHeight = std::max(m_toolBar->GetSize().y, m_toolBar->GetBestSize().y);
    m_toolBar->SetSize(0, 0, client.x, toolBarHeight);
    // In a client area of 800 by 600 with a bar 30 high, the browser gets 800 by 570 at y = 30.
    // The lower bound of 0 covers a pane shorter than its bar.
    m_browser->SetSize(0, toolBarHeight, client.x, std::max(0, client.y - toolBarHeight));
    if (m_locationBox)
    {
        const wxPoint at = m_locationBox->GetPosition();
        // The box takes the rest of the bar less 2 pixels: at x = 300 in a bar 800 wide it becomes
        // 498 wide, and no less than 20 in a narrow one.
        m_locationBox->SetSize(at.x, at.y, std::max(20, m_toolBar->GetClientSize().x - 2 - at.x),
                               m_locationBox->GetSize().y);
    }
}

void wbWebBrowserWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // While the box has the focus the user may be typing, and an update would wipe out the text.
    if (!m_browser || !m_locationBox || m_locationBox->HasFocus())
        return;
    const wxString location = m_browser->GetCurrentURL();
    // As long as the browser still reports the address being left, the box keeps the new one.
    // ChangeValue, unlike SetValue, sends no text event.
    if (location != m_lastLocation && location != m_locationBox->GetValue())
        m_locationBox->ChangeValue(location);
}

void wbWebBrowserWindow::OnOpenURL(wxCommandEvent&)
{
    const wxString address = AskUserForText(_("Please enter a URL"), _("Open URL"), wxEmptyString, this);
    // An empty answer, as when nothing was typed, leaves the current page alone.
    if (address.empty())
        return;
    RememberLocation();
    Load(address);
}

void wbWebBrowserWindow::OnGoHome(wxCommandEvent&)
{
    RememberLocation();
    GoHome();
}

void wbWebBrowserWindow::OnGoBack(wxCommandEvent&)
{
    RememberLocation();
    if (m_browser && m_browser->CanGoBack())
        m_browser->GoBack();
}

void wbWebBrowserWindow::OnGoForward(wxCommandEvent&)
{
    RememberLocation();
    if (m_browser && m_browser->CanGoForward())
        m_browser->GoForward();
}

void wbWebBrowserWindow::OnStop(wxCommandEvent&)
{
    if (m_browser)
        m_browser->Stop();
}

void wbWebBrowserWindow::OnReload(wxCommandEvent&)
{
    if (m_browser)
        m_browser->Reload(wxWEBVIEW_RELOAD_DEFAULT);
}

void wbWebBrowserWindow::OnGo(wxCommandEvent&)
{
    if (!m_locationBox || m_locationBox->GetValue().empty())
        return;
    RememberLocation();
    // The text is loaded as typed; no scheme is put in front here, unlike in OnSearch.
    Load(m_locationBox->GetValue());
}

void wbWebBrowserWindow::OnSearch(wxCommandEvent&)
{
    if (m_searchPage.empty())
        return;
    // A page written without a scheme is a web address; one with its own
    // scheme (https, file) is taken as it stands.
    wxString page = m_searchPage;
    if (!page.Contains(wxT("://")))
        page = wxT("http://") + page;
    Load(page);
}

void wbWebBrowserWindow::OnShowInBrowser(wxCommandEvent&)
{
    if (m_locationBox && !m_locationBox->GetValue().empty())
        ShowInExternalBrowser(m_locationBox->GetValue());
}

void wbWebBrowserWindow::OnToolEnter(wxCommandEvent& event)
{
    wxFrame* frame = nullptr;
    // Climbs from the parent to the nearest frame, however deeply the pane is nested; the cast
    // gives null for windows of other kinds.
    for (wxWindow* window = GetParent(); window && !frame; window = window->GetParent())
        frame = wxDynamicCast(window, wxFrame);
    if (!frame)
        return;
    // The selection is -1 when the pointer leaves the tools. The help is then empty and the last
    // argument false, which tells the frame to end the help display.
    const int id = event.GetSelection();
    wxString help;
    if (id != -1 && m_toolBar)
        help = m_toolBar->GetToolLongHelp(id);
    frame->DoGiveHelp(help, id != -1);
}
