/*
 * Collects what a new project starts with: file and folder, generation mode, application class,
 * configurations and encodings. Create works out the proposed values first, then builds five pages
 * whose controls are mostly tied by validators to the wizard's members, so the pages share data
 * through the wizard. Configurations are gathered in a temporary project the wizard owns, and
 * CopyConfigurationsTo copies them into the real one. The XRC-only mode leaves out the application
 * page in both directions. The folder source, resources and list maker are shared by all wizards
 * and have to be set before one is created.
 */
#include "dialogs/newprojectwizard.h"

#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/button.h>
#include <wx/utils.h>
#include <wx/valgen.h>

#include "base/encoding/encodingnames.h"
#include "base/files/documents.h"
#include "base/files/fileops.h"
#include "base/resources/appresources.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "dialogs/newappdialog.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/modelservices.h"

namespace
{
wbNewProjectWizard::ProjectsFolderSource g_projectsFolder;
// Borrowed, not owned: whoever sets it has to keep it alive while wizards are created.
wxAppResources* g_resources = nullptr;


wxString Caption()
{
    return _("New Project Wizard");
}

// A wrapped explanatory text; hidden where the display is too small for it.
wxStaticText* AddExplanation(wxWindow* page, wxSizer* sizer, const wxString& text, int width, int id = wxID_STATIC)
{
    auto* label = new wxStaticText(page, id, text);
    label->Wrap(width);
    sizer->Add(label, 0, wxALIGN_LEFT | wxALL, 5);
    if (IsSmallDisplay(600))
        label->Hide();
    return label;
}

// Call it just before making the control it describes: where the platform supports it, the letter
// marked with & in a label moves the focus to the control that follows.
void AddLabel(wxWindow* page, wxSizer* sizer, const wxString& text)
{
    sizer->Add(new wxStaticText(page, wxID_STATIC, text), 0, wxALIGN_LEFT | wxLEFT | wxRIGHT | wxTOP, 5);
}

// Help for context help always, as a tooltip where asked.
void SetHelp(wxWindow* control, const wxString& help, bool toolTips)
{
    control->SetHelpText(help);
    if (toolTips)
        control->SetToolTip(help);
}

wxString DefaultOr(const wxString& name, const wxString& fallback)
{
    wxString value = wbNewProjectWizard::GetNewProjectDefault(name);
    return value.empty() ? fallback : value;
}
}  // namespace

// --- the wizard -------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectWizard, wxScrollingWizard);

// The event carries the wizard's own window id, so OnHelp is reached only when Create was given
// this id.
wxBEGIN_EVENT_TABLE(wbNewProjectWizard, wxScrollingWizard)
    EVT_WIZARD_HELP(wbID_NEW_PROJECT_WIZARD, wbNewProjectWizard::OnHelp)
wxEND_EVENT_TABLE()

wbNewProjectWizard::wbNewProjectWizard(pmProjectManager* manager)
    : m_manager(manager), m_temporaryProject(new pmProject(manager, false))
{
}

wbNewProjectWizard::wbNewProjectWizard(wxWindow* parent, pmProjectManager* manager, wxWindowID id,
                                       const wxPoint& pos)
    : m_manager(manager), m_temporaryProject(new pmProject(manager, false))
{
    Create(parent, id, pos);
}

// The temporary project goes before the base class destroys the pages, so a window made by the
// list maker must not touch it in its destructor.
wbNewProjectWizard::~wbNewProjectWizard()
{
    delete m_temporaryProject;
}

void wbNewProjectWizard::SetProjectsFolderSource(const ProjectsFolderSource& source)
{
    g_projectsFolder = source;
}

void wbNewProjectWizard::SetResources(wxAppResources* resources)
{
    g_resources = resources;
}

wxString wbNewProjectWizard::GetNewProjectDefault(const wxString& name)
{
    return wbGetModelServices().GetGlobalDefault(name);
}

// Returns the bare filename, not a path. With a folder Project1 and a file Project2.fwp in the
// projects folder, n = 1 fails on the first test and n = 2 on the second, so the result is
// Project3.fwp. Nothing is reserved: a second call gives the same name until something is created
// under it.
wxString wbNewProjectWizard::MakeFreeProjectFilename(const wxString& folder)
{
    // Each new project gets a folder of its own, named after it, so that
    // its makefiles and other project files never meet another project's.
    // A name is free when nothing in the projects folder has it, with the
    // extension or without (a project file of it lying there, an older one
    // made before projects had folders of their own, is not confused with
    // the new one).
    for (int n = 1;; ++n)
    {
        const wxString name = wxString::Format(wxT("Project%d"), n);
        if (!wxFileName::Exists(folder + wxT("/") + name) && !wxFileName::Exists(folder + wxT("/") + name + wxT(".fwp")))
            return name + wxT(".fwp");
    }
}

