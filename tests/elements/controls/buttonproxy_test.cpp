// The button element: its properties, its live button on the design surface
// and in a test window, property edits (including refused ones) and its
// creation code and description.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/weakref.h>

#include "elements/containers/dialogproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "controlfixture.h"
#include "support/designservices.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"

namespace
{
// Names the element class to make and the code variable it is known by. The base class makes the
// button in SetUp inside the dialog's sizer, which is why the generated code below adds
// itemButton3 to itemBoxSizer2 and passes itemDialog1 as its parent.
class ButtonTest : public ControlInDialogTest<wbButtonProxy>
{
protected:
    ButtonTest() : ControlInDialogTest(wxT("wbButtonProxy"), wxT("itemButton3")) {}

    // A reference, not a copy of the pointer: the fixture is constructed before SetUp assigns
    // m_control, so a copied pointer would stay null while the reference sees the button once it
    // is made.
    wbButtonProxy*& m_button = m_control;
};
}  // namespace

TEST_F(ButtonTest, PropertiesInTheirOrderWithDefaults)
{
    const wbProperties& p = m_button->GetProperties();
    // The rows need not be complete. ExpectPropertiesInOrder finds each by name and requires its
    // index to be higher than the row before, so a property that no row lists passes unnoticed,
    // while a listed one that moves fails.
    const std::vector<PropertyRow> rows = {
        {"Id name", "ID_BUTTON", "", "", "", 0, ""},
        {"Id value", "-1", "", "", "", 0, ""},
        {"Class", "wxButton", "Class", "", "", 0, ""},
        {"Base class", "wxButton", "Class", "", "", 0, ""},
        {"External implementation", "1", "Class", "", "", 0, ""},
        {"Label", "Button", "", "", "", 0, ""},
        {"Default", "0", "", "", "", 0, ""},
        {"Data variable", "", "Data Transfer", "", "", 0, ""},
        {"wxBU_LEFT", "0", "Styles", "window-style", "button-alignment-horiz", wxBU_LEFT, ""},
        {"wxBU_RIGHT", "0", "Styles", "window-style", "button-alignment-horiz", wxBU_RIGHT, ""},
        {"wxBU_TOP", "0", "Styles", "window-style", "button-alignment-vert", wxBU_TOP, ""},
        {"wxBU_BOTTOM", "0", "Styles", "window-style", "button-alignment-vert", wxBU_BOTTOM, ""},
        {"wxBU_EXACTFIT", "0", "Styles", "window-style", "", wxBU_EXACTFIT, ""},
        {"wxNO_BORDER", "0", "Styles", "window-style", "", wxNO_BORDER, ""},
        {"wxWANTS_CHARS", "0", "Styles", "window-style", "", wxWANTS_CHARS, ""},
        {"wxFULL_REPAINT_ON_RESIZE", "0", "Styles", "window-style", "full-repaint-on-resize",
         wxFULL_REPAINT_ON_RESIZE, "2.5.1"},
        {"Custom styles", "", "Styles", "", "", 0, ""},
        {"Width", "-1", "Size", "", "", 0, ""},
        {"Custom arguments", "", "", "", "", 0, ""},
    };
    ExpectPropertiesInOrder(p, rows);
    // No border styles other than the button's own flat style.
    EXPECT_EQ(p.FindProperty(wxT("wxSUNKEN_BORDER")), nullptr);
    EXPECT_EQ(m_button->GetCustomConstructorTemplate().size(), 1u);
}

