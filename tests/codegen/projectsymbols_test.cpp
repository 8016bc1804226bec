// The project's code templates, its generated files' names, the symbols
// defined outside the designer and the identifier uses.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <memory>
#include <vector>

#include "base/system/clock.h"
#include "framework/document.h"

#include "codegen/generationstate.h"
#include "codegen/projectfiles.h"
#include "codegen/projectsymbols.h"
#include "model/designdata.h"
#include "model/identifiercounts.h"
#include "model/identifierpass.h"
#include "model/identifiers.h"
#include "support/testsupport.h"

// An index picks the template, and the names and the body are filled into its placeholders.
TEST(ProjectSymbols, CodeTemplatesFillTheirPlaceholders)
{
    wbDialogModuleClientData data;
    // The bars separate the fields so that they can be cut apart again. The date stands there
    // twice to show whether the clock is read once or once per placeholder.
    data.m_cppHeaderComment = wxT("%HEADER-FILENAME%|%SOURCE-FILENAME%|%SYMBOLS-FILENAME%|%AUTHOR%|"
                                  "(c) %COPYRIGHT%|%BODY%|%DATE%|%DATE%");
    data.m_userName = wxT("Ann");
    data.m_copyrightString = wxT("Ann's");
    const wxString text = ExpandCodeTemplate(0, wxT("dir/a.h"), wxT("a.cpp"), wxT("a_symbols.h"), &data,
                                             wxT("body"));
    EXPECT_TRUE(text.StartsWith(wxT("dir/a.h|a.cpp|a_symbols.h|Ann|(c) Ann's|body|"))) << text;
    // One moment for every place.
    const wxString dates = text.AfterFirst(wxT('|')).AfterFirst(wxT('|')).AfterFirst(wxT('|'))
                               .AfterFirst(wxT('|')).AfterFirst(wxT('|')).AfterFirst(wxT('|'));
    EXPECT_EQ(dates.BeforeFirst(wxT('|')), dates.AfterFirst(wxT('|')));
    // Two empty dates would be equal as well; this makes the comparison above mean something.
    EXPECT_FALSE(dates.BeforeFirst(wxT('|')).empty());
    // Template 6 was not set above, so this is its default text. An index without a template and
    // missing settings both give an empty text, not a failure.
    EXPECT_EQ(ExpandCodeTemplate(6, wxT(""), wxT(""), wxT(""), &data, wxT("Handler")),
              wxT("\n/*\n * Handler\n */\n\n"));
    EXPECT_EQ(ExpandCodeTemplate(7, wxT(""), wxT(""), wxT(""), &data, wxT("x")), wxT(""));
    EXPECT_EQ(ExpandCodeTemplate(0, wxT("a.h"), wxT(""), wxT(""), nullptr, wxT("x")), wxT(""));
}

// The extension is added where the setting has none: "res/resources" gets ".h" while
// "resources.cxx" keeps its own. The folder goes in front when an absolute name is asked for, but
// not of "/abs/all", which is absolute already. An empty setting stays empty and does not turn
// into the folder's name.
TEST(ProjectSymbols, GeneratedFilesAreNamedFromTheSettings)
{
    wbDialogModuleClientData data;
    data.m_resourceFileHeader = wxT("res/resources");
    data.m_resourceFileImplementation = wxT("resources.cxx");
    data.m_resourceArchive = wxT("pack");
    data.m_xrcFilename = wxT("/abs/all");
    data.m_resourceXrcCpp = wxT("");
    const struct
    {
        wbProjectFileKind kind;
        bool absolute;
        const char* expected;
    } cases[] = {
        {wbRESOURCE_HEADER_FILE, false, "res/resources.h"},
        {wbRESOURCE_HEADER_FILE, true, "/p/res/resources.h"},
        {wbRESOURCE_IMPLEMENTATION_FILE, false, "resources.cxx"},
        {wbRESOURCE_ARCHIVE_FILE, false, "pack.zip"},
        {wbRESOURCE_ARCHIVE_FILE, true, "/p/pack.zip"},
        {wbGLOBAL_XRC_FILE, true, "/abs/all.xrc"},
        {wbXRC_SOURCE_FILE, true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetProjectFilename(c.kind, &data, wxT("/p"), c.absolute), c.expected) << c.expected;
    // Without settings there is no name, not even the folder.
    EXPECT_EQ(GetProjectFilename(wbRESOURCE_HEADER_FILE, nullptr, wxT("/p"), true), wxT(""));

    // Spaces are removed and the letters lowered unless the last argument keeps their case. An
    // empty class name gives no name at all, rather than a bare ".h".
    EXPECT_EQ(MakeClassFilename(wxT("My Dialog"), wxT("cpp")), wxT("mydialog.cpp"));
    EXPECT_EQ(MakeClassFilename(wxT("My Dialog"), wxT("h"), true), wxT("MyDialog.h"));
    EXPECT_EQ(MakeClassFilename(wxT(""), wxT("h")), wxT(""));
}

TEST(ProjectSymbols, ExternalSymbolsJoinTheIdentifierTable)
{
    fwtest::TempDir dir;
    // The lines try the reader's edges: a plain number, extra spaces with an expression, a
    // "#define" with no name, a name inside a comment, and a name without a value.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("ids.h")),
                                   "#define ID_FIRST 5001\n"
                                   "  #define   ID_EXPR (ID_FIRST+1)\n"
                                   "#define\n"
                                   "// not a definition: ID_NOT 7\n"
                                   "#define ID_BARE\n"));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(wxT("more.h")), "#define ID_MORE 42\n"));
    wbDialogModuleClientData data;
    // The empty item between two separators names the folder: skipped.
    data.m_externalSymbolFilenames = wxT(" ids.h ;;") + dir.File(wxT("more.h")) + wxT("|missing.h");
    data.m_sourceEncoding = wxT("<System>");
    // One of the listed files does not exist, and trying to open it may log an error. The object
    // silences the log until the end of its scope, so it needs a name; a temporary would end at
    // once.
    wxLogNull quiet;
    // Relative names are looked up in the folder given here, and the spaces around " ids.h " are
    // trimmed. A missing file does not stop the others from loading.
    LoadExternalSymbols(&data, dir.Path());
    EXPECT_EQ(GetGlobalIdValue(wxT("ID_FIRST")), 5001);
    EXPECT_TRUE(IsGlobalId(wxT("ID_EXPR")));
    // An expression is not evaluated, so the symbol is known but has no number. -1 alone does not
    // say whether a symbol exists; IsGlobalId does.
    EXPECT_EQ(GetGlobalIdValue(wxT("ID_EXPR")), -1);
    EXPECT_TRUE(IsGlobalId(wxT("ID_BARE")));
    EXPECT_FALSE(IsGlobalId(wxT("ID_NOT")));
    EXPECT_EQ(GetGlobalIdValue(wxT("ID_MORE")), 42);
    // The standard identifiers stay.
    EXPECT_TRUE(IsGlobalId(wxT("wxID_OK")));
    // The table outlives this test, so it is set up afresh to keep the symbols loaded here away
    // from other tests.
    InitGlobalIdTable();
}

