// The static text element: its properties, wrapping on the design surface
// and in generated code, and its description.
#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "elements/containers/dialogproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/identifiers.h"
#include "controlfixture.h"
#include "support/designservices.h"

namespace
{
// Checks one static text element in a dialog from three sides: its property defaults, its live
// control and its generated text. Wrapping runs through all of it: on the surface a new width or
// label is applied to the existing window, while a style change replaces that window. In code a
// wrapping width becomes a Wrap call after the constructor, written in pixels or dialog units
// according to flags the test sets on the services.
class StaticTextTest : public ControlInDialogTest<wbStaticTextProxy>
{
protected:
    StaticTextTest() : ControlInDialogTest(wxT("wbStaticTextProxy"), wxT("itemStaticText3")) {}

    // This is a reference to the base's pointer and not a copy, so it also sees a value assigned
    // after the fixture was constructed.
    wbStaticTextProxy*& m_text = m_control;
};
}  // namespace

TEST_F(StaticTextTest, PropertiesWithDefaults)
{
    // wxALIGN_LEFT is 0 in wxWidgets, so that flag adds no bit to the style; what it does is clear
    // the other alignments in its group.
    struct Case
    {
        const char* name;
        const char* value;
        const char* category;
        const char* exclusive;
        long bit;
    } cases[] = {
        {"Id name", "wxID_STATIC", "", "", 0},
        {"Id value", "5105", "", "", 0},
        {"Class", "wxStaticText", "Class", "", 0},
        {"Base class", "wxStaticText", "Class", "", 0},
        {"Label", "Static text", "", "", 0},
        {"Wrapping width", "-1", "", "", 0},
        {"wxALIGN_LEFT", "0", "Styles", "alignment", 0},
        {"wxALIGN_RIGHT", "0", "Styles", "alignment", wxALIGN_RIGHT},
        {"wxALIGN_CENTRE", "0", "Styles", "alignment", wxALIGN_CENTRE},
        {"wxST_NO_AUTORESIZE", "0", "Styles", "", wxST_NO_AUTORESIZE},
        {"wxSUNKEN_BORDER", "0", "Styles", "window-border-style", wxSUNKEN_BORDER},
    };
    for (const Case& c : cases)
    {
        wbProperty* property = m_text->GetProperties().FindProperty(c.name);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.name;
        EXPECT_EQ(property->GetCategory(), wxString(c.category)) << c.name;
        EXPECT_EQ(property->GetExclusiveGroup(), wxString(c.exclusive)) << c.name;
        EXPECT_EQ(long(property->GetStyleBit()), c.bit) << c.name;
    }
    EXPECT_EQ(m_text->GetProperties().FindProperty(wxT("wxTAB_TRAVERSAL")), nullptr);
    EXPECT_EQ(m_text->GetProperties().GetStyleValue(wxT("window-style")), 0);
}

TEST_F(StaticTextTest, WrapsOnTheSurfaceWithoutBeingRecreated)
{
    // Ten words are far wider than 40 pixels, so the narrow width below has to break them.
    const wxString words = wxT("one two three four five six seven eight nine ten");
    m_text->SetPropertyString(wxT("Label"), words);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* text = wxDynamicCast(m_text->GetLiveWindow(), wxStaticText);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetName(), wxT("staticText"));
    EXPECT_EQ(text->GetLabel(), words);

    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("Wrapping width"), wxVariant(40L)), 0);
    // The same pointer shows that the control was wrapped in place.
    EXPECT_EQ(m_text->GetLiveWindow(), text);
    // wxStaticText wraps by putting line breaks into its own label, so a newline there proves that
    // wrapping took place.
    EXPECT_TRUE(text->GetLabel().Contains(wxT("\n")));
    // A new label is wrapped at the current width.
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("Label"), wxVariant(wxT("alpha beta gamma delta epsilon"))), 0);
    EXPECT_TRUE(text->GetLabel().Contains(wxT("\n")));
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("Wrapping width"), wxVariant(-1L)), 0);
    // With -1 the breaks must be gone, which works only if the label is set again from the
    // property and not from the already wrapped text.
    EXPECT_EQ(text->GetLabel(), wxT("alpha beta gamma delta epsilon"));

    // Alignment flags clear each other; a style edit makes a new control.
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("wxALIGN_CENTRE"), wxVariant(true)), 0);
    EXPECT_EQ(m_services.ChangeProperty(m_text, wxT("wxALIGN_RIGHT"), wxVariant(true)), 0);
    EXPECT_FALSE(m_text->GetPropertyBool(wxT("wxALIGN_CENTRE")));
    EXPECT_EQ(m_text->GetProperties().GetStyleString(wxT("window-style"), wxEmptyString), wxT("wxALIGN_RIGHT"));
    // The window is fetched again because the style edits replaced it; text must not be used any
    // more.
    ASSERT_NE(m_text->GetLiveWindow(), nullptr);
    EXPECT_TRUE(m_text->GetLiveWindow()->GetWindowStyleFlag() & wxALIGN_RIGHT);
}

