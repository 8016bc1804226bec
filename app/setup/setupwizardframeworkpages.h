// The setup wizard's two wxWidgets pages: where the toolkit is found (a
// source tree in WXWIN, the wx-config script, or later) and which toolkit
// version the user works with most.
#pragma once

#include <wx/wizard.h>

#include "widgets/wizardpagebase.h"

class wxBoxSizer;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;

// Control identifiers of the location and version pages.
enum
{
    ID_SETUPWIZARD_LOCATION_SPECIFIC = 13807,
    ID_SETUPWIZARD_LOCATION_ROOT = 13808,
    ID_SETUPWIZARD_LOCATION_BROWSE_ROOT = 13809,
    ID_SETUPWIZARD_LOCATION_WXCONFIG = 13810,
    ID_SETUPWIZARD_LOCATION_USE_WXCONFIG_PATH = 13811,
    ID_SETUPWIZARD_LOCATION_WXCONFIG_PATH = 13812,
    ID_SETUPWIZARD_LOCATION_BROWSE_WXCONFIG = 13813,
    ID_SETUPWIZARD_LOCATION_LATER = 13814,
    ID_SETUPWIZARD_VERSION = 13816
};

// The second page: the root of a wxWidgets tree (path variable WXWIN), or
// wx-config, or neither; the choice is "General/FrameworkLocationMethod"
// (0, 1 or 2).
class wbGettingStartedWizardFrameworkLocationDetailsPage : public wbWizardPageBase
{
public:
    wbGettingStartedWizardFrameworkLocationDetailsPage() = default;
    explicit wbGettingStartedWizardFrameworkLocationDetailsPage(wxWizard* parent) { Create(parent); }

    bool Create(wxWizard* parent);
    void CreateControls() override;

    // Reads the method, fills an empty WXWIN (any WXWIN on a first run)
    // from the detected install folder, then shows the values.
    bool TransferDataToWindow() override;
    // Stores the values and the method.
    bool TransferDataFromWindow() override;

    // Going forward, asks about a root that lacks the version header and
    // notes what wx-config implies.
    void OnPageChanging(wxWizardEvent& event);
    void OnBrowseRoot(wxCommandEvent& event);
    void OnBrowseWxConfig(wxCommandEvent& event);
    void OnUpdateRoot(wxUpdateUIEvent& event);
    void OnUpdateUseWxConfigPath(wxUpdateUIEvent& event);
    void OnUpdateWxConfigPath(wxUpdateUIEvent& event);

    // The method flags, as the page last showed or stored them.
    bool GetSpecificLocation() const { return m_specificLocation; }
    bool GetUseWxConfig() const { return m_useWxConfig; }
    bool GetLater() const { return m_later; }

    wxBoxSizer* m_topSizer = nullptr;
    wxStaticText* m_recommendationText = nullptr;
    wxStaticText* m_sourceText = nullptr;
    wxStaticText* m_wxConfigText = nullptr;
    wxRadioButton* m_specificRadio = nullptr;
    wxRadioButton* m_wxConfigRadio = nullptr;
    wxRadioButton* m_laterRadio = nullptr;
    // Hidden; on when no method is chosen.
    wxRadioButton* m_noneRadio = nullptr;
    wxBoxSizer* m_specificSizer = nullptr;
    wxBoxSizer* m_wxConfigSizer = nullptr;
    wxTextCtrl* m_rootText = nullptr;
    wxCheckBox* m_useWxConfigPathCheck = nullptr;
    wxTextCtrl* m_wxConfigPathText = nullptr;

private:
    bool m_specificLocation = true;
    bool m_useWxConfig = false;
    bool m_later = false;

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardFrameworkLocationDetailsPage);
    wxDECLARE_EVENT_TABLE();
};

// The third page: the default toolkit version
// ("General/DefaultFrameworkVersion"), read from the tree's version header
// when the tree is known.
class wbGettingStartedWizardFrameworkVersionPage : public wbWizardPageBase
{
public:
    wbGettingStartedWizardFrameworkVersionPage() = default;
    explicit wbGettingStartedWizardFrameworkVersionPage(wxWizard* parent) { Create(parent); }

    bool Create(wxWizard* parent);
    void CreateControls() override;

    bool TransferDataToWindow() override;
    // The compiler page always follows.
    wxWizardPage* GetNext() const override;

    wxComboBox* m_versionCombo = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbGettingStartedWizardFrameworkVersionPage);
};
