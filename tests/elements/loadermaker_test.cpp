// The makers of the classes the toolkit's XRC loader makes and the record
// of those classes answer for the same rows: every class whose objects the
// code makes as the loader does has its maker, and every maker serves
// classes of the record; the kinds take their headers from the record.
#include <gtest/gtest.h>

#include <memory>

#include "elements/loadermaker.h"
#include "model/elementregistry.h"
#include "model/proxy.h"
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

// A kind whose toolkit class has a header of its own in the record takes
// that header into the code that names the class, whatever the kind.
TEST(LoaderMakers, EveryKindTakesTheHeaderOfItsClassFromTheRecord)
{
    size_t checked = 0;
    for (const wxString& className : wbGetRegisteredElementClasses())
    {
        std::unique_ptr<wbProxy> element(wbCreateElement(className));
        if (!element || !element->IsWindowElement())
            continue;
        const wxString header = wbToolkitHeaderOf(element->GetName());
        if (header.empty())
            continue;
        ++checked;
        element->InitialiseProperties(nullptr);
        wxArrayString includes;
        element->GetHeaderIncludes(includes);
        EXPECT_NE(includes.Index(header), wxNOT_FOUND) << className << " " << header;
    }
    EXPECT_GT(checked, 20u);
}

// The code reads a kept tag as the loader on this platform does: a tag or
// an item for other platforms alone is not there, however deep it stands,
// and the next value of the same tag for this platform is the one read.
TEST(LoaderMakers, KeptTagsForOtherPlatformsAreLeftOut)
{
    const wxString markup = wxT("<label platform=\"msw\">Windows</label><label platform=\"unix|mac\">Here</label>")
                                wxT("<note platform=\"win\">Elsewhere</note><content><item>One</item>")
                                    wxT("<item platform=\"mac\">Two</item><item platform=\"msw unix\">Three</item></content>");
    const wbKeptTags kept(markup);
    EXPECT_EQ(kept.Text(wxT("label")), wxString(wxT("Here")));
    EXPECT_FALSE(kept.Has(wxT("note")));
    const wxArrayString items = wbKeptListItems(markup, wxT("content"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], wxString(wxT("One")));
    EXPECT_EQ(items[1], wxString(wxT("Three")));
}
