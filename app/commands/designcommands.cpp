// The menu commands of the design module, the tools module, the code
// module's code pages and class tools and the project's images, and the
// states of their menu items.
#include "app/dialogmodule.h"
#include "app/currentmanager.h"
#include "app/buildandrun/codemodule.h"
#include "app/commands/documentcommandmodule.h"
#include "app/commands/toolsmodule.h"
#include "app/designlink.h"
#include "app/importers/importexportmodule.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/event.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/bookctrl.h>
#include <wx/treectrl.h>

#include "app/appmenuids.h"
#include "app/buildandrun/configchoice.h"
#include "app/window/maintoolbar.h"
#include "app/appmenus.h"
#include "app/appmodule.h"
#include "app/setup/setupwizard.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/importers/xrcpreview.h"
#include "app/datatransfer.h"
#include "app/project/projectfolders.h"
#include "base/files/documents.h"
#include "base/ui/messages.h"
#include "codegen/classmanager.h"
#include "codegen/xrcimport.h"
#include "codeeditor/codeeditorctrl.h"
#include "codeeditor/sourceeditor.h"
#include "custom/customcommands.h"
#include "dialogs/addfunctiondialog.h"
#include "editor/classentries.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "tools/dataexchangewizard.h"

namespace
{
// Shared by ReadShowSizers and the toggle command, which must use the same key to see each other's
// value.
const char* const kShowSizersKey = "General/ShowSizers";
// The document kind of project images; registered by the image documents.
const char* const kImageDocumentType = "image-document";

bool HasCurrentProject()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager && manager->GetCurrentProject();
}

wbProcessRunner* Runner()
{
    return wbGetProcessRunner();
}

bool ProcessRuns()
{
    return Runner() && Runner()->GetCurrentProcess();
}

bool OutputWindowShown()
{
    wbOutputWindow* output = Runner() ? Runner()->GetOutputWindow() : nullptr;
    return output && output->IsShownOnScreen();
}

// Sizers count as shown when there is no manager, and the same default of true is handed to the
// settings lookup.
bool ReadShowSizers()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetConfigBool(kShowSizersKey, true) : true;
}

// Whether the folder is the document or one of its ancestors.
bool LiesIn(pmDocument* document, pmDocument* folder)
{
    // The document itself counts as lying in the folder. A null folder ends the loop at once, so
    // callers can pass a folder the project does not have and get false.
    for (pmDocument* d = document; d && folder; d = d->GetParent())
        if (d == folder)
            return true;
    return false;
}

// The selection lies in one of the designer's folders of its project.
bool SelectionInFolder(pmDocument* wbDialogModuleClientData::*folder)
{
    // The pointer to member lets one test serve both the sources and the images folder. The folder
    // is read from the data of the selection's own project, which need not be the current one.
    pmDocument* selected = pmGetManagerSelection();
    wbDialogModuleClientData* data =
        selected ? FindDialogModuleClientData(selected->GetProject()) : nullptr;
    return data && LiesIn(selected, data->*folder);
}

wbDialogDocument* ElementDocument(pmDocument* document)
{
    return wxDynamicCast(document, wbDialogDocument);
}

// Null without a manager or when no template has that type name. The image commands check for this
// before using it.
pmDocumentTemplate* ImageTemplate()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->FindTemplateByTypeName(kImageDocumentType) : nullptr;
}

// Where a new image goes: the Images folder, or the selected document when
// it can hold children and lies inside that folder.
pmDocument* ImageParent(wbDialogModuleClientData* data)
{
    if (!data || !data->m_imagesFolder)
        return nullptr;
    pmDocument* selected = pmGetManagerSelection();
    // A subfolder selected inside the images folder receives the image itself. A selected image
    // that cannot hold children, or a selection elsewhere, falls back to the images folder.
    if (selected && selected->CanHaveChildren() && LiesIn(selected, data->m_imagesFolder))
        return selected;
    return data->m_imagesFolder;
}

// The view of the element design behind the project tree's selection.
wbDialogView* SelectedElementView()
{
    // Goes up to the top-level document first, so selecting an element nested in a design still
    // finds the design's view. Null when the top document is no design or has no view of that
    // type.
    pmDocument* selected = pmGetManagerSelection();
    pmDocument* top = selected ? selected->GetTopLevelDocument() : nullptr;
    return ElementDocument(top) ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
}

