// The toolbar, the AUI toolbar and their tools as elements: the statements
// they write, their settings lines at and off their defaults, their tree
// labels, descriptions and integrity findings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/elementcode.h"
#include "elements/menus/framefixture.h"
#include "elements/menus/toolbarproxy.h"
#include "elements/menus/toolbarsettings.h"

namespace
{
// Compares the statements written by toolbar elements with exact expected text. Add builds a tree
// of toolbars and tools under the fixture's frame, and GenerateCreationCode on the toolbar returns
// the statements of its tools along with its own. A plain toolbar directly under the frame is
// created by it and set on it, whereas one in a sizer, or an AUI toolbar, is made as an ordinary
// window. The last test leaves code aside and looks at tree labels, descriptions and integrity
// findings.
class ToolBarCodeTest : public fwtest::FrameDesignTest
{
protected:
    // Each value is a wxVariant whose name is the property it sets, so one list can hold values of
    // different types. The values are stored directly, without the checks of an edit by the user.
    wbProxy* Add(const wxString& className, wbProxy* parent, const wxString& variable,
                 std::initializer_list<wxVariant> values = {})
    {
        wbProxy* element = fwtest::MakeElement(className, parent, variable);
        EXPECT_NE(element, nullptr) << className;
        if (element)
            for (const wxVariant& value : values)
            {
                // A name the element does not know is reported here, not later as a puzzling
                // difference in the code.
                EXPECT_TRUE(element->HasProperty(value.GetName())) << className << ": " << value.GetName();
                element->GetProperties().SetPropertyValue(value.GetName(), value);
            }
        return element;
    }
    // Used for expected strings, so that they take the form the generator itself gives them.
    wxString Literal(const wxString& text) { return GenerateStringLiteral(m_frame, text); }
    // The lines of a tool without pictures, as its toolbar writes them.
    wxString ToolLines(const wxString& toolbar, const wxString& variable, const wxString& id,
                       const wxString& extra = wxEmptyString)
    {
        // A tool without a picture of its own gets the stand-in.
        return wbDefaultToolPictureCode(variable + wxT("Picture")) + wxT("\twxBitmap ") + variable + wxT("Bitmap(") +
               variable + wxT("Picture);\n\twxBitmap ") + variable +
               wxT("BitmapDisabled;\n\t") + toolbar + wxT("->AddTool(") + id + wxT(", ") + Literal(wxString()) +
               wxT(", ") + variable + wxT("Bitmap, ") + variable + wxT("BitmapDisabled, wxITEM_NORMAL, ") +
               Literal(wxString()) + wxT(", wxEmptyString") + extra + wxT(");\n");
    }
};
}  // namespace

TEST_F(ToolBarCodeTest, AFrameToolBarIsCreatedByTheFrameAndSetOnIt)
{
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame, wxT("itemToolBar2"));
    Add(wxT("wbToolBarButtonProxy"), toolbar, wxT("itemTool3"), {wxVariant(wxT("ID_ONE"), wxT("Id name"))});
    Add(wxT("wbToolBarButtonProxy"), toolbar, wxT("itemTool4"), {wxVariant(wxT("ID_TWO"), wxT("Id name"))});
    // The toolbar writes its children's code inside its own, which is what puts the tools between
    // its creation and Realize.
    EXPECT_TRUE(toolbar->GeneratesChildCode());
    // The full text is compared because the order counts: Realize lays out the tools added so far,
    // so it must follow the last AddTool, and SetToolBar comes after it.
    EXPECT_EQ(toolbar->GenerateCreationCode(6),
              wxT("\twxToolBar* itemToolBar2 = CreateToolBar( wxTB_FLAT|wxTB_HORIZONTAL, ID_TOOLBAR );\n") +
                  ToolLines(wxT("itemToolBar2"), wxT("itemTool3"), wxT("ID_ONE")) +
                  ToolLines(wxT("itemToolBar2"), wxT("itemTool4"), wxT("ID_TWO")) +
                  wxT("\titemToolBar2->Realize();\n\titemFrame1->SetToolBar(itemToolBar2);\n"));

    // A member keeps its declaration in the class; no flags give "0".
    toolbar->SetPropertyString(wxT("Member variable name"), wxT("itemToolBar2"));
    // These two are the flags of the style "wxTB_FLAT|wxTB_HORIZONTAL" above, so switching both
    // off leaves none.
    toolbar->SetPropertyBool(wxT("wxTB_FLAT"), false);
    toolbar->SetPropertyBool(wxT("wxTB_HORIZONTAL"), false);
    // The statement starts with the variable and no type. A type in front would declare a local
    // that hides the member, and the member would stay unset.
    EXPECT_TRUE(toolbar->GenerateCreationCode(6).StartsWith(wxT("\titemToolBar2 = CreateToolBar( 0, ID_TOOLBAR );\n")))
        << toolbar->GenerateCreationCode(6);
}

