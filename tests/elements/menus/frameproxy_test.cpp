// The frame element: its properties, the roles of its children, its
// descriptors and the pieces of its class code.
#include <gtest/gtest.h>

#include <wx/app.h>

#include <algorithm>

#include "codegen/elementcode.h"
#include "elements/containers/panelproxy.h"
#include "elements/menus/framefixture.h"
#include "elements/window/boxsizerproxy.h"
#include "model/eventhandlers.h"

namespace
{
// Each test starts with the fresh frame of the fixture, whose class is MyFrame and whose code
// variable is itemFrame1; both names turn up in the expected code below. The two helpers ask the
// same generator for its two halves, the text for the header and the text for the source.
class FrameTest : public fwtest::FrameDesignTest
{
protected:
    // The first argument chooses the half: true gives the declarations with their default
    // arguments, false the definitions. The flags 6 stand for code that creates the frame itself,
    // as opposed to 5, which loads it from a resource.
    wxString Declarations() { return m_frame->GenerateConstructorDeclarations(true, 6); }
    wxString Definitions(int flags = 6) { return m_frame->GenerateConstructorDeclarations(false, flags); }
};
}  // namespace

// Pins what a frame holds before anybody edits it. Generated code and descriptions in the later
// tests build on these defaults, so a changed default shows here first.
TEST_F(FrameTest, NewFrameProperties)
{
    // Values are compared as text, so a switched-on flag is "1" and an unset position is "-1". An
    // empty category means that the property stands outside any group.
    struct Case
    {
        const char* name;
        const char* value;
        const char* category;
    } cases[] = {
        {"Id name", "ID_FRAME", ""},
        {"Id value", "-1", ""},
        {"Base class", "wxFrame", "Class"},
        {"Implementation filename", "", "Class"},
        {"XRC filename", "", "Class"},
        {"Title", "Dialog", ""},
        {"Centre", "1", ""},
        {"Icon", "", ""},
        {"Dialog units", "0", ""},
        {"wxDEFAULT_FRAME_STYLE", "0", "Styles"},
        {"wxCAPTION", "1", "Styles"},
        {"wxRESIZE_BORDER", "1", "Styles"},
        {"wxSYSTEM_MENU", "1", "Styles"},
        {"wxMINIMIZE", "0", "Styles"},
        {"wxMAXIMIZE", "0", "Styles"},
        {"wxMINIMIZE_BOX", "0", "Styles"},
        {"wxMAXIMIZE_BOX", "0", "Styles"},
        {"wxCLOSE_BOX", "1", "Styles"},
        {"wxFRAME_TOOL_WINDOW", "0", "Styles"},
        {"wxFRAME_FLOAT_ON_PARENT", "0", "Styles"},
        {"wxFRAME_NO_TASKBAR", "0", "Styles"},
        {"wxSTAY_ON_TOP", "0", "Styles"},
        {"wxFRAME_EX_CONTEXTHELP", "0", "Styles"},
        {"Fit to content", "0", "Sizer"},
        {"X", "-1", "Size"},
        {"Y", "-1", "Size"},
        {"Width", "400", "Size"},
        {"Height", "300", "Size"},
        {"Event sources", "", ""},
    };
    wbProperties& properties = m_frame->GetProperties();
    for (const Case& c : cases)
    {
        // The assertion stops the test at a missing property, because the next lines use the
        // pointer.
        wbProperty* property = properties.FindProperty(c.name);
        ASSERT_NE(property, nullptr) << c.name;
        EXPECT_EQ(property->GetValueAsString(), wxString(c.value)) << c.name;
        EXPECT_EQ(property->GetCategory(), wxString(c.category)) << c.name;
    }
    // What a dialog has and a frame has not.
    for (const char* absent : {"Window kind", "wxDIALOG_MODAL", "Texture", "wxHSCROLL", "wxALWAYS_SHOW_SB"})
        EXPECT_EQ(properties.FindProperty(absent), nullptr) << absent;
    // This one property stands for a whole set of flags, so its style bit is a mask with several
    // bits set, not a single bit.
    EXPECT_EQ(properties.FindProperty(wxT("wxDEFAULT_FRAME_STYLE"))->GetStyleBit(), 0x20401E40);
    // Extra styles are kept in a group of their own, because they go into SetExtraStyle and not
    // into the style argument; CreateBodyInItsOrder shows the call.
    EXPECT_EQ(properties.FindProperty(wxT("wxFRAME_EX_CONTEXTHELP"))->GetStyleGroup(), wxT("window-style-ex"));
    EXPECT_EQ(properties.FindProperty(wxT("wxCLOSE_BOX"))->GetMinVersion(), wxT("2.5.0"));
    // The choices and their order are fixed here, but they do not limit the property: other tests
    // set the base class to MyFrameBase, which is not among them.
    EXPECT_EQ(wxJoin(properties.FindProperty(wxT("Base class"))->GetChoices(), ','),
              wxT("wxFrame,wxMDIParentFrame,wxMDIChildFrame,wxDocParentFrame,wxDocChildFrame,wxDocMDIParentFrame,"
                  "wxDocMDIChildFrame,wxAuiMDIParentFrame,wxAuiMDIChildFrame"));

    // Minimised and maximised exclude each other.
    EXPECT_NE(m_services.ChangeProperty(m_frame, wxT("wxMAXIMIZE"), wxVariant(true)), 2);
    // Maximised is on at this point, so switching minimised on must clear it. The next change goes
    // the other way, which proves that the exclusion works from both sides.
    EXPECT_NE(m_services.ChangeProperty(m_frame, wxT("wxMINIMIZE"), wxVariant(true)), 2);
    EXPECT_FALSE(m_frame->GetPropertyBool(wxT("wxMAXIMIZE")));
    EXPECT_NE(m_services.ChangeProperty(m_frame, wxT("wxMAXIMIZE"), wxVariant(true)), 2);
    EXPECT_FALSE(m_frame->GetPropertyBool(wxT("wxMINIMIZE")));

    // A new frame in a design measured in dialog units stores its default
    // size in dialog units.
    m_services.m_dialogUnits = true;
    // This frame is built by hand because the document has to be set before InitialiseElement: the
    // default size is stored there, and the measure of the design has to be known by then.
    auto* inUnits = new wbFrameProxy;
    inUnits->SetDocument(&m_services.m_document);
    inUnits->InitialiseElement(nullptr);
    // The expected size is computed and not written as numbers, since dialog units depend on the
    // font of the window that converts them. The test program therefore needs a top window.
    const wxSize expected = wxTheApp->GetTopWindow()->ConvertPixelsToDialog(wxSize(400, 300));
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Width")), expected.x);
    EXPECT_EQ(inUnits->GetPropertyLong(wxT("Height")), expected.y);
    // TearDown looks after m_frame only, so this second frame is taken off the document and
    // deleted here, in the order TearDown uses.
    inUnits->ClearDocumentRecursive();
    inUnits->DeleteRecursively(false);
}