// Every document of the open projects that a view shows, in tree order.
void CollectShown(pmDocument* document, std::vector<pmDocument*>& shown)
{
    if (!document)
        return;
    // The view must name this very document as its own. A document that merely reports another
    // one's view is passed over, so the view is not handled twice.
    if (document->GetView() && document->GetView()->GetDocument() == document)
        shown.push_back(document);
    for (pmDocument* child : document->GetChildren())
        CollectShown(child, shown);
}

// Gathers plain pointers in one pass over the open projects, so callers can act on the documents
// without walking the trees at the same time. The pointers are not owned.
std::vector<pmDocument*> ShownDocuments()
{
    std::vector<pmDocument*> shown;
    if (pmProjectManager* manager = pmGetProjectManager())
        for (pmProject* project : manager->GetOpenProjects().GetProjects())
            CollectShown(project->GetRootDocument(), shown);
    return shown;
}
}  // namespace

void wbDocumentCommandModule::OnDocumentProperties(wxCommandEvent&)
{
    pmDocument* selected = pmGetManagerSelection();
    // Tests the same conditions as the update handler, since the selection may have no view or a
    // view without properties.
    pmView* view = selected ? selected->GetView() : nullptr;
    if (view && view->HasProperties())
        view->ShowProperties(pmGetProjectManager()->GetCurrentFrame());
}

void wbDocumentCommandModule::OnUpdateDocumentProperties(wxUpdateUIEvent& event)
{
    pmDocument* selected = pmGetManagerSelection();
    event.Enable(selected && selected->GetView() && selected->GetView()->HasProperties());
}

// Besides an open project, this needs a registered image template that reports it can build a
// document from the clipboard now.
void wbImportExportModule::OnUpdatePasteNewImage(wxUpdateUIEvent& event)
{
    pmDocumentTemplate* images = ImageTemplate();
    event.Enable(HasCurrentProject() && images && images->CanCreateFromClipboard());
}

void wbDocumentCommandModule::OnToggleShowSizers(wxCommandEvent&)
{
    // Read before writing, since the new value is the opposite of the stored one. The setting is
    // shared by all designs, not kept per document.
    const bool show = !ReadShowSizers();
    pmProjectManager* manager = pmGetProjectManager();
    if (wxConfigBase* config = manager ? manager->GetConfig() : nullptr)
        config->Write(kShowSizersKey, show);
    // The design surfaces draw their sizers as the setting says.
    for (pmDocument* document : ShownDocuments())
        if (ElementDocument(document) && document->GetView()->GetViewWindow())
            document->GetView()->GetViewWindow()->Refresh();
}

void wbDocumentCommandModule::OnUpdateToggleShowSizers(wxUpdateUIEvent& event)
{
    event.Check(ReadShowSizers());
}

void wbDocumentCommandModule::OnUpdatePlatformCombo(wxUpdateUIEvent& event)
{
    event.Enable(ElementDocument(pmGetManagerSelection(1)) != nullptr);
}

void wbDocumentCommandModule::OnPlatformSelected(wxCommandEvent& event)
{
    // The box's text: a typed value as well as a chosen entry.
    auto* box = wxDynamicCast(event.GetEventObject(), wxComboBox);
    // The event's own string is used only when the event did not come from a combo box.
    const wxString platform = box ? box->GetValue() : event.GetString();
    wbDialogModuleClientData* data = GetDialogModuleClientData();
    if (!data)
        return;
    // Stored before the rebuild so that the surface is built with the new platform. It is kept
    // even when no design is selected.
    data->m_currentPlatform = platform;
    // Activation writing the box itself has built the surface already.
    wbDialogDocument* document = ElementDocument(pmGetManagerSelection(1));
    auto* view = document ? wxDynamicCast(document->GetView(), wbDialogView) : nullptr;
    // The view must be showing this document, and must not be the one changing the box. Without
    // the second test, a view filling in the box while it is activated would trigger another
    // rebuild.
    if (view && view->GetDocument() == document && !view->IsUpdatingPlatformChoice())
        view->RebuildDesignSurface();
}

void wbToolsModule::OnTestWindow(wxCommandEvent&)
{
    if (wbDialogDocument* document = ElementDocument(pmGetManagerSelection(1)))
        document->RunPreview();
}

