// The dialog element: its properties, its panel on the design surface, its
// layout and unit switch, its checks and its class code.
#include <gtest/gtest.h>

#include <wx/app.h>

#include "elements/containers/dialogproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/designservices.h"

namespace
{
// Adds nothing to the shared fixture; it only gives these tests their own suite name.
class DialogTest : public fwtest::DialogDesignTest
{
};
}  // namespace

// Works through stages on one dialog: the defaults, a second definition, the default size in
// dialog units, and last the class name and image list. The table has to be checked first, as the
// later stages change values.
TEST_F(DialogTest, NewDialogProperties)
{
    // Values are compared as text, so a flag that is on reads "1" and one that is off reads "0".
    // An empty category means the property belongs to none.
    struct Case
    {
        const char* name;
        const char* value;
        const char* category;
    } cases[] = {
        {"Id name", "ID_DIALOG", ""},
        {"Id value", "-1", ""},
        {"Class", "Dialog", "Class"},
        {"Base class", "wxDialog", "Class"},
        {"Window kind", "wxDialog", "Class"},
        {"XRC filename", "", "Class"},
        {"Title", "Dialog", ""},
        {"Centre", "1", ""},
        {"Dialog units", "0", ""},
        {"Texture style", "Tiled", ""},
        {"wxCAPTION", "1", "Styles"},
        {"wxRESIZE_BORDER", "1", "Styles"},
        {"wxSYSTEM_MENU", "1", "Styles"},
        {"wxCLOSE_BOX", "1", "Styles"},
        {"wxDIALOG_MODAL", "1", "Styles"},
        {"wxTAB_TRAVERSAL", "1", "Styles"},
        {"wxWS_EX_VALIDATE_RECURSIVELY", "1", "Styles"},
        {"wxWS_EX_BLOCK_EVENTS", "1", "Styles"},
        {"wxDEFAULT_DIALOG_STYLE", "0", "Styles"},
        {"wxSTAY_ON_TOP", "0", "Styles"},
        {"wxDIALOG_NO_PARENT", "0", "Styles"},
        {"wxMAXIMIZE_BOX", "0", "Styles"},
        {"wxMINIMIZE_BOX", "0", "Styles"},
        {"wxDIALOG_EX_CONTEXTHELP", "0", "Styles"},
        {"Fit to content", "1", "Sizer"},
        {"X", "-1", "Size"},
        {"Width", "400", "Size"},
        {"Height", "300", "Size"},
        {"Event sources", "", ""},
    };
    for (const Case& c : cases)
    {
        wbProperty* property = m_dialog->GetProperties().FindProperty(c.name);
        // Stops the test here, since the next two lines use the pointer.
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.name;
        EXPECT_EQ(property->GetCategory(), wxString(c.category)) << c.name;
    }
    for (const char* absent : {"Name", "Data variable", "Stretch factor", "wxHSCROLL", "wxALWAYS_SHOW_SB"})
        EXPECT_EQ(m_dialog->GetProperties().FindProperty(absent), nullptr) << absent;
    // Live style values are the installed toolkit's.
    EXPECT_EQ(m_dialog->GetProperties().FindProperty(wxT("wxDIALOG_NO_PARENT"))->GetStyleBit(), wxDIALOG_NO_PARENT);
    // The sum covers the window-style group alone: the two wxWS_EX flags are on as well but do not
    // count here, and wxDIALOG_MODAL, although on, adds no bit.
    EXPECT_EQ(m_dialog->GetProperties().GetStyleValue(wxT("window-style")),
              long(wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL));

    // Redefining keeps the values, except that three styles are on again.
    m_dialog->SetPropertyString(wxT("Title"), wxT("Kept"));
    // The counterpart to the three flags below: it is also on by default, but once turned off it
    // has to stay off through the second definition.
    m_dialog->SetPropertyBool(wxT("wxCAPTION"), false);
    m_dialog->SetPropertyString(wxT("Texture style"), wxT("Centred"));
    for (const wxChar* flag : {wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxT("wxWS_EX_BLOCK_EVENTS"), wxT("wxTAB_TRAVERSAL")})
        m_dialog->SetPropertyBool(flag, false);
    // An unchanged count shows that defining again finds the existing properties instead of adding
    // them twice.
    size_t count = m_dialog->GetProperties().GetCount();
    m_dialog->DefineProperties(nullptr);
    EXPECT_EQ(m_dialog->GetProperties().GetCount(), count);
    EXPECT_EQ(m_dialog->GetPropertyString(wxT("Title")), wxT("Kept"));
    EXPECT_FALSE(m_dialog->GetPropertyBool(wxT("wxCAPTION")));
    EXPECT_EQ(m_dialog->GetPropertyString(wxT("Texture style")), wxT("Centred"));
    for (const wxChar* flag : {wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxT("wxWS_EX_BLOCK_EVENTS"), wxT("wxTAB_TRAVERSAL")})
        EXPECT_TRUE(m_dialog->GetPropertyBool(flag)) << flag;

    // A new dialog in a dialog-unit design stores its default size in dialog
    // units of the window that measures them.
    m_services.m_dialogUnits = true;
    // A second dialog is needed because the default size is chosen during initialisation, which
    // m_dialog has already been through in pixels.
    auto* inUnits = new wbDialogProxy;
    inUnits->SetDocument(&m_services.m_document);
    inUnits->InitialiseElement(nullptr);
    // Computed rather than written as numbers, since the size of a dialog unit depends on the
    // window's font.
    wxSize expected = wxTheApp->GetTopWindow()->ConvertPixelsToDialog(wxSize(400, 300));
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Width")), expected.x);
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Height")), expected.y);
    // The fixture knows nothing of this dialog, so the test has to detach and delete it itself.
    inUnits->ClearDocumentRecursive();
    inUnits->DeleteRecursively(false);

    // Class names and images.
    m_dialog->SetPropertyString(wxT("Base class"), wxEmptyString);
    // With no base class given, the name falls back to wxDialog; any other text is taken as it
    // stands.
    EXPECT_EQ(m_dialog->GetWxClassName(), wxT("wxDialog"));
    m_dialog->SetPropertyString(wxT("Base class"), wxT("MyBaseDialog"));
    EXPECT_EQ(m_dialog->GetWxClassName(), wxT("MyBaseDialog"));
    wxArrayString images;
    m_dialog->GetImagePropertyNames(images, 2);
    EXPECT_TRUE(images.empty());
    m_dialog->SetPropertyString(wxT("Icon"), wxT("app.png"));
    // Both calls add to the same list without clearing it, so a size of 1 shows that the icon is
    // listed once and not once per call.
    m_dialog->GetImagePropertyNames(images, 2);
    m_dialog->GetImagePropertyNames(images, 3);
    EXPECT_EQ(images.size(), 1u);
}