TEST_F(ToolBarCodeTest, AnAuiToolBarUnderAFrameIsAWindowOfIt)
{
    wbProxy* toolbar = Add(wxT("wbAuiToolBarProxy"), m_frame, wxT("itemAuiToolBar2"));
    // A disabled tool needs a second statement, EnableTool with false, right after the one that
    // adds it.
    Add(wxT("wbAuiToolBarButtonProxy"), toolbar, wxT("itemTool3"),
        {wxVariant(wxT("ID_ONE"), wxT("Id name")), wxVariant(false, wxT("Enabled"))});
    Add(wxT("wbAuiToolBarSeparatorProxy"), toolbar, wxEmptyString);
    Add(wxT("wbAuiToolBarLabelProxy"), toolbar, wxT("itemLabel5"), {wxVariant(wxT("Find"), wxT("Label"))});
    // Without a proportion a spacer has a fixed size and gives AddSpacer(10); the next one, with
    // proportion 1, gives AddStretchSpacer(1) instead.
    wbProxy* fixed = Add(wxT("wbAuiToolBarSpacerProxy"), toolbar, wxEmptyString);
    Add(wxT("wbAuiToolBarSpacerProxy"), toolbar, wxEmptyString, {wxVariant(1L, wxT("Proportion"))});
    const wxString code = toolbar->GenerateCreationCode(6);
    EXPECT_TRUE(code.StartsWith(wxT("\twxAuiToolBar* itemAuiToolBar2 = new wxAuiToolBar( itemFrame1, ID_TOOLBAR, "
                                    "wxDefaultPosition, wxDefaultSize, 0 );\n")))
        << code;
    // The tail is compared in the order in which the children were added. The extra ", NULL" is a
    // further argument of the AUI toolbar's AddTool, which the plain toolbar's call goes without.
    EXPECT_TRUE(code.EndsWith(
        ToolLines(wxT("itemAuiToolBar2"), wxT("itemTool3"), wxT("ID_ONE"), wxT(", NULL")) +
        wxT("\titemAuiToolBar2->EnableTool(ID_ONE, false);\n\titemAuiToolBar2->AddSeparator();\n"
            "\titemAuiToolBar2->AddLabel(ID_LABEL, ") +
        Literal(wxT("Find")) +
        wxT(", 100);\n\titemAuiToolBar2->AddSpacer(10);\n\titemAuiToolBar2->AddStretchSpacer(1);\n"
            "\titemAuiToolBar2->Realize();\n")))
        << code;
    // wxAuiToolBar is not a wxToolBar, so a frame can neither create it with CreateToolBar nor
    // take it through SetToolBar.
    EXPECT_FALSE(code.Contains(wxT("CreateToolBar")));
    EXPECT_FALSE(code.Contains(wxT("SetToolBar")));
    EXPECT_FALSE(code.Contains(wxT("SetMargins")));
    // Asked by itself, a child writes the same line as within its toolbar, and it finds the
    // toolbar's variable through its parent.
    EXPECT_EQ(fixed->GenerateCreationCode(6), wxT("\titemAuiToolBar2->AddSpacer(10);\n"));
}

