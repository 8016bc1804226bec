// The element view's "Variables" page on MyDialog: the entries it writes,
// the input it refuses, renaming with the data variables that name a
// variable, deleting and pasting, and the class the generator makes of them.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "editor/variableeditor.h"
#include "elementviewfixture.h"
#include "model/dialogdocument.h"

namespace
{
// The tests work the page through its methods and control ids, then read the entries in the
// document and the rows of the list box, so a change that reaches just one of the two is noticed.
class VariablePageTest : public fwtest::ElementViewTest
{
protected:
    void SetUp() override
    {
        // The base class prepares the document and view that the next lines use. The elements are
        // added before the view is shown.
        ElementViewTest::SetUp();
        wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        m_text = AddElement(sizer, wxT("wbTextCtrlProxy"));
        Show();
        m_page = m_view->GetVariablesPage();
        // Entries() reads m_top, so the page has to edit that same document or the later checks
        // would look at the wrong list.
        ASSERT_EQ(m_page->GetDocument(), m_top);
    }

    // Adds a variable as the Add button does, the prompt answered.
    void Add(const wxString& name)
    {
        // Lives just for this one prompt, so a test can set its own answers afterwards.
        fwtest::TextAnswerer answers({name});
        m_page->AddVariable();
    }
    // Types into a field, or chooses an item of a list, as the user does.
    void Type(int id, const wxString& text)
    {
        // The ids belong to combo boxes as well as text fields, so both classes are tried.
        // SetValue sends a text event, as typing does, and that is how the page learns of the
        // change.
        if (auto* combo = wxDynamicCast(m_page->FindWindow(id), wxComboBox))
            combo->SetValue(text);
        else
            wxDynamicCast(m_page->FindWindow(id), wxTextCtrl)->SetValue(text);
    }
    // SetSelection sends no event, so one is made by hand. The selection is set first, so a
    // handler finds the same item in the control and in the event.
    void Choose(int id, int item)
    {
        auto* combo = wxDynamicCast(m_page->FindWindow(id), wxComboBox);
        combo->SetSelection(item);
        wxCommandEvent event(wxEVT_COMBOBOX, id);
        event.SetInt(item);
        event.SetEventObject(combo);
        combo->ProcessWindowEvent(event);
    }
    // A reference to the document's own list, so it shows later edits and undo steps without being
    // fetched again.
    wxArrayString& Entries() const { return m_top->m_declarations.m_variables; }
    wxListBox* List() const { return wxDynamicCast(m_page->FindWindow(wbVariableEditorPanel::ID_LIST), wxListBox); }