// The first argument is the name asked about, the second the one the asker holds. With one use of
// ID_A, its holder is that use and sees no other; an asker holding ID_B sees one. The uses are
// kept globally, hence the reset at both ends.
TEST(ProjectSymbols, AnIdentifierIsUsedElsewhereOnlyBeyondItsOwnUse)
{
    ResetIdentifierUses();
    AddIdNameUse(wxT("ID_A"));
    EXPECT_FALSE(IsIdNameUsedElsewhere(wxT("ID_A"), wxT("ID_A")));
    EXPECT_TRUE(IsIdNameUsedElsewhere(wxT("ID_A"), wxT("ID_B")));
    AddIdNameUse(wxT("ID_A"));
    EXPECT_TRUE(IsIdNameUsedElsewhere(wxT("ID_A"), wxT("ID_A")));
    EXPECT_EQ(GetIdNameUseCount(wxT("ID_A")), 2);
    EXPECT_EQ(GetIdNameUseCount(wxT("ID_C")), 0);
    ResetIdentifierUses();
    EXPECT_EQ(GetIdNameUseCount(wxT("ID_A")), 0);
}

TEST(ProjectSymbols, SourceDocumentsAreCollectedByExtension)
{
    pmDocument root;
    // Upper and lower case extensions must count alike, ".c" is an implementation and ".hpp" a
    // header, and "notes.txt" must land in neither list.
    const char* const files[] = {"src/App.CPP", "notes.txt", "x.h", "y.c", "z.hpp"};
    // Owns the documents; root receives plain pointers to them.
    std::vector<std::unique_ptr<pmDocument>> owned;
    for (const char* file : files)
    {
        owned.emplace_back(new pmDocument(file));
        owned.back()->SetTypeName(wxT("source-editor-document"));
        owned.back()->SetFilename(file);
        root.AddChild(owned.back().get());
    }
    std::vector<pmDocument*> sources, headers;
    CollectImplementationDocuments(nullptr, sources, &root);
    CollectHeaderDocuments(nullptr, headers, &root);
    // The sizes are asserted, not just expected, because the lines after them index into the
    // lists. The results keep the order in which the children were added.
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->GetFilename(), wxT("src/App.CPP"));
    EXPECT_EQ(sources[1]->GetFilename(), wxT("y.c"));
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(headers[1]->GetFilename(), wxT("z.hpp"));
    // Declared after root, the owning vector is destroyed before it. Emptying the child list first
    // keeps root from reaching documents that are gone.
    root.GetChildren().clear();
}

