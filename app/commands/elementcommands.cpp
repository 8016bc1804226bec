// The element command module's commands that make elements: adding one to the design
// being edited, starting a new top-level design or the application element,
// and replacing an element by one of another kind.
#include "app/commands/elementcommands.h"

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/menu.h>

#include <stdlib.h>

#include "app/currentmanager.h"
#include "app/app.h"
#include "app/buildandrun/configchoice.h"
#include "app/commands/elementcommandmodule.h"
#include "app/dialogmodule.h"
#include "app/analysis/integritychecker.h"
#include "app/modelwiring.h"
#include "app/project/projectfolders.h"
#include "app/project/projecthooks.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "editor/editorservices.h"
#include "editor/elementtree.h"
#include "framework/document.h"
#include "framework/folderdocument.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/identifierpass.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace
{
// Makes new elements and places them in a design or in the project tree. Most commands go through
// CreateElementOfKind, where the toolkit either hands back a loose element for the caller to
// insert, or calls back through the handler set in BindElementCommands into NewElementDocument.
// That method leaves the new design's root in m_newDocumentElement, where CreateElementOfKind
// picks it up. The new-element flag and the new-element request are shared state too, not
// arguments, so both must be set before the call that depends on them. ReplaceElement leaves the
// actual swap to a command in the design's history.
const wxChar kWizardImage[] = wxT("wizard.png");
const wxChar kManagedWindows[] = wxT("Managed Windows");

pmProjectManager* Manager()
{
    return pmGetProjectManager();
}

wbElementDescriptions* Catalogue()
{
    return wbGetWiredElementCatalogue();
}

// Null both when no catalogue is wired and when the catalogue has no such kind, so callers test
// only the result.
wbElementDescription* FindKind(int kindId)
{
    wbElementDescriptions* catalogue = Catalogue();
    return catalogue ? catalogue->FindById(kindId) : nullptr;
}

// True for kinds that stand as designs of their own, judged by the catalogue category. An unknown
// kind, or a missing catalogue, counts as an ordinary element.
bool IsManagedWindowKind(int kindId)
{
    wbElementDescription* kind = FindKind(kindId);
    return kind && kind->GetCategory() == kManagedWindows;
}

// Raises the new-element flag for the life of the scope, then puts back
// what it was (the toolkit lowers it whenever it has made an element).
class NewElementFlagScope
{
public:
    // With raise false the flag is left as it stands, not lowered; the destructor still restores
    // it, so changes made inside the scope are undone either way.
    explicit NewElementFlagScope(bool raise = true) : m_previous(GetNewElementFlag())
    {
        if (raise)
            SetNewElementFlag(true);
    }
    ~NewElementFlagScope() { SetNewElementFlag(m_previous); }
    // A copy would write the saved value back a second time, possibly after someone else had
    // changed the flag.
    NewElementFlagScope(const NewElementFlagScope&) = delete;
    NewElementFlagScope& operator=(const NewElementFlagScope&) = delete;

private:
    bool m_previous;
};

// Asks the user for the new element's details while the document is made.
pmDocument* CreateAskingElementDocument(int kindId, pmDocument* parent)
{
    // The request travels outside the call, so it has to be set before the document is created and
    // withdrawn straight after, or a later creation would still find it set.
    wbSetNewElementRequest(kindId, true);
    pmDocument* document = Manager()->CreateNewDocumentOfClass(
        _("Untitled"), wxCLASSINFO(wbDialogDocument), parent, wxEmptyString, wxEmptyString);
    wbSetNewElementRequest(kindId, false);
    // Numbering needs the finished element inside its project, so it comes after creation. The
    // document may be null here, and callers have to test the result.
    NumberDesignApart(document);
    return document;
}

// The project is dereferenced without a test, so callers must have established that there is one.
void MarkSourcesChanged(pmProject* project)
{
    SetConfigurationsDirty(project, nullptr, true, false);
    project->SetModified(true);
}

// A static inside a function is built on first use, so registering a chooser works however early
// it happens. It starts empty, which ChooseElementKind checks for.
wbElementKindChooser& ChooserSlot()
{
    static wbElementKindChooser chooser;
    return chooser;
}

// The picture from the application's resource archive.
bool LoadArchiveWizardImage(wxImage& image)
{
    // Yields false, not a crash, when the running application is of another class or there is
    // none, since the cast then gives null.
    auto* app = dynamic_cast<wbApp*>(wxTheApp);
    return app && app->GetResources().LoadImage(image, kWizardImage, wxBITMAP_TYPE_PNG);
}

// Never holds an empty function: it starts with the archive loader, and wbSetWizardImageSource
// swaps an empty source for that loader. PrepareWizardImage relies on this when it calls the slot
// unchecked.
wbWizardImageSource& WizardImageSlot()
{
    static wbWizardImageSource source = LoadArchiveWizardImage;
    return source;
}

// The document of the file name, in any case, under the document; null
// when there is none.
pmDocument* FindDocumentWithFilename(pmDocument* document, const wxString& filename)
{
    // Lets callers pass a project's root document without testing it first.
    if (!document)
        return nullptr;
    // The document itself is compared before its children, and each child's subtree is finished
    // before the next one, so with several matches the first in tree order wins. "Wizard.PNG"
    // matches "wizard.png".
    if (document->GetFilename().CmpNoCase(filename) == 0)
        return document;
    for (pmDocument* child : document->GetChildren())
        if (pmDocument* found = FindDocumentWithFilename(child, filename))
            return found;
    return nullptr;
}

// A folder of the system's temporary folder that only this process uses;
// empty when none could be made.
wxString MakePrivateTempFolder()
{
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and the
    // template must end in exactly those characters. It creates the folder with access for the
    // owner only.
    wxCharBuffer pattern = (wxFileName::GetTempDir() + wxT("/formwrighter-XXXXXX")).fn_str();
    const char* made = mkdtemp(pattern.data());
    return made ? wxString(made, wxConvFile) : wxString();
}
}  // namespace

