/*
 * Builds the wizard page for compiler folders and versions, and fills it with what detection
 * finds. On entry, TransferDataToWindow puts the detected folders into the path variables and
 * settings and then lets the validators load the controls from them; on leaving, the validators
 * save first and the values that have no validator are written after them. Three parallel arrays
 * hold the number, path variable and folder of each Visual C++ version, and their index is also
 * the row in the version combo box. The flag m_busy is set while the code itself changes controls,
 * so that a version change it causes is not taken for the user's.
 */
#include "app/setup/setupwizardcompilerpage.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <set>

#include "model/propertystore.h"
// After the store, whose declarations share a name with its macros.
#include "app/settings/globaldefaults.h"
#include "app/settings/globaldefaultspage.h"
#include "app/settings/pathvariablevalidator.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/detection.h"
#include "framework/configvalidator.h"
#include "framework/projectmanager.h"

namespace
{
// Can be null, so callers test it before they use the defaults.
wbGlobalDefaults* GlobalDefaults()
{
    return wbGlobalDefaultsSettingsPage::GetDefaults();
}

// Replaces a combo box's list and shows the text.
void FillCombo(wxComboBox* combo, const wxArrayString& choices, const wxString& text)
{
    // Frozen while the list is rebuilt, so the half-filled control is not painted.
    combo->Freeze();
    combo->Clear();
    if (!choices.empty())
        combo->Append(choices);
    // Set after the list, because Clear also wipes the text. The two combo boxes filled this way
    // are editable, so the text need not be one of the choices.
    combo->SetValue(text);
    combo->Thaw();
}
}

wxIMPLEMENT_DYNAMIC_CLASS(wbGettingStartedWizardCompilerPage, wbWizardPageBase);

// The seven Browse buttons share one handler, which tells them apart by identifier. A new button
// needs an entry here and a case in OnBrowse.
wxBEGIN_EVENT_TABLE(wbGettingStartedWizardCompilerPage, wbWizardPageBase)
    EVT_COMBOBOX(ID_SETUPWIZARD_COMPILER_VERSION, wbGettingStartedWizardCompilerPage::OnCompilerVersionSelected)
    EVT_COMBOBOX(ID_SETUPWIZARD_COMPILER_SDK, wbGettingStartedWizardCompilerPage::OnPlatformSDKSelected)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_VC, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_SDK, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_MSBUILD, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_BCC, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_MINGW, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_MSYS, wbGettingStartedWizardCompilerPage::OnBrowse)
    EVT_BUTTON(ID_SETUPWIZARD_COMPILER_BROWSE_CYGWIN, wbGettingStartedWizardCompilerPage::OnBrowse)
wxEND_EVENT_TABLE()

bool wbGettingStartedWizardCompilerPage::Create(wxWizard* parent)
{
    return CreatePage(parent);
}

void wbGettingStartedWizardCompilerPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* heading = new wxStaticText(this, wxID_STATIC, _("Compilers"));
    const wxFont normal = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    heading->SetFont(wxFont(normal.GetPointSize(), normal.GetFamily(), normal.GetStyle(), wxFONTWEIGHT_BOLD));
    top->Add(heading, 0, wxALIGN_LEFT | wxALL, 5);
    // A paragraph wrapped to the width.
    auto paragraph = [this](wxSizer* sizer, const wxString& text, int width) {
        auto* control = new wxStaticText(this, wxID_STATIC, text);
        // Wrap puts line breaks into the label itself, so text that is set later has to be wrapped
        // again.
        control->Wrap(width);
        sizer->Add(control, 0, wxALIGN_LEFT | wxALL, 5);
        return control;
    };
    wxStaticText* intro = paragraph(top,
              _("If you wish, specify locations for compilers to be used with Formwrighter. Choose the top-most "
                "directory in the compiler installation. For VS 2017+, the path should end with something like "
                "Microsoft Visual Studio\\2017\\Community"),
              400);

    // The grid is filled cell by cell, a label and then its fields. Each row must add exactly two
    // items, or all the rows after it slip by one column. Only the second column grows with the
    // page.
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    top->Add(grid, 0, wxEXPAND);

    // A folder field with its Browse button.
    auto folderRow = [this](wxSizer* sizer, wxWindowID buttonId) {
        // Only the text field is returned; the button is reached through its identifier.
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        sizer->Add(row, 0, wxEXPAND);
        auto* text = new wxTextCtrl(this, wxID_ANY);
        row->Add(text, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        row->Add(new wxButton(this, buttonId, _("Browse..."), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
        return text;
    };
    auto label = [this](wxSizer* sizer, const wxString& text, int flags) {
        auto* control = new wxStaticText(this, wxID_STATIC, text);
        sizer->Add(control, 0, flags, 5);
        return control;
    };

    // Visual C++.
    label(grid, _("MS Visual C++"), wxALIGN_RIGHT | wxALIGN_TOP | wxALL);
    auto* vc = new wxBoxSizer(wxVERTICAL);
    grid->Add(vc, 1, wxEXPAND);
    m_vcFolderText = folderRow(vc, ID_SETUPWIZARD_COMPILER_BROWSE_VC);
    auto* versionRow = new wxBoxSizer(wxHORIZONTAL);
    vc->Add(versionRow, 0, wxEXPAND);
    label(versionRow, _("Compiler version:"), wxALIGN_CENTER_VERTICAL | wxALL);
    // Read-only, because the position of the choice matters: it is the index into the detected
    // versions and the one turned into a version number on leaving.
    m_compilerVersionCombo = new wxComboBox(this, ID_SETUPWIZARD_COMPILER_VERSION, wxEmptyString,
                                            wxDefaultPosition, wxDefaultSize, GetVCVersionDescriptions(),
                                            wxCB_READONLY);
    versionRow->Add(m_compilerVersionCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    label(vc, _("Platform SDK (required for some free versions):"), wxLEFT | wxRIGHT | wxTOP);
    auto* sdkRow = new wxBoxSizer(wxHORIZONTAL);
    vc->Add(sdkRow, 0, wxEXPAND);
    // Editable, so the user can type a folder that is not in the list. The list itself is filled
    // when the page's data is loaded.
    m_platformSDKCombo = new wxComboBox(this, ID_SETUPWIZARD_COMPILER_SDK, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxArrayString(), wxCB_DROPDOWN);
    sdkRow->Add(m_platformSDKCombo, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sdkRow->Add(new wxButton(this, ID_SETUPWIZARD_COMPILER_BROWSE_SDK, _("Browse..."), wxDefaultPosition,
                             wxDefaultSize, wxBU_EXACTFIT),
                0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    label(vc, _("MSBuild.exe path location (VS 2010 and above):"), wxLEFT | wxRIGHT | wxTOP);
    m_msbuildFolderText = folderRow(vc, ID_SETUPWIZARD_COMPILER_BROWSE_MSBUILD);
    paragraph(vc,
              _("The VC++ command-line tools and SDK version numbers are needed for recent Visual Studio releases. "
                "Formwrighter will try to autodetect them. They can be edited later in Settings/Global Defaults."),
              350);
    auto* versions = new wxFlexGridSizer(0, 2, 0, 0);
    versions->AddGrowableCol(1);
    vc->Add(versions, 0, wxEXPAND);
    label(versions, _("VC++ tools version:"), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);
    // This box and the SDK version box below accept typed text, for versions that detection
    // misses. Neither has a validator; TransferDataFromWindow saves them.
    m_toolsVersionCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                         wxArrayString(), wxCB_DROPDOWN);
    versions->Add(m_toolsVersionCombo, 1, wxEXPAND | wxALL, 5);
    label(versions, _("Full SDK version:"), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);
    m_sdkVersionCombo = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxArrayString(), wxCB_DROPDOWN);
    versions->Add(m_sdkVersionCombo, 1, wxEXPAND | wxALL, 5);
    m_toolsVersionCombo->SetHelpText(_("For example, 14.10.24629"));
    m_sdkVersionCombo->SetHelpText(_("For example, 10.0.14393.0"));
    if (ShowToolTips())
    {
        m_toolsVersionCombo->SetToolTip(_("For example, 14.10.24629"));
        m_sdkVersionCombo->SetToolTip(_("For example, 10.0.14393.0"));
    }

    // Borland C++, then an empty row.
    label(grid, _("Borland C++"), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);
    m_bccFolderText = folderRow(grid, ID_SETUPWIZARD_COMPILER_BROWSE_BCC);
    // Two spacers, one for each column, make up the empty row.
    grid->AddSpacer(5);
    grid->AddSpacer(5);

    // MinGW with MSYS under it.
    wxStaticText* mingwLabel = label(grid, _("MinGW"), wxALIGN_RIGHT | wxALIGN_TOP | wxALL);
    auto* mingw = new wxBoxSizer(wxVERTICAL);
    grid->Add(mingw, 1, wxEXPAND);
    m_mingwFolderText = folderRow(mingw, ID_SETUPWIZARD_COMPILER_BROWSE_MINGW);
    label(mingw, _("MSYS (only necessary when using GCC configurations):"), wxLEFT | wxRIGHT | wxTOP);
    m_msysFolderText = folderRow(mingw, ID_SETUPWIZARD_COMPILER_BROWSE_MSYS);

    label(grid, _("Cygwin"), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);
    m_cygwinFolderText = folderRow(grid, ID_SETUPWIZARD_COMPILER_BROWSE_CYGWIN);

    // This row has text in place of a folder field. It is created on every platform and hidden on
    // Windows.
    m_gccLabel = label(grid, _("GCC"), wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL);
    m_gccText = label(grid, _("GCC should be found in your PATH environment variable."),
                      wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL | wxALL);
#ifdef __WXMSW__
    m_gccLabel->Hide();
    m_gccText->Hide();
#else
    // Only the GCC family builds here: the Windows compilers' rows are left
    // out, and the MinGW folder, where detection puts the folder of the g++
    // on the PATH, is offered as the GCC folder.
    const std::set<wxWindow*> kept = {heading, intro, mingwLabel, m_mingwFolderText,
                                      FindWindow(ID_SETUPWIZARD_COMPILER_BROWSE_MINGW), m_gccLabel, m_gccText};
    // The other controls are hidden but still created, so the transfer and event methods can use
    // their pointers on every platform without a test.
    for (wxWindow* child : GetChildren())
        if (!kept.count(child))
            child->Hide();
    mingwLabel->SetLabel(_("GCC folder"));
    m_gccText->SetLabel(_("g++ and make are found through your PATH environment variable."));
    intro->SetLabel(_("Formwrighter builds projects with the GCC family of compilers (g++ and make). Shown is the "
                      "folder above the bin folder of the g++ on your PATH; choose another folder to use another "
                      "installation."));
    // The new label replaced the one that was already wrapped.
    intro->Wrap(400);
#endif

    // Gives the box a valid index in case no stored version is loaded into it later.
    m_compilerVersionCombo->SetSelection(0);

    // Each folder field is tied to a path variable by name. TransferDataToWindow stores detected
    // folders under the same names, so a name changed here has to change there too.
    m_vcFolderText->SetValidator(wbPathVariableValidator(wxT("MSVCDIR")));
    m_platformSDKCombo->SetValidator(wbPathVariableValidator(wxT("PLATFORMSDK")));
    m_msbuildFolderText->SetValidator(wbPathVariableValidator(wxT("MSBUILDDIR")));
    m_bccFolderText->SetValidator(wbPathVariableValidator(wxT("BCCDIR")));
    m_mingwFolderText->SetValidator(wbPathVariableValidator(wxT("MINGWDIR")));
    m_msysFolderText->SetValidator(wbPathVariableValidator(wxT("MSYSDIR")));
    m_cygwinFolderText->SetValidator(wbPathVariableValidator(wxT("CYGWINDIR")));
    // This validator keeps the chosen version as its description text; the matching number is
    // saved separately when the page is left.
    if (pmProjectManager* manager = pmGetProjectManager())
        if (wxConfigBase* config = manager->GetConfig())
            m_compilerVersionCombo->SetValidator(
                wxConfigValidator(wxT("General/VCVersion"), wxCONFIG_VALIDATOR_STRING, config));

    if (const wbGlobalDefaults* defaults = GlobalDefaults())
    {
        // Remembered so that UpdateVersionChoices can offer the stored versions even where
        // detection does not list them.
        m_storedToolsVersion = defaults->GetText(wxT("VC++ tools version"));
        m_storedSDKVersion = defaults->GetText(wxT("Full Platform SDK version"));
    }
}

bool wbGettingStartedWizardCompilerPage::TransferDataToWindow()
{
    // Stops OnCompilerVersionSelected from overwriting the folder fields while the controls are
    // being loaded.
    m_busy = true;
    pmProjectManager* manager = pmGetProjectManager();
    // 0 means that no run has been recorded yet; detection is then allowed to replace a MinGW
    // folder that is already set.
    const long lastRun = manager ? manager->GetConfigLong(wxT("General/SetupWizardRunLastVersion"), 0) : 0;

    wbPaths& paths = wbGetApplicationPaths();
    // Fills the three arrays in step; an empty folder marks a version that was not found.
    GetVCPathVariableName(m_vcVersionNumbers, m_vcVariables, m_vcFolders);

    int chosenIndex = -1;
    int chosenNumber = -1;
    for (size_t i = 0; i < m_vcFolders.size(); ++i)
        if (!m_vcFolders[i].empty())
        {
            // Every version found gets its own path variable, while the last one found becomes the
            // choice. With folders {"", "A", "", "B"} the variables at 1 and 3 are set and
            // chosenIndex ends as 3.
            paths.SetPath(m_vcVariables[i], m_vcFolders[i]);
            chosenIndex = int(i);
        }
    if (chosenIndex != -1)
    {
        chosenNumber = m_vcVersionNumbers[chosenIndex];
        // Written before the validators run: the combo box's validator loads this setting, and an
        // older value there would undo the selection made below.
        if (manager)
            manager->WriteConfigString(wxT("General/VCVersion"), GetVCVersionDescription(chosenNumber));
        paths.SetPath(wxT("MSVCDIR"), m_vcFolders[chosenIndex]);
        m_compilerVersionCombo->SetSelection(chosenIndex);
    }

    // What detection does not find leaves the stored folder as it was.
    wxArrayString sdkFolders;
    // Still called when no compiler was found; chosenNumber is then -1.
    const wxString sdk = FindWindowsKitsFolder(chosenNumber, &sdkFolders);
    if (!sdk.empty())
        paths.SetPath(wxT("PLATFORMSDK"), sdk);
    // Only the list is rebuilt here. Clear wipes the text too, and the validator puts the folder
    // back further down.
    m_platformSDKCombo->Freeze();
    m_platformSDKCombo->Clear();
    if (!sdkFolders.empty())
        m_platformSDKCombo->Append(sdkFolders);
    m_platformSDKCombo->Thaw();

    // Reads the variable and not the array, so a folder stored earlier serves when no compiler was
    // detected.
    const wxString msbuild = FindMSBuildFolder(paths.GetPath(wxT("MSVCDIR")));
    if (!msbuild.empty())
        paths.SetPath(wxT("MSBUILDDIR"), msbuild);

    // After the first recorded run, a folder that is set is kept. With 521 recorded and a folder
    // present, detection is skipped.
    if (paths.GetPath(wxT("MINGWDIR")).empty() || lastRun == 0)
    {
        const wxString mingw = FindMinGWFolder();
        if (!mingw.empty())
            paths.SetPath(wxT("MINGWDIR"), mingw);
    }
    // There is no field for this variable on the page, so it is filled here, and only while it is
    // empty.
    if (paths.GetPath(wxT("WATCOM")).empty())
    {
        const wxString watcom = GetWatcomFolderFromEnvironment();
        if (!watcom.empty())
            paths.SetPath(wxT("WATCOM"), watcom);
    }

    // Comes after all the detection, since the validators now copy the path variables and settings
    // into the controls. The version lists come after that, because they are worked out from the
    // folder fields.
    const bool moved = wxWizardPageSimple::TransferDataToWindow();
    UpdateVersionChoices();
    m_busy = false;
    return moved;
}

bool wbGettingStartedWizardCompilerPage::TransferDataFromWindow()
{
    // Done before the validators save, so that the folder found here reaches MSBUILDDIR along with
    // the rest. ChangeValue sends no text event.
    if (m_msbuildFolderText->GetValue().empty() && !m_vcFolderText->GetValue().empty())
        m_msbuildFolderText->ChangeValue(FindMSBuildFolder(m_vcFolderText->GetValue()));
    wxWizardPageSimple::TransferDataFromWindow();

    // The choice is kept in three forms: the description through the validator, this number in the
    // settings, and the version text in the global defaults.
    const int number = GetVCVersionNumber(m_compilerVersionCombo->GetSelection());
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->WriteConfigLong(wxT("General/VCVersionNumber"), number);
    if (wbGlobalDefaults* defaults = GlobalDefaults())
    {
        defaults->SetText(wxT("VC++ version"), GetVCVersionText(number));
        // The text is taken as it stands, so a box left empty stores an empty version.
        defaults->SetText(wxT("VC++ tools version"), m_toolsVersionCombo->GetValue());
        defaults->SetText(wxT("Full Platform SDK version"), m_sdkVersionCombo->GetValue());
    }
    return true;
}

void wbGettingStartedWizardCompilerPage::UpdateVersionChoices()
{
    wxArrayString tools;
    // Works from the fields and not from the path variables, so a folder just typed or browsed for
    // counts before it is saved.
    const wxString newestTools = FindVCToolsVersion(m_vcFolderText->GetValue(), &tools);
    // The stored version stays on offer: if 14.10.24629 is stored and not detected, it is added at
    // the end of the list. The text shown is still the one detection returned.
    if (!m_storedToolsVersion.empty() && tools.Index(m_storedToolsVersion, true) == wxNOT_FOUND)
        tools.Add(m_storedToolsVersion);
    FillCombo(m_toolsVersionCombo, tools, newestTools);

    wxArrayString sdks;
    // The same steps for the SDK, starting from the platform SDK folder.
    const wxString newestSDK = FindWindowsSDKVersion(m_platformSDKCombo->GetValue(), &sdks);
    if (!m_storedSDKVersion.empty() && sdks.Index(m_storedSDKVersion, true) == wxNOT_FOUND)
        sdks.Add(m_storedSDKVersion);
    FillCombo(m_sdkVersionCombo, sdks, newestSDK);
}

void wbGettingStartedWizardCompilerPage::OnCompilerVersionSelected(wxCommandEvent&)
{
    // The change came from this page's own code, which updates the other fields itself.
    if (m_busy)
        return;
    m_busy = true;
    const int index = m_compilerVersionCombo->GetSelection();
    // The arrays stay empty until the page's data has been loaded, and the combo box gets its rows
    // from a different call, so the index is checked against the array.
    const bool valid = index != -1 && index < int(m_vcFolders.size());
    if (valid)
        m_vcFolderText->ChangeValue(m_vcFolders[index]);
    // A new compiler version replaces the MSBuild folder even if one was set, whereas OnBrowse and
    // leaving the page only fill an empty one. A version that was not found clears the compiler
    // folder, and the MSBuild folder then stays.
    if (!m_vcFolderText->GetValue().empty())
        m_msbuildFolderText->SetValue(FindMSBuildFolder(m_vcFolderText->GetValue()));
    UpdateVersionChoices();
    if (valid)
        m_platformSDKCombo->SetValue(FindWindowsKitsFolder(m_vcVersionNumbers[index]));
    m_busy = false;
}

void wbGettingStartedWizardCompilerPage::OnPlatformSDKSelected(wxCommandEvent&)
{
    m_busy = true;
    // Picking another SDK folder changes which versions it offers, so the lists are worked out
    // again.
    UpdateVersionChoices();
    m_busy = false;
}

void wbGettingStartedWizardCompilerPage::OnBrowse(wxCommandEvent& event)
{
    // Held as a plain window because the SDK field is a combo box and the other six are text
    // fields.
    wxWindow* field = nullptr;
    switch (event.GetId())
    {
    case ID_SETUPWIZARD_COMPILER_BROWSE_VC: field = m_vcFolderText; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_SDK: field = m_platformSDKCombo; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_MSBUILD: field = m_msbuildFolderText; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_BCC: field = m_bccFolderText; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_MINGW: field = m_mingwFolderText; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_MSYS: field = m_msysFolderText; break;
    case ID_SETUPWIZARD_COMPILER_BROWSE_CYGWIN: field = m_cygwinFolderText; break;
    default: return;
    }
    // Each case above sets a combo box or a text field, so exactly one of these is not null. That
    // is why text can be used without a test wherever combo is null.
    auto* combo = wxDynamicCast(field, wxComboBox);
    auto* text = wxDynamicCast(field, wxTextCtrl);
    const wxString current = combo ? combo->GetValue() : text->GetValue();
    const wxString chosen = ChooseFolderToOpen(_("Choose a path"), current, this);
    // Nothing was chosen, so the field and all that depends on it stay as they are.
    if (chosen.empty())
        return;
    m_busy = true;
    if (combo)
        combo->SetValue(chosen);
    else
        text->SetValue(chosen);
    // Only the compiler and SDK folders have other fields that depend on them; for the remaining
    // buttons the new folder is all that changes.
    if (event.GetId() == ID_SETUPWIZARD_COMPILER_BROWSE_VC)
    {
        // Fills an empty MSBuild folder from the new compiler folder but keeps one that the user
        // has entered.
        if (m_msbuildFolderText->GetValue().empty() && !m_vcFolderText->GetValue().empty())
            m_msbuildFolderText->SetValue(FindMSBuildFolder(m_vcFolderText->GetValue()));
        UpdateVersionChoices();
    }
    else if (event.GetId() == ID_SETUPWIZARD_COMPILER_BROWSE_SDK)
        UpdateVersionChoices();
    m_busy = false;
}

int wbGettingStartedWizardCompilerPage::GetVCVersionNumber(int index)
{
    // The leading :: picks the global function; without it the method would call itself without
    // end. It takes a row of the version list, not a version number.
    return ::GetVCVersionNumber(index);
}

wxString wbGettingStartedWizardCompilerPage::GetVCVersionText(int number)
{
    return VCVersionNumberToString(number);
}

wxString wbGettingStartedWizardCompilerPage::GetVCVersionDescription(int number)
{
    // Takes a version number, not a list row, and needs the :: for the same reason as
    // GetVCVersionNumber.
    return ::GetVCVersionDescription(number);
}