// Gives the path of the first project file found in the folder that is not projectPath, or an
// empty string when there is none or the folder cannot be opened. Hidden files count too. With
// Shop.fwp and Old.fwp in the folder and Shop.fwp as projectPath, the path of Old.fwp is returned.
wxString wbNewProjectWizard::FindOtherProjectFile(const wxString& folder, const wxString& projectPath)
{
    wxDir dir;
    {
        // A folder that cannot be opened is an ordinary answer here, so the log is silenced, but
        // only for this block.
        wxLogNull quiet;
        if (!wxDirExists(folder) || !dir.Open(folder))
            return wxString();
    }
    const wxFileName own(projectPath);
    wxString name;
    for (bool more = dir.GetFirst(&name, wxT("*.fwp"), wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
    {
        const wxString path = StripTrailingSeparator(folder) + wxT("/") + name;
        // SameAs compares the paths after normalising them, so projectPath spelt another way, say
        // with .. in it, is still recognised as the project's own file.
        if (!wxFileName(path).SameAs(own))
            return path;
    }
    return wxString();
}

bool wbNewProjectWizard::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    SetBitmapPlacement(PlaceCentreVertical);
    wxString folder;
    // The source set by SetProjectsFolderSource comes first, then the FWPROJECTS environment
    // variable, then the documents folder. If the result is empty, no name or folder is proposed
    // and the user has to enter both.
    if (g_projectsFolder)
        folder = g_projectsFolder();
    else if (!wxGetEnv(wxT("FWPROJECTS"), &folder))
        folder = GetAppDocumentsFolder();
    folder = StripTrailingSeparator(folder);
    // The projects folder is made now, with its missing parents. A failure is silent: the proposal
    // stands, and CheckAnswers offers to create the project's folder and reports if that fails.
    if (!folder.empty() && !wxDirExists(folder))
    {
        wxLogNull quiet;
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    }
    m_projectsFolder = folder;
    m_projectFolder = folder;
    if (!folder.empty())
    {
        // For a projects folder /p with nothing in it, this proposes the folder /p/Project1 and
        // the file Project1.fwp in it. Keeping the proposal in m_proposedFolder as well lets
        // OnNameChanged tell it from a folder the user chose.
        m_projectFilename = MakeFreeProjectFilename(folder);
        wxString base = m_projectFilename;
        StripFileExtension(base);
        // Made when the wizard's first page is passed.
        m_projectFolder = m_proposedFolder = folder + wxT("/") + base;
    }

    m_appHeaderFilename = wxT("app.h");
    m_appImplementationFilename = wxT("app.cpp");
    m_appClassName = wxT("Application");
    m_generateAppClass = true;
    m_useTemplate = false;
    m_workingMode = 0;
    m_appKind = wxT("Standard");

    pmProjectManager* manager = m_manager;
    // A default from the model services wins; the manager's settings are asked only when that is
    // empty.
    m_userName = GetNewProjectDefault(wxT("Project author"));
    if (m_userName.empty() && manager)
        manager->ReadConfigString(wxT("General/ProjectUserName"), m_userName);
    m_copyright = GetNewProjectDefault(wxT("Project copyright"));
    if (m_copyright.empty() && manager)
        manager->ReadConfigString(wxT("General/ProjectCopyright"), m_copyright);
    m_sourceEncoding = DefaultOr(wxT("Source encoding"), wxT("utf-8"));
    m_projectEncoding = DefaultOr(wxT("Project encoding"), wxT("utf-8"));
    m_xrcEncoding = DefaultOr(wxT("XRC encoding"), wxT("utf-8"));

    // The extra style has to be set before the base class's Create, which decides from it whether
    // to make the Help button.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxWIZARD_EX_HELPBUTTON | wxDIALOG_EX_CONTEXTHELP);
    wxBitmap picture = GetBitmapResource(wxT("../resources/newprojectwizard.png"));
    if (!wxScrollingWizard::Create(parent, id, _("New Project Wizard"), picture, pos,
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER))
        return false;
    SetName(wxT("dialog"));
    CreateControls();
    return true;
}

void wbNewProjectWizard::CreateControls()
{
    // The chain below gives the page order for the two modes with C++. For the third, GetNext of
    // the XRC page and GetPrev of the configurations page step over the application page, and they
    // do so through these members, so the members have to be set.
    m_initialDetailsPage = new wbNewProjectInitialDetailsPage(this);
    m_xrcPage = new wbNewProjectWizardXRCPage(this);
    m_appPage = new wbNewProjectWizardAppPage(this);
    m_configsPage = new wbNewProjectWizardConfigsPage(this);
    m_detailsPage = new wbNewProjectWizardDetailsPage(this);
    wbWizardPageBase::AddChained(this, {m_initialDetailsPage, m_xrcPage, m_appPage, m_configsPage, m_detailsPage});
}

// Starts at the first child that is a wizard page. Children are kept in the order they were made,
// so this is the project basics page. Returns true when the user finishes, false on a cancel or
// when there are no pages.
bool wbNewProjectWizard::Run()
{
    for (wxWindow* child : GetChildren())
        if (auto* page = wxDynamicCast(child, wxWizardPage))
            return RunWizard(page);
    return false;
}

// Any other name, or no resources set, gives an invalid bitmap, and the wizard then comes up
// without a picture.
wxBitmap wbNewProjectWizard::GetBitmapResource(const wxString& name)
{
    wxBitmap bitmap;
    if (name == wxT("../resources/newprojectwizard.png"))
    {
        if (g_resources)
            g_resources->LoadBitmap(bitmap, wxT("newprojectwizard.png"), wxBITMAP_TYPE_PNG);
    }
    return bitmap;
}

bool wbNewProjectWizard::ShowToolTips()
{
    return GetUseToolTips();
}

void wbNewProjectWizard::OnHelp(wxWizardEvent& event)
{
    wxWizardPage* page = event.GetPage() ? event.GetPage() : GetCurrentPage();
    wxString topic;
    if (!page)
        return;
    // The exact class of the page, not what it derives from.
    const wxClassInfo* info = page->GetClassInfo();
    if (info == wxCLASSINFO(wbNewProjectInitialDetailsPage))
        topic = wxT("Project basics page");
    else if (info == wxCLASSINFO(wbNewProjectWizardXRCPage))
        topic = wxT("XRC page");
    else if (info == wxCLASSINFO(wbNewProjectWizardAppPage))
        topic = wxT("Application page");
    else if (info == wxCLASSINFO(wbNewProjectWizardDetailsPage))
        topic = wxT("Encodings page");
    else if (info == wxCLASSINFO(wbNewProjectWizardConfigsPage))
        topic = wxT("Configuration page");
    if (!topic.empty())
        if (m_manager)
            m_manager->ShowHelp(topic, this);
}

// Call it while the wizard still exists, since its destructor deletes the temporary project.
// Copies are made because the originals stay with that project. If the target holds X Debug and
// the temporary project has X Debug and X Release, only X Release is added.
void wbNewProjectWizard::CopyConfigurationsTo(pmProject* project)
{
    if (!project)
        return;
    wbConfigDataDocument* root = FindConfigurationsRoot(project);
    // A project without a configurations root gets one even when there is nothing to copy, and is
    // marked as modified for it. Without a data root there is nowhere to put one, and nothing is
    // copied.
    if (!root && project->GetDataRoot())
    {
        root = EnsureConfigurationsRoot(project);
        project->SetModified(true);
    }
    wbConfigDataDocument* source = FindConfigurationsRoot(m_temporaryProject);
    if (!root || !source)
        return;
    for (pmDocument* child : source->GetChildren())
    {
        auto* configuration = wxDynamicCast(child, wbConfigDataDocument);
        // A template project may have one of that name already: two of
        // one name could never be told apart.
        if (!configuration || FindConfigDataDocument(project, configuration->GetTitle()))
            continue;
        auto* copy = new wbConfigDataDocument(*configuration);
        copy->SetProject(project);
        root->AddChild(copy);
    }
}

// --- project basics -----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectInitialDetailsPage, wbWizardPageBase);

wxBEGIN_EVENT_TABLE(wbNewProjectInitialDetailsPage, wbWizardPageBase)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, wbNewProjectInitialDetailsPage::OnPageChanging)
    EVT_BUTTON(wbID_NEW_PROJECT_BROWSE_FOLDER, wbNewProjectInitialDetailsPage::OnBrowseFolder)
    EVT_TEXT(wbID_NEW_PROJECT_NAME, wbNewProjectInitialDetailsPage::OnNameChanged)
    EVT_UPDATE_UI(wbID_NEW_PROJECT_TEMPLATE, wbNewProjectInitialDetailsPage::OnUpdateTemplateFilename)
    EVT_BUTTON(wbID_NEW_PROJECT_BROWSE_TEMPLATE, wbNewProjectInitialDetailsPage::OnBrowseTemplate)
    EVT_UPDATE_UI(wbID_NEW_PROJECT_BROWSE_TEMPLATE, wbNewProjectInitialDetailsPage::OnUpdateBrowseTemplate)
