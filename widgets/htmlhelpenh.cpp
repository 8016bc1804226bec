/*
 * Extends the toolkit's HTML help with a page filter, display-scaled sizes and its own contents
 * icons, and adds an HTML window for use elsewhere. The controller builds the help window on
 * demand as a dialog, an embedded window or the toolkit's frame, and hands out the same one while
 * it exists. Controller and configuration are given to a help window before its Create, because
 * the toolkit reads the stored settings while building. Pages shown in the replaced pane pass
 * through one filter shared by the whole program.
 */
#include "widgets/htmlhelpenh.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/html/helpfrm.h>
#include <wx/imaglist.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include "base/graphics/displayscale.h"
#include "base/ui/launch.h"

namespace
{
// Owned here once set; null means that pages are shown unfiltered.
wxHtmlHelpPageFilter* g_pageFilter = nullptr;

// Each row is one set of the seven sizes that wxHtmlWindow::SetFonts expects, smallest first;
// GetFontSizes picks the row.
const int kFontSizes[5][7] = {
    {5, 6, 8, 9, 10, 12, 16},  {6, 7, 9, 10, 12, 14, 18},  {7, 8, 10, 12, 16, 22, 30},
    {9, 10, 12, 14, 18, 20, 34}, {10, 12, 14, 16, 20, 24, 38},
};

wxString HtmlColour(wxSystemColour which)
{
    return wxSystemSettings::GetColour(which).GetAsString(wxC2S_HTML_SYNTAX);
}
}  // namespace

// Takes ownership of a filter made with new and deletes the previous one; null removes filtering.
// Setting the current filter again must return early, or the pointer kept would be to a deleted
// object.
void SetHtmlHelpPageFilter(wxHtmlHelpPageFilter* filter)
{
    if (filter == g_pageFilter)
        return;
    delete g_pageFilter;
    g_pageFilter = filter;
}

wxHtmlHelpPageFilter* GetHtmlHelpPageFilter()
{
    return g_pageFilter;
}

// Puts the system text and window colours at the front of the body tag, leaving the tag's own
// attributes behind them. With black on white, "<body link=..." becomes "<body text="#000000"
// bgcolor="#FFFFFF" link=...". The text is built once and reused while it is not empty. The match
// is case sensitive.
wxString wxHtmlSystemColoursFilter::FilterPage(const wxString& source)
{
    if (m_bodyAttributes.empty())
        m_bodyAttributes = "<body text=\"" + HtmlColour(wxSYS_COLOUR_WINDOWTEXT) + "\" bgcolor=\"" +
                           HtmlColour(wxSYS_COLOUR_WINDOW) + "\"";
    wxString page = source;
    page.Replace("<body", m_bodyAttributes, true);
    return page;
}

// --- The help window's HTML pane ---------------------------------------------------

wxHtmlHelpHtmlWindowEnh::wxHtmlHelpHtmlWindowEnh(wxHtmlHelpWindow* helpWindow, wxWindow* parent)
    : wxHtmlWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHW_SCROLLBAR_AUTO | wxBORDER_THEME,
                   "htmlWindow"),
      m_helpWindow(helpWindow)
{
    SetStandardFonts();
}

// The filter is looked up for each page, so a newly set one applies from the next page on.
bool wxHtmlHelpHtmlWindowEnh::SetPage(const wxString& source)
{
    if (wxHtmlHelpPageFilter* filter = GetHtmlHelpPageFilter())
        return wxHtmlWindow::SetPage(filter->FilterPage(source));
    return wxHtmlWindow::SetPage(source);
}

// The help window is told of the new page only after a successful load; a failed one leaves its
// state alone.
bool wxHtmlHelpHtmlWindowEnh::LoadPage(const wxString& location)
{
    const bool loaded = wxHtmlWindow::LoadPage(location);
    if (loaded && m_helpWindow)
        m_helpWindow->NotifyPageChanged();
    return loaded;
}

// --- The help window ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxHtmlHelpWindowEnh, wxHtmlHelpWindow);

wxHtmlHelpWindowEnh::wxHtmlHelpWindowEnh(wxHtmlHelpData* data) : wxHtmlHelpWindow(data) {}

wxHtmlHelpWindowEnh::wxHtmlHelpWindowEnh(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         int style, int helpStyle, wxHtmlHelpData* data)
    : wxHtmlHelpWindow(data)
{
    Create(parent, id, pos, size, style, helpStyle);
}

