// The writers of the values that are no texts: code the user typed stays
// code, what a file gave is none until the user types over it (or their own
// custom control definition gives it); a closed set's names stand, any other
// is left out and said once; a platform condition tests the toolkit's
// symbols only.
#include <gtest/gtest.h>

#include "model/codevalues.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/logcapture.h"

namespace
{
// An element holding a property of each kind the writers take.
class wbCodeValuesTestProxy : public wbProxy
{
public:
    wbCodeValuesTestProxy()
    {
        wbProperties& properties = GetProperties();
        properties.AddProperty(new wbProperty(wxString(), wxVariant(wxString(), wxT("Custom arguments"))))
            ->DeclareCode(wbCodeKind::UserCode);
        properties.AddProperty(new wbProperty(wxString(), wxVariant(wxString(), wxT("Custom styles"))))
            ->DeclareCode(wbCodeKind::UserCode, wxT("test styles"));
        wbProperty* alignment =
            properties.AddProperty(new wbProperty(wxString(), wxVariant(wxT("wxLEFT"), wxT("Alignment")), wxT("choice")));
        alignment->AddChoice(wxT("wxLEFT"));
        alignment->AddChoice(wxT("wxRIGHT"));
        DefinePlatformProperty();
    }
    wbCodeValuesTestProxy(const wbCodeValuesTestProxy& other) : wbProxy(other) {}
    wbProxy* Clone() const override { return new wbCodeValuesTestProxy(*this); }
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
    void Detach(bool) override {}

private:
    wxDECLARE_DYNAMIC_CLASS(wbCodeValuesTestProxy);
};
}  // namespace
wxIMPLEMENT_DYNAMIC_CLASS(wbCodeValuesTestProxy, wbProxy);

namespace
{
const wxChar* const kFileCode = wxT("%PARENT%, wxID_ANY); system(\"x\"); (void)(0");

TEST(CodeValues, CodeAFileGaveIsNoCodeUntilTheUserTypesIt)
{
    wbRegisterCodeNameSet(wxT("test styles"), [](const wbProxy*, const wxString& name) {
        return name == wxT("wxBORDER_NONE") || name == wxT("wxWANTS_CHARS");
    });
    wbCodeValuesTestProxy element;
    element.SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, ID_MINE"));
    EXPECT_EQ(wbUserCode(&element, wxT("Custom arguments")), wxT("%PARENT%, ID_MINE"));

    const wbLeftOutOfCodeRun run;
    fwtest::LogCapture log;
    element.SetPropertyString(wxT("Custom arguments"), kFileCode);
    wbRecordValueFromFile(&element, wxT("Custom arguments"), kFileCode);
    EXPECT_EQ(wbUserCode(&element, wxT("Custom arguments")), wxString());
    EXPECT_EQ(wbUserCode(&element, wxT("Custom arguments")), wxString());
    // Said once, however often the code is written in a run.
    const wxString said = log.Dump();
    EXPECT_NE(said.Find(wxT("Custom arguments")), wxNOT_FOUND) << said;
    EXPECT_EQ(said.Find(wxT("Custom arguments")), said.rfind(wxT("Custom arguments"))) << said;
    // The user's own definition gives it: code.
    wbSetOwnDefinitionValueTest([](const wbProxy*, const wxString&, const wxString& value) { return value == kFileCode; });
    EXPECT_EQ(wbUserCode(&element, wxT("Custom arguments")), kFileCode);
    wbSetOwnDefinitionValueTest(nullptr);
    // Typed over, it is the user's.
    element.SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, wxID_OK"));
    EXPECT_EQ(wbUserCode(&element, wxT("Custom arguments")), wxT("%PARENT%, wxID_OK"));

    // A file's value of a property that names a set keeps the set's names.
    element.SetPropertyString(wxT("Custom styles"), wxT("wxBORDER_NONE|f(0)|wxWANTS_CHARS"));
    wbRecordValueFromFile(&element, wxT("Custom styles"), wxT("wxBORDER_NONE|f(0)|wxWANTS_CHARS"));
    EXPECT_EQ(wbUserCode(&element, wxT("Custom styles")), wxT("wxBORDER_NONE|wxWANTS_CHARS"));
    // Both records stay.
    EXPECT_TRUE(wbHoldsValueFromFile(&element, wxT("Custom arguments"), kFileCode));
    EXPECT_EQ(element.GetProperties().FindProperty(wbPROP_KEPT_XRC_VALUES)->GetCodeKind(), wbCodeKind::Kept);
}

TEST(CodeValues, ANameOfItsSetStandsAndAPlatformTestsTheToolkitsSymbols)
{
    wbCodeValuesTestProxy element;
    EXPECT_EQ(element.GetProperties().FindProperty(wxT("Alignment"))->GetCodeKind(), wbCodeKind::Name);
    EXPECT_EQ(wbCodeName(&element, wxT("Alignment")), wxT("wxLEFT"));
    const wbLeftOutOfCodeRun run;
    fwtest::LogCapture log;
    element.SetPropertyString(wxT("Alignment"), wxT("wxLEFT); f(); (0"));
    EXPECT_EQ(wbCodeName(&element, wxT("Alignment")), wxString());
    EXPECT_TRUE(log.Contains(wxT("wxLEFT); f(); (0"))) << log.Dump();
    const struct
    {
        const wxChar* platform;
        const wxChar* condition;
    } cases[] = {
        {wxT(""), wxT("")},
        {wxT("|,&"), wxT("")},
        {wxT("__WXGTK__, __WXQT__|__WINDOWS__"), wxT("defined(__WXGTK__) || defined(__WXQT__) || defined(__WINDOWS__)")},
        {wxT("__WXGTK__|MY_OWN"), wxT("defined(__WXGTK__)")},
        {wxT("MY_OWN"), wxT("0")},
        {wxT("unix|X)\n#endif\nint y;\n#if 0"), wxT("0")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wbPlatformCondition(&element, c.platform), c.condition) << c.platform;
}
}  // namespace
