// A project file whose names C++ cannot take: the batch run writes none of
// the element's files, says which element and which name are wrong, and
// fails.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/programrun.h"

TEST(BatchRunNames, NamesCppCannotTakeWriteNothingAndFail)
{
    const std::string sample = fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());
    const struct
    {
        const char* original;   // a text of the sample project file
        const char* broken;     // what the careless hand wrote instead
        const char* reported;   // on standard error
    } cases[] = {
        {"\"HelloDialog\"", "\"My Dialog\"", "property \"Class\": \"My Dialog\" is not a valid C++ identifier."},
        // A line break in the class name once made every run add a class.
        {"\"HelloDialog\"", "\"Hello\nDialog\"", "property \"Class\": \"Hello\nDialog\""},
        {"Base class\">\"wxDialog\"", "Base class\">\"wx Dialog\"",
         "property \"Base class\": \"wx Dialog\" is not a valid C++ class name."},
        {"|OnOkClick|", "|OnOk-Click|", "event handler for wxEVT_COMMAND_BUTTON_CLICKED: \"OnOk-Click\""},
        {"\"m_greeting\"", "\"m greeting\"", "property \"Member variable name\": \"m greeting\""},
        {"\"ID_GREETING\"", "\"ID_GREETING;\"", "property \"Id name\": \"ID_GREETING;\""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.broken);
        std::string project = sample;
        const size_t at = project.find(c.original);
        ASSERT_NE(at, std::string::npos);
        project.replace(at, std::string(c.original).size(), c.broken);

        fwtest::TempDir home;
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), project));
        // The user's code from an earlier run stays as it is.
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hellodialog.cpp"), "// the user's own code\n"));
        const auto before = fwtest::FolderContents(work.Path());

        fwtest::ProgramRun run = fwtest::RunDesigner(home, "--generate " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.reported)) << run.output;
        EXPECT_NE(std::string::npos, run.output.find("Element \"")) << run.output;
        EXPECT_TRUE(before == fwtest::FolderContents(work.Path())) << run.output;
    }
}
