// A window element in a project: what it does when the user changes its
// class and file properties, what the project analyser finds wrong with it,
// and how its live windows behave in a test run and mark the documents to
// regenerate.
#include <gtest/gtest.h>

#include <wx/cmdproc.h>
#include <wx/weakref.h>

#include "base/text/markup.h"
#include "codegen/generationstate.h"
#include "codegen/treecollectors.h"
#include "elements/window/prototypeevthandler.h"
#include "elements/window/windowpropertychange.h"
#include "elements/window/windowproxy.h"
#include "model/dialogcommand.h"
#include "model/eventhandlers.h"
#include "model/identifierpass.h"
#include "model/integrityfindings.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

namespace
{
// Drives window elements through property edits, integrity checks, simulated clicks and saves,
// within a project built anew for every test. SetUp installs the settings, then builds a dialog
// that holds a box sizer that holds a panel. Tests arrange state with direct SetProperty calls and
// make the edits under test with Change, which returns a result and may leave an undo step. Where
// a message box is expected, a ScriptedAnswerer gives the replies in order and records what was
// asked.
const wxChar* const kClick = wxT("wxEVT_COMMAND_BUTTON_CLICKED");

// The project's settings, with the analyser's checks all on but the two it
// starts with switched off; findings go into the list passed.
class ChangesServices : public fwtest::ProjectSettingsServices
{
public:
    // Every other number counts as enabled, so a finding from an unrelated check also breaks the
    // exact lists the tests compare.
    bool IsIntegrityCheckEnabled(int id) override { return id != 5 && id != 6; }
};

// Holds the settings and the element tree that the tests share. The top document m_top, the
// directory m_dir and helpers such as Change and AddElement are inherited.
class WindowChangesTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        // The generation state is one shared object behind Get(). It is reset here and again in
        // TearDown, so that nothing left by one test's code generation reaches the next.
        wbGenerationState::Get().Reset();
        m_settings.m_data.m_sourceEncoding = wxT("utf-8");
        m_settings.m_data.m_targetWxVersion = wxT("3.2.0");
        // The services are installed before MakeProject, so the project and its elements are
        // created under these settings. Only a pointer is handed over: a test that later edits
        // m_settings.m_data, such as the target version, need not install them again.
        wbSetModelServices(&m_settings);
        m_project = MakeProject();
        ASSERT_NE(AddTopLevel(m_project, wxT("MyDialog")), nullptr);
        m_dialog = Root();
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        // The file names point into the test's own directory, where a Save puts the generated code
        // and a test can read it back.
        m_dialog->SetPropertyString(wxT("Implementation filename"), m_dir.File(wxT("mydialog.cpp")));
        m_dialog->SetPropertyString(wxT("Header filename"), m_dir.File(wxT("mydialog.h")));
        m_sizer = AddElement(m_dialog, wxT("wbBoxSizerProxy"));
        m_panel = AddElement(m_sizer, wxT("wbPanelProxy"));
        // A fatal failure in SetUp keeps Google Test from running the test body, so the tests use
        // m_panel without checking it.
        ASSERT_NE(m_panel, nullptr);
        m_panel->SetPropertyString(wxT("Id name"), wxT("ID_PANEL"));
        // The value differs from the 10100 and 10200 that the tests give their buttons, so the
        // panel adds no shared-value finding of its own.
        m_panel->SetPropertyLong(wxT("Id value"), 10001);
    }
    void TearDown() override
    {
        wbGenerationState::Get().Reset();
        DesignProjectTest::TearDown();
    }

    // Sets the identifier directly on the element and not through Change, so a button added here
    // leaves no step in the undo history.
    wbProxy* AddButton(wbProxy* parent, const wxString& idName, long idValue)
    {
        wbProxy* button = AddElement(parent, wxT("wbButtonProxy"));
        button->SetPropertyString(wxT("Id name"), idName);
        button->SetPropertyLong(wxT("Id value"), idValue);
        return button;
    }
    // Handler records are joined strings kept in the element's document, not in the element
    // itself. Each one names the function OnClick and ends with the class MyDialog, whatever the
    // element is. An empty action makes a plain handler that does nothing in a test run.
    static void AddHandler(wbProxy* element, const wxString& action, const wxString& parameter)
    {
        GetElementDocument(element)->m_declarations.m_eventHandlers.Add(
            JoinEventHandlerSpec(kClick, wxT("OnClick"), action, parameter, wxT("MyDialog")));
    }
    // Compared before and after an edit, this shows whether the edit can be undone and in how many
    // steps.
    size_t UndoSteps() const { return m_top->GetHistory()->GetCommands().GetCount(); }
    // The check numbers the element reports, in order.
    static std::vector<int> Checks(wbProxy* element, std::vector<wxString>* messages = nullptr)
    {
        // Identifiers are collected afresh on each call, because the tests change names and values
        // between calls and the clash checks compare the element with others.
        wbCollectIdentifiers(element, true);
        wbIntegrityErrorInstanceArray findings;
        element->CheckIntegrity(&findings);
        std::vector<int> ids;
        for (size_t i = 0; i < findings.GetCount(); ++i)
        {
            // The numbers keep the order of the findings, so expected lists are sensitive to
            // order. Messages are appended to the caller's vector without clearing it, so a caller
            // that uses one vector twice must empty it in between.
            ids.push_back(findings.Item(i)->m_definitionId);
            if (messages)
                messages->push_back(findings.Item(i)->m_message);
        }
        return ids;
    }

    ChangesServices m_settings;
    pmProject* m_project = nullptr;
    wbProxy* m_dialog = nullptr;
    wbProxy* m_sizer = nullptr;
    wbProxy* m_panel = nullptr;
};
}  // namespace

