// The toolkit's names and forms that what an import read may give to the
// generated code, held against the toolkit itself.
#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/filefn.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/toolkitclasses.h"
#include "model/toolkitnames.h"
#include "support/testsupport.h"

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

// Every name the records and the loader's own lists may give the generated
// C++ as it stands (a style a class's handler takes, a default style and
// what it stands for, a kept tag's names) is one the installed headers
// declare: the loader takes a few names the headers declare only for old
// programs, which a source built against them cannot name.
TEST(ToolkitNames, EveryNameTheRecordsGiveTheCodeIsDeclaredByTheInstalledHeaders)
{
    std::map<std::string, std::string> names;   // name -> where it comes from
    std::set<std::string> headers;
    auto add = [&names](const wxString& text, wxUniChar separator, const wxString& where) {
        for (wxString name : wxSplit(text, separator, wxT('\0')))
            if (name.Trim(true).Trim(false).StartsWith(wxT("wx")))
                names.emplace(std::string(name.utf8_str()), std::string(where.utf8_str()));
    };
    for (const bool extended : {false, true})
        add(wxJoin(wbLoaderStyleNames(wxEmptyString, extended), wxT(' ')), wxT(' '), wxT("every window"));
    for (const wbToolkitClass& record : wbGetToolkitClasses())
    {
        const wxString className = record.m_className;
        if (record.m_header)
            headers.insert(std::string(wxString(record.m_header).utf8_str()));
        if (record.m_styles)
            add(record.m_styles, wxT(' '), className);
        if (record.m_defaultStyle)
            add(record.m_defaultStyle, wxT('|'), className + wxT(" default"));
        if (record.m_defaultExpansion)
            add(record.m_defaultExpansion, wxT('|'), className + wxT(" default"));
        for (const wbKeptTagNames& tag : record.m_keptNames)
            add(tag.m_names, wxT(' '), className + wxT(" <") + tag.m_tag + wxT(">"));
    }
    // The wizard's header, which its element's code includes.
    headers.insert("wx/wizard.h");
    ASSERT_GT(names.size(), 100u);
    for (const std::string& failure : fwtest::UndeclaredNameFailures(names, {headers.begin(), headers.end()}))
        ADD_FAILURE() << failure;
}
