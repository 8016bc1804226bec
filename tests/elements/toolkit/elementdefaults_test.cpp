// The per-kind element defaults: the built-in set, the defaults file as
// another program reads it, reading it back, and applying the values.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "model/property.h"
#include "support/configparsersupport.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "toolkit/elementdefaults.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

namespace
{

// Tests share one route: load the standard catalogue, edit a kind through the pointer FindById
// gives, save to a temporary folder, then read the result with configparser or into a second
// catalogue. The test framework builds a new fixture for each test, so edits and files from one
// test do not reach the next.
class ElementDefaultsTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, which matters because the bodies use
    // FindById's result without a null check.
    void SetUp() override { ASSERT_TRUE(m_catalogue.LoadStandardToolkit()); }

    wxString DefaultsPath() const { return m_dir.File("ElementDefaults.def"); }

    // The defaults file as configparser reads it.
    fwtest::ConfigGroups ReadBack() const { return fwtest::ReadConfigGroups(DefaultsPath()); }

    fwtest::TempDir m_dir;
    wbElementDescriptions m_catalogue;
};

TEST_F(ElementDefaultsTest, BuiltInDefaultsAreTheSizerItemProperties)
{
    wbElementDescription* button = m_catalogue.FindById(1300);
    EXPECT_EQ(button->GetDefaultProperties().GetCount(), 0u);
    // Leftover is planted to show that DefineDefaultProperties starts the set afresh: afterwards
    // the count is exactly that of the table and Leftover is gone.
    button->GetDefaultProperties().SetPropertyString("Leftover", "x");
    button->DefineDefaultProperties();
    const wbProperties& defaults = button->GetDefaultProperties();

    // Expected values are kept as text. A bool is judged by its first character, other types by
    // their whole string form, and a flag of 0 means no style bit.
    struct Row
    {
        const char* name;
        const char* type;
        const char* value;
        const char* styleGroup;
        const char* exclusiveGroup;
        int flag;
        const char* minVersion;
        const char* maxVersion;
    };
    // Order counts, as rows are matched by index and the saved file lists the values in the same
    // sequence. The four border-style bits, 0x10, 0x20, 0x40 and 0x80, combine to 0xF0, which is
    // wxALL, as checked at the end. The two min-size rows exclude each other and their version
    // ranges do not overlap: one ends at 2.5.1, the other begins at 2.5.2.
    const Row rows[] = {
        {"X", "long", "-1", "", "", 0, "", ""},
        {"Y", "long", "-1", "", "", 0, "", ""},
        {"Width", "long", "-1", "", "", 0, "", ""},
        {"Height", "long", "-1", "", "", 0, "", ""},
        {"AlignH", "string", "Centre", "", "", 0, "", ""},
        {"AlignV", "string", "Centre", "", "", 0, "", ""},
        {"Stretch factor", "long", "0", "", "", 0, "", ""},
        {"Border", "long", "5", "", "", 0, "", ""},
        {"wxLEFT", "bool", "1", "border-style", "", 0x10, "", ""},
        {"wxRIGHT", "bool", "1", "border-style", "", 0x20, "", ""},
        {"wxTOP", "bool", "1", "border-style", "", 0x40, "", ""},
        {"wxBOTTOM", "bool", "1", "border-style", "", 0x80, "", ""},
        {"wxSHAPED", "bool", "0", "sizer-flag", "", 0x4000, "", ""},
        {"wxADJUST_MINSIZE", "bool", "0", "sizer-flag", "min-size", 0, "2.3.0", "2.5.1"},
        {"wxFIXED_MINSIZE", "bool", "0", "sizer-flag", "min-size", 0x8000, "2.5.2", ""},
    };
    // This must stop the test on a mismatch, because the loop runs to the set's count and would
    // otherwise index past the end of rows.
    ASSERT_EQ(defaults.GetCount(), sizeof(rows) / sizeof(rows[0]));
    for (size_t i = 0; i < defaults.GetCount(); i++)
    {
        const Row& row = rows[i];
        const wbProperty* p = defaults.GetNth(i);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(p->GetName(), row.name);
        EXPECT_EQ(p->GetType(), row.type);
        // Comparing bools as values keeps the test independent of how a bool property spells
        // itself as text.
        if (p->GetType() == "bool")
            EXPECT_EQ(p->GetValueAsBool(), row.value[0] == '1');
        else
            EXPECT_EQ(p->GetValueAsString(), row.value);
        EXPECT_EQ(p->GetStyleGroup(), row.styleGroup);
        EXPECT_EQ(p->GetExclusiveGroup(), row.exclusiveGroup);
        EXPECT_EQ(p->GetStyleBit(), row.flag);
        EXPECT_EQ(p->GetMinVersion(), row.minVersion);
        EXPECT_EQ(p->GetMaxVersion(), row.maxVersion);
        EXPECT_FALSE(p->GetHelpText().empty());
    }
    EXPECT_EQ(defaults.FindProperty("AlignH")->GetEditorKind(), "choice");
    EXPECT_EQ(wxJoin(defaults.FindProperty("AlignH")->GetChoices(), ','), "Left,Right,Centre,Expand");
    EXPECT_EQ(wxJoin(defaults.FindProperty("AlignV")->GetChoices(), ','), "Top,Bottom,Centre,Expand");
    // This is the other half of the Leftover check: a redefinition that only added or overwrote
    // would have kept the name.
    EXPECT_EQ(defaults.FindProperty("Leftover"), nullptr);
    // The flag values are the toolkit's own.
    EXPECT_EQ(defaults.GetStyleValue("border-style"), long(wxALL));
}

