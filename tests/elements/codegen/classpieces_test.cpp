// The handler code, member pointers, user variables and includes that a
// dialog's tree contributes to its class: their texts, and a class put
// together from them that the compiler builds and the toolkit runs.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <memory>

#include "base/text/markup.h"
#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/generationstate.h"
#include "codegen/proxycodesupport.h"
#include "codegen/treecollectors.h"
#include "model/sourcefile.h"
#include "framework/document.h"
#include "elements/containers/dialogproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "elements/window/staticboxsizerproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace
{
// This is the event name as the handler records spell it. The generated comments and block markers
// repeat the same spelling, so the expected texts below depend on it.
const wxString kClick = wxT("wxEVT_COMMAND_BUTTON_CLICKED");

// The text is taken by value because counting is done by replacing: wxString::Replace returns the
// number of replacements, and the caller's string stays whole. Matches do not overlap, so "aaa"
// searched for "aa" counts 1.
size_t Occurrences(wxString text, const wxString& what)
{
    return text.Replace(what, wxEmptyString);
}

// Design services that also find elements by identifier across the
// dialogs of the test, as the project does across its documents.
class ProjectServices : public fwtest::DesignServices
{
public:
    // Roots are searched in the order NewDialog registered them and the first match wins. The
    // element that asks is ignored, so the search does not start from its own dialog. An
    // identifier in none of the trees gives nullptr, which the event source test relies on for
    // ID_MISSING.
    wbProxy* FindProxyByIdNameInDocuments(wbProxy*, const wxString& idName) override
    {
        for (wbProxy* root : m_roots)
            if (wbProxy* found = root->FindProxyByIdName(idName))
                return found;
        return nullptr;
    }
    // The roots are appended, so entries the caller already has in the vector stay in front.
    void CollectDocumentRoots(wbProxy*, bool, std::vector<wbProxy*>& roots) override
    {
        roots.insert(roots.end(), m_roots.begin(), m_roots.end());
    }
    // NewDialog adds each dialog here, which makes it visible to look-ups by identifier. TearDown
    // walks the same list to delete the trees, so a dialog created without being registered would
    // not be cleaned up.
    std::vector<wbProxy*> m_roots;
};

class ClassPiecesTest : public testing::Test
{
protected:
    // Builds the tree the tests start from: MyDialog holds a box sizer, which holds the static
    // text m_label and then the wxID_OK button with one click handler. The settings in m_data are
    // connected and the generation state is reset before the first element exists. Expected texts
    // follow this child order, so inserting an element here changes many of them.
    void SetUp() override
    {
        InitGlobalIdTable();
        m_services.m_projectData = &m_data;
        wbGenerationState::Get().Reset();
        m_dialog = NewDialog(wxT("MyDialog"), wxT("ID_MYDIALOG"));
        m_sizer = Add<wbBoxSizerProxy>(m_dialog);
        m_sizer->SetCodeVariable(wxT("itemBoxSizer2"));
        m_label = Add<wbStaticTextProxy>(m_sizer);
        m_label->SetPropertyString(wxT("Id name"), wxT("ID_LABEL"));
        m_label->SetPropertyString(wxT("Member variable name"), wxT("m_label"));
        m_label->SetPropertyString(wxT("Label"), wxT("Hello"));
        m_ok = Add<wbButtonProxy>(m_sizer);
        m_ok->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
        m_ok->SetPropertyString(wxT("Label"), wxT("OK"));
        m_ok->SetPropertyString(wxT("Tooltip text"), wxT("Closes the dialog"));
        // The button has no member variable name, so the generated code has to refer to it by this
        // code variable. The label needs none because m_label serves that purpose.
        m_ok->SetCodeVariable(wxT("itemButton4"));
        AddHandler(m_ok, kClick, wxT("OnOkClick"));
    }
    void TearDown() override
    {
        // Elements and their documents refer to each other, so they are taken apart in steps: each
        // tree drops its document links and is deleted, then the documents let go of their
        // elements, and only then are the documents destroyed. Destroying the documents first
        // would leave the trees linked to dead objects.
        for (wbProxy* root : m_services.m_roots)
        {
            root->ClearDocumentRecursive();
            root->DeleteRecursively(false);
        }
        for (auto& document : m_documents)
            document->ReleaseElement();
        m_documents.clear();
        wbGenerationState::Get().Reset();
    }

    // The dialog is a root, so it is initialised without a parent and registered with the
    // services. Its code variable must stay itemDialog1, because BuildHarness declares a local of
    // that name for the creation code to use.
    wbDialogProxy* NewDialog(const wxString& className, const wxString& idName)
    {
        auto* dialog = new wbDialogProxy;
        dialog->InitialiseElement(nullptr);
        dialog->SetPropertyString(wxT("Class"), className);
        dialog->SetPropertyString(wxT("Id name"), idName);
        dialog->SetCodeVariable(wxT("itemDialog1"));
        Attach(dialog);
        m_services.m_roots.push_back(dialog);
        return dialog;
    }
    // Each element keeps its handler records in a document of its own.
    void Attach(wbProxy* element)
    {
        // AddHandler and AddVariable reach their records through GetElementDocument and use the
        // result unchecked, so an element must pass through here before it gets a handler or
        // variable.
        m_documents.emplace_back(new wbDialogDocument(element->GetName()));
        m_documents.back()->SetElement(element);
    }
    // Creates an element as the last child of its parent and gives it a document. The tree owns
    // the result, so tests must not delete it. Call order is child order, which decides the order
    // of the generated lines.
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        Attach(element);
        return element;
    }
    // Adds one handler record to the element's document. An empty className assigns the handler to
    // the class that owns the element; a name assigns it to that class alone, as
    // RecordsCountOnlyForTheirClass checks.
    static void AddHandler(wbProxy* element, const wxString& type, const wxString& function,
                           const wxString& action = wxString(), const wxString& parameter = wxString(),
                           const wxString& className = wxString())
    {
        GetElementDocument(element)->m_declarations.m_eventHandlers.Add(
            JoinEventHandlerSpec(type, function, action, parameter, className));
    }
    // The specification is a line of fields split by "|": name, type, accessor name, initial
    // value, access number, data class flag and comment. Trailing fields may be missing, as in
    // "m_short|double".
    static void AddVariable(wbProxy* element, const wxString& spec)
    {
        GetElementDocument(element)->m_declarations.m_variables.Add(spec);
    }
    // The handler definitions of the class, a fresh file run.
    wxString Definitions(wbProxy* classElement, wbSourceFile* file = nullptr)
    {
        // The handler run remembers which functions have been written so that a shared one appears
        // once. Without clearing it, a definition would be held back because an earlier
        // Declarations or Definitions call had already recorded its function.
        wbGenerationState::Get().ClearHandlerRun();
        wxString text;
        // Passing a file turns on merging: handlers found there have their marked block replaced
        // in place, and only the definitions still to be added come back in the text.
        CollectEventHandlerDefinitions(classElement, text, 6, file != nullptr, file);
        return text;
    }
    wxString Declarations(wbProxy* classElement)
    {
        wbGenerationState::Get().ClearHandlerRun();
        wxString text;
        CollectEventHandlerDeclarations(classElement, text);
        return text;
    }
    // No run is cleared here. Repeated calls give the same table for the same tree, so tests can
    // call it before or after the declarations and definitions.
    wxString Table(wbProxy* classElement)
    {
        wxString text;
        CollectEventTableEntries(classElement, text);
        return text;
    }

    // The services hold a pointer to this object, so a setting changed in a test applies to the
    // next generator call. GoogleTest builds a new fixture for each test, so such changes do not
    // carry over.
    wbDialogModuleClientData m_data;
    ProjectServices m_services;
    std::vector<std::unique_ptr<wbDialogDocument>> m_documents;
    wbDialogProxy* m_dialog = nullptr;
    wbBoxSizerProxy* m_sizer = nullptr;
    wbStaticTextProxy* m_label = nullptr;
    wbButtonProxy* m_ok = nullptr;
};