// The same rule for values: the second argument is the value the asker holds, and one use is put
// down to it. After one count of 10001 its holder sees no other use; after two it does.
TEST(ProjectSymbols, AnIdentifierValueIsUsedElsewhereOnlyBeyondTheAskersOwnUse)
{
    // The counts are global and other tests may have added to them.
    ResetGenerationTables();
    EXPECT_FALSE(IsIdValueUsedElsewhere(10001, 10001));
    EXPECT_FALSE(IsIdValueUsedElsewhere(10001, 10000));
    CountIdValueUse(10001);
    EXPECT_EQ(GetIdValueUseCount(10001), 1);
    EXPECT_FALSE(IsIdValueUsedElsewhere(10001, 10001));
    EXPECT_TRUE(IsIdValueUsedElsewhere(10001, 10000));
    CountIdValueUse(10001);
    EXPECT_TRUE(IsIdValueUsedElsewhere(10001, 10001));
    // The identifier pass reads the same counts.
    EXPECT_EQ(wbGetIdentifierPassCounts().GetValueCount(10001), 2);
    ResetGenerationTables();
    EXPECT_EQ(GetIdValueUseCount(10001), 0);
}

// The strings extracted by a pass land beside the resource header as
// "#define" lines, only when the project extracts strings; a later pass on
// another day keeps the file's head.
TEST(ProjectSymbols, TheStringsSymbolsFileFollowsTheResourceHeader)
{
    // Fixes the time, since it is written into the head of the file. The destructor gives it up on
    // every way out of the test, a failed ASSERT included.
    struct Clock
    {
        Clock() { wbSetFixedNow(wxDateTime(2, wxDateTime::Feb, 2026, 8, 0, 0)); }
        ~Clock() { wbSetFixedNow(wxDateTime()); }
    } clock;
    fwtest::TempDir dir;
    // The symbols file goes into the folder of the resource header, which has to exist before
    // anything is written there.
    ASSERT_TRUE(wxFileName::Mkdir(dir.File(wxT("res")), 0755));
    wbDialogModuleClientData data;
    data.m_cppSymbolsFileComment = wxT("// %SYMBOLS-FILENAME% by %AUTHOR%\n");
    data.m_userName = wxT("Ann");
    data.m_sourceEncoding = wxT("utf-8");
    // A reference into the global generation state: what is added here is what the writer below
    // finds.
    wbStringSymbolTable& table = wbGenerationState::Get().m_symbols;
    table.Clear();
    // The last argument tells code from text: code is written as it stands, text is escaped and
    // wrapped in _() or wxT(). The empty text gets wxT even when translating, because gettext
    // answers an empty message with the catalogue's header.
    table.Add(wxT("ID_EMPTY"), wxString(), false);
    table.Add(wxT("ID_CODE"), wxT("_(\"Open\")"), true);
    table.Add(wxT("ID_TEXT"), wxT("Say \"hi\""), false);
    const wxString file = dir.File(wxT("res/resources_symbols.h"));
    const struct
    {
        const char* header;     // "resource_file_header"
        bool extract;
        bool translate;
        const char* expected;   // empty: no file
    } cases[] = {
        {"res/resources.h", false, true, ""},
        {"", true, true, ""},
        {"res/resources.h", true, true,
         "// resources_symbols.h by Ann\n// Generated by Formwrighter 02/02/2026 08:00:00\n"
         "#define ID_EMPTY wxT(\"\")\n#define ID_CODE _(\"Open\")\n#define ID_TEXT _(\"Say \\\"hi\\\"\")\n"},
        // No extension: ".h" is the header's, and the symbols file's.
        {"res/resources", true, false,
         "// resources_symbols.h by Ann\n// Generated by Formwrighter 02/02/2026 08:00:00\n"
         "#define ID_EMPTY wxT(\"\")\n#define ID_CODE _(\"Open\")\n#define ID_TEXT wxT(\"Say \\\"hi\\\"\")\n"},
    };
    for (const auto& c : cases)
    {
        // A file left by the case before would spoil the check that none is written, and its head
        // would be kept instead of being made anew.
        if (wxFileExists(file))
            wxRemoveFile(file);
        data.m_resourceFileHeader = c.header;
        data.m_extractStrings = c.extract;
        data.m_translateStrings = c.translate;
        // Having nothing to write is a success too: the result is true without extraction and
        // without a header name.
        EXPECT_TRUE(WriteStringsSymbolsFile(&data, dir.Path())) << c.header;
        if (!*c.expected)
            EXPECT_FALSE(wxFileExists(file)) << c.header;
        else
            EXPECT_EQ(fwtest::ReadBytes(file), c.expected) << c.header;
    }
    // The options of the pass follow the project.
    EXPECT_FALSE(wbGenerationState::Get().m_translateStrings);
    EXPECT_TRUE(wbGenerationState::Get().m_extractStrings);

    // Another day, one more string: the head stays as the file was made.
    const std::string made = fwtest::ReadBytes(file);
    // Were the head written again, it would now show the third of February and the comparison
    // below would fail.
    wbSetFixedNow(wxDateTime(3, wxDateTime::Feb, 2026, 9, 0, 0));
    // The table keeps the order of adding, so the new symbol becomes the last line, and the file
    // is the old text plus that line.
    table.Add(wxT("ID_MORE"), wxT("More"), false);
    EXPECT_TRUE(WriteStringsSymbolsFile(&data, dir.Path()));
    EXPECT_EQ(fwtest::ReadBytes(file), made + "#define ID_MORE wxT(\"More\")\n");
    // The table and the options are global, so both are cleared for the tests that follow.
    table.Clear();
    wbGenerationState::Get().Reset();
}
