// The element view's "Event handlers" page on MyDialog with a button ID_OK:
// what ticking, naming and unticking a handler stores, and what the
// generated class then does with the user's code.
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/cmdproc.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/markup.h"
#include "dialogs/removefunctiondialog.h"
#include "editor/eventhandlereditor.h"
#include "elementviewfixture.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "support/logcapture.h"

namespace
{
// Rows are looked up in the list by these texts, and a stored entry begins with the same text, so
// one constant serves both clicking a row and checking what it stored.
const char* const kClick = "wxEVT_COMMAND_BUTTON_CLICKED";
const char* const kUpdate = "wxEVT_UPDATE_UI";

// The generated dialog made, its button clicked by an event sent to it.
const char* const kClickMain = R"(#include <wx/wx.h>
#include "mydialog.h"

bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    for (wxWindow* child : dialog->GetChildren())
    {
        if (!wxDynamicCast(child, wxButton))
            continue;
        wxCommandEvent click(wxEVT_BUTTON, child->GetId());
        click.SetEventObject(child);
        child->GetEventHandler()->ProcessEvent(click);
    }
    dialog->Destroy();
    return false;
}
)";

// The view's services, with the removal question answered by the dialog
// the designer shows.
class RemovalDialogServices : public fwtest::ElementViewServices
{
public:
    bool ConfirmFunctionRemoval(const wxString& qualifiedName, const wxString& lines) override
    {
        // The leading :: is needed: a plain name would find this two-argument member first and the
        // call would not compile.
        return ::ConfirmFunctionRemoval(nullptr, qualifiedName, lines);
    }
};

// Fixture that puts a button with id ID_OK inside a sizer on MyDialog, opens the design and
// selects the button, so a test starts on the button's handler page. The helpers act as the user
// does on the list, then read the stored entries, the queue of code changes and the generated
// file.
class EventHandlerPageTest : public fwtest::ElementViewTest
{
protected:
    void SetUp() override
    {
        ElementViewTest::SetUp();
        // Must follow the base SetUp, which installs its own services; in the other order the
        // removal question would not reach the dialog.
        wbSetModelServices(&m_removalServices);
        wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        m_button = AddElement(sizer, wxT("wbButtonProxy"));
        // Set before any handler is ticked, because default function names are built from the id:
        // ID_OK gives OnOkClick and OnOkUpdate.
        m_button->SetPropertyString(wxT("Id name"), wxT("ID_OK"));
        Show();
        m_view->SelectDocument(m_button->GetDocument());
        m_page = m_view->GetEventHandlersPage();
        m_list = wxDynamicCast(m_page->FindWindow(wbEventHandlerEditor::ID_HANDLER_LIST), wxCheckListBox);
        ASSERT_NE(m_list, nullptr);
    }

    // Gives wxNOT_FOUND when the list has no such event; Tick asserts on that before using the
    // row.
    int Row(const char* eventType) const { return m_list->FindString(eventType); }
    // Clicks a row's box, as the list reports it.
    void Tick(const char* eventType, bool on)
    {
        const int row = Row(eventType);
        ASSERT_NE(row, wxNOT_FOUND) << eventType;
        // Check changes the box without sending an event, so the event a real click would cause is
        // built and sent by hand below.
        m_list->Check(row, on);
        wxCommandEvent event(wxEVT_CHECKLISTBOX, m_list->GetId());
        event.SetInt(row);
        event.SetEventObject(m_list);
        m_list->ProcessWindowEvent(event);
    }
    // Makes the row the current one, as a click on its text does. Tick leaves the selection alone,
    // and EditFunctionName works on the selected row, so a test calls this first to edit another
    // row than the click row.
    void Select(const char* eventType)
    {
        const int row = Row(eventType);
        m_list->SetSelection(row);
        wxCommandEvent event(wxEVT_LISTBOX, m_list->GetId());
        event.SetInt(row);
        event.SetEventObject(m_list);
        m_list->ProcessWindowEvent(event);
    }
    // The live array in the button's own document, not a copy, so undo and redo show in it at
    // once. An entry has five fields split by "|": event type, function, action keyword, parameter
    // and class. Entries stand in the order they were ticked.
    wxArrayString& Entries() const
    {
        return wxDynamicCast(m_button->GetDocument(), wbDialogDocument)->m_declarations.m_eventHandlers;
    }
    // The kind-1 changes: functions queued for removal.
    int QueuedRemovals() const
    {
        int count = 0;
        // The queue is read from the top-level document, although the entries are kept in the
        // button's. Each comparison adds 1 or 0.
        for (const wbCodeChange* change : m_top->GetCodeChanges())
            count += change->m_state == 1;
        return count;
    }
    bool Generate()
    {
        // Marked modified each time, so a generation that follows no edit starts from the same
        // state as one that does.
        m_top->SetModified(true);
        return m_top->RegenerateCode(false, true, false);
    }
    // Read from disk on each call, so it gives the last generation or whatever a test wrote over
    // it since.
    std::string Source() const { return fwtest::ReadBytes(Path("mydialog.cpp")); }