void wbToolsModule::OnTestXRCWindow(wxCommandEvent&)
{
    if (wbDialogDocument* document = ElementDocument(pmGetManagerSelection(1)))
        PreviewXRC(document);
}

// For commands that must not start while a build or tool is still running. OnUpdateNeedsProject is
// the looser form that ignores running processes.
void wbDialogModule::OnUpdateNeedsIdleProject(wxUpdateUIEvent& event)
{
    event.Enable(HasCurrentProject() && !ProcessRuns());
}

void wbDialogModule::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(HasCurrentProject());
}

// The current task is the running build or tool, else what Run Project
// started.
void wbToolsModule::OnStopCurrentTask(wxCommandEvent&)
{
    // One call stops one kind of task. With a build and a started program both active, the build
    // is stopped first, and the programs are reached by a later call once no process is current.
    if (ProcessRuns())
        Runner()->StopProcess(false);
    else if (Runner() && Runner()->HasStartedPrograms())
        Runner()->StopStartedPrograms();
}

void wbToolsModule::OnUpdateStopCurrentTask(wxUpdateUIEvent& event)
{
    // Matches the two cases the command handles and also asks for a current project, which the
    // handler itself does not test.
    event.Enable(HasCurrentProject() && (ProcessRuns() || (Runner() && Runner()->HasStartedPrograms())));
}

void wbCodeModule::OnUpdateGoToSourceLine(wxUpdateUIEvent& event)
{
    // Enabled does not promise a jump. OnGoToSourceLine also requires that the process belonged to
    // the current project and had a configuration, and that the output line can be parsed.
    event.Enable(HasCurrentProject() && Runner() && Runner()->GetCommandId() != 0 &&
                 OutputWindowShown());
}

// Uses the same conditions as SelectedClassElement, so the class tools are grey where their
// handlers would return without doing anything.
void wbCodeModule::OnUpdateNeedsOwnClassElement(wxUpdateUIEvent& event)
{
    wbDialogDocument* document = ElementDocument(pmGetManagerSelection());
    event.Enable(document && document->GetElement() && document->GetElement()->HasOwnClass());
}

// The selection may be the sources folder itself or a document at any depth below it.
void wbCodeModule::OnUpdateAddSourceFiles(wxUpdateUIEvent& event)
{
    event.Enable(SelectionInFolder(&wbDialogModuleClientData::m_sourcesFolder));
}

void wbImportExportModule::OnUpdateAddImageFiles(wxUpdateUIEvent& event)
{
    event.Enable(SelectionInFolder(&wbDialogModuleClientData::m_imagesFolder));
}

void wbToolsModule::OnSupport(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    // The path is appended directly, so the configured web address has to end with a slash.
    if (manager && !manager->GetWebSiteURL().empty())
        ShellOpenDocument(manager->GetWebSiteURL() + wxT("support/"));
}

bool wbCodeModule::NotifyFileSaved(pmDocument* origin, const wxString& filename, bool flag)
{
    // Each element checks the files of its own code pages, so the saved
    // file's name needs no comparing here.
    for (pmDocument* document : ShownDocuments())
    {
        // The document that did the saving is left out, so it is not asked to check its own write.
        if (document == origin)
            continue;
        // Open source files reload when their file changed on disk.
        if (auto* source = wxDynamicCast(document, wbSourceEditorDocument))
        {
            source->ReloadIfChangedOnDisk();
            continue;
        }
        wbDialogDocument* element = ElementDocument(document);
        // A source document never gets here because of the continue above. What remains is limited
        // to designs that have an element.
        if (element && element->GetElement())
            element->GetElement()->CheckForModifiedFiles(false);
    }
    return true;
}

