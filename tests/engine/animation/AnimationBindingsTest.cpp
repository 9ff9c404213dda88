// Curve targets: transform properties, child active state, component enabled flags, registered bindings.
#include "engine/animation/AnimationBindings.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
    // The defaults differ from what the clip yields at t = 0.5 (alpha 0.5, width 3), so a binding
    // that writes nothing cannot pass by luck.
    float alpha = 1.0f;
    std::string sprite;
    float width = 0.0f;
};

// Has no registered property of its own: it is the target of an "enabled:FakeCollider" curve,
// which names the component by type and needs no setter.
class FakeCollider : public Component {
    ENGINE_COMPONENT(FakeCollider)
};

// Must run before a clip that uses these properties is played. Each setter casts the Component
// without a check, so it relies on being called only with an instance of the type name it was
// registered under.
void RegisterFakeSprite() {
    AnimationBindings::Register("FakeSprite", "color.a", [](Component& c, const AnimatedValue& v) {
        static_cast<FakeSprite&>(c).alpha = v.number;
    });
    // A keyed name arrives in v.text rather than v.number. Building a std::string gives the
    // component its own copy, independent of how long the text behind v lives.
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
    // Lookup goes by the pair of type and property. "color.r" is a property of Image and Text, but
    // that must not make it valid for Transform.
    EXPECT_FALSE(AnimationBindings::IsRegistered("Transform", "color.r"));
}

