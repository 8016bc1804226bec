// Dialogs of resource scripts imported into a project: the choice offered,
// the elements made, their images, and paths that would leave the project.
#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

#include "app/importers/rcimporter.h"
#include "app/designmodulefixture.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "support/codepayloads.h"
#include "support/cpptokens.h"
#include "support/dialogprogram.h"
#include "support/hugepictures.h"
#include "support/xrctree.h"
#include "support/logcapture.h"
#include "support/strangerfiles.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "support/timelimit.h"
#include "tools/rcparser.h"
#include "app/appmenuids.h"

namespace
{
using fwtest::DesignModuleTest;

// Answers the dialog choice: records what was offered and ticked, then
// keeps the entries the test asks for (all when none are given).
class ChoiceAnswerer : public fwtest::ScriptedAnswerer
{
public:
    // The offer is recorded before the cancel check, so a cancelled run still shows what was
    // offered. With m_keep unset the selections go back just as the importer ticked them; a cancel
    // returns false and leaves them untouched.
    bool ChooseItems(const wxString&, const wxString&, const wxArrayString& choices, wxArrayInt& selections) override
    {
        m_offered = choices;
        m_ticked = selections;
        if (m_cancel)
            return false;
        if (m_keep.has_value())
            selections = *m_keep;
        return true;
    }
    // Both hold the values of the latest call. They stay empty until a choice is asked for, which
    // is how a test sees that an import went through without a question.
    wxArrayString m_offered;
    wxArrayInt m_ticked;
    // Unset and empty differ: unset keeps every entry that came ticked, while an empty array keeps
    // none. The numbers are indexes into the offered, sorted list, not places in the script.
    std::optional<wxArrayInt> m_keep;
    bool m_cancel = false;
};

// Each test works on its own copy of the fixture scripts in a temporary folder and imports into
// m_windows, which comes from the base class together with m_project and m_data. The scripts a
// test writes itself lie beside those copies, so a new one must not take a fixture's name unless
// it means to replace it.
class RCImport : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Image handlers are global to the process and outlive a test, so they are added only
        // while the PNG one is missing. Without them the tests could neither write their PNG
        // pictures nor have them read.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        // The "/." after the folder copies its contents rather than the folder itself, so
        // dialogs.rc ends up directly in the temporary folder, where Script() looks for it. Tests
        // may then write beside the scripts without touching the source tree.
        const std::string copy = "cp -r '" + std::string(fwtest::SourceDir().utf8_str()) +
                                 "/tests/tools/fixtures/rc/.' '" + std::string(m_scripts.Path().utf8_str()) + "'";
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its scripts.
        ASSERT_EQ(fwtest::RunCommand(copy).exitCode, 0);
    }
    wxString Script(const wxString& name) const { return m_scripts.File(name); }
    // A failed write marks the test as failed but leaves only this function: ASSERT_TRUE returns
    // from here, and the calling test goes on to its next line.
    void WriteScript(const wxString& name, const std::string& text) const
    {
        ASSERT_TRUE(fwtest::WriteBytes(m_scripts.File(name), text));
    }
    // Looks at the direct children of m_windows, in their order there, which the tests rely on
    // when they use an index. The vector is a snapshot: a test must call this again after an
    // import to see the new designs.
    std::vector<wbDialogDocument*> Designs() const
    {
        std::vector<wbDialogDocument*> designs;
        for (pmDocument* child : m_windows->GetChildren())
            if (auto* design = wxDynamicCast(child, wbDialogDocument))
                designs.push_back(design);
        return designs;
    }
    // Searches the direct children only. The name is compared first, so skip counts down on
    // matching children alone: with skip 1 the first match compares 1 with 0 and is passed over,
    // the second compares 0 with 0 and is returned. With too few matches the result is null, which
    // callers check before using it.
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
    // No answer is set in m_answers, so all three ticked entries are kept, and the designs come
    // out in the order of the sorted list.
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(m_answers.m_offered.size(), 3u);
    EXPECT_EQ(m_answers.m_offered[0], wxT("IDD_A"));
    EXPECT_EQ(m_answers.m_offered[1], wxT("IDD_B"));
    EXPECT_EQ(m_answers.m_offered[2], wxT("IDD_C"));
    EXPECT_EQ(m_answers.m_ticked.size(), 3u);
    const std::vector<wbDialogDocument*> designs = Designs();
    ASSERT_EQ(designs.size(), 3u);
    EXPECT_EQ(designs[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Say \"hello\""));
    EXPECT_EQ(designs[1]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Bee"));
    // Adding designs must mark the project as changed, or the import could be lost on closing
    // without a question.
    EXPECT_TRUE(m_project->IsModified());
}

TEST_F(RCImport, OneDialogWithoutAskingAndTwoOfOneNameEachTheirOwn)
{
    WriteScript(wxT("one.rc"), "ONLY DIALOG 0, 0, 50, 20\nCAPTION \"Only\"\nBEGIN\nEND\n");
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("one.rc")), wxEmptyString));
    // An empty list here means that ChooseItems was not called: with a single dialog there is
    // nothing to choose.
    EXPECT_TRUE(m_answers.m_offered.empty());
    ASSERT_EQ(Designs().size(), 1u);

    // The two dialogs differ in caption alone. An import that looked each chosen entry up again by
    // name would find the first one twice, so the captions below show that each entry leads to its
    // own dialog.
    WriteScript(wxT("twins.rc"), "TWIN DIALOG 0, 0, 50, 20\nCAPTION \"First\"\nBEGIN\nEND\n"
                                 "TWIN DIALOG 0, 0, 60, 30\nCAPTION \"Second\"\nBEGIN\nEND\n");
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("twins.rc")), wxEmptyString));
    ASSERT_EQ(m_answers.m_offered.size(), 2u);
    const std::vector<wbDialogDocument*> designs = Designs();
    // One design from one.rc plus the two twins. The earlier design stays at index 0, so the twins
    // are at 1 and 2.
    ASSERT_EQ(designs.size(), 3u);
    EXPECT_EQ(designs[1]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("First"));
    EXPECT_EQ(designs[2]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Second"));

    // From here on the choice is cancelled. The import then returns false and the count stays at
    // three, so nothing is made before the answer is known.
    m_answers.m_cancel = true;
    EXPECT_FALSE(importer.Import(m_windows, Script(wxT("twins.rc")), wxEmptyString));
    EXPECT_EQ(Designs().size(), 3u);
    EXPECT_FALSE(importer.Import(m_windows, Script(wxT("missing.rc")), wxEmptyString));
}

