// Entity module: show timing, instance pooling, hides, attachment, the update loop, errors and their events.
#include "appfw/entity/EntityComponent.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "appfw/base/BaseComponent.h"
#include "appfw/base/GameFramework.h"
#include "appfw/event/EntityEventArgs.h"
#include "appfw/event/EventComponent.h"
#include "appfw/resource/ResourceComponent.h"
#include "engine/core/Time.h"
#include "engine/prefab/LogicRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Headless.h"

namespace {

using appfw::Entity;
using appfw::EntityComponent;
using appfw::EntityLogic;

const std::string kBall = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Ball.prefab";
const std::string kSpark = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Spark.prefab";
const std::string kSleeper = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Sleeper.prefab";
const std::string kWithLogic =
    std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/WithLogic.prefab";
const std::string kBroken = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Broken.prefab";
const std::string kMissing = std::string(appfw::ResourceComponent::kAssetPrefix) + "Entities/Missing.prefab";
constexpr const char* kLogic = "QV.Main.TestEntity";

// Global because the logic instances are made by the framework and hold no pointer to the fixture.
// SetUp empties it, so lines do not leak from one test into the next.
std::vector<std::string> g_journal;

// The pointer form of any_cast gives null instead of throwing when the value is empty or of
// another type. A string literal would be stored as const char* and show as "-", which is why the
// tests wrap their user data in std::string.
std::string Tag(const std::any& userData) {
    const auto* tag = std::any_cast<std::string>(&userData);
    return tag ? *tag : "-";
}

// Writes every hook into the journal as "<hook> <id>[ <other id>][ <user data>]".
class TestEntity : public EntityLogic {
    ENGINE_COMPONENT(TestEntity)
public:
    int initCount = 0;
    int showCount = 0;
    int stale = 0;  // a game field nobody resets
    // Negative until the first update, so a logic that was never updated cannot be mistaken for
    // one updated with zero elapse.
    float lastElapse = -1.0f;
    bool lastShutdown = false;
    // These two callbacks are plain members of the instance, so like stale they survive pooling
    // and are still set when the instance is shown again under another id.
    std::function<void(TestEntity&)> onShow;
    std::function<void(TestEntity&)> onUpdate;

    // Gives 0 while no entity is bound, so tests that rely on it should not use 0 as an entity id.
    int Id() const { return GetEntity() ? GetEntity()->Id() : 0; }

protected:
    static std::string IdOf(const EntityLogic* logic) {
        return logic && logic->GetEntity() ? std::to_string(logic->GetEntity()->Id()) : "null";
    }
    void Write(const std::string& line) { g_journal.push_back(line); }

    void OnInit(const std::any& userData) override {
        ++initCount;
        Write("init " + IdOf(this) + " " + Tag(userData));
    }
    void OnRecycle() override { Write("recycle " + IdOf(this)); }
    void OnShow(const std::any& userData) override {
        ++showCount;
        // The " active" suffix records the state at the moment of the hook. Its presence in the
        // expected lines proves that the object is activated before OnShow runs.
        Write("show " + IdOf(this) + " " + Tag(userData) +
              (gameObject().ActiveInHierarchy() ? " active" : ""));
        // Runs after the line is written, so whatever the callback triggers appears in the journal
        // after "show". OnUpdate keeps the same order.
        if (onShow) onShow(*this);
    }
    void OnHide(bool isShutdown, const std::any& userData) override {
        lastShutdown = isShutdown;
        Write("hide " + IdOf(this) + " " + Tag(userData));
    }
    void OnAttached(EntityLogic* child, engine::Transform* parentTransform,
                    const std::any& userData) override {
        // Relies on a non-null parentTransform. Its object's name tells whether a named socket or
        // the parent's root was used.
        Write("attached " + IdOf(this) + " " + IdOf(child) + " " + parentTransform->gameObject().Name() +
              " " + Tag(userData));
    }
    void OnDetached(EntityLogic* child, const std::any& userData) override {
        Write("detached " + IdOf(this) + " " + IdOf(child) + " " + Tag(userData));
    }
    void OnAttachTo(EntityLogic* parent, engine::Transform* parentTransform,
                    const std::any& userData) override {
        Write("attachto " + IdOf(this) + " " + IdOf(parent) + " " + parentTransform->gameObject().Name() +
              " " + Tag(userData));
    }
    void OnDetachFrom(EntityLogic* parent, const std::any& userData) override {
        Write("detachfrom " + IdOf(this) + " " + IdOf(parent) + " " + Tag(userData));
    }
    void OnUpdate(float elapse, float) override {
        lastElapse = elapse;
        Write("update " + IdOf(this));
        if (onUpdate) onUpdate(*this);
    }
};

// A logic the prefab itself carries.
class PrefabLogic : public EntityLogic {
    ENGINE_COMPONENT(PrefabLogic)
public:
    int initCount = 0;

protected:
    // Only counts and writes nothing, so entities with this logic add no lines to the journal.
    void OnInit(const std::any&) override { ++initCount; }
};

// Passed to neither registry, so it can only be requested through the typed ShowEntity.
class Unregistered : public EntityLogic {
    ENGINE_COMPONENT(Unregistered)
};

// Builds a framework object with resource, event and entity modules and two groups. Hooks, which
// run inside calls or frames, land in g_journal, while events delivered by the event module land
// in seen. Comparing the two shows what happens at once and what waits for a frame.
class EntityComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal.clear();
        appfw::EntityLogicRegistry::Register<TestEntity>(kLogic);
        appfw::EntityLogicRegistry::Register<PrefabLogic>("QV.Main.PrefabLogic");
        // PrefabLogic goes into two registries under different names: the entity module's, whose
        // name a test passes to ShowEntity, and the engine's own.
        engine::LogicRegistry::Register<PrefabLogic>("EntityTestPrefabLogic");

