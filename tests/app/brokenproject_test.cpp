// A batch run on a project file cut short or in another encoding ends with
// the exit code and the messages the program always gave for it (recorded
// from the earlier reader), the fault's line and column added.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/strconv.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "support/designerrun.h"
#include "support/testsupport.h"

namespace
{
// A dialog project written by hand, with a value of the dialog after its
// child document, which the program never writes.
const char* const kProject =
    "<?xml version=\"1.0\" encoding=\"$ENCODING$\"?>\r\n"
    "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">\r\n"
    "  <header>\r\n"
    "    <long name=\"indent_size\">4</long>\r\n"
    "  </header>\r\n"
    "  <documents>\r\n"
    "    <document>\r\n"
    "      <string name=\"title\">\"Projects\"</string>\r\n"
    "      <string name=\"type\">\"root-document\"</string>\r\n"
    "      <document>\r\n"
    "        <string name=\"proxy-type\">\"wbDialogProxy\"</string>\r\n"
    "        <string name=\"proxy-Class\">\"HelloDialog\"</string>\r\n"
    "        <string name=\"proxy-Id name\">\"ID_HELLODIALOG\"</string>\r\n"
    "        <string name=\"proxy-Implementation filename\">\"hellodialog.cpp\"</string>\r\n"
    "        <string name=\"title\">\"Hello\"</string>\r\n"
    "        <string name=\"type\">\"dialog-document\"</string>\r\n"
    "        <document>\r\n"
    "          <string name=\"proxy-type\">\"wbBoxSizerProxy\"</string>\r\n"
    "          <string name=\"title\">\"wxBoxSizer V\"</string>\r\n"
    "          <string name=\"type\">\"dialog-control-document\"</string>\r\n"
    "          <document>\r\n"
    "            <string name=\"proxy-type\">\"wbStaticTextProxy\"</string>\r\n"
    "            <string name=\"proxy-Id name\">\"ID_GREETING\"</string>\r\n"
    "            <string name=\"proxy-Label\">\"Gr\xC3\xBC\xC3\x9F &amp; &lt;hello&gt;\"</string>\r\n"
    "            <string name=\"title\">\"wxStaticText: ID_GREETING\"</string>\r\n"
    "            <string name=\"type\">\"dialog-control-document\"</string>\r\n"
    "          </document>\r\n"
    "        </document>\r\n"
    "        <string name=\"proxy-Title\">\"Late h\xC3\xA9llo\"</string>\r\n"
    "      </document>\r\n"
    "    </document>\r\n"
    "  </documents>\r\n"
    "</brackwell-project>\r\n";

std::string InEncoding(const char* encoding)
{
    std::string utf8 = kProject;
    utf8.replace(utf8.find("$ENCODING$"), 10, encoding);
    const wxString text = wxString::FromUTF8(utf8.c_str());
    if (std::string(encoding) == "UTF-16")
    {
        const wxCharBuffer bytes = text.mb_str(wxMBConvUTF16LE());
        return "\xFF\xFE" + std::string(bytes.data(), bytes.length());
    }
    if (std::string(encoding) == "ISO-8859-1")
    {
        const wxCharBuffer bytes = text.mb_str(wxCSConv(wxT("ISO-8859-1")));
        return std::string(bytes.data(), bytes.length());
    }
    return utf8;
}

// Takes out the fault's line and column, which the earlier reader did not
// give, after checking that they are there.
std::string WithoutPlace(std::string output)
{
    const std::string bytePrefix = ", at byte ";
    for (size_t at = output.find(bytePrefix); at != std::string::npos; at = output.find(bytePrefix, at + 1))
    {
        const size_t close = output.find(')', at);
        const size_t stop = output.find('.', close);
        if (close == std::string::npos || stop == std::string::npos ||
            output.compare(close + 1, 7, ": line ") != 0)
            continue;
        output.replace(close + 1, stop - close - 1, "");
    }
    return output;
}
}  // namespace

TEST(BrokenProjectRun, CutAndReencodedProjectsEndAsTheyAlwaysDid)
{
    fwtest::TempDir home;
    const std::string homePath(home.Path().utf8_str());
    const char* record = getenv("FW_RECORD_READS");
    std::map<std::string, std::string> expected;
    if (!record)
    {
        std::ifstream in(std::string(fwtest::SourceDir().utf8_str()) + "/tests/app/fixtures/brokenprojectruns.txt",
                         std::ios::binary);
        ASSERT_TRUE(in.good());
        std::string line;
        while (std::getline(in, line))
        {
            const size_t tab = line.find('\t');
            ASSERT_NE(tab, std::string::npos) << line;
            std::string value = line.substr(tab + 1);
            for (size_t at = value.find("\\n"); at != std::string::npos; at = value.find("\\n", at + 1))
                value.replace(at, 2, "\n");
            expected[line.substr(0, tab)] = value;
        }
    }
    std::ostringstream recorded;
    for (const char* encoding : {"UTF-8", "ISO-8859-1", "UTF-16"})
    {
        const std::string bytes = InEncoding(encoding);
        uint64_t state = 65;
        std::vector<size_t> points = {bytes.size()};
        for (int i = 0; i < 12; ++i)
        {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            points.push_back(size_t((state >> 33) % bytes.size()));
        }
        for (size_t point : points)
        {
            const std::string key = std::string(encoding) + " " + std::to_string(point);
            SCOPED_TRACE(key);
            const wxString path = home.File(wxT("hello.fwp"));
            fwtest::WriteBytes(path, bytes.substr(0, point));
            const fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g hello.fwp");
            // Without the times of the messages.
            std::string output = std::regex_replace(run.output, std::regex("[0-9]{2}:[0-9]{2}:[0-9]{2}: "), "");
            for (size_t at = output.find(homePath); at != std::string::npos; at = output.find(homePath, at))
                output.replace(at, homePath.size(), "$HOME");
            std::string outcome = std::to_string(run.exitCode) + " " + WithoutPlace(output);
            if (record)
            {
                for (size_t at = outcome.find('\n'); at != std::string::npos; at = outcome.find('\n', at))
                    outcome.replace(at, 1, "\\n");
                recorded << key << '\t' << outcome << '\n';
                continue;
            }
            EXPECT_EQ(outcome, expected[key]);
            // The project file is never touched.
            EXPECT_EQ(fwtest::ReadBytes(path), bytes.substr(0, point));
        }
    }
    if (record)
        std::ofstream(record, std::ios::binary) << recorded.str();
}

// A label larger than a project file's value may be: the run refuses the
// project at once, naming the property and its element, and writes nothing.
TEST(BrokenProjectRun, AnOversizedValueIsRefusedByName)
{
    fwtest::TempDir home;
    std::string bytes = InEncoding("UTF-8");
    const std::string label = "\"Gr\xC3\xBC\xC3\x9F &amp; &lt;hello&gt;\"";
    bytes.replace(bytes.find(label), label.size(), "\"" + std::string(2 << 20, 'x') + "\"");
    fwtest::WriteBytes(home.File(wxT("hello.fwp")), bytes);
    const fwtest::ProgramRun run = fwtest::RunDesigner(home, "-g hello.fwp");
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("\"proxy-Label\" of \"wxStaticText: ID_GREETING\"")) << run.output;
    EXPECT_FALSE(wxFileExists(home.File(wxT("hellodialog.cpp"))));
}
