// Property setter registry (transform bindings built in) and curve-to-target resolution.
#include "engine/animation/AnimationBindings.h"

#include <map>
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlasLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using PropertyMap = std::map<std::string, AnimationSetter, std::less<>>;
using Registry = std::map<std::string, PropertyMap, std::less<>>;

// Registers one setter per axis, such as "position.x". A setter reads the whole vector, replaces
// its own axis and writes the vector back, so separate x and y curves on one object do not
// overwrite each other. get and set are captured by value because the setters outlive this call.
// The cast is unchecked, so the map must belong to Transform or a type derived from it.
template <class Get, class Set>
void AddAxes(PropertyMap& map, std::string_view prefix, Get get, Set set) {
    for (int axis = 0; axis < 3; ++axis) {
        std::string name(prefix);
        name += static_cast<char>('x' + axis);
        map[name] = [axis, get, set](Component& c, const AnimatedValue& v) {
            Transform& t = static_cast<Transform&>(c);
            Vector3 value = get(t);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v.number;
            set(t, value);
        };
    }
}

void AddTransformAxes(PropertyMap& t) {
    AddAxes(
        t, "position.", [](Transform& x) { return x.LocalPosition(); },
        [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
    AddAxes(
        t, "euler.", [](Transform& x) { return x.LocalEulerAngles(); },
        [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
    AddAxes(
        t, "scale.", [](Transform& x) { return x.LocalScale(); },
        [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
    // A second key for the same setter; a clip with curves for both keys writes the same angle
    // twice, and the later curve wins.
    t["rotation.z"] = t["euler.z"];
}

// color.r/g/b/a of a graphic type (Image, Text).
template <class G>
void AddGraphicColour(PropertyMap& map) {
    const std::pair<const char*, float Color::*> channels[] = {
        {"color.r", &Color::r}, {"color.g", &Color::g}, {"color.b", &Color::b}, {"color.a", &Color::a}};
    for (const auto& [name, channel] : channels) {
        // channel is a member pointer copied into the setter, so it stays valid after the local
        // table is gone. The other three channels are read back and kept.
        map[name] = [channel](Component& c, const AnimatedValue& v) {
            auto& graphic = static_cast<G&>(c);
            Color value = graphic.GetColor();
            value.*channel = v.number;
            graphic.SetColor(value);
        };
    }
}

// Built on first use, so Register works however early it is called. The nested maps never move
// their entries, which lets Find hand out setter pointers that ClipBinding keeps between frames.
Registry& Bindings() {
    static Registry registry = [] {
        Registry r;
        AddTransformAxes(r["Transform"]);
        // A UI object's transform is its rect transform: the same axes, plus the anchored position.
        PropertyMap& rect = r["RectTransform"];
        AddTransformAxes(rect);
        rect["anchoredPosition.x"] = [](Component& c, const AnimatedValue& v) {
            static_cast<RectTransform&>(c).SetAnchoredPositionX(v.number);
        };
        rect["anchoredPosition.y"] = [](Component& c, const AnimatedValue& v) {
            static_cast<RectTransform&>(c).SetAnchoredPositionY(v.number);
        };
        PropertyMap& image = r["Image"];
        AddGraphicColour<Image>(image);
        // The key text is resolved again on each write, not once at bind time.
        image["sprite"] = [](Component& c, const AnimatedValue& v) {
            static_cast<Image&>(c).SetSprite(SpriteAtlasLibrary::Resolve(v.text));
        };
        image["fillAmount"] = [](Component& c, const AnimatedValue& v) {
            static_cast<Image&>(c).SetFillAmount(v.number);
        };
        AddGraphicColour<Text>(r["Text"]);
        r["CanvasGroup"]["alpha"] = [](Component& c, const AnimatedValue& v) {
            static_cast<CanvasGroup&>(c).SetAlpha(v.number);
        };
        return r;
    }();
    return registry;
}

// Lives as long as the program, so a problem reported once stays quiet even after the clip is
// loaded or bound again.
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// Matches the exact type name and returns the first such component in the object's list, or null.
Component* FindByTypeName(const GameObject& object, std::string_view type) {
    for (const auto& c : object.Components()) {
        if (c->TypeName() == type) return c.get();
    }
    return nullptr;
}

}  // namespace

// Replacing assigns into the existing map entry, so bindings that already hold a pointer to it use
// the new setter from their next write.
void AnimationBindings::Register(std::string componentTypeName, std::string property,
                                 AnimationSetter setter) {
    Bindings()[std::move(componentTypeName)][std::move(property)] = std::move(setter);
}

bool AnimationBindings::IsRegistered(std::string_view componentTypeName, std::string_view property) {
    return Find(componentTypeName, property) != nullptr;
}

// Uses find rather than indexing, so asking about an unknown type or property adds nothing to the
// registry. An entry holding an empty function counts as missing, which spares Apply from calling
// one.
const AnimationSetter* AnimationBindings::Find(std::string_view componentTypeName,
                                               std::string_view property) {
    Registry& r = Bindings();
    auto type = r.find(componentTypeName);
    if (type == r.end()) return nullptr;
    auto prop = type->second.find(property);
    return prop == type->second.end() || !prop->second ? nullptr : &prop->second;
}

void AnimationBindings::ReportUnbound(std::string_view clip, std::string_view path, std::string_view property,
                                      std::string_view reason) {
    // The line breaks keep the parts apart, so path "ab" with property "c" does not share a key
    // with path "a" and property "bc". The clip counts by name, so clips of the same name share
    // their reports.
    std::string key(clip);
    key += '\n';
    key += path;
    key += '\n';
    key += property;
    if (!Reported().insert(key).second) return;
    std::string message = "Animation clip '";
    message += clip;
    message += "': cannot animate '";
    message += property;
    message += "' at path '";
    message += path;
    message += "': ";
    message += reason;
    Log::Warning(message);
}

// Stores ids for objects and components, so one destroyed later is noticed when its id is
// resolved. Curves that find no target are left out, which is why a target records its curve
// index. A child or component added afterwards is not picked up until the next Bind.
void ClipBinding::Bind(const AnimationClip& clip, GameObject& root) {
    clip_ = &clip;
    root_ = root.Id();
    targets_.clear();
    const auto& curves = clip.Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        GameObject* object = &root;
        if (!curve.path.empty()) {
            Transform* found = root.transform().Find(curve.path);
            if (!found) {
                AnimationBindings::ReportUnbound(clip.Name(), curve.path, curve.property, "no such child");
                continue;
            }
            object = &found->gameObject();
        }
        Target target;
        target.curve = i;
        target.object = object->Id();
        // "active" and "enabled:" are handled before the registry is asked, so a setter registered
        // under such a property name is never used by a clip.
        if (curve.property == "active") {
            target.kind = Kind::Active;
            targets_.push_back(target);
            continue;
        }
        if (curve.property.starts_with("enabled:")) {
            // 8 is the length of "enabled:", so "enabled:Image" looks for a component named
            // "Image". The curve's own type field plays no part here.
            Component* c = FindByTypeName(*object, std::string_view(curve.property).substr(8));
            if (!c) {
                AnimationBindings::ReportUnbound(clip.Name(), curve.path, curve.property,
                                                 "no such component");
                continue;
            }
            target.kind = Kind::Enabled;
            target.component = c->Id();
            targets_.push_back(target);
            continue;
        }
        // The first component with a setter for the property wins. Without a type in the curve,
        // "color.r" on an object with both Image and Text drives whichever is listed first.
        for (const auto& c : object->Components()) {
            if (!curve.componentType.empty() && c->TypeName() != curve.componentType) continue;
            if (const AnimationSetter* setter = AnimationBindings::Find(c->TypeName(), curve.property)) {
                target.component = c->Id();
                target.setter = setter;
                break;
            }
        }
        if (!target.setter) {
            AnimationBindings::ReportUnbound(clip.Name(), curve.path, curve.property,
                                             "no component binds it");
            continue;
        }
        targets_.push_back(target);
    }
}

bool ClipBinding::IsBoundTo(const AnimationClip& clip, const GameObject& root) const {
    return clip_ == &clip && root_ == root.Id();
}

// Clearing clip_ also ends an Apply still running on this binding, since its loop compares clip_
// before each target.
void ClipBinding::Reset() {
    clip_ = nullptr;
    root_ = {};
    targets_.clear();
}

void ClipBinding::Apply(float localTime) const {
    const AnimationClip* clip = clip_;
    if (!clip) return;
    // Writes run enable hooks that may rebind or reset this binding: re-check before each target.
    for (size_t i = 0; i < targets_.size() && clip_ == clip; ++i) {
        // Copied, because a write below may clear or refill targets_ and leave a reference
        // dangling.
        const Target target = targets_[i];
        const ClipCurve& curve = clip->Curves()[target.curve];
        // Without this a curve with no keys would evaluate to 0, switching its object off or
        // zeroing its property.
        if (curve.keys.empty()) continue;
        switch (target.kind) {
            case Kind::Active: {
                auto* object = static_cast<GameObject*>(Object::Resolve(target.object));
                // On and off keys are stored as 1 and 0, so the threshold of 0.5 separates them; a
                // numeric key of exactly 0.5 counts as on. The cast relies on Bind having stored a
                // GameObject's id.
                if (object) object->SetActive(curve.Evaluate(localTime) >= 0.5f);
                break;
            }
            case Kind::Enabled: {
                auto* component = static_cast<Component*>(Object::Resolve(target.component));
                if (component) component->SetEnabled(curve.Evaluate(localTime) >= 0.5f);
                break;
            }
            case Kind::Setter: {
                auto* component = static_cast<Component*>(Object::Resolve(target.component));
                if (!component) break;
                // Only the member matching the curve's kind is filled. The text points into the
                // clip's own key, so a setter that needs it later has to copy it.
                AnimatedValue value;
                if (curve.textValued) {
                    value.text = curve.EvaluateText(localTime);
                } else {
                    value.number = curve.Evaluate(localTime);
                }
                (*target.setter)(*component, value);  // registry entries are never removed
                break;
            }
        }
    }
}

}  // namespace engine
