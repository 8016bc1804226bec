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
class wxWindow;

class wbDialogModule : public pmModule
{
public:
    wbDialogModule() = default;

    // The design module's own commands are bound from start to end; the
    // element, document, pane, import and export, code, tools and build
    // modules bind theirs.
    bool OnInit() override
    {
        BindMenuCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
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

    // The project's resource archive, its single XRC file and the C++ file
    // compiled from its XRC files; a null project is the current one.
    static wxString GetResourceArchiveFilename(pmProject* project, bool absolute);
    static wxString GetGlobalXRCFilename(pmProject* project, bool absolute);
    static wxString GetXRCSourceFilename(pmProject* project, bool absolute);

    // --- import and export, carried out by the import and export module
    // (app/importers/importexportmodule.h); false or null without it -------
    bool ExportXRC(pmDocument* document, const wxString& filename);
    bool ImportXRC();
    bool ImportRC();
    bool ImportImages();
    pmDocument* ImportDroppedFile(const wxString& path, pmProject* project);

    // --- the side panes, carried out by the pane module
    // (app/commands/panemodule.h); nothing without it ------------------------
    void ShowProjectOutline(bool show);
    void ShowOutputWindow(bool show, int page);
    static wxString GetFocusedPaneName(wxWindow* focus = nullptr);
    void ShowPaneSwitcher();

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

    // --- element commands, carried out by the element command module
    // (app/commands/elementcommandmodule.h); null or nothing without it ------
    wbProxy* CreateElementOfKind(int kindId, pmDocument* parent);
    wbProxy* CreateTopLevelElement(int kindId, pmDocument* parent) { return CreateElementOfKind(kindId, parent); }
    wbProxy* AddElement(int kindId, int mode, bool markAsNew);
    void NewElementDocument(int kindId);
    void NewApplicationElement();
    void ReplaceElement();
    static wbDialogDocument* GetTargetElementDocument();

    // --- the configuration choice (wbID_CONFIGURATION_CHOICE) ------------------
    // Refilled when the current project changes; enabled with a project.
    void OnUpdateConfigurationChoice(wxUpdateUIEvent& event);

    void OnConfigurationSelected(wxCommandEvent& event);         // configuration choice
    void OnConfigurations(wxCommandEvent& event);                // Configurations...
    void OnToggleDescriptionWindow(wxCommandEvent& event);       // Show Description Window
    void OnUpdateToggleDescriptionWindow(wxUpdateUIEvent& event);
    // The state of the commands that need the current project, idle (no
    // process of the designer running) or not.
    void OnUpdateNeedsIdleProject(wxUpdateUIEvent& event);
    void OnUpdateNeedsProject(wxUpdateUIEvent& event);

    // --- the code module's (app/buildandrun/codemodule.h) -------------------------
    // True when the output line named a place that was shown; false without
    // the code module.
    bool GoToErrorLocation(const wxString& line, pmProject* project, const wxString& configurationName);

private:
    // The unrecognised element documents: kept in an unattended run,
    // otherwise deleted after the user's OK (false on Cancel).
    bool ResolveElementDocuments(pmProject* project, const wxString& filename);
    // The menu items of the module's command table that are not element or
    // build commands; those it cannot carry out yet stay disabled.
    void BindMenuCommands();

    wbEditorWindowSettings m_windowSettings;
    bool m_smallDisplay = false;
    bool m_unattended = false;
    // The project the configuration choice was last filled for.
    pmProject* m_choiceProject = nullptr;
    bool m_choiceFilled = false;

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
