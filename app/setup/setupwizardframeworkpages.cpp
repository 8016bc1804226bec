/*
 * Asks the user where wxWidgets is and which version they work with, and keeps both answers. The
 * location page ties its radio buttons to three flags and its fields to the WXWIN path variable or
 * to configuration entries through validators, so those sources must be set before the base class
 * fills the controls. On Next the wizard first stores the controls and then sends the
 * page-changing event, where the user can still turn back from a doubtful root. The version page
 * reads WXWIN as the location page left it, takes the version from the header found there and
 * leads on to the compiler page.
 */
#include "app/setup/setupwizardframeworkpages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "app/settings/pathvariablevalidator.h"
#include "app/setup/setupwizard.h"
#include "app/setup/setupwizardcompilerpage.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/detection.h"
#include "build/setupcheck.h"
#include "framework/configvalidator.h"
#include "framework/projectmanager.h"
#include "model/propertystore.h"

namespace
{
// Null when there is no project manager, so callers test the result before they build a validator
// on it.
wxConfigBase* WizardConfig()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfig() : nullptr;
}

// Without a project manager the default comes back, just as for a setting that was never stored.
long ReadLong(const wxString& key, long defaultValue)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfigLong(key, defaultValue) : defaultValue;
}

// Without a project manager the value is dropped silently; the pages go on working but remember
// nothing here.
void WriteLong(const wxString& key, long value)
{
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->WriteConfigLong(key, value);
}

wxStaticText* AddHeading(wxWindow* parent, wxSizer* sizer, const wxString& text)
{
    auto* heading = new wxStaticText(parent, wxID_STATIC, text);
    const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // Built from size, family and style only, so the bold heading takes the family's default face
    // and not necessarily the face of the system font.
    heading->SetFont(wxFont(normal.GetPointSize(), normal.GetFamily(), normal.GetStyle(), wxFONTWEIGHT_BOLD));
    sizer->Add(heading, 0, wxALIGN_LEFT | wxALL, 5);
    return heading;
}

// The wizard's compiler page, wherever the wizard keeps its pages.
wxWizardPage* FindCompilerPage(wxWindow* window)
{
    if (!window)
        return nullptr;
    // Depth first: each child is tested before its own descendants, and the first match ends the
    // search. The window passed in is not tested itself.
    for (wxWindow* child : window->GetChildren())
    {
        // The cast relies on wxWidgets' own class information, so the compiler page must keep its
        // wxDECLARE_DYNAMIC_CLASS and the matching implement macro.
        if (auto* page = wxDynamicCast(child, wbGettingStartedWizardCompilerPage))
            return page;
        if (wxWizardPage* page = FindCompilerPage(child))
            return page;
    }
    return nullptr;
}

// Starts with a slash because it is appended directly to a root: "/opt/wx" becomes
// "/opt/wx/include/wx/version.h". Both pages build the header's path this way.
const wxChar* const kVersionHeader = wxT("/include/wx/version.h");
}

// The location page.

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizardFrameworkLocationDetailsPage, wbWizardPageBase);

// The changing event carries the wizard's identifier and not the page's, hence wxID_ANY. Each text
// field shares its update handler with its Browse button, so the two are enabled and disabled
// together.
wxBEGIN_EVENT_TABLE(wbGettingStartedWizardFrameworkLocationDetailsPage, wbWizardPageBase)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, wbGettingStartedWizardFrameworkLocationDetailsPage::OnPageChanging)
    EVT_BUTTON(ID_SETUPWIZARD_LOCATION_BROWSE_ROOT, wbGettingStartedWizardFrameworkLocationDetailsPage::OnBrowseRoot)
    EVT_BUTTON(ID_SETUPWIZARD_LOCATION_BROWSE_WXCONFIG,
               wbGettingStartedWizardFrameworkLocationDetailsPage::OnBrowseWxConfig)
    EVT_UPDATE_UI(ID_SETUPWIZARD_LOCATION_ROOT, wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateRoot)
    EVT_UPDATE_UI(ID_SETUPWIZARD_LOCATION_BROWSE_ROOT,
                  wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateRoot)
    EVT_UPDATE_UI(ID_SETUPWIZARD_LOCATION_USE_WXCONFIG_PATH,
                  wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateUseWxConfigPath)
    EVT_UPDATE_UI(ID_SETUPWIZARD_LOCATION_WXCONFIG_PATH,
                  wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateWxConfigPath)
    EVT_UPDATE_UI(ID_SETUPWIZARD_LOCATION_BROWSE_WXCONFIG,
                  wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateWxConfigPath)
