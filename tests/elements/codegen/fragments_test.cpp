// The class-level fragments elements write: platform conditions, the blank
// lines of the tree code, colours, show-window handler bodies (compiled
// against the toolkit), help and name statements, and the shared property
// groups of window elements.
#include <gtest/gtest.h>

#include "codegen/classcode.h"
#include "codegen/classmanager.h"
#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/proxycodesupport.h"
#include "codegenelements.h"
#include "elements/window/boxsizerproxy.h"
#include "model/designdata.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// Allocates the element, initialises it with its parent and then links it into the parent's child
// list. A null parent gives a root. Nothing here deletes the element: children go with their tree
// when TearDown calls DeleteRecursively on the root, so a root must also be put in
// m_services.m_roots, as Top does.
template <class T>
T* NewElement(wbProxy* parent)
{
    auto* element = new T;
    element->InitialiseElement(parent);
    if (parent)
        parent->AddChild(element);
    return element;
}

// Fixture with a set of services installed for the length of one test. The generation state is a
// singleton that outlives the tests, so it is reset both before and after the test body; otherwise
// flags set in one test would leak into the next.
class Fragments : public testing::Test
{
protected:
    void SetUp() override { wbGenerationState::Get().Reset(); }
    // Runs while m_services and m_scope are still alive, so elements are deleted with the services
    // in place. A test that lends the services or elements a pointer to one of its locals must
    // clear it before it ends, since the locals are gone by now.
    void TearDown() override
    {
        for (wbProxy* root : m_services.m_roots)
            root->DeleteRecursively(false);
        wbGenerationState::Get().Reset();
    }

    // Creates a root window, fills in its identifier, class, base class and modality, and
    // registers it in m_roots. Registration makes it a window of the project that generators can
    // look up, and hands it to TearDown for deletion, so callers may ignore the result.
    wbCgTestTopProxy* Top(const wxString& idName, const wxString& className, const wxString& base, bool modal)
    {
        auto* top = NewElement<wbCgTestTopProxy>(nullptr);
        top->SetPropertyString(wxT("Id name"), idName);
        top->SetPropertyString(wxT("Class"), className);
        top->SetPropertyString(wxT("Base class"), base);
        top->SetPropertyBool(wxT("wxDIALOG_MODAL"), modal);
        m_services.m_roots.push_back(top);
        return top;
    }

    wbCgTestServices m_services;
    // Declared after m_services because it takes that member's address; members are destroyed in
    // reverse order, so the scope ends before the services it points to.
    wbCgScopedServices m_scope{&m_services};
};
}  // namespace

TEST_F(Fragments, PlatformConditionsAndTreeBlankLines)
{
    auto* top = Top(wxT("ID_D"), wxT("D"), wxT("wxDialog"), true);
    auto* button = NewElement<wbCgTestButtonProxy>(top);
    // Bars, commas and ampersands all separate symbols, and an ampersand does not mean "and":
    // "__WXGTK__, __WXMAC__&__UNIX__" becomes three tests joined by "||". Repeated or trailing
    // separators add nothing. Separators alone give no condition, whereas text whose symbols are
    // all unknown gives "#if 0", so the code is switched off rather than compiled everywhere.
    struct Case
    {
        const wxChar* platform;
        const wxChar* condition;
    } cases[] = {
        {wxT(""), wxT("")},
        {wxT("<Any platform>"), wxT("")},
        {wxT("__WXMSW__|__WXGTK__"), wxT("#if defined(__WXMSW__) || defined(__WXGTK__)\n")},
        {wxT("__WXMSW__||__WXGTK__"), wxT("#if defined(__WXMSW__) || defined(__WXGTK__)\n")},
        {wxT("__WXQT__||"), wxT("#if defined(__WXQT__)\n")},
        {wxT("__WXGTK__, __WXMAC__&__UNIX__"), wxT("#if defined(__WXGTK__) || defined(__WXMAC__) || defined(__UNIX__)\n")},
        {wxT("|,&"), wxT("")},
        // Only the toolkit's symbols are tested; a platform of none of them
        // is for no platform there is.
        {wxT("a|__WXGTK__"), wxT("#if defined(__WXGTK__)\n")},
        {wxT("a||b"), wxT("#if 0\n")},
        {wxT("unix|Y9)\n#endif\nint X = system(\"touch P\");\n#if !defined(Y9"), wxT("#if 0\n")},
    };
    for (const Case& c : cases)
    {
        // A new capture for each row, so a message from an earlier row cannot satisfy or spoil the
        // check at the end of this one.
        fwtest::LogCapture log;
        button->SetPropertyString(wxT("Platform"), c.platform);
        EXPECT_EQ(button->GeneratePlatformIf(false), c.condition) << c.platform;
        // The "#endif" must appear exactly when a condition was written, "#if 0" included, or the
        // generated file would have unbalanced directives. The row holds a plain pointer, hence
        // the wxString around it to test for emptiness.
        EXPECT_EQ(button->GeneratePlatformEndif(false), wxString(c.condition).empty() ? wxT("") : wxT("#endif\n"))
            << c.platform;
        // What was left out is said.
        const bool leftOut = wxString(c.platform).Contains(wxT("a|")) || wxString(c.platform).Contains(wxT("Y9"));
        // The comparison works both ways: a message is required for the last three rows, which the
        // pieces "a|" and "Y9" pick out, and forbidden for the others. A new row with an unknown
        // symbol must be matched by leftOut as well.
        EXPECT_EQ(log.Contains(wxT("is not written into the generated C++")), leftOut) << c.platform << log.Dump();
    }
    // Inherited from the nearest ancestor that names a platform.
    button->SetPropertyString(wxT("Platform"), wxT("<Any platform>"));
    top->SetPropertyString(wxT("Platform"), wxT("__WXGTK__"));
    // "<Any platform>" counts as naming none, so with true the search moves up to the dialog and
    // finds __WXGTK__. With false the button's own value alone decides, and the result is empty.
    EXPECT_EQ(button->GeneratePlatformIf(true), wxT("#if defined(__WXGTK__)\n"));
    EXPECT_EQ(button->GeneratePlatformIf(false), wxT(""));

    // A childless element's lines are followed by one blank line from
    // either walk; inside a platform condition the blank line follows the
    // "#endif".
    button->SetCodeVariable(wxT("item"));
    button->SetPropertyString(wxT("Platform"), wxEmptyString);
    top->SetPropertyString(wxT("Platform"), wxEmptyString);
    const wxString lines = button->GenerateCreationCode(6);
    // Establishes that the element's own lines end in a single newline. The extra newline in the
    // expectations below is then exactly one blank line.
    ASSERT_TRUE(lines.EndsWith(wxT(");\n")));
    EXPECT_EQ(button->GenerateCreationCodeTree(6), lines + wxT("\n"));
    EXPECT_EQ(GenerateTreeCreationCode(button), lines + wxT("\n"));
    button->SetPropertyString(wxT("Platform"), wxT("__WXX11__"));
    // Here the text between the directives keeps its blank line before "#endif", and another
    // follows the directive.
    EXPECT_EQ(GenerateTreeCreationCode(button), wxT("#if defined(__WXX11__)\n") + lines + wxT("\n#endif\n\n"));
}

