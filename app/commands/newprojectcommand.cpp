#include "app/commands/newprojectcommand.h"

#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/currentmanager.h"
#include "app/appmodule.h"
#include "app/cmdline.h"
#include "app/buildandrun/configchoice.h"
#include "app/dialogmodule.h"
#include "app/commands/elementcommands.h"
// Before the global defaults, which name their group as a macro.
#include "model/propertystore.h"
#include "app/settings/globaldefaults.h"
#include "app/modelwiring.h"
#include "app/project/projectfolders.h"
#include "app/project/projecthooks.h"
#include "base/files/fileops.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "dialogs/newappdialog.h"
#include "dialogs/newprojectwizard.h"
#include "dialogs/newwindowdialog.h"
#include "dialogs/welcomedialog.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "build/configdocument.h"
#include "build/configpermutations.h"
#include "build/configtemplate.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace
{
const int MAX_RECENT_TEMPLATES = 20;

wbNewProjectWizardAnswerer& WizardAnswerer()
{
    static wbNewProjectWizardAnswerer answerer;
    return answerer;
}

bool DefaultBool(const wxString& name)
{
    const wxString text = wbNewProjectWizard::GetNewProjectDefault(name).Lower();
    return text == wxT("1") || text == wxT("true") || text == wxT("yes");
}

// The position of the default image mode among its choices; 0 when it is
// not one of them.
long DefaultImageMode()
{
    wbGlobalDefaults defaults;
    defaults.Define();
    const wbGlobalDefaults::Entry* entry = defaults.Find(wxT("Image mode"));
    if (!entry)
        return 0;
    const int index = entry->choices.Index(wbNewProjectWizard::GetNewProjectDefault(wxT("Image mode")));
    return index == wxNOT_FOUND ? 0 : index;
}

void ShowTemplateProblem(wxWindow* parent)
{
    AskUser(_("Sorry, there was a problem copying from the template."), _("New Project"), wxOK | wxICON_INFORMATION,
            parent);
}

// The wizard's answers and the new-project defaults, for a copied template
// as for a new project.
void StoreProjectSettings(pmProject* project, const wbNewProjectWizard& wizard)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    data->m_appKind = wizard.m_appKind;
    data->m_userName = wizard.m_userName;
    data->m_copyrightString = wizard.m_copyright;
    data->m_workingMode = wizard.m_workingMode + 1;
    data->m_xrcFilename = wizard.m_xrcFilename;
    // A project generated for XRC needs a file for its resources: left
    // blank, it is named after the project.
    if (data->m_workingMode != wbWORKING_MODE_CPP && data->m_xrcFilename.empty())
        data->m_xrcFilename = wxFileName(project->GetFilename()).GetName() + wxT(".xrc");
    data->m_sourceEncoding = wizard.m_sourceEncoding;
    data->m_projectEncoding = wizard.m_projectEncoding;
    data->m_xrcEncoding = wizard.m_xrcEncoding;
    wxString version;
    if (pmProjectManager* manager = pmGetProjectManager())
        version = manager->GetConfigString(wxT("General/DefaultFrameworkVersion"), wxEmptyString);
    if (!version.empty())
        data->m_targetWxVersion = version;
    version = wbNewProjectWizard::GetNewProjectDefault(wxT("Target wxWidgets version"));
    if (!version.empty())
        data->m_targetWxVersion = version;
    data->m_translateStrings = DefaultBool(wxT("Translate strings"));
    data->m_makeUnicodeStrings = DefaultBool(wxT("Make Unicode strings source-friendly"));
    data->m_extractStrings = DefaultBool(wxT("Extract strings to separate include file"));
    data->m_imageMode = DefaultImageMode();
    data->m_inlineImages = DefaultBool(wxT("Include images inline"));
    data->m_useHelpTextForTooltips = DefaultBool(wxT("Use help text for tooltips"));
    data->m_useTwoStepConstruction = DefaultBool(wxT("Use two-step construction"));
    data->m_useEnums = DefaultBool(wxT("Use enums for identifiers"));
    data->m_externalSymbolFilenames = wbNewProjectWizard::GetNewProjectDefault(wxT("External symbol filenames"));
    // "Save as XML" off makes new projects use the older record format.
    pmProjectManager* manager = pmGetProjectManager();
    project->SetFileFormat(!manager || manager->GetConfigBool(wxT("General/SaveAsXML"), true)
                               ? pmPROJECT_FORMAT_XML
                               : pmPROJECT_FORMAT_RECORDS);
    project->SetModified(true);
}

