// Typed entity service: the operation table, showing through the entity table (and failing without a row),
// party-aware hiding by group, and the random sound pick.
#include "game/core/services/EntityExtension.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "appfw/entity/EntityLogicRegistry.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "appfw/sound/SoundComponent.h"
#include "engine/core/Random.h"
#include "framework/core/Entity.h"
#include "game/core/data/QVEntityInfo.h"
#include "game/core/data/QVSoundInfo.h"
#include "game/core/services/ShopPreviewEntityData.h"
#include "game/core/services/SoundExtension.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/support/LogCapture.h"

namespace QV::Main {
namespace {

using testing::GameCoreScope;

// Has no behaviour of its own. It is registered under the logic names the tests show, so a
// successful cast to it proves that the registry built the logic.
class ProbeEntity : public QV::Entity {
    ENGINE_COMPONENT(ProbeEntity)
};

class EntityServiceTest : public ::testing::Test {
protected:
    // The groups have to exist before anything is shown, because each show names one of them. A
    // failed ASSERT here ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        auto* resource = root->AddComponent<appfw::ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/entity");
        root->AddComponent<appfw::EventComponent>();
        entities = root->AddComponent<appfw::EntityComponent>();
        for (std::string_view group : {"Game", "Effect", "Shop", "Party"}) {
            ASSERT_TRUE(entities->AddEntityGroup(std::string(group), 60.0f, 16, 60.0f, 0));
        }
        GameEntryBase::SetEntity(entities);
        // One class serves both names: the first is the logic that the typed hat operation asks
        // for, the second is the one ShowIn passes.
        for (const char* logic : {"QV.Main.ShopHatEntity_Russian", "QV.Main.Probe"}) {
            appfw::EntityLogicRegistry::Register<ProbeEntity>(logic);
        }
        // The only two rows are 260011 for the typed hat test and 5 for the tests that use ShowIn.
        // An id such as 424242 therefore has no row.
        scope.MakeTable<QVEntityInfo>("\t260011\that\tEntities/Ball\n\t5\tspark\tEntities/Spark\n");
    }
    // The logic registry and the party query are static and outlive the fixture. Uninstalling here
    // also covers a test that stops at a failed ASSERT before its own Uninstall.
    void TearDown() override {
        appfw::EntityLogicRegistry::Unregister("QV.Main.ShopHatEntity_Russian");
        appfw::EntityLogicRegistry::Unregister("QV.Main.Probe");
        PartyStateQuery::Uninstall();
    }
    // Goes past the typed operations so that one table row can be shown in whichever group a test
    // needs. The data is passed by address, and the shown logic later returns that same address.
    int ShowIn(std::string_view group, EntityData& data) {
        return EntityExtension::ShowEntity(*entities, "QV.Main.Probe", group, 0, &data);
    }
    bool Shown(int id) const { return entities->GetEntity(id) != nullptr; }

    GameCoreScope scope{"entities"};
    engine::GameObject* root = nullptr;
    appfw::EntityComponent* entities = nullptr;
};

// Needs no fixture, since the operation table can be read without components or data tables.
TEST(EntityOperations, OneTypedOperationPerPairInFourGroups) {
    const auto operations = EntityExtension::Operations();
    ASSERT_EQ(operations.size(), 137u);
    std::map<std::string_view, int> groups;
    std::set<std::string_view> names;
    for (const auto& op : operations) {
        ++groups[op.group];
        names.insert(op.name);
        // The prefix has eight characters. A shorter logic name would yield a shorter substring
        // and fail the comparison without throwing.
        EXPECT_EQ(op.logicType.substr(0, 8), "QV.Main.");
    }
    // As many distinct names as rows, so no two operations share a name.
    EXPECT_EQ(names.size(), 137u);
    // 112 + 12 + 7 + 6 = 137, which leaves no room for an operation in a fifth group. A missing
    // group would read as 0 here, because operator[] inserts it.
    EXPECT_EQ(groups["Game"], 112);
    EXPECT_EQ(groups["Effect"], 12);
    EXPECT_EQ(groups["Shop"], 7);
    EXPECT_EQ(groups["Party"], 6);
    EXPECT_EQ(operations.front().name, "ShowExploEffect");
    EXPECT_EQ(operations.back().name, "ShowRacingCarsSceneEntity");
}

TEST_F(EntityServiceTest, ATypedOperationShowsThroughTheTableWithItsData) {
    ShopHatEntityData_Russian data(260011, {1.0f, 2.0f, 0.0f}, 1, nullptr);
    const int id = EntityExtension::ShowShopHatEntity(*entities, &data);
    // The returned id is the data's own serial id, not the table id 260011, and it is negative.
    EXPECT_EQ(id, data.Id());
    EXPECT_LT(id, 0);
    // The lookup comes after two frames, which gives the load time to finish.
    scope.headless.Frames(2);
    ASSERT_TRUE(Shown(id));
    // The cast gives null both for a missing entity and for a logic of another type, so the ASSERT
    // below covers both.
    auto* logic = dynamic_cast<ProbeEntity*>(EntityExtension::GetGameEntity(*entities, id));
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->GetEntityData(), &data);
    // The test never names a group; "Shop" comes from the typed operation.
    EXPECT_EQ(entities->GetEntity(id)->GetEntityGroup()->Name(), "Shop");
}

