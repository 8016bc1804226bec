#include "support/filesupport.h"

namespace fwtest
{

LogCapture::LogCapture()
{
    m_previous = wxLog::SetActiveTarget(this);
}

LogCapture::~LogCapture()
{
    wxLog::SetActiveTarget(m_previous);
}

bool LogCapture::Contains(const wxString& text) const
{
    for (const wxString& m : m_messages)
        if (m.Find(text) != wxNOT_FOUND)
            return true;
    return false;
}

std::string LogCapture::Dump() const
{
    std::string all;
    for (const wxString& m : m_messages)
        all += std::string(m.utf8_str()) + "\n";
    return all;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&)
{
    if (level <= wxLOG_Info)
        m_messages.push_back(msg);
}

namespace
{
std::set<wxString> g_readOnly;

bool InReadOnlySet(const wxString& path)
{
    return g_readOnly.count(path) != 0;
}
}  // namespace

ReadOnlyFiles::ReadOnlyFiles()
{
    g_readOnly.clear();
    m_previous = SetFileReadOnlyProbe(&InReadOnlySet);
}

ReadOnlyFiles::~ReadOnlyFiles()
{
    SetFileReadOnlyProbe(m_previous);
    g_readOnly.clear();
}

void ReadOnlyFiles::MarkReadOnly(const wxString& path)
{
    g_readOnly.insert(path);
}

void ReadOnlyFiles::MarkWritable(const wxString& path)
{
    g_readOnly.erase(path);
}

FakeLibraryServices::FakeLibraryServices()
{
    wbSetLibraryServices(this);
}

FakeLibraryServices::~FakeLibraryServices()
{
    wbSetLibraryServices(nullptr);
}

wxString FakeLibraryServices::GetProjectFilename(const pmProject*) const
{
    return "/work/p/proj.fwp";
}

wxString FakeLibraryServices::GetProjectDataFolder(const pmProject*) const
{
    return "/work/p/proj.dat";
}

bool FakeLibraryServices::GetTextFileSettings(const pmProject*, wbTextFileSettings& settings) const
{
    if (!m_hasSettings)
        return false;
    settings = m_settings;
    return true;
}

void FakeLibraryServices::RunCustomCommands(const wbCustomCommandContext& context)
{
    m_commandsRun.push_back(context);
    if (m_onCommand)
        m_onCommand(context);
}

const pmProject* FakeLibraryServices::Project()
{
    static char token;
    return reinterpret_cast<const pmProject*>(&token);
}

}  // namespace fwtest