// This is the block name as it stands after the begin marker, full stop included. The compile test
// searches for it to find the place for a user's line, so it must match the generated text
// exactly.
const char* const kClickSection = "wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog.";

// The dialog class made from the pieces the collectors give, as the header
// and implementation generators put them together.
struct HarnessFiles
{
    // Becomes mydialog.h, the name that the first line of the source includes. Change both
    // together.
    wxString header;
    wxString source;
};

// The class skeleton has the name MyDialog written into it, so the dialog passed in must have that
// Class property; the collectors take the name from the element.
HarnessFiles BuildHarness(wbDialogProxy* dialog, const wxString& extraDefinitions)
{
    wxString forward, ids, handlersDecl, accessors, members, variables, table, init, validators, connect,
        definitions, includes;
    wxArrayString declared;
    GenerateForwardDeclarations(dialog, forward, declared);
    GenerateHeaderIncludes(dialog, includes);
    wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
    ids = CollectControlIdentifiers(identifiers, dialog, false, -1);
    // Declarations and definitions belong to two files and each needs a run of its own. Without
    // the second clearing, further down, functions recorded while writing the header would be
    // missing from the source and the program would not link.
    wbGenerationState::Get().ClearHandlerRun();
    CollectEventHandlerDeclarations(dialog, handlersDecl);
    GenerateVariableAccessors(dialog, accessors);
    CollectMemberVariableDeclarations(dialog, members, 0);
    GenerateVariableDeclarations(dialog, variables);
    CollectEventTableEntries(dialog, table);
    // Starts at the children because the dialog is the class itself and needs no pointer to
    // itself. The user's variables are then appended to the same string, so Init() first sets the
    // member pointers to NULL and then gives the variables their initial values.
    for (wbProxy* child : dialog->GetChildren())
        CollectMemberInitialisations(child, init, 1);
    GenerateVariableInitialisations(dialog, init);
    GenerateValidatorCode(dialog, validators, 6);
    CollectConnectCode(dialog, connect, 0, 6);
    wbGenerationState::Get().ClearHandlerRun();
    CollectEventHandlerDefinitions(dialog, definitions, 6, false, nullptr);
    // Creation code is also taken from the children only: the dialog already exists as "this" when
    // CreateControls() runs.
    wxString creation;
    for (wbProxy* child : dialog->GetChildren())
        creation += GenerateTreeCreationCode(child);

    HarnessFiles files;
    // Includes, forward declarations and identifiers come before the class because its members may
    // name those types. The handlers, accessors and variables follow "public:", so variables
    // without an access label of their own become public here.
    files.header = wxT("#include <wx/wx.h>\n") + includes + forward + wxT("\n") + ids +
                   GenerateSymbolDefines(dialog, false) +
                   wxT("\nclass MyDialog : public wxDialog\n{\n    wxDECLARE_DYNAMIC_CLASS(MyDialog);\n"
                       "    wxDECLARE_EVENT_TABLE();\npublic:\n") +
                   dialog->GenerateConstructorDeclarations(true, 6) +
                   wxT("\tvoid Init();\n\tvoid CreateControls();\n") + handlersDecl + accessors +
                   wxT("\tstatic bool ShowToolTips() { return true; }\n") + members + variables + wxT("};\n");
    // Inside CreateControls() the order matters: validators and Connect calls use pointers such as
    // m_label, which are NULL after Init() until the creation code has assigned them. The local
    // itemDialog1 lets the children's code name the dialog.
    files.source = wxT("#include \"mydialog.h\"\n#include <cstdio>\n\nwxIMPLEMENT_DYNAMIC_CLASS(MyDialog, wxDialog);\n\n"
                       "wxBEGIN_EVENT_TABLE(MyDialog, wxDialog)\n") +
                   table + wxT("wxEND_EVENT_TABLE()\n\n") + dialog->GenerateConstructorDeclarations(false, 6) +
                   wxT("void MyDialog::Init()\n{\n") + init + wxT("}\n\nvoid MyDialog::CreateControls()\n{\n"
                                                              "\tMyDialog* itemDialog1 = this;\n\n") +
                   creation + validators + connect + wxT("}\n") + definitions + extraDefinitions;
    return files;
}
}  // namespace