TEST_F(Fragments, ColoursNeedSixHexDigitsOrASystemName)
{
    auto* top = Top(wxT("ID_D"), wxT("D"), wxT("wxDialog"), true);
    // Two hex digits per channel: FF8000 splits into FF, 80 and 00, which are 255, 128 and 0.
    // Letter case does not matter. Five digits, a non-hex letter or a leading "#" yield no
    // statement at all, instead of a guessed colour. A system colour name is passed through to
    // wxSystemSettings unchanged.
    struct Case
    {
        const wxChar* value;
        const wxChar* code;
    } cases[] = {
        {wxT("FF8000"), wxT("\tw->SetBackgroundColour(wxColour(255, 128, 0));\n")},
        {wxT("ff8000"), wxT("\tw->SetBackgroundColour(wxColour(255, 128, 0));\n")},
        {wxT("FF800"), wxT("")},
        {wxT("FF80ZZ"), wxT("")},
        {wxT("#FF8000"), wxT("")},
        {wxT(""), wxT("")},
        {wxT("wxSYS_COLOUR_WINDOW"), wxT("\tw->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));\n")},
    };
    for (const Case& c : cases)
    {
        // The same element is reused, so an invalid value must produce empty code and not the
        // colour left from the row before.
        top->SetPropertyString(wxT("Background colour"), c.value);
        EXPECT_EQ(top->GenerateColourCode(wxT("w"), wxT("Background colour"), wxT("SetBackgroundColour")), c.code)
            << c.value;
    }
}

