// The project analyser: its settings file, its check table, and an analysis
// of a project shown in the Analysis page with the report's links.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/gauge.h>
#include <wx/listctrl.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "app/appmodule.h"
#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckeroptions.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/commands/elementcommands.h"
#include "app/designmodulefixture.h"
#include "framework/document.h"
#include "model/identifierpass.h"
#include "model/integrityfindings.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "support/testsupport.h"

namespace
{
using fwtest::DesignModuleTest;

// The file as a plain configuration reader sees it.
std::unique_ptr<wxFileConfig> ReadPlain(const wxString& path)
{
    // wxFileConfig parses the whole stream in its constructor, so the returned object stays usable
    // after the local stream is gone.
    wxFileInputStream stream(path);
    return std::make_unique<wxFileConfig>(stream);
}

// The written file is read back with wxFileConfig instead of the checker's own reader, so the keys
// and values are checked independently of the code that wrote them.
TEST(IntegritySettings, DefaultsWrittenAndReadBackByAPlainReader)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("CheckerSettings.dat"));
    wbIntegrityChecker checker;
    // The new folder holds no settings file: reading reports false, yet the checker keeps its
    // default mask of 79, which is 64 + 8 + 4 + 2 + 1.
    EXPECT_FALSE(checker.ReadSettings(path));
    EXPECT_EQ(checker.GetOptions(), 79);
    ASSERT_TRUE(checker.WriteSettings(path));
    auto config = ReadPlain(path);
    // The fallback of -1 differs from both stored flag values, so a key that was not written fails
    // here instead of passing as off.
    EXPECT_EQ(config->ReadLong(wxT("Options"), -1), 79);
    EXPECT_EQ(config->ReadLong(wxT("Missing help topic"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Missing tooltip"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Missing validator"), -1), 1);
    // wxFileConfig takes the slash in a key as a path separator, so this check is stored as the
    // entry "default layout clash" in a group named AUI. The read below enters that group and
    // finds the same entry under its short name.
    EXPECT_EQ(config->ReadLong(wxT("AUI/default layout clash"), -1), 1);
    config->SetPath(wxT("/AUI"));
    EXPECT_EQ(config->ReadLong(wxT("default layout clash"), -1), 1);
}

// Check flags and the mask are separate keys. A file that has just the mask must change the mask
// alone, and a later write must keep entries the checker does not know.
TEST(IntegritySettings, OnlyOptionsKeepsDefaultFlagsAndUnknownKeysSurvive)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("CheckerSettings.dat"));
    // The mask 15 is 8 + 4 + 2 + 1, that is the default 79 without 64, so a reader that fell back
    // to the default would be noticed.
    ASSERT_TRUE(fwtest::WriteBytes(path, "Options=15\nSomething else=abc\n"));
    wbIntegrityChecker checker;
    ASSERT_TRUE(checker.ReadSettings(path));
    EXPECT_EQ(checker.GetOptions(), 15);
    // Neither check has a key in the file, so both show their built-in defaults: 5 is off and 7 is
    // on.
    EXPECT_FALSE(checker.GetDefinition(5)->m_enabled);
    EXPECT_TRUE(checker.GetDefinition(7)->m_enabled);
    // Check 7 is stored under the key "Empty sizer". Its default is on, so the 0 read back below
    // can come from nothing but this change.
    checker.GetDefinition(7)->m_enabled = false;
    ASSERT_TRUE(checker.WriteSettings(path));
    auto config = ReadPlain(path);
    EXPECT_EQ(config->Read(wxT("Something else")), wxT("abc"));
    EXPECT_EQ(config->ReadLong(wxT("Empty sizer"), -1), 0);
    EXPECT_EQ(config->ReadLong(wxT("Options"), -1), 15);
}

// The validator check is spelt right now; a file from before keeps the
// user's choice stored under the old spelling.
TEST(IntegritySettings, TheValidatorChecksEarlierMisspeltKeyIsStillRead)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("CheckerSettings.dat"));
    // The file holds just the old key, with three s in a row. The check is on by default, so
    // finding it off shows that this key was read.
    ASSERT_TRUE(fwtest::WriteBytes(path, "Options=79\nMisssing validator=0\n"));
    wbIntegrityChecker checker;
    ASSERT_TRUE(checker.ReadSettings(path));
    ASSERT_NE(checker.GetDefinition(12), nullptr);
    EXPECT_EQ(checker.GetDefinition(12)->m_name, wxT("Missing validator"));
    EXPECT_FALSE(checker.GetDefinition(12)->m_enabled);
}

TEST(IntegritySettings, AFileThatCannotBeWrittenIsReported)
{
    // Failing to open the file makes wxWidgets log an error; wxLogNull drops log messages until it
    // goes out of scope. The test looks at the return value alone.
    wxLogNull quiet;
    wbIntegrityChecker checker;
    EXPECT_FALSE(checker.WriteSettings(wxT("/nonexistent-folder/x/CheckerSettings.dat")));
}

