// The resource script reader over scripts written for these tests, each
// first accepted by the MinGW resource compiler.
#include <gtest/gtest.h>

#include <wx/file.h>
#include <wx/filename.h>

#include "tools/rcparser.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

#include <chrono>

namespace
{
wxString FixtureDir()
{
    return fwtest::SourceDir() + wxT("/tests/tools/fixtures/rc");
}

// A copy of the fixtures in which "\\" paths read as "/" (the resource
// compiler here reads a backslash literally), compiled by windres.
fwtest::RunResult CompileWithWindres(const fwtest::TempDir& dir, const wxString& name)
{
    // The eight backslashes in this literal reach sed as four, a pattern for two, so a doubled
    // backslash in the script turns into one slash. The whole fixture directory is copied first
    // because the script names image files by relative paths. The steps are joined by &&, so a
    // failure in any of them gives a non-zero exit code.
    const std::string copy = "cp -r '" + std::string(FixtureDir().utf8_str()) + "/.' '" +
                             std::string(dir.Path().utf8_str()) + "' && cd '" + std::string(dir.Path().utf8_str()) +
                             "' && sed 's/\\\\\\\\/\\//g' '" + std::string(name.utf8_str()) +
                             "' > copy.rc && x86_64-w64-mingw32-windres -i copy.rc -o copy.res";
    return fwtest::RunCommand(copy);
}

// Gives null past the end instead of reading out of range. Callers that dereference the result
// assert the number of children first; the node stays owned by its parent.
const wbRCNode* Child(const wbRCNode& node, size_t index)
{
    return index < node.m_children.size() ? node.m_children[index].get() : nullptr;
}

TEST(RCParser, FixtureIsAcceptedByTheResourceCompiler)
{
    fwtest::TempDir dir;
    const fwtest::RunResult result = CompileWithWindres(dir, wxT("dialogs.rc"));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(wxFileName::FileExists(dir.File(wxT("copy.res"))));
}

TEST(RCParser, DialogsControlsAndImagesOfTheFixture)
{
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root = parser.Parse(FixtureDir() + wxT("/dialogs.rc"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_children.size(), 3u);
    EXPECT_EQ(Child(*root, 0)->m_name, wxT("IDD_B"));
    EXPECT_EQ(Child(*root, 2)->m_name, wxT("IDD_C"));
    // Keywords are case-sensitive: only the upper-case line is a control.
    ASSERT_EQ(Child(*root, 2)->m_children.size(), 1u);

    const wbRCNode& a = *Child(*root, 1);
    EXPECT_EQ(a.m_keyword, wxT("DIALOG"));
    EXPECT_EQ(a.m_name, wxT("IDD_A"));
    EXPECT_EQ(a.m_text, wxT("Say \"hello\""));
    EXPECT_EQ(a.m_x, 16);
    EXPECT_EQ(a.m_width, 235);
    EXPECT_EQ(a.m_height, 120);
    EXPECT_EQ(a.m_style, wxT("DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU"));
    // The font stays as written, quotes included, while the caption above is unquoted and its
    // inner quotes decoded.
    EXPECT_EQ(a.m_font, wxT("8, \"MS Shell Dlg\""));

    // One expected control. In the table below only CONTROL rows have a class name, an EDITTEXT
    // repeats its id as the image name, and the Static control with SS_BITMAP has its image in the
    // image name and an empty text.
    struct Row
    {
        const wxChar* keyword;
        const wxChar* name;
        const wxChar* text;
        const wxChar* className;
        const wxChar* imageName;
        const wxChar* style;
        int x, y, width, height;
    };
    const Row rows[] = {
        {wxT("LTEXT"), wxT("IDC_STATIC"), wxT("Name:"), wxT(""), wxT(""), wxT(""), 7, 9, 40, 8},
        // A tab after the keyword, blanks after the commas.
        {wxT("RTEXT"), wxT("IDC_RIGHT"), wxT("Right"), wxT(""), wxT(""), wxT(""), 7, 20, 40, 8},
        {wxT("EDITTEXT"), wxT("IDC_NAME"), wxT(""), wxT(""), wxT("IDC_NAME"), wxT("ES_AUTOHSCROLL"), 50, 7, 120, 12},
        // Continued over a comment line.
        {wxT("EDITTEXT"), wxT("IDC_NOTES"), wxT(""), wxT(""), wxT("IDC_NOTES"), wxT("ES_MULTILINE | WS_VSCROLL"), 50,
         22, 120, 40},
        {wxT("CONTROL"), wxT("IDC_CHECK"), wxT("Check"), wxT("Button"), wxT(""), wxT("BS_AUTOCHECKBOX | WS_TABSTOP"),
         7, 66, 60, 10},
        {wxT("AUTOCHECKBOX"), wxT("IDC_AUTO"), wxT("Auto"), wxT(""), wxT(""), wxT(""), 70, 66, 60, 10},
        {wxT("CONTROL"), wxT("IDC_LIST"), wxT(""), wxT("SysListView32"), wxT(""), wxT("LVS_REPORT | WS_BORDER"), 7,
         80, 100, 30},
        {wxT("CONTROL"), wxT("IDC_STATIC"), wxT(""), wxT("Static"), wxT("IDB_LOGO"), wxT("SS_BITMAP"), 180, 7, 20, 20},
        {wxT("CONTROL"), wxT("IDC_RICH"), wxT(""), wxT("RichEdit20W"), wxT(""), wxT("ES_MULTILINE | WS_BORDER"), 110,
         80, 60, 30},
        {wxT("DEFPUSHBUTTON"), wxT("IDOK"), wxT("OK"), wxT(""), wxT(""), wxT(""), 178, 100, 50, 14},
        {wxT("PUSHBUTTON"), wxT("IDCANCEL"), wxT("Cancel"), wxT(""), wxT(""), wxT(""), 120, 100, 50, 14},
        {wxT("LTEXT"), wxT("2001"), wxT("Numbered"), wxT(""), wxT(""), wxT(""), 7, 112, 40, 8},
    };
    // Fatal on a mismatch, since the loop indexes both lists with one counter.
    ASSERT_EQ(a.m_children.size(), WXSIZEOF(rows));
    for (size_t i = 0; i < WXSIZEOF(rows); ++i)
    {
        SCOPED_TRACE(i);
        const wbRCNode& node = *a.m_children[i];
        const Row& row = rows[i];
        EXPECT_EQ(node.m_keyword, row.keyword);
        EXPECT_EQ(node.m_name, row.name);
        EXPECT_EQ(node.m_text, row.text);
        EXPECT_EQ(node.m_className, row.className);
        EXPECT_EQ(node.m_imageName, row.imageName);
        EXPECT_EQ(node.m_style, row.style);
        EXPECT_EQ(node.m_x, row.x);
        EXPECT_EQ(node.m_y, row.y);
        EXPECT_EQ(node.m_width, row.width);
        EXPECT_EQ(node.m_height, row.height);
    }

    // Image names and files are parallel lists, matched by index. Separators are kept as read, so
    // one bitmap appears with a backslash and with a slash.
    ASSERT_EQ(parser.GetImageNames().size(), 3u);
    EXPECT_EQ(parser.GetImageNames()[0], wxT("IDB_LOGO"));
    EXPECT_EQ(parser.GetImageFiles()[0], wxT("res\\logo.bmp"));
    EXPECT_EQ(parser.GetImageFiles()[1], wxT("res\\logo.bmp"));
    EXPECT_EQ(parser.GetImageFiles()[2], wxT("res/logo.bmp"));
}

TEST(RCParser, UTF16ScriptReadsAsTheSame)
{
    fwtest::TempDir dir;
    const std::string bytes = fwtest::ReadBytes(FixtureDir() + wxT("/dialogs.rc"));
    // The little-endian byte order mark, then each byte of the script widened with a zero: D
    // becomes 44 00. This works for ASCII only, since a longer UTF-8 sequence would be split into
    // separate characters.
    std::string wide = "\xFF\xFE";
    for (char c : bytes)
    {
        wide += c;
        // A single character is appended, because a string literal holding just a zero would add
        // nothing.
        wide += '\0';
    }
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("wide.rc")), wide));
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root = parser.Parse(dir.File(wxT("wide.rc")));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_children.size(), 3u);
    EXPECT_EQ(Child(*root, 1)->m_text, wxT("Say \"hello\""));
    EXPECT_EQ(Child(*root, 1)->m_children.size(), 12u);
    EXPECT_EQ(parser.GetImageFiles().size(), 3u);
}

