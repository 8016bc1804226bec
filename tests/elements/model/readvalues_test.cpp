// Values of a project file that the toolkit cannot take: read into an
// element, they are made to fit the property or replaced by its default,
// with one warning each that names the element and the property.
#include <gtest/gtest.h>

#include "model/property.h"
#include "model/readvalues.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

#include <cmath>
#include <limits>

namespace
{
// Checks how values read from a project file are fitted to the type and range of the property they
// land in. The first test calls the fitting function directly with a table of values and needs no
// project. The second takes the whole path: it saves a small design, edits the saved bytes, opens
// the file again and compares the warnings and the resulting properties. Its steps depend on their
// order, since the file can only be edited once it is saved and closed, and the log must be
// captured before it is opened again.
class ReadValuesTest : public fwtest::DesignProjectTest
{
};

// Replaces a line of the file at or after a mark; false when it is not there.
bool Patch(std::string& bytes, const std::string& mark, const std::string& from, const std::string& to)
{
    // Only the first match after the mark is replaced, so an element written earlier in the file
    // keeps an identical line. A missing mark passes npos on, and the search for the line is then
    // skipped.
    const size_t start = bytes.find(mark);
    const size_t at = start == std::string::npos ? start : bytes.find(from, start);
    if (at == std::string::npos)
        return false;
    bytes.replace(at, from.size(), to);
    return true;
}
}  // namespace

TEST(ReadValues, FitTheTypeAndRangeOfTheirProperty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* property;
        // The property's present value; its type is the one the read value has to be turned into.
        wxVariant defined;
        wxVariant read;
        bool fits;
        // Left null where fits is false, because the loop moves on before comparing it.
        wxVariant fitted;
    };
    // The limits belong to the property as well as to the type: Width takes -300 while Border
    // refuses -5, and Border takes 0 while Span x refuses it. A fraction is not rounded for a
    // whole number, so 12.0 becomes 12 but 12.5 is refused. 3000000000 is refused for Width
    // because it is above 2147483647, the largest 32-bit value.
    const Case cases[] = {
        {"Width", wxVariant(-1L), wxVariant(400L), true, wxVariant(400L)},
        {"Width", wxVariant(-1L), wxVariant(3000000000L), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(1e26), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(nan), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(12.0), true, wxVariant(12L)},
        {"Width", wxVariant(-1L), wxVariant(12.5), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(wxT(" 300 ")), true, wxVariant(300L)},
        {"Width", wxVariant(-1L), wxVariant(wxT("1e2")), true, wxVariant(100L)},
        {"Width", wxVariant(-1L), wxVariant(wxT("99999999999999999999999999")), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(wxT("wide")), false, wxVariant()},
        {"Width", wxVariant(-1L), wxVariant(-300L), true, wxVariant(-300L)},
        {"Border", wxVariant(5L), wxVariant(-5L), false, wxVariant()},
        {"Border", wxVariant(5L), wxVariant(0L), true, wxVariant(0L)},
        {"Span x", wxVariant(1L), wxVariant(0L), false, wxVariant()},
        {"Gravity", wxVariant(0.0), wxVariant(0.5), true, wxVariant(0.5)},
        {"Gravity", wxVariant(0.0), wxVariant(1L), true, wxVariant(1.0)},
        {"Gravity", wxVariant(0.0), wxVariant(infinity), false, wxVariant()},
        {"Gravity", wxVariant(0.0), wxVariant(wxT("nan")), false, wxVariant()},
        {"Class", wxVariant(wxT("MyDialog")), wxVariant(5L), true, wxVariant(wxT("5"))},
        {"Label", wxVariant(wxT("")), wxVariant(0.25), true, wxVariant(wxT("0.25"))},
        {"Enabled", wxVariant(true), wxVariant(0L), true, wxVariant(false)},
        {"Enabled", wxVariant(true), wxVariant(wxT("maybe")), false, wxVariant()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.property << " " << c.read.MakeString());
        wxVariant fitted;
        ASSERT_EQ(wbFitReadValue(c.property, c.defined, c.read, fitted), c.fits);
        if (!c.fits)
            continue;
        // The texts alone would not show a wrong type: the number 300 and the string "300" print
        // alike.
        EXPECT_EQ(fitted.GetType(), c.defined.GetType());
        EXPECT_EQ(fitted.MakeString(), c.fitted.MakeString());
    }
}