TEST_F(ElementDefaultsTest, FreshCatalogueWritesOneGroupPerKindReadableByConfigParser)
{
    // No kind has had its defaults defined yet, so the groups carry just CategoryName, UseDefaults
    // and AppKinds, with no property values.
    ASSERT_TRUE(m_catalogue.SaveDefaults(DefaultsPath()));

    // CR LF after every line, no byte-order mark, UTF-8.
    const std::string bytes = fwtest::ReadBytes(DefaultsPath());
    // An empty file has to end the test here: size() - 2 is unsigned and would wrap round, making
    // substr throw.
    ASSERT_FALSE(bytes.empty());
    EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Both directions are checked, since a line feed without a carriage return and a carriage
    // return without a line feed are separate mistakes. The bounds tests come first so that the
    // neighbour is not read outside the string.
    for (size_t i = 0; i < bytes.size(); i++)
        if (bytes[i] == '\n')
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare line feed at " << i;
        else if (bytes[i] == '\r')
        {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at " << i;
        }

    fwtest::ConfigGroups read = ReadBack();
    ASSERT_EQ(read.exitCode, 0) << read.output;
    // The sequence comes from a separate list because the map sorts its keys and cannot show the
    // order of groups in the file.
    const std::vector<wxString>& order = read.order;
    std::map<wxString, wxString>& groups = read.groups;

    // Every kind but the tasks, in catalogue order.
    std::vector<wxString> expected;
    for (const wbElementDescription* kind : m_catalogue.GetDescriptions())
        if (kind->GetCategory() != "Tasks")
            expected.push_back(kind->GetName());
    // The full catalogue holds 90 kinds, so 86 here means that four belong to Tasks and are left
    // out of the file.
    EXPECT_EQ(expected.size(), 86u);
    EXPECT_EQ(order, expected);

    EXPECT_EQ(groups["wxBoxSizer (horizontal)"], "CategoryName=Sizers;UseDefaults=0;AppKinds=");
    EXPECT_EQ(groups["Foreign Window"], "CategoryName=Custom;UseDefaults=0;AppKinds=");
    EXPECT_EQ(groups["wxButton"], "CategoryName=Buttons;UseDefaults=0;AppKinds=Standard");
    // The map's operator[] yields an empty string for an unknown key, so this holds whether the
    // group is absent or has no keys.
    EXPECT_EQ(groups["Managed Windows"], "");
    EXPECT_EQ(groups["wxDialog"], "CategoryName=Managed Windows;UseDefaults=0;AppKinds=Standard");
}