        root = engine::GameObject::Create("GameFramework");
        root->AddComponent<appfw::BaseComponent>();
        resource = root->AddComponent<appfw::ResourceComponent>();
        resource->SetAssetRoot(QV_TEST_DATA_DIR "/entity");
        events = root->AddComponent<appfw::EventComponent>();
        entities = root->AddComponent<EntityComponent>();
        // The third number is the instance capacity and the last one the priority, as the group
        // test reads them back.
        ASSERT_TRUE(entities->AddEntityGroup("Game", 60.0f, 16, 60.0f, 0));
        ASSERT_TRUE(entities->AddEntityGroup("Effect", 60.0f, 16, 60.0f, 1));

        events->Subscribe(appfw::ShowEntitySuccessEventArgs::EventId,
                          appfw::EventHandler(this, 1, [this](const void* sender, appfw::GameEventArgs& e) {
                              EXPECT_EQ(sender, entities);
                              auto& args = static_cast<appfw::ShowEntitySuccessEventArgs&>(e);
                              seen.push_back("success " + std::to_string(args.entity->Id()) + " " +
                                             args.entityLogicType + " " + Tag(args.userData));
                          }));
        // A failed show has no entity to point to, so this event carries the id and group name
        // from the request, even when that group does not exist.
        events->Subscribe(appfw::ShowEntityFailureEventArgs::EventId,
                          appfw::EventHandler(this, 2, [this](const void*, appfw::GameEventArgs& e) {
                              auto& args = static_cast<appfw::ShowEntityFailureEventArgs&>(e);
                              seen.push_back("failure " + std::to_string(args.entityId) + " " +
                                             args.entityGroupName + " " + Tag(args.userData));
                              // Kept apart from seen, so event lines can be compared exactly while
                              // messages are only searched for a fragment. Entry i belongs to the
                              // i-th failure of the test.
                              failureMessages.push_back(args.errorMessage);
                          }));
        events->Subscribe(appfw::HideEntityCompleteEventArgs::EventId,
                          appfw::EventHandler(this, 3, [this](const void*, appfw::GameEventArgs& e) {
                              auto& args = static_cast<appfw::HideEntityCompleteEventArgs&>(e);
                              seen.push_back("hidden " + std::to_string(args.entityId) + " " +
                                             args.entityGroupName + " " + Tag(args.userData));
                          }));
    }

    void TearDown() override { appfw::EntityLogicRegistry::Unregister(kLogic); }

    // The tag travels as a std::string inside the user data, which is the type Tag() can read. The
    // default "-" looks the same in the journal as no user data.
    void Show(int id, const std::string& asset = kBall, const std::string& group = "Game",
              std::string tag = "-") {
        entities->ShowEntity(id, kLogic, asset, group, 0, std::move(tag));
    }
    // The cast is unchecked, so this may be used only for entities shown with kLogic. It gives
    // null for an id that is not shown, including one still loading.
    TestEntity* LogicOf(int id) const {
        Entity* entity = entities->GetEntity(id);
        return entity ? static_cast<TestEntity*>(entity->Logic()) : nullptr;
    }
    engine::GameObject* ObjectOf(int id) const {
        Entity* entity = entities->GetEntity(id);
        return entity ? entity->Instance() : nullptr;
    }
    engine::Transform* HolderOf(const std::string& group) const {
        return &entities->GetEntityGroup(group)->Holder()->transform();
    }
    // Returns the lines and leaves the list empty, so the next comparison covers only what
    // happened since. TakeSeen does the same for events.
    std::vector<std::string> TakeJournal() { return std::exchange(g_journal, {}); }
    std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }
    int Count(engine::LogType type) const { return logs.Count(type); }

    // Declared before h and so destroyed after it, which keeps the capture in place while h is
    // torn down.
    testsupport::LogCapture logs;
    testsupport::Headless h;
    engine::GameObject* root = nullptr;
    appfw::ResourceComponent* resource = nullptr;
    appfw::EventComponent* events = nullptr;
    EntityComponent* entities = nullptr;
    std::vector<std::string> seen;
    std::vector<std::string> failureMessages;
};

using Lines = std::vector<std::string>;