TEST_F(ReadValuesTest, AProjectFileWithBadNumbersOpensWithDefaultsAndOneWarningEach)
{
    pmProject* project = MakeProject(wxT("values.fwp"));
    ASSERT_TRUE(project && AddTopLevel(project, wxT("ValuesDialog")));
    wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
    wbProxy* text = AddElement(sizer, wxT("wbStaticTextProxy"));
    // The name is how the element is found after reopening and how its warnings are picked out of
    // the log.
    text->SetPropertyString(wxT("Id name"), wxT("ID_GREETING"));
    ASSERT_TRUE(Save(project));
    const wxString path = project->GetFilename();
    CloseProject(project);
    m_top = nullptr;

    // The file as a careless hand or another program left it: the values
    // of the text come before its name in the file.
    std::string bytes = fwtest::ReadBytes(path);
    const std::string mark = "\"wbStaticTextProxy\"";
    // Each replaced line must match what saving writes, character for character; if it does not,
    // the test stops here instead of opening an unchanged file.
    ASSERT_TRUE(Patch(bytes, mark, "<long name=\"proxy-Border\">5</long>", "<long name=\"proxy-Border\">-3</long>"));
    ASSERT_TRUE(Patch(bytes, mark, "<string name=\"proxy-Class\">\"wxStaticText\"</string>",
                      "<long name=\"proxy-Class\">5</long>"));
    ASSERT_TRUE(Patch(bytes, mark, "<long name=\"proxy-Height\">-1</long>",
                      "<long name=\"proxy-Height\">100000000000000000000000000</long>"));
    ASSERT_TRUE(Patch(bytes, mark, "<long name=\"proxy-Width\">-1</long>", "<double name=\"proxy-Width\">nan</double>"));
    ASSERT_TRUE(Patch(bytes, mark, "<long name=\"proxy-Wrapping width\">-1</long>",
                      "<string name=\"proxy-Wrapping width\">\"250\"</string>"));
    fwtest::WriteBytes(path, bytes);

    fwtest::LogCapture log;
    project = m_manager->OpenProject(path, false);
    ASSERT_NE(project, nullptr) << log.Dump();
    m_top = FirstTopLevel(project);
    text = Find(wxT("ID_GREETING"));
    ASSERT_NE(text, nullptr);

    std::vector<wxString> warnings;
    for (const wxString& message : log.Messages(wxLOG_Warning))
        if (message.Contains(wxT("ID_GREETING")))
            warnings.push_back(message);
    // Five values were changed but three warn: the 5 for Class and the "250" for Wrapping width
    // can be converted without loss.
    ASSERT_EQ(warnings.size(), 3u) << log.Dump();
    // The quotes are part of the search, so "Width" cannot be satisfied by a message about
    // "Wrapping width".
    const wxChar* const named[] = {wxT("\"Border\""), wxT("\"Height\""), wxT("\"Width\"")};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(warnings[i].Contains(named[i])) << warnings[i];
    EXPECT_TRUE(warnings[0].Contains(wxT("\"-3\""))) << warnings[0];
    EXPECT_TRUE(warnings[0].Contains(wxT("wxStaticText"))) << warnings[0];

    EXPECT_EQ(text->GetPropertyLong(wxT("Border")), 5);
    EXPECT_EQ(text->GetPropertyLong(wxT("Height")), -1);
    EXPECT_EQ(text->GetPropertyLong(wxT("Width")), -1);
    // The file now holds a double here, so the type is checked apart from the value: the property
    // must still be a long.
    EXPECT_EQ(text->GetProperties().FindProperty(wxT("Width"))->GetType(), wxT("long"));
    // A number where a text belongs is taken as its text.
    EXPECT_EQ(text->GetProperties().FindProperty(wxT("Class"))->GetType(), wxT("string"));
    EXPECT_EQ(text->GetPropertyString(wxT("Class")), wxT("5"));
    EXPECT_EQ(text->GetProperties().FindProperty(wxT("Wrapping width"))->GetType(), wxT("long"));
    EXPECT_EQ(text->GetPropertyLong(wxT("Wrapping width")), 250);
}
