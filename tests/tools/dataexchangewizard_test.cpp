// The data-transfer wizard on a dialog design: where the data class is
// said to live, the suggested source and file names, the pages it visits,
// and the data class it makes compiled with the window class.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/fileconf.h>
#include <wx/radiobut.h>

#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "tools/dataexchangewizard.h"

namespace
{
// Each test starts from a project with one dialog design, a box sizer under its root and a text
// control in that sizer, and a wizard pointed at the root. The wizard is not run: the tests set
// its values and call the pages' transfer methods as a user's visit would.
class DataExchangeWizardTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        wbSetModelServices(&m_settingsServices);
        m_manager->SetConfig(m_dir.SettingsFile(wxT("settings.ini")));
        m_project = MakeProject();
        ASSERT_NE(AddTopLevel(m_project, wxT("MyDialog")), nullptr);
        m_sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        m_text = AddElement(m_sizer, wxT("wbTextCtrlProxy"));
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("wizard parent"));
        m_wizard = new wbDataExchangeWizard(m_frame);
        m_wizard->m_element = Root();
        m_wizard->SetBaseClassName(wxT("wxObject"));
    }
    void TearDown() override
    {
        // The wizard is a child of the frame, and a parent window deletes its children, so it goes
        // first; the base is torn down last, in reverse of SetUp.
        m_wizard->Destroy();
        m_frame->Destroy();
        DesignProjectTest::TearDown();
    }

    // The user picks a location option and leaves the page.
    void ChooseLocation(int id, const wxString& windowClass)
    {
        wbDataExchangeWizardClassLocationPage* page = m_wizard->GetClassLocationPage();
        // Loading the page comes before the choice, as when the page is shown; done afterwards it
        // could put the stored option back over the one just picked.
        page->TransferDataToWindow();
        // SetValue on a radio button sends no click event, so the transfer below is the step that
        // stores the choice.
        wxDynamicCast(page->FindWindow(id), wxRadioButton)->SetValue(true);
        wxDynamicCast(page->FindWindow(wbDataExchangeWizard::ID_WINDOW_CLASS), wxComboBox)->SetValue(windowClass);
        page->TransferDataFromWindow();
    }

    fwtest::ProjectSettingsServices m_settingsServices;
    pmProject* m_project = nullptr;
    wbProxy* m_sizer = nullptr;
    wbProxy* m_text = nullptr;
    wxFrame* m_frame = nullptr;
    wbDataExchangeWizard* m_wizard = nullptr;
};

TEST_F(DataExchangeWizardTest, TheStoredManagerWindowFollowsTheChosenOption)
{
    // How a stored manager window maps to the three options, of which exactly one holds in each
    // row. An empty value counts as a new class, just like the This marker, and a plain name such
    // as MainFrame means another window.
    struct Preset
    {
        const char* stored;
        bool newClass, otherWindow, external;
    } presets[] = {
        {"<None>", false, false, true},
        {"<This>", true, false, false},
        {"", true, false, false},
        {"MainFrame", false, true, false},
    };
    for (const Preset& p : presets)
    {
        // One wizard serves all rows, so the preset also has to clear the option left by the row
        // before.
        m_wizard->SetManagerWindow(p.stored);
        m_wizard->PresetLocation();
        EXPECT_EQ(m_wizard->IsNewDataClass(), p.newClass) << p.stored;
        EXPECT_EQ(m_wizard->IsOtherWindowDataClass(), p.otherWindow) << p.stored;
        EXPECT_EQ(m_wizard->IsExternalDataClass(), p.external) << p.stored;
    }

    // The way back, from the picked option to the stored value. The window class field counts only
    // for the other-window option: with MainFrame typed in, the external option still stores the
    // None marker.
    struct Choice
    {
        int option;
        const char* field;
        const char* stored;
    } choices[] = {
        {wbDataExchangeWizard::ID_EXTERNAL, "", "<None>"},
        {wbDataExchangeWizard::ID_EXTERNAL, "MainFrame", "<None>"},
        {wbDataExchangeWizard::ID_NEW_CLASS, "MainFrame", "<This>"},
        {wbDataExchangeWizard::ID_OTHER_WINDOW, "MainFrame", "MainFrame"},
    };
    for (const Choice& c : choices)
    {
        ChooseLocation(c.option, c.field);
        EXPECT_EQ(m_wizard->GetManagerWindow(), wxString(c.stored)) << c.option << " " << c.field;
    }
}

