// Making elements by kind identifier, and giving them the kind's defaults.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "elements/containers/panelproxy.h"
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
    // The user names the class of a kind that needs one of its own.
    bool RunDerivedClassDialog(wbProxy*, wxWindow*, const wxString&, wbDerivedClassChoice& choice) override
    {
        choice.m_className = wxT("MyClass");
        return true;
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
        {
            EXPECT_EQ(element->GetPropertyString("Orientation"), c.orientation);
        }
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

// A panel that answers as a toolbar (or an AUI toolbar) would: the toolbar
// elements come later, the parent rules ask only for the kind.
class ToolBarLike : public wbPanelProxy
{
public:
    explicit ToolBarLike(bool aui) : m_aui(aui) {}
    wbProxy* Clone() const override { return new ToolBarLike(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbPanelProxy::GetKindTraits() | wbTRAIT_TOOL_BAR | (m_aui ? std::uint64_t(wbTRAIT_AUI_TOOL_BAR) : 0);
    }

private:
    bool m_aui;
};

// Each listed kind and the class it makes without a parent, as the kinds
// are defined; the ids not listed here are no kind of the standard set.
struct CreationKindRow
{
    int id;
    const char* className;
};
const CreationKindRow kKinds[] = {
    {1300, "wbButtonProxy"}, {1301, "wbBitmapButtonProxy"}, {1302, "wbComboBoxProxy"},
    {1303, "wbChoiceProxy"}, {1304, "wbListBoxProxy"}, {1305, "wbListCtrlProxy"},
    {1306, "wbTreeCtrlProxy"}, {1307, "wbSpinButtonProxy"}, {1308, "wbSpinCtrlProxy"},
    {1309, "wbNotebookProxy"}, {1310, "wbTextCtrlProxy"}, {1311, "wbTextCtrlProxy"},
    {1312, "wbStaticTextProxy"}, {1313, "wbStaticBitmapProxy"}, {1314, "wbStaticBoxProxy"},
    {1315, "wbStaticLineProxy"}, {1316, "wbStaticLineProxy"}, {1317, "wbRadioButtonProxy"},
    {1318, "wbRadioBoxProxy"}, {1319, "wbCheckBoxProxy"}, {1320, "wbGaugeProxy"},
    {1321, "wbSliderProxy"}, {1322, "wbPanelProxy"}, {1323, "wbGridProxy"},
    {1324, "wbScrolledWindowProxy"}, {1325, "wbSplitterWindowProxy"}, {1326, "wbSpacerProxy"},
    {1327, "wbForeignCtrlProxy"}, {1328, "wbCheckListBoxProxy"}, {1329, "wbContextHelpButtonProxy"},
    {1330, "wbHtmlWindowProxy"}, {1331, "wbScrollBarProxy"}, {1332, "wbDirCtrlProxy"},
    {1333, "wbCalendarCtrlProxy"}, {1335, "wbWizardPageProxy"}, {1337, "wbToggleButtonProxy"},
    {1338, "wbStandaloneMenuProxy"}, {1339, "wbStandaloneMenuBarProxy"}, {1340, "wbAppProxy"},
    {1341, "wbSashWindowProxy"}, {1342, "wbDatePickerCtrlProxy"}, {1343, "wbListbookProxy"},
    {1344, "wbMediaCtrlProxy"}, {1346, "wbStdDialogButtonSizerProxy"}, {1347, "wbSashLayoutWindowProxy"},
    {1348, "wbChoicebookProxy"}, {1349, "wbTreebookProxy"}, {1350, "wbGLCanvasProxy"},
    {1351, "wbAuiNotebookProxy"}, {1359, "wbBoxSizerProxy"}, {1360, "wbBoxSizerProxy"},
    {1361, "wbStaticBoxSizerProxy"}, {1362, "wbStaticBoxSizerProxy"}, {1363, "wbGridSizerProxy"},
    {1364, "wbFlexGridSizerProxy"}, {1365, "wbNotebookProxy"}, {1366, "wbGridBagSizerProxy"},
    {1600, "wbToolBarProxy"}, {1601, "wbMenuBarProxy"}, {1602, "wbStatusBarProxy"},
    {1603, "wbAuiToolBarProxy"}, {1620, "wbMenuProxy"}, {1621, "wbMenuItemProxy"},
    {1622, "wbSubmenuProxy"}, {1623, "wbMenuSeparatorProxy"}, {1700, "wbColourPickerCtrlProxy"},
    {1701, "wbFontPickerCtrlProxy"}, {1702, "wbFilePickerCtrlProxy"}, {1703, "wbDirPickerCtrlProxy"},
    {1704, "wbRichTextCtrlProxy"}, {1705, "wbToolbookProxy"}, {1706, "wbHtmlListBoxProxy"},
    {1707, "wbSimpleHtmlListBoxProxy"}, {1708, "wbAnimationCtrlProxy"}, {1709, "wbCollapsiblePaneProxy"},
    {1710, "wbComboCtrlProxy"}, {1711, "wbOwnerDrawnComboBoxProxy"}, {1712, "wbBitmapComboBoxProxy"},
    {1713, "wbHyperlinkCtrlProxy"}, {1718, "wbSearchCtrlProxy"},
};

TEST_F(ElementCreationTest, EveryKindMakesItsClassOrFailsCleanly)
{
    std::set<int> listed;
    for (const CreationKindRow& kind : kKinds)
    {
        SCOPED_TRACE(kind.id);
        listed.insert(kind.id);
        std::unique_ptr<wbProxy> element = Create(kind.id);
        if (!wbIsElementClassRegistered(kind.className))
        {
            // Its class comes later: nothing is made, and no other class
            // stands in for it.
            EXPECT_EQ(element, nullptr);
            continue;
        }
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(kind.className)) << element->GetClassInfo()->GetClassName();
    }
    // The classes of this set's controls are all there.
    for (int id : {1313, 1314, 1315, 1316, 1317, 1318})
        EXPECT_NE(Create(id), nullptr) << id;
    // Nothing else in the range makes an element.
    for (int id = 1290; id < 1999; ++id)
        if (!listed.count(id))
        {
            EXPECT_EQ(Create(id), nullptr) << id;
        }
}

TEST_F(ElementCreationTest, LinesRunAcrossTheirParentsLayout)
{
    std::unique_ptr<wbProxy> column = Create(1360);
    std::unique_ptr<wbProxy> row = Create(1359);
    std::unique_ptr<wbProxy> grid = Create(1363);
    ASSERT_TRUE(column && row && grid);
    EXPECT_EQ(column->GetPropertyString("Orientation"), "Vertical");
    EXPECT_EQ(row->GetPropertyString("Orientation"), "Horizontal");
    struct Case
    {
        int id;
        wbProxy* parent;
        const char* expanded;
        const char* notExpanded;
        bool horizontal;
    };
    const Case cases[] = {
        {1315, column.get(), "AlignH", "AlignV", true},
        {1315, row.get(), "AlignV", "AlignH", true},
        {1315, grid.get(), "AlignH", "AlignV", true},
        {1316, column.get(), "AlignV", "AlignH", false},
        {1316, row.get(), "AlignH", "AlignV", false},
        {1316, grid.get(), "AlignV", "AlignH", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.id << " in " << c.parent->GetClassInfo()->GetClassName() << " "
                                        << c.parent->GetPropertyString("Orientation"));
        std::unique_ptr<wbProxy> line = Create(c.id, c.parent);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->IsExactlyClass("wbStaticLineProxy"));
        EXPECT_EQ(line->GetPropertyBool("wxLI_HORIZONTAL"), c.horizontal);
        EXPECT_EQ(line->GetPropertyBool("wxLI_VERTICAL"), !c.horizontal);
        EXPECT_EQ(line->GetPropertyString(c.expanded), "Expand");
        EXPECT_NE(line->GetPropertyString(c.notExpanded), "Expand");
    }
}

