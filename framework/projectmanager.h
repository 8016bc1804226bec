// The one application-wide object of the framework.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/icon.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/filehistory.h>
#include <wx/treebase.h>
#include <wx/treectrl.h>
#include <wx/fdrepdlg.h>
#include <map>
#include <memory>
#include <vector>

#include "framework/documentfactory.h"
#include "framework/documentoperations.h"
#include "framework/framelayout.h"
#include "framework/openprojects.h"
#include "framework/searchresults.h"
#include "framework/views.h"

class wxConfigBase;
class wxBitmap;
class wxDC;
class wxRect;
class wxFrame;
class wxHtmlEasyPrinting;
class wxTextOutputStream;
class wxImageList;
class wxMenu;
class wxTreeCtrl;
class wxVariant;
class wxWindow;
class pmDocument;
class pmFrame;
class pmDocumentTemplate;
class pmProject;
class pmRootDocument;
class pmView;
class wxUITheme;

// What an item of the project tree carries: its document.
class pmTreeData : public wxTreeItemData
{
public:
    explicit pmTreeData(pmDocument* document) : m_document(document) {}
    pmDocument* GetDocument() const { return m_document; }

private:
    pmDocument* m_document;
};

// Bits of the header style (GetHeaderStyle).
enum
{
    pmHEADER_SHADOWED = 0x01,
    pmHEADER_CENTRED = 0x02,
    pmHEADER_SUNKEN = 0x08,
    pmHEADER_BOLD = 0x10,
    pmHEADER_NO_BACKGROUND = 0x20
};

// Answers of ReportProjectSaveFailure and ReportDocumentSaveFailure.
enum
{
    pmSAVE_FAILURE_RETRY = 1,
    pmSAVE_FAILURE_CANCEL = 2,
    pmSAVE_FAILURE_CONTINUE = 3
};

// Kinds of GetNoun.
enum
{
    pmNOUN_PROJECTS = 5,
    pmNOUN_PROJECT = 6,
    pmNOUN_DOCUMENTS = 7,
    pmNOUN_DOCUMENT = 8
};

// Owns the open projects, the registered templates, the global root
// document, the document clipboard and the application's configuration;
// every framework command ends in one of its operations.
//
// The work is shared among five collaborators, one for each group of
// operations: the frames and views (GetViews()), the open projects and the
// project tree (GetOpenProjects()), the clipboard and the document
// operations (GetDocumentOperations()), the search (GetSearch()) and the
// templates with the new documents (GetDocumentFactory()). The manager
// keeps every operation under its own name: the virtual ones stay the
// place an application overrides, and a collaborator that needs another
// operation calls it on the manager, so that the override runs.
class pmProjectManager : public wxObject
{
public:
    pmProjectManager();
    ~pmProjectManager() override;

    pmViews& GetViews() { return m_views; }
    const pmViews& GetViews() const { return m_views; }
    pmOpenProjects& GetOpenProjects() { return m_openProjects; }
    const pmOpenProjects& GetOpenProjects() const { return m_openProjects; }
    pmDocumentOperations& GetDocumentOperations() { return m_documentOperations; }
    const pmDocumentOperations& GetDocumentOperations() const { return m_documentOperations; }
    // The results of the last search and the report that shows them.
    pmSearchResults& GetSearch() { return m_search; }
    const pmSearchResults& GetSearch() const { return m_search; }
    pmDocumentFactory& GetDocumentFactory() { return m_documentFactory; }
    const pmDocumentFactory& GetDocumentFactory() const { return m_documentFactory; }

    // Application information.
    // Exports the current project as a web site; false when there is none
    // or the user cancels.
    virtual bool ExportProjectHTML();
    virtual bool CanExportProjectHTML() { return HasCurrentProject(); }
    virtual wxString GetAppName() const { return m_appName; }
    virtual wxString GetAppDirectory() const { return m_appDirectory; }
    virtual wxString GetWebSiteURL() const { return m_webSiteURL; }
    virtual wxIcon GetAppIcon() const { return m_appIcon; }
    virtual wxString GetProjectFileExtension() const { return m_projectFileExtension; }
    void SetAppName(const wxString& name) { m_appName = name; }
    void SetWebSiteURL(const wxString& url) { m_webSiteURL = url; }
    void SetAppIcon(const wxIcon& icon) { m_appIcon = icon; }
    void SetProjectFileExtension(const wxString& extension) { m_projectFileExtension = extension; }

