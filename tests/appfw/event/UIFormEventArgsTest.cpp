// UIFormEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/UIFormEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace appfw {
namespace {

// Covers the opened, failed and closed form records: values go in through Create, are read back,
// and must be gone after Release. The fixture clears the shared pool before and after, so each
// test starts with no pooled records.
class UIFormEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(UIFormEventArgsTest, CreateFillsAndReleaseClears) {
    // Only the address matters: it has to be non-null so that the nullptr check after release
    // proves a reset.
    auto* fakeForm = reinterpret_cast<UIForm*>(this);  // never dereferenced
    auto* opened = OpenUIFormSuccessEventArgs::Create(fakeForm, 1);
    // Passing true for the pause flag makes the later false a visible change rather than a
    // default.
    auto* failed = OpenUIFormFailureEventArgs::Create(4, "UI/Menu", "Default", true, "missing", {});
    auto* closed = CloseUIFormCompleteEventArgs::Create(5, "UI/Menu", "Default", {});
    EXPECT_EQ(opened->Id(), OpenUIFormSuccessEventArgs::EventId);
    EXPECT_EQ(failed->Id(), OpenUIFormFailureEventArgs::EventId);
    EXPECT_EQ(closed->Id(), CloseUIFormCompleteEventArgs::EventId);
    EXPECT_EQ(opened->uiForm, fakeForm);
    EXPECT_EQ(failed->serialId, 4);
    EXPECT_TRUE(failed->pauseCoveredUIForm);
    EXPECT_EQ(failed->uiGroupName, "Default");
    EXPECT_EQ(closed->uiFormAssetName, "UI/Menu");
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{opened, failed, closed})
        ReferencePool::Release(e);
    EXPECT_TRUE(opened->uiForm == nullptr && !opened->userData.has_value());
    EXPECT_TRUE(!failed->pauseCoveredUIForm && failed->uiFormAssetName.empty());
    EXPECT_EQ(closed->serialId, 0);
}

}  // namespace
}  // namespace appfw