TEST_F(RCImport, ADialogIsFoundByItsExactName)
{
    wbRCParser parser;
    // The root owns the whole tree, and the node found below is a plain pointer into it, so root
    // has to outlive every use of found.
    std::unique_ptr<wbRCNode> root =
        parser.ParseText(wxT("ABOUT DIALOG 0, 0, 50, 20\nCAPTION \"About\"\nBEGIN\nEND\n"
                             "ABOUT DIALOG 0, 0, 60, 30\nCAPTION \"Later\"\nBEGIN\nEND\n"));
    ASSERT_NE(root, nullptr);
    const wbRCNode* found = wbRCImporter::FindDialogNode(*root, wxT("ABOUT"));
    ASSERT_NE(found, nullptr);
    // The m_text of a dialog's node is its caption. "About" rather than "Later" shows that the
    // first of two dialogs with one name is returned.
    EXPECT_EQ(found->m_text, wxT("About"));
    // Case counts in the lookup, so "about" does not find ABOUT.
    EXPECT_EQ(wbRCImporter::FindDialogNode(*root, wxT("about")), nullptr);

    wbRCImporter importer;
    // An unknown name makes the import return false before a design is added, which the empty list
    // on the next line confirms.
    EXPECT_FALSE(importer.ImportDialog(m_windows, *root, wxT("MISSING")));
    EXPECT_TRUE(Designs().empty());
    ASSERT_TRUE(importer.ImportDialog(m_windows, *root, wxT("ABOUT")));
    ASSERT_EQ(Designs().size(), 1u);
    EXPECT_EQ(Designs()[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("About"));
}

TEST_F(RCImport, ControlsBecomeElementsInDialogUnits)
{
    // Entry 0 of the sorted list is IDD_A, so only that one of the three dialogs in dialogs.rc is
    // imported.
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    // The capture has to exist before the import, since the message about the unsupported control
    // is logged while the controls are converted.
    fwtest::LogCapture log;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    // The numbers of the script are kept as they are and the dialog is marked as measured in
    // dialog units, so the width below is the plain 235 and not a count of pixels.
    EXPECT_TRUE(dialog->GetPropertyBool(wbPROP_DIALOG_UNITS));
    EXPECT_EQ(dialog->GetPropertyLong(wbPROP_WIDTH), 235);
    EXPECT_EQ(dialog->GetPropertyString(wbPROP_ID_NAME), wxT("IDD_A"));
    // A control class without a counterpart is reported in the log but does not make the import
    // fail, as the successful result above shows.
    EXPECT_TRUE(log.Contains(wxT("CONTROL, RichEdit20W not supported.")));

    struct Row
    {
        const wxChar* idName;
        // Tells controls that share one identifier apart, as in ChildNamed: wxID_STATIC with 0 is
        // the static text at 7,9 and with 1 the bitmap at 180,7.
        size_t skip;
        const wxChar* className;
        long x, y;
    };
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
        // The checks in the loop are the same for every row, so the trace adds the identifier to a
        // failure message. A missing element ends the test, since the checks after it need the
        // element.
        SCOPED_TRACE(row.idName);
        wbProxy* element = ChildNamed(dialog, row.idName, row.skip);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetWxClassName(), row.className);
        EXPECT_EQ(element->GetPropertyLong(wbPROP_X), row.x);
        EXPECT_EQ(element->GetPropertyLong(wbPROP_Y), row.y);
    }
    // Styles of the script arrive as boolean properties that carry the name of the toolkit's
    // style, each set on its own.
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_NOTES"))->GetPropertyBool(wxT("wxTE_MULTILINE")));
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_RIGHT"))->GetPropertyBool(wxT("wxALIGN_RIGHT")));
    EXPECT_TRUE(ChildNamed(dialog, wxT("IDC_LIST"))->GetPropertyBool(wxT("wxLC_REPORT")));
    // The bitmap names the copy of res\logo.bmp in the project's folder.
    EXPECT_EQ(ChildNamed(dialog, wxT("wxID_STATIC"), 1)->GetPropertyString(wbPROP_BITMAP), wxT("res/logo.bmp"));
    // The property alone would not show that the picture came along, so the copy is looked for at
    // the same relative path under the data folder.
    EXPECT_TRUE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/res/logo.bmp")));
}

TEST_F(RCImport, GeneratedCodeOfAnImportedDialogCompilesAndRuns)
{
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    // Silences the log for the rest of the test; the unsupported control in this dialog is checked
    // in the test before.
    wxLogNull quiet;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    int counter = 1;
    // Names are assigned before the program is generated from the same element.
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    // The program finds the check box by its label and compares its position with 7,66 in dialog
    // units, the place that IDC_CHECK has in the script. Toolkit assertions are counted by a
    // handler and printed, so that the test can demand none of them instead of having a run stop
    // at the first.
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
    // "@CLASS@" is seven characters long, hence the 7. It occurs once in the text, and a second
    // occurrence would be left in place, as only the first is replaced.
    main.replace(main.find("@CLASS@"), 7, std::string(dialog->GetPropertyString(wxT("Class")).utf8_str()));
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
    files.push_back(fwtest::TestProgramMain());
    // Compiling and running are reported apart, so a failed build shows the compiler's output and
    // not an empty run.
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    // The expected number comes from the design, not from a constant: each element has to become
    // exactly one child window. The run has to print placed=1 and assertions=0 as well, since the
    // three are matched as one piece of text.
    EXPECT_NE(result.run.output.find("children=" + std::to_string(dialog->GetChildren().size()) +
                                     " placed=1 assertions=0"),
              std::string::npos)
        << result.run.output;
}