    // A member, because its address is handed to wbSetModelServices: it lives until after
    // TearDown, which runs before the fixture is destroyed.
    RemovalDialogServices m_removalServices;
    wbProxy* m_button = nullptr;
    wbEventHandlerEditor* m_page = nullptr;
    wxCheckListBox* m_list = nullptr;
};

TEST_F(EventHandlerPageTest, ATickedRowIsAnUndoableEntryAndItsHandlerRunsInTheBuiltProgram)
{
    // The click row is the first: shown selected, it takes the dialog's class.
    EXPECT_EQ(m_list->GetSelection(), Row(kClick));
    Tick(kClick, true);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Entries()[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnOkClick|NONE||MyDialog"));
    // A row never selected names no class.
    Tick(kUpdate, true);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[1], wxT("wxEVT_UPDATE_UI|OnOkUpdate|NONE||"));
    EXPECT_TRUE(m_top->IsModified());

    wxCommandProcessor* history = m_top->GetHistory();
    ASSERT_NE(history, nullptr);
    // Each tick is one command, so the first undo takes back only the update handler and the
    // second the click handler.
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_FALSE(m_list->IsChecked(Row(kUpdate)));
    ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(Entries().empty());
    EXPECT_FALSE(m_list->IsChecked(Row(kClick)));
    ASSERT_TRUE(history->Redo());
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(m_list->IsChecked(Row(kClick)));

    ASSERT_TRUE(Generate());
    std::string source = Source();
    EXPECT_NE(source.find("EVT_BUTTON( ID_OK, MyDialog::OnOkClick )"), std::string::npos) << source;
    // The inner search starts the outer one at the handler's definition, so the Skip call found is
    // not one from an earlier function. If the definition is absent, the outer search starts at
    // npos and also gives npos, so the one assertion covers both.
    const size_t body = source.find("event.Skip();", source.find("void MyDialog::OnOkClick"));
    ASSERT_NE(body, std::string::npos) << source;
    source.insert(body, "std::printf(\"clicked\\n\");\n");
    fwtest::CompileRunResult result =
        fwtest::CompileAndRun({{"mydialog.h", fwtest::ReadBytes(Path("mydialog.h"))},
                               {"mydialog.cpp", "#include <cstdio>\n" + source},
                               {"main.cpp", kClickMain},
                               fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << source;
    EXPECT_NE(result.run.output.find("clicked\n"), std::string::npos) << result.run.output;
}
// A user who took the markers away and wrote a body of their own.
std::string WithUserBody(std::string source, const std::string& function)
{
    // The opening bracket keeps a longer name with the same beginning from matching. The function
    // must be in the source with its marker block still in place.
    const size_t at = source.find("void MyDialog::" + function + "(");
    const size_t begin = source.find("////@begin", at);
    const size_t end = source.find("\n", source.find("////@end", begin));
    // The replaced span runs from the begin marker through the newline after the end marker. With
    // begin at 100 and that newline at 180, 81 characters go, so no blank line is left behind.
    source.replace(begin, end + 1 - begin, "\tstd::printf(\"user body\\n\");\n");
    return "#include <cstdio>\n" + source;
}

TEST_F(EventHandlerPageTest, ARenamedHandlerKeepsTheUserBodyAndRefusesANameThatIsNoIdentifier)
{
    Tick(kClick, true);
    ASSERT_TRUE(Generate());
    ASSERT_TRUE(fwtest::WriteBytes(Path("mydialog.cpp"), WithUserBody(Source(), "OnOkClick")));

    {
        // Both names must be refused: the first holds the separator of the stored entry, the
        // second starts with a digit. EnterText does not record its requests, so the two recorded
        // questions are the refusal messages.
        fwtest::TextAnswerer answers({wxT("On|Ok"), wxT("2Ok")});
        m_page->EditFunctionName();
        m_page->EditFunctionName();
        ASSERT_EQ(answers.Asked().size(), 2u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Change Function Name"));
    }
    // Neither refused name reached the entry; it is still the one ticking made.
    EXPECT_EQ(Entries()[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnOkClick|NONE||MyDialog"));

    fwtest::TextAnswerer answers({wxT("OnOkPressed")});
    m_page->EditFunctionName();
    EXPECT_EQ(Entries()[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnOkPressed|NONE||MyDialog"));
    ASSERT_TRUE(Generate());
    const std::string source = Source();
    EXPECT_EQ(source.find("OnOkClick"), std::string::npos) << source;
    EXPECT_NE(source.find("EVT_BUTTON( ID_OK, MyDialog::OnOkPressed )"), std::string::npos) << source;
    // The user's line directly after the opening brace shows that generation moved the body to the
    // new name without putting a marker block back in.
    EXPECT_NE(source.find("void MyDialog::OnOkPressed( wxCommandEvent& event )\n{\n\tstd::printf(\"user body\\n\");"),
              std::string::npos)
        << source;
    // No include is added here, since WithUserBody wrote one to the file; the build also depends
    // on generation having kept it.
    fwtest::CompileRunResult result = fwtest::CompileAndRun(
        {{"mydialog.h", fwtest::ReadBytes(Path("mydialog.h"))}, {"mydialog.cpp", source}, {"main.cpp", kClickMain},
         fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << source;
    EXPECT_NE(result.run.output.find("user body\n"), std::string::npos) << result.run.output;
}

TEST_F(EventHandlerPageTest, ANewIdNameRenamesDerivedHandlersOnly)
{
    Tick(kClick, true);
    // Selected before it is ticked, so its entry takes the class MyDialog and the rename below
    // applies to this row.
    Select(kUpdate);
    Tick(kUpdate, true);
    fwtest::TextAnswerer answers({wxT("HandleOk")});
    m_page->EditFunctionName();

    ASSERT_EQ(Change(m_button, wxT("Id name"), wxVariant(wxT("ID_APPLY"))), 0);
    ASSERT_EQ(Entries().size(), 2u);
    // OnOkClick is the name derived from ID_OK, so it follows the id and becomes OnApplyClick.
    // HandleOk differs from the derived OnOkUpdate, so it counts as the user's choice and stays.
    EXPECT_EQ(Entries()[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnApplyClick|NONE||MyDialog"));
    EXPECT_EQ(Entries()[1], wxT("wxEVT_UPDATE_UI|HandleOk|NONE||MyDialog"));
    // The page shows the new names.
    Select(kClick);
    auto* name = wxDynamicCast(m_page->FindWindow(wbEventHandlerEditor::ID_FUNCTION_NAME), wxTextCtrl);
    EXPECT_EQ(name->GetValue(), wxT("OnApplyClick"));
}

TEST_F(EventHandlerPageTest, ActionsAreStoredByKeywordAndAParameterCannotHoldTheSeparator)
{
    // The click row is already selected by SetUp, so the action and parameter controls edit its
    // entry.
    Tick(kClick, true);
    auto* action = wxDynamicCast(m_page->FindWindow(wbEventHandlerEditor::ID_ACTION), wxChoice);
    auto* parameter = wxDynamicCast(m_page->FindWindow(wbEventHandlerEditor::ID_PARAMETER), wxComboBox);
    ASSERT_EQ(action->GetCount(), 6u);
    const char* keywords[] = {"NONE", "SHOWWINDOW", "SHOWUNIQUEWINDOW", "DESTROYWINDOW", "SHOWMESSAGE", "SHOWHELP"};
    // Counts down so that the last action chosen is row 0, NONE, which the final check of the
    // entry expects. The keywords stand in the order of the choice's rows.
    for (int i = 5; i >= 0; --i)
    {
        action->SetSelection(i);
        wxCommandEvent chosen(wxEVT_CHOICE, action->GetId());
        chosen.SetInt(i);
        chosen.SetEventObject(action);
        action->ProcessWindowEvent(chosen);
        wxString type, function, keyword, value, cls;
        SplitEventHandlerSpec(Entries()[0], type, function, keyword, value, cls);
        EXPECT_EQ(keyword, keywords[i]);
        // The window actions offer the project's windows.
        EXPECT_EQ(parameter->GetCount(), i >= 1 && i <= 3 ? 1u : 0u) << i;
    }

    fwtest::ScriptedAnswerer answers({wxOK});
    // Setting the text is enough to make the page react, so no event is sent by hand. The refused
    // text is cleared from the field, and the next value is stored whole.
    parameter->SetValue(wxT("Hello|there"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(parameter->GetValue(), wxEmptyString);
    parameter->SetValue(wxT("Hello there"));
    EXPECT_EQ(Entries()[0], wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnOkClick|NONE|Hello there|MyDialog"));
}

TEST_F(EventHandlerPageTest, AnUntickedHandlerIsOfferedLineForLineAndRemovedOrKeptWhole)
{
    Tick(kClick, true);
    ASSERT_TRUE(Generate());
    ASSERT_TRUE(fwtest::WriteBytes(Path("mydialog.cpp"), WithUserBody(Source(), "OnOkClick")));
    const std::string function =
        "void MyDialog::OnOkClick( wxCommandEvent& event )\n{\n\tstd::printf(\"user body\\n\");\n}\n";
    ASSERT_NE(Source().find(function), std::string::npos) << Source();

    Tick(kClick, false);
    Tick(kClick, true);
    Tick(kClick, false);
    // Two unticks with a tick between them must leave one removal, or the user would be asked
    // twice about the same function.
    EXPECT_EQ(QueuedRemovals(), 1);

    // Unattended, the function is kept and named in the log.
    {
        fwtest::LogCapture log;
        ASSERT_TRUE(Generate());
        EXPECT_TRUE(log.Contains(wxT("MyDialog::OnOkClick"))) << log.Dump();
    }
    // The file with the function kept is the baseline that both answers below are compared with.
    const std::string kept = Source();
    EXPECT_NE(kept.find(function), std::string::npos) << kept;

    // With the designer's dialog: Keep changes nothing, Remove takes exactly
    // the lines shown.
    wbMessageAnswerer* unattended = SetMessageAnswerer(nullptr);
    // Cancel has to come first: it leaves the file equal to the baseline, while after OK there
    // would be no function left to offer.
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        Tick(kClick, true);
        Tick(kClick, false);
        wxString shown;
        // Starts true so that a dialog that never appears fails the check below. A dialog without
        // the text control gives false here, but then the shown text is empty and the prefix check
        // fails.
        bool editable = true;
        fwtest::ModalDialogAnswerer dialogs([&](wxDialog* dialog) {
            auto* text = wxDynamicCast(dialog->FindWindow(wbRemoveFunctionDialog::ID_FUNCTION_TEXT), wxTextCtrl);
            shown = text ? text->GetValue() : wxString();
            editable = text && text->IsEditable();
            return answer;
        });
        ASSERT_TRUE(Generate());
        EXPECT_EQ(dialogs.Count(), 1);
        EXPECT_FALSE(editable);
        // The definition with the comment above it, whole lines.
        const std::string lines(shown.utf8_str());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the shown text begins with this comment and function.
        EXPECT_EQ(lines.rfind("/*\n * wxEVT_COMMAND_BUTTON_CLICKED event handler for ID_OK\n */\n\n" + function, 0), 0u)
            << lines;
        // The shown text must occur in the file byte for byte. After OK the file must equal the
        // baseline with that span cut: 40 characters at 200 leave those before 200 and those from
        // 240 on.
        const size_t at = kept.find(lines);
        ASSERT_NE(at, std::string::npos);
        if (answer == wxID_CANCEL)
            EXPECT_EQ(Source(), kept);
        else
            EXPECT_EQ(Source(), kept.substr(0, at) + kept.substr(at + lines.size()));
    }
    // Puts back the answerer that was taken out so that the real dialog could appear.
    SetMessageAnswerer(unattended);
}
}  // namespace

namespace
{
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Goes on one character after each match, so overlapping matches count too: "aa" occurs twice
    // in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Whatever the order of ticking, unticking, undoing and redoing a handler,
// and whether its function is kept or removed, the generated class builds
// and has the function once.
TEST_F(EventHandlerPageTest, TheClassCompilesAfterAnySequenceOfTickingUntickingUndoingAndRedoing)
{
    wxCommandProcessor* history = m_top->GetHistory();
    ASSERT_NE(history, nullptr);
    const std::string marker = "////@begin wxEVT_COMMAND_BUTTON_CLICKED event handler for ID_OK in MyDialog.";
    const std::string userLine = "\tstd::printf(\"mine\\n\");\n";
    // Each step, then a generation that must build.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"tick", [&] { Tick(kClick, true); }},
        {"undo", [&] { ASSERT_TRUE(history->Undo()); }},
        {"tick again", [&] { Tick(kClick, true); }},
        {"untick", [&] { Tick(kClick, false); }},
        {"undo the untick", [&] { ASSERT_TRUE(history->Undo()); }},
        {"redo the untick", [&] { ASSERT_TRUE(history->Redo()); }},
        {"undo twice", [&] { ASSERT_TRUE(history->Undo()); ASSERT_TRUE(history->Undo()); }},
        {"redo", [&] { ASSERT_TRUE(history->Redo()); }},
    };
    bool userCodeAdded = false;
    for (const auto& [name, step] : steps)
    {
        SCOPED_TRACE(name);
        // An assertion that fails inside a step leaves only that step's function, not the test.
        step();
        // Unattended: the function is kept, so the user's code in it stays.
        ASSERT_TRUE(Generate());
        std::string source = Source();
        // The entry exists after "tick", "tick again", "undo the untick" and the last "redo", and
        // is gone after the other four steps. "undo twice" takes back the untick and then the
        // tick, so the redo brings back only the tick.
        const bool declared = Entries().size() == 1;
        // Never two blocks of one name: a kept function's block loses its
        // markers and stays as the user's code.
        EXPECT_LE(Occurrences(source, marker), 1u) << source;
        EXPECT_LE(Occurrences(source, "void MyDialog::OnOkClick("), 1u) << source;
        if (!userCodeAdded && declared)
        {
            // The user writes a line of their own before the block.
            const size_t begin = source.find(marker);
            ASSERT_NE(begin, std::string::npos) << source;
            // The user's line goes in first because begin was measured without the include; adding
            // the 18 characters of the include first would shift the marker away from it.
            source.insert(begin, userLine);
            source.insert(0, "#include <cstdio>\n");
            ASSERT_TRUE(fwtest::WriteBytes(Path("mydialog.cpp"), source));
            userCodeAdded = true;
        }
        else if (userCodeAdded)
        {
            // Checked in the steps without an entry too: the line must be neither lost with the
            // handler nor doubled when it returns.
            EXPECT_EQ(Occurrences(source, userLine), 1u) << source;
        }
        const fwtest::CompileRunResult result =
            fwtest::CompileAndRun({{"mydialog.h", fwtest::ReadBytes(Path("mydialog.h"))},
                                   {"mydialog.cpp", Source()},
                                   {"main.cpp", kClickMain},
                                   fwtest::TestProgramMain()});
        ASSERT_TRUE(result.Compiled()) << result.compile.output << Source() << fwtest::ReadBytes(Path("mydialog.h"));
        // Without an entry the event table does not lead the click to the function, so those steps
        // check only that the class builds.
        if (declared && userCodeAdded)
        {
            EXPECT_NE(result.run.output.find("mine\n"), std::string::npos) << result.run.output;
        }
    }
}
}  // namespace
