#include "base/system/lazylibrary.h"

#include <dlfcn.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/stdpaths.h>

wxString wbProgramModulePath(const wxString& file)
{
    wxFileName path(wxStandardPaths::Get().GetExecutablePath());
    path.SetFullName(file);
    return path.GetFullPath();
}

wxDllType wbLoadLibraryForGood(const wxString& path, wxString* reason)
{
    // The dynamic loader itself, not the toolkit's wrapper, which logs its
    // reason as a system error or, made quiet, drops it. The name is taken
    // as written: the toolkit would otherwise add its own extension to a
    // versioned name.
    dlerror();
    void* const library = dlopen(path.fn_str(), RTLD_NOW);
    if (!library && reason)
    {
        const char* const error = dlerror();
        *reason = error ? wxString(error, wxConvLocal) : wxString(_("the system gave no reason"));
    }
    return library;
}

wxString wbLibraryLoadProblem(const wxString& path, const wxString& reason)
{
    return wxString::Format(_("The library %s could not be loaded: %s"), path, reason);
}