wxEND_EVENT_TABLE()

wbNewProjectWizard* wbNewProjectInitialDetailsPage::GetWizard() const
{
    return wxDynamicCast(GetParent(), wbNewProjectWizard);
}

// The wizard must not be null. The template settings go into its members before CreatePage makes
// the controls bound to them, and the drop-down lists are filled afterwards, when the combo boxes
// exist.
bool wbNewProjectInitialDetailsPage::Create(wbNewProjectWizard* wizard)
{
    m_introduction = nullptr;
    m_nameCtrl = nullptr;
    m_folderCtrl = nullptr;
    m_templateCtrl = nullptr;
    m_authorCtrl = nullptr;
    m_copyrightCtrl = nullptr;
    if (pmProjectManager* manager = wizard->GetProjectManager())
    {
        manager->ReadConfigString(wxT("Templates/TemplateFilename"), wizard->m_templateFilename);
        manager->ReadConfigBool(wxT("Templates/UseTemplate"), wizard->m_useTemplate);
    }
    if (!CreatePage(wizard))
        return false;

    // Folders of recent projects, each once.
    const wxSize size = m_folderCtrl->GetSize();
    if (pmProjectManager* manager = wizard->GetProjectManager())
    {
        wxFileHistory& history = manager->GetFileHistory();
        // Projects /a/x.fwp and /a/y.fwp add /a once; the search ignores case, so folders
        // differing only in case count as one. The most recent project comes first in the history,
        // and so does its folder in the list.
        for (size_t i = 0; i < history.GetCount(); ++i)
        {
            const wxString folder = wxFileName(history.GetHistoryFile(i)).GetPath();
            if (m_folderCtrl->FindString(folder, false) == wxNOT_FOUND)
                m_folderCtrl->Append(folder);
        }
    }
    // Set back to the size from before the filling, as long paths could otherwise widen the
    // control.
    m_folderCtrl->SetSize(size);

    // The template from the settings heads the list, followed by the recent ones, which are stored
    // in one string parted by semicolons. A recent template that is in the list already is not
    // entered again.
    if (!wizard->m_templateFilename.empty())
        m_templateCtrl->Append(wizard->m_templateFilename);
    wxArrayString recent;
    if (pmProjectManager* manager = wizard->GetProjectManager())
        TokenizeToArray(manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString), wxT(";"),
                        recent);
    for (const wxString& each : recent)
        if (m_templateCtrl->FindString(each, false) == wxNOT_FOUND)
            m_templateCtrl->Append(each);
    return true;
}

