// The application element: its properties, its place in the project (named
// "Application", test-running the main window) and what its class needs
// included. The code it writes is in appcode.cpp.
#include "elements/books/appproxy.h"
#include "model/elementregistry.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "elements/window/windowproxy.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAppProxy, wbProxy);

namespace
{
// One text serves three uses: the element's name, the title of its document and the default class
// name.
const wxChar kApplication[] = wxT("Application");
const wxChar kMainWindow[] = wxT("Main window");
const wxChar kHelpFilename[] = wxT("Help filename");
const wxChar kDefaultBase[] = wxT("wxApp");
}  // namespace

// The name set here is provisional: OnDocumentAttached or InitialiseProperties replaces it with
// "Application" once the element has a document.
wbAppProxy::wbAppProxy()
{
    SetName(kDefaultBase);
}

void wbAppProxy::OnDocumentAttached()
{
    SetName(kApplication);
    pmDocument* document = GetDocument();
    if (!document)
        return;
    wbModelServices& services = wbGetModelServices();
    // The title is compared first, so a document that already bears it is not set again.
    if (services.GetDocumentTitle(document) != kApplication)
        services.SetDocumentTitle(document, kApplication, false);
    services.UpdateDocumentTreeIcon(document);
}

void wbAppProxy::InitialiseProperties(wbProxy* parent)
{
    wbProxy::InitialiseProperties(parent);
    // An element without a document of its own keeps its present name here and is renamed by
    // OnDocumentAttached instead.
    if (GetOwnDocument())
        SetName(kApplication);
}

void wbAppProxy::DefineProperties(wbProxy*)
{
    // A property defined again keeps its value (wbProperties::AddProperty),
    // so that defining the set anew never loses the user's class name.
    auto add = [this](const wxString& help, const wxChar* name, const wxString& value,
                      const wxString& editor = wxEmptyString) {
        // The property's name is passed as the name of the variant; there is no separate argument
        // for it.
        return GetProperties().AddProperty(new wbProperty(help, wxVariant(value, name), editor));
    };
    {
        // The category applies while this object lives. The inner braces end it, so "Event
        // sources" and the properties after it are added outside "Class".
        wbPropertyCategoryScope scope(wxT("Class"));
        add(_("The application class name."), wbPROP_CLASS, kApplication)
            ->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_CLASS);
        wbProperty* base = add(_("The base class of the application class - normally wxApp"), wbPROP_BASE_CLASS,
                               kDefaultBase, wxT("editablechoice"));
        if (base)
        {
            base->AddChoice(wxT("wxApp"));
            // IsConsoleApp compares the base class with exactly this text, so the two spellings
            // must stay the same.
            base->AddChoice(wxT("wxAppConsole"));
            base->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_BASE_CLASS);
        }
        add(_("The C++ implementation filename for the class, for example app.cpp."),
            wbPROP_IMPLEMENTATION_FILENAME, wxEmptyString, wxT("filename"))
            ->DeclareCode(wbCodeKind::FileName);
        add(_("The C++ header filename for the class, for example app.h."), wbPROP_HEADER_FILENAME,
            wxEmptyString, wxT("filename"))
            ->DeclareCode(wbCodeKind::FileName);
    }
    add(_("A comma-separated list of identifier names of further event sources such as menus. The event "
          "handlers for these sources will be defined in this class."),
        wxT("Event sources"), wxEmptyString)
        ->DeclareCode(wbCodeKind::Lookup);
    // The value is an identifier name, not a class name: FindMainWindow compares it with the
    // identifier of each element in the project.
    add(_("The main window identifier name. If you provide one, it will be used to create the main "
          "application window."),
        kMainWindow, wxEmptyString, wxT("identifier-toplevel"));
    // The extension decides more than the file to open: UsesHtmlHelp reads it to choose the help
    // header that the class includes.
    add(_("The help file name. Can be without extension (.chm or .htb will be used according to platform) "
          "or with extension (e.g. .htb, to use wxHTML Help on all platforms)."),
        kHelpFilename, wxEmptyString, wxT("filename"));
}

void wbAppProxy::Detach(bool)
{
    if (m_document)
    {
        // The document lets go of the element first, because the call still needs the pointer that
        // the next line clears.
        wbGetModelServices().SetDocumentElement(m_document, nullptr);
        m_document = nullptr;
    }
    if (m_parent)
        m_parent->RemoveChild(this);
}

bool wbAppProxy::CreateLiveWindow(bool)
{
    // Nothing is made: the view shows an empty surface.
    auto* document = wxDynamicCast(GetDocument(), wbDialogDocument);
    // Without a design panel there is no view to show. The true returned further down means that
    // the view is ready, not that a live window exists.
    if (!document || !wbGetModelServices().GetDesignPanel(document))
        return false;
    ApplyAllProperties(false);
    return true;
}

