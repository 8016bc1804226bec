// What the framework answers to the utility library's questions.
#pragma once

#include "base/services.h"

class pmProjectManager;

// The project file name and data folder of a project (the current one when
// none is given) and the application settings, as the project manager
// holds them. The application registers one at start-up
// (wbSetLibraryServices); it derives its own from this one to answer the
// shell's questions too.
class pmLibraryServices : public wbLibraryServices
{
public:
    explicit pmLibraryServices(pmProjectManager* manager = nullptr) : m_manager(manager) {}

    wxString GetProjectFilename(const pmProject* project) const override;
    wxString GetProjectDataFolder(const pmProject* project) const override;
    bool ReadConfigBool(const wxString& key, bool& value) const override;

    // The manager whose projects and settings are meant: the one given,
    // unless a derived service follows the application's own.
    virtual pmProjectManager* GetProjectManager() const { return m_manager; }

protected:
    // The project given, else the current one; null when there is none.
    const pmProject* ProjectOrCurrent(const pmProject* project) const;

private:
    pmProjectManager* m_manager;
};
