// LoadDataTableEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/LoadDataTableEventArgs.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

// Runs a success and a failure record for one data table asset through creation, field checks and
// release, then confirms through the old pointers that the fields were reset. This relies on the
// pool keeping released records until the fixture's ClearAll.
class LoadDataTableEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(LoadDataTableEventArgsTest, CreateFillsAndReleaseClears) {
    auto* ok = LoadDataTableSuccessEventArgs::Create("DataTable/Sound", 9);
    auto* bad = LoadDataTableFailureEventArgs::Create("DataTable/Sound", "parse error", 10);
    EXPECT_EQ(ok->Id(), LoadDataTableSuccessEventArgs::EventId);
    EXPECT_EQ(bad->Id(), LoadDataTableFailureEventArgs::EventId);
    EXPECT_EQ(ok->dataTableAssetName, "DataTable/Sound");
    EXPECT_EQ(std::any_cast<int>(ok->userData), 9);
    EXPECT_EQ(bad->errorMessage, "parse error");
    EXPECT_EQ(std::any_cast<int>(bad->userData), 10);
    ReferencePool::Release(ok);
    ReferencePool::Release(bad);
    EXPECT_TRUE(ok->dataTableAssetName.empty() && !ok->userData.has_value());
    // The user data is checked too because a std::any left filled would keep the caller's object
    // alive for as long as the record sits in the pool.
    EXPECT_TRUE(bad->dataTableAssetName.empty() && bad->errorMessage.empty() && !bad->userData.has_value());
}

}  // namespace
}  // namespace appfw
