// The records of the classes the toolkit's XRC loader makes: which the
// export may write without a warning, and which of them the generated code
// makes as foreign windows.
#include <gtest/gtest.h>

#include <set>

#include "model/toolkitclasses.h"

TEST(LoaderMadeClasses, OneTableAnswersTheExportAndTheGeneratedCode)
{
    const struct
    {
        const char* className;
        bool loaderMakes;
        bool codeMakesForeign;
        bool pseudo;
    } cases[] = {
        // Made under handler names of their own: the designer's elements,
        // and pseudo-classes no C++ class is named after.
        {"wxBoxSizer", true, false, false},
        {"sizeritem", true, false, true},
        {"tool", true, false, true},
        {"listcol", true, false, true},
        {"treebookpage", true, false, true},
        {"wxAuiPaneInfo", true, false, false},
        // Held as foreign windows and made by the generated code.
        {"wxTimePickerCtrl", true, true, false},
        {"wxDataViewListCtrl", true, true, false},
        {"wxSimplebook", true, true, false},
        // The user's own class: none of these.
        {"MeterCtrl", false, false, false},
        {"wxboxsizer", false, false, false},
    };
    for (const auto& c : cases)
    {
        const wxString name = wxString::FromUTF8(c.className);
        EXPECT_EQ(wbLoaderMakesClass(name), c.loaderMakes) << c.className;
        EXPECT_EQ(wbIsLoaderPseudoClass(name), c.pseudo) << c.className;
        const wbToolkitClass* row = wbFindLoaderMadeClass(name);
        EXPECT_EQ(row != nullptr, c.codeMakesForeign) << c.className;
        if (row)
        {
            EXPECT_NE(row->m_arguments, nullptr) << c.className;
        }
    }
}

// A class has one record, which answers for it everywhere.
TEST(LoaderMadeClasses, EachClassHasOneRecord)
{
    std::set<wxString> seen;
    for (const wbToolkitClass& record : wbGetToolkitClasses())
    {
        EXPECT_TRUE(seen.insert(record.m_className).second) << wxString(record.m_className).utf8_str();
        EXPECT_EQ(wbFindToolkitClass(record.m_className), &record);
    }
    EXPECT_EQ(wbFindToolkitClass(wxT("MeterCtrl")), nullptr);
}
