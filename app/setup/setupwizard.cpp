/*
 * Builds and runs the setup wizard, together with its first and last pages, and records whether it
 * has to run again. RunSetupWizard creates the wizard, which makes five pages, chains them and
 * runs from the first; the result and the earlier record then pick an outcome from a small table.
 * Two pointers are shared by the whole file: the wizard that exists now, through which pages find
 * it, and the resource archive. wbRegisterSetupWizard has to set the archive before a wizard is
 * created, or the picture and the notes are left out.
 */
#include "app/setup/setupwizard.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/dialogmodule.h"
#include "app/settings/pathvariablevalidator.h"
#include "app/setup/setupwizardcompilerpage.h"
#include "app/setup/setupwizardframeworkpages.h"
#include "base/resources/appresources.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/windowtree.h"
#include "dialogs/welcomedialog.h"
#include "framework/configvalidator.h"
#include "framework/projectmanager.h"

namespace
{
// Set by Init and cleared by the destructor. With two wizards alive, it names the one initialised
// last.
wbGettingStartedWizard* g_wizard = nullptr;
// Not owned: nothing here deletes it, so the archive must outlive the wizards that read from it.
wxAppResources* g_resources = nullptr;

// The name a caller asks GetBitmapResource for; kPictureMember is the name the same picture has
// inside the archive.
const wxChar* const kPictureResource = wxT("../resources/gettingstartedwizard.png");
const wxChar* const kPictureMember = wxT("gettingstartedwizard.png");
const wxChar* const kNotesMember = wxT("setupwizardnotes.htm");
const wxChar* const kNotesMissingPage =
    wxT("<html><head><title>Warning</title></head><body><P>Sorry, could not find resource for Setup Wizard "
        "dialog<P></body></html>");

// Null when there is no project manager, so callers test the result before they read or write a
// setting.
wxConfigBase* Settings()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfig() : nullptr;
}

// A heading: the normal font's size, family and style, bold.
wxStaticText* AddHeading(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    auto* heading = new wxStaticText(page, wxID_STATIC, text);
    const wxFont normal = *wxNORMAL_FONT;
    heading->SetFont(wxFont(normal.GetPointSize(), normal.GetFamily(), normal.GetStyle(), wxFONTWEIGHT_BOLD,
                            normal.GetUnderlined(), normal.GetFaceName()));
    sizer->Add(heading, 0, wxALIGN_LEFT | wxALL, 5);
    return heading;
}

wxStaticText* AddText(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    auto* label = new wxStaticText(page, wxID_STATIC, text);
    sizer->Add(label, 0, wxALIGN_LEFT | wxALL, 5);
    return label;
}

// What a run of the wizard leaves in the settings, by whether the user
// finished it and whether a version was recorded before.
enum class wbSetupOutcome
{
    Record,       // store the running version
    AskNextTime,  // ask whether to run it at the next start; No records
    Nothing
};

// One row for each of the four combinations. A first run that is cancelled is {false, false} and
// asks the user; a cancelled later run is {false, true} and leaves the stored version alone.
const struct
{
    bool finished;
    bool recordedBefore;
    wbSetupOutcome outcome;
} kSetupOutcomes[] = {
    {true, false, wbSetupOutcome::Record},
    {true, true, wbSetupOutcome::Record},
    {false, false, wbSetupOutcome::AskNextTime},
    {false, true, wbSetupOutcome::Nothing},
};

wbSetupOutcome SetupOutcome(bool finished, bool recordedBefore)
{
    for (const auto& row : kSetupOutcomes)
        if (row.finished == finished && row.recordedBefore == recordedBefore)
            return row.outcome;
    // Not reached while the table holds all four combinations; if a row were taken out, its case
    // would leave the settings unchanged.
    return wbSetupOutcome::Nothing;
}
}  // namespace

// --- the wizard -------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizard, wxScrollingWizard);

wxBEGIN_EVENT_TABLE(wbGettingStartedWizard, wxScrollingWizard)
    EVT_WIZARD_HELP(wbID_GETTING_STARTED_WIZARD, wbGettingStartedWizard::OnHelp)
wxEND_EVENT_TABLE()

wbGettingStartedWizard::wbGettingStartedWizard(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    // Init comes first because Create makes the pages, and they look the wizard up through the
    // pointer that Init sets. Called after Create, Init would wipe the page pointers.
    Init();
    Create(parent, id, pos);
}

wbGettingStartedWizard::~wbGettingStartedWizard()
{
    // A newer wizard may have taken the pointer over before this one is deleted; clearing it
    // without the test would hide the newer one from its pages.
    if (g_wizard == this)
        g_wizard = nullptr;
}