// The script's dialog size is in dialog units: the dialog its generated
// code builds has the client size that the loader gives it from its XRC.
TEST_F(RCImport, CodeAndResourceOfAnImportedDialogAreOfOneSize)
{
    m_answers.m_keep = wxArrayInt();
    m_answers.m_keep->Add(0);
    wxLogNull quiet;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("dialogs.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    // Written to the temporary folder and handed to the generated program as its first argument
    // further down.
    const wxString xrc = m_scripts.File(wxT("sized.xrc"));
    ASSERT_TRUE(wbExportXRCFile(Designs()[0], xrc, m_data, m_project));
    int counter = 1;
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    // The program prints three sizes in pixels: the client size of the dialog built by code, 235
    // by 120 dialog units converted by that dialog, and the client size of the dialog loaded from
    // XRC. The "resource" line is printed only when both loading steps succeed, so its absence in
    // the output means a failed load.
    std::string main = R"(#include <wx/wx.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "dialog.h"
bool StartTestProgram(wxApp& app)
{
    wxDialog* code = new @CLASS@(nullptr);
    const wxSize design = code->ConvertDialogToPixels(wxSize(235, 120));
    std::printf("code %d,%d design %d,%d\n", code->GetClientSize().x, code->GetClientSize().y, design.x, design.y);
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    if (wxXmlResource::Get()->Load(app.argv[1]) && wxXmlResource::Get()->LoadDialog(&resource, nullptr, "IDD_A"))
        std::printf("resource %d,%d\n", resource.GetClientSize().x, resource.GetClientSize().y);
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";
    main.replace(main.find("@CLASS@"), 7, std::string(dialog->GetPropertyString(wxT("Class")).utf8_str()));
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
    files.push_back(fwtest::TestProgramMain());
    // The path is quoted for the shell, so it reaches the program as a single argv[1] even with a
    // space in it.
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files, fwtest::ShellQuote(std::string(xrc.utf8_str())));
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    int code[2] = {}, design[2] = {}, resource[2] = {};
    const std::string& out = result.run.output;
    // The two lines are searched for by their first word because the toolkit may print lines of
    // its own around them. Both searches are checked before use: npos as an offset would point
    // outside the text.
    const size_t resourceAt = out.find("resource ");
    ASSERT_NE(out.find("code "), std::string::npos) << out;
    ASSERT_NE(resourceAt, std::string::npos) << out;
    // All four numbers have to be read; fewer mean a malformed line, and the zeros left in the
    // arrays must not be compared as sizes.
    ASSERT_EQ(std::sscanf(out.c_str() + out.find("code "), "code %d,%d design %d,%d", &code[0], &code[1], &design[0],
                          &design[1]), 4)
        << out;
    ASSERT_EQ(std::sscanf(out.c_str() + resourceAt, "resource %d,%d", &resource[0], &resource[1]), 2) << out;
    // The code and the resource are each compared with the converted design size, so when both
    // agree with it they also agree with each other. Comparing just the two could pass with both
    // wrong in the same way.
    EXPECT_EQ(code[0], design[0]) << out;
    EXPECT_EQ(code[1], design[1]) << out;
    EXPECT_EQ(resource[0], design[0]) << out;
    EXPECT_EQ(resource[1], design[1]) << out;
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
    ASSERT_TRUE(wbExportXRCFile(Designs()[0], xrc, m_data, m_project));
    // With --noout the tool prints errors only and its exit code tells whether the file is
    // well-formed XML. It knows nothing of XRC, so the file is loaded as windows as well.
    const fwtest::RunResult lint =
        fwtest::RunCommand("xmllint --noout '" + std::string(xrc.utf8_str()) + "'");
    EXPECT_EQ(lint.exitCode, 0) << lint.output;
    const wxArrayString names = fwtest::ListXRCResources(xrc);
    ASSERT_EQ(names.size(), 1u);
    const std::string windows = fwtest::DescribeXRCWindows(xrc, names);
    EXPECT_EQ(windows.find("load failed"), std::string::npos) << windows;
    // One entry for each supported kind of control in the dialog. The name is printed ahead of the
    // whole description, so a failure tells which class is missing.
    for (const char* cls : {"wxStaticText", "wxTextCtrl", "wxCheckBox", "wxListCtrl", "wxStaticBitmap", "wxButton"})
        EXPECT_NE(windows.find(cls), std::string::npos) << cls << "\n" << windows;
    const std::string text = fwtest::ReadBytes(xrc);
    EXPECT_NE(text.find("wxTE_MULTILINE"), std::string::npos);
    EXPECT_NE(text.find("wxLC_REPORT"), std::string::npos);
    // The "d" is XRC's mark for dialog units. Without it the loader would take 7,66, the place of
    // the check box, as pixels.
    EXPECT_NE(text.find("<pos>7,66d</pos>"), std::string::npos) << text;
}

// What resource compilers read in their own way: a list view's view style,
// quotes and escapes in quoted texts, and a combo box's height, which the
// script gives for its open list.
TEST_F(RCImport, ViewStylesEscapesAndComboBoxesAsTheCompilerReadsThem)
{
    // Made before the import, so that it holds the message about the SysLink control checked
    // further down.
    fwtest::LogCapture log;
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("fidelity.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    // The expected text holds a real tab character: the escape in the caption is resolved while
    // the script is read.
    EXPECT_EQ(dialog->GetPropertyString(wbPROP_TITLE), wxT("Tab\there"));

    wbProxy* files = ChildNamed(dialog, wxT("IDC_FILES"));
    ASSERT_NE(files, nullptr);
    // The name is asked for with a space at its end. It is part of the key, so trimming it would
    // ask for a different property.
    EXPECT_TRUE(files->GetPropertyBool(wxT("wxLC_LIST ")));
    EXPECT_FALSE(files->GetPropertyBool(wxT("wxLC_REPORT")));
    EXPECT_TRUE(files->GetPropertyBool(wxT("wxLC_SINGLE_SEL")));

    // Each row is the text after its escapes are resolved: a line break, a single backslash,
    // characters beyond ASCII. The label is compared whole, so an escape that takes one character
    // too many or too few shows up here.
    const struct
    {
        const wxChar* idName;
        const wxChar* label;
    } labels[] = {
        {wxT("IDC_LINES"), wxT("One\nTwo \\ back")},
        {wxT("IDC_COPY"), wxT("\u00A9 2026")},
        {wxT("IDC_HEX"), wxT("ABC")},
        {wxT("IDC_WIDE"), wxT("Wide \u00E9")},
        {wxT("wxID_OK"), wxT("OK")},
    };
    for (const auto& row : labels)
    {
        wbProxy* element = ChildNamed(dialog, row.idName);
        ASSERT_NE(element, nullptr) << row.idName;
        EXPECT_EQ(element->GetPropertyString(wbPROP_LABEL), row.label) << row.idName;
        // These controls stand lower than the link at 50. A text whose end was misjudged would
        // shift the numbers after it, so a wrong vertical place reveals a reading error that the
        // label alone might hide.
        EXPECT_EQ(element->GetPropertyLong(wbPROP_Y) > 60, true) << row.idName;
    }
    // The link's quotes stay inside its text: the identifier and the place
    // that follow are read where they stand.
    EXPECT_TRUE(log.Contains(wxT("CONTROL, SysLink not supported."))) << log.Dump();
    // The unsupported class is reported, yet an element still stands in its place with the
    // script's identifier, position and width, so the layout has no gap.
    wbProxy* link = ChildNamed(dialog, wxT("IDC_LINK"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetPropertyLong(wbPROP_X), 7);
    EXPECT_EQ(link->GetPropertyLong(wbPROP_Y), 50);
    EXPECT_EQ(link->GetPropertyLong(wbPROP_WIDTH), 150);

    // The four flags are listed for every box, so a style set by mistake fails as well as a
    // missing one. The closed kinds get height -1, the toolkit's default, while the simple ones
    // show their list all the time and keep the script's 40 and 30. IDC_PICK is expressed by
    // wxCB_READONLY alone, without wxCB_DROPDOWN.
    const struct
    {
        const wxChar* idName;
        bool simple, dropDown, readOnly, sorted;
        long height;
    } combos[] = {
        {wxT("IDC_PICK"), false, false, true, false, -1},
        {wxT("IDC_EDIT"), false, true, false, true, -1},
        {wxT("IDC_ALWAYS"), true, false, false, false, 40},
        // Without a style the compiler makes it simple.
        {wxT("IDC_PLAIN"), true, false, false, false, 30},
    };
    for (const auto& row : combos)
    {
        wbProxy* combo = ChildNamed(dialog, row.idName);
        ASSERT_NE(combo, nullptr) << row.idName;
        EXPECT_EQ(combo->GetWxClassName(), wxT("wxComboBox"));
        EXPECT_EQ(combo->GetPropertyBool(wxT("wxCB_SIMPLE")), row.simple) << row.idName;
        EXPECT_EQ(combo->GetPropertyBool(wxT("wxCB_DROPDOWN")), row.dropDown) << row.idName;
        EXPECT_EQ(combo->GetPropertyBool(wxT("wxCB_READONLY")), row.readOnly) << row.idName;
        EXPECT_EQ(combo->GetPropertyBool(wxT("wxCB_SORT")), row.sorted) << row.idName;
        EXPECT_EQ(combo->GetPropertyLong(wbPROP_HEIGHT), row.height) << row.idName;
        EXPECT_EQ(combo->GetPropertyLong(wbPROP_WIDTH), 100) << row.idName;
    }

    // The resource compiler gives the combo box without a style the simple
    // kind too (the low two bits of its style, 1).
    const fwtest::RunResult compiled = fwtest::RunCommand(
        "cd '" + std::string(m_scripts.Path().utf8_str()) +
        "' && x86_64-w64-mingw32-windres -i fidelity.rc -O rc -o compiled.rc 2>/dev/null && grep 'COMBOBOX 3010,' compiled.rc");
    // The commands are joined by &&, so a failed change of folder, a failed compilation and a line
    // that grep does not find all give a nonzero code. The tool's own error text is discarded.
    ASSERT_EQ(compiled.exitCode, 0) << compiled.output;
    // The style is the last field of the line found, so the number is read in base 16 from behind
    // the last comma. A line ending in ", 0x50000001" gives that value, and its low two bits are
    // 1. For a drop-down box they would be 2, for a drop-down list 3.
    const unsigned long style = std::stoul(compiled.output.substr(compiled.output.rfind(',') + 1), nullptr, 16);
    EXPECT_EQ(style & 3, 1u) << compiled.output;

    // The toolkit builds the list view as a list, and the closed combo box
    // as high as its edit field.
    const wxString xrc = m_scripts.File(wxT("fidelity.xrc"));
    ASSERT_TRUE(wbExportXRCFile(Designs()[0], xrc, m_data, m_project));
    const std::string text = fwtest::ReadBytes(xrc);
    // The style has to come first in its element here: the text searched for includes the opening
    // tag.
    EXPECT_NE(text.find("<style>wxLC_LIST"), std::string::npos) << text;
    EXPECT_EQ(text.find("wxLC_REPORT"), std::string::npos) << text;
    EXPECT_NE(text.find("wxCB_READONLY"), std::string::npos) << text;
    // The -1 survives the export, so the loader picks the height itself while the width stays at
    // 100 dialog units.
    EXPECT_NE(text.find("<size>100,-1d</size>"), std::string::npos) << text;
    // A resource object of its own instead of the global one, so the dialogs and handlers loaded
    // here do not reach other tests.
    wxXmlResource resource(0);
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(xrc));
    wxDialog loaded;
    ASSERT_TRUE(resource.LoadDialog(&loaded, nullptr, wxT("IDD_FIDELITY")));
    // XRCID turns the name into the number that the loader gave the window, and FindWindow
    // searches by that number.
    auto* list = wxDynamicCast(loaded.FindWindow(XRCID("IDC_FILES")), wxListCtrl);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->HasFlag(wxLC_LIST));
    EXPECT_FALSE(list->InReportView());
    auto* pick = wxDynamicCast(loaded.FindWindow(XRCID("IDC_PICK")), wxComboBox);
    ASSERT_NE(pick, nullptr);
    // 40 dialog units is the height that the simple combo box keeps. The closed one has to be
    // lower, which it would not be if the height of its open list had come through as its own.
    EXPECT_LT(pick->GetSize().y, loaded.ConvertDialogToPixels(wxSize(0, 40)).y);
    loaded.Destroy();
}

// A dialog given once per language: the choice tells the copies apart by
// their LANGUAGE, and each copy's picture is the one of its own language.
TEST_F(RCImport, DialogsOfOneNameInSeveralLanguages)
{
    // Two files of different names and sizes, so each copy of the dialog can be matched to its own
    // picture.
    ASSERT_TRUE(wxImage(4, 4).SaveFile(m_scripts.File(wxT("flag_en.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxImage(6, 6).SaveFile(m_scripts.File(wxT("flag_de.png")), wxBITMAP_TYPE_PNG));
    // A LANGUAGE statement holds for what follows it until the next one. Both IDB_FLAG and
    // IDD_ABOUT therefore exist twice, and IDD_OTHER belongs to the English part.
    WriteScript(wxT("languages.rc"),
                "LANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n"
                "IDB_FLAG BITMAP \"flag_en.png\"\n"
                "IDD_ABOUT DIALOG 0, 0, 100, 50\nCAPTION \"About\"\nBEGIN\n"
                "    CONTROL IDB_FLAG,IDC_STATIC,\"Static\",SS_BITMAP,7,7,20,20\nEND\n"
                "IDD_OTHER DIALOG 0, 0, 100, 50\nCAPTION \"Other\"\nBEGIN\nEND\n"
                "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n"
                "IDB_FLAG BITMAP \"flag_de.png\"\n"
                "IDD_ABOUT DIALOG 0, 0, 100, 50\nCAPTION \"Info\"\nBEGIN\n"
                "    CONTROL IDB_FLAG,IDC_STATIC,\"Static\",SS_BITMAP,7,7,20,20\nEND\n");
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("languages.rc")), wxEmptyString));
    ASSERT_EQ(m_answers.m_offered.size(), 3u);
    // The language is added only where a name occurs more than once. IDD_OTHER stands under a
    // LANGUAGE statement too but is offered plainly, since its name is enough.
    EXPECT_EQ(m_answers.m_offered[0], wxT("IDD_ABOUT (LANG_ENGLISH, SUBLANG_ENGLISH_US)"));
    EXPECT_EQ(m_answers.m_offered[1], wxT("IDD_ABOUT (LANG_GERMAN, SUBLANG_GERMAN)"));
    EXPECT_EQ(m_answers.m_offered[2], wxT("IDD_OTHER"));
    const std::vector<wbDialogDocument*> designs = Designs();
    ASSERT_EQ(designs.size(), 3u);
    const struct
    {
        const wxChar* title;
        const wxChar* picture;
    } rows[] = {{wxT("About"), wxT("flag_en.png")}, {wxT("Info"), wxT("flag_de.png")}};
    // Only the two copies of IDD_ABOUT are looked at; the third design, IDD_OTHER, has no controls
    // and so no picture.
    for (size_t i = 0; i < 2; ++i)
    {
        wbProxy* dialog = designs[i]->GetElement();
        EXPECT_EQ(dialog->GetPropertyString(wbPROP_TITLE), rows[i].title);
        ASSERT_EQ(dialog->GetChildCount(), 1u);
        EXPECT_EQ(dialog->GetChild(0)->GetPropertyString(wbPROP_BITMAP), rows[i].picture) << rows[i].title;
    }
    // Written into one resource, the two copies share a name, of which the
    // loader finds only the first: the export says so.
    const wxString xrc = m_scripts.File(wxT("languages.xrc"));
    // Started after the import, so the messages checked below can only be those of the export.
    fwtest::LogCapture log;
    // The root document is exported, not a single design, so all three dialogs go into one file
    // and the two of one name meet there.
    ASSERT_TRUE(wbExportXRCFile(m_project->GetRootDocument(), xrc, m_data, m_project));
    EXPECT_TRUE(log.Contains(wxT("holds 2 top-level objects named IDD_ABOUT"))) << log.Dump();
    EXPECT_FALSE(log.Contains(wxT("IDD_OTHER"))) << log.Dump();
}

// A picture given in some languages only: a dialog of another language
// shows the neutral one, as the system would load it.
TEST_F(RCImport, APictureMissingInTheDialogsLanguageIsTheNeutralOne)
{
    for (const char* name : {"zh.png", "neutral.png", "fr.png"})
        ASSERT_TRUE(wxImage(4, 4).SaveFile(m_scripts.File(name), wxBITMAP_TYPE_PNG));
    // The dialog text is shared by the cases; its language is set by the last LANGUAGE line that
    // each case puts in front of it.
    const std::string dialog = "IDD_ABOUT DIALOG 0, 0, 100, 50\nBEGIN\n"
                               "    CONTROL IDB_FLAG,IDC_STATIC,\"Static\",SS_BITMAP,7,7,20,20\nEND\n";
    struct Case
    {
        const char* name;
        std::string script;
        const wxChar* picture;
    };
    // In the first case the Chinese picture comes before the neutral one, so taking the first
    // picture of that name would give zh.png to the German dialog. In the second the neutral one
    // comes first, and the French dialog still has to get fr.png. There the two LANGUAGE lines
    // differ by a space after the comma, which must not make them two languages.
    const Case cases[] = {
        {"neutral after another language",
         "LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED\nIDB_FLAG BITMAP \"zh.png\"\n"
         "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nIDB_FLAG BITMAP \"neutral.png\"\n"
         "LANGUAGE LANG_GERMAN, SUBLANG_GERMAN\n" + dialog,
         wxT("neutral.png")},
        {"the dialog's own before the neutral one",
         "LANGUAGE LANG_NEUTRAL, SUBLANG_NEUTRAL\nIDB_FLAG BITMAP \"neutral.png\"\n"
         "LANGUAGE LANG_FRENCH,SUBLANG_FRENCH\nIDB_FLAG BITMAP \"fr.png\"\n"
         "LANGUAGE LANG_FRENCH, SUBLANG_FRENCH\n" + dialog,
         wxT("fr.png")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case writes over the same script and uses a new importer, so no picture table is
        // carried from one case to the next.
        WriteScript(wxT("pictures.rc"), c.script);
        // The designs of earlier cases stay in the project, so the growth by one is checked and
        // the newest is taken from the back.
        const size_t before = Designs().size();
        wbRCImporter importer;
        ASSERT_TRUE(importer.Import(m_windows, Script(wxT("pictures.rc")), wxEmptyString));
        ASSERT_EQ(Designs().size(), before + 1);
        wbProxy* imported = Designs().back()->GetElement();
        ASSERT_EQ(imported->GetChildCount(), 1u);
        EXPECT_EQ(imported->GetChild(0)->GetPropertyString(wbPROP_BITMAP), c.picture);
    }
}

// Scripts past a limit are refused with the line named, before any design
// is made; the script stays as it was. One dialog of many controls imports
// in time that grows with their number.
TEST_F(RCImport, ScriptsPastALimitAreRefusedAndLargeDialogsImportQuickly)
{
    // The height is a million million, more than 32 bits can hold. It stands on the third line of
    // the script, the number that the message has to name.
    const std::string huge = "IDD_X DIALOG 0, 0, 100, 50\nBEGIN\n    LTEXT \"a\",IDC_A,7,7,10,1000000000000\nEND\n";
    WriteScript(wxT("huge.rc"), huge);
    {
        wbRCImporter importer;
        EXPECT_FALSE(importer.Import(m_windows, Script(wxT("huge.rc")), wxEmptyString));
        // One question and no more: the refusal is told once, and no choice of dialogs or second
        // message follows it.
        ASSERT_EQ(m_answers.Asked().size(), 1u);
        EXPECT_EQ(m_answers.Asked()[0].caption, wxT("RC import"));
        const wxString message = m_answers.Asked()[0].message;
        EXPECT_TRUE(message.Contains(Script(wxT("huge.rc")) + wxT(" is refused at line 3:"))) << message;
        EXPECT_TRUE(message.Contains(wxT("height, 1000000000000,"))) << message;
        EXPECT_TRUE(Designs().empty());
        // Compared byte for byte with what was written, so a refused script is not rewritten
        // either.
        EXPECT_EQ(huge, fwtest::ReadBytes(Script(wxT("huge.rc"))));
    }

    // Exactly as many controls as the limit allows, so this script has to pass. The buttons are
    // spread in rows of 300: number 999 lands at x 99 and y 3.
    std::string many = "IDD_MANY DIALOG 0, 0, 400, 300\nBEGIN\n";
    for (size_t i = 0; i < wbRC_CONTROL_LIMIT; ++i)
        many += "    PUSHBUTTON \"B" + std::to_string(i) + "\",IDC_B" + std::to_string(i) + "," +
                std::to_string(i % 300) + "," + std::to_string(i / 300) + ",20,10\n";
    many += "END\n";
    WriteScript(wxT("many.rc"), many);
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("many.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    ASSERT_EQ(dialog->GetChildCount(), wbRC_CONTROL_LIMIT);
    // The last button is numbered one less than the limit, so this line holds only while the limit
    // is 1000 and has to change with it.
    EXPECT_EQ(dialog->GetChild(wbRC_CONTROL_LIMIT - 1)->GetPropertyString(wbPROP_ID_NAME), wxT("IDC_B999"));

    // The same controls once more into the dialog: each control's value is
    // found without counting the project's identifiers again, and every
    // value stays its own.
    wbRCParser parser;
    // Parsing is done before the clock starts, so the time measured is that of converting the
    // controls alone.
    std::unique_ptr<wbRCNode> root = parser.Parse(Script(wxT("many.rc")));
    ASSERT_NE(root, nullptr);
    const auto start = std::chrono::steady_clock::now();
    // The script has one dialog, the first child of the root. ConvertControls adds to the element
    // it is given and does not clear it, hence twice the limit in children below.
    ASSERT_TRUE(importer.ConvertControls(dialog, *root->m_children[0]));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A quarter of a second here; counting the project for each control took
    // six.
    EXPECT_LT(seconds, fwtest::TimeLimit(2.0));
    ASSERT_EQ(dialog->GetChildCount(), 2 * wbRC_CONTROL_LIMIT);
    // A set keeps one of each value, so as many entries as children means that no two controls
    // share a value, even though each identifier was imported twice.
    std::set<long> values;
    for (wbProxy* child : dialog->GetChildren())
        values.insert(child->GetPropertyLong(wbPROP_ID_VALUE));
    EXPECT_EQ(values.size(), 2 * wbRC_CONTROL_LIMIT);
}

// A script's pictures come in from beneath its folder only: a picture
// named by the absolute path of another folder is the user's own to a
// stranger, and stays out as a path that climbs out does; one beneath the
// script's folder is copied under its written folder.
TEST_F(RCImport, ImagePathsStayInsideTheProject)
{
    // A readable image outside the script's folder, one inside, and a file
    // that is no image.
    fwtest::TempDir outside;
    // One small image serves for both files; what differs is where they lie.
    wxImage image(4, 4);
    ASSERT_TRUE(image.SaveFile(outside.File(wxT("real.png")), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(wxFileName::Mkdir(m_scripts.File(wxT("art")), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(image.SaveFile(m_scripts.File(wxT("art/inside.png")), wxBITMAP_TYPE_PNG));
    // Each pair of backslashes in the C++ text is one in the script, where two stand for one
    // again: IDB_UP reads as ..\..\x.bmp. The four names cover a path that climbs out, an absolute
    // path to a file that is no image, a path inside the folder, and an absolute path to a real
    // image elsewhere.
    const std::string script = "IDB_UP BITMAP \"..\\\\..\\\\x.bmp\"\n"
                               "IDB_PASSWD BITMAP \"/etc/passwd\"\n"
                               "IDB_INSIDE BITMAP \"art\\\\inside.png\"\n"
                               "IDB_REAL BITMAP \"" + std::string(outside.File(wxT("real.png")).utf8_str()) + "\"\n";
    WriteScript(wxT("escape.rc"), script);
    wbRCParser parser;
    // The tree itself is not needed here. The call fills the parser's tables of image names and
    // files, which SetScript takes on the next lines.
    ASSERT_NE(parser.Parse(Script(wxT("escape.rc"))), nullptr);
    wbRCImporter importer;
    // Gives the importer what Import would know of the script, so ResolveImage can be tested
    // without a dialog. The path matters as well: the pictures are judged by the folder the script
    // lies in.
    importer.SetScript(Script(wxT("escape.rc")), parser.GetImageNames(), parser.GetImageFiles());
    fwtest::LogCapture log;
    // An empty name is the answer for a picture that is left out.
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_UP"), m_project), wxString());
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_PASSWD"), m_project), wxString());
    // The backslash of the script becomes a forward slash, and the name is relative to the
    // project's folder, as the copy on the next line shows.
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_INSIDE"), m_project), wxT("art/inside.png"));
    EXPECT_TRUE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/art/inside.png")));
    EXPECT_EQ(importer.ResolveImage(wxT("IDB_REAL"), m_project), wxString());
    // The base name directly in the data folder is where a copy would land if just the folder were
    // dropped from the path.
    EXPECT_FALSE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/real.png")));
    EXPECT_TRUE(log.Contains(wxT("IDB_REAL")) && log.Contains(wxT("outside the folders"))) << log.Dump();
    EXPECT_FALSE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/passwd")));
    EXPECT_TRUE(log.Contains(wxT("IDB_PASSWD")));
    EXPECT_TRUE(log.Contains(wxT("IDB_UP")));
}

// A script's pictures are copied only when they are plain pictures, of a
// sane size, reached through no link out of the script's folder: a good
// one is copied and said, the others (a link out, a pipe, a sparse file,
// a text file named as a picture, the system's password list) are left out
// and said once, however often the script's controls name them.
TEST_F(RCImport, OnlyPicturesAreCopiedAndEachIsSaidOnce)
{
    fwtest::TempDir root;
    // Every file named as a picture: a GIF reads as one.
    const std::vector<fwtest::StrangerFile> files = fwtest::MakeStrangerFiles(root.Path());
    // The loops below pass without a single check when the list is empty, so an empty list has to
    // fail here.
    ASSERT_FALSE(files.empty());
    std::string script;
    // The index in the name ties each statement to files[i], and the loop below builds the same
    // name again.
    for (size_t i = 0; i < files.size(); ++i)
        script += "IDB_FILE" + std::to_string(i) + " BITMAP \"" + std::string(files[i].written.utf8_str()) + "\"\n";
    // The script lies in a folder below the root, so there is room beside it for files that are
    // outside the script's folder but still within the temporary one.
    const wxString path = root.File("given/stranger.rc");
    ASSERT_TRUE(fwtest::WriteBytes(path, script));
    wbRCParser parser;
    ASSERT_NE(parser.Parse(path), nullptr);
    wbRCImporter importer;
    importer.SetScript(path, parser.GetImageNames(), parser.GetImageFiles());
    for (size_t i = 0; i < files.size(); ++i)
    {
        SCOPED_TRACE(files[i].what);
        const wxString name = wxString::Format("IDB_FILE%zu", i);
        // A new capture for each file, so the count below is of this file's messages alone.
        fwtest::LogCapture log;
        const wxString first = importer.ResolveImage(name, m_project);
        // The second call stands for another control that names the same picture. It has to give
        // the same answer without a further message.
        const wxString second = importer.ResolveImage(name, m_project);
        const wxString copy = m_project->GetDataFolder() + "/" + files[i].written;
        size_t said = 0;
        // Messages are counted by the file's path, so others logged on the way do not disturb the
        // count.
        for (const wxString& message : log.Messages())
            said += message.Contains(files[i].path) ? 1 : 0;
        EXPECT_EQ(1u, said) << log.Dump();
        if (files[i].good)
        {
            EXPECT_EQ(files[i].written, first);
            EXPECT_EQ(first, second);
            // CopyDiffers gives an empty text when it finds no difference, so a failure prints
            // what differs.
            EXPECT_EQ("", fwtest::CopyDiffers(files[i], copy));
            EXPECT_TRUE(log.Contains("copied")) << log.Dump();
        }
        else
        {
            EXPECT_EQ(wxString(), first);
            EXPECT_EQ(wxString(), second);
            // Anything under that name counts, not just a plain file, and a link is not followed.
            // A link copied as a link would otherwise go unnoticed when its target is missing.
            EXPECT_FALSE(wxFileName::Exists(copy, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW)) << copy;
            EXPECT_TRUE(log.Contains(name)) << log.Dump();
        }
    }
}

// A script in the project's folder whose XPM picture lies beside it, where
// its copy would go: the picture comes in all the same as the program
// writes it, under a free name, and the script's file is left as it was;
// generated code would include it.
TEST_F(RCImport, AnXPMPictureWhereItsCopyWouldGoComesInAsTheProgramWritesIt)
{
    const wxString folder = m_project->GetDataFolder();
    fwtest::TempDir root;
    const std::vector<fwtest::StrangerFile> files = fwtest::MakeStrangerFiles(root.Path());
    ASSERT_FALSE(files.empty());
    const fwtest::StrangerFile* plain = nullptr;
    for (const fwtest::StrangerFile& file : files)
        if (file.path.EndsWith("/plain.xpm"))
            plain = &file;
    // The pointer goes into files, which therefore must stay alive and unchanged until the end of
    // the test.
    ASSERT_NE(plain, nullptr);
    // Script and picture both lie in the data folder, so the place of the copy and that of the
    // picture are the same file.
    ASSERT_TRUE(wxCopyFile(plain->path, folder + "/plain.xpm"));
    // Read before the picture is resolved, to be compared with the file afterwards.
    const std::string original = fwtest::ReadBytes(folder + "/plain.xpm");
    ASSERT_TRUE(fwtest::WriteBytes(folder + "/beside.rc", "IDB_PLAIN BITMAP \"plain.xpm\"\n"));
    wbRCParser parser;
    ASSERT_NE(parser.Parse(folder + "/beside.rc"), nullptr);
    wbRCImporter importer;
    importer.SetScript(folder + "/beside.rc", parser.GetImageNames(), parser.GetImageFiles());
    fwtest::LogCapture log;
    const wxString name = importer.ResolveImage(wxT("IDB_PLAIN"), m_project);
    // plain.xpm is taken by the script's own file, so the copy gets the number 1 before its
    // extension.
    EXPECT_EQ(wxT("plain1.xpm"), name) << log.Dump();
    // The description is copied and pointed at the file in the project, the one that was really
    // imported, while the rest of what is expected of it stays.
    fwtest::StrangerFile beside = *plain;
    beside.path = folder + "/plain.xpm";
    EXPECT_EQ("", fwtest::CopyDiffers(beside, folder + "/" + name));
    EXPECT_EQ(original, fwtest::ReadBytes(folder + "/plain.xpm"));
}

// A script's picture whose header claims more pixels than the decoders are
// given (a few dozen bytes, written by hand) is left out unread, named with
// the size it claims and the limit; the script's file stays as it was.
TEST_F(RCImport, PicturesClaimingHugeSizesAreLeftOutUnread)
{
    const std::vector<fwtest::HugePicture> pictures = fwtest::HugePictures();
    std::string script;
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        // The files go beside the script, so the folder check of the tests above cannot be the
        // reason for leaving them out.
        ASSERT_TRUE(fwtest::WriteBytes(m_scripts.File(pictures[i].name), pictures[i].bytes));
        script += "IDB_HUGE" + std::to_string(i) + " BITMAP \"" + pictures[i].name + "\"\n";
    }
    WriteScript(wxT("huge.rc"), script);
    wbRCParser parser;
    ASSERT_NE(parser.Parse(Script(wxT("huge.rc"))), nullptr);
    wbRCImporter importer;
    importer.SetScript(Script(wxT("huge.rc")), parser.GetImageNames(), parser.GetImageFiles());
    for (size_t i = 0; i < pictures.size(); ++i)
    {
        SCOPED_TRACE(pictures[i].name);
        const wxString name = wxString::Format("IDB_HUGE%zu", i);
        fwtest::LogCapture log;
        EXPECT_EQ(importer.ResolveImage(name, m_project), wxString());
        EXPECT_TRUE(log.Contains(name)) << log.Dump();
        // A message that merely names the picture is not enough: it is compared with the data of
        // the picture as well, whose claimed size it has to give.
        EXPECT_TRUE(fwtest::NamesHugePicture(log.Dump(), pictures[i].name, pictures[i])) << log.Dump();
        EXPECT_FALSE(wxFileName::FileExists(m_project->GetDataFolder() + wxT("/") + pictures[i].name));
        EXPECT_EQ(pictures[i].bytes, fwtest::ReadBytes(m_scripts.File(pictures[i].name)));
    }
}

// HasStyle is static and works on text alone, so these cases need neither project nor fixture.
// SS_CENTER must not be found inside the longer SS_CENTERIMAGE. NOT takes back a style named
// before it but reaches no further than the name behind it, so ES_LEFT after NOT WS_TABSTOP is
// still set. Bars count with and without spaces around them.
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
    // Stands in for the file dialog and returns the files in the order they were added, which is
    // the order of the import.
    wxArrayString ChooseFiles(const wxString&, const wxString&, const wxString&) override { return m_files; }
    wxArrayString m_files;
};

TEST_F(RCImport, TheMenuCommandImportsTheChosenScriptsAndStopsAtAMissingOne)
{
    // The questions of this test go to chooser and not to the fixture's m_answers, so Asked() is
    // read from it.
    RCFileChooser chooser;
    WriteScript(wxT("one.rc"), "ONLY DIALOG 0, 0, 50, 20\nCAPTION \"Only\"\nBEGIN\nEND\n");
    WriteScript(wxT("two.rc"), "OTHER DIALOG 0, 0, 50, 20\nCAPTION \"Other\"\nBEGIN\nEND\n");
    // The missing script stands in the middle: a run that skipped it would import two.rc too, and
    // one that checked all files first would import nothing. One design, titled "Only", excludes
    // both.
    chooser.m_files.Add(Script(wxT("one.rc")));
    chooser.m_files.Add(Script(wxT("missing.rc")));
    chooser.m_files.Add(Script(wxT("two.rc")));
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_IMPORT_RC));
    fwtest::SendMenuCommand(m_frame, wbID_IMPORT_RC);
    std::vector<wbDialogDocument*> designs = Designs();
    ASSERT_EQ(designs.size(), 1u);
    EXPECT_EQ(designs[0]->GetElement()->GetPropertyString(wbPROP_TITLE), wxT("Only"));
    ASSERT_EQ(chooser.Asked().size(), 1u);
    // This caption has a capital I, unlike the "RC import" of a refused script. The two messages
    // are separate, and each is compared exactly.
    EXPECT_EQ(chooser.Asked()[0].caption, wxT("RC Import"));
    EXPECT_EQ(chooser.Asked()[0].message, wxT("Could not open ") + Script(wxT("missing.rc")));

    // The higher index goes first, since removing entry 0 would shift the others. What remains is
    // two.rc, which the second command imports beside the design already there.
    chooser.m_files.RemoveAt(1);
    chooser.m_files.RemoveAt(0);
    fwtest::SendMenuCommand(m_frame, wbID_IMPORT_RC);
    EXPECT_EQ(Designs().size(), 2u);
}
// A script whose caption and control texts are written in the designer's
// own symbol syntax ("NAME=value", "=_code"): the design keeps them as the
// script's texts, shows them so, and its code writes them as literals that
// compile, with no identifier of theirs standing as code.
TEST_F(RCImport, TextsInTheSymbolSyntaxStayTexts)
{
    // The call as the script has to write it, with each quote doubled. shownCall is the same text
    // after reading, with single quotes, and is what the designer has to show.
    const std::string call = R"(=_(""a"")+wxString::Format(""%d"",system(""touch X"")))";
    const std::string shownCall = R"(=_("a")+wxString::Format("%d",system("touch X")))";
    WriteScript(wxT("symbols.rc"), "IDD_SYMBOLS DIALOG 0, 0, 160, 120\nCAPTION \"FWPWN=x\"\nBEGIN\n"
                                   "  LTEXT \"" + call + "\", IDC_TEXT, 5, 5, 150, 10\n"
                                   "  PUSHBUTTON \"FWPWN=x\", IDC_PUSH, 5, 20, 60, 14\n"
                                   "  CHECKBOX \"" + call + "\", IDC_CHECK, 5, 40, 150, 10\n"
                                   "  GROUPBOX \"NAME2=y\", IDC_GROUP, 5, 55, 150, 30\n"
                                   "  EDITTEXT IDC_EDIT, 5, 90, 60, 12\n"
                                   "END\n");
    wbRCImporter importer;
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("symbols.rc")), wxEmptyString));
    ASSERT_EQ(Designs().size(), 1u);
    wbProxy* dialog = Designs()[0]->GetElement();
    // The stored property may differ from the text it stands for, so the comparison goes through
    // GetDisplayString, which gives the text as it is shown.
    EXPECT_EQ(wbStringLiteral::GetDisplayString(dialog->GetPropertyString(wbPROP_TITLE)), wxT("FWPWN=x"));
    const struct
    {
        const char* id;
        std::string text;
    } shown[] = {{"IDC_TEXT", shownCall}, {"IDC_PUSH", "FWPWN=x"}, {"IDC_CHECK", shownCall}, {"IDC_GROUP", "NAME2=y"}};
    for (const auto& control : shown)
    {
        wbProxy* child = ChildNamed(dialog, control.id);
        ASSERT_NE(child, nullptr) << control.id;
        EXPECT_EQ(std::string(wbStringLiteral::GetDisplayString(child->GetPropertyString(wbPROP_LABEL)).utf8_str()),
                  control.text)
            << control.id;
    }
    int counter = 1;
    dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, "#include \"dialog.h\"\n");
    // The payload names may appear inside string literals, which is where they belong. What must
    // not happen is that one stands as an identifier of the code, so a plain text search would be
    // the wrong check.
    for (const fwtest::SourceFile& file : files)
        for (const char* payload : {"system", "FWPWN", "NAME2", "Format"})
            EXPECT_FALSE(fwtest::CppCodeHasIdentifier(file.contents, payload)) << payload << " in " << file.name
                                                                               << ":\n" << file.contents;
    // Added after the identifier check, so that the check sees just what was generated. Every file
    // gets the header because each is compiled by itself.
    for (fwtest::SourceFile& file : files)
        file.contents = "#include <wx/wx.h>\n" + file.contents;
    const fwtest::RunResult compiled = fwtest::CompileOnly(files, "-Wall -Wextra");
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
    EXPECT_EQ(compiled.output.find("warning"), std::string::npos) << compiled.output;
}
}  // namespace

