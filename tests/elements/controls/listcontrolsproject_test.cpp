// A dialog with a choice, a combo box, a list box and a check list box,
// designed on the surface, edited through the undoable property command,
// saved in the project file and opened again, then generated, compiled
// against the real toolkit and run.
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "model/dialogcommand.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/testsupport.h"

namespace
{
// The elements of the design, found by class in a dialog's sizer.
struct ListDesign
{
    wbProxy* dialog = nullptr;
    wbProxy* choice = nullptr;
    wbProxy* combo = nullptr;
    wbProxy* list = nullptr;
    wbProxy* checks = nullptr;
};

// Searches the direct children of the dialog's one child, the sizer, and sorts them by class name.
// Should a class occur twice, the later element replaces the earlier. The test calls it on the
// designed dialog and again on the reopened one, so both are picked out by the same rule.
ListDesign FindListDesign(wbProxy* dialog)
{
    ListDesign design;
    design.dialog = dialog;
    // A null dialog or any child count but one returns with the four control pointers still null,
    // and GetChild(0) is not reached.
    if (!dialog || dialog->GetChildCount() != 1)
        return design;
    for (wbProxy* child : dialog->GetChild(0)->GetChildren())
    {
        if (child->IsExactlyClass(wxT("wbChoiceProxy")))
            design.choice = child;
        else if (child->IsExactlyClass(wxT("wbComboBoxProxy")))
            design.combo = child;
        else if (child->IsExactlyClass(wxT("wbListBoxProxy")))
            design.list = child;
        else if (child->IsExactlyClass(wxT("wbCheckListBoxProxy")))
            design.checks = child;
    }
    return design;
}

class ListControlsProjectTest : public fwtest::DesignProjectTest
{
protected:
    // One property change as the property editor makes it; the element's
    // answer.

    // The program around a dialog class's generated pieces: the class
    // declaration and constructors, CreateControls with the tree's creation
    // code, and a main that makes the dialog, runs `report` on it and ends.
    static std::vector<fwtest::SourceFile> DialogProgram(wbProxy* dialog, const std::string& report)
    {
        const wxString className = dialog->GetPropertyString(wxT("Class"));
        // The report text is pasted in as the body of Report, so it must be whole statements that
        // use the parameter named dialog. The flush comes before Destroy because output to a pipe
        // is buffered, and the test reads what was printed.
        const std::string main = "#include <wx/wx.h>\n#include <wx/checklst.h>\n#include <cstdio>\n"
                                 "#include \"dialog.h\"\n"
                                 "static void Report(wxDialog* dialog)\n{\n" +
                                 report +
                                 "}\n"
                                 "bool StartTestProgram(wxApp&)\n{\n"
                                 "    wxDialog* dialog = new " +
                                 std::string(className.utf8_str()) +
                                 "(nullptr);\n"
                                 "    Report(dialog);\n"
                                 "    std::fflush(stdout);\n"
                                 "    dialog->Destroy();\n"
                                 "    return false;\n}\n";
        std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
        files.push_back(fwtest::TestProgramMain());
        return files;
    }
};

// What the generated program prints of its controls.
const char* const kListReport = R"(
    for (wxWindow* child : dialog->GetChildren())
    {
        if (wxCheckListBox* checks = wxDynamicCast(child, wxCheckListBox))
            std::printf("checklistbox count=%u checked0=%d\n", checks->GetCount(), checks->IsChecked(0) ? 1 : 0);
        else if (wxListBox* list = wxDynamicCast(child, wxListBox))
        {
            wxArrayInt selections;
            list->GetSelections(selections);
            std::printf("listbox count=%u first=%s multiple=%d extended=%d sorted=%d selection=%s\n",
                        list->GetCount(), (const char*) list->GetString(0).utf8_str(),
                        list->HasMultipleSelection() ? 1 : 0,
                        (list->GetWindowStyleFlag() & wxLB_EXTENDED) ? 1 : 0,
                        list->IsSorted() ? 1 : 0,
                        selections.size() == 1 ? (const char*) list->GetString(selections[0]).utf8_str() : "?");
        }
        else if (wxComboBox* combo = wxDynamicCast(child, wxComboBox))
            std::printf("combobox count=%u readonly=%d selection=%s\n", combo->GetCount(),
                        (combo->GetWindowStyleFlag() & wxCB_READONLY) ? 1 : 0,
                        (const char*) combo->GetStringSelection().utf8_str());
        else if (wxChoice* choice = wxDynamicCast(child, wxChoice))
            std::printf("choice count=%u selection=%s empty=%d\n", choice->GetCount(),
                        (const char*) choice->GetStringSelection().utf8_str(),
                        choice->GetCount() > 2 && choice->GetString(2).empty() ? 1 : 0);
    }
)";
}  // namespace