TEST(RCParser, LinesThatStartADialogOrNameAnImage)
{
    wbRCParser parser;
    parser.ParseText(wxT("  ABOUT DIALOGEX 0,0,1,1\nLOGO BITMAP \"logo.bmp\"\nAPP ICON app.ico\n"
                         "X dialog 0,0,1,1\n// ABOUT DIALOG\n"));
    const struct
    {
        size_t line;
        bool dialog;
        bool image;
    } cases[] = {{0, true, false}, {1, false, true}, {2, false, true}, {3, false, false}, {4, false, false},
                 {99, false, false}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(parser.IsDialogStatement(c.line), c.dialog) << c.line;
        EXPECT_EQ(parser.IsImageStatement(c.line), c.image) << c.line;
    }
}

TEST(RCParser, KeywordCaseNestedBlocksAndImageLineForms)
{
    // An empty string in name or imageName means that none is expected; dialogs is the number of
    // children under the root.
    struct Case
    {
        const wxChar* script;
        const wxChar* name;
        const wxChar* imageName;
        const wxChar* imageFile;
        size_t dialogs;
    };
    const Case cases[] = {
        // Lower-case keywords are not statements.
        {wxT("X dialog 0,0,10,10\nBEGIN\nEND\n"), wxT(""), wxT(""), wxT(""), 0},
        // A dialog inside another resource's block is not read.
        {wxT("S RCDATA\nBEGIN\nX DIALOG 0,0,1,1\nEND\n"), wxT(""), wxT(""), wxT(""), 0},
        // A dialog that ends before BEGIN has no controls.
        {wxT("X DIALOG 0,0,1,1\nCAPTION \"c\"\n"), wxT("X"), wxT(""), wxT(""), 1},
        {wxT("IDI_APP ICON \"app.ico\"\n"), wxT(""), wxT("IDI_APP"), wxT("app.ico"), 0},
        {wxT("IDI_APP\tICON\tapp.ico\n"), wxT(""), wxT("IDI_APP"), wxT("app.ico"), 0},
        {wxT("\"IDI\" ICON app.ico\n"), wxT(""), wxT(""), wxT(""), 0},
        {wxT("IDB_LOGO BITMAP MOVEABLE PURE logo.bmp\n"), wxT(""), wxT("IDB_LOGO"), wxT("logo.bmp"), 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.script);
        wbRCParser parser;
        std::unique_ptr<wbRCNode> root = parser.ParseText(c.script);
        // A script without dialogs still gives a root, only with no children, unlike a file that
        // does not exist, for which Parse returns null at the end of this test.
        ASSERT_EQ(root->m_children.size(), c.dialogs);
        if (c.dialogs)
        {
            EXPECT_EQ(Child(*root, 0)->m_name, c.name);
            EXPECT_TRUE(Child(*root, 0)->m_children.empty());
        }
        // The table holds at most one image per script. A resource name in quotes yields none, and
        // load options such as MOVEABLE and PURE are passed over to reach the file name.
        EXPECT_EQ(parser.GetImageNames().size(), wxString(c.imageName).empty() ? 0u : 1u);
        if (!parser.GetImageNames().empty())
        {
            EXPECT_EQ(parser.GetImageNames()[0], c.imageName);
            EXPECT_EQ(parser.GetImageFiles()[0], c.imageFile);
        }
    }
    wbRCParser parser;
    EXPECT_EQ(parser.Parse(wxT("/nonexistent/x.rc")), nullptr);
}
}  // namespace

