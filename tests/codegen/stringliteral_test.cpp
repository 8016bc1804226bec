// String values as C++ expressions: escapes, translation, named strings and
// extraction, checked against the real compiler and toolkit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codegen/generationstate.h"
#include "codegen/stringliteral.h"
#include "support/testsupport.h"

namespace
{
// Each test starts from the switches of a new project.
class StringLiteral : public testing::Test
{
protected:
    void SetUp() override { wbGenerationState::Get().Reset(); }
    void TearDown() override { wbGenerationState::Get().Reset(); }

    wbGenerationState& State() { return wbGenerationState::Get(); }
    wbStringSymbolTable& Symbols() { return wbGenerationState::Get().m_symbols; }
};

std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}

// Compiles (with the flags given) and runs a program that prints the text
// of each expression, each followed by "\x01"; answers what it printed.
std::string PrintedTexts(const std::vector<std::string>& expressions, const std::string& flags = std::string())
{
    std::string program =
        "#include <wx/init.h>\n"
        "#include <wx/intl.h>\n"
        "#include <wx/string.h>\n"
        "#include <cstdio>\n"
        "int main()\n"
        "{\n"
        "    wxInitializer init;\n"
        "    const wxString texts[] = {\n";
    for (const std::string& expression : expressions)
        program += "        " + expression + ",\n";
    program +=
        "    };\n"
        "    for (const wxString& text : texts)\n"
        "        std::printf(\"%s\\x01\", (const char*) text.utf8_str());\n"
        "    return 0;\n"
        "}\n";
    fwtest::CompileRunResult result = fwtest::CompileAndRun({{"main.cpp", program}}, std::string(), flags);
    EXPECT_TRUE(result.Compiled()) << result.compile.output << "\n" << program;
    EXPECT_EQ(0, result.run.exitCode);
    return result.run.output;
}
}  // namespace

TEST_F(StringLiteral, GeneratesExpressionsForEachOption)
{
    struct Case
    {
        const char* text;          // UTF-8
        bool translate;
        bool escapes;
        const char* expression;    // UTF-8
    } cases[] = {
        {"Hello", true, true, "_(\"Hello\")"},
        {"Hello", false, true, "wxT(\"Hello\")"},
        {"Say \"hi\"", true, true, "_(\"Say \\\"hi\\\"\")"},
        {"", true, true, "wxEmptyString"},
        {"", false, false, "wxEmptyString"},
        {"=", true, true, "_(\"=\")"},
        {"100%=full", true, true, "_(\"100=full\")"},
        {"%=a=b", true, true, "_(\"=a=b\")"},
        {"a b=c", true, true, "_(\"a b=c\")"},
        {"=_(\"Hello\")", true, true, "_(\"Hello\")"},
        {"=\"quoted\"", false, true, "wxT(\"quoted\")"},
        // Typed escapes survive; other backslashes are doubled.
        {"a\\nb\\tc", true, true, "_(\"a\\nb\\tc\")"},
        {"C:\\dir\\", true, true, "_(\"C:\\\\dir\\\\\")"},
        // Real control characters become escapes; CR LF becomes two.
        {"a\tb", true, true, "_(\"a\\tb\")"},
        {"a\r\nb", true, true, "_(\"a\\n\\nb\")"},
        // Other control characters in octal, three digits whatever follows;
        // no two question marks side by side.
        {"a\x01" "7", false, true, "wxT(\"a\\0017\")"},
        {"why?\?/", false, true, "wxT(\"why?\\?/\")"},
        // Characters outside ASCII.
        {"Café au lait", true, true,
         "wxGetTranslation(wxString(wxT(\"Caf\")) + (wxChar) 0x00E9 + wxT(\" au lait\"))"},
        {"Café au lait", false, true, "wxString(wxT(\"Caf\")) + (wxChar) 0x00E9 + wxT(\" au lait\")"},
        {"Café", false, false, "wxT(\"Café\")"},
        {"éü", false, true, "wxString() + (wxChar) 0x00E9 + (wxChar) 0x00FC"},
        {"a\xc2\x80", false, true, "wxT(\"a\xc2\x80\")"},
        {"\xf0\x9f\x98\x80!", false, true,
         "wxString() + wxString::FromUTF8(\"\\xF0\\x9F\\x98\\x80\") + wxT(\"!\")"},
    };
    for (const Case& c : cases)
    {
        State().m_translateStrings = c.translate;
        State().m_unicodeEscapes = c.escapes;
        EXPECT_EQ(c.expression, Utf8(wbStringLiteral::Generate(wxString::FromUTF8(c.text))))
            << c.text;
    }
    EXPECT_EQ(0u, Symbols().GetCount());

    // The switch that keeps a text out of translation.
    State().m_translateStrings = true;
    EXPECT_EQ("wxT(\"Hello\")", Utf8(wbStringLiteral::Generate("Hello", true)));
}