// The project copied from the template into the new path, with the
// template's document files beside it; null (the user told) on failure.
pmProject* CopyTemplate(const wbNewProjectWizard& wizard, const wxString& path, bool closeOthers, wxWindow* parent)
{
    AddRecentTemplate(wizard.m_templateFilename);
    // A project file already at the path is the user's work: it is kept as
    // its backup before the template takes its place. A template that is
    // the new project itself is opened as it is.
    const bool samePath = wxFileName(wizard.m_templateFilename).SameAs(wxFileName(path));
    if (!samePath && wxFileExists(path) && !wxCopyFile(path, GetTemplateBackupPath(path), true))
    {
        ShowTemplateProblem(parent);
        return nullptr;
    }
    if (!samePath && !wxCopyFile(wizard.m_templateFilename, path, true))
    {
        ShowTemplateProblem(parent);
        return nullptr;
    }
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager->OpenProject(path, closeOthers);
    if (!project)
    {
        ShowTemplateProblem(parent);
        return nullptr;
    }
    if (!project->RelocateDocumentFiles(project->GetRootDocument(), wxFileName(wizard.m_templateFilename).GetPath(),
                                        wxFileName(path).GetPath()))
    {
        project->Close();
        ShowTemplateProblem(parent);
        return nullptr;
    }
    return project;
}

wbFilenameInUseCheck MakeFilenameCheck(pmProject* project)
{
    if (!project)
        return wbFilenameInUseCheck();
    return [project](const wxString& filename, wxString& message) {
        return CheckFilenameUnique(project, filename, nullptr, message);
    };
}
}  // namespace

wxString GetTemplateBackupPath(const wxString& projectPath)
{
    // Not the project's own "name.fwp.bak": every save replaces that one.
    wxFileName name(projectPath);
    name.SetExt(wxT("bak"));
    wxString candidate = name.GetFullPath();
    for (int number = 2; wxFileName::Exists(candidate); ++number)
        candidate = name.GetFullPath() + wxString::Format(wxT("%d"), number);
    return candidate;
}

void AddRecentTemplate(const wxString& templatePath)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return;
    wxArrayString recent;
    TokenizeToArray(manager->GetConfigString(wxT("Templates/RecentTemplates"), wxEmptyString), wxT(";"), recent);
    if (recent.Index(templatePath, true) != wxNOT_FOUND)
        return;
    recent.Insert(templatePath, 0);
    while (recent.size() > MAX_RECENT_TEMPLATES)
        recent.RemoveAt(recent.size() - 1);
    wxString joined;
    JoinArrayStringTo(recent, joined, wxT(";"));
    manager->WriteConfigString(wxT("Templates/RecentTemplates"), joined);
}

bool CreateNewProjectAppElement(pmProject* project, const wbNewProjectWizard& wizard)
{
    // The application element in a new design of the Windows folder, its
    // class and file names the wizard's answers.
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    pmProjectManager* manager = pmGetProjectManager();
    if (!data || !manager || !data->m_windowsFolder || FindAppProxy(project))
        return false;
    // The element kind the application kind's toolkit makes by default.
    int kind = wbKIND_APPLICATION;
    if (wbElementDescriptions* catalogue = wbGetWiredElementCatalogue())
        if (wbToolkit* toolkit = catalogue->FindToolkit(data->m_appKind))
            kind = toolkit->GetDefaultElementId();
    wbSetNewElementRequest(kind, false);
    auto* document = wxDynamicCast(manager->CreateNewDocumentOfClass(_("Untitled"), wxCLASSINFO(wbDialogDocument),
                                                                     data->m_windowsFolder, wxEmptyString,
                                                                     wxEmptyString),
                                   wbDialogDocument);
    wbProxy* element = document ? document->GetElement() : nullptr;
    if (!element)
        return false;
    element->SetPropertyString(wbPROP_CLASS, wizard.m_appClassName);
    element->SetPropertyString(wbPROP_HEADER_FILENAME, wizard.m_appHeaderFilename);
    element->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, wizard.m_appImplementationFilename);
    document->m_settings.m_appKind = data->m_appKind;
    // The makefiles list the application's files from the start: the
    // project's first save, at the end of the wizard, writes them.
    document->SetModified(true);
    SetConfigurationsDirty(project, nullptr, true, false);
    project->SetModified(true);
    return true;
}