// The client child is the first child that is not a bar, wherever the bars stand among the
// children. Only a client child that is a sizer makes HasSizer true.
TEST_F(FrameTest, BarsAreNotTheClientChild)
{
    // In "TMMPB" the children are numbered 0 to 4. The first menu bar, 1, is found and not the
    // second; the client is the panel at 3, so HasSizer is false although a box sizer follows at
    // 4. "MTS" holds bars alone and has no client at all.
    struct Case
    {
        const char* children;   // M menu bar, T tool bar, A AUI tool bar, S status bar, B box sizer, P panel
        int client;             // index of the client child, -1 none
        int menuBar;            // index of the menu bar, -1 none
    } cases[] = {
        {"", -1, -1},
        {"MTS", -1, 0},
        {"SB", 1, -1},
        {"AP", 1, -1},
        {"BM", 0, 1},
        {"TMMPB", 3, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.children);
        // Each case needs a frame without children, so the fixture is run again by hand. This
        // replaces m_frame, and pointers to the old frame or its children must not be kept across
        // it. The last frame is left to the usual TearDown.
        TearDown();
        SetUp();
        std::vector<wbProxy*> children;
        for (const char* kind = c.children; *kind; ++kind)
        {
            if (*kind == 'B')
                children.push_back(fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame));
            else if (*kind == 'P')
                children.push_back(fwtest::MakeElement(wxT("wbPanelProxy"), m_frame));
            else
                children.push_back(AddBar(*kind));
        }
        // An index of -1 stands for no child and must be turned into null before it is used as a
        // position.
        wbProxy* client = c.client < 0 ? nullptr : children[size_t(c.client)];
        EXPECT_EQ(m_frame->GetClientChild(), client);
        EXPECT_EQ(m_frame->FindMenuBarProxy(), c.menuBar < 0 ? nullptr : children[size_t(c.menuBar)]);
        EXPECT_EQ(m_frame->HasSizer(), client && client->IsSizerElement());
    }
}