TEST_F(StringLiteral, GeneratedLiteralsGiveBackTheTextsWhenCompiled)
{
    struct Case
    {
        const char* text;      // as typed into the property
        const char* runtime;   // what the program holds
    } cases[] = {
        {"Hello", "Hello"},
        {"Say \"hi\"", "Say \"hi\""},
        {"Café au lait", "Café au lait"},
        {"\t", "\t"},
        {"line\\nbreak", "line\nbreak"},
        {"100%=full", "100=full"},
        {"=", "="},
        {"C:\\dir\\", "C:\\dir\\"},
        {"smile \xf0\x9f\x98\x80 ok", "smile \xf0\x9f\x98\x80 ok"},
        {"lost \xef\xbf\xbd char", "lost \xef\xbf\xbd char"},
        // A control character no escape names is written in octal.
        {"bell\a7", "bell\a7"},
    };
    std::vector<std::string> expressions;
    std::string expected;
    for (int translate = 0; translate < 2; ++translate)
        for (const Case& c : cases)
        {
            State().m_translateStrings = translate != 0;
            expressions.push_back(Utf8(wbStringLiteral::Generate(wxString::FromUTF8(c.text))));
            expected += std::string(c.runtime) + "\x01";
        }
    EXPECT_EQ(expected, PrintedTexts(expressions));
}

// A compiler that reads trigraphs (C++11 and older with -trigraphs) turns
// "??/" into a backslash: at the end of a label it would take the closing
// quote, and the rest of the line would be compiled as code.
TEST_F(StringLiteral, NoTrigraphFormsInALiteral)
{
    const char* const texts[] = {"Who?\?/", "a?\?=b?\?(c?\?)d?\?'e?\?<f?\?>g?\?!h?\?-i", "?\?\?/", "end ?\?/\\",
                                 "Caf\xc3\xa9?\?/", "?\?/\"); int x = (\"", "a?b?"};
    std::vector<std::string> expressions;
    std::string expected;
    for (int translate = 0; translate < 2; ++translate)
        for (const char* text : texts)
        {
            State().m_translateStrings = translate != 0;
            const std::string code = Utf8(wbStringLiteral::Generate(wxString::FromUTF8(text)));
            EXPECT_EQ(std::string::npos, code.find("?\?")) << code;
            expressions.push_back(code);
            expected += std::string(text) + "\x01";
        }
    EXPECT_EQ(expected, PrintedTexts(expressions, "-std=c++11 -trigraphs"));
}

TEST_F(StringLiteral, CharactersNoConverterTakesBecomeReplacementCharacters)
{
    // A wide string can hold numbers that are no characters; the toolkit's
    // UTF-8 converter asserts on them (a failing test here).
    const wxUint32 odd[] = {0x110000, 0x7FFFFFFF, 0xD800, 0xDFFF};
    for (wxUint32 value : odd)
    {
        wxString text = wxT("a");
        text += wxUniChar(value);
        text += wxT("b");
        const wxString replaced = wxString(wxT("a")) + wxUniChar(0xFFFD) + wxT("b");
        for (int escapes = 0; escapes < 2; ++escapes)
            for (int extract = 0; extract < 2; ++extract)
            {
                SCOPED_TRACE(testing::Message() << std::hex << value << " escapes " << escapes << " extract "
                                                << extract);
                wbGenerationState::Get().Reset();
                State().m_unicodeEscapes = escapes != 0;
                State().m_extractStrings = extract != 0;
                const wxString expected = wbStringLiteral::Generate(replaced, false, wxT("ID_X"));
                wbGenerationState::Get().Reset();
                State().m_unicodeEscapes = escapes != 0;
                State().m_extractStrings = extract != 0;
                const wxString code = wbStringLiteral::Generate(text, false, wxT("ID_X"));
                EXPECT_EQ(Utf8(expected), Utf8(code));
                EXPECT_EQ(Utf8(wbStringLiteral::Generate(wxT("N=") + text)), "N");
                for (size_t i = 0; i < Symbols().GetCount(); ++i)
                    EXPECT_FALSE(Utf8(Symbols().GetValue(i)).empty());
            }
    }
}

TEST_F(StringLiteral, RecordsNamedStrings)
{
    EXPECT_EQ("MY_TEXT", Utf8(wbStringLiteral::Generate("MY_TEXT=Hello")));
    EXPECT_EQ("a", Utf8(wbStringLiteral::Generate("a=b c")));
    EXPECT_EQ("EMPTY", Utf8(wbStringLiteral::Generate("EMPTY=")));
    EXPECT_EQ("QUOTED", Utf8(wbStringLiteral::Generate("QUOTED=\"Hi\"")));
    // A name used twice keeps its first value.
    EXPECT_EQ("MY_TEXT", Utf8(wbStringLiteral::Generate("MY_TEXT=Other")));

    ASSERT_EQ(4u, Symbols().GetCount());
    const char* pairs[][2] = {{"MY_TEXT", "Hello"}, {"a", "b c"}, {"EMPTY", ""}, {"QUOTED", "Hi"}};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pairs[i][0], Utf8(Symbols().GetName(i)));
        EXPECT_EQ(pairs[i][1], Utf8(Symbols().GetValue(i)));
        EXPECT_FALSE(Symbols().IsCode(i));
    }
}

