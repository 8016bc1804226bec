// The hyperlink: its properties, the live link that follows label, URL and
// colours in place, creation code with the colour lines, and a dialog
// holding one, saved, written as a resource and built from both.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/hyperlink.h>
#include <wx/weakref.h>

#include "controlfixture.h"
#include "controlprojects.h"
#include "elements/controls/hyperlinkctrlproxy.h"
#include "model/eventhandlers.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Binds the shared dialog fixture to the hyperlink element. The second name passed to it,
// itemHyperlinkCtrl3, is the variable name that the expected creation code uses, so the two must
// change together.
class HyperlinkTest : public ControlInDialogTest<wbHyperlinkCtrlProxy>
{
protected:
    HyperlinkTest() : ControlInDialogTest(wxT("wbHyperlinkCtrlProxy"), wxT("itemHyperlinkCtrl3")) {}

    // Asks the element for its window on each call instead of keeping a pointer, because a style
    // change replaces the control. The result is null when there is no live window or it is of
    // another class.
    wxHyperlinkCtrl* Live() const { return wxDynamicCast(m_control->GetLiveWindow(), wxHyperlinkCtrl); }
};
}  // namespace

TEST_F(HyperlinkTest, PropertiesPaletteAndEvents)
{
    // The order of the rows is part of the check. The value 0x200009 of the default style already
    // holds the bits of wxHL_CONTEXTMENU (1) and wxHL_ALIGN_CENTRE (8), although the flags of
    // those names start at 0. The three alignments share one group, which makes them exclude each
    // other.
    ExpectPropertiesInOrder(m_control->GetProperties(),
                            {{"Id name", "ID_HYPERLINKCTRL", "", "", "", 0, ""},
                             {"Label", "Label", "", "", "", 0, ""},
                             {"URL", "", "", "", "", 0, ""},
                             {"Normal colour", "", "", "", "", 0, ""},
                             {"Visited colour", "", "", "", "", 0, ""},
                             {"Hover colour", "", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxHL_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", 0x200009, ""},
                             {"wxHL_ALIGN_LEFT", "0", kStyles, kWindowStyle, "alignment", 2, ""},
                             {"wxHL_ALIGN_RIGHT", "0", kStyles, kWindowStyle, "alignment", 4, ""},
                             {"wxHL_ALIGN_CENTRE", "0", kStyles, kWindowStyle, "alignment", 8, ""},
                             {"wxHL_CONTEXTMENU", "0", kStyles, kWindowStyle, "", 1, ""},
                             {"wxCLIP_CHILDREN", "0", kStyles, kWindowStyle, "", wxCLIP_CHILDREN, ""},
                             {"Custom arguments", "", "", "", "", 0, ""}});
    EXPECT_EQ(m_control->GetProperties().FindProperty(wxT("Hover colour"))->GetEditorKind(), wxT("colour"));
    // Unlike the tree and list elements, the hyperlink has no such property, so the lookup gives
    // null.
    EXPECT_EQ(m_control->GetProperties().FindProperty(wxT("Event sources")), nullptr);

    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    // This element is separate from the fixture's m_control, and the test deletes it itself once
    // its checks are done.
    wbWindowProxy* element =
        ExpectPaletteMakes(catalogue, {1713, "wbHyperlinkCtrlProxy", "wxHyperlinkCtrl", "dialogcontrol", "", "wxCommandEvent"});
    ASSERT_NE(element, nullptr);
    wxArrayString names, includes;
    element->GetTranslatablePropertyNames(names);
    // Looks at the last name alone, which leaves open what the list holds before it.
    EXPECT_EQ(names.back(), wxT("Label"));
    element->GetHeaderIncludes(includes);
    EXPECT_EQ(includes.back(), wxT("wx/hyperlink.h"));
    // The description doubles the underscore of the identifier: ID_HYPERLINKCTRL comes out as
    // ID__HYPERLINKCTRL.
    EXPECT_EQ(element->GetDescription(), wxT("This wxHyperlinkCtrl (ID__HYPERLINKCTRL) has default width, default height."));
    element->DeleteRecursively(false);

    wbEventHandlerInfos infos;
    m_control->DefineEventHandlers(infos);
    // Must stop the test on failure, since items 0 and 1 are read below. The link's own event
    // comes first, and the update event follows directly.
    ASSERT_GT(infos.GetCount(), 1u);
    EXPECT_EQ(infos.Item(0)->m_eventType, wxEVT_HYPERLINK);
    EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxT("wxEVT_COMMAND_HYPERLINK"));
    EXPECT_EQ(infos.Item(0)->m_tableMacro, wxT("EVT_HYPERLINK( %ID%, %FUNCTION% )"));
    EXPECT_EQ(infos.Item(0)->m_eventClass, wxT("wxHyperlinkEvent"));
    EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%HyperlinkClicked"));
    EXPECT_EQ(infos.Item(1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
}

TEST_F(HyperlinkTest, TheLiveLinkFollowsItsValuesAndAStyleMakesANewOne)
{
    // Stored before any window exists, so that creation has to cope with a colour. The cases below
    // then change the same colour in place and finally empty it.
    m_control->SetPropertyString(wxT("Visited colour"), wxT("00FF00"));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxHyperlinkCtrl* link = Live();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetName(), wxT("hyperlink"));
    EXPECT_EQ(link->GetLabel(), wxT("Label"));
    // The weak reference turns null when the window is destroyed, which is how the test tells a
    // kept control from a replaced one.
    wxWeakRef<wxWindow> before(link);
    struct Case
    {
        const char* name;
        const char* value;
    } cases[] = {{"Label", "NAME=Shown"}, {"URL", "http://a_b.org"}, {"Hover colour", "FF8000"},
                 {"Visited colour", "0000FF"}, {"Visited colour", ""}};
    // A result of 0 means that the change was accepted. The last case empties a colour, which must
    // go through without a new control as well.
    for (const Case& c : cases)
        EXPECT_EQ(m_services.ChangeProperty(m_control, c.name, wxVariant(c.value)), 0) << c.name;
    // Stops the test on failure, because link is a plain pointer and would dangle in the next two
    // checks if the control had been replaced.
    ASSERT_EQ(Live(), before.get()) << "values keep the link";
    // For the value "NAME=Shown" the link shows just the part after the equals sign.
    EXPECT_EQ(link->GetLabel(), wxT("Shown"));
    EXPECT_EQ(link->GetURL(), wxT("http://a_b.org"));
    // GTK's native link ignores its colours: they are checked in the code.

    // An alignment clears the others and keeps the default style; the
    // surface drops the default's centring beside it.
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("wxHL_ALIGN_RIGHT"), wxVariant(true)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_control, wxT("wxHL_ALIGN_LEFT"), wxVariant(true)), 0);
    // The first control is gone from here on, so link must not be used any more and the checks go
    // through Live().
    EXPECT_FALSE(before);
    EXPECT_FALSE(m_control->GetPropertyBool(wxT("wxHL_ALIGN_RIGHT")));
    EXPECT_TRUE(m_control->GetPropertyBool(wxT("wxHL_DEFAULT_STYLE")));
    ASSERT_NE(Live(), nullptr);
    EXPECT_TRUE(Live()->HasFlag(wxHL_ALIGN_LEFT));
    // The stored default style still contributes the centre bit 8 while the left flag adds 2.
    // wxHyperlinkCtrl asserts unless exactly one alignment is given, so 8 has to go before the
    // control is made.
    EXPECT_FALSE(Live()->HasFlag(wxHL_ALIGN_CENTRE));
    // The new control gets its URL from the stored property, as the window that showed it before
    // no longer exists.
    EXPECT_EQ(Live()->GetURL(), wxT("http://a_b.org"));
    ExpectRefusalsRecordNoUndoStep(m_control);
}