// Follows one handler record through the table entry, declaration and definition, then changes the
// settings and the identifier and generates again. The changes build on each other, so the order
// of the steps matters.
TEST_F(ClassPiecesTest, OkButtonHandlerTexts)
{
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_BUTTON( wxID_OK, MyDialog::OnOkClick )\n"));
    EXPECT_EQ(Declarations(m_dialog),
              wxT("\t/// wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK\n"
                  "\tvoid OnOkClick( wxCommandEvent& event );\n\n"));
    // The whole text is compared, down to the space after the full stop on the end marker line;
    // the begin line has none. ExistingHandlersKeepTheUsersCode uses the same spelling for the
    // block in its file.
    EXPECT_EQ(Definitions(m_dialog),
              wxT("\n/*\n * wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK\n */\n\n"
                  "void MyDialog::OnOkClick( wxCommandEvent& event )\n{\n"
                  "////@begin wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog.\n"
                  "\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"
                  "////@end wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog. \n}\n\n"));

    wxString function, action, parameter, cls;
    // The look-up takes the toolkit's event type value while the record holds a name, so this also
    // checks the mapping from wxEVT_BUTTON to wxEVT_COMMAND_BUTTON_CLICKED. It fails for a type
    // without a record and for an element without records.
    EXPECT_TRUE(FindEventHandlerByEventType(m_ok, wxEVT_BUTTON, function, action, parameter, cls));
    EXPECT_EQ(function, wxT("OnOkClick"));
    EXPECT_FALSE(FindEventHandlerByEventType(m_ok, wxEVT_SIZE, function, action, parameter, cls));
    EXPECT_FALSE(FindEventHandlerByEventType(m_label, wxEVT_BUTTON, function, action, parameter, cls));

    // The project's settings: virtual handlers, its own comment, a tab
    // after return types.
    m_data.m_generateVirtualEventHandlers = true;
    m_data.m_cppFunctionDeclarationComment = wxT("\t// %BODY%\n");
    // The setting holds a backslash and the letter t, which must come out as a real tab. It
    // affects the definition only: the declaration checked next still has a space between "void"
    // and the function name.
    m_data.m_whitespaceAfterReturnType = wxT("\\t");
    EXPECT_EQ(Declarations(m_dialog), wxT("\t// wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK\n"
                                          "\tvirtual void OnOkClick( wxCommandEvent& event );\n\n"));
    EXPECT_TRUE(Definitions(m_dialog).Contains(wxT("void\tMyDialog::OnOkClick( wxCommandEvent& event )\n")));

    // Without an identifier the table cannot tell the button from others:
    // the handler is connected to the button itself, and the block name has
    // no " for ".
    m_ok->SetPropertyString(wxT("Id name"), wxString());
    EXPECT_EQ(Table(m_dialog), wxString());
    wxString connect;
    CollectConnectCode(m_dialog, connect, 0, 6);
    const wxString variable = m_ok->GetVariableName();
    // The identifier is read from the button at run time through GetId(), since there is no symbol
    // to write. The last argument makes the dialog the receiver, which the handler needs as a
    // member function of the dialog class.
    EXPECT_EQ(connect, wxT("\t") + variable + wxT("->Connect(") + variable +
                           wxT("->GetId(), wxEVT_COMMAND_BUTTON_CLICKED, wxCommandEventHandler(MyDialog::OnOkClick), "
                               "NULL, this);\n"));
    const wxString definition = Definitions(m_dialog);
    EXPECT_TRUE(definition.Contains(
        wxT("////@begin wxEVT_COMMAND_BUTTON_CLICKED event handler in MyDialog.\n")))
        << definition;
    EXPECT_TRUE(definition.Contains(wxT(" * wxEVT_COMMAND_BUTTON_CLICKED event handler\n")));

    // In XRC mode the table uses the resource identifier.
    m_ok->SetPropertyString(wxT("Id name"), wxT("ID_GO"));
    m_data.m_workingMode = wbWORKING_MODE_XRC;
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_BUTTON( XRCID(\"ID_GO\"), MyDialog::OnOkClick )\n"));
}

// Generates the three texts for each case and expects them to agree. A table line without a
// declaration would not compile, and a declared handler without a definition would not link.
TEST_F(ClassPiecesTest, RecordsCountOnlyForTheirClass)
{
    wbDialogProxy* other = NewDialog(wxT("OtherDialog"), wxT("ID_OTHER"));
    struct Case
    {
        // An empty name means the class that owns the button, MyDialog. A given name is compared
        // with case, so the last row, "otherdialog", does not match OtherDialog.
        const wxChar* recordClass;
        wbProxy* classElement;
        // When set, a record without a class counts for whichever class is being written. The
        // third row shows it: the button belongs to MyDialog, yet the handler is written for
        // OtherDialog.
        bool allClasses;
        bool counts;
    } cases[] = {
        {wxT(""), m_dialog, false, true},
        {wxT(""), other, false, false},   // not the button's class owner
        {wxT(""), other, true, true},     // pulled in for every class
        {wxT("OtherDialog"), m_dialog, false, false},
        {wxT("OtherDialog"), other, false, true},
        {wxT("otherdialog"), other, false, false},
    };
    for (const Case& c : cases)
    {
        // Removes the record from SetUp or from the case before; otherwise a leftover handler
        // could produce text in a case that expects none.
        GetElementDocument(m_ok)->m_declarations.m_eventHandlers.Clear();
        AddHandler(m_ok, kClick, wxT("OnGo"), wxString(), wxString(), c.recordClass);
        wbGenerationState::Get().ClearHandlerRun();
        const wxString table = m_ok->GenerateEventTableEntry(c.classElement, c.allClasses);
        const wxString declaration = m_ok->GenerateEventHandlerDeclaration(c.classElement, c.allClasses);
        wbGenerationState::Get().ClearHandlerRun();   // the implementation file's own run
        const wxString definition = m_ok->GenerateEventHandlerDefinition(6, false, nullptr, c.classElement, c.allClasses);
        EXPECT_EQ(!table.empty(), c.counts) << c.recordClass << c.allClasses;
        EXPECT_EQ(!declaration.empty(), c.counts) << c.recordClass << c.allClasses;
        EXPECT_EQ(!definition.empty(), c.counts) << c.recordClass << c.allClasses;
        if (c.counts)
        {
            // The function is qualified with the class being written, not with the owner of the
            // button, so the third row must give OtherDialog::OnGo.
            EXPECT_TRUE(table.Contains(c.classElement->GetPropertyString(wxT("Class")) + wxT("::OnGo")));
        }
    }
}

