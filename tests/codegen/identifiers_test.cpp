// Identifier names, values and class names of generated code.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "codegen/controlidentifiers.h"
#include "model/identifiercounts.h"
#include "model/identifiernaming.h"
#include "support/testsupport.h"

namespace
{
// A few standard identifiers and one external symbol without a value.
class TestTable : public wbIdentifierLookup
{
public:
    // Success and value are reported separately: wxID_ANY and EXTERNAL_ID are both found, yet with
    // -1, so a caller must look at the value as well as the result. An unknown name returns false
    // and leaves value as it was.
    bool FindIdentifier(const wxString& name, long& value) const override
    {
        // Built on the first call and shared by the later ones; being const, it cannot carry
        // anything from one test into another.
        static const std::map<wxString, long> table = {
            {"wxID_ANY", -1}, {"wxID_OK", 5100}, {"wxID_CANCEL", 5101}, {"EXTERNAL_ID", -1}};
        auto it = table.find(name);
        if (it == table.end())
            return false;
        value = it->second;
        return true;
    }
};

// Repeats in the list are counted, not merged: {"ID_BUTTON", "ID_BUTTON"} means two uses of one
// name, which is how a case describes a pasted duplicate. An empty list leaves all names free.
wbIdentifierCounts NameCounts(std::initializer_list<const char*> names)
{
    wbIdentifierCounts counts;
    for (const char* name : names)
        counts.CountName(name);
    return counts;
}

// The switches and the texts are set independently, so a case can switch a prefix on with no text,
// or give a text that is switched off. The naming functions answer these combinations differently.
wbIdentifierAffixes Affixes(bool usePrefix, const char* prefix, bool useSuffix, const char* suffix)
{
    wbIdentifierAffixes a;
    a.m_usePrefix = usePrefix;
    a.m_prefix = prefix;
    a.m_useSuffix = useSuffix;
    a.m_suffix = suffix;
    return a;
}
}  // namespace

