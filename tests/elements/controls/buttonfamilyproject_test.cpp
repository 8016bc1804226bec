// Bitmap, context-help and toggle buttons and check boxes in a real
// project: designed live, edited through the undoable property command,
// saved in the project file and read back, and generated into a program
// that the toolkit compiles and runs.
#include <gtest/gtest.h>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/tglbtn.h>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/controls/bitmapbuttonproxy.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

namespace
{
// Test-only stand-in, while the project's image expressions are not part of
// the program: a bitmap button whose pictures come from the class's bitmap
// lookup by their file name. The element's own expression wins once there
// is one.
class LookupBitmapButton : public wbBitmapButtonProxy
{
public:
    LookupBitmapButton() = default;
    LookupBitmapButton(const wbBitmapButtonProxy& other) : wbBitmapButtonProxy(other) {}
    wbProxy* Clone() const override { return new LookupBitmapButton(*this); }
    wxString GenerateImageExpression(const wxString& value, int flags) override
    {
        wxString expression = wbBitmapButtonProxy::GenerateImageExpression(value, flags);
        if (expression.empty())
            expression = wxT("GetBitmapResource(wxT(\"") + value + wxT("\"))");
        return expression;
    }
};

class ButtonFamilyProjectTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
    }

    // A new project holding one design: dialog > box sizer > bitmap button,
    // context-help button, 3-state check box, toggle button; each element
    // in a document of its own and with a fixed identifier value.
    pmProject* MakeDesign()
    {
        pmProject* project = MakeProject(wxT("buttons.fwp"));
        if (!project || !AddTopLevel(project, wxT("HarnessFrame")))
            return nullptr;
        wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        long id = 10001;
        for (const wxChar* className : {wxT("wbBitmapButtonProxy"), wxT("wbContextHelpButtonProxy"),
                                        wxT("wbCheckBoxProxy"), wxT("wbToggleButtonProxy")})
        {
            wbProxy* element = AddElement(sizer, className);
            if (element->GetPropertyLong(wxT("Id value")) == -1)
                element->SetPropertyLong(wxT("Id value"), id++);
        }
        return project;
    }
    // Every property value of the tree's controls, one line per element and
    // property.
    static wxString Values(wbProxy* element)
    {
        wxString text;
        if (element->IsKindOfClass(wxT("wbControlProxy")))
        {
            text = wxString(element->GetClassInfo()->GetClassName()) + wxT("\n");
            const wbProperties& properties = element->GetProperties();
            for (size_t i = 0; i < properties.GetCount(); ++i)
                text += wxT("  ") + properties.GetNth(i)->GetName() + wxT("=") +
                        properties.GetNth(i)->GetValueAsString() + wxT("\n");
        }
        for (wbProxy* child : element->GetChildren())
            text += Values(child);
        return text;
    }

    // The program: a frame class around the generated pieces of the design
    // (identifiers, header includes, creation code, the context-help hiding
    // block and the event table), and a main that reports what it built.
    // The frame stands in for the generated class files.
    std::vector<fwtest::SourceFile> ProgramFiles(const wxString& bitmapLookup)
    {
        wbProxy* root = Root();
        root->SetCodeVariable(wxT("itemFrame1"));
        int counter = 2;
        for (wbProxy* child : root->GetChildren())
            child->AssignCodeVariableNames(counter, true, wxArrayString());
        // The picture expressions of the bitmap button.
        wbProxy* saved = Find(wxT("ID_BITMAPBUTTON"));
        LookupBitmapButton lookup(*dynamic_cast<wbBitmapButtonProxy*>(saved));
        lookup.SetParent(saved->GetParent());
        lookup.SetCodeVariable(saved->GetCodeVariable());

        wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
        const wxString ids = CollectControlIdentifiers(identifiers, root, false, -1);
        wxArrayString includes;
        root->CollectHeaderIncludes(includes);
        wxString includeLines;
        for (const wxString& include : includes)
            includeLines += wxT("#include \"") + include + wxT("\"\n");
        wxString creation;
        for (wbProxy* child : root->GetChildren())
            creation += GenerateTreeCreationCode(child);
        // The bitmap button's lines from the stand-in element.
        const wxString savedCode = saved->GenerateCreationCode(6);
        creation.Replace(savedCode, lookup.GenerateCreationCode(6));
        // In the class made from code the platform guard keeps the
        // context-help button out of this build altogether; a class loaded
        // from resources gets it on every platform and then hides it with
        // the content initialisation block. The frame does the latter in a
        // member of its own.
        wbProxy* help = Find(wxT("wxID_CONTEXT_HELP"));
        wxString hiding;
        GenerateContextHelpButtonCode(root, hiding);
        const wxString resourceLoad = wxT("void HarnessFrame::LoadAsResource()\n{\n\tHarnessFrame* ") +
                                      root->GetCodeVariable() + wxT(" = this;\n\twxBoxSizer* ") +
                                      help->GetParent()->GetVariableName() +
                                      wxT(" = (wxBoxSizer*) GetSizer();\n") + help->GenerateCreationCode(6) +
                                      hiding + wxT("}\n\n");
        wxString table;
        for (wbProxy* child : root->GetChildren()[0]->GetChildren())
            table += child->GenerateEventTableEntry(root, false);
        m_generated = includeLines + ids + creation + resourceLoad + table;

        wxString header = wxT("#include <wx/wx.h>\n") + includeLines + wxT("\n") + ids +
                          wxT("\nclass HarnessFrame : public wxFrame\n{\npublic:\n"
                              "\tHarnessFrame() : wxFrame(nullptr, wxID_ANY, wxT(\"harness\")) { CreateControls(); }\n"
                              "\tvoid CreateControls();\n"
                              "\tvoid LoadAsResource();\n"
                              "\tstatic bool ShowToolTips() { return true; }\n"
                              "\twxBitmap GetBitmapResource(const wxString& name);\n"
                              "\tvoid OnToggleClick(wxCommandEvent& event);\n"
                              "\tint m_clicks = 0;\n"
                              "\twxDECLARE_EVENT_TABLE();\n};\n");
        wxString source = wxT("#include \"harness.h\"\n#include <cstdio>\n#include <wx/filename.h>\n\n"
                              "wxBEGIN_EVENT_TABLE(HarnessFrame, wxFrame)\n") +
                          table +
                          wxT("wxEND_EVENT_TABLE()\n\n"
                              "void HarnessFrame::CreateControls()\n{\n\tHarnessFrame* itemFrame1 = this;\n\n") +
                          creation +
                          wxT("}\n\n") + resourceLoad +
                          wxT("void HarnessFrame::OnToggleClick(wxCommandEvent& event)\n{\n"
                              "\t++m_clicks;\n\tstd::printf(\"clicked %d\\n\", event.GetInt());\n}\n\n") +
                          bitmapLookup;
        const char* main = R"(#include <wx/wx.h>
#include <wx/cshelp.h>
#include <wx/tglbtn.h>
#include <cstdio>
#include "harness.h"
bool StartTestProgram(wxApp&)
{
    wxImage::AddHandler(new wxPNGHandler);
    HarnessFrame* frame = new HarnessFrame;
    if (wxCheckBox* check = wxDynamicCast(frame->FindWindow(ID_CHECKBOX), wxCheckBox))
        std::printf("check 3state=%d checked=%d\n", check->Is3State() ? 1 : 0,
                    check->Get3StateValue() == wxCHK_CHECKED ? 1 : 0);
    if (wxToggleButton* toggle = wxDynamicCast(frame->FindWindow(ID_TOGGLEBUTTON), wxToggleButton))
    {
        std::printf("toggle value=%d label=%s\n", toggle->GetValue() ? 1 : 0,
                    (const char*) toggle->GetLabel().utf8_str());
        wxCommandEvent click(wxEVT_TOGGLEBUTTON, toggle->GetId());
        click.SetEventObject(toggle);
        click.SetInt(1);
        toggle->GetEventHandler()->ProcessEvent(click);
    }
    if (wxBitmapButton* button = wxDynamicCast(frame->FindWindow(ID_BITMAPBUTTON), wxBitmapButton))
        std::printf("bitmap label=%dx%d hover=%dx%d\n", button->GetBitmapLabel().GetWidth(),
                    button->GetBitmapLabel().GetHeight(), button->GetBitmapCurrent().GetWidth(),
                    button->GetBitmapCurrent().GetHeight());
    std::printf("help in class=%d\n", frame->FindWindow(wxID_CONTEXT_HELP) ? 1 : 0);
    frame->LoadAsResource();
    if (wxContextHelpButton* help = wxDynamicCast(frame->FindWindow(wxID_CONTEXT_HELP), wxContextHelpButton))
        std::printf("help shown=%d sized=%d item=%d\n", help->IsShown() ? 1 : 0,
                    help->GetContainingSizer() ? 1 : 0, frame->GetSizer()->GetItem(help) ? 1 : 0);
    std::printf("clicks %d\n", frame->m_clicks);
    std::fflush(stdout);
    frame->Destroy();
    return false;
}
)";
        return {{"harness.h", std::string(header.utf8_str())},
                {"harness.cpp", std::string(source.utf8_str())},
                {"main.cpp", main},
                fwtest::TestProgramMain()};
    }

    wxString m_generated;
};
}  // namespace

