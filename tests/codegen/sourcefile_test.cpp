// Marked-section files: finding and replacing the generated sections while
// the user's own lines go back to disk untouched.
#include <gtest/gtest.h>

#include <wx/datetime.h>
#include <wx/filename.h>

#include <unistd.h>

#include "base/services.h"
#include "model/sourcefile.h"
#include "support/testsupport.h"
#include "support/filesupport.h"

namespace
{
// Project settings as the tests need them: the line ends of the project and
// a record of the custom commands raised.
class StubServices : public wbLibraryServices
{
public:
    // A line end kind of 1 makes saved files end their lines with LF and 2 with CR LF, as the
    // tests below show. The object installs itself here and withdraws in the destructor, so it has
    // to outlive the calls that should see its settings.
    explicit StubServices(int lineEndKind = 1, bool useTabs = true, int indent = 4)
    {
        m_settings.m_lineEndKind = lineEndKind;
        m_settings.m_useTabs = useTabs;
        m_settings.m_indentSize = indent;
        wbSetLibraryServices(this);
    }
    ~StubServices() override { wbSetLibraryServices(nullptr); }

    // The project handle is not looked at, which is what lets SomeProject hand out a pointer to no
    // real project.
    bool GetTextFileSettings(const pmProject*, wbTextFileSettings& settings) const override
    {
        settings = m_settings;
        return true;
    }
    // Keeps a copy of the context, so a test can examine the event after Save has returned.
    void RunCustomCommands(const wbCustomCommandContext& context) override
    {
        m_events.push_back(context);
    }

    wbTextFileSettings m_settings;
    std::vector<wbCustomCommandContext> m_events;
};

// The files only pass the project on to the services; any handle will do.
pmProject* SomeProject()
{
    // Static, so the address is not null and stays valid for the whole run. Nothing may read a
    // project through it.
    static char handle;
    return reinterpret_cast<pmProject*>(&handle);
}

// The file has no project and no path, so these tests work on the text in memory. The markers are
// set because the default ones have three slashes, not four.
wbSourceFile CppFile(const wxString& text)
{
    wbSourceFile file;
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    file.SetText(text);
    return file;
}

wxDateTime ModificationTime(const wxString& path)
{
    return wxFileName(path).GetModificationTime();
}

// A time years back makes a rewrite visible however coarse the file system's clock is. A failed
// ASSERT in here leaves this helper, not the test that called it.
void SetOldTime(const wxString& path)
{
    wxDateTime old(1, wxDateTime::Jan, 2020, 12, 0, 0);
    ASSERT_TRUE(wxFileName(path).SetTimes(&old, &old, nullptr));
}
}  // namespace

// Blanks around a marker line are allowed, but the case of the letters, the single space before
// the name and the end of the name must match. When there is no end line after the begin line the
// search fails, yet begin still holds the line it found: 1 in the reversed case, with end at -1.
TEST(SourceFile, FindsSectionLinesOnlyWhenTheyMatchWhole)
{
    struct Case
    {
        const char* text;
        bool found;
        // Line indexes count from 0 and name the marker lines themselves, so the body lies
        // strictly between begin and end.
        int begin;
        int end;
    } cases[] = {
        {"a\n////@begin includes\nx\n////@end includes\nb\n", true, 1, 3},
        {"\t  ////@begin includes  \r\n////@end includes\t\n", true, 0, 1},
        {"////@begin  includes\n////@end includes\n", false, -1, -1},
        {"////@BEGIN includes\n////@end includes\n", false, -1, -1},
        {"////@begin includes x\n////@end includes\n", false, -1, -1},
        // An end line before the begin line does not count.
        {"////@end includes\n////@begin includes\n", false, 1, -1},
        // Two sections of one name: the first begin and the first end after it.
        {"////@begin s\n////@end s\n////@begin s\n////@end s\n", true, 0, 1},
    };
    for (const Case& c : cases)
    {
        wbSourceFile file = CppFile(c.text);
        // One case uses the short name s; the others search for includes.
        const wxString name = wxString(c.text).Contains("@begin s\n") ? "s" : "includes";
        int begin = -1, end = -1;
        EXPECT_EQ(c.found, file.FindSection(name, begin, end)) << c.text;
        EXPECT_EQ(c.begin, begin) << c.text;
        EXPECT_EQ(c.end, end) << c.text;
    }

    // The default markers are three slashes; the four-slash C++ form is a
    // different marker, not a longer match.
    wbSourceFile plain;
    plain.SetText("////@begin includes\n////@end includes\n");
    int begin = -1, end = -1;
    EXPECT_FALSE(plain.FindSection("includes", begin, end));
    plain.SetText("///@begin includes\n///@end includes\n");
    EXPECT_TRUE(plain.FindSection("includes", begin, end));
}