TEST_F(ElementDefaultsTest, EditedDefaultsRoundTripThroughTheFile)
{
    wbElementDescription* button = m_catalogue.FindById(1300);
    button->DefineDefaultProperties();
    button->SetUseDefaults(true);
    button->GetDefaultProperties().SetPropertyString("AlignH", "Left");
    button->GetDefaultProperties().SetPropertyBool("wxLEFT", false);
    button->GetDefaultProperties().SetPropertyLong("Border", 12);
    // The static text gets a changed value but its switch stays off, to show that values are saved
    // and read back whatever UseDefaults says.
    wbElementDescription* text = m_catalogue.FindById(1312);
    text->DefineDefaultProperties();
    text->GetDefaultProperties().SetPropertyLong("Stretch factor", 1);
    ASSERT_TRUE(m_catalogue.SaveDefaults(DefaultsPath()));

    fwtest::ConfigGroups read = ReadBack();
    ASSERT_EQ(read.exitCode, 0) << read.output;
    std::map<wxString, wxString>& groups = read.groups;
    // The three leading keys are followed by all fifteen properties in definition order, not just
    // the edited ones, with bools written as 0 or 1.
    EXPECT_EQ(groups["wxButton"],
              "CategoryName=Buttons;UseDefaults=1;AppKinds=Standard;X=-1;Y=-1;Width=-1;Height=-1;"
              "AlignH=Left;AlignV=Centre;Stretch factor=0;Border=12;wxLEFT=0;wxRIGHT=1;wxTOP=1;"
              "wxBOTTOM=1;wxSHAPED=0;wxADJUST_MINSIZE=0;wxFIXED_MINSIZE=0");

    wbElementDescriptions loaded;
    // The kinds must be there before the defaults are read, because LoadDefaults merges into known
    // kinds and creates none.
    loaded.LoadStandardToolkit();
    EXPECT_TRUE(loaded.LoadDefaults(DefaultsPath()));
    EXPECT_EQ(loaded.GetCount(), 90u);
    const wbElementDescription* readButton = loaded.FindById(1300);
    EXPECT_TRUE(readButton->GetUseDefaults());
    EXPECT_TRUE(readButton->GetDefaultProperties().IsEqual(button->GetDefaultProperties()));
    EXPECT_EQ(readButton->GetDefaultProperties().GetPropertyString("AlignH"), "Left");
    EXPECT_FALSE(readButton->GetDefaultProperties().GetPropertyBool("wxLEFT"));
    // The file holds plain text, so the long type has to be restored while reading.
    EXPECT_EQ(readButton->GetDefaultProperties().FindProperty("Border")->GetType(), "long");
    EXPECT_EQ(loaded.FindById(1312)->GetDefaultProperties().GetPropertyLong("Stretch factor"), 1);
    EXPECT_FALSE(loaded.FindById(1312)->GetUseDefaults());
    // This test gives the gauge no defaults in m_catalogue, while the loaded one has fifteen.
    // Equality of catalogues therefore does not replace the IsEqual check on the button above.
    EXPECT_TRUE(loaded == m_catalogue);

    // A kind whose defaults were never edited reads back with the built-in
    // values, not with blanks.
    const wbProperties& gauge = loaded.FindById(1320)->GetDefaultProperties();
    // The gauge's group has no property keys at all, so these fifteen values come from the
    // built-in set.
    ASSERT_EQ(gauge.GetCount(), 15u);
    EXPECT_EQ(gauge.GetPropertyString("AlignH"), "Centre");
    EXPECT_EQ(gauge.GetPropertyLong("Border"), 5);
    EXPECT_EQ(gauge.GetPropertyLong("Width"), -1);
    EXPECT_TRUE(gauge.GetPropertyBool("wxBOTTOM"));
}

