/*
 * Checks the life of game objects and components by creating them in a headless application and
 * stepping it frame by frame. A recording behaviour writes its hooks, as "label:Hook", to a global
 * list that points at the running fixture's vector. Tests usually set up objects, clear the list
 * to drop the setup hooks, then act and compare the exact order. Activation and instantiation run
 * their hooks inside the call, while destroying an object takes effect only when a frame is run.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/Headless.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

std::vector<std::string>* g_events = nullptr;

// Records every lifecycle hook as "name:Hook".
class Recorder : public Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::string label;
    // The null check matters at teardown, when components may outlive the list.
    void Log(const char* hook) {
        if (g_events) g_events->push_back(label + ":" + hook);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_events = &events; }
    // Members are destroyed in reverse order, so events goes before the application h. Hooks that
    // run while h shuts down would write to a dead vector if the pointer were left set.
    void TearDown() override { g_events = nullptr; }
    // On an active object Awake and OnEnable run inside AddComponent, before the label is set, so
    // they are logged without it. Tests that compare whole lists therefore clear events after this
    // call, or add to an inactive object.
    Recorder* Add(GameObject* go, const std::string& label) {
        auto* r = go->AddComponent<Recorder>();
        r->label = label;
        return r;
    }
    testsupport::Headless h;
    std::vector<std::string> events;
};

struct TaggedBase : engine::Component {
    ENGINE_COMPONENT(TaggedBase)
};
// Final, but without ENGINE_COMPONENT it keeps the tag of TaggedBase. A tag compare could not tell
// the two apart, so lookups for it must use the cast.
struct UntaggedFinal final : TaggedBase {};
struct TaggedFinal final : engine::Component {
    ENGINE_COMPONENT(TaggedFinal)
};

// A final type with its own tag is found by a tag compare; a type that may have subtypes, or a final one that
// kept its base's tag, by a cast.
TEST_F(GameObjectTest, LookupsFindFinalTypesByTagAndOthersByCast) {
    static_assert(engine::TaggedFinalComponent<TaggedFinal>);
    static_assert(engine::TaggedFinalComponent<const TaggedFinal>);
    static_assert(!engine::TaggedFinalComponent<UntaggedFinal>);
    static_assert(!engine::TaggedFinalComponent<TaggedBase>);
    GameObject* go = GameObject::Create("tags");
    auto* derived = go->AddComponent<UntaggedFinal>();
    auto* tagged = go->AddComponent<TaggedFinal>();
    EXPECT_EQ(go->GetComponent<TaggedFinal>(), tagged);
    EXPECT_EQ(go->GetComponent<const TaggedFinal>(), tagged);
    EXPECT_EQ(go->GetComponent<UntaggedFinal>(), derived);
    // Asking for the base finds the derived component, which a compare for one exact type could
    // not promise.
    EXPECT_EQ(go->GetComponent<TaggedBase>(), derived);
    std::vector<TaggedFinal*> all;
    go->GetComponents(all);
    EXPECT_EQ(all, std::vector<TaggedFinal*>{tagged});
    GameObject::Destroy(tagged);
    // No frame has run since Destroy, yet the lookup already skips the component.
    EXPECT_EQ(go->GetComponent<TaggedFinal>(), nullptr);
}

TEST_F(GameObjectTest, FrameRunsStartThenStepThenUpdateThenLate) {
    GameObject* go = GameObject::Create("a");
    Add(go, "a");
    // Drops Awake and OnEnable, which ran while the component was added. Start is still due, and
    // the next frame runs it ahead of the first fixed step.
    events.clear();
    h.Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectTest, EnableHooksFireOnlyOnRealChanges) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    Add(child, "c");
    events.clear();
    child->SetActive(true);  // already active
    EXPECT_TRUE(events.empty());
    // The child's own flag stays on, but its state in the hierarchy follows the parent, so
    // OnDisable fires.
    parent->SetActive(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c:OnDisable"}));
    events.clear();
    child->SetActive(false);  // hierarchy state unchanged: still inactive
    // The child's own flag is off by now, so turning the parent on changes nothing for it.
    // OnEnable comes only when both are on.
    parent->SetActive(true);
    EXPECT_TRUE(events.empty());
    child->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c:OnEnable"}));
}

TEST_F(GameObjectTest, AwakeWaitsForFirstActivation) {
    GameObject* go = GameObject::Create("x");
    go->SetActive(false);
    // Added while inactive, so the label is in place before any hook runs and Awake is logged as
    // "x:Awake".
    Add(go, "x");
    EXPECT_TRUE(events.empty());
    go->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"x:Awake", "x:OnEnable"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredAndHandlesReadEmptyAfter) {
    GameObject* go = GameObject::Create("doomed");
    Recorder* r = Add(go, "d");
    engine::Handle<GameObject> hg(go);
    engine::Handle<Recorder> hr(r);
    // Gets Start out of the way, so the list below holds only the hooks of the frame in which the
    // object goes.
    h.Frame();
    events.clear();
    GameObject::Destroy(go);
    // Destroy only marks the object: the handle stays valid and no hook fires until the next frame
    // has run.
    EXPECT_TRUE(hg);
    EXPECT_TRUE(events.empty());
    h.Frame();
    EXPECT_FALSE(hg);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr, nullptr);
    // Destroyed during the frame: the frame's hooks still ran, then disable and destroy.
    EXPECT_EQ(events, (std::vector<std::string>{"d:FixedUpdate", "d:Update", "d:LateUpdate", "d:OnDisable",
                                                "d:OnDestroy"}));
}

TEST_F(GameObjectTest, FindByPathWithSpacesAndParentheses) {
    GameObject* root = GameObject::Create("Builtin");
    GameObject* ui = GameObject::Create("UI", &root->transform());
    GameObject* pos = GameObject::Create("pos (0)", &ui->transform());
    GameObject* area = GameObject::Create("Handle Slide Area", &pos->transform());
    GameObject* base = GameObject::Create("HandleBase", &area->transform());
    // This makes HandleBase inactive in the hierarchy too. The relative lookup below must still
    // pass through the inactive object and find it.
    area->SetActive(false);
    EXPECT_EQ(GameObject::Find("Builtin/UI/pos (0)"), pos);
    // A search from a transform starts at its children, so the path leaves out "UI", while
    // GameObject::Find starts with the root's name.
    EXPECT_EQ(ui->transform().Find("pos (0)/Handle Slide Area/HandleBase"), &base->transform());
    EXPECT_EQ(ui->transform().Find("pos (1)"), nullptr);
    EXPECT_EQ(GameObject::Find("Builtin/UI/missing"), nullptr);
}

TEST_F(GameObjectTest, ComponentsInChildrenArePreOrderSelfFirst) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());
    GameObject* d = GameObject::Create("d", &a->transform());
    for (GameObject* go : {a, b, c, d}) Add(go, go->Name());
    // Switches off b and, through the hierarchy, c. The default search then returns a and d, and
    // passing true brings the other two back.
    b->SetActive(false);
    auto active = a->GetComponentsInChildren<Recorder>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->label, "a");
    EXPECT_EQ(active[1]->label, "d");
    auto all = a->GetComponentsInChildren<Recorder>(true);
    std::vector<std::string> labels;
    for (auto* r : all) labels.push_back(r->label);
    // Depth first: c, below b, comes before d. Going level by level would give a, b, d, c.
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "b", "c", "d"}));
    // The search upwards starts at the object itself and finds its component even though c is
    // inactive in the hierarchy.
    EXPECT_EQ(c->GetComponentInParent<Recorder>()->label, "c");
    // Both b and c carry a Recorder, but the default search skips inactive objects, the starting
    // one included.
    EXPECT_EQ(b->GetComponentInChildren<Recorder>(), nullptr);
}

TEST_F(GameObjectTest, InstantiateCopiesTreeAndRunsHooksInside) {
    GameObject* original = GameObject::Create("Hammer");
    GameObject* head = GameObject::Create("Head", &original->transform());
    head->transform().SetLocalPosition({0, 2, 0});
    Add(head, "head");
    events.clear();
    GameObject* copy = GameObject::Instantiate(*original);
    EXPECT_EQ(copy->Name(), "Hammer [copy]");
    EXPECT_EQ(copy->Name().size() - original->Name().size(), 7u);
    // The copy logs with the label "head", so the field was copied before Awake ran, and both
    // hooks fire before Instantiate returns.
    EXPECT_EQ(events, (std::vector<std::string>{"head:Awake", "head:OnEnable"}));
    engine::Transform* copiedHead = copy->transform().Find("Head");
    ASSERT_NE(copiedHead, nullptr);
    EXPECT_NE(copiedHead, &head->transform());
    EXPECT_FLOAT_EQ(copiedHead->LocalPosition().y, 2.0f);
    // Moving the copied head must leave the original at y = 2, which shows that the two trees
    // share no transform.
    copiedHead->SetLocalPosition({0, 5, 0});
    EXPECT_FLOAT_EQ(head->transform().LocalPosition().y, 2.0f);
}

TEST_F(GameObjectTest, BehaviourCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        ENGINE_COMPONENT(Spawner)
        bool spawned = false;
        void Update() override {
            // Spawns once only; otherwise each frame would add another recorder and blur the
            // second frame's list.
            if (spawned) return;
            spawned = true;
            auto* r = GameObject::Create("late")->AddComponent<Recorder>();
            r->label = "late";
        }
    };
    GameObject::Create("s")->AddComponent<Spawner>();
    h.Frame();
    // The new behaviour must not join the Update pass that created it. Its first hook in the next
    // frame is Start.
    EXPECT_TRUE(std::find(events.begin(), events.end(), "late:Update") == events.end());
    events.clear();
    h.Frame();
    EXPECT_EQ(events.front(), "late:Start");
}

TEST_F(GameObjectTest, ExecutionOrderRunsEarlierFirst) {
    struct Early : Recorder {
        ENGINE_COMPONENT(Early)
        int ExecutionOrder() const override { return -100; }
    };
    Add(GameObject::Create("late"), "late");
    // Created second, so creation order alone would run it last; the order of -100 has to bring it
    // forward.
    auto* e = GameObject::Create("early")->AddComponent<Early>();
    e->label = "early";
    h.Frame();
    // Start has run in the first frame, so the second one opens with the FixedUpdate hooks of both
    // objects.
    events.clear();
    h.Frame();
    EXPECT_EQ(events[0], "early:FixedUpdate");
    EXPECT_EQ(events[1], "late:FixedUpdate");
}

TEST_F(GameObjectTest, SceneLoadKeepsPersistentObjects) {
    GameObject* keep = GameObject::Create("keep");
    GameObject::DontDestroyOnLoad(keep);
    // Held by handle because the object dies with its scene and a raw pointer would dangle. The
    // persistent object keeps its address, so comparing the plain pointer is fine.
    engine::Handle<GameObject> gone(GameObject::Create("gone"));
    h.App().Scenes().LoadScene("Next");
    h.Frame();
    EXPECT_FALSE(gone);
    EXPECT_EQ(GameObject::Find("keep"), keep);
    EXPECT_EQ(h.App().Scenes().ActiveScene().Name(), "Next");
}

}  // namespace