// A check runs when its own flag is on and the mask holds the bit of its category. The test tries
// both conditions, along with numbers for which no check runs.
TEST(IntegrityChecks, TableAndMaskDecideWhatRuns)
{
    wbIntegrityChecker checker;
    ASSERT_EQ(checker.GetDefinitions().size(), 22u);
    // These are positions in the table, not check numbers: the identifier name clash sits at
    // position 5 but is reported as check 22. Code that has a number must go through GetDefinition
    // instead of indexing.
    EXPECT_EQ(checker.GetDefinitions()[4].m_name, wxT("AUI/default layout clash"));
    EXPECT_EQ(checker.GetDefinitions()[5].m_name, wxT("Identifier name clash"));
    EXPECT_TRUE(checker.IsCheckEnabled(22));
    EXPECT_TRUE(checker.IsCheckEnabled(23));
    // The list mixes numbers at and beyond the ends of the table with 5 and 6, which are switched
    // off by default. Asking about an unknown number gives false.
    for (int id : {0, 10, 24, 25, -1, 5, 6})
        EXPECT_FALSE(checker.IsCheckEnabled(id)) << id;
    EXPECT_EQ(checker.GetDefinition(40), nullptr);
    EXPECT_TRUE(checker.IsCheckEnabled(7));
    // Without the warnings bit check 7 no longer runs, although its own flag was not touched.
    // Checks 1 and 19 belong to other categories and go on running.
    checker.SetOptions(79 & ~wbINTEGRITY_WARNINGS);
    EXPECT_FALSE(checker.IsCheckEnabled(7));
    EXPECT_TRUE(checker.IsCheckEnabled(1));
    EXPECT_TRUE(checker.IsCheckEnabled(19));
    EXPECT_FALSE(checker.AutoAnalyze());
}

// A project of three designs and one other document, with the problems the
// element checks know, analysed into a panel on the frame.
class IntegrityAnalysis : public DesignModuleTest
{
protected:
    // The checker is the program's shared one, so mask and flags left by an earlier test are set
    // again here before the project is built.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_panel = new wbIntegrityCheckerPanel(m_frame);
        m_checker.SetOptions(79);
        // Some tests switch checks off in the shared table, so each flag is put back: everything
        // on except 5 and 6, as in the defaults. The cast is needed because GetDefinitions hands
        // the table out as const.
        for (auto& definition : const_cast<std::vector<wbIntegrityErrorDefinition>&>(m_checker.GetDefinitions()))
            definition.m_enabled = definition.m_id != 5 && definition.m_id != 6;

        // Design 1: a panel with an empty sizer, two buttons sharing a value.
        wbDialogDocument* first = AddDialogDesign(wxT("First"));
        // m_sizer belongs to the base fixture and follows the design added last, so elements added
        // to it go into "First" until the next AddDialogDesign.
        m_panelElement = AddElement(m_sizer, wxT("wbPanelProxy"));
        AddElement(m_panelElement, wxT("wbBoxSizerProxy"));
        m_button1 = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_button2 = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_button1->SetPropertyLong(wbPROP_ID_VALUE, 7000);
        m_button2->SetPropertyLong(wbPROP_ID_VALUE, 7000);
        // Two controls with one value count as a clash when their names differ; under one name
        // they are a single identifier. The rename is what makes these two buttons clash.
        m_button2->SetPropertyString(wbPROP_ID_NAME, wxT("ID_OTHER_BUTTON"));
        ASSERT_NE(first->GetElement(), nullptr);
        // Design 2: a splitter with three children.
        AddDialogDesign(wxT("Second"));
        // A splitter window divides its area between two windows, so three children give the child
        // count check something to report.
        wbProxy* splitter = AddElement(m_sizer, wxT("wbSplitterWindowProxy"));
        for (int i = 0; i < 3; ++i)
            AddElement(splitter, wxT("wbPanelProxy"));
        // Design 3: a dialog without a sizer, a notebook and a button.
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        // Built by hand, because the designs from AddDialogDesign come with a sizer and this
        // dialog must have none. The notebook and the button below become direct children of the
        // dialog.
        auto* third = new wbDialogDocument(wxT("Third"));
        m_windows->AddChild(third);
        third->SetProject(m_project);
        ASSERT_TRUE(third->OnNewDocument());
        m_dialog = third->GetElement();
        ASSERT_NE(m_dialog, nullptr);
        // The class name is itself an HTML tag, so a title put into the report page without
        // escaping would turn into markup and vanish from the text.
        m_dialog->SetPropertyString(wbPROP_CLASS, wxT("<b>"));
        AddElement(m_dialog, wxT("wbNotebookProxy"));
        AddElement(m_dialog, wxT("wbButtonProxy"))->SetPropertyLong(wbPROP_ID_VALUE, 40000);
        m_manager->AddDocumentToTree(third, m_windows);
        // Another document in the folder.
        auto* other = new pmDocument(wxT("Notes"));
        // Not a design, so it adds no elements to look at, but the analysis still counts it as one
        // step of the gauge.
        m_windows->AddChild(other);
        other->SetProject(m_project);
    }
    void TearDown() override
    {
        // The shared checker outlives the test. Its findings point at elements and its panel is a
        // child of the frame, so both are let go before the base fixture takes the project and the
        // frame down.
        m_checker.ClearErrors();
        m_checker.SetPanel(nullptr);
        DesignModuleTest::TearDown();
    }
    // Reads the texts from the list control, not from the findings, so the tests see the rows as
    // the page shows them, in their displayed order.
    std::vector<wxString> Rows() const
    {
        std::vector<wxString> rows;
        wxListCtrl* list = m_panel->GetList();
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i));
        return rows;
    }

    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
    wbIntegrityCheckerPanel* m_panel = nullptr;
    // An element of the design "First", not to be confused with m_panel, the page that shows the
    // results. Its first child is the empty box sizer.
    wbProxy* m_panelElement = nullptr;
    // The dialog of the third design, the one without a sizer.
    wbProxy* m_dialog = nullptr;
    wbProxy* m_button1 = nullptr;
    wbProxy* m_button2 = nullptr;
};