void wbNewProjectInitialDetailsPage::CreateControls()
{
    wbNewProjectWizard* wizard = GetWizard();
    const bool tips = ShowToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    m_introduction = AddExplanation(
        this, top,
        _("Please enter some details for your new project.\n\nSelect a name for the project. The extension \"fwp\" "
          "will be added. You may wish to create a new folder for the project, since Formwrighter will generate a "
          "number of files."),
        350);

    AddLabel(this, top, _("&Project name:"));
    m_nameCtrl = new wxTextCtrl(this, wbID_NEW_PROJECT_NAME);
    SetHelp(m_nameCtrl, _("Type the project name here."), tips);
    top->Add(m_nameCtrl, 0, wxGROW | wxALL, 5);

    AddLabel(this, top, _("Project &folder:"));
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(folderRow, 0, wxGROW);
    m_folderCtrl = new wxComboBox(this, wbID_NEW_PROJECT_FOLDER, wxEmptyString, wxDefaultPosition,
                                  wxSize(250, -1), wxArrayString(), wxCB_DROPDOWN);
    SetHelp(m_folderCtrl, _("Type the project filename here."), tips);
    folderRow->Add(m_folderCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browseFolder = new wxButton(this, wbID_NEW_PROJECT_BROWSE_FOLDER, _("&Browse..."));
    SetHelp(browseFolder, _("Click to browse for a project folder."), tips);
    folderRow->Add(browseFolder, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* useTemplate = new wxCheckBox(this, wbID_NEW_PROJECT_USE_TEMPLATE, _("&Use template:"));
    SetHelp(useTemplate, _("Check to base the new project on a template."), tips);
    top->Add(useTemplate, 0, wxALIGN_LEFT | wxALL, 5);
    auto* templateRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(templateRow, 0, wxGROW);
    m_templateCtrl = new wxComboBox(this, wbID_NEW_PROJECT_TEMPLATE, wxEmptyString, wxDefaultPosition,
                                    wxSize(250, -1), wxArrayString(), wxCB_DROPDOWN);
    SetHelp(m_templateCtrl, _("Type the template filename here."), tips);
    templateRow->Add(m_templateCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browseTemplate = new wxButton(this, wbID_NEW_PROJECT_BROWSE_TEMPLATE, _("&Browse..."));
    SetHelp(browseTemplate, _("Click to browse for a new template."), tips);
    templateRow->Add(browseTemplate, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    AddLabel(this, top, _("&Your name. This is optional."));
    m_authorCtrl = new wxTextCtrl(this, wbID_NEW_PROJECT_AUTHOR);
    SetHelp(m_authorCtrl, _("Type your name here."), tips);
    top->Add(m_authorCtrl, 0, wxGROW | wxALL, 5);

    AddLabel(this, top, _("A copyright &message for source files. This is optional."));
    m_copyrightCtrl = new wxTextCtrl(this, wbID_NEW_PROJECT_COPYRIGHT);
    SetHelp(m_copyrightCtrl, _("Type a copyright message here."), tips);
    top->Add(m_copyrightCtrl, 0, wxGROW | wxALL, 5);

    if (!wizard)
        return;
    // Each validator holds a pointer to a wizard member: the controls are filled from the members
    // and written back to them when the user leaves the page by Next or Back.
    m_nameCtrl->SetValidator(wxGenericValidator(&wizard->m_projectFilename));
    m_folderCtrl->SetValidator(wxGenericValidator(&wizard->m_projectFolder));
    useTemplate->SetValidator(wxGenericValidator(&wizard->m_useTemplate));
    m_templateCtrl->SetValidator(wxGenericValidator(&wizard->m_templateFilename));
    m_authorCtrl->SetValidator(wxGenericValidator(&wizard->m_userName));
    m_copyrightCtrl->SetValidator(wxGenericValidator(&wizard->m_copyright));
}

// Only a name without an extension gets one: folder /p/ and name Shop give /p/Shop.fwp, and
// Shop.fwp gives the same path. A separator at the end of the folder is dropped first so that it
// isn't doubled.
wxString wbNewProjectInitialDetailsPage::ComposeProjectPath(const wxString& folder, const wxString& filename)
{
    wxString path = StripTrailingSeparator(folder) + wxT("/") + filename;
    if (GetLowerCaseExtension(path).empty())
        path += wxT(".fwp");
    return path;
}

void wbNewProjectInitialDetailsPage::OnPageChanging(wxWizardEvent& event)
{
    // Going back is let through unchecked. By the time of this event the wizard has already moved
    // the controls' values into its members, so CheckAnswers can read them there.
    if (!event.GetDirection())
        return;
    if (!CheckAnswers())
        event.Veto();
}

// Returns true when the wizard may go on. A refusal tells the user why, except after a No to one
// of the questions. The name and template are tested before the folder is made, so turning either
// down leaves no new folder on disk.
bool wbNewProjectInitialDetailsPage::CheckAnswers()
{
    wbNewProjectWizard* wizard = GetWizard();
    if (!wizard)
        return true;
    const wxString caption = Caption();
    auto refuse = [this, &caption](const wxString& message, long icon) {
        AskUser(message, caption, wxOK | icon, this);
        return false;
    };
    if (wizard->m_projectFilename.empty())
        return refuse(_("Please enter a project name."), wxICON_WARNING);
    if (wizard->m_projectFolder.empty())
        return refuse(_("Please enter a project folder."), wxICON_WARNING);
    const wxString path = ComposeProjectPath(wizard->m_projectFolder, wizard->m_projectFilename);
    if (!wxFileName(path).IsAbsolute())
        return refuse(_("Please enter an absolute filename."), wxICON_INFORMATION);
    // An existing file at this very path may be replaced if the user agrees; wxFileExists is false
    // for a directory, which is refused next.
    if (wxFileExists(path) &&
        AskUser(_("This filename exists. OK to overwrite?"), caption, wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return false;
    if (wxDirExists(path))
        return refuse(_("Sorry, this is a directory name. Please enter a filename in an existing directory."),
                      wxICON_INFORMATION);
    auto* useTemplate = wxDynamicCast(FindWindow(wbID_NEW_PROJECT_USE_TEMPLATE), wxCheckBox);
    if (useTemplate && useTemplate->GetValue())
    {
        if (wizard->m_templateFilename.empty())
            return refuse(_("Please enter a template filename."), wxICON_WARNING);
        if (!wxFileExists(wizard->m_templateFilename))
            return refuse(_("The specified template file does not exist."), wxICON_WARNING);
    }
    const wxString folder = StripTrailingSeparator(wizard->m_projectFolder);
    if (!wxDirExists(folder))
    {
        if (AskUser(_("The folder does not exist. OK to create it?"), caption, wxYES_NO | wxICON_QUESTION, this) !=
            wxYES)
            return false;
        {
            // Success is judged by whether the folder exists afterwards, and the log is silenced,
            // so a failure brings one message instead of two.
            wxLogNull quiet;
            wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
        }
        if (!wxDirExists(folder))
            return refuse(_("Sorry, folder creation failed."), wxICON_INFORMATION);
    }
    // Projects in one folder would write their makefiles and other project
    // files over each other's.
    const wxString other = wbNewProjectWizard::FindOtherProjectFile(folder, path);
    // The new project's own path is not counted: a folder holding just Shop.fwp accepts a new
    // Shop, once the overwriting is agreed to, but refuses a new Store.
    if (!other.empty())
        return refuse(wxString::Format(_("The folder %s holds the project %s already: a new project there would "
                                         "write its makefile and other project files over that project's. Please "
                                         "choose a folder of its own for the new project."),
                                       folder, other),
                      wxICON_WARNING);
    // The names for the application page are made anew each time this page is passed: shop.fwp
    // gives the class ShopApp, with the files shopapp.cpp and shopapp.h unless the settings keep
    // the case.
    wxString baseName = wizard->m_projectFilename;
    StripFileExtension(baseName);
    MakeAppClassNames(baseName, wizard->m_appClassName, wizard->m_appImplementationFilename,
                      wizard->m_appHeaderFilename, wizard->GetProjectManager());
    return true;
}

// With projects folder /p and /p/Project1 proposed, typing Shop as the name moves the folder to
// /p/Shop. Once the user picks another folder, it no longer equals the proposal and is left alone.
void wbNewProjectInitialDetailsPage::OnNameChanged(wxCommandEvent& event)
{
    event.Skip();
    // While the folder is the one the wizard proposed, it follows the name:
    // each project in a folder of its own, named after it.
    wbNewProjectWizard* wizard = GetWizard();
    if (!wizard || !m_nameCtrl || !m_folderCtrl || wizard->m_projectsFolder.empty() ||
        wizard->m_proposedFolder.empty() || StripTrailingSeparator(m_folderCtrl->GetValue()) != wizard->m_proposedFolder)
        return;
    wxString base = m_nameCtrl->GetValue();
    StripFileExtension(base);
    base.Trim(true).Trim(false);
    // The name has to be a single folder name: a separator or .. would lead away from a folder
    // directly under the projects folder. An empty name keeps the last proposal, so the folder
    // follows again when typing goes on.
    if (base.empty() || base.find_first_of(wxT("/\\")) != wxString::npos || base == wxT(".") || base == wxT(".."))
        return;
    wizard->m_proposedFolder = wizard->m_projectsFolder + wxT("/") + base;
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_folderCtrl->ChangeValue(wizard->m_proposedFolder);
}

void wbNewProjectInitialDetailsPage::OnBrowseFolder(wxCommandEvent&)
{
    // An empty result leaves the field as it is. Any folder chosen here other than the proposed
    // one stops OnNameChanged from changing the field.
    const wxString folder =
        ChooseFolderToOpen(_("Choose a folder for your new project"), m_folderCtrl->GetValue(), GetParent());
    if (!folder.empty())
        m_folderCtrl->SetValue(folder);
}

void wbNewProjectInitialDetailsPage::OnBrowseTemplate(wxCommandEvent&)
{
    const wxString current = m_templateCtrl->GetValue();
    wxString folder;
    wxString file;
    // A folder, or text ending in a separator, opens the chooser there with no file named;
    // /t/base.fwp is split into /t and base.fwp. The test for an empty string guards Last, which
    // needs at least one character.
    if (wxDirExists(current) || (!current.empty() && (current.Last() == wxT('\\') || current.Last() == wxT('/'))))
        folder = current;
    else
    {
        wxFileName name(current);
        folder = name.GetPath();
        file = name.GetFullName();
    }
    const wxString chosen = ChooseFileToOpen(_("Choose a Formwrighter template filename"), folder, file,
                                             _("FWP file (*.fwp)|*.fwp"), GetParent());
    if (!chosen.empty())
        m_templateCtrl->SetValue(chosen);
}

void wbNewProjectInitialDetailsPage::OnUpdateTemplateFilename(wxUpdateUIEvent& event)
{
    // Runs whenever the interface is updated, so ticking the box needs no handler of its own to
    // enable the template field and its button.
    auto* useTemplate = wxDynamicCast(FindWindow(wbID_NEW_PROJECT_USE_TEMPLATE), wxCheckBox);
    event.Enable(useTemplate && useTemplate->GetValue());
}

void wbNewProjectInitialDetailsPage::OnUpdateBrowseTemplate(wxUpdateUIEvent& event)
{
    OnUpdateTemplateFilename(event);
}

// --- generation mode ------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectWizardXRCPage, wbWizardPageBase);

bool wbNewProjectWizardXRCPage::Create(wbNewProjectWizard* wizard)
{
    return CreatePage(wizard);
}

void wbNewProjectWizardXRCPage::CreateControls()
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    const bool tips = ShowToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddExplanation(this, top,
                   _("You can choose to generate pure C++ code, or C++ code that uses the XRC system, placing layouts "
                     "in a dynamically loadable file. Some Formwrighter features are not supported by XRC. Or, if "
                     "you're not using C++ at all, you can choose to generate XRC only, and Formwrighter will keep "
                     "irrelevant information to a minimum.\n\nYou can change this option later from Settings."),
                   350);
    AddLabel(this, top, _("&Mode:"));
    wxArrayString modes;
    // The order matters: the index of the choice is stored in m_workingMode, and GetNext here and
    // GetPrev of the configurations page test for 2, XRC only.
    modes.Add(_("Generate for C++"));
    modes.Add(_("Generate C++ for XRC"));
    modes.Add(_("Generate XRC only"));
    auto* mode = new wxChoice(this, wbID_NEW_PROJECT_MODE, wxDefaultPosition, wxDefaultSize, modes);
    mode->SetSelection(0);
    SetHelp(mode, _("Choose a generation mode."), tips);
    top->Add(mode, 0, wxGROW | wxALL, 5);
    top->Add(new wxStaticText(this, wxID_STATIC,
                              _("Choose a filename to contain the XRC definitions for all windows in\nthe project. "
                                "Leave this blank if you're not using XRC.")),
             0, wxALIGN_LEFT | wxALL, 5);
    AddLabel(this, top, _("&Global XRC filename:"));
    auto* xrc = new wxTextCtrl(this, wbID_NEW_PROJECT_GLOBAL_XRC);
    SetHelp(xrc, _("Enter the relative or absolute global XRC filename here."), tips);
    top->Add(xrc, 0, wxGROW | wxALL, 5);
    if (!wizard)
        return;
    mode->SetValidator(wxGenericValidator(&wizard->m_workingMode));
    xrc->SetValidator(wxGenericValidator(&wizard->m_xrcFilename));
}

// The mode is already in the wizard when Next is pressed, since the wizard transfers the page's
// data before asking for the next page. With XRC only there is no C++ to generate, so the
// application page is left out.
wxWizardPage* wbNewProjectWizardXRCPage::GetNext() const
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    if (wizard && wizard->m_workingMode == 2)
        return wizard->m_configsPage;
    return wxWizardPageSimple::GetNext();
}

// --- application class -------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectWizardAppPage, wbWizardPageBase);

wxBEGIN_EVENT_TABLE(wbNewProjectWizardAppPage, wbWizardPageBase)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, wbNewProjectWizardAppPage::OnPageChanging)
wxEND_EVENT_TABLE()

bool wbNewProjectWizardAppPage::Create(wbNewProjectWizard* wizard)
{
    m_laterText = nullptr;
    return CreatePage(wizard);
}

void wbNewProjectWizardAppPage::CreateControls()
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    const bool tips = ShowToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddExplanation(this, top,
                   _("Formwrighter can generate a skeleton application class, which you'll need for compilation of "
                     "a wxWidgets application. Clear this option if you already have an application class or wish "
                     "to write it separately."),
                   350);
    m_laterText =
        AddExplanation(this, top, _("You can always add it later, using Element | Add Application Class."), 350);
    auto* generate = new wxCheckBox(this, wbID_NEW_PROJECT_GENERATE_APP, _("&Generate application class"));
    generate->SetValue(true);
    SetHelp(generate, _("Check to generate a wxApp class."), tips);
    top->Add(generate, 0, wxALIGN_LEFT | wxALL, 5);
    // Labels and help are kept untranslated here and looked up in the loop below. A null value,
    // when the parent is not the wizard, leaves the field without a validator.
    struct Field
    {
        const char* label;
        int id;
        const char* help;
        wxString* value;
    } fields[] = {
        {"&Application class name:", wbID_NEW_PROJECT_APP_CLASS, "Type the application class name here.",
         wizard ? &wizard->m_appClassName : nullptr},
        {"Application class &header file:", wbID_NEW_PROJECT_APP_HEADER,
         "Type the absolute or relative application class header filename here.",
         wizard ? &wizard->m_appHeaderFilename : nullptr},
        {"Application class &implementation file:", wbID_NEW_PROJECT_APP_IMPLEMENTATION,
         "Type the absolute or relative application class implementation filename here.",
         wizard ? &wizard->m_appImplementationFilename : nullptr},
    };
    for (const Field& field : fields)
    {
        AddLabel(this, top, wxGetTranslation(field.label));
        auto* text = new wxTextCtrl(this, field.id);
        SetHelp(text, wxGetTranslation(field.help), tips);
        if (field.value)
            text->SetValidator(wxGenericValidator(field.value));
        top->Add(text, 0, wxGROW | wxALL, 5);
    }
    if (wizard)
        generate->SetValidator(wxGenericValidator(&wizard->m_generateAppClass));
}

void wbNewProjectWizardAppPage::OnPageChanging(wxWizardEvent& event)
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    // The class name is checked only on the way forward and only when a class is to be generated,
    // so the user can still go back or clear the option with a bad name in the field.
    if (!event.GetDirection() || !wizard || !wizard->m_generateAppClass)
        return;
    const wxString problem = CheckNewClassName(wizard->m_appClassName);
    if (!problem.empty())
    {
        AskUser(problem, Caption(), wxOK | wxICON_WARNING, this);
        event.Veto();
    }
}

// --- configurations ------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectWizardConfigsPage, wbWizardPageBase);

namespace
{
// The configurations a compiler kind offers a new project.
wxString ConfigurationName(const wbConfigDataTemplate* kind, bool debug)
{
    // Used both for the rows offered and for the titles given on leaving the page, so that the two
    // agree: a kind named X gives X Debug and X Release.
    return kind->GetName() + (debug ? wxT(" Debug") : wxT(" Release"));
}
}  // namespace

namespace
{
wbNewProjectWizard::ConfigurationsListMaker g_configurationsListMaker;
}

void wbNewProjectWizard::SetConfigurationsListMaker(const ConfigurationsListMaker& maker)
{
    g_configurationsListMaker = maker;
}

bool wbNewProjectWizardConfigsPage::Create(wbNewProjectWizard* wizard)
{
    // Stays null when a list maker supplies the list; TransferDataFromWindow goes by that.
    m_list = nullptr;
    return CreatePage(wizard);
}

void wbNewProjectWizardConfigsPage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddExplanation(this, top,
                   _("To generate makefiles/project files, create configurations. Click 'Standard' for quick "
                     "configuration addition. You can edit these later from Settings."),
                   350);
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    if (g_configurationsListMaker && wizard)
        if (wxWindow* list = g_configurationsListMaker(this, wizard->GetTemporaryProject()))
        {
            // The list works on the temporary project itself.
            top->Add(list, 1, wxGROW | wxALL, 5);
            return;
        }
    wxArrayString offered;
    // TransferDataFromWindow walks the kinds in this same order to find the row of each: kinds A
    // and B give 0 A Debug, 1 A Release, 2 B Debug, 3 B Release. The two loops have to change
    // together.
    for (const wbConfigDataTemplate* kind : wbConfigDataTemplate::GetTemplates())
        for (bool debug : {true, false})
            offered.Add(ConfigurationName(kind, debug));
    m_list = new wxCheckListBox(this, wbID_NEW_PROJECT_CONFIGURATIONS, wxDefaultPosition, wxSize(200, 130), offered);
    SetHelp(m_list, _("Tick the configurations the new project starts with."), ShowToolTips());
    top->Add(m_list, 1, wxGROW | wxALL, 5);
}

