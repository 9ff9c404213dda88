// Prefab readers and animation bindings of the engine's components; asset references resolve under
// Paths::AssetRoot() through the engine's asset libraries.
#include "engine/EngineTypes.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationBindings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/io/Paths.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefab/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshPrefabTypes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/ParentConstraint.h"

namespace engine {
namespace {

// Sounds named by prefabs, one library per application (it must not outlive that application's audio
// system) rebuilt when the asset root moves.
class PrefabAudioClips final : public EngineSystem {
public:
    // Only the application reference is kept here; the audio system is fetched when a library is
    // built.
    explicit PrefabAudioClips(Application& app) : app_(app) {}
    // There is no per-frame work. Being an EngineSystem is what lets the application own this
    // object and hand it out through GetSystem.
    void RunPhase(FramePhase) override {}

    // Builds the library on first use and again when its root no longer equals the asset root. The
    // rebuild destroys the old library, so callers should fetch the reference anew for each load,
    // not store it.
    AudioClipLibrary& Library() {
        if (!library_ || library_->Root() != Paths::AssetRoot()) {
            library_ = std::make_unique<AudioClipLibrary>(Paths::AssetRoot(), &app_.GetSystem<AudioSystem>());
        }
        return *library_;
    }

private:
    Application& app_;
    std::unique_ptr<AudioClipLibrary> library_;
};

// The atlas library reads from the asset root unless someone pointed it elsewhere.
SpriteAtlasLibrary& Atlases() {
    SpriteAtlasLibrary& atlases = SpriteAtlasLibrary::Current();
    // Only an empty root is filled in. Once a root is set, by this line or elsewhere, later calls
    // leave it alone, even if the asset root has moved.
    if (atlases.Root().empty()) atlases.SetRoot(Paths::AssetRoot());
    return atlases;
}

// "atlases/demo/ball" → sprite "ball" of "atlases/demo.json"; a bare name (no atlas) is a placeholder.
std::shared_ptr<Sprite> ResolveSprite(std::string_view reference) {
    // Called for its side effect: the root has to be set before the static Resolve looks for an
    // atlas file.
    Atlases();
    return SpriteAtlasLibrary::Resolve(reference);
}

// A JSON number as a finite float.
bool FiniteFloat(const nlohmann::json& value, float& out) {
    // Integers and floating-point numbers both pass, while booleans, strings and null do not. On
    // failure out keeps its old value.
    if (!value.is_number()) return false;
    const double d = value.get<double>();
    if (!std::isfinite(d)) return false;
    out = static_cast<float>(d);
    return true;
}

// [[x, y], [x, y, z], ...]: each point has 2 up to `dimensions` numbers; missing ones are 0. False (and
// reported) when the value is not such a list; a missing key leaves `out` alone.
bool ReadPoints(const PropertyReader& p, std::string_view key, size_t dimensions, std::vector<Vector3>& out) {
    const nlohmann::json* raw = p.Raw(key);
    // A missing key is not an error, so this path returns false without a report, unlike the other
    // failures below.
    if (!raw) return false;
    const std::string expected = dimensions == 2 ? "expected an array of [x, y] points"
                                                 : "expected an array of [x, y] or [x, y, z] points";
    if (!raw->is_array()) {
        p.Error(key, expected);
        return false;
    }
    // Points are gathered in a local list, so a bad item halfway through leaves the caller's list
    // as it was.
    std::vector<Vector3> points;
    points.reserve(raw->size());
    for (const nlohmann::json& item : *raw) {
        // Three slots are the ceiling for dimensions; a larger value would let the loop below
        // write past the array. The zeros supply a missing z: [1, 2] becomes (1, 2, 0).
        float v[3] = {0.0f, 0.0f, 0.0f};
        // The array test comes first, so size is only compared for real arrays. With dimensions 2,
        // [1, 2, 3] is refused, not cut short.
        bool ok = item.is_array() && item.size() >= 2 && item.size() <= dimensions;
        for (size_t i = 0; ok && i < item.size(); ++i) ok = FiniteFloat(item[i], v[i]);
        if (!ok) {
            // One bad point rejects the whole list and ends the read, so at most one error is
            // reported per key.
            p.Error(key, expected);
            return false;
        }
        points.emplace_back(v[0], v[1], v[2]);
    }
    // An empty array also gets here and counts as success, so a prefab can clear a list by writing
    // [].
    out = std::move(points);
    return true;
}

// Outline points of a 2D collider; nullopt when the key is missing or wrong (reported).
std::optional<std::vector<Vector2>> ReadPoints2D(const PropertyReader& p, std::string_view key) {
    std::vector<Vector3> points;
    // With a limit of 2 the z of each point is 0, so dropping it in the copy below loses nothing.
    if (!ReadPoints(p, key, 2, points)) return std::nullopt;
    std::vector<Vector2> out;
    out.reserve(points.size());
    for (const Vector3& v : points) out.emplace_back(v.x, v.y);
    return out;
}

// The component's present value is the fallback, a pattern used throughout these readers, so a
// prefab names only what it changes. The readers here call this last, after their other properties
// are in place.
void ReadEnabled(Component& c, const PropertyReader& p) {
    c.SetEnabled(p.Bool("enabled", c.Enabled()));
}

// The shared tail of the renderer readers. It ends with the enabled flag, so a reader should apply
// its own properties before calling it.
void ReadRenderer(Renderer& r, const PropertyReader& p) {
    r.SetSortingOrder(p.Int("sortingOrder", r.SortingOrder()));
    r.SetSortingLayerID(p.Int("sortingLayer", r.SortingLayerID()));
    ReadEnabled(r, p);
}

void ReadCollider(Collider2D& c, const PropertyReader& p) {
    c.SetIsTrigger(p.Bool("isTrigger", c.IsTrigger()));
    c.SetOffset(p.Vector2("offset", c.Offset()));
    // Works on a copy of the material and writes it back whole. A prefab that gives only friction
    // therefore keeps the present bounciness.
    PhysicsMaterial2D material = c.SharedMaterial();
    material.friction = p.Float("friction", material.friction);
    material.bounciness = p.Float("bounciness", material.bounciness);
    c.SetSharedMaterial(material);
    ReadEnabled(c, p);
}

// Serves both skeleton components through their common base. A failed data load is reported, but
// the skin, animation, loop and enabled settings are still read.
void ReadSkeleton(SkeletonPlayer& s, const PropertyReader& p) {
    // The empty test comes first, so a missing or empty path makes no load attempt and keeps
    // whatever data the component has.
    if (const std::string data = p.String("data"); !data.empty() && !s.SetSkeletonDataAsset(data)) {
        p.Error("data", "no skeleton data at \"" + data + "\"");
    }
    s.initialSkin = p.String("initialSkin", s.initialSkin);
    s.initialAnimation = p.String("initialAnimation", s.initialAnimation);
    s.initialLoop = p.Bool("loop", s.initialLoop);
    ReadEnabled(s, p);
}

void RegisterRenderers() {
    ComponentRegistry::Register<SpriteRenderer>(
        "SpriteRenderer", [](SpriteRenderer& c, const PropertyReader& p) {
            // The one atlas form: "atlas" and "sprite"; a lone "atlas/sprite" text is still read.
            if (p.Has("atlas")) {
                // An atlas without a sprite name is only reported; the current sprite stays, and
                // the colour, flips and other keys are still read.
                if (!p.Has("sprite")) p.Error("atlas", "given without a sprite");
                else c.SetSprite(SpriteAtlasLibrary::Resolve(p.String("atlas"), p.String("sprite")));
            } else if (p.Has("sprite")) {
                // This form passes through ResolveSprite, which fills in the atlas root before the
                // lookup.
                c.SetSprite(ResolveSprite(p.String("sprite")));
            }
            c.SetColor(p.Color("color", c.GetColor()));
            c.SetFlipX(p.Bool("flipX", c.FlipX()));
            c.SetFlipY(p.Bool("flipY", c.FlipY()));
            // The chosen word's position in the list is cast to the enum, so the list must keep
            // the order of the SpriteDrawMode values: "sliced" is position 1. Reordering either
            // side would silently change what prefabs mean.
            c.SetDrawMode(static_cast<SpriteDrawMode>(
                p.Choice("drawMode", {"simple", "sliced", "tiled"}, static_cast<int>(c.DrawMode()))));
            // Guarded by a presence test, so without the key SetSize is not called at all, whereas
            // the properties above write their present value back.
            if (p.Has("size")) c.SetSize(p.Vector2("size", c.Size()));
            ReadRenderer(c, p);
        });
    ComponentRegistry::Register<LineRenderer>("LineRenderer", [](LineRenderer& c, const PropertyReader& p) {
        // The general width is read before startWidth and endWidth, so that either of those can
        // override it.
        if (p.Has("width")) c.SetWidth(p.Float("width", c.StartWidth()));
        c.SetStartWidth(p.Float("startWidth", c.StartWidth()));
        c.SetEndWidth(p.Float("endWidth", c.EndWidth()));
        // The same order as for the widths: the common colour first, then the colours of each end.
        if (p.Has("color")) c.SetColor(p.Color("color", c.StartColor()));
        c.SetStartColor(p.Color("startColor", c.StartColor()));
        c.SetEndColor(p.Color("endColor", c.EndColor()));
        c.SetUseWorldSpace(p.Bool("useWorldSpace", c.UseWorldSpace()));
        // Positions are replaced only after a successful read. A missing or malformed list keeps
        // the present points, while an empty one clears them.
        if (std::vector<Vector3> points; ReadPoints(p, "positions", 3, points))
            c.SetPositions(std::move(points));
        ReadRenderer(c, p);
    });
    ComponentRegistry::Register<TrailRenderer>("TrailRenderer",
                                               [](TrailRenderer& c, const PropertyReader& p) {
                                                   // The presence test matters: without it, a missing
                                                   // width would copy the start width over the end
                                                   // width. With width 2 and endWidth 0.5, both ends
                                                   // become 2, the start keeps 2 as its own fallback,
                                                   // and the end is then set to 0.5.
                                                   if (p.Has("width")) {
                                                       const float width = p.Float("width", c.StartWidth());
                                                       c.SetStartWidth(width);
                                                       c.SetEndWidth(width);
                                                   }
                                                   c.SetStartWidth(p.Float("startWidth", c.StartWidth()));
                                                   c.SetEndWidth(p.Float("endWidth", c.EndWidth()));
                                                   // Guarded for the same reason as the width, since
                                                   // the fallback is the start colour and would
                                                   // otherwise overwrite a different end colour.
                                                   if (p.Has("color")) {
                                                       const Color color = p.Color("color", c.StartColor());
                                                       c.SetStartColor(color);
                                                       c.SetEndColor(color);
                                                   }
                                                   c.SetStartColor(p.Color("startColor", c.StartColor()));
                                                   c.SetEndColor(p.Color("endColor", c.EndColor()));
                                                   c.SetTime(p.Float("time", c.Time()));
                                                   c.SetEmitting(p.Bool("emitting", c.Emitting()));
                                                   ReadRenderer(c, p);
                                               });
    ComponentRegistry::Register<ParticleSystem>(
        "ParticleSystem", [](ParticleSystem& c, const PropertyReader& p) {
            c.SetDuration(p.Float("duration", c.Duration()));
            c.SetLoop(p.Bool("loop", c.Loop()));
            c.SetStartLifetime(p.Float("startLifetime", c.StartLifetime()));
            c.SetStartSpeed(p.Float("startSpeed", c.StartSpeed()));
            c.SetStartSize(p.Float("startSize", c.StartSize()));
            c.SetStartColor(p.Color("startColor", c.StartColor()));
            c.SetEmissionRate(p.Float("emissionRate", c.EmissionRate()));
            c.SetBurstCount(p.Int("burstCount", c.BurstCount()));
            c.SetPlayOnAwake(p.Bool("playOnAwake", c.PlayOnAwake()));
            ReadRenderer(c, p);
        });
    // Reads the same two sorting keys as ReadRenderer, spelled out because that helper takes a
    // Renderer.
    ComponentRegistry::Register<SortingGroup>("SortingGroup", [](SortingGroup& c, const PropertyReader& p) {
        c.SetSortingOrder(p.Int("sortingOrder", c.SortingOrder()));
        c.SetSortingLayerID(p.Int("sortingLayer", c.SortingLayerID()));
        ReadEnabled(c, p);
    });
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const PropertyReader& p) {
        c.SetOrthographic(p.Bool("orthographic", c.Orthographic()));
        c.SetOrthographicSize(p.Float("orthographicSize", c.OrthographicSize()));
        c.SetFieldOfView(p.Float("fieldOfView", c.FieldOfView()));
        c.SetNearClipPlane(p.Float("nearClipPlane", c.NearClipPlane()));
        c.SetFarClipPlane(p.Float("farClipPlane", c.FarClipPlane()));
        c.SetBackgroundColor(p.Color("backgroundColor", c.BackgroundColor()));
        // A given list replaces the whole mask instead of adding to it, and a missing key leaves
        // the camera's mask alone. Names for layers 0 and 5 give 1 | 32 = 33; an empty list gives
        // 0, which selects no layer.
        if (p.Has("cullingMask")) {
            int mask = 0;
            for (const std::string& name : p.Strings("cullingMask")) {
                const int layer = Layers::NameToLayer(name);
                // A negative result marks an unknown name. It has to be skipped before the shift
                // below, because shifting by a negative count is undefined; the remaining names
                // still count.
                if (layer < 0) {
                    p.Error("cullingMask", "unknown layer name \"" + name + "\"");
                    continue;
                }
                // Combining with OR makes a repeated name harmless.
                mask |= 1 << layer;
            }
            c.SetCullingMask(mask);
        }
        c.SetDepth(p.Float("depth", c.Depth()));
        ReadEnabled(c, p);
    });
}

