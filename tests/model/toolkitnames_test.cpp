// The toolkit's names and forms that what an import read may give to the
// generated code, held against the toolkit itself.
#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/filefn.h>

#include "model/toolkitnames.h"

namespace
{
bool g_toolkitComplained = false;

void NoteComplaint(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    g_toolkitComplained = true;
}
}  // namespace

// A wildcard is one the code passes exactly when the toolkit splits it
// into descriptions and patterns without complaint.
TEST(ToolkitNames, WildcardsAsTheToolkitSplitsThem)
{
    const char* const kWildcards[] = {"",    "*.txt", "A|*.a", "A|*.a|B", "A|*.a|B|*.b", "|",
                                      "||",  "A||",   "A|",    "|*.a",    "A|*.a|",      "A (*.a)|*.a;*.b"};
    for (const char* wildcard : kWildcards)
    {
        const wxString text = wxString::FromUTF8(wildcard);
        g_toolkitComplained = false;
        const wxAssertHandler_t previous = wxSetAssertHandler(NoteComplaint);
        wxArrayString descriptions, patterns;
        wxParseCommonDialogsFilter(text, descriptions, patterns);
        wxSetAssertHandler(previous);
        EXPECT_EQ(wbIsToolkitWildcard(text), !g_toolkitComplained) << wildcard;
    }
}
