/*
 * Exercises the editor settings as plain data, with no editor window: the language a file name
 * selects, the tables Init builds, a round trip through a wxFileConfig, copies, colour texts and
 * style fonts. The tests that need the tables call Init first, and Load is then laid over those
 * defaults, so keys absent from the file leave them as they were. IsEqual on the global, style and
 * language parts tells whether two sets of settings agree. Languages refer to styles by name, so
 * those two tables have to stay in step.
 */
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/wfstream.h>

#include "codeeditor/editorsettings.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
struct LanguageCase
{
    const char* file;
    const char* language;
};

class LanguageForFile : public ::testing::TestWithParam<LanguageCase>
{
};

const LanguageCase kLanguageCases[] = {
    {"a.h", "C++"},
    {"/home/u/src/main.cpp", "C++"},
    {"page.xml", "XRC"},
    {"build.mak", "Make"},
    {"/p/Makefile", "Make"},
    {"/p/makefile.gcc", "Make"},
    {"/p/configure.in", "Make"},
    {"notes.doc", "Text"},
    {"run.sh", "Bash"},
    {"tool.py", "Python"},
    {"app.rc", "RC"},
    {"MAIN.CPP", "Default"},
    {"README", "Default"},
};

// Names one local file and no global one, so the result depends on that file alone. A wxFileConfig
// reads its file when constructed, so what one object wrote must be flushed before the next is
// opened on the same path.
std::unique_ptr<wxFileConfig> OpenConfig(const wxString& path)
{
    return std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE);
}
}  // namespace