TEST(SourceFile, ReplacesAndCreatesSections)
{
    wbSourceFile file = CppFile("keep 1\n////@begin body\nold a\nold b\n////@end body\nkeep 2\n");
    // The marker lines stay and what lies between them is exchanged. With no project set, the tab
    // goes in as it is.
    EXPECT_TRUE(file.ReplaceSection("body", "\tnew\n"));
    EXPECT_EQ("keep 1\n////@begin body\n\tnew\n////@end body\nkeep 2\n", file.GetText());

    // An empty body is a valid replacement and leaves the two markers next to each other, ready to
    // be filled again.
    EXPECT_TRUE(file.ReplaceSection("body", wxEmptyString));
    EXPECT_EQ("keep 1\n////@begin body\n////@end body\nkeep 2\n", file.GetText());

    // Without the create argument a missing section is reported as false and the text stays as it
    // was.
    EXPECT_FALSE(file.ReplaceSection("missing", "x\n"));
    EXPECT_EQ("keep 1\n////@begin body\n////@end body\nkeep 2\n", file.GetText());

    EXPECT_TRUE(file.ReplaceSection("tail", "t1\nt2\n", true));
    EXPECT_TRUE(file.ReplaceSection("head", "h\n", true, 1));
    EXPECT_EQ("keep 1\n////@begin head\nh\n////@end head\n"
              "////@begin body\n////@end body\nkeep 2\n"
              "////@begin tail\nt1\nt2\n////@end tail\n",
              file.GetText());
}

TEST(SourceFile, InsertsTextAsLines)
{
    wbSourceFile file = CppFile("one\ntwo\n");
    // CR LF is taken as one line end, and the last one does not open a further empty line: 2 lines
    // and 2 more make 4.
    EXPECT_TRUE(file.InsertText("a\r\nb\r\n"));
    EXPECT_EQ(4, file.GetLineCount());
    EXPECT_TRUE(file.InsertText("x\n\ny", 1));
    EXPECT_EQ("one\nx\n\ny\ntwo\na\nb\n", file.GetText());
    // Empty text adds no line, not even a blank one, and still succeeds.
    EXPECT_TRUE(file.InsertText(wxEmptyString, 0));
    EXPECT_EQ(7, file.GetLineCount());

    EXPECT_TRUE(file.RemoveLines(1, 3));
    // A last line before the first is an empty range: the call succeeds and removes nothing.
    EXPECT_TRUE(file.RemoveLines(2, 1));
    EXPECT_EQ("one\ntwo\na\nb\n", file.GetText());
    EXPECT_EQ("two\na\n", file.GetLines(1, 2));
    // No lines give an empty text, with no stray line end.
    EXPECT_EQ(wxString(), CppFile(wxEmptyString).GetText());
}

TEST(SourceFile, IndentsInsertedTextByTheProject)
{
    // Spaces instead of tabs, two to a level: one leading tab becomes two spaces and two tabs
    // become four. The handle from SomeProject makes the file ask for these settings.
    StubServices services(1, false, 2);
    wbSourceFile file(SomeProject(), "unused.cpp", wxEmptyString);
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    file.SetText("////@begin body\n////@end body\n");
    file.ReplaceSection("body", "\tx;\n\t\ty;\n");
    EXPECT_EQ("////@begin body\n  x;\n    y;\n////@end body\n", file.GetText());

    // Without the indentation flag the text goes in as given.
    wbSourceFile raw(SomeProject(), "unused.cpp", wxEmptyString, 0);
    raw.InsertText("\tz;\n");
    EXPECT_EQ("\tz;\n", raw.GetText());
}

