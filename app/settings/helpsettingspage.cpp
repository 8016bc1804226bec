/*
 * Builds the help page and ties its four value fields to entries of the project manager's
 * configuration. CreateControls gives each field a validator made with its configuration key, and
 * these carry the values, so the page needs neither value members nor transfer methods of its own.
 * The browse button only rewrites the help file field, so a chosen file is stored in the same way
 * as a typed one.
 */
#include "app/settings/helpsettingspage.h"

#include "app/app.h"
#include "app/appfolders.h"
#include "app/settings/settingspagesupport.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/configvalidator.h"
#include "framework/projectmanager.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbHelpSettingsPage, pmSettingsPage);

wxBEGIN_EVENT_TABLE(wbHelpSettingsPage, pmSettingsPage)
    EVT_BUTTON(wbHelpSettingsPage::ID_BROWSE, wbHelpSettingsPage::OnBrowseHelpFileClick)
wxEND_EVENT_TABLE()

wbHelpSettingsPage::wbHelpSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

bool wbHelpSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                long style)
{
    // Adds to the extra style already set instead of replacing it. The flag keeps command events
    // of the controls from travelling past the page to its parents.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    // If the base window can't be made there is nothing to put controls on, so none are created.
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

bool wbHelpSettingsPage::ShowToolTips()
{
    return GetUseToolTips();
}

void wbHelpSettingsPage::CreateControls()
{
    // Read once, so that all five controls below are set up alike.
    const bool tips = ShowToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Help settings")), wxVERTICAL);
    inner->Add(box, 0, wxEXPAND | wxALL, 5);
    auto* tooltips = new wxCheckBox(this, ID_USE_TOOLTIPS, _("&Use tooltips"));
    box->Add(tooltips, 0, wxALL, 5);
    auto* onDemand = new wxCheckBox(this, ID_LOAD_ON_DEMAND, _("&Load help on demand"));
    box->Add(onDemand, 0, wxALL, 5);
    box->AddSpacer(5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("wxWidgets help &file:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    box->Add(row, 0, wxEXPAND);
    auto* file = new wxTextCtrl(this, ID_HELP_FILE);
    row->Add(file, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browse = new wxButton(this, ID_BROWSE, _("&Browse..."));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    box->Add(new wxStaticText(this, wxID_STATIC, _("&Extra help files:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* extra = new wxTextCtrl(this, ID_EXTRA_FILES);
    box->Add(extra, 0, wxEXPAND | wxALL, 5);

    wbSetSettingsHelp(tooltips, _("If checked, Formwrighter will show tooltips when hovering over controls."), tips);
    wbSetSettingsHelp(onDemand, _("If checked, Formwrighter will load help files only when needed."), tips);
    wbSetSettingsHelp(file, _("The wxWidgets help file to load. Can be relative to the Formwrighter installation."),
                      tips);
    wbSetSettingsHelp(browse, _("Click to browse for the wxWidgets help file to use."), tips);
    wbSetSettingsHelp(extra, _("Further help files to load, separated by commas or semicolons."), tips);

    pmProjectManager* manager = pmGetProjectManager();
    // Without a manager or a configuration the controls still appear, but with no validators to
    // load or save them.
    if (wxConfigBase* config = manager ? manager->GetConfig() : nullptr)
    {
        // SetValidator keeps a clone, so a temporary is enough. The key names the place of the
        // value in the configuration: if it is renamed here, a value saved under the old key is no
        // longer found.
        tooltips->SetValidator(wxConfigValidator(wxT("General/UseToolTips"), wxCONFIG_VALIDATOR_BOOL, config));
        file->SetValidator(wxConfigValidator(wxT("Files/FrameworkHelpFile"), wxCONFIG_VALIDATOR_STRING, config));
        extra->SetValidator(wxConfigValidator(wxT("Files/ExtraHelpFiles"), wxCONFIG_VALIDATOR_STRING, config));
        onDemand->SetValidator(wxConfigValidator(wxT("General/LoadHelpOnDemand"), wxCONFIG_VALIDATOR_BOOL, config));
    }
    SetSizer(top);
}

void wbHelpSettingsPage::OnBrowseHelpFileClick(wxCommandEvent&)
{
    auto* text = wxDynamicCast(FindWindow(ID_HELP_FILE), wxTextCtrl);
    if (!text)
        return;
    wbApp* app = wbFindApp();
    // The same folder serves both conversions below, to an absolute path and back to a relative
    // one; they would not match if the folders differed.
    const wxString appDir = app ? app->GetAppDir() : wbFindAppDir();
    wxString folder, file;
    // An empty field leaves both names empty, so the dialog gets no starting folder or file.
    if (!text->GetValue().empty())
    {
        // The dialog wants folder and file apart: /opt/app/help/wx.htb splits into /opt/app/help
        // and wx.htb.
        wxFileName name(wbSettingsAbsolutePath(text->GetValue(), appDir));
        folder = name.GetPath();
        file = name.GetFullName();
    }
    const wxString chosen =
        ChooseFileToOpen(_("Choose a help file"), folder, file, _("HTB files (*.htb)|*.htb"), GetParent());
    // An empty result means that no file was chosen, and the field keeps its text.
    if (!chosen.empty())
        text->SetValue(wbSettingsRelativePath(chosen, appDir));
}
