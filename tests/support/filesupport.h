// Test helpers for file and log work: catching what the program logs, and
// marking files read-only for the program (tests run as the system
// administrator, whom the platform lets write anywhere, so chmod cannot).
#pragma once

#include <wx/log.h>
#include <wx/string.h>
#include <set>
#include <vector>

#include <functional>

#include "base/files/fileops.h"
#include "base/services.h"

namespace fwtest
{

// Collects every message logged while it lives (and does not show them).
class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;

    const std::vector<wxString>& Messages() const { return m_messages; }
    // True when some message contains the text.
    bool Contains(const wxString& text) const;
    // All messages, one a line, for failure reports.
    std::string Dump() const;
    void Clear() { m_messages.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<wxString> m_messages;
    wxLog* m_previous;
};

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