TEST(SourceFile, FindsFunctionsWithTheirComments)
{
    const char* text =
        "#include \"a.h\"\n"                     // 0
        "\n"                                     // 1
        "void A::Before()\n"                     // 2
        "{\n"                                    // 3
        "}\n"                                    // 4
        "\n"                                     // 5
        "/*\n"                                   // 6
        " * Handler\n"                           // 7
        " */\n"                                  // 8
        "\n"                                     // 9
        "void A::OnOk( wxCommandEvent& event )\n"  // 10
        "{\n"                                    // 11
        "    if (x) { y(); }\n"                  // 12
        "}\n"                                    // 13
        "void A::Inline() {\n"                   // 14
        "    run();\n"                           // 15
        "}\n"                                    // 16
        "// after\n"                             // 17
        "void A::OneLine() { run(); }\n"         // 18
        "void A::Broken()\n"                     // 19
        "{\n"                                    // 20
        "    if (x) {\n";                        // 21
    wbSourceFile file = CppFile(text);

    struct Case
    {
        const char* name;
        bool found;
        int first;
        int last;
    } cases[] = {
        {"A::Before", true, 2, 4},
        {"A::OnOk", true, 6, 13},
        {"A::Inline", true, 14, 16},
        {"A::OneLine", true, 17, 18},
        {"A::Broken", false, -7, -7},
        {"A::Missing", false, -7, -7},
    };
    for (const Case& c : cases)
    {
        // No line has the index -7, so its survival in the failing cases proves that FindFunction
        // leaves its results alone on failure, unlike FindSection with its begin line.
        int first = -7, last = -7;
        EXPECT_EQ(c.found, file.FindFunction(c.name, first, last)) << c.name;
        EXPECT_EQ(c.first, first) << c.name;
        EXPECT_EQ(c.last, last) << c.name;
    }
}

TEST(SourceFile, FindsClassMembersAndReplacesText)
{
    wbSourceFile file = CppFile(
        "class Other: public wxPanel\n"
        "{\n"
        "    void OnOk( wxCommandEvent& event );\n"
        "};\n"
        "class MyDialog: public wxDialog\n"
        "{\n"
        "    int m_value;\n"
        "    void OnCancel( wxCommandEvent& event );\n"
        "};\n"
        "void OnOk( wxCommandEvent& event );\n");
    int index = -1;
    EXPECT_TRUE(file.FindClassMember("MyDialog", "void", "OnCancel", index));
    EXPECT_EQ(7, index);
    EXPECT_FALSE(file.FindClassMember("MyDialog", "void", "OnOk", index));
    EXPECT_FALSE(file.FindClassMember("Missing", "void", "OnOk", index));

    EXPECT_TRUE(file.FindLine("*MyDialog:*", index));
    EXPECT_EQ(4, index);
    EXPECT_TRUE(file.FindLine("OnOk", index, 3));
    EXPECT_EQ(9, index);

    EXPECT_TRUE(file.ReplaceInAllLines("MyDialog", "YourDialog"));
    // The result tells whether anything was replaced, and the call before has left no MyDialog to
    // find.
    EXPECT_FALSE(file.ReplaceInAllLines("MyDialog", "YourDialog"));
    EXPECT_TRUE(file.ReplaceInLine("OnOk", "OnApply", 2));
    EXPECT_EQ("class YourDialog: public wxDialog\n", file.GetLines(4, 4));
    EXPECT_EQ("    void OnApply( wxCommandEvent& event );\n", file.GetLines(2, 2));
}

