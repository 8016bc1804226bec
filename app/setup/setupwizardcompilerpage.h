// The setup wizard's compiler page: finds Visual C++, the Windows SDK,
// MSBuild and MinGW, lets the user correct the compiler folders and stores
// them as path variables, settings and global defaults.
#pragma once

#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/wizard.h>

#include "widgets/wizardpagebase.h"

class wxComboBox;
class wxStaticText;
class wxTextCtrl;

// Control identifiers of the compiler page.
enum
{
    ID_SETUPWIZARD_COMPILER_BROWSE_VC = 13820,
    ID_SETUPWIZARD_COMPILER_VERSION = 13821,
    ID_SETUPWIZARD_COMPILER_SDK = 13822,
    ID_SETUPWIZARD_COMPILER_BROWSE_SDK = 13823,
    ID_SETUPWIZARD_COMPILER_BROWSE_BCC = 13826,
    ID_SETUPWIZARD_COMPILER_BROWSE_MINGW = 13835,
    ID_SETUPWIZARD_COMPILER_BROWSE_MSYS = 13837,
    ID_SETUPWIZARD_COMPILER_BROWSE_CYGWIN = 13840,
    ID_SETUPWIZARD_COMPILER_BROWSE_MSBUILD = 13845
};

class wbGettingStartedWizardCompilerPage : public wbWizardPageBase
{
public:
    wbGettingStartedWizardCompilerPage() = default;
    explicit wbGettingStartedWizardCompilerPage(wxWizard* parent) { Create(parent); }

    bool Create(wxWizard* parent);
    void CreateControls() override;

    // Detection, then the stored values into the controls.
    bool TransferDataToWindow() override;
    // Completes the MSBuild folder, stores the controls' values and the
    // Visual C++ version; never refuses.
    bool TransferDataFromWindow() override;

    // Refills the tools and SDK version lists from the folder fields.
    void UpdateVersionChoices();

    void OnCompilerVersionSelected(wxCommandEvent& event);
    void OnPlatformSDKSelected(wxCommandEvent& event);
    void OnBrowse(wxCommandEvent& event);

    static int GetVCVersionNumber(int index);
    static wxString GetVCVersionText(int number);
    static wxString GetVCVersionDescription(int number);

    wxTextCtrl* m_vcFolderText = nullptr;
    wxComboBox* m_compilerVersionCombo = nullptr;
    wxComboBox* m_platformSDKCombo = nullptr;
    wxTextCtrl* m_msbuildFolderText = nullptr;
    wxComboBox* m_toolsVersionCombo = nullptr;
    wxComboBox* m_sdkVersionCombo = nullptr;
    wxTextCtrl* m_bccFolderText = nullptr;
    wxTextCtrl* m_mingwFolderText = nullptr;
    wxTextCtrl* m_msysFolderText = nullptr;
    wxTextCtrl* m_cygwinFolderText = nullptr;
    // The note that GCC comes from the PATH.
    wxStaticText* m_gccLabel = nullptr;
    wxStaticText* m_gccText = nullptr;

private:
    // The Visual C++ versions: numbers, their path variables, the folders
    // found (empty when not installed); filled at each showing.
    wxArrayInt m_vcVersionNumbers;
    wxArrayString m_vcVariables;
    wxArrayString m_vcFolders;
    wxString m_storedToolsVersion;
    wxString m_storedSDKVersion;
    bool m_busy = false;

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardCompilerPage);
    wxDECLARE_EVENT_TABLE();
};
