// Records what the program logs while the object lives, so that tests can
// check the messages a user would see.
#pragma once

#include <wx/log.h>
#include <vector>

namespace fwtest
{

class LevelLogCapture : public wxLog
{
public:
    struct Entry
    {
        wxLogLevel level;
        wxString message;
    };

    LevelLogCapture();
    ~LevelLogCapture() override;
    LevelLogCapture(const LevelLogCapture&) = delete;
    LevelLogCapture& operator=(const LevelLogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    // Messages of the given level (wxLOG_Error, wxLOG_Warning, ...).
    std::vector<wxString> Messages(wxLogLevel level) const;
    void Clear() { m_entries.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    std::vector<Entry> m_entries;
    wxLog* m_previous;
    bool m_wasEnabled;
};

}  // namespace fwtest