TEST_F(EntityComponentTest, GroupsHaveHoldersUnderTheComponentAndRefuseDuplicates) {
    ASSERT_TRUE(entities->HasEntityGroup("Game"));
    EXPECT_FALSE(entities->HasEntityGroup("Shop"));
    appfw::EntityGroup* game = entities->GetEntityGroup("Game");
    EXPECT_EQ(game->Name(), "Game");
    EXPECT_EQ(game->InstanceCapacity(), 16);
    EXPECT_EQ(game->Holder()->Name(), "Entity Group - Game");
    EXPECT_EQ(game->Holder()->Parent(), root);
    EXPECT_EQ(entities->GetEntityGroup("Effect")->Priority(), 1);

    // Both refusals, the duplicate name and the empty one, return false, log one error each and
    // leave the two groups of SetUp alone.
    EXPECT_FALSE(entities->AddEntityGroup("Game", 0, 0, 0, 0));
    EXPECT_FALSE(entities->AddEntityGroup("", 0, 0, 0, 0));
    EXPECT_EQ(entities->EntityGroupCount(), 2);
    EXPECT_EQ(Count(engine::LogType::Error), 2);
}

TEST_F(EntityComponentTest, ShowCompletesInTheNextFrameAfterTheCallReturns) {
    // Negative ids are ordinary ids. Until the frame runs, the entity counts as loading and not as
    // present, and no hook has been called.
    Show(-1, kBall, "Game", "data");
    EXPECT_TRUE(entities->IsLoadingEntity(-1));
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_TRUE(g_journal.empty());

    h.Frame();
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    ASSERT_TRUE(entities->HasEntity(-1));
    // The first update runs in the frame of the show, after it.
    EXPECT_EQ(TakeJournal(), (Lines{"init -1 data", "show -1 data active", "update -1"}));
    EXPECT_EQ(TakeSeen(), (Lines{"success -1 QV.Main.TestEntity data"}));

    Entity* entity = entities->GetEntity(-1);
    EXPECT_EQ(entity->Id(), -1);
    EXPECT_EQ(entity->EntityAssetName(), kBall);
    EXPECT_EQ(entity->GetEntityGroup(), entities->GetEntityGroup("Game"));
    EXPECT_EQ(entity->CachedTransform()->Parent(), HolderOf("Game"));
    EXPECT_EQ(entity->Instance()->GetComponent<TestEntity>(), entity->Logic());
    EXPECT_EQ(&entity->Logic()->CachedTransform(), entity->CachedTransform());
    EXPECT_TRUE(entity->Logic()->Visible());
    EXPECT_EQ(entities->GetEntityGroup("Game")->GetAllEntities(), std::vector<Entity*>{entity});
}

TEST_F(EntityComponentTest, ShowFromABehaviourUpdateCompletesOnlyInTheNextFrame) {
    struct Caller : engine::Behaviour {
        ENGINE_COMPONENT(Caller)
        EntityComponent* entities = nullptr;
        bool done = false;
        void Update() override {
            // Update runs in each frame, so without this guard the second frame would request the
            // same id again and log an error.
            if (done) return;
            done = true;
            entities->ShowEntity(-7, kLogic, kSpark, "Effect");
        }
    };
    auto* caller = engine::GameObject::Create("Caller")->AddComponent<Caller>();
    caller->entities = entities;
    // The request is made in the middle of this frame and must still be loading when the frame
    // ends, however early the behaviour ran.
    h.Frame();
    EXPECT_TRUE(entities->IsLoadingEntity(-7));
    EXPECT_TRUE(g_journal.empty());
    h.Frame();
    EXPECT_TRUE(entities->HasEntity(-7));
}

TEST_F(EntityComponentTest, ShowsWaitForTheLoadLatencyAndCompleteInRequestOrder) {
    // With a latency of 3, frames one and two complete nothing and the third completes all three
    // requests. The order follows the calls, even though the second one goes to another group.
    resource->SetLatencyFrames(3);
    Show(-1, kBall);
    Show(-2, kSpark, "Effect");
    Show(-3, kBall);
    h.Frames(2);
    EXPECT_TRUE(g_journal.empty());
    h.Frame();
    EXPECT_EQ(TakeSeen(), (Lines{"success -1 QV.Main.TestEntity -", "success -2 QV.Main.TestEntity -",
                                 "success -3 QV.Main.TestEntity -"}));
}

// Released pool instances of an asset are destroyed; the next show makes a new one and inits it.
TEST_F(EntityComponentTest, ReleasedPoolInstancesGoAndTheNextShowMakesANewOne) {
    Show(-1);
    Show(-2);
    h.Frame();
    engine::GameObject* object = ObjectOf(-1);
    entities->HideEntity(-1);
    // Both instances come from kBall, but only the one hidden above is unused. Another asset path
    // therefore matches 0 and kBall matches 1.
    EXPECT_EQ(entities->ReleaseUnusedInstances("Entities/Other.prefab"), 0);
    EXPECT_EQ(entities->ReleaseUnusedInstances(kBall), 1);
    EXPECT_EQ(entities->GetEntityGroup("Game")->UnusedInstanceCount(), 0);
    // Destruction is only pending here, so the pointer can still be read. It must not be used
    // after the next frame.
    EXPECT_TRUE(object->IsDestroyPending());
    EXPECT_TRUE(entities->HasEntity(-2));  // a shown one stays
    h.Frame();
    Show(-3);
    h.Frame();
    ASSERT_NE(LogicOf(-3), nullptr);
    // Compared with the live object of -2 and not with the old pointer, because a new object could
    // get the address of the destroyed one. The init count of 1 below is what shows that the
    // instance is new.
    EXPECT_NE(ObjectOf(-3), ObjectOf(-2));
    EXPECT_EQ(LogicOf(-3)->initCount, 1);
}

