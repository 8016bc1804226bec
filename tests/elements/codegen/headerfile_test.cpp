// The header of a designed dialog: written fresh, merged into the user's
// edited copy, and compiled with the toolkit.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "codegen/classcode.h"
#include "codegen/filetimes.h"
#include "codegen/headerfile.h"
#include "support/designfixture.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "model/designdata.h"
#include "support/testsupport.h"

namespace
{
// Fixture for the header tests: SetUp builds one small design, a MyDialog whose sizer holds a
// static text and an OK button. Each test adjusts properties or m_data, calls Generate, and then
// checks the returned text, the file at m_header, or a program compiled from them.
class HeaderFileTest : public fwtest::DialogDesignTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, as the next lines already use m_services and
        // m_dialog.
        fwtest::DialogDesignTest::SetUp();
        // The services hold a pointer to m_data, not a copy, so a test can still switch options
        // such as m_useEnums after SetUp and the next Generate follows them.
        m_services.m_projectData = &m_data;
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyString(wxT("Title"), wxT("Header test"));
        // The tests look for these numbers again: 10000 as ID_DIALOG in the enum, and 10001 as
        // ID_HELLO in the enum or in a #define.
        m_dialog->SetPropertyLong(wxT("Id value"), 10000);
        auto* sizer = Add<wbBoxSizerProxy>(m_dialog);
        m_text = Add<wbStaticTextProxy>(sizer);
        m_text->SetPropertyString(wxT("Label"), wxT("Hello"));
        m_text->SetPropertyString(wxT("Id name"), wxT("ID_HELLO"));
        m_text->SetPropertyLong(wxT("Id value"), 10001);
        m_text->SetPropertyString(wxT("Member variable name"), wxT("m_hello"));
        auto* button = Add<wbButtonProxy>(sizer);
        // A stock identifier of the toolkit, given without a value: the enum expected further down
        // has no entry for it, and the test program finds the button by wxID_OK.
        button->SetPropertyString(wxT("Id name"), wxT("wxID_OK"));
        button->SetPropertyString(wxT("Label"), wxT("OK"));
    }
    // Puts the header in the test's temporary folder and gives the dialog its full path. A test
    // that skips this call gets the text only, with no file and no include guard.
    void SetHeader(const wxString& name)
    {
        m_header = m_dir.File(name);
        m_dialog->SetPropertyString(wxT("Header filename"), m_header);
    }
    // Runs the generator once and returns its text even when the file could not be written; pass
    // ok to learn whether the call succeeded.
    wxString Generate(bool* ok = nullptr)
    {
        wxString text;
        bool result = m_dialog->GenerateHeaderFile(text, 0);
        if (ok)
            *ok = result;
        return text;
    }
    // A time well before now, so that a rewrite shows in the file's time.
    void AgeFile(const wxString& path)
    {
        wxDateTime old = wxDateTime::Now() - wxTimeSpan::Hours(2);
        // Sets the access and modification times and leaves the creation time alone. A failed
        // ASSERT here returns only from this helper, so the calling test goes on.
        ASSERT_TRUE(wxFileName(path).SetTimes(&old, &old, nullptr));
    }
    // Counts matches that may overlap, since the search resumes one character after the last hit:
    // "aa" in "aaa" gives 2.
    static int Count(const std::string& text, const std::string& what)
    {
        int n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    wbDialogModuleClientData m_data;
    fwtest::TempDir m_dir;
    wxString m_header;
    // Kept so that a test can change the text control after SetUp; the merge test renames its
    // member variable through it.
    wbStaticTextProxy* m_text = nullptr;
};

