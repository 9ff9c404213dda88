// The spawn pool keeps what it spawned, lets go of what was hidden, and the match's end hides the rest.
#include "game/core/match/SpawnPool.h"

#include <gtest/gtest.h>

#include <deque>

#include "appfw/base/BaseComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityLogicRegistry.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "framework/core/Entity.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/match/MatchScope.h"
#include "game/core/services/EntityExtension.h"
#include "tests/game/core/GameCoreTestSupport.h"

namespace QV::Main {
namespace {

// An entity with no behaviour of its own, so the test sees just the showing and hiding.
class PoolProbe : public QV::Entity {
    ENGINE_COMPONENT(PoolProbe)
};

class SpawnPoolTest : public ::testing::Test {
protected:
    // The components and the "Game" group have to stand before the first Show, and the logic name
    // and the table row have to be there for it to resolve.
    void SetUp() override {
        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        root->AddComponent<appfw::ResourceComponent>()->SetAssetRoot(QV_TEST_DATA_DIR "/entity");
        root->AddComponent<appfw::EventComponent>();
        entities = root->AddComponent<appfw::EntityComponent>();
        ASSERT_TRUE(entities->AddEntityGroup("Game", 60.0f, 16, 60.0f, 0));
        GameEntryBase::SetEntity(entities);
        appfw::EntityLogicRegistry::Register<PoolProbe>("QV.Main.PoolProbe");
        scope.MakeTable<QVEntityInfo>("\t5\tspark\tEntities/Spark\n");
    }
    // The registration is static and outlives the fixture, so it is taken back by hand.
    void TearDown() override { appfw::EntityLogicRegistry::Unregister("QV.Main.PoolProbe"); }

    int Show() {
        // The entity service is handed a pointer to this record. A deque doesn't move its elements
        // when it grows at the end, so earlier pointers stay valid; a vector could break them. The
        // 5 matches the row made in SetUp.
        data.emplace_back(5);
        return EntityExtension::ShowEntity(*entities, "QV.Main.PoolProbe", "Game", 0, &data.back());
    }

    testing::GameCoreScope scope{"spawnpool"};
    engine::GameObject* root = nullptr;
    appfw::EntityComponent* entities = nullptr;
    std::deque<EntityData> data;
    SpawnPool pool;
};

TEST_F(SpawnPoolTest, HiddenEntitiesLeaveAndTheMatchEndHidesTheRest) {
    const int a = pool.Spawn([this] { return Show(); });
    const int b = pool.Spawn([this] { return Show(); });
    // A spawn that returns 0 failed; it is passed through and not counted.
    EXPECT_EQ(pool.Spawn([] { return 0; }), 0);
    EXPECT_EQ(pool.LiveCount(), 2) << "loading entities count";
    scope.headless.Frames(2);
    ASSERT_TRUE(entities->HasEntity(a));
    // The pool is not told of this hide, yet the entity drops out of its live list.
    entities->HideEntity(b);
    EXPECT_EQ(pool.Live(), (std::vector<int>{a})) << "hidden by anyone, it is back out of the pool";

    MatchScope match;
    match.Keep(pool);
    EXPECT_EQ(match.LiveCount(), 1);
    match.End();
    EXPECT_FALSE(entities->HasEntity(a));
    EXPECT_EQ(pool.LiveCount(), 0);
    const int c = pool.Spawn([this] { return Show(); });
    EXPECT_NE(c, 0) << "the pool serves the next match";
    // Once let go, the pool is no longer the match's to empty, so c survives the second End.
    match.LetGo(pool);
    match.End();
    EXPECT_EQ(pool.LiveCount(), 1);
}

}  // namespace
}  // namespace QV::Main