// Follows one design panel from creation through fitted and fixed sizes to its removal. Sizes are
// only checked after RelayoutLiveWindow, which applies the changed properties to the panel.
TEST_F(DialogTest, DesignPanelFitsContentOrKeepsItsSize)
{
    // Without a document there is nothing to show it on.
    wbDialogProxy orphan;
    // Initialising works without a document; only creating the window is refused.
    orphan.InitialiseElement(nullptr);
    EXPECT_FALSE(orphan.CreateLiveWindow(true));
    EXPECT_EQ(orphan.GetLiveWindow(), nullptr);

    auto* sizer = Add<wbBoxSizerProxy>(m_dialog);
    auto* text = Add<wbStaticTextProxy>(sizer);
    text->SetPropertyString(wxT("Label"), wxT("Hello"));
    Add<wbButtonProxy>(sizer);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* panel = m_dialog->GetLiveWindow();
    ASSERT_NE(panel, nullptr);
    // Asking again succeeds without making a second window: the pointer stays the same, and the
    // canvas still has one child.
    EXPECT_TRUE(m_dialog->CreateLiveWindow(true));
    EXPECT_EQ(m_dialog->GetLiveWindow(), panel);
    EXPECT_EQ(panel->GetParent(), m_services.m_canvas);
    EXPECT_EQ(m_services.m_content, panel);
    EXPECT_EQ(m_services.m_canvas->GetChildren().size(), 1u);

    m_dialog->RelayoutLiveWindow();
    // The next line hands this sizer to ComputeFitSize, so the test cannot go on without it.
    ASSERT_NE(panel->GetSizer(), nullptr);
    // While fitting is on, the size comes from the content. The text and button need less than the
    // stored width of 400, which the next check uses to show that Width was not applied.
    EXPECT_EQ(panel->GetSize(), ComputeFitSize(panel->GetSizer(), panel));
    EXPECT_LT(panel->GetSize().x, 400);

    // A fixed size takes Width and Height in pixels.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Fit to content"), wxVariant(false)), 0);
    m_dialog->RelayoutLiveWindow();
    EXPECT_EQ(panel->GetSize(), wxSize(400, 300));
    // Only the width changes, so the height stays at 300 and the panel becomes 350 by 300.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Width"), wxVariant(350L)), 0);
    m_dialog->RelayoutLiveWindow();
    EXPECT_EQ(panel->GetSize(), wxSize(350, 300));
    // A style flag changes nothing on the panel.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("wxCAPTION"), wxVariant(false)), 1);
    EXPECT_EQ(m_dialog->GetLiveWindow(), panel);
    EXPECT_TRUE(m_dialog->DestroyLiveWindows());
    EXPECT_EQ(m_dialog->GetLiveWindow(), nullptr);
    // Removing the windows also clears the content the services hold, so no pointer to the
    // destroyed panel is left there.
    EXPECT_EQ(m_services.m_content, nullptr);
}