// Compares the start of a row, since the tests often give just the check's name or a part of the
// title. With no rows the answer is false.
bool HasRowStarting(const std::vector<wxString>& rows, const wxString& start)
{
    for (const wxString& row : rows)
        if (row.StartsWith(start))
            return true;
    return false;
}

TEST_F(IntegrityAnalysis, WholeProjectRowsInCheckNameOrder)
{
    m_checker.Analyze();
    const std::vector<wxString> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The text before the first colon is the check's name. Neighbouring rows may share a name, as
    // one check can report several elements, so equal is accepted, and case is ignored.
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].BeforeFirst(':').CmpNoCase(rows[i].BeforeFirst(':')), 0) << rows[i];
    // The text stops before the closing bracket, so the row also matches when the identifier name
    // carries a suffix.
    EXPECT_TRUE(HasRowStarting(rows, wxT("Identifier clash: wxButton (ID_BUTTON")));
    EXPECT_TRUE(HasRowStarting(rows, wxT("Bad child count: wxSplitterWindow (ID_SPLITTERWINDOW)")));
    EXPECT_TRUE(HasRowStarting(rows, wxT("Empty sizer")));
    // The sizerless dialog is looked into: its notebook and its buttons.
    EXPECT_TRUE(HasRowStarting(rows, wxT("Use a property sheet dialog: <b> (ID_DIALOG)")));
    EXPECT_TRUE(HasRowStarting(rows, wxT("Missing sizer: <b>")));
    // The first row's report shows.
    const wxString first = m_checker.GetErrorTitle(*m_checker.GetFindings().Item(m_panel->GetList()->GetItemData(0)));
    // The row's item data is the index of its finding. Rows are sorted by check name, so the row
    // number could not be used to look up the finding.
    EXPECT_EQ(first, rows[0]);
    wxString escaped = first;
    // The title contains the class name with its angle brackets, and the page shows them as
    // entities, so the expected text gets the same replacement before the comparison.
    escaped.Replace(wxT("<"), wxT("&lt;"));
    escaped.Replace(wxT(">"), wxT("&gt;"));
    EXPECT_TRUE(m_panel->GetReportPage().StartsWith(wxT("<b>") + escaped + wxT("</b><p>")));
    // Three designs, one other document and the configurations.
    EXPECT_EQ(m_panel->GetGauge()->GetRange(), 5);
    // The gauge is hidden once the analysis ends but keeps its range, which is why the number of
    // steps can still be read afterwards.
    EXPECT_FALSE(m_panel->GetGauge()->IsShown());

    // A class name with markup shows as written.
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
        if (m_checker.GetFindings().Item(i)->m_element == m_dialog)
        {
            const wxString html = m_checker.GetErrorHtml(*m_checker.GetFindings().Item(i));
            EXPECT_TRUE(html.Contains(wxT("&lt;b&gt; (ID_DIALOG)"))) << html;
        }
}

// Two controls of one window under one own identifier name are reported,
// each pointing at the other; the same name in another design, a standard
// name and a menu item's name are not. A button, check box or radio button
// without a label is reported, a button with a standard identifier (whose
// label the toolkit gives) is not.
TEST_F(IntegrityAnalysis, OneIdentifierNameForTwoControlsAndAnEmptyLabel)
{
    wbProxy* design = GetElementDocument(m_button1)->GetTopDialogDocument()->GetElement();
    wbProxy* sizer = m_button1->GetParent();
    wbProxy* first = AddElement(sizer, wxT("wbCheckBoxProxy"));
    // The first child of the panel is its box sizer, so this check box sits one window deeper than
    // the first one. The two must still be found to clash, since both belong to one design.
    wbProxy* second = AddElement(m_panelElement->GetChildren().front(), wxT("wbCheckBoxProxy"));
    ASSERT_TRUE(first && second && design);
    first->SetPropertyString(wbPROP_ID_NAME, wxT("ID_AUTO"));
    second->SetPropertyString(wbPROP_ID_NAME, wxT("ID_AUTO"));
    // This check box now has two problems, a shared name and no label, and has to turn up in both
    // lists below.
    second->SetPropertyString(wbPROP_LABEL, wxString());
    wbProxy* ok = AddElement(sizer, wxT("wbButtonProxy"));
    // The label is emptied as well, but the name is a standard identifier, so this button must be
    // absent from the unlabelled elements.
    ok->SetPropertyString(wbPROP_ID_NAME, wxT("wxID_OK"));
    ok->SetPropertyString(wbPROP_LABEL, wxString());
    wbProxy* cancel = AddElement(sizer, wxT("wbButtonProxy"));
    cancel->SetPropertyString(wbPROP_ID_NAME, wxT("wxID_OK"));
    wbProxy* radio = AddElement(sizer, wxT("wbRadioButtonProxy"));
    radio->SetPropertyString(wbPROP_LABEL, wxString());
    m_checker.Analyze();
    const std::vector<wxString> rows = Rows();
    std::vector<std::pair<wbProxy*, wbProxy*>> clashes;
    std::vector<wbProxy*> unlabelled;
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
    {
        const wbIntegrityErrorInstance& finding = *m_checker.GetFindings().Item(i);
        // The fixture's splitter panels share one name too; the check
        // boxes are looked at here.
        if (finding.m_definitionId == 22 && (finding.m_element == first || finding.m_element == second))
        {
            // The finding's own element goes first and the one it points at second, so a clash
            // between two controls shows up as two mirrored pairs.
            clashes.emplace_back(finding.m_element, finding.m_secondElement);
            // The message must carry a link with the number of the other element, in the "proxy:"
            // form that HandleLink takes.
            EXPECT_TRUE(finding.m_message.Contains(
                wxString::Format(wxT("proxy:%ld"), wbElementLinkNumber(finding.m_secondElement))))
                << finding.m_message;
        }
        if (finding.m_definitionId == 23)
            unlabelled.push_back(finding.m_element);
    }
    ASSERT_EQ(clashes.size(), 2u);
    // Either finding may come first. What matters is that each names the other control, not
    // itself.
    EXPECT_TRUE((clashes[0] == std::make_pair(first, second) && clashes[1] == std::make_pair(second, first)) ||
                (clashes[0] == std::make_pair(second, first) && clashes[1] == std::make_pair(first, second)));
    EXPECT_TRUE(HasRowStarting(rows, wxT("Identifier name clash: wxCheckBox")));
    // The order of the findings does not matter here, so both lists are sorted by address before
    // they are compared. Comparing whole lists also catches an element that is reported twice or
    // by mistake.
    std::sort(unlabelled.begin(), unlabelled.end());
    std::vector<wbProxy*> expected = {second, radio};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unlabelled, expected);
    EXPECT_TRUE(HasRowStarting(rows, wxT("Empty label: wxRadioButton")));

    // Switched off, neither check reports.
    m_checker.GetDefinition(22)->m_enabled = false;
    // The flags belong to the shared checker and stay off after this test; SetUp switches them on
    // again for the next one. The new analysis replaces the earlier rows.
    m_checker.GetDefinition(23)->m_enabled = false;
    m_checker.Analyze();
    EXPECT_FALSE(HasRowStarting(Rows(), wxT("Identifier name clash")));
    EXPECT_FALSE(HasRowStarting(Rows(), wxT("Empty label")));
}