// Two buttons name the same function. Each of the three texts has its own rule for what counts as
// a repeat, and the steps change one property at a time to separate them.
TEST_F(ClassPiecesTest, SharedHandlerIsWrittenOnce)
{
    auto* second = Add<wbButtonProxy>(m_sizer);
    second->SetPropertyString(wxT("Id name"), wxT("ID_APPLY"));
    AddHandler(second, kClick, wxT("OnOkClick"));
    // Two table lines (different identifiers), one declaration, one definition.
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_BUTTON( wxID_OK, MyDialog::OnOkClick )\n"
                                   "\tEVT_BUTTON( ID_APPLY, MyDialog::OnOkClick )\n"));
    EXPECT_EQ(Occurrences(Declarations(m_dialog), wxT("void OnOkClick(")), 1u);
    EXPECT_EQ(Occurrences(Definitions(m_dialog), wxT("void MyDialog::OnOkClick(")), 1u);

    // Identical table lines are written once, unless a platform condition
    // surrounds them.
    second->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_BUTTON( wxID_OK, MyDialog::OnOkClick )\n"));

    // Another platform: a declaration of its own, still one definition.
    second->SetPropertyString(wxT("Platform"), wxT("__UNIX__"));
    const wxString declarations = Declarations(m_dialog);
    EXPECT_EQ(Occurrences(declarations, wxT("void OnOkClick(")), 2u) << declarations;
    EXPECT_TRUE(declarations.Contains(wxT("#if defined(__UNIX__)\n"))) << declarations;
    EXPECT_EQ(Occurrences(Definitions(m_dialog), wxT("void MyDialog::OnOkClick(")), 1u);
    // The two "#" characters are the opening and closing lines of one condition. The entry for the
    // second button is therefore kept although its macro line equals the first one.
    EXPECT_EQ(Table(m_dialog).Freq(wxT('#')), 2);
}

TEST_F(ClassPiecesTest, ExistingHandlersKeepTheUsersCode)
{
    fwtest::TempDir dir;
    wbSourceFile file;
    // The markers must be set before the file is merged, as they are what separates the generated
    // block from the user's lines.
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    file.SetText(wxT("#include \"mydialog.h\"\n\n"
                     "void MyDialog::OnOkClick( wxCommandEvent& event )\n{\n"
                     "\tDoFirst();\n"
                     "////@begin wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog.\n"
                     "\told();\n"
                     "////@end wxEVT_COMMAND_BUTTON_CLICKED event handler for wxID_OK in MyDialog. \n"
                     "\tDoLast();\n}\n"
                     "void MyDialog::OnOkClickedTwice( wxCommandEvent& event )\n{\n}\n"));
    auto* second = Add<wbButtonProxy>(m_sizer);
    second->SetPropertyString(wxT("Id name"), wxT("ID_APPLY"));
    // "OnOk" is the beginning of both function names already in the file. A search for the bare
    // name would take OnOkClick for it and never write the new handler.
    AddHandler(second, kClick, wxT("OnOk"));

    // OnOkClick exists: only its block changes. OnOk is new, although a
    // line of the file starts with its qualified name.
    const wxString written = Definitions(m_dialog, &file);
    EXPECT_FALSE(written.Contains(wxT("MyDialog::OnOkClick"))) << written;
    EXPECT_TRUE(written.Contains(wxT("void MyDialog::OnOk( wxCommandEvent& event )\n"))) << written;
    const wxString text = file.GetText();
    EXPECT_TRUE(text.Contains(wxT("\tDoFirst();\n////@begin")));
    EXPECT_TRUE(text.Contains(wxT("MyDialog.\n\t// Before editing this code, remove the block markers.\n"
                                  "\tevent.Skip();\n////@end")))
        << text;
    EXPECT_FALSE(text.Contains(wxT("old();")));
    // The space in front of the line break belongs to the end marker line, so this shows that the
    // text directly after the block is untouched.
    EXPECT_TRUE(text.Contains(wxT(" \n\tDoLast();\n}\n")));

    // A definition the user deleted is written again.
    wbSourceFile empty;
    empty.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    empty.SetText(wxT("#include \"mydialog.h\"\n"));
    // Each definition opens one brace: one for OnOkClick and one for OnOk.
    EXPECT_EQ(Definitions(m_dialog, &empty).Freq(wxT('{')), 2);
}