bool wxHtmlHelpWindowEnh::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 int style, int helpStyle)
{
    // Defaults for the display; the stored settings, read by the toolkit's
    // window as it is built, win over them.
    m_Cfg.w = ScaleByDisplay(700, parent);
    m_Cfg.h = ScaleByDisplay(480, parent);
    m_Cfg.sashpos = ScaleByDisplay(240, parent);
    wxHtmlHelpWindow::Create(parent, id, pos, size, style, helpStyle);

    // Our own pane, which passes pages through the page filter, in place
    // of the toolkit's; the HTML-only form keeps the toolkit's pane.
    if (m_Splitter && m_HtmlWin && m_HtmlWin->GetParent() == m_Splitter)
    {
        // The new pane is made and configured first, then swapped in. ReplaceWindow does not
        // delete the window it removes, so the old pane is destroyed here, after m_HtmlWin has
        // stopped pointing to it.
        wxHtmlWindow* old = m_HtmlWin;
        auto* pane = new wxHtmlHelpHtmlWindowEnh(this, m_Splitter);
        pane->SetRelatedFrame(nullptr, wxEmptyString);
        if (m_Config)
            pane->ReadCustomization(m_Config, m_ConfigRoot);
        m_Splitter->ReplaceWindow(old, pane);
        m_HtmlWin = pane;
        old->Destroy();
        // A minimum above zero keeps the sash from being dragged until a pane disappears.
        m_Splitter->SetMinimumPaneSize(ScaleByDisplay(20, this));
    }

    if (m_ContentsBox)
    {
        // An image list holds images of one size, so the book's size is used to ask for the other
        // two.
        const wxSize size = wxArtProvider::GetBitmap(wxART_HELP_BOOK, wxART_HELP_BROWSER).GetSize();
        auto* images = new wxImageList(size.x, size.y, false);
        // Tree items name their images by position, so the order book, folder, page must stay: 0,
        // 1, 2.
        images->Add(wxArtProvider::GetBitmap(wxART_HELP_BOOK, wxART_HELP_BROWSER, size));
        images->Add(wxArtProvider::GetBitmap(wxART_HELP_FOLDER, wxART_HELP_BROWSER, size));
        images->Add(wxArtProvider::GetBitmap(wxART_HELP_PAGE, wxART_HELP_BROWSER, size));
        // Assigning, unlike setting, makes the tree the owner of the list.
        m_ContentsBox->AssignImageList(images);
    }
    // The native notebook gives its pages their size as the toolkit lays
    // the window out, and the pages lay their children out only after that:
    // at the first show, the children of a page still have the size they
    // were made with, and its tree and lists, a few pixels high, would be
    // given to the toolkit below what their scroll bars need. Each time the
    // notebook is sized, its pages are laid out at its size first (the
    // toolkit then gives them their exact size, a tab's height less).
    if (m_NavigNotebook)
    {
        wxNotebook* book = m_NavigNotebook;
        book->Bind(wxEVT_SIZE, [book](wxSizeEvent& event) {
            // Skipped first so that the notebook's own size handling still runs, even on the early
            // return below.
            event.Skip();
            const wxSize pageSize = book->GetClientSize();
            // There is no room to lay out yet, for instance while the window is being built.
            if (pageSize.x <= 0 || pageSize.y <= 0)
                return;
            for (size_t i = 0; i < book->GetPageCount(); ++i)
            {
                wxWindow* page = book->GetPage(i);
                page->SetSize(pageSize);
                page->Layout();
            }
        });
    }
    SetHelpText(_("Displays help as you browse the books on the left."));
    SetName("wxHtmlHelp");
    return true;
}

// --- The help dialog ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxHtmlHelpDialogEnh, wxHtmlHelpDialog);

wxBEGIN_EVENT_TABLE(wxHtmlHelpDialogEnh, wxHtmlHelpDialog)
    EVT_CLOSE(wxHtmlHelpDialogEnh::OnClose)
wxEND_EVENT_TABLE()

wxHtmlHelpDialogEnh::wxHtmlHelpDialogEnh(wxHtmlHelpData* data) : wxHtmlHelpDialog(data) {}

wxHtmlHelpDialogEnh::wxHtmlHelpDialogEnh(wxHtmlHelpController* controller, wxWindow* parent, wxWindowID id,
                                         const wxString& title, int style, wxHtmlHelpData* data)
    : wxHtmlHelpDialog(data)
{
    Create(controller, parent, id, title, style);
}

