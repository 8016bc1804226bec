// The makers of the classes the toolkit's XRC loader makes and the record
// of those classes answer for the same rows: every class whose objects the
// code makes as the loader does has its maker, and every maker serves
// classes of the record.
#include <gtest/gtest.h>

#include "elements/loadermaker.h"
#include "model/toolkitclasses.h"

TEST(LoaderMakers, EveryClassTheCodeMakesHasItsMakerAndEveryMakerARecord)
{
    for (const wbToolkitClass& record : wbGetToolkitClasses())
        if (record.m_codeMakes)
        {
            EXPECT_NE(wbFindLoaderMaker(record.m_className), nullptr) << wxString(record.m_className).utf8_str();
        }
    const wxArrayString served = wbGetLoaderMadeClasses();
    ASSERT_FALSE(served.empty());
    for (const wxString& className : served)
    {
        // The loader's placeholder is no class of the toolkit.
        if (className == wbXRC_PLACEHOLDER_CLASS)
            continue;
        EXPECT_NE(wbFindToolkitClass(className), nullptr) << className.utf8_str();
    }
    EXPECT_EQ(wbFindLoaderMaker(wxT("MeterCtrl")), nullptr);
}
