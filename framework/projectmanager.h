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

#include "framework/framelayout.h"
#include "framework/searchresults.h"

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

typedef std::vector<pmProject*> pmProjectList;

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
class pmProjectManager : public wxObject
{
public:
    pmProjectManager();
    ~pmProjectManager() override;

    // Application information.
    virtual pmDocument* GetSelectedObject(int kind = 0);
    virtual pmProject* GetCurrentProject();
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

    // Frames.
    // The frame commands act on: the override when set, else the
    // application's top window when it is a frame.
    virtual wxFrame* GetCurrentFrame();
    void SetCurrentFrame(wxFrame* frame) { m_currentFrameOverride = frame; }
    // The first top-level frame, else the current frame.
    wxFrame* FindTopLevelFrame();
    // The main frame: the application's top window when it is a framework
    // frame; null before it exists and after it is gone.
    pmFrame* GetMainFrame();
    // A framework frame's client area; null for any other window.
    virtual wxWindow* GetClientArea(wxWindow* window);
    wxWindow* GetMainClientArea();
    wxWindow* GetCurrentContainer();
    // The frames' layout: menus, tool bars, panes, undocked frames and
    // the main window's settings.
    pmFrameLayout& GetLayout() { return *m_layout; }
    const pmFrameLayout& GetLayout() const { return *m_layout; }
    // Gives the manager an application's own layout (owned).
    void SetLayout(pmFrameLayout* layout);

