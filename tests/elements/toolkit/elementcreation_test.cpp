// Making elements by kind identifier, and giving them the kind's defaults.
#include <gtest/gtest.h>

#include <memory>

#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "support/testsupport.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace
{

// Documents stand for their element and nothing else.
class DocumentElements : public wbModelServices
{
public:
    DocumentElements() { wbSetModelServices(this); }
    ~DocumentElements() override { wbSetModelServices(nullptr); }
    wbProxy* GetDocumentElement(pmDocument* document) override
    {
        return reinterpret_cast<wbProxy*>(document);
    }
};

pmDocument* DocumentOf(wbProxy* element)
{
    return reinterpret_cast<pmDocument*>(element);
}

class ElementCreationTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_catalogue.LoadStandardToolkit()); }

    // A new element of the kind in the document's element, or null.
    std::unique_ptr<wbProxy> Create(int id, wbProxy* parent = nullptr)
    {
        wbProxy* element = reinterpret_cast<wbProxy*>(0x1);
        bool made = m_catalogue.CreateElement("Standard", id, parent ? DocumentOf(parent) : nullptr,
                                              element);
        EXPECT_EQ(made, element != nullptr) << id;
        EXPECT_FALSE(GetNewElementFlag());
        return std::unique_ptr<wbProxy>(element);
    }

    DocumentElements m_services;
    wbElementDescriptions m_catalogue;
};

TEST_F(ElementCreationTest, SizerKindsComeWithTheirOrientation)
{
    struct Case
    {
        int id;
        const char* className;
        const char* orientation;
    };
    const Case cases[] = {
        {1359, "wbBoxSizerProxy", "Horizontal"},
        {1360, "wbBoxSizerProxy", "Vertical"},
        {1361, "wbStaticBoxSizerProxy", "Horizontal"},
        {1362, "wbStaticBoxSizerProxy", "Vertical"},
        {1363, "wbGridSizerProxy", ""},
        {1364, "wbFlexGridSizerProxy", ""},
        {1366, "wbGridBagSizerProxy", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        std::unique_ptr<wbProxy> element = Create(c.id);
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className));
        if (*c.orientation)
            EXPECT_EQ(element->GetPropertyString("Orientation"), c.orientation);
        // Initialised: the properties are defined.
        EXPECT_NE(element->GetProperties().FindProperty("Border"), nullptr);
    }

    // Inside a vertical box sizer, too.
    std::unique_ptr<wbProxy> column = Create(1360);
    std::unique_ptr<wbProxy> row = Create(1359, column.get());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetPropertyString("Orientation"), "Horizontal");
}

TEST_F(ElementCreationTest, KindsThatMakeNoElementHere)
{
    // Tasks, unknown and custom ids without definitions, toolbar tools
    // outside a toolbar.
    std::unique_ptr<wbProxy> column = Create(1360);
    for (int id : {1650, 1651, 1652, 1862, 1353, 2000, 2005, -1})
        EXPECT_EQ(Create(id), nullptr) << id;
    for (int id : {1610, 1612, 1613, 1614, 1615, 1616})
        EXPECT_EQ(Create(id, column.get()), nullptr) << id;

    // Top-level kinds go to the application as new documents.
    std::vector<int> asked;
    wbStandardToolkit::SetNewDocumentHandler([&asked](int id) {
        asked.push_back(id);
        return true;
    });
    for (int id : {1387, 1336, 1334, 1345, 1352})
    {
        wbProxy* element = reinterpret_cast<wbProxy*>(0x1);
        m_catalogue.CreateElement("Standard", id, nullptr, element);
        EXPECT_EQ(element, nullptr);
    }
    wbStandardToolkit::SetNewDocumentHandler({});
    EXPECT_EQ(asked, (std::vector<int>{1387, 1336, 1334, 1345, 1352}));

    // Custom control ids go to the definitions, by index.
    std::vector<int> indexes;
    wbStandardToolkit::SetCustomControlFactory([&indexes](int index) -> wbProxy* {
        indexes.push_back(index);
        return index == 1 ? wbCreateElement("wbGridSizerProxy") : nullptr;
    });
    EXPECT_EQ(Create(2000), nullptr);
    std::unique_ptr<wbProxy> custom = Create(2001);
    wbStandardToolkit::SetCustomControlFactory({});
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
}

TEST_F(ElementCreationTest, NewElementTakesTheKindDefaultsFromTheFile)
{
    // The user's defaults for vertical box sizers, as the file keeps them.
    fwtest::TempDir dir;
    const std::string file =
        "[wxBoxSizer\\ (vertical)]\r\n"
        "CategoryName=Sizers\r\n"
        "UseDefaults=1\r\n"
        "AppKinds=\r\n"
        "AlignH=Expand\r\n"
        "Stretch\\ factor=2\r\n"
        "Border=11\r\n"
        "wxTOP=0\r\n"
        "[wxBoxSizer\\ (horizontal)]\r\n"
        "CategoryName=Sizers\r\n"
        "UseDefaults=0\r\n"
        "Border=20\r\n";
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("ElementDefaults.def").ToStdString(), file));
    ASSERT_TRUE(m_catalogue.LoadDefaults(dir.File("ElementDefaults.def")));

    std::unique_ptr<wbProxy> parent = Create(1360);
    for (int id : {1360, 1359})
    {
        SCOPED_TRACE(id);
        std::unique_ptr<wbProxy> element = Create(id, parent.get());
        ASSERT_NE(element, nullptr);
        const wbElementDescription* kind = m_catalogue.FindById(id);
        ASSERT_NE(kind, nullptr);
        kind->ApplyDefaultProperties(element.get());
        if (id == 1360)
        {
            EXPECT_EQ(element->GetPropertyString("AlignH"), "Expand");
            EXPECT_EQ(element->GetPropertyLong("Stretch factor"), 2);
            EXPECT_EQ(element->GetPropertyLong("Border"), 11);
            EXPECT_FALSE(element->GetPropertyBool("wxTOP"));
            EXPECT_TRUE(element->GetPropertyBool("wxLEFT"));
            // The element's own properties stay.
            EXPECT_EQ(element->GetPropertyString("Orientation"), "Vertical");
            EXPECT_EQ(element->GetProperties().FindProperty("Border")->GetType(), "long");
        }
        else
        {
            // Defaults switched off: the element keeps its own values.
            EXPECT_EQ(element->GetPropertyLong("Border"), 5);
            EXPECT_EQ(element->GetPropertyString("AlignH"), "Centre");
        }
    }
    // A sizer has no position: the default X is not added to it.
    std::unique_ptr<wbProxy> element = Create(1360);
    m_catalogue.FindById(1360)->ApplyDefaultProperties(element.get());
    EXPECT_EQ(element->GetProperties().FindProperty("X"), nullptr);
}

} // namespace
