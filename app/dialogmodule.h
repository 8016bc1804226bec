// The design module: the designer's settings and its data in every project.
#pragma once

#include "build/configtemplate.h"
#include "app/appsettings.h"
#include "model/designdata.h"
#include "framework/module.h"

#include <memory>
#include <vector>

#include <wx/menu.h>

class pmProject;
class pmDocument;
class wbProxy;
class wbDialogDocument;
class wxCommandEvent;
class wxUpdateUIEvent;
class wxSwitcherItems;
class wxWindow;

class wbCodeEditorCtrl;

class wbDialogModule : public pmModule
{
public:
    wbDialogModule() = default;

    // The element commands are bound, and the element toolkit reaches the
    // module for new designs, from start to end.
    bool OnInit() override
    {
        BindElementCommands();
        BindMenuCommands();
        BindElementMenuCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override
    {
        UnbindElementCommands();
        m_addTopLevelMenu.reset();
        return true;
    }
    bool LoadSettings(wxConfigBase& config) override;
    bool SaveSettings(wxConfigBase& config) override;
    // The design module's pages of the settings dialog, in their fixed
    // order (app/settings/designsettingspages.cpp).
    bool AddSettingsPages(wxWindow* dialog, wxWindow* parent) override;
    bool AddTools(wxToolBar* toolBar, int frameKind) override { return true; }
    bool WriteProjectData(pmProject* project, pmVariantArray& values) override;
    bool ReadProjectData(pmProject* project, const wxVariant& value) override;
    bool CreateProjectData(pmProject* project) override;
    // The configuration choice forgets a project that closes.
    bool OnProjectClosed(pmProject* project) override;
    // A close that did not happen gives the analyser back its checking
    // while editing.
    void OnProjectCloseCancelled(pmProject* project) override;
    // A new project gets its standard folders; a loaded one has them found
    // (and a missing "Sources" made).
    bool OnProjectCreated(pmProject* project, const wxString& filename) override;
    bool CreateDefaultDocuments(pmProject* project, const wxString& filename) override;
    // A project saved normally needs no auto-save copy: its record and copy
    // go.
    bool AfterProjectSave(pmProject* project, const wxString& filename) override;
    // Before the project file is written: its encoding is the project's, a
    // value half typed in the property editor is committed, and the custom
    // commands of "before-project-save" run.
    bool BeforeProjectSave(pmProject* project, const wxString& filename) override;
    // A read-only file the framework is about to write: the custom commands
    // of "write-to-readonly-file" may make it writable first.
    bool OnWriteToReadOnlyFile(pmProject* project, const wxString& filename) override;
    // A file that an element of the project generates or names
    // (projectfiles.cpp).
    bool UsesProjectFile(pmProject* project, const wxString& name) override;
    // The Element menu and its submenus, after the "&Edit" menu (or last).
    bool AddMenus(wxMenuBar* menuBar, int frameKind) override;
    // The custom commands of "before-project-load" run; a load is never
    // refused here.
    bool BeforeProjectLoad(pmProject* project, const wxString& filename) override;
    // A project whose own process runs closes only when the user lets the
    // process be stopped.
    bool OnProjectClosing(pmProject* project) override;

    wbEditorWindowSettings& GetWindowSettings() { return m_windowSettings; }
    void SetSmallDisplay(bool small) { m_smallDisplay = small; }

    static wbDialogModule* Find();

    // "Export XRC Resource As": writes the XRC of a document (an element's,
    // or the project's root document for the whole project) to the chosen
    // file; false when it was not written.
    bool ExportXRC(pmDocument* document, const wxString& filename);
    // The project's resources (the current project when none) written to
    // its XRC file ("xrc_filename", relative to the project's folder when
    // not absolute). With ask, or with no file name stored, the user
    // chooses the file first and the choice is stored. False when nothing
    // was written.
    bool ExportProjectXRC(pmProject* project, bool ask);
    // "Import Dialog from XRC": the dialogs the user chooses from an XRC
    // file go into the Windows folder of the current project.
    bool ImportXRC();
    // Im&port Dialog from RC...: the chosen scripts in order into the
    // Windows folder, read in the project's source encoding; a missing
    // file stops the run.
    bool ImportRC();
    void OnImportRC(wxCommandEvent& event);                      // 1258
    void OnExportXRC(wxCommandEvent& event);                     // 1252, 1254
    void OnImportXRC(wxCommandEvent& event);                     // 1253

    // --- the side panes, the pane switcher and the update check -------------
    // The project pane ("Workspace") shown or hidden; the choice is kept in
    // "General/ShowProjectOutline".
    void ShowProjectOutline(bool show);
    // The output pane shown (at the height kept in "Misc/OutputWindowY",
    // 150 without) or hidden (its height kept); page 1 to 4 selects the
    // output, errors, debugger or analysis page, 0 leaves the page.
    void ShowOutputWindow(bool show, int page);
    static bool IsOutputWindowShown();
    static bool IsProjectOutlineShown();
    // The name of the pane ("projects" ... "events") holding the focus
    // window (the keyboard focus when none is given); empty when none does.
    static wxString GetFocusedPaneName(wxWindow* focus = nullptr);
    // The switcher's groups and items, the pane of the focus window (as
    // above) preselected.
    static wxSwitcherItems MakePaneSwitcherItems(wxWindow* focus = nullptr);
    // The pane switcher; the pane chosen is shown and selected.
    void ShowPaneSwitcher();
    void ActivatePane(const wxString& name);
    void OnSwitchWindow(wxCommandEvent& event);                   // 1399
    // Check for Updates: a package chosen is downloaded, and the user told
    // where it lies; it is never started by the designer.
    void OnCheckForUpdates(wxCommandEvent& event);                // 1449

    // --- element documents this version cannot read -----------------------
    // A project whose element documents all have their elements opens as it
    // is; otherwise the user may delete the unrecognised ones (a copy of the
    // project file is kept first) or not open the project. Unattended runs
    // ask nothing and delete nothing: they report and leave those
    // documents' files alone.
    bool AfterProjectLoad(pmProject* project, const wxString& filename) override;
    void SetUnattended(bool unattended) { m_unattended = unattended; }
    // After loading: every design below the document gets its history, and
    // an element whose document lies below its parent's document but that
    // is not in the parent's tree yet joins it as the last child.
    static void LinkElementDocuments(pmDocument* document);
    // False when an element document in the tree below the document (the
    // project's whole tree when none) has no element: its kind was not
    // recognised when read. Each such document adds a sentence naming it to
    // problems when given.
    static bool AllElementDocumentsResolved(pmProject* project, pmDocument* document,
                                            wxArrayString* problems = nullptr);
    // Destroys those documents, with everything below them.
    static void DeleteUnresolvedElementDocuments(pmProject* project, pmDocument* document);

    // --- element commands ---------------------------------------------------------
    // An element of the kind (its command identifier) made by the toolkit of
    // the current project's application kind, under the parent document; a
    // top-level kind starts a design document of its own and answers its
    // element. Null when nothing was made.
    wbProxy* CreateElementOfKind(int kindId, pmDocument* parent);
    // The same, as the new-design commands ask for it by catalogue entry.
    wbProxy* CreateTopLevelElement(int kindId, pmDocument* parent) { return CreateElementOfKind(kindId, parent); }
    // Adds an element of the kind relative to the selected element document
    // (mode 0 into the insertion document, 1 after, 2 before, 3 into the
    // selection) as one undoable step, with the kind's default properties;
    // a window kind of its own ("Managed Windows") starts a new design
    // instead. markAsNew raises the new-element flag while it is made. Null
    // when nothing was added.
    wbProxy* AddElement(int kindId, int mode, bool markAsNew);
    // A new top-level design document of the kind under the Windows folder
    // (or the user's folder selected inside it), its details asked of the
    // user; the project's configurations are marked dirty.
    void NewElementDocument(int kindId);
    // The application element, unless the Windows folder holds one already.
    void NewApplicationElement();
    // The selected element (inside a design) gives way to one of the kind
    // chosen in the element selector, which takes over its children and the
    // settings both kinds share (not "Class", "Base class" or "Window kind");
    // one undoable step.
    void ReplaceElement();
    // The Element menu's commands, and the state of "&Add Element..." and
    // "&Replace Element...": enabled inside the Windows folder.
    void OnAddElement(wxCommandEvent& event);
    // The element document a new child element goes into (a tool bar's
    // while one of its tools is selected); null when none is selected.
    static wbDialogDocument* GetTargetElementDocument();
    // The Element menu's new top-level designs: dialog (1387) and top-level
    // class (1352), panel (1390), wizard (1334), frame (1336), property
    // sheet dialog (1345), standalone menu (1338) and menu bar (1339), and
    // the application element (1340).
    void OnAddTopLevelElement(wxCommandEvent& event);
    void OnAddTopLevelPanel(wxCommandEvent& event);
    void OnAddWizard(wxCommandEvent& event);
    void OnAddFrame(wxCommandEvent& event);
    void OnAddPropertySheetDialog(wxCommandEvent& event);
    void OnAddStandaloneMenu(wxCommandEvent& event);
    void OnAddStandaloneMenuBar(wxCommandEvent& event);
    void OnAddApplicationClass(wxCommandEvent& event);
    // "&Replace Element..." (1263).
    void OnReplaceElement(wxCommandEvent& event);
    void OnUpdateChooseAndAddElement(wxUpdateUIEvent& event);
    void OnUpdateReplaceElement(wxUpdateUIEvent& event);

    // --- the Element menu's own commands and the design document commands -----
    // The add-top-level popup (the main tool bar's "Element"), made on first
    // use and kept; the same menu every time.
    void OnShowAddTopLevelMenu(wxCommandEvent& event);
    void OnUpdateCanCreateDocument(wxUpdateUIEvent& event);
    void OnUpdateAddChildElement(wxUpdateUIEvent& event);
    void OnNewDocument(wxCommandEvent& event);                   // New (700)
    // Delete (703) of an element inside a design; other documents are left
    // to the framework's delete.
    void OnDeleteDocument(wxCommandEvent& event);
    void OnUpdateDeleteDocument(wxUpdateUIEvent& event);
    void OnAddTextDocument(wxCommandEvent& event);               // 1383
    void OnAddFolder(wxCommandEvent& event);                     // 1386
    // Refresh (1389): the selected design's view is made again, with the
    // selected element selected again.
    void OnRefreshWindow(wxCommandEvent& event);
    void OnUpdateRefreshWindow(wxUpdateUIEvent& event);
    // Add Element... (1262): a kind chosen in the element selector is added
    // by its own command.
    void OnChooseAndAddElement(wxCommandEvent& event);
    // "Describe the selected item." (1802): the property editor's
    // description pane describes the selected element while it is on.
    void OnDescribeElement(wxCommandEvent& event);
    void OnUpdateDescribeElement(wxUpdateUIEvent& event);

    // --- insertion commands: menu bars, menus, tool bars, status bars, the
    // standard button sizer and custom controls -------------------------------
    // Each command's own handler runs the shared insertion of its row.
    void OnAddMenuBar(wxCommandEvent& event);                    // 1601
    void OnAddMenu(wxCommandEvent& event);                       // 1620
    void OnAddMenuItem(wxCommandEvent& event);                   // 1621
    void OnAddSubmenu(wxCommandEvent& event);                    // 1622
    void OnAddMenuSeparator(wxCommandEvent& event);              // 1623
    void OnAddToolBar(wxCommandEvent& event);                    // 1600
    void OnAddAuiToolBar(wxCommandEvent& event);                 // 1603
    void OnAddButtonTool(wxCommandEvent& event);                 // 1610
    void OnAddChoiceTool(wxCommandEvent& event);                 // 1613
    void OnAddComboBoxTool(wxCommandEvent& event);               // 1614
    void OnAddTextCtrlTool(wxCommandEvent& event);               // 1615
    void OnAddSpinCtrlTool(wxCommandEvent& event);               // 1616
    void OnAddToolSeparator(wxCommandEvent& event);              // 1612
    void OnAddStatusBar(wxCommandEvent& event);                  // 1602
    void OnAddStdDialogButtonSizer(wxCommandEvent& event);       // 1346
    void OnInsertionCommand(wxCommandEvent& event);
    void OnUpdateInsertionCommand(wxUpdateUIEvent& event);
    void OnAddCustomControl(wxCommandEvent& event);

    // --- sizer-item commands (1400-1412) --------------------------------------
    void OnSetAlignment(wxCommandEvent& event);
    void OnUpdateAlignment(wxUpdateUIEvent& event);
    void OnToggleBorder(wxCommandEvent& event);
    void OnUpdateBorder(wxUpdateUIEvent& event);
    void OnToggleStretchFactor(wxCommandEvent& event);
    void OnUpdateStretchFactor(wxUpdateUIEvent& event);

    // --- the configuration choice (1448) ----------------------------------------
    // Refilled when the current project changes; enabled with a project.
    void OnUpdateConfigurationChoice(wxUpdateUIEvent& event);

    // --- menu commands of the design module and their update states ------
    // The module's command table routes them; the current project is the
    // manager's, the selection that of the project tree.
    void OnDocumentProperties(wxCommandEvent& event);            // Document Properties
    void OnUpdateDocumentProperties(wxUpdateUIEvent& event);
    void OnUpdatePasteNewImage(wxUpdateUIEvent& event);          // Paste New Image
    void OnUpdateToggleProjectOutline(wxUpdateUIEvent& event);   // tick: tree shown
    void OnUpdateToggleOutputWindow(wxUpdateUIEvent& event);     // tick: output shown
    void OnToggleShowSizers(wxCommandEvent& event);              // General/ShowSizers
    void OnUpdateToggleShowSizers(wxUpdateUIEvent& event);
    void OnUpdatePlatformCombo(wxUpdateUIEvent& event);          // an element selected
    // The platform box's choice becomes the selected project's platform
    // filter; the selected element's design surface is built again for it.
    void OnPlatformSelected(wxCommandEvent& event);
    // Test Window: the selected element's design runs as a real window.
    void OnTestWindow(wxCommandEvent& event);
    // Test XRC Window: the selected design as its XRC loads.
    void OnTestXRCWindow(wxCommandEvent& event);
    void OnUpdateNeedsIdleProject(wxUpdateUIEvent& event);       // build commands
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);
    void OnStopCurrentTask(wxCommandEvent& event);
    void OnUpdateStopCurrentTask(wxUpdateUIEvent& event);
    void OnUpdateGoToSourceLine(wxUpdateUIEvent& event);