TEST_F(ToolBarCodeTest, SettingsAreWrittenOnlyAwayFromTheirDefaults)
{
    // With a sizer between them and the frame, both toolbars take the path of ordinary windows.
    wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), m_frame, wxT("itemBoxSizer2"));
    wbProxy* plain = Add(wxT("wbToolBarProxy"), sizer, wxT("itemToolBar3"));
    wbProxy* aui = Add(wxT("wbAuiToolBarProxy"), sizer, wxT("itemAuiToolBar4"));
    struct Case
    {
        const char* name;
        long value;
        // In the expected lines @V stands for the toolbar's variable and @M for the margin that
        // was not changed. A margin width of 3 thus gives SetMargins(3, 0) on the toolbar and
        // SetMargins(3, 5, -1, -1) on the AUI toolbar.
        const char* plainLine;   // empty: no line
        const char* auiLine;
    } cases[] = {
        {"Tool separation", 5, "", ""},
        {"Tool separation", 7, "\t@V->SetToolSeparation(7);\n",
         "#if wxCHECK_VERSION(2,8,11)\n\t@V->SetToolSeparation(7);\n#endif\n"},
        {"Tool packing", 3, "\t@V->SetToolPacking(3);\n", "\t@V->SetToolPacking(3);\n"},
        {"Margin width", 3, "\t@V->SetMargins(3, @M);\n", "\t@V->SetMargins(3, @M, -1, -1);\n"},
        {"Bitmap height", 16, "\t@V->SetToolBitmapSize(wxSize(16, 16));\n",
         "\t@V->SetToolBitmapSize(wxSize(16, 16));\n"},
    };
    for (const Case& c : cases)
    {
        for (wbProxy* toolbar : {plain, aui})
        {
            const bool isAui = toolbar == aui;
            const wxString variable = toolbar->GetCodeVariable();
            // The margins the other side keeps: 0 on the toolbar, 5 on the
            // AUI toolbar.
            const long margin = isAui ? 5 : 0;
            // Kept so that the setting can be put back at the end of the round. Otherwise its line
            // would turn up in the next case, where that call must be absent.
            const long previous = toolbar->GetPropertyLong(wxString(c.name));
            toolbar->SetPropertyLong(wxString(c.name), c.value);
            const wxString code = toolbar->GenerateCreationCode(6);
            wxString line = wxString(isAui ? c.auiLine : c.plainLine);
            line.Replace(wxT("@V"), variable);
            line.Replace(wxT("@M"), wxString::Format(wxT("%ld"), margin));
            for (const wxChar* call : {wxT("SetToolSeparation"), wxT("SetToolPacking"), wxT("SetMargins"),
                                       wxT("SetToolBitmapSize")})
            {
                // Each call that the expected line does not name must be missing from the code.
                // For a separation of 5, the default, the line is empty and all four calls are
                // ruled out.
                if (!line.Contains(call))
                {
                    EXPECT_FALSE(code.Contains(call)) << c.name << " " << c.value << "\n" << code;
                }
            }
            // Every string contains the empty one, so looking for an empty line would prove
            // nothing.
            if (!line.empty())
            {
                EXPECT_TRUE(code.Contains(line)) << c.name << " " << c.value << "\n" << code;
            }
            toolbar->SetPropertyLong(wxString(c.name), previous);
        }
    }
    // A toolbar in a sizer is made as any window and placed in it.
    const wxString code = plain->GenerateCreationCode(6);
    EXPECT_TRUE(code.StartsWith(wxT("\twxToolBar* itemToolBar3 = new wxToolBar( itemFrame1, ID_TOOLBAR, ")));
    EXPECT_TRUE(code.Contains(wxT("itemBoxSizer2->Add(itemToolBar3")));
    EXPECT_FALSE(code.Contains(wxT("SetToolBar")));
}

TEST_F(ToolBarCodeTest, ToolsWriteTheirKindStateAndResourceIdentifiers)
{
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame, wxT("itemToolBar2"));
    wbProxy* tool = Add(wxT("wbToolBarButtonProxy"), toolbar, wxT("itemTool3"),
                        {wxVariant(wxT("ID_OPEN"), wxT("Id name")), wxVariant(wxT("Dropdown"), wxT("Kind")),
                         wxVariant(false, wxT("Enabled")), wxVariant(wxT("Opens"), wxT("Help text"))});
    // With 1 in place of the 6 used elsewhere, identifiers are written as XRCID("ID_OPEN").
    // AddTool and EnableTool must use the same form, or the second would not find the tool.
    const wxString code = tool->GenerateCreationCode(1);
    EXPECT_TRUE(code.Contains(wxT("wxITEM_DROPDOWN, "))) << code;
    // The help text is the last argument. When it is not set, wxEmptyString stands there, as in
    // ToolLines.
    EXPECT_TRUE(code.Contains(wxT(", ") + Literal(wxT("Opens")) + wxT(");\n"))) << code;
    EXPECT_TRUE(code.EndsWith(wxT("\titemToolBar2->EnableTool(XRCID(\"ID_OPEN\"), false);\n"))) << code;
    EXPECT_TRUE(code.Contains(wxT("->AddTool(XRCID(\"ID_OPEN\"), "))) << code;
    // The AUI tool has no drop-down kind.
    wbProxy* aui = Add(wxT("wbAuiToolBarProxy"), m_frame, wxT("itemAuiToolBar4"));
    wbProxy* auiTool =
        Add(wxT("wbAuiToolBarButtonProxy"), aui, wxT("itemTool5"), {wxVariant(wxT("Dropdown"), wxT("Kind"))});
    // The design asks for "Dropdown", but the AUI tool falls back to the normal kind in its code.
    EXPECT_TRUE(auiTool->GenerateCreationCode(6).Contains(wxT("wxITEM_NORMAL, "))) << auiTool->GenerateCreationCode(6);
    wbProxy* separator = Add(wxT("wbToolBarSeparatorProxy"), toolbar, wxEmptyString);
    // A separator has no identifier or pictures, so its toolbar's variable is all the statement
    // needs.
    EXPECT_EQ(separator->GenerateCreationCode(6), wxT("\titemToolBar2->AddSeparator();\n"));
}