    wbProxy* m_text = nullptr;
    wbVariableEditorPanel* m_page = nullptr;
};

TEST_F(VariablePageTest, AnAddedVariableEditedToItsFullEntryMakesAClassThatCompiles)
{
    Add(wxT("m_count"));
    ASSERT_EQ(Entries().size(), 1u);
    // A new entry has four fields: name, type, accessor root and default value. The root is the
    // name without "m_" and with a capital, so m_count gives Count; the type starts as wxString
    // and the default value is empty.
    EXPECT_EQ(Entries()[0], wxT("m_count|wxString|Count|"));
    EXPECT_EQ(m_page->GetSelectedIndex(), 0);
    // The entry has no access field yet, and a missing one reads as the first choice.
    EXPECT_EQ(wxDynamicCast(m_page->FindWindow(wbVariableEditorPanel::ID_ACCESS), wxComboBox)->GetSelection(), 0);

    Type(wbVariableEditorPanel::ID_TYPE, wxT("int"));
    Type(wbVariableEditorPanel::ID_DEFAULT_VALUE, wxT("0"));
    Choose(wbVariableEditorPanel::ID_ACCESS, 2);
    Type(wbVariableEditorPanel::ID_COMMENT, wxT("Number of items"));
    // The edits have written the entry out to seven fields: the type is second, the default value
    // fourth, the chosen access index 2 fifth and the comment last.
    EXPECT_EQ(Entries()[0], wxT("m_count|int|Count|0|2|0|Number of items"));
    // A qualified template type is a type.
    Add(wxT("m_names"));
    Type(wbVariableEditorPanel::ID_TYPE, wxT("std::vector<wxString>"));
    // Adding a variable also selects it, so the typed type went to the second entry. One edit is
    // enough to write out all seven fields, the unset ones empty or 0.
    EXPECT_EQ(Entries()[1], wxT("m_names|std::vector<wxString>|Names||0|0|"));
    EXPECT_TRUE(m_top->IsModified());

    m_top->SetModified(true);
    ASSERT_TRUE(m_top->RegenerateCode(false, true, false));
    const std::string header = fwtest::ReadBytes(Path("mydialog.h"));
    EXPECT_NE(header.find("int m_count;"), std::string::npos) << header;
    const char* main = R"(#include <wx/wx.h>
#include <cstdio>
#include <vector>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    std::printf("count %d\n", dialog->GetCount());
    dialog->SetCount(3);
    dialog->SetNames(std::vector<wxString>(2));
    std::printf("count %d names %d\n", dialog->GetCount(), int(dialog->GetNames().size()));
    dialog->Destroy();
    return false;
}
)";
    // The include goes in front of the generated header because the class now names
    // std::vector<wxString>, whichever source includes it.
    fwtest::CompileRunResult result = fwtest::CompileAndRun(
        {{"mydialog.h", "#include <vector>\n" + header}, {"mydialog.cpp", fwtest::ReadBytes(Path("mydialog.cpp"))},
         {"main.cpp", main}, fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << header;
    // The first 0 is the default value typed above, 3 comes back through the setter and getter,
    // and 2 is the size of the vector passed in.
    EXPECT_NE(result.run.output.find("count 0\ncount 3 names 2\n"), std::string::npos) << result.run.output;
}

TEST_F(VariablePageTest, InputThatWouldShiftAnEntrysFieldsOrBreakTheCodeIsRefusedWithAMessage)
{
    Add(wxT("m_count"));
    // A copy and not a reference, which would compare the entry with itself.
    const wxString entry = Entries()[0];
    struct Case
    {
        int id;
        const char* text;
    } cases[] = {
        {wbVariableEditorPanel::ID_TYPE, "int|long"},
        {wbVariableEditorPanel::ID_TYPE, "3d"},
        {wbVariableEditorPanel::ID_TYPE, "int;"},
        {wbVariableEditorPanel::ID_ROOT_ACCESSOR, "Co unt"},
        {wbVariableEditorPanel::ID_DEFAULT_VALUE, "a|b"},
        {wbVariableEditorPanel::ID_COMMENT, "one|two"},
    };
    // A bar separates fields, so "int|long" would push "long" into the accessor root's place. The
    // others would break the generated code: a type starting with a digit, a semicolon ending the
    // declaration early, a space inside a method name.
    for (const Case& c : cases)
    {
        fwtest::ScriptedAnswerer answers({wxOK});
        Type(c.id, c.text);
        EXPECT_EQ(answers.Asked().size(), 1u) << c.text;
        EXPECT_EQ(Entries()[0], entry) << c.text;
    }
    for (const char* name : {"m count", "m|c", "2nd", "class"})
    {
        fwtest::TextAnswerer answers({name});
        m_page->AddVariable();
        // Asked() holds the messages shown, not the prompt for the name, so one means a single
        // refusal.
        EXPECT_EQ(answers.Asked().size(), 1u) << name;
        EXPECT_EQ(Entries().size(), 1u) << name;
    }
    // Names differing only in case are two names; the same name is taken.
    Add(wxT("m_Count"));
    EXPECT_EQ(Entries().size(), 2u);
    fwtest::TextAnswerer taken({wxT("m_count")});
    m_page->AddVariable();
    ASSERT_EQ(taken.Asked().size(), 1u);
    EXPECT_EQ(taken.Asked()[0].message, wxT("Sorry, this name is already taken."));
}

TEST_F(VariablePageTest, RenamingMovesTheDataVariablesAlongAndDeletingIsOneStep)
{
    Add(wxT("m_count"));
    Add(wxT("m_other"));
    m_text->SetPropertyString(wxT("Data variable"), wxT("m_count"));
    // The last variable added is the selected one, so the first has to be chosen before renaming.
    m_page->SelectVariable(0);
    wxCommandProcessor* history = m_top->GetHistory();
    ASSERT_NE(history, nullptr);

    {
        // The name belongs to the other variable, so this rename is refused. The block removes
        // this answerer before the next one is made.
        fwtest::TextAnswerer answers({wxT("m_other")});
        m_page->RenameVariable();
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    fwtest::TextAnswerer answers({wxT("m_total")});
    m_page->RenameVariable();
    // Renaming changes the name and leaves the accessor root as Count. It also writes the entry
    // out in full.
    EXPECT_EQ(Entries()[0], wxT("m_total|wxString|Count||0|0|"));
    EXPECT_EQ(List()->GetString(0), wxT("m_total"));
    EXPECT_EQ(m_text->GetPropertyString(wxT("Data variable")), wxT("m_total"));
    // One undo brings back both the entry and the control's property, so the rename is a single
    // step in the history. The entry returns in its short four-field form, exactly as it was.
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Entries()[0], wxT("m_count|wxString|Count|"));
    EXPECT_EQ(m_text->GetPropertyString(wxT("Data variable")), wxT("m_count"));
    EXPECT_EQ(List()->GetString(0), wxT("m_count"));

    m_page->SelectVariable(1);
    m_page->DeleteVariable();
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_EQ(List()->GetCount(), 1u);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_EQ(List()->GetCount(), 2u);
}

TEST_F(VariablePageTest, PasteAddsOnlyNamesTheClassDoesNotHave)
{
    Add(wxT("m_count"));
    auto* copied = new wbDialogDocument;
    copied->m_declarations.m_variables.Add(wxT("m_count|long|Count|"));
    copied->m_declarations.m_variables.Add(wxT("m_alpha|int|Alpha|1"));
    m_manager->SetClipboardDocument(copied);
    m_page->PasteVariables();
    // Cleared before the delete, because the test owns the copied document and the manager would
    // be left with a dangling pointer.
    m_manager->SetClipboardDocument(nullptr);
    delete copied;

    ASSERT_EQ(Entries().size(), 2u);
    // The pasted variable lands ahead of the older m_count, and the list box shows the same order,
    // so an index means the same variable in both.
    EXPECT_EQ(Entries()[0], wxT("m_alpha|int|Alpha|1"));
    // The clipboard's m_count had type long. The class already has that name, so its own wxString
    // entry stays as it was.
    EXPECT_EQ(Entries()[1], wxT("m_count|wxString|Count|"));
    EXPECT_EQ(List()->GetString(0), wxT("m_alpha"));
}
}  // namespace
