// The HTML help machinery of the program, adapted from the toolkit's: an
// HTML pane that passes pages through one process-wide page filter, a help
// window that uses it and scales with the display, a dialog form that only
// hides when closed, a controller that can open the first book by itself,
// and an HTML window that hands web links to the browser.
#pragma once

#include <wx/html/helpctrl.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

class wxConfigBase;

// Rewrites every page the help shows; one at most for the whole process.
class wxHtmlHelpPageFilter
{
public:
    virtual ~wxHtmlHelpPageFilter() = default;
    virtual wxString FilterPage(const wxString& source) = 0;
};

// Installs the filter (owned from now on); another one installed before is
// deleted, the same one is kept. Null removes it.
void SetHtmlHelpPageFilter(wxHtmlHelpPageFilter* filter);
wxHtmlHelpPageFilter* GetHtmlHelpPageFilter();

// Gives every plain "<body" the system's window text and background colours.
class wxHtmlSystemColoursFilter : public wxHtmlHelpPageFilter
{
public:
    wxString FilterPage(const wxString& source) override;

private:
    wxString m_bodyAttributes;
};

// The HTML pane of the help window.
class wxHtmlHelpHtmlWindowEnh : public wxHtmlWindow
{
public:
    wxHtmlHelpHtmlWindowEnh(wxHtmlHelpWindow* helpWindow, wxWindow* parent);

    bool SetPage(const wxString& source) override;
    bool LoadPage(const wxString& location) override;

private:
    wxHtmlHelpWindow* m_helpWindow;
};

class wxHtmlHelpWindowEnh : public wxHtmlHelpWindow
{
public:
    explicit wxHtmlHelpWindowEnh(wxHtmlHelpData* data = nullptr);
    wxHtmlHelpWindowEnh(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int style,
                        int helpStyle, wxHtmlHelpData* data);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, int style = wxTAB_TRAVERSAL | wxNO_BORDER,
                int helpStyle = wxHF_DEFAULT_STYLE);

private:
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxHtmlHelpWindowEnh);
};

class wxHtmlHelpDialogEnh : public wxHtmlHelpDialog
{
public:
    explicit wxHtmlHelpDialogEnh(wxHtmlHelpData* data = nullptr);
    wxHtmlHelpDialogEnh(wxHtmlHelpController* controller, wxWindow* parent, wxWindowID id, const wxString& title,
                        int style, wxHtmlHelpData* data);

    // The title is not used: the dialog is called "Help".
    bool Create(wxHtmlHelpController* controller, wxWindow* parent, wxWindowID id, const wxString& title,
                int style);

    void SetHelpConfig(wxConfigBase* config, const wxString& root)
    {
        m_config = config;
        m_configRoot = root;
    }

private:
    void OnClose(wxCloseEvent& event);

    wxConfigBase* m_config = nullptr;
    wxString m_configRoot;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxHtmlHelpDialogEnh);
    wxDECLARE_EVENT_TABLE();
};

class wxHtmlHelpControllerEnh : public wxHtmlHelpController
{
public:
    explicit wxHtmlHelpControllerEnh(int style = wxHF_DEFAULT_STYLE, wxWindow* parentWindow = nullptr);

    // Expands the first book of the contents each time the window is made.
    void SetExpandFirstBook(bool expand) { m_expandFirstBook = expand; }
    // True when there was a first book to expand.
    bool ExpandFirstBook();

    wxWindow* CreateHelpWindow() override;

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override;
    wxHtmlHelpDialog* CreateHelpDialog(wxHtmlHelpData* data) override;

private:
    bool m_expandFirstBook = false;
};

// An HTML window that opens web links ("http:" and "externalhttp:") in the
// browser and loads every other link itself.
class wxEnhancedHtmlWindow : public wxHtmlWindow
{
public:
    wxEnhancedHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = wxHW_DEFAULT_STYLE);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;

    // Scrolls to the anchor, a line short of the top edge; false (and
    // nothing logged) when there is none.
    bool GoToAnchor(const wxString& anchor);
    // One of five sets of font sizes, 0 (smallest) to 4; beyond is the
    // nearest set.
    void SetFontSizeIndex(int index);
    // An empty page in the button face colour.
    void ShowBlankPage();
    // The source ShowBlankPage shows.
    static wxString BlankPageSource();
    // The point sizes of a set (the index clamped to 0-4).
    static const int* GetFontSizes(int index);
};