    // --- from compiler messages to source lines ---
    void OnGoToSourceLine(wxCommandEvent& event);
    // True when the output line named a place that was shown.
    bool GoToErrorLocation(const wxString& line, pmProject* project, const wxString& configurationName);
    bool GoToFileLine(pmProject* project, const wxString& filename, int line, int column);
    bool GoToElementFileLine(pmDocument* document, const wxString& filename, int line, int column);
    // The code editor of the selected design's current code page; null
    // on the design surface.
    wbCodeEditorCtrl* GetCurrentCodeEditor();
    // The word selected in the current code page: under 40 characters,
    // without a blank or a line end; else empty.
    wxString GetSelectedWordForHelp();
    // Help On Class: the selected word of the current code tab, or the
    // selected element's class page, in the Bookshelf pane.
    void ShowClassHelp();
    // Help On Class (1640): the class reference of the selected element.
    void OnHelpOnClass(wxCommandEvent& event);
    void OnAddSourceFiles(wxCommandEvent& event);
    void OnRestoreDefaultLayout(wxCommandEvent& event);
    // The panes' layout the designer started with.
    static void SetDefaultLayout(const wxString& perspective);
    void BindNavigationCommands();
    void OnUpdateNeedsOwnClassElement(wxUpdateUIEvent& event);   // data transfer, functions
    void OnUpdateAddSourceFiles(wxUpdateUIEvent& event);         // inside the Sources folder
    void OnUpdateAddImageFiles(wxUpdateUIEvent& event);          // inside the Images folder
    void OnSupport(wxCommandEvent& event);
    void OnPasteNewImage(wxCommandEvent& event);                 // Paste New Image
    void OnAddImage(wxCommandEvent& event);                      // Add Image
    void OnImportImages(wxCommandEvent& event);                  // Import Images...
    void OnAddImageFiles(wxCommandEvent& event);                 // Add Image Files...
    void OnConfigurationSelected(wxCommandEvent& event);         // configuration choice
    void OnConfigurations(wxCommandEvent& event);                // Configurations...
    void OnToggleDescriptionWindow(wxCommandEvent& event);       // Show Description Window
    void OnUpdateToggleDescriptionWindow(wxUpdateUIEvent& event);
    void OnToggleProjectOutline(wxCommandEvent& event);         // the Workspace pane
    void OnToggleOutputWindow(wxCommandEvent& event);           // the Output pane
    void OnUpdateNeedsTopLevelWindow(wxUpdateUIEvent& event);    // Test
    void OnSortChildren(wxCommandEvent& event);                  // Sort Children
    void OnUpdateSortChildren(wxUpdateUIEvent& event);
    // The custom commands of the Tools menu (1951-1998) and of the project
    // tree's menu (1901-1950), found by the item's id; Edit Tools (1999).
    void OnToolsMenuCommand(wxCommandEvent& event);
    void OnContextMenuCommand(wxCommandEvent& event);
    void OnEditTools(wxCommandEvent& event);
    // Tasks > Set Up Formwrighter: the setup wizard over the main frame.
    void OnSetUp(wxCommandEvent& event);

