// LoadSceneEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/event/LoadSceneEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace appfw {
namespace {

// Fills the four scene-loading records side by side, reads them back, then releases them and looks
// for empty fields. The pool is shared state, so the fixture clears it around each test. Ids are
// compared with each class's own EventId.
class LoadSceneEventArgsTest : public ::testing::Test {
  protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(LoadSceneEventArgsTest, CreateFillsAndReleaseClears) {
    auto* ok = LoadSceneSuccessEventArgs::Create("Scene/Menu", {});
    auto* bad = LoadSceneFailureEventArgs::Create("Scene/Menu", "gone", {});
    auto* update = LoadSceneUpdateEventArgs::Create("Scene/Menu", 0.5f, {});
    // The counts 2 and 5 differ, so a factory that swapped loaded and total would fail below.
    auto* dep = LoadSceneDependencyAssetEventArgs::Create("Scene/Menu", "Atlas/Ui", 2, 5, {});
    EXPECT_EQ(ok->Id(), LoadSceneSuccessEventArgs::EventId);
    EXPECT_EQ(bad->Id(), LoadSceneFailureEventArgs::EventId);
    EXPECT_EQ(update->Id(), LoadSceneUpdateEventArgs::EventId);
    EXPECT_EQ(dep->Id(), LoadSceneDependencyAssetEventArgs::EventId);
    EXPECT_EQ(ok->sceneAssetName, "Scene/Menu");
    EXPECT_EQ(bad->errorMessage, "gone");
    EXPECT_FLOAT_EQ(update->progress, 0.5f);
    EXPECT_EQ(dep->dependencyAssetName, "Atlas/Ui");
    EXPECT_EQ(dep->loadedCount, 2);
    EXPECT_EQ(dep->totalCount, 5);
    // The list type is spelled out because the four pointers have different types and a bare
    // braced list could not be deduced.
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{ok, bad, update, dep})
        ReferencePool::Release(e);
    EXPECT_TRUE(ok->sceneAssetName.empty() && bad->errorMessage.empty());
    EXPECT_EQ(update->progress, 0.0f);
    EXPECT_TRUE(dep->loadedCount == 0 && dep->totalCount == 0 && dep->dependencyAssetName.empty());
}

}  // namespace
}  // namespace appfw
