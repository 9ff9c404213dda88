// WebRequestEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/WebRequestEventArgs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace appfw {
namespace {

// Runs a success record and then a failure record through fill, release and emptied state, one
// after the other. The response bytes are compared as a whole vector, so both length and content
// count. The pool is cleared around the test because it outlives the fixture.
class WebRequestEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(WebRequestEventArgsTest, CreateFillsAndReleaseClears) {
    const std::vector<std::uint8_t> body{1, 2, 3};
    auto* ok = WebRequestSuccessEventArgs::Create(7, "http://h/a", body, 5);
    EXPECT_EQ(ok->Id(), WebRequestSuccessEventArgs::EventId);
    EXPECT_EQ(ok->serialId, 7);
    EXPECT_EQ(ok->webRequestUri, "http://h/a");
    EXPECT_EQ(ok->webResponseBytes, body);
    EXPECT_EQ(std::any_cast<int>(ok->userData), 5);
    ReferencePool::Release(ok);
    // These reads happen after Release but before the next Create, so no later request can have
    // refilled the record.
    EXPECT_EQ(ok->serialId, 0);
    EXPECT_TRUE(ok->webRequestUri.empty() && ok->webResponseBytes.empty() && !ok->userData.has_value());

    auto* bad = WebRequestFailureEventArgs::Create(8, "http://h/b", "timeout", {});
    EXPECT_EQ(bad->Id(), WebRequestFailureEventArgs::EventId);
    EXPECT_EQ(bad->serialId, 8);
    EXPECT_EQ(bad->errorMessage, "timeout");
    ReferencePool::Release(bad);
    EXPECT_TRUE(bad->webRequestUri.empty() && bad->errorMessage.empty());
}

}  // namespace
}  // namespace appfw
