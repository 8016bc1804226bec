// A panel with its own files inside a dialog: saving the dialog writes the
// dialog's pair and the panel's own pair, and both classes build and run
// together with the installed toolkit.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <vector>

#include "codegen/generationstate.h"
#include "elements/containers/dialogproxy.h"
#include "elements/containers/panelproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace
{
// Builds a dialog design holding a panel with a class of its own, writes it to a temporary
// directory and checks the four resulting files as text and by running them. SetUp makes the
// element tree and its documents. SaveAll or the dialog's generate calls then write the files, and
// Read and All fetch their bytes. The program below is compiled with them and prints 1 or 0 for
// each relation, so a failure shows which one is broken. Its casts give null for a window of
// another class, so "panel 1" also proves that a real MyPanel was made.
const char* const kSeparateFilesMain = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
#include "mypanel.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    MyPanel* panel = wxDynamicCast(dialog->FindWindow(ID_MYPANEL), MyPanel);
    std::printf("panel %d\n", panel ? 1 : 0);
    if (panel)
    {
        std::printf("parent %d\n", panel->GetParent() == dialog ? 1 : 0);
        wxButton* button = wxDynamicCast(panel->FindWindow(ID_INNER), wxButton);
        std::printf("button %d\n", button && button->GetParent() == panel ? 1 : 0);
        if (button)
            std::printf("label %s\n", (const char*) button->GetLabel().utf8_str());
    }
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";

// Holds one design per test: dialog, box sizer, panel, inner box sizer, button. The element
// pointers are plain shortcuts into that tree, which TearDown takes down through the document.
class SeparateFilesTest : public testing::Test
{
protected:
    // The id table and the generation state are reached through global calls, so both are reset
    // before the first element exists; otherwise the outcome could depend on which test ran
    // earlier.
    void SetUp() override
    {
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        m_data.m_targetWxVersion = wxT("3.2.0");
        m_services.m_projectData = &m_data;

        m_document = new wbDialogDocument(wxT("MyDialog"));
        m_dialog = new wbDialogProxy;
        m_document->SetElement(m_dialog);
        m_dialog->InitialiseElement(nullptr);
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyString(wxT("Id name"), wxT("ID_MYDIALOG"));
        m_dialog->SetPropertyString(wxT("Implementation filename"), File("mydialog.cpp"));
        m_dialog->SetPropertyString(wxT("Header filename"), File("mydialog.h"));

        wbProxy* sizer = Add<wbBoxSizerProxy>(m_dialog);
        m_panel = Add<wbPanelProxy>(sizer);
        m_panel->SetPropertyString(wxT("Id name"), wxT("ID_MYPANEL"));
        m_panel->SetPropertyLong(wxT("Id value"), 10001);
        // The panel gets the same kind of class name and file pair as the dialog. SaveAll relies
        // on the result: it fails when the panel has no document of its own.
        m_panel->SetPropertyBool(wxT("Separate files"), true);
        m_panel->SetPropertyString(wxT("Class"), wxT("MyPanel"));
        m_panel->SetPropertyBool(wxT("External implementation"), false);
        m_panel->SetPropertyString(wxT("Implementation filename"), File("mypanel.cpp"));
        m_panel->SetPropertyString(wxT("Header filename"), File("mypanel.h"));
        wbProxy* inner = Add<wbBoxSizerProxy>(m_panel);
        wbProxy* button = Add<wbButtonProxy>(inner);
        button->SetPropertyString(wxT("Id name"), wxT("ID_INNER"));
        button->SetPropertyLong(wxT("Id value"), 10002);
        button->SetPropertyString(wxT("Label"), wxT("Inside"));
        // Runs last, when the tree is complete and the panel's class and file names are set.
        m_document->CreateAllElementDocuments();
    }
    void TearDown() override
    {
        fwtest::DeleteDocumentTree(m_document);
        wbGenerationState::Get().Reset();
    }
    // Initialises the element with its parent before the parent lists it as a child, and returns
    // the concrete type. The caller does not delete the result; it goes with the tree.
    template <class T>
    T* Add(wbProxy* parent)
    {
        auto* element = new T;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        return element;
    }
    // The design's file name properties and the reading helpers both go through here, so they
    // agree on the directory.
    wxString File(const char* name) const { return m_dir.File(wxString::FromUTF8(name)); }
    std::string Read(const char* name) const { return fwtest::ReadBytes(File(name)); }
    // What the project does on saving: each modified document of the tree
    // saves itself; the panel's document writes the panel's own files.
    bool SaveAll()
    {
        // Set on every call, because a second SaveAll follows a save with no edit between. Without
        // it the comparison of bytes could pass with nothing written.
        m_document->SetModified(true);
        pmDocument* panelDocument = m_panel->GetOwnDocument();
        if (!panelDocument)
            return false;
        panelDocument->SetModified(true);
        // The panel's document is saved only if the dialog's save succeeded; either failure makes
        // the result false.
        return m_document->Save() && panelDocument->Save();
    }
    // Joins the four files in a fixed order, so one string comparison covers all of them; it also
    // serves as the failure text.
    std::string All() const
    {
        return Read("mydialog.h") + Read("mydialog.cpp") + Read("mypanel.h") + Read("mypanel.cpp");
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    // Lent to m_services by address in SetUp, so it has to live as long as the services are used.
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    wbDialogProxy* m_dialog = nullptr;
    wbProxy* m_panel = nullptr;
};

TEST_F(SeparateFilesTest, PanelGetsItsOwnClassAndFilesAndRunsInsideTheDialog)
{
    ASSERT_TRUE(SaveAll()) << All();
    for (const char* name : {"mydialog.h", "mydialog.cpp", "mypanel.h", "mypanel.cpp"})
        ASSERT_TRUE(wxFileExists(File(name))) << name;
    // The panel's class is its own: the dialog's files only use it.
    EXPECT_NE(Read("mypanel.h").find("class MyPanel"), std::string::npos) << Read("mypanel.h");
    // The label belongs to the inner button alone, which makes it a marker for where the panel's
    // contents were written: absent from the dialog's source, present in the panel's.
    EXPECT_EQ(Read("mydialog.cpp").find("\"Inside\""), std::string::npos) << Read("mydialog.cpp");
    EXPECT_NE(Read("mypanel.cpp").find("\"Inside\""), std::string::npos) << Read("mypanel.cpp");

    fwtest::CompileRunResult run = fwtest::CompileAndRun({{"mydialog.h", Read("mydialog.h")},
        {"mydialog.cpp", Read("mydialog.cpp")}, {"mypanel.h", Read("mypanel.h")},
        {"mypanel.cpp", Read("mypanel.cpp")}, {"main.cpp", kSeparateFilesMain}, fwtest::TestProgramMain()});
    ASSERT_TRUE(run.Compiled()) << run.compile.output << All();
    // The line break in each searched text closes the value, so "panel 1" cannot match the start
    // of a longer number.
    EXPECT_NE(run.run.output.find("panel 1\n"), std::string::npos) << run.run.output << All();
    EXPECT_NE(run.run.output.find("parent 1\n"), std::string::npos) << run.run.output;
    EXPECT_NE(run.run.output.find("button 1\n"), std::string::npos) << run.run.output;
    EXPECT_NE(run.run.output.find("label Inside\n"), std::string::npos) << run.run.output;

    // Saved again unchanged, the panel's files keep their bytes.
    const std::string before = All();
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(All(), before);
}

// Asked for all of its files, the dialog writes its own pair and the
// panel's, with the bytes saving writes.
TEST_F(SeparateFilesTest, GeneratingAllFilesWritesTheDialogsAndThePanelsPairs)
{
    // Sources come first and on their own, so the loop over the headers can show that this call
    // leaves them unwritten. Swapping the two generate calls would break that check.
    EXPECT_TRUE(m_dialog->GenerateAllSourceFiles());
    for (const char* name : {"mydialog.cpp", "mypanel.cpp"})
        EXPECT_TRUE(wxFileExists(File(name))) << name;
    for (const char* name : {"mydialog.h", "mypanel.h"})
        EXPECT_FALSE(wxFileExists(File(name))) << name;
    EXPECT_TRUE(m_dialog->GenerateAllHeaderFiles());
    EXPECT_NE(Read("mypanel.h").find("class MyPanel"), std::string::npos) << Read("mypanel.h");
    EXPECT_NE(Read("mypanel.cpp").find("\"Inside\""), std::string::npos) << Read("mypanel.cpp");
    const std::string generated = All();

    // Saving runs over the files just generated; equal bytes mean that both ways of writing give
    // the same text.
    ASSERT_TRUE(SaveAll());
    EXPECT_EQ(All(), generated);
}
}  // namespace