// Drives a three-level tree with one clip and checks it at two moments, so numeric, on/off and
// text curves are sampled from the same play time.
TEST(AnimationBindingsTest, ClipMovesRotatesScalesAndSwitchesTheTree) {
    testsupport::Headless h;
    RegisterFakeSprite();
    GameObject* root = GameObject::Create("Blade");
    GameObject* arm = GameObject::Create("Arm", &root->transform());
    // The space and brackets are deliberate: a path segment such as "Arm/Fist (1)" has to match
    // the object's name literally.
    GameObject* fist = GameObject::Create("Fist (1)", &arm->transform());
    auto* collider = fist->AddComponent<FakeCollider>();
    auto* sprite = fist->AddComponent<FakeSprite>();
    // Starting inactive means the path lookup has to find an inactive child, and that only the
    // "active" curve can switch it on.
    fist->SetActive(false);
    auto* anim = root->AddComponent<engine::Animation>();
    // The json delimiter is required: the text contains `Fist (1)"`, and its `)"` would end a raw
    // string that has no delimiter. Only size.x names its component type; color.a and sprite leave
    // it out, so their component has to be found from the property.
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
    // The first frame samples the clip at 0 and the next 30 advance it by 1/60 s each, hence the
    // separate 1.
    h.Frames(1 + 30);  // t = 0.5
    // Numeric curves are halfway here: y goes 0 to 2 and gives 1, rotation 0 to 90 gives 45, scale
    // 1 to 3 gives 2.
    EXPECT_NEAR(root->transform().LocalPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(arm->transform().LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(arm->transform().LocalScale().x, 2.0f, 1e-4f);
    // The key at 0.5 counts as reached at exactly 0.5, so the object is already on.
    EXPECT_TRUE(fist->ActiveSelf());
    // The key at 0.75 is still ahead, so the 0 of the first key holds. A linear blend would be
    // about 0.67 here, which is why an on/off curve has to step.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_NEAR(sprite->alpha, 0.5f, 1e-4f);
    EXPECT_NEAR(sprite->width, 3.0f, 1e-4f);
    EXPECT_EQ(sprite->sprite, "fist_closed");
    // Brings the clip to t = 1, past the 0.75 key and onto the last keys, whose values must be
    // reached in full.
    h.Frames(30);
    EXPECT_TRUE(collider->Enabled());
    EXPECT_NEAR(arm->transform().LocalEulerAngles().z, 90.0f, 1e-3f);
}

// Pins the place of animation within a frame: after Update and before LateUpdate.
TEST(AnimationBindingsTest, WritesAdvanceTheTransformVersionInTheAnimationPhase) {
    // Physics compares Version() at its next pre-step sync: the write must land in the frame it is sampled.
    struct Probe : engine::Behaviour {
        ENGINE_COMPONENT(Probe)
    public:
        // Both fields are overwritten each frame, so after the run they hold two readings from the
        // same, last frame, one on either side of the animation phase.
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
    // The looping clip moves x by 1/60 per frame, so the third frame still writes a new position.
    // Had that write come before Update or after LateUpdate, the two readings would be equal.
    h.Frames(3);
    EXPECT_GT(probe->atLate, probe->atUpdate);
}

TEST(AnimationBindingsTest, UnboundCurvesAreReportedOnceAndSkipped) {
    testsupport::Headless h;
    // Declared before the clip is added, so a warning is captured whether it comes from adding,
    // binding or playing.
    testsupport::LogCapture log;
    GameObject* go = GameObject::Create("Lonely");
    auto* anim = go->AddComponent<engine::Animation>();
    // Three curves fail for different reasons: no child at the path, no component on the object
    // with that property, and no component of that type. The fourth is sound and must not suffer
    // from its neighbours.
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
    // One warning per failing curve over both plays; reporting on each bind would give six. ASSERT
    // stops here because the text checks below mean little with the wrong count.
    ASSERT_EQ(log.warnings.size(), 3u);
    EXPECT_TRUE(log.WarningContains("'ghostly'"));
    EXPECT_TRUE(log.WarningContains("Missing/Child"));
    EXPECT_TRUE(log.WarningContains("color.g"));
    EXPECT_TRUE(log.WarningContains("NoSuchType"));
    EXPECT_NEAR(go->transform().LocalPosition().x, 2.0f, 1e-3f);  // the bindable curve still plays
}

// A curve holds on to its target between frames, so the target can die while the clip runs.
TEST(AnimationBindingsTest, DestroyedTargetIsSkippedNotTouched) {
    testsupport::Headless h;
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"({"name": "c", "length": 1, "wrapMode": "loop",
        "curves": [{"path": "Child", "property": "position.x", "keys": [[0, 0], [1, 1]]}]})"));
    anim->Play("c");
    // Lets the curve bind to Child and write to it before Child is destroyed; destroying it
    // earlier would only test a path that does not resolve.
    h.Frames(3);
    GameObject::Destroy(child);
    h.Frames(3);
    // Losing a target drops that curve's writes but does not stop the clip.
    EXPECT_TRUE(anim->IsPlaying());
}

TEST(AnimationBindingsTest, UiPropertiesAreBuiltIn) {
    // Each row pairs a component type with properties that must be there without a Register call
    // from the test.
    const std::pair<const char*, std::vector<const char*>> table[] = {
        {"RectTransform", {"position.x", "position.y", "rotation.z", "euler.z", "scale.x", "scale.y",
                           "anchoredPosition.x", "anchoredPosition.y"}},
        {"Image", {"color.r", "color.g", "color.b", "color.a", "sprite", "fillAmount"}},
        {"Text", {"color.r", "color.g", "color.b", "color.a"}},
        {"CanvasGroup", {"alpha"}},
    };
    for (const auto& [type, properties] : table) {
        for (const char* p : properties) EXPECT_TRUE(AnimationBindings::IsRegistered(type, p)) << type << " " << p;
    }
}

// A countdown-style pop: the clip moves, scales, turns and fades UI objects, fills and swaps an image.
TEST(AnimationBindingsTest, ClipAnimatesRectTransformsGraphicsAndCanvasGroups) {
    testsupport::Headless h;
    GameObject* root = GameObject::Create("Pop");
    auto& rootRect = engine::RectTransform::Of(*root);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    GameObject* number = GameObject::Create("Number", &root->transform());
    auto& numberRect = engine::RectTransform::Of(*number);
    auto* text = number->AddComponent<engine::Text>();
    GameObject* bar = GameObject::Create("Bar", &root->transform());
    // The returned reference is not needed; the call is made so that Bar has a RectTransform like
    // the other two objects.
    engine::RectTransform::Of(*bar);
    auto* image = bar->AddComponent<engine::Image>();
    auto* anim = root->AddComponent<engine::Animation>();
    anim->AddClip(animtest::Clip(R"json({"name": "pop", "length": 1, "curves": [
        {"path": "", "property": "anchoredPosition.y", "keys": [[0, 0], [1, 100]]},
        {"path": "", "property": "alpha", "keys": [[0, 1], [1, 0]]},
        {"path": "Number", "property": "scale.x", "keys": [[0, 1], [1, 3]]},
        {"path": "Number", "property": "rotation.z", "keys": [[0, 0], [1, 90]]},
        {"path": "Number", "property": "position.x", "keys": [[0, 0], [1, 40]]},
        {"path": "Number", "property": "color.a", "keys": [[0, 0], [1, 1]]},
        {"path": "Bar", "property": "fillAmount", "keys": [[0, 0], [1, 1]]},
        {"path": "Bar", "property": "color.r", "keys": [[0, 1], [1, 0]]},
        {"path": "Bar", "property": "sprite", "keys": [[0, "a"], [0.5, "ui/DemoAtlas/button"]]} ]})json"));
    // Starts after the tree and clip are built, so the final check on warnings covers only Play
    // and the frames that follow.
    testsupport::LogCapture log;
    anim->Play("pop");
    h.Frames(1 + 30);  // t = 0.5
    // Halfway values again: 0 to 100 gives 50 here, and Number's x of 0 to 40 gives 20 below.
    EXPECT_NEAR(rootRect.AnchoredPosition().y, 50.0f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f);
    // scale, rotation and position curves name no type, yet on a UI object they must land on the
    // RectTransform, through which they are read back.
    EXPECT_NEAR(numberRect.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(numberRect.LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(numberRect.LocalPosition().x, 20.0f, 1e-3f);
    EXPECT_NEAR(text->GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->FillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-4f);
    // Guards the dereference on the next line. The text switches at 0.5 from "a" to a path whose
    // last segment, "button", is the sprite's own name.
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Name(), "button");
    EXPECT_TRUE(log.warnings.empty()) << "every curve binds";
}

// An animator state's clip on a UI object binds the same way.
TEST(AnimationBindingsTest, AnimatorStatesFadeUiObjects) {
    testsupport::Headless h;
    GameObject* root = GameObject::Create("Panel");
    engine::RectTransform::Of(*root);
    auto* group = root->AddComponent<engine::CanvasGroup>();
    auto* animator = root->AddComponent<engine::Animator>();
    // The clip is written inline in the state and its curves give no path, so they apply to the
    // object that carries the animator. The default state plays without any call to start it.
    animator->SetController(engine::AnimatorController::FromJson(R"({"name": "panel", "defaultState": "Show",
        "states": [{"name": "Show", "clip": {"length": 1, "curves": [
            {"property": "alpha", "keys": [[0, 0], [1, 1]]},
            {"property": "anchoredPosition.x", "keys": [[0, -200], [1, 0]]}]}}]})"));
    h.Frames(1 + 30);
    // The tolerances allow for about one frame of offset: one frame changes alpha by 1/60, about
    // 0.017, and x by 200/60, about 3.3.
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.02f);
    EXPECT_NEAR(engine::RectTransform::Of(*root).AnchoredPosition().x, -100.0f, 4.0f);
}
