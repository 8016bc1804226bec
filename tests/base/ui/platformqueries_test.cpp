#include <gtest/gtest.h>

#include <wx/filename.h>

#include "base/ui/platformqueries.h"
#include "support/testsupport.h"

TEST(PlatformQueries, FoldersProcessorAndCompatibilityLayer)
{
    EXPECT_EQ(GetProgramFilesFolder(), "/opt");
    EXPECT_EQ(GetSpecialFolder(wbCSIDL_PROFILE), wxGetHomeDir());
    EXPECT_FALSE(GetSpecialFolder(wbCSIDL_PERSONAL).empty());
    EXPECT_EQ(GetSpecialFolder(9999), "");
    EXPECT_FALSE(GetProcessorName().empty());
    EXPECT_FALSE(IsRunningUnderWine());
    EXPECT_EQ(IsWine(), IsRunningUnderWine());
}
