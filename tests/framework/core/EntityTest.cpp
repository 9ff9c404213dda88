// Entity logic base and hide helpers over the framework's entity component.
#include "framework/core/Entity.h"

#include <gtest/gtest.h>

#include "appfw/base/BaseComponent.h"
#include "appfw/entity/Entity.h"
#include "appfw/entity/EntityComponent.h"
#include "appfw/entity/EntityGroup.h"
#include "appfw/entity/EntityLogicRegistry.h"
#include "appfw/event/EventComponent.h"
#include "appfw/referencepool/ReferencePool.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/scene/GameObject.h"
#include "framework/core/GameEntryBase.h"
#include "framework/core/KRXEntityLogic.h"
#include "tests/appfw/utility/LogCapture.h"
#include "tests/support/Headless.h"

namespace QV {
namespace {

// Runs entity logic on a real entity component without a display: ShowEntity loads a prefab over
// some frames, creates the logic class registered under a name and passes it the data record as
// std::any. The tests then look at the placed object, at the log lines for unusable data, and at
// the helpers that hide entities which are attached, under another parent, still loading or
// already gone. The records belong to the tests, and an entity keeps only a pointer to its record,
// so a record has to outlive the entity shown with it.
const std::string kBall = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Ball.prefab";
constexpr const char* kLogic = "QV.Test.BallEntity";

class BallEntity : public Entity {
    ENGINE_COMPONENT(BallEntity)
};

struct BallData : EntityData {
    using EntityData::EntityData;
};

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ShowEntity finds the class by this name, so it is registered before any show. The
        // registry outlives the test, which is why TearDown removes the name again.
        appfw::EntityLogicRegistry::Register<BallEntity>(kLogic);
        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        auto* resource = root->AddComponent<appfw::ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/entity");
        root->AddComponent<appfw::EventComponent>();
        entities = root->AddComponent<appfw::EntityComponent>();
        // Every show in these tests names the group Game, so it has to exist first.
        ASSERT_TRUE(entities->AddEntityGroup("Game", 60.0f, 16, 60.0f, 0));
    }
    void TearDown() override { appfw::EntityLogicRegistry::Unregister(kLogic); }

    // Shows the record's entity and runs up to five frames until its logic can be found; the
    // result is null if it never appears, so callers that use it check it first. The static_cast
    // holds because kLogic is registered for BallEntity. The record is cast to EntityData* because
    // std::any would otherwise hold a BallData*, which is not recognised.
    BallEntity* Show(BallData& data) {
        entities->ShowEntity(data.Id(), kLogic, kBall, "Game", 0, static_cast<EntityData*>(&data));
        for (int i = 0; i < 5 && EntityExtensionBase::GetGameEntity(*entities, data.Id()) == nullptr; ++i)
            h.Frame();
        return static_cast<BallEntity*>(EntityExtensionBase::GetGameEntity(*entities, data.Id()));
    }

    // Members are destroyed in reverse order, so the capture declared first is still there while
    // the headless engine is taken down.
    appfw::testing::LogCapture logs;
    testsupport::Headless h;
    engine::GameObject* root = nullptr;
    appfw::EntityComponent* entities = nullptr;
};

TEST_F(EntityTest, ShowNamesAndPlacesTheObjectFromItsData) {
    BallData data(-100, 7);
    // The position is set before the show, since the object is placed from the record at that
    // moment.
    data.SetPosition({1, 2, 0});
    BallEntity* ball = Show(data);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetEntityData(), &data);
    EXPECT_EQ(ball->Id(), -100);
    EXPECT_EQ(ball->gameObject().Name(), "[Entity -100]");
    EXPECT_EQ(ball->transform().LocalPosition().y, 2.0f);
}

TEST_F(EntityTest, ShowTakesDataOfDerivedTypesThroughTheirBasePointer) {
    BallData typed(-110, 7);
    typed.SetPosition({0, 3, 0});
    entities->ShowEntity(typed.Id(), kLogic, kBall, "Game", 0, EntityData::AsUserData(&typed));
    BallData* pooled = appfw::ReferencePool::Acquire<BallData>();
    pooled->Fill(-111, 7);
    // Passes the record as the pool's base type, the second pointer type that is accepted beside
    // EntityData*.
    entities->ShowEntity(pooled->Id(), kLogic, kBall, "Game", 0, static_cast<appfw::IReference*>(pooled));
    h.Frames(3);
    for (BallData* data : {&typed, pooled}) {
        auto* ball = static_cast<BallEntity*>(EntityExtensionBase::GetGameEntity(*entities, data->Id()));
        ASSERT_NE(ball, nullptr) << data->Id();
        EXPECT_EQ(ball->GetEntityData(), data);
        EXPECT_EQ(ball->gameObject().Name(), "[Entity " + std::to_string(data->Id()) + "]");
    }
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0u);
    // The entity is hidden before its record goes back to the pool, because the logic still points
    // to that record.
    entities->HideEntity(pooled->Id());
    appfw::ReferencePool::Release(pooled);
}

class ScriptBall : public KRXEntityLogic {
    ENGINE_COMPONENT(ScriptBall)
};

