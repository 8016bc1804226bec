// The static box, static line and static bitmap elements in a dialog's
// sizer: their properties, events, descriptions, integrity suggestion and
// creation code, and the line's orientation on the design surface.
#include <gtest/gtest.h>

#include <algorithm>

#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/statline.h>

#include "elements/controls/staticbitmapproxy.h"
#include "elements/controls/staticboxproxy.h"
#include "elements/controls/staticlineproxy.h"
#include "model/eventhandlers.h"
#include "controlfixture.h"
#include "support/designservices.h"

namespace
{
// Puts one static box, one static line and one static bitmap side by side in a dialog's sizer and
// checks what each kind offers and writes. Part of the tests only set properties on the elements
// and read back text, such as descriptions and creation code. The surface test first creates live
// windows and then edits through the services, so a change reaches the real control, which may be
// replaced by a new one. Property tables hold the expected names, defaults, categories and style
// bits in definition order.
class StaticControlsTest : public fwtest::DialogDesignTest
{
protected:
    void SetUp() override
    {
        // The order matters: the dialog fixture is set up first, and the sizer is added before the
        // Make calls, which take m_sizer as their parent.
        DialogDesignTest::SetUp();
        AddSizer();
        m_box = Make<wbStaticBoxProxy>(wxT("wbStaticBoxProxy"), m_sizer, wxT("itemStaticBox3"));
        m_line = Make<wbStaticLineProxy>(wxT("wbStaticLineProxy"), m_sizer, wxT("itemStaticLine4"));
        m_bitmap = Make<wbStaticBitmapProxy>(wxT("wbStaticBitmapProxy"), m_sizer, wxT("itemStaticBitmap5"));
    }

    // The element fills a fresh list on each call, so counts from different elements can be
    // compared without one adding to another.
    static size_t EventCount(wbProxy* element)
    {
        wbEventHandlerInfos infos;
        element->DefineEventHandlers(infos);
        return infos.GetCount();
    }

    wbStaticBoxProxy* m_box = nullptr;
    wbStaticLineProxy* m_line = nullptr;
    wbStaticBitmapProxy* m_bitmap = nullptr;
};

// What each kind defines, with its defaults, in the order it defines them.
const std::vector<PropertyRow> kBoxRows = {
    {"Id name", "wxID_STATIC", "", "", "", 0, ""},
    {"Id value", "5105", "", "", "", 0, ""},
    {"Class", "wxStaticBox", "Class", "", "", 0, ""},
    {"External implementation", "1", "Class", "", "", 0, ""},
    {"Label", "Static box", "", "", "", 0, ""},
    {"Font", "", "", "", "", 0, ""},
    {"wxSUNKEN_BORDER", "0", "Styles", "window-style", "window-border-style", wxSUNKEN_BORDER, ""},
    {"wxCLIP_CHILDREN", "0", "Styles", "window-style", "", wxCLIP_CHILDREN, ""},
    {"Custom styles", "", "Styles", "", "", 0, ""},
};
// Both orientation flags belong to the group window-orientation, where setting one clears the
// other. Horizontal starts at 1, so a new line has a direction without any edit.
const std::vector<PropertyRow> kLineRows = {
    {"Id name", "wxID_STATIC", "", "", "", 0, ""},
    {"Class", "wxStaticLine", "Class", "", "", 0, ""},
    {"Enabled", "1", "", "", "", 0, ""},
    {"wxLI_HORIZONTAL", "1", "Styles", "window-style", "window-orientation", wxLI_HORIZONTAL, ""},
    {"wxLI_VERTICAL", "0", "Styles", "window-style", "window-orientation", wxLI_VERTICAL, ""},
    {"wxSTATIC_BORDER", "0", "Styles", "window-style", "window-border-style", wxSTATIC_BORDER, ""},
    {"Custom styles", "", "Styles", "", "", 0, ""},
};
// The bitmap has Bitmap where the box has Label, and its Custom arguments row comes after Custom
// styles, so the order check covers properties added behind the styles too.
const std::vector<PropertyRow> kBitmapRows = {
    {"Id name", "wxID_STATIC", "", "", "", 0, ""},
    {"Class", "wxStaticBitmap", "Class", "", "", 0, ""},
    {"Bitmap", "", "", "", "", 0, ""},
    {"Help text", "", "", "", "", 0, ""},
    {"Tooltip text", "", "", "", "", 0, ""},
    {"Data variable", "", "Data Transfer", "", "", 0, ""},
    {"Background colour", "", "", "", "", 0, ""},
    {"wxNO_BORDER", "0", "Styles", "window-style", "window-border-style", wxNO_BORDER, ""},
    {"Custom styles", "", "Styles", "", "", 0, ""},
    {"Custom arguments", "", "", "", "", 0, ""},
};
}  // namespace