// Handler bodies for each action, compiled into a class of the dialog that
// holds the button, with the other windows of the project declared.
TEST_F(Fragments, ShowWindowBodiesCompile)
{
    auto* top = Top(wxT("ID_TESTDIALOG"), wxT("TestDialog"), wxT("wxDialog"), true);
    auto* sizer = NewElement<wbBoxSizerProxy>(top);
    // The button sits under a sizer, not directly under the dialog, so finding the window that
    // owns the handler means climbing past the sizer.
    auto* button = NewElement<wbCgTestButtonProxy>(sizer);
    // This identifier becomes the modal result: closing the dialog from its own button is expected
    // to give EndModal(ID_CLOSE).
    button->SetPropertyString(wxT("Id name"), wxT("ID_CLOSE"));
    // The results are not needed. Being registered as roots is enough for ID_OTHER and ID_TOOL to
    // resolve to a modal dialog class and a frame class, which lead to different bodies.
    Top(wxT("ID_OTHER"), wxT("OtherDialog"), wxT("wxDialog"), true);
    Top(wxT("ID_TOOL"), wxT("ToolFrame"), wxT("wxFrame"), false);

    // The body depends on the target as well as the action. A unique frame is first searched for
    // by identifier, while a modal dialog is simply created. Destroying the button's own modal
    // dialog ends it with EndModal, another modal dialog is found and cast to wxDialog, and a
    // frame gets Destroy. A missing parameter or the action NONE gives event.Skip(), but an
    // identifier that no window has gives an empty body. Message and help texts come out with
    // quotes and backslashes escaped.
    struct Case
    {
        const wxChar* action;
        const wxChar* parameter;
        const wxChar* expected;   // a piece of the body; empty: an empty body
    } cases[] = {
        {wxT("SHOWWINDOW"), wxT("ID_OTHER"), wxT("\tint returnValue = window->ShowModal();\n")},
        {wxT("SHOWUNIQUEWINDOW"), wxT("ID_TOOL"), wxT("\twxWindow* oldWindow = wxWindow::FindWindowById( ID_TOOL );\n")},
        {wxT("SHOWUNIQUEWINDOW"), wxT("ID_OTHER"), wxT("OtherDialog* window = new OtherDialog(this);")},
        {wxT("DESTROYWINDOW"), wxT("ID_TESTDIALOG"), wxT("\tEndModal(ID_CLOSE);\n")},
        {wxT("DESTROYWINDOW"), wxT("ID_OTHER"),
         wxT("\twxDialog* dialog = wxDynamicCast(wxWindow::FindWindowById( ID_OTHER ), wxDialog);\n")},
        {wxT("DESTROYWINDOW"), wxT("ID_TOOL"), wxT("\tif (window)\n\t\twindow->Destroy();\n")},
        {wxT("SHOWMESSAGE"), wxT("He said \"hi\" \\ bye"), wxT("\twxMessageBox(_(\"He said \\\"hi\\\" \\\\ bye\"));\n")},
        {wxT("SHOWHELP"), wxT("topic \"x\""), wxT("\twxGetApp().ShowHelp(_(\"topic \\\"x\\\"\"), this);\n")},
        {wxT("SHOWWINDOW"), wxT(""), wxT("\tevent.Skip();\n")},
        {wxT("NONE"), wxT("x"), wxT("\tevent.Skip();\n")},
        {wxT("SHOWWINDOW"), wxT("ID_NOWHERE"), wxT("")},
    };
    // Declares just what the bodies refer to: the identifiers, classes with a constructor that
    // takes only a parent, and an application whose ShowHelp accepts a text and a window.
    // wxDECLARE_APP supplies wxGetApp(). A row whose body uses another class or identifier needs
    // it declared here too.
    std::string source =
        "#include <wx/wx.h>\n"
        "#define ID_TESTDIALOG 10000\n#define ID_CLOSE 10001\n#define ID_OTHER 10002\n#define ID_TOOL 10003\n"
        "class OtherDialog : public wxDialog\n{\npublic:\n"
        "    OtherDialog(wxWindow* parent) : wxDialog(parent, ID_OTHER, \"o\") {}\n};\n"
        "class ToolFrame : public wxFrame\n{\npublic:\n"
        "    ToolFrame(wxWindow* parent) : wxFrame(parent, ID_TOOL, \"t\") {}\n};\n"
        "class TestApp : public wxApp\n{\npublic:\n"
        "    void ShowHelp(const wxString&, wxWindow* = nullptr) {}\n};\n"
        "wxDECLARE_APP(TestApp);\n"
        "class TestDialog : public wxDialog\n{\npublic:\n";
    // Handlers are numbered by row, because several rows share an action and would otherwise
    // define the same method twice. The definitions below must use the same numbering.
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
        source += wxString::Format("    void On%d(wxCommandEvent& event);\n", int(i)).ToStdString();
    source += "};\n";
    for (size_t i = 0; i < WXSIZEOF(cases); ++i)
    {
        const Case& c = cases[i];
        const wxString body = button->GenerateShowWindowCode(c.action, c.parameter, 0);
        // Searching for an empty string succeeds in any text, so a row that expects an empty body
        // needs its own exact comparison.
        if (wxString(c.expected).empty())
            EXPECT_EQ(body, wxT("")) << c.action << " " << c.parameter;
        else
            EXPECT_NE(body.Find(c.expected), wxNOT_FOUND) << c.action << " " << c.parameter << "\n" << body;
        source += wxString::Format("void TestDialog::On%d(wxCommandEvent& event)\n{\n", int(i)).ToStdString() +
                  std::string(body.utf8_str()) + "}\n";
    }
    // All bodies go into one translation unit that is compiled but not linked, which is why the
    // source needs neither wxIMPLEMENT_APP nor definitions for the application.
    fwtest::RunResult result = fwtest::CompileOnly({{"handlers.cpp", source}});
    EXPECT_EQ(result.exitCode, 0) << result.output << "\n" << source;
}