// The name comes from the class name or, when that is empty, from the base class without its "wx",
// in upper case. A number that makes it unique goes before the suffix: wxTextCtrl with "IDC_" and
// "_X" gives IDC_TEXTCTRL_X, and as that is taken, IDC_TEXTCTRL1_X.
TEST(IdentifierNaming, DerivesNamesFromTheClass)
{
    // With both switches off the result still gets "ID_". A prefix that is switched on but empty
    // removes it, giving BUTTON; if no class is known either, nothing would be left, and ID_WINDOW
    // stands in.
    const wbIdentifierAffixes none;
    struct Case
    {
        const char* className;
        const char* baseClass;
        wbIdentifierAffixes affixes;
        const char* current;
        // The counts include the element's own use of its current name, and one use is forgiven
        // for it. With an empty current name nothing is forgiven: ID_BUTTON and ID_BUTTON1 are
        // both taken, so the next is ID_BUTTON2.
        wbIdentifierCounts counts;
        const char* expected;
    } cases[] = {
        {"", "wxButton", none, "ID_BUTTON", NameCounts({"ID_BUTTON"}), "ID_BUTTON"},
        // A pasted duplicate: its own use and another element's.
        {"", "wxButton", none, "ID_BUTTON", NameCounts({"ID_BUTTON", "ID_BUTTON"}), "ID_BUTTON1"},
        {"", "wxButton", none, "", NameCounts({"ID_BUTTON", "ID_BUTTON1"}), "ID_BUTTON2"},
        {"MyDialog", "wxDialog", none, "", NameCounts({}), "ID_MYDIALOG"},
        {"IDSpecial", "wxPanel", none, "", NameCounts({}), "IDSPECIAL"},
        {"", "", none, "", NameCounts({}), "ID_"},
        {"ns::Panel", "wxPanel", none, "", NameCounts({}), "ID_NS_PANEL"},
        {"", "wxButton", Affixes(true, "IDC_", false, ""), "", NameCounts({}), "IDC_BUTTON"},
        {"ID_Thing", "", Affixes(true, "IDC_", false, ""), "", NameCounts({}), "IDC_THING"},
        {"", "wxButton", Affixes(true, "", false, ""), "", NameCounts({}), "BUTTON"},
        {"", "", Affixes(true, "", false, ""), "", NameCounts({}), "ID_WINDOW"},
        {"", "wxButton", Affixes(false, "", true, "_ID"), "", NameCounts({"ID_BUTTON_ID"}),
         "ID_BUTTON1_ID"},
        {"", "wxTextCtrl", Affixes(true, "IDC_", true, "_X"), "", NameCounts({"IDC_TEXTCTRL_X"}),
         "IDC_TEXTCTRL1_X"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, wbIdentifierNaming::DeriveIdName(c.className, c.baseClass, c.affixes,
                                                               c.current, c.counts))
            << c.className << "/" << c.baseClass;
}

// The "m_" goes, the first letter is raised and the other letters keep their case. No counts are
// passed, so the result is not made unique. An empty prefix that is switched on falls back to
// "ID_" here, whereas DeriveIdName then uses no prefix; a suffix alone is enough to do without
// one, as in OkButton_ID.
TEST(IdentifierNaming, DerivesNamesFromMemberVariables)
{
    struct Case
    {
        const char* member;
        wbIdentifierAffixes affixes;
        const char* expected;
    } cases[] = {
        {"m_okButton", wbIdentifierAffixes(), "ID_OkButton"},
        {"okButton", wbIdentifierAffixes(), "ID_OkButton"},
        {"m_okButton", Affixes(true, "IDC_", false, ""), "IDC_OkButton"},
        {"m_okButton", Affixes(false, "IDC_", true, "_ID"), "OkButton_ID"},
        {"m_okButton", Affixes(true, "", false, "_ID"), "ID_OkButton"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, wbIdentifierNaming::IdNameFromMemberName(c.member, c.affixes))
            << c.member;
}

// The search goes upwards from the first argument; the second is the value the element holds now,
// whose single use does not block it.
TEST(IdentifierNaming, AllocatesTheLowestFreeValue)
{
    wbIdentifierCounts counts;
    counts.CountValue(10000);
    counts.CountValue(10002);
    EXPECT_EQ(10001, wbIdentifierNaming::AllocateIdValue(10000, -1, counts));
    // The element's own current value is free for it.
    EXPECT_EQ(10000, wbIdentifierNaming::AllocateIdValue(10000, 10000, counts));
    // A second use of 10000 means another element has it too, so holding it no longer helps and
    // the search moves on to 10001.
    counts.CountValue(10000);
    EXPECT_EQ(10001, wbIdentifierNaming::AllocateIdValue(10000, 10000, counts));
    // Starting at 10002, which is taken, the answer is 10003: the free 10001 lies below the start
    // and is not considered, though the element holds it.
    EXPECT_EQ(10003, wbIdentifierNaming::AllocateIdValue(10002, 10001, counts));

    // The second argument is the asker's own name. After one use of "A", an asker named "A" sees
    // it as free and an asker named "B" sees it as taken.
    EXPECT_TRUE(counts.IsNameTaken("A", "") == false);
    counts.CountName("A");
    EXPECT_FALSE(counts.IsNameTaken("A", "A"));
    EXPECT_TRUE(counts.IsNameTaken("A", "B"));
    // Clearing must drop the values along with the names: 10000 had been counted twice by now.
    counts.Clear();
    EXPECT_EQ(0, counts.GetValueCount(10000));
}

// The class is put in front when enums are on, unless the flags rule it out as 5 does; force
// overrides both, as the fourth case shows. An empty class name leaves the identifier bare, since
// "::ID_BUTTON" would name something global. An identifier the table knows with a real value, such
// as wxID_OK, belongs to no class.
TEST(IdentifierNaming, QualifiesIdentifiersInEnumMode)
{
    TestTable table;
    struct Case
    {
        const char* name;
        const char* className;
        bool useEnums;
        int flags;
        bool force;
        const char* expected;
    } cases[] = {
        {"ID_BUTTON", "MyDialog", true, 6, false, "MyDialog::ID_BUTTON"},
        {"ID_BUTTON", "MyDialog", false, 6, false, "ID_BUTTON"},
        {"ID_BUTTON", "MyDialog", true, 5, false, "ID_BUTTON"},        // XRC mode
        {"ID_BUTTON", "MyDialog", false, 5, true, "MyDialog::ID_BUTTON"},
        {"ID_BUTTON", "", true, 6, false, "ID_BUTTON"},
        {"wxID_OK", "MyDialog", true, 6, false, "wxID_OK"},
        // In the table but without a value: still the class's own.
        {"EXTERNAL_ID", "MyDialog", true, 6, false, "MyDialog::EXTERNAL_ID"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, wbIdentifierNaming::QualifyIdName(c.name, c.className, c.useEnums,
                                                                c.flags, c.force, &table))
            << c.name << " " << c.flags;
}

TEST(IdentifierNaming, MakesClassNamesUnique)
{
    std::set<wxString> taken = {"MyDialog", "MyDialog1"};
    // The caller decides what counts as taken. The plain name is tried first, then numbers from 1:
    // MyDialog and MyDialog1 are taken, so MyDialog2 results. Nothing is reserved by asking, so a
    // caller that wants two names must record the first.
    auto isTaken = [&](const wxString& name) { return taken.count(name) > 0; };
    EXPECT_EQ("MyDialog2", wbIdentifierNaming::MakeUniqueClassName("MyDialog", isTaken));
    EXPECT_EQ("MyPanel", wbIdentifierNaming::MakeUniqueClassName("MyPanel", isTaken));
}

TEST(ControlIdentifiers, DeclarationsCompileInBothModes)
{
    TestTable table;
    // Three of the six pairs must declare nothing: wxID_OK and EXTERNAL_ID are in the table, and
    // the second ID_BUTTON would repeat an enumerator, which does not compile.
    const std::pair<const char*, long> ids[] = {
        {"ID_MYDIALOG", 10000}, {"ID_BUTTON", 10001}, {"wxID_OK", 5100},
        {"ID_BUTTON", 10001},   {"ID_TEXTCTRL", 10002}, {"EXTERNAL_ID", 10003}};

    // A list remembers the names it was given, so one object has to serve a whole class; a new one
    // for each identifier would declare ID_BUTTON twice.
    wbControlIdentifierList defines(false, &table);
    wbControlIdentifierList enums(true, &table);
    wxString defineLines, enumEntries;
    for (const auto& id : ids)
    {
        // Add returns the text for this identifier alone, and nothing for one that needs no
        // declaration. An enum entry cannot know whether another follows, so the comma comes with
        // the next entry and the last stays without one.
        defineLines += defines.Add(id.first, id.second);
        enumEntries += enums.Add(id.first, id.second);
    }
    EXPECT_EQ("#define ID_MYDIALOG 10000\n#define ID_BUTTON 10001\n#define ID_TEXTCTRL 10002\n",
              defineLines);
    EXPECT_EQ("\t\tID_MYDIALOG = 10000,\n\t\tID_BUTTON = 10001,\n\t\tID_TEXTCTRL = 10002",
              enumEntries);
    // Five distinct names were given, so the list also holds wxID_OK and EXTERNAL_ID, which
    // produced no text.
    EXPECT_EQ(5u, enums.GetNames().GetCount());
    // Without entries there is no enum at all, so a class without identifiers of its own gets no
    // empty block.
    EXPECT_EQ("", wbControlIdentifierList::WrapEnum(""));

    // The enum inside the class, used through the qualified names, gives
    // the values back; so do the defines.
    auto qualified = [&](const char* name) {
        // The buffer from utf8_str() is a temporary; copying it into a std::string lets the text
        // outlive this expression and be joined with +.
        return std::string(
            wbIdentifierNaming::QualifyIdName(name, "MyDialog", true, 6, false, &table).utf8_str());
    };
    // The enum sits under "public:" because main reads it from outside the class. The order of the
    // arguments fixes the expected line: button, text control, wxID_OK, dialog.
    const std::string enumProgram =
        "#include <wx/defs.h>\n"
        "#include <cstdio>\n"
        "class MyDialog\n{\npublic:\n" +
        std::string(wbControlIdentifierList::WrapEnum(enumEntries).utf8_str()) +
        "};\n"
        "int main()\n{\n"
        "    std::printf(\"%d %d %d %d\\n\", (int) " + qualified("ID_BUTTON") + ", (int) " +
        qualified("ID_TEXTCTRL") + ", (int) " + qualified("wxID_OK") + ", (int) " +
        qualified("ID_MYDIALOG") + ");\n"
        "    return 0;\n}\n";
    fwtest::CompileRunResult enumResult = fwtest::CompileAndRun({{"main.cpp", enumProgram}});
    ASSERT_TRUE(enumResult.Compiled()) << enumResult.compile.output << enumProgram;
    EXPECT_EQ("10001 10002 5100 10000\n", enumResult.run.output);

    // The defines stand before main and need no class in front. They expand to plain numbers, so
    // just wxID_OK, an enumerator of the toolkit, is cast for %d.
    const std::string defineProgram =
        "#include <wx/defs.h>\n#include <cstdio>\n" + std::string(defineLines.utf8_str()) +
        "int main()\n{\n    std::printf(\"%d %d %d %d\\n\", ID_BUTTON, ID_TEXTCTRL, (int) wxID_OK, "
        "ID_MYDIALOG);\n    return 0;\n}\n";
    fwtest::CompileRunResult defineResult = fwtest::CompileAndRun({{"main.cpp", defineProgram}});
    ASSERT_TRUE(defineResult.Compiled()) << defineResult.compile.output;
    EXPECT_EQ("10001 10002 5100 10000\n", defineResult.run.output);
}
