// Cases made from the record of each toolkit class (model/toolkitclasses.h):
// for every class the record and the element kinds know, every tag the
// loader's handler reads for it is given each value of its kind (absent,
// empty, the loader's default, a typical value, edges: 0, -1, 0,0, the
// largest, another platform's), and every style name the installed headers
// define with the class's prefixes. The file is held three ways against the
// installed loader's windows: the loader on the file written back after an
// import, and the generated C++, compiled with -Wall -Wextra and run on the
// display: window tree, classes, labels, styles and extra styles, sizes and
// minimums, items and selections, pages, pictures and their sizes, sizer
// flags (tests/support/programs/windowtree.h), and what the loader complains
// of. A case that differs is listed below with the rule or the fault it
// stands for; any other difference, and a listed one that no longer shows,
// fails the test.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "codegen/projectgeneration.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "support/designfixture.h"
#include "support/loadedwindows.h"
#include "support/logcapture.h"
#include "support/programs/windowtree.h"
#include "support/testsupport.h"
#include "support/toolkitstyles.h"

using namespace fwtest;

namespace loadercases
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// --- the values a tag is tried with ------------------------------------------

// One value of a tag: its name in the case's name, and the tag as the file
// gives it (nothing for an absent tag).
struct TagValue
{
    std::string label;
    wxString xml;
    // Given in dialog units, which a resource gives all its sizes in or none.
    bool dialogUnits = false;
};

wxString Element(const wxString& tag, const wxString& content, const wxString& attributes = wxString())
{
    if (content.empty())
        return wxT("<") + tag + attributes + wxT("/>");
    return wxT("<") + tag + attributes + wxT(">") + content + wxT("</") + tag + wxT(">");
}

// A typical text of a tag read as it stands, by what the tag holds.
wxString TypicalPlainText(const wxString& tag)
{
    if (tag == wxT("url"))
        return wxT("https://example.org/page.html");
    if (tag == wxT("wildcard"))
        return wxT("Text files (*.txt)|*.txt|All files|*");
    if (tag == wxT("widths"))
        return wxT("80,-1");
    if (tag.StartsWith(wxT("growable")))
        return wxT("0");
    if (tag == wxT("value"))
        return wxT("/tmp");
    return wxT("plain");
}

