// A pane that shows web pages under a small tool bar: open an address, back,
// forward, stop, home, reload, show the page in the user's browser, search,
// and an editable location box.
#pragma once

#include <wx/window.h>

class wbURLTextCtrl;
class wxToolBar;
class wxWebView;

class wbWebBrowserWindow : public wxWindow
{
public:
    enum
    {
        ID_GO_HOME = 6000,
        ID_GO_BACK = 6001,
        ID_GO_FORWARD = 6002,
        ID_STOP = 6003,
        ID_OPEN_URL = 6004,
        ID_RELOAD = 6005,
        ID_GO = 6006,
        ID_SEARCH = 6007,
        ID_LOCATION = 6008,
        ID_BROWSER = 6009,
        ID_SHOW_IN_BROWSER = 6010
    };

    wbWebBrowserWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0);

    virtual bool CreateControls();
    virtual void AddTools(wxToolBar* toolBar);
    virtual void AddLocationBox(wxToolBar* toolBar);
    virtual wxToolBar* CreateToolBar();
    // Loads the address, with "é" written as "%E9", and shows it in the box.
    virtual bool NavigateTo(const wxString& address);
    virtual bool SetUpToolBar();
    // Shows the home file, a local page.
    virtual void ShowHomeFile();
    // Nothing here; a derived pane opens the address in the user's browser.
    virtual void ShowInExternalBrowser(const wxString& address);

    // What Go Home shows: the home page, else the home file; false, with
    // nothing loaded, when the owner set neither. The web view keeps no
    // start page of its own, so the owner's home page stands for it.
    bool GoHome();

    // The owner's pages. A search page written without a scheme is taken as
    // an "http://" address; without one, Search does nothing, since the web
    // view has no search page of its own either.
    void SetHomePage(const wxString& page) { m_homePage = page; }
    void SetSearchPage(const wxString& page) { m_searchPage = page; }
    void SetHomeFile(const wxString& file) { m_homeFile = file; }
    const wxString& GetHomePage() const { return m_homePage; }
    const wxString& GetSearchPage() const { return m_searchPage; }
    const wxString& GetHomeFile() const { return m_homeFile; }

    wxWebView* GetBrowser() const { return m_browser; }
    wxToolBar* GetToolBar() const { return m_toolBar; }
    wbURLTextCtrl* GetLocationBox() const { return m_locationBox; }

private:
    void OnSize(wxSizeEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnOpenURL(wxCommandEvent& event);
    void OnGoHome(wxCommandEvent& event);
    void OnGoBack(wxCommandEvent& event);
    void OnGoForward(wxCommandEvent& event);
    void OnStop(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnGo(wxCommandEvent& event);
    void OnSearch(wxCommandEvent& event);
    void OnShowInBrowser(wxCommandEvent& event);
    void OnToolEnter(wxCommandEvent& event);
    void RememberLocation();
    void Load(const wxString& address);

    wxWebView* m_browser = nullptr;
    wxToolBar* m_toolBar = nullptr;
    wbURLTextCtrl* m_locationBox = nullptr;
    wxString m_lastLocation;
    wxString m_searchPage;
    wxString m_homeFile;
    wxString m_homePage;
};
