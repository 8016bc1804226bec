// A dialog whose controls sit at fixed places, without sizers: nothing in
// its generated code names most of its controls again, and the code still
// builds without a single warning under -Wall -Wextra; measured in dialog
// units, the dialog its code builds and the one its resource loads are of
// one size.
#include <gtest/gtest.h>

#include "codegen/generationstate.h"
#include "codegen/xrcexporter.h"
#include "elements/containers/dialogproxy.h"
#include "elements/containers/panelproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/controls/textctrlproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace
{
// Writes a dialog whose children are placed by X and Y, compiles the result and reads back what
// small programs print about the running windows. SetUp builds the same design for both tests and
// Save writes placed.h and placed.cpp. The first test stays in pixels and uses the program below,
// which can therefore compare the button's position with the plain point 10, 60. The second
// switches the services to dialog units before saving and also exports a resource, so that two
// dialogs made from one design can be measured side by side.
const char* const kSizerlessMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "placed.h"
bool StartTestProgram(wxApp&)
{
    Placed* dialog = new Placed(nullptr);
    wxWindow* ok = dialog->FindWindow(ID_PLACED_OK);
    wxWindow* inner = dialog->FindWindow(ID_PLACED_INNER);
    std::printf("ok %d inner %d\n", ok && ok->GetPosition() == wxPoint(10, 60) ? 1 : 0,
                inner && inner->GetParent() == dialog->FindWindow(ID_PLACED_PANEL) ? 1 : 0);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Builds the dialog from its code and loads it from its resource, and
// prints both client sizes and the design's size converted by each.
const char* const kSizesMain = R"(#include <wx/wx.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "placed.h"
static void Print(const char* side, wxWindow* window, wxWindow* ok)
{
    const wxSize client = window->GetClientSize();
    const wxSize design = window->ConvertDialogToPixels(wxSize(170, 90));
    const wxPoint place = window->ConvertDialogToPixels(wxPoint(10, 60));
    std::printf("%s client %d,%d design %d,%d ok %d\n", side, client.x, client.y, design.x, design.y,
                ok && ok->GetPosition() == place ? 1 : 0);
}
bool StartTestProgram(wxApp& app)
{
    Placed* code = new Placed(nullptr);
    Print("code", code, code->FindWindow(ID_PLACED_OK));
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    if (wxXmlResource::Get()->Load(app.argv[1]) && wxXmlResource::Get()->LoadDialog(&resource, nullptr, "ID_PLACED"))
        Print("resource", &resource, resource.FindWindow(XRCID("ID_PLACED_OK")));
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";

// The design is a dialog with a static text, a text control, a button and a panel, plus a second
// button inside the panel. No sizer takes part, so positions come from the X and Y properties
// alone.
class SizerlessDialogTest : public testing::Test
{
protected:
    // Resets the global id table and generation state before building, then creates the documents
    // once all children are in place.
    void SetUp() override
    {
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        m_data.m_targetWxVersion = wxT("3.2.0");
        m_services.m_projectData = &m_data;

        m_document = new wbDialogDocument(wxT("Placed"));
        m_dialog = new wbDialogProxy;
        m_document->SetElement(m_dialog);
        m_dialog->InitialiseElement(nullptr);
        m_dialog->SetPropertyString(wxT("Class"), wxT("Placed"));
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_PLACED"));
        m_dialog->SetPropertyString(wxT("Implementation filename"), File("placed.cpp"));
        m_dialog->SetPropertyString(wxT("Header filename"), File("placed.h"));
        // The figures 170 and 90 come back in the second test's expected texts and in the program
        // that measures sizes, so all of these have to change together.
        m_dialog->SetPropertyLong(wxT("Width"), 170);
        m_dialog->SetPropertyLong(wxT("Height"), 90);

        // Captured by reference and raised with each placement, so ids follow the order of the
        // calls: 10001 for the static text, 10002 for the text control, 10003 for OK, 10004 for
        // the panel and 10005 for the inner button.
        long id = 10001;
        auto place = [&](wbProxy* element, const wxChar* idName, int x, int y) {
            element->SetPropertyString(wxT("Id name"), idName);
            element->SetPropertyLong(wxT("Id value"), id++);
            element->SetPropertyLong(wxT("X"), x);
            element->SetPropertyLong(wxT("Y"), y);
        };
        place(Add<wbStaticTextProxy>(m_dialog), wxT("wxID_STATIC"), 10, 10);
        place(Add<wbTextCtrlProxy>(m_dialog), wxT("ID_PLACED_TEXT"), 10, 30);
        wbProxy* ok = Add<wbButtonProxy>(m_dialog);
        place(ok, wxT("ID_PLACED_OK"), 10, 60);
        ok->SetPropertyString(wxT("Label"), wxT("OK"));
        // Kept in a variable because it becomes the parent of the last button, whose place 5, 5
        // counts from the panel's corner and not from the dialog's.
        wbProxy* panel = Add<wbPanelProxy>(m_dialog);
        place(panel, wxT("ID_PLACED_PANEL"), 120, 10);
        place(Add<wbButtonProxy>(panel), wxT("ID_PLACED_INNER"), 5, 5);
        m_document->CreateAllElementDocuments();
    }
    void TearDown() override
    {
        fwtest::DeleteDocumentTree(m_document);
        wbGenerationState::Get().Reset();
    }
    // Passes the parent to the element first and then makes it a child; the tree keeps it until
    // TearDown deletes the documents.
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        return element;
    }
    wxString File(const char* name) const { return m_dir.File(wxString::FromUTF8(name)); }
    std::string Read(const char* name) const { return fwtest::ReadBytes(File(name)); }
    // Marks the document as modified before saving, so the save does not depend on whether
    // building the design left that mark.
    bool Save()
    {
        m_document->SetModified(true);
        return m_document->Save();
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    wbDialogProxy* m_dialog = nullptr;
};

// Checks the text of the source first, then its warnings, then the running dialog, so a failure
// points to the earliest stage that went wrong.
TEST_F(SizerlessDialogTest, BuildsWithoutWarningsAndPlacesItsControls)
{
    ASSERT_TRUE(Save());
    const std::string source = Read("placed.cpp");
    // The panel is named again as its button's parent; the controls that
    // nothing names again are made without a local.
    EXPECT_NE(source.find("\twxPanel* itemPanel"), std::string::npos) << source;
    // The tab directly before "new" shows a statement with nothing assigned; a button kept in a
    // local would have its declaration there instead.
    EXPECT_NE(source.find("\tnew wxButton( itemPanel"), std::string::npos) << source;
    EXPECT_EQ(source.find("wxStaticText* item"), std::string::npos) << source;

    // The toolkit's headers are the system's: their own warnings are not the
    // generated code's.
    fwtest::TempDir dir;
    // Copies the pair into a fresh directory, so the strict compile works on exactly these two
    // files.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("placed.h")), Read("placed.h")));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("placed.cpp")), source));
    // Checks the syntax without producing an object file, and -Werror turns any warning into a
    // failing exit code. The sed step rewrites each -I/some/dir from wx-config as -isystem
    // /some/dir, and 2>&1 puts the diagnostics into the output shown on failure.
    const fwtest::RunResult strict = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(dir.Path().ToStdString()) +
        " && g++ -std=c++17 -fsyntax-only -Wall -Wextra -Werror $(wx-config --cxxflags | sed 's/-I/-isystem /g')"
        " placed.cpp 2>&1");
    EXPECT_EQ(strict.exitCode, 0) << strict.output << source;

    const fwtest::CompileRunResult run = fwtest::CompileAndRun(
        {{"placed.h", Read("placed.h")}, {"placed.cpp", source}, {"main.cpp", kSizerlessMain}, fwtest::TestProgramMain()});
    ASSERT_TRUE(run.Compiled()) << run.compile.output << source;
    // Both facts share one line, so a misplaced OK button or a wrong parent for the inner one
    // makes the search fail.
    EXPECT_NE(run.run.output.find("ok 1 inner 1\n"), std::string::npos) << run.run.output << source;
}

// In dialog units the design's size reaches the code's dialog only once it
// exists (a default argument cannot convert it): the code's dialog has the
// client size the resource loader gives the same design, and so does every
// control's place.
TEST_F(SizerlessDialogTest, DialogUnitsGiveTheSameSizeFromCodeAndResource)
{
    // Set after SetUp and before Save: the stored numbers stay 170 and 90, but writing now treats
    // them as dialog units.
    m_services.m_dialogUnits = true;
    ASSERT_TRUE(Save());
    const std::string source = Read("placed.cpp");
    // The generated test compares the size with the default, so a caller who passes another size
    // does not get it converted by this statement.
    EXPECT_NE(source.find("\tif (size == wxSize(170, 90))\n\t\tSetClientSize(ConvertDialogToPixels(size));\n"),
              std::string::npos)
        << source;
    // The macro keeps the unconverted design size, which is what the comparison in the
    // constructor's code relies on.
    EXPECT_NE(Read("placed.h").find("#define SYMBOL_PLACED_SIZE wxSize(170, 90)\n"), std::string::npos)
        << Read("placed.h");
    const wxString xrc = File("placed.xrc");
    ASSERT_TRUE(wbExportXRCFile(m_document, xrc, &m_data, nullptr));
    // In a resource file the trailing d marks the pair as dialog units.
    EXPECT_NE(fwtest::ReadBytes(xrc).find("<size>170,90d</size>"), std::string::npos) << fwtest::ReadBytes(xrc);

    // The path of the resource goes along as a quoted argument, and the program loads it from
    // app.argv[1].
    const fwtest::CompileRunResult run =
        fwtest::CompileAndRun({{"placed.h", Read("placed.h")}, {"placed.cpp", source}, {"main.cpp", kSizesMain},
                               fwtest::TestProgramMain()},
                              fwtest::ShellQuote(std::string(xrc.utf8_str())));
    ASSERT_TRUE(run.Compiled()) << run.compile.output << source;
    // Elements 0 and 1 take the client size, 2 and 3 the design's size as that window converts it.
    int codeSize[4] = {}, resourceSize[4] = {}, codeOk = 0, resourceOk = 0;
    const std::string& out = run.run.output;
    // Looks for each line by its opening words, so other output around them does no harm. If the
    // resource fails to load, its line is missing and the check below stops the test before an
    // invalid offset is used.
    const size_t codeAt = out.find("code client"), resourceAt = out.find("resource client");
    ASSERT_NE(codeAt, std::string::npos) << out;
    ASSERT_NE(resourceAt, std::string::npos) << out;
    // Five conversions are four lengths and the flag for the button's place; fewer means the line
    // was cut short or has another form.
    ASSERT_EQ(std::sscanf(out.c_str() + codeAt, "code client %d,%d design %d,%d ok %d", &codeSize[0], &codeSize[1],
                          &codeSize[2], &codeSize[3], &codeOk), 5)
        << out;
    ASSERT_EQ(std::sscanf(out.c_str() + resourceAt, "resource client %d,%d design %d,%d ok %d", &resourceSize[0],
                          &resourceSize[1], &resourceSize[2], &resourceSize[3], &resourceOk), 5)
        << out;
    // Compares the code's dialog with its own conversion first and then with the resource's
    // dialog, so a mismatch shows whether the constructor or the agreement between the two is off.
    EXPECT_EQ(codeSize[0], codeSize[2]) << out;
    EXPECT_EQ(codeSize[1], codeSize[3]) << out;
    EXPECT_EQ(codeSize[0], resourceSize[0]) << out;
    EXPECT_EQ(codeSize[1], resourceSize[1]) << out;
    // Rules out a conversion that changes nothing. At one pixel per unit the comparisons above
    // would all hold with 170 and prove nothing about units.
    EXPECT_GT(codeSize[0], 170) << out;
    EXPECT_EQ(codeOk, 1) << out;
    EXPECT_EQ(resourceOk, 1) << out;
}
}  // namespace