// What the element tells others about itself: class name, headers, images, translatable texts and
// events. Class name and header are worked out from the "Base class" property on each call, so one
// frame serves all the cases.
TEST_F(FrameTest, DescriptorsFollowTheBaseClass)
{
    EXPECT_TRUE(m_frame->HasTrait(wbTRAIT_FRAME | wbTRAIT_TOP_LEVEL_CLASS));
    EXPECT_FALSE(m_frame->UsesDynamicClass());
    EXPECT_TRUE(m_frame->IsContainer());
    EXPECT_EQ(m_frame->GetIconName(), wxT("frame"));
    // A frame is the class being generated and not a child created inside another window, so it
    // has no creation code of its own; the constructor and Create code take that place.
    EXPECT_TRUE(m_frame->GenerateCreationCode(6).empty());

    // An empty base class counts as wxFrame. A name outside the known ones, such as MyFrameBase,
    // is kept as the class name but takes the header of wxFrame.
    struct Case
    {
        const char* base;
        const char* className;
        const char* header;
    } cases[] = {
        {"wxFrame", "wxFrame", "wx/frame.h"},
        {"", "wxFrame", "wx/frame.h"},
        {"wxMDIParentFrame", "wxMDIParentFrame", "wx/mdi.h"},
        {"wxMDIChildFrame", "wxMDIChildFrame", "wx/mdi.h"},
        {"wxDocParentFrame", "wxDocParentFrame", "wx/docview.h"},
        {"wxDocChildFrame", "wxDocChildFrame", "wx/docview.h"},
        {"wxDocMDIParentFrame", "wxDocMDIParentFrame", "wx/docmdi.h"},
        {"wxDocMDIChildFrame", "wxDocMDIChildFrame", "wx/docmdi.h"},
        {"wxAuiMDIParentFrame", "wxAuiMDIParentFrame", "wx/aui/tabmdi.h"},
        {"wxAuiMDIChildFrame", "wxAuiMDIChildFrame", "wx/aui/tabmdi.h"},
        {"MyFrameBase", "MyFrameBase", "wx/frame.h"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.base);
        m_frame->SetPropertyString(wxT("Base class"), c.base);
        EXPECT_EQ(m_frame->GetWxClassName(), c.className);
        wxArrayString includes;
        // The includes are asked for twice into the same array, as happens when several elements
        // add to one list; the second call must not add the header again.
        m_frame->GetHeaderIncludes(includes);
        m_frame->GetHeaderIncludes(includes);
        // The header of the base class comes last, after those the element takes over. With an
        // empty array both sides would wrap to the same large number, so it is the count on the
        // next line that proves the header is there.
        EXPECT_EQ(size_t(includes.Index(c.header)), includes.size() - 1);
        EXPECT_EQ(std::count(includes.begin(), includes.end(), wxString(c.header)), 1);
    }

    // The icon counts once, and only among icons.
    wxArrayString images;
    // The second argument selects the kinds of image wanted. The icon answers to 2 and to 3 but
    // not to 1, and an empty icon adds nothing. What is collected is the value of the property,
    // app.png, and asking with 2 and then 3 still gives one entry.
    m_frame->GetImagePropertyNames(images, 2);
    EXPECT_TRUE(images.empty());
    m_frame->SetPropertyString(wxT("Icon"), wxT("app.png"));
    m_frame->GetImagePropertyNames(images, 1);
    EXPECT_TRUE(images.empty());
    m_frame->GetImagePropertyNames(images, 2);
    m_frame->GetImagePropertyNames(images, 3);
    EXPECT_EQ(images, wxArrayString(1, wxT("app.png")));

    wxArrayString translatable;
    m_frame->GetTranslatablePropertyNames(translatable);
    // The title is added after the names that come from the base element, of which "Help text" is
    // one.
    EXPECT_EQ(translatable.back(), wxT("Title"));
    EXPECT_NE(translatable.Index(wxT("Help text")), wxNOT_FOUND);

    // The events a frame adds before the common window events.
    wbEventHandlerInfos infos;
    m_frame->DefineEventHandlers(infos);
    const char* names[] = {"wxEVT_CLOSE_WINDOW", "wxEVT_ICONIZE", "wxEVT_MAXIMIZE", "wxEVT_MENU_OPEN",
                           "wxEVT_MENU_CLOSE", "wxEVT_MENU_HIGHLIGHT", "All menu highlight events"};
    // Only the first seven entries are compared, in order, since the place of the frame's events
    // ahead of the common ones is what counts. The last check of the test makes sure that more
    // entries follow.
    for (size_t i = 0; i < WXSIZEOF(names); ++i)
        EXPECT_EQ(infos.Item(i)->m_eventTypeName, names[i]);
    EXPECT_EQ(infos.Item(5)->m_tableMacro, wxT("EVT_MENU_HIGHLIGHT( %ID%, %FUNCTION% )"));
    // The entry for all highlight events has no event type of its own. It carries 0 and names the
    // type it covers in its list, whereas the entry before it handles a single id.
    EXPECT_EQ(infos.Item(6)->m_eventType, 0);
    EXPECT_EQ(infos.Item(6)->m_eventTypeList, wxT("wxEVT_MENU_HIGHLIGHT"));
    EXPECT_GT(infos.GetCount(), WXSIZEOF(names));
}