void RegisterPhysics() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& c, const PropertyReader& p) {
        // As with the draw mode, the position in the list becomes the enum value, so the words
        // must follow the order of RigidbodyType2D: "kinematic" is 1.
        c.SetBodyType(static_cast<RigidbodyType2D>(
            p.Choice("bodyType", {"dynamic", "kinematic", "static"}, static_cast<int>(c.BodyType()))));
        c.SetMass(p.Float("mass", c.Mass()));
        c.SetDrag(p.Float("drag", c.Drag()));
        c.SetAngularDrag(p.Float("angularDrag", c.AngularDrag()));
        c.SetGravityScale(p.Float("gravityScale", c.GravityScale()));
        c.SetFreezeRotation(p.Bool("freezeRotation", c.FreezeRotation()));
        c.SetSimulated(p.Bool("simulated", c.Simulated()));
        c.SetBullet(p.Bool("isBullet", c.IsBullet()));
        ReadEnabled(c, p);
    });
    // The four collider readers set their shape first and then call ReadCollider, which ends with
    // the enabled flag.
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D",
                                               [](BoxCollider2D& c, const PropertyReader& p) {
                                                   c.SetSize(p.Vector2("size", c.Size()));
                                                   ReadCollider(c, p);
                                               });
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D",
                                                  [](CircleCollider2D& c, const PropertyReader& p) {
                                                      c.SetRadius(p.Float("radius", c.Radius()));
                                                      ReadCollider(c, p);
                                                  });
    ComponentRegistry::Register<PolygonCollider2D>("PolygonCollider2D",
                                                   [](PolygonCollider2D& c, const PropertyReader& p) {
                                                       // This tests whether a list was read, not whether it
                                                       // has points: an empty list is still passed on,
                                                       // while a missing or malformed one keeps the present
                                                       // outline.
                                                       if (auto points = ReadPoints2D(p, "points"))
                                                           c.SetPoints(std::move(*points));
                                                       ReadCollider(c, p);
                                                   });
    ComponentRegistry::Register<EdgeCollider2D>("EdgeCollider2D",
                                                [](EdgeCollider2D& c, const PropertyReader& p) {
                                                    // Follows the same rule as the polygon: the present
                                                    // points are replaced only by a list that was read
                                                    // in full.
                                                    if (auto points = ReadPoints2D(p, "points"))
                                                        c.SetPoints(std::move(*points));
                                                    ReadCollider(c, p);
                                                });
}

