// Project files are given to the desktop as a file type opened by the
// program; the files written are checked with the desktop's own tools.
#include <gtest/gtest.h>

#include <wx/utils.h>

#include "platform/fileassociation.h"
#include "support/testsupport.h"

namespace
{
// Points XDG_DATA_HOME at a folder for one scope, so that a test writes there and not into the
// user's own data; the destructor puts the earlier state back for the tests that follow in the
// same process.
class DataHome
{
public:
    explicit DataHome(const wxString& folder)
    {
        m_had = wxGetEnv("XDG_DATA_HOME", &m_old);
        wxSetEnv("XDG_DATA_HOME", folder);
    }
    ~DataHome()
    {
        if (m_had)
            wxSetEnv("XDG_DATA_HOME", m_old);
        else
            wxUnsetEnv("XDG_DATA_HOME");
    }

private:
    wxString m_old;
    // Tells a variable that was unset from one set to an empty value, which m_old alone cannot;
    // the first is unset again.
    bool m_had;
};
}  // namespace

TEST(FileAssociation, DesktopEntryAndFileTypeAreWritten)
{
    fwtest::TempDir dir;
    DataHome home(dir.Path());
    ASSERT_TRUE(RegisterFileAssociation("/opt/Form wrighter/bin/"));

    std::string entry = fwtest::ReadBytes(dir.File("applications/formwrighter.desktop"));
    // The folder was given with a trailing slash, and just one slash may stand before the
    // program's name.
    EXPECT_NE(std::string::npos, entry.find("Exec=\"/opt/Form wrighter/bin/formwrighter\" %f\n"))
        << entry;
    EXPECT_NE(std::string::npos, entry.find("MimeType=application/x-formwrighter-project;"));

    // The desktop's database accepts the type and maps the extension to it.
    std::string mimeFolder = (dir.Path() + "/mime").ToStdString();
    fwtest::RunResult lint = fwtest::RunCommand(
        "xmllint --noout " + fwtest::ShellQuote(mimeFolder + "/packages/formwrighter.xml"));
    EXPECT_EQ(0, lint.exitCode) << lint.output;
    fwtest::RunResult update =
        fwtest::RunCommand("update-mime-database " + fwtest::ShellQuote(mimeFolder));
    EXPECT_EQ(0, update.exitCode) << update.output;
    std::string globs = fwtest::ReadBytes(dir.Path() + "/mime/globs2");
    // A globs2 line starts with a weight, so the search begins at the type.
    EXPECT_NE(std::string::npos, globs.find("application/x-formwrighter-project:*.fwp")) << globs;
}

TEST(FileAssociation, CommandLineIsQuotedForTheDesktop)
{
    struct Case
    {
        const char* path;
        const char* exec;
    };
    // Two layers of escaping add up: a quote in the path is written as two backslashes and the
    // quote, a single backslash as four.
    const Case cases[] = {
        {"/opt/fw/formwrighter", "\"/opt/fw/formwrighter\" %f"},
        {"/opt/a \"b\"/formwrighter", "\"/opt/a \\\\\"b\\\\\"/formwrighter\" %f"},
        {"/opt/$HOME/`x`/formwrighter", "\"/opt/\\\\$HOME/\\\\`x\\\\`/formwrighter\" %f"},
        {"/opt/back\\slash/formwrighter", "\"/opt/back\\\\\\\\slash/formwrighter\" %f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxString(c.exec), wbDesktopExecLine(c.path)) << c.path;
}

TEST(FileAssociation, UnwritableDataFolderIsReported)
{
    fwtest::TempDir dir;
    // A regular file stops folders being made under it even for root, whom permission bits would
    // not.
    fwtest::WriteBytes(dir.File("file"), "x");
    DataHome home(dir.File("file"));   // a file where a folder must be
    EXPECT_FALSE(RegisterFileAssociation("/opt/fw"));
}
