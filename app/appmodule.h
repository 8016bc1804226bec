// The application module: the application's own settings hooks.
#pragma once

#include "app/appsettings.h"
#include "framework/module.h"

#include <memory>

#include <wx/arrstr.h>

class wbPaths;

class wxAuiNotebookEvent;
class wxHtmlHelpControllerEnh;
class wxCommandEvent;
class wxMenuBar;
class wxUpdateUIEvent;
class wxWindow;

// The settings group of the Bookshelf window's size, place and fonts.
inline const wxChar wbEMBEDDED_HELP_SETTINGS[] = wxT("EmbeddedHelp");

// Shows the settings dialog modally on the page of the "/"-separated path
// (none when empty), over the parent or the top-level frame; the dialog's
// size is kept between showings. Always true.
bool ShowSettingsDialog(const wxString& pagePath, wxWindow* parent = nullptr);

class wbAppModule : public pmModule
{
public:
    wbAppModule();
    ~wbAppModule() override;

    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    // The help controller goes with the module.
    bool OnExit() override;
    bool LoadSettings(wxConfigBase& config) override;
    bool SaveSettings(wxConfigBase& config) override;
    // The analyser's settings go out when a check was switched off from
    // its report; its findings go.
    bool OnMainFrameClosing() override;
    // Takes the frame's pane layout as the next save writes it.
    void RecordFrameLayout();
    // The introduction page at the root of the settings tree.
    bool AddSettingsPages(wxWindow* dialog, wxWindow* parent) override;
    // The designer's menu bar: File, Edit, Build (main frame only), View,
    // Tools, Tasks and Help; frameKind 1 is an undocked document frame,
    // which gets the reduced File and View menus.
    bool AddMenus(wxMenuBar* menuBar, int frameKind) override;

    // What the settings hold for the rest of the application.
    wbAppSettingsState& GetState() { return m_state; }
    // Whether loading marks the program as running (crash detection); a
    // batch run does not.
    void SetMarkRunning(bool mark) { m_markRunning = mark; }
    // Registers the defaults of a small display (at most 600 pixels high).
    void SetSmallDisplay(bool small) { m_smallDisplay = small; }

    static wbAppModule* Find();

    // The embedded help of the "Bookshelf" pane, made at the first call.
    wxHtmlHelpControllerEnh* GetHelpController();
    // The manuals: the framework's ("Files/FrameworkHelpFile"), the extra
    // ones ("Files/ExtraHelpFiles") and every "*.htb" of the program's
    // folder; those that exist.
    wxArrayString FindHelpBooks();
    // Adds the manuals to the embedded help once; false when they were
    // loaded before.
    bool LoadHelpBooks();
    // The "Bookshelf" pane of the main frame, made hidden when missing; null
    // without a frame. Start-up makes it before the saved layout applies.
    wxHtmlHelpControllerEnh* AddBookshelf();
    // The "Bookshelf" pane, made when missing, shown; null without a frame.
    wxHtmlHelpControllerEnh* ShowBookshelf();
    // Applies the pane layout the last session saved ("Windows/Perspective")
    // when it names every pane, keeping this session's pane captions; a
    // Bookshelf it shows gets its manuals, as when help is first shown.
    // False when no layout was applied.
    bool ApplySavedLayout(wxConfigBase& config);
    int GetHelpBooksAdded() const { return m_booksAdded; }

    // The path variables, read from and written to the settings group
    // "Paths".
    wbPaths& GetPaths() { return *m_paths; }
    // Once the compiler kinds are registered: completes the variables with
    // their defaults (never over stored values) and lets the
    // configurations expand them.
    void CompletePathVariables();

    // The module's command table.
    void OnAbout(wxCommandEvent& event);
    void OnOpenProject(wxCommandEvent& event);
    void OnSaveProject(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnUpdateSettings(wxUpdateUIEvent& event);
    void OnWebSite(wxCommandEvent& event);
    void OnWhatsThis(wxCommandEvent& event);
    void OnHelpContents(wxCommandEvent& event);
    void OnRecentProject(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    // Cut commits a value still being typed in the property editor first.
    void OnCut(wxCommandEvent& event);
    // Paste goes under the selection, else before it; the clipboard keeps
    // its document.
    void OnPaste(wxCommandEvent& event);
    // Paste keeping the identifier values and file names of the copy.
    void OnPastePreservingIdentifiers(wxCommandEvent& event);
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnUpdateCut(wxUpdateUIEvent& event);
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnNewProject(wxCommandEvent& event);
    // A tab leaves a notebook only when another tab stays behind.
    void OnNotebookAllowDnd(wxAuiNotebookEvent& event);
    // The close buttons of the application's notebooks close nothing.
    void OnNotebookPageClose(wxAuiNotebookEvent& event);

private:
    wbAppSettingsState m_state;
    std::unique_ptr<wbPaths> m_paths;
    std::unique_ptr<wxHtmlHelpControllerEnh> m_help;
    bool m_booksLoaded = false;
    int m_booksAdded = 0;
    bool m_markRunning = true;
    bool m_smallDisplay = false;
    // The main frame's pane layout as it was when the frame closed, saved
    // as "Windows/Perspective"; empty when no frame closed.
    wxString m_frameLayout;

    wxDECLARE_DYNAMIC_CLASS(wbAppModule);
    wxDECLARE_EVENT_TABLE();
};
