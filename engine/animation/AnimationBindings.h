// Registry of animatable component properties, and the binding of a clip's curves to an object tree.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class AnimationClip;
class Component;
class GameObject;

// The sampled value handed to a setter: number for numeric curves, text for text-valued ones (sprites).
struct AnimatedValue {
    float number = 0.0f;
    std::string_view text;
};

using AnimationSetter = std::function<void(Component& component, const AnimatedValue& value)>;

class AnimationBindings {
public:
    // Makes `property` animatable on components whose TypeName() is componentTypeName; a second call replaces
    // it. Built in: Transform and RectTransform position/euler/rotation.z/scale (and RectTransform
    // anchoredPosition.x/y), Image and Text color.r/g/b/a, Image sprite ("atlas/sprite") and fillAmount,
    // CanvasGroup alpha.
    static void Register(std::string componentTypeName, std::string property, AnimationSetter setter);
    static bool IsRegistered(std::string_view componentTypeName, std::string_view property);
    // Logs a warning the first time a (clip, path, property) cannot be bound; later calls stay quiet.
    static void ReportUnbound(std::string_view clip, std::string_view path, std::string_view property,
                              std::string_view reason);
    // Finds the setter for a component type and property; null when none.
    static const AnimationSetter* Find(std::string_view componentTypeName, std::string_view property);
};

// A clip's curves resolved against one animated object: rebinding happens when the clip or object changes.
class ClipBinding {
public:
    // Resolves each curve's target once; unbindable curves are reported once and ignored.
    void Bind(const AnimationClip& clip, GameObject& root);
    bool IsBoundTo(const AnimationClip& clip, const GameObject& root) const;
    void Reset();
    // Writes every bound curve's value at a clip-local time; targets destroyed since binding are skipped.
    // The caller keeps the clip alive for the call.
    void Apply(float localTime) const;

private:
    enum class Kind { Setter, Active, Enabled };
    struct Target {
        Kind kind = Kind::Setter;
        size_t curve = 0;
        ObjectId object;
        ObjectId component;
        const AnimationSetter* setter = nullptr;
    };
    const AnimationClip* clip_ = nullptr;
    ObjectId root_;
    std::vector<Target> targets_;
};

}  // namespace engine