TEST_F(ToolBarCodeTest, TreeLabelsDescriptionsAndFindings)
{
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame, wxT("itemToolBar2"));
    struct Case
    {
        const char* className;
        std::vector<wxVariant> values;
        // The label loses its mnemonic mark and everything from the tab on, and the id follows
        // after a colon: "&Open\tCtrl+O" becomes "Open: ID_OPEN". A doubled ampersand stands for a
        // real one, so "Fish && &Chips" becomes "Fish & Chips". Without an id there is no colon,
        // and with neither label nor id the word "Tool" is shown.
        const char* label;
        const char* description;
    } cases[] = {
        {"wbToolBarButtonProxy", {wxVariant(wxT("&Open\tCtrl+O"), wxT("Label")), wxVariant(wxT("ID_OPEN"), wxT("Id name"))},
         "Open: ID_OPEN", "Tool button"},
        {"wbToolBarButtonProxy", {wxVariant(wxT("Fish && &Chips"), wxT("Label")), wxVariant(wxT(""), wxT("Id name"))},
         "Fish & Chips", "Tool button"},
        {"wbToolBarButtonProxy", {wxVariant(wxT(""), wxT("Id name"))}, "Tool", "Tool button"},
        {"wbToolBarSeparatorProxy", {}, "----------", "Separator"},
        {"wbAuiToolBarLabelProxy", {}, "Label: ID_LABEL", "Label"},
        {"wbAuiToolBarSpacerProxy", {}, "Spacer", "Spacer"},
    };
    for (const Case& c : cases)
    {
        // The AUI kinds go under the plain toolbar as well, since only their label and description
        // are read. These children are also what lets the toolbar pass the integrity check further
        // down.
        wbProxy* element = Add(wxString(c.className), toolbar, wxEmptyString);
        for (const wxVariant& value : c.values)
            element->GetProperties().SetPropertyValue(value.GetName(), value);
        EXPECT_EQ(element->GetLabel(), wxString::FromUTF8(c.label)) << c.className;
        EXPECT_EQ(element->GetDescription(), wxString(c.description)) << c.className;
    }
    wbProxy* aui = Add(wxT("wbAuiToolBarProxy"), m_frame, wxT("itemAuiToolBar3"));
    aui->SetPropertyLong(wxT("Height"), 30);
    // A size that was set is shown with its number, and one left alone is called default.
    EXPECT_EQ(aui->GetDescription(), wxT("This wxAuiToolBar (ID__TOOLBAR) has default width, height=30."));
    EXPECT_EQ(toolbar->GetDescription(), wxT("This wxToolBar (ID__TOOLBAR) has default width, default height."));

    // The toolbar with children passes; the empty AUI toolbar is reported,
    // and with a separator alone no longer.
    m_services.m_findings.clear();
    // Findings are collected by the fixture's services, which is why the list is emptied before a
    // check whose result is to be seen alone.
    toolbar->CheckIntegrity(nullptr);
    EXPECT_TRUE(m_services.m_findings.empty());
    aui->CheckIntegrity(nullptr);
    EXPECT_EQ(m_services.m_findings, std::vector<int>{14});
    // The messages are not cleared beforehand, so a single entry also shows that the filled
    // toolbar added none.
    EXPECT_EQ(m_services.m_messages, std::vector<wxString>{wxT("You need to specify children of a toolbar.")});
    // A separator counts as a child, although it is not a tool that can be clicked.
    Add(wxT("wbAuiToolBarSeparatorProxy"), aui, wxEmptyString);
    m_services.m_findings.clear();
    aui->CheckIntegrity(nullptr);
    EXPECT_TRUE(m_services.m_findings.empty());
}
