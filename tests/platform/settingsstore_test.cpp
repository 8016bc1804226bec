// The settings file store: a large settings file opens, answers and is
// written back in time in step with its size.
#include "platform/settingsstore.h"

#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

#include <chrono>
#include <memory>
#include <string>

#include <wx/confbase.h>
#include <wx/dir.h>

#include <gtest/gtest.h>

TEST(SettingsStoreTest, ALargeSettingsFileOpensAndIsWrittenBackInTimeInStepWithItsSize)
{
    // 1,000,000 groups in no sorted order, one with a value (the toolkit's
    // own store took over a minute for such a file, 25 seconds for half).
    const int groups = 1000000;
    std::string text = "; kept as it is\n";
    for (int g = 0; g < groups; ++g)
        text += "[R" + std::to_string((g * 7919LL) % groups) + (g == 1 ? "]\nFile=a1\n" : "]\n");
    fwtest::TempDir dir;
    const wxString path = dir.File("registry.cnf");
    ASSERT_TRUE(fwtest::WriteBytes(path, text));

    const auto start = std::chrono::steady_clock::now();
    {
        wxString problem;
        std::unique_ptr<wxConfigBase> store(wbOpenSettingsFile(path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, &problem));
        EXPECT_TRUE(problem.empty()) << problem;
        EXPECT_EQ((size_t)groups, store->GetNumberOfGroups());
        EXPECT_EQ(wxT("a1"), store->Read(wxT("/R7919/File"), wxString()));
        EXPECT_TRUE(store->Write(wxT("/R7919/File"), wxT("b1")));
        EXPECT_TRUE(store->Write(wxT("/General/New"), 1L));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, fwtest::TimeLimit(30.0));

    const std::string written = fwtest::ReadBytes(path);
    EXPECT_EQ(0u, written.find("; kept as it is\n[R0]\n[R7919]\nFile=b1\n[R15838]\n"));
    EXPECT_NE(std::string::npos, written.find("\n[General]\nNew=1\n"));
    EXPECT_EQ(text.size() + std::string("[General]\nNew=1\n").size(), written.size());
}

// A settings file with a group header too deep to read, however its lines
// end and whatever stands before its "[", is not read: the store starts
// from the defaults, the problem names the file and the line once, and the
// file is left as it was, with no file beside it. A machine-wide file of
// that kind is left out, and the user's file is read and written.
TEST(SettingsStoreTest, AFileWithAGroupHeaderTooDeepToReadIsLeftAsItWas)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "a/";
    deep += "a";
    std::string levels33;
    for (int i = 0; i < 33; ++i)
        levels33 += i ? "/b" : "b";
    struct Row
    {
        const char* what;
        std::string text;
        unsigned line;
    };
    const Row rows[] = {
        {"CR line ends", "[General]\rAuthor=x\r[" + deep + "]\rk=v\r", 3},
        {"a byte-order mark", "\xef\xbb\xbf[" + levels33 + "]\n[General]\nAuthor=x\n", 1},
        {"a form feed and a line not read", "noequals\n[General]\nAuthor=x\n\f[" + levels33 + "]\n", 4},
        {"an escaped ]", "[General]\nAuthor=x\n[x\\]y/" + levels33 + "]\n", 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir dir;
        const wxString path = dir.File("registry.cnf");
        ASSERT_TRUE(fwtest::WriteBytes(path, row.text));
        fwtest::LogCapture log;
        {
            wxString problem;
            std::unique_ptr<wxConfigBase> store(
                wbOpenSettingsFile(path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, &problem));
            EXPECT_EQ(wxString::Format(wxT("The settings file %s, line %u: the group header nests more than 32 "
                                           "levels; the file is not read and is left as it is."),
                                       path, row.line),
                      problem);
            EXPECT_EQ(wxT("default"), store->Read(wxT("/General/Author"), wxT("default")));
            EXPECT_TRUE(store->Write(wxT("/General/Author"), wxT("y")));
            EXPECT_TRUE(store->Flush());
        }
        EXPECT_TRUE(log.Messages().empty()) << log.Dump();
        EXPECT_EQ(row.text, fwtest::ReadBytes(path));
        wxArrayString files;
        wxDir::GetAllFiles(dir.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(1u, files.size()) << wxJoin(files, ' ');
    }

    fwtest::TempDir dir;
    const wxString local = dir.File("registry.cnf"), global = dir.File("global.cnf");
    const std::string globalText = "[General]\nAuthor=admin\nNew=1\n\v[" + levels33 + "]\n";
    ASSERT_TRUE(fwtest::WriteBytes(local, "[General]\rAuthor=me\r"));
    ASSERT_TRUE(fwtest::WriteBytes(global, globalText));
    {
        wxString problem;
        std::unique_ptr<wxConfigBase> store(wbOpenSettingsFile(
            local, global, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE, &problem));
        EXPECT_NE(wxNOT_FOUND, problem.Find(global + wxT(", line 4: the group header nests more than 32 levels")))
            << problem;
        EXPECT_EQ(wxT("me"), store->Read(wxT("/General/Author"), wxString()));
        EXPECT_FALSE(store->HasEntry(wxT("/General/New")));
        EXPECT_TRUE(store->Write(wxT("/General/Added"), wxT("1")));
    }
    EXPECT_EQ("[General]\rAuthor=me\rAdded=1\r", fwtest::ReadBytes(local));
    EXPECT_EQ(globalText, fwtest::ReadBytes(global));
}
