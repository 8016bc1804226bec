// The one table of the classes the toolkit's XRC loader makes: which the
// export may write without a warning, and which of them the generated code
// makes as foreign windows.
#include <gtest/gtest.h>

#include "model/loadermadeclasses.h"

TEST(LoaderMadeClasses, OneTableAnswersTheExportAndTheGeneratedCode)
{
    const struct
    {
        const char* className;
        bool loaderMakes;
        bool codeMakesForeign;
    } cases[] = {
        // Made under handler names of their own: the designer's elements.
        {"wxBoxSizer", true, false},
        {"sizeritem", true, false},
        {"tool", true, false},
        {"treebookpage", true, false},
        {"wxAuiPaneInfo", true, false},
        // Held as foreign windows and made by the generated code.
        {"wxTimePickerCtrl", true, true},
        {"wxDataViewListCtrl", true, true},
        {"wxSimplebook", true, true},
        // The user's own class: neither.
        {"MeterCtrl", false, false},
        {"wxboxsizer", false, false},
    };
    for (const auto& c : cases)
    {
        const wxString name = wxString::FromUTF8(c.className);
        EXPECT_EQ(wbLoaderMakesClass(name), c.loaderMakes) << c.className;
        const wbLoaderMadeClass* row = wbFindLoaderMadeClass(name);
        EXPECT_EQ(row != nullptr, c.codeMakesForeign) << c.className;
        if (row)
        {
            EXPECT_NE(row->m_arguments, nullptr) << c.className;
        }
    }
}
