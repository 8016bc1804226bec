// The design module's part in a project's life: what it checks before a
// save and a build, and the names generated files may take.
#include "app/project/projecthooks.h"

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/intl.h>

#include <algorithm>

#include "app/buildandrun/configchoice.h"
#include "app/dialogmodule.h"
#include "app/buildandrun/buildmodule.h"
#include "app/project/projectfolders.h"
#include "base/ui/messages.h"
#include "codegen/projectsymbols.h"
#include "custom/customcommands.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "elements/containers/dialogproxy.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/appfinder.h"
#include "model/designdata.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// Checks a design project around saving and building, and answers questions about its generated
// file names, id names and application element. The lookups start from the project's designer
// data, whose Windows folder holds the designs; without that data there is no application element
// to find. The main window is stored in the application element as an id name, so
// GetMainWindowProxy resolves it afresh on each call. Choosing, marking and warning about the main
// window build on that lookup. The build warnings come one after another, and the first one not
// answered with Yes ends them.
const wxChar kMainWindow[] = wxT("Main window");
const wxChar kModalStyle[] = wxT("wxDIALOG_MODAL");
const wxChar kPromptForProblems[] = wxT("General/PromptForProjectProblems");

// The names an element generates into, as stored.
wxString OwnerText(wbProxy* element)
{
    // Falls back from the id name to the class and then to a general phrase, so the message that
    // uses it never shows an empty name.
    wxString owner = element->GetPropertyString(wbPROP_ID_NAME);
    if (owner.empty())
        owner = element->GetPropertyString(wbPROP_CLASS);
    if (owner.empty())
        owner = _("another element");
    return owner;
}
}  // namespace

bool CheckFilenameUnique(pmProject* project, const wxString& filename, wbProxy* element,
                         wxString& message, pmDocument* document)
{
    if (filename.empty() || !project)
        return false;
    // Only a call without a document compares the resource class file. The recursive calls below
    // pass a child, so that check runs once per search and not once per document.
    if (!document)
    {
        wxArrayString resourceFiles;
        AddResourceImplementationFile(resourceFiles, FindDialogModuleClientData(project),
                                      project->GetDataFolder(), false);
        if (!resourceFiles.empty() && resourceFiles[0] == filename)
        {
            message = wxString::Format(_("Sorry, filename \"%s\" was already used."), filename);
            return true;
        }
        document = project->GetRootDocument();
        if (!document)
            return false;
    }
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbProxy* other = elementDocument ? elementDocument->GetElement() : nullptr;
    // An element inside a design shares the files of its top-level owner, so neither of the two
    // may count as a clash. With a null element both are null and every design is compared.
    wbProxy* owner = element ? element->GetRootProxy(false) : nullptr;
    if (other && other != element && other != owner &&
        (other->GetImplementationFilename(true) == filename ||
         other->GetHeaderFilename(true) == filename || other->GetXRCFilename(true) == filename))
    {
        message = wxString::Format(_("Sorry, the filename \"%s\" was already used by %s."),
                                   filename, OwnerText(other));
        return true;
    }
    // The search ends at the first clash, so the message names that design. When nothing clashes
    // the message keeps whatever the caller had in it.
    for (pmDocument* child : document->GetChildren())
        if (CheckFilenameUnique(project, filename, element, message, child))
            return true;
    return false;
}

void CollectProjectIdNames(wxArrayString& names, wbProxy* element, bool topLevelOnly)
{
    // A given element decides the project through its document. If it has no document, no names
    // are added; the current project is used only for a null element.
    wbDialogDocument* document = element ? GetElementDocument(element) : nullptr;
    pmProject* project = document ? document->GetProject() : nullptr;
    if (!element && pmGetProjectManager())
        project = pmGetProjectManager()->GetCurrentProject();
    const wbDialogModuleClientData* data = project ? FindDialogModuleClientData(project) : nullptr;
    if (data)
        wbCollectIdNamesInFolder(data->m_windowsFolder, names, topLevelOnly);
}

