// Adding a member function to the class of MyDialog: the standard functions
// with the class's names filled in, the checks of OK, and the function in
// the class's files compiled.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/textctrl.h>

#include "codegen/classmanager.h"
#include "dialogs/addfunctiondialog.h"
#include "elementviewfixture.h"

namespace
{
// Works on a dialog that is not run modally: the tests set its fields, send it events directly and
// read the result as soon as the handlers return.
class AddFunctionTest : public fwtest::ElementViewTest
{
protected:
    void SetUp() override
    {
        ElementViewTest::SetUp();
        // The base class is set before the functions are collected because their bodies name it,
        // as in "return wxDialog::TransferDataToWindow();". The dialog comes last, since it is
        // given the collected functions.
        Root()->SetPropertyString(wxT("Base class"), wxT("wxDialog"));
        Root()->AddTransferDataFunctions(m_functions);
        m_dialog = new wbAddFunctionDialog(Root(), &m_functions, m_frame->frame);
    }
    void TearDown() override
    {
        // The dialog is a child of the base fixture's frame, so it is destroyed before that
        // fixture is torn down.
        m_dialog->Destroy();
        ElementViewTest::TearDown();
    }

    // Reads a field whichever control holds it. The combo box is tried first, as it is not a
    // wxTextCtrl and the second cast would give null for it.
    wxString Value(int id) const
    {
        wxWindow* window = m_dialog->FindWindow(id);
        if (auto* combo = wxDynamicCast(window, wxComboBox))
            return combo->GetValue();
        return wxDynamicCast(window, wxTextCtrl)->GetValue();
    }
    // SetSelection sends no event, so the one a user's choice would cause is built and sent by
    // hand. Item 0 is the empty entry and item 1 the first standard function.
    void Choose(int item)
    {
        auto* names = wxDynamicCast(m_dialog->FindWindow(wbAddFunctionDialog::ID_FUNCTION_NAME), wxComboBox);
        names->SetSelection(item);
        wxCommandEvent event(wxEVT_COMBOBOX, names->GetId());
        event.SetInt(item);
        event.SetEventObject(names);
        names->ProcessWindowEvent(event);
    }
    // SetValue sends a text event from both kinds of control, so the dialog reacts as it does to
    // typing.
    void Type(int id, const wxString& text)
    {
        wxWindow* window = m_dialog->FindWindow(id);
        if (auto* combo = wxDynamicCast(window, wxComboBox))
            combo->SetValue(text);
        else
            wxDynamicCast(window, wxTextCtrl)->SetValue(text);
    }
    // The event is handled before ProcessWindowEvent returns, so message boxes and the result can
    // be checked on the next line.
    void PressOK()
    {
        wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
        event.SetEventObject(m_dialog->FindWindow(wxID_OK));
        m_dialog->FindWindow(wxID_OK)->ProcessWindowEvent(event);
    }

