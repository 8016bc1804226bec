/*
 * Checks the helpers that turn names, file paths, parameter lists and numbers into text for
 * generated C++ code. Many tests walk through a table of inputs and results. Those for class
 * names, name parts and code writers first create a FakeLibraryServices; the functions under test
 * find its settings without being passed it, so it has to exist before they are called. The XPM
 * tests write small files into a temporary folder, because there the name comes from a file's
 * content.
 */
#include <gtest/gtest.h>

#include "base/services.h"
#include "base/text/identifiers.h"
#include "support/fakeservices.h"
#include "support/localesupport.h"
#include "support/testsupport.h"


// This check is looser than C++ itself: blanks, #, ~ and ` pass, while a leading digit, empty text
// and characters such as - . | [ and @ do not. Whether a name can be declared in code is for
// IsCppIdentifier, tested next.
TEST(Identifiers, ValidityAndCase)
{
    const struct
    {
        const char* text;
        bool valid;
    } cases[] = {
        {"ID_OK", true},      {"m_value", true}, {"with blank", true}, {"#tag~`", true},
        {"", false},          {"1abc", false},   {"a-b", false},       {"a.b", false},
        {"a|b", false},       {"a\\b", false},   {"a[0]", false},      {"x@y", false},
        {"_leading", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidIdentifier(c.text), c.valid) << c.text;

    // Mixed case needs capitals and small letters together; digits and underscores do not count.
    EXPECT_TRUE(IsMixedCase("MyDialog"));
    EXPECT_FALSE(IsMixedCase("MY_DIALOG_2"));
    EXPECT_FALSE(IsMixedCase("lower"));
    EXPECT_FALSE(IsMixedCase(""));
    EXPECT_TRUE(ContainsAnyOf("a+b", "+-"));
    EXPECT_FALSE(ContainsAnyOf("ab", "+-"));
}

// What generated C++ can declare (a plain identifier) or refer to (a
// qualified name).
TEST(Identifiers, CppIdentifiersAndQualifiedNames)
{
    // In a qualified name the parts between :: must themselves be identifiers, so one keyword
    // spoils the whole, as in ns::class. A :: at the start or the end leaves an empty part and is
    // refused.
    const struct
    {
        const char* text;
        bool identifier;
        bool qualified;
    } cases[] = {
        {"MyDialog", true, true},
        {"_x9", true, true},
        {"final", true, true},          // special only after a declarator
        {"ns::Name", false, true},
        {"a::b::C", false, true},
        {"", false, false},
        {"My Dialog", false, false},
        {"My\"Dialog", false, false},
        {"My/*Dialog", false, false},
        {"My\nDialog", false, false},
        {"MyDialog\n", false, false},
        {"9Lives", false, false},
        {"class", false, false},
        {"and", false, false},         // alternative token
        {"reinterpret_cast", false, false},  // the longest keyword
        {"reinterpret_casts", true, true},
        {"a::reinterpret_cast", false, false},
        {"ns::class", false, false},
        {"::Name", false, false},
        {"Name::", false, false},
        {"a:::b", false, false},
        {"a:b", false, false},
        {"Caf\xc3\xa9", false, false},  // not ASCII
        {"wxScrolled<wxPanel>", false, false},
    };
    for (const auto& c : cases)
    {
        const wxString text = wxString::FromUTF8(c.text);
        EXPECT_EQ(IsCppIdentifier(text), c.identifier) << c.text;
        EXPECT_EQ(IsQualifiedCppName(text), c.qualified) << c.text;
    }
}

// A member function's definition repeats its declaration's parameters
// without their default values; a comma or "=" inside brackets, a
// template's angle brackets or a literal belongs to its parameter.
TEST(Identifiers, ParameterListsWithoutDefaults)
{
    const struct
    {
        const wchar_t* declared;
        const wchar_t* defined;
        // The number of parameters SplitCppParameters must find: "void" counts as none, like the
        // empty list. In "bool b = (1 < 2), int n = f(1, 2)" the < is a comparison, not the start
        // of a template's arguments, and the comma within f( ) does not split, which leaves 2.
        // Blanks around a parameter go, and the parts are joined with a comma and one blank.
        size_t count;
    } cases[] = {
        {L"", L"", 0},
        {L"void", L"", 0},
        {L"int n", L"int n", 1},
        {L"int n = 1", L"int n", 1},
        {L"  int n=1 ,bool b  =  true ", L"int n, bool b", 2},
        {L"const wxString& s = wxT(\"a,b=c\"), int n", L"const wxString& s, int n", 2},
        {L"wxChar c = ',', int n = 2", L"wxChar c, int n", 2},
        {L"const std::map<int, int>& m = std::map<int, int>(), int n", L"const std::map<int, int>& m, int n", 2},
        {L"bool b = (1 < 2), int n = f(1, 2)", L"bool b, int n", 2},
        {L"const wxSize& size = wxSize(10, 20)", L"const wxSize& size", 1},
        {L"int values[] = {}", L"int values[]", 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.declared));
        EXPECT_EQ(CppParametersWithoutDefaults(c.declared), wxString(c.defined));
        EXPECT_EQ(SplitCppParameters(c.declared).size(), c.count);
    }
}

