// Libraries that only some windows need, loaded the first time one of them
// is needed instead of at every start: the program's own modules beside the
// executable (each the only thing that links a large toolkit library, such
// as the media control's or the web view's, and the frameworks they bring),
// and system libraries asked for by their versioned file name.
#pragma once

#include <wx/dynlib.h>
#include <wx/string.h>

// The path of one of the program's modules (its file name, e.g.
// "formwrighter_media.so"): in the executable's folder.
wxString wbProgramModulePath(const wxString& file);

// Loads a library for good, resolving all its symbols at once: its
// windows, classes and event types live in it, so it stays loaded to the
// end. The path is a full path or a file name that the dynamic loader looks
// up ("libcurl.so.4"). Null when it does not load, with the system's reason
// (the dynamic loader's message: a file not found, not a library, a
// library it needs missing) put in reason when given; nothing is logged.
// Loading one already loaded only counts it again; one that did not load
// is tried again by the next call, as the user may have installed it since.
wxDllType wbLoadLibraryForGood(const wxString& path, wxString* reason = nullptr);

// What the user is told of a library that did not load: its name and the
// system's reason.
wxString wbLibraryLoadProblem(const wxString& path, const wxString& reason);

// A symbol of a library loaded for good, as a pointer of the type the
// caller expects, or null when the handle is null or has no such symbol.
template <typename Function>
Function wbLibrarySymbol(wxDllType library, const char* name)
{
    if (!library)
        return nullptr;
    return reinterpret_cast<Function>(wxDynamicLibrary::RawGetSymbol(library, wxString::FromAscii(name)));
}
