// Skeleton players on objects: initial animation on wake, advance only while enabled, copies independent.
#include "engine/animation/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Headless.h"

using engine::GameObject;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonGraphic;

namespace {
// Builds the full path itself, so the tests that use it don't depend on the asset root.
std::shared_ptr<SkeletonData> Chest() {
    return SkeletonData::LoadFile(std::string(QV_TEST_DATA_DIR) + "/animation/chest.json");
}
}  // namespace

TEST(SkeletonAnimationTest, AppearThenIdleThroughTheFrame) {
    testsupport::Headless h;
    auto* chest = GameObject::Create("Chest")->AddComponent<SkeletonAnimation>();
    chest->SetSkeletonData(Chest());
    int completes = 0;
    chest->State().onComplete.Add([&](engine::TrackEntry&) { ++completes; });
    chest->State().SetAnimation(0, "open", false);
    // Queued behind "open" and starts when that is done, which has happened by frame 31, 0.5 s
    // after the first sample.
    chest->State().AddAnimation(0, "Standby", true, 0.0f);
    h.Frames(1 + 30);
    EXPECT_EQ(chest->State().GetCurrent(0)->AnimationName(), "Standby");
    h.Frames(120);
    // One completion comes from "open", which plays once, and two from the looping "Standby"
    // during the 120 frames, 2 s, that follow. A looping track thus reports each round, not just
    // its end.
    EXPECT_EQ(completes, 1 + 2);
}

TEST(SkeletonAnimationTest, InitialSkinAndAnimationOnWakeForBothVariants) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Boss");
    // Kept inactive so that the initial skin and animation are set before the components wake.
    // They are applied on waking, so track 0 is still empty until the object is switched on.
    go->SetActive(false);
    auto* world = go->AddComponent<SkeletonAnimation>();
    auto* ui = go->AddComponent<SkeletonGraphic>();
    // Both variants run through the same steps as their common base. The casts are needed because
    // a braced list in a range-for must hold elements of one type.
    for (engine::SkeletonPlayer* p :
         {static_cast<engine::SkeletonPlayer*>(world), static_cast<engine::SkeletonPlayer*>(ui)}) {
        p->SetSkeletonData(Chest());
        p->initialSkin = "gold";
        p->initialAnimation = "Loop";
        p->initialLoop = true;
    }
    EXPECT_EQ(world->State().GetCurrent(0), nullptr);
    go->SetActive(true);
    for (engine::SkeletonPlayer* p :
         {static_cast<engine::SkeletonPlayer*>(world), static_cast<engine::SkeletonPlayer*>(ui)}) {
        ASSERT_NE(p->State().GetCurrent(0), nullptr);
        EXPECT_EQ(p->State().GetCurrent(0)->AnimationName(), "Loop");
        EXPECT_EQ(p->GetSkeleton().Skin(), "gold");
    }
    EXPECT_EQ(world->TypeName(), "SkeletonAnimation");
    EXPECT_EQ(ui->TypeName(), "SkeletonGraphic");
}

TEST(SkeletonAnimationTest, AdvancesOnlyWhileEnabledAndActiveWithItsTimeScale) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Flag");
    auto* player = go->AddComponent<SkeletonAnimation>();
    player->SetSkeletonData(Chest());
    // The entry is kept to read the track's own time, which shows whether the player advanced even
    // when nothing is visible.
    auto entry = player->State().SetAnimation(0, "Loop", true);
    h.Frames(1 + 30);
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4f);
    // 30 frames pass with the object inactive and 30 more with only the component disabled.
    // Neither may move the track from 0.5, and it must go on from there afterwards instead of
    // starting over.
    go->SetActive(false);  // hidden
    h.Frames(30);
    go->SetActive(true);
    player->SetEnabled(false);
    h.Frames(30);
    player->SetEnabled(true);
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4f);
    player->SetTimeScale(2.0f);
    // At time scale 2, 15 frames add 15 × 2/60 = 0.5, which takes the track from 0.5 to 1.0.
    h.Frames(15);
    EXPECT_NEAR(entry->TrackTime(), 1.0f, 1e-4f);
}

TEST(SkeletonAnimationTest, InstantiatedCopyHasItsOwnTracks) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Lid");
    auto* player = go->AddComponent<SkeletonAnimation>();
    player->SetSkeletonData(Chest());
    player->initialAnimation = "Standby";
    player->initialLoop = true;
    // Gives the original a track that differs from its initial animation, so the checks below can
    // tell a copied track from a newly started one.
    player->State().SetAnimation(0, "open", false);
    GameObject* copy = GameObject::Instantiate(*go);
    auto* other = copy->GetComponent<SkeletonAnimation>();
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->State().GetCurrent(0), nullptr);
    // The copy takes over the settings and starts from its initial animation, while "open" goes on
    // in the original alone.
    EXPECT_EQ(other->State().GetCurrent(0)->AnimationName(), "Standby");
    EXPECT_EQ(player->State().GetCurrent(0)->AnimationName(), "open");
}

TEST(SkeletonAnimationTest, DataAssetByPath) {
    // The asset root is global, so it is saved here and put back after the inner scope has
    // destroyed the app.
    const std::string root = engine::Paths::AssetRoot();
    engine::Paths::SetAssetRoot(QV_TEST_DATA_DIR);
    {
        testsupport::Headless h;
        auto* player = GameObject::Create("Chest")->AddComponent<SkeletonAnimation>();
        EXPECT_TRUE(player->SetSkeletonDataAsset("animation/chest.json"));
        ASSERT_NE(player->Data(), nullptr);
        EXPECT_EQ(player->Data()->Name(), "chest");
        // Loading the same path again returns the very object the player holds, so the data is
        // shared between its users and not read anew for each.
        EXPECT_EQ(SkeletonData::Load("animation/chest.json").get(), player->Data());
        testsupport::LogCapture log;
        EXPECT_FALSE(player->SetSkeletonDataAsset("animation/none.json"));
        // A failed load returns false and logs an error but keeps the previous data, so the player
        // still has a skeleton to show.
        EXPECT_EQ(player->Data()->Name(), "chest");
        EXPECT_FALSE(log.errors.empty());
    }
    engine::Paths::SetAssetRoot(root);
}