// Builds an image document from the clipboard, hangs it into the project and saves it. The
// clipboard is tested again here, because it may have changed since the menu item was last
// updated.
void wbImportExportModule::OnPasteNewImage(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    pmDocument* parent = ImageParent(FindDialogModuleClientData(project));
    pmDocumentTemplate* images = ImageTemplate();
    if (!parent || !images || !images->CanCreateFromClipboard())
        return;
    pmDocument* image = images->CreateDocumentFromClipboard();
    if (!image)
        return;
    // Parent and project are set before OnNewDocument, so the document already knows where it
    // belongs when it prepares itself.
    parent->AddChild(image);
    image->SetProject(parent->GetProject());
    image->OnNewDocument();
    // The tree item is added under the parent's item before the document is opened. The project is
    // marked modified because its list of documents changed, and the image itself is saved last.
    manager->AddTreeItems(image, parent->GetTreeItem());
    manager->OpenDocument(image);
    parent->GetProject()->SetModified(true);
    image->Save();
}

// Unlike pasting, this puts the new document directly into the images folder, whatever subfolder
// is selected. It uses the project of the selection, not the current project.
void wbImportExportModule::OnAddImage(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmDocument* selected = pmGetManagerSelection();
    pmProject* project = selected ? selected->GetProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    pmDocumentTemplate* images = ImageTemplate();
    if (!manager->FindTopLevelFrame() || !data || !data->m_imagesFolder || !images)
        return;
    // The image document asks for its picture while it is prepared.
    manager->CreateNewDocumentOfClass(_("Untitled"), images->GetDocumentClassInfo(),
                                      data->m_imagesFolder, wxEmptyString, wxEmptyString);
}

void wbImportExportModule::OnAddImageFiles(wxCommandEvent&)
{
    // The climb only establishes that the selection or one of its ancestors can hold children.
    // ImportImages then runs once and is not told which one was found.
    for (pmDocument* d = pmGetManagerSelection(); d; d = d->GetParent())
        if (d->CanHaveChildren())
        {
            ImportImages();
            return;
        }
}

void wbDialogModule::OnConfigurationSelected(wxCommandEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    // The choice is kept in the current project's data, so each project has its own. Marking the
    // project modified makes the change count as unsaved.
    data->m_configuration = event.GetString();
    project->SetModified(true);
}

void wbDialogModule::OnConfigurations(wxCommandEvent&)
{
    ShowSettingsDialog(wxT("Configurations"));
}

// --- the element view's pages -------------------------------------------------

void wbCodeModule::OnShowEditorPage(wxCommandEvent& event)
{
    wbDialogView* view = SelectedElementView();
    wxBookCtrlBase* book = view ? view->GetBook().GetBookCtrl() : nullptr;
    // The page number is the distance from the first command id, so the ids must stay consecutive
    // and in page order. The first id gives 0 and the next one 1. An id outside the range is
    // rejected below.
    const int page = event.GetId() - wbID_SHOW_DIALOG_EDITOR;  // then h, cpp, xrc
    if (!book || page < wbDialogView::PAGE_EDITOR || page > wbDialogView::PAGE_XRC)
        return;
    wbDialogDocument* current = view->GetCurrentCodeDocument();
    // The code tabs are refreshed before the page is turned, so the page appears with its new
    // text. Going to the designer page needs no refresh.
    if (page != wbDialogView::PAGE_EDITOR && current && current->GetElement())
        view->RefreshCodeTabs(current, wbREFRESH_SOURCE_TABS | wbREFRESH_XRC_TAB | wbREFRESH_FILL |
                                           wbREFRESH_SAVE_EDITS);
    book->SetSelection(page);
}

void wbCodeModule::OnUpdateEditorPages(wxUpdateUIEvent& event)
{
    event.Enable(SelectedElementView() != nullptr);
}

// --- the class code tools --------------------------------------------------------

namespace
{
// The element of the selected element document, when it generates a class
// of its own.
wbProxy* SelectedClassElement()
{
    // Gives null for no selection, a document that is no design, a design without element and an
    // element without its own class. Callers therefore need a single test.
    wbDialogDocument* document = ElementDocument(pmGetManagerSelection());
    wbProxy* element = document ? document->GetElement() : nullptr;
    return element && element->HasOwnClass() ? element : nullptr;
}

wxWindow* TopFrame()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
}  // namespace