    // Views.
    virtual void AddView(pmView* view);
    virtual void RemoveView(pmView* view);
    virtual bool OpenDocument(pmDocument* document, bool select = true,
                              pmDocument* subDocument = nullptr);
    // Shows the document in a container of the client area, making or
    // reusing its view; selects its tree item when asked.
    virtual bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select = true,
                              pmDocument* subDocument = nullptr);
    // Shows a document in the current frame, or brings its own frame back
    // when its view is undocked, and selects the sub-document (or the
    // document) in the view.
    virtual bool GoToDocument(pmDocument* document, bool select = true,
                              pmDocument* subDocument = nullptr);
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
                           bool closeFrame = true, bool hideWindow = true);
    virtual bool CloseAllViews();
    virtual wxString GetFrameTitle(pmDocument* document);
    const std::vector<pmView*>& GetOpenViews() const { return m_openViews; }
    // Moving a view into a frame of its own and back; the document's view,
    // or null.
    virtual pmView* UndockDocument(pmDocument* document, const wxRect* rect = nullptr);
    virtual pmView* DockDocument(pmDocument* document);
    virtual bool CanUndock(pmView* view);
    bool GetUpdateFrameTitles() const { return m_updateFrameTitles; }
    void SetUpdateFrameTitles(bool update) { m_updateFrameTitles = update; }
    virtual void UpdateTitles();
    virtual void RefreshAllViews();
    virtual void ApplyDocToolBarSetting();

    // Templates.
    virtual void AddTemplate(pmDocumentTemplate* documentTemplate);
    virtual pmDocumentTemplate* FindTemplateByClass(wxClassInfo* classInfo) const;
    virtual pmDocumentTemplate* FindTemplateByTypeName(const wxString& typeName) const;
    virtual pmDocumentTemplate* FindTemplateByExtension(const wxString& extension) const;
    virtual pmDocumentTemplate* FindTemplateByDescription(const wxString& description) const;
    virtual void DeleteTemplates();
    const std::vector<pmDocumentTemplate*>& GetTemplates() const { return m_templates; }

    // Projects.
    virtual bool IsProjectOpen(const wxString& filename) const;
    virtual void AttachProjectRoot(pmProject* project);
    virtual bool DetachProject(pmProject* project);
    virtual bool HasProject(const pmProject* project) const;
    virtual void RememberOpenProjects();
    virtual bool ReopenProjects();
    virtual bool OpenLastProject();
    // Destroys the documents of every open project.
    virtual void DestroyAllDocuments();
    virtual pmProject* CreateProject();
    virtual pmRootDocument* CreateRootDocument();
    virtual pmProject* NewProject(const wxString& filename, bool closeOthers);
    virtual bool ChooseAndCreateProject();
    virtual pmProject* OpenProject(const wxString& filename, bool closeOthers);
    virtual pmProject* ChooseAndOpenProject(bool closeOthers);
    virtual bool SaveAllProjects(bool withoutQuestions);
    virtual bool SaveAll() { return SaveAllProjects(true); }
    virtual bool SaveCurrentProjectAs();
    virtual bool CloseCurrentProject();
    virtual bool CloseAllProjects(bool flag = true);
    virtual bool HasCurrentProject() { return GetCurrentProject() != nullptr; }
    virtual int ReportDocumentSaveFailure(pmDocument* document, const wxString& filename);
    virtual int ReportProjectSaveFailure(pmProject* project, const wxString& filename);
    wxString MakeNewProjectName();
    const pmProjectList& GetProjects() const { return m_projects; }
    pmRootDocument* GetGlobalRoot() const { return m_globalRoot; }
    const wxArrayString& GetRememberedProjects() const { return m_rememberedProjects; }
    // The format new projects are written in: pmPROJECT_FORMAT_XML or
    // pmPROJECT_FORMAT_RECORDS.
    int GetPreferredFileFormat() const { return m_preferredFileFormat; }
    void SetPreferredFileFormat(int format) { m_preferredFileFormat = format; }
    bool GetSeparateDataFolder() const { return m_separateDataFolder; }
    // Projects opened only to be read (batch runs): nothing saves them, so a
    // read-only project file opens without a question.
    bool GetOpenProjectsForReading() const { return m_openProjectsForReading; }
    void SetOpenProjectsForReading(bool reading) { m_openProjectsForReading = reading; }

    // Project tree.
    wxTreeCtrl* GetProjectTree() const { return m_projectTree; }
    void SetProjectTree(wxTreeCtrl* tree) { m_projectTree = tree; }
    virtual bool AddDocumentToTree(pmDocument* document, pmDocument* parent);
    virtual bool AddTreeItems(pmDocument* document, const wxTreeItemId& parentItem,
                              const wxTreeItemId& previous = wxTreeItemId());
    virtual wxTreeItemId AddTreeItem(pmDocument* document, const wxTreeItemId& parentItem,
                                     const wxTreeItemId& previous = wxTreeItemId());
    virtual void ExpandTreeItems(const wxTreeItemId& item, int depth);
    wxImageList* GetTreeImageList() const { return m_treeImages; }

    // Clipboard.
    virtual void ClearClipboard();
    virtual void SetClipboardDocument(pmDocument* document);
    virtual void ReleaseClipboardForProject(pmProject* project);
    pmDocument* GetClipboardDocument() const { return m_clipboardDocument; }
    pmProject* GetClipboardProject() const { return m_clipboardProject; }
    virtual bool CanCutDocument(pmDocument* document);
    virtual bool CutDocument(pmDocument* document);
    // Pastes a copy of the clipboard document under the parent, before the
    // sibling or at the end, keeping the clipboard; the document itself
    // leaves the clipboard when its kind makes no copies or while the move
    // flag is set. The pasted document, or null.
    virtual pmDocument* PasteDocument(pmDocument* parent, pmDocument* before);
    // Deletes the document selected in the project tree.
    virtual bool DeleteSelection();
    // The move flag: set while the project tree moves a document by drag and
    // drop, so that the cut keeps the moved document's files and data.
    bool GetKeepClipboardFiles() const { return m_keepClipboardFiles; }
    void SetKeepClipboardFiles(bool keep) { m_keepClipboardFiles = keep; }

    // Search across documents. The results of the last search and the
    // report that shows them are kept in GetSearch(); the search pane and
    // the frame's commands end in the operations below.
    pmSearchResults& GetSearch() { return m_search; }
    const pmSearchResults& GetSearch() const { return m_search; }
    // Finds the documents whose title (or content, as the search settings
    // say) holds the text, and what the modules find; shows the first.
    virtual bool SearchDocuments(const wxString& text);
    // Offers a found record to the modules, else opens its document.
    virtual bool ActivateSearchResult(pmSearchData* record);
    // The results' list under the manager's names. ActivateSearchResult
    // above is the one to override; ActivateTreeItem is the name the search
    // report's selection uses for it.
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
    virtual bool GoToFirstSearchResult();
    virtual bool GoToLastSearchResult();
    virtual bool GoToNextSearchResult();
    virtual bool GoToPreviousSearchResult();
    bool HasSearchResults() const { return m_search.HasResults(); }
    bool CanGoToLastSearchResult() const { return HasSearchResults(); }
    bool HasNextSearchResult() const { return m_search.HasNext(); }
    bool HasPreviousSearchResult() const { return m_search.HasPrevious(); }
    // Called at the end of every search.
    virtual void OnSearchCompleted() {}
    // Writes into the first field of the current frame's status bar, when
    // the frame has one.
    virtual void SetStatusText(const wxString& text);
    // Find across documents, for the frame's find commands once the current
    // document has no further match: shows the next document in tree order
    // (after the last, the global root) and answers true, so that the find
    // is offered to it. `start` remembers the first document moved to; on
    // coming back to it, or with nowhere to go, says that there are no more
    // matches and answers false.
    virtual bool MoveFindToNextDocument(const wxString& text, pmDocument*& start,
                                        wxWindow* clientArea);
    // The whole find for documents without a view to take it: moves on
    // until a document's content holds the text (true) or the find has come
    // round (false). Flags are those of wxFindReplaceData.
    virtual bool FindInNextDocuments(const wxString& text, int findFlags, wxWindow* clientArea);
    // Offers the find to the document just shown; the base searches the
    // document's content.
    virtual bool OfferFindToDocument(pmDocument* document, const wxString& text, int findFlags);

    // New documents.
    // Makes a document of the class's template under the parent, shown in
    // the current frame's client area; the argument goes to the template.
    virtual pmDocument* CreateNewDocumentOfClass(const wxString& title, wxClassInfo* documentClass,
                                                 pmDocument* parent, const wxString& argument,
                                                 const wxString& description);
    // Asks for the kind and title of a new document and creates it.
    virtual pmDocument* ChooseNewDocumentKind(wxWindow* parent, const wxString& argument);

    // Document operations. The selection forms act on the document selected
    // in the project tree; each asks its test first and answers false (or
    // null) when the test fails.
    //
    // Documents in tree order (depth first); null when there is none. A
    // non-null stop keeps GetNextDocument inside that document's subtree.
    pmDocument* GetFirstChild(pmDocument* document) const;
    pmDocument* GetLastDescendant(pmDocument* document) const;
    pmDocument* GetNextDocument(pmDocument* document, pmDocument* stop = nullptr) const;
    pmDocument* GetPreviousDocument(pmDocument* document) const;
    // Link numbers from 1 in tree order from the global root.
    void NumberDocuments();
    pmDocument* FindDocumentByNumber(long number) const;

    // The project tree made again from the documents.
    virtual void RebuildTree();
    virtual void UpdateTreeItemIcon(pmDocument* document);
    virtual bool CheckTreeItem(pmDocument* document)
    {
        return CheckTreeItemInTree(m_projectTree, document);
    }
    virtual bool CheckTreeItemInTree(wxTreeCtrl* tree, pmDocument* document) { return true; }
    virtual wxMenu* CreateContextMenu(pmDocument* document);

    // New documents: made by the template under the parent, added to the
    // tree and shown when a client area is given; null when refused.
    virtual pmDocument* CreateNewDocument(const wxString& title,
                                          pmDocumentTemplate* documentTemplate,
                                          pmDocument* parent, wxWindow* clientArea,
                                          const wxString& extra);
    virtual pmDocument* NewDocument(pmDocumentTemplate* documentTemplate, wxWindow* clientArea,
                                    const wxString& extra, bool askTitle);
    virtual pmDocument* NewDocumentOfClass(wxClassInfo* documentClass, wxWindow* clientArea,
                                           const wxString& extra, bool askTitle);
    virtual bool CanCreateDocument();
    virtual pmDocument* GetNewDocumentParent();
    virtual bool CanPasteNewDocument();
    virtual pmDocument* PasteNewDocument(wxWindow* clientArea);

    // Removing, titles, import and sort.
    virtual bool DeleteSelectedDocument(wxWindow* clientArea);
    virtual bool RemoveDocument(pmDocument* document);
    virtual bool CanRenameDocument(pmDocument* document);
    virtual bool RenameDocument(pmDocument* document);
    virtual bool EditTitleInClientArea(wxWindow* clientArea);
    virtual bool EditTitle(wxWindow* container);
    virtual bool CanImportIntoSelection();
    virtual bool ImportIntoSelection(wxWindow* argument);
    virtual bool CanSortSelection();
    virtual bool SortSelection();

    // Document clipboard operations on a given document.
    virtual bool DeleteDocument(pmDocument* document);
    virtual bool CopyDocument(pmDocument* document);
    virtual bool CanDeleteDocument(pmDocument* document);
    virtual bool CanCopyDocument(pmDocument* document);
    virtual bool CanPasteAt(pmDocument* parent, pmDocument* before);

    // Selection forms.
    virtual bool CutSelection();
    virtual bool CopySelection();
    virtual bool RenameSelection();
    virtual bool PasteBeforeSelection();
    virtual bool PasteAfterSelection();
    virtual bool PasteAsChildOfSelection();
    virtual bool CanCutSelection();
    virtual bool CanCopySelection();
    virtual bool CanDeleteSelection();
    virtual bool CanRenameSelection();
    virtual bool CanPasteBeforeSelection();
    virtual bool CanPasteAfterSelection();
    virtual bool CanPasteAsChildOfSelection();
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

    // Shows the document before or after the selection in tree order.
    virtual bool ShowPreviousDocument(wxWindow* clientArea);
    virtual bool ShowNextDocument(wxWindow* clientArea);
    // Shows the document in the view of its top-level document, selected
    // there and in the tree.
    bool ShowNeighbourDocument(pmDocument* document, wxWindow* clientArea);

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

    // View settings.
    bool GetMultiDocumentMode() const { return m_multiDocumentMode; }
    // Stores the mode and switches the current frame's client area.
    void SetMultiDocumentMode(bool mode);
    wxFindReplaceData& GetFindReplaceData() { return m_findReplaceData; }
    // Set while documents are written as HTML for printing.
    int GetHTMLOutputFlags() const { return m_htmlOutputFlags; }
    void SetHTMLOutputFlags(int flags) { m_htmlOutputFlags = flags; }

    // File history.
    wxFileHistory& GetFileHistory() { return m_fileHistory; }
    void AddToFileHistory(const wxString& path);
    void ClearFileHistory();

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
    virtual void AddIcon(const wxString& name, const wxIcon& icon);
    virtual int FindIcon(const wxString& name) const;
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

