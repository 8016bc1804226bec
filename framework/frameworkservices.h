// What the framework answers to the utility library's questions.
#pragma once

#include "base/services.h"

// The project file name and data folder of a project (the current one when
// none is given) and the application settings, as the project manager
// holds them. The application registers one at start-up
// (wbSetLibraryServices); it derives its own from this one to answer the
// shell's questions too.
class pmLibraryServices : public wbLibraryServices
{
public:
    wxString GetProjectFilename(const pmProject* project) const override;
    wxString GetProjectDataFolder(const pmProject* project) const override;
    bool ReadConfigBool(const wxString& key, bool& value) const override;

protected:
    // The project given, else the current one; null when there is none.
    static const pmProject* ProjectOrCurrent(const pmProject* project);
};