// The values of the tag's kind; the style and extra style tags are tried
// with the class's names elsewhere.
std::vector<TagValue> ValuesOf(const wbLoaderTag& tag)
{
    std::vector<TagValue> values;
    auto add = [&](const std::string& label, const wxString& content, const wxString& attributes = wxString()) {
        values.push_back({label, Element(tag.m_tag, content, attributes)});
    };
    auto addUnits = [&](const std::string& label, const wxString& content) {
        values.push_back({label, Element(tag.m_tag, content), true});
    };
    const wxString elsewhere = wxT(" platform=\"msw\"");
    add("empty", wxString());
    switch (tag.m_value)
    {
    case wbLoaderValue::Text:
        add("typical", wxT("Some _text"));
        add("escapes", wxT("Tab\\there \\\\ &amp; &lt;b&gt; \u00e9\\nnext"));
        add("elsewhere", wxT("Elsewhere"), elsewhere);
        break;
    case wbLoaderValue::Plain:
        add("typical", TypicalPlainText(tag.m_tag));
        add("elsewhere", TypicalPlainText(tag.m_tag), elsewhere);
        break;
    case wbLoaderValue::Bool:
        add("0", wxT("0"));
        add("1", wxT("1"));
        add("2", wxT("2"));
        add("elsewhere", wxT("1"), elsewhere);
        break;
    case wbLoaderValue::Long:
        add("0", wxT("0"));
        add("-1", wxT("-1"));
        add("2", wxT("2"));
        add("largest", wxT("2147483647"));
        add("elsewhere", wxT("2"), elsewhere);
        break;
    case wbLoaderValue::Float:
        add("0", wxT("0"));
        add("-1", wxT("-1"));
        add("2.5", wxT("2.5"));
        add("largest", wxT("3.4e38"));
        break;
    case wbLoaderValue::Size:
        add("0,0", wxT("0,0"));
        add("-1,-1", wxT("-1,-1"));
        add("typical", wxT("120,40"));
        add("large", wxT("500,300"));
        add("elsewhere", wxT("120,40"), elsewhere);
        addUnits("dialog units", wxT("30,12d"));
        break;
    case wbLoaderValue::Dimension:
        add("0", wxT("0"));
        add("-1", wxT("-1"));
        add("5", wxT("5"));
        add("large", wxT("300"));
        addUnits("dialog units", wxT("4d"));
        break;
    case wbLoaderValue::Pair:
        add("0,0", wxT("0,0"));
        add("-1,-1", wxT("-1,-1"));
        add("16,16", wxT("16,16"));
        add("32,32", wxT("32,32"));
        add("24,16", wxT("24,16"));
        break;
    case wbLoaderValue::Colour:
        add("rgb", wxT("#FF0000"));
        add("name", wxT("red"));
        add("system", wxT("wxSYS_COLOUR_HIGHLIGHT"));
        add("bad", wxT("nonsense"));
        break;
    case wbLoaderValue::Bitmap:
        add("stock", wxString(), wxT(" stock_id=\"wxART_NEW\""));
        add("stock for a tool bar", wxString(), wxT(" stock_id=\"wxART_NEW\" stock_client=\"wxART_TOOLBAR\""));
        add("file", wxT("picture.png"));
        add("missing file", wxT("missing.png"));
        break;
    case wbLoaderValue::Animation:
        add("file", wxT("blink.gif"));
        add("missing file", wxT("missing.gif"));
        break;
    case wbLoaderValue::Font:
        add("size", wxT("<size>14</size>"));
        add("bold italic", wxT("<weight>bold</weight><style>italic</style><underlined>1</underlined>"));
        add("system", wxT("<sysfont>wxSYS_ANSI_FIXED_FONT</sysfont>"));
        add("faces", wxT("<face>No Such Face,DejaVu Serif</face>"));
        add("family", wxT("<family>teletype</family><relativesize>1.5</relativesize>"));
        break;
    case wbLoaderValue::Direction:
        for (const wxChar* direction : {wxT("wxLEFT"), wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM"), wxT("wxCENTRE")})
            add(Utf8(direction), direction);
        break;
    case wbLoaderValue::Styles:
    case wbLoaderValue::Word:
        for (const wxString& name : tag.m_names)
            add(Utf8(name), name);
        add("bad", wxT("notaname"));
        break;
    case wbLoaderValue::Items:
        add("two", wxT("<item>One</item><item>Two</item>"));
        add("empty item", wxT("<item>One</item><item/>"));
        add("attributes",
            wxT("<item checked=\"1\" tooltip=\"Tip\" helptext=\"Help\" enabled=\"0\">One</item><item hidden=\"1\">Two</item>"));
        break;
    case wbLoaderValue::ImageList:
        add("pictures", wxT("<bitmap>picture.png</bitmap><bitmap stock_id=\"wxART_NEW\"/>"));
        add("sized", wxT("<size>24,24</size><bitmap stock_id=\"wxART_NEW\"/>"));
        break;
    case wbLoaderValue::Objects:
        values.clear();
        return values;
    }
    if (!tag.m_default.empty() && tag.m_value != wbLoaderValue::Styles && tag.m_value != wbLoaderValue::Word)
    {
        bool given = false;
        for (const TagValue& value : values)
            given = given || value.xml == Element(tag.m_tag, tag.m_default);
        if (!given)
            add("default", tag.m_default);
    }
    return values;
}

}  // namespace loadercases

namespace loadercases
{
// --- where a case stands -------------------------------------------------------

// How the cases of a class stand in the file.
enum class Stand
{
    // In a panel of their own each, side by side in a dialog.
    Panel,
    // Each as (or inside) a top-level object of its own.
    Top,
    // In a menu of their own each, side by side in a frame's menu bar.
    Menu
};

// How an object of a class stands in a file, and what it needs. "@" in the
// text around it marks the object, "#" the case's name (names of the
// objects around it start with it).
struct Placement
{
    const char* key;  // the class, or "class@holder"
    Stand stand = Stand::Panel;
    // The text around the object in the case's panel or menu (in the
    // top-level object for one of its own; "@" alone for the object itself);
    // null for a window in the panel's sizer.
    const char* around = nullptr;
    // What the object holds whatever its tags are.
    const char* inside = "";
    // Tags every case of the class is given unless the case gives the tag
    // itself, so that the tag tried matters (a selection among items).
    const char* given = "";
    // Only the object without tags and the tags tried together, where the
    // class's tags are tried at another place.
    bool plainOnly = false;
};

// A window in the panel's sizer.
const char* const kInPanelSizer =
    "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">@</object></object>";

#define FW_ITEMS "<content><item>One</item><item>Two</item><item>Three</item></content>"
#define FW_PANEL_SIZER "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">"
#define FW_LABEL_ITEM \
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"#L\"><label>Label</label></object></object>"
// A wider and taller sibling, so that an item's alignment and growth show.
#define FW_WIDE_ITEM                                                                                     \
    "<object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"#W\"><label>A much wider label " \
    "than that</label><size>240,60</size></object></object>"
#define FW_PAGE_PANEL "<object class=\"wxPanel\" name=\"#P\"/>"
#define FW_BOOK(book, page)                                                                   \
    FW_PANEL_SIZER "<object class=\"" book "\" name=\"#B\"><object class=\"" page "\" name=\"#F\"><label>" \
                   "First</label><object class=\"wxPanel\" name=\"#Q\"/></object>@</object></object></object>"
#define FW_RIBBON_PAGE(inside)                                                                               \
    FW_PANEL_SIZER "<object class=\"wxRibbonBar\" name=\"#B\"><object class=\"wxRibbonPage\" name=\"#G\"><label>" \
                   "Page</label>" inside "</object></object></object></object>"
#define FW_RIBBON_PANEL(inside) \
    FW_RIBBON_PAGE("<object class=\"wxRibbonPanel\" name=\"#H\"><label>Panel</label>" inside "</object>")

const Placement kPlacements[] = {
    // Top-level objects, each case one of its own.
    {"wxDialog", Stand::Top, "@", FW_PANEL_SIZER "<object class=\"wxButton\" name=\"#C\"><label>Button</label></object></object></object>"},
    {"wxFrame", Stand::Top, "@", FW_PANEL_SIZER "<object class=\"wxButton\" name=\"#C\"><label>Button</label></object></object></object>"},
    {"wxMDIParentFrame", Stand::Top, "@"},
    {"wxPropertySheetDialog", Stand::Top, "@",
     "<object class=\"propertysheetpage\" name=\"#F\"><label>First</label><object class=\"wxPanel\" name=\"#P\"/></object>"},
    {"wxWizard", Stand::Top, "@", "<object class=\"wxWizardPageSimple\" name=\"#F\"/>"},
    // Inside a top-level object of its own.
    {"wxMDIChildFrame", Stand::Top, "<object class=\"wxMDIParentFrame\" name=\"#\">@</object>"},
    {"propertysheetpage", Stand::Top,
     "<object class=\"wxPropertySheetDialog\" name=\"#\"><object class=\"propertysheetpage\" name=\"#F\"><label>"
     "First</label><object class=\"wxPanel\" name=\"#Q\"/></object>@</object>",
     FW_PAGE_PANEL},
    {"wxWizardPageSimple", Stand::Top, "<object class=\"wxWizard\" name=\"#\">@</object>"},
    {"wxMenuBar", Stand::Top, "<object class=\"wxFrame\" name=\"#\">@</object>",
     "<object class=\"wxMenu\" name=\"#M\"><label>Menu</label><object class=\"wxMenuItem\" name=\"#I\"><label>Item"
     "</label></object></object>"},
    // A frame's bars, in a frame of their own; their tags are tried in a
    // panel.
    {"wxStatusBar@wxFrame", Stand::Top, "<object class=\"wxFrame\" name=\"#\">@</object>", "", "", true},
    {"wxToolBar@wxFrame", Stand::Top, "<object class=\"wxFrame\" name=\"#\">@</object>",
     "<object class=\"tool\" name=\"#T\"><label>Tool</label><bitmap stock_id=\"wxART_NEW\"/></object>", "", true},
    {"wxToolBar", Stand::Panel, nullptr,
     "<object class=\"tool\" name=\"#T\"><label>Tool</label><bitmap stock_id=\"wxART_NEW\"/></object>"},
    // Menus side by side in a frame's menu bar.
    {"wxMenu", Stand::Menu, "@", "<object class=\"wxMenuItem\" name=\"#I\"><label>Item</label></object>",
     "<label>Menu</label>"},
    {"wxMenuItem", Stand::Menu, "<object class=\"wxMenu\" name=\"#\"><label>Menu</label>@</object>", "",
     "<label>Item</label>"},
    {"separator", Stand::Menu,
     "<object class=\"wxMenu\" name=\"#\"><label>Menu</label><object class=\"wxMenuItem\" name=\"#I\"><label>Item"
     "</label></object>@</object>"},
    {"break", Stand::Menu,
     "<object class=\"wxMenu\" name=\"#\"><label>Menu</label><object class=\"wxMenuItem\" name=\"#I\"><label>Item"
     "</label></object>@<object class=\"wxMenuItem\" name=\"#J\"><label>Next</label></object></object>"},
    // A tool bar's tools.
    {"tool", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxToolBar\" name=\"#B\">@</object></object></object>", "",
     "<bitmap stock_id=\"wxART_NEW\"/>"},
    {"space", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxToolBar\" name=\"#B\"><object class=\"tool\" name=\"#T\"><bitmap "
                    "stock_id=\"wxART_NEW\"/></object>@</object></object></object>"},

    // Windows in a panel of their own, with what they need.
    {"wxChoice", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxListBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxComboBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxOwnerDrawnComboBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxSimpleHtmlListBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxCheckListBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxRadioBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxEditableListBox", Stand::Panel, nullptr, "", FW_ITEMS},
    {"wxBitmapComboBox", Stand::Panel, nullptr,
     "<object class=\"ownerdrawnitem\" name=\"#I\"><text>One</text></object><object class=\"ownerdrawnitem\" "
     "name=\"#J\"><text>Two</text></object>"},
    {"wxCollapsiblePane", Stand::Panel, nullptr, "", "<label>Pane</label>"},
    // A link of neither a label nor an address is one the toolkit asserts
    // on: the cases of its other tags have a label.
    {"wxHyperlinkCtrl", Stand::Panel, nullptr, "", "<label>Link</label>"},
    {"wxSplitterWindow", Stand::Panel, nullptr,
     "<object class=\"wxPanel\" name=\"#P\"/><object class=\"wxPanel\" name=\"#Q\"/>"},
    {"wxScrolledWindow", Stand::Panel, nullptr, "<object class=\"wxBoxSizer\" name=\"#S\">" FW_LABEL_ITEM "</object>"},
    {"wxPanel", Stand::Panel, nullptr, "<object class=\"wxBoxSizer\" name=\"#S\">" FW_LABEL_ITEM "</object>"},
    {"wxAuiToolBar", Stand::Panel, nullptr,
     "<object class=\"tool\" name=\"#T\"><label>Tool</label><bitmap stock_id=\"wxART_NEW\"/></object>"},
    {"wxInfoBar", Stand::Panel, nullptr, "<object class=\"button\" name=\"#K\"><label>Act</label></object>"},
    {"wxListCtrl", Stand::Panel, nullptr, "", "<style>wxLC_REPORT</style>"},
    {"wxNotebook", Stand::Panel, nullptr, "<object class=\"notebookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxChoicebook", Stand::Panel, nullptr, "<object class=\"choicebookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxListbook", Stand::Panel, nullptr, "<object class=\"listbookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxToolbook", Stand::Panel, nullptr, "<object class=\"toolbookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxTreebook", Stand::Panel, nullptr, "<object class=\"treebookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxSimplebook", Stand::Panel, nullptr, "<object class=\"simplebookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxAuiNotebook", Stand::Panel, nullptr, "<object class=\"notebookpage\" name=\"#F\"><label>First</label>" FW_PAGE_PANEL "</object>"},
    {"wxRibbonBar", Stand::Panel, nullptr, "<object class=\"wxRibbonPage\" name=\"#F\"><label>First</label></object>"},

    // Objects inside the window that holds them.
    {"notebookpage", Stand::Panel, FW_BOOK("wxNotebook", "notebookpage"), FW_PAGE_PANEL},
    {"choicebookpage", Stand::Panel, FW_BOOK("wxChoicebook", "choicebookpage"), FW_PAGE_PANEL},
    {"listbookpage", Stand::Panel, FW_BOOK("wxListbook", "listbookpage"), FW_PAGE_PANEL},
    {"toolbookpage", Stand::Panel, FW_BOOK("wxToolbook", "toolbookpage"), FW_PAGE_PANEL},
    {"treebookpage", Stand::Panel, FW_BOOK("wxTreebook", "treebookpage"), FW_PAGE_PANEL},
    {"simplebookpage", Stand::Panel, FW_BOOK("wxSimplebook", "simplebookpage"), FW_PAGE_PANEL},
    {"notebookpage@wxAuiNotebook", Stand::Panel, FW_BOOK("wxAuiNotebook", "notebookpage"), FW_PAGE_PANEL},
    {"listcol", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxListCtrl\" name=\"#B\"><style>wxLC_REPORT</style>@</object></object></object>"},
    {"listitem", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxListCtrl\" name=\"#B\"><style>wxLC_REPORT</style><object class=\"listcol\" "
                    "name=\"#C\"><text>Column</text></object>@</object></object></object>"},
    {"panewindow", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxCollapsiblePane\" name=\"#B\"><label>Pane</label>@</object></object></object>",
     "<object class=\"wxButton\" name=\"#C\"><label>Button</label></object>"},
    {"ownerdrawnitem", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxBitmapComboBox\" name=\"#B\">@</object></object></object>"},
    {"button@wxInfoBar", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxInfoBar\" name=\"#B\">@</object></object></object>"},
    {"button@wxStdDialogButtonSizer", Stand::Panel, "<object class=\"wxStdDialogButtonSizer\" name=\"#S\">@</object>",
     "<object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label></object>"},
    {"tool@wxAuiToolBar", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxAuiToolBar\" name=\"#B\">@</object></object></object>",
     "", "<bitmap stock_id=\"wxART_NEW\"/>"},
    {"space@wxAuiToolBar", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxAuiToolBar\" name=\"#B\"><object class=\"tool\" name=\"#T\"><bitmap "
                    "stock_id=\"wxART_NEW\"/></object>@</object></object></object>"},
    {"label@wxAuiToolBar", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxAuiToolBar\" name=\"#B\">@</object></object></object>"},
    {"separator@wxAuiToolBar", Stand::Panel,
     FW_PANEL_SIZER "<object class=\"wxAuiToolBar\" name=\"#B\"><object class=\"tool\" name=\"#T\"><bitmap "
                    "stock_id=\"wxART_NEW\"/></object>@</object></object></object>"},
    {"wxAuiManager", Stand::Panel, "@", "<object class=\"wxAuiPaneInfo\" name=\"#F\"><object class=\"wxTextCtrl\" name=\"#T\"/></object>"},
    {"wxAuiPaneInfo", Stand::Panel, "<object class=\"wxAuiManager\" name=\"#M\">@</object>",
     "<object class=\"wxTextCtrl\" name=\"#T\"/>"},
    {"wxRibbonPage", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxRibbonBar\" name=\"#B\">@</object></object></object>"},
    {"page", Stand::Panel, FW_PANEL_SIZER "<object class=\"wxRibbonBar\" name=\"#B\">@</object></object></object>"},
    {"wxRibbonPanel", Stand::Panel, FW_RIBBON_PAGE("@")},
    {"panel", Stand::Panel, FW_RIBBON_PAGE("@")},
    {"wxRibbonButtonBar", Stand::Panel, FW_RIBBON_PANEL("@"),
     "<object class=\"button\" name=\"#K\"><label>Act</label><bitmap stock_id=\"wxART_NEW\"/></object>"},
    {"button@wxRibbonButtonBar", Stand::Panel,
     FW_RIBBON_PANEL("<object class=\"wxRibbonButtonBar\" name=\"#I\">@</object>"), "",
     "<bitmap stock_id=\"wxART_NEW\"/>"},
    {"wxRibbonGallery", Stand::Panel, FW_RIBBON_PANEL("@"),
     "<object class=\"item\" name=\"#K\"><bitmap stock_id=\"wxART_NEW\"/></object>"},
    {"item@wxRibbonGallery", Stand::Panel,
     FW_RIBBON_PANEL("<object class=\"wxRibbonGallery\" name=\"#I\">@</object>"), "", "<bitmap stock_id=\"wxART_NEW\"/>"},

    // Sizers and their items: a sizer is the panel's own; an item stands
    // beside a wider one in each kind of sizer.
    {"wxBoxSizer", Stand::Panel, "@", FW_LABEL_ITEM},
    {"wxWrapSizer", Stand::Panel, "@", FW_LABEL_ITEM},
    {"wxStaticBoxSizer", Stand::Panel, "@", FW_LABEL_ITEM},
    {"wxGridSizer", Stand::Panel, "@", FW_LABEL_ITEM FW_WIDE_ITEM, "<cols>2</cols>"},
    {"wxFlexGridSizer", Stand::Panel, "@", FW_LABEL_ITEM FW_WIDE_ITEM, "<cols>2</cols>"},
    {"wxGridBagSizer", Stand::Panel, "@",
     "<object class=\"sizeritem\"><cellpos>0,0</cellpos><object class=\"wxStaticText\" name=\"#L\"><label>Label"
     "</label></object></object>"},
    {"wxStdDialogButtonSizer", Stand::Panel, "@",
     "<object class=\"button\"><object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label></object></object>"},
    {"sizeritem", Stand::Panel,
     "<object class=\"wxBoxSizer\" name=\"#S\"><orient>wxVERTICAL</orient>@" FW_WIDE_ITEM "</object>",
     "<object class=\"wxStaticText\" name=\"#O\"><label>Label</label></object>"},
    {"sizeritem@wxBoxSizer/horizontal", Stand::Panel,
     "<object class=\"wxBoxSizer\" name=\"#S\"><orient>wxHORIZONTAL</orient>@" FW_WIDE_ITEM "</object>",
     "<object class=\"wxStaticText\" name=\"#O\"><label>Label</label></object>"},
    {"sizeritem@wxFlexGridSizer", Stand::Panel,
     "<object class=\"wxFlexGridSizer\" name=\"#S\"><cols>2</cols>@" FW_WIDE_ITEM FW_WIDE_ITEM "</object>",
     "<object class=\"wxStaticText\" name=\"#O\"><label>Label</label></object>"},
    {"sizeritem@wxGridBagSizer", Stand::Panel,
     "<object class=\"wxGridBagSizer\" name=\"#S\">@<object class=\"sizeritem\"><cellpos>1,1</cellpos><object "
     "class=\"wxStaticText\" name=\"#W\"><label>A much wider label than that</label><size>240,60</size></object>"
     "</object></object>",
     "<object class=\"wxStaticText\" name=\"#O\"><label>Label</label></object>"},
    {"spacer", Stand::Panel,
     "<object class=\"wxBoxSizer\" name=\"#S\"><orient>wxVERTICAL</orient>" FW_LABEL_ITEM "@" FW_WIDE_ITEM "</object>",
     "", "<size>20,10</size>"},
};

#undef FW_ITEMS
#undef FW_PANEL_SIZER
#undef FW_LABEL_ITEM
#undef FW_WIDE_ITEM
#undef FW_PAGE_PANEL
#undef FW_BOOK
#undef FW_RIBBON_PAGE
#undef FW_RIBBON_PANEL

const Placement* FindPlacement(const wxString& key)
{
    for (const Placement& placement : kPlacements)
        if (key == placement.key)
            return &placement;
    return nullptr;
}

// Cases beyond one tag at a time: tags that matter together.
const struct
{
    const char* key;
    const char* label;
    const char* tags;
} kTogether[] = {
    {"wxCheckBox", "undetermined", "<style>wxCHK_3STATE</style><checked>2</checked>"},
    {"wxCheckBox", "3-state checked", "<style>wxCHK_3STATE|wxCHK_ALLOW_3RD_STATE_FOR_USER</style><checked>1</checked>"},
    {"wxSlider", "selection", "<style>wxSL_SELRANGE</style><selmin>10</selmin><selmax>40</selmax>"},
    {"wxSlider", "range and value", "<min>-50</min><max>50</max><value>-20</value>"},
    {"wxSpinCtrl", "range and value", "<min>-50</min><max>50</max><value>-20</value>"},
    {"wxSpinCtrl", "hexadecimal", "<min>0</min><max>255</max><base>16</base>"},
    {"wxGauge", "value beyond range", "<range>10</range><value>20</value>"},
    {"wxStatusBar", "fewer widths", "<fields>3</fields><widths>-1,100</widths>"},
    {"wxStatusBar", "widths and styles", "<fields>2</fields><widths>-2,-1</widths><styles>wxSB_FLAT,wxSB_SUNKEN</styles>"},
    {"wxListCtrl", "columns and items",
     "<style>wxLC_REPORT</style><object class=\"listcol\" name=\"#c\"><text>Name</text><width>80</width></object>"
     "<object class=\"listitem\" name=\"#i\"><text>Item</text></object>"},
    {"wxToolBar", "bitmap size and stock art",
     "<bitmapsize>32,32</bitmapsize><object class=\"tool\" name=\"#u\"><bitmap stock_id=\"wxART_NEW\" "
     "stock_client=\"wxART_TOOLBAR\"/></object>"},
    {"tool", "drop-down menu",
     "<dropdown><object class=\"wxMenu\" name=\"#d\"><object class=\"wxMenuItem\" name=\"#e\"><label>Entry</label>"
     "</object></object></dropdown>"},
    {"tool", "toggled", "<toggle>1</toggle><checked>1</checked>"},
    {"tool", "radio checked", "<radio>1</radio><checked>1</checked>"},
    {"wxMenuItem", "checked check item", "<checkable>1</checkable><checked>1</checked>"},
    {"wxMenuItem", "radio item", "<radio>1</radio><checked>1</checked>"},
    {"wxAuiPaneInfo", "centre pane", "<centre_pane>1</centre_pane><caption>Centre</caption>"},
    {"wxFlexGridSizer", "growable with proportions",
     "<growablecols>0:1,1:2</growablecols><growablerows>0</growablerows>"},
    {"wxGridBagSizer", "empty cells given the old way", "<emptycellsize>12,10</emptycellsize>"},
    {"wxDialog", "size with a sizer", "<size>400,300</size>"},
    {"wxPropertySheetDialog", "yes, no and help", "<buttons>wxYES|wxNO|wxHELP</buttons>"},
    {"wxPropertySheetDialog", "no by default", "<buttons>wxYES_NO|wxNO_DEFAULT</buttons>"},
    {"wxFrame", "title and icon", "<title>Framed</title><icon stock_id=\"wxART_INFORMATION\"/>"},
    {"wxRadioBox", "selection of columns", "<dimension>2</dimension><selection>2</selection><style>wxRA_SPECIFY_ROWS</style>"},
    {"wxComboBox", "value and no selection", "<value>Other</value>"},
    {"wxButton", "picture and label", "<label>Go</label><bitmap stock_id=\"wxART_GO_FORWARD\"/><bitmapposition>wxTOP</bitmapposition>"},
    {"wxTextCtrl", "multi-line value", "<style>wxTE_MULTILINE</style><value>One\\nTwo</value>"},
};

// Flags of a sizer item that the loader takes or drops together.
const char* const kFlagsTogether[] = {
    "wxALL|wxEXPAND",           "wxALIGN_LEFT|wxEXPAND",         "wxALIGN_TOP|wxEXPAND",
    "wxALIGN_RIGHT|wxEXPAND",   "wxALIGN_CENTER|wxEXPAND",       "wxALIGN_CENTER_VERTICAL|wxEXPAND",
    "wxALIGN_CENTER_HORIZONTAL|wxEXPAND", "wxALIGN_BOTTOM|wxALIGN_RIGHT", "wxALIGN_CENTER|wxALIGN_RIGHT",
    "wxLEFT|wxRIGHT|wxSHAPED",  "wxALIGN_CENTRE|wxALL",
};
}  // namespace loadercases

namespace loadercases
{
// --- the cases and the objects of the file --------------------------------------

// Whether the class is one of the toolkit's top-level windows.
bool IsTopLevel(const wxString& className)
{
    return className == wxT("wxDialog") || className == wxT("wxPropertySheetDialog") ||
           className == wxT("wxWizard") || IsFrameClassName(className);
}

struct Case
{
    wxString key;          // the placement's key: the class, or "class@holder"
    wxString className;    // the object's class
    wxString tag;          // the tag tried; empty for the object without one
    std::string label;     // the value's name
    wxString tags;         // the object's tags
    // The loader does not survive the tag tried (it loops or runs out of
    // memory): its file has the object without it, and what is made of it
    // is held against that.
    bool loaderFails = false;
    wxString loaderTags;   // the object's tags in the loader's file
    bool dialogUnits = false;
    bool styleName = false;  // a name of the style axis
    wxString name;           // "C<n>"
    std::string Describe() const
    {
        return Utf8(key) + (tag.empty() ? std::string(" (plain)") : " " + Utf8(tag) + "=" + label);
    }
};

// One top-level object of the file: a dialog holding one class's cases
// side by side, each in a panel of its own, or one case's own.
struct Group
{
    wxString name;
    wxString topClass;
    // The cases stand side by side (in panels or menus) rather than one.
    bool shared = false;
    Stand stand = Stand::Top;
    wxString key;  // the class of its cases
    std::vector<size_t> cases;
    wxString xml;
    wxString loaderXml;  // the object in the loader's file
};

// The case's name in the names of the objects around it: "#" becomes the
// case's name, and what follows it is written in capitals, as the designer
// names identifiers ("ID_C12B" for "#b" of case ID_C12).
wxString WithCaseName(const wxString& text, const wxString& name)
{
    wxString out;
    const wxString marker = wxT("name=\"#");
    size_t at = 0;
    for (size_t found = text.find(marker); found != wxString::npos; found = text.find(marker, at))
    {
        out += text.substr(at, found - at) + wxT("name=\"") + name;
        at = found + marker.length();
        const size_t end = text.find(wxT('"'), at);
        out += text.substr(at, end - at).Upper();
        at = end;
    }
    return out + text.substr(at);
}

// The object of the case (named after it, "O" added unless it is the
// top-level object), inside the text around it.
wxString CaseObject(const Case& one, const Placement* placement, bool top, bool forLoader)
{
    const wxString name = one.name + (top ? wxT("") : wxT("O"));
    const wxString inside = placement ? wxString::FromUTF8(placement->inside) : wxString();
    return wxT("<object class=\"") + one.className + wxT("\" name=\"") + name + wxT("\">") +
           (forLoader ? one.loaderTags : one.tags) + WithCaseName(inside, one.name) + wxT("</object>");
}

// The name of the case's object.
wxString CaseObjectName(const Case& one, const Placement* placement)
{
    const Stand stand = placement ? placement->stand : IsTopLevel(one.className) ? Stand::Top : Stand::Panel;
    const bool itself = placement && placement->around && wxString::FromUTF8(placement->around) == wxT("@");
    return one.name + ((itself && stand != Stand::Panel) ? wxT("") : wxT("O"));
}

// The top-level elements of a text of tags, with their names: "<a>1</a><b/>"
// gives a and b.
std::vector<std::pair<wxString, wxString>> SplitElements(const wxString& text)
{
    std::vector<std::pair<wxString, wxString>> elements;
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < text.length(); ++i)
    {
        if (text[i] != wxT('<'))
            continue;
        const size_t close = text.find(wxT('>'), i);
        if (close == wxString::npos)
            break;
        const bool ending = text[i + 1] == wxT('/');
        const bool empty = text[close - 1] == wxT('/');
        if (!ending && depth == 0)
            start = i;
        depth += ending ? -1 : (empty ? 0 : 1);
        if (depth == 0)
        {
            const wxString element = text.substr(start, close + 1 - start);
            wxString name = element.Mid(1).BeforeFirst(wxT('>')).BeforeFirst(wxT(' ')).BeforeFirst(wxT('/'));
            elements.push_back({name, element});
        }
        i = close;
    }
    return elements;
}

// The tags of a case: the one tried, and those the class is given but for
// the tried one.
wxString CaseTags(const wxString& tried, const wxString& triedTag, const Placement* placement)
{
    wxString tags = tried;
    if (!placement || !*placement->given)
        return tags;
    std::set<wxString> own;
    for (const auto& element : SplitElements(tried))
        own.insert(element.first);
    for (const auto& element : SplitElements(wxString::FromUTF8(placement->given)))
        if (element.first != triedTag && !own.count(element.first))
            tags += element.second;
    return tags;
}
}  // namespace loadercases

namespace loadercases
{
// The classes whose elements the designer offers or whose records it
// holds, and the objects the loader makes inside their holders, each once,
// in the record's order.
std::vector<wxString> KeysToHold()
{
    std::vector<wxString> keys;
    std::set<wxString> seen;
    auto add = [&](const wxString& key) {
        if (seen.insert(key).second)
            keys.push_back(key);
    };
    for (const wxString& key : wbLoaderTagClasses())
        add(key);
    for (const auto& held : ClassesToHold())
        add(held.first);
    for (const Placement& placement : kPlacements)
        add(placement.key);
    return keys;
}

wxString ClassOfKey(const wxString& key)
{
    return key.BeforeFirst(wxT('@'));
}

wxString HolderOfKey(const wxString& key)
{
    return key.AfterFirst(wxT('@')).BeforeFirst(wxT('/'));
}

// The element class that reads the XRC class, empty for none.
wxString ReaderOf(const wxString& className)
{
    for (const auto& held : ClassesToHold())
        if (held.first == className)
            return held.second;
    return wxString();
}


// The extra styles to try: the window's and those of the top-level classes.
std::vector<wxString> ExtraStyleCandidates(const wxString& className)
{
    std::vector<wxString> names;
    for (const wxString& name : HeaderNames())
        if (name.StartsWith(wxT("wxWS_EX_")) ||
            (IsTopLevel(className) &&
             (name.StartsWith(wxT("wxDIALOG_EX_")) || name.StartsWith(wxT("wxFRAME_EX_")) ||
              name.StartsWith(wxT("wxWIZARD_EX_")))))
            names.push_back(name);
    return names;
}

// The values of a tag the loader itself does not survive: a slider's tick
// marks drawn every 0 (an empty tag's) or -1 steps loop for ever; a status
// bar of the largest number of fields asks for more memory than there is;
// a folder control reads the filter of a negative index from outside its
// list.
const struct
{
    const char* key;
    const char* tag;
    const char* label;
} kLoaderFails[] = {
    {"wxSlider", "tickfreq", "empty"},
    {"wxSlider", "tickfreq", "0"},
    {"wxSlider", "tickfreq", "-1"},
    {"wxStatusBar", "fields", "largest"},
    {"wxGenericDirCtrl", "defaultfilter", "-1"},
    {"wxSpinCtrl", "min", "largest"},
    {"wxAuiPaneInfo", "layer", "largest"},
    {"wxAuiPaneInfo", "row", "largest"},
    {"wxGridSizer", "cols", "*"},
    {"wxFlexGridSizer", "cols", "*"},
};

// The values of a tag for which the toolkit refuses to add the object to
// its holder (a menu bar takes no menu without a title, which a title for
// another platform leaves it): such a case stands
// alone in its group, so that the other cases' places in the holder hold.
const struct
{
    const char* key;
    const char* tag;
    const char* label;
} kRefusedByHolder[] = {
    {"wxMenu", "label", "empty"},
    {"wxMenu", "label", "elsewhere"},
};

bool RefusedByHolder(const wxString& key, const wxString& tag, const std::string& label)
{
    for (const auto& refused : kRefusedByHolder)
        if (key == refused.key && tag == refused.tag && label == refused.label)
            return true;
    return false;
}

// The classes every tag of every window is tried on with each of its values;
// on the others each such tag is tried with one value, in turn.
const wxChar* const kEveryWindowValue[] = {wxT("wxButton"), wxT("wxPanel")};

// Every case of the class at its place; the classes' count so far turns
// the values tried for the tags of every window.
void AddCases(const wxString& key, size_t ordinal, std::vector<Case>& cases)
{
    const wxString className = ClassOfKey(key);
    const Placement* placement = FindPlacement(key);
    const bool everyValue = std::find(std::begin(kEveryWindowValue), std::end(kEveryWindowValue), key) !=
                            std::end(kEveryWindowValue);
    std::vector<wbLoaderTag> tags;
    std::set<wxString> windowTags;
    if (wbLoaderSetsUpWindow(className))
        for (const wbLoaderTag& tag : wbLoaderWindowTags())
            if (tag.m_tag != wxT("style"))
            {
                tags.push_back(tag);
                windowTags.insert(tag.m_tag);
            }
    for (const wbLoaderTag& tag : wbLoaderTagsOf(className, HolderOfKey(key)))
        if (std::none_of(tags.begin(), tags.end(), [&tag](const wbLoaderTag& known) { return known.m_tag == tag.m_tag; }))
            tags.push_back(tag);
    // The style axis, for every window and what else reads a style.
    if (wbLoaderSetsUpWindow(className) &&
        std::none_of(tags.begin(), tags.end(), [](const wbLoaderTag& known) { return known.m_tag == wxT("style"); }))
        tags.push_back({wxT("style"), wbLoaderValue::Styles, wxArrayString(), wxString()});
    auto add = [&](const wxString& tag, const std::string& label, const wxString& tried, bool units, bool styleName) {
        Case one;
        one.key = key;
        one.className = className;
        one.tag = tag;
        one.label = label;
        one.name = wxString::Format(wxT("ID_C%zu"), cases.size() + 1);
        one.tags = WithCaseName(CaseTags(tried, tag, placement), one.name);
        one.loaderTags = one.tags;
        for (const auto& fails : kLoaderFails)
            if (key == fails.key && tag == fails.tag && wxString::FromUTF8(label).Matches(fails.label))
            {
                one.loaderFails = true;
                one.loaderTags = WithCaseName(CaseTags(wxString(), tag, placement), one.name);
            }
        one.dialogUnits = units;
        one.styleName = styleName;
        cases.push_back(one);
    };
    add(wxString(), "plain", wxString(), false, false);
    if (placement && placement->plainOnly)
        tags.clear();
    // A top-level window is a file's object of its own for each case: the
    // tags it reads as every window are held on the windows in panels, and
    // on it only its extra style.
    const bool own = (placement ? placement->stand : IsTopLevel(className) ? Stand::Top : Stand::Panel) == Stand::Top;
    for (const wbLoaderTag& tag : tags)
    {
        if (own && windowTags.count(tag.m_tag) && tag.m_tag != wxT("exstyle"))
            continue;
        if (tag.m_tag == wxT("exstyle") && !everyValue)
        {
            // The extra styles of every window, one in turn.
            const std::vector<wxString> names = ExtraStyleCandidates(className);
            if (!names.empty())
                add(tag.m_tag, Utf8(names[ordinal % names.size()]), Element(tag.m_tag, names[ordinal % names.size()]),
                    false, false);
            continue;
        }
        if (tag.m_tag == wxT("style") || tag.m_tag == wxT("exstyle"))
        {
            // An empty style and one of no name; every name the headers
            // define for the class is held by the style probe of the class
            // records (ToolkitClassesTest), one object a name.
            add(tag.m_tag, "empty", Element(tag.m_tag, wxString()), false, false);
            add(tag.m_tag, "bad", Element(tag.m_tag, wxT("notaname")), false, false);
            if (tag.m_tag == wxT("exstyle"))
                for (const wxString& name : ExtraStyleCandidates(className))
                    add(tag.m_tag, Utf8(name), Element(tag.m_tag, name), false, true);
            continue;
        }
        const std::vector<TagValue> values = ValuesOf(tag);
        if (windowTags.count(tag.m_tag) && !everyValue && !values.empty())
        {
            const TagValue& value = values[(ordinal + windowTags.size()) % values.size()];
            add(tag.m_tag, value.label, value.xml, value.dialogUnits, false);
            continue;
        }
        for (const TagValue& value : values)
            add(tag.m_tag, value.label, value.xml, value.dialogUnits, false);
    }
    for (const auto& together : kTogether)
        if (key == together.key)
            add(wxT("(together)"), together.label, wxString::FromUTF8(together.tags), false, false);
    if ((className == wxT("sizeritem") || className == wxT("spacer")) && !(placement && placement->plainOnly))
        for (const char* flags : kFlagsTogether)
            add(wxT("flag"), flags, Element(wxT("flag"), wxString::FromUTF8(flags)), false, false);
}
}  // namespace loadercases

namespace loadercases
{
// The class of the first object of a text.
wxString FirstObjectClass(const wxString& text)
{
    return text.AfterFirst(wxT('"')).BeforeFirst(wxT('"'));
}

// Cases of a class side by side in one panel, so many at most. A panel, not
// a dialog: the fitting of a top-level window stops at the display's size,
// where a panel takes all its sizer asks, so that no case squeezes another.
const size_t kCasesInADialog = 50;

std::vector<Group> MakeGroups(const std::vector<Case>& cases)
{
    std::vector<Group> groups;
    std::map<wxString, size_t> open;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        const Case& one = cases[i];
        const Placement* placement = FindPlacement(one.key);
        const Stand stand = placement ? placement->stand : IsTopLevel(one.className) ? Stand::Top : Stand::Panel;
        const wxString around =
            wxString::FromUTF8(placement && placement->around ? placement->around : kInPanelSizer);
        if (stand == Stand::Top)
        {
            Group group;
            group.name = one.name;
            group.key = one.key;
            const bool itself = around == wxT("@");
            group.topClass = itself ? one.className : FirstObjectClass(around);
            group.xml = WithCaseName(around, one.name);
            group.loaderXml = group.xml;
            group.xml.Replace(wxT("@"), CaseObject(one, placement, itself, false));
            group.loaderXml.Replace(wxT("@"), CaseObject(one, placement, itself, true));
            group.cases.push_back(i);
            groups.push_back(group);
            continue;
        }
        const wxString groupKey = one.key + (one.dialogUnits ? wxT("/d") : wxT("")) +
                                  (RefusedByHolder(one.key, one.tag, one.label) ? wxT("/") + one.name : wxT(""));
        auto found = open.find(groupKey);
        if (found == open.end() || groups[found->second].cases.size() >= kCasesInADialog)
        {
            Group group;
            group.name = wxString::Format(wxT("ID_G%zu"), groups.size() + 1);
            group.topClass = stand == Stand::Menu ? wxT("wxFrame") : wxT("wxPanel");
            group.shared = true;
            group.stand = stand;
            group.key = groupKey;
            open[groupKey] = groups.size();
            groups.push_back(group);
            found = open.find(groupKey);
        }
        Group& group = groups[found->second];
        // A menu of its own holds the case's item; a menu case is its own.
        const bool itself = around == wxT("@");
        for (const bool forLoader : {false, true})
        {
            wxString text = WithCaseName(around, one.name);
            text.Replace(wxT("@"), CaseObject(one, placement, itself && stand == Stand::Menu, forLoader));
            if (stand != Stand::Menu)
                text = wxT("<object class=\"sizeritem\"><object class=\"wxPanel\" name=\"") + one.name +
                       wxT("\">") + text + wxT("</object></object>");
            (forLoader ? group.loaderXml : group.xml) += text + wxT("\n");
        }
        group.cases.push_back(i);
    }
    for (Group& group : groups)
    {
        if (!group.shared)
            continue;
        for (wxString* xml : {&group.xml, &group.loaderXml})
            if (group.stand == Stand::Menu)
                *xml = wxT("<object class=\"wxFrame\" name=\"") + group.name +
                       wxT("\"><object class=\"wxMenuBar\" name=\"") + group.name + wxT("B\">\n") + *xml +
                       wxT("</object></object>");
            else
                *xml = wxT("<object class=\"wxPanel\" name=\"") + group.name +
                       wxT("\"><object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n") + *xml +
                       wxT("</object></object>");
    }
    return groups;
}

wxString ResourceFile(const wxString& object)
{
    return wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\" "
               "xmlns=\"http://www.wxwidgets.org/wxxrc\">\n") +
           object + wxT("\n</resource>\n");
}
}  // namespace loadercases

