// The dialog that greets the user at start-up: a page with the program's
// news and buttons for the usual first steps. It only reports which button
// ended it; the start-up acts on that.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include <functional>

#include "base/ui/htmlwindow.h"

class wxAppResources;
class wxCheckBox;

// Identifiers the dialog ends with, and of its controls.
enum
{
    wbID_WELCOME_OPEN_EXISTING = 1801,
    wbID_WELCOME_OPEN_LAST = 1802,
    wbID_WELCOME_NEW_PROJECT = 1803,
    wbID_WELCOME_OPEN_SAMPLE = 1804,
    wbID_WELCOME_HELP = 1805,
    wbID_WELCOME_SHOW_NEXT_TIME = 1806,
    wbID_WELCOME_SETUP_WIZARD = 1808,
    wbID_WELCOME_PAGE = 1800
};

// A page whose links open in the program the system associates with them,
// never inside the window.
class wbWelcomeHtmlWindow : public wbHtmlWindow
{
public:
    wbWelcomeHtmlWindow(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxHW_DEFAULT_STYLE);

    void OnLinkClicked(const wxHtmlLinkInfo& link) override;
    // The target a link opens: its address up to the first "#".
    static wxString GetLinkTarget(const wxString& href);
};

class wbWelcomeDialog : public wxDialog
{
public:
    wbWelcomeDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = _("Welcome to Formwrighter"),
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxDEFAULT_DIALOG_STYLE);

    // What the page shows of the program: its resource archive, version
    // and build date ("Jan 17 2026"). The program sets them at start-up.
    static void SetProgramInfo(wxAppResources* resources, double version, const wxString& buildDate);
    // The welcome page as shown: placeholders filled, the body in the
    // system's colours, archive images found wherever the program lies.
    static wxString MakePage();
    // What "Run Setup Wizard" does with the dialog as parent (the program
    // runs its setup wizard); the dialog stays open. Null does nothing.
    typedef std::function<void(wxWindow* parent)> SetupWizardRunner;
    static void SetSetupWizardRunner(const SetupWizardRunner& runner);

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

private:
    void CreateControls();
    void OnClosingButton(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSetupWizard(wxCommandEvent& event);

    wxCheckBox* m_showNextTime = nullptr;

    wxDECLARE_EVENT_TABLE();
};