void wbGettingStartedWizard::Init()
{
    // The pages find the wizard through it while they are made.
    g_wizard = this;
    m_authorPage = nullptr;
    m_locationPage = nullptr;
    m_versionPage = nullptr;
    m_compilerPage = nullptr;
    m_finalPage = nullptr;
}

wbGettingStartedWizard* wbGettingStartedWizard::GetWizard()
{
    return g_wizard;
}

void wbGettingStartedWizard::SetResources(wxAppResources* resources)
{
    g_resources = resources;
}

wxAppResources* wbGettingStartedWizard::GetResources()
{
    return g_resources;
}

bool wbGettingStartedWizard::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    SetBitmapPlacement(PlaceCentreVertical);
    // Set before the base class creates the window, since the Help button is made along with it.
    // SetExtraStyle replaces the whole set of flags, so the one that stops events from travelling
    // on to the parent is named here as well.
    SetExtraStyle(wxWIZARD_EX_HELPBUTTON | wxWS_EX_BLOCK_EVENTS);
    // Without an archive this is an invalid bitmap, and the wizard shows no side picture.
    wxBitmap picture = GetBitmapResource(kPictureResource);
    if (!wxScrollingWizard::Create(parent, id, _("Formwrighter Setup Wizard"), picture, pos,
                                   wxCAPTION | wxSYSTEM_MENU | wxRESIZE_BORDER))
        return false;
    CreateControls();
    return true;
}

void wbGettingStartedWizard::CreateControls()
{
    // The pages are child windows, so wxWidgets deletes them with the wizard and these pointers
    // own nothing. The author page has to be created first, because Run starts from the first page
    // among the children.
    m_authorPage = new wbGettingStartedWizardAuthorPage(this);
    m_locationPage = new wbGettingStartedWizardFrameworkLocationDetailsPage(this);
    m_versionPage = new wbGettingStartedWizardFrameworkVersionPage(this);
    m_compilerPage = new wbGettingStartedWizardCompilerPage(this);
    m_finalPage = new wbGettingStartedWizardFinalPage(this);
    wbWizardPageBase::AddChained(this, {m_authorPage, m_locationPage, m_versionPage, m_compilerPage, m_finalPage});
    // Headings follow the system's font.
    UseGuiFontForBoldLabels(this, true);
}

bool wbGettingStartedWizard::Run()
{
    // Children are listed in the order they were created, and the cast skips the buttons and other
    // controls, so the author page is found first. With no page at all, as after a failed Create,
    // the run counts as not finished.
    for (wxWindow* child : GetChildren())
        if (auto* page = wxDynamicCast(child, wxWizardPage))
            return RunWizard(page);
    return false;
}

wxBitmap wbGettingStartedWizard::GetBitmapResource(const wxString& name)
{
    wxBitmap bitmap;
    // Any name but the picture's gives an invalid bitmap, and so does a missing archive.
    if (name == kPictureResource && g_resources)
        g_resources->LoadBitmap(bitmap, kPictureMember, wxBITMAP_TYPE_PNG);
    return bitmap;
}

bool wbGettingStartedWizard::ShowToolTips()
{
    return GetUseToolTips();
}

wxString wbGettingStartedWizard::GetHelpTopic(const wxWizardPage* page)
{
    // A null page fails every cast and ends with the empty topic, which OnHelp takes as nothing to
    // show.
    if (dynamic_cast<const wbGettingStartedWizardAuthorPage*>(page))
        return wxT("Setup wizard initial details page");
    if (dynamic_cast<const wbGettingStartedWizardFrameworkLocationDetailsPage*>(page))
        return wxT("Setup wizard location details page");
    if (dynamic_cast<const wbGettingStartedWizardFrameworkVersionPage*>(page))
        return wxT("Setup wizard wxWidgets version page");
    if (dynamic_cast<const wbGettingStartedWizardCompilerPage*>(page))
        return wxT("Setup wizard compiler locations page");
    if (dynamic_cast<const wbGettingStartedWizardFinalPage*>(page))
        return wxT("Setup wizard final page");
    return wxString();
}

void wbGettingStartedWizard::OnHelp(wxWizardEvent& event)
{
    // The event may carry no page; the page now on show is used then.
    const wxString topic = GetHelpTopic(event.GetPage() ? event.GetPage() : GetCurrentPage());
    pmProjectManager* manager = pmGetProjectManager();
    if (!topic.empty() && manager)
        manager->ShowHelp(topic, this);
}