// Builds in two stages: the help window object comes first, so that its settings can give the
// dialog its position and size, and its real window is created only once the dialog exists to be
// its parent.
bool wxHtmlHelpDialogEnh::Create(wxHtmlHelpController* controller, wxWindow* parent, wxWindowID id,
                                 const wxString&, int style)
{
    SetController(controller);
    auto* helpWindow = new wxHtmlHelpWindowEnh(m_Data);
    m_HtmlHelpWin = helpWindow;
    helpWindow->SetController(controller);
    // UseConfig reads the stored settings, so it must come before the configuration data is used
    // below.
    if (m_config)
        helpWindow->UseConfig(m_config, m_configRoot);

    const wxHtmlHelpFrameCfg& cfg = helpWindow->GetCfgData();
    wxDialog::Create(parent, id, _("Help"), wxPoint(cfg.x, cfg.y), wxSize(cfg.w, cfg.h),
                     wxDEFAULT_FRAME_STYLE | wxRESIZE_BORDER, "wxHtmlHelp");
    helpWindow->Create(this, wxID_ANY, wxDefaultPosition, GetClientSize(), wxTAB_TRAVERSAL | wxNO_BORDER, style);
    GetPosition(&helpWindow->GetCfgData().x, &helpWindow->GetCfgData().y);
    SetIcon(wxArtProvider::GetIcon(wxART_HELP, wxART_HELP_BROWSER));

    const int border = ScaleByDisplay(5, this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, border);
    inner->Add(helpWindow, 1, wxEXPAND | wxALL, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The stretching spacer takes the spare width and pushes the button to the right.
    row->Add(border, border, 1);
    row->Add(new wxButton(this, wxID_OK, _("Close")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    inner->Add(row, 0, wxEXPAND);
    SetSizer(top);
    Layout();
    CentreOnParent(wxBOTH);
    return true;
}

// Records the geometry, takes the dialog off the screen and then lets the controller finish. The
// geometry must be written first, since the controller may store the settings as it closes.
void wxHtmlHelpDialogEnh::OnClose(wxCloseEvent& event)
{
    // An iconized window's size and position are not those the user chose, so the earlier values
    // are kept.
    if (m_HtmlHelpWin && !IsIconized())
    {
        wxHtmlHelpFrameCfg& cfg = m_HtmlHelpWin->GetCfgData();
        GetSize(&cfg.w, &cfg.h);
        GetPosition(&cfg.x, &cfg.y);
        wxSplitterWindow* splitter = m_HtmlHelpWin->GetSplitterWindow();
        // The sash position means something only while the navigation pane is shown.
        if (splitter && cfg.navig_on)
            cfg.sashpos = splitter->GetSashPosition();
    }
    // A modal loop has to be ended with EndModal; hiding is enough for a modeless dialog.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
    if (m_helpController)
    {
        // The controller may skip the event itself, so the Skip(false) below has to come after
        // this call.
        m_helpController->OnCloseFrame(event);
        // Handled here, so the toolkit does not destroy the dialog: it is
        // kept alive and goes later.
        event.Skip(false);
        return;
    }
    event.Skip();
}

// --- The controller ----------------------------------------------------------------

wxHtmlHelpControllerEnh::wxHtmlHelpControllerEnh(int style, wxWindow* parentWindow)
    : wxHtmlHelpController(style, parentWindow)
{
}

// Returns the existing help window or makes one of the kind given by m_FrameStyle. The dialog flag
// is tested before the embedded one, and an embedded window without a parent falls through to the
// frame. A new frame is shown here, while a new dialog is left for the caller to show.
wxWindow* wxHtmlHelpControllerEnh::CreateHelpWindow()
{
    if (m_helpWindow)
    {
        // An embedded window's top-level parent belongs to the host program, so it is not raised.
        if (!(m_FrameStyle & wxHF_EMBEDDED))
        {
            if (wxWindow* top = wxGetTopLevelParent(m_helpWindow))
                top->Raise();
        }
        return m_helpWindow;
    }
    if (!m_Config)
    {
        // With false, no configuration object is created: if the program has none, m_Config stays
        // null and no settings are read.
        m_Config = wxConfigBase::Get(false);
        if (m_Config)
            m_ConfigRoot = "wxWindows/wxHtmlHelpController";
    }

    if (m_FrameStyle & wxHF_DIALOG)
    {
        wxHtmlHelpDialog* dialog = CreateHelpDialog(&m_helpData);
        m_helpWindow = dialog->GetHelpWindow();
    }
    else if ((m_FrameStyle & wxHF_EMBEDDED) && GetParentWindow())
    {
        auto* window = new wxHtmlHelpWindowEnh(&m_helpData);
        // Controller and configuration must be in place before Create, which reads the settings.
        window->SetController(this);
        if (m_Config)
            window->UseConfig(m_Config, m_ConfigRoot);
        window->Create(GetParentWindow(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxTAB_TRAVERSAL | wxNO_BORDER, m_FrameStyle);
        m_helpWindow = window;
    }
    else
    {
        wxHtmlHelpFrame* frame = CreateHelpFrame(&m_helpData);
        m_helpWindow = frame->GetHelpWindow();
        frame->Show(true);
    }
    if (m_expandFirstBook)
        ExpandFirstBook();
    return m_helpWindow;
}

wxHtmlHelpFrame* wxHtmlHelpControllerEnh::CreateHelpFrame(wxHtmlHelpData* data)
{
    return wxHtmlHelpController::CreateHelpFrame(data);
}

// Gives the dialog its configuration before Create, which passes it on to the help window. The
// dialog is remembered in m_helpDialog but not shown.
wxHtmlHelpDialog* wxHtmlHelpControllerEnh::CreateHelpDialog(wxHtmlHelpData* data)
{
    auto* dialog = new wxHtmlHelpDialogEnh(data);
    dialog->SetHelpConfig(m_Config, m_ConfigRoot);
    dialog->SetTitleFormat(m_titleFormat);
    dialog->Create(this, GetParentWindow(), wxID_ANY, wxEmptyString, m_FrameStyle);
    m_helpDialog = dialog;
    return dialog;
}

// Opens the first item below the root of the contents tree. Returns false when there is no tree,
// root or first item, and also when the help window is not a wxHtmlHelpWindowEnh.
bool wxHtmlHelpControllerEnh::ExpandFirstBook()
{
    auto* window = wxDynamicCast(m_helpWindow, wxHtmlHelpWindowEnh);
    if (!window || !window->GetTreeCtrl())
        return false;
    wxTreeCtrl* tree = window->GetTreeCtrl();
    const wxTreeItemId root = tree->GetRootItem();
    if (!root.IsOk())
        return false;
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree->GetFirstChild(root, cookie);
    if (!first.IsOk())
        return false;
    tree->Expand(first);
    return true;
}

// --- The enhanced HTML window ------------------------------------------------------

wxEnhancedHtmlWindow::wxEnhancedHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
    : wxHtmlWindow(parent, id, pos, size, style, "htmlWindow")
{
    SetBorders(10);
}

// Sends web links to the launch handler and leaves other links to the toolkit. Both accepted
// schemes end up as plain http: "externalhttp:x" is opened as "http:x".
void wxEnhancedHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    const wxString address = link.GetHref();
    if (address.empty())
        return;
    const wxString scheme = address.BeforeFirst(':');
    // The separate test for a colon is needed because BeforeFirst returns the whole text when
    // there is none; a page named just "http" would otherwise count as a web link.
    if (address.Find(':') != wxNOT_FOUND && (scheme == "http" || scheme == "externalhttp"))
    {
        // The browser opens it; no command line is built from the address.
        GetLaunchHandler().OpenURL("http:" + address.AfterFirst(':'));
        return;
    }
    wxHtmlWindow::OnLinkClicked(link);
}

// Returns whether the anchor exists, without the toolkit's log message for a missing one; logging
// is silenced just for the inner block.
bool wxEnhancedHtmlWindow::GoToAnchor(const wxString& anchor)
{
    bool found;
    {
        wxLogNull quiet;
        found = ScrollToAnchor(anchor);
    }
    if (found)
    {
        // Steps back one scroll unit so that the anchor is not tight against the top edge: a view
        // start of 12 becomes 11, while 0 stays.
        int x = 0, y = 0;
        GetViewStart(&x, &y);
        if (y > 0)
            Scroll(x, y - 1);
    }
    return found;
}

// Clamps the index to the five rows, so -3 gives row 0 and 7 gives row 4. The result points into a
// static table of seven sizes and must not be freed.
const int* wxEnhancedHtmlWindow::GetFontSizes(int index)
{
    if (index < 0)
        index = 0;
    if (index > 4)
        index = 4;
    return kFontSizes[index];
}

void wxEnhancedHtmlWindow::SetFontSizeIndex(int index)
{
    SetFonts(wxEmptyString, wxEmptyString, GetFontSizes(index));
}

// An empty page in the button face colour, each part written as two hex digits: 240, 240, 240
// gives #F0F0F0. The colour is read at each call, so a page made after a theme change has the new
// one.
wxString wxEnhancedHtmlWindow::BlankPageSource()
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return wxString::Format("<HTML><HEAD></HEAD><BODY BGCOLOR=\"#%02X%02X%02X\"></BODY></HTML>", face.Red(),
                            face.Green(), face.Blue());
}

void wxEnhancedHtmlWindow::ShowBlankPage()
{
    SetPage(BlankPageSource());
}
