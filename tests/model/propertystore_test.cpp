// Property stores in configuration files that other INI readers read too.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "model/propertystore.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using namespace fwtest;

// Runs a round trip with an outside reader in the middle: save, parse with Python, edit the file
// by hand, then load into a second store.
TEST(PropertyStore, SavesTypedValuesThatPythonReadsAndLoadsThemBack)
{
    TempDir dir;
    wxString path = dir.File(wxT("defaults.cnf"));
    wbPropertyStore store;
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(true, wxT("Use identifier prefix"))));
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(7L, wxT("Border size"))));
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(2.5, wxT("Scale"))));
    // The blanks at both ends, the backslash, the equals sign, the percent sign and the line break
    // are what INI readers tend to trim, split or interpret, so the value has to be written in a
    // form that survives them.
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(wxT(" a\\b=c%d\nnext "), wxT("Identifier prefix"))));
    // Held as text although it looks like a number; it must come back as "14.0", not as 14.
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(wxT("14.0"), wxT("VC++ tools version"))));
    ASSERT_TRUE(store.SaveToFile(path));

    // Python's parser lowercases keys by default, so optionxform is replaced to keep their case.
    // The raw parser does not expand percent signs.
    RunResult python = RunPython(R"(
import configparser, sys
c = configparser.RawConfigParser()
c.optionxform = str
c.read(sys.argv[1], encoding='utf-8')
s = c['Global Defaults']
print(sorted(s.keys()))
print(s['Use identifier prefix'], s['Border size'], s['Scale'], s['VC++ tools version'])
print(repr(s['Identifier prefix']))
)",
                                 ShellQuote(std::string(path.utf8_str())));
    ASSERT_EQ(python.exitCode, 0) << python.output << ReadBytes(path);
    // The sorted keys must follow one another exactly, so a stray key between them would break the
    // match.
    EXPECT_NE(python.output.find("'Border size', 'Identifier prefix', 'Scale', 'Use identifier prefix', "
                                 "'VC++ tools version'"),
              std::string::npos)
        << python.output;
    // A true boolean is written as 1, and the text 14.0 keeps its decimal.
    EXPECT_NE(python.output.find("1 7 2.5 14.0"), std::string::npos) << python.output;

    // Loading gives the same values with the same types; old names are
    // renamed and unknown entries ignored.
    std::string saved = ReadBytes(path);
    // The search text has 19 characters but only 18 are replaced, so the equals sign stays and the
    // entry keeps its value under the old name.
    saved.replace(saved.find("VC++ tools version="), 18, "Full VC++ version");
    // The first added line tests an unknown name. The second "Border size" sits in another
    // section, so its 99 must not replace the 7.
    WriteBytes(path, saved + "No such setting=1\n[Other]\nBorder size=99\n");
    // These definitions supply the types, and their values differ from the saved ones, so a value
    // that was not loaded shows up as a failure.
    wbPropertyStore loaded;
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(false, wxT("Use identifier prefix"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(0L, wxT("Border size"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(0.0, wxT("Scale"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(wxString(), wxT("Identifier prefix"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(wxString(), wxT("VC++ tools version"))));
    // Maps the name found in the file to the name the store uses now.
    wbPropertyRenameMap renames{{wxT("Full VC++ version"), wxT("VC++ tools version")}};
    ASSERT_TRUE(loaded.LoadFromFile(path, &renames));
    EXPECT_EQ(loaded.FindProperty(wxT("Use identifier prefix"))->GetType(), wxT("bool"));
    EXPECT_TRUE(loaded.FindProperty(wxT("Use identifier prefix"))->GetValueAsBool());
    EXPECT_EQ(loaded.FindProperty(wxT("Border size"))->GetType(), wxT("long"));
    EXPECT_EQ(loaded.FindProperty(wxT("Border size"))->GetValueAsLong(), 7);
    EXPECT_DOUBLE_EQ(loaded.FindProperty(wxT("Scale"))->GetValueAsDouble(), 2.5);
    EXPECT_EQ(loaded.GetPropertyString(wxT("Identifier prefix")), wxT(" a\\b=c%d\nnext "));
    EXPECT_EQ(loaded.GetPropertyString(wxT("VC++ tools version")), wxT("14.0"));
    EXPECT_EQ(loaded.FindProperty(wxT("No such setting")), nullptr);
    // Neither the unknown entry nor the old name added a property.
    EXPECT_EQ(loaded.GetProperties().GetCount(), 5u);
}

TEST(PropertyStore, PathListsKeepDuplicatesUntilRemoved)
{
    wbPaths paths;
    paths.AddPath(wxT("WXWIN"), wxT("/opt/wx"));
    paths.AddPath(wxT("WXWIN"), wxT("/usr"));
    EXPECT_TRUE(paths.HasPath(wxT("WXWIN")));
    EXPECT_FALSE(paths.HasPath(wxT("wxwin")));
    wbPaths copy;
    copy.Copy(paths);
    EXPECT_TRUE(copy.IsEqual(paths));
    // Only the first entry of that name goes: "/opt/wx" is removed and "/usr" moves to index 0.
    // The copy still holds both, so the lists no longer match.
    EXPECT_TRUE(paths.RemovePath(wxT("WXWIN")));
    EXPECT_EQ(paths.GetValues()[0], wxT("/usr"));
    EXPECT_FALSE(copy.IsEqual(paths));
    EXPECT_FALSE(paths.RemovePath(wxT("MSYSDIR")));
}

TEST(PropertyStore, WritesEveryPropertyAtTheConfigurationsPathAndReadsItBack)
{
    wbPropertyStore store;
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(true, wxT("Use identifier prefix"))));
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(7L, wxT("Border size"))));
    store.AddProperty(new wbProperty(wxT("help"), wxVariant(wxT("a=b c"), wxT("Identifier prefix"))));
    wxStringInputStream empty(wxEmptyString);
    // Made from a stream, the configuration lives in memory and needs no file on disk.
    wxFileConfig config(empty);
    // Writing and reading both work relative to this path. It must still be current after
    // WriteToConfig, because the count, the direct Read and ReadFromConfig below rely on it.
    config.SetPath(wxT("/Some/Group"));
    ASSERT_TRUE(store.WriteToConfig(config));
    EXPECT_EQ(config.GetNumberOfEntries(), 3u);
    EXPECT_EQ(config.Read(wxT("Border size"), wxEmptyString), wxT("7"));

    wbPropertyStore loaded;
    // Each starting value differs from the stored one, so the checks pass only if reading replaced
    // it.
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(false, wxT("Use identifier prefix"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(0L, wxT("Border size"))));
    loaded.AddProperty(new wbProperty(wxT("help"), wxVariant(wxString(), wxT("Identifier prefix"))));
    ASSERT_TRUE(loaded.ReadFromConfig(config));
    EXPECT_TRUE(loaded.FindProperty(wxT("Use identifier prefix"))->GetValueAsBool());
    EXPECT_EQ(loaded.FindProperty(wxT("Border size"))->GetValueAsLong(), 7);
    EXPECT_EQ(loaded.GetPropertyString(wxT("Identifier prefix")), wxT("a=b c"));
}