TEST(SourceFile, KeepsTheUsersLinesByteForByteInALatin1FileWithCrLf)
{
    StubServices services(2);
    fwtest::TempDir dir;
    const wxString path = dir.File("mydialog.cpp");
    // Bytes such as E9 followed by a blank are not valid UTF-8, so the text can be read correctly
    // only through the encoding given to the file. The blanks at line ends and the empty line are
    // there to show that nothing is trimmed.
    const std::string before =
        "// Caf\xe9 cr\xe8me \xa9 2024\r\n"
        "#include \"mydialog.h\"\r\n"
        "////@begin includes\r\n"
        "#include \"old.h\"\r\n"
        "////@end includes\r\n"
        "  trailing blanks and a tab\t \r\n"
        "\r\n"
        "void f() { /* \xfc */ }\r\n";
    ASSERT_TRUE(fwtest::WriteBytes(path, before));

    wbSourceFile file(nullptr, path, "iso-8859-1");
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    ASSERT_TRUE(file.Load());
    EXPECT_EQ(wxString::FromUTF8("// Café crème © 2024"), file.GetLine(0));
    // The new text comes with plain LF and a character outside ASCII. On disk it must have CR LF
    // like its neighbours and the single byte C4 for the letter.
    ASSERT_TRUE(file.ReplaceSection("includes", wxString::FromUTF8("#include \"Ä.h\"\n#include \"b.h\"\n")));
    ASSERT_TRUE(file.Save(SomeProject()));

    const std::string after =
        "// Caf\xe9 cr\xe8me \xa9 2024\r\n"
        "#include \"mydialog.h\"\r\n"
        "////@begin includes\r\n"
        "#include \"\xc4.h\"\r\n"
        "#include \"b.h\"\r\n"
        "////@end includes\r\n"
        "  trailing blanks and a tab\t \r\n"
        "\r\n"
        "void f() { /* \xfc */ }\r\n";
    EXPECT_EQ(after, fwtest::ReadBytes(path));

    // The outside converter agrees that the file is in the Latin-1 set.
    fwtest::RunResult iconv = fwtest::RunCommand(
        "iconv -f iso-8859-1 -t utf-8 " + fwtest::ShellQuote(path.ToStdString()));
    EXPECT_EQ(0, iconv.exitCode);
    EXPECT_NE(std::string::npos, iconv.output.find("// Café crème © 2024\r\n"));
    EXPECT_NE(std::string::npos, iconv.output.find("#include \"Ä.h\"\r\n"));
}

TEST(SourceFile, LeavesAnUnchangedFileAlone)
{
    fwtest::TempDir dir;
    const wxString path = dir.File("unchanged.h");
    // LF line ends while the project asks for CR LF: the lines read the same,
    // so the file is not rewritten.
    const std::string bytes = "int a;\n////@begin members\nint b;\n////@end members\n";
    ASSERT_TRUE(fwtest::WriteBytes(path, bytes));
    SetOldTime(path);
    // Read back after setting, so the later comparisons use the time as the file system stored it.
    const wxDateTime old = ModificationTime(path);

    StubServices services(2);
    wbSourceFile file(nullptr, path, wxEmptyString);
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    ASSERT_TRUE(file.Load());
    // The section is replaced by what it already held, so the lines in memory end up equal to
    // those on disk.
    ASSERT_TRUE(file.ReplaceSection("members", "int b;\n"));
    EXPECT_TRUE(file.Save(SomeProject(), wxEmptyString, true));
    EXPECT_EQ(bytes, fwtest::ReadBytes(path));
    EXPECT_TRUE(old == ModificationTime(path));
    // A save that writes nothing leaves no backup file behind either.
    EXPECT_FALSE(wxFileExists(path + ".bak"));

    // A real change is written, with the project's line ends.
    ASSERT_TRUE(file.ReplaceSection("members", "int c;\n"));
    EXPECT_TRUE(file.Save(SomeProject(), wxEmptyString, true));
    // Once the file is written, all its lines take the project's line ends, including the one
    // outside the section that had LF before.
    EXPECT_EQ("int a;\r\n////@begin members\r\nint c;\r\n////@end members\r\n",
              fwtest::ReadBytes(path));
    EXPECT_FALSE(old == ModificationTime(path));
}