// The sentence is put together from the current property values. A width of -1 is told as "default
// width", the sizing sentence follows "Fit to content", and the remark on resizing goes away with
// wxRESIZE_BORDER. An underscore in the id name comes out doubled, so ID_MAIN reads ID__MAIN.
TEST_F(FrameTest, DescriptionForTheHelpPane)
{
    m_frame->SetPropertyString(wxT("Title"), wxT("Main"));
    m_frame->SetPropertyString(wxT("Id name"), wxT("MAINFRAME"));
    EXPECT_EQ(m_frame->GetDescription(),
              wxT("'Main' (MAINFRAME) is a wxFrame with width=400, height=300. It will not be sized to fit its "
                  "content initially.The window is resizeable by the user."));
    m_frame->SetPropertyString(wxT("Id name"), wxT("ID_MAIN"));
    m_frame->SetPropertyLong(wxT("Width"), -1);
    m_frame->SetPropertyBool(wxT("Fit to content"), true);
    m_frame->SetPropertyBool(wxT("wxRESIZE_BORDER"), false);
    EXPECT_EQ(m_frame->GetDescription(),
              wxT("'Main' (ID__MAIN) is a wxFrame with default width, height=300. It will be sized to fit its "
                  "content initially."));
}

// The macros are named after the class and not the id: MyFrame gives SYMBOL_MYFRAME_ here, and
// still does in the constructor test, where the id is left at ID_FRAME. The flags in the style
// follow the order of the properties.
TEST_F(FrameTest, SymbolsComeInTheirOrder)
{
    m_frame->SetPropertyString(wxT("Title"), wxT("My frame"));
    m_frame->SetPropertyString(wxT("Id name"), wxT("ID_MYFRAME"));
    const wxString symbols = m_frame->GenerateSymbolDefinitions(0);
    EXPECT_EQ(symbols, wxT("#define SYMBOL_MYFRAME_STYLE wxCAPTION|wxRESIZE_BORDER|wxSYSTEM_MENU|wxCLOSE_BOX\n"
                           "#define SYMBOL_MYFRAME_TITLE _(\"My frame\")\n"
                           "#define SYMBOL_MYFRAME_IDNAME ID_MYFRAME\n"
                           "#define SYMBOL_MYFRAME_SIZE wxSize(400, 300)\n"
                           "#define SYMBOL_MYFRAME_POSITION wxDefaultPosition\n"))
        << symbols;
    // These four are the flags a new frame has switched on. With none left the macro must still
    // hold a valid number, so it becomes 0.
    for (const char* flag : {"wxCAPTION", "wxRESIZE_BORDER", "wxSYSTEM_MENU", "wxCLOSE_BOX"})
        m_frame->SetPropertyBool(flag, false);
    // A single -1 stays inside wxSize, as the other side is still set. The position has -1 on both
    // sides and is written as wxDefaultPosition.
    m_frame->SetPropertyLong(wxT("Height"), -1);
    const wxString plain = m_frame->GenerateSymbolDefinitions(0);
    EXPECT_TRUE(plain.StartsWith(wxT("#define SYMBOL_MYFRAME_STYLE 0\n"))) << plain;
    EXPECT_TRUE(plain.Contains(wxT("#define SYMBOL_MYFRAME_SIZE wxSize(400, -1)\n"))) << plain;
}

