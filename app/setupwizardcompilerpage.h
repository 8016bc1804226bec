// The setup wizard's compiler page: finds Visual C++, the Windows SDK,
// MSBuild and MinGW, lets the user correct the compiler folders and stores
// them as path variables, settings and global defaults.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/dynarray.h>
#include <wx/icon.h>
#include <wx/wizard.h>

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

class wbGettingStartedWizardCompilerPage : public wxWizardPageSimple
{
public:
    wbGettingStartedWizardCompilerPage();
    explicit wbGettingStartedWizardCompilerPage(wxWizard* parent);

    bool Create(wxWizard* parent);
    void Init();
    void CreateControls();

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

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name);
    static bool ShowToolTips();

    wxTextCtrl* m_vcFolderText;
    wxComboBox* m_compilerVersionCombo;
    wxComboBox* m_platformSDKCombo;
    wxTextCtrl* m_msbuildFolderText;
    wxComboBox* m_toolsVersionCombo;
    wxComboBox* m_sdkVersionCombo;
    wxTextCtrl* m_bccFolderText;
    wxTextCtrl* m_mingwFolderText;
    wxTextCtrl* m_msysFolderText;
    wxTextCtrl* m_cygwinFolderText;
    // The note that GCC comes from the PATH.
    wxStaticText* m_gccLabel;
    wxStaticText* m_gccText;

private:
    // The Visual C++ versions: numbers, their path variables, the folders
    // found (empty when not installed); filled at each showing.
    wxArrayInt m_vcVersionNumbers;
    wxArrayString m_vcVariables;
    wxArrayString m_vcFolders;
    wxString m_storedToolsVersion;
    wxString m_storedSDKVersion;
    bool m_busy;

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardCompilerPage);
    wxDECLARE_EVENT_TABLE();
};