// A regenerated section takes the place of the old one whatever their
// lengths, and the lines around it stay where they belong.
TEST(SourceFile, ASectionGrowsAndShrinksBetweenTheLinesAroundIt)
{
    wbSourceFile file = CppFile("top\n////@begin body\nold\n////@end body\nbottom\n");
    // The body goes from one line to one, three, two, none, one and four. All passes work on the
    // same object, so a line lost or left over in one would show in those after it.
    for (const char* body : {"a\n", "a\nb\nc\n", "x\ny\n", "", "z\n", "1\n2\n3\n4\n"})
    {
        ASSERT_TRUE(file.ReplaceSection("body", body));
        EXPECT_EQ(wxString("top\n////@begin body\n") + body + "////@end body\nbottom\n", file.GetText())
            << body;
    }
}

// The lines on disk are compared with the lines to write, line ends aside:
// a file with a line more, a line fewer or one line changed is written.
TEST(SourceFile, AFileWhoseLinesDifferIsWrittenAndOneWithTheSameLinesIsNot)
{
    // A missing line end after the last line and a lone CR between lines still give the same two
    // lines. A blank line in between is a line more, and an empty file has none, so both lead to a
    // write.
    const struct
    {
        const char* onDisk;
        bool written;
    } cases[] = {
        {"int a;\nint b;\n", false},
        {"int a;\r\nint b;", false},
        {"int a;\rint b;\r\n", false},
        {"int a;\n", true},
        {"int a;\nint b;\nint c;\n", true},
        {"int a;\nint B;\n", true},
        {"int a;\n\nint b;\n", true},
        {"", true},
    };
    StubServices services(1);
    for (const auto& c : cases)
    {
        fwtest::TempDir dir;
        const wxString path = dir.File("lines.h");
        ASSERT_TRUE(fwtest::WriteBytes(path, c.onDisk));
        wbSourceFile file(nullptr, path, wxEmptyString);
        // Load is not called: the comparison has to read the disk at the time of saving and cannot
        // rely on lines kept from loading.
        file.SetText("int a;\nint b;\n");
        ASSERT_TRUE(file.Save(SomeProject(), wxEmptyString, true)) << c.onDisk;
        // Where no write is expected the old bytes must remain. In the second and third cases
        // their odd line ends would be gone if the file had been written after all.
        EXPECT_EQ(c.written ? std::string("int a;\nint b;\n") : std::string(c.onDisk), fwtest::ReadBytes(path))
            << c.onDisk;
    }
}

TEST(SourceFile, LoadFailsForAMissingFile)
{
    fwtest::TempDir dir;
    wbSourceFile file(nullptr, dir.File("none.cpp"), wxEmptyString);
    EXPECT_FALSE(file.Load());
    EXPECT_EQ(0, file.GetLineCount());

    // Saving creates it.
    file.SetText("int x;\n");
    // Neither a project nor installed services are needed to save; the lines then end with LF.
    EXPECT_TRUE(file.Save(nullptr));
    EXPECT_EQ("int x;\n", fwtest::ReadBytes(dir.File("none.cpp")));
}

TEST(SourceFile, ReadOnlyFileRaisesTheTriggerAndStaysUntouched)
{
    StubServices services;
    fwtest::TempDir dir;
    const wxString path = dir.File("locked.cpp");
    ASSERT_TRUE(fwtest::WriteBytes(path, "old\n"));
    // Permissions do not bind the super-user the tests may run as.
    fwtest::ReadOnlyFiles readOnly;
    readOnly.MarkReadOnly(path);

    wbSourceFile file(nullptr, path, wxEmptyString);
    file.SetText("new\n");
    EXPECT_FALSE(file.Save(nullptr));
    // An ASSERT, since the checks that follow index the first event and must not run on an empty
    // list.
    ASSERT_EQ(1u, services.m_events.size());
    EXPECT_EQ("write-to-readonly-file", services.m_events[0].m_eventName);
    EXPECT_EQ(path, services.m_events[0].m_file);
    // The refused save must not have emptied or cut short the file before giving up.
    EXPECT_EQ("old\n", fwtest::ReadBytes(path));
}
