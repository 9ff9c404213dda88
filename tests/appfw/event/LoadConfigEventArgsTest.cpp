// LoadConfigEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/LoadConfigEventArgs.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

// Creates a success and a failure record for the same config asset, compares their ids and fields,
// releases both and reads them again to see that they were reset. The fixture empties the shared
// pool around the test, and until then released records stay readable.
class LoadConfigEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(LoadConfigEventArgsTest, CreateFillsAndReleaseClears) {
    auto* ok = LoadConfigSuccessEventArgs::Create("Config/Default", 9);
    auto* bad = LoadConfigFailureEventArgs::Create("Config/Default", "parse error", 10);
    EXPECT_EQ(ok->Id(), LoadConfigSuccessEventArgs::EventId);
    EXPECT_EQ(bad->Id(), LoadConfigFailureEventArgs::EventId);
    EXPECT_EQ(ok->configAssetName, "Config/Default");
    // any_cast needs the exact stored type, and a literal 9 is held as int. The values 9 and 10
    // differ so that mixed-up records would show.
    EXPECT_EQ(std::any_cast<int>(ok->userData), 9);
    EXPECT_EQ(bad->errorMessage, "parse error");
    EXPECT_EQ(std::any_cast<int>(bad->userData), 10);
    ReferencePool::Release(ok);
    ReferencePool::Release(bad);
    EXPECT_TRUE(ok->configAssetName.empty() && !ok->userData.has_value());
    EXPECT_TRUE(bad->configAssetName.empty() && bad->errorMessage.empty() && !bad->userData.has_value());
}

}  // namespace
}  // namespace appfw
