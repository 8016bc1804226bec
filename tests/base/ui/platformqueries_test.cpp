/*
 * Checks the answers about folders, processor, Wine and installed fonts on a system that is not
 * Windows. The expected values depend on the machine having a home directory and the DejaVu fonts.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "base/ui/platformqueries.h"
#include "support/testsupport.h"

TEST(PlatformQueries, FoldersProcessorAndCompatibilityLayer)
{
    EXPECT_EQ(GetProgramFilesFolder(), "/opt");
    EXPECT_EQ(GetSpecialFolder(wbCSIDL_PROFILE), wxGetHomeDir());
    EXPECT_FALSE(GetSpecialFolder(wbCSIDL_PERSONAL).empty());
    // An unknown folder number gives an empty text.
    EXPECT_EQ(GetSpecialFolder(9999), "");
    EXPECT_FALSE(GetProcessorName().empty());
    EXPECT_FALSE(IsRunningUnderWine());
    EXPECT_EQ(IsWine(), IsRunningUnderWine());
}

TEST(PlatformQueries, InstalledFontFilesByStyle)
{
    // The DejaVu fonts are installed with the build's dependencies.
    wxArrayString paths;
    wxArrayInt styles;
    ASSERT_TRUE(FindInstalledFontFiles("DejaVu Sans", paths, styles));
    ASSERT_EQ(paths.GetCount(), 4u);
    ASSERT_EQ(styles.GetCount(), 4u);
    const char* names[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                           "DejaVuSans-BoldOblique.ttf"};
    // The index is also the style: 0 is regular, 1 bold, 2 oblique and 3 both. Each path must
    // stand at the same position as its style.
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(styles[i], i);
        EXPECT_EQ(wxFileName(paths[i]).GetFullName(), names[i]);
        EXPECT_TRUE(wxFileExists(paths[i]));
    }
    EXPECT_EQ(GetFontResourceName(paths[1]), "DejaVu Sans Bold");
    // A file that exists but is no font gives an empty name, just as a missing file does.
    EXPECT_EQ(GetFontResourceName(fwtest::SourceDir() + "/resources/about.htm"), "");
    EXPECT_EQ(GetFontResourceName("/no/such/font.ttf"), "");

    // A typeface without files adds nothing; what the caller had still counts.
    wxArrayString none;
    wxArrayInt noStyles;
    EXPECT_FALSE(FindInstalledFontFiles("No Such Typeface Anywhere", none, noStyles));
    // The result tells whether the array holds anything after the call, so this one earlier entry
    // turns it to true.
    none.Add("/earlier/entry.ttf");
    EXPECT_TRUE(FindInstalledFontFiles("No Such Typeface Anywhere", none, noStyles));
    EXPECT_EQ(none.GetCount(), 1u);
}