// An END without its BEGIN (a script cut and pasted together) is named
// and passed over; the dialogs after it are read.
TEST(RCParser, AStrayEndIsNamedAndTheDialogsAfterItAreRead)
{
    // Set up before parsing so that it sees the messages the parser logs.
    fwtest::LogCapture log;
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root =
        parser.ParseText(wxT("// cut\nEND\n}\nEND\nX DIALOG 0,0,1,1\nBEGIN\nPUSHBUTTON \"OK\", 1, 0, 0, 9, 9\nEND\n"));
    ASSERT_EQ(1u, root->m_children.size());
    EXPECT_EQ(wxT("X"), Child(*root, 0)->m_name);
    EXPECT_EQ(1u, Child(*root, 0)->m_children.size());
    EXPECT_TRUE(log.Contains(wxT("Line 2 of the resource script has an END without a BEGIN"))) << log.Dump();
    EXPECT_TRUE(log.Contains(wxT("Line 4 of the resource script has an END without a BEGIN"))) << log.Dump();
}

// Quoted texts as resource compilers read them: both ways of writing a
// quote, and the escapes they decode; any other backslash stays.
TEST(RCParser, QuotedTextsDecodeTheirEscapes)
{
    // Octal escapes take up to three digits, so \101 is 65, the letter A, and \60 is 48, the digit
    // 0. A hex escape takes two digits in a plain text, so \x4a2 is J and then 2, and up to four
    // after an L, where \x00e9 is U+00E9. An \x without digits is kept as written.
    const struct
    {
        const char* written;
        const wxChar* read;
    } cases[] = {
        {R"("a\"b")", wxT("a\"b")},
        {R"("a""b")", wxT("a\"b")},
        {R"("one\ntwo\tthree")", wxT("one\ntwo\tthree")},
        {R"("C:\\temp")", wxT("C:\\temp")},
        {R"("\101\60x")", wxT("A0x")},
        {R"("\251")", wxT("\u00A9")},
        {R"("\x41\x4a2")", wxT("AJ2")},
        {R"(L"\x00e9t\xe9")", wxT("\u00E9t\u00E9")},
        {R"("\q and \x")", wxT("\\q and \\x")},
    };
    for (const auto& c : cases)
    {
        wbRCParser parser;
        // The same text is written as a caption and as a control's label, so both places are
        // tested. The id and height checked below follow the label, and come out right only if its
        // closing quote was found in the right place.
        const std::string script = std::string("IDD_X DIALOG 0, 0, 10, 10\nCAPTION ") + c.written +
                                   "\nBEGIN\n  LTEXT " + c.written + ",IDC_T,1,2,3,4\nEND\n";
        std::unique_ptr<wbRCNode> root = parser.ParseText(wxString::FromUTF8(script.c_str()));
        ASSERT_NE(root, nullptr);
        ASSERT_EQ(root->m_children.size(), 1u) << c.written;
        const wbRCNode& dialog = *root->m_children[0];
        EXPECT_EQ(dialog.m_text, c.read) << c.written;
        ASSERT_EQ(dialog.m_children.size(), 1u) << c.written;
        EXPECT_EQ(dialog.m_children[0]->m_text, c.read) << c.written;
        EXPECT_EQ(dialog.m_children[0]->m_name, wxT("IDC_T")) << c.written;
        EXPECT_EQ(dialog.m_children[0]->m_height, 4) << c.written;
    }
}

