// What the makefile writers of the compiler kinds share: the markers around
// the part they generate, and the reading of a configuration's settings.
// Only the writers in this folder include it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include "base/files/fileops.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"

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

// The values every makefile sets per configuration; an unset folder is the
// makefile's own.
struct ConfigurationValues
{
    wxString identifier, objectsPath, outputPath, executableBase, preprocessor;
};

inline ConfigurationValues TakeConfigurationValues(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    ConfigurationValues values;
    values.identifier = kind.MakeConfigIdentifier(configuration);
    values.objectsPath = kind.GetExpandedProperty(configuration, wxT("Objects path"), false);
    values.outputPath = kind.GetExpandedProperty(configuration, wxT("Output path"), false);
    if (values.objectsPath.empty())
        values.objectsPath = wxT(".");
    if (values.outputPath.empty())
        values.outputPath = wxT(".");
    values.executableBase = WithoutExtension(kind.GetExpandedProperty(configuration, wxT("Executable name"), false));
    values.preprocessor = kind.GetExpandedProperty(configuration, wxT("Preprocessor flags"), false);
    const wxString extra = kind.GetExpandedProperty(configuration, wxT("Extra compile flags"), false);
    if (!extra.empty())
        values.preprocessor += wxT(" ") + extra;
    return values;
}

// The objects in the objects folder, joined by blanks; the folder
// separator is the make tool's.
inline wxString ObjectPaths(const wxArrayString& objects, const wxChar* separator)
{
    wxString list;
    for (const wxString& object : objects)
        list += (list.empty() ? wxT("") : wxT(" ")) + wxString(wxT("$(OBJECTPATH)")) + separator + object;
    return list;
}

// A GNU makefile chooses its configuration by CONFIG: every block but the
// last opens with "ifeq", the last is the "else" of the one before it, and
// all of them close after the last. Line writes one line.
template <typename Line>
void OpenGnuConfigurationBlock(const Line& line, size_t index, size_t count, const wxString& identifier)
{
    line(wxT("# ") + identifier);
    if (index > 0)
        line(wxT("else"));
    if (index == 0 || index + 1 < count)
        line(wxT("ifeq ($(CONFIG),") + identifier + wxT(")"));
}

template <typename Line>
void CloseGnuConfigurationBlocks(const Line& line, size_t index, size_t count)
{
    if (index + 1 == count)
        for (size_t closing = 0; closing < (count == 1 ? 1 : count - 1); ++closing)
            line(wxT("endif"));
}
}  // namespace wbMakefileWriting
