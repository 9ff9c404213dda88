// Engine component types in prefabs (every property, unknown and bad ones reported) and the renderer
// bindings clips drive.
#include "engine/EngineTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationBindings.h"
#include "engine/animation/AnimationClipLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefab/PrefabLibrary.h"
#include "engine/prefab/PrefabLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/ParentConstraint.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;

// The macro must expand to a string literal, because it is joined with "/types" at compile time.
const std::string kRoot = QV_TEST_DATA_DIR "/types";

// Keeps the expected error lines off stderr.
class QuietLog {
public:
    // Both steps are needed: the echo level keeps ordinary lines off stderr, and the empty hook
    // receives the logged lines and drops them.
    QuietLog() {
        Log::SetEchoLevel(LogType::Assert);
        Log::SetHook([](std::string_view, std::string_view, LogType) {});
    }
    // Sets fixed values, not those found at construction. A hook installed before the guard is
    // gone afterwards, and with nested guards the inner one ends the quiet for both.
    ~QuietLog() {
        Log::SetHook(nullptr);
        Log::SetEchoLevel(LogType::Log);
    }
};

class EngineTypesTest : public ::testing::Test {
protected:
    // The asset root and the clip library are shared by the whole process, so the old root is
    // saved and the library emptied. Clips left by an earlier test could otherwise satisfy a
    // lookup that should fail.
    void SetUp() override {
        previousRoot = Paths::AssetRoot();
        Paths::SetAssetRoot(kRoot);
        AnimationClipLibrary::Clear();
        RegisterEngineTypes();
    }
    void TearDown() override {
        AnimationClipLibrary::Clear();
        Paths::SetAssetRoot(previousRoot);
    }

    // Finds a component of type T on the child at path. The function returns a reference, so fatal
    // assertions, which need a void function, cannot be used. It records what is missing and then
    // throws, which ends the test before a null pointer is used.
    template <class T>
    static T& Get(GameObject& root, std::string_view path) {
        Transform* child = root.transform().Find(path);
        EXPECT_NE(child, nullptr) << path;
        T* component = child ? child->gameObject().GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        if (!component) throw std::runtime_error("missing component at " + std::string(path));
        return *component;
    }

    std::string previousRoot;
    // As a member it is built before SetUp runs and destroyed after TearDown, so it is present for
    // the whole test.
    testsupport::Headless h;
};

// The tolerance is smaller than one step of an 8-bit channel, 1/255 or about 0.0039, so a colour
// that is off by a single step still fails.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