TEST_F(EntityComponentTest, APooledInstanceIsReusedWithItsLogicAndFieldsAndInitsOnce) {
    Show(-1);
    h.Frame();
    TestEntity* logic = LogicOf(-1);
    engine::GameObject* object = ObjectOf(-1);
    // A marker: finding 42 again after the second show proves that it is the same logic and that
    // the framework does not reset game fields.
    logic->stale = 42;
    TakeJournal();
    TakeSeen();

    entities->HideEntity(-1, std::string("bye"));
    EXPECT_FALSE(entities->HasEntity(-1));
    // Hide and recycle run inside the HideEntity call, in this order. The matching event is seen
    // only after the next frame.
    EXPECT_EQ(TakeJournal(), (Lines{"hide -1 bye", "recycle -1"}));
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(logic->Available());
    EXPECT_EQ(entities->GetEntityGroup("Game")->UnusedInstanceCount(), 1);
    h.Frame();
    EXPECT_EQ(TakeSeen(), (Lines{"hidden -1 Game bye"}));

    Show(-2, kBall, "Game", "again");
    EXPECT_TRUE(g_journal.empty());
    h.Frame();
    EXPECT_EQ(ObjectOf(-2), object);
    EXPECT_EQ(LogicOf(-2), logic);
    EXPECT_EQ(logic->stale, 42);
    EXPECT_EQ(logic->initCount, 1);
    EXPECT_EQ(logic->showCount, 2);
    // There is no "init" line, because a reused instance skips OnInit. Anything that must be fresh
    // for each show belongs in OnShow.
    EXPECT_EQ(TakeJournal(), (Lines{"show -2 again active", "update -2"}));
    EXPECT_EQ(entities->GetEntityGroup("Game")->UnusedInstanceCount(), 0);
}

TEST_F(EntityComponentTest, PoolsReuseTheMostRecentlyHiddenInstanceOfTheSameAssetAndGroup) {
    Show(-1);
    Show(-2);
    Show(-3);
    h.Frame();
    engine::GameObject* first = ObjectOf(-1);
    engine::GameObject* third = ObjectOf(-3);
    // The pool for Ball in Game now holds first and then third. Taken from the most recent end, -6
    // gets third, -7 gets first, and -8 finds the pool empty and gets a new instance.
    entities->HideEntity(-1);
    entities->HideEntity(-3);

    // These two are requested before the matching shows, so they have the first chance to take a
    // pooled instance wrongly.
    Show(-4, kSpark, "Game");   // another asset: a new instance
    Show(-5, kBall, "Effect");  // another group: a new instance
    Show(-6);
    Show(-7);
    Show(-8);
    h.Frame();
    EXPECT_NE(ObjectOf(-4), first);
    EXPECT_NE(ObjectOf(-4), third);
    EXPECT_NE(ObjectOf(-5), first);
    EXPECT_NE(ObjectOf(-5), third);
    EXPECT_EQ(ObjectOf(-6), third);
    EXPECT_EQ(ObjectOf(-7), first);
    EXPECT_NE(ObjectOf(-8), nullptr);
    EXPECT_NE(ObjectOf(-8), first);
    EXPECT_NE(ObjectOf(-8), third);
    EXPECT_EQ(LogicOf(-8)->initCount, 1);
}

TEST_F(EntityComponentTest, PooledInstancesNeverExpire) {
    entities->AddEntityGroup("Short", 0.1f, 1, 0.1f, 0);
    Show(-1, kBall, "Short");
    h.Frame();
    engine::GameObject* object = ObjectOf(-1);
    entities->HideEntity(-1);
    // Five seconds are far beyond both 0.1 values the group was given, yet the instance stays in
    // the pool and is reused.
    h.Seconds(5.0f);
    EXPECT_EQ(entities->GetEntityGroup("Short")->UnusedInstanceCount(), 1);
    Show(-2, kBall, "Short");
    h.Frame();
    EXPECT_EQ(ObjectOf(-2), object);
}

TEST_F(EntityComponentTest, HidingALoadingEntityCancelsIt) {
    Show(-1);
    // A cancelled load leaves no trace: no hooks, no success or failure, and no hide event either,
    // since nothing was shown.
    entities->HideEntity(-1);
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    h.Frames(3);
    EXPECT_FALSE(entities->HasEntity(-1));
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(seen.empty());

    // A show of the same id after the cancel is a new request: it alone completes.
    Show(-2, kBall, "Game", "old");
    // The cancelled and the new request share an id, so a finished load has to be matched to its
    // request and not just to the id. Otherwise "old" could complete in place of "new".
    entities->HideEntity(-2);
    Show(-2, kBall, "Game", "new");
    h.Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"init -2 new", "show -2 new active", "update -2"}));
    EXPECT_EQ(TakeSeen(), (Lines{"success -2 QV.Main.TestEntity new"}));
}

