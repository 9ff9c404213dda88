/*
 * Drives a pooled character actor through a small hand-built scene and checks how its movement,
 * animation clips and knock-back affect one another. The fixture builds the object tree with its
 * clips first, then initialises and shows the actor, so each test starts from a shown actor at the
 * origin. Movement comes in two ways: a ready pose handed to FollowMotion, or a direction and
 * speed handed to MovePlayer. A knock-back runs as a tween on the actor's transform and holds
 * MovePlayer back while IsColing is true.
 */
#include "game/core/pieces/FatBoyEntity_Russian.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EntityData.h"
#include "tests/support/Headless.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using QV::Main::FatBoyEntity_Russian;

// Lets the tests call the OnInit and OnShow hooks directly, without an entity system to drive
// them.
class TestActor final : public FatBoyEntity_Russian {
    ENGINE_COMPONENT(TestActor)
public:
    void Init() { OnInit({}); }
    void Show(QV::EntityData* data) { OnShow(std::any(data)); }
};

class FatBoyTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = engine::GameObject::Create("Actor");
        engine::GameObject* anim = engine::GameObject::Create("anim", &root->transform());
        auto* clips = anim->AddComponent<engine::Animation>();
        for (const char* name : {"run", "stop", "death"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->SetLength(1.0f);
            clip->SetWrapMode(engine::WrapMode::Loop);
            clips->AddClip(clip, name);
        }
        engine::GameObject* body = engine::GameObject::Create("body", &anim->transform());
        auto* hands = body->AddComponent<engine::Animation>();
        for (const char* name : {"run_hand", "hold_hand", "jump_hand"}) {
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->SetLength(1.0f);
            clip->SetWrapMode(engine::WrapMode::Loop);
            hands->AddClip(clip, name);
        }
        actor = root->AddComponent<TestActor>();
        other = engine::GameObject::Create("Other");
        actor->Init();
        actor->Show(&data);
        h.Frame();
    }

    testsupport::Headless h;
    QV::EntityData data{1, 1};
    TestActor* actor = nullptr;
    engine::GameObject* other = nullptr;
};

// The cases share one actor and depend on their order: facing 0 has no left or right part, so the
// third case still expects the scale of 1 that the second one set.
TEST_F(FatBoyTest, FollowsARulesBodyRunningOrStandingAndLooksTheWayItRuns) {
    struct Case {
        float facing;
        bool run;
        const char* clip;
        float scaleX;
    } cases[] = {{90.0f, true, "run", -1.0f},   // running to the left
                 {-90.0f, true, "run", 1.0f},   // to the right
                 {0.0f, true, "run", 1.0f},     // straight up keeps the last side
                 {-90.0f, false, "stop", 1.0f}};
    for (const Case& c : cases) {
        QV::Main::FatBoyMotion m;
        m.pos = {1.5f, -2.0f};
        m.facing = c.facing;
        actor->FollowMotion(m, c.run);
        h.Frame();
        EXPECT_EQ(actor->transform().Position(), Vector3(1.5f, -2.0f, 0.0f));
        EXPECT_TRUE(actor->BodyAnimation()->IsPlaying(c.clip)) << c.clip;
        EXPECT_EQ(actor->transform().LocalScale().x, c.scaleX) << c.facing;
    }
}

TEST_F(FatBoyTest, MovesAlongTheDirectionScaledByItsLength) {
    actor->MovePlayer(Vector2(0, 0), 6.0f);
    EXPECT_EQ(actor->transform().Position(), Vector3::zero());
    EXPECT_TRUE(actor->BodyAnimation()->IsPlaying("stop"));
    h.Frame();
    // DeltaTime is read after the frame, and no frame runs between the moves below, so they cover
    // 6 * dt for a full direction and 3 * dt for one of length 0.5.
    const float dt = engine::Time::DeltaTime();
    actor->MovePlayer(Vector2(1, 0), 6.0f);
    EXPECT_NEAR(actor->transform().Position().x, 6.0f * dt, 1e-4f);
    EXPECT_TRUE(actor->BodyAnimation()->IsPlaying("run"));
    EXPECT_TRUE(actor->HandAnimation()->IsPlaying("run_hand"));
    actor->transform().SetPosition(Vector3::zero());
    // With the hold on, a running actor plays hold_hand where it played run_hand above.
    actor->AnimHold(true);
    actor->MovePlayer(Vector2(0, 0.5f), 6.0f);
    EXPECT_NEAR(actor->transform().Position().y, 3.0f * dt, 1e-4f);
    EXPECT_TRUE(actor->HandAnimation()->IsPlaying("hold_hand"));
}

TEST_F(FatBoyTest, KnockBackBlocksMovesAndOnlyTheLastCallbackRuns) {
    other->transform().SetPosition(Vector3(-1, 0, 0));
    int first = 0, second = 0;
    actor->CollidWithPlayer(other->transform(), 2.0f, [&] { ++first; });
    // The second push starts before a frame has passed and replaces the first, so the actor ends
    // at x = 1, not at 2 or 3.
    actor->CollidWithPlayer(other->transform(), 1.0f, [&] { ++second; });
    EXPECT_TRUE(actor->IsColing());
    const Vector3 before = actor->transform().Position();
    actor->MovePlayer(Vector2(0, 1), 6.0f);
    EXPECT_EQ(actor->transform().Position(), before);
    h.Seconds(0.3f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(actor->IsColing());
    EXPECT_NEAR(actor->transform().Position().x, 1.0f, 1e-3f);
    // Two actors at the same place: no push, but moves still wait for the knock-back.
    other->transform().SetPosition(actor->transform().Position());
    actor->CollidWithPlayer(other->transform(), 1.0f);
    EXPECT_TRUE(actor->IsColing());
    h.Seconds(0.2f);
    EXPECT_FALSE(actor->IsColing());
}

TEST_F(FatBoyTest, AKilledKnockBackNeverFreezesThePooledActor) {
    actor->AnimDead();
    // The death clip has to survive a knock-back: the push must not switch the body to another
    // clip.
    actor->CollidWithPlayer(other->transform(), 1.0f);
    EXPECT_TRUE(actor->BodyAnimation()->IsPlaying("death"));
    // The push is killed from outside (as when its object is hidden and pooled).
    engine::Tweens::Kill(&actor->transform());
    EXPECT_FALSE(actor->IsColing());
    actor->CollidWithPlayer(other->transform(), 1.0f);
    // Showing the actor again while a push is still active clears the blocked state, so a reused
    // actor can move.
    actor->Show(&data);
    EXPECT_FALSE(actor->IsColing());
    h.Frame();
    const Vector3 before = actor->transform().Position();
    actor->MovePlayer(Vector2(1, 0), 6.0f);
    EXPECT_NE(actor->transform().Position(), before);
}

}  // namespace