TEST_F(DataExchangeWizardTest, TheSourceAndThePagesFollowTheLocation)
{
    // Set once, before the loop, so the external row has to run first: it expects this source
    // untouched, while the rows after it put their own accessor calls in its place.
    m_wizard->SetDataSource(wxT("m_customer"));
    wbDataExchangeWizardDataSourcePage* source = m_wizard->GetDataSourcePage();
    struct Case
    {
        int option;
        const char* source;
        bool asksForFiles;
    } cases[] = {
        {wbDataExchangeWizard::ID_EXTERNAL, "m_customer", false},
        {wbDataExchangeWizard::ID_NEW_CLASS, "GetData()", true},
        {wbDataExchangeWizard::ID_OTHER_WINDOW, "GetDataWindow()->GetData()", false},
    };
    for (const Case& c : cases)
    {
        ChooseLocation(c.option, wxT("MainFrame"));
        source->TransferDataToWindow();
        EXPECT_EQ(m_wizard->GetDataSource(), wxString(c.source)) << c.option;
        // Only the new-class option leads through the file name page, and going back from the
        // finish page has to mirror that. The cast gives both branches of the conditional one
        // pointer type.
        EXPECT_EQ(source->GetNext(), c.asksForFiles ? static_cast<wxWizardPage*>(m_wizard->GetFilenamePage())
                                                    : m_wizard->GetFinishPage());
        EXPECT_EQ(m_wizard->GetFinishPage()->GetPrev(),
                  c.asksForFiles ? static_cast<wxWizardPage*>(m_wizard->GetFilenamePage()) : source);
    }
}

TEST_F(DataExchangeWizardTest, FileNamesAreProposedFromTheClassNameAndKeptOnceSet)
{
    m_wizard->SetDataClassName(wxT("CustomerData"));
    m_wizard->GetFilenamePage()->TransferDataToWindow();
    EXPECT_EQ(m_wizard->GetHeaderFilename(), wxT("customerdata.h"));
    EXPECT_EQ(m_wizard->GetImplementationFilename(), wxT("customerdata.cpp"));
    m_wizard->SetDataClassName(wxT("OrderData"));
    // The first visit filled the empty names from the lower-cased class name. They are no longer
    // empty now, so orderdata.h is not proposed.
    m_wizard->GetFilenamePage()->TransferDataToWindow();
    EXPECT_EQ(m_wizard->GetHeaderFilename(), wxT("customerdata.h"));

    // With this entry set the capitals stay, while the blank still drops out. An empty class name
    // gives an empty file name, not a bare extension.
    m_manager->GetConfig()->Write(wxT("General/PreserveFilenameCase"), true);
    EXPECT_EQ(MakeClassFilename(wxT("Customer Data"), wxT("h"), m_manager), wxT("CustomerData.h"));
    EXPECT_EQ(MakeClassFilename(wxEmptyString, wxT("h"), m_manager), wxEmptyString);
}