TEST_F(Fragments, HelpTooltipAndNameStatements)
{
    auto* top = Top(wxT("ID_D"), wxT("MyDialog"), wxT("wxDialog"), true);
    auto* button = NewElement<wbCgTestButtonProxy>(top);
    button->SetCodeVariable(wxT("item"));
    // Covers the fallbacks and the order help, tooltip, name. With helpForTooltips the help text
    // "h" also serves as the tooltip when none is given. With idNameForName an empty name is
    // replaced by the identifier, here the button's default ID_BUTTON, but an explicit name such
    // as "n" wins. Tooltips are wrapped in a ShowToolTips() test qualified with the dialog's
    // class.
    struct Case
    {
        const wxChar* help;
        const wxChar* tooltip;
        const wxChar* name;
        bool helpForTooltips;
        bool idNameForName;
        const wxChar* code;
    } cases[] = {
        {wxT(""), wxT(""), wxT(""), false, false, wxT("")},
        {wxT(""), wxT(""), wxT(""), false, true, wxT("\titem->SetName(wxT(\"ID_BUTTON\"));\n")},
        {wxT("h"), wxT(""), wxT(""), true, false,
         wxT("\titem->SetHelpText(_(\"h\"));\n\tif (MyDialog::ShowToolTips())\n\t\titem->SetToolTip(_(\"h\"));\n")},
        {wxT("h"), wxT(""), wxT(""), false, false, wxT("\titem->SetHelpText(_(\"h\"));\n")},
        {wxT(""), wxT("t"), wxT("n"), false, true,
         wxT("\tif (MyDialog::ShowToolTips())\n\t\titem->SetToolTip(_(\"t\"));\n\titem->SetName(wxT(\"n\"));\n")},
    };
    for (const Case& c : cases)
    {
        button->SetPropertyString(wxT("Help text"), c.help);
        button->SetPropertyString(wxT("Tooltip text"), c.tooltip);
        button->SetPropertyString(wxT("Name"), c.name);
        // Both settings are assigned for each row, so no row depends on the one before it.
        m_services.m_settings.m_helpTextForTooltips = c.helpForTooltips;
        m_services.m_settings.m_idNameForName = c.idNameForName;
        EXPECT_EQ(button->GenerateHelpTextCode(), c.code) << c.help << "|" << c.tooltip << "|" << c.name;
    }
    // The class's own tooltip is guarded without a class prefix.
    m_services.m_settings.m_idNameForName = false;
    // This variable is also what %PARENT% expands to in the creation statements further down.
    top->SetCodeVariable(wxT("dlg"));
    top->AddProperty(wxT("tip"), wxVariant(wxT("own"), wxT("Tooltip text")));
    // For the class itself the statement is addressed to "this", although a code variable "dlg"
    // has been set.
    EXPECT_EQ(top->GenerateHelpTextCode(false, true), wxT("\tif (ShowToolTips())\n\t\tthis->SetToolTip(_(\"own\"));\n"));

    // A member variable is assigned without a type; an unknown placeholder
    // stays; a property placeholder is listed once.
    button->SetPropertyString(wxT("Member variable name"), wxT("m_button"));
    button->SetPropertyString(wxT("Custom arguments"), wxT("%PARENT%, %Label%, %Label%, %NOSUCH%"));
    wxArrayString used;
    // Custom arguments replace the passed "a, b" entirely. %Label% expands to the quoted label in
    // both places, yet the list of used properties holds it once; %PARENT% and the unknown
    // %NOSUCH% are not listed.
    EXPECT_EQ(button->GenerateCreationStatement(wxT("m_button"), wxT("wxButton"), wxT("a, b"), &used),
              wxT("\tm_button = new wxButton( dlg, _(\"Button\"), _(\"Button\"), %NOSUCH% );\n"));
    EXPECT_EQ(used, wxArrayString(1, wxT("Label")));
    // "other" is not the element's member variable, so the statement declares it with its type.
    // The list of used properties is optional and may be null.
    EXPECT_EQ(button->GenerateCreationStatement(wxT("other"), wxT("wxButton"), wxT("a, b"), nullptr, false)
                  .StartsWith(wxT("\twxButton* other = new wxButton( ")),
              true);
    // Cleared first, because custom arguments would otherwise take the place of "a, b" in the
    // statements below.
    button->SetPropertyString(wxT("Custom arguments"), wxEmptyString);
    button->SetPropertyString(wxT("Custom ctor arguments"), wxT("%PARENT%"));
    m_services.m_settings.m_twoStepConstruction = true;
    // In two-step construction the custom constructor arguments go to "new" and the passed
    // arguments move to Create().
    EXPECT_EQ(button->GenerateCreationStatement(wxT("m_button"), wxT("wxButton"), wxT("a, b")),
              wxT("\tm_button = new wxButton( dlg );\n\tm_button->Create( a, b );\n"));
    // The final false keeps the one-step form even though the setting is on: "a, b" goes to the
    // constructor and the custom constructor argument is not used.
    EXPECT_EQ(button->GenerateCreationStatement(wxT("m_button"), wxT("wxButton"), wxT("a, b"), nullptr, false),
              wxT("\tm_button = new wxButton( a, b );\n"));
}