TEST_F(ButtonFamilyProjectTest, EditsAreUndoableAndTheDesignSurvivesTheProjectFile)
{
    pmProject* project = MakeDesign();
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    wbProxy* bitmap = Find(wxT("ID_BITMAPBUTTON"));
    ASSERT_NE(bitmap, nullptr);

    // Without a live control a picture edit is still an edit: stored,
    // undoable and marking the design modified.
    ASSERT_EQ(bitmap->GetLiveWindow(), nullptr);
    project->SetModified(false);
    GetElementDocument(bitmap)->SetModified(false);
    const size_t before = history->GetCommands().GetCount();
    int answer = -1;
    EXPECT_TRUE(ChangeElementPropertyValue(bitmap, wxT("Bitmap"), wxVariant(wxT("normal.png")), &answer));
    EXPECT_NE(answer, 2);
    EXPECT_EQ(bitmap->GetPropertyString(wxT("Bitmap")), wxT("normal.png"));
    EXPECT_EQ(history->GetCommands().GetCount(), before + 1);
    EXPECT_TRUE(project->IsModified());
    EXPECT_TRUE(GetElementDocument(bitmap)->IsModified());
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(bitmap->GetPropertyString(wxT("Bitmap")), wxT(""));
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(bitmap->GetPropertyString(wxT("Bitmap")), wxT("normal.png"));

    // Live on the design surface, every kind takes edits through the
    // command, and a refusal leaves no step behind.
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    struct Case
    {
        const char* idName;
        const char* property;
        wxVariant value;
    } cases[] = {
        {"ID_BITMAPBUTTON", "Bitmap (hover)", wxVariant(wxT("hover.png"))},
        {"ID_BITMAPBUTTON", "wxBU_LEFT", wxVariant(true)},
        {"wxID_CONTEXT_HELP", "Platform", wxVariant(wxT("__WXMSW__,__WXMAC__"))},
        {"ID_CHECKBOX", "wxCHK_3STATE", wxVariant(true)},
        {"ID_CHECKBOX", "Initial value", wxVariant(true)},
        {"ID_CHECKBOX", "Label", wxVariant(wxT("Remember me"))},
        {"ID_TOGGLEBUTTON", "Initial value", wxVariant(true)},
        {"ID_TOGGLEBUTTON", "wxBU_RIGHT", wxVariant(true)},
    };
    for (const Case& c : cases)
    {
        wbProxy* element = Find(c.idName);
        ASSERT_NE(element, nullptr) << c.idName;
        const size_t steps = history->GetCommands().GetCount();
        EXPECT_TRUE(ChangeElementPropertyValue(element, c.property, c.value, &answer)) << c.property;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << c.property;
        const size_t kept = history->GetCommands().GetCount();
        EXPECT_FALSE(ChangeElementPropertyValue(element, wxT("Stretch factor"), wxVariant(-5L), &answer));
        EXPECT_EQ(answer, 2);
        EXPECT_EQ(history->GetCommands().GetCount(), kept);
    }
    auto* check = wxDynamicCast(Find(wxT("ID_CHECKBOX"))->GetLiveWindow(), wxCheckBox);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->Is3State() && check->GetValue());
    EXPECT_EQ(check->GetLabel(), wxT("Remember me"));
    auto* toggle = wxDynamicCast(Find(wxT("ID_TOGGLEBUTTON"))->GetLiveWindow(), wxToggleButton);
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->GetValue());
    EXPECT_TRUE(toggle->GetWindowStyleFlag() & wxBU_RIGHT);
    // Undoing the check box's label puts the old label on a live control.
    history->Undo();   // toggle wxBU_RIGHT
    history->Undo();   // toggle value
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Find(wxT("ID_CHECKBOX"))->GetPropertyString(wxT("Label")), wxT("Checkbox"));
    history->Redo();
    history->Redo();
    history->Redo();

    // The toggle button's click handler, filed under its event's name.
    wbProxy* toggleElement = Find(wxT("ID_TOGGLEBUTTON"));
    wbEventHandlerInfos infos;
    toggleElement->DefineEventHandlers(infos);
    GetElementDocument(toggleElement)
        ->m_declarations.m_eventHandlers
        .Add(infos.Item(0)->m_eventTypeName + wxT("|OnToggleClick"));

    const wxString design = Values(Root());
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Values(Root()), design);
    for (const char* className :
         {"wbBitmapButtonProxy", "wbContextHelpButtonProxy", "wbCheckBoxProxy", "wbToggleButtonProxy"})
        EXPECT_NE(design.Find(wxString(className) + wxT("\n")), wxNOT_FOUND) << className;

    toggleElement = Find(wxT("ID_TOGGLEBUTTON"));
    ASSERT_NE(toggleElement, nullptr);
    wbEventHandlerInfos reloaded;
    toggleElement->DefineEventHandlers(reloaded);
    wxString function, action, parameter, rest;
    ASSERT_TRUE(toggleElement->FindEventHandlerEntry(reloaded.Item(0)->m_eventTypeName, function, action,
                                                     parameter, rest));
    EXPECT_EQ(function, wxT("OnToggleClick"));
    EXPECT_EQ(reloaded.Item(0)->m_eventType, wxEVT_TOGGLEBUTTON);

    // The reloaded design comes up live again.
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    check = wxDynamicCast(Find(wxT("ID_CHECKBOX"))->GetLiveWindow(), wxCheckBox);
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->Is3State() && check->GetValue());
    EXPECT_NE(wxDynamicCast(Find(wxT("ID_BITMAPBUTTON"))->GetLiveWindow(), wxBitmapButton), nullptr);
    Root()->DestroyLiveWindows();
}