// An identifier named as the class that declares it, the design's own or
// a control's, is reported with the class; another class's name is not.
TEST_F(IntegrityAnalysis, AnIdentifierNamedAsItsClass)
{
    wbProxy* design = GetElementDocument(m_button1)->GetTopDialogDocument()->GetElement();
    ASSERT_TRUE(design);
    const wxString className = design->GetPropertyString(wbPROP_CLASS);
    ASSERT_FALSE(className.empty());
    design->SetPropertyString(wbPROP_ID_NAME, className);
    // The dialog and the button now also share a name, which check 22 reports too. The loop below
    // therefore filters by the message text as well as by the check number.
    m_button1->SetPropertyString(wbPROP_ID_NAME, className);
    wbProxy* other = AddElement(m_button1->GetParent(), wxT("wbCheckBoxProxy"));
    ASSERT_TRUE(other);
    // This name merely begins with the class name, so a comparison of the beginnings would report
    // it by mistake; the names have to match in full.
    other->SetPropertyString(wbPROP_ID_NAME, className + wxT("Other"));
    m_checker.Analyze();
    std::vector<wbProxy*> named;
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
    {
        const wbIntegrityErrorInstance& finding = *m_checker.GetFindings().Item(i);
        if (finding.m_definitionId == 22 && finding.m_message.Contains(wxT("name of the class ") + className))
            named.push_back(finding.m_element);
    }
    std::sort(named.begin(), named.end());
    std::vector<wbProxy*> expected = {design, m_button1};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(named, expected);
}

// The steps build on each other: switch a check off by its link, save it by closing the frame,
// switch it on and analyse again, then destroy a document and look at what its elements left
// behind.
TEST_F(IntegrityAnalysis, LinksDisableACheckAndForgetDeletedElements)
{
    m_checker.Analyze();
    // Disabling a check takes its rows and is remembered for the file.
    ASSERT_TRUE(HasRowStarting(Rows(), wxT("Bad child count")));
    const size_t before = Rows().size();
    // The number after the colon is the check's number. Following the link clears the check's
    // flag, removes its rows, marks the settings as changed and empties the report page.
    EXPECT_TRUE(m_checker.HandleLink(wxT("disable:4")));
    EXPECT_FALSE(HasRowStarting(Rows(), wxT("Bad child count")));
    // Check 4 has two findings in this project, so exactly two rows go and those of the other
    // checks stay.
    EXPECT_EQ(Rows().size(), before - 2);
    EXPECT_TRUE(m_checker.IsSettingsModified());
    EXPECT_FALSE(m_checker.IsCheckEnabled(4));
    EXPECT_TRUE(m_panel->GetReportPage().empty());

    // Closing the main frame writes the switched-off check.
    fwtest::TempDir settings;
    // Closing the frame saves changed settings to the checker's path, so the path is pointed at
    // the test's own folder first.
    m_checker.SetSettingsPath(settings.File(wxT("CheckerSettings.dat")));
    wbAppModule* closing = wbAppModule::Find();
    ASSERT_NE(closing, nullptr);
    EXPECT_TRUE(closing->OnMainFrameClosing());
    // Set back because the checker is shared; later tests would otherwise go on with the path of
    // this test's folder.
    m_checker.SetSettingsPath(wxEmptyString);
    EXPECT_FALSE(m_checker.IsSettingsModified());
    EXPECT_EQ(ReadPlain(settings.File(wxT("CheckerSettings.dat")))->ReadLong(wxT("Bad child count"), -1), 0);
    EXPECT_TRUE(Rows().empty());
    // Closing emptied the rows as well, so the next part needs check 4 back and a new analysis
    // before it has anything to look at.
    m_checker.GetDefinition(4)->m_enabled = true;
    m_checker.Analyze();

    // An element taken out of its design loses its rows at once, and its
    // link names nothing any more.
    ASSERT_TRUE(HasRowStarting(Rows(), wxT("Use a property sheet dialog")));
    // The link numbers are taken while the elements exist. After the document is destroyed these
    // pointers must not be used, and the numbers are all that is left to ask with.
    const long number = wbElementLinkNumber(m_panelElement);
    wbProxy* sizer = m_panelElement->GetChildren().front();
    const long sizerNumber = wbElementLinkNumber(sizer);
    // Shows that the number leads to the element now, so the null result after the destruction
    // really comes from the element being gone.
    ASSERT_EQ(m_checker.FindLinkedElement(sizerNumber), sizer);
    wbDialogDocument* document = GetElementDocument(m_panelElement);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(HasRowStarting(Rows(), wxT("Empty sizer")));
    // The element's document goes with the documents below it.
    document->DestroyDocument(pmDESTROY_DOCUMENT);
    EXPECT_FALSE(HasRowStarting(Rows(), wxT("Empty sizer")));
    EXPECT_EQ(m_checker.FindLinkedElement(sizerNumber), nullptr);
    EXPECT_EQ(m_checker.FindLinkedElement(number), nullptr);
    // A link whose element is gone still counts as handled: the "proxy:" form is recognised even
    // though the number leads nowhere.
    EXPECT_TRUE(m_checker.HandleLink(wxString::Format(wxT("proxy:%ld"), sizerNumber)));
}

