// Member functions added to an element's class files, and the data-transfer
// classes of windows: written, compiled, refreshed and renamed.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>

#include "codegen/classmanager.h"
#include "codegen/dataclass.h"
#include "model/sourcefile.h"
#include "elements/containers/dialogproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

namespace
{
// A class as a user might have it, with an empty handler section whose begin marker is the place
// new declarations are put above. It compiles by itself, and m_count is there for the added
// function to use. Some tests compare the files byte for byte with these texts.
const char* const kClassFilesHeader =
    "#ifndef _MYDIALOG_H_\n"
    "#define _MYDIALOG_H_\n"
    "#include <wx/wx.h>\n"
    "\n"
    "class MyDialog: public wxDialog\n"
    "{\n"
    "public:\n"
    "    MyDialog() {}\n"
    "\n"
    "////@begin MyDialog event handler declarations\n"
    "////@end MyDialog event handler declarations\n"
    "\n"
    "    int m_count = 0;\n"
    "};\n"
    "#endif\n";

// The helper stands for code the user wrote. The added function calls it, so the compiled result
// also shows that the definition comes after it.
const char* const kImplementation =
    "#include \"mydialog.h\"\n"
    "\n"
    "// the user's own helper\n"
    "static int Helper() { return 1; }\n";

// The modification time shows a rewrite that leaves the same bytes behind, which comparing the
// contents cannot.
wxDateTime Modified(const wxString& path)
{
    return wxFileName(path).GetModificationTime();
}

// Sets up a dialog design that names its class files in a temporary directory. The files
// themselves are not written here, so that a test can also start without them.
class ClassFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_data.m_sourceEncoding = wxT("utf-8");
        // The services are given the project data before the document and the dialog are made.
        m_services.m_projectData = &m_data;
        m_document = new wbDialogDocument;
        m_dialog = new wbDialogProxy;
        m_document->SetElement(m_dialog);
        // Initialised before the properties are set, so that the values below are the ones that
        // stand.
        m_dialog->InitialiseElement(nullptr);
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_dialog->SetPropertyString(wxT("Header filename"), m_dir.File(wxT("mydialog.h")));
        m_dialog->SetPropertyString(wxT("Implementation filename"), m_dir.File(wxT("mydialog.cpp")));
    }
    // The dialog was handed to the document with SetElement and is not deleted separately.
    void TearDown() override { delete m_document; }

    void WriteClassFiles()
    {
        fwtest::WriteBytes(m_dir.File(wxT("mydialog.h")), kClassFilesHeader);
        fwtest::WriteBytes(m_dir.File(wxT("mydialog.cpp")), kImplementation);
    }
    // Sets the times back so that a rewrite would show.
    void AgeFiles(const std::vector<wxString>& files)
    {
        // Two hours is far more than the resolution of file times, so a rewrite cannot fall on the
        // same time by chance. The access and modification times are set; the null leaves the
        // creation time alone.
        const wxDateTime past = wxDateTime::Now() - wxTimeSpan::Hours(2);
        for (const wxString& file : files)
            wxFileName(file).SetTimes(&past, &past, nullptr);
    }
    // Describes a function without parameters that returns int; only the name, the body and the
    // description vary between the tests.
    wbFunctionInfo Function(const wxString& name, const wxString& body, const wxString& description)
    {
        wbFunctionInfo info;
        info.m_name = name;
        info.m_returnType = wxT("int");
        info.m_body = body;
        info.m_description = description;
        return info;
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    wbDialogModuleClientData m_data;
    wbDialogDocument* m_document = nullptr;
    wbDialogProxy* m_dialog = nullptr;
};

