// Files in the configuration format (settings, element defaults) read back
// by another program: Python's configparser.
#pragma once

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

namespace fwtest
{

// What configparser made of a file: per group, its keys and values as
// "key=value" joined by ";" in file order. The file's own escaping of
// blanks in names ("\ ") is undone. A file configparser refuses gives a
// non-zero exit code and its complaint as the output.
struct ConfigGroups
{
    int exitCode = -1;
    std::string output;
    std::map<wxString, wxString> groups;
    std::vector<wxString> order;   // group names in file order
};

ConfigGroups ReadConfigGroups(const wxString& path);

}  // namespace fwtest
