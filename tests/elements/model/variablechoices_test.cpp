// The variables a validator may name: the class's own members, its data
// class's members after the data source, and the data-class members of the
// window that keeps the data.
#include <gtest/gtest.h>

#include "base/text/markup.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"

namespace
{
class VariableChoicesTest : public fwtest::DesignProjectTest
{
protected:
    static void AddVariable(wbProxy* owner, const wxString& name, bool dataClass)
    {
        GetElementDocument(owner)->m_declarations.m_variables.Add(
            JoinMemberVariableSpec(name, wxT("int"), wxString(), wxT("0"), 0, dataClass, wxString()));
    }
    static wxString Choices(wbProxy* element)
    {
        wxArrayString choices;
        element->CollectVariableChoices(choices);
        return wxJoin(choices, wxT(','), 0);
    }
};
}  // namespace

TEST_F(VariableChoicesTest, TheClassesMembersThenTheKeepersDataMembers)
{
    pmProject* project = MakeProject();
    wbProxy* keeper = AddTopLevel(project, wxT("KeeperDialog"))->GetElement();
    AddVariable(keeper, wxT("m_own"), false);
    AddVariable(keeper, wxT("m_shared"), true);
    AddVariable(keeper, wxT("m_count"), true);
    wbProxy* dialog = AddTopLevel(project, wxT("MyDialog"))->GetElement();
    AddVariable(dialog, wxT("m_text"), false);
    AddVariable(dialog, wxT("m_value"), true);
    AddVariable(dialog, wxString(), false);   // an entry without a name offers nothing
    wbProxy* sizer = AddElement(dialog, wxT("wbBoxSizerProxy"));
    wbProxy* text = AddElement(sizer, wxT("wbTextCtrlProxy"));
    ASSERT_TRUE(text && text->HasProperty(wxT("Data variable")));

    const struct
    {
        const char* source;    // "Data source"
        const char* manager;   // "Data class manager window"
        const char* expected;
    } cases[] = {
        {"GetData()", "", "m_text,GetData().m_value"},
        {"GetData()", "<None>", "m_text,GetData().m_value"},
        {"GetData()", "MyDialog", "m_text,GetData().m_value"},            // its own class
        {"GetData()", "KeeperDialog", "m_text,GetData().m_value,GetData().m_shared,GetData().m_count"},
        {"m_data", "KeeperDialog", "m_text,m_data.m_value,m_data.m_shared,m_data.m_count"},
        {"", "KeeperDialog", "m_text,m_value,m_shared,m_count"},          // no source: no dot
        {"GetData()", "NoSuchDialog", "m_text,GetData().m_value"},
    };
    for (const auto& c : cases)
    {
        dialog->SetPropertyString(wxT("Data source"), c.source);
        dialog->SetPropertyString(wxT("Data class manager window"), c.manager);
        // Asked of any element below the class, or of the class itself.
        EXPECT_EQ(Choices(text), wxString::FromUTF8(c.expected)) << c.source << " " << c.manager;
        EXPECT_EQ(Choices(dialog), wxString::FromUTF8(c.expected)) << c.source << " " << c.manager;
    }
}

TEST_F(VariableChoicesTest, NothingOutsideAProjectsClass)
{
    pmProject* project = MakeProject();
    wbProxy* dialog = AddTopLevel(project, wxT("MyDialog"))->GetElement();
    AddVariable(dialog, wxT("m_text"), false);
    EXPECT_EQ(Choices(dialog), wxT("m_text"));
    // The same design without a project offers nothing.
    GetElementDocument(dialog)->SetProject(nullptr);
    EXPECT_EQ(Choices(dialog), wxString());
    GetElementDocument(dialog)->SetProject(project);
}