// Change returns 2 for a refused edit and 0 for an accepted one. The three replies are used up in
// order: OK for the warning, No for the first question about file names, Yes for the second.
TEST_F(WindowChangesTest, SeparateFilesNeedAClassAndOfferFileNames)
{
    fwtest::ScriptedAnswerer answers({wxOK, wxNO, wxYES});
    ASSERT_TRUE(m_panel->HasProperty(wxT("Separate files")));
    const size_t steps = UndoSteps();

    // Without a class of its own: refused, unchecked again, nothing to undo.
    EXPECT_EQ(Change(m_panel, wxT("Separate files"), wxVariant(true)), 2);
    EXPECT_FALSE(m_panel->GetPropertyBool(wxT("Separate files")));
    EXPECT_EQ(UndoSteps(), steps);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("You must specify a derived class name in the Class property first\nand "
                                              "ensure that \"External implementation\" is not checked."));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Formwrighter Warning"));

    // With a class but no file names: No refuses, Yes names the files.
    m_panel->SetPropertyString(wxT("Class"), wxT("MyPanel"));
    // The warning names two conditions, a derived class and no external implementation, so both
    // are met here before the next attempt. These direct settings add no undo step, which keeps
    // the count in steps valid.
    m_panel->SetPropertyBool(wxT("External implementation"), false);
    EXPECT_EQ(Change(m_panel, wxT("Separate files"), wxVariant(true)), 2);
    EXPECT_FALSE(m_panel->GetPropertyBool(wxT("Separate files")));
    EXPECT_TRUE(m_panel->GetPropertyString(wxT("Implementation filename")).empty());
    EXPECT_EQ(Change(m_panel, wxT("Separate files"), wxVariant(true)), 0);
    // Entry 0 is the warning, entry 1 the question answered with No, and entry 2 the same question
    // answered with Yes.
    ASSERT_EQ(answers.Asked().size(), 3u);
    EXPECT_EQ(answers.Asked()[2].message,
              wxT("You must specify filenames before checking this option. Create filenames from the class name?"));
    EXPECT_EQ(answers.Asked()[2].style, long(wxYES_NO | wxICON_QUESTION));
    EXPECT_TRUE(m_panel->GetPropertyBool(wxT("Separate files")));
    // The names come from the class name in lower case: MyPanel gives mypanel.cpp and mypanel.h.
    EXPECT_EQ(m_panel->GetPropertyString(wxT("Implementation filename")), wxT("mypanel.cpp"));
    EXPECT_EQ(m_panel->GetPropertyString(wxT("Header filename")), wxT("mypanel.h"));
    // Two refusals and one success add a single step in all, so the file names and the check mark
    // are undone together.
    EXPECT_EQ(UndoSteps(), steps + 1);
}