wbPropertyChange wbAppProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class decides first, and a change that it refuses is not recorded below.
    const wbPropertyChange answer = wbProxy::OnPropertyChanged(property, previous, interactive);
    // A new class name reaches the user's files at the next generation:
    // the change waits in the document's list of pending code changes.
    if (answer != wbCHANGE_REFUSED && interactive && property && property->GetName() == wbPROP_CLASS)
    {
        const wxString before = previous.GetString();
        // An empty old name gives nothing to search for in the source, and an equal one is no
        // rename. Changing "MyApp" to "OtherApp" records "MyApp" as the text to look for, and
        // RenameClassInCode reads that entry later.
        if (!before.empty() && before != property->GetValueAsString())
            if (std::vector<wbCodeChange*>* changes = wbGetModelServices().GetPendingCodeChanges(GetDocument()))
                changes->push_back(new wbCodeChange(this, *property, previous, before));
    }
    return answer;
}

pmProject* wbAppProxy::GetAppProject()
{
    pmDocument* document = GetDocument();
    return document ? document->GetProject() : nullptr;
}

// Walks the tree with an explicit stack instead of recursion. A null project or one without a root
// document leaves the stack empty, and the answer is null.
wbProxy* FindElementInProject(pmProject* project, const std::function<bool(wbProxy*)>& test)
{
    std::vector<pmDocument*> pending;
    if (project && project->GetRootDocument())
        pending.push_back(project->GetRootDocument());
    while (!pending.empty())
    {
        pmDocument* document = pending.back();
        pending.pop_back();
        auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
        // A document that holds no element, or whose element fails the test, is only passed over:
        // its children are still searched.
        if (elementDocument && elementDocument->GetElement() && test(elementDocument->GetElement()))
            return elementDocument->GetElement();
        const auto& children = document->GetChildren();
        // The children are pushed in reverse so that the first one is popped next. For children A,
        // B, C the stack receives C, B, A; A is taken with everything below it before B is
        // reached.
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

// Runs the base class's renaming first, then a second pass for lines that hold nothing but the
// constructor's declaration. The result is true whatever the base answers.
bool wbAppProxy::RenameClassInCode(wbSourceFile& file, bool header)
{
    wbProxy::RenameClassInCode(file, header);
    std::vector<wbCodeChange*>* changes = wbGetModelServices().GetPendingCodeChanges(GetDocument());
    if (!changes)
        return true;
    for (const wbCodeChange* change : *changes)
    {
        // The list belongs to the whole document and can hold changes of other properties, so just
        // the class renames of this element are applied.
        if (change->m_element != this || change->m_property.GetName() != wbPROP_CLASS)
            continue;
        // For an old name "MyApp" the text sought is "MyApp();", the declaration without its
        // indentation.
        const wxString before = change->m_previousValue.GetString() + wxT("();");
        const wxString after = change->m_property.GetValueAsString() + wxT("();");
        for (int i = 0; i < file.GetLineCount(); ++i)
        {
            const wxString line = file.GetLine(i);
            // Trim(false) strips white space on the left only, and works on a copy because it
            // changes the string. A line of a tab and "MyApp();" matches; "~MyApp();" or a line
            // with text after the semicolon does not.
            if (wxString(line).Trim(false) == before)
                file.ReplaceInLine(before, after, i);
        }
    }
    return true;
}

wbProxy* wbAppProxy::FindMainWindow()
{
    // An empty name must stop here: compared below, it would match the first element that has no
    // identifier.
    const wxString name = GetPropertyString(kMainWindow);
    if (name.empty())
        return nullptr;
    return FindElementInProject(GetAppProject(),
                                [&](wbProxy* element) { return element->GetPropertyString(wbPROP_ID_NAME) == name; });
}

bool wbAppProxy::RunPreview(bool modal, bool)
{
    wbProxy* window = FindMainWindow();
    // No main window to run counts as success, since false is kept for a window that is already
    // running.
    if (!window)
        return true;
    auto* document = wxDynamicCast(window->GetDocument(), wbDialogDocument);
    // A temporary proxy in the window's document is the sign that its test run is still open.
    if (document && document->GetFirstTemporaryProxy())
        return false;
    // The window's own result is dropped; the caller is told true once the run was started.
    window->RunPreview(modal, true);
    return true;
}

void wbAppProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // No identifier in the handler's name: an application has one idle
    // handler.
    infos.AddHandlerInfo(wxEVT_IDLE, wxT("wxEVT_IDLE"), wxT("EVT_IDLE( %FUNCTION% )"), wxT("wxIdleEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("OnIdle"), _("This handler is called periodically in idle time."), 0);
}

wxString wbAppProxy::GenerateEventTableEntry(wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventTableEntry(this, classElement, allClasses);
}

wxString wbAppProxy::GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                                    wbProxy* classElement, bool allClasses)
{
    return wbGenerateElementEventHandlerDefinition(this, flags, checkExisting, file, classElement, allClasses);
}

wxString wbAppProxy::GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses)
{
    // The application's events come from no window: the comment names none.
    wxString code = wbGenerateElementEventHandlerDeclaration(this, classElement, allClasses);
    // The replacement depends on the exact wording of the shared generator, including the leading
    // space and the line end. If that wording changes, the comment passes through unaltered.
    code.Replace(wxT(" event handler for ID_UNIDENTIFIED\n"), wxT(" event handler\n"));
    return code;
}

// The body is the default one stored with the handler's description; without a description it is
// empty.
wxString wbAppProxy::GenerateTextureHandler(int, wbProxy*, wbEventHandlerInfo* info, bool)
{
    return info ? info->m_defaultBody : wxString();
}

wxString wbAppProxy::GenerateXRC(bool, bool* written)
{
    // Success is reported although the text is empty, so that a caller can tell "nothing to write"
    // from a failure. The pointer may be null.
    if (written)
        *written = true;
    return wxString();
}

// A cleared base class falls back to wxApp, so the generated class has a base in any case.
// GetBaseClassName gives the same answer.
wxString wbAppProxy::GetWxClassName()
{
    const wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    return base.empty() ? wxString(kDefaultBase) : base;
}

// The comparison is exact: a base class of another name that itself derives from wxAppConsole is
// not recognised.
bool wbAppProxy::IsConsoleApp()
{
    return GetBaseClassName() == wxT("wxAppConsole");
}

wxString wbAppProxy::GetHeaderFilename(bool relative)
{
    if (GetPropertyString(wbPROP_HEADER_FILENAME).empty())
        return wxString();
    return wbProxy::GetHeaderFilename(relative);
}

bool wbAppProxy::UsesHtmlHelp()
{
    // "Manual.HTB" counts as HTML help because the case is levelled first; "manual.chm" and a
    // plain "manual" do not.
    const wxString extension = GetLowerCaseExtension(GetPropertyString(kHelpFilename));
    return extension == wxT("htb") || extension == wxT("zip");
}

void wbAppProxy::GetHeaderIncludes(wxArrayString& includes)
{
    if (HasHelpController())
        AddUniqueString(includes, UsesHtmlHelp() ? wxT("wx/helphtml.h") : wxT("wx/help.h"));
    includes.Add(wxT("wx/image.h"));
    if (UsesXRC())
        AddUniqueString(includes, wxT("wx/xrc/xmlres.h"));
    // OnInit makes the main window: its class must be known here. Only the
    // kinds that OnInit makes count; another element named there has no
    // header that a program would build with.
    const wxString header = GetHeaderFilename(false);
    wbProxy* window = FindMainWindow();
    if (window && !window->HasTrait(wbTRAIT_DIALOG))
        window = nullptr;
    const wxString windowHeader = window ? window->GetHeaderFilename(false) : wxString();
    if (!windowHeader.empty())
    {
        // An include is written relative to the folder of the application's header. With
        // "src/app.h" the folder is "src", and a window header "src/ui/main.h" becomes
        // "ui/main.h".
        const wxString folder =
            header.empty() ? wxString() : wxFileName(header).GetPath(wxPATH_GET_VOLUME, wxPATH_UNIX);
        // When the application has no header, or one without a folder part, there is nothing to
        // measure from and the window's own relative name is used.
        AddUniqueString(includes, folder.empty() ? window->GetHeaderFilename(true)
                                                 : MakeRelativePath(windowHeader, folder));
    }
}

// --- the help controller ---------------------------------------------------------

wxString wbAppProxy::GenerateHelpControllerMember()
{
    // The member, its initial value, its deletion and its creation depend on the same test, so the
    // generated class gets the four together or none of them.
    return HasHelpController() ? wxString(wxT("\twxHelpControllerBase* m_helpController;\n")) : wxString();
}

wxString wbAppProxy::GenerateHelpControllerInit()
{
    // The null start matters for the deletion: deleting a null pointer does nothing, so the
    // generated delete also holds when the controller was never created.
    return HasHelpController() ? wxString(wxT("\tm_helpController = NULL;\n")) : wxString();
}

wxString wbAppProxy::GenerateHelpControllerDeletion()
{
    return HasHelpController() ? wxString(wxT("\tdelete m_helpController;\n")) : wxString();
}

wxString wbAppProxy::GenerateHelpControllerCreation()
{
    // The generated line calls a function that the class itself must define;
    // GenerateCreateHelpControllerFunction supplies it.
    return HasHelpController() ? wxString(wxT("\tm_helpController = CreateHelpController();\n")) : wxString();
}

std::vector<wbElementKind> wbAppProxy::GetCatalogueKinds()
{
    // Both kinds make the same element, but only the first has a place and a label in the menu.
    // wxTRANSLATE merely marks the texts for the catalogue; they are translated where they are
    // shown.
    return {
        wbElementKind(wbKIND_APPLICATION)
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 120, true)
            .MenuLabel(wxTRANSLATE("Add &Application Class"))
            .MenuHelp(wxTRANSLATE("Adds an application class."))
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("New Application")),
        // The application command of the other toolkits: a design of its own.
        wbElementKind(wbKIND_APPLICATION_2)
            .Parent(wbPARENT_NEW_DOCUMENT)
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("New Application")),
    };
}