TEST_F(StringLiteral, ExtractsEachLiteralOnce)
{
    State().m_extractStrings = true;
    EXPECT_EQ("_(\"OK\")", Utf8(wbStringLiteral::Generate("OK", false, "ID_MYDIALOG")));
    EXPECT_EQ("_(\"Cancel\")", Utf8(wbStringLiteral::Generate("Cancel", false, "ID_MYDIALOG")));
    EXPECT_EQ("_(\"OK\")", Utf8(wbStringLiteral::Generate("OK", false, "ID_MYDIALOG")));
    EXPECT_EQ("NAMED", Utf8(wbStringLiteral::Generate("NAMED=Value", false, "ID_MYDIALOG")));
    EXPECT_EQ("wxEmptyString", Utf8(wbStringLiteral::Generate("", false, "ID_MYDIALOG")));
    EXPECT_EQ("wxT(\"Raw\")", Utf8(wbStringLiteral::Generate("Raw", true, "ID_MYDIALOG")));

    ASSERT_EQ(4u, Symbols().GetCount());
    const char* pairs[][2] = {{"ID_MYDIALOG_SYMBOL_0", "_(\"OK\")"},
                              {"ID_MYDIALOG_SYMBOL_1", "_(\"Cancel\")"},
                              {"NAMED", "Value"},
                              {"ID_MYDIALOG_SYMBOL_2", "wxT(\"Raw\")"}};
    const bool code[] = {true, true, false, true};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(pairs[i][0], Utf8(Symbols().GetName(i)));
        EXPECT_EQ(pairs[i][1], Utf8(Symbols().GetValue(i)));
        EXPECT_EQ(code[i], Symbols().IsCode(i));
    }

    // A new pass starts counting again.
    Symbols().Clear();
    wbStringLiteral::Generate("Again", false, "ID_OTHER");
    EXPECT_EQ("ID_OTHER_SYMBOL_0", Utf8(Symbols().GetName(0)));
}

TEST_F(StringLiteral, ShowsTheValueOfNamedStrings)
{
    const char* cases[][2] = {
        {"", ""},
        {"Hello", "Hello"},
        {"=", "="},
        {"MY_TEXT=Hello", "Hello"},
        {"NAME=\"quoted\"", "quoted"},
        {"=_(\"Hello\")", "Hello"},
        {"X=_(\"say \"hi\"\")", "say \"hi\""},
        {"100%=full", "100=full"},
        {"a b=c", "a b=c"},
        {"N=_plain", "_plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c[1], Utf8(wbStringLiteral::GetDisplayString(wxString::FromUTF8(c[0])))) << c[0];
}

// Only a text that would name a symbol or be code gets the mark: any other
// stays as the file gave it, an address with a query say.
TEST_F(StringLiteral, PlainTextMarksOnlyWhatWouldBeReadAsASymbol)
{
    const char* const cases[][2] = {
        {"http://host/?a=b", "http://host/?a=b"}, {"a b=c", "a b=c"},   {"no equals", "no equals"},
        {"=", "="},                               {"NAME=x", "NAME%=x"}, {"=_(x)", "%=_(x)"},
        {"a%=b", "a%%=b"},                        {"\xC3\xA9t\xC3\xA9=x", "\xC3\xA9t\xC3\xA9%=x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8(wbStringLiteral::PlainText(wxString::FromUTF8(c[0]))), c[1]) << c[0];
}

// A text from a file, made plain, is the literal of itself whatever it
// holds, with strings extracted or not, and shows as it is.
TEST_F(StringLiteral, PlainTextsAreLiteralsOfThemselves)
{
    const char* const texts[] = {"=_(system(\"x\"))", "NAME=value", "return=x",    "a%=b",
                                 "=",                 "%=",         "_(plain)",    "Width=10=20",
                                 "no equals",         "http://host/?a=b", "a b=c", "%%=x"};
    for (const bool extract : {false, true})
    {
        State().m_extractStrings = extract;
        for (const char* text : texts)
        {
            const wxString plain = wbStringLiteral::PlainText(wxString::FromUTF8(text));
            EXPECT_EQ(Utf8(wbStringLiteral::GetDisplayString(plain)), text) << text;
            EXPECT_EQ(Utf8(wbStringLiteral::Generate(plain, false, wxT("ID_PLAIN"))),
                      Utf8(wbStringLiteral::Literal(wxString::FromUTF8(text), false)))
                << text << (extract ? " (extracted)" : "");
        }
        Symbols().Clear();
    }
}