// The first Save writes the code under the old class name, so the second has to carry the rename
// into text that already exists. Between the two, the document keeps a change record with the
// previous value, MyDialog.
TEST_F(WindowChangesTest, AClassRenameReachesTheRegeneratedHeader)
{
    AddHandler(m_dialog, wxString(), wxString());
    m_top->SetModified(true);
    ASSERT_TRUE(m_top->Save());

    EXPECT_EQ(Change(m_dialog, wxT("Class"), wxVariant(wxT("MyDialog2"))), 0);
    ASSERT_EQ(m_top->GetCodeChanges().size(), 1u);
    const wbCodeChange* change = m_top->GetCodeChanges()[0];
    EXPECT_EQ(change->m_property.GetName(), wxT("Class"));
    EXPECT_EQ(VariantToString(change->m_previousValue), wxT("MyDialog"));
    EXPECT_TRUE(change->m_className.empty());
    // The handler records follow the class.
    ASSERT_EQ(m_top->m_declarations.m_eventHandlers.size(), 1u);
    // The class is the last field of a record, after the final bar. AddHandler filed this one
    // under MyDialog, so the new ending shows that the rename rewrote it.
    EXPECT_TRUE(m_top->m_declarations.m_eventHandlers[0].EndsWith(wxT("|MyDialog2")));
    // The same value again records nothing.
    wbProperty* property = m_dialog->GetProperties().FindProperty(wxT("Class"));
    // The property is notified directly, with its present value passed as the old one. Equal
    // values must not queue a second change record.
    EXPECT_EQ(m_dialog->OnPropertyChanged(property, wxVariant(wxT("MyDialog2")), true), 0);
    EXPECT_EQ(m_top->GetCodeChanges().size(), 1u);

    m_top->SetModified(true);
    ASSERT_TRUE(m_top->Save());
    const std::string header = fwtest::ReadBytes(m_dir.File(wxT("mydialog.h")));
    EXPECT_NE(header.find("class MyDialog2"), std::string::npos) << header;
    // A search for the bare old name would also hit MyDialog2. The old name is therefore sought
    // with the character that would follow it: a colon or a space in the class line, an opening
    // parenthesis in a constructor.
    EXPECT_EQ(header.find("class MyDialog:"), std::string::npos) << header;
    EXPECT_EQ(header.find("class MyDialog "), std::string::npos) << header;
    // Constructors, destructor and their definitions follow the class, and
    // the two files compile together.
    EXPECT_EQ(header.find(" MyDialog("), std::string::npos) << header;
    EXPECT_NE(header.find("~MyDialog2("), std::string::npos) << header;
    const std::string source = fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp")));
    EXPECT_EQ(source.find("MyDialog::"), std::string::npos) << source;
    EXPECT_NE(source.find("MyDialog2::MyDialog2("), std::string::npos) << source;
    const fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", header}, {"mydialog.cpp", source}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << "\n" << header << "\n" << source;
}

// The numbers expected here are 1 for a value shared by two names, 2 for a value in the standard
// range, 3 for a value out of bounds, and 22 for a name shared by two controls.
TEST_F(WindowChangesTest, IdentifierChecks)
{
    wbProxy* button = AddButton(m_sizer, wxT("ID_BUTTON"), 10100);
    const struct
    {
        // The values sit on both sides of each limit. 4999 and 5999 still belong to the standard
        // range while 4998 and 6000 do not; -1 and 32766 are the outermost values accepted, so -2
        // and 32767 are reported.
        long value;
        std::vector<int> checks;
    } cases[] = {
        {4999, {2}}, {5999, {2}}, {4998, {}},   {6000, {}},  {-2, {3}},
        {32767, {3}}, {-1, {}},   {32766, {}}, {10100, {}},
    };
    for (const auto& c : cases)
    {
        button->SetPropertyLong(wxT("Id value"), c.value);
        EXPECT_EQ(Checks(button), c.checks) << c.value;
    }
    // A standard identifier is no clash with the standard range.
    button->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
    // 5100 lies between 4999 and 5999 and would give check 2 under a name of the user's own; the
    // name wxID_OK alone makes it acceptable.
    button->SetPropertyLong(wxT("Id value"), 5100);
    EXPECT_EQ(Checks(button), std::vector<int>{});

    // Two own names sharing a value: each names the other; one name and
    // one value are one identifier.
    button->SetPropertyString(wxT("Id name"), wxT("ID_ONE"));
    button->SetPropertyLong(wxT("Id value"), 10200);
    wbProxy* other = AddButton(m_sizer, wxT("ID_TWO"), 10200);
    std::vector<wxString> messages;
    EXPECT_EQ(Checks(button, &messages), std::vector<int>{1});
    ASSERT_EQ(messages.size(), 1u);
    // The link carries the number of the other element, so the expected text is built from that
    // element instead of being written out.
    EXPECT_EQ(messages[0], wxString::Format(wxT("Click <a href=\"proxy:%ld\">here</a> to see the element with the "
                                                "same identifier value."),
                                            wbElementLinkNumber(other)));
    EXPECT_EQ(Checks(other), std::vector<int>{1});
    // One name and one value are one identifier, but two controls of one
    // window under one own name are named as a clash of names.
    other->SetPropertyString(wxT("Id name"), wxT("ID_ONE"));
    EXPECT_EQ(Checks(button), std::vector<int>{22});
}