TEST_F(EntityComponentTest, AttachAndDetachRunTheHooksAndReparent) {
    Show(1);
    Show(2, kSpark, "Effect");
    Show(3);
    h.Frame();
    TakeJournal();

    // The parent's hook runs before the child's, and both get the resolved socket transform and
    // the same user data. Detaching below keeps this order.
    entities->AttachEntity(2, 1, "Body/Socket", std::string("ud"));
    EXPECT_EQ(TakeJournal(), (Lines{"attached 1 2 Socket ud", "attachto 2 1 Socket ud"}));
    EXPECT_EQ(ObjectOf(2)->transform().Parent(), ObjectOf(1)->transform().Find("Body/Socket"));
    EXPECT_EQ(entities->GetParentEntity(2), entities->GetEntity(1));
    EXPECT_EQ(entities->GetChildEntities(1), std::vector<Entity*>{entities->GetEntity(2)});
    // The world place is kept.
    EXPECT_FLOAT_EQ(ObjectOf(2)->transform().Position().x, 5.0f);

    // Attaching elsewhere detaches first.
    entities->AttachEntity(entities->GetEntity(2), 3);
    // No path was given, so the parent transform is the root of entity 3, whose object carries the
    // name "Ball [copy]".
    EXPECT_EQ(TakeJournal(), (Lines{"detached 1 2 -", "detachfrom 2 1 -", "attached 3 2 Ball [copy] -",
                                    "attachto 2 3 Ball [copy] -"}));
    EXPECT_TRUE(entities->GetChildEntities(1).empty());
    EXPECT_EQ(ObjectOf(2)->transform().Parent(), &ObjectOf(3)->transform());

    entities->DetachEntity(2, std::string("off"));
    EXPECT_EQ(TakeJournal(), (Lines{"detached 3 2 off", "detachfrom 2 3 off"}));
    // Goes back to the holder of its own group, Effect, although its last parent belonged to Game.
    EXPECT_EQ(ObjectOf(2)->transform().Parent(), HolderOf("Effect"));
    EXPECT_EQ(entities->GetParentEntity(2), nullptr);

    // Detaching what is not attached does nothing.
    entities->DetachEntity(2);
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(EntityComponentTest, DetachChildEntitiesDetachesEveryChildInAttachOrder) {
    Show(1);
    Show(2);
    Show(3);
    h.Frame();
    // Attached as 3 and then 2, so attach order differs from both id order and show order, and the
    // expected lines can tell them apart.
    entities->AttachEntity(3, 1);
    entities->AttachEntity(2, 1);
    TakeJournal();
    entities->DetachChildEntities(1);
    EXPECT_EQ(TakeJournal(),
              (Lines{"detached 1 3 -", "detachfrom 3 1 -", "detached 1 2 -", "detachfrom 2 1 -"}));
    EXPECT_TRUE(entities->GetChildEntities(1).empty());
}

TEST_F(EntityComponentTest, BadAttachmentsAreRefused) {
    Show(1);
    Show(2);
    Show(3);
    h.Frame();
    // Makes the chain 1 - 2 - 3. Putting 1 under 3 would close it into a loop, so the check has to
    // look at all ancestors and not just the direct parent.
    entities->AttachEntity(2, 1);
    entities->AttachEntity(3, 2);
    TakeJournal();
    // Errors are compared with this count, so the test depends only on what the four calls below
    // add.
    const int errors = Count(engine::LogType::Error);

    entities->AttachEntity(1, 1);  // itself
    entities->AttachEntity(1, 3);  // under its own grandchild
    entities->AttachEntity(9, 1);  // unknown child
    entities->AttachEntity(1, 9);  // unknown parent
    EXPECT_EQ(Count(engine::LogType::Error), errors + 4);
    EXPECT_TRUE(g_journal.empty());
    EXPECT_EQ(entities->GetParentEntity(1), nullptr);

    // A path that names nothing warns and uses the parent's own transform.
    const int warnings = Count(engine::LogType::Warning);
    // Entity 3 is still under 2 here. The unknown path does not stop the move: it ends up directly
    // under 1.
    entities->AttachEntity(3, 1, "No/Such");
    EXPECT_EQ(Count(engine::LogType::Warning), warnings + 1);
    EXPECT_EQ(ObjectOf(3)->transform().Parent(), &ObjectOf(1)->transform());
}

TEST_F(EntityComponentTest, HideHidesAttachedChildrenFirstAndDetachesFromItsParent) {
    Show(1);
    Show(2);
    Show(3, kSpark);
    Show(4, kSpark);
    h.Frame();
    entities->AttachEntity(2, 1);
    entities->AttachEntity(3, 2);
    entities->AttachEntity(4, 2);
    TakeJournal();
    TakeSeen();

    entities->HideEntity(2, std::string("x"));
    // Each child is detached, hidden and recycled completely before the next one starts, and
    // entity 2 leaves its own parent only after its children are gone. The user data "x" reaches
    // every hook and event along the way.
    EXPECT_EQ(TakeJournal(), (Lines{"detached 2 3 x", "detachfrom 3 2 x", "hide 3 x", "recycle 3",  //
                                    "detached 2 4 x", "detachfrom 4 2 x", "hide 4 x", "recycle 4",  //
                                    "detached 1 2 x", "detachfrom 2 1 x", "hide 2 x", "recycle 2"}));
    EXPECT_TRUE(entities->HasEntity(1));
    EXPECT_TRUE(entities->GetChildEntities(1).empty());
    const std::vector<int> pooledIds{3, 4};
    for (int id : pooledIds) EXPECT_FALSE(entities->HasEntity(id));
    // Back under their holder, where no foreign parent can destroy them.
    EXPECT_EQ(entities->GetEntityGroup("Game")->UnusedInstanceCount(), 3);
    for (engine::Transform* child : HolderOf("Game")->Children()) {
        // Entity 1 is the only one still shown, so any other child of the holder is a pooled
        // instance and must be inactive.
        if (child != &ObjectOf(1)->transform()) {
            EXPECT_FALSE(child->gameObject().ActiveSelf());
        }
    }
    h.Frame();
    EXPECT_EQ(TakeSeen(), (Lines{"hidden 3 Game x", "hidden 4 Game x", "hidden 2 Game x"}));
}

TEST_F(EntityComponentTest, OnUpdateRunsInShowOrderForEveryShownEntityEvenInactive) {
    // The ids 5, -3, 1 are sorted neither up nor down, so the expected lines can only come from
    // show order.
    Show(5);
    Show(-3);
    Show(1, kSleeper);
    h.Frame();
    TakeJournal();

    // Switches entities off in two ways, through the logic and directly on the object. Neither one
    // ends the entity or its updates, so a logic that should pause while invisible has to check
    // for that itself.
    LogicOf(5)->SetVisible(false);
    EXPECT_FALSE(ObjectOf(5)->ActiveSelf());
    EXPECT_TRUE(entities->HasEntity(5));
    ObjectOf(-3)->SetActive(false);
    h.Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"update 5", "update -3", "update 1"}));
    EXPECT_FLOAT_EQ(LogicOf(5)->lastElapse, 1.0f / 60.0f);

    // Frozen time still updates, with no scaled time passing.
    engine::Time::SetTimeScale(0.0f);
    h.Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"update 5", "update -3", "update 1"}));
    EXPECT_FLOAT_EQ(LogicOf(1)->lastElapse, 0.0f);
    // The time scale is shared engine state, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(EntityComponentTest, AnEntityHiddenDuringTheUpdateLoopIsNotUpdatedAfterwards) {
    Show(1);
    Show(2);
    Show(3);
    h.Frame();
    // Hides a later entity while the component is walking its list. Entity 2 must be skipped
    // although it was shown when the frame began, and 3 must still get its turn.
    LogicOf(1)->onUpdate = [this](TestEntity&) { entities->HideEntity(2); };
    TakeJournal();
    h.Frame();
    EXPECT_EQ(TakeJournal(), (Lines{"update 1", "hide 2 -", "recycle 2", "update 3"}));
}

