// The new-project wizard: it gathers what a new project needs (its file and
// folder, a template, the author, how code is generated, the application
// class, the build configurations and the encodings) and keeps the answers
// in public members for the command that then makes the project. It writes
// no file of the project; only the folder may be created, with the user's
// consent.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/wizard.h>

#include <functional>

#include "widgets/scrollingwizard.h"
#include "widgets/wizardpagebase.h"

class pmProject;
class pmProjectManager;
class wxAppResources;
class wxCheckBox;
class wxCheckListBox;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;
class wbNewProjectInitialDetailsPage;
class wbNewProjectWizardXRCPage;
class wbNewProjectWizardAppPage;
class wbNewProjectWizardConfigsPage;
class wbNewProjectWizardDetailsPage;

// Identifiers of the wizard and of its controls.
enum
{
    wbID_NEW_PROJECT_WIZARD = 3600,
    wbID_NEW_PROJECT_FOLDER = 3604,
    wbID_NEW_PROJECT_BROWSE_FOLDER = 3605,
    wbID_NEW_PROJECT_XRC_ENCODING = 3615,
    wbID_NEW_PROJECT_SOURCE_ENCODING = 3617,
    wbID_NEW_PROJECT_PROJECT_ENCODING = 3618,
    wbID_NEW_PROJECT_ENCODINGS_TEXT = 3619,
    wbID_NEW_PROJECT_TEMPLATE = 3620,
    wbID_NEW_PROJECT_BROWSE_TEMPLATE = 3621,
    wbID_NEW_PROJECT_USE_TEMPLATE = 3622,
    wbID_NEW_PROJECT_MODE = 3624,
    wbID_NEW_PROJECT_NAME = 3625,
    wbID_NEW_PROJECT_AUTHOR = 3626,
    wbID_NEW_PROJECT_COPYRIGHT = 3627,
    wbID_NEW_PROJECT_GLOBAL_XRC = 3628,
    wbID_NEW_PROJECT_GENERATE_APP = 3629,
    wbID_NEW_PROJECT_APP_CLASS = 3630,
    wbID_NEW_PROJECT_APP_HEADER = 3631,
    wbID_NEW_PROJECT_APP_IMPLEMENTATION = 3632,
    wbID_NEW_PROJECT_CONFIGURATIONS = 4000
};

class wbNewProjectWizard : public wxScrollingWizard
{
public:
    // The wizard reads the manager's settings and recent projects, and
    // its temporary project works for it.
    explicit wbNewProjectWizard(pmProjectManager* manager = nullptr);
    wbNewProjectWizard(wxWindow* parent, pmProjectManager* manager,
                       wxWindowID id = wbID_NEW_PROJECT_WIZARD, const wxPoint& pos = wxDefaultPosition);
    ~wbNewProjectWizard() override;

    bool Create(wxWindow* parent, wxWindowID id = wbID_NEW_PROJECT_WIZARD, const wxPoint& pos = wxDefaultPosition);
    void CreateControls();

    // True when the user pressed Finish.
    bool Run();
    // Copies the configurations made on the configurations page into the
    // project, making its "Configurations" document when it has none.
    void CopyConfigurationsTo(pmProject* project);
    pmProject* GetTemporaryProject() const { return m_temporaryProject; }
    pmProjectManager* GetProjectManager() const { return m_manager; }

    wxBitmap GetBitmapResource(const wxString& name);
    wxIcon GetIconResource(const wxString& name) { return wxNullIcon; }
    static bool ShowToolTips();

    // Where the projects folder comes from (the path variable FWPROJECTS of
    // the program); without a source, the environment's FWPROJECTS, else the
    // user's documents folder.
    typedef std::function<wxString()> ProjectsFolderSource;
    static void SetProjectsFolderSource(const ProjectsFolderSource& source);
    // The program's resource archive, where the side picture lies; without
    // it the wizard shows none.
    static void SetResources(wxAppResources* resources);
    // The default for new projects of that name ("Project author", "Source
    // encoding"...); empty when there is none.
    static wxString GetNewProjectDefault(const wxString& name);
    // What the configurations page shows, made for the wizard's temporary
    // project: the designer's configurations list (its list-only mode, id
    // 4000). Without one the page offers each compiler kind's debug and
    // release configuration to tick.
    typedef std::function<wxWindow*(wxWindow* parent, pmProject* project)> ConfigurationsListMaker;
    static void SetConfigurationsListMaker(const ConfigurationsListMaker& maker);
    // The first "ProjectN.fwp" such that nothing in the folder is named
    // "ProjectN" or "ProjectN.fwp" (the project goes into a folder
    // "ProjectN" of its own).
    static wxString MakeFreeProjectFilename(const wxString& folder);
    // A project file in the folder other than the one at projectPath; empty
    // when there is none.
    static wxString FindOtherProjectFile(const wxString& folder, const wxString& projectPath);

    wbNewProjectInitialDetailsPage* m_initialDetailsPage = nullptr;
    wbNewProjectWizardXRCPage* m_xrcPage = nullptr;
    wbNewProjectWizardAppPage* m_appPage = nullptr;
    wbNewProjectWizardConfigsPage* m_configsPage = nullptr;
    wbNewProjectWizardDetailsPage* m_detailsPage = nullptr;

