// Spacers and the standard dialog button row: live on the design surface,
// and the same when their generated statements are compiled into a program.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "elements/window/boxsizerproxy.h"
#include "elements/window/gridbagsizerproxy.h"
#include "elements/window/spacerproxy.h"
#include "elements/window/stddialogbuttonsizerproxy.h"
#include "itemdump.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/elementregistry.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "testelements.h"

namespace
{
// A button for the standard row while the program has no button element of
// its own: it goes by the button element's class name.
class StandInButton : public wbWindowProxy
{
public:
    StandInButton() = default;
    StandInButton(const StandInButton& other) : wbWindowProxy(other) {}
    // The class information is built at run time by EnsureButtonElement, so that has to run before
    // an object of this class is asked for it.
    wxClassInfo* GetClassInfo() const override { return s_info; }
    wbProxy* Clone() const override { return new StandInButton(*this); }
    wxString GetWxClassName() override { return wxT("wxButton"); }
    void DefineProperties(wbProxy* parent) override
    {
        // Values are looked up by the name given to the variant, such as "Id name" or "Id value",
        // as the methods below do.
        GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_BUTTON"), wxT("Id name"))));
        GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(10000L, wxT("Id value"))));
        GetProperties().AddProperty(new wbProperty(wxT("label"), wxVariant(wxT("Button"), wxT("Label"))));
        DefineLayoutProperties(parent);
        DefinePlatformProperty();
    }
    wxWindow* MakeLiveWindow(wxWindow* parent, bool) override
    {
        return new wxButton(parent, int(GetPropertyLong(wxT("Id value"))), GetPropertyString(wxT("Label")));
    }
    // The standard button row arranges its buttons itself, so a button inside one is left unplaced
    // here. Under any other parent it goes into the parent's sizer. GenerateCreationCode makes the
    // same distinction and must agree with this.
    void PlaceLiveWindow() override
    {
        if (!m_parent->IsKindOfClass(wxT("wbStdDialogButtonSizerProxy")))
            AddLiveWindowToSizer();
    }
    wxString GenerateCreationCode(int) override
    {
        wxString code = wxT("\twxButton* ") + GetVariableName() + wxT(" = new wxButton(") + GetParentWindowCode() +
                        wxT(", ") + GetPropertyString(wxT("Id name")) + wxT(", wxT(\"") +
                        GetPropertyString(wxT("Label")) + wxT("\"));\n");
        // The toolkit's button row takes its buttons through AddButton, which sorts them by
        // identifier, and not through the ordinary Add.
        if (m_parent->IsKindOfClass(wxT("wbStdDialogButtonSizerProxy")))
            return code + wxT("\t") + m_parent->GetVariableName() + wxT("->AddButton(") + GetVariableName() +
                   wxT(");\n");
        return code + GenerateAddToSizerCode();
    }

    static wxObject* Create() { return new StandInButton; }
    static wxClassInfo* s_info;
};
wxClassInfo* StandInButton::s_info = nullptr;

void EnsureButtonElement()
{
    if (wbIsElementClassRegistered(wxT("wbButtonProxy")))
        return;
    // Registered once for the whole run; class information lives forever.
    StandInButton::s_info = new wxClassInfo(wxT("wbButtonProxy"), wxCLASSINFO(wbWindowProxy), nullptr,
                                            int(sizeof(StandInButton)), &StandInButton::Create);
    wbRegisterElementClass(wxT("wbButtonProxy"), []() -> wbProxy* { return new StandInButton; });
}