wbProxy* FindAppProxy(pmProject* project)
{
    if (!project)
        project = pmGetProjectManager() ? pmGetProjectManager()->GetCurrentProject() : nullptr;
    const wbDialogModuleClientData* data = project ? FindDialogModuleClientData(project) : nullptr;
    // The project and the folder can both be null here, when there is no current project or no
    // designer data.
    return wbFindAppProxyInFolder(project, data ? data->m_windowsFolder : nullptr);
}

wbProxy* GetMainWindowProxy(pmProject* project)
{
    wbProxy* app = FindAppProxy(project);
    const wxString name = app ? app->GetPropertyString(kMainWindow) : wxString();
    return name.empty() ? nullptr : FindProxyByIdNameInDocuments(project, name);
}

namespace
{
const std::uint64_t kMainWindowTraits = wbTRAIT_DIALOG | wbTRAIT_FRAME;

// The designs below the folder whose element is a dialog or a frame.
int CountWindowDesigns(pmDocument* folder)
{
    int count = 0;
    for (pmDocument* child : folder->GetChildren())
    {
        // Only documents that are not designs are searched further. A sub-folder with one frame
        // and one panel adds 1: the frame counts, the panel does not, and nothing inside either is
        // looked at.
        auto* document = wxDynamicCast(child, wbDialogDocument);
        if (!document)
            count += CountWindowDesigns(child);
        else if (document->GetElement() && document->GetElement()->HasTrait(kMainWindowTraits))
            ++count;
    }
    return count;
}
}  // namespace

bool ChooseFirstMainWindow(pmProject* project, wbProxy* window)
{
    wbProxy* app = FindAppProxy(project);
    const wbDialogModuleClientData* data = project ? FindDialogModuleClientData(project) : nullptr;
    if (!app || !window || !data || !data->m_windowsFolder || !window->HasTrait(kMainWindowTraits) ||
        !app->GetPropertyString(kMainWindow).empty())
        return false;
    const wxString idName = window->GetPropertyString(wbPROP_ID_NAME);
    // The new design must already be in the Windows folder when this runs. A count of 1 then means
    // it stands alone, and 2 means another dialog or frame exists and the choice is left to the
    // user. Without an id name there is nothing "Main window" could store.
    if (idName.empty() || CountWindowDesigns(data->m_windowsFolder) != 1)
        return false;
    // The choice belongs to the new design, whose addition is no step of
    // any design's history: an undo step of its own in the application's
    // design would take the main window away and leave the dialog.
    wbProperty* property = app->GetProperties().FindProperty(kMainWindow);
    if (!property)
        return false;
    const wxVariant previous = property->GetVariant();
    const wbPropertyChangeScope change;
    property->SetValue(wxVariant(idName));
    // The element hears of the change after the value is set and may refuse it. The old value then
    // goes back and the application is not marked modified.
    if (app->OnPropertyChanged(property, previous, false) == wbCHANGE_REFUSED)
    {
        property->SetValue(previous);
        return false;
    }
    app->MarkModified();
    return true;
}

bool MarkAppModifiedIfMainWindow(pmProject* project, wbProxy* element)
{
    wbProxy* app = FindAppProxy(project);
    // The test for a null element matters: GetMainWindowProxy gives null when no main window is
    // set, and two nulls would compare equal.
    if (app && element && GetMainWindowProxy(project) == element)
        app->MarkModified();
    return true;
}

// --- the module's hooks -----------------------------------------------------------

void wbBuildModule::CollectClassDocuments(pmProject* project, std::vector<pmDocument*>& documents)
{
    CollectOwnClassElementDocuments(project, documents);
    wbProxy* app = FindAppProxy(project);
    pmDocument* appDocument = app ? app->GetDocument() : nullptr;
    // The application's document may already be in the list through its own class, and a second
    // entry would name it twice in the warning about missing file names.
    if (appDocument && std::find(documents.begin(), documents.end(), appDocument) == documents.end())
        documents.push_back(appDocument);
}

