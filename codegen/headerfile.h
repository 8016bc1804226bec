// Helpers of the generated class headers that other generators share.
#pragma once

#include <wx/string.h>

// The include guard of a header: "_", the file's name without folder and
// extension in upper case with dots and blanks dropped and any other
// character that cannot be part of a name as "_", then "_H_".
wxString wbMakeIncludeGuard(const wxString& headerFile);