// A minimal implementation around the class the header declares.
std::string Implementation(wbDialogProxy* dialog)
{
    // The include name is fixed, so callers must store the header as mydialog.h whatever its name
    // on disk. Nothing else is included, which is why they put the wx/wx.h include in front of the
    // header text.
    wxString source = wxT("#include \"mydialog.h\"\n\nIMPLEMENT_DYNAMIC_CLASS( MyDialog, wxDialog )\n"
                          "BEGIN_EVENT_TABLE( MyDialog, wxDialog )\nEND_EVENT_TABLE()\n\n");
    source += dialog->GenerateConstructorDeclarations(false, 6);
    source += dialog->GenerateDestructor(6);
    // Written by hand with the name m_hello, so this source fits only a design that still uses
    // that member name. The NULL also lets the test program print "(none)" if CreateControls never
    // assigns the control.
    source += wxT("void MyDialog::Init()\n{\n\tm_hello = NULL;\n}\n\n");
    source += wxT("void MyDialog::CreateControls()\n{\n") + dialog->GenerateXRCLoadingCode(6) + wxT("}\n\n");
    source += wxT("bool MyDialog::ShowToolTips()\n{\n\treturn true;\n}\n\n");
    source += wxT("wxBitmap MyDialog::GetBitmapResource( const wxString& )\n{\n\treturn wxNullBitmap;\n}\n\n");
    source += wxT("wxIcon MyDialog::GetIconResource( const wxString& )\n{\n\treturn wxNullIcon;\n}\n");
    return std::string(source.utf8_str());
}

// Prints one line for each fact the tests check: the label reached through the member variable,
// the presence of the OK button, and the title. A null m_hello is printed as "(none)" instead of
// being dereferenced.
const char* const kHeaderFileMain = R"CODE(#include <wx/wx.h>
#include <cstdio>
#include "mydialog.h"
bool StartTestProgram(wxApp&)
{
    MyDialog* dialog = new MyDialog(nullptr);
    wxStaticText* hello = dialog->m_hello;
    std::printf("hello %s\n", hello ? (const char*) hello->GetLabel().utf8_str() : "(none)");
    std::printf("ok %d\n", dialog->FindWindow(wxID_OK) ? 1 : 0);
    std::printf("title %s\n", (const char*) dialog->GetTitle().utf8_str());
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)CODE";
}  // namespace