// Offers the standard functions of the element's class in a dialog and writes the chosen one into
// the class files. The order is fixed: check that files are named, ask, save the design, then edit
// the files. Leaving at any step before the last keeps the class files free of the new function.
void wbCodeModule::OnAddFunction(wxCommandEvent&)
{
    wbProxy* element = SelectedClassElement();
    if (!element)
        return;
    const wxString className = element->GetPropertyString(wbPROP_CLASS);
    const wxString caption = _("Add Function");
    // A design without class files (an imported one has none) has nowhere
    // to put the function: it says so before anything is typed, and is
    // left as it was, not saved.
    if (element->GetHeaderFilename(false).empty() || element->GetImplementationFilename(false).empty())
    {
        AskUser(wxString::Format(_("%s has no header and implementation file to add the function to. Please give "
                                   "it file names in its properties first."),
                                 className),
                caption, wxOK | wxICON_EXCLAMATION, TopFrame());
        return;
    }
    // Declared before the dialog, which receives its address, so the list outlives the dialog that
    // reads it.
    wbFunctionInfos functions;
    element->AddStandardFunctions(functions);
    wbAddFunctionDialog dialog(element, &functions, TopFrame());
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The function goes into the class's files as they stand on disk: a
    // design not saved yet has no files, or ones without its newest class.
    wbDialogDocument* document = ElementDocument(pmGetManagerSelection());
    if (document && document->IsModified() && !document->Save())
        return;
    wbElementClassManager manager(element);
    // A failure is reported with the function, the class and both file names, so the user can see
    // which files were meant.
    if (!manager.AddFunction(dialog.GetResult()))
    {
        AskUser(wxString::Format(_("The function %s could not be added to the files of %s (%s and %s)."),
                                 dialog.GetResult().m_name, className, manager.GetHeaderFile(),
                                 manager.GetImplementationFile()),
                caption, wxOK | wxICON_EXCLAMATION, TopFrame());
        return;
    }
    element->SelectInEditor(5);
}

void wbCodeModule::OnSetUpDataTransfer(wxCommandEvent& event)
{
    wbProxy* element = SelectedClassElement();
    // An empty result from the wizard means there is nothing to record, so the document is not
    // marked modified.
    if (!element || RunDataTransferWizard(element, event.GetString(), true).empty())
        return;
    if (wbDialogDocument* document = ElementDocument(pmGetManagerSelection()))
        MarkClassDocumentModified(document);
}

// --- the rest of the menus' commands ----------------------------------------------

namespace
{
// Shows or hides a pane of the main frame's layout.
// The custom commands the menus list.
wbCustomCommandDefinitions* MenuCommands()
{
    return wbGetMenuCustomCommands();
}

// Runs the definition for the current project and the selected design.
void RunMenuCommand(const wbCustomCommandDefinition* definition)
{
    // Null definitions are accepted, so a lookup by menu id can be passed in untested.
    // MenuCommands() is used unchecked below, so callers have to make sure it is not null.
    pmProjectManager* manager = pmGetProjectManager();
    if (!definition || !manager)
        return;
    MenuCommands()->RunCommandsForDocument(manager->GetCurrentProject(), pmGetManagerSelection(1),
                                           definition->m_name, wxEmptyString);
}

// A plain function, so it can be bound without a handler object. The loop in BindMenuCommands
// attaches it to each id of the table below. An item leaves that table when its command gets a
// handler.
void DisableCommand(wxUpdateUIEvent& event)
{
    event.Enable(false);
}

// Menu items whose commands this version does not have yet.
const int kDisabledCommands[] = {wbID_FIND, wbID_REPLACE, wbID_GOTO_LINE};
}  // namespace

void wbToolsModule::OnUpdateNeedsTopLevelWindow(wxUpdateUIEvent& event)
{
    // Any element of a design tests the whole design.
    wbDialogDocument* document = ElementDocument(pmGetManagerSelection(1));
    // Having an element is enough here. Unlike the class tools, the preview commands do not ask
    // for a class of its own.
    event.Enable(document && document->GetElement());
}

void wbDocumentCommandModule::OnSortChildren(wxCommandEvent&)
{
    // Folders keep their places; the other documents are put in title
    // order around them.
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    // Repeats the update handler's test, so a command arriving by another way than the enabled
    // menu item cannot sort an unsuitable selection.
    if (project && manager->CanSortSelection())
        project->SortChildDocuments(manager->GetSelectedObject(2), false);
}

void wbDocumentCommandModule::OnUpdateSortChildren(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    event.Enable(manager && manager->GetCurrentProject() && manager->CanSortSelection());
}