TEST_F(ButtonTest, LiveButtonOnTheSurfaceAndInATestWindow)
{
    // The label holds a name, an equals sign and a quoted text. The live button must show just the
    // text, Hello.
    m_button->SetPropertyString(wxT("Label"), wxT("GREETING=\"Hello\""));
    // The identifier and the default flag are set before the live windows are made, so the checks
    // below show that the surface leaves them out. The clone further down carries the same two
    // values into the test window, where they must take effect.
    m_button->SetPropertyLong(wxT("Id value"), 10005);
    m_button->SetPropertyBool(wxT("Default"), true);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    auto* button = wxDynamicCast(m_button->GetLiveWindow(), wxButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetParent(), m_dialog->GetLiveWindow());
    EXPECT_EQ(button->GetName(), wxT("button"));
    EXPECT_EQ(button->GetLabel(), wxT("Hello"));
    // On the surface any identifier, and never the default button.
    EXPECT_NE(button->GetId(), 10005);
    auto* tlw = wxDynamicCast(wxGetTopLevelParent(button), wxTopLevelWindow);
    EXPECT_NE(tlw->GetDefaultItem(), button);
    EXPECT_EQ(m_sizer->GetLiveSizer()->GetItem(button) != nullptr, true);

    // A label edit keeps the control; a style edit makes a new one, while
    // the same flag applied without the user leaves it.
    EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("Label"), wxVariant(wxT("Go"))), 0);
    // The same address means that the label was changed on the existing control. This has to hold
    // here, because button is still used on the next line.
    EXPECT_EQ(m_button->GetLiveWindow(), button);
    EXPECT_EQ(button->GetLabel(), wxT("Go"));
    // The weak reference turns null when the window is destroyed. It is needed for the style edit
    // below, where button would be left dangling and a new control might even be given the old
    // address.
    wxWeakRef<wxWindow> first(button);
    wbProperty* exact = m_button->GetProperties().FindProperty(wxT("wxBU_EXACTFIT"));
    // The value is stored directly and the element is then told, with the old value and false as
    // the last argument, that the change did not come from the user. The property is now on but
    // the live control has not been rebuilt.
    exact->SetValue(true);
    m_button->OnPropertyChanged(exact, wxVariant(false), false);
    EXPECT_EQ(m_button->GetLiveWindow(), first.get());
    EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("wxBU_LEFT"), wxVariant(true)), 0);
    ASSERT_NE(m_button->GetLiveWindow(), nullptr);
    EXPECT_FALSE(first);
    EXPECT_TRUE(m_button->GetLiveWindow()->GetWindowStyleFlag() & wxBU_LEFT);
    // Nothing asked for this bit in the last edit. It comes from the earlier quiet change, which
    // shows that a new control is built from all the current property values and not just from the
    // one edited.
    EXPECT_TRUE(m_button->GetLiveWindow()->GetWindowStyleFlag() & wxBU_EXACTFIT);
    // The alignment partner is cleared.
    EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("wxBU_RIGHT"), wxVariant(true)), 0);
    // Both flags are in the exclusive group button-alignment-horiz, so turning on wxBU_RIGHT
    // through the property command turns off wxBU_LEFT.
    EXPECT_FALSE(m_button->GetPropertyBool(wxT("wxBU_LEFT")));
    m_dialog->DestroyLiveWindows();

    // In a test window the button has its identifier and is the default.
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("test"));
    auto* panel = new wxPanel(frame);
    auto* copy = m_button->Clone();
    auto* holder = new wbDialogProxy;  // gives the copy a parent window
    // The holder is never given a window of its own; it borrows the panel, so that the copy finds
    // a live parent to be created in.
    holder->SetLiveWindow(panel);
    holder->AddChild(copy);
    ASSERT_TRUE(copy->CreateLiveWindow(false));
    EXPECT_EQ(copy->GetLiveWindow()->GetId(), 10005);
    // The button's parent is the panel, but the default item is kept by the top-level window, so
    // the frame is the one to ask.
    EXPECT_EQ(frame->GetDefaultItem(), copy->GetLiveWindow());
    copy->DestroyLiveWindow();
    // The panel belongs to the frame. The copy's button goes first, then the holder's live windows
    // are cleared and the elements deleted, and the frame goes last and takes the panel with it.
    holder->ClearLiveWindows();
    holder->ClearDocumentRecursive();
    holder->DeleteRecursively(false);
    frame->Destroy();
}

TEST_F(ButtonTest, StockIdentifiersGiveStockLabels)
{
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    // A label that goes is named to the user, once; the stock label
    // itself, or no label, goes without a word.
    struct Case
    {
        // The cases share one button and run in order, so a null own label means the label left by
        // the case before. The first goes from Button to OK and names Button; the second goes from
        // OK to Cancel and names OK, although OK was itself a stock label. An empty string is
        // different from null: it clears the label first.
        const char* ownLabel;   // set first, when not null
        const char* idName;
        const char* label;
        long value;
        bool noted;
    } cases[] = {
        {nullptr, "wxID_OK", "OK", wxID_OK, true},
        {nullptr, "wxID_CANCEL", "Cancel", wxID_CANCEL, true},
        {"Keep it", "wxID_SAVE", "&Save", wxID_SAVE, true},
        {"OK", "wxID_OK", "OK", wxID_OK, false},
        {"", "wxID_CANCEL", "Cancel", wxID_CANCEL, false},
    };
    for (const Case& c : cases)
    {
        if (c.ownLabel)
            m_button->SetPropertyString(wxT("Label"), wxString(c.ownLabel));
        // Read before the edit, because the message must quote the label that is about to be
        // replaced.
        const wxString before = m_button->GetPropertyString(wxT("Label"));
        // Made anew in each pass, so that the count below covers the messages of one edit only.
        fwtest::LogCapture log;
        EXPECT_EQ(m_services.ChangeProperty(m_button, wxT("Id name"), wxVariant(wxString(c.idName))), 0);
        EXPECT_EQ(m_button->GetPropertyString(wxT("Label")), wxString(c.label)) << c.idName;
        EXPECT_EQ(m_button->GetPropertyLong(wxT("Id value")), c.value) << c.idName;
        EXPECT_EQ(m_button->GetLiveWindow()->GetLabel(), wxString(c.label)) << c.idName;
        const std::vector<wxString> said = log.Messages();
        EXPECT_EQ(said.size(), c.noted ? 1u : 0u) << c.idName << log.Dump();
        // A failed EXPECT does not end the test, so the empty list is ruled out here before its
        // first message is read.
        if (c.noted && !said.empty()) {
            EXPECT_TRUE(said[0].Contains(wxT("\"") + before + wxT("\"")) && said[0].Contains(c.idName)) << said[0];
        }
    }
}

