/*
 * Answers the library's questions about the program with plain defaults until an implementation is
 * registered. One global pointer chooses between the two and is read afresh at each request, so a
 * reference kept from before a registration still means the earlier object.
 */
#include "base/services.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

wxString wbLibraryServices::GetProjectFilename(const pmProject*) const { return wxString(); }
wxString wbLibraryServices::GetProjectDataFolder(const pmProject*) const { return wxString(); }
bool wbLibraryServices::ReadConfigBool(const wxString&, bool&) const { return false; }

bool wbLibraryServices::GetConfigBool(const wxString& key, bool defaultValue) const
{
    // The read goes into a copy, so whatever a failed read leaves there is dropped for the
    // default.
    bool value = defaultValue;
    return ReadConfigBool(key, value) ? value : defaultValue;
}

wxString wbLibraryServices::GetAppDir() const
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

wxString wbLibraryServices::GetSettingsFilePath() const { return wxString(); }
bool wbLibraryServices::IsPortable() const { return false; }
wxString wbLibraryServices::GetExternalDrive() const { return wxString(); }
bool wbLibraryServices::GetTextFileSettings(const pmProject*, wbTextFileSettings&) const { return false; }
void wbLibraryServices::RunCustomCommands(const wbCustomCommandContext&) {}

namespace
{
wbLibraryServices g_defaultServices;
wbLibraryServices* g_services = nullptr;
}

wbLibraryServices& wbGetLibraryServices()
{
    return g_services ? *g_services : g_defaultServices;
}

void wbSetLibraryServices(wbLibraryServices* services)
{
    g_services = services;
}