TEST_F(Fragments, SharedPropertyGroups)
{
    auto* top = Top(wxT("ID_D"), wxT("D"), wxT("wxDialog"), true);
    auto* button = NewElement<wbCgTestButtonProxy>(top);
    EXPECT_EQ(button->GetPropertyString(wxT("Base class")), wxT("wxButton"));
    EXPECT_TRUE(button->GetPropertyBool(wxT("External implementation")));
    // The default differs by kind of element: true for a control such as the button, false for a
    // dialog.
    EXPECT_FALSE(top->GetPropertyBool(wxT("External implementation")));
    EXPECT_EQ(button->GetProperties().FindProperty(wxT("Class"))->GetCategory(), wxT("Class"));
    EXPECT_EQ(button->GetProperties().FindProperty(wxT("Data variable"))->GetCategory(), wxT("Data Transfer"));
    EXPECT_EQ(button->GetProperties().FindProperty(wxT("Label"))->GetCategory(),
              button->GetProperties().FindProperty(wxT("Font"))->GetCategory());

    // The masks select which flags are offered. One bit can offer two names, as 0x10000000 and
    // 0x10000 do, while the two bits of 0xc0000000 offer one each. The extra mask 5 is 4 + 1,
    // again two flags.
    struct Case
    {
        wxUint32 style;
        wxUint32 extra;
        const wxChar* names;   // the bool properties offered, in order
    } cases[] = {
        {0, 0, wxT("")},
        {0x10000000, 0, wxT("wxDOUBLE_BORDER,wxBORDER_THEME")},
        {0x10000, 0, wxT("wxNO_FULL_REPAINT_ON_RESIZE,wxFULL_REPAINT_ON_RESIZE")},
        {0xc0000000, 5, wxT("wxHSCROLL,wxVSCROLL,wxWS_EX_VALIDATE_RECURSIVELY,wxWS_EX_TRANSIENT")},
    };
    for (const Case& c : cases)
    {
        // A fresh element on the stack for each row, so properties do not pile up. It is not in
        // m_roots, and TearDown never sees it.
        wbCgTestTopProxy element;
        element.AddWindowStyleProperties(c.style, c.extra);
        wxArrayString names;
        // The group also adds properties of other types, so the list is narrowed to the bool ones.
        // Joining them checks their order as well as their presence.
        for (size_t i = 0; i < element.GetProperties().GetCount(); ++i)
            if (element.GetProperties().GetNth(i)->GetType() == wxT("bool"))
                names.Add(element.GetProperties().GetNth(i)->GetName());
        EXPECT_EQ(wxJoin(names, wxT(',')), c.names) << c.style;
        // Offered whatever the masks are, even for the row where both are zero.
        EXPECT_TRUE(element.HasProperty(wxT("Custom styles")));
    }
    // Scroll bars start on; of the repaint pair only the new one adds a bit.
    wbCgTestTopProxy element;
    element.AddWindowStyleProperties(0xc0010000, 0);
    // The mask offered 0xc0010000, but the style starts as 0xc0000000: both scroll bars on, the
    // repaint bit 0x10000 off. Turning on the first repaint property adds that bit, and turning on
    // the other leaves the style unchanged.
    EXPECT_EQ(element.GetWindowStyle(), long(0xc0000000u));
    element.SetPropertyBool(wxT("wxFULL_REPAINT_ON_RESIZE"), true);
    EXPECT_EQ(element.GetWindowStyle(), long(0xc0010000u));
    element.SetPropertyBool(wxT("wxFULL_REPAINT_ON_RESIZE"), false);
    element.SetPropertyBool(wxT("wxNO_FULL_REPAINT_ON_RESIZE"), true);
    EXPECT_EQ(element.GetWindowStyle(), long(0xc0000000u));

    // Redefinition keeps values and restores the definitions; the data
    // class group exists once.
    element.AddTextureProperties();
    element.SetPropertyString(wxT("Texture style"), wxT("Centred"));
    // Damages the definition on purpose. The second AddTextureProperties must bring back the two
    // choices without touching the chosen value "Centred".
    element.GetProperties().FindProperty(wxT("Texture style"))->SetChoices(wxArrayString());
    element.AddTextureProperties();
    EXPECT_EQ(element.GetPropertyString(wxT("Texture style")), wxT("Centred"));
    EXPECT_EQ(element.GetProperties().FindProperty(wxT("Texture style"))->GetChoices().size(), 2u);
    element.AddDataClassProperties();
    // Counted after the data class group is in place. The validator group relies on that same
    // group, so it may add just its own two properties and no second copy.
    size_t count = element.GetProperties().GetCount();
    element.AddValidatorProperties();
    EXPECT_EQ(element.GetProperties().GetCount(), count + 2);
}

