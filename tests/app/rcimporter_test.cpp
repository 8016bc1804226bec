// Dialogs of resource scripts imported into a project: the choice offered,
// the elements made, their images, and paths that would leave the project.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/rcimporter.h"
#include "app/rcparser.h"
#include "designmodulefixture.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "codegen/xrcexporter.h"
#include "support/dialogprogram.h"
#include "support/xrctree.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "app/appmenuids.h"

namespace
{
using fwtest::DesignModuleTest;

// Answers the dialog choice: records what was offered and ticked, then
// keeps the entries the test asks for (all when none are given).
class ChoiceAnswerer : public fwtest::ScriptedAnswerer
{
public:
    // The selections go both ways: on entry they hold the ticked indexes, so they are copied
    // before being replaced; on return they hold the user's choice. False stands for a cancelled
    // dialog.
    bool ChooseItems(const wxString&, const wxString&, const wxArrayString& choices, wxArrayInt& selections) override
    {
        m_offered = choices;
        m_ticked = selections;
        if (m_cancel)
            return false;
        // Being optional, it can tell no wish, which leaves the ticks as offered, from an empty
        // array, which would keep nothing.
        if (m_keep.has_value())
            selections = *m_keep;
        return true;
    }
    wxArrayString m_offered;
    wxArrayInt m_ticked;
    std::optional<wxArrayInt> m_keep;
    bool m_cancel = false;
};

// Each test works on its own copy of the script fixtures, so it can write further scripts beside
// them without touching the source tree. Imports go into m_windows, and m_answers stands in for
// the user.
class RCImport : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Image handlers belong to the whole process and outlive a test, so they are registered
        // only when PNG is still lacking.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        // The dot at the end of the source path makes cp copy what the folder holds, subfolders
        // included, and not the folder itself.
        const std::string copy = "cp -r '" + std::string(fwtest::SourceDir().utf8_str()) +
                                 "/tests/app/fixtures/rc/.' '" + std::string(m_scripts.Path().utf8_str()) + "'";
        ASSERT_EQ(fwtest::RunCommand(copy).exitCode, 0);
    }
    wxString Script(const wxString& name) const { return m_scripts.File(name); }
    // A failed assertion in here leaves only this helper; the test that called it goes on and
    // fails again at the import.
    void WriteScript(const wxString& name, const std::string& text) const
    {
        ASSERT_TRUE(fwtest::WriteBytes(m_scripts.File(name), text));
    }
    // Gives the designs in the order of the folder's children, which tests rely on to tell earlier
    // imports from later ones. The list is a snapshot, so it is fetched again after each import.
    std::vector<wbDialogDocument*> Designs() const
    {
        std::vector<wbDialogDocument*> designs;
        for (pmDocument* child : m_windows->GetChildren())
            if (auto* design = wxDynamicCast(child, wbDialogDocument))
                designs.push_back(design);
        return designs;
    }
    // Looks at direct children only and returns null when none fits. The skip count drops only on
    // a child whose name matches: with skip 1 and two children called wxID_STATIC, the first
    // compares 1 with 0 and fails, the second finds 0 and is returned.
    static wbProxy* ChildNamed(wbProxy* element, const wxString& idName, size_t skip = 0)
    {
        for (wbProxy* child : element->GetChildren())
            if (child->GetPropertyString(wbPROP_ID_NAME) == idName && skip-- == 0)
                return child;
        return nullptr;
    }

    fwtest::TempDir m_scripts;
    ChoiceAnswerer m_answers;
};