TEST(Identifiers, ClassNamesFromIdentifiers)
{
    const struct
    {
        const char* id;
        const char* name;
        // The words between underscores are joined, by default with a capital followed by small
        // letters; with the setting, capitals inside a word survive, so MY_DIALOG gives MYDIALOG.
        // The letters ID at the front go even without an underscore, which turns IDENTITY_PANEL
        // into EntityPanel. "ID_" leaves nothing, so callers must expect an empty name.
        const char* preserved;   // with "General/PreserveFilenameCase" set
    } cases[] = {
        {"ID_MY_DIALOG", "MyDialog", "MYDIALOG"},
        {"wxID_OK", "Ok", "OK"},
        {"ID_MyDialog", "MyDialog", "MyDialog"},
        {"IDENTITY_PANEL", "EntityPanel", "ENTITYPANEL"},
        {"ID_MY__DIALOG_", "MyDialog", "MYDIALOG"},
        {"my_frame", "MyFrame", "MyFrame"},
        {"ID_", "", ""},
    };
    fwtest::FakeLibraryServices services;
    for (const auto& c : cases)
        EXPECT_EQ(IdentifierToClassName(c.id), c.name) << c.id;
    // Changing the fake between the loops is enough, which requires that the setting is looked up
    // again and not kept from the first loop.
    services.m_bools[wbPreserveFilenameCaseKey] = true;
    for (const auto& c : cases)
        EXPECT_EQ(IdentifierToClassName(c.id), c.preserved) << c.id;
}

// What the program makes from an XRC name ("On" and the name's part) is a
// C++ name, however the name is written.
TEST(Identifiers, NamePartsOfXrcNames)
{
    const struct
    {
        const char* id;
        const char* part;
    } cases[] = {
        {"ID_OK_BUTTON", "OkButton"}, {"ok-button", "OkButton"}, {"caf\xC3\xA9", "Caf"},
        {"1abc", "1abc"},            {"int", "Int"},            {"two\nlines", "TwoLines"},
        {"say \"hi\" */", "SayHi"},  {"ID_D\xC3\xA9", "D"},
    };
    fwtest::FakeLibraryServices services;
    for (const auto& c : cases)
    {
        const wxString part = IdentifierToNamePart(wxString::FromUTF8(c.id));
        EXPECT_EQ(part, wxString::FromUTF8(c.part)) << c.id;
        // The part need not be an identifier by itself: 1abc begins with a digit and is valid only
        // once "On" stands before it.
        EXPECT_TRUE(IsCppIdentifier(wxT("On") + part + wxT("Click"))) << c.id;
    }
}