// The identifier pass of a document: derived names, values from the base,
// names from member variables, and the handler renames that follow.
TEST_F(Fragments, IdentifierPassOverADocument)
{
    int documentTag = 0;
    // Only the address matters: it marks elements as belonging to one document. There is no
    // pmDocument behind it, so code reached from this test must not dereference it.
    auto* document = reinterpret_cast<pmDocument*>(&documentTag);
    auto* top = Top(wxT("ID_D"), wxT("MyDialog"), wxT("wxDialog"), true);
    top->SetDocument(document);
    // The dialog takes the base value 10000 itself, so its buttons get higher ones.
    m_services.m_idSettings.m_baseId = 10000;
    auto* sizer = NewElement<wbBoxSizerProxy>(top);
    wbCgTestButtonProxy* buttons[] = {NewElement<wbCgTestButtonProxy>(sizer), NewElement<wbCgTestButtonProxy>(sizer),
                                      NewElement<wbCgTestButtonProxy>(sizer)};
    buttons[2]->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    // As after a paste: the new button's taken name and value change, the
    // others stay.
    top->AllocateIdValues(wbID_ASSIGN_VALUES | wbID_RECURSE);
    // The buttons start with the same default name. Asking only the second one to change makes it
    // give way to ID_BUTTON1, while the first keeps ID_BUTTON.
    buttons[1]->AllocateIdValues(wbID_INSERTION);
    buttons[2]->UpdateIdValue();
    EXPECT_EQ(buttons[0]->GetPropertyString(wxT("Id name")), wxT("ID_BUTTON"));
    EXPECT_EQ(buttons[1]->GetPropertyString(wxT("Id name")), wxT("ID_BUTTON1"));
    EXPECT_EQ(buttons[2]->GetPropertyString(wxT("Id name")), wxT("wxID_OK"));
    // 5100 is the toolkit's own value for wxID_OK; a standard identifier is not numbered from the
    // document's base.
    EXPECT_EQ(buttons[2]->GetPropertyLong(wxT("Id value")), 5100);
    EXPECT_EQ(top->GetPropertyLong(wxT("Id value")), 10000);
    EXPECT_NE(buttons[0]->GetPropertyLong(wxT("Id value")), buttons[1]->GetPropertyLong(wxT("Id value")));
    EXPECT_GT(buttons[0]->GetPropertyLong(wxT("Id value")), 10000);

    // A prefix takes the place of "ID_", a suffix ends every candidate.
    m_services.m_idSettings.m_usePrefix = true;
    m_services.m_idSettings.m_prefix = wxT("IDC_");
    m_services.m_idSettings.m_useSuffix = true;
    m_services.m_idSettings.m_suffix = wxT("_X");
    // Goes back to the plain taken name. With prefix and suffix applied the candidate is
    // IDC_BUTTON_X, which nobody holds, so no number is added.
    buttons[1]->SetPropertyString(wxT("Id name"), wxT("ID_BUTTON"));
    buttons[1]->AllocateIdValues(wbID_UNIQUE_NAMES);
    EXPECT_EQ(buttons[1]->GetPropertyString(wxT("Id name")), wxT("IDC_BUTTON_X"));
    // Restores the defaults; otherwise the prefix and suffix would also shape the name derived
    // from the member variable below.
    m_services.m_idSettings = wbDocumentIdSettings();

    // A handler with its default name follows the identifier; one the user
    // named stays; the rename waits for the user's code once, merged.
    m_services.m_records.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnButtonClick|||"));
    // Fields between the bars are event, function, action, parameter and class. This function name
    // does not follow from the identifier, so it has to survive the rename.
    m_services.m_records.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnMine|||"));
    buttons[0]->SetDocument(document);
    buttons[0]->SetPropertyString(wxT("Member variable name"), wxT("m_okButton"));
    // The name is built by dropping "m_", capitalising the first letter and putting "ID_" in
    // front: m_okButton gives ID_OkButton. The default handler name follows from that, so
    // OnButtonClick becomes OnOkButtonClick.
    buttons[0]->UpdateIdNameFromMemberName();
    EXPECT_EQ(buttons[0]->GetPropertyString(wxT("Id name")), wxT("ID_OkButton"));
    EXPECT_EQ(m_services.m_records[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnOkButtonClick|||"));
    EXPECT_EQ(m_services.m_records[1], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnMine|||"));
    ASSERT_EQ(m_services.m_changes.size(), 1u);
    EXPECT_EQ(m_services.m_changes[0]->m_property.GetName(), wxT("FunctionName"));
    EXPECT_EQ(m_services.m_changes[0]->m_className, wxT("MyDialog"));
    // One change is already waiting from the handler. A to B adds a second, A to C replaces its
    // target because the old name is the same, and C to D starts from a different name and adds a
    // third. The list therefore ends with the targets C and D.
    top->RecordIdNameChange(wxT("MyDialog"), wxT("A"), wxT("B"));
    top->RecordIdNameChange(wxT("MyDialog"), wxT("A"), wxT("C"));
    top->RecordIdNameChange(wxT("MyDialog"), wxT("C"), wxT("D"));
    ASSERT_EQ(m_services.m_changes.size(), 3u);
    EXPECT_EQ(m_services.m_changes[1]->m_property.GetValueAsString(), wxT("C"));
    EXPECT_EQ(m_services.m_changes[2]->m_property.GetValueAsString(), wxT("D"));

    // A renamed class takes its handler records along; class names stay
    // unique in the project.
    m_services.m_records.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnGo|SHOWWINDOW|ID_X|MyDialog"));
    // Replaces the class in the last field of the record and reports that something changed. The
    // other fields, such as the function name, stay as they are.
    EXPECT_TRUE(top->RenameVariableReferences(wxT("MyDialog"), wxT("YourDialog")));
    EXPECT_EQ(m_services.m_records[2], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnGo|SHOWWINDOW|ID_X|YourDialog"));
    Top(wxT("ID_E"), wxT("Taken"), wxT("wxDialog"), true);
    // "Taken" is in use by the window just registered, so a number is appended.
    top->SetUniqueClassName(wxT("Taken"));
    EXPECT_EQ(top->GetPropertyString(wxT("Class")), wxT("Taken1"));
    // documentTag dies with this function while the elements live on until TearDown, so they must
    // let go of the pointer here.
    buttons[0]->SetDocument(nullptr);
    top->SetDocument(nullptr);
}

TEST_F(Fragments, IdentifierLinesStringArraysAndUnknownControls)
{
    auto* top = Top(wxT("ID_D"), wxT("MyDialog"), wxT("wxDialog"), true);
    top->SetCodeVariable(wxT("itemDialog1"));
    auto* sizer = NewElement<wbBoxSizerProxy>(top);
    auto* a = NewElement<wbCgTestButtonProxy>(sizer);
    a->SetPropertyString(wxT("Id name"), wxT("ID_A"));
    a->SetPropertyLong(wxT("Id value"), 10001);
    auto* ok = NewElement<wbCgTestButtonProxy>(sizer);
    ok->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    auto* b = NewElement<wbCgTestButtonProxy>(sizer);
    b->SetPropertyString(wxT("Id name"), wxT("ID_B"));
    b->SetPropertyLong(wxT("Id value"), 10002);

    wbControlIdentifierList defines(false, &wbGlobalIdentifiers());
    // ID_D relies on its default value, as none is set here. wxID_OK gets no line because the
    // toolkit already defines it, yet the list still reports it as contained.
    EXPECT_EQ(CollectControlIdentifiers(defines, top, false, -1),
              wxT("#define ID_D 10000\n#define ID_A 10001\n#define ID_B 10002\n"));
    EXPECT_TRUE(defines.Contains(wxT("wxID_OK")));
    wbControlIdentifierList entries(true, &wbGlobalIdentifiers());
    // A list constructed with true yields enumerators instead of "#define" lines. The last one
    // must carry no comma, and WrapEnum adds the braces around them.
    EXPECT_EQ(wbControlIdentifierList::WrapEnum(CollectControlIdentifiers(entries, top, false, 0)),
              wxT("\tenum {\n\t\tID_D = 10000,\n\t\tID_A = 10001,\n\t\tID_B = 10002\n\t};\n"));
    // Only the class's own identifier when asked for own classes.
    wbControlIdentifierList own(false, &wbGlobalIdentifiers());
    EXPECT_EQ(CollectControlIdentifiers(own, top, true, -1), wxT("#define ID_D 10000\n"));

    // String arrays: empty pieces between bars stay, trailing ones go.
    EXPECT_EQ(a->GenerateStringArrayCode(wxT("items"), wxT("One||Two \"2\"|")),
              wxT("\twxArrayString items;\n\titems.Add(_(\"One\"));\n\titems.Add(wxEmptyString);\n")
              wxT("\titems.Add(_(\"Two \\\"2\\\"\"));\n"));
    // The declaration is written even without strings, so code that names the array still
    // compiles.
    EXPECT_EQ(a->GenerateStringArrayCode(wxT("items"), wxEmptyString), wxT("\twxArrayString items;\n"));

    // No foreign controls: no resource-mode initialisation at all.
    EXPECT_EQ(GenerateAttachUnknownControlsCode(top), wxT(""));
    // The function works on the caller's string; the dialog asks for no context help button, so
    // nothing may be added to it.
    wxString help;
    GenerateContextHelpButtonCode(top, help);
    EXPECT_EQ(help, wxT(""));

    // The sizer description ends with the statement in generic names.
    a->SetPropertyString(wxT("AlignH"), wxT("Expand"));
    // Only the horizontal alignment is set. The border of 5 on all sides and the proportion 0 come
    // from the element's defaults.
    const wxString description = a->DescribeSizerFlags();
    EXPECT_TRUE(description.StartsWith(wxT("The element has a border at the top, bottom, left, right, of size 5."
                                           " It will grow horizontally.")))
        << description;
    // The description is HTML, so the arrow in the statement appears as "-&gt;".
    EXPECT_TRUE(description.EndsWith(wxT("<P><B>Sizer Code:</B><BR>\tparentSizer-&gt;Add(item, 0, wxGROW|wxALL, 5);\n")))
        << description;
}

// With strings extracted, the symbols header defines every named and
// extracted string; a program that includes it gets the texts back.
TEST_F(Fragments, StringSymbolsHeaderCompiles)
{
    auto* top = Top(wxT("ID_MYDIALOG"), wxT("MyDialog"), wxT("wxDialog"), true);
    auto* button = NewElement<wbCgTestButtonProxy>(top);
    fwtest::TempDir dir;
    top->m_symbolsFile = dir.Path() + wxT("/symbols.h");
    // Extracted strings are named after the element that has the files.
    top->SetPropertyBool(wxT("Separate files"), true);
    m_services.m_settings.m_extractStrings = true;
    m_services.m_settings.m_translateStrings = false;
    // The two flags exist both in the service settings and in the generation state, and the test
    // keeps them in step. With translation off, literals are written as wxT("abc") and not as
    // _("abc").
    wbGenerationState& state = wbGenerationState::Get();
    state.m_extractStrings = true;
    state.m_translateStrings = false;
    top->SetPropertyString(wxT("Title"), wxT("My \"title\""));
    // Has to come before the literals below: symbols are numbered in the order the strings are
    // recorded, so the title gets SYMBOL_0 and "abc" gets SYMBOL_1.
    RecordTitleStrings(top);
    // In "NAME=text" the part before the sign is the symbol, which is returned for use in code,
    // and the rest is the text stored for the header. An empty text is allowed.
    EXPECT_EQ(GenerateStringLiteral(button, wxT("GREETING=Hello")), wxT("GREETING"));
    EXPECT_EQ(GenerateStringLiteral(button, wxT("EMPTY=")), wxT("EMPTY"));
    // Named texts stay texts: quotes and a leading underscore included.
    EXPECT_EQ(GenerateStringLiteral(button, wxT("QUOTED=say \"hi\"")), wxT("QUOTED"));
    EXPECT_EQ(GenerateStringLiteral(button, wxT("UNDERSCORED=_x")), wxT("UNDERSCORED"));
    EXPECT_EQ(GenerateStringLiteral(button, wxT("abc")), wxT("wxT(\"abc\")"));
    // Repeats the same text to show that it shares one symbol; the header is checked for the
    // absence of SYMBOL_2 below.
    EXPECT_EQ(GenerateStringLiteral(button, wxT("abc")), wxT("wxT(\"abc\")"));
    ASSERT_TRUE(GenerateStringSymbolsFile(top));
    const std::string header = fwtest::ReadBytes(top->m_symbolsFile);
    EXPECT_NE(header.find("#define ID_MYDIALOG_SYMBOL_0 wxT(\"My \\\"title\\\"\")\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define GREETING wxT(\"Hello\")\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define EMPTY wxT(\"\")\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define ID_MYDIALOG_SYMBOL_1 wxT(\"abc\")\n"), std::string::npos) << header;
    EXPECT_EQ(header.find("SYMBOL_2"), std::string::npos) << header;

    // Compiling and printing proves that the escaping survives the compiler, which a text search
    // in the header cannot. The first operand is wrapped in wxString because plain literals cannot
    // be joined with "+". EMPTY shows up as two adjacent bars in the output.
    fwtest::CompileRunResult run = fwtest::CompileAndRun(
        {{"main.cpp", "#include <wx/string.h>\n#include <cstdio>\n#include \"symbols.h\"\n"
                      "int main() { wxString t = wxString(ID_MYDIALOG_SYMBOL_0) + \"|\" + GREETING + \"|\" + EMPTY + "
                      "\"|\" + ID_MYDIALOG_SYMBOL_1 + \"|\" + QUOTED + \"|\" + UNDERSCORED; printf(\"%s\", (const char*)t.utf8_str()); return 0; }\n"},
         {"symbols.h", header}});
    ASSERT_TRUE(run.Compiled()) << run.compile.output << header;
    EXPECT_EQ(run.run.output, "My \"title\"|Hello||abc|say \"hi\"|_x");
}

// The comments of generated functions come from the project's templates,
// expanded for the element's files; without project data the defaults
// stand.
TEST_F(Fragments, FunctionCommentsExpandTheProjectsTemplatesForTheElement)
{
    auto* top = Top(wxT("ID_MYDIALOG"), wxT("MyDialog"), wxT("wxDialog"), true);
    // Only the file name is expected in the expanded comments, without the directory. Nothing is
    // written to this path.
    top->m_symbolsFile = wxT("/work/here/mydialog_symbols.h");
    EXPECT_EQ(GetFunctionDeclarationComment(top, wxT("Creation")), wxT("\t/// Creation\n"));
    EXPECT_EQ(GetFunctionImplementationComment(top, wxT("Creation")), wxT("\n/*\n * Creation\n */\n\n"));
    EXPECT_EQ(top->GetModuleClientData(), nullptr);

    // A local that the settings only point to, so the pointer is cleared at the end of the test,
    // before this object goes away.
    wbDialogModuleClientData data;
    data.m_cppFunctionDeclarationComment = wxT("\t// %BODY% (%SYMBOLS-FILENAME%, %AUTHOR%)\n");
    data.m_cppFunctionImplementationComment = wxT("// %BODY%\n");
    data.m_cppSymbolsFileComment = wxT("// symbols of %SYMBOLS-FILENAME%: %BODY%\n");
    data.m_userName = wxT("Ann");
    m_services.m_settings.m_data = &data;
    EXPECT_EQ(top->GetModuleClientData(), &data);
    EXPECT_EQ(GetFunctionDeclarationComment(top, wxT("Creation")),
              wxT("\t// Creation (mydialog_symbols.h, Ann)\n"));
    EXPECT_EQ(GetFunctionImplementationComment(top, wxT("Creation")), wxT("// Creation\n"));
    // Index 2 selects the symbols file template. The two functions take their arguments in a
    // different order but must give the same text.
    EXPECT_EQ(ExpandCommentTemplate(top, 2, wxT("x")), wxT("// symbols of mydialog_symbols.h: x\n"));
    EXPECT_EQ(ExpandCodeTemplateForElement(2, top, wxT("x")), wxT("// symbols of mydialog_symbols.h: x\n"));
    // With 1 more text follows the name, so only the start is compared; with 2 the line is
    // indented by a tab and complete.
    EXPECT_TRUE(GetGeneratedByComment(1).StartsWith(wxT("// Generated by Formwrighter ")));
    EXPECT_EQ(GetGeneratedByComment(2), wxT("\t// Generated by Formwrighter\n"));
    m_services.m_settings.m_data = nullptr;
}