    // Lets the user choose image files and adds each to the current project
    // (copied or linked as "General/CopyImages" says), opening the last one.
    // False when nothing was chosen or there is no current project.
    bool ImportImages();
    // A file dropped on the project tree: an image is copied or linked as
    // the user answers; null for other files, Cancel, or no image kind.
    pmDocument* ImportDroppedFile(const wxString& path, pmProject* project);
    // Dialog Editor, Header Source, Implementation Source, XRC Source
    // (1510-1513): the element view's page; the code pages are filled
    // first with the design as it is.
    void OnShowEditorPage(wxCommandEvent& event);
    void OnUpdateEditorPages(wxUpdateUIEvent& event);
    // After an editor wrote a file: every other open element document checks
    // whether its code pages show a file that changed. True.
    bool NotifyFileSaved(pmDocument* origin, const wxString& filename, bool flag);

    // --- the class code tools ------------------------------------------------
    // Add Function: a member function chosen in the add-function dialog goes
    // into the class files of the selected element, when it has a class of
    // its own.
    void OnAddFunction(wxCommandEvent& event);
    // Data transfer: the selected window's data class is set up in the
    // data-transfer wizard (the event's string, when given, names the
    // class); Finish stores the answers and makes the class's files.
    void OnSetUpDataTransfer(wxCommandEvent& event);

private:
    // The unrecognised element documents: kept in an unattended run,
    // otherwise deleted after the user's OK (false on Cancel).
    bool ResolveElementDocuments(pmProject* project, const wxString& filename);
    // The add command of an Element menu item: into the insertion document.
    void AddElementOfCommand(int kindId);
    void BindElementCommands();
    void UnbindElementCommands();
    // The menu items of the module's command table that are not element or
    // build commands; those it cannot carry out yet stay disabled.
    void BindMenuCommands();
    // The Element menu's table, the insertion and the sizer-item commands.
    void BindElementMenuCommands();

    wbEditorWindowSettings m_windowSettings;
    bool m_smallDisplay = false;
    bool m_unattended = false;
    // The project the configuration choice was last filled for.
    pmProject* m_choiceProject = nullptr;
    bool m_choiceFilled = false;
    // The element of the design document the last new-document request made.
    wbProxy* m_newDocumentElement = nullptr;
    std::unique_ptr<wxMenu> m_addTopLevelMenu;

    wxDECLARE_DYNAMIC_CLASS(wbDialogModule);
};

// The designer's data of the project, or null when it has none.
wbDialogModuleClientData* FindDialogModuleClientData(pmProject* project);
// As FindDialogModuleClientData; with no project, that of the document
// selected in the project tree.
wbDialogModuleClientData* GetDialogModuleClientData(pmProject* project = nullptr);

// Runs the custom commands bound to the event for the project (with a file
// for the events that name one).
void RunProjectCommands(pmProject* project, const wxString& eventName,
                        const wxString& file = wxEmptyString);

struct wbTextFileSettings;
// The line ends and indentation of generated files that the project (the
// current one when none is given) asks for; false without such a project.
bool wbGetProjectTextFileSettings(pmProject* project, wbTextFileSettings& settings);