// Follows one design through its whole life, and each stage relies on the one before: the edits
// are checked on live windows, after undo and redo, in the reopened file and in the output of the
// compiled program. The expected values at the end are therefore those of the edits table.
TEST_F(ListControlsProjectTest, DesignedEditedSavedReopenedGeneratedAndRun)
{
    // Stays in place for the whole test, with no scripted answers and wxNO to fall back on, so a
    // question raised by a refused value does not wait for a user.
    fwtest::ScriptedAnswerer answers({}, wxNO);
    pmProject* project = MakeProject();
    wbDialogDocument* document = AddTopLevel(project, wxT("ListsDialog"));
    wbProxy* dialog = document->GetElement();
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    for (const wxChar* className : {wxT("wbChoiceProxy"), wxT("wbComboBoxProxy"), wxT("wbListBoxProxy"),
                                    wxT("wbCheckListBoxProxy")})
        AddElement(sizer, className);
    ListDesign design = FindListDesign(dialog);
    ASSERT_NE(design.choice, nullptr);
    ASSERT_NE(design.combo, nullptr);
    ASSERT_NE(design.list, nullptr);
    ASSERT_NE(design.checks, nullptr);
    ASSERT_TRUE(dialog->CreateLiveWindows(true));
    for (wbProxy* element : {design.choice, design.combo, design.list, design.checks})
        ASSERT_NE(element->GetLiveWindow(), nullptr);

    // The edits, each one undoable step.
    wxCommandProcessor* history = document->GetHistory();
    ASSERT_NE(history, nullptr);
    // Rows are applied from top to bottom. Strings come before the initial value that names one of
    // them, and the last two rows are the steps undone further down. The comparison after
    // reopening picks rows 0, 2 and 5 as the first of their element, so a row put in between needs
    // those indices moved.
    struct ListEdit
    {
        wbProxy* element;
        const char* name;
        wxVariant value;
    } edits[] = {
        {design.choice, "Strings", wxVariant(wxT("a|b||c"))},
        {design.choice, "Initial value", wxVariant(wxT("b"))},
        {design.combo, "Strings", wxVariant(wxT("x|y"))},
        {design.combo, "Initial value", wxVariant(wxT("y"))},
        {design.combo, "wxCB_READONLY", wxVariant(true)},
        {design.list, "Strings", wxVariant(wxT("pear|apple|fig"))},
        {design.list, "Initial value", wxVariant(wxT("Fig"))},
        {design.list, "wxLB_EXTENDED", wxVariant(true)},
        {design.list, "wxLB_SORT", wxVariant(true)},
        {design.checks, "Strings", wxVariant(wxT("one|two|"))},
    };
    for (const ListEdit& e : edits)
    {
        const size_t steps = history->GetCommands().GetCount();
        EXPECT_EQ(Change(e.element, e.name, e.value), 0) << e.name;
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1) << e.name;
    }
    // A refused value from the window base records nothing.
    const size_t steps = history->GetCommands().GetCount();
    for (wbProxy* element : {design.choice, design.combo, design.list, design.checks})
    {
        EXPECT_EQ(Change(element, wxT("Stretch factor"), wxVariant(-3L)), 2);
        EXPECT_EQ(element->GetPropertyLong(wxT("Stretch factor")), 0);
    }
    EXPECT_EQ(history->GetCommands().GetCount(), steps);
    // The test does not touch these two styles itself. With wxCB_READONLY and wxLB_EXTENDED on,
    // they must read off, and the step count above shows that this took no extra command.
    EXPECT_FALSE(design.combo->GetPropertyBool(wxT("wxCB_DROPDOWN")));
    EXPECT_FALSE(design.list->GetPropertyBool(wxT("wxLB_SINGLE")));

    // The surface shows the edits.
    auto* choice = wxDynamicCast(design.choice->GetLiveWindow(), wxChoice);
    ASSERT_NE(choice, nullptr);
    // The text a|b||c makes four entries: a, b, an empty one and c.
    EXPECT_EQ(choice->GetCount(), 4u);
    EXPECT_EQ(choice->GetStringSelection(), wxT("b"));
    auto* combo = wxDynamicCast(design.combo->GetLiveWindow(), wxComboBox);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->GetWindowStyleFlag() & wxCB_READONLY);
    EXPECT_EQ(combo->GetStringSelection(), wxT("y"));
    auto* list = wxDynamicCast(design.list->GetLiveWindow(), wxListBox);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasMultipleSelection());
    EXPECT_EQ(list->GetString(0), wxT("apple"));
    wxArrayInt selections;
    ASSERT_EQ(list->GetSelections(selections), 1);
    // Kept as text because the program's output is compared with it at the end, so the surface and
    // the program must select the same entry.
    const wxString surfaceSelection = list->GetString(selections[0]);
    // The edit stored Fig, the entry is fig: the match ignores case and the list shows its own
    // spelling.
    EXPECT_EQ(surfaceSelection, wxT("fig"));
    auto* checks = wxDynamicCast(design.checks->GetLiveWindow(), wxCheckListBox);
    ASSERT_NE(checks, nullptr);
    // The closing bar in one|two| adds no third entry, unlike the empty piece between two bars in
    // the choice.
    EXPECT_EQ(checks->GetCount(), 2u);

    // Undo empties the check list and takes the sorting back off the live
    // list; redo does both again.
    ASSERT_TRUE(history->Undo());
    // The pointer from before the undo is used again here and after the redo, so changing the
    // strings must keep the same check list window.
    EXPECT_EQ(checks->GetCount(), 0u);
    ASSERT_TRUE(history->Undo());
    EXPECT_FALSE(design.list->GetPropertyBool(wxT("wxLB_SORT")));
    ASSERT_NE(design.list->GetLiveWindow(), nullptr);
    // pear comes first again because sorting affects the live list alone; the stored strings keep
    // their typed order. The window is fetched anew, as a change of style may replace it.
    EXPECT_EQ(static_cast<wxListBox*>(design.list->GetLiveWindow())->GetString(0), wxT("pear"));
    ASSERT_TRUE(history->Redo());
    ASSERT_TRUE(history->Redo());
    EXPECT_TRUE(design.list->GetPropertyBool(wxT("wxLB_SORT")));
    EXPECT_EQ(static_cast<wxListBox*>(design.list->GetLiveWindow())->GetString(0), wxT("apple"));
    EXPECT_EQ(checks->GetCount(), 2u);

    // Saved and opened again, the elements come back with their values.
    ASSERT_TRUE(Save(project));
    project = Reopen(project);
    ASSERT_NE(project, nullptr);
    wbDialogDocument* reopened = FirstTopLevel(project);
    ASSERT_NE(reopened, nullptr);
    design = FindListDesign(reopened->GetElement());
    ASSERT_NE(design.choice, nullptr);
    ASSERT_NE(design.combo, nullptr);
    ASSERT_NE(design.list, nullptr);
    ASSERT_NE(design.checks, nullptr);
    for (const ListEdit& e : edits)
    {
        // The rows still hold the elements of the first project. They are compared as pointers,
        // not followed, to learn which reopened control a row now stands for; what is not choice,
        // combo or list is the check list.
        wbProxy* element = e.element == edits[0].element   ? design.choice
                           : e.element == edits[2].element ? design.combo
                           : e.element == edits[5].element ? design.list
                                                           : design.checks;
        // Both sides are text, so strings and switches go through one check. For the list's
        // initial value this expects Fig as typed, not the selected fig.
        EXPECT_EQ(element->GetPropertyString(e.name), VariantToString(e.value)) << e.name;
    }
    EXPECT_FALSE(design.combo->GetPropertyBool(wxT("wxCB_DROPDOWN")));

    // Generated, compiled and run, the program's controls are as designed.
    int counter = 1;
    design.dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    // Gives the dialog 10000 and the controls 10001 to 10004, so no two share a number in the
    // generated program.
    long id = 10000;
    for (wbProxy* element : {design.dialog, design.choice, design.combo, design.list, design.checks})
        element->SetPropertyLong(wxT("Id value"), id++);
    const wxString choiceCode = design.choice->GenerateCreationCode(2);
    EXPECT_TRUE(choiceCode.Contains(wxT("Strings.Add(wxEmptyString);\n"))) << choiceCode;
    fwtest::CompileRunResult result = fwtest::CompileAndRun(DialogProgram(design.dialog, kListReport));
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    const std::string& out = result.run.output;
    // empty=1 means the entry at index 2 is the empty string, so b and c have kept their places
    // around it.
    EXPECT_NE(out.find("choice count=4 selection=b empty=1\n"), std::string::npos) << out;
    EXPECT_NE(out.find("combobox count=2 readonly=1 selection=y\n"), std::string::npos) << out;
    EXPECT_NE(out.find("listbox count=3 first=apple multiple=1 extended=1 sorted=1 selection=" +
                       std::string(surfaceSelection.utf8_str()) + "\n"),
              std::string::npos)
        << out;
    // The report tries wxCheckListBox before wxListBox, its base class in the toolkit; the other
    // way round this line would be printed as a list box. Nothing in the design checks an entry,
    // hence checked0=0.
    EXPECT_NE(out.find("checklistbox count=2 checked0=0\n"), std::string::npos) << out;
}