TEST_F(ClassFilesTest, AddedFunctionCompilesAndIsAddedOnlyOnce)
{
    WriteClassFiles();
    wbElementClassManager manager(m_dialog);
    EXPECT_EQ(manager.GetClassName(), wxT("MyDialog"));
    // The body uses both the class's member and the file's static helper, so it compiles only as a
    // member of MyDialog placed below Helper.
    wbFunctionInfo info = Function(wxT("Twice"), wxT("\treturn 2 * m_count + Helper();\n"), wxT("Doubles the count"));
    ASSERT_TRUE(manager.AddFunction(info));

    const std::string header = fwtest::ReadBytes(m_dir.File(wxT("mydialog.h")));
    // Above the generated section, so that the next generation keeps it.
    EXPECT_NE(header.find("\t/// Doubles the count\n\tint Twice();\n\n////@begin MyDialog event handler declarations"),
              std::string::npos)
        << header;
    const std::string implementation = fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp")));
    EXPECT_NE(implementation.find("static int Helper()"), std::string::npos);
    // In the implementation file the same description goes into a block comment, with the body
    // directly inside the braces.
    EXPECT_NE(implementation.find(" * Doubles the count\n */\n\nint MyDialog::Twice()\n{\n\treturn 2 * m_count"),
              std::string::npos)
        << implementation;

    // The files are compiled under the names the implementation's include line expects.
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", header}, {"mydialog.cpp", implementation}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;

    // Adding it again changes neither file, not even its time.
    AgeFiles({m_dir.File(wxT("mydialog.h")), m_dir.File(wxT("mydialog.cpp"))});
    // Read back after the ageing rather than taken from the value set, so that any rounding by the
    // file system is on both sides of the comparison.
    const wxDateTime headerTime = Modified(m_dir.File(wxT("mydialog.h")));
    const wxDateTime implementationTime = Modified(m_dir.File(wxT("mydialog.cpp")));
    // The answer is true although nothing is written: it tells that the function is in both files,
    // not that it was added just now.
    ASSERT_TRUE(manager.AddFunction(info));
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.h"))), header);
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp"))), implementation);
    EXPECT_EQ(Modified(m_dir.File(wxT("mydialog.h"))), headerTime);
    EXPECT_EQ(Modified(m_dir.File(wxT("mydialog.cpp"))), implementationTime);
}

TEST_F(ClassFilesTest, ExistingDefinitionsAreRecognisedAndMissingPlacesRefused)
{
    WriteClassFiles();
    wbElementClassManager manager(m_dialog);
    const wbFunctionInfo info = Function(wxT("Twice"), wxT("\treturn 2;\n"), wxEmptyString);

    // Other white space between the return type and the class.
    wbSourceFile implementation;
    // Two spaces follow the return type and the body returns 3 instead of 2, so the definition
    // must be recognised by its signature and not by its exact text. False means that nothing was
    // added, and the four lines stay four.
    implementation.SetText(wxT("int  MyDialog::Twice()\n{\n\treturn 3;\n}\n"));
    EXPECT_FALSE(manager.AddFunctionDefinition(implementation, info));
    EXPECT_EQ(implementation.GetLineCount(), 4);

    // A header whose handler section starts on the first line.
    wbSourceFile header;
    // The markers tell the source file which lines begin and end a section, and are set before the
    // text is.
    header.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    header.SetText(wxT("////@begin MyDialog event handler declarations\n////@end MyDialog event handler declarations\n")
                   wxT("class MyDialog: public wxDialog\n{\n};\n"));
    // The declaration goes above the section, and here there is no line above it. The text keeps
    // its five lines, two markers and three of the class.
    EXPECT_FALSE(manager.AddFunctionDeclaration(header, info));
    EXPECT_EQ(header.GetLineCount(), 5);

    // Without the section the declaration has nowhere to go.
    header.SetText(wxT("class MyDialog: public wxDialog\n{\n};\n"));
    EXPECT_FALSE(manager.AddFunctionDeclaration(header, info));

    // A missing file is left out.
    wbSourceFile missing;
    // No test step writes this file, so loading it has to answer false.
    EXPECT_FALSE(manager.LoadSourceFile(missing, m_dir.File(wxT("none.h"))));
}