    wxString m_appHeaderFilename;
    wxString m_appImplementationFilename;
    wxString m_appClassName;
    wxString m_appKind;
    wxString m_copyright;
    bool m_generateAppClass = true;
    wxString m_projectEncoding;
    wxString m_projectFilename;
    wxString m_projectFolder;
    // The projects folder the wizard proposes new projects in, and the
    // folder of its own it proposes for this one (below the projects
    // folder, named after the project), which follows the name until the
    // user chooses another.
    wxString m_projectsFolder;
    wxString m_proposedFolder;
    wxString m_sourceEncoding;
    wxString m_templateFilename;
    bool m_useTemplate = false;
    wxString m_userName;
    int m_workingMode = 0;   // 0 C++, 1 C++ for XRC, 2 XRC only
    wxString m_xrcEncoding;
    wxString m_xrcFilename;

private:
    void OnHelp(wxWizardEvent& event);

    pmProjectManager* m_manager = nullptr;
    pmProject* m_temporaryProject = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbNewProjectWizard);
    wxDECLARE_EVENT_TABLE();
};

// The first page: the project's name and folder, a template, the author.
class wbNewProjectInitialDetailsPage : public wbWizardPageBase
{
public:
    wbNewProjectInitialDetailsPage() = default;
    explicit wbNewProjectInitialDetailsPage(wbNewProjectWizard* wizard) { Create(wizard); }
    bool Create(wbNewProjectWizard* wizard);
    void CreateControls() override;

    // The path the answers name: the folder without a trailing separator,
    // "/", the name, and ".fwp" when the name has no extension.
    static wxString ComposeProjectPath(const wxString& folder, const wxString& filename);

private:
    void OnPageChanging(wxWizardEvent& event);
    void OnBrowseFolder(wxCommandEvent& event);
    void OnNameChanged(wxCommandEvent& event);
    void OnBrowseTemplate(wxCommandEvent& event);
    void OnUpdateTemplateFilename(wxUpdateUIEvent& event);
    void OnUpdateBrowseTemplate(wxUpdateUIEvent& event);
    wbNewProjectWizard* GetWizard() const;
    // Runs the page's checks; false (after saying why) keeps the user here.
    bool CheckAnswers();

    wxStaticText* m_introduction = nullptr;
    wxTextCtrl* m_nameCtrl = nullptr;
    wxComboBox* m_folderCtrl = nullptr;
    wxComboBox* m_templateCtrl = nullptr;
    wxTextCtrl* m_authorCtrl = nullptr;
    wxTextCtrl* m_copyrightCtrl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbNewProjectInitialDetailsPage);
    wxDECLARE_EVENT_TABLE();
};

// How code is generated, and the global XRC file.
class wbNewProjectWizardXRCPage : public wbWizardPageBase
{
public:
    wbNewProjectWizardXRCPage() = default;
    explicit wbNewProjectWizardXRCPage(wbNewProjectWizard* wizard) { Create(wizard); }
    bool Create(wbNewProjectWizard* wizard);
    void CreateControls() override;
    // XRC only goes past the application page.
    wxWizardPage* GetNext() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbNewProjectWizardXRCPage);
};

// The application class and its files.
class wbNewProjectWizardAppPage : public wbWizardPageBase
{
public:
    wbNewProjectWizardAppPage() = default;
    explicit wbNewProjectWizardAppPage(wbNewProjectWizard* wizard) { Create(wizard); }
    bool Create(wbNewProjectWizard* wizard);
    void CreateControls() override;

private:
    void OnPageChanging(wxWizardEvent& event);

    wxStaticText* m_laterText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbNewProjectWizardAppPage);
    wxDECLARE_EVENT_TABLE();
};

// The build configurations of the new project: those the registered
// compiler kinds offer, made in the wizard's temporary project as they are
// ticked.
class wbNewProjectWizardConfigsPage : public wbWizardPageBase
{
public:
    wbNewProjectWizardConfigsPage() = default;
    explicit wbNewProjectWizardConfigsPage(wbNewProjectWizard* wizard) { Create(wizard); }
    bool Create(wbNewProjectWizard* wizard);
    void CreateControls() override;
    // XRC only comes back past the application page.
    wxWizardPage* GetPrev() const override;
    bool TransferDataFromWindow() override;

private:
    wxCheckListBox* m_list = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbNewProjectWizardConfigsPage);
};

// The encodings of the generated C++, the XRC and the project file.
class wbNewProjectWizardDetailsPage : public wbWizardPageBase
{
public:
    wbNewProjectWizardDetailsPage() = default;
    explicit wbNewProjectWizardDetailsPage(wbNewProjectWizard* wizard) { Create(wizard); }
    bool Create(wbNewProjectWizard* wizard);
    void CreateControls() override;
    // Its controls always show their help as tooltips.
    static bool ShowToolTips() { return true; }

private:
    wxComboBox* m_sourceEncodingCtrl = nullptr;
    wxComboBox* m_xrcEncodingCtrl = nullptr;
    wxComboBox* m_projectEncodingCtrl = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbNewProjectWizardDetailsPage);
};
