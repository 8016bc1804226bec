#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/panel.h>

#include "base/ui/listhelpers.h"
#include "support/uisupport.h"

namespace
{
int g_queries = 0;
int FakeQuery(int* major, int* minor, int*)
{
    ++g_queries;
    *major = 6;
    *minor = 1;
    return 8;
}

int RefusingQuery(int*, int*, int*)
{
    ++g_queries;
    return 0;
}
}  // namespace

TEST(ListHelpers, OsVersionIsAskedOnceWhileTheSystemAnswers)
{
    wbOsVersionQuery previous = SetOsVersionQuery(FakeQuery);
    g_queries = 0;
    EXPECT_EQ(8, GetOsVersionCached(nullptr, nullptr));
    int major = 0, minor = 0;
    EXPECT_EQ(8, GetOsVersionCached(&major, &minor));
    EXPECT_EQ(1, g_queries);
    EXPECT_EQ(6, major);
    EXPECT_EQ(1, minor);

    SetOsVersionQuery(RefusingQuery);
    g_queries = 0;
    EXPECT_EQ(0, GetOsVersionCached(&major, &minor));
    EXPECT_EQ(-1, major);
    EXPECT_EQ(-1, minor);
    GetOsVersionCached(nullptr, nullptr);
    EXPECT_EQ(2, g_queries) << "a refusal is asked again";

    SetOsVersionQuery(previous);
    EXPECT_EQ(0, GetOsVersionCached(&major, &minor)) << "this system is no Windows";
    EXPECT_GT(major, 0);
}