// --- shared helpers ---------------------------------------------------------------------

wxString GetProjectAppKind(pmProject* project)
{
    // Falls back to the current project only when none is given; without a manager the project
    // stays null and the standard toolkit's name is the expected answer.
    if (!project && Manager())
        project = Manager()->GetCurrentProject();
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    return data ? data->m_appKind : wxString(wbSTANDARD_TOOLKIT_NAME);
}

wbDialogDocument* GetNewElementTargetDocument()
{
    return GetInsertionDocument();
}

wbDialogDocument* GetInsertionDocument()
{
    // The walk below starts at the selected element itself, so a selected tool bar is its own
    // target, and with nested ones the innermost wins.
    wbDialogDocument* selected = wbAsElementDocument(pmGetManagerSelection(2));
    if (!selected || !selected->GetElement())
        return nullptr;
    // Tools go into their tool bar, whichever tool is selected.
    for (wbProxy* element = selected->GetElement(); element; element = element->GetParent())
        if (element->HasTrait(wbTRAIT_TOOL_BAR))
            return wbAsElementDocument(element->GetOwnDocument());
    return selected;
}

void wbSetElementKindChooser(const wbElementKindChooser& chooser)
{
    // Replaces any chooser registered earlier; an empty one turns choosing off, and
    // ChooseElementKind then answers -1.
    ChooserSlot() = chooser;
}

int ChooseElementKind(const wbElementKindRequest& request)
{
    const wbElementKindChooser& chooser = ChooserSlot();
    return chooser ? chooser(request) : -1;
}

int wbRunElementSelector(const wbElementKindRequest& request)
{
    // The dialog is a local object, so the chosen kind is read before it is destroyed on return.
    wbElementSelector selector(request.m_appKind, request.m_parent, wxID_ANY, request.m_caption,
                               request.m_listOption, wxDefaultPosition, request.m_size, request.m_style);
    if (selector.ShowModal() != wxID_OK)
        return -1;
    return selector.GetSelectedElementId();
}