void wbToolsModule::OnToolsMenuCommand(wxCommandEvent& event)
{
    // One handler serves the whole id range. The id in the event picks the definition, and an id
    // without one ends in RunMenuCommand's null check.
    if (MenuCommands())
        RunMenuCommand(MenuCommands()->FindToolsMenuDefinition(event.GetId()));
}

void wbToolsModule::OnContextMenuCommand(wxCommandEvent& event)
{
    // The menu was made for the selected document: its kind says which
    // commands it listed.
    pmDocument* selected = pmGetManagerSelection();
    if (!MenuCommands() || !selected)
        return;
    // The same id can stand for different commands in the two menus, so the event name must go
    // with it. A selected design looks among the element commands, any other document among the
    // file commands.
    const wxString eventName = ElementDocument(selected) ? wbCUSTOM_EVENT_ELEMENT_CONTEXT_MENU
                                                         : wbCUSTOM_EVENT_FILE_CONTEXT_MENU;
    RunMenuCommand(MenuCommands()->FindContextMenuDefinition(eventName, event.GetId()));
}

void wbToolsModule::OnEditTools(wxCommandEvent&)
{
    ShowSettingsDialog(_("Custom Commands"));
}

void wbToolsModule::OnSetUp(wxCommandEvent&)
{
    // The top window serves as parent, or null when there is none.
    wbRunSetupWizardForDesign(TopFrame());
}

void wbDialogModule::BindMenuCommands()
{
    Bind(wxEVT_MENU, &wbDialogModule::OnConfigurations, this, wbID_CONFIGURATIONS);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateConfigurationChoice, this, wbID_CONFIGURATION_CHOICE);
    Bind(wxEVT_CHOICE, &wbDialogModule::OnConfigurationSelected, this, wbID_CONFIGURATION_CHOICE);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateNeedsProject, this, wbID_CONFIGURATIONS);

    Bind(wxEVT_MENU, &wbDialogModule::OnToggleDescriptionWindow, this, wbID_TOGGLE_DESCRIPTION_WINDOW);
    Bind(wxEVT_UPDATE_UI, &wbDialogModule::OnUpdateToggleDescriptionWindow, this,
         wbID_TOGGLE_DESCRIPTION_WINDOW);

    // Binds the disabling handler once per id, so these items stay grey whatever is selected.
    for (int id : kDisabledCommands)
        Bind(wxEVT_UPDATE_UI, &DisableCommand, id);
}

// The design views' commands, bound with the document commands.
void wbDocumentCommandModule::BindViewCommands()
{
    // Most commands here come in pairs, one binding for the action and one for the item's state.
    // Both must use the same id, or the state shown belongs to another item.
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnDocumentProperties, this, wbID_DOCUMENT_PROPERTIES);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateDocumentProperties, this, wbID_DOCUMENT_PROPERTIES);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnSortChildren, this, wbID_SORT_CHILDREN);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateSortChildren, this, wbID_SORT_CHILDREN);
    Bind(wxEVT_MENU, &wbDocumentCommandModule::OnToggleShowSizers, this, wbID_TOGGLE_SHOW_SIZERS);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdateToggleShowSizers, this, wbID_TOGGLE_SHOW_SIZERS);
    // The main tool bar's platform box.
    Bind(wxEVT_COMBOBOX, &wbDocumentCommandModule::OnPlatformSelected, this, wbID_PLATFORM_COMBO);
    // Typing raises the text event without a selection event, so both are bound to the same
    // handler. It reads the box's value and therefore does not care which of the two arrived.
    Bind(wxEVT_TEXT, &wbDocumentCommandModule::OnPlatformSelected, this, wbID_PLATFORM_COMBO);
    Bind(wxEVT_UPDATE_UI, &wbDocumentCommandModule::OnUpdatePlatformCombo, this, wbID_PLATFORM_COMBO);
}

// Registers the class with the toolkit's runtime type information, which wxCLASSINFO and the
// dynamic cast in Find rely on.
wxIMPLEMENT_DYNAMIC_CLASS(wbToolsModule, pmModule);

wbToolsModule* wbToolsModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbToolsModule)), wbToolsModule);
}