// The validator check finds a variable without a validator and a validator
// that needs a variable without one: each report says which of the two it
// found, and neither starts by saying the other.
TEST_F(IntegrityAnalysis, EachMissingValidatorReportSaysWhatIsMissing)
{
    // Each text control gets one half of the pair: the first a variable without a validator, the
    // second a validator without a variable.
    wbProxy* variableOnly = AddElement(m_button1->GetParent(), wxT("wbTextCtrlProxy"));
    wbProxy* validatorOnly = AddElement(m_button1->GetParent(), wxT("wbTextCtrlProxy"));
    ASSERT_TRUE(variableOnly && validatorOnly);
    variableOnly->SetPropertyString(wxT("Data variable"), wxT("m_name"));
    variableOnly->SetPropertyString(wbPROP_DATA_VALIDATOR, wxString());
    validatorOnly->SetPropertyString(wxT("Data variable"), wxString());
    // The validator text contains %VARIABLE%, the place for the data variable's name, so it cannot
    // do without a variable.
    validatorOnly->SetPropertyString(wbPROP_DATA_VALIDATOR, wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"));
    m_checker.Analyze();
    // Reports are joined per element, so that if one element had several findings of this check,
    // the searches below would cover all of them.
    std::map<wbProxy*, wxString> reports;
    for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
    {
        const wbIntegrityErrorInstance& finding = *m_checker.GetFindings().Item(i);
        if (finding.m_definitionId == 12)
            reports[finding.m_element] += m_checker.GetErrorHtml(finding);
    }
    // Two entries mean that no other element of the three designs is reported by the validator
    // check, so the texts below belong to the two controls made here.
    ASSERT_EQ(reports.size(), 2u);
    const wxString variableSaid = wxT("You have specified a variable, but not a corresponding validator.");
    EXPECT_TRUE(reports[variableOnly].Contains(variableSaid)) << reports[variableOnly];
    EXPECT_FALSE(reports[validatorOnly].Contains(variableSaid)) << reports[validatorOnly];
    EXPECT_TRUE(reports[validatorOnly].Contains(wxT("The validator uses a data variable, but none is given")))
        << reports[validatorOnly];
}

TEST_F(IntegrityAnalysis, WindowWalksIncludeTheRootsOwnChildren)
{
    // The sizerless dialog: its notebook and button are its own children.
    std::vector<wbProxy*> list;
    // The last argument says whether to go down into the windows found. The root itself is not
    // part of the list: the dialog has two children and the list has two entries.
    wbIntegrityChecker::CollectWindowElements(m_dialog, list, false);
    ASSERT_EQ(list.size(), 2u);
    // The search goes by the wxWidgets class name, not the proxy class. The notebook was added
    // before the button, so it comes first in the list.
    EXPECT_EQ(wbIntegrityChecker::FindElementByClassName(m_dialog, wxT("wxNotebook"), false), list[0]);
    // Through a sizer: the choice, the text, the panel and the two buttons,
    // and what the panel holds only when descending.
    wbProxy* design = GetElementDocument(m_panelElement)->GetTopDialogDocument()->GetElement();
    // Added straight into the panel, beside its sizer. Without descending the count stays at 5;
    // with descending this control makes it 6. Sizers are passed through and not counted.
    AddElement(m_panelElement, wxT("wbTextCtrlProxy"));
    list.clear();
    wbIntegrityChecker::CollectWindowElements(design, list, false);
    EXPECT_EQ(list.size(), 5u);
    list.clear();
    wbIntegrityChecker::CollectWindowElements(design, list, true);
    EXPECT_EQ(list.size(), 6u);
    // The search by class follows the same rule as the collecting: the text control inside the
    // panel is found only when descending.
    EXPECT_EQ(wbIntegrityChecker::FindElementByClassName(design, wxT("wxTextCtrl"), false), nullptr);
    EXPECT_NE(wbIntegrityChecker::FindElementByClassName(design, wxT("wxTextCtrl"), true), nullptr);
}

TEST_F(IntegrityAnalysis, RemoveStyleTouchesOnlyFindingsNamingTheStyle)
{
    // Both buttons have the style, but only the first one's finding will offer to remove it. The
    // second button shows whether the command goes by the finding's text or just by the style.
    m_button1->SetPropertyBool(wxT("wxBU_EXACTFIT"), true);
    m_button2->SetPropertyBool(wxT("wxBU_EXACTFIT"), true);
    m_checker.ClearErrors();
    const wxString offer = wxT(" <a href=\"disablestyle:8,%s\">Remove this style</a>.");
    m_checker.AddFinding(wbIntegrityErrorInstance(8, m_button1, nullptr));
    // The message is set on the finding held in the checker's list, since the instance passed to
    // AddFinding was a temporary. One message names the style in the link, the other a different
    // style of the same check.
    m_checker.GetFindings().Item(0)->m_message = wxString::Format(offer, wxT("wxBU_EXACTFIT"));
    m_checker.AddFinding(wbIntegrityErrorInstance(8, m_button2, nullptr));
    m_checker.GetFindings().Item(1)->m_message = wxString::Format(offer, wxT("wxBU_LEFT"));
    // No analysis runs in this test, so the findings added by hand have to be put into the list
    // explicitly.
    m_checker.ShowErrors(false);
    ASSERT_EQ(Rows().size(), 2u);
    {
        // Following the link asks for confirmation, and this object supplies the answer. It lives
        // in its own block so that it is gone before the second one, which answers yes, takes
        // over.
        fwtest::ScriptedAnswerer answers({wxNO});
        m_checker.HandleLink(wxT("disablestyle:8,wxBU_EXACTFIT"));
        EXPECT_TRUE(m_button1->GetPropertyBool(wxT("wxBU_EXACTFIT")));
        EXPECT_EQ(Rows().size(), 2u);
    }
    wbDialogDocument* design = GetElementDocument(m_button1)->GetTopDialogDocument();
    // Taken before the change: removing the style must add exactly one command to the design's
    // history, so that one undo brings it back.
    const size_t steps = design->GetHistory()->GetCommands().GetCount();
    fwtest::ScriptedAnswerer answers({wxYES});
    m_checker.HandleLink(wxT("disablestyle:8,wxBU_EXACTFIT"));
    EXPECT_FALSE(m_button1->GetPropertyBool(wxT("wxBU_EXACTFIT")));
    EXPECT_TRUE(m_button2->GetPropertyBool(wxT("wxBU_EXACTFIT")));
    // The first button's row goes with its style, while the finding that names the other style
    // keeps its row.
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(design->GetHistory()->GetCommands().GetCount(), steps + 1);
    EXPECT_TRUE(design->IsModified() || GetElementDocument(m_button1)->IsModified());
}
}  // namespace

