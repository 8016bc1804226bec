/*
 * Tabulates named builders, each wrapping a caller's identifier in a different fragment of C++
 * text.
 */
#include "support/codepayloads.h"

namespace fwtest
{
const std::vector<CodePayloadForm>& CodePayloadForms()
{
    // Captureless lambdas convert to the plain pointer in make. Writing ?\? yields two question
    // marks without forming a trigraph in this source.
    static const std::vector<CodePayloadForm> forms = {
        {"call", [](const std::string& id) { return "=_(\"a\") + wxString::Format(\"%d\", " + id + "())"; }},
        {"symbol", [](const std::string& id) { return id + "=x"; }},
        {"quote", [](const std::string& id) { return "a\"); " + id + "(); (void)(\"b"; }},
        {"endif", [](const std::string& id) { return "a\n#endif\nint " + id + " = 0;\n#if 0\n"; }},
        {"trigraph", [](const std::string& id) { return "a?\?/\nint " + id + ";?\?/"; }},
        {"comment", [](const std::string& id) { return "a */ int " + id + "; /* b"; }},
    };
    return forms;
}
}  // namespace fwtest
