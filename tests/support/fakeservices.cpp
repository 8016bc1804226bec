/*
 * Answers the utility library's service calls with fixed or test-set values. The constructor
 * registers the object and remembers the services before it, which the destructor registers again,
 * so nested fakes must end in reverse order. Queries read the public fields anew at each call.
 */
#include "support/fakeservices.h"

namespace fwtest
{

FakeLibraryServices::FakeLibraryServices() : m_previous(&wbGetLibraryServices())
{
    wbSetLibraryServices(this);
}

FakeLibraryServices::~FakeLibraryServices()
{
    wbSetLibraryServices(m_previous);
}

wxString FakeLibraryServices::GetProjectFilename(const pmProject*) const
{
    return "/work/p/proj.fwp";
}

wxString FakeLibraryServices::GetProjectDataFolder(const pmProject*) const
{
    return "/work/p/proj.dat";
}

bool FakeLibraryServices::ReadConfigBool(const wxString& key, bool& value) const
{
    // A key the test did not set leaves value untouched.
    auto it = m_bools.find(key);
    if (it == m_bools.end())
        return false;
    value = it->second;
    return true;
}

wxString FakeLibraryServices::GetAppDir() const
{
    return m_appDir.empty() ? wbLibraryServices::GetAppDir() : m_appDir;
}

wxString FakeLibraryServices::GetSettingsFilePath() const
{
    return m_settingsFilePath;
}

bool FakeLibraryServices::IsPortable() const
{
    return m_portable;
}

wxString FakeLibraryServices::GetExternalDrive() const
{
    return m_externalDrive;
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
    // Recorded first, so the action already finds its context in m_commandsRun.
    if (m_onCommand)
        m_onCommand(context);
}

const pmProject* FakeLibraryServices::Project()
{
    // Static, so that every call gives the same, lasting address.
    static char token;
    return reinterpret_cast<const pmProject*>(&token);
}

}  // namespace fwtest