TEST_F(RCImport, OffersTheDialogsSortedAndAllTicked)
{
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(m_answers.m_offered.size(), 3u);
    EXPECT_EQ(m_answers.m_offered[0], wxT("IDD_A"));
    EXPECT_EQ(m_answers.m_offered[1], wxT("IDD_B"));
    EXPECT_EQ(m_answers.m_offered[2], wxT("IDD_C"));
    // The ticks are kept as indexes, so three of them for three choices means everything was
    // ticked beforehand.
    EXPECT_EQ(m_answers.m_ticked.size(), 3u);
    const std::vector<wbDialogDocument*> designs = Designs();
    ASSERT_EQ(designs.size(), 3u);
    // Quotes inside a caption must reach the title as plain characters.
    EXPECT_EQ(designs[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Say \"hello\""));
    EXPECT_EQ(designs[1]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Bee"));
    // An import changes the project, so it has to count as unsaved.
    EXPECT_TRUE(m_project->IsModified());
}

TEST_F(RCImport, OneDialogWithoutAskingAndTwoOfOneNameEachTheirOwn)
{
    WriteScript(wxT("one.rc"), "ONLY DIALOG 0, 0, 50, 20\nCAPTION \"Only\"\nBEGIN\nEND\n");
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("one.rc")), wxEmptyString));
    // Still empty because a script with a single dialog never gets to ChooseItems.
    EXPECT_TRUE(m_answers.m_offered.empty());
    ASSERT_EQ(Designs().size(), 1u);

    // Both dialogs share a name and differ in caption, so an importer that looked the chosen ones
    // up by name would make the first one twice.
    WriteScript(wxT("twins.rc"), "TWIN DIALOG 0, 0, 50, 20\nCAPTION \"First\"\nBEGIN\nEND\n"
                                 "TWIN DIALOG 0, 0, 60, 30\nCAPTION \"Second\"\nBEGIN\nEND\n");
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("twins.rc")), wxEmptyString));
    ASSERT_EQ(m_answers.m_offered.size(), 2u);
    const std::vector<wbDialogDocument*> designs = Designs();
    // One design from the first script and two from this one, which puts the twins at indexes 1
    // and 2.
    ASSERT_EQ(designs.size(), 3u);
    EXPECT_EQ(designs[1]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("First"));
    EXPECT_EQ(designs[2]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Second"));

    m_answers.m_cancel = true;
    // Cancelling makes the import return false and adds nothing; a script that cannot be opened
    // gives false as well.
    EXPECT_FALSE(importer.Import(m_windows, Script(wxT("twins.rc")), wxEmptyString));
    EXPECT_EQ(Designs().size(), 3u);
    EXPECT_FALSE(importer.Import(m_windows, Script(wxT("missing.rc")), wxEmptyString));
}

TEST_F(RCImport, ADialogIsFoundByItsExactName)
{
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root =
        parser.ParseText(wxT("ABOUT DIALOG 0, 0, 50, 20\nCAPTION \"About\"\nBEGIN\nEND\n"
                             "ABOUT DIALOG 0, 0, 60, 30\nCAPTION \"Later\"\nBEGIN\nEND\n"));
    ASSERT_NE(root, nullptr);
    // The lookup gives the first of two nodes with the same name. The caption is what tells them
    // apart, and it is found in m_text.
    const wbRCNode* found = wbRCImporter::FindDialogNode(*root, wxT("ABOUT"));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_text, wxT("About"));
    // Case counts in the comparison, so another spelling finds nothing.
    EXPECT_EQ(wbRCImporter::FindDialogNode(*root, wxT("about")), nullptr);

    wbRCImporter importer;
    // An unknown name must fail before a design is made, or an empty one would stay behind in the
    // project.
    EXPECT_FALSE(importer.ImportDialog(m_windows, *root, wxT("MISSING")));
    EXPECT_TRUE(Designs().empty());
    // Works on a tree parsed from plain text, with no script file set on the importer.
    ASSERT_TRUE(importer.ImportDialog(m_windows, *root, wxT("ABOUT")));
    ASSERT_EQ(Designs().size(), 1u);
    EXPECT_EQ(Designs()[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("About"));
}