void wbSetWizardImageSource(const wbWizardImageSource& source)
{
    WizardImageSlot() = source ? source : wbWizardImageSource(LoadArchiveWizardImage);
}

wxString PrepareWizardImage(pmProject* project)
{
    // A name that no file of the project holds would make the generated
    // wizard fail to load its picture at start: without a picture there
    // is none.
    if (!project)
        return wxString();
    // Looking in the project first means a second wizard shares the picture the first one brought
    // in, and a user's own file of that name is left alone.
    if (pmDocument* existing = FindDocumentWithFilename(project->GetRootDocument(), kWizardImage))
        return existing->GetFilename();
    wxImage image;
    // The source may report success and still leave an unusable image, so both are checked before
    // anything is written to disk.
    if (!WizardImageSlot()(image) || !image.IsOk())
        return wxString();
    // Written where no other process can put a file of the same name, and
    // taken away again once the project has its copy.
    const wxString folder = MakePrivateTempFolder();
    if (folder.empty())
        return wxString();
    // Only the folder name is unique; the file keeps its plain name, because the project's copy is
    // made from this path.
    const wxString path = folder + wxT("/") + kWizardImage;
    // Stays empty if saving or adding fails, and the clean-up below runs in those cases as well.
    wxString name;
    if (image.SaveFile(path, wxBITMAP_TYPE_PNG))
        if (pmDocument* added = AddImageToProject(path, project, true))
            name = added->GetFilename();
    // The file has to go first, since Rmdir without flags removes only an empty folder.
    wxRemoveFile(path);
    wxFileName::Rmdir(folder);
    return name;
}

void NumberDesignApart(pmDocument* design)
{
    auto* document = wbAsElementDocument(design);
    // Without a project there are no other designs to compare numbers with, so a loose document is
    // left untouched.
    if (document && document->GetElement() && document->GetProject())
        document->GetElement()->AllocateIdValues(wbID_ASSIGN_VALUES | wbID_RECURSE | wbID_ONLY_DUPLICATES);
}

std::vector<int> wbGetAddElementCommandIds()
{
    std::vector<int> ids;
    for (const wbElementKind& kind : wbGetElementKinds())
    {
        // Kinds without a submenu row, those in the menu's top rows and those with an insertion
        // command of their own are left out, so OnAddElement is not bound twice over for them by
        // way of this list.
        const wbElementSubmenu submenu = kind.GetMenuEntry().submenu;
        if (submenu != wbELEMENT_SUBMENU_NONE && submenu != wbELEMENT_MENU_TOP_ROWS && !kind.HasInsertionCommand())
            ids.push_back(kind.GetId());
    }
    for (int id : {wbID_ADD_WITHOUT_KIND_FIRST, wbID_ADD_WITHOUT_KIND_SECOND, wbID_ADD_WITHOUT_KIND_THIRD,
                   wbID_ADD_WITHOUT_KIND_FOURTH})
        ids.push_back(id);
    return ids;
}

// --- the module's commands ---------------------------------------------------------------

wbProxy* wbElementCommandModule::CreateElementOfKind(int kindId, pmDocument* parent)
{
    // The toolkit is chosen by the current project's application kind, whatever project the parent
    // belongs to. Null comes back when no catalogue or matching toolkit is found.
    wbElementDescriptions* catalogue = Catalogue();
    wbToolkit* toolkit = catalogue ? catalogue->FindToolkit(GetProjectAppKind(nullptr)) : nullptr;
    if (!toolkit)
        return nullptr;
    // Cleared first so that a root left by an earlier design can't be returned as this call's
    // result. If the toolkit reports success but no design was made, the answer is then null.
    m_newDocumentElement = nullptr;
    wbProxy* element = nullptr;
    if (!toolkit->CreateElement(*catalogue, kindId, parent, element))
        return nullptr;
    // A top-level kind comes as the root of a new design document.
    return element ? element : m_newDocumentElement;
}