pmProject* CreateProjectFromWizard(wbNewProjectWizard& wizard, wxWindow* parent)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return nullptr;
    const bool multipleProjects = manager->GetConfigBool(wxT("General/ViewMultipleProjects"), false);
    manager->WriteConfigString(wxT("General/ProjectUserName"), wizard.m_userName);
    manager->WriteConfigString(wxT("General/ProjectCopyright"), wizard.m_copyright);
    manager->WriteConfigString(wxT("Templates/TemplateFilename"), wizard.m_templateFilename);
    manager->WriteConfigBool(wxT("Templates/UseTemplate"), wizard.m_useTemplate);

    const wxString path =
        wbNewProjectInitialDetailsPage::ComposeProjectPath(wizard.m_projectFolder, wizard.m_projectFilename);
    if (!multipleProjects)
    {
        if (!manager->SaveAll())
            return nullptr;
        manager->CloseAllProjects();
    }
    pmProject* project = nullptr;
    if (wizard.m_useTemplate && wxFileExists(wizard.m_templateFilename))
        project = CopyTemplate(wizard, path, !multipleProjects, parent);
    else
        project = manager->NewProject(path, !multipleProjects);
    if (!project)
        return nullptr;

    wizard.CopyConfigurationsTo(project);
    UpdateConfigurationChoice(project);
    StoreProjectSettings(project, wizard);

    if (wizard.m_workingMode != 2)
    {
        // The resource script is for Windows builds; nothing here runs it.
        const wxString rcPath = GetProjectRcFilename(project, project->GetFilename());
        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        if (CreateDefaultRcFile(project, rcPath) && data)
            AddSourceFileDocument(project, rcPath, data->m_sourcesFolder, false, true);
        if (wizard.m_generateAppClass)
            CreateNewProjectAppElement(project, wizard);
    }
    // Saved whole, as Save does it: the application's files with the
    // project, so that nothing waits to be saved before the user's first
    // edit.
    project->SaveAllDocuments(false);
    project->Save();
    return project;
}

pmProject* RunNewProjectCommand(wxWindow* parent)
{
    // A new project builds as it stands: it starts with the standard
    // configurations of the compiler here, which the wizard's configurations
    // page shows for the user to change before they reach the project.
    wbNewProjectWizard wizard(pmGetProjectManager());
    AddStandardConfigurations(wizard.GetTemporaryProject(),
                              wbConfigDataTemplate::FindTemplate(wbPLATFORM_COMPILER_KIND));
    wizard.Create(parent, wbID_NEW_PROJECT_WIZARD);
    const wbNewProjectWizardAnswerer& answerer = WizardAnswerer();
    if (!(answerer ? answerer(wizard) : wizard.Run()))
        return nullptr;
    return CreateProjectFromWizard(wizard, parent);
}

void wbSetNewProjectWizardAnswerer(const wbNewProjectWizardAnswerer& answerer)
{
    WizardAnswerer() = answerer;
}

bool wbAskNewElementWithDialogs(int kindId, const wxString& caption, const wxString& projectName, wxWindow* parent,
                                wbNewElementAnswers& answers)
{
    if (GetMessageAnswerer())
        return wbAnswerNewElementWithDefaults(kindId, caption, projectName, parent, answers);
    return wbRunNewElementDialog(kindId, caption, projectName, parent, answers);
}

