#include "app/modelwiring.h"

#include <algorithm>

#include "app/commands/elementcommandmodule.h"
#include "app/designlink.h"
#include "app/analysis/integritychecker.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "app/project/projecthooks.h"
#include "build/configdocument.h"
#include "framework/project.h"
#include "dialogs/removefunctiondialog.h"
#include "editor/derivedclassdialog.h"
#include "editor/designcanvas.h"
#include "editor/designhandler.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "editor/editorservices.h"
#include "elements/window/prototypeevthandler.h"
#include "framework/projectmanager.h"
#include "framework/document.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "app/settings/globaldefaults.h"

namespace
{
// The document-backed services, with the answers of the editor and the
// application.
class wbAppModelServices : public wbDocumentModelServices
{
public:
    // The application's global defaults, once start-up has read them.
    wxString GetGlobalDefault(const wxString& name) override
    {
        const wbGlobalDefaults* store = wbGetGlobalDefaultsStore();
        return store ? store->GetText(name) : wbDocumentModelServices::GetGlobalDefault(name);
    }

    // --- the element editor's canvas ---
    wxWindow* GetDesignPanel(pmDocument* document) override { return FindCanvas(document); }
    wxWindow* GetDesignContentWindow(pmDocument* document) override
    {
        wbDialogScrolledWindow* canvas = FindCanvas(document);
        return canvas ? canvas->GetContentWindow() : nullptr;
    }
    void SetDesignContentWindow(pmDocument* document, wxWindow* window) override
    {
        if (wbDialogScrolledWindow* canvas = FindCanvas(document))
            canvas->SetContentWindow(window);
    }
    void RelayoutDesignSurface(pmDocument* document) override
    {
        if (wbDialogScrolledWindow* canvas = FindCanvas(document))
        {
            canvas->UpdateScrollbars();
            canvas->PositionContent();
        }
    }
    // --- the element editor's code pages ---
    bool IsShowingElementCode(pmDocument* document) override { return wbElementViews::IsShowingElementCode(document); }
    void ReloadCodeTab(pmDocument* document, bool header, const wxString& filename) override
    {
        wbElementViews::ReloadCodeTab(document, header, filename);
    }
    bool RefreshElementCodeTabs(pmDocument* document, int flags) override
    {
        return wbElementViews::RefreshCodeTabs(document, flags);
    }
    void SaveCodeTabEdits(pmDocument* document) override { wbElementViews::SaveCodeTabEdits(document); }
    void ShowWrittenCode(pmDocument* document) override { wbElementViews::ShowWrittenCode(document); }
    bool NotifyFilenameChanged(wbProxy* element, const wxString& propertyName, const wxString& previous,
                               const wxString& current) override
    {
        return wbElementViews::NotifyFilenameChanged(element, propertyName, previous, current);
    }
    bool GetConfigBool(const wxString& key, bool defaultValue) override
    {
        pmProjectManager* manager = pmGetProjectManager();
        return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
    }
    // The designer's notes go to the Output pane, and to the status bar,
    // which shows while the pane is hidden; a batch run has neither and logs
    // them to standard error.
    void ReportNote(const wxString& text) override
    {
        wbProcessRunner* runner = wbGetProcessRunner();
        wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
        if (!output)
        {
            wbDocumentModelServices::ReportNote(text);
            return;
        }
        output->AppendOutput(text, true);
        if (pmProjectManager* manager = pmGetProjectManager())
            manager->SetStatusText(text);
    }
    // --- the element editor's property editor ---
    bool ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value) override
    {
        return wbElementViews::ApplyUndoablePropertyChange(element, property, value);
    }
    void RefreshPropertyEditor(wbProxy* element) override { wbElementViews::RefreshPropertyEditor(element); }
    // --- the element editor's class pages ---
    void RefreshHandlerEditor(pmDocument* document) override { wbElementViews::RefreshClassPages(document); }
    bool ConfirmFunctionRemoval(const wxString& qualifiedName, const wxString& lines) override
    {
        return ::ConfirmFunctionRemoval(GetTopLevelFrame(), qualifiedName, lines);
    }
    // --- the project analyser ---
    bool IsIntegrityCheckEnabled(int checkId) override { return wbGetIntegrityChecker().IsCheckEnabled(checkId); }
    void ForgetIntegrityFindings(wbProxy* element) override { wbGetIntegrityChecker().RemoveErrorsForElement(element); }
    void RunIntegrityAutoCheck() override { wbGetIntegrityChecker().AutoAnalyze(); }
    // The grid-bag cell a pasted element takes comes from the selection.
    // The project tree, the document clipboard and the views are the
    // program's one project manager's.
    pmProjectManager* GetProjectManager() override { return pmGetProjectManager(); }
    void GetSelectedElementRoots(wbProxy*& selectedRoot, wbProxy*& parentRoot) override
    {
        pmProjectManager* manager = pmGetProjectManager();
        pmDocument* selected = manager ? manager->GetSelectedObject() : nullptr;
        auto* document = wxDynamicCast(selected, wbDialogDocument);
        auto* parent = selected ? wxDynamicCast(selected->GetParent(), wbDialogDocument) : nullptr;
        selectedRoot = document ? document->GetElement() : nullptr;
        parentRoot = parent ? parent->GetElement() : nullptr;
    }
    // --- the design surface's input handlers ---
    wxEvtHandler* CreateDesignEventHandler(wbProxy* element) override { return new wbProxyEvtHandler(element); }
    // --- the project's designs ---
    // Identifier allocation, unique class names, the analyser's counts and
    // its clash check see every design of the project, or the element's own.
    void CollectDocumentRoots(wbProxy* element, bool wholeProject, std::vector<wbProxy*>& roots) override
    {
        pmProject* project = wholeProject ? ProjectOf(element) : nullptr;
        if (project)
        {
            const std::size_t before = roots.size();
            ::CollectDesignRoots(project, roots);
            wbProxy* own = element->GetRootProxy(false);
            // An element not yet in the project tree still counts its own design.
            if (own && std::find(roots.begin() + before, roots.end(), own) == roots.end())
                roots.push_back(own);
            return;
        }
        wbDocumentModelServices::CollectDocumentRoots(element, wholeProject, roots);
    }
    void CollectProjectIdNames(wbProxy* element, bool topLevelOnly, wxArrayString& names) override
    {
        ::CollectProjectIdNames(names, element, topLevelOnly);
    }
    // --- the project's checks ---
    bool CheckFilenameUnique(wbProxy* element, const wxString& filename, wxString& message) override
    {
        return ::CheckFilenameUnique(ProjectOf(element), filename, element, message);
    }
    void SetConfigurationsDirty(wbProxy* element) override
    {
        if (pmProject* project = ProjectOf(element))
            ::SetConfigurationsDirty(project, nullptr, true, false);
    }
    void MarkAppModifiedIfMainWindow(wbProxy* element) override
    {
        ::MarkAppModifiedIfMainWindow(ProjectOf(element), element);
    }
    bool IsDesignEventHandler(wxEvtHandler* handler) override
    {
        return wxDynamicCast(handler, wbProxyEvtHandler) != nullptr;
    }
    // --- a test window's input handlers ---
    wxEvtHandler* CreatePrototypeEventHandler(wbProxy* element) override
    {
        return new wbPrototypeEvtHandler(element);
    }
    bool IsPrototypeEventHandler(wxEvtHandler* handler) override
    {
        return wxDynamicCast(handler, wbPrototypeEvtHandler) != nullptr;
    }
    // --- a new element's class of its own ---
    bool RunDerivedClassDialog(wbProxy* element, wxWindow* parent, const wxString& title,
                               wbDerivedClassChoice& choice) override
    {
        const wxString baseClass = element ? element->GetPropertyString(wbPROP_BASE_CLASS) : wxString();
        return wbRunElementDerivationDialog(baseClass, parent, title, choice);
    }

private:
    static pmProject* ProjectOf(wbProxy* element)
    {
        pmDocument* document = element ? element->GetDocument() : nullptr;
        return document ? document->GetProject() : nullptr;
    }
    // The canvas of the element view that shows the document's top-level
    // document, when it is shown.
    static wbDialogScrolledWindow* FindCanvas(pmDocument* document)
    {
        auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
        pmDocument* top = elementDocument ? elementDocument->GetTopDialogDocument() : document;
        auto* view = top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
        return view ? view->GetDesignSurface() : nullptr;
    }
};