TEST_F(ElementDefaultsTest, ReadingMergesKnownKindsOnly)
{
    // What another run, or another hand, may leave in the file.
    const std::string file =
        "[wxButton]\r\n"
        "CategoryName=Static\r\n"
        "UseDefaults=1\r\n"
        "AppKinds=Standard|Mobile\r\n"
        "Border=9\r\n"
        "AlignV=Expand\r\n"
        "[wxWindow]\r\n"
        "UseDefaults=1\r\n"
        "wxTOP=0\r\n"
        "[Add Function]\r\n"
        "CategoryName=Tasks\r\n"
        "UseDefaults=1\r\n"
        "[MyControl]\r\n"
        "CategoryName=Custom\r\n"
        "UseDefaults=1\r\n"
        "[NoCategory]\r\n"
        "Border=3\r\n"
        "[wxGauge]\r\n"
        "CategoryName=Static\r\n"
        "Border=%HOME%\r\n"
        "AlignH=$HOME\r\n";
    ASSERT_TRUE(fwtest::WriteBytes(DefaultsPath().ToStdString(), file));
    // Switched on beforehand, so that a flag left alone can be told from one reset to false.
    m_catalogue.FindById(1320)->SetUseDefaults(true);

    EXPECT_TRUE(m_catalogue.LoadDefaults(DefaultsPath()));

    // Groups that name no kind add nothing; tasks keep no defaults.
    EXPECT_EQ(m_catalogue.GetCount(), 90u);
    EXPECT_EQ(m_catalogue.FindByName("MyControl"), nullptr);
    EXPECT_EQ(m_catalogue.FindByName("NoCategory"), nullptr);
    // The file's Tasks group says UseDefaults=1, and the task still ends up switched off with an
    // empty property set.
    EXPECT_FALSE(m_catalogue.FindById(1652)->GetUseDefaults());
    EXPECT_EQ(m_catalogue.FindById(1652)->GetDefaultProperties().GetCount(), 0u);

    // A known kind keeps its category, takes the app kinds and the values
    // the file has, and the built-in values where it has none.
    const wbElementDescription* button = m_catalogue.FindById(1300);
    // The file claims Static for this kind; the catalogue's own category wins.
    EXPECT_EQ(button->GetCategory(), "Buttons");
    EXPECT_TRUE(button->GetUseDefaults());
    // The bar separates the entries, so Standard|Mobile becomes two app kinds.
    EXPECT_EQ(wxJoin(button->GetAppKinds(), ','), "Standard,Mobile");
    EXPECT_TRUE(button->SuitsAppKind("Mobile"));
    const wbProperties& defaults = button->GetDefaultProperties();
    // The file supplies only Border and AlignV. The built-in set is laid down first and those two
    // values replace its own, leaving thirteen at their built-in values.
    EXPECT_EQ(defaults.GetCount(), 15u);
    EXPECT_EQ(defaults.GetPropertyLong("Border"), 9);
    EXPECT_EQ(defaults.GetPropertyString("AlignV"), "Expand");
    EXPECT_EQ(defaults.GetPropertyString("AlignH"), "Centre");
    EXPECT_EQ(defaults.GetPropertyLong("X"), -1);
    EXPECT_TRUE(defaults.GetPropertyBool("wxLEFT"));

    // The alternative name finds the foreign window; a missing AppKinds
    // means none.
    const wbElementDescription* foreign = m_catalogue.FindById(1327);
    // The file's group is called wxWindow, while saving writes this kind as Foreign Window.
    EXPECT_TRUE(foreign->GetUseDefaults());
    EXPECT_FALSE(foreign->GetDefaultProperties().GetPropertyBool("wxTOP"));
    EXPECT_TRUE(foreign->GetAppKinds().IsEmpty());

    // No UseDefaults key: the flag stays as it was; values are not expanded
    // as environment variables, and a value that is no number is no value.
    const wbElementDescription* gauge = m_catalogue.FindById(1320);
    EXPECT_TRUE(gauge->GetUseDefaults());
    EXPECT_TRUE(gauge->GetAppKinds().IsEmpty());
    EXPECT_EQ(gauge->GetDefaultProperties().GetCount(), 15u);
    // Border is a long and %HOME% does not parse as one, so the built-in 5 remains. AlignH is a
    // string, so $HOME is kept literally.
    EXPECT_EQ(gauge->GetDefaultProperties().GetPropertyLong("Border"), 5);
    EXPECT_EQ(gauge->GetDefaultProperties().GetPropertyString("AlignH"), "$HOME");

    // Kinds the file does not name stay untouched.
    EXPECT_EQ(m_catalogue.FindById(1312)->GetDefaultProperties().GetCount(), 0u);
}

TEST_F(ElementDefaultsTest, MissingFileIsNoErrorAndChangesNothing)
{
    wbElementDescriptions before;
    // The copy has to be taken before the load, or there would be nothing unchanged to compare
    // with.
    before.Assign(m_catalogue);
    fwtest::LevelLogCapture log;
    // True here means that nothing went wrong, not that something was read; a first run without a
    // defaults file must pass quietly.
    EXPECT_TRUE(m_catalogue.LoadDefaults(m_dir.File("absent.def")));
    EXPECT_TRUE(m_catalogue == before);
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty());
}

TEST_F(ElementDefaultsTest, FailedSaveIsReportedAndAnswersFalse)
{
    ASSERT_TRUE(m_catalogue.SaveDefaults(DefaultsPath()));
    const std::string before = fwtest::ReadBytes(DefaultsPath());
    // The edit makes the catalogue differ from the good file, so the byte comparison at the end
    // would notice if a failed save had written there.
    m_catalogue.FindById(1300)->SetUseDefaults(true);

    // Places no file can be written to: a folder that does not exist, and
    // a path that is a folder. The user is asked whether to try again,
    // declines, and the save answers false.
    const wxString folderPath = m_dir.File("folder");
    ASSERT_TRUE(wxFileName::Mkdir(folderPath));
    for (const wxString& path : {m_dir.File("missing/ElementDefaults.def"), folderPath})
    {
        SCOPED_TRACE(path.ToStdString());
        // A new answerer for each path supplies one No. With that answer the save gives up instead
        // of trying again, and Asked() proves that the question was put.
        fwtest::ScriptedAnswerer answers({wxNO});
        fwtest::LevelLogCapture log;
        EXPECT_FALSE(m_catalogue.SaveDefaults(path));
        EXPECT_FALSE(answers.Asked().empty());
    }
    // A failed save must not replace the folder with a file of the same name.
    EXPECT_TRUE(wxFileName::DirExists(folderPath));
    EXPECT_TRUE(fwtest::ReadBytes(DefaultsPath()) == before);

    // Trying again after the folder exists saves.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("missing")));
    // Same catalogue and same path as the first failure; only the folder is new, so the earlier
    // failure left nothing behind that blocks a later save.
    EXPECT_TRUE(m_catalogue.SaveDefaults(m_dir.File("missing/ElementDefaults.def")));
}