wbProxy* wbElementCommandModule::AddElement(int kindId, int mode, bool markAsNew)
{
    // -1 is what the element selector answers for a cancelled choice, so its result can be passed
    // straight in.
    if (kindId == -1)
        return nullptr;
    // A top-level kind needs no selection or parent, so it is handled before either is looked at.
    // The mode has no effect on it.
    if (IsManagedWindowKind(kindId))
        return CreateElementOfKind(kindId, nullptr);
    // From here on an element document must be selected, even in the default mode, which then
    // works out its own target.
    wbDialogDocument* selected = wbAsElementDocument(pmGetManagerSelection(2));
    if (!selected || !selected->GetElement())
        return nullptr;

    wbDialogDocument* parent = nullptr;
    // The element to insert in front of. It stays null for a child, for the default mode, and for
    // wbADD_AFTER when no element document follows the selected one.
    wbProxy* target = nullptr;
    switch (mode)
    {
    case wbADD_AS_CHILD:
        parent = selected;
        break;
    case wbADD_AFTER:
        // "After" is expressed as "before the next sibling": with children A, B, C and B selected,
        // the target is C; with C selected it is null.
        if ((parent = wbAsElementDocument(selected->GetParent())))
            if (wbDialogDocument* next = wbAsElementDocument(selected->GetNextSibling()))
                target = next->GetElement();
        break;
    case wbADD_BEFORE:
        // The new element becomes a sibling, so the parent is that of the selected document. A
        // top-level design has no element document above it if it sits in a folder, and the test
        // below then ends the call.
        parent = wbAsElementDocument(selected->GetParent());
        target = selected->GetElement();
        break;
    default:
        // Unlike wbADD_AS_CHILD, which takes the selected document as it is, this goes through the
        // tool bar rule of GetInsertionDocument.
        parent = GetNewElementTargetDocument();
        break;
    }
    if (!parent || !parent->GetElement())
        return nullptr;

    wbProxy* element = nullptr;
    {
        // The inner block ends the scope right after creation, so the flag has its former value
        // again during insertion. AddElementOfCommand differs, keeping it raised throughout.
        NewElementFlagScope raised(markAsNew);
        element = CreateElementOfKind(kindId, parent);
    }
    if (!element)
        return nullptr;
    // A kind that made a design of its own has nothing left to insert.
    if (element->GetOwnDocument())
        return element;
    // Defaults are applied before insertion, so the element enters the design with its properties
    // already filled in.
    if (wbElementDescription* kind = FindKind(kindId))
        kind->ApplyDefaultProperties(element);
    // An element that fits nowhere is gone, and so no element is answered.
    return parent->InsertElement(parent, element, target) ? element : nullptr;
}

void wbElementCommandModule::AddElementOfCommand(int kindId)
{
    wbDialogDocument* document = GetNewElementTargetDocument();
    if (!document)
        return;
    // Covers creation and insertion, and puts the flag back on the early return too.
    NewElementFlagScope raised;
    wbProxy* element = CreateElementOfKind(kindId, document);
    if (!element || element->GetOwnDocument())
        return;
    // The toolkit lowers the flag when it is done; the insertion places
    // the element as a new one too.
    SetNewElementFlag(true);
    wbElementDescription* kind = FindKind(kindId);
    // Not every command identifier has a catalogue entry, so the class name the element carries
    // serves as a second way to find its description.
    if (!kind && Catalogue())
        kind = Catalogue()->FindByName(element->GetPropertyString(wbPROP_CLASS));
    if (kind)
        kind->ApplyDefaultProperties(element);
    document->InsertElement(document, element, nullptr);
}

