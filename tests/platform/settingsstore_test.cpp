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
    // 500,000 groups of one value each, in no sorted order (the toolkit's
    // own store took about twenty seconds for such a file).
    const int groups = 500000;
    std::string text = "; kept as it is\n";
    for (int g = 0; g < groups; ++g)
        text += "[Recent" + std::to_string((g * 7919LL) % groups) + "]\nFile=a" + std::to_string(g) + "\n";
    fwtest::TempDir dir;
    const wxString path = dir.File("registry.cnf");
    ASSERT_TRUE(fwtest::WriteBytes(path, text));

    const auto start = std::chrono::steady_clock::now();
    {
        wxString problem;
        std::unique_ptr<wxConfigBase> store(wbOpenSettingsFile(path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, &problem));
        EXPECT_TRUE(problem.empty()) << problem;
        EXPECT_EQ((size_t)groups, store->GetNumberOfGroups());
        EXPECT_EQ(wxT("a1"), store->Read(wxT("/Recent7919/File"), wxString()));
        EXPECT_TRUE(store->Write(wxT("/Recent7919/File"), wxT("b1")));
        EXPECT_TRUE(store->Write(wxT("/General/New"), 1L));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, fwtest::TimeLimit(8.0));

    const std::string written = fwtest::ReadBytes(path);
    EXPECT_EQ(0u, written.find("; kept as it is\n[Recent0]\nFile=a0\n[Recent7919]\nFile=b1\n"));
    EXPECT_NE(std::string::npos, written.find("\n[General]\nNew=1\n"));
    EXPECT_EQ(text.size() + std::string("[General]\nNew=1\n").size(), written.size());
}
