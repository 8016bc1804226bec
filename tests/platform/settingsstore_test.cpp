// The settings file store: a large settings file opens, answers and is
// written back in time in step with its size.
#include "platform/settingsstore.h"

#include "support/testsupport.h"
#include "support/timelimit.h"

#include <chrono>
#include <memory>
#include <string>

#include <wx/confbase.h>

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
