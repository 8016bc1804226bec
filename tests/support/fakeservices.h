// Stands in for the services the program registers for the utility library.
#pragma once

#include <wx/string.h>
#include <functional>
#include <map>
#include <vector>

#include "base/services.h"

namespace fwtest
{

// Registered while it lives; the services registered before come back when
// it goes. It answers as:
// - a project whose file is "/work/p/proj.fwp", with text-file settings the
//   test sets (m_hasSettings false: there is no project to ask);
// - custom commands that are recorded (and may run a test's action);
// - boolean application settings the test chooses (others are absent);
// - an application shell whose folder, settings file, external drive and
//   portable mode the test chooses; an empty folder is the program's own.
class FakeLibraryServices : public wbLibraryServices
{
public:
    FakeLibraryServices();
    ~FakeLibraryServices() override;
    FakeLibraryServices(const FakeLibraryServices&) = delete;
    FakeLibraryServices& operator=(const FakeLibraryServices&) = delete;

    wxString GetProjectFilename(const pmProject* project) const override;
    wxString GetProjectDataFolder(const pmProject* project) const override;
    bool ReadConfigBool(const wxString& key, bool& value) const override;
    wxString GetAppDir() const override;
    wxString GetSettingsFilePath() const override;
    bool IsPortable() const override;
    wxString GetExternalDrive() const override;
    bool GetTextFileSettings(const pmProject* project, wbTextFileSettings& settings) const override;
    void RunCustomCommands(const wbCustomCommandContext& context) override;

    // A project pointer to pass around; it is never looked into.
    static const pmProject* Project();

    bool m_hasSettings = true;
    wbTextFileSettings m_settings;
    std::vector<wbCustomCommandContext> m_commandsRun;
    std::function<void(const wbCustomCommandContext&)> m_onCommand;
    std::map<wxString, bool> m_bools;
    wxString m_appDir;
    wxString m_settingsFilePath;
    wxString m_externalDrive;
    bool m_portable = false;

private:
    wbLibraryServices* m_previous;
};

}  // namespace fwtest