void wbElementCommandModule::NewElementDocument(int kindId)
{
    // Starts from a withdrawn request; CreateAskingElementDocument raises it again just around the
    // creation.
    wbSetNewElementRequest(kindId, false);
    pmProjectManager* manager = Manager();
    // The project comes from the selection here, not from the manager's current project as in
    // NewApplicationElement, so something must be selected for a design to be made.
    pmDocument* selected = pmGetManagerSelection(2);
    pmProject* project = selected ? selected->GetProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!manager || !manager->GetMainFrame() || !data || !data->m_windowsFolder)
        return;

    const wxString wizardImage =
        kindId == wbKIND_WIZARD ? PrepareWizardImage(project) : wxString();
    // The default home. The class test below is exact, so a document of a class derived from
    // pmHTMLFolderDocument doesn't take the design, and neither does a folder outside the Windows
    // folder.
    pmDocument* parent = data->m_windowsFolder;
    // A folder of the user's inside the Windows folder takes the design.
    if (selected->GetClassInfo() == wxCLASSINFO(pmHTMLFolderDocument) &&
        selected->IsDescendantOf(data->m_windowsFolder))
        parent = selected;

    auto* document = wbAsElementDocument(CreateAskingElementDocument(kindId, parent));
    if (document)
    {
        if (document->GetView())
            document->m_settings.m_appKind = data->m_appKind;
        // This is how the root reaches CreateElementOfKind when the toolkit has called back here.
        m_newDocumentElement = document->GetElement();
        ChooseFirstMainWindow(project, document->GetElement());
        // An empty image name is written as well, so a wizard without a picture doesn't keep a
        // name that came with its defaults.
        if (kindId == wbKIND_WIZARD && document->GetElement())
            ChangeElementPropertyValue(document->GetElement(), wbPROP_BITMAP, wxVariant(wizardImage));
        // The new design is shown with its top sizer selected, where the
        // palette's next element goes; the project tree, the property editor
        // and its title all name that sizer.
        wbProxy* sizer = document->GetRootSizer();
        manager->GoToDocument(document, true, sizer ? sizer->GetDocument() : nullptr);
    }
    MarkSourcesChanged(project);
    wbGetIntegrityChecker().AutoAnalyze();
}

void wbElementCommandModule::NewApplicationElement()
{
    pmProjectManager* manager = Manager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data || !data->m_windowsFolder)
        return;
    // A project holds one application element. The search covers the folder's direct children,
    // which is where this method puts the one it makes.
    for (pmDocument* child : data->m_windowsFolder->GetChildren())
    {
        wbDialogDocument* document = wbAsElementDocument(child);
        if (document && document->GetElement() && document->GetElement()->HasTrait(wbTRAIT_APP))
        {
            AskUser(_("Sorry, there is already an application class element in this project."),
                    _("New Application Element"), wxOK | wxICON_INFORMATION,
                    wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
            return;
        }
    }
    wbElementDescriptions* catalogue = Catalogue();
    wbToolkit* toolkit = catalogue ? catalogue->FindToolkit(data->m_appKind) : nullptr;
    // The toolkit decides which kind is its application element; without a toolkit the general
    // application kind is used.
    const int kindId = toolkit ? toolkit->GetDefaultElementId() : int(wbKIND_APPLICATION);
    wbSetNewElementRequest(kindId, false);

    // The flag stays raised while the document is created and is restored on every way out from
    // here.
    NewElementFlagScope raised;
    if (!manager->GetMainFrame())
        return;
    if (auto* document = wbAsElementDocument(CreateAskingElementDocument(kindId, data->m_windowsFolder)))
    {
        document->m_settings.m_appKind = data->m_appKind;
        MarkSourcesChanged(project);
        wbGetIntegrityChecker().AutoAnalyze();
    }
}