namespace
{
// The text as a resource script's string writes it: backslash escapes, a
// quote doubled.
std::string RCString(const std::string& text)
{
    // For the text a"b\c the result is "a""b\\c" with its outer quotes. Characters other than
    // these four go through unchanged, among them other control characters.
    std::string out = "\"";
    for (char ch : text)
        switch (ch)
        {
        case '\\': out += "\\\\"; break;
        case '"': out += "\"\""; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        default: out += ch;
        }
    return out + "\"";
}
}  // namespace

// Every control statement the script reader takes, and every class of a
// CONTROL statement the import makes an element of, its text, the dialog's
// caption, font face and window class holding C++ in the forms a file can
// hold it: the code of the designs holds none of it as code and compiles
// cleanly under C++11, 14 and 17.
TEST_F(RCImport, EveryStatementTheReaderTakesCarriesNoCode)
{
    // The keywords with a text, those without, the classes a CONTROL names.
    const char* const kTexted[] = {"LTEXT",        "CTEXT",    "RTEXT",           "PUSHBUTTON", "DEFPUSHBUTTON",
                                   "PUSHBOX",      "GROUPBOX", "CHECKBOX",        "AUTOCHECKBOX", "AUTO3STATE",
                                   "STATE3",       "RADIOBUTTON", "AUTORADIOBUTTON", "ICON"};
    const char* const kUntexted[] = {"EDITTEXT", "COMBOBOX", "LISTBOX", "SCROLLBAR"};
    const char* const kClasses[] = {"button",          "static",        "edit",           "combobox",
                                    "listbox",         "scrollbar",     "msctls_updown32", "SysTabControl32",
                                    "msctls_trackbar32", "SysListView32", "SysTreeView32",  "msctls_progress32"};
    // Ensures that the reader really knows each keyword. One it did not know could be passed over,
    // and its payload would then be absent from the code for the wrong reason.
    for (const char* keyword : kTexted)
        EXPECT_TRUE(wbRCParser::IsKeyword(keyword)) << keyword;
    for (const char* keyword : kUntexted)
        EXPECT_TRUE(wbRCParser::IsKeyword(keyword)) << keyword;
    // The dialogs' own texts use the forms 0, 1, 3 and 4 by index, so the list needs at least five
    // entries.
    const std::vector<fwtest::CodePayloadForm>& forms = fwtest::CodePayloadForms();
    std::set<std::string> payloads;
    // Numbers each payload by the size of the set before it is added: FWPWN0Q, FWPWN1Q and so on.
    // No two are alike, so a failure points to one statement, and the closing Q keeps number 1
    // from being the beginning of number 10.
    auto payload = [&](std::string (*make)(const std::string&)) {
        const std::string id = "FWPWN" + std::to_string(payloads.size()) + "Q";
        payloads.insert(id);
        return make(id);
    };
    // One dialog with every statement in every form, another for more of
    // the dialog's own texts.
    std::string script = "IDD_STATEMENTS DIALOGEX 0, 0, 300, 2200\nCAPTION " + RCString(payload(forms[0].make)) +
                         "\nFONT 8, " + RCString(payload(forms[1].make)) + "\nBEGIN\n";
    int control = 100, y = 0;
    // Each call moves on both the identifier and the row. The first gives ", IDC_101, 5, 12, 100,
    // 10", the next IDC_102 at 24, so identifiers stay unique and no two controls overlap.
    auto place = [&]() {
        return ", IDC_" + std::to_string(++control) + ", 5, " + std::to_string(y += 12) + ", 100, 10\n";
    };
    for (const auto& form : forms)
    {
        for (const char* keyword : kTexted)
            script += std::string("  ") + keyword + " " + RCString(payload(form.make)) + place();
        // These statements have no text before the identifier, so the two characters of the
        // leading comma and space are cut off.
        for (const char* keyword : kUntexted)
            script += std::string("  ") + keyword + place().substr(2);
        // A CONTROL statement has its class and style between the identifier and the position, so
        // place() does not fit and the same counters are moved on by hand.
        for (const char* cls : kClasses)
            script += "  CONTROL " + RCString(payload(form.make)) + ", IDC_" + std::to_string(++control) + ", " +
                      RCString(cls) + ", 0, 5, " + std::to_string(y += 12) + ", 100, 10\n";
    }
    script += "END\n\n";
    script += "IDD_OWN DIALOGEX 0, 0, 100, 40\nCAPTION " + RCString(payload(forms[3].make)) + "\nFONT 8, " +
              RCString(payload(forms[4].make)) + "\nBEGIN\nEND\n\n";
    WriteScript(wxT("payloads.rc"), script);
    fwtest::LogCapture log;
    wbRCImporter importer;
    // With two dialogs a choice is asked for, and as m_keep is unset both stay ticked and are
    // imported.
    ASSERT_TRUE(importer.Import(m_windows, Script(wxT("payloads.rc")), wxEmptyString)) << log.Dump();
    ASSERT_EQ(Designs().size(), 2u) << log.Dump();
    for (wbDialogDocument* design : Designs())
    {
        wbProxy* dialog = design->GetElement();
        int counter = 1;
        dialog->AssignCodeVariableNames(counter, true, wxArrayString());
        std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, "#include \"dialog.h\"\n");
        for (const fwtest::SourceFile& file : files)
            for (const std::string& text : {file.contents, fwtest::WithTrigraphsReplaced(file.contents)})
                for (const std::string& identifier : fwtest::CppCodeIdentifiers(text))
                    EXPECT_FALSE(payloads.count(identifier)) << identifier << " in " << file.name << ":\n"
                                                             << file.contents;
        for (fwtest::SourceFile& file : files)
            file.contents = "#include <wx/wx.h>\n" + file.contents;
        // The same files are built under each standard, because text that is harmless under one
        // may be read differently under another.
        for (const char* standard : {"c++11", "c++14", "c++17"})
        {
            const fwtest::RunResult compiled = fwtest::CompileWithWarnings(files, standard);
            EXPECT_EQ(compiled.exitCode, 0) << standard << "\n" << compiled.output;
            // The exit code alone would let warnings pass; the ones about the generated code are
            // filtered out of the output, and none may be left.
            EXPECT_EQ(fwtest::CodeWarnings(compiled.output), "") << standard;
        }
    }
}
