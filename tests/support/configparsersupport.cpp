/*
 * Has Python's configparser parse a configuration file and print a line per section,
 * "name|key=value;key=value", which ReadConfigGroups splits back into the ConfigGroups fields.
 */
#include "configparsersupport.h"

#include <wx/arrstr.h>

#include "pythonsupport.h"

namespace fwtest
{

namespace
{
const char* dumpScript = R"PY(
import configparser, sys
parser = configparser.ConfigParser(interpolation=None, strict=True)
parser.optionxform = str
with open(sys.argv[1], encoding="utf-8") as f:
    parser.read_file(f)
for section in parser.sections():
    pairs = ["%s=%s" % (k.replace("\\ ", " "), v) for k, v in parser.items(section)]
    print(section.replace("\\ ", " ") + "|" + ";".join(pairs))
)PY";
}  // namespace

ConfigGroups ReadConfigGroups(const wxString& path)
{
    const RunResult result = RunPython(dumpScript, ShellQuote(path.ToStdString()) + " 2>&1");
    ConfigGroups read;
    read.exitCode = result.exitCode;
    read.output = result.output;
    if (result.exitCode != 0)
        return read;
    // The 0 turns off wxSplit's escape character, a backslash by default, so backslashes in values
    // come through unchanged.
    for (const wxString& line : wxSplit(wxString::FromUTF8(result.output), '\n', 0))
    {
        if (line.empty())
            continue;
        // Only the first bar divides: "a|x=1;y=b|c" gives group "a" the text "x=1;y=b|c".
        read.groups[line.BeforeFirst('|')] = line.AfterFirst('|');
        read.order.push_back(line.BeforeFirst('|'));
    }
    return read;
}

}  // namespace fwtest
