/*
 * Checks the texts of file dialog filters, lists of translated choices, boolean flags kept in a
 * configuration, and two small comparisons. Filters and choices are filled entry by entry and then
 * queried. The flags are tried without a store first, then with a file in a temporary folder,
 * where the stored keys are read back directly.
 */
#include <gtest/gtest.h>

#include "base/ui/translatedchoices.h"
#include "support/testsupport.h"

#include <wx/fileconf.h>

TEST(FileFilterList, WildcardTextsForFileDialogs)
{
    wxFileFilterList filters;
    // The last argument decides whether the patterns appear in the label: 0 gives "Images
    // (*.png;*.gif)", while 1 gives plain "Text".
    EXPECT_TRUE(filters.AddFileType("Images", "*.png;*.gif", 0));
    EXPECT_TRUE(filters.AddFileType("Text", "*.txt", 1));

    struct Case
    {
        const char* allTypes;
        int options;
        const char* expected;
    };
    // The combined entry comes last with option 0 and first with 2, and 8 leaves the patterns out
    // of its label. An empty name drops the combined entry altogether.
    const Case cases[] = {
        {"Known files", 0,
         "Images (*.png;*.gif)|*.png;*.gif|Text|*.txt|Known files (*.png;*.gif;*.txt)|*.png;*.gif;*.txt"},
        {"Known files", 2,
         "Known files (*.png;*.gif;*.txt)|*.png;*.gif;*.txt|Images (*.png;*.gif)|*.png;*.gif|Text|*.txt"},
        {"Known files", 8,
         "Images (*.png;*.gif)|*.png;*.gif|Text|*.txt|Known files|*.png;*.gif;*.txt"},
        {"", 2, "Images (*.png;*.gif)|*.png;*.gif|Text|*.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(filters.GetWildcard(c.allTypes, c.options), c.expected) << c.options;

    wxFileFilterList none;
    // The combined entry is written even when there are no patterns to put in it.
    EXPECT_EQ(none.GetWildcard("All", 2), "All ()|");
}

TEST(FileFilterList, ExtensionsMatchThePatterns)
{
    wxFileFilterList filters;
    // Spaces around a pattern and the case of letters do not matter. The question mark stands for
    // exactly one character, so "jpeg" matches and "jpg" does not.
    filters.AddFileType("Images", " *.PNG ; *.jp?g ", 0);
    // Patterns that match everything are not counted, or "txt" would be known.
    filters.AddFileType("Everything", "*.*;*", 0);
    struct Case
    {
        const char* extension;
        bool known;
    };
    for (const Case& c : {Case{"png", true}, Case{"PNG", true}, Case{"jpeg", true},
                          Case{"jpg", false}, Case{"txt", false}, Case{"", false}})
        EXPECT_EQ(filters.HasExtension(c.extension), c.known) << c.extension;
}

TEST(TranslatedChoices, MapsBetweenTextsAndTranslations)
{
    // Without a catalogue the translations are the texts themselves.
    wxTranslatedChoices choices;
    choices.Add("Left");
    choices.Add("Hidden", true);
    choices.Add("Right");
    EXPECT_EQ(wxJoin(choices.GetVisibleTranslations(), ','), "Left,Right");
    EXPECT_EQ(choices.FindByTranslation("Right"), "Right");
    EXPECT_EQ(choices.FindByTranslation("Hidden"), "");
    // Positions count visible entries only: "Hidden" is skipped, so 1 is "Right" and 2 is already
    // past the end.
    EXPECT_EQ(choices.GetUntranslatedAt(1), "Right");
    EXPECT_EQ(choices.GetUntranslatedAt(2), "");
    EXPECT_EQ(choices.GetUntranslatedAt(-1), "");
    EXPECT_EQ(choices.GetTranslation("Right"), "Right");
    EXPECT_EQ(choices.GetVisibleIndex("Right"), 1);
    // A hidden or unknown entry falls back to the first visible one, or to
    // the default.
    EXPECT_EQ(choices.GetTranslation("Hidden"), "Left");
    EXPECT_EQ(choices.GetVisibleIndex("Hidden"), 0);
    choices.SetDefault("Right");
    EXPECT_EQ(choices.GetVisibleIndex("Hidden"), 1);
    // A default that is no entry is ignored in the lookup, which returns to the first visible one.
    choices.SetDefault("Nowhere");
    EXPECT_EQ(choices.GetVisibleIndex("Hidden"), 0);

    wxTranslatedChoices copy = choices;
    EXPECT_EQ(copy.GetDefault(), "Nowhere");
    EXPECT_EQ(wxTranslatedChoices().GetTranslation("x"), "");
}

TEST(ConfigFlagSet, FlagsUnderOnePath)
{
    wxConfigFlagSet flags;
    // A flag that cannot be read counts as set.
    EXPECT_TRUE(flags.GetFlag("ShowGrid"));   // no store
    flags.SetFlag("ShowGrid", false);        // nothing happens

    // Declared before the configuration so that it is destroyed after it; wxFileConfig still
    // writes its file when it is destroyed.
    fwtest::TempDir dir;
    wxFileConfig config(wxEmptyString, wxEmptyString, dir.File("flags.cnf"), wxEmptyString,
                        wxCONFIG_USE_LOCAL_FILE);
    flags.SetConfig(&config);
    flags.AddName("ShowGrid");
    flags.AddName("SnapToGrid");
    EXPECT_EQ(flags.GetPath(), "General");
    EXPECT_EQ(flags.FindName("SnapToGrid"), 1);
    // Names are compared with regard to case.
    EXPECT_EQ(flags.FindName("snaptogrid"), -1);

    EXPECT_TRUE(flags.GetFlag("ShowGrid"));   // never written
    flags.SetFlag("ShowGrid", false);
    EXPECT_FALSE(flags.GetFlag("ShowGrid"));
    // Starts as true, so false can only have come from the stored key, which is the path and the
    // name joined by a slash.
    bool stored = true;
    EXPECT_TRUE(config.Read("General/ShowGrid", &stored));
    EXPECT_FALSE(stored);

    flags.SetPath("Editor");
    // Writes every added name under the new path, so both flags now exist below "Editor".
    flags.SetAllFlags(false);
    EXPECT_FALSE(flags.GetFlag("SnapToGrid"));
    EXPECT_TRUE(config.Exists("Editor/ShowGrid"));
}

TEST(Comparisons, TextsAndIntegers)
{
    EXPECT_TRUE(AreTextsEqual("Abc", "Abc"));
    EXPECT_FALSE(AreTextsEqual("Abc", "abc"));
    int a = 1, b = 2, c = 2;
    // The integers are passed by address, and the result is the sign of the comparison: 1 against
    // 2 gives -1.
    EXPECT_EQ(CompareInts(&a, &b), -1);
    EXPECT_EQ(CompareInts(&b, &a), 1);
    EXPECT_EQ(CompareInts(&b, &c), 0);
}