wxEND_EVENT_TABLE()

bool wbGettingStartedWizardFrameworkLocationDetailsPage::Create(wxWizard* parent)
{
    return CreatePage(parent);
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::CreateControls()
{
    m_topSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(m_topSizer);

    AddHeading(this, m_topSizer, _("wxWidgets Location"));
    m_topSizer->Add(new wxStaticText(this, wxID_STATIC,
                                     _("This is needed if you want Formwrighter to generate makefiles and project "
                                       "files, for\ncompiling within Formwrighter or externally.")),
                    0, wxALIGN_LEFT | wxALL, 5);
    m_recommendationText = new wxStaticText(
        this, wxID_STATIC,
        _("It's recommended that you download the full wxWidgets source distribution\nand allow Formwrighter to "
          "compile wxWidgets (when you have created a\nproject) for more effective debugging."));
    m_topSizer->Add(m_recommendationText, 0, wxALIGN_LEFT | wxALL, 5);
    m_topSizer->Add(new wxStaticText(this, wxID_STATIC, _("Where is wxWidgets located on your system?")), 0,
                    wxALIGN_LEFT | wxALL, 5);

    // wxRB_GROUP opens the group here; the radio buttons created after it without that flag join
    // it. Creating them in another order, or giving a later one the flag, would split the group
    // and allow two choices at once.
    m_specificRadio = new wxRadioButton(this, ID_SETUPWIZARD_LOCATION_SPECIFIC, _("At a specific location"),
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_specificRadio->SetValue(false);
    m_topSizer->Add(m_specificRadio, 0, wxALIGN_LEFT | wxALL, 5);

    m_specificSizer = new wxBoxSizer(wxVERTICAL);
    m_topSizer->Add(m_specificSizer, 0, wxEXPAND | wxLEFT, 20);
    m_sourceText = new wxStaticText(this, wxID_STATIC,
                                    _("This is recommended on all systems if you have full wxWidgets\nsource "
                                      "available. Formwrighter can compile wxWidgets for you."));
    m_specificSizer->Add(m_sourceText, 0, wxALIGN_LEFT | wxALL, 5);
    m_specificSizer->Add(new wxStaticText(this, wxID_STATIC, _("Enter the root of your wxWidgets distribution:")),
                         0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
    auto* rootRow = new wxBoxSizer(wxHORIZONTAL);
    m_specificSizer->Add(rootRow, 0, wxEXPAND);
    m_rootText = new wxTextCtrl(this, ID_SETUPWIZARD_LOCATION_ROOT);
    rootRow->Add(m_rootText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    rootRow->Add(new wxButton(this, ID_SETUPWIZARD_LOCATION_BROWSE_ROOT, _("&Browse...")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_wxConfigRadio =
        new wxRadioButton(this, ID_SETUPWIZARD_LOCATION_WXCONFIG,
                          _("At a location determined by invoking wx-config (usually Unix only)"));
    m_wxConfigRadio->SetValue(false);
    m_topSizer->Add(m_wxConfigRadio, 0, wxALIGN_LEFT | wxALL, 5);

    m_wxConfigSizer = new wxBoxSizer(wxVERTICAL);
    m_topSizer->Add(m_wxConfigSizer, 0, wxEXPAND | wxLEFT, 20);
    m_wxConfigText = new wxStaticText(
        this, wxID_STATIC,
        _("These settings affect the \"Use installed wxWidgets\" and\n\"Command for wx-config\" configuration "
          "properties in new configurations.\nYou can modify them individually later."));
    m_wxConfigSizer->Add(m_wxConfigText, 0, wxALIGN_LEFT | wxALL, 5);
    m_useWxConfigPathCheck =
        new wxCheckBox(this, ID_SETUPWIZARD_LOCATION_USE_WXCONFIG_PATH,
                       _("Use a specified path for invoking wx-config, e.g. /usr/bin/wx-config"));
    m_wxConfigSizer->Add(m_useWxConfigPathCheck, 0, wxALIGN_LEFT | wxALL, 5);
    auto* wxConfigRow = new wxBoxSizer(wxHORIZONTAL);
    m_wxConfigSizer->Add(wxConfigRow, 0, wxEXPAND);
    m_wxConfigPathText = new wxTextCtrl(this, ID_SETUPWIZARD_LOCATION_WXCONFIG_PATH);
    wxConfigRow->Add(m_wxConfigPathText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wxConfigRow->Add(new wxButton(this, ID_SETUPWIZARD_LOCATION_BROWSE_WXCONFIG, _("&Browse...")), 0,
                     wxALIGN_CENTER_VERTICAL | wxALL, 5);

    m_laterRadio = new wxRadioButton(this, ID_SETUPWIZARD_LOCATION_LATER,
                                     _("None of the above, I'll set the location later"));
    m_laterRadio->SetValue(false);
    m_topSizer->Add(m_laterRadio, 0, wxALIGN_LEFT | wxALL, 5);
    // Holds the group's choice when none of the three is chosen.
    m_noneRadio = new wxRadioButton(this, wxID_ANY, wxEmptyString);
    m_noneRadio->Hide();

    // The validators hold the addresses of the flags and copy in both directions: flag to button
    // when the page is shown, button to flag when it is stored. Between these two moments a click
    // changes the button but not the flag.
    m_specificRadio->SetValidator(wxGenericValidator(&m_specificLocation));
    m_wxConfigRadio->SetValidator(wxGenericValidator(&m_useWxConfig));
    m_laterRadio->SetValidator(wxGenericValidator(&m_later));
    m_rootText->SetValidator(wbPathVariableValidator(wxT("WXWIN")));
    // With no configuration the check box and the path field get no validator, so they still work
    // on screen but are neither filled nor stored.
    if (wxConfigBase* config = WizardConfig())
    {
        m_useWxConfigPathCheck->SetValidator(
            wxConfigValidator(wxT("General/UseWxConfigLocation"), wxCONFIG_VALIDATOR_BOOL, config));
        m_wxConfigPathText->SetValidator(
            wxConfigValidator(wxT("General/WxConfigLocation"), wxCONFIG_VALIDATOR_STRING, config));
    }

    // Hidden windows take no room in a sizer, so dropping the three explanatory texts shortens the
    // page while all the controls stay reachable.
    if (IsSmallDisplay(600))
    {
        m_recommendationText->Hide();
        m_sourceText->Hide();
        m_wxConfigText->Hide();
    }
}

bool wbGettingStartedWizardFrameworkLocationDetailsPage::TransferDataToWindow()
{
    // With nothing stored the method is 1, so wx-config is preselected in spite of the members'
    // initial values. A number outside 0 to 2, such as 7, leaves all three flags false.
    const long method = ReadLong(wxT("General/FrameworkLocationMethod"), 1);
    m_specificLocation = method == 0;
    m_useWxConfig = method == 1;
    m_later = method == 2;

    const long lastRun = ReadLong(wxT("General/SetupWizardRunLastVersion"), 0);
    wbPaths& paths = wbGetApplicationPaths();
    // Detection runs when WXWIN is empty or when no earlier wizard run is recorded. For example,
    // with WXWIN "/old/wx" and a last run of 0, a detected "/opt/wx" replaces it, but an empty
    // result leaves "/old/wx" in place.
    if (paths.GetPath(wxT("WXWIN")).empty() || lastRun == 0)
    {
        // A stored root gives way only to one that was found.
        const wxString found = FindWxWidgetsInstallFolder();
        if (!found.empty())
            paths.SetPath(wxT("WXWIN"), found);
    }
    // This runs the validators, so it must come after the flags and WXWIN are set; otherwise the
    // controls would show the previous values.
    if (!wxWizardPageSimple::TransferDataToWindow())
        return false;
    // A group of radio buttons always has one on: with no method to show,
    // the group's hidden button takes it.
    if (m_noneRadio && !m_specificLocation && !m_useWxConfig && !m_later)
        m_noneRadio->SetValue(true);
    return true;
}

bool wbGettingStartedWizardFrameworkLocationDetailsPage::TransferDataFromWindow()
{
    // The base class goes first because its validators bring the flags up to date from the radio
    // buttons; the method below is computed from them.
    if (!wxWizardPageSimple::TransferDataFromWindow())
        return false;
    // Anything but the first two choices is stored as 2. If the hidden button was on, the page
    // therefore shows "later" as chosen the next time.
    WriteLong(wxT("General/FrameworkLocationMethod"), m_specificLocation ? 0 : m_useWxConfig ? 1 : 2);
    return true;
}

// The wizard has already called TransferDataFromWindow when it sends this event forward, so the
// flags match the buttons. A veto keeps the page open but does not undo what was stored.
void wbGettingStartedWizardFrameworkLocationDetailsPage::OnPageChanging(wxWizardEvent& event)
{
    // The direction is false when going back, which needs no checks and must not be held up by
    // questions.
    if (!event.GetDirection())
        return;
    const wxString caption = _("Formwrighter Setup");
    const wxString root = m_rootText ? m_rootText->GetValue() : wxString();
    // An empty root passes without a question, so the user can choose a specific location and fill
    // it in later.
    if (m_specificLocation && !root.empty())
    {
        // The question is asked only if the folder is missing, and only a No stops the wizard.
        // After a Yes the header test below asks again, since a missing folder has no header
        // either.
        if (!wxFileName::DirExists(root) &&
            AskUser(_("The specified wxWidgets location does not exist. Continue anyway?"), caption,
                    wxYES_NO | wxICON_QUESTION, this) == wxNO)
        {
            event.Veto();
            return;
        }
        const wxString header = root + kVersionHeader;
        if (!wxFileName::FileExists(header) &&
            AskUser(wxString::Format(_("The wxWidgets location may be wrong; Formwrighter was unable to find the "
                                       "file:\n\n%s\n\nContinue anyway?"),
                                     header),
                    caption, wxYES_NO | wxICON_QUESTION, this) == wxNO)
        {
            event.Veto();
            return;
        }
    }
    else if (m_useWxConfig)
    {
        // Only a notice: the answer is not used and the page change goes ahead.
        AskUser(_("wx-config names the wxWidgets that is installed on this system, which is what "
                  "Formwrighter's makefiles build against; you can see its version by running the command "
                  "wx-config --version.\n\nTo build against another wxWidgets (for example one you compiled "
                  "yourself with debugging information), choose its own wx-config on this page or name the root "
                  "of its source distribution instead.\n\nYou can press the Back button if you wish to revise "
                  "your location options."),
                _("A note about wx-config"), wxOK | wxICON_INFORMATION, this);
    }
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::OnBrowseRoot(wxCommandEvent&)
{
    // The field's current text is handed over as the starting folder, and an empty result leaves
    // the field as it was.
    const wxString chosen =
        ChooseFolderToOpen(_("Specify the root of your wxWidgets distribution"), m_rootText->GetValue(), this);
    if (!chosen.empty())
        m_rootText->SetValue(chosen);
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::OnBrowseWxConfig(wxCommandEvent&)
{
    // Splits the current entry for the dialog: "/usr/bin/wx-config" gives the folder "/usr/bin"
    // and the name "wx-config".
    const wxFileName current(m_wxConfigPathText->GetValue());
    const wxString chosen = ChooseFileToOpen(_("Specify a full path for wx-config"), current.GetPath(),
                                             current.GetFullName(), wxT("*"), this);
    if (!chosen.empty())
        m_wxConfigPathText->SetValue(chosen);
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateRoot(wxUpdateUIEvent& event)
{
    // Asks the button and not m_specificLocation, because the flag changes only when data is
    // transferred and the field has to follow each click at once.
    event.Enable(m_specificRadio && m_specificRadio->GetValue());
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateUseWxConfigPath(wxUpdateUIEvent& event)
{
    event.Enable(m_wxConfigRadio && m_wxConfigRadio->GetValue());
}

void wbGettingStartedWizardFrameworkLocationDetailsPage::OnUpdateWxConfigPath(wxUpdateUIEvent& event)
{
    // The path needs both the wx-config choice and the check box. Choosing another location
    // disables the field but leaves the tick and the text alone.
    event.Enable(m_wxConfigRadio && m_wxConfigRadio->GetValue() && m_useWxConfigPathCheck->GetValue());
}

// The version page.

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizardFrameworkVersionPage, wbWizardPageBase);

bool wbGettingStartedWizardFrameworkVersionPage::Create(wxWizard* parent)
{
    return CreatePage(parent);
}

void wbGettingStartedWizardFrameworkVersionPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddHeading(this, top, _("wxWidgets Version"));
    top->Add(new wxStaticText(
                 this, wxID_STATIC,
                 _("What version of wxWidgets will you be using most of the time?\n\nYou can set this later in "
                   "Settings/C++ Generation, per project, and you\ncan also override the project setting per "
                   "configuration with the\n\"wxWidgets version\" property.\n\nFormwrighter uses the wxWidgets "
                   "version in its generated makefiles,\nand also to adapt generated C++ code to small variations "
                   "between\nversions of wxWidgets, so it's important to set it correctly.")),
             0, wxALIGN_LEFT | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxALIGN_LEFT);
    row->Add(new wxStaticText(this, wxID_STATIC, _("&wxWidgets version:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
             5);
    // The list is only a suggestion: without wxCB_READONLY the user can type a version that it
    // lacks.
    m_versionCombo = new wxComboBox(this, ID_SETUPWIZARD_VERSION, wxEmptyString, wxDefaultPosition,
                                    wxSize(100, -1), GetWxWidgetsVersions(), wxCB_DROPDOWN);
    row->Add(m_versionCombo, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    if (wxConfigBase* config = WizardConfig())
        m_versionCombo->SetValidator(
            wxConfigValidator(wxT("General/DefaultFrameworkVersion"), wxCONFIG_VALIDATOR_STRING, config));
}

bool wbGettingStartedWizardFrameworkVersionPage::TransferDataToWindow()
{
    // Read afresh at each showing, so a root changed on the location page takes effect when the
    // user comes forward again.
    const wxString root = wbGetApplicationPaths().GetPath(wxT("WXWIN"));
    if (!root.empty())
    {
        const wxString header = root + kVersionHeader;
        wbVersionChecker checker;
        pmProjectManager* manager = pmGetProjectManager();
        // The header's version replaces the stored default, including one picked earlier on this
        // page, whenever the page is shown with a readable header. If the file is missing or
        // cannot be read, the stored version stays.
        if (manager && wxFileName::FileExists(header) && checker.ReadVersionHeader(header))
            manager->WriteConfigString(wxT("General/DefaultFrameworkVersion"), checker.GetVersionText());
    }
    // Comes after the write above, so that the combo box's validator finds the new version in the
    // configuration.
    return wxWizardPageSimple::TransferDataToWindow();
}

// The wizard also calls this to decide between a Next and a Finish button, not just when moving
// on, so it should stay free of side effects.
wxWizardPage* wbGettingStartedWizardFrameworkVersionPage::GetNext() const
{
    // The compiler page follows whatever the chain says.
    if (wbGettingStartedWizard* wizard = wbGettingStartedWizard::GetWizard())
        if (wxWizardPage* page = wizard->GetCompilerPage())
            return page;
    // A wizard of other making: its compiler page, wherever it keeps it.
    auto* self = const_cast<wbGettingStartedWizardFrameworkVersionPage*>(this);
    // The search starts at the top-level window to cover the whole wizard; a null window simply
    // yields no page.
    if (wxWizardPage* page = FindCompilerPage(wxGetTopLevelParent(self)))
        return page;
    // Last resort when no compiler page exists: the link set when the pages were chained, which
    // may be null and then makes this the final page.
    return wxWizardPageSimple::GetNext();
}