// First checks how the window kind steers the base class, then switches a small tree between
// pixels and dialog units and back, and last repeats the switch with pixel-compatible sizers.
TEST_F(DialogTest, WindowKindAndDialogUnits)
{
    // The base class follows the kind only if both are one of the toolkit names wxDialog and
    // wxPanel. A base class of the user's own is kept, as is wxDialog when the kind is an unknown
    // name.
    struct Case
    {
        const char* base;
        const char* kind;
        const char* baseAfter;
    } cases[] = {
        {"wxDialog", "wxPanel", "wxPanel"},
        {"wxPanel", "wxDialog", "wxDialog"},
        {"MyDialogBase", "wxPanel", "MyDialogBase"},
        {"wxDialog", "MyKind", "wxDialog"},
    };
    for (const Case& c : cases)
    {
        m_dialog->SetPropertyString(wxT("Base class"), c.base);
        // Starts from a kind other than the one to be set, so that ChangeProperty makes a real
        // change: a row for wxDialog starts from wxPanel, the others from wxDialog.
        m_dialog->SetPropertyString(wxT("Window kind"), c.kind == wxString(wxT("wxDialog")) ? wxT("wxPanel") : wxT("wxDialog"));
        EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Window kind"), wxVariant(wxString(c.kind))), 0);
        EXPECT_EQ(m_dialog->GetPropertyString(wxT("Base class")), wxString(c.baseAfter)) << c.base << " " << c.kind;
    }

    auto* sizer = Add<wbBoxSizerProxy>(m_dialog);
    auto* text = Add<wbStaticTextProxy>(sizer);
    // The text gets an explicit width and wrapping width, because the switch has to convert both
    // and the last part treats them differently.
    text->SetPropertyLong(wxT("Width"), 120);
    text->SetPropertyLong(wxT("Wrapping width"), 200);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* panel = m_dialog->GetLiveWindow();
    // Read before the switch, as the expected value is worked out from the border in pixels.
    const long border = sizer->GetPropertyLong(wxT("Border"));
    // Measured with the dialog's own panel, the window the conversions below are compared against.
    wxSize dialog = panel->ConvertPixelsToDialog(wxSize(400, 300));

    // Changing this one property on the dialog converts the whole tree: the dialog's size, the
    // text's widths and the sizer's border.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Dialog units"), wxVariant(true)), 0);
    EXPECT_TRUE(m_services.m_dialogUnits);
    EXPECT_EQ(m_dialog->GetPropertyLong(wxT("Width")), dialog.x);
    EXPECT_EQ(m_dialog->GetPropertyLong(wxT("Height")), dialog.y);
    // The position of -1 stands for the default and is no length, so it must come through the
    // conversion unchanged.
    EXPECT_EQ(m_dialog->GetPropertyLong(wxT("X")), -1);
    // Only the horizontal part matters here, hence the 0 for the height.
    EXPECT_EQ(text->GetPropertyLong(wxT("Width")), panel->ConvertPixelsToDialog(wxSize(120, 0)).x);
    EXPECT_EQ(text->GetPropertyLong(wxT("Wrapping width")), panel->ConvertPixelsToDialog(wxSize(200, 0)).x);
    EXPECT_EQ(sizer->GetPropertyLong(wxT("Border")), panel->ConvertPixelsToDialog(wxSize(border, 0)).x);
    // One refresh for the whole switch, although values of three elements changed.
    EXPECT_EQ(m_services.m_editorRefreshes, 1);
    // Setting the value it has converts nothing.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Dialog units"), wxVariant(true)), 0);
    // A second conversion would have scaled the width again.
    EXPECT_EQ(m_dialog->GetPropertyLong(wxT("Width")), dialog.x);
    // Back to pixels.
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Dialog units"), wxVariant(false)), 0);
    EXPECT_FALSE(m_services.m_dialogUnits);
    // Expected from the converted width, not from 400: dialog units are whole numbers, so rounding
    // may keep the round trip from giving back the starting value.
    EXPECT_EQ(m_dialog->GetPropertyLong(wxT("Width")), panel->ConvertDialogToPixels(wxSize(dialog.x, 0)).x);

    // With pixel-compatible sizers only positions and sizes change.
    m_services.m_hasProject = true;
    m_services.m_pixelCompatibility = true;
    // Taken after the return to pixels, so that it is the value the next switch must leave alone.
    long wrap = text->GetPropertyLong(wxT("Wrapping width"));
    EXPECT_EQ(m_services.ChangeProperty(m_dialog, wxT("Dialog units"), wxVariant(true)), 0);
    EXPECT_EQ(text->GetPropertyLong(wxT("Wrapping width")), wrap);
    // The dialog's width still has to change, which shows that the switch took place and only the
    // sizer-related values were spared.
    EXPECT_NE(m_dialog->GetPropertyLong(wxT("Width")), panel->ConvertDialogToPixels(wxSize(dialog.x, 0)).x);
}