TEST_F(DataExchangeWizardTest, AWindowInsideTheDataClassOwnerUsesItsClassEveryTime)
{
    // The root owns a data class of the same name as the wizard's, so the This marker on the inner
    // panel has to turn into another window, the root's class MyDialog.
    Root()->SetPropertyString(wbPROP_DATA_CLASS_NAME, wxT("CustomerData"));
    wbProxy* panel = AddElement(m_sizer, wxT("wbPanelProxy"));
    m_wizard->m_element = panel;
    m_wizard->SetDataClassName(wxT("CustomerData"));
    m_wizard->SetManagerWindow(wxT("<This>"));
    m_wizard->PresetLocation();
    wbDataExchangeWizardClassLocationPage* page = m_wizard->GetClassLocationPage();
    // Shown twice to catch a list that grows with every visit: the combo box must hold one entry
    // both times. The marker is put back after each round so that the second starts from the same
    // state.
    for (int shown = 0; shown < 2; ++shown)
    {
        page->TransferDataToWindow();
        EXPECT_TRUE(m_wizard->IsOtherWindowDataClass());
        EXPECT_EQ(m_wizard->GetManagerWindow(), wxT("MyDialog"));
        auto* field = wxDynamicCast(page->FindWindow(wbDataExchangeWizard::ID_WINDOW_CLASS), wxComboBox);
        EXPECT_EQ(field->GetCount(), 1u);
        m_wizard->SetManagerWindow(wxT("<This>"));
        m_wizard->PresetLocation();
    }
}

TEST_F(DataExchangeWizardTest, ANewDataClassAndTheWindowClassCompileAndTransferBothWays)
{
    Root()->SetPropertyString(wxT("Header filename"), wxT("mydialog.h"));
    Root()->SetPropertyString(wxT("Implementation filename"), wxT("mydialog.cpp"));
    m_top->m_declarations.m_variables.Add(wxT("m_name|wxString|Name|_(\"Ann\")|0|1|The customer's name"));
    m_text->SetPropertyString(wxT("Data variable"), wxT("GetData().m_name"));
    // The placeholder takes the data variable set above, so the validator works on
    // GetData().m_name and copies between that member and the text control.
    m_text->SetPropertyString(wxT("Data validator"), wxT("wxGenericValidator(& %VARIABLE%)"));

    m_wizard->SetDataClassName(wxT("CustomerData"));
    m_wizard->SetManagerWindow(wxEmptyString);
    m_wizard->PresetLocation();
    m_wizard->GetDataSourcePage()->TransferDataToWindow();
    m_wizard->GetFilenamePage()->TransferDataToWindow();
    ASSERT_TRUE(ApplyDataExchangeWizard(Root(), *m_wizard));
    EXPECT_EQ(Root()->GetPropertyString(wxT("Data class manager window")), wxT("<This>"));
    EXPECT_EQ(Root()->GetPropertyString(wxT("Data source")), wxT("GetData()"));
    m_top->SetModified(true);
    ASSERT_TRUE(m_top->RegenerateCode(false, true, false));

    // A text control in a sizer is still a child window of the dialog, so the loop over the
    // children finds it. The member's initial value Ann must arrive in the control, and Bob must
    // come back through GetName.
    const char* main = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    wxTextCtrl* text = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (wxDynamicCast(child, wxTextCtrl))
            text = wxDynamicCast(child, wxTextCtrl);
    if (!text)
        return false;
    dialog->TransferDataToWindow();
    std::printf("shown %s\n", (const char*) text->GetValue().utf8_str());
    text->SetValue("Bob");
    dialog->TransferDataFromWindow();
    std::printf("stored %s\n", (const char*) dialog->GetData().GetName().utf8_str());
    dialog->Destroy();
    return false;
}
)";
    std::vector<fwtest::SourceFile> files;
    for (const char* name : {"mydialog.h", "mydialog.cpp", "customerdata.h", "customerdata.cpp"})
        files.push_back({name, fwtest::ReadBytes(m_dir.File(name))});
    files.push_back({"main.cpp", main});
    files.push_back(fwtest::TestProgramMain());
    fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    std::string all;
    for (const fwtest::SourceFile& f : files)
        all += "==== " + f.name + "\n" + f.contents;
    ASSERT_TRUE(result.Compiled()) << result.compile.output << all;
    EXPECT_NE(result.run.output.find("shown Ann\nstored Bob\n"), std::string::npos) << result.run.output << all;
}
}  // namespace