// There are two ways to build the class. Where the base can be created in a second step, the class
// gets a default constructor and its Create calls the base's Create. Where it cannot, the base is
// built in the initialiser list, there is no default constructor, and Create only sets the parent.
TEST_F(FrameTest, ConstructorsFollowTheBaseClass)
{
    m_services.m_hasProject = true;
    // The choice depends on the base class and, for wxDocMDIChildFrame, on the target version too:
    // 2.5.0 builds the base directly, 2.6.0 uses Create. "<Any>" and an empty target are treated
    // like the newer versions. The document frames without MDI are built directly whatever the
    // target here.
    struct Case
    {
        const char* base;
        const char* target;
        bool defaultConstructor;   // and a base Create call; else direct base construction
        const char* parameters;
    } cases[] = {
        {"wxFrame", "2.8.0", true, "wxWindow* parent, "},
        {"wxMDIParentFrame", "3.2.0", true, "wxWindow* parent, "},
        {"wxMDIChildFrame", "3.2.0", true, "wxMDIParentFrame* parent, "},
        {"wxDocParentFrame", "3.2.0", false, "wxDocManager *manager, wxFrame *parent, "},
        {"wxDocChildFrame", "<Any>", false, "wxDocument *doc, wxView *view, wxFrame *parent, "},
        {"wxDocMDIParentFrame", "2.4.2", false, "wxDocManager *manager, wxFrame *parent, "},
        {"wxDocMDIChildFrame", "2.5.0", false, "wxDocument *doc, wxView *view, wxMDIParentFrame *parent, "},
        {"wxDocMDIChildFrame", "2.6.0", true, "wxDocument *doc, wxView *view, wxMDIParentFrame *parent, "},
        {"wxDocMDIChildFrame", "<Any>", true, "wxDocument *doc, wxView *view, wxMDIParentFrame *parent, "},
        {"wxDocMDIChildFrame", "", true, "wxDocument *doc, wxView *view, wxMDIParentFrame *parent, "},
        {"wxAuiMDIParentFrame", "3.2.0", true, "wxWindow* parent, "},
        {"wxAuiMDIChildFrame", "3.2.0", true, "wxAuiMDIParentFrame* parent, "},
        {"MyFrameBase", "3.2.0", true, "wxWindow* parent, "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.base) + " " + c.target);
        m_frame->SetPropertyString(wxT("Base class"), c.base);
        m_services.m_target = c.target;
        const wxString p = c.parameters;
        // The call is derived from the parameters by taking the types out: "wxDocument *doc,
        // wxView *view, wxFrame *parent, " leaves "doc, view, parent, ". Types are listed with the
        // star on either side because the generated code writes both forms.
        wxString arguments = p;
        for (const wxChar* type : {wxT("wxWindow* "), wxT("wxMDIParentFrame* "), wxT("wxAuiMDIParentFrame* "),
                                   wxT("wxDocManager *"), wxT("wxFrame *"), wxT("wxDocument *"), wxT("wxView *"),
                                   wxT("wxMDIParentFrame *")})
            arguments.Replace(type, wxEmptyString);
        const wxString call = arguments + wxT("id, caption, pos, size, style )");
        const wxString header = Declarations();
        // A default constructor would have no arguments to hand to a base that is built directly,
        // so it may appear only in the two-step form.
        EXPECT_EQ(header.Contains(wxT("\tMyFrame();\n")), c.defaultConstructor) << header;
        EXPECT_TRUE(header.Contains(wxT("\tMyFrame( ") + p +
                                    wxT("wxWindowID id = SYMBOL_MYFRAME_IDNAME, const wxString& caption = "
                                        "SYMBOL_MYFRAME_TITLE, const wxPoint& pos = SYMBOL_MYFRAME_POSITION, const "
                                        "wxSize& size = SYMBOL_MYFRAME_SIZE, long style = SYMBOL_MYFRAME_STYLE );\n")))
            << header;
        EXPECT_TRUE(header.Contains(wxT("\tbool Create( ") + p + wxT("wxWindowID id = SYMBOL_MYFRAME_IDNAME")));

        const wxString source = Definitions();
        EXPECT_EQ(source.Contains(wxT("MyFrame::MyFrame()\n{\n\tInit();\n}\n")), c.defaultConstructor);
        // The base's name and the full argument list must stand between the constructor's head and
        // its brace. For wxDocParentFrame that is ": wxDocParentFrame( manager, parent, id,
        // caption, pos, size, style )".
        const wxString initialiser = wxT("\t: ") + m_frame->GetWxClassName() + wxT("( ") + call + wxT("\n{");
        EXPECT_EQ(source.Contains(initialiser), !c.defaultConstructor) << source;
        // Both forms share this body. Init comes first so that the members have their values
        // before Create makes the controls.
        EXPECT_TRUE(source.Contains(wxT("{\n\tInit();\n\tCreate( ") + call + wxT(";\n}\n"))) << source;
        const wxString baseCreate = wxT("\t") + m_frame->GetWxClassName() + wxT("::Create( ") + call + wxT(";\n");
        EXPECT_EQ(source.Contains(baseCreate), c.defaultConstructor) << source;
        // A base that is already built must not be created again, so SetParent takes the place of
        // the base's Create.
        EXPECT_EQ(source.Contains(wxT("\tSetParent(parent);\n")), !c.defaultConstructor) << source;
    }
}