TEST_F(EntityComponentTest, VisibilityFollowsTheShowAndCanBeSwitchedWhileShown) {
    Show(1, kSleeper);
    h.Frame();
    TestEntity* logic = LogicOf(1);
    EXPECT_EQ(TakeJournal(),
              (Lines{"init 1 -", "show 1 - active", "update 1"}));  // the framework activates it
    EXPECT_TRUE(logic->Visible());
    logic->SetVisible(false);
    EXPECT_FALSE(logic->Visible());
    EXPECT_FALSE(logic->gameObject().ActiveSelf());
    logic->SetVisible(true);
    EXPECT_TRUE(logic->gameObject().ActiveSelf());

    entities->HideEntity(1);
    const int warnings = Count(engine::LogType::Warning);
    // The pointer is still good because hiding pooled the instance instead of destroying it. The
    // refusal keeps game code that holds on to a logic from switching a pooled object back on.
    logic->SetVisible(true);  // not shown: refused
    EXPECT_EQ(Count(engine::LogType::Warning), warnings + 1);
    EXPECT_FALSE(logic->gameObject().ActiveSelf());
}

TEST_F(EntityComponentTest, HideRestoresTheLayersTheInstanceWasMadeWith) {
    Show(1);
    h.Frame();
    engine::GameObject* object = ObjectOf(1);
    engine::GameObject* body = &object->transform().Find("Body")->gameObject();
    // Root and body get the same layer but must return to different ones, 1 and 3, so the original
    // layer has to be remembered for each object separately.
    object->SetLayer(5);
    body->SetLayer(5);
    entities->HideEntity(1);
    EXPECT_EQ(object->Layer(), 1);
    EXPECT_EQ(body->Layer(), 3);
}