TEST_F(EntityTest, ScriptLogicTakesTheBasePointerOfATypedShow) {
    constexpr const char* kScript = "QV.Test.ScriptBall";
    appfw::EntityLogicRegistry::Register<ScriptBall>(kScript);
    KRXEntityData data;
    // The third argument names the script logic and comes back from HotfixEntityLogicName(); the
    // last one leaves the user data empty.
    data.Fill(-113, 7, "Hotfix.Ball", {});
    entities->ShowEntity(data.Id(), kScript, kBall, "Game", 0, EntityData::AsUserData(&data));
    h.Frames(3);
    const appfw::Entity* entity = entities->GetEntity(data.Id());
    ASSERT_NE(entity, nullptr);
    // A checked cast, so a logic object of another class fails the test instead of being misused.
    auto* logic = dynamic_cast<ScriptBall*>(entity->Logic());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->Data(), &data);
    EXPECT_EQ(logic->HotfixEntityLogicName(), "Hotfix.Ball");
    EXPECT_EQ(logs.Count(engine::LogType::Error), 0u);
    appfw::EntityLogicRegistry::Unregister(kScript);
}

TEST_F(EntityTest, RawDerivedPointerIsNamedInTheLog) {
    BallData data(-112, 7);
    entities->ShowEntity(data.Id(), kLogic, kBall, "Game", 0, &data);  // a BallData*, not an EntityData*
    h.Frames(3);
    bool named = false;
    // The message has to name the helper that converts the pointer, so that a caller can tell what
    // to change.
    for (const auto& line : logs.lines)
        named = named || line.message.find("EntityData::AsUserData") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(EntityTest, ShowWithoutDataIsLoggedAndLeavesTheObject) {
    entities->ShowEntity(-101, kLogic, kBall, "Game", 0, std::string("not data"));
    // The entity is still created and can be found; only its data pointer stays null.
    h.Frames(3);
    BallEntity* ball = static_cast<BallEntity*>(EntityExtensionBase::GetGameEntity(*entities, -101));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->GetEntityData(), nullptr);
    bool logged = false;
    for (const auto& line : logs.lines)
        logged = logged || line.message.find("Entity data is invalid.") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(EntityTest, HideUnderAForeignParentGoesBackToTheGroupFirst) {
    engine::GameObject* foreign = engine::GameObject::Create("Foreign");
    BallData data(-102, 7);
    BallEntity* ball = Show(data);
    ASSERT_NE(ball, nullptr);
    ball->transform().SetParent(&foreign->transform());
    // The record is told about the new parent as well as the transform, so that the two agree when
    // the entity is hidden.
    data.SetParentTransform(&foreign->transform());
    EntityExtensionBase::HideEntity(*entities, ball);
    EXPECT_FALSE(entities->HasEntity(-102));
    // The object must end up under the group's holder; left under Foreign, it would share that
    // object's fate.
    EXPECT_EQ(ball->transform().Parent(), &entities->GetEntityGroup("Game")->Holder()->transform());
}

TEST_F(EntityTest, HideOfAnAttachedEntityDetachesItAndTheParentKeepsRunning) {
    BallData parentData(-103, 7);
    BallData childData(-104, 7);
    Show(parentData);
    BallEntity* child = Show(childData);
    ASSERT_NE(child, nullptr);
    // Attaching goes by the parent's id, and the next line stores the same id in the child's
    // record.
    EntityExtensionBase::AttachEntity(*entities, child, -103);
    childData.SetParentEntityId(-103);
    EntityExtensionBase::HideEntity(*entities, child);
    EXPECT_FALSE(entities->HasEntity(-104));
    EXPECT_TRUE(entities->HasEntity(-103));
}

TEST_F(EntityTest, UnknownIdsAreQuiet) {
    // The number of log lines is compared before and after, so a message of any kind would fail
    // the test.
    const auto before = logs.lines.size();
    EntityExtensionBase::ForceHideEntity(*entities, -999);
    EntityExtensionBase::HideChangeParentEntity(*entities, -999);
    EXPECT_EQ(EntityExtensionBase::GetGameEntity(*entities, -999), nullptr);
    EXPECT_EQ(logs.lines.size(), before);
    // No frame runs after this call, so the entity is still loading when it is hidden, and the
    // hide has to cancel the load.
    entities->ShowEntity(-105, kLogic, kBall, "Game");
    EXPECT_TRUE(entities->IsLoadingEntity(-105));
    EntityExtensionBase::ForceHideEntity(*entities, -105);
    EXPECT_FALSE(entities->IsLoadingEntity(-105));
}

TEST_F(EntityTest, ForceHideOfARecordGoesThroughTheGamesEntityComponent) {
    BallData data(-106, 7);
    Show(data);
    ASSERT_TRUE(entities->HasEntity(-106));
    EntityExtensionBase::ForceHide(nullptr);
    // The record form of ForceHide gets its component from GameEntryBase, not from an argument.
    // With null there the call does nothing, and the entity stays.
    GameEntryBase::SetEntity(nullptr);
    EntityExtensionBase::ForceHide(&data);
    EXPECT_TRUE(entities->HasEntity(-106)) << "no entity component: nothing to hide through";
    GameEntryBase::SetEntity(entities);
    EntityExtensionBase::ForceHide(&data);
    EXPECT_FALSE(entities->HasEntity(-106));
    // The entity is already gone, so hiding through the same record again must be harmless.
    EntityExtensionBase::ForceHide(&data);
    // The slot is static and would otherwise keep pointing to this test's component after the
    // fixture has ended.
    GameEntryBase::SetEntity(nullptr);
}

}  // namespace
}  // namespace QV