// A LANGUAGE statement holds for the resources after it; one in a dialog's
// header is that dialog's own.
TEST(RCParser, LanguagesOfDialogsAndImages)
{
    // The French statement covers the second image, the first IDD_X and IDD_Y; the Dutch one ends
    // with its own dialog instead of carrying on to IDD_Y. The first image stands before any
    // statement and has an empty language. Two dialogs of one name in different languages stay two
    // nodes.
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root = parser.ParseText(
        wxT("IDB_A BITMAP a.bmp\nLANGUAGE LANG_FRENCH, SUBLANG_FRENCH\nIDB_A BITMAP a_fr.bmp\n"
            "IDD_X DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"
            "IDD_X DIALOG 0, 0, 10, 10\nLANGUAGE LANG_DUTCH, SUBLANG_DUTCH\nBEGIN\nEND\n"
            "IDD_Y DIALOG 0, 0, 10, 10\nBEGIN\nEND\n"));
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->m_children.size(), 3u);
    EXPECT_EQ(root->m_children[0]->m_language, wxT("LANG_FRENCH, SUBLANG_FRENCH"));
    EXPECT_EQ(root->m_children[1]->m_language, wxT("LANG_DUTCH, SUBLANG_DUTCH"));
    EXPECT_EQ(root->m_children[2]->m_language, wxT("LANG_FRENCH, SUBLANG_FRENCH"));
    ASSERT_EQ(parser.GetImageLanguages().size(), 2u);
    EXPECT_EQ(parser.GetImageLanguages()[0], wxT(""));
    EXPECT_EQ(parser.GetImageLanguages()[1], wxT("LANG_FRENCH, SUBLANG_FRENCH"));
}