// A validator and its variable go together: either alone is named, and one
// that names a variable no one gave generates no code.
TEST_F(WindowChangesTest, ValidatorAndVariableChecks)
{
    wbProxy* button = AddButton(m_sizer, wxT("ID_BUTTON"), 10100);
    // Check 12 depends on the placeholder %VARIABLE% and not just on the two fields. MyValidator()
    // has no placeholder, so it needs no variable and is generated. A variable of a single blank
    // counts as no variable, so the text validator beside it is reported and produces nothing.
    const struct
    {
        const wxChar* variable;
        const wxChar* validator;
        std::vector<int> checks;
        bool generated;
    } cases[] = {
        {wxT(""), wxT(""), {}, false},
        {wxT("m_name"), wxT(""), {12}, false},
        {wxT("m_name"), wxT("wxGenericValidator(& %VARIABLE%)"), {}, true},
        {wxT(""), wxT("wxGenericValidator(& %VARIABLE%)"), {12}, false},
        {wxT(" "), wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"), {12}, false},
        {wxT(""), wxT("MyValidator()"), {}, true},
    };
    for (const auto& c : cases)
    {
        button->SetPropertyString(wxT("Data variable"), c.variable);
        button->SetPropertyString(wxT("Data validator"), c.validator);
        std::vector<wxString> messages;
        EXPECT_EQ(Checks(button, &messages), c.checks) << c.variable << " " << c.validator;
        wxString code;
        GenerateValidatorCode(button, code, 6);
        EXPECT_EQ(code.Contains(wxT("SetValidator")), c.generated) << c.validator << "\n" << code;
        // This is what would remain of "& %VARIABLE%)" if the placeholder were replaced by an
        // empty name, and it would not compile.
        EXPECT_FALSE(code.Contains(wxT("& )"))) << code;
    }
}

// Covers check 4 for surplus top-level sizers, check 9 for a style the target version does not
// have yet, and check 8 for a style it no longer uses.
TEST_F(WindowChangesTest, SizerAndStyleChecks)
{
    std::vector<wxString> messages;
    AddElement(m_panel, wxT("wbBoxSizerProxy"));
    EXPECT_EQ(Checks(m_panel), std::vector<int>{});
    AddElement(m_panel, wxT("wbGridSizerProxy"));
    AddElement(m_panel, wxT("wbBoxSizerProxy"));
    // Three top-level sizers give one finding for the window, not one for each surplus sizer.
    EXPECT_EQ(Checks(m_panel, &messages), std::vector<int>{4});
    EXPECT_EQ(messages, std::vector<wxString>{wxT("There should only be one top-level sizer in a window.")});

    wbProxy* button = AddButton(m_sizer, wxT("ID_BUTTON"), 10100);
    button->SetPropertyBool(wxT("wxFULL_REPAINT_ON_RESIZE"), true);
    // The style is reported for 2.4.0 and accepted for 2.5.1. "<Any>" and an empty target name no
    // version to compare with, so neither reports it.
    const struct
    {
        const wxChar* target;
        std::vector<int> checks;
    } cases[] = {{wxT("2.4.0"), {9}}, {wxT("2.5.1"), {}}, {wxT("<Any>"), {}}, {wxT(""), {}}};
    for (const auto& c : cases)
    {
        m_settings.m_data.m_targetWxVersion = c.target;
        messages.clear();
        EXPECT_EQ(Checks(button, &messages), c.checks) << c.target;
    }
    m_settings.m_data.m_targetWxVersion = wxT("2.4.0");
    // Checks appends to the vector, so messages of the last case in the loop would otherwise
    // precede the one compared here.
    messages.clear();
    Checks(button, &messages);
    // The link target repeats the check number and the style name, which together say what is to
    // be removed.
    EXPECT_EQ(messages, std::vector<wxString>{wxT("The style wxFULL_REPAINT_ON_RESIZE is not applicable to version "
                                                  "2.4.0 of wxWidgets. <a href=\"disablestyle:9,"
                                                  "wxFULL_REPAINT_ON_RESIZE\">Remove this style</a>.")});
    // An obsolete style on a later target.
    button->SetPropertyBool(wxT("wxFULL_REPAINT_ON_RESIZE"), false);
    // The newer style has just been switched off, so only this one can be reported. It is the
    // mirror of check 9: fine for 2.5.0, obsolete by 2.8.0.
    button->SetPropertyBool(wxT("wxNO_FULL_REPAINT_ON_RESIZE"), true);
    m_settings.m_data.m_targetWxVersion = wxT("2.8.0");
    EXPECT_EQ(Checks(button), std::vector<int>{8});
    m_settings.m_data.m_targetWxVersion = wxT("2.5.0");
    EXPECT_EQ(Checks(button), std::vector<int>{});
}

TEST_F(WindowChangesTest, TestRunClicksRunTheirActionOrStop)
{
    wbProxy* button = AddButton(m_sizer, wxT("ID_BUTTON"), 10100);
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* live = button->GetLiveWindow();
    ASSERT_NE(live, nullptr);
    wxWindow* parentWindow = live->GetParent();
    int reachedParent = 0;
    // Command events climb to parent windows when nothing handles them, so this counter shows
    // whether a click got past the pushed handler.
    parentWindow->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++reachedParent; });
    // A pushed handler sees events before the window does. It has to come off again before the
    // window is destroyed, which the PopEventHandler call at the end takes care of.
    live->PushEventHandler(new wbPrototypeEvtHandler(button));

    auto click = [&]() {
        wxCommandEvent event(wxEVT_BUTTON, 10100);
        event.SetEventObject(live);
        // Sending starts at GetEventHandler(), the top of the handler stack. Calling ProcessEvent
        // on the window itself would pass the pushed handler by.
        return live->GetEventHandler()->ProcessEvent(event);
    };

    // Without a handler, and with a handler without action: swallowed.
    fwtest::ScriptedAnswerer answers({wxOK});
    EXPECT_TRUE(click());
    AddHandler(button, wxString(), wxString());
    EXPECT_TRUE(click());
    EXPECT_EQ(reachedParent, 0);
    EXPECT_TRUE(answers.Asked().empty());

    // A message action shows its text, and the click goes nowhere else.
    GetElementDocument(button)->m_declarations.m_eventHandlers.Clear();
    AddHandler(button, wxT("SHOWMESSAGE"), wxT("Hello from the test"));
    EXPECT_TRUE(click());
    EXPECT_EQ(reachedParent, 0);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Hello from the test"));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Message"));
    EXPECT_EQ(answers.Asked()[0].style, long(wxOK | wxCENTRE));

    // Events that are not commands take their normal way.
    int sized = 0;
    // Despite its name the counter counts focus events. They do not climb to parents, so the
    // binding is on the button itself, and a count of 1 shows that the pushed handler let the
    // event through once.
    live->Bind(wxEVT_SET_FOCUS, [&](wxFocusEvent&) { ++sized; });
    wxFocusEvent focus(wxEVT_SET_FOCUS, live->GetId());
    focus.SetEventObject(live);
    live->GetEventHandler()->ProcessEvent(focus);
    EXPECT_EQ(sized, 1);
    // Passing true deletes the handler as well as removing it from the stack.
    live->PopEventHandler(true);
}

