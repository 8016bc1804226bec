#include "support/filesupport.h"

namespace fwtest
{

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