    // The dialog gets the address of this list, so it is a member and not a local of SetUp.
    wbFunctionInfos m_functions;
    wbAddFunctionDialog* m_dialog = nullptr;
};

// The parts are checked in order, name before return type: with both empty the message asks for
// the name. One dialog serves all the cases, so both fields are typed anew in each round.
TEST_F(AddFunctionTest, OKNamesTheFirstMissingOrInvalidPartAndStaysOpen)
{
    struct Case
    {
        const char* name;
        const char* returnType;
        const char* message;
    } cases[] = {
        {"", "", "Please specify a function name."},
        {"", "bool", "Please specify a function name."},
        {"DoIt", "", "Please specify a return type."},
        {"Do it", "void", "The function name must be"},
        {"DoIt", "int|long", "The return type must be"},
    };
    for (const Case& c : cases)
    {
        Type(wbAddFunctionDialog::ID_FUNCTION_NAME, c.name);
        Type(wbAddFunctionDialog::ID_RETURN_TYPE, c.returnType);
        fwtest::ScriptedAnswerer answers({wxOK});
        PressOK();
        ASSERT_EQ(answers.Asked().size(), 1u) << c.name;
        // Just the beginning is compared, as some expected texts stop before the end of the
        // message.
        EXPECT_TRUE(answers.Asked()[0].message.StartsWith(c.message)) << answers.Asked()[0].message;
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Add Function"));
        // A refused OK must leave the result unset, which an empty name shows.
        EXPECT_TRUE(m_dialog->GetResult().m_name.empty());
    }
}

// The definition takes the declaration's parameters, without their
// default values, as they are typed, until the user types its own; OK
// refuses a definition whose parameters the declaration does not have.
TEST_F(AddFunctionTest, TheDefinitionFollowsTheDeclarationsParametersUntilItsOwnAreTyped)
{
    const int declared = wbAddFunctionDialog::ID_DECLARATION_ARGUMENTS;
    const int defined = wbAddFunctionDialog::ID_DEFINITION_ARGUMENTS;
    Type(wbAddFunctionDialog::ID_FUNCTION_NAME, wxT("Sum"));
    Type(wbAddFunctionDialog::ID_RETURN_TYPE, wxT("int"));
    // The comma inside the string literal belongs to a default value and must not split the list:
    // the result has two parameters, not three.
    Type(declared, wxT("int n = 1, const wxString& s = wxT(\"a,b\")"));
    EXPECT_EQ(Value(defined), wxT("int n, const wxString& s"));
    // Accepted without a message box. The result keeps the two lists apart, the declaration with
    // its default values and the definition without them.
    PressOK();
    EXPECT_EQ(m_dialog->GetResult().m_definitionArguments, wxT("int n, const wxString& s"));
    EXPECT_EQ(m_dialog->GetResult().m_declarationArguments, wxT("int n = 1, const wxString& s = wxT(\"a,b\")"));

    // Names of the definition's own stay as the declaration changes.
    Type(defined, wxT("int count, const wxString& text"));
    Type(declared, wxT("int n = 2, const wxString& s = wxEmptyString"));
    EXPECT_EQ(Value(defined), wxT("int count, const wxString& text"));
    // A parameter the declaration lacks would not compile: OK says so.
    Type(defined, wxT("int count"));
    {
        // The inner block limits this recorder to a single press of OK.
        fwtest::ScriptedAnswerer answers({wxOK});
        PressOK();
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_TRUE(answers.Asked()[0].message.StartsWith(wxT("The definition's parameters (int count) do not match")))
            << answers.Asked()[0].message;
    }
    // Typed back to the declaration's, it follows again; so it does after
    // the empty item.
    Type(defined, wxT("int n, const wxString& s"));
    Type(declared, wxT("long n"));
    EXPECT_EQ(Value(defined), wxT("long n"));
    Type(defined, wxT("long count"));
    // Choosing the empty item also discards the definition's own "long count", so the next
    // declaration is followed again.
    Choose(0);
    Type(declared, wxT("bool b = false"));
    EXPECT_EQ(Value(defined), wxT("bool b"));
}

// Takes a function the whole way: chosen in the dialog, accepted by OK, inserted into the
// generated class files, then compiled and called.
TEST_F(AddFunctionTest, AStandardFunctionLandsInTheClassFilesAndCompiles)
{
    Choose(1);
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_BODY), wxT("\treturn wxDialog::TransferDataToWindow();\n"));
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_DEFINITION_RETURN_TYPE), wxT("bool"));
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_DEFINITION_NAME), wxT("TransferDataToWindow"));
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_COMMENT), wxT("Transfers data to the window"));
    // The empty item clears every field; typing a name follows into the
    // definition.
    Choose(0);
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_BODY), wxEmptyString);
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_DEFINITION_RETURN_TYPE), wxEmptyString);
    Type(wbAddFunctionDialog::ID_FUNCTION_NAME, wxT("Refresh"));
    EXPECT_EQ(Value(wbAddFunctionDialog::ID_DEFINITION_NAME), wxT("Refresh"));

    // Chosen again because the steps above cleared the fields and typed another name.
    Choose(1);
    PressOK();
    // Refers to the dialog's own result, which stays valid until TearDown destroys the dialog.
    const wbFunctionInfo& function = m_dialog->GetResult();
    EXPECT_EQ(function.m_name, wxT("TransferDataToWindow"));
    EXPECT_EQ(function.m_returnType, wxT("bool"));

    m_top->SetModified(true);
    // The class files have to exist before a function can be inserted into them, so they are
    // generated first and read back after AddFunction.
    ASSERT_TRUE(m_top->RegenerateCode(false, true, false));
    wbElementClassManager manager(Root());
    ASSERT_TRUE(manager.AddFunction(function));
    const std::string header = fwtest::ReadBytes(Path("mydialog.h"));
    const std::string source = fwtest::ReadBytes(Path("mydialog.cpp"));
    EXPECT_NE(header.find("bool TransferDataToWindow();"), std::string::npos) << header;
    // Compared with line breaks and the tab, so the body must arrive in the file exactly as the
    // dialog held it.
    EXPECT_NE(source.find("bool MyDialog::TransferDataToWindow()\n{\n\treturn wxDialog::TransferDataToWindow();\n}"),
              std::string::npos)
        << source;
    // Calls the function from outside the class, so it must be accessible there as well as
    // defined; a return value of true is printed as 1.
    const char* main = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    std::printf("transferred %d\n", int(dialog->TransferDataToWindow()));
    dialog->Destroy();
    return false;
}
)";
    fwtest::CompileRunResult result =
        fwtest::CompileAndRun(
            {{"mydialog.h", header}, {"mydialog.cpp", source}, {"main.cpp", main}, fwtest::TestProgramMain()});
    // Checked before the output, so a compile error is reported with both generated files instead
    // of as a missing line of text.
    ASSERT_TRUE(result.Compiled()) << result.compile.output << header << source;
    EXPECT_NE(result.run.output.find("transferred 1\n"), std::string::npos) << result.run.output;
}
}  // namespace