// --- the author page ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizardAuthorPage, wbWizardPageBase);

wxBEGIN_EVENT_TABLE(wbGettingStartedWizardAuthorPage, wbWizardPageBase)
    EVT_BUTTON(wbID_SETUP_BROWSE_PROJECTS_FOLDER, wbGettingStartedWizardAuthorPage::OnBrowse)
wxEND_EVENT_TABLE()

bool wbGettingStartedWizardAuthorPage::Create(wxWizard* parent)
{
    return CreatePage(parent, wbID_SETUP_AUTHOR_PAGE);
}

// The page has no transfer code of its own. Validators tie the fields to settings and to a path
// variable, and they load and save the values when the wizard transfers the page's data.
void wbGettingStartedWizardAuthorPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    AddHeading(this, top, _("Welcome to the Formwrighter Setup Wizard"));
    AddText(this, top, _("This wizard will help you choose important Formwrighter default settings. "));
    m_wizardText = AddText(this, top,
                           _("You may run this wizard again from the Tasks -> Set Up Formwrighter\nmenu command, and you "
                             "can also change the settings globally, per\nproject or per configuration depending on "
                             "the setting."));

    AddHeading(this, top, _("Author Details"));
    m_authorText = AddText(this, top, _("These optional details will be inserted into file headers."));
    wxConfigBase* config = Settings();
    // wxTRANSLATE only marks the labels for the translation catalogue; the text is looked up by
    // wxGetTranslation in the loop, when the control is made.
    const struct
    {
        const char* label;
        int id;
        const wxChar* key;
    } fields[] = {
        {wxTRANSLATE("&Author:"), wbID_SETUP_AUTHOR, wxT("General/ProjectUserName")},
        {wxTRANSLATE("&Copyright message:"), wbID_SETUP_COPYRIGHT, wxT("General/ProjectCopyright")},
    };
    // Each label is created just before its field, so the tab order follows the rows and the
    // label's shortcut key leads to the field after it.
    for (const auto& field : fields)
    {
        top->Add(new wxStaticText(this, wxID_STATIC, wxGetTranslation(field.label)), 0,
                 wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
        auto* text = new wxTextCtrl(this, field.id);
        top->Add(text, 0, wxGROW | wxALL, 5);
        // With no settings the field still appears, but it starts empty and its text is not
        // stored.
        if (config)
            text->SetValidator(wxConfigValidator(field.key, wxCONFIG_VALIDATOR_STRING, config));
    }

    AddHeading(this, top, _("Formwrighter Projects Folder"));
    m_projectsText = AddText(
        this, top,
        _("You may specify a default folder for new Formwrighter projects. This can be\nchanged for each project, "
          "and also by editing the FWPROJECTS path in\nthe Path Settings dialog."));
    top->Add(new wxStaticText(this, wxID_STATIC, _("Default &projects folder:")), 0,
             wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxGROW);
    m_projectsFolderCtrl = new wxTextCtrl(this, wbID_SETUP_PROJECTS_FOLDER);
    // This folder is a path variable and not a plain setting, hence the different validator. The
    // control keeps its own copy, so a temporary will do.
    m_projectsFolderCtrl->SetValidator(wbPathVariableValidator(wxT("FWPROJECTS")));
    row->Add(m_projectsFolderCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(new wxButton(this, wbID_SETUP_BROWSE_PROJECTS_FOLDER, _("Browse")), 0,
             wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Hidden through the sizer, the texts give up their space as well, which leaves room for the
    // fields.
    if (IsSmallDisplay(600))
        for (wxStaticText* text : {m_wizardText, m_authorText, m_projectsText})
            top->Hide(text);
}

void wbGettingStartedWizardAuthorPage::OnBrowse(wxCommandEvent&)
{
    const wxString folder =
        ChooseFolderToOpen(_("Choose a default project folder"), m_projectsFolderCtrl->GetValue(), this);
    // An empty answer means no folder was chosen, and the field keeps its text. A chosen folder
    // only goes into the field here; the validator stores it later.
    if (!folder.empty())
        m_projectsFolderCtrl->SetValue(folder);
}

// --- the final page ----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizardFinalPage, wbWizardPageBase);

bool wbGettingStartedWizardFinalPage::Create(wxWizard* parent)
{
    return CreatePage(parent, wbID_SETUP_FINAL_PAGE);
}

wxWizardPage* wbGettingStartedWizardFinalPage::GetPrev() const
{
    wbGettingStartedWizard* wizard = wbGettingStartedWizard::GetWizard();
    // Without a wizard, or before its compiler page exists, the link set by the chain is used.
    wxWizardPage* compilerPage = wizard ? wizard->GetCompilerPage() : nullptr;
    return compilerPage ? compilerPage : wxWizardPageSimple::GetPrev();
}

wxString wbGettingStartedWizardFinalPage::MakePage(wxAppResources* resources)
{
    // Read by its full path in the archive: the working folder stays where
    // the user started the program.
    wxString page;
    if (resources)
    {
        // The text is loaded first, since the replacement works on it: every mention of the
        // archive's name becomes the file URL of its full path.
        resources->LoadText(page, kNotesMember);
        // Pictures and links inside the archive are named by the archive's
        // name; they resolve wherever the program lies.
        page.Replace(wbRESOURCE_ARCHIVE_NAME, PathToFileURL(resources->GetArchivePath()));
    }
    // A missing archive and notes that could not be read both arrive here as empty text, so one
    // test covers the two.
    if (page.empty())
        page = kNotesMissingPage;
    return page;
}

void wbGettingStartedWizardFinalPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_htmlWindow = new wbWelcomeHtmlWindow(this, wbID_SETUP_NOTES, wxDefaultPosition, wxSize(200, 150),
                                           wxHW_SCROLLBAR_AUTO);
    top->Add(m_htmlWindow, 1, wxGROW | wxALL, 5);
    // The text is put together once, when the page is made; an archive registered afterwards shows
    // up only in the next wizard.
    m_htmlWindow->SetPage(MakePage(g_resources));
}

// --- running it ----------------------------------------------------------------------

bool wbShouldRunSetupWizard(wxConfigBase& config)
{
    // A missing key reads as 0, the same as a stored 0. Any other number counts as recorded, so an
    // older version's number does not bring the wizard back.
    return config.ReadLong(wbSETUP_WIZARD_RUN_KEY, 0) == 0;
}

bool RunSetupWizard(pmModule*, wxWindow* parent)
{
    wxConfigBase* config = Settings();
    // Destroyed as top-level windows are, once the outcome is recorded: a
    // window on the stack could not be deleted if anything scheduled it.
    auto* wizard = new wbGettingStartedWizard(parent, wbID_GETTING_STARTED_WIZARD, wxDefaultPosition);
    // A window manager may stack a window that appears while its parent
    // takes the focus (the main window at the first start) beneath that
    // parent: once shown, the wizard asks to be the active window.
    wizard->Bind(wxEVT_SHOW, [wizard](wxShowEvent& event) {
        // Skip lets wxWidgets go on with its own handling of the event.
        event.Skip();
        // CallAfter puts Raise off until the show event has been dealt with. The event sent when
        // the wizard hides is ignored.
        if (event.IsShown())
            wizard->CallAfter([wizard] { wizard->Raise(); });
    });
    const bool finished = wizard->Run();
    // Asked before the write below, which would make the answer true. With no settings it is
    // false.
    const bool recordedBefore = config && !wbShouldRunSetupWizard(*config);
    bool record = false;
    switch (SetupOutcome(finished, recordedBefore))
    {
    case wbSetupOutcome::Record:
        record = true;
        break;
    case wbSetupOutcome::AskNextTime:
        // Only a plain No leads to a record: the version, 521, is stored and the next start skips
        // the wizard. After Yes the key stays unset, so the wizard runs again.
        record = AskUser(_("Do you want to run the Setup Wizard next time Formwrighter starts?"),
                         _("Formwrighter Setup Wizard"), wxYES_NO | wxICON_QUESTION, parent) == wxNO;
        break;
    case wbSetupOutcome::Nothing:
        break;
    }
    if (record && config)
    {
        config->Write(wbSETUP_WIZARD_RUN_KEY, wbSETUP_WIZARD_VERSION);
        // Kept even when the program does not end normally.
        config->Flush();
    }
    // Destroy puts the deletion off until the program is idle, so the result was taken beforehand
    // and GetWizard can go on returning this wizard for a moment.
    wizard->Destroy();
    return finished;
}

void wbRegisterSetupWizard(wxAppResources* resources)
{
    wbGettingStartedWizard::SetResources(resources);
    wbWelcomeDialog::SetSetupWizardRunner([](wxWindow* parent) {
        // The module is looked up at each run and not at registration, so it need not exist yet
        // when this function is called.
        RunSetupWizard(pmModule::FindModuleByClass(wxCLASSINFO(wbDialogModule)), parent);
    });
}
