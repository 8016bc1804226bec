// Test helpers for file work (what the program logs is caught by LogCapture,
// reachable here too): marking files read-only for the program (tests run as the system
// administrator, whom the platform lets write anywhere, so chmod cannot).
#pragma once

#include <wx/log.h>
#include <wx/string.h>
#include <set>
#include <vector>

#include <functional>

#include "base/files/fileops.h"
#include "base/services.h"
#include "support/logcapture.h"

namespace fwtest
{

// While it lives, the files named by MarkReadOnly count as read-only for
// IsFileReadOnly.
class ReadOnlyFiles
{
public:
    ReadOnlyFiles();
    ~ReadOnlyFiles();
    void MarkReadOnly(const wxString& path);
    void MarkWritable(const wxString& path);

private:
    wbReadOnlyProbe m_previous;
};

// Stands in for the program's services while it lives: a project whose file
// is "/work/p/proj.fwp", text-file settings that the test sets, and custom
// commands that are recorded (and may run a test's action).
class FakeLibraryServices : public wbLibraryServices
{
public:
    FakeLibraryServices();
    ~FakeLibraryServices() override;

    wxString GetProjectFilename(const pmProject* project) const override;
    wxString GetProjectDataFolder(const pmProject* project) const override;
    bool GetTextFileSettings(const pmProject* project, wbTextFileSettings& settings) const override;
    void RunCustomCommands(const wbCustomCommandContext& context) override;

    // A project pointer to pass around; it is never looked into.
    static const pmProject* Project();

    bool m_hasSettings = true;
    wbTextFileSettings m_settings;
    std::vector<wbCustomCommandContext> m_commandsRun;
    std::function<void(const wbCustomCommandContext&)> m_onCommand;
};

}  // namespace fwtest