TEST_P(LanguageForFile, PatternsMatchTheFileName)
{
    wbEditorSettings settings;
    settings.Init();
    EXPECT_EQ(GetParam().language, settings.GetLanguageNameForFile(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageForFile, ::testing::ValuesIn(kLanguageCases));

TEST(EditorSettings, InitMakesTheBuiltInTables)
{
    wbEditorSettings settings;
    settings.Init();
    EXPECT_GE(settings.m_globalSettings.m_marginWidth, 42);
    ASSERT_EQ(15u, settings.m_languageSettings.GetCount());
    const char* const names[] = {"C++",  "HTML",   "XRC", "Bash", "Batch", "Java",
                                 "JavaScript", "Make", "Perl", "Python", "RC", "Text",
                                 "Output", "Debugger", "Default"};
    // Names are compared by index, so the order of the languages is checked too: a new one needs
    // both the count and its place here updated.
    for (size_t i = 0; i < 15; ++i)
        EXPECT_EQ(names[i], settings.m_languageSettings.Item(i)->m_name);
    const wbEditorLanguageSettings& languages = settings.m_languageSettings;
    EXPECT_EQ(20u, languages.FindLanguage("C++")->GetStyleInfoCount());
    EXPECT_EQ(32u, languages.FindLanguage("XRC")->GetStyleInfoCount());
    EXPECT_EQ(7u, languages.FindLanguage("Make")->GetStyleInfoCount());
    EXPECT_FALSE(languages.FindLanguage("Output")->m_syntaxHighlighting);
    EXPECT_TRUE(languages.FindLanguage("Debugger")->m_wordWrap);

    // Every style a language names is in the style table.
    for (size_t i = 0; i < languages.GetCount(); ++i)
    {
        const wbEditorLanguage& language = *languages.Item(i);
        // A misspelt style name would only show up as a null from FindStyle; the streamed text
        // names the language and the index of the entry at fault.
        for (size_t s = 0; s < language.GetStyleInfoCount(); ++s)
            EXPECT_NE(nullptr, settings.m_styleSettings.FindStyle(language.GetStyleInfo(s).m_styleName))
                << language.m_name << " " << s;
    }
    const wbEditorStyle* margin = settings.m_styleSettings.FindStyle("Margin");
    ASSERT_NE(nullptr, margin);
    EXPECT_EQ("#ECE9D8", margin->m_backgroundColour);
}

TEST(EditorSettings, RoundTripThroughASettingsFile)
{
    TempDir dir;
    const wxString path = dir.File("settings.cnf");
    wbEditorSettings saved;
    saved.Init();
    // Changes are made in the global, style and language parts alike, so a part that Save or Load
    // skipped would differ at the end.
    saved.m_globalSettings.m_matchCase = true;
    saved.m_globalSettings.m_faceName = "Monospace";
    saved.m_globalSettings.m_pointSize = 12;
    saved.m_styleSettings.FindStyle("Comment line")->m_foregroundColour = "#102030";
    saved.m_styleSettings.FindStyle("Keyword2")->m_fontStyle = 3;
    saved.m_languageSettings.FindLanguage("C++")->m_useTabs = true;
    saved.m_languageSettings.FindLanguage("Make")->m_tabSize = 8;
    {
        auto config = OpenConfig(path);
        ASSERT_TRUE(saved.Save("Editor", *config));
        ASSERT_TRUE(config->Flush());
    }
    // Colour texts are stored as they stand.
    {
        auto config = OpenConfig(path);
        EXPECT_EQ("#ECE9D8", config->Read("Editor/Styles/Margin/BackgroundColour"));
        EXPECT_EQ("#102030", config->Read("Editor/Styles/Comment line/ForegroundColour"));
        // A style the list lacks is ignored on loading.
        config->Write("Editor/Styles/Nonesuch/ForegroundColour", "RED");
        config->Flush();
    }

    wbEditorSettings loaded;
    loaded.Init();
    // Shows that the defaults differ from what was saved; otherwise the equalities below could
    // hold without Load doing anything.
    EXPECT_FALSE(loaded.m_globalSettings.IsEqual(saved.m_globalSettings));
    auto config = OpenConfig(path);
    ASSERT_TRUE(loaded.Load("Editor", *config));
    EXPECT_TRUE(loaded.m_globalSettings.IsEqual(saved.m_globalSettings));
    EXPECT_TRUE(loaded.m_styleSettings.IsEqual(saved.m_styleSettings));
    EXPECT_TRUE(loaded.m_languageSettings.IsEqual(saved.m_languageSettings));
    // The unknown style in the file must not be added to the list: the count stays that of the
    // saved settings and the lookup finds nothing.
    EXPECT_EQ(saved.m_styleSettings.GetCount(), loaded.m_styleSettings.GetCount());
    EXPECT_EQ(nullptr, loaded.m_styleSettings.FindStyle("Nonesuch"));
}

TEST(EditorSettings, MissingKeysKeepTheDefaults)
{
    TempDir dir;
    auto config = OpenConfig(dir.File("empty.cnf"));
    wbEditorSettings fresh, loaded;
    fresh.Init();
    loaded.Init();
    // The file does not exist, so every key is missing. Load still reports success.
    EXPECT_TRUE(loaded.Load("Editor", *config));
    EXPECT_TRUE(loaded.m_globalSettings.IsEqual(fresh.m_globalSettings));
    EXPECT_TRUE(loaded.m_styleSettings.IsEqual(fresh.m_styleSettings));
    EXPECT_TRUE(loaded.m_languageSettings.IsEqual(fresh.m_languageSettings));
}

TEST(EditorSettings, ColourTexts)
{
    const wxColour margin = ParseEditorColour("#ECE9D8");
    ASSERT_TRUE(margin.IsOk());
    // The pairs of hex digits are red, green and blue: EC is 14 * 16 + 12 = 236, E9 is 233 and D8
    // is 216.
    EXPECT_EQ(236, margin.Red());
    EXPECT_EQ(233, margin.Green());
    EXPECT_EQ(216, margin.Blue());
    EXPECT_EQ("#ECE9D8", wbEditorStyle::ColourToString(margin));
    // A text that cannot be read gives an invalid colour, not some default one, so callers have to
    // test IsOk.
    EXPECT_FALSE(ParseEditorColour("#XYZ").IsOk());
    EXPECT_FALSE(ParseEditorColour("NO SUCH COLOUR").IsOk());
    EXPECT_EQ(wxTheColourDatabase->Find("SIENNA"), ParseEditorColour("SIENNA"));
}

TEST(EditorSettings, LanguageCopyHoldsOptionsOnly)
{
    wbEditorSettings settings;
    settings.Init();
    wbEditorLanguageSettings copy;
    copy.Copy(settings.m_languageSettings);
    EXPECT_TRUE(copy.IsEqual(settings.m_languageSettings));
    // The source has 20 style entries for C++ and the copy none, yet IsEqual held above: equality
    // covers the options and says nothing about the style entries.
    EXPECT_EQ(0u, copy.FindLanguage("C++")->GetStyleInfoCount());
    copy.FindLanguage("C++")->m_indentSize = 2;
    // The inequality also proves that the copy has language objects of its own; shared ones would
    // have changed on both sides and stayed equal.
    EXPECT_FALSE(copy.IsEqual(settings.m_languageSettings));

    wbEditorStyleSettings styles;
    styles.Copy(settings.m_styleSettings);
    EXPECT_TRUE(styles.IsEqual(settings.m_styleSettings));
    styles.FindStyle("Error")->m_faceName = "Serif";
    EXPECT_FALSE(styles.IsEqual(settings.m_styleSettings));
}

TEST(EditorSettings, StyleFontsFollowTheGlobalDefaults)
{
    wbGlobalEditorSettings global;
    global.m_pointSize = 11;
    wbEditorStyle style("Keyword1", "BLUE", "WHITE", wbEDITOR_STYLE_BOLD, "", -1);
    wxFont font = style.MakeFont(global);
    // The style was made with an empty face name and size -1, so the size comes from the global
    // settings: 11.
    EXPECT_EQ(11, font.GetPointSize());
    EXPECT_EQ(wxFONTWEIGHT_BOLD, font.GetWeight());
    // Handing back the font the style itself made is no change, and the return value says so.
    EXPECT_FALSE(style.UpdateFromFont(font, global));

    font.SetStyle(wxFONTSTYLE_ITALIC);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetPointSize(14);
    EXPECT_TRUE(style.UpdateFromFont(font, global));
    EXPECT_EQ(14, style.m_fontSize);
    // The style was bold before. Exactly italic is left, so the font's weight and slant replace
    // the old flags and are not added to them.
    EXPECT_EQ(wbEDITOR_STYLE_ITALIC, style.m_fontStyle);
}