    virtual bool Initialize(const wxString& directory);
    virtual bool CleanUp();

    // ---- Frames and views: the work is done by pmViews -------------------
    // Each name below forwards to the pmViews operation of the same name.
    // Of the six names for going to a document, GoToDocument is the one
    // that works (and the one to override); ShowAndSelectDocument,
    // ShowDocumentAndSelect, ShowDocumentSelecting, ShowSubDocument,
    // OpenDocumentView and ShowDocumentView are kept names that call it.
    //
    // The frame commands act on: the override when set, else the
    // application's top window when it is a frame.
    virtual wxFrame* GetCurrentFrame() { return m_views.GetCurrentFrame(); }
    // The first top-level frame, else the current frame.
    wxFrame* FindTopLevelFrame() { return m_views.FindTopLevelFrame(); }
    // The main frame: the application's top window when it is a framework
    // frame; null before it exists and after it is gone.
    pmFrame* GetMainFrame() { return m_views.GetMainFrame(); }
    // A framework frame's client area; null for any other window.
    virtual wxWindow* GetClientArea(wxWindow* window) { return m_views.GetClientArea(window); }
    wxWindow* GetMainClientArea() { return m_views.GetMainClientArea(); }
    wxWindow* GetCurrentContainer() { return m_views.GetCurrentContainer(); }
    // The frames' layout: menus, tool bars, panes, undocked frames and
    // the main window's settings.
    pmFrameLayout& GetLayout() { return m_views.GetLayout(); }
    const pmFrameLayout& GetLayout() const { return m_views.GetLayout(); }
    // Writes into the first field of the current frame's status bar, when
    // the frame has one.
    virtual void SetStatusText(const wxString& text) { m_views.SetStatusText(text); }
    virtual void AddView(pmView* view) { m_views.AddView(view); }
    virtual void RemoveView(pmView* view) { m_views.RemoveView(view); }
    virtual bool OpenDocument(pmDocument* document, bool select = true,
                              pmDocument* subDocument = nullptr)
    {
        return m_views.OpenDocument(document, select, subDocument);
    }
    // Shows the document in a container of the client area, making or
    // reusing its view; selects its tree item when asked.
    virtual bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select = true,
                              pmDocument* subDocument = nullptr)
    {
        return m_views.ShowDocument(document, clientArea, select, subDocument);
    }
    // Shows a document in the current frame, or brings its own frame back
    // when its view is undocked, and selects the sub-document (or the
    // document) in the view.
    virtual bool GoToDocument(pmDocument* document, bool select = true,
                              pmDocument* subDocument = nullptr)
    {
        return m_views.GoToDocument(document, select, subDocument);
    }
    // The same, as the editors ask for it: a design shown with one of its
    // parts selected (by the element editors, the tool bars and the
    // wizard's pages), and the design's own view shown with a part selected.
    bool ShowAndSelectDocument(pmDocument* document, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(document, activate, subDocument);
    }
    bool ShowDocumentAndSelect(pmDocument* document, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(document, activate, subDocument);
    }
    bool ShowDocumentSelecting(pmDocument* document, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(document, activate, subDocument);
    }
    bool ShowSubDocument(pmDocument* topLevel, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(topLevel, activate, subDocument);
    }
    // The same, as the importers, the analyser's links and the other copy's
    // requests ask for it.
    bool OpenDocumentView(pmDocument* document, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(document, activate, subDocument);
    }
    bool ShowDocumentView(pmDocument* document, bool activate = true, pmDocument* subDocument = nullptr)
    {
        return GoToDocument(document, activate, subDocument);
    }
    // Closes the document's view; kept views stay with their container for
    // reuse, others are deleted. Undocked frames go when closeFrame is set.
    virtual bool CloseView(pmDocument* document, wxWindow* clientArea, bool keepView = false,
                           bool closeFrame = true, bool hideWindow = true)
    {
        return m_views.CloseView(document, clientArea, keepView, closeFrame, hideWindow);
    }
    virtual bool CloseAllViews() { return m_views.CloseAllViews(); }
    virtual wxString GetFrameTitle(pmDocument* document) { return m_views.GetFrameTitle(document); }
    // Moving a view into a frame of its own and back; the document's view,
    // or null.
    virtual pmView* UndockDocument(pmDocument* document, const wxRect* rect = nullptr)
    {
        return m_views.UndockDocument(document, rect);
    }
    virtual pmView* DockDocument(pmDocument* document) { return m_views.DockDocument(document); }
    virtual bool CanUndock(pmView* view) { return m_views.CanUndock(view); }
    virtual void UpdateTitles() { m_views.UpdateTitles(); }
    virtual void RefreshAllViews() { m_views.RefreshAllViews(); }
    virtual void ApplyDocToolBarSetting() { m_views.ApplyDocToolBarSetting(); }
    // Stores the client area's mode and switches the current frame's
    // client area.
    void SetMultiDocumentMode(bool mode) { m_views.SetMultiDocumentMode(mode); }
    // ---- end of the names pmViews works for ------------------------------

    // ---- Projects and the project tree: the work is done by pmOpenProjects
    // Each name below forwards to the pmOpenProjects operation of the same
    // name, except the two factories CreateProject and CreateRootDocument,
    // which the manager keeps as the place an application makes its own
    // kinds, and SaveAll, HasCurrentProject and CheckTreeItem, which call
    // the manager's SaveAllProjects, GetCurrentProject and
    // CheckTreeItemInTree.
    //
    // The document of the project tree's selection (kind 1: its top-level
    // document).
    virtual pmDocument* GetSelectedObject(int kind = 0)
    {
        return m_openProjects.GetSelectedObject(kind);
    }
    virtual pmProject* GetCurrentProject() { return m_openProjects.GetCurrentProject(); }
    virtual bool HasCurrentProject() { return GetCurrentProject() != nullptr; }
    virtual bool IsProjectOpen(const wxString& filename) const
    {
        return m_openProjects.IsProjectOpen(filename);
    }
    virtual void AttachProjectRoot(pmProject* project)
    {
        m_openProjects.AttachProjectRoot(project);
    }
    virtual bool DetachProject(pmProject* project) { return m_openProjects.DetachProject(project); }
    virtual bool HasProject(const pmProject* project) const
    {
        return m_openProjects.HasProject(project);
    }
    virtual void RememberOpenProjects() { m_openProjects.RememberOpenProjects(); }
    virtual bool ReopenProjects() { return m_openProjects.ReopenProjects(); }
    virtual bool OpenLastProject() { return m_openProjects.OpenLastProject(); }
    // Destroys the documents of every open project.
    virtual void DestroyAllDocuments() { m_openProjects.DestroyAllDocuments(); }
    virtual pmProject* CreateProject();
    virtual pmRootDocument* CreateRootDocument();
    virtual pmProject* NewProject(const wxString& filename, bool closeOthers)
    {
        return m_openProjects.NewProject(filename, closeOthers);
    }
    virtual bool ChooseAndCreateProject() { return m_openProjects.ChooseAndCreateProject(); }
    virtual pmProject* OpenProject(const wxString& filename, bool closeOthers)
    {
        return m_openProjects.OpenProject(filename, closeOthers);
    }
    virtual pmProject* ChooseAndOpenProject(bool closeOthers)
    {
        return m_openProjects.ChooseAndOpenProject(closeOthers);
    }
    virtual bool SaveAllProjects(bool withoutQuestions)
    {
        return m_openProjects.SaveAllProjects(withoutQuestions);
    }
    virtual bool SaveAll() { return SaveAllProjects(true); }
    virtual bool SaveCurrentProjectAs() { return m_openProjects.SaveCurrentProjectAs(); }
    virtual bool CloseCurrentProject() { return m_openProjects.CloseCurrentProject(); }
    // The flag is not used.
    virtual bool CloseAllProjects(bool flag = true) { return m_openProjects.CloseAllProjects(); }
    virtual int ReportDocumentSaveFailure(pmDocument* document, const wxString& filename)
    {
        return m_openProjects.ReportDocumentSaveFailure(document, filename);
    }
    virtual int ReportProjectSaveFailure(pmProject* project, const wxString& filename)
    {
        return m_openProjects.ReportProjectSaveFailure(filename);
    }
    wxString MakeNewProjectName() { return m_openProjects.MakeNewProjectName(); }
    virtual bool AddDocumentToTree(pmDocument* document, pmDocument* parent)
    {
        return m_openProjects.AddDocumentToTree(document, parent);
    }
    virtual bool AddTreeItems(pmDocument* document, const wxTreeItemId& parentItem,
                              const wxTreeItemId& previous = wxTreeItemId())
    {
        return m_openProjects.AddTreeItems(document, parentItem, previous);
    }
    virtual wxTreeItemId AddTreeItem(pmDocument* document, const wxTreeItemId& parentItem,
                                     const wxTreeItemId& previous = wxTreeItemId())
    {
        return m_openProjects.AddTreeItem(document, parentItem, previous);
    }
    virtual void ExpandTreeItems(const wxTreeItemId& item, int depth)
    {
        m_openProjects.ExpandTreeItems(item, depth);
    }
    // The project tree made again from the documents.
    virtual void RebuildTree() { m_openProjects.RebuildTree(); }
    virtual void UpdateTreeItemIcon(pmDocument* document)
    {
        m_openProjects.UpdateTreeItemIcon(document);
    }
    virtual bool CheckTreeItem(pmDocument* document)
    {
        return CheckTreeItemInTree(m_openProjects.GetProjectTree(), document);
    }
    virtual bool CheckTreeItemInTree(wxTreeCtrl* tree, pmDocument* document) { return true; }
    // The tree's images by name; FindIcon answers 0 for a name never added.
    virtual void AddIcon(const wxString& name, const wxIcon& icon)
    {
        m_openProjects.AddIcon(name, icon);
    }
    virtual int FindIcon(const wxString& name) const { return m_openProjects.FindIcon(name); }
    // ---- end of the names pmOpenProjects works for -----------------------

    // ---- Clipboard and document operations: the work is done by
    // pmDocumentOperations. Each name below forwards to the operation of the
    // same name there; the two reserved commands and their tests are the
    // manager's own (the base asks the test and does nothing). The
    // selection forms act on the document selected in the project tree;
    // each asks its test first and answers false (or null) when the test
    // fails.
    virtual void ClearClipboard() { m_documentOperations.ClearClipboard(); }
    virtual void SetClipboardDocument(pmDocument* document)
    {
        m_documentOperations.SetClipboardDocument(document);
    }
    virtual void ReleaseClipboardForProject(pmProject* project)
    {
        m_documentOperations.ReleaseClipboardForProject(project);
    }
    virtual bool CanCutDocument(pmDocument* document)
    {
        return m_documentOperations.CanCutDocument(document);
    }
    virtual bool CutDocument(pmDocument* document)
    {
        return m_documentOperations.CutDocument(document);
    }
    // Pastes a copy of the clipboard document under the parent, before the
    // sibling or at the end, keeping the clipboard; the document itself
    // leaves the clipboard when its kind makes no copies or while the move
    // flag is set. The pasted document, or null.
    virtual pmDocument* PasteDocument(pmDocument* parent, pmDocument* before)
    {
        return m_documentOperations.PasteDocument(parent, before);
    }
    // Deletes the document selected in the project tree.
    virtual bool DeleteSelection() { return m_documentOperations.DeleteSelection(); }

    // Documents in tree order (depth first); null when there is none. A
    // non-null stop keeps GetNextDocument inside that document's subtree.
    pmDocument* GetFirstChild(pmDocument* document) const
    {
        return m_documentOperations.GetFirstChild(document);
    }
    pmDocument* GetLastDescendant(pmDocument* document) const
    {
        return m_documentOperations.GetLastDescendant(document);
    }
    pmDocument* GetNextDocument(pmDocument* document, pmDocument* stop = nullptr) const
    {
        return m_documentOperations.GetNextDocument(document, stop);
    }
    pmDocument* GetPreviousDocument(pmDocument* document) const
    {
        return m_documentOperations.GetPreviousDocument(document);
    }
    // Link numbers from 1 in tree order from the global root.
    void NumberDocuments() { m_documentOperations.NumberDocuments(); }
    pmDocument* FindDocumentByNumber(long number) const
    {
        return m_documentOperations.FindDocumentByNumber(number);
    }
    // The project tree's context menu for the document.
    virtual wxMenu* CreateContextMenu(pmDocument* document)
    {
        return m_documentOperations.CreateContextMenu(document);
    }

    // Removing, titles, import and sort.
    virtual bool DeleteSelectedDocument(wxWindow* clientArea)
    {
        return m_documentOperations.DeleteSelectedDocument(clientArea);
    }
    virtual bool RemoveDocument(pmDocument* document)
    {
        return m_documentOperations.RemoveDocument(document);
    }
    virtual bool CanRenameDocument(pmDocument* document)
    {
        return m_documentOperations.CanRenameDocument(document);
    }
    virtual bool RenameDocument(pmDocument* document)
    {
        return m_documentOperations.RenameDocument(document);
    }
    virtual bool EditTitleInClientArea(wxWindow* clientArea)
    {
        return m_documentOperations.EditTitleInClientArea(clientArea);
    }
    virtual bool EditTitle(wxWindow* container)
    {
        return m_documentOperations.EditTitle(container);
    }
    virtual bool CanImportIntoSelection() { return m_documentOperations.CanImportIntoSelection(); }
    virtual bool ImportIntoSelection(wxWindow* argument)
    {
        return m_documentOperations.ImportIntoSelection(argument);
    }
    virtual bool CanSortSelection() { return m_documentOperations.CanSortSelection(); }
    virtual bool SortSelection() { return m_documentOperations.SortSelection(); }

    // Document clipboard operations on a given document.
    virtual bool DeleteDocument(pmDocument* document)
    {
        return m_documentOperations.DeleteDocument(document);
    }
    virtual bool CopyDocument(pmDocument* document)
    {
        return m_documentOperations.CopyDocument(document);
    }
    virtual bool CanDeleteDocument(pmDocument* document)
    {
        return m_documentOperations.CanDeleteDocument(document);
    }
    virtual bool CanCopyDocument(pmDocument* document)
    {
        return m_documentOperations.CanCopyDocument(document);
    }
    virtual bool CanPasteAt(pmDocument* parent, pmDocument* before)
    {
        return m_documentOperations.CanPasteAt(parent, before);
    }

    // Selection forms.
    virtual bool CutSelection() { return m_documentOperations.CutSelection(); }
    virtual bool CopySelection() { return m_documentOperations.CopySelection(); }
    virtual bool RenameSelection() { return m_documentOperations.RenameSelection(); }
    virtual bool PasteBeforeSelection() { return m_documentOperations.PasteBeforeSelection(); }
    virtual bool PasteAfterSelection() { return m_documentOperations.PasteAfterSelection(); }
    virtual bool PasteAsChildOfSelection()
    {
        return m_documentOperations.PasteAsChildOfSelection();
    }
    virtual bool CanCutSelection() { return m_documentOperations.CanCutSelection(); }
    virtual bool CanCopySelection() { return m_documentOperations.CanCopySelection(); }
    virtual bool CanDeleteSelection() { return m_documentOperations.CanDeleteSelection(); }
    virtual bool CanRenameSelection() { return m_documentOperations.CanRenameSelection(); }
    virtual bool CanPasteBeforeSelection()
    {
        return m_documentOperations.CanPasteBeforeSelection();
    }
    virtual bool CanPasteAfterSelection() { return m_documentOperations.CanPasteAfterSelection(); }
    virtual bool CanPasteAsChildOfSelection()
    {
        return m_documentOperations.CanPasteAsChildOfSelection();
    }
    // Kept for applications that give the two commands a meaning: the base
    // asks the test and does nothing.
    virtual bool ReservedSelectionCommand1()
    {
        CanReservedSelectionCommand1();
        return false;
    }
    virtual bool ReservedSelectionCommand2()
    {
        CanReservedSelectionCommand2();
        return false;
    }
    virtual bool CanReservedSelectionCommand1() { return false; }
    virtual bool CanReservedSelectionCommand2() { return false; }

    // Shows the document before or after the selection in tree order, in
    // the view of its top-level document, selected there and in the tree.
    virtual bool ShowPreviousDocument(wxWindow* clientArea)
    {
        return m_documentOperations.ShowPreviousDocument(clientArea);
    }
    virtual bool ShowNextDocument(wxWindow* clientArea)
    {
        return m_documentOperations.ShowNextDocument(clientArea);
    }
    // ---- end of the names pmDocumentOperations works for -----------------

    // ---- Search across documents: the work is done by pmSearchResults ----
    // Each name below forwards to GetSearch(). ActivateSearchResult is the
    // one that works (and the one to override); ActivateTreeItem is the name
    // the search report's selection uses for it. OnSearchCompleted is the
    // manager's own hook.
    //
    // Finds the documents whose title (or content, as the search settings
    // say) holds the text, and what the modules find; shows the first.
    virtual bool SearchDocuments(const wxString& text) { return m_search.SearchDocuments(text); }
    // Offers a found record to the modules, else opens its document.
    virtual bool ActivateSearchResult(pmSearchData* record)
    {
        return m_search.ActivateSearchResult(record);
    }
    bool ActivateTreeItem(pmSearchData* record) { return ActivateSearchResult(record); }
    bool AddSearchResult(const pmSearchData& record) { return m_search.Add(record); }
    void ClearSearchResults() { m_search.Clear(); }
    void RemoveFromSearchResults(pmDocument* document) { m_search.Remove(document); }
    const std::vector<std::unique_ptr<pmSearchData>>& GetSearchResults() const { return m_search.GetResults(); }
    pmSearchData* GetCurrentSearchResult() const { return m_search.GetCurrentRecord(); }
    void SetCurrentSearchResult(int position) { m_search.SetCurrent(position); }
    static int CompareSearchResults(pmDocument* a, pmDocument* b, int column)
    {
        return pmSearchResults::Compare(a, b, column);
    }
    // At the ends the current result stays and is shown again.
    virtual bool GoToFirstSearchResult() { return m_search.GoToFirstSearchResult(); }
    virtual bool GoToLastSearchResult() { return m_search.GoToLastSearchResult(); }
    virtual bool GoToNextSearchResult() { return m_search.GoToNextSearchResult(); }
    virtual bool GoToPreviousSearchResult() { return m_search.GoToPreviousSearchResult(); }
    bool HasSearchResults() const { return m_search.HasResults(); }
    bool CanGoToLastSearchResult() const { return HasSearchResults(); }
    bool HasNextSearchResult() const { return m_search.HasNext(); }
    bool HasPreviousSearchResult() const { return m_search.HasPrevious(); }
    // Called at the end of every search.
    virtual void OnSearchCompleted() {}
    // ---- end of the names pmSearchResults works for ----------------------

    // ---- Templates and new documents: the work is done by pmDocumentFactory
    // Each name below forwards to the operation of the same name there.
    virtual void AddTemplate(pmDocumentTemplate* documentTemplate)
    {
        m_documentFactory.AddTemplate(documentTemplate);
    }
    virtual pmDocumentTemplate* FindTemplateByClass(wxClassInfo* classInfo) const
    {
        return m_documentFactory.FindTemplateByClass(classInfo);
    }
    virtual pmDocumentTemplate* FindTemplateByTypeName(const wxString& typeName) const
    {
        return m_documentFactory.FindTemplateByTypeName(typeName);
    }
    virtual pmDocumentTemplate* FindTemplateByExtension(const wxString& extension) const
    {
        return m_documentFactory.FindTemplateByExtension(extension);
    }
    virtual pmDocumentTemplate* FindTemplateByDescription(const wxString& description) const
    {
        return m_documentFactory.FindTemplateByDescription(description);
    }
    virtual void DeleteTemplates() { m_documentFactory.DeleteTemplates(); }
    const std::vector<pmDocumentTemplate*>& GetTemplates() const
    {
        return m_documentFactory.GetTemplates();
    }
    // Makes a document of the class's template under the parent, shown in
    // the current frame's client area; the argument goes to the template.
    virtual pmDocument* CreateNewDocumentOfClass(const wxString& title, wxClassInfo* documentClass,
                                                 pmDocument* parent, const wxString& argument,
                                                 const wxString& description)
    {
        return m_documentFactory.CreateNewDocumentOfClass(title, documentClass, parent, argument);
    }
    // Asks for the kind and title of a new document and creates it.
    virtual pmDocument* ChooseNewDocumentKind(wxWindow* parent, const wxString& argument)
    {
        return m_documentFactory.ChooseNewDocumentKind(parent, argument);
    }
    // New documents: made by the template under the parent, added to the
    // tree and shown when a client area is given; null when refused.
    virtual pmDocument* CreateNewDocument(const wxString& title,
                                          pmDocumentTemplate* documentTemplate,
                                          pmDocument* parent, wxWindow* clientArea,
                                          const wxString& extra)
    {
        return m_documentFactory.CreateNewDocument(title, documentTemplate, parent, clientArea,
                                                   extra);
    }
    virtual pmDocument* NewDocument(pmDocumentTemplate* documentTemplate, wxWindow* clientArea,
                                    const wxString& extra, bool askTitle)
    {
        return m_documentFactory.NewDocument(documentTemplate, clientArea, extra, askTitle);
    }
    virtual pmDocument* NewDocumentOfClass(wxClassInfo* documentClass, wxWindow* clientArea,
                                           const wxString& extra, bool askTitle)
    {
        return m_documentFactory.NewDocumentOfClass(documentClass, clientArea, extra, askTitle);
    }
    virtual bool CanCreateDocument() { return m_documentFactory.CanCreateDocument(); }
    virtual pmDocument* GetNewDocumentParent() { return m_documentFactory.GetNewDocumentParent(); }
    virtual bool CanPasteNewDocument() { return m_documentFactory.CanPasteNewDocument(); }
    virtual pmDocument* PasteNewDocument(wxWindow* clientArea)
    {
        return m_documentFactory.PasteNewDocument(clientArea);
    }
    // ---- end of the names pmDocumentFactory works for --------------------

    // Settings.
    virtual bool LoadSettings(wxConfigBase& config);
    virtual bool SaveSettings(wxConfigBase& config);
    wxConfigBase* GetConfig() const { return m_config; }
    // Gives the manager its configuration; owned when the flag says so.
    void SetConfig(wxConfigBase* config, bool owns = true);
    virtual bool GetDefaultSetting(const wxString& key, wxVariant& value) { return false; }
    bool ReadConfigBool(const wxString& key, bool& value);
    bool ReadConfigString(const wxString& key, wxString& value);
    bool ReadConfigLong(const wxString& key, long& value);
    bool ReadConfigInt(const wxString& key, int& value);
    bool GetConfigBool(const wxString& key, bool defaultValue);
    wxString GetConfigString(const wxString& key, const wxString& defaultValue);
    long GetConfigLong(const wxString& key, long defaultValue);
    int GetConfigInt(const wxString& key, int defaultValue);
    bool WriteConfigBool(const wxString& key, bool value);
    bool WriteConfigString(const wxString& key, const wxString& value);
    bool WriteConfigLong(const wxString& key, long value);
    bool WriteConfigInt(const wxString& key, int value);

    // Set while documents are written as HTML for printing.
    int GetHTMLOutputFlags() const { return m_htmlOutputFlags; }
    void SetHTMLOutputFlags(int flags) { m_htmlOutputFlags = flags; }

    // File history.
    wxFileHistory& GetFileHistory() { return m_fileHistory; }
    void AddToFileHistory(const wxString& path);
    void ClearFileHistory();
    // Called when the file history has changed: an application that keeps
    // its settings on disk as they change writes them.
    virtual void OnFileHistoryChanged() {}

    // Appearance of the panes: the title header's style bits and colour,
    // whether headers may drag documents out into frames of their own, and
    // an optional colour theme (not owned; none unless one is installed).
    int GetHeaderStyle() const { return m_headerStyle; }
    void SetHeaderStyle(int style) { m_headerStyle = style; }
    wxColour GetHeaderColour() const { return m_headerColour; }
    void SetHeaderColour(const wxColour& colour) { m_headerColour = colour; }
    bool GetAllowUndocking() const { return m_allowUndocking; }
    void SetAllowUndocking(bool allow) { m_allowUndocking = allow; }
    void SetUITheme(wxUITheme* theme) { m_uiTheme = theme; }
    // The theme when one is installed and switched on, else null.
    wxUITheme* GetEnabledUITheme() const;

    // Appearance and helpers.
    virtual wxString GetImageFileForArt(const wxString& artName) const;
    // Put before the image files of the art names in folder pages, so that
    // the pictures resolve wherever the application keeps them.
    void SetResourcePrefix(const wxString& prefix) { m_resourcePrefix = prefix; }
    const wxString& GetResourcePrefix() const { return m_resourcePrefix; }
    virtual wxString GetNoun(int kind, bool capitalise = false) const;
    virtual wxColour GetColour(int kind) const;
    virtual wxFont GetDefaultFont() const;
    // A message box through the program's question seam; the box's answer.
    virtual int ShowMessage(const wxString& text, const wxString& caption, long style,
                            wxWindow* parent = nullptr);
    virtual bool ShowHelp(const wxString& topic, wxWindow* window) { return false; }
    virtual bool OnHTMLLinkClicked(const wxString& target) { return false; }
    // Opens a file or address with the program the system associates with
    // it: 0 when it was handed over, -1 when not. The framework never runs
    // the text as a command line.
    virtual int OpenExternally(const wxString& path);
    // The same for a document's target (a shortcut's); true when opened.
    virtual bool OpenFileExternally(const wxString& path, pmDocument* document);
    // Opens the file with its associated program.
    virtual bool RunProgram(const wxString& path);
    virtual bool CanExploreProjectFolder() { return HasCurrentProject(); }
    virtual bool ExploreProjectFolder();
    virtual bool CanShowProjectProperties() { return HasCurrentProject(); }
    virtual bool ShowProjectProperties(wxWindow* parent);
    virtual bool QueryObjectHook(wxObject* object) { return false; }
    virtual void EmptyHook() {}
    virtual void OnCurrentProjectChanged(pmProject* project) {}
    // Draws the bitmap, without its mask, repeated over the rectangle from
    // its top left corner.
    virtual bool TileBitmap(const wxRect& rect, wxDC& dc, const wxBitmap& bitmap);
    void AddTemporaryFile(const wxString& path) { m_temporaryFiles.Add(path); }
    void DeleteTemporaryFiles();

    // Printing (printing.cpp): the selected document and its descendants
    // as one temporary HTML file, handed to the HTML printer, which the
    // main frame supplies (owned from then on).
    virtual bool CanPrint();
    virtual bool Print();
    virtual bool PrintPreview();
    virtual bool PageSetup();
    virtual bool WriteHTMLFile(pmDocument* document, bool toPrinter, bool recurse, int outputFlags,
                               const std::vector<long>* numbers);
    // With numbers, only the documents whose number is among them write
    // their bodies; the walk still visits every descendant.
    virtual bool WriteDocumentHTML(pmDocument* document, wxTextOutputStream& stream, bool recurse,
                                   const std::vector<long>* numbers);
    void SetHtmlPrinter(wxHtmlEasyPrinting* printer);
    const wxArrayString& GetTemporaryFiles() const { return m_temporaryFiles; }

