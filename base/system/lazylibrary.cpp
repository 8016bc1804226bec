#include "base/system/lazylibrary.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

wxString wbProgramModulePath(const wxString& file)
{
    wxFileName path(wxStandardPaths::Get().GetExecutablePath());
    path.SetFullName(file);
    return path.GetFullPath();
}

wxDllType wbLoadLibraryForGood(const wxString& path)
{
    wxLogNull quiet;
    wxDynamicLibrary library;
    // Taken as written: the toolkit would otherwise add its own extension
    // to a versioned name.
    if (!library.Load(path, wxDL_NOW | wxDL_VERBATIM | wxDL_QUIET))
        return nullptr;
    return library.Detach();
}
