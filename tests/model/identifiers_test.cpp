/*
 * Checks the global table that turns identifier names into numbers, first by looking names up
 * directly, then by letting the compiler compare the numbers with the toolkit's own constants. The
 * table is shared by the whole process, and InitGlobalIdTable sets it back to the standard names.
 * Each test therefore calls it first, so that names added by another test cannot affect the
 * result.
 */
#include <gtest/gtest.h>

#include "model/identifiers.h"
#include "support/testsupport.h"

TEST(IdentifierTableTest, LooksUpStandardAndExternalNames)
{
    InitGlobalIdTable();
    // A lookup gives -1 for an unknown name, which is also the true value of wxID_ANY, so only
    // IsGlobalId tells the two apart. Case counts: wxid_ok is not found.
    struct Case
    {
        const char* name;
        int value;
    } cases[] = {{"wxID_CANCEL", 5101}, {"wxID_RETRY", 5116}, {"wxID_ABORT", 5115},
                 {"ID_MY_OWN", -1},     {"wxID_ANY", -1},     {"wxid_ok", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GetGlobalIdValue(c.name), c.value) << c.name;
    EXPECT_TRUE(IsGlobalId(wxT("wxID_ANY")));
    EXPECT_FALSE(IsGlobalId(wxT("ID_MY_OWN")));

    // External symbols come after the standard ones: the first entry wins.
    AddGlobalId(wxT("wxID_OK"), 17);
    AddGlobalId(wxT("ID_EXTERNAL"), 12000);
    EXPECT_EQ(GetGlobalIdValue(wxT("wxID_OK")), 5100);
    EXPECT_EQ(GetGlobalIdValue(wxT("ID_EXTERNAL")), 12000);

    // Initialising again discards the names added above.
    InitGlobalIdTable();
    EXPECT_EQ(GetGlobalIdValue(wxT("ID_EXTERNAL")), -1);
    EXPECT_EQ(MakeSymbolName(wxT("MyDialog")), wxT("SYMBOL_MYDIALOG"));
}

// Every standard identifier keeps the value the installed toolkit gives it,
// so that generated code and the designer agree.
TEST(IdentifierTableTest, StandardValuesEqualTheToolkitConstants)
{
    InitGlobalIdTable();
    const char* names[] = {
        "wxID_OPEN", "wxID_CLOSE", "wxID_NEW", "wxID_SAVE", "wxID_SAVEAS", "wxID_REVERT", "wxID_EXIT",
        "wxID_UNDO", "wxID_REDO", "wxID_HELP", "wxID_PRINT", "wxID_PRINT_SETUP", "wxID_PREVIEW",
        "wxID_ABOUT", "wxID_HELP_CONTENTS", "wxID_HELP_COMMANDS", "wxID_HELP_PROCEDURES",
        "wxID_HELP_CONTEXT", "wxID_CLOSE_ALL", "wxID_CUT", "wxID_COPY", "wxID_PASTE", "wxID_CLEAR",
        "wxID_FIND", "wxID_DUPLICATE", "wxID_SELECTALL", "wxID_OK", "wxID_CANCEL", "wxID_APPLY",
        "wxID_YES", "wxID_NO", "wxID_STATIC", "wxID_FORWARD", "wxID_BACKWARD", "wxID_DEFAULT",
        "wxID_MORE", "wxID_SETUP", "wxID_RESET", "wxID_CONTEXT_HELP", "wxID_YESTOALL", "wxID_NOTOALL",
        "wxID_ABORT", "wxID_RETRY", "wxID_IGNORE", "wxID_ANY", "wxID_PREFERENCES", "wxID_DELETE",
        "wxID_REPLACE", "wxID_REPLACE_ALL", "wxID_PROPERTIES", "wxID_ADD", "wxID_REMOVE", "wxID_UP",
        "wxID_DOWN", "wxID_HOME", "wxID_REFRESH", "wxID_STOP", "wxID_INDEX", "wxID_BOLD", "wxID_ITALIC",
        "wxID_JUSTIFY_CENTER", "wxID_JUSTIFY_FILL", "wxID_JUSTIFY_RIGHT", "wxID_JUSTIFY_LEFT",
        "wxID_UNDERLINE", "wxID_INDENT", "wxID_UNINDENT", "wxID_ZOOM_100", "wxID_ZOOM_FIT", "wxID_ZOOM_IN",
        "wxID_ZOOM_OUT", "wxID_UNDELETE", "wxID_REVERT_TO_SAVED"};
    // Builds one assertion per name, such as wxID_OK == 5100 with the name as its message, so a
    // failed compile says which identifier differs.
    std::string source = "#include <wx/defs.h>\n";
    for (const char* name : names)
    {
        int value = GetGlobalIdValue(name);
        // Without this a name absent from the table would pass on as -1.
        ASSERT_TRUE(IsGlobalId(name)) << name;
        source += "static_assert(" + std::string(name) + " == " + std::to_string(value) + ", \"" + name + "\");\n";
    }
    fwtest::RunResult result = fwtest::CompileOnly({{"ids.cpp", source}});
    EXPECT_EQ(result.exitCode, 0) << result.output;
}