TEST_F(WindowChangesTest, AHiddenPanelGetsNoLiveWindows)
{
    wbProxy* inner = AddElement(m_panel, wxT("wbBoxSizerProxy"));
    wbProxy* button = AddButton(inner, wxT("ID_BUTTON"), 10100);
    m_panel->SetPropertyBool(wxT("Hidden"), true);
    // Creation succeeds for the dialog as a whole, since a hidden panel is skipped and not treated
    // as a failure. The button below it has no live parent and is left out with it.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    EXPECT_NE(m_dialog->GetLiveWindow(), nullptr);
    EXPECT_EQ(m_panel->GetLiveWindow(), nullptr);
    EXPECT_EQ(button->GetLiveWindow(), nullptr);
    // Nor does a child made again on its own.
    EXPECT_TRUE(button->CreateLiveWindows(true));
    EXPECT_EQ(button->GetLiveWindow(), nullptr);
}

TEST_F(WindowChangesTest, AChangeInAPanelWithSeparateFilesMarksBothDocuments)
{
    m_panel->SetPropertyString(wxT("Class"), wxT("MyPanel"));
    m_panel->SetPropertyBool(wxT("Separate files"), true);
    wbProxy* inner = AddElement(m_panel, wxT("wbBoxSizerProxy"));
    wbProxy* button = AddButton(inner, wxT("ID_BUTTON"), 10100);
    // The document is fetched after "Separate files" is set, when the panel has one of its own.
    // The checks below rely on it being a different document from m_top.
    pmDocument* panelDocument = GetElementDocument(m_panel);
    ASSERT_NE(panelDocument, nullptr);
    // Building the tree may have set these flags, so all three are cleared and only MarkModified
    // can account for what is found afterwards.
    m_top->SetModified(false);
    panelDocument->SetModified(false);
    m_project->SetModified(false);

    button->MarkModified();
    EXPECT_TRUE(m_top->IsModified());
    EXPECT_TRUE(panelDocument->IsModified());
    EXPECT_TRUE(m_project->IsModified());

    // Outside the panel only the top-level document is concerned.
    panelDocument->SetModified(false);
    m_sizer->MarkModified();
    EXPECT_FALSE(panelDocument->IsModified());
}

