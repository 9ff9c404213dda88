// The shared explosion service: a burst of each kind is shown at the point asked for, hides itself after
// its 0.6 s and gives its pooled data back, also when its match stops while it still loads.
#include "game/core/pieces/ExplosionEffects.h"

#include <gtest/gtest.h>

#include "appfw/entity/EntityComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "framework/core/GameEntryBase.h"
#include "game/core/entry/GameEntry.h"
#include "game/core/pieces/ExpEffEntity_Russian.h"
#include "tests/game/core/frame/GameFrameFixture.h"
#include "tests/game/core/frame/testgame/TapDuelGame_Russian.h"
#include "tests/support/LogCapture.h"

namespace QV::Main::testing {
namespace {

int LiveBursts() {
    return appfw::ReferencePool::GetInfo<ExpEffEntityData_Russian>().usingCount;
}

TEST(ExplosionEffectsTest, EachKindShowsWhereAskedAndHidesItself) {
    struct Case {
        void (*show)(engine::Vector3);
        engine::Vector3 at;
    } cases[] = {{&GameEntry::ShowExpEff, {1.5f, -2.0f, 0.0f}}, {&GameEntry::ShowCircleExpEff, {-3.0f, 1.0f, 0.0f}}};
    for (const Case& c : cases) {
        GameFrameFixture f;
        testsupport::LogCapture log;
        const int before = LiveBursts();
        c.show(c.at);
        f.Step(2);
        ASSERT_EQ(LiveBursts(), before + 1);
        appfw::EntityComponent* entities = GameEntryBase::Entity();
        ASSERT_NE(entities, nullptr);
        bool found = false;
        for (appfw::Entity* e : entities->GetAllLoadedEntities()) {
            if (e->Instance() == nullptr) continue;
            const engine::Vector3 p = e->Instance()->transform().Position();
            found = found || (p.x == c.at.x && p.y == c.at.y);
        }
        EXPECT_TRUE(found);
        f.H().Seconds(ExpEffEntity_Russian::kShowSeconds + 0.1f);
        EXPECT_EQ(LiveBursts(), before);
        EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());
        EXPECT_TRUE(log.warnings.empty()) << (log.warnings.empty() ? "" : log.warnings.front());
    }
}

// A burst asked for while its asset still loads, and the match stopped before it shows: its data goes back.
TEST(ExplosionEffectsTest, ABurstStillLoadingWhenTheMatchStopsGivesItsDataBack) {
    GameFrameFixture f;
    testsupport::LogCapture log;
    ASSERT_TRUE(f.EnterGame(testgame::kTapDuelType, QVPlayerType::PLAYER));
    ASSERT_TRUE(f.SkipCountdown());
    ASSERT_TRUE(f.StepUntil([] { return testgame::TapDuelGameMgr_Russian::Instance().HaveStartGame(); }, 5));
    const int before = LiveBursts();
    GameEntry::ShowExpEff({0.0f, 0.0f, 0.0f});
    ASSERT_EQ(LiveBursts(), before + 1);
    testgame::TapDuelGameMgr_Russian::Instance().StopGame();
    EXPECT_EQ(LiveBursts(), before);
    f.Step(3);
    EXPECT_EQ(LiveBursts(), before);
}

}  // namespace
}  // namespace QV::Main::testing