TEST_F(StaticTextTest, CreationCodeWrapsInPixelsOrDialogUnits)
{
    m_text->SetPropertyString(wxT("Label"), wxT("Hello"));
    const wxString statement =
        wxT("\twxStaticText* itemStaticText3 = new wxStaticText( itemDialog1, wxID_STATIC, _(\"Hello\"), "
            "wxDefaultPosition, wxDefaultSize, 0 );\n");
    // The wrapping width is still -1 here, so no Wrap call follows the constructor.
    EXPECT_EQ(m_text->GenerateCreationCode(2), statement);

    // A width of 0 still writes a call, unlike -1. Dialog units lead to wxDLG_UNIT only without
    // pixel compatibility; the height of -1 there is a filler, as only x is used.
    struct Case
    {
        long width;
        bool dialogUnits;
        bool pixelCompatibility;
        const char* wrap;
    } cases[] = {
        {0, false, false, "\titemStaticText3->Wrap(0);\n"},
        {100, false, false, "\titemStaticText3->Wrap(100);\n"},
        {100, true, true, "\titemStaticText3->Wrap(100);\n"},
        {100, true, false, "\titemStaticText3->Wrap(wxDLG_UNIT(itemDialog1, wxSize(100, -1)).x);\n"},
    };
    m_services.m_hasProject = true;
    for (const Case& c : cases)
    {
        m_services.m_dialogUnits = c.dialogUnits;
        m_services.m_pixelCompatibility = c.pixelCompatibility;
        m_text->SetPropertyLong(wxT("Wrapping width"), c.width);
        EXPECT_EQ(m_text->GenerateCreationCode(2), statement + c.wrap) << c.width << c.dialogUnits;
    }
    // Dialog units and wrapping are switched off again so that the style check starts from the
    // plain statement.
    m_services.m_dialogUnits = false;
    m_text->SetPropertyLong(wxT("Wrapping width"), -1);
    m_text->SetPropertyBool(wxT("wxALIGN_RIGHT"), true);
    m_text->SetPropertyBool(wxT("wxST_NO_AUTORESIZE"), true);
    EXPECT_TRUE(m_text->GenerateCreationCode(2).Contains(wxT("wxDefaultSize, wxALIGN_RIGHT|wxST_NO_AUTORESIZE );")));

    struct Description
    {
        const char* flag;
        long width;
        const char* text;
    } descriptions[] = {
        {"", 120, "This wxStaticText (wxID__STATIC) has width=120, default height. The text will be left-aligned."},
        {"wxALIGN_CENTRE", -1,
         "This wxStaticText (wxID__STATIC) has default width, default height. The text will be centred."},
        {"wxST_NO_AUTORESIZE", -1,
         "This wxStaticText (wxID__STATIC) has default width, default height. The text will be left-aligned. The "
         "control will retain its original size whenever SetLabel is called."},
    };
    for (const Description& d : descriptions)
    {
        // All three flags are cleared first, since wxALIGN_RIGHT and wxST_NO_AUTORESIZE are still
        // on from above and each case would pass its own flag on to the next.
        for (const wxChar* flag : {wxT("wxALIGN_RIGHT"), wxT("wxALIGN_CENTRE"), wxT("wxST_NO_AUTORESIZE")})
            m_text->SetPropertyBool(flag, false);
        if (*d.flag)
            m_text->SetPropertyBool(d.flag, true);
        // This is the control's own width, not the wrapping width, so 120 appears as "width=120".
        m_text->SetPropertyLong(wxT("Width"), d.width);
        EXPECT_EQ(m_text->GetDescription(), wxString(d.text)) << d.flag;
    }
}