namespace
{
// The options dialog over a checker of its own, saving to a file of the test.
class IntegrityOptions : public ::testing::Test
{
protected:
    // This checker is the test's own, so the shared one stays untouched. Its path is set before
    // saving, and the file exists before any test compares or reads it.
    void SetUp() override
    {
        m_checker.SetSettingsPath(m_dir.File(wxT("CheckerSettings.dat")));
        ASSERT_TRUE(m_checker.SaveSettings());
        m_dialog = new wbIntegrityCheckerOptionsDialog(nullptr, m_checker);
    }
    // The dialog is a heap object without a parent that would delete it, and wxWidgets windows are
    // disposed of through Destroy rather than delete.
    void TearDown() override { m_dialog->Destroy(); }
    // Looks through the direct children of the root, which are the category nodes. A label that is
    // not there gives an invalid item, which the caller can test with IsOk.
    wxTreeItemId Node(const wxString& label) const
    {
        wxCheckTreeCtrl* tree = m_dialog->GetTree();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
             item = tree->GetNextChild(tree->GetRootItem(), cookie))
            if (tree->GetItemText(item) == label)
                return item;
        return wxTreeItemId();
    }
    // Goes to the file on each call and past the checker, so it shows what was saved and not what
    // is in memory. A missing key gives -1.
    long StoredOptions() const
    {
        return ReadPlain(m_dir.File(wxT("CheckerSettings.dat")))->ReadLong(wxT("Options"), -1);
    }

    fwtest::TempDir m_dir;
    wbIntegrityChecker m_checker;
    wbIntegrityCheckerOptionsDialog* m_dialog = nullptr;
};

TEST_F(IntegrityOptions, ShowsTheDefaultsAsOneTree)
{
    ASSERT_TRUE(m_dialog->TransferDataToWindow());
    wxCheckTreeCtrl* tree = m_dialog->GetTree();
    // Lists the nodes with the checks they begin with, in tree order. The loop stops at the end of
    // each list, so further checks under a node are not compared.
    const struct
    {
        const wxChar* node;
        std::vector<wxString> checks;
    } table[] = {
        {wxT("Errors"), {wxT("Identifier clash"), wxT("Standard identifier clash"), wxT("Identifier out of range"),
                         wxT("Bad child count"), wxT("AUI/default layout clash")}},
        {wxT("Warnings"), {wxT("Missing help topic"), wxT("Missing tooltip"), wxT("Empty sizer")}},
        {wxT("Suggestions"), {wxT("Missing sizer"), wxT("Use a property sheet dialog")}},
    };
    for (const auto& row : table)
    {
        const wxTreeItemId node = Node(row.node);
        ASSERT_TRUE(node.IsOk()) << row.node;
        EXPECT_TRUE(tree->IsChecked(node));
        // The cookie holds the position of one walk, so each node gets its own, and GetNextChild
        // has to be called with the cookie that GetFirstChild filled.
        wxTreeItemIdValue cookie;
        wxTreeItemId item = tree->GetFirstChild(node, cookie);
        for (const wxString& check : row.checks)
        {
            ASSERT_TRUE(item.IsOk());
            EXPECT_EQ(tree->GetItemText(item), check);
            // These two checks are off by default. Their category is ticked all the same, so a
            // node's tick stands for the category bit and not for the state of its checks.
            EXPECT_EQ(tree->IsChecked(item), check != wxT("Missing help topic") && check != wxT("Missing tooltip"));
            item = tree->GetNextChild(node, cookie);
        }
    }
    EXPECT_TRUE(m_dialog->GetConfigurationsCheck()->GetValue());
    EXPECT_FALSE(m_dialog->GetAutoCheck()->GetValue());
    EXPECT_TRUE(m_dialog->GetWholeProjectCheck()->GetValue());
}

