// ResourceUpdateEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/ResourceUpdateEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace appfw {
namespace {

// Follows the start, changed, success and failure records of a resource update from Create through
// Release. All four are alive at once, and the pool is cleared on both sides of the test. After
// release, only fields of the start and failure records are read again.
class ResourceUpdateEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(ResourceUpdateEventArgsTest, CreateFillsAndReleaseClears) {
    // The last three numbers are distinct, so the checks for zipLength 9 and retryCount 2 catch
    // arguments stored in the wrong field.
    auto* start = ResourceUpdateStartEventArgs::Create("r", "g", "/p", "http://u", 1, 9, 2);
    auto* changed = ResourceUpdateChangedEventArgs::Create("r", "/p", "http://u", 4, 9);
    auto* success = ResourceUpdateSuccessEventArgs::Create("r", "/p", "http://u", 12, 9);
    // Here 3 is the total retry count and 1 the argument before it; the check on 3 tells them
    // apart.
    auto* failure = ResourceUpdateFailureEventArgs::Create("r", "http://u", 1, 3, "crc");
    EXPECT_EQ(start->Id(), ResourceUpdateStartEventArgs::EventId);
    EXPECT_EQ(changed->Id(), ResourceUpdateChangedEventArgs::EventId);
    EXPECT_EQ(success->Id(), ResourceUpdateSuccessEventArgs::EventId);
    EXPECT_EQ(failure->Id(), ResourceUpdateFailureEventArgs::EventId);
    EXPECT_EQ(start->groupName, "g");
    EXPECT_EQ(start->zipLength, 9);
    EXPECT_EQ(start->retryCount, 2);
    EXPECT_EQ(changed->currentLength, 4);
    EXPECT_EQ(success->length, 12);
    EXPECT_EQ(failure->totalRetryCount, 3);
    EXPECT_EQ(failure->errorMessage, "crc");
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{start, changed, success, failure})
        ReferencePool::Release(e);
    EXPECT_TRUE(start->name.empty() && start->retryCount == 0 && start->zipLength == 0);
    EXPECT_TRUE(failure->name.empty() && failure->totalRetryCount == 0);
}

}  // namespace
}  // namespace appfw