TEST_F(HyperlinkTest, CreationCode)
{
    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    // With nothing stored, the empty URL is written as wxEmptyString and no colour lines follow
    // the statement.
    EXPECT_EQ(m_control->GenerateCreationCode(2),
              wxT("\twxHyperlinkCtrl* itemHyperlinkCtrl3 = new wxHyperlinkCtrl( itemDialog1, ID_HYPERLINKCTRL, "
                  "_(\"Label\"), wxEmptyString, wxDefaultPosition, wxDefaultSize, wxHL_DEFAULT_STYLE );\n"));
    m_control->SetPropertyString(wxT("URL"), wxT("http://a_b.org"));
    m_control->SetPropertyString(wxT("Normal colour"), wxT("FF0000"));
    // A text that gives no colour must not reach the code: the expected text below has no
    // SetVisitedColour line. The hexadecimal FF0000 becomes wxColour(255, 0, 0), and a system
    // colour's name becomes a wxSystemSettings lookup.
    m_control->SetPropertyString(wxT("Visited colour"), wxT("not a colour"));
    m_control->SetPropertyString(wxT("Hover colour"), wxT("wxSYS_COLOUR_HOTLIGHT"));
    // Compared with flags 2 above, flags 5 write the identifier through XRCID and append the
    // sizer's Add call. The colour lines stand between the creation and that call.
    EXPECT_EQ(m_control->GenerateCreationCode(5),
              wxT("\twxHyperlinkCtrl* itemHyperlinkCtrl3 = new wxHyperlinkCtrl( itemDialog1, "
                  "XRCID(\"ID_HYPERLINKCTRL\"), _(\"Label\"), wxT(\"http://a_b.org\"), wxDefaultPosition, "
                  "wxDefaultSize, wxHL_DEFAULT_STYLE );\n"
                  "\titemHyperlinkCtrl3->SetNormalColour(wxColour(255, 0, 0));\n"
                  "\titemHyperlinkCtrl3->SetHoverColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HOTLIGHT));\n"
                  "\titemBoxSizer2->Add(itemHyperlinkCtrl3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"));
}

