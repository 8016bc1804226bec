// A designed dialog tried out as a real dialog, and the same design taken
// to C++ that the toolkit compiles and runs.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "codegen/controlidentifiers.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/containers/dialogproxy.h"
#include "elements/containers/standalonedialogproxy.h"
#include "elements/containers/testrundialog.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/testsupport.h"

namespace
{
// What a test dialog showed, read while it was up.
struct Seen
{
    bool shown = false;
    bool modal = false;
    long style = 0;
    wxString okLabel;
    int okId = 0;
    wxString text;
    wxSize size;
    wxPoint position;
    // Standalone design copies alive at the moment of reading: the tests expect 1 while a test
    // dialog is up and 0 after it has been cleaned away.
    int copies = 0;
};

// Runs from the shown observer and copies plain values out, so that the tests can check them after
// the dialog is gone. It looks at direct children and does not descend, so a control inside a
// scrolled window would leave its fields at their defaults. With several buttons the last one read
// wins.
void Look(wbTestingDialog* dialog, Seen& seen)
{
    seen.shown = true;
    seen.modal = dialog->IsModal();
    seen.style = dialog->GetWindowStyleFlag();
    seen.size = dialog->GetSize();
    seen.position = dialog->GetPosition();
    seen.copies = wbStandaloneDialogProxy::GetInstanceCount();
    for (wxWindow* child : dialog->GetChildren())
    {
        if (auto* button = wxDynamicCast(child, wxButton))
        {
            seen.okLabel = button->GetLabel();
            seen.okId = button->GetId();
        }
        if (auto* text = wxDynamicCast(child, wxStaticText))
            seen.text = text->GetLabel();
    }
}

class DialogRunTest : public fwtest::DialogDesignTest
{
protected:
    void SetUp() override
    {
        fwtest::DialogDesignTest::SetUp();
        // The generated names follow from this class name, such as SYMBOL_MYDIALOG_STYLE in the
        // code generation test.
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
    }
    void TearDown() override
    {
        // The observer is static and the tests' lambdas capture locals by reference. Left in
        // place, it could be called for a later dialog with references to a finished test.
        wbTestingDialog::SetShownObserver(nullptr);
        fwtest::DialogDesignTest::TearDown();
    }
    // dialog > vertical box sizer > static text "Hello" + OK button
    void BuildHelloDialog()
    {
        auto* sizer = Add<wbBoxSizerProxy>(m_dialog);
        ASSERT_EQ(sizer->GetPropertyString(wxT("Orientation")), wxT("Vertical"));
        auto* text = Add<wbStaticTextProxy>(sizer);
        text->SetPropertyString(wxT("Label"), wxT("Hello"));
        m_button = Add<wbButtonProxy>(sizer);
        // This goes through the services rather than SetPropertyString because the change has to
        // reach the label too: no label is set here, yet the next check expects OK.
        ASSERT_EQ(m_services.ChangeProperty(m_button, wxT("Id name"), wxVariant(wxT("wxID_OK"))), 0);
        ASSERT_EQ(m_button->GetPropertyString(wxT("Label")), wxT("OK"));
    }
    // Lets deferred work run and returns how many test dialogs are still among the top-level
    // windows. The toolkit deletes a destroyed top-level window later, from its event processing,
    // so the tests call this before they expect a dialog or its design copy to be gone.
    static int Idle()
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        int dialogs = 0;
        for (wxWindow* window : wxTopLevelWindows)
            if (wxDynamicCast(window, wbTestingDialog))
                ++dialogs;
        return dialogs;
    }

    wbButtonProxy* m_button = nullptr;
};
}  // namespace

TEST_F(DialogRunTest, ModalRunShowsRealControlsAndLeavesTheDesignAlone)
{
    BuildHelloDialog();
    // Styles a test dialog overrides, and a centre it ignores.
    m_dialog->SetPropertyBool(wxT("wxCAPTION"), false);
    m_dialog->SetPropertyBool(wxT("wxSYSTEM_MENU"), false);
    m_dialog->SetPropertyBool(wxT("wxCLOSE_BOX"), false);
    m_dialog->SetPropertyBool(wxT("wxNO_BORDER"), true);
    m_dialog->SetPropertyBool(wxT("Centre"), false);
    m_dialog->SetPropertyString(wxT("Title"), wxT("Try me"));
    // The design gets live windows of its own first, so that the test can tell whether the run
    // replaces them.
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxWindow* designButton = m_button->GetLiveWindow();
    wbProperties before(m_dialog->GetProperties());

    Seen seen;
    // Must be installed before RunPreview(), which blocks in the modal loop. Ending the loop from
    // here is what lets the test go on; without EndModal() it would hang.
    wbTestingDialog::SetShownObserver([&seen](wbTestingDialog* dialog) {
        Look(dialog, seen);
        dialog->EndModal(wxID_OK);
    });
    EXPECT_TRUE(m_dialog->RunPreview(false, false));
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.okLabel, wxT("OK"));
    EXPECT_EQ(seen.okId, wxID_OK);
    EXPECT_EQ(seen.text, wxT("Hello"));
    // Caption, system menu and close box were switched off in the design above, so finding them
    // here shows that the run forces them on. Each flag is tested by itself so that a failure
    // prints its value.
    for (long flag : {long(wxRESIZE_BORDER), long(wxCAPTION), long(wxSYSTEM_MENU), long(wxCLOSE_BOX)})
        EXPECT_TRUE(seen.style & flag) << flag;
    EXPECT_FALSE(seen.style & wxNO_BORDER);
    EXPECT_EQ(seen.copies, 1);
    // The controls of the test window got the prototyping handler.
    EXPECT_GE(m_services.m_prototypeHandlers, 2);

    // The dialog and its copy of the design are gone once idle time came.
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 0);
    EXPECT_TRUE(m_dialog->GetProperties().IsEqual(before));
    // The same pointer as before the run: the design's window was neither rebuilt nor borrowed by
    // the test dialog.
    EXPECT_EQ(m_button->GetLiveWindow(), designButton);
    // Still the one sizer, and below it the text and the button: the run added nothing to the
    // design tree.
    EXPECT_EQ(m_dialog->GetChildCount(), 1u);
    EXPECT_EQ(m_dialog->GetChild(0)->GetChildCount(), 2u);
}