namespace loadercases
{
// --- the three ways ---------------------------------------------------------------

// The case of a named object: "ID_C12" of "ID_C12O", "ID_C12B"; empty for
// none.
wxString CaseNameOf(const wxString& objectName)
{
    wxString rest;
    if (!objectName.StartsWith(wxT("ID_C"), &rest) || rest.empty() || !wxIsdigit(rest[0]))
        return wxString();
    size_t end = 0;
    while (end < rest.length() && wxIsdigit(rest[end]))
        ++end;
    return wxT("ID_C") + rest.substr(0, end);
}

// What the loader complained of, by the case (or the top-level object) it
// was making.
typedef std::map<wxString, std::vector<std::string>> Complaints;

// A loader that tells which case each of its complaints is of.
class CaseLoader : public wxXmlResource
{
public:
    CaseLoader(Complaints& complaints, const wxString& making)
        : wxXmlResource(wxXRC_USE_LOCALE | wxXRC_NO_RELOADING), m_complaints(complaints), m_making(making)
    {
        AddEveryLoaderHandler(*this);
    }

protected:
    void DoReportError(const wxString&, const wxXmlNode* position, const wxString& message) override
    {
        wxString name;
        for (const wxXmlNode* node = position; node && name.empty(); node = node->GetParent())
            if (node->GetName() == wxT("object"))
                name = CaseNameOf(node->GetAttribute(wxT("name")));
        m_complaints[name.empty() ? m_making : name].push_back(Utf8(message));
    }

private:
    Complaints& m_complaints;
    wxString m_making;
};

// What the toolkit asserts, told as one of the complaints of what is being
// made (while one is set).
Complaints* g_asserts = nullptr;
wxString g_making;

void NoteAssert(const wxString& file, int line, const wxString&, const wxString& condition, const wxString& message)
{
    if (g_asserts)
        (*g_asserts)[g_making].push_back("assert " + Utf8(wxFileName(file).GetFullName()) + ":" +
                                         std::to_string(line) + " " + Utf8(condition) + " " + Utf8(message));
}

// Sets where the toolkit's assertions are told while it lives.
class AssertsToldAs
{
public:
    explicit AssertsToldAs(Complaints& complaints) : m_previous(wxSetAssertHandler(NoteAssert))
    {
        g_asserts = &complaints;
    }
    ~AssertsToldAs()
    {
        wxSetAssertHandler(m_previous);
        g_asserts = nullptr;
        g_making.clear();
    }

private:
    wxAssertHandler_t m_previous;
};

// What the loader makes of each group's top-level object (found in the
// group's file), told as a tree. Each group has a loader of its own, which
// goes after the windows it made and the managers it left.
std::map<wxString, std::string> LoadGroups(const std::vector<Group>& groups,
                                           const std::function<wxString(const Group&)>& fileOf,
                                           Complaints& complaints)
{
    std::map<wxString, std::string> trees;
    AssertsToldAs asserts(complaints);
    LogCapture quiet;
    for (const Group& group : groups)
    {
        g_making = group.name;
        auto loader = std::make_unique<CaseLoader>(complaints, group.name);
        if (!loader->Load(fileOf(group)))
        {
            trees[group.name] = "not loaded\n";
            continue;
        }
        wxObject* made = nullptr;
        try
        {
            made = loader->LoadObject(LoaderParentFor(group.topClass), group.name, group.topClass);
        }
        catch (const std::exception& problem)
        {
            trees[group.name] = std::string("failed: ") + problem.what() + "\n";
            continue;
        }
        auto* window = wxDynamicCast(made, wxWindow);
        if (!window)
        {
            trees[group.name] = "not made\n";
            continue;
        }
        LaidOutAsShown(window);
        trees[group.name] = fwtree::DescribeTree(window);
        // The loader's AUI handler un-initialises the managers it made as
        // their windows go, and leaves them to the program, which deletes
        // them then: before the handler (which asks them of every window
        // that goes) and after the windows.
        const std::vector<wxAuiManager*> managers = LoaderManagers(window);
        window->Destroy();
        // A top-level window goes once the program is idle; hundreds left
        // waiting make each new one slower.
        wxTheApp->ProcessIdle();
        for (wxAuiManager* manager : managers)
            delete manager;
        loader.reset();
    }
    return trees;
}

// The indentation of a line of a tree.
size_t IndentOf(const std::string& line)
{
    size_t indent = 0;
    while (indent < line.size() && line[indent] == ' ')
        ++indent;
    return indent;
}

// Whether the line of a tree starts a window: "<class> name=...".
bool IsWindowLine(const std::string& line)
{
    const size_t indent = IndentOf(line);
    const size_t name = line.find(" name=", indent);
    return name != std::string::npos && line.find_first_of(" =", indent) == name;
}

// A group's tree cut into its cases' parts: for a dialog of cases side by
// side, each panel's lines with its item of the dialog's sizer, for a frame
// of menus each menu's line; the rest (the dialog's or frame's own lines) is
// "(top)". A tree that does not hold a panel a
// case has none.
std::map<wxString, std::string> CaseTrees(const Group& group, const std::string& tree,
                                          const std::vector<Case>& cases)
{
    std::map<wxString, std::string> parts;
    if (!group.shared)
    {
        parts[cases[group.cases[0]].name] = tree;
        return parts;
    }
    std::vector<std::string> items, blocks;
    std::string top;
    if (group.stand == Stand::Menu)
    {
        // A frame's menus, one line each.
        for (const wxString& line : wxSplit(wxString::FromUTF8(tree), wxT('\n'), wxT('\0')))
            if (line.StartsWith(wxT("  menu ")))
                blocks.push_back(Utf8(line) + "\n");
            else if (!line.empty())
                top += Utf8(line) + "\n";
        parts[wxT("(top)")] = top;
        // A case alone in its group has the frame's menus, none where its
        // holder refused it.
        if (group.cases.size() == 1 && blocks.size() <= 1)
            parts[cases[group.cases[0]].name] = blocks.empty() ? std::string() : blocks[0];
        else if (blocks.size() != group.cases.size())
            parts[wxT("(tree)")] = tree;
        else
            for (size_t i = 0; i < blocks.size(); ++i)
                parts[cases[group.cases[i]].name] = blocks[i];
        return parts;
    }
    bool inTopSizer = false;
    size_t start = 0;
    while (start < tree.size())
    {
        size_t end = tree.find('\n', start);
        if (end == std::string::npos)
            end = tree.size();
        const std::string line = tree.substr(start, end - start) + "\n";
        start = end + 1;
        const size_t indent = IndentOf(line);
        if (indent == 2 && IsWindowLine(line))
        {
            blocks.push_back(line);
            continue;
        }
        if (!blocks.empty() && indent > 2)
        {
            blocks.back() += line;
            continue;
        }
        if (indent == 2)
            inTopSizer = line.compare(2, 6, "sizer ") == 0;
        if (inTopSizer && indent == 4)
        {
            items.push_back(line);
            continue;
        }
        top += line;
    }
    parts[wxT("(top)")] = top;
    if (blocks.size() != group.cases.size() || items.size() != group.cases.size())
    {
        parts[wxT("(tree)")] = tree;
        return parts;
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        parts[cases[group.cases[i]].name] = items[i] + blocks[i];
    return parts;
}
}  // namespace loadercases

namespace loadercases
{
// One way in which a case differs from what the loader makes of the file.
struct Difference
{
    wxString key;       // the case's class (with its holder)
    wxString tag;       // the tag tried, or what of the group differs: "(top)", "(tree)", "(compile)", ...
    std::string label;  // the value tried
    std::string way;    // "export", "code" or "log"
    std::string detail;
};

// The lines of two texts that differ, for a report.
std::string LinesThatDiffer(const std::string& expected, const std::string& actual)
{
    std::vector<wxString> left = [&] {
        std::vector<wxString> lines;
        for (const wxString& line : wxSplit(wxString::FromUTF8(expected), wxT('\n'), wxT('\0')))
            lines.push_back(line);
        return lines;
    }();
    std::vector<wxString> right;
    for (const wxString& line : wxSplit(wxString::FromUTF8(actual), wxT('\n'), wxT('\0')))
        right.push_back(line);
    std::string out;
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i)
    {
        const wxString a = i < left.size() ? left[i] : wxString(wxT("(none)"));
        const wxString b = i < right.size() ? right[i] : wxString(wxT("(none)"));
        if (a != b)
            out += "\n    loader: " + Utf8(a) + "\n    " + "this:   " + Utf8(b);
    }
    return out;
}

// Whether every line of some is among all.
bool IncludedIn(const std::vector<std::string>& some, const std::vector<std::string>& all)
{
    return std::all_of(some.begin(), some.end(),
                       [&all](const std::string& line) { return std::find(all.begin(), all.end(), line) != all.end(); });
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "; ";
    return out;
}

// The known differences, each with the rule the documents state or the
// issue's item that mends it ("item N"); a pattern's "*" stands for any
// text.
struct Known
{
    const char* key;
    const char* tag;
    const char* label;
    const char* way;
    const char* why;
};

// Rules of the pictures and icons that stand for more than one case.
const char* const kRibbonButtonWithoutPicture =
    "a ribbon button without a picture is left out of the code, where the loader adds it and the toolkit asserts";
const char* const kGalleryItemWithoutPicture =
    "a ribbon gallery's item without a picture is left out of the code, where the loader adds it and the toolkit "
    "asserts";
const char* const kListItemWithoutPicture =
    "a list item's picture that gives none makes no image list in the code, where the loader makes an empty one of "
    "the missing picture's size and asserts on it";

// The rules of a window of a class the loader has no handler for, which
// the program makes itself and the code fetches.
const char* const kFetchedWindowAsserted =
    "a window of a class the loader has no handler for (a wizard page outside a wizard too) is the program's own "
    "to make: the code fetches it by its identifier and asserts that it is there";
const char* const kFetchedWindowPlaced =
    "the code sets up and places a window it fetches only when the program made it; the loader leaves an empty "
    "item in the sizer";

const Known kKnown[] = {
    // Fonts and extra styles.

    // Dialog units, sizes, sizers and their items.
    {"wx*GridSizer", "rows", "-1", "*",
     "a grid's count of rows or columns below 0 or past 1000 is read as 0, worked out from the items, and "
     "told: the toolkit asserts on it, and its layout divides by it or overflows"},
    {"wx*GridSizer", "rows", "largest", "*", "the same rule, past 1000"},
    {"sizeritem*", "option", "-1", "*",
     "a sizer item's proportion below 0 is read as 0 and told: a box sizer divides by the sum of its items' "
     "proportions, which a negative one can make 0"},
    {"spacer", "option", "-1", "*", "the same rule for a spacer"},
    {"sizeritem@wxGridBagSizer", "option", "*", "code",
     "a grid bag item's proportion stays in the XRC file; the code gives the item none, as a grid bag lays out "
     "no proportion"},
    {"spacer", "border", "dialog units", "*",
     "a pixel value in a resource of dialog units is held in dialog units: it comes back within a pixel of "
     "the file's, rounded by the conversion (a spacer's 10 pixels are 11 here)"},
    {"spacer", "minsize", "dialog units", "*", "the same rule for the spacer's size beside a minimum in dialog units"},
    {"sizeritem*", "flag", "wxFIXED_MINSIZE", "code",
     "an item's wxFIXED_MINSIZE fixes its window's own minimum size in the code, as the toolkit's Add does; "
     "the loader sets the flag after adding the window and leaves that minimum unset (the sizer lays out "
     "the same either way)"},
    {"wx*Sizer", "orient", "bad", "*",
     "a sizer's orientation of no name the loader knows is read as the loader's default, horizontal: the "
     "loader makes a sizer of orientation 0, on which the toolkit asserts"},
    {"*wxStdDialogButtonSizer", "", "plain", "code",
     "a standard button sizer that is a window's own sizer is the window's sizer in the code; the loader "
     "makes it but never gives it to the window, which then lays out nothing"},

    // Books and their pages.
#define FW_EMPTY_PAGE_PICTURE \
    "an empty <bitmap/> of a page is no picture: it is written back as it came, and the code gives the page "   \
    "none, where the loader numbers it as a picture of nothing"
    {"*bookpage", "bitmap", "empty", "code", FW_EMPTY_PAGE_PICTURE},
    {"propertysheetpage", "bitmap", "empty", "code", FW_EMPTY_PAGE_PICTURE},
#undef FW_EMPTY_PAGE_PICTURE
#define FW_PAGE_PICTURES                                                                                         \
    "the code gives a book's page pictures in an image list, which every toolkit version the code targets has, " \
    "of the first page picture's size (16 by 16 without one), a missing one the missing-image art; the loader "  \
    "gives each page its picture at the picture's own size, and none for a missing file"
    {"*bookpage", "bitmap", "*", "code", FW_PAGE_PICTURES},
    {"propertysheetpage", "bitmap", "*", "code", FW_PAGE_PICTURES},
#undef FW_PAGE_PICTURES
    {"treebookpage", "depth", "*", "*",
     "a tree book page deeper than the pages before it allow, or of a negative depth, is kept at the top level "
     "(the import says so), where the loader leaves it out with an error"},
#define FW_SHEET_FOCUS                                                                                          \
    "a property sheet's code makes its button row before its pages, the loader after them: the first focus "   \
    "falls on the page in the code, on the first button for the loader, which GTK then makes the default"
    {"wxPropertySheetDialog", "(together)", "yes, no and help", "code", FW_SHEET_FOCUS},
    {"wxPropertySheetDialog", "(together)", "no by default", "code", FW_SHEET_FOCUS},
#undef FW_SHEET_FOCUS

    // Texts, tooltips and platforms.
#define FW_PANE_WITHOUT_LABEL                                                                           \
    "a collapsible pane without a label for this platform: the loader refuses to make it (\"label cannot " \
    "be empty\"), the code makes the pane with an empty label"
    {"wxCollapsiblePane", "label", "empty", "code", FW_PANE_WITHOUT_LABEL},
    {"wxCollapsiblePane", "label", "elsewhere", "code", FW_PANE_WITHOUT_LABEL},
#undef FW_PANE_WITHOUT_LABEL

    // Pictures and icons.
    {"wxAuiToolBar", "bitmapsize", "0,0", "code",
     "stock art asked at a size of 0 by 0 (a tool bar's bitmap size) is no picture in the code, where the loader "
     "gives an AUI tool a picture of no size; the art provider asserts on that size"},
    {"button@wxRibbonButtonBar", "bitmap", "empty", "code", kRibbonButtonWithoutPicture},
    {"button@wxRibbonButtonBar", "bitmap", "missing file", "code", kRibbonButtonWithoutPicture},
    {"item@wxRibbonGallery", "bitmap", "empty", "code", kGalleryItemWithoutPicture},
    {"item@wxRibbonGallery", "bitmap", "missing file", "code", kGalleryItemWithoutPicture},
    {"listitem", "bitmap-small", "empty", "code", kListItemWithoutPicture},
    {"listitem", "bitmap-small", "missing file", "code", kListItemWithoutPicture},

    // Windows the code fetches, and what the toolkit asserts.
    {"wxAddRemoveCtrl", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxAddRemoveCtrl", "", "plain", "code", kFetchedWindowPlaced},
    {"wxGenericCalendarCtrl", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxGenericCalendarCtrl", "", "plain", "code", kFetchedWindowPlaced},
    {"wxHeaderCtrl", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxHeaderCtrl", "", "plain", "code", kFetchedWindowPlaced},
    {"wxListView", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxListView", "", "plain", "code", kFetchedWindowPlaced},
    {"wxPropertyGrid", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxPropertyGrid", "", "plain", "code", kFetchedWindowPlaced},
    {"wxPropertyGridManager", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxPropertyGridManager", "", "plain", "code", kFetchedWindowPlaced},
    {"wxRearrangeList", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxRearrangeList", "", "plain", "code", kFetchedWindowPlaced},
    {"wxTreeListCtrl", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxTreeListCtrl", "", "plain", "code", kFetchedWindowPlaced},
    {"wxWebView", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxWebView", "", "plain", "code", kFetchedWindowPlaced},
    {"wxWizardPage", "(assert)", "*group*", "code", kFetchedWindowAsserted},
    {"wxWizardPage", "", "plain", "code", kFetchedWindowPlaced},
    {"wxHtmlListBox", "", "plain", "code",
     "the code makes no window of the abstract class, and no sizer item; the loader leaves an empty item"},
    {"wxCheckList", "", "plain", "*",
     "the old check list, which the loader has no handler for, is read as a check list box and written "
     "back as one"},
    {"wxDirCtrl", "", "plain", "*",
     "a folder control named wxDirCtrl, which the loader has no handler for, is read as the folder control"
     " and written back as wxGenericDirCtrl"},
    {"wxSashWindow", "", "plain", "code",
     "a sash window, which the loader has no handler for, is made by the code and written back under its "
     "class, for the program's own handler to make"},
    {"wxSashLayoutWindow", "", "plain", "code",
     "a sash layout window, which the loader has no handler for, is made by the code and written back "
     "under its class, for the program's own handler to make"},
    {"wxGenericAnimationCtrl", "(assert)", "*group*", "code",
     "the toolkit asserts on a masked still picture given to a generic animation control that has no "
     "animation, the loader's as well"},
    {"wxHyperlinkCtrl", "(assert)", "*group*", "code",
     "the toolkit asserts on a link of neither a label nor an address, the loader's as well: the code "
     "makes it as the file says"},
    {"wxMenuItem", "(assert)", "*group*", "code",
     "the toolkit asserts on a menu item of neither a label nor a stock identifier, the loader's as well: "
     "the code makes it as the file says"},
    {"wxHtmlWindow", "(assert)", "*group*", "code",
     "a page at an address is loaded as the window is made, by the code as by the loader; the toolkit logs"
     " one that cannot be opened"},
    {"wxStatusBar", "fields", "largest", "code",
     "a status bar is made with at most 1,024 fields; the file keeps its number"},

    // Single controls, AUI, ribbon, menus and wizards.
    {"wxMenu", "enabled", "*", "code",
     "a menu of a menu bar that the design disables is disabled by the code; the 3.2.2 loader reads "
     "\"enabled\" for a submenu alone"},
    {"wxAuiPaneInfo", "direction", "empty", "code",
     "a pane whose direction is given empty is a pane of the centre in the code; the 3.2.2 loader reads it as "
     "direction 0, which docks the pane nowhere"},
#define FW_GAUGE_VALUE                                                                                           \
    "A gauge's range below 0 is 0, and its value is held within 0 and the range, in the code and in the XRC "   \
    "written back: the toolkit asserts on a gauge value outside its range."
#define FW_INVERTED_RANGE                                                                                        \
    "A spin control's or slider's minimum above its maximum is taken the other way round, the smaller first: "  \
    "the toolkit makes no spin control of such a range, and a slider of none."
#define FW_SPIN_DECIMALS                                                                                         \
    "A spin control of decimals whose maximum is below its minimum ends at its minimum in the code, and one of " \
    "step 0 steps by 1: the toolkit makes no control of either; its digits below 0 or above 20 are the "        \
    "toolkit's own, which takes such a number as a great many digits."
#define FW_NO_SCROLL                                                                                             \
    "A scrolled window whose <scrollrate> is empty or -1,-1 does not scroll (a rate of 0,0): the loader sets "  \
    "the rate -1,-1, which scrolls by no whole step."
    {"wxGauge", "range", "-1", "*", FW_GAUGE_VALUE},
    {"wxGauge", "value", "-1", "*", FW_GAUGE_VALUE},
    {"wxGauge", "value", "largest", "*", FW_GAUGE_VALUE},
    {"wxGauge", "(together)", "value beyond range", "*", FW_GAUGE_VALUE},
    {"wxHyperlinkCtrl", "style", "bad", "*",
     "A hyperlink control whose style names no alignment is centred: the toolkit asserts on one without exactly "
     "one alignment."},
    {"wxListCtrl", "style", "empty", "*",
     "A list control whose style is empty, as one without a style, gets the control's own icon view (wxLC_ICON)."},
    {"wxListCtrl", "style", "bad", "*",
     "A list control whose style names no view is shown in report view, as on the design surface: the loader "
     "makes it with none, on which the toolkit asserts and which shows no items."},
    {"wxSpinCtrl", "min", "largest", "*", FW_INVERTED_RANGE},
    {"wxSpinCtrl", "max", "-1", "*", FW_INVERTED_RANGE},
    {"wxSlider", "min", "largest", "*", FW_INVERTED_RANGE},
    {"wxSlider", "max", "-1", "*", FW_INVERTED_RANGE},
    {"wxSpinCtrlDouble", "min", "largest", "code", FW_SPIN_DECIMALS},
    {"wxSpinCtrlDouble", "max", "-1", "code", FW_SPIN_DECIMALS},
    {"wxSpinCtrlDouble", "inc", "0", "code", FW_SPIN_DECIMALS},
    {"wxSpinCtrlDouble", "digits", "-1", "code", FW_SPIN_DECIMALS},
    {"wxSpinCtrlDouble", "digits", "largest", "code", FW_SPIN_DECIMALS},
    {"wxScrolledWindow", "scrollrate", "empty", "*", FW_NO_SCROLL},
    {"wxScrolledWindow", "scrollrate", "-1,-1", "*", FW_NO_SCROLL},
    {"space@wxAuiToolBar", "proportion", "-1", "*",
     "An AUI tool bar's space of a proportion below 0 is a space of proportion 0 and no width, which the bar lays "
     "out alike."},
#undef FW_GAUGE_VALUE
#undef FW_INVERTED_RANGE
#undef FW_SPIN_DECIMALS
#undef FW_NO_SCROLL

    {"", "", "", "", ""},
};

bool Matches(const char* pattern, const std::string& text)
{
    return wxString::FromUTF8(text).Matches(wxString::FromUTF8(pattern));
}

const Known* FindKnown(const Difference& difference)
{
    for (const Known& known : kKnown)
        if (*known.key && Matches(known.key, Utf8(difference.key)) && Matches(known.tag, Utf8(difference.tag)) &&
            Matches(known.label, difference.label) && Matches(known.way, difference.way))
            return &known;
    return nullptr;
}

class LoaderCasesTest : public DesignProjectTest
{
protected:
    // Writes the pictures and the animation the cases name beside their
    // files.
    void WritePictures(const wxString& folder)
    {
        wxImage picture(16, 16);
        picture.SetRGB(wxRect(0, 0, 16, 16), 40, 120, 200);
        ASSERT_TRUE(picture.SaveFile(folder + wxT("/picture.png"), wxBITMAP_TYPE_PNG));
        ASSERT_TRUE(wxCopyFile(SourceDir() + wxT("/tests/app/importers/data/handwritten/pictures/blink.gif"),
                               folder + wxT("/blink.gif")));
    }

    // Holds the groups three ways and collects what differs.
    void HoldGroups(const std::vector<Case>& cases, const std::vector<Group>& groups,
                    std::vector<Difference>& differences);
    // Makes every case, holds it and fails on what differs unlisted.
    void HoldEveryCase();
};
}  // namespace loadercases

namespace loadercases
{
// The groups named in the compiler's messages of a line kind ("error",
// "warning"), from the generated files' names ("Case_ID_G3.cxx:12:5:
// error: ...").
std::map<wxString, std::string> GroupsInMessages(const std::string& output, const std::string& kind)
{
    std::map<wxString, std::string> named;
    for (const wxString& line : wxSplit(wxString::FromUTF8(output), wxT('\n'), wxT('\0')))
    {
        if (!line.Contains(wxString::FromUTF8(": " + kind + ":")))
            continue;
        const size_t at = line.find(wxT("Case_"));
        if (at == wxString::npos)
            continue;
        const wxString group = line.substr(at + 5).BeforeFirst(wxT('.'));
        if (named[group].size() < 2000)
            named[group] += Utf8(line) + "\n";
    }
    return named;
}

// The trees a program prints ("== name" before each), with what the toolkit
// asserted and what was logged while it made each one; lines the toolkit's libraries write to
// standard error ("(prog:12): Gtk-WARNING ...") are no part of a tree.
std::map<wxString, std::string> ProgramTrees(const std::string& output, std::map<wxString, std::string>& asserts)
{
    std::map<wxString, std::string> trees;
    wxString current;
    std::string pending;
    for (const wxString& line : wxSplit(wxString::FromUTF8(output), wxT('\n'), wxT('\0')))
    {
        if (line.empty() || (line.StartsWith(wxT("(")) && line.Contains(wxT("): "))))
            continue;
        if (line.StartsWith(wxT("Assert ")) || line.StartsWith(wxT("Log ")))
        {
            pending += Utf8(line) + "\n";
            continue;
        }
        wxString name;
        if (line.StartsWith(wxT("== "), &name))
        {
            current = name;
            trees[current];
            if (!pending.empty())
                asserts[current] = pending;
            pending.clear();
            continue;
        }
        if (!current.empty())
            trees[current] += Utf8(line) + "\n";
    }
    return trees;
}

// Generated designs compiled as so many sources of one program, each
// including the sources of its share of the designs, so that the compiler
// runs as many times at once.
const size_t kUnits = 4;
}  // namespace loadercases

namespace loadercases
{
// The files the loader could not make a picture or an animation of, named
// in its complaints of the group's cases and of the group itself.
std::set<std::string> FilesTheLoaderCouldNotOpen(const Group& group, const std::vector<Case>& cases,
                                                 const Complaints& complaints)
{
    std::set<std::string> files;
    std::vector<wxString> names{group.name};
    for (size_t index : group.cases)
        names.push_back(cases[index].name);
    for (const wxString& name : names)
    {
        const auto found = complaints.find(name);
        if (found == complaints.end())
            continue;
        for (const std::string& complaint : found->second)
            for (const char* lead : {"cannot open bitmap resource \"", "cannot open icon resource \"",
                                     "cannot create bitmap from \"", "cannot create animation from \""})
            {
                const size_t at = complaint.find(lead);
                if (at == std::string::npos)
                    continue;
                const size_t start = at + strlen(lead);
                const size_t end = complaint.find('"', start);
                if (end != std::string::npos)
                    files.insert(complaint.substr(start, end - start));
            }
    }
    return files;
}

// What a program told while it made a group, without its errors of a
// picture's or an animation's file that is not there where the loader
// complained of the same file: a program made from the file tells its user
// of the missing file as the loader does, in the toolkit's words.
std::string WithoutFilesTheLoaderCouldNotOpen(const std::string& told, const Group& group,
                                              const std::vector<Case>& cases, const Complaints& complaints)
{
    const std::set<std::string> files = FilesTheLoaderCouldNotOpen(group, cases, complaints);
    std::string kept;
    for (const wxString& line : wxSplit(wxString::FromUTF8(told), wxT('\n'), wxT('\0')))
    {
        if (line.empty())
            continue;
        const std::string text = Utf8(line);
        bool known = false;
        for (const std::string& file : files)
            known = known || (text.compare(0, 4, "Log ") == 0 &&
                              (text.find("can't open file '" + file + "'") != std::string::npos ||
                               text.find("Failed to load image from file \"" + file + "\"") != std::string::npos));
        if (!known)
            kept += text + "\n";
    }
    return kept;
}

void LoaderCasesTest::HoldGroups(const std::vector<Case>& cases, const std::vector<Group>& groups,
                                 std::vector<Difference>& differences)
{
    const wxString folder = m_dir.File(wxT("files"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    WritePictures(folder);
    // The designer's import copies the pictures a file names into the
    // project's folder, where the file written back and the code find
    // them; this program has no import module to copy them, so they stand
    // there as the copies would, whichever class's cases run.
    WritePictures(m_dir.Path());
    std::map<wxString, wxString> paths, loaderPaths;
    for (const Group& group : groups)
    {
        paths[group.name] = folder + wxT("/") + group.name + wxT(".xrc");
        ASSERT_TRUE(WriteBytes(paths[group.name], Utf8(ResourceFile(group.xml))));
        if (!wxString(wxGetenv(wxT("FW_CASES_KEEP"))).empty())
            WriteBytes(wxString(wxGetenv(wxT("FW_CASES_KEEP"))) + wxT("/") + group.name + wxT(".xrc"),
                       Utf8(ResourceFile(group.loaderXml)));
        loaderPaths[group.name] = paths[group.name];
        if (group.loaderXml != group.xml)
        {
            loaderPaths[group.name] = folder + wxT("/") + group.name + wxT("-loaded.xrc");
            ASSERT_TRUE(WriteBytes(loaderPaths[group.name], Utf8(ResourceFile(group.loaderXml))));
        }
    }
    Complaints original, again;
    const std::map<wxString, std::string> loaded =
        LoadGroups(groups, [&loaderPaths](const Group& group) { return loaderPaths[group.name]; }, original);

    // Each file imported into one project, which writes them back.
    pmProject* project = MakeProject(wxT("cases.fwp"));
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_CPP;
    wbAttachProjectDesignData(project, data);
    std::map<wxString, wbDialogDocument*> designs;
    auto groupDifference = [&](const Group& group, const wxString& tag, const std::string& way, const std::string& detail) {
        const Case& first = cases[group.cases[0]];
        differences.push_back({first.key, group.shared ? tag : first.tag + wxT(" ") + tag,
                               group.shared ? std::string("*group*") : first.label, way, detail});
    };
    {
        LogCapture quiet;
        // What the toolkit asserts while a file is imported is the group's.
        Complaints asserted;
        AssertsToldAs told(asserted);
        // The designer imports with a hidden dialog that measures dialog
        // units, as a value in one unit inside a resource in the other
        // needs (without one, a batch run fails on such a file).
        std::unique_ptr<wxDialog, void (*)(wxDialog*)> measure(
            new wxDialog(nullptr, wxID_ANY, wxT("Dummy"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
                         wxT("dialog")),
            [](wxDialog* dialog) { dialog->Destroy(); });
        for (const Group& group : groups)
        {
            wbXRCImporter importer(measure.get(), false);
            g_making = group.name;
            const bool imported = importer.Import(project->GetRootDocument(), paths[group.name]) &&
                                  importer.GetImportedDocuments().size() == 1;
            if (asserted.count(group.name))
                groupDifference(group, wxT("(import asserts)"), "export", "\n" + Joined(asserted[group.name]));
            if (!imported)
            {
                groupDifference(group, wxT("(import)"), "export", "the import failed: " + quiet.Dump());
                continue;
            }
            designs[group.name] = wxDynamicCast(importer.GetImportedDocuments()[0], wbDialogDocument);
        }
    }
    // What the toolkit asserts while the designs are written (the resource
    // now, the code below) is told as one.
    Complaints writing;
    auto told = std::make_unique<AssertsToldAs>(writing);
    g_making = wxT("(writing)");
    wbXRCExporter exporter;
    wxString text;
    {
        LogCapture quiet;
        ASSERT_TRUE(exporter.ExportToString(project->GetRootDocument(), wxT("UTF-8"), text));
    }
    // The tags the loader does not survive are written back as the file
    // gave them, and left out of what the loader is given again.
    wxXmlDocument writtenDocument;
    {
        wxStringInputStream in(text);
        ASSERT_TRUE(writtenDocument.Load(in));
    }
    std::map<wxString, wxXmlNode*> objects;
    std::function<void(wxXmlNode*)> index = [&](wxXmlNode* node) {
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetType() == wxXML_ELEMENT_NODE)
            {
                if (child->GetName() == wxT("object") && child->HasAttribute(wxT("name")))
                    objects[child->GetAttribute(wxT("name"))] = child;
                index(child);
            }
    };
    index(writtenDocument.GetRoot());
    for (const Case& one : cases)
    {
        if (!one.loaderFails)
            continue;
        wxXmlNode* object = objects.count(CaseObjectName(one, FindPlacement(one.key)))
                                ? objects[CaseObjectName(one, FindPlacement(one.key))]
                                : nullptr;
        wxXmlNode* tag = object ? object->GetChildren() : nullptr;
        while (tag && (tag->GetType() != wxXML_ELEMENT_NODE || tag->GetName() != one.tag))
            tag = tag->GetNext();
        if (!tag)
        {
            differences.push_back({one.key, one.tag, one.label, "export", "\n    the tag is not written back"});
            continue;
        }
        object->RemoveChild(tag);
        delete tag;
    }
    // Each top-level object written back in a file of its own, beside the
    // pictures it names.
    std::map<wxString, wxString> writtenPaths;
    for (wxXmlNode* node = writtenDocument.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || !node->HasAttribute(wxT("name")))
            continue;
        const wxString name = node->GetAttribute(wxT("name"));
        wxXmlDocument one;
        auto* root = new wxXmlNode(*writtenDocument.GetRoot());
        // The copy holds every object: only this one stays.
        while (wxXmlNode* child = root->GetChildren())
        {
            root->RemoveChild(child);
            delete child;
        }
        root->AddChild(new wxXmlNode(*node));
        one.SetRoot(root);
        writtenPaths[name] = m_dir.File(wxT("written-") + name + wxT(".xrc"));
        ASSERT_TRUE(one.Save(writtenPaths[name]));
    }
    const std::map<wxString, std::string> written =
        LoadGroups(groups, [&writtenPaths](const Group& group) { return writtenPaths[group.name]; }, again);

    // The C++ of every design, a few programs' sources of them, made and
    // told by one program.
    std::vector<const Group*> coded;
    for (const Group& group : groups)
    {
        auto found = designs.find(group.name);
        if (found == designs.end() || !found->second || !found->second->GetElement())
            continue;
        wbProxy* root = found->second->GetElement();
        root->SetPropertyString(wbPROP_CLASS, wxT("Case_") + group.name);
        root->SetPropertyString(wxT("Header filename"), wxT("Case_") + group.name + wxT(".h"));
        root->SetPropertyString(wxT("Implementation filename"), wxT("Case_") + group.name + wxT(".cpp"));
        coded.push_back(&group);
    }
    // The classes the code declares for a design's parts (an imported
    // wizard's pages) are named so that no other design of the project has
    // them: the designer's services see the whole project, these tests' only
    // the design, so each design's are named after it here.
    for (const Group* group : coded)
    {
        int page = 0;
        std::function<void(wbProxy*)> rename = [&](wbProxy* element) {
            for (wbProxy* child : element->GetChildren())
            {
                if (child->GetPropertyString(wbPROP_CLASS).StartsWith(wxT("ImportedWizardPage")))
                {
                    const wxString name = wxString::Format(wxT("Case_%s_Page%d"), group->name, ++page);
                    child->SetPropertyString(wbPROP_CLASS, name);
                    wbSetKeptValue(child, wbPROP_IMPORTED_CLASS, name);
                }
                rename(child);
            }
        };
        rename(designs[group->name]->GetElement());
    }
    wbProjectGenerationRun run;
    run.m_code = true;
    wxString error;
    {
        LogCapture quiet;
        ASSERT_TRUE(wbGenerateProjectFiles(project, data, run, error)) << error;
    }
    told.reset();
    for (const auto& entry : writing)
        differences.push_back({wxT("*"), wxT("(writing asserts)"), "*", "export", "\n" + Joined(entry.second)});
    std::map<wxString, std::string> built, asserts;
    // Groups whose code did not compile are left out of the program; a
    // program that ends early is run again without the group it was making
    // and those it had told already.
    std::set<wxString> failed, crashed, warned;
    for (int attempt = 0; attempt < 12; ++attempt)
    {
        // Each design's source stays in the same unit whatever is left out,
        // so that a run again compiles only what changed.
        std::vector<SourceFile> program;
        std::vector<std::string> units(kUnits);
        std::string declarations, calls =
            "\tconst wxArrayString skipped = wxSplit(wxTheApp->argc > 1 ? wxTheApp->argv[1] : wxString(), ',');\n";
        for (size_t index = 0; index < coded.size(); ++index)
        {
            const Group* group = coded[index];
            if (failed.count(group->name))
                continue;
            const std::string base = "Case_" + Utf8(group->name);
            program.push_back({base + ".h", "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(base + ".h")))});
            program.push_back(
                {base + ".cxx", "#include <wx/wx.h>\n" + ReadBytes(m_dir.File(wxString::FromUTF8(base + ".cpp")))});
            units[index * kUnits / coded.size()] +=
                "#include \"" + base + ".cxx\"\nwxWindow* Make_" + Utf8(group->name) + "() { return new " + base +
                (group->topClass == wxT("wxPanel") ? "(PanelHost()); }\n" : "(nullptr); }\n");
            declarations += "wxWindow* Make_" + Utf8(group->name) + "();\n";
            calls += "\tif (skipped.Index(\"" + Utf8(group->name) + "\") == wxNOT_FOUND)\n\t\tDescribe(\"" +
                     Utf8(group->name) + "\", Make_" + Utf8(group->name) + "());\n";
        }
        for (size_t unit = 0; unit < units.size(); ++unit)
            if (!units[unit].empty())
                program.push_back({"cases" + std::to_string(unit + 1) + ".cpp",
                                   "#include <wx/wx.h>\nwxWindow* PanelHost();\n" + units[unit]});
        // The groups told already and those that ended a run are not made
        // again.
        std::string skip = "-";
        for (const Group* group : coded)
            if (crashed.count(group->name) || built.count(group->name))
                skip += "," + Utf8(group->name);
        // The pictures the import copied into the project's folder, which
        // the code loads from the folder it runs in.
        wxArrayString pictures;
        for (const wxChar* pattern : {wxT("*.png"), wxT("*.gif"), wxT("*.xpm")})
            wxDir::GetAllFiles(m_dir.Path(), &pictures, pattern, wxDIR_FILES);
        for (const wxString& picture : pictures)
            program.push_back({Utf8(wxFileName(picture).GetFullName()), ReadBytes(picture)});
        for (SourceFile& file : DescribingProgram(declarations, calls))
            program.push_back(file);
        if (!wxString(wxGetenv(wxT("FW_CASES_KEEP"))).empty())
            for (const SourceFile& file : program)
                WriteBytes(wxString(wxGetenv(wxT("FW_CASES_KEEP"))) + wxT("/") + wxString::FromUTF8(file.name), file.contents);
        const CompileRunResult result = CompileAndRun(program, skip, "-Wall -Wextra");
        if (!result.Compiled())
        {
            const std::map<wxString, std::string> errors = GroupsInMessages(result.compile.output, "error");
            ASSERT_FALSE(errors.empty()) << result.compile.output.substr(0, 20000);
            for (const auto& entry : errors)
                if (failed.insert(entry.first).second)
                    for (const Group& group : groups)
                        if (group.name == entry.first)
                            groupDifference(group, wxT("(compile)"), "code", entry.second);
            continue;
        }
        for (const auto& entry : GroupsInMessages(result.compile.output, "warning"))
            for (const Group& group : groups)
                if (group.name == entry.first && warned.insert(group.name).second)
                    groupDifference(group, wxT("(warning)"), "code", entry.second);
        std::map<wxString, std::string> printed = ProgramTrees(result.run.output, asserts);
        // The program ends at its first crash or uncaught exception (which
        // also exits 255): the group being made then is the first it did
        // not tell.
        const Group* ended = nullptr;
        for (const Group* group : coded)
            if (!failed.count(group->name) && !crashed.count(group->name) && !built.count(group->name) &&
                !printed.count(group->name))
            {
                ended = group;
                break;
            }
        built.insert(printed.begin(), printed.end());
        if (!ended)
        {
            EXPECT_EQ(result.run.exitCode, 255) << result.run.output.substr(0, 20000);
            break;
        }
        crashed.insert(ended->name);
        const std::string& output = result.run.output;
        groupDifference(*ended, wxT("(crash)"), "code",
                        wxString::Format("exit code %d\n", result.run.exitCode).ToStdString() +
                            output.substr(output.size() > 2000 ? output.size() - 2000 : 0));
    }

    // Each case held against the loader's windows.
    for (const Group& group : groups)
    {
        SCOPED_TRACE(Utf8(group.name));
        const std::map<wxString, std::string> before = CaseTrees(group, loaded.at(group.name), cases);
        if (before.count(wxT("(tree)")))
        {
            groupDifference(group, wxT("(loader's tree)"), "loader", "\n" + loaded.at(group.name));
            continue;
        }
        const std::map<wxString, std::string> after = CaseTrees(group, written.at(group.name), cases);
        const bool isCoded = built.count(group.name) > 0;
        const std::map<wxString, std::string> made =
            isCoded ? CaseTrees(group, built.at(group.name), cases) : std::map<wxString, std::string>();
        if (after.count(wxT("(tree)")))
            groupDifference(group, wxT("(tree)"), "export", LinesThatDiffer(loaded.at(group.name), written.at(group.name)));
        if (made.count(wxT("(tree)")))
            groupDifference(group, wxT("(tree)"), "code",
                            LinesThatDiffer(WithoutWindowNames(loaded.at(group.name)), WithoutWindowNames(built.at(group.name))));
        if (asserts.count(group.name))
        {
            const std::string told = WithoutFilesTheLoaderCouldNotOpen(asserts[group.name], group, cases, original);
            if (!told.empty())
                groupDifference(group, wxT("(assert)"), "code", told);
        }
        if (!isCoded && !failed.count(group.name) && designs.count(group.name))
            groupDifference(group, wxT("(not made)"), "code", "the program made no window");
        bool exportDiffers = false, codeDiffers = false;
        for (size_t index : group.cases)
        {
            const Case& one = cases[index];
            auto part = [&one](const std::map<wxString, std::string>& parts) {
                const auto found = parts.find(one.name);
                return found == parts.end() ? std::string() : found->second;
            };
            const std::string loaderTree = part(before);
            if (!after.count(wxT("(tree)")) && part(after) != loaderTree)
            {
                exportDiffers = true;
                differences.push_back({one.key, one.tag, one.label, "export", LinesThatDiffer(loaderTree, part(after))});
            }
            if (isCoded && !made.count(wxT("(tree)")) && WithoutWindowNames(part(made)) != WithoutWindowNames(loaderTree))
            {
                codeDiffers = true;
                differences.push_back({one.key, one.tag, one.label, "code",
                                       LinesThatDiffer(WithoutWindowNames(loaderTree), WithoutWindowNames(part(made)))});
            }
            const auto complaint = [&one](const Complaints& complaints) {
                const auto found = complaints.find(one.name);
                return found == complaints.end() ? std::vector<std::string>() : found->second;
            };
            // The file written back may mend what the loader complained of;
            // it complains of nothing the file did not. The loader tells of
            // a tag the file lacks at no place, which counts as the group's:
            // the file written back may give the tag and so the place.
            std::vector<std::string> told = complaint(original);
            const auto unplaced = original.find(group.name);
            if (unplaced != original.end())
                told.insert(told.end(), unplaced->second.begin(), unplaced->second.end());
            if (!IncludedIn(complaint(again), told))
                differences.push_back({one.key, one.tag, one.label, "log",
                                       "\n    loader: " + Joined(complaint(original)) + "\n    this:   " +
                                           Joined(complaint(again))});
        }
        if (group.shared)
        {
            const std::string top = before.count(wxT("(top)")) ? before.at(wxT("(top)")) : std::string();
            if (!exportDiffers && !after.count(wxT("(tree)")) && after.count(wxT("(top)")) && after.at(wxT("(top)")) != top)
                groupDifference(group, wxT("(top)"), "export", LinesThatDiffer(top, after.at(wxT("(top)"))));
            if (isCoded && !codeDiffers && !made.count(wxT("(tree)")) && made.count(wxT("(top)")) &&
                WithoutWindowNames(made.at(wxT("(top)"))) != WithoutWindowNames(top))
                groupDifference(group, wxT("(top)"), "code",
                                LinesThatDiffer(WithoutWindowNames(top), WithoutWindowNames(made.at(wxT("(top)")))));
        }
        const std::vector<std::string> none;
        const auto groupComplaints = [&group, &none](const Complaints& complaints) {
            const auto found = complaints.find(group.name);
            return found == complaints.end() ? none : found->second;
        };
        if (!IncludedIn(groupComplaints(again), groupComplaints(original)))
            groupDifference(group, wxT("(log)"), "log",
                            "\n    loader: " + Joined(groupComplaints(original)) + "\n    this:   " +
                                Joined(groupComplaints(again)));
    }
}

// A difference's lines with the cases' names left out.
std::string WithoutCaseNames(const std::string& detail)
{
    wxString text = wxString::FromUTF8(detail);
    wxString out;
    for (size_t i = 0; i < text.length(); ++i)
    {
        out += text[i];
        if (text.compare(i, 4, wxT("ID_C")) == 0 && i + 4 < text.length() && wxIsdigit(text[i + 4]))
        {
            out += wxT("D_C#");
            i += 4;
            while (i < text.length() && wxIsdigit(text[i]))
                ++i;
            --i;
        }
    }
    return Utf8(out);
}

// The differences without those of a case that differs as its class's
// object without tags does: one difference of a class is told once.
std::vector<Difference> WithoutTheClasssOwn(const std::vector<Difference>& differences)
{
    std::map<std::pair<wxString, std::string>, std::string> plain;
    for (const Difference& difference : differences)
        if (difference.tag.empty())
            plain[{difference.key, difference.way}] = WithoutCaseNames(difference.detail);
    std::vector<Difference> own;
    for (const Difference& difference : differences)
    {
        const auto found = plain.find({difference.key, difference.way});
        if (!difference.tag.empty() && found != plain.end() && found->second == WithoutCaseNames(difference.detail))
            continue;
        own.push_back(difference);
    }
    return own;
}

void LoaderCasesTest::HoldEveryCase()
{
    ASSERT_FALSE(ToolkitIncludeFolder().empty());
    std::vector<Case> cases;
    const wxString only = wxGetenv(wxT("FW_CASES"));
    // A class's place among all turns the values its tags are tried with,
    // so that a run of a few classes tries what the whole run tries.
    size_t ordinal = 0;
    for (const wxString& key : KeysToHold())
    {
        if (only.empty() || wxSplit(only, wxT(',')).Index(key) != wxNOT_FOUND)
            AddCases(key, ordinal, cases);
        ++ordinal;
    }
    const std::vector<Group> groups = MakeGroups(cases);
    std::vector<Difference> differences;
    HoldGroups(cases, groups, differences);
    differences = WithoutTheClasssOwn(differences);
    std::map<const Known*, int> seen;
    std::string unlisted;
    for (const Difference& difference : differences)
    {
        if (const Known* known = FindKnown(difference))
        {
            ++seen[known];
            continue;
        }
        unlisted += Utf8(difference.key) + " " + Utf8(difference.tag) + "=" + difference.label + " (" +
                    difference.way + ")" + difference.detail + "\n";
    }
    if (!wxString(wxGetenv(wxT("FW_CASES_REPORT"))).empty())
        WriteBytes(wxGetenv(wxT("FW_CASES_REPORT")), unlisted);
    EXPECT_EQ(unlisted, std::string()) << cases.size() << " cases, " << groups.size() << " objects";
    for (const Known& known : kKnown)
        if (*known.key)
        {
            EXPECT_TRUE(seen.count(&known)) << "no longer differs: " << known.key << " " << known.tag << "="
                                            << known.label << " (" << known.way << "): " << known.why;
        }
}
}  // namespace loadercases

using loadercases::LoaderCasesTest;

// Every class's every tag, held three ways; what differs is what the table
// of known differences lists, and each listed difference still shows.
// FW_CASES=wxGauge,wxSlider holds those classes alone (the listed
// differences of the others then show as no longer differing),
// FW_CASES_KEEP=<folder> keeps the files made and FW_CASES_REPORT=<file>
// writes what differs unlisted there.
TEST_F(LoaderCasesTest, EveryTagOfEveryClassMakesTheLoadersWindows)
{
    HoldEveryCase();
}