void wbToolsModule::BindToolsCommands()
{
    Bind(wxEVT_MENU, &wbToolsModule::OnTestWindow, this, wbID_TEST_WINDOW);
    Bind(wxEVT_UPDATE_UI, &wbToolsModule::OnUpdateNeedsTopLevelWindow, this, wbID_TEST_WINDOW);
    Bind(wxEVT_MENU, &wbToolsModule::OnTestXRCWindow, this, wbID_TEST_WITH_XRC);
    Bind(wxEVT_UPDATE_UI, &wbToolsModule::OnUpdateNeedsTopLevelWindow, this, wbID_TEST_WITH_XRC);
    Bind(wxEVT_MENU, &wbToolsModule::OnStopCurrentTask, this, wbID_STOP_CURRENT_TASK);
    Bind(wxEVT_UPDATE_UI, &wbToolsModule::OnUpdateStopCurrentTask, this, wbID_STOP_CURRENT_TASK);
    Bind(wxEVT_MENU, &wbToolsModule::OnSupport, this, wbID_SUPPORT);
    // A binding with two ids covers the range including both ends, so tools added by the user need
    // no binding of their own while their ids stay inside it.
    Bind(wxEVT_MENU, &wbToolsModule::OnToolsMenuCommand, this, wbID_CUSTOM_TOOLS_FIRST,
         wbID_CUSTOM_TOOLS_LAST);
    Bind(wxEVT_MENU, &wbToolsModule::OnContextMenuCommand, this, wbID_CUSTOM_CONTEXT_FIRST,
         wbID_CUSTOM_CONTEXT_LAST);
    Bind(wxEVT_MENU, &wbToolsModule::OnEditTools, this, wbID_CUSTOM_EDIT_TOOLS);
    Bind(wxEVT_MENU, &wbToolsModule::OnSetUp, this, wbID_SET_UP);
}

void wbCodeModule::BindCodeCommands()
{
    // Done once with the bindings, before the data transfer command that uses the wizard can be
    // chosen.
    wbRegisterDataTransferWizard();
    // Counts through the ids from the designer page to the XRC page, which relies on the same
    // consecutive numbering as OnShowEditorPage.
    for (int id = wbID_SHOW_DIALOG_EDITOR; id <= wbID_SHOW_XRC_SOURCE; ++id)
    {
        Bind(wxEVT_MENU, &wbCodeModule::OnShowEditorPage, this, id);
        Bind(wxEVT_UPDATE_UI, &wbCodeModule::OnUpdateEditorPages, this, id);
    }
    // The tasks that work on the selected design's own class.
    Bind(wxEVT_MENU, &wbCodeModule::OnSetUpDataTransfer, this, wbID_SET_UP_DATA_TRANSFER);
    Bind(wxEVT_MENU, &wbCodeModule::OnAddFunction, this, wbID_ADD_FUNCTION);
    // Both class tools share one update handler, since both need a selected element with its own
    // class.
    for (int id : {wbID_SET_UP_DATA_TRANSFER, wbID_ADD_FUNCTION})
        Bind(wxEVT_UPDATE_UI, &wbCodeModule::OnUpdateNeedsOwnClassElement, this, id);
    // The actions for these two ids are bound in BindNavigationCommands. Here they get the
    // handlers that enable them.
    Bind(wxEVT_UPDATE_UI, &wbCodeModule::OnUpdateGoToSourceLine, this, wbID_GO_TO_SOURCE_LINE);
    Bind(wxEVT_UPDATE_UI, &wbCodeModule::OnUpdateAddSourceFiles, this, wbID_ADD_SOURCE_FILES);
}

void wbDialogModule::OnToggleDescriptionWindow(wxCommandEvent&)
{
    // The element view's property editor shows its description window as
    // the flag says.
    m_windowSettings.showDescriptionWindow = !m_windowSettings.showDescriptionWindow;
    if (wbDialogView* view = SelectedElementView())
        if (wbPropertyEditor* editor = view->GetPropertyEditor())
            editor->ShowDescriptionPane(m_windowSettings.showDescriptionWindow);
}

void wbDialogModule::OnUpdateToggleDescriptionWindow(wxUpdateUIEvent& event)
{
    // The check mark follows the stored flag even while the item is grey, so the setting stays
    // visible without a design view.
    event.Enable(SelectedElementView() != nullptr);
    event.Check(m_windowSettings.showDescriptionWindow);
}