TEST_F(EntityServiceTest, NoDataOrNoTableRowShowsNothingAndReturnsZero) {
    testsupport::LogCapture log;
    // The cast gives the null pointer a data type, which a bare nullptr would not carry into the
    // call.
    EXPECT_EQ(EntityExtension::ShowShopHatEntity(*entities, static_cast<ShopHatEntityData_Russian*>(nullptr)),
              0);
    EXPECT_TRUE(log.WarningContains("Data is invalid."));
    ShopHatEntityData_Russian unknown(424242, {}, 0, nullptr);
    EXPECT_EQ(EntityExtension::ShowShopHatEntity(*entities, &unknown), 0);
    EXPECT_TRUE(log.WarningContains("Can not load entity id '424242' from data table."));
    // Frames run even after the refusal, so that an entity loading late would be noticed.
    scope.headless.Frames(2);
    EXPECT_FALSE(Shown(unknown.Id()));
}

TEST_F(EntityServiceTest, HidingInAPartyKeepsThePartyAndShopEntities) {
    // All four use table row 5 but have ids of their own, so each can be looked up separately.
    EntityData game(5), effect(5), shop(5), party(5);
    ShowIn("Game", game);
    ShowIn("Effect", effect);
    ShowIn("Shop", shop);
    ShowIn("Party", party);
    scope.headless.Frames(2);
    ASSERT_TRUE(Shown(game.Id()) && Shown(effect.Id()) && Shown(shop.Id()) && Shown(party.Id()));
    // The view is built anew on each query. MiniMatch is the process that makes the service treat
    // the player as being in a party.
    PartyStateQuery::Install([] {
        PartyStateView v;
        v.NowGameProcess = PartyProcess::MiniMatch;
        return v;
    });
    // The hiding is visible at once: the checks below run without another frame.
    EntityExtension::HideAllLoadedEntitiesNew(*entities);
    EXPECT_FALSE(Shown(game.Id()));
    EXPECT_FALSE(Shown(effect.Id()));
    EXPECT_TRUE(Shown(shop.Id()));
    EXPECT_TRUE(Shown(party.Id()));
    PartyStateQuery::Uninstall();
    // The same call without a party hides the two entities left, so only the party state had kept
    // them.
    EntityExtension::HideAllLoadedEntitiesNew(*entities);
    EXPECT_FALSE(Shown(shop.Id()));
    EXPECT_FALSE(Shown(party.Id()));
}

TEST_F(EntityServiceTest, HidingByGroupSkipsUnknownGroups) {
    EntityData a(5), b(5);
    ShowIn("Game", a);
    ShowIn("Game", b);
    scope.headless.Frames(2);
    // The unknown group comes first, so a loop that stopped at it would leave both entities shown.
    EntityExtension::HideGroupEntites(*entities, {"NoSuchGroup", "Game"});
    EXPECT_FALSE(Shown(a.Id()));
    EXPECT_FALSE(Shown(b.Id()));
}

TEST_F(EntityServiceTest, ARandomSoundFromAnEmptyListPlaysNothing) {
    auto* sound = root->AddComponent<appfw::SoundComponent>();
    ASSERT_TRUE(sound->AddSoundGroup("Sound"));
    scope.MakeTable<QVSoundInfo>(
        "\t70\t\tEffect/Game_CutFruit_Ting\t1\t2\t0\tFalse\n\t71\t\tEffect/"
        "Game_CutFruit_OK\t1\t2\t0\tFalse\n");
    // The sound service keeps static state, so it is reset before use and again at the end, to
    // carry nothing into other tests.
    SoundExtension::Reset();
    EXPECT_FALSE(EntityExtension::PlayerSoundRand(*sound, {}).has_value());
    const std::vector<SoundType> sounds{SoundType::Game_CutFruit_Ting, SoundType::Game_CutFruit_OK};
    // A scripted value fixes the pick. The check only asks for a played sound, so either entry of
    // the list would satisfy it.
    engine::Random::PushScripted(0.9f);
    EXPECT_TRUE(EntityExtension::PlayerSoundRand(*sound, sounds).has_value());
    engine::Random::ClearScripted();
    SoundExtension::Reset();
}

}  // namespace
}  // namespace QV::Main
