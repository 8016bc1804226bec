/*
 * Checks how a system description is shortened to a friendly name, first with fixed texts and then
 * with the text of the machine running the test.
 */
#include <gtest/gtest.h>

#include "base/text/osversion.h"

TEST(OsVersion, FriendlyNames)
{
    const struct
    {
        // The kernel suffix is cut off, and a text with nothing to shorten, such as "Plan 9",
        // comes back unchanged.
        const char* description;
        const char* name;
    } cases[] = {
        {"Windows NT 6.1 (build 7601, Service Pack 1)", "Windows 7"},
        {"Windows NT 6.2 (build 9200)", "Windows 8+"},
        {"Windows NT 10.0 (build 19045)", "Windows 10"},
        {"Windows NT 5.1", "Windows XP (32-bit)"},
        {"Windows XP (build 2600, Service Pack 3)", "Windows XP"},
        {"Debian GNU/Linux 12 (bookworm) (kernel Linux 6.1.0 x86_64)",
         "Debian GNU/Linux 12 (bookworm)"},
        {"Plan 9", "Plan 9"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FriendlyWindowsName(c.description), c.name) << c.description;
}

TEST(OsVersion, ThisSystemIsNamed)
{
    // The text differs between machines, so just general properties are checked.
    const wxString description = GetOSDescriptionText();
    EXPECT_FALSE(description.empty());
    const wxString name = FriendlyWindowsName(description);
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.Find(" (kernel"), wxNOT_FOUND);
    EXPECT_TRUE(HeapIsValid());
}