namespace
{
// The name and number must agree with those in the report source below, which looks the link up by
// both.
const std::vector<ControlKind> kHyperlinkKinds = {{"wbHyperlinkCtrlProxy", "ID_LINK", 10601}};

// Source text for the reporting program. It prints nothing when the link is not found, so a lost
// control shows up as a missing line.
const char* const kHyperlinkReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    if (wxHyperlinkCtrl* link = wxDynamicCast(find(top, "ID_LINK", 10601), wxHyperlinkCtrl))
        std::printf("%s link [%s] %s\n", side, (const char*) link->GetLabel().utf8_str(),
                    (const char*) link->GetURL().utf8_str());
}
)";

// Has to match the printf format above character for character. The label is expected with its
// single underscore on both sides, although the resource stores two.
std::vector<std::string> ExpectedHyperlinkReport(const std::string& side)
{
    return {side + " link [Go_there] http://a_b.org/?x=1&y=2\n"};
}

class HyperlinkProjectTest : public ControlProjectTest
{
};
}  // namespace

TEST_F(HyperlinkProjectTest, EditedSavedLoadedFromTheResourceAndRun)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("LinkDialog"), wxT("ID_LINKDIALOG"), 10600, kHyperlinkKinds);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    EXPECT_EQ(Change(Find(wxT("ID_LINK")), wxT("Label"), wxVariant(wxT("Go_there"))), 0);
    EXPECT_EQ(Change(Find(wxT("ID_LINK")), wxT("URL"), wxVariant(wxT("http://a_b.org/?x=1&y=2"))), 0);
    EXPECT_EQ(Change(Find(wxT("ID_LINK")), wxT("Normal colour"), wxVariant(wxT("FF8000"))), 0);
    // The old pointer is replaced by the reopened project's. Elements are looked up by identifier
    // at each use, so none is carried over the reopening.
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Find(wxT("ID_LINK"))->GetPropertyString(wxT("URL")), wxT("http://a_b.org/?x=1&y=2"));
    // FF8000 splits into FF, 80 and 00, which gives 255, 128 and 0.
    EXPECT_TRUE(Find(wxT("ID_LINK"))->GenerateCreationCode(2).Contains(wxT("->SetNormalColour(wxColour(255, 128, 0));")));

    const wxString text = ExportResource();
    // The label's underscore doubled for the loader, the URL's kept.
    EXPECT_NE(text.Find(wxT("<label>Go__there</label>")), wxNOT_FOUND) << text;
    // The ampersand between the two query parameters has to be escaped, or the resource would not
    // be well-formed XML.
    EXPECT_NE(text.Find(wxT("<url>http://a_b.org/?x=1&amp;y=2</url>")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("link.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_LINKDIALOG"), wxT("wxHyperlinkCtrl "));
    // The expectation is passed as a function, so that one line serves the code side and the
    // resource side with just the prefix changed.
    ExpectCodeAndResourceReport("#include <wx/wx.h>\n#include <wx/hyperlink.h>\n", kHyperlinkReport, wxT("ID_LINKDIALOG"), path,
                                BothSides(ExpectedHyperlinkReport));
}