// The way back has to mirror GetNext of the XRC page, or Back would show a page that Next had
// skipped.
wxWizardPage* wbNewProjectWizardConfigsPage::GetPrev() const
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    if (wizard && wizard->m_workingMode == 2)
        return wizard->m_xrcPage;
    return wxWizardPageSimple::GetPrev();
}

// Never holds the user on the page, as each path returns true. It does nothing when m_list is
// null, since the list maker's window has then been working on the temporary project directly.
bool wbNewProjectWizardConfigsPage::TransferDataFromWindow()
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    pmProject* project = wizard ? wizard->GetTemporaryProject() : nullptr;
    if (!project || !m_list)
        return true;
    // The ticked configurations, made afresh in the temporary project each
    // time the page is left.
    if (wbConfigDataDocument* old = FindConfigurationsRoot(project))
    {
        // The old root is taken out of its parent before the delete, so the parent keeps no
        // pointer to it. If it stayed, configurations unticked on a second visit would remain and
        // ticked ones would be there twice.
        old->GetParent()->RemoveChild(old);
        delete old;
    }
    wbConfigDataDocument* root = EnsureConfigurationsRoot(project);
    if (!root)
        return true;
    unsigned int index = 0;
    for (wbConfigDataTemplate* kind : wbConfigDataTemplate::GetTemplates())
        for (bool debug : {true, false})
        {
            if (index < m_list->GetCount() && m_list->IsChecked(index))
            {
                auto* configuration = wxDynamicCast(kind->CreateDocument(), wbConfigDataDocument);
                if (configuration)
                {
                    kind->DefineProperties(configuration, debug ? 1 : 0);
                    configuration->SetTitle(ConfigurationName(kind, debug));
                    configuration->SetProject(project);
                    root->AddChild(configuration);
                }
            }
            // Counts unticked rows as well: index is the row in the list, not the number of
            // configurations made.
            ++index;
        }
    return true;
}