void wbElementCommandModule::ReplaceElement()
{
    // Level 1 gives the design that owns the history and makes the new document; level 2 gives the
    // element to be replaced.
    wbDialogDocument* top = wbAsElementDocument(pmGetManagerSelection(1));
    wbDialogDocument* selected = wbAsElementDocument(pmGetManagerSelection(2));
    wbDialogDocument* parent = selected ? wbAsElementDocument(selected->GetParent()) : nullptr;
    // Only an element inside a design can give way to another.
    if (!top || !selected || !parent || selected == top || !selected->GetElement() ||
        !parent->GetElement())
        return;

    wbElementKindRequest request;
    // A design that records no application kind is offered the standard toolkit's elements.
    request.m_appKind =
        top->m_settings.m_appKind.empty() ? wxString(wbSTANDARD_TOOLKIT_NAME) : top->m_settings.m_appKind;
    request.m_caption = _("Replace the current element");
    request.m_parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    request.m_size = wxSize(400, 300);
    request.m_style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER;
    request.m_listOption = 3;
    const int kindId = ChooseElementKind(request);
    // A top-level kind would start a design of its own instead.
    if (kindId == -1 || IsManagedWindowKind(kindId))
        return;
    wbProxy* element = CreateElementOfKind(kindId, parent);
    if (!element)
        return;
    // Nothing is inserted if the toolkit answered with a design of its own, even for a kind the
    // category test let through.
    if (element->GetOwnDocument())
        return;

    wbProxy* old = selected->GetElement();
    // The name is taken from the old element's label while it is still in place; it becomes the
    // name of the history's command.
    const wxString name = wxT("Replace ") + old->GetLabel();
    wbDialogControlDocument* document = top->CreateElementDocument(element);
    // The parent adjusts the new element before the old settings are copied, so where both set the
    // same property the copied value stands.
    parent->GetElement()->OnChildAdded(element);

    // The settings both kinds share carry over; what makes the element a
    // kind of its own does not.
    const wbProperties& oldProperties = old->GetProperties();
    for (size_t i = 0; i < oldProperties.GetCount(); ++i)
    {
        const wbProperty* property = oldProperties.GetNth(i);
        const wxString& propertyName = property->GetName();
        if (propertyName == wbPROP_CLASS || propertyName == wbPROP_BASE_CLASS ||
            propertyName == wbPROP_WINDOW_KIND)
            continue;
        // Only properties the new element already has, with the same type, are filled. A setting
        // that only the old kind knows is dropped, and one whose type differs keeps the new
        // element's own value.
        wbProperty* own = element->GetProperties().FindProperty(propertyName);
        if (own && own->GetType() == property->GetType())
            own->SetValue(property->GetValue());
    }
    // Up to this point the old element has kept its place. The command carries the old document,
    // the new one and their parent, so the exchange goes through the design's history like other
    // edits.
    top->GetOrCreateHistory()->Submit(
        new wbDialogCommand(name, wbACTION_REPLACE, top, selected, document, parent, nullptr, false));
}

// --- routing ---------------------------------------------------------------------------------

void wbElementCommandModule::OnAddElement(wxCommandEvent& event)
{
    // The top-level commands reach their own handlers here too, when an
    // event of theirs is handed over directly.
    switch (event.GetId())
    {
    case wbKIND_DIALOG:
    case wbKIND_TOP_LEVEL_CLASS:
        OnAddTopLevelElement(event);
        return;
    case wbKIND_PANEL:
        OnAddTopLevelPanel(event);
        return;
    case wbKIND_WIZARD:
        OnAddWizard(event);
        return;
    case wbKIND_FRAME:
    case wbKIND_FRAME_IP:
        OnAddFrame(event);
        return;
    case wbKIND_PROPERTY_SHEET:
        OnAddPropertySheetDialog(event);
        return;
    case wbKIND_MENU:
        OnAddStandaloneMenu(event);
        return;
    case wbKIND_MENU_BAR:
        OnAddStandaloneMenuBar(event);
        return;
    case wbKIND_APPLICATION:
        OnAddApplicationClass(event);
        return;
    case wbID_REPLACE_ELEMENT:
        OnReplaceElement(event);
        return;
    default:
        // The remaining identifiers are taken as element kinds, so only commands whose identifier
        // is the kind to make may be bound to this handler.
        AddElementOfCommand(event.GetId());
    }
}

wbDialogDocument* wbElementCommandModule::GetTargetElementDocument()
{
    return GetInsertionDocument();
}