// Adding a function says whether it is in the class's files: not when
// the design names no files (as an imported one), when they are missing,
// or when the header has no place for the declaration.
TEST_F(ClassFilesTest, AddFunctionAnswersFalseWhenTheFunctionIsNotInBothFiles)
{
    const wbFunctionInfo info = Function(wxT("Twice"), wxT("\treturn 2;\n"), wxEmptyString);
    {
        SCOPED_TRACE("no files yet");
        // Each case makes its manager after the properties are set, so that nothing is carried
        // over from the case before.
        wbElementClassManager manager(m_dialog);
        // The design names both files, but nothing has written them yet.
        EXPECT_FALSE(manager.AddFunction(info));
    }
    {
        SCOPED_TRACE("no file names");
        // Now the files exist but the design no longer names them, so the manager must leave their
        // bytes as they are.
        WriteClassFiles();
        m_dialog->SetPropertyString(wxT("Header filename"), wxEmptyString);
        m_dialog->SetPropertyString(wxT("Implementation filename"), wxEmptyString);
        wbElementClassManager manager(m_dialog);
        EXPECT_FALSE(manager.AddFunction(info));
        EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.h"))), kClassFilesHeader);
        EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp"))), kImplementation);
    }
    {
        SCOPED_TRACE("a header without the section");
        // The names are put back, as the case before cleared them.
        m_dialog->SetPropertyString(wxT("Header filename"), m_dir.File(wxT("mydialog.h")));
        m_dialog->SetPropertyString(wxT("Implementation filename"), m_dir.File(wxT("mydialog.cpp")));
        // Only the header loses its section; the implementation file from the case before remains.
        // A place for the definition alone is therefore not enough for a true answer.
        fwtest::WriteBytes(m_dir.File(wxT("mydialog.h")), "class MyDialog: public wxDialog\n{\n};\n");
        wbElementClassManager manager(m_dialog);
        EXPECT_FALSE(manager.AddFunction(info));
    }
}

TEST_F(ClassFilesTest, FailedSaveAsksAgainAndAnswersFalse)
{
    WriteClassFiles();
    fwtest::ReadOnlyFiles readOnly;
    // Only the implementation file is protected, so one of the two saves fails.
    readOnly.MarkReadOnly(m_dir.File(wxT("mydialog.cpp")));
    // The first question is answered yes and later ones no: the save fails, is tried again, fails
    // again and is given up, which makes two questions.
    fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
    wbElementClassManager manager(m_dialog);
    EXPECT_FALSE(manager.AddFunction(Function(wxT("Twice"), wxT("\treturn 2;\n"), wxEmptyString)));
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Could not save ") + m_dir.File(wxT("mydialog.cpp")) + wxT(".\nTry again?"));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("File Save Problem"));
    // A failed save leaves the old contents in place.
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp"))), kImplementation);
    // The header could be written.
    EXPECT_NE(fwtest::ReadBytes(m_dir.File(wxT("mydialog.h"))).find("int Twice();"), std::string::npos);
}

// --- data-transfer classes ----------------------------------------------------------

