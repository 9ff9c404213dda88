// The explosion burst: pooled data placed where asked, its particles played when shown, hidden after 0.6 s of
// game time, and its data given back to the pool exactly once.
#include "game/core/pieces/ExpEffEntity_Russian.h"

#include <gtest/gtest.h>

#include "appfw/referencepool/ReferencePool.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Headless.h"

namespace QV::Main {
namespace {

// The framework's hooks driven by the test; despawns counted instead of going through an entity service.
class DrivenBurst final : public ExpEffEntity_Russian {
public:
    void Init() { OnInit({}); }
    void Show(EntityData* data) { OnShow(std::any(data)); }
    void Hide() { OnHide(false, {}); }
    void Despawn() override {
        ++despawns;
        Hide();
    }
    int despawns = 0;
};

class ExplosionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pool's counts are the process's: start this test's from zero.
        appfw::ReferencePool::ClearAll();
        engine::GameObject* object = engine::GameObject::Create("Explosion");
        particles = object->AddComponent<engine::ParticleSystem>();
        burst = object->AddComponent<DrivenBurst>();
        burst->Init();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        ExpEffEntityData_Russian::RemoveAll();
    }
    static appfw::ReferencePoolInfo Pool() {
        return appfw::ReferencePool::GetInfo<ExpEffEntityData_Russian>();
    }

    testsupport::Headless h;
    engine::ParticleSystem* particles = nullptr;
    DrivenBurst* burst = nullptr;
};

TEST_F(ExplosionTest, PlaysWhereShownAndHidesAfterItsTimeReturningItsDataOnce) {
    ExpEffEntityData_Russian* data =
        ExpEffEntityData_Russian::Create(ExpEffEntityData_Russian::kExplosion, {1.5f, -2.0f, 0.0f});
    EXPECT_LT(data->Id(), 0);
    EXPECT_EQ(data->TypeId(), 122000);
    burst->Show(data);
    EXPECT_EQ(burst->Data(), data);
    EXPECT_EQ(burst->transform().LocalPosition(), engine::Vector3(1.5f, -2.0f, 0.0f));
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_EQ(Pool().usingCount, 1);
    h.Seconds(0.5f);
    EXPECT_EQ(burst->despawns, 0);
    EXPECT_TRUE(particles->IsPlaying());
    h.Seconds(0.15f);
    EXPECT_EQ(burst->despawns, 1);
    EXPECT_FALSE(particles->IsPlaying());
    EXPECT_EQ(burst->Data(), nullptr);
    EXPECT_EQ(Pool().usingCount, 0);
    EXPECT_EQ(Pool().releaseCount, 1);
    // A second hide (the framework hiding it again) gives nothing back twice.
    burst->Hide();
    EXPECT_EQ(Pool().releaseCount, 1);
    // A new burst reuses the pooled record.
    EXPECT_EQ(ExpEffEntityData_Russian::Create(ExpEffEntityData_Russian::kCircleExplosion, {}), data);
    EXPECT_EQ(data->TypeId(), 123000);
    data->Recycle();
}

TEST_F(ExplosionTest, ItsTimeIsGameTimeSoAPauseHoldsIt) {
    burst->Show(ExpEffEntityData_Russian::Create(ExpEffEntityData_Russian::kExplosion, {}));
    engine::Time::SetTimeScale(0.0f);
    h.Seconds(2.0f);
    EXPECT_EQ(burst->despawns, 0);
    engine::Time::SetTimeScale(1.0f);
    h.Seconds(0.7f);
    EXPECT_EQ(burst->despawns, 1);
}

}  // namespace
}  // namespace QV::Main