// OK is tried by calling the transfer functions directly, which needs no modal loop. Cancel goes
// through ShowModal, because there the button itself is what counts.
TEST_F(IntegrityOptions, OkWritesTheMaskCancelLeavesTheFile)
{
    struct Case
    {
        int before;
        bool untickSuggestions;
        bool wholeProject;
        int after;
    };
    // Unticking the suggestions clears 4: 79 becomes 75. Turning the whole project off clears 8
    // and sets 16: 79 becomes 87. Turning it on does the reverse, 95 becoming 79, and it also sets
    // 8 when neither bit was there, 71 becoming 79.
    for (const Case& c : {Case{79, true, true, 79 & ~4}, Case{79, false, false, (79 & ~8) | 0x10},
                          Case{79 | 0x10, false, true, 79}, Case{7 | 0x40, false, true, 79}})
    {
        // The mask has to be in place before the transfer to the window, which also replaces the
        // ticks that the previous case left in the dialog.
        m_checker.SetOptions(c.before);
        ASSERT_TRUE(m_dialog->TransferDataToWindow());
        if (c.untickSuggestions)
            m_dialog->GetTree()->SetChecked(Node(wxT("Suggestions")), false);
        m_dialog->GetWholeProjectCheck()->SetValue(c.wholeProject);
        ASSERT_TRUE(m_dialog->TransferDataFromWindow());
        // The transfer from the window both changes the checker and saves the file, so the mask is
        // compared in each of them.
        EXPECT_EQ(m_checker.GetOptions(), c.after) << c.before;
        EXPECT_EQ(StoredOptions(), c.after);
        // Check 19 is one of the suggestions. Switching off its category clears the bit in the
        // mask but leaves the check's own flag alone, so the user's choice returns with the
        // category.
        EXPECT_TRUE(m_checker.GetDefinition(19)->m_enabled);
    }
    // Cancel: nothing is transferred, the file stays as it was.
    const std::string bytes = fwtest::ReadBytes(m_dir.File(wxT("CheckerSettings.dat")));
    // ShowModal does not return until the dialog closes, so the steps are queued beforehand and
    // run inside its event loop. Both changes would alter the mask if they were transferred.
    m_dialog->CallAfter([this] {
        m_dialog->GetTree()->SetChecked(Node(wxT("Errors")), false);
        m_dialog->GetAutoCheck()->SetValue(true);
        wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
        cancel.SetEventObject(m_dialog->FindWindow(wxID_CANCEL));
        m_dialog->FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(cancel);
    });
    EXPECT_EQ(m_dialog->ShowModal(), wxID_CANCEL);
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("CheckerSettings.dat"))), bytes);
    // The last case of the loop left the mask at 79, and cancelling must leave it there.
    EXPECT_EQ(m_checker.GetOptions(), 79);
}


// The program's own wiring shows every design of the project to the
// identifier pass, the unique class names and the analyser.
class ProjectWideIdentifiers : public DesignModuleTest
{
protected:
    // Each button goes into the design added just before it, because m_sizer moves on with every
    // AddDialogDesign. That puts one button in each of the two designs.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_checker.SetOptions(79);
        m_first = AddDialogDesign(wxT("First"));
        m_firstButton = AddElement(m_sizer, wxT("wbButtonProxy"));
        m_second = AddDialogDesign(wxT("Second"));
        m_secondButton = AddElement(m_sizer, wxT("wbButtonProxy"));
        ASSERT_NE(m_firstButton, nullptr);
        ASSERT_NE(m_secondButton, nullptr);
    }
    void TearDown() override
    {
        // The findings of the shared checker point at elements of this project, so they are
        // dropped before the base fixture destroys them.
        m_checker.ClearErrors();
        DesignModuleTest::TearDown();
    }
    // The elements the analyser reported for the check, with their second elements.
    std::vector<std::pair<wbProxy*, wbProxy*>> Findings(int check)
    {
        std::vector<std::pair<wbProxy*, wbProxy*>> found;
        for (size_t i = 0; i < m_checker.GetFindings().GetCount(); ++i)
        {
            const wbIntegrityErrorInstance* finding = m_checker.GetFindings().Item(i);
            if (finding->m_definitionId == check)
                found.emplace_back(finding->m_element, finding->m_secondElement);
        }
        return found;
    }

    wbIntegrityChecker& m_checker = wbGetIntegrityChecker();
    wbDialogDocument* m_first = nullptr;
    wbDialogDocument* m_second = nullptr;
    wbProxy* m_firstButton = nullptr;
    wbProxy* m_secondButton = nullptr;
};

