// LoadDictionaryEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/LoadDictionaryEventArgs.h"

#include <gtest/gtest.h>

namespace appfw {
namespace {

// Checks that the success and failure records carry the values handed to Create and lose them on
// Release. The fixture empties the shared pool before and after each test, so no record passes
// from one test to another. Both records are filled before either is checked.
class LoadDictionaryEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(LoadDictionaryEventArgsTest, CreateFillsAndReleaseClears) {
    auto* ok = LoadDictionarySuccessEventArgs::Create("Localization/Default", 9);
    auto* bad = LoadDictionaryFailureEventArgs::Create("Localization/Default", "parse error", 10);
    EXPECT_EQ(ok->Id(), LoadDictionarySuccessEventArgs::EventId);
    EXPECT_EQ(bad->Id(), LoadDictionaryFailureEventArgs::EventId);
    EXPECT_EQ(ok->dictionaryAssetName, "Localization/Default");
    EXPECT_EQ(std::any_cast<int>(ok->userData), 9);
    EXPECT_EQ(bad->errorMessage, "parse error");
    EXPECT_EQ(std::any_cast<int>(bad->userData), 10);
    ReferencePool::Release(ok);
    ReferencePool::Release(bad);
    // The old pointers are read after Release, so these checks need the pool to keep released
    // records in memory.
    EXPECT_TRUE(ok->dictionaryAssetName.empty() && !ok->userData.has_value());
    EXPECT_TRUE(bad->dictionaryAssetName.empty() && bad->errorMessage.empty() && !bad->userData.has_value());
}

}  // namespace
}  // namespace appfw