// Size and mouse events do not travel from a control to its parent as command events do, so an
// entry in the dialog's table would not see those of the label. They have to be connected to the
// label itself.
TEST_F(ClassPiecesTest, WindowEventsOfPlainControlsAreConnected)
{
    AddHandler(m_label, wxT("wxEVT_SIZE"), wxT("OnLabelSize"));
    // This record is not a single event type. It expands into one Connect line for each mouse
    // event type, all leading to the same function.
    AddHandler(m_label, wxT("All mouse events"), wxT("OnLabelMouse"));
    // Window events of the class's own element go into its table.
    AddHandler(m_dialog, wxT("wxEVT_SIZE"), wxT("OnSize"));
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_SIZE( MyDialog::OnSize )\n\tEVT_BUTTON( wxID_OK, MyDialog::OnOkClick )\n"));

    wxString connect;
    CollectConnectCode(m_dialog, connect, 0, 6);
    EXPECT_TRUE(connect.StartsWith(
        wxT("\tm_label->Connect(ID_LABEL, wxEVT_SIZE, wxSizeEventHandler(MyDialog::OnLabelSize), NULL, this);\n"
            "\tm_label->Connect(ID_LABEL, wxEVT_LEFT_DOWN, wxMouseEventHandler(MyDialog::OnLabelMouse), NULL, this);\n")))
        << connect;
    // One line for the size event and 13 for the mouse events make 14. The button adds none
    // because its identifier puts it in the table.
    EXPECT_EQ(connect.Freq(wxT('\n')), 14) << connect;   // size, and one line per mouse event type

    wxString xrc;
    // The walk starts at the label here, so the class element is passed separately to supply the
    // class name. With these arguments the window is looked up by its resource identifier, not
    // through m_label.
    CollectConnectCode(m_label, xrc, 1, 5, m_dialog);
    EXPECT_TRUE(xrc.StartsWith(wxT("\tFindWindow(XRCID(\"ID_LABEL\"))->Connect(XRCID(\"ID_LABEL\"), wxEVT_SIZE, "
                                   "wxSizeEventHandler(MyDialog::OnLabelSize), NULL, this);\n")))
        << xrc;

    // The body takes the window from the event.
    const wxString definitions = Definitions(m_dialog);
    EXPECT_TRUE(definitions.Contains(wxT("void MyDialog::OnLabelSize( wxSizeEvent& event )\n{\n")));
    AddHandler(m_label, wxT("wxEVT_PAINT"), wxT("OnLabelPaint"));
    // In this handler "this" is the dialog, while the window to paint is the label. A wxPaintDC
    // made for "this" would belong to the wrong window.
    EXPECT_TRUE(Definitions(m_dialog).Contains(
        wxT("\twxPaintDC dc(wxDynamicCast(event.GetEventObject(), wxWindow));\n")));
}

TEST_F(ClassPiecesTest, PaintBodiesAndActions)
{
    wbEventHandlerInfos* infos = GetCachedEventHandlerInfos(m_dialog);
    ASSERT_NE(infos, nullptr);
    wbEventHandlerInfo* paint = infos->FindByEventName(wxT("wxEVT_PAINT"));
    ASSERT_NE(paint, nullptr);
    // Without a texture the body is the standard one with its warning. The last argument selects
    // the window: false paints "this", true takes the window from the event, as the centred case
    // shows.
    EXPECT_EQ(m_dialog->GenerateTextureHandler(6, m_dialog, paint, false),
              wxT("\t// Before editing this code, remove the block markers.\n\twxPaintDC dc(this);\n"));

    m_dialog->SetPropertyString(wxT("Texture"), wxT("stone.png"));
    const wxString tiled = m_dialog->GenerateTextureHandler(6, m_dialog, paint, false);
    EXPECT_TRUE(tiled.StartsWith(wxT("\twxWindow* window = this;\n\twxPaintDC dc(window);\n")));
    EXPECT_TRUE(tiled.Contains(wxT("\t\tdcMem.SelectObjectAsSource(texture);\n")));
    EXPECT_FALSE(tiled.Contains(wxT("Before editing")));
    m_dialog->SetPropertyString(wxT("Texture style"), wxT("Centred"));
    const wxString centred = m_dialog->GenerateTextureHandler(6, m_dialog, paint, true);
    EXPECT_TRUE(centred.StartsWith(wxT("\twxWindow* window = wxDynamicCast(event.GetEventObject(), wxWindow);\n")));
    // A centred texture is drawn once, with half of the spare width on its left: a width of 300
    // and a bitmap of 100 give x = 100. No memory device context is needed, unlike for tiling.
    EXPECT_TRUE(centred.Contains(wxT("dc.DrawBitmap(texture, ((sz.x - texture.GetWidth())/2)")));
    EXPECT_FALSE(centred.Contains(wxT("dcMem")));

    // A handler with an action gets the action's code after the warning.
    GetElementDocument(m_ok)->m_declarations.m_eventHandlers.Clear();
    AddHandler(m_ok, kClick, wxT("OnOkClick"), wxT("SHOWMESSAGE"), wxT("Hi"));
    const wxString definition = Definitions(m_dialog);
    // The expected action code comes from the generator itself, so this test checks where the code
    // is placed, not what it says. Because the end marker must follow directly, it also shows that
    // the action replaces event.Skip().
    const wxString action = m_ok->GenerateShowWindowCode(wxT("SHOWMESSAGE"), wxT("Hi"), 6);
    ASSERT_FALSE(action.empty());
    EXPECT_TRUE(definition.Contains(wxT("MyDialog.\n\t// Before editing this code, remove the block markers.\n") +
                                    action + wxT("////@end")))
        << definition;
}