TEST_F(StaticControlsTest, PropertiesEventsAndWhatEachKindLeavesOut)
{
    // The rows pick out properties and do not list them all: Width and Hidden, which later tests
    // set, have no row. What a kind must not have is therefore checked by name below.
    ExpectPropertiesInOrder(m_box->GetProperties(), kBoxRows);
    ExpectPropertiesInOrder(m_line->GetProperties(), kLineRows);
    ExpectPropertiesInOrder(m_bitmap->GetProperties(), kBitmapRows);
    // The box and the line are the lean ones; only the line lacks a label's
    // main property and every event.
    for (const wxChar* name : {wxT("Help text"), wxT("Tooltip text"), wxT("Data variable"), wxT("Custom arguments"),
                               wxT("wxTAB_TRAVERSAL")})
    {
        EXPECT_FALSE(m_box->HasProperty(name)) << name;
        EXPECT_FALSE(m_line->HasProperty(name)) << name;
    }
    EXPECT_FALSE(m_line->HasProperty(wxT("wxCLIP_CHILDREN")));
    EXPECT_FALSE(m_bitmap->HasProperty(wxT("wxCLIP_CHILDREN")));
    // The style value combines the bits of the flags that are on. Only wxLI_HORIZONTAL starts at 1
    // among the line's flags, so the result is exactly that bit.
    EXPECT_EQ(m_line->GetProperties().GetStyleValue(wxT("window-style")), wxLI_HORIZONTAL);
    EXPECT_EQ(EventCount(m_line), 0u);
    EXPECT_GT(EventCount(m_box), 0u);
    // The two counts are compared with each other and not with a fixed number, so an event added
    // to both kinds alike keeps this passing.
    EXPECT_EQ(EventCount(m_box), EventCount(m_bitmap));
    EXPECT_EQ(m_line->GetMainPropertyName(), wxT(""));
    EXPECT_EQ(m_box->GetMainPropertyName(), wxT("Label"));
    EXPECT_EQ(m_bitmap->GetMainPropertyName(), wxT("Bitmap"));
}

TEST_F(StaticControlsTest, Descriptions)
{
    // The cases run in order on shared elements and a flag stays set afterwards, so the horizontal
    // line has to be described before the vertical one. Descriptions double each underscore, which
    // turns wxID_STATIC into wxID__STATIC.
    struct Case
    {
        wbProxy* element;
        const char* flag;   // set before describing
        long width;
        const char* text;
    } cases[] = {
        {m_box, "", -1, "This wxStaticBox (wxID__STATIC) has default width, default height."},
        {m_box, "", 80, "This wxStaticBox (wxID__STATIC) has width=80, default height."},
        {m_line, "", -1, "This horizontal wxStaticLine (wxID__STATIC) has default width, default height."},
        {m_line, "wxLI_VERTICAL", -1, "This vertical wxStaticLine (wxID__STATIC) has default width, default height."},
        {m_bitmap, "", -1,
         "This wxStaticBitmap (wxID__STATIC) has default width, default height. There is no image assigned to this "
         "control."},
    };
    for (const Case& c : cases)
    {
        if (*c.flag)
            c.element->SetPropertyBool(c.flag, true);
        // Width is written in every case, so none inherits it from the one before. The value -1
        // reads as "default width", while 80 reads as "width=80".
        c.element->SetPropertyLong(wxT("Width"), c.width);
        EXPECT_EQ(c.element->GetDescription(), wxString(c.text)) << c.text;
    }
    // Neither flag: still a horizontal line, with style "0" in code.
    m_line->SetPropertyBool(wxT("wxLI_VERTICAL"), false);
    // Both flags are turned off by hand, because the last line case above left wxLI_VERTICAL on.
    m_line->SetPropertyBool(wxT("wxLI_HORIZONTAL"), false);
    EXPECT_TRUE(m_line->GetDescription().StartsWith(wxT("This horizontal wxStaticLine")));
    EXPECT_TRUE(m_line->GenerateCreationCode(2).Contains(wxT("wxDefaultSize, 0 );")));
    // The underscore in the file name is doubled like the one in the id, so pic_1.png is expected
    // as pic__1.png.
    m_bitmap->SetPropertyString(wxT("Bitmap"), wxT("pic_1.png"));
    EXPECT_TRUE(m_bitmap->GetDescription().EndsWith(wxT(" The image used for this control is pic__1.png.")))
        << m_bitmap->GetDescription();
}

