// DownloadEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/DownloadEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace appfw {
namespace {

// Builds one record for each of the four download events, reads back the ids and a choice of
// fields, then releases them all and looks at two again to see that they were emptied. The pool is
// shared by the whole program, so the fixture empties it before and after the test. The reads
// after release depend on the pool keeping released records alive until ClearAll runs in TearDown.
class DownloadEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(DownloadEventArgsTest, CreateFillsAndReleaseClears) {
    // The user data is wrapped in std::string because a bare literal would be held as const char*,
    // and the any_cast to std::string below would then throw.
    auto* start = DownloadStartEventArgs::Create(1, "/d/f", "http://h/f", 10, std::string("u"));
    auto* update = DownloadUpdateEventArgs::Create(1, "/d/f", "http://h/f", 20, {});
    auto* success = DownloadSuccessEventArgs::Create(1, "/d/f", "http://h/f", 30, {});
    auto* failure = DownloadFailureEventArgs::Create(2, "/d/g", "http://h/g", "refused", {});
    EXPECT_EQ(start->Id(), DownloadStartEventArgs::EventId);
    EXPECT_EQ(update->Id(), DownloadUpdateEventArgs::EventId);
    EXPECT_EQ(success->Id(), DownloadSuccessEventArgs::EventId);
    EXPECT_EQ(failure->Id(), DownloadFailureEventArgs::EventId);
    EXPECT_EQ(start->downloadPath, "/d/f");
    EXPECT_EQ(start->downloadUri, "http://h/f");
    EXPECT_EQ(std::any_cast<std::string>(start->userData), "u");
    EXPECT_EQ(start->currentLength, 10);
    EXPECT_EQ(update->currentLength, 20);
    EXPECT_EQ(success->currentLength, 30);
    EXPECT_EQ(failure->serialId, 2);
    EXPECT_EQ(failure->errorMessage, "refused");
    // The element type is spelled out because the four pointers have different types, from which a
    // braced list cannot deduce a common one.
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{start, update, success, failure})
        ReferencePool::Release(e);
    EXPECT_TRUE(start->downloadPath.empty() && start->currentLength == 0 && !start->userData.has_value());
    EXPECT_TRUE(failure->errorMessage.empty() && failure->serialId == 0);
}

}  // namespace
}  // namespace appfw
