// The title of a document made from clipboard text.
#include <gtest/gtest.h>

#include "framework/notes/notetemplates.h"

namespace
{
TEST(ClipboardTitle, TakesTheTrimmedFirstLineUpToFortyCharacters)
{
    const wxString forty(wxT('x'), 40);
    const wxString wide(wxT('\x6F22'), 45);
    struct Case
    {
        wxString text;
        wxString title;
    };
    for (const Case& c : {
             Case{wxT(""), wxT("")},
             Case{wxT(" \t Plan \r\n"), wxT("Plan")},
             Case{wxT("first\nsecond"), wxT("first")},
             Case{wxT("first\r\nsecond"), wxT("first")},
             Case{wxT("\n\n  late start\nnext"), wxT("late start")},
             Case{wxT("old\rmac"), wxT("old")},
             Case{forty, forty},
             Case{forty + wxT("y"), forty + wxT("...")},
             Case{wide, wide.Left(40) + wxT("...")},
             // Only ASCII blanks are trimmed.
             Case{wxT("\u00A0kept\u00A0"), wxT("\u00A0kept\u00A0")},
             // The line is cut before it is shortened.
             Case{wxT("short\n") + forty + forty, wxT("short")},
         })
        EXPECT_EQ(pmMakeClipboardTitle(c.text), c.title) << c.text;
}
}  // namespace