// -1 means that no type is known. The .xbm row shows that the two lookups can differ: a bitmap
// type exists, an image type does not. Letter case is ignored, and the dot in "dir.png/file"
// belongs to the folder, so that path has no extension.
TEST(Identifiers, BitmapTypes)
{
    const struct
    {
        const char* path;
        int bitmapType;
        int imageType;
    } cases[] = {
        {"a.bmp", 1, 1},         {"a.ICO", 3, 3},          {"a.xbm", 7, -1},
        {"a.xpm", 9, 9},         {"a.tif", 11, 11},        {"a.TIFF", 11, 11},
        {"a.gif", 13, 13},       {"a.png", 15, 15},        {"dir/a.jpg", 17, 17},
        {"a.JPEG", 17, 17},      {"a.pcx", 21, 21},        {"a.svg", -1, -1},
        {"noextension", -1, -1}, {"images\\logo.PNG", 15, 15}, {"dir.png/file", -1, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetBitmapTypeFromExtension(c.path), c.bitmapType) << c.path;
        EXPECT_EQ(GetImageTypeFromExtension(c.path), c.imageType) << c.path;
    }
    // Type 7, which .xbm gives above, has no name here and yields empty text just like the unknown
    // 50 and -1, so a caller has to check for that.
    const struct
    {
        int type;
        const char* name;
    } names[] = {{1, "wxBITMAP_TYPE_BMP"}, {3, "wxBITMAP_TYPE_ICO"},
                 {4, "wxBITMAP_TYPE_ICO_RESOURCE"}, {5, "wxBITMAP_TYPE_CUR"},
                 {6, "wxBITMAP_TYPE_CUR_RESOURCE"}, {7, ""}, {9, "wxBITMAP_TYPE_XPM"},
                 {11, "wxBITMAP_TYPE_TIF"}, {13, "wxBITMAP_TYPE_GIF"}, {15, "wxBITMAP_TYPE_PNG"},
                 {17, "wxBITMAP_TYPE_JPEG"}, {21, "wxBITMAP_TYPE_PCX"}, {50, ""}, {-1, ""}};
    for (const auto& n : names)
        EXPECT_EQ(GetBitmapTypeName(n.type), n.name) << n.type;
    // The text after the last dot counts, so Tar.GZ gives gz.
    EXPECT_EQ(GetLowerCaseExtension("Dir/Name.Tar.GZ"), "gz");
    EXPECT_EQ(GetLowerCaseExtension("Dir/Name"), "");
}

TEST(Identifiers, NamesFromFiles)
{
    // The folder goes, with either kind of separator, and the hyphen, the blank and the dot turn
    // into underscores, which keeps the extension as part of the name.
    EXPECT_EQ(MakeIdentifierFromFilename("/home/u/my-logo 2.png"), "my_logo_2_png");
    EXPECT_EQ(MakeIdentifierFromFilename("images\\open.xpm"), "open_xpm");

    fwtest::TempDir dir;
    // No XPM form beside the image: the name comes from the file name.
    EXPECT_EQ(GetXpmVariableName(dir.File("my icon-small.png")), "my_icon_small_xpm");
    // An XPM form that declares its array gives that name, for the image and
    // for the XPM itself.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("save.xpm"),
                                   "/* XPM */\nstatic const char *save_icon_data[] = {\n"
                                   "\"16 16 2 1\",\n};\n"));
    // No save.png exists. The lookup goes to the .xpm file of the same name beside the given path,
    // so the image itself need not be there.
    EXPECT_EQ(GetXpmVariableName(dir.File("save.png")), "save_icon_data");
    EXPECT_EQ(GetXpmVariableName(dir.File("save.xpm")), "save_icon_data");
    // These files differ in where const, the star and the blanks stand, and this one starts with a
    // UTF-8 byte order mark; the declared name must be found regardless.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("open.xpm"),
                                   "\xEF\xBB\xBF/* XPM */\nstatic char * open_xpm[] = {\n};\n"));
    EXPECT_EQ(GetXpmVariableName(dir.File("open.bmp")), "open_xpm");
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("cut.xpm"),
                                   "static const char * const cut_data[] = {\n};\n"));
    EXPECT_EQ(GetXpmVariableName(dir.File("cut.gif")), "cut_data");
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("copy.xpm"), "static const char* copy_data[] = {\n};\n"));
    EXPECT_EQ(GetXpmVariableName(dir.File("copy.xpm")), "copy_data");
    // An XPM form without a declaration falls back to the file name.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("odd.xpm"), "not an image\n"));
    EXPECT_EQ(GetXpmVariableName(dir.File("odd.png")), "odd_xpm");
}