TEST_F(RCImport, ControlsBecomeElementsInDialogUnits)
{
    // The array has to be put into the optional before Add can be called through it. Index 0 is
    // IDD_A, as the choices are offered sorted.
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    // Set up ahead of the import so that the message about the unsupported control is caught; such
    // a control does not make the import fail.
    fwtest::LogCapture log;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    EXPECT_TRUE(dialog->GetPropertyBool(wbPROP_DIALOG_UNITS));
    EXPECT_EQ(dialog->GetPropertyLong(wbPROP_WIDTH), 235);
    EXPECT_EQ(dialog->GetPropertyString(wbPROP_ID_NAME), wxT("IDD_A"));
    EXPECT_TRUE(log.Contains(wxT("CONTROL, RichEdit20W not supported.")));

    struct Row
    {
        const wxChar* idName;
        // Tells apart children with the same identifier name: wxID_STATIC is the text with 0 and
        // the bitmap with 1.
        size_t skip;
        const wxChar* className;
        long x, y;
    };
    // Positions are in dialog units, as the script gives them, and not in pixels. The check box at
    // 7, 66 is followed further by the two tests below, once in pixels and once in XRC.
    const Row rows[] = {
        {wxT("wxID_STATIC"), 0, wxT("wxStaticText"), 7, 9},
        {wxT("IDC_RIGHT"), 0, wxT("wxStaticText"), 7, 20},
        {wxT("IDC_NOTES"), 0, wxT("wxTextCtrl"), 50, 22},
        {wxT("IDC_CHECK"), 0, wxT("wxCheckBox"), 7, 66},
        {wxT("IDC_AUTO"), 0, wxT("wxCheckBox"), 70, 66},
        {wxT("IDC_LIST"), 0, wxT("wxListCtrl"), 7, 80},
        {wxT("wxID_STATIC"), 1, wxT("wxStaticBitmap"), 180, 7},
        {wxT("wxID_OK"), 0, wxT("wxButton"), 178, 100},
        {wxT("ID_RC_2001"), 0, wxT("wxStaticText"), 7, 112},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.idName);
        wbProxy* element = ChildNamed(dialog, row.idName, row.skip);
        // Stops the test here, since the lines that follow would use a null element.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetWxClassName(), row.className);
        EXPECT_EQ(element->GetPropertyLong(wbPROP_X), row.x);
        EXPECT_EQ(element->GetPropertyLong(wbPROP_Y), row.y);
    }
    // Styles are kept as boolean properties called by their wxWidgets names.
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_NOTES"))->GetPropertyBool(wxT("wxTE_MULTILINE")));
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_RIGHT"))->GetPropertyBool(wxT("wxALIGN_RIGHT")));
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_LIST"))->GetPropertyBool(wxT("wxLC_REPORT")));
    // The bitmap names the copy of res\logo.bmp in the project's folder.
    EXPECT_EQ(ChildNamed(dialog, wxT("wxID_STATIC"), 1)->GetPropertyString(wbPROP_BITMAP), wxT("res/logo.bmp"));
    // The property is a path relative to the data folder, with the res subfolder kept and a
    // forward slash, so the copy must lie at that very place.
    EXPECT_TRUE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/res/logo.bmp")));
}

