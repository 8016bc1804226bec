/*
 * Checks each log record against the wildcard patterns and relays those matching none to the
 * remembered target.
 */
#include "base/ui/filterlog.h"

wxFilterLog::wxFilterLog(const wxArrayString& patterns)
    : m_previous(wxLog::GetActiveTarget()), m_patterns(patterns)
{
}

wxFilterLog::~wxFilterLog() = default;

void wxFilterLog::Flush()
{
    if (m_previous)
        m_previous->Flush();
}

bool wxFilterLog::IsFiltered(const wxString& text) const
{
    // Without patterns the loop body never runs, so nothing is filtered.
    for (const wxString& pattern : m_patterns)
        if (text.Matches(pattern))
            return true;
    return false;
}

void wxFilterLog::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info)
{
    OnMessage(msg);
    if (IsFiltered(msg))
        return;
    // Passing info along keeps the record's original time and source location.
    if (m_previous)
        m_previous->LogRecord(level, msg, info);
}

void wxFilterLog::OnMessage(const wxString& WXUNUSED(message))
{
}