bool wbDialogModule::BeforeProjectSave(pmProject* project, const wxString& filename)
{
    if (wbDialogModuleClientData* data = FindDialogModuleClientData(project))
        project->SetEncoding(data->m_projectEncoding);
    // A value half typed in the property editor is part of what is saved.
    pmProjectManager* manager = pmGetProjectManager();
    pmDocument* top = manager ? manager->GetSelectedObject(1) : nullptr;
    auto* view = wxDynamicCast(top, wbDialogDocument) ? wxDynamicCast(top->GetView(), wbDialogView)
                                                       : nullptr;
    if (view && view->GetPropertyEditor())
        view->GetPropertyEditor()->CommitEdit();
    // The user's commands run last, once the encoding and the half-typed value are in place. Their
    // outcome is not looked at, so it does not change the result.
    if (project)
        RunProjectCommands(project, wbCUSTOM_EVENT_BEFORE_PROJECT_SAVE);
    return true;
}

bool wbBuildModule::WarnAboutProjectProblems(pmProject* project)
{
    pmProjectManager* manager = pmGetProjectManager();
    // The warnings are off unless the setting is turned on. True means the build may go on, so a
    // missing project or manager does not hold it up either.
    if (!project || !manager || !manager->GetConfigBool(kPromptForProblems, false))
        return true;
    const wxString advice =
        wxT("\n\n") +
        wxString(_("To turn off this warning, uncheck 'Warn about project problems'\nin General Settings."));
    const wxString caption = _("Formwrighter Project Warning");
    auto goOn = [&](const wxString& text) {
        return AskUser(text, caption, wxYES_NO | wxICON_QUESTION, pmAppTopWindow()) == wxYES;
    };

    if (wbProxy* app = FindAppProxy(project))
    {
        const wxString baseClass = app->GetPropertyString(wbPROP_BASE_CLASS);
        const wxString mainWindow = app->GetPropertyString(kMainWindow);
        wbProxy* window = mainWindow.empty() ? nullptr : GetMainWindowProxy(project);
        if (mainWindow.empty())
        {
            // A console application shows no window, so an empty "Main window" is normal for it
            // and raises no question.
            if (baseClass != wxT("wxAppConsole") &&
                !goOn(_("No main window is selected in your application object.\nNo window will "
                        "appear when the application is run, and you\nmay then need to terminate "
                        "the process manually.\n\nTo solve the problem, please select a window id "
                        "in the application's\n'Main window' property.\n\nContinue anyway?") +
                      advice))
                return false;
        }
        else if (!window)
        {
            if (!goOn(_("The window identifier does not correspond to an existing window.\n\nTo "
                        "solve the problem, please select a valid window id in the "
                        "application's\n'Main window' property.\n\nContinue anyway?") +
                      advice))
                return false;
        }
        else if (window->GetClassInfo() == wxCLASSINFO(wbDialogProxy) &&
                 !window->GetPropertyBool(kModalStyle))
        {
            // The class is compared exactly, so a frame, or an element of a class derived from
            // wbDialogProxy, does not bring up this question.
            if (!goOn(_("The dialog selected for the main window is not modal.\nThe application "
                        "will therefore not terminate properly.\n\nTo solve the problem, please "
                        "check the wxDIALOG_MODAL modal property for your dialog.\n\nContinue "
                        "anyway?") +
                      advice))
                return false;
        }
    }

    std::vector<pmDocument*> documents;
    CollectClassDocuments(project, documents);
    wxString missing;
    for (pmDocument* document : documents)
    {
        // The cast is unchecked and the element is used without a null test, so
        // CollectClassDocuments must add nothing but documents that hold an element.
        wbProxy* element = static_cast<wbDialogDocument*>(document)->GetElement();
        if (!element->HasSeparateFiles())
            continue;
        // A file name counts as missing only when the element has the property and it is empty. An
        // element with the header "a.h" and an empty implementation name is listed; one without
        // either property is not.
        const bool incomplete = (element->HasProperty(wbPROP_IMPLEMENTATION_FILENAME) &&
                                 element->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME).empty()) ||
                                (element->HasProperty(wbPROP_HEADER_FILENAME) &&
                                 element->GetPropertyString(wbPROP_HEADER_FILENAME).empty());
        if (incomplete)
            missing += element->GetLabel() + wxT("\n");
    }
    // The labels are gathered first so that one question covers all the elements, instead of one
    // question for each.
    if (!missing.empty() &&
        !goOn(_("The following elements have missing \"Implementation filename\" or \"Header "
                "filename\"\nproperties and so there will be compilation problems. Continue?\n\n") +
              missing))
        return false;
    return true;
}