class DataClassTest : public ClassFilesTest
{
protected:
    void SetUp() override
    {
        // The base fixture makes the dialog and the document that the following lines add to.
        ClassFilesTest::SetUp();
        m_dialog->SetPropertyString(wxT("Data class name"), wxT("MyData"));
        m_dialog->SetPropertyString(wxT("Data class header filename"), m_dir.File(wxT("my-data.h")));
        m_dialog->SetPropertyString(wxT("Data class implementation filename"), m_dir.File(wxT("my-data.cpp")));
        // Each entry is a text with fields split by bars. As the tests below show, they begin with
        // the name and type, then the word used in the accessors' names, then the default value.
        // In the fifth field 1 gives a public, 2 a private and 3 a protected member; the seventh
        // is the member's comment. The sixth is 0 only for m_window, which must stay out of the
        // data class.
        wxArrayString& variables = m_document->m_declarations.m_variables;
        variables.Add(wxT("m_name|wxString|Name|wxT(\"none\")|1|1|the name"));
        variables.Add(wxT("m_count|int|Count|3|2|1|"));
        variables.Add(wxT("m_flag|bool|||3|1|"));
        variables.Add(wxT("m_window|int|Window|7|0|0|"));   // the window's own, not the data's
    }
    // Reads the file again at each call, so a text fetched earlier can be compared with what a
    // later update wrote.
    std::string Header() { return fwtest::ReadBytes(m_dir.File(wxT("my-data.h"))); }
    std::string Implementation() { return fwtest::ReadBytes(m_dir.File(wxT("my-data.cpp"))); }
};

TEST_F(DataClassTest, NewClassCompilesAndBehavesAsAValue)
{
    wbDataExchangeClassManager manager(m_dialog);
    // Neither file exists yet, so the update functions must also be able to create them.
    ASSERT_TRUE(manager.UpdateHeaderFile());
    ASSERT_TRUE(manager.UpdateImplementationFile());
    const std::string header = Header();
    EXPECT_NE(header.find("#ifndef _MY_DATA_H_\n#define _MY_DATA_H_\n"), std::string::npos) << header;
    // The window class is made a friend, which lets it reach members such as the private m_count.
    EXPECT_NE(header.find("\tfriend class MyDialog;\n"), std::string::npos);
    EXPECT_EQ(header.find("m_window"), std::string::npos);
    // The members keep the order of the document's list, each under its own access specifier.
    EXPECT_NE(header.find("public:\n\twxString m_name; // the name\nprivate:\n\tint m_count;\nprotected:\n\tbool m_flag;\n"),
              std::string::npos)
        << header;
    const std::string implementation = Implementation();
    EXPECT_NE(implementation.find("\tm_count = 3;\n"), std::string::npos);
    // m_flag has no default value.
    EXPECT_NE(implementation.find("////@begin MyData member initialisation\n\tm_name = wxT(\"none\");\n\tm_count = 3;\n"
                                  "////@end MyData member initialisation\n"),
              std::string::npos)
        << implementation;

    // The exit code names the step that failed: 1 the defaults and getters, 2 the setters, copy
    // constructor and equality, 3 a false equality with a fresh object, 4 assignment, 5 the
    // wxWidgets run-time class information. 0 means that all passed.
    const std::string main =
        "#include <wx/wx.h>\n"
        "#include \"my-data.h\"\n"
        "int main()\n"
        "{\n"
        "    MyData a;\n"
        "    if (a.GetName() != wxT(\"none\") || a.GetCount() != 3) return 1;\n"
        "    a.SetName(wxT(\"x\"));\n"
        "    a.SetCount(9);\n"
        "    MyData b(a);\n"
        "    if (!(b == a) || b.GetCount() != 9) return 2;\n"
        "    MyData c;\n"
        "    if (c == a) return 3;\n"
        "    c = a;\n"
        "    if (!(c == a)) return 4;\n"
        "    wxObject* object = &c;\n"
        "    return wxDynamicCast(object, MyData) ? 0 : 5;\n"
        "}\n";
    fwtest::CompileRunResult result =
        fwtest::CompileAndRun({{"my-data.h", header}, {"my-data.cpp", implementation}, {"main.cpp", main}});
    // Without a compiled program the exit code of the run means nothing, so the test stops here
    // and shows the compiler's output.
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.run.exitCode, 0) << result.run.output;
}