private:
    pmRootDocument* m_globalRoot = nullptr;
    int m_nextProjectNumber = 1;
    pmProjectList m_projects;
    wxImageList* m_treeImages = nullptr;
    pmDocument* m_clipboardDocument = nullptr;
    pmProject* m_clipboardProject = nullptr;
    std::vector<pmView*> m_openViews;
    std::vector<pmDocumentTemplate*> m_templates;
    wxString m_appName;
    wxString m_projectFileExtension;
    wxIcon m_appIcon;
    wxString m_webSiteURL;
    wxString m_appDirectory;
    wxString m_resourcePrefix;
    std::map<wxString, int> m_icons;
    wxTreeCtrl* m_projectTree = nullptr;
    wxArrayString m_temporaryFiles;
    wxFileHistory m_fileHistory;
    wxArrayString m_rememberedProjects;
    bool m_multiDocumentMode = true;
    wxFindReplaceData m_findReplaceData;
    std::unique_ptr<pmFrameLayout> m_layout;
    int m_htmlOutputFlags = 0;
    std::unique_ptr<wxHtmlEasyPrinting> m_htmlPrinter;
    wxConfigBase* m_config = nullptr;
    bool m_ownsConfig = true;
    wxColour m_highlightColour;
    bool m_keepClipboardFiles = false;
    wxFrame* m_currentFrameOverride = nullptr;
    bool m_updateFrameTitles = true;
    int m_preferredFileFormat = 2;
    bool m_separateDataFolder = false;
    bool m_openProjectsForReading = false;
    int m_headerStyle = 0;
    wxColour m_headerColour{140, 172, 179};
    bool m_allowUndocking = true;
    wxUITheme* m_uiTheme = nullptr;
    pmView* m_projectlessView = nullptr;
    bool m_showingDocument = false;

    pmSearchResults m_search;
    // Makes a result current and shows it; false when there is none.
    bool GoToSearchResult(int position);

public:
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
    // Asks whether the document may be deleted; true on Yes.
    virtual bool ConfirmDocumentDeletion(pmDocument* document);

private:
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