// Takes one imported dialog through the code generator, the compiler and a real run, which shows
// faults that the property checks above cannot.
TEST_F(RCImport, GeneratedCodeOfAnImportedDialogCompilesAndRuns)
{
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    // Silences the message about the unsupported control until the test ends.
    wxLogNull quiet;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    int counter = 1;
    // Gives the elements their variable names before the code is generated from them.
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    // The program counts toolkit assertions, finds the check box by its label and compares its
    // position with 7, 66 turned into pixels by the dialog itself. So the check holds whatever
    // font the machine uses.
    std::string main = R"(#include <wx/wx.h>
#include <cstdio>
#include "dialog.h"
static int assertions = 0;
bool StartTestProgram(wxApp&)
{
    wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++assertions; });
    wxDialog* dialog = new @CLASS@(nullptr);
    wxWindow* check = nullptr;
    for (wxWindow* child : dialog->GetChildren())
        if (child->GetLabel() == "Check")
            check = child;
    const wxPoint expected = dialog->ConvertDialogToPixels(wxPoint(7, 66));
    std::printf("children=%d placed=%d assertions=%d\n", int(dialog->GetChildren().size()),
                check && check->GetPosition() == expected ? 1 : 0, assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
    // The class name is known only after the import, so it is filled in here; 7 is the length of
    // the placeholder.
    main.replace(main.find("@CLASS@"), 7, std::string(dialog->GetPropertyString(wxT("Class")).utf8_str()));
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    // The window must have as many children as the design has elements, so a control lost on the
    // way from design to code shows up as a wrong number.
    EXPECT_NE(result.run.output.find("children=" + std::to_string(dialog->GetChildren().size()) +
                                     " placed=1 assertions=0"),
              std::string::npos)
        << result.run.output;
}

TEST_F(RCImport, ExportedXrcLoadsWithTheScriptsClasses)
{
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    wxLogNull quiet;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    const wxString xrc = m_scripts.File(wxT("imported.xrc"));
    // The export goes into the scripts folder, apart from the project's own files.
    ASSERT_TRUE(wbExportXRCFile(Designs()[0], xrc, m_data, m_project));
    // Checks only that the XML is well formed; whether the toolkit accepts it is seen from the
    // loading below.
    const fwtest::RunResult lint =
        fwtest::RunCommand("xmllint --noout '" + std::string(xrc.utf8_str()) + "'");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    const wxArrayString names = fwtest::ListXRCResources(xrc);
    ASSERT_EQ(names.size(), 1u);
    const std::string windows = fwtest::DescribeXRCWindows(xrc, names);
    // A failed load is reported as text in the description, so it has to be looked for.
    EXPECT_EQ(windows.find("load failed"), std::string::npos) << windows;
    for (const char* cls : {"wxStaticText", "wxTextCtrl", "wxCheckBox", "wxListCtrl", "wxStaticBitmap", "wxButton"})
        EXPECT_NE(windows.find(cls), std::string::npos) << cls << "\n" << windows;
    const std::string text = fwtest::ReadBytes(xrc);
    EXPECT_NE(text.find("wxTE_MULTILINE"), std::string::npos);
    EXPECT_NE(text.find("wxLC_REPORT"), std::string::npos);
    // The d after the numbers marks dialog units in XRC. Without it the check box would be placed
    // at 7, 66 in pixels.
    EXPECT_NE(text.find("<pos>7,66d</pos>"), std::string::npos) << text;
}

TEST_F(RCImport, ImagePathsStayInsideTheProject)
{
    // A readable image outside the script's folder, and a file that is no image.
    fwtest::TempDir outside;
    wxImage image(4, 4);
    // Saving as PNG needs the handlers registered in SetUp.
    ASSERT_TRUE(image.SaveFile(outside.File(wxT("real.png")), wxBITMAP_TYPE_PNG));
    // Four backslashes here are two in the script, where they stand for one, so the first path
    // climbs two folders up.
    const std::string script = "IDB_UP BITMAP \"..\\\\..\\\\x.bmp\"\n"
                               "IDB_PASSWD BITMAP \"/etc/passwd\"\n"
                               "IDB_REAL BITMAP \"" + std::string(outside.File(wxT("real.png")).utf8_str()) + "\"\n";
    WriteScript(wxT("escape.rc"), script);
    wbRCParser parser;
    ASSERT_NE(parser.Parse(Script(wxT("escape.rc"))), nullptr);
    wbRCImporter importer;
    // Gives the importer the script's path and its image names and files directly, so that
    // ResolveImage can be tried without importing a dialog.
    importer.SetScript(Script(wxT("escape.rc")), parser.GetImageNames(), parser.GetImageFiles());
    fwtest::LogCapture log;
    // An empty result means that the image was not taken.
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_UP"), m_project), wxString());
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_PASSWD"), m_project), wxString());
    // The real image is accepted from outside, but as a copy under its bare file name, so the
    // project never refers to the outside path.
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_REAL"), m_project), wxT("real.png"));
    EXPECT_TRUE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/real.png")));
    EXPECT_FALSE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/passwd")));
    // Each refused image is named in the log, so the user can tell which one is missing.
    EXPECT_TRUE(log.Contains(wxT("IDB_PASSWD")));
    EXPECT_TRUE(log.Contains(wxT("IDB_UP")));
}