// --- encodings ---------------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbNewProjectWizardDetailsPage, wbWizardPageBase);

bool wbNewProjectWizardDetailsPage::Create(wbNewProjectWizard* wizard)
{
    m_sourceEncodingCtrl = nullptr;
    m_xrcEncodingCtrl = nullptr;
    m_projectEncodingCtrl = nullptr;
    return CreatePage(wizard);
}

void wbNewProjectWizardDetailsPage::CreateControls()
{
    auto* wizard = wxDynamicCast(GetParent(), wbNewProjectWizard);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    AddExplanation(this, top,
                   _("Choose a character encoding for your generated C++ source, XRC, and project files.\n\nIf in "
                     "doubt, just leave the values as they are. You can change them later from the Project page of "
                     "the Settings dialog."),
                   300, wbID_NEW_PROJECT_ENCODINGS_TEXT);
    // The control field is the address of one of the page's pointers, so that the loop can set the
    // page's members.
    struct Row
    {
        const char* label;
        int id;
        const char* help;
        wxComboBox** control;
        wxString* value;
    } rows[] = {
        {"&Source encoding:", wbID_NEW_PROJECT_SOURCE_ENCODING, "Choose an encoding for your source files.",
         &m_sourceEncodingCtrl, wizard ? &wizard->m_sourceEncoding : nullptr},
        {"&XRC encoding:", wbID_NEW_PROJECT_XRC_ENCODING, "Choose an encoding for your XRC files.",
         &m_xrcEncodingCtrl, wizard ? &wizard->m_xrcEncoding : nullptr},
        {"&Project encoding:", wbID_NEW_PROJECT_PROJECT_ENCODING, "Choose an encoding for your source files.",
         &m_projectEncodingCtrl, wizard ? &wizard->m_projectEncoding : nullptr},
    };
    wxArrayString names;
    GetEncodingNames(names);
    names.Add(wxT("<System>"));
    // The boxes are read-only and show just values from their list, so an encoding missing from
    // names would not appear. The names have to be in before the wizard's data is transferred to
    // the boxes.
    for (const Row& row : rows)
    {
        AddLabel(this, top, wxGetTranslation(row.label));
        auto* combo = new wxComboBox(this, row.id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                     wxCB_READONLY);
        SetHelp(combo, wxGetTranslation(row.help), ShowToolTips());
        if (row.value)
            combo->SetValidator(wxGenericValidator(row.value));
        combo->Append(names);
        top->Add(combo, 0, wxGROW | wxALL, 5);
        *row.control = combo;
    }
}
