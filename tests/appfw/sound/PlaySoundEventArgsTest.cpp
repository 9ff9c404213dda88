// PlaySoundEventArgs: each factory fills its record from the pool and Clear empties it on release.
#include "appfw/sound/PlaySoundEventArgs.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace appfw {
namespace {

// Fills one record of each of the four play-sound event types through its factory, checks the
// fields, then releases them and checks that they read as blank. The records live in a shared
// ReferencePool, which is emptied before and after each test so that no record carries over. A
// second test covers the text names of the error codes.
class PlaySoundEventArgsTest : public ::testing::Test {
protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(PlaySoundEventArgsTest, CreateFillsAndReleaseClears) {
    // The fixture's own address serves as a non-null value that is easy to recognise; the test
    // only compares it.
    auto* fakeAgent = reinterpret_cast<SoundAgent*>(this);  // never dereferenced
    PlaySoundParams params;
    params.loop = true;
    params.priority = 64;
    auto* ok = PlaySoundSuccessEventArgs::Create(3, "Sounds/Beep.mp3", fakeAgent, 0.25f, 9);
    auto* failed = PlaySoundFailureEventArgs::Create(4, "Sounds/X.mp3", "Music", params,
                                                     PlaySoundErrorCode::LoadAssetFailure, "missing", {});
    auto* update = PlaySoundUpdateEventArgs::Create(5, "Sounds/Y.mp3", "Sound", params, 0.5f, {});
    auto* dependency =
        PlaySoundDependencyAssetEventArgs::Create(6, "Sounds/Z.mp3", "UISound", params, "Dep", 1, 2, {});
    EXPECT_EQ(ok->Id(), PlaySoundSuccessEventArgs::EventId);
    EXPECT_EQ(failed->Id(), PlaySoundFailureEventArgs::EventId);
    EXPECT_EQ(update->Id(), PlaySoundUpdateEventArgs::EventId);
    EXPECT_EQ(dependency->Id(), PlaySoundDependencyAssetEventArgs::EventId);
    // Subscribers pick events by id, so two event types must not share one.
    EXPECT_NE(ok->Id(), failed->Id());
    EXPECT_EQ(ok->soundAgent, fakeAgent);
    EXPECT_FLOAT_EQ(ok->duration, 0.25f);
    EXPECT_EQ(std::any_cast<int>(ok->userData), 9);
    EXPECT_EQ(failed->soundGroupName, "Music");
    EXPECT_EQ(failed->errorCode, PlaySoundErrorCode::LoadAssetFailure);
    EXPECT_TRUE(failed->playSoundParams.loop);
    EXPECT_EQ(failed->playSoundParams.priority, 64);
    EXPECT_FLOAT_EQ(update->progress, 0.5f);
    EXPECT_EQ(dependency->dependencyAssetName, "Dep");
    EXPECT_EQ(dependency->totalCount, 2);
    // The list type is spelled out because four different pointer types in bare braces have no
    // common type to deduce.
    for (GameEventArgs* e : std::initializer_list<GameEventArgs*>{ok, failed, update, dependency})
        ReferencePool::Release(e);
    // These reads need the pool to keep a released record allocated; Release resets the fields and
    // leaves the object in place.
    EXPECT_TRUE(ok->serialId == 0 && ok->soundAgent == nullptr && !ok->userData.has_value());
    EXPECT_TRUE(failed->errorMessage.empty() && !failed->playSoundParams.loop &&
                failed->errorCode == PlaySoundErrorCode::Unknown);
    EXPECT_TRUE(update->soundAssetName.empty() && update->progress == 0.0f);
    EXPECT_TRUE(dependency->dependencyAssetName.empty() && dependency->loadedCount == 0);
}

TEST_F(PlaySoundEventArgsTest, ErrorCodesHaveNames) {
    EXPECT_STREQ(PlaySoundErrorCodeName(PlaySoundErrorCode::IgnoredDueToLowPriority),
                 "IgnoredDueToLowPriority");
    EXPECT_STREQ(PlaySoundErrorCodeName(PlaySoundErrorCode::SoundGroupNotExist), "SoundGroupNotExist");
    // No enumerator has the value 99, so this takes the fallback name.
    EXPECT_STREQ(PlaySoundErrorCodeName(static_cast<PlaySoundErrorCode>(99)), "Unknown");
}

}  // namespace
}  // namespace appfw