private:
    // The collaborators, made first and gone last: what they own (the
    // global root, the clipboard, the templates) is let go by the
    // destructor's body, in the order the framework has always kept.
    pmViews m_views{*this};
    pmOpenProjects m_openProjects{*this};
    pmDocumentOperations m_documentOperations{*this};
    pmSearchResults m_search{*this};
    pmDocumentFactory m_documentFactory{*this};

    wxString m_appName;
    wxString m_projectFileExtension;
    wxIcon m_appIcon;
    wxString m_webSiteURL;
    wxString m_appDirectory;
    wxString m_resourcePrefix;
    wxArrayString m_temporaryFiles;
    wxFileHistory m_fileHistory;
    int m_htmlOutputFlags = 0;
    std::unique_ptr<wxHtmlEasyPrinting> m_htmlPrinter;
    wxConfigBase* m_config = nullptr;
    bool m_ownsConfig = true;
    wxColour m_highlightColour;
    int m_headerStyle = 0;
    wxColour m_headerColour{140, 172, 179};
    bool m_allowUndocking = true;
    wxUITheme* m_uiTheme = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmProjectManager);
};

// The single project manager; null before it is constructed.
pmProjectManager* pmGetProjectManager();
// The manager's colour theme when one is installed and on, else null (also
// without a manager).
wxUITheme* pmGetEnabledUITheme(const pmProjectManager* manager);
// The background of the framework's panes: the theme's button face colour
// when the manager's theme is on, else the system's.
wxColour pmGetPaneBackgroundColour(const pmProjectManager* manager);
