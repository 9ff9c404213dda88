/*
 * Checks when particle systems start, emit, empty and stop, by stepping headless frames and
 * reading the system's state after them. Make builds an active object whose system is already
 * playing, so a test that needs a quiet start has to stop it first. A StopCounter on the same
 * object records how often the stopped hook ran and in which frame. Time moves on through the
 * fixture's frames, 60 to a second.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

struct StopCounter : Behaviour, ParticleStopListener {
    ENGINE_COMPONENT(StopCounter)
    int stopped = 0;
    int frame = -1;
    void OnParticleSystemStopped() override {
        ++stopped;
        frame = Time::FrameCount();
    }
};

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* Make(const char* name = "sparks", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        return ps;
    }
    testsupport::Headless h;
    Camera* cam = Camera::CreateMain();
};

TEST_F(ParticleSystemTest, PlayOnAwakeAndAutoPlayOff) {
    ParticleSystem* on = Make("on");
    EXPECT_TRUE(on->IsPlaying());
    GameObject* go = GameObject::Create("off");
    // Inactive while the component is added, so play-on-awake can still be turned off before the
    // system wakes; on an active object it would already be playing, like the one above.
    go->SetActive(false);
    auto* off = go->AddComponent<ParticleSystem>();
    off->SetPlayOnAwake(false);
    go->SetActive(true);
    EXPECT_FALSE(off->IsPlaying());
    EXPECT_TRUE(off->IsStopped());
    h.Frames(10);
    EXPECT_EQ(off->ParticleCount(), 0);
    EXPECT_GT(on->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StoppedHookFiresAfterDurationPlusLifetime) {
    ParticleSystem* ps = Make();
    auto* counter = ps->gameObject().AddComponent<StopCounter>();
    int actionCount = 0;
    ps->onStopped.Add([&] { ++actionCount; });
    ps->Stop(true, true);  // from play-on-awake: stop at once, one hook
    EXPECT_EQ(counter->stopped, 1);
    // Emission lasts 1 s and the last particles live 0.5 s more, so the system counts as playing
    // until 1.5 s after Play.
    ps->SetLoop(false);
    ps->SetDuration(1.0f);
    ps->SetStartLifetime(0.5f);
    ps->SetEmissionRate(30.0f);
    const int start = Time::FrameCount();
    ps->Play();
    h.Frames(89);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(counter->stopped, 1);
    h.Frame();  // 90 frames = 1.5 s
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(counter->stopped, 2);
    EXPECT_EQ(actionCount, 2);
    EXPECT_EQ(counter->frame - start, 90);
    h.Frames(30);
    EXPECT_EQ(counter->stopped, 2);  // once
}

TEST_F(ParticleSystemTest, StopLetsParticlesDieThenStops) {
    ParticleSystem* ps = Make();
    // 0.25 s is 15 frames, so the 16 frames run after Stop outlast even the youngest particle.
    ps->SetStartLifetime(0.25f);
    auto* counter = ps->gameObject().AddComponent<StopCounter>();
    h.Frames(10);
    ASSERT_GT(ps->ParticleCount(), 0);
    ps->Stop();
    // While the last particles die, the system is neither playing nor stopped.
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsStopped());
    EXPECT_FALSE(ps->IsEmitting());
    h.Frames(16);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_EQ(counter->stopped, 1);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildren) {
    ParticleSystem* parent = Make("parent");
    ParticleSystem* child = Make("child", &parent->transform());
    parent->Stop(true, true);
    EXPECT_TRUE(parent->IsStopped());
    EXPECT_TRUE(child->IsStopped());
    // With false the call stays with the parent; the default below reaches the child too.
    parent->Play(false);
    EXPECT_TRUE(parent->IsPlaying());
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    h.Frames(5);
    parent->Clear();
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 0);
    EXPECT_TRUE(child->IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsSmallRoundSprites) {
    ParticleSystem* ps = Make();
    ps->SetStartColor(Color::red());
    ps->SetStartSize(0.2f);
    // A burst with a zero rate gives an exact count: five items after one frame.
    ps->SetBurstCount(5);
    ps->SetEmissionRate(0.0f);
    h.Frame();
    const DrawList& list = RenderSystem::Current().CurrentDrawList();
    ASSERT_EQ(list.items.size(), 5u);
    for (const DrawItem& item : list.items) {
        EXPECT_EQ(item.kind, DrawKind::Particle);
        EXPECT_EQ(item.shape, SpriteShape::Circle);
        EXPECT_EQ(item.Source(), "sparks");
        EXPECT_FLOAT_EQ(item.color.r, 1.0f);
    }
}

TEST_F(ParticleSystemTest, DisablingEmptiesWithoutTheHook) {
    ParticleSystem* ps = Make();
    auto* counter = ps->gameObject().AddComponent<StopCounter>();
    h.Frames(5);
    // The system reads as stopped and empty at once, yet the hook stays silent.
    ps->gameObject().SetActive(false);
    EXPECT_TRUE(ps->IsStopped());
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_EQ(counter->stopped, 0);
}

}  // namespace