TEST_F(StaticControlsTest, CreationCodeInEachKindsOrder)
{
    // The casts give the braced list a single element type; three different pointer types could
    // not be deduced for the loop.
    for (wbProxy* element : {static_cast<wbProxy*>(m_box), static_cast<wbProxy*>(m_line),
                             static_cast<wbProxy*>(m_bitmap)})
    {
        // Hidden and a colour each add an optional statement, which gives the order check below
        // something to place before or after the sizer's Add.
        element->SetPropertyBool(wxT("Hidden"), true);
        element->SetPropertyString(wxT("Foreground colour"), wxT("FF0000"));
    }
    struct Case
    {
        wbProxy* element;
        const char* creation;
        const char* order[3];   // hidden, colour, sizer: in the order the kind writes them
    } cases[] = {
        {m_box,
         "\twxStaticBox* itemStaticBox3 = new wxStaticBox( itemDialog1, wxID_STATIC, _(\"Static box\"), "
         "wxDefaultPosition, wxDefaultSize, 0 );\n",
         {"->Add(itemStaticBox3", "itemStaticBox3->Show(false)", "itemStaticBox3->SetForegroundColour"}},
        {m_line,
         "\twxStaticLine* itemStaticLine4 = new wxStaticLine( itemDialog1, wxID_STATIC, wxDefaultPosition, "
         "wxDefaultSize, wxLI_HORIZONTAL );\n",
         {"itemStaticLine4->Show(false)", "itemStaticLine4->SetForegroundColour", "->Add(itemStaticLine4"}},
        {m_bitmap,
         "\twxStaticBitmap* itemStaticBitmap5 = new wxStaticBitmap( itemDialog1, wxID_STATIC, wxNullBitmap, "
         "wxDefaultPosition, wxDefaultSize, 0 );\n",
         {"itemStaticBitmap5->SetForegroundColour", "itemStaticBitmap5->Show(false)", "->Add(itemStaticBitmap5"}},
    };
    for (const Case& c : cases)
    {
        const wxString code = c.element->GenerateCreationCode(6);
        EXPECT_TRUE(code.StartsWith(c.creation)) << code;
        // Find returns -1 for a piece that is not there, and -1 is never greater than last, so a
        // lost statement fails like a misplaced one. Pieces found at 150, 190 and 230 would pass;
        // 150, 230 and 190 would fail at the third.
        int last = -1;
        for (const char* piece : c.order)
        {
            const int at = code.Find(piece);
            EXPECT_GT(at, last) << piece << "\n" << code;
            last = at;
        }
    }
}