TEST_F(DataClassTest, RefreshRewritesOnlyTheMarkedSections)
{
    wbDataExchangeClassManager manager(m_dialog);
    ASSERT_TRUE(manager.CreateHeaderFile());
    ASSERT_TRUE(manager.CreateImplementationFile());
    // The user's own additions.
    std::string header = Header();
    // Placed just before the end of the class, outside the marked sections; inside one of them it
    // would be replaced by the refresh.
    header.insert(header.find("};"), "\tint UserOnly() const { return 1; }\n");
    fwtest::WriteBytes(m_dir.File(wxT("my-data.h")), header);

    // Added after the files were created, and the same manager is used again, so an update has to
    // read the document's current variables.
    m_document->m_declarations.m_variables.Add(wxT("m_extra|long|Extra|5|1|1|"));
    ASSERT_TRUE(manager.UpdateHeaderFile());
    ASSERT_TRUE(manager.UpdateImplementationFile());
    const std::string refreshed = Header();
    EXPECT_NE(refreshed.find("UserOnly"), std::string::npos);
    // The accessor's name comes from the third field, Extra, not from the member's name. The space
    // before the semicolon belongs to the expected text.
    EXPECT_NE(refreshed.find("\tlong GetExtra() const { return m_extra ; }\n"), std::string::npos) << refreshed;
    EXPECT_NE(Implementation().find("\tm_extra = data.m_extra;\n"), std::string::npos);

    // Nothing new: neither file is written again.
    AgeFiles({m_dir.File(wxT("my-data.h")), m_dir.File(wxT("my-data.cpp"))});
    const wxDateTime headerTime = Modified(m_dir.File(wxT("my-data.h")));
    const wxDateTime implementationTime = Modified(m_dir.File(wxT("my-data.cpp")));
    // An update with nothing to write still answers true.
    ASSERT_TRUE(manager.UpdateHeaderFile());
    ASSERT_TRUE(manager.UpdateImplementationFile());
    EXPECT_EQ(Modified(m_dir.File(wxT("my-data.h"))), headerTime);
    EXPECT_EQ(Modified(m_dir.File(wxT("my-data.cpp"))), implementationTime);
}

TEST_F(DataClassTest, FailedRefreshAnswersFalse)
{
    wbDataExchangeClassManager manager(m_dialog);
    ASSERT_TRUE(manager.CreateHeaderFile());
    const std::string before = Header();
    // Gives the refresh something to write. With unchanged contents no save would be tried, and
    // the protected file would not matter.
    m_document->m_declarations.m_variables.Add(wxT("m_extra|long|Extra|5|1|1|"));
    fwtest::ReadOnlyFiles readOnly;
    readOnly.MarkReadOnly(m_dir.File(wxT("my-data.h")));
    // No answers are scripted, so the first question already gets a no and there is no second
    // attempt.
    fwtest::ScriptedAnswerer answers({}, wxNO);
    EXPECT_FALSE(manager.UpdateHeaderFile());
    // Counted before the rename below, which may ask questions of its own.
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(Header(), before);
    // The header is still protected, so renaming the class in it must fail as well.
    EXPECT_FALSE(manager.RenameClass(wxT("MyData"), wxT("YourData")));
}