TEST_F(EngineTypesTest, APrefabOfEveryTypeLoadsAndItsCopiesCarryTheValues) {
    RegisterEngineTypes();  // a second call changes nothing
    PrefabLibrary library(kRoot);
    PrefabErrors errors;
    auto prefab = library.Load("Prefabs/AllTypes", &errors);
    ASSERT_NE(prefab, nullptr) << errors.Text();
    EXPECT_TRUE(errors.Empty()) << errors.Text();
    // The checks read an instance and not the prefab, so each value has to survive both parsing
    // and copying.
    GameObject* copy = prefab->Instantiate();
    ASSERT_NE(copy, nullptr);
    GameObject& root = *copy;

    auto& group = *root.GetComponent<SortingGroup>();
    EXPECT_EQ(group.SortingOrder(), 7);
    EXPECT_EQ(group.SortingLayerID(), 2);

    auto& sprite = Get<SpriteRenderer>(root, "Sprite");
    ASSERT_NE(sprite.GetSprite(), nullptr);
    EXPECT_EQ(sprite.GetSprite()->Name(), "crate");
    EXPECT_FALSE(sprite.GetSprite()->IsPlaceholder());
    // 128/255 is about 0.502. An alpha of 0.5 would be 0.002 away and fail the tolerance, so the
    // exact 8-bit value matters.
    ExpectColor(sprite.GetColor(), {1, 0, 0, 128.0f / 255.0f});
    EXPECT_TRUE(sprite.FlipX());
    EXPECT_TRUE(sprite.FlipY());
    EXPECT_EQ(sprite.DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_EQ(sprite.Size(), Vector2(2, 3));
    EXPECT_EQ(sprite.SortingOrder(), 4);
    EXPECT_EQ(sprite.SortingLayerID(), 1);
    EXPECT_FALSE(sprite.Enabled());

    // A sprite that cannot be found is no load error, as the error list above is empty. The
    // renderer gets a placeholder that keeps the requested name.
    auto& placeholder = Get<SpriteRenderer>(root, "Placeholder");
    ASSERT_NE(placeholder.GetSprite(), nullptr);
    EXPECT_TRUE(placeholder.GetSprite()->IsPlaceholder());
    EXPECT_EQ(placeholder.GetSprite()->Name(), "nothing");

    auto& line = Get<LineRenderer>(root, "Line");
    EXPECT_FLOAT_EQ(line.StartWidth(), 0.5f);
    EXPECT_FLOAT_EQ(line.EndWidth(), 0.25f);
    ExpectColor(line.StartColor(), {0, 1, 0, 1});
    ExpectColor(line.EndColor(), {0, 0, 1, 0.5f});
    ASSERT_EQ(line.PositionCount(), 2);
    EXPECT_EQ(line.GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(line.GetPosition(1), Vector3(1, 2, 3));
    EXPECT_FALSE(line.UseWorldSpace());
    EXPECT_EQ(line.SortingOrder(), 3);

    auto& trail = Get<TrailRenderer>(root, "Trail");
    EXPECT_FLOAT_EQ(trail.StartWidth(), 0.3f);
    EXPECT_FLOAT_EQ(trail.EndWidth(), 0.3f);
    ExpectColor(trail.StartColor(), {1, 1, 0, 1});
    ExpectColor(trail.EndColor(), {1, 1, 0, 1});
    EXPECT_FLOAT_EQ(trail.Time(), 1.5f);
    EXPECT_FALSE(trail.Emitting());
    EXPECT_EQ(trail.SortingOrder(), 2);

    auto& sparks = Get<ParticleSystem>(root, "Sparks");
    EXPECT_FLOAT_EQ(sparks.Duration(), 2.0f);
    EXPECT_FALSE(sparks.Loop());
    EXPECT_FLOAT_EQ(sparks.StartLifetime(), 0.75f);
    EXPECT_FLOAT_EQ(sparks.StartSpeed(), 3.0f);
    EXPECT_FLOAT_EQ(sparks.StartSize(), 0.2f);
    ExpectColor(sparks.StartColor(), Color32{0xFF, 0xE1, 0x4D, 0xFF});
    EXPECT_FLOAT_EQ(sparks.EmissionRate(), 40.0f);
    EXPECT_EQ(sparks.BurstCount(), 5);
    EXPECT_FALSE(sparks.PlayOnAwake());
    // Follows from PlayOnAwake being false: a system that is not started on its own has to be
    // stopped in a fresh copy.
    EXPECT_TRUE(sparks.IsStopped());
    EXPECT_EQ(sparks.SortingOrder(), 9);

    auto& camera = Get<Camera>(root, "Camera");
    EXPECT_TRUE(camera.Orthographic());
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 6.5f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 45.0f);
    EXPECT_FLOAT_EQ(camera.NearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(camera.FarClipPlane(), 50.0f);
    ExpectColor(camera.BackgroundColor(), Color32{0x10, 0x20, 0x30, 0xFF});
    // The mask has one bit per layer, here layers 0 and 5, which makes 1 + 32 = 33.
    EXPECT_EQ(camera.CullingMask(), (1 << 0) | (1 << 5));
    EXPECT_FLOAT_EQ(camera.Depth(), 2.0f);

    auto& body = Get<Rigidbody2D>(root, "Body");
    EXPECT_EQ(body.BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body.Mass(), 2.5f);
    EXPECT_FLOAT_EQ(body.Drag(), 0.5f);
    EXPECT_FLOAT_EQ(body.AngularDrag(), 0.25f);
    EXPECT_FLOAT_EQ(body.GravityScale(), 0.0f);
    EXPECT_TRUE(body.FreezeRotation());
    EXPECT_FALSE(body.Simulated());
    EXPECT_TRUE(body.IsBullet());
    // This object carries a rigid body and two colliders. The lookup goes by type, so the same
    // path serves for all three.
    auto& box = Get<BoxCollider2D>(root, "Body");
    EXPECT_TRUE(box.IsTrigger());
    EXPECT_EQ(box.Offset(), Vector2(0.5f, -0.5f));
    EXPECT_EQ(box.Size(), Vector2(2, 1));
    EXPECT_FLOAT_EQ(box.Friction(), 0.1f);
    EXPECT_FLOAT_EQ(box.Bounciness(), 0.8f);
    auto& circle = Get<CircleCollider2D>(root, "Body");
    EXPECT_FLOAT_EQ(circle.Radius(), 0.75f);
    EXPECT_FALSE(circle.Enabled());
    auto& polygon = Get<PolygonCollider2D>(root, "Ground");
    EXPECT_EQ(polygon.Points().size(), 4u);
    EXPECT_EQ(polygon.Points()[2], Vector2(2, 1));
    auto& edge = Get<EdgeCollider2D>(root, "Ground");
    // Fatal, unlike the point checks around it, because the next line indexes the list.
    ASSERT_EQ(edge.Points().size(), 3u);
    EXPECT_EQ(edge.Points()[1], Vector2(0, -1));
    EXPECT_FLOAT_EQ(edge.Friction(), 0.0f);

    auto& speaker = Get<AudioSource>(root, "Speaker");
    ASSERT_NE(speaker.Clip(), nullptr);
    EXPECT_FLOAT_EQ(speaker.Clip()->Length(), 0.4f);
    EXPECT_FLOAT_EQ(speaker.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(speaker.Pitch(), 1.5f);
    EXPECT_TRUE(speaker.Loop());
    EXPECT_EQ(speaker.Priority(), 10);
    EXPECT_TRUE(speaker.Mute());
    EXPECT_FALSE(speaker.PlayOnAwake());

    auto& animation = Get<Animation>(root, "Animated");
    EXPECT_EQ(animation.ClipCount(), 2u);
    EXPECT_EQ(animation.DefaultClipName(), "blink");
    // Read as a plain field, as are the initial values of the skeleton components below, while
    // other settings go through accessors.
    EXPECT_FALSE(animation.playAutomatically);
    auto& animator = Get<Animator>(root, "Animated");
    ASSERT_NE(animator.Controller(), nullptr);
    EXPECT_EQ(animator.Controller()->Name(), "player");
    EXPECT_FALSE(animator.Enabled());

    auto& chest = Get<SkeletonAnimation>(root, "Chest");
    ASSERT_NE(chest.Data(), nullptr);
    EXPECT_EQ(chest.Data()->Name(), "chest");
    EXPECT_EQ(chest.initialSkin, "gold");
    EXPECT_EQ(chest.initialAnimation, "open");
    EXPECT_TRUE(chest.initialLoop);
    auto& icon = Get<SkeletonGraphic>(root, "ChestIcon");
    ASSERT_NE(icon.Data(), nullptr);
    EXPECT_EQ(icon.initialAnimation, "Standby");
    EXPECT_FALSE(icon.initialLoop);

    // The result of Find is used directly, so the prefab must keep a child with this name.
    EXPECT_NE(root.transform().Find("Follower")->gameObject().GetComponent<ParentConstraint>(), nullptr);
}

TEST_F(EngineTypesTest, UnknownAndBadPropertiesFailTheLoadWithTheirPlace) {
    QuietLog quiet;
    struct Case {
        std::string component;  // JSON of one component
        std::string expected;   // fragment of the error
    };
    std::vector<Case> cases;
    // Each listed type is tried with a property it does not know, so that none of them ignores a
    // misspelled name silently. The list is written by hand, so a new component type is covered
    // only once it is added here.
    for (const char* type : {"SpriteRenderer", "LineRenderer", "TrailRenderer", "ParticleSystem",
                             "SortingGroup", "Camera", "Rigidbody2D", "BoxCollider2D", "CircleCollider2D",
                             "PolygonCollider2D", "EdgeCollider2D", "AudioSource", "Animation", "Animator",
                             "SkeletonAnimation", "SkeletonGraphic", "ParentConstraint"}) {
        cases.push_back({std::string(R"({"type": ")") + type + R"(", "bogus": 1})",
                         std::string(type) + ".bogus: unknown property"});
    }
    // Some expected texts stop after the property name and leave the rest of the message open. The
    // point lists cover one number too few, one too many, and a value that is not a number.
    cases.insert(
        cases.end(),
        {
            {R"({"type": "SpriteRenderer", "drawMode": "stretched"})",
             "SpriteRenderer.drawMode: unknown value"},
            {R"({"type": "SpriteRenderer", "color": 5})", "SpriteRenderer.color"},
            {R"({"type": "Rigidbody2D", "bodyType": "floating"})", "Rigidbody2D.bodyType: unknown value"},
            {R"({"type": "PolygonCollider2D", "points": [[1]]})", "PolygonCollider2D.points: expected"},
            {R"({"type": "EdgeCollider2D", "points": [[0, 0, 1]]})", "EdgeCollider2D.points: expected"},
            {R"({"type": "LineRenderer", "positions": [[0, "x"]]})", "LineRenderer.positions: expected"},
            {R"({"type": "Camera", "cullingMask": ["Default", "Nowhere"]})",
             "unknown layer name \"Nowhere\""},
            {R"({"type": "AudioSource", "clip": "Sounds/Missing.mp3"})", "AudioSource.clip: cannot load"},
            {R"({"type": "Animation", "clips": ["Anim/missing.json"]})",
             "Animation.clips: no animation clip"},
            {R"({"type": "Animation", "clips": ["Anim/types_idle.json"], "defaultClip": "run"})",
             "Animation.defaultClip: no clip named \"run\""},
            {R"({"type": "Animator", "controller": "Controllers/missing.json"})", "Animator.controller"},
            {R"({"type": "SkeletonAnimation", "data": "Skeletons/missing.json"})", "SkeletonAnimation.data"},
            {R"({"type": "SpriteRenderer", "enabled": "yes"})", "SpriteRenderer.enabled"},
        });
    for (const Case& c : cases) {
        // The component sits on a nested child, so finding "Root/Child" in the errors proves that
        // the report gives the full path and not just the object's own name.
        const std::string text =
            R"({"name": "Root", "children": [{"name": "Child", "components": [)" + c.component + "]}]}";
        PrefabErrors errors;
        // One bad property is enough to refuse the whole prefab: the result is null, not a partly
        // filled object. The error list is created anew for each case, so a message from an
        // earlier one cannot satisfy the checks.
        EXPECT_EQ(PrefabLoader::Load(text, "case.json", &errors), nullptr) << c.component;
        EXPECT_TRUE(errors.Contains("Root/Child")) << errors.Text();
        EXPECT_TRUE(errors.Contains(c.expected)) << c.component << "\n" << errors.Text();
    }
}

TEST_F(EngineTypesTest, ClipBindingsFadeTheColourResizeAndSwapTheSprite) {
    // Checks the names first, so that a missing binding is reported by its property and not just
    // as a wrong colour or size further down.
    for (const char* property : {"color.r", "color.g", "color.b", "color.a", "sprite", "size.x", "size.y"}) {
        EXPECT_TRUE(AnimationBindings::IsRegistered("SpriteRenderer", property)) << property;
    }
    GameObject* go = GameObject::Create("Blinker");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->SetDrawMode(SpriteDrawMode::Sliced);
    auto* animation = go->AddComponent<Animation>();
    // The path is resolved against the asset root set in SetUp. The clip is then played by its own
    // name, "blink", not by its file name.
    ASSERT_TRUE(animation->AddClipAsset("Anim/types_blink.json"));
    ASSERT_TRUE(animation->Play("blink"));

    h.Frame();  // the first pass samples the start
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->Name(), "ball");
    EXPECT_FALSE(renderer->GetSprite()->IsPlaceholder());
    EXPECT_NEAR(renderer->GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(renderer->Size().x, 1.0f, 1e-4f);

    h.Frames(30);  // 0.5 s in
    // A sprite cannot be blended as a number can, so halfway through the fade the renderer shows
    // one sprite or the other, and here the swap has already happened.
    EXPECT_EQ(renderer->GetSprite()->Name(), "crate");
    // The values in mid-curve depend on the summed frame times, so they get a wider tolerance than
    // the start and end values, which are checked to 1e-4.
    EXPECT_NEAR(renderer->GetColor().a, 0.5f, 1e-3f);
    EXPECT_NEAR(renderer->GetColor().g, 0.75f, 1e-3f);
    EXPECT_NEAR(renderer->GetColor().r, 1.0f, 1e-6f);  // channels without a curve stay
    EXPECT_NEAR(renderer->Size().x, 2.0f, 1e-3f);
    EXPECT_NEAR(renderer->Size().y, 0.64f, 1e-3f);  // the first sprite's own height, untouched

    // Together with the 30 frames before, this makes 70 frames at 1/60 s, about 1.17 s after the
    // first sample.
    h.Frames(40);  // past the end: a once clip holds its last value
    // The clip has stopped, yet the renderer keeps alpha 0, green 0.5 and the second sprite:
    // ending must not restore the values from before Play.
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_NEAR(renderer->GetColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(renderer->GetColor().g, 0.5f, 1e-4f);
    EXPECT_EQ(renderer->GetSprite()->Name(), "crate");
}

}  // namespace