TEST_F(ElementDefaultsTest, UnknownValueTypeIsReportedAndSkipped)
{
    wbElementDescription* button = m_catalogue.FindById(1300);
    button->DefineDefaultProperties();
    wxArrayString list;
    list.Add("a");
    // The variant carries both the name Odd and a string-list value, a type the file format has no
    // form for. It is added last, behind wxFIXED_MINSIZE.
    button->GetDefaultProperties().AddProperty(new wbProperty(wxEmptyString, wxVariant(list, "Odd")));
    {
        fwtest::LevelLogCapture log;
        // One value that cannot be written costs only that value: an error is logged, yet the save
        // as a whole succeeds.
        ASSERT_TRUE(m_catalogue.SaveDefaults(DefaultsPath()));
        std::vector<wxString> errors = log.Messages(wxLOG_Error);
        // The count is asserted because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], "Type arrstring was not recognised");
    }
    fwtest::ConfigGroups read = ReadBack();
    ASSERT_EQ(read.exitCode, 0) << read.output;
    wxString button_group = read.groups["wxButton"];
    EXPECT_EQ(button_group.Find("Odd"), wxNOT_FOUND);
    // Odd stood last in the set, so ending with the property before it shows that no partial line
    // was left.
    EXPECT_TRUE(button_group.EndsWith("wxFIXED_MINSIZE=0"));
}

TEST_F(ElementDefaultsTest, DefaultsApplyToAPropertySetOnlyWhenSwitchedOn)
{
    wbElementDescription* button = m_catalogue.FindById(1300);
    button->DefineDefaultProperties();
    button->GetDefaultProperties().SetPropertyLong("Border", 10);
    button->GetDefaultProperties().SetPropertyString("AlignH", "Right");

    wbProperties element;
    element.SetPropertyString("Label", "OK");
    element.SetPropertyLong("Border", 5);
    element.SetPropertyString("AlignH", "Centre");

    // UseDefaults is still off, so this call must leave Border at 5 although the kind's default is
    // 10.
    button->ApplyDefaultProperties(element);
    EXPECT_EQ(element.GetPropertyLong("Border"), 5);

    button->SetUseDefaults(true);
    button->ApplyDefaultProperties(element);
    EXPECT_EQ(element.GetPropertyLong("Border"), 10);
    EXPECT_EQ(element.GetPropertyString("AlignH"), "Right");
    EXPECT_EQ(element.GetPropertyString("Label"), "OK");
    // What the element lacks is not added.
    EXPECT_EQ(element.GetCount(), 3u);
    // Of the kind's fifteen defaults only Border and AlignH match names the element has. The other
    // thirteen, wxLEFT among them, are passed over, and Label has no default to change it.
    EXPECT_EQ(element.FindProperty("wxLEFT"), nullptr);
}

TEST_F(ElementDefaultsTest, CopiesOwnTheirDefaults)
{
    wbElementDescription* button = m_catalogue.FindById(1300);
    button->DefineDefaultProperties();
    // If the copy shared its property set with the original, setting Border to 1 in the copy would
    // also change the button's 5.
    wbElementDescription copy(*button);
    copy.GetDefaultProperties().SetPropertyLong("Border", 1);
    EXPECT_EQ(button->GetDefaultProperties().GetPropertyLong("Border"), 5);
    // Assignment replaces the target's set: the copy's Border goes from 1 back to 5, and the count
    // stays 15 instead of growing to 30.
    copy = *button;
    EXPECT_EQ(copy.GetDefaultProperties().GetCount(), 15u);
    EXPECT_EQ(copy.GetDefaultProperties().GetPropertyLong("Border"), 5);
}

} // namespace