TEST_F(ButtonFamilyProjectTest, GeneratedProgramCompilesAndRuns)
{
    pmProject* project = MakeDesign();
    // The pictures, in two sizes so that the program shows which is which.
    const wxString normal = m_dir.File(wxT("normal.png"));
    const wxString hover = m_dir.File(wxT("hover.png"));
    wxImage(16, 10).SaveFile(normal, wxBITMAP_TYPE_PNG);
    wxImage(12, 8).SaveFile(hover, wxBITMAP_TYPE_PNG);
    struct Edit
    {
        const char* idName;
        const char* property;
        wxVariant value;
    } edits[] = {
        {"ID_BITMAPBUTTON", "Bitmap", wxVariant(normal)},
        {"ID_BITMAPBUTTON", "Bitmap (hover)", wxVariant(hover)},
        {"wxID_CONTEXT_HELP", "Platform", wxVariant(wxT("__WXMSW__,__WXMAC__"))},
        {"ID_CHECKBOX", "wxCHK_3STATE", wxVariant(true)},
        {"ID_CHECKBOX", "Initial value", wxVariant(true)},
        {"ID_TOGGLEBUTTON", "Initial value", wxVariant(true)},
        {"ID_TOGGLEBUTTON", "Label", wxVariant(wxT("Power"))},
    };
    for (const Edit& e : edits)
        ASSERT_TRUE(ChangeElementPropertyValue(Find(e.idName), e.property, e.value, nullptr)) << e.property;
    wbProxy* toggle = Find(wxT("ID_TOGGLEBUTTON"));
    GetElementDocument(toggle)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_CHECKBOX_CLICKED|OnToggleClick"));
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);

    // Test-only body of the class's bitmap lookup: the pictures from their
    // files, named relative to the project's folder.
    wxString folder = m_dir.Path();
    folder.Replace(wxT("\\"), wxT("\\\\"));
    folder.Replace(wxT("\""), wxT("\\\""));
    const wxString lookup = wxT("wxBitmap HarnessFrame::GetBitmapResource(const wxString& name)\n{\n"
                                "\treturn wxBitmap(wxFileName(name).IsAbsolute() ? name : wxT(\"") +
                            folder + wxT("/\") + name, wxBITMAP_TYPE_PNG);\n}\n");
    fwtest::CompileRunResult result = fwtest::CompileAndRun(ProgramFiles(lookup));
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << m_generated;
    for (const char* line : {"check 3state=1 checked=1\n", "toggle value=1 label=Power\n", "clicked 1\n",
                             "clicks 1\n", "bitmap label=16x10 hover=12x8\n", "help in class=0\n",
                             "help shown=0 sized=0 item=0\n"})
        EXPECT_NE(result.run.output.find(line), std::string::npos) << line << "\n" << result.run.output << "\n"
                                                                   << m_generated;
    // The generated pieces name the context-help header once.
    wxString counted = m_generated;
    EXPECT_EQ(counted.Replace(wxT("\"wx/cshelp.h\""), wxEmptyString), 1u) << m_generated;
    EXPECT_NE(m_generated.Find(wxT("EVT_TOGGLEBUTTON( ID_TOGGLEBUTTON, HarnessFrame::OnToggleClick )")), wxNOT_FOUND)
        << m_generated;
}