// Checks the missing sizer finding before and after a sizer is added, then the event records that
// head the dialog's list.
TEST_F(DialogTest, IntegrityFindingsAndEvents)
{
    std::vector<int> expected{wbDialogProxy::MissingSizerCheck};
    m_dialog->CheckIntegrity(nullptr);
    EXPECT_EQ(m_services.m_findings, expected);
    // Emptied so that the second check shows only its own findings.
    m_services.m_findings.clear();
    Add<wbBoxSizerProxy>(m_dialog);
    m_dialog->CheckIntegrity(nullptr);
    EXPECT_TRUE(m_services.m_findings.empty());

    wbEventHandlerInfos infos;
    m_dialog->DefineEventHandlers(infos);
    const char* names[] = {"wxEVT_INIT_DIALOG", "wxEVT_CLOSE_WINDOW", "wxEVT_ICONIZE", "wxEVT_MAXIMIZE"};
    // More than four records are expected, as others follow the dialog's own; this also guards the
    // Item calls in the loop.
    ASSERT_GT(infos.GetCount(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(infos.Item(i)->m_eventTypeName, wxString(names[i]));
        EXPECT_EQ(infos.Item(i)->m_flags, 2);
        EXPECT_EQ(infos.Item(i)->m_defaultBody,
                  wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"));
    }
    // A close entry names only its handler, so the macro has %FUNCTION% but no %ID%.
    EXPECT_EQ(infos.Item(1)->m_tableMacro, wxT("EVT_CLOSE( %FUNCTION% )"));
}

// The lines that give a dialog its sizer does not fit the design's size as
// its client area.
#define CLIENT_SIZE_LINES                                                          \
    "\t// The design's size is the client area, as the resource loader gives it.\n" \
    "\tif (size == wxSize(400, 300))\n\t\tSetClientSize(size);\n\n"

// The stages share one dialog, and changes made in one stay in force for the next. The window kind
// in particular becomes wxPanel halfway through and remains so to the end.
TEST_F(DialogTest, ClassCodeSymbolsAndDescription)
{
    // The class name also gives the symbols their prefix: MyDialog becomes SYMBOL_MYDIALOG_.
    m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
    // With true the method gives the declarations, including the default arguments; with false,
    // further down, it gives the definitions, where defaults may not be repeated.
    EXPECT_EQ(m_dialog->GenerateConstructorDeclarations(true, 6),
              wxT("\t/// Constructors\n\tMyDialog();\n"
                  "\tMyDialog( wxWindow* parent, wxWindowID id = SYMBOL_MYDIALOG_IDNAME, const wxString& caption = "
                  "SYMBOL_MYDIALOG_TITLE, const wxPoint& pos = SYMBOL_MYDIALOG_POSITION, const wxSize& size = "
                  "SYMBOL_MYDIALOG_SIZE, long style = SYMBOL_MYDIALOG_STYLE );\n\n"
                  "\t/// Creation\n"
                  "\tbool Create( wxWindow* parent, wxWindowID id = SYMBOL_MYDIALOG_IDNAME, const wxString& caption = "
                  "SYMBOL_MYDIALOG_TITLE, const wxPoint& pos = SYMBOL_MYDIALOG_POSITION, const wxSize& size = "
                  "SYMBOL_MYDIALOG_SIZE, long style = SYMBOL_MYDIALOG_STYLE );\n\n"));
    // wxWS_EX_VALIDATE_RECURSIVELY is set by default.
    const wxString extra = wxT("\tSetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY|wxWS_EX_BLOCK_EVENTS);\n");
    // The extra style comes before the base class's Create, and CreateControls runs after the
    // window exists. Centre comes last, once the controls are in place.
    EXPECT_EQ(m_dialog->GenerateConstructorDeclarations(false, 6),
              wxT("\n/*\n * MyDialog constructors\n */\n\n"
                  "MyDialog::MyDialog()\n{\n\tInit();\n}\n\n"
                  "MyDialog::MyDialog( wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, "
                  "const wxSize& size, long style )\n{\n\tInit();\n\tCreate(parent, id, caption, pos, size, style);\n}\n\n"
                  "\n/*\n * MyDialog creator\n */\n\n"
                  "bool MyDialog::Create( wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, "
                  "const wxSize& size, long style )\n{\n"
                  "////@begin MyDialog creation\n") +
                  extra +
                  wxT("\twxDialog::Create( parent, id, caption, pos, size, style );\n\n") + wxString(CLIENT_SIZE_LINES) +
                  wxT("\tCreateControls();\n"
                      "\tCentre();\n"
                      "////@end MyDialog creation\n"
                      "\treturn true;\n}\n\n"));

    // The rows build on each other. Centre stays off after the second row, so the later bodies
    // have no Centre call. The wxPanel kind of the third row removes the caption argument and the
    // client size lines.
    struct BodyCase
    {
        const char* change;   // property set before, "name=value"
        // As the rows show, 5 gives a body that starts with SetParent, while 6 gives one that
        // calls the base class's Create.
        int flags;
        const char* body;
    } bodies[] = {
        {"", 5, "\tSetParent(parent);\n\tCreateControls();\n\tCentre();\n"},
        {"Centre=0", 6,
         "\twxDialog::Create( parent, id, caption, pos, size, style );\n\n" CLIENT_SIZE_LINES "\tCreateControls();\n"},
        {"Window kind=wxPanel", 6, "\twxDialog::Create( parent, id, pos, size, style );\n\n\tCreateControls();\n"},
        {"Icon=app.png", 5, "\tSetParent(parent);\n\tCreateControls();\n\tSetIcon(GetIconResource(wxT(\"app.png\")));\n"},
    };
    for (const BodyCase& b : bodies)
    {
        wxString change = b.change;
        // An empty change tests the dialog as it is by default.
        if (!change.empty())
        {
            wbProperty* property = m_dialog->GetProperties().FindProperty(change.BeforeFirst('='));
            // A bool property needs a bool value: "Centre=0" leaves "0" after the equals sign,
            // which is not "1" and so sets false. Other types take the text itself.
            if (property->GetType() == wxT("bool"))
                property->SetValue(change.AfterFirst('=') == wxT("1"));
            else
                property->SetValue(change.AfterFirst('='));
        }
        wxString body;
        m_dialog->GenerateCreateBody(body, b.flags);
        // The SetExtraStyle line leads the body in all four rows, so it is not repeated in the
        // table.
        EXPECT_EQ(body, extra + b.body) << b.change;
    }
    // The panel form of the declarations and of the template has no caption.
    EXPECT_FALSE(m_dialog->GenerateConstructorDeclarations(true, 6).Contains(wxT("caption")));
    // The third row above set the window kind to wxPanel, which is still in force here.
    EXPECT_FALSE(m_dialog->GetCustomConstructorTemplate()[0].Contains(wxT("title")));

    // Extra styles all clear: no SetExtraStyle; context help named in it.
    for (const wxChar* flag : {wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxT("wxWS_EX_BLOCK_EVENTS")})
        m_dialog->SetPropertyBool(flag, false);
    wxString body;
    m_dialog->GenerateCreateBody(body, 5);
    EXPECT_TRUE(body.StartsWith(wxT("\tSetParent(parent);")));
    m_dialog->SetPropertyBool(wxT("wxDIALOG_EX_CONTEXTHELP"), true);
    // Emptied so that the next check sees the text of the second call alone.
    body.clear();
    m_dialog->GenerateCreateBody(body, 5);
    EXPECT_TRUE(body.StartsWith(wxT("\tSetExtraStyle(wxDIALOG_EX_CONTEXTHELP);\n")));

    // The style symbol follows the target version.
    m_services.m_hasProject = true;
    // Only the 2.6.3 target names wxDIALOG_MODAL in the style. An empty target and <Any> give the
    // same text as 3.2.0.
    struct SymbolCase
    {
        const char* target;
        const char* style;
    } symbols[] = {
        {"", "wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX|wxTAB_TRAVERSAL"},
        {"<Any>", "wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX|wxTAB_TRAVERSAL"},
        {"3.2.0", "wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX|wxTAB_TRAVERSAL"},
        {"2.6.3", "wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX|wxDIALOG_MODAL|wxTAB_TRAVERSAL"},
    };
    for (const SymbolCase& s : symbols)
    {
        m_services.m_target = s.target;
        // The whole text is compared, so the order of the five symbols matters too; between the
        // rows only the style part differs.
        EXPECT_EQ(m_dialog->GenerateSymbolDefinitions(0),
                  wxString(wxT("#define SYMBOL_MYDIALOG_STYLE ")) + s.style +
                      wxT("\n#define SYMBOL_MYDIALOG_TITLE _(\"Dialog\")\n#define SYMBOL_MYDIALOG_IDNAME ID_DIALOG\n"
                          "#define SYMBOL_MYDIALOG_SIZE wxSize(400, 300)\n"
                          "#define SYMBOL_MYDIALOG_POSITION wxDefaultPosition\n"))
            << s.target;
    }
    // Clears the flags by group rather than by name, so that no style is left over whichever flags
    // the dialog defines.
    wbProperties& p = m_dialog->GetProperties();
    for (size_t i = 0; i < p.GetCount(); ++i)
        if (p.GetNth(i)->GetStyleGroup() == wxT("window-style"))
            p.GetNth(i)->SetValue(false);
    // With no flag set the symbol still needs a value, so it becomes 0 instead of an empty
    // definition.
    EXPECT_TRUE(m_dialog->GenerateSymbolDefinitions(0).StartsWith(wxT("#define SYMBOL_MYDIALOG_STYLE 0\n")));

    m_dialog->SetPropertyString(wxT("Base class"), wxT("wxDialog"));
    // The loop above cleared this flag, and the sentence about resizing in the description needs
    // it.
    m_dialog->SetPropertyBool(wxT("wxRESIZE_BORDER"), true);
    // The description names wxDialog although the window kind is still wxPanel. The underscore of
    // ID_DIALOG comes out doubled, and the size is the stored 400 by 300.
    EXPECT_EQ(m_dialog->GetDescription(),
              wxT("'Dialog' (ID__DIALOG) is a wxDialog with width=400, height=300. It will be sized to fit its content "
                  "initially. The window is resizeable by the user."));
}
