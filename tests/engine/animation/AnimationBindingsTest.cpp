// Curve targets: transform properties, child active state, component enabled flags, registered bindings.
#include "engine/animation/AnimationBindings.h"

#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/support/Headless.h"

using engine::AnimatedValue;
using engine::AnimationBindings;
using engine::Component;
using engine::GameObject;

namespace {

// Stands in for a renderer: a colour, a sprite name and a size set through registered bindings.
class FakeSprite : public Component {
    ENGINE_COMPONENT(FakeSprite)
public:
    float alpha = 1.0f;
    std::string sprite;
    float width = 0.0f;
};

class FakeCollider : public Component {
    ENGINE_COMPONENT(FakeCollider)
};

void RegisterFakeSprite() {
    AnimationBindings::Register("FakeSprite", "color.a", [](Component& c, const AnimatedValue& v) {
        static_cast<FakeSprite&>(c).alpha = v.number;
    });
    AnimationBindings::Register("FakeSprite", "sprite", [](Component& c, const AnimatedValue& v) {
        static_cast<FakeSprite&>(c).sprite = std::string(v.text);
    });
    AnimationBindings::Register("FakeSprite", "size.x", [](Component& c, const AnimatedValue& v) {
        static_cast<FakeSprite&>(c).width = v.number;
    });
}

}  // namespace

TEST(AnimationBindingsTest, TransformPropertiesAreBuiltIn) {
    for (const char* p : {"position.x", "position.y", "position.z", "rotation.z", "euler.x", "euler.y",
                          "euler.z", "scale.x", "scale.y", "scale.z"}) {
        EXPECT_TRUE(AnimationBindings::IsRegistered("Transform", p)) << p;
    }
    EXPECT_FALSE(AnimationBindings::IsRegistered("Transform", "color.r"));
}

TEST(AnimationBindingsTest, ClipMovesRotatesScalesAndSwitchesTheTree) {
    testsupport::Headless h;
    RegisterFakeSprite();
    GameObject* root = GameObject::Create("Blade");
    GameObject* arm = GameObject::Create("Arm", &root->transform());
    GameObject* fist = GameObject::Create("Fist (1)", &arm->transform());
    auto* collider = fist->AddComponent<FakeCollider>();
    auto* sprite = fist->AddComponent<FakeSprite>();
    fist->SetActive(false);
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"json({"name": "swing", "length": 1, "curves": [
        {"path": "", "property": "position.y", "keys": [[0, 0], [1, 2]]},
        {"path": "Arm", "property": "rotation.z", "keys": [[0, 0], [1, 90]]},
        {"path": "Arm", "property": "scale.x", "keys": [[0, 1], [1, 3]]},
        {"path": "Arm/Fist (1)", "property": "active", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Arm/Fist (1)", "property": "enabled:FakeCollider", "keys": [[0, 0], [0.75, 1]]},
        {"path": "Arm/Fist (1)", "property": "color.a", "keys": [[0, 0], [1, 1]]},
        {"path": "Arm/Fist (1)", "property": "size.x", "type": "FakeSprite", "keys": [[0, 1], [1, 5]]},
        {"path": "Arm/Fist (1)", "property": "sprite", "keys": [[0, "fist_open"], [0.5, "fist_closed"]]} ]})json"));
    anim->Play("swing");
    h.Frames(1 + 30);  // t = 0.5
    EXPECT_NEAR(root->transform().LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(arm->transform().LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_TRUE(fist->ActiveSelf());
    EXPECT_FALSE(collider->Enabled());
    EXPECT_NEAR(sprite->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->width, 3.0f, 1e-4f);
    EXPECT_EQ(sprite->sprite, "fist_closed");
    h.Frames(30);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_NEAR(arm->transform().LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST(AnimationBindingsTest, WritesAdvanceTheTransformVersionInTheAnimationPhase) {
    // Physics compares Version() at its next pre-step sync: the write must land in the frame it is sampled.
    struct Probe : engine::Behaviour {
        ENGINE_COMPONENT(Probe)
    public:
        uint64_t atUpdate = 0, atLate = 0;
        void Update() override { atUpdate = transform().Version(); }
        void LateUpdate() override { atLate = transform().Version(); }
    };
    testsupport::Headless h;
    GameObject* go = GameObject::Create("Fist");
    auto* probe = go->AddComponent<Probe>();
    auto* anim = go->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"({"name": "jab", "length": 1, "wrapMode": "loop",
        "curves": [{"property": "position.x", "keys": [[0, 0], [1, 1]]}]})"));
    anim->Play("jab");
    h.Frames(3);
    EXPECT_GT(probe->atLate, probe->atUpdate);
}

TEST(AnimationBindingsTest, UnboundCurvesAreReportedOnceAndSkipped) {
    testsupport::Headless h;
    testsupport::LogCapture log;
    GameObject* go = GameObject::Create("Lonely");
    auto* anim = go->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"({"name": "ghostly", "length": 1, "wrapMode": "loop", "curves": [
        {"path": "Missing/Child", "property": "position.x", "keys": [[0, 0], [1, 1]]},
        {"path": "", "property": "color.g", "keys": [[0, 0], [1, 1]]},
        {"path": "", "property": "enabled:NoSuchType", "keys": [[0, 0], [1, 1]]},
        {"path": "", "property": "position.x", "keys": [[0, 0], [1, 4]]} ]})"));
    anim->Play("ghostly");
    h.Frames(31);
    anim->Stop();
    anim->Play("ghostly");  // rebinding does not report again
    h.Frames(31);
    ASSERT_EQ(log.warnings.size(), 3u);
    EXPECT_TRUE(log.WarningContains("'ghostly'"));
    EXPECT_TRUE(log.WarningContains("Missing/Child"));
    EXPECT_TRUE(log.WarningContains("color.g"));
    EXPECT_TRUE(log.WarningContains("NoSuchType"));
    EXPECT_NEAR(go->transform().LocalPosition().x, 2.0f, 1e-3f);  // the bindable curve still plays
}

TEST(AnimationBindingsTest, DestroyedTargetIsSkippedNotTouched) {
    testsupport::Headless h;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"({"name": "c", "length": 1, "wrapMode": "loop",
        "curves": [{"path": "Child", "property": "position.x", "keys": [[0, 0], [1, 1]]}]})"));
    anim->Play("c");
    h.Frames(3);
    GameObject::Destroy(child);
    h.Frames(3);
    EXPECT_TRUE(anim->IsPlaying());
}
