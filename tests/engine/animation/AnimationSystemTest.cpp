// The animation pass: which players advance, in which order, and what handlers may do during it.
#include "engine/animation/AnimationSystem.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Headless.h"

using engine::AnimationSystem;
using engine::GameObject;

namespace {

// Shared by the Ticker instances; null switches recording off. A test points it at a local vector,
// so it must go back to null before that vector dies, or a later tick would write through a
// dangling pointer.
std::vector<std::string>* g_order = nullptr;

class Ticker : public engine::Component, public engine::AnimationPlayer {
    ENGINE_COMPONENT(Ticker)
public:
    void OnEnable() override { AnimationSystem::Enlist(*this, *this); }
    void OnDisable() override { AnimationSystem::Withdraw(*this); }
    // Adds the time before looking at g_order, so total counts passes even while nothing records
    // the order.
    void AdvanceAnimation(float deltaTime) override {
        total += deltaTime;
        if (g_order) g_order->push_back(gameObject().Name());
    }
    float total = 0.0f;
};

}  // namespace

TEST(AnimationSystemTest, PlayersAdvanceInEnlistOrderWhileLive) {
    testsupport::Headless h;
    std::vector<std::string> order;
    g_order = &order;
    auto* b = GameObject::Create("B")->AddComponent<Ticker>();
    auto* a = GameObject::Create("A")->AddComponent<Ticker>();
    auto& system = h.App().GetSystem<AnimationSystem>();
    EXPECT_EQ(system.PlayerCount(), 2u);
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    // Disabling runs OnDisable, which withdraws the player at once: the count drops before any
    // further frame.
    b->SetEnabled(false);
    EXPECT_EQ(system.PlayerCount(), 1u);
    order.clear();
    h.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"A"}));
    b->SetEnabled(true);  // joins again, now last
    GameObject::Destroy(&a->gameObject());
    order.clear();
    h.Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "B"}));  // destroyed at the end of the first frame
    // b advanced in three of the four frames: the first, and the two after it was enabled again.
    // The frame it sat out added nothing, hence 3/60.
    EXPECT_NEAR(b->total, 3.0f / 60.0f, 1e-6f);
    g_order = nullptr;
}

TEST(AnimationSystemTest, HandlersMayDestroyOrDisableDuringThePass) {
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Bomb");
    auto* anim = go->AddComponent<engine::Animation>();
    auto* rec = go->AddComponent<animtest::EventRecorder>();
    // Both events share the time 0.05, so one pass has to deliver them. That leaves "After" still
    // pending when the handler for "Boom" runs.
    anim->AddClip(animtest::Clip(R"({"name": "fuse", "length": 0.1, "events": [
        {"time": 0.05, "function": "Boom"}, {"time": 0.05, "function": "After"}]})"));
    GameObject* other = GameObject::Create("Other");
    auto* otherAnim = other->AddComponent<engine::Animation>();
    otherAnim->AddClip(animtest::Clip(R"({"name": "spin", "length": 1, "wrapMode": "loop"})"));
    otherAnim->Play("spin");
    std::vector<std::string> heard;
    // The handler runs inside the animation pass and changes what that pass is working on: it
    // disables another player and destroys the object whose clip is firing.
    rec->onEvent = [&](std::string_view f) {
        heard.emplace_back(f);
        if (f == "Boom") {
            otherAnim->SetEnabled(false);
            GameObject::Destroy(go);
        }
    };
    anim->Play("fuse");
    h.Frames(10);
    // Destroy waits for the end of the frame, so the pass's remaining events still arrive.
    EXPECT_EQ(heard, (std::vector<std::string>{"Boom", "After"}));
    EXPECT_FALSE(otherAnim->IsActiveAndEnabled());
    // Only the destruction is put off, and just to the end of that frame. Well within the ten
    // frames the object can no longer be found by name.
    EXPECT_EQ(GameObject::Find("Bomb"), nullptr);
}