TEST_F(StaticControlsTest, VerticalLineClearsHorizontalAndIsMadeAgain)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* line = wxDynamicCast(m_line->GetLiveWindow(), wxStaticLine);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->IsVertical());
    EXPECT_EQ(line->GetName(), wxT("staticLine"));
    EXPECT_EQ(m_services.ChangeProperty(m_line, wxT("wxLI_VERTICAL"), wxVariant(true)), 0);
    EXPECT_FALSE(m_line->GetPropertyBool(wxT("wxLI_HORIZONTAL")));
    // The window is fetched again because the style edit made a new one; the earlier pointer must
    // not be used from here on.
    auto* vertical = wxDynamicCast(m_line->GetLiveWindow(), wxStaticLine);
    ASSERT_NE(vertical, nullptr);
    EXPECT_TRUE(vertical->IsVertical());
    EXPECT_TRUE(m_line->GenerateCreationCode(2).Contains(wxT("wxDefaultSize, wxLI_VERTICAL );")));

    // A border style on the box also makes a new control; a label edit
    // does not.
    wxWindow* box = m_box->GetLiveWindow();
    ASSERT_NE(wxDynamicCast(box, wxStaticBox), nullptr);
    EXPECT_EQ(box->GetLabel(), wxT("Static box"));
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("Label"), wxVariant(wxT("Options"))), 0);
    // The same pointer as before the edit shows that the label was changed in place.
    EXPECT_EQ(m_box->GetLiveWindow(), box);
    EXPECT_EQ(box->GetLabel(), wxT("Options"));
    // The raised border goes on first so that the sunken one, from the same exclusive group, has
    // something to clear.
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("wxRAISED_BORDER"), wxVariant(true)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_box, wxT("wxSUNKEN_BORDER"), wxVariant(true)), 0);
    EXPECT_FALSE(m_box->GetPropertyBool(wxT("wxRAISED_BORDER")));
    ASSERT_NE(m_box->GetLiveWindow(), nullptr);
    EXPECT_TRUE(m_box->GetLiveWindow()->GetWindowStyleFlag() & wxSUNKEN_BORDER);
    // The new control takes its label from the element's property, so the edited text outlives the
    // window it was first shown in.
    EXPECT_EQ(m_box->GetLiveWindow()->GetLabel(), wxT("Options"));

    // A new static bitmap shows the placeholder.
    auto* picture = wxDynamicCast(m_bitmap->GetLiveWindow(), wxStaticBitmap);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetBitmap().GetSize(), wxSize(23, 13));
}

TEST_F(StaticControlsTest, EveryStaticBoxEarnsTheSizerSuggestionAndTheLineItsHeaderOnce)
{
    // Findings pile up in the services, so they are cleared before each count; otherwise the box's
    // suggestion would still be there when the line and bitmap are checked.
    m_services.m_findings.clear();
    m_box->CheckIntegrity(nullptr);
    EXPECT_EQ(std::count(m_services.m_findings.begin(), m_services.m_findings.end(),
                         int(wbStaticBoxProxy::UseStaticBoxSizerCheck)),
              1);
    m_services.m_findings.clear();
    m_line->CheckIntegrity(nullptr);
    m_bitmap->CheckIntegrity(nullptr);
    EXPECT_EQ(std::count(m_services.m_findings.begin(), m_services.m_findings.end(),
                         int(wbStaticBoxProxy::UseStaticBoxSizerCheck)),
              0);

    // Both lines add to the same array and need the same header, so a plain append would give 2
    // here instead of 1.
    auto* second = Make<wbStaticLineProxy>(wxT("wbStaticLineProxy"), m_sizer, wxT("itemStaticLine6"));
    wxArrayString includes;
    m_line->GetHeaderIncludes(includes);
    second->GetHeaderIncludes(includes);
    EXPECT_EQ(std::count(includes.begin(), includes.end(), wxString(wxT("wx/statline.h"))), 1);

    // The picture's file goes to the image lists once, and nothing when empty.
    wxArrayString images;
    m_bitmap->GetImagePropertyNames(images, 1);
    EXPECT_TRUE(images.empty());
    m_bitmap->SetPropertyString(wxT("Bitmap"), wxT("logo.png"));
    // Asking twice with the same array shows that a name already listed is not added again.
    m_bitmap->GetImagePropertyNames(images, 1);
    m_bitmap->GetImagePropertyNames(images, 1);
    EXPECT_EQ(images.size(), 1u);
}
