// An AUI tool bar read from an XRC file is the element the palette places,
// its tools, separators, labels and spaces the AUI tool bar's own items;
// what the element cannot hold (margins, the horizontal and vertical ones,
// and settings at the element's own defaults, which are not the toolkit's)
// stays as the file gave it, written back as it came and set by the code as
// the loader sets it.
#include <gtest/gtest.h>

#include <utility>

#include "model/propertynames.h"
#include "support/loadermadefixture.h"

using namespace fwtest;

namespace
{
class AuiToolBarImportTest : public LoaderMadeTest
{
};

#define BAR(name, tags, items)                                                                              \
    "<object class=\"sizeritem\"><flag>wxEXPAND</flag><object class=\"wxAuiToolBar\" name=\"" name "\">" tags \
    items "</object></object>"
#define TOOL(name, art, tags)                                                                              \
    "<object class=\"tool\" name=\"" name "\"><label>" name "</label><bitmap stock_id=\"" art "\"/>" tags \
    "</object>"
}  // namespace

TEST_F(AuiToolBarImportTest, TheBarAndItsItemsAreThePalettesAndMadeAsTheLoaderMakesThem)
{
    const std::vector<LoaderMadeCase> cases = {
        {"Bars",
         "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>"
         // Without a style, with the loader's; every kind of item.
         BAR("ID_ITEMS", "",
             TOOL("ID_NEW", "wxART_NEW", "<tooltip>A new file</tooltip><longhelp>Makes one</longhelp>")
             "<object class=\"separator\"/>" TOOL("ID_BOLD", "wxART_TIP", "<toggle>1</toggle>")
             TOOL("ID_ONE", "wxART_GO_UP", "<radio>1</radio>") TOOL("ID_OFF", "wxART_QUIT", "<disabled>1</disabled>")
             "<object class=\"space\"><width>12</width></object>"
             "<object class=\"label\" name=\"ID_SIZE_LABEL\"><label>_Size:</label><width>60</width></object>"
             "<object class=\"wxChoice\" name=\"ID_SIZE\"><content><item>Small</item><item>Large</item></content>"
             "<selection>1</selection></object>"
             "<object class=\"space\"><proportion>2</proportion></object><object class=\"space\"/>"
             "<object class=\"label\" name=\"ID_FREE_LABEL\"><label>Free</label></object>"
             // A space that stretches by nothing has no width.
             "<object class=\"space\"><proportion>0</proportion></object>")
         // Settings away from every default, pictures at the bar's size.
         BAR("ID_SET", "<style>wxAUI_TB_TEXT|wxAUI_TB_HORZ_LAYOUT</style><bitmapsize>24,24</bitmapsize>"
                       "<margins>4,2</margins><packing>3</packing><separation>9</separation>",
             TOOL("ID_BIG", "wxART_FILE_OPEN", "") "<object class=\"separator\"/>"
             TOOL("ID_BIGGER", "wxART_FILE_SAVE", ""))
         // Settings at the element's own defaults, and margins in dialog
         // units.
         BAR("ID_DEFAULTS", "<margins>5,5d</margins><packing>1</packing><separation>5</separation>",
             TOOL("ID_PLAIN", "wxART_HELP", "") "<object class=\"separator\"/>" TOOL("ID_PLAIN2", "wxART_FIND", ""))
         // A bar without items.
         BAR("ID_EMPTY", "<margins>5,5</margins>", "") "</object>"},
    };
    ExpectCodeMakesWhatTheLoaderMakes("auitools", cases, [](wbProxy* design) {
        const struct
        {
            const wxChar* name;
            const char* elementClass;
        } expected[] = {{wxT("ID_ITEMS"), "wbAuiToolBarProxy"},   {wxT("ID_SET"), "wbAuiToolBarProxy"},
                        {wxT("ID_DEFAULTS"), "wbAuiToolBarProxy"}, {wxT("ID_EMPTY"), "wbAuiToolBarProxy"},
                        {wxT("ID_NEW"), "wbAuiToolBarButtonProxy"}, {wxT("ID_SIZE_LABEL"), "wbAuiToolBarLabelProxy"},
                        {wxT("ID_FREE_LABEL"), "wbAuiToolBarLabelProxy"}};
        for (const auto& e : expected)
        {
            wbProxy* element = design->FindProxyByIdName(e.name);
            ASSERT_NE(element, nullptr) << e.name;
            EXPECT_STREQ(element->GetClassInfo()->GetClassName(), wxString::FromUTF8(e.elementClass).wc_str())
                << e.name;
        }
        wbProxy* items = design->FindProxyByIdName(wxT("ID_ITEMS"));
        ASSERT_EQ(items->GetChildCount(), 12u);
        for (const auto& item : {std::make_pair(1u, "wbAuiToolBarSeparatorProxy"),
                                 std::make_pair(5u, "wbAuiToolBarSpacerProxy"),
                                 std::make_pair(8u, "wbAuiToolBarSpacerProxy"),
                                 std::make_pair(9u, "wbAuiToolBarSpacerProxy"),
                                 std::make_pair(11u, "wbAuiToolBarSpacerProxy")})
            EXPECT_STREQ(items->GetChild(item.first)->GetClassInfo()->GetClassName(),
                         wxString::FromUTF8(item.second).wc_str())
                << item.first;
        // What the bars could not hold, as the file gave it.
        EXPECT_EQ(design->FindProxyByIdName(wxT("ID_SET"))->GetPropertyString(wbPROP_KEPT_XRC_TAGS),
                  wxT("<margins>4,2</margins>"));
        EXPECT_EQ(design->FindProxyByIdName(wxT("ID_DEFAULTS"))->GetPropertyString(wbPROP_KEPT_XRC_TAGS),
                  wxT("<margins>5,5d</margins><packing>1</packing><separation>5</separation>"));
    });
}