// The order matters in the generated code: the extra style is set before the window is made, the
// controls exist before the sizer is asked for its hints, and centring comes last because the
// hints can change the size.
TEST_F(FrameTest, CreateBodyInItsOrder)
{
    m_frame->SetPropertyString(wxT("Base class"), wxT("wxDocChildFrame"));
    m_frame->SetPropertyBool(wxT("wxFRAME_EX_CONTEXTHELP"), true);
    m_frame->SetPropertyString(wxT("Icon"), wxT("app.png"));
    m_frame->SetPropertyBool(wxT("Fit to content"), true);
    // The box sizer becomes the client child; without it "Fit to content" would write no size
    // hints.
    fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame);
    wxString body;
    m_frame->GenerateCreateBody(body, 6);
    EXPECT_EQ(body, wxT("\tSetExtraStyle(wxFRAME_EX_CONTEXTHELP);\n\tSetParent(parent);\n\tCreateControls();\n"
                        "\tSetIcon(GetIconResource(wxT(\"app.png\")));\n"
                        "\tif (GetSizer())\n\t{\n\t\tGetSizer()->SetSizeHints(this);\n\t}\n\tCentre();\n"));

    // Without "Fit to content", or with a panel as client child, no size hints.
    m_frame->SetPropertyString(wxT("Base class"), wxT("wxFrame"));
    m_frame->SetPropertyBool(wxT("Fit to content"), false);
    // The text of the call before holds SetSizeHints, so it is cleared to make sure that only the
    // new text is searched.
    body.clear();
    m_frame->GenerateCreateBody(body, 6);
    EXPECT_FALSE(body.Contains(wxT("SetSizeHints"))) << body;
    EXPECT_TRUE(body.Contains(wxT("\twxFrame::Create( parent, id, caption, pos, size, style );\n\n"))) << body;
    // The box sizer has to go before the panel comes, as the first child that is no bar is the
    // client child and the panel would otherwise stand second.
    m_frame->GetChild(0)->DeleteRecursively(false);
    fwtest::MakeElement(wxT("wbPanelProxy"), m_frame);
    m_frame->SetPropertyBool(wxT("Fit to content"), true);
    body.clear();
    m_frame->GenerateCreateBody(body, 6);
    EXPECT_FALSE(body.Contains(wxT("SetSizeHints"))) << body;

    // A frame loaded from a resource is not there before CreateControls:
    // its help text follows the loader.
    m_frame->SetPropertyString(wxT("Help text"), wxT("Help me"));
    body.clear();
    // With 5 the loader makes the window, so even a plain wxFrame gets SetParent here and not the
    // base's Create, and the loader then has the parent to pass on.
    m_frame->GenerateCreateBody(body, 5);
    EXPECT_FALSE(body.Contains(wxT("SetHelpText"))) << body;
    EXPECT_TRUE(body.Contains(wxT("\tSetParent(parent);\n"))) << body;
    const wxString loading = m_frame->GenerateXRCLoadingCode(5);
    EXPECT_LT(loading.Find(wxT("LoadFrame")), loading.Find(wxT("SetHelpText"))) << loading;
    body.clear();
    m_frame->GenerateCreateBody(body, 6);
    // With 6 the window exists as soon as the base's Create has run, so the help text can be set
    // at once, ahead of the controls.
    EXPECT_LT(body.Find(wxT("::Create(")), body.Find(wxT("SetHelpText"))) << body;
    EXPECT_LT(body.Find(wxT("SetHelpText")), body.Find(wxT("CreateControls"))) << body;
}