TEST_F(ProjectWideIdentifiers, TheClashCheckAndTheAnalyserSeeBothDesigns)
{
    struct Case
    {
        const wxChar* secondName;
        bool clash;
    };
    // One value under two names clashes across designs; under one name it
    // is one identifier.
    for (const Case& c : {Case{wxT("ID_SECOND"), true}, Case{wxT("ID_SHARED"), false}})
    {
        // Adds the case's name to failure messages, which would otherwise look alike for both
        // rounds of the loop.
        SCOPED_TRACE(c.secondName);
        m_firstButton->SetPropertyString(wbPROP_ID_NAME, wxT("ID_SHARED"));
        m_firstButton->SetPropertyLong(wbPROP_ID_VALUE, 10100);
        m_secondButton->SetPropertyString(wbPROP_ID_NAME, c.secondName);
        m_secondButton->SetPropertyLong(wbPROP_ID_VALUE, 10100);
        m_checker.Analyze();
        const auto clashes = Findings(1);
        if (c.clash)
        {
            // A clash is reported once for each side, so one pair of buttons gives two findings.
            // The lookup accepts them in either order.
            ASSERT_EQ(clashes.size(), 2u);
            const auto has = [&clashes](wbProxy* element, wbProxy* other) {
                return std::find(clashes.begin(), clashes.end(), std::make_pair(element, other)) != clashes.end();
            };
            EXPECT_TRUE(has(m_firstButton, m_secondButton));
            EXPECT_TRUE(has(m_secondButton, m_firstButton));
        }
        else
            EXPECT_TRUE(clashes.empty());
    }
}

// Designs made only with the designer's commands (new designs from the
// Element menu, controls from the palette) number their identifiers apart:
// the analyser finds no clash between them.
TEST_F(ProjectWideIdentifiers, DesignsMadeWithTheCommandsAnalyseWithoutClashes)
{
    const int kButton = 1300;
    const int kComboBox = 1302;
    wbSetNewElementAsker(&wbAnswerNewElementWithDefaults);
    for (int design = 0; design < 3; ++design)
    {
        Select(m_first);
        wxCommandEvent command(wxEVT_MENU, wbKIND_DIALOG);
        m_elements->ProcessEvent(command);
        auto* made = wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
        ASSERT_NE(made, nullptr);
        // The new design is expected as the last child of the folder. If the command made nothing,
        // that child would be the second design from SetUp, which this line catches.
        ASSERT_NE(made, m_second);
        for (const int kind : {kButton, kComboBox, kButton})
        {
            // Selected anew for every control, so that each one is added to the design itself
            // whatever the previous call left selected.
            Select(made);
            ASSERT_NE(m_module->AddElement(kind, wbADD_AS_CHILD, true), nullptr);
        }
    }
    wbSetNewElementAsker(nullptr);
    m_checker.Analyze();
    // Any pair found here is a failure, and each one is printed with its names and value, so that
    // a failing run shows which identifiers collided.
    for (const auto& clash : Findings(1))
        ADD_FAILURE() << clash.first->GetPropertyString(wbPROP_ID_NAME) << " "
                      << clash.first->GetPropertyLong(wbPROP_ID_VALUE) << " clashes with "
                      << clash.second->GetPropertyString(wbPROP_ID_NAME);
}

TEST_F(ProjectWideIdentifiers, AllocationAndClassNamesAvoidTheOtherDesign)
{
    // A name the first design uses is taken for the second design's button
    // when the whole project is counted, and a value too.
    m_firstButton->SetPropertyString(wbPROP_ID_NAME, wxT("ID_SHARED"));
    m_firstButton->SetPropertyLong(wbPROP_ID_VALUE, 10100);
    m_secondButton->SetPropertyString(wbPROP_ID_NAME, wxT("ID_SHARED"));
    m_secondButton->SetPropertyLong(wbPROP_ID_VALUE, 10100);
    // With the whole project counted, both the name and the value are taken by the first design's
    // button, so this call has to replace both.
    m_secondButton->AllocateIdValues(wbID_UNIQUE_NAMES | wbID_ASSIGN_VALUES | wbID_WHOLE_PROJECT);
    EXPECT_NE(m_secondButton->GetPropertyString(wbPROP_ID_NAME), wxT("ID_SHARED"));
    EXPECT_NE(m_secondButton->GetPropertyLong(wbPROP_ID_VALUE), 10100);
    // Counting only its own design, the name is free.
    m_firstButton->SetPropertyString(wbPROP_ID_NAME, wxT("ID_ALONE"));
    m_secondButton->SetPropertyString(wbPROP_ID_NAME, wxT("ID_ALONE"));
    // Without the whole project flag the first design is not looked at, so the name is kept
    // although the other button has it too.
    m_secondButton->AllocateIdValues(wbID_UNIQUE_NAMES);
    EXPECT_EQ(m_secondButton->GetPropertyString(wbPROP_ID_NAME), wxT("ID_ALONE"));

    // The second dialog cannot take the first one's class name.
    const wxString firstClass = m_first->GetElement()->GetPropertyString(wbPROP_CLASS);
    ASSERT_FALSE(firstClass.empty());
    // The call asks for a name that the other design already uses. It must settle on a different
    // one that is not empty, and unlike the identifiers above it needs no flag to look beyond its
    // own design.
    m_second->GetElement()->SetUniqueClassName(firstClass);
    EXPECT_NE(m_second->GetElement()->GetPropertyString(wbPROP_CLASS), firstClass);
    EXPECT_FALSE(m_second->GetElement()->GetPropertyString(wbPROP_CLASS).empty());
}
}  // namespace