// Goes through the toolkit, which comes back to NewElementDocument by way of the registered
// handler, whereas panels, property sheets and standalone menus call that method directly.
void wbElementCommandModule::OnAddTopLevelElement(wxCommandEvent& event)
{
    CreateElementOfKind(event.GetId(), nullptr);
}

void wbElementCommandModule::OnAddTopLevelPanel(wxCommandEvent&)
{
    NewElementDocument(wbKIND_PANEL);
}

void wbElementCommandModule::OnAddWizard(wxCommandEvent&)
{
    CreateElementOfKind(wbKIND_WIZARD, nullptr);
}

void wbElementCommandModule::OnAddFrame(wxCommandEvent&)
{
    CreateElementOfKind(wbKIND_FRAME, nullptr);
}

void wbElementCommandModule::OnAddPropertySheetDialog(wxCommandEvent&)
{
    NewElementDocument(wbKIND_PROPERTY_SHEET);
}

void wbElementCommandModule::OnAddStandaloneMenu(wxCommandEvent&)
{
    NewElementDocument(wbKIND_MENU);
}

void wbElementCommandModule::OnAddStandaloneMenuBar(wxCommandEvent&)
{
    NewElementDocument(wbKIND_MENU_BAR);
}

void wbElementCommandModule::OnAddApplicationClass(wxCommandEvent&)
{
    NewApplicationElement();
}

void wbElementCommandModule::OnReplaceElement(wxCommandEvent&)
{
    ReplaceElement();
}

// "&Add Element..." and "&Replace Element..." work inside the Windows folder.
void wbElementCommandModule::OnUpdateChooseAndAddElement(wxUpdateUIEvent& event)
{
    pmDocument* selected = pmGetManagerSelection(2);
    wbDialogModuleClientData* data =
        selected ? FindDialogModuleClientData(selected->GetProject()) : nullptr;
    // The selection isn't tested again because data can only be non-null when something is
    // selected.
    event.Enable(data && data->m_windowsFolder && selected->IsDescendantOf(data->m_windowsFolder));
}

void wbElementCommandModule::OnUpdateReplaceElement(wxUpdateUIEvent& event)
{
    // This is a wider condition than ReplaceElement's own, which also needs an element parent
    // inside a design, so the checks there have to stay.
    OnUpdateChooseAndAddElement(event);
}

void wbElementCommandModule::BindElementCommands()
{
    // Handlers bound later are tried first, so if an identifier were also in this list, its
    // dedicated handler below would win.
    for (int id : wbGetAddElementCommandIds())
        Bind(wxEVT_MENU, &wbElementCommandModule::OnAddElement, this, id);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddTopLevelElement, this, wbKIND_DIALOG);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddTopLevelElement, this, wbKIND_TOP_LEVEL_CLASS);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddTopLevelPanel, this, wbKIND_PANEL);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddWizard, this, wbKIND_WIZARD);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddFrame, this, wbKIND_FRAME);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddFrame, this, wbKIND_FRAME_IP);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddPropertySheetDialog, this, wbKIND_PROPERTY_SHEET);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddStandaloneMenu, this, wbKIND_MENU);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddStandaloneMenuBar, this, wbKIND_MENU_BAR);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnAddApplicationClass, this, wbKIND_APPLICATION);
    Bind(wxEVT_MENU, &wbElementCommandModule::OnReplaceElement, this, wbID_REPLACE_ELEMENT);
    Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateChooseAndAddElement, this, wbID_ADD_ELEMENT);
    Bind(wxEVT_UPDATE_UI, &wbElementCommandModule::OnUpdateReplaceElement, this, wbID_REPLACE_ELEMENT);

    // The element toolkit starts new designs and finds the tool bar new
    // tools go into through the module.
    wbStandardToolkit::SetNewDocumentHandler([](int kindId) {
        // The module is looked up on each call instead of being captured, so the callback holds no
        // pointer that could outlive it.
        wbElementCommandModule* module = wbElementCommandModule::Find();
        if (module)
            module->NewElementDocument(kindId);
        // Tells the toolkit whether a module was there to take the request, not whether a design
        // was made; NewElementDocument may have returned early.
        return module != nullptr;
    });
    wbStandardToolkit::SetTargetDocumentFinder(
        []() -> pmDocument* { return GetNewElementTargetDocument(); });
}