// Wraps the statements in a program that prints DumpItems of the root's sizer. As the generated
// code expects, the parent panel is called root.
std::string Harness(const wxString& statements)
{
    return std::string("#include <wx/wx.h>\n#include <wx/gbsizer.h>\n#include <cstdio>\n#include \"itemdump.h\"\n"
                       "int main(int argc, char** argv)\n{\n"
                       "    wxApp::SetInstance(new wxApp);\n"
                       "    if (!wxEntryStart(argc, argv)) return 2;\n"
                       "    wxTheApp->CallOnInit();\n"
                       "    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, \"h\", wxDefaultPosition, wxSize(600, 500));\n"
                       "    wxPanel* root = new wxPanel(frame);\n") +
           std::string(statements.utf8_str()) +
           "    root->Layout();\n"
           "    printf(\"%s\", (const char*)DumpItems(root->GetSizer()).utf8_str());\n"
           "    frame->Destroy();\n"
           "    wxTheApp->OnExit();\n"
           "    wxEntryCleanup();\n"
           "    return 0;\n}\n";
}

// Gives each test a root element inside a real document, because the button row needs documents
// for its buttons and the tests use the document's settings and undo history.
class SpacerButtonsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, since the button row makes its children from the registered button class.
        EnsureButtonElement();
        wbSetModelServices(&m_services);
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(600, 500));
        m_host = new wxPanel(m_frame);
        // The root element finds its window through this static pointer, so it is set before the
        // root is created and any live windows are asked for.
        wbTestRootProxy::s_host = m_host;
        m_root = new wbTestRootProxy;
        m_root->InitialiseElement(nullptr);
        m_root->SetCodeVariable(wxT("root"));
        m_document = new wbDialogDocument(wxT("design"));
        m_document->SetElement(m_root);
        m_document->InitialiseDocument();
    }
    // Live windows go first, while the host panel still exists, then the document, then the frame.
    // Both global pointers are cleared at the end so that the next test does not meet a dead
    // window or service object.
    void TearDown() override
    {
        m_root->DestroyLiveWindows();
        m_document->DestroyDocument(0);
        m_frame->Destroy();
        wbTestRootProxy::s_host = nullptr;
        wbSetModelServices(nullptr);
    }
    template <class T>
    T* Make(const wxString& className, wbProxy* parent)
    {
        return fwtest::MakeElement<T>(className, parent);
    }

    wxFrame* m_frame = nullptr;
    wxPanel* m_host = nullptr;
    wbTestRootProxy* m_root = nullptr;
    wbDialogDocument* m_document = nullptr;
    wbDocumentModelServices m_services;
};
}  // namespace