TEST_F(ClassPiecesTest, EventSourcesFollowEachNameOnce)
{
    // Two dialogs that name each other; the walk must end and bring the
    // other's handlers in once.
    wbDialogProxy* other = NewDialog(wxT("OtherDialog"), wxT("ID_OTHER"));
    auto* otherButton = Add<wbButtonProxy>(Add<wbBoxSizerProxy>(other));
    otherButton->SetPropertyString(wxT("Id name"), wxT("ID_OTHER_BUTTON"));
    AddHandler(otherButton, kClick, wxT("OnOtherInit"));
    ASSERT_TRUE(m_dialog->HasProperty(wxT("Event sources")));
    // The list may be split by commas, semicolons or bars. Blank entries and identifiers that no
    // dialog has are passed over, and the repeated name in the other dialog's list counts once.
    m_dialog->SetPropertyString(wxT("Event sources"), wxT("ID_OTHER, ,;ID_MISSING"));
    other->SetPropertyString(wxT("Event sources"), wxT("ID_MYDIALOG|ID_MYDIALOG"));

    const wxString table = Table(m_dialog);
    // One line for OnOkClick and one for OnOtherInit. A walk that came back through the other
    // dialog would add more.
    EXPECT_EQ(table.Freq(wxT('\n')), 2) << table;
    EXPECT_TRUE(table.Contains(wxT("MyDialog::OnOtherInit"))) << table;
    const wxString declarations = Declarations(m_dialog);
    EXPECT_TRUE(declarations.Contains(wxT("void OnOtherInit("))) << declarations;
    EXPECT_EQ(Occurrences(Definitions(m_dialog), wxT("void MyDialog::")), 2u);

    // The other class gets the first dialog's handlers, in its own name.
    const wxString otherTable = Table(other);
    EXPECT_TRUE(otherTable.Contains(wxT("OtherDialog::OnOkClick"))) << otherTable;
    EXPECT_TRUE(otherTable.Contains(wxT("OtherDialog::OnOtherInit"))) << otherTable;
    wxString connect;
    CollectConnectCode(other, connect, 0, 6);
    // Both buttons have identifiers, so their click handlers go into the table of either class and
    // nothing is left to connect.
    EXPECT_TRUE(connect.empty());

    // The project's window documents tell which classes take this
    // dialog's handlers.
    other->SetPropertyString(wxT("Event sources"), wxT("ID_MYDIALOG"));
    pmDocument folder;
    folder.GetChildren() = {GetElementDocument(m_dialog), GetElementDocument(other)};
    m_data.m_windowsFolder = &folder;
    std::vector<wbProxy*> clients;
    CollectEventSourceClientsInProject(m_dialog, clients);
    // The documents belong to m_documents, so the temporary folder gives them up before it goes
    // out of scope.
    folder.GetChildren().clear();
    // Both dialogs are in the folder, but at this point only the other one names ID_MYDIALOG in
    // its event sources.
    ASSERT_EQ(clients.size(), 1u);
    EXPECT_EQ(clients[0], other);

    // An element naming itself is no loop either.
    m_dialog->SetPropertyString(wxT("Event sources"), wxT("ID_MYDIALOG"));
    EXPECT_EQ(Table(m_dialog), wxT("\tEVT_BUTTON( wxID_OK, MyDialog::OnOkClick )\n"));
}