wxIMPLEMENT_DYNAMIC_CLASS(wbElementCommandModule, pmModule);

wbElementCommandModule::wbElementCommandModule() = default;
wbElementCommandModule::~wbElementCommandModule() = default;

bool wbElementCommandModule::OnInit()
{
    BindElementCommands();
    BindElementMenuCommands();
    return true;
}

// The toolkit's callbacks are dropped along with the module's work, since they are set on the
// toolkit and wouldn't go away with this object.
bool wbElementCommandModule::OnExit()
{
    UnbindElementCommands();
    m_addTopLevelMenu.reset();
    return true;
}

// Null when the module isn't registered or the object found is of another class, so callers must
// test the result.
wbElementCommandModule* wbElementCommandModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbElementCommandModule)), wbElementCommandModule);
}

// Only the toolkit's callbacks are withdrawn. The bindings made with Bind belong to this object's
// own event table and end with it.
void wbElementCommandModule::UnbindElementCommands()
{
    wbStandardToolkit::SetNewDocumentHandler(nullptr);
    wbStandardToolkit::SetTargetDocumentFinder(nullptr);
}

// --- new element details without the dialogs ---------------------------------------------

bool wbAnswerNewElementWithDefaults(int kindId, const wxString& caption, const wxString& projectName,
                                    wxWindow* parent, wbNewElementAnswers& answers)
{
    // Application classes are named after the project and not the caption; only the class name and
    // the two source files are passed to be filled in, and the title, XRC file and base class are
    // left as they came.
    if (kindId == wbKIND_APPLICATION || kindId == wbKIND_APPLICATION_2)
    {
        MakeAppClassNames(projectName, answers.m_className, answers.m_implementationFilename,
                          answers.m_headerFilename, pmGetProjectManager());
        return true;
    }
    // "Add New Property Sheet Dialog" makes "MyPropertySheetDialog", then
    // "MyPropertySheetDialog2"... while the project has a design of that name.
    wxString kind = caption;
    // The prefix is removed in its translated form, so the caption has to be translated as well
    // for it to match. Removing the spaces then leaves a name usable as a class.
    kind.Replace(_("Add New "), wxEmptyString);
    kind.Replace(wxT(" "), wxEmptyString);
    // An empty caption, or one that is nothing but the prefix, gives "MyWindow".
    const wxString base = wxT("My") + (kind.empty() ? wxString(wxT("Window")) : kind);
    pmProjectManager* manager = Manager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    wxString className = base;
    // Titles are searched because the title is set to the class name below. If "MyDialog" and
    // "MyDialog2" exist, n reaches 3 and "MyDialog3" is taken; without a project the first name
    // stands untested.
    for (int n = 2; project && FindDocumentByTitle(project, className); ++n)
        className = base + wxString::Format(wxT("%d"), n);
    answers.m_title = className;
    answers.m_className = className;
    // The files take the numbered name in lower case, so "MyDialog2" gives mydialog2.cpp,
    // mydialog2.h and mydialog2.xrc, and designs with different numbers don't share files.
    const wxString file = className.Lower();
    answers.m_implementationFilename = file + wxT(".cpp");
    answers.m_headerFilename = file + wxT(".h");
    answers.m_xrcFilename = file + wxT(".xrc");
    // As the new-window dialog proposes: a top-level panel is a panel.
    if (kindId == wbKIND_TOP_LEVEL_CLASS || kindId == wbKIND_PANEL)
        answers.m_baseClass = wbGetNewElementBaseClass(kindId);
    return true;
}
