#include "support/logcapture.h"

namespace fwtest
{

LevelLogCapture::LevelLogCapture()
{
    m_previous = wxLog::SetActiveTarget(this);
    m_wasEnabled = wxLog::EnableLogging(true);
}

LevelLogCapture::~LevelLogCapture()
{
    wxLog::EnableLogging(m_wasEnabled);
    wxLog::SetActiveTarget(m_previous);
}

std::vector<wxString> LevelLogCapture::Messages(wxLogLevel level) const
{
    std::vector<wxString> result;
    for (const Entry& e : m_entries)
        if (e.level == level)
            result.push_back(e.message);
    return result;
}

void LevelLogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    m_entries.push_back({level, msg});
}

}  // namespace fwtest
