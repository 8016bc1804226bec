// The application module: the application's own settings hooks.
#pragma once

#include "app/appsettings.h"
#include "framework/module.h"

#include <memory>

class wbPaths;

class wxWindow;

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
    bool OnExit() override { return true; }
    bool LoadSettings(wxConfigBase& config) override;
    bool SaveSettings(wxConfigBase& config) override;
    bool OnMainFrameClosing() override { return true; }

    // What the settings hold for the rest of the application.
    wbAppSettingsState& GetState() { return m_state; }
    // Whether loading marks the program as running (crash detection); a
    // batch run does not.
    void SetMarkRunning(bool mark) { m_markRunning = mark; }
    // Registers the defaults of a small display (at most 600 pixels high).
    void SetSmallDisplay(bool small) { m_smallDisplay = small; }

    static wbAppModule* Find();

    // The path variables, read from and written to the settings group
    // "Paths".
    wbPaths& GetPaths() { return *m_paths; }
    // Once the compiler kinds are registered: completes the variables with
    // their defaults (never over stored values) and lets the
    // configurations expand them.
    void CompletePathVariables();

private:
    wbAppSettingsState m_state;
    std::unique_ptr<wbPaths> m_paths;
    bool m_markRunning = true;
    bool m_smallDisplay = false;

    wxDECLARE_DYNAMIC_CLASS(wbAppModule);
};