void RegisterAudioAndAnimation() {
    ComponentRegistry::Register<AudioSource>("AudioSource", [](AudioSource& c, const PropertyReader& p) {
        // A missing or empty clip name leaves the source's present clip in place and is not an
        // error.
        if (const std::string clip = p.String("clip"); !clip.empty()) {
            std::shared_ptr<AudioClip> loaded;
            std::string error;
            // The clip library belongs to the running application, so without one nothing can be
            // loaded. That case fills the same error text as a failed load, and both end in the
            // single report below.
            if (Application* app = Application::Current()) {
                // Library() is asked on every load, which is how a changed asset root is noticed.
                // A null result means failure, with the reason in error.
                loaded = app->GetSystem<PrefabAudioClips>().Library().Load(clip, &error);
            } else {
                error = "no running application";
            }
            if (loaded) {
                c.SetClip(std::move(loaded));
            } else {
                // The failure is reported and reading goes on, so volume, pitch and the other
                // settings still apply to a source whose clip did not load.
                p.Error("clip", "cannot load \"" + clip + "\": " + error);
            }
        }
        c.SetVolume(p.Float("volume", c.Volume()));
        c.SetPitch(p.Float("pitch", c.Pitch()));
        c.SetLoop(p.Bool("loop", c.Loop()));
        c.SetPriority(p.Int("priority", c.Priority()));
        c.SetMute(p.Bool("mute", c.Mute()));
        c.SetPlayOnAwake(p.Bool("playOnAwake", c.PlayOnAwake()));
        ReadEnabled(c, p);
    });
    ComponentRegistry::Register<Animation>("Animation", [](Animation& c, const PropertyReader& p) {
        // Clips are added before defaultClip is read, because that name is looked up among the
        // states they create. A clip that fails to load is reported and the rest are still tried.
        for (const std::string& clip : p.Strings("clips")) {
            if (!c.AddClipAsset(clip)) p.Error("clips", "no animation clip at \"" + clip + "\"");
        }
        if (const std::string name = p.String("defaultClip"); !name.empty()) {
            // The name is checked first, so an unknown one is reported and the present default
            // stays.
            if (c.GetState(name)) {
                c.SetDefaultClip(name);
            } else {
                p.Error("defaultClip", "no clip named \"" + name + "\" in clips");
            }
        }
        c.playAutomatically = p.Bool("playAutomatically", c.playAutomatically);
        ReadEnabled(c, p);
    });
    ComponentRegistry::Register<Animator>("Animator", [](Animator& c, const PropertyReader& p) {
        // An empty path skips the load and keeps the present controller; only a path that was
        // given and failed is reported.
        if (const std::string path = p.String("controller"); !path.empty() && !c.SetControllerAsset(path)) {
            p.Error("controller", "no animator controller at \"" + path + "\"");
        }
        ReadEnabled(c, p);
    });
    // Both skeleton components accept the same keys, so each lambda only passes its object on as a
    // SkeletonPlayer.
    ComponentRegistry::Register<SkeletonAnimation>(
        "SkeletonAnimation", [](SkeletonAnimation& c, const PropertyReader& p) { ReadSkeleton(c, p); });
    ComponentRegistry::Register<SkeletonGraphic>(
        "SkeletonGraphic", [](SkeletonGraphic& c, const PropertyReader& p) { ReadSkeleton(c, p); });
}