wbAppModelServices g_documentServices;

wbElementDescriptions* g_catalogue = nullptr;

// The editor window's sizes and flags are the design module's.
class wbAppEditorServices : public wbEditorServices
{
public:
    wbEditorWindowSettings* GetWindowSettings() override
    {
        return wbGetDesignWindowSettings();
    }
    // The palette's Add commands.
    bool AddElement(int kindId, wbAddElementMode mode) override
    {
        wbElementCommandModule* module = wbElementCommandModule::Find();
        return module && module->AddElement(kindId, mode, true);
    }
};

wbAppEditorServices g_editorServices;

}  // namespace

// A new top-level element takes what the user set as its kind's defaults.
void wbApplyCatalogueDefaults(int kindId, wbProxy* element)
{
    if (!g_catalogue || !element)
        return;
    if (const wbElementDescription* kind = g_catalogue->FindById(kindId))
        kind->ApplyDefaultProperties(element);
}

// A top-level class made from any window kind of the catalogue, with the
// kind's defaults.
wbProxy* wbMakeCatalogueElement(const wxString& kindName)
{
    if (!g_catalogue || kindName.empty())
        return nullptr;
    const wbElementDescription* kind = g_catalogue->FindByName(kindName);
    if (!kind)
        return nullptr;
    wbProxy* element = nullptr;
    if (!g_catalogue->CreateStandardElement(kind->GetId(), nullptr, element) || !element)
        return nullptr;
    kind->ApplyDefaultProperties(element);
    return element;
}

void wbRegisterModelWiring(wbElementDescriptions* catalogue)
{
    g_catalogue = catalogue;
    wbSetElementCatalogue(catalogue);
    wbSetModelServices(&g_documentServices);
    wbSetEditorServices(&g_editorServices);
    wbSetDefaultPropertiesApplier(&wbApplyCatalogueDefaults);
    wbSetTopLevelElementMaker(&wbMakeCatalogueElement);
}

void wbUnregisterModelWiring()
{
    wbSetTopLevelElementMaker(nullptr);
    wbSetDefaultPropertiesApplier(nullptr);
    if (&wbGetModelServices() == &g_documentServices)
        wbSetModelServices(nullptr);
    if (&wbGetEditorServices() == &g_editorServices)
        wbSetEditorServices(nullptr);
    if (wbGetElementCatalogue() == g_catalogue)
        wbSetElementCatalogue(nullptr);
    g_catalogue = nullptr;
}

wbElementDescriptions* wbGetWiredElementCatalogue()
{
    return g_catalogue;
}