// Goes through the members of a class: pointers to controls, the user's variables with their
// accessors, and the data class with its manager window.
TEST_F(ClassPiecesTest, MemberPointersAndVariables)
{
    auto* box = Add<wbStaticTextProxy>(m_sizer);
    // An array element cannot be declared by its own name, so it gets no declaration, yet it is
    // still set to NULL. The array itself has to be declared elsewhere.
    box->SetPropertyString(wxT("Member variable name"), wxT("m_lines[2]"));
    auto* named = Add<wbStaticTextProxy>(m_sizer);
    named->SetPropertyString(wxT("Member variable name"), wxT("m_special"));
    named->SetPropertyString(wxT("Class"), wxT("ui::FancyText"));
    auto* boxSizer = Add<wbStaticBoxSizerProxy>(m_sizer);
    boxSizer->SetPropertyString(wxT("Member variable name"), wxT("m_box"));
    // A static box sizer can have two pointers, one for the box and one for the sizer, each with
    // its own type in the declarations.
    boxSizer->SetPropertyString(wxT("Sizer member variable name"), wxT("m_boxSizer"));
    auto* arraySizer = Add<wbStaticBoxSizerProxy>(m_sizer);
    arraySizer->SetPropertyString(wxT("Sizer member variable name"), wxT("m_sizers[1]"));
    wxString members;
    CollectMemberVariableDeclarations(m_dialog, members, 0);
    EXPECT_EQ(members, wxT("\twxStaticText* m_label;\n\tui::FancyText* m_special;\n"
                           "\twxStaticBox* m_box;\n\twxStaticBoxSizer* m_boxSizer;\n"));
    // A class that manages an AUI layout keeps its manager.
    m_dialog->SetPropertyBool(wxT("AUI manager"), true);
    wxString aui;
    CollectMemberVariableDeclarations(m_dialog, aui, 0);
    EXPECT_EQ(aui, wxT("\twxAuiManager m_auiManager;\n") + members);
    m_dialog->SetPropertyBool(wxT("AUI manager"), false);
    wxString init;
    for (wbProxy* child : m_dialog->GetChildren())
        CollectMemberInitialisations(child, init, 1);
    EXPECT_EQ(init, wxT("\tm_label = NULL;\n\tm_lines[2] = NULL;\n\tm_special = NULL;\n\tm_box = NULL;\n"
                        "\tm_boxSizer = NULL;\n\tm_sizers[1] = NULL;\n"));
    wxString forward;
    wxArrayString declared;
    GenerateForwardDeclarations(m_dialog, forward, declared);
    EXPECT_EQ(forward, wxT("namespace ui { class FancyText; }\n"));
    named->SetPropertyString(wxT("Class"), wxT("Holder<int>"));
    forward.clear();
    declared.Clear();
    GenerateForwardDeclarations(m_dialog, forward, declared);
    EXPECT_EQ(forward, wxT("class Holder<int>;\n"));

    // The user's variables, grouped by access in the order 0, 1, 2, 3.
    AddVariable(m_dialog, wxT("m_count|int|Count|0|1|0|Number of items"));
    AddVariable(m_dialog, wxT("m_name|wxString|Name||3|0|"));
    AddVariable(m_dialog, wxT("m_plain|long|||0|0|"));
    AddVariable(m_dialog, wxT("m_short|double"));
    AddVariable(m_dialog, wxT("m_inData|int|||0|1|"));
    wxString variables, initialisations, accessors;
    GenerateVariableDeclarations(m_dialog, variables);
    GenerateVariableInitialisations(m_dialog, initialisations);
    GenerateVariableAccessors(m_dialog, accessors);
    // Access 0 comes first and without a label, 1 gives "public:" and 3 gives "protected:".
    // m_short has no access field and is treated as 0. m_inData is left out because its data class
    // flag is 1.
    EXPECT_EQ(variables, wxT("\tlong m_plain;\n\tdouble m_short;\npublic:\n\tint m_count; // Number of items\n"
                             "protected:\n\twxString m_name;\n"));
    // Only m_count has an initial value in its record. Its text "0" is not empty, so it is
    // written; variables with an empty field get no line.
    EXPECT_EQ(initialisations, wxT("\tm_count = 0;\n"));
    // Accessors are written only for records with an accessor name, which become GetCount and
    // SetCount for "Count". m_plain and m_short have none.
    EXPECT_EQ(accessors, wxT("\tint GetCount() const { return m_count ; }\n\tvoid SetCount(int value) { m_count = value ; }\n\n"
                             "\twxString GetName() const { return m_name ; }\n\tvoid SetName(wxString value) { m_name = value ; }\n\n"));

    // A data class: kept by the window itself, by another window, or by none.
    m_dialog->SetPropertyString(wxT("Data class name"), wxT("MyData"));
    struct Case
    {
        const wxChar* manager;
        // Tells whether the class holds m_data itself; the member and its GetData and SetData
        // functions must appear or be absent together.
        bool holds;
        // The expected GetDataWindow function, or nullptr if none is written. The dialog's own
        // class name acts like "<This>", while another class name gives a walk up the parents
        // until a window of that class is found. An empty manager keeps the data but writes no
        // such function.
        const wxChar* dataWindow;
    } cases[] = {
        {wxT(""), true, nullptr},
        {wxT("<This>"), true, wxT("\tMyDialog* GetDataWindow() { return this; }\n\n")},
        {wxT("MyDialog"), true, wxT("\tMyDialog* GetDataWindow() { return this; }\n\n")},
        {wxT("<None>"), false, nullptr},
        {wxT("MainFrame"), false,
         wxT("\tMainFrame* GetDataWindow() { wxWindow* w = this; while (w && !w->IsKindOf(CLASSINFO(MainFrame))) "
             "{ w = w->GetParent(); }; return (MainFrame*) w; }\n\n")},
    };
    for (const Case& c : cases)
    {
        m_dialog->SetPropertyString(wxT("Data class manager window"), c.manager);
        wxString declarations, access;
        GenerateVariableDeclarations(m_dialog, declarations);
        GenerateVariableAccessors(m_dialog, access);
        EXPECT_EQ(declarations.EndsWith(wxT("\t/// The data edited by this window\n\tMyData m_data;\n")), c.holds) << c.manager;
        EXPECT_EQ(access.Contains(wxT("\tMyData& GetData() { return m_data; }\n\tconst MyData& GetData() const "
                                      "{ return m_data; }\n\tvoid SetData(const MyData& data) { m_data = data; }\n\n")),
                  c.holds)
            << c.manager;
        EXPECT_EQ(access.Contains(wxT("GetDataWindow")), c.dataWindow != nullptr) << c.manager;
        if (c.dataWindow)
        {
            EXPECT_TRUE(access.EndsWith(wxString(wxT("\t/// Data manager window access\n")) + c.dataWindow)) << access;
        }
    }
}

TEST_F(ClassPiecesTest, IncludesValidatorsAndLookups)
{
    m_label->SetPropertyString(wxT("Data variable"), wxT("m_text"));
    m_label->SetPropertyString(wxT("Data validator"), wxT("wxGenericValidator(& %VARIABLE%)"));
    m_ok->SetPropertyString(wxT("Member variable name"), wxT("m_okButton"));
    m_ok->SetPropertyString(wxT("Data variable"), wxT("m_other"));
    m_ok->SetPropertyString(wxT("Data validator"), wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"));
    wxString includes;
    GenerateHeaderIncludes(m_dialog, includes);
    // The headers follow from the validator classes named in the properties: wxGenericValidator
    // needs valgen.h and wxTextValidator needs valtext.h.
    EXPECT_EQ(includes, wxT("#include \"wx/valgen.h\"\n#include \"wx/valtext.h\"\n"));
    wbGenerationState::Get().m_xrcMode = true;
    includes.clear();
    GenerateHeaderIncludes(m_dialog, includes);
    EXPECT_TRUE(includes.StartsWith(wxT("#include \"wx/xrc/xmlres.h\"\n")));

    wxString validators;
    GenerateValidatorCode(m_dialog, validators, 6);
    EXPECT_EQ(validators, wxT("\tm_label->SetValidator( wxGenericValidator(& m_text) );\n"
                              "\tm_okButton->SetValidator( wxTextValidator(wxFILTER_NONE, & m_other) );\n"));
    validators.clear();
    GenerateValidatorCode(m_dialog, validators, 5);
    // Here the control is found at run time and FindWindow can return null, so each call is
    // guarded. The variant above uses the member pointers and has no such test.
    EXPECT_TRUE(validators.StartsWith(wxT("\tif (FindWindow(XRCID(\"ID_LABEL\")))\n"
                                          "\t\tFindWindow(XRCID(\"ID_LABEL\"))->SetValidator( wxGenericValidator(& m_text) );\n")))
        << validators;
    // A stock identifier is written as it is; only the dialog's own identifiers are wrapped in
    // XRCID.
    EXPECT_TRUE(validators.Contains(wxT("\tif (FindWindow(wxID_OK))\n")));

    // Look-ups: not for the class element itself, nor without an identifier.
    m_dialog->SetPropertyString(wxT("Member variable name"), wxT("m_self"));
    auto* anonymous = Add<wbStaticTextProxy>(m_sizer);
    anonymous->SetPropertyString(wxT("Member variable name"), wxT("m_anonymous"));
    anonymous->SetPropertyString(wxT("Id name"), wxString());
    wxString lookups;
    GenerateXRCControlLookups(m_dialog, lookups, 0);
    // XRCCTRL takes the identifier as a string and resolves it itself, so even wxID_OK appears in
    // quotes here.
    EXPECT_EQ(lookups, wxT("\tm_label = XRCCTRL(*this, \"ID_LABEL\", wxStaticText);\n"
                           "\tm_okButton = XRCCTRL(*this, \"wxID_OK\", wxButton);\n"));

    // Image data in the code needs the memory stream; a shown window's
    // header comes with the handler that shows it.
    fwtest::TempDir dir;
    wbDialogProxy* other = NewDialog(wxT("OtherDialog"), wxT("ID_OTHER"));
    // The include is written relative to the directory of the implementation file: sub/other.h and
    // mydialog.cpp share the temporary directory, so "sub/other.h" remains. The paths are only
    // compared as text here.
    other->SetPropertyString(wxT("Header filename"), dir.File(wxT("sub/other.h")));
    m_dialog->SetPropertyString(wxT("Implementation filename"), dir.File(wxT("mydialog.cpp")));
    AddHandler(m_dialog, wxT("wxEVT_INIT_DIALOG"), wxT("OnInit"), wxT("SHOWWINDOW"), wxT("ID_OTHER"));
    m_data.m_imageMode = wbIMAGE_MODE_CONVERT_TO_C_DATA;
    wxArrayString list;
    CollectChildIncludes(m_dialog, list, dir.File(wxT("mydialog.cpp")));
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], wxT("sub/other.h"));
    EXPECT_EQ(list[1], wxT("wx/mstream.h"));
}

