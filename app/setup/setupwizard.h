// The setup wizard: walks a new user through the defaults the rest of the
// program needs before it can generate and build anything (author and
// copyright, the projects folder, where the toolkit is and which version,
// the compilers). Every page writes its answers straight into the
// application's settings and path variables when it is left; the wizard
// keeps nothing of its own.
//
// RunSetupWizard runs it at the first start, from the Tasks menu's "Set Up
// Formwrighter" and from the welcome dialog's "Run Setup Wizard".
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/wizard.h>

#include "widgets/scrollingwizard.h"
#include "widgets/wizardpagebase.h"

class pmModule;
class wxAppResources;
class wxConfigBase;
class wxStaticText;
class wxTextCtrl;
class wbHtmlWindow;
class wbGettingStartedWizardAuthorPage;
class wbGettingStartedWizardFrameworkLocationDetailsPage;
class wbGettingStartedWizardFrameworkVersionPage;
class wbGettingStartedWizardCompilerPage;
class wbGettingStartedWizardFinalPage;

// The wizard's identifier (its help is bound to it) and its controls'.
enum
{
    wbID_GETTING_STARTED_WIZARD = 13800,
    wbID_SETUP_AUTHOR_PAGE = 13801,
    wbID_SETUP_AUTHOR = 13802,
    wbID_SETUP_COPYRIGHT = 13803,
    wbID_SETUP_PROJECTS_FOLDER = 13804,
    wbID_SETUP_BROWSE_PROJECTS_FOLDER = 13805,
    wbID_SETUP_FINAL_PAGE = 13850,
    wbID_SETUP_NOTES = 13851
};

// The setting that records the version whose wizard the user finished or
// declined; 0 (never recorded) runs the wizard at start-up.
#define wbSETUP_WIZARD_RUN_KEY wxT("General/SetupWizardRunLastVersion")
// The running version, 5.21, as the setting stores it.
const long wbSETUP_WIZARD_VERSION = 521;

class wbGettingStartedWizard : public wxScrollingWizard
{
public:
    wbGettingStartedWizard() { Init(); }
    wbGettingStartedWizard(wxWindow* parent, wxWindowID id = wbID_GETTING_STARTED_WIZARD,
                           const wxPoint& pos = wxDefaultPosition);
    ~wbGettingStartedWizard() override;

    void Init();
    bool Create(wxWindow* parent, wxWindowID id = wbID_GETTING_STARTED_WIZARD,
                const wxPoint& pos = wxDefaultPosition);
    void CreateControls();

    // Runs from the first page; true when the user pressed Finish.
    bool Run();

    // The wizard that exists now, or null.
    static wbGettingStartedWizard* GetWizard();

    wbGettingStartedWizardAuthorPage* GetAuthorPage() const { return m_authorPage; }
    wbGettingStartedWizardFrameworkLocationDetailsPage* GetLocationPage() const { return m_locationPage; }
    wbGettingStartedWizardFrameworkVersionPage* GetVersionPage() const { return m_versionPage; }
    wbGettingStartedWizardCompilerPage* GetCompilerPage() const { return m_compilerPage; }
    wbGettingStartedWizardFinalPage* GetFinalPage() const { return m_finalPage; }

    // The side picture "gettingstartedwizard.png" of the resource archive
    // for "../resources/gettingstartedwizard.png", else none.
    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString&) { return wxNullIcon; }
    static bool ShowToolTips();

    // The program's resource archive, where the picture and the notes
    // page lie; without it the wizard has neither.
    static void SetResources(wxAppResources* resources);
    static wxAppResources* GetResources();

    // The help topic of the page's exact class; empty for any other page.
    static wxString GetHelpTopic(const wxWizardPage* page);

private:
    void OnHelp(wxWizardEvent& event);

    wbGettingStartedWizardAuthorPage* m_authorPage = nullptr;
    wbGettingStartedWizardFrameworkLocationDetailsPage* m_locationPage = nullptr;
    wbGettingStartedWizardFrameworkVersionPage* m_versionPage = nullptr;
    wbGettingStartedWizardCompilerPage* m_compilerPage = nullptr;
    wbGettingStartedWizardFinalPage* m_finalPage = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizard);
    wxDECLARE_EVENT_TABLE();
};

// The first page: a welcome, the author and copyright texts for file
// headers, and the default folder for new projects.
class wbGettingStartedWizardAuthorPage : public wbWizardPageBase
{
public:
    wbGettingStartedWizardAuthorPage() = default;
    explicit wbGettingStartedWizardAuthorPage(wxWizard* parent) { Create(parent); }

    bool Create(wxWizard* parent);
    void CreateControls() override;

    // The three long explanations, hidden on small displays.
    wxStaticText* m_wizardText = nullptr;
    wxStaticText* m_authorText = nullptr;
    wxStaticText* m_projectsText = nullptr;
    wxTextCtrl* m_projectsFolderCtrl = nullptr;

private:
    void OnBrowse(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardAuthorPage);
    wxDECLARE_EVENT_TABLE();
};

// The last page: the release notes, from the resource archive.
class wbGettingStartedWizardFinalPage : public wbWizardPageBase
{
public:
    wbGettingStartedWizardFinalPage() = default;
    explicit wbGettingStartedWizardFinalPage(wxWizard* parent) { Create(parent); }

    bool Create(wxWizard* parent);
    void CreateControls() override;

    // Always the compiler page, whatever the chain says.
    wxWizardPage* GetPrev() const override;

    // The notes page as shown: archive members reached by the archive's
    // full URL; the warning page when the notes are missing.
    static wxString MakePage(wxAppResources* resources);

    wbHtmlWindow* m_htmlWindow = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardFinalPage);
};

// Runs the wizard over the parent (the module is the design module, which
// answers for the settings) and records the outcome: Finish stores the
// running version; a first run declined asks whether to run it again at the
// next start, and No stores the version too. True when the user finished.
bool RunSetupWizard(pmModule* module, wxWindow* parent);

// Whether start-up runs the wizard: the setting was never recorded.
bool wbShouldRunSetupWizard(wxConfigBase& config);

// Lets the welcome dialog's "Run Setup Wizard" run it, and gives the wizard
// the program's resources.
void wbRegisterSetupWizard(wxAppResources* resources);
