/*
 * Stands in as the active wxLog target during its lifetime and stores each record that reaches it,
 * from which the queries pick by level. The destructor puts the previous target back, so nested
 * captures have to end in reverse order.
 */
#include "support/logcapture.h"

namespace fwtest
{

LogCapture::LogCapture()
{
    m_previous = wxLog::SetActiveTarget(this);
    // Logging that was switched off would leave nothing to record.
    m_wasEnabled = wxLog::EnableLogging(true);
}

LogCapture::~LogCapture()
{
    wxLog::EnableLogging(m_wasEnabled);
    wxLog::SetActiveTarget(m_previous);
}

std::vector<wxString> LogCapture::Messages() const
{
    std::vector<wxString> result;
    // Levels count upwards from the gravest, so this keeps errors (1) to information (5).
    for (const Entry& e : m_entries)
        if (e.level <= wxLOG_Info)
            result.push_back(e.message);
    return result;
}

std::vector<wxString> LogCapture::Messages(wxLogLevel level) const
{
    std::vector<wxString> result;
    for (const Entry& e : m_entries)
        if (e.level == level)
            result.push_back(e.message);
    return result;
}

bool LogCapture::Contains(const wxString& text) const
{
    for (const wxString& m : Messages())
        if (m.Find(text) != wxNOT_FOUND)
            return true;
    return false;
}

std::string LogCapture::Dump() const
{
    std::string all;
    for (const wxString& m : Messages())
        all += std::string(m.utf8_str()) + "\n";
    return all;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_entries.push_back({level, msg});
}

}  // namespace fwtest