TEST_F(DialogRunTest, EmptyDialogAndModelessRun)
{
    Seen seen;
    // One observer serves the modal and the modeless runs, hence the test: EndModal() is valid
    // only for a dialog shown modally.
    wbTestingDialog::SetShownObserver([&seen](wbTestingDialog* dialog) {
        Look(dialog, seen);
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    });
    // An empty dialog that ends up tiny is shown at 100 x 100.
    m_dialog->SetPropertyLong(wxT("Width"), 30);
    m_dialog->SetPropertyLong(wxT("Height"), 30);
    EXPECT_TRUE(m_dialog->RunPreview(false, false));
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.size, wxSize(100, 100));
    EXPECT_EQ(Idle(), 0);

    // A modeless run leaves the dialog up and independent of later edits,
    // unless wxDIALOG_MODAL asks for a modal one.
    BuildHelloDialog();
    m_dialog->SetPropertyBool(wxT("wxDIALOG_MODAL"), false);
    // Cleared so that values left from the previous run cannot satisfy the checks on this one.
    seen = Seen();
    EXPECT_TRUE(m_dialog->RunPreview(false, true));
    // RunPreview() returns just a success flag, so the open dialog has to be looked up among the
    // top-level windows.
    wbTestingDialog* open = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = wxDynamicCast(window, wbTestingDialog))
            open = dialog;
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->IsModal());
    EXPECT_EQ(open->GetSourceElement(), m_dialog);
    m_button->SetPropertyString(wxT("Label"), wxT("Changed"));
    // Takes the text and the button away with the sizer, so m_button must not be used from here
    // on.
    m_dialog->GetChild(0)->DeleteRecursively(false);
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(seen.shown);
    // OK and not Changed: the dialog's controls come from the standalone copy, which is still
    // alive as long as the dialog is open.
    EXPECT_EQ(seen.okLabel, wxT("OK"));
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 1);
    open->Close();
    EXPECT_EQ(Idle(), 0);
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 0);

    // The same arguments as the modeless run; the style alone now turns it into a modal one, which
    // the observer ends with wxID_CANCEL.
    m_dialog->SetPropertyBool(wxT("wxDIALOG_MODAL"), true);
    seen = Seen();
    EXPECT_TRUE(m_dialog->RunPreview(false, true));
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(Idle(), 0);
}