// Renaming an XPM's array rewrites the declared name only, in each way of
// declaring it, so that the name read back is the new one.
TEST(Identifiers, RenamingAnXpmArrayRewritesItsDeclarationOnly)
{
    // In the second row dot_xpm stands in the comment, the declaration and a data string, and the
    // declaration alone may change. The third row declares "picture", so the old name is taken
    // from the declaration and not from the file's name.
    fwtest::TempDir dir;
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"/* XPM */\nstatic char *dot_xpm[] = {\n\"1 1 1 1\",\n};\n",
         "/* XPM */\nstatic char *dot1_xpm[] = {\n\"1 1 1 1\",\n};\n"},
        {"/* dot_xpm */\r\nstatic const char * const dot_xpm [] = {\r\n\"dot_xpm\",\r\n};\r\n",
         "/* dot_xpm */\r\nstatic const char * const dot1_xpm [] = {\r\n\"dot_xpm\",\r\n};\r\n"},
        {"\xEF\xBB\xBFstatic const char *picture[]={\"1 1 1 1\"};", "\xEF\xBB\xBFstatic const char *dot1_xpm[]={\"1 1 1 1\"};"},
        {"static const char* dot_xpm[] = {\n};\n", "static const char* dot1_xpm[] = {\n};\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.before);
        ASSERT_TRUE(fwtest::WriteBytes(dir.File("dot1.xpm"), c.before));
        EXPECT_TRUE(RenameXpmArray(dir.File("dot1.xpm"), "dot1_xpm"));
        // Comparing bytes shows that line ends of CR LF and the byte order mark survive the
        // rewriting.
        EXPECT_EQ(fwtest::ReadBytes(dir.File("dot1.xpm")), c.after);
        EXPECT_EQ(GetXpmVariableName(dir.File("dot1.xpm")), "dot1_xpm");
    }
    // A file that declares no array is left as it is.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("odd.xpm"), "not an image\n"));
    EXPECT_FALSE(RenameXpmArray(dir.File("odd.xpm"), "odd_xpm"));
    EXPECT_EQ(fwtest::ReadBytes(dir.File("odd.xpm")), "not an image\n");
    // A file that does not exist is reported by false, like one without an array.
    EXPECT_FALSE(RenameXpmArray(dir.File("gone.xpm"), "gone_xpm"));
}

TEST(Identifiers, PathsAndWords)
{
    // One separator is removed, not a run of them: of two backslashes at the end one remains.
    EXPECT_EQ(StripTrailingSeparator("a\\\\"), "a\\");
    EXPECT_EQ(StripTrailingSeparator("a/b/"), "a/b");
    EXPECT_EQ(StripTrailingSeparator("a/b"), "a/b");
    EXPECT_EQ(StripTrailingSeparator(""), "");

    // The folder must end where a part of the path ends, so /p/proj is no prefix of /p/project,
    // and letter case counts. The path is changed in place, and its extension is cut even if the
    // folder does not match: /q/main.cpp becomes /q/main while the result is false. A path equal
    // to the folder becomes empty and counts as stripped.
    const struct
    {
        const char* folder;
        const char* path;
        bool stripExtension;
        bool stripped;
        const char* result;
    } cases[] = {
        {"/p/proj", "/p/proj/src/main.cpp", false, true, "src/main.cpp"},
        {"/p/proj/", "/p/proj/src/main.cpp", true, true, "src/main"},
        {"/p/proj", "/p/project/main.cpp", false, false, "/p/project/main.cpp"},
        {"/p/proj", "/P/PROJ/main.cpp", false, false, "/P/PROJ/main.cpp"},
        {"/p/proj", "/q/main.cpp", true, false, "/q/main"},
        {"/p/proj", "", true, false, ""},
        {"/p/proj", "/p/proj", false, true, ""},
        {"C:\\proj", "C:\\proj\\res\\a.xrc", false, true, "res\\a.xrc"},
    };
    for (const auto& c : cases)
    {
        wxString path = c.path;
        EXPECT_EQ(StripFolderPrefix(c.folder, path, c.stripExtension), c.stripped)
            << c.folder << " " << c.path;
        EXPECT_EQ(path, c.result) << c.folder << " " << c.path;
    }

    // In whole-word mode an underscore separates words, unlike in C++, so func is found in my_func
    // but not in myfunc.
    EXPECT_TRUE(ContainsWord("call my_func()", "func", true));
    EXPECT_FALSE(ContainsWord("call myfunc()", "func", true));
    EXPECT_TRUE(ContainsWord("call myfunc()", "func", false));

    wxString blanks = "My Documents/a b";
    EscapeBlanks(blanks);
    EXPECT_EQ(blanks, "My\\ Documents/a\\ b");
}