TEST_F(SpacerButtonsTest, SpacersAndTheButtonRowCompileToTheDesignersTree)
{
    // Both unit settings run on the same document, so each pass has to remove everything it built
    // before the next one starts.
    for (bool dialogUnits : {false, true})
    {
        SCOPED_TRACE(dialogUnits ? "dialog units" : "pixels");
        m_document->m_settings.m_dialogUnits = dialogUnits;
        auto* column = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
        auto* top = Make<wbSpacerProxy>(wxT("wbSpacerProxy"), column);
        top->SetPropertyLong(wxT("Width"), 20);
        top->SetPropertyLong(wxT("Height"), 30);
        top->SetPropertyLong(wxT("Border"), 4);
        auto* stretchy = Make<wbSpacerProxy>(wxT("wbSpacerProxy"), column);
        // A width of -1 stands for the default width, which the description has to say in words.
        stretchy->SetPropertyLong(wxT("Width"), -1);
        stretchy->SetPropertyLong(wxT("Stretch factor"), 1);
        EXPECT_NE(stretchy->GetDescription().Find(wxT("default width")), wxNOT_FOUND);
        auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), column);
        auto* cell = Make<wbSpacerProxy>(wxT("wbSpacerProxy"), bag);
        cell->SetPropertyLong(wxT("Grid x"), 1);
        cell->SetPropertyLong(wxT("Grid y"), 1);
        cell->SetPropertyLong(wxT("Width"), 12);
        cell->SetPropertyLong(wxT("Height"), 8);
        auto* row = Make<wbStdDialogButtonSizerProxy>(wxT("wbStdDialogButtonSizerProxy"), column);
        // The documents are made before the live windows, because making the row live also creates
        // its buttons, and each of these gets a locked document of its own.
        m_document->CreateAllElementDocuments();

        int counter = 1;
        m_root->AssignCodeVariableNames(counter, false, wxArrayString());
        ASSERT_TRUE(m_root->CreateLiveWindows(true));
        // The row made its OK and Cancel buttons, in locked documents.
        ASSERT_EQ(row->GetChildCount(), 2u);
        wbProxy* ok = row->FindButton(wxT("wxID_OK"));
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(ok->GetOwnDocument(), nullptr);
        EXPECT_TRUE(ok->GetOwnDocument()->IsLocked());
        EXPECT_FALSE(ok->IsPropertyEditable(ok->GetProperties().FindProperty(wxT("Id name"))));
        // The buttons did not exist when the tree was numbered above. They are named now with the
        // same counter, which carries on from the last number, so their variables cannot clash
        // with earlier ones.
        ok->AssignCodeVariableNames(counter, false, wxArrayString());
        row->FindButton(wxT("wxID_CANCEL"))->AssignCodeVariableNames(counter, false, wxArrayString());
        EXPECT_EQ(top->GetLiveSizerIndex(), 0);
        EXPECT_EQ(stretchy->GetLiveSizerIndex(), 1);

        m_host->Layout();
        wxString design = DumpItems(m_host->GetSizer());
        EXPECT_NE(design.Find(wxString::Format(wxT("affirmative=%d"), wxID_OK)), wxNOT_FOUND) << design;
        EXPECT_NE(design.Find(wxString::Format(wxT("cancel=%d"), wxID_CANCEL)), wxNOT_FOUND) << design;
        if (!dialogUnits)
        {
            // This size is checked in pixels only, since dialog units are converted and 20x30
            // would come out as other numbers.
            EXPECT_NE(design.Find(wxT("- spacer 20x30")), wxNOT_FOUND) << design;
        }

        wxString code;
        for (wbProxy* child : m_root->GetChildren())
            code += child->GenerateCreationCodeTree(6);
        // Tests both directions at once: the conversion macro must appear in the dialog unit pass
        // and must be absent from the pixel pass.
        EXPECT_EQ(code.Find(wxT("wxDLG_UNIT")) != wxNOT_FOUND, dialogUnits) << code;
        // The toolkit's button row does not arrange its buttons until Realize is called, so the
        // generated code has to contain that call.
        EXPECT_NE(code.Find(wxT("->Realize();")), wxNOT_FOUND) << code;

        fwtest::CompileRunResult run = fwtest::CompileAndRun(
            {{"main.cpp", Harness(code)},
             {"itemdump.h", fwtest::ReadBytes(fwtest::SourceDir() + wxT("/tests/elements/window/itemdump.h"))}});
        ASSERT_TRUE(run.Compiled()) << run.compile.output << "\n" << code;
        EXPECT_EQ(run.run.exitCode, 0) << run.run.output;
        EXPECT_EQ(run.run.output, std::string(design.utf8_str())) << code;

        // Live windows are released before the elements that hold them, and the elements before
        // their documents. The loop takes the front document each time because destroying one
        // shortens the list.
        m_root->DestroyLiveWindows();
        // The spacer left exactly its own item.
        column->DeleteRecursively(false);
        while (!m_document->GetChildren().empty())
            m_document->GetChildren().front()->DestroyDocument(0);
    }
}

