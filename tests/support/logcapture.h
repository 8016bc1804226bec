// Records what the program logs while the object lives (and shows none of
// it), so that tests can check the messages a user would see.
#pragma once

#include <wx/log.h>
#include <string>
#include <vector>

namespace fwtest
{

class LogCapture : public wxLog
{
public:
    struct Entry
    {
        wxLogLevel level;
        wxString message;
    };

    LogCapture();
    ~LogCapture() override;
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged, of every level.
    const std::vector<Entry>& Entries() const { return m_entries; }
    // The messages a user is told of: errors, warnings, plain messages,
    // status texts and information (no debug or trace output).
    std::vector<wxString> Messages() const;
    // Messages of the given level (wxLOG_Error, wxLOG_Warning, ...).
    std::vector<wxString> Messages(wxLogLevel level) const;
    // True when one of Messages() contains the text.
    bool Contains(const wxString& text) const;
    // Messages(), one a line, for failure reports.
    std::string Dump() const;
    void Clear() { m_entries.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Entry> m_entries;
    wxLog* m_previous;
    bool m_wasEnabled;
};

// The name some tests know the capture by.
using LevelLogCapture = LogCapture;

}  // namespace fwtest