TEST(Identifiers, NumbersWithoutLocale)
{
    EXPECT_EQ(IntToString(-42), "-42");
    long h, m, s;
    // 3723000 is 3600000 + 120000 + 3000, so 1 hour, 2 minutes and 3 seconds.
    EXPECT_TRUE(SplitMilliseconds(3723000, h, m, s));
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(s, 3);
    SplitMilliseconds(59999, h, m, s);
    // Packing the three values into one number checks them together. The 999 milliseconds left
    // over are cut; rounding up would give one minute, packed as 100.
    EXPECT_EQ(h * 10000 + m * 100 + s, 59);

    // Run twice, before and after the switch of locale. The C library's printf writes 1,5 under a
    // decimal comma, which would be wrong in generated code.
    auto check = [] {
        EXPECT_EQ(DoubleToString(1.5), "1.5");
        EXPECT_EQ(DoubleToString(-0.25), "-0.25");
        EXPECT_EQ(DoubleToString(1e-05), "1e-05");
        EXPECT_EQ(DoubleToString(3), "3");
    };
    check();
    // The machine may have no such locale. The test then ends as skipped, after the first round of
    // checks has already counted.
    fwtest::CommaDecimalLocale locale;
    if (!locale.IsActive())
        GTEST_SKIP() << "no locale with a decimal comma could be found or made";
    check();
}

// The writers add to the same text, so the single comparison at the end covers the five cases in
// order. A new writer is made after each change of the settings, so the test does not depend on
// when a writer reads them.
TEST(Identifiers, CodeWriters)
{
    fwtest::FakeLibraryServices services;
    services.m_hasSettings = false;
    wxString out;
    {
        ProjectCodeWriter writer(out, nullptr);   // no project: tabs stay
        writer << "\tint a;\n";
    }
    services.m_hasSettings = true;
    services.m_settings.m_useTabs = false;
    // With two blanks per level, one leading tab becomes two blanks and two tabs become four.
    services.m_settings.m_indentSize = 2;
    {
        ProjectCodeWriter writer(out, nullptr);
        writer << "\tint b;\n" << "\t\tint c;\n";
    }
    // A size of 0 drops the indentation altogether, so int d starts its line.
    services.m_settings.m_indentSize = 0;
    {
        ProjectCodeWriter writer(out, nullptr);
        writer.Write("\tint d;\n");
    }
    // With tabs in use the indent size, still 0 here, has no effect and the tab is kept.
    services.m_settings.m_useTabs = true;
    {
        ProjectCodeWriter writer(out, nullptr);
        writer.Write("\tint e;\n");
    }
    EXPECT_EQ(out, "\tint a;\n  int b;\n    int c;\nint d;\n\tint e;\n");

    wxString numbers = "x=";
    // Numbers are added to the existing text with no separator, so -7 and 42 run together as -742;
    // a caller has to write its own commas.
    NumberCodeWriter(numbers) << -7L << 42L;
    EXPECT_EQ(numbers, "x=-742");
}
