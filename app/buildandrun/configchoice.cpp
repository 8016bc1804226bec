/*
 * Keeps the configuration choices on the tool bars in step with the name stored in the project's
 * design data, and answers which configuration is current. Filling a choice reads that name,
 * selects the matching item and writes the item's text back, so the lookups by name that follow
 * find it. The update handler triggers the filling when the current project changes. The makefile
 * check builds on the same stored name when it is given no configuration.
 */
#include "app/buildandrun/configchoice.h"

#include <wx/app.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <vector>

#include "app/currentmanager.h"
#include "app/dialogmodule.h"
#include "app/project/projectfolders.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"

namespace
{
// The choice lives on the tool bar of the main frame and of each undocked
// frame, which all name the same configuration.
std::vector<wxChoice*> FindConfigurationChoices()
{
    std::vector<wxChoice*> choices;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* frame = wxDynamicCast(window, wxFrame);
        wxToolBar* toolBar = frame ? frame->GetToolBar() : nullptr;
        // Frames without a tool bar, or whose tool bar lacks the control, are passed over, so the
        // result may be empty.
        if (auto* choice = toolBar ? wxDynamicCast(toolBar->FindWindow(wbID_CONFIGURATION_CHOICE), wxChoice) : nullptr)
            choices.push_back(choice);
    }
    return choices;
}

void FillConfigurationChoice(wxChoice* choice, pmProject* project);
}  // namespace

bool GetConfigTemplateNames(wxArrayString& names)
{
    for (wbConfigDataTemplate* kind : wbConfigDataTemplate::GetTemplates())
        if (!kind->GetName().empty())
            names.Add(kind->GetName());
    return true;
}

void UpdateConfigurationChoice(pmProject* project)
{
    if (!project)
        project = pmGetCurrentProjectOfManager();
    for (wxChoice* choice : FindConfigurationChoices())
        FillConfigurationChoice(choice, project);
}

namespace
{
void FillConfigurationChoice(wxChoice* choice, pmProject* project)
{
    choice->Hide();
    choice->Clear();
    choice->Append(wbNO_CONFIGURATION);
    if (project)
    {
        std::vector<wbConfigDataDocument*> configurations;
        GetConfigDataDocuments(project, configurations);
        wxArrayString names;
        for (wbConfigDataDocument* configuration : configurations)
            names.Add(configuration->GetTitle());
        // The comparison is case-sensitive, so "Zeta" comes before "alpha". Only the names are
        // sorted; the configurations keep the project's order, which the fallback to the first one
        // below relies on.
        std::sort(names.begin(), names.end(),
                  [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
        choice->Append(names);

        wbDialogModuleClientData* data = FindDialogModuleClientData(project);
        // The search ignores case, so a stored "debug" still finds "Debug". Item 0 is the
        // no-configuration entry and wxNOT_FOUND is -1, so the test for index <= 0 catches both.
        // With Release before Debug in the project and no name stored, the fallback picks Release,
        // which is item 2 in the sorted list.
        int index = data && !data->m_configuration.empty()
                        ? choice->FindString(data->m_configuration, false)
                        : wxNOT_FOUND;
        // Naming none, the project builds with its first configuration:
        // "<None>" would only make every build ask for one.
        if (index <= 0 && !configurations.empty())
            index = choice->FindString(configurations.front()->GetTitle(), true);
        // The item's own text is stored: builds look the name up exactly.
        const int selected = index == wxNOT_FOUND ? 0 : index;
        choice->SetSelection(selected);
        if (data)
            data->m_configuration = choice->GetString(selected);
    }
    else
        choice->SetSelection(0);
    choice->Show();
}
}  // namespace

// Unlike GetCurrentConfigurationName, this has a side effect: when the stored name is empty or
// matches no configuration, the project's first configuration becomes the current one.
wbConfigDataDocument* FindCurrentConfiguration(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return nullptr;
    if (!data->m_configuration.empty())
        if (wbConfigDataDocument* named = FindConfigDataDocument(project, data->m_configuration))
            return named;
    std::vector<wbConfigDataDocument*> configurations;
    if (!GetConfigDataDocuments(project, configurations))
        return nullptr;
    SetCurrentConfiguration(project, configurations.front()->GetTitle());
    return configurations.front();
}

wxString GetCurrentConfigurationName(pmProject* project)
{
    if (!project)
        project = pmGetCurrentProjectOfManager();
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data || data->m_configuration.empty())
        return wxString();
    // Returns the configuration's own title, not the stored text; a name that no longer matches
    // gives an empty string.
    wbConfigDataDocument* configuration = FindConfigDataDocument(project, data->m_configuration);
    return configuration ? configuration->GetTitle() : wxString();
}

// Compares no file times: an unsaved change or an absent makefile is what counts. Null stands for
// the current project's configuration, and the answer is false when none is found.
bool MakefileNeedsUpdate(wbConfigDataDocument* configuration)
{
    if (!configuration)
    {
        pmProject* project = pmGetCurrentProjectOfManager();
        const wxString name = GetCurrentConfigurationName(project);
        configuration = name.empty() ? nullptr : FindConfigDataDocument(project, name);
        if (!configuration)
            return false;
    }
    if (configuration->IsDirty())
        return true;
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
    if (!kind)
        return false;
    wxString makefile = kind->GetExpandedProperty(configuration, wxT("Project makefile"), true);
    pmProject* project = configuration->GetProject();
    // A relative path is taken from the project's data folder: "out/makefile" under "/work/app"
    // becomes "/work/app/out/makefile". Without a project it stays relative to the working
    // directory.
    if (!wxIsAbsolutePath(makefile) && project)
        makefile = project->GetDataFolder() + wxT("/") + makefile;
    return !wxFileName::FileExists(makefile);
}

void wbDialogModule::OnUpdateConfigurationChoice(wxUpdateUIEvent& event)
{
    pmProject* project = pmGetCurrentProjectOfManager();
    // Update events arrive repeatedly, so the lists are refilled only for a different project. The
    // flag makes the first event fill them even when no project is open. Configurations added to
    // or renamed in the same project are not noticed here; that takes a direct call to
    // UpdateConfigurationChoice.
    if (!m_choiceFilled || project != m_choiceProject)
    {
        UpdateConfigurationChoice(project);
        m_choiceProject = project;
        m_choiceFilled = true;
    }
    event.Enable(project != nullptr);
}