// Puts the pieces together, builds them with the toolkit and runs the program, which catches texts
// that look right one by one but do not fit together.
TEST_F(ClassPiecesTest, DialogFromThePiecesCompilesAndHandlesTheClick)
{
    int counter = 10;
    m_dialog->AssignCodeVariableNames(counter, false, wxArrayString());
    // The header defines symbols for the dialog and the label, so they get distinct numbers. The
    // button uses wxID_OK, which the toolkit defines.
    m_dialog->SetPropertyLong(wxT("Id value"), 10000);
    m_label->SetPropertyLong(wxT("Id value"), 10001);
    m_label->SetPropertyString(wxT("Data variable"), wxT("m_text"));
    m_label->SetPropertyString(wxT("Data validator"), wxT("wxGenericValidator(& %VARIABLE%)"));
    // A validator chosen before its variable: the program still compiles.
    m_ok->SetPropertyString(wxT("Data validator"), wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"));
    // The initial value 7 is printed by the click handler, so "count 7" in the output shows that
    // Init() ran and that the generated accessor works.
    AddVariable(m_dialog, wxT("m_count|int|Count|7|1|0|Number of items"));
    AddVariable(m_dialog, wxT("m_text|wxString|Text|wxT(\"start\")|2|0|"));
    AddHandler(m_dialog, wxT("wxEVT_INIT_DIALOG"), wxT("OnInitDialog"));
    AddHandler(m_label, wxT("wxEVT_SIZE"), wxT("OnLabelSize"));
    AddHandler(m_dialog, wxT("wxEVT_DESTROY"), wxT("OnDestroy"));

    HarnessFiles files = BuildHarness(m_dialog, wxEmptyString);
    // The user's line outside the marked block, as a user would add it.
    const wxString begin = wxString(wxT("{\n////@begin ")) + kClickSection;
    // Replace does nothing if the text is not found, so a changed marker would otherwise show up
    // only later as missing output.
    ASSERT_TRUE(files.source.Contains(begin)) << files.source;
    // The line goes between the opening brace and the begin marker, which is the user's part of
    // the function. It is flushed at once so that the output survives if the program fails later.
    files.source.Replace(begin, wxT("{\n\tstd::printf(\"OnOkClick count %d label %p\\n\", GetCount(), (void*) m_label);"
                                    "\n\tstd::fflush(stdout);\n////@begin ") +
                                    wxString(kClickSection));

    // The click is posted, not sent, so "posted" must be printed before the handler's line; the
    // handler runs only in ProcessPendingEvents(). The event goes to the button and travels up to
    // the dialog, whose event table picks it up by wxID_OK.
    const char* main = R"(#include <wx/wx.h>
#include <wx/tooltip.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp& app)
{
    MyDialog* dialog = new MyDialog(nullptr);
    wxWindow* ok = dialog->FindWindow(wxID_OK);
    std::printf("ok %d tip %s\n", ok != nullptr,
                ok && ok->GetToolTip() ? (const char*) ok->GetToolTip()->GetTip().utf8_str() : "-");
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    wxPostEvent(ok, click);
    std::printf("posted\n");
    std::fflush(stdout);
    app.ProcessPendingEvents();
    dialog->SetText(wxT("changed"));
    std::printf("text %s\n", (const char*) dialog->GetText().utf8_str());
    dialog->Destroy();
    return false;
}
)";
    fwtest::CompileRunResult result =
        fwtest::CompileAndRun({{"mydialog.h", std::string(files.header.utf8_str())},
                               {"mydialog.cpp", std::string(files.source.utf8_str())},
                               {"main.cpp", main},
                               fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << files.header << files.source;
    const std::string& out = result.run.output;
    // One unbroken piece of output proves several things in order: the button was created with its
    // tooltip, the handler ran after the posting, the count was initialised, and the label pointer
    // was set.
    EXPECT_NE(out.find("ok 1 tip Closes the dialog\nposted\nOnOkClick count 7 label 0x"), std::string::npos) << out;
    // A null pointer may be printed as "0x0", which would satisfy the check above, so that form is
    // ruled out separately.
    EXPECT_EQ(out.find("label 0x0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("text changed\n"), std::string::npos) << out;
}