TEST(IncludeGuard, NamesFromFileNames)
{
    // The folder and the last extension are dropped, and the guard ends in _H_ even for .hpp or no
    // extension. Spaces and inner dots vanish, while '-' and '+' become underscores: "dlg.beta.h"
    // gives DLGBETA, "Main+Frame.hpp" gives MAIN_FRAME.
    const struct
    {
        const char* file;
        const char* guard;
    } cases[] = {
        {"my dialog.h", "_MYDIALOG_H_"},
        {"dlg.beta.h", "_DLGBETA_H_"},
        {"my-dialog.h", "_MY_DIALOG_H_"},
        {"/some/folder/Main+Frame.hpp", "_MAIN_FRAME_H_"},
        {"plain", "_PLAIN_H_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wbMakeIncludeGuard(wxString::FromUTF8(c.file)), wxString::FromUTF8(c.guard)) << c.file;
}

TEST_F(HeaderFileTest, FreshHeaderCompilesAndRuns)
{
    SetHeader(wxT("my-dialog.h"));
    bool ok = false;
    const wxString text = Generate(&ok);
    ASSERT_TRUE(ok);
    const std::string header = fwtest::ReadBytes(m_header);
    // The caller gets exactly the bytes that went into the file.
    EXPECT_EQ(header, std::string(text.utf8_str()));
    EXPECT_NE(header.find("#ifndef _MY_DIALOG_H_\n#define _MY_DIALOG_H_\n"), std::string::npos) << header;
    // The spaces after the brace are part of the expected output, so an editor that trims them
    // would break this check.
    EXPECT_NE(header.find("class MyDialog: public wxDialog\n{    \n\tDECLARE_DYNAMIC_CLASS( MyDialog )\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("\twxStaticText* m_hello;\n"), std::string::npos) << header;
    EXPECT_NE(header.find("#define ID_HELLO 10001\n"), std::string::npos) << header;
    EXPECT_NE(header.find("\t/// Constructors\n"), std::string::npos) << header;
    // A successful write records the file's time in the dialog; the blocked header test expects it
    // to stay invalid.
    EXPECT_TRUE(m_dialog->m_headerFileTime.IsValid());

    // The header goes into a program under the name its implementation uses.
    fwtest::CompileRunResult result = fwtest::CompileAndRun(
        {{"mydialog.h", "#include <wx/wx.h>\n" + header}, {"mydialog.cpp", Implementation(m_dialog)}, {"main.cpp", kHeaderFileMain},
         fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << header << Implementation(m_dialog);
    EXPECT_NE(result.run.output.find("hello Hello\n"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("ok 1\n"), std::string::npos) << result.run.output;
    EXPECT_NE(result.run.output.find("title Header test\n"), std::string::npos) << result.run.output;
}

TEST_F(HeaderFileTest, MergeKeepsUserLinesAndUnchangedFilesAlone)
{
    SetHeader(wxT("mydialog.h"));
    Generate();
    const std::string fresh = fwtest::ReadBytes(m_header);
    AgeFile(m_header);
    // Read back from the file, because the file system may store the time less finely than it was
    // set.
    const wxDateTime aged = wxFileName(m_header).GetModificationTime();

    // The same design again: byte for byte the same file, not even rewritten.
    bool ok = false;
    const wxString merged = Generate(&ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(fwtest::ReadBytes(m_header), fresh);
    EXPECT_EQ(std::string(merged.utf8_str()), fresh);
    // A rewrite would have moved the time forward by about two hours, even with identical
    // contents.
    EXPECT_EQ(wxFileName(m_header).GetModificationTime(), aged);
    // The recorded time is the one the file has, not the moment of the run.
    EXPECT_EQ(m_dialog->m_headerFileTime, aged);

    // The user's own lines, outside the marked sections, survive a change of
    // the design; the generated section follows the design.
    std::string edited = fresh;
    edited.insert(0, "// my own banner\n");
    const std::string end = "////@end MyDialog member variables\n";
    // The position is looked up after the banner went in, so it already allows for the shift. The
    // new line lands inside the class but just past the end marker, where the merge must leave it.
    edited.insert(edited.find(end) + end.size(), "\tint m_userCount; // mine\n");
    ASSERT_TRUE(fwtest::WriteBytes(m_header, edited));
    m_text->SetPropertyString(wxT("Member variable name"), wxT("m_greeting"));
    Generate(&ok);
    EXPECT_TRUE(ok);
    const std::string after = fwtest::ReadBytes(m_header);
    // Searching backwards from position 0 can match only at the very start, so the banner must
    // still be the first line.
    EXPECT_EQ(after.rfind("// my own banner\n", 0), 0u) << after;
    EXPECT_NE(after.find(end + "\tint m_userCount; // mine\n"), std::string::npos) << after;
    EXPECT_NE(after.find("\twxStaticText* m_greeting;\n"), std::string::npos) << after;
    // The old name must be gone from the whole file, which shows that the section was replaced and
    // not added to.
    EXPECT_EQ(after.find("m_hello"), std::string::npos) << after;
    EXPECT_EQ(Count(after, "class MyDialog"), 1) << after;
}

TEST_F(HeaderFileTest, MissingOrAlteredClassDeclaration)
{
    SetHeader(wxT("mydialog.h"));
    const struct
    {
        const char* name;
        std::string contents;
        int declarations;   // "class MyDialog" lines afterwards
        // Set for the cases whose contents have an #endif, which the class must precede.
        bool beforeEndif;
    } cases[] = {
        // No declaration at all: one is added before the guard's end.
        {"missing", "#ifndef _MYDIALOG_H_\n#define _MYDIALOG_H_\n\nint x;\n\n#endif\n// _MYDIALOG_H_\n", 1, true},
        // A short file without a guard: before its last line.
        {"short", "// mine\n// last\n", 1, false},
        // The user changed the base class: the class is still there.
        {"altered", "#ifndef _MYDIALOG_H_\n#define _MYDIALOG_H_\nclass MyDialog : public MyBaseDialog\n{\n};\n#endif\n", 1,
         true},
        // Split over lines, with an export word.
        {"split", "class WXEXPORT MyDialog\n  : public wxDialog\n{\n};\n", 1, false},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(fwtest::WriteBytes(m_header, c.contents));
        bool ok = false;
        Generate(&ok);
        EXPECT_TRUE(ok) << c.name;
        const std::string after = fwtest::ReadBytes(m_header);
        // The two spellings do not contain each other, so the sum counts each declaration once. In
        // the "split" case a second, freshly added declaration would make it 2.
        EXPECT_EQ(Count(after, "class MyDialog") + Count(after, "class WXEXPORT MyDialog"), c.declarations)
            << c.name << "\n" << after;
        if (c.beforeEndif)
        {
            EXPECT_LT(after.find("class MyDialog"), after.rfind("#endif")) << c.name << "\n" << after;
        }
        if (std::string(c.name) == "short")
        {
            // "// last\n" is 8 characters long, so this compares exactly the end of the file.
            EXPECT_EQ(after.substr(after.size() - 8), "// last\n") << after;
        }
    }
}

TEST_F(HeaderFileTest, EnumIdentifiersAndNoFileName)
{
    m_data.m_useEnums = true;
    // Without a file name the text comes back, unguarded and unwritten.
    bool ok = false;
    const wxString text = Generate(&ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(text.Contains(wxT("#ifndef")));
    EXPECT_FALSE(text.Contains(wxT("#define ID_HELLO")));
    // Only the identifiers move into the enum; the style symbol remains a macro.
    EXPECT_TRUE(text.Contains(wxT("#define SYMBOL_MYDIALOG_STYLE"))) << text;
    EXPECT_TRUE(text.Contains(wxT("\t/// Control identifiers\n\tenum {\n\t\tID_DIALOG = 10000,\n\t\tID_HELLO = 10001\n\t};\n")))
        << text;

    // The enum sits in the class's member variables section and compiles.
    const std::string header = std::string(text.utf8_str());
    // The text has no include guard here, which works because each source file includes the header
    // just once.
    fwtest::CompileRunResult result = fwtest::CompileAndRun(
        {{"mydialog.h", "#include <wx/wx.h>\n" + header}, {"mydialog.cpp", Implementation(m_dialog)}, {"main.cpp", kHeaderFileMain},
         fwtest::TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << header;
    EXPECT_NE(result.run.output.find("hello Hello\n"), std::string::npos) << result.run.output;
}

TEST_F(HeaderFileTest, ProjectCommentTemplates)
{
    // %BODY% stands for the comment's words; the tab and the line end belong to the template and
    // must be given in it.
    m_data.m_cppFunctionDeclarationComment = wxT("\t// -- %BODY% --\n");
    const wxString text = Generate();
    EXPECT_TRUE(text.Contains(wxT("\t// -- Constructors --\n"))) << text;
    EXPECT_TRUE(text.Contains(wxT("\t// -- Creates the controls and sizers --\n\tvoid CreateControls();\n"))) << text;
    // No declaration may fall back to the built-in "///" form once the project has a template.
    EXPECT_FALSE(text.Contains(wxT("\t/// "))) << text;
}

TEST_F(HeaderFileTest, UnwritableHeaderAsksAndReportsFailure)
{
    // A folder where the header should go: nothing can be written there.
    SetHeader(wxT("blocked.h"));
    ASSERT_TRUE(wxFileName::Mkdir(m_header));
    // The first failed write is answered with yes, which tries again; the second is answered with
    // no, which ends the attempts.
    fwtest::ScriptedAnswerer answers({wxYES, wxNO});
    // Starts as true so that the false below can only come from the call.
    bool ok = true;
    const wxString text = Generate(&ok);
    EXPECT_FALSE(ok);
    // The text is still there for the code view; retry was offered twice.
    EXPECT_TRUE(text.Contains(wxT("class MyDialog: public wxDialog")));
    // An ASSERT, because the next line indexes the list of questions.
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("blocked.h")));
    EXPECT_FALSE(m_dialog->m_headerFileTime.IsValid());
}

TEST_F(HeaderFileTest, ResourceModeHeader)
{
    m_data.m_workingMode = wbWORKING_MODE_XRC;
    const wxString text = Generate();
    EXPECT_TRUE(text.Contains(wxT("////@begin includes\n#include \"wx/xrc/xmlres.h\"\n"))) << text;
    // Resource mode lists only the identifiers of classes.
    EXPECT_FALSE(text.Contains(wxT("#define ID_HELLO"))) << text;
    // The member variable is still declared in this mode, although its control's identifier is
    // not.
    EXPECT_TRUE(text.Contains(wxT("\twxStaticText* m_hello;\n"))) << text;
}
