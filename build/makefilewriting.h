// What the makefile writers of the compiler kinds share: the markers around
// the part they generate, and the reading of a configuration's settings.
// Only the writers in this folder include it.
#pragma once

#include <wx/string.h>

#include "base/files/fileops.h"
#include "build/configdocument.h"

namespace wbMakefileWriting
{
// The value a setting has while the kind chooses it.
inline const wxChar kAutoText[] = wxT("%AUTO%");
// The lines around the generated part of a makefile; what stands outside
// them is the user's and kept.
inline const wxChar kBeginMarker[] = wxT("### Begin Formwrighter");
inline const wxChar kEndMarker[] = wxT("### End Formwrighter");

// A setting's stored value; empty without a configuration.
inline wxString Raw(wbConfigDataDocument* configuration, const wxString& name)
{
    return configuration ? configuration->GetPropertyValue(name) : wxString();
}
inline bool IsOn(wbConfigDataDocument* configuration, const wxString& name)
{
    return Raw(configuration, name) == wxT("Yes");
}
inline bool IsDebug(wbConfigDataDocument* configuration)
{
    return Raw(configuration, wxT("Build mode")) == wxT("Debug");
}
inline bool IsUnicode(wbConfigDataDocument* configuration)
{
    return Raw(configuration, wxT("Unicode mode")) == wxT("Unicode");
}

inline wxString WithoutExtension(wxString path)
{
    StripFileExtension(path);
    return path;
}

inline wxString Slashed(wxString text)
{
    text.Replace(wxT("\\"), wxT("/"));
    return text;
}
}  // namespace wbMakefileWriting