// Styles are compared as whole names, so SS_CENTERIMAGE does not count as SS_CENTER although it
// begins with it. NOT takes back a style named earlier and acts only on the name right after it:
// in NOT WS_TABSTOP|ES_LEFT the left style stays set. Spaces around the bar make no difference.
TEST(RCImportStyles, WholeNamesAndNot)
{
    struct Case
    {
        const wxChar* text;
        const wxChar* style;
        bool set;
    };
    const Case cases[] = {
        {wxT("ES_MULTILINE | WS_VSCROLL"), wxT("ES_MULTILINE"), true},
        {wxT("SS_CENTERIMAGE"), wxT("SS_CENTER"), false},
        {wxT("ES_READONLY | NOT ES_READONLY"), wxT("ES_READONLY"), false},
        {wxT("NOT WS_TABSTOP|ES_LEFT"), wxT("ES_LEFT"), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wbRCImporter::HasStyle(c.text, c.style), c.set) << c.text;
}
}  // namespace

namespace
{
// Im&port Dialog from RC... (1258): the chosen scripts are imported in order
// into the Windows folder; a missing one says so and stops the run, the
// scripts before it staying imported.
class RCFileChooser : public ChoiceAnswerer
{
public:
    // Hands back the prepared list whatever title or file pattern the command asks with.
    wxArrayString ChooseFiles(const wxString&, const wxString&, const wxString&) override { return m_files; }
    wxArrayString m_files;
};

TEST_F(RCImport, TheMenuCommandImportsTheChosenScriptsAndStopsAtAMissingOne)
{
    // Made after the fixture's own answerer, this one gets the questions while the test runs,
    // which is why the messages are read from it.
    RCFileChooser chooser;
    WriteScript(wxT("one.rc"), "ONLY DIALOG 0, 0, 50, 20\nCAPTION \"Only\"\nBEGIN\nEND\n");
    WriteScript(wxT("two.rc"), "OTHER DIALOG 0, 0, 50, 20\nCAPTION \"Other\"\nBEGIN\nEND\n");
    chooser.m_files.Add(Script(wxT("one.rc")));
    chooser.m_files.Add(Script(wxT("missing.rc")));
    chooser.m_files.Add(Script(wxT("two.rc")));
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_IMPORT_RC));
    fwtest::SendMenuCommand(m_frame, wbID_IMPORT_RC);
    std::vector<wbDialogDocument*> designs = Designs();
    // Only the first script's design is there: the one after the missing script was not reached.
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Only"));
    ASSERT_EQ(chooser.Asked().size(), 1u);
    EXPECT_EQ(chooser.Asked()[0].caption, wxT("RC Import"));
    EXPECT_EQ(chooser.Asked()[0].message, wxT("Could not open ") + Script(wxT("missing.rc")));

    // Taken out from the higher index down, so that the first removal does not shift the second.
    // The list one, missing, two becomes one, two and then just two.
    chooser.m_files.RemoveAt(1);
    chooser.m_files.RemoveAt(0);
    fwtest::SendMenuCommand(m_frame, wbID_IMPORT_RC);
    // The design from the first run plus the one from two.rc, which imports now that nothing
    // before it fails.
    EXPECT_EQ(Designs().size(), 2u);
}
}  // namespace