bool wbRunNewElementDialog(int kindId, const wxString& caption, const wxString& projectName, wxWindow* parent,
                           wbNewElementAnswers& answers)
{
    pmProject* project = pmGetCurrentProjectOfManager();
    if (kindId == wbKIND_APPLICATION || kindId == wbKIND_APPLICATION_2)
    {
        wbNewAppDialog dialog(parent, 3406, caption);
        dialog.SetDefaultNames(projectName);
        dialog.SetFilenameInUseCheck(MakeFilenameCheck(project));
        if (dialog.ShowModal() != wxID_OK)
            return false;
        answers.m_className = dialog.GetClassName();
        answers.m_implementationFilename = dialog.GetImplementationFilename();
        answers.m_headerFilename = dialog.GetHeaderFilename();
        return true;
    }
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    const long workingMode = data ? data->m_workingMode : long(wbWORKING_MODE_CPP);
    wbNewDialog dialog(GetProjectAppKind(project), kindId, workingMode, parent, wxID_ANY, caption);
    dialog.SetFilenameInUseCheck(MakeFilenameCheck(project));
    if (data)
        dialog.SetGlobalXRCFilename(data->m_xrcFilename);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    answers.m_title = dialog.GetTitle();
    answers.m_className = dialog.GetClassName();
    answers.m_implementationFilename = dialog.GetImplementationFilename();
    answers.m_headerFilename = dialog.GetHeaderFilename();
    answers.m_xrcFilename = dialog.GetXRCFilename();
    answers.m_baseClass = dialog.GetBaseClass();
    return true;
}

void wbRegisterNewProjectDialogs(wxAppResources* resources)
{
    wbSetNewElementAsker(&wbAskNewElementWithDialogs);
    wbNewProjectWizard::SetProjectsFolderSource([]() -> wxString {
        wbAppModule* module = wbAppModule::Find();
        return module ? module->GetPaths().GetPath(wxT("FWPROJECTS")) : wxString();
    });
    wbNewProjectWizard::SetResources(resources);
    wbWelcomeDialog::SetProgramInfo(resources, wbVERSION_NUMBER, wxT(__DATE__));
}

int RunWelcomeDialog(wxWindow* parent)
{
    wbWelcomeDialog dialog(parent, wxID_ANY, _("Welcome to Formwrighter"));
    // The main window was shown just before: a window manager may map it,
    // and make it active, after the dialog. The dialog then comes back to
    // the front, as the window the user must answer first.
    struct Raiser
    {
        wxDialog* dialog;
        void OnActivate(wxActivateEvent& event)
        {
            event.Skip();
            wxDialog* shown = dialog;
            if (event.GetActive() && shown->IsModal())
                shown->CallAfter([shown] {
                    if (shown->IsModal())
                        shown->Raise();
                });
        }
    } raiser{&dialog};
    if (parent)
        parent->Bind(wxEVT_ACTIVATE, &Raiser::OnActivate, &raiser);
    dialog.CallAfter([&dialog] { dialog.Raise(); });
    const int answer = dialog.ShowModal();
    if (parent)
        parent->Unbind(wxEVT_ACTIVATE, &Raiser::OnActivate, &raiser);
    return answer;
}

wxString GetWelcomeSampleProject(const wxString& documentsFolder, const wxString& appFolder)
{
    const wxString inDocuments = documentsFolder + wxT("/Formwrighter Samples/Elements/Elements.fwp");
    if (wxFileExists(inDocuments))
        return inDocuments;
    return appFolder + wxT("/Samples/Elements/Elements.fwp");
}

wxString PrepareWelcomeSampleProject(const wxString& documentsFolder, const wxString& appFolder)
{
    const wxString sample = GetWelcomeSampleProject(documentsFolder, appFolder);
    const wxString copy = documentsFolder + wxT("/Formwrighter Samples/Elements/Elements.fwp");
    if (sample == copy || !wxFileExists(sample))
        return sample;
    const wxString folder = wxPathOnly(copy);
    {
        wxLogNull quiet;
        if (!wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
            !CopyFolder(wxPathOnly(sample), folder, true) || !wxFileExists(copy))
            return wxString();
    }
    return copy;
}