TEST_F(EntityComponentTest, ShowErrorsAreLoggedAndReportedByAFailureEvent) {
    Show(-1);
    h.Frame();
    TakeSeen();
    // Leaves -2 loading on purpose, so that the calls below meet one shown id and one loading id.
    Show(-2);

    Show(-1, kBall, "Game", "dup");          // shown
    Show(-2, kBall, "Game", "dup-loading");  // loading
    Show(-3, kBall, "Nowhere", "no-group");  // missing group
    entities->ShowEntity(-4, "QV.Main.Nothing", kBall, "Game", 0, std::string("no-logic"));
    // Each bad request is logged inside its call, but its event waits for the frame, so a caller
    // is not called back before ShowEntity returns.
    EXPECT_EQ(Count(engine::LogType::Error), 4);
    EXPECT_TRUE(seen.empty());  // never inside the call
    EXPECT_FALSE(entities->IsLoadingEntity(-3));
    EXPECT_FALSE(entities->IsLoadingEntity(-4));

    h.Frame();
    // Failures come first because they were known during the calls, while -2 finishes loading in
    // the frame. Its success carries the first request's "-" and not "dup-loading", so the
    // duplicate did not disturb the running load.
    EXPECT_EQ(TakeSeen(),
              (Lines{"failure -1 Game dup", "failure -2 Game dup-loading", "failure -3 Nowhere no-group",
                     "failure -4 Game no-logic", "success -2 QV.Main.TestEntity -"}));
    EXPECT_NE(failureMessages[0].find("already exist"), std::string::npos);
    EXPECT_NE(failureMessages[2].find("Nowhere"), std::string::npos);
    EXPECT_EQ(entities->EntityCount(), 2);
}

TEST_F(EntityComponentTest, LoadFailuresEndTheLoadWithAFailureEvent) {
    Show(-1, kMissing, "Game", "a");
    Show(-2, kBroken, "Game", "b");
    h.Frame();
    // A missing and a broken prefab end the same way: one failure event with the request's user
    // data, no longer loading, and no hook called.
    EXPECT_EQ(TakeSeen(), (Lines{"failure -1 Game a", "failure -2 Game b"}));
    EXPECT_FALSE(entities->IsLoadingEntity(-1));
    EXPECT_FALSE(entities->HasEntity(-2));
    EXPECT_NE(failureMessages[0].find("Missing.prefab"), std::string::npos);
    EXPECT_GE(Count(engine::LogType::Error), 2);
    EXPECT_TRUE(g_journal.empty());

    // The held-load hook fails a load on demand the same way.
    resource->HoldLoads(true);
    Show(-3, kSpark);
    h.Frame();
    // A normal load would be finished after this frame; the hold keeps it pending until it is
    // failed explicitly.
    EXPECT_TRUE(entities->IsLoadingEntity(-3));
    resource->FailPendingLoad(kSpark, "disk on fire");
    h.Frame();
    EXPECT_EQ(TakeSeen(), (Lines{"failure -3 Game -"}));
    EXPECT_NE(failureMessages.back().find("disk on fire"), std::string::npos);
}

TEST_F(EntityComponentTest, HidingAnUnknownEntityWarnsAndDoesNothing) {
    Show(1);
    h.Frame();
    TakeJournal();
    TakeSeen();
    entities->HideEntity(99);
    entities->HideEntity(static_cast<Entity*>(nullptr));
    Entity* entity = entities->GetEntity(1);
    entities->HideEntity(entity);
    entities->HideEntity(entity);  // already hidden
    entities->HideEntity(1);
    // The four warnings come from id 99, the null entity, the second hide by pointer and the hide
    // by id after it. Only the first hide by pointer took effect, so there is one pair of hooks
    // and one event.
    EXPECT_EQ(Count(engine::LogType::Warning), 4);
    EXPECT_EQ(TakeJournal(), (Lines{"hide 1 -", "recycle 1"}));
    h.Frame();
    EXPECT_EQ(TakeSeen(), (Lines{"hidden 1 Game -"}));
}