namespace
{
// The wizard runner is a free function with no state of its own, so its answer is passed through
// this variable. An empty answer stands for a cancelled wizard.
wxString g_wizardAnswer;
wxString AnswerAsWizard(wbProxy*, const wxString&) { return g_wizardAnswer; }
}  // namespace

TEST_F(WindowChangesTest, TextureHintAndDataClassWizard)
{
    // One reply is enough for two texture changes, because the hint must appear only for the
    // first.
    fwtest::ScriptedAnswerer answers({wxOK});
    // The first texture of a class without a paint handler brings the hint
    // once; the next texture nothing.
    EXPECT_EQ(Change(m_dialog, wxT("Texture"), wxVariant(wxT("stone.png"))), 0);
    EXPECT_EQ(Change(m_dialog, wxT("Texture"), wxVariant(wxT("wood.png"))), 0);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Formwrighter Information"));
    EXPECT_EQ(answers.Asked()[0].message, wxT("Enable the wxEVT_PAINT handler for this class to have Formwrighter "
                                              "generate texture painting code."));

    // Without a wizard the typed data class name stands; a cancelled
    // wizard refuses the name, one that finishes gives its own.
    EXPECT_EQ(Change(m_dialog, wxT("Data class name"), wxVariant(wxT("MyData"))), 0);
    EXPECT_EQ(m_dialog->GetPropertyString(wxT("Data class name")), wxT("MyData"));
    // The name is emptied first; otherwise the value accepted above would hide whether the
    // cancelled wizard had refused the new one.
    m_dialog->SetPropertyString(wxT("Data class name"), wxString());
    wbSetDataTransferWizardRunner(&AnswerAsWizard);
    g_wizardAnswer.clear();
    EXPECT_EQ(Change(m_dialog, wxT("Data class name"), wxVariant(wxT("MyData"))), 2);
    EXPECT_TRUE(m_dialog->GetPropertyString(wxT("Data class name")).empty());
    g_wizardAnswer = wxT("ChosenData");
    // The typed MyData is only what the wizard starts from; the property ends up with the wizard's
    // ChosenData.
    EXPECT_EQ(Change(m_dialog, wxT("Data class name"), wxVariant(wxT("MyData"))), 0);
    EXPECT_EQ(m_dialog->GetPropertyString(wxT("Data class name")), wxT("ChosenData"));
    // The runner is a global setting and would otherwise still answer for tests that run later in
    // the same process.
    wbSetDataTransferWizardRunner(nullptr);
}
