// A log target that silences chosen messages (for example those the toolkit
// logs while probing files) and hands every other one on, unchanged, to the
// target that was active when the filter was made.
#pragma once

#include <wx/log.h>
#include <wx/arrstr.h>

class wxFilterLog : public wxLog
{
public:
    // Records the active target as the one to pass messages to; does not
    // make itself active (its owner does, and puts the previous one back).
    explicit wxFilterLog(const wxArrayString& patterns);
    ~wxFilterLog() override;

    void Flush() override;

    // True when the whole text matches one of the wildcard patterns
    // ("*" any run, "?" one character, case-sensitive).
    bool IsFiltered(const wxString& text) const;

    wxLog* GetPreviousTarget() const { return m_previous; }
    const wxArrayString& GetPatterns() const { return m_patterns; }

protected:
    // Drops or passes on one message.
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

    // Sees every message before filtering; nothing by default.
    virtual void OnMessage(const wxString& message);

private:
    wxLog* m_previous;
    wxArrayString m_patterns;
};