// Some buttons exclude each other, so checking one can remove another. The test edits the row's
// properties as commands and watches both the check marks and the child buttons.
TEST_F(SpacerButtonsTest, CheckingButtonsRebuildsTheRow)
{
    auto* column = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
    auto* row = Make<wbStdDialogButtonSizerProxy>(wxT("wbStdDialogButtonSizerProxy"), column);
    m_document->CreateAllElementDocuments();
    // Without a live parent window no button is made.
    EXPECT_EQ(row->GetChildCount(), 0u);
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    ASSERT_EQ(row->GetChildCount(), 2u);

    // Yes takes OK's place (one affirmative button); context help is "?".
    int answer = -1;
    // The change goes through the document's command history, which is what lets the last step of
    // this test undo it.
    ASSERT_TRUE(ChangeElementPropertyValue(row, wxT("wxID_YES"), wxVariant(true), &answer));
    EXPECT_FALSE(row->GetPropertyBool(wxT("wxID_OK")));
    EXPECT_EQ(row->FindButton(wxT("wxID_OK")), nullptr);
    ASSERT_NE(row->FindButton(wxT("wxID_YES")), nullptr);
    ASSERT_TRUE(ChangeElementPropertyValue(row, wxT("wxID_CONTEXT_HELP"), wxVariant(true), &answer));
    ASSERT_NE(row->FindButton(wxT("wxID_CONTEXT_HELP")), nullptr);
    EXPECT_EQ(row->FindButton(wxT("wxID_CONTEXT_HELP"))->GetPropertyString(wxT("Label")), wxT("?"));
    ASSERT_TRUE(ChangeElementPropertyValue(row, wxT("wxID_HELP"), wxVariant(true), &answer));
    EXPECT_FALSE(row->GetPropertyBool(wxT("wxID_CONTEXT_HELP")));
    EXPECT_EQ(row->FindButton(wxT("wxID_CONTEXT_HELP")), nullptr);

    size_t count = row->GetChildCount();
    // Adding a button that is already there returns the existing one and leaves the count alone.
    // Removing one that is not there returns false.
    EXPECT_EQ(row->AddButton(wxT("wxID_YES"), wxID_YES, false), row->FindButton(wxT("wxID_YES")));
    EXPECT_EQ(row->GetChildCount(), count);
    EXPECT_FALSE(row->RemoveButton(wxT("wxID_APPLY")));
    EXPECT_TRUE(row->CanAlignChildren(wbALIGN_HORIZONTALLY));
    EXPECT_FALSE(row->CanAlignChildren(wbALIGN_VERTICALLY));

    // Undoing the last change brings context help back.
    ASSERT_TRUE(m_document->GetHistory()->Undo());
    EXPECT_TRUE(row->GetPropertyBool(wxT("wxID_CONTEXT_HELP")));
    EXPECT_NE(row->FindButton(wxT("wxID_CONTEXT_HELP")), nullptr);
}

TEST_F(SpacerButtonsTest, SpacerCodeFollowsItsParentAndUnits)
{
    auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), m_root);
    auto* spacer = Make<wbSpacerProxy>(wxT("wbSpacerProxy"), bag);
    // Expected below as wxSize(5, -1) in dialog units: the border is converted as a width, and the
    // x of the result is used.
    spacer->SetPropertyLong(wxT("Border"), 5);
    int counter = 1;
    m_root->AssignCodeVariableNames(counter, false, wxArrayString());
    m_document->m_settings.m_dialogUnits = true;
    wxString code = spacer->GenerateCreationCode(0);
    EXPECT_NE(code.Find(wxT("wxGBPosition(")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(wxT("wxGBSpan(")), wxNOT_FOUND) << code;
    EXPECT_NE(code.Find(wxT("wxDLG_UNIT(root, wxSize(5, -1)).x);")), wxNOT_FOUND) << code;
    m_document->m_settings.m_dialogUnits = false;
    // The default width of -1 is written as 0 in the Add call. With dialog units off, the border
    // appears as the plain number 5.
    spacer->SetPropertyLong(wxT("Width"), -1);
    code = spacer->GenerateCreationCode(0);
    EXPECT_NE(code.Find(wxT("->Add(0, ")), wxNOT_FOUND) << code;
    EXPECT_TRUE(code.EndsWith(wxT(", 5);\n"))) << code;

    // Not in a sizer: no code and never placed.
    auto* loose = Make<wbSpacerProxy>(wxT("wbSpacerProxy"), m_root);
    EXPECT_TRUE(loose->GenerateCreationCode(0).empty());
    loose->CreateLiveWindows(true);
    EXPECT_FALSE(loose->IsPlaced());
}