TEST_F(ElementCreationTest, ToolbarKindsAskForAToolbarAround)
{
    // A dialog's sizer is no toolbar.
    std::unique_ptr<wbProxy> dialog(wbCreateElement("wbDialogProxy"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->InitialiseElement(nullptr));
    std::unique_ptr<wbProxy> sizer = Create(1360, dialog.get());
    ASSERT_NE(sizer, nullptr);
    dialog->AddChild(sizer.get());
    for (int id : {1610, 1612, 1613, 1614, 1615, 1616})
        EXPECT_EQ(Create(id, sizer.get()), nullptr) << id;

    // Inside a toolbar, or inside an element inside one, the choice and the
    // combo box are made; the label and the spacer stay plain there.
    ToolBarLike toolbar(false);
    ASSERT_TRUE(toolbar.InitialiseElement(nullptr));
    std::unique_ptr<wbProxy> inner = Create(1322, &toolbar);
    ASSERT_NE(inner, nullptr);
    toolbar.AddChild(inner.get());
    for (wbProxy* parent : {static_cast<wbProxy*>(&toolbar), inner.get()})
    {
        SCOPED_TRACE(parent->GetClassInfo()->GetClassName());
        std::unique_ptr<wbProxy> choice = Create(1613, parent);
        ASSERT_NE(choice, nullptr);
        EXPECT_TRUE(choice->IsExactlyClass("wbChoiceProxy"));
        std::unique_ptr<wbProxy> combo = Create(1614, parent);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->IsExactlyClass("wbComboBoxProxy"));
        std::unique_ptr<wbProxy> label = Create(1312, parent);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->IsExactlyClass("wbStaticTextProxy"));
    }
    // Beyond the grandparent the toolbar is not looked for.
    std::unique_ptr<wbProxy> innermost = Create(1360, inner.get());
    inner->AddChild(innermost.get());
    EXPECT_EQ(Create(1613, innermost.get()), nullptr);

    // Inside an AUI toolbar the label and the spacer are the AUI toolbar's
    // own kinds.
    ToolBarLike aui(true);
    ASSERT_TRUE(aui.InitialiseElement(nullptr));
    const std::pair<int, const char*> auiKinds[] = {{1312, "wbAuiToolBarLabelProxy"},
                                                    {1326, "wbAuiToolBarSpacerProxy"}};
    for (const auto& kind : auiKinds)
    {
        std::unique_ptr<wbProxy> made = Create(kind.first, &aui);
        ASSERT_NE(made, nullptr) << kind.first;
        EXPECT_TRUE(made->IsExactlyClass(kind.second)) << kind.first;
    }
    std::unique_ptr<wbProxy> choice = Create(1613, &aui);
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->IsExactlyClass("wbChoiceProxy"));

    // The separator also needs the application's target document; the
    // rule is asked before the class is looked for.
    int asked = 0;
    wbStandardToolkit::SetTargetDocumentFinder([&asked]() -> pmDocument* {
        ++asked;
        return nullptr;
    });
    EXPECT_EQ(Create(1612, &toolbar), nullptr);
    wbStandardToolkit::SetTargetDocumentFinder({});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Create(1612, &toolbar), nullptr);
}

TEST_F(ElementCreationTest, TheNewElementFlagIsRaisedOnlyWhileAnElementIsMade)
{
    // Raised while the application makes a document or a definition its
    // element; lowered after every call, made or failed (Create checks).
    std::vector<bool> raised;
    wbStandardToolkit::SetNewDocumentHandler([&raised](int) {
        raised.push_back(GetNewElementFlag());
        return false;
    });
    wbStandardToolkit::SetCustomControlFactory([&raised](int) -> wbProxy* {
        raised.push_back(GetNewElementFlag());
        return nullptr;
    });
    EXPECT_EQ(Create(1387), nullptr);
    EXPECT_EQ(Create(2000), nullptr);
    wbStandardToolkit::SetNewDocumentHandler({});
    wbStandardToolkit::SetCustomControlFactory({});
    EXPECT_EQ(raised, (std::vector<bool>{true, true}));

    // Raised by someone else before: still lowered after.
    SetNewElementFlag(true);
    EXPECT_NE(Create(1300), nullptr);
    SetNewElementFlag(true);
    EXPECT_EQ(Create(1650), nullptr);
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