TEST_F(EntityComponentTest, HideAllLoadedAndHideAllLoading) {
    Show(1);
    Show(2, kSpark, "Effect");
    Show(3);
    h.Frame();
    // Entity 1 becomes a child of 3, which is hidden last, so 1 has to detach from a parent that
    // is still shown.
    entities->AttachEntity(1, 3);
    Show(4);
    Show(5);
    TakeJournal();

    entities->HideAllLoadedEntities(std::string("all"));
    EXPECT_EQ(entities->EntityCount(), 0);
    EXPECT_EQ(TakeJournal(), (Lines{"detached 3 1 all", "detachfrom 1 3 all", "hide 1 all", "recycle 1",
                                    "hide 2 all", "recycle 2", "hide 3 all", "recycle 3"}));
    // The two calls split the work: hiding the loaded entities leaves pending loads 4 and 5 alone,
    // and they would still appear without the second call.
    EXPECT_EQ(entities->GetAllLoadingEntityIds(), (std::vector<int>{4, 5}));

    entities->HideAllLoadingEntities();
    EXPECT_TRUE(entities->GetAllLoadingEntityIds().empty());
    h.Frames(2);
    EXPECT_EQ(entities->EntityCount(), 0);
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(EntityComponentTest, ShutdownHidesEverythingAsShutdownAndCancelsLoads) {
    Show(1);
    h.Frame();
    TestEntity* logic = LogicOf(1);
    // Left loading, so the shutdown meets both a shown entity and a pending load. Entity 2 gets no
    // hide or recycle line, because it was never shown.
    Show(2);
    TakeJournal();
    appfw::GameFramework::Shutdown(appfw::ShutdownType::None);
    EXPECT_TRUE(logic->lastShutdown);
    EXPECT_EQ(TakeJournal(), (Lines{"hide 1 -", "recycle 1"}));
    EXPECT_FALSE(entities->IsLoadingEntity(2));
    EXPECT_EQ(entities->EntityCount(), 0);
}

TEST_F(EntityComponentTest, ALogicHidingItselfInItsShowReportsNoSuccess) {
    Show(1);
    h.Frame();
    // The callback needs an existing logic, so entity 1 is shown first only to create one. Hiding
    // it pools the instance with the callback set, and the show of 2 picks it up.
    LogicOf(1)->onShow = [this](TestEntity& self) { entities->HideEntity(self.Id()); };
    entities->HideEntity(1);
    h.Frame();
    TakeJournal();
    TakeSeen();
    Show(2);
    h.Frame();
    // No "update 2" follows and no success event is sent, because after OnShow returns the
    // component must notice that the entity is gone. Only the hide is reported.
    EXPECT_EQ(TakeJournal(), (Lines{"show 2 - active", "hide 2 -", "recycle 2"}));
    EXPECT_EQ(TakeSeen(), (Lines{"hidden 2 Game -"}));
    EXPECT_FALSE(entities->HasEntity(2));
}

TEST_F(EntityComponentTest, AnEntityWhoseObjectWasDestroyedIsForgotten) {
    Show(1);
    h.Frame();
    // Destroys the object behind the component's back, without HideEntity, so the component has to
    // find out by itself and drop the entry.
    engine::GameObject::Destroy(ObjectOf(1));
    h.Frame();  // gone at the end of the frame; the next update notices
    h.Frame();
    EXPECT_FALSE(entities->HasEntity(1));
    EXPECT_GE(Count(engine::LogType::Warning), 1);
    Show(2);
    h.Frame();
    ASSERT_TRUE(entities->HasEntity(2));
    EXPECT_EQ(LogicOf(2)->initCount, 1);  // a fresh instance
}

TEST_F(EntityComponentTest, TypedShowAndALogicThePrefabAlreadyCarries) {
    entities->ShowEntity<TestEntity>(1, kBall, "Game", 0, std::string("typed"));
    entities->ShowEntity(2, "QV.Main.PrefabLogic", kWithLogic, "Game");
    // Shows that the typed call works with a type that has no registered name. For TestEntity,
    // which has one, the event reports that name.
    entities->ShowEntity<Unregistered>(3, kSpark, "Game");
    h.Frame();
    EXPECT_EQ(TakeSeen()[0], "success 1 QV.Main.TestEntity typed");
    engine::GameObject* object = ObjectOf(2);
    ASSERT_NE(object, nullptr);
    std::vector<PrefabLogic*> logics;
    object->GetComponents(logics);
    // Adding a second logic would leave two on the object, and the one carried by the prefab would
    // never be initialised by the framework.
    ASSERT_EQ(logics.size(), 1u);  // the prefab's own logic is used, not a second one
    EXPECT_EQ(entities->GetEntity(2)->Logic(), logics[0]);
    EXPECT_EQ(logics[0]->initCount, 1);
    ASSERT_TRUE(entities->HasEntity(3));
    EXPECT_NE(dynamic_cast<Unregistered*>(entities->GetEntity(3)->Logic()), nullptr);
}

}  // namespace

namespace {

// Without an event module the results are only logged; without a resource module nothing can load.
TEST(EntityComponentWithoutModulesTest, ShowsWorkWithoutEventsAndFailWithoutResources) {
    // Uses no fixture, because the modules that EntityComponentTest adds are the ones that must be
    // absent here.
    testsupport::LogCapture logs;
    testsupport::Headless h;
    appfw::EntityLogicRegistry::Register<TestEntity>(kLogic);
    engine::GameObject* root = engine::GameObject::Create("GameFramework");
    root->AddComponent<appfw::BaseComponent>();
    auto* entities = root->AddComponent<EntityComponent>();
    entities->AddEntityGroup("Game", 0, 0, 0, 0);

    entities->ShowEntity(1, kLogic, kBall, "Game");
    // Without a resource module the request fails inside the call, so nothing is left loading that
    // could block the id for the retry below.
    EXPECT_FALSE(entities->IsLoadingEntity(1));
    EXPECT_EQ(logs.Count(engine::LogType::Error), 1);

    // Added after the entity component and still found, so the module is looked up when needed and
    // not just once at creation.
    root->AddComponent<appfw::ResourceComponent>()->SetAssetRoot(QV_TEST_DATA_DIR "/entity");
    entities->ShowEntity(1, kLogic, kBall, "Game");
    entities->ShowEntity(1, kLogic, kBall, "Game");  // duplicate: logged only
    h.Frame();
    EXPECT_TRUE(entities->HasEntity(1));
    entities->HideEntity(1);
    // One error from the show without resources and one from the duplicate. The successful show
    // and the hide add none, even though no event module is there.
    EXPECT_EQ(logs.Count(engine::LogType::Error), 2);
    // Event arguments come from a reference pool. With no event module to pass them to, none may
    // stay checked out after the two failures.
    EXPECT_EQ(appfw::ReferencePool::GetInfo<appfw::ShowEntityFailureEventArgs>().usingCount, 0);
    appfw::EntityLogicRegistry::Unregister(kLogic);
}

}  // namespace