TEST_F(ButtonTest, RefusedValuesArePassedOnAndRecordNoUndoStep)
{
    // The helper tries a stretch factor of -1 and an implementation file with the header's name.
    // Both must be answered with 2, and a stretch factor of 1 must then be accepted with one undo
    // step.
    ExpectRefusalsRecordNoUndoStep(m_button);
}

TEST_F(ButtonTest, CreationCodeAndDescription)
{
    m_button->SetPropertyString(wxT("Id name"), wxT("ID_GO"));
    struct Case
    {
        // Setups add up from case to case: the last one sets only wxBU_EXACTFIT, yet its code
        // still has the SetDefault line because Default stayed on from the case before.
        const char* setup;   // property=value applied first, or empty
        // With 6 and 2 the identifier is written plainly, with 5 it is wrapped in XRCID. The line
        // that adds the button to the sizer is expected for 6 and 5 but not for 2.
        int flags;
        const char* code;
    } cases[] = {
        {"", 6,
         "\twxButton* itemButton3 = new wxButton( itemDialog1, ID_GO, _(\"Button\"), wxDefaultPosition, "
         "wxDefaultSize, 0 );\n"
         "\titemBoxSizer2->Add(itemButton3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {"", 5,
         "\twxButton* itemButton3 = new wxButton( itemDialog1, XRCID(\"ID_GO\"), _(\"Button\"), wxDefaultPosition, "
         "wxDefaultSize, 0 );\n"
         "\titemBoxSizer2->Add(itemButton3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"},
        {"Default=1", 2,
         "\twxButton* itemButton3 = new wxButton( itemDialog1, ID_GO, _(\"Button\"), wxDefaultPosition, "
         "wxDefaultSize, 0 );\n"
         "\titemButton3->SetDefault();\n"},
        {"wxBU_EXACTFIT=1", 2,
         "\twxButton* itemButton3 = new wxButton( itemDialog1, ID_GO, _(\"Button\"), wxDefaultPosition, "
         "wxDefaultSize, wxBU_EXACTFIT );\n"
         "\titemButton3->SetDefault();\n"},
    };
    for (const Case& c : cases)
    {
        wxString setup = c.setup;
        // Default=1 is split at the first equals sign into the property name and its value. An
        // empty setup changes nothing, so the first two cases differ in their flags alone.
        if (!setup.empty())
            m_button->SetPropertyBool(setup.BeforeFirst('='), setup.AfterFirst('=') == wxT("1"));
        EXPECT_EQ(m_button->GenerateCreationCode(c.flags), wxString(c.code)) << c.setup << " " << c.flags;
    }

    m_button->SetPropertyString(wxT("Id name"), wxT("ID_BUTTON"));
    // Undoes what the last case left on; otherwise the first description would end with the
    // sentence about sizing exactly around the text. Underscores come out doubled in descriptions,
    // so ID_BUTTON reads ID__BUTTON.
    m_button->SetPropertyBool(wxT("wxBU_EXACTFIT"), false);
    EXPECT_EQ(m_button->GetDescription(),
              wxT("'Button' (ID__BUTTON) has default width, default height, and the label will be centred."));
    m_button->SetPropertyLong(wxT("Width"), 80);
    m_button->SetPropertyBool(wxT("wxBU_RIGHT"), true);
    m_button->SetPropertyBool(wxT("wxBU_TOP"), true);
    m_button->SetPropertyBool(wxT("wxBU_EXACTFIT"), true);
    EXPECT_EQ(m_button->GetDescription(),
              wxT("'Button' (ID__BUTTON) has width=80, default height, and the label will be right-aligned and "
                  "top-aligned. The button will be sized exactly around the text."));

    wbEventHandlerInfos infos;
    m_button->DefineEventHandlers(infos);
    // Stops the test before items 0 and 1 are read from a list that is too short.
    ASSERT_GT(infos.GetCount(), 2u);
    EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxT("wxEVT_COMMAND_BUTTON_CLICKED"));
    EXPECT_EQ(infos.Item(0)->m_tableMacro, wxT("EVT_BUTTON( %ID%, %FUNCTION% )"));
    EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%Click"));
    EXPECT_EQ(infos.Item(1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
}

TEST(ControlKindsTest, PaletteKindsMakeTheseElements)
{
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    struct Case
    {
        int id;
        const char* className;
        const char* label;
    } cases[] = {
        {1300, "wbButtonProxy", "Button"},
        {1312, "wbStaticTextProxy", "Static text"},
    };
    for (const Case& c : cases)
    {
        wbProxy* element = nullptr;
        ASSERT_TRUE(catalogue.CreateElement("Standard", c.id, nullptr, element)) << c.id;
        ASSERT_NE(element, nullptr);
        EXPECT_TRUE(element->IsExactlyClass(c.className)) << c.id;
        EXPECT_EQ(element->GetPropertyString(wxT("Label")), wxString(c.label)) << c.id;
        // The element was made with a null parent, so the test has to delete it itself.
        element->DeleteRecursively(false);
    }
}