namespace
{
std::string Repeated(const std::string& line, size_t times)
{
    std::string out;
    out.reserve(line.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += line;
    return out;
}

std::string DialogOf(const std::string& body, const std::string& header = "IDD_X DIALOG 0, 0, 100, 50\n")
{
    return header + "BEGIN\n" + body + "END\n";
}
}  // namespace

// Scripts past what any real one holds are refused quickly, the message
// naming the script, the line and the limit; at the limits they still read.
TEST(RCParser, ScriptsPastTheLimitsAreRefusedNamingTheLine)
{
    const std::string control = "    PUSHBUTTON \"Go\",IDC_GO,7,7,50,14\n";
    struct Case
    {
        const char* name;
        std::string script;
        unsigned long line;
        const char* says;
    };
    const Case cases[] = {
        {"a huge coordinate", DialogOf("    LTEXT \"a\",IDC_A,7,99999999999,10,10\n"), 3, "y, 99999999999,"},
        {"a negative one", DialogOf(control + "    CONTROL \"\",IDC_B,\"Static\",0,-40000,7,10,10\n"), 4, "x, -40000,"},
        {"a huge dialog", DialogOf("", "IDD_X DIALOG 0, 0, 32768, 50\n"), 1, "width, 32768,"},
        {"too many controls", DialogOf(Repeated(control, wbRC_CONTROL_LIMIT + 1)), 3 + wbRC_CONTROL_LIMIT,
         "more than the 1000 controls"},
        {"blocks nested in a dialog", DialogOf(Repeated("BEGIN\n", 100000)), 3 + 63, "more than 64 levels"},
        {"blocks nested elsewhere", Repeated("BEGIN\n", 100000), 65, "more than 64 levels"},
        {"a huge caption", DialogOf("", "IDD_X DIALOG 0, 0, 100, 50\nCAPTION \"" + std::string(10 << 20, 'c') + "\"\n"),
         2, "more than the 65536 a statement"},
        {"a long text", DialogOf("    LTEXT \"" + std::string(wbRC_TEXT_LIMIT + 1, 't') + "\",IDC_A,7,7,10,10\n"), 3,
         "its text has 4097 characters, more than the 4096"},
    };
    fwtest::TempDir dir;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = dir.File(wxT("hostile.rc"));
        ASSERT_TRUE(fwtest::WriteBytes(path, c.script));
        wbRCParser parser;
        // A steady clock is not moved by changes to the system time. The limit catches work that
        // grows too fast with the script, the largest here holding a caption of 10 MiB.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(parser.Parse(path), nullptr);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  fwtest::TimeLimit(10.0));
        const wxString error = parser.GetError();
        EXPECT_TRUE(error.Contains(path)) << error;
        EXPECT_TRUE(error.Contains(wxString::Format(wxT("at line %lu:"), c.line))) << error;
        EXPECT_TRUE(error.Contains(c.says)) << error;
    }

    // Just inside each limit.
    const std::string inside =
        Repeated("BEGIN\n", 64) + Repeated("END\n", 64) +
        DialogOf(Repeated(control, wbRC_CONTROL_LIMIT - 1) + "    LTEXT \"" + std::string(wbRC_TEXT_LIMIT, 't') +
                     "\",IDC_A,-32767,32767,32767,-32767\n",
                 "IDD_X DIALOG 0, 0, 32767, 32767\n");
    // The script holds 64 nested blocks, closed again, then a dialog with 999 buttons and one
    // label, 1000 controls in all, the label with 4096 characters and coordinates at both ends of
    // the range. It must read, which shows that the limits themselves are still allowed.
    wbRCParser parser;
    std::unique_ptr<wbRCNode> root = parser.ParseText(wxString::FromUTF8(inside.c_str()));
    ASSERT_NE(root, nullptr) << parser.GetError();
    ASSERT_EQ(root->m_children.size(), 1u);
    const wbRCNode& dialog = *Child(*root, 0);
    ASSERT_EQ(dialog.m_children.size(), wbRC_CONTROL_LIMIT);
    const wbRCNode& last = *dialog.m_children.back();
    EXPECT_EQ(last.m_text.length(), wbRC_TEXT_LIMIT);
    EXPECT_EQ(last.m_x, -32767);
    EXPECT_EQ(last.m_y, 32767);
    EXPECT_EQ(last.m_height, -32767);
}

TEST(RCParser, AScriptLargerThanTheLimitIsNotRead)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("huge.rc"));
    {
        // The inner block closes the file before the parser opens it.
        wxFile file(path, wxFile::write);
        ASSERT_TRUE(file.IsOpened());
        const std::string head = DialogOf("");
        ASSERT_TRUE(file.Write(head.data(), head.size()));
        // Seeking past the end and writing one byte gives a file of 16777217 bytes, one over the
        // limit, without writing out the gap, which reads as zeros.
        ASSERT_EQ(file.Seek(wbRC_FILE_LIMIT), wbRC_FILE_LIMIT);
        ASSERT_TRUE(file.Write("\n", 1));
    }
    wbRCParser parser;
    EXPECT_EQ(parser.Parse(path), nullptr);
    EXPECT_TRUE(parser.GetError().Contains(path)) << parser.GetError();
    // The message gives both the size found and the limit.
    EXPECT_TRUE(parser.GetError().Contains(wxT("16777217 bytes"))) << parser.GetError();
    EXPECT_TRUE(parser.GetError().Contains(wxT("16777216 bytes"))) << parser.GetError();
}