TEST_F(DialogRunTest, GeneratedDialogCompilesAndRuns)
{
    BuildHelloDialog();
    int counter = 1;
    // Names must be assigned before any code is generated. Counting from 1 makes the dialog
    // itemDialog1, the variable that the handwritten CreateControls() below declares for the
    // children's code.
    m_dialog->AssignCodeVariableNames(counter, true, wxArrayString());
    m_dialog->SetPropertyLong(wxT("Id value"), 10000);
    m_services.m_hasProject = true;
    for (const char* target : {"3.2.0", "<Any>"})
    {
        m_services.m_target = target;
        const wxString symbols = GenerateSymbolDefines(m_dialog, false);
        EXPECT_FALSE(symbols.Contains(wxT("wxDIALOG_MODAL"))) << target;
        EXPECT_TRUE(symbols.Contains(wxT("#define SYMBOL_MYDIALOG_STYLE wxCAPTION|wxRESIZE_BORDER|"))) << symbols;
        // A fresh list for each target, so that ids collected in the first pass cannot affect the
        // second. wxID_OK is defined by the toolkit, which leaves the dialog's own id as the
        // single define.
        wbControlIdentifierList identifiers(false, &wbGlobalIdentifiers());
        const wxString ids = CollectControlIdentifiers(identifiers, m_dialog, false, -1);
        EXPECT_EQ(ids, wxT("#define ID_DIALOG 10000\n"));
        wxString creation;
        for (wbProxy* child : m_dialog->GetChildren())
            creation += GenerateTreeCreationCode(child);

        // The header puts the defines ahead of the class so that the generated declarations can
        // use them. The small members after the constructors are written by hand, to give the
        // generated code something to call.
        wxString header = wxT("#include <wx/wx.h>\n\n") + ids + symbols +
                          wxT("\nclass MyDialog : public wxDialog\n{\n    wxDECLARE_DYNAMIC_CLASS(MyDialog);\npublic:\n") +
                          m_dialog->GenerateConstructorDeclarations(true, 6) +
                          wxT("\tvoid Init() {}\n\tvoid CreateControls();\n"
                              "\tstatic bool ShowToolTips() { return true; }\n"
                              "\twxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }\n"
                              "\twxIcon GetIconResource(const wxString&) { return wxNullIcon; }\n};\n");
        wxString source = wxT("#include \"mydialog.h\"\n\nwxIMPLEMENT_DYNAMIC_CLASS(MyDialog, wxDialog);\n\n") +
                          m_dialog->GenerateConstructorDeclarations(false, 6) +
                          wxT("void MyDialog::CreateControls()\n{\n\tMyDialog* itemDialog1 = this;\n\n") + creation +
                          wxT("}\n");
        const char* main = R"(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    for (wxWindow* child : dialog->GetChildren())
    {
        if (wxButton* button = wxDynamicCast(child, wxButton))
            std::printf("button %s %d\n", (const char*) button->GetLabel().utf8_str(), button->GetId());
        if (wxStaticText* text = wxDynamicCast(child, wxStaticText))
            std::printf("text %s\n", (const char*) text->GetLabel().utf8_str());
    }
    std::printf("resizable %d\n", (dialog->GetWindowStyleFlag() & wxRESIZE_BORDER) ? 1 : 0);
    std::printf("title %s\n", (const char*) dialog->GetTitle().utf8_str());
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
        // The first two names must match the include lines in the sources above, or the program
        // does not build.
        fwtest::CompileRunResult result = fwtest::CompileAndRun(
            {{"mydialog.h", std::string(header.utf8_str())},
             {"mydialog.cpp", std::string(source.utf8_str())},
             {"main.cpp", main},
             fwtest::TestProgramMain()});
        ASSERT_TRUE(result.Compiled()) << target << "\n" << result.compile.output << "\n" << header << source;
        // 5100 is the toolkit's value of wxID_OK, printed by the compiled program from the real
        // button.
        EXPECT_NE(result.run.output.find("button OK 5100\n"), std::string::npos) << result.run.output;
        EXPECT_NE(result.run.output.find("text Hello\n"), std::string::npos) << result.run.output;
        EXPECT_NE(result.run.output.find("resizable 1\n"), std::string::npos) << result.run.output;
        EXPECT_NE(result.run.output.find("title Dialog\n"), std::string::npos) << result.run.output;
    }
}

TEST_F(DialogRunTest, ADialogTallerThanTheDisplayScrollsWithOkOnScreenAndReachableByTab)
{
    BuildHelloDialog();
    const int workArea = wxDisplay(0u).GetClientArea().height;
    // A text taller than the display, 1200 pixels at least.
    wbProxy* text = m_dialog->GetChild(0)->GetChild(0);
    // With a work area of 1040 this gives max(1200, 1340) = 1340, with one of 800 it gives 1200:
    // taller than the work area in both cases.
    text->SetPropertyString(wxT("Height"), wxString::Format(wxT("%d"), std::max(1200, workArea + 300)));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));

    bool seen = false;
    // The checks run in here because they need the live dialog. They are EXPECT and not ASSERT,
    // since a failed ASSERT would return before EndModal() and leave the modal loop running.
    wbTestingDialog::SetShownObserver([&](wbTestingDialog* dialog) {
        seen = true;
        EXPECT_EQ(dialog->GetSize().y, wxDisplay(dialog).GetClientArea().height);
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        // OK has to be a child of the dialog itself; inside the scrolled window it would move out
        // of sight with the text.
        EXPECT_TRUE(ok && ok->GetParent() == dialog);
        if (ok)
        {
            EXPECT_LE(ok->GetRect().GetBottom(), dialog->GetClientSize().y);
            // Tab from the scrolled content reaches OK.
            wxWindow* scrolled = dialog->GetSizer()->GetItem(size_t(0))->GetWindow();
            EXPECT_TRUE(wxDynamicCast(scrolled, wxScrolledWindow));
            // Tab order follows the order of siblings, so OK must come directly after the scrolled
            // window.
            EXPECT_EQ(scrolled ? scrolled->GetNextSibling() : nullptr, ok);
        }
        dialog->EndModal(wxID_OK);
    });
    EXPECT_TRUE(m_dialog->RunPreview(false, false));
    EXPECT_TRUE(seen);
    Idle();
}