TEST_F(DataClassTest, RenameTouchesOnlyTheClassPatterns)
{
    wbDataExchangeClassManager manager(m_dialog);
    ASSERT_TRUE(manager.CreateHeaderFile());
    ASSERT_TRUE(manager.CreateImplementationFile());
    std::string implementation = Implementation();
    // The class name in a comment and in a string literal: a plain replacement of the word would
    // change both.
    implementation += "\n// MyData is handy\nstatic const char* kName = \"MyData\";\n";
    fwtest::WriteBytes(m_dir.File(wxT("my-data.cpp")), implementation);

    ASSERT_TRUE(manager.RenameClass(wxT("MyData"), wxT("YourData")));
    // The manager takes on the new name itself; the design's property is set separately by the
    // test further down.
    EXPECT_EQ(manager.GetClassName(), wxT("YourData"));
    const std::string renamed = Implementation();
    EXPECT_NE(renamed.find("// MyData is handy\nstatic const char* kName = \"MyData\";"), std::string::npos);
    EXPECT_NE(Header().find("class YourData: public wxObject"), std::string::npos);

    // Renamed, the class still compiles and its sections still refresh.
    m_dialog->SetPropertyString(wxT("Data class name"), wxT("YourData"));
    // The begin and end lines of the sections contain the class name. Had the rename left them as
    // they were, a manager for YourData would not find the sections to refresh.
    wbDataExchangeClassManager renamedManager(m_dialog);
    m_document->m_declarations.m_variables.Add(wxT("m_extra|long|Extra|5|1|1|"));
    ASSERT_TRUE(renamedManager.UpdateHeaderFile());
    ASSERT_TRUE(renamedManager.UpdateImplementationFile());
    // The new variable's default value, 5, arrives in the renamed class's member initialisation.
    EXPECT_NE(Implementation().find("\tm_extra = 5;\n"), std::string::npos);
    fwtest::RunResult compiled =
        fwtest::CompileOnly({{"my-data.h", Header()}, {"my-data.cpp", Implementation()}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(DataClassTest, TransferFunctionsReachTheWindowClass)
{
    // The transfer functions are added to the dialog's own class files, not to those of the data
    // class, so these files must exist first.
    WriteClassFiles();
    wbDataExchangeClassManager manager(m_dialog);
    ASSERT_TRUE(manager.AddTransferFunctions());
    const std::string header = fwtest::ReadBytes(m_dir.File(wxT("mydialog.h")));
    const std::string implementation = fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp")));
    EXPECT_NE(header.find("\tvirtual bool TransferDataToWindow();\n"), std::string::npos) << header;
    // The generated body passes the call on to the dialog's base class.
    EXPECT_NE(implementation.find("return wxDialog::TransferDataFromWindow();"), std::string::npos) << implementation;
    // Only the dialog's two files are given to the compiler, so the added functions must not need
    // the data class's header.
    fwtest::RunResult compiled = fwtest::CompileOnly({{"mydialog.h", header}, {"mydialog.cpp", implementation}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;

    // Again: nothing changes.
    ASSERT_TRUE(manager.AddTransferFunctions());
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.h"))), header);
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("mydialog.cpp"))), implementation);
}

TEST_F(DataClassTest, IncludeGuardHoldsOnlyIdentifierCharacters)
{
    // Letters become capitals, spaces and inner dots are dropped, and other characters become
    // underscores; the ending is _H_ even for .hpp. For "a+b(1).h" the name gives A_B_1_, and with
    // the leading underscore and _H_ the guard is _A_B_1__H_, its double underscore coming from
    // the closing bracket.
    const struct
    {
        const wxChar* file;
        const char* guard;
    } cases[] = {
        {wxT("MyData.h"), "_MYDATA_H_"},
        {wxT("my data.h"), "_MYDATA_H_"},
        {wxT("my-dialog.h"), "_MY_DIALOG_H_"},
        {wxT("my.extra.name.hpp"), "_MYEXTRANAME_H_"},
        {wxT("a+b(1).h"), "_A_B_1__H_"},
    };
    for (const auto& c : cases)
    {
        // The header name changes with each case, so a new manager is made after it is set.
        m_dialog->SetPropertyString(wxT("Data class header filename"), m_dir.File(c.file));
        wbDataExchangeClassManager manager(m_dialog);
        ASSERT_TRUE(manager.CreateHeaderFile()) << c.file;
        const std::string header = fwtest::ReadBytes(m_dir.File(c.file));
        EXPECT_NE(header.find(std::string("#ifndef ") + c.guard + "\n#define " + c.guard + "\n"), std::string::npos)
            << header;
        // The guard is repeated in a comment on the line after the closing #endif.
        EXPECT_NE(header.find(std::string("#endif\n\t// ") + c.guard + "\n"), std::string::npos);
    }
}
}  // namespace
