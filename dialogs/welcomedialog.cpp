/*
 * Runs the start-up dialog: an HTML page beside a column of buttons for opening or creating a
 * project, help and the setup wizard. SetProgramInfo and SetSetupWizardRunner fill file-wide state
 * that the dialogs share; the program info must be set before a dialog is constructed, because the
 * constructor builds the page from it. The dialog opens no project itself: it ends its modal loop
 * with the id of the button pressed, and the caller acts on that. The check box travels between
 * the window and the manager's settings through the two transfer methods.
 */
#include "dialogs/welcomedialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filehistory.h>
#include <wx/filesys.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "base/files/documents.h"
#include "base/resources/appresources.h"
#include "base/ui/windowhelpers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"

namespace
{
const wxChar* const SHOW_WELCOME_KEY = wxT("General/ShowWelcomeDialog");

// Defaults serve until SetProgramInfo is called. The resources pointer is borrowed: nothing here
// deletes it, so it must stay valid while pages are made.
struct ProgramInfo
{
    wxAppResources* resources = nullptr;
    double version = 1.0;
    wxString buildDate = wxT(__DATE__);
} g_program;

// Empty until SetSetupWizardRunner is called; the wizard button then does nothing.
wbWelcomeDialog::SetupWizardRunner g_setupWizardRunner;
}  // namespace

// --- the page window ---------------------------------------------------------------

wbWelcomeHtmlWindow::wbWelcomeHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
    : wbHtmlWindow(parent, id, pos, size, style)
{
    SetBorders(5);
}

wxString wbWelcomeHtmlWindow::GetLinkTarget(const wxString& href)
{
    // Cuts the fragment: "guide.htm#start" gives "guide.htm", and an address without "#" comes
    // back whole.
    return href.BeforeFirst(wxT('#'));
}

// Does not call the base handler, so the welcome page stays in the window while the link opens
// elsewhere.
void wbWelcomeHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    // The toolkit's launcher opens the address itself: no shell reads it.
    ShellOpenDocument(GetLinkTarget(link.GetHref()));
}

// --- the dialog -----------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbWelcomeDialog, wxDialog)
    EVT_BUTTON(wbID_WELCOME_OPEN_EXISTING, wbWelcomeDialog::OnClosingButton)
    EVT_BUTTON(wbID_WELCOME_OPEN_LAST, wbWelcomeDialog::OnClosingButton)
    EVT_BUTTON(wbID_WELCOME_NEW_PROJECT, wbWelcomeDialog::OnClosingButton)
    EVT_BUTTON(wbID_WELCOME_OPEN_SAMPLE, wbWelcomeDialog::OnClosingButton)
    EVT_BUTTON(wxID_CANCEL, wbWelcomeDialog::OnClosingButton)
    EVT_BUTTON(wbID_WELCOME_HELP, wbWelcomeDialog::OnHelp)
    EVT_BUTTON(wbID_WELCOME_SETUP_WIZARD, wbWelcomeDialog::OnSetupWizard)
wxEND_EVENT_TABLE()

void wbWelcomeDialog::SetProgramInfo(wxAppResources* resources, double version, const wxString& buildDate)
{
    g_program.resources = resources;
    g_program.version = version;
    g_program.buildDate = buildDate;
}

wbWelcomeDialog::wbWelcomeDialog(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxDialog(parent, id, caption, pos, size, style, wxT("dialog"))
{
    // The controls come first because they fix the dialog's size, which the centring below depends
    // on.
    CreateControls();
    if (IsSmallDisplay(600) || !parent)
        CentreOnScreen(wxBOTH);
    else
        CentreOnParent(wxBOTH);
}

wxString wbWelcomeDialog::MakePage()
{
    // Read by its full path in the archive: the working folder stays where
    // the user started the program.
    wxString page;
    if (g_program.resources)
        g_program.resources->LoadText(page, wxT("welcome.htm"));
    // Covers both a missing resource object and a text that came back empty. The substitute page
    // also has a plain body tag, so the colour replacement below works on it too.
    if (page.empty())
        page = wxT("<html><head><title>Warning</title></head><body><P>Sorry, could not find resource for Welcome "
                   "dialog<P></body></html>");
    // Two decimals, so a version of 1.5 is shown as 1.50.
    page.Replace(wxT("$VERSION$"), wxString::Format(wxT("%.2f"), g_program.version));
    page.Replace(wxT("$DATE$"), g_program.buildDate);
    // Matches the bare lower-case tag exactly; a page whose body tag has attributes would keep its
    // own colours.
    page.Replace(wxT("<body>"), HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT));
    // Points images at the archive's real location as a file URL. Only the start of each address
    // is replaced, so whatever follows the archive name is kept.
    if (g_program.resources)
        page.Replace(wxT("<img src=\"formwrighter.bin"),
                     wxT("<img src=\"") + wxFileSystem::FileNameToURL(g_program.resources->GetArchivePath()));
    return page;
}

void wbWelcomeDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* html = new wbWelcomeHtmlWindow(this, wbID_WELCOME_PAGE, wxDefaultPosition, wxSize(460, 300),
                                         wxHW_SCROLLBAR_AUTO | wxBORDER_THEME);
    html->SetPage(MakePage());
    // With room to spare, the window grows or shrinks to the laid-out page plus a margin: a cell
    // of 440 by 350 gives 450 by 370. The page must be set first, as the cell comes from it.
    // Otherwise 460 by 300 stays and scrollbars appear when needed.
    if (!IsSmallDisplay(600))
    {
        if (wxHtmlContainerCell* cell = html->GetInternalRepresentation())
        {
            const wxSize size(cell->GetWidth() + 10, cell->GetHeight() + 20);
            html->SetSize(size);
            // The sizer lays out by the minimum size, so SetSize alone would be undone.
            html->SetMinSize(size);
        }
    }
    row->Add(html, 0, wxGROW | wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
    // The order of the rows is the order on screen. Labels are stored untranslated and looked up
    // as each button is made.
    struct Button
    {
        int id;
        const char* label;
    } buttons[] = {
        {wbID_WELCOME_OPEN_SAMPLE, "&Open Sample Project"},
        {wbID_WELCOME_NEW_PROJECT, "Create &New Project..."},
        {wbID_WELCOME_OPEN_LAST, "Open Last &Project"},
        {wbID_WELCOME_OPEN_EXISTING, "Open &Existing Project..."},
        {wbID_WELCOME_HELP, "&Browse Online Help"},
        {wbID_WELCOME_SETUP_WIZARD, "Run Setup &Wizard"},
        {wxID_CANCEL, "&Close Dialog"},
    };
    for (const Button& each : buttons)
        column->Add(new wxButton(this, each.id, wxGetTranslation(each.label)), 0, wxGROW | wxALL, 5);

    pmProjectManager* manager = pmManagerOfWindow(this);
    // Without a manager or any remembered file there is no last project to open. The button must
    // already exist, since the lookup result is used unchecked.
    if (!manager || manager->GetFileHistory().GetCount() == 0)
        FindWindow(wbID_WELCOME_OPEN_LAST)->Disable();

    m_showNextTime = new wxCheckBox(this, wbID_WELCOME_SHOW_NEXT_TIME, _("&Show this dialog next time"));
    top->Add(m_showNextTime, 0, wxALIGN_LEFT | wxLEFT | wxBOTTOM, 10);
    top->Fit(this);
    top->SetSizeHints(this);
}

// wxDialog calls this while it initialises for showing. The box is clear when there is no manager
// or the setting has not been stored.
bool wbWelcomeDialog::TransferDataToWindow()
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    m_showNextTime->SetValue(manager && manager->GetConfigBool(SHOW_WELCOME_KEY, false));
    return wxDialog::TransferDataToWindow();
}

bool wbWelcomeDialog::TransferDataFromWindow()
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->WriteConfigBool(SHOW_WELCOME_KEY, m_showNextTime->GetValue());
    return wxDialog::TransferDataFromWindow();
}

void wbWelcomeDialog::OnClosingButton(wxCommandEvent& event)
{
    // The button's id becomes ShowModal's result. EndModal does not destroy the dialog, so the
    // check box can still be read afterwards. Cancel is routed here as well because wxDialog's own
    // cancel handling would not transfer the data.
    EndModal(event.GetId());
    // Whichever button closes it, the box's choice is kept.
    TransferDataFromWindow();
    // Repaints the invalidated parts of the main window at once, before the caller starts on the
    // chosen action.
    if (wxWindow* topWindow = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        topWindow->Update();
}

// Does not end the modal loop, so the user can go on to another button after reading.
void wbWelcomeDialog::OnHelp(wxCommandEvent&)
{
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxEmptyString, this);
}

void wbWelcomeDialog::SetSetupWizardRunner(const SetupWizardRunner& runner)
{
    // Replaces any earlier runner and applies to dialogs already open, since the runner is looked
    // up at each click.
    g_setupWizardRunner = runner;
}

void wbWelcomeDialog::OnSetupWizard(wxCommandEvent&)
{
    // Over the dialog, which stays open for the next step.
    if (g_setupWizardRunner)
        g_setupWizardRunner(this);
}
