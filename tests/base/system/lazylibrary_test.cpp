// Libraries loaded on first need: one that does not load gives the dynamic
// loader's reason, and is tried again by the next request.
#include "base/system/lazylibrary.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

using namespace fwtest;

// A library path tried while it is missing, while it is a file that is no
// library, and once g++ has built a library there: the first two give the
// system's reason, the third loads and its function runs.
TEST(LazyLibrary, AFailedLoadKeepsTheSystemsReasonAndIsTriedAgain)
{
    TempDir dir;
    const wxString path = dir.File("libanswer.so.1");

    wxString reason;
    EXPECT_EQ(nullptr, wbLoadLibraryForGood(path, &reason));
    EXPECT_NE(wxNOT_FOUND, reason.Find("cannot open shared object file")) << reason;
    EXPECT_NE(wxNOT_FOUND, reason.Find(path)) << reason;

    ASSERT_TRUE(WriteBytes(path, std::string(256, '#') + "\nnot a library\n"));
    EXPECT_EQ(nullptr, wbLoadLibraryForGood(path, &reason));
    EXPECT_NE(wxNOT_FOUND, reason.Find("invalid ELF header")) << reason;
    EXPECT_EQ("The library " + path + " could not be loaded: " + reason, wbLibraryLoadProblem(path, reason));

    ASSERT_TRUE(wxRemoveFile(path));
    ASSERT_TRUE(WriteBytes(dir.File("answer.cpp"), "extern \"C\" int answer() { return 42; }\n"));
    const RunResult built = RunCommand("g++ -shared -fPIC -o " + Quote(path) + " " + Quote(dir.File("answer.cpp")) + " 2>&1");
    ASSERT_EQ(0, built.exitCode) << built.output;
    reason.clear();
    const wxDllType library = wbLoadLibraryForGood(path, &reason);
    ASSERT_NE(nullptr, library) << reason;
    EXPECT_TRUE(reason.empty()) << reason;
    const auto answer = wbLibrarySymbol<int (*)()>(library, "answer");
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ(42, answer());
    EXPECT_EQ(nullptr, wbLibrarySymbol<int (*)()>(library, "question"));
}