// Registers one setter per animated property, found by component type name and property path. The
// setters use an unchecked static_cast, so they may run only on a SpriteRenderer; registering them
// under that type name is what ties them to it.
void RegisterSpriteBindings() {
    constexpr std::string_view kType = "SpriteRenderer";
    // Makes a setter for one colour channel from a pointer to member, so four bindings share one
    // body. The channel is captured by value because the setter runs long after this call has
    // returned.
    auto color = [](float Color::*channel) {
        return [channel](Component& c, const AnimatedValue& v) {
            auto& renderer = static_cast<SpriteRenderer&>(c);
            // Reads the whole colour, changes one channel and writes it back, so separate curves
            // can drive separate channels. Setting color.a to 0.5 on (1, 0, 0, 1) gives (1, 0, 0,
            // 0.5).
            Color value = renderer.GetColor();
            value.*channel = v.number;
            renderer.SetColor(value);
        };
    };
    AnimationBindings::Register(std::string(kType), "color.r", color(&Color::r));
    AnimationBindings::Register(std::string(kType), "color.g", color(&Color::g));
    AnimationBindings::Register(std::string(kType), "color.b", color(&Color::b));
    AnimationBindings::Register(std::string(kType), "color.a", color(&Color::a));
    // Uses the text of the animated value, not its number, and looks the sprite up each time the
    // setter runs. References have the same form as a lone "sprite" key in a prefab.
    AnimationBindings::Register(std::string(kType), "sprite", [](Component& c, const AnimatedValue& v) {
        static_cast<SpriteRenderer&>(c).SetSprite(ResolveSprite(v.text));
    });
    // The same scheme for the size: one axis changes and the other is kept, so size.x = 3 on (1,
    // 2) gives (3, 2).
    auto size = [](float Vector2::*axis) {
        return [axis](Component& c, const AnimatedValue& v) {
            auto& renderer = static_cast<SpriteRenderer&>(c);
            Vector2 value = renderer.Size();
            value.*axis = v.number;
            renderer.SetSize(value);
        };
    };
    AnimationBindings::Register(std::string(kType), "size.x", size(&Vector2::x));
    AnimationBindings::Register(std::string(kType), "size.y", size(&Vector2::y));
}

}  // namespace

// Call this before reading a prefab or playing a clip that names these types. It only hands over
// the reader and setter functions; they run later, once per component read or value applied.
void RegisterEngineTypes() {
    RegisterRenderers();
    RegisterPhysics();
    RegisterAudioAndAnimation();
    // Only the enabled flag is read from a prefab for this type, so anything else the constraint
    // needs has to be set from code.
    ComponentRegistry::Register<ParentConstraint>(
        "ParentConstraint", [](ParentConstraint& c, const PropertyReader& p) { ReadEnabled(c, p); });
    RegisterSpriteBindings();
    RegisterMeshPrefabTypes();
}

}  // namespace engine