// The same generator writes the body of CreateControls for both ways: flags 5 give a call of the
// resource loader, flags 6 the code that creates the children one after another.
TEST_F(FrameTest, CreateControlsLoadsOrCreatesWithTheMenuBarFirst)
{
    m_frame->SetPropertyString(wxT("Id name"), wxT("ID_FRAME"));
    // LoadFrame is used for wxFrame alone, given by name or by an empty base class. Other bases go
    // through LoadObject, which needs the class name as well. The id name is the name looked up in
    // the resource.
    struct Case
    {
        const char* base;
        const char* loader;
    } cases[] = {
        {"wxFrame", "\tif (!wxXmlResource::Get()->LoadFrame(this, GetParent(), wxT(\"ID_FRAME\")))\n"},
        {"", "\tif (!wxXmlResource::Get()->LoadFrame(this, GetParent(), wxT(\"ID_FRAME\")))\n"},
        {"wxMDIParentFrame",
         "\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), wxT(\"ID_FRAME\"), wxT(\"wxMDIParentFrame\")))\n"},
        {"wxDocChildFrame",
         "\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), wxT(\"ID_FRAME\"), wxT(\"wxDocChildFrame\")))\n"},
    };
    for (const Case& c : cases)
    {
        m_frame->SetPropertyString(wxT("Base class"), c.base);
        const wxString code = m_frame->GenerateXRCLoadingCode(5);
        EXPECT_TRUE(code.Contains(wxString(c.loader) +
                                  wxT("\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in OnInit()?\"));\n")))
            << code;
    }

    // Box sizer, status bar and menu bar: the menu bar's code comes first.
    m_frame->SetPropertyString(wxT("Base class"), wxT("wxFrame"));
    fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_frame, wxT("itemBoxSizer2"));
    // The menu bar is added last on purpose, so that its code can come first only if the generator
    // moves it ahead of the order of the children.
    AddBar('S');
    AddBar('M');
    const wxString code = m_frame->GenerateXRCLoadingCode(6);
    // The children's code names its parent through this variable, so it is declared before any of
    // them.
    EXPECT_TRUE(code.Contains(wxT("\tMyFrame* itemFrame1 = this;\n\n"))) << code;
    const int menuBar = code.Find(wxT("// menu bar"));
    const int sizer = code.Find(wxT("itemBoxSizer2 = new wxBoxSizer"));
    const int statusBar = code.Find(wxT("// status bar"));
    // A text not found gives -1, which would pass as smaller than any position, so the menu bar is
    // checked by itself. The two comparisons after it then prove that the sizer and the status bar
    // were found too.
    EXPECT_NE(menuBar, wxNOT_FOUND) << code;
    EXPECT_LT(menuBar, sizer) << code;
    EXPECT_LT(sizer, statusBar) << code;
    // The first and the last find are the same place, so the menu bar is written once and not
    // again when its turn among the children comes.
    EXPECT_EQ(code.find(wxT("// menu bar")), code.rfind(wxT("// menu bar"))) << code;
}

// The number of NULLs matches the parameters without a default value: manager and parent for
// wxDocParentFrame; document, view and parent for wxDocChildFrame; the parent alone for wxFrame.
// In two steps the object is made with the default constructor and the arguments go to Create.
TEST_F(FrameTest, MainWindowCreation)
{
    struct Case
    {
        const char* base;
        bool twoStep;
        const char* statement;
    } cases[] = {
        {"wxDocParentFrame", false, "\tMyFrame* mainWindow = new MyFrame( NULL, NULL );\n"},
        {"wxDocChildFrame", false, "\tMyFrame* mainWindow = new MyFrame( NULL, NULL, NULL );\n"},
        {"wxFrame", false, "\tMyFrame* mainWindow = new MyFrame( NULL );\n"},
        {"wxMDIParentFrame", true, "\tMyFrame* mainWindow = new MyFrame;\n\tmainWindow->Create( NULL );\n"},
    };
    m_services.m_hasProject = true;
    for (const Case& c : cases)
    {
        m_frame->SetPropertyString(wxT("Base class"), c.base);
        m_services.m_twoStep = c.twoStep;
        EXPECT_EQ(m_frame->GenerateMainWindowCreation(wxT("mainWindow"), wxT("NULL")), c.statement) << c.base;
    }
}
